/*
 * Covers reading and writing INI files through LeIni, GravaIni, GravaIniVarios, ArquivoIni and the
 * one-time snapshot LeituraIni. Reads match section and key without regard to case and fall back
 * to a default, while writes change the lines concerned and keep the rest, moving the text to
 * UTF-8. A large part deals with failure: a write that can't finish must return false and leave
 * the old bytes in place. The remaining tests check that lines kept between reads don't hide a
 * change on disk.
 */
#include "core/base/ini.h"
#include "core/base/leituraini.h"
#include "platform/cp1252.h"
#include "testutil.h"
#include <QProcess>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

TEST(Ini, SecaoEChaveIgnoramCaixaEAspasSaem)
{
    const QString f = PastaTeste() + "a.ini";
    GravaArquivo(f, "[Interface]\r\nWork Folder = \"/x/Work/\"\r\nVazia=\r\n[Outra]\r\nk='v'\r\n");
    // The variable starts with a junk value so that a read that stores nothing would show up.
    QString v = "lixo";
    LeIni(f, "INTERFACE", "work folder", v, "?");
    EXPECT_EQ(v, "/x/Work/");
    LeIni(f, "Interface", "Vazia", v, "?");
    // A key that exists with no value gives an empty text; the default is for a key, section or
    // file that is absent.
    EXPECT_EQ(v, "");
    LeIni(f, "Interface", "Falta", v, "?");
    EXPECT_EQ(v, "?");
    LeIni(f, "outra", "K", v, "?");
    EXPECT_EQ(v, "v");
    LeIni(PastaTeste() + "naoexiste.ini", "S", "K", v, "pad");
    EXPECT_EQ(v, "pad");
}

TEST(Ini, ChaveOuSecaoEmBrancoNaoMexem)
{
    const QString f = PastaTeste() + "b.ini";
    QString v = "original";
    LeIni(f, "S", "  ", v, "?");
    // A blank key leaves the variable as it was and does not even store the default.
    EXPECT_EQ(v, "original");
    // A blank section is a successful no-op: it returns true and creates no file.
    EXPECT_TRUE(GravaIni(f, " ", "K", "x"));
    EXPECT_FALSE(QFile::exists(f));
}

TEST(Ini, GravaMantemOutrasLinhasESubstituiValor)
{
    const QString f = PastaTeste() + "c.ini";
    GravaArquivo(f, "; comentário\n[A]\nx=1\n\n[B]\ny=2\n");
    // The key is found as x and keeps that spelling although the call says X. The new key z goes
    // after the last key of its section, before the blank line, and an unknown section is added at
    // the end.
    ASSERT_TRUE(GravaIni(f, "a", "X", "10"));
    ASSERT_TRUE(GravaIni(f, "A", "z", "3"));
    ASSERT_TRUE(GravaIni(f, "Nova", "k", "v"));
    EXPECT_EQ(QString::fromUtf8(LeArquivo(f)),
              QString::fromUtf8("; comentário\n[A]\nx=10\nz=3\n\n[B]\ny=2\n[Nova]\nk=v\n"));
}

TEST(Ini, ArquivoWindows1252RegravadoEmUtf8)
{
    const QString f = PastaTeste() + "d.ini";
    GravaArquivo(f, ParaCp1252(QString::fromUtf8("[Geral]\r\nNome=João Ação\r\n")));
    QString v;
    LeIni(f, "Geral", "Nome", v, "");
    EXPECT_EQ(v, QString::fromUtf8("João Ação"));
    ASSERT_TRUE(GravaIni(f, "Geral", "Cidade", QString::fromUtf8("Brasília")));
    const QByteArray bytes = LeArquivo(f);
    // The whole file changes encoding, not just the new line: the untouched Nome line now holds
    // two-byte letters. Mixing both encodings would leave a file that neither reading decodes
    // properly. The new line also takes over the CRLF ending.
    EXPECT_TRUE(EhUtf8Valido(bytes));
    EXPECT_EQ(bytes, QByteArray("[Geral]\r\nNome=Jo\xC3\xA3o A\xC3\xA7\xC3\xA3o\r\nCidade=Bras\xC3\xADlia\r\n"));
    LeIni(f, "Geral", "Nome", v, "");
    EXPECT_EQ(v, QString::fromUtf8("João Ação"));
}

TEST(Ini, ArquivoSomenteLeituraNaoEGravado)
{
    const QString f = PastaTeste() + "ro.ini";
    const QByteArray conteudo("[Interface]\nWork Folder=/x/Work/\n");
    GravaArquivo(f, conteudo);
    const auto leitura = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
    ASSERT_TRUE(QFile::setPermissions(f, leitura));
    // The folder is still writable, so swapping in a new file could succeed despite the read-only
    // mode; the refusal has to come from the permissions of the file itself.
    EXPECT_FALSE(GravaIni(f, "Interface", "Work Folder", "/y/"));
    EXPECT_FALSE(GravaIni(f, "Nova", "k", "v"));
    EXPECT_EQ(LeArquivo(f), conteudo);
    // Qt also reports the rights of the current user, which depend on who runs the test, so these
    // bits are masked out before comparing.
    EXPECT_EQ(QFile::permissions(f) & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser), leitura);
    QString v;
    LeIni(f, "Interface", "Work Folder", v, "?");
    EXPECT_EQ(v, "/x/Work/");
}

