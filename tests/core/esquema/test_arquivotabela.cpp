/*
 * Feeds small table texts to InterpretaArquivoTabela and checks the state, the reason and the rows
 * that come back, then reads the files under resources/tabelas with LeArquivoTabela. A text stands
 * between an @@name line and a ##name line; rate and wage rows are fields split by semicolons that
 * become commands, the others are insert statements taken apart and written again. One bad line
 * makes the whole file Invalido with no rows, so half a table never reaches the caller. Def picks
 * the definition, while Irrf and Paises supply the tag lines, so a case spells out only its own
 * rows.
 */
#include "core/esquema/arquivotabela.h"
#include "platform/cp1252.h"
#include "testutil.h"
#include <QMap>
#include <gtest/gtest.h>

namespace {

using S = ArquivoTabela::Situacao;

const DefinicaoArquivoTabela& Def(TipoArquivoTabela t) { return DefinicaoArquivo(t); }

// Takes the text as UTF-8 bytes, so a test that goes through here does not touch the Windows-1252
// path; the encoding tests call InterpretaArquivoTabela with bytes of their own.
ArquivoTabela Interpreta(TipoArquivoTabela t, const QString& texto)
{
    return InterpretaArquivoTabela(Def(t), texto.toUtf8());
}

QString Irrf(const QString& linhas)
{
    return QStringLiteral("@@irrf_aliquotas\nData;Faixa;Ano;Mes;Vr_Inicial\n") + linhas +
           QStringLiteral("##irrf_aliquotas\n");
}

QString Paises(const QString& linhas)
{
    return QStringLiteral("@@tab_paises\n") + linhas + QStringLiteral("##tab_paises\n");
}

} // namespace

TEST(ArquivoTabela, OrdemENomesDosArquivos)
{
    // Compared as a list, so the order of the definitions is held as well as the names; a new
    // table needs its name here at its own place.
    QStringList nomes;
    for (const auto& d : DefinicoesArquivosTabelas()) nomes << d.Arquivo;
    EXPECT_EQ(nomes, QStringList({"irrf_aliquotas.txt", "inss_aliquotas.txt", "sm_valores.txt", "sf_valores.txt",
                                  "tab_paises.txt", "tab_municipios.txt", "tab_feriados_fixos.txt"}));
}

TEST(ArquivoTabela, LinhaDeAliquotaViraComandoComLiterais)
{
    // The first row has eleven fields and the last is dropped; the second has nine, with blanks
    // around the date and the bracket. The dot of thousands goes and the comma becomes a point, so
    // "2.112,01" is written 2112.01, and "7,5" is filled up to 7.50.
    const auto r = Interpreta(TipoArquivoTabela::AliquotasIRRF,
                              Irrf("01/05/2023;1;2023;5;2.112,01;2.826,65;7,5;158,40;189,59;528,00;extra\n"
                                   " 01/04/2015 ; 4 ;2015;4;4.664,69;0;27,50;869,36;189,59\n"));
    // The rows are indexed below, so a file that was refused must end the test here, with its
    // reason shown.
    ASSERT_TRUE(r.Lido()) << r.Motivo.toStdString();
    ASSERT_EQ(r.Linhas.size(), 2);
    // Numero counts the lines of the file from 1, tag and header included.
    EXPECT_EQ(r.Linhas[0].Numero, 3);
    // The key holds SQL literals, quotes and converted date included, unlike the Data field, which
    // keeps the text of the file.
    EXPECT_EQ(r.Linhas[0].Chave, QStringList({"'01.05.2023'", "1"}));
    EXPECT_EQ(r.Linhas[0].Comando,
              " update or insert into IR_FAIXAS (DATA, FAIXA, ANO, MES, VR_INICIAL, VR_FINAL, PERCENTUAL, "
              "VR_DEDUCAO, VR_DEPENDENTE, VR_DEDUCAO_SIMPLES) values ('01.05.2023', 1, 2023, 5, 2112.01, "
              "2826.65, 7.50, 158.40, 189.59, 528.00)");
    // Nine fields: the simplified deduction reads as zero.
    EXPECT_TRUE(r.Linhas[1].Comando.endsWith("869.36, 189.59, 0.00)")) << r.Linhas[1].Comando.toStdString();
    // The date text as the file writes it, for the import's log.
    EXPECT_EQ(r.Linhas[1].Data, "01/04/2015");
    EXPECT_EQ(r.Linhas[1].UF, "");

    // A minus after the number makes it negative: "1.630,00-" becomes -1630.00. The state is
    // upper-cased in the key and the command, while the UF field keeps "sp" as written. The end
    // tag counts even with no newline after it.
    const auto sm = Interpreta(TipoArquivoTabela::ValoresSM,
                               "@@sm_valores\nUF;Data\nsp;01/01/2025;2025;1;1.630,00-\n##sm_valores");
    ASSERT_TRUE(sm.Lido()) << sm.Motivo.toStdString();
    EXPECT_EQ(sm.Linhas[0].Chave, QStringList({"'SP'", "'01.01.2025'"}));
    EXPECT_EQ(sm.Linhas[0].UF, "sp");
    EXPECT_EQ(sm.Linhas[0].Data, "01/01/2025");
    EXPECT_EQ(sm.Linhas[0].Comando,
              " update or insert into SALARIO_MINIMO (UF, DATA, ANO, MES, VALOR) values ('SP', '01.01.2025', 2025, 1, -1630.00)");
}

