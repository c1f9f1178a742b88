#include "vidalaboral.h"
#include "gravadorrelatorios.h"
#include "testutil.h"
#include "core/datas.h"
#include "core/global.h"
#include "core/ini.h"
#include "shell/formata.h"
#include "core/numeros.h"
#include "payroll/processamento/linhascontracheque.h"
#include "registers/janelas/editbotao.h"
#include "shell/bsedit.h"
#include "shell/bzdbgrid.h"
#include "shell/dbcontroles.h"
#include "shell/registrojanelas.h"
#include "vacation_termination/janelasferiasrescisao.h"
#include "vacation_termination/rescisao/calculorescisao.h"
#include "vacation_termination/rescisao/janelas/processarrescisao.h"
#include "vacation_termination/rescisao/motivosrescisao.h"
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>

// The termination window on the shared fixture, with employees of employer 1 (44
// weekly hours, FGTS option at the admission) added:
// - 20 "Teresa", 1.500,00 admitted 01/03/2023 (T1: dismissed 15/05/2024);
// - 21 "Ursula", 1.500,00 admitted 01/06/2023;
// - 22 "Valéria", admitted 01/03/2023, with a registered notice of her own
//   ("Empregado", "A PEDIDO", worked from 01/03/2024, 30 days, 10 indemnified);
// - 23 "Yara", admitted 01/03/2023, a registered "Empregador"/"SEM JUSTA CAUSA"
//   notice, indemnified.

using namespace rescisao;

namespace {

void Processa()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }
}

struct AreaMdi {
    QMainWindow janela;
    QMdiArea* area = new QMdiArea;
    AreaMdi()
    {
        janela.setCentralWidget(area);
        janela.resize(1280, 860);
        janela.show();
        TfzForm::DefineAreaMdi(area);
    }
    ~AreaMdi() { TfzForm::DefineAreaMdi(nullptr); }
};

QString Empregado(int matricula, const char* nome, const char* admissao)
{
    return QStringLiteral("insert into EMPREGADO (MATRICULA, NOME, ID_EMPREGADOR, ID_FUNCAO, DT_ADMISSAO, "
                          "DT_OPCAO_FGTS, SALARIO, CARGA_HORARIA_SEMANAL, SITUACAO) "
                          "values (%1, '%2', 1, 1, '%3', '%3', 1500, 44, 'A')")
        .arg(matricula)
        .arg(QString::fromUtf8(nome), QString::fromLatin1(admissao));
}
QString Salario(int matricula, const char* admissao)
{
    const QDate d = QDate::fromString(QString::fromLatin1(admissao), "dd.MM.yyyy");
    return QStringLiteral("insert into ALTERACAO_SALARIAL values (%1, '%2', %3, %4, 1500)")
        .arg(matricula)
        .arg(QString::fromLatin1(admissao))
        .arg(d.year())
        .arg(d.month());
}

void Escolhe(QComboBox* c, const QString& texto)
{
    const int i = c->findText(texto);
    ASSERT_GE(i, 0) << texto.toStdString();
    c->setCurrentIndex(i);
}

