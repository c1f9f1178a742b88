#include "bancoponto.h"
#include "timekeeping/cartao/cartaopontonormal.h"
#include "timekeeping/cartao/gradeapuracao.h"
#include "timekeeping/cartao/gradeponto.h"
#include "registers/dados/bancohoras_banco.h"
#include "timekeeping/janelas/uapurarhoraextranormal.h"
#include "registers/janelas/editbotao.h"
#include "shell/controles/bsedit.h"
#include "core/dados/dataset.h"
#include "core/base/datas.h"
#include "core/base/numeros.h"
#include "platform/excecao.h"
#include <QCheckBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <functional>
#include <memory>

namespace {

TDateTime D(int dia, int mes, int ano) { return EncodeDate(ano, mes, dia); }

// Employee 10 of BancoPonto (hourly wage 10,00 until November 2024) on the card
// object, the way the window drives it.
class LancamentoPontoBanco : public BancoPonto {
protected:
    void SetUp() override
    {
        BancoPonto::SetUp();
        SeamTeste().chamadas.clear();
        SeamTeste().respostas.clear();
        fdm = std::make_unique<TfDAC>();
        cartao = std::make_unique<TCartaoPontoNormal>(*fdm);
        ASSERT_EQ(cartao->VerificaEmpregado("10").Situacao, TCartaoPontoNormal::TSituacaoEmpregado::Aceito);
    }
    void TearDown() override
    {
        cartao.reset();
        fdm.reset();
        BancoPonto::TearDown();
    }

    void Carrega(int mes, int ano)
    {
        prvMes = mes;
        prvAno = ano;
        cartao->CarregaMes("10", mes, ano);
        Apura();
    }
    void Apura()
    {
        cartao->CalculaSalarioHoraMes("10", prvMes, prvAno);
        cartao->ApuraDiasMes(prvMes, prvAno);
        cartao->ApuraHorasExtras();
    }
    // Types the day's times as the day panel would, against the day's plan.
    void Digita(TDateTime dia, const char* e1, const char* s1, const char* e2 = "", const char* s2 = "")
    {
        ASSERT_TRUE(cartao->cdsData->Locate(QStringLiteral("DATA"), dia)) << DateToStr(dia).toStdString();
        const TDiaPonto d = cartao->DiaAtual();
        TPainelDia p;
        p.Ocorrencia = d.Ocorrencia;
        p.EntNor1 = d.EntNor1;
        p.SaiNor1 = d.SaiNor1;
        p.EntNor2 = d.EntNor2;
        p.SaiNor2 = d.SaiNor2;
        p.EntReg1 = e1;
        p.SaiReg1 = s1;
        p.EntReg2 = e2;
        p.SaiReg2 = s2;
        ASSERT_TRUE(cartao->RegistraDia(10, dia, p));
    }
    void Marca(TDateTime dia)
    {
        ASSERT_TRUE(cartao->cdsData->Locate(QStringLiteral("DATA"), dia));
        ASSERT_EQ(cartao->AlternaBancoHorasDiaAtual(), "");
        ASSERT_EQ(cartao->DiaAtual().Situacao, "Bco Horas");
    }

    // The month's first 42 overtime hours, none set aside: 01/06 to 09/06/2023 worked
    // 06:00-12:00 and 14:00-22:00, 6 hours a day. The law pays the month's first 40,
    // so the days set aside after them go to the bank whole.
    void PagaPrimeirasHoras()
    {
        for (int dia : {1, 2, 5, 6, 7, 8, 9}) Digita(D(dia, 6, 2023), "06:00", "12:00", "14:00", "22:00");
    }

    QString Grava() { return cartao->GravaApuracao("10", prvMes, prvAno); }
    QString LancaHE(bool oj394 = false) { return cartao->LancaHorasExtras("10", prvMes, prvAno, oj394); }
    QString LancaAtraso() { return cartao->LancaAtraso("10", prvMes, prvAno); }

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
    QStringList HorasExtras()
    {
        return Linhas("select * from HORA_EXTRA where MATRICULA = 10 order by DATA, PERIODO");
    }
    QStringList Faltas() { return Linhas("select * from FALTA where MATRICULA = 10 order by DATA"); }
    QStringList Banco()
    {
        return Linhas("select DATA, SITUACAO, DT_VENCIMENTO from BANCO_HORAS where MATRICULA = 10 order by DATA");
    }

    std::unique_ptr<TfDAC> fdm;
    std::unique_ptr<TCartaoPontoNormal> cartao;
    int prvMes = 0, prvAno = 0;
};

} // namespace

