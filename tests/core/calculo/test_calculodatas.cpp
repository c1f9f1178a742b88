/*
 * Checks the date rules behind payroll: month steps, notice periods, length of service, due dates,
 * leaving codes and the union contribution. Tables hold the cases on both sides of each limit, and
 * dates are built by D in day, month, year order. Due dates take the holiday rule as a function,
 * so the tests supply their own calendar instead of reading a holiday table.
 */
#include "core/calculo/calculodatas.h"
#include "core/base/datas.h"
#include "platform/excecao.h"
#include <gtest/gtest.h>
#include <set>

using namespace calculo;

namespace {

TDateTime D(int dia, int mes, int ano) { return EncodeDate(ano, mes, dia); }

// National holidays as the holiday table gives them for municipality 0: the fixed
// ones and Good Friday.
bool FeriadoNacional(TDateTime d)
{
    // Good Friday moves with Easter, so it is worked out for the year of the date asked about.
    // Comparing whole days keeps a time of day from hiding the match.
    return VerificaFeriadoNacional(d) || DiaInteiro(d) == DiaInteiro(CalculaFeriadoMovel(RetornaAno(d), "SEXTA"));
}

} // namespace

TEST(Datas, IncrementaMesEMesesEntre)
{
    // The day is held to the end of a shorter month: 31 January plus one month is 29 February in a
    // leap year.
    EXPECT_EQ(IncrementaMes(D(31, 1, 2024), 1), D(29, 2, 2024));
    EXPECT_EQ(IncrementaMes(D(15, 3, 2023), 12), D(15, 3, 2024));
    // Going back follows the same rule, and the time of day is dropped.
    EXPECT_EQ(IncrementaMes(D(31, 3, 2024) + 0.5, -1), D(29, 2, 2024));

    // Both ends are included, so November to February gives four months across the turn of the
    // year. A reversed range is empty, not an error.
    const auto meses = MesesEntre(2023, 11, 2024, 2);
    ASSERT_EQ(meses.size(), 4u);
    EXPECT_EQ(meses[1], std::make_pair(2023, 12));
    EXPECT_EQ(meses[2], std::make_pair(2024, 1));
    EXPECT_EQ(MesesEntre(2024, 3, 2024, 3).size(), 1u);
    EXPECT_TRUE(MesesEntre(2024, 3, 2024, 2).empty());
}

TEST(AvisoPrevio, PrazoPorTempoDeServico)
{
    struct Caso { double tempo; const char* iniciativa; const char* aviso; int dias; };
    // The term is 30 days plus 3 for each full 365 days of service, up to 90: 800 days hold two
    // full years, hence 36, and 7299 still hold 19, hence 87. The extra days need a notice not
    // given by the employee and not dated before 13/10/2011; an empty date does not block them.
    const Caso casos[] = {
        {364, "EMPREGADOR", "", 30},
        {365, "EMPREGADOR", "", 33},
        {800, "EMPREGADOR", "01/06/2020", 36},
        {800, "EMPREGADO", "01/06/2020", 30},
        {800, "Empregado", "", 30},
        {800, "EMPREGADOR", "12/10/2011", 30},
        {800, "EMPREGADOR", "13/10/2011", 36},
        {7299, "EMPREGADOR", "", 87},
        {7300, "EMPREGADOR", "", 90},
        {12000, "", "", 90},
    };
    for (const auto& c : casos)
        EXPECT_EQ(PrazoAvisoPrevio(c.tempo, c.iniciativa, c.aviso), c.dias) << c.tempo << " " << c.iniciativa
                                                                           << " " << c.aviso;
    // An impossible notice date throws, as ignoring it could silently change the term.
    EXPECT_THROW(PrazoAvisoPrevio(800, "EMPREGADOR", "31/02/2020"), Exception);
}

