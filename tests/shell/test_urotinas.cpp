/*
 * Tests the routine that converts employees' JPEG photos to BMP in a Firebird table, and the
 * window that runs it. Each test inserts rows, runs AjustaFotosEmpregados or the window's button
 * handler, and reads the table back. Helpers open their own connection and commit before closing,
 * so the routine sees the rows and the tests see its stored result. Progress lines are collected
 * through a callback or read from the window's memo.
 */
#include "bancoteste.h"
#include "core/dados/fbcliente.h"
#include "core/base/global.h"
#include "platform/excecao.h"
#include "shell/dialogos/urotinas.h"
#include "testutil.h"
#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <gtest/gtest.h>
#include <map>

namespace {

// Hands ModeloBanco a builder that creates the table in the file at the given path. The commit
// makes the table visible to later connections.
QString ModeloFotos()
{
    return ModeloBanco("fotos", "1", [](const QString& caminho) {
        fb::ParametrosConexao p;
        p.banco = caminho;
        auto c = fb::Conexao::Abre(p);
        fb::Transacao t(*c, true, 10);
        // Insere fills these columns by position, so their order here must match its parameters.
        fb::Instrucao(t, "create table EMPREGADO (MATRICULA integer not null, NOME varchar(60), "
                         "ARQUIVO_TEXTO varchar(120), ARQUIVO_BLOB blob sub_type 0, "
                         "constraint PK_EMPREGADO primary key (MATRICULA))")
            .Executa();
        t.Commit();
        c->Fecha();
    });
}

// Encodes a small one-color picture in memory, so the tests need no image files. The buffer must
// be open for writing before save().
QByteArray Imagem(const char* formato, QColor cor)
{
    QImage img(8, 6, QImage::Format_RGB32);
    img.fill(cor);
    QByteArray bytes;
    QBuffer b(&bytes);
    b.open(QIODevice::WriteOnly);
    img.save(&b, formato);
    return bytes;
}

// One row as read back; nome holds ARQUIVO_TEXTO, the photo's file name, not the employee's name.
struct Foto {
    QString nome;
    QVariant blob;   // QByteArray, or null
};

class Fotos : public ::testing::Test {
protected:
    void SetUp() override
    {
        InicializaPastas();
        prvBanco = PreparaBancoTeste(ModeloFotos());
    }

    void Insere(int matricula, const QString& nome, const QString& arquivo, const QVariant& blob)
    {
        fb::ParametrosConexao p;
        p.banco = prvBanco;
        auto c = fb::Conexao::Abre(p);
        fb::Transacao t(*c, true, 10);
        fb::Instrucao(t, "insert into EMPREGADO values (?, ?, ?, ?)").Executa({matricula, nome, arquivo, blob});
        t.Commit();
        c->Fecha();
    }

    // The map is keyed by MATRICULA, so the query needs no ordering.
    std::map<int, Foto> Le()
    {
        fb::ParametrosConexao p;
        p.banco = prvBanco;
        auto c = fb::Conexao::Abre(p);
        fb::Transacao t(*c, false, 10);
        fb::Instrucao q(t, "select MATRICULA, ARQUIVO_TEXTO, ARQUIVO_BLOB from EMPREGADO");
        q.AbreCursor();
        std::map<int, Foto> r;
        QVector<QVariant> linha;
        while (q.Busca(linha)) r[linha[0].toInt()] = {linha[1].toString(), linha[2]};
        q.FechaCursor();
        t.Commit();
        c->Fecha();
        return r;
    }

    QStringList log;
    // The callback captures this, so it must not be used after the fixture is gone.
    std::function<void(const QString&)> Registra()
    {
        return [this](const QString& l) { log << l; };
    }

private:
    QString prvBanco;
};

} // namespace

