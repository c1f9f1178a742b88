/*
 * Runs the silent import of table files by placing them in the workspace folder, calling the
 * importers and reading the database back. A result shows in three places: the rows, the file
 * itself, which is removed once imported and kept when refused, and MensagemPendente, which
 * collects the refusals. The tests call single importers or the whole start-up sequence, where a
 * refused rate file lets the next ones go on but a refused reference file stops those after it.
 * Folders, database and pending message are prepared before each test, and the callbacks are
 * cleared after it.
 */
#include "banconovo.h"
#include "testutil.h"
#include "core/base/global.h"
#include "core/esquema/importacaosilenciosa.h"
#include "core/dac/udac.h"
#include "platform/cp1252.h"
#include "platform/excecao.h"
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// Each name must exist under resources/tabelas, since Distribuida asserts that the copy succeeds.
const char* const kTabelasDistribuidas[] = {"irrf_aliquotas.txt", "inss_aliquotas.txt", "sm_valores.txt",
                                            "sf_valores.txt", "tab_paises.txt"};

class ImportacaoSilenciosa : public ::testing::Test {
protected:
    void SetUp() override
    {
        InicializaPastas();
        PreparaBancoNovo();
        // The pending message is a global and imports add to it, so text left by one test would
        // break the comparisons of the next.
        MensagemPendente.clear();
    }
    void TearDown() override
    {
        // The callbacks set by the tests capture local variables by reference. Those are gone when
        // the test body ends, so a callback left in place would write to dead variables during a
        // later import.
        DefineAjustesMunicipios({});
        DefineAvisoEspera({});
    }

    // Stores the text in Windows-1252. A test that needs exact bytes, such as mixed encodings, has
    // to use Bytes instead.
    static void Arquivo(const QString& nome, const QString& texto) { Bytes(nome, ParaCp1252(texto)); }
    static void Bytes(const QString& nome, const QByteArray& b) { GravaArquivo(PastaWorkspace + nome, b); }
    static void Distribuida(const QString& nome)
    {
        // QFile::copy does not overwrite, so a file of that name still in the workspace fails
        // here. The ASSERT leaves only this helper; the calling test runs on.
        ASSERT_TRUE(QFile::copy(PastaFontes() + "resources/tabelas/" + nome, PastaWorkspace + nome));
    }
    static bool Existe(const QString& nome) { return QFile::exists(PastaWorkspace + nome); }

    // Every row of a select, its columns joined by "|".
    static QStringList Linhas(const QString& sql)
    {
        TfDAC dac;
        QStringList r;
        auto q = dac.GetSelectDataSet(sql, QStringLiteral("Default"));
        for (q->First(); !q->Eof(); q->Next()) {
            QStringList c;
            // The text follows the display format, not the SQL one: 2259.21 reads as "2259,21" and
            // a date as "01/05/2025". A null column becomes empty text, so a country without a
            // name reads as "300|".
            for (int i = 0; i < q->FieldCount(); ++i) c << q->Fields(i)->AsString();
            r << c.join(u'|');
        }
        return r;
    }
    // Gives the first row only, and an empty string when the select returns none, as value(0)
    // tolerates an empty list.
    static QString Valor(const QString& sql) { return Linhas(sql).value(0); }
    static void Executa(const QString& sql)
    {
        TfDAC dac;
        // Commits by itself, so rows prepared with it are already in the database when an importer
        // looks for them.
        dac.StartUpdateTransaction();
        dac.ComandoExecute(sql, QStringLiteral("Update"));
        dac.CommitUpdateTransaction();
    }
    // Everything the files may write.
    static QStringList Tabelas()
    {
        // The fixed order makes two snapshots comparable as plain lists; without it, equal tables
        // could return their rows in a different sequence.
        QStringList r;
        for (const char* sql : {"select * from IR_FAIXAS order by 1, 2", "select * from INSS_FAIXAS order by 1, 2",
                                "select * from SALARIO_MINIMO order by 1, 2", "select * from SF_FAIXAS order by 1, 2",
                                "select * from PAIS order by 1", "select * from MUNICIPIO order by 1",
                                "select * from FERIADO order by 1, 2, 3, 4"})
            r << Linhas(QString::fromLatin1(sql));
        return r;
    }
};

} // namespace

