#include "areamdi.h"
#include "gravadorrelatorios.h"
#include "processamentojanela.h"
#include "vidalaboral.h"
#include "testutil.h"
#include "tests/payroll/empregadocompensao.h"
#include "core/base/datas.h"
#include "core/base/numeros.h"
#include "core/base/global.h"
#include "payroll/janelas/uprocessardecimo.h"
#include "payroll/janelas/uprocessarsalario.h"
#include "payroll/processamento/listaempregados.h"
#include "registers/janelas/editbotao.h"
#include "shell/controles/bsedit.h"
#include "vacation_termination/rescisao/janelas/processarrescisao.h"
#include "vacation_termination/rescisao/motivosrescisao.h"
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <functional>

// Amounts of the salary and termination runs that meet another rule or payment,
// run through the windows as the user does and read back from the rows they save.

namespace {

using janela_teste::Marca;
using janela_teste::Processa;
using janela_teste::ProcessaEFecha;
using janela_teste::ProcessaNoMes;
using janela_teste::RescindeSemJustaCausa;

// Two children with the family allowance and an order to "Lia" (PERCENTUAL,
// INCIDENCIA, VALOR as in EmpregadoComOrdem).
QStringList EmpregadoComFilhos(int matricula, const char* nome, const char* admissao,
                               const char* pensao = "0, 'RL', 5000")
{
    QStringList sqls = EmpregadoComOrdem(matricula, nome, admissao, 1518, pensao);
    const char* const filhos[][3] = {{"Davi", "10.05.2018", "09.05.2032"}, {"Lara", "10.05.2020", "09.05.2034"}};
    for (int i = 0; i < 2; ++i)
        sqls << QStringLiteral("insert into DEPENDENTE (MATRICULA, ID_DEPENDENTE, TIPO, NOME, DT_NASCIMENTO, IC_IR, "
                               "IC_SF, IDADE_LIMITE_IR, IDADE_LIMITE_SF, DT_LIMITE_SF) values (%1, %2, "
                               "'03 - Filho(a) ou enteado(a) até 21 (vinte e um) anos', '%3', '%4', 'N', 'S', 21, 14, "
                               "'%5')")
                    .arg(matricula)
                    .arg(i + 1)
                    .arg(QLatin1String(filhos[i][0]), QLatin1String(filhos[i][1]), QLatin1String(filhos[i][2]));
    return sqls;
}

class PagamentosPelaJanela : public VidaLaboralJanelas {
protected:
    QString Salario(int mes, int ano, const QString& nome)
    {
        return ProcessaNoMes<TfProcessarSalario>(mes, ano, {nome});
    }
    QString Decimo(int mes, int ano, bool segunda, const QString& nome)
    {
        return ProcessaNoMes<TfProcessarDecimo>(mes, ano, {nome}, [&](TfProcessarDecimo* f) {
            (segunda ? f->rbSegundaParcela : f->rbPrimeiraParcela)->setChecked(true);
        });
    }

    // Employee `matricula`, admitted 01/01/2024 on `salario`, no dependants.
    static QStringList Empregado(int matricula, const char* nome, int salario)
    {
        return {QStringLiteral("insert into EMPREGADO (MATRICULA, NOME, ID_EMPREGADOR, ID_FUNCAO, DT_ADMISSAO, "
                               "DT_OPCAO_FGTS, SALARIO, CARGA_HORARIA_SEMANAL, SITUACAO, DIA_REPOUSO_REMUNERADO) "
                               "values (%1, '%2', 1, 1, '01.01.2024', '01.01.2024', %3, 44, 'A', 'Domingo')")
                    .arg(matricula)
                    .arg(QString::fromUtf8(nome))
                    .arg(salario),
                QStringLiteral("insert into ALTERACAO_SALARIAL values (%1, '01.01.2024', 2024, 1, %2)")
                    .arg(matricula)
                    .arg(salario)};
    }
    static QString Auxilio(int matricula, const char* inicio, const char* fim)
    {
        return QStringLiteral("insert into AUXILIO_DOENCA (MATRICULA, DT_INICIO, DT_FIM) values (%1, '%2', '%3')")
            .arg(matricula)
            .arg(QLatin1String(inicio), QLatin1String(fim));
    }
    static QString Licenca(int matricula, const char* tipo, const char* inicio, const char* fim)
    {
        return QStringLiteral("insert into LICENCA (MATRICULA, TIPO, DT_INICIO, DT_FIM, OBSERVACAO) values (%1, "
                              "'%2', '%3', '%4', '')")
            .arg(matricula)
            .arg(QLatin1String(tipo), QLatin1String(inicio), QLatin1String(fim));
    }
    // An unjustified absence and the paid rest day it costs, as the absence
    // register writes them.
    static QStringList Falta(int matricula, const char* dia, const char* repouso)
    {
        return {QStringLiteral("insert into FALTA (MATRICULA, DATA, IC_JUSTIFICATIVA, JUSTIFICATIVA, IC_REPOUSO, "
                               "DT_REPOUSO, QT_MINUTOS, QT_HORAS, IC_DSR) values (%1, '%2', 'N', '', 'N', '%3', 0, "
                               "0, 'S')")
                    .arg(matricula)
                    .arg(QLatin1String(dia), QLatin1String(repouso)),
                QStringLiteral("insert into FALTA (MATRICULA, DATA, IC_JUSTIFICATIVA, JUSTIFICATIVA, IC_REPOUSO, "
                               "DT_REPOUSO, QT_MINUTOS, QT_HORAS, IC_DSR) values (%1, '%2', 'N', 'Perda DSR', 'S', "
                               "'%2', 0, 0, 'S')")
                    .arg(matricula)
                    .arg(QLatin1String(repouso))};
    }

