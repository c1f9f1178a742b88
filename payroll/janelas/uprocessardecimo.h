#pragma once
#include "payroll/processamento/fprocessamentomensal.h"

class QCheckBox;
class QLineEdit;
class QRadioButton;
class TCalculoDecimo;

// "Processar Décimo Terceiro Salário": the 13th salary of the year up to the chosen
// month (the period starts on 1 January), one instalment at a time. Its two
// document options are kept in [PagamentoDecimo]; "Considerar suspensão de
// contrato de trabalho (Covid-19)" opens ticked and is not kept.
//
// The numbers live in a TCalculoDecimo (Decimo()); the window copies its month,
// instalment and suspension box into it before each employee, shows what it
// loaded on "Informações" and "Mensagens", and on a run saves the instalment (the
// messages as the two memos hold them) and asks the report module for the payslip,
// the GPS and the DARF when their amounts are not 0, and the eSocial DAE mirror for
// years from 2015.
class TfProcessarDecimo : public TfProcessamentoMensal {
    Q_OBJECT
public:
    explicit TfProcessarDecimo(QWidget* dono = nullptr);

    QRadioButton* rbPrimeiraParcela;    // "Primeira Parcela", ticked on opening
    QRadioButton* rbSegundaParcela;     // "Segunda Parcela ou Parcela Integral"
    QCheckBox* chkConsiderarSuspensaoContrato;

    // "Informações"
    QLineEdit* edDtAdmissao;
    QLineEdit* edDtRescisao;
    QLineEdit* edSalarioCalculo;
    QLineEdit* edQtDiasTrabalhadosAno;
    QLineEdit* edQtAvos;
    QLineEdit* edQtDiasLicencaMaternidadeAno;
    QLineEdit* edQtDiasAuxilioDoencaAno;
    QLineEdit* edQtDiasAuxilioAcidentarioAno;
    QLineEdit* edQtDiasFaltaAno;
    QLineEdit* edVrGPS;
    QCheckBox* chkIcObservaPisoSalarial;
    QCheckBox* chkIcReposicaoINSSDecimo;

    TCalculoDecimo& Decimo() const;

protected:
    std::unique_ptr<TCalculoProcessamento> CriaCalculo() override;
    // Those with the year's instalment of the checked radio button saved.
    QSet<int> MatriculasProcessadas() const override;
    void VisaoPreviaEmpregado() override;
    bool ProcessaEmpregado() override;

private:
    // Month, instalment and suspension box into the calculation.
    void CopiaEscolhas();
    // Loads the employee and shows what was loaded; appends the service days to
    // the employee panel.
    void CarregaEmpregado();
    // The calculation steps after the load, then the payslip lines.
    void Calcula();
    void MostraInformacoes();

    void GeraContrachequeDecimo();
    void GeraGPSDecimo();
    void GeraDARFDecimo();
    void GeraEspelhoDAEDecimo();
    void GeraEspelhoDAESalario();
    QString NomeArquivo(const QString& palavra) const;
    QString Parcela() const;
};
