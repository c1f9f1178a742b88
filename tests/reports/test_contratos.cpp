/*
 * Tests the contracts between reports and their templates: which datasets, fields and variables a
 * template may use. The registry is read through Contratos, ContratoDe and DatasetContrato, and
 * the checker compares a template with its contract and returns one message for each fault, an
 * empty list meaning none. Tests that check files first write the embedded templates into the test
 * folder with GravaModelosFaltantes, which leaves existing files alone.
 */
#include "reports/motor/contratos.h"
#include "reports/motor/embutidos.h"
#include "reports/motor/relatorio.h"
#include "platform/excecao.h"
#include "testutil.h"
#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

TEST(ContratoModelos, TodoModeloDoProgramaUsaSoOQueSeuRelatorioDa)
{
    // Every shipped template, its partials included where they are used.
    const QString pasta = PastaTeste() + QStringLiteral("Reports/");
    // The templates have to be on disk before the loop, because they are loaded and checked by
    // path.
    rk::GravaModelosFaltantes(pasta);
    QStringList vistos;
    for (const QString& nome : rk::ModelosEmbutidos()) {
        if (!nome.endsWith(QLatin1String(".fr3"))) continue;
        // A leading underscore marks a partial. It has no contract of its own, so it stays out of
        // the list compared at the end.
        if (nome.startsWith(u'_')) {
            // A partial alone only has to parse.
            EXPECT_NO_THROW(rk::Template::Carrega(pasta + nome)) << qPrintable(nome);
            continue;
        }
        vistos << nome.toLower();
        const QStringList faltas = rk::VerificaArquivoModelo(pasta + nome);
        EXPECT_TRUE(faltas.isEmpty()) << qPrintable(faltas.join(u'\n'));
    }
    // Every report's template comes with the program, and so was checked above.
    QStringList contratos;
    for (const rk::Contrato& c : rk::Contratos()) contratos << c.arquivo.toLower();
    // The two lists come in different orders, so both are sorted, in lower case, before comparing.
    // Equality works both ways: it fails for a template without a contract and for a contract
    // without a template.
    vistos.sort();
    contratos.sort();
    EXPECT_EQ(vistos, contratos);
}

// Each line of the template mixes valid uses with faults. {{referencia}} in lower case, {{_row}}
// inside a band and {{sum VR_RUBRICA}} inside a group must produce no message.
TEST(ContratoModelos, OQueOLintAcusa)
{
    const QString texto = QStringLiteral(
        "<!--rk\n"
        "dataset: frxDBContrachequeSalarios frxDBEmpregado\n"
        "var: Referencia\n"
        "var: TextoRecibo\n"
        "var: Inventada\n"
        "-->\n"
        "<p>{{Referencia}} {{referencia}} {{CTPS}} {{Sumida}}</p>\n"
        "{{#frxDBContrachequeSalarios}}{{frxDBContrachequeSalarios.de_rubrica}} "
        "{{frxDBContrachequeSalarios.VR_TOTAL}} {{_row}}{{/frxDBContrachequeSalarios}}\n"
        "{{#frxDBGPS}}{{frxDBGPS.NOME}}{{/frxDBGPS}}\n"
        "<p>{{sum VR_RUBRICA}} {{count}} {{_page}}</p>\n"
        "{{#group frxDBContrachequeSalarios DC}}{{sum VR_RUBRICA}} {{sum TOTAL}}{{/group}}\n");
    // The name given here selects nothing by itself; it is the prefix of each message. The
    // contract is passed separately to VerificaModelo.
    const rk::Template t = rk::Template::DeTexto(texto, QStringLiteral("ContrachequeSalarios.fr3"), {});
    const QStringList faltas = rk::VerificaModelo(t, *rk::ContratoDe(QStringLiteral("ContrachequeSalarios.fr3")));
    const QStringList esperadas = {
        "ContrachequeSalarios.fr3: dataset frxDBEmpregado declarado e não ligado pelo relatório",
        "ContrachequeSalarios.fr3: variável TextoRecibo declarada como var, o relatório a define como plain",
        "ContrachequeSalarios.fr3: variável Inventada declarada e não definida pelo relatório",
        "ContrachequeSalarios.fr3, linha 7: variável CTPS não declarada no cabeçalho do modelo",
        "ContrachequeSalarios.fr3, linha 7: variável Sumida não é definida pelo relatório",
        "ContrachequeSalarios.fr3, linha 8: campo VR_TOTAL não existe em frxDBContrachequeSalarios",
        "ContrachequeSalarios.fr3, linha 9: dataset frxDBGPS não é ligado pelo relatório",
        "ContrachequeSalarios.fr3, linha 10: {{sum VR_RUBRICA}} fora de uma banda ou grupo",
        "ContrachequeSalarios.fr3, linha 10: {{count}} fora de uma banda ou grupo",
        "ContrachequeSalarios.fr3, linha 10: número de página só no cabeçalho ou no rodapé",
        "ContrachequeSalarios.fr3, linha 11: campo TOTAL não existe em frxDBContrachequeSalarios",
    };
    EXPECT_EQ(faltas, esperadas);
}

