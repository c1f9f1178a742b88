/*
 * Edits the options and the fixed payslip message of one employee. Carrega reads the stored record
 * into a list of check boxes and a text box; btnGravarClick builds the record again from them,
 * stores it and reloads. List and record are matched by position alone, so both directions must
 * keep the same order. The registration in edMatricula is the key for reading and writing, and
 * must be filled in before the window is shown.
 */
#include "registers/cadastros/parametrizarempregado.h"
#include "registers/janelas/controlesjanela.h"
#include "registers/janelas/grupocadastro.h"
#include "registers/calculos/regrascadastro.h"
#include "registers/dados/regrascadastro_banco.h"
#include "shell/janelas/validacaojanela.h"
#include "core/dac/udac.h"
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

TfParametrizarEmpregado::TfParametrizarEmpregado(QWidget* dono) : TfzFormBar(dono)
{
    setObjectName(QStringLiteral("fParametrizarEmpregado"));
    FormStyle = fsNormal;
    BorderStyle = bsDialog;

    btnGravar = AdicionaBotaoBarra(RzToolBar, QStringLiteral("btnGravar"), QStringLiteral("Gravar"), 5);
    connect(btnGravar, &QToolButton::clicked, this, [this] { btnGravarClick(); });

    auto* corpo = new QVBoxLayout(Corpo);
    auto* empregado = new QHBoxLayout;
    edMatricula = new QLineEdit(Corpo);
    edMatricula->setObjectName(QStringLiteral("edMatricula"));
    edMatricula->setMaximumWidth(80);
    edNome = new QLineEdit(Corpo);
    edNome->setObjectName(QStringLiteral("edNome"));
    // The registration is read again when saving, so typing over it would store these options
    // under another employee.
    for (QLineEdit* e : {edMatricula, edNome}) SomenteLeitura(e);
    empregado->addWidget(new QLabel(QStringLiteral("Matrícula"), Corpo));
    empregado->addWidget(edMatricula);
    empregado->addWidget(new QLabel(QStringLiteral("Nome"), Corpo));
    empregado->addWidget(edNome, 1);
    corpo->addLayout(empregado);

    listParametros = new QListWidget(Corpo);
    listParametros->setObjectName(QStringLiteral("listParametros"));
    corpo->addWidget(listParametros, 1);
    auto* marcas = new QHBoxLayout;
    btnMarcarTodos = new QPushButton(QStringLiteral("Marcar Todos"), Corpo);
    btnMarcarTodos->setObjectName(QStringLiteral("btnMarcarTodos"));
    btnDesmarcarTodos = new QPushButton(QStringLiteral("Desmarcar Todos"), Corpo);
    btnDesmarcarTodos->setObjectName(QStringLiteral("btnDesmarcarTodos"));
    marcas->addWidget(btnMarcarTodos);
    marcas->addWidget(btnDesmarcarTodos);
    marcas->addStretch();
    corpo->addLayout(marcas);

    corpo->addWidget(
        new QLabel(QStringLiteral("Mensagem (texto fixo para os contracheques). No máximo 3 linhas."), Corpo));
    edMensagem = new QPlainTextEdit(Corpo);
    edMensagem->setObjectName(QStringLiteral("edMensagem"));
    edMensagem->setMaximumHeight(80);
    corpo->addWidget(edMensagem);
    btnLimparMensagem = new QPushButton(QStringLiteral("Limpar"), Corpo);
    btnLimparMensagem->setObjectName(QStringLiteral("btnLimparMensagem"));
    corpo->addWidget(btnLimparMensagem, 0, Qt::AlignRight);
    // In a dialog, Enter can press an auto-default button; without this, it could mark, unmark or
    // clear everything by accident.
    for (QPushButton* b : {btnMarcarTodos, btnDesmarcarTodos, btnLimparMensagem}) b->setAutoDefault(false);

    connect(btnMarcarTodos, &QPushButton::clicked, this, [this] { btnMarcarTodosClick(); });
    connect(btnDesmarcarTodos, &QPushButton::clicked, this, [this] { btnDesmarcarTodosClick(); });
    connect(btnLimparMensagem, &QPushButton::clicked, this, [this] { btnLimparMensagemClick(); });
    resize(560, 440);
}

void TfParametrizarEmpregado::FormCreate()
{
    TfzFormBar::FormCreate();
    setWindowTitle(QStringLiteral("Parametrizar Empregado"));
    fdm = new TfDAC(this);
}

void TfParametrizarEmpregado::FormShow()
{
    TfzFormBar::FormShow();
    // Loaded on showing rather than in FormCreate, because the registration it looks up is put in
    // the field from outside.
    Carrega();
}

// Runs on showing and again after each save, hence the clear at the start, without which the items
// would be listed twice. The captions depend on whether a record exists. Without one, the message
// box keeps its present text.
void TfParametrizarEmpregado::Carrega()
{
    listParametros->clear();
    TParametroEmpregado p;
    const bool existe = LeParametroEmpregado(*fdm, edMatricula->text(), p);
    const QStringList itens = ItensParametroEmpregado(existe);
    for (int i = 0; i < itens.size(); ++i) {
        auto* item = new QListWidgetItem(itens.at(i), listParametros);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // value(i) gives false past the end of Opcoes, so an item with no matching option simply
        // appears unchecked.
        item->setCheckState(p.Opcoes.value(i) ? Qt::Checked : Qt::Unchecked);
    }
    if (existe) edMensagem->setPlainText(p.Mensagem);
    // With an empty list there is nothing to mark or store, so those three buttons are disabled;
    // clearing the message remains possible.
    const bool temItens = listParametros->count() > 0;
    for (QWidget* w : std::initializer_list<QWidget*>{btnMarcarTodos, btnDesmarcarTodos, btnGravar})
        w->setEnabled(temItens);
}

void TfParametrizarEmpregado::btnLimparMensagemClick() { edMensagem->clear(); }

// Passes over disabled items, so that an option the user cannot tick is not switched on in bulk;
// btnDesmarcarTodosClick makes no such exception.
void TfParametrizarEmpregado::btnMarcarTodosClick()
{
    for (int i = 0; i < listParametros->count(); ++i) {
        QListWidgetItem* item = listParametros->item(i);
        if (item->flags() & Qt::ItemIsEnabled) item->setCheckState(Qt::Checked);
    }
}

void TfParametrizarEmpregado::btnDesmarcarTodosClick()
{
    for (int i = 0; i < listParametros->count(); ++i) listParametros->item(i)->setCheckState(Qt::Unchecked);
}

void TfParametrizarEmpregado::btnGravarClick()
{
    LiberaControleAtivo(this, nullptr);
    // Checked before anything is stored: a message that is too long leaves the record untouched
    // and the choices on screen as they are.
    if (MensagemExcedeLinhas(edMensagem->toPlainText())) {
        ExibeMensagem(QStringLiteral("Mensagem superior a 3 linhas!"));
        edMensagem->setFocus();
        return;
    }
    TParametroEmpregado p;
    // Bounded by both sizes. With three items and five options, for example, positions 0 to 2 come
    // from the list, and 3 and 4 keep the values of a new TParametroEmpregado.
    for (int i = 0; i < listParametros->count() && i < p.Opcoes.size(); ++i)
        p.Opcoes[i] = listParametros->item(i)->checkState() == Qt::Checked;
    p.Mensagem = edMensagem->toPlainText();
    GravaParametroEmpregado(*fdm, edMatricula->text(), p);
    // Reads the record back, so that the window shows what was stored before success is announced.
    Carrega();
    ExibeMensagem(QStringLiteral("Operação concluída!"));
}
