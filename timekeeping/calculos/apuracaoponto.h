#pragma once
#include "timekeeping/calculos/diaponto.h"
#include "registers/calculos/bancohoras.h"
#include "registers/calculos/reflexodsr.h"
#include <QList>
#include <QMap>
#include <QString>
#include <QVariant>

// The month of a time card in money: the overtime of each day valued with the
// hourly wage, the percentages, the night factor 8/7 and the reflex on the paid
// rest, the month's totals and its shortfall; and the rows that posting and saving
// write. No database, no window.

// One day of the month with overtime, as the per-day table holds it. A percentage
// is null for a kind of overtime the day does not have.
struct TDiaApuracao {
    int Matricula = 0;
    TDateTime Data = 0;
    QString DiaSemana;
    QString Ocorrencia;
    double HeDiurnas = 0, HeNoturnas = 0, HeDiurnasDobradas = 0, HeNoturnasDobradas = 0;
    QVariant PcHoNormal, PcHoDobrada, PcHoNoturna;
    double VrHeDiurnas = 0, DsrHeDiurnas = 0;
    double VrHeNoturnas = 0, DsrHeNoturnas = 0;
    double VrHeDiurnasDobradas = 0, DsrHeDiurnasDobradas = 0;
    double VrHeNoturnasDobradas = 0, DsrHeNoturnasDobradas = 0;
    QString Situacao;
    double SaldoHoras1 = 0, SaldoHoras2 = 0;
};

// One line of the board: hours, hours as paid (night hours x 8/7), value, reflex.
struct TLinhaQuadro {
    double Qtd1 = 0;
    double Qtd2 = 0;
    double Valor = 0;
    double DSR = 0;
    double Total = 0;
};

struct TQuadroApuracao {
    TLinhaQuadro Diurnas, Noturnas, DiurnasDobradas, NoturnasDobradas;
    double TotalGeral = 0;
    double HorasAtraso = 0;   // positive hours short in the month
    double TotalAtraso = 0;   // HorasAtraso x hourly wage, not rounded
    double HorasBanco = 0;    // hours of days set aside that go to the hour bank
};

// What the apuração is measured by: the month's counts, the hourly wage and the
// percentages in force.
struct TParametrosApuracao {
    TRegDomingosFeriados Mes;
    double SalarioHora = 0;
    TPercentuaisPonto Percentuais;
};

struct TApuracaoMes {
    QList<TDiaApuracao> Dias;   // only days with overtime, in the month's order
    TQuadroApuracao Quadro;
};

// Every day counts in the board, days set aside for the hour bank included. A
// month with overtime and no working day cannot carry a reflex: the reflex
// refuses it with its message.
TApuracaoMes ApuraHorasExtras(const QList<TDiaPonto>& dias, const TParametrosApuracao& p);

// Whether a card's day has overtime, and that day as the board takes it, its
// values not yet worked out.
bool TemHorasExtras(const TDiaPonto& dia);
TDiaApuracao DiaApuracao(const TDiaPonto& dia);

// Values of overtime: day hours, and night hours paid as hours x 8/7 (rounded
// once) with the night percentage on top of the overtime one; the reflex of a
// value on the paid rest.
double ValorHorasDiurnas(double pcAdicional, double horas, double salarioHora);
double ValorHorasNoturnas(double pcAdicional, double pcNoturno, double horasNoturnasReduzidas, double salarioHora);
double ReflexoHorasExtras(double valor, const TRegDomingosFeriados& mes);

// Colours of a row of the per-day table (invalid: keep the grid's).
TCoresDia CoresDiaApuracao(const QString& ocorrencia, const QString& situacao);

// ---------------------------------------------------------------- rows written

// What every overtime row of a posted month carries besides its day.
struct TMesLancamento {
    int Ano = 0;
    int Mes = 0;
    TRegDomingosFeriados Contagens;
    double SalarioHora = 0;
    bool OJ394 = false;   // "Observar OJ 394 TST"
};

// A row of HORA_EXTRA, in the table's column order.
struct THoraExtraLancada {
    int Matricula = 0;
    TDateTime Data = 0;
    QString Periodo;     // "D" day and doubled day, "N" night and doubled night
    QString IcFeriado;   // "S" on a holiday
    QString DiaSemana;
    int Ano = 0, Mes = 0;
    int QtDomingosMes = 0, QtFeriadosMes = 0, QtDiasUteisMes = 0;
    double SalarioHora = 0;
    double PcAdicional = 0;
    double PcNoturno = 0;
    double QtHoras = 0;
    double QtHorasNoturnas = 0;
    double VrHoras = 0;
    double VrReflexoDSR = 0;
    QString OJ394;   // "1" or "0"
};

// ---------------------------------------------------------------- the hour bank

// The per-day table split into paid and banked hours (DivideHorasExtrasMes):
// `guardadas` is what the bank holds of days set aside and stays as it is.
TDivisaoHorasExtrasMes DivideApuracaoMes(const QList<TDiaApuracao>& dias,
                                         const QMap<TDateTime, THorasExtrasDia>& guardadas);
// What a day set aside posts as overtime: the whole day when it banks nothing, its
// paid hours when it banks part of them, nothing when all of them are banked. A day
// not set aside posts as it is.
std::optional<TDiaApuracao> DiaPagoApuracao(const TDiaApuracao& dia, const TDivisaoDia& divisao);
// What a day set aside puts in the bank: its banked hours, the balances cut to
// them from the day's last hours; no longer set aside when all of them are paid.
TDiaApuracao DiaNoBancoApuracao(const TDiaApuracao& dia, const TDivisaoDia& divisao);
// The apuração as the month pays and banks it: a day set aside shows as the row
// it pays, no longer flagged and valued, and the row it banks, "Bco Horas" with
// its hours and no value; the board sums what is paid and counts the hours banked.
TApuracaoMes DivideApuracao(const TApuracaoMes& apuracao, const TDivisaoHorasExtrasMes& divisao,
                            const TParametrosApuracao& p);
// What "Gravar Apuração" says of hours set aside that the month pays instead.
QString MensagemHorasExtrasPagas(double horas);
// What "Lançar Horas Extras" adds when the month banks hours: the hours posted and
// the hours left in the bank.
QString MensagemHorasExtrasNoBanco(double lancadas, double banco);

// The day's rows of HORA_EXTRA: at most one per period, the doubled kind taking
// the period when the day has it. A day set aside for the hour bank is not paid
// and gives none.
QList<THoraExtraLancada> HorasExtrasLancadasDia(const TDiaApuracao& dia, const TMesLancamento& mes);
QString InsereHoraExtraSQL(const THoraExtraLancada& linha);

// The month's lateness, in hours to post: rounded to cents of an hour; 0 posts
// nothing (a FALTA row without hours is a whole-day absence).
double HorasAtrasoLancaveis(double horas);
// The lateness row sits on the month's last day. Only a lateness row there
// (hours not 0, not a rest-loss row) is ever deleted or replaced: the filter
// telling it apart, and the whole condition of the month's one.
QString FiltroLinhaAtraso();
QString CondicaoLinhaAtraso(int matricula, TDateTime ultimoDia);
// One command of two statements, each ending its line with ";": the day's
// lateness row deleted, then written anew with `horas` (> 0).
QString ComandoLancaAtraso(int matricula, TDateTime ultimoDia, double horas);

// The insert of a day of PONTO, all columns in the table's order, numbers with
// two decimals; the percentages are the month's, from the boxes.
QString InserePontoSQL(const TDiaPonto& dia, const TPercentuaisPonto& percentuais);
