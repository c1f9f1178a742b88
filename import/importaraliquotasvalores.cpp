/*
 * Builds a tabbed window in which one click downloads a table file and imports it, with the log
 * going to a read-only box below the tabs. The constructor makes and wires the widgets, and
 * FormCreate then creates fdm, which the rate imports need. Each click handler only picks a table
 * type and hands it to ImportaFaixas, which takes options, or to ImportaLista, which takes none.
 * Both download first and import only if that succeeded. HabilitaBotoes and prvOcupada keep the
 * window from closing or starting a second import meanwhile.
 */
#include "import/importaraliquotasvalores.h"
#include "core/dac/udac.h"
#include "import/importacaotabelas.h"
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The tab must come from here before the other helpers touch it: they use aba->layout() without a
// null check and cast it to QVBoxLayout.
QWidget* CriaAba(QTabWidget* abas, const char* nome, const QString& titulo)
{
    auto* aba = new QWidget(abas);
    aba->setObjectName(QString::fromLatin1(nome));
    abas->addTab(aba, titulo);
    // Giving the layout the tab as parent also installs it, so the pointer need not be kept.
    new QVBoxLayout(aba);
    return aba;
}

QPushButton* CriaBotao(QWidget* aba, const char* nome, const QString& texto)
{
    auto* b = new QPushButton(texto, aba);
    b->setObjectName(QString::fromLatin1(nome));
    // In a dialog Qt lets Enter press an auto-default button; with this off, Enter typed in edUF
    // does not start a download that way.
    b->setAutoDefault(false);
    aba->layout()->addWidget(b);
    // Without the alignment the layout would stretch the button over the whole width of the tab.
    static_cast<QVBoxLayout*>(aba->layout())->setAlignment(b, Qt::AlignLeft);
    return b;
}

QCheckBox* CriaAtualizarTodos(QWidget* aba, const char* nome)
{
    auto* c = new QCheckBox(QStringLiteral("Atualizar todos os registros"), aba);
    c->setObjectName(QString::fromLatin1(nome));
    // Updating the whole table is the default; the user has to clear the box to get the other
    // behaviour.
    c->setChecked(true);
    aba->layout()->addWidget(c);
    return c;
}

// The stretch takes the spare height and holds the widgets at the top. It has to come last,
// because a widget added later would land below it.
void Completa(QWidget* aba) { static_cast<QVBoxLayout*>(aba->layout())->addStretch(1); }

} // namespace

