#pragma once
#include "events/janelas/registroevento.h"

class QButtonGroup;
class QGroupBox;
class QSpinBox;
class QTabWidget;

// An employee's recurring credits and debits: one value repeated on a number of
// consecutive months from a first date. The kind chosen on a new movement fixes
// its pay item (or lets the user pick one of the employer's own); every save
// rewrites the movement's monthly rows in ANALITICO, which are what the payroll
// reads, in the same transaction as the movement.
class TfRegistrarMovimentoFinanceiro : public TfRegistroEvento {
    Q_OBJECT
public:
    explicit TfRegistrarMovimentoFinanceiro(QWidget* parent = nullptr);

    TbsEdit* edIdMovimento;
    TbsEdit* edDtPrimeiroMovimento;
    QSpinBox* edQtMovimentos;
    TbsEdit* edDtUltimoMovimento;
    TbsEdit* edVrMovimento;
    TEditBotao* edIdRubrica;
    QLineEdit* edDeRubrica;
    QLineEdit* edIcINSS;
    QLineEdit* edIcIRRF;
    QLineEdit* edIcFGTS;
    QLineEdit* edHistorico;
    QLineEdit* edTributacao;
    QTabWidget* PageMovimentos;
    QGroupBox* grpCredito;
    QGroupBox* grpDebito;
    // The kinds, one button per item (id = item index).
    QButtonGroup* rgMovimentoCredito;
    QButtonGroup* rgMovimentoDebito;
    TbsEdit* edDataF;   // "Exibir registros a partir de"

protected:
    void FormCreate() override;
    void btnIncluirClick() override;
    void btnSalvarClick() override;
    void btnAlterarClick() override;
    void btnCancelarClick() override;
    void btnReportClick() override;
    QString FiltroAdicional() const override;
    bool VerificaRegistro() override;
    void CalculaColunas() override;
    TPeriodoRegistro PeriodoRegistro() const override;
    void GravaEvento() override;

    void PageMovimentosChange();
    void rgMovimentoCreditoClick();
    void rgMovimentoDebitoClick();
    void edIdRubricaButtonClick();
    void edIdRubricaExit();
    void edQtMovimentosChange();
    void edDataFExit();

private:
    // The kind of the item chosen in a group: its quantity lock, its pay item and
    // incidences (a credit's from the pay item, a debit's none).
    void AplicaTipo(QButtonGroup* grupo, bool credito);
    // The group of an employer-defined kind, as the look-up offers it: 4 while the
    // debit group stands on its employer item, else 3 while the credit group does;
    // 0 for none.
    int GrupoEmpregador() const;
    void HabilitaTipos(bool habilitado);
    void TravaQuantidade(bool travada);
    void TravaRubrica(bool travada);
    void MostraIncidencias(const QString& inss, const QString& irrf, const QString& fgts);
    void GravaMovimentosAnaliticos(const QString& matricula, const QString& idMovimento, const QString& tributacao,
                                   const QString& historico, const QString& descricao, const QString& codigo,
                                   double valor, int quantidade, TDateTime primeira);
    QString Texto(const char* campo) const;
    // The kind last applied was one of the employer's own (its pay item typed or picked).
    bool prvTipoEmpregador = false;
    bool prvCalculando = false;
    // The code the leaving of the pay-item edit has reported as unregistered, until
    // it is edited or a save starts: the same text is not reported twice in a row.
    QString prvRubricaRecusada;
};