// June 2023 in Salvador: 4 Sundays, São João (24/06) on a Saturday, 25 working
// days; hourly wage 2.200,00 / 220 = 10,00.
TEST_F(LancamentoPontoBanco, HorasExtrasDoMesLancadas)
{
    Carrega(6, 2023);
    EXPECT_EQ(cartao->prvQtDomingos, 4);
    EXPECT_EQ(cartao->prvQtFeriados, 1);
    EXPECT_EQ(cartao->prvQtDiasUteis, 25);
    EXPECT_DOUBLE_EQ(cartao->prvSalarioHora, 10);
    Digita(D(14, 6, 2023), "08:00", "12:00", "14:00", "20:00");
    Digita(D(15, 6, 2023), "08:00", "12:00", "14:00", "23:00");
    Digita(D(18, 6, 2023), "08:00", "12:00");   // Sunday, weekly rest
    // a row the overtime register typed in the card's month: the card owns it
    Executa({"insert into HORA_EXTRA (MATRICULA, DATA, PERIODO, QT_HORAS, VR_HORAS) values "
             "(10, '05.06.2023', 'D', 1, 15)"});
    Apura();
    EXPECT_DOUBLE_EQ(cartao->Quadro.TotalGeral, 36 + 72 + 24.62 + 96);

    EXPECT_EQ(LancaHE(), "Dias lançados: 3!");
    const QStringList esperadas = {
        "10|14/06/2023|D|N|Quarta|2023|6|4|1|25|10.00|50.00|0.00|2.00|0.00|30.00|6.00|0",
        "10|15/06/2023|D|N|Quinta|2023|6|4|1|25|10.00|50.00|0.00|4.00|0.00|60.00|12.00|0",
        "10|15/06/2023|N|N|Quinta|2023|6|4|1|25|10.00|50.00|20.00|1.00|1.14|20.52|4.10|0",
        // Sunday's hours, doubled, are the weekly rest's ("Feriado ou Folga").
        "10|18/06/2023|D|S|Domingo|2023|6|4|1|25|10.00|100.00|0.00|4.00|0.00|80.00|16.00|0",
    };
    EXPECT_EQ(HorasExtras(), esperadas);
    EXPECT_TRUE(Faltas().isEmpty());   // no shortfall, no lateness row

    // Posting again gives the same rows; with OJ 394 ticked they say so.
    EXPECT_EQ(LancaHE(), "Dias lançados: 3!");
    EXPECT_EQ(HorasExtras(), esperadas);
    LancaHE(true);
    for (const QString& l : HorasExtras()) EXPECT_TRUE(l.endsWith("|1")) << l.toStdString();

    // A day edited back to its plan loses its rows at the next posting.
    Digita(D(14, 6, 2023), "08:00", "12:00", "14:00", "18:00");
    Apura();
    EXPECT_EQ(LancaHE(), "Dias lançados: 2!");
    const QStringList depois = HorasExtras();
    ASSERT_EQ(depois.size(), 3);
    for (const QString& l : depois) EXPECT_FALSE(l.contains("14/06/2023")) << l.toStdString();

    // "Excluir Horas Extras" takes the month's rows.
    EXPECT_EQ(cartao->ExcluiHorasExtras("10", 6, 2023), "Operação concluída!");
    EXPECT_TRUE(HorasExtras().isEmpty());
}

// June 2024: 5 Sundays, São João on a Monday, 24 working days; the holiday worked
// 08:00-12:30 and 14:00-18:00 is 8,5 doubled hours: 2 x 8,5 x 10 = 170,00, reflex
// 6 x 170 / 24 = 42,50.
TEST_F(LancamentoPontoBanco, FeriadoTrabalhado)
{
    Carrega(6, 2024);
    EXPECT_EQ(cartao->prvQtDomingos, 5);
    EXPECT_EQ(cartao->prvQtFeriados, 1);
    EXPECT_EQ(cartao->prvQtDiasUteis, 24);
    Digita(D(24, 6, 2024), "08:00", "12:30", "14:00", "18:00");
    Apura();
    EXPECT_EQ(LancaHE(), "Dias lançados: 1!");
    EXPECT_EQ(HorasExtras(),
              QStringList{"10|24/06/2024|D|S|Segunda|2024|6|5|1|24|10.00|100.00|0.00|8.50|0.00|170.00|42.50|0"});
}

// +0,5 h on one day, -2,0 h on another: the posting pays the half hour and posts
// the 2 hours short as lateness; "Lançar Atraso" posts the net 1,5 h instead.
TEST_F(LancamentoPontoBanco, AtrasoDoMes)
{
    Carrega(6, 2023);
    Digita(D(12, 6, 2023), "08:00", "12:30", "14:00", "18:00");
    Digita(D(13, 6, 2023), "08:00", "12:00", "14:00", "16:00");
    Apura();
    EXPECT_DOUBLE_EQ(cartao->Quadro.HorasAtraso, 2);
    EXPECT_DOUBLE_EQ(cartao->Quadro.TotalAtraso, 20);

    EXPECT_EQ(LancaHE(), "Dias lançados: 1!");
    EXPECT_EQ(HorasExtras(),
              QStringList{"10|12/06/2023|D|N|Segunda|2023|6|4|1|25|10.00|50.00|0.00|0.50|0.00|7.50|1.50|0"});
    EXPECT_EQ(Faltas(), QStringList{"10|30/06/2023|N|Sem justificativa|N|30/06/2023|120.00|2.00|N"});

    EXPECT_DOUBLE_EQ(cartao->HorasAtrasoRegistro(), 1.5);
    EXPECT_EQ(LancaAtraso(), "Operação concluída!");
    EXPECT_EQ(Faltas(), QStringList{"10|30/06/2023|N|Sem justificativa|N|30/06/2023|90.00|1.50|N"});
    EXPECT_TRUE(HorasExtras().isEmpty());   // lateness instead of overtime

    EXPECT_EQ(cartao->ExcluiAtraso("10", 6, 2023), "Operação concluída!");
    EXPECT_TRUE(Faltas().isEmpty());
}

TEST_F(LancamentoPontoBanco, SemAtrasoParaLancar)
{
    Carrega(6, 2023);
    Digita(D(12, 6, 2023), "08:00", "12:30", "14:00", "18:00");
    EXPECT_EQ(LancaAtraso(), "Sem horas de atraso para processar!");
    EXPECT_TRUE(Faltas().isEmpty());
}

