#pragma once
#include "timekeeping/janelas/registroponto.h"

class QCheckBox;
class QComboBox;
class QPlainTextEdit;

// Overtime typed straight into HORA_EXTRA, one row per employee, day and period,
// without a time card: from the day it derives the month's facts and the
// percentage, from the hours the night hours, the value and the reflex on the
// paid weekly rest.
class TfRegistrarHoraExtra : public TfRegistroPonto {
    Q_OBJECT
public:
    explicit TfRegistrarHoraExtra(QWidget* parent = nullptr);

    TbsEdit* edDataF;
    TbsEdit* edData;
    QLineEdit* edAno;
    QLineEdit* edMes;
    QLineEdit* edDiaSemana;
    QLineEdit* edIcFeriado;
    QComboBox* edPeriodo;
    TbsEdit* edPcAdicional;
    TbsEdit* edPcNoturno;
    QLineEdit* edSalarioHora;
    QLineEdit* edQtDomingosMes;
    QLineEdit* edQtFeriadosMes;
    QLineEdit* edQtDiasUteisMes;
    TbsEdit* edQtHoras;
    QLineEdit* edQtHorasNoturnas;
    QLineEdit* edVrHoras;
    QLineEdit* edVrReflexoDSR;
    QComboBox* edOJ394;
    QCheckBox* chkHoraExtraHabitual;
    QPlainTextEdit* mmObservacoes;

protected:
    void FormCreate() override;
    QString FiltroAdicional() const override;
    void btnIncluirClick() override;
    void btnAlterarClick() override;
    void btnSalvarClick() override;
    // A date typed before the employee is read again for the employee chosen.
    void EmpregadoAceito() override;

    bool edDataExit();
    void edPeriodoExit();
    void edQtHorasExit();
    void dtsGridDataChange();

private:
    void AtualizaPeriodo();
    // What the day gives for the row's employee: year, month, weekday, the hourly
    // wage, the month's counts, and whether it is a holiday or rest day with its
    // percentage.
    void LeFatosDia(TDateTime data);
    // The employee and day whose facts the row holds ("matrícula|data").
    QString ChaveDia() const;
    QString prvChaveDia;
    // The date the last exit refused, so that the save does not say it twice.
    TDateTime prvDataRecusada = -1;
};
