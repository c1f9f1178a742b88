/*
 * Checks the pieces a payroll run is put together from: the reference period, the names and file
 * lists of documents, the employee list and the payslip lines. The plain functions go through
 * tables of cases with fixed expected values, while whatever reads pay items or employees runs on
 * the BancoFolha database through its dac. TLinhasContracheque and TListaEmpregados are both
 * created with Cria before they are filled, then read back through their rows or data set. Several
 * steps share one object within a test, so the order of calls there is part of what is checked.
 */
#include "bancofolha.h"
#include "core/base/global.h"
#include "core/base/ini.h"
#include "payroll/processamento/documentosprocessamento.h"
#include "payroll/processamento/linhascontracheque.h"
#include "payroll/processamento/listaempregados.h"
#include "payroll/processamento/periodoreferencia.h"

namespace {

// Day first, as the cases read: D(1, 3, 2025) is 1 March, while EncodeDate takes the year first.
TDateTime D(int dia, int mes, int ano) { return EncodeDate(ano, mes, dia); }

} // namespace

TEST(PeriodoReferencia, PropoeOMesAnteriorAoDeHoje)
{
    struct Caso {
        TDateTime hoje;
        int mes, ano;
    };
    // The calendar month steps back, not a number of days: 30 days before 31/12/2025 is
    // 01/12/2025, still December, but the answer must be 11/2025.
    const Caso casos[] = {
        // January goes back to December of the year before.
        {D(15, 1, 2025), 12, 2024},
        {D(1, 1, 2025), 12, 2024},
        {D(10, 7, 2025), 6, 2025},
        {D(31, 12, 2025), 11, 2025},
    };
    for (const Caso& c : casos) {
        const TPeriodoReferencia p = PropoeMesReferencia(c.hoje);
        EXPECT_EQ(p.Mes, c.mes) << DateToStr(c.hoje).toStdString();
        EXPECT_EQ(p.Ano, c.ano) << DateToStr(c.hoje).toStdString();
    }
}

TEST(PeriodoReferencia, SalarioOMesDecimoDesdeJaneiro)
{
    struct Caso {
        int mes, ano;
        bool desdeJaneiro;
        const char* inicio;
        const char* fim;
    };
    // The end is the last day of the month either way; the flag only moves the start to 1 January.
    // February 2024 checks the leap day.
    const Caso casos[] = {
        {12, 2024, false, "01/12/2024", "31/12/2024"},
        {12, 2024, true, "01/01/2024", "31/12/2024"},
        {2, 2024, false, "01/02/2024", "29/02/2024"},
        {6, 2025, true, "01/01/2025", "30/06/2025"},
    };
    for (const Caso& c : casos) {
        const TPeriodoReferencia p = PeriodoReferencia(c.mes, c.ano, c.desdeJaneiro);
        EXPECT_EQ(DateToStr(p.Inicio), c.inicio);
        EXPECT_EQ(DateToStr(p.Fim), c.fim);
    }
    // Month 13 is refused, not rolled over into January of the next year.
    EXPECT_ANY_THROW(PeriodoReferencia(13, 2024, false));
}

