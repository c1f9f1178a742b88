#include "bancoponto.h"
#include "timekeeping/cartao/cartaoponto1236.h"
#include "timekeeping/cartao/gradeponto.h"
#include "core/dados/dataset.h"
#include "core/base/datas.h"
#include "core/base/numeros.h"
#include <memory>

namespace {

TDateTime D(int dia, int mes, int ano) { return EncodeDate(ano, mes, dia); }

// Employee 12 of BancoPonto ("Carla", shift 19:00-07:00, hourly wage 10,00) on the
// card object, the way the 12x36 window drives it.
class CartaoPonto1236 : public BancoPonto {
protected:
    void SetUp() override
    {
        BancoPonto::SetUp();
        fdm = std::make_unique<TfDAC>();
        cartao = std::make_unique<TCartaoPonto1236>(*fdm);
        ASSERT_EQ(cartao->VerificaEmpregado("12").Situacao, TCartaoPontoNormal::TSituacaoEmpregado::Aceito);
    }
    void TearDown() override
    {
        cartao.reset();
        fdm.reset();
        BancoPonto::TearDown();
    }

    // The month's days as letters: T work, F "Folga", H "Feriado", A "Falta".
    QString Escala()
    {
        QString s;
        for (const TDiaPonto& d : DiasGradePonto(*cartao->cdsData)) {
            const QString o = d.Ocorrencia;
            s += o.isEmpty() ? u'T' : o == "Folga" ? u'F' : o == "Feriado" ? u'H' : o == "Falta" ? u'A' : u'?';
        }
        return s;
    }
    void Digita(int matricula, TDateTime dia, const char* ent, const char* sai)
    {
        ASSERT_TRUE(cartao->cdsData->Locate(QStringLiteral("DATA"), dia)) << DateToStr(dia).toStdString();
        const TDiaPonto d = cartao->DiaAtual();
        TPainelDia p;
        p.Ocorrencia = d.Ocorrencia;
        p.EntNor1 = d.EntNor1;
        p.SaiNor1 = d.SaiNor1;
        p.EntReg1 = ent;
        p.SaiReg1 = sai;
        ASSERT_TRUE(cartao->RegistraDia(matricula, dia, p));
    }
    void Apura(int mes, int ano)
    {
        cartao->CalculaSalarioHoraMes("12", mes, ano);
        cartao->ApuraDiasMes(mes, ano);
        cartao->ApuraHorasExtras();
    }
    // Rows of a query, fields joined by "|": numbers with two decimals, dates
    // dd/MM/yyyy, texts trimmed.
    QStringList Linhas(const QString& sql)
    {
        QStringList r;
        auto q = dac->GetSelectDataSet(sql, "Default");
        for (q->First(); !q->Eof(); q->Next()) {
            QStringList campos;
            for (int i = 0; i < q->FieldCount(); ++i) {
                const TField* f = q->Fields(i);
                if (f->IsNull()) campos << "null";
                else if (f->DataType() == ftFloat) campos << ValorSQL2(ArredondaValor(f->AsFloat(), 2), 2);
                else if (f->DataType() == ftDate) campos << DateToStr(f->AsDateTime());
                else campos << f->AsString().trimmed();
            }
            r << campos.join(u'|');
        }
        return r;
    }

    std::unique_ptr<TfDAC> fdm;
    std::unique_ptr<TCartaoPonto1236> cartao;
};

} // namespace

TEST_F(CartaoPonto1236, VerificacaoDoEmpregado)
{
    using S = TCartaoPontoNormal::TSituacaoEmpregado;
    struct Caso {
        const char* matricula;
        S situacao;
        const char* mensagem;
    };
    const Caso casos[] = {
        {"10", S::Recusado, "Apuração incompatível: a jornada registrada para o empregado não é de 12x36!"},
        {"11", S::SemJornada, ""},
        {"99", S::Recusado, "Empregado \"99\" não registrado!"},
        {"12", S::Aceito, ""},
    };
    for (const Caso& c : casos) {
        const auto v = cartao->VerificaEmpregado(c.matricula);
        SCOPED_TRACE(c.matricula);
        EXPECT_EQ(v.Situacao, c.situacao);
        EXPECT_EQ(v.Mensagem, QString::fromUtf8(c.mensagem));
    }
    EXPECT_EQ(cartao->RetornaJornada1236("12"), "19:00;07:00");
}

