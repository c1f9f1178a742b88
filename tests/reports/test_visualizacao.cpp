/*
 * Opens the real preview window and checks its toolbar, page count, page field, title and what
 * happens when it closes. The first test goes through PrintPreview2 with a hook that receives the
 * window in place of the user, reads and operates it, then closes it so the operation can return.
 * The others build the window straight from a report, with no operation around it. The last ones
 * compare a document's name with the file name of its template, over the templates the program
 * ships.
 */
#include "reports/uxreports.h"
#include "reports/saida/seamrelatorio.h"
#include "reports/saida/visualizacao.h"
#include "reports/motor/embutidos.h"
#include "shell/controles/bsspinedit.h"
#include "shell/principal/registrojanelas.h"
#include "core/dados/dataset.h"
#include "core/base/global.h"
#include "testutil.h"
#include <QAction>
#include <QDir>
#include <QPrintPreviewWidget>
#include <QSpinBox>
#include <QToolBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Gives the object names in toolbar order, so a test can check the order as well as the set.
// Separators and actions without a name are left out.
QStringList Acoes(QToolBar* barra)
{
    QStringList r;
    for (QAction* a : barra->actions())
        if (!a->isSeparator() && !a->objectName().isEmpty()) r << a->objectName();
    return r;
}

} // namespace

// The real preview, shown through the program's modal hook: its buttons, its
// pages, and the close handler that runs when it closes.
TEST(VisualizacaoRelatorio, JanelaComOsBotoesPedidosEFotografia)
{
    PastaWork = PastaTeste() + QStringLiteral("Work/");
    TADMemTable ds;
    ds.AddField(QStringLiteral("NOME"), ftString, 60);
    ds.AddField(QStringLiteral("VALOR"), ftFloat);
    ds.CreateDataSet();
    // Seventy rows are enough to pass one page, which the test needs. The values run from 1012.5
    // to 1875.
    for (int i = 1; i <= 70; ++i) ds.AppendRecord({QStringLiteral("Empregado %1").arg(i), 1000 + i * 12.5});

    TfxReports m;
    m.frxReport.loadFromText(
        QStringLiteral("<!--rk\nmargins: 15\ndataset: frxDBLinhas\n-->\n"
                       "<rk-header><h3>Relação de empregados</h3></rk-header>"
                       "<table width=\"100%\" border=\"1\" cellspacing=\"0\" cellpadding=\"3\">"
                       "<thead><tr><th>Nome</th><th>Salário</th></tr></thead>"
                       "{{#frxDBLinhas}}<tr><td>{{frxDBLinhas.NOME}}</td><td align=\"right\">{{frxDBLinhas.VALOR|n}}</td></tr>{{/frxDBLinhas}}"
                       "</table><rk-footer><p align=\"right\">Página {{_page}} de {{_pages}}</p></rk-footer>"),
        PastaTeste() + QStringLiteral("Relacao.fr3"), PastaTeste());
    // The name must match both the "dataset:" line of the template and its {{#frxDBLinhas}} loop.
    // The report gets a pointer, and ds is declared before m, so it outlives it.
    m.frxReport.bindDataset(QStringLiteral("frxDBLinhas"), &ds);

    // Filled inside the hook and checked after it, because the window is at hand only while the
    // hook runs.
    QStringList acoes;
    int paginas = 0;
    bool gravou = false;
    // Called from within PrintPreview2 below, which goes on when the hook returns.
    DefineExibidorModal([&](QWidget* w) {
        auto* j = qobject_cast<rk::JanelaVisualizacao*>(w);
        // A widget of another type is left alone; the values above then stay empty and the checks
        // at the end fail.
        if (!j) return 0;
        j->show();
        // Lets pending events run, so the window is shown and laid out before it is read and
        // photographed.
        QTest::qWait(50);
        acoes = Acoes(j->Barra());
        paginas = j->Previa()->pageCount();
        const QString pasta = PastaBuild() + QStringLiteral("screenshots/");
        QDir().mkpath(pasta);
        gravou = j->grab().save(pasta + QStringLiteral("visualizacao_relatorio.png"));
        // A page beyond the last is refused, not cut to the digits that fit.
        auto* pagina = j->findChild<QSpinBox*>(QStringLiteral("edPagina"));
        EXPECT_NE(qobject_cast<TbsSpinEdit*>(pagina), nullptr);
        if (pagina) {
            // Leaves the refusal as the sole message that can be found below.
            SeamTeste().chamadas.clear();
            pagina->setFocus(Qt::TabFocusReason);
            // With the old number selected, the typed digits replace it instead of being added to
            // it. With 2 pages, 3 is typed, and the message must name 2 as the maximum and 3 as
            // the refused number.
            pagina->selectAll();
            QTest::keyClicks(pagina, QString::number(paginas + 1));
            QTest::keyClick(pagina, Qt::Key_Return);
            EXPECT_EQ(SeamTeste().Mensagens(), QStringList{QStringLiteral("O campo \"Página\" aceita no máximo %1! "
                                                                          "O número %2 não foi aceito.")
                                                               .arg(paginas)
                                                               .arg(paginas + 1)});
            // The refused entry leaves the field on the first page.
            EXPECT_EQ(pagina->value(), 1);
        }
        j->close();
        return 0;
    });
    // Set on purpose, so the check at the end shows that closing the window clears it.
    m.frxPDFExport.OpenAfterExport = true;
    EXPECT_EQ(m.PrintPreview2(QStringLiteral("frx"), false, PastaWork + QStringLiteral("Relacao"), 0), QStringLiteral("frx"));
    // The hook holds references to local variables of this test, so it must be removed before they
    // go out of scope.
    DefineExibidorModal(nullptr);

    // Quick export is among the buttons because the "frx" operation offers it.
    EXPECT_EQ(acoes, (QStringList{"acImprimir", "acExportarPDF", "acReduzir", "acAmpliar", "acConfigurarPagina",
                                  "acPrimeira", "acAnterior", "acProxima", "acUltima", "acFechar"}));
    EXPECT_EQ(paginas, m.frxReport.pageCount());
    EXPECT_GE(paginas, 2);
    EXPECT_TRUE(gravou);
    EXPECT_FALSE(m.frxPDFExport.OpenAfterExport);
}

