#include "timekeeping/calculos/apuracaoponto.h"
#include "core/base/datahora.h"
#include "platform/excecao.h"
#include "registers/calculos/reflexodsr.h"
#include "timekeeping/calculos/registrohoras.h"
#include <gtest/gtest.h>

namespace {

TDateTime D(int dia, int mes, int ano) { return EncodeDate(ano, mes, dia); }

TDiaPonto Dia(TDateTime data, const char* semana, const char* ocorrencia, double hd, double hn, double hdd, double hnd,
              double saldo1 = 0, double saldo2 = 0, const QString& situacao = {})
{
    TDiaPonto d;
    d.Matricula = 10;
    d.Data = data;
    d.DiaSemana = QString::fromUtf8(semana);
    d.Ocorrencia = QString::fromUtf8(ocorrencia);
    d.HeDiurnas = hd;
    d.HeNoturnas = hn;
    d.HeDiurnasDobradas = hdd;
    d.HeNoturnasDobradas = hnd;
    d.SaldoHoras1 = saldo1;
    d.SaldoHoras2 = saldo2;
    d.Situacao = situacao;
    return d;
}

TParametrosApuracao Parametros(double salarioHora, int domingos, int feriados, int diasUteis)
{
    TParametrosApuracao p;
    p.SalarioHora = salarioHora;
    p.Mes = MesDasContagens(domingos, feriados, diasUteis);
    return p;
}

void EsperaLinha(const TLinhaQuadro& l, double qtd1, double qtd2, double valor, double dsr, double total)
{
    EXPECT_DOUBLE_EQ(l.Qtd1, qtd1);
    EXPECT_DOUBLE_EQ(l.Qtd2, qtd2);
    EXPECT_DOUBLE_EQ(l.Valor, valor);
    EXPECT_DOUBLE_EQ(l.DSR, dsr);
    EXPECT_DOUBLE_EQ(l.Total, total);
}

} // namespace

// Hourly wage 10,00 in a month of 4 Sundays, 1 holiday and 25 working days: 2 day
// hours are 1,5 x 2 x 10 = 30,00 with 5/25 of it, 6,00, as reflex; 1 night hour is
// paid as r2(8/7) = 1,14 hours, r2(1,5 x 1,14 x 1,2 x 10) = 20,52, reflex 4,10.
TEST(ApuracaoPonto, DiurnasENoturnasDoMes)
{
    const QList<TDiaPonto> dias = {
        Dia(D(13, 6, 2023), "Terça", "", 0, 0, 0, 0),
        Dia(D(14, 6, 2023), "Quarta", "", 2, 0, 0, 0),
        Dia(D(15, 6, 2023), "Quinta", "", 0, 1, 0, 0),
    };
    const TApuracaoMes a = ApuraHorasExtras(dias, Parametros(10, 4, 1, 25));
    EsperaLinha(a.Quadro.Diurnas, 2, 2, 30, 6, 36);
    EsperaLinha(a.Quadro.Noturnas, 1, 1.14, 20.52, 4.10, 24.62);
    EXPECT_DOUBLE_EQ(a.Quadro.TotalGeral, 60.62);
    ASSERT_EQ(a.Dias.size(), 2);   // the day without overtime gets no row
    const TDiaApuracao& d = a.Dias[0];
    EXPECT_EQ(d.Data, D(14, 6, 2023));
    EXPECT_DOUBLE_EQ(d.VrHeDiurnas, 30);
    EXPECT_DOUBLE_EQ(d.DsrHeDiurnas, 6);
    EXPECT_EQ(d.PcHoNormal, QVariant(50.0));
    // the percentages of kinds the day does not have stay empty
    EXPECT_TRUE(d.PcHoDobrada.isNull());
    EXPECT_TRUE(d.PcHoNoturna.isNull());
    const TDiaApuracao& n = a.Dias[1];
    EXPECT_DOUBLE_EQ(n.VrHeNoturnas, 20.52);
    EXPECT_DOUBLE_EQ(n.DsrHeNoturnas, 4.10);
    EXPECT_EQ(n.PcHoNormal, QVariant(50.0));
    EXPECT_EQ(n.PcHoNoturna, QVariant(20.0));
    EXPECT_TRUE(n.PcHoDobrada.isNull());
}

