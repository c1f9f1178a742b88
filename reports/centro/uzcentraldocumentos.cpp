/*
 * Builds and runs a window with three pages: documents of the work folder, the message, and the
 * SMTP accounts. Names picked on the first page become the attachments that btnEnviarEmailClick
 * reads from disk and hands to a TEnvioSmtp, with the account that SelecionaConta copied into the
 * prv fields. Accounts are edited as rows of a list and reach the file when saved; the sending
 * side reads them back from that file. The transfer blocks its handler while events keep running,
 * so prvEnviando and prvEnvio tell the other handlers that one is under way.
 */
#include "reports/centro/uzcentraldocumentos.h"
#include "reports/centro/contasemail.h"
#include "reports/centro/envioemail.h"
#include "core/base/arquivos.h"
#include "core/base/dialogos.h"
#include "core/base/global.h"
#include "core/base/numeros.h"
#include "platform/excecao.h"
#include "platform/seam.h"
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFile>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// The two texts are more than hints: btnSelecionarClick compares the button's tooltip with the
// first one to know whether its next click selects or clears.
const QString kSelecionarTodos = QStringLiteral("Selecionar todos");
const QString kDesmarcarTodos = QStringLiteral("Desmarcar todos");

// Column positions of the accounts list. The order must match the texts given to each new row in
// AdicionaConta, the header labels and the starting widths set in the constructor.
enum ColunaConta { cAlias, cServidor, cEmail, cPorta, cAutenticacao, cTLS };

void Erro(const QString& texto)
{
    plat::seam().Mensagem({plat::TipoDialogo::Erro, QString(), texto, plat::mbOK, plat::mbOK});
}

// The parent passed in owns the widget and deletes it, here and in the two helpers below, so the
// window's pointers to them need no cleaning up.
QLineEdit* Edit(QWidget* dono, const char* nome)
{
    auto* e = new QLineEdit(dono);
    e->setObjectName(QString::fromLatin1(nome));
    return e;
}

QPushButton* Botao(QWidget* dono, const char* nome, const QString& texto, const QString& dica = {})
{
    auto* b = new QPushButton(texto, dono);
    b->setObjectName(QString::fromLatin1(nome));
    if (!dica.isEmpty()) b->setToolTip(dica);
    return b;
}

QToolButton* BotaoIcone(QWidget* dono, const char* nome, QStyle::StandardPixmap icone, const QString& dica)
{
    auto* b = new QToolButton(dono);
    b->setObjectName(QString::fromLatin1(nome));
    b->setIcon(dono->style()->standardIcon(icone));
    b->setToolTip(dica);
    b->setAutoRaise(true);
    return b;
}

// Turns the rows back into account records, in list order, for saving. The TLS mode comes from the
// cell's user data because its visible text is a label for the user and not the code the file
// holds. The fields are filled by position, so their order follows the record's.
QList<TContaEmail> ContasDaLista(const QTreeWidget* lista)
{
    QList<TContaEmail> r;
    for (int i = 0; i < lista->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* it = lista->topLevelItem(i);
        r << TContaEmail{it->text(cAlias), it->text(cServidor), it->text(cEmail), it->text(cPorta),
                         it->text(cAutenticacao), it->data(cTLS, Qt::UserRole).toString()};
    }
    return r;
}

// A column of the accounts list grows to its widest title or cell, so that no
// text is cut ("STARTTLS se dis…"); a list wider than the page scrolls sideways.
void AlargaColunas(QTreeWidget* lista)
{
    // The width of a column is the largest of its present size, its title and its cells. A column
    // of 60 with a cell that needs 75 becomes 75; one of 200 whose texts need 120 stays at 200, so
    // a width the user enlarged is not taken back.
    QHeaderView* h = lista->header();
    QStyleOptionViewItem opcao;
    opcao.initFrom(lista);
    opcao.font = lista->font();
    for (int c = 0; c < lista->columnCount(); ++c) {
        int largura = std::max(h->sectionSize(c), h->sectionSizeHint(c));
        for (int i = 0; i < lista->topLevelItemCount(); ++i) {
            const QModelIndex indice = lista->model()->index(i, c);
            // The delegate that paints the cell is asked for the size, with the list's own font,
            // so the measure includes the margins it draws and not just the letters.
            largura = std::max(largura, lista->itemDelegateForIndex(indice)->sizeHint(opcao, indice).width());
        }
        if (largura != h->sectionSize(c)) h->resizeSection(c, largura);
    }
}

void AdicionaConta(QTreeWidget* lista, const TContaEmail& c)
{
    // The mode shown as the user reads it, kept as the file writes it.
    auto* it = new QTreeWidgetItem(lista, QStringList{c.Alias, c.ServidorSMTP, c.Email, c.Porta, c.Autenticacao,
                                                      RotuloModoTLS(c.TLS)});
    it->setData(cTLS, Qt::UserRole, c.TLS);
    // Measured after the mode's code is stored and the row is in the list, so that a long text in
    // the new row counts too.
    AlargaColunas(lista);
}

} // namespace

// ---------------------------------------------------------------- lists

void TListaDocumentos::mousePressEvent(QMouseEvent* e)
{
    // A right press is kept from the base class, which could change the selection. Five rows
    // selected and a right press over one of them must leave the five, since
    // ListDocsFiltradosMouseDown offers the whole selection to the recycle bin.
    if (e->button() == Qt::RightButton) {
        e->accept();
        emit MouseDown(Qt::RightButton);
        return;
    }
    QListWidget::mousePressEvent(e);
    // Emitted after the base class has handled the press, so the handler finds the selection as
    // the click left it.
    emit MouseDown(e->button());
}

void TListaContas::mousePressEvent(QMouseEvent* e)
{
    // Unlike the documents list, the base class sees the right button too and updates the
    // selection first. ListEmailsMouseDown then asks about the selection that results from this
    // press.
    QTreeWidget::mousePressEvent(e);
    emit MouseDown(e->button());
}

// ---------------------------------------------------------------- window

