#include "bancoponto.h"
#include "leplanilha.h"
#include "timekeeping/cartao/cartaoponto1236.h"
#include "timekeeping/janelas/uapurarhoraextra1236.h"
#include "timekeeping/janelas/uapurarhorasatraso1236.h"
#include "timekeeping/janelasponto.h"
#include "registers/janelas/editbotao.h"
#include "registers/tabelas/uregistrarjornada1236.h"
#include "shell/controles/bsedit.h"
#include "shell/controles/bzdbgrid.h"
#include "shell/principal/registrojanelas.h"
#include "shell/principal/umain.h"
#include "core/dados/dataset.h"
#include "core/base/global.h"
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <memory>

namespace {

TDateTime D(int dia, int mes, int ano) { return EncodeDate(ano, mes, dia); }

class JanelaPonto1236 : public BancoPonto {
protected:
    void SetUp() override
    {
        BancoPonto::SetUp();
        SeamTeste().chamadas.clear();
        SeamTeste().respostas.clear();
    }
    void TearDown() override
    {
        DefineDataAtual(0);
        DefineExibidorModal(nullptr);
        f.reset();
        BancoPonto::TearDown();
    }

    void Abre()
    {
        DefineDataAtual(D(10, 7, 2023));
        f.reset(TfzForm::Cria<TfApurarHoraExtra1236>());
        f->Show();
        QCoreApplication::processEvents();
    }
    void Empregado(const QString& matricula)
    {
        f->edMatricula->setText(matricula);
        f->edMatriculaExit();
    }
    void Mes(int mes, int ano)
    {
        f->edMes->setValue(mes);
        f->edAno->setValue(ano);
        f->edAnoExit();
    }
    void PrimeiroDia(const QString& data)
    {
        f->edPrimeiroDiaTrabalho->setText(data);
        f->edPrimeiroDiaTrabalhoExit();
    }
    // Employee 12's June 2023, its first work day the 1st.
    void Junho()
    {
        Abre();
        Empregado("12");
        Mes(6, 2023);
        PrimeiroDia("01/06/2023");
    }
    TDataSet& Grade() { return *f->Cartao()->cdsData; }
    void VaiPara(TDateTime dia)
    {
        ASSERT_TRUE(Grade().Locate(QStringLiteral("DATA"), dia)) << DateToStr(dia).toStdString();
    }
    QString Campo(const char* nome) { return Grade().FieldByName(QLatin1String(nome))->AsString().trimmed(); }
    double Numero(const char* nome) { return Grade().FieldByName(QLatin1String(nome))->AsFloat(); }
    QStringList Mensagens() { return SeamTeste().Mensagens(); }

    std::unique_ptr<TfApurarHoraExtra1236> f;
};

} // namespace

TEST_F(JanelaPonto1236, RegistradaNoLugarDaSubstituta)
{
    RegistraJanelaPrincipal();
    RegistraJanelasPonto();
    const FabricaJanela* fab = ProcuraJanela("fApurarHoraExtra1236");
    ASSERT_NE(fab, nullptr);
    EXPECT_EQ(fab->Classe, "TfApurarHoraExtra1236");
    EXPECT_EQ(fab->Titulo, "Apurar Hora Extra (Escala 12x36)");
    EXPECT_EQ(fab->ImagemAba, 15);
    EXPECT_EQ(fab->ContextoAjuda, 292);
    EXPECT_EQ(fab->Exibicao, ExibicaoJanela::Aba);
    std::unique_ptr<QWidget> w(CriaJanela("fApurarHoraExtra1236", nullptr));
    ASSERT_NE(w, nullptr);
    EXPECT_STREQ(w->metaObject()->className(), "TfApurarHoraExtra1236");
    EXPECT_EQ(w->objectName(), "fApurarHoraExtra1236");
    EXPECT_EQ(w->windowTitle(), "Apurar Hora Extra (Escala 12x36)");
    // The normal card keeps its own entry.
    EXPECT_EQ(ProcuraJanela("fApurarHoraExtraNormal")->Classe, "TfApurarHoraExtraNormal");
}

