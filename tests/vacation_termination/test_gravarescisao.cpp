/*
 * Runs TCalculoRescisao::GravaRescisao against the database VidaLaboral sets up and reads the
 * saved rows back with SQL. Each case first fills the inputs on the calculation object, then
 * either lets it calculate and build the statement lines or sets the results by hand, and then
 * saves. The line set is shared state: the calculation or the test fills it, and the save turns it
 * into item rows and takes the alimony amounts from it. Beyond the amounts, the cases check that
 * saving again replaces the earlier rows, and that a failure, a refusal or a lock held elsewhere
 * leaves nothing behind.
 */
#include "vidalaboral.h"
#include "core/base/datahora.h"
#include "core/base/numeros.h"
#include "core/dac/udac.h"
#include "core/dados/uxdac.h"
#include "payroll/processamento/linhascontracheque.h"
#include "vacation_termination/rescisao/calculorescisao.h"
#include "vacation_termination/rescisao/motivosrescisao.h"
#include <memory>

// Saving a termination: the termination row, its items, the employee's departure,
// the month's guide rows and the removal of the month's salary, all or nothing.
// Employee 20 "Teresa", admitted 01/03/2023 at 1.500,00 (T1: terminated
// 15/05/2024, notice indemnified).

using namespace rescisao;

namespace {

// Fixture with one employee, a line set and a calculation object, built afresh for each test by
// GoogleTest, so rows and inputs from one test do not have to be undone for the next.
class GravaRescisao : public VidaLaboral {
protected:
    void SetUp() override
    {
        VidaLaboral::SetUp();
        // A failed ASSERT in the base SetUp only returns from that function, so without this check
        // the lines below would go on to use a connection that may not have been made.
        if (HasFatalFailure()) return;
        // Dates with dots are read by Firebird as day.month.year, so '01.03.2023' is 1 March. With
        // slashes the same digits would be read month first.
        Executa({
            "insert into EMPREGADO (MATRICULA, NOME, ID_EMPREGADOR, ID_FUNCAO, DT_ADMISSAO, DT_OPCAO_FGTS, SALARIO, "
            "CARGA_HORARIA_SEMANAL, SITUACAO) values (20, 'Teresa', 1, 1, '01.03.2023', '01.03.2023', 1500, 44, 'A')",
            "insert into ALTERACAO_SALARIAL values (20, '01.03.2023', 2023, 3, 1500)",
        });
        // The line set has to exist, with Cria called, before the calculation object is built on
        // it.
        linhas = std::make_unique<TLinhasContracheque>(*dac, 900);
        linhas->Cria();
        calculo = std::make_unique<TCalculoRescisao>(*dac, *linhas);
        // Collects the log lines in memo so that tests can check them. The lambda captures the
        // fixture, so it may only be called while the fixture is alive.
        calculo->EscreveProcessamento = [this](const QString& l) { memo << l; };
    }

    // Resets the calculation and fills in the inputs of an employer-initiated dismissal, with the
    // notice type and the date (dd/mm/yyyy) left to the caller. Nothing is calculated or saved
    // here. It also empties the line set, so a test that adds its own lines or results must do so
    // after this call and before GravaRescisao.
    void Prepara(const QString& tipo, const char* rescisao)
    {
        calculo->LimpaVariaveis();
        calculo->IniciaOpcoesRescisao();
        calculo->prvMatricula = QStringLiteral("20");
        calculo->prvNoEmpregado = QStringLiteral("Teresa");
        calculo->prvIniciativaAviso = kEmpregador;
        calculo->prvMotivoAviso = kMotivo02;
        calculo->prvTipoAviso = tipo;
        calculo->prvDtRescisao = QString::fromLatin1(rescisao);
        linhas->Limpa();
    }

    // As the run does: calculation, items, save.
    void Rescinde(const char* rescisao = "15/05/2024")
    {
        // The steps depend on each other: the inputs must be set before Calcula,
        // MontaVerbasRescisorias builds its lines from the calculated values, and the save writes
        // those lines. An exception from any step passes through to the caller, which the refusal
        // and lock tests rely on.
        Prepara(kIndenizado, rescisao);
        calculo->Calcula();
        calculo->MontaVerbasRescisorias();
        // Drops what the calculation logged, so that memo afterwards holds only the lines of the
        // save.
        memo.clear();
        calculo->GravaRescisao();
    }

    // The argument is what follows "from": a table name with its where clause.
    int Conta(const QString& sql) { return dac->ComandoSelectInt("select count(*) from " + sql, "Default"); }
    double Dbl(const QString& sql) { return dac->ComandoSelectDbl(sql, "Default"); }
    // Returns the first field of the first row, trimmed, or "<nenhuma>" when there is no row. The
    // marker keeps a missing row apart from an empty field: a test that compares with QString()
    // also proves that the row exists.
    QString Texto(const QString& sql)
    {
        const auto q = dac->GetSelectDataSet(sql, "Default");
        return q->IsEmpty() ? QStringLiteral("<nenhuma>") : q->Fields(0)->AsString().trimmed();
    }

