/*
 * Lays out the receipt's fields on pnlCampos and hands what they hold to
 * Relatorios().ReciboGenerico. The preview and print handlers both end in Emite and differ only in
 * the number of copies passed. The texts are read from the edits at each click, so a correction
 * made between two clicks shows in the next receipt.
 */
#include "events/janelas/rptrecibogenerico.h"
#include "registers/relatorios.h"
#include "shell/controles/bsedit.h"
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>

TfRptReciboGenerico::TfRptReciboGenerico(QWidget* dono) : TfzRptForm(dono)
{
    setObjectName(QStringLiteral("fRptReciboGenerico"));
    auto* grade = new QGridLayout(pnlCampos);
    grade->setContentsMargins(0, 0, 0, 0);
    // One form row: the label in column 0, its edit in column 1. AlignTop keeps the label level
    // with the first line of a tall edit such as edTexto1.
    auto linha = [&](QWidget* w, const char* nome, const QString& rotulo, int l) {
        w->setObjectName(QString::fromLatin1(nome));
        auto* r = new QLabel(rotulo, pnlCampos);
        r->setBuddy(w);
        grade->addWidget(r, l, 0, Qt::AlignTop);
        grade->addWidget(w, l, 1);
    };
    edEmissor1 = new QLineEdit(pnlCampos);
    linha(edEmissor1, "edEmissor1", QStringLiteral("De"), 0);
    edDocumento1 = new QLineEdit(pnlCampos);
    edDocumento1->setReadOnly(true);
    linha(edDocumento1, "edDocumento1", QStringLiteral("Origem do Recibo"), 1);
    edFavorecido1 = new QLineEdit(pnlCampos);
    linha(edFavorecido1, "edFavorecido1", QStringLiteral("Para"), 2);
    edValor1 = new TbsEdit(pnlCampos);
    edValor1->SetEditType(TbsEdit::etFloat);
    edValor1->SetEditPrecision(2);
    edValor1->setMaximumWidth(140);
    linha(edValor1, "edValor1", QStringLiteral("Valor"), 3);
    edTexto1 = new QPlainTextEdit(pnlCampos);
    linha(edTexto1, "edTexto1", QStringLiteral("Texto"), 4);
    edLocalData1 = new QLineEdit(pnlCampos);
    linha(edLocalData1, "edLocalData1", QStringLiteral("Local e Data"), 5);
    resize(560, 460);
}

void TfRptReciboGenerico::btnVisualizarClick()
{
    // The base handler goes first, since Emite reads the inherited FFormato and FDialogar as they
    // stand when it runs.
    TfzRptForm::btnVisualizarClick();
    Emite(0);
}

void TfRptReciboGenerico::btnImprimirClick()
{
    TfzRptForm::btnImprimirClick();
    Emite(edQtCopias->value());
}

void TfRptReciboGenerico::Emite(int copias)
{
    // The arguments don't follow the form's rows: place and date come before the text and the
    // amount.
    Relatorios().ReciboGenerico(edEmissor1->text(), edDocumento1->text(), edFavorecido1->text(),
                                edLocalData1->text(), edTexto1->toPlainText(), edValor1->GetValueFloat(), QString(),
                                FFormato, FDialogar, copias);
}