TfzCentralDocumentos::TfzCentralDocumentos(QWidget* dono) : TfzForm(dono)
{
    setObjectName(QStringLiteral("fzCentralDocumentos"));
    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(0, 0, 0, 0);
    raiz->setSpacing(0);

    RzToolBar = new QToolBar(this);
    RzToolBar->setObjectName(QStringLiteral("RzToolBar"));
    RzToolBar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    btnSair = new QToolButton(RzToolBar);
    btnSair->setObjectName(QStringLiteral("btnSair"));
    btnSair->setText(QStringLiteral("Sair"));
    btnSair->setIcon(TfzForm::ImagemBarra(0));
    btnSair->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    btnLocal = new QToolButton(RzToolBar);
    btnLocal->setObjectName(QStringLiteral("btnLocal"));
    btnLocal->setIcon(style()->standardIcon(QStyle::SP_DirIcon));
    btnLocal->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    btnLocal->setAutoRaise(true);
    RzToolBar->addWidget(btnSair);
    RzToolBar->addSeparator();
    RzToolBar->addWidget(btnLocal);
    raiz->addWidget(RzToolBar);

    PageControlCentral = new QTabWidget(this);
    PageControlCentral->setObjectName(QStringLiteral("PageControl"));
    raiz->addWidget(PageControlCentral, 1);

    // ---- Documentos
    tabDocumentos = new QWidget;
    tabDocumentos->setObjectName(QStringLiteral("tabDocumentos"));
    auto* docs = new QHBoxLayout(tabDocumentos);
    auto* esquerda = new QVBoxLayout;
    auto* filtro = new QHBoxLayout;
    cbFiltros = new QComboBox(tabDocumentos);
    cbFiltros->setObjectName(QStringLiteral("cbFiltros"));
    cbFiltros->setEditable(true);
    // The box accepts typed text as a filter of its own; without this policy Qt would add each
    // typed filter to the list of choices.
    cbFiltros->setInsertPolicy(QComboBox::NoInsert);
    cbFiltros->addItems({QStringLiteral("Todos"), QStringLiteral("PDF"), QStringLiteral("HTML"), QStringLiteral("DOC"),
                         QStringLiteral("XLS"), QStringLiteral("TXT"), QStringLiteral("ZIP")});
    cbFiltros->setMinimumWidth(110);
    btnLixeira = BotaoIcone(tabDocumentos, "btnLixeira", QStyle::SP_TrashIcon, QStringLiteral("Lixeira"));
    // Needed for the drag events to be delivered to the button at all; what is accepted is then
    // decided in eventFilter.
    btnLixeira->setAcceptDrops(true);
    btnSelecionar = BotaoIcone(tabDocumentos, "btnSelecionar", QStyle::SP_DialogApplyButton, kSelecionarTodos);
    btnAtualizar = BotaoIcone(tabDocumentos, "btnAtualizar", QStyle::SP_BrowserReload,
                              QStringLiteral("Atualizar lista de documentos"));
    filtro->addWidget(new QLabel(QStringLiteral("Filtrar"), tabDocumentos));
    filtro->addWidget(cbFiltros);
    filtro->addStretch();
    filtro->addWidget(btnLixeira);
    filtro->addWidget(btnSelecionar);
    filtro->addWidget(btnAtualizar);
    ListDocsFiltrados = new TListaDocumentos(tabDocumentos);
    ListDocsFiltrados->setObjectName(QStringLiteral("ListDocsFiltrados"));
    ListDocsFiltrados->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ListDocsFiltrados->setDragEnabled(true);
    // This list gives documents away but takes no drops, so nothing dragged over it can add rows
    // that are not files of the folder.
    ListDocsFiltrados->setDragDropMode(QAbstractItemView::DragOnly);
    esquerda->addLayout(filtro);
    esquerda->addWidget(new QLabel(QStringLiteral("Lista de documentos (duplo clique para visualizar)"), tabDocumentos));
    esquerda->addWidget(ListDocsFiltrados, 1);

    auto* direita = new QHBoxLayout;
    auto* coluna = new QVBoxLayout;
    btnMoveSelecionado = Botao(tabDocumentos, "btnMoveSelecionado", QStringLiteral(">"), QStringLiteral("Move selecionado"));
    btnMoveTodos = Botao(tabDocumentos, "btnMoveTodos", QStringLiteral(">>"), QStringLiteral("Move todos"));
    btnLimpaTodos = Botao(tabDocumentos, "btnLimpaTodos", QStringLiteral("[ * ]"), QStringLiteral("Remove todos"));
    btnLimpaSelecionado = Botao(tabDocumentos, "btnLimpaSelecionado", QStringLiteral("[ x ]"),
                                QStringLiteral("Remove selecionado"));
    coluna->addStretch();
    for (QPushButton* b : {btnMoveSelecionado, btnMoveTodos, btnLimpaTodos, btnLimpaSelecionado}) {
        b->setFixedWidth(48);
        coluna->addWidget(b);
    }
    coluna->addStretch();
    auto* selecionados = new QVBoxLayout;
    ListDocsSelecionados = new TListaDocumentos(tabDocumentos);
    ListDocsSelecionados->setObjectName(QStringLiteral("ListDocsSelecionados"));
    ListDocsSelecionados->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ListDocsSelecionados->setDragEnabled(true);
    ListDocsSelecionados->setDragDropMode(QAbstractItemView::DragDrop);
    // The viewport, not the list's frame, is the widget under the mouse in a Qt item view. It must
    // accept drops itself, and it is also the object the event filter is installed on.
    ListDocsSelecionados->viewport()->setAcceptDrops(true);
    selecionados->addWidget(new QLabel(QStringLiteral("Lista de documentos selecionados"), tabDocumentos));
    selecionados->addWidget(ListDocsSelecionados, 1);
    direita->addLayout(coluna);
    direita->addLayout(selecionados, 1);
    // The document list always takes half of the page.
    docs->addLayout(esquerda, 1);
    docs->addLayout(direita, 1);
    PageControlCentral->addTab(tabDocumentos, QStringLiteral("Documentos"));

    // ---- Mensagem
    tabMensagem = new QWidget;
    tabMensagem->setObjectName(QStringLiteral("tabMensagem"));
    auto* msg = new QVBoxLayout(tabMensagem);
    auto* form = new QFormLayout;
    cbAliases = new QComboBox(tabMensagem);
    cbAliases->setObjectName(QStringLiteral("cbAliases"));
    cbAliases->setMinimumWidth(180);
    edEmailOrigem = Edit(tabMensagem, "edEmailOrigem");
    // Shows the address of the account chosen in cbAliases and cannot be typed in; the address
    // really used for sending is prvEmail.
    edEmailOrigem->setEnabled(false);
    auto* conta = new QHBoxLayout;
    conta->addWidget(cbAliases);
    conta->addWidget(edEmailOrigem, 1);
    edSenha = Edit(tabMensagem, "edSenha");
    edSenha->setEchoMode(QLineEdit::Password);
    edSenha->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 37 }"));   // "%"
    chkMostrarSenha = new QCheckBox(QStringLiteral("Mostrar senha"), tabMensagem);
    chkMostrarSenha->setObjectName(QStringLiteral("chkMostrarSenha"));
    chkExibirEmail = new QCheckBox(QStringLiteral("Exibir e-mail no remetente"), tabMensagem);
    chkExibirEmail->setObjectName(QStringLiteral("chkExibirEmail"));
    auto* senha = new QHBoxLayout;
    senha->addWidget(edSenha, 1);
    senha->addWidget(chkMostrarSenha);
    senha->addWidget(chkExibirEmail);
    edEmailDestino = Edit(tabMensagem, "edEmailDestino");
    edCopiaPara = Edit(tabMensagem, "edCopiaPara");
    edAssunto = Edit(tabMensagem, "edAssunto");
    auto* prioridade = new QHBoxLayout;
    rbAlta = new QRadioButton(QStringLiteral("Alta"), tabMensagem);
    rbAlta->setObjectName(QStringLiteral("rbAlta"));
    rbNormal = new QRadioButton(QStringLiteral("Normal"), tabMensagem);
    rbNormal->setObjectName(QStringLiteral("rbNormal"));
    rbNormal->setChecked(true);
    rbBaixa = new QRadioButton(QStringLiteral("Baixa"), tabMensagem);
    rbBaixa->setObjectName(QStringLiteral("rbBaixa"));
    prioridade->addWidget(rbAlta);
    prioridade->addWidget(rbNormal);
    prioridade->addWidget(rbBaixa);
    prioridade->addStretch();
    form->addRow(QStringLiteral("Alias (apelido) da conta"), conta);
    form->addRow(QStringLiteral("Senha"), senha);
    form->addRow(QStringLiteral("Email do destinatário"), edEmailDestino);
    form->addRow(QStringLiteral("Cópia para:"), edCopiaPara);
    form->addRow(QStringLiteral("Assunto"), edAssunto);
    form->addRow(QStringLiteral("Prioridade"), prioridade);
    RichMensagem = new QTextEdit(tabMensagem);
    RichMensagem->setObjectName(QStringLiteral("RichMensagem"));
    auto* botoes = new QHBoxLayout;
    btnEnviarEmail = Botao(tabMensagem, "btnEnviarEmail", QStringLiteral("Enviar E-mail"));
    btnCancelarEnvio = Botao(tabMensagem, "btnCancelarEnvio", QStringLiteral("Cancelar envio"));
    // Enabled by btnEnviarEmailClick for the length of a sending and disabled again after it.
    btnCancelarEnvio->setEnabled(false);
    btnLimparMensagem = Botao(tabMensagem, "btnLimparMensagem", QStringLiteral("Limpar Mensagem"));
    botoes->addWidget(btnEnviarEmail);
    botoes->addWidget(btnCancelarEnvio);
    botoes->addWidget(btnLimparMensagem);
    botoes->addStretch();
    pnlLogMensagem = new QLabel(tabMensagem);
    pnlLogMensagem->setObjectName(QStringLiteral("pnlLogMensagem"));
    pnlLogMensagem->setFrameShape(QFrame::StyledPanel);
    pnlLogMensagem->setMinimumHeight(24);
    msg->addLayout(form);
    msg->addWidget(RichMensagem, 1);
    msg->addLayout(botoes);
    msg->addWidget(pnlLogMensagem);
    PageControlCentral->addTab(tabMensagem, QStringLiteral("Mensagem"));

    // ---- E-mails
    tabEmails = new QWidget;
    tabEmails->setObjectName(QStringLiteral("tabEmails"));
    auto* contas = new QVBoxLayout(tabEmails);
    auto* campos = new QFormLayout;
    edServidorSMTP = Edit(tabEmails, "edServidorSMTP");
    edEmail = Edit(tabEmails, "edEmail");
    edPorta = Edit(tabEmails, "edPorta");
    edPorta->setMaximumWidth(90);
    edAlias = Edit(tabEmails, "edAlias");
    campos->addRow(QStringLiteral("Servidor (SMTP)"), edServidorSMTP);
    campos->addRow(QStringLiteral("Conta (E-mail)"), edEmail);
    campos->addRow(QStringLiteral("Porta"), edPorta);
    campos->addRow(QStringLiteral("Alias (apelido) da conta"), edAlias);
    auto* grupos = new QHBoxLayout;
    grpAutenticacao = new QGroupBox(QStringLiteral("Requer autenticação?"), tabEmails);
    grpAutenticacao->setObjectName(QStringLiteral("grpAutenticacao"));
    auto* autenticacao = new QHBoxLayout(grpAutenticacao);
    rbAutenticacaoSim = new QRadioButton(QStringLiteral("Sim"), grpAutenticacao);
    rbAutenticacaoNao = new QRadioButton(QStringLiteral("Não"), grpAutenticacao);
    rbAutenticacaoSim->setChecked(true);
    autenticacao->addWidget(rbAutenticacaoSim);
    autenticacao->addWidget(rbAutenticacaoNao);
    grpTLS = new QGroupBox(QStringLiteral("SSL / TLS"), tabEmails);
    grpTLS->setObjectName(QStringLiteral("grpTLS"));
    auto* tls = new QHBoxLayout(grpTLS);
    // One button per mode, in the order of ModosTLS(). The position in rbTLS is the one link
    // between a button and its mode: ModoTLSMarcado and ListEmailsDblClick convert by index, so
    // both lists must keep the same order and length.
    for (const QString& m : ModosTLS()) {
        auto* rb = new QRadioButton(RotuloModoTLS(m), grpTLS);
        rb->setObjectName(QStringLiteral("rb") + m);
        tls->addWidget(rb);
        rbTLS << rb;
    }
    // The default mode has to be one of ModosTLS(): indexOf gives -1 for a missing one, which is
    // no valid position for at().
    rbTLS.at(ModosTLS().indexOf(ModoTLSPadrao()))->setChecked(true);
    grupos->addWidget(grpAutenticacao);
    grupos->addWidget(grpTLS);
    grupos->addStretch();
    auto* acoes = new QHBoxLayout;
    btnIncluirEmail = Botao(tabEmails, "btnIncluirEmail", QStringLiteral("Incluir Conta (e-mail)"));
    btnLimparConfiguracoes = Botao(tabEmails, "btnLimparConfiguracoes", QStringLiteral("Limpar Configurações"));
    btnCancelar = Botao(tabEmails, "btnCancelar", QStringLiteral("Cancelar edição"));
    btnSalvar = Botao(tabEmails, "btnSalvar", QStringLiteral("Salvar Configurações"));
    btnEditarEmail = Botao(tabEmails, "btnEditarEmail", QStringLiteral("Editar e-mail selecionado"));
    for (QPushButton* b : {btnIncluirEmail, btnLimparConfiguracoes, btnCancelar, btnSalvar, btnEditarEmail})
        acoes->addWidget(b);
    acoes->addStretch();
    ListEmails = new TListaContas(tabEmails);
    ListEmails->setObjectName(QStringLiteral("ListEmails"));
    // One column for each value of ColunaConta, cAlias to cTLS.
    ListEmails->setColumnCount(6);
    ListEmails->setHeaderLabels({QStringLiteral("Alias"), QStringLiteral("Servidor SMTP"), QStringLiteral("E-mail"),
                                 QStringLiteral("Porta"), QStringLiteral("Autenticação"), QStringLiteral("SSL / TLS")});
    ListEmails->setRootIsDecorated(false);
    ListEmails->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListEmails->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ListEmails->setAlternatingRowColors(true);
    // The last column keeps its text's width too, not what the page leaves it.
    ListEmails->header()->setStretchLastSection(false);
    // Starting widths by column number, such as 140 for the alias and 60 for the port. They act as
    // minimums, since AlargaColunas right after can widen them but not narrow them.
    for (const auto& [coluna, largura] : {std::pair{0, 140}, {1, 200}, {2, 220}, {3, 60}, {4, 100}, {5, 160}})
        ListEmails->header()->resizeSection(coluna, largura);
    AlargaColunas(ListEmails);
    ListEmails->setStyleSheet(QStringLiteral("QTreeView::item { border-right: 1px solid #d0d0d0;"
                                             " border-bottom: 1px solid #d0d0d0; }"));
    contas->addLayout(campos);
    contas->addLayout(grupos);
    contas->addLayout(acoes);
    contas->addWidget(ListEmails, 1);
    PageControlCentral->addTab(tabEmails, QStringLiteral("E-mails"));

    // ---- handlers
    connect(btnSair, &QToolButton::clicked, this, [this] { btnSairClick(); });
    connect(btnAtualizar, &QToolButton::clicked, this, [this] { btnAtualizarClick(); });
    connect(btnSelecionar, &QToolButton::clicked, this, [this] { btnSelecionarClick(); });
    connect(btnMoveSelecionado, &QPushButton::clicked, this, [this] { btnMoveSelecionadoClick(); });
    connect(btnMoveTodos, &QPushButton::clicked, this, [this] { btnMoveTodosClick(); });
    connect(btnLimpaTodos, &QPushButton::clicked, this, [this] { btnLimpaTodosClick(); });
    connect(btnLimpaSelecionado, &QPushButton::clicked, this, [this] { btnLimpaSelecionadoClick(); });
    // activated is raised by a choice of the user and not by changes made in code; text that was
    // typed arrives through editingFinished, connected next.
    connect(cbFiltros, &QComboBox::activated, this, [this] { cbFiltrosChange(); });
    connect(cbFiltros->lineEdit(), &QLineEdit::editingFinished, this, [this] { cbFiltrosChange(); });
    connect(ListDocsFiltrados, &QListWidget::itemDoubleClicked, this, [this] { ListDocsFiltradosDblClick(); });
    connect(ListDocsFiltrados, &TListaDocumentos::MouseDown, this,
            [this](Qt::MouseButton b) { ListDocsFiltradosMouseDown(b); });
    // This signal also comes from changes made in code, such as filling the box, which is why
    // cbAliasesChange checks prvMudandoAlias before doing anything.
    connect(cbAliases, &QComboBox::currentIndexChanged, this, [this] { cbAliasesChange(); });
    connect(chkMostrarSenha, &QCheckBox::clicked, this, [this] { chkMostrarSenhaClick(); });
    connect(chkExibirEmail, &QCheckBox::clicked, this, [this] { chkMostrarSenhaClick(); });
    connect(btnEnviarEmail, &QPushButton::clicked, this, [this] { btnEnviarEmailClick(); });
    connect(btnCancelarEnvio, &QPushButton::clicked, this, [this] { CancelaEnvio(); });
    connect(btnLimparMensagem, &QPushButton::clicked, this, [this] { btnLimparMensagemClick(); });
    connect(btnIncluirEmail, &QPushButton::clicked, this, [this] { btnIncluirEmailClick(); });
    connect(btnLimparConfiguracoes, &QPushButton::clicked, this, [this] { btnLimparConfiguracoesClick(); });
    connect(btnCancelar, &QPushButton::clicked, this, [this] { btnCancelarClick(); });
    connect(btnSalvar, &QPushButton::clicked, this, [this] { btnSalvarClick(); });
    // The edit button and a double click share one handler, which works on the selected rows and
    // not on the row clicked.
    connect(btnEditarEmail, &QPushButton::clicked, this, [this] { ListEmailsDblClick(); });
    connect(ListEmails, &QTreeWidget::itemDoubleClicked, this, [this] { ListEmailsDblClick(); });
    connect(ListEmails, &TListaContas::MouseDown, this, [this](Qt::MouseButton b) { ListEmailsMouseDown(b); });
    connect(PageControlCentral, &QTabWidget::currentChanged, this, [this] { PageControlChange(); });
    // Both drop targets are plain Qt widgets, so their drag events are caught here instead of in
    // subclasses of their own.
    btnLixeira->installEventFilter(this);
    ListDocsSelecionados->viewport()->installEventFilter(this);

    resize(860, 560);
}