// A whole-day absence registered on the month's last day is not a lateness row:
// both postings stop before writing anything and leave it as it was.
TEST_F(LancamentoPontoBanco, FaltaNoUltimoDiaBloqueiaOAtraso)
{
    Carrega(6, 2023);
    Digita(D(12, 6, 2023), "08:00", "12:30", "14:00", "18:00");
    Digita(D(13, 6, 2023), "08:00", "12:00", "14:00", "16:00");
    Apura();
    const QString falta = "10|30/06/2023|N|Sem justificativa|N|null|0.00|0.00|S";
    Executa({"insert into FALTA values (10, '30.06.2023', 'N', 'Sem justificativa', 'N', null, 0, 0, 'S')"});
    const QString msg = "Já existe falta registrada no último dia do mês! Horas de atraso não lançadas.";
    EXPECT_EQ(LancaHE(), msg);
    EXPECT_EQ(LancaAtraso(), msg);
    EXPECT_EQ(Faltas(), QStringList{falta});
    EXPECT_TRUE(HorasExtras().isEmpty());
    // nor do the deletions of lateness touch it
    cartao->ExcluiAtraso("10", 6, 2023);
    cartao->ExcluiHorasExtras("10", 6, 2023);
    EXPECT_EQ(Faltas(), QStringList{falta});
}

// A day set aside for the hour bank after the month's first 40 overtime hours is
// saved as a pending credit due a year later; posting pays the other days and
// leaves the bank row; a balance no longer positive takes it away at the next save.
TEST_F(LancamentoPontoBanco, DiaNoBancoDeHoras)
{
    Carrega(6, 2023);
    PagaPrimeirasHoras();
    Digita(D(14, 6, 2023), "08:00", "12:00", "14:00", "20:00");
    Digita(D(15, 6, 2023), "08:00", "12:00", "14:00", "19:00");
    Marca(D(14, 6, 2023));
    EXPECT_EQ(Grava(), "Operação concluída!");
    EXPECT_EQ(Banco(), QStringList{"14/06/2023|Pendente|14/06/2024"});
    EXPECT_EQ(dac->ComandoSelectInt("select count(*) from PONTO where MATRICULA = 10", "Default"), 30);
    EXPECT_EQ(dac->ComandoSelect("select SITUACAO from PONTO where MATRICULA = 10 and DATA = '14.06.2023'", "Default")
                  .trimmed(),
              "Bco Horas");

    EXPECT_EQ(LancaHE(), "Dias lançados: 8!\r\n" + MensagemHorasExtrasNoBanco(43, 2));
    const QStringList he = HorasExtras();
    ASSERT_EQ(he.size(), 8);
    EXPECT_TRUE(he.last().startsWith("10|15/06/2023|D|"));
    for (const QString& l : he) EXPECT_FALSE(l.contains("14/06/2023")) << l.toStdString();
    EXPECT_EQ(Banco(), QStringList{"14/06/2023|Pendente|14/06/2024"});

    Digita(D(14, 6, 2023), "08:00", "12:00", "14:00", "17:00");
    EXPECT_EQ(Grava(), "Operação concluída!");
    EXPECT_TRUE(Banco().isEmpty());
}

// Saving stores every day with the month's percentages; the saved month loads
// back, and "Excluir Apuração" takes it with its pending bank rows, overtime and
// lateness.
TEST_F(LancamentoPontoBanco, GravaEExcluiApuracao)
{
    Carrega(6, 2023);
    cartao->Percentuais.Normal = 60;
    Digita(D(14, 6, 2023), "08:00", "12:00", "14:00", "20:00");
    Digita(D(13, 6, 2023), "08:00", "12:00", "14:00", "16:00");
    Marca(D(14, 6, 2023));
    // The month's first overtime hours: paid, set aside or not.
    EXPECT_EQ(Grava(), "Operação concluída!\n\n" + MensagemHorasExtrasPagas(2));
    EXPECT_TRUE(Banco().isEmpty());
    // the apuração ran again with the box's 60 %: 1,6 x 2 x 10
    ASSERT_EQ(cartao->cdsData2->RecordCount(), 1);
    EXPECT_DOUBLE_EQ(LeDiaApuracao(*cartao->cdsData2).VrHeDiurnas, 32);
    EXPECT_EQ(Linhas("select HO_REALIZADAS_2, SALDO_HORAS_2, HE_DIURNAS, PC_HO_NORMAL, PC_HO_DOBRADA from PONTO "
                     "where MATRICULA = 10 and DATA = '14.06.2023'"),
              QStringList{"6.00|2.00|2.00|60.00|100.00"});
    cartao->Percentuais = {};
    cartao->CarregaMes("10", 6, 2023);
    EXPECT_DOUBLE_EQ(cartao->Percentuais.Normal, 60);
    EXPECT_DOUBLE_EQ(cartao->Totais().SaldoHoras, 0);   // +2 and -2

    Executa({"insert into HORA_EXTRA (MATRICULA, DATA, PERIODO, QT_HORAS) values (10, '12.06.2023', 'D', 1)",
             "insert into FALTA (MATRICULA, DATA, IC_JUSTIFICATIVA, IC_REPOUSO, QT_MINUTOS, QT_HORAS) values "
             "(10, '30.06.2023', 'N', 'N', 30, 0.5)",
             "insert into BANCO_HORAS (MATRICULA, DATA, HE_DIURNAS, SITUACAO) values (10, '14.06.2023', 2, "
             "'Pendente')"});
    EXPECT_EQ(cartao->ExcluiApuracao("10", 6, 2023), "Operação concluída!");
    EXPECT_EQ(dac->ComandoSelectInt("select count(*) from PONTO where MATRICULA = 10", "Default"), 0);
    EXPECT_TRUE(Banco().isEmpty());
    EXPECT_TRUE(HorasExtras().isEmpty());
    EXPECT_TRUE(Faltas().isEmpty());
    EXPECT_TRUE(cartao->cdsData->IsEmpty());
    // The apuração went with it: nothing is left to post again.
    EXPECT_TRUE(cartao->cdsData2->IsEmpty());
    EXPECT_DOUBLE_EQ(cartao->Quadro.TotalGeral, 0);
    EXPECT_DOUBLE_EQ(cartao->Quadro.HorasAtraso, 0);
    EXPECT_EQ(LancaHE(), "");
    EXPECT_TRUE(HorasExtras().isEmpty());
}

