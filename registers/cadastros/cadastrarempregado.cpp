/*
 * Drives the employee register. The constructor builds two tabs of grouped controls bound through
 * dtsGrid, a table of key searches and six toolbar actions; FormCreate joins the data module to
 * the base window. While a row is edited, leaving a field completes names, contract dates and the
 * photo's folder. The save checks the row, derives values, asks its questions and calls the base;
 * salary history and the notice about payments follow only a confirmed store. The extension and
 * schedule dialogs write beside this window, so the list is reread after them.
 */
#include "registers/cadastros/cadastrarempregado.h"
#include "registers/janelas/editbotao.h"
#include "registers/janelas/grupocadastro.h"
#include "registers/janelas/listacadastro.h"
#include "registers/cadastros/parametrizarempregado.h"
#include "registers/cadastros/prorrogarcontrato.h"
#include "registers/janelas/rptdocsempregado.h"
#include "registers/tabelas/uregistrarjornada.h"
#include "registers/tabelas/uregistrarjornada1236.h"
#include "registers/pesquisas/pesquisarempregador.h"
#include "registers/pesquisas/pesquisarfuncao.h"
#include "registers/pesquisas/pesquisarmunicipio.h"
#include "registers/pesquisas/pesquisarpais.h"
#include "registers/calculos/regrascadastro.h"
#include "registers/dados/pagamentosprocessados_banco.h"
#include "registers/janelas/avisopagamentos.h"
#include "registers/dados/regrascadastro_banco.h"
#include "shell/controles/bsedit.h"
#include "shell/controles/bzdbgrid.h"
#include "shell/controles/dbcontroles.h"
#include "shell/principal/registrojanelas.h"
#include "shell/janelas/validacaojanela.h"
#include "core/base/datahora.h"
#include "core/base/dialogos.h"
#include "core/base/global.h"
#include "core/base/listas.h"
#include "core/base/numeros.h"
#include "core/dac/udac.h"
#include "platform/seam.h"
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPointer>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
const QString kDefault = QStringLiteral("Default");
const QString kUpdate = QStringLiteral("Update");
const QStringList kSimNao = {QStringLiteral("S"), QStringLiteral("N")};
const QString kMoradiaAcimaDoLimite =
    QStringLiteral("Alíquota Moradia superior a 25%! O desconto de moradia é de no máximo 25% do salário "
                   "(CLT, art. 458, § 3º, e LC 150/2015, art. 19).");
// btnSalvarClick fills %1 with the admission date and %2 with the age. Answering No stops the
// save.
const QString kMenorDeIdade = QStringLiteral(
    "Na data de admissão (%1) o empregado tem %2 anos. A LC 150/2015, art. 1º, parágrafo único, proíbe o "
    "trabalho doméstico de menor de 18 anos.\r\n\r\nDeseja gravar o cadastro assim mesmo?");
// Answering No here does not stop the save, unlike the question about age: PC_MORADIA becomes 0
// and the row is still written.
const QString kMoradiaAcordada = QStringLiteral(
    "O desconto de moradia só é permitido quando a moradia fica em local diferente daquele em que o trabalho é "
    "prestado e foi acordada por escrito entre as partes (LC 150/2015, art. 18, § 2º).\r\n\r\nA moradia do "
    "empregado fica em outro local e foi acordada por escrito?\r\n\r\nRespondendo Não, a Alíquota Moradia é "
    "gravada como 0.");
} // namespace