TEST(ArquivoTabela, LinhaDeAliquotaInvalidaRejeitaOArquivo)
{
    // Each pair is a row and a part of the reason it must give. The values are written into the
    // command as literals, so text such as "1 or 1=1" must fail as a number first. In the row with
    // "drop table" the semicolon splits the field, and VR_INICIAL is refused for reading "0,00)".
    // 31/02/2020 has the right shape but is no day of the calendar.
    const std::pair<const char*, const char*> casos[] = {
        {"31/02/2020;1;2020;2;0;1;7,5", "data inválida \"31/02/2020\""},
        {"2020-01-01;1;2020;1;0;1;7,5", "data inválida"},
        {";1;2020;1;0;1;7,5", "data inválida"},
        {"01/01/2020;1 or 1=1;2020;1;0;1;7,5", "a faixa não é um número inteiro"},
        {"01/01/2020;x;2020;1;0;1;7,5", "a faixa não é um número inteiro: \"x\""},
        {"01/01/2020;-1;2020;1;0;1;7,5", "a faixa não é um número inteiro"},
        {"01/01/2020;1;20a0;1;0;1;7,5", "o ano não é um número inteiro"},
        {"01/01/2020;1;2020;;0;1;7,5", "o mês não é um número inteiro"},
        {"01/01/2020;1;2020;1;0,00);drop table IR_FAIXAS;1;7,5", "valor inválido em VR_INICIAL"},
        {"01/01/2020;1;2020;1;0;abc;7,5", "valor inválido em VR_FINAL: \"abc\""},
        {"01/01/2020;1;2020;1;0;-1-;7,5", "valor inválido em VR_FINAL"},
        {"", "data inválida"},
    };
    for (const auto& [linha, motivo] : casos) {
        const auto r = Interpreta(TipoArquivoTabela::AliquotasIRRF,
                                  Irrf(QStringLiteral("01/01/2020;1;2020;1;0;1;7,5\n") + QString::fromUtf8(linha) + u'\n'));
        EXPECT_EQ(r.Estado, S::Invalido) << linha;
        EXPECT_TRUE(r.Linhas.isEmpty()) << linha;
        EXPECT_TRUE(r.Motivo.startsWith("linha 4: ")) << r.Motivo.toStdString();
        EXPECT_TRUE(r.Motivo.contains(QString::fromUtf8(motivo))) << r.Motivo.toStdString();
    }
    // Length alone is not enough: "S'" and "1A" have two characters, but a quote and a digit are
    // not letters.
    for (const char* uf : {"S", "SPX", "S'", "1A"}) {
        const auto r = Interpreta(TipoArquivoTabela::ValoresSM,
                                  QStringLiteral("@@sm_valores\nUF\n%1;01/01/2020;2020;1;1,00\n##sm_valores\n").arg(uf));
        EXPECT_EQ(r.Estado, S::Invalido) << uf;
        EXPECT_TRUE(r.Motivo.contains("a UF deve ter duas letras")) << r.Motivo.toStdString();
    }
}