// Drops reach the handlers with the list the drag started in.
bool TfzCentralDocumentos::eventFilter(QObject* o, QEvent* e)
{
    // Also called for the whole application, from before the lists exist.
    const bool lixeira = btnLixeira && o == btnLixeira;
    // The pointer is tested before its viewport is asked for, because a call can come before the
    // constructor has created the list.
    const bool selecao = ListDocsSelecionados && o == ListDocsSelecionados->viewport();
    if (lixeira || selecao) {
        switch (e->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            // Drag enter and drag move events both derive from QDropEvent in Qt, so one cast
            // serves the two cases.
            auto* d = static_cast<QDropEvent*>(e);
            const bool aceita = lixeira ? btnLixeiraDragOver(d->source()) : ListDocsSelecionadosDragOver(d->source());
            if (aceita) {
                // The action is forced to copy: after a drag that ends as a move, a Qt item view
                // removes the dragged rows from the list they came from.
                d->setDropAction(Qt::CopyAction);
                d->accept();
            } else {
                d->ignore();
            }
            // The event ends here whether accepted or refused; passed on, the target's own drag
            // handling could change the answer.
            return true;
        }
        case QEvent::Drop: {
            auto* d = static_cast<QDropEvent*>(e);
            // Copy: the list the drag came from keeps its names until the handler decides.
            d->setDropAction(Qt::CopyAction);
            d->accept();
            // The question of the recycle bin waits until the drag has ended.
            QObject* origem = d->source() == ListDocsFiltrados ? ListDocsFiltrados : nullptr;
            // Runs the handler from the event loop, after this event has returned. The drag's
            // source is reduced beforehand to the documents list or null, and the lambda keeps
            // that pointer because the event itself is gone by then. With this window as the
            // context object, Qt drops the call if the window is destroyed first.
            QMetaObject::invokeMethod(
                this,
                [this, lixeira, origem] {
                    // A null source, from a drag begun elsewhere, does nothing in either handler,
                    // as both compare it with ListDocsFiltrados again.
                    if (lixeira) btnLixeiraDragDrop(origem);
                    else ListDocsSelecionadosDragDrop(origem);
                },
                Qt::QueuedConnection);
            return true;
        }
        default: break;
        }
    }
    return TfzForm::eventFilter(o, e);
}