TEST_F(JanelaPonto1236, EmpregadoDeJornadaNormalRecusadoSemJornadaAbreA12x36)
{
    Abre();
    Empregado("10");
    EXPECT_EQ(Mensagens(),
              QStringList{"Apuração incompatível: a jornada registrada para o empregado não é de 12x36!"});
    EXPECT_EQ(f->edMatricula->text(), "");

    QStringList abertas;
    DefineExibidorModal([&abertas](QWidget* w) {
        auto* j = qobject_cast<TfRegistrarJornada1236*>(w);
        abertas << (j ? j->edMatricula->text() + " " + j->edNome->text() : QStringLiteral("?"));
        return 0;
    });
    SeamTeste().chamadas.clear();
    SeamTeste().respostas.push_back(plat::mrYes);
    Empregado("11");
    EXPECT_EQ(abertas, QStringList{"11 Bruno"});
    ASSERT_EQ(SeamTeste().chamadas.size(), 1u);
    EXPECT_EQ(SeamTeste().chamadas[0].texto,
              "Não existe jornada de trabalho registrada para o empregado!\r\nDeseja registrar a jornada?");
}

TEST_F(JanelaPonto1236, PrimeiroMesPedeOPrimeiroDiaDeTrabalho)
{
    Abre();
    // One pair of times a day.
    EXPECT_TRUE(f->edEntReg2->isHidden());
    EXPECT_TRUE(f->edSaiNor2->isHidden());
    EXPECT_FALSE(f->edEntReg1->isHidden());
    EXPECT_FALSE(f->edEntPrevista->isEnabled());

    Empregado("12");
    Mes(6, 2023);
    EXPECT_EQ(Mensagens(), QStringList{"O campo \"Primeiro dia de trabalho no mês\" deve conter valor!"});
    EXPECT_TRUE(Grade().IsEmpty());
    EXPECT_EQ(f->edEntPrevista->text(), "19:00");
    EXPECT_EQ(f->edSaiPrevista->text(), "07:00");

    PrimeiroDia("01/06/2023");
    ASSERT_EQ(Grade().RecordCount(), 30);
    EXPECT_EQ(f->edHorasPrevistas->text(), "180,00");
    EXPECT_EQ(f->edSalarioHora->text(), "10,00");

    // A rest day opens with empty boxes and every hour typed on it is doubled.
    VaiPara(D(2, 6, 2023));
    f->grdDataDblClick();
    EXPECT_EQ(f->edOcorrencia->text(), "Folga");
    EXPECT_EQ(f->edEntReg1->text(), "");
    EXPECT_TRUE(f->btnRegistrar->isEnabled());
    f->edEntReg1->setText("19:00");
    f->edSaiReg1->setText("07:00");
    f->btnRegistrarClick();
    EXPECT_DOUBLE_EQ(Numero("HE_DIURNAS_DOBRADAS"), 3);
    EXPECT_DOUBLE_EQ(Numero("HE_NOTURNAS_DOBRADAS"), 9);
    EXPECT_EQ(f->edSaldoHoras->text(), "12,00");
    EXPECT_FALSE(f->edEntReg1->isEnabled());

    // A work day 19:00-08:00 against the shift.
    VaiPara(D(3, 6, 2023));
    f->grdDataDblClick();
    EXPECT_EQ(f->edEntReg1->text(), "19:00");
    EXPECT_EQ(f->edSaiNor1->text(), "07:00");
    f->edSaiReg1->setText("08:00");
    f->btnRegistrarClick();
    EXPECT_DOUBLE_EQ(Numero("HE_NOTURNAS"), 1);
    EXPECT_DOUBLE_EQ(Numero("SALDO_HORAS_1"), 1);

    f->RzPageControl->setCurrentWidget(f->tabApuracao);
    EXPECT_EQ(f->Cartao()->cdsData2->RecordCount(), 2);
    // 60,00 + 12,00 + 246,96 + 49,39 for the rest day; 1,14 night hours,
    // 1,5 x 1,14 x 1,2 x 10 = 20,52 + 4,10 for the work day.
    EXPECT_EQ(f->edTotalGeral->text(), "392,97");
    // In the per-day table the rest day is yellow, the work day keeps the grid's colour.
    TCanvasCelula folga, trabalho;
    f->grdData2DrawColumnCell(f->grdData2->model()->index(0, 0), folga);
    f->grdData2DrawColumnCell(f->grdData2->model()->index(1, 0), trabalho);
    EXPECT_EQ(folga.Brush, QColor(0xFFFF00));
    EXPECT_NE(trabalho.Brush, QColor(0xFFFF00));
    // A picture of the card for whoever asks for one.
    const QByteArray destino = qgetenv("LV_CAPTURA_PONTO1236");
    if (!destino.isEmpty()) {
        f->RzPageControl->setCurrentWidget(f->tabRegistro);
        Grade().First();
        QCoreApplication::processEvents();
        f->grab().save(QString::fromLocal8Bit(destino));
    }

    // Passing through the box unchanged keeps the typed days; another first work
    // day builds the month again.
    f->edPrimeiroDiaTrabalhoExit();
    VaiPara(D(3, 6, 2023));
    EXPECT_EQ(Campo("SAI_REG_1"), "08:00");
    PrimeiroDia("02/06/2023");
    VaiPara(D(3, 6, 2023));
    EXPECT_EQ(Campo("OCORRENCIA"), "Folga");
    EXPECT_EQ(Campo("SAI_REG_1"), "");
}