// June 2023 from the 1st: São João (24/06) takes its turn, a rest day here.
TEST_F(CartaoPonto1236, MesDeJunhoComFeriado)
{
    cartao->GeraGradeMes1236("12", 6, 2023, D(1, 6, 2023));
    EXPECT_EQ(Escala(), "TFTFTFTFTFTFTFTFTFTFTFTFTFTFTF");
    EXPECT_EQ(cartao->EntPrevista, "19:00");
    EXPECT_EQ(cartao->SaiPrevista, "07:00");
    ASSERT_TRUE(cartao->cdsData->Locate("DATA", D(3, 6, 2023)));
    TDiaPonto d = cartao->DiaAtual();
    EXPECT_EQ(d.EntNor1 + "-" + d.SaiNor1, "19:00-07:00");
    EXPECT_DOUBLE_EQ(d.HoPrevistas1, 12);
    EXPECT_DOUBLE_EQ(d.HoRealizadas1, 12);
    EXPECT_EQ(d.EntNor2 + d.SaiNor2, "");
    EXPECT_DOUBLE_EQ(d.PcHoDobrada.toDouble(), 100);
    ASSERT_TRUE(cartao->cdsData->Locate("DATA", D(24, 6, 2023)));
    d = cartao->DiaAtual();
    EXPECT_EQ(d.EntNor1, "");
    EXPECT_DOUBLE_EQ(d.HoPrevistas1, 0);
    // 15 shifts of 12 hours.
    EXPECT_DOUBLE_EQ(cartao->Totais().HorasPrevistas, 180);
    EXPECT_DOUBLE_EQ(cartao->Totais().SaldoHoras, 0);

    // A first work day on the 3rd: the two days before it rest.
    cartao->GeraGradeMes1236("12", 6, 2023, D(3, 6, 2023));
    EXPECT_TRUE(Escala().startsWith("FFTFT"));
    // A day outside the month restarts nothing: the first plain day rests.
    cartao->GeraGradeMes1236("12", 6, 2023, D(30, 5, 2023));
    EXPECT_TRUE(Escala().startsWith("FTFT"));
}

// A "Folga" worked 19:00-07:00: 3 doubled day hours at 100 %, 2 x 3 x 10 = 60,00 and
// reflex 5 x 60 / 25 = 12,00; 9 doubled night hours are 10,29 reduced hours,
// 2 x 10,29 x 1,2 x 10 = 246,96 and reflex 49,39. A rest day is no holiday.
TEST_F(CartaoPonto1236, FolgaTrabalhadaLancadaEmDobro)
{
    cartao->GeraGradeMes1236("12", 6, 2023, D(1, 6, 2023));
    Digita(12, D(2, 6, 2023), "19:00", "07:00");
    const TDiaPonto d = cartao->DiaAtual();
    EXPECT_EQ(d.Ocorrencia, "Folga");
    EXPECT_DOUBLE_EQ(d.HoRealizadas1, 12);
    EXPECT_DOUBLE_EQ(d.SaldoHoras1, 12);
    EXPECT_DOUBLE_EQ(d.HeDiurnasDobradas, 3);
    EXPECT_DOUBLE_EQ(d.HeNoturnasDobradas, 9);
    Apura(6, 2023);
    EXPECT_EQ(cartao->prvQtDiasUteis, 25);
    EXPECT_DOUBLE_EQ(cartao->prvSalarioHora, 10);
    EXPECT_DOUBLE_EQ(cartao->Quadro.TotalGeral, 60 + 12 + 246.96 + 49.39);

    // The month's 15 shifts as planned are its night premium: 105 clock hours.
    EXPECT_EQ(cartao->LancaHorasExtras("12", 6, 2023, false),
              "Dias lançados: 1!\r\nAdicional noturno lançado: 120,00 horas noturnas (105,00 horas do relógio).");
    EXPECT_EQ(Linhas("select * from HORA_EXTRA where MATRICULA = 12 order by DATA, PERIODO"),
              QStringList({
                  // The rest day worked is a rest day's row ("Feriado ou Folga").
                  "12|02/06/2023|D|S|Sexta|2023|6|4|1|25|10.00|100.00|0.00|3.00|0.00|60.00|12.00|0",
                  "12|02/06/2023|N|S|Sexta|2023|6|4|1|25|10.00|100.00|20.00|9.00|10.29|246.96|49.39|0",
              }));

    // The rest day worked can go to the hour bank instead; a shift worked as planned cannot.
    ASSERT_TRUE(cartao->cdsData->Locate("DATA", D(2, 6, 2023)));
    EXPECT_EQ(cartao->AlternaBancoHorasDiaAtual(), "");
    EXPECT_EQ(cartao->DiaAtual().Situacao, "Bco Horas");
    ASSERT_TRUE(cartao->cdsData->Locate("DATA", D(3, 6, 2023)));
    EXPECT_EQ(cartao->AlternaBancoHorasDiaAtual(), "");
    EXPECT_EQ(cartao->DiaAtual().Situacao, "");

    // Set aside, its 12 hours are still among the month's first 40: the save banks
    // nothing and says so, and the posting pays the day as before.
    const QStringList pagas = Linhas("select * from HORA_EXTRA where MATRICULA = 12 order by DATA, PERIODO");
    EXPECT_EQ(cartao->GravaApuracao("12", 6, 2023), "Operação concluída!\n\n" + MensagemHorasExtrasPagas(12));
    EXPECT_EQ(dac->ComandoSelectInt("select count(*) from BANCO_HORAS where MATRICULA = 12", "Default"), 0);
    EXPECT_EQ(cartao->LancaHorasExtras("12", 6, 2023, false),
              "Dias lançados: 1!\r\nAdicional noturno lançado: 120,00 horas noturnas (105,00 horas do relógio).");
    EXPECT_EQ(Linhas("select * from HORA_EXTRA where MATRICULA = 12 order by DATA, PERIODO"), pagas);
}