// ---------------------------------------------------------------- life cycle

void TfzCentralDocumentos::FormCreate()
{
    TfzForm::FormCreate();
    setWindowTitle(QStringLiteral("Central de Documentos"));
    btnLocal->setText(PastaWork);
    // Must be set before the accounts are loaded: CarregaContasEmail and SelecionaConta both read
    // from this path.
    prvArquivoIni = ArquivoContasEmail();
    CarregaContasEmail();
    PageControlCentral->setCurrentIndex(0);
}

void TfzCentralDocumentos::FormActivate()
{
    TfzForm::FormActivate();
    // Widths kept from an earlier session may be narrower than the texts now listed.
    AlargaColunas(ListEmails);
}

void TfzCentralDocumentos::FormShow()
{
    TfzForm::FormShow();
    ListaDocumentos(QStringLiteral("*"));
    // The default subject is written at each showing and replaces whatever the field held before.
    edAssunto->setText(GetAssuntoPadrao());
}

void TfzCentralDocumentos::btnSairClick() { Close(); }

void TfzCentralDocumentos::PageControlChange()
{
    // Puts the cursor in the page's first field to fill in; the documents page leaves the focus
    // where it is.
    if (PageControlCentral->currentWidget() == tabMensagem) cbAliases->setFocus();
    else if (PageControlCentral->currentWidget() == tabEmails) edServidorSMTP->setFocus();
}