    // `dias` days of vacation from 01/07/2025 (the period from 01/01/2024),
    // processed in the vacation window.
    static void Ferias(int matricula, int dias)
    {
        janela_teste::ProcessaFerias(matricula, QStringLiteral("Empregado %1").arg(matricula), EncodeDate(2024, 1, 1), EncodeDate(2025, 7, 1), dias);
    }

    // "amount;quantity" of a stored line (nothing when there is none).
    QString Linha(const char* tabela, const QString& condicao, const char* rubrica)
    {
        return dac
            ->ComandoSelect(QStringLiteral("select cast(VR_RUBRICA as numeric(18, 2)) || ';' || "
                                           "cast(coalesce(QUANTIDADE, 0) as integer) from %1 where %2 and ID_RUBRICA "
                                           "= '%3'")
                                .arg(QLatin1String(tabela), condicao, QLatin1String(rubrica)),
                            "Default")
            .trimmed();
    }

    // The sum of the stored rows of `rubricas` (quoted, comma-separated).
    double Valor(const QString& tabela, const QString& condicao, const QString& rubricas)
    {
        return dac->ComandoSelectDbl(QStringLiteral("select coalesce(sum(VR_RUBRICA), 0) from %1 where %2 and "
                                                    "ID_RUBRICA in (%3)")
                                         .arg(tabela, condicao, rubricas),
                                     "Default");
    }
};

} // namespace