    std::unique_ptr<TLinhasContracheque> linhas;
    // Declared after linhas so that it is destroyed first, members being destroyed in reverse
    // order; the line set it was built on is still there at that point.
    std::unique_ptr<TCalculoRescisao> calculo;
    QStringList memo;
};

} // namespace

TEST_F(GravaRescisao, T1GravaRescisaoVerbasEmpregadoEGuias)
{
    Rescinde();

    const auto r = dac->GetSelectDataSet("select * from RESCISAO where MATRICULA = 20", "Default");
    ASSERT_FALSE(r->IsEmpty());
    const auto campo = [&](const char* nome) { return r->FieldByName(nome)->AsString().trimmed(); };
    const auto valor = [&](const char* nome) { return r->FieldByName(nome)->AsFloat(); };
    EXPECT_EQ(campo("DT_RESCISAO"), QStringLiteral("15/05/2024"));
    // Prepara sets no notice date, and the column stays empty instead of taking the termination
    // date.
    EXPECT_EQ(campo("DT_AVISO_PREVIO"), QString());
    EXPECT_EQ(campo("INICIATIVA"), kEmpregador);
    EXPECT_EQ(campo("TIPO"), kIndenizado);
    EXPECT_EQ(campo("MOTIVO"), kMotivo02);
    EXPECT_EQ(r->FieldByName("QT_DIAS_MES_RESCISAO")->AsInteger(), 15);
    // The 15 days worked in May count as a full month: January to May give 5 for the 13th, and the
    // period running since 01/03/2024 gives 3 for the vacation.
    EXPECT_DOUBLE_EQ(valor("QT_AVOS_DECIMO"), 5.00);
    EXPECT_DOUBLE_EQ(valor("QT_AVOS_FERIAS"), 3.00);
    EXPECT_DOUBLE_EQ(valor("PC_FGTS"), 8.00);
    EXPECT_DOUBLE_EQ(valor("PC_INSS_EMPREGADO"), 7.50);
    // The month pays 15 of 31 days: 1500 / 31 * 15 = 725.81. The employee's 7.5 % of it is 54.44
    // and the employer's 8 % is 58.06. The 13th is 6/12 of the salary, 750.00, the sixth part
    // coming from the projected notice, which gives 56.25 and 60.00.
    EXPECT_DOUBLE_EQ(valor("VR_INSS_EMPREGADO_SALARIO"), 54.44);
    EXPECT_DOUBLE_EQ(valor("VR_INSS_EMPREGADOR_SALARIO"), 58.06);
    EXPECT_DOUBLE_EQ(valor("VR_INSS_EMPREGADO_DECIMO"), 56.25);
    EXPECT_DOUBLE_EQ(valor("VR_INSS_EMPREGADOR_DECIMO"), 60.00);
    EXPECT_DOUBLE_EQ(valor("VR_FGTS_MES_RESCISAO"), 58.06);
    // Notice pay is 33 days at 1500 / 30 = 50.00, so 1650.00, and 8 % of that is 132.00.
    EXPECT_DOUBLE_EQ(valor("VR_FGTS_AVISO_INDENIZADO"), 132.00);
    EXPECT_DOUBLE_EQ(valor("VR_BASE_FGTS_MES_RESCISAO"), 1475.81);   // 725,81 + 750,00 of the 13th
    EXPECT_DOUBLE_EQ(valor("VR_BASE_FGTS_AVISO_INDENIZADO"), 1650.00);
    EXPECT_DOUBLE_EQ(valor("SALARIO_BASE_RESCISAO"), 1500.00);
    EXPECT_EQ(campo("CO_AFASTAMENTO"), QStringLiteral("SJ2"));
    EXPECT_EQ(campo("TIPO_CONTRATO"), kContratoPrazoIndeterminado);
    // The termination row carries no FGTS due date even though the FGTS rows checked below do.
    EXPECT_TRUE(r->FieldByName("DT_VENCIMENTO_FGTS")->IsNull());
    // No notice registered: the days the calculation worked out and paid.
    EXPECT_EQ(r->FieldByName("QT_DIAS_AVISO")->AsInteger(), 33);
    EXPECT_EQ(Texto("select DESCRICAO from VERBA_RESCISORIA where MATRICULA = 20 and ID_RUBRICA = '1.069'"),
              QStringLiteral("Aviso-Prévio Indenizado (33 dias)"));

    // Items numbered 1-15 in the set's order, as the set holds them.
    const auto l = linhas->Linhas();
    // Has to be a fatal check: the loop below indexes l up to 14 and would read past the end of a
    // shorter set.
    ASSERT_EQ(l.size(), 15u);
    EXPECT_EQ(Conta("VERBA_RESCISORIA where MATRICULA = 20"), 15);
    // ID_ITEM starts at 1 while the line set starts at 0, hence the i + 1. Comparing with the set
    // itself keeps this loop independent of particular amounts and catches a change of order.
    for (int i = 0; i < 15; ++i) {
        SCOPED_TRACE(i + 1);
        const auto v = dac->GetSelectDataSet(
            QStringLiteral("select * from VERBA_RESCISORIA where MATRICULA = 20 and ID_ITEM = %1").arg(i + 1), "Default");
        ASSERT_FALSE(v->IsEmpty());
        EXPECT_EQ(v->FieldByName("ID_RUBRICA")->AsString().trimmed(), l[i].Rubrica);
        EXPECT_EQ(v->FieldByName("DESCRICAO")->AsString(), l[i].Descricao);
        EXPECT_DOUBLE_EQ(v->FieldByName("VR_RUBRICA")->AsFloat(), l[i].Valor);
        EXPECT_DOUBLE_EQ(v->FieldByName("QUANTIDADE")->AsFloat(), l[i].Quantidade);
        EXPECT_EQ(v->FieldByName("DC")->AsString(), l[i].DC);
        EXPECT_EQ(v->FieldByName("TRIBUTACAO")->AsString(), l[i].Tributacao);
    }
    EXPECT_EQ(Texto("select ID_RUBRICA from VERBA_RESCISORIA where MATRICULA = 20 and ID_ITEM = 15"),
              QStringLiteral("8.003"));

    EXPECT_EQ(Texto("select DT_DEMISSAO from EMPREGADO where MATRICULA = 20"), QStringLiteral("15/05/2024"));
    EXPECT_EQ(Texto("select SITUACAO from EMPREGADO where MATRICULA = 20"), QStringLiteral("R"));

    // GPS 4, due on Friday 07/06/2024.
    const QString gps = "from GPS where MATRICULA = 20 and ANO_REFERENCIA = 2024 and MES_REFERENCIA = 5 and "
                        "ID_REFERENCIA = 4";
    // The guide adds the salary and the 13th: 54.44 + 56.25 = 110.69 for the employee, 58.06 +
    // 60.00 = 118.06 for the employer, 228.75 together.
    EXPECT_DOUBLE_EQ(Dbl("select VR_INSS_EMPREGADO " + gps), 110.69);
    EXPECT_DOUBLE_EQ(Dbl("select VR_INSS_EMPREGADOR " + gps), 118.06);
    EXPECT_DOUBLE_EQ(Dbl("select VR_GPS " + gps), 228.75);
    EXPECT_DOUBLE_EQ(Dbl("select VR_TOTAL " + gps), 228.75);
    EXPECT_EQ(Texto("select DT_VENCIMENTO " + gps), QStringLiteral("07/06/2024"));
    EXPECT_EQ(Texto("select DT_PAGAMENTO " + gps), QString());

    // FGTS 5 and 6, due ten days after (25/05 is a Saturday: Friday 24/05).
    const auto fgts = [&](const char* coluna, int ref) {
        return Dbl(QStringLiteral("select %1 from FGTS where MATRICULA = 20 and ANO_REFERENCIA = 2024 and "
                                  "MES_REFERENCIA = 5 and ID_REFERENCIA = %2")
                       .arg(QLatin1String(coluna))
                       .arg(ref));
    };
    // Row 5 joins the month's salary and the 13th, 725.81 + 750.00, and its 8 % is 118.06. Row 6
    // holds the notice alone.
    EXPECT_DOUBLE_EQ(fgts("VR_BASE_CALCULO", 5), 1475.81);
    EXPECT_DOUBLE_EQ(fgts("VR_FGTS", 5), 118.06);
    EXPECT_DOUBLE_EQ(fgts("VR_BASE_CALCULO", 6), 1650.00);
    EXPECT_DOUBLE_EQ(fgts("VR_FGTS", 6), 132.00);
    EXPECT_DOUBLE_EQ(fgts("PC_FGTS", 6), 8.00);
    EXPECT_EQ(Texto("select distinct DT_VENCIMENTO from FGTS where MATRICULA = 20"), QStringLiteral("24/05/2024"));
    EXPECT_EQ(Conta("FGTS where MATRICULA = 20"), 2);
    // No income tax is due on these amounts, and then no DARF row is written at all, not even one
    // with zero.
    EXPECT_EQ(Conta("DARF where MATRICULA = 20"), 0);

    // SIMPLES 32-34; no vacation in the month, so no 35.
    struct Simples {
        int ref;
        // Expected columns of one row. An empty date string stands for a due date that must be
        // empty in the table.
        double baseINSS, baseSAT, baseFGTS, baseIRRF, inssEmpregado, inssEmpregador, sat, fgts, icFGTS;
        const char *vencINSS, *vencFGTS;
    };
    // Row 32 is the month's salary, 33 the indemnified notice and 34 the 13th. The income-tax base
    // is the pay less the employee's INSS: 725.81 - 54.44 = 671.37 and 750.00 - 56.25 = 693.75.
    // VR_SAT is 0.8 % of its base (5.81 and 6.00) and VR_IC_FGTS 3.2 % (23.23, 52.80 and 24.00).
    // The notice has only FGTS amounts, so it has no INSS due date, and row 34 keeps its FGTS due
    // date empty although it has an amount.
    for (const Simples& e : {
             Simples{32, 725.81, 725.81, 725.81, 671.37, 54.44, 58.06, 5.81, 58.06, 23.23, "07/06/2024", "24/05/2024"},
             Simples{33, 0, 0, 1650.00, 0, 0, 0, 0, 132.00, 52.80, "", "24/05/2024"},
             Simples{34, 750.00, 750.00, 750.00, 693.75, 56.25, 60.00, 6.00, 60.00, 24.00, "07/06/2024", ""},
         }) {
        SCOPED_TRACE(e.ref);
        const auto s = dac->GetSelectDataSet(
            QStringLiteral("select * from SIMPLES where MATRICULA = 20 and ANO = 2024 and MES = 5 and "
                           "ID_REFERENCIA = %1")
                .arg(e.ref),
            "Default");
        ASSERT_FALSE(s->IsEmpty());
        EXPECT_DOUBLE_EQ(s->FieldByName("VR_BASE_INSS")->AsFloat(), e.baseINSS);
        EXPECT_DOUBLE_EQ(s->FieldByName("VR_BASE_SAT")->AsFloat(), e.baseSAT);
        EXPECT_DOUBLE_EQ(s->FieldByName("VR_BASE_FGTS")->AsFloat(), e.baseFGTS);
        EXPECT_DOUBLE_EQ(s->FieldByName("VR_BASE_IRRF")->AsFloat(), e.baseIRRF);
        EXPECT_DOUBLE_EQ(s->FieldByName("VR_INSS_EMPREGADO")->AsFloat(), e.inssEmpregado);
        EXPECT_DOUBLE_EQ(s->FieldByName("VR_INSS_EMPREGADOR")->AsFloat(), e.inssEmpregador);
        EXPECT_DOUBLE_EQ(s->FieldByName("VR_SAT")->AsFloat(), e.sat);
        EXPECT_DOUBLE_EQ(s->FieldByName("VR_FGTS")->AsFloat(), e.fgts);
        EXPECT_DOUBLE_EQ(s->FieldByName("VR_IC_FGTS")->AsFloat(), e.icFGTS);
        EXPECT_DOUBLE_EQ(s->FieldByName("VR_IRRF")->AsFloat(), 0);
        EXPECT_EQ(s->FieldByName("DT_VENCIMENTO_INSS")->AsString(), QString::fromLatin1(e.vencINSS));
        // The income tax shares the INSS due date, so the same expected value serves both, even
        // with no tax to pay.
        EXPECT_EQ(s->FieldByName("DT_VENCIMENTO_IRRF")->AsString(), QString::fromLatin1(e.vencINSS));
        EXPECT_EQ(s->FieldByName("DT_VENCIMENTO_FGTS")->AsString(), QString::fromLatin1(e.vencFGTS));
    }
    EXPECT_EQ(Conta("SIMPLES where MATRICULA = 20"), 3);

    // Blank line, employee, credits, deductions and net, in that order: 5792.48 - 110.69 =
    // 5681.79. Only the end of each line is compared, which leaves the padding between label and
    // amount free to change.
    ASSERT_EQ(memo.size(), 5);
    EXPECT_EQ(memo[0], QString());
    EXPECT_EQ(memo[1], QStringLiteral("20 - Teresa"));
    EXPECT_TRUE(memo[2].startsWith(QStringLiteral("Total Créditos: "))) << memo[2].toStdString();
    EXPECT_EQ(memo[2].trimmed().right(8), QStringLiteral("5.792,48"));
    EXPECT_EQ(memo[3].trimmed().right(6), QStringLiteral("110,69"));
    EXPECT_EQ(memo[4].trimmed().right(8), QStringLiteral("5.681,79"));
}

