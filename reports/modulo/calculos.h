#pragma once
#include "core/base/datahora.h"
#include <QString>
#include <array>

// Figures of the printed documents that need no database: the payslip's template
// and receipt text, the termination statement's amount boxes and balance.
namespace relatorios {

// ---- payslips

// A payslip of fewer lines than this fits the one-page layout.
inline constexpr int LinhasFolhaUnica = 14;
// "ContrachequeSalarios.fr3", or "ContrachequeSalariosA5New.fr3" when the one-page
// layout is asked for and the lines fit it.
QString ModeloContracheque(const QString& ADocumento, int ALinhas, bool AFolhaUnica);
// The receipt's declaration, a line break and the net pay in words between
// brackets.
QString TextoRecibo(double ALiquido);

// ---- letters and contract

// The work booklet inside a letter or the contract: "CTPS Número 0012345 Série 00001
// SP", "CTPS Número 1234567" without a series, "CTPS Série 00007 SP" without a
// number; "CTPS não informada" with neither. The parts as given (padded or not).
QString CTPSNumeroSerie(const QString& ANumero, const QString& ASerie, const QString& AUF);

// ---- termination statement

// The statement's amount boxes, in the order it sets them, each with the pay items
// summed into it: codes compared whole; "3." and "4." stand for the whole group.
struct TCaixaTermo {
    const char* variavel;
    const char* rubricas;   // separated by blanks
};
inline constexpr int QtCaixasTermo = 33;
extern const std::array<TCaixaTermo, QtCaixasTermo> CaixasTermo;

// The balance when the debits reach the credits: the employee's debt is not
// collected on the statement, while the family allowance is still paid.
struct TSaldoTermo {
    double Ajuste = 0;
    double Creditos = 0;
    double Debitos = 0;
    double Liquido = 0;
};

// The termination items summed into the statement's boxes and totals.
class TSomasTermo {
public:
    // Adds an item to the box its code belongs to (at most one), or to a total
    // (8.001 credits, 8.002 debits, 8.003 net pay); other codes reach the
    // statement only through the totals.
    void Acumula(const QString& ARubrica, double AValor);
    // Box i of CaixasTermo, rounded to cents.
    double Caixa(int i) const;
    double Caixa(const QString& AVariavel) const;
    TSaldoTermo Saldo() const;

private:
    std::array<double, QtCaixasTermo> prvCaixas{};
    double prvCreditos = 0;
    double prvDebitos = 0;
    double prvLiquido = 0;
};

// The remuneration of the month before the termination is the salary of the latest
// change until eSocial began, the month's INSS base from then on.
inline constexpr int AnoInicioESocial = 2015, MesInicioESocial = 10;
bool RemuneracaoPelaBaseINSS(TDateTime ADtRescisao);
// The month before the date's (January goes to December of the year before).
void MesAnterior(TDateTime AData, int& AAno, int& AMes);

// ---- termination notice

// A saved termination went without notice: no notice date was kept with it and
// its reason (the two-digit code) gives none. The employer's death (14) gives one
// when notice days were kept with it, as the termination window keeps them only
// when a notice is allowed for that reason.
bool RescisaoSemAviso(const QString& ACodigoMotivo, bool AComDataAviso, int AQtDiasAviso);

// ---- termination FGTS

// The reasons that have no termination guide (just cause, the employee's own
// initiative, a death): the FGTS of the termination month and its 3,2 % are paid
// with the month's DAE, so the termination's DAE mirror shows them; the guide of
// every other reason carries them. ACodigoMotivo: the reason's two-digit code.
bool FGTSSemGuiaRescisoria(const QString& ACodigoMotivo);

} // namespace relatorios
