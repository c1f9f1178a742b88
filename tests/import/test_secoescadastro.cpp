/*
 * Checks the import of employers and employees from a pipe-separated export, from parsing single
 * fields up to the rows left in the database. Two plain tests call the parsing functions directly;
 * the others use a fixture that writes an export file, runs the importer on it and compares log
 * lines, error texts and stored columns. The database, the log and the queue of scripted dialog
 * answers are shared by the steps of a test, so a second import in the same test sees what the
 * first one stored. Rows that a scenario needs beforehand must be inserted before the run, and the
 * write recorder started after them.
 */
#include "banconovo.h"
#include "core/base/global.h"
#include "core/dac/udac.h"
#include "examebanco.h"
#include "import/larivesco/importacaolarivesco.h"
#include "import/larivesco/secoescadastro.h"
#include "platform/excecao.h"
#include "testutil.h"
#include <QMap>
#include <gtest/gtest.h>

// The employers' and employees' sections of the older product's export.

namespace {

// The field holds number, series and state separated by semicolons. Punctuation inside a part is
// dropped before conversion, so "00-1" becomes 001 and then 1, and a lower-case state comes out in
// capitals.
TEST(SecoesCadastro, CarteiraDeTrabalho)
{
    struct Caso {
        const char* campo;
        qint64 numero, serie;
        const char* uf;
    } casos[] = {
        {"12345;001;sp", 12345, 1, "SP"},
        // Without ";" neither number nor series is read.
        {"12345", 0, 0, ""},
        // Digits only; a state that is none is dropped.
        {"12.345;00-1;XX", 12345, 1, ""},
        {";;", 0, 0, ""},
    };
    for (const Caso& c : casos) {
        const CarteiraTrabalho ctps = LeCarteiraTrabalho(c.campo);
        EXPECT_EQ(ctps.Numero, c.numero) << c.campo;
        EXPECT_EQ(ctps.Serie, c.serie) << c.campo;
        EXPECT_EQ(ctps.UF, c.uf) << c.campo;
    }
}

// The two-digit code decides the result, and the full label is returned even when the field holds
// the bare code. A code without its leading zero, such as "7", is not matched to "07" and falls
// back to "00 Não informado", as do unknown and empty values.
TEST(SecoesCadastro, GrauDeInstrucao)
{
    struct Caso {
        const char* campo;
        const char* grau;
    } casos[] = {
        {"07 Ensino Médio completo", "07 Ensino Médio completo"},
        {"01", "01 Analfabeto"},
        {"12", "12 Doutorado completo"},
        // The older product's 13 is written as a doctorate.
        {"13", "12 Doutorado completo"},
        {"7", "00 Não informado"}, {"99", "00 Não informado"}, {"", "00 Não informado"}, {"00", "00 Não informado"},
    };
    for (const Caso& c : casos) EXPECT_EQ(GrauInstrucao(c.campo), c.grau) << c.campo;
}

// An employee row of 44 fields; `campos` replaces some of them (position -> text).
QString Empregado(QMap<int, QString> campos)
{
    // Positions not given by the base map or by the caller stay empty strings, which is how a row
    // presents a field without a value.
    QStringList f(44);
    // Keys are field numbers counted from 1, the same numbering the error messages use ("campo
    // 23"), so index 22 of the list is field 23. Several tests rely on these defaults, such as
    // registration 7, employer 1 and admission on 10/03/2024.
    const QMap<int, QString> base = {{1, "7"}, {2, "1"}, {3, "Rosa D'Ávila"}, {4, "02/05/1980"}, {5, "Feminino"},
                                     {6, "Casada"}, {10, "SP"}, {11, "01310-100"}, {13, "12345;001;sp"},
                                     {14, "123.456.789-09"}, {15, "10/03/2024"}, {16, "1"}, {17, "1.518,00"},
                                     {23, "60"}, {32, "07"}, {33, "40"}, {34, "30"}, {36, "2"}};
    for (auto it = base.begin(); it != base.end(); ++it) f[it.key() - 1] = it.value();
    // Replacements go in after the defaults and therefore win, and an empty text blanks a default
    // field. Keys must lie between 1 and 44, because they index the list directly.
    for (auto it = campos.begin(); it != campos.end(); ++it) f[it.key() - 1] = it.value();
    return f.join(u'|');
}

class SecoesCadastroBanco : public ::testing::Test {
protected:
    void SetUp() override
    {
        InicializaPastas();
        PreparaBancoNovo();
        // Dialog calls and queued answers are reached through a global accessor, so they are
        // emptied here to keep one test's questions and answers out of the next.
        SeamTeste().chamadas.clear();
        SeamTeste().respostas.clear();
        dac = std::make_unique<TfDAC>();
        // The importer receives a raw pointer, so the fixture keeps ownership of the connection.
        // The two callbacks capture the fixture: the first empties the log, the second appends a
        // line to it.
        imp = std::make_unique<TImportacaoLarivesco>(dac.get(), LogImportacao{[this] { log.clear(); },
                                                                              [this](const QString& l) { log << l; }});
        imp->Arquivo = "larivesco.txt";
        // Employee rows refer to function 1, and the sample employer and one employee refer to
        // municipality 25. Inserting them only when absent avoids a duplicate key if the prepared
        // database already has them.
        if (Valor("select count(*) from FUNCAO where ID_FUNCAO = 1") == "0")
            SQL("insert into FUNCAO (ID_FUNCAO, DESCRICAO) values (1, 'Empregado doméstico')");
        if (Valor("select count(*) from MUNICIPIO where ID_MUNICIPIO = 25") == "0")
            SQL("insert into MUNICIPIO (ID_MUNICIPIO, NOME, UF) values (25, 'Município 25', 'SP')");
    }
    static void SQL(const QString& sql) { Executa(*std::make_unique<TfDAC>(), sql); }
    static void GravaExportacao(const QStringList& linhas)
    {
        GravaArquivo("larivesco.txt", ("VERSAO=7\r\n" + linhas.join("\r\n") + "\r\n[FIM_EXPORTACAO_LARIVESCO]\r\n").toUtf8());
    }
    QString Importa()
    {
        // Turns a failure into its message so that tests can compare text, with an empty string
        // for a run that did not throw. The result of Executa is dropped, so a run cancelled by
        // the user also returns an empty string; a test about cancelling has to call Executa
        // itself.
        try {
            imp->Executa();
        } catch (const Exception& e) {
            return e.Message();
        }
        return {};
    }
    // Skips the two opening log lines, so that the expectations start at the first section's
    // messages.
    QStringList Passos() const { return log.mid(2); }
    // Gives the first row with its columns joined by "|", or an empty string when the query finds
    // nothing.
    static QString Linha(const QString& sql) { return Linhas(*std::make_unique<TfDAC>(), sql).value(0); }

