/*
 * Runs the monthly salary calculation against a fixture database and checks it at two points.
 * Monta calculates one employee's month and builds the payslip lines in memory; Processa goes on
 * to GravaSalario, which writes the salary, the payslip and the tax guide rows. The first tests
 * read the in-memory lines, some of them from fields filled by hand without a calculation. The
 * later ones read the tables back with SQL, including after a reprocessing, a refused row or a
 * lock held by a second connection. One line list and one calculation object serve all the months
 * of a test, so each build starts by clearing the fields.
 */
#include "vidalaboral.h"
#include "core/base/global.h"
#include "core/base/ini.h"
#include "core/base/numeros.h"
#include "core/dados/fbcliente.h"
#include "payroll/calculos/calculosalario.h"
#include "payroll/guias/guiasfolha.h"
#include "payroll/processamento/linhascontracheque.h"
#include "platform/excecao.h"
#include <memory>

// The payslip lines and the save of the monthly salary, on the shared fixture
// (tests/common/vidalaboral.h): employee 7 "Rosa" (1.518,00 in 2025, 1.412,00 in
// 2024, one child, vacation 06/01 to 04/02/2025, 6 h of overtime on 13/05/2025),
// employee 8 "Joana" (3.000,00 from 02/2015, FGTS option, no tables before 2020).

namespace {

// Fixture that pairs one line list with one calculation object and reaches the database through
// the dac of VidaLaboral. Tests move from month to month on the same pair, so a value left over
// from an earlier month would show up as a wrong line or row.
class GravaSalario : public VidaLaboral {
protected:
    void SetUp() override
    {
        VidaLaboral::SetUp();
        // A fatal assertion only leaves the function it stands in, so a failed base SetUp still
        // returns here. Without this check the next lines would use a dac that may not be ready.
        if (HasFatalFailure()) return;
        DefineUxPreferences();
        // The list must exist before the calculation, whose constructor takes a reference to it.
        linhas = std::make_unique<TLinhasContracheque>(*dac, 800);
        linhas->Cria();
        calculo = std::make_unique<TCalculoSalario>(*dac, *linhas);
    }

    // The month's calculation and its payslip lines, as the preview builds them.
    TCalculoSalario& Monta(int matricula, int mes, int ano)
    {
        // Clearing comes before the employee and the reference month are set, since the object
        // still carries the previous month. Monta does not call Limpa on the line list itself; the
        // tests that skip Calcula do that by hand.
        calculo->LimpaVariaveis();
        calculo->prvMatricula = QString::number(matricula);
        calculo->DefineReferencia(mes, ano);
        calculo->Calcula();
        calculo->MontaContrachequeSalario();
        return *calculo;
    }

    // The same, then saved as the run does.
    TCalculoSalario& Processa(int matricula, int mes, int ano)
    {
        Monta(matricula, mes, ano);
        calculo->GravaSalario();
        return *calculo;
    }

    // The line of a pay item (the first one with that code).
    TLinhaContracheque Linha(const char* rubrica) const
    {
        // Returns a copy, so the result stays valid after the list is rebuilt for another month.
        // Where a code occurs twice, as 3.090 does with two agreements, only the first line can be
        // reached this way.
        for (const TLinhaContracheque& l : linhas->Linhas())
            if (l.Rubrica == QLatin1String(rubrica)) return l;
        // A missing code is a non-fatal failure and yields an empty line, so the caller's
        // comparisons fail too instead of the test crashing.
        ADD_FAILURE() << "no line " << rubrica;
        return {};
    }

    double Valor(const QString& sql) { return dac->ComandoSelectDbl(sql, "Default"); }
    // Trimming lets a padded column compare equal to the plain text expected.
    QString Texto(const QString& sql) { return dac->ComandoSelect(sql, "Default").trimmed(); }
    int Conta(const QString& sql) { return dac->ComandoSelectInt(sql, "Default"); }

    // Declaration order matters: members are destroyed in reverse, so the calculation goes before
    // the list it was built on.
    std::unique_ptr<TLinhasContracheque> linhas;
    std::unique_ptr<TCalculoSalario> calculo;
};

} // namespace

// ---------------------------------------------------------------- lines

TEST_F(GravaSalario, LinhasDeUmMesSimples)
{
    Monta(7, 3, 2025);
    struct Esperada {
        int id;
        const char* rubrica;
        const char* descricao;
        double valor, quantidade;
        const char* dc;
        const char* tributacao;
    };
    // 7,5 % of 1.518,00; one quota of 65,00 for Davi.
    const Esperada esperadas[] = {
        {100, "1.001", "Salário Mensal (30 dias)", 1518.00, 0, "C", "SSS"},
        {101, "1.012", "Salário-Família (1 cota)", 65.00, 1, "C", "NNN"},
        {300, "2.001", "INSS sobre Salário Mensal", 113.85, 0, "D", "---"},
        {800, "8.001", "TOTAL CRÉDITOS", 1583.00, 0, "C", "---"},
        {801, "8.002", "TOTAL DÉBITOS", 113.85, 0, "D", "---"},
        {802, "8.003", "VALOR LÍQUIDO", 1469.15, 0, "C", "---"},
    };
    const std::vector<TLinhaContracheque> l = linhas->Linhas();
    // Fatal on purpose: with a different number of lines the loop would index past the end of the
    // expected table.
    ASSERT_EQ(l.size(), std::size(esperadas));
    for (size_t i = 0; i < l.size(); ++i) {
        SCOPED_TRACE(esperadas[i].id);
        EXPECT_EQ(l[i].Id, esperadas[i].id);
        EXPECT_EQ(l[i].Rubrica, esperadas[i].rubrica);
        EXPECT_EQ(l[i].Descricao, QString::fromUtf8(esperadas[i].descricao));
        EXPECT_NEAR(l[i].Valor, esperadas[i].valor, 0.001);
        EXPECT_DOUBLE_EQ(l[i].Quantidade, esperadas[i].quantidade);
        EXPECT_EQ(l[i].DC, esperadas[i].dc);
        EXPECT_EQ(l[i].Tributacao, esperadas[i].tributacao);
    }
}

