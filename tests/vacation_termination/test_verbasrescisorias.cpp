/*
 * Checks the pay lines of a termination: number, code, text, amount, quantity, credit or debit
 * letter and tax letters. Whole terminations run Calcula and then MontaVerbasRescisorias, which
 * turns the result fields into lines; the other tests write those fields themselves and call only
 * the builder, so one rule can be tried without a calculation. One calculator and one line set
 * serve a whole test, so Prepara resets both first, and whatever a test sets or registers must
 * come after it. Credits are numbered from 100, debits from 300 and the three totals from 900,
 * with lines registered outside the builder kept in between.
 */
#include "vidalaboral.h"
#include "testutil.h"
#include "core/base/numeros.h"
#include "payroll/processamento/linhascontracheque.h"
#include "vacation_termination/rescisao/calculorescisao.h"
#include "vacation_termination/rescisao/motivosrescisao.h"
#include <memory>

// The termination's item lines, from whole terminations of the shared fixture and
// from result fields set by hand. Employees added (as in the closing-stage tests):
// 20 "Teresa", admitted 01/03/2023 at 1.500,00 (T1: terminated 15/05/2024, 33 days
// of notice), and 23 "Wanda", admitted 01/01/2024, with vacation in April 2025.

using namespace rescisao;

namespace {

// One expected line, in the field order the brace lists below use. The quantity is not simply the
// count shown in the text: the salary balance says "(15 dias)" and still expects 0, while the 13th
// expects 5 for "5,00/12 avos". Texts are UTF-8 and are converted when compared.
struct Linha {
    int id;
    const char* rubrica;
    const char* descricao;
    double valor;
    double quantidade;
    const char* dc;
    const char* tributacao;
};

// Compares position by position, so the order of the lines is checked as well as their content.
// The function returns void because ASSERT_EQ needs that in a helper.
void ConfereLinhas(const std::vector<TLinhaContracheque>& obtidas, std::initializer_list<Linha> esperadas)
{
    // Stops before the loop could index past the end of the obtained lines. It leaves only this
    // helper: the calling test goes on, so ConfereTotais still reports its own result.
    ASSERT_EQ(obtidas.size(), esperadas.size());
    size_t i = 0;
    for (const Linha& e : esperadas) {
        const TLinhaContracheque& l = obtidas[i++];
        // Adds the expected line number to failure messages, since all the checks share the same
        // source lines.
        SCOPED_TRACE(e.id);
        EXPECT_EQ(l.Id, e.id);
        EXPECT_EQ(l.Rubrica, QString::fromUtf8(e.rubrica));
        EXPECT_EQ(l.Descricao, QString::fromUtf8(e.descricao));
        // Amounts are expected already rounded to cents, so they must match almost to the bit.
        // Quantities may be raw fractions such as 10/6 and get a small tolerance instead.
        EXPECT_DOUBLE_EQ(l.Valor, e.valor);
        EXPECT_NEAR(l.Quantidade, e.quantidade, 1e-9);
        EXPECT_EQ(l.DC, QString::fromUtf8(e.dc));
        EXPECT_EQ(l.Tributacao, QString::fromUtf8(e.tributacao));
    }
}

// The credit lines add up to 8.001 and the debit lines to 8.002.
void ConfereTotais(const std::vector<TLinhaContracheque>& linhas)
{
    // The totals start at -1 so that a missing 8.001 or 8.002 line fails even when there is
    // nothing to add up: a sum of 0 does not equal -1.
    double creditos = 0, debitos = 0, total8001 = -1, total8002 = -1;
    for (const TLinhaContracheque& l : linhas) {
        if (l.Rubrica == u"8.001") total8001 = l.Valor;
        else if (l.Rubrica == u"8.002") total8002 = l.Valor;
        else if (l.Rubrica != u"8.003") (l.DC == u"C" ? creditos : debitos) += l.Valor;
    }
    // Adding cents as doubles leaves tiny remainders, so the sums are rounded to two places before
    // the comparison.
    EXPECT_DOUBLE_EQ(ArredondaValor(creditos, 2), total8001);
    EXPECT_DOUBLE_EQ(ArredondaValor(debitos, 2), total8002);
}

const TLinhaContracheque* Procura(const std::vector<TLinhaContracheque>& linhas, int id)
{
    for (const TLinhaContracheque& l : linhas)
        if (l.Id == id) return &l;
    return nullptr;
}

// Fixture that adds employee 20 to the shared working-life data and holds the calculator with the
// line set it writes to. Rescinde runs the full path; Resultados followed by Monta runs the
// builder alone.
class VerbasRescisorias : public VidaLaboral {
protected:
    void SetUp() override
    {
        VidaLaboral::SetUp();
        // A fatal failure in the base SetUp only returns from that function. Without this check
        // the inserts and the objects below would go on with a fixture that is not ready.
        if (HasFatalFailure()) return;
        Executa({
            "insert into EMPREGADO (MATRICULA, NOME, ID_EMPREGADOR, ID_FUNCAO, DT_ADMISSAO, DT_OPCAO_FGTS, SALARIO, "
            "CARGA_HORARIA_SEMANAL, SITUACAO) values (20, 'Teresa', 1, 1, '01.03.2023', '01.03.2023', 1500, 44, 'A')",
            "insert into ALTERACAO_SALARIAL values (20, '01.03.2023', 2023, 3, 1500)",
        });
        // The line set is built before the calculator, which takes it by reference and later adds
        // its lines there.
        linhas = std::make_unique<TLinhasContracheque>(*dac, 900);
        linhas->Cria();
        calculo = std::make_unique<TCalculoRescisao>(*dac, *linhas);
    }