// The employee's part of a document's name is the name's token, followed by the
// registration when another registered employee's name gives the same token
// (employee 1 is "MARIA DA SILVA", 5 "DAVI MELO", terminated).
TEST_F(BancoFolha, NomeDoDocumentoDeCadaEmpregado)
{
    // The names come back with the work folder in front, so it is set here to make the full paths
    // below predictable.
    GravaIni(ArquivoUxPreferences, "Interface", "Work Folder", "/trabalho/Work/");
    struct Caso {
        const char* matricula;
        const char* nome;
        const char* esperado;
    };
    // Employee 1 under his own name gets no suffix, as the matching row is himself. Whole tokens
    // are compared: MariaSilvana merely begins with MariaSilva and stays bare.
    const Caso casos[] = {
        {"9", "José da Silva", "2025_03_Contracheque_Salarios_JoseSilva"},
        {"1", "MARIA DA SILVA", "2025_03_Contracheque_Salarios_MariaSilva"},
        // Another spelling of the same token, other case, particles, a terminated one.
        {"9", "Maria Silva", "2025_03_Contracheque_Salarios_MariaSilva_9"},
        {"9", "maria silva", "2025_03_Contracheque_Salarios_MariaSilva_9"},
        {"9", "Davi de Melo", "2025_03_Contracheque_Salarios_DaviMelo_9"},
        {"9", "Maria Silvana", "2025_03_Contracheque_Salarios_MariaSilvana"},
        // No registration to tell them apart by.
        {"", "Maria Silva", "2025_03_Contracheque_Salarios_MariaSilva"},
    };
    // The names hold accents in UTF-8 and must be decoded as such; registrations and expected
    // names are plain ASCII.
    for (const Caso& c : casos)
        EXPECT_EQ(NomeDocumento(*dac, "2025", 3, "_Contracheque_Salarios_", QString::fromLatin1(c.matricula),
                                QString::fromUtf8(c.nome)),
                  "/trabalho/Work/" + QString::fromLatin1(c.esperado))
            << c.matricula << " " << c.nome;

    // A namesake registered, then renamed, between two documents.
    const auto contracheque = [&] {
        return NomeDocumento(*dac, "2025", 3, "_Contracheque_Salarios_", "9", QString::fromUtf8("José da Silva"));
    };
    // No accent and no particle, yet the same token as "José da Silva": JoseSilva.
    Executa({"insert into EMPREGADO (MATRICULA, NOME, ID_EMPREGADOR, ID_FUNCAO, DT_ADMISSAO, SALARIO, SITUACAO) "
             "values (10, 'JOSE SILVA', 1, 1, '01.02.2024', 2000, 'A')"});
    EXPECT_EQ(contracheque(), "/trabalho/Work/2025_03_Contracheque_Salarios_JoseSilva_9");
    Executa({"update EMPREGADO set NOME = 'JOSE SILVEIRA' where MATRICULA = 10"});
    // The same call loses its suffix after the rename, so the registered names are looked up for
    // each document; an answer kept from the call before would still end in _9.
    EXPECT_EQ(contracheque(), "/trabalho/Work/2025_03_Contracheque_Salarios_JoseSilva");
}

TEST(DocumentosProcessamento, ListasETamanhos)
{

    struct Caso {
        const char* resposta;
        QStringList arquivos;
    };
    const Caso casos[] = {
        {"a.pdf;a.html", {"a.pdf", "a.html"}},
        {"", {}},
        // Nothing written: the report module's words are no file names.
        {"vazio", {}},
        {"?", {}},
        {"a.pdf;;b.pdf", {"a.pdf", "b.pdf"}},
        // Only the first five fields count.
        {"1;2;3;4;5;6", {"1", "2", "3", "4", "5"}},
    };
    for (const Caso& c : casos) EXPECT_EQ(ArquivosDocumento(c.resposta), c.arquivos) << c.resposta;

    // The last panel takes what the division leaves, so the sizes add up to the total: 601 = 200 +
    // 200 + 201.
    EXPECT_EQ(TamanhosPaineisDocumentos(601, 3, 3), (QList<int>{200, 200, 201}));
    EXPECT_EQ(TamanhosPaineisDocumentos(601, 2, 2), (QList<int>{300, 301}));
    EXPECT_EQ(TamanhosPaineisDocumentos(0, 3, 3), (QList<int>{0, 0, 0}));
}

