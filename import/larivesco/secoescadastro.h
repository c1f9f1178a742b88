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

class QDate;
class TImportacaoLarivesco;

// The FGTS option date kept for an employee of the file (field 25, `informada`
// invalid when empty): the employee register's rule (DataOpcaoFGTS), and for an
// admission before 01/10/2015 no later option than that day, since when FGTS is
// compulsory for every household employee (LC 150/2015, art. 21).
QDate OpcaoFGTSImportada(const QDate& admissao, const QDate& informada);

// Why the employee has no admission date, for a later row that needs one: the line
// of this run's employees' section whose field 15 was empty, or else
// the employee alone ("o empregado 102 não tem data de admissão.").
QString CausaSemAdmissao(TImportacaoLarivesco& imp, qint64 matricula);

// Registers "[EMPREGADOR]" and "[EMPREGADO]".
void RegistraSecoesCadastro();