    // Puts the calculator and the line set in a known state for one scenario, with no registered
    // notice and no dependants. Call it before setting any other field, because it wipes them;
    // tests that need a notice or dependants fill them in afterwards.
    void Prepara(int matricula, const QString& iniciativa, const QString& motivo, const QString& tipo,
                 const char* rescisao)
    {
        calculo->LimpaVariaveis();
        calculo->IniciaOpcoesRescisao();
        calculo->prvMatricula = QString::number(matricula);
        calculo->prvIniciativaAviso = iniciativa;
        calculo->prvMotivoAviso = motivo;
        calculo->prvTipoAviso = tipo;
        calculo->prvDtRescisao = QString::fromLatin1(rescisao);
        calculo->prvDtAvisoPrevio.clear();
        calculo->prvExisteAviso = false;
        calculo->prvQtDiasAviso = 0;
        calculo->prvQtDiasIndenizados = 0;
        calculo->prvDtRescisaoEfetivaAviso.clear();
        calculo->prvQtDependentes = 0;
        // The builder adds to whatever the set holds, so lines left by an earlier scenario of the
        // same test would otherwise show up in the next one.
        linhas->Limpa();
    }

    // As the run does: the calculation on an emptied set, then the items.
    std::vector<TLinhaContracheque> Rescinde()
    {
        // The order matters: the builder only reads result fields, and Calcula is what fills them.
        calculo->Calcula();
        calculo->MontaVerbasRescisorias();
        return linhas->Linhas();
    }

    // Results set by hand: nothing calculated, reason 02, 15/05/2024.
    TCalculoRescisao& Resultados(const char* rescisao = "15/05/2024", const QString& motivo = kMotivo02)
    {
        // Employee 20 and the indemnified notice are only a starting point; a test then writes the
        // fields it is about. The reference returned is to the same calculator on each call, so
        // one obtained earlier stays valid but sees its fields reset.
        Prepara(20, kEmpregador, motivo, kIndenizado, rescisao);
        return *calculo;
    }
    std::vector<TLinhaContracheque> Monta()
    {
        // Builds from the fields as they stand and does not empty the set first. Lines registered
        // by hand therefore survive, and a second build in the same test needs Limpa before it.
        calculo->MontaVerbasRescisorias();
        return linhas->Linhas();
    }

    // Declared before the calculator so that it is destroyed after it, since the calculator works
    // on this set by reference.
    std::unique_ptr<TLinhasContracheque> linhas;
    std::unique_ptr<TCalculoRescisao> calculo;
};

} // namespace

// ---------------------------------------------------------------- whole terminations

TEST_F(VerbasRescisorias, DispensaSemJustaCausaT1)
{
    // The notice counts days of a 30-day month, 1.500,00 / 30 x 33 = 1.650,00, while the balance
    // uses the 31 days of May: 1.500,00 / 31 x 15 = 725,81. The 13th gives 5/12 = 625,00 plus 1/12
    // = 125,00 for the notice projection, and 7,5% of that 750,00 is the 56,25 of 2.114.
    Prepara(20, kEmpregador, kMotivo02, kIndenizado, "15/05/2024");
    const auto l = Rescinde();
    // Amounts as the closing-stage tests pin them; letters from the pay items as a
    // new database holds them (1.065 without IRRF after the pay-item fix-up), the
    // notice untaxed (the option's default), the 13th's projection in the 13th's
    // bases (2.114 is the INSS on 750,00).
    ConfereLinhas(l, {
        {100, "1.069", "Aviso-Prévio Indenizado (33 dias)", 1650.00, 0, "C", "NNS"},
        {101, "1.050", "Saldo de Salário (15 dias)", 725.81, 0, "C", "SSS"},
        {102, "1.063", "Décimo Terceiro Salário Proporcional (5,00/12 avos)", 625.00, 5, "C", "SSS"},
        {103, "1.070", "Décimo Terceiro Indenizado - Projeção Aviso-Prévio", 125.00, 0, "C", "SSS"},
        {104, "1.065", "Férias Proporcionais (3,00/12 avos)", 375.00, 3, "C", "NNN"},
        {105, "1.068", "Terço Constitucional de Férias Proporcionais", 125.00, 0, "C", "NNN"},
        {106, "1.071", "Férias Indenizadas - Projeção Aviso-Prévio", 125.00, 0, "C", "NNN"},
        {107, "1.068", "Terço Constitucional de Férias Aviso indenizado", 41.67, 0, "C", "NNN"},
        {108, "1.066", "Férias Vencidas (1,00 período)", 1500.00, 0, "C", "NNN"},
        {109, "1.068", "Terço Constitucional de Férias Vencidas (1,00 períodos)", 500.00, 0, "C", "NNN"},
        {300, "2.113", "Previdência Social", 54.44, 0, "D", "---"},
        {301, "2.114", "Previdência Social sobre Décimo Terceiro Salário", 56.25, 0, "D", "---"},
        {900, "8.001", "TOTAL CRÉDITOS", 5792.48, 0, "C", "---"},
        {901, "8.002", "TOTAL DÉBITOS", 110.69, 0, "D", "---"},
        {902, "8.003", "VALOR LÍQUIDO", 5681.79, 0, "C", "---"},
    });
    // Here 5.792,48 of credits less 110,69 of debits leaves the 5.681,79 of 8.003.
    ConfereTotais(l);
}

