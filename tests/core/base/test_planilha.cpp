#include "leplanilha.h"
#include "core/base/planilha.h"
#include "platform/excecao.h"
#include "testutil.h"
#include <QDir>
#include <gtest/gtest.h>

// The spreadsheet writer replaces a file whole or not at all.

namespace {

// A folder of its own, so that only the writer's files are in it.
QString Pasta()
{
    const QString p = PastaTeste() + QStringLiteral("planilhas/");
    QDir().mkpath(p);
    return p;
}

TPlanilha Planilha(int linhas)
{
    TPlanilha p(QStringLiteral("Aba"));
    const int f = p.RegistraFormato({.Fonte = 10, .Borda = true});
    for (int i = 1; i <= linhas; ++i) {
        p.Texto(i, 1, QStringLiteral("Linha %1 com um texto que não se repete: %2").arg(i).arg(i * 7919), f);
        p.Numero(i, 2, i * 1.25, f);
    }
    return p;
}

} // namespace

TEST(Planilha, GravaSubstituindoAAnterior)
{
    const QString arquivo = Pasta() + QStringLiteral("saida.xlsx");
    Planilha(3).Grava(arquivo);
    Planilha(5).Grava(arquivo);
    const TPlanilhaLida lida = LePlanilha(arquivo);
    ASSERT_TRUE(lida.Ok);
    EXPECT_EQ(lida.Aba, "Aba");
    EXPECT_TRUE(lida("A5").startsWith("Linha 5"));
    // Nothing of the writing stays beside it.
    EXPECT_EQ(ArquivosDaPasta(Pasta()), QStringList{"saida.xlsx"});
}

// A disk that fills up halfway: the old spreadsheet stays byte for byte, and no
// part of the new one is left behind.
TEST(Planilha, DiscoCheioDeixaAAnteriorIntacta)
{
    const QString arquivo = Pasta() + QStringLiteral("saida.xlsx");
    Planilha(2).Grava(arquivo);
    const QByteArray antes = LeArquivo(arquivo);
    ASSERT_FALSE(antes.isEmpty());
    QString erro;
    {
        // Room for the old file's size, not for a spreadsheet twenty times larger.
        LimiteTamanhoArquivo limite(antes.size() + 512);
        try {
            Planilha(4000).Grava(arquivo);
        } catch (const Exception& e) {
            erro = e.Message();
        }
    }
    EXPECT_EQ(erro, QStringLiteral("Não foi possível gravar a planilha \"%1\".").arg(QDir::toNativeSeparators(arquivo)));
    EXPECT_EQ(LeArquivo(arquivo), antes);
    EXPECT_EQ(ArquivosDaPasta(Pasta()), QStringList{"saida.xlsx"});
}

TEST(Planilha, PastaNoLugarDoArquivoRecusa)
{
    const QString pasta = Pasta() + QStringLiteral("ocupado.xlsx");
    QDir().mkpath(pasta);
    EXPECT_THROW(Planilha(1).Grava(pasta), Exception);
    EXPECT_TRUE(QFileInfo(pasta).isDir());
}
