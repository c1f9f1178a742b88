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

// Registers "[EMPREGADOR]" and "[EMPREGADO]".
void RegistraSecoesCadastro();
