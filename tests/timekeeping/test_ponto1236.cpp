#include "timekeeping/calculos/ponto1236.h"
#include "registers/calculos/calculohoras.h"
#include "core/base/numeros.h"
#include <gtest/gtest.h>

namespace {

// A day as the month is built (the shift planned on a work day, nothing on a day
// with an occurrence), then the typed pair registered.
TDiaPonto Registra(const QString& entNor, const QString& saiNor, const QString& ocorrencia, const QString& ent,
                   const QString& sai, const QString& situacao = {})
{
    TDiaPonto d;
    d.Ocorrencia = ocorrencia;
    if (ocorrencia.isEmpty()) {
        d.EntNor1 = entNor;
        d.SaiNor1 = saiNor;
    }
    d.HoPrevistas1 = d.HoRealizadas1 = ArredondaValor(CalculaMinutosEntreHoras(d.EntNor1, d.SaiNor1), 2);
    d.Situacao = situacao;
    TPainelDia p;
    p.Ocorrencia = ocorrencia;
    p.EntNor1 = d.EntNor1;
    p.SaiNor1 = d.SaiNor1;
    p.EntReg1 = ent;
    p.SaiReg1 = sai;
    ApuraTurno1236(p, d);
    return d;
}

// The month's occurrences as letters: T work, F "Folga", H "Feriado", V "Férias",
// A "Falta".
QString Letras(const QStringList& ocorrencias)
{
    QString s;
    for (const QString& o : ocorrencias) {
        if (o.isEmpty()) s += u'T';
        else if (o == Ocorrencia::Folga) s += u'F';
        else if (o == Ocorrencia::Feriado) s += u'H';
        else if (o == Ocorrencia::Ferias) s += u'V';
        else if (o == Ocorrencia::Falta) s += u'A';
        else s += u'?';
    }
    return s;
}

// 30 plain days; the letters H, V, A, X (sick pay) mark the facts of a day.
QList<TFatosDia> Fatos(const QString& marcas)
{
    QList<TFatosDia> dias;
    for (int i = 0; i < 30; ++i) {
        TFatosDia f;
        const QChar c = i < marcas.size() ? marcas.at(i) : QChar(u'.');
        f.Feriado = c == u'H';
        f.Ferias = c == u'V';
        f.Falta = c == u'A';
        f.Auxilio = c == u'X';
        dias << f;
    }
    return dias;
}

TDiaPonto Dia(const QString& ocorrencia)
{
    TDiaPonto d;
    d.Ocorrencia = ocorrencia;
    return d;
}

} // namespace

TEST(ApuraTurno1236, RealizadasSaldoEHorasExtras)
{
    struct Caso {
        const char* plano;   // "19:00-07:00"
        const char* ocorrencia;
        const char* digitado;
        double realizadas, saldo, diurnas, noturnas, diurnasDobradas, noturnasDobradas;
    };
    const Caso casos[] = {
        // Shift 19:00-07:00: 3 day and 9 night hours planned.
        {"19:00-07:00", "", "19:00-08:00", 13, 1, 0, 1, 0, 0},
        // A missing day hour and an extra night hour set each other off.
        {"19:00-07:00", "", "20:00-08:00", 12, 0, 0, 0, 0, 0},
        {"19:00-07:00", "", "20:00-07:00", 11, -1, 0, 0, 0, 0},
        {"19:00-07:00", "", "18:00-07:00", 13, 1, 1, 0, 0, 0},
        // The shortfall at one end comes off the extra time at the other, never
        // below 0: only the balance's 0,50 is paid, and a day short of hours pays none.
        {"19:00-07:00", "", "20:00-08:30", 12.5, 0.5, 0, 0.5, 0, 0},
        {"19:00-07:00", "", "20:20-08:10", 11.83, -0.17, 0, 0, 0, 0},
        {"19:00-07:00", "", "18:20-06:40", 12.33, 0.33, 0.33, 0, 0, 0},
        // A rest day of the alternation: all doubled, 3 day and 9 night hours.
        {"19:00-07:00", "Folga", "19:00-07:00", 12, 12, 0, 0, 3, 9},
        {"19:00-07:00", "Feriado", "07:00-19:00", 12, 12, 0, 0, 12, 0},
        // A day shift: the end's minutes stay in their own (day) hour.
        {"07:00-19:00", "", "07:00-19:30", 12.5, 0.5, 0.5, 0, 0, 0},
        // No shift planned: the typed times are the plan, minutes included.
        {"-", "", "19:10-07:20", 12.17, 12.17, 0, 0, 0, 0},
        // Nothing typed on a work day: the whole shift is short.
        {"19:00-07:00", "", "-", 0, -12, 0, 0, 0, 0},
        {"19:00-07:00", "Folga", "-", 0, 0, 0, 0, 0, 0},
    };
    for (const Caso& c : casos) {
        const QString plano = QString::fromLatin1(c.plano), digitado = QString::fromLatin1(c.digitado);
        const TDiaPonto d = Registra(plano.section(u'-', 0, 0), plano.section(u'-', 1, 1),
                                     QString::fromUtf8(c.ocorrencia), digitado.section(u'-', 0, 0),
                                     digitado.section(u'-', 1, 1));
        SCOPED_TRACE(std::string(c.plano) + " " + c.ocorrencia + " " + c.digitado);
        EXPECT_DOUBLE_EQ(d.HoRealizadas1, c.realizadas);
        EXPECT_DOUBLE_EQ(d.SaldoHoras1, c.saldo);
        EXPECT_DOUBLE_EQ(d.HeDiurnas, c.diurnas);
        EXPECT_DOUBLE_EQ(d.HeNoturnas, c.noturnas);
        EXPECT_DOUBLE_EQ(d.HeDiurnasDobradas, c.diurnasDobradas);
        EXPECT_DOUBLE_EQ(d.HeNoturnasDobradas, c.noturnasDobradas);
        // The second pair is never touched.
        EXPECT_DOUBLE_EQ(d.HoPrevistas2 + d.HoRealizadas2 + d.SaldoHoras2, 0);
        EXPECT_EQ(d.EntReg2 + d.SaiReg2, "");
    }
}

