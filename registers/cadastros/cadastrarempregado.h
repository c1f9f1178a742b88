#pragma once
#include "registers/cadastros/cadastroativos.h"
#include <QDate>
#include <QList>
#include <QPair>
#include <functional>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QModelIndex;
class QTabWidget;
class QToolButton;
class TbsEdit;
class TbzDBGrid;
class TEditBotao;
class TfDAC;
class TfzForm;
class TfPesquisaCadastro;
struct TCanvasCelula;
struct TPagamentosProcessados;

// Register of the household employees (EMPREGADO), and the hub from which an
// employee's settings, trial-contract extension, weekly schedules and documents
// are reached. The salary typed at the admission opens the salary history; once
// the history has a row, salary changes belong to the salary-change register.
class TfCadastrarEmpregado : public TfCadastroAtivos {
    Q_OBJECT
public:
    explicit TfCadastrarEmpregado(QWidget* parent = nullptr);

    TfDAC* fdm = nullptr;

    QTabWidget* PageDetalhe;
    QWidget* tabCadastro;
    QWidget* tabContrato;

    QGroupBox* grpDadosBasicos;
    QLineEdit* edMatricula;
    QLineEdit* edNome;
    QComboBox* edSexo;
    TbsEdit* edDtNascimento;
    QComboBox* edEstadoCivil;
    QLineEdit* edNomePai;
    QLineEdit* edNomeMae;
    QComboBox* edGrauInstrucao;

    QGroupBox* grpEndereco;
    QComboBox* edTpLogradouro;
    QLineEdit* edLogradouro;
    QLineEdit* edBairro;
    QComboBox* edEstado;
    TEditBotao* edIdMunicipio;
    QLineEdit* edCidade;
    QLineEdit* edCEP;

    QGroupBox* grpTelefones;
    QLineEdit* edDDD;
    TbsEdit* edTelefoneFixo;
    TbsEdit* edTelefoneCelular;
    QLineEdit* edEmail;

    QGroupBox* grpOutras;
    QLineEdit* edRG;
    QLineEdit* edCPF;
    QComboBox* edRaca;
    QComboBox* edPrimeiroEmprego;
    TEditBotao* edIdPaisNascimento;
    QLineEdit* edNoPaisNascimento;
    TEditBotao* edIdPaisNacionalidade;
    QLineEdit* edNoPaisNacionalidade;
    QComboBox* edAposentadoria;

    QGroupBox* grpContratuais;
    TEditBotao* edIdEmpregador;
    QLineEdit* edNoEmpregador;
    TEditBotao* edIdFuncao;
    QLineEdit* edDeFuncao;
    TbsEdit* edDtAdmissao;
    TbsEdit* edSalario;
    TbsEdit* edPrazoContrato;
    TbsEdit* edDtFimContrato;
    TbsEdit* edPrazoProrrogacao;
    TbsEdit* edDtFimProrrogacao;
    QComboBox* edDiaRepouso;
    TbsEdit* edPcValeTransporte;
    TbsEdit* edPcMoradia;
    TbsEdit* edPcAlimentacao;
    TbsEdit* edDependentesIR;
    TbsEdit* edDependentesSF;
    TbsEdit* edDtOpcaoFGTS;
    TbsEdit* edCargaHoraria;
    TbsEdit* edDtIniPeriodoAquisitivo;
    TbsEdit* edDtDemissao;
    QLineEdit* edNomeContrato;
    QLineEdit* edMatriculaContrato;

    QGroupBox* grpDocumentos;
    TbsEdit* edCtpsNumero;
    TbsEdit* edCtpsSerie;
    QComboBox* edCtpsUF;
    QLineEdit* edNIT;
    QLineEdit* edPisPasep;
    QLineEdit* edWorkspace;
    TEditBotao* edArquivoTexto;
    // The current row's photo (ARQUIVO_BLOB), drawn from the blob on every row shown.
    QLabel* imgFoto;

    QToolButton* btnParametrizar;
    QToolButton* btnProrrogarContrato;
    QToolButton* btnJornadaNormal;
    QToolButton* btnJornada1236;
    QToolButton* btnExtrairFoto;
    QToolButton* btnAtivarDesativar;

    // True once the photo's file name was typed or chosen in this insert or alter.
    bool ArquivoMudou = false;

    // Handlers (the controls call them; tests may too).
    void btnParametrizarClick();
    void btnProrrogarContratoClick();
    void btnJornadaNormalClick();
    void btnJornada1236Click();
    void btnExtrairFotoClick();
    void btnAtivarDesativarClick();
    void edArquivoTextoButtonClick();
    void edArquivoTextoExit();
    void edPrazoContratoExit();
    void edPrazoProrrogacaoExit();
    void edTelefoneExit(TbsEdit* edit);

protected:
    void FormCreate() override;
    void FormShow() override;
    void FormActivate() override;
    void FormClose(TCloseAction& Action) override;
    void btnIncluirClick() override;
    void btnAlterarClick() override;
    void btnExcluirClick() override;
    void btnSalvarClick() override;
    void btnReportClick() override;

    void DBGridDrawColumnCell(TbzDBGrid* grade, const QModelIndex& indice, TCanvasCelula& canvas);

private:
    // One look-up edit: its picker, the column its name comes from, where the name
    // is shown, and the message of an unknown key.
    struct Pesquisa {
        TEditBotao* Edit;
        std::function<TfPesquisaCadastro*()> Cria;
        const char* Campo;        // the employee's column
        const char* Tabela;       // where the key's name is read
        const char* ColunaChave;
        const char* ColunaNome;
        const char* CampoNome;    // where the name is shown
        const char* Mensagem;     // for a key that is not registered
        bool SempreAvanca;        // the focus moves on also after Esc
    };
    void PesquisaClick(const Pesquisa& p);
    void PesquisaExit(const Pesquisa& p);

    void RegistraAlteracaoSalarial(const QString& matricula, const QDate& admissao, double salario);
    // A changed admission no later than the first month already paid; otherwise
    // said, the admission focused, false.
    bool VerificaAdmissaoPagamentos(const QDate& admissao, const TPagamentosProcessados& pagos);
    // A changed employer of an employee with processed payments, after the question
    // (No focused) naming them; No puts the former employer back (false).
    bool ConfirmaTrocaEmpregador(const TPagamentosProcessados& pagos);
    void CalculaFimProrrogacao();
    // Shows a dialog of the current row modally, frees it and gives F1 back to this window.
    void ExibeDialogo(TfzForm* f);
    void Reabre(const QString& matricula);
    void MostraFoto();
    void MostraTelefones();

    bool TemLinha() const;
    TField* Campo(const char* nome) const;
    QDate DataCampo(const char* nome) const;
    // A date field's value as stored or as edited.
    static TDateTime DataVariante(const QVariant& v);
    int InteiroCampo(const char* nome) const;
    void DefineData(const char* nome, const QDate& d);

    QList<QPair<QString, QString>> prvRotulos;
    std::vector<Pesquisa> prvPesquisas;
};
