#include "bancoponto.h"
#include "timekeeping/cartao/cartaopontonormal.h"
#include "timekeeping/janelas/uapurarhoraextranormal.h"
#include "timekeeping/janelasponto.h"
#include "registers/janelas/editbotao.h"
#include "registers/tabelas/uregistrarjornada.h"
#include "shell/controles/bsedit.h"
#include "shell/controles/bzdbgrid.h"
#include "shell/principal/registrojanelas.h"
#include "shell/principal/umain.h"
#include "core/dados/dataset.h"
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <memory>

namespace {

TDateTime D(int dia, int mes, int ano) { return EncodeDate(ano, mes, dia); }

class JanelaPonto : public BancoPonto {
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

    void Abre(TDateTime hoje = 0)
    {
        DefineDataAtual(hoje ? hoje : D(10, 7, 2024));
        f.reset(TfzForm::Cria<TfApurarHoraExtraNormal>());
        f->Show();
        QCoreApplication::processEvents();
    }
    // Types the employee and leaves the number, then the month and leaves the year.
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
    TDataSet& Grade() { return *f->Cartao()->cdsData; }
    void VaiPara(TDateTime dia)
    {
        ASSERT_TRUE(Grade().Locate(QStringLiteral("DATA"), dia)) << DateToStr(dia).toStdString();
    }
    QString Campo(const char* nome) { return Grade().FieldByName(QLatin1String(nome))->AsString().trimmed(); }
    QStringList Mensagens() { return SeamTeste().Mensagens(); }

    std::unique_ptr<TfApurarHoraExtraNormal> f;
};

} // namespace

TEST_F(JanelaPonto, RegistradaNoLugarDaSubstituta)
{
    RegistraJanelaPrincipal();
    RegistraJanelasPonto();
    const FabricaJanela* fab = ProcuraJanela("fApurarHoraExtraNormal");
    ASSERT_NE(fab, nullptr);
    EXPECT_EQ(fab->Classe, "TfApurarHoraExtraNormal");
    EXPECT_EQ(fab->Titulo, "Apurar Hora Extra (Escala Normal)");
    EXPECT_EQ(fab->ImagemAba, 15);
    EXPECT_EQ(fab->ContextoAjuda, 290);
    EXPECT_EQ(fab->Exibicao, ExibicaoJanela::Aba);
    std::unique_ptr<QWidget> w(CriaJanela("fApurarHoraExtraNormal", nullptr));
    ASSERT_NE(w, nullptr);
    EXPECT_STREQ(w->metaObject()->className(), "TfApurarHoraExtraNormal");
    EXPECT_EQ(w->objectName(), "fApurarHoraExtraNormal");
    EXPECT_EQ(w->windowTitle(), "Apurar Hora Extra (Escala Normal)");
}

TEST_F(JanelaPonto, PropoeOMesAnteriorEPercentuaisPadrao)
{
    Abre(D(15, 1, 2025));
    EXPECT_EQ(f->edMes->value(), 12);
    EXPECT_EQ(f->edAno->value(), 2024);
    EXPECT_EQ(f->RzPageControl->currentWidget(), f->tabRegistro);
    EXPECT_DOUBLE_EQ(f->edPercHoraNormal->GetValueFloat(), 50);
    EXPECT_DOUBLE_EQ(f->edPercHoraDobrada->GetValueFloat(), 100);
    EXPECT_DOUBLE_EQ(f->edPercHoraNoturna->GetValueFloat(), 20);
    EXPECT_FALSE(f->btnRegistrar->isEnabled());
    EXPECT_FALSE(f->edEntReg1->isEnabled());
}