// The family allowance beside an alimony order, through every window whose payment
// pays the allowance: the salary and the termination. Employees of 1.518,00 (within
// the 2025 limit of 1.906,04; 65,00 a quota), each with two children under 14
// registered for the allowance and an order of a fixed 5.000,00 to "Lia" on the
// salary, the 13th and vacations from 01/2025: the order asks more than any of
// these payments holds, so it takes what each leaves.
// Each payment withholds the order from its pay less its own deductions, never
// from the allowance: the net is the allowance, and the termination needs no
// top-up (1.115 "Insuficiência de Saldo") to pay it. Where the 13th run withheld
// its share of the order before the termination, the termination still pays the
// allowance whole.
TEST_F(PagamentosPelaJanela, PensaoNaoLevaOSalarioFamilia)
{
    struct Caso {
        const char* pagamento;
        int matricula;
        const char* admissao;
        std::function<QString()> processa;
        QString tabela, condicao;
        // Below 0 where only the rule is checked.
        double salarioFamilia;    // 1.012 on the payslip, 1.062 on the statement
        double pensao;            // 2.013; 2.100 and 2.122 on the statement
        double naoDescontada;     // named in the run's memo
    };
    const Caso casos[] = {
        // 7 days of March: 342,77 less 25,71 of INSS (7,5 %); 130,00 / 30 x 7.
        {"salário 03/2025, admitida em 25/03", 40, "25.03.2025",
         [this] { return Salario(3, 2025, QStringLiteral("Ana")); },
         "CONTRACHEQUE_SALARIO", "MATRICULA = 40 and ANO = 2025 and MES = 3", 30.33, 317.06, 4682.94},
        // The whole month: 1.518,00 less 113,85.
        {"salário 03/2025, mês inteiro", 41, "01.01.2025",
         [this] { return Salario(3, 2025, QStringLiteral("Bruna")); },
         "CONTRACHEQUE_SALARIO", "MATRICULA = 41 and ANO = 2025 and MES = 3", 130.00, 1404.15, 3595.85},
        // 15 days of allowance; of the 10.000,00 the salary and the 13th ask,
        // 5.054,22 are withheld.
        {"rescisão 15/10/2025", 42, "01.01.2025",
         [this] { return RescindeSemJustaCausa(42, StrToDate(QStringLiteral("15/10/2025"))); }, "VERBA_RESCISORIA",
         "MATRICULA = 42", 65.00, 5054.22, 4945.78},
        // The 13th run first (the advance in November, the second instalment in
        // December, which withholds the 13th's order), then the termination of the
        // 31st: the allowance of the month is still its net, whatever the rest.
        {"rescisão 31/12/2025 depois da folha do 13º", 43, "01.01.2025",
         [this] {
             Decimo(11, 2025, false, QStringLiteral("Carla"));
             Decimo(12, 2025, true, QStringLiteral("Carla"));
             return RescindeSemJustaCausa(43, StrToDate(QStringLiteral("31/12/2025")));
         },
         "VERBA_RESCISORIA", "MATRICULA = 43", -1, -1, -1},
    };
    const char* const nomes[] = {"Ana", "Bruna", "Ceci", "Carla"};
    for (int i = 0; i < 4; ++i) Executa(EmpregadoComFilhos(casos[i].matricula, nomes[i], casos[i].admissao));
    AreaMdiTeste area;
    TGravadorRelatorios relatorios;

    for (const Caso& c : casos) {
        SCOPED_TRACE(c.pagamento);
        const QString memo = c.processa();
        const bool rescisao = c.tabela == QLatin1String("VERBA_RESCISORIA");
        const double salarioFamilia = Valor(c.tabela, c.condicao, rescisao ? "'1.062'" : "'1.012'");
        const double pensao = Valor(c.tabela, c.condicao, rescisao ? "'2.100', '2.122'" : "'2.013'");
        if (c.salarioFamilia >= 0) EXPECT_DOUBLE_EQ(salarioFamilia, c.salarioFamilia);
        if (c.pensao >= 0) EXPECT_DOUBLE_EQ(pensao, c.pensao);
        EXPECT_GT(salarioFamilia, 0);
        EXPECT_GT(pensao, 0);
        EXPECT_DOUBLE_EQ(Valor(c.tabela, c.condicao, "'1.115'"), 0);
        EXPECT_DOUBLE_EQ(Valor(c.tabela, c.condicao, "'8.003'"), salarioFamilia);
        // The order's rows hold what was withheld, and the run names the rest.
        if (c.naoDescontada >= 0) {
            EXPECT_DOUBLE_EQ(dac->ComandoSelectDbl(QStringLiteral("select sum(VR_PENSAO) from PENSAO where MATRICULA = "
                                                                  "%1 and ID_REFERENCIA in (1, 4)")
                                                       .arg(c.matricula),
                                                   "Default"),
                             c.pensao);
            EXPECT_TRUE(memo.contains(QStringLiteral(": %1 da pensão não descontados")
                                          .arg(FormatFloat("#,##0.00", c.naoDescontada))))
                << memo.toStdString();
        }
    }
}

