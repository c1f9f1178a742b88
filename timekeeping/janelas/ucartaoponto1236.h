#pragma once
#include "timekeeping/cartao/cartaoponto1236.h"
#include "core/base/datahora.h"
#include <QString>

class QWidget;
class TbsEdit;

// What the 12x36 time cards add to the window of their normal-week kin (TJanela,
// a TfCartaoPonto): the shift and the first work day under the header, one pair of
// times in the day panel, the 12x36 schedule window, and the month loaded or
// rebuilt from the first work day. The card must be a TCartaoPonto1236. A month
// rebuilt from the box goes through the window's CarregaMesEscolhido, so each
// window shows its own figures after it.
template <class TJanela>
class TfCartaoPonto1236 : public TJanela {
public:
    explicit TfCartaoPonto1236(QWidget* dono = nullptr);

    // The shift as the schedule holds it, and the first work day of the month.
    TbsEdit* edEntPrevista;
    TbsEdit* edSaiPrevista;
    TbsEdit* edPrimeiroDiaTrabalho;

    TCartaoPonto1236* Cartao1236() const;

    // The month rebuilt from the first work day; typed times not saved are first
    // offered to be saved.
    void edPrimeiroDiaTrabalhoExit();

protected:
    void CarregaMesCartao() override;
    void AbreRegistroJornada(const QString& nome) override;

private:
    // Employee, month and first work day of the grid shown.
    QString ChaveGrade() const;
    bool prvIgnoraSaidaPrimeiroDia = false;
    // Set while the box rebuilds the month: the first work day it starts from.
    TDateTime prvRefazMes = 0;
    QString prvChaveGrade;
    // The employee whose first work day the box holds.
    QString prvMatriculaPrimeiroDia;
};
