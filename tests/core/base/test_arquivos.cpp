/*
 * Exercises the unpacking of compressed packages and the helpers that name, measure, list and
 * delete files. The builders assemble a package byte by byte and compress it with zlib, so that a
 * test can also make broken ones. Each test works inside its own temporary folder, and opening a
 * document is checked through the calls the scripted seam recorded.
 */
#include "core/base/arquivos.h"
#include "core/base/global.h"
#include "platform/excecao.h"
#include "testutil.h"
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <gtest/gtest.h>
#include <zlib.h>

namespace {

// Appends the value in four bytes, lowest first: 3 becomes 03 00 00 00 and -5 becomes FB FF FF FF.
// The unsigned cast keeps the shift well defined for negative values.
void Int32(QByteArray& b, qint32 v)
{
    for (int i = 0; i < 4; ++i) b.append(char((quint32(v) >> (8 * i)) & 0xFF));
}

struct Entrada { QByteArray nome, dados; };

// The count is written as given and not taken from the list, which lets a test promise more
// entries than follow. An entry is its name length, name, data length, data and one zero byte: a
// single entry "a" with "dados" makes 4 + 4 + 1 + 4 + 5 + 1 = 19 bytes.
QByteArray Pacote(qint32 contagem, const std::vector<Entrada>& entradas)
{
    QByteArray b;
    Int32(b, contagem);
    for (const auto& e : entradas) {
        Int32(b, qint32(e.nome.size()));
        b += e.nome;
        Int32(b, qint32(e.dados.size()));
        b += e.dados;
        b += '\0';
    }
    return b;
}

QByteArray Comprime(const QByteArray& cru)
{
    // compressBound gives the largest size the output can need. compress then puts the real length
    // in tam, and the buffer is cut to it.
    uLongf tam = compressBound(uLong(cru.size()));
    QByteArray out(int(tam), '\0');
    compress(reinterpret_cast<Bytef*>(out.data()), &tam, reinterpret_cast<const Bytef*>(cru.constData()),
             uLong(cru.size()));
    out.resize(int(tam));
    return out;
}

} // namespace

// Both entries go to the same destination, so the second one's contents are what remains. The
// names inside the package do not create files of their own here.
TEST(Pacote, UltimaEntradaFicaNoDestinoEPacoteApagado)
{
    const QString pac = PastaTeste() + "p.zlib", dest = PastaTeste() + "saida.bin";
    GravaArquivo(pac, Comprime(Pacote(2, {{"a.txt", "primeiro"}, {"b.txt", "segundo conteúdo"}})));
    EXPECT_TRUE(DescompactaArquivo(pac, dest, true));
    EXPECT_EQ(LeArquivo(dest), QByteArray("segundo conteúdo"));
    EXPECT_FALSE(QFile::exists(pac));
}

TEST(Pacote, ContagemZeroNaoCriaDestino)
{
    const QString pac = PastaTeste() + "p.zlib", dest = PastaTeste() + "saida.bin";
    GravaArquivo(pac, Comprime(Pacote(0, {})));
    EXPECT_TRUE(DescompactaArquivo(pac, dest, true));
    EXPECT_FALSE(QFile::exists(dest));
    EXPECT_FALSE(QFile::exists(pac));
}