TEST(TempoServico, DiasMenosLicencasEAuxilio)
{
    // Both the first and the last day count, so a whole leap year gives 366 and a single day gives
    // 1.
    EXPECT_EQ(TempoServico(D(31, 12, 2024) + 0.7, D(1, 1, 2024)), 366);
    EXPECT_EQ(TempoServico(D(1, 1, 2024), D(1, 1, 2024)), 1);

    const std::vector<TPeriodo> licencas = {{D(1, 3, 2023), D(10, 3, 2023)},    // 10
                                            {D(20, 12, 2023), D(20, 1, 2024)}}; // not ended
    const std::vector<TPeriodo> doenca = {{D(1, 6, 2022), D(30, 6, 2022)},      // an earlier year: 30
                                          {D(20, 12, 2023), D(10, 1, 2024)}};   // 12 by the reference
    // The two lists treat a period still open at the reference date differently: the leave deducts
    // nothing, while the sickness period deducts its days up to that date, 20 to 31 December. The
    // result is 730 - 52 = 678.
    EXPECT_EQ(TempoServicoLiquido(D(31, 12, 2023), D(1, 1, 2022), licencas, doenca), 730 - 10 - 30 - 12);
    EXPECT_EQ(TempoServicoLiquido(D(31, 12, 2023), D(1, 1, 2022), {}, {}), 730);
}

TEST(Vencimento, FinsDeSemanaEFeriados)
{
    struct Caso { TDateTime data; bool avancar; TDateTime esperado; };
    // The date moves one way until it reaches a day that is neither weekend nor holiday, checking
    // again after each step. From Saturday 30/12/2023 it passes Sunday and New Year's Day and
    // stops on 02/01. A working day stays where it is.
    const Caso casos[] = {
        {D(20, 4, 2024), true, D(22, 4, 2024)},    // Saturday, then Tiradentes on Sunday
        {D(21, 4, 2024), false, D(19, 4, 2024)},
        {D(29, 3, 2024), true, D(1, 4, 2024)},     // Good Friday
        {D(29, 3, 2024), false, D(28, 3, 2024)},
        {D(25, 12, 2024), true, D(26, 12, 2024)},
        {D(1, 1, 2022), false, D(31, 12, 2021)},   // Saturday holiday back into Friday
        {D(30, 12, 2023), true, D(2, 1, 2024)},    // the weekend ends on New Year's Day
        {D(17, 4, 2024) + 0.6, true, D(17, 4, 2024)},
    };
    for (const auto& c : casos)
        EXPECT_EQ(DateToStr(DataVencimento(c.data, c.avancar, FeriadoNacional)), DateToStr(c.esperado))
            << DateToStr(c.data).toStdString();

    // A municipal holiday on a Friday moves past the weekend, and past a holiday
    // on the Monday too.
    std::set<int> municipais = {DiaInteiro(D(14, 6, 2024))};
    // The set is captured by reference, so the holiday inserted further down takes effect without
    // rebuilding the function.
    auto feriado = [&](TDateTime d) { return municipais.count(DiaInteiro(d)) > 0 || FeriadoNacional(d); };
    EXPECT_EQ(DataVencimento(D(14, 6, 2024), true, feriado), D(17, 6, 2024));
    municipais.insert(DiaInteiro(D(17, 6, 2024)));
    EXPECT_EQ(DataVencimento(D(14, 6, 2024), true, feriado), D(18, 6, 2024));
    // Backwards from Monday the 17th, the weekend and the Friday holiday are all skipped, which
    // leaves Thursday the 13th.
    EXPECT_EQ(DataVencimento(D(17, 6, 2024), false, feriado), D(13, 6, 2024));
}

TEST(Vencimento, Texto)
{
    EXPECT_EQ(TextoVencimento(D(22, 4, 2024), false), "Recolher até 22/04/2024 (Segunda)");
    EXPECT_EQ(TextoVencimento(D(19, 4, 2024), false), "Recolher até 19/04/2024 (Sexta)");
    EXPECT_EQ(TextoVencimento(D(22, 4, 2024), true), "22/04/2024");
}