TEST(ListaEmpregados, QuemEntraNaListaDoPeriodo)
{
    const TDateTime inicio = D(1, 3, 2025);
    struct Caso {
        // 0 means no dismissal date.
        TDateTime demissao;
        const char* situacao;
        bool incluir;
        bool entra;
    };
    // The first day of the period is the limit: dismissed on 01/03/2025 still enters with the box
    // ticked, dismissed on 28/02/2025 does not.
    const Caso casos[] = {
        {0, "A", false, true},
        {0, "A", true, true},
        // Deactivated and terminated only with the box.
        {0, "D", false, false},
        {0, "D", true, true},
        {D(1, 3, 2025), "R", false, false},
        {D(1, 3, 2025), "R", true, true},
        {D(15, 4, 2025), "A", true, true},
        // Terminated before the period: never.
        {D(28, 2, 2025), "R", true, false},
        {D(28, 2, 2025), "R", false, false},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(EntraNaListaEmpregados(c.demissao, c.situacao, inicio, c.incluir), c.entra)
            << DateToStr(c.demissao).toStdString() << " " << c.situacao << " " << c.incluir;
}

TEST(ListaEmpregados, ChaveDoEmpregadorSoNumero)
{
    EXPECT_EQ(ChaveEmpregador("12"), "12");
    EXPECT_EQ(ChaveEmpregador(" 12 "), "12");
    // A text with anything besides digits and outer blanks is refused whole, not cut at the first
    // odd character: "1;2" gives an empty key, not "1".
    for (const char* t : {"", "  ", "1;2", "1 or 1=1", "abc", "1,5"}) EXPECT_EQ(ChaveEmpregador(t), "") << t;
}

TEST(LinhasContracheque, DCDosTotais)
{
    struct Caso {
        const char* rubrica;
        double valor;
        const char* dc;
    };
    // Each total has its usual side, C for 8.001 and 8.003 and D for 8.002, and only a value below
    // zero turns it over; zero keeps the usual side.
    const Caso casos[] = {
        {"8.001", 100, "C"}, {"8.001", -1, "D"}, {"8.002", 0, "D"},
        {"8.002", 10, "D"},  {"8.002", -1, "C"}, {"8.003", -5, "D"},
        {"8.003", 0, "C"},
    };
    for (const Caso& c : casos) EXPECT_EQ(DCTotal(c.rubrica, c.valor), c.dc) << c.rubrica << " " << c.valor;
}

// Adds nothing to the fixture; it gives the tests that need the database a suite name of their
// own.
class LinhasComBanco : public BancoFolha {};

TEST_F(LinhasComBanco, NumeracaoTextoDaRubricaTotaisEVisaoPrevia)
{
    // 800 is the ID of the first total line; the three totals take 800 to 802.
    TLinhasContracheque linhas(*dac, 800);
    linhas.Cria();
    linhas.IniciaNumeracao(300);
    // The "---" given here replaces the tax letters of the pay item's own record.
    linhas.Adiciona("2.001", 113.85, 0, "D", {}, "---");
    linhas.IniciaNumeracao(100);
    linhas.Adiciona("1.001", 1518, 0, "C", " (30 dias)");
    // The empty argument leaves the tax letters to the table, and the last one goes in front of
    // the description, where the fifth goes after it.
    linhas.Adiciona("1.013", 62.10, 6, "C", " (6,00 horas a 50,00%)", {}, "Diferença Média ");
    linhas.AdicionaTexto("3.090", "Ajuda Compensatória Suspensão Contrato - MP 936", 266.67, 0, "C", "NNN");
    // The totals are taken as given, not summed from the lines: debits are 0 in spite of the
    // 113,85 above, to reach the zero and negative cases.
    linhas.AdicionaTotais(1846.77, 0, -5);
    // The last ID of the series begun at 100, after three lines; the totals do not move this
    // counter.
    EXPECT_EQ(linhas.Contador(), 102);

    const std::vector<TLinhaContracheque> l = linhas.Linhas();
    ASSERT_EQ(l.size(), 7u);
    // Expected texts come from the table itself, so rewording a pay item there does not break the
    // test.
    const QString inss = dac->ComandoSelect("select DESCRICAO from RUBRICA where ID_RUBRICA = '2.001'", "Default");
    const QString salario = dac->ComandoSelect("select DESCRICAO from RUBRICA where ID_RUBRICA = '1.001'", "Default");
    const QString letras = dac->ComandoSelect(
        "select IC_INSS || IC_IRRF || IC_FGTS from RUBRICA where ID_RUBRICA = '1.001'", "Default");
    // Read in ID order whatever the order they were appended in.
    EXPECT_EQ(l[0].Id, 100);
    EXPECT_EQ(l[0].Rubrica, "1.001");
    EXPECT_EQ(l[0].Descricao, salario + " (30 dias)");
    EXPECT_EQ(l[0].Tributacao, letras);
    EXPECT_EQ(l[1].Id, 101);
    EXPECT_TRUE(l[1].Descricao.startsWith("Diferença Média ")) << l[1].Descricao.toStdString();
    EXPECT_DOUBLE_EQ(l[1].Quantidade, 6);
    EXPECT_EQ(l[2].Id, 102);
    EXPECT_EQ(l[2].Descricao, "Ajuda Compensatória Suspensão Contrato - MP 936");
    EXPECT_EQ(l[2].Tributacao, "NNN");
    EXPECT_EQ(l[3].Id, 300);
    EXPECT_EQ(l[3].Descricao, inss);
    EXPECT_EQ(l[3].Tributacao, "---");
    const int ids[] = {800, 801, 802};
    const char* rubricas[] = {"8.001", "8.002", "8.003"};
    // Debits 0,00 stay "D"; a net of -5,00 turns "D".
    const char* dcs[] = {"C", "D", "D"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(l[4 + i].Id, ids[i]);
        EXPECT_EQ(l[4 + i].Rubrica, rubricas[i]);
        EXPECT_EQ(l[4 + i].DC, dcs[i]);
        EXPECT_EQ(l[4 + i].Tributacao, "---");
        EXPECT_DOUBLE_EQ(l[4 + i].Quantidade, 0);
        EXPECT_FALSE(l[4 + i].Descricao.isEmpty());
    }

    const QList<QStringList> previa = linhas.LinhasVisaoPrevia();
    ASSERT_EQ(previa.size(), 7);
    // Credits fill the third column and debits the fourth, the other showing 0,00; the three tax
    // letters are split into a column each.
    EXPECT_EQ(previa[0], (QStringList{"1.001", salario + " (30 dias)", "          1.518,00", "              0,00",
                                      letras.mid(0, 1), letras.mid(1, 1), letras.mid(2, 1)}));
    EXPECT_EQ(previa[3].mid(2), (QStringList{"              0,00", "            113,85", "-", "-", "-"}));
    // The negative net is a "D" line, so it stands in the debit column and keeps its sign.
    EXPECT_EQ(previa[6][3], "             -5,00");

    linhas.Limpa();
    EXPECT_TRUE(linhas.DataSet()->IsEmpty());
    linhas.Adiciona("1.001", 1, 0, "C");
    // Limpa resets the numbering along with the rows; otherwise this line would get 103.
    EXPECT_EQ(linhas.Linhas().at(0).Id, 100);
}

TEST_F(LinhasComBanco, DescricaoCortadaEmOitentaRubricaComPontoEVirgulaERubricaAusente)
{
    // A pay item of the user whose text holds the separator of the look-up's answer.
    Executa({"insert into RUBRICA (ID_GRUPO, ID_SUBGRUPO, ID_RUBRICA, DESCRICAO, IC_INSS, IC_IRRF, IC_FGTS) "
             "values (3, 150, '3.150', 'Prêmio; assiduidade', 'S', 'N', 'S')"});
    TLinhasContracheque linhas(*dac, 900);
    linhas.Cria();
    linhas.Adiciona("3.150", 10, 0, "C", " (março)");
    // The added text alone has 73 characters, so with the pay item's description in front it
    // passes 80 and is cut.
    linhas.Adiciona("2.013", 100, 0, "D", " - " + QString(70, u'X'), "---");
    linhas.Adiciona("9.999", 1, 0, "C", " (avulsa)");
    // The net is 11 - 100 = -89, which makes the last total a "D".
    linhas.AdicionaTotais(11, 100, -89);

    const std::vector<TLinhaContracheque> l = linhas.Linhas();
    ASSERT_EQ(l.size(), 6u);
    // Splitting the answer at every semicolon would end the description at "Prêmio" and shift the
    // tax letters checked next.
    EXPECT_EQ(l[0].Descricao, "Prêmio; assiduidade (março)");
    EXPECT_EQ(l[0].Tributacao, "SNS");
    EXPECT_EQ(l[1].Descricao.size(), 80);
    // A code the table lacks keeps its code; its text is the builder's own part.
    EXPECT_EQ(l[2].Rubrica, "9.999");
    EXPECT_EQ(l[2].Descricao, " (avulsa)");
    EXPECT_EQ(l[3].Id, 900);
    EXPECT_EQ(l[5].Id, 902);
    EXPECT_EQ(l[5].DC, "D");
}

TEST_F(LinhasComBanco, RubricaLidaUmaVezPorExecucaoEAlteracaoVistaNaSeguinte)
{
    Executa({"insert into RUBRICA (ID_GRUPO, ID_SUBGRUPO, ID_RUBRICA, DESCRICAO, IC_INSS, IC_IRRF, IC_FGTS) "
             "values (3, 150, '3.150', 'Prêmio', 'S', 'N', 'S')"});
    TLinhasContracheque linhas(*dac, 900);
    linhas.Cria();
    linhas.Adiciona("3.150", 10, 0, "C");
    // The user renames the pay item and drops its INSS while a run is under way:
    // the run keeps what it read, the next run or preview sees the change.
    Executa({"update RUBRICA set DESCRICAO = 'Bônus', IC_INSS = 'N' where ID_RUBRICA = '3.150'"});
    // Emptying the lines does not drop the pay items already read; only EsqueceRubricas does, so a
    // new run has to call it to see changes.
    linhas.Limpa();
    linhas.Adiciona("3.150", 10, 0, "C");
    EXPECT_EQ(linhas.Linhas().at(0).Descricao, "Prêmio");
    linhas.EsqueceRubricas();
    linhas.Limpa();
    linhas.Adiciona("3.150", 10, 0, "C");
    EXPECT_EQ(linhas.Linhas().at(0).Descricao, "Bônus");
    EXPECT_EQ(linhas.Linhas().at(0).Tributacao, "NNS");
}

TEST_F(LinhasComBanco, ListaDoMesPorAdmissaoDemissaoSituacaoEEmpregador)
{
    TListaEmpregados lista;
    lista.Cria();
    // Walks the list to its end, so checks on the current row must come before a call to it.
    auto nomes = [&] {
        QStringList r;
        TDataSet* d = lista.DataSet();
        for (d->First(); !d->Eof(); d->Next()) r << d->FieldByName("NOME")->AsString();
        return r;
    };
    const TDateTime inicio = D(1, 3, 2025), fim = D(31, 3, 2025);
    lista.Monta(*dac, inicio, fim, "1", false);
    // Monta leaves the first row current and unticked.
    EXPECT_EQ(lista.DataSet()->RecNo(), 1);
    EXPECT_FALSE(lista.Marcado());
    // Name order; admitted on the last day in, the day after out.
    EXPECT_EQ(nomes(), (QStringList{"ANA SOUZA", "MARIA DA SILVA"}));

    lista.Monta(*dac, inicio, fim, "1", true);
    EXPECT_EQ(nomes(), (QStringList{"ANA SOUZA", "DAVI MELO", "EVA PRADO", "MARIA DA SILVA"}));
    ASSERT_TRUE(lista.DataSet()->Locate("NOME", "DAVI MELO"));
    EXPECT_EQ(lista.DataSet()->FieldByName("SITUACAO")->AsString(), "R");

    // Blank, unknown-looking or unsafe employer texts list every employer.
    for (const char* empregador : {"", "x", "1 or 1=1"}) {
        lista.Monta(*dac, inicio, fim, empregador, false);
        EXPECT_EQ(nomes(), (QStringList{"ANA SOUZA", "FÁBIO LUZ", "MARIA DA SILVA"})) << empregador;
    }
    lista.Monta(*dac, inicio, fim, "2", false);
    EXPECT_EQ(nomes(), QStringList{"FÁBIO LUZ"});

    lista.Monta(*dac, inicio, fim, "1", true);
    // Finds part of a name, whatever its case.
    ASSERT_TRUE(lista.Localiza("silva"));
    EXPECT_EQ(lista.Nome(), "MARIA DA SILVA");
    EXPECT_EQ(lista.Matricula(), "1");
    EXPECT_FALSE(lista.Localiza("Zé"));
    EXPECT_EQ(lista.Nome(), "MARIA DA SILVA");   // the walk ends on the last row

    // Row 2 of four is neither first nor last, so it shows that ticking every row returns to where
    // the user was.
    lista.DataSet()->SetRecNo(2);
    lista.SelecionaTodos(true);
    EXPECT_EQ(lista.DataSet()->RecNo(), 2);
    for (lista.DataSet()->First(); !lista.DataSet()->Eof(); lista.DataSet()->Next()) EXPECT_TRUE(lista.Marcado());
    lista.SelecionaTodos(false);
    for (lista.DataSet()->First(); !lista.DataSet()->Eof(); lista.DataSet()->Next()) EXPECT_FALSE(lista.Marcado());
}
