#pragma once
#include "shell/janelas/uzpesquisa.h"

class QCheckBox;
class TfDAC;

// What the look-up dialogs share: a modal list over one query of their own data
// module, opened by the activation (select text of the query + the picker's
// where clause + its filter + its order), and for two of them a box that shows
// only active rows, remembered per picker in uxPreferences.ini.
//
// Caller protocol: create the picker with TfzForm::Cria<...>() (no owner), set
// what it offers (AddWhere of the employee picker), then ExibePesquisa shows it
// modally, reads its answer and releases it.
class TfPesquisaCadastro : public TfzPesquisa {
    Q_OBJECT
public:
    TfDAC* fdm = nullptr;

    // The key column of the list's current row (MATRICULA, ID_EMPREGADOR...);
    // empty when the list has no row.
    QString ColunaChave() const { return prvDef.ColunaChave; }
    QString ChaveAtual() const;
    QCheckBox* CaixaFiltro() const { return prvCaixa; }

protected:
    struct Definicao {
        QString Nome;                     // the form's Name, "fPesquisarEmpregado"
        QString Titulo;
        const char* Consulta;             // query of TfDAC, "DSEmpregado"
        QString Where;
        QString Order;
        QString ColunaChave;
        // The active-only box; none when its Name is empty.
        QString NomeCaixa;                // "chkApenasAtivos"
        QString TextoCaixa;
        QString ChaveCaixa;               // key of section Name + "Filter"
        QString CondicaoCaixa;
    };
    TfPesquisaCadastro(Definicao d, QWidget* parent);

    // Conditions of the caller that every query keeps (AddWhere).
    virtual QString FiltroFixo() const { return {}; }

    void FormCreate() override;
    void FormActivate() override;
    void btnRefreshClick() override;
    // A click on the active-only box: its state is kept, the list read again.
    void CaixaFiltroClick();

private:
    Definicao prvDef;
    QCheckBox* prvCaixa = nullptr;
};

// The answer of a picker that has closed: LastKey (41 chosen, 27 Esc) and the key
// of the chosen row, empty when the user left with Esc or the list had no row.
struct TRespostaPesquisa {
    quint16 LastKey = 27;
    QString Chave;
    bool Escolheu() const { return LastKey == 41 && !Chave.isEmpty(); }
};

// Shows the picker modally (ExibeModal), reads LastKey and the chosen key, then
// releases it.
TRespostaPesquisa ExibePesquisa(TfPesquisaCadastro* pesquisa);