// Hourly wage 12,50, 5 Sundays, no holiday, 26 working days (reflex 5/26):
// 0,5 day hour 1,5 x 0,5 x 12,5 = 9,375 -> 9,38, reflex 1,80; 3 doubled day hours
// 75,00 + 14,42; 9 doubled night hours are r2(9 x 8/7) = 10,29 paid,
// 2 x 10,29 x 1,2 x 12,5 = 308,70, reflex 59,365 -> 59,37. A day set aside for
// the hour bank still counts; the shortfall of 0,25 h costs 0,25 x 12,5 = 3,125.
TEST(ApuracaoPonto, DobradasBancoDeHorasEAtraso)
{
    const QList<TDiaPonto> dias = {
        Dia(D(4, 8, 2025), "Segunda", "", 0.5, 0, 0, 0),
        Dia(D(10, 8, 2025), "Domingo", "Repouso", 0, 0, 3, 0, 0, 0, QStringLiteral("Bco Horas")),
        Dia(D(15, 8, 2025), "Sexta", "Feriado", 0, 0, 0, 9),
        Dia(D(18, 8, 2025), "Segunda", "", 0, 0, 0, 0, 0, -0.25),
    };
    const TApuracaoMes a = ApuraHorasExtras(dias, Parametros(12.5, 5, 0, 26));
    EsperaLinha(a.Quadro.Diurnas, 0.5, 0.5, 9.38, 1.80, 11.18);
    EsperaLinha(a.Quadro.Noturnas, 0, 0, 0, 0, 0);
    EsperaLinha(a.Quadro.DiurnasDobradas, 3, 3, 75, 14.42, 89.42);
    EsperaLinha(a.Quadro.NoturnasDobradas, 9, 10.29, 308.70, 59.37, 368.07);
    EXPECT_DOUBLE_EQ(a.Quadro.TotalGeral, 468.67);
    EXPECT_DOUBLE_EQ(a.Quadro.HorasAtraso, 0.25);
    EXPECT_DOUBLE_EQ(a.Quadro.TotalAtraso, 3.125);
    ASSERT_EQ(a.Dias.size(), 3);
    EXPECT_EQ(a.Dias[1].Situacao, "Bco Horas");
    EXPECT_EQ(a.Dias[1].PcHoDobrada, QVariant(100.0));
    EXPECT_TRUE(a.Dias[1].PcHoNormal.isNull());
    EXPECT_EQ(a.Dias[2].PcHoNoturna, QVariant(20.0));
}

TEST(ApuracaoPonto, MesSemHorasExtrasNemAtraso)
{
    const TApuracaoMes a =
        ApuraHorasExtras({Dia(D(3, 8, 2025), "Domingo", "Repouso", 0, 0, 0, 0)}, Parametros(12.5, 5, 0, 26));
    EXPECT_TRUE(a.Dias.isEmpty());
    EXPECT_DOUBLE_EQ(a.Quadro.TotalGeral, 0);
    EXPECT_DOUBLE_EQ(a.Quadro.HorasAtraso, 0);
    EsperaLinha(a.Quadro.Diurnas, 0, 0, 0, 0, 0);
}

// A month without working days cannot carry a reflex: the apuração is refused
// with the reflex's message instead of an infinite amount.
TEST(ApuracaoPonto, MesSemDiasUteisRecusaOReflexo)
{
    const TParametrosApuracao p = Parametros(10, 4, 26, 0);
    try {
        ApuraHorasExtras({Dia(D(14, 6, 2023), "Quarta", "", 2, 0, 0, 0)}, p);
        FAIL() << "o reflexo sem dias úteis foi aceito";
    } catch (const Exception& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), "Erro ao calcular o reflexo no DSR: o mês não tem dias úteis!");
    }
    // without overtime there is no reflex to refuse
    EXPECT_NO_THROW(ApuraHorasExtras({Dia(D(14, 6, 2023), "Quarta", "", 0, 0, 0, 0, 0, -1)}, p));
}

