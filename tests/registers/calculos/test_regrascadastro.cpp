#include "registers/calculos/regrascadastro.h"
#include "testutil.h"
#include <QDir>
#include <QFile>
#include <QImage>
#include <gtest/gtest.h>

TEST(RegrasCadastro, DataOpcaoFGTSDosDomesticos)
{
    struct Caso {
        QDate admissao;
        QDate digitada;
        QDate esperada;
    };
    const Caso casos[] = {
        // Before 01/10/2015 FGTS was optional: an empty option starts on that day, a typed one stays.
        {{2015, 9, 30}, {}, {2015, 10, 1}},
        {{2010, 1, 4}, {2012, 5, 2}, {2012, 5, 2}},
        // From then on it is compulsory from the admission, whatever was typed.
        {{2015, 10, 1}, {}, {2015, 10, 1}},
        {{2015, 10, 1}, {2016, 1, 1}, {2015, 10, 1}},
        {{2024, 3, 15}, {2023, 1, 1}, {2024, 3, 15}},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(DataOpcaoFGTS(c.admissao, c.digitada), c.esperada) << c.admissao.toString().toStdString();
}

TEST(RegrasCadastro, PrazosDoContratoDeExperiencia)
{
    // Admission day counts: 30 days from 01/03 end on 30/03.
    EXPECT_EQ(FimPrazo({2024, 3, 1}, 30), QDate(2024, 3, 30));
    EXPECT_EQ(FimPrazo({2024, 3, 1}, 90), QDate(2024, 5, 29));
    EXPECT_FALSE(FimPrazo({2024, 3, 1}, 0).isValid());
    EXPECT_FALSE(FimPrazo({}, 30).isValid());

    // 90 days in all, whatever the split.
    struct Caso {
        int prazo, prorrogacao;
        bool excedido;
    };
    const Caso casos[] = {{30, 60, false}, {30, 61, true}, {45, 45, false}, {46, 45, true}, {90, 0, false}};
    for (const Caso& c : casos)
        EXPECT_EQ(PrazoExperienciaExcedido(c.prazo, c.prorrogacao), c.excedido) << c.prazo << "+" << c.prorrogacao;
}

TEST(RegrasCadastro, LinhasDaMensagemDoContracheque)
{
    struct Caso {
        const char* texto;
        int linhas;
    };
    const Caso casos[] = {
        {"", 0},
        // Blanks and empty lines alone are no message.
        {"   \n \n\n\n", 0},
        {"uma", 1},
        {"uma\nduas\ntrês", 3},
        // A final line break starts no line; an empty line between counts.
        {"uma\r\nduas\r\ntrês\r\n", 3},
        {"uma\nduas\n\nquatro", 4},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(LinhasMensagem(QString::fromUtf8(c.texto)), c.linhas) << c.texto;
        EXPECT_EQ(MensagemExcedeLinhas(QString::fromUtf8(c.texto)), c.linhas > 3) << c.texto;
    }
}

TEST(RegrasCadastro, TelefonesChavesECaminhos)
{
    EXPECT_EQ(SoDigitos("(71) 98765-4321"), "71987654321");
    EXPECT_EQ(MascaraTelefone("987654321"), "fone9");
    EXPECT_EQ(MascaraTelefone("33221100"), "fone");
    EXPECT_EQ(MascaraTelefone("7133221100"), "");

    for (const char* k : {"1", " 12 ", "-3"}) EXPECT_TRUE(ChaveDigitadaValida(k)) << k;
    for (const char* k : {"", "1 or 1=1", "1;2", "12a", "99999999999999999999"})
        EXPECT_FALSE(ChaveDigitadaValida(k)) << k;

    // A bare name keeps the folder the photo came from.
    const TCaminhoArquivo c = DivideCaminho("/home/ana/Fotos/photo.jpg", "/antiga/");
    EXPECT_EQ(c.Pasta, "/home/ana/Fotos/");
    EXPECT_EQ(c.Nome, "photo.jpg");
    const TCaminhoArquivo nome = DivideCaminho("photo.bmp", "/home/ana/Fotos/");
    EXPECT_EQ(nome.Pasta, "/home/ana/Fotos/");
    EXPECT_EQ(nome.Nome, "photo.bmp");
}

TEST(RegrasCadastro, FotoJpegViraBitmapAoLado)
{
    const QString pasta = PastaTeste() + "Fotos/";
    QDir().mkpath(pasta);
    QImage img(8, 6, QImage::Format_RGB32);
    img.fill(Qt::blue);
    ASSERT_TRUE(img.save(pasta + "rosto.JPEG", "JPG"));
    TFotoEmpregado f = PreparaFotoEmpregado(pasta, "rosto.JPEG");
    EXPECT_EQ(f.Arquivo, "rosto.bmp");
    EXPECT_EQ(f.Caminho, pasta + "rosto.bmp");
    EXPECT_TRUE(f.Existe);
    EXPECT_EQ(QImage(f.Caminho).size(), QSize(8, 6));

    // Any other picture is stored as it is; a missing file says so.
    f = PreparaFotoEmpregado(pasta, "rosto.bmp");
    EXPECT_EQ(f.Arquivo, "rosto.bmp");
    EXPECT_TRUE(f.Existe);
    f = PreparaFotoEmpregado(pasta, "outra.jpg");
    EXPECT_EQ(f.Arquivo, "outra.jpg");
    EXPECT_FALSE(f.Existe);

    // A file that is not a picture is not taken for one.
    GravaArquivo(pasta + "falsa.jpg", "nada");
    EXPECT_ANY_THROW(PreparaFotoEmpregado(pasta, "falsa.jpg"));
}
