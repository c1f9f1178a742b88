#include "timekeeping/calculos/diaponto.h"
#include "registers/calculos/calculohoras.h"
#include "core/base/numeros.h"
#include <gtest/gtest.h>

namespace {

TDateTime D(int dia, int mes, int ano) { return EncodeDate(ano, mes, dia); }

// A day as the month is built: planned hours from the plan, none on a day with an
// occurrence; then the typed times registered.
struct Registro {
    TDiaPonto dia;
    QString periodo;
};

Registro Registra(const QStringList& plano, const QString& ocorrencia, const QStringList& digitado,
                  const QString& situacao = {}, const QString& periodo = {})
{
    Registro r;
    r.periodo = periodo;
    TDiaPonto& d = r.dia;
    d.Ocorrencia = ocorrencia;
    if (ocorrencia.isEmpty()) {
        d.EntNor1 = plano.value(0);
        d.SaiNor1 = plano.value(1);
        d.EntNor2 = plano.value(2);
        d.SaiNor2 = plano.value(3);
    }
    d.HoPrevistas1 = d.HoRealizadas1 = ArredondaValor(CalculaMinutosEntreHoras(d.EntNor1, d.SaiNor1), 2);
    d.HoPrevistas2 = d.HoRealizadas2 = ArredondaValor(CalculaMinutosEntreHoras(d.EntNor2, d.SaiNor2), 2);
    d.Situacao = situacao;
    TPainelDia p;
    p.Ocorrencia = ocorrencia;
    p.EntNor1 = d.EntNor1;
    p.SaiNor1 = d.SaiNor1;
    p.EntNor2 = d.EntNor2;
    p.SaiNor2 = d.SaiNor2;
    p.EntReg1 = digitado.value(0);
    p.SaiReg1 = digitado.value(1);
    p.EntReg2 = digitado.value(2);
    p.SaiReg2 = digitado.value(3);
    ApuraPeriodo1(p, d, r.periodo);
    ApuraPeriodo2(p, d, r.periodo);
    return r;
}

const QStringList kComercial = {"08:00", "12:00", "14:00", "18:00"};

} // namespace