// ---------------------------------------------------------------- documents

void TfzCentralDocumentos::ListaDocumentos(const QString& filtro)
{
    // Emptied first because the listing below goes mask by mask into the same widget, each one
    // adding to the rows before it.
    ListDocsFiltrados->clear();
    // The folder the settings name now: Preferences may have changed it since the
    // centre opened.
    const QString pasta = RecuperaPastaWork();
    btnLocal->setText(pasta);
    const QStringList mascaras = MascarasDocumentos(filtro);
    for (const QString& m : mascaras) ListaArquivos(pasta, m, ListDocsFiltrados, false);
    // With several masks the names arrive in one group per mask; sorting merges them into a single
    // alphabetical list. With one mask the order stays as ListaArquivos delivered it.
    if (mascaras.size() > 1) ListDocsFiltrados->sortItems();
}

// Asks for "*" and not for the text of the filter box, which keeps what it showed.
void TfzCentralDocumentos::btnAtualizarClick() { ListaDocumentos(QStringLiteral("*")); }

void TfzCentralDocumentos::cbFiltrosChange()
{
    // Two signals lead here, the choice in the box and the end of typing. The flag makes a call
    // that arrives while a listing is running return at once instead of clearing and filling the
    // list inside it.
    if (prvMudandoFiltro) return;
    prvMudandoFiltro = true;
    ListaDocumentos(cbFiltros->currentText());
    prvMudandoFiltro = false;
}

void TfzCentralDocumentos::ListDocsFiltradosDblClick()
{
    // Opens each selected document, not just the one under the mouse: with three rows selected,
    // three documents are opened.
    for (int i = 0; i < ListDocsFiltrados->count(); ++i) {
        const QListWidgetItem* it = ListDocsFiltrados->item(i);
        if (!it->isSelected()) continue;
        // The name is joined to the folder with nothing in between, so PastaWork has to end in a
        // separator. The same holds where files are recycled and attached.
        AbreDocumento(PastaWork + it->text());
    }
}

void TfzCentralDocumentos::btnSelecionarClick()
{
    if (btnSelecionar->toolTip() == kSelecionarTodos) {
        ListDocsFiltrados->selectAll();
        btnSelecionar->setToolTip(kDesmarcarTodos);
    } else {
        ListDocsFiltrados->clearSelection();
        btnSelecionar->setToolTip(kSelecionarTodos);
    }
}

void TfzCentralDocumentos::ListDocsFiltradosMouseDown(Qt::MouseButton Button)
{
    // A press that leaves nothing selected changes neither the button nor the files.
    if (ListDocsFiltrados->selectedItems().isEmpty()) return;
    // With something selected, the next click on btnSelecionar is made to clear the selection,
    // even if just one row is selected.
    btnSelecionar->setToolTip(kDesmarcarTodos);
    if (Button == Qt::RightButton) EnviaParaLixeira();
}

