#pragma once
#include "shell/uzregistro.h"
#include "core/udac.h"
#include <functional>

class QCheckBox;
class QGridLayout;
class QLineEdit;
class QVBoxLayout;
class TbsEdit;
class TEditBotao;

// What the overtime and night-premium registers share: their own data module, the
// list of the table joined with the employee (only active employees when the box
// kept per window in uxPreferences.ini says so), the employee edit with its picker
// and name check, the key edits editable only while inserting, and the delete
// question. A member builds its edits on pnlRegistro with the Cria* helpers, in tab
// order, and adds its own conditions to the list's filter.
class TfRegistroPonto : public TfzRegistro {
    Q_OBJECT
public:
    struct TDefinicao {
        QString Nome;                           // "fRegistrarHoraExtra"
        QString Titulo;
        int ContextoAjuda = 0;
        QString Consulta;                       // "DSHoraExtra"
        TADQuery* const TfDAC::*Query = nullptr;
        QString Tabela;                         // "HORA_EXTRA"
        QString Ordem;
    };
    TfRegistroPonto(const TDefinicao& definicao, QWidget* parent = nullptr);

    TfDAC* fdm = nullptr;
    QCheckBox* chkApenasAtivos;
    QVBoxLayout* LayoutFiltros;
    QWidget* pnlRegistro;
    TEditBotao* edMatricula;
    QLineEdit* edNoEmpregado;

    // The municipality of the current employee's employer (its holidays count).
    QString prvMunicipio;

protected:
    void FormCreate() override;
    void FormActivate() override;
    void FormClose(TCloseAction& Action) override;
    void btnRefreshClick() override;
    void btnIncluirClick() override;
    void btnAlterarClick() override;
    void btnExcluirClick() override;
    void btnCancelarClick() override;

    // The member's conditions on the list (" and A.DATA >= ..."), after the active box.
    virtual QString FiltroAdicional() const { return {}; }
    // The employee was accepted (name shown, municipality read).
    virtual void EmpregadoAceito() {}

    void chkApenasAtivosClick();
    void edMatriculaButtonClick();
    // False when the employee is not registered (said, focus back on the edit).
    bool edMatriculaExit();
    // The name check of the exit, and the municipality, without the member's step.
    bool VerificaEmpregado();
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
    QGridLayout* prvGrade;

    // The key edits after the employee (date and period, or year and month).
    QList<QWidget*> prvChaves;
    void LiberaChaves(bool livres);

    TField* Campo(const char* nome) const;
    double Numero(const char* nome) const;

private:
    TDefinicao prvDefinicao;
    int prvLinha = 1;
    int prvColuna = 0;
};
