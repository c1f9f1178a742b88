#pragma once
#include "timekeeping/calculos/apuracaoponto.h"
#include "timekeeping/calculos/atrasoponto.h"
#include "timekeeping/calculos/diaponto.h"
#include "timekeeping/cartao/planilhaponto.h"
#include "core/base/datahora.h"
#include <QObject>
#include <QString>

class TADMemTable;
class TfDAC;

// The month of a normal-week time card, without widgets: the employee and month
// checks, the month built from the weekly schedule or loaded from PONTO, the
// typing of one day and the hour-bank flag. The window shows it and hands it what
// the user types; the data module is the window's.
class TCartaoPontoNormal : public QObject {
    Q_OBJECT
public:
    explicit TCartaoPontoNormal(TfDAC& dac, QObject* dono = nullptr);
    ~TCartaoPontoNormal() override = default;

    // The month grid (one row per day, MATRICULA;DATA order).
    TADMemTable* const cdsData;

    // The employer's municipality, for its holidays; set by VerificaEmpregado.
    QString prvIdMunicipio;
    // Class of the last typed entry ("Diurno"/"Noturno"); lives as long as the card.
    QString prvPeriodo;

    // The three percentages of the Apuração tab. Building writes them into every
    // day; loading takes a month's stored percentages into them.
    using TPercentuais = TPercentuaisPonto;
    TPercentuais Percentuais;

    enum class TSituacaoEmpregado {
        Vazio,        // no number typed
        Recusado,     // Mensagem says why
        SemJornada,   // accepted, but there is no weekly schedule to build from
        Aceito,
    };
    struct TVerificacaoEmpregado {
        TSituacaoEmpregado Situacao = TSituacaoEmpregado::Vazio;
        QString Nome;
        bool NomeLido = false;   // the name box shows Nome (empty for an unknown number)
        QString Mensagem;
    };
    // The employee checks in their order; an accepted one sets prvIdMunicipio.
    TVerificacaoEmpregado VerificaEmpregado(const QString& matricula);

    // The saved month, or when none is saved the month built from the schedule.
    void CarregaMes(const QString& matricula, int mes, int ano);
    void GeraGradeMes(const QString& matricula, int mes, int ano);
    // Empties the grid first; leaves it empty when nothing was saved.
    void RecuperaApuracaoGravada(const QString& matricula, int mes, int ano);
    // No month: the grid, the per-day table and the board emptied, so that nothing
    // of an earlier month is saved or posted under another.
    void EsvaziaMes();

    // The occurrence of a day from the registers, and the schedule of its weekday
    // as "ENT_1;SAI_1;ENT_2;SAI_2".
    virtual QString RetornaOcorrenciaDia(const QString& matricula, TDateTime dia);
    QString RetornaJornadaDia(const QString& matricula, TDateTime dia);

    // The day under the grid's cursor; it can be opened for typing.
    TDiaPonto DiaAtual() const;
    bool DiaAtualEditavel() const;
    // Computes the typed periods of the day of that employee and date; false when
    // the grid has no such row. The cursor stays on that day.
    virtual bool RegistraDia(int matricula, TDateTime data, const TPainelDia& painel);
    // Toggles the hour-bank flag of the current day; the message when refused.
    QString AlternaBancoHorasDiaAtual();

    TTotaisRegistro Totais() const;

    // ---- Apuração tab

    // The per-day table: the days with overtime as the month pays and banks them
    // (MATRICULA;DATA order). A day set aside for the hour bank shows the row it pays,
    // valued, and the row it banks, "Bco Horas" without value: the month's first
    // 40 overtime hours are paid, flagged or not.
    TADMemTable* const cdsData2;
    // The month's counts and hourly wage the apuração and the posting use.
    int prvQtDiasMes = 0, prvQtDomingos = 0, prvQtFeriados = 0, prvQtDiasUteis = 0;
    double prvSalarioHora = 0;
    TQuadroApuracao Quadro;

    // Sundays and holidays (national or of prvIdMunicipio) of the month.
    void ApuraDiasMes(int mes, int ano);
    // The hourly wage in force on the month's last day.
    void CalculaSalarioHoraMes(const QString& matricula, int mes, int ano);
    void LimpaQuadroApuracao();
    // The month grid valued into the per-day table and the board, split as the
    // hour bank holds it or the next save will; nothing changes while the grid is
    // empty (false).
    bool ApuraHorasExtras();
    // The month grid as its sheet shows it: each day's overtime as it is paid and
    // the hours it banks.
    QList<TDiaPlanilha> DiasPlanilha();
    // Colours of a row of the per-day table.
    virtual TCoresDia CoresApuracao(const QString& ocorrencia, const QString& situacao) const;