TEST_F(ImportacaoSilenciosa, TabelasDistribuidasNumBancoNovo)
{
    for (const char* nome : kTabelasDistribuidas) Distribuida(nome);
    ImportaArquivosTabelasSilencioso();
    EXPECT_EQ(MensagemPendente, "");
    for (const char* nome : kTabelasDistribuidas) EXPECT_FALSE(Existe(nome)) << nome;

    // A table in force for every month since January 2020.
    for (const char* tabela : {"INSS_FAIXAS", "IR_FAIXAS", "SF_FAIXAS"})
        EXPECT_EQ(Valor(QStringLiteral("select count(*) from %1 where DATA <= '01.01.2020'").arg(tabela)) != "0", true)
            << tabela;
    // Exactly one, unlike the tables above: a single national value is dated up to 1 January 2020,
    // and the others, such as the one of 2026 below, come later.
    EXPECT_EQ(Valor("select count(*) from SALARIO_MINIMO where UF = 'BR' and DATA <= '01.01.2020'"), "1");
    // Grouping returns one line per date, so 9 is the number of different dates and not of
    // brackets; the whole file has 35 rows.
    EXPECT_EQ(Linhas("select DATA, count(*) from INSS_FAIXAS group by DATA order by DATA").size(), 9);
    EXPECT_EQ(Linhas("select VR_INICIAL, VR_FINAL, PC_EMPREGADO, PC_EMPREGADOR "
                     "  from INSS_FAIXAS where DATA = '01.01.2026' and FAIXA = 4"),
              QStringList({"4354,28|8475,55|14|8"}));
    // In SQL null never equals 0, so finding all 4 brackets also shows that this column is filled
    // with zero in the older table and not left null.
    EXPECT_EQ(Valor("select count(*) from IR_FAIXAS where DATA = '01.04.2015' and VR_DEDUCAO_SIMPLES = 0"), "4");
    EXPECT_EQ(Valor("select VALOR from SALARIO_MINIMO where UF = 'BR' and DATA = '01.01.2026'"), "1621");
    EXPECT_EQ(Valor("select count(*) from PAIS"), "281");
    EXPECT_EQ(Valor("select NOME from PAIS where ID_PAIS = 105"), "Brasil");
    // The accented name shows that the text was decoded correctly on its way from the file to the
    // database.
    EXPECT_EQ(Valor("select NOME from PAIS where ID_PAIS = 13"), "Afeganistão");

    // A second start with no files changes nothing.
    const QStringList antes = Tabelas();
    ImportaArquivosTabelasSilencioso();
    EXPECT_EQ(Tabelas(), antes);
    EXPECT_EQ(MensagemPendente, "");
}

TEST_F(ImportacaoSilenciosa, ArquivoDemoradoMostraOAvisoComSeuNome)
{
    QStringList avisos;
    // Any file counts as slow when the notice is due at once.
    DefineAvisoEspera([&](const QString& texto) { avisos << texto; }, 0);
    Distribuida("irrf_aliquotas.txt");
    Distribuida("tab_paises.txt");
    ImportaArquivosTabelasSilencioso();
    // Shown with the file's name while it is imported, taken away after it; the
    // files that are not there show nothing.
    EXPECT_EQ(avisos, QStringList({"Importando o arquivo \"irrf_aliquotas.txt\"...", "",
                                   "Importando o arquivo \"tab_paises.txt\"...", ""}));
    EXPECT_FALSE(Existe("irrf_aliquotas.txt"));

    // A file done within the moment shows none.
    avisos.clear();
    // The delay is far longer than any import here takes, so the notice never falls due, and no
    // empty text arrives to take one away either.
    DefineAvisoEspera([&](const QString& texto) { avisos << texto; }, 3600 * 1000);
    Distribuida("inss_aliquotas.txt");
    ImportaArquivosTabelasSilencioso();
    EXPECT_TRUE(avisos.isEmpty()) << avisos.join('|').toStdString();
    EXPECT_FALSE(Existe("inss_aliquotas.txt"));
}

