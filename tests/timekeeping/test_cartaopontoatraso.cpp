/*
 * Drives the lateness card against a test database: it loads June 2023 for one employee, types
 * days that differ from the plan, and checks the totals with and without tolerance. From there it
 * follows the result onward, into the monthly row posted to FALTA, the saved PONTO rows, and the
 * spreadsheet. The steps depend on order: the employee is verified first, the month is loaded into
 * cdsData, a day is located there before it is read or typed, and totals, posting and saving come
 * last. The two plain tests at the end check the day's occurrence and colours without a database.
 */
#include "bancoponto.h"
#include "timekeeping/cartao/cartaopontoatraso.h"
#include "timekeeping/cartao/gradeponto.h"
#include "timekeeping/cartao/planilhaponto.h"
#include "timekeeping/calculos/atrasoponto.h"
#include "core/dados/dataset.h"
#include "core/base/datas.h"
#include "core/base/numeros.h"
#include <memory>

namespace {

TDateTime D(int dia, int mes, int ano) { return EncodeDate(ano, mes, dia); }

// Employee 10 of BancoPonto, June 2023: 22 weekdays 08:00-12:00/14:00-18:00, 176,00 h.
class CartaoAtrasoBanco : public BancoPonto {
protected:
    // The base fixture goes first because the employee verified here lives in its database. A
    // failed assertion in SetUp makes GoogleTest skip the test body, so no test runs with an
    // employee that was not accepted.
    void SetUp() override
    {
        BancoPonto::SetUp();
        fdm = std::make_unique<TfDAC>();
        cartao = std::make_unique<TCartaoPontoAtraso>(*fdm);
        ASSERT_EQ(cartao->VerificaEmpregado("10").Situacao, TCartaoPontoNormal::TSituacaoEmpregado::Aceito);
    }
    // Released in reverse order of creation: the card was built on *fdm, so it goes first, and
    // both are gone before the base fixture tears down.
    void TearDown() override
    {
        cartao.reset();
        fdm.reset();
        BancoPonto::TearDown();
    }
    void Carrega() { cartao->CarregaMes("10", 6, 2023); }
    // Types the four registered times of one day, leaving its plan alone. A failed ASSERT_TRUE
    // returns from this helper only; the calling test carries on.
    void Digita(TDateTime dia, const char* e1, const char* s1, const char* e2, const char* s2)
    {
        // Locate moves the cursor of cdsData, and DiaAtual reads the row under it. Without this
        // step the plan copied below would be that of some other day.
        ASSERT_TRUE(cartao->cdsData->Locate(QStringLiteral("DATA"), dia));
        const TDiaPonto d = cartao->DiaAtual();
        // Occurrence and planned times are handed back as the row has them, so that only the last
        // four values differ.
        TPainelDia p{d.Ocorrencia, d.EntNor1, d.SaiNor1, d.EntNor2, d.SaiNor2, e1, s1, e2, s2};
        ASSERT_TRUE(cartao->RegistraDia(10, dia, p));
    }
    // Uses EXPECT_TRUE because ASSERT_TRUE cannot be used in a function that returns a value. If
    // the date is not found, the failure is recorded and the row under the cursor is still
    // returned.
    TDiaPonto Dia(TDateTime dia)
    {
        EXPECT_TRUE(cartao->cdsData->Locate(QStringLiteral("DATA"), dia));
        return cartao->DiaAtual();
    }
    // Turns each row of a query into one string, with the fields joined by '|' in column order, so
    // that a whole table state can be compared with a literal list. Floats are rounded to two
    // decimals, which makes 2.5 read "2.50", and text is trimmed so that padding does not matter.
    QStringList Linhas(const QString& sql)
    {
        QStringList r;
        auto q = dac->GetSelectDataSet(sql, "Default");
        for (q->First(); !q->Eof(); q->Next()) {
            QStringList campos;
            for (int i = 0; i < q->FieldCount(); ++i) {
                const TField* f = q->Fields(i);
                // Tested before the types, so that a null number shows as "null" and cannot be
                // mistaken for 0.00.
                if (f->IsNull()) campos << "null";
                else if (f->DataType() == ftFloat) campos << ValorSQL2(ArredondaValor(f->AsFloat(), 2), 2);
                else if (f->DataType() == ftDate) campos << DateToStr(f->AsDateTime());
                else campos << f->AsString().trimmed();
            }
            r << campos.join(u'|');
        }
        return r;
    }
    QStringList Faltas() { return Linhas("select * from FALTA where MATRICULA = 10 order by DATA"); }

