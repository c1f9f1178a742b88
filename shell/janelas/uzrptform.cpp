/*
 * Builds the dialog that asks how a report is to be produced: a preview format, the number of
 * copies and whether to show an export dialog. The two action buttons only store the choice in
 * FFormato and FDialogar; no report is run here. Choosing a format resets the dialog option
 * through rbFRXClick.
 */
#include "shell/janelas/uzrptform.h"
#include "shell/controles/bsspinedit.h"
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

TfzRptForm::TfzRptForm(QWidget* parent) : TfzForm(parent)
{
    BorderStyle = bsDialog;
    auto nomeia = [](QWidget* w, const char* nome) {
        w->setObjectName(QString::fromLatin1(nome));
        return w;
    };

    auto* lay = new QVBoxLayout(this);
    pnlCampos = nomeia(new QWidget(this), "pnlCampos");
    // Stays hidden until FormCreate finds something in it.
    pnlCampos->setVisible(false);
    lay->addWidget(pnlCampos);

    auto* grade = new QGridLayout;
    lbFormato = new QLabel(QStringLiteral("Formato ao visualizar"), this);
    nomeia(lbFormato, "lbFormato");
    grade->addWidget(lbFormato, 0, 0);
    auto* formatos = new QHBoxLayout;
    auto radio = [&](QRadioButton*& rb, const char* nome, const char* texto) {
        rb = new QRadioButton(QString::fromLatin1(texto), this);
        nomeia(rb, nome);
        formatos->addWidget(rb);
    };
    radio(rbFRX, "rbFRX", "frx");
    radio(rbPDF, "rbPDF", "pdf");
    radio(rbHTML, "rbHTML", "html");
    radio(rbXLS, "rbXLS", "xls");
    radio(rbRTF, "rbRTF", "rtf");
    // Checked before the toggled signals are connected, so rbFRXClick does not run during
    // construction.
    rbFRX->setChecked(true);
    formatos->addStretch();
    grade->addLayout(formatos, 1, 0);

    lbCopias = new QLabel(QStringLiteral("Cópias ao imprimir"), this);
    nomeia(lbCopias, "lbCopias");
    grade->addWidget(lbCopias, 0, 1);
    edQtCopias = new TbsSpinEdit(this);
    nomeia(edQtCopias, "edQtCopias");
    lbCopias->setBuddy(edQtCopias);
    edQtCopias->setRange(1, 100000);
    edQtCopias->setValue(1);
    grade->addWidget(edQtCopias, 1, 1);
    lay->addLayout(grade);

    chkDialogar = new QCheckBox(QStringLiteral("Exibir tela de diálogo"), this);
    nomeia(chkDialogar, "chkDialogar");
    chkDialogar->setChecked(false);
    chkDialogar->setEnabled(false);
    lay->addWidget(chkDialogar);
    // A format newly checked, by the user or by a derived dialog; clicking the one
    // already checked changes nothing.
    for (QRadioButton* rb : {rbFRX, rbPDF, rbHTML, rbXLS, rbRTF})
        connect(rb, &QRadioButton::toggled, this, [this](bool marcado) {
            // Changing format toggles two buttons, the one left and the one chosen; only the
            // chosen one counts. The handler uses chkDialogar, so these connections must come
            // after it is created.
            if (marcado) rbFRXClick();
        });

    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    btnVisualizar = new QPushButton(QStringLiteral("Visualizar"), this);
    nomeia(btnVisualizar, "btnVisualizar");
    btnImprimir = new QPushButton(QStringLiteral("Imprimir"), this);
    nomeia(btnImprimir, "btnImprimir");
    btnSair = new QPushButton(QStringLiteral("Sair"), this);
    nomeia(btnSair, "btnSair");
    for (QPushButton* b : {btnVisualizar, btnImprimir, btnSair}) {
        // An auto-default button in a Qt dialog can be pressed by Enter from another field; these
        // have to be chosen on purpose.
        b->setAutoDefault(false);
        botoes->addWidget(b);
    }
    lay->addLayout(botoes);
    connect(btnVisualizar, &QPushButton::clicked, this, [this] { btnVisualizarClick(); });
    connect(btnImprimir, &QPushButton::clicked, this, [this] { btnImprimirClick(); });
    connect(btnSair, &QPushButton::clicked, this, [this] { btnSairClick(); });
}

void TfzRptForm::FormCreate()
{
    TfzForm::FormCreate();
    setWindowTitle(QStringLiteral("Impressão / Visualização"));
    // Fields must be in the panel by now, since it is not looked at again here. A layout is a
    // child object too, so the panel is shown even if its layout is still empty.
    pnlCampos->setVisible(!pnlCampos->children().isEmpty());
}

void TfzRptForm::rbFRXClick()
{
    // Only an export has a dialog of its own to offer.
    chkDialogar->setEnabled(true);
    // Each change of format drops the tick: going from pdf to xls leaves the box enabled but
    // unticked, and going back to frx leaves it unticked and disabled.
    chkDialogar->setChecked(false);
    if (rbFRX->isChecked()) chkDialogar->setEnabled(false);
}

void TfzRptForm::btnVisualizarClick()
{
    // The button's caption is itself the value stored, so with rbPDF checked FFormato becomes
    // "pdf". Changing a caption changes what is stored.
    for (QRadioButton* rb : {rbFRX, rbPDF, rbHTML, rbXLS, rbRTF})
        if (rb->isChecked()) FFormato = rb->text();
    FDialogar = chkDialogar->isChecked();
}

void TfzRptForm::btnImprimirClick()
{
    // Printing ignores the chosen format and stores "prn" in its place, while the dialog option is
    // still taken from the box.
    FFormato = QStringLiteral("prn");
    FDialogar = chkDialogar->isChecked();
}

void TfzRptForm::btnSairClick() { Close(); }
