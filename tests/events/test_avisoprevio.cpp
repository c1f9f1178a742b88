#include "vidaeventos.h"
#include "testutil.h"
#include "gravadorrelatorios.h"
#include "tests/reports/poppler.h"
#include "events/avisoprevio.h"
#include "events/janelas/processaravisoprevio.h"
#include "registers/janelas/editbotao.h"
#include "reports/ureports.h"
#include "shell/controles/bsedit.h"
#include "shell/principal/registrojanelas.h"
#include "core/base/global.h"
#include "core/dados/dataset.h"
#include "combomouse.h"
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

namespace {

TDateTime D(int dia, int mes, int ano) { return EncodeDate(ano, mes, dia); }
QString T(TDateTime d) { return d > 0 ? DateToStr(d) : QStringLiteral("-"); }

// "notice;served;indemnified;consecutive;end;adjusted end;payment;place day" of a computation
// whose payment day is the day itself (no holidays).
QString Resumo(const char* iniciativa, const char* tipo, TDateTime inicio, const char* cumpridos, int tempo,
               TDateTime admissao = D(1, 3, 2000), TDateTime fimContrato = 0)
{
    calculo::TEntradaAvisoPrevio e;
    e.Iniciativa = QString::fromLatin1(iniciativa);
    e.Tipo = QString::fromLatin1(tipo);
    e.Inicio = inicio;
    e.DiasCumpridos = QString::fromLatin1(cumpridos);
    e.Admissao = admissao;
    e.FimContrato = fimContrato;
    e.TempoServico = tempo;
    const auto r = calculo::CalculaAvisoPrevio(e, [](TDateTime d) { return d; });
    using R = calculo::TAvisoPrevio::Recusa;
    if (r.Recusado == R::AntesAdmissao) return QStringLiteral("antes da admissão");
    if (r.Recusado == R::ContratoExperiencia) return QStringLiteral("experiência");
    return QStringLiteral("%1;%2;%3;%4;%5;%6;%7;%8")
        .arg(r.DiasAviso)
        .arg(r.DiasCumpridos)
        .arg(r.DiasIndenizados)
        .arg(r.DiasCorridos)
        .arg(T(r.Fim), T(r.FimAjustado), T(r.Pagamento), T(r.DiaLocalData));
}

void Clica(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
void Sai(QWidget* w) { QTest::keyClick(w, Qt::Key_Tab); }
void Escolhe(QComboBox* c, const QString& texto)
{
    c->setCurrentIndex(c->findText(texto));
    emit c->activated(c->currentIndex());
}
QStringList Mensagens() { return SeamTeste().Mensagens(); }

} // namespace

TEST(CalculoAvisoPrevio, DiasFimEIndenizacao)
{
    struct Caso {
        const char* iniciativa;
        const char* tipo;
        TDateTime inicio;
        const char* cumpridos;
        int tempo;
        const char* esperado;
    };
    const Caso casos[] = {
        // served by the employer's notice: 33 days from 01/03/2024, the letter dated the day before
        {"Empregador", "Trabalhado", D(1, 3, 2024), "", 367, "33;33;0;7;02/04/2024;02/04/2024;12/04/2024;29/02/2024"},
        {"Empregador", "Trabalhado", D(1, 3, 2024), "20", 367, "33;20;13;7;02/04/2024;20/03/2024;30/03/2024;29/02/2024"},
        {"Empregador", "Trabalhado", D(1, 3, 2024), "0", 367, "33;33;0;7;02/04/2024;02/04/2024;12/04/2024;29/02/2024"},
        {"Empregador", "Trabalhado", D(1, 3, 2024), "40", 367, "33;33;0;7;02/04/2024;02/04/2024;12/04/2024;29/02/2024"},
        // indemnified: nobody serves it, all its days are paid
        {"Empregador", "Indenizado", D(15, 5, 2024), "", 800, "36;0;36;7;15/05/2024;15/05/2024;25/05/2024;15/05/2024"},
        {"Ambos", "Indenizado", D(15, 5, 2024), "", 7300, "90;0;90;7;15/05/2024;15/05/2024;25/05/2024;15/05/2024"},
        // a resignation: 30 days served, none when paid in lieu
        {"Empregado", "Trabalhado", D(2, 9, 2024), "", 553, "30;30;0;0;01/10/2024;01/10/2024;11/10/2024;01/09/2024"},
        {"Empregado", "Indenizado", D(2, 9, 2024), "", 553, "0;0;0;0;02/09/2024;02/09/2024;12/09/2024;02/09/2024"},
        // service time: 3 days a full year, at most 90; before 13/10/2011 always 30
        {"Empregador", "Indenizado", D(1, 3, 2024), "", 364, "30;0;30;7;01/03/2024;01/03/2024;11/03/2024;01/03/2024"},
        {"Empregador", "Indenizado", D(1, 3, 2024), "", 365, "33;0;33;7;01/03/2024;01/03/2024;11/03/2024;01/03/2024"},
        {"Empregador", "Indenizado", D(1, 3, 2024), "", 730, "36;0;36;7;01/03/2024;01/03/2024;11/03/2024;01/03/2024"},
        {"Empregador", "Indenizado", D(12, 10, 2011), "", 7300, "30;0;30;7;12/10/2011;12/10/2011;22/10/2011;12/10/2011"},
        // an initiative outside the list: days, but no end
        {"Patrão", "Trabalhado", D(1, 3, 2024), "", 367, "33;33;0;7;-;-;-;29/02/2024"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.iniciativa) + " " + c.tipo + " " + c.cumpridos + " " + std::to_string(c.tempo));
        EXPECT_EQ(Resumo(c.iniciativa, c.tipo, c.inicio, c.cumpridos, c.tempo), QString::fromUtf8(c.esperado));
    }
    EXPECT_EQ(Resumo("Empregador", "Trabalhado", D(28, 2, 2023), "", 0, D(1, 3, 2023)), "antes da admissão");
    EXPECT_EQ(Resumo("Empregador", "Trabalhado", D(30, 4, 2024), "", 90, D(1, 2, 2024), D(30, 4, 2024)), "experiência");
    EXPECT_NE(Resumo("Empregador", "Trabalhado", D(1, 5, 2024), "", 91, D(1, 2, 2024), D(30, 4, 2024)), "experiência");
}

