/*
 * Builds a window that previews or prints a set of documents about an employer and an employee,
 * with the shared parameters above and one page per document below. NovaAba adds the pages,
 * numbered from 1, and DefineDocumento then gives each its TDocumento; page, tree node and
 * document all sit at position n - 1. Leaving a key edit looks the key up and fills the read-only
 * fields beside it. A button first settles the edit still being typed, then checks the keys, then
 * the required controls. After that it makes one call with the values from Valores, or one call
 * per row of a query when a key is blank.
 */
#include "reports/janelas/formularios.h"
#include "shell/controles/bsspinedit.h"
#include "registers/janelas/editbotao.h"
#include "registers/pesquisas/pesquisarempregado.h"
#include "registers/pesquisas/pesquisarempregador.h"
#include "shell/controles/dbcontroles.h"
#include "shell/controles/propriedades.h"
#include "core/base/datas.h"
#include "core/base/numeros.h"
#include "core/base/textos.h"
#include "core/dac/udac.h"
#include "registers/relatorios.h"
#include "platform/excecao.h"
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

const QString kDefault = QStringLiteral("Default");
const QString kEmpregadorNaoRegistrado = QStringLiteral("Empregador \"%s\" não registrado!");
const QString kEmpregadoNaoRegistrado = QStringLiteral("Empregado \"%s\" não registrado!");

// A width of 0 sets no limit, which lets the name fields stretch with the grid. Without focus
// these fields are skipped by Tab and never become the control that a key edit is left for.
QLineEdit* EditLeitura(QWidget* pai, const char* nome, int largura)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(QLatin1String(nome));
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    if (largura > 0) e->setMaximumWidth(largura);
    return e;
}

TEditBotao* EditChave(QWidget* pai, const char* nome, const QString& hint)
{
    auto* e = new TEditBotao(pai);
    e->setObjectName(QLatin1String(nome));
    e->setMaximumWidth(100);
    DefineHint(e, hint);
    return e;
}

// The parsed value is thrown away; only the success counts. The same test decides whether the
// employee search is limited to an employer and whether a typed key may reach a query.
bool EhNumeroInteiro(const QString& texto)
{
    int v = 0;
    return TryStrToInt(texto.trimmed(), v);
}

} // namespace

