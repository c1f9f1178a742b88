#include "vidalaboral.h"
#include "core/base/global.h"
#include "core/base/numeros.h"
#include "payroll/calculos/calculodecimo.h"
#include "payroll/processamento/linhascontracheque.h"
#include "platform/excecao.h"
#include <memory>

// The save of the 13th salary on the shared fixture (tests/common/vidalaboral.h):
// employee 7 "Rosa" (1.412,00 in 2024, 12 avos, 10 days of sickness benefit, the
// advance 715,19 and the second instalment 1.439,40 of test_calculodecimo.cpp),
// employee 8 "Joana" (3.000,00, FGTS option, no INSS table before 2020). Guide rows
// are due on day 7 of the next month, moved back to a working day of São Paulo.

namespace {

class GravaDecimo : public VidaLaboral {
protected:
    void SetUp() override
    {
        VidaLaboral::SetUp();
        if (HasFatalFailure()) return;
        DefineUxPreferences();
        linhas = std::make_unique<TLinhasContracheque>(*dac, 800);
        linhas->Cria();
        calculo = std::make_unique<TCalculoDecimo>(*dac, *linhas);
        // The 13th of a terminated employee is paid by the termination; Rosa's
        // dismissal of 2025 does not matter to these years.
        Executa({"update EMPREGADO set DT_DEMISSAO = null where MATRICULA = 7"});
    }

    // One employee's instalment, calculated and saved as the run does.
    TCalculoDecimo& Processa(int matricula, TParcelaDecimo parcela, int mes, int ano)
    {
        calculo->LimpaVariaveis();
        linhas->Limpa();
        calculo->prvMatricula = QString::number(matricula);
        calculo->Parcela = parcela;
        calculo->Mes = mes;
        calculo->Ano = ano;
        calculo->Calcula();
        calculo->GravaDecimo();
        return *calculo;
    }

    double Valor(const QString& sql) { return dac->ComandoSelectDbl(sql, "Default"); }
    QString Texto(const QString& sql) { return dac->ComandoSelect(sql, "Default").trimmed(); }
    int Conta(const QString& sql) { return dac->ComandoSelectInt(sql, "Default"); }

    std::unique_ptr<TLinhasContracheque> linhas;
    std::unique_ptr<TCalculoDecimo> calculo;
};

constexpr auto Primeira = TParcelaDecimo::Primeira;
constexpr auto Segunda = TParcelaDecimo::Segunda;

} // namespace