TEST_F(GravaSalario, HorasExtrasFeriasEDiferencasDeMedias)
{
    struct Esperada {
        int mes, ano;
        const char* rubrica;
        const char* descricao;
        double valor;
    };
    // In January the vacation days are 30ths and the worked days 31sts: 1.518,00 / 30 x 26 =
    // 1.315,60, but 1.518,00 / 31 x 5 = 244,84. The advance taken back in 2.018 is the vacation
    // pay plus its third, 1.315,60 + 438,53 = 1.754,13. Debits are then 157,14 + 1.754,13 =
    // 1.911,27, and 2.202,11 - 1.911,27 = 290,84.
    const Esperada casos[] = {
        // 13/05/2025: 6 h at 50 % and its paid rest.
        {5, 2025, "1.013", "Hora Extra Diurna (6,00 horas a 50,00%)", 62.10},
        {5, 2025, "1.014", "DSR Hora Extra Diurna (6,00 horas a 50,00%)", 11.94},
        // January 2025: 26 vacation days of 1.518,00 and the 5 days after it.
        {1, 2025, "1.023", "Férias Gozadas no Mês (26 dias)", 1315.60},
        {1, 2025, "1.024", "Adicional 1/3 sobre Férias Gozadas no Mês (26 dias)", 438.53},
        {1, 2025, "1.025", "Compensação de Provisão de INSS no Mês (26 dias)", 138.14},
        {1, 2025, "1.001", "Salário Mensal (5 dias)", 244.84},
        {1, 2025, "1.012", "Salário-Família (1 cota)", 65.00},
        {1, 2025, "2.001", "INSS sobre Salário Mensal", 157.14},
        {1, 2025, "2.018", "Desconto de Adiantamento de Férias e Adicional 1/3 no Mês", 1754.13},
        {1, 2025, "8.001", "TOTAL CRÉDITOS", 2202.11},
        {1, 2025, "8.002", "TOTAL DÉBITOS", 1911.27},
        {1, 2025, "8.003", "VALOR LÍQUIDO", 290.84},
        // December 2024: the 13th-salary average of 24 h / 12 paid with the month.
        {12, 2024, "1.013", "Diferença Média Hora Extra Diurna (2,00 horas)", 19.26},
        {12, 2024, "1.014", "Diferença Média DSR Hora Extra Diurna (2,00 horas)", 4.62},
        {12, 2024, "2.001", "INSS sobre Salário Mensal", 108.05},
        {12, 2024, "8.001", "TOTAL CRÉDITOS", 1497.92},
        {12, 2024, "8.002", "TOTAL DÉBITOS", 108.05},
        {12, 2024, "8.003", "VALOR LÍQUIDO", 1389.87},
    };
    // The December 2024 cases expect lines for the difference of the averages, so their
    // recalculation is left on before the first month is built.
    calculo->NaoRecalcularMediasDecimo = false;
    int mes = 0;
    for (const Esperada& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1/%2 %3").arg(c.mes).arg(c.ano).arg(c.rubrica).toStdString());
        // Rebuilds only when the month number changes, so cases of one month must stay together.
        // The year is not compared: two neighbouring groups with the same month in different years
        // would share the first one's lines.
        if (c.mes != mes) Monta(7, c.mes, c.ano);
        mes = c.mes;
        const TLinhaContracheque l = Linha(c.rubrica);
        EXPECT_EQ(l.Descricao, QString::fromUtf8(c.descricao));
        EXPECT_NEAR(l.Valor, c.valor, 0.001);
    }
    // The loop ends on December 2024, so May has to be built again before its line numbers are
    // read. The overtime and its paid rest take 101 and 102, right after the salary's 100.
    Monta(7, 5, 2025);
    EXPECT_EQ(Linha("1.013").Id, 101);
    EXPECT_DOUBLE_EQ(Linha("1.013").Quantidade, 6);
    EXPECT_EQ(Linha("1.014").Id, 102);
    // 8 % of the vacation pay, its third and the five worked days: 1.315,60 + 438,53 + 244,84 =
    // 1.998,97, which gives 159,92. The family allowance and the INSS compensation stay out of the
    // base.
    EXPECT_NEAR(Monta(7, 1, 2025).prvFGTS, 159.92, 0.001);
}

