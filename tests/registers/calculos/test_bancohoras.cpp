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

// ---------------------------------------------------------------- the month's split

namespace {

// A day of August 2025 with its day and night overtime; "B" when set aside.
TDiaHorasExtrasMes DiaMes(int dia, double diurnas, double noturnas, bool banco,
                          std::optional<THorasExtrasDia> guardadas = std::nullopt)
{
    TDiaHorasExtrasMes d;
    d.Data = EncodeDate(2025, 8, dia);
    d.Horas.Diurnas = diurnas;
    d.Horas.Noturnas = noturnas;
    d.BancoHoras = banco;
    d.Guardadas = guardadas;
    return d;
}

// "paid day/night > banked day/night" of each day, in the order given.
QStringList Divisao(const TDivisaoHorasExtrasMes& r)
{
    QStringList s;
    for (const TDivisaoDia& d : r.Dias)
        s << QStringLiteral("%1/%2>%3/%4").arg(d.Pagas.Diurnas).arg(d.Pagas.Noturnas).arg(d.Banco.Diurnas).arg(
                 d.Banco.Noturnas);
    return s;
}

} // namespace

TEST(BancoHoras, PrimeirasQuarentaHorasDoMesPagas)
{
    struct Caso {
        const char* nome;
        QList<TDiaHorasExtrasMes> dias;
        QStringList divisao;
        double marcadasPagas;
    };
    QList<TDiaHorasExtrasMes> dezDias;
    for (int dia : {4, 5, 6, 7, 8, 11, 12, 13, 14, 15}) dezDias << DiaMes(dia, 5, 0, true);
    const Caso casos[] = {
        // Every day set aside: the first 40 hours in date order are paid.
        {"dez dias de 5 h", dezDias,
         {"5/0>0/0", "5/0>0/0", "5/0>0/0", "5/0>0/0", "5/0>0/0", "5/0>0/0", "5/0>0/0", "5/0>0/0", "0/0>5/0",
          "0/0>5/0"},
         40},
        // Days not set aside count too, whatever the order they come in.
        {"dias não marcados contam", {DiaMes(20, 6, 0, true), DiaMes(2, 38, 0, false), DiaMes(9, 3, 0, true)},
         {"0/0>6/0", "38/0>0/0", "2/0>1/0"}, 2},
        {"além das 40 sem marcar", {DiaMes(2, 45, 0, false), DiaMes(3, 2, 0, true)}, {"45/0>0/0", "0/0>2/0"}, 0},
        // The day where the 40 hours end: its day hours are counted before its night ones.
        {"dia da virada com noite", {DiaMes(1, 37.5, 0, false), DiaMes(4, 2, 1.5, true)}, {"37.5/0>0/0", "2/0.5>0/1"},
         2.5},
        // Hours to hundredths, as stored: 0,3333 h is 0,33.
        {"centésimos", {DiaMes(1, 39.9, 0, false), DiaMes(4, 0.3333, 0, true)}, {"39.9/0>0/0", "0.1/0>0.23/0"},
         0.1},
        // What the bank already holds and cannot change stays banked, its day counted.
        {"linha guardada", {DiaMes(1, 5, 0, true, THorasExtrasDia{5, 0, 0, 0}), DiaMes(2, 40, 0, false),
                            DiaMes(3, 4, 0, true, THorasExtrasDia{1, 0, 0, 0}), DiaMes(4, 1, 0, true)},
         {"0/0>5/0", "40/0>0/0", "3/0>1/0", "0/0>1/0"}, 3},
        {"mês vazio", {}, {}, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const TDivisaoHorasExtrasMes r = DivideHorasExtrasMes(c.dias);
        EXPECT_EQ(Divisao(r), c.divisao);
        EXPECT_DOUBLE_EQ(r.HorasMarcadasPagas, c.marcadasPagas);
    }
    EXPECT_EQ(kHorasExtrasPagasMes, 40);
}

TEST(BancoHoras, LinhaDoBancoJaPagaComoHoraExtra)
{
    struct Caso { double banco, pagas; std::optional<double> dia; bool paga; };
    const Caso casos[] = {
        {5, 5, std::nullopt, true},   // the month not saved: the posting pays the day
        {5, 5, 5, true},              // the day paid and banked
        {2, 3, 5, false},             // the day the 40 hours end: 3 paid, 2 banked
        {0.33, 4.67, 5.0, false},
        {2, 3.01, 5, true},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(BancoPagoEmHoraExtra(c.banco, c.pagas, c.dia), c.paga) << c.banco << " " << c.pagas;
}
