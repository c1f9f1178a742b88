#pragma once
#include "reports/janelas/formularios.h"

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class TbsEdit;

// Payroll lists, annual statements, a free receipt, absences, overtime and the
// employer's income-tax deduction. With the employer empty, Imprimir prints the
// document of every employer (or of every employee of every employer).
class TfFormulariosFinanceiros : public TfFormularios {
    Q_OBJECT
public:
    explicit TfFormulariosFinanceiros(QWidget* dono = nullptr);

    QSpinBox* edMes1;
    QSpinBox* edAno1;
    QSpinBox* edMes2;
    QSpinBox* edAno2;
    QSpinBox* edAno3;
    QCheckBox* chkReposicaoINSS3;
    QSpinBox* edAno4;
    QLineEdit* edEmissor5;
    QLineEdit* edFavorecido5;
    TbsEdit* edValor5;
    QLineEdit* edLocalData5;
    QPlainTextEdit* edTexto5;
    QPushButton* btnAlternarDePara5;
    QSpinBox* edAno6;
    QSpinBox* edAno7;
    QSpinBox* edMes8;
    QSpinBox* edAno8;
    QSpinBox* edAno9;

    void btnAlternarDePara5Click();
    // The receipt's document line: the employer's CPF when the employer issues it,
    // the employee's CTPS when the employee does, empty for anyone else.
    QString DocumentoRecibo() const;

    QString prvCPF;
    QString prvCTPS;

protected:
    void FormShow() override;
    void EmpregadorLido(const QString& AIdEmpregador) override;
    void EmpregadoLido(const QString& AMatricula) override;
};