// Saving again replaces the whole termination: stale items and the rows of the
// month it was dated in before go.
TEST_F(GravaRescisao, GravarNovamenteSubstituiTudo)
{
    Rescinde();
    // Item 40 lies beyond the 15 items a save writes, so updating items one by one would leave it
    // behind; only deleting them first removes it. FGTS row 4 likewise is one this save does not
    // write itself, yet it must go.
    Executa({"insert into VERBA_RESCISORIA (MATRICULA, ID_ITEM, ID_RUBRICA, DESCRICAO) values (20, 40, '1.050', 'x')",
             "insert into FGTS (MATRICULA, ANO_REFERENCIA, MES_REFERENCIA, ID_REFERENCIA) values (20, 2024, 5, 4)",
             // Another kind and another month stay.
             "insert into GPS (MATRICULA, ANO_REFERENCIA, MES_REFERENCIA, ID_REFERENCIA) values (20, 2024, 5, 2)",
             "insert into SIMPLES (MATRICULA, ANO, MES, ID_REFERENCIA) values (20, 2024, 4, 32)"});
    Rescinde();
    EXPECT_EQ(Conta("VERBA_RESCISORIA where MATRICULA = 20"), 15);
    EXPECT_EQ(Conta("FGTS where MATRICULA = 20"), 2);

    // Moving the date to June must clear the rows of May, the month of the previous save. The save
    // therefore has to know the old date before the termination row is replaced.
    Rescinde("05/06/2024");
    EXPECT_EQ(Texto("select DT_RESCISAO from RESCISAO where MATRICULA = 20"), QStringLiteral("05/06/2024"));
    EXPECT_EQ(Conta("FGTS where MATRICULA = 20 and MES_REFERENCIA = 5"), 0);
    EXPECT_EQ(Conta("GPS where MATRICULA = 20 and MES_REFERENCIA = 5 and ID_REFERENCIA = 4"), 0);
    EXPECT_EQ(Conta("SIMPLES where MATRICULA = 20 and MES = 5"), 0);
    EXPECT_GT(Conta("FGTS where MATRICULA = 20 and MES_REFERENCIA = 6"), 0);
    EXPECT_GT(Conta("SIMPLES where MATRICULA = 20 and MES = 6"), 0);
    EXPECT_EQ(Conta("GPS where MATRICULA = 20 and MES_REFERENCIA = 5 and ID_REFERENCIA = 2"), 1);
    EXPECT_EQ(Conta("SIMPLES where MATRICULA = 20 and MES = 4"), 1);
}