TEST(Ini, SecaoComColchetesNoNome)
{
    const QString f = PastaTeste() + "e.ini";
    // The name contains a closing bracket, so the header can't be cut at the first one. The g.ini
    // file below adds the opposite case, a header followed by a comment.
    const QString secao = QStringLiteral("\\Software\\Pasta [2]\\Tools");
    ASSERT_TRUE(GravaIni(f, secao, "Key0", "a"));
    ASSERT_TRUE(GravaIni(f, secao, "Key1", "b"));
    GravaArquivo(PastaTeste() + "g.ini", QByteArray(LeArquivo(f)) + "[Outra] ; comentário\nk=v\n");
    QString v;
    LeIni(f, secao, "Key0", v, "?");
    EXPECT_EQ(v, "a");
    // A single header proves that the second write found the section again instead of adding
    // another.
    EXPECT_EQ(QString::fromUtf8(LeArquivo(f)), "[" + secao + "]\nKey0=a\nKey1=b\n");
    LeIni(PastaTeste() + "g.ini", "Outra", "k", v, "?");
    EXPECT_EQ(v, "v");
}

TEST(Ini, GravacaoQueNaoCabeNoLimiteDeixaOArquivoComoEra)
{
    // A full disk or a size limit met anywhere in the write: before the first
    // byte, inside the old length, past it. The old file stays byte for byte.
    const QString pasta = PastaTeste() + "limite/";
    const QString f = pasta + "uxPreferences.ini";
    const QByteArray antigo = "[Interface]\r\nProductVersion=222.0\r\nWork Folder=/x/Work/\r\n";
    // The old content is 57 bytes, so the limits are 0, 20, 57 and 97, and the 300-character value
    // fits none of them. Deleting Work Folder would leave 35 bytes, which fits from 57 on, so the
    // deletion is tried just for the first two limits.
    for (qint64 limite : {qint64(0), qint64(20), qint64(antigo.size()), qint64(antigo.size()) + 40}) {
        GravaArquivo(f, antigo);
        bool gravou = true, apagou = false;
        {
            // The limit lives for this block alone: the checks below and the next GravaArquivo
            // must run without it.
            LimiteTamanhoArquivo l(limite);
            gravou = GravaIni(f, "Interface", "Nota", QString(300, u'x'));
            // A shorter file is no escape either, unless it fits.
            if (limite <= 20) apagou = ArquivoIni(f).ApagaChave("Interface", "Work Folder");
        }
        EXPECT_FALSE(gravou) << limite;
        EXPECT_FALSE(apagou) << limite;
        EXPECT_EQ(LeArquivo(f), antigo) << limite;
        // No temporary file may stay behind after a failed write.
        EXPECT_EQ(ArquivosDaPasta(pasta), QStringList{"uxPreferences.ini"}) << limite;
    }
    EXPECT_TRUE(GravaIni(f, "Interface", "Nota", "curta"));
    QString v;
    LeIni(f, "Interface", "ProductVersion", v, "?");
    EXPECT_EQ(v, "222.0");
}

TEST(Ini, PastaQueNaoAceitaArquivoNovoGravaNoLugarSemCortar)
{
    const QString pasta = PastaTeste() + "fixa/";
    const QString f = pasta + "a.ini";
    const QByteArray antigo = "[A]\nx=1\nz=3\n";
    GravaArquivo(f, antigo);
    // An immutable folder takes no new entry, even from root; its files stay writable.
    if (QProcess::execute("chattr", {"+i", pasta}) != 0) GTEST_SKIP() << "chattr +i indisponível";
    // Clears the flag in its destructor, so that a test that ends early doesn't leave a folder
    // whose contents can't be removed.
    struct Solta {
        QString p;
        ~Solta() { QProcess::execute("chattr", {"-i", p}); }
    } solta{pasta};

    bool gravou = true;
    {
        // The old content is 12 bytes and the limit 22, while the new line alone needs 203, so the
        // write must fail before it has damaged the file in place.
        LimiteTamanhoArquivo l(antigo.size() + 10);
        gravou = GravaIni(f, "A", "y", QString(200, u'y'));
    }
    EXPECT_FALSE(gravou);
    EXPECT_EQ(LeArquivo(f), antigo);

    EXPECT_TRUE(GravaIni(f, "A", "x", "10"));
    EXPECT_EQ(LeArquivo(f), "[A]\nx=10\nz=3\n");
    // The content shrinks from 13 to 9 bytes, so an in-place write must also cut the file, or the
    // old tail would remain.
    EXPECT_TRUE(ArquivoIni(f).ApagaChave("A", "z"));
    EXPECT_EQ(LeArquivo(f), "[A]\nx=10\n");
    EXPECT_EQ(ArquivosDaPasta(pasta), QStringList{"a.ini"});
}