TEST_F(JanelaPonto, EmpregadoDe12x36Recusado)
{
    Abre();
    Empregado("12");
    EXPECT_EQ(Mensagens(),
              QStringList{"Apuração incompatível: a jornada registrada para o empregado é de 12x36!"});
    EXPECT_EQ(f->edMatricula->text(), "");
    EXPECT_EQ(f->edNoEmpregado->text(), "Carla");
    Mes(6, 2024);
    EXPECT_TRUE(Grade().IsEmpty());

    // An unknown number leaves no name of an earlier employee behind.
    Empregado("10");
    EXPECT_EQ(f->edNoEmpregado->text(), "Ana");
    Empregado("99");
    EXPECT_EQ(Mensagens().last(), "Empregado \"99\" não registrado!");
    EXPECT_EQ(f->edNoEmpregado->text(), "");
}

TEST_F(JanelaPonto, SemJornadaSimAbreAJanelaDaJornadaNaoCarregaNada)
{
    Abre();
    QStringList abertas;
    DefineExibidorModal([&abertas](QWidget* w) {
        auto* j = qobject_cast<TfRegistrarJornada*>(w);
        abertas << (j ? j->edMatricula->text() + " " + j->edNome->text() : QStringLiteral("?"));
        return 0;
    });
    SeamTeste().respostas.push_back(plat::mrYes);
    Empregado("11");
    EXPECT_EQ(abertas, QStringList{"11 Bruno"});
    ASSERT_EQ(SeamTeste().chamadas.size(), 1u);
    EXPECT_EQ(SeamTeste().chamadas[0].texto,
              "Não existe jornada de trabalho registrada para o empregado!\r\nDeseja registrar a jornada?");
    EXPECT_EQ(SeamTeste().chamadas[0].padrao, plat::mbYes);
    EXPECT_EQ(f->edMatricula->text(), "11");
    EXPECT_TRUE(f->JornadaRegistrada());

    SeamTeste().respostas.push_back(plat::mrNo);
    Empregado("11");
    EXPECT_EQ(abertas.size(), 1);
    EXPECT_FALSE(f->JornadaRegistrada());
    EXPECT_EQ(f->edMatricula->text(), "");
    f->edMatricula->setText("11");
    Mes(6, 2024);
    EXPECT_TRUE(Grade().IsEmpty());
}

// The month shows as soon as the employee, month and year are valid, without
// leaving the year box; a month the card cannot take is named, and the header
// returns to the month shown, so that no other month's days are saved under it.
TEST_F(JanelaPonto, MesCarregadoAssimQueValido)
{
    Abre();
    Empregado("10");
    EXPECT_EQ(Grade().RecordCount(), 30);   // June 2024, proposed
    EXPECT_EQ(f->edHorasPrevistas->text(), "152,00");
    f->edMes->setValue(7);
    EXPECT_EQ(Grade().RecordCount(), 31);
    EXPECT_EQ(Campo("DATA"), "01/07/2024");
    f->edAno->setValue(2012);
    EXPECT_EQ(Mensagens(), QStringList{"Mês ou Ano inconsistente com a PEC 66/2012"});
    EXPECT_EQ(f->edAno->value(), 2024);
    EXPECT_EQ(Campo("DATA"), "01/07/2024");
    EXPECT_EQ(f->edHorasPrevistas->text(), "184,00");
    f->edAno->setValue(2023);
    EXPECT_EQ(Campo("DATA"), "01/07/2023");
    EXPECT_EQ(Mensagens().size(), 1) << Mensagens().join("|").toStdString();

    // Leaving the employee box again keeps the days typed.
    VaiPara(D(3, 7, 2023));
    f->grdDataDblClick();
    f->edSaiReg2->setText("19:00");
    f->btnRegistrarClick();
    Empregado("10");
    VaiPara(D(3, 7, 2023));
    EXPECT_EQ(Campo("SAI_REG_2"), "19:00");
}

TEST_F(JanelaPonto, MesesAntesDaPec66Recusados)
{
    Abre();
    Empregado("10");
    Mes(1, 2013);
    EXPECT_EQ(Mensagens(), QStringList{"Mês ou Ano inconsistente com a PEC 66/2012"});
    // January of the year shown stays, and the header names it.
    EXPECT_EQ(f->edAno->value(), 2024);
    EXPECT_EQ(Campo("DATA"), "01/01/2024");
    Mes(4, 2013);
    EXPECT_EQ(Mensagens().size(), 1);
    EXPECT_EQ(Grade().RecordCount(), 30);
}