TEST(ArquivoTabela, MarcasECabecalho)
{
    // Blanks and control characters around the tags do not count; case does.
    auto r = Interpreta(TipoArquivoTabela::ValoresSF,
                        " \t@@sf_valores \r\nData;Faixa\r\n01/01/2026;1;2026;1;0;1.980,38;67,54\r\n  ##sf_valores\t\r\n");
    EXPECT_TRUE(r.Lido()) << r.Motivo.toStdString();
    EXPECT_EQ(r.Linhas.size(), 1);

    // Tags in capitals, the tags of another table and an empty text all give NaoReconhecido: the
    // text is not taken for this table at all, which is kept apart from a table with an error in
    // it.
    r = Interpreta(TipoArquivoTabela::ValoresSF, "@@SF_VALORES\nData\n##SF_VALORES\n");
    EXPECT_EQ(r.Estado, S::NaoReconhecido);
    r = Interpreta(TipoArquivoTabela::ValoresSF, "@@sm_valores\nUF\n##sm_valores\n");
    EXPECT_EQ(r.Estado, S::NaoReconhecido);
    r = Interpreta(TipoArquivoTabela::ValoresSF, "");
    EXPECT_EQ(r.Estado, S::NaoReconhecido);
    // The minimum-wage header begins with "UF"; a wrong header is told from a
    // wrong first line by the state.
    r = Interpreta(TipoArquivoTabela::ValoresSM, "@@sm_valores\nData;UF\n##sm_valores\n");
    EXPECT_EQ(r.Estado, S::Inconsistente);
    EXPECT_TRUE(r.Motivo.contains("\"UF\"")) << r.Motivo.toStdString();

    // Lines after the end tag are not read.
    r = Interpreta(TipoArquivoTabela::ValoresSF, "@@sf_valores\nData\n##sf_valores\nlixo;;;\n");
    // A table with both tags and no rows counts as read; having no rows is not an error by itself.
    EXPECT_TRUE(r.Lido()) << r.Motivo.toStdString();
    EXPECT_TRUE(r.Linhas.isEmpty());
}

TEST(ArquivoTabela, ArquivoSemMarcaDeFimERejeitado)
{
    // The cuts fall after a whole row, with and without its newline, right after the start tag,
    // inside the header and inside the end tag. In the first two every row present is valid, and
    // only the lack of the end tag tells that rows may be missing.
    const QString cortados[] = {
        "@@sf_valores\nData;Faixa\n01/01/2026;1;2026;1;0;1.980,38;67,54\n",
        "@@sf_valores\nData;Faixa\n01/01/2026;1;2026;1;0;1.980,38;67,54",
        "@@sf_valores",
        "@@sf_valores\n",
        "@@sf_valores\r\nDa",
        "@@sf_valores\nData\n##sf_val",
    };
    for (const QString& texto : cortados) {
        const auto r = Interpreta(TipoArquivoTabela::ValoresSF, texto);
        EXPECT_EQ(r.Estado, S::Invalido) << texto.toStdString();
        EXPECT_TRUE(r.Motivo.contains("##sf_valores")) << r.Motivo.toStdString();
        EXPECT_TRUE(r.Linhas.isEmpty());
    }
    // Holidays: only the end of the file ends the rows, and that is a failure too.
    const auto r = Interpreta(TipoArquivoTabela::FeriadosFixos,
                              "@@tab_feriados_fixos\ninsert into FERIADO (ID_MUNICIPIO, ANO, MES, DIA) values (0, 4000, 1, 1)\n");
    EXPECT_EQ(r.Estado, S::Invalido);
}