// Starts no import: fdm is still null here and is only filled in by FormCreate.
TfImportarAliquotasValores::TfImportarAliquotasValores(QWidget* dono) : TfzFormBar(dono)
{
    setObjectName(QStringLiteral("fImportarAliquotasValores"));
    HelpContext = 660;
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);
    resize(740, 500);

    auto* lay = new QVBoxLayout(Corpo);
    RzPageControl = new QTabWidget(Corpo);
    RzPageControl->setObjectName(QStringLiteral("RzPageControl"));

    tabIRRF = CriaAba(RzPageControl, "tabIRRF", QStringLiteral("Alíquotas IRRF"));
    btnImportarIRRF = CriaBotao(tabIRRF, "btnImportarIRRF", QStringLiteral("Importar IRRF"));
    chkAtualizarTodosIRRF = CriaAtualizarTodos(tabIRRF, "chkAtualizarTodosIRRF");
    Completa(tabIRRF);

    tabINSS = CriaAba(RzPageControl, "tabINSS", QStringLiteral("Alíquotas INSS"));
    btnImportarINSS = CriaBotao(tabINSS, "btnImportarINSS", QStringLiteral("Importar INSS"));
    chkAtualizarTodosINSS = CriaAtualizarTodos(tabINSS, "chkAtualizarTodosINSS");
    Completa(tabINSS);

    tabSM = CriaAba(RzPageControl, "tabSM", QStringLiteral("Salário Mínimo"));
    btnImportarSM = CriaBotao(tabSM, "btnImportarSM", QStringLiteral("Importar Salário Mínimo"));
    chkAtualizarTodosSM = CriaAtualizarTodos(tabSM, "chkAtualizarTodosSM");
    auto* lbUF = new QLabel(QStringLiteral("Importar apenas a UF:"), tabSM);
    lbUF->setObjectName(QStringLiteral("lbUF"));
    tabSM->layout()->addWidget(lbUF);
    edUF = new QLineEdit(tabSM);
    edUF->setObjectName(QStringLiteral("edUF"));
    // A state is given by its two-letter abbreviation, such as SP.
    edUF->setMaxLength(2);
    edUF->setFixedWidth(60);
    lbUF->setBuddy(edUF);
    tabSM->layout()->addWidget(edUF);
    Completa(tabSM);
    // An upper-case edit: what is typed shows as capitals.
    connect(edUF, &QLineEdit::textEdited, this, [this](const QString& texto) {
        const QString maiusculas = texto.toUpper();
        // Text already in capitals is left alone, because setText would throw away the edit's undo
        // history.
        if (maiusculas == texto) return;
        // setText puts the cursor at the end, so its place is kept. Typing "s" in front of "P"
        // gives "sP" with the cursor at 1, and it is still at 1 after the text becomes "SP".
        // setText does not emit textEdited, so this handler does not call itself.
        const int cursor = edUF->cursorPosition();
        edUF->setText(maiusculas);
        edUF->setCursorPosition(cursor);
    });

    tabSF = CriaAba(RzPageControl, "tabSF", QStringLiteral("Salário-família"));
    btnImportarSF = CriaBotao(tabSF, "btnImportarSF", QStringLiteral("Importar Salário-família"));
    chkAtualizarTodosSF = CriaAtualizarTodos(tabSF, "chkAtualizarTodosSF");
    Completa(tabSF);

    // This tab and the next two have no update-all box, since ImportaLista takes no such choice.
    tabPaises = CriaAba(RzPageControl, "tabPaises", QStringLiteral("Países"));
    btnImportarPaises = CriaBotao(tabPaises, "btnImportarPaises", QStringLiteral("Importar Países"));
    Completa(tabPaises);

    tabMunicipios = CriaAba(RzPageControl, "tabMunicipios", QStringLiteral("Municípios"));
    ImportarMunicipios = CriaBotao(tabMunicipios, "ImportarMunicipios", QStringLiteral("Importar Municípios"));
    Completa(tabMunicipios);

    tabFeriados = CriaAba(RzPageControl, "tabFeriados", QStringLiteral("Feriados"));
    btnImportarFeriados = CriaBotao(tabFeriados, "btnImportarFeriados", QStringLiteral("Importar Feriados"));
    Completa(tabFeriados);

    lay->addWidget(RzPageControl);
    memoLog = new QPlainTextEdit(Corpo);
    memoLog->setObjectName(QStringLiteral("memoLog"));
    memoLog->setReadOnly(true);
    // The stretch factor gives the log the extra height when the window grows.
    lay->addWidget(memoLog, 1);

    connect(btnImportarIRRF, &QPushButton::clicked, this, [this] { btnImportarIRRFClick(); });
    connect(btnImportarINSS, &QPushButton::clicked, this, [this] { btnImportarINSSClick(); });
    connect(btnImportarSM, &QPushButton::clicked, this, [this] { btnImportarSMClick(); });
    connect(btnImportarSF, &QPushButton::clicked, this, [this] { btnImportarSFClick(); });
    connect(btnImportarPaises, &QPushButton::clicked, this, [this] { btnImportarPaisesClick(); });
    connect(ImportarMunicipios, &QPushButton::clicked, this, [this] { ImportarMunicipiosClick(); });
    connect(btnImportarFeriados, &QPushButton::clicked, this, [this] { btnImportarFeriadosClick(); });
}

TfImportarAliquotasValores::~TfImportarAliquotasValores() = default;

void TfImportarAliquotasValores::FormCreate()
{
    TfzFormBar::FormCreate();
    setWindowTitle(QStringLiteral("Importar Alíquotas e Valores"));
    // Must exist before the first click, as ImportaFaixas passes it on to the import.
    fdm = new TfDAC(this);
    RzPageControl->setCurrentWidget(tabIRRF);
}

void TfImportarAliquotasValores::FormClose(TCloseAction& Action)
{
    // The base class goes first so that the refusal below has the last word on Action.
    TfzFormBar::FormClose(Action);
    // Not while a download or an import runs: the window would go under them.
    if (prvOcupada) Action = caNone;
}

