/*
 * Edits a list of external tools, each a title and a program path held in numbered slots of a
 * settings file. Rows and slots are separate: each list item carries its slot in Qt::UserRole, or
 * -1 while it has none. Adding, editing and deleting write to the file at once through
 * Ferramentas, while moving only reorders the list and sets MakeRegistry, and FormClose then
 * rewrites the slots in row order. LimpaEdicao, AtualizaBotoes and btnCancelClick keep the fields
 * and buttons in step, and signals are blocked wherever the code itself changes the list.
 */
#include "ferramentas.h"
#include "shell/principal/umain.h"
#include "core/base/dialogos.h"
#include "core/base/ini.h"
#include "platform/seam.h"
#include <QAction>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QVBoxLayout>
#include <functional>
#include <utility>

namespace {

// Slot 3 is kept as the pair "Key3" for the title and "Path3" for the program.
QString ChaveTitulo(int slot) { return QStringLiteral("Key") + QString::number(slot); }
QString ChaveCaminho(int slot) { return QStringLiteral("Path") + QString::number(slot); }

// The tools of one folder in the settings file that stands in for the registry
// key. Opening without creating fails when the file or the section is missing.
class Ferramentas {
public:
    explicit Ferramentas(const QString& secao) : prvIni(ArquivoFerramentas()), prvSecao(secao) {}

    bool Existe() const { return QFileInfo::exists(prvIni.Arquivo()) && prvIni.ExisteSecao(prvSecao); }
    QString Titulo(int slot) const { return prvIni.Le(prvSecao, ChaveTitulo(slot)); }
    QString Caminho(int slot) const { return prvIni.Le(prvSecao, ChaveCaminho(slot)); }
    void Grava(int slot, const QString& titulo, const QString& caminho) const
    {
        prvIni.Grava(prvSecao, ChaveTitulo(slot), titulo);
        prvIni.Grava(prvSecao, ChaveCaminho(slot), caminho);
    }
    // Leaves the title as it is, for a tool whose path alone was edited.
    void GravaCaminho(int slot, const QString& caminho) const { prvIni.Grava(prvSecao, ChaveCaminho(slot), caminho); }
    // An empty title is what marks a slot as free, so erasing the pair makes it available to
    // PrimeiroLivre.
    void Apaga(int slot) const
    {
        prvIni.ApagaChave(prvSecao, ChaveTitulo(slot));
        prvIni.ApagaChave(prvSecao, ChaveCaminho(slot));
    }
    // Deleted tools leave gaps that are filled first: with slots 0 and 2 taken this gives 1. The
    // result is -1 when all kLimite slots have a title.
    int PrimeiroLivre() const
    {
        for (int i = 0; i < TfzAddTools::kLimite; ++i)
            if (Titulo(i).isEmpty()) return i;
        return -1;
    }
    // First slot holding the title, ignoring case.
    int Procura(const QString& titulo) const
    {
        // Callers use this for items that carry no slot. The title must not be empty, since an
        // empty one would match the first free slot.
        for (int i = 0; i < TfzAddTools::kLimite; ++i)
            if (Titulo(i).compare(titulo, Qt::CaseInsensitive) == 0) return i;
        return -1;
    }

private:
    ArquivoIni prvIni;
    QString prvSecao;
};

// Enables the field and gives it a matching background: white when it can be typed in, the button
// colour when not.
void Pinta(QLineEdit* e, bool habilitado)
{
    e->setEnabled(habilitado);
    QPalette p = e->palette();
    const QColor fundo = habilitado ? QColor(Qt::white) : e->style()->standardPalette().color(QPalette::Button);
    // The palette group in use changes with focus and with the enabled state, so the colour is set
    // in all three.
    for (auto g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) p.setColor(g, QPalette::Base, fundo);
    e->setPalette(p);
}

// Presses in the list reach the dialog before the list acts on them.
class FiltroLista : public QObject {
public:
    FiltroLista(QObject* pai, std::function<void()> tecla, std::function<void()> mouse)
        : QObject(pai), prvTecla(std::move(tecla)), prvMouse(std::move(mouse))
    {
    }
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::KeyPress) prvTecla();
        else if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick) prvMouse();
        // Returning false lets the event go on to the list, which still moves its selection as
        // usual.
        return false;
    }

