#pragma once
#include "shell/janelas/uzform.h"
#include <array>

class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;
class TbsEdit;
class TfDAC;

// "Registrar Jornada (12x36)": the single 12-hours-on, 36-hours-off shift, kept as
// the employee's one JORNADA row. The caller creates it, presets edMatricula and
// edNome, shows it modally and frees it.
class TfRegistrarJornada1236 : public TfzFormBar {
    Q_OBJECT
public:
    explicit TfRegistrarJornada1236(QWidget* dono = nullptr);

    QLineEdit* edMatricula;
    QLineEdit* edNome;
    TbsEdit* edEntrada;
    TbsEdit* edSaida;
    QLineEdit* edCargaHoraria;
    QPushButton* btnCalcularCargaHoraria;
    QToolButton* btnGravar;
    QToolButton* btnExcluir;
    QGroupBox* grpExemplos;
    QRadioButton* rbJornadaAtual;
    std::array<QRadioButton*, 12> rbExemplo{};   // rbExemplo1 .. rbExemplo12

    // Handlers (the controls call them; tests may too).
    void rbExemplo1Click(QRadioButton* origem);
    void btnCalcularCargaHorariaClick();
    void edSaidaExit();
    void btnGravarClick();
    void btnExcluirClick();

protected:
    void FormCreate() override;
    void FormShow() override;

private:
    void CarregaJornada();
    // The daily-hours rule: false (message shown, entry focused) for a shift that is
    // not 12 hours long; otherwise the weekly total is shown.
    bool Calcula();

    TfDAC* fdm = nullptr;
    bool prvGravando = false;
};