TEST(Ini, VariasChavesNumaSoGravacaoEArquivoIntactoQuandoNadaMuda)
{
    const QString f = PastaTeste() + "h.ini";
    GravaArquivo(f, "; posições\n[fXFormState]\nleft=1\n\n[Outra]\nk=v\n");
    // The entry with a blank section is skipped without failing the batch or stopping the entries
    // after it.
    ASSERT_TRUE(GravaIniVarios(f, {{"fXFormState", "Left", "10"}, {"fXFormState", "Top", "20"},
                                   {" ", "ignorada", "x"}, {"FormPadraoState", "WindowState", "wsNormal"}}));
    EXPECT_EQ(QString::fromUtf8(LeArquivo(f)),
              QString::fromUtf8("; posições\n[fXFormState]\nleft=10\nTop=20\n\n[Outra]\nk=v\n"
                                "[FormPadraoState]\nWindowState=wsNormal\n"));

    // The same values again: the file is not rewritten at all.
    const QDateTime antes = QFileInfo(f).lastModified();
    // Read-only mode makes an attempted write fail, so the true result below shows that equal
    // values are recognised first, even with different case.
    ASSERT_TRUE(QFile::setPermissions(f, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    EXPECT_TRUE(GravaIniVarios(f, {{"FXFORMSTATE", "LEFT", "10"}, {"FormPadraoState", "WindowState", "wsNormal"}}));
    EXPECT_EQ(QFileInfo(f).lastModified(), antes);
    // A change to a file that cannot be written is reported.
    EXPECT_FALSE(GravaIniVarios(f, {{"fXFormState", "Left", "11"}}));
    QString v;
    LeIni(f, "fXFormState", "Left", v, "?");
    EXPECT_EQ(v, "10");
}

// The lines of a file are kept between reads, and whatever changes the file is
// still seen by the next read: a rewrite of the same size within the same second,
// and a rewrite that puts the old modification time back.
TEST(Ini, LinhasGuardadasNaoEscondemMudancaDoArquivo)
{
    const QString f = PastaTeste() + "guardado.ini";
    QString v;
    GravaArquivo(f, "[S]\nK=1\n");
    LeIni(f, "S", "K", v, "?");
    EXPECT_EQ(v, "1");
    GravaArquivo(f, "[S]\nK=2\n");
    LeIni(f, "S", "K", v, "?");
    EXPECT_EQ(v, "2");

    const QDateTime antigo(QDate(2020, 1, 6), QTime(8, 0));
    auto envelhece = [&] {
        QFile arq(f);
        ASSERT_TRUE(arq.open(QIODevice::ReadWrite));
        ASSERT_TRUE(arq.setFileTime(antigo, QFileDevice::FileModificationTime));
    };
    envelhece();
    LeIni(f, "S", "K", v, "?");
    // The second read can be answered from kept lines that already go with the old time, which
    // sets up the rewrite below.
    LeIni(f, "S", "K", v, "?");
    EXPECT_EQ(v, "2");
    GravaArquivo(f, "[S]\nK=3\n");
    // The file now has the same size and modification time as at the last read, so neither of the
    // two is enough to notice the change from 2 to 3.
    envelhece();
    LeIni(f, "S", "K", v, "?");
    EXPECT_EQ(v, "3");
    EXPECT_TRUE(GravaIni(f, "S", "K", "4"));
    LeIni(f, "S", "K", v, "?");
    EXPECT_EQ(v, "4");
}

// One reading answers every key as the key-by-key reads do, and keeps the moment
// it read: a write after it is seen by the next reading.
TEST(Ini, LeituraUnicaRespondeComoLeituraPorChave)
{
    const QString f = PastaTeste() + "l.ini";
    GravaArquivo(f, "[Interface]\r\nWork Folder = \"/x/Work/\"\r\nVazia=\r\n[Outra]\r\nk='v'\r\n[outra]\r\nk=segunda\r\n");
    const LeituraIni leitura(f);
    const struct {
        const char *secao, *chave;
    } casos[] = {{"INTERFACE", "work folder"}, {"Interface", "Vazia"}, {"Interface", "Falta"},
                 {"outra", "K"},             {"Falta", "k"},          {"", "k"},
                 {"Outra", " "}};
    for (const auto& c : casos) {
        // Both variables start equal, so the blank key, which stores nothing, is compared as well.
        QString porChave = "lixo", unica = "lixo";
        LeIni(f, c.secao, c.chave, porChave, "?");
        leitura.Le(c.secao, c.chave, unica, "?");
        EXPECT_EQ(unica, porChave) << c.secao << " / " << c.chave;
    }
    // The file has both [Outra] and [outra]; they count as the same name, and the first one wins.
    EXPECT_EQ(leitura.Le("Outra", "k"), "v");

    ASSERT_TRUE(GravaIni(f, "Outra", "k", "novo"));
    // The earlier reading still gives the old value; code that needs the new one must build
    // another LeituraIni, as the next line does.
    EXPECT_EQ(leitura.Le("Outra", "k"), "v");
    EXPECT_EQ(LeituraIni(f).Le("Outra", "k"), "novo");
    EXPECT_EQ(LeituraIni(PastaTeste() + "naoexiste.ini").Le("S", "K", "pad"), "pad");
}
