#pragma once
#include <QDate>
#include <QString>
#include <QStringList>

// Rules of the employer and employee registers and of their settings and
// contract-extension dialogs, apart from any window or database.

// FGTS became compulsory for household employees on 01/10/2015: an earlier
// admission opts on that day unless the user typed a date; from then on the
// option date is the admission itself, whatever was typed.
QDate DataOpcaoFGTS(const QDate& admissao, const QDate& digitada);
// That day, 01/10/2015.
QDate InicioFGTSDomestico();

// Last day of a contract of `dias` days from the admission; invalid for 0 days.
QDate FimPrazo(const QDate& admissao, int dias);

// A trial contract and its extension last at most 90 days together. The register
// checks only a contract with a term; the extension dialog checks every positive
// extension.
bool PrazoExperienciaExcedido(int prazo, int prorrogacao);

// Nobody is admitted before being born: true when both dates are known and the
// birth comes after the admission.
bool NascimentoAposAdmissao(const QDate& nascimento, const QDate& admissao);

// Household work is forbidden under 18 (LC 150/2015, art. 1º, parágrafo único). The
// whole years of age on the admission date (someone born on 29 February turns a year
// older on 1 March of a common year); -1 when either date is unknown or the birth
// comes after it.
int IdadeNaAdmissao(const QDate& nascimento, const QDate& admissao);
constexpr int kIdadeMinimaDomestico = 18;

// The lines a message memo holds, as the payslip prints them: a final line break
// does not start a new line; a memo of blanks holds none.
int LinhasMensagem(const QString& texto);
// Payslip messages have room for three lines.
bool MensagemExcedeLinhas(const QString& texto);

// The digits of a text, in order.
QString SoDigitos(const QString& texto);
// Mask of a telephone by its digits: "fone9" for 9, "fone" for 8, none otherwise.
QString MascaraTelefone(const QString& digitos);

// A key typed by the user: a whole number, or nothing that may reach SQL.
bool ChaveDigitadaValida(const QString& texto);

// Weekly hours above the legal 44 are asked about before a save.
constexpr double kCargaHorariaLegal = 44;

// A household employer may deduct housing only for a dwelling other than the
// workplace, agreed in writing (LC 150/2015 art. 18 § 2), and at most 25 % of the
// salary (CLT art. 458 § 3, applied by LC 150/2015 art. 19).
constexpr double kAliquotaMoradiaMaxima = 25;
// A housing rate (percent of the salary) above that maximum.
bool AliquotaMoradiaExcedida(double aliquota);

// The fixed item lists of the employee register.
QStringList ListaGrauInstrucao();
QStringList ListaRaca();
QStringList ListaTipoLogradouro();

// The options of the employee settings, in the order of PARAMETRO_EMPREGADO's
// columns; the first item reads differently before the row exists.
QStringList ColunasParametroEmpregado();
QStringList ItensParametroEmpregado(bool linhaExiste);

// A photo chosen for an employee, as the save stores it: a JPEG is converted to a
// bitmap of the same name beside it first. Arquivo: the name stored (without
// folder); Caminho: the file whose bytes go into the blob; Existe: whether that
// file is there. A picture that cannot be read or converted raises an Exception.
struct TFotoEmpregado {
    QString Arquivo;
    QString Caminho;
    bool Existe = false;
};
TFotoEmpregado PreparaFotoEmpregado(const QString& pasta, const QString& arquivo);

// The folder (with its trailing "/") and the name of a chosen file path; a name
// without folder keeps `pastaAtual`.
struct TCaminhoArquivo {
    QString Pasta;
    QString Nome;
};
TCaminhoArquivo DivideCaminho(const QString& texto, const QString& pastaAtual);