TEST(ApuracaoPonto, CoresDaTabelaDoDia)
{
    struct Caso {
        const char* ocorrencia;
        const char* situacao;
        QColor fundo;
    };
    const Caso casos[] = {
        {"", "", QColor()},
        {"Feriado", "", QColor(0xA6, 0xCA, 0xF0)},
        {"(Compensado)", "", QColor(0xA6, 0xCA, 0xF0)},
        {"Repouso", "", QColor(0xFF, 0xFF, 0x00)},
        // a day set aside for the bank shows so whatever its occurrence
        {"Repouso", "Bco Horas", QColor(0xFF, 0x00, 0xFF)},
        {"", "Bco Horas", QColor(0xFF, 0x00, 0xFF)},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.ocorrencia) + "/" + c.situacao);
        EXPECT_EQ(CoresDiaApuracao(QString::fromUtf8(c.ocorrencia), QString::fromUtf8(c.situacao)).Fundo, c.fundo);
    }
}

// ---------------------------------------------------------------- rows written

namespace {

TMesLancamento Junho2023(bool oj394 = false)
{
    TMesLancamento m;
    m.Ano = 2023;
    m.Mes = 6;
    m.Contagens = MesDasContagens(4, 1, 25);
    m.SalarioHora = 10;
    m.OJ394 = oj394;
    return m;
}

TDiaApuracao Apurado(const TDiaPonto& dia)
{
    return ApuraHorasExtras({dia}, Parametros(10, 4, 1, 25)).Dias.value(0);
}

} // namespace