TEST_F(CartaoPonto1236, AgostoContinuaJulhoDoMesmoEmpregado)
{
    // Another 12x36 employee, for the grid a build may replace.
    Executa({"insert into EMPREGADO (MATRICULA, NOME, ID_EMPREGADOR, ID_FUNCAO, DT_ADMISSAO, "
             "CARGA_HORARIA_SEMANAL, SITUACAO) values (13, 'Dora', 1, 1, '01.02.2023', 44, 'A')",
             "insert into ALTERACAO_SALARIAL values (13, '01.02.2023', 2023, 2, 2200)",
             "insert into JORNADA (MATRICULA, DIA_SEMANA, ENT_1, SAI_1) values (13, 'Domingo', '07:00', '19:00')"});
    // Nothing saved and no first work day: nothing to build.
    TCartaoPonto1236::TCargaMes r = cartao->CarregaMes1236("12", 7, 2023, 0);
    EXPECT_TRUE(r.SemPrimeiroDia);
    EXPECT_TRUE(cartao->cdsData->IsEmpty());

    // July from the 1st ends working on the 31st: August starts with a rest day.
    cartao->GeraGradeMes1236("12", 7, 2023, D(1, 7, 2023));
    r = cartao->CarregaMes1236("12", 8, 2023, D(1, 7, 2023));
    EXPECT_FALSE(r.Gravado);
    EXPECT_EQ(Escala().left(4), "FTFT");
    EXPECT_EQ(DateToStr(r.PrimeiroDiaTrabalho), "02/08/2023");
    // And September goes on from August (31/08 a rest day).
    r = cartao->CarregaMes1236("12", 9, 2023, r.PrimeiroDiaTrabalho);
    EXPECT_EQ(Escala().left(2), "TF");

    // After another employee's July, August starts as a new window does.
    cartao->GeraGradeMes1236("13", 7, 2023, D(1, 7, 2023));
    r = cartao->CarregaMes1236("12", 8, 2023, D(1, 7, 2023));
    EXPECT_EQ(Escala().left(4), "TFTF");
    EXPECT_EQ(DateToStr(r.PrimeiroDiaTrabalho), "01/08/2023");
    // A first work day inside the month counts from there.
    r = cartao->CarregaMes1236("12", 8, 2023, D(3, 8, 2023));
    EXPECT_EQ(Escala().left(4), "FFTF");
    EXPECT_EQ(DateToStr(r.PrimeiroDiaTrabalho), "03/08/2023");
}

