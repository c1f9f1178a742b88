#pragma once
#include "timekeeping/calculos/diaponto.h"
#include "core/datahora.h"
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

    // The month grid (one row per day, MATRICULA;DATA order).
    TADMemTable* const cdsData;

    // The employer's municipality, for its holidays; set by VerificaEmpregado.
    QString prvIdMunicipio;
    // Class of the last typed entry ("Diurno"/"Noturno"); lives as long as the card.
    QString prvPeriodo;

    // The three percentages of the Apuração tab. Building writes them into every
    // day; loading takes a month's stored percentages into them.
    struct TPercentuais {
        double Normal = 50;
        double Dobrada = 100;
        double Noturna = 20;
    };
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

    // The occurrence of a day from the registers, and the schedule of its weekday
    // as "ENT_1;SAI_1;ENT_2;SAI_2".
    QString RetornaOcorrenciaDia(const QString& matricula, TDateTime dia);
    QString RetornaJornadaDia(const QString& matricula, TDateTime dia);

    // The day under the grid's cursor; it can be opened for typing.
    TDiaPonto DiaAtual() const;
    bool DiaAtualEditavel() const;
    // Computes the typed periods of the day of that employee and date; false when
    // the grid has no such row. The cursor stays on that day.
    bool RegistraDia(int matricula, TDateTime data, const TPainelDia& painel);
    // Toggles the hour-bank flag of the current day; the message when refused.
    QString AlternaBancoHorasDiaAtual();

    TTotaisRegistro Totais() const;

private:
    TfDAC& fdm;
};