TEST_F(Fotos, JpegViraBitmapOutrasFicamComoEstao)
{
    const QByteArray jpeg = Imagem("JPG", Qt::red), png = Imagem("PNG", Qt::blue);
    Insere(1, "Ana", "foto.JPG", jpeg);
    // The blanks around this name must be trimmed although the PNG itself stays byte for byte the
    // same.
    Insere(2, "Bia", "  foto.png ", png);
    // A JPEG name with a null blob: nothing to convert, so the name stays and no progress line
    // appears.
    Insere(3, "Caio", "caio.jpg", QVariant());
    Insere(4, "Duda", "C:\\Fotos\\retrato.jpeg", Imagem("JPEG", Qt::green));
    Insere(5, "Edu", "", jpeg);

    AjustaFotosEmpregados(Registra());

    const auto r = Le();
    EXPECT_EQ(r.at(1).nome, "foto.bmp");
    const QByteArray bmp = r.at(1).blob.toByteArray();
    EXPECT_TRUE(bmp.startsWith("BM"));
    const QImage lida = QImage::fromData(bmp, "BMP");
    ASSERT_FALSE(lida.isNull());
    EXPECT_EQ(lida.size(), QSize(8, 6));
    // JPEG is lossy, so the red is checked against a threshold instead of exactly 255.
    EXPECT_GT(qRed(lida.pixel(3, 3)), 200);

    EXPECT_EQ(r.at(2).nome, "foto.png");
    EXPECT_EQ(r.at(2).blob.toByteArray(), png);
    EXPECT_EQ(r.at(3).nome, "caio.jpg");
    EXPECT_TRUE(r.at(3).blob.isNull());
    // Only the file name of a stored path counts.
    EXPECT_EQ(r.at(4).nome, "retrato.bmp");
    EXPECT_TRUE(r.at(4).blob.toByteArray().startsWith("BM"));
    // A row without a name is left alone.
    EXPECT_EQ(r.at(5).nome, "");
    EXPECT_EQ(r.at(5).blob.toByteArray(), jpeg);

    EXPECT_EQ(log, QStringList({"Ajuste iniciado! Pode demorar um pouco. Aguarde...", "",
                                "Empregado:Ana Matrícula: 1", "Empregado:Bia Matrícula: 2",
                                "Empregado:Duda Matrícula: 4"}));
    // No working file may remain in the temporary folder, here or after a failure.
    EXPECT_TRUE(QDir(PastaTemp).entryList(QDir::Files).isEmpty());
}

// Row 1 is converted before row 2 fails on bytes that are no image, so its original name and blob
// show that the whole run was rolled back.
TEST_F(Fotos, UmaFalhaDesfazTodasAsLinhas)
{
    const QByteArray jpeg = Imagem("JPG", Qt::red);
    Insere(1, "Ana", "ana.jpg", jpeg);
    Insere(2, "Bia", "bia.jpg", QByteArray("isto não é uma imagem"));
    Insere(3, "Caio", "caio.jpg", jpeg);

    try {
        AjustaFotosEmpregados(Registra());
        FAIL() << "devia falhar";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Erro ao ajustar fotos!");
    }
    const auto r = Le();
    for (int m : {1, 3}) {
        EXPECT_EQ(r.at(m).blob.toByteArray(), jpeg) << m;
        EXPECT_TRUE(r.at(m).nome.endsWith(".jpg")) << m;
    }
    // The log keeps what was done before the failure.
    EXPECT_EQ(log.last(), "Empregado:Ana Matrícula: 1");
    EXPECT_TRUE(QDir(PastaTemp).entryList(QDir::Files).isEmpty());
}

TEST_F(Fotos, AJanelaEscreveOAndamentoNoMemo)
{
    Insere(7, "Gil", "gil.jpg", Imagem("JPG", Qt::gray));
    std::unique_ptr<TfRotinasEspeciais> w(TfzForm::Cria<TfRotinasEspeciais>());
    EXPECT_EQ(w->windowTitle(), "Rotinas Especiais");
    EXPECT_EQ(w->HelpContext, 665);
    EXPECT_EQ(w->RzPageControl->currentWidget(), w->tabAjustarFotos);
    // Calls the handler directly, so no click or modal loop is needed.
    w->btnAjustarFotosClick();
    EXPECT_EQ(w->memoLog->toPlainText().split('\n').last(), "Empregado:Gil Matrícula: 7");
    EXPECT_EQ(Le().at(7).nome, "gil.bmp");
}
