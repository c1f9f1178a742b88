/*
 * Checks the hour bank in a real database: saving time cards, deleting by period, reading a
 * situation and valuing open credits at a termination. Cards are built in memory and saved through
 * GravaBancoHoras, or rows are put straight into BANCO_HORAS, and the table is then read back as
 * text. The functions that write work inside a transaction their caller has opened, so the fixture
 * wraps each call in one. Rows with the situation Pendente are the credits still open, and only
 * these are valued.
 */
#include "bancoregistros.h"
#include "core/base/datas.h"
#include "core/dados/dataset.h"
#include "platform/excecao.h"
#include "registers/dados/bancohoras_banco.h"
#include <functional>

namespace {

// The time card's day rows as the time-card window hands them over.
std::unique_ptr<TADMemTable> CartaoPonto()
{
    // AppendRecord fills the fields by position, so the order declared here must match the values
    // in Dia and in the leap-year test's own row builder.
    auto t = std::make_unique<TADMemTable>();
    t->AddField("MATRICULA", ftInteger);
    t->AddField("DATA", ftDate);
    t->AddField("DIA_SEMANA", ftString, 7);
    t->AddField("OCORRENCIA", ftString, 20);
    t->AddField("SITUACAO", ftString, 12);
    for (const char* campo : {"SALDO_HORAS_1", "SALDO_HORAS_2", "HE_DIURNAS", "HE_NOTURNAS", "HE_DIURNAS_DOBRADAS",
                              "HE_NOTURNAS_DOBRADAS", "PC_HO_NORMAL", "PC_HO_DOBRADA", "PC_HO_NOTURNA"})
        t->AddField(campo, ftFloat);
    t->CreateDataSet();
    return t;
}

void Dia(TDataSet* t, int matricula, const char* data, const char* ocorrencia, const char* situacao,
         double heDiurnas = 0, double heNoturnas = 0)
{
    const TDateTime d = StrToDate(data);
    t->AppendRecord({matricula, d, DiaSemana(d), QString::fromUtf8(ocorrencia), QString::fromUtf8(situacao), 1.25,
                     0.5, heDiurnas, heNoturnas, 0, 0, 50, 100, 20});
}

// The reference goes into the statement as it is, so a date must bring its own quotes while null
// goes without. DIA_SEMANA and DT_VENCIMENTO are not filled, which tells these rows from those
// written by a save.
QString Banco(int matricula, const char* data, const char* situacao, double heDiurnas = 2, double heNoturnas = 0,
              double heDiurnasDobradas = 0, double heNoturnasDobradas = 0, const char* referencia = "null")
{
    return QString("insert into BANCO_HORAS (MATRICULA, DATA, HE_DIURNAS, HE_NOTURNAS, HE_DIURNAS_DOBRADAS, "
                   "HE_NOTURNAS_DOBRADAS, PC_HO_NORMAL, PC_HO_DOBRADA, PC_HO_NOTURNA, SITUACAO, DT_REFERENCIA) "
                   "values (%1, '%2', %3, %4, %5, %6, 50, 100, 20, '%7', %8)")
        .arg(matricula)
        .arg(data)
        .arg(heDiurnas)
        .arg(heNoturnas)
        .arg(heDiurnasDobradas)
        .arg(heNoturnasDobradas)
        .arg(situacao, referencia);
}

} // namespace

class BancoHorasBanco : public BancoRegistros {
protected:
    // Each call in an update transaction of its own, as a caller opens it: committed
    // when the call returns, rolled back when it raises.
    template <typename F>
    bool EmTransacao(F&& chama)
    {
        dac->StartUpdateTransaction();
        try {
            const bool r = chama();
            dac->CommitUpdateTransaction();
            return r;
        } catch (...) {
            // Rolling back before raising again ends the transaction, so the next call can open
            // its own and the test reads the table as it was.
            dac->RollbackUpdateTransaction();
            throw;
        }
    }
    bool Grava(TDataSet* cartao)
    {
        return EmTransacao([&] { return GravaBancoHoras(*dac, cartao); });
    }
    bool ExcluiPendente(const QString& matricula, const QString& inicio, const QString& fim)
    {
        return EmTransacao([&] { return ExcluiBancoHorasPendente(*dac, matricula, inicio, fim); });
    }
    bool ExcluiTodos(const QString& matricula, const QString& inicio, const QString& fim)
    {
        return EmTransacao([&] { return ExcluiBancoHoras(*dac, matricula, inicio, fim); });
    }
};

