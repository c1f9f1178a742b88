#pragma once
#include "registers/tabelas/janelajornada.h"
#include <array>

class QRadioButton;
class TbsEdit;

// "Registrar Jornada (12x36)": the single 12-hours-on, 36-hours-off shift, kept as
// the employee's one JORNADA row.
class TfRegistrarJornada1236 : public TfJanelaJornada {
    Q_OBJECT
public:
    explicit TfRegistrarJornada1236(QWidget* dono = nullptr);

    TbsEdit* edEntrada;
    TbsEdit* edSaida;
    std::array<QRadioButton*, 12> rbExemplo{};   // rbExemplo1 .. rbExemplo12

    // Handlers (the controls call them; tests may too).
    void rbExemplo1Click(QRadioButton* origem);
    void btnCalcularCargaHorariaClick() override;
    void edSaidaExit();
    void btnGravarClick() override;

protected:
    // The stored shift, with the weekly hours of the scale.
    void MostraJornadaAtual() override;
    QStringList HorariosDigitados() const override;

private:
    // The daily-hours rule: false (message shown, entry focused) for a shift that is
    // not 12 hours long; otherwise the weekly total is shown.
    bool Calcula();

    bool prvGravando = false;
};