// Results set by hand: the due dates, the SIMPLES start and the FGTS option.
TEST_F(GravaRescisao, VencimentosSimplesEOpcaoFGTS)
{
    // Skips Calcula, so the save sees just the values set here. They are set after Prepara because
    // that call resets the calculation.
    const auto grava = [&](const QString& tipo, const char* data, const char* opcao) {
        Prepara(tipo, data);
        calculo->prvDtOpcaoFGTS = QString::fromLatin1(opcao);
        calculo->prvVrINSSEmpregadoSalario = 50;
        calculo->prvValorGPS = 50;
        calculo->prvVrFGTSMesRescisao = 40;
        calculo->prvBaseFGTSMesRescisao = 500;
        calculo->GravaRescisao();
    };
    const QString fgts5 = "from FGTS where MATRICULA = 20 and ID_REFERENCIA = 5";

    // Worked notice ending Friday 17/05/2024: the Saturday after goes forward.
    grava(kTrabalhado, "17/05/2024", "01/03/2023");
    // The notice type picks the due-date rule. Worked notice takes the day after, 18/05, a
    // Saturday, and moves on to Monday 20/05; indemnified notice takes ten days and moves back, as
    // in the first test.
    EXPECT_EQ(Texto("select DT_VENCIMENTO " + fgts5), QStringLiteral("20/05/2024"));
    EXPECT_EQ(Texto("select DT_VENCIMENTO_FGTS from SIMPLES where MATRICULA = 20 and ID_REFERENCIA = 32"),
              QStringLiteral("20/05/2024"));

    // Option after the month: the deletes run, nothing is written.
    grava(kTrabalhado, "17/05/2024", "01/06/2024");
    // The previous save had written an FGTS row, so a count of zero proves both the delete and the
    // skipped insert.
    EXPECT_EQ(Conta("FGTS where MATRICULA = 20"), 0);
    // Day zero of the date system is no option.
    grava(kTrabalhado, "17/05/2024", "30/12/1899");
    EXPECT_EQ(Conta("FGTS where MATRICULA = 20"), 0);
    // The option is measured against the end of the month, not the termination date: 31/05 comes
    // after 17/05 and still counts. Only the month's FGTS was set, so there is one row and none
    // for the notice.
    grava(kTrabalhado, "17/05/2024", "31/05/2024");
    EXPECT_EQ(Conta("FGTS where MATRICULA = 20"), 1);

    // Two dates one day apart pin the start of the SIMPLES rows: none for 30/09/2015, while the
    // GPS is still written, and one for 01/10/2015. The count without a month also shows that the
    // rows of May 2024 went when the date moved.
    grava(kIndenizado, "30/09/2015", "01/03/2015");
    EXPECT_EQ(Conta("SIMPLES where MATRICULA = 20"), 0);
    EXPECT_EQ(Conta("GPS where MATRICULA = 20 and MES_REFERENCIA = 9"), 1);
    grava(kIndenizado, "01/10/2015", "01/03/2015");
    EXPECT_EQ(Conta("SIMPLES where MATRICULA = 20 and ANO = 2015 and MES = 10"), 1);
    EXPECT_EQ(Conta("SIMPLES where MATRICULA = 20 and ID_REFERENCIA = 32"), 1);
}

