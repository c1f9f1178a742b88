#pragma once
#include "events/janelas/registroevento.h"

class QCheckBox;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QToolButton;

// The registers of the guide rows the processing writes (GPS and DARF): the list by
// kind of payment and reference year, the correction of one row's collection month,
// interest, fine and payment date with its total recomputed, the blank guide, and
// the way into the guide tools. Rows are not typed in: Incluir cannot be saved, and
// Excluir deletes at once.
class TfAdministrarGuia : public TfRegistroEvento {
    Q_OBJECT
public:
    QRadioButton* rbSalarios;
    QRadioButton* rbDecimo;
    QRadioButton* rbRescisao;
    QSpinBox* edAnoF;

    TbsEdit* edAnoReferencia;
    TbsEdit* edMesReferencia;
    TbsEdit* edIDReferencia;
    TbsEdit* edAnoRecolhimento;
    TbsEdit* edMesRecolhimento;
    TbsEdit* edDtVencimento;
    TbsEdit* edDtPagamento;
    TbsEdit* edVrTotal;

    QPushButton* btnEmitirBranco;
    QCheckBox* chkTotal;
    QToolButton* btnAjustarReferencia = nullptr;   // GPS only
    QToolButton* btnRecuperarHistorico;
    QToolButton* btnEmitir;
    QToolButton* btnRegistrarPagamento;

    void btnAjustarReferenciaClick();
    void btnRecuperarHistoricoClick();
    void btnEmitirClick();
    void btnRegistrarPagamentoClick();
    virtual void btnEmitirBrancoClick() = 0;

protected:
    TfAdministrarGuia(const TDefinicaoEvento& definicao, bool gps, QWidget* parent);
    void FormCreate() override;
    QString FiltroAdicional() const override;
    void btnIncluirClick() override;
    void btnAlterarClick() override;
    void btnExcluirClick() override;
    void btnSalvarClick() override;
    void btnCancelarClick() override;
    void CalculaColunas() override;

    // VR_TOTAL := the guide's amount + interest + fine, while editing.
    void CalculaTotal();
    TbsEdit* CriaValor(const char* nome, const char* campo, const QString& rotulo);
    // The key, contribution and due-date edits stay read-only; these five open on Alterar.
    QList<QLineEdit*> prvEditaveis;
    QString prvCampoValor, prvCampoJuros, prvCampoMulta;
    virtual class TfzForm* CriaRecuperacao() const = 0;

private:
    // The dialog of the current row's employee, collection month and kind.
    void PreencheMes(class TfGuiasMes* f) const;
    void Reativa();
    void TravaEditaveis(bool travar);
    bool prvGPS;
};

class TfAdministrarGPS : public TfAdministrarGuia {
    Q_OBJECT
public:
    explicit TfAdministrarGPS(QWidget* parent = nullptr);
    TbsEdit* edVrINSSEmpregado;
    TbsEdit* edVrINSSEmpregador;
    TbsEdit* edVrGPS;
    TbsEdit* edVrJuros;
    TbsEdit* edVrMulta;
    TbsEdit* edVrAbatimentoIR;
    void btnEmitirBrancoClick() override;

protected:
    TfzForm* CriaRecuperacao() const override;
};

class TfAdministrarDARF : public TfAdministrarGuia {
    Q_OBJECT
public:
    explicit TfAdministrarDARF(QWidget* parent = nullptr);
    TbsEdit* edVrDARF;
    TbsEdit* edVrMulta;
    TbsEdit* edVrJuros;
    void btnEmitirBrancoClick() override;

protected:
    TfzForm* CriaRecuperacao() const override;
};
