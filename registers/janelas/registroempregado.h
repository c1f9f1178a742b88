#pragma once
#include "shell/janelas/uzregistro.h"
#include "core/dac/udac.h"
#include "registers/janelas/avisopagamentos.h"
#include <initializer_list>
#include <utility>

class QCheckBox;
class QGridLayout;
class QLineEdit;
class QVBoxLayout;
class TEditBotao;

// The window, query and table of a register whose rows belong to one employee.
struct TDefinicaoRegistroEmpregado {
    QString Nome;                           // "fRegistrarHoraExtra"
    QString Titulo;                         // the window's caption
    int ContextoAjuda = 0;
    QString Consulta;                       // "DSHoraExtra"
    TADQuery* const TfDAC::*Query = nullptr;// the same query of the data module
    QString Tabela;                         // "HORA_EXTRA"
    QString Ordem;                          // " order by A.MATRICULA, A.DATA, A.PERIODO "
    QString CondicaoBase;                   // "   and A.TIPO = '21' ", or empty
};

// What every register of rows per employee shares (the employee events, the
// overtime and night-premium registers): its own data module, the list of the
// table joined with the employee (only active employees when the box, kept per
// window in uxPreferences.ini, says so), the employee edit with its picker and
// name check, the key edits editable only while inserting, and the delete
// question.
//
// The constructor puts the employee edit on the first line of pnlRegistro's grid
// (label in column 0, edit in column 1); the member places edNoEmpregado, its own
// edits, and adds its filters under chkApenasAtivos on LayoutFiltros.
class TfRegistroEmpregado : public TfzRegistro {
    Q_OBJECT
public:
    TfRegistroEmpregado(const TDefinicaoRegistroEmpregado& definicao, QWidget* parent = nullptr);

    TfDAC* fdm = nullptr;

    QCheckBox* chkApenasAtivos;
    QVBoxLayout* LayoutFiltros;
    QWidget* pnlRegistro;
    TEditBotao* edMatricula;
    QLineEdit* edNoEmpregado;

protected:
    void FormCreate() override;
    void FormActivate() override;
    void FormClose(TCloseAction& Action) override;
    void btnRefreshClick() override;
    void btnIncluirClick() override;
    void btnAlterarClick() override;
    void btnExcluirClick() override;
    void btnCancelarClick() override;
    virtual void chkApenasAtivosClick();
    virtual void edMatriculaButtonClick();
    // False when the employee is not registered (said, focus back on the edit).
    virtual bool edMatriculaExit();

    // ---- what a member adds
    // A condition on the list's filter at each refresh (beginning " and "), after
    // the active-employee one.
    virtual QString FiltroAdicional() const { return {}; }
    // The name check of the employee typed: an empty key clears the name; a key
    // that is no employee's is said, and the edit takes the focus back (false).
    virtual bool VerificaEmpregado();
    // The employee was accepted on leaving its edit (name shown).
    virtual void EmpregadoAceito() {}
    // Alterar has started editing the row (keys already locked).
    virtual void AlteracaoIniciada() {}
    // The employee edit and the member's key edits: free while inserting only.
    virtual void LiberaChaves(bool livres);
    // The question before a delete; Yes deletes.
    virtual QString PerguntaExclusao() const;
    // The days the current row counts in for the payroll (Fim 0: every later
    // month), read just before it is written or deleted; Inicio 0 for a member
    // whose rows the payroll does not read by month. ContaFerias false: the row
    // feeds only the month's salary and what settles it, not a vacation paid in
    // the month. FeriasDoPeriodoAquisitivo: the vacations it changes are those whose
    // acquisition period its days fall in, not those paid in its months (a leave).
    struct TPeriodoRegistro {
        TDateTime Inicio = 0;
        TDateTime Fim = 0;
        bool ContaFerias = true;
        bool FeriasDoPeriodoAquisitivo = false;
    };
    virtual TPeriodoRegistro PeriodoRegistro() const { return {}; }
    // The same for a delete: a member whose delete changes no processed payment
    // returns none.
    virtual TPeriodoRegistro PeriodoExclusao() const { return PeriodoRegistro(); }

    // ---- shared steps
    TField* Campo(const QString& nome) const;
    // A month already paid is not redone by itself: after `alteracao` of a row of
    // `matricula` over `periodo`, the user is told which processed months to
    // process again.
    void AvisaPagamentos(const QString& matricula, const TPeriodoRegistro& periodo, TAlteracaoRegistro alteracao);
    // Name, Tag, Hint ("rótulo;OBRIGATÓRIO" when Tag is -1) and field of an edit.
    void VinculaControle(QWidget* controle, const char* nome, const char* campo, const QString& rotulo, int tag);
    static void SomenteLeitura(QLineEdit* e);
    // Labels of the fields (grid titles and messages); hidden grid columns.
    void DefineRotulos(std::initializer_list<std::pair<const char*, const char*>> rotulos);
    void OcultaColunas(std::initializer_list<const char*> campos);

    QGridLayout* prvGrade;

private:
    TDefinicaoRegistroEmpregado prvDefinicaoRegistro;
};