TEST_F(ImportacaoSilenciosa, TabelaJaCadastradaParaADataFicaInteira)
{
    // The values differ from those in the file on purpose: a bracket starting at 1.00 with 10
    // percent shows at once if the import overwrites it.
    Executa("insert into IR_FAIXAS (DATA, FAIXA, ANO, MES, VR_INICIAL, VR_FINAL, PERCENTUAL) "
            "values ('01.05.2025', 1, 2025, 5, 1.00, 0, 10)");
    Executa("insert into SALARIO_MINIMO (UF, DATA, ANO, MES, VALOR) values ('BR', '01.01.2026', 2026, 1, 1700)");
    // The date as a whole decides. Bracket 2 of 01/05/2025 is not in the table, yet it is skipped
    // because that date already has a bracket; adding it would mix two tables. The row of
    // 01/02/2024 goes in, and as it ends one field earlier than the others, its VR_DEDUCAO_SIMPLES
    // becomes 0.
    Arquivo("irrf_aliquotas.txt", "@@irrf_aliquotas\nData;Faixa\n"
                                  "01/05/2025;1;2025;5;2.428,81;2.826,65;7,5;182,16;189,59;607,20\n"
                                  "01/05/2025;2;2025;5;2.826,66;3.751,05;15;394,16;189,59;607,20\n"
                                  "01/02/2024;1;2024;2;2.259,21;2.826,65;7,5;169,44;189,59\n"
                                  "##irrf_aliquotas\n");
    // Here the state counts along with the date: BR keeps its 1700, while SP, with the same date,
    // is new and enters as 1804.
    Arquivo("sm_valores.txt", "@@sm_valores\nUF;Data\nBR;01/01/2026;2026;1;1.621,00\nSP;01/01/2026;2026;1;1.804,00\n##sm_valores\n");

    EXPECT_TRUE(ImportaAliquotasIRRFSilencioso("irrf_aliquotas.txt"));
    EXPECT_TRUE(ImportaValoresSMSilencioso("sm_valores.txt"));
    EXPECT_EQ(Linhas("select DATA, FAIXA, VR_INICIAL, PERCENTUAL, VR_DEDUCAO_SIMPLES from IR_FAIXAS order by DATA, FAIXA"),
              QStringList({"01/02/2024|1|2259,21|7,5|0", "01/05/2025|1|1|10|0"}));
    EXPECT_EQ(Linhas("select UF, VALOR from SALARIO_MINIMO order by UF"), QStringList({"BR|1700", "SP|1804"}));
    // Skipped rows are no refusal. Both files are finished with and removed, so the next start
    // does not read them again.
    EXPECT_FALSE(Existe("irrf_aliquotas.txt"));
    EXPECT_FALSE(Existe("sm_valores.txt"));
    EXPECT_EQ(MensagemPendente, "");
}

TEST_F(ImportacaoSilenciosa, ArquivoDeAliquotasRecusadoFicaEOsSeguintesSeguem)
{
    MensagemPendente = QStringLiteral("A versão do banco é incompatível.");
    struct Caso { const char* conteudo; const char* motivo; };
    const Caso casos[] = {
        // Cut download: no end tag.
        {"@@irrf_aliquotas\nData;Faixa\n01/05/2025;1;2025;5;2.428,81;2.826,65;7,5;182,16;189,59;607,20\n01/05/2025;2;20",
         "\"irrf_aliquotas.txt\" não foi importado: o arquivo termina sem a linha \"##irrf_aliquotas\""},
        {"@@irrf_aliquotas\nData;Faixa\n01/05/2025;1;2025;5;2.428,81;2.826,65;7,5;182,16;189,59;607,20\n"
         "01/05/2025;1'); delete from FUNCAO; --;2025;5;0;0;0\n##irrf_aliquotas\n",
         "\"irrf_aliquotas.txt\" não foi importado: linha 4: a faixa não é um número inteiro"},
    };
    // Taken before the imports and compared at the end, to show that the delete written inside the
    // bracket field never ran.
    const QString funcoes = Valor("select count(*) from FUNCAO");
    for (const Caso& c : casos) {
        // Stands for a message left by an earlier start-up step, which the import must keep and
        // add to. It is set again each round; otherwise the second round would find three lines
        // instead of two.
        MensagemPendente = QStringLiteral("A versão do banco é incompatível.");
        Arquivo("irrf_aliquotas.txt", QString::fromUtf8(c.conteudo));
        Distribuida("inss_aliquotas.txt");
        ImportaArquivosTabelasSilencioso();
        EXPECT_TRUE(Existe("irrf_aliquotas.txt"));
        // Both files hold a valid row before the faulty one. The count of zero shows that a
        // refused file leaves none of its rows behind.
        EXPECT_EQ(Valor("select count(*) from IR_FAIXAS"), "0");
        EXPECT_FALSE(Existe("inss_aliquotas.txt"));
        // This file comes after the refused one in the sequence, so its 35 rows show that the
        // import went on.
        EXPECT_EQ(Valor("select count(*) from INSS_FAIXAS"), "35");
        const QStringList linhas = MensagemPendente.split(u'\n');
        ASSERT_EQ(linhas.size(), 2) << MensagemPendente.toStdString();
        EXPECT_EQ(linhas[0], "A versão do banco é incompatível.");
        EXPECT_TRUE(linhas[1].contains(QString::fromUtf8(c.motivo))) << linhas[1].toStdString();
        // Without this the second round would find the dates already registered and skip them, and
        // the 35 rows would prove nothing about that round.
        Executa("delete from INSS_FAIXAS");
    }
    EXPECT_EQ(Valor("select count(*) from FUNCAO"), funcoes);
}

