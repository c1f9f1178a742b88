/*
 * Checks the normal time card against a test database, from the acceptance of an employee to the
 * days and totals of a month. VerificaEmpregado comes first and CarregaMes then fills cdsData,
 * either building the days from the work schedule or reading those already saved in PONTO.
 * Holidays, absences, benefits, vacations and hour-bank states are laid over the days, and most
 * tests read the outcome through a map keyed by day of the month. The last test uses a different
 * fixture, whose employee has a terminated contract, a benefit period and a vacation.
 */
#include "bancoponto.h"
#include "vidalaboral.h"
#include "timekeeping/cartao/cartaopontonormal.h"
#include "timekeeping/cartao/gradeponto.h"
#include "core/dados/dataset.h"
#include "core/base/datas.h"
#include <QHash>

namespace {

// Takes day, month, year, the reverse of EncodeDate, so that dates read as they do in the tests'
// comments.
TDateTime D(int dia, int mes, int ano) { return EncodeDate(ano, mes, dia); }

// Indexes the loaded days by day of the month, which is unambiguous only while cdsData holds a
// single month: a repeated day number would replace the earlier entry. Asking the map for a day
// that is not there yields a default TDiaPonto and no error, which is why several tests check the
// record count as well.
QHash<int, TDiaPonto> PorDia(TCartaoPontoNormal& c)
{
    QHash<int, TDiaPonto> dias;
    for (const TDiaPonto& d : DiasGradePonto(*c.cdsData)) {
        int a = 0, m = 0, dia = 0;
        DecodeDate(d.Data, a, m, dia);
        dias.insert(dia, d);
    }
    return dias;
}

class CartaoPonto : public BancoPonto {
protected:
    void SetUp() override
    {
        BancoPonto::SetUp();
        cartao = std::make_unique<TCartaoPontoNormal>(*dac);
    }
    std::unique_ptr<TCartaoPontoNormal> cartao;
};

} // namespace

TEST_F(CartaoPonto, VerificacaoDoEmpregado)
{
    using S = TCartaoPontoNormal::TSituacaoEmpregado;
    struct Caso {
        const char* matricula;
        S situacao;
        const char* nome;
        const char* mensagem;
    };
    // One row per outcome. A blank number is neither accepted nor refused and gives no message. A
    // refusal can still carry the name, as with 12, who exists but works a 12x36 schedule.
    // Employee 11 has no schedule, which is a situation of its own and not a refusal.
    const Caso casos[] = {
        {" ", S::Vazio, "", ""},
        {"99", S::Recusado, "", "Empregado \"99\" não registrado!"},
        {"12", S::Recusado, "Carla", "Apuração incompatível: a jornada registrada para o empregado é de 12x36!"},
        {"11", S::SemJornada, "Bruno", ""},
        {"10", S::Aceito, "Ana", ""},
    };
    for (const Caso& c : casos) {
        const auto v = cartao->VerificaEmpregado(c.matricula);
        SCOPED_TRACE(c.matricula);
        EXPECT_EQ(v.Situacao, c.situacao);
        EXPECT_EQ(v.Nome, QString::fromUtf8(c.nome));
        EXPECT_EQ(v.Mensagem, QString::fromUtf8(c.mensagem));
    }
    // Read after the loop, so it is the value standing once 10, the last row, has been verified.
    EXPECT_EQ(cartao->prvIdMunicipio, "5");
}