// Rosa's working life: every average family shows its slots.
TEST_F(VerbasRescisorias, VidaLaboralDeRosa)
{
    Prepara(7, kEmpregador, kMotivo02, kIndenizado, "20/06/2025");
    calculo->prvQtDependentes = 1;
    const auto l = Rescinde();
    // Averages are paid in the proportion of the amount they follow. With 1.518,00 / 220 = 6,90 an
    // hour, 2 hours at 50% are 20,70, and 36 days of notice make it 24,84. The due vacation's
    // third covers its averages too: (1.518,00 + 24,15 + 4,83) / 3 = 515,66.
    ConfereLinhas(l, {
        {100, "1.069", "Aviso-Prévio Indenizado (36 dias)", 1821.60, 0, "C", "NNS"},
        {101, "1.072", "Média Horas Extras Diurnas - Aviso Indenizado (2,00 horas a 50,00%)", 24.84, 2, "C", "NNS"},
        {102, "1.073", "DSR Média Horas Extras Diurnas - Aviso Indenizado (2,00 horas a 50,00%)", 4.97, 2, "C",
         "NNS"},
        {103, "1.050", "Saldo de Salário (20 dias)", 1012.00, 0, "C", "SSS"},
        {104, "1.063", "Décimo Terceiro Salário Proporcional (6,00/12 avos)", 759.00, 6, "C", "SSS"},
        {105, "1.076", "Média Horas Extras Diurnas - Décimo (1,67 horas a 50,00%)", 8.63, 10.0 / 6, "C", "SSS"},
        {106, "1.077", "DSR Média Horas Extras Diurnas - Décimo (1,67 horas a 50,00%)", 1.73, 10.0 / 6, "C", "SSS"},
        {107, "1.070", "Décimo Terceiro Indenizado - Projeção Aviso-Prévio", 128.22, 0, "C", "SSS"},
        {108, "1.065", "Férias Proporcionais (3,00/12 avos)", 379.50, 3, "C", "NNN"},
        {109, "1.100", "Média Horas Extras Diurnas - Férias Proporcionais (1,50 horas a 50,00%)", 3.88, 1.5, "C",
         "NNN"},
        {110, "1.101", "DSR Média Horas Extras Diurnas - Férias Proporcionais (1,50 horas a 50,00%)", 0.78, 1.5, "C",
         "NNN"},
        {111, "1.068", "Terço Constitucional de Férias Proporcionais", 128.05, 0, "C", "NNN"},
        {112, "1.071", "Férias Indenizadas - Projeção Aviso-Prévio", 128.05, 0, "C", "NNN"},
        {113, "1.068", "Terço Constitucional de Férias Aviso indenizado", 42.68, 0, "C", "NNN"},
        {114, "1.066", "Férias Vencidas (1,00 período)", 1518.00, 0, "C", "NNN"},
        {115, "1.096", "Média Horas Extras Diurnas - Férias Vencidas (2,33 horas a 50,00%)", 24.15, 28.0 / 12, "C",
         "NNN"},
        {116, "1.097", "DSR Média Horas Extras Diurnas - Férias Vencidas (2,33 horas a 50,00%)", 4.83, 28.0 / 12,
         "C", "NNN"},
        {117, "1.068", "Terço Constitucional de Férias Vencidas (1,00 períodos)", 515.66, 0, "C", "NNN"},
        {118, "1.062", "Salário-Família (1 cota)", 43.33, 1, "C", "NNN"},
        {300, "2.113", "Previdência Social", 75.90, 0, "D", "---"},
        {301, "2.114", "Previdência Social sobre Décimo Terceiro Salário", 67.32, 0, "D", "---"},
        {900, "8.001", "TOTAL CRÉDITOS", 6549.90, 0, "C", "---"},
        {901, "8.002", "TOTAL DÉBITOS", 143.22, 0, "D", "---"},
        {902, "8.003", "VALOR LÍQUIDO", 6406.68, 0, "C", "---"},
    });
    ConfereTotais(l);
}