// Creates the parameters but no document page: those come from NovaAba afterwards. The employer
// and place-and-date controls exist only when the options ask for them, so the other methods test
// edIdEmpregador and edLocalData for null before using them.
TfFormularios::TfFormularios(const QString& nome, int contextoAjuda, const TOpcoes& opcoes, QWidget* dono)
    : TfzFormBar(dono), prvOpcoes(opcoes)
{
    setObjectName(nome);
    FormStyle = fsMDIChild;
    HelpContext = contextoAjuda;
    resize(900, 560);

    auto* corpo = new QHBoxLayout(Corpo);
    corpo->setContentsMargins(4, 4, 4, 4);
    auto* divisor = new QSplitter(Qt::Horizontal, Corpo);
    divisor->setObjectName(QStringLiteral("Splitter"));
    corpo->addWidget(divisor);

    RzTreeView = new QTreeWidget(divisor);
    RzTreeView->setObjectName(QStringLiteral("RzTreeView"));
    RzTreeView->setHeaderHidden(true);
    RzTreeView->setRootIsDecorated(false);
    RzTreeView->setMinimumWidth(230);
    // Both signals are needed: a click on the node that is already current changes nothing and
    // emits only itemClicked, while the keyboard and setCurrentItem emit only currentItemChanged.
    connect(RzTreeView, &QTreeWidget::itemClicked, this, [this] { RzTreeViewClick(); });
    connect(RzTreeView, &QTreeWidget::currentItemChanged, this, [this] { RzTreeViewChange(); });

    auto* direita = new QWidget(divisor);
    auto* colDireita = new QVBoxLayout(direita);
    colDireita->setContentsMargins(0, 0, 0, 0);

    // ---- common panel
    pnlParametros = new QGroupBox(QStringLiteral("Parâmetros"), direita);
    pnlParametros->setObjectName(QStringLiteral("pnlParametros"));
    auto* grade = new QGridLayout(pnlParametros);
    // Counts the grid rows as they are filled, because the employer and place-and-date rows are
    // optional. With both present the employee is on row 1 and the output options on row 3; with
    // neither, on rows 0 and 1.
    int linha = 0;
    if (opcoes.Empregador) {
        edIdEmpregador = EditChave(pnlParametros, "edIdEmpregador", QStringLiteral("Empregador;Obrigatório"));
        edNoEmpregador = EditLeitura(pnlParametros, "edNoEmpregador", 0);
        edCpfEmpregador = EditLeitura(pnlParametros, "edCpfEmpregador", 110);
        // Shown as the employer settings show it; the calls take the digits.
        DefineMascara(edCpfEmpregador, QStringLiteral("cpf"));
        connect(edIdEmpregador, &TEditBotao::OnButtonClick, this, [this] { edIdEmpregadorButtonClick(); });
        // There is no focus widget when the application itself loses the focus, and the widgets of
        // a dialog are not inside this window. In both cases the key is left unread, so switching
        // programs or opening a message does not start a look-up.
        connect(edIdEmpregador, &TEditBotao::OnExit, this, [this] {
            QWidget* foco = QApplication::focusWidget();
            if (!prvIgnoraSaida && foco && foco != edIdEmpregador && isAncestorOf(foco)) edIdEmpregadorExit();
        });
        grade->addWidget(new QLabel(QStringLiteral("Empregador"), pnlParametros), linha, 0);
        grade->addWidget(edIdEmpregador, linha, 1);
        grade->addWidget(edNoEmpregador, linha, 2);
        grade->addWidget(new QLabel(QStringLiteral("CPF"), pnlParametros), linha, 3);
        grade->addWidget(edCpfEmpregador, linha, 4);
        ++linha;
    }
    edMatricula = EditChave(pnlParametros, "edMatricula", opcoes.RotuloMatricula + QStringLiteral(";Obrigatório"));
    edNoEmpregado = EditLeitura(pnlParametros, "edNoEmpregado", 0);
    edDtAdmissao = EditLeitura(pnlParametros, "edDtAdmissao", 110);
    connect(edMatricula, &TEditBotao::OnButtonClick, this, [this] { edMatriculaButtonClick(); });
    // Only a move to another control of the window leaves the edit.
    connect(edMatricula, &TEditBotao::OnExit, this, [this] {
        QWidget* foco = QApplication::focusWidget();
        if (!prvIgnoraSaida && foco && foco != edMatricula && isAncestorOf(foco)) edMatriculaExit();
    });
    grade->addWidget(new QLabel(opcoes.RotuloMatricula, pnlParametros), linha, 0);
    grade->addWidget(edMatricula, linha, 1);
    grade->addWidget(edNoEmpregado, linha, 2);
    grade->addWidget(new QLabel(QStringLiteral("Admissão"), pnlParametros), linha, 3);
    grade->addWidget(edDtAdmissao, linha, 4);
    ++linha;
    if (opcoes.LocalData) {
        edLocalData = new QLineEdit(pnlParametros);
        edLocalData->setObjectName(QStringLiteral("edLocalData"));
        DefineHint(edLocalData, QStringLiteral("Local e Data;Obrigatório"));
        grade->addWidget(new QLabel(QStringLiteral("Local e Data"), pnlParametros), linha, 0);
        grade->addWidget(edLocalData, linha, 1, 1, 4);
        ++linha;
    }
    auto* saida = new QHBoxLayout;
    auto* formato = new QGroupBox(QStringLiteral("Formato ao visualizar"), pnlParametros);
    formato->setObjectName(QStringLiteral("grpFormato"));
    auto* linhaFormato = new QHBoxLayout(formato);
    // The caption of each radio button is also the format name: FormatoVisualizar returns it and
    // Valores passes it on to the report. Changing or translating a caption changes what the
    // documents receive.
    auto radio = [&](const char* nome, const char* texto) {
        auto* r = new QRadioButton(QString::fromLatin1(texto), formato);
        r->setObjectName(QLatin1String(nome));
        linhaFormato->addWidget(r);
        return r;
    };
    rbFRX = radio("rbFRX", "frx");
    rbPDF = radio("rbPDF", "pdf");
    rbHTML = radio("rbHTML", "html");
    rbXLS = radio("rbXLS", "xls");
    // One button has to start checked; as siblings in the same group box they then exclude each
    // other.
    rbFRX->setChecked(true);
    saida->addWidget(formato);
    edQtCopias = new TbsSpinEdit(pnlParametros);
    edQtCopias->setObjectName(QStringLiteral("edQtCopias"));
    edQtCopias->setRange(1, 10000);
    edQtCopias->setValue(1);
    auto* rotuloCopias = new QLabel(QStringLiteral("Cópias ao imprimir"), pnlParametros);
    rotuloCopias->setBuddy(edQtCopias);
    saida->addWidget(rotuloCopias);
    saida->addWidget(edQtCopias);
    chkDialogar = new QCheckBox(QStringLiteral("Exibir tela de diálogo"), pnlParametros);
    chkDialogar->setObjectName(QStringLiteral("chkDialogar"));
    saida->addSpacing(12);
    saida->addWidget(chkDialogar);
    saida->addStretch();
    grade->addLayout(saida, linha, 0, 1, 5);
    grade->setColumnStretch(2, 1);
    colDireita->addWidget(pnlParametros);

    // ---- the pages: only the tree chooses among them
    RzPageControl = new QTabWidget(direita);
    RzPageControl->setObjectName(QStringLiteral("RzPageControl"));
    // With the tabs hidden the tree is the one way to change page, so the node and the visible
    // page cannot drift apart.
    RzPageControl->tabBar()->hide();
    colDireita->addWidget(RzPageControl, 1);

    divisor->setStretchFactor(0, 0);
    divisor->setStretchFactor(1, 1);
    divisor->setSizes({240, 660});
}