class ProcessarAvisoPrevio : public VidaEventos {
protected:
    void SetUp() override
    {
        VidaEventos::SetUp();
        SeamTeste().chamadas.clear();
        SeamTeste().respostas.clear();
        Executa({"insert into EMPREGADO (MATRICULA, NOME, ID_EMPREGADOR, ID_FUNCAO, DT_ADMISSAO, SITUACAO) values "
                 "(40, 'Ana', 1, 1, '01.03.2023', 'A')",
                 "insert into EMPREGADO (MATRICULA, NOME, ID_EMPREGADOR, ID_FUNCAO, DT_ADMISSAO, DT_FIM_CONTRATO, "
                 "SITUACAO) values (41, 'Bia', 1, 1, '01.02.2024', '30.04.2024', 'A')",
                 "insert into EMPREGADO (MATRICULA, NOME, ID_EMPREGADOR, ID_FUNCAO, DT_ADMISSAO, SITUACAO) values "
                 "(42, 'Cris', 1, 1, '08.03.2022', 'A')"});
    }
    void Inclui(TfProcessarAvisoPrevio* f, const char* matricula, const char* iniciativa, const char* tipo,
                const char* inicio)
    {
        Clica(f->btnIncluir);
        Digita(f->edMatricula, matricula);
        Sai(f->edMatricula);
        Escolhe(f->edIniciativa, iniciativa);
        f->edIniciativaExit();
        Escolhe(f->edTipo, tipo);
        Digita(f->edDtInicio, inicio);
        Sai(f->edDtInicio);
        Processa();
    }
    QString Linha(int matricula)
    {
        return Le(QStringLiteral(
                      "select trim(INICIATIVA) || ';' || trim(TIPO) || ';' || trim(MOTIVO) || ';' || "
                      "coalesce(DT_INICIO, '-') || ';' || QT_DIAS_AVISO || ';' || DT_FIM || ';' || QT_DIAS_CUMPRIDOS || "
                      "';' || QT_DIAS_INDENIZADOS || ';' || DT_FIM_AJUSTADA || ';' || TEMPO_SERVICO || ';' || "
                      "QT_DIAS_CORRIDOS || ';' || DT_PAGAMENTO || ';' || LOCAL_DATA from AVISO_PREVIO where MATRICULA = %1")
                      .arg(matricula));
    }
};