// The base receives the condition of the active-only listing. It starts with "and", so it can only
// extend a query that already has a where clause; FormActivate provides one with a condition that
// each stored employee meets.
TfCadastrarEmpregado::TfCadastrarEmpregado(QWidget* parent)
    : TfCadastroAtivos(QStringLiteral("Ativos"), QStringLiteral(" and A.SITUACAO = 'A' "), parent)
{
    setObjectName(QStringLiteral("fCadastrarEmpregado"));
    FormStyle = fsMDIChild;
    HelpContext = 130;
    // Relatório opens the employee's documents.
    DefineTag(btnReport, 0);

    auto* acoes = new QHBoxLayout(pnlActions);
    acoes->setContentsMargins(4, 2, 4, 2);
    chkApenasAtivos = new QCheckBox(QStringLiteral("Exibir apenas empregados ativos"), pnlActions);
    chkApenasAtivos->setObjectName(QStringLiteral("chkApenasAtivos"));
    acoes->addWidget(chkApenasAtivos);
    acoes->addWidget(CriaLegendaCadastro(TListaCadastro::Empregado, pnlActions), 1);
    connect(chkApenasAtivos, &QCheckBox::clicked, this, [this] { chkApenasAtivosClick(); });
    DBGrid->OnDrawColumnCell = [this](TbzDBGrid* g, const QRect&, const QModelIndex& i, TCanvasCelula& c,
                                      QStyle::State) { DBGridDrawColumnCell(g, i, c); };

    PageDetalhe = new QTabWidget(tabRegistro);
    PageDetalhe->setObjectName(QStringLiteral("PageDetalhe"));
    tabCadastro = new QWidget;
    tabCadastro->setObjectName(QStringLiteral("tabCadastro"));
    tabContrato = new QWidget;
    tabContrato->setObjectName(QStringLiteral("tabContrato"));
    PageDetalhe->addTab(tabCadastro, QStringLiteral("Cadastro"));
    PageDetalhe->addTab(tabContrato, QStringLiteral("Contrato"));
    LayoutRegistro->addWidget(PageDetalhe, 1);
    auto* gradeCadastro = new QGridLayout(tabCadastro);
    auto* gradeContrato = new QVBoxLayout(tabContrato);
    // Creates the box in the member passed by reference and returns a helper tied to dtsGrid and
    // prvRotulos. The captions gathered in prvRotulos while the controls are made become the
    // dataset's field titles in FormCreate.
    auto grupo = [&](QGroupBox*& g, const char* nome, const QString& titulo, QWidget* aba) {
        g = new QGroupBox(titulo, aba);
        g->setObjectName(QString::fromLatin1(nome));
        return TGrupoCadastro(g, dtsGrid, prvRotulos);
    };
    const int data = TbsEdit::etDate, inteiro = TbsEdit::etInteger, real = TbsEdit::etFloat;

    // Created in the order the save checks them.
    {
        auto g = grupo(grpDadosBasicos, "grpDadosBasicos", QStringLiteral("Dados Básicos"), tabCadastro);
        edMatricula = g.Edicao("edMatricula", "MATRICULA", QStringLiteral("Matrícula"));
        // Not typed by the user: btnSalvarClick numbers a new employee just before the row is
        // written.
        SomenteLeitura(edMatricula);
        edNome = g.Linha().Edicao("edNome", "NOME", QStringLiteral("Nome"), -1, 3);
        edSexo = g.Linha().Combo("edSexo", "SEXO", QStringLiteral("Sexo"), ListaSexo(), -1);
        edDtNascimento = g.Tipada("edDtNascimento", "DT_NASCIMENTO", QStringLiteral("Data Nascimento"), data, -1);
        edEstadoCivil = g.Linha().Combo("edEstadoCivil", "ESTADO_CIVIL", QStringLiteral("Estado Civil"),
                                        ListaEstadoCivil(), -1);
        edNomePai = g.Linha().Edicao("edNomePai", "NOME_PAI", QStringLiteral("Nome Pai"), 0, 3);
        edNomeMae = g.Linha().Edicao("edNomeMae", "NOME_MAE", QStringLiteral("Nome Mãe"), -1, 3);
        edGrauInstrucao = g.Linha().Combo("edGrauInstrucao", "GRAU_INSTRUCAO", QStringLiteral("Grau Instrução"),
                                          ListaGrauInstrucao(), -1, 3);
        gradeCadastro->addWidget(grpDadosBasicos, 0, 0);
    }
    {
        auto g = grupo(grpEndereco, "grpEndereco", QStringLiteral("Endereço"), tabCadastro);
        edTpLogradouro = g.Combo("edTpLogradouro", "TP_LOGRADOURO", QStringLiteral("Tipo"), ListaTipoLogradouro());
        edLogradouro = g.Linha().Edicao("edLogradouro", "LOGRADOURO", QStringLiteral("Rua, Avenida, etc."), 0, 3);
        edBairro = g.Linha().Edicao("edBairro", "BAIRRO", QStringLiteral("Bairro"), 0, 3);
        edEstado = g.Linha().Combo("edEstado", "ESTADO", QStringLiteral("UF"), ListaUF());
        edIdMunicipio = g.Linha().Chave("edIdMunicipio", "ID_MUNICIPIO", QStringLiteral("ID Município"), -1);
        // Shown beside its key and not typed: PesquisaExit fills it with the name found for
        // ID_MUNICIPIO. The employer, the function and the two countries follow the same pattern.
        edCidade = g.Exibicao("edCidade", "CIDADE", 2);
        edCEP = g.Linha().Edicao("edCEP", "CEP", QStringLiteral("CEP"));
        DefineMascara(edCEP, QStringLiteral("cep"));
        gradeCadastro->addWidget(grpEndereco, 0, 1);
    }
    {
        auto g = grupo(grpTelefones, "grpTelefones", QStringLiteral("Telefones e Email"), tabCadastro);
        edDDD = g.Edicao("edDDD", "DDD", QStringLiteral("DDD"));
        edDDD->setMaxLength(3);
        edTelefoneFixo =
            g.Linha().Tipada("edTelefoneFixo", "TELEFONE_FIXO", QStringLiteral("Tel. Fixo"), TbsEdit::etString);
        edTelefoneCelular =
            g.Tipada("edTelefoneCelular", "TELEFONE_CELULAR", QStringLiteral("Tel. Celular"), TbsEdit::etString);
        edEmail = g.Linha().Edicao("edEmail", "EMAIL", QStringLiteral("Email"), 0, 3);
        DefineHint(edEmail, QStringLiteral("Email;OPCIONAL;EMAIL"));
        gradeCadastro->addWidget(grpTelefones, 1, 0);
    }
    {
        auto g = grupo(grpOutras, "grpOutras", QStringLiteral("Outras Informações"), tabCadastro);
        edRG = g.Edicao("edRG", "RG", QStringLiteral("RG"));
        edCPF = g.Edicao("edCPF", "CPF", QStringLiteral("CPF"), -2);
        DefineHint(edCPF, QStringLiteral("CPF;OPCIONAL;CPF"));
        DefineMascara(edCPF, QStringLiteral("cpf"));
        edRaca = g.Linha().Combo("edRaca", "RACA", QStringLiteral("Raça"), ListaRaca(), -1);
        edPrimeiroEmprego =
            g.Combo("edPrimeiroEmprego", "IC_PRIMEIRO_EMPREGO", QStringLiteral("Primeiro Emprego?"), kSimNao, -1);
        edIdPaisNascimento =
            g.Linha().Chave("edIdPaisNascimento", "ID_PAIS_NASCIMENTO", QStringLiteral("ID País Nascimento"), -1);
        edNoPaisNascimento = g.Exibicao("edNoPaisNascimento", "NO_PAIS_NASCIMENTO", 2);
        edIdPaisNacionalidade = g.Linha().Chave("edIdPaisNacionalidade", "ID_PAIS_NACIONALIDADE",
                                                QStringLiteral("ID País Nacionalidade"), -1);
        edNoPaisNacionalidade = g.Exibicao("edNoPaisNacionalidade", "NO_PAIS_NACIONALIDADE", 2);
        g.Linha().Widget(new QLabel(QStringLiteral("O empregado recebe aposentadoria por idade ou tempo de serviço?")),
                         {}, 3);
        edAposentadoria = g.Combo("edAposentadoria", "IC_APOSENTADORIA", QString(), kSimNao, -1);
        // The question stands in a separate label and the combo has an empty caption, so the hint
        // and the field's title are given by hand.
        DefineHint(edAposentadoria, QStringLiteral("Aposentadoria;OBRIGATÓRIO"));
        prvRotulos << qMakePair(QStringLiteral("IC_APOSENTADORIA"), QStringLiteral("Aposentadoria"));
        gradeCadastro->addWidget(grpOutras, 1, 1);
    }
    gradeCadastro->setRowStretch(2, 1);
    {
        auto g = grupo(grpContratuais, "grpContratuais", QStringLiteral("Dados Contratuais"), tabContrato);
        edIdEmpregador = g.Chave("edIdEmpregador", "ID_EMPREGADOR", QStringLiteral("ID Empregador"), -1);
        edNoEmpregador = g.Exibicao("edNoEmpregador", "NO_EMPREGADOR", 3);
        edIdFuncao = g.Linha().Chave("edIdFuncao", "ID_FUNCAO", QStringLiteral("ID Função"), -1);
        edDeFuncao = g.Exibicao("edDeFuncao", "DE_FUNCAO", 3);
        edDtAdmissao = g.Linha().Tipada("edDtAdmissao", "DT_ADMISSAO", QStringLiteral("Data Admissão"), data, -1);
        edSalario = g.Tipada("edSalario", "SALARIO", QStringLiteral("Salário"), real, -1, 2);
        edDiaRepouso = g.Combo("edDiaRepouso", "DIA_REPOUSO_REMUNERADO", QStringLiteral("Dia Repouso Remunerado"),
                               ListaDiaSemana(), -1);
        edPrazoContrato =
            g.Linha().Tipada("edPrazoContrato", "PRAZO_CONTRATO", QStringLiteral("Prazo Contratual (dias)"), inteiro);
        edDtFimContrato = g.Tipada("edDtFimContrato", "DT_FIM_CONTRATO", QStringLiteral("Data Fim Contrato"), data);
        edPrazoProrrogacao =
            g.Linha().Tipada("edPrazoProrrogacao", "PRAZO_PRORROGACAO", QStringLiteral("Prorrogação"), inteiro);
        edDtFimProrrogacao = g.Tipada("edDtFimProrrogacao", "DT_FIM_PRORROGACAO", QString(), data);
        // The control has no caption of its own beside the extension's days, so its title is added
        // apart.
        prvRotulos << qMakePair(QStringLiteral("DT_FIM_PRORROGACAO"), QStringLiteral("Data Fim Prorrogação"));
        // Both dates are results: edPrazoContratoExit and CalculaFimProrrogacao count them from
        // the admission, and a typed date would disagree with the terms in days.
        for (TbsEdit* e : {edDtFimContrato, edDtFimProrrogacao}) SomenteLeitura(e);
        edPcValeTransporte = g.Linha().Tipada("edPcValeTransporte", "PC_VALE_TRANSPORTE",
                                              QStringLiteral("Alíquota Vale-transporte"), real, 0, 2);
        edPcMoradia = g.Tipada("edPcMoradia", "PC_MORADIA", QStringLiteral("Alíquota Moradia"), real, 0, 2);
        edPcAlimentacao =
            g.Tipada("edPcAlimentacao", "PC_ALIMENTACAO", QStringLiteral("Alíquota Alimentação"), real, 0, 2);
        edDependentesIR =
            g.Linha().Tipada("edDependentesIR", "DEPENDENTES_IR", QStringLiteral("Dependentes IR"), inteiro);
        edDependentesSF = g.Tipada("edDependentesSF", "DEPENDENTES_SF", QStringLiteral("Dependentes SF"), inteiro);
        edDtOpcaoFGTS =
            g.Linha().Tipada("edDtOpcaoFGTS", "DT_OPCAO_FGTS", QStringLiteral("Data Opção FGTS"), data);
        edCargaHoraria = g.Tipada("edCargaHoraria", "CARGA_HORARIA_SEMANAL", QStringLiteral("Carga Horária Semanal"),
                                  real, -1, 2);
        edDtIniPeriodoAquisitivo = g.Linha().Tipada("edDtIniPeriodoAquisitivo", "DT_INI_PERIODO_AQUISITIVO",
                                                    QStringLiteral("Data Início Período Aquisitivo"), data);
        edDtDemissao = g.Tipada("edDtDemissao", "DT_DEMISSAO", QStringLiteral("Rescisão"), data);
        // The termination processing sets it.
        SomenteLeitura(edDtDemissao);
        // Bound to the same NOME and MATRICULA fields as the first tab, so the employee stays
        // identified while the contract is on screen.
        edNomeContrato = g.Linha().Exibicao("edNomeContrato", "NOME", 4);
        edMatriculaContrato = g.Exibicao("edMatriculaContrato", "MATRICULA", 1);
        gradeContrato->addWidget(grpContratuais);
    }
    {
        auto g = grupo(grpDocumentos, "grpDocumentos", QStringLiteral("Documentos Contratuais"), tabContrato);
        edCtpsNumero = g.Tipada("edCtpsNumero", "CTPS_NUMERO", QStringLiteral("Número CTPS"), inteiro);
        edCtpsSerie = g.Tipada("edCtpsSerie", "CTPS_SERIE", QStringLiteral("Série CTPS"), inteiro);
        edCtpsUF = g.Combo("edCtpsUF", "CTPS_UF", QStringLiteral("UF CTPS"), ListaUF());
        edNIT = g.Linha().Edicao("edNIT", "NIT", QStringLiteral("NIT"), -2);
        DefineHint(edNIT, QStringLiteral("NIT;OPCIONAL;NIT"));
        DefineMascara(edNIT, QStringLiteral("nit"));
        edPisPasep = g.Edicao("edPisPasep", "PIS_PASEP", QStringLiteral("PIS-PASEP"), -2);
        DefineHint(edPisPasep, QStringLiteral("PIS-PASEP;OPCIONAL;PIS"));
        edPisPasep->setMaxLength(11);
        edWorkspace = g.Linha().Edicao("edWorkspace", "WORKSPACE", QStringLiteral("Workspace"), 0, 3);
        // edArquivoTextoExit fills it with the folder part of the photo's path.
        SomenteLeitura(edWorkspace);
        edArquivoTexto = new TEditBotao;
        g.Linha().Widget(edArquivoTexto, QStringLiteral("Arquivo Texto"), 3);
        edArquivoTexto->setObjectName(QStringLiteral("edArquivoTexto"));
        dtsGrid->Vincula(edArquivoTexto, QStringLiteral("ARQUIVO_TEXTO"));
        prvRotulos << qMakePair(QStringLiteral("ARQUIVO_TEXTO"), QStringLiteral("Arquivo Texto"));
        imgFoto = new QLabel;
        imgFoto->setObjectName(QStringLiteral("imgFoto"));
        // MostraFoto scales the picture to the label's size, so the label must not take its size
        // from the picture in turn.
        imgFoto->setFixedSize(120, 150);
        imgFoto->setFrameShape(QFrame::StyledPanel);
        imgFoto->setAlignment(Qt::AlignCenter);
        g.Linha().Widget(imgFoto, QStringLiteral("Foto"), 1);
        gradeContrato->addWidget(grpDocumentos);
        gradeContrato->addStretch();
    }

    // Both telephones share one cycle: EntraTelefone when an edit enters the control, SaiTelefone
    // when it leaves. The lambdas copy e, because the loop variable is gone by the time a signal
    // arrives.
    for (TbsEdit* e : {edTelefoneFixo, edTelefoneCelular}) {
        e->setMaximumWidth(QWIDGETSIZE_MAX);
        DefineMascara(e, QStringLiteral("fone"));
        connect(e, &TbsEdit::OnEnter, this, [this, e] {
            if (Editando()) EntraTelefone(e);
        });
        connect(e, &TbsEdit::OnExit, this, [this, e] { edTelefoneExit(e); });
    }
    connect(edPrazoContrato, &TbsEdit::OnExit, this, [this] { edPrazoContratoExit(); });
    connect(edPrazoProrrogacao, &TbsEdit::OnExit, this, [this] { edPrazoProrrogacaoExit(); });
    connect(edArquivoTexto, &TEditBotao::OnButtonClick, this, [this] { edArquivoTextoButtonClick(); });
    connect(edArquivoTexto, &TEditBotao::OnExit, this, [this] { edArquivoTextoExit(); });
    // textEdited comes only from the user's typing, not from text set by code, so moving to
    // another row does not mark the photo as changed. A file picked by the button has to set
    // ArquivoMudou itself.
    connect(edArquivoTexto, &QLineEdit::textEdited, this, [this] {
        if (Editando()) ArquivoMudou = true;
    });

    // Each entry holds, in order, the edit, the search window's factory, the key field, the table
    // looked up, its key and name columns, the field that receives the name, the message for an
    // unknown key, and whether the focus advances even after Esc. The two country entries read the
    // same PAIS table and differ in the fields they fill.
    prvPesquisas = {
        {edIdEmpregador, [] { return TfzForm::Cria<TfPesquisarEmpregador>(); }, "ID_EMPREGADOR", "EMPREGADOR",
         "ID_EMPREGADOR", "NOME", "NO_EMPREGADOR", "Empregador \"%s\" não registrado!", false},
        {edIdFuncao, [] { return TfzForm::Cria<TfPesquisarFuncao>(); }, "ID_FUNCAO", "FUNCAO", "ID_FUNCAO",
         "DESCRICAO", "DE_FUNCAO", "Funcao \"%s\" não registrada!", false},
        {edIdPaisNascimento, [] { return TfzForm::Cria<TfPesquisarPais>(); }, "ID_PAIS_NASCIMENTO", "PAIS",
         "ID_PAIS", "NOME", "NO_PAIS_NASCIMENTO", "País \"%s\" não registrado!", false},
        {edIdPaisNacionalidade, [] { return TfzForm::Cria<TfPesquisarPais>(); }, "ID_PAIS_NACIONALIDADE", "PAIS",
         "ID_PAIS", "NOME", "NO_PAIS_NACIONALIDADE", "País \"%s\" não registrado!", true},
        {edIdMunicipio, [] { return TfzForm::Cria<TfPesquisarMunicipio>(); }, "ID_MUNICIPIO", "MUNICIPIO",
         "ID_MUNICIPIO", "NOME", "CIDADE", "Município \"%s\" não registrado!", true},
    };
    // The handlers keep the index and find the entry again at each signal, so prvPesquisas must
    // not be reordered or shortened after this loop.
    for (size_t i = 0; i < prvPesquisas.size(); ++i) {
        connect(prvPesquisas[i].Edit, &TEditBotao::OnButtonClick, this, [this, i] { PesquisaClick(prvPesquisas[i]); });
        connect(prvPesquisas[i].Edit, &TEditBotao::OnExit, this, [this, i] { PesquisaExit(prvPesquisas[i]); });
    }

    // Holds the addresses of the button members, so that the loop can create each button and store
    // it in its member.
    const std::pair<QToolButton**, const char*> botoes[] = {
        {&btnParametrizar, "Parametrizar"},           {&btnProrrogarContrato, "Prorrogar Contrato"},
        {&btnJornadaNormal, "Jornada Normal"},        {&btnJornada1236, "Jornada 12x36"},
        {&btnExtrairFoto, "Extrair Foto"},            {&btnAtivarDesativar, "Ativar/Desativar"},
    };
    for (const auto& [b, texto] : botoes) {
        *b = new QToolButton(RzToolbarActions);
        // The object name is the caption without spaces and slashes: "Ativar/Desativar" becomes
        // btnAtivarDesativar. Changing a caption here therefore changes the name as well.
        const QString t = QString::fromUtf8(texto);
        (*b)->setObjectName(QStringLiteral("btn") + QString(t).remove(u' ').remove(u'/'));
        (*b)->setText(t);
        (*b)->setToolButtonStyle(Qt::ToolButtonTextOnly);
        RzToolbarActions->addWidget(*b);
    }
    btnProrrogarContrato->setObjectName(QStringLiteral("btnProrrogarContrato"));
    // The rule in the loop would name this one btnJornada12x36, so it is set apart.
    btnJornada1236->setObjectName(QStringLiteral("btnJornada1236"));
    RzToolbarActions->setWindowTitle(QStringLiteral("Parametrizar Empregado"));
    connect(btnParametrizar, &QToolButton::clicked, this, [this] { btnParametrizarClick(); });
    connect(btnProrrogarContrato, &QToolButton::clicked, this, [this] { btnProrrogarContratoClick(); });
    connect(btnJornadaNormal, &QToolButton::clicked, this, [this] { btnJornadaNormalClick(); });
    connect(btnJornada1236, &QToolButton::clicked, this, [this] { btnJornada1236Click(); });
    connect(btnExtrairFoto, &QToolButton::clicked, this, [this] { btnExtrairFotoClick(); });
    connect(btnAtivarDesativar, &QToolButton::clicked, this, [this] { btnAtivarDesativarClick(); });
    resize(1000, 640);
}