// Adds page n, its tree node and an empty document slot in one go, which keeps the three lists in
// step. The grid returned is where the caller puts the document's own controls, usually through
// Linha; DefineDocumento(n, ...) must follow before the buttons of the page have anything to call.
QGridLayout* TfFormularios::NovaAba(const QString& titulo, const QString& no)
{
    const int n = RzPageControl->count() + 1;
    auto* aba = new QWidget(RzPageControl);
    // The number in the object names is not decoration: btnVisualizar(n) and btnImprimir(n) find
    // their buttons by these names.
    aba->setObjectName(QStringLiteral("tab%1").arg(n));
    auto* col = new QVBoxLayout(aba);
    auto* cabecalho = new QLabel(titulo, aba);
    cabecalho->setObjectName(QStringLiteral("lbTitulo%1").arg(n));
    QFont fonte = cabecalho->font();
    fonte.setBold(true);
    fonte.setPointSizeF(fonte.pointSizeF() * 1.3);
    cabecalho->setFont(fonte);
    cabecalho->setFrameShape(QFrame::StyledPanel);
    cabecalho->setMargin(6);
    col->addWidget(cabecalho);
    auto* grade = new QGridLayout;
    grade->setColumnStretch(2, 1);
    col->addLayout(grade);
    col->addStretch();
    auto* rodape = new QHBoxLayout;
    rodape->addStretch();
    auto* visualizar = new QPushButton(QStringLiteral("Visualizar"), aba);
    visualizar->setObjectName(QStringLiteral("btnVisualizar%1").arg(n));
    auto* imprimir = new QPushButton(QStringLiteral("Imprimir"), aba);
    imprimir->setObjectName(QStringLiteral("btnImprimir%1").arg(n));
    // The number is captured by value, so each button keeps the number of its own page however
    // many pages are added later.
    connect(visualizar, &QPushButton::clicked, this, [this, n] { btnVisualizarClick(n); });
    connect(imprimir, &QPushButton::clicked, this, [this, n] { btnImprimirClick(n); });
    rodape->addWidget(visualizar);
    rodape->addWidget(imprimir);
    col->addLayout(rodape);
    RzPageControl->addTab(aba, titulo);
    // The node has to be added in the same order as the page, since RzTreeViewChange uses the
    // node's index directly as the page index.
    new QTreeWidgetItem(RzTreeView, QStringList{no.isEmpty() ? titulo : no});
    prvDocumentos.resize(n);
    return grade;
}

void TfFormularios::Linha(QGridLayout* grade, const QString& rotulo, QWidget* controle)
{
    // QGridLayout counts one row even when empty, so the first control lands on row 1 and row 0
    // stays empty without taking space. Each later call appends below the last row in use.
    const int r = grade->rowCount();
    if (!rotulo.isEmpty()) {
        auto* l = new QLabel(rotulo, controle->parentWidget());
        l->setBuddy(controle);
        grade->addWidget(l, r, 0);
    }
    grade->addWidget(controle, r, 1);
}

// Page n must already exist, because NovaAba is what sizes the list. For example, the document of
// the first page goes to index 0.
void TfFormularios::DefineDocumento(int n, TDocumento d) { prvDocumentos.at(n - 1) = std::move(d); }

QWidget* TfFormularios::Aba(int n) const { return RzPageControl->widget(n - 1); }

QPushButton* TfFormularios::btnVisualizar(int n) const
{
    return findChild<QPushButton*>(QStringLiteral("btnVisualizar%1").arg(n));
}

QPushButton* TfFormularios::btnImprimir(int n) const
{
    return findChild<QPushButton*>(QStringLiteral("btnImprimir%1").arg(n));
}

// ---------------------------------------------------------------- life

void TfFormularios::FormCreate()
{
    // The data module is created before anything is selected, so that a look-up started by a later
    // event finds it. The pages must be in place by now too: LigaAnos links just the year boxes it
    // finds, and the first node can be selected only if there is one.
    TfzFormBar::FormCreate();
    fdm = new TfDAC(this);
    LigaAnos();
    // The first document until the tree says otherwise; the main window may pick
    // another node before the first show, and the show keeps that choice.
    if (RzTreeView->topLevelItemCount() > 0) RzTreeView->setCurrentItem(RzTreeView->topLevelItem(0));
}

void TfFormularios::FormShow()
{
    TfzFormBar::FormShow();
    // Brings the page into line with the current node once more, without choosing a node itself.
    RzTreeViewChange();
}

void TfFormularios::FormClose(TCloseAction& Action)
{
    TfzFormBar::FormClose(Action);
    // Set after the base class has run, so that its choice of action cannot replace this one:
    // closing the window frees it.
    Action = caFree;
}

