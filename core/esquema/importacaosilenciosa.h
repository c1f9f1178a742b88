#pragma once
#include <QString>
#include <functional>

// Import, at start-up and without asking, of the rate-table and reference-table
// files left in the Workspace folder. Each routine takes the file name without
// folder; a file is deleted only once its rows are committed, and a file that was
// not imported stays for the next start.
//
// Rows of a table already in the database for the same date (minimum wage: the
// same state and date) are skipped: a file never changes a table entered by hand.
// Reference rows whose key is present with a name are skipped likewise.
//
// A rate-table file that fails adds a line to MensagemPendente and the routine
// returns false. A reference file that fails raises "Erro ao importar países!"
// (municípios, feriados) with the file and the reason.
bool ImportaAliquotasIRRFSilencioso(const QString& AArquivo);
bool ImportaAliquotasINSSSilencioso(const QString& AArquivo);
bool ImportaValoresSMSilencioso(const QString& AArquivo);
bool ImportaValoresSFSilencioso(const QString& AArquivo);
bool ImportaPaisesSilencioso(const QString& AArquivo);
// After an imported file, also completes the municipality of employers and
// employees of a database that came from before municipalities were kept.
bool ImportaMunicipiosSilencioso(const QString& AArquivo);
bool ImportaFeriadosFixosSilencioso(const QString& AArquivo);

// The seven files in their order, as the main window runs them after the schema
// check. A failed reference file adds its message to MensagemPendente and the
// files after it wait for the next start; an error of the municipality fix-ups
// is raised.
void ImportaArquivosTabelasSilencioso();

// The municipality fix-ups of employers and employees that follow an imported
// municipalities file; set by the executable's start.
void DefineAjustesMunicipios(std::function<void()> f);

// The wait notice of a file whose import takes longer than `aposMs`: called
// with the text to show ("Importando o arquivo "irrf_aliquotas.txt"...") and,
// when that file is done, with an empty text to take it away. Set by the shell.
void DefineAvisoEspera(std::function<void(const QString& texto)> f, int aposMs = 1000);
