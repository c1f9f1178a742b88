#pragma once
#include "shell/janelas/uzform.h"

class QComboBox;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QToolButton;
class TEditBotao;
class TfDAC;

// "Parametrizar Empregador": the employer's settings row (PARAMETRO_EMPREGADOR):
// who files for the employer, the payslip message, whether the DARF carries the
// employer's data, and the municipality whose holidays apply. The caller sets
// edIdEmpregador and edNome, shows it modally and frees it.
class TfParametrizarEmpregador : public TfzFormBar {
    Q_OBJECT
public:
    explicit TfParametrizarEmpregador(QWidget* dono = nullptr);

    QLineEdit* edIdEmpregador;
    QLineEdit* edNome;
    QGroupBox* grpResponsavel;
    QComboBox* edTpInscricao;
    QLineEdit* edNuInscricao;
    QLineEdit* edRazaoSocial;
    QLineEdit* edNoContato;
    QLineEdit* edDDD;
    QLineEdit* edTelefone;
    QLineEdit* edLogradouro;
    QLineEdit* edBairro;
    QLineEdit* edCidade;
    QLineEdit* edUF;
    QLineEdit* edCEP;
    QLineEdit* edEmail;
    QPushButton* btnImportar;
    QPushButton* btnLimparResponsavel;
    QGroupBox* grpMunicipio;
    TEditBotao* edIdMunicipio;
    QLineEdit* edNoMunicipio;
    QLineEdit* edUFMunicipio;
    QLineEdit* edCEPMunicipio;
    QListWidget* listParametros;
    QPushButton* btnMarcarTodos;
    QPushButton* btnDesmarcarTodos;
    QPlainTextEdit* edMensagem;
    QPushButton* btnLimparMensagem;
    QToolButton* btnGravar;

    // Handlers (the controls call them; tests may too).
    void btnImportarClick();
    void btnLimparResponsavelClick();
    void btnLimparMensagemClick();
    void btnMarcarTodosClick();
    void btnDesmarcarTodosClick();
    void btnGravarClick();
    void edIdMunicipioButtonClick();
    void edIdMunicipioExit();

protected:
    void FormCreate() override;
    void FormShow() override;

private:
    void Carrega();
    // The number shown as its kind is written: a CPF or a CNPJ through its mask
    // (stored as its digits), a CEI as typed.
    void MascaraInscricao();

    TfDAC* fdm = nullptr;
};
