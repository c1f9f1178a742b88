#pragma once
#include "registers/janelas/registroempregado.h"
#include <functional>

class QLineEdit;
class TbsEdit;

// What the overtime and night-premium registers add to the employee register: the
// employer's municipality of the employee (its holidays count), key edits beyond
// the employee that are free only while inserting, a save that lets the member
// recompute the row, and edits laid out two label-and-edit pairs a line. A member
// builds its edits on pnlRegistro with the Cria* helpers, in tab order, and adds its
// own conditions to the list's filter.
class TfRegistroPonto : public TfRegistroEmpregado {
    Q_OBJECT
public:
    using TDefinicao = TDefinicaoRegistroEmpregado;
    TfRegistroPonto(const TDefinicao& definicao, QWidget* parent = nullptr);

    // The municipality of the current employee's employer (its holidays count).
    QString prvMunicipio;

protected:
    void btnIncluirClick() override;
    void AlteracaoIniciada() override;
    void LiberaChaves(bool livres) override;
    // The name check, then the municipality of the employee's employer.
    bool VerificaEmpregado() override;
    // The row counts in the salary of its year and month.
    TPeriodoRegistro PeriodoRegistro() const override;
    // A save as the registers make it: the active control hands its text over, the
    // required controls are checked, the member recomputes (false stops the save),
    // the row is written, the keys locked and a new insert follows when repeating.
    void Salva(const std::function<bool()>& recalcula);

    // ---- building (label and edit on the next place of the grid)
    TbsEdit* CriaNumero(const char* nome, const char* campo, const QString& rotulo, int tag, int casas);
    TbsEdit* CriaData(const char* nome, const char* campo, const QString& rotulo, int tag);
    // Read-only: an amount with `casas` decimals, 0 a whole number, -1 a text.
    QLineEdit* CriaLeitura(const char* nome, const char* campo, const QString& rotulo, int casas = 2);
    void Posiciona(QWidget* w, const QString& rotulo);
    // The next control goes on a new line.
    void NovaLinha();
    // A control on a line of its own (a check box with its long caption).
    void PosicionaLinha(QWidget* w);
    // A control in the rest of the line of the one placed last (a note beside it).
    void PosicionaAoLado(QWidget* w);

    // The key edits after the employee (date and period, or year and month).
    QList<QWidget*> prvChaves;

    double Numero(const char* nome) const;

private:
    int prvLinha = 1;
    int prvColuna = 0;
};