TEST_F(JanelaPonto, DiaDigitadoRegistradoEOsTotais)
{
    Abre();
    Empregado("10");
    Mes(6, 2024);
    ASSERT_EQ(Grade().RecordCount(), 30);
    EXPECT_EQ(f->edHorasPrevistas->text(), "152,00");
    EXPECT_EQ(f->edSaldoHoras->text(), "0,00");

    VaiPara(D(4, 6, 2024));
    f->grdDataDblClick();
    EXPECT_EQ(f->edData->text(), "04/06/2024");
    EXPECT_EQ(f->edDiaSemana->text(), "Terça");
    // Untyped times offer the plan.
    EXPECT_EQ(f->edEntReg1->text(), "08:00");
    EXPECT_EQ(f->edSaiReg2->text(), "18:00");
    EXPECT_TRUE(f->btnRegistrar->isEnabled());
    f->edSaiReg1->setText("12:30");
    f->edEntReg2->clear();
    f->edSaiReg2->clear();
    f->btnRegistrarClick();

    EXPECT_EQ(Campo("DATA"), "04/06/2024");   // the grid stays on the day
    EXPECT_EQ(Campo("SALDO_HORAS_1"), "0,5");
    EXPECT_EQ(Campo("SALDO_HORAS_2"), "-4");
    EXPECT_EQ(Campo("ENT_REG_2"), "");
    EXPECT_EQ(f->edHorasRealizadas->text(), "148,50");
    EXPECT_EQ(f->edSaldoHoras->text(), "-3,50");
    EXPECT_EQ(f->edData->text(), "");
    EXPECT_EQ(f->edEntReg1->text(), "");
    EXPECT_EQ(f->edEntNor1->text(), "08:00");   // the planned boxes keep their values
    EXPECT_FALSE(f->btnRegistrar->isEnabled());

    // Cancelling computes nothing.
    f->grdDataDblClick();
    f->edSaiReg1->setText("15:00");
    f->btnCancelarClick();
    EXPECT_EQ(Campo("SAI_REG_1"), "12:30");
    EXPECT_FALSE(f->edEntReg1->isEnabled());
}

TEST_F(JanelaPonto, DiaDeFaltaNaoAbre)
{
    Executa({"insert into FALTA (MATRICULA, DATA, IC_JUSTIFICATIVA, IC_REPOUSO, QT_MINUTOS, QT_HORAS) values "
             "(10, '05.06.2024', 'N', 'N', 0, 0)"});
    Abre();
    Empregado("10");
    Mes(6, 2024);
    VaiPara(D(5, 6, 2024));
    EXPECT_EQ(Campo("OCORRENCIA"), "Falta");
    f->grdDataDblClick();
    EXPECT_EQ(f->edData->text(), "");
    EXPECT_FALSE(f->btnRegistrar->isEnabled());
}

TEST_F(JanelaPonto, PercentualGravadoVaiParaACaixa)
{
    Executa({"insert into PONTO (MATRICULA, DATA, DIA_SEMANA, ANO, MES, DIA, PC_HO_NORMAL, PC_HO_DOBRADA, "
             "PC_HO_NOTURNA) values (10, '03.06.2024', 'Segunda', 2024, 6, 3, 60, 0, 25)"});
    Abre();
    Empregado("10");
    Mes(6, 2024);
    EXPECT_DOUBLE_EQ(f->edPercHoraNormal->GetValueFloat(), 60);
    EXPECT_DOUBLE_EQ(f->edPercHoraDobrada->GetValueFloat(), 100);
    EXPECT_DOUBLE_EQ(f->edPercHoraNoturna->GetValueFloat(), 25);
    EXPECT_EQ(Campo("PC_HO_NORMAL"), "");
    EXPECT_EQ(Campo("PC_HO_DOBRADA"), "100");
}