void TfzCentralDocumentos::EnviaParaLixeira()
{
    // Reached by a right press and by a drop on btnLixeira; the question is not asked when there
    // is nothing to send.
    if (ListDocsFiltrados->selectedItems().isEmpty()) return;
    if (!Confirma(QStringLiteral("Confirma envio do(s) documento(s) selecionado(s) para a lixeira?"),
                  QStringLiteral("YES")))
        return;
    QStringList ficaram;
    // Runs from the last row to the first because taking a row out moves the later ones up. With
    // rows 1 and 3 of five selected, 3 goes first and 1 keeps its number; going forward, the loop
    // would skip the row after each one removed.
    for (int i = ListDocsFiltrados->count() - 1; i >= 0; --i) {
        QListWidgetItem* it = ListDocsFiltrados->item(i);
        if (!it->isSelected()) continue;
        // Failures are put at the front since the loop runs backwards, which leaves the names in
        // the order the list showed them.
        if (!EnviaLixeira(PastaWork + it->text())) ficaram.prepend(PastaWork + it->text());
        // takeItem hands the item over to the caller, so it has to be deleted here. The row goes
        // even when its file could not be recycled.
        delete ListDocsFiltrados->takeItem(i);
    }
    // Reads the folder again under the current filter, so that a file that stayed on disk shows up
    // in the list again before the warning about it appears.
    ListaDocumentos(cbFiltros->currentText());
    if (!ficaram.isEmpty())
        ExibeDialogo(TextoFalhaLixeira(ficaram), plat::TipoDialogo::Aviso, plat::mbOK, 0, plat::mrOk);
}

// Accepts drags from the folder's list alone; names dragged from the list of selected documents
// are refused, as those rows are choices and not files to recycle.
bool TfzCentralDocumentos::btnLixeiraDragOver(QObject* Source) const { return Source == ListDocsFiltrados; }

void TfzCentralDocumentos::btnLixeiraDragDrop(QObject* Source)
{
    // The names carried by the drag are not read: what goes to the bin is the present selection of
    // ListDocsFiltrados, after the usual question.
    if (Source == ListDocsFiltrados) EnviaParaLixeira();
}

bool TfzCentralDocumentos::ListDocsSelecionadosDragOver(QObject* Source) const
{
    return Source == ListDocsFiltrados;
}

void TfzCentralDocumentos::ListDocsSelecionadosDragDrop(QObject* Source)
{
    // A drop does the same as the ">" button, so the names are added at the end and the place
    // where they were dropped does not count.
    if (Source == ListDocsFiltrados) btnMoveSelecionadoClick();
}

void TfzCentralDocumentos::btnMoveSelecionadoClick()
{
    // Copies names, leaving the folder's list and its selection as they were. A name already
    // chosen is skipped, so a document is not attached twice: with A and B selected and B already
    // on the right, just A is added.
    for (int i = 0; i < ListDocsFiltrados->count(); ++i) {
        const QListWidgetItem* it = ListDocsFiltrados->item(i);
        if (!it->isSelected() || it->text().isEmpty()) continue;
        if (ListDocsSelecionados->findItems(it->text(), Qt::MatchExactly).isEmpty())
            ListDocsSelecionados->addItem(it->text());
    }
}

void TfzCentralDocumentos::btnMoveTodosClick()
{
    // Starts again from an empty list, which drops names chosen earlier under another filter and
    // makes a check for duplicates unnecessary.
    ListDocsSelecionados->clear();
    for (int i = 0; i < ListDocsFiltrados->count(); ++i) ListDocsSelecionados->addItem(ListDocsFiltrados->item(i)->text());
}

void TfzCentralDocumentos::btnLimpaSelecionadoClick()
{
    // Backwards for the same reason as in EnviaParaLixeira: each removal shifts the rows after it.
    // Files on disk are not touched.
    for (int i = ListDocsSelecionados->count() - 1; i >= 0; --i)
        if (ListDocsSelecionados->item(i)->isSelected()) delete ListDocsSelecionados->takeItem(i);
}

void TfzCentralDocumentos::btnLimpaTodosClick() { ListDocsSelecionados->clear(); }

// ---------------------------------------------------------------- accounts

void TfzCentralDocumentos::CarregaContasEmail()
{
    // Clearing and filling the box changes its current index, and each change calls
    // cbAliasesChange. The flag silences those calls, which would otherwise read an account and
    // wipe the typed password during the load.
    prvMudandoAlias = true;
    cbAliases->clear();
    ListEmails->clear();
    const QList<TContaEmail> contas = LeContasEmail(prvArquivoIni);
    for (const TContaEmail& c : contas) {
        cbAliases->addItem(c.Alias);
        AdicionaConta(ListEmails, c);
    }
    prvMudandoAlias = false;
    if (contas.isEmpty()) {
        cbAliases->setCurrentIndex(-1);
        edEmailOrigem->clear();
        // An account removed from the file can no longer send.
        SelecionaConta(QString());
        return;
    }
    cbAliases->setCurrentIndex(0);
    // Called explicitly because the box already moved to its first item when that was added, under
    // the flag. Setting index 0 again raises no signal, so cbAliasesChange would not fetch the
    // account.
    SelecionaConta(contas.first().Alias);
    edEmailOrigem->setText(prvEmail);
}

void TfzCentralDocumentos::SelecionaConta(const QString& alias)
{
    // Takes the account from the file and not from ListEmails, so rows not saved yet have no
    // effect on sending. An empty alias clears the chosen account, and the empty prvEmail that
    // results stops btnEnviarEmailClick.
    const TContaEmail c = alias.isEmpty() ? TContaEmail{} : LeContaEmail(prvArquivoIni, alias);
    prvAlias = c.Alias;
    prvServidorSMTP = c.ServidorSMTP;
    prvEmail = c.Email;
    prvPorta = c.Porta;
    prvAutenticacao = c.Autenticacao;
    prvTLS = c.TLS;
}

bool TfzCentralDocumentos::ExisteAlias(const QString& alias) const
{
    // Compares without regard to case, so "Loja" and "LOJA" count as the same account. It looks at
    // the rows on screen, including those not saved yet.
    for (int i = 0; i < ListEmails->topLevelItemCount(); ++i)
        if (ListEmails->topLevelItem(i)->text(cAlias).compare(alias, Qt::CaseInsensitive) == 0) return true;
    return false;
}