// ---------------------------------------------------------------- life cycle

void TfCadastrarEmpregado::FormCreate()
{
    TfzRegistro::FormCreate();
    setWindowTitle(QStringLiteral("Cadastrar Empregado"));
    lbField->clear();
    fdm = new TfDAC(this);
    // Relies on the constructor having filled prvRotulos while it created the controls.
    AplicaRotulos(fdm->DSEmpregado, prvRotulos);
    fdm->DSEmpregado->DefinicaoCampo(QStringLiteral("SALARIO")).DisplayFormat = QStringLiteral("#,##0.00");
    SetDatabaseObject(fdm->ADConnection);
    SetTransactionObject(fdm->ADUpdateTransaction);
    SetDataSet(fdm->DSEmpregado);
    SetKeyNames(fdm->GetKeyNames(QStringLiteral("EMPREGADO"), kDefault));
    // The photo and the telephones follow the row shown.
    auto mostra = [this] {
        MostraFoto();
        MostraTelefones();
    };
    connect(fdm->DSEmpregado, &TDataSet::cursorMovido, this, mostra);
    connect(fdm->DSEmpregado, &TDataSet::estadoAlterado, this, mostra);
    connect(fdm->DSEmpregado, &TDataSet::estruturaAlterada, this, mostra);
    connect(fdm->DSEmpregado, &TDataSet::linhasAlteradas, this, mostra);
    // This signal refreshes the picture alone. The telephones, which are formatted on entering and
    // leaving the control, are not redrawn by it.
    connect(fdm->DSEmpregado, &TDataSet::linhaAlterada, this, [this] { MostraFoto(); });
}