    // ---- saving and posting
    // Each runs its writes in the update transaction of the card's data module and
    // commits once; the hour-bank routines commit on their own, before it. A failure
    // rolls back and raises the step's message. They answer the message to show.

    // The month into PONTO, then the apuração again and the hour bank of the flagged
    // days: only their hours beyond the month's first 40 overtime hours, counted in
    // date order; the message says how many flagged hours are paid instead.
    QString GravaApuracao(const QString& matricula, int mes, int ano);
    // The saved month, its pending bank rows, its posted overtime and lateness; the
    // month grid, the per-day table and the board are emptied.
    QString ExcluiApuracao(const QString& matricula, int mes, int ano);
    // Whether "Lançar Horas Extras" has anything to post: days with overtime.
    virtual bool TemLancamento() const;
    // What "Lançar Horas Extras" posts besides the overtime, as the question before
    // it names it (" e o adicional noturno do mês"); empty for none.
    virtual QString LancadoAlemDasHorasExtras() const { return {}; }
    // The month's overtime into HORA_EXTRA, replacing what the month had, and its
    // shortfall as the lateness row: the apuração is split again against the bank
    // and the per-day table shows what is posted. A flagged day posts the hours its
    // bank row does not hold.
    QString LancaHorasExtras(const QString& matricula, int mes, int ano, bool oj394);
    QString ExcluiHorasExtras(const QString& matricula, int mes, int ano);
    // Hours short in the month's net balance (0: none to post).
    double HorasAtrasoRegistro() const;
    // The net shortfall as lateness instead of overtime: the month's overtime and
    // hour bank go, and the flags with them.
    QString LancaAtraso(const QString& matricula, int mes, int ano);
    QString ExcluiAtraso(const QString& matricula, int mes, int ano);

    // ---- the lateness-only cards: no overtime, no hour bank, percentages 0
    // Each runs in the update transaction of the card's data module and commits
    // once; a failure rolls back and raises the step's message. They answer the
    // message to show (empty: nothing to say).

    // The month's figures with and without the tolerance.
    TTotaisAtraso TotaisAtraso() const;
    // The month into PONTO, replacing what it had.
    QString GravaMes(const QString& matricula, int mes, int ano);
    // The saved month and its lateness row; the grid is emptied.
    QString ExcluiMes(const QString& matricula, int mes, int ano);
    // The tolerant shortfall as the month's lateness row.
    QString LancaAtrasoMes(const QString& matricula, int mes, int ano);

protected:
    // An absence registered for the day (after the month was saved, say).
    bool FaltaRegistrada(const QString& matricula, TDateTime dia);
    // The message refusing an employee whose schedule is of another kind.
    virtual QString JornadaIncompativel(const QString& matricula);
    // The hour-bank rows "Excluir Apuração" takes with the month, in the card's
    // open update transaction.
    virtual void ExcluiBancoHorasApuracao(const QString& matricula, TDateTime primeiro, TDateTime ultimo);

    // What the registers say of the day.
    TFatosDia FatosDia(const QString& matricula, TDateTime dia);
    // The state a built day takes from the hour bank.
    virtual QString SituacaoDiaGerado(const QString& matricula, TDateTime dia);
    // A day read from PONTO before it goes into the grid.
    virtual void AjustaDiaGravado(const QString& matricula, TDiaPonto& dia);

    // What the posting writes besides the overtime, and deletes with it, in the
    // card's open update transaction; nothing on a normal card. Answers the line
    // that tells the user what it wrote (empty: nothing to tell).
    virtual QString LancaAdicionalNoturnoMes(const QString& matricula, int mes, int ano);
    virtual void EliminaAdicionalNoturnoMes(const QString& matricula, int mes, int ano);

    bool ExisteFaltaNoUltimoDia(const QString& matricula, TDateTime ultimo);
    void EliminaAtraso(const QString& matricula, TDateTime ultimo);

    TfDAC& fdm;

private:
    TRegDomingosFeriados ContagensMes() const;
    // The apuração of the month grid split against what the bank holds of its days
    // (every row, or only the compensated ones a new save leaves as they are), read
    // in the transaction named, with the hours of flagged days that are paid; what
    // the bank holds of the month's days; and the split shown in the per-day table
    // and board.
    TApuracaoMes ApuracaoDividida(bool apenasNaoPendentes, const QString& transacao, double* marcadasPagas = nullptr);
    QMap<TDateTime, THorasExtrasDia> HorasGuardadasMes(const QList<TDiaPonto>& mes, bool apenasNaoPendentes,
                                                       const QString& transacao);
    void MostraApuracaoDividida(const TApuracaoMes& apuracao);
    void EliminaHorasExtrasMes(const QString& matricula, TDateTime primeiro, TDateTime ultimo);
};