TEST(ContratoModelos, NomesDoRegistro)
{
    // Names as the reports bind them; templates may write them in any case.
    ASSERT_TRUE(rk::ContratoDe(QStringLiteral("/x/Reports/gps.fr3")));
    // The contract is found by file name alone, whatever the folder or letter case, while the
    // dataset names come back in their registered spelling.
    EXPECT_EQ(rk::ContratoDe(QStringLiteral("GPS.fr3"))->datasets, (QStringList{"frxDBGPS", "frxDBLogo"}));
    EXPECT_FALSE(rk::ContratoDe(QStringLiteral("Desconhecido.fr3")));
    EXPECT_TRUE(rk::DatasetContrato(QStringLiteral("frxdbresumofolha"))->campos.contains(QStringLiteral("LIQUIDO_VALE_TRANSPORTE")));
    // The exact count makes a field added to or removed from the registry show up here, so this
    // number must change with it.
    EXPECT_EQ(rk::DatasetContrato(QStringLiteral("frxDBResumoFolha"))->campos.size(), 18);
    EXPECT_FALSE(rk::DatasetContrato(QStringLiteral("frxDBEmpregado"))->campos.contains(QStringLiteral("PRAZO_PRORROGACAO")));
    // Every dataset a contract names has its fields in the registry, and no
    // template is registered twice.
    QStringList arquivos;
    for (const rk::Contrato& c : rk::Contratos()) {
        EXPECT_FALSE(arquivos.contains(c.arquivo, Qt::CaseInsensitive)) << qPrintable(c.arquivo);
        arquivos << c.arquivo;
        for (const QString& ds : c.datasets) EXPECT_TRUE(rk::DatasetContrato(ds)) << qPrintable(c.arquivo + u' ' + ds);
    }
    EXPECT_EQ(rk::VerificaArquivoModelo(QStringLiteral("/x/Desconhecido.fr3")),
              QStringList{QStringLiteral("Desconhecido.fr3: nenhum relatório usa este modelo")});
}

TEST(ContratoModelos, GravaSoOsModelosQueFaltamNaPasta)
{
    const QString pasta = PastaTeste() + QStringLiteral("Reports/");
    // Stands for a template edited by the user. It must exist before the call, which then has to
    // skip it and keep its text.
    GravaArquivo(pasta + QStringLiteral("_rodape.fr3"), "<p>meu rodapé</p>");
    const QStringList embutidos = rk::ModelosEmbutidos();
    ASSERT_TRUE(embutidos.contains(QStringLiteral("_rodape.fr3")));
    QStringList esperados = embutidos;
    esperados.removeAll(QStringLiteral("_rodape.fr3"));
    // The result lists the names written, in the order of the embedded list. A second call finds
    // them all present and returns nothing.
    EXPECT_EQ(rk::GravaModelosFaltantes(pasta), esperados);
    EXPECT_EQ(LeArquivo(pasta + QStringLiteral("_rodape.fr3")), QByteArray("<p>meu rodapé</p>"));
    for (const QString& nome : esperados) EXPECT_TRUE(QFileInfo::exists(pasta + nome)) << qPrintable(nome);
    EXPECT_TRUE(rk::GravaModelosFaltantes(pasta).isEmpty());
}

TEST(ContratoModelos, ModelosDoBenchmarkSeguemOContrato)
{
    // They stand for the payslip and the payroll summary until the shipped ones exist.
    for (const char* nome : {"ContrachequeSalarios.fr3", "ResumoFolha.fr3"}) {
        const QString caminho = PastaFontes() + QStringLiteral("bench/modelos/") + QString::fromLatin1(nome);
        GravaArquivo(PastaTeste() + QString::fromLatin1(nome), LeArquivo(caminho));
    }
    // The benchmark templates are copied first, so this call keeps them and adds only the others.
    // In the opposite order the copies would have to overwrite the shipped files.
    rk::GravaModelosFaltantes(PastaTeste());
    for (const char* nome : {"ContrachequeSalarios.fr3", "ResumoFolha.fr3"}) {
        const QStringList faltas = rk::VerificaArquivoModelo(PastaTeste() + QString::fromLatin1(nome));
        EXPECT_TRUE(faltas.isEmpty()) << qPrintable(faltas.join(u'\n'));
    }
}
