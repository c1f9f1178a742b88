#pragma once
#include "registers/calculos/registrojornada.h"
#include "registers/tabelas/janelajornada.h"
#include <array>

class QRadioButton;
class TbsEdit;

// "Registrar Jornada (Normal)": the employee's week of up to two shifts a day.
// Saving replaces the employee's schedule and weekly hours in one transaction.
//
// Each time edit carries the weekday as JORNADA stores it in its Hint and its
// column (1 ENT_1, 2 SAI_1, 3 ENT_2, 4 SAI_2) in its Tag.
class TfRegistrarJornada : public TfJanelaJornada {
    Q_OBJECT
public:
    explicit TfRegistrarJornada(QWidget* dono = nullptr);

    // [weekday 0 Domingo .. 6 Sábado][column 1 .. 4 - 1]: edE1Domingo .. edS2Sabado
    std::array<std::array<TbsEdit*, 4>, 7> edHorario{};
    // [0] Diurnas, [1] Noturnas; rb1Diurno44 .. rb5Noturno40
    std::array<std::array<QRadioButton*, kExemplosJornada>, 2> rbExemplo{};

    TbsEdit* Horario(int dia, int coluna) const { return edHorario[dia][coluna - 1]; }
    // The week as the edits hold it.
    TJornadaSemanal JornadaDigitada() const;

    // Handlers (the controls call them; tests may too).
    void rb1Diurno44Click(QRadioButton* origem);
    void btnCalcularCargaHorariaClick() override;
    void btnGravarClick() override;

protected:
    void MostraJornadaAtual() override;
    QStringList HorariosDigitados() const override;

private:
    void CarregaJornada();
    void PreencheExemplo(TExemploJornada tipo, int numero);
    bool ValidaJornada();
    double Calcula();
};