TEST_F(ImportacaoSilenciosa, LinhaQueOBancoRecusaDesfazOArquivoInteiro)
{
    // A country present without a name counts as absent: the file inserts it again,
    // the database refuses the duplicate, and the row before it goes too.
    Arquivo("tab_paises.txt", "@@tab_paises\n"
                              "insert into PAIS (ID_PAIS, NOME) values (200, 'Novo')\n"
                              "insert into PAIS (ID_PAIS, NOME) values (300, 'Repetido')\n"
                              "##tab_paises\n");
    Executa("insert into PAIS (ID_PAIS) values (300)");
    // Not touched by the direct call below, which handles countries only; it is there for the full
    // sequence at the end of the test.
    Arquivo("tab_municipios.txt", "@@tab_municipios\n"
                                  "insert into MUNICIPIO (ID_MUNICIPIO, NOME, UF) values (9001, 'Novo', 'MG')\n"
                                  "##tab_municipios\n");

    // The inner catch checks the text and throws again, because EXPECT_THROW needs to see the
    // exception itself leave the block.
    EXPECT_THROW(
        {
            try {
                ImportaPaisesSilencioso("tab_paises.txt");
            } catch (const Exception& e) {
                EXPECT_TRUE(e.Message().startsWith("Erro ao importar países! Arquivo \"tab_paises.txt\": linha 3:"))
                    << e.Message().toStdString();
                throw;
            }
        },
        Exception);
    EXPECT_TRUE(Existe("tab_paises.txt"));
    // Only the nameless row from before the import is left; country 200, inserted ahead of the
    // failure, was rolled back.
    EXPECT_EQ(Linhas("select ID_PAIS, NOME from PAIS"), QStringList({"300|"}));

    // In the start-up sequence the message waits for the main window, and the
    // reference files after it wait for the next start.
    ImportaArquivosTabelasSilencioso();
    EXPECT_TRUE(MensagemPendente.startsWith("Erro ao importar países! Arquivo \"tab_paises.txt\": linha 3:"))
        << MensagemPendente.toStdString();
    // No line break means a single message: the municipality file that has to wait adds no line of
    // its own.
    EXPECT_EQ(MensagemPendente.count(u'\n'), 0) << MensagemPendente.toStdString();
    EXPECT_TRUE(Existe("tab_municipios.txt"));
    EXPECT_EQ(Valor("select count(*) from MUNICIPIO where ID_MUNICIPIO = 9001"), "0");
}

TEST_F(ImportacaoSilenciosa, OrdemDosArquivosEParadaAposArquivoDeReferenciaRecusado)
{
    // These four come before the countries in the sequence, so they must be imported and removed
    // even though the country file is refused later.
    for (const char* nome : {"irrf_aliquotas.txt", "inss_aliquotas.txt", "sm_valores.txt", "sf_valores.txt"})
        Distribuida(nome);
    // The first insert is valid and the second carries another statement after its values. The
    // whole file is refused for it, so country 105 must not remain either.
    Arquivo("tab_paises.txt", "@@tab_paises\n"
                              "insert into PAIS (ID_PAIS, NOME) values (105, 'Brasil')\n"
                              "insert into PAIS (ID_PAIS, NOME) values (1, 'a'); delete from FUNCAO\n"
                              "##tab_paises\n");
    Arquivo("tab_municipios.txt", "@@tab_municipios\n"
                                  "insert into MUNICIPIO (ID_MUNICIPIO, NOME, UF) values (9001, 'Novo', 'MG')\n"
                                  "##tab_municipios\n");
    Arquivo("tab_feriados_fixos.txt", "@@tab_feriados_fixos\n"
                                      "insert into FERIADO (ID_MUNICIPIO, ANO, MES, DIA, TIPO, NOME, DATA) "
                                      "values (1, 4000, 12, 8, 'Fixo', 'Padroeira', '08.12.4000')\n"
                                      "##tab_feriados_fixos\n");
    const QString funcoes = Valor("select count(*) from FUNCAO");
    // The fix-ups belong to the municipality step. As the sequence stops at the countries, the
    // callback must not run at all.
    bool ajustou = false;
    DefineAjustesMunicipios([&] { ajustou = true; });

    ImportaArquivosTabelasSilencioso();

    for (const char* nome : {"irrf_aliquotas.txt", "inss_aliquotas.txt", "sm_valores.txt", "sf_valores.txt"})
        EXPECT_FALSE(Existe(nome)) << nome;
    for (const char* nome : {"tab_paises.txt", "tab_municipios.txt", "tab_feriados_fixos.txt"})
        EXPECT_TRUE(Existe(nome)) << nome;
    EXPECT_EQ(Valor("select count(*) from PAIS"), "0");
    EXPECT_EQ(Valor("select count(*) from FUNCAO"), funcoes);
    // Counts this one holiday by its key, so holidays already in the database do not affect the
    // result.
    EXPECT_EQ(Valor("select count(*) from FERIADO where ID_MUNICIPIO = 1 and MES = 12 and DIA = 8"), "0");
    EXPECT_FALSE(ajustou);
    EXPECT_TRUE(MensagemPendente.startsWith(
        "Erro ao importar países! Arquivo \"tab_paises.txt\": linha 3: não é uma inclusão de valores na tabela PAIS"))
        << MensagemPendente.toStdString();
}