TEST(ArquivoTabela, LinhaSQLReescritaComLiterais)
{
    // Leading zeros and a plus sign go (008 becomes 8, +105 becomes 105), the case of the keywords
    // and a closing semicolon do not matter, and a statement with no column list gets the four
    // columns of the table written out. The key is found by column name: the third row names
    // ID_PAIS second and still yields 158.
    const auto r = Interpreta(
        TipoArquivoTabela::Paises,
        Paises("insert into PAIS (ID_PAIS, NOME) values (008, 'Costa d''Ouro')\n"
               "INSERT INTO pais VALUES(+105,'Brasil', null, '01.01.1900');\n"
               "insert into PAIS (NOME, ID_PAIS) values ('Chile', 158)\n"));
    ASSERT_TRUE(r.Lido()) << r.Motivo.toStdString();
    ASSERT_EQ(r.Linhas.size(), 3);
    EXPECT_EQ(r.Linhas[0].Comando, "insert into PAIS (ID_PAIS, NOME) values (8, 'Costa d''Ouro')");
    EXPECT_EQ(r.Linhas[0].Chave, QStringList({"8"}));
    EXPECT_EQ(r.Linhas[1].Comando,
              "insert into PAIS (ID_PAIS, NOME, DT_CRIACAO, DT_EXTINCAO) values (105, 'Brasil', null, '01.01.1900')");
    EXPECT_EQ(r.Linhas[2].Chave, QStringList({"158"}));

    // The key of a holiday has four parts, in the order municipality, year, month, day; whole
    // numbers carry no quotes.
    const auto f = Interpreta(TipoArquivoTabela::FeriadosFixos,
                              "@@tab_feriados_fixos\n"
                              "insert into FERIADO (ID_MUNICIPIO, ANO, MES, DIA, TIPO, NOME, DATA) values "
                              "(12, 4000, 1, 25, 'Fixo', 'Aniversário', '25.01.4000')\n"
                              "##tab_feriados_fixos\n");
    ASSERT_TRUE(f.Lido()) << f.Motivo.toStdString();
    EXPECT_EQ(f.Linhas[0].Chave, QStringList({"12", "4000", "1", "25"}));
}

TEST(ArquivoTabela, LinhaSQLQueNaoEInclusaoDeLiteraisRejeitaOArquivo)
{
    // Refused are text after the closing parenthesis, expressions and selects, other tables and
    // statements, a key that is missing, null, quoted, fractional or too large, unknown or
    // repeated columns, a count of values that does not match the columns, an open quote and an
    // empty line. Without a column list all four values are needed, so two are too few.
    const char* casos[] = {
        "insert into PAIS (ID_PAIS, NOME) values (1, 'a'); delete from PAIS",
        "insert into PAIS (ID_PAIS, NOME) values (1, 'a') -- comentário",
        "insert into PAIS (ID_PAIS, NOME) values (1, 'a' || (select first 1 NOME from EMPREGADOR))",
        "insert into PAIS (ID_PAIS, NOME) select 1, NOME from MUNICIPIO",
        "insert into MUNICIPIO (ID_MUNICIPIO, NOME) values (1, 'a')",
        "update PAIS set NOME = 'x'",
        "delete from PAIS",
        "insert into PAIS (ID_PAIS, NOME) values ('1', 'a')",
        "insert into PAIS (ID_PAIS, NOME) values (1.5, 'a')",
        "insert into PAIS (ID_PAIS, NOME) values (null, 'a')",
        "insert into PAIS (NOME) values ('a')",
        "insert into PAIS (ID_PAIS, SENHA) values (1, 'a')",
        "insert into PAIS (ID_PAIS, NOME) values (1, 'a', 'b')",
        "insert into PAIS values (1, 'a')",
        "insert into PAIS (ID_PAIS, NOME) values (1, 'sem fim)",
        "insert into PAIS (ID_PAIS, ID_PAIS) values (1, 2)",
        "insert into PAIS (ID_PAIS, NOME) values (99999999999999999999, 'a')",
        "",
    };
    for (const char* linha : casos) {
        const auto r = Interpreta(TipoArquivoTabela::Paises,
                                  Paises(QStringLiteral("insert into PAIS (ID_PAIS, NOME) values (2, 'b')\n") +
                                         QString::fromUtf8(linha) + u'\n'));
        EXPECT_EQ(r.Estado, S::Invalido) << linha;
        EXPECT_TRUE(r.Linhas.isEmpty()) << linha;
        EXPECT_TRUE(r.Motivo.startsWith("linha 3: não é uma inclusão de valores na tabela PAIS")) << r.Motivo.toStdString();
    }
}

