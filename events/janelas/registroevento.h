#pragma once
#include "registers/janelas/registroempregado.h"
#include <functional>

class QLineEdit;
class TbsEdit;

// What sets one event register apart from the others of its family, beyond its
// window, query and table: the list's base condition, its output button and the
// steps of the save it takes part in.
struct TDefinicaoEvento : TDefinicaoRegistroEmpregado {
    enum class Saida { Nenhuma, Relatorio, Planilha };

    Saida Botao = Saida::Nenhuma;
    // Per-employee sequence column given at insert ("ID_MOVIMENTO"), or empty.
    QString ColunaSequencia;
    // The second key edit is never typed in (computed or numbered).
    bool SegundaChaveTravada = false;
    // The question before a delete; "%1" stands for the start date as shown.
    QString PerguntaExclusao = QStringLiteral("Eliminar o registro?");
};

// The shape every record window of the employee events shares, over the employee
// register: one save sequence (the employee key checked before anything reaches
// SQL, the required controls, the member's checks, the per-employee sequence key,
// the member's computed columns, then the write), a second key edit beside the
// employee's, the contract checks, and edits one a row with their label beside.
//
// A member builds its own edits in its constructor with CriaData/CriaInteiro/
// CriaTexto (they go after the employee, in tab order, on pnlRegistro), names its
// second key edit and the edit Alterar focuses, and overrides the hooks below.
class TfRegistroEvento : public TfRegistroEmpregado {
    Q_OBJECT
public:
    TfRegistroEvento(const TDefinicaoEvento& definicao, QWidget* parent = nullptr);

    // The period's dates of the members that have them (the contract checks and the
    // delete question read them); null otherwise.
    TbsEdit* edDtInicio = nullptr;
    TbsEdit* edDtFim = nullptr;

    const TDefinicaoEvento& Definicao() const { return prvDefinicao; }
    QString Operacao() const { return CurrentOperation; }

protected:
    void btnIncluirClick() override;
    void btnSalvarClick() override;
    void AlteracaoIniciada() override;
    void LiberaChaves(bool livres) override;

    // ---- what a member adds
    // Values of a new row (after the insert has started).
    virtual void DefineValoresPadrao() {}
    // The member's checks at save; false when one failed (its message shown, its
    // control focused).
    virtual bool VerificaRegistro() { return true; }
    // Columns the member fills from the others just before the write.
    virtual void CalculaColunas() {}
    // The write; by default the base save (post, commit, re-query, back to the row).
    virtual void GravaEvento();
    // The definition's question; "%1" is the start date as shown.
    QString PerguntaExclusao() const override;

    // ---- shared steps
    // The write of a row together with rows of its own, in one update transaction:
    // the row is posted, `dependentes` writes the rest (it gets the row's key
    // values), then one commit, the list read again and its row made current. Any
    // failure rolls the whole transaction back, re-reads the list and raises `erro`;
    // a row the base refused before writing (its message shown) stays being edited.
    void GravaComDependentes(const std::function<void(const QStringList& chaves)>& dependentes,
                             const QString& erro);
    // The delete of the current row together with the writes that follow from it,
    // in one update transaction: the row is deleted, `dependentes` writes the
    // rest, then one commit, the list read again and the processed months the row
    // counted in named. Any failure rolls the whole transaction back, so the row
    // stays, re-reads the list and raises `erro`.
    void ExcluiComDependentes(const std::function<void()>& dependentes, const QString& erro);
    // The employee's contract against the row: terminated employee, start before the
    // admission, end before the start (whole days; an equal day passes).
    bool VerificaDatasContrato();
    // A plain message box, without the beep of ExibeMensagem.
    static void Aviso(const QString& texto);
    // The period of a row from its DT_INICIO and DT_FIM (an empty end: no end).
    TPeriodoRegistro PeriodoInicioFim() const;

    // The edits of the Registro tab, one row each after the employee, with the
    // label beside them; Tag -1 makes one required (its field's label names it).
    TbsEdit* CriaData(const char* nome, const char* campo, const QString& rotulo, int tag = 0);
    TbsEdit* CriaInteiro(const char* nome, const char* campo, const QString& rotulo, int tag = 0);
    QLineEdit* CriaTexto(const char* nome, const char* campo, const QString& rotulo, int tag = 0);
    // Any other control, one row after the others, its label beside it.
    void PosicionaControle(QWidget* controle, const QString& rotulo, int colunas = 1);
    // A control beside the last row's (where the employee's name stands on the first).
    void PosicionaAoLado(QWidget* controle);

    QLineEdit* edSegundaChave = nullptr;   // editable on insert unless always locked
    QWidget* edFocoAlteracao = nullptr;     // Alterar puts the focus here

private:
    // The employee key of the row as the user left it: empty, not a number or no
    // employee stop the save with their message before any statement runs.
    bool VerificaMatricula();
    void TravaChaves() { LiberaChaves(false); }
    int prvLinha = 1;
    TDefinicaoEvento prvDefinicao;
};