class ProcessarRescisao : public VidaLaboral {
protected:
    void SetUp() override
    {
        VidaLaboral::SetUp();
        if (HasFatalFailure()) return;
        DefineUxPreferences();
        DefineRzPreferences();
        Executa({
            Empregado(20, "Teresa", "01.03.2023"), Salario(20, "01.03.2023"),
            Empregado(21, "Ursula", "01.06.2023"), Salario(21, "01.06.2023"),
            Empregado(22, "Valéria", "01.03.2023"), Salario(22, "01.03.2023"),
            Empregado(23, "Yara", "01.03.2023"), Salario(23, "01.03.2023"),
            "insert into AVISO_PREVIO (MATRICULA, INICIATIVA, TIPO, MOTIVO, DT_INICIO, QT_DIAS_AVISO, DT_FIM, "
            "QT_DIAS_CUMPRIDOS, QT_DIAS_INDENIZADOS, DT_FIM_AJUSTADA, TEMPO_SERVICO) values (22, 'Empregado', "
            "'Trabalhado', 'A PEDIDO', '01.03.2024', 30, '30.03.2024', 20, 10, '20.03.2024', 366)",
            "insert into AVISO_PREVIO (MATRICULA, INICIATIVA, TIPO, MOTIVO, DT_INICIO, QT_DIAS_AVISO, DT_FIM, "
            "QT_DIAS_CUMPRIDOS, QT_DIAS_INDENIZADOS, DT_FIM_AJUSTADA, TEMPO_SERVICO) values (23, 'Empregador', "
            "'Indenizado', 'SEM JUSTA CAUSA', null, 33, '15.05.2024', 0, 0, '15.05.2024', 441)",
        });
    }
    void TearDown() override
    {
        DefineExibidorModal(nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    TfProcessarRescisao* Abre()
    {
        auto* f = TfzForm::Cria<TfProcessarRescisao>();
        f->Show();
        Processa();
        return f;
    }
    static QStringList Mensagens()
    {
        const QStringList m = SeamTeste().Mensagens();
        SeamTeste().chamadas.clear();
        return m;
    }
    // The employee entered as the user does, field after field (each exit runs).
    static void Entra(TfProcessarRescisao* f, int matricula, const QString& iniciativa, const QString& motivo,
                      const QString& tipo, const char* aviso, const char* rescisao)
    {
        f->edMatricula->setText(QString::number(matricula));
        f->edMatriculaExit();
        Escolhe(f->edIniciativa, iniciativa);
        f->edIniciativaExit();
        Escolhe(f->edMotivo, motivo);
        f->edMotivoExit();
        Escolhe(f->edTipo, tipo);
        f->edTipoExit();
        if (*aviso) f->edDtAvisoPrevio->setText(QString::fromLatin1(aviso));
        f->edDtAvisoPrevioExit();
        if (*rescisao) f->edDtRescisao->setText(QString::fromLatin1(rescisao));
        f->edDtRescisaoExit();
    }
    static void Clica(TfProcessarRescisao* f, int matricula, const char* coluna = "NOME")
    {
        ASSERT_TRUE(f->cdsLista()->Locate("MATRICULA", matricula)) << matricula;
        f->grdListaCellClick(f->grdLista->model()->index(f->cdsLista()->RecNo() - 1,
                                                         f->dsLista->Modelo()->ColunaDoCampo(coluna)));
    }
    static QStringList Contracheque(TfProcessarRescisao* f)
    {
        QStringList r;
        for (const TLinhaContracheque& l : f->Linhas().Linhas())
            r << QStringLiteral("%1 %2 %3").arg(l.Id).arg(l.Rubrica, FormataNumero(l.Valor, 2));
        return r;
    }
    static QStringList Coluna(TfProcessarRescisao* f, const char* campo)
    {
        QStringList r;
        TDataSet* d = f->cdsLista();
        for (d->First(); !d->Eof(); d->Next()) r << d->FieldByName(QLatin1String(campo))->AsString();
        d->First();
        return r;
    }
};

} // namespace

TEST_F(ProcessarRescisao, RegistroSubstituiStandIn)
{
    RegistraJanela({"fProcessarFerias", "", "Processar Férias", 17, 370, ExibicaoJanela::Aba, {}});
    RegistraJanela({"fProcessarRescisao", "", "Processar Rescisões", 17, 390, ExibicaoJanela::Aba, {}});
    RegistraJanelasFeriasRescisao();
    const FabricaJanela* fabrica = ProcuraJanela("fProcessarRescisao");
    ASSERT_NE(fabrica, nullptr);
    EXPECT_EQ(fabrica->Classe, "TfProcessarRescisao");
    EXPECT_EQ(fabrica->ContextoAjuda, 390);

    AreaMdi area;
    TfProcessarRescisao* f = Abre();
    EXPECT_EQ(f->windowTitle(), "Processar Rescisões");
    EXPECT_EQ(f->HelpContext, 390);
    EXPECT_FALSE(f->btnProcessar->isEnabled());
    delete f;
}

TEST_F(ProcessarRescisao, MotivosPorIniciativa)
{
    QComboBox c;
    TfProcessarRescisao::PreencheMotivos(&c, kEmpregado);
    ASSERT_EQ(c.count(), 6);
    EXPECT_EQ(c.itemText(5), "17 Rescisão Indireta");
    EXPECT_EQ(c.currentText(), kMotivo07);
    TfProcessarRescisao::PreencheMotivos(&c, kAmbos);
    ASSERT_EQ(c.count(), 1);
    EXPECT_EQ(c.currentText(), kMotivo33);
    TfProcessarRescisao::PreencheMotivos(&c, kEmpregador);
    EXPECT_EQ(c.count(), 8);
    EXPECT_EQ(c.currentText(), kMotivo02);
}

// A worked notice exists only for 02, 07 and 14.
TEST_F(ProcessarRescisao, TipoTrabalhadoSoParaTresMotivos)
{
    AreaMdi area;
    TfProcessarRescisao* f = Abre();
    struct Caso {
        QString iniciativa, motivo, tipo;
    };
    for (const Caso& k : {Caso{kEmpregador, kMotivo03, kIndenizado}, Caso{kEmpregador, kMotivo02, kTrabalhado},
                          Caso{kEmpregado, kMotivo07, kTrabalhado}, Caso{kEmpregador, kMotivo14, kTrabalhado},
                          Caso{kEmpregador, kMotivo05, kIndenizado}}) {
        SCOPED_TRACE(k.motivo.toStdString());
        f->edMatricula->setText("20");
        f->edMatriculaExit();
        Escolhe(f->edIniciativa, k.iniciativa);
        f->edIniciativaExit();
        EXPECT_EQ(f->edTipo->currentText(), kTrabalhado);
        Escolhe(f->edMotivo, k.motivo);
        f->edMotivoExit();
        f->edTipoExit();
        EXPECT_EQ(f->edTipo->currentText(), k.tipo);
        if (k.tipo == kTrabalhado) EXPECT_TRUE(f->edDtAvisoPrevio->hasFocus());
        else EXPECT_TRUE(f->edDtRescisao->hasFocus());
    }
    delete f;
}

TEST_F(ProcessarRescisao, DatasDoAvisoTrabalhado)
{
    AreaMdi area;
    TfProcessarRescisao* f = Abre();
    Entra(f, 21, kEmpregador, kMotivo02, kTrabalhado, "01/03/2024", "");
    EXPECT_EQ(f->edDtRescisao->text(), "30/03/2024");
    EXPECT_FALSE(f->edDtRescisao->isEnabled());
    EXPECT_EQ(f->edQtDiasAviso->text(), "30");

    Entra(f, 20, kEmpregador, kMotivo02, kTrabalhado, "15/04/2024", "");
    EXPECT_EQ(f->edDtRescisao->text(), "17/05/2024");
    EXPECT_EQ(f->edQtDiasAviso->text(), "33");
    EXPECT_EQ(f->Rescisao().prvDtRescisao, "17/05/2024");
    EXPECT_TRUE(Mensagens().isEmpty());
    delete f;
}

TEST_F(ProcessarRescisao, AvisoRegistrado)
{
    AreaMdi area;
    TfProcessarRescisao* f = Abre();
    f->edMatricula->setText("22");
    f->edMatriculaExit();
    EXPECT_EQ(f->edIniciativa->currentText(), kEmpregado);
    EXPECT_EQ(f->edMotivo->currentText(), kMotivo07);
    EXPECT_EQ(f->edTipo->currentText(), kTrabalhado);
    EXPECT_EQ(f->edDtAvisoPrevio->text(), "01/03/2024");
    EXPECT_EQ(f->edDtRescisao->text(), "20/03/2024");
    EXPECT_EQ(f->edQtDiasAviso->text(), "20");
    for (QWidget* w : std::initializer_list<QWidget*>{f->edIniciativa, f->edMotivo, f->edTipo, f->edDtAvisoPrevio,
                                                      f->edDtRescisao})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_TRUE(f->Rescisao().prvExisteAviso);
    EXPECT_EQ(f->Rescisao().prvDtRescisaoEfetivaAviso, "30/03/2024");

    f->edMatricula->setText("23");
    f->edMatriculaExit();
    EXPECT_EQ(f->edIniciativa->currentText(), kEmpregador);
    EXPECT_EQ(f->edMotivo->currentText(), kMotivo02);
    EXPECT_EQ(f->edTipo->currentText(), kIndenizado);
    EXPECT_EQ(f->edDtRescisao->text(), "15/05/2024");

    // The next employee, without a notice, gets editable controls back.
    f->edMatricula->setText("20");
    f->edMatriculaExit();
    EXPECT_TRUE(f->edIniciativa->isEnabled());
    EXPECT_FALSE(f->Rescisao().prvExisteAviso);
    delete f;
}

TEST_F(ProcessarRescisao, DatasAntesDaAdmissao)
{
    AreaMdi area;
    TfProcessarRescisao* f = Abre();
    Entra(f, 20, kEmpregador, kMotivo02, kTrabalhado, "10/02/2023", "");
    EXPECT_EQ(Mensagens(), QStringList{"Data Início Aviso menor que Data Admissão! Verifique."});
    Entra(f, 20, kEmpregador, kMotivo02, kIndenizado, "", "10/02/2023");
    EXPECT_EQ(Mensagens(), QStringList{"Data Rescisão menor que Data Admissão! Verifique."});
    EXPECT_EQ(f->edDtRescisao->text(), "10/02/2023");

    f->edMatricula->setText("999");
    f->edMatriculaExit();
    EXPECT_EQ(Mensagens(), QStringList{"Empregado \"999\" não registrado!"});
    delete f;
}

TEST_F(ProcessarRescisao, SaldoFGTSEOpcoesDeFerias)
{
    AreaMdi area;
    TfProcessarRescisao* f = Abre();
    Entra(f, 20, kEmpregador, kMotivo02, kIndenizado, "", "15/05/2024");
    EXPECT_TRUE(f->edVrSaldoFGTS->isEnabled());
    Entra(f, 20, kEmpregado, kMotivo07, kIndenizado, "", "15/05/2024");
    EXPECT_FALSE(f->edVrSaldoFGTS->isEnabled());

    // Box rules.
    f->chkCalcularFeriasVencidas->click();   // unticked
    EXPECT_FALSE(f->chkCalcularDobrasFerias->isChecked());
    EXPECT_FALSE(f->chkCalcularSaldosFerias->isChecked());
    f->edQtDobrasFerias->setValue(3);
    f->chkCalcularFeriasVencidas->click();   // ticked again
    EXPECT_EQ(f->edQtDobrasFerias->value(), 0);
    f->edQtFeriasVencidas->setValue(2);
    EXPECT_FALSE(f->chkCalcularFeriasVencidas->isChecked());
    f->btnOpcoesPadraoClick();
    EXPECT_TRUE(f->chkCalcularFeriasVencidas->isChecked());
    EXPECT_TRUE(f->chkIndenizarContrato->isChecked());
    EXPECT_EQ(f->edQtFeriasVencidas->value(), 0);

    // T1 with two due periods typed.
    Entra(f, 20, kEmpregador, kMotivo02, kIndenizado, "", "15/05/2024");
    f->edQtFeriasVencidas->setValue(2);
    EXPECT_FALSE(f->chkCalcularFeriasVencidas->isChecked());
    f->btnIncluirListaClick();
    EXPECT_EQ(Coluna(f, "CALCULAR_FERIAS"), QStringList{"N"});
    EXPECT_EQ(Coluna(f, "QT_FERIAS_VENCIDAS"), QStringList{"2"});
    Clica(f, 20);
    const QStringList l = Contracheque(f);
    EXPECT_TRUE(l.filter(" 1.066 ").join('|').contains("3000,00")) << l.join('\n').toStdString();
    EXPECT_TRUE(l.filter(" 1.068 ").join('|').contains("1000,00")) << l.join('\n').toStdString();
    delete f;
}

TEST_F(ProcessarRescisao, ListaUmaVezEReabertura)
{
    AreaMdi area;
    TfProcessarRescisao* f = Abre();
    Entra(f, 20, kEmpregador, kMotivo02, kIndenizado, "", "15/05/2024");
    f->btnIncluirListaClick();
    Entra(f, 20, kEmpregado, kMotivo07, kIndenizado, "", "16/05/2024");
    f->chkGerarTermoHomologacao->setChecked(true);
    f->edIcReposicaoVaga->setCurrentIndex(1);
    f->btnIncluirListaClick();
    EXPECT_EQ(Coluna(f, "MATRICULA"), QStringList{"20"});
    EXPECT_EQ(Coluna(f, "MOTIVO"), QStringList{kMotivo07});
    EXPECT_EQ(Coluna(f, "GERAR_TERMO"), QStringList{"S"});
    EXPECT_EQ(Coluna(f, "REPOR_VAGA"), QStringList{"N"});
    EXPECT_EQ(Coluna(f, "DT_RESCISAO"), QStringList{"16/05/2024"});
    // Added: the options are back at their defaults.
    EXPECT_FALSE(f->chkGerarTermoHomologacao->isChecked());

    Entra(f, 21, kEmpregador, kMotivo02, kIndenizado, "", "15/05/2024");
    f->btnIncluirListaClick();
    ASSERT_EQ(Coluna(f, "MATRICULA"), (QStringList{"20", "21"}));

    ASSERT_TRUE(f->cdsLista()->Locate("MATRICULA", 20));
    f->grdListaDblClick();
    EXPECT_EQ(Coluna(f, "MATRICULA"), QStringList{"21"});
    EXPECT_EQ(f->edMatricula->text(), "20");
    EXPECT_EQ(f->edIniciativa->currentText(), kEmpregado);
    EXPECT_EQ(f->edMotivo->currentText(), kMotivo07);
    EXPECT_EQ(f->edTipo->currentText(), kIndenizado);
    EXPECT_EQ(f->edDtRescisao->text(), "16/05/2024");
    EXPECT_TRUE(f->chkGerarTermoHomologacao->isChecked());
    EXPECT_EQ(f->edIcReposicaoVaga->currentText(), "Não");
    // The click that comes with the double click, and a click on the tick column,
    // preview nothing.
    Clica(f, 21);
    EXPECT_EQ(f->listVisaoPrevia->topLevelItemCount(), 0);
    Clica(f, 21, "PROCESSAR");
    EXPECT_EQ(f->listVisaoPrevia->topLevelItemCount(), 0);
    Clica(f, 21);
    EXPECT_GT(f->listVisaoPrevia->topLevelItemCount(), 0);
    delete f;
}

TEST_F(ProcessarRescisao, VisaoPreviaDeT1)
{
    AreaMdi area;
    TfProcessarRescisao* f = Abre();
    Entra(f, 20, kEmpregador, kMotivo02, kIndenizado, "", "15/05/2024");
    f->btnIncluirListaClick();
    Clica(f, 20);
    EXPECT_EQ(f->listVisaoPrevia->topLevelItemCount(), 15);
    EXPECT_EQ(Contracheque(f).first(), "100 1.069 1650,00");
    EXPECT_EQ(Contracheque(f).last(), "902 8.003 5681,79");
    EXPECT_TRUE(f->pnlEmpregado->text().endsWith(" - Tempo de Serviço: 442 dias")) << f->pnlEmpregado->text().toStdString();
    EXPECT_EQ(f->lbMensagem->text(), "Visão prévia concluída!");
    EXPECT_EQ(f->pgcPrincipal->currentWidget(), f->tabVisaoPrevia);

    // A second row with another reason keeps its own.
    Entra(f, 21, kEmpregado, kMotivo07, kIndenizado, "", "15/05/2024");
    f->btnIncluirListaClick();
    Clica(f, 21);
    EXPECT_EQ(f->Rescisao().prvMotivoAviso, kMotivo07);
    EXPECT_FALSE(Contracheque(f).join('|').contains("1.069"));
    Clica(f, 20);
    EXPECT_EQ(f->Rescisao().prvMotivoAviso, kMotivo02);
    EXPECT_EQ(Contracheque(f).first(), "100 1.069 1650,00");
    EXPECT_TRUE(Mensagens().isEmpty());
    delete f;
}

TEST_F(ProcessarRescisao, RelatorioVisaoPrevia)
{
    TGravadorRelatorios gravador;
    AreaMdi area;
    TfProcessarRescisao* f = Abre();
    f->btnGerarRelatorioClick();
    EXPECT_EQ(Mensagens(), QStringList{"Visão Prévia vazia!"});
    EXPECT_TRUE(gravador.chamadas.empty());

    Entra(f, 20, kEmpregador, kMotivo02, kIndenizado, "", "15/05/2024");
    f->btnIncluirListaClick();
    Clica(f, 20);
    f->btnGerarRelatorioClick();
    ASSERT_EQ(gravador.Contagem("Visao_Previa_Rescisao"), 1);
    const auto& c = gravador.chamadas.back();
    EXPECT_EQ(c.Argumento("AMatricula"), "20");
    EXPECT_EQ(c.Argumento("ANome"), "Teresa");
    EXPECT_EQ(c.Argumento("ADtRescisao"), "15/05/2024");
    EXPECT_EQ(c.Argumento("ADtProjetada"), "17/06/2024");
    EXPECT_EQ(c.Argumento("ATempoServico"), "442");
    EXPECT_EQ(c.Argumento("ASalarioBase"), Formata("%18.2n", {1500.0}));
    EXPECT_EQ(c.Argumento("AMotivoAviso"), kMotivo02);
    EXPECT_EQ(c.Argumento("AVisualizar"), "True");
    delete f;
}

TEST_F(ProcessarRescisao, CoresDaListaELegenda)
{
    Executa({"update EMPREGADO set DT_DEMISSAO = '20.06.2025' where MATRICULA = 21",
             "update EMPREGADO set SITUACAO = 'D' where MATRICULA = 23"});
    AreaMdi area;
    TfProcessarRescisao* f = Abre();
    Entra(f, 20, kEmpregador, kMotivo02, kIndenizado, "", "15/05/2024");
    f->btnIncluirListaClick();
    Entra(f, 21, kEmpregador, kMotivo02, kIndenizado, "", "15/05/2024");
    f->btnIncluirListaClick();
    f->edMatricula->setText("23");
    f->edMatriculaExit();
    f->btnIncluirListaClick();
    EXPECT_EQ(Coluna(f, "SITUACAO"), (QStringList{"", "R", "D"}));
    struct Caso {
        int matricula;
        QColor fundo, texto;
    };
    for (const Caso& c : {Caso{21, QColor(0xC0, 0xC0, 0xC0), QColor(0, 0, 0xFF)},
                          Caso{23, QColor(0xFF, 0, 0), QColor(Qt::white)}}) {
        ASSERT_TRUE(f->cdsLista()->Locate("MATRICULA", c.matricula));
        TCanvasCelula canvas;
        f->grdListaDrawColumnCell(f->grdLista,
                                  f->grdLista->model()->index(f->cdsLista()->RecNo() - 1,
                                                              f->dsLista->Modelo()->ColunaDoCampo("NOME")),
                                  canvas);
        EXPECT_EQ(canvas.Brush, c.fundo) << c.matricula;
        EXPECT_EQ(canvas.FontColor, c.texto) << c.matricula;
    }
    Clica(f, 20);
    f->SubJanela()->resize(1240, 760);
    Processa();
    const QString arquivo = PastaBuild() + "captura_processar_rescisao.png";
    EXPECT_TRUE(f->grab().save(arquivo)) << arquivo.toStdString();
    QStringList legendas;
    for (QLabel* l : f->pnlLegenda->findChildren<QLabel*>()) legendas << l->text();
    EXPECT_EQ(legendas, (QStringList{"Contrato rescindido", "Empregado desativado"}));
    delete f;
}