// No PONTO rows are inserted here, so the month is built from the schedule, and each day must be a
// rest day, the holiday or a planned working day.
TEST_F(CartaoPonto, MesMontadoDaJornadaComFeriadoMunicipalERepousos)
{
    cartao->VerificaEmpregado("10");
    cartao->CarregaMes("10", 6, 2024);
    ASSERT_EQ(cartao->cdsData->RecordCount(), 30);
    const QHash<int, TDiaPonto> dias = PorDia(*cartao);
    for (int dia = 1; dia <= 30; ++dia) {
        const TDiaPonto& d = dias.value(dia);
        const QString semana = DiaSemana(D(dia, 6, 2024));
        SCOPED_TRACE(dia);
        EXPECT_EQ(d.Matricula, 10);
        EXPECT_EQ(d.DiaSemana, semana);
        // A newly built month carries 50, 100 and 20 percent on each day, rest days and the
        // holiday included.
        EXPECT_DOUBLE_EQ(d.PcHoNormal.toDouble(), 50);
        EXPECT_DOUBLE_EQ(d.PcHoDobrada.toDouble(), 100);
        EXPECT_DOUBLE_EQ(d.PcHoNoturna.toDouble(), 20);
        EXPECT_DOUBLE_EQ(d.SaldoHoras1 + d.SaldoHoras2, 0);
        if (semana == "Sábado" || semana == "Domingo") {
            EXPECT_EQ(d.Ocorrencia, "Repouso");
            EXPECT_EQ(d.EntNor1, "");
        } else if (dia == 24) {
            // São João of Salvador: no plan on the holiday.
            EXPECT_EQ(d.Ocorrencia, "Feriado");
            EXPECT_EQ(d.EntNor1 + d.SaiNor1 + d.EntNor2 + d.SaiNor2, "");
            EXPECT_DOUBLE_EQ(d.HoPrevistas1 + d.HoPrevistas2, 0);
        } else {
            EXPECT_EQ(d.Ocorrencia, "");
            EXPECT_EQ(QStringList({d.EntNor1, d.SaiNor1, d.EntNor2, d.SaiNor2}).join(" "), "08:00 12:00 14:00 18:00");
            EXPECT_EQ(d.EntReg1, "");
            // Untyped, the day counts as worked as planned.
            EXPECT_DOUBLE_EQ(d.HoPrevistas1, 4);
            EXPECT_DOUBLE_EQ(d.HoRealizadas2, 4);
        }
    }
    // 19 working days of 8 hours.
    const TTotaisRegistro t = cartao->Totais();
    // June 2024 has 30 days, 10 of them on weekends, and the 24th is a Monday holiday: 30 - 10 - 1
    // = 19, and 19 x 8 = 152. Worked hours match because no times were typed.
    EXPECT_DOUBLE_EQ(t.HorasPrevistas, 152);
    EXPECT_DOUBLE_EQ(t.HorasRealizadas, 152);
    EXPECT_DOUBLE_EQ(t.SaldoHoras, 0);
}

// The bank rows carry two dates, and the state belongs to the day in DT_REFERENCIA, not in DATA:
// the row of 01/02 marks the 5th, and that of 02/02 marks the 6th.
TEST_F(CartaoPonto, MesDeAnoBissextoEEstadoDoBancoDeHoras)
{
    // The hour bank tells the day's state; a pending row is no state of the card.
    Executa({
        "insert into BANCO_HORAS (MATRICULA, DATA, SITUACAO, DT_REFERENCIA) values (10, '01.02.2024', "
        "'Compensado', '05.02.2024')",
        "insert into BANCO_HORAS (MATRICULA, DATA, SITUACAO, DT_REFERENCIA) values (10, '02.02.2024', "
        "'Lançado', '06.02.2024')",
        "insert into BANCO_HORAS (MATRICULA, DATA, SITUACAO, DT_REFERENCIA) values (10, '08.02.2024', "
        "'Pendente', '07.02.2024')",
    });
    cartao->VerificaEmpregado("10");
    cartao->CarregaMes("10", 2, 2024);
    // 2024 is a leap year, so February must come out with 29 days.
    EXPECT_EQ(cartao->cdsData->RecordCount(), 29);
    const QHash<int, TDiaPonto> dias = PorDia(*cartao);
    EXPECT_EQ(dias.value(5).Situacao, "Compensado");
    EXPECT_EQ(dias.value(6).Situacao, "Lançado");
    EXPECT_EQ(dias.value(7).Situacao, "");
    // A compensated day is closed to typing, while the 7th, whose bank row is merely pending,
    // stays open.
    EXPECT_FALSE(DiaEditavel(dias.value(5)));
    EXPECT_TRUE(DiaEditavel(dias.value(7)));
}