TEST_F(GravaDecimo, PrimeiraParcelaGravaDecimoContrachequeFGTSESimples)
{
    Processa(7, Primeira, 11, 2024);
    const QString decimo = " from DECIMO where MATRICULA = 7 and ID_PARCELA = 1 and ANO = 2024";
    struct Coluna {
        const char* coluna;
        double valor;
    };
    // 366 days with 10 of sickness benefit, 12 avos; the advance carries no INSS.
    const Coluna colunas[] = {
        {"MES", 11}, {"QT_DIAS_TRABALHADOS", 366}, {"QT_FALTAS", 0}, {"QT_DIAS_AUXILIO_DOENCA", 10},
        {"QT_DIAS_LICENCA_MATERNIDADE", 0}, {"QT_AVOS", 12}, {"QT_DEPENDENTES", 1}, {"PC_FGTS", 8},
        {"VR_BASE_INSS", 0}, {"VR_BASE_FGTS", 715.19}, {"VR_BASE_IRRF", 0}, {"VR_INSS_EMPREGADO", 0},
        {"VR_INSS_EMPREGADOR", 0}, {"VR_FGTS", 57.22},
    };
    for (const Coluna& c : colunas)
        EXPECT_NEAR(Valor(QStringLiteral("select %1").arg(c.coluna) + decimo), c.valor, 1e-9) << c.coluna;

    const QString contracheque = " from CONTRACHEQUE_DECIMO where MATRICULA = 7 and ID_PARCELA = 1 and ANO = 2024";
    EXPECT_EQ(Conta("select count(*)" + contracheque), 6);
    EXPECT_EQ(Texto("select list(ID_RUBRICA || ':' || ID_ITEM || ':' || MES, ',') from (select ID_RUBRICA, ID_ITEM, "
                    "MES" + contracheque + " order by ID_ITEM)"),
              "1.006:1:11,1.013:2:11,1.014:3:11,8.001:4:11,8.002:5:11,8.003:6:11");
    EXPECT_EQ(Texto("select DESCRICAO || '/' || TRIBUTACAO" + contracheque + " and ID_ITEM = 2"),
              "Hora Extra Diurna (0,80 horas a 50,00%)/NNS");
    EXPECT_NEAR(Valor("select QUANTIDADE" + contracheque + " and ID_ITEM = 2"), 0.80, 1e-9);

    // 07/12/2024 is a Saturday.
    const QString fgts = " from FGTS where MATRICULA = 7 and ANO_REFERENCIA = 2024 and MES_REFERENCIA = 11 and "
                         "ID_REFERENCIA = 3";
    EXPECT_NEAR(Valor("select VR_BASE_CALCULO" + fgts), 715.19, 1e-9);
    EXPECT_NEAR(Valor("select VR_FGTS" + fgts), 57.22, 1e-9);
    EXPECT_NEAR(Valor("select PC_FGTS" + fgts), 8, 1e-9);
    EXPECT_EQ(Texto("select DT_VENCIMENTO" + fgts), "06/12/2024");
    const QString simples = " from SIMPLES where MATRICULA = 7 and ANO = 2024 and MES = 11 and ID_REFERENCIA = 21";
    EXPECT_NEAR(Valor("select VR_IC_FGTS" + simples), 22.89, 1e-9);
    EXPECT_NEAR(Valor("select VR_FGTS" + simples), 57.22, 1e-9);
    EXPECT_NEAR(Valor("select VR_INSS_EMPREGADO + VR_INSS_EMPREGADOR + VR_SAT + VR_IRRF" + simples), 0, 1e-9);
    for (const char* coluna : {"DT_VENCIMENTO_INSS", "DT_VENCIMENTO_SAT", "DT_VENCIMENTO_FGTS", "DT_VENCIMENTO_IRRF"})
        EXPECT_EQ(Texto(QStringLiteral("select %1").arg(coluna) + simples), "06/12/2024") << coluna;
    EXPECT_EQ(Conta("select count(*) from GPS where MATRICULA = 7"), 0);
    EXPECT_EQ(Conta("select count(*) from DARF where MATRICULA = 7"), 0);
    EXPECT_EQ(Conta("select count(*) from PENSAO where MATRICULA = 7"), 0);

    EXPECT_EQ(calculo->TotaisGravacao(),
              (QStringList{"Total Créditos:             715,19", "Total Débitos :               0,00",
                           "Valor Líquido :             715,19", ""}));
}