TEST_F(BancoHorasBanco, GravaOsDiasDoCartao)
{
    Executa({Banco(10, "03.04.2024", "Pendente"), Banco(10, "04.04.2024", "Compensado", 3),
             Banco(11, "02.04.2024", "Pendente")});
    auto cartao = CartaoPonto();
    Dia(cartao.get(), 10, "29/02/2024", "Normal", "Bco Horas", 2);
    Dia(cartao.get(), 10, "02/04/2024", "Normal", "Bco Horas", 0, 1.5);
    Dia(cartao.get(), 10, "03/04/2024", "Normal", "Pendente", 2);     // no longer in the bank
    Dia(cartao.get(), 10, "04/04/2024", "Normal", "Bco Horas", 1);    // already compensated
    Dia(cartao.get(), 10, "05/04/2024", "D'Ávila", "Normal");
    // The save must leave the card on the row where it found it, here the third.
    cartao->SetRecNo(3);

    EXPECT_TRUE(Grava(cartao.get()));
    EXPECT_EQ(cartao->RecNo(), 3);

    // The sorted subselect fixes the order in which list() joins the rows. Each column that may be
    // null needs its coalesce, since one null would make the whole row's text null and drop it
    // from the list.
    const QString linhas = Le(
        "select list(MATRICULA || ' ' || DATA || ' ' || coalesce(trim(DIA_SEMANA), '-') || ' ' || SITUACAO || ' ' || "
        "coalesce(DT_VENCIMENTO, '-') || ' ' || cast(HE_DIURNAS as numeric(9, 2)) || ' ' || "
        "cast(HE_NOTURNAS as numeric(9, 2)) || ' ' || coalesce(DT_REFERENCIA, '-'), '|') "
        "from (select * from BANCO_HORAS order by MATRICULA, DATA)");
    // The credit of 29/02/2024 falls due on 28/02/2025, as 2025 has no 29 February. 03/04 is gone
    // because its card row is no longer marked Bco Horas, 04/04 keeps its 3 hours and not the
    // card's 1, and employee 11 is untouched.
    EXPECT_EQ(linhas, "10 2024-02-29 Quinta Pendente 2025-02-28 2.00 0.00 -|"
                      "10 2024-04-02 Terça Pendente 2025-04-02 0.00 1.50 -|"
                      "10 2024-04-04 - Compensado - 3.00 0.00 -|"
                      "11 2024-04-02 - Pendente - 2.00 0.00 -");
    EXPECT_EQ(Le("select cast(SALDO_HORAS_1 as numeric(9, 2)) || ';' || cast(PC_HO_DOBRADA as numeric(9, 2)) "
                 "from BANCO_HORAS where MATRICULA = 10 and DATA = '29.02.2024'"),
              "1.25;100.00");
}

// A write refused for any reason but a duplicate key undoes the whole card.
TEST_F(BancoHorasBanco, FalhaDesfazTudo)
{
    Executa({Banco(10, "03.04.2024", "Pendente")});
    auto cartao = CartaoPonto();
    // The first two rows alone would add 02/04 and remove 03/04. Finding just 03/04 afterwards
    // shows that both the insertion and the deletion were undone when the third row failed.
    Dia(cartao.get(), 10, "02/04/2024", "Normal", "Bco Horas", 2);
    Dia(cartao.get(), 10, "03/04/2024", "Normal", "Normal");
    Dia(cartao.get(), 10, "05/04/2024", "Ocorrência longa demais", "Bco Horas", 1);   // beyond CHAR(12)
    try {
        Grava(cartao.get());
        FAIL() << "no error";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Erro ao processar banco de horas!");
    }
    EXPECT_EQ(Le("select list(DATA) from BANCO_HORAS"), "2024-04-03");

    auto semMatricula = CartaoPonto();
    // Only the first two fields are given, with a null employee number; the save must raise, not
    // skip the row.
    semMatricula->AppendRecord({QVariant(), StrToDate("02/04/2024")});
    EXPECT_THROW(Grava(semMatricula.get()), Exception);
    EXPECT_EQ(Le("select count(*) from BANCO_HORAS"), "1");
}