TEST_F(GravaSalario, TextosQuantidadesEMarcasDasLinhas)
{
    // The builder reads only the calculation's fields: each case sets the ones it
    // needs on a cleared calculation.
    struct Caso {
        const char* nome;
        int mes, ano;
        // A plain function pointer is enough because the lambdas below capture nothing; each gets
        // the calculation it must fill as its argument.
        void (*prepara)(TCalculoSalario&);
        const char* rubrica;
        const char* descricao;
        const char* dc;          // of that line
        const char* tributacao;
        int linhasDoCodigo;      // lines with that code
    };
    // The singular and plural texts are both covered (1 dia, 2 dias), as is the decimal comma in
    // the hours. The two allowance cases differ only in the month, which changes the tax mark from
    // NNN to NSN. The reduced salary case expects "(0 dias)" because it sets no ordinary salary
    // days and Linha returns the first of the two 1.001 lines.
    const Caso casos[] = {
        {"faltas", 3, 2025, [](TCalculoSalario& c) { c.prvQtDiasFaltas = 2, c.prvFaltas = 97.94; }, "2.005",
         "Faltas Não Justificadas (2 dias)", "D", "---", 1},
        {"um dia de falta", 3, 2025, [](TCalculoSalario& c) { c.prvQtDiasFaltas = 1, c.prvFaltas = 48.97; },
         "2.005", "Faltas Não Justificadas (1 dia)", "D", "---", 1},
        {"atrasos", 3, 2025, [](TCalculoSalario& c) { c.prvQtHorasAtraso = 3.5, c.prvAtrasos = 24.15; }, "2.016",
         "Atrasos (3,5 horas)", "D", "---", 1},
        {"repouso perdido", 3, 2025, [](TCalculoSalario& c) { c.prvQtDSR = 1, c.prvDSR = 48.97; }, "2.017",
         "DSR sobre Faltas/Atrasos (1)", "D", "---", 1},
        // The one-third of the allowance after a raise: income tax from May 2022.
        {"abono 04/2022", 4, 2022, [](TCalculoSalario& c) { c.prvDifTercoAbono = 10; }, "1.022",
         "Adicional Férias Abono Pecuniário (1/3) (ajuste reprocessamento férias)", "C", "NNN", 1},
        {"abono 05/2022", 5, 2022, [](TCalculoSalario& c) { c.prvDifTercoAbono = 10; }, "1.022",
         "Adicional Férias Abono Pecuniário (1/3) (ajuste reprocessamento férias)", "C", "NSN", 1},
        {"dobra", 5, 2022, [](TCalculoSalario& c) { c.prvDifDobraFerias = 10, c.prvDifTercoDobraFerias = 3.33; },
         "1.021", "Terço de Dobra de Férias Concedidas (ajuste reprocessamento férias)", "C", "NSN", 1},
        // Both agreements of a month: two lines of 3.090 with their own texts.
        {"acordos", 4, 2020, [](TCalculoSalario& c) { c.prvVrAjudaSuspensao = 366.67, c.prvVrAjudaReducao = 16; },
         "3.090", "Ajuda Compensatória Suspensão Contrato - MP 936", "C", "NNN", 2},
        {"salário reduzido", 4, 2020, [](TCalculoSalario& c) { c.prvQtDiasSalarioReduzido = 4, c.prvSalarioReduzido = 151.80; },
         "1.001", "Salário Mensal (0 dias)", "C", "SSS", 2},
        {"uma hora", 3, 2025,
         [](TCalculoSalario& c) {
             // One overtime entry, one hour at 50 % worth 10,35: the text must say "hora", where
             // six hours say "horas". It is the same hourly amount as in May 2025, where 6 x 10,35
             // = 62,10.
             c.prvRegArrayHoraExtra = {1, {"D"}, {1}, {50}, {10.35}, {0}};
         },
         "1.013", "Hora Extra Diurna (1,00 hora a 50,00%)", "C", "SSS", 1},
        {"adicional noturno", 3, 2025, [](TCalculoSalario& c) { c.prvQtHorasAdNoturno = 11.43, c.prvVrAdNoturno = 15.77; },
         "1.017", "Adicional Noturno (11,43 horas)", "C", "SSS", 1},
        // A net below zero is a debit.
        {"líquido negativo", 3, 2025, [](TCalculoSalario& c) { c.prvTotalDebitos = 10, c.prvValorLiquido = -10; },
         "8.003", "VALOR LÍQUIDO", "D", "---", 1},
        // Beneficiaries with two amounts each give two lines with the same text.
        {"pensão", 7, 2018,
         [](TCalculoSalario& c) {
             // A single beneficiary with 120 in one amount and 300 in the other, hence the two
             // lines expected under 2.013.
             c.prvRegArrayPensao = {1, {1}, {"Lucas"}, {120}, {0}, {0}, {300}};
         },
         "2.013", "Pensão Alimentícia - Lucas", "D", "---", 2},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        calculo->LimpaVariaveis();
        // The reference month is set even though nothing is calculated, because the tax marks
        // depend on it.
        calculo->DefineReferencia(c.mes, c.ano);
        // Calcula is not run here, so the lines of the previous case are removed by hand;
        // otherwise the count by code below could include them.
        linhas->Limpa();
        c.prepara(*calculo);
        calculo->MontaContrachequeSalario();
        const TLinhaContracheque l = Linha(c.rubrica);
        EXPECT_EQ(l.Descricao, QString::fromUtf8(c.descricao));
        EXPECT_EQ(l.DC, c.dc);
        EXPECT_EQ(l.Tributacao, c.tributacao);
        int n = 0;
        // Adds the result of the comparison, 1 or 0, for each line.
        for (const TLinhaContracheque& x : linhas->Linhas()) n += x.Rubrica == QLatin1String(c.rubrica);
        EXPECT_EQ(n, c.linhasDoCodigo);
    }
    // The reduced salary's own line follows the month's salary.
    calculo->LimpaVariaveis();
    calculo->DefineReferencia(4, 2020);
    linhas->Limpa();
    calculo->prvQtDiasSalarioReduzido = 4;
    calculo->prvSalarioReduzido = 151.80;
    calculo->prvVrAjudaSuspensao = 366.67;
    calculo->prvVrAjudaReducao = 16;
    calculo->MontaContrachequeSalario();
    const std::vector<TLinhaContracheque> l = linhas->Linhas();
    // At least four, not exactly four, since other lines may follow the ones under test. Being
    // fatal, it also guards the indexes below.
    ASSERT_GE(l.size(), 4u);
    EXPECT_EQ(l[1].Descricao, "Salário Mensal Reduzido (4 dias)");
    EXPECT_EQ(l[2].Descricao, "Ajuda Compensatória Suspensão Contrato - MP 936");
    EXPECT_EQ(l[3].Descricao, "Ajuda Compensatória Redução Salarial - MP 936");
    // The credits are numbered without gaps in the order they are added: 100 for the salary, 101
    // for the reduced salary, then 102 and 103 for the two agreements.
    EXPECT_EQ(l[3].Id, 103);
}

