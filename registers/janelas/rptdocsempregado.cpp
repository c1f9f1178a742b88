/*
 * Offers three documents of one employee as radio buttons and sends the chosen one to the report
 * module. The constructor lays out the read-only key and name, which the caller fills in, above
 * the choices. Both button handlers run their base version first and then meet in Emite, which
 * differs only in the number of copies it passes on.
 */
#include "registers/janelas/rptdocsempregado.h"
#include "registers/janelas/grupocadastro.h"
#include "registers/relatorios.h"
#include <QButtonGroup>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

TfRptDocsEmpregado::TfRptDocsEmpregado(QWidget* dono) : TfzRptForm(dono)
{
    setObjectName(QStringLiteral("fRptDocsEmpregado"));
    auto* grade = new QGridLayout(pnlCampos);
    grade->setContentsMargins(0, 0, 0, 0);
    edMatricula = new QLineEdit(pnlCampos);
    edMatricula->setObjectName(QStringLiteral("edMatricula"));
    edMatricula->setMaximumWidth(80);
    edNome = new QLineEdit(pnlCampos);
    edNome->setObjectName(QStringLiteral("edNome"));
    for (QLineEdit* e : {edMatricula, edNome}) SomenteLeitura(e);
    grade->addWidget(new QLabel(QStringLiteral("Matrícula"), pnlCampos), 0, 0);
    grade->addWidget(edMatricula, 0, 1);
    grade->addWidget(new QLabel(QStringLiteral("Nome"), pnlCampos), 0, 2);
    grade->addWidget(edNome, 0, 3);
    auto* grupo = new QButtonGroup(this);
    // Takes the pointer by reference so that it fills the member itself. Each button spans columns
    // 1 to 3, under the key and name on row 0.
    auto radio = [&](QRadioButton*& rb, const char* nome, const QString& texto, int linha) {
        rb = new QRadioButton(texto, pnlCampos);
        rb->setObjectName(QString::fromLatin1(nome));
        grupo->addButton(rb);
        grade->addWidget(rb, linha, 1, 1, 3);
    };
    radio(rbFichaEmpregado, "rbFichaEmpregado", QStringLiteral("Ficha do Empregado"), 1);
    radio(rbContratoPadrao, "rbContratoPadrao", QStringLiteral("Contrato Padrão"), 2);
    radio(rbRelacaoDependentes, "rbRelacaoDependentes", QStringLiteral("Relação de Dependentes"), 3);
    // One choice is ticked from the start, and the group keeps its buttons exclusive, so Emite
    // finds a document to produce.
    rbFichaEmpregado->setChecked(true);
    grade->setColumnStretch(3, 1);
}

void TfRptDocsEmpregado::btnVisualizarClick()
{
    TfzRptForm::btnVisualizarClick();
    // Zero copies asks for the preview; btnImprimirClick passes 1 to print.
    Emite(0);
}

void TfRptDocsEmpregado::btnImprimirClick()
{
    TfzRptForm::btnImprimirClick();
    Emite(1);
}

void TfRptDocsEmpregado::Emite(int copias)
{
    // The key is taken from the edit's text as it stands, with no check here.
    const QString matricula = edMatricula->text();
    TRelatorios& r = Relatorios();
    if (rbFichaEmpregado->isChecked()) {
        r.FichaEmpregado(matricula, QString(), FFormato, FDialogar, copias);
    } else if (rbContratoPadrao->isChecked()) {
        r.ContratoTrabalho(matricula, QString(), FFormato, FDialogar, copias);
    } else if (rbRelacaoDependentes->isChecked()) {
        // A print answers an empty text: only "vazio" says there was nothing to list.
        if (r.RelacaoDependentes(matricula, QString(), FFormato, FDialogar, copias) == QLatin1String("vazio"))
            ExibeMensagem(QStringLiteral("Sem dados para visualizar!"));
    }
}