TEST_F(ImportacaoSilenciosa, MunicipiosEmWindows1252EFeriadosDosMunicipiosCadastrados)
{
    // Both names are read before the import, because the files below bring other names for the
    // same keys and the existing ones must win.
    const QString capital = Valor("select NOME from MUNICIPIO where ID_MUNICIPIO = 1");
    const QString feriadoNacional = Valor("select NOME from FERIADO where ID_MUNICIPIO = 0 and ANO = 4000 and MES = 1 and DIA = 1");
    // Lines end in CR LF here, where the other files written by these tests use LF alone. The
    // second insert reuses ID 1 with a different name and must be passed over without a message.
    Bytes("tab_municipios.txt",
          ParaCp1252("@@tab_municipios\r\n"
                     "insert into MUNICIPIO (ID_MUNICIPIO, NOME, UF, CEP, CO_IBGE) values (5100, 'São Sebastião do Paraíso', 'MG', '37950000', '3164704')\r\n"
                     "insert into MUNICIPIO (ID_MUNICIPIO, NOME, UF) values (1, 'Outro nome', 'XX')\r\n"
                     "##tab_municipios\r\n"));
    // Three rows with three outcomes: municipality 5100 exists only because its file is imported
    // first, so its holiday enters; 99 is not registered, so its row is left out; the last must
    // not rename the holiday of municipality 0. None of this refuses the file, which is removed in
    // the end.
    Arquivo("tab_feriados_fixos.txt",
            "@@tab_feriados_fixos\n"
            "insert into FERIADO (ID_MUNICIPIO, ANO, MES, DIA, TIPO, NOME, DATA) values (5100, 4000, 3, 20, 'Fixo', 'Aniversário da cidade', '20.03.4000')\n"
            "insert into FERIADO (ID_MUNICIPIO, ANO, MES, DIA, TIPO, NOME, DATA) values (99, 4000, 3, 21, 'Fixo', 'Sem município', '21.03.4000')\n"
            "insert into FERIADO (ID_MUNICIPIO, ANO, MES, DIA, TIPO, NOME, DATA) values (0, 4000, 1, 1, 'Fixo', 'Trocado', '01.01.4000')\n"
            "##tab_feriados_fixos\n");
    // A counter and not a flag, since the fix-ups must run exactly once in a start.
    int ajustes = 0;
    DefineAjustesMunicipios([&] {
        // The municipalities are committed before the fix-ups look for them.
        EXPECT_EQ(Valor("select count(*) from MUNICIPIO where ID_MUNICIPIO = 5100"), "1");
        ++ajustes;
    });

    ImportaArquivosTabelasSilencioso();

    EXPECT_EQ(MensagemPendente, "");
    EXPECT_EQ(ajustes, 1);
    EXPECT_EQ(Valor("select NOME || '|' || UF || '|' || CEP || '|' || trim(CO_IBGE) from MUNICIPIO where ID_MUNICIPIO = 5100"),
              "São Sebastião do Paraíso|MG|37950000|3164704");
    EXPECT_EQ(Valor("select NOME from MUNICIPIO where ID_MUNICIPIO = 1"), capital);
    // Asks for both days, 20 and 21 March, so the single row returned also proves that the holiday
    // of the unknown municipality was dropped.
    EXPECT_EQ(Linhas("select ID_MUNICIPIO, NOME, DATA from FERIADO where MES = 3 and DIA in (20, 21)"),
              QStringList({"5100|Aniversário da cidade|20/03/4000"}));
    EXPECT_EQ(Valor("select NOME from FERIADO where ID_MUNICIPIO = 0 and ANO = 4000 and MES = 1 and DIA = 1"),
              feriadoNacional);
    EXPECT_FALSE(Existe("tab_municipios.txt"));
    EXPECT_FALSE(Existe("tab_feriados_fixos.txt"));
}

