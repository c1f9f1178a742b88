#pragma once
#include "registers/cadastros/cadastroativos.h"
#include <QList>
#include <QPair>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QModelIndex;
class QToolButton;
class TbsEdit;
class TbzDBGrid;
class TfDAC;
struct TCanvasCelula;

// Register of the household employers (EMPREGADOR), the top of the data: every
// employee belongs to one. From it the employer's settings are edited, and an
// employer is deactivated or reactivated together with its employees.
class TfCadastrarEmpregador : public TfCadastroAtivos {
    Q_OBJECT
public:
    explicit TfCadastrarEmpregador(QWidget* parent = nullptr);

    TfDAC* fdm = nullptr;

    QGroupBox* grpDadosBasicos;
    QGroupBox* grpEndereco;
    QGroupBox* grpTelefones;
    QGroupBox* grpDocumentacao;
    QLineEdit* edIdEmpregador;
    QLineEdit* edNome;
    QComboBox* edSexo;
    TbsEdit* edDtNascimento;
    QComboBox* edEstadoCivil;
    QLineEdit* edLogradouro;
    QLineEdit* edBairro;
    QComboBox* edEstado;
    QLineEdit* edCidade;
    QLineEdit* edCEP;
    QLineEdit* edDDD;
    TbsEdit* edTelefoneFixo;
    TbsEdit* edTelefoneCelular;
    QLineEdit* edEmail;
    QLineEdit* edRG;
    QLineEdit* edCPF;
    QLineEdit* edCEI;
    QToolButton* btnParametrizar;
    QToolButton* btnAtivarDesativar;

    // Handlers (the controls call them; tests may too).
    void btnParametrizarClick();
    void btnAtivarDesativarClick();

protected:
    void FormCreate() override;
    void FormActivate() override;
    void FormClose(TCloseAction& Action) override;
    void btnIncluirClick() override;
    void btnAlterarClick() override;
    void btnExcluirClick() override;
    void btnSalvarClick() override;
    void btnReportClick() override;

    void DBGridDrawColumnCell(TbzDBGrid* grade, const QModelIndex& indice, TCanvasCelula& canvas);
    void edTelefoneExit(TbsEdit* edit);

private:
    bool TemLinha() const;
    TField* Campo(const char* nome) const;

    QList<QPair<QString, QString>> prvRotulos;
};