// ---------------------------------------------------------------- save

TEST_F(GravaSalario, LinhasDoMesGravadasComSalarioEGuias)
{
    // The reference is to the fixture's own calculation, and ResumoGravacao is read from it at the
    // end of the test, so no other month may be built in between.
    const TCalculoSalario& c = Processa(7, 3, 2025);
    const QString mes = " where MATRICULA = 7 and ANO = 2025 and MES = 3";
    // The guide tables use their own key columns: reference year and month plus ID_REFERENCIA,
    // which is 1 for the monthly salary. SALARIO and the payslip table go by ANO and MES alone.
    const QString ref = " where MATRICULA = 7 and ANO_REFERENCIA = 2025 and MES_REFERENCIA = 3 and ID_REFERENCIA = 1";

    struct Coluna {
        const char* coluna;
        double valor;
    };
    // The income tax base is the salary less the employee's INSS, 1.518,00 - 113,85 = 1.404,15.
    // The employer's INSS and the FGTS are each 8 % of 1.518,00, or 121,44.
    const Coluna salario[] = {
        {"QT_DIAS_SALARIO", 30}, {"QT_FALTAS", 0}, {"QT_DIAS_FERIAS", 0}, {"QT_DEPENDENTES", 1},
        {"PC_INSS_EMPREGADO", 7.5}, {"PC_INSS_EMPREGADOR", 8}, {"PC_FGTS", 8}, {"VR_BASE_INSS", 1518.00},
        {"VR_BASE_FGTS", 1518.00}, {"VR_BASE_IRRF", 1404.15}, {"VR_INSS_EMPREGADO", 113.85},
        {"VR_INSS_EMPREGADOR", 121.44}, {"VR_FGTS", 121.44}, {"VR_SALARIO_BASE", 1518.00},
    };
    // The tolerance is far tighter than the 0.001 used on the in-memory lines: what is stored must
    // already be rounded to the cent.
    for (const Coluna& s : salario)
        EXPECT_NEAR(Valor(QStringLiteral("select %1 from SALARIO").arg(s.coluna) + mes), s.valor, 1e-9) << s.coluna;

    EXPECT_EQ(Conta("select count(*) from CONTRACHEQUE_SALARIO" + mes), 6);
    // The inner query sorts by ID_ITEM before list() joins the codes, so the text shows the saved
    // order of the lines.
    EXPECT_EQ(Texto("select list(ID_RUBRICA, ',') from (select ID_RUBRICA from CONTRACHEQUE_SALARIO" + mes +
                    " order by ID_ITEM)"),
              "1.001,1.012,2.001,8.001,8.002,8.003");
    // ID_ITEM counts the saved lines from 1 and is not the Id of the line in memory: item 2 is the
    // line with Id 101, and item 6 is the net with Id 802.
    EXPECT_EQ(Texto("select DESCRICAO from CONTRACHEQUE_SALARIO" + mes + " and ID_ITEM = 2"), "Salário-Família (1 cota)");
    EXPECT_NEAR(Valor("select VR_RUBRICA from CONTRACHEQUE_SALARIO" + mes + " and ID_ITEM = 6"), 1469.15, 1e-9);

    // GPS: 113,85 + 121,44, paid in the month, the allowance beside it.
    EXPECT_EQ(Texto("select ANO_RECOLHIMENTO || '/' || MES_RECOLHIMENTO from GPS" + ref), "2025/3");
    EXPECT_NEAR(Valor("select VR_GPS from GPS" + ref), 235.29, 1e-9);
    EXPECT_NEAR(Valor("select VR_TOTAL from GPS" + ref), 235.29, 1e-9);
    EXPECT_NEAR(Valor("select VR_SALARIO_FAMILIA from GPS" + ref), 65.00, 1e-9);
    EXPECT_EQ(Conta("select count(*) from GPS" + ref + " and DT_PAGAMENTO is null"), 1);
    EXPECT_NEAR(Valor("select VR_BASE_CALCULO from FGTS" + ref), 1518.00, 1e-9);
    EXPECT_NEAR(Valor("select VR_FGTS from FGTS" + ref), 121.44, 1e-9);
    // The base of 1.404,15 yields no income tax here, and a month without tax must leave no DARF
    // row at all, not one with zero.
    EXPECT_EQ(Conta("select count(*) from DARF where MATRICULA = 7"), 0);
    const QString simples = " where MATRICULA = 7 and ANO = 2025 and MES = 3 and ID_REFERENCIA = 10";
    // With a base of 1.518,00, 12,14 is 0,8 % (12,144) and 48,58 is 3,2 % (48,576), each rounded
    // to the cent.
    EXPECT_NEAR(Valor("select VR_SAT from SIMPLES" + simples), 12.14, 1e-9);
    EXPECT_NEAR(Valor("select VR_IC_FGTS from SIMPLES" + simples), 48.58, 1e-9);
    EXPECT_NEAR(Valor("select VR_SALARIO_FAMILIA from SIMPLES" + simples), 65.00, 1e-9);
    // Every row due on Monday 07/04/2025.
    for (const char* sql : {"select DT_VENCIMENTO from GPS", "select DT_VENCIMENTO from FGTS"})
        EXPECT_EQ(Texto(QString::fromLatin1(sql) + ref), "07/04/2025") << sql;
    // SIMPLES holds one row for the month with a due date for each of its parts, so all four
    // columns have to be filled.
    for (const char* coluna : {"DT_VENCIMENTO_INSS", "DT_VENCIMENTO_SAT", "DT_VENCIMENTO_FGTS", "DT_VENCIMENTO_IRRF"})
        EXPECT_EQ(Texto(QStringLiteral("select %1 from SIMPLES").arg(coluna) + simples), "07/04/2025") << coluna;

    // What the run writes to "Processamento".
    EXPECT_EQ(c.ResumoGravacao(), (QStringList{"7 - Rosa - Tempo de Serviço: 748 dias",
                                               "Total Créditos:           1.583,00",
                                               "Total Débitos :             113,85",
                                               "Valor Líquido :           1.469,15", ""}));
}