TEST_F(GravaDecimo, SegundaParcelaGPSFGTS7ESimples22UmaVezPorAno)
{
    Processa(7, Primeira, 11, 2024);
    // Twice, the first time filed under November: the rows of the year are replaced.
    Processa(7, Segunda, 11, 2024);
    Processa(7, Segunda, 12, 2024);

    EXPECT_EQ(Conta("select count(*) from DECIMO where MATRICULA = 7 and ID_PARCELA = 2"), 1);
    EXPECT_EQ(Conta("select count(*) from DECIMO where MATRICULA = 7 and ID_PARCELA = 2 and MES = 12"), 1);
    EXPECT_EQ(Conta("select count(*) from CONTRACHEQUE_DECIMO where MATRICULA = 7 and ID_PARCELA = 2"), 8);
    EXPECT_EQ(Conta("select count(*) from CONTRACHEQUE_DECIMO where MATRICULA = 7 and ID_PARCELA = 1"), 6);
    // 24 h / 11 of average: the quantity is kept with two decimals.
    EXPECT_NEAR(Valor("select QUANTIDADE from CONTRACHEQUE_DECIMO where MATRICULA = 7 and ID_PARCELA = 2 and "
                      "ID_ITEM = 2"),
                2.18, 1e-9);

    // 108,37 + 115,15, paid in December, due 07/01/2025.
    EXPECT_EQ(Conta("select count(*) from GPS where MATRICULA = 7"), 1);
    const QString gps = " from GPS where MATRICULA = 7 and ANO_REFERENCIA = 2024 and MES_REFERENCIA = 12 and "
                        "ID_REFERENCIA = 3";
    EXPECT_NEAR(Valor("select VR_GPS" + gps), 223.52, 1e-9);
    EXPECT_NEAR(Valor("select VR_TOTAL" + gps), 223.52, 1e-9);
    EXPECT_NEAR(Valor("select VR_INSS_EMPREGADO" + gps), 108.37, 1e-9);
    EXPECT_NEAR(Valor("select VR_INSS_EMPREGADOR" + gps), 115.15, 1e-9);
    EXPECT_EQ(Texto("select ANO_RECOLHIMENTO || '/' || MES_RECOLHIMENTO" + gps), "2024/12");
    EXPECT_EQ(Texto("select DT_VENCIMENTO" + gps), "07/01/2025");
    EXPECT_EQ(Conta("select count(*)" + gps + " and DT_PAGAMENTO is null"), 1);

    // FGTS on what the advance did not carry; the advance's row 3 stays.
    const QString fgts = " from FGTS where MATRICULA = 7 and ANO_REFERENCIA = 2024 and ID_REFERENCIA = 7";
    EXPECT_EQ(Conta("select count(*)" + fgts), 1);
    EXPECT_NEAR(Valor("select VR_BASE_CALCULO" + fgts), 724.21, 1e-9);
    EXPECT_NEAR(Valor("select VR_FGTS" + fgts), 57.94, 1e-9);
    EXPECT_EQ(Texto("select DT_VENCIMENTO" + fgts), "07/01/2025");
    EXPECT_EQ(Conta("select count(*) from FGTS where MATRICULA = 7 and ID_REFERENCIA = 3"), 1);

    const QString simples = " from SIMPLES where MATRICULA = 7 and ANO = 2024 and ID_REFERENCIA = 22";
    EXPECT_EQ(Conta("select count(*)" + simples), 1);
    EXPECT_NEAR(Valor("select VR_SAT" + simples), 11.52, 1e-9);
    EXPECT_NEAR(Valor("select VR_IC_FGTS" + simples), 23.17, 1e-9);
    EXPECT_NEAR(Valor("select VR_BASE_INSS" + simples), 1439.40, 1e-9);
    EXPECT_EQ(Conta("select count(*) from SIMPLES where MATRICULA = 7 and ID_REFERENCIA = 21"), 1);
    // No income tax: no DARF.
    EXPECT_EQ(Conta("select count(*) from DARF where MATRICULA = 7"), 0);
}

TEST_F(GravaDecimo, DARFDaSegundaParcelaEPrimeiraReprocessadaNaoApagaGuias)
{
    // 5.000,00 from 01/12/2023: income tax 164,77 (test_calculodecimo.cpp).
    Executa({"insert into ALTERACAO_SALARIAL values (7, '01.12.2023', 2023, 12, 5000)"});
    Processa(7, Primeira, 11, 2023);
    Processa(7, Segunda, 12, 2023);
    Processa(7, Segunda, 12, 2023);
    const QString darf = " from DARF where MATRICULA = 7 and ANO_REFERENCIA = 2023 and ID_REFERENCIA = 3";
    EXPECT_EQ(Conta("select count(*)" + darf), 1);
    EXPECT_NEAR(Valor("select VR_PRINCIPAL" + darf), 164.77, 1e-9);
    EXPECT_NEAR(Valor("select VR_TOTAL" + darf), 164.77, 1e-9);
    EXPECT_EQ(Texto("select ANO_RECOLHIMENTO || '/' || MES_RECOLHIMENTO" + darf), "2023/12");
    EXPECT_EQ(Texto("select DT_VENCIMENTO" + darf), "05/01/2024");   // 07/01/2024 is a Sunday
    EXPECT_EQ(Conta("select count(*) from GPS where MATRICULA = 7 and ANO_REFERENCIA = 2023"), 1);

    // The guide administration marked the GPS paid; a new run of the advance keeps
    // both guides of the second instalment.
    Executa({"update GPS set DT_PAGAMENTO = '15.01.2024' where MATRICULA = 7 and ANO_REFERENCIA = 2023"});
    Processa(7, Primeira, 11, 2023);
    EXPECT_EQ(Conta("select count(*)" + darf), 1);
    EXPECT_EQ(Conta("select count(*) from GPS where MATRICULA = 7 and ANO_REFERENCIA = 2023 and "
                    "DT_PAGAMENTO = '15.01.2024'"),
              1);
    EXPECT_EQ(Conta("select count(*) from DECIMO where MATRICULA = 7 and ANO = 2023"), 2);

    // Without the raise the second instalment withholds nothing: its DARF goes.
    Executa({"delete from ALTERACAO_SALARIAL where MATRICULA = 7 and DT_ALTERACAO = '01.12.2023'"});
    Processa(7, Segunda, 12, 2023);
    EXPECT_EQ(Conta("select count(*)" + darf), 0);
}