// Keeps the year the same on all pages: a change in one year box is copied to the others. Boxes
// are recognised by object name, so "edAno1" and "edAno12" take part while "edAno" and "edAnoBase"
// do not. One created after this call is not linked.
void TfFormularios::LigaAnos()
{
    static const QRegularExpression nome(QStringLiteral("^edAno[0-9]+$"));
    QList<QSpinBox*> anos;
    for (QSpinBox* s : RzPageControl->findChildren<QSpinBox*>())
        if (nome.match(s->objectName()).hasMatch()) anos << s;
    for (QSpinBox* s : anos)
        connect(s, &QSpinBox::valueChanged, this, [this, s, anos](int ano) {
            // setValue makes the other boxes emit valueChanged in turn; the flag stops those
            // signals from starting the copying again. A box whose range does not hold the new
            // year keeps its value: with a maximum of 2020, it ignores 2021.
            if (prvIgualandoAnos) return;
            prvIgualandoAnos = true;
            for (QSpinBox* outro : anos)
                if (outro != s && ano >= outro->minimum() && ano <= outro->maximum()) outro->setValue(ano);
            prvIgualandoAnos = false;
        });
}

// ---------------------------------------------------------------- choosing a document

void TfFormularios::RzTreeViewClick() { RzTreeViewChange(); }

void TfFormularios::RzTreeViewChange()
{
    QTreeWidgetItem* item = RzTreeView->currentItem();
    // With no current node the first page is shown. A node that is not at the top level gives -1,
    // which the next test drops, leaving the page as it was.
    const int n = item ? RzTreeView->indexOfTopLevelItem(item) : 0;
    if (n >= 0 && n < RzPageControl->count()) RzPageControl->setCurrentIndex(n);
}

// ---------------------------------------------------------------- employer and employee

QString TfFormularios::LocalData(const QString& AIdEmpregador) const
{
    return JuntaPreenchidos({fdm->RecuperaEmpregador(AIdEmpregador, QStringLiteral("CIDADE"), kDefault),
                             fdm->RecuperaEmpregador(AIdEmpregador, QStringLiteral("ESTADO"), kDefault),
                             DataPorExtenso(Date())},
                            QStringLiteral(", "));
}

void TfFormularios::edIdEmpregadorButtonClick()
{
    const TRespostaPesquisa r = ExibePesquisa(TfzForm::Cria<TfPesquisarEmpregador>());
    if (r.Escolheu()) edIdEmpregador->setText(r.Chave);
    // The chosen key, if there is one, is already in the edit at this point; what this return
    // skips is the look-up and the move to the next control.
    if (r.LastKey == 27) return;
    // Setting the text from code does not leave the edit, so the look-up has to be called here.
    edIdEmpregadorExit();
    // FocaProximo moves the focus out of the edit, which would run the exit handler a second time
    // and repeat the look-up, and its message if the key was refused. The flag covers just that
    // move.
    prvIgnoraSaida = true;
    edIdEmpregador->FocaProximo();
    prvIgnoraSaida = false;
}

void TfFormularios::edMatriculaButtonClick()
{
    auto* pesquisa = TfzForm::Cria<TfPesquisarEmpregado>();
    // Only the chosen employer's employees; a key that is no number limits nothing.
    if (edIdEmpregador && EhNumeroInteiro(edIdEmpregador->text()))
        pesquisa->AddWhere = QStringLiteral(" and A.ID_EMPREGADOR = ") + ChaveSQL(edIdEmpregador->text().trimmed());
    const TRespostaPesquisa r = ExibePesquisa(pesquisa);
    if (r.Escolheu()) edMatricula->setText(r.Chave);
    if (r.LastKey == 27) return;
    // Same order as for the employer: read the key first, then move on with the exit handler held
    // back.
    edMatriculaExit();
    prvIgnoraSaida = true;
    edMatricula->FocaProximo();
    prvIgnoraSaida = false;
}

// Reads the employer key and fills the name and CPF. It leaves two marks for the buttons: the text
// last read and, when the key was refused, the text the user was told about. A blank key is no
// error, since printing can run over every employer.
void TfFormularios::edIdEmpregadorExit()
{
    prvEmpregadorAvisado.clear();
    // The text is kept as typed, not trimmed, because SaiDoControle and ChavesValidas compare it
    // with the edit's own text. Keeping " 12" as "12" would make the same key look unread.
    prvEmpregadorLido = edIdEmpregador->text();
    const QString chave = edIdEmpregador->text().trimmed();
    if (chave.isEmpty()) {
        edNoEmpregador->clear();
        edCpfEmpregador->clear();
        return;
    }
    // The look-up finds nothing for a key that is not a whole number.
    edNoEmpregador->setText(fdm->RecuperaEmpregador(chave, QStringLiteral("NOME"), kDefault));
    // An empty name is what marks the key as not found, so the CPF of the employer read before
    // must go as well; otherwise it would stay beside a key it does not belong to.
    if (edNoEmpregador->text().isEmpty()) {
        edCpfEmpregador->clear();
        ExibeMensagem(kEmpregadorNaoRegistrado, {edIdEmpregador->text()});
        prvEmpregadorAvisado = edIdEmpregador->text();
        edIdEmpregador->setFocus();
        return;
    }
    edCpfEmpregador->setText(fdm->RecuperaEmpregador(chave, QStringLiteral("CPF"), kDefault));
    EmpregadorLido(chave);
}

