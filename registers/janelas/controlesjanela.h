#pragma once
#include "shell/controles/bsspinedit.h"
#include <QString>
#include <functional>

class QHBoxLayout;
class QLineEdit;
class QToolBar;
class QDate;
class QToolButton;
class TbsEdit;
class TEditBotao;

// A spin edit whose value may also be absent (empty text, value 0): the month or
// year of a table being entered. Typed or stepped, it keeps within [minimo, maximo]
// (a typed number beyond them is refused as TbsSpinEdit refuses it); stepping from
// empty starts at minimo.
class TSpinEditVazio : public TbsSpinEdit {
    Q_OBJECT
public:
    TSpinEditVazio(int minimo, int maximo, QWidget* parent = nullptr);
    bool Vazio() const { return value() == 0; }
    void Esvazia() { setValue(0); }
    int Minimo() const { return prvMinimo; }
    int MinimoDigitavel() const override { return prvMinimo; }
    // Enter moves to the next field.
    bool EnterAsTab = false;

protected:
    QValidator::State validate(QString& texto, int& pos) const override;
    int valueFromText(const QString& texto) const override;
    QString textFromValue(int valor) const override;
    void stepBy(int passos) override;
    StepEnabled stepEnabled() const override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    int prvMinimo;
};

// A tool button with caption and picture (TfzForm::ImagemBarra), added at the end
// of a window's tool bar.
QToolButton* AdicionaBotaoBarra(QToolBar* barra, const QString& nome, const QString& texto, int imagem);

// The button beside a date edit that drops a month calendar (weekday names, the
// days of the month filled, a "Hoje" button). Only a writable edit drops it; the
// day picked goes to escolhe.
QToolButton* CriaBotaoCalendario(QWidget* pai, TbsEdit* edit, std::function<void(const QDate&)> escolhe);

// The employee entry of the processing windows: the number with its search button
// and, beside it, the name (read-only, never focused). saida runs when the focus left
// the number for another control of the same window, not when the window lost it;
// adiante is false when the user put the focus on that control (a click, a
// shortcut, Shift+Tab), where the exit leaves it and the next keys go.
struct TEntradaMatricula {
    TEditBotao* matricula;
    QLineEdit* nome;
    QHBoxLayout* linha;
};
TEntradaMatricula CriaEntradaMatricula(QWidget* janela, QWidget* pai, std::function<void()> pesquisa,
                                       std::function<void(bool adiante)> saida);