TEST_F(BancoHorasBanco, ExclusaoPorPeriodo)
{
    // Both ends of the period count: 01/04 and 30/04 are deleted, 31/03 and 01/05 stay. The
    // compensated row of 15/04 outlives the first call, which takes only pending rows, and goes
    // with the second.
    Executa({Banco(10, "31.03.2024", "Pendente"), Banco(10, "01.04.2024", "Pendente"),
             Banco(10, "15.04.2024", "Compensado"), Banco(10, "30.04.2024", "Pendente"),
             Banco(10, "01.05.2024", "Pendente"), Banco(11, "10.04.2024", "Pendente")});
    EXPECT_TRUE(ExcluiPendente("10", "01/04/2024", "30/04/2024"));
    EXPECT_EQ(Le("select list(MATRICULA || ' ' || DATA, '|') from (select * from BANCO_HORAS order by MATRICULA, DATA)"),
              "10 2024-03-31|10 2024-04-15|10 2024-05-01|11 2024-04-10");
    EXPECT_TRUE(ExcluiTodos("10", "01/04/2024", "30/04/2024"));
    EXPECT_EQ(Le("select list(MATRICULA || ' ' || DATA, '|') from (select * from BANCO_HORAS order by MATRICULA, DATA)"),
              "10 2024-03-31|10 2024-05-01|11 2024-04-10");
    // Dates that do not read delete nothing and say so.
    EXPECT_THROW(ExcluiTodos("10", "", "31/05/2024"), Exception);
    EXPECT_THROW(ExcluiTodos("x", "01/01/2024", "31/05/2024"), Exception);
    EXPECT_EQ(Le("select count(*) from BANCO_HORAS"), "3");
}

// The writes are the caller's: they commit with its transaction or go back with it.
TEST_F(BancoHorasBanco, EscreveNaTransacaoDoChamador)
{
    Executa({Banco(10, "03.04.2024", "Pendente"), Banco(10, "04.04.2024", "Compensado")});
    const QString antes = "2024-04-03 Pendente|2024-04-04 Compensado";
    const auto linhas = [&] {
        return Le("select list(DATA || ' ' || trim(SITUACAO), '|') from (select * from BANCO_HORAS order by DATA)");
    };
    auto cartao = CartaoPonto();
    Dia(cartao.get(), 10, "02/04/2024", "Normal", "Bco Horas", 2);
    const std::function<bool()> chamadas[] = {
        [&] { return GravaBancoHoras(*dac, cartao.get()); },
        [&] { return ExcluiBancoHorasPendente(*dac, "10", "01/04/2024", "30/04/2024"); },
        [&] { return ExcluiBancoHoras(*dac, "10", "01/04/2024", "30/04/2024"); },
    };
    // A transaction still active after the call shows that the function did not commit by itself,
    // and the rollback must then bring back the starting rows, whichever of the three calls was
    // made.
    for (const auto& chama : chamadas) {
        dac->StartUpdateTransaction();
        EXPECT_TRUE(chama());
        EXPECT_TRUE(dac->ADUpdateTransaction->Active());
        dac->RollbackUpdateTransaction();
        EXPECT_EQ(linhas(), antes);
    }
    // Two calls share one transaction here: the credit of 02/04 is added, the pending one of 03/04
    // removed, and a single commit keeps both changes.
    dac->StartUpdateTransaction();
    GravaBancoHoras(*dac, cartao.get());
    ExcluiBancoHorasPendente(*dac, "10", "03/04/2024", "03/04/2024");
    dac->CommitUpdateTransaction();
    EXPECT_EQ(linhas(), "2024-04-02 Pendente|2024-04-04 Compensado");
}