// The job guarantee left at a dismissal without cause is worth what its months
// would have paid: a whole month the salary, a part of one its days over the
// month's own (over 30 where the employer keeps the commercial month). 2.000,00
// from 01/02/2019; a suspension agreement of 60 days from 01/06/2020 to 30/07/2020
// guarantees the job for 60 days after it, to 28/09/2020 (Lei 14.020/2020 art. 10).
// The stability of a pregnancy or after a work accident is valued the same way.
// Every guarantee left starts the day after the termination: the balance of salary
// pays the termination day.
TEST_F(PagamentosPelaJanela, EstabilidadeRestanteMesAMes)
{
    const auto empregado = [](int matricula, const char* nome) {
        return QStringList{
            QStringLiteral("insert into EMPREGADO (MATRICULA, NOME, ID_EMPREGADOR, ID_FUNCAO, DT_ADMISSAO, "
                           "DT_OPCAO_FGTS, SALARIO, CARGA_HORARIA_SEMANAL, SITUACAO) values (%1, '%2', 1, 1, "
                           "'01.02.2019', '01.02.2019', 2000, 44, 'A')")
                .arg(matricula)
                .arg(QString::fromUtf8(nome)),
            QStringLiteral("insert into ALTERACAO_SALARIAL values (%1, '01.02.2019', 2019, 2, 2000)").arg(matricula)};
    };
    const auto suspensao = [](int matricula) {
        return QStringLiteral("insert into SUSPENSAO_CONTRATO (MATRICULA, ID_ACORDO, DT_INICIO, PRAZO, DT_FIM, "
                              "SALARIO_ATUAL, AJUDA_COMPENSATORIA) values (%1, 1, '01.06.2020', 60, '30.07.2020', "
                              "2000, 0)")
            .arg(matricula);
    };
    Executa(empregado(50, "Sônia") + empregado(51, "Talita") + empregado(52, "Úrsula") + empregado(53, "Vânia") +
            empregado(54, "Wilma") + empregado(55, "Xênia") +
            QStringList{suspensao(50), suspensao(51), suspensao(52),
                        "insert into PARAMETRO_EMPREGADO (MATRICULA, IC_MES_COMERCIAL) values (52, 'S')",
                        // A leave expected from 01/10/2025, stable to 01/03/2026.
                        "insert into LICENCA_MATERNIDADE (MATRICULA, DT_INICIO, PRAZO, DT_FIM, ANO_INICIO, "
                        "DT_FIM_ESTABILIDADE) values (53, '01.10.2025', 120, '28.01.2026', 2025, '01.03.2026')",
                        // Stable to 01/07/2025.
                        "insert into LICENCA_MATERNIDADE (MATRICULA, DT_INICIO, PRAZO, DT_FIM, ANO_INICIO, "
                        "DT_FIM_ESTABILIDADE) values (54, '01.02.2025', 120, '31.05.2025', 2025, '01.07.2025')",
                        // An accident leave to 10/05/2024: stable for a year, to 10/05/2025.
                        "insert into LICENCA (MATRICULA, TIPO, DT_INICIO, DT_FIM, ANO_INICIO, MES_INICIO, ANO_FIM, "
                        "MES_FIM, OBSERVACAO) values (55, '01', '01.04.2024', '10.05.2024', 2024, 4, 2024, 5, '')"});
    struct Caso {
        const char* caso;
        int matricula;
        const char* rescisao;
        const char* rubrica;   // 3.083 the guarantee's indemnity, 1.116 the stability's
        double valor;
        const char* descricao;   // the stability's line, with its days
    } const casos[] = {
        // The 28 days of September over its 30, not August's 31 (1.806,45).
        {"garantia em setembro", 50, "31/08/2020", "3.083", 1866.67, nullptr},
        // August whole and the 28 days (3.806,45 over August's days).
        {"agosto e setembro", 51, "31/07/2020", "3.083", 3866.67, nullptr},
        // The commercial month: 16 days of August over 30 and September's 28.
        {"mês comercial", 52, "15/08/2020", "3.083", 2933.33, nullptr},
        // 16/08/2025 to 01/03/2026: 16 days of August over 31 (1.032,26),
        // September to February whole, 1 day of March (64,52); not 198 thirtieths
        // (13.200,00).
        {"gestante", 53, "15/08/2025", "1.116", 13096.77, "Indenização por Quebra de Estabilidade (198 dias)"},
        // 16/06 to 01/07/2025: 15 days of June (1.000,00) and 1 of July (64,52);
        // counting 15/06, already paid by the balance 1.050, gave 1.131,18.
        {"gestante até 01/07", 54, "15/06/2025", "1.116", 1064.52, "Indenização por Quebra de Estabilidade (16 dias)"},
        // 16/04 to 10/05/2025: 15 days of April (1.000,00) and 10 of May (645,16).
        {"acidente", 55, "15/04/2025", "1.116", 1645.16, "Indenização por Quebra de Estabilidade (25 dias)"},
    };
    AreaMdiTeste area;
    TGravadorRelatorios relatorios;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        RescindeSemJustaCausa(c.matricula, StrToDate(QString::fromLatin1(c.rescisao)));
        const QString condicao = QStringLiteral("MATRICULA = %1").arg(c.matricula);
        const QString rubrica = QStringLiteral("'%1'").arg(QLatin1String(c.rubrica));
        EXPECT_DOUBLE_EQ(Valor("VERBA_RESCISORIA", condicao, rubrica), c.valor);
        if (c.descricao)
            EXPECT_EQ(dac->ComandoSelect("select DESCRICAO from VERBA_RESCISORIA where " + condicao +
                                             " and ID_RUBRICA = " + rubrica,
                                         "Default")
                          .trimmed(),
                      QString::fromUtf8(c.descricao));
    }
}