QString TfzCentralDocumentos::ModoTLSMarcado() const
{
    // A button's position gives its mode in ModosTLS(); if none is checked the default mode is
    // returned.
    for (qsizetype i = 0; i < rbTLS.size(); ++i)
        if (rbTLS.at(i)->isChecked()) return ModosTLS().at(i);
    return ModoTLSPadrao();
}

void TfzCentralDocumentos::btnIncluirEmailClick()
{
    // Values are trimmed before the checks, so a field with nothing but spaces counts as empty. If
    // one of the four is missing the method returns without a message and leaves the fields as
    // typed.
    const QString servidor = edServidorSMTP->text().trimmed(), email = edEmail->text().trimmed(),
                  porta = edPorta->text().trimmed(), alias = edAlias->text().trimmed();
    if (servidor.isEmpty() || email.isEmpty() || porta.isEmpty() || alias.isEmpty()) return;
    if (ExisteAlias(alias)) {
        ExibeMensagem(QStringLiteral("Já existe esse alias na lista!"));
        edAlias->setFocus();
        return;
    }
    // The account's section would overwrite the list of accounts itself.
    if (alias.compare(QLatin1String("Emails"), Qt::CaseInsensitive) == 0) {
        ExibeMensagem(QStringLiteral("Esse alias é reservado; escolha outro!"));
        edAlias->setFocus();
        return;
    }
    // Adds a row and nothing else: the account reaches the file with btnSalvarClick, and cbAliases
    // offers it after the reload that follows. The values go by position, in the record's field
    // order.
    AdicionaConta(ListEmails, {alias, servidor, email, porta,
                               rbAutenticacaoSim->isChecked() ? QStringLiteral("S") : QStringLiteral("N"),
                               ModoTLSMarcado()});
    btnLimparConfiguracoesClick();
}

void TfzCentralDocumentos::ListEmailsDblClick()
{
    // Gathered by walking the rows from the top, so that "first" means the highest on the list;
    // selectedItems() promises no such order.
    QList<QTreeWidgetItem*> selecionadas;
    for (int i = 0; i < ListEmails->topLevelItemCount(); ++i)
        if (ListEmails->topLevelItem(i)->isSelected()) selecionadas << ListEmails->topLevelItem(i);
    if (selecionadas.isEmpty()) return;
    const QTreeWidgetItem* primeira = selecionadas.first();
    edAlias->setText(primeira->text(cAlias).trimmed());
    edServidorSMTP->setText(primeira->text(cServidor).trimmed());
    edEmail->setText(primeira->text(cEmail).trimmed());
    edPorta->setText(primeira->text(cPorta).trimmed());
    const QString autenticacao = primeira->text(cAutenticacao).trimmed();
    // A text other than "S" or "N" leaves the buttons as they were.
    if (autenticacao == QLatin1String("S")) rbAutenticacaoSim->setChecked(true);
    else if (autenticacao == QLatin1String("N")) rbAutenticacaoNao->setChecked(true);
    // Looks up the stored code, not the label on screen. An unknown code gives -1 and leaves the
    // mode buttons alone.
    const qsizetype modo = ModosTLS().indexOf(primeira->data(cTLS, Qt::UserRole).toString());
    if (modo >= 0) rbTLS.at(modo)->setChecked(true);
    // Deleting a tree item also takes it out of the list. The row must be gone while it is edited,
    // or ExisteAlias would refuse its own alias when btnIncluirEmail puts it back. It comes last
    // because the fields above were still being read from it. btnCancelarClick brings the saved
    // version back from the file.
    qDeleteAll(selecionadas);
    edServidorSMTP->setFocus();
}

void TfzCentralDocumentos::ListEmailsMouseDown(Qt::MouseButton Button)
{
    if (Button != Qt::RightButton || ListEmails->selectedItems().isEmpty()) return;
    if (!Confirma(QStringLiteral("Excluir o item selecionado?"), QStringLiteral("YES"))) return;
    // selectedItems() returns a separate list, so deleting the items does not disturb the loop
    // over them. The file keeps the accounts until btnSalvarClick.
    qDeleteAll(ListEmails->selectedItems());
}

void TfzCentralDocumentos::btnLimparConfiguracoesClick()
{
    edServidorSMTP->clear();
    edEmail->clear();
    edPorta->clear();
    edAlias->clear();
    // Returns to the same choices the page opens with: login required and the default TLS mode.
    rbAutenticacaoSim->setChecked(true);
    rbTLS.at(ModosTLS().indexOf(ModoTLSPadrao()))->setChecked(true);
}

void TfzCentralDocumentos::btnCancelarClick()
{
    btnLimparConfiguracoesClick();
    // Reading the file again drops what was added, removed or taken out for editing since the last
    // save.
    CarregaContasEmail();
}

void TfzCentralDocumentos::btnSalvarClick()
{
    try {
        // Writes the complete list as shown. If that throws, the reason is displayed and the
        // method leaves before the reload, so the rows on screen are not lost and saving can be
        // tried again.
        GravaContasEmail(prvArquivoIni, ContasDaLista(ListEmails));
    } catch (const std::exception& e) {
        Erro(TextoExcecao(e));
        return;
    }
    ExibeMensagem(QStringLiteral("Configurações salvas!"));
    // Brings cbAliases into line with what was saved. The first account becomes the chosen one,
    // whichever was chosen before.
    CarregaContasEmail();
}

// ---------------------------------------------------------------- message

void TfzCentralDocumentos::cbAliasesChange()
{
    // Set while CarregaContasEmail fills the box, when the index changes are not choices of the
    // user.
    if (prvMudandoAlias) return;
    prvMudandoAlias = true;
    if (cbAliases->count() > 0) {
        SelecionaConta(cbAliases->currentText());
        edEmailOrigem->setText(prvEmail);
    }
    // The password was typed for the previous account; clearing it keeps it from being sent to the
    // server of the new one.
    edSenha->clear();
    prvMudandoAlias = false;
}

void TfzCentralDocumentos::chkMostrarSenhaClick()
{
    edSenha->setEchoMode(chkMostrarSenha->isChecked() ? QLineEdit::Normal : QLineEdit::Password);
}

