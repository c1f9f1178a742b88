#pragma once
#include <QString>
#include <QStringList>

// Schema version of this program (the number of the last version step) and its
// release, whose fix-ups a database records once they have run.
inline constexpr int VersaoEsquema = 24;
inline constexpr int ReleaseAplicativo = 223;

// Values of this run, set by VerificaVersaoBanco: the schema version found before
// any script ran (0 for a database created now), which gates the release fix-ups
// for the whole run, and the release stored in the database (0 when none).
extern int VersaoBancoInicial;
extern int ReleaseBanco;

// Brings the database to this program's schema: creates it when the version table
// is missing, finishes a creation whose data step failed, runs the version steps a
// database lacks and then the release fix-ups. A database newer than the program
// is left untouched and MensagemPendente says so. Raises when a step fails (its
// work is rolled back and the version row keeps the last step that completed).
// This is what the main window runs on its first show.
bool VerificaVersaoBanco();

// The creation of a new database, in the current form: schema, then seed rows with
// the version row.
QString ScriptCriacaoBanco();
QString ScriptDadosIniciais();

// Schema script (`dados` false) or data script of version step n (1 to 24); empty
// when the program carries none.
QStringList ScriptVersao(int n, bool dados);
