#pragma once
#include "payroll/processamento/fprocessamentomensal.h"

class QCheckBox;
class QLineEdit;
class TCalculoSalario;

// "Processar Salários": the monthly salary of the employees of the chosen month.
// Its six options are kept in [PagamentoSalarios].
//
// The numbers live in a TCalculoSalario (Salario()); the window copies its month
// and option boxes into it before each employee, shows what it loaded on
// "Informações" and "Mensagens", and on a run saves the month (the messages as the
// two memos hold them) and asks the report module for the payslip and the guides:
// GPS and DARF for months before October 2015, the eSocial DAE from then on.
class TfProcessarSalario : public TfProcessamentoMensal {
    Q_OBJECT
public:
    explicit TfProcessarSalario(QWidget* dono = nullptr);

    QCheckBox* chkNaoCalcularDiferencasFerias;
    QCheckBox* chkNaoRecalcularMediasDecimo;
    QCheckBox* chkCalcularAdicionalNoturno;
    QCheckBox* chkCalcularVTSemConsiderarFaltas;

    // "Informações"
    QLineEdit* edDtAdmissao;
    QLineEdit* edDtRescisao;
    QLineEdit* edSalarioAtual;
    QLineEdit* edSalarioMes;
    QLineEdit* edDiasSalarioMes;
    QLineEdit* edDiasFeriasMes;
    QLineEdit* edDiasLicencaMaternidadeMes;
    QLineEdit* edDiasAuxilioDoencaMes;
    QLineEdit* edDiasAuxilioAcidentarioMes;
    QLineEdit* edDiasFaltaMes;
    QLineEdit* edVrGPSMes;
    QCheckBox* chkObservaPisoSalarial;
    QCheckBox* chkReposicaoINSS;

    TCalculoSalario& Salario() const;

protected:
    std::unique_ptr<TCalculoProcessamento> CriaCalculo() override;
    // Those with the month's salary saved.
    QSet<int> MatriculasProcessadas() const override;
    void VisaoPreviaEmpregado() override;
    bool ProcessaEmpregado() override;

private:
    // Month and option boxes into the calculation.
    void CopiaEscolhas();
    // Loads the employee and shows what was loaded; appends the service days to
    // the employee panel.
    void CarregaEmpregado();
    // The calculation steps after the load, then the payslip lines.
    void Calcula();
    void MostraInformacoes();

    void GeraContrachequeSalario();
    void GeraGPSSalario();
    void GeraDARFSalario();
    void GeraDAESalario();
    QString NomeArquivo(const QString& palavra) const;
};