TEST(ArquivoTabela, TextoEmWindows1252OuUtf8)
{
    const QString linha = QStringLiteral(
        "@@tab_municipios\ninsert into MUNICIPIO (ID_MUNICIPIO, NOME, UF) values (3550, 'São João d''Aliança', 'GO')\n"
        "##tab_municipios\n");
    // The caller passes no encoding. "ã" is one byte in Windows-1252 and two in UTF-8, yet both
    // files must give the same command.
    for (const QByteArray& bytes : {ParaCp1252(linha), linha.toUtf8()}) {
        const auto r = InterpretaArquivoTabela(Def(TipoArquivoTabela::Municipios), bytes);
        ASSERT_TRUE(r.Lido()) << r.Motivo.toStdString();
        EXPECT_EQ(r.Linhas[0].Comando,
                  QStringLiteral("insert into MUNICIPIO (ID_MUNICIPIO, NOME, UF) values (3550, 'São João d''Aliança', 'GO')"));
    }
}

TEST(ArquivoTabela, ArquivoQueMisturaUtf8EWindows1252ERecusado)
{
    // Encoding piece by piece lets one file hold lines of both kinds. The tag lines are plain
    // ASCII, the same bytes in either encoding.
    const auto u = [](const char* t) { return QString::fromUtf8(t).toUtf8(); };
    const auto w = [](const char* t) { return ParaCp1252(QString::fromUtf8(t)); };
    const QByteArray inicio = "@@tab_municipios\r\n", fim = "##tab_municipios\r\n";
    const QByteArray saoPaulo = "insert into MUNICIPIO (ID_MUNICIPIO, NOME, UF) values (3550, 'São Paulo', 'SP')\r\n";
    const QByteArray goiania = "insert into MUNICIPIO (ID_MUNICIPIO, NOME, UF) values (5208, 'Goiânia', 'GO')\r\n";
    struct Caso {
        QByteArray bytes;
        int linha;   // 0: read whole
    };
    const Caso casos[] = {
        // A line saved again in Windows-1252 inside a UTF-8 file, and the other way round.
        {inicio + u(saoPaulo) + w(goiania) + fim, 3},
        {inicio + w(saoPaulo) + u(goiania) + fim, 2},
        // One stray byte (an ordinal sign) in a UTF-8 file.
        {inicio + u(saoPaulo) + u(goiania) + u("insert into MUNICIPIO (ID_MUNICIPIO, NOME, UF) values (1, 'R") +
             w("º") + "', 'XX')\r\n" + fim,
         4},
        // Either one alone is read.
        {inicio + u(saoPaulo) + u(goiania) + fim, 0},
        {inicio + w(saoPaulo) + w(goiania) + fim, 0},
    };
    for (const Caso& c : casos) {
        const auto r = InterpretaArquivoTabela(Def(TipoArquivoTabela::Municipios), c.bytes);
        if (c.linha == 0) {
            ASSERT_TRUE(r.Lido()) << r.Motivo.toStdString();
            EXPECT_TRUE(r.Linhas[0].Comando.contains(QString::fromUtf8("'São Paulo'")));
            EXPECT_TRUE(r.Linhas[1].Comando.contains(QString::fromUtf8("'Goiânia'")));
            continue;
        }
        EXPECT_EQ(r.Estado, ArquivoTabela::Situacao::Invalido) << c.linha;
        EXPECT_TRUE(r.Linhas.isEmpty());
        EXPECT_EQ(r.Motivo, QString::fromUtf8("linha %1: o arquivo mistura as codificações UTF-8 e Windows-1252 "
                                              "(caracteres acentuados gravados de dois modos); "
                                              "salve-o inteiro em UTF-8 e importe-o de novo").arg(c.linha));
    }
}

TEST(ArquivoTabela, TabelasDistribuidasComOPrograma)
{
    struct Caso { TipoArquivoTabela tipo; int linhas; const char* contem; };
    // The number of rows and one known row of each file. A row added to a shipped table changes
    // its count here.
    const Caso casos[] = {
        {TipoArquivoTabela::AliquotasIRRF, 16, "('01.05.2025', 1, 2025, 5, 2428.81, 2826.65, 7.50, 182.16, 189.59, 607.20)"},
        {TipoArquivoTabela::AliquotasINSS, 35, "('01.01.2026', 4, 2026, 1, 4354.28, 8475.55, 14.00, 8.00)"},
        {TipoArquivoTabela::ValoresSM, 9, "('BR', '01.01.2026', 2026, 1, 1621.00)"},
        {TipoArquivoTabela::ValoresSF, 7, "('01.01.2026', 1, 2026, 1, 0.00, 1980.38, 67.54)"},
        {TipoArquivoTabela::Paises, 281, "(105, 'Brasil')"},
    };
    for (const Caso& c : casos) {
        const auto& def = Def(c.tipo);
        const auto r = LeArquivoTabela(def, PastaFontes() + "resources/tabelas/" + def.Arquivo);
        ASSERT_TRUE(r.Lido()) << def.Arquivo.toStdString() << ": " << r.Motivo.toStdString();
        EXPECT_EQ(r.Linhas.size(), c.linhas) << def.Arquivo.toStdString();
        bool achou = false;
        for (const auto& l : r.Linhas) achou = achou || l.Comando.endsWith(QString::fromUtf8(c.contem));
        EXPECT_TRUE(achou) << def.Arquivo.toStdString() << " " << c.contem;
    }
}