// The month's vacation enters SIMPLES 35 through its INSS balance, and the income
// tax gives a DARF.
TEST_F(GravaRescisao, FeriasDoMesEDARF)
{
    Prepara(kIndenizado, "30/04/2025");
    // Only the balance and the two tax amounts are set. Row 35 then gets its bases from the
    // balance but no employee INSS, and without INSS amounts no GPS row appears.
    calculo->prvSaldoFeriasParaINSS = 533.33;
    calculo->prvIRSalario = 12.50;
    calculo->prvIRDecimo = 3.10;
    calculo->GravaRescisao();
    EXPECT_DOUBLE_EQ(Dbl("select VR_BASE_INSS from SIMPLES where MATRICULA = 20 and ID_REFERENCIA = 35"), 533.33);
    EXPECT_DOUBLE_EQ(Dbl("select VR_BASE_FGTS from SIMPLES where MATRICULA = 20 and ID_REFERENCIA = 35"), 533.33);
    EXPECT_DOUBLE_EQ(Dbl("select VR_INSS_EMPREGADO from SIMPLES where MATRICULA = 20 and ID_REFERENCIA = 35"), 0);
    EXPECT_DOUBLE_EQ(Dbl("select VR_IRRF from SIMPLES where MATRICULA = 20 and ID_REFERENCIA = 32"), 12.50);
    EXPECT_DOUBLE_EQ(Dbl("select VR_IRRF from SIMPLES where MATRICULA = 20 and ID_REFERENCIA = 34"), 3.10);
    // One DARF row covers both taxes, 12.50 + 3.10 = 15.60, while SIMPLES keeps them apart in rows
    // 32 and 34.
    EXPECT_DOUBLE_EQ(Dbl("select VR_TOTAL from DARF where MATRICULA = 20 and ID_REFERENCIA = 4"), 15.60);
    EXPECT_EQ(Texto("select DT_VENCIMENTO from DARF where MATRICULA = 20"), QStringLiteral("07/05/2025"));
    EXPECT_EQ(Conta("GPS where MATRICULA = 20"), 0);
}