    // Declared before the importer so that it is destroyed after it: members go in reverse order,
    // and the importer holds a pointer to this object.
    std::unique_ptr<TfDAC> dac;
    std::unique_ptr<TImportacaoLarivesco> imp;
    QStringList log;
};

const QString kEmpregador = "10|123.456.789-09|Maria D'Ávila|Feminino|Casada|Rua A, 10|Centro|São Paulo|SP|01310-100|x|"
                            "m@x.com|011|12.345.67890/12|25";

TEST_F(SecoesCadastroBanco, Empregador)
{
    GravaExportacao({"[EMPREGADOR]", kEmpregador});
    EXPECT_EQ(Importa(), "");
    EXPECT_EQ(Passos(), QStringList({"Importando EMPREGADOR...", "=> Registros importados: 1", "Importação concluída!"}));
    // CPF, CEP and CEI are stored as bare digits: "12.345.67890/12" becomes 123456789012. The
    // coalesce makes a null birth date show as "nulo", distinct from an empty text. The last two
    // columns show the row marked as imported and active.
    EXPECT_EQ(Linha("select CPF, NOME, SEXO, ESTADO_CIVIL, LOGRADOURO, BAIRRO, CIDADE, ESTADO, CEP, EMAIL, DDD, CEI, "
                    "coalesce(DT_NASCIMENTO, 'nulo'), IC_IMPORTACAO, SITUACAO from EMPREGADOR where ID_EMPREGADOR = 10"),
              "12345678909|Maria D'Ávila|Feminino|Casada|Rua A, 10|Centro|São Paulo|SP|01310100|m@x.com|011|"
              "123456789012|nulo|S|A");
    // The municipality, field 15 of the row, is kept in a second table and not in EMPREGADOR.
    EXPECT_EQ(Linha("select ID_EMPREGADOR, ID_MUNICIPIO from PARAMETRO_EMPREGADOR where ID_EMPREGADOR = 10"), "10|25");
}

TEST_F(SecoesCadastroBanco, EmpregadorSemMunicipioOuComMunicipioInexistente)
{
    QString sem = kEmpregador;
    // Removes the "25" but leaves the separator before it, so field 15 is present and empty. The
    // same text can then take another municipality simply by appending it.
    sem.chop(2);
    GravaExportacao({"[EMPREGADOR]", sem});
    EXPECT_EQ(Importa(), "");
    EXPECT_EQ(Valor("select count(*) from PARAMETRO_EMPREGADOR where ID_EMPREGADOR = 10"), "0");

    // The first run stored employer 10, so it is removed to make the second run start without it.
    // Recording begins after this delete, which keeps the test's own write out of the list.
    SQL("delete from EMPREGADOR where ID_EMPREGADOR = 10");
    RegistraEscritas();
    GravaExportacao({"[EMPREGADOR]", sem + "99999"});
    const QString erro = Importa();
    // Only the start of the message is compared; the text after the line number is shown on
    // failure but not fixed by the test.
    EXPECT_TRUE(erro.startsWith("Erro ao atualizar PARAMETRO_EMPREGADOR!\nLinha 3: ")) << erro.toStdString();
    // The employer row itself is valid, yet it must not remain either: a failure in the second
    // table undoes the whole run.
    EXPECT_EQ(Escritas(), QStringList());
}

TEST_F(SecoesCadastroBanco, EmpregadoSoComEmpregadorConhecido)
{
    // Employer 10 is neither stored nor earlier in the file: skipped with a log
    // line, not counted.
    GravaExportacao({"[EMPREGADO]", Empregado({{2, "10"}}), "[EMPREGADOR]", kEmpregador});
    // A skipped row is not an error, so the run goes on to the employer section that follows and
    // ends normally.
    EXPECT_EQ(Importa(), "");
    EXPECT_EQ(Passos().mid(0, 3), QStringList({"Importando EMPREGADO...",
                                               "Linha 3 ignorada: o empregador \"10\" não está cadastrado.",
                                               "=> Registros importados: 0"}));
    EXPECT_EQ(Valor("select count(*) from EMPREGADO where MATRICULA = 7"), "0");

    GravaExportacao({"[EMPREGADOR]", kEmpregador, "[EMPREGADO]", Empregado({{2, "10"}})});
    EXPECT_EQ(Importa(), "");
    // The employer section's two log lines come first here, hence the offset of 2.
    EXPECT_EQ(Passos().mid(2, 2), QStringList({"Importando EMPREGADO...", "=> Registros importados: 1"}));
    EXPECT_EQ(Valor("select ID_EMPREGADOR from EMPREGADO where MATRICULA = 7"), "10");
}

TEST_F(SecoesCadastroBanco, ColunasDoEmpregado)
{
    // The employer row carries just its id, enough for the employees to refer to it. Employee 7
    // blanks fields 18, 33 and 37 to show the defaults, while employee 8 fills the optional
    // fields.
    GravaExportacao({"[EMPREGADOR]", "1|||||||||||||", "[EMPREGADO]",
                     Empregado({{18, ""}, {33, ""}, {37, ""}}), Empregado({{1, "8"}, {18, "20/12/2024"}, {33, "0"},
                                                                           {36, "3"}, {37, "Sábado"}, {42, "25"},
                                                                           {43, "10"}, {44, "20"}})});
    EXPECT_EQ(Importa(), "");
    // Blank fields give 44 weekly hours, Sunday as rest day, municipality 0 and country 105 twice.
    // The acquisition period starts on the admission date, and "1.518,00" is read as 1518.
    EXPECT_EQ(Linha("select NOME, DT_NASCIMENTO, CEP, CTPS_NUMERO, CTPS_SERIE, CTPS_UF, CPF, DT_ADMISSAO, "
                    "DT_INI_PERIODO_AQUISITIVO, DEPENDENTES_IR, SALARIO, coalesce(DT_DEMISSAO, 'nulo'), PRAZO_CONTRATO, "
                    "GRAU_INSTRUCAO, CARGA_HORARIA_SEMANAL, PRAZO_PRORROGACAO, DEPENDENTES_SF, DIA_REPOUSO_REMUNERADO, "
                    "ID_MUNICIPIO, ID_PAIS_NASCIMENTO, ID_PAIS_NACIONALIDADE, ID_FUNCAO, IC_IMPORTACAO, SITUACAO "
                    "from EMPREGADO where MATRICULA = 7"),
              "Rosa D'Ávila|02/05/1980|01310100|12345|1|SP|12345678909|10/03/2024|10/03/2024|1|1518|nulo|60|"
              "07 Ensino Médio completo|44|30|2|Domingo|0|105|105|1|S|A");
    // A dismissal date in field 18 turns the status from A to R. Zero weekly hours count as not
    // given, so "0" also becomes 44.
    EXPECT_EQ(Linha("select DT_DEMISSAO, CARGA_HORARIA_SEMANAL, DEPENDENTES_SF, DIA_REPOUSO_REMUNERADO, ID_MUNICIPIO, "
                    "ID_PAIS_NASCIMENTO, ID_PAIS_NACIONALIDADE, SITUACAO from EMPREGADO where MATRICULA = 8"),
              "20/12/2024|44|3|Sábado|25|10|20|R");
}

// The FGTS option date the file leaves empty is the one the employee register
// stores: compulsory from the admission since 01/10/2015, that day for an earlier
// admission. A date the file gives stays as it is.
TEST_F(SecoesCadastroBanco, OpcaoFGTSVaziaSegueOCadastro)
{
    const struct {
        const char* admissao;
        const char* opcao;
        const char* gravada;
    } casos[] = {
        {"10/03/2024", "", "10/03/2024"},
        {"01/10/2015", "", "01/10/2015"},
        {"30/09/2015", "", "01/10/2015"},
        {"04/01/2010", "", "01/10/2015"},
        {"04/01/2010", "02/05/2012", "02/05/2012"},
        // Without an admission there is nothing to follow.
        {"", "", ""},
    };
    // The database is not reset between cases, so from the second case on employee 7 already
    // exists and the row is a changed re-import. The stored option date must follow the new
    // admission, not keep the previous case's value.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.admissao);
        GravaExportacao({"[EMPREGADOR]", "1|||||||||||||", "[EMPREGADO]",
                         Empregado({{15, c.admissao}, {25, c.opcao}})});
        EXPECT_EQ(Importa(), "");
        EXPECT_EQ(Valor("select DT_OPCAO_FGTS from EMPREGADO where MATRICULA = 7"), c.gravada);
    }
}