TEST_F(JanelaPonto, BandeiraDoBancoDeHorasSoComLei150ESaldoPositivo)
{
    Abre();
    Empregado("10");
    Mes(5, 2015);
    VaiPara(D(31, 5, 2015));
    f->btnBancoHorasClick();
    EXPECT_EQ(Mensagens(), QStringList{"Data incompatível com a Lei Complementar nº 150/2015"});
    EXPECT_EQ(Campo("SITUACAO"), "");

    Mes(6, 2015);
    VaiPara(D(2, 6, 2015));
    f->btnBancoHorasClick();
    EXPECT_EQ(Campo("SITUACAO"), "");   // no positive balance

    VaiPara(D(1, 6, 2015));
    f->grdDataDblClick();
    f->edSaiReg2->setText("19:00");
    f->btnRegistrarClick();
    f->btnBancoHorasClick();
    EXPECT_EQ(Campo("DATA"), "01/06/2015");
    EXPECT_EQ(Campo("SITUACAO"), "Bco Horas");
    f->btnBancoHorasClick();
    EXPECT_EQ(Campo("SITUACAO"), "");
    EXPECT_EQ(Mensagens().size(), 1);
}

TEST_F(JanelaPonto, LinhasColoridas)
{
    Executa({"insert into FALTA (MATRICULA, DATA, IC_JUSTIFICATIVA, IC_REPOUSO, QT_MINUTOS, QT_HORAS) values "
             "(10, '05.06.2024', 'N', 'N', 0, 0)"});
    Abre();
    f->resize(1000, 700);
    Empregado("10");
    Mes(6, 2024);
    VaiPara(D(3, 6, 2024));
    f->grdDataDblClick();
    f->edSaiReg1->setText("13:00");
    f->btnRegistrarClick();
    f->btnBancoHorasClick();
    VaiPara(D(4, 6, 2024));
    f->grdDataDblClick();
    f->edSaiReg2->setText("17:00");
    f->btnRegistrarClick();

    struct Caso {
        int dia;
        QColor fundo;
    };
    const Caso casos[] = {{1, QColor(0xFFFF00)}, {3, QColor(0xFF00FF)}, {4, QColor(0xC0C0C0)},
                          {5, QColor(0xFF0000)}, {24, QColor(0xA6CAF0)}};
    for (const Caso& c : casos) {
        TCanvasCelula canvas;
        f->grdDataDrawColumnCell(f->grdData->model()->index(c.dia - 1, 0), canvas);
        EXPECT_EQ(canvas.Brush, c.fundo) << c.dia;
    }
    // A picture of the card for whoever asks for one.
    const QByteArray destino = qgetenv("LV_CAPTURA_PONTO");
    if (!destino.isEmpty()) {
        Grade().First();
        QCoreApplication::processEvents();
        f->grab().save(QString::fromLocal8Bit(destino));
    }
}