TEST_F(GravaDecimo, SimplesSoParaAnosDesde2016)
{
    CadastraTabelasAntesDe2020();
    // Joana: no INSS table then, FGTS from the option.
    struct Caso {
        int ano;
        int simples;
    };
    const Caso casos[] = {{2015, 0}, {2016, 1}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.ano);
        Processa(8, Segunda, 12, c.ano);
        EXPECT_EQ(Conta(QStringLiteral("select count(*) from FGTS where MATRICULA = 8 and ANO_REFERENCIA = %1 and "
                                       "ID_REFERENCIA = 7 and VR_FGTS > 0")
                            .arg(c.ano)),
                  1);
        EXPECT_EQ(Conta(QStringLiteral("select count(*) from SIMPLES where MATRICULA = 8 and ANO = %1").arg(c.ano)),
                  c.simples);
    }
}

TEST_F(GravaDecimo, FalhaNumPassoDesfazTudoComAMensagemDoPasso)
{
    // A first save of the second instalment of 2023 without income tax, then with
    // the raise and one table refusing its row: nothing of the second run stays.
    Processa(7, Primeira, 11, 2023);
    Processa(7, Segunda, 12, 2023);
    const double gps = Valor("select VR_GPS from GPS where MATRICULA = 7 and ANO_REFERENCIA = 2023");
    ASSERT_GT(gps, 0);
    Executa({"insert into ALTERACAO_SALARIAL values (7, '01.12.2023', 2023, 12, 5000)"});
    struct Caso {
        const char* tabela;
        const char* restricao;
        const char* mensagem;
    };
    const Caso casos[] = {
        {"DARF", "VR_PRINCIPAL < 0", "Erro ao registrar DARF"},
        {"GPS", "VR_GPS < 0", "Erro ao registrar GPS!"},
        {"FGTS", "VR_FGTS < 0", "Erro ao atualizar FGTS"},
        {"SIMPLES", "VR_FGTS < 0", "Erro ao atualizar SIMPLES!"},
        {"CONTRACHEQUE_DECIMO", "VR_RUBRICA < 0", "Erro ao registrar Contracheque Décimo Terceiro Salário!"},
        {"DECIMO", "VR_FGTS < 0", "Erro ao registrar Décimo Terceiro Salário!"},
    };
    const QString decimo = " from DECIMO where MATRICULA = 7 and ID_PARCELA = 2 and ANO = 2023";
    const double base = Valor("select VR_BASE_INSS" + decimo);
    const int itens = Conta("select count(*) from CONTRACHEQUE_DECIMO where MATRICULA = 7 and ID_PARCELA = 2");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tabela);
        Executa({QStringLiteral("alter table %1 add constraint CK_TESTE check (%2)").arg(c.tabela, c.restricao)});
        try {
            Processa(7, Segunda, 12, 2023);
            ADD_FAILURE() << "saved";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8(c.mensagem));
        }
        Executa({QStringLiteral("alter table %1 drop constraint CK_TESTE").arg(c.tabela)});
        EXPECT_NEAR(Valor("select VR_BASE_INSS" + decimo), base, 1e-9);
        EXPECT_EQ(Conta("select count(*) from CONTRACHEQUE_DECIMO where MATRICULA = 7 and ID_PARCELA = 2"), itens);
        EXPECT_NEAR(Valor("select VR_GPS from GPS where MATRICULA = 7 and ANO_REFERENCIA = 2023"), gps, 1e-9);
        EXPECT_EQ(Conta("select count(*) from FGTS where MATRICULA = 7 and ANO_REFERENCIA = 2023 and "
                        "ID_REFERENCIA = 7"),
                  1);
        EXPECT_EQ(Conta("select count(*) from DARF where MATRICULA = 7"), 0);
        EXPECT_FALSE(dac->ADUpdateTransaction->Active());
    }
}