// Alimony per beneficiary, each its own amount: "Ana" does not take "Ana Maria"'s.
TEST_F(GravaRescisao, PensaoPorBeneficiario)
{
    // One name is the beginning of another, which is what could mix up their amounts. Bruno has no
    // lines in the statement and no CPF.
    Executa({"insert into PENSAO_ALIMENTICIA (MATRICULA, ID_BENEFICIARIO, BENEFICIARIO, CPF) values "
             "(20, 1, 'Ana', '11111111111')",
             "insert into PENSAO_ALIMENTICIA (MATRICULA, ID_BENEFICIARIO, BENEFICIARIO, CPF) values "
             "(20, 2, 'Ana Maria', '22222222222')",
             "insert into PENSAO_ALIMENTICIA (MATRICULA, ID_BENEFICIARIO, BENEFICIARIO) values (20, 3, 'Bruno')"});
    Prepara(kIndenizado, "15/06/2018");
    TRegArrayPensao p;
    p.Quantidade = 3;
    // Parallel lists: position i in each describes the same beneficiary, so they must all have
    // Quantidade entries.
    p.IdBeneficiario = {1, 2, 3};
    p.NoBeneficiario = {"Ana", "Ana Maria", "Bruno"};
    p.PercentualRL = p.PercentualRB = p.PercentualSM = p.ValorFixo = {0, 0, 0};
    calculo->prvRegArrayPensao = p;
    calculo->prvRegArrayPensaoDecimo = p;
    // The lines are matched by their text, rubric description plus " - " plus name, so the
    // description is read from the table instead of being written out here.
    const QString pensao = dac->GetTableValue("RUBRICA", "ID_RUBRICA", "'2.100'", "DESCRICAO", "Default");
    const QString decimo = dac->GetTableValue("RUBRICA", "ID_RUBRICA", "'2.122'", "DESCRICAO", "Default");
    linhas->AdicionaTexto("2.100", pensao + " - Ana", 100.00, 0, "D", "---");
    linhas->AdicionaTexto("2.100", pensao + " - Ana Maria", 200.00, 0, "D", "---");
    linhas->AdicionaTexto("2.100", pensao + " - Ana Maria", 25.50, 0, "D", "---");
    linhas->AdicionaTexto("2.122", decimo + " - Ana Maria", 30.00, 0, "D", "---");
    calculo->GravaRescisao();

    const auto vr = [&](int ref, int id) {
        return Dbl(QStringLiteral("select VR_PENSAO from PENSAO where MATRICULA = 20 and ANO_REFERENCIA = 2018 and "
                                  "MES_REFERENCIA = 6 and ID_REFERENCIA = %1 and ID_BENEFICIARIO = %2")
                       .arg(ref)
                       .arg(id));
    };
    // Every beneficiary gets a row in both kinds, even with nothing to pay. These counts are
    // needed beside the zero amounts below, which alone would not show that a row is there.
    EXPECT_EQ(Conta("PENSAO where MATRICULA = 20 and ID_REFERENCIA = 1"), 3);
    // The 13th's rows are the termination's own (4), beside the 13th payroll's (3).
    EXPECT_EQ(Conta("PENSAO where MATRICULA = 20 and ID_REFERENCIA = 4"), 3);
    EXPECT_DOUBLE_EQ(vr(1, 1), 100.00);
    // Two lines of the same beneficiary are added up: 200.00 + 25.50. A match on the start of the
    // name would have given Ana 325.50.
    EXPECT_DOUBLE_EQ(vr(1, 2), 225.50);
    EXPECT_DOUBLE_EQ(vr(1, 3), 0.00);
    EXPECT_DOUBLE_EQ(vr(4, 1), 0.00);
    EXPECT_DOUBLE_EQ(vr(4, 2), 30.00);
    // The array filled above sets no CPF, so the value has to come from PENSAO_ALIMENTICIA.
    EXPECT_EQ(Texto("select CPF from PENSAO where MATRICULA = 20 and ID_BENEFICIARIO = 2 and ID_REFERENCIA = 1"),
              QStringLiteral("22222222222"));
}