// Reads the employee key, fills the name, admission date and place and date, and then makes the
// employer field follow the employee. It keeps the same two marks as the employer's exit.
void TfFormularios::edMatriculaExit()
{
    prvMatriculaAvisada.clear();
    prvMatriculaLida = edMatricula->text();
    const QString chave = edMatricula->text().trimmed();
    if (chave.isEmpty()) {
        edNoEmpregado->clear();
        edDtAdmissao->clear();
        // Without an employer edit the place comes from the employee alone, so it goes when the
        // employee does. In a window that has an employer edit, the text stays.
        if (edLocalData && !edIdEmpregador) edLocalData->clear();
        return;
    }
    edNoEmpregado->setText(fdm->RecuperaEmpregado(chave, QStringLiteral("NOME"), kDefault));
    if (edNoEmpregado->text().isEmpty()) {
        edDtAdmissao->clear();
        ExibeMensagem(kEmpregadoNaoRegistrado, {edMatricula->text()});
        prvMatriculaAvisada = edMatricula->text();
        edMatricula->setFocus();
        return;
    }
    edDtAdmissao->setText(fdm->RecuperaEmpregado(chave, QStringLiteral("DT_ADMISSAO"), kDefault));
    const QString empregador = fdm->RecuperaEmpregado(chave, QStringLiteral("ID_EMPREGADOR"), kDefault);
    // The place is taken from the employer registered for the employee, not from the one in the
    // edit, which may still be another until the end of this method.
    if (edLocalData) edLocalData->setText(LocalData(empregador));
    // Called before the employer edit is corrected: code run from here that reads that edit may
    // still see the previous employer.
    EmpregadoLido(chave);
    // With employer 3 in the edit and an employee of employer 7, the edit becomes 7 and its exit
    // handler loads the name and CPF to match. When they already agree, the second look-up is
    // spared.
    if (edIdEmpregador && edIdEmpregador->text().trimmed() != empregador) {
        edIdEmpregador->setText(empregador);
        edIdEmpregadorExit();
    }
}

// ---------------------------------------------------------------- the buttons

QString TfFormularios::FormatoVisualizar() const
{
    for (QRadioButton* r : {rbFRX, rbPDF, rbHTML, rbXLS})
        if (r->isChecked()) return r->text();
    return rbFRX->text();
}

// Takes a snapshot of the window for one call. Printing always passes the format "prn" and the
// number of copies; a preview passes the chosen format and 0 copies. In a window without an
// employer edit the three employer values stay at their defaults. Batch runs start from this
// snapshot and replace the keys of the row.
TfFormularios::TChamada TfFormularios::Valores(bool imprimindo) const
{
    TChamada c;
    c.Imprimindo = imprimindo;
    c.Formato = imprimindo ? QStringLiteral("prn") : FormatoVisualizar();
    c.Dialogar = chkDialogar->isChecked();
    c.Copias = imprimindo ? edQtCopias->value() : 0;
    if (edIdEmpregador) {
        c.IdEmpregador = edIdEmpregador->text().trimmed();
        c.NoEmpregador = edNoEmpregador->text();
        c.CpfEmpregador = TextoEdicao(edCpfEmpregador);
    }
    c.Matricula = edMatricula->text().trimmed();
    return c;
}

void TfFormularios::SaiDoControle()
{
    // The focus leaves the edit being typed, so that its exit handler reads it;
    // an exit that has just read that text (the click itself moved the focus, and
    // a refused key brings it back) is not run twice.
    QWidget* foco = QApplication::focusWidget();
    // Without a focused control in the application there is no edit in progress to settle.
    if (!foco) return;
    if (foco == edMatricula && edMatricula->text() != prvMatriculaLida) edMatriculaExit();
    else if (edIdEmpregador && foco == edIdEmpregador && edIdEmpregador->text() != prvEmpregadorLido)
        edIdEmpregadorExit();
}

// A key reaches a query or a report only as a whole number of someone registered;
// one the exit has just refused (the click itself left the edit) is not said again,
// and stops the button before its other checks.
bool TfFormularios::ChavesValidas()
{
    // The last two members must be copies, not references: the window's own marks are cleared
    // right after the array is built, and the loop still needs their old values.
    struct Chave {
        TEditBotao* edit;
        const QLineEdit* nome;
        const QString& mensagem;
        QString avisado, lido;
    };
    const Chave chaves[] = {
        {edIdEmpregador, edNoEmpregador, kEmpregadorNaoRegistrado, prvEmpregadorAvisado, prvEmpregadorLido},
        {edMatricula, edNoEmpregado, kEmpregadoNaoRegistrado, prvMatriculaAvisada, prvMatriculaLida}};
    // The warning is held back for one press only. If the same refused key is still there at the
    // next press, the message appears again.
    prvEmpregadorAvisado.clear();
    prvMatriculaAvisada.clear();
    for (const Chave& c : chaves) {
        // A missing edit or a blank key passes: whether a blank is allowed is decided later by the
        // document's required controls or by its batch mode.
        if (!c.edit || c.edit->text().trimmed().isEmpty()) continue;
        // The exit read this very key and found no one.
        const bool ninguem = c.lido == c.edit->text() && c.nome->text().isEmpty();
        if (EhNumeroInteiro(c.edit->text()) && !ninguem) continue;
        if (c.avisado != c.edit->text()) ExibeMensagem(c.mensagem, {c.edit->text()});
        c.edit->setFocus();
        return false;
    }
    return true;
}