// Gives the importer two callbacks, one that empties the log and one that adds a line. repaint
// draws at once instead of waiting for the event loop, so a line shows while the click handler is
// still running. The callbacks hold this, so they must not outlive the window.
LogImportacao TfImportarAliquotasValores::Log()
{
    return {[this] {
                memoLog->clear();
                memoLog->repaint();
            },
            [this](const QString& linha) {
                memoLog->appendPlainText(linha);
                memoLog->repaint();
            }};
}

void TfImportarAliquotasValores::HabilitaBotoes(bool habilitar)
{
    // The flag is the reverse of the argument and is what FormClose looks at; btnClose is in the
    // list below for the same reason.
    prvOcupada = !habilitar;
    for (QWidget* w : std::initializer_list<QWidget*>{btnImportarIRRF, btnImportarINSS, btnImportarSM, btnImportarSF,
                                                      btnImportarPaises, ImportarMunicipios, btnImportarFeriados,
                                                      btnClose})
        w->setEnabled(habilitar);
}

bool TfImportarAliquotasValores::BaixaArquivoTabela(const QString& arquivo)
{
    // The leading :: is needed: inside the class the member's name hides the free function, and
    // the call with two arguments would not compile.
    return ::BaixaArquivoTabela(arquivo, Log());
}

// Serves the four tables that have an update-all box. The options are read after the download,
// just before the import uses them.
void TfImportarAliquotasValores::ImportaFaixas(TipoArquivoTabela tipo, QCheckBox* atualizarTodos)
{
    // The destructor turns the buttons back on however the method ends, be it the early return
    // after a failed download or an exception.
    struct Ocupada {
        TfImportarAliquotasValores* f;
        ~Ocupada() { f->HabilitaBotoes(true); }
    } ocupada{this};
    HabilitaBotoes(false);
    // A failed download stops here, so an older copy of the file is not imported in its place.
    if (!BaixaArquivoTabela(DefinicaoArquivo(tipo).Arquivo)) return;
    // Only the minimum wage can be narrowed to one state; the other tables get an empty string.
    const QString uf = tipo == TipoArquivoTabela::ValoresSM ? edUF->text() : QString();
    // The import has to stand first in the condition: with the type test in front, && would skip
    // it for the other three tables. The state is cleared only after a successful import, so after
    // a failure it is still there for another try.
    if (ImportaTabelaFaixas(tipo, atualizarTodos->isChecked(), uf, fdm, Log()) &&
        tipo == TipoArquivoTabela::ValoresSM)
        edUF->clear();
}

// Same guard and same order as ImportaFaixas, but without fdm or options, and the window does
// nothing with the outcome beyond the log.
void TfImportarAliquotasValores::ImportaLista(TipoArquivoTabela tipo)
{
    struct Ocupada {
        TfImportarAliquotasValores* f;
        ~Ocupada() { f->HabilitaBotoes(true); }
    } ocupada{this};
    HabilitaBotoes(false);
    if (!BaixaArquivoTabela(DefinicaoArquivo(tipo).Arquivo)) return;
    ImportaTabelaLista(tipo, Log());
}

void TfImportarAliquotasValores::btnImportarIRRFClick()
{
    ImportaFaixas(TipoArquivoTabela::AliquotasIRRF, chkAtualizarTodosIRRF);
}
void TfImportarAliquotasValores::btnImportarINSSClick()
{
    ImportaFaixas(TipoArquivoTabela::AliquotasINSS, chkAtualizarTodosINSS);
}
void TfImportarAliquotasValores::btnImportarSMClick() { ImportaFaixas(TipoArquivoTabela::ValoresSM, chkAtualizarTodosSM); }
void TfImportarAliquotasValores::btnImportarSFClick() { ImportaFaixas(TipoArquivoTabela::ValoresSF, chkAtualizarTodosSF); }
void TfImportarAliquotasValores::btnImportarPaisesClick() { ImportaLista(TipoArquivoTabela::Paises); }
void TfImportarAliquotasValores::ImportarMunicipiosClick() { ImportaLista(TipoArquivoTabela::Municipios); }
void TfImportarAliquotasValores::btnImportarFeriadosClick() { ImportaLista(TipoArquivoTabela::FeriadosFixos); }