// The termination month's family allowance is at most the month's quotas, whatever
// the divisor: 1.518,00 from 01/01/2025, two children, 65,00 a quota (the 2025
// table). Dismissed on the 31st of a 31-day month, 31 days over a divisor of 30
// gave 134,33; over the month's 31 days, and for part of the month, the days count
// as before.
TEST_F(PagamentosPelaJanela, SalarioFamiliaDaRescisaoNoMaximoAsCotasDoMes)
{
    struct Caso {
        int matricula;
        const char* nome;
        const char* rescisao;
        const char* divisor30;   // "Divisor 30 Salario-familia"
        double salarioFamilia;   // 1.062
    } const casos[] = {
        {60, "Yara", "31/12/2025", "S", 130.00},
        {61, "Zélia", "31/12/2025", "N", 130.00},
        // 15 days: 65,00 / 30 x 15 x 2 and 65,00 / 31 x 15 x 2.
        {62, "Alice", "15/12/2025", "S", 65.00},
        {63, "Berta", "15/12/2025", "N", 62.90},
    };
    for (const Caso& c : casos)
        Executa(EmpregadoComFilhos(c.matricula, c.nome, "01.01.2025") +
                QStringList{QStringLiteral("delete from PENSAO_ALIMENTICIA where MATRICULA = %1").arg(c.matricula)});
    AreaMdiTeste area;
    TGravadorRelatorios relatorios;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        GravaIni(ArquivoUxPreferences, "Operacional", "Divisor 30 Salario-familia", c.divisor30);
        RescindeSemJustaCausa(c.matricula, StrToDate(QString::fromLatin1(c.rescisao)));
        const QString condicao = QStringLiteral("MATRICULA = %1").arg(c.matricula);
        EXPECT_DOUBLE_EQ(Valor("VERBA_RESCISORIA", condicao, "'1.062'"), c.salarioFamilia);
    }
}

