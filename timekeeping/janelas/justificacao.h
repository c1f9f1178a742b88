#pragma once
#include "shell/janelas/uzform.h"
#include "core/base/datahora.h"
#include <QList>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class TfDAC;
struct TFaltaNaoJustificada;

// What the two justification windows share: the employee, the justification text,
// the check list of the employee's unjustified rows between DtInicial and DtFinal
// (texts "dd/MM/yyyy" the caller sets before showing) and the three buttons. Each
// window lets the user tick only its own kind of row and justifies in its own way.
// The absence register creates one, shows it modally and frees it.
class TfJustificacao : public TfzFormBar {
    Q_OBJECT
public:
    QLineEdit* edMatricula;
    QLineEdit* edNome;
    QLineEdit* edJustificativa;
    QLabel* lbListaFaltas;
    QListWidget* chkListFaltas;
    QPushButton* btnMarcarTodos;
    QPushButton* btnDesmarcarTodos;
    QPushButton* btnConfirmar;

    QString DtInicial;
    QString DtFinal;

    // Handlers (the buttons call them; tests may too).
    void btnMarcarTodosClick();
    void btnDesmarcarTodosClick();
    void btnConfirmarClick();

protected:
    TfJustificacao(const QString& nome, const QString& rotuloLista, int contextoAjuda, QWidget* dono);

    void FormCreate() override;
    void FormShow() override;

    // Whether the user may tick a row of the list.
    virtual bool Marcavel(const TFaltaNaoJustificada& falta) const = 0;
    // Writes the justification of what is ticked.
    virtual void Justifica(const QString& justificativa) = 0;

    // Dates of the list's rest-loss rows (`repouso`) or absences, only the ticked
    // ones when `marcadas`.
    QList<TDateTime> Datas(bool repouso, bool marcadas) const;
    void PreencheLista();

    TfDAC* fdm = nullptr;
};