// A run saves employee after employee with the same statements: the first save
// prepares them, the next ones (each in its own transaction) parse no text again.
TEST_F(GravaSalario, GravacaoSeguinteNaoPreparaDeNovo)
{
    Processa(7, 3, 2025);
    // April is calculated before the counter is read, so that statements prepared by the
    // calculation itself do not count against the save.
    Monta(7, 4, 2025);
    const quint64 antes = fb::Instrucao::Preparacoes();
    calculo->GravaSalario();
    EXPECT_EQ(fb::Instrucao::Preparacoes() - antes, 0u);
    // Guards against a false pass: a save that wrote nothing would not prepare anything either.
    EXPECT_EQ(Conta("select count(*) from SALARIO where MATRICULA = 7 and ANO = 2025 and MES in (3, 4)"), 2);
    EXPECT_EQ(Conta("select count(*) from GPS where MATRICULA = 7 and ANO_REFERENCIA = 2025 and ID_REFERENCIA = 1"),
              2);
}

TEST_F(GravaSalario, VencimentoNoDiaSeteOuDiaUtilAnterior)
{
    struct Caso {
        int mes, ano;
        const char* vencimento;
    };
    // The date only moves back. For August 2025 it steps from Sunday the 7th over Saturday the 6th
    // to Friday the 5th.
    const Caso casos[] = {
        {3, 2025, "07/04/2025"},
        {5, 2025, "06/06/2025"},    // 07/06 is a Saturday
        {8, 2025, "05/09/2025"},    // 07/09 a Sunday (and a holiday)
        {12, 2024, "07/01/2025"},   // December: January of the next year
    };
    for (const Caso& c : casos)
        EXPECT_EQ(DateToStr(VencimentoGuiasMes(*dac, "25", c.ano, c.mes)), c.vencimento) << c.mes << "/" << c.ano;
    // The printed DARF's day 20 by the same rule: 20/12/2025 is a Saturday.
    EXPECT_EQ(DateToStr(VencimentoMesSeguinte(*dac, "25", 2025, 11, 20)), "19/12/2025");
}

TEST_F(GravaSalario, DARFQuandoHaImpostoDeRenda)
{
    // 5.000,00 from 03/2025: income tax 304,91 on the DARF of the month.
    Executa({"insert into ALTERACAO_SALARIAL values (7, '01.03.2025', 2025, 3, 5000)"});
    // The raise takes effect within the reference month, so the whole calculation runs on 5.000,00
    // and the save must now add a DARF row beside the other guides.
    Processa(7, 3, 2025);
    const QString ref = " where MATRICULA = 7 and ANO_REFERENCIA = 2025 and MES_REFERENCIA = 3 and ID_REFERENCIA = 1";
    EXPECT_NEAR(Valor("select VR_PRINCIPAL from DARF" + ref), 304.91, 1e-9);
    EXPECT_NEAR(Valor("select VR_TOTAL from DARF" + ref), 304.91, 1e-9);
    EXPECT_EQ(Texto("select ANO_RECOLHIMENTO || '/' || MES_RECOLHIMENTO from DARF" + ref), "2025/3");
    EXPECT_EQ(Texto("select DT_VENCIMENTO from DARF" + ref), "07/04/2025");

    // Without it any more, the month's DARF goes.
    Executa({"delete from ALTERACAO_SALARIAL where MATRICULA = 7 and DT_ALTERACAO = '01.03.2025'"});
    // Saving over a month that had a DARF must delete the row, as an update alone would leave the
    // old 304,91 to be paid.
    Processa(7, 3, 2025);
    EXPECT_EQ(Conta("select count(*) from DARF" + ref), 0);
}