// The month's salary advance (4.050, "Registrar Movimento Financeiro") is pay the
// month already paid (CLT art. 462): it comes out before the alimony's room, as at
// the termination and in the 13th. The user's other debits come after the alimony
// and take only what is left, so no payslip nets below the family allowance; the
// run names what was not withheld. 1.518,00 from 01/01/2025, two children (130,00
// of allowance), March 2025: INSS 113,85 leaves 1.404,15.
TEST_F(PagamentosPelaJanela, AdiantamentoAntesDaPensaoEDebitosAteOQueSobra)
{
    struct Debito {
        const char* rubrica;
        double valor;
    };
    struct Caso {
        int matricula;
        const char* nome;
        const char* pensao;   // the order to "Lia" (PERCENTUAL, INCIDENCIA, VALOR); null: none
        std::vector<Debito> debitos;
        double pensaoDescontada, adiantamento, outros;   // 2.013, 4.050, 4.099 on the payslip
        const char* naoDescontado;                        // the run's line for the employee
    };
    const Caso casos[] = {
        // A fixed order of 5.000,00 takes 1.404,15 - 300,00; the advance ate the
        // allowance and 170,00 more when it came after the order.
        {44, "Dalva", "0, 'RL', 5000", {{"4.050", 300}}, 1104.15, 300, 0,
         "  44 - Dalva: 3.895,85 da pensão não descontados"},
        // No order: an advance above the pay is taken up to it, the other debit not at all.
        {45, "Elza", nullptr, {{"4.050", 1500}, {"4.099", 100}}, 0, 1404.15, 0,
         "  45 - Elza: 195,85 dos débitos não descontados"},
        // 20 % of the gross (303,60) fits after the advance; the other debit takes
        // the 800,55 left.
        {46, "Fabi", "20, 'RB', 0", {{"4.050", 300}, {"4.099", 1000}}, 303.60, 300, 800.55,
         "  46 - Fabi: 199,45 dos débitos não descontados"},
    };
    for (const Caso& c : casos) {
        QStringList sqls = EmpregadoComFilhos(c.matricula, c.nome, "01.01.2025", c.pensao ? c.pensao : "0, 'RL', 0");
        if (!c.pensao) sqls << QStringLiteral("delete from PENSAO_ALIMENTICIA where MATRICULA = %1").arg(c.matricula);
        int id = 0;
        for (const Debito& d : c.debitos) {
            ++id;
            sqls << QStringLiteral("insert into MOVIMENTO (MATRICULA, ID_MOVIMENTO, ID_RUBRICA) values (%1, %2, '%3')")
                        .arg(c.matricula)
                        .arg(id)
                        .arg(QLatin1String(d.rubrica))
                 << QStringLiteral("insert into ANALITICO (MATRICULA, ID_MOVIMENTO, ID_ANALITICO, DATA, VALOR, "
                                   "ID_RUBRICA, DESCRICAO, HISTORICO) values (%1, %2, 1, '15.03.2025', %3, '%4', "
                                   "'Débito', null)")
                        .arg(c.matricula)
                        .arg(id)
                        .arg(d.valor)
                        .arg(QLatin1String(d.rubrica));
        }
        Executa(sqls);
    }
    AreaMdiTeste area;
    TGravadorRelatorios relatorios;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const QString memo = Salario(3, 2025, QString::fromUtf8(c.nome));
        const QString condicao = QStringLiteral("MATRICULA = %1 and ANO = 2025 and MES = 3").arg(c.matricula);
        EXPECT_DOUBLE_EQ(Valor("CONTRACHEQUE_SALARIO", condicao, "'2.013'"), c.pensaoDescontada);
        EXPECT_DOUBLE_EQ(Valor("CONTRACHEQUE_SALARIO", condicao, "'4.050'"), c.adiantamento);
        EXPECT_DOUBLE_EQ(Valor("CONTRACHEQUE_SALARIO", condicao, "'4.099'"), c.outros);
        EXPECT_DOUBLE_EQ(Valor("CONTRACHEQUE_SALARIO", condicao, "'1.012'"), 130.00);
        EXPECT_DOUBLE_EQ(Valor("CONTRACHEQUE_SALARIO", condicao, "'8.003'"), 130.00);
        EXPECT_DOUBLE_EQ(dac->ComandoSelectDbl(QStringLiteral("select coalesce(sum(VR_PENSAO), 0) from PENSAO where "
                                                              "MATRICULA = %1")
                                                   .arg(c.matricula),
                                               "Default"),
                         c.pensaoDescontada);
        EXPECT_TRUE(memo.split(u'\n').contains(QString::fromUtf8(c.naoDescontado))) << memo.toStdString();
        // A debit not withheld at all leaves no line of 0,00 behind.
        EXPECT_EQ(dac->ComandoSelectInt("select count(*) from CONTRACHEQUE_SALARIO where " + condicao +
                                            " and VR_RUBRICA = 0",
                                        "Default"),
                  0);
    }
}