TEST_F(ProcessarAvisoPrevio, AvisoTrabalhadoComDiasIndenizadosESuaCarta)
{
    auto* f = Abre<TfProcessarAvisoPrevio>();
    EXPECT_EQ(f->windowTitle(), "Processar Aviso Prévio");
    EXPECT_EQ(f->HelpContext, 380);
    Inclui(f, "40", "Empregador", "Trabalhado", "01032024");
    EXPECT_EQ(f->edMotivo->currentText(), "Sem justa causa");
    // 01/03/2023 to 29/02/2024: the day before the notice, whose first day is one of its own.
    EXPECT_EQ(f->edTempoServico->text(), "366");
    EXPECT_EQ(f->edQtDiasAviso->text(), "33");
    EXPECT_EQ(f->edDtFim->text(), "02/04/2024");
    EXPECT_EQ(f->edDtPagamento->text(), "12/04/2024");
    EXPECT_EQ(f->edLocalData->text(), "São Paulo, 29 de Fevereiro de 2024");
    EXPECT_FALSE(f->edQtDiasCumpridos->isReadOnly());
    Digita(f->edQtDiasCumpridos, "20");
    Sai(f->edQtDiasCumpridos);
    EXPECT_EQ(f->edQtDiasIndenizados->text(), "13");
    EXPECT_EQ(f->edDtFimAjustada->text(), "20/03/2024");
    // 30/03 is a Saturday and 29/03 Good Friday.
    EXPECT_EQ(f->edDtPagamento->text(), "28/03/2024");
    Clica(f->btnSalvar);
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join("|").toStdString();
    EXPECT_EQ(Linha(40), "Empregador;Trabalhado;Sem justa causa;2024-03-01;33;2024-04-02;20;13;2024-03-20;366;7;"
                         "2024-03-28;São Paulo, 29 de Fevereiro de 2024");

    // The letter takes the adjusted end as the end.
    TGravadorRelatorios r;
    DefineExibidorModal([](QWidget* w) {
        auto* carta = qobject_cast<TfRptAvisoPrevio*>(w);
        if (carta) {
            carta->btnVisualizarClick();
            carta->btnImprimirClick();
        }
        return 0;
    });
    ASSERT_TRUE(f->DataSet()->Locate("MATRICULA", 40));
    Clica(f->btnReport);
    ASSERT_EQ(r.chamadas.size(), 2u);
    EXPECT_EQ(r.chamadas[0].argumentos.join('|'),
              "Empregador|Trabalhado|40|01/03/2024|20/03/2024|28/03/2024|33|7|São Paulo, 29 de Fevereiro de "
              "2024||frx|False|0");
    EXPECT_EQ(r.chamadas[1].Argumento("AFormato"), "prn");

    // One notice per employee.
    SeamTeste().chamadas.clear();
    Inclui(f, "40", "Empregador", "Indenizado", "01032024");
    Clica(f->btnSalvar);
    EXPECT_TRUE(Mensagens().contains("Registro duplicado!")) << Mensagens().join("|").toStdString();
    Clica(f->btnCancelar);
}

// The letter is dated with the place and date the window shows, as the user left
// it, and named after the notice's month: the notice given again a year later is
// a file of its own, the first one stays.
TEST_F(ProcessarAvisoPrevio, CartaDatadaComoAJanelaMostraENomeadaPeloMes)
{
    TfReports modulo;
    auto* f = Abre<TfProcessarAvisoPrevio>();
    Inclui(f, "40", "Empregador", "Trabalhado", "01032024");
    Digita(f->edQtDiasCumpridos, "33");
    Sai(f->edQtDiasCumpridos);
    EXPECT_EQ(f->edLocalData->text(), "São Paulo, 29 de Fevereiro de 2024");
    Digita(f->edLocalData, "Campinas, 28 de Fevereiro de 2024");
    Clica(f->btnSalvar);
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join("|").toStdString();

    DefineExibidorModal([](QWidget* w) {
        if (auto* carta = qobject_cast<TfRptAvisoPrevio*>(w)) {
            carta->rbPDF->setChecked(true);
            carta->btnVisualizarClick();
        }
        return 0;
    });
    const auto carta = [&] {
        EXPECT_TRUE(f->DataSet()->Locate("MATRICULA", 40));
        Clica(f->btnReport);
    };
    carta();
    const QString primeira = PastaWork + "2024_03_Aviso_Previo_Ana.pdf";
    ASSERT_TRUE(QFile::exists(primeira));
    const QString texto = TextoPdf(primeira);
    EXPECT_TRUE(texto.contains("Campinas, 28 de Fevereiro de 2024")) << texto.toStdString();
    EXPECT_FALSE(texto.contains("São Paulo")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("Data Início: 01/03/2024")) << texto.toStdString();

    // The same employee's notice of the next year: the first is deleted, the new
    // one registered.
    f->activateWindow();
    Processa();
    SeamTeste().respostas = {plat::mrYes};
    Clica(f->btnExcluir);
    EXPECT_EQ(Mensagens(), QStringList{"Eliminar o registro?"});
    SeamTeste().chamadas.clear();
    Inclui(f, "40", "Empregador", "Trabalhado", "03032025");
    Digita(f->edQtDiasCumpridos, "36");
    Sai(f->edQtDiasCumpridos);
    Clica(f->btnSalvar);
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join("|").toStdString();
    carta();
    const QString segunda = PastaWork + "2025_03_Aviso_Previo_Ana.pdf";
    ASSERT_TRUE(QFile::exists(segunda));
    EXPECT_TRUE(TextoPdf(segunda).contains("São Paulo, 2 de Março de 2025")) << TextoPdf(segunda).toStdString();
    EXPECT_TRUE(TextoPdf(primeira).contains("Campinas, 28 de Fevereiro de 2024"));
}

