/*
 * Builds a small dialog with two edits and a check box for the union's code and name. The caller
 * shows it modally and reads the edits after it closes, so they are the whole result, and no check
 * is made on what was typed. Ticking the box writes the ministry's data into the same edits.
 */
#include "payroll/janelas/uentidadesindical.h"
#include <QCheckBox>
#include <QFont>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolBar>
#include <QVBoxLayout>

TfEntidadeSindical::TfEntidadeSindical(QWidget* dono) : TfzFormBar(dono)
{
    setObjectName(QStringLiteral("fEntidadeSindical"));
    FormStyle = fsNormal;
    BorderStyle = bsDialog;

    auto* layout = new QVBoxLayout(Corpo);
    layout->setContentsMargins(12, 10, 12, 12);
    auto* titulo = new QLabel(QStringLiteral("DADOS DO SINDICATO DO TRABALHADOR"), Corpo);
    titulo->setObjectName(QStringLiteral("lbTitulo"));
    QFont negrito = titulo->font();
    negrito.setBold(true);
    titulo->setFont(negrito);
    layout->addWidget(titulo);

    auto* grade = new QGridLayout;
    // Label in column 0, edit in column 1; the buddy ties the label to its edit.
    auto edit = [this, grade](const char* nome, const QString& rotulo, int linha) {
        auto* l = new QLabel(rotulo, Corpo);
        auto* e = new QLineEdit(Corpo);
        e->setObjectName(QString::fromLatin1(nome));
        l->setBuddy(e);
        grade->addWidget(l, linha, 0);
        grade->addWidget(e, linha, 1);
        return e;
    };
    edCoSindical = edit("edCoSindical", QStringLiteral("Código Sindical"), 0);
    edEntidadeSindical = edit("edEntidadeSindical", QStringLiteral("CNPJ e Nome da Entidade Sindical"), 1);
    edCoSindical->setMaximumWidth(180);
    grade->setColumnStretch(1, 1);
    layout->addLayout(grade);

    chkDadosMTE = new QCheckBox(
        QStringLiteral("Não há entidade representativa da categoria. Assinale para utilizar os dados do MTE."), Corpo);
    chkDadosMTE->setObjectName(QStringLiteral("chkDadosMTE"));
    layout->addWidget(chkDadosMTE);
    layout->addStretch();
    // clicked answers the user alone: a setChecked from code would leave the edits as they are.
    connect(chkDadosMTE, &QCheckBox::clicked, this, [this] { chkDadosMTEClick(); });
    resize(560, 150);
}

void TfEntidadeSindical::FormCreate()
{
    TfzFormBar::FormCreate();
    setWindowTitle(QStringLiteral("Entidade Sindical"));
    RzToolBar->hide();
    // Taken after the toolbar is hidden: the larger of the 560 by 150 set before and the hint, so
    // the contents still fit with bigger fonts.
    setFixedSize(size().expandedTo(sizeHint()));
}

void TfEntidadeSindical::chkDadosMTEClick()
{
    // Text typed before is replaced, and unticking does not bring it back.
    if (chkDadosMTE->isChecked()) {
        edCoSindical->setText(QStringLiteral("999.000.000.00000-3"));
        edEntidadeSindical->setText(QStringLiteral("37.115.367/0035-00 - Ministério do Trabalho e Emprego - MTE"));
    } else {
        edCoSindical->clear();
        edEntidadeSindical->clear();
    }
}
