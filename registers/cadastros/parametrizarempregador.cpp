/*
 * Shows and edits the settings stored for one employer, found by the id that the caller puts in
 * edIdEmpregador before showing the form. FormCreate makes the data access object, then FormShow
 * calls Carrega, which copies the stored values into the controls. The controls hold the only
 * working copy: importing, clearing and marking change just the screen, and btnGravarClick checks
 * the fields, writes them and loads them again. The municipality's name, UF and CEP are not among
 * the saved values; edIdMunicipioExit looks them up from the id.
 */
#include "registers/cadastros/parametrizarempregador.h"
#include "registers/janelas/controlesjanela.h"
#include "registers/janelas/editbotao.h"
#include "registers/janelas/grupocadastro.h"
#include "registers/pesquisas/pesquisarmunicipio.h"
#include "registers/calculos/regrascadastro.h"
#include "registers/dados/regrascadastro_banco.h"
#include "shell/controles/dbcontroles.h"
#include "shell/controles/propriedades.h"
#include "shell/janelas/validacaojanela.h"
#include "core/base/numeros.h"
#include "core/base/validacao.h"
#include "core/dac/udac.h"
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QLineEdit* Edicao(QWidget* pai, const char* nome, int tamanho)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    // A size of 0 leaves Qt's default limit in place, which suits the edits that are only filled
    // by code.
    if (tamanho > 0) e->setMaxLength(tamanho);
    return e;
}

QPushButton* Botao(QWidget* pai, const char* nome, const QString& texto)
{
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(QString::fromLatin1(nome));
    // Push buttons in a QDialog are auto-default, so without this Enter pressed in an edit could
    // click one of them, for example the one that clears the responsible's data.
    b->setAutoDefault(false);
    return b;
}

} // namespace