TEST_F(ProcessarAvisoPrevio, AvisoIndenizadoGuardaSemInicio)
{
    auto* f = Abre<TfProcessarAvisoPrevio>();
    Inclui(f, "42", "Empregador", "Indenizado", "15052024");
    EXPECT_TRUE(f->edQtDiasCumpridos->isReadOnly());
    Clica(f->btnSalvar);
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join("|").toStdString();
    EXPECT_EQ(Linha(42), "Empregador;Indenizado;Sem justa causa;-;36;2024-05-15;0;36;2024-05-15;800;7;2024-05-24;"
                         "São Paulo, 15 de Maio de 2024");
    ASSERT_TRUE(f->DataSet()->Locate("MATRICULA", 42));
    Clica(f->btnAlterar);
    EXPECT_EQ(f->edDtInicio->text(), "15/05/2024");
    Clica(f->btnCancelar);

    // A resignation paid in lieu: nothing to serve, and it saves.
    Inclui(f, "40", "Empregado", "Indenizado", "02092024");
    EXPECT_EQ(f->edMotivo->currentText(), "A pedido");
    Clica(f->btnSalvar);
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join("|").toStdString();
    EXPECT_EQ(Le("select QT_DIAS_AVISO || ';' || QT_DIAS_CUMPRIDOS || ';' || QT_DIAS_CORRIDOS from AVISO_PREVIO "
                 "where MATRICULA = 40"),
              "0;0;0");
}

// An employer without an address: every place-and-date line the window proposes
// is the date alone, never ", 29 de Fevereiro de 2024". The type changed
// afterwards proposes it again, and the save of an indemnified notice dates it.
TEST_F(ProcessarAvisoPrevio, EmpregadorSemCidadePropoeSoAData)
{
    Executa({"insert into EMPREGADOR (ID_EMPREGADOR, NOME, CPF) values (2, 'Rui Prado', '11144477735')",
             "insert into EMPREGADO (MATRICULA, NOME, ID_EMPREGADOR, ID_FUNCAO, DT_ADMISSAO, SITUACAO) values "
             "(43, 'Duda', 2, 1, '01.03.2023', 'A')"});
    auto* f = Abre<TfProcessarAvisoPrevio>();
    Inclui(f, "43", "Empregador", "Trabalhado", "01032024");
    EXPECT_EQ(f->edLocalData->text(), "29 de Fevereiro de 2024");
    Escolhe(f->edTipo, "Indenizado");
    EXPECT_EQ(f->edLocalData->text(), "1 de Março de 2024");
    Clica(f->btnSalvar);
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join("|").toStdString();
    EXPECT_TRUE(Linha(43).endsWith(";1 de Março de 2024")) << Linha(43).toStdString();
}

TEST_F(ProcessarAvisoPrevio, RecusasDoInicioEDaIniciativa)
{
    auto* f = Abre<TfProcessarAvisoPrevio>();
    Inclui(f, "41", "Empregador", "Trabalhado", "30042024");
    EXPECT_EQ(Mensagens(), QStringList{"Data Início Aviso menor/igual que Data Fim Contrato! Verifique."});
    SeamTeste().chamadas.clear();
    Clica(f->btnSalvar);
    EXPECT_TRUE(Mensagens().contains("Contrato de experiência em vigor! Não cabe aviso prévio."))
        << Mensagens().join("|").toStdString();
    EXPECT_EQ(f->DataSet()->State(), dsInsert);
    SeamTeste().chamadas.clear();
    Digita(f->edDtInicio, "01052024");
    Sai(f->edDtInicio);
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join("|").toStdString();
    Clica(f->btnCancelar);

    SeamTeste().chamadas.clear();
    Inclui(f, "40", "Empregador", "Trabalhado", "28022023");
    EXPECT_EQ(Mensagens(), QStringList{"Data Início Aviso menor que Data Admissão! Verifique."});
    Clica(f->btnCancelar);

    SeamTeste().chamadas.clear();
    Inclui(f, "40", "Empregador", "Indenizado", "01032024");
    f->edIniciativa->setEditText("Patrão");
    f->edIniciativaExit();
    Clica(f->btnSalvar);
    EXPECT_TRUE(Mensagens().contains("O campo \"Iniciativa\" não contém valor válido!"))
        << Mensagens().join("|").toStdString();
    EXPECT_EQ(Le("select count(*) from AVISO_PREVIO"), "0");
}