TEST_F(CartaoPonto1236, MesGravadoGuardaOPrimeiroDiaEFaltas)
{
    cartao->GeraGradeMes1236("12", 6, 2023, D(2, 6, 2023));
    Digita(12, D(2, 6, 2023), "19:00", "08:00");
    Digita(12, D(4, 6, 2023), "", "");   // times cleared: 12 hours short
    EXPECT_EQ(cartao->GravaApuracao("12", 6, 2023), "Operação concluída!");
    EXPECT_EQ(Le("select count(*) from PONTO where MATRICULA = 12"), "30");
    // Absences registered after the save, on a work day and on a rest day.
    Executa({"insert into FALTA (MATRICULA, DATA, IC_JUSTIFICATIVA, IC_REPOUSO, QT_HORAS) values "
             "(12, '04.06.2023', 'N', 'N', 0)",
             "insert into FALTA (MATRICULA, DATA, IC_JUSTIFICATIVA, IC_REPOUSO, QT_HORAS) values "
             "(12, '05.06.2023', 'N', 'N', 0)"});
    const TCartaoPonto1236::TCargaMes r = cartao->CarregaMes1236("12", 6, 2023, D(1, 6, 2023));
    EXPECT_TRUE(r.Gravado);
    EXPECT_EQ(DateToStr(r.PrimeiroDiaTrabalho), "02/06/2023");
    EXPECT_EQ(Escala().left(6), "FTFAAT");
    ASSERT_TRUE(cartao->cdsData->Locate("DATA", D(2, 6, 2023)));
    EXPECT_EQ(cartao->DiaAtual().SaiReg1, "08:00");
    EXPECT_DOUBLE_EQ(cartao->DiaAtual().HeNoturnas, 1);
    // The absence register deducts the 4th: the card keeps no shortfall of it.
    ASSERT_TRUE(cartao->cdsData->Locate("DATA", D(4, 6, 2023)));
    EXPECT_DOUBLE_EQ(cartao->DiaAtual().HoPrevistas1, 0);
    EXPECT_DOUBLE_EQ(cartao->DiaAtual().SaldoHoras1, 0);
    EXPECT_DOUBLE_EQ(cartao->Totais().SaldoHoras, 1);

    // An absence on the days of a new month: "Falta" takes the turn.
    Executa({"insert into FALTA (MATRICULA, DATA, IC_JUSTIFICATIVA, IC_REPOUSO, QT_HORAS) values "
             "(12, '02.07.2023', 'N', 'N', 0)",
             "insert into FALTA (MATRICULA, DATA, IC_JUSTIFICATIVA, IC_REPOUSO, QT_HORAS) values "
             "(12, '03.07.2023', 'N', 'N', 0)"});
    cartao->GeraGradeMes1236("12", 7, 2023, D(1, 7, 2023));
    EXPECT_EQ(Escala().left(5), "TAAFT");
}

TEST_F(CartaoPonto1236, ExcluirApuracaoLevaTodoOBancoDoMes)
{
    cartao->GeraGradeMes1236("12", 6, 2023, D(1, 6, 2023));
    EXPECT_EQ(cartao->GravaApuracao("12", 6, 2023), "Operação concluída!");
    Executa({
        "insert into BANCO_HORAS (MATRICULA, DATA, SITUACAO, DT_REFERENCIA) values (12, '01.06.2023', "
        "'Compensado', '05.06.2023')",
        "insert into BANCO_HORAS (MATRICULA, DATA, SITUACAO) values (12, '03.06.2023', 'Pendente')",
        "insert into BANCO_HORAS (MATRICULA, DATA, SITUACAO) values (12, '01.07.2023', 'Pendente')",
        "insert into BANCO_HORAS (MATRICULA, DATA, SITUACAO) values (10, '05.06.2023', 'Pendente')",
    });
    EXPECT_EQ(cartao->ExcluiApuracao("12", 6, 2023), "Operação concluída!");
    EXPECT_EQ(Le("select count(*) from PONTO where MATRICULA = 12"), "0");
    EXPECT_EQ(Linhas("select MATRICULA, DATA from BANCO_HORAS order by MATRICULA, DATA"),
              QStringList({"10|05/06/2023", "12|01/07/2023"}));
    EXPECT_TRUE(cartao->cdsData->IsEmpty());
}

// A later step refused: the month's bank rows, compensated ones too, stay with the card.
TEST_F(CartaoPonto1236, FalhaAoExcluirApuracaoGuardaOBanco)
{
    cartao->GeraGradeMes1236("12", 6, 2023, D(1, 6, 2023));
    ASSERT_EQ(cartao->GravaApuracao("12", 6, 2023), "Operação concluída!");
    Executa({
        "insert into BANCO_HORAS (MATRICULA, DATA, SITUACAO, DT_REFERENCIA) values (12, '01.06.2023', "
        "'Compensado', '05.06.2023')",
        "insert into BANCO_HORAS (MATRICULA, DATA, SITUACAO) values (12, '03.06.2023', 'Pendente')",
        "insert into HORA_EXTRA (MATRICULA, DATA, PERIODO, QT_HORAS) values (12, '03.06.2023', 'N', 1)",
        "create exception E_FALHA_TESTE 'falha de teste'",
    });
    Executa({"create trigger TR_FALHA for HORA_EXTRA before delete as begin exception E_FALHA_TESTE; end"});
    try {
        cartao->ExcluiApuracao("12", 6, 2023);
        FAIL() << "a falha não chegou ao chamador";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "Erro ao eliminar registro (horas noturnas)!");
    }
    EXPECT_FALSE(fdm->ADUpdateTransaction->Active());
    EXPECT_EQ(Le("select count(*) from PONTO where MATRICULA = 12"), "30");
    EXPECT_EQ(Linhas("select DATA, SITUACAO from BANCO_HORAS where MATRICULA = 12 order by DATA"),
              QStringList({"01/06/2023|Compensado", "03/06/2023|Pendente"}));
    EXPECT_FALSE(cartao->cdsData->IsEmpty());
}