TEST_F(GravaDecimo, PensaoPorBeneficiarioSoNaSegundaParcela)
{
    CadastraTabelasAntesDe2020();
    // Employee 8 in 2018: 30 % of the gross for Lucas, 50,00 for Lia; a row of
    // another month of the year left by an earlier run, and one typed by hand.
    Executa({
        "insert into PENSAO_ALIMENTICIA (MATRICULA, ID_BENEFICIARIO, BENEFICIARIO, CPF, PERCENTUAL, INCIDENCIA, "
        "VALOR, ANO_INICIO, MES_INICIO, SITUACAO, DT_REF, IC_SALARIO, IC_DECIMO, IC_FERIAS) values "
        "(8, 1, 'Lucas', '11111111111', 30, 'RB', 0, 2015, 2, 'Registrada', '01.02.2015', 'S', 'S', 'S')",
        "insert into PENSAO_ALIMENTICIA (MATRICULA, ID_BENEFICIARIO, BENEFICIARIO, CPF, PERCENTUAL, INCIDENCIA, "
        "VALOR, ANO_INICIO, MES_INICIO, SITUACAO, DT_REF, IC_SALARIO, IC_DECIMO, IC_FERIAS) values "
        "(8, 2, 'Lia', '22222222222', 0, null, 50, 2015, 2, 'Registrada', '01.02.2015', 'S', 'S', 'S')",
        "insert into PENSAO (MATRICULA, ID_BENEFICIARIO, ANO_REFERENCIA, MES_REFERENCIA, ID_REFERENCIA, "
        "BENEFICIARIO, VR_PENSAO, IC_SYSTEM) values (8, 1, 2018, 11, 3, 'Lucas', 999, 'S')",
        "insert into PENSAO (MATRICULA, ID_BENEFICIARIO, ANO_REFERENCIA, MES_REFERENCIA, ID_REFERENCIA, "
        "BENEFICIARIO, VR_PENSAO, IC_SYSTEM) values (8, 1, 2018, 6, 3, 'Lucas', 10, 'N')",
    });
    Processa(8, Segunda, 12, 2018);
    const QString ref = " from PENSAO where MATRICULA = 8 and ANO_REFERENCIA = 2018 and ID_REFERENCIA = 3";
    EXPECT_EQ(Texto("select list(ID_BENEFICIARIO || ':' || MES_REFERENCIA || ':' || trim(coalesce(CPF, '')) || ':' || "
                    "IC_SYSTEM, ',') from (select *" + ref + " order by ID_BENEFICIARIO, MES_REFERENCIA)"),
              "1:6::N,1:12:11111111111:S,2:12:22222222222:S");
    // 30 % of 3.000,00 and the fixed 50,00, each beneficiary's own amount.
    EXPECT_NEAR(Valor("select VR_PENSAO" + ref + " and MES_REFERENCIA = 12 and ID_BENEFICIARIO = 1"), 900.00, 1e-9);
    EXPECT_NEAR(Valor("select VR_PENSAO" + ref + " and MES_REFERENCIA = 12 and ID_BENEFICIARIO = 2"), 50.00, 1e-9);

    // The advance deducts no alimony and leaves the second instalment's rows.
    Processa(8, Primeira, 11, 2018);
    EXPECT_EQ(Conta("select count(*)" + ref), 3);

    // A beneficiary cancelled since: its row goes with the next run.
    Executa({"update PENSAO_ALIMENTICIA set SITUACAO = 'Cancelada' where MATRICULA = 8 and ID_BENEFICIARIO = 2"});
    Processa(8, Segunda, 12, 2018);
    EXPECT_EQ(Conta("select count(*)" + ref + " and IC_SYSTEM = 'S'"), 1);
}
