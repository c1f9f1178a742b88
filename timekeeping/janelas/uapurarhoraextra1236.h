#pragma once
#include "timekeeping/janelas/uapurarhoraextranormal.h"

class TCartaoPonto1236;

// "Apurar Hora Extra (Escala 12x36)": the normal card's window for an employee
// whose schedule is the 12x36 shift. The month is the shift on alternate days,
// counted from the first work day the user gives; each day has one pair of times.
class TfApurarHoraExtra1236 : public TfApurarHoraExtraNormal {
    Q_OBJECT
public:
    explicit TfApurarHoraExtra1236(QWidget* dono = nullptr);

    // The shift as the schedule holds it, and the first work day of the month.
    TbsEdit* edEntPrevista;
    TbsEdit* edSaiPrevista;
    TbsEdit* edPrimeiroDiaTrabalho;

    TCartaoPonto1236* Cartao1236() const;

    // The month rebuilt from the first work day (typed times not saved are lost).
    void edPrimeiroDiaTrabalhoExit();
    void btnPlanilhaClick() override;

protected:
    void FormCreate() override;
    TCartaoPontoNormal* CriaCartao(TfDAC& dac) override;
    void CarregaMesCartao() override;
    void AbreRegistroJornada(const QString& nome) override;

private:
    void MostraSalarioHora();
    // Employee, month and first work day of the grid shown.
    QString ChaveGrade() const;
    bool prvIgnoraSaidaPrimeiroDia = false;
    QString prvChaveGrade;
};
