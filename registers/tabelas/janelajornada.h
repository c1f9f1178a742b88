#pragma once
#include "shell/janelas/uzform.h"

class QButtonGroup;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;
class QVBoxLayout;
class TfDAC;

// What the two schedule windows (normal week and 12x36) share: Gravar and
// Excluir on the bar, the employee's Matrícula and Nome on top, the weekly hours
// with their button, the examples group led by "Jornada atual", and Excluir,
// which asks, deletes the employee's schedule and shows the stored one again.
// Closing with times that differ from the stored ones asks whether to save them.
// The caller creates a member, presets edMatricula and edNome, shows it modally
// and frees it.
class TfJanelaJornada : public TfzFormBar {
    Q_OBJECT
public:
    QLineEdit* edMatricula;
    QLineEdit* edNome;
    QLineEdit* edCargaHoraria = nullptr;
    QPushButton* btnCalcularCargaHoraria = nullptr;
    QToolButton* btnGravar;
    QToolButton* btnExcluir;
    QGroupBox* grpExemplos = nullptr;
    QRadioButton* rbJornadaAtual = nullptr;

    // Handlers (the controls call them; tests may too).
    virtual void btnCalcularCargaHorariaClick() = 0;
    virtual void btnGravarClick() = 0;
    void btnExcluirClick();

protected:
    // `nome`: the window's Name; `titulo`: its caption.
    TfJanelaJornada(const QString& nome, const QString& titulo, QWidget* dono);

    void FormCreate() override;
    void FormShow() override;
    // Times typed and not saved: "Deseja gravar as alterações?"; Sim saves and
    // closes only when the save went through.
    bool FormCloseQuery() override;

    // The stored schedule on the screen: on opening, on "Jornada atual" and
    // after Excluir.
    virtual void MostraJornadaAtual() = 0;
    // The times as the edits hold them, in a fixed order.
    virtual QStringList HorariosDigitados() const = 0;
    // The edits hold what is stored (shown from the table, or just saved).
    void GuardaHorariosGravados();

    // The member calls these where its layout places the controls (creation is
    // the tab order). The weekly hours and their button, not yet laid out:
    void CriaCargaHoraria();
    // grpExemplos with rbJornadaAtual ticked, not yet laid out, in the returned
    // group, to which the member adds its examples and connects its handler.
    QButtonGroup* CriaExemplos(const QString& titulo);

    // Under the employee's line, on Corpo.
    QVBoxLayout* LayoutJornada;
    TfDAC* fdm = nullptr;

private:
    const QString prvTitulo;
    QStringList prvHorariosGravados;
};