TEST_F(ImportacaoSilenciosa, ArquivoComCodificacaoMistaFicaEDizALinha)
{
    // UTF-8 with one line saved again in Windows-1252: imported, every accent of
    // the UTF-8 lines would be two wrong letters.
    const QString municipios = Valor("select count(*) from MUNICIPIO");
    const QByteArray bytes =
        QString::fromUtf8("@@tab_municipios\n"
                          "insert into MUNICIPIO (ID_MUNICIPIO, NOME, UF) values (5100, 'São Sebastião do Paraíso', 'MG')\n")
            .toUtf8() +
        ParaCp1252(QString::fromUtf8("insert into MUNICIPIO (ID_MUNICIPIO, NOME, UF) values (5101, 'Goiânia', 'GO')\n")) +
        "##tab_municipios\n";
    // Written through Bytes, because Arquivo would convert the whole text to one encoding and
    // remove the mixture.
    Bytes("tab_municipios.txt", bytes);
    ImportaArquivosTabelasSilencioso();
    EXPECT_EQ(Valor("select count(*) from MUNICIPIO"), municipios);
    // The kept file is compared byte by byte, so it must be left as it was and not converted or
    // rewritten.
    EXPECT_EQ(LeArquivo(PastaWorkspace + "tab_municipios.txt"), bytes);
    EXPECT_TRUE(MensagemPendente.startsWith(QString::fromUtf8(
        "Erro ao importar municípios! Arquivo \"tab_municipios.txt\": linha 3: o arquivo mistura as codificações "
        "UTF-8 e Windows-1252")))
        << MensagemPendente.toStdString();
}

TEST_F(ImportacaoSilenciosa, ArquivoNaoReconhecidoFicaSemMensagem)
{
    // Each of these three files misses recognition in its own way: the tag in capitals, the header
    // columns swapped from "UF;Data" to "Data;UF", and a tag that is not the expected one. The tag
    // comparison therefore depends on case.
    Arquivo("irrf_aliquotas.txt", "@@IRRF_ALIQUOTAS\nData\n##IRRF_ALIQUOTAS\n");
    Arquivo("sm_valores.txt", "@@sm_valores\nData;UF\nBR;01/01/2026;2026;1;1.621,00\n##sm_valores\n");
    Arquivo("tab_paises.txt", "@@paises\ninsert into PAIS (ID_PAIS, NOME) values (105, 'Brasil')\n##paises\n");
    Distribuida("sf_valores.txt");

    // For the rate importers false covers both an unrecognised file and a missing one, and neither
    // leaves a message.
    EXPECT_FALSE(ImportaAliquotasIRRFSilencioso("irrf_aliquotas.txt"));
    EXPECT_FALSE(ImportaAliquotasINSSSilencioso("inss_aliquotas.txt"));   // missing
    // The country importer answers true for a file it does not recognise, so true from it does not
    // mean that rows were written.
    EXPECT_TRUE(ImportaPaisesSilencioso("tab_paises.txt"));
    // The direct calls left their files in place, so the sequence meets them again. It has to pass
    // over the first and the second in silence and still import sf_valores.txt.
    ImportaArquivosTabelasSilencioso();

    EXPECT_EQ(MensagemPendente, "");
    EXPECT_TRUE(Existe("irrf_aliquotas.txt"));
    EXPECT_TRUE(Existe("sm_valores.txt"));
    EXPECT_TRUE(Existe("tab_paises.txt"));
    EXPECT_FALSE(Existe("sf_valores.txt"));
    // The two counts are joined as text and not added, so "00" means that each table is empty.
    EXPECT_EQ(Valor("select count(*) from PAIS") + Valor("select count(*) from SALARIO_MINIMO"), "00");
}
