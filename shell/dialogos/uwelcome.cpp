/*
 * Shows the welcome window: a fixed-size MDI child with three coloured panels that open the
 * version update, the product manual and the developer's site. A check box holds the choice to
 * show the window at start-up; it is read from the preferences file on show and written back on
 * each click. The panels and the white area around them share the hand cursor through prvMao: a
 * move over a panel sets it, and a move over the white area, seen by the event filter, takes it
 * away.
 */
#include "uwelcome.h"
#include "shell/principal/abertura.h"
#include "shell/ajuda/manualpdf.h"
#include "shell/controles/painelgradiente.h"
#include "shell/principal/registrojanelas.h"
#include "core/base/arquivos.h"
#include "core/base/global.h"
#include "core/base/ini.h"
#include "platform/seam.h"
#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMdiSubWindow>
#include <QUrl>
#include <QVBoxLayout>

namespace {
// Builds one clickable panel with its caption. The panel belongs to pai and the label to the
// panel, so Qt deletes them with the window; the caller adds the panel to a layout and connects
// its signals.
TPainelGradiente* Painel(QWidget* pai, const QString& nome, const QString& legenda, const QColor& cor)
{
    auto* p = new TPainelGradiente(pai, cor);
    p->setObjectName(nome);
    p->setFixedHeight(64);
    p->setFrameShape(QFrame::Box);
    auto* lay = new QVBoxLayout(p);
    lay->setContentsMargins(16, 0, 16, 0);
    auto* rotulo = new QLabel(legenda, p);
    QFont f(QStringLiteral("Verdana"));
    // Lets Qt pick another sans serif face where Verdana is not installed.
    f.setStyleHint(QFont::SansSerif);
    f.setPointSize(14);
    f.setBold(true);
    rotulo->setFont(f);
    rotulo->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    // The label covers much of the panel; without this it would be the target of the mouse there,
    // instead of the panel that emits the signals.
    rotulo->setAttribute(Qt::WA_TransparentForMouseEvents);
    lay->addWidget(rotulo);
    return p;
}
} // namespace

TfWelcome::TfWelcome(QWidget* parent) : TfzForm(parent)
{
    setObjectName(QStringLiteral("fWelcome"));
    FormStyle = fsMDIChild;
    BorderStyle = bsDialog;
    setWindowFlags(windowFlags() & ~(Qt::WindowMinMaxButtonsHint | Qt::WindowContextHelpButtonHint));
    // With the side margins of 32 set below, 580 - 32 - 32 leaves the panels 516 pixels of width.
    setFixedSize(580, 480);

    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    pnlCentral = new QFrame(this);
    pnlCentral->setObjectName(QStringLiteral("pnlCentral"));
    // A plain child widget doesn't fill its own background, so the white set in the palette needs
    // this to show.
    pnlCentral->setAutoFillBackground(true);
    QPalette branco = pnlCentral->palette();
    branco.setColor(QPalette::Window, Qt::white);
    branco.setColor(QPalette::WindowText, Qt::black);
    pnlCentral->setPalette(branco);
    // Without tracking, Qt sends move events only while a button is held, and the filter would not
    // see the pointer come back from a panel.
    pnlCentral->setMouseTracking(true);
    lay->addWidget(pnlCentral);

    auto* corpo = new QVBoxLayout(pnlCentral);
    corpo->setContentsMargins(32, 24, 32, 16);
    corpo->setSpacing(14);
    lbSite = new QLabel(QStringLiteral("Visite o nosso site e conheça os nossos produtos"), pnlCentral);
    lbSite->setObjectName(QStringLiteral("lbSite"));
    QFont titulo = lbSite->font();
    titulo.setPointSize(11);
    titulo.setBold(true);
    lbSite->setFont(titulo);
    corpo->addWidget(lbSite);
    // 0x008000, 0x800080 and 0x0000FF-like tones: green, purple and red.
    pnlNewVersion = Painel(pnlCentral, QStringLiteral("pnlNewVersion"), QStringLiteral("Atualizar Versão"),
                           QColor(0x00, 0x80, 0x00));
    pnlGuide = Painel(pnlCentral, QStringLiteral("pnlGuide"), QStringLiteral("Manual do Produto"),
                      QColor(0x80, 0x00, 0x80));
    pnlWebSite = Painel(pnlCentral, QStringLiteral("pnlWebSite"), QStringLiteral("Site do desenvolvedor"),
                        QColor(0xC0, 0x00, 0x00));
    for (TPainelGradiente* p : {pnlNewVersion, pnlGuide, pnlWebSite}) {
        corpo->addWidget(p);
        connect(p, &TPainelGradiente::MouseSobre, this, &TfWelcome::PainelMouseMove);
    }
    connect(pnlNewVersion, &TPainelGradiente::Pressionado, this, &TfWelcome::pnlNewVersionClick);
    connect(pnlGuide, &TPainelGradiente::Pressionado, this, &TfWelcome::pnlGuideClick);
    connect(pnlWebSite, &TPainelGradiente::Pressionado, this, &TfWelcome::pnlWebSiteClick);
    corpo->addStretch(1);
    chkExibirWelcome = new QCheckBox(QStringLiteral("Exibir tela de boas-vindas ao iniciar"), pnlCentral);
    chkExibirWelcome->setObjectName(QStringLiteral("chkExibirWelcome"));
    chkExibirWelcome->setChecked(true);
    // Connected to clicked and not to toggled: the setChecked() calls here and in FormShow emit no
    // clicked, so showing the window never writes the setting.
    connect(chkExibirWelcome, &QCheckBox::clicked, this, &TfWelcome::chkExibirWelcomeClick);
    corpo->addWidget(chkExibirWelcome);
    // Sends the events of pnlCentral through eventFilter, where its mouse moves are picked out.
    pnlCentral->installEventFilter(this);
}