TEST_F(GravaSalario, GPSAbaixoDoMinimoPagaNoMesSeguinte)
{
    const QString ref = " where MATRICULA = 7 and ANO_REFERENCIA = 2024 and MES_REFERENCIA = 12 and ID_REFERENCIA = 1";
    // Only calculates, without saving, to learn the month's GPS. The limits below are set around
    // this figure, so the test does not depend on its exact value.
    const double gps = Monta(7, 12, 2024).prvValorGPS;
    ASSERT_GT(gps, 0);
    struct Caso {
        double minimo;
        const char* recolhimento;
    };
    // The comparison is strict: a limit one cent above the GPS postpones it, and a limit equal to
    // the GPS does not.
    const Caso casos[] = {
        {gps + 0.01, "2025/1"},   // above the month's GPS: January of the next year
        {gps, "2024/12"},         // equal: paid in the month
    };
    for (const Caso& c : casos) {
        // The limit is written before the month is processed, and the second pass saves over the
        // row of the first, so the row read back must follow the new limit.
        GravaIni(ArquivoUxPreferences, "Operacional", "Valor Mínimo GPS", FormataNumero(c.minimo, 2));
        Processa(7, 12, 2024);
        EXPECT_EQ(Texto("select ANO_RECOLHIMENTO || '/' || MES_RECOLHIMENTO from GPS" + ref), c.recolhimento);
        // Postponing changes the month of payment but not the due date, which is the same in both
        // cases.
        EXPECT_EQ(Texto("select DT_VENCIMENTO from GPS" + ref), "07/01/2025");
    }
}

TEST_F(GravaSalario, SimplesSoDesdeOutubro2015)
{
    // The fixture has no tables before 2020, so months of 2015 need these rows first.
    CadastraTabelasAntesDe2020();
    // Employee 8: no INSS table then, but FGTS from the option.
    Processa(8, 9, 2015);
    EXPECT_EQ(Conta("select count(*) from SIMPLES where MATRICULA = 8"), 0);
    // Shows that September was really saved, so the absence of a SIMPLES row comes from the month
    // and not from a failed run.
    EXPECT_EQ(Conta("select count(*) from FGTS where MATRICULA = 8 and MES_REFERENCIA = 9"), 1);
    Processa(8, 10, 2015);
    EXPECT_EQ(Conta("select count(*) from SIMPLES where MATRICULA = 8 and ANO = 2015 and MES = 10 and "
                    "ID_REFERENCIA = 10"),
              1);
    // 8 % of 3.000,00.
    EXPECT_NEAR(Valor("select VR_FGTS from SIMPLES where MATRICULA = 8 and MES = 10"), 240.00, 1e-9);
}

TEST_F(GravaSalario, ReprocessarSubstituiAsLinhas)
{
    Processa(7, 5, 2025);
    const QString mes = " where MATRICULA = 7 and ANO = 2025 and MES = 5";
    EXPECT_EQ(Conta("select count(*) from CONTRACHEQUE_SALARIO" + mes + " and ID_RUBRICA in ('1.013', '1.014')"), 2);
    // The count is taken before the overtime is removed and compared as a difference, so the test
    // does not depend on how many other lines the month has.
    const int antes = Conta("select count(*) from CONTRACHEQUE_SALARIO" + mes);
    Executa({"delete from HORA_EXTRA where MATRICULA = 7 and DATA = '13.05.2025'"});
    // The second save has fewer lines than the first. Writing over the old rows by number alone
    // would leave the surplus ones behind, which is why the count must drop by exactly two.
    Processa(7, 5, 2025);
    EXPECT_EQ(Conta("select count(*) from CONTRACHEQUE_SALARIO" + mes), antes - 2);
    EXPECT_EQ(Conta("select count(*) from CONTRACHEQUE_SALARIO" + mes + " and ID_RUBRICA in ('1.013', '1.014')"), 0);
    EXPECT_EQ(Conta("select count(*) from SALARIO" + mes), 1);
}