TEST_F(SecoesCadastroBanco, CampoComoEstaVazioFalhaALinha)
{
    RegistraEscritas();
    // Field 23 is the contract term, 60 in the default row. Unlike the weekly hours in field 33,
    // it has no fallback when blank.
    GravaExportacao({"[EMPREGADOR]", "1|||||||||||||", "[EMPREGADO]", Empregado({{23, ""}})});
    EXPECT_EQ(Importa(), "Erro ao importar EMPREGADO!\nLinha 5: o campo 23 está vazio e devia trazer um número inteiro.");
    EXPECT_EQ(Escritas(), QStringList());
}

TEST_F(SecoesCadastroBanco, ValorQueNaoPodeSerVerdadeParaAImportacaoSemGravarNada)
{
    // A register refuses these; the import says the line and field, and writes nothing.
    const struct {
        QStringList linhas;
        const char* erro;
    } casos[] = {
        {{"[EMPREGADO]", Empregado({{17, "-1412,00"}})},
         "Erro ao importar EMPREGADO!\nLinha 5: o campo 17 (salário) não pode ser negativo (\"-1412,00\")."},
        // The sign after the number is a sign too.
        {{"[EMPREGADO]", Empregado({{21, "20-"}})},
         "Erro ao importar EMPREGADO!\nLinha 5: o campo 21 (alíquota de moradia) não pode ser negativo (\"20-\")."},
        // Housing is at most 25 % of the salary.
        {{"[EMPREGADO]", Empregado({{21, "25,01"}})},
         "Erro ao importar EMPREGADO!\nLinha 5: o campo 21 (alíquota de moradia, \"25,01\") passa de 25: o desconto "
         "de moradia é de no máximo 25% do salário (CLT, art. 458, § 3º, e LC 150/2015, art. 19)."},
        {{"[EMPREGADO]", Empregado({{16, "-3"}})},
         "Erro ao importar EMPREGADO!\nLinha 5: o campo 16 (dependentes de IR) não pode ser negativo (\"-3\")."},
        {{"[EMPREGADO]", Empregado({{34, "-3"}})},
         "Erro ao importar EMPREGADO!\nLinha 5: o campo 34 (prazo da prorrogação) não pode ser negativo (\"-3\")."},
        {{"[EMPREGADO]", Empregado({{4, "11/03/2024"}})},
         "Erro ao importar EMPREGADO!\nLinha 5: o campo 4 (data de nascimento, \"11/03/2024\") é posterior ao campo 15 "
         "(data de admissão, \"10/03/2024\")."},
    };
    // One recording covers the whole loop: no case may write, so the list has to be empty after
    // every one of them.
    RegistraEscritas();
    for (const auto& c : casos) {
        GravaExportacao(QStringList{"[EMPREGADOR]", "1|||||||||||||"} + c.linhas);
        EXPECT_EQ(Importa(), QString::fromUtf8(c.erro));
        EXPECT_EQ(log.last(), "Importação cancelada!");
        EXPECT_EQ(Escritas(), QStringList());
    }
    QString email = kEmpregador;
    email.replace("m@x.com", "m.x.com");
    GravaExportacao({"[EMPREGADOR]", email});
    EXPECT_EQ(Importa(), "Erro ao importar EMPREGADOR!\nLinha 3: o campo 12 (e-mail, \"m.x.com\") não tem a forma "
                         "nome@domínio.");
    EXPECT_EQ(Escritas(), QStringList());
}