TEST(ApuraPeriodo, HorasSaldosEHorasExtrasPorTipo)
{
    struct Caso {
        const char* nome;
        QStringList plano;
        const char* ocorrencia;
        QStringList digitado;
        double realizadas1, realizadas2, saldo1, saldo2;
        double diurnas, noturnas, diurnasDobradas, noturnasDobradas;
    };
    const Caso casos[] = {
        // The Part's examples: half an hour more in the morning, then the same
        // times on a holiday (no plan: every hour doubled).
        {"meia hora a mais", kComercial, "", {"08:00", "12:30", "14:00", "18:00"}, 4.5, 4, 0.5, 0, 0.5, 0, 0, 0},
        {"feriado", kComercial, "Feriado", {"08:00", "12:30", "14:00", "18:00"}, 4.5, 4, 4.5, 4, 0, 0, 8.5, 0},
        // An untyped period is a shortfall of its plan, the morning as the afternoon.
        {"tarde vazia", kComercial, "", {"08:00", "12:00", "", ""}, 4, 0, 0, -4, 0, 0, 0, 0},
        {"manhã vazia", kComercial, "", {"", "", "14:00", "18:00"}, 0, 4, -4, 0, 0, 0, 0, 0},
        {"manhã vazia com tarde longa", kComercial, "", {"", "", "14:00", "19:00"}, 0, 5, -4, 1, 1, 0, 0, 0},
        // 20 minutes: two decimals in both periods (4,3333 would be cut when saved).
        {"vinte minutos", kComercial, "", {"08:00", "12:00", "14:00", "18:20"}, 4, 4.33, 0, 0.33, 0.33, 0, 0, 0},
        {"vinte minutos de manhã", kComercial, "", {"07:40", "12:00", "14:00", "18:00"}, 4.33, 4, 0.33, 0, 0.33, 0,
         0, 0},
        // Past 22:00 the rest of the stretch is night.
        {"noite planejada", {"18:00", "23:00", "", ""}, "", {"18:00", "23:30", "", ""}, 5.5, 0, 0.5, 0, 0, 0.5, 0, 0},
        {"noite prorrogada", {"22:00", "05:00", "", ""}, "", {"22:00", "07:00", "", ""}, 9, 0, 2, 0, 0, 2, 0, 0},
        // An entry before 05:00 makes only the time up to 05:00 night, neither the
        // rest of the stretch nor the plan it is set against.
        {"entrada às 4h30", {"08:00", "12:00", "", ""}, "", {"04:30", "12:00", "", ""}, 7.5, 0, 3.5, 0, 3, 0.5, 0, 0},
        {"repouso às 4h30", {}, "Repouso", {"04:30", "12:00", "", ""}, 7.5, 0, 7.5, 0, 0, 0, 7, 0.5},
        // The second pair goes on with the night the first began past 22:00; without
        // such a first pair its hours after 05:00 are day hours.
        {"noite em dois pares", {"22:00", "02:00", "03:00", "07:00"}, "", {"22:00", "02:00", "03:00", "08:00"}, 4, 5,
         0, 1, 0, 1, 0, 0},
        {"madrugada em dois pares", {"00:00", "02:00", "03:00", "07:00"}, "", {"00:00", "02:00", "03:00", "08:00"}, 2,
         5, 0, 1, 1, 0, 0, 0},
        // A period without plan is all overtime; it starts at night.
        {"segundo período sem plano", {"08:00", "12:00", "", ""}, "", {"08:00", "12:00", "22:30", "02:00"}, 4, 3.5, 0,
         3.5, 0, 3.5, 0, 0},
        // A rest day: everything doubled, split at 22:00.
        {"repouso 12 horas", {}, "Repouso", {"19:00", "07:00", "", ""}, 12, 0, 12, 0, 0, 0, 3, 9},
        // A weekday without plan and without occurrence: plain overtime.
        {"dia sem plano", {}, "", {"08:00", "12:00", "", ""}, 4, 0, 4, 0, 4, 0, 0, 0},
        // Leaving early: no overtime, never negative.
        {"saída antecipada", kComercial, "", {"08:00", "11:00", "14:00", "18:00"}, 3, 4, -1, 0, 0, 0, 0, 0},
        // Within one clock hour the planned hours are the span the split gives, so a
        // period typed as planned has no balance.
        {"plano numa hora", {"10:30", "10:15", "", ""}, "", {"10:30", "10:15", "", ""}, 0.25, 0, 0, 0, 0, 0, 0, 0},
    };
    for (const Caso& c : casos) {
        const Registro r = Registra(c.plano, QString::fromUtf8(c.ocorrencia), c.digitado);
        SCOPED_TRACE(c.nome);
        EXPECT_DOUBLE_EQ(r.dia.HoRealizadas1, c.realizadas1);
        EXPECT_DOUBLE_EQ(r.dia.HoRealizadas2, c.realizadas2);
        EXPECT_DOUBLE_EQ(r.dia.SaldoHoras1, c.saldo1);
        EXPECT_DOUBLE_EQ(r.dia.SaldoHoras2, c.saldo2);
        EXPECT_DOUBLE_EQ(r.dia.HeDiurnas, c.diurnas);
        EXPECT_DOUBLE_EQ(r.dia.HeNoturnas, c.noturnas);
        EXPECT_DOUBLE_EQ(r.dia.HeDiurnasDobradas, c.diurnasDobradas);
        EXPECT_DOUBLE_EQ(r.dia.HeNoturnasDobradas, c.noturnasDobradas);
    }
}

TEST(ApuraPeriodo, HorariosDigitadosGuardadosEVaziosLimpos)
{
    Registro r = Registra(kComercial, "", {" 08:00 ", "12:30", "", "18:00"});
    EXPECT_EQ(r.dia.EntReg1, "08:00");
    EXPECT_EQ(r.dia.SaiReg1, "12:30");
    // Half a period is no period: both its times go.
    EXPECT_EQ(r.dia.EntReg2, "");
    EXPECT_EQ(r.dia.SaiReg2, "");
    EXPECT_DOUBLE_EQ(r.dia.HoPrevistas1, 4);   // the plan is never changed here
    EXPECT_DOUBLE_EQ(r.dia.HoPrevistas2, 4);
}

TEST(ApuraPeriodo, ClasseDaUltimaEntradaPassaDeUmPeriodoAoOutro)
{
    // An entry at 22:30 makes the class "Noturno" and it stays so while no entry is typed.
    Registro r = Registra({"08:00", "12:00", "", ""}, "", {"08:00", "12:00", "22:30", "02:00"});
    EXPECT_EQ(r.periodo, "Noturno");
    Registro seguinte = Registra(kComercial, "", {"", "", "", ""}, {}, r.periodo);
    EXPECT_EQ(seguinte.periodo, "Noturno");
    Registro dia = Registra(kComercial, "", {"08:00", "12:00", "", ""}, {}, r.periodo);
    EXPECT_EQ(dia.periodo, "Diurno");
}