TEST_F(GravaSalario, FalhaNumPassoDesfazTudoComAMensagemDoPasso)
{
    // A first save of 03/2025 (no DARF), then the month at 5.000,00 with one
    // table refusing its row: nothing of the second run stays.
    Processa(7, 3, 2025);
    // The raise makes the second run differ from the saved one everywhere, and it brings in a
    // DARF, without which the first case below would have no insert to refuse.
    Executa({"insert into ALTERACAO_SALARIAL values (7, '01.03.2025', 2025, 3, 5000)"});
    const QString mes = " where MATRICULA = 7 and ANO = 2025 and MES = 3";
    struct Caso {
        const char* tabela;
        const char* restricao;
        const char* mensagem;
    };
    // Each check demands a negative amount, so the run's positive value is refused in that one
    // table, and the message must name the step that failed.
    const Caso casos[] = {
        {"DARF", "VR_PRINCIPAL < 0", "Erro ao atualizar DARF"},
        {"GPS", "VR_GPS < 0", "Erro ao atualizar GPS!"},
        {"FGTS", "VR_FGTS < 0", "Erro ao atualizar FGTS"},
        {"SIMPLES", "VR_FGTS < 0", "Erro ao atualizar SIMPLES!"},
        {"CONTRACHEQUE_SALARIO", "VR_RUBRICA < 0", "Erro ao atualizar Contracheque Salário!"},
        {"SALARIO", "VR_FGTS < 0", "Erro ao atualizar Salário!"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tabela);
        // The table may already hold rows that break the check. Firebird still accepts it, because
        // it tests check constraints when a row is inserted or updated.
        Executa({QStringLiteral("alter table %1 add constraint CK_TESTE check (%2)").arg(c.tabela, c.restricao)});
        try {
            Processa(7, 3, 2025);
            ADD_FAILURE() << "saved";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8(c.mensagem));
        }
        // Dropped before the next case, so that each run meets a single refusing table.
        Executa({QStringLiteral("alter table %1 drop constraint CK_TESTE").arg(c.tabela)});
        // 1.518,00 and not 5.000,00: the values of the first save are still there, whichever step
        // failed.
        EXPECT_NEAR(Valor("select VR_BASE_INSS from SALARIO" + mes), 1518.00, 1e-9);
        EXPECT_EQ(Conta("select count(*) from CONTRACHEQUE_SALARIO" + mes), 6);
        EXPECT_NEAR(Valor("select VR_GPS from GPS where MATRICULA = 7 and MES_REFERENCIA = 3"), 235.29, 1e-9);
        EXPECT_EQ(Conta("select count(*) from DARF where MATRICULA = 7"), 0);
        // The failed save must also close its transaction; one left open would keep its locks and
        // get in the way of the next run.
        EXPECT_FALSE(dac->ADUpdateTransaction->Active());
    }
    // The messages of the FGTS, DARF and PENSAO inserts end without "!".
}

TEST_F(GravaSalario, OutraEstacaoProcessandoOMesmoEmpregadoNomeiaOEmpregadoENadaGrava)
{
    const QString mes = " where MATRICULA = 7 and ANO = 2025 and MES = 3";
    const QString esperado = QString::fromUtf8(
        "O empregado 7 - Rosa está sendo processado em outra estação de trabalho.\r\n"
        "Nada foi gravado para ele aqui. Processe-o de novo quando a outra estação terminar.");
    struct Caso {
        const char* nome;
        bool processadoAntes;    // the month's rows already there (a reprocessing)
        QStringList daOutra;     // what the other workstation has written, not yet committed
    };
    // Three ways to collide: on a salary row both want to update, on a new row whose key the other
    // has inserted but not committed, and on a guide row when the salary row itself is free. The
    // last one shows that a conflict in a later step gets the same message.
    const Caso casos[] = {
        {"reprocessando", true, {"update SALARIO set QT_FALTAS = 1" + mes}},
        {"primeira vez", false,
         {"insert into SALARIO (MATRICULA, ANO, MES, QT_DIAS_SALARIO) values (7, 2025, 3, 30)"}},
        {"só as guias", true,
         {"update GPS set VR_JUROS = 1 where MATRICULA = 7 and ANO_REFERENCIA = 2025 and MES_REFERENCIA = 3"}},
    };
    // The other workstation waits a moment for its locks, as every window's update
    // transaction does; here one second, not the usual ten.
    dac->ADUpdateTransaction->Options.LockTimeout = 1;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Clears what the previous case saved, so each case starts from the state its flag
        // describes.
        Executa({"delete from SALARIO where MATRICULA = 7", "delete from CONTRACHEQUE_SALARIO where MATRICULA = 7",
                 "delete from GPS where MATRICULA = 7", "delete from FGTS where MATRICULA = 7",
                 "delete from SIMPLES where MATRICULA = 7"});
        if (c.processadoAntes) Processa(7, 3, 2025);
        // This local count hides the fixture's line list of the same name inside the loop. It is 6
        // after a first save and 0 when the month was never processed.
        const int linhas = Conta("select count(*) from CONTRACHEQUE_SALARIO" + mes);
        // The -1 stands for no row at all, which keeps it apart from a row with zero absences.
        const QString salario = Texto("select coalesce(max(QT_FALTAS), -1) from SALARIO" + mes);

        TfxDAC outra;   // a second attachment to the same database
        outra.StartUpdateTransaction();
        // Left uncommitted on purpose: the open transaction is what holds the rows this
        // workstation then runs into.
        for (const QString& sql : c.daOutra) outra.ComandoExecute(sql, "Update");
        try {
            Processa(7, 3, 2025);
            ADD_FAILURE() << "saved";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), esperado);
        }
        EXPECT_FALSE(dac->ADUpdateTransaction->Active());
        // Releases the locks and drops the other workstation's change, so the final Processa finds
        // the rows free.
        outra.RollbackUpdateTransaction();

        // Nothing of this workstation's run was kept.
        EXPECT_EQ(Conta("select count(*) from CONTRACHEQUE_SALARIO" + mes), linhas);
        EXPECT_EQ(Texto("select coalesce(max(QT_FALTAS), -1) from SALARIO" + mes), salario);
        // Once the other is done, the same run saves.
        Processa(7, 3, 2025);
        EXPECT_EQ(Conta("select count(*) from CONTRACHEQUE_SALARIO" + mes), 6);
    }
}