// Days saved with their times, then registered as absences: the absence register
// deducts each day, so on the card they carry no hours of their own and neither
// their shortfall nor their overtime is posted besides.
TEST_F(LancamentoPontoBanco, FaltaSobreDiaGravadoDescontadaUmaVez)
{
    Carrega(6, 2023);
    Digita(D(13, 6, 2023), "08:00", "12:00", "14:00", "20:00");   // 2 h over, stays
    Digita(D(14, 6, 2023), "", "", "", "");                       // times cleared: 8 h short
    Digita(D(15, 6, 2023), "08:00", "12:00", "14:00", "19:00");   // 1 h over
    EXPECT_EQ(Grava(), "Operação concluída!");
    Executa({"insert into FALTA (MATRICULA, DATA, IC_JUSTIFICATIVA, IC_REPOUSO, QT_MINUTOS, QT_HORAS, IC_DSR) "
             "values (10, '14.06.2023', 'N', 'N', 0, 0, 'N')",
             "insert into FALTA (MATRICULA, DATA, IC_JUSTIFICATIVA, IC_REPOUSO, QT_MINUTOS, QT_HORAS, IC_DSR) "
             "values (10, '15.06.2023', 'N', 'N', 0, 0, 'N')"});

    Carrega(6, 2023);
    for (int dia : {14, 15}) {
        ASSERT_TRUE(cartao->cdsData->Locate(QStringLiteral("DATA"), D(dia, 6, 2023)));
        const TDiaPonto d = cartao->DiaAtual();
        SCOPED_TRACE(dia);
        EXPECT_EQ(d.Ocorrencia, "Falta");
        EXPECT_FALSE(cartao->DiaAtualEditavel());
        EXPECT_EQ(d.EntNor1 + d.SaiNor1 + d.EntReg1 + d.SaiReg2, "");
        for (double h : {d.HoPrevistas1, d.HoPrevistas2, d.HoRealizadas1, d.HoRealizadas2, d.SaldoHoras1,
                         d.SaldoHoras2, d.HeDiurnas, d.HeNoturnas})
            EXPECT_DOUBLE_EQ(h, 0);
    }
    // 22 working days less the two absences, planned and worked as planned but for
    // the 13th's two hours.
    EXPECT_DOUBLE_EQ(cartao->Totais().HorasPrevistas, 160);
    EXPECT_DOUBLE_EQ(cartao->Totais().SaldoHoras, 2);
    EXPECT_DOUBLE_EQ(cartao->Quadro.HorasAtraso, 0);
    ASSERT_EQ(cartao->cdsData2->RecordCount(), 1);
    EXPECT_EQ(LancaHE(), "Dias lançados: 1!");
    EXPECT_EQ(LancaAtraso(), "Sem horas de atraso para processar!");
    // What the payroll reads: two absence days and no lateness hours.
    const TDateTime primeiro = D(1, 6, 2023), ultimo = D(30, 6, 2023);
    EXPECT_EQ(dac->VerificaDiasFaltasSemDSR("10", primeiro, ultimo, "Default"), 2);
    EXPECT_DOUBLE_EQ(dac->VerificaHorasAtraso("10", primeiro, ultimo, "Default"), 0);
    EXPECT_EQ(Faltas().size(), 2);
}

// A failing insert of HORA_EXTRA undoes the whole run: the month's earlier rows
// and lateness stay, and no transaction is left open.
TEST_F(LancamentoPontoBanco, FalhaNoLancamentoDesfazTudo)
{
    Carrega(6, 2023);
    Digita(D(14, 6, 2023), "08:00", "12:00", "14:00", "20:00");
    Digita(D(13, 6, 2023), "08:00", "12:00", "14:00", "16:00");
    Apura();
    LancaHE();
    const QStringList he = HorasExtras(), faltas = Faltas();
    ASSERT_EQ(he.size(), 1);
    ASSERT_EQ(faltas.size(), 1);
    Executa({"create exception E_FALHA_TESTE 'falha de teste'"});
    Executa({"create trigger TR_FALHA_HE for HORA_EXTRA before insert as begin exception E_FALHA_TESTE; end"});
    try {
        LancaHE();
        FAIL() << "a falha não chegou ao chamador";
    } catch (const Exception& e) {
        EXPECT_STREQ(e.what(), "Erro ao inserir registro (horas diurnas)!");
    }
    EXPECT_FALSE(fdm->ADUpdateTransaction->Active());
    EXPECT_EQ(HorasExtras(), he);
    EXPECT_EQ(Faltas(), faltas);
}