private:
    std::function<void()> prvTecla, prvMouse;
};

QPushButton* Botao(QWidget* pai, const QString& nome, const QString& legenda)
{
    auto* b = new QPushButton(legenda, pai);
    b->setObjectName(nome);
    // Keeps Enter, pressed in one of the text fields, from triggering a button.
    b->setAutoDefault(false);
    return b;
}

} // namespace

TfzAddTools::TfzAddTools(QWidget* dono) : TfzForm(dono)
{
    BorderStyle = bsDialog;
    resize(470, 330);
    auto* grade = new QGridLayout(this);

    listPrograms = new QListWidget(this);
    listPrograms->setObjectName(QStringLiteral("listPrograms"));
    listPrograms->setSelectionMode(QAbstractItemView::SingleSelection);
    grade->addWidget(listPrograms, 0, 0, 1, 2);

    auto* lateral = new QVBoxLayout();
    btnNew = Botao(this, QStringLiteral("btnNew"), QStringLiteral("Criar"));
    btnEdit = Botao(this, QStringLiteral("btnEdit"), QStringLiteral("Editar"));
    btnDelete = Botao(this, QStringLiteral("btnDelete"), QStringLiteral("Excluir"));
    btnUp = Botao(this, QStringLiteral("btnUp"), QString());
    btnUp->setIcon(style()->standardIcon(QStyle::SP_ArrowUp));
    btnUp->setToolTip(QStringLiteral("Move para cima"));
    btnDown = Botao(this, QStringLiteral("btnDown"), QString());
    btnDown->setIcon(style()->standardIcon(QStyle::SP_ArrowDown));
    btnDown->setToolTip(QStringLiteral("Move para baixo"));
    btnCancel = Botao(this, QStringLiteral("btnCancel"), QStringLiteral("Cancelar"));
    btnAdd = Botao(this, QStringLiteral("btnAdd"), QStringLiteral("Adicionar"));
    btnExit = Botao(this, QStringLiteral("btnExit"), QStringLiteral("Sair"));
    for (QPushButton* b : {btnNew, btnEdit, btnDelete}) lateral->addWidget(b);
    auto* setas = new QHBoxLayout();
    setas->addWidget(btnUp);
    setas->addWidget(btnDown);
    lateral->addLayout(setas);
    lateral->addStretch(1);
    grade->addLayout(lateral, 0, 2);

    grade->addWidget(new QLabel(QStringLiteral("Título"), this), 1, 0);
    edTitle = new QLineEdit(this);
    edTitle->setObjectName(QStringLiteral("edTitle"));
    grade->addWidget(edTitle, 1, 1);
    grade->addWidget(btnCancel, 1, 2);
    grade->addWidget(new QLabel(QStringLiteral("Aplicação"), this), 2, 0);
    edProgram = new QLineEdit(this);
    edProgram->setObjectName(QStringLiteral("edProgram"));
    QAction* procura = edProgram->addAction(style()->standardIcon(QStyle::SP_DirOpenIcon), QLineEdit::TrailingPosition);
    procura->setObjectName(QStringLiteral("edProgramButton"));
    grade->addWidget(edProgram, 2, 1);
    grade->addWidget(btnAdd, 2, 2);
    grade->addWidget(btnExit, 3, 2);
    grade->setColumnStretch(1, 1);

    connect(btnNew, &QPushButton::clicked, this, [this] { btnNewClick(); });
    connect(btnEdit, &QPushButton::clicked, this, [this] { btnEditClick(); });
    connect(btnDelete, &QPushButton::clicked, this, [this] { btnDeleteClick(); });
    connect(btnUp, &QPushButton::clicked, this, [this] { btnUpClick(); });
    connect(btnDown, &QPushButton::clicked, this, [this] { btnDownClick(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancelClick(); });
    connect(btnAdd, &QPushButton::clicked, this, [this] { btnAddClick(); });
    connect(btnExit, &QPushButton::clicked, this, [this] { btnExitClick(); });
    connect(edTitle, &QLineEdit::textChanged, this, [this] { edTitleChange(); });
    connect(edProgram, &QLineEdit::textChanged, this, [this] { edProgramChange(); });
    connect(procura, &QAction::triggered, this, [this] { edProgramButtonClick(); });
    // A press in the list, or a new selection, leaves what was being edited.
    connect(listPrograms, &QListWidget::itemSelectionChanged, this, [this] { btnCancelClick(); });
    // Owned by the dialog through its parent. It is installed twice because keys arrive at the
    // list itself while mouse presses arrive at its viewport.
    auto* filtro = new FiltroLista(
        this, [this] { listProgramsKeyDown(); }, [this] { listProgramsMouseDown(); });
    listPrograms->installEventFilter(filtro);
    listPrograms->viewport()->installEventFilter(filtro);

    // LimpaEdicao does not touch btnEdit and btnDelete, so they are turned off separately.
    LimpaEdicao();
    btnEdit->setEnabled(false);
    btnDelete->setEnabled(false);
}

void TfzAddTools::FormCreate()
{
    TfzForm::FormCreate();
    setWindowTitle(QStringLiteral("Configurar Ferramentas"));
}

// Gives -1 for no item as well as for an item without a slot. Each item must have its role set,
// because an unset one would read as slot 0.
int TfzAddTools::Slot(const QListWidgetItem* item) { return item ? item->data(Qt::UserRole).toInt() : -1; }

void TfzAddTools::FormShow()
{
    TfzForm::FormShow();
    ToolPath = CaminhoFerramentas();
    // The order counts as changed only by what is done in this showing.
    MakeRegistry = false;
    {
        // Clearing a list with a selection would otherwise run btnCancelClick halfway through the
        // rebuild.
        const QSignalBlocker bloqueio(listPrograms);
        listPrograms->clear();
        const Ferramentas f(ToolPath);
        if (f.Existe())
            for (int i = 0; i < kLimite; ++i) {
                const QString titulo = f.Titulo(i);
                // Gaps are skipped, so row and slot can differ: tools in slots 0 and 2 become rows
                // 0 and 1 that carry 0 and 2.
                if (titulo.isEmpty()) continue;
                auto* item = new QListWidgetItem(titulo, listPrograms);
                item->setData(Qt::UserRole, i);
            }
    }
    LimpaEdicao();
    AtualizaBotoes();
}

// Returns the fields to rest: nothing being edited, both empty and disabled, only btnNew on offer.
// btnEdit and btnDelete are left to the caller, since they depend on the selection.
void TfzAddTools::LimpaEdicao()
{
    prvEditado = nullptr;
    {
        // Without the blockers each clear would run the change handlers on half-reset fields.
        const QSignalBlocker b1(edTitle), b2(edProgram);
        edTitle->clear();
        edProgram->clear();
    }
    Pinta(edTitle, false);
    Pinta(edProgram, false);
    btnNew->setEnabled(true);
    btnCancel->setEnabled(false);
    btnAdd->setEnabled(false);
}

// Turns btnEdit and btnDelete off whatever the selection; btnCancelClick is what turns them on
// again.
void TfzAddTools::AtualizaBotoes()
{
    const bool itens = listPrograms->count() > 0;
    btnUp->setEnabled(itens);
    btnDown->setEnabled(itens);
    btnEdit->setEnabled(false);
    btnDelete->setEnabled(false);
}

void TfzAddTools::btnNewClick()
{
    // Counts the rows, so the limit is met here before any field opens for a tool that would find
    // no slot.
    if (listPrograms->count() >= kLimite) {
        ExibeMensagem(QStringLiteral("Limite esgotado"));
        return;
    }
    prvEditado = nullptr;
    btnEdit->setEnabled(false);
    btnDelete->setEnabled(false);
    btnCancel->setEnabled(true);
    Pinta(edTitle, true);
    Pinta(edProgram, true);
    edProgram->setFocus();
}

void TfzAddTools::btnEditClick()
{
    QListWidgetItem* item = listPrograms->currentItem();
    // The current item of a list can stay current without being selected, so both are tested;
    // deleting and moving do the same.
    if (!item || !item->isSelected()) return;
    btnNew->setEnabled(false);
    btnDelete->setEnabled(false);
    btnCancel->setEnabled(true);
    prvEditado = item;
    edTitle->setText(item->text());
    // Must come before the path is set: edProgramChange skips a disabled title, and with the field
    // still enabled the program's file name would replace the tool's title.
    Pinta(edTitle, false);
    const Ferramentas f(ToolPath);
    int slot = Slot(item);
    // An item added without getting a slot still carries -1 and is looked up by its title.
    if (slot < 0) slot = f.Procura(item->text());
    edProgram->setText(f.Existe() && slot >= 0 ? f.Caminho(slot) : QString());
    Pinta(edProgram, true);
    edProgram->setFocus();
    // textChanged is not sent when the text stays the same, so btnAdd is brought up to date by a
    // direct call.
    edTitleChange();
}

// A title made only of spaces does not count, in line with the trimmed test in btnAddClick.
void TfzAddTools::edTitleChange() { btnAdd->setEnabled(!edTitle->text().trimmed().isEmpty()); }

void TfzAddTools::edProgramChange()
{
    // While an existing tool is edited its title stays as the user gave it.
    if (edProgram->text().isEmpty() || !edTitle->isEnabled()) return;
    // Only the last extension goes: "/opt/my.tool.exe" suggests "my.tool". Each change of the path
    // replaces the title, which in turn enables btnAdd through edTitleChange.
    edTitle->setText(QFileInfo(edProgram->text()).completeBaseName());
}

void TfzAddTools::edProgramButtonClick()
{
    plat::PedidoArquivo p;
    p.pasta = InitialDir;
    p.filtro = QStringLiteral("Arquivos (*)");
    const QString escolhido = plat::seam().AbreArquivo(p);
    // An empty answer means no file was chosen, and the path already typed stays.
    if (!escolhido.isEmpty()) edProgram->setText(escolhido);
}

void TfzAddTools::btnFolderClick() { edProgramButtonClick(); }

void TfzAddTools::listProgramsKeyDown() { btnCancelClick(); }
void TfzAddTools::listProgramsMouseDown() { btnCancelClick(); }

void TfzAddTools::btnAddClick()
{
    const QString titulo = edTitle->text().trimmed();
    if (titulo.isEmpty()) return;
    const Ferramentas f(ToolPath);
    // An enabled title field means a new tool; btnEditClick disables it, which leads to the other
    // branch, where only the path is written.
    if (edTitle->isEnabled()) {
        auto* item = new QListWidgetItem(titulo);
        // The item starts without a slot and gets one only after the pair has been written.
        item->setData(Qt::UserRole, -1);
        {
            const QSignalBlocker bloqueio(listPrograms);
            listPrograms->addItem(item);
        }
        const int slot = f.PrimeiroLivre();
        if (slot >= 0) {
            f.Grava(slot, titulo, edProgram->text());
            item->setData(Qt::UserRole, slot);
        }
    } else if (Editando() && prvEditado->text() == edTitle->text()) {
        int slot = Slot(prvEditado);
        if (slot < 0) slot = f.Procura(titulo);
        if (slot >= 0) f.GravaCaminho(slot, edProgram->text());
    }
    // The order matters: this turns btnEdit and btnDelete off, and btnCancelClick turns them on
    // again when a row is selected. Swapped, they would stay off with a selected row.
    AtualizaBotoes();
    btnCancelClick();
}

void TfzAddTools::btnDeleteClick()
{
    QListWidgetItem* item = listPrograms->currentItem();
    if (!item || !item->isSelected()) return;
    if (!Confirma(QStringLiteral("Excluir o item selecionado?"), QStringLiteral("YES"))) return;
    // Only the chosen tool goes, also when another title differs from it only in case.
    const Ferramentas f(ToolPath);
    // The slot is read before the item is deleted below.
    const int slot = Slot(item);
    if (f.Existe() && slot >= 0) f.Apaga(slot);
    {
        const QSignalBlocker bloqueio(listPrograms);
        // takeItem hands the item over to the caller, so it has to be deleted here. LimpaEdicao
        // follows and clears prvEditado, which could still point at it.
        delete listPrograms->takeItem(listPrograms->row(item));
    }
    LimpaEdicao();
    AtualizaBotoes();
}

// Moves a row by taking it out and putting it back, then selects it again so that repeated presses
// carry the same tool along. The item keeps its old slot number; the file is not touched until
// FormClose. Callers check that both rows exist.
void TfzAddTools::Troca(int de, int para)
{
    const QSignalBlocker bloqueio(listPrograms);
    QListWidgetItem* item = listPrograms->takeItem(de);
    listPrograms->insertItem(para, item);
    listPrograms->setCurrentItem(item);
    item->setSelected(true);
}

void TfzAddTools::btnUpClick()
{
    MakeRegistry = true;
    // An edit in progress is dropped before the move, as it is when the selection changes.
    LimpaEdicao();
    QListWidgetItem* item = listPrograms->currentItem();
    const int linha = listPrograms->currentRow();
    if (item && item->isSelected() && linha > 0) Troca(linha, linha - 1);
}

void TfzAddTools::btnDownClick()
{
    MakeRegistry = true;
    LimpaEdicao();
    QListWidgetItem* item = listPrograms->currentItem();
    const int linha = listPrograms->currentRow();
    if (!item || !item->isSelected()) {
        if (listPrograms->count() > 0) {
            // With nothing selected the press only selects the first row; moving starts with the
            // next one.
            const QSignalBlocker bloqueio(listPrograms);
            listPrograms->setCurrentRow(0);
            listPrograms->item(0)->setSelected(true);
        }
        return;
    }
    if (linha < listPrograms->count() - 1) Troca(linha, linha + 1);
}

// Besides the button, this runs on presses in the list and on selection changes. A press is seen
// before the list acts on it, so the buttons first follow the old selection and then, through
// itemSelectionChanged, the new one.
void TfzAddTools::btnCancelClick()
{
    LimpaEdicao();
    QListWidgetItem* item = listPrograms->currentItem();
    if (item && item->isSelected()) {
        btnEdit->setEnabled(true);
        btnDelete->setEnabled(true);
    }
}

void TfzAddTools::btnExitClick() { Close(); }

void TfzAddTools::FormClose(TCloseAction& Action)
{
    TfzForm::FormClose(Action);
    // Additions, edits and deletions are already in the file; only a new order still has to be
    // saved. Clearing the flag keeps a second close from writing it again.
    if (!MakeRegistry) return;
    MakeRegistry = false;
    const Ferramentas f(ToolPath);
    if (!f.Existe()) return;
    // All paths are collected before anything is erased, because new and old slots overlap. With A
    // in slot 0 and B in slot 1, moving B up must store B in 0 and A in 1; writing B straight away
    // would destroy A's path before it was read.
    QList<QPair<QString, QString>> lista;
    for (int i = 0; i < listPrograms->count(); ++i) {
        QListWidgetItem* item = listPrograms->item(i);
        int slot = Slot(item);
        if (slot < 0) slot = f.Procura(item->text());
        lista.append({item->text(), slot >= 0 ? f.Caminho(slot) : QString()});
    }
    // Erasing every slot first also closes gaps: tools kept in 0, 2 and 5 end up in 0, 1 and 2
    // with nothing left behind.
    for (int i = 0; i < kLimite; ++i) f.Apaga(i);
    for (int i = 0; i < lista.size() && i < kLimite; ++i) {
        f.Grava(i, lista[i].first, lista[i].second);
        // The items follow the new numbering, so their slots stay true to the file.
        listPrograms->item(i)->setData(Qt::UserRole, i);
    }
}

// Adds only the help topic; all behaviour comes from TfzAddTools.
TfAddTools::TfAddTools(QWidget* dono) : TfzAddTools(dono) { HelpContext = 560; }

QWidget* CriaJanelaFerramentas(QWidget* dono) { return TfzForm::Cria<TfAddTools>(dono); }
