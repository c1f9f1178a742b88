/*
 * Exercises the system helpers against a local server and a recorder of platform calls, so no
 * outside site or real printer is needed. The printing test reads the latest recorded call after
 * each print and switches the recorder to failure last.
 */
#include "core/base/sistema.h"
#include "servidorhttp.h"
#include "testutil.h"
#include <QTcpServer>
#include <QTextEdit>
#include <gtest/gtest.h>

TEST(Sistema, TestaConexaoSiteEmLoopback)
{
    // Nothing here accepts or answers a request, so a successful connection alone must count as
    // the site being reachable.
    QTcpServer servidor;
    ASSERT_TRUE(servidor.listen(QHostAddress::LocalHost));
    const QString porta = QString::number(servidor.serverPort());
    EXPECT_TRUE(TestaConexaoSite("http://127.0.0.1:" + porta + "/versao/ProductVersion.txt"));
    EXPECT_TRUE(TestaConexaoSite("127.0.0.1:" + porta));
    EXPECT_TRUE(TestaConexaoSite("http://localhost:" + porta));

    const PortaRecusada fechada;
    EXPECT_FALSE(TestaConexaoSite("http://127.0.0.1:" + QString::number(fechada.Porta())));
    EXPECT_FALSE(TestaConexaoSite(""));
    EXPECT_FALSE(TestaConexaoSite("http://"));
}

TEST(Sistema, ImprimeTextoLinhasETitulo)
{
    auto& s = SeamTeste();
    QTextEdit ed;
    ed.setPlainText(QStringLiteral("linha 1\nlinha 2\n"));
    EXPECT_TRUE(ImprimeTexto(&ed, QStringLiteral("Relatório")));
    ASSERT_EQ(s.Contagem(QStringLiteral("imprimir")), 1);
    // The title is followed by an empty line, and the line break that ends the document adds no
    // line of its own.
    EXPECT_EQ(s.chamadas.back().texto, QStringLiteral("Relatório\n\nlinha 1\nlinha 2"));

    ed.clear();
    EXPECT_TRUE(ImprimeTexto(&ed, QStringLiteral("Só título")));
    EXPECT_EQ(s.chamadas.back().texto, QStringLiteral("Só título\n"));
    ed.setPlainText(QStringLiteral("a"));
    EXPECT_TRUE(ImprimeTexto(&ed, QString()));
    EXPECT_EQ(s.chamadas.back().texto, QStringLiteral("a"));
    // Success shows no message, which lets the failure below expect exactly one in the whole list.
    EXPECT_EQ(s.Mensagens().size(), 0);

    s.resultadoShell = false;   // the printer failed
    EXPECT_FALSE(ImprimeTexto(&ed, QString()));
    ASSERT_EQ(s.Mensagens(), QStringList{QStringLiteral("Erro durante a impressão")});
    EXPECT_EQ(s.chamadas.back().tipoDialogo, plat::TipoDialogo::Erro);
    EXPECT_EQ(s.chamadas.back().botoes, plat::Botoes(plat::mbOK));
}

TEST(Sistema, PlanilhaECache)
{
    EXPECT_EQ(ExtensaoPlanilha(), ".xlsx");
    // An empty name and a named file both have to report success.
    EXPECT_TRUE(LimpaCacheInternet(QString()));
    EXPECT_TRUE(LimpaCacheInternet(QStringLiteral("ProductVersion.txt")));
}
