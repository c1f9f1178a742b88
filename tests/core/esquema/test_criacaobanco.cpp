/*
 * Runs the creation and opening of the default database through real connection objects and judges
 * them by the files left in the folder, the recorded messages and the termination request. The
 * starts covered are one after a killed creation, one whose filling step fails and one that finds
 * a file it cannot open. The recorded calls, the termination flag and the filling callback outlive
 * a connection, so each round clears the first two before it connects. The connection objects live
 * in inner blocks so that they are destroyed before the folder is listed.
 */
#include "bancoteste.h"
#include "examebanco.h"
#include "testutil.h"
#include "core/base/global.h"
#include "core/dac/udac.h"
#include "core/esquema/uversaobanco.h"
#include "core/dados/uxdac.h"
#include "platform/excecao.h"
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

// The default database of the test's folder, as a first start finds it.
QString BancoPadrao()
{
    // The path is handed over relative to the test folder but returned whole, because the tests
    // compare it with the message texts and with files on disk.
    GravaAnydacTeste("Database/LARIVESCO.FDB");
    return PastaTeste() + "Database/LARIVESCO.FDB";
}

QString Valor(TfxDAC& d, const QString& sql) { return d.ComandoSelect(sql, "Default"); }

} // namespace

TEST(CriacaoBanco, InicioMortoNaCriacaoEConcluidoPeloSeguinte)
{
    const QString banco = BancoPadrao();
    const QString temporario = ArquivoBancoEmCriacao(banco);
    // Killed right after the file is created, and with the schema committed and
    // the seed rows on their way: the old single file would then be refused by
    // every later start ("not a valid database", "cannot create index").
    for (const char* ponto : {"apos-criar", "antes-da-semente"}) {
        SCOPED_TRACE(ponto);
        // The death has to happen in a process of its own, as it would otherwise take the test
        // runner with it.
        QProcess filho;
        filho.setProcessChannelMode(QProcess::MergedChannels);
        filho.start(LV_CRIABANCO_AJUDANTE, {ponto, PastaTeste(), PastaExecutavelTeste()});
        ASSERT_TRUE(filho.waitForFinished(120000));
        // Only an abnormal end counts: a helper that exits by itself, whatever its code, was not
        // killed at the chosen point.
        ASSERT_EQ(filho.exitStatus(), QProcess::CrashExit) << filho.readAll().toStdString();
        // What the dead process leaves must lie under the temporary name. With the final name
        // still free, the next start sees no database instead of half of one.
        ASSERT_TRUE(QFileInfo::exists(temporario));
        ASSERT_FALSE(QFileInfo::exists(banco));

        LimpaTerminoSolicitado();
        SeamTeste().chamadas.clear();
        {
            TfDAC d;
            ASSERT_TRUE(d.ADConnection->Connected()) << SeamTeste().Mensagens().join("|").toStdString();
            EXPECT_EQ(SeamTeste().Mensagens(), QStringList());
            EXPECT_FALSE(TerminoSolicitado());
            // The whole of a new database: seed rows and every release fix-up.
            EXPECT_EQ(Valor(d, "select ID_VERSAO || '/' || ID_RELEASE from CONTROLE_VERSAO"),
                      QString("%1/%2").arg(VersaoEsquema).arg(ReleaseAplicativo));
            EXPECT_EQ(Semente(d), SementeEsperada());
        }
        EXPECT_EQ(ArquivosDaPasta(PastaTeste() + "Database"), QStringList{"LARIVESCO.FDB"});
        FinalizaConexoesLivres();
        // The second round again needs a folder without a database; a file left here would fail
        // its check that the final name is free.
        ASSERT_TRUE(QFile::remove(banco));
    }
}

TEST(CriacaoBanco, FalhaAoPreencherNaoDeixaArquivoNenhum)
{
    const QString banco = BancoPadrao();
    struct Caso {
        const char* nome;
        std::function<void()> preenche;
        const char* motivo;
    };
    const Caso casos[] = {
        {"erro do script", [] { throw Exception("Erro ao criar as tabelas do banco de dados!"); },
         "Erro ao criar as tabelas do banco de dados!"},
        // A full disk met by the engine itself while it writes the new pages.
        {"disco cheio",
         [] {
             const QString novo = ArquivoBancoEmCriacao(PastaTeste() + "Database/LARIVESCO.FDB");
             // The limit is the size the new file has at this moment, so it cannot grow, and it
             // lasts until the lambda ends.
             LimiteTamanhoArquivo limite(QFileInfo(novo).size());
             TfDAC d;
             d.StartUpdateTransaction();
             d.ComandoExecute("create table GRANDE (TEXTO varchar(8000))", "Update");
             d.CommitUpdateTransaction();
             d.StartUpdateTransaction();
             // 2000 rows of 8000 characters make 16,000,000, enough to force the file to grow.
             for (int i = 0; i < 2000; ++i)
                 d.ComandoExecute("insert into GRANDE values (lpad('', 8000, 'x'))", "Update");
             d.CommitUpdateTransaction();
         },
         "o arquivo do banco de dados não pôde ser gravado"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        LimpaTerminoSolicitado();
        SeamTeste().chamadas.clear();
        DefinePreenchimentoBanco(c.preenche);
        {
            TfxDAC d;
            EXPECT_FALSE(d.ADConnection->Connected());
        }
        // Cleared before the assertions, because a failed ASSERT_EQ leaves the test at once and
        // the callback would stay set for the tests after it.
        DefinePreenchimentoBanco({});
        const QStringList m = SeamTeste().Mensagens();
        ASSERT_EQ(m.size(), 1) << m.join("|").toStdString();
        EXPECT_TRUE(m[0].startsWith("Não foi possível criar o banco de dados:\r\n" + banco + "\r\n\r\n"))
            << m[0].toStdString();
        if (c.motivo) EXPECT_TRUE(m[0].contains(c.motivo)) << m[0].toStdString();
        EXPECT_TRUE(TerminoSolicitado());
        EXPECT_EQ(ArquivosDaPasta(PastaTeste() + "Database"), QStringList());
    }
}

TEST(CriacaoBanco, ArquivoQueNaoAbreEDitoEMantido)
{
    const QString banco = BancoPadrao();
    QByteArray lixo;
    // Repeatable garbage: the bytes run 0, 138, 25 and so on, within 0 to 250, and the pattern
    // repeats every 251 bytes.
    for (int i = 0; i < 20000; ++i) lixo += char(i * 7919 % 251);
    // The empty file matters as much as the garbage: a file of zero bytes still counts as
    // existing, so it is reported and not replaced by a new database.
    for (const QByteArray& conteudo : {lixo, QByteArray()}) {
        SCOPED_TRACE(conteudo.size());
        GravaArquivo(banco, conteudo);
        LimpaTerminoSolicitado();
        SeamTeste().chamadas.clear();
        {
            TfDAC d;
            EXPECT_FALSE(d.ADConnection->Connected());
        }
        const QStringList m = SeamTeste().Mensagens();
        ASSERT_EQ(m.size(), 1) << m.join("|").toStdString();
        EXPECT_TRUE(m[0].startsWith("Não foi possível abrir o banco de dados:\r\n" + banco + "\r\n\r\n"))
            << m[0].toStdString();
        EXPECT_TRUE(m[0].contains("cópia de segurança (backup)"));
        EXPECT_TRUE(TerminoSolicitado());
        // The user's file stays as it was, and nothing is created beside it.
        EXPECT_EQ(LeArquivo(banco), conteudo);
        EXPECT_EQ(ArquivosDaPasta(PastaTeste() + "Database"), QStringList{"LARIVESCO.FDB"});
    }
}
