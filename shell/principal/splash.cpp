/*
 * Draws the start-up splash and ties start-up work to its life. Constructing the derived splash
 * fills the labels with the version values and then sets up the folders, all before it is first
 * shown. Hiding it from the program reaches FormHide through hideEvent, and there the registered
 * release check runs if the settings ask for it.
 */
#include "splash.h"
#include "core/base/global.h"
#include "core/base/ini.h"
#include "shell/principal/inicializacao.h"
#include <QHideEvent>
#include <QApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>
#include <QVBoxLayout>

TfzSplash::TfzSplash(QWidget* parent) : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("fSplash"));
    setFixedSize(400, 300);
    auto* lay = new QVBoxLayout(this);
    lbApplication = new QLabel(this);
    lbApplication->setAlignment(Qt::AlignCenter);
    QFont f = lbApplication->font();
    f.setPointSize(20);
    f.setBold(true);
    lbApplication->setFont(f);
    lbApplication->setStyleSheet(QStringLiteral("color: white;"));
    lbFileVersion = new QLabel(this);
    lbFileVersion->setStyleSheet(QStringLiteral("color: white;"));
    lbActionMessage = new QLabel(this);
    // 0xB5E4FF is blue-green-red: a light orange.
    lbActionMessage->setStyleSheet(QStringLiteral("color: #FFE4B5; font-weight: bold;"));
    lbLegalCopyright = new QLabel(this);
    lbComments = new QLabel(this);
    lbComments->setWordWrap(true);
    lay->addStretch(1);
    lay->addWidget(lbApplication);
    lay->addWidget(lbFileVersion);
    lay->addStretch(1);
    lay->addWidget(lbActionMessage);
    lay->addWidget(lbLegalCopyright);
    lay->addWidget(lbComments);
    if (QScreen* s = QApplication::primaryScreen())
        move(s->availableGeometry().center() - rect().center());
    // Derived classes add their steps through FormCreate, called by TfSplash.
}

void TfzSplash::FormCreate()
{
    lbActionMessage->setText(QStringLiteral("Recuperando informações do aplicativo. Aguarde..."));
    QApplication::processEvents();
    LeInformacoesVersao();
    // The splash has its own title text; when that is empty the product name stands in.
    lbApplication->setText(AppSplash.isEmpty() ? AppProductName : AppSplash);
    lbFileVersion->setText(QStringLiteral("Versão ") + AppFileVersion + QStringLiteral(" - ") + AppReleaseDate);
    lbLegalCopyright->setText(AppLegalCopyright);
    lbComments->setText(AppComments);
    lbActionMessage->setText(QStringLiteral("Preparando o aplicativo. Aguarde..."));
    QApplication::processEvents();
}

void TfzSplash::FormHide() {}

void TfzSplash::hideEvent(QHideEvent* e)
{
    QWidget::hideEvent(e);
    // Spontaneous hides come from the windowing system. Only a hide asked for by the program
    // counts as the end of the splash.
    if (!e->spontaneous()) FormHide();
}

void TfzSplash::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QLinearGradient g(0, 0, 0, height());
    g.setColorAt(0, QColor(0x00, 0x00, 0x8B));
    g.setColorAt(1, Qt::white);
    p.fillRect(rect(), g);
}

// Called here and not in the base constructor, where a virtual call would still reach the base
// version and leave the folders out.
TfSplash::TfSplash(QWidget* parent) : TfzSplash(parent) { FormCreate(); }

void TfSplash::FormCreate()
{
    TfzSplash::FormCreate();
    InicializaPastas();
}

void TfSplash::FormHide()
{
    TfzSplash::FormHide();
    DefineUxPreferences();
    LeIni(ArquivoUxPreferences, QStringLiteral("Internet"), QStringLiteral("Verificar Versao"), VerificarVersao,
          QStringLiteral("1"));
    // The default passed above is "1", so the check is on unless the settings say otherwise. The
    // second test matters because calling an empty std::function throws.
    if (VerificarVersao == QLatin1String("1") && VerificacaoVersao()) VerificacaoVersao()();
}
