/*
 * Builds ten pages of employee letters, each joining its own controls to a TDocumento that carries
 * the fields to check and the report call. The employee and the place-and-date line come from the
 * panel the pages share; the remaining inputs sit on the page itself. A report call reads the
 * controls only when it runs, so it sees what the user has typed by then. Pages are addressed by
 * number, so the order of the NovaAba calls must agree with the numbers given to Aba and
 * DefineDocumento.
 */
#include "reports/janelas/formulariosadministrativos.h"
#include "shell/controles/bsspinedit.h"
#include "registers/janelas/editbotao.h"
#include "registers/relatorios.h"
#include "shell/controles/bsedit.h"
#include "shell/controles/propriedades.h"
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// An empty hint skips DefineHint, leaving the control without one.
QLineEdit* Edit(QWidget* pai, const QString& nome, const QString& hint)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(nome);
    e->setMinimumWidth(420);
    if (!hint.isEmpty()) DefineHint(e, hint);
    return e;
}

// The range starts at 1, so the box cannot settle on zero. Callers send its text() to the reports,
// and QSpinBox includes any prefix or suffix in that text, so adding one here would change the
// argument.
QSpinBox* Quantidade(QWidget* pai, const QString& nome, const QString& hint)
{
    auto* e = new TbsSpinEdit(pai);
    e->setObjectName(nome);
    e->setRange(1, 9999);
    e->setMaximumWidth(90);
    if (!hint.isEmpty()) DefineHint(e, hint);
    return e;
}

} // namespace

