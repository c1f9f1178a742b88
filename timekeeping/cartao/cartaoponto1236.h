#pragma once
#include "timekeeping/cartao/cartaopontonormal.h"
#include "timekeeping/calculos/ponto1236.h"

// The time card of a 12x36 shift: the month is the one shift of the employee's
// schedule on alternate days, counted from a first work day; each day has one pair
// of times. The apuração, saving and posting are the normal card's.
class TCartaoPonto1236 : public TCartaoPontoNormal {
    Q_OBJECT
public:
    explicit TCartaoPonto1236(TfDAC& dac, QObject* dono = nullptr);

    // The shift of the employee's one schedule row, the "Domingo" one: "ENT_1;SAI_1".
    QString RetornaJornada1236(const QString& matricula);
    // The shift of the month last built or loaded.
    QString EntPrevista, SaiPrevista;

    struct TCargaMes {
        bool Gravado = false;          // loaded from PONTO
        bool SemPrimeiroDia = false;   // nothing saved and no first work day to build from
        // Saved: the first day that is not "Folga". Built: the first work day.
        TDateTime PrimeiroDiaTrabalho = 0;
    };
    // The month the year box asks for: the saved month, or else the month built.
    // A first work day inside the month restarts the count there; otherwise, when
    // the grid it replaces is the same employee's previous month, the alternation
    // goes on from it, and else the first plain day is a work day. primeiroDia 0:
    // the box is empty.
    TCargaMes CarregaMes1236(const QString& matricula, int mes, int ano, TDateTime primeiroDia);
    // The month rebuilt from the first work day the user gave: the plain days before
    // it rest. A day outside the month restarts nothing: the first plain day rests.
    void GeraGradeMes1236(const QString& matricula, int mes, int ano, TDateTime primeiroDia);

    bool RegistraDia(int matricula, TDateTime data, const TPainelDia& painel) override;
    TCoresDia CoresApuracao(const QString& ocorrencia, const QString& situacao) const override;
    // A month of shifts has its night premium to post, overtime or not.
    bool TemLancamento() const override;
    QString LancadoAlemDasHorasExtras() const override { return QStringLiteral(" e o adicional noturno do mês"); }

protected:
    QString JornadaIncompativel(const QString& matricula) override;
    // Every bank row of the month, compensated ones too.
    void ExcluiBancoHorasApuracao(const QString& matricula, TDateTime primeiro, TDateTime ultimo) override;
    // The month's night premium (ADICIONAL_NOTURNO), which the salary run reads: the
    // night hours of the shifts worked at the night percentage of the Apuração tab,
    // no reflex on the paid rest (the night is part of the shift), the hourly wage
    // of the month's first day. The card owns the month's row: posting replaces it,
    // and a month without night hours leaves none. Answers the hours posted.
    QString LancaAdicionalNoturnoMes(const QString& matricula, int mes, int ano) override;
    void EliminaAdicionalNoturnoMes(const QString& matricula, int mes, int ano) override;

private:
    void LeJornada(const QString& matricula);
    // Answers the first work day, 0 when no day took a work turn.
    TDateTime GeraGradeEscala(const QString& matricula, int mes, int ano, const TInicioEscala1236& inicio);
    std::optional<TTurno1236> TurnoDoMesAnterior(const QString& matricula, int mes, int ano);
};