// The employee resigns, working the notice, with 12 of its days registered as
// indemnified: she owes them.
TEST_F(VerbasRescisorias, AvisoDevidoPeloEmpregado)
{
    Prepara(20, kEmpregado, kMotivo07, kTrabalhado, "15/05/2024");
    // These fields register a notice on top of the blank state left by Prepara. The indemnified
    // days, 12, and not the 30 of the notice, decide both the text and the amount of the debit.
    calculo->prvDtAvisoPrevio = QStringLiteral("15/04/2024");
    calculo->prvExisteAviso = true;
    calculo->prvQtDiasAviso = 30;
    calculo->prvQtDiasIndenizados = 12;
    calculo->prvTempoServicoAviso = 411;
    const auto l = Rescinde();
    const TLinhaContracheque* aviso = nullptr;
    // The line is looked up by code because this test is about one debit, not about its position
    // among the others.
    for (const TLinhaContracheque& x : l)
        if (x.Rubrica == u"2.103") aviso = &x;
    // Fatal on purpose: the checks below dereference the pointer.
    ASSERT_NE(aviso, nullptr);
    EXPECT_EQ(aviso->Descricao, QStringLiteral("Aviso-Prévio Indenizado (12 dias)"));
    EXPECT_DOUBLE_EQ(aviso->Valor, 600.00);   // 12 x 50,00
    EXPECT_EQ(aviso->DC, QStringLiteral("D"));
    // Debit lines carry "---" in place of tax letters, even here, where the same notice text on a
    // credit line has letters of its own.
    EXPECT_EQ(aviso->Tributacao, QStringLiteral("---"));
    ConfereTotais(l);
}

// Vacation taken in the termination month (22/04-26/04/2025 and the April days of
// 20/03-03/04): 8 days, 400,00 + 133,33 with 40,00 of INSS, taken back at 2.121.
TEST_F(VerbasRescisorias, FeriasGozadasNoMes)
{
    // Builds one vacation pay-slip insert for employee 23 in 2025. QString::arg writes the amount
    // with a decimal point whatever the locale, as SQL needs.
    auto item = [](int mes, int fracao, int id, const char* rubrica, double valor) {
        return QStringLiteral("insert into CONTRACHEQUE_FERIAS_X (MATRICULA, ANO, MES, FRACAO, ID_ITEM, ID_RUBRICA, "
                              "VR_RUBRICA) values (23, 2025, %1, %2, %3, '%4', %5)")
            .arg(mes)
            .arg(fracao)
            .arg(id)
            .arg(QString::fromLatin1(rubrica))
            .arg(valor);
    };
    // The first vacation crosses the month: 12 days fall in March and 3 in April, as its last
    // columns record. The second lies wholly in April with 5 days, which makes the 8 days expected
    // below.
    Executa({
        "insert into EMPREGADO (MATRICULA, NOME, ID_EMPREGADOR, ID_FUNCAO, DT_ADMISSAO, DT_OPCAO_FGTS, SALARIO, "
        "CARGA_HORARIA_SEMANAL, SITUACAO) values (23, 'Wanda', 1, 1, '01.01.2024', '01.01.2024', 1500, 44, 'A')",
        "insert into FERIAS_X (MATRICULA, ANO, MES, FRACAO, DT_INI_PERIODO_AQUISITIVO, DT_FIM_PERIODO_AQUISITIVO, "
        "DT_INI_FERIAS, DT_FIM_FERIAS, QT_DIAS_PREVISTOS, QT_DIAS_CONCEDIDOS, QT_DIAS_CONVERTIDOS, ANO_SEGUINTE, "
        "MES_SEGUINTE, QT_DIAS_CONCEDIDOS_MES_SEGUINTE, IC_PROCESSAMENTO) values (23, 2025, 3, 1, '01.01.2024', "
        "'31.12.2024', '20.03.2025', '03.04.2025', 20, 20, 5, 2025, 4, 3, 1)",
        "insert into FERIAS_X (MATRICULA, ANO, MES, FRACAO, DT_INI_PERIODO_AQUISITIVO, DT_FIM_PERIODO_AQUISITIVO, "
        "DT_INI_FERIAS, DT_FIM_FERIAS, QT_DIAS_PREVISTOS, QT_DIAS_CONCEDIDOS, QT_DIAS_CONVERTIDOS, ANO_SEGUINTE, "
        "MES_SEGUINTE, QT_DIAS_CONCEDIDOS_MES_SEGUINTE, IC_PROCESSAMENTO) values (23, 2025, 4, 2, '01.01.2024', "
        "'31.12.2024', '22.04.2025', '26.04.2025', 5, 5, 0, 2025, 4, 0, 1)",
        item(3, 1, 1, "1.002", 750), item(3, 1, 2, "1.003", 250), item(3, 1, 3, "1.005", 250),
        item(3, 1, 4, "1.022", 83.33), item(3, 1, 5, "2.008", 60), item(3, 1, 6, "2.008", 15),
        item(4, 2, 1, "1.002", 250), item(4, 2, 2, "1.003", 83.33), item(4, 2, 3, "2.008", 25),
    });
    // April's share of the first vacation is 3 of its 15 days. Pay: 750,00 x 3/15 + 250,00 =
    // 400,00; third: 250,00 x 3/15 + 83,33 = 133,33; INSS: (60,00 + 15,00) x 3/15 + 25,00 = 40,00.
    // The amounts under 1.005 and 1.022 do not enter.
    Prepara(23, kEmpregador, kMotivo02, kIndenizado, "30/04/2025");
    const auto l = Rescinde();
    // Guards the iterator arithmetic below, which would run past the end of a shorter result.
    ASSERT_GE(l.size(), 3u);
    ConfereLinhas({l.begin(), l.begin() + 3}, {
        {100, "1.112", "Férias Gozadas no Mês (8 dias)", 400.00, 0, "C", "SSS"},
        {101, "1.113", "Adicional 1/3 sobre Férias Gozadas no Mês (8 dias)", 133.33, 0, "C", "SSS"},
        {102, "1.114", "Compensação de Provisão de INSS no Mês (8 dias)", 40.00, 0, "C", "NNN"},
    });
    const TLinhaContracheque* desconto = nullptr;
    for (const TLinhaContracheque& x : l)
        if (x.Rubrica == u"2.121") desconto = &x;
    ASSERT_NE(desconto, nullptr);
    // Takes back the pay and the third, 400,00 + 133,33. The 40,00 of INSS compensation is not
    // part of it.
    EXPECT_DOUBLE_EQ(desconto->Valor, 533.33);
    EXPECT_EQ(desconto->Descricao, QStringLiteral("Desconto de Adiantamento de Férias e Adicional 1/3 no Mês"));
    ConfereTotais(l);
}

