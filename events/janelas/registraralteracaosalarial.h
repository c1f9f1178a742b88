#pragma once
#include "events/janelas/registroevento.h"

class QSpinBox;

// The salary changes of an employee, each from the first day of a month, with the
// employee's current salary kept as the latest of them; "Planilha" lists the changes
// shown as a spreadsheet.
class TfRegistrarAlteracaoSalarial : public TfRegistroEvento {
    Q_OBJECT
public:
    explicit TfRegistrarAlteracaoSalarial(QWidget* parent = nullptr);
    TbsEdit* edDtAlteracao;
    TbsEdit* edAno;
    TbsEdit* edMes;
    TbsEdit* edSalario;

    // Writes "Alteracoes_Salariais" in the work folder and opens it.
    void GeraPlanilhaAlteracoes();

protected:
    void FormCreate() override;
    void DefineValoresPadrao() override;
    bool VerificaRegistro() override;
    void CalculaColunas() override;
    // From its month on, until a later change.
    TPeriodoRegistro PeriodoRegistro() const override;
    void GravaEvento() override;
    void btnAlterarClick() override;
    void btnExcluirClick() override;
    void btnSheetClick() override { GeraPlanilhaAlteracoes(); }

private:
    // EMPREGADO.SALARIO := the latest change by date, in the open update transaction;
    // gives that change's date (0 when the employee has none left).
    TDateTime AtualizaSalarioEmpregado(const QString& matricula);
};

// Transport vouchers handed to an employee (pay item 1.008): quantity and unit value
// on a date, with the total shown and a receipt.
class TfRegistrarValeTransporte : public TfRegistroEvento {
    Q_OBJECT
public:
    explicit TfRegistrarValeTransporte(QWidget* parent = nullptr);
    TbsEdit* edIdMovimento;
    TbsEdit* edData;
    QSpinBox* edQuantidade;
    TbsEdit* edVrUnitario;
    TbsEdit* edVrTotal;
    QLineEdit* edIdRubrica;
    QLineEdit* edDeRubrica;
    QLineEdit* edDC;
    QLineEdit* edTributacao;
    TbsEdit* edDataF;

    void edQuantidadeChange();

protected:
    void FormCreate() override;
    void DefineValoresPadrao() override;
    void CalculaColunas() override;
    TPeriodoRegistro PeriodoRegistro() const override;
    QString FiltroAdicional() const override;
    void btnReportClick() override;
};