// Stops at the first control that fails, so the order of the list decides which one the user hears
// about.
bool TfFormularios::Valida(const QList<QWidget*>& controles)
{
    for (QWidget* c : controles)
        if (!DataValidate(c)) return false;
    return true;
}

void TfFormularios::btnVisualizarClick(int n)
{
    // A reference into the list of documents, held during the whole call: a document must not add
    // pages while it runs, since resizing the list could move the element.
    const TDocumento& d = prvDocumentos.at(n - 1);
    try {
        // This has to come before the check of the keys, which relies on the name fields and marks
        // that the exit handlers leave.
        SaiDoControle();
        if (!ChavesValidas()) return;
        if (VisualizaEmArquivos(d)) {
            QList<QWidget*> exigidos = d.ValidaVisualizar;
            // A blank employee is exactly what selects the run into files, so requiring the field
            // here would stop every such run.
            exigidos.removeAll(edMatricula);
            if (Valida(exigidos)) GravaArquivosDosEmpregados(d);
            return;
        }
        if (!Valida(d.ValidaVisualizar)) return;
        const QString r = d.Chama(Valores(false));
        // A preview answers "frx" and an export its file: only an empty report says nothing.
        if (d.AvisaVazio && (r.isEmpty() || r == QLatin1String("vazio")))
            ExibeMensagem(QStringLiteral("Sem dados para visualizar!"));
    } catch (const std::exception& e) {
        ExibeMensagem(QStringLiteral("%s"), {TextoExcecao(e)});
    }
}

void TfFormularios::btnImprimirClick(int n)
{
    const TDocumento& d = prvDocumentos.at(n - 1);
    try {
        SaiDoControle();
        if (!ChavesValidas()) return;
        // The required controls are checked before printing only in windows whose options ask for
        // it, while a preview checks them in all.
        if (prvOpcoes.ImprimirValida && !Valida(d.ValidaImprimir)) return;
        const bool impresso = ImprimeEmLote(d) ? ImprimeLote(d) : d.Chama(Valores(true)) != QLatin1String("vazio");
        if (!impresso && !d.MensagemImpressaoVazia.isEmpty()) ExibeMensagem(d.MensagemImpressaoVazia);
    } catch (const std::exception& e) {
        // What was printed before the failure stays printed.
        ExibeMensagem(QStringLiteral("%s"), {TextoExcecao(e)});
    }
}

// A blank key is what turns one print into a batch. For PorEmpregado, employee 45 with employer 3
// is a single call; 45 with a blank employer is a batch, which finds the employer through the
// employee. A document without ChaveLote is always a single call.
bool TfFormularios::ImprimeEmLote(const TDocumento& d) const
{
    if (d.Lote == TLote::Nenhum || !d.ChaveLote) return false;
    // One person's document needs both keys for a single call: a blank employee
    // would print nothing.
    if (d.Lote == TLote::PorEmpregado)
        return edMatricula->text().trimmed().isEmpty() || !edIdEmpregador ||
               edIdEmpregador->text().trimmed().isEmpty();
    return d.ChaveLote->text().trimmed().isEmpty();
}

namespace {

// Each run opens its own data set, so a callback may start another one for the current row. The
// row passed is the data set itself, which moves on after the callback returns: values needed
// later must be copied.
void Linhas(TfDAC* fdm, const QString& sql, const std::function<void(const TDataSet&)>& porLinha)
{
    const std::unique_ptr<TADQuery> q = fdm->GetSelectDataSet(sql, kDefault);
    for (q->First(); !q->Eof(); q->Next()) porLinha(*q);
}

QString Texto(const TDataSet& q, const char* coluna) { return q.FieldByName(QString::fromLatin1(coluna))->AsString(); }

} // namespace

// A chosen employee is printed once, under the employer it works for: under the
// others it would carry their names and CPFs. Without one, every employee of every
// employer.
bool TfFormularios::ImprimeEmpregadosDeCadaEmpregador(const TDocumento& d)
{
    // Becomes true with the first call that prints something and never goes back, so the "nothing
    // printed" message appears only if every call was empty or no row matched.
    bool impresso = false;
    const QString matricula = edMatricula->text().trimmed();
    const QString doEmpregado =
        matricula.isEmpty() ? QString() : fdm->RecuperaEmpregado(matricula, QStringLiteral("ID_EMPREGADOR"), kDefault);
    Linhas(fdm, QStringLiteral(" select ID_EMPREGADOR, NOME, CPF from EMPREGADOR "), [&](const TDataSet& q) {
        const QString empregador = Texto(q, "ID_EMPREGADOR");
        // The parameter hides the outer variable of the same name: inside the lambda it is the
        // employee of this call, while outside it is the key typed in the window.
        auto chama = [&](const QString& matricula) {
            TChamada c = Valores(true);
            c.IdEmpregador = empregador;
            c.NoEmpregador = Texto(q, "NOME");
            c.CpfEmpregador = Texto(q, "CPF");
            c.Matricula = matricula;
            if (d.Chama(c) != QLatin1String("vazio")) impresso = true;
        };
        if (!matricula.isEmpty()) {
            if (empregador == doEmpregado) chama(matricula);
            return;
        }
        // Runs once for each employer, inside the outer query, and takes every employee on record,
        // including those dismissed.
        Linhas(fdm, QStringLiteral(" select MATRICULA from EMPREGADO   where ID_EMPREGADOR = ") + ChaveSQL(empregador),
               [&](const TDataSet& e) { chama(Texto(e, "MATRICULA")); });
    });
    return impresso;
}