// Builds the controls and connects them without reading any data: fdm is still null here and the
// caller has not yet set the employer's id.
TfParametrizarEmpregador::TfParametrizarEmpregador(QWidget* dono) : TfzFormBar(dono)
{
    setObjectName(QStringLiteral("fParametrizarEmpregador"));
    FormStyle = fsNormal;
    BorderStyle = bsDialog;

    btnGravar = AdicionaBotaoBarra(RzToolBar, QStringLiteral("btnGravar"), QStringLiteral("Gravar"), 5);
    connect(btnGravar, &QToolButton::clicked, this, [this] { btnGravarClick(); });

    auto* corpo = new QVBoxLayout(Corpo);
    auto* empregador = new QHBoxLayout;
    edIdEmpregador = Edicao(Corpo, "edIdEmpregador", 0);
    edIdEmpregador->setMaximumWidth(80);
    edNome = Edicao(Corpo, "edNome", 0);
    // The caller fills these two. The id is the key for loading, importing and saving, so the user
    // must not be able to change it while the form is open.
    for (QLineEdit* e : {edIdEmpregador, edNome}) SomenteLeitura(e);
    empregador->addWidget(new QLabel(QStringLiteral("ID Empregador"), Corpo));
    empregador->addWidget(edIdEmpregador);
    empregador->addWidget(new QLabel(QStringLiteral("Nome"), Corpo));
    empregador->addWidget(edNome, 1);
    corpo->addLayout(empregador);

    grpResponsavel = new QGroupBox(
        QStringLiteral("Responsável pelo Conectividade Social (empresa de contabilidade, contador ou empregador)"),
        Corpo);
    grpResponsavel->setObjectName(QStringLiteral("grpResponsavel"));
    auto* r = new QGridLayout(grpResponsavel);
    edTpInscricao = new QComboBox(grpResponsavel);
    edTpInscricao->setObjectName(QStringLiteral("edTpInscricao"));
    // These texts are data as well as labels: the chosen one is saved whole in TpInscricao, found
    // again with findText, and compared literally in MascaraInscricao and btnGravarClick. Changing
    // one means changing those comparisons and the stored rows too. The prefix must stay four
    // characters long, because the error message cuts it off with mid(4).
    edTpInscricao->addItems({QStringLiteral("1 - CNPJ"), QStringLiteral("2 - CEI"), QStringLiteral("3 - CPF")});
    edNuInscricao = Edicao(grpResponsavel, "edNuInscricao", 18);
    edRazaoSocial = Edicao(grpResponsavel, "edRazaoSocial", 60);
    edNoContato = Edicao(grpResponsavel, "edNoContato", 20);
    edDDD = Edicao(grpResponsavel, "edDDD", 3);
    edTelefone = Edicao(grpResponsavel, "edTelefone", 10);
    edLogradouro = Edicao(grpResponsavel, "edLogradouro", 50);
    edBairro = Edicao(grpResponsavel, "edBairro", 40);
    edCidade = Edicao(grpResponsavel, "edCidade", 40);
    edUF = Edicao(grpResponsavel, "edUF", 2);
    edCEP = Edicao(grpResponsavel, "edCEP", 8);
    // Because this edit has a mask, btnGravarClick reads it through TextoEdicao and not through
    // text().
    DefineMascara(edCEP, QStringLiteral("cep"));
    edEmail = Edicao(grpResponsavel, "edEmail", 50);
    DefineHint(edEmail, QStringLiteral("Email;OPCIONAL;EMAIL"));
    btnImportar = Botao(grpResponsavel, "btnImportar", QStringLiteral("Importar empregador"));
    btnLimparResponsavel = Botao(grpResponsavel, "btnLimparResponsavel", QStringLiteral("Limpar responsável"));
    // Each entry is label, control, row, label column and the number of columns the control spans.
    // The control starts one column after its label: Email, with 5, 2, 3, has its label in row 5,
    // column 2 and its edit in columns 3 to 5. The grid is six columns wide, so label column plus
    // span must not pass 5.
    const std::tuple<const char*, QWidget*, int, int, int> linhas[] = {
        {"Inscrição", edTpInscricao, 0, 0, 1},  {"Número", edNuInscricao, 0, 2, 3},
        {"Razão Social", edRazaoSocial, 1, 0, 5}, {"Contato", edNoContato, 2, 0, 1},
        {"DDD", edDDD, 2, 2, 1},                {"Telefone", edTelefone, 2, 4, 1},
        {"Logradouro", edLogradouro, 3, 0, 5},  {"Bairro", edBairro, 4, 0, 1},
        {"Cidade", edCidade, 4, 2, 1},          {"UF", edUF, 4, 4, 1},
        {"CEP", edCEP, 5, 0, 1},                {"Email", edEmail, 5, 2, 3},
    };
    for (const auto& [rotulo, w, linha, coluna, largura] : linhas) {
        // The labels contain accented letters, so they are read as UTF-8; the fromLatin1 used for
        // the plain ASCII object names would garble them.
        r->addWidget(new QLabel(QString::fromUtf8(rotulo), grpResponsavel), linha, coluna);
        r->addWidget(w, linha, coluna + 1, 1, largura);
    }
    auto* botoesResponsavel = new QHBoxLayout;
    botoesResponsavel->addStretch();
    botoesResponsavel->addWidget(btnImportar);
    botoesResponsavel->addWidget(btnLimparResponsavel);
    r->addLayout(botoesResponsavel, 6, 0, 1, 6);
    corpo->addWidget(grpResponsavel);

    grpMunicipio = new QGroupBox(QStringLiteral("Município para registro de feriados"), Corpo);
    grpMunicipio->setObjectName(QStringLiteral("grpMunicipio"));
    auto* m = new QHBoxLayout(grpMunicipio);
    edIdMunicipio = new TEditBotao(grpMunicipio);
    edIdMunicipio->setObjectName(QStringLiteral("edIdMunicipio"));
    edIdMunicipio->setMaximumWidth(100);
    edNoMunicipio = Edicao(grpMunicipio, "edNoMunicipio", 0);
    edUFMunicipio = Edicao(grpMunicipio, "edUFMunicipio", 0);
    edUFMunicipio->setMaximumWidth(40);
    edCEPMunicipio = Edicao(grpMunicipio, "edCEPMunicipio", 0);
    DefineMascara(edCEPMunicipio, QStringLiteral("cep"));
    edCEPMunicipio->setMaximumWidth(90);
    // These three are always derived from the municipality id, so they can't be typed into; the id
    // edit is the only input of this group.
    for (QLineEdit* e : {edNoMunicipio, edUFMunicipio, edCEPMunicipio}) SomenteLeitura(e);
    m->addWidget(new QLabel(QStringLiteral("ID Município"), grpMunicipio));
    m->addWidget(edIdMunicipio);
    m->addWidget(edNoMunicipio, 1);
    m->addWidget(edUFMunicipio);
    m->addWidget(edCEPMunicipio);
    corpo->addWidget(grpMunicipio);
    connect(edIdMunicipio, &TEditBotao::OnButtonClick, this, [this] { edIdMunicipioButtonClick(); });
    // Leaving the id edit triggers the lookup. Carrega calls the same handler directly, since
    // setting the text by code does not make the user leave the edit.
    connect(edIdMunicipio, &TEditBotao::OnExit, this, [this] { edIdMunicipioExit(); });

    auto* baixo = new QHBoxLayout;
    auto* opcoes = new QVBoxLayout;
    listParametros = new QListWidget(Corpo);
    listParametros->setObjectName(QStringLiteral("listParametros"));
    listParametros->setMaximumHeight(80);
    btnMarcarTodos = Botao(Corpo, "btnMarcarTodos", QStringLiteral("Marcar Todos"));
    btnDesmarcarTodos = Botao(Corpo, "btnDesmarcarTodos", QStringLiteral("Desmarcar Todos"));
    auto* marcas = new QHBoxLayout;
    marcas->addWidget(btnMarcarTodos);
    marcas->addWidget(btnDesmarcarTodos);
    marcas->addStretch();
    opcoes->addWidget(listParametros);
    opcoes->addLayout(marcas);
    baixo->addLayout(opcoes, 1);
    auto* mensagem = new QVBoxLayout;
    mensagem->addWidget(
        new QLabel(QStringLiteral("Mensagem (texto eventual para os contracheques). No máximo 3 linhas."), Corpo));
    edMensagem = new QPlainTextEdit(Corpo);
    edMensagem->setObjectName(QStringLiteral("edMensagem"));
    edMensagem->setMaximumHeight(80);
    btnLimparMensagem = Botao(Corpo, "btnLimparMensagem", QStringLiteral("Limpar"));
    mensagem->addWidget(edMensagem);
    mensagem->addWidget(btnLimparMensagem, 0, Qt::AlignRight);
    baixo->addLayout(mensagem, 1);
    corpo->addLayout(baixo);

    // Connected only now because the handler uses edNuInscricao, which did not exist yet when the
    // combo box was filled. Qt selected the first item, the CNPJ, at that moment, so the direct
    // call that follows gives the number its starting mask.
    connect(edTpInscricao, &QComboBox::currentIndexChanged, this, [this] { MascaraInscricao(); });
    MascaraInscricao();
    connect(btnImportar, &QPushButton::clicked, this, [this] { btnImportarClick(); });
    connect(btnLimparResponsavel, &QPushButton::clicked, this, [this] { btnLimparResponsavelClick(); });
    connect(btnLimparMensagem, &QPushButton::clicked, this, [this] { btnLimparMensagemClick(); });
    connect(btnMarcarTodos, &QPushButton::clicked, this, [this] { btnMarcarTodosClick(); });
    connect(btnDesmarcarTodos, &QPushButton::clicked, this, [this] { btnDesmarcarTodosClick(); });
    resize(760, 520);
}