TEST(LancamentoPonto, LinhasDeHoraExtraDoDia)
{
    struct Caso {
        const char* nome;
        TDiaPonto dia;
        bool oj394;
        // expected rows, "D" then "N": periodo, feriado, pc, pcNoturno, horas, noturnas, valor, reflexo, oj
        std::vector<std::tuple<const char*, const char*, double, double, double, double, double, double, const char*>>
            linhas;
    };
    const Caso casos[] = {
        {"dia útil até 20:00", Dia(D(14, 6, 2023), "Quarta", "", 2, 0, 0, 0), false,
         {{"D", "N", 50, 0, 2, 0, 30, 6, "0"}}},
        {"com OJ 394", Dia(D(14, 6, 2023), "Quarta", "", 2, 0, 0, 0), true, {{"D", "N", 50, 0, 2, 0, 30, 6, "1"}}},
        // 14:00-23:00: 8 day hours against 4 planned, 1 night hour
        {"dia útil até 23:00", Dia(D(15, 6, 2023), "Quinta", "", 4, 1, 0, 0), false,
         {{"D", "N", 50, 0, 4, 0, 60, 12, "0"}, {"N", "N", 50, 20, 1, 1.14, 20.52, 4.10, "0"}}},
        // a rest day's hours, doubled, are a rest day's row
        {"domingo de repouso", Dia(D(18, 6, 2023), "Domingo", "Repouso", 0, 0, 4, 0), false,
         {{"D", "S", 100, 0, 4, 0, 80, 16, "0"}}},
        {"feriado", Dia(D(24, 6, 2023), "Sábado", "Feriado", 0, 0, 2, 1), false,
         {{"D", "S", 100, 0, 2, 0, 40, 8, "0"}, {"N", "S", 100, 20, 1, 1.14, 27.36, 5.47, "0"}}},
        {"feriado compensado", Dia(D(24, 6, 2023), "Sábado", "(Feriado)", 0, 0, 1, 0), false,
         {{"D", "S", 100, 0, 1, 0, 20, 4, "0"}}},
        // the bank pays it: nothing is posted
        {"banco de horas", Dia(D(14, 6, 2023), "Quarta", "", 2, 0, 0, 0, 0, 2, QStringLiteral("Bco Horas")), false,
         {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const QList<THoraExtraLancada> l = HorasExtrasLancadasDia(Apurado(c.dia), Junho2023(c.oj394));
        ASSERT_EQ(l.size(), static_cast<qsizetype>(c.linhas.size()));
        for (qsizetype i = 0; i < l.size(); ++i) {
            const auto& [periodo, feriado, pc, pcn, horas, noturnas, valor, reflexo, oj] = c.linhas[i];
            EXPECT_EQ(l[i].Matricula, 10);
            EXPECT_EQ(l[i].Data, c.dia.Data);
            EXPECT_EQ(l[i].Periodo, periodo);
            EXPECT_EQ(l[i].IcFeriado, feriado);
            EXPECT_EQ(l[i].DiaSemana, c.dia.DiaSemana);
            EXPECT_EQ(l[i].Ano, 2023);
            EXPECT_EQ(l[i].Mes, 6);
            EXPECT_EQ(l[i].QtDomingosMes, 4);
            EXPECT_EQ(l[i].QtFeriadosMes, 1);
            EXPECT_EQ(l[i].QtDiasUteisMes, 25);
            EXPECT_DOUBLE_EQ(l[i].SalarioHora, 10);
            EXPECT_DOUBLE_EQ(l[i].PcAdicional, pc);
            EXPECT_DOUBLE_EQ(l[i].PcNoturno, pcn);
            EXPECT_DOUBLE_EQ(l[i].QtHoras, horas);
            EXPECT_DOUBLE_EQ(l[i].QtHorasNoturnas, noturnas);
            EXPECT_DOUBLE_EQ(l[i].VrHoras, valor);
            EXPECT_DOUBLE_EQ(l[i].VrReflexoDSR, reflexo);
            EXPECT_EQ(l[i].OJ394, oj);
        }
    }
}

TEST(LancamentoPonto, HorasDeAtraso)
{
    struct Caso {
        double horas, lancaveis;
    };
    // rounded to cents of an hour first: what rounds to 0,00 posts nothing, since a
    // row without hours would read as a whole-day absence
    const Caso casos[] = {{1.5, 1.5}, {0.004, 0}, {0.005, 0.01}, {0, 0}, {-2, 0}, {1.499999999, 1.5}};
    for (const Caso& c : casos) EXPECT_DOUBLE_EQ(HorasAtrasoLancaveis(c.horas), c.lancaveis) << c.horas;

    const QString cmd = ComandoLancaAtraso(10, D(30, 6, 2023), 1.5);
    const QStringList linhas = cmd.split(u'\n');
    ASSERT_EQ(linhas.size(), 2);
    // each statement ends its line with ";", which the command runner splits on
    EXPECT_TRUE(linhas[0].endsWith(u';'));
    EXPECT_TRUE(linhas[1].endsWith(u';'));
    EXPECT_TRUE(linhas[0].startsWith("delete from FALTA where MATRICULA = 10 and DATA = '30.06.2023' and "));
    // only a lateness row is ever replaced
    EXPECT_TRUE(linhas[0].contains("coalesce(QT_HORAS, 0) <> 0 and coalesce(IC_REPOUSO, 'N') = 'N'"));
    EXPECT_TRUE(linhas[1].endsWith("values (10, '30.06.2023', 'N', 'Sem justificativa', 'N', '30.06.2023', 90.00, "
                                   "1.50, 'N');"))
        << linhas[1].toStdString();
}

TEST(LancamentoPonto, DiaDoPontoGravadoComDuasCasas)
{
    TDiaPonto d = Dia(D(14, 6, 2023), "Quarta", "", 0.3333, 0, 0, 0, 0, 0.3333);
    d.EntNor1 = "08:00";
    d.SaiReg2 = "18:20";
    d.HoPrevistas2 = 4;
    d.HoRealizadas2 = 4.3333;
    d.PcHoNormal = 75;   // the day's own percentage gives way to the box's
    TPercentuaisPonto pc;
    pc.Normal = 60;
    const QString sql = InserePontoSQL(d, pc);
    EXPECT_TRUE(sql.endsWith("values (10, '14.06.2023', 'Quarta', '', 2023, 6, 14, '08:00', '', '', '', '', '', "
                             "'', '18:20', 0.00, 4.00, 0.00, 4.33, 0.00, 0.33, 0.33, 0.00, 0.00, 0.00, 60.00, "
                             "100.00, 20.00, '')"))
        << sql.toStdString();
}
