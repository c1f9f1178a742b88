/*
 * Builds a fixed-size, frameless about dialog: a coloured header over a white body that shows the
 * version data of the program. The constructor creates the widgets, wires the clicks and ends with
 * FormCreate, which reads the version resource, copies it to the program-wide App variables and
 * fills the labels. The file description read there also picks the look of the header through
 * AplicaEdicao. The dialog centres itself whenever it is shown, and a key press or a click on
 * either panel ends it.
 */
#include "sobre.h"
#include "shell/controles/painelgradiente.h"
#include "core/base/global.h"
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

TfSobre::TfSobre(QWidget* dono) : QDialog(dono, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("fSobre"));
    setWindowTitle(QStringLiteral("Sobre"));
    setFixedSize(400, 300);
    // A plain object without a Qt parent, so the destructor has to delete it; the widgets belong
    // to the dialog's object tree and go with it.
    bsFileVersion = new TbsFileVersion();

    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);

    RzPanel1 = new TPainelGradiente(this);
    RzPanel1->setObjectName(QStringLiteral("RzPanel1"));
    RzPanel1->setFixedHeight(130);
    auto* topo = new QHBoxLayout(RzPanel1);
    topo->setContentsMargins(24, 16, 24, 16);
    QFont grande(QStringLiteral("Verdana"));
    grande.setStyleHint(QFont::SansSerif);
    grande.setPointSize(24);
    grande.setBold(true);
    lbProduto = new QLabel(QStringLiteral("LARIVESCO"), RzPanel1);
    lbProduto->setFont(grande);
    lbProduto->setStyleSheet(QStringLiteral("color: white;"));
    // 0xB5E4FF is blue-green-red: a light orange.
    lbEdicao = new QLabel(QStringLiteral("14"), RzPanel1);
    lbEdicao->setFont(grande);
    lbEdicao->setStyleSheet(QStringLiteral("color: #FFE4B5;"));
    lbVersion = new QLabel(QStringLiteral("Pro"), RzPanel1);
    QFont pro = grande;
    pro.setPointSize(16);
    pro.setItalic(true);
    lbVersion->setFont(pro);
    lbVersion->setStyleSheet(QStringLiteral("color: #FFE4B5;"));
    // Stays hidden until AplicaEdicao finds the professional edition.
    lbVersion->setVisible(false);
    topo->addWidget(lbProduto);
    topo->addWidget(lbEdicao);
    topo->addWidget(lbVersion, 0, Qt::AlignBottom);
    topo->addStretch(1);
    lay->addWidget(RzPanel1);

    RzPanel2 = new QFrame(this);
    RzPanel2->setObjectName(QStringLiteral("RzPanel2"));
    RzPanel2->setAutoFillBackground(true);
    QPalette branco = RzPanel2->palette();
    branco.setColor(QPalette::Window, Qt::white);
    branco.setColor(QPalette::WindowText, Qt::black);
    RzPanel2->setPalette(branco);
    auto* corpo = new QVBoxLayout(RzPanel2);
    corpo->setContentsMargins(24, 16, 24, 16);
    lbFileVersion = new QLabel(RzPanel2);
    lbLegalCopyright = new QLabel(RzPanel2);
    lbComments = new QLabel(RzPanel2);
    lbComments->setWordWrap(true);
    for (QLabel* l : {lbFileVersion, lbLegalCopyright, lbComments}) corpo->addWidget(l);
    corpo->addStretch(1);
    lay->addWidget(RzPanel2, 1);

    // The clicks are caught on the two panels, which together cover the whole dialog because the
    // outer layout has no margins or spacing.
    RzPanel1->installEventFilter(this);
    RzPanel2->installEventFilter(this);
    // With this attribute a press over a label goes to the panel beneath it, where eventFilter
    // sees it. The labels must exist by now for findChildren to reach them.
    for (QLabel* l : findChildren<QLabel*>()) l->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Has to come last: it writes to the labels, recolours RzPanel1 and reads through
    // bsFileVersion.
    FormCreate();
}

TfSobre::~TfSobre() { delete bsFileVersion; }

void TfSobre::FormCreate()
{
    lbFileVersion->clear();
    lbLegalCopyright->clear();
    lbComments->clear();

    TbsFileVersion& v = *bsFileVersion;
    // Loads the fields copied below, so it must run before any of them is read.
    v.GetFileResources();
    AppCompanyName = v.CompanyName;
    AppFileDescription = v.FileDescription;
    AppFileVersion = v.FileVersion;
    AppInternalName = v.InternalName;
    AppLegalCopyright = v.LegalCopyright;
    AppLegalTrademarks = v.LegalTrademarks;
    AppOriginalFilename = v.OriginalFilename;
    AppProductName = v.ProductName;
    AppProductVersion = v.ProductVersion;
    AppComments = v.Comments;
    AppReleaseDate = v.GetValue(QString(), QStringLiteral("ReleaseDate"));

    AplicaEdicao(AppFileDescription);
    lbFileVersion->setText(QStringLiteral("Versão ") + AppFileVersion + QStringLiteral(" - Referência ") +
                           AppProductVersion + QStringLiteral(" - ") + AppReleaseDate);
    lbLegalCopyright->setText(AppLegalCopyright);
    lbComments->setText(AppComments);
}

void TfSobre::AplicaEdicao(const QString& edicao)
{
    // The test is case-sensitive and matches anywhere in the text: "Edição Pro" passes, "PRO" does
    // not.
    const bool pro = edicao.contains(QLatin1String("Pro"));
    // 0x8B0000 and 0x82004B are blue-green-red: dark blue and purple.
    RzPanel1->DefineCorInicio(pro ? QColor(0x00, 0x00, 0x8B) : QColor(0x4B, 0x00, 0x82));
    lbVersion->setVisible(pro);
}

void TfSobre::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Centres on the top-level window of the parent; without a parent Qt's own placement stands. A
    // window at (0, 0) of 1000 x 700 has its centre at (499, 349); less the dialog's own (199,
    // 149), the dialog moves to (300, 200).
    if (QWidget* p = parentWidget()) move(p->window()->geometry().center() - rect().center());
}

void TfSobre::keyPressEvent(QKeyEvent* e)
{
    // Esc ends with the rejected result, while a click on a panel ends with the accepted one.
    if (e->key() == Qt::Key_Escape) {
        e->accept();
        reject();
        return;
    }
    QDialog::keyPressEvent(e);
}

bool TfSobre::eventFilter(QObject* o, QEvent* e)
{
    if ((o == RzPanel1 || o == RzPanel2) && e->type() == QEvent::MouseButtonPress) {
        accept();
        // The press is consumed here, so the panel does not handle it after the dialog has been
        // told to close.
        return true;
    }
    return QDialog::eventFilter(o, e);
}