TEST(CodigoAfastamento, PorMotivo)
{
    const TDateTime adm = D(1, 2, 2024);
    struct Caso { const char* motivo; TDateTime rescisao; int prazo, prorrogacao; const char* codigo; };
    // A resignation gives RA1 up to the last day of the fixed term and SJ1 after it. The admission
    // day counts as day one, so 45 days from 01/02/2024 end on 16/03, and an extension of 45 moves
    // the end to 30/04. Reasons match by exact case: a pedido in lower case gives no code.
    const Caso casos[] = {
        // A 90-day trial contract ends on 30/04/2024.
        {"A pedido", D(15, 3, 2024), 90, 0, "RA1"},
        {"A pedido", D(30, 4, 2024), 90, 0, "RA1"},
        {"A pedido", D(1, 5, 2024), 90, 0, "SJ1"},
        {"A pedido", D(15, 6, 2024), 90, 0, "SJ1"},
        {"A pedido", D(15, 4, 2024), 45, 45, "RA1"},
        {"A pedido", D(20, 3, 2024), 45, 0, "SJ1"},    // ended on 16/03
        {"A pedido", D(2, 2, 2024), 0, 0, "SJ1"},      // no fixed term
        {"Por justa causa", D(1, 6, 2024), 0, 0, "JC2"},
        {"Morte", D(1, 6, 2024), 0, 0, "FT1"},
        {"Rescisão antecipada", D(1, 3, 2024), 90, 0, "RA2"},
        {"Resc. Antecip.", D(1, 3, 2024), 90, 0, "RA2"},
        {"Sem justa causa", D(1, 6, 2024), 0, 0, "SJ2"},
        {"Fim de contrato", D(30, 4, 2024), 90, 0, "PD0"},
        {"Culpa recíproca", D(1, 6, 2024), 0, 0, "CR0"},
        {"a pedido", D(1, 6, 2024), 0, 0, ""},
        {"", D(1, 6, 2024), 0, 0, ""},
    };
    for (const auto& c : casos)
        EXPECT_EQ(CodigoAfastamento(QString::fromUtf8(c.motivo), c.rescisao, adm, c.prazo, c.prorrogacao),
                  c.codigo)
            << c.motivo << " " << DateToStr(c.rescisao).toStdString();
}

TEST(ContribuicaoSindical, UmDiaDeSalario)
{
    struct Caso { int ano, mes; TDateTime admissao; double salario, valor; };
    // One day is a thirtieth of the salary, rounded to cents: 1412 / 30 gives 47.07. March charges
    // those admitted before it; later admissions pay in the month after joining. Someone admitted
    // in January pays nothing in February, since March will charge them. The year counts too, so a
    // December admission is charged the next January but not a year later.
    const Caso casos[] = {
        {2024, 3, D(10, 2, 2024), 1500.00, 50.00},
        {2024, 3, D(10, 3, 2024), 1500.00, 0},
        {2024, 4, D(10, 3, 2024), 1500.00, 50.00},
        {2024, 5, D(10, 3, 2024), 1500.00, 0},
        {2024, 3, D(5, 5, 2010), 1412.00, 47.07},
        {2024, 1, D(10, 12, 2023), 1500.00, 50.00},
        {2024, 1, D(10, 12, 2022), 1500.00, 0},
        {2024, 2, D(10, 1, 2024), 1500.00, 0},
        {2024, 12, D(30, 11, 2024), 1500.00, 50.00},
        {2025, 4, D(10, 3, 2024), 1500.00, 0},
    };
    for (const auto& c : casos)
        EXPECT_DOUBLE_EQ(ContribuicaoSindical(c.ano, c.mes, c.admissao, c.salario), c.valor)
            << c.mes << "/" << c.ano << " " << DateToStr(c.admissao).toStdString();
}