TEST_F(CartaoPonto, MesGravadoCarregadoComPercentuaisEFaltaPosterior)
{
    // Three saved days: the first with its own normal percentage (60), the second
    // without one; an absence registered on the second afterwards; a bank state
    // stored with the third.
    Executa({
        "insert into PONTO (MATRICULA, DATA, DIA_SEMANA, OCORRENCIA, ANO, MES, DIA, ENT_NOR_1, SAI_NOR_1, "
        "ENT_REG_1, SAI_REG_1, HO_PREVISTAS_1, HO_PREVISTAS_2, HO_REALIZADAS_1, HO_REALIZADAS_2, SALDO_HORAS_1, "
        "SALDO_HORAS_2, HE_DIURNAS, PC_HO_NORMAL, PC_HO_DOBRADA, PC_HO_NOTURNA, SITUACAO) values "
        "(10, '03.06.2024', 'Segunda', '', 2024, 6, 3, '08:00', '12:00', '08:00', '12:30', 4, 0, 4.5, 0, 0.5, 0, "
        "0.5, 60, 0, 0, '')",
        "insert into PONTO (MATRICULA, DATA, DIA_SEMANA, OCORRENCIA, ANO, MES, DIA, HO_PREVISTAS_1, "
        "PC_HO_NORMAL, PC_HO_DOBRADA, PC_HO_NOTURNA) values (10, '04.06.2024', 'Terça', '', 2024, 6, 4, 4, 0, "
        "0, 0)",
        "insert into PONTO (MATRICULA, DATA, DIA_SEMANA, OCORRENCIA, ANO, MES, DIA, SALDO_HORAS_1, "
        "PC_HO_NORMAL, SITUACAO) values (10, '05.06.2024', 'Quarta', '', 2024, 6, 5, 1, 0, 'Bco Horas')",
        "insert into FALTA (MATRICULA, DATA, IC_JUSTIFICATIVA, IC_REPOUSO, QT_MINUTOS, QT_HORAS) values "
        "(10, '04.06.2024', 'N', 'N', 0, 0)",
    });
    cartao->VerificaEmpregado("10");
    cartao->CarregaMes("10", 6, 2024);
    ASSERT_EQ(cartao->cdsData->RecordCount(), 3);   // saved: not built again
    const QHash<int, TDiaPonto> dias = PorDia(*cartao);
    // The 60 saved on the 3rd becomes the card's normal percentage, while the double one, saved as
    // 0 or not at all, comes out as 100.
    EXPECT_DOUBLE_EQ(cartao->Percentuais.Normal, 60);
    EXPECT_DOUBLE_EQ(cartao->Percentuais.Dobrada, 100);
    // PcHoNormal can be null, which is distinct from 0. The 3rd, where the 60 was stored, reads
    // null, and the 4th, saved with 0, shows the card's 60.
    EXPECT_TRUE(dias.value(3).PcHoNormal.isNull());
    EXPECT_DOUBLE_EQ(dias.value(4).PcHoNormal.toDouble(), 60);
    EXPECT_DOUBLE_EQ(dias.value(3).HoRealizadas1, 4.5);
    EXPECT_EQ(dias.value(3).SaiReg1, "12:30");
    // The saved occurrence was empty; the absence row inserted for that date takes its place on
    // loading and also closes the day to typing.
    EXPECT_EQ(dias.value(4).Ocorrencia, "Falta");
    EXPECT_FALSE(DiaEditavel(dias.value(4)));
    // This state was stored in the PONTO row itself; the test inserts nothing in BANCO_HORAS for
    // it.
    EXPECT_EQ(dias.value(5).Situacao, "Bco Horas");
}

