#pragma once
#include "payroll/processamento/fprocessamento.h"
#include "payroll/processamento/periodoreferencia.h"
#include <QSet>
#include <functional>

class QLineEdit;
class QListWidget;
class QSpinBox;
class TEditBotao;
class TRelatorios;

// The frame of the salary and 13th-salary windows: the processing frame with the
// reference month, the employer and the employee list built from the register.
//
// Showing the window proposes the month before today's; the list is built when the
// window is activated (not when it returns to the front after a dialog, nor during
// a run), and again on a change of month, year, employer or of "Incluir contratos
// rescindidos / empregados desativados". "Localizar" finds a name in the list.
class TfProcessamentoMensal : public TfProcessamento {
    Q_OBJECT
public:
    TfProcessamentoMensal(const TDescricaoProcessamento& descricao, QWidget* dono = nullptr);

    TEditBotao* edIdEmpregador;     // blank: every employer
    QLineEdit* edNoEmpregador;
    QSpinBox* edMes;                // 1 to 12
    QSpinBox* edAno;                // 2000 to 9999
    QLineEdit* edDtIniRef;          // "dd/MM/yyyy", read-only
    QLineEdit* edDtFimRef;

    // The period the edits hold (Inicio and Fim 0 before the first show).
    TPeriodoReferencia Periodo() const;

    void edIdEmpregadorButtonClick();
    void edIdEmpregadorExit();
    void edMesChange();
    void chkIncluirRescindidosClick() override;
    void lbLocalizarClick();

protected:
    void AoMostrar() override;
    void AoAtivar() override;
    // Builds the list and draws as processed the employees whose payment of the
    // period is already saved, however often the period changes.
    virtual void MontaListaEmpregados();
    // The registrations whose payment of the period the window shows is saved.
    virtual QSet<int> MatriculasProcessadas() const { return {}; }
    // The first column of the statement's rows, read on the read transaction.
    QSet<int> MatriculasDe(const QString& sql) const;

    // The calculation's messages on "Mensagens".
    void MostraMensagens(const QString& empregado, const QString& empregador);
    // The run's save of one employee: the messages as the two memos hold them go
    // into the calculation's, `grava` saves and answers its summary lines, which
    // follow the employee's caption on "Processamento".
    void GravaEmpregado(QString& msgEmpregado, QString& msgEmpregador, const std::function<QStringList()>& grava);

private:
    void MostraPeriodo(int mes, int ano);
    bool prvIgnoraSaida = false;
};