// ---------------------------------------------------------------- results set by hand

TEST_F(VerbasRescisorias, DiasDoAvisoNaDescricao)
{
    // Halved for 05, 27 and 33, shortest text; the indemnified days of a
    // registered notice replace the term.
    struct Caso {
        QString motivo;
        int prazo, indenizados;
        const char* descricao;
    } casos[] = {
        {kMotivo33, 45, 0, "Aviso-Prévio Indenizado (22,5 dias)"},
        {kMotivo05, 33, 0, "Aviso-Prévio Indenizado (16,5 dias)"},
        {kMotivo27, 30, 0, "Aviso-Prévio Indenizado (15 dias)"},
        {kMotivo02, 30, 0, "Aviso-Prévio Indenizado (30 dias)"},
        {kMotivo02, 30, 12, "Aviso-Prévio Indenizado (12 dias)"},
        {kMotivo02, 30, 1, "Aviso-Prévio Indenizado (1 dia)"},
    };
    // A term of 45 days under reason 33 becomes 22,5 and one of 30 under reason 27 becomes 15,
    // without a trailing ",0". The notice amount is the same in each case because only the text is
    // under test.
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.descricao);
        TCalculoRescisao& c = Resultados("15/05/2024", k.motivo);
        c.prvPrazoAvisoPrevio = k.prazo;
        c.prvQtDiasIndenizados = k.indenizados;
        c.prvVrAvisoPrevioEmpregador = 825.00;
        const auto l = Monta();
        // One notice line and the three totals, which are built even when their fields were not
        // set.
        ASSERT_EQ(l.size(), 4u);
        EXPECT_EQ(l[0].Id, 100);
        EXPECT_EQ(l[0].Descricao, QString::fromUtf8(k.descricao));
    }
}

// Every notice line follows the option, or the eSocial rule of the termination
// date (3030). The 13th's projection says where its amount goes, whatever the
// date: the 13th's INSS, income-tax and FGTS bases, or only the FGTS one with
// "Não tributar projeção décimo indenizado (INSS, IRRF)".
TEST_F(VerbasRescisorias, TributacaoDoAviso)
{
    struct Caso {
        const char* opcao;
        const char* rescisao;
        const char* aviso;
        const char* opcaoDecimo;
        const char* decimo;
    } casos[] = {
        {"S", "15/08/2016", "NNS", "N", "SSS"},
        {"N", "15/08/2016", "SNS", "N", "SSS"},
        {"N", "31/08/2016", "SNS", "S", "NNS"},
        {"N", "01/09/2016", "NNS", "N", "SSS"},
        {"N", "15/10/2016", "NNS", "S", "NNS"},
        {"N", "01/12/2016", "NNS", "N", "SSS"},
        {"S", "15/12/2016", "NNS", "S", "NNS"},
    };
    // With the option at "N" the notice letters change between 31/08/2016 (SNS) and 01/09/2016
    // (NNS); with "S" they are NNS on both sides of that change. The last two columns move the
    // 13th's projection independently of the notice.
    for (const Caso& k : casos) {
        // Two traces are needed because 15/08/2016 appears with both options, so the date alone
        // would not identify the case.
        SCOPED_TRACE(k.rescisao);
        SCOPED_TRACE(k.opcao);
        TCalculoRescisao& c = Resultados(k.rescisao);
        c.prvNaoTributarAvisoIndenizado = QString::fromLatin1(k.opcao);
        c.prvNaoTributarAvisoIndenizadoDecimo = QString::fromLatin1(k.opcaoDecimo);
        c.prvPrazoAvisoPrevio = 30;
        c.prvVrAvisoPrevioEmpregador = 1500.00;
        // Two overtime slots, one daytime and one at night. Each gives an amount line and a DSR
        // line, so with the night premium the notice has seven lines in all. The lists must keep
        // the same length, as a slot is read across them by index.
        TRegArrayMediaHorasExtras& a = c.prvRegArrayMediaHoraExtrasAviso;
        a.Periodo = {"D", "N"};
        a.Percentual = {50, 70};
        a.QtHoras = {2, 1};
        a.VrHoras = {20.00, 12.00};
        a.VrDSR = {4.00, 2.00};
        c.prvQtMediaAdNoturnoAviso = 1;
        c.prvVrMediaAdNoturnoAviso = 3.00;
        c.prvVrDSRMediaAdNoturnoAviso = 0.50;
        c.prvVrDecimoIndenizadoProjecao = 125.00;
        // The salary balance is there as a control: its letters stay SSS whatever the notice
        // options say.
        c.prvVrSalarioMesRescisao = 725.81;
        c.prvQtDiasMesRescisao = 15;
        const auto l = Monta();
        const char* codigos[] = {"1.069", "1.072", "1.073", "1.074", "1.075", "1.086", "1.087", "1.050", "1.070"};
        // Nine item lines plus the three totals. The size is checked first because the loop and
        // the checks after it index the result directly.
        ASSERT_EQ(l.size(), std::size(codigos) + 3);
        for (size_t i = 0; i < std::size(codigos); ++i) {
            SCOPED_TRACE(codigos[i]);
            EXPECT_EQ(l[i].Id, 100 + int(i));
            EXPECT_EQ(l[i].Rubrica, QLatin1String(codigos[i]));
            // Positions 0 to 6 are the notice and its averages, 7 is the balance and 8 is the
            // 13th's projection.
            const char* letras = i < 7 ? k.aviso : i == 7 ? "SSS" : k.decimo;
            EXPECT_EQ(l[i].Tributacao, QLatin1String(letras));
        }
        // The notice's night premium is always "horas", even for one hour.
        EXPECT_EQ(l[5].Descricao, QStringLiteral("Média Adicional Noturno - Aviso Indenizado (1,00 horas)"));
        EXPECT_EQ(l[2].Descricao,
                  QStringLiteral("DSR Média Horas Extras Diurnas - Aviso Indenizado (2,00 horas a 50,00%)"));
        EXPECT_EQ(l[3].Descricao, QStringLiteral("Média Horas Extras Noturnas - Aviso Indenizado (1,00 hora a 70,00%)"));
    }
}