// Registers one day with extra time in both periods and follows it into the row, the overtime and
// the month's totals.
TEST_F(CartaoPonto, DiaRegistradoNaGrade)
{
    cartao->VerificaEmpregado("10");
    cartao->CarregaMes("10", 6, 2024);
    TPainelDia p;
    // Chained assignment sets the planned and registered entry to the same time, so the
    // differences come from the exits alone.
    p.EntNor1 = p.EntReg1 = "08:00";
    p.SaiNor1 = "12:00";
    p.SaiReg1 = "12:30";
    p.EntNor2 = p.EntReg2 = "14:00";
    p.SaiNor2 = "18:00";
    p.SaiReg2 = "18:20";
    ASSERT_TRUE(cartao->RegistraDia(10, D(3, 6, 2024), p));
    // Read with no Locate in between: RegistraDia must leave the cursor on the day it has just
    // written.
    const TDiaPonto d = cartao->DiaAtual();
    EXPECT_EQ(d.Data, D(3, 6, 2024));
    // 12:30 against 12:00 gives 0.50, and 18:20 against 18:00 gives 20/60, rounded to 0.33. Their
    // sum, 0.83, is the day's daytime overtime and also the month's balance, since the other days
    // stand at zero.
    EXPECT_DOUBLE_EQ(d.SaldoHoras1, 0.5);
    EXPECT_DOUBLE_EQ(d.SaldoHoras2, 0.33);
    EXPECT_DOUBLE_EQ(d.HeDiurnas, 0.83);
    EXPECT_DOUBLE_EQ(cartao->Totais().SaldoHoras, 0.83);
    // 3 July lies outside the loaded June, so there is no row to write to and the call returns
    // false.
    EXPECT_FALSE(cartao->RegistraDia(10, D(3, 7, 2024), p));
}

// The end-to-end employee: a terminated contract is refused; once it is not, her
// sickness benefit and vacation show in the months they fall in.
class CartaoPontoVidaLaboral : public VidaLaboral {};

TEST_F(CartaoPontoVidaLaboral, RescisaoAuxilioEFerias)
{
    TCartaoPontoNormal cartao(*dac);
    EXPECT_EQ(cartao.VerificaEmpregado("7").Mensagem,
              "Contrato rescindido em \"20/06/2025\"! Operação não permitida.");

    // Clearing the termination date lifts the refusal. The schedule then covers all seven
    // weekdays, Saturday and Sunday included, so no day of this employee's month turns into a rest
    // day.
    QStringList sqls = {"update EMPREGADO set DT_DEMISSAO = null where MATRICULA = 7"};
    for (const char* dia : {"Domingo", "Segunda", "Terça", "Quarta", "Quinta", "Sexta", "Sábado"})
        sqls << QStringLiteral("insert into JORNADA values (7, '%1', '08:00', '12:00', '13:00', '17:00')")
                    .arg(QString::fromUtf8(dia));
    Executa(sqls);
    ASSERT_EQ(cartao.VerificaEmpregado("7").Situacao, TCartaoPontoNormal::TSituacaoEmpregado::Aceito);
    EXPECT_EQ(cartao.prvIdMunicipio, "25");

    cartao.CarregaMes("7", 7, 2024);
    QHash<int, TDiaPonto> dias = PorDia(cartao);
    // The benefit covers 8 to 17 July, both ends included. Weekends outside it are expected empty
    // because of the seven-day schedule.
    for (int dia = 1; dia <= 31; ++dia)
        EXPECT_EQ(dias.value(dia).Ocorrencia, dia >= 8 && dia <= 17 ? "Auxílio" : "") << dia;

    // The same card loads another month without verifying the employee again; the map has to be
    // rebuilt, since it still holds July.
    cartao.CarregaMes("7", 1, 2025);
    dias = PorDia(cartao);
    EXPECT_EQ(dias.value(1).Ocorrencia, "Feriado");
    // 5 January 2025 is a Sunday, yet it is a plain working day under this schedule and the last
    // one before the vacation. The 1st shows that a holiday outranks the schedule.
    EXPECT_EQ(dias.value(5).Ocorrencia, "");
    // 25/01, the city's holiday, falls inside the vacation.
    for (int dia = 6; dia <= 31; ++dia) EXPECT_EQ(dias.value(dia).Ocorrencia, "Férias") << dia;
}