// The options matter to the body: LocalData must stay true because edLocalData is checked and read
// for every document, while Empregador is false, so nothing here may use the employer fields.
TfFormulariosAdministrativos::TfFormulariosAdministrativos(QWidget* dono)
    : TfFormularios(QStringLiteral("fFormulariosAdministrativos"), 620,
                    TOpcoes{.Empregador = false, .LocalData = true}, dono)
{
    setWindowTitle(QStringLiteral("Formulários Administrativos"));
    const QList<QWidget*> comuns{edMatricula, edLocalData};
    // Lote and ChaveLote keep their defaults, so Imprimir makes one call for the chosen employee.
    // The helper may capture by reference because it runs only inside this constructor; the calls
    // it stores outlive it and must capture only `this` or copies.
    auto documento = [&](QList<QWidget*> extras, std::function<QString(const TChamada&)> chama) {
        TDocumento d;
        // Shared fields come first, then the page's own. Page 3, for example, checks edMatricula,
        // edLocalData, edMotivo3, edQtDiasSuspensao3 and edDtInicioSuspensao3, in that order.
        d.ValidaVisualizar = comuns + extras;
        d.ValidaImprimir = d.ValidaVisualizar;
        d.Chama = std::move(chama);
        return d;
    };

    QGridLayout* g = NovaAba(QStringLiteral("Carta de Referência"));
    edDestinatario1 = Edit(Aba(1), QStringLiteral("edDestinatario1"), QStringLiteral("Destinatário;Obrigatório"));
    Linha(g, QStringLiteral("Destinatário"), edDestinatario1);
    DefineDocumento(1, documento({edDestinatario1}, [this](const TChamada& c) {
                        return Relatorios().CartaReferencia(c.Matricula, edDestinatario1->text(), edLocalData->text(), {},
                                                   c.Formato, c.Dialogar, c.Copias);
                    }));

    g = NovaAba(QStringLiteral("Carta de Advertência"));
    edMotivo2 = Edit(Aba(2), QStringLiteral("edMotivo2"), QStringLiteral("Motivo;Obrigatório"));
    edQtDiasSuspensao2 = Quantidade(Aba(2), QStringLiteral("edQtDiasSuspensao2"), {});
    Linha(g, QStringLiteral("Motivo"), edMotivo2);
    Linha(g, QStringLiteral("Dias de Suspensão (previstos)"), edQtDiasSuspensao2);
    // Only the reason is added to the checks. The days are sent regardless, and the box's minimum
    // of 1 means the letter gets a number even if the user never touches it.
    DefineDocumento(2, documento({edMotivo2}, [this](const TChamada& c) {
                        return Relatorios().CartaAdvertencia(c.Matricula, edMotivo2->text(), edQtDiasSuspensao2->text(),
                                                    edLocalData->text(), {}, c.Formato, c.Dialogar, c.Copias);
                    }));

    g = NovaAba(QStringLiteral("Carta de Suspensão Disciplinar"));
    edMotivo3 = Edit(Aba(3), QStringLiteral("edMotivo3"), QStringLiteral("Motivo;Obrigatório"));
    edQtDiasSuspensao3 = Quantidade(Aba(3), QStringLiteral("edQtDiasSuspensao3"),
                                    QStringLiteral("Dias de Suspensão;Obrigatório"));
    edDtInicioSuspensao3 = new TbsEdit(Aba(3));
    edDtInicioSuspensao3->setObjectName(QStringLiteral("edDtInicioSuspensao3"));
    edDtInicioSuspensao3->SetEditType(TbsEdit::etDate);
    edDtInicioSuspensao3->setMaximumWidth(100);
    DefineHint(edDtInicioSuspensao3, QStringLiteral("Data Início da Suspensão;Obrigatório"));
    Linha(g, QStringLiteral("Motivo"), edMotivo3);
    Linha(g, QStringLiteral("Dias de Suspensão"), edQtDiasSuspensao3);
    Linha(g, QStringLiteral("Data Início da Suspensão"), edDtInicioSuspensao3);
    DefineDocumento(3, documento({edMotivo3, edQtDiasSuspensao3, edDtInicioSuspensao3}, [this](const TChamada& c) {
                        return Relatorios().CartaSuspensao(c.Matricula, edMotivo3->text(), edQtDiasSuspensao3->text(),
                                                  edDtInicioSuspensao3->text(), edLocalData->text(), {}, c.Formato,
                                                  c.Dialogar, c.Copias);
                    }));

    // The documents that take only the employee and the place-and-date line.
    using Metodo = QString (TRelatorios::*)(const QString&, const QString&, const QString&, const QString&, bool,
                                            int);
    // Row order decides page numbers: these five follow the first three pages and become 4 to 8.
    // Adding or removing a row shifts the two pages below, whose numbers are written out.
    const struct {
        const char16_t* titulo;
        Metodo metodo;
    } simples[] = {
        {u"Carta Convite de Retorno ao Trabalho", &TRelatorios::CartaConvite},
        {u"Solicitação de Abono Pecuniário", &TRelatorios::SolicitacaoAbono},
        {u"Declaração de Quitação", &TRelatorios::DeclaracaoQuitacao},
        {u"Comprovante de Entrega de CTPS", &TRelatorios::EntregaCTPS},
        {u"Comprovante de Restituição de CTPS", &TRelatorios::RestituicaoCTPS},
    };
    for (const auto& s : simples) {
        NovaAba(QString::fromUtf16(s.titulo));
        // Copied so that the stored call holds the pointer itself; the table and `s` are gone once
        // the constructor ends.
        const Metodo m = s.metodo;
        // The page just added is the last, so the count is its number: the first pass adds a
        // fourth page and defines document 4.
        DefineDocumento(RzPageControl->count(), documento({}, [this, m](const TChamada& c) {
                            return (Relatorios().*m)(c.Matricula, edLocalData->text(), {}, c.Formato, c.Dialogar, c.Copias);
                        }));
    }

    g = NovaAba(QStringLiteral("Solicitação de Vale-transporte"));
    edQtDiaria9 = Quantidade(Aba(9), QStringLiteral("edQtDiaria9"), QStringLiteral("Quantidade Diária;Obrigatório"));
    Linha(g, QStringLiteral("Quantidade Diária"), edQtDiaria9);
    DefineDocumento(9, documento({}, [this](const TChamada& c) {
                        return Relatorios().SolicitacaoValeTransporte(c.Matricula, edQtDiaria9->text(), edLocalData->text(),
                                                             {}, c.Formato, c.Dialogar, c.Copias);
                    }));

    g = NovaAba(QStringLiteral("Desistência de Vale-transporte"));
    auto* grpMotivo = new QGroupBox(QStringLiteral("Motivo"), Aba(10));
    grpMotivo->setObjectName(QStringLiteral("grpMotivo10"));
    auto* colMotivo = new QVBoxLayout(grpMotivo);
    // Sharing grpMotivo as parent makes the buttons exclusive, since Qt groups sibling radio
    // buttons by default.
    auto radio = [&](const char* nome, const char16_t* texto) {
        auto* b = new QRadioButton(QString::fromUtf16(texto), grpMotivo);
        b->setObjectName(QLatin1String(nome));
        colMotivo->addWidget(b);
        return b;
    };
    rbTransporte10 = radio("rbTransporte10", u"Possuo transporte próprio");
    rbProximidade10 = radio("rbProximidade10", u"Moro perto do trabalho");
    rbDorme10 = radio("rbDorme10", u"Durmo no trabalho");
    // One button starts checked, and a click cannot clear an exclusive group, so a reason is
    // always chosen and needs no entry in the checks.
    rbTransporte10->setChecked(true);
    // rowCount() is the first row after those in use, so the group goes below what the grid
    // already holds, spanning three columns.
    g->addWidget(grpMotivo, g->rowCount(), 0, 1, 3);
    DefineDocumento(10, documento({}, [this](const TChamada& c) {
                        return Relatorios().DesistenciaValeTransporte(c.Matricula, MotivoDesistencia(), edLocalData->text(),
                                                             {}, c.Formato, c.Dialogar, c.Copias);
                    }));
}

// Gives the report a fixed word, not the button's caption, so captions can change freely. With
// rbDorme10 checked the first test fails and the second returns "Dorme"; rbTransporte10 is not
// tested, being what remains when neither of the others is checked.
QString TfFormulariosAdministrativos::MotivoDesistencia() const
{
    if (rbProximidade10->isChecked()) return QStringLiteral("Proximidade");
    if (rbDorme10->isChecked()) return QStringLiteral("Dorme");
    return QStringLiteral("Transporte");
}