// The letter of a total follows its sign while the amount is printed signed. Debits of -3,75 come
// out as -3,75 with "C", and the net is 100,00 + 3,75 = 103,75. Zero keeps the usual letter: C for
// credits, D for debits, C for the net.
TEST_F(VerbasRescisorias, TotaisPeloSinal)
{
    struct Caso {
        double creditos, debitos, liquido;
        const char *dcCreditos, *dcDebitos, *dcLiquido;
    } casos[] = {
        {0, 0, 0, "C", "D", "C"},
        {100.00, 150.00, -50.00, "C", "D", "D"},
        {100.00, -3.75, 103.75, "C", "C", "C"},
        {-10.00, 0, -10.00, "D", "D", "D"},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.liquido);
        // Only the three total fields are filled, so the result is just the three totals. The
        // builder prints these fields and does not add up the lines itself.
        TCalculoRescisao& c = Resultados();
        c.prvTotalCreditos = k.creditos;
        c.prvTotalDebitos = k.debitos;
        c.prvValorLiquido = k.liquido;
        ConfereLinhas(Monta(), {
            {900, "8.001", "TOTAL CRÉDITOS", k.creditos, 0, k.dcCreditos, "---"},
            {901, "8.002", "TOTAL DÉBITOS", k.debitos, 0, k.dcDebitos, "---"},
            {902, "8.003", "VALOR LÍQUIDO", k.liquido, 0, k.dcLiquido, "---"},
        });
    }
}

