/*
 * Checks how a dated table of contribution brackets is found, replaced and deleted in a real
 * database. A month and year become a reference date, and that date picks the table to load, save
 * or delete. The fixture fills two INSS tables of different shape, so brackets carried over from
 * one to the other would show. Saving and deleting are called with no transaction opened by the
 * test, and must leave none active.
 */
#include "bancoregistros.h"
#include "registers/calculos/tabelafaixas.h"
#include "platform/excecao.h"

namespace {

class TabelaFaixas : public BancoRegistros {
protected:
    void SetUp() override
    {
        BancoRegistros::SetUp();
        consulta.Connection = dac->ADConnection;
        // January: four brackets; March: two, and a row of a bracket the window does not know.
        Executa({"insert into INSS_FAIXAS values ('01.01.2024', 1, 2024, 1, 0, 1412, 7.5, 8)",
                 "insert into INSS_FAIXAS values ('01.01.2024', 2, 2024, 1, 1412.01, 2666.68, 9, 8)",
                 "insert into INSS_FAIXAS values ('01.01.2024', 3, 2024, 1, 2666.69, 4000.03, 12, 8)",
                 "insert into INSS_FAIXAS values ('01.01.2024', 4, 2024, 1, 4000.04, 7786.02, 14, 8)",
                 "insert into INSS_FAIXAS values ('01.03.2024', 1, 2024, 3, 0, 1500, 8, 9)",
                 "insert into INSS_FAIXAS values ('01.03.2024', 2, 2024, 3, 1500.01, 9000, 10, 9)",
                 "insert into INSS_FAIXAS values ('01.03.2024', 5, 2024, 3, 9000.01, 10000, 20, 9)"});
    }
    TADQuery consulta;
};

} // namespace

TEST_F(TabelaFaixas, VigoraAUltimaTabelaAteOMesSemMisturarDatas)
{
    const TFamiliaFaixas& inss = FamiliaFaixasINSS();
    struct Caso {
        int mes, ano;
        int mesTabela;        // 0: none
        int faixasLidas;
        double finalFaixa2;
        double empregador;
    };
    const Caso casos[] = {
        {12, 2023, 0, 0, 0, 0},
        {1, 2024, 1, 4, 2666.68, 8},
        {2, 2024, 1, 4, 2666.68, 8},
        {3, 2024, 3, 2, 9000, 9},   // bracket 5 is not the window's; brackets 3 and 4 are not January's
        {7, 2030, 3, 2, 9000, 9},
    };
    for (const Caso& c : casos) {
        // The latest table dated up to the reference month is taken whole: February and January
        // 2024 both read January's, and July 2030 still reads March's. Before the first table the
        // date is invalid and the figures are 0.
        const TTabelaFaixas t = CarregaTabelaFaixas(consulta, inss, DataReferenciaFaixas(c.mes, c.ano));
        EXPECT_EQ(t.Data.isValid() ? t.Data.month() : 0, c.mesTabela) << c.mes << "/" << c.ano;
        int lidas = 0;
        for (const TFaixaTabela& f : t.Faixas) lidas += f.Lida ? 1 : 0;
        EXPECT_EQ(lidas, c.faixasLidas) << c.mes << "/" << c.ano;
        EXPECT_DOUBLE_EQ(t.Faixas[1].Final, c.finalFaixa2) << c.mes << "/" << c.ano;
        EXPECT_DOUBLE_EQ(t.Gerais[0], c.empregador) << c.mes << "/" << c.ano;
    }
    EXPECT_FALSE(DataReferenciaFaixas(0, 2024).isValid());
    EXPECT_FALSE(DataReferenciaFaixas(13, 2024).isValid());
    EXPECT_FALSE(DataReferenciaFaixas(1, 0).isValid());
}

TEST_F(TabelaFaixas, InsercaoQueFalhaDesfazAExclusaoDaTabelaAnterior)
{
    const TFamiliaFaixas& inss = FamiliaFaixasINSS();
    TTabelaFaixas nova = CarregaTabelaFaixas(consulta, inss, DataReferenciaFaixas(1, 2024));
    // The changed rate tells the tables apart: finding 14 again in the database, not 15, shows
    // that the old rows came back.
    nova.Faixas[3].Valores[0] = 15;
    // The exception is committed first because the trigger refers to it by name.
    dac->StartUpdateTransaction();
    dac->ComandoExecute("create exception E_TESTE_FAIXA 'faixa recusada'", "Update");
    dac->CommitUpdateTransaction();
    dac->StartUpdateTransaction();
    dac->ComandoExecute("create trigger T_TESTE_FAIXA for INSS_FAIXAS before insert as begin "
                        "if (new.FAIXA = 3) then exception E_TESTE_FAIXA; end",
                        "Update");
    dac->CommitUpdateTransaction();

    try {
        GravaTabelaFaixas(*dac, consulta, inss, DataReferenciaFaixas(1, 2024), nova);
        FAIL() << "gravou";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Erro ao gravar dados!");
    }
    EXPECT_FALSE(dac->ADDefaultTransaction->Active());
    EXPECT_EQ(Le("select count(*) from INSS_FAIXAS where DATA = '01.01.2024'"), "4");
    EXPECT_EQ(Le("select count(*) from INSS_FAIXAS where DATA = '01.01.2024' and PC_EMPREGADO = 14"), "1");

    // Deleting a table leaves the others.
    ExcluiTabelaFaixas(*dac, consulta, inss, DataReferenciaFaixas(3, 2024));
    // March's three rows go, including bracket 5, which loading passes over; the 4 left are
    // January's.
    EXPECT_FALSE(dac->ADDefaultTransaction->Active());
    EXPECT_EQ(Le("select count(*) from INSS_FAIXAS"), "4");
}
