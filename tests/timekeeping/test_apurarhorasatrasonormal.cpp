#include "bancoponto.h"
#include "leplanilha.h"
#include "timekeeping/cartao/cartaopontoatraso.h"
#include "timekeeping/janelas/uapurarhorasatrasonormal.h"
#include "timekeeping/janelasponto.h"
#include "registers/janelas/editbotao.h"
#include "shell/controles/bsedit.h"
#include "shell/controles/bzdbgrid.h"
#include "shell/principal/registrojanelas.h"
#include "shell/principal/umain.h"
#include "core/dados/dataset.h"
#include "core/base/global.h"
#include "core/base/numeros.h"
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <memory>

namespace {

TDateTime D(int dia, int mes, int ano) { return EncodeDate(ano, mes, dia); }

// Employee 10 of BancoPonto ("Ana", 2.200,00 for 44 h): June 2023 has 22 weekdays
// planned 08:00-12:00/14:00-18:00, 176,00 h.
class JanelaAtraso : public BancoPonto {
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
        f.reset();
        BancoPonto::TearDown();
    }

    // The window opened in July 2023 on employee 10's June.
    void Abre()
    {
        DefineDataAtual(D(10, 7, 2023));
        f.reset(TfzForm::Cria<TfApurarHorasAtrasoNormal>());
        f->Show();
        QCoreApplication::processEvents();
        f->edMatricula->setText("10");
        f->edMatriculaExit();
        Recarrega();
    }
    void Recarrega() { f->edAnoExit(); }
    TDataSet& Grade() { return *f->Cartao()->cdsData; }
    void VaiPara(int dia) { ASSERT_TRUE(Grade().Locate(QStringLiteral("DATA"), D(dia, 6, 2023))) << dia; }
    QString Campo(const char* nome) { return Grade().FieldByName(QLatin1String(nome))->AsString().trimmed(); }
    // Opens the day in the panel, types the four times and registers them.
    void Digita(int dia, const char* e1, const char* s1, const char* e2, const char* s2)
    {
        VaiPara(dia);
        f->grdDataDblClick();
        ASSERT_TRUE(f->btnRegistrar->isEnabled()) << dia;
        f->edEntReg1->setText(e1);
        f->edSaiReg1->setText(s1);
        f->edEntReg2->setText(e2);
        f->edSaiReg2->setText(s2);
        f->btnRegistrarClick();
    }
    QStringList Linhas(const QString& sql)
    {
        QStringList r;
        auto q = dac->GetSelectDataSet(sql, "Default");
        for (q->First(); !q->Eof(); q->Next()) {
            QStringList campos;
            for (int i = 0; i < q->FieldCount(); ++i) {
                const TField* c = q->Fields(i);
                if (c->IsNull()) campos << "null";
                else if (c->DataType() == ftFloat) campos << ValorSQL2(ArredondaValor(c->AsFloat(), 2), 2);
                else if (c->DataType() == ftDate) campos << DateToStr(c->AsDateTime());
                else campos << c->AsString().trimmed();
            }
            r << campos.join(u'|');
        }
        return r;
    }
    QStringList Faltas() { return Linhas("select * from FALTA where MATRICULA = 10 order by DATA"); }
    QStringList Mensagens() { return SeamTeste().Mensagens(); }
    int Documentos() const { return SeamTeste().Contagem(QStringLiteral("documento")); }

    std::unique_ptr<TfApurarHorasAtrasoNormal> f;
};

const QString kSemAtraso = QStringLiteral("Sem horas de atraso para processar!");
const QString kConfirma = QStringLiteral("Confirma a operação?");
const QString kConcluida = QStringLiteral("Operação concluída!");
// 2,5 h short on 13/06, posted on the month's last day.
const QString kLinhaAtraso = QStringLiteral("10|30/06/2023|N|Sem justificativa|N|30/06/2023|150.00|2.50|N");

} // namespace

TEST_F(JanelaAtraso, RegistradaNoLugarDaSubstituta)
{
    RegistraJanelaPrincipal();
    RegistraJanelasPonto();
    const FabricaJanela* fab = ProcuraJanela("fApurarHorasAtrasoNormal");
    ASSERT_NE(fab, nullptr);
    EXPECT_EQ(fab->Classe, "TfApurarHorasAtrasoNormal");
    EXPECT_EQ(fab->Titulo, "Apurar Horas de Atraso (Escala Normal)");
    EXPECT_EQ(fab->ImagemAba, 15);
    EXPECT_EQ(fab->ContextoAjuda, 291);
    EXPECT_EQ(fab->Exibicao, ExibicaoJanela::Aba);
    std::unique_ptr<QWidget> w(CriaJanela("fApurarHorasAtrasoNormal", nullptr));
    ASSERT_NE(w, nullptr);
    EXPECT_STREQ(w->metaObject()->className(), "TfApurarHorasAtrasoNormal");
    EXPECT_EQ(w->objectName(), "fApurarHorasAtrasoNormal");
    EXPECT_EQ(w->windowTitle(), "Apurar Horas de Atraso (Escala Normal)");
    EXPECT_EQ(qobject_cast<TfzForm*>(w.get())->HelpContext, 291);
}