// Counts: singular for exactly one; the due " Vencidas" third always "períodos";
// the due lines follow the due vacation, not their own amounts.
TEST_F(VerbasRescisorias, ContagensESufixos)
{
    TCalculoRescisao& c = Resultados();
    c.prvVrSalarioMesRescisao = 48.39;
    c.prvQtDiasMesRescisao = 1;
    c.prvVrDobrasFerias = 1500.00;
    c.prvVrTercoDobrasFerias = 500.00;
    c.prvQtDobrasFerias = 1;
    c.prvVrFeriasVencidas = 1500.00;
    c.prvQtFeriasVencidas = 1;
    c.prvVrAdicionalFeriasVencidas = 500.00;
    c.prvQtMediaAdNoturnoFeriasVen = 1;
    c.prvVrMediaAdNoturnoFeriasVen = 2.73;
    c.prvVrDSRMediaAdNoturnoFeriasVen = 0.52;
    c.prvVrSalarioFamilia = 31.02;
    c.prvQtCotasSF = 1;
    c.prvContratoIndenizadoEmpregador = 125.00;
    // Shared by both contract indemnities: the "(5 dias)" of 1.061 and that of 2.104 come from
    // this one count.
    c.prvQtDiasExperiencia = 5;
    c.prvVrQuebraEstabilidade = 2350.00;
    c.prvDiasQuebraEstabilidade = 47;
    c.prvVrAdNoturnoRescisao = 8.40;
    c.prvVrDSRAdNoturnoRescisao = 1.60;
    c.prvQtHRAdNoturnoRescisao = 12.5;
    c.prvRegBanco.VrHorasExtras = 20.46;
    c.prvRegBanco.VrDSRHorasExtras = 3.93;
    c.prvMotivoIndenizacaoCOVIDSuspensao = QStringLiteral("Indenização Quebra Estabilidade COVID-19 - Suspensão Contrato");
    c.prvVrIndenizacaoCOVIDSuspensao = 2250.00;
    c.prvReposicaoINSSSalario = 54.44;
    c.prvInsuficienciaSaldo = 40.00;
    c.prvVrAtrasos = 12.50;
    c.prvContratoIndenizadoEmpregado = 62.50;
    auto l = Monta();
    // The last three lines are the totals, left out here because their fields were not set and
    // would not match the amounts above.
    ConfereLinhas({l.begin(), l.end() - 3}, {
        {100, "1.050", "Saldo de Salário (1 dia)", 48.39, 0, "C", "SSS"},
        {101, "1.110", "Dobra de Férias Vencidas (1 período)", 1500.00, 0, "C", "NNN"},
        {102, "1.111", "Terço de Dobra de Férias Vencidas (1 período)", 500.00, 0, "C", "NNN"},
        {103, "1.066", "Férias Vencidas (1,00 período)", 1500.00, 0, "C", "NNN"},
        {104, "1.104", "Média Adicional Noturno - Férias Vencidas (1,00 hora)", 2.73, 1, "C", "NNN"},
        {105, "1.105", "DSR Média Adicional Noturno - Férias Vencidas", 0.52, 1, "C", "NNN"},
        {106, "1.068", "Terço Constitucional de Férias Vencidas (1,00 períodos)", 500.00, 0, "C", "NNN"},
        {107, "1.062", "Salário-Família (1 cota)", 31.02, 1, "C", "NNN"},
        {108, "1.061", "Multa Art. 479/CLT (5 dias)", 125.00, 0, "C", "NNN"},
        {109, "1.116", "Indenização por Quebra de Estabilidade (47 dias)", 2350.00, 0, "C", "NNN"},
        {110, "1.080", "Adicional Noturno (12,50 horas)", 8.40, 12.5, "C", "SSS"},
        {111, "1.081", "DSR Adicional Noturno", 1.60, 12.5, "C", "SSS"},
        {112, "1.108", "Banco de Horas: Horas não compensadas", 20.46, 0, "C", "SSS"},
        {113, "1.109", "Banco de Horas: DSR horas não compensadas", 3.93, 0, "C", "SSS"},
        {114, "3.083", "Indenização Quebra Estabilidade COVID-19 - Suspensão Contrato", 2250.00, 0, "C", "NNN"},
        {115, "1.009", "Reposição INSS Salário Mensal", 54.44, 0, "C", "NNN"},
        {116, "1.115", "Insuficiência de Saldo", 40.00, 0, "C", "NNN"},
        // Lateness alone gives the absences line.
        {300, "2.120", "Faltas", 12.50, 0, "D", "---"},
        {301, "2.104", "Indenização Art. 480 CLT (5 dias)", 62.50, 0, "D", "---"},
    });

    // Without due vacation its averages and third go too; with no counts, no suffixes.
    c.prvVrFeriasVencidas = 0;
    // The counts go to zero while the amounts stay, so the balance and the double vacation are
    // still printed, now without a suffix. The due vacation's third and night premium also keep
    // their amounts, which shows that they vanish only because the vacation itself is zero.
    c.prvQtDobrasFerias = 0;
    c.prvQtDiasMesRescisao = 0;
    c.prvQtCotasSF = 2;
    c.prvVrAtrasos = 0;
    // Empties the lines but not the fields. Calling Resultados here would wipe the values this
    // second build depends on.
    linhas->Limpa();
    l = Monta();
    QStringList codigos, descricoes;
    for (const TLinhaContracheque& x : l) {
        codigos << x.Rubrica;
        descricoes << x.Descricao;
    }
    // Code 1.068 also serves other vacation thirds, but none of those has an amount in this test,
    // so its absence does speak for the due vacation.
    for (const char* ausente : {"1.066", "1.104", "1.105", "1.068", "2.120"})
        EXPECT_FALSE(codigos.contains(QLatin1String(ausente))) << ausente;
    EXPECT_TRUE(descricoes.contains(QStringLiteral("Saldo de Salário")));
    EXPECT_TRUE(descricoes.contains(QStringLiteral("Dobra de Férias Vencidas")));
    EXPECT_TRUE(descricoes.contains(QStringLiteral("Salário-Família (2 cotas)")));
}

// Alimony: one line per beneficiary and kind of amount, in slot order; the 13th's
// under its own item.
TEST_F(VerbasRescisorias, PensaoPorBeneficiario)
{
    TCalculoRescisao& c = Resultados("15/07/2018");
    // The first member is the number of beneficiaries and each list has one entry for each of
    // them. Zero entries give no line: Lucas has 300,00 and 150,00 in two different lists and gets
    // two lines, both before the single 95,40 of Ana.
    c.prvRegArrayPensao = {2, {1, 2}, {"Lucas", "Ana"}, {300.00, 0}, {0, 0}, {0, 95.40}, {150.00, 0}};
    c.prvRegArrayPensaoDecimo = {1, {1}, {"Lucas"}, {0}, {187.50}, {0}, {0}};
    const auto l = Monta();
    ConfereLinhas({l.begin(), l.end() - 3}, {
        {300, "2.100", "Pensão Alimentícia - Lucas", 300.00, 0, "D", "---"},
        {301, "2.100", "Pensão Alimentícia - Lucas", 150.00, 0, "D", "---"},
        {302, "2.100", "Pensão Alimentícia - Ana", 95.40, 0, "D", "---"},
        {303, "2.122", "Pensão Alimentícia - Décimo - Lucas", 187.50, 0, "D", "---"},
    });
}