// Picks the mask from the text of the selected kind. A CEI has none, and neither has an empty
// selection, which Carrega produces when the stored kind matches no item.
void TfParametrizarEmpregador::MascaraInscricao()
{
    const QString tipo = edTpInscricao->currentText();
    const QString mascara = tipo == QLatin1String("3 - CPF")    ? QStringLiteral("cpf")
                            : tipo == QLatin1String("1 - CNPJ") ? QStringLiteral("cnpj")
                                                                : QString();
    DefineMascara(edNuInscricao, mascara);
    // Without a mask the length limit is set again to the constructor's 18 characters, so that a
    // limit left from the previous kind does not apply to a number typed freely.
    if (mascara.isEmpty()) edNuInscricao->setMaxLength(18);
}

void TfParametrizarEmpregador::FormCreate()
{
    TfzFormBar::FormCreate();
    setWindowTitle(QStringLiteral("Parametrizar Empregador"));
    // The loading, importing, saving and lookup code uses fdm without testing it, so FormCreate
    // must have run before any of those handlers is called, also from a test.
    fdm = new TfDAC(this);
}

void TfParametrizarEmpregador::FormShow()
{
    TfzFormBar::FormShow();
    // Loading waits until the form is shown because the caller sets edIdEmpregador after
    // constructing it.
    Carrega();
}

