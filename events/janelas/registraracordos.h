#pragma once
#include "events/janelas/registroevento.h"
#include "shell/janelas/uzrptform.h"

class QComboBox;

// The emergency agreements of an employee: the temporary suspension of the contract
// and the proportional reduction of hours and salary. Each agreement has a start, a
// term, an end, the salary in force on the end and a compensatory aid; the
// reduction also its percentage and the reduced salary and hours. Relatório
// produces the printed agreement.
class TfRegistrarAcordo : public TfRegistroEvento {
    Q_OBJECT
public:
    TbsEdit* edIdAcordo;
    QWidget* edPrazo;          // a drop-down (suspension) or a plain edit (reduction)
    TbsEdit* edSalarioAtual;
    TbsEdit* edAjudaCompensatoria;

    void edPrazoExit();
    void edDtFimExit();

protected:
    TfRegistrarAcordo(bool reducao, QWidget* parent);
    void FormCreate() override;
    void DefineValoresPadrao() override;
    bool VerificaRegistro() override;
    void CalculaColunas() override;
    TPeriodoRegistro PeriodoRegistro() const override { return PeriodoInicioFim(); }
    void btnReportClick() override;
    bool eventFilter(QObject* o, QEvent* e) override;

    // The salary in force on the end and, for the reduction, its values.
    virtual void CalculaValores() {}
    QString TextoPrazo() const;
    TbsEdit* CriaValor(const char* nome, const char* campo, const QString& rotulo);
    QString Matricula() const;

    bool prvReducao;
};

class TfRegistrarSuspensaoContrato : public TfRegistrarAcordo {
    Q_OBJECT
public:
    explicit TfRegistrarSuspensaoContrato(QWidget* parent = nullptr);

protected:
    void CalculaValores() override;
};

class TfRegistrarReducaoJornada : public TfRegistrarAcordo {
    Q_OBJECT
public:
    explicit TfRegistrarReducaoJornada(QWidget* parent = nullptr);
    QComboBox* edPcReducao;
    TbsEdit* edCargaMensalAtual;
    TbsEdit* edSalarioHora;
    TbsEdit* edSalarioReduzido;
    TbsEdit* edCargaMensalReduzida;

    void edPcReducaoExit() { CalculaReducao(); }

protected:
    void CalculaValores() override { CalculaReducao(); }

private:
    void CalculaReducao();
};

// The printed agreement: the row's values, the place and date line (editable) and
// the output choice.
class TfRptAcordo : public TfzRptForm {
    Q_OBJECT
public:
    QLineEdit* edMatricula;
    QLineEdit* edNome;
    QLineEdit* edDtInicio;
    QLineEdit* edDtFim;
    QLineEdit* edPrazo;
    TbsEdit* edVrAjudaCompensatoria;
    QLineEdit* edLocalData;
    TbsEdit* edPcReducao = nullptr;        // reduction only
    TbsEdit* edJornadaReduzida = nullptr;
    TbsEdit* edSalarioReduzido = nullptr;

    void btnVisualizarClick() override;
    void btnImprimirClick() override;

protected:
    TfRptAcordo(bool reducao, QWidget* dono);
    void FormCreate() override;
    void FormShow() override;

private:
    void Emite(int copias);
    bool prvReducao;
    class TfDAC* fdm = nullptr;
};

class TfRptSuspensaoContrato : public TfRptAcordo {
    Q_OBJECT
public:
    explicit TfRptSuspensaoContrato(QWidget* dono = nullptr) : TfRptAcordo(false, dono) {}
};

class TfRptReducaoJornada : public TfRptAcordo {
    Q_OBJECT
public:
    explicit TfRptReducaoJornada(QWidget* dono = nullptr) : TfRptAcordo(true, dono) {}
};