TEST_F(BancoHorasBanco, SituacaoPelaReferencia)
{
    Executa({Banco(10, "02.04.2024", "Compensado", 2, 0, 0, 0, "'30.04.2024'"),
             Banco(11, "02.04.2024", "Pago", 2, 0, 0, 0, "'31.05.2024'")});
    QString s = "inicial";
    // The date 31/05/2024 exists only for employee 11, so nothing is found for 10. In that case,
    // as with an empty date, the string keeps what the caller put in it; only a row found
    // overwrites it.
    RecuperaSituacaoBancoHoras("10", "31/05/2024", s);
    EXPECT_EQ(s, "inicial");
    RecuperaSituacaoBancoHoras("10", "", s);
    EXPECT_EQ(s, "inicial");
    RecuperaSituacaoBancoHoras("10", "30/04/2024", s);
    EXPECT_EQ(s, "Compensado");
}

// Termination in June 2023: 4 Sundays and São João of the employer's municipality
// in 30 days (reflex 5 / 25), wage 10,00.
TEST_F(BancoHorasBanco, ValorNaRescisao)
{
    Executa({
        Banco(10, "02.05.2023", "Pendente", 2, 0),             // 30,00 and 6,00
        Banco(10, "03.05.2023", "Pendente", 0, 1),             // r(1,5 x 1,14 x 1,2 x 10) = 20,52 and 4,10
        Banco(10, "04.05.2023", "Pendente", 4, 0),             // paid as overtime of that day
        Banco(10, "05.05.2023", "Pendente", 0, 2),             // paid by day only: still valued
        Banco(10, "06.05.2023", "Compensado", 8, 0),
        Banco(10, "07.05.2023", "Pendente", 0, 0),
        Banco(11, "02.05.2023", "Pendente", 8, 0),
        "insert into HORA_EXTRA (MATRICULA, DATA, PERIODO, QT_HORAS) values (10, '04.05.2023', 'D', 4)",
        "insert into HORA_EXTRA (MATRICULA, DATA, PERIODO, QT_HORAS) values (10, '05.05.2023', 'D', 1)",
        "insert into HORA_EXTRA (MATRICULA, DATA, PERIODO, QT_HORAS) values (11, '03.05.2023', 'N', 1)",
    });
    // The 99 set beforehand must not enter the sum: the result replaces what the record held.
    TRegBancoHoras r;
    r.VrHorasExtras = 99;
    CalculaBancoHorasRescisao("10", "20/06/2023", r, 10);
    // 05/05: r(1,5 x r(2 x 8/7) x 1,2 x 10) = r(1,5 x 2,29 x 12) = 41,22, reflex 8,24.
    EXPECT_DOUBLE_EQ(r.VrHorasExtras, 30 + 20.52 + 41.22);
    EXPECT_DOUBLE_EQ(r.VrDSRHorasExtras, 6 + 4.10 + 8.24);

    // The overtime of employee 11 was paid on 03/05, not on the day of the credit, so the 8 hours
    // of 02/05 count in full. Employee 12 has no rows, and the values left by the call before go
    // back to 0.
    CalculaBancoHorasRescisao("11", "20/06/2023", r, 10);
    EXPECT_DOUBLE_EQ(r.VrHorasExtras, 80 * 1.5);
    CalculaBancoHorasRescisao("12", "20/06/2023", r, 10);
    EXPECT_DOUBLE_EQ(r.VrHorasExtras, 0);
    EXPECT_DOUBLE_EQ(r.VrDSRHorasExtras, 0);
}