// A month or a year typed counts as its box is left (or before a day opens): the
// grid shows the month the header names, and a day opened there is registered and
// saved in that month; the digits on the way ("202" of a year) load nothing.
TEST_F(JanelaPonto, MesDoCabecalhoDigitadoCarregadoNaHora)
{
    Abre(D(10, 7, 2026));
    Empregado("10");
    ASSERT_EQ(Campo("DATA"), "01/06/2026");
    f->edAno->setFocus();
    f->edAno->selectAll();
    QTest::keyClicks(f->edAno, "2024");
    EXPECT_EQ(Campo("DATA"), "01/06/2026");
    QTest::keyClick(f->edAno, Qt::Key_Tab);
    EXPECT_EQ(Campo("DATA"), "01/06/2024");
    QTest::keyClick(f->edMes, Qt::Key_Down);
    QTest::keyClick(f->edMes, Qt::Key_Down);
    EXPECT_EQ(Campo("DATA"), "01/04/2024");

    // A month typed, then the year: each as its box is left.
    f->edMes->setFocus();
    f->edMes->selectAll();
    QTest::keyClicks(f->edMes, "9");
    EXPECT_EQ(Campo("DATA"), "01/04/2024");
    f->edAno->setFocus();
    EXPECT_EQ(Campo("DATA"), "01/09/2024");
    f->edAno->selectAll();
    QTest::keyClicks(f->edAno, "2023");
    QTest::keyClick(f->edAno, Qt::Key_Tab);
    EXPECT_EQ(Campo("DATA"), "01/09/2023");
    // Typed and not finished, the month is loaded before a day opens.
    f->edMes->setFocus();
    f->edMes->selectAll();
    QTest::keyClicks(f->edMes, "5");
    f->grdDataDblClick();
    EXPECT_EQ(Campo("DATA"), "01/05/2023");
    EXPECT_EQ(f->edData->text(), "");

    VaiPara(D(2, 5, 2023));
    f->grdDataDblClick();
    EXPECT_EQ(f->edData->text(), "02/05/2023");
    f->edSaiReg2->setText("19:00");
    f->btnRegistrarClick();
    SeamTeste().respostas = {plat::mrYes};
    f->btnGravarApuracao->click();
    EXPECT_EQ(Le("select SAI_REG_2 from PONTO where MATRICULA = 10 and DATA = '02.05.2023'"), "19:00");
    EXPECT_EQ(Le("select count(*) from PONTO where ANO <> 2023 or MES <> 5"), "0");
}

// A month the card refuses is named; the month shown stays, with the days typed
// in it, and the header names it again.
TEST_F(JanelaPonto, MesRecusadoAvisaEGuardaOMesMostrado)
{
    Abre();
    Empregado("10");
    VaiPara(D(4, 6, 2024));
    f->grdDataDblClick();
    f->edSaiReg2->setText("19:00");
    f->btnRegistrarClick();

    f->edAno->setFocus();
    f->edAno->selectAll();
    QTest::keyClicks(f->edAno, "2012");
    EXPECT_TRUE(Mensagens().isEmpty());   // taken as the year is left
    QTest::keyClick(f->edAno, Qt::Key_Tab);
    EXPECT_EQ(Mensagens(), QStringList{"Mês ou Ano inconsistente com a PEC 66/2012"});
    EXPECT_EQ(f->edAno->value(), 2024);
    EXPECT_EQ(Grade().RecordCount(), 30);
    VaiPara(D(4, 6, 2024));
    EXPECT_EQ(Campo("SAI_REG_2"), "19:00");
    EXPECT_EQ(f->edSaldoHoras->text(), "1,00");

    // The month's arrow past April 2013, in a month without typing: the same.
    SeamTeste().chamadas.clear();
    SeamTeste().respostas = {plat::mrNo};
    Mes(4, 2013);
    ASSERT_EQ(Campo("DATA"), "01/04/2013");
    SeamTeste().chamadas.clear();
    QTest::keyClick(f->edMes, Qt::Key_Down);
    EXPECT_EQ(Mensagens(), QStringList{"Mês ou Ano inconsistente com a PEC 66/2012"});
    EXPECT_EQ(f->edMes->value(), 4);
    EXPECT_EQ(Campo("DATA"), "01/04/2013");
}

