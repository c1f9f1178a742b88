#pragma once
#include "core/base/datahora.h"
#include <QColor>
#include <QList>
#include <QString>
#include <QVariant>

// One day of a time card, as the month grid and the table PONTO hold it. Hours
// are decimal hours (4,5 = 4 h 30 min); clock times are texts "HH:MM".
struct TDiaPonto {
    int Matricula = 0;
    TDateTime Data = 0;
    QString DiaSemana;
    QString Ocorrencia;
    QString EntNor1, SaiNor1, EntNor2, SaiNor2;
    QString EntReg1, SaiReg1, EntReg2, SaiReg2;
    double HoPrevistas1 = 0, HoPrevistas2 = 0;
    double HoRealizadas1 = 0, HoRealizadas2 = 0;
    double SaldoHoras1 = 0, SaldoHoras2 = 0;
    double HeDiurnas = 0, HeNoturnas = 0, HeDiurnasDobradas = 0, HeNoturnasDobradas = 0;
    // Null: the grid field is empty (the month's percentage is in the box).
    QVariant PcHoNormal, PcHoDobrada, PcHoNoturna;
    QString Situacao;
};

// Occurrence texts a card writes or recognises.
namespace Ocorrencia {
inline const QString Ferias = QStringLiteral("Férias");
inline const QString Auxilio = QStringLiteral("Auxílio");
inline const QString Licenca = QStringLiteral("Licença");
inline const QString Feriado = QStringLiteral("Feriado");
inline const QString Repouso = QStringLiteral("Repouso");
inline const QString Folga = QStringLiteral("Folga");
inline const QString Falta = QStringLiteral("Falta");
inline const QString FeriadoCompensado = QStringLiteral("(Feriado)");
inline const QString Compensado = QStringLiteral("(Compensado)");
} // namespace Ocorrencia

// Day states for the hour bank.
namespace SituacaoDia {
inline const QString BancoHoras = QStringLiteral("Bco Horas");
inline const QString Compensado = QStringLiteral("Compensado");
inline const QString Lancado = QStringLiteral("Lançado");
inline const QString Pendente = QStringLiteral("Pendente");
} // namespace SituacaoDia

// The percentages of overtime of a card: normal, doubled (days with an
// occurrence) and night, which multiplies on top of either.
struct TPercentuaisPonto {
    double Normal = 50;
    double Dobrada = 100;
    double Noturna = 20;
};

// What the registers say of one day of the employee.
struct TFatosDia {
    bool Ferias = false;       // inside a vacation fraction
    bool Auxilio = false;      // sick pay
    bool Licenca = false;      // maternity leave
    bool Feriado = false;      // national or of the employer's municipality
    bool SemJornada = false;   // the weekday has no planned work
    bool Falta = false;        // registered whole-day absence
};

// The occurrence of the day, empty for an ordinary working day. A leave hides a
// holiday or a rest day; a weekday without work shows "Repouso" even on a holiday;
// a registered absence wins over everything.
QString OcorrenciaDia(const TFatosDia& fatos);

// A saved day on which an absence has been registered since: it becomes "Falta"
// and, like a day built on an absence, has no times and no worked or missing hours
// of its own (a flag for the hour bank goes with them). The absence register
// deducts the day; the card must not count it again as lateness.
void TornaDiaFalta(TDiaPonto& dia);

// The day panel when "Registrar" is pressed: the occurrence, the planned times of
// both periods and the times typed.
struct TPainelDia {
    QString Ocorrencia;
    QString EntNor1, SaiNor1, EntNor2, SaiNor2;
    QString EntReg1, SaiReg1, EntReg2, SaiReg2;
};

// The typed times of one period against its plan: realized hours, balance and the
// day's overtime by kind. Day and night go by the clock times of each pair; the
// second pair keeps its hours after 05:00 at night only when it goes on with night
// work the first pair began past 22:00. prvPeriodo is the class
// ("Diurno"/"Noturno") of the last typed entry: it comes in from earlier periods
// and goes out changed when this period's entry is typed. Period 1 sets the day's
// overtime, period 2 adds to it.
void ApuraPeriodo1(const TPainelDia& painel, TDiaPonto& dia, QString& prvPeriodo);
void ApuraPeriodo2(const TPainelDia& painel, TDiaPonto& dia, QString& prvPeriodo);

struct TTotaisRegistro {
    double HorasPrevistas = 0;
    double HorasRealizadas = 0;
    double SaldoHoras = 0;
};
TTotaisRegistro CalculaTotaisRegistro(const QList<TDiaPonto>& dias);

// A day that a leave, an absence, a compensation or a posting closed cannot be
// opened for typing.
bool DiaEditavel(const TDiaPonto& dia);

// The hour-bank flag of a day toggled: the new state, or the message refusing it.
struct TAlternanciaBanco {
    QString Mensagem;   // not empty: nothing changes
    QString Situacao;
};
// Only days that no compensation or posting closed; flagging needs a positive
// balance in one of the periods.
bool DiaAceitaBancoHoras(const TDiaPonto& dia);
TAlternanciaBanco AlternaBancoHoras(const TDiaPonto& dia);

// First day of the time cards (PEC 66/2012) and of the hour bank (Lei 150/2015).
TDateTime InicioCartaoPonto();
TDateTime InicioBancoHoras();

// "" when the month can be carded, else the message: month, year and the first
// month of the time cards.
struct TVerificacaoMes {
    QString Mensagem;
    bool FocoNoAno = false;
};
TVerificacaoMes VerificaMesPonto(int mes, int ano);

// The month proposed when the window opens: the one before today's.
void MesAnteriorPonto(TDateTime hoje, int& mes, int& ano);

// Colours of a grid row by its occurrence, state and balances (invalid: keep).
struct TCoresDia {
    QColor Fundo;
    QColor Fonte;
};
TCoresDia CoresDiaPonto(const QString& ocorrencia, const QString& situacao, double saldo1, double saldo2);