// The first work day in the box is the shown employee's: another employee's month
// does not take its alternation from it, but waits for a first day of its own.
TEST_F(JanelaPonto1236, PrimeiroDiaPertenceAoEmpregado)
{
    Executa({"insert into EMPREGADO (MATRICULA, NOME, ID_EMPREGADOR, ID_FUNCAO, DT_ADMISSAO, "
             "CARGA_HORARIA_SEMANAL, SITUACAO) values (13, 'Dora', 1, 1, '01.02.2023', 44, 'A')",
             "insert into ALTERACAO_SALARIAL values (13, '01.02.2023', 2023, 2, 2200)",
             "insert into JORNADA (MATRICULA, DIA_SEMANA, ENT_1, SAI_1) values (13, 'Domingo', '07:00', '19:00')"});
    Abre();
    Empregado("12");
    Mes(6, 2023);
    PrimeiroDia("02/06/2023");
    VaiPara(D(1, 6, 2023));
    EXPECT_EQ(Campo("OCORRENCIA"), "Folga");

    SeamTeste().chamadas.clear();
    Empregado("13");
    EXPECT_TRUE(Grade().IsEmpty());
    Mes(6, 2023);
    EXPECT_EQ(Mensagens(), QStringList{"O campo \"Primeiro dia de trabalho no mês\" deve conter valor!"});
    EXPECT_TRUE(Grade().IsEmpty());
    EXPECT_EQ(f->edEntPrevista->text(), "07:00");
    PrimeiroDia("01/06/2023");
    VaiPara(D(1, 6, 2023));
    EXPECT_EQ(Campo("OCORRENCIA"), "");
    EXPECT_EQ(Campo("ENT_NOR_1"), "07:00");
    VaiPara(D(2, 6, 2023));
    EXPECT_EQ(Campo("OCORRENCIA"), "Folga");
}

TEST_F(JanelaPonto1236, MesGravadoFixaOPrimeiroDia)
{
    Abre();
    Empregado("12");
    Mes(6, 2023);
    PrimeiroDia("02/06/2023");
    VaiPara(D(1, 6, 2023));
    EXPECT_EQ(Campo("OCORRENCIA"), "Folga");
    SeamTeste().respostas.push_back(plat::mrYes);
    f->btnGravarApuracaoClick();
    EXPECT_EQ(Mensagens().last(), "Operação concluída!");

    f->edPrimeiroDiaTrabalho->clear();
    Mes(6, 2023);
    EXPECT_EQ(f->edPrimeiroDiaTrabalho->text(), "02/06/2023");
    EXPECT_FALSE(f->edPrimeiroDiaTrabalho->isEnabled());

    // July was never saved: it goes on from June, whose 30th worked (São João, on
    // the 24th, a shift like any other), and the box opens.
    Mes(7, 2023);
    EXPECT_TRUE(f->edPrimeiroDiaTrabalho->isEnabled());
    VaiPara(D(1, 7, 2023));
    EXPECT_EQ(Campo("OCORRENCIA"), "Folga");
    VaiPara(D(2, 7, 2023));
    EXPECT_EQ(Campo("OCORRENCIA"), "");
    EXPECT_EQ(f->edPrimeiroDiaTrabalho->text(), "02/07/2023");
}

