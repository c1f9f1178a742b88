#pragma once
#include "timekeeping/janelas/registroponto.h"

class QCheckBox;
class QComboBox;
class QSpinBox;

// One row of ADICIONAL_NOTURNO per employee and month: the night hours worked,
// reduced to night hours (x 8/7), the premium on the hourly wage and its reflex on
// the paid weekly rest. When the employee's schedule has night hours the month's
// hours are proposed from it, less those planned on the month's absence days; on
// the 12x36 shift, the night hours of the month's shifts.
class TfRegistrarAdicionalNoturno : public TfRegistroPonto {
    Q_OBJECT
public:
    explicit TfRegistrarAdicionalNoturno(QWidget* parent = nullptr);

    QSpinBox* edAnoF;
    TbsEdit* edAno;
    TbsEdit* edMes;
    QCheckBox* chkNaoCalcularDSR;
    QComboBox* edOJ394;
    TbsEdit* edPcNoturno;
    TbsEdit* edQtHoras;
    QLineEdit* edSalarioHora;
    QLineEdit* edQtDomingosMes;
    QLineEdit* edQtFeriadosMes;
    QLineEdit* edQtDiasUteisMes;
    QLineEdit* edQtHorasNoturnas;
    QLineEdit* edVrAdicional;
    QLineEdit* edVrReflexoDSR;
    QLineEdit* edVrTotal;

    double prvHoNoturnasContratuais = 0;
    double prvHoNoturnasRealizaveis = 0;
    double prvHoNoturnasNaoRealizadas = 0;

protected:
    void FormCreate() override;
    QString FiltroAdicional() const override;
    void EmpregadoAceito() override;
    void btnIncluirClick() override;
    void btnAlterarClick() override;
    void btnSalvarClick() override;

    // The month's facts; false (said, focus on the box) for a month that does not
    // read or comes before household night premium was owed.
    bool edAnoExit();
    void edQtHorasExit();

private:
    bool VerificaMes();
    void LeFatosMes();
    // On the 12x36 shift the row's month proposes the night hours of its shifts
    // (and ticks "Não calcular DSR" when there are any); false for a weekly
    // schedule or a month that does not read.
    bool PropoeHorasEscala1236();
};