// Goes through the employees of the employer in the window who have no dismissal date. It reads
// edIdEmpregador without testing it, so it is meant for windows created with the employer option.
void TfFormularios::EmpregadosAtivos(const std::function<void(const QString& AMatricula)>& porEmpregado)
{
    Linhas(fdm,
           QStringLiteral(" select MATRICULA    from EMPREGADO   where ID_EMPREGADOR = ") +
               ChaveSQL(edIdEmpregador->text().trimmed()) + QStringLiteral("    and DT_DEMISSAO is null "),
           [&](const TDataSet& q) { porEmpregado(Texto(q, "MATRICULA")); });
}

// Those who left during the year are owed its statements as much as those who stay:
// everyone admitted by its end and not dismissed before it began.
QList<TfFormularios::TEmpregadoLote> TfFormularios::EmpregadosDoAno(const TDocumento& d)
{
    // A document without a year box uses the current year. For 2023 the limits are 1 January and
    // 31 December 2023: someone dismissed on 10 March 2023 is listed for 2023 but not for 2024. An
    // empty admission date does not exclude anyone.
    const int ano = d.Ano ? d.Ano->value() : RetornaAno(Date());
    QList<TEmpregadoLote> empregados;
    Linhas(fdm,
           QStringLiteral(" select MATRICULA, NOME from EMPREGADO   where ID_EMPREGADOR = ") +
               ChaveSQL(edIdEmpregador->text().trimmed()) +
               QStringLiteral("    and (DT_DEMISSAO is null or DT_DEMISSAO >= ") + DataSQL(PrimeiroDiaAno(ano)) +
               QStringLiteral(")    and (DT_ADMISSAO is null or DT_ADMISSAO <= ") + DataSQL(UltimoDiaAno(ano)) +
               QStringLiteral(")  order by NOME, MATRICULA "),
           [&](const TDataSet& q) {
               empregados.append({Texto(q, "MATRICULA").trimmed(), Texto(q, "NOME").trimmed()});
           });
    return empregados;
}

// True when an employer is given and the employee is left blank. ImprimeLote tests the same
// condition to print the employees of the year, so the two must change together for preview and
// print to cover the same people.
bool TfFormularios::VisualizaEmArquivos(const TDocumento& d) const
{
    return d.Lote == TLote::PorEmpregado && edIdEmpregador && !edIdEmpregador->text().trimmed().isEmpty() &&
           edMatricula->text().trimmed().isEmpty();
}

namespace {

QString Pessoa(const TfFormularios::TEmpregadoLote& e) { return e.Matricula + QStringLiteral(" - ") + e.Nome; }

// "2 documentos gravados, um por empregado, na pasta:" and the folder (or each
// folder, when a save dialog chose another).
QString TextoGravados(const QStringList& arquivos)
{
    // Reached when the very first document of a run fails: a run that ends without error and
    // without files gives another message before coming here.
    if (arquivos.isEmpty()) return QStringLiteral("Nenhum documento foi gravado.");
    if (arquivos.size() == 1)
        return QStringLiteral("Documento gravado em:\n") + QDir::toNativeSeparators(arquivos.first());
    QStringList pastas;
    for (const QString& a : arquivos) {
        const QString pasta = QDir::toNativeSeparators(QFileInfo(a).absolutePath());
        if (!pastas.contains(pasta)) pastas << pasta;
    }
    return QString::number(arquivos.size()) + QStringLiteral(" documentos gravados, um por empregado, ") +
           (pastas.size() == 1 ? QStringLiteral("na pasta:\n") : QStringLiteral("nas pastas:\n")) +
           pastas.join(u'\n');
}

} // namespace