// One tab, the four buttons of the lateness, no overtime or hour bank; the month
// built with percentages 0 and the hourly wage shown.
TEST_F(JanelaAtraso, UmaAbaSemHorasExtras)
{
    Abre();
    EXPECT_EQ(f->RzPageControl->count(), 1);
    EXPECT_EQ(f->RzPageControl->tabText(0), "Registro");
    QStringList botoes;
    for (QToolButton* b : f->tabRegistro->findChildren<QToolButton*>())
        if (!b->text().isEmpty() && !b->text().contains(u'<') && !b->text().contains(u'>')) botoes << b->text();
    botoes.sort();
    EXPECT_EQ(botoes, (QStringList{"Excluir Apuração", "Excluir Atraso", "Gravar Apuração", "Lançar Atraso"}));
    EXPECT_NE(f->btnPlanilha, nullptr);

    ASSERT_EQ(Grade().RecordCount(), 30);
    EXPECT_EQ(f->edHoPrevistas->text(), "176,00");
    EXPECT_EQ(f->edHoRealizadas->text(), "176,00");
    EXPECT_EQ(f->edSaldoHoras->text(), "0,00");
    EXPECT_EQ(f->edSaldoHoras2->text(), "0,00");
    EXPECT_EQ(f->edSalarioHora->text(), "10,00");   // 2.200,00 / 220 h
    VaiPara(12);
    EXPECT_EQ(Campo("PC_HO_NORMAL"), "0");
    EXPECT_EQ(Campo("PC_HO_DOBRADA"), "0");
    EXPECT_EQ(Campo("SITUACAO"), "");
}