TEST_F(JanelaPonto1236, PlanilhaDe16Colunas)
{
    Abre();
    Empregado("12");
    Mes(6, 2023);
    PrimeiroDia("01/06/2023");
    VaiPara(D(3, 6, 2023));
    f->grdDataDblClick();
    f->edSaiReg1->setText("08:00");
    f->btnRegistrarClick();
    f->btnPlanilha->click();
    const QString arquivo = PastaWork + "Apuracao_HoraExtra_2023_06_Carla.xlsx";
    ASSERT_TRUE(QFileInfo::exists(arquivo)) << arquivo.toStdString();
    const TPlanilhaLida p = LePlanilha(arquivo);
    ASSERT_TRUE(p.Ok);
    EXPECT_EQ(p.Aba, "Apuração");
    EXPECT_EQ(p("A2"), "Apuração de Horas Extras: 06/2023");
    EXPECT_EQ(p("A3"), "Empregado: Carla");
    const QStringList titulos = {"Data", "Dia", "Ocorrência", "Situação", "Ent. Prevista", "Saída Prevista",
                                 "Ent. Registrada", "Saída Registrada", "Horas Previstas", "Horas Realizadas",
                                 "Saldo Horas", "HE diurnas", "HE diurnas (dobradas)", "HE noturnas",
                                 "HE noturnas (dobradas)", "HE banco de horas"};
    for (int c = 0; c < titulos.size(); ++c)
        EXPECT_EQ(p(QString(QChar(u'A' + c)) + "4"), titulos[c]) << c;
    EXPECT_EQ(p("Q4"), "");
    // Dates and clock times are numbers, shown as such.
    EXPECT_EQ(DataPlanilha(p, "A7"), "03/06/2023");
    EXPECT_EQ(HoraPlanilha(p, "E7") + "-" + HoraPlanilha(p, "H7"), "19:00-08:00");
    EXPECT_EQ(p("A35"), "TOTAIS");
    // The totals are numbers.
    EXPECT_EQ(p.Numero("I35"), 180);
    EXPECT_EQ(p.Numero("J35"), 181);
    EXPECT_EQ(p.Numero("K35"), 1);
    EXPECT_EQ(p.Numero("N35"), 1);
    EXPECT_EQ(p.Numero("O35"), 0);
    EXPECT_EQ(p.Numero("P35"), 0);
    EXPECT_EQ(p("Q35"), "");
}

// A new first work day rebuilds the month; times typed and not saved are asked
// for first.
TEST_F(JanelaPonto1236, PrimeiroDiaNovoComDiasDigitadosPergunta)
{
    const QString pergunta = QString::fromUtf8("Deseja gravar as alterações?");
    Junho();
    VaiPara(D(3, 6, 2023));
    f->grdDataDblClick();
    f->edSaiReg1->setText("08:00");
    f->btnRegistrarClick();

    // Cancelar: the box names the first day of the month shown, the day stays.
    SeamTeste().chamadas.clear();
    SeamTeste().respostas = {plat::mrCancel};
    PrimeiroDia("02/06/2023");
    EXPECT_EQ(Mensagens(), QStringList{pergunta});
    EXPECT_EQ(f->edPrimeiroDiaTrabalho->text(), "01/06/2023");
    VaiPara(D(3, 6, 2023));
    EXPECT_EQ(Campo("SAI_REG_1"), "08:00");

    // Sim: the month saved as typed, then rebuilt from the 2nd.
    SeamTeste().chamadas.clear();
    SeamTeste().respostas = {plat::mrYes};
    PrimeiroDia("02/06/2023");
    EXPECT_EQ(Mensagens(), QStringList{pergunta});
    EXPECT_EQ(Le("select SAI_REG_1 from PONTO where MATRICULA = 12 and DATA = '03.06.2023'"), "08:00");
    VaiPara(D(1, 6, 2023));
    EXPECT_EQ(Campo("OCORRENCIA"), "Folga");
    VaiPara(D(3, 6, 2023));
    EXPECT_EQ(Campo("SAI_REG_1"), "");
}

// The shift under the header is shown, not typed, and still read at a glance.
TEST_F(JanelaPonto1236, TurnoPrevistoLegivel)
{
    Junho();
    VaiPara(D(1, 6, 2023));
    f->grdDataDblClick();
    for (TbsEdit* e : {f->edEntPrevista, f->edSaiPrevista, f->edEntNor1}) {
        ASSERT_FALSE(e->text().isEmpty()) << e->objectName().toStdString();
        EXPECT_FALSE(e->isEnabled()) << e->objectName().toStdString();
        EXPECT_GE(ContrasteTexto(e), 128) << e->objectName().toStdString();
    }
}

