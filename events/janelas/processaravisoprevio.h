#pragma once
#include "events/janelas/registroevento.h"
#include "shell/janelas/uzrptform.h"

class QComboBox;

// The notice period of a coming termination, one per employee (AVISO_PREVIO): from
// the initiative, the type and the start it computes the notice days, the end, the
// days served and indemnified, the adjusted end that becomes the termination date,
// the suggested payment date and the place-and-date line. Relatório produces the
// notice letter.
class TfProcessarAvisoPrevio : public TfRegistroEvento {
    Q_OBJECT
public:
    explicit TfProcessarAvisoPrevio(QWidget* parent = nullptr);

    TbsEdit* edDtAdmissao;
    QComboBox* edIniciativa;
    QComboBox* edMotivo;
    QComboBox* edTipo;
    TbsEdit* edQtDiasAviso;
    TbsEdit* edQtDiasCumpridos;
    TbsEdit* edQtDiasIndenizados;
    TbsEdit* edDtFimAjustada;
    TbsEdit* edTempoServico;
    TbsEdit* edDtPagamento;
    QLineEdit* edLocalData;
    TbsEdit* edQtDiasCorridos;

    // A choice of the initiative, or leaving it; avanca: on to the reason.
    void edIniciativaExit(bool avanca = true);
    void edTipoChange();
    void edDtInicioExit();
    void edQtDiasCumpridosExit();

protected:
    void FormCreate() override;
    void DefineValoresPadrao() override;
    bool VerificaRegistro() override;
    void CalculaColunas() override;
    void btnIncluirClick() override;
    void btnAlterarClick() override;
    bool edMatriculaExit() override;
    void btnReportClick() override;

private:
    void CarregaEmpregado(const QString& matricula);
    QString RecuperaCidadeEmpregador();
    // The employer's city (when it has one) and the day in words.
    QString LocalData(TDateTime dia) const;
    void PreencheIniciativas();
    void PreencheMotivos(const QString& iniciativa);
    // The computation from what the row holds now; false when refused (said).
    bool Calcula(bool cumpridos);
    void TravaCumpridos(bool travar);
    TDateTime DataCampo(const char* campo) const;

    TDateTime prvDtAdmissao = 0;
    TDateTime prvDtFimProrrogacao = 0;
    TDateTime prvDtFimContrato = 0;
    QString prvMunicipio;
    QString prvLocalData;
    QString prvIniciativaMotivo;   // the initiative whose reason is listed
};

// The notice letter: the row's values shown, the letter produced on screen, in a
// file format or on the printer.
class TfRptAvisoPrevio : public TfzRptForm {
    Q_OBJECT
public:
    explicit TfRptAvisoPrevio(QWidget* dono = nullptr);

    QLineEdit* edMatricula;
    QLineEdit* edNome;
    QLineEdit* edIniciativa;
    QLineEdit* edTipo;
    QLineEdit* edDtInicio;
    QLineEdit* edDtFim;
    QLineEdit* edDiasAviso;
    QLineEdit* edDiasCumpridos;
    QLineEdit* edDiasIndenizados;
    QLineEdit* edDiasCorridos;
    QLineEdit* edDtFimAjustada;
    QLineEdit* edDtPagamento;
    QLineEdit* edLocalData;

    void btnVisualizarClick() override;
    void btnImprimirClick() override;

private:
    void Emite(int copias);
};