TEST(ApuraTurno1236, TiposDosHorariosEBancoDeHoras)
{
    const TDiaPonto d = Registra("19:00", "07:00", "", " 19:00 ", "08:00", SituacaoDia::BancoHoras);
    EXPECT_EQ(d.EntReg1, "19:00");
    EXPECT_EQ(d.SaiReg1, "08:00");
    EXPECT_EQ(d.Situacao, SituacaoDia::BancoHoras);
    // Typed as planned, the balance is 0 and the day leaves the bank.
    EXPECT_EQ(Registra("19:00", "07:00", "", "19:00", "07:00", SituacaoDia::BancoHoras).Situacao, "");
    // A pair cleared empties the typed times.
    TDiaPonto limpo = d;
    TPainelDia p;
    p.EntNor1 = "19:00";
    p.SaiNor1 = "07:00";
    p.EntReg1 = "19:00";
    ApuraTurno1236(p, limpo);
    EXPECT_EQ(limpo.EntReg1 + limpo.SaiReg1, "");
    EXPECT_DOUBLE_EQ(limpo.HeNoturnas, 0);
}

TEST(AlternaEscala1236, MesDe30Dias)
{
    using T = TTurno1236;
    struct Caso {
        const char* nome;
        const char* marcas;   // facts of the days, "." plain
        int reinicio;         // first work day in the month, 0 none
        T turno;              // turn of the first plain day without one
        const char* esperado;
        int primeiroTrabalho;
    };
    const Caso casos[] = {
        {"do dia 1", "", 1, T::Trabalho, "TFTFTFTFTFTFTFTFTFTFTFTFTFTFTF", 1},
        {"do dia 2", "", 2, T::Trabalho, "FTFTFTFTFTFTFTFTFTFTFTFTFTFTFT", 2},
        // The plain days before a first work day rest: never two shifts in a row.
        {"do dia 3", "", 3, T::Trabalho, "FFTFTFTFTFTFTFTFTFTFTFTFTFTFTF", 3},
        // A holiday takes its turn like any day: worked on a shift, rested on a rest day.
        {"feriado no dia 5", "....H", 1, T::Trabalho, "TFTFTFTFTFTFTFTFTFTFTFTFTFTFTF", 1},
        {"feriado no dia 6", ".....H", 1, T::Trabalho, "TFTFTFTFTFTFTFTFTFTFTFTFTFTFTF", 1},
        {"férias de 1 a 10", "VVVVVVVVVV", 1, T::Trabalho, "VVVVVVVVVVTFTFTFTFTFTFTFTFTFTF", 11},
        // An absence shows on the turn it falls on, which it uses up.
        {"faltas em 2 e 3", ".AA", 1, T::Trabalho, "TAAFTFTFTFTFTFTFTFTFTFTFTFTFTF", 1},
        {"falta no primeiro dia", "A", 1, T::Trabalho, "AFTFTFTFTFTFTFTFTFTFTFTFTFTFTF", 1},
        {"auxílio no primeiro dia", "X", 1, T::Trabalho, "?TFTFTFTFTFTFTFTFTFTFTFTFTFTFT", 2},
        // Without a first work day in the month: the turn given.
        {"continua com folga", "", 0, T::Folga, "FTFTFTFTFTFTFTFTFTFTFTFTFTFTFT", 2},
        {"janela nova", "", 0, T::Trabalho, "TFTFTFTFTFTFTFTFTFTFTFTFTFTFTF", 1},
        {"férias o mês todo", "VVVVVVVVVVVVVVVVVVVVVVVVVVVVVV", 1, T::Trabalho, "VVVVVVVVVVVVVVVVVVVVVVVVVVVVVV", 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TInicioEscala1236 inicio;
        inicio.DiaReinicio = c.reinicio;
        inicio.Turno = c.turno;
        const TEscalaMes1236 e = AlternaEscala1236(Fatos(QString::fromUtf8(c.marcas)), inicio);
        EXPECT_EQ(Letras(e.Ocorrencias), QString::fromLatin1(c.esperado));
        EXPECT_EQ(e.PrimeiroDiaTrabalho, c.primeiroTrabalho);
    }
}

TEST(AlternaEscala1236, FeriasEscondemOFeriadoEAFaltaVenceTudo)
{
    TFatosDia f;
    f.Ferias = f.Feriado = true;
    TTurno1236 turno = TTurno1236::Trabalho;
    EXPECT_EQ(RetornaOcorrenciaDia(f, turno), Ocorrencia::Ferias);
    EXPECT_EQ(turno, TTurno1236::Trabalho);
    f = TFatosDia{};
    f.Licenca = true;
    EXPECT_EQ(RetornaOcorrenciaDia(f, turno), Ocorrencia::Licenca);
    // A rest day registered as an absence shows "Falta" and still passes the turn on.
    f = TFatosDia{};
    f.Falta = true;
    turno = TTurno1236::Folga;
    EXPECT_EQ(RetornaOcorrenciaDia(f, turno), Ocorrencia::Falta);
    EXPECT_EQ(turno, TTurno1236::Trabalho);
    // The weekday's own schedule plays no part.
    f = TFatosDia{};
    f.SemJornada = true;
    EXPECT_EQ(RetornaOcorrenciaDia(f, turno), "");
}

TEST(AlternaEscala1236, TurnoDoMesSeguinte)
{
    using T = TTurno1236;
    struct Caso {
        const char* nome;
        QStringList fim;   // the last days of the month
        std::optional<T> esperado;
    };
    const Caso casos[] = {
        {"termina trabalhando", {"Folga", ""}, T::Folga},
        {"termina de folga", {"", "Folga"}, T::Trabalho},
        {"férias no fim", {"", "Férias", "Férias"}, T::Folga},
        {"feriado no fim", {"Folga", "Feriado"}, T::Trabalho},
        // The absence on the last day took a work turn.
        {"falta no fim", {"Folga", "Falta"}, T::Folga},
        {"duas faltas no fim", {"Folga", "Falta", "Falta"}, T::Trabalho},
        {"só férias e falta", {"Férias", "Falta"}, std::nullopt},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        QList<TDiaPonto> mes;
        for (const QString& o : c.fim) mes << Dia(o);
        EXPECT_EQ(TurnoSeguinte1236(mes), c.esperado);
    }
    EXPECT_EQ(TurnoSeguinte1236({}), std::nullopt);
}

TEST(AlternaEscala1236, CoresDaTabelaPorDia)
{
    struct Caso {
        const char* ocorrencia;
        const char* situacao;
        QColor fundo;
    };
    const Caso casos[] = {
        {"", "", QColor()},
        {"Feriado", "", QColor(0xA6, 0xCA, 0xF0)},
        {"Folga", "", QColor(0xFF, 0xFF, 0x00)},
        {"Folga", "Bco Horas", QColor(0xFF, 0x00, 0xFF)},
        {"", "Bco Horas", QColor(0xFF, 0x00, 0xFF)},
    };
    for (const Caso& c : casos) {
        const TCoresDia cor = CoresDiaApuracao1236(QString::fromUtf8(c.ocorrencia), QString::fromUtf8(c.situacao));
        EXPECT_EQ(cor.Fundo, c.fundo) << c.ocorrencia << " " << c.situacao;
        if (c.fundo.isValid()) EXPECT_EQ(cor.Fonte, QColor(Qt::black));
    }
}