// An imported employee is the user's to keep: the same file again asks nothing and
// leaves what the user changed, the fields the file does not have included.
TEST_F(SecoesCadastroBanco, ReimportarNaoPerguntaNemDesfazOQueOUsuarioMudou)
{
    GravaExportacao({"[EMPREGADOR]", "1|||||||||||||", "[EMPREGADO]", Empregado({})});
    EXPECT_EQ(Importa(), "");
    SQL("update EMPREGADO set TELEFONE_FIXO = '1133334444', ARQUIVO_TEXTO = 'foto.jpg', NOME = 'Outra' "
        "where MATRICULA = 7");
    // The file is not rewritten, so the row equals the one imported before. An unchanged row
    // leaves the register alone, which is why the name stays "Outra" although the file still says
    // "Rosa D'Ávila".
    EXPECT_EQ(Importa(), "");
    EXPECT_EQ(Linha("select NOME, coalesce(TELEFONE_FIXO, 'nulo'), coalesce(ARQUIVO_TEXTO, 'nulo') from EMPREGADO "
                    "where MATRICULA = 7"),
              "Outra|1133334444|foto.jpg");
    EXPECT_EQ(SeamTeste().Contagem("mensagem"), 0);
}

TEST_F(SecoesCadastroBanco, FiltroPulaEmpregadoresEOutrosEmpregados)
{
    SQL("insert into EMPREGADOR (ID_EMPREGADOR, NOME, IC_IMPORTACAO) values (1, 'Um', 'S')");
    // Only a registered employee is a filter: an import for anybody else does not start.
    SQL("insert into EMPREGADO (MATRICULA, ID_EMPREGADOR, ID_FUNCAO, NOME, IC_IMPORTACAO) values (7, 1, 1, 'Rosa', 'S')");
    // Imported from a file that named her otherwise.
    SQL("insert into LINHA_IMPORTACAO (MATRICULA, TABELA, CHAVE, CONTEUDO) values (7, 'EMPREGADO', '', '" +
        Empregado({{3, "Rosa"}}) + "')");
    imp->Matricula = "7";
    GravaExportacao({"[EMPREGADOR]", "1|||||||||||||", "2|||||||||||||", "[EMPREGADO]", Empregado({}),
                     Empregado({{1, "8"}}), Empregado({{1, "9"}, {2, "2"}})});
    EXPECT_EQ(Importa(), "");
    EXPECT_EQ(Passos(),
              QStringList({"Importando EMPREGADO...",
                           "Linha 6: a linha mudou no arquivo desde a importação anterior (campo 3: \"Rosa\" passou "
                           "a \"Rosa D'Ávila\"); o cadastro recebeu esses campos do arquivo, e os demais ficaram como "
                           "estão neste sistema.",
                           "=> Registros importados: 1", "Importação concluída!"}));
    // Employee 8 belongs to the registered employer 1 and would be accepted without the filter, so
    // her absence shows that the filter works by registration number.
    EXPECT_EQ(Linhas(*dac, "select MATRICULA from EMPREGADO where MATRICULA in (7, 8, 9)"), QStringList{"7"});
    EXPECT_EQ(Valor("select count(*) from EMPREGADOR where ID_EMPREGADOR = 2"), "0");
}