// A file for each employee of the employer who worked in the year, in the format
// chosen (a PDF where a preview is chosen: one window per employee would bury the
// rest), each under its employee's name in the Work folder. None is opened: the
// message says how many were written and where. A file that cannot be written ends
// the run (a full disk would refuse the rest too) and the message says whose were
// not written.
void TfFormularios::GravaArquivosDosEmpregados(const TDocumento& d)
{
    // Only the preview format is replaced: "frx" becomes "pdf", while "xls" stays "xls".
    const QString formato = FormatoVisualizar() == rbFRX->text() ? rbPDF->text() : FormatoVisualizar();
    TRelatorios& relatorios = Relatorios();
    const bool abrir = relatorios.pubAbrirExportacao;
    relatorios.pubAbrirExportacao = false;
    // The setting is shared by all reports, so it is put back on every way out, including an
    // exception from the query below, which btnVisualizarClick catches.
    const auto restaura = qScopeGuard([&] { relatorios.pubAbrirExportacao = abrir; });
    // The whole list is read before the first file is written, so that after a failure the names
    // of those still to come are known.
    const QList<TEmpregadoLote> empregados = EmpregadosDoAno(d);
    QStringList arquivos;
    QString erro;
    // Stays -1 while all goes well; otherwise it is the index of the employee whose document
    // failed. With five employees and a failure at index 2, the message names that one and lists
    // three as not written.
    qsizetype falhou = -1;
    for (qsizetype i = 0; i < empregados.size(); ++i) {
        TChamada c = Valores(false);
        c.Formato = formato;
        c.Matricula = empregados.at(i).Matricula;
        QString escrito;
        try {
            escrito = d.Chama(c);
        } catch (const std::exception& e) {
            erro = TextoExcecao(e);
            falhou = i;
            break;
        }
        // A save dialog the user cancelled answers the name it proposed, unwritten.
        if (escrito != QLatin1String("vazio") && QFileInfo(escrito).isFile()) arquivos << escrito;
    }
    if (falhou >= 0) {
        QStringList naoGravados;
        for (qsizetype i = falhou; i < empregados.size(); ++i) naoGravados << Pessoa(empregados.at(i));
        ExibeMensagem(QStringLiteral("Erro ao gravar o documento de %s:\n%s\n\n%s\n\nNão gravados (%s): %s."),
                      {Pessoa(empregados.at(falhou)), erro, TextoGravados(arquivos),
                       QString::number(naoGravados.size()), naoGravados.join(QStringLiteral(", "))});
        return;
    }
    // Covers an employer with nobody in the year, documents that were all empty and save dialogs
    // that were all cancelled.
    if (arquivos.isEmpty()) {
        ExibeMensagem(QStringLiteral("Sem dados para visualizar!"));
        return;
    }
    ExibeMensagem(QStringLiteral("%s"), {TextoGravados(arquivos)});
}

// Each call reads the window again: only the keys of the row replace its values.
bool TfFormularios::ImprimeLote(const TDocumento& d)
{
    bool impresso = false;
    auto chama = [&](const TChamada& c) {
        if (d.Chama(c) != QLatin1String("vazio")) impresso = true;
    };
    auto empregadosAtivos = [&] {
        EmpregadosAtivos([&](const QString& matricula) {
            TChamada c = Valores(true);
            c.Matricula = matricula;
            chama(c);
        });
    };
    auto empregadosDoAno = [&] {
        for (const TEmpregadoLote& e : EmpregadosDoAno(d)) {
            TChamada c = Valores(true);
            c.Matricula = e.Matricula;
            chama(c);
        }
    };
    switch (d.Lote) {
    // The print button does not come here with this value, because ImprimeEmLote refuses it; the
    // single call keeps the switch complete for other callers.
    case TLote::Nenhum:
        chama(Valores(true));
        break;
    case TLote::PorEmpregador: {
        // The extra columns are pasted right after ID_EMPREGADOR, so the text must bring its own
        // leading comma, as in ", NOME, CPF". A column that is not selected cannot be read from
        // the row, so the call then keeps the value from the window.
        const bool nome = d.ColunasEmpregador.contains(QLatin1String("NOME"));
        const bool cpf = d.ColunasEmpregador.contains(QLatin1String("CPF"));
        Linhas(fdm, QStringLiteral(" select ID_EMPREGADOR") + d.ColunasEmpregador + QStringLiteral(" from EMPREGADOR "),
               [&](const TDataSet& q) {
                   TChamada c = Valores(true);
                   c.IdEmpregador = Texto(q, "ID_EMPREGADOR");
                   if (nome) c.NoEmpregador = Texto(q, "NOME");
                   if (cpf) c.CpfEmpregador = Texto(q, "CPF");
                   chama(c);
               });
        break;
    }
    case TLote::PorEmpregadorEEmpregado:
        impresso = ImprimeEmpregadosDeCadaEmpregador(d);
        break;
    case TLote::PorEmpregado:
        // With an employer and no employee, the employees of the year are printed under that
        // employer. The other branch takes a chosen employee without an employer, both keys blank,
        // or a window that has no employer edit.
        if (edIdEmpregador && !edIdEmpregador->text().trimmed().isEmpty() && edMatricula->text().trimmed().isEmpty())
            empregadosDoAno();
        else
            impresso = ImprimeEmpregadosDeCadaEmpregador(d);
        break;
    case TLote::PorEmpregadoTodos:
        // Takes the employees of every employer who have no dismissal date. Only the employee key
        // changes from call to call; the employer values stay those of the window.
        Linhas(fdm, QStringLiteral(" select MATRICULA from EMPREGADO   where DT_DEMISSAO is null "),
               [&](const TDataSet& q) {
                   TChamada c = Valores(true);
                   c.Matricula = Texto(q, "MATRICULA");
                   chama(c);
               });
        break;
    case TLote::PorEmpregadoDoEmpregador:
        // Goes by who is employed now, not by the year of the document as PorEmpregado does:
        // someone who left in March is skipped here.
        empregadosAtivos();
        break;
    }
    return impresso;
}