// The two balances as the days are typed through the panel, and what "Lançar
// Atraso" makes of them.
TEST_F(JanelaAtraso, SaldosETolerancia)
{
    struct Caso {
        const char* nome;
        QList<std::array<const char*, 5>> dias;   // day of June, then the four times
        const char* sem;
        const char* com;
    };
    const QList<Caso> casos = {
        // 4 minutes late: inside the tolerance.
        {"entrada 08:04", {{"12", "08:04", "12:00", "14:00", "18:00"}}, "-0,07", "0,00"},
        // One period past the tolerance: nothing of the day is given back.
        {"08:05 e 17:30", {{"12", "08:05", "12:00", "14:00", "17:30"}}, "-0,58", "-0,58"},
        // 3 minutes over on a day within the tolerance are ignored: they leave the
        // shortfall as they were, not lowered twice.
        {"12:03 e 08:30",
         {{"12", "08:00", "12:03", "14:00", "18:00"}, {"13", "08:30", "12:00", "14:00", "18:00"}},
         "-0,45",
         "-0,50"},
        // Two days within the tolerance: both as planned.
        {"08:05 e 12:04",
         {{"12", "08:05", "12:00", "14:00", "18:00"}, {"13", "08:00", "12:04", "14:00", "18:00"}},
         "-0,01",
         "0,00"},
        {"saída 12:30", {{"12", "08:00", "12:30", "14:00", "18:00"}}, "0,50", "0,00"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // A window of its own: leaving the year box keeps the days typed.
        Abre();
        for (const auto& d : c.dias) Digita(QString(d[0]).toInt(), d[1], d[2], d[3], d[4]);
        EXPECT_EQ(f->edHoPrevistas->text(), "176,00");
        EXPECT_EQ(f->edSaldoHoras->text(), c.sem);
        EXPECT_EQ(f->edSaldoHoras2->text(), c.com);
        SeamTeste().chamadas.clear();
        f->btnLancarHorasAtrasoClick();
        if (QString(c.com) == "0,00") {
            // Answered at once: no question, nothing written.
            EXPECT_EQ(Mensagens(), QStringList{kSemAtraso});
            EXPECT_TRUE(Faltas().isEmpty());
        } else {
            EXPECT_EQ(Mensagens(), (QStringList{kConfirma, kConcluida}));
            const double horas = -QString(c.com).replace(u',', u'.').toDouble();
            EXPECT_EQ(Linhas("select QT_HORAS, QT_MINUTOS from FALTA where MATRICULA = 10"),
                      QStringList{ValorSQL2(horas, 2) + "|" + ValorSQL2(ArredondaValor(horas * 60, 2), 2)});
            Executa({"delete from FALTA"});
        }
    }
}

TEST_F(JanelaAtraso, LancaEExcluiAtraso)
{
    Abre();
    Digita(13, "08:00", "12:00", "14:00", "15:30");
    EXPECT_EQ(f->edSaldoHoras2->text(), "-2,50");

    // Declined: nothing written.
    SeamTeste().respostas.push_back(plat::mrNo);
    f->btnLancarHorasAtrasoClick();
    EXPECT_EQ(Mensagens(), QStringList{kConfirma});
    EXPECT_TRUE(Faltas().isEmpty());

    SeamTeste().chamadas.clear();
    f->btnLancarHorasAtrasoClick();
    EXPECT_EQ(Mensagens(), (QStringList{kConfirma, kConcluida}));
    EXPECT_EQ(Faltas(), QStringList{kLinhaAtraso});
    EXPECT_EQ(Campo("DATA"), "01/06/2023");
    f->btnLancarHorasAtrasoClick();   // replaced, not doubled
    EXPECT_EQ(Faltas(), QStringList{kLinhaAtraso});

    SeamTeste().chamadas.clear();
    f->btnExcluirHorasAtrasoClick();
    EXPECT_EQ(Mensagens(), (QStringList{kConfirma, kConcluida}));
    EXPECT_TRUE(Faltas().isEmpty());

    // "Excluir Apuração" takes the lateness with the month, without a closing message.
    f->btnLancarHorasAtrasoClick();
    ASSERT_EQ(Faltas(), QStringList{kLinhaAtraso});
    SeamTeste().chamadas.clear();
    f->btnExcluirApuracaoClick();
    EXPECT_EQ(Mensagens(), QStringList{kConfirma});
    EXPECT_TRUE(Faltas().isEmpty());
    EXPECT_TRUE(Grade().IsEmpty());
    for (QLineEdit* e : {f->edHoPrevistas, f->edHoRealizadas, f->edSaldoHoras, f->edSaldoHoras2})
        EXPECT_EQ(e->text(), "0,00") << e->objectName().toStdString();
    // Nothing left to post from an empty month.
    SeamTeste().chamadas.clear();
    f->btnLancarHorasAtrasoClick();
    EXPECT_EQ(Mensagens(), QStringList{kSemAtraso});
}

// A whole-day absence on the month's last day is not the card's to replace or delete.
TEST_F(JanelaAtraso, FaltaNoUltimoDiaBloqueiaEFica)
{
    Executa({"insert into FALTA values (10, '30.06.2023', 'N', 'Sem justificativa', 'N', null, 0, 0, 'S')"});
    const QStringList antes = Faltas();
    Abre();
    Digita(13, "08:00", "12:00", "14:00", "15:30");
    f->btnLancarHorasAtrasoClick();
    EXPECT_EQ(Mensagens(), (QStringList{kConfirma, "Já existe falta registrada no último dia do mês! Horas de "
                                                   "atraso não lançadas."}));
    f->btnExcluirHorasAtrasoClick();
    f->btnGravarApuracaoClick();
    f->btnExcluirApuracaoClick();
    EXPECT_EQ(Faltas(), antes);
}

// Saved with percentages 0 and no state; reloaded with the occurrences worked out
// again: an absence registered later shows and locks its day, a rest day with a
// rest-loss row stays "Repouso".
TEST_F(JanelaAtraso, GravaERecarrega)
{
    Abre();
    Digita(13, "08:00", "12:00", "14:00", "15:30");
    f->btnGravarApuracaoClick();
    EXPECT_EQ(Mensagens(), (QStringList{kConfirma, kConcluida}));
    EXPECT_EQ(Linhas("select count(*) from PONTO where MATRICULA = 10"), QStringList{"30"});
    EXPECT_EQ(Linhas("select count(*) from PONTO where MATRICULA = 10 and (PC_HO_NORMAL <> 0 or PC_HO_DOBRADA <> 0 "
                     "or PC_HO_NOTURNA <> 0 or coalesce(SITUACAO, '') <> '')"),
              QStringList{"0"});
    EXPECT_TRUE(Faltas().isEmpty());   // saving posts nothing

    Executa({"insert into FALTA values (10, '14.06.2023', 'N', 'Sem justificativa', 'N', null, 0, 0, 'S')",
             "insert into FALTA values (10, '18.06.2023', 'N', 'Sem justificativa', 'S', '18.06.2023', 0, 0, 'N')"});
    Recarrega();
    ASSERT_EQ(Grade().RecordCount(), 30);
    EXPECT_EQ(f->edSaldoHoras->text(), "-2,50");
    VaiPara(13);
    EXPECT_EQ(Campo("SAI_REG_2"), "15:30");
    VaiPara(18);
    EXPECT_EQ(Campo("OCORRENCIA"), "Repouso");
    VaiPara(14);
    EXPECT_EQ(Campo("OCORRENCIA"), "Falta");
    f->grdDataDblClick();
    EXPECT_EQ(f->edData->text(), "");
    EXPECT_FALSE(f->btnRegistrar->isEnabled());
}

// Occurrence colours, then fuchsia for a day off its plan; no silver.
TEST_F(JanelaAtraso, LinhasColoridas)
{
    Executa({"insert into FALTA values (10, '14.06.2023', 'N', 'Sem justificativa', 'N', null, 0, 0, 'S')"});
    Abre();
    Digita(13, "08:00", "12:00", "14:00", "17:00");
    struct Caso {
        int dia;
        QColor fundo;
    };
    const Caso casos[] = {{4, QColor(0xFFFF00)},    // Sunday: rest
                          {12, QColor()},           // on plan: the grid's own colour
                          {13, QColor(0xFF00FF)},   // an hour short
                          {14, QColor(0xFF0000)},   // absence
                          {24, QColor(0xFFFF00)}};  // São João on a Saturday without plan: rest
    for (const Caso& c : casos) {
        TCanvasCelula canvas;
        f->grdDataDrawColumnCell(f->grdData->model()->index(c.dia - 1, 0), canvas);
        if (c.fundo.isValid()) EXPECT_EQ(canvas.Brush, c.fundo) << c.dia;
        else EXPECT_NE(canvas.Brush, QColor(0xC0C0C0)) << c.dia;
    }
    // A picture of the card for whoever asks for one.
    const QByteArray destino = qgetenv("LV_CAPTURA_ATRASO");
    if (!destino.isEmpty()) {
        Grade().First();
        QCoreApplication::processEvents();
        f->grab().save(QString::fromLocal8Bit(destino));
    }
}

TEST_F(JanelaAtraso, Planilha)
{
    Abre();
    Digita(13, "08:00", "12:00", "14:00", "15:30");
    const QString arquivo = PastaWork + "Apuracao_Horas_Atraso_2023_06_Ana.xlsx";
    QFile::remove(arquivo);
    f->btnPlanilha->click();
    ASSERT_TRUE(QFileInfo::exists(arquivo)) << arquivo.toStdString();
    EXPECT_EQ(Documentos(), 1);
    const TPlanilhaLida p = LePlanilha(arquivo);
    ASSERT_TRUE(p.Ok);
    EXPECT_EQ(p.Aba, "Apuração");
    EXPECT_EQ(p("A1"), "LARIVESCO 2014");
    EXPECT_EQ(p("A2"), "Apuração de Horas de Atraso (Escala Normal): 06/2023");
    EXPECT_EQ(p("A3"), "Empregado: Ana");
    EXPECT_EQ(p("A4"), "Horas de Atraso (sem tolerância): -2,50");
    EXPECT_EQ(p("A5"), "Horas de Atraso (com tolerância): -2,50");
    EXPECT_EQ(p("A6"), "Data");
    EXPECT_EQ(p("R6"), "Saldo Horas (2)");
    EXPECT_EQ(p("S6"), "");
    EXPECT_EQ(DataPlanilha(p, "A7"), "01/06/2023");
    EXPECT_EQ(DataPlanilha(p, "A36"), "30/06/2023");
    EXPECT_EQ(p("A37"), "TOTAIS");
    EXPECT_EQ(p.Numero("R37"), -2.5);
    EXPECT_EQ(Campo("DATA"), "01/06/2023");

    // Without an employee nothing is written.
    QFile::remove(arquivo);
    f->edNoEmpregado->clear();
    f->btnPlanilhaClick();
    EXPECT_FALSE(QFileInfo::exists(arquivo));
    EXPECT_EQ(Documentos(), 1);
}

// A failing write is shown and undone, and no success message follows.
TEST_F(JanelaAtraso, FalhaMostradaSemMensagemDeSucesso)
{
    Executa({"create exception E_FALHA_TESTE 'falha de teste'",
             "create trigger TR_FALHA_FALTA for FALTA before insert as begin exception E_FALHA_TESTE; end",
             "create trigger TR_FALHA_PONTO for PONTO before insert as begin if (new.DIA = 30) then exception "
             "E_FALHA_TESTE; end"});
    Abre();
    Digita(13, "08:00", "12:00", "14:00", "15:30");
    f->btnLancarHorasAtrasoClick();
    EXPECT_EQ(Mensagens(), (QStringList{kConfirma, "Erro ao lançar horas de atraso!"}));
    EXPECT_TRUE(Faltas().isEmpty());

    // The month's earlier days are not left saved without the last.
    SeamTeste().chamadas.clear();
    f->btnGravarApuracaoClick();
    EXPECT_EQ(Mensagens(), (QStringList{kConfirma, "Erro ao gravar a apuração!"}));
    EXPECT_EQ(Linhas("select count(*) from PONTO where MATRICULA = 10"), QStringList{"0"});
}