TEST_F(SecoesCadastroBanco, FiltroComEmpregadorSoNoArquivo)
{
    // Employee 7 is registered under employer 1; the file gives it employer 10,
    // which only the file has: with the filter the employers are not read.
    SQL("insert into EMPREGADOR (ID_EMPREGADOR, NOME, IC_IMPORTACAO) values (1, 'Um', 'S')");
    SQL("insert into EMPREGADO (MATRICULA, ID_EMPREGADOR, ID_FUNCAO, NOME, IC_IMPORTACAO) values (7, 1, 1, 'Rosa', 'S')");
    imp->Matricula = "7";
    GravaExportacao({"[EMPREGADOR]", "10|||||||||||||", "[EMPREGADO]", Empregado({{2, "10"}})});
    EXPECT_EQ(Importa(), "");
    // The name in the file differs too, yet "Rosa" stays: the row is passed over as a whole, not
    // applied without its employer.
    EXPECT_EQ(Valor("select ID_EMPREGADOR || ';' || NOME from EMPREGADO where MATRICULA = 7"), "1;Rosa");
    EXPECT_EQ(Valor("select count(*) from EMPREGADOR where ID_EMPREGADOR = 10"), "0");
}

TEST_F(SecoesCadastroBanco, EmpregadoCadastradoAquiSoComConfirmacao)
{
    SQL("insert into EMPREGADOR (ID_EMPREGADOR, NOME, IC_IMPORTACAO) values (1, 'Um', 'N')");
    SQL("insert into EMPREGADO (MATRICULA, ID_EMPREGADOR, ID_FUNCAO, NOME, TELEFONE_FIXO, IC_IMPORTACAO) "
        "values (7, 1, 1, 'Rosa daqui', '1133334444', 'N')");
    // Employee 7 collides with a row registered here, marked 'N', while 8 is new. Refusing must
    // therefore discard 8 as well.
    GravaExportacao({"[EMPREGADO]", Empregado({}), Empregado({{1, "8"}})});
    RegistraEscritas();
    const QString pergunta = "O arquivo traz empregadores ou empregados já cadastrados neste sistema (não importados). "
                             "Substituí-los pelos dados do arquivo?";

    // No (the default): the run is rolled back.
    SeamTeste().respostas = {plat::mrNo};
    // Called directly because Importa drops the result, and a refusal is reported as Cancelada,
    // not as an exception.
    EXPECT_EQ(imp->Executa(), TImportacaoLarivesco::Resultado::Cancelada);
    EXPECT_EQ(SeamTeste().Mensagens(), QStringList{pergunta});
    EXPECT_EQ(log.last(), "Importação cancelada!");
    EXPECT_EQ(Escritas(), QStringList());

    // Yes: asked once, the row is now an imported one.
    SeamTeste().chamadas.clear();
    // The same file is still in place, so the second run meets the same collision and differs only
    // in the answer.
    SeamTeste().respostas = {plat::mrYes};
    EXPECT_EQ(Importa(), "");
    EXPECT_EQ(SeamTeste().Mensagens(), QStringList{pergunta});
    EXPECT_EQ(Linha("select NOME, IC_IMPORTACAO from EMPREGADO where MATRICULA = 7"), "Rosa D'Ávila|S");
}

} // namespace