void TfCadastrarEmpregado::FormShow()
{
    TfzRegistro::FormShow();
    PageDetalhe->setCurrentWidget(tabCadastro);
}

void TfCadastrarEmpregado::FormActivate()
{
    AtivaListagem(
        Editando(),
        [this] {
            return fdm->GetSelectText(QStringLiteral("DSEmpregado")) + QStringLiteral("\r\n") +
                   QStringLiteral(" where A.MATRICULA is not null ");
        },
        QStringLiteral(" order by A.MATRICULA "));
}

void TfCadastrarEmpregado::FormClose(TCloseAction& Action)
{
    TfzRegistro::FormClose(Action);
    // Set after the base close so that it prevails: the window is destroyed, not hidden.
    Action = caFree;
}

void TfCadastrarEmpregado::DBGridDrawColumnCell(TbzDBGrid* grade, const QModelIndex& indice, TCanvasCelula& canvas)
{
    PintaLinhaCadastro(TListaCadastro::Empregado, grade, indice, canvas);
}

// ---------------------------------------------------------------- helpers

bool TfCadastrarEmpregado::TemLinha() const
{
    const TADQuery* q = DataSet();
    // True only for a row at rest. During an insertion or a change it is false, so the toolbar
    // actions that test it do not work on values that may not be stored yet.
    return q && q->Active() && !q->IsEmpty() && q->State() == dsBrowse;
}

TField* TfCadastrarEmpregado::Campo(const char* nome) const
{
    return DataSet()->FieldByName(QString::fromLatin1(nome));
}

// An old value may arrive as a date, as a date and time, or as a plain number of days. Whatever is
// neither of the first two is read as a number, so an empty variant gives 0.
TDateTime TfCadastrarEmpregado::DataVariante(const QVariant& v)
{
    if (v.metaType().id() == QMetaType::QDate) return DeQDate(v.toDate());
    if (v.metaType().id() == QMetaType::QDateTime) return DeQDateTime(v.toDateTime());
    return v.toDouble();
}

// Null becomes an invalid QDate, so callers test isValid() instead of meeting the date that stands
// for zero.
QDate TfCadastrarEmpregado::DataCampo(const char* nome) const
{
    const TField* f = Campo(nome);
    return f->IsNull() ? QDate() : ParaQDate(f->AsDateTime());
}

// Null reads as 0, which makes an empty PRAZO_CONTRATO the same as a contract without a fixed end.
int TfCadastrarEmpregado::InteiroCampo(const char* nome) const
{
    const TField* f = Campo(nome);
    return f->IsNull() ? 0 : f->AsInteger();
}

// The reverse of DataCampo: an invalid date clears the field, so a calculation without a result
// removes the earlier one.
void TfCadastrarEmpregado::DefineData(const char* nome, const QDate& d)
{
    TField* f = Campo(nome);
    if (d.isValid()) f->SetAsDateTime(DeQDate(d));
    else f->Clear();
}