// The posting records the month's night premium of the shifts worked: June 2023
// from the 1st has 15 shifts of 7 night hours (22:00-05:00); the 3rd, begun at
// 23:00, has 6. 104 hours make 118,86 reduced hours, 20 % of 10,00 each: 237,72,
// no reflex. The card owns that month's row only.
TEST_F(CartaoPonto1236, LancamentoGravaOAdicionalNoturnoDoMes)
{
    Executa({"insert into ADICIONAL_NOTURNO (MATRICULA, ANO, MES, QT_HORAS) values (12, 2023, 7, 1)",
             "insert into ADICIONAL_NOTURNO (MATRICULA, ANO, MES, QT_HORAS) values (10, 2023, 6, 1)",
             "insert into ADICIONAL_NOTURNO (MATRICULA, ANO, MES, QT_HORAS) values (12, 2023, 6, 99)"});
    const QString adicional = "select MATRICULA, ANO, MES, QT_DOMINGOS_MES, QT_FERIADOS_MES, QT_DIAS_UTEIS_MES, "
                              "SALARIO_HORA, PC_NOTURNO, QT_HORAS, QT_HORAS_NOTURNAS, VR_ADICIONAL, VR_REFLEXO_DSR, "
                              "OJ394 from ADICIONAL_NOTURNO order by MATRICULA, ANO, MES";
    const QStringList outros = {"10|2023|6|null|null|null|null|null|1.00|null|null|null|null",
                                "12|2023|7|null|null|null|null|null|1.00|null|null|null|null"};
    const QString junho = "12|2023|6|4|1|25|10.00|20.00|104.00|118.86|237.72|0.00|0";

    cartao->GeraGradeMes1236("12", 6, 2023, D(1, 6, 2023));
    Digita(12, D(3, 6, 2023), "23:00", "07:00");
    Apura(6, 2023);
    // No day has overtime: the month is posted all the same, and said so.
    EXPECT_TRUE(cartao->cdsData2->IsEmpty());
    EXPECT_TRUE(cartao->TemLancamento());
    const QString lancado =
        "Dias lançados: 0!\r\nAdicional noturno lançado: 118,86 horas noturnas (104,00 horas do relógio).";
    EXPECT_EQ(cartao->LancaHorasExtras("12", 6, 2023, false), lancado);
    EXPECT_EQ(Linhas(adicional), QStringList({outros[0], junho, outros[1]}));
    // The four hours short of the 3rd are the month's lateness.
    EXPECT_EQ(Linhas("select QT_HORAS from FALTA where MATRICULA = 12 and DATA = '30.06.2023'"),
              QStringList{"4.00"});
    // Posted again: the same row.
    EXPECT_EQ(cartao->LancaHorasExtras("12", 6, 2023, false), lancado);
    EXPECT_EQ(Linhas(adicional), QStringList({outros[0], junho, outros[1]}));

    EXPECT_EQ(cartao->ExcluiHorasExtras("12", 6, 2023), "Operação concluída!");
    EXPECT_EQ(Linhas(adicional), outros);
    cartao->LancaHorasExtras("12", 6, 2023, false);
    EXPECT_EQ(cartao->ExcluiApuracao("12", 6, 2023), "Operação concluída!");
    EXPECT_EQ(Linhas(adicional), outros);

    // Every shift cleared: nothing worked at night, no row left.
    cartao->GeraGradeMes1236("12", 6, 2023, D(1, 6, 2023));
    cartao->LancaHorasExtras("12", 6, 2023, false);
    ASSERT_EQ(Linhas(adicional).size(), 3);
    for (int dia = 1; dia <= 29; dia += 2) Digita(12, D(dia, 6, 2023), "", "");
    Apura(6, 2023);
    cartao->LancaHorasExtras("12", 6, 2023, false);
    EXPECT_EQ(Linhas(adicional), outros);
}