TEST(VisualizacaoRelatorio, SemExportacaoRapidaQuandoNaoOferecida)
{
    rk::Report r;
    r.loadFromText(QStringLiteral("<p>x</p>"), QStringLiteral("X.fr3"), {});
    // The standard set is passed without the quick export flag, so the button must be missing
    // while printing stays.
    rk::JanelaVisualizacao j(r, rk::BotoesPadrao, {});
    EXPECT_FALSE(Acoes(j.Barra()).contains(QStringLiteral("acExportarPDF")));
    EXPECT_TRUE(Acoes(j.Barra()).contains(QStringLiteral("acImprimir")));
}

// The preview and the print job carry the document's name, not its template's file.
TEST(VisualizacaoRelatorio, TituloEONomeDoDocumento)
{
    struct Caso {
        const char* modelo;
        const char* titulo;
    } const casos[] = {
        {"ResumoFolha.fr3", "Visualização - Resumo da Folha"},
        {"GPS.fr3", "Visualização - GPS – Guia da Previdência Social"},
        {"eSocial_DAE.fr3", "Visualização - Espelho do DAE – eSocial"},
        {"NotificacaoFerias.fr3", "Visualização - Aviso de Férias"},
    };
    for (const Caso& c : casos) {
        rk::Report r;
        r.loadFromFile(rk::PastaModelosEmbutidos() + QString::fromLatin1(c.modelo));
        rk::JanelaVisualizacao j(r, rk::BotoesPadrao, {});
        // The window shows the document's name, "Resumo da Folha", while titulo() keeps the
        // file's, ResumoFolha.
        EXPECT_EQ(j.windowTitle(), QString::fromUtf8(c.titulo)) << c.modelo;
        // The file name of the document stays the template's.
        EXPECT_EQ(r.titulo() + QStringLiteral(".fr3"), QString::fromLatin1(c.modelo));
    }
    // A template of the user's own without a title: its file name.
    rk::Report r;
    // No title is set in this text, so the name falls back to the file's without ".fr3".
    r.loadFromText(QStringLiteral("<p>x</p>"), QStringLiteral("MeuModelo.fr3"), {});
    rk::JanelaVisualizacao j(r, rk::BotoesPadrao, {});
    EXPECT_EQ(j.windowTitle(), QStringLiteral("Visualização - MeuModelo"));
}

// Every document the program ships has a name of its own.
TEST(VisualizacaoRelatorio, TodoModeloTemTitulo)
{
    const QDir pasta(rk::PastaModelosEmbutidos());
    const QStringList modelos = pasta.entryList({QStringLiteral("*.fr3")}, QDir::Files);
    // With no template found, the loop below would check nothing and the test would pass.
    ASSERT_FALSE(modelos.isEmpty());
    for (const QString& m : modelos) {
        if (m.startsWith(u'_')) continue;   // a part of another document
        rk::Report r;
        r.loadFromFile(pasta.filePath(m));
        // titulo() follows the file name, so a document name equal to it means that the template
        // brings no title of its own.
        EXPECT_NE(r.nomeDocumento(), r.titulo()) << m.toStdString();
    }
}