// Runs when the form is shown and again after each save, so it has to start from empty controls
// and may not rely on what they held before.
void TfParametrizarEmpregador::Carrega()
{
    // Without this, the reload after a save would add the option a second time.
    listParametros->clear();
    // An employer without a municipality does not reach the lookup below, so the old name, UF and
    // CEP have to be removed here. The cast gives the list a single pointer type, which the loop
    // needs to deduce it.
    for (QLineEdit* e : {static_cast<QLineEdit*>(edIdMunicipio), edNoMunicipio, edUFMunicipio, edCEPMunicipio})
        e->clear();
    TParametroEmpregador p;
    LeParametroEmpregador(*fdm, edIdEmpregador->text(), p);
    // Passing the list to the constructor appends the item and makes the list its owner. It has to
    // stay at row 0, because btnGravarClick reads the DARF option from item(0).
    auto* item = new QListWidgetItem(QStringLiteral("1 - Utilizar dados do empregador no DARF"), listParametros);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(p.DadosIR ? Qt::Checked : Qt::Unchecked);
    // The kind comes before the number because changing it runs MascaraInscricao, so the number is
    // then set under its own mask. When the stored kind is not in the list, findText returns -1
    // and the combo box shows no selection.
    edTpInscricao->setCurrentIndex(edTpInscricao->findText(p.TpInscricao));
    edNuInscricao->setText(p.NuInscricao);
    edRazaoSocial->setText(p.RazaoSocial);
    edNoContato->setText(p.NomeContato);
    edDDD->setText(p.DDD);
    edTelefone->setText(p.Telefone);
    edLogradouro->setText(p.Logradouro);
    edBairro->setText(p.Bairro);
    edCidade->setText(p.Cidade);
    edUF->setText(p.UF);
    edCEP->setText(p.CEP);
    edEmail->setText(p.Email);
    edMensagem->setPlainText(p.Mensagem);
    edIdMunicipio->setText(p.IdMunicipio);
    // Fills in the name, UF and CEP for the id just set. If the stored id is no longer found, the
    // user gets the not-registered message as soon as the form loads.
    if (!p.IdMunicipio.isEmpty()) edIdMunicipioExit();
    const bool temItens = listParametros->count() > 0;
    for (QWidget* w : std::initializer_list<QWidget*>{btnMarcarTodos, btnDesmarcarTodos, btnGravar})
        w->setEnabled(temItens);
}