TEST(ApuraPeriodo, SaldoZeroLimpaABandeiraDoBanco)
{
    struct Caso {
        QStringList digitado;
        const char* situacao;
    };
    const Caso casos[] = {
        {{"08:00", "12:00", "14:00", "18:00"}, ""},            // as planned
        {{"08:00", "12:30", "14:00", "18:00"}, ""},            // period 2 at 0 still clears it
        {{"08:00", "12:30", "14:00", "18:30"}, "Bco Horas"},   // both positive: kept
        {{"08:00", "12:30", "", ""}, "Bco Horas"},             // an untyped period does not touch it
    };
    for (const Caso& c : casos) {
        const Registro r = Registra(kComercial, "", c.digitado, "Bco Horas");
        EXPECT_EQ(r.dia.Situacao, QString::fromUtf8(c.situacao)) << c.digitado.join(" ").toStdString();
    }
}

TEST(OcorrenciaDia, FatosDoDiaNaOrdemEmQueSeSobrepoem)
{
    struct Caso {
        TFatosDia fatos;
        const char* ocorrencia;
    };
    // {Ferias, Auxilio, Licenca, Feriado, SemJornada, Falta}
    const Caso casos[] = {
        {{}, ""},
        {{false, false, false, true, false, false}, "Feriado"},
        {{false, false, false, false, true, false}, "Repouso"},
        // A holiday on a weekday without work shows "Repouso".
        {{false, false, false, true, true, false}, "Repouso"},
        // A leave hides holidays and rest days.
        {{true, false, false, true, true, false}, "Férias"},
        {{false, true, false, false, true, false}, "Auxílio"},
        {{true, true, true, false, false, false}, "Licença"},
        // A registered absence wins over everything, a vacation day included.
        {{true, false, false, false, false, true}, "Falta"},
        {{false, false, false, true, true, true}, "Falta"},
    };
    for (const Caso& c : casos) EXPECT_EQ(OcorrenciaDia(c.fatos), QString::fromUtf8(c.ocorrencia));
}

TEST(DiaPonto, DiasFechadosParaDigitacao)
{
    struct Caso {
        const char* ocorrencia;
        const char* situacao;
        bool editavel;
    };
    const Caso casos[] = {
        {"", "", true},          {"Feriado", "", true},    {"Repouso", "Bco Horas", true},
        {"(Feriado)", "", true}, {"Férias", "", false},    {"Auxílio", "", false},
        {"Licença", "", false},  {"Falta", "", false},     {"(Compensado)", "", false},
        {"", "Compensado", false}, {"", "Lançado", false},
    };
    for (const Caso& c : casos) {
        TDiaPonto d;
        d.Ocorrencia = QString::fromUtf8(c.ocorrencia);
        d.Situacao = QString::fromUtf8(c.situacao);
        EXPECT_EQ(DiaEditavel(d), c.editavel) << c.ocorrencia << "/" << c.situacao;
    }
}

TEST(DiaPonto, BandeiraDoBancoDeHoras)
{
    struct Caso {
        TDateTime data;
        double saldo1, saldo2;
        const char* antes;
        const char* depois;
        bool recusada;
    };
    const Caso casos[] = {
        // Before the Lei 150/2015 there is no hour bank, whatever the balance.
        {D(31, 5, 2015), 1, 0, "", "", true},
        {D(1, 6, 2015), 0.5, 0, "", "Bco Horas", false},
        {D(1, 6, 2015), -4, 0.5, "", "Bco Horas", false},
        {D(1, 6, 2015), 0.5, 0, "Bco Horas", "", false},
        // Without a positive balance the flag stays empty.
        {D(1, 6, 2015), 0, 0, "", "", false},
        {D(1, 6, 2015), -1, -2, "", "", false},
    };
    for (const Caso& c : casos) {
        TDiaPonto d;
        d.Data = c.data;
        d.SaldoHoras1 = c.saldo1;
        d.SaldoHoras2 = c.saldo2;
        d.Situacao = QString::fromUtf8(c.antes);
        const TAlternanciaBanco r = AlternaBancoHoras(d);
        SCOPED_TRACE(DateToStr(c.data).toStdString() + " " + std::to_string(c.saldo1));
        EXPECT_EQ(r.Mensagem.isEmpty(), !c.recusada);
        if (c.recusada) EXPECT_EQ(r.Mensagem, "Data incompatível com a Lei Complementar nº 150/2015");
        else EXPECT_EQ(r.Situacao, QString::fromUtf8(c.depois));
    }
    TDiaPonto lancado;
    lancado.Situacao = "Lançado";
    EXPECT_FALSE(DiaAceitaBancoHoras(lancado));
}