// A pay item missing from RUBRICA still gives its line, with no code, text or
// letters of its own.
TEST_F(VerbasRescisorias, RubricaAusente)
{
    // The builder takes code, text and letters from this table. With the row gone, the day suffix
    // is added to an empty text, hence the leading space in the expected description, while the
    // amount and the "C" do not depend on it.
    Executa({"delete from RUBRICA where ID_RUBRICA = '1.050'"});
    TCalculoRescisao& c = Resultados();
    c.prvVrSalarioMesRescisao = 725.81;
    c.prvQtDiasMesRescisao = 15;
    const auto l = Monta();
    ConfereLinhas({l.begin(), l.begin() + 1}, {{100, "", " (15 dias)", 725.81, 0, "C", ""}});
}

// The lines the calculation registered keep their numbers between the builder's
// blocks; a block that runs past the next one's number pushes it up, never into it.
TEST_F(VerbasRescisorias, BlocosNaoSeMisturam)
{
    TCalculoRescisao& c = Resultados();
    // Plays the part of the calculation, placing a line at a chosen number. IniciaNumeracao must
    // come first, as it sets the number the added line gets.
    auto registra = [&](int id, const char* rubrica, const char* dc) {
        linhas->IniciaNumeracao(id);
        linhas->AdicionaTexto(QLatin1String(rubrica), QStringLiteral("registrada"), 10.00, 0, QLatin1String(dc),
                              QStringLiteral("---"));
    };
    registra(200, "3.100", "C");
    registra(201, "3.100", "C");
    registra(400, "4.100", "D");
    registra(600, "2.101", "D");
    c.prvVrSalarioMesRescisao = 725.81;
    c.prvVrINSSEmpregadoSalario = 54.44;
    auto l = Monta();
    std::vector<int> ids;
    for (const TLinhaContracheque& x : l) ids.push_back(x.Id);
    // The builder's single credit takes 100 and its debit 300, so no block reaches the next and
    // the registered lines keep 200, 201, 400 and 600.
    EXPECT_EQ(ids, (std::vector<int>{100, 200, 201, 300, 400, 600, 900, 901, 902}));

    // The balance and 120 average slots of the 13th salary: builder credits 100 to
    // 220; the registered credits move up to 221, the builder's debits stay at 300.
    Resultados();
    registra(200, "3.100", "C");
    registra(201, "3.100", "C");
    registra(400, "4.100", "D");
    registra(600, "2.101", "D");
    c.prvVrSalarioMesRescisao = 725.81;
    c.prvVrINSSEmpregadoSalario = 54.44;
    TRegArrayMediaHorasExtras& d = c.prvRegArrayMediaHoraExtrasDecimo;
    // Each slot has its own percentage, from 50 to 169, so first and last can be told apart by
    // their text. The zero DSR gives no line, which leaves one line a slot: 1 balance + 120 = 121
    // credits, numbered 100 to 220.
    for (int i = 0; i < 120; ++i) {
        d.Periodo << QStringLiteral("D");
        d.Percentual << 50 + i;
        d.QtHoras << 1;
        d.VrHoras << 1.00;
        d.VrDSR << 0;
    }
    l = Monta();
    // In order: 121 builder credits, 2 registered credits, 1 builder debit, 2 registered debits
    // and 3 totals, 129 in all.
    ASSERT_EQ(l.size(), 121u + 2 + 1 + 2 + 3);
    // Builder credits, registered credits, builder debits, registered debits,
    // advances, totals; numbers strictly rising.
    for (size_t i = 0; i < 121; ++i) EXPECT_EQ(l[i].Id, 100 + int(i));
    EXPECT_EQ(l[1].Descricao, QStringLiteral("Média Horas Extras Diurnas - Décimo (1,00 hora a 50,00%)"));
    EXPECT_EQ(l[120].Descricao, QStringLiteral("Média Horas Extras Diurnas - Décimo (1,00 hora a 169,00%)"));
    // Only the block that was run into moves: 200 and 201 become 221 and 222. These still end
    // below 300, so the debits and what follows keep their numbers.
    const int esperados[] = {221, 222, 300, 400, 600, 900, 901, 902};
    const char* rubricas[] = {"3.100", "3.100", "2.113", "4.100", "2.101", "8.001", "8.002", "8.003"};
    for (size_t i = 0; i < std::size(esperados); ++i) {
        EXPECT_EQ(l[121 + i].Id, esperados[i]);
        EXPECT_EQ(l[121 + i].Rubrica, QLatin1String(rubricas[i]));
    }
}