// Copies the employer's own registration into the responsible's fields, for employers who file for
// themselves. Nothing is saved until Gravar is clicked.
void TfParametrizarEmpregador::btnImportarClick()
{
    const QString id = edIdEmpregador->text().trimmed();
    // The id becomes part of the SQL text below, so one that is empty or refused by
    // ChaveDigitadaValida ends the import before a query is built.
    if (id.isEmpty() || !ChaveDigitadaValida(id)) return;
    auto q = fdm->GetSelectDataSet(QStringLiteral(" select CPF, CEI, NOME, DDD, TELEFONE_FIXO, LOGRADOURO, BAIRRO, "
                                                  "CIDADE, ESTADO, CEP, EMAIL from EMPREGADOR where ID_EMPREGADOR = ") +
                                       ChaveSQL(id),
                                   QStringLiteral("Default"));
    // Returning before the clearing call keeps what the user had typed when the employer has no
    // row.
    if (!q || q->IsEmpty()) return;
    auto c = [&](const char* nome) { return q->FieldByName(QString::fromLatin1(nome))->AsString().trimmed(); };
    btnLimparResponsavelClick();
    // Both blocks can run. With a CPF and a CEI filled in, the second overwrites kind and number,
    // and the form ends with 2 - CEI and the CEI number; swapping the blocks would reverse that.
    // With neither, the number stays empty and the kind keeps its current selection.
    if (!c("CPF").isEmpty()) {
        edTpInscricao->setCurrentIndex(edTpInscricao->findText(QStringLiteral("3 - CPF")));
        edNuInscricao->setText(c("CPF"));
    }
    // A CEI names the household employer before a CPF does.
    if (!c("CEI").isEmpty()) {
        edTpInscricao->setCurrentIndex(edTpInscricao->findText(QStringLiteral("2 - CEI")));
        edNuInscricao->setText(c("CEI"));
    }
    // setText cuts a text at the edit's maximum length, so a NOME of more than 60 characters
    // arrives shortened. The same holds for the other imported fields and their own limits.
    edRazaoSocial->setText(c("NOME"));
    edNoContato->setText(QStringLiteral("A mesma pessoa"));
    edDDD->setText(c("DDD"));
    edTelefone->setText(c("TELEFONE_FIXO"));
    edLogradouro->setText(c("LOGRADOURO"));
    edBairro->setText(c("BAIRRO"));
    edCidade->setText(c("CIDADE"));
    edUF->setText(c("ESTADO"));
    edCEP->setText(c("CEP"));
    edEmail->setText(c("EMAIL"));
}

// Empties the responsible's edits on the screen and leaves the kind of registration as selected.
// btnImportarClick also calls it, so that no value of the former responsible remains among the
// imported ones.
void TfParametrizarEmpregador::btnLimparResponsavelClick()
{
    for (QLineEdit* e : {edNuInscricao, edRazaoSocial, edNoContato, edDDD, edTelefone, edLogradouro, edBairro,
                         edCidade, edUF, edCEP, edEmail})
        e->clear();
}

void TfParametrizarEmpregador::btnLimparMensagemClick() { edMensagem->clear(); }

void TfParametrizarEmpregador::btnMarcarTodosClick()
{
    for (int i = 0; i < listParametros->count(); ++i) {
        QListWidgetItem* item = listParametros->item(i);
        // A disabled item keeps its mark, whereas btnDesmarcarTodosClick unmarks disabled items as
        // well. The item Carrega adds is enabled, so both buttons reach it.
        if (item->flags() & Qt::ItemIsEnabled) item->setCheckState(Qt::Checked);
    }
}

void TfParametrizarEmpregador::btnDesmarcarTodosClick()
{
    for (int i = 0; i < listParametros->count(); ++i) listParametros->item(i)->setCheckState(Qt::Unchecked);
}

