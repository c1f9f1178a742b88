#include "leplanilha.h"
#include "core/base/planilha.h"
#include "platform/excecao.h"
#include "testutil.h"
#include <QDir>
#include <functional>
#include <memory>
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
    EXPECT_EQ(erro, QStringLiteral("Não foi possível gravar a planilha \"%1\": o arquivo excede o tamanho máximo "
                                   "permitido.")
                        .arg(QDir::toNativeSeparators(arquivo)));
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

// A spreadsheet that cannot be written says why, as the documents do: the time
// cards, the salary changes and the vacation survey all write through here.
TEST(Planilha, GravacaoQueFalhaDizPorque)
{
    struct Caso {
        const char* nome;
        std::function<QString()> prepara;   // the path to write
        qint64 limite;                      // bytes a file may take; 0 no limit
        const char* motivo;
    };
    const Caso casos[] = {
        {"disco cheio", [] { return Pasta() + QStringLiteral("cheia.xlsx"); }, 2048,
         "o arquivo excede o tamanho máximo permitido"},
        {"pasta que não existe", [] { return Pasta() + QStringLiteral("sumiu/planilha.xlsx"); }, 0,
         "a pasta não existe"},
        {"pasta no lugar do arquivo",
         [] {
             const QString p = Pasta() + QStringLiteral("pasta.xlsx");
             QDir().mkpath(p);
             return p;
         },
         0, "há uma pasta com esse nome"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const QString arquivo = c.prepara();
        QString erro;
        {
            std::unique_ptr<LimiteTamanhoArquivo> limite;
            if (c.limite) limite = std::make_unique<LimiteTamanhoArquivo>(c.limite);
            try {
                Planilha(4000).Grava(arquivo);
            } catch (const Exception& e) {
                erro = e.Message();
            }
        }
        EXPECT_EQ(erro, QStringLiteral("Não foi possível gravar a planilha \"%1\": %2.")
                            .arg(QDir::toNativeSeparators(arquivo), QString::fromUtf8(c.motivo)));
    }
    QDir(Pasta() + QStringLiteral("pasta.xlsx")).removeRecursively();
}