QString TfzCentralDocumentos::GetAssuntoPadrao() const
{
    TbsFileVersion versao;
    // Gives the product name from the version data followed by the fixed text: a product called
    // "Loja" yields "Loja - Remessa de Documentos".
    return versao.GetProductName() + QStringLiteral(" - Remessa de Documentos");
}

void TfzCentralDocumentos::btnLimparMensagemClick() { RichMensagem->clear(); }

void TfzCentralDocumentos::Progresso(const QString& texto)
{
    pnlLogMensagem->setText(texto);
    // Lets the label repaint while btnEnviarEmailClick holds the thread. Clicks are handled here
    // too, so a cancel, a close or another handler can run before this call returns; the state
    // they look at must be set beforehand.
    QCoreApplication::processEvents();
}

void TfzCentralDocumentos::btnEnviarEmailClick()
{
    // Events are processed during a sending, so this handler can be entered again; a second call
    // would replace prvEnvio while the first transfer still runs.
    if (prvEnviando) return;
    pnlLogMensagem->clear();
    if (edEmailDestino->text().trimmed().isEmpty()) {
        ExibeMensagem(QStringLiteral("E-mail do destinatário não indicado!"));
        edEmailDestino->setFocus();
        return;
    }
    if (edAssunto->text().trimmed().isEmpty()) edAssunto->setText(GetAssuntoPadrao());
    // A server that takes mail without a login needs no password.
    if (prvAutenticacao != QLatin1String("N") && edSenha->text().trimmed().isEmpty()) {
        ExibeMensagem(QStringLiteral("Digite a senha!"));
        edSenha->setFocus();
        return;
    }
    // Empty when no account is loaded, as SelecionaConta leaves it for an empty alias.
    if (prvEmail.isEmpty()) {
        ExibeMensagem(QStringLiteral("Conta de email não identificada!"));
        cbAliases->setFocus();
        return;
    }

    // The flag, the buttons and prvEnvio are set before the first Progresso, which processes
    // events: a cancel clicked that early already finds the sender, and TEnvioSmtp keeps the
    // request until Envia runs.
    prvEnviando = true;
    btnEnviarEmail->setEnabled(false);
    btnCancelarEnvio->setEnabled(true);
    // Lives on this method's stack, and prvEnvio merely points to it. The pointer is therefore
    // valid until the method ends and has to be cleared before that.
    TEnvioSmtp envio;
    prvEnvio = &envio;
    Progresso(QStringLiteral("Iniciando mensagem..."));
    try {
        TServidorSmtp servidor;
        // Done inside the try, like the rest of the preparation, so that an exception over the
        // port's text ends in the log line and the buttons are still restored.
        servidor.Porta = StrToInt(prvPorta.trimmed());
        servidor.Servidor = prvServidorSMTP;
        servidor.Usuario = prvEmail;
        // Comes from the field on the page; the account record has six fields and none of them is
        // a password.
        servidor.Senha = edSenha->text();
        servidor.Autentica = prvAutenticacao == QLatin1String("S");
        servidor.TLS = ModoTLSDoTexto(prvTLS);
        // Both limits are in milliseconds and replace the defaults of 10000 in TServidorSmtp.
        servidor.TempoConexao = pubTempoConexao;
        servidor.TempoResposta = pubTempoResposta;

        TMensagemEmail m;
        m.Remetente = prvEmail;
        // The name shown to the recipient: with the box checked it is the address itself,
        // otherwise the account's alias, as in "Loja" for the account of that alias.
        m.NomeRemetente = chkExibirEmail->isChecked() ? prvEmail : prvAlias;
        m.Destinatarios = edEmailDestino->text();
        if (!edCopiaPara->text().trimmed().isEmpty()) m.CopiaPara = edCopiaPara->text();
        m.Assunto = edAssunto->text();
        // The body goes as plain text, so fonts and colours applied in the editor are left out.
        m.Corpo = RichMensagem->toPlainText();
        // All attachments are read into memory before the connection is opened. One that cannot be
        // read throws and ends the attempt with nothing sent, instead of a message that lacks a
        // document.
        for (int i = 0; i < ListDocsSelecionados->count(); ++i) {
            const QString nome = ListDocsSelecionados->item(i)->text();
            Progresso(QStringLiteral("Anexando documentos: ") + nome);
            QFile arquivo(PastaWork + nome);
            if (!arquivo.open(QIODevice::ReadOnly))
                throw Exception(QStringLiteral("Não foi possível ler o documento %1!").arg(nome));
            m.Anexos << TAnexoEmail{nome, arquivo.readAll()};
        }
        // The three buttons exclude one another, and "Normal" is also the result if neither of the
        // other two is checked.
        m.Prioridade = rbAlta->isChecked()    ? PrioridadeEmail::Alta
                       : rbBaixa->isChecked() ? PrioridadeEmail::Baixa
                                              : PrioridadeEmail::Normal;

        Progresso(QStringLiteral("Estabelecendo conexão..."));
        // Runs between the steps of the transfer. Without it the window would not repaint, and
        // neither the cancel button nor a request to close would be handled before the end.
        envio.AoAguardar = [] { QCoreApplication::processEvents(); };
        envio.AoConectar = [this] { Progresso(QStringLiteral("Iniciando o envio da mensagem...")); };
        // Blocks until the message is accepted and throws otherwise, so the success text below is
        // reached by a completed sending alone.
        envio.Envia(servidor, m);
        Progresso(QStringLiteral("Mensagem enviada!"));
    } catch (const std::exception& e) {
        // A cancel arrives here as well, since Envia ends it with an exception: the label then
        // reads "ERRO: Envio cancelado.".
        Progresso(QStringLiteral("ERRO: ") + TextoExcecao(e));
    }
    // Reached after success and after a caught failure alike. The pointer is cleared while the
    // sender still exists, and no events are processed from here to the end, so no handler sees a
    // half-restored state. Until then FormClose refuses to free the window, because this method is
    // still using its members.
    prvEnvio = nullptr;
    btnCancelarEnvio->setEnabled(false);
    btnEnviarEmail->setEnabled(true);
    prvEnviando = false;
}

void TfzCentralDocumentos::CancelaEnvio()
{
    // Called by the cancel button and by FormClose. It just marks the sender and returns; the
    // transfer stops at its next step, back in btnEnviarEmailClick. With no sending under way the
    // pointer is null and nothing happens.
    if (prvEnvio) prvEnvio->Cancela();
}