TEST(Pacote, FluxoDanificadoLevantaErroELimpa)
{
    const QString dest = PastaTeste() + "saida.bin";
    // With no entries Pacote writes the count alone, so the number appended next is read as the
    // first name's length.
    QByteArray tamanhoNegativo = Pacote(1, {});
    Int32(tamanhoNegativo, -5);
    // The name is sound here and the data length is the bad part: it announces 1 << 30 bytes, 1
    // GiB, with nothing after it.
    QByteArray tamanhoExagerado = Pacote(1, {});
    Int32(tamanhoExagerado, 3);
    tamanhoExagerado += "abc";
    Int32(tamanhoExagerado, 1 << 30);
    // Cutting six bytes takes the four-byte checksum that ends a zlib stream and the last two
    // bytes of the compressed data.
    const QByteArray valido = Comprime(Pacote(1, {{"a", "dados"}}));
    const QByteArray casos[] = {
        Comprime(tamanhoNegativo),
        Comprime(tamanhoExagerado),
        valido.left(valido.size() - 6),      // cut stream
        QByteArray("isto nao e zlib"),
        Comprime(Pacote(3, {{"a", "x"}})),   // count promises more than there is
    };
    for (const auto& c : casos) {
        const QString pac = PastaTeste() + "p.zlib";
        // Written anew for each case, since the package is expected to be gone even after a
        // failure.
        GravaArquivo(pac, c);
        try {
            DescompactaArquivo(pac, dest, true);
            ADD_FAILURE() << "sem erro para " << c.toHex().constData();
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8("Arquivo compactado danificado!"));
        }
        EXPECT_FALSE(QFile::exists(pac));
    }
}

TEST(Arquivos, GeraNomeTamanhoEApagaArquivos)
{
    const QString pasta = PastaTeste() + "g/";
    GravaArquivo(pasta + "F1.zlib", "x");
    GravaArquivo(pasta + "F2.zlib", "x");
    // F1 and F2 are taken for this extension, so the next free number is 3. Without an extension
    // the name is plain "F1", which no file has yet.
    EXPECT_EQ(GeraNomeArquivo(pasta, "zlib"), pasta + "F3.zlib");
    EXPECT_EQ(GeraNomeArquivo(pasta, ""), pasta + "F1");

    GravaArquivo(pasta + "k.bin", QByteArray(1025, 'a'));
    // The first flag chooses bytes; without it the size is in kilobytes rounded up, so 1025 bytes
    // count as 2.
    EXPECT_EQ(TamanhoArquivo(pasta + "k.bin", false, false), 2);
    EXPECT_EQ(TamanhoArquivo(pasta + "k.bin", true, false), 1025);
    EXPECT_EQ(TamanhoArquivo(pasta + "falta.bin", true, false), -1);

    EXPECT_FALSE(ApagaArquivos("/", "*"));
    EXPECT_TRUE(ApagaArquivos(pasta, "*.zlib"));
    EXPECT_FALSE(QFile::exists(pasta + "F1.zlib"));
    EXPECT_TRUE(QFile::exists(pasta + "k.bin"));
    GravaArquivo(pasta + "sem-extensao/LEIAME", "x");
    GravaArquivo(pasta + "sem-extensao/a.txt", "x");
    // "*.*" has to match names without a dot too, such as LEIAME, or the folder would not end up
    // empty.
    EXPECT_TRUE(ApagaArquivos(pasta + "sem-extensao", "*.*"));
    EXPECT_TRUE(QDir(pasta + "sem-extensao").isEmpty());

    QListWidget lista;
    lista.addItem("antigo");
    // By now k.bin is the one file left directly in the folder: the two packages were deleted and
    // the sub-folder was emptied.
    EXPECT_TRUE(ListaArquivos(pasta, "", &lista, false));
    EXPECT_EQ(lista.count(), 2);
    EXPECT_EQ(lista.item(1)->text(), "k.bin");

    EXPECT_EQ(IncluiBarra(" /a/b "), "/a/b/");
    // An empty path stays empty; adding the bar would turn it into the root folder.
    EXPECT_EQ(IncluiBarra(""), "");
    EXPECT_EQ(RemoveBarra("/a/b/"), "/a/b");
}

TEST(Arquivos, ExecutaArquivoPassaPeloShell)
{
    EXPECT_TRUE(ExecutaArquivo(nullptr, "/tmp/doc.pdf"));
    // Stops the test when nothing was recorded, since back() on an empty list is undefined.
    ASSERT_EQ(SeamTeste().Contagem("documento"), 1);
    EXPECT_EQ(SeamTeste().chamadas.back().texto, "/tmp/doc.pdf");
}
