#pragma once
#include <QString>

// The employers' and employees' sections of the older product's export.

struct CarteiraTrabalho {
    qint64 Numero = 0;
    qint64 Serie = 0;
    QString UF;
};
// The work-card field "number;series;state".
CarteiraTrabalho LeCarteiraTrabalho(const QString& campo);
// The education level written for the code in the field's first two characters.
QString GrauInstrucao(const QString& campo);

class TImportacaoLarivesco;

// Why the employee has no admission date, for a later row that needs one: the line
// of this run's employees' section whose field 15 was empty, or else
// the employee alone ("o empregado 102 não tem data de admissão.").
QString CausaSemAdmissao(TImportacaoLarivesco& imp, qint64 matricula);

// Registers "[EMPREGADOR]" and "[EMPREGADO]".
void RegistraSecoesCadastro();