// The row of the shift takes height from the tabs: the boxes stay whole.
TEST_F(JanelaPonto1236, CaixasInteirasNaAreaDaJanelaPrincipal)
{
    AreaMdiTeste principal;
    Junho();
    ASSERT_NE(f->SubJanela(), nullptr);
    EXPECT_EQ(CaixasEspremidasNasAbas(*f), QStringList());
    f.reset();
}

// "Lançar Horas Extras" says what it posted: the days of overtime and the month's
// night premium, which it posts with no overtime too. Employee 12's June 2023 from
// the 1st: 15 shifts of 19:00-07:00, 7 clock hours each from 22:00 to 05:00, 105
// hours that make 120 night hours (7 clock hours make 8).
TEST_F(JanelaPonto1236, LancarHorasExtrasDizOQueLancou)
{
    Junho();
    const auto digita = [&](int dia, const char* ent, const char* sai) {
        VaiPara(D(dia, 6, 2023));
        f->grdDataDblClick();
        f->edEntReg1->setText(QString::fromLatin1(ent));
        f->edSaiReg1->setText(QString::fromLatin1(sai));
        f->btnRegistrarClick();
    };
    struct Caso {
        const char* descricao;
        std::function<void()> digitacao;
        const char* mensagem;
        const char* adicional;   // QT_HORAS and QT_HORAS_NOTURNAS posted; empty: no row
    };
    const Caso casos[] = {
        {"turnos como previstos, sem hora extra", [] {},
         "Dias lançados: 0!\r\nAdicional noturno lançado: 120,00 horas noturnas (105,00 horas do relógio).",
         "105|120"},
        // The rest day worked is overtime, doubled, and no shift of the premium.
        {"folga do dia 2 trabalhada", [&] { digita(2, "19:00", "07:00"); },
         "Dias lançados: 1!\r\nAdicional noturno lançado: 120,00 horas noturnas (105,00 horas do relógio).",
         "105|120"},
        {"turnos sem horários", [&] {
             for (int dia = 1; dia <= 29; dia += 2) digita(dia, "", "");
         },
         "Dias lançados: 1!\r\nAdicional noturno: nenhuma hora noturna a lançar no mês.", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.descricao);
        f->RzPageControl->setCurrentWidget(f->tabRegistro);
        c.digitacao();
        f->RzPageControl->setCurrentWidget(f->tabApuracao);
        SeamTeste().chamadas.clear();
        SeamTeste().respostas = {plat::mrYes};
        QTest::mouseClick(f->btnLancarHorasExtras, Qt::LeftButton);
        // The question names the month, the employee, the amount and the night
        // premium posted with it, and that they stay posted until removed.
        const QStringList m = Mensagens();
        ASSERT_EQ(m.size(), 2);
        EXPECT_TRUE(m[0].startsWith("Lançar para a folha de 06/2023 as horas extras apuradas no cartão de Carla, no "
                                    "total de R$ "))
            << m[0].toStdString();
        EXPECT_TRUE(m[0].contains(" e o adicional noturno do mês?")) << m[0].toStdString();
        EXPECT_TRUE(m[0].endsWith(" As horas lançadas ficam na folha até serem excluídas em \"Excluir Horas "
                                  "Extras\"."))
            << m[0].toStdString();
        EXPECT_EQ(m[1], QString::fromUtf8(c.mensagem));
        EXPECT_EQ(Le("select cast(QT_HORAS as integer) || '|' || cast(QT_HORAS_NOTURNAS as integer) "
                     "from ADICIONAL_NOTURNO where MATRICULA = 12 and ANO = 2023 and MES = 6"),
                  QString::fromUtf8(c.adicional));
    }
}