    std::unique_ptr<TfDAC> fdm;
    std::unique_ptr<TCartaoPontoAtraso> cartao;
};

} // namespace

// The totals of the month with one or two days typed away from the plan.
TEST_F(CartaoAtrasoBanco, TotaisComTolerancia)
{
    struct Caso {
        const char* nome;
        QList<std::array<const char*, 5>> dias;   // day of June, then the four times
        double sem, com;
    };
    // In hours. Four minutes late is 4/60, rounded to -0.07, and tolerance drops it. With 17:30 on
    // the same day, 5 + 30 minutes give -0.58 and the 5 are not forgiven. Three minutes extra on
    // one day offset the next day's half hour without tolerance (0.05 - 0.50 = -0.45) but not with
    // it. In the fourth case -0.08 + 0.07 = -0.01 shows that rounding comes before adding: one net
    // minute would round to -0.02. Extra time alone leaves 0 with tolerance, not a credit.
    const QList<Caso> casos = {
        {"entrada 08:04", {{"12", "08:04", "12:00", "14:00", "18:00"}}, -0.07, 0},
        {"08:05 e 17:30", {{"12", "08:05", "12:00", "14:00", "17:30"}}, -0.58, -0.58},
        {"12:03 e 08:30", {{"12", "08:00", "12:03", "14:00", "18:00"}, {"13", "08:30", "12:00", "14:00", "18:00"}}, -0.45, -0.50},
        {"08:05 e 12:04", {{"12", "08:05", "12:00", "14:00", "18:00"}, {"13", "08:00", "12:04", "14:00", "18:00"}}, -0.01, 0},
        {"saída 12:30", {{"12", "08:00", "12:30", "14:00", "18:00"}}, 0.50, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The typed days are not saved, so loading again brings back the planned month and no case
        // inherits the times of the one before.
        Carrega();
        for (const auto& d : c.dias) Digita(D(QString(d[0]).toInt(), 6, 2023), d[1], d[2], d[3], d[4]);
        const TTotaisAtraso t = cartao->TotaisAtraso();
        EXPECT_DOUBLE_EQ(t.HorasPrevistas, 176);
        EXPECT_DOUBLE_EQ(t.SaldoHoras, c.sem);
        EXPECT_DOUBLE_EQ(t.SaldoHorasTolerancia, c.com);
        // With nothing left after tolerance, posting is refused with a message, and the check
        // below confirms that no row was written.
        if (c.com == 0) EXPECT_EQ(cartao->LancaAtrasoMes("10", 6, 2023), "Sem horas de atraso para processar!");
        EXPECT_TRUE(Faltas().isEmpty());
    }
}

// Follows one posting through its life: written, repeated, removed by itself, then removed along
// with the month.
TEST_F(CartaoAtrasoBanco, LancaEExcluiAtraso)
{
    Carrega();
    Digita(D(13, 6, 2023), "08:00", "12:00", "14:00", "15:30");
    ASSERT_DOUBLE_EQ(cartao->TotaisAtraso().SaldoHorasTolerancia, -2.5);
    // Leaving at 15:30 instead of 18:00 is 2.5 hours, stored both as 150 minutes and as 2.50
    // hours. The row is dated the month's last day, 30/06, and not the 13th on which the lateness
    // occurred.
    const QStringList linha = {"10|30/06/2023|N|Sem justificativa|N|30/06/2023|150.00|2.50|N"};
    EXPECT_EQ(cartao->LancaAtrasoMes("10", 6, 2023), "Operação concluída!");
    EXPECT_EQ(Faltas(), linha);
    EXPECT_EQ(cartao->LancaAtrasoMes("10", 6, 2023), "Operação concluída!");   // replaced, not doubled
    EXPECT_EQ(Faltas(), linha);
    EXPECT_EQ(cartao->ExcluiAtraso("10", 6, 2023), "Operação concluída!");
    EXPECT_TRUE(Faltas().isEmpty());

    // Posted once more so that ExcluiMes has a row to remove. It must clear both the FALTA row and
    // the loaded days, and it reports success with an empty string, unlike the other two
    // operations.
    cartao->LancaAtrasoMes("10", 6, 2023);
    EXPECT_EQ(cartao->ExcluiMes("10", 6, 2023), "");
    EXPECT_TRUE(Faltas().isEmpty());
    EXPECT_TRUE(cartao->cdsData->IsEmpty());
}

// A whole-day absence on the month's last day is not the card's to replace.
TEST_F(CartaoAtrasoBanco, FaltaNoUltimoDiaBloqueia)
{
    Executa({"insert into FALTA values (10, '30.06.2023', 'N', 'Sem justificativa', 'N', null, 0, 0, 'S')"});
    // Snapshot of the absence registered by hand; after the refused posting and both deletions the
    // table must still equal it.
    const QStringList antes = Faltas();
    Carrega();
    Digita(D(13, 6, 2023), "08:00", "12:00", "14:00", "15:30");
    EXPECT_EQ(cartao->LancaAtrasoMes("10", 6, 2023),
              "Já existe falta registrada no último dia do mês! Horas de atraso não lançadas.");
    EXPECT_EQ(cartao->ExcluiAtraso("10", 6, 2023), "Operação concluída!");
    cartao->ExcluiMes("10", 6, 2023);
    EXPECT_EQ(Faltas(), antes);
}

// Saved with percentages 0 and no state; reloaded with the occurrences worked out
// again: an absence registered later shows, a rest day with a rest-loss row stays.
TEST_F(CartaoAtrasoBanco, GravaERecarrega)
{
    Carrega();
    EXPECT_TRUE(Dia(D(12, 6, 2023)).Situacao.isEmpty());
    Digita(D(13, 6, 2023), "08:00", "12:00", "14:00", "15:30");
    EXPECT_EQ(cartao->GravaMes("10", 6, 2023), "Operação concluída!");
    // Counts offending rows, so 0 is the passing answer; coalesce lets a null state count as
    // empty. The next check, 30 rows, proves that the zero does not come from an empty table.
    EXPECT_EQ(Linhas("select count(*) from PONTO where MATRICULA = 10 and (PC_HO_NORMAL <> 0 or PC_HO_DOBRADA <> 0 "
                     "or PC_HO_NOTURNA <> 0 or coalesce(SITUACAO, '') <> '')"),
              QStringList{"0"});
    EXPECT_EQ(Linhas("select count(*) from PONTO where MATRICULA = 10"), QStringList{"30"});

    // 14/06/2023 is a Wednesday and 18/06/2023 a Sunday, so one absence falls on a working day and
    // the other on a rest day.
    Executa({"insert into FALTA values (10, '14.06.2023', 'N', 'Sem justificativa', 'N', null, 0, 0, 'S')",
             "insert into FALTA values (10, '18.06.2023', 'N', 'Sem justificativa', 'S', '18.06.2023', 0, 0, 'N')"});
    // A second card starts with no loaded days, so what it shows has to come from the saved rows
    // and not from the first card's cdsData.
    TCartaoPontoAtraso outro(*fdm);
    outro.VerificaEmpregado("10");
    outro.CarregaMes("10", 6, 2023);
    ASSERT_EQ(outro.cdsData->RecordCount(), 30);
    auto dia = [&](int d) {
        EXPECT_TRUE(outro.cdsData->Locate(QStringLiteral("DATA"), D(d, 6, 2023)));
        return outro.DiaAtual();
    };
    EXPECT_EQ(dia(14).Ocorrencia, "Falta");
    EXPECT_EQ(dia(18).Ocorrencia, "Repouso");
    EXPECT_EQ(dia(13).SaiReg2, "15:30");
    // Only the 13th contributes; the 14th, now an absence, adds none of its 8 hours.
    EXPECT_DOUBLE_EQ(outro.TotaisAtraso().SaldoHoras, -2.5);
}

// A day saved with its times cleared, registered as an absence afterwards: the
// absence register deducts the day; the card's lateness does not count it again.
TEST_F(CartaoAtrasoBanco, FaltaSobreDiaGravadoSemAtraso)
{
    Carrega();
    // Four empty times typed on a working day count as nothing worked, hence -8, whereas a day
    // left as loaded has no balance.
    Digita(D(14, 6, 2023), "", "", "", "");
    ASSERT_DOUBLE_EQ(cartao->TotaisAtraso().SaldoHorasTolerancia, -8);
    EXPECT_EQ(cartao->GravaMes("10", 6, 2023), "Operação concluída!");
    Executa({"insert into FALTA values (10, '14.06.2023', 'N', null, 'N', null, 0, 0, 'N')"});
    Carrega();
    const TDiaPonto d = Dia(D(14, 6, 2023));
    EXPECT_EQ(d.Ocorrencia, "Falta");
    EXPECT_DOUBLE_EQ(d.HoPrevistas1 + d.HoPrevistas2 + d.SaldoHoras1 + d.SaldoHoras2, 0);
    const TTotaisAtraso t = cartao->TotaisAtraso();
    // The absence takes its day out of the plan as well: 176 - 8 = 168.
    EXPECT_DOUBLE_EQ(t.HorasPrevistas, 168);
    EXPECT_DOUBLE_EQ(t.SaldoHoras, 0);
    EXPECT_DOUBLE_EQ(t.SaldoHorasTolerancia, 0);
    EXPECT_EQ(cartao->LancaAtrasoMes("10", 6, 2023), "Sem horas de atraso para processar!");
    EXPECT_EQ(Faltas().size(), 1);
}

// Fixes the sheet's layout: five heading rows, column titles in row 6, the 30 days in rows 7 to
// 36, totals in row 37, and 18 columns.
TEST_F(CartaoAtrasoBanco, Planilha)
{
    Carrega();
    Digita(D(13, 6, 2023), "08:00", "12:00", "14:00", "15:30");
    const TTotaisAtraso t = cartao->TotaisAtraso();
    EXPECT_EQ(NomePlanilhaAtraso(2023, 6, "Ana"), "Apuracao_Horas_Atraso_2023_06_Ana.xlsx");
    const TPlanilha p = MontaPlanilhaAtraso(DiasGradePonto(*cartao->cdsData), 2023, 6, "Ana", t.SaldoHoras,
                                            t.SaldoHorasTolerancia);
    EXPECT_EQ(p.TextoCelula(1, 1), "LARIVESCO 2014");
    EXPECT_EQ(p.TextoCelula(2, 1), "Apuração de Horas de Atraso (Escala Normal): 06/2023");
    EXPECT_EQ(p.TextoCelula(3, 1), "Empregado: Ana");
    EXPECT_EQ(p.TextoCelula(4, 1), "Horas de Atraso (sem tolerância): -2,50");
    EXPECT_EQ(p.TextoCelula(5, 1), "Horas de Atraso (com tolerância): -2,50");
    EXPECT_EQ(p.TextoCelula(6, 1), "Data");
    EXPECT_EQ(p.TextoCelula(6, 18), "Saldo Horas (2)");
    EXPECT_EQ(p.TextoCelula(6, 19), "");
    // The dates are numbers: the days since 30/12/1899.
    EXPECT_EQ(p.TextoCelula(7, 1), QString::number(double(EncodeDate(2023, 6, 1)), 'f', 2));
    EXPECT_EQ(p.TextoCelula(36, 1), QString::number(double(EncodeDate(2023, 6, 30)), 'f', 2));
    EXPECT_EQ(p.TextoCelula(37, 1), "TOTAIS");
    // The totals are numbers, as the hours of the days above them.
    EXPECT_EQ(p.TextoCelula(37, 13), "88.00");
    // 22 days of 4 hours make 88 for a half-day period; the 2.5 hours missing on the 13th leave
    // 85.50.
    EXPECT_EQ(p.TextoCelula(37, 16), "85.50");
    EXPECT_EQ(p.TextoCelula(37, 18), "-2.50");
    EXPECT_EQ(p.TextoCelula(37, 19), "");
}

// Precedence when several facts hold for one day: having no working hours wins over an absence,
// and an absence wins over vacation.
TEST(AtrasoPonto, FaltaNaoEncobreRepouso)
{
    TFatosDia repouso;
    repouso.SemJornada = true;
    repouso.Falta = true;
    EXPECT_EQ(OcorrenciaDiaAtraso(repouso), "Repouso");
    TFatosDia ferias;
    ferias.Ferias = true;
    ferias.Falta = true;
    EXPECT_EQ(OcorrenciaDiaAtraso(ferias), "Falta");
    EXPECT_EQ(OcorrenciaDiaAtraso(TFatosDia{}), "");
}

TEST(AtrasoPonto, Cores)
{
    EXPECT_EQ(CoresDiaAtraso("", 0.5, 0).Fundo, QColor(0xFF, 0x00, 0xFF));
    // A default QColor is invalid, which here stands for a day with no background of its own.
    EXPECT_FALSE(CoresDiaAtraso("", 0, 0).Fundo.isValid());
    EXPECT_EQ(CoresDiaAtraso("Repouso", 0, 0).Fundo, CoresDiaPonto("Repouso", "", 0, 0).Fundo);
}