// Credits written by two saves of the cards of February and March 2024 and one of
// June, valued at a termination on 15/05/2025: May 2025 has 4 Sundays and Labour
// Day in 31 days (reflex 5 / 26, each reflex rounded on its own), wage 10,00.
TEST_F(BancoHorasBanco, CreditosDeUmAnoBissextoNaRescisao)
{
    // Unlike Dia, this one also sets the balance and the doubled hours, which the Sunday and debit
    // rows need.
    const auto dia = [](TDataSet* t, const char* data, const char* situacao, double saldo, double heDiurnas,
                        double heNoturnas, double heDiurnasDobradas, double heNoturnasDobradas) {
        const TDateTime d = StrToDate(data);
        t->AppendRecord({10, d, DiaSemana(d), QString(), QString::fromUtf8(situacao), saldo, 0, heDiurnas, heNoturnas,
                         heDiurnasDobradas, heNoturnasDobradas, 50, 100, 20});
    };
    auto fevereiro = CartaoPonto();
    dia(fevereiro.get(), "28/02/2024", "Bco Horas", 4, 4, 0, 0, 0);
    dia(fevereiro.get(), "29/02/2024", "Bco Horas", 1, 1, 0, 0, 0);
    ASSERT_TRUE(Grava(fevereiro.get()));
    // Saved again: 28/02 is no longer in the bank, 29/02 has 1,5 hours now.
    fevereiro = CartaoPonto();
    dia(fevereiro.get(), "28/02/2024", "", 4, 4, 0, 0, 0);
    dia(fevereiro.get(), "29/02/2024", "Bco Horas", 1.5, 1.5, 0, 0, 0);
    ASSERT_TRUE(Grava(fevereiro.get()));
    auto marco = CartaoPonto();
    dia(marco.get(), "31/03/2024", "Bco Horas", 3.5, 0, 0, 3, 0.5);   // Easter Sunday
    ASSERT_TRUE(Grava(marco.get()));
    auto junho = CartaoPonto();
    dia(junho.get(), "10/06/2024", "Bco Horas", 2.25, 0, 2.25, 0, 0);
    dia(junho.get(), "11/06/2024", "Bco Horas", -2, 0, 0, 0, 0);      // a debit
    dia(junho.get(), "12/06/2024", "Bco Horas", 4, 4, 0, 0, 0);
    dia(junho.get(), "13/06/2024", "Bco Horas", 2, 2, 0, 0, 0);
    dia(junho.get(), "14/06/2024", "Bco Horas", 1, 1, 0, 0, 0);
    ASSERT_TRUE(Grava(junho.get()));
    // These changes must follow the June save, as the update needs the row of 12/06 which that
    // save inserts.
    Executa({"update BANCO_HORAS set SITUACAO = 'Compensado', DT_REFERENCIA = '21.06.2024' "
             "where MATRICULA = 10 and DATA = '12.06.2024'",
             "insert into HORA_EXTRA (MATRICULA, DATA, PERIODO, QT_HORAS) values (10, '13.06.2024', 'N', 1)",
             "insert into HORA_EXTRA (MATRICULA, DATA, PERIODO, QT_HORAS) values (10, '14.06.2024', 'D', 1)"});

    EXPECT_EQ(Le("select list(DATA || ' ' || DT_VENCIMENTO, '|') from (select * from BANCO_HORAS "
                 "where DATA < '01.06.2024' order by DATA)"),
              "2024-02-29 2025-02-28|2024-03-31 2025-03-31");
    // The text holds Sundays, then holidays. Checking it apart from the valuation shows whether a
    // wrong reflex comes from the calendar: 4 + 1 = 5 rest days leave 31 - 5 = 26 working days.
    EXPECT_EQ(dac->RetornaDomingosFeriados("5", 2025, 5, "Default"), "4;1");

    TRegBancoHoras r;
    // The credits of February and March fell due before 15/05/2025 and are still valued, because
    // their situation is Pendente. The debit of 11/06 has no overtime hours and takes nothing off
    // the total.
    CalculaBancoHorasRescisao("10", "15/05/2025", r, 10);
    // 29/02: 10 x 1,5 x 1,5 = 22,50 (reflex 4,33). 31/03: 10 x 3 x 2 = 60,00 (11,54)
    // and r(2 x r(0,5 x 8/7) x 1,2 x 10) = r(2 x 0,57 x 12) = 13,68 (2,63).
    // 10/06: r(1,5 x r(2,25 x 8/7) x 1,2 x 10) = r(1,5 x 2,57 x 12) = 46,26 (8,90).
    // 13/06, paid only by night: 30,00 (5,77). 14/06 was paid by day, 12/06 compensated.
    EXPECT_DOUBLE_EQ(r.VrHorasExtras, 172.44);
    EXPECT_DOUBLE_EQ(r.VrDSRHorasExtras, 33.17);   // not r(5 x 172,44 / 26) = 33,16
}
