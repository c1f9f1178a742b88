#include "registers/calculos/bancohoras.h"
#include "platform/excecao.h"
#include <gtest/gtest.h>

namespace {
const TRegDomingosFeriados kMes30{4, 1, 30};   // reflex 5 / 25

TRegLinhaBancoHoras Linha(TDateTime data, double diurnas, double noturnas, double diurnasDobradas = 0,
                          double noturnasDobradas = 0)
{
    TRegLinhaBancoHoras l;
    l.Data = data;
    l.HeDiurnas = diurnas;
    l.HeNoturnas = noturnas;
    l.HeDiurnasDobradas = diurnasDobradas;
    l.HeNoturnasDobradas = noturnasDobradas;
    l.PcHoNormal = 50;
    l.PcHoDobrada = 100;
    l.PcHoNoturna = 20;
    return l;
}
} // namespace

TEST(BancoHoras, VencimentoDozeMesesDepois)
{
    struct Caso { TDateTime data; TDateTime vencimento; };
    const Caso casos[] = {
        {EncodeDate(2024, 1, 31), EncodeDate(2025, 1, 31)},
        {EncodeDate(2024, 2, 29), EncodeDate(2025, 2, 28)},
        {EncodeDate(2023, 12, 31), EncodeDate(2024, 12, 31)},
    };
    for (const auto& c : casos) EXPECT_EQ(VencimentoBancoHoras(c.data), c.vencimento) << DateToStr(c.data).toStdString();
}

TEST(BancoHoras, ValorNaRescisao)
{
    struct Caso { TRegLinhaBancoHoras linha; double valor; double reflexo; };
    const TDateTime d = EncodeDate(2024, 4, 2);
    const Caso casos[] = {
        {Linha(d, 2, 0), 30.00, 6.00},
        {Linha(d, 0, 1), 20.52, 4.10},              // r(1 x 8/7) = 1,14; r(1,5 x 1,14 x 1,2 x 10)
        {Linha(d, 0, 0, 1.5, 0), 30.00, 6.00},      // Sunday at 100 %
        {Linha(d, 0, 0, 0, 2), 54.96, 10.99},       // r(2 x 8/7) = 2,29; r(2 x 2,29 x 1,2 x 10)
        {Linha(d, 2, 1), 50.52, 10.10},
        {Linha(d, 0, 0), 0, 0},
    };
    for (const auto& c : casos) {
        const TRegBancoHoras r = ValorBancoHoras({c.linha}, 10, kMes30);
        EXPECT_DOUBLE_EQ(r.VrHorasExtras, c.valor) << c.linha.HeDiurnas << " " << c.linha.HeNoturnas;
        EXPECT_DOUBLE_EQ(r.VrDSRHorasExtras, c.reflexo) << c.linha.HeDiurnas << " " << c.linha.HeNoturnas;
    }
}

TEST(BancoHoras, DiaJaPagoComoHoraExtraNaoEValorado)
{
    const TDateTime d1 = EncodeDate(2024, 4, 2), d2 = EncodeDate(2024, 4, 3);
    const QList<TRegLinhaBancoHoras> linhas = {Linha(d1, 2, 0), Linha(d1, 0, 1), Linha(d2, 0, 1)};
    QStringList consultas;
    const TRegBancoHoras r = ValorBancoHoras(linhas, 10, kMes30, [&](TDateTime data, const QString& periodo) {
        consultas << DateToStr(data) + " " + periodo;
        return data == d1 && periodo == "N";
    });
    EXPECT_EQ(consultas, (QStringList{"02/04/2024 D", "02/04/2024 N", "03/04/2024 N"}));
    EXPECT_DOUBLE_EQ(r.VrHorasExtras, 50.52);
    EXPECT_DOUBLE_EQ(r.VrDSRHorasExtras, 10.10);
    EXPECT_EQ(ValorBancoHoras({}, 10, kMes30).VrHorasExtras, 0);
}

TEST(ReflexoDSR, ContagemDoMesEMesSemDiasUteis)
{
    const TRegDomingosFeriados m = DomingosFeriadosMes(2024, 2, "4;2");
    EXPECT_EQ(m.Domingos, 4);
    EXPECT_EQ(m.Feriados, 2);
    EXPECT_EQ(m.DiasMes, 29);
    EXPECT_DOUBLE_EQ(ReflexoDSR(23, m), 6);
    EXPECT_THROW(DomingosFeriadosMes(2024, 2, "quatro;2"), Exception);
    EXPECT_THROW(ReflexoDSR(10, TRegDomingosFeriados{}), Exception);
}