// Days typed and not saved never go without a question: another month, another
// employee or the close asks, and each answer does what it says.
TEST_F(JanelaPonto, DiasDigitadosNaoSaoPerdidosSemPergunta)
{
    const QString pergunta = QString::fromUtf8("Deseja gravar as alterações?");
    auto digita = [this](TDateTime dia) {
        VaiPara(dia);
        f->grdDataDblClick();
        f->edSaiReg2->setText("19:00");
        f->btnRegistrarClick();
    };
    Abre();
    Empregado("10");
    digita(D(4, 6, 2024));

    // Cancelar: June stays, with the header on it.
    SeamTeste().respostas = {plat::mrCancel};
    QTest::keyClick(f->edMes, Qt::Key_Up);
    EXPECT_EQ(Mensagens(), QStringList{pergunta});
    EXPECT_EQ(SeamTeste().chamadas.front().botoes, plat::mbYes | plat::mbNo | plat::mbCancel);
    EXPECT_EQ(f->edMes->value(), 6);
    VaiPara(D(4, 6, 2024));
    EXPECT_EQ(Campo("SAI_REG_2"), "19:00");
    // Another employee asks too; Cancelar keeps the number of the month shown.
    SeamTeste().chamadas.clear();
    SeamTeste().respostas = {plat::mrCancel};
    Empregado("12");
    EXPECT_EQ(Mensagens(), QStringList{pergunta});
    EXPECT_EQ(f->edMatricula->text(), "10");
    EXPECT_EQ(f->edNoEmpregado->text(), "Ana");

    // Não: July, nothing written.
    SeamTeste().chamadas.clear();
    SeamTeste().respostas = {plat::mrNo};
    QTest::keyClick(f->edMes, Qt::Key_Up);
    EXPECT_EQ(Mensagens(), QStringList{pergunta});
    EXPECT_EQ(Campo("DATA"), "01/07/2024");
    EXPECT_EQ(Le("select count(*) from PONTO"), "0");

    // Sim: July saved as July, then August shown. The day set aside is among the
    // month's first 40 overtime hours: the save says it is paid.
    digita(D(2, 7, 2024));
    f->btnBancoHorasClick();
    SeamTeste().chamadas.clear();
    SeamTeste().respostas = {plat::mrYes};
    QTest::keyClick(f->edMes, Qt::Key_Up);
    EXPECT_EQ(Mensagens(), (QStringList{pergunta, "Operação concluída!\n\n" + MensagemHorasExtrasPagas(1)}));
    EXPECT_EQ(Campo("DATA"), "01/08/2024");
    EXPECT_EQ(Le("select count(*) from PONTO where MES = 7"), "31");
    EXPECT_EQ(Le("select SAI_REG_2 from PONTO where MATRICULA = 10 and DATA = '02.07.2024'"), "19:00");

    // A day left open with its times changed is typing too: closing asks, and Sim
    // registers it and saves the month.
    VaiPara(D(6, 8, 2024));
    f->grdDataDblClick();
    f->edSaiReg1->setText("13:00");
    SeamTeste().chamadas.clear();
    SeamTeste().respostas = {plat::mrYes};
    f->close();
    EXPECT_EQ(Mensagens(), QStringList{pergunta});
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(Le("select SAI_REG_1 from PONTO where MATRICULA = 10 and DATA = '06.08.2024'"), "13:00");
}

// The planned times of the day panel are shown, not typed, and still read at a
// glance: dark figures on their silver.
TEST_F(JanelaPonto, HorasPrevistasLegiveis)
{
    Abre();
    Empregado("10");
    VaiPara(D(4, 6, 2024));
    f->grdDataDblClick();
    for (TbsEdit* e : {f->edEntNor1, f->edSaiNor2}) {
        ASSERT_FALSE(e->text().isEmpty());
        EXPECT_FALSE(e->isEnabled()) << e->objectName().toStdString();
        EXPECT_GE(ContrasteTexto(e), 128) << e->objectName().toStdString();
    }
}

// Opened as the program opens it, in the main window's area at its designed size,
// the card draws every box whole, on both tabs.
TEST_F(JanelaPonto, CaixasInteirasNaAreaDaJanelaPrincipal)
{
    AreaMdiTeste principal;
    Abre();
    Empregado("10");
    ASSERT_NE(f->SubJanela(), nullptr);
    EXPECT_EQ(CaixasEspremidasNasAbas(*f), QStringList());
    f.reset();
}