// With the mouse: the type chosen after the initiative stays when the user goes
// back to the initiative and on to the start date, and the date typed there
// reaches it (the focus is not taken to the reason).
TEST_F(ProcessarAvisoPrevio, IniciativaDeixadaNaoDesfazOTipoEscolhido)
{
    auto* f = Abre<TfProcessarAvisoPrevio>();
    QApplication::setActiveWindow(f);
    Clica(f->btnIncluir);
    Digita(f->edMatricula, "40");
    Sai(f->edMatricula);
    EscolheComOMouse(f->edIniciativa, "Empregado");
    EXPECT_EQ(f->edIniciativa->currentText(), "Empregado");
    EXPECT_EQ(f->edMotivo->currentText(), "A pedido");
    EXPECT_TRUE(f->edMotivo->hasFocus());
    EscolheComOMouse(f->edTipo, "Indenizado");
    EXPECT_EQ(f->edTipo->currentText(), "Indenizado");
    QTest::mouseClick(f->edIniciativa->lineEdit(), Qt::LeftButton);
    QTest::mouseClick(f->edDtInicio, Qt::LeftButton);
    Processa();
    EXPECT_TRUE(f->edDtInicio->hasFocus());
    EXPECT_EQ(f->edTipo->currentText(), "Indenizado");
    QTest::keyClicks(static_cast<QWidget*>(nullptr), "02092024");
    EXPECT_EQ(f->edDtInicio->text(), "02092024");
    Sai(f->edDtInicio);
    Clica(f->btnSalvar);
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join("|").toStdString();
    // A resignation paid in lieu: no days to serve.
    EXPECT_EQ(Le("select trim(INICIATIVA) || ';' || trim(TIPO) || ';' || trim(MOTIVO) || ';' || QT_DIAS_AVISO || ';' "
                 "|| DT_FIM from AVISO_PREVIO where MATRICULA = 40"),
              "Empregado;Indenizado;A pedido;0;2024-09-02");
}

// A served notice's start left by a click (a click on "Data Início Aviso" right
// after the registration, the date typed there, then "Gravar"): the notice is
// complete with all its days to serve, and it saves. The Tab key from the start
// goes to "Qtd de dias a serem cumpridos", where the days actually served are
// typed.
TEST_F(ProcessarAvisoPrevio, DiasACumprirPropostosEAlcancadosPeloTab)
{
    auto* f = Abre<TfProcessarAvisoPrevio>();
    QApplication::setActiveWindow(f);
    Clica(f->btnIncluir);
    Digita(f->edMatricula, "40");
    QTest::mouseClick(f->edDtInicio, Qt::LeftButton);
    Processa();
    EXPECT_TRUE(f->edDtInicio->hasFocus());
    QTest::keyClicks(static_cast<QWidget*>(nullptr), "01032024");
    EXPECT_EQ(f->edDtInicio->text(), "01032024");
    Clica(f->btnSalvar);
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join("|").toStdString();
    EXPECT_EQ(Linha(40), "Empregador;Trabalhado;Sem justa causa;2024-03-01;33;2024-04-02;33;0;2024-04-02;366;7;"
                         "2024-04-12;São Paulo, 29 de Fevereiro de 2024");

    Inclui(f, "42", "Empregador", "Trabalhado", "01032024");
    EXPECT_TRUE(f->edQtDiasCumpridos->hasFocus());
    EXPECT_FALSE(f->edQtDiasCumpridos->text().isEmpty());
    EXPECT_EQ(f->edQtDiasCumpridos->text(), f->edQtDiasAviso->text());
    QTest::keyClicks(static_cast<QWidget*>(nullptr), "20");
    Sai(f->edQtDiasCumpridos);
    EXPECT_EQ(f->edQtDiasIndenizados->text().toInt(), f->edQtDiasAviso->text().toInt() - 20);
    Clica(f->btnSalvar);
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join("|").toStdString();
    EXPECT_EQ(Le("select QT_DIAS_CUMPRIDOS from AVISO_PREVIO where MATRICULA = 42"), "20");
}