// After the month asks for its first work day, a click into the month (or the
// year, or the employee) lands there: the month typed is taken, and the month it
// gives asks once for its own first day.
TEST_F(JanelaPonto1236, MesDigitadoDepoisDoPedidoDoPrimeiroDia)
{
    const QString pedido = "O campo \"Primeiro dia de trabalho no mês\" deve conter valor!";
    Abre();
    f->edMatricula->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(f->edMatricula, "12");
    QTest::keyClick(f->edMatricula, Qt::Key_Tab);
    QTest::keyClicks(f->edMes, "6");
    QTest::keyClick(f->edMes, Qt::Key_Tab);
    QTest::keyClick(f->edAno, Qt::Key_Tab);
    QCoreApplication::processEvents();
    ASSERT_EQ(Mensagens(), QStringList{pedido});
    ASSERT_EQ(QApplication::focusWidget(), f->edPrimeiroDiaTrabalho);

    SeamTeste().chamadas.clear();
    QTest::mouseClick(f->edMes->findChild<QLineEdit*>(), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join("|").toStdString();
    ASSERT_TRUE(f->edMes->hasFocus());
    f->edMes->selectAll();
    QTest::keyClicks(f->edMes, "7");
    QTest::keyClick(f->edMes, Qt::Key_Tab);
    QTest::keyClick(f->edAno, Qt::Key_Tab);
    QCoreApplication::processEvents();
    EXPECT_EQ(f->edMes->value(), 7);
    EXPECT_EQ(Mensagens(), QStringList{pedido});
    EXPECT_EQ(QApplication::focusWidget(), f->edPrimeiroDiaTrabalho);

    // The first day typed then builds July.
    QTest::keyClicks(f->edPrimeiroDiaTrabalho, "01072023");
    QTest::keyClick(f->edPrimeiroDiaTrabalho, Qt::Key_Tab);
    QCoreApplication::processEvents();
    EXPECT_EQ(Grade().RecordCount(), 31);
}

// A year the box refuses is said once, on every card: the focus the refusal keeps
// in the year is no leaving of it, so its exit does not run there (a 12x36 card
// asked twice for the first work day beside the refusal). The year mended and left
// then gives the month, and a 12x36 card asks once for its first work day.
TEST_F(JanelaPonto1236, AnoRecusadoDitoUmaVezEmCadaCartao)
{
    const QString pedido = "O campo \"Primeiro dia de trabalho no mês\" deve conter valor!";
    struct Caso {
        const char* janela;
        std::function<TfCartaoPonto*()> cria;
        const char* matricula;
        bool escala1236;
    };
    const Caso casos[] = {
        {"fApurarHoraExtraNormal", [] { return TfzForm::Cria<TfApurarHoraExtraNormal>(); }, "10", false},
        {"fApurarHorasAtrasoNormal", [] { return TfzForm::Cria<TfApurarHorasAtrasoNormal>(); }, "10", false},
        {"fApurarHoraExtra1236", [] { return TfzForm::Cria<TfApurarHoraExtra1236>(); }, "12", true},
        {"fApurarHorasAtraso1236", [] { return TfzForm::Cria<TfApurarHorasAtraso1236>(); }, "12", true},
    };
    DefineDataAtual(D(10, 7, 2023));
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.janela);
        SeamTeste().chamadas.clear();
        std::unique_ptr<TfCartaoPonto> cartao(c.cria());
        cartao->Show();
        QCoreApplication::processEvents();
        cartao->edMatricula->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(cartao->edMatricula, c.matricula);
        QTest::keyClick(cartao->edMatricula, Qt::Key_Tab);
        QTest::keyClicks(cartao->edMes, "6");
        QTest::keyClick(cartao->edMes, Qt::Key_Tab);
        ASSERT_TRUE(cartao->edAno->hasFocus());
        cartao->edAno->selectAll();
        QTest::keyClicks(cartao->edAno, "20230");
        QTest::keyClick(cartao->edAno, Qt::Key_Tab);
        QCoreApplication::processEvents();
        EXPECT_EQ(Mensagens(), QStringList{"O campo \"Ano\" aceita no máximo 9999! O número 20230 não foi aceito."});
        EXPECT_TRUE(cartao->edAno->hasFocus());
        EXPECT_EQ(cartao->edAno->value(), 2023);

        SeamTeste().chamadas.clear();
        cartao->edAno->selectAll();
        QTest::keyClicks(cartao->edAno, "2023");
        QTest::keyClick(cartao->edAno, Qt::Key_Tab);
        QCoreApplication::processEvents();
        if (!c.escala1236) {
            EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join("|").toStdString();
            EXPECT_EQ(cartao->grdData->model()->rowCount(), 30);
            continue;
        }
        EXPECT_EQ(Mensagens(), QStringList{pedido});
        auto* primeiroDia = cartao->findChild<TbsEdit*>("edPrimeiroDiaTrabalho");
        ASSERT_NE(primeiroDia, nullptr);
        EXPECT_EQ(QApplication::focusWidget(), primeiroDia);
        QTest::keyClicks(primeiroDia, "01062023");
        QTest::keyClick(primeiroDia, Qt::Key_Tab);
        QCoreApplication::processEvents();
        EXPECT_EQ(cartao->grdData->model()->rowCount(), 30);
    }
}