TEST_F(GravaSalario, PensaoPorBeneficiarioNomesLongosEMensagens)
{
    CadastraTabelasAntesDe2020();
    // The prefix "Pensão Alimentícia - " has 21 characters, so with 60 more the description
    // reaches 81, one over the 80 that are stored.
    const QString nomeLongo = QString(60, u'B');
    Executa({
        "insert into PENSAO_ALIMENTICIA (MATRICULA, ID_BENEFICIARIO, BENEFICIARIO, CPF, PERCENTUAL, INCIDENCIA, "
        "VALOR, ANO_INICIO, MES_INICIO, SITUACAO, DT_REF, IC_SALARIO, IC_DECIMO, IC_FERIAS) values "
        "(8, 1, 'Ana', '11111111111', 0, null, 100, 2015, 2, 'Registrada', '01.02.2015', 'S', 'S', 'S')",
        "insert into PENSAO_ALIMENTICIA (MATRICULA, ID_BENEFICIARIO, BENEFICIARIO, CPF, PERCENTUAL, INCIDENCIA, "
        "VALOR, ANO_INICIO, MES_INICIO, SITUACAO, DT_REF, IC_SALARIO, IC_DECIMO, IC_FERIAS) values "
        "(8, 2, 'Ana Maria', '22222222222', 0, null, 50, 2015, 2, 'Registrada', '01.02.2015', 'S', 'S', 'S')",
        QStringLiteral("insert into PENSAO_ALIMENTICIA (MATRICULA, ID_BENEFICIARIO, BENEFICIARIO, PERCENTUAL, "
                       "INCIDENCIA, VALOR, ANO_INICIO, MES_INICIO, SITUACAO, DT_REF, IC_SALARIO, IC_DECIMO, "
                       "IC_FERIAS) values (8, 3, '%1', 0, null, 10, 2015, 2, 'Registrada', '01.02.2015', 'S', "
                       "'S', 'S')")
            .arg(nomeLongo),
        // A row a beneficiary cancelled since left from an earlier run.
        "insert into PENSAO_ALIMENTICIA (MATRICULA, ID_BENEFICIARIO, BENEFICIARIO, PERCENTUAL, INCIDENCIA, "
        "VALOR, ANO_INICIO, MES_INICIO, SITUACAO, DT_REF, IC_SALARIO, IC_DECIMO, IC_FERIAS) values "
        "(8, 9, 'Velho', 0, null, 80, 2015, 2, 'Cancelada', '01.02.2015', 'S', 'S', 'S')",
        "insert into PENSAO (MATRICULA, ID_BENEFICIARIO, ANO_REFERENCIA, MES_REFERENCIA, ID_REFERENCIA, "
        "BENEFICIARIO, VR_PENSAO, IC_SYSTEM) values (8, 9, 2018, 7, 1, 'Velho', 80, 'S')",
    });
    // Monta and GravaSalario are called separately because the messages must be set between them:
    // Monta starts by clearing the fields.
    Monta(8, 7, 2018);
    // The apostrophes would end a text literal early if the save put the messages into its SQL
    // unquoted.
    calculo->prvMsgEmpregado = "D'Ávila";
    calculo->prvMsgEmpregador = "Obrigada, D'Ávila!";
    calculo->GravaSalario();

    const QString ref = " where MATRICULA = 8 and ANO_REFERENCIA = 2018 and MES_REFERENCIA = 7 and ID_REFERENCIA = 1";
    // "Ana" is also the beginning of "Ana Maria", so the separate amounts show that each row gets
    // its own beneficiary's value and not that of a similar name.
    EXPECT_NEAR(Valor("select VR_PENSAO from PENSAO" + ref + " and ID_BENEFICIARIO = 1"), 100.00, 1e-9);
    EXPECT_NEAR(Valor("select VR_PENSAO from PENSAO" + ref + " and ID_BENEFICIARIO = 2"), 50.00, 1e-9);
    EXPECT_NEAR(Valor("select VR_PENSAO from PENSAO" + ref + " and ID_BENEFICIARIO = 3"), 10.00, 1e-9);
    EXPECT_EQ(Texto("select BENEFICIARIO || '/' || CPF from PENSAO" + ref + " and ID_BENEFICIARIO = 2"),
              "Ana Maria/22222222222");
    EXPECT_EQ(Texto("select IC_SYSTEM from PENSAO" + ref + " and ID_BENEFICIARIO = 1"), "S");
    // The save clears rows of beneficiaries it no longer pays, even one put there before this
    // month was first processed.
    EXPECT_EQ(Conta("select count(*) from PENSAO" + ref + " and ID_BENEFICIARIO = 9"), 0);

    const QString mes = " where MATRICULA = 8 and ANO = 2018 and MES = 7";
    const QString cortado = ("Pensão Alimentícia - " + nomeLongo).left(80);
    // The exact match shows that the text was cut at 80 and the save went through, instead of
    // being refused for its length.
    EXPECT_EQ(Conta("select count(*) from CONTRACHEQUE_SALARIO" + mes + " and DESCRICAO = " + TextoSQL(cortado)), 1);
    EXPECT_EQ(Texto("select MSG_EMPREGADO from SALARIO" + mes), "D'Ávila");
    EXPECT_EQ(Texto("select MSG_EMPREGADOR from SALARIO" + mes), "Obrigada, D'Ávila!");

    // A beneficiary cancelled since: processing the month again removes its row.
    Executa({"update PENSAO_ALIMENTICIA set SITUACAO = 'Cancelada' where MATRICULA = 8 and ID_BENEFICIARIO = 3"});
    Processa(8, 7, 2018);
    // Only beneficiaries 1 and 2 remain; 3 was cancelled and 9 had already gone with the first
    // save.
    EXPECT_EQ(Conta("select count(*) from PENSAO" + ref), 2);
}