// Alimony in a termination of 2025: 20 % of the gross, on the month's salary
// (725,81 for 15 days: 145,16) and on the 13th the statement pays (5/12 and the
// projected avo, 750,00: 150,00), each out of its income-tax base: 725,81 - 54,44
// - 145,16 = 526,21 and 750,00 - 56,25 - 150,00 = 543,75.
TEST_F(GravaRescisao, PensaoAlimenticiaDoSalarioEDoDecimo)
{
    Executa({"insert into PENSAO_ALIMENTICIA (MATRICULA, ID_BENEFICIARIO, BENEFICIARIO, CPF, PERCENTUAL, "
             "INCIDENCIA, VALOR, ANO_INICIO, MES_INICIO, SITUACAO, DT_REF, IC_SALARIO, IC_DECIMO, IC_FERIAS) values "
             "(20, 1, 'Lucas', '12345678909', 20, 'RB', 0, 2025, 1, 'Registrada', '01.01.2025', 'S', 'S', 'N')"});
    Rescinde("15/05/2025");

    // LIST joins the rows into one string, so a single comparison checks the number of rows, their
    // order and their contents. The inner select fixes the order, and the cast to two decimals
    // keeps the text of the amounts exact.
    EXPECT_EQ(Texto("select list(ID_RUBRICA || ':' || DESCRICAO || ':' || cast(VR_RUBRICA as numeric(18, 2)), ',') "
                    "from (select * from VERBA_RESCISORIA where MATRICULA = 20 and ID_RUBRICA in ('2.100', '2.122') "
                    "order by ID_ITEM)"),
              QStringLiteral("2.100:Pensão Alimentícia - Lucas:145.16,2.122:Pensão Alimentícia - Décimo - Lucas:150.00"));
    EXPECT_EQ(Texto("select list(ID_REFERENCIA || ':' || BENEFICIARIO || ':' || CPF || ':' || "
                    "cast(VR_PENSAO as numeric(18, 2)), ',') from (select * from PENSAO where MATRICULA = 20 and "
                    "ANO_REFERENCIA = 2025 and MES_REFERENCIA = 5 order by ID_REFERENCIA)"),
              QStringLiteral("1:Lucas:12345678909:145.16,4:Lucas:12345678909:150.00"));
    const auto baseIRRF = [&](int ref) {
        return Dbl(QStringLiteral("select VR_BASE_IRRF from SIMPLES where MATRICULA = 20 and ANO = 2025 and MES = 5 "
                                  "and ID_REFERENCIA = %1")
                       .arg(ref));
    };
    EXPECT_DOUBLE_EQ(baseIRRF(32), 526.21);
    EXPECT_DOUBLE_EQ(baseIRRF(34), 543.75);
}

// A failing step leaves nothing of the employee, and says which step failed.
TEST_F(GravaRescisao, FalhaDesfazTudo)
{
    // The trigger makes any write to FGTS fail, which stops the save partway through.
    Executa({"create exception E_FALHA_TESTE 'falha de teste'",
             "create trigger T_FALHA_TESTE for FGTS before insert or update as begin exception E_FALHA_TESTE; end"});
    Prepara(kIndenizado, "15/05/2024");
    // Calculation and items stay outside the try block, so an error in them cannot pass for the
    // expected failure of the save.
    calculo->Calcula();
    calculo->MontaVerbasRescisorias();
    memo.clear();
    try {
        calculo->GravaRescisao();
        FAIL() << "a gravação deveria falhar";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "Erro ao atualizar FGTS");
    }
    EXPECT_EQ(Conta("RESCISAO where MATRICULA = 20"), 0);
    EXPECT_EQ(Conta("VERBA_RESCISORIA where MATRICULA = 20"), 0);
    EXPECT_EQ(Conta("GPS where MATRICULA = 20"), 0);
    EXPECT_EQ(Texto("select SITUACAO from EMPREGADO where MATRICULA = 20"), QStringLiteral("A"));
    EXPECT_EQ(Texto("select DT_DEMISSAO from EMPREGADO where MATRICULA = 20"), QString());
    // The summary lines are logged only for a save that succeeded; a failed one must not announce
    // totals.
    EXPECT_TRUE(memo.isEmpty());
}