TEST(DiaPonto, MesesAceitosPeloCartao)
{
    struct Caso {
        int mes, ano;
        const char* mensagem;
        bool focoNoAno;
    };
    const Caso casos[] = {
        {1, 2013, "Mês ou Ano inconsistente com a PEC 66/2012", false},
        {3, 2013, "Mês ou Ano inconsistente com a PEC 66/2012", false},
        {4, 2013, "", false},
        {12, 2026, "", false},
        {0, 2024, "Mês inconsistente!", false},
        {13, 2024, "Mês inconsistente!", false},
        {5, 0, "Ano inconsistente!", true},
    };
    for (const Caso& c : casos) {
        const TVerificacaoMes v = VerificaMesPonto(c.mes, c.ano);
        EXPECT_EQ(v.Mensagem, QString::fromUtf8(c.mensagem)) << c.mes << "/" << c.ano;
        EXPECT_EQ(v.FocoNoAno, c.focoNoAno) << c.mes << "/" << c.ano;
    }
}

TEST(DiaPonto, MesPropostoEOAnterior)
{
    int mes = 0, ano = 0;
    MesAnteriorPonto(D(15, 1, 2025), mes, ano);
    EXPECT_EQ(mes, 12);
    EXPECT_EQ(ano, 2024);
    MesAnteriorPonto(D(31, 7, 2024), mes, ano);
    EXPECT_EQ(mes, 6);
    EXPECT_EQ(ano, 2024);
}

TEST(DiaPonto, TotaisDoRegistro)
{
    TDiaPonto a;
    a.HoPrevistas1 = a.HoPrevistas2 = 4;
    a.HoRealizadas1 = 4.5;
    a.HoRealizadas2 = 4;
    TDiaPonto b;
    b.HoPrevistas1 = b.HoPrevistas2 = 4;
    b.HoRealizadas1 = 0;
    b.HoRealizadas2 = 4.33;
    const TTotaisRegistro t = CalculaTotaisRegistro({a, b});
    EXPECT_DOUBLE_EQ(t.HorasPrevistas, 16);
    EXPECT_DOUBLE_EQ(t.HorasRealizadas, 12.83);
    EXPECT_DOUBLE_EQ(t.SaldoHoras, -3.17);
}

TEST(DiaPonto, CoresDaLinha)
{
    struct Caso {
        const char* ocorrencia;
        const char* situacao;
        double saldo;
        QColor fundo, fonte;
    };
    const QColor nenhuma;
    const Caso casos[] = {
        {"", "", 0, nenhuma, nenhuma},
        {"Repouso", "", 0, QColor(0xFFFF00), Qt::black},
        {"Folga", "", 0, QColor(0xFFFF00), Qt::black},
        {"Feriado", "", 0, QColor(0xA6CAF0), Qt::black},
        {"Falta", "", 0, QColor(0xFF0000), Qt::white},
        {"Férias", "", 0, QColor(0xFF0000), Qt::white},
        {"(Compensado)", "", 0, QColor(0xC0DCC0), Qt::black},
        {"", "Lançado", 0, QColor(0xC0DCC0), Qt::black},
        // A balance shows over the occurrence; the hour-bank flag over everything.
        {"Feriado", "", 4.5, QColor(0xC0C0C0), Qt::black},
        {"Repouso", "Bco Horas", 2, QColor(0xFF00FF), Qt::black},
    };
    for (const Caso& c : casos) {
        const TCoresDia r = CoresDiaPonto(QString::fromUtf8(c.ocorrencia), QString::fromUtf8(c.situacao), 0, c.saldo);
        EXPECT_EQ(r.Fundo, c.fundo) << c.ocorrencia << "/" << c.situacao;
        EXPECT_EQ(r.Fonte, c.fonte) << c.ocorrencia << "/" << c.situacao;
    }
}