// The hour bank failing after the days were inserted: the month is not saved
// either, and the window's transaction is not left open.
TEST_F(LancamentoPontoBanco, FalhaNoBancoDeHorasDesfazAGravacao)
{
    Carrega(6, 2023);
    PagaPrimeirasHoras();
    Digita(D(14, 6, 2023), "08:00", "12:00", "14:00", "20:00");
    Marca(D(14, 6, 2023));
    Executa({"create exception E_FALHA_TESTE 'falha de teste'"});
    Executa({"create trigger TR_FALHA_BH for BANCO_HORAS before insert as begin exception E_FALHA_TESTE; end"});
    try {
        Grava();
        FAIL() << "a falha não chegou ao chamador";
    } catch (const Exception& e) {
        EXPECT_STREQ(e.what(), "Erro ao processar banco de horas!");
    }
    EXPECT_FALSE(fdm->ADUpdateTransaction->Active());
    EXPECT_EQ(dac->ComandoSelectInt("select count(*) from PONTO where MATRICULA = 10", "Default"), 0);
    EXPECT_TRUE(Banco().isEmpty());
}

// The month's hour bank is written in the card's own transaction: a run that
// fails after the bank rows were deleted or written, at a later step or at the
// commit itself, leaves the card, the bank and the postings as they were.
TEST_F(LancamentoPontoBanco, FalhaDepoisDoBancoDeHorasDesfazTudo)
{
    // A commit the engine refuses, armed by a row of FALHA_CONFIRMACAO, once the
    // run wrote the card's own tables. An attachment reads the database's triggers
    // when it opens: the card's is opened again after they exist.
    Executa({"create exception E_FALHA_TESTE 'falha de teste'",
             "create table FALHA_CONFIRMACAO (ARMADA integer)"});
    Executa({
        "create trigger TR_MARCA_PONTO for PONTO after insert or update or delete as declare variable x integer; "
        "begin x = rdb$set_context('USER_TRANSACTION', 'CARTAO', 1); end",
        "create trigger TR_MARCA_FALTA for FALTA after insert or update or delete as declare variable x integer; "
        "begin x = rdb$set_context('USER_TRANSACTION', 'CARTAO', 1); end",
        "create trigger TR_FALHA_COMMIT on transaction commit as begin "
        "if (rdb$get_context('USER_TRANSACTION', 'CARTAO') = '1' and exists (select * from FALHA_CONFIRMACAO)) "
        "then exception E_FALHA_TESTE; end",
    });
    {
        const bool reuso = TADConnection::ReusoConexoes();
        TADConnection::DefineReusoConexoes(false);
        cartao.reset();
        fdm = std::make_unique<TfDAC>();
        cartao = std::make_unique<TCartaoPontoNormal>(*fdm);
        TADConnection::DefineReusoConexoes(reuso);
        ASSERT_EQ(cartao->VerificaEmpregado("10").Situacao, TCartaoPontoNormal::TSituacaoEmpregado::Aceito);
    }

    Carrega(6, 2023);
    PagaPrimeirasHoras();                                         // +42 h, posted
    Digita(D(12, 6, 2023), "08:00", "12:30", "14:00", "18:00");   // +0,5 h, posted
    Digita(D(13, 6, 2023), "08:00", "12:00");                     // 4 h short
    Digita(D(14, 6, 2023), "08:00", "12:00", "14:00", "20:00");   // +2 h, bank
    Digita(D(15, 6, 2023), "08:00", "12:00", "14:00", "19:00");   // +1 h, bank
    // 7 h short a day, so that the month's net balance stays short.
    for (int dia : {19, 20, 21, 22, 23, 26, 27}) Digita(D(dia, 6, 2023), "08:00", "09:00");
    Marca(D(14, 6, 2023));
    Marca(D(15, 6, 2023));
    ASSERT_EQ(Grava(), "Operação concluída!");
    ASSERT_EQ(LancaHE(), "Dias lançados: 8!\r\n" + MensagemHorasExtrasNoBanco(42.5, 3));
    const auto ponto = [&] { return Linhas("select * from PONTO where MATRICULA = 10 order by DATA"); };
    const QStringList antesPonto = ponto(), antesBanco = Banco(), antesHE = HorasExtras(), antesFaltas = Faltas();
    ASSERT_EQ(antesBanco, (QStringList{"14/06/2023|Pendente|14/06/2024", "15/06/2023|Pendente|15/06/2024"}));
    ASSERT_EQ(antesHE.size(), 8);
    ASSERT_EQ(antesFaltas.size(), 1);
    ASSERT_GT(cartao->HorasAtrasoRegistro(), 0);
    // The 15th no longer in the bank: a save would take its row away.
    ASSERT_TRUE(cartao->cdsData->Locate(QStringLiteral("DATA"), D(15, 6, 2023)));
    ASSERT_EQ(cartao->AlternaBancoHorasDiaAtual(), "");

    const QStringList arma = {"insert into FALHA_CONFIRMACAO values (1)"};
    const QStringList desarma = {"delete from FALHA_CONFIRMACAO"};
    struct Caso {
        const char* nome;
        QStringList liga, desliga;
        std::function<QString()> faz;
        const char* mensagem;   // null: the engine's own
    };
    const Caso casos[] = {
        {"gravar, banco recusado",
         {"create trigger TR_FALHA for BANCO_HORAS before insert as begin exception E_FALHA_TESTE; end"},
         {"drop trigger TR_FALHA"}, [&] { return Grava(); }, "Erro ao processar banco de horas!"},
        {"gravar, confirmação recusada", arma, desarma, [&] { return Grava(); }, nullptr},
        {"excluir, horas extras recusadas",
         {"create trigger TR_FALHA for HORA_EXTRA before delete as begin exception E_FALHA_TESTE; end"},
         {"drop trigger TR_FALHA"}, [&] { return cartao->ExcluiApuracao("10", 6, 2023); },
         "Erro ao eliminar registro (horas diurnas)!"},
        {"excluir, confirmação recusada", arma, desarma, [&] { return cartao->ExcluiApuracao("10", 6, 2023); },
         nullptr},
        {"lançar atraso, confirmação recusada", arma, desarma, [&] { return LancaAtraso(); }, nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Executa(c.liga);
        try {
            const QString r = c.faz();
            ADD_FAILURE() << "a falha não chegou ao chamador: " << r.toStdString();
        } catch (const std::exception& e) {
            if (c.mensagem) EXPECT_STREQ(e.what(), c.mensagem);
        }
        EXPECT_FALSE(fdm->ADUpdateTransaction->Active());
        EXPECT_EQ(Banco(), antesBanco);
        EXPECT_EQ(ponto(), antesPonto);
        EXPECT_EQ(HorasExtras(), antesHE);
        EXPECT_EQ(Faltas(), antesFaltas);
        Executa(c.desliga);
    }
    // Nothing was left behind: the save goes through whole now.
    EXPECT_EQ(Grava(), "Operação concluída!");
    EXPECT_EQ(Banco(), QStringList{"14/06/2023|Pendente|14/06/2024"});
}

// The day where the month's first 40 overtime hours end, set aside: 36 hours on
// six days, then 09/06 with 6 hours pays 4 and banks 2, 12/06 banks its 2. Posted:
// 4 x 15,00 = 60,00, reflex 5 x 60 / 25 = 12,00. The bank row of 09/06 holds the
// day's last 2 hours, and a termination values both rows: 4 x 15,00 = 60,00 with
// 12,00 of reflex. Saving again, or after "Excluir Apuração", changes nothing.
TEST_F(LancamentoPontoBanco, DiaEmQueTerminamAsQuarentaHoras)
{
    Carrega(6, 2023);
    for (int dia : {1, 2, 5, 6, 7, 8, 9}) Digita(D(dia, 6, 2023), "06:00", "12:00", "14:00", "22:00");
    Digita(D(12, 6, 2023), "08:00", "12:00", "14:00", "20:00");
    Marca(D(9, 6, 2023));
    Marca(D(12, 6, 2023));
    const QString pagas = "Operação concluída!\n\n" + MensagemHorasExtrasPagas(4);
    const auto banco = [&] {
        return Linhas("select DATA, SALDO_HORAS_1, SALDO_HORAS_2, HE_DIURNAS, SITUACAO from BANCO_HORAS "
                      "where MATRICULA = 10 order by DATA");
    };
    const QStringList noBanco = {"09/06/2023|0.00|2.00|2.00|Pendente", "12/06/2023|0.00|2.00|2.00|Pendente"};
    const QString nove = "10|09/06/2023|D|N|Sexta|2023|6|4|1|25|10.00|50.00|0.00|4.00|0.00|60.00|12.00|0";
    for (int vez = 0; vez < 2; ++vez) {
        SCOPED_TRACE(vez);
        EXPECT_EQ(Grava(), pagas);
        EXPECT_EQ(banco(), noBanco);
        // The per-day table shows the split: 09/06 pays 4 hours and banks 2.
        QStringList tabela;
        for (const TDiaApuracao& d : DiasGradeApuracao(*cartao->cdsData2))
            if (d.Data >= D(9, 6, 2023))
                tabela << DateToStr(d.Data) + "|" + d.Situacao + "|" + ValorSQL2(d.HeDiurnas, 2) + "|" +
                              ValorSQL2(d.VrHeDiurnas, 2) + "|" + ValorSQL2(d.SaldoHoras2, 2);
        EXPECT_EQ(tabela, (QStringList{"09/06/2023||4.00|60.00|4.00", "09/06/2023|Bco Horas|2.00|0.00|2.00",
                                       "12/06/2023|Bco Horas|2.00|0.00|2.00"}));
        EXPECT_DOUBLE_EQ(cartao->Quadro.Diurnas.Qtd1, 40);
        EXPECT_DOUBLE_EQ(cartao->Quadro.HorasBanco, 4);
        EXPECT_EQ(LancaHE(), "Dias lançados: 7!\r\n" + MensagemHorasExtrasNoBanco(40, 4));
        const QStringList he = HorasExtras();
        ASSERT_EQ(he.size(), 7);
        EXPECT_EQ(he.last(), nove);
    }
    TRegBancoHoras r;
    CalculaBancoHorasRescisao("10", "30/06/2023", r, 10);
    EXPECT_DOUBLE_EQ(r.VrHorasExtras, 60);
    EXPECT_DOUBLE_EQ(r.VrDSRHorasExtras, 12);

    EXPECT_EQ(cartao->ExcluiApuracao("10", 6, 2023), "Operação concluída!");
    EXPECT_TRUE(banco().isEmpty());
    Carrega(6, 2023);
    for (int dia : {1, 2, 5, 6, 7, 8, 9}) Digita(D(dia, 6, 2023), "06:00", "12:00", "14:00", "22:00");
    Digita(D(12, 6, 2023), "08:00", "12:00", "14:00", "20:00");
    Marca(D(9, 6, 2023));
    Marca(D(12, 6, 2023));
    EXPECT_EQ(Grava(), pagas);
    EXPECT_EQ(banco(), noBanco);
    EXPECT_EQ(LancaHE(), "Dias lançados: 7!\r\n" + MensagemHorasExtrasNoBanco(40, 4));
    EXPECT_EQ(HorasExtras().last(), nove);
}

// Rows the bank already holds: a month stored before the rule, its first hours
// banked whole, posts nothing of them until it is saved again; a compensated row
// stays banked through every save, its day counted among the month's hours.
TEST_F(LancamentoPontoBanco, LinhasJaGuardadasNoBanco)
{
    Carrega(6, 2023);
    Digita(D(14, 6, 2023), "08:00", "12:00", "14:00", "20:00");
    Digita(D(15, 6, 2023), "08:00", "12:00", "14:00", "19:00");
    Marca(D(14, 6, 2023));
    Marca(D(15, 6, 2023));
    ASSERT_EQ(Grava(), "Operação concluída!\n\n" + MensagemHorasExtrasPagas(3));
    ASSERT_TRUE(Banco().isEmpty());
    // As the save wrote them before the rule.
    Executa({"insert into BANCO_HORAS (MATRICULA, DATA, HE_DIURNAS, SITUACAO) values (10, '14.06.2023', 2, "
             "'Pendente')",
             "insert into BANCO_HORAS (MATRICULA, DATA, HE_DIURNAS, SITUACAO, DT_REFERENCIA) values "
             "(10, '15.06.2023', 1, 'Compensado', '21.06.2023')"});
    EXPECT_EQ(LancaHE(), "Dias lançados: 0!\r\n" + MensagemHorasExtrasNoBanco(0, 3));
    EXPECT_TRUE(HorasExtras().isEmpty());

    // Saved again: the pending day follows the rule, the compensated one stays.
    EXPECT_EQ(Grava(), "Operação concluída!\n\n" + MensagemHorasExtrasPagas(2));
    EXPECT_EQ(Banco(), QStringList{"15/06/2023|Compensado|null"});
    EXPECT_EQ(LancaHE(), "Dias lançados: 1!\r\n" + MensagemHorasExtrasNoBanco(2, 1));
    const QStringList he = HorasExtras();
    ASSERT_EQ(he.size(), 1);
    EXPECT_TRUE(he[0].startsWith("10|14/06/2023|D|N|Quarta|2023|6|4|1|25|10.00|50.00|0.00|2.00|")) << he[0].toStdString();
}

// ---------------------------------------------------------------- the window

namespace {

class JanelaLancamento : public LancamentoPontoBanco {
protected:
    void TearDown() override
    {
        DefineDataAtual(0);
        f.reset();
        LancamentoPontoBanco::TearDown();
    }
    void Abre(int mes, int ano)
    {
        DefineDataAtual(D(10, 7, 2024));
        f.reset(TfzForm::Cria<TfApurarHoraExtraNormal>());
        f->Show();
        QCoreApplication::processEvents();
        f->edMatricula->setText("10");
        f->edMatriculaExit();
        f->edMes->setValue(mes);
        f->edAno->setValue(ano);
        f->edAnoExit();
    }
    void DigitaJanela(TDateTime dia, const char* e1, const char* s1, const char* e2, const char* s2)
    {
        ASSERT_TRUE(f->Cartao()->cdsData->Locate(QStringLiteral("DATA"), dia));
        f->grdDataDblClick();
        f->edEntReg1->setText(e1);
        f->edSaiReg1->setText(s1);
        f->edEntReg2->setText(e2);
        f->edSaiReg2->setText(s2);
        f->btnRegistrarClick();
    }
    QStringList Mensagens() { return SeamTeste().Mensagens(); }
    std::unique_ptr<TfApurarHoraExtraNormal> f;
};

} // namespace

TEST_F(JanelaLancamento, AbaApuracaoMostraOQuadro)
{
    Abre(6, 2023);
    DigitaJanela(D(14, 6, 2023), "08:00", "12:00", "14:00", "20:00");
    DigitaJanela(D(13, 6, 2023), "08:00", "12:00", "14:00", "17:30");
    EXPECT_EQ(f->edTotalGeral->text(), "0,00");   // not before the apuração
    f->RzPageControl->setCurrentWidget(f->tabApuracao);
    EXPECT_EQ(f->edQtDomingos->text(), "4");
    EXPECT_EQ(f->edQtFeriados->text(), "1");
    EXPECT_EQ(f->edQtDiasUteis->text(), "25");
    EXPECT_EQ(f->edSalarioHora->text(), "10,00");
    EXPECT_EQ(f->edHEDiurnas->text(), "2,00");
    EXPECT_EQ(f->edVrHEDiurnas->text(), "30,00");
    EXPECT_EQ(f->edVrDSRHEDiurnas->text(), "6,00");
    EXPECT_EQ(f->edTTHEDiurnas->text(), "36,00");
    EXPECT_EQ(f->edTotalGeral->text(), "36,00");
    EXPECT_EQ(f->edHorasAtraso->text(), "0,50");
    EXPECT_EQ(f->edTotalAtraso->text(), "5,00");
    EXPECT_EQ(f->Cartao()->cdsData2->RecordCount(), 1);

    // a percentage changed counts at the next apuração only
    f->edPercHoraNormal->SetValueFloat(100);
    EXPECT_EQ(f->edVrHEDiurnas->text(), "30,00");
    f->btnApurarHorasExtrasClick();
    EXPECT_EQ(f->edVrHEDiurnas->text(), "40,00");

    // A picture of the tab for whoever asks for one.
    const QByteArray destino = qgetenv("LV_CAPTURA_APURACAO");
    if (!destino.isEmpty()) {
        QCoreApplication::processEvents();
        f->grab().save(QString::fromLocal8Bit(destino));
    }

    f->chkOJ394->setChecked(true);
    f->btnLancarHorasExtrasClick();
    EXPECT_EQ(Mensagens().last(), "Dias lançados: 1!");
    EXPECT_EQ(HorasExtras().size(), 1);
    EXPECT_TRUE(HorasExtras()[0].endsWith("|1"));
}

// "Lançar Horas Extras" on a card with typing not yet saved names what it posts and
// saves the card with it: a "Não" to saving when the month changes cannot leave
// posted hours behind a card the database lacks, and "Não" to the question posts
// and saves nothing.
TEST_F(JanelaLancamento, LancarHorasExtrasGravaOCartaoComOQueLanca)
{
    Abre(6, 2023);
    DigitaJanela(D(14, 6, 2023), "08:00", "12:00", "14:00", "20:00");
    f->RzPageControl->setCurrentWidget(f->tabApuracao);
    const QString pergunta = "Lançar para a folha de 06/2023 as horas extras apuradas no cartão de Ana, no total de "
                             "R$ 36,00? O cartão, com o que foi digitado, será gravado antes. As horas lançadas ficam "
                             "na folha até serem excluídas em \"Excluir Horas Extras\".";
    const auto ponto = [&] { return Linhas("select count(*) from PONTO where MATRICULA = 10").join(""); };
    const QString pontoAntes = ponto();

    SeamTeste().chamadas.clear();
    SeamTeste().respostas = {plat::mrNo};
    f->btnLancarHorasExtrasClick();
    EXPECT_EQ(Mensagens(), QStringList{pergunta});
    EXPECT_TRUE(HorasExtras().isEmpty());
    EXPECT_EQ(ponto(), pontoAntes);

    SeamTeste().chamadas.clear();
    SeamTeste().respostas = {plat::mrYes};
    f->btnLancarHorasExtrasClick();
    EXPECT_EQ(Mensagens(), (QStringList{pergunta, "Dias lançados: 1!"}));
    EXPECT_EQ(HorasExtras().size(), 1);
    EXPECT_NE(ponto(), pontoAntes);
    EXPECT_EQ(Linhas("select ENT_REG_1 || '-' || SAI_REG_2 from PONTO where MATRICULA = 10 and DATA = '14.06.2023'"),
              QStringList{"08:00-20:00"});

    // Another month asks nothing: the card is saved; back on June, the day is there.
    SeamTeste().chamadas.clear();
    f->edMes->setValue(7);
    f->edAnoExit();
    QCoreApplication::processEvents();
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join("|").toStdString();
    f->edMes->setValue(6);
    f->edAnoExit();
    QCoreApplication::processEvents();
    ASSERT_TRUE(f->Cartao()->cdsData->Locate(QStringLiteral("DATA"), D(14, 6, 2023)));
    EXPECT_EQ(f->Cartao()->cdsData->FieldByName("ENT_REG_1")->AsString().trimmed(), "08:00");
    EXPECT_EQ(HorasExtras().size(), 1);

    // Asked again with nothing typed, it names no save.
    SeamTeste().chamadas.clear();
    SeamTeste().respostas = {plat::mrNo};
    f->btnLancarHorasExtrasClick();
    EXPECT_EQ(Mensagens(), QStringList{"Lançar para a folha de 06/2023 as horas extras apuradas no cartão de Ana, no "
                                       "total de R$ 36,00? As horas lançadas ficam na folha até serem excluídas em "
                                       "\"Excluir Horas Extras\"."});
}

TEST_F(JanelaLancamento, FalhaMostradaSemMensagemDeSucesso)
{
    Abre(6, 2023);
    DigitaJanela(D(14, 6, 2023), "08:00", "12:00", "14:00", "20:00");
    f->RzPageControl->setCurrentWidget(f->tabApuracao);
    Executa({"create exception E_FALHA_TESTE 'falha de teste'"});
    Executa({"create trigger TR_FALHA_HE for HORA_EXTRA before insert as begin exception E_FALHA_TESTE; end"});
    SeamTeste().chamadas.clear();
    f->btnLancarHorasExtrasClick();
    const QStringList m = Mensagens();
    ASSERT_EQ(m.size(), 2) << m.join("|").toStdString();
    EXPECT_EQ(m[0], "Lançar para a folha de 06/2023 as horas extras apuradas no cartão de Ana, no total de R$ 36,00? "
                    "O cartão, com o que foi digitado, será gravado antes. As horas lançadas ficam na folha até serem "
                    "excluídas em \"Excluir Horas Extras\".");
    EXPECT_EQ(m[1], "Erro ao inserir registro (horas diurnas)!");
    EXPECT_TRUE(HorasExtras().isEmpty());

    // "Lançar Atraso" without a shortfall asks nothing
    SeamTeste().chamadas.clear();
    f->btnLancarHorasAtrasoClick();
    EXPECT_EQ(Mensagens(), QStringList{"Sem horas de atraso para processar!"});
}