// A salary of the month processed since the window looked refuses the save: the
// termination would pay the month beside it. Nothing of the termination is
// written, and the salary keeps its guide rows.
TEST_F(GravaRescisao, SalarioDoMesProcessadoRecusaAGravacao)
{
    // April's salary and the guide rows of other kinds are there to show that the refusal touches
    // nothing: all of them must still be present afterwards.
    Executa({"insert into SALARIO (MATRICULA, ANO, MES) values (20, 2024, 5)",
             "insert into SALARIO (MATRICULA, ANO, MES) values (20, 2024, 4)",
             "insert into GPS (MATRICULA, ANO_REFERENCIA, MES_REFERENCIA, ID_REFERENCIA, VR_GPS) values "
             "(20, 2024, 5, 1, 100)",
             "insert into SIMPLES (MATRICULA, ANO, MES, ID_REFERENCIA) values (20, 2024, 5, 10)"});
    try {
        Rescinde();
        FAIL() << "a gravação deveria ser recusada";
    } catch (const std::exception& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()),
                  QString::fromUtf8("O salário de 05/2024 deste empregado já foi processado: a rescisão paga o saldo "
                                    "de salário do mês dela e encerra o contrato, e o mês seria pago duas vezes.\r\n"
                                    "Exclua primeiro o salário de 05/2024 em \"Histórico Salários\" (botão "
                                    "\"Excluir\") e depois inclua a rescisão na lista."));
    }
    EXPECT_EQ(Conta("SALARIO where MATRICULA = 20"), 2);
    EXPECT_EQ(Conta("GPS where MATRICULA = 20 and MES_REFERENCIA = 5 and ID_REFERENCIA = 1"), 1);
    EXPECT_EQ(Conta("SIMPLES where MATRICULA = 20 and MES = 5 and ID_REFERENCIA = 10"), 1);
    EXPECT_EQ(Conta("RESCISAO where MATRICULA = 20"), 0);
    EXPECT_EQ(Conta("VERBA_RESCISORIA where MATRICULA = 20"), 0);
    EXPECT_EQ(Conta("GPS where MATRICULA = 20 and ID_REFERENCIA = 4"), 0);
    EXPECT_EQ(Texto("select DT_DEMISSAO from EMPREGADO where MATRICULA = 20"), QString());
    // The refusal must also close the update transaction, or its locks would remain and the next
    // save would start inside it.
    EXPECT_FALSE(dac->ADUpdateTransaction->Active());
}

// Two workstations terminating the same employee at once: the second names the
// employee and keeps nothing, whether the other writes the termination for the
// first time or rewrites it; once the other is done, it saves.
TEST_F(GravaRescisao, OutraEstacaoProcessandoOMesmoEmpregadoNomeiaOEmpregadoENadaGrava)
{
    const QString esperado = QString::fromUtf8(
        "O empregado 20 - Teresa está sendo processado em outra estação de trabalho.\r\n"
        "Nada foi gravado para ele aqui. Processe-o de novo quando a outra estação terminar.");
    // daOutra is the statement the other workstation has run but not committed. An insert blocks
    // through the duplicate key, although its row cannot be seen from here, and an update blocks
    // through the row's lock.
    struct Caso {
        const char* nome;
        bool rescindidoAntes;
        const char* daOutra;
    };
    const Caso casos[] = {
        {"primeira vez", false, "insert into RESCISAO (MATRICULA) values (20)"},
        {"de novo", true, "update RESCISAO set VR_SALDO_FGTS = 1 where MATRICULA = 20"},
    };
    // One second of lock wait, not the usual ten.
    dac->ADUpdateTransaction->Options.LockTimeout = 1;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The previous case ends with a saved termination. Without these deletes the insert of the
        // first kind would meet an existing row, and the cases would depend on their order.
        Executa({"delete from VERBA_RESCISORIA where MATRICULA = 20", "delete from RESCISAO where MATRICULA = 20"});
        if (c.rescindidoAntes) Rescinde();
        // State before the attempt. In the first case this is 0 items and "<nenhuma>", in the
        // second the saved termination; both must read the same afterwards.
        const int verbas = Conta("VERBA_RESCISORIA where MATRICULA = 20");
        const QString saldo = Texto("select VR_SALDO_FGTS from RESCISAO where MATRICULA = 20");

        TfxDAC outra;   // a second attachment to the same database
        outra.StartUpdateTransaction();
        outra.ComandoExecute(QString::fromLatin1(c.daOutra), "Update");
        try {
            Rescinde();
            // ADD_FAILURE instead of FAIL, which would return at once and skip the rollback of the
            // other connection.
            ADD_FAILURE() << "saved";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), esperado);
        }
        EXPECT_FALSE(dac->ADUpdateTransaction->Active());
        // Releases the lock and drops the other station's change. It must come before the next
        // Rescinde, which would otherwise run into the same lock and throw out of the test.
        outra.RollbackUpdateTransaction();

        EXPECT_EQ(Conta("VERBA_RESCISORIA where MATRICULA = 20"), verbas);
        EXPECT_EQ(Texto("select VR_SALDO_FGTS from RESCISAO where MATRICULA = 20"), saldo);
        Rescinde();
        EXPECT_GT(Conta("VERBA_RESCISORIA where MATRICULA = 20"), 0);
    }
}