// A mistyped limit in a shipped table shifts every contribution above it: the
// brackets of each date must follow one another cent by cent, and the INSS ceiling
// of 2026 must give the published maximum contribution.
TEST(ArquivoTabela, FaixasDistribuidasSeguidasSemLacuna)
{
    for (TipoArquivoTabela tipo : {TipoArquivoTabela::AliquotasINSS, TipoArquivoTabela::AliquotasIRRF}) {
        const auto& def = Def(tipo);
        const auto r = LeArquivoTabela(def, PastaFontes() + "resources/tabelas/" + def.Arquivo);
        ASSERT_TRUE(r.Lido()) << r.Motivo.toStdString();
        // Groups the rows by the quoted date literal, in the order of the file, so the check of
        // the bracket numbers below also demands that order.
        QMap<QString, QList<QStringList>> porData;
        for (const auto& l : r.Linhas) {
            // Takes what follows "values (" without the closing parenthesis. Index 1 is then the
            // bracket, 4 its lower limit, 5 its upper limit and 6 the percentage, in both tables;
            // dates and numbers hold no ", " that could split a value in two.
            const QString v = l.Comando.section(QStringLiteral("values ("), 1).chopped(1);
            porData[l.Chave[0]] << v.split(QStringLiteral(", "));
        }
        double maximo2026 = 0;
        for (auto it = porData.cbegin(); it != porData.cend(); ++it) {
            const QList<QStringList>& faixas = it.value();
            for (qsizetype i = 0; i < faixas.size(); ++i) {
                const double inicial = faixas[i][4].toDouble(), final = faixas[i][5].toDouble();
                EXPECT_EQ(faixas[i][1].toInt(), i + 1) << it.key().toStdString();
                if (i == 0 && tipo == TipoArquivoTabela::AliquotasINSS)
                    EXPECT_EQ(inicial, 0.0) << it.key().toStdString();
                // Compared in whole cents, as binary fractions would make a plain comparison
                // unreliable: after a bracket that ends at 2826.65 the next must begin at 2826.66.
                if (i > 0)
                    EXPECT_EQ(qRound64(inicial * 100), qRound64(faixas[i - 1][5].toDouble() * 100) + 1)
                        << it.key().toStdString() << " faixa " << i + 1;
                // The last income tax bracket has no upper limit and stores zero there; the last
                // INSS bracket ends at the ceiling, so its limit must be above its start.
                const bool ultima = i == faixas.size() - 1;
                if (tipo == TipoArquivoTabela::AliquotasIRRF && ultima)
                    EXPECT_EQ(final, 0.0) << it.key().toStdString();
                else
                    EXPECT_GT(final, inicial) << it.key().toStdString() << " faixa " << i + 1;
                // Each percentage applies only to its own slice of the wage. For the fourth
                // bracket the slice runs from 4354.27, the end of the third, to 8475.55: 4121.28
                // at 14% gives 576.98.
                if (it.key() == "'01.01.2026'" && tipo == TipoArquivoTabela::AliquotasINSS)
                    maximo2026 += (final - (i == 0 ? 0.0 : faixas[i - 1][5].toDouble())) *
                                  faixas[i][6].toDouble() / 100;
            }
        }
        // The sum over the brackets, in cents: 988.09.
        if (tipo == TipoArquivoTabela::AliquotasINSS) EXPECT_EQ(qRound64(maximo2026 * 100), 98809);
    }
}