// A day of the month is vacation, leave, absence or worked, never two: the salary
// and the termination pay the days that no vacation or leave covers (their union,
// not the sum of their counts), and an absence inside a leave or vacation deducts
// nothing.
// Through the salary window: the month's salary (1.001) pays the days no vacation
// or leave covers, once each, and no absence on a covered day is deducted (2.005,
// and its lost rest 2.017).
TEST_F(PagamentosPelaJanela, DiaDeFeriasELicencaSaiDoSalarioUmaVez)
{
    struct Caso {
        const char* caso;
        int matricula;
        int salario;
        int feriasDias;   // processed from 01/07/2025; 0: none
        QStringList eventos;
        int mes;
        const char* salarioMes;   // 1.001 "amount;days"
    };
    const Caso casos[] = {
        // Vacation 01-15/07 and sickness 10-25/07: 26-31/07 were worked, 6 days
        // of 3.000,00 over 31 (the sum of the counts, 15 + 16, left 0).
        {"férias e auxílio-doença que se cruzam", 80, 3000, 15, {Auxilio(80, "10.07.2025", "25.07.2025")}, 7,
         "580.65;6"},
        // A 30-day vacation to 30/07 and the same sickness: 31/07 was worked.
        {"férias de 30 dias e auxílio-doença", 81, 3000, 30, {Auxilio(81, "10.07.2025", "25.07.2025")}, 7,
         "96.77;1"},
        // Sickness 01-20/12: 11 days of 2.000,00 over 31, whatever else covers
        // those days: a second sickness 15-20/12 (left 5 days, 322,58), an unpaid
        // leave 10-12/12 (left 8, 516,13).
        {"dois auxílios-doença", 82, 2000, 0,
         {Auxilio(82, "01.12.2025", "20.12.2025"), Auxilio(82, "15.12.2025", "20.12.2025")}, 12, "709.68;11"},
        {"licença não remunerada dentro do auxílio", 83, 2000, 0,
         {Auxilio(83, "01.12.2025", "20.12.2025"), Licenca(83, "21", "10.12.2025", "12.12.2025")}, 12,
         "709.68;11"},
        // An unjustified absence on 05/12 inside the sickness deducted the day and
        // its lost rest of 07/12 again (64,52 + 64,52).
        {"falta dentro do auxílio", 84, 2000, 0,
         QStringList{Auxilio(84, "01.12.2025", "20.12.2025")} + Falta(84, "05.12.2025", "07.12.2025"), 12,
         "709.68;11"},
    };
    const char* const nomes[] = {"Gina", "Hana", "Iara", "Jade", "Kátia"};
    for (int i = 0; i < 5; ++i)
        Executa(Empregado(casos[i].matricula, nomes[i], casos[i].salario) + casos[i].eventos);
    AreaMdiTeste area;
    TGravadorRelatorios relatorios;
    for (int i = 0; i < 5; ++i) {
        const Caso& c = casos[i];
        SCOPED_TRACE(c.caso);
        if (c.feriasDias) Ferias(c.matricula, c.feriasDias);
        ProcessaNoMes<TfProcessarSalario>(c.mes, 2025, {QString::fromUtf8(nomes[i])});
        const QString condicao = QStringLiteral("MATRICULA = %1 and ANO = 2025 and MES = %2").arg(c.matricula).arg(c.mes);
        EXPECT_EQ(Linha("CONTRACHEQUE_SALARIO", condicao, "1.001").section(u';', 0, 0),
                  QString::fromLatin1(c.salarioMes).section(u';', 0, 0));
        EXPECT_TRUE(dac->ComandoSelect("select DESCRICAO from CONTRACHEQUE_SALARIO where " + condicao +
                                           " and ID_RUBRICA = '1.001'",
                                       "Default")
                        .contains(QStringLiteral("(%1 ").arg(QString::fromLatin1(c.salarioMes).section(u';', 1, 1))));
        EXPECT_EQ(Linha("CONTRACHEQUE_SALARIO", condicao, "2.005"), "");
        EXPECT_EQ(Linha("CONTRACHEQUE_SALARIO", condicao, "2.017"), "");
    }
}

// The same in the termination month: the balance of salary (1.050) pays the days
// no vacation or leave covers, once each, and an absence on a covered day is not
// deducted (2.120). 3.000,00; vacation 01-15/07/2025 processed, sickness 10-25/07,
// dismissal on 31/07: 26-31/07 are the balance, 580,65 (the counts, 15 + 16, left
// none). An unjustified absence registered on 24/07, a day of the sickness, costs
// nothing, nor the rest day of 27/07 it alone would have cost.
TEST_F(PagamentosPelaJanela, DiaDeFeriasELicencaSaiDoSaldoDaRescisaoUmaVez)
{
    Executa(Empregado(85, "Lena", 3000) +
            QStringList{Auxilio(85, "10.07.2025", "25.07.2025")} + Falta(85, "24.07.2025", "27.07.2025"));
    AreaMdiTeste area;
    TGravadorRelatorios relatorios;
    Ferias(85, 15);
    RescindeSemJustaCausa(85, EncodeDate(2025, 7, 31));
    EXPECT_DOUBLE_EQ(dac->ComandoSelectDbl("select sum(VR_RUBRICA) from VERBA_RESCISORIA where MATRICULA = 85 and "
                                           "ID_RUBRICA = '1.050'",
                                           "Default"),
                     580.65);
    EXPECT_EQ(dac->ComandoSelectInt("select count(*) from VERBA_RESCISORIA where MATRICULA = 85 and ID_RUBRICA = "
                                    "'2.120'",
                                    "Default"),
              0);
}