TfWelcome::~TfWelcome()
{
    // The hand must not outlive the window that set it.
    if (prvMao) QApplication::restoreOverrideCursor();
}

QString TfWelcome::EnderecoSite() { return QStringLiteral("http://www.kpsoft.com.br/"); }

void TfWelcome::FormCreate()
{
    TfzForm::FormCreate();
    setWindowTitle(QStringLiteral("Bem-vindo"));
}

void TfWelcome::FormShow()
{
    TfzForm::FormShow();
    // A dialog border: the frame offers the system menu and nothing to resize.
    if (QMdiSubWindow* sub = SubJanela())
        sub->setWindowFlags(Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                            Qt::WindowCloseButtonHint);
    // Called before ArquivoUxPreferences is used, here and in the click handler alike.
    DefineUxPreferences();
    QString v;
    LeIni(ArquivoUxPreferences, QStringLiteral("Interface"), QStringLiteral("Welcome"), v, QString());
    // Only an exact "N" clears the box. An empty value, "S" or even "n" leaves it ticked, so the
    // window counts as wanted until the user says otherwise.
    chkExibirWelcome->setChecked(v != QLatin1String("N"));
}

// Saves at once, with no confirming button. The "N" written here must stay the same text that
// FormShow compares with.
void TfWelcome::chkExibirWelcomeClick()
{
    DefineUxPreferences();
    GravaIni(ArquivoUxPreferences, QStringLiteral("Interface"), QStringLiteral("Welcome"),
             chkExibirWelcome->isChecked() ? QStringLiteral("S") : QStringLiteral("N"));
}

void TfWelcome::pnlNewVersionClick()
{
    ExibeJanelaModal(QStringLiteral("fAtualizarVersao"), nullptr, false);
}

void TfWelcome::pnlGuideClick()
{
    const QString manual = IncluiBarra(PastaHelp) + QStringLiteral("Larivesco.pdf");
    // Whatever opening the manual raises ends here as an error message, so nothing leaves the
    // click handler and the welcome window stays usable.
    try {
        AbreManualPDF(manual);
    } catch (...) {
        plat::seam().Mensagem({plat::TipoDialogo::Erro, QString(), QStringLiteral("Erro ao abrir o arquivo!"),
                               plat::mbOK, plat::mbOK});
    }
}

void TfWelcome::pnlWebSiteClick() { AbreEnderecoSistema(QUrl(EnderecoSite())); }

// Override cursors form a stack in Qt, so the flag lets only the first move push one. Without it,
// ten moves over a panel would push ten hands, and the single restore would leave nine.
void TfWelcome::PainelMouseMove()
{
    if (prvMao) return;
    QApplication::setOverrideCursor(Qt::PointingHandCursor);
    prvMao = true;
}

// The counterpart of PainelMouseMove: pops the one cursor pushed there. The check keeps it from
// popping an override cursor that some other code set.
void TfWelcome::pnlCentralMouseMove()
{
    if (!prvMao) return;
    QApplication::restoreOverrideCursor();
    prvMao = false;
}

bool TfWelcome::eventFilter(QObject* o, QEvent* e)
{
    // Only watches the move; the event still goes on to the base filter, whose answer decides
    // whether pnlCentral receives it.
    if (o == pnlCentral && e->type() == QEvent::MouseMove) pnlCentralMouseMove();
    return TfzForm::eventFilter(o, e);
}