void TfCadastrarEmpregado::MostraFoto()
{
    const TADQuery* q = DataSet();
    QPixmap foto;
    // A row being inserted counts even when the table is still empty, so the first employee's
    // photo can be shown. Bytes that cannot be decoded leave the pixmap null, and the label is
    // cleared just as for an employee without a photo.
    if (q && q->Active() && (!q->IsEmpty() || q->State() == dsInsert)) {
        const TField* f = q->FindField(QStringLiteral("ARQUIVO_BLOB"));
        if (f && !f->IsNull()) foto.loadFromData(f->AsBytes());
    }
    if (foto.isNull()) imgFoto->clear();
    else imgFoto->setPixmap(foto.scaled(imgFoto->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void TfCadastrarEmpregado::MostraTelefones()
{
    const TADQuery* q = DataSet();
    // The control being typed in is left alone, otherwise a refresh of the row would replace the
    // text under the user's cursor. With the query closed, a null field is passed instead of the
    // bound one.
    for (TbsEdit* e : {edTelefoneFixo, edTelefoneCelular})
        if (!(Editando() && e->hasFocus())) MostraTelefone(e, q && q->Active() ? dtsGrid->CampoDe(e) : nullptr);
}

// ---------------------------------------------------------------- editing cycle

void TfCadastrarEmpregado::btnIncluirClick()
{
    TfzRegistro::btnIncluirClick();
    if (!Editando()) return;
    // Starts from false for each row; a mark left by an earlier edit would make the save treat
    // this row's photo as newly chosen.
    ArquivoMudou = false;
    edMatricula->setReadOnly(true);
    // A new employee has no salary history yet, and an earlier btnAlterarClick may have left the
    // control locked.
    edSalario->setReadOnly(false);
    // Setting a field by code does not run PesquisaExit, so the country names are written together
    // with their keys; changing one default means changing the other. SITUACAO starts as A, the
    // value that the active-only condition asks for.
    const std::pair<const char*, const char*> padroes[] = {
        {"GRAU_INSTRUCAO", "00 Não informado"},
        {"DEPENDENTES_IR", "0"},
        {"DEPENDENTES_SF", "0"},
        {"SALARIO", "0"},
        {"PC_VALE_TRANSPORTE", "0"},
        {"PC_ALIMENTACAO", "0"},
        {"PC_MORADIA", "0"},
        {"CARGA_HORARIA_SEMANAL", "44"},
        {"PRAZO_PRORROGACAO", "0"},
        {"SITUACAO", "A"},
        {"IC_APOSENTADORIA", "N"},
        {"ID_PAIS_NASCIMENTO", "105"},
        {"ID_PAIS_NACIONALIDADE", "105"},
        {"NO_PAIS_NASCIMENTO", "Brasil"},
        {"NO_PAIS_NACIONALIDADE", "Brasil"},
        {"IC_IMPORTACAO", "N"},
    };
    for (const auto& [campo, valor] : padroes) Campo(campo)->SetAsString(QString::fromUtf8(valor));
    Campo("DT_FIM_PRORROGACAO")->Clear();
    PageDetalhe->setCurrentWidget(tabCadastro);
    edNome->setFocus();
}

void TfCadastrarEmpregado::btnAlterarClick()
{
    // An empty number means that no employee is shown, so there is nothing to change.
    if (edMatricula->text().trimmed().isEmpty()) return;
    TfzRegistro::btnAlterarClick();
    if (!Editando()) return;
    ArquivoMudou = false;
    // Once the salary history has a row, salary changes belong to its register.
    const TRegSalario s = fdm->RecuperaRegSalario(edMatricula->text(), kDefault);
    edSalario->setReadOnly(s.Data != 0);
    PageDetalhe->setCurrentWidget(tabCadastro);
    edNome->setFocus();
}

void TfCadastrarEmpregado::btnExcluirClick()
{
    if (!BotaoAtivo(btnExcluir) || edMatricula->text().trimmed().isEmpty()) return;
    if (!Confirma(QStringLiteral("Eliminar o empregado ") + edNome->text() + u'?', QStringLiteral("YES"))) return;
    // The database takes every processed payment along, with its guides and alimony.
    const TPagamentosProcessados pagos = LePagamentosProcessados(*fdm, edMatricula->text());
    // "Ativar/Desativar" does nothing to a terminated contract, which already
    // leaves the lists of active employees.
    const bool rescindido = pagos.Rescisao > 0 || (TemLinha() && !Campo("DT_DEMISSAO")->IsNull());
    const QString conselho =
        rescindido ? QStringLiteral("O contrato deste empregado já foi rescindido: com \"Exibir apenas empregados "
                                    "ativos\" marcado, ele já fica fora das listas. Não é preciso excluí-lo para "
                                    "isso.")
                   : QStringLiteral("Para um empregado que deixou o emprego, use \"Ativar/Desativar\" em vez de "
                                    "excluir.");
    // The second question appears only when there are payments. The three texts go into one arg
    // call, which replaces %1, %2 and %3 in a single pass: a "%" followed by a digit inside the
    // employee's name is not mistaken for a place to fill.
    if (!pagos.Vazio() && !Confirma(QStringLiteral("O empregado %1 tem pagamentos processados, que serão eliminados "
                                                   "com ele: %2.\r\nVão também os contracheques, as guias e as "
                                                   "pensões descontadas desses pagamentos.\r\n\r\n%3\r\n\r\n"
                                                   "Eliminar o empregado assim mesmo?")
                                        .arg(edNome->text(), DescrevePagamentos(pagos).join(QStringLiteral("; ")),
                                             conselho),
                                    QStringLiteral("NO")))
        return;
    TfzRegistro::btnExcluirClick();
}

// Each refusal returns before the base save, shows the tab concerned and leaves the record in
// edit. The sequence matters: plain checks come first, questions about consequences late, and the
// employee's number last, so that an answer is not wasted on a save that a later check would
// refuse. What must follow the store is gathered before calling the base and used only if
// GravacaoConfirmada() agrees.
void TfCadastrarEmpregado::btnSalvarClick()
{
    if (!BotaoAtivo(btnSalvar) || !Editando() || !TransactionObject()) return;
    LiberaControleAtivo(this, dtsGrid);
    // Checked in this order, the first tab before the second, stopping at the first group that
    // fails.
    const std::pair<QGroupBox*, QWidget*> grupos[] = {
        {grpDadosBasicos, tabCadastro}, {grpEndereco, tabCadastro},    {grpTelefones, tabCadastro},
        {grpOutras, tabCadastro},       {grpContratuais, tabContrato}, {grpDocumentos, tabContrato},
    };
    for (const auto& [g, aba] : grupos)
        if (DataValidateControl(g, aba)) return;

    const QDate admissao = DataCampo("DT_ADMISSAO");
    const bool alterando = CurrentOperation == QLatin1String("A");
    // Compares with the value the row had when the edit began, so a value changed and then typed
    // back counts as unchanged and asks nothing.
    const auto mudou = [this](const char* nome) {
        const TField* f = Campo(nome);
        return f->OldValue() != f->Value();
    };
    if (NascimentoAposAdmissao(DataCampo("DT_NASCIMENTO"), admissao)) {
        ExibeMensagem(QStringLiteral("O campo \"%s\" não contém valor válido! A data de nascimento é posterior à "
                                     "data de admissão."),
                      {QStringLiteral("Data Nascimento")});
        PageDetalhe->setCurrentWidget(tabCadastro);
        edDtNascimento->setFocus();
        return;
    }

    // Read once and shared by the admission check, the employer question and the notice after the
    // store. A new employee gets an empty set, which lets those steps pass without a query.
    const TPagamentosProcessados pagos =
        alterando ? LePagamentosProcessados(*fdm, Campo("MATRICULA")->AsString()) : TPagamentosProcessados();
    // Must come before the admission is used to derive the FGTS and acquisition dates below, since
    // this check can refuse it.
    if (alterando && mudou("DT_ADMISSAO") && !VerificaAdmissaoPagamentos(admissao, pagos)) return;

    // A trial contract lasts at most 90 days with its extension.
    const int prazo = InteiroCampo("PRAZO_CONTRATO");
    const int prorrogacao = InteiroCampo("PRAZO_PRORROGACAO");
    // A term of 0 is a contract without a fixed end, so it is not held to the limit.
    if (prazo >= 1 && PrazoExperienciaExcedido(prazo, prorrogacao)) {
        ExibeMensagem(QStringLiteral("Prazo Contrato e Prorrogação superam 90 dias!"));
        PageDetalhe->setCurrentWidget(tabContrato);
        edPrazoContrato->setFocus();
        return;
    }

    TField* moradia = Campo("PC_MORADIA");
    if (AliquotaMoradiaExcedida(moradia->AsFloat())) {
        ExibeMensagem(QStringLiteral("%s"), {kMoradiaAcimaDoLimite});   // the text holds "%"
        PageDetalhe->setCurrentWidget(tabContrato);
        edPcMoradia->setFocus();
        return;
    }

    // The result replaces what was typed; when no valid date results, DefineData clears the field.
    DefineData("DT_OPCAO_FGTS", DataOpcaoFGTS(admissao, DataCampo("DT_OPCAO_FGTS")));
    // The acquisition periods were counted from the admission: a corrected admission
    // takes them along, unless a later start was given (vacations, a restart).
    if (alterando && mudou("DT_ADMISSAO")) {
        TField* periodo = Campo("DT_INI_PERIODO_AQUISITIVO");
        const QVariant anterior = Campo("DT_ADMISSAO")->OldValue();
        // When an admission moves from the 10th to the 5th, a period that began on the 10th moves
        // with it, while one that began months later differs from the old admission and stays.
        if (!anterior.isNull() && !periodo->IsNull() && periodo->Value() == anterior)
            periodo->SetValue(Campo("DT_ADMISSAO")->Value());
    }

    TField* carga = Campo("CARGA_HORARIA_SEMANAL");
    if (carga->IsNull() || carga->AsString().trimmed().isEmpty()) carga->SetAsFloat(kCargaHorariaLegal);
    // Yes puts the legal hours in the field and stops, so the user sees the new value and saves
    // again. No keeps the longer hours and the save goes on.
    if (carga->AsFloat() > kCargaHorariaLegal &&
        Confirma(QStringLiteral("Carga horária semanal superior a 44! Deseja alterar?"), QStringLiteral("YES"))) {
        carga->SetAsFloat(kCargaHorariaLegal);
        PageDetalhe->setCurrentWidget(tabContrato);
        edCargaHoraria->setFocus();
        return;
    }

    // The photo: a JPEG is kept as a bitmap; the blob changes only with the file.
    const QString arquivo = Campo("ARQUIVO_TEXTO")->AsString();
    // Removing the file name removes the picture as well, so no stored photo remains without its
    // name.
    if (arquivo.trimmed().isEmpty()) {
        Campo("ARQUIVO_BLOB")->Clear();
    } else {
        const QString pasta = Campo("WORKSPACE")->AsString();
        const TFotoEmpregado foto = PreparaFotoEmpregado(pasta, arquivo);
        // The name is written back because the preparation may turn the chosen file into another
        // one, as with a JPEG.
        Campo("ARQUIVO_TEXTO")->SetAsString(foto.Arquivo);
        // A missing file is refused only for a new employee or a newly given file. Otherwise the
        // edit passes and the stored picture stays, so a photo file deleted from the disk does not
        // block a later change of address.
        if (foto.Existe && ArquivoMudou) {
            Campo("ARQUIVO_BLOB")->LoadFromFile(foto.Caminho);
        } else if (!foto.Existe && (CurrentOperation == QLatin1String("I") || ArquivoMudou)) {
            ExibeMensagem(QStringLiteral("Arquivo não encontrado na pasta ") + pasta +
                          QStringLiteral("\r\nPor favor informe a localização do arquivo."));
            PageDetalhe->setCurrentWidget(tabContrato);
            edArquivoTexto->setFocus();
            return;
        }
    }

    // After a No the former employer is already back in the fields, and the save still stops so
    // that the user can look at the row.
    if (alterando && mudou("ID_EMPREGADOR") && !ConfirmaTrocaEmpregador(pagos)) return;

    // Asked once the row is about to be written, for an admission this edit gives
    // (a new employee, or either date changed): No keeps the record unsaved.
    const int idade = IdadeNaAdmissao(DataCampo("DT_NASCIMENTO"), admissao);
    // A negative age skips the question. The test for changed dates keeps a record that was
    // already accepted from asking again when only other fields are edited.
    if (idade >= 0 && idade < kIdadeMinimaDomestico &&
        (CurrentOperation == QLatin1String("I") || mudou("DT_NASCIMENTO") || mudou("DT_ADMISSAO")) &&
        !Confirma(kMenorDeIdade.arg(admissao.toString(QStringLiteral("dd/MM/yyyy"))).arg(idade),
                  QStringLiteral("NO"))) {
        PageDetalhe->setCurrentWidget(tabCadastro);
        edDtNascimento->setFocus();
        return;
    }

    // Asked last, once the row is about to be written, and only for a rate that this
    // edit gives: a later refusal would ask it again.
    const double taxaMoradia = ArredondaValor(moradia->AsFloat(), 2);
    if (taxaMoradia > 0 && taxaMoradia != ArredondaValor(moradia->OldValue().toDouble(), 2) &&
        !Confirma(kMoradiaAcordada, QStringLiteral("NO")))
        moradia->SetAsFloat(0);

    // Numbered after the last point at which the save can be refused, so an abandoned attempt
    // takes no number. The first acquisition period starts at the admission, replacing whatever
    // start was typed.
    if (CurrentOperation == QLatin1String("I")) {
        Campo("MATRICULA")
            ->SetAsInteger(fdm->GetMaxInteger(QStringLiteral(" select max(MATRICULA) from EMPREGADO "), kUpdate));
        Campo("DT_INI_PERIODO_AQUISITIVO")->SetValue(Campo("DT_ADMISSAO")->Value());
    }
    // Copied before the base save, because the old values and the state of this edit cannot be
    // counted on after it.
    const QString matricula = Campo("MATRICULA")->AsString();
    const double salario = Campo("SALARIO")->AsFloat();
    // btnAlterarClick locks the salary once a history exists. An editable salary therefore means
    // that this save still has to record it in the history.
    const bool salarioEditavel = !edSalario->isReadOnly();
    // A month already paid is not redone by itself: those the moved admission alters
    // are named once the row is stored.
    const QVariant admissaoAnterior = Campo("DT_ADMISSAO")->OldValue();
    const TPagamentosProcessados alterados =
        alterando && mudou("DT_ADMISSAO") && !admissaoAnterior.isNull()
            ? PagamentosDaAdmissao(pagos, DataVariante(admissaoAnterior), DeQDate(admissao))
            : TPagamentosProcessados();

    TfzRegistro::btnSalvarClick();
    // The base shows and swallows the engine's errors: a row it did not store has no history.
    if (GravacaoConfirmada() && salarioEditavel) RegistraAlteracaoSalarial(matricula, admissao, salario);
    // Tells which paid months the moved admission affects. It waits for the store, so the user is
    // not warned about a change that did not happen.
    if (GravacaoConfirmada() && !alterados.Vazio())
        ::ExibeDialogo(TextoPagamentosProcessados(alterados), plat::TipoDialogo::Informacao, plat::mbOK, 0,
                       plat::mrOk);
    edMatricula->setReadOnly(true);
    // Another insertion starts only after a confirmed store, so a row the database refused is not
    // left behind for a blank one.
    if (RepeatInsertLigado() && GravacaoConfirmada()) btnIncluirClick();
}

// Returns true when the admission may stand. Without payments, or without a valid date, there is
// nothing to contradict.
bool TfCadastrarEmpregado::VerificaAdmissaoPagamentos(const QDate& admissao, const TPagamentosProcessados& pagos)
{
    if (pagos.Vazio() || !admissao.isValid()) return true;
    // A paid month before the admission would be out of the salary list, and the 13th
    // and the termination would count fewer months than were paid.
    const TMesAno primeiro = pagos.PrimeiroMes();
    // Compared by month, not by day: with a first payment in March, an admission on 20 March
    // passes and one on 1 April is refused.
    if (MesDe(DeQDate(admissao)).Indice() <= primeiro.Indice()) return true;
    ExibeMensagem(QStringLiteral("Data Admissão (%s) posterior ao primeiro mês com pagamento processado do "
                                 "empregado (%s). Para mudar a admissão, exclua antes nos históricos os pagamentos "
                                 "processados desde %s."),
                  {admissao.toString(QStringLiteral("dd/MM/yyyy")), primeiro.Texto(), primeiro.Texto()});
    PageDetalhe->setCurrentWidget(tabContrato);
    edDtAdmissao->setFocus();
    return false;
}

// Returns true when the change may go on, at once if nothing was paid. On No it undoes the change
// itself before returning false.
bool TfCadastrarEmpregado::ConfirmaTrocaEmpregador(const TPagamentosProcessados& pagos)
{
    if (pagos.Vazio()) return true;
    TField* id = Campo("ID_EMPREGADOR");
    TField* nome = Campo("NO_EMPREGADOR");
    const QString anterior = id->OldValue().toString();
    // Only a valid key is looked up; otherwise the message shows an empty name for the former
    // employer.
    const QString nomeAnterior =
        ChaveDigitadaValida(anterior) ? fdm->RecuperaEmpregador(anterior, QStringLiteral("NOME"), kDefault) : QString();
    // The payments follow the employee: the summaries, guides and DAE mirrors of the
    // months paid would name an employer who never paid them.
    if (Confirma(QStringLiteral("O empregado tem pagamentos processados com o empregador %1: %2.\r\nTrocando o "
                                "empregador, esses meses passam a constar do empregador %3 nos resumos, guias e "
                                "espelhos do DAE, embora não tenham sido pagos por ele. Para um novo contrato com "
                                "outro empregador, cadastre um novo empregado.\r\n\r\nTrocar o empregador assim "
                                "mesmo?")
                     .arg(nomeAnterior.trimmed(), DescrevePagamentos(pagos).join(QStringLiteral("; ")),
                          nome->AsString().trimmed()),
                 QStringLiteral("NO")))
        return true;
    // The key and the name go back together. Restoring only the key would leave the new employer's
    // name beside the old number.
    id->SetValue(id->OldValue());
    nome->SetValue(nome->OldValue());
    PageDetalhe->setCurrentWidget(tabContrato);
    edIdEmpregador->setFocus();
    return false;
}

// Forwards to the free function of the same name, adding the data module. The leading :: is
// needed: inside the class the plain name finds this method instead.
void TfCadastrarEmpregado::RegistraAlteracaoSalarial(const QString& matricula, const QDate& admissao, double salario)
{
    ::RegistraAlteracaoSalarial(*fdm, matricula, admissao, salario);
}

void TfCadastrarEmpregado::btnReportClick()
{
    if (!BotaoAtivo(btnReport) || !TemLinha()) return;
    // Created without a parent, so its lifetime is in the hands of ExibeDialogo, which deletes it.
    // The pointer must not be used after that call.
    auto* f = TfzForm::Cria<TfRptDocsEmpregado>(nullptr);
    f->setWindowTitle(QStringLiteral("Relatórios"));
    f->edMatricula->setText(Campo("MATRICULA")->AsString());
    f->edNome->setText(Campo("NOME")->AsString());
    ExibeDialogo(f);
}

// ---------------------------------------------------------------- fields

void TfCadastrarEmpregado::edPrazoContratoExit()
{
    if (!Editando()) return;
    const int prazo = InteiroCampo("PRAZO_CONTRATO");
    DefineData("DT_FIM_CONTRATO", FimPrazo(DataCampo("DT_ADMISSAO"), prazo));
    // The end of the extension is counted from the admission over both terms, so a new term moves
    // it too.
    CalculaFimProrrogacao();
}

void TfCadastrarEmpregado::edPrazoProrrogacaoExit()
{
    if (Editando()) CalculaFimProrrogacao();
}

// The extension's end is counted from the admission: 45 days plus 30 asks for the end of 75. A
// term of 90 already fills the limit, so its extension is set to 0 and the end date removed, and
// an extension of 0 or less is treated alike.
void TfCadastrarEmpregado::CalculaFimProrrogacao()
{
    const int prazo = InteiroCampo("PRAZO_CONTRATO");
    const int prorrogacao = InteiroCampo("PRAZO_PRORROGACAO");
    if (prazo != 90 && prorrogacao > 0) {
        DefineData("DT_FIM_PRORROGACAO", FimPrazo(DataCampo("DT_ADMISSAO"), prazo + prorrogacao));
        return;
    }
    Campo("PRAZO_PRORROGACAO")->SetAsInteger(0);
    Campo("DT_FIM_PRORROGACAO")->Clear();
}

// The field is written only in an edit; leaving the control while browsing changes nothing.
void TfCadastrarEmpregado::edTelefoneExit(TbsEdit* edit)
{
    if (Editando()) SaiTelefone(edit, dtsGrid->CampoDe(edit));
}

// Does nothing outside an edit, because the choice is written straight into the row.
void TfCadastrarEmpregado::PesquisaClick(const Pesquisa& p)
{
    if (!Editando()) return;
    const TRespostaPesquisa r = ExibePesquisa(p.Cria());
    if (r.Escolheu()) {
        Campo(p.Campo)->SetAsString(r.Chave);
        // The key was set by code, so the exit is run by hand to bring the matching name.
        PesquisaExit(p);
    }
    // After Esc (27) the focus stays on the key, except for the entries marked SempreAvanca, which
    // move on in either case.
    if (p.SempreAvanca || r.LastKey != 27) p.Edit->FocaProximo();
}

void TfCadastrarEmpregado::PesquisaExit(const Pesquisa& p)
{
    if (!Editando()) return;
    const QString chave = p.Edit->text().trimmed();
    TField* nome = Campo(p.CampoNome);
    // An emptied key also empties its name, without a message: whether the key is required is left
    // to the save.
    if (chave.isEmpty()) {
        nome->Clear();
        return;
    }
    // Only a number reaches the database; anything else is a key nobody registered.
    const QString valor = ChaveDigitadaValida(chave)
                              ? fdm->GetTableValue(QString::fromLatin1(p.Tabela), QString::fromLatin1(p.ColunaChave),
                                                   ChaveSQL(chave), QString::fromLatin1(p.ColunaNome),
                                                   QStringLiteral("default"))
                              : QString();
    // The name is settled before the message appears, so the former name is not seen beside a key
    // that was not found. A registered row whose name is empty counts as not found too.
    if (valor.isEmpty()) nome->Clear();
    else nome->SetAsString(valor);
    if (valor.isEmpty()) {
        ExibeMensagem(QString::fromUtf8(p.Mensagem), {p.Edit->text()});
        p.Edit->setFocus();
    }
}

void TfCadastrarEmpregado::edArquivoTextoButtonClick()
{
    if (!Editando()) return;
    const QString escolhido = plat::seam().AbreArquivo(
        {QStringLiteral("Foto do empregado"), PastaWorkspace,
         QStringLiteral("Imagens (*.jpg;*.jpeg;*.bmp;*.png);Todos (*.*)"), QString()});
    if (escolhido.isEmpty()) return;
    // The full path goes into the field for now; the exit handler splits it into folder and name.
    Campo("ARQUIVO_TEXTO")->SetAsString(escolhido);
    // Set by hand, because a value written by code does not raise textEdited. Without it the save
    // would keep the former picture.
    ArquivoMudou = true;
    // Moving on makes the control lose the focus, and its exit then separates the folder from the
    // name.
    edArquivoTexto->FocaProximo();
}

void TfCadastrarEmpregado::edArquivoTextoExit()
{
    if (!Editando()) return;
    const QString texto = edArquivoTexto->text().trimmed();
    // Folder and name are cleared together; the save then finds no file name and clears the
    // picture as well.
    if (texto.isEmpty()) {
        Campo("ARQUIVO_TEXTO")->Clear();
        Campo("WORKSPACE")->Clear();
        return;
    }
    // A bare name keeps the folder the photo was taken from.
    const TCaminhoArquivo c = DivideCaminho(texto, Campo("WORKSPACE")->AsString());
    Campo("WORKSPACE")->SetAsString(c.Pasta);
    Campo("ARQUIVO_TEXTO")->SetAsString(c.Nome);
}

// ---------------------------------------------------------------- actions

void TfCadastrarEmpregado::ExibeDialogo(TfzForm* dialogo)
{
    // The guarded pointer turns null if the dialog is destroyed while it is open, and deleting
    // null does nothing, so the dialog is not freed twice. It is declared before libera, which
    // refers to it, and so outlives it.
    QPointer<TfzForm> f = dialogo;
    struct Libera {
        QPointer<TfzForm>& f;
        int contexto;
        // Runs on leaving the method, also through an exception. It frees the dialog and puts this
        // window's help context back as the default, unless the window has none.
        ~Libera()
        {
            delete f.data();
            if (contexto != 0) HelpContextPadrao = contexto;
        }
    } libera{f, HelpContext};
    ExibeModal(f);
}

// Runs the window's activation again to reread the list, then returns to the employee, because a
// reopened query does not keep its former position. A number that is not a valid key skips the
// search.
void TfCadastrarEmpregado::Reabre(const QString& matricula)
{
    SetNoActivate(false);
    FormActivate();
    if (ChaveDigitadaValida(matricula)) DataSet()->Locate(QStringLiteral("MATRICULA"), matricula.toInt());
}

void TfCadastrarEmpregado::btnParametrizarClick()
{
    if (!TemLinha()) return;
    auto* f = TfzForm::Cria<TfParametrizarEmpregado>(nullptr);
    f->edMatricula->setText(Campo("MATRICULA")->AsString());
    f->edNome->setText(Campo("NOME")->AsString());
    // Unlike the extension and schedule dialogs, this one is not followed by a reread of the list.
    ExibeDialogo(f);
}

void TfCadastrarEmpregado::btnProrrogarContratoClick()
{
    if (!TemLinha()) return;
    if (!Campo("DT_DEMISSAO")->IsNull()) {
        ExibeMensagem(QStringLiteral("Contrato rescindido. Prorrogação não se aplica."));
        return;
    }
    // Null and 0 both mean no fixed end, and there is nothing to extend. The order of the refusals
    // gives a terminated contract its own message, whatever its term.
    const int prazo = InteiroCampo("PRAZO_CONTRATO");
    if (prazo == 0) {
        ExibeMensagem(QStringLiteral("Contrato com prazo indeterminado. Prorrogação não se aplica."));
        return;
    }
    // The term and its extension share the 90-day limit, so a term of 90 leaves no day for an
    // extension. A contract of 45 days goes on to the dialog.
    if (prazo == 90) {
        ExibeMensagem(QStringLiteral("Contrato com prazo de 90 dias. Prorrogação não se aplica."));
        return;
    }
    // Copied before the dialog opens, because Reabre needs the number after the list has been read
    // again.
    const QString matricula = Campo("MATRICULA")->AsString();
    auto* f = TfzForm::Cria<TfProrrogarContrato>(nullptr);
    f->edMatricula->setText(matricula);
    f->edNome->setText(Campo("NOME")->AsString());
    f->edDtAdmissao->setText(Campo("DT_ADMISSAO")->AsString());
    f->edPrazoContrato->setText(QString::number(prazo));
    ExibeDialogo(f);
    // The extension was written beside this window's row: show it as stored.
    Reabre(matricula);
}

void TfCadastrarEmpregado::btnJornadaNormalClick()
{
    if (!TemLinha()) return;
    const QString matricula = Campo("MATRICULA")->AsString();
    auto* f = TfzForm::Cria<TfRegistrarJornada>(nullptr);
    f->edMatricula->setText(matricula);
    f->edNome->setText(Campo("NOME")->AsString());
    ExibeDialogo(f);
    // The schedule replaces the weekly hours.
    Reabre(matricula);
}

void TfCadastrarEmpregado::btnJornada1236Click()
{
    if (!TemLinha()) return;
    // Kept apart from the dataset for the same reason as in the other two dialogs: the reread at
    // the end must find this employee again.
    const QString matricula = Campo("MATRICULA")->AsString();
    auto* f = TfzForm::Cria<TfRegistrarJornada1236>(nullptr);
    f->edMatricula->setText(matricula);
    f->edNome->setText(Campo("NOME")->AsString());
    ExibeDialogo(f);
    Reabre(matricula);
}

void TfCadastrarEmpregado::btnExtrairFotoClick()
{
    // Needs a row at rest: during an edit ARQUIVO_TEXTO may already name a new file whose bytes
    // reach ARQUIVO_BLOB only at the save.
    if (!TemLinha()) return;
    fdm->ExtraiArquivoBlob(DataSet(), QStringLiteral("ARQUIVO_TEXTO"), QStringLiteral("ARQUIVO_BLOB"), true);
}

void TfCadastrarEmpregado::btnAtivarDesativarClick()
{
    const QString matricula = edMatricula->text().trimmed();
    // A terminated contract is neither reactivated nor deactivated here.
    if (matricula.isEmpty() || !TemLinha() || !Campo("DT_DEMISSAO")->IsNull()) return;
    // The situation shown in the row is passed along and the change is made outside this dataset,
    // hence the reread. Under the active-only condition a deactivated employee is no longer in the
    // list to be found again.
    AlternaSituacaoEmpregado(*fdm, matricula, Campo("SITUACAO")->AsString());
    Reabre(matricula);
}