// Checks in the order message, number, email, and stops at the first failure with nothing written.
// After saving it reloads the form, so the user sees the values as they were stored.
void TfParametrizarEmpregador::btnGravarClick()
{
    // A tool button does not take the focus on a click by default, so the edit being typed in may
    // still be active. Releasing it first lets its exit handling run before the values are read.
    LiberaControleAtivo(this, nullptr);
    if (MensagemExcedeLinhas(edMensagem->toPlainText())) {
        ExibeMensagem(QStringLiteral("Mensagem superior a 3 linhas!"));
        edMensagem->setFocus();
        return;
    }
    // The responsible's number is a CPF or a CNPJ of its kind, or nothing.
    const QString tipo = edTpInscricao->currentText();
    const QString numero = TextoEdicao(edNuInscricao);
    // Only a CPF and a CNPJ are checked; a CEI, or no selected kind, passes with whatever number
    // was typed.
    if ((tipo == QLatin1String("3 - CPF") && !ValidaCPF(numero)) ||
        (tipo == QLatin1String("1 - CNPJ") && !ValidaCNPJ(numero))) {
        // mid(4) drops the list prefix, so 3 - CPF is reported as CPF and 1 - CNPJ as CNPJ.
        ExibeMensagem(QStringLiteral("O campo \"%s\" não contém valor válido!"), {tipo.mid(4)});
        edNuInscricao->setFocus();
        return;
    }
    if (!DataValidate(edEmail)) return;
    TParametroEmpregador p;
    p.TpInscricao = edTpInscricao->currentText();
    p.NuInscricao = TextoEdicao(edNuInscricao);
    p.RazaoSocial = edRazaoSocial->text();
    p.NomeContato = edNoContato->text();
    p.DDD = edDDD->text();
    p.Telefone = edTelefone->text();
    p.Logradouro = edLogradouro->text();
    p.Bairro = edBairro->text();
    p.Cidade = edCidade->text();
    p.UF = edUF->text();
    p.CEP = TextoEdicao(edCEP);
    p.Email = edEmail->text();
    p.Mensagem = edMensagem->toPlainText();
    // item(0) is null for an empty list, so the count is tested first.
    p.DadosIR = listParametros->count() > 0 && listParametros->item(0)->checkState() == Qt::Checked;
    p.IdMunicipio = edIdMunicipio->text();
    GravaParametroEmpregador(*fdm, edIdEmpregador->text(), p);
    // Reloading before the message means the refreshed form is already behind it.
    Carrega();
    ExibeMensagem(QStringLiteral("Operação concluída!"));
}

void TfParametrizarEmpregador::edIdMunicipioButtonClick()
{
    const TRespostaPesquisa r = ExibePesquisa(TfzForm::Cria<TfPesquisarMunicipio>());
    // Setting the text does not look the municipality up; that happens when the edit is left. If
    // nothing was chosen, the id typed before stays.
    if (r.Escolheu()) edIdMunicipio->setText(r.Chave);
    // 27 is the Esc key. After any other way of closing the search the focus moves on, while Esc
    // keeps the user in the id edit.
    if (r.LastKey != 27) edIdMunicipio->FocaProximo();
}

// Turns the id into name, UF and CEP. An empty id is allowed and simply empties the three fields,
// since the municipality is optional.
void TfParametrizarEmpregador::edIdMunicipioExit()
{
    const QString id = edIdMunicipio->text().trimmed();
    if (id.isEmpty()) {
        for (QLineEdit* e : {edNoMunicipio, edUFMunicipio, edCEPMunicipio}) e->clear();
        return;
    }
    // The result is one text with the columns in the order requested, counted from 1 by
    // ExtraiCampo: CAMPINAS;SP;13000000 gives CAMPINAS, SP and 13000000. An id that is not a valid
    // key skips the query and gives an empty text, so it ends in the same message as an unknown
    // one.
    const QString valores = ChaveDigitadaValida(id)
                                ? fdm->GetTableValue(QStringLiteral("MUNICIPIO"), QStringLiteral("ID_MUNICIPIO"),
                                                     ChaveSQL(id), QStringLiteral("NOME;UF;CEP"),
                                                     QStringLiteral("default"))
                                : QString();
    edNoMunicipio->setText(ExtraiCampo(valores, 1, QStringLiteral(";")));
    edUFMunicipio->setText(ExtraiCampo(valores, 2, QStringLiteral(";")));
    edCEPMunicipio->setText(ExtraiCampo(valores, 3, QStringLiteral(";")));
    // An empty name is the sign that nothing was found, so a row without a NOME would also count
    // as not registered. The focus goes back to the id for correction.
    if (edNoMunicipio->text().isEmpty()) {
        ExibeMensagem(QStringLiteral("Município \"%s\" não registrado!"), {edIdMunicipio->text()});
        edIdMunicipio->setFocus();
    }
}
