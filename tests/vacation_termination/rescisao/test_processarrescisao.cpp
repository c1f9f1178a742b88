#include "areamdi.h"
#include "combomouse.h"
#include "vidalaboral.h"
#include "tests/payroll/empregadocompensao.h"
#include "tests/payroll/selecionartodos.h"
#include "gravadorrelatorios.h"
#include "tests/reports/linhacapturada.h"
#include "tests/reports/poppler.h"
#include "testutil.h"
#include <QLabel>
#include "core/base/datas.h"
#include "core/base/formata.h"
#include "core/base/global.h"
#include "core/base/ini.h"
#include "core/base/numeros.h"
#include "core/base/textos.h"
#include "payroll/processamento/linhascontracheque.h"
#include "registers/janelas/editbotao.h"
#include "shell/controles/bsedit.h"
#include "shell/controles/bzdbgrid.h"
#include "shell/controles/dbcontroles.h"
#include "shell/principal/registrojanelas.h"
#include "vacation_termination/janelasferiasrescisao.h"
#include "vacation_termination/rescisao/calculorescisao.h"
#include "vacation_termination/rescisao/janelas/processarrescisao.h"
#include "vacation_termination/rescisao/motivosrescisao.h"
#include "payroll/janelas/uhistoricofolha.h"
#include "payroll/janelas/uprocessardecimo.h"
#include "reports/ureports.h"
#include <QAbstractItemView>
#include <QApplication>
#include <algorithm>
#include <functional>
#include <QCheckBox>
#include <QComboBox>
#include <QDockWidget>
#include <QFile>
#include <QHash>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QStyleOptionMenuItem>
#include <QStyleOptionViewItem>
#include <QPainter>
#include <QStyleFactory>
#include <QProxyStyle>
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

struct AreaMdi : AreaMdiTeste {
    AreaMdi() : AreaMdiTeste(1280, 860) {}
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

// What the window says as a reason turns the worked notice into one paid in lieu.
const QString kSemAvisoTrabalhadoTexto =
    QStringLiteral("O motivo \"%1\" não tem aviso prévio trabalhado: o aviso prévio passou a \"Indenizado\".");

// Takes one message said out of the record, when it was said.
void DescartaMensagem(const QString& texto)
{
    auto& c = SeamTeste().chamadas;
    c.erase(std::remove_if(c.begin(), c.end(), [&](const auto& m) { return m.texto == texto; }), c.end());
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
        // A reason without a worked notice turns "Trabalhado" into "Indenizado" as
        // it is chosen, and says so (TipoMudadoPelaJanelaEDito); here the type is
        // chosen after it.
        DescartaMensagem(kSemAvisoTrabalhadoTexto.arg(motivo));
        Escolhe(f->edTipo, tipo);
        f->edTipoExit();
        if (*aviso) f->edDtAvisoPrevio->setText(QString::fromLatin1(aviso));
        f->edDtAvisoPrevioExit();
        if (*rescisao) f->edDtRescisao->setText(QString::fromLatin1(rescisao));
        f->edDtRescisaoExit();
    }
    // A date typed as the user does: a click into its field, the digits, Tab.
    static void DigitaData(TbsEdit* campo, const char* texto)
    {
        QTest::mouseClick(campo, Qt::LeftButton);
        campo->selectAll();
        QTest::keyClicks(static_cast<QWidget*>(nullptr), texto);
        QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Tab);
        Processa();
    }
    // The employee's number typed as the user does: a click into its field, the
    // digits, Tab.
    static void DigitaMatricula(TfProcessarRescisao* f, const char* matricula)
    {
        QTest::mouseClick(f->edMatricula, Qt::LeftButton);
        QTest::keyClicks(static_cast<QWidget*>(nullptr), matricula);
        QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Tab);
        Processa();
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
    EXPECT_TRUE(f->btnProcessar->isEnabled());
    // The employee's field is named as in every window, accent included.
    QStringList rotulos;
    for (const QLabel* l : f->findChildren<QLabel*>()) rotulos << l->text();
    EXPECT_TRUE(rotulos.contains("Matrícula")) << rotulos.join('|').toStdString();
    EXPECT_FALSE(rotulos.contains("Matricula"));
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

// Without a registered notice the days worked out for it show in "Dias Aviso" and
// go with the row: Teresa's 33 days by the employer, 30 when she resigns.
TEST_F(ProcessarRescisao, DiasDoAvisoCalculado)
{
    AreaMdi area;
    TfProcessarRescisao* f = Abre();
    Entra(f, 20, kEmpregador, kMotivo02, kIndenizado, "", "15/05/2024");
    EXPECT_EQ(f->edQtDiasAviso->text(), "33");
    f->btnIncluirListaClick();
    EXPECT_EQ(Coluna(f, "DIAS_AVISO"), QStringList{"33"});
    Entra(f, 21, kEmpregado, kMotivo07, kIndenizado, "", "15/05/2024");
    EXPECT_EQ(f->edQtDiasAviso->text(), "30");
    delete f;
}

// The registered notice's end is read for the row previewed, not kept from the
// employee entered last: Valéria's notice ends 30/03/2024 (3 avos of 2024 up to
// it), Yara's 15/05/2024.
TEST_F(ProcessarRescisao, FimDoAvisoRegistradoDeCadaLinha)
{
    AreaMdi area;
    TfProcessarRescisao* f = Abre();
    for (const char* matricula : {"22", "23"}) {
        f->edMatricula->setText(matricula);
        f->edMatriculaExit();
        f->btnIncluirListaClick();
    }
    ASSERT_EQ(Coluna(f, "MATRICULA"), (QStringList{"22", "23"}));
    Clica(f, 22);
    EXPECT_EQ(f->Rescisao().prvDtRescisaoEfetivaAviso, "30/03/2024");
    EXPECT_DOUBLE_EQ(f->Rescisao().prvAvosDecimoAvisoIndenizado, 3);
    const QStringList valeria = Contracheque(f);

    f->edMatricula->setText("23");
    f->edMatriculaExit();
    EXPECT_EQ(f->Rescisao().prvDtRescisaoEfetivaAviso, "15/05/2024");
    Clica(f, 22);
    EXPECT_EQ(f->Rescisao().prvDtRescisaoEfetivaAviso, "30/03/2024");
    EXPECT_DOUBLE_EQ(f->Rescisao().prvAvosDecimoAvisoIndenizado, 3);
    EXPECT_EQ(Contracheque(f), valeria);
    Clica(f, 23);
    EXPECT_EQ(f->Rescisao().prvDtRescisaoEfetivaAviso, "15/05/2024");
    EXPECT_TRUE(Mensagens().isEmpty());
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

// The mouse's double click reaches the row through the list frame shared with the
// vacation window; the termination's own entry takes the row back.
TEST_F(ProcessarRescisao, DuploCliqueDoMouseReabreALinha)
{
    AreaMdi area;
    TfProcessarRescisao* f = Abre();
    Entra(f, 20, kEmpregado, kMotivo07, kIndenizado, "", "16/05/2024");
    f->chkGerarTermoHomologacao->setChecked(true);
    f->btnIncluirListaClick();
    Entra(f, 21, kEmpregador, kMotivo02, kIndenizado, "", "15/05/2024");
    f->btnIncluirListaClick();
    ASSERT_EQ(Coluna(f, "MATRICULA"), (QStringList{"20", "21"}));

    ASSERT_TRUE(f->cdsLista()->Locate("MATRICULA", 20));
    const QRect celula = f->grdLista->visualRect(
        f->grdLista->model()->index(f->cdsLista()->RecNo() - 1, f->dsLista->Modelo()->ColunaDoCampo("NOME")));
    QTest::mouseDClick(f->grdLista->viewport(), Qt::LeftButton, {}, celula.center());
    Processa();
    EXPECT_EQ(Coluna(f, "MATRICULA"), QStringList{"21"});
    EXPECT_EQ(f->edMatricula->text(), "20");
    EXPECT_EQ(f->edIniciativa->currentText(), kEmpregado);
    EXPECT_EQ(f->edMotivo->currentText(), kMotivo07);
    EXPECT_EQ(f->edDtRescisao->text(), "16/05/2024");
    EXPECT_TRUE(f->chkGerarTermoHomologacao->isChecked());
    // The click that comes with the double click previews nothing; the next one does.
    Clica(f, 21);
    EXPECT_EQ(f->listVisaoPrevia->topLevelItemCount(), 0);
    Clica(f, 21);
    EXPECT_GT(f->listVisaoPrevia->topLevelItemCount(), 0);
    EXPECT_TRUE(Mensagens().isEmpty());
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
    EXPECT_EQ(legendas, (QStringList{"Contrato rescindido", "Empregado desativado", "Processado"}));
    delete f;
}

// ---------------------------------------------------------------- the run

namespace {

QStringList Memo(TfProcessarRescisao* f) { return f->memProcessamento->toPlainText().split('\n'); }

QStringList Itens(QListWidget* lista)
{
    QStringList r;
    for (int i = 0; i < lista->count(); ++i) r << lista->item(i)->text();
    return r;
}

// The report methods called for one employee, in order.
QStringList Documentos(const TGravadorRelatorios& g, const QString& matricula)
{
    QStringList r;
    for (const auto& c : g.chamadas)
        if (c.Argumento("AMatricula") == matricula) r << c.metodo;
    return r;
}

const TGravadorRelatorios::Chamada* Chamada(const TGravadorRelatorios& g, const QString& metodo,
                                           const QString& matricula)
{
    for (const auto& c : g.chamadas)
        if (c.metodo == metodo && c.Argumento("AMatricula") == matricula) return &c;
    return nullptr;
}

class ExecutarRescisao : public ProcessarRescisao {
protected:
    void SetUp() override
    {
        ProcessarRescisao::SetUp();
        if (HasFatalFailure()) return;
        // Employees of the years before eSocial: 24 "Wanda" earns enough to
        // withhold income tax, 25 "Xênia", 26 "Zélia" and 27 "Olga" do not.
        const auto empregado = [](int matricula, const char* nome, const char* admissao, int salario) {
            return QStringList{
                QStringLiteral("insert into EMPREGADO (MATRICULA, NOME, ID_EMPREGADOR, ID_FUNCAO, DT_ADMISSAO, "
                               "DT_OPCAO_FGTS, SALARIO, CARGA_HORARIA_SEMANAL, SITUACAO) "
                               "values (%1, '%2', 1, 1, '%3', '%3', %4, 44, 'A')")
                    .arg(matricula)
                    .arg(QString::fromUtf8(nome), QString::fromLatin1(admissao))
                    .arg(salario),
                QStringLiteral("insert into ALTERACAO_SALARIAL values (%1, '%2', 2014, 2, %3)")
                    .arg(matricula)
                    .arg(QString::fromLatin1(admissao))
                    .arg(salario)};
        };
        Executa(empregado(24, "Wanda", "01.02.2014", 8000) + empregado(25, "Xênia", "01.02.2014", 800) +
                empregado(26, "Zélia", "01.02.2014", 800) + empregado(27, "Olga", "01.02.2014", 800));
    }
    int Conta(const QString& sql) { return dac->ComandoSelectInt(sql, "Default"); }
    // The 13th of `ano` through its window: the first or the second instalment paid
    // in `mes`, for the named employees.
    void ProcessaDecimo(int ano, int mes, bool segunda, const QStringList& nomes)
    {
        DefineDataAtual(EncodeDate(ano, 12, 31));
        const auto hoje = qScopeGuard([] { DefineDataAtual(0); });
        std::unique_ptr<TfProcessarDecimo> d(TfzForm::Cria<TfProcessarDecimo>());
        d->Show();
        Processa();
        d->edAno->setValue(ano);
        d->edMes->setValue(mes);
        Processa();
        (segunda ? d->rbSegundaParcela : d->rbPrimeiraParcela)->setChecked(true);
        for (const QString& nome : nomes) {
            ASSERT_TRUE(d->Lista().Localiza(nome)) << nome.toStdString();
            d->cdsLista()->Edit();
            d->cdsLista()->FieldByName("PROCESSAR")->SetAsBoolean(true);
            d->cdsLista()->Post();
        }
        QTest::mouseClick(d->btnProcessar, Qt::LeftButton);
        Processa();
    }
    // Entered with notice indemnified and dismissed without cause, and ticked.
    void Lista(TfProcessarRescisao* f, int matricula, const char* rescisao)
    {
        Entra(f, matricula, kEmpregador, kMotivo02, kIndenizado, "", rescisao);
        f->btnIncluirListaClick();
        ASSERT_TRUE(f->cdsLista()->Locate("MATRICULA", matricula));
        f->cdsLista()->Edit();
        f->cdsLista()->FieldByName("PROCESSAR")->SetAsBoolean(true);
        f->cdsLista()->Post();
    }
};

} // namespace

// Two ticked employees: each is calculated, saved and documented in list order, the
// memo shows the run from its first line to its last, and the rows stay listed.
TEST_F(ExecutarRescisao, ProcessarGravaEDocumentaCadaMarcado)
{
    AreaMdi area;
    TfProcessarRescisao* f = Abre();
    TGravadorRelatorios relatorios;
    Lista(f, 20, "15/05/2024");
    Lista(f, 21, "15/05/2024");
    f->chkSelecionar->setChecked(true);
    ASSERT_TRUE(f->btnProcessar->isEnabled());
    QTest::mouseClick(f->btnProcessar, Qt::LeftButton);
    Processa();
    EXPECT_TRUE(Mensagens().isEmpty());

    const QStringList memo = Memo(f);
    EXPECT_EQ(memo.first(), "Processamento iniciado. Pode demorar um pouco. Aguarde!");
    EXPECT_EQ(memo.mid(memo.size() - 3), (QStringList{"", "2 empregados processados.", "Processamento concluído!"}));
    const QStringList liquidos = memo.filter("Valor Líquido : ");
    ASSERT_EQ(liquidos.size(), 2);
    // T1's net pay, as the preview's 8.003 line shows it.
    EXPECT_EQ(liquidos.first(), "Valor Líquido : " + Formata("%18.2n", {5681.79}));
    // The vacation periods write the panel first, the save again over its totals.
    const qsizetype teresa = memo.lastIndexOf("20 - Teresa"), ursula = memo.lastIndexOf("21 - Ursula");
    ASSERT_GE(teresa, 0);
    EXPECT_GT(ursula, teresa);
    EXPECT_EQ(memo.at(teresa - 1), "");
    EXPECT_TRUE(memo.at(teresa + 1).startsWith("Total Créditos: "));
    EXPECT_TRUE(memo.at(teresa + 2).startsWith("Total Débitos : "));

    // T1 leaves what its save writes.
    EXPECT_EQ(Conta("select count(*) from VERBA_RESCISORIA where MATRICULA = 20"), 15);
    EXPECT_EQ(Conta("select count(*) from EMPREGADO where MATRICULA in (20, 21) and SITUACAO = 'R' "
                    "and DT_DEMISSAO = '15.05.2024'"),
              2);
    EXPECT_DOUBLE_EQ(dac->ComandoSelectDbl("select VR_GPS from GPS where MATRICULA = 20 and ID_REFERENCIA = 4",
                                           "Default"),
                     228.75);
    EXPECT_EQ(Conta("select count(*) from RESCISAO where MATRICULA in (20, 21)"), 2);

    // From October 2015 on: the statement and the three eSocial documents.
    const QStringList esocial{"TermoRescisao", "eSocial_DAE_Rescisao", "eSocial_DAE_GuiaRescisoria",
                              "eSocial_Verbas_Rescisorias"};
    EXPECT_EQ(Documentos(relatorios, "20"), esocial);
    EXPECT_EQ(Documentos(relatorios, "21"), esocial);
    EXPECT_EQ(relatorios.Metodos().first(), "TermoRescisao");
    EXPECT_EQ(Documentos(relatorios, "20") + Documentos(relatorios, "21"), relatorios.Metodos());

    // The rows stay, unticked and shown as processed.
    EXPECT_EQ(Coluna(f, "MATRICULA"), (QStringList{"20", "21"}));
    EXPECT_EQ(Coluna(f, "PROCESSAR"), (QStringList{"False", "False"}));
    EXPECT_EQ(Coluna(f, "PROCESSADO"), (QStringList{"True", "True"}));
    EXPECT_FALSE(f->chkSelecionar->isChecked());
    delete f;
}

// A share of the net income ("RL") on a termination: 4.000,00 admitted 01/01/2024,
// dismissed without cause on 31/10/2025, notice indemnified, 20 % to "Lia" on the
// salary and the 13th. Each part on its own pay, less its own INSS and the tax it
// withholds once the alimony leaves its base: the balance 4.000,00 - 373,41 -
// 42,30; the 13th the statement pays, 11/12 with the projected avo, 3.666,66 -
// 333,41 - 18,11 (no longer 10/12 against the INSS of 11/12).
TEST_F(ExecutarRescisao, PensaoSobreSaldoEDecimoPagos)
{
    Executa({"insert into EMPREGADO (MATRICULA, NOME, ID_EMPREGADOR, ID_FUNCAO, DT_ADMISSAO, DT_OPCAO_FGTS, "
             "SALARIO, CARGA_HORARIA_SEMANAL, SITUACAO) values (35, 'Sara', 1, 1, '01.01.2024', '01.01.2024', 4000, "
             "44, 'A')",
             "insert into ALTERACAO_SALARIAL values (35, '01.01.2024', 2024, 1, 4000)",
             "insert into PENSAO_ALIMENTICIA (MATRICULA, ID_BENEFICIARIO, BENEFICIARIO, CPF, PERCENTUAL, INCIDENCIA, "
             "VALOR, ANO_INICIO, MES_INICIO, SITUACAO, DT_REF, IC_SALARIO, IC_DECIMO, IC_FERIAS) values (35, 1, "
             "'Lia', '12345678909', 20, 'RL', 0, 2024, 1, 'Registrada', '01.01.2024', 'S', 'S', 'N')"});
    AreaMdi area;
    TfProcessarRescisao* f = Abre();
    TGravadorRelatorios relatorios;
    Lista(f, 35, "31/10/2025");
    QTest::mouseClick(f->btnProcessar, Qt::LeftButton);
    Processa();
    EXPECT_TRUE(Mensagens().isEmpty());

    const auto texto = [&](const QString& sql) { return dac->ComandoSelect(sql, "Default").trimmed(); };
    EXPECT_EQ(texto("select list(ID_RUBRICA || ':' || DESCRICAO || ':' || cast(VR_RUBRICA as numeric(18, 2)), ',') "
                    "from (select * from VERBA_RESCISORIA where MATRICULA = 35 and ID_RUBRICA in ('1.069', '1.070', "
                    "'2.010', '2.100', '2.113', '2.116', '2.117', '2.122') order by ID_RUBRICA)"),
              "1.069:Aviso-Prévio Indenizado (33 dias):4400.00,1.070:Décimo Terceiro Indenizado - Projeção "
              "Aviso-Prévio:333.33,2.100:Pensão Alimentícia - Lia:716.86,2.113:Previdência Social:373.41,"
              "2.116:IRRF:42.30,2.117:IRRF sobre Décimo Terceiro Salário:18.11,2.122:Pensão Alimentícia - Décimo - "
              "Lia:663.03");
    EXPECT_EQ(texto("select list(ID_REFERENCIA || ':' || BENEFICIARIO || ':' || cast(VR_PENSAO as numeric(18, 2)), "
                    "',') from (select * from PENSAO where MATRICULA = 35 and ANO_REFERENCIA = 2025 and "
                    "MES_REFERENCIA = 10 order by ID_REFERENCIA)"),
              "1:Lia:716.86,4:Lia:663.03");
    EXPECT_EQ(texto("select list(ID_REFERENCIA || ':' || cast(VR_BASE_IRRF as numeric(18, 2)) || ':' || "
                    "cast(VR_IRRF as numeric(18, 2)), ',') from (select * from SIMPLES where MATRICULA = 35 and "
                    "ANO = 2025 and MES = 10 and ID_REFERENCIA in (32, 34) order by ID_REFERENCIA)"),
              "32:2909.73:42.30,34:2670.22:18.11");
    EXPECT_DOUBLE_EQ(dac->ComandoSelectDbl("select VR_PRINCIPAL from DARF where MATRICULA = 35 and ANO_REFERENCIA = "
                                           "2025 and MES_REFERENCIA = 10 and ID_REFERENCIA = 4",
                                           "Default"),
                     60.41);
    delete f;
}

// The 13th of 2025 paid through its window before the termination: the advance in
// November (no alimony), the second instalment in December. Then dismissed without
// cause on 31/12/2025, notice indemnified (33 days, one avo projected): the
// statement pays the whole 13th, 3.000,00 and 250,00, and repays the 3.000,00
// already paid. Its alimony of the 13th is that of the whole 13th less what the
// second instalment withheld, in a row of its own beside the 13th payroll's:
// - 20 % of the net ("RL"): 20 % of 3.250,00 - 283,40 = 593,32, less 549,32
//   (20 % of 3.000,00 - 253,40) = 44,00;
// - a fixed 400,00 on the 13th: withheld once, by the second instalment.
// The balance of December (3.000,00) withholds the month's alimony as a salary.
TEST_F(ExecutarRescisao, PensaoDoDecimoJaPagoPelaFolhaDoDecimo)
{
    Executa(EmpregadoComOrdem(36, "Tânia", "01.01.2024", 3000, "20, 'RL', 0") +
            EmpregadoComOrdem(37, "Vera", "01.01.2024", 3000, "0, 'RL', 400"));
    AreaMdi area;
    TGravadorRelatorios relatorios;
    ProcessaDecimo(2025, 11, false, {"Tânia", "Vera"});
    ProcessaDecimo(2025, 12, true, {"Tânia", "Vera"});
    TfProcessarRescisao* f = Abre();
    Lista(f, 36, "31/12/2025");
    Lista(f, 37, "31/12/2025");
    QTest::mouseClick(f->btnProcessar, Qt::LeftButton);
    Processa();
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join('|').toStdString();

    const auto texto = [&](const QString& sql) { return dac->ComandoSelect(sql, "Default").trimmed(); };
    struct Caso {
        int matricula;
        const char *decimo, *verbas, *pensoes;
    };
    const Caso casos[] = {
        {36, "549.32", "1.063:3000.00,1.070:250.00,2.100:549.32,2.102:3000.00,2.122:44.00",
         "1:549.32,3:549.32,4:44.00"},
        {37, "400.00", "1.063:3000.00,1.070:250.00,2.100:400.00,2.102:3000.00", "1:400.00,3:400.00,4:0.00"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.matricula);
        const QString m = QString::number(c.matricula);
        EXPECT_EQ(texto("select cast(cast(VR_RUBRICA as numeric(18, 2)) as varchar(20)) from CONTRACHEQUE_DECIMO "
                        "where MATRICULA = " + m +
                        " and ID_PARCELA = 2 and ANO = 2025 and ID_RUBRICA = '2.013'"),
                  c.decimo);
        EXPECT_EQ(texto("select list(ID_RUBRICA || ':' || cast(VR_RUBRICA as numeric(18, 2)), ',') from (select * "
                        "from VERBA_RESCISORIA where MATRICULA = " + m +
                        " and ID_RUBRICA in ('1.063', '1.070', '2.100', '2.102', '2.122') order by ID_RUBRICA)"),
                  c.verbas);
        EXPECT_EQ(texto("select list(ID_REFERENCIA || ':' || cast(VR_PENSAO as numeric(18, 2)), ',') from (select * "
                        "from PENSAO where MATRICULA = " + m +
                        " and ANO_REFERENCIA = 2025 and MES_REFERENCIA = 12 order by ID_REFERENCIA)"),
                  c.pensoes);
    }
    delete f;
}

// The advance (the first instalment) withholds no alimony, so a termination after
// it withholds the whole 13th's: 6.000,00 with one dependant, 20 % of the net, the
// 3.000,00 advance paid in September 2025, dismissed without cause on 31/10/2025;
// the 13th the statement pays (5.000,00 and one projected avo, 500,00) withholds
// 949,00, as it would with no advance, in the termination's own row.
TEST_F(ExecutarRescisao, PensaoDoDecimoDepoisDoAdiantamento)
{
    Executa(EmpregadoComPensao());
    Executa({"update PENSAO_ALIMENTICIA set INCIDENCIA = 'RL' where MATRICULA = 9",
             "insert into DEPENDENTE (MATRICULA, ID_DEPENDENTE, TIPO, NOME, IC_IR, IC_SF) values "
             "(9, 1, 'Filho', 'Caio', 'S', 'N')"});
    AreaMdi area;
    TGravadorRelatorios relatorios;
    ProcessaDecimo(2025, 9, false, {"Luís"});
    TfProcessarRescisao* f = Abre();
    Lista(f, 9, "31/10/2025");
    QTest::mouseClick(f->btnProcessar, Qt::LeftButton);
    Processa();
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join('|').toStdString();
    const auto texto = [&](const QString& sql) { return dac->ComandoSelect(sql, "Default").trimmed(); };
    EXPECT_EQ(texto("select list(ID_RUBRICA || ':' || cast(VR_RUBRICA as numeric(18, 2)), ',') from (select * from "
                    "VERBA_RESCISORIA where MATRICULA = 9 and ID_RUBRICA in ('1.063', '1.070', '2.102', '2.122') "
                    "order by ID_RUBRICA)"),
              "1.063:5000.00,1.070:500.00,2.102:3000.00,2.122:949.00");
    EXPECT_EQ(texto("select list(ID_REFERENCIA || ':' || cast(VR_PENSAO as numeric(18, 2)), ',') from (select * from "
                    "PENSAO where MATRICULA = 9 order by ANO_REFERENCIA, MES_REFERENCIA, ID_REFERENCIA)"),
              "1:1018.79,4:949.00");
    delete f;
}

// An order larger than the statement never makes its net negative, nor makes the
// employer top it up (1.115): a fixed 20.000,00 on the salary and the 13th, 3.000,00
// dismissed without cause on 15/10/2025. The 13th's alimony gives way first, all of
// it; the salary's takes what the statement leaves; the run says how much of the
// 40.000,00 was not withheld.
TEST_F(ExecutarRescisao, PensaoMaiorQueARescisaoDescontaSoOQueSobra)
{
    Executa(EmpregadoComOrdem(38, "Wilma", "01.01.2024", 3000, "0, 'RL', 20000"));
    AreaMdi area;
    TfProcessarRescisao* f = Abre();
    TGravadorRelatorios relatorios;
    Lista(f, 38, "15/10/2025");
    QTest::mouseClick(f->btnProcessar, Qt::LeftButton);
    Processa();
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join('|').toStdString();

    const auto valor = [&](const char* rubrica) {
        return dac->ComandoSelectDbl(QStringLiteral("select coalesce(sum(VR_RUBRICA), 0) from VERBA_RESCISORIA where "
                                                    "MATRICULA = 38 and ID_RUBRICA = '%1'")
                                         .arg(QLatin1String(rubrica)),
                                     "Default");
    };
    const double pensao = valor("2.100");
    EXPECT_GT(pensao, 0);
    EXPECT_DOUBLE_EQ(valor("2.122"), 0);
    EXPECT_DOUBLE_EQ(valor("1.115"), 0);
    EXPECT_DOUBLE_EQ(valor("8.003"), 0);
    EXPECT_DOUBLE_EQ(valor("8.001"), valor("8.002"));
    EXPECT_EQ(dac->ComandoSelect("select list(ID_REFERENCIA || ':' || cast(VR_PENSAO as numeric(18, 2)), ',') from "
                                 "(select * from PENSAO where MATRICULA = 38 order by ID_REFERENCIA)",
                                 "Default")
                  .trimmed(),
              QStringLiteral("1:%1,4:0.00").arg(pensao, 0, 'f', 2));
    const QStringList memo = Memo(f);
    EXPECT_TRUE(memo.contains("  38 - Wilma: " + FormatFloat("#,##0.00", ArredondaValor(40000 - pensao, 2)) +
                              " da pensão não descontados"))
        << memo.join('|').toStdString();
    delete f;
}

// A termination in a month without INSS table (the fixture's start in 2020) is not
// paid without its contributions: the preview names the table and month and shows
// nothing, the run leaves the employee out with the same text, writes nothing of
// the termination and goes on with the next.
TEST_F(ExecutarRescisao, MesSemTabelaNaoEProcessado)
{
    AreaMdi area;
    TfProcessarRescisao* f = Abre();
    TGravadorRelatorios relatorios;
    Lista(f, 25, "16/05/2016");
    Lista(f, 20, "15/05/2024");
    const QString mensagem = "Não há tabela de INSS para 05/2016: cadastre-a em Tabelas.";

    Clica(f, 25);
    EXPECT_EQ(Mensagens(), QStringList{mensagem});
    EXPECT_TRUE(f->ItensVisaoPrevia().isEmpty());

    QTest::mouseClick(f->btnProcessar, Qt::LeftButton);
    Processa();
    EXPECT_TRUE(Mensagens().isEmpty());
    for (const char* tabela : {"RESCISAO", "VERBA_RESCISORIA", "GPS", "DARF", "FGTS", "SIMPLES"})
        EXPECT_EQ(Conta(QStringLiteral("select count(*) from %1 where MATRICULA = 25").arg(tabela)), 0) << tabela;
    EXPECT_EQ(Conta("select count(*) from EMPREGADO where MATRICULA = 25 and SITUACAO = 'A' and DT_DEMISSAO is null"),
              1);
    EXPECT_EQ(Conta("select count(*) from RESCISAO where MATRICULA = 20"), 1);
    EXPECT_TRUE(Documentos(relatorios, "25").isEmpty());
    const QStringList memo = Memo(f);
    EXPECT_EQ(memo.mid(memo.size() - 4),
              (QStringList{"1 empregado processado.", "1 empregado marcado não foi processado:",
                           "  25 - Xênia: " + mensagem, "Processamento concluído!"}));
    delete f;
}

// A failure on the second employee stops the run with the step's message: the first
// stays saved and documented, nothing of the second is kept, no closing line.
TEST_F(ExecutarRescisao, FalhaNoSegundoParaOProcessamento)
{
    AreaMdi area;
    TfProcessarRescisao* f = Abre();
    TGravadorRelatorios relatorios;
    Lista(f, 20, "15/05/2024");
    Lista(f, 21, "15/05/2024");
    Executa({"alter table FGTS add constraint CK_TESTE check (MATRICULA <> 21)"});
    QTest::mouseClick(f->btnProcessar, Qt::LeftButton);
    Processa();
    Executa({"alter table FGTS drop constraint CK_TESTE"});
    EXPECT_EQ(Mensagens(), QStringList{"Erro ao atualizar FGTS\r\n\r\nProcessamento interrompido no empregado 21 - "
                                       "Ursula; os seguintes não foram processados."});
    QStringList documentados;
    for (const auto& c : relatorios.chamadas) documentados << c.Argumento("AMatricula");
    EXPECT_EQ(documentados, QStringList(4, "20"));
    EXPECT_EQ(Conta("select count(*) from RESCISAO where MATRICULA = 20"), 1);
    for (const char* tabela : {"RESCISAO", "VERBA_RESCISORIA", "GPS", "FGTS", "SIMPLES"})
        EXPECT_EQ(Conta(QStringLiteral("select count(*) from %1 where MATRICULA = 21").arg(tabela)), 0) << tabela;
    EXPECT_EQ(Conta("select count(*) from EMPREGADO where MATRICULA = 21 and SITUACAO = 'A' and DT_DEMISSAO is null"),
              1);
    const QStringList memo = Memo(f);
    EXPECT_EQ(memo.filter("Valor Líquido : ").size(), 1);
    EXPECT_FALSE(memo.contains("Processamento concluído!"));
    EXPECT_FALSE(f->Processando());
    delete f;
}

// Before 01/10/2015 the GPS (whatever its amount) and, with income tax, the DARF;
// from that day the eSocial documents. Due dates in the month after the
// termination, January of the next year after December.
TEST_F(ExecutarRescisao, DocumentosPorDataDaRescisao)
{
    CadastraTabelasAntesDe2020();
    AreaMdi area;
    TfProcessarRescisao* f = Abre();
    TGravadorRelatorios relatorios;
    Lista(f, 24, "30/09/2015");
    Lista(f, 25, "30/09/2015");
    Lista(f, 26, "15/12/2014");
    Lista(f, 27, "01/10/2015");
    QTest::mouseClick(f->btnProcessar, Qt::LeftButton);
    Processa();
    EXPECT_EQ(Mensagens(), QStringList{});
    EXPECT_EQ(Documentos(relatorios, "24"), (QStringList{"TermoRescisao", "GPS", "DARF"}));
    EXPECT_EQ(Documentos(relatorios, "25"), (QStringList{"TermoRescisao", "GPS"}));
    EXPECT_EQ(Documentos(relatorios, "26"), (QStringList{"TermoRescisao", "GPS"}));
    EXPECT_EQ(Documentos(relatorios, "27"), (QStringList{"TermoRescisao", "eSocial_DAE_Rescisao",
                                                         "eSocial_DAE_GuiaRescisoria", "eSocial_Verbas_Rescisorias"}));

    const auto* gps = Chamada(relatorios, "GPS", "24");
    ASSERT_NE(gps, nullptr);
    EXPECT_TRUE(gps->Argumento("AArquivo").endsWith("2015_09_GPS_Rescisao_Wanda")) << gps->Argumento("AArquivo").toStdString();
    EXPECT_TRUE(gps->Argumento("AArquivo").startsWith(PastaWork));
    EXPECT_EQ(gps->Argumento("ACodigo"), "1600");
    EXPECT_EQ(gps->Argumento("AAno") + "/" + gps->Argumento("AMes"), "2015/9");
    // 07/10/2015 is a Wednesday.
    EXPECT_EQ(gps->Argumento("AVencimento"), "07/10/2015");
    EXPECT_EQ(gps->Argumento("AMulta"), "0");
    EXPECT_EQ(gps->Argumento("ALiberaPDF"), "False");
    EXPECT_FALSE(gps->progressoExportacao);

    const auto* darf = Chamada(relatorios, "DARF", "24");
    ASSERT_NE(darf, nullptr);
    EXPECT_TRUE(darf->Argumento("AArquivo").endsWith("2015_09_DARF_Wanda"));
    EXPECT_EQ(darf->Argumento("ACodigo"), "0561");
    EXPECT_EQ(darf->Argumento("AVencimento"), "20/10/2015");
    EXPECT_EQ(darf->Argumento("AAno") + "/" + darf->Argumento("AMes"), "2015/9");
    EXPECT_EQ(darf->Argumento("APrincipal"), darf->Argumento("ATotal"));
    EXPECT_GT(darf->Argumento("APrincipal").toDouble(), 0);
    // The income tax of the salary part and of the 13th salary, as the saved items
    // hold them (2.116 and 2.117), each base less the INSS at the 2015 ceiling
    // (513,01).
    const double irrf = dac->ComandoSelectDbl("select sum(VR_RUBRICA) from VERBA_RESCISORIA where MATRICULA = 24 "
                                              "and ID_RUBRICA in ('2.116', '2.117')",
                                              "Default");
    EXPECT_DOUBLE_EQ(irrf, 2012.45);
    EXPECT_EQ(darf->Argumento("APrincipal"), "2012.45");
    EXPECT_EQ(Itens(f->listDARF).size(), 1);

    const auto* dezembro = Chamada(relatorios, "GPS", "26");
    ASSERT_NE(dezembro, nullptr);
    EXPECT_TRUE(dezembro->Argumento("AArquivo").endsWith("2014_12_GPS_Rescisao_" + CompactaNome("Zélia")));
    EXPECT_EQ(dezembro->Argumento("AVencimento"), "07/01/2015");
    EXPECT_EQ(dezembro->Argumento("AValor"), "224.07");

    for (const char* metodo : {"eSocial_DAE_Rescisao", "eSocial_DAE_GuiaRescisoria", "eSocial_Verbas_Rescisorias"}) {
        const auto* c = Chamada(relatorios, metodo, "27");
        ASSERT_NE(c, nullptr) << metodo;
        EXPECT_EQ(c->Argumento("AArquivo"), "") << metodo;
        EXPECT_EQ(c->Argumento("ALiberaPDF"), "True") << metodo;
        EXPECT_EQ(c->Argumento("AGerarPDF"), "True") << metodo;
        EXPECT_EQ(c->Argumento("AVisualizar"), "False") << metodo;
    }
    EXPECT_EQ(Chamada(relatorios, "eSocial_DAE_Rescisao", "27")->Argumento("ADtRescisao"), "01/10/2015");
    // Statements of the four, GPS of three and the eSocial documents of one.
    EXPECT_EQ(Itens(f->listContracheque).size(), 4);
    EXPECT_EQ(Itens(f->listGPS).size(), 6);

    // Processed again, now for May 2015: the GPS falls on Sunday 07/06 and goes
    // forward to Monday, the DARF on Saturday 20/06 and goes back to Friday.
    f->Lista().SelecionaTodos(false);
    Lista(f, 24, "31/05/2015");
    relatorios.chamadas.clear();
    f->btnProcessarClick();
    EXPECT_EQ(Mensagens(), QStringList{});
    ASSERT_EQ(relatorios.Metodos(), (QStringList{"TermoRescisao", "GPS", "DARF"}));
    EXPECT_EQ(relatorios.chamadas[1].Argumento("AVencimento"), "08/06/2015");
    EXPECT_EQ(relatorios.chamadas[2].Argumento("AVencimento"), "19/06/2015");
    EXPECT_TRUE(relatorios.chamadas[2].Argumento("AArquivo").endsWith("2015_05_DARF_Wanda"));
    delete f;
}

// The statement: its name, the service time as text, the homologation form when
// asked; with HTML every document lists its two files in the order answered.
TEST_F(ExecutarRescisao, TermoHomologacaoEHTML)
{
    AreaMdi area;
    TfProcessarRescisao* f = Abre();
    TGravadorRelatorios relatorios;
    Entra(f, 20, kEmpregador, kMotivo02, kIndenizado, "", "15/05/2024");
    f->chkGerarTermoHomologacao->setChecked(true);
    f->chkHTML->setChecked(true);
    f->btnIncluirListaClick();
    Lista(f, 21, "15/05/2024");
    f->chkSelecionar->click();
    f->btnProcessarClick();
    EXPECT_TRUE(Mensagens().isEmpty());

    const auto* termo = Chamada(relatorios, "TermoRescisao", "20");
    ASSERT_NE(termo, nullptr);
    EXPECT_EQ(termo->Argumento("AArquivo"), PastaWork + "2024_05_TermoRescisao_Teresa");
    EXPECT_EQ(termo->Argumento("ATempoServico"), "442");
    EXPECT_EQ(termo->Argumento("AHomologacao"), "True");
    EXPECT_EQ(termo->Argumento("AGerarHTML"), "True");
    EXPECT_EQ(termo->Argumento("ADtEmissao"), "");
    EXPECT_EQ(termo->Argumento("ACoSindical") + termo->Argumento("AEntidadeSindical"), "");
    EXPECT_EQ(termo->Argumento("ADialogar"), "False");
    EXPECT_FALSE(termo->progressoExportacao);
    const auto* outro = Chamada(relatorios, "TermoRescisao", "21");
    ASSERT_NE(outro, nullptr);
    EXPECT_EQ(outro->Argumento("AHomologacao"), "False");
    EXPECT_EQ(outro->Argumento("AGerarHTML"), "False");

    const QString base = PastaWork + "2024_05_TermoRescisao_";
    EXPECT_EQ(Itens(f->listContracheque),
              (QStringList{base + "Teresa.pdf", base + "Teresa.html", base + "Ursula.pdf"}));
    EXPECT_EQ(Itens(f->listGPS).mid(0, 2), (QStringList{"eSocial_DAE_Rescisao.pdf", "eSocial_DAE_Rescisao.html"}));
    EXPECT_EQ(Itens(f->listGPS).size(), 6 + 3);
    delete f;
}

// A salary not above 0 (the register's, or the history's at the termination
// date, as old data or an import could leave it) is never paid a termination: the
// employee is left out with the reason and stays active, nothing saved or
// documented.
TEST_F(ExecutarRescisao, SalarioNaoPositivoPuladoComMotivo)
{
    Executa({"insert into EMPREGADO (MATRICULA, NOME, ID_EMPREGADOR, ID_FUNCAO, DT_ADMISSAO, DT_OPCAO_FGTS, SALARIO, "
             "CARGA_HORARIA_SEMANAL, SITUACAO) values (28, 'Nina', 1, 1, '01.03.2023', '01.03.2023', 0, 44, 'A')",
             Empregado(29, "Olga", "01.03.2023"), Salario(29, "01.03.2023"),
             "insert into ALTERACAO_SALARIAL values (29, '01.04.2024', 2024, 4, -1412)"});
    AreaMdi area;
    TfProcessarRescisao* f = Abre();
    TGravadorRelatorios relatorios;
    for (int matricula : {28, 29, 20}) Lista(f, matricula, "15/05/2024");
    QTest::mouseClick(f->btnProcessar, Qt::LeftButton);
    Processa();
    EXPECT_TRUE(Mensagens().isEmpty());
    for (const auto& c : relatorios.chamadas) EXPECT_EQ(c.Argumento("AMatricula"), "20") << c.metodo.toStdString();
    for (const char* tabela : {"RESCISAO", "VERBA_RESCISORIA", "GPS", "FGTS", "SIMPLES"})
        EXPECT_EQ(Conta(QStringLiteral("select count(*) from %1 where MATRICULA in (28, 29)").arg(tabela)), 0)
            << tabela;
    EXPECT_EQ(Conta("select count(*) from EMPREGADO where MATRICULA in (28, 29) and SITUACAO = 'A' and "
                    "DT_DEMISSAO is null"),
              2);
    const QStringList memo = Memo(f);
    EXPECT_EQ(memo.mid(memo.size() - 5),
              (QStringList{"1 empregado processado.", "2 empregados marcados não foram processados:",
                           "  28 - Nina: salário do período não é maior que zero (0,00)",
                           "  29 - Olga: salário do período não é maior que zero (-1.412,00)",
                           "Processamento concluído!"}));
    delete f;
}

// Teresa, admitted 01/03/2023, with the year mistyped (01/01/2020): leaving the
// date says so, and each click on "Incluir na Lista" leaves the field, which says
// it once more (once per click, not once for the press and again for the click),
// and lists nothing; so with a registered notice that brings such a date. Dates fine as entered whose admission changed in the register
// since are refused by the click itself, the notice date's first. A row listed
// before such a change is left out by the run, with the reason; nothing of it is
// saved, and the employee stays on the payroll.
TEST_F(ExecutarRescisao, DataAntesDaAdmissaoNaoEListadaNemProcessada)
{
    const QString rescisao = "Data Rescisão menor que Data Admissão! Verifique.";
    const QString aviso = "Data Início Aviso menor que Data Admissão! Verifique.";
    AreaMdi area;
    TfProcessarRescisao* f = Abre();
    TGravadorRelatorios relatorios;
    // Yara's registered notice, ending before her admission: entering her says it
    // once (not again as the focus then moves on), and so does the click.
    Executa({"update AVISO_PREVIO set DT_FIM = '15.02.2023', DT_FIM_AJUSTADA = '15.02.2023' where MATRICULA = 23"});
    f->edMatricula->setFocus();
    f->edMatricula->setText("23");
    QTest::keyClick(f->edMatricula, Qt::Key_Tab);
    EXPECT_EQ(Mensagens(), QStringList{rescisao});
    QTest::mouseClick(f->btnIncluirLista, Qt::LeftButton);
    EXPECT_EQ(Mensagens(), QStringList{rescisao});
    EXPECT_TRUE(f->cdsLista()->IsEmpty());

    Entra(f, 20, kEmpregador, kMotivo02, kIndenizado, "", "01/01/2020");
    EXPECT_EQ(Mensagens(), QStringList{rescisao});
    ASSERT_EQ(QApplication::focusWidget(), f->edDtRescisao);
    for (int clique = 0; clique < 2; ++clique) {
        QTest::mouseClick(f->btnIncluirLista, Qt::LeftButton);
        EXPECT_EQ(Mensagens(), QStringList{rescisao});
        EXPECT_EQ(QApplication::focusWidget(), f->edDtRescisao);
        EXPECT_TRUE(f->cdsLista()->IsEmpty());
    }
    f->btnProcessarClick();
    EXPECT_TRUE(Memo(f).contains("Nenhum empregado marcado para processar."));

    struct Caso {
        const QString& tipo;
        const char* aviso;
        const char* rescisao;
        const char* admissao;   // the register's, once the dates are entered
        const QString& mensagem;
        TbsEdit* campo;
    };
    const Caso casos[] = {
        {kIndenizado, "", "15/05/2024", "01.06.2024", rescisao, f->edDtRescisao},
        // A worked notice from 01/04/2024 ends the contract on 30/04/2024 (the
        // termination date, computed, is not typed).
        {kTrabalhado, "01/04/2024", "", "01.05.2024", aviso, f->edDtAvisoPrevio},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.admissao);
        Executa({"update EMPREGADO set DT_ADMISSAO = '01.03.2023' where MATRICULA = 20"});
        Entra(f, 20, kEmpregador, kMotivo02, c.tipo, c.aviso, c.rescisao);
        EXPECT_TRUE(Mensagens().isEmpty());
        Executa({QStringLiteral("update EMPREGADO set DT_ADMISSAO = '%1' where MATRICULA = 20")
                     .arg(QString::fromLatin1(c.admissao))});
        QTest::mouseClick(f->btnIncluirLista, Qt::LeftButton);
        EXPECT_EQ(Mensagens(), QStringList{c.mensagem});
        EXPECT_EQ(QApplication::focusWidget(), c.campo);
        EXPECT_TRUE(f->cdsLista()->IsEmpty());
    }

    Executa({"update EMPREGADO set DT_ADMISSAO = '01.03.2023' where MATRICULA = 20"});
    Lista(f, 20, "15/05/2024");
    Lista(f, 21, "15/05/2024");
    Executa({"update EMPREGADO set DT_ADMISSAO = '01.06.2024' where MATRICULA = 20"});
    f->btnProcessarClick();
    EXPECT_TRUE(Mensagens().isEmpty());
    const QStringList memo = Memo(f);
    EXPECT_EQ(memo.mid(memo.size() - 4),
              (QStringList{"1 empregado processado.", "1 empregado marcado não foi processado:",
                           "  20 - Teresa: data da rescisão (15/05/2024) anterior à admissão (01/06/2024)",
                           "Processamento concluído!"}));
    EXPECT_TRUE(Documentos(relatorios, "20").isEmpty());
    for (const char* tabela : {"RESCISAO", "VERBA_RESCISORIA", "GPS", "FGTS", "SIMPLES"})
        EXPECT_EQ(Conta(QStringLiteral("select count(*) from %1 where MATRICULA = 20").arg(tabela)), 0) << tabela;
    EXPECT_EQ(Conta("select count(*) from EMPREGADO where MATRICULA = 20 and SITUACAO = 'A' and DT_DEMISSAO is null"),
              1);
    EXPECT_EQ(Conta("select count(*) from RESCISAO where MATRICULA = 21"), 1);
    delete f;
}

// The statement and the eSocial documents of a termination are named after its
// month, as its guides are. Undone in "Histórico Rescisões", they go to the
// recycle bin with it, and nothing else does: not the employee's salary payslip of
// the month, not another employee's statement, not a statement of another month.
TEST_F(ExecutarRescisao, DocumentosDatadosVaoParaALixeiraComADesfeita)
{
    AreaMdi area;
    TfReports modulo;
    TfProcessarRescisao* f = Abre();
    Lista(f, 20, "15/05/2024");
    QTest::mouseClick(f->btnProcessar, Qt::LeftButton);
    Processa();
    EXPECT_TRUE(Mensagens().isEmpty());
    QStringList produzidos;
    for (QListWidget* l : {f->listContracheque, f->listGPS, f->listDARF}) produzidos += Itens(l);
    produzidos.sort();
    QStringList esperados;
    for (const char* documento : {"Espelho_DAE_GuiaRescisoria", "Espelho_DAE_Rescisao", "Espelho_Verbas_Rescisorias",
                                  "TermoRescisao"})
        esperados << PastaWork + "2024_05_" + QString::fromLatin1(documento) + "_Teresa.pdf";
    EXPECT_EQ(produzidos, esperados);
    for (const QString& a : produzidos) EXPECT_TRUE(QFile::exists(a)) << a.toStdString();
    delete f;

    const QStringList ficam{PastaWork + "2024_05_Contracheque_Salarios_Teresa.pdf",
                            PastaWork + "2024_05_TermoRescisao_Ursula.pdf",
                            PastaWork + "2024_04_TermoRescisao_Teresa.pdf"};
    for (const QString& a : ficam) GravaArquivo(a, "x");
    auto* historico = TfzForm::Cria<TfHistoricoRescisoes>();
    historico->Show();
    Processa();
    ASSERT_TRUE(historico->DataSet()->Locate("MATRICULA", 20));
    SeamTeste().chamadas.clear();
    SeamTeste().respostas = {plat::mrYes, plat::mrNo};
    QTest::mouseClick(historico->btnExcluir, Qt::LeftButton);
    Processa();
    EXPECT_EQ(Conta("select count(*) from RESCISAO where MATRICULA = 20"), 0);
    QStringList naLixeira;
    for (const auto& c : SeamTeste().chamadas)
        if (c.tipo == "lixeira") naLixeira << c.texto;
    naLixeira.sort();
    EXPECT_EQ(naLixeira, esperados);
    for (const QString& a : esperados) EXPECT_FALSE(QFile::exists(a)) << a.toStdString();
    for (const QString& a : ficam) EXPECT_TRUE(QFile::exists(a)) << a.toStdString();
    // The user is told the termination is undone, where its documents went, and that
    // May's salary, which the termination paid in its place, is to be processed.
    EXPECT_EQ(Mensagens(),
              (QStringList{"Excluir o registro?", "Excluir registro de aviso prévio, se houver?",
                           "A rescisão de Teresa foi excluída: o empregado está ativo de novo, sem data de demissão."
                           "\r\nOs documentos da rescisão foram enviados para a lixeira, de onde podem ser "
                           "restaurados:\r\n2024_05_Espelho_DAE_GuiaRescisoria_Teresa.pdf\r\n"
                           "2024_05_Espelho_DAE_Rescisao_Teresa.pdf\r\n2024_05_Espelho_Verbas_Rescisorias_Teresa.pdf"
                           "\r\n2024_05_TermoRescisao_Teresa.pdf"
                           "\r\nO salário de 05/2024 não está processado: processe-o em \"Processar Salários\"."}));
    EXPECT_EQ(dac->ComandoSelect("select SITUACAO from EMPREGADO where MATRICULA = 20", "Default"), "A");
    delete historico;
}

// An answer without files lists nothing; of a longer one the first five files.
TEST_F(ExecutarRescisao, RespostaVaziaNaoEListada)
{
    AreaMdi area;
    TfProcessarRescisao* f = Abre();
    TGravadorRelatorios relatorios;
    relatorios.respostas["TermoRescisao"] = "vazio";
    relatorios.respostas["eSocial_Verbas_Rescisorias"] = "";
    relatorios.respostas["eSocial_DAE_Rescisao"] = "a.pdf;b.pdf;c.pdf;d.pdf;e.pdf;f.pdf";
    relatorios.respostas["eSocial_DAE_GuiaRescisoria"] = "vazio";
    Lista(f, 20, "15/05/2024");
    f->btnProcessarClick();
    EXPECT_EQ(relatorios.chamadas.size(), 4u);
    EXPECT_EQ(f->listContracheque->count(), 0);
    EXPECT_EQ(Itens(f->listGPS), (QStringList{"a.pdf", "b.pdf", "c.pdf", "d.pdf", "e.pdf"}));
    EXPECT_EQ(Memo(f).last(), "Processamento concluído!");
    delete f;
}

// A click on "GPS e outros" opens the selected files, a double click does on the
// other two lists; each of the first two panels takes a third of the tab.
TEST_F(ExecutarRescisao, ListasDeDocumentos)
{
    AreaMdi area;
    TfProcessarRescisao* f = Abre();
    f->SubJanela()->resize(1240, 760);
    f->pgcPrincipal->setCurrentWidget(f->tabDocumentos);
    // As after a run: the cursor has left the registration, whose exit clears the lists.
    f->btnProcessar->setFocus();
    Processa();
    auto abertos = [] {
        QStringList r;
        for (const auto& c : SeamTeste().chamadas)
            if (c.tipo == "documento") r << c.texto;
        SeamTeste().chamadas.clear();
        return r;
    };
    abertos();
    for (QListWidget* l : {f->listContracheque, f->listGPS, f->listDARF}) l->addItems({"/w/x.pdf", "/w/y.pdf"});
    const auto ponto = [](QListWidget* l) { return l->visualItemRect(l->item(1)).center(); };
    QTest::mouseClick(f->listGPS->viewport(), Qt::LeftButton, {}, ponto(f->listGPS));
    EXPECT_EQ(abertos(), QStringList{"/w/y.pdf"});
    for (QListWidget* l : {f->listContracheque, f->listDARF}) {
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, ponto(l));
        EXPECT_TRUE(abertos().isEmpty()) << l->objectName().toStdString();
        QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, ponto(l));
        EXPECT_EQ(abertos(), QStringList{"/w/y.pdf"}) << l->objectName().toStdString();
    }
    const int altura = f->tabDocumentos->height();
    ASSERT_GT(altura, 90);
    EXPECT_EQ(f->PaineisDocumentos[0]->height(), altura / 3);
    EXPECT_EQ(f->PaineisDocumentos[1]->height(), altura / 3);
    delete f;
}

// "Selecionar todos" ticks and unticks every row of a long list with many
// namesakes, listed by registration number.
TEST_F(ProcessarRescisao, SelecionarTodosMarcaCadaLinhaComHomonimos)
{
    AreaMdi area;
    auto* f = Abre();
    for (int i = 0; i < 150; ++i)
        f->Lista().Acrescenta(300 - i,
                              i % 7 == 0 && i < 140 ? QString("Maria Silva") : QString("Pessoa %1").arg(i, 3, 10, QChar('0')),
                              QString());
    ConfereSelecionarTodos(f, "Maria Silva", 150, 20, [f] { f->chkSelecionar->click(); });
    delete f;
}

// ---------------------------------------------------------------- notice days, projection

// Reasons without a notice show and keep no notice days; 14 has one only with
// "Permitir  aviso prévio para o motivo 14", ticked after the dates or before.
TEST_F(ExecutarRescisao, MotivoSemAvisoNaoTemDiasDeAviso)
{
    AreaMdi area;
    TfProcessarRescisao* f = Abre();
    TGravadorRelatorios relatorios;
    struct Caso {
        int matricula;
        const QString& iniciativa;
        const QString& motivo;
        bool permitir14;
        const char* dias;
    };
    const Caso casos[] = {
        {20, kEmpregador, kMotivo14, true, "33"},   // Teresa: one full year
        {21, kEmpregador, kMotivo01, false, "0"},
        {24, kEmpregador, kMotivo10, false, "0"},
        {25, kEmpregador, kMotivo14, false, "0"},
        {26, kEmpregado, kMotivo09, false, "0"},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.matricula);
        Entra(f, k.matricula, k.iniciativa, k.motivo, kIndenizado, "", "15/05/2024");
        if (k.permitir14) f->chkPermitirAvisoMotivo14->click();
        EXPECT_EQ(f->edQtDiasAviso->text(), k.dias);
        f->btnIncluirListaClick();
        ASSERT_TRUE(f->cdsLista()->Locate("MATRICULA", k.matricula));
        EXPECT_EQ(f->cdsLista()->FieldByName("DIAS_AVISO")->AsString(), k.dias);
    }
    f->chkSelecionar->click();
    f->btnProcessarClick();
    EXPECT_TRUE(Mensagens().isEmpty());
    for (const Caso& k : casos)
        EXPECT_EQ(Conta(QStringLiteral("select QT_DIAS_AVISO from RESCISAO where MATRICULA = %1").arg(k.matricula)),
                  QString::fromLatin1(k.dias).toInt())
            << k.matricula;
    delete f;
}

namespace {

// The dates of the first line below the label's that holds any, as pdftotext lays
// the page out: the values of that row of boxes, left to right.
QStringList DatasAbaixo(const QString& texto, const QString& rotulo)
{
    static const QRegularExpression data(QStringLiteral("\\d{2}/\\d{2}/\\d{4}"));
    const QStringList linhas = texto.split(u'\n');
    qsizetype i = 0;
    while (i < linhas.size() && !linhas[i].contains(rotulo)) ++i;
    while (++i < linhas.size()) {
        QStringList datas;
        for (auto it = data.globalMatch(linhas[i]); it.hasNext();) datas << it.next().captured();
        if (!datas.isEmpty()) return datas;
    }
    return {};
}

} // namespace

// A just cause, a death and the employee's ending of the contract by law (08: CLT
// art. 394 and 483 § 1) go without notice: their eSocial items name no notice type
// and no projected date, and the statement's field 25 stays blank. A dismissal
// without cause keeps its notice in lieu: "Aviso: Indenizado", the contract
// projected by its 36 days (two full years of service), and the termination date
// as the notice's. Force majeure (27) pays half a notice in lieu, which projects
// nothing: no date of the documents' own beside the termination's.
TEST_F(ExecutarRescisao, DocumentosSemAvisoNaJustaCausaENoFalecimento)
{
    Executa({Empregado(35, "Vera", "01.03.2023"), Salario(35, "01.03.2023"), Empregado(36, "Wilma", "01.03.2023"),
             Salario(36, "01.03.2023"), Empregado(37, "Iris", "01.03.2023"), Salario(37, "01.03.2023")});
    AreaMdi area;
    TfReports modulo;
    TfProcessarRescisao* f = Abre();
    struct Caso {
        int matricula;
        const char* nome;
        const QString& iniciativa;
        const QString& motivo;
        bool aviso;          // "Aviso: Indenizado" on the eSocial items
        QStringList verbas;  // admission, termination, payment, projected
        QStringList termo;   // admission, notice, termination
        int diasAviso;       // QT_DIAS_AVISO stored
    };
    const Caso casos[] = {
        {20, "Teresa", kEmpregador, kMotivo01, false, {"01/03/2023", "15/07/2025", "25/07/2025"},
         {"01/03/2023", "15/07/2025"}, 0},
        {21, "Ursula", kEmpregador, kMotivo10, false, {"01/06/2023", "15/07/2025", "25/07/2025"},
         {"01/06/2023", "15/07/2025"}, 0},
        {35, "Vera", kEmpregador, kMotivo02, true, {"01/03/2023", "15/07/2025", "25/07/2025", "20/08/2025"},
         {"01/03/2023", "15/07/2025", "15/07/2025"}, 36},
        {36, "Wilma", kEmpregado, kMotivo08, false, {"01/03/2023", "15/07/2025", "25/07/2025"},
         {"01/03/2023", "15/07/2025"}, 0},
        {37, "Iris", kEmpregador, kMotivo27, true, {"01/03/2023", "15/07/2025", "25/07/2025"},
         {"01/03/2023", "15/07/2025", "15/07/2025"}, 36},
    };
    for (const Caso& k : casos) {
        Entra(f, k.matricula, k.iniciativa, k.motivo, kIndenizado, "", "15/07/2025");
        // The window shows the notice days the termination keeps, none without notice.
        EXPECT_EQ(f->edQtDiasAviso->text(), QString::number(k.diasAviso)) << k.nome;
        f->btnIncluirListaClick();
    }
    f->chkSelecionar->click();
    f->btnProcessarClick();
    EXPECT_TRUE(Mensagens().isEmpty());
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        const QString nome = QString::fromLatin1(k.nome);
        EXPECT_EQ(Conta(QStringLiteral("select QT_DIAS_AVISO from RESCISAO where MATRICULA = %1").arg(k.matricula)),
                  k.diasAviso);
        const QString verbas = TextoPdf(PastaWork + "2025_07_Espelho_Verbas_Rescisorias_" + nome + ".pdf");
        EXPECT_EQ(verbas.contains("Aviso:"), k.aviso) << verbas.toStdString();
        EXPECT_EQ(verbas.contains("Aviso: Indenizado"), k.aviso) << verbas.toStdString();
        EXPECT_EQ(DatasAbaixo(verbas, "DATA PROJETADA"), k.verbas) << verbas.toStdString();
        const QString termo = TextoPdf(PastaWork + "2025_07_TermoRescisao_" + nome + ".pdf");
        EXPECT_EQ(DatasAbaixo(termo, "DATA DO AVISO"), k.termo) << termo.toStdString();
    }
    // Reason 27's half notice is paid: 36 days of 1.500,00 halved.
    EXPECT_EQ(Conta("select count(*) from VERBA_RESCISORIA where MATRICULA = 37 and ID_RUBRICA = '1.069' and "
                    "VR_RUBRICA = 900"),
              1);
    delete f;
}

// The employee's ending of the contract by law (08) has no notice of any kind: the
// window takes no notice type for it and says none, the row and the termination
// keep none, and the documents name none. "Wilma", with a worked notice of the
// employee's 30 days from 01/07/2025 (to 30/07/2025), turns to reason 08: the
// notice's dates go, and the window says only that; she leaves on 15/07/2025. Back
// on 07 the type is to be chosen again, "Trabalhado" first. The FGTS of the month
// falls due ten days on, 25/07/2025, as before.
TEST_F(ExecutarRescisao, Motivo08NaoTemTipoDeAviso)
{
    Executa({Empregado(36, "Wilma", "01.03.2023"), Salario(36, "01.03.2023")});
    AreaMdi area;
    TGravadorRelatorios relatorios;
    TfProcessarRescisao* f = Abre();
    QApplication::setActiveWindow(&area.janela);
    DigitaMatricula(f, "36");
    EscolheComOMouse(f->edIniciativa, kEmpregado);
    ASSERT_EQ(f->edMotivo->currentText(), kMotivo07);
    ASSERT_EQ(f->edTipo->currentText(), kTrabalhado);
    DigitaData(f->edDtAvisoPrevio, "01072025");
    ASSERT_EQ(f->edDtRescisao->text(), "30/07/2025");
    ASSERT_TRUE(Mensagens().isEmpty()) << Mensagens().join('|').toStdString();

    EscolheComOMouse(f->edMotivo, kMotivo08);
    EXPECT_EQ(Mensagens(), QStringList{"Com o motivo \"" + kMotivo08 +
                                       "\", a data do aviso prévio (01/07/2025) e a data da rescisão (30/07/2025) "
                                       "foram apagadas: informe a data da rescisão."});
    const auto semTipo = [&] {
        EXPECT_EQ(f->edTipo->currentText(), "");
        EXPECT_FALSE(f->edTipo->isEnabled());
        EXPECT_FALSE(f->edDtAvisoPrevio->isEnabled());
        EXPECT_TRUE(f->edDtRescisao->isEnabled());
    };
    semTipo();
    DigitaData(f->edDtRescisao, "15072025");
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join('|').toStdString();
    EXPECT_EQ(f->edQtDiasAviso->text(), "0");
    // Back on 07 the type is the user's to choose again; on 08 it goes once more.
    EscolheComOMouse(f->edMotivo, kMotivo07);
    EXPECT_TRUE(f->edTipo->isEnabled());
    EXPECT_EQ(f->edTipo->currentText(), kTrabalhado);
    EscolheComOMouse(f->edMotivo, kMotivo08);
    semTipo();
    SeamTeste().chamadas.clear();
    f->edDtRescisao->setText("15/07/2025");
    f->edDtRescisaoExit();

    QTest::mouseClick(f->btnIncluirLista, Qt::LeftButton);
    Processa();
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join('|').toStdString();
    ASSERT_TRUE(f->cdsLista()->Locate("MATRICULA", 36));
    EXPECT_EQ(f->cdsLista()->FieldByName("MOTIVO")->AsString(), kMotivo08);
    EXPECT_EQ(f->cdsLista()->FieldByName("TIPO")->AsString(), "");
    // Opened again from the list: still no type to choose.
    f->grdListaDblClick();
    Processa();
    semTipo();
    EXPECT_EQ(f->edDtRescisao->text(), "15/07/2025");
    QTest::mouseClick(f->btnIncluirLista, Qt::LeftButton);
    Processa();
    // The preview report names the initiative and no notice type.
    Clica(f, 36);
    f->btnGerarRelatorioClick();
    ASSERT_EQ(relatorios.Contagem("Visao_Previa_Rescisao"), 1);
    EXPECT_EQ(relatorios.chamadas.back().Argumento("ATipoAviso"), "");

    f->chkSelecionar->click();
    f->btnProcessarClick();
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join('|').toStdString();
    EXPECT_EQ(dac->ComandoSelect("select coalesce(trim(TIPO), '') || '|' || QT_DIAS_AVISO from RESCISAO "
                                 "where MATRICULA = 36",
                                 "Default"),
              "|0");
    EXPECT_EQ(dac->ComandoSelect("select DT_VENCIMENTO_FGTS from SIMPLES where MATRICULA = 36 and ID_REFERENCIA = 32",
                                 "Default"),
              "25/07/2025");
    EXPECT_EQ(dac->ComandoSelect("select DT_VENCIMENTO from FGTS where MATRICULA = 36 and ID_REFERENCIA = 5",
                                 "Default"),
              "25/07/2025");
    delete f;
}

// The employee's death gives no notice either: the employer's reasons offer it,
// and choosing it says nothing of a notice type and stores none.
TEST_F(ExecutarRescisao, Motivo10NaoTemTipoDeAviso)
{
    Executa({Empregado(36, "Wilma", "01.03.2023"), Salario(36, "01.03.2023")});
    AreaMdi area;
    TGravadorRelatorios relatorios;
    TfProcessarRescisao* f = Abre();
    QApplication::setActiveWindow(&area.janela);
    DigitaMatricula(f, "36");
    ASSERT_EQ(f->edIniciativa->currentText(), kEmpregador);
    SeamTeste().chamadas.clear();
    EscolheComOMouse(f->edMotivo, kMotivo10);
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join('|').toStdString();
    EXPECT_EQ(f->edTipo->currentText(), "");
    EXPECT_FALSE(f->edTipo->isEnabled());
    EXPECT_FALSE(f->edDtAvisoPrevio->isEnabled());
    DigitaData(f->edDtRescisao, "15072025");
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join('|').toStdString();
    EXPECT_EQ(f->edQtDiasAviso->text(), "0");
    QTest::mouseClick(f->btnIncluirLista, Qt::LeftButton);
    Processa();
    ASSERT_TRUE(f->cdsLista()->Locate("MATRICULA", 36));
    EXPECT_EQ(f->cdsLista()->FieldByName("TIPO")->AsString(), "");
    f->chkSelecionar->click();
    f->btnProcessarClick();
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join('|').toStdString();
    EXPECT_EQ(dac->ComandoSelect("select coalesce(trim(TIPO), '') || '|' || QT_DIAS_AVISO from RESCISAO "
                                 "where MATRICULA = 36",
                                 "Default"),
              "|0");
    delete f;
}

// A dismissal whose registered notice is worked for 30 of its 33 days and paid in
// lieu for the other 3: the eSocial items project the contract by those 3 days
// past its last day, 30/06/2025, to 03/07/2025; the statement dates the notice
// on its start.
TEST_F(ExecutarRescisao, AvisoTrabalhadoComDiasIndenizadosProjetaOContrato)
{
    Executa({Empregado(36, "Wilma", "01.06.2024"), Salario(36, "01.06.2024"),
             "insert into AVISO_PREVIO (MATRICULA, INICIATIVA, TIPO, MOTIVO, DT_INICIO, QT_DIAS_AVISO, DT_FIM, "
             "QT_DIAS_CUMPRIDOS, QT_DIAS_INDENIZADOS, DT_FIM_AJUSTADA, TEMPO_SERVICO, DT_PAGAMENTO) values (36, "
             "'Empregador', 'Trabalhado', 'SEM JUSTA CAUSA', '01.06.2025', 33, '03.07.2025', 30, 3, '30.06.2025', 366, "
             "'10.07.2025')"});
    AreaMdi area;
    TfReports modulo;
    TfProcessarRescisao* f = Abre();
    f->edMatricula->setText("36");
    f->edMatriculaExit();
    EXPECT_EQ(f->edDtRescisao->text(), "30/06/2025");
    f->btnIncluirListaClick();
    f->chkSelecionar->click();
    f->btnProcessarClick();
    EXPECT_TRUE(Mensagens().isEmpty());
    const QString verbas = TextoPdf(PastaWork + "2025_06_Espelho_Verbas_Rescisorias_Wilma.pdf");
    EXPECT_TRUE(verbas.contains("Aviso: Trabalhado")) << verbas.toStdString();
    EXPECT_EQ(DatasAbaixo(verbas, "DATA PROJETADA"),
              (QStringList{"01/06/2024", "30/06/2025", "10/07/2025", "03/07/2025"}))
        << verbas.toStdString();
    const QString termo = TextoPdf(PastaWork + "2025_06_TermoRescisao_Wilma.pdf");
    EXPECT_EQ(DatasAbaixo(termo, "DATA DO AVISO"), (QStringList{"01/06/2024", "01/06/2025", "30/06/2025"}))
        << termo.toStdString();
    delete f;
}

// The statement carries boxes 28 to 30 of the official form: the percentage of
// the court orders the termination withheld (20 % of the net and a fixed 300,00,
// which has none: 20,00), none without an order; 29 (the FGTS withdrawal's share,
// which the register does not keep) blank; 30 the household employee's category
// of the FGTS table, 06.
TEST_F(ExecutarRescisao, TermoComPensaoECategoria)
{
    Executa({Empregado(35, "Vera", "01.03.2023"), Salario(35, "01.03.2023"),
             "insert into PENSAO_ALIMENTICIA (MATRICULA, ID_BENEFICIARIO, BENEFICIARIO, CPF, PERCENTUAL, INCIDENCIA, "
             "VALOR, ANO_INICIO, MES_INICIO, SITUACAO, DT_REF, IC_SALARIO, IC_DECIMO, IC_FERIAS) values (35, 1, "
             "'Lia', '12345678909', 20, 'RL', 0, 2024, 1, 'Registrada', '01.01.2024', 'S', 'S', 'N')",
             "insert into PENSAO_ALIMENTICIA (MATRICULA, ID_BENEFICIARIO, BENEFICIARIO, CPF, PERCENTUAL, INCIDENCIA, "
             "VALOR, ANO_INICIO, MES_INICIO, SITUACAO, DT_REF, IC_SALARIO, IC_DECIMO, IC_FERIAS) values (35, 2, "
             "'Davi', '52998224725', 0, 'RL', 300, 2024, 1, 'Registrada', '01.01.2024', 'S', 'N', 'N')"});
    AreaMdi area;
    TfReports modulo;
    TfProcessarRescisao* f = Abre();
    for (int matricula : {35, 20}) {
        Entra(f, matricula, kEmpregador, kMotivo02, kIndenizado, "", "15/07/2025");
        f->btnIncluirListaClick();
    }
    f->chkSelecionar->click();
    f->btnProcessarClick();
    EXPECT_TRUE(Mensagens().isEmpty());
    EXPECT_GT(dac->ComandoSelectDbl("select sum(VR_RUBRICA) from VERBA_RESCISORIA where MATRICULA = 35 and "
                                    "ID_RUBRICA = '2.100'",
                                    "Default"),
              300);
    const struct {
        const char* nome;
        const char* caixas;  // the values under boxes 28, 29 and 30
    } casos[] = {{"Vera", "20,00 06"}, {"Teresa", "06"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const QStringList linhas =
            TextoPdf(PastaWork + "2025_07_TermoRescisao_" + QString::fromLatin1(c.nome) + ".pdf").split(u'\n');
        qsizetype i = 0;
        while (i < linhas.size() && !linhas[i].contains(QStringLiteral("28 % PENSÃO ALIMENTÍCIA (TRCT)"))) ++i;
        ASSERT_LT(i + 1, linhas.size()) << linhas.join(u'\n').toStdString();
        EXPECT_TRUE(linhas[i].contains(QStringLiteral("29 % PENSÃO ALIMENTÍCIA (SAQUE FGTS)")));
        EXPECT_TRUE(linhas[i].contains(QStringLiteral("30 CATEGORIA DO TRABALHADOR")));
        qsizetype j = i + 1;
        while (j + 1 < linhas.size() && linhas[j].trimmed().isEmpty()) ++j;
        EXPECT_EQ(linhas[j].simplified(), QString::fromLatin1(c.caixas)) << linhas.join(u'\n').toStdString();
    }
    delete f;
}

namespace {

QStringList ItensCombo(const QComboBox* c)
{
    QStringList r;
    for (int i = 0; i < c->count(); ++i) r << c->itemText(i);
    return r;
}

} // namespace

// The reasons follow the initiative as soon as it changes, by mouse or by an
// arrow key, before the focus leaves it; a reason of another initiative is
// refused; the agreement chosen with the mouse is the one stored.
TEST_F(ExecutarRescisao, MotivosSeguemAIniciativaEscolhidaComOMouse)
{
    AreaMdi area;
    TfProcessarRescisao* f = Abre();
    TGravadorRelatorios relatorios;
    f->edMatricula->setText("21");
    f->edMatriculaExit();
    EXPECT_TRUE(f->edIniciativa->hasFocus());
    EXPECT_EQ(ItensCombo(f->edMotivo), MotivosIniciativa(kEmpregador));
    EXPECT_EQ(f->edMotivo->currentText(), kMotivo02);

    QTest::keyClick(f->edIniciativa, Qt::Key_Down);
    EXPECT_EQ(f->edIniciativa->currentText(), kEmpregado);
    EXPECT_EQ(ItensCombo(f->edMotivo), MotivosIniciativa(kEmpregado));
    EXPECT_EQ(f->edMotivo->currentText(), kMotivo07);

    EscolheComOMouse(f->edIniciativa, kAmbos);
    EXPECT_EQ(ItensCombo(f->edMotivo), QStringList{kMotivo33});
    EXPECT_EQ(f->edMotivo->currentText(), kMotivo33);
    // Clicking "Motivo" offers the agreement only.
    QTest::mouseClick(f->edMotivo, Qt::LeftButton);
    Processa();
    EXPECT_TRUE(f->edMotivo->view()->isVisible());
    EXPECT_EQ(ItensCombo(f->edMotivo), QStringList{kMotivo33});
    f->edMotivo->hidePopup();
    Processa();

    // A dismissal's reason beside "Ambos" (as the list held it before) never reaches the list.
    f->edMotivo->addItem(kMotivo02);
    f->edMotivo->setCurrentIndex(1);
    f->edDtRescisao->setText("15/05/2024");
    f->edDtRescisaoExit();
    QTest::mouseClick(f->btnIncluirLista, Qt::LeftButton);
    EXPECT_EQ(Mensagens(), QStringList{"O motivo \"" + kMotivo02 + "\" não pertence à iniciativa \"Ambos\"! "
                                       "Escolha o motivo de novo."});
    EXPECT_TRUE(f->cdsLista()->IsEmpty());

    // Chosen again with the mouse, the reason list is the agreement's once more.
    // Each choice says what it changes of the type and date entered: the
    // dismissal's worked notice keeps the date typed until a notice date is given;
    // the agreement's notice paid in lieu then empties the date.
    EscolheComOMouse(f->edIniciativa, kEmpregador);
    EXPECT_EQ(Mensagens(), QStringList{"Com a iniciativa \"Empregador\", o motivo passou a \"" + kMotivo02 +
                                       "\" e o aviso prévio a \"Trabalhado\": informe a data de início do aviso "
                                       "prévio, de que sai a data da rescisão, ou escolha o aviso prévio "
                                       "\"Indenizado\" para manter a rescisão em 15/05/2024."});
    EscolheComOMouse(f->edIniciativa, kAmbos);
    EXPECT_EQ(ItensCombo(f->edMotivo), QStringList{kMotivo33});
    EXPECT_EQ(Mensagens(), QStringList{"Com a iniciativa \"Ambos\", o motivo passou a \"" + kMotivo33 +
                                       "\" e o aviso prévio a \"Indenizado\".\r\n\r\nCom o aviso prévio "
                                       "\"Indenizado\", a data da rescisão (15/05/2024) foi apagada: informe a data "
                                       "da rescisão."});
    EscolheComOMouse(f->edTipo, kIndenizado);
    f->edDtRescisao->setText("15/05/2024");
    f->edDtRescisaoExit();
    QTest::mouseClick(f->btnIncluirLista, Qt::LeftButton);
    EXPECT_TRUE(Mensagens().isEmpty());
    ASSERT_TRUE(f->cdsLista()->Locate("MATRICULA", 21));
    EXPECT_EQ(f->cdsLista()->FieldByName("INICIATIVA")->AsString(), kAmbos);
    EXPECT_EQ(f->cdsLista()->FieldByName("MOTIVO")->AsString(), kMotivo33);

    f->chkSelecionar->click();
    f->btnProcessarClick();
    EXPECT_TRUE(Mensagens().isEmpty());
    EXPECT_EQ(dac->ComandoSelect("select trim(INICIATIVA) || '|' || trim(MOTIVO) || '|' || trim(TIPO) from RESCISAO "
                                 "where MATRICULA = 21",
                                 "Default"),
              "Ambos|" + kMotivo33 + "|Indenizado");
    // The notice of an agreement: half of 30 days of 1.500,00 / 30, not a dismissal's 1.500,00.
    EXPECT_EQ(dac->ComandoSelect("select cast(VR_RUBRICA as numeric(18, 2)) || '' from VERBA_RESCISORIA "
                                 "where MATRICULA = 21 and ID_RUBRICA = '1.069'",
                                 "Default"),
              "750.00");
    EXPECT_EQ(Documentos(relatorios, "21"), (QStringList{"TermoRescisao", "eSocial_DAE_Rescisao",
                                                         "eSocial_DAE_GuiaRescisoria", "eSocial_Verbas_Rescisorias"}));
    delete f;
}

// A resignation with a worked notice entered with the mouse, its fields in the
// orders a user takes: the type is the one chosen, never turned "Indenizado" by a
// field left or while a list shows; the notice date typed after a click reaches
// its field and gives the termination date. Processed, none pays 2.103 (the
// notice the employee owes when not working it). Chosen by the user, "Indenizado"
// does charge it: a month of the 2.000,00 salary.
TEST_F(ExecutarRescisao, AvisoTrabalhadoEntradoComOMouseEmQualquerOrdem)
{
    enum Passo { Iniciativa, Motivo, Tipo, Aviso, Rescisao };
    struct Caso {
        int matricula;
        std::vector<Passo> passos;
        QString tipo;
    };
    const Caso casos[] = {
        {40, {Iniciativa, Motivo, Tipo, Aviso}, kTrabalhado},
        {41, {Iniciativa, Tipo, Motivo, Aviso}, kTrabalhado},
        {42, {Iniciativa, Motivo, Aviso}, kTrabalhado},
        {43, {Iniciativa, Aviso, Motivo, Tipo}, kTrabalhado},
        {44, {Iniciativa, Tipo, Aviso, Motivo}, kTrabalhado},
        // The notice paid in lieu, by the user's own choice.
        {45, {Iniciativa, Motivo, Tipo, Rescisao}, kIndenizado},
    };
    QStringList sql;
    for (const Caso& k : casos)
        sql << QStringLiteral("insert into EMPREGADO (MATRICULA, NOME, ID_EMPREGADOR, ID_FUNCAO, DT_ADMISSAO, "
                              "DT_OPCAO_FGTS, SALARIO, CARGA_HORARIA_SEMANAL, SITUACAO) values (%1, 'Beatriz %1', 1, "
                              "1, '01.03.2023', '01.03.2023', 2000, 44, 'A')")
                   .arg(k.matricula)
            << QStringLiteral("insert into ALTERACAO_SALARIAL values (%1, '01.03.2023', 2023, 3, 2000)")
                   .arg(k.matricula);
    Executa(sql);
    AreaMdi area;
    TfProcessarRescisao* f = Abre();
    TGravadorRelatorios relatorios;
    QApplication::setActiveWindow(&area.janela);

    for (const Caso& k : casos) {
        SCOPED_TRACE(k.matricula);
        QTest::mouseClick(f->edMatricula, Qt::LeftButton);
        f->edMatricula->selectAll();
        QTest::keyClicks(static_cast<QWidget*>(nullptr), QString::number(k.matricula));
        QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Tab);
        Processa();
        ASSERT_EQ(f->edNoEmpregado->text(), QStringLiteral("Beatriz %1").arg(k.matricula));
        // What the user chose or typed so far stands after each step, and while a
        // list shows.
        QString tipo = kTrabalhado, aviso;
        const auto confere = [&] {
            EXPECT_EQ(f->edTipo->currentText(), tipo);
            // The field takes digits, and shows the slashes once left.
            EXPECT_EQ(f->edDtAvisoPrevio->text().remove(u'/'), aviso);
        };
        for (const Passo p : k.passos) {
            switch (p) {
            case Iniciativa:
                EscolheComOMouse(f->edIniciativa, kEmpregado, confere);
                break;
            case Motivo:
                EscolheComOMouse(f->edMotivo, kMotivo07, confere);
                break;
            case Tipo:
                EscolheComOMouse(f->edTipo, k.tipo, confere);
                tipo = k.tipo;
                break;
            case Aviso:
                QTest::mouseClick(f->edDtAvisoPrevio, Qt::LeftButton);
                Processa();
                aviso = QStringLiteral("01042024");
                // Typed where the focus is, as the keyboard does.
                QTest::keyClicks(static_cast<QWidget*>(nullptr), aviso);
                Processa();
                break;
            case Rescisao:
                QTest::mouseClick(f->edDtRescisao, Qt::LeftButton);
                Processa();
                QTest::keyClicks(static_cast<QWidget*>(nullptr), QStringLiteral("01042024"));
                Processa();
                break;
            }
            confere();
        }
        QTest::mouseClick(f->btnIncluirLista, Qt::LeftButton);
        Processa();
        EXPECT_TRUE(Mensagens().isEmpty());
        ASSERT_TRUE(f->cdsLista()->Locate("MATRICULA", k.matricula));
        TDataSet* d = f->cdsLista();
        EXPECT_EQ(d->FieldByName("MOTIVO")->AsString(), kMotivo07);
        EXPECT_EQ(d->FieldByName("TIPO")->AsString(), k.tipo);
        if (k.tipo == kTrabalhado) {
            // The employee's notice: 30 days from 01/04.
            EXPECT_EQ(DateToStr(d->FieldByName("DT_AVISO")->AsDateTime()), "01/04/2024");
            EXPECT_EQ(DateToStr(d->FieldByName("DT_RESCISAO")->AsDateTime()), "30/04/2024");
        } else {
            EXPECT_TRUE(d->FieldByName("DT_AVISO")->IsNull());
            EXPECT_EQ(DateToStr(d->FieldByName("DT_RESCISAO")->AsDateTime()), "01/04/2024");
        }
    }

    f->chkSelecionar->click();
    QTest::mouseClick(f->btnProcessar, Qt::LeftButton);
    Processa();
    EXPECT_TRUE(Mensagens().isEmpty());
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.matricula);
        const QString verba = QStringLiteral("select coalesce(sum(VR_RUBRICA), 0) from VERBA_RESCISORIA where "
                                             "MATRICULA = %1 and ID_RUBRICA = '%2'");
        EXPECT_EQ(dac->ComandoSelect(QStringLiteral("select trim(TIPO) from RESCISAO where MATRICULA = %1")
                                         .arg(k.matricula),
                                     "Default"),
                  k.tipo);
        EXPECT_DOUBLE_EQ(dac->ComandoSelectDbl(verba.arg(k.matricula).arg("2.103"), "Default"),
                         k.tipo == kTrabalhado ? 0.0 : 2000.0);
        // April worked to its last day: the whole salary.
        if (k.tipo == kTrabalhado)
            EXPECT_DOUBLE_EQ(dac->ComandoSelectDbl(verba.arg(k.matricula).arg("1.050"), "Default"), 2000.0);
    }
    delete f;
}

// With the keyboard the fields still lead on: Tab from a choice goes to the next
// field, and a notice date left empty on the way on makes the notice paid in lieu
// (the termination date is next). Going back leaves the worked notice, and so does
// a click on the reason list: while it shows nothing changes. Leaving a combo
// undoes nothing typed after it (the FGTS balance).
TEST_F(ProcessarRescisao, TecladoSegueOsCamposSemDesfazerEscolhas)
{
    AreaMdi area;
    TfProcessarRescisao* f = Abre();
    QApplication::setActiveWindow(&area.janela);
    QWidget* const teclado = nullptr;   // keys go where the focus is
    const auto tecla = [&](Qt::Key k, Qt::KeyboardModifiers m = {}) {
        QTest::keyClick(teclado, k, m);
        Processa();
    };
    QTest::mouseClick(f->edMatricula, Qt::LeftButton);
    QTest::keyClicks(teclado, "21");
    tecla(Qt::Key_Tab);
    ASSERT_TRUE(f->edIniciativa->hasFocus());
    tecla(Qt::Key_Down);
    EXPECT_EQ(f->edIniciativa->currentText(), kEmpregado);
    tecla(Qt::Key_Tab);
    EXPECT_TRUE(f->edMotivo->hasFocus());
    tecla(Qt::Key_Tab);
    EXPECT_TRUE(f->edTipo->hasFocus());
    tecla(Qt::Key_Tab);
    EXPECT_TRUE(f->edDtAvisoPrevio->hasFocus());

    // Back to the type: the notice is still to be dated.
    tecla(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(f->edTipo->hasFocus());
    EXPECT_EQ(f->edTipo->currentText(), kTrabalhado);
    tecla(Qt::Key_Tab);
    ASSERT_TRUE(f->edDtAvisoPrevio->hasFocus());
    // A click on the reason list from the empty notice date.
    EscolheComOMouse(f->edMotivo, kMotivo07, [&] {
        EXPECT_EQ(f->edTipo->currentText(), kTrabalhado);
        EXPECT_TRUE(f->edDtAvisoPrevio->isEnabled());
    });
    EXPECT_EQ(f->edTipo->currentText(), kTrabalhado);

    // On past the empty notice date: paid in lieu, said, the termination date next.
    QTest::mouseClick(f->edDtAvisoPrevio, Qt::LeftButton);
    tecla(Qt::Key_Tab);
    EXPECT_EQ(Mensagens(), QStringList{"Sem data de início do aviso prévio, o aviso prévio passou a \"Indenizado\"."});
    EXPECT_EQ(f->edTipo->currentText(), kIndenizado);
    EXPECT_TRUE(f->edDtRescisao->hasFocus());
    EXPECT_FALSE(f->edDtAvisoPrevio->isEnabled());

    // The worked notice chosen again takes its date.
    EscolheComOMouse(f->edTipo, kTrabalhado);
    ASSERT_TRUE(f->edDtAvisoPrevio->isEnabled());
    QTest::mouseClick(f->edDtAvisoPrevio, Qt::LeftButton);
    QTest::keyClicks(teclado, "01042024");
    tecla(Qt::Key_Tab);
    EXPECT_EQ(f->edTipo->currentText(), kTrabalhado);
    EXPECT_EQ(f->edDtAvisoPrevio->text(), "01/04/2024");
    EXPECT_EQ(f->edDtRescisao->text(), "30/04/2024");

    // A dismissal: the FGTS balance typed stays when the reason is left again.
    EscolheComOMouse(f->edIniciativa, kEmpregador);
    QTest::mouseClick(f->edVrSaldoFGTS, Qt::LeftButton);
    f->edVrSaldoFGTS->selectAll();
    QTest::keyClicks(teclado, "1234,56");
    QTest::mouseClick(f->edMotivo, Qt::LeftButton);
    Processa();
    f->edMotivo->hidePopup();
    Processa();
    QTest::mouseClick(f->edVrSaldoFGTS, Qt::LeftButton);
    Processa();
    EXPECT_EQ(f->edMotivo->currentText(), kMotivo02);
    EXPECT_EQ(f->edVrSaldoFGTS->text(), "1.234,56");
    EXPECT_TRUE(Mensagens().isEmpty());
    delete f;
}

// Maximising the window and restoring it is not opening it again: the employee
// entered and the options chosen stay.
TEST_F(ProcessarRescisao, MaximizarNaoLimpaAEntrada)
{
    AreaMdi area;
    TfProcessarRescisao* f = Abre();
    Entra(f, 21, kEmpregador, kMotivo02, kTrabalhado, "01/03/2024", "");
    f->chkIndenizarContrato->setChecked(false);
    for (const bool maximiza : {true, false}) {
        if (maximiza) f->SubJanela()->showMaximized();
        else f->SubJanela()->showNormal();
        Processa();
        EXPECT_EQ(f->SubJanela()->isMaximized(), maximiza);
        EXPECT_EQ(f->edNoEmpregado->text(), "Ursula");
        EXPECT_EQ(f->edDtRescisao->text(), "30/03/2024");
        EXPECT_FALSE(f->chkIndenizarContrato->isChecked());
    }
    delete f;
}

namespace {

// Four employees of employer 2 in Rio Branco (no city holiday in June 2025: 25
// working days, 5 Sundays), alike: admitted 01/01/2024 on 2.200,00 (hourly 10,00 by
// 220 hours), 44 weekly hours by day, 10 h of overtime at 50 % on 15/01, 14/02,
// 14/03, 15/04 and 15/05/2025. Terminated on 30/06/2025 with the notice paid in lieu,
// 33 days to 02/08/2025: 6 avos of the 13th and of the open vacation period
// (01/01/2025) to the termination, 7 to the projected date.
//
// The averages over January to June: 50 h / 6 = 8,33 h a month, 125,00 at 15,00 an
// hour and the rest-day reflex 125,00 x 5 / 25 = 25,00; 150,00 a month, 75,00 for the
// 6 avos (62,50 and 12,50). The 13th and the vacation with the projection are
// (2.200,00 + 150,00) x 7 / 12 = 1.370,83 each: 1.100,00 + 75,00 + 195,83.
class ProjecaoDoAviso : public ProcessarRescisao {
protected:
    void SetUp() override
    {
        ProcessarRescisao::SetUp();
        if (HasFatalFailure()) return;
        QStringList sql{"insert into EMPREGADOR (ID_EMPREGADOR, NOME, CIDADE, ESTADO) values (2, 'Lúcia', "
                        "'Rio Branco', 'AC')",
                        "insert into PARAMETRO_EMPREGADOR (ID_EMPREGADOR, ID_MUNICIPIO) values (2, 1)"};
        const std::pair<int, const char*> empregados[] = {{30, "Marta"}, {31, "Neide"}, {32, "Paula"}, {33, "Rita"}};
        for (const auto& [matricula, nome] : empregados) {
            sql << QStringLiteral("insert into EMPREGADO (MATRICULA, NOME, ID_EMPREGADOR, ID_FUNCAO, DT_ADMISSAO, "
                                  "DT_OPCAO_FGTS, SALARIO, CARGA_HORARIA_SEMANAL, SITUACAO) values (%1, '%2', 2, "
                                  "1, '01.01.2024', '01.01.2024', 2200, 44, 'A')")
                       .arg(matricula)
                       .arg(QString::fromLatin1(nome))
                << QStringLiteral("insert into ALTERACAO_SALARIAL values (%1, '01.01.2024', 2024, 1, 2200)")
                       .arg(matricula);
            for (const char* dia : {"Segunda", "Terça", "Quarta", "Quinta", "Sexta"})
                sql << QStringLiteral("insert into JORNADA values (%1, '%2', '08:00', '12:00', '13:00', '17:00')")
                           .arg(matricula)
                           .arg(QString::fromUtf8(dia));
            sql << QStringLiteral("insert into JORNADA values (%1, 'Sábado', '08:00', '12:00', '', '')").arg(matricula);
            for (const auto& [data, mes] : {std::pair{"15.01.2025", 1}, {"14.02.2025", 2}, {"14.03.2025", 3},
                                            {"15.04.2025", 4}, {"15.05.2025", 5}})
                sql << QStringLiteral("insert into HORA_EXTRA (MATRICULA, DATA, PERIODO, ANO, MES, PC_ADICIONAL, "
                                      "PC_NOTURNO, QT_HORAS, VR_HORAS, VR_REFLEXO_DSR, OJ394) values (%1, '%2', "
                                      "'D', 2025, %3, 50, 0, 10, 150, 30, '0')")
                           .arg(matricula)
                           .arg(QString::fromLatin1(data))
                           .arg(mes);
        }
        Executa(sql);
    }
    // Entered with the notice paid in lieu on 30/06/2025, and ticked.
    void Lista(TfProcessarRescisao* f, int matricula, const QString& iniciativa, const QString& motivo)
    {
        Entra(f, matricula, iniciativa, motivo, kIndenizado, "", "30/06/2025");
        EXPECT_EQ(f->edDtProjetada->text(), "02/08/2025") << matricula;
        f->btnIncluirListaClick();
        ASSERT_TRUE(f->cdsLista()->Locate("MATRICULA", matricula));
        f->cdsLista()->Edit();
        f->cdsLista()->FieldByName("PROCESSAR")->SetAsBoolean(true);
        f->cdsLista()->Post();
    }
    // The stored item of the termination (0 when there is none).
    double Verba(int matricula, const char* rubrica)
    {
        return dac->ComandoSelectDbl(QStringLiteral("select coalesce(sum(VR_RUBRICA), 0) from VERBA_RESCISORIA "
                                                    "where MATRICULA = %1 and ID_RUBRICA = '%2'")
                                         .arg(matricula)
                                         .arg(QString::fromLatin1(rubrica)),
                                     "Default");
    }
    QString Tributacao(int matricula, const char* rubrica)
    {
        return dac->ComandoSelect(QStringLiteral("select TRIBUTACAO from VERBA_RESCISORIA where MATRICULA = %1 "
                                                 "and ID_RUBRICA = '%2'")
                                      .arg(matricula)
                                      .arg(QString::fromLatin1(rubrica)),
                                  "Default")
            .trimmed();
    }
};

} // namespace

// The projection adds each projected avo's share of the monthly average once, for a
// dismissal (02) and an indirect dismissal (17); an agreement (33) projects the
// contract too, and pays half of what the projection adds.
TEST_F(ProjecaoDoAviso, ProjecaoContaAsMediasUmaVez)
{
    AreaMdi area;
    TfProcessarRescisao* f = Abre();
    TGravadorRelatorios relatorios;
    Lista(f, 30, kEmpregador, kMotivo02);
    Lista(f, 31, kEmpregado, kMotivo17);
    Lista(f, 32, kAmbos, kMotivo33);
    f->btnProcessarClick();
    EXPECT_TRUE(Mensagens().isEmpty());

    struct Caso {
        int matricula;
        double projecao;   // 1.070 and 1.071 alike
    };
    // 33: half of 195,83, rounded.
    for (const Caso& k : {Caso{30, 195.83}, Caso{31, 195.83}, Caso{32, 97.92}}) {
        SCOPED_TRACE(k.matricula);
        EXPECT_DOUBLE_EQ(Verba(k.matricula, "1.063"), 1100.00);
        EXPECT_DOUBLE_EQ(Verba(k.matricula, "1.076"), 62.50);
        EXPECT_DOUBLE_EQ(Verba(k.matricula, "1.077"), 12.50);
        EXPECT_DOUBLE_EQ(Verba(k.matricula, "1.070"), k.projecao);
        EXPECT_DOUBLE_EQ(Verba(k.matricula, "1.065"), 1100.00);
        EXPECT_DOUBLE_EQ(Verba(k.matricula, "1.100"), 62.50);
        EXPECT_DOUBLE_EQ(Verba(k.matricula, "1.101"), 12.50);
        EXPECT_DOUBLE_EQ(Verba(k.matricula, "1.071"), k.projecao);
    }
    EXPECT_DOUBLE_EQ(ArredondaValor(Verba(30, "1.063") + Verba(30, "1.076") + Verba(30, "1.077") + Verba(30, "1.070"), 2),
                     1370.83);
    // The agreement's notice: half of 33 days of 73,33.
    EXPECT_DOUBLE_EQ(Verba(32, "1.069"), 1210.00);
    delete f;
}

// The 13th's projection is inside the 13th's INSS base, and its item says so; with
// "Não tributar projeção décimo indenizado (INSS, IRRF)" ticked it is outside both.
TEST_F(ProjecaoDoAviso, ProjecaoDoDecimoComAIncidenciaDaBase)
{
    AreaMdi area;
    TfProcessarRescisao* f = Abre();
    TGravadorRelatorios relatorios;
    Lista(f, 30, kEmpregador, kMotivo02);
    Entra(f, 33, kEmpregador, kMotivo02, kIndenizado, "", "30/06/2025");
    f->chkNaoTributarAvisoIndenizadoDecimo->setChecked(true);
    f->btnIncluirListaClick();
    f->chkSelecionar->click();
    f->btnProcessarClick();
    EXPECT_TRUE(Mensagens().isEmpty());

    EXPECT_EQ(Tributacao(30, "1.070"), "SSS");
    const double base = 1100.00 + 62.50 + 12.50 + 195.83;
    EXPECT_DOUBLE_EQ(Verba(30, "2.114"), INSS(base, "2025", "6").Valor);
    EXPECT_EQ(Tributacao(33, "1.070"), "NNS");
    EXPECT_DOUBLE_EQ(Verba(33, "2.114"), INSS(base - 195.83, "2025", "6").Valor);
    delete f;
}

// ---------------------------------------------------------------- entry controls

// The reasons' list draws its items as enabled text, though the combo was still
// disabled when the window was shown.
TEST_F(ProcessarRescisao, MotivosDesenhadosComoHabilitados)
{
    AreaMdi area;
    TfProcessarRescisao* f = Abre();
    f->edMatricula->setText("20");
    f->edMatriculaExit();
    Escolhe(f->edIniciativa, kEmpregador);
    f->edIniciativaExit();
    ASSERT_TRUE(f->edMotivo->isEnabled());
    ASSERT_EQ(f->edMotivo->currentText(), kMotivo02);
    f->edMotivo->showPopup();
    Processa();
    QAbstractItemView* lista = f->edMotivo->view();
    ASSERT_TRUE(lista->isVisible());
    // Reason 01, not the selected one: its darkest pixel is the text's colour.
    const QImage imagem = lista->viewport()->grab(lista->visualRect(lista->model()->index(0, 0))).toImage();
    int escuro = 255;
    for (int y = 0; y < imagem.height(); ++y)
        for (int x = 0; x < imagem.width(); ++x) escuro = std::min(escuro, qGray(imagem.pixel(x, y)));
    const int ativo = qGray(f->edMotivo->palette().color(QPalette::Active, QPalette::Text).rgb());
    const int cinza = qGray(f->edMotivo->palette().color(QPalette::Disabled, QPalette::Text).rgb());
    ASSERT_GT(cinza - ativo, 60);
    EXPECT_LT(escuro, (ativo + cinza) / 2) << escuro;
    f->edMotivo->hidePopup();
    delete f;
}

// The FGTS balance keeps its cents when the field is left and goes so to the list.
TEST_F(ProcessarRescisao, SaldoFGTSComCentavos)
{
    AreaMdi area;
    TfProcessarRescisao* f = Abre();
    QApplication::setActiveWindow(&area.janela);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&area.janela));
    Entra(f, 20, kEmpregador, kMotivo02, kIndenizado, "", "15/05/2024");
    ASSERT_TRUE(f->edVrSaldoFGTS->isEnabled());
    f->edVrSaldoFGTS->setFocus(Qt::TabFocusReason);
    f->edVrSaldoFGTS->selectAll();
    QTest::keyClicks(f->edVrSaldoFGTS, "4500");
    f->edDtRescisao->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(f->edVrSaldoFGTS->text(), "4.500,00");

    f->edVrSaldoFGTS->setFocus(Qt::TabFocusReason);
    f->edVrSaldoFGTS->selectAll();
    QTest::keyClicks(f->edVrSaldoFGTS, "4500,75");
    f->btnIncluirListaClick();
    ASSERT_TRUE(f->cdsLista()->Locate("MATRICULA", 20));
    EXPECT_DOUBLE_EQ(f->cdsLista()->FieldByName("SALDO_FGTS")->AsFloat(), 4500.75);
    delete f;
}

// The preview's columns show their whole heading ("IRRF", not "IR"), with the
// larger font of a user's desktop too.
TEST_F(ProcessarRescisao, VisaoPreviaMostraCabecalhosInteiros)
{
    const QFont anterior = QApplication::font();
    const auto volta = qScopeGuard([&] { QApplication::setFont(anterior); });
    QFont maior = anterior;
    maior.setPointSize(11);
    QApplication::setFont(maior);
    AreaMdi area;
    TfProcessarRescisao* f = Abre();
    QHeaderView* cabecalho = f->listVisaoPrevia->header();
    for (int c = 0; c < cabecalho->count(); ++c)
        EXPECT_GE(cabecalho->sectionSize(c), cabecalho->sectionSizeHint(c))
            << f->listVisaoPrevia->headerItem()->text(c).toStdString();
    delete f;
}

// ---------------------------------------------------------------- the month's FGTS on one mirror

// Five employees of 2.000,00 admitted 01/01/2024, terminated in July 2025 through
// the window, one per reason. The FGTS 8 % and 3,2 % the termination stores are
// owed whatever the reason; each reaches exactly one mirror: the termination guide
// for 02 and 33, the termination's DAE mirror (due with the month's DAE) for the
// reasons whose guide stays zero. The month's salary mirrors, whose salary the
// termination removes, show none of it. The figures: a 15-day balance of 967,74
// (14 days, 903,23, for the worked notice of 07), 7/12 of the 13th (6/12 for 07,
// none for 01), the notice of 33 days in lieu for 02 (half of it for 33).
TEST_F(ExecutarRescisao, FGTSDoMesEmUmSoEspelhoPorMotivo)
{
    QStringList sql;
    for (int m = 30; m <= 34; ++m)
        sql << QStringLiteral("insert into EMPREGADO (MATRICULA, NOME, ID_EMPREGADOR, ID_FUNCAO, DT_ADMISSAO, "
                              "DT_OPCAO_FGTS, SALARIO, CARGA_HORARIA_SEMANAL, SITUACAO) values (%1, 'Pessoa %1', 1, "
                              "1, '01.01.2024', '01.01.2024', 2000, 44, 'A')")
                   .arg(m)
            << QStringLiteral("insert into ALTERACAO_SALARIAL values (%1, '01.01.2024', 2024, 1, 2000)").arg(m);
    Executa(sql);

    struct Caso {
        int matricula;
        const QString& iniciativa;
        const QString& motivo;
        const QString& tipo;
        const char* aviso;
        const char* rescisao;
        double guia;                 // FGTS and 3,2 % on the termination guide
        double fgts, icFGTS, total;  // on the termination's DAE mirror (total: -1 unchecked)
    };
    const Caso casos[] = {
        {30, kEmpregador, kMotivo01, kIndenizado, "", "15/07/2025", 0, 77.42, 30.97, 266.13},
        {31, kEmpregador, kMotivo02, kIndenizado, "", "15/07/2025", 504.13, 0, 0, -1},
        {32, kEmpregado, kMotivo07, kTrabalhado, "15/06/2025", "", 0, 152.26, 60.90, 523.39},
        {33, kEmpregador, kMotivo10, kIndenizado, "", "15/07/2025", 0, 170.75, 68.30, 586.95},
        {34, kAmbos, kMotivo33, kIndenizado, "", "15/07/2025", 371.59, 0, 0, -1},
    };

    AreaMdi area;
    TfReports modulo;
    TfProcessarRescisao* f = Abre();
    // The window's calls are recorded; each mirror is then shown by the report
    // module with the window's arguments, and its row kept.
    TGravadorRelatorios relatorios;
    SeamLinhas linha(modulo.cdsDAE);
    rk::SeamRelatorioGuard guarda(&linha);
    const auto mostra = [&](TDataSet* tabela, const std::function<void()>& gera) {
        linha.tabela = tabela;
        linha.linhas.clear();
        gera();
        return linha.linhas.empty() ? QMap<QString, QVariant>() : linha.linhas.front();
    };
    QHash<QString, QMap<QString, QVariant>> dae, guia;
    relatorios.aoChamar = [&](const TGravadorRelatorios::Chamada& c) {
        const QString m = c.Argumento("AMatricula"), d = c.Argumento("ADtRescisao");
        if (c.metodo == "eSocial_DAE_Rescisao")
            dae[m] = mostra(modulo.cdsDAE, [&] {
                modulo.eSocial_DAE_Rescisao(m, d, "", false, false, true, false, false, 1, false);
            });
        else if (c.metodo == "eSocial_DAE_GuiaRescisoria")
            guia[m] = mostra(modulo.cdsDAEGuiaRescisoria, [&] {
                modulo.eSocial_DAE_GuiaRescisoria(m, d, "", false, false, true, false, false, 1, false);
            });
    };

    for (const Caso& k : casos) {
        Entra(f, k.matricula, k.iniciativa, k.motivo, k.tipo, k.aviso, k.rescisao);
        f->btnIncluirListaClick();
    }
    f->chkSelecionar->click();
    f->btnProcessarClick();
    EXPECT_TRUE(Mensagens().isEmpty());

    const auto v = [](const QMap<QString, QVariant>& l, const char* campo) {
        return l.value(QString::fromLatin1(campo)).toDouble();
    };
    const auto soma = [&](int matricula, const char* colunas, const char* referencias) {
        return ArredondaValor(dac->ComandoSelectDbl(QStringLiteral("select coalesce(sum(%1), 0) from SIMPLES where "
                                                                   "MATRICULA = %2 and ANO = 2025 and MES = 7 and "
                                                                   "ID_REFERENCIA in (%3)")
                                                        .arg(QString::fromLatin1(colunas))
                                                        .arg(matricula)
                                                        .arg(QString::fromLatin1(referencias)),
                                                    "Default"),
                              2);
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.motivo.toStdString());
        const QString m = QString::number(k.matricula);
        ASSERT_TRUE(dae.contains(m) && guia.contains(m));
        const auto& d = dae[m];
        const auto& g = guia[m];
        const double guardado = soma(k.matricula, "VR_FGTS + VR_IC_FGTS", "31,32,33,34");
        EXPECT_DOUBLE_EQ(guardado, ArredondaValor(k.guia + k.fgts + k.icFGTS, 2));

        EXPECT_DOUBLE_EQ(v(g, "vr_recolher"), k.guia);
        EXPECT_DOUBLE_EQ(v(d, "vr_fgts"), k.fgts);
        EXPECT_DOUBLE_EQ(v(d, "vr_ic_fgts"), k.icFGTS);
        if (k.total >= 0) EXPECT_DOUBLE_EQ(v(d, "vr_total"), k.total);
        // On the DAE mirror with their bases and the month's due date (Thursday 07/08).
        if (k.fgts > 0) {
            EXPECT_DOUBLE_EQ(v(d, "vr_base_fgts"), soma(k.matricula, "VR_BASE_FGTS", "31,32,33"));
            EXPECT_DOUBLE_EQ(v(d, "vr_base_fgts_decimo"), soma(k.matricula, "VR_BASE_FGTS", "34"));
            EXPECT_EQ(d.value("dt_vencimento_fgts").toString().trimmed(), "07/08/2025");
        }

        // The month's salary mirrors (July and August) show none of it again.
        double mensal = 0;
        for (const char* mes : {"7", "8"}) {
            const auto s = mostra(modulo.cdsDAE, [&] {
                modulo.eSocial_DAE_Salario(m, "2025", mes, "", false, false, true, false, false, 1, false);
            });
            mensal += v(s, "vr_fgts") + v(s, "vr_ic_fgts");
        }
        EXPECT_DOUBLE_EQ(ArredondaValor(v(g, "vr_recolher") + v(d, "vr_fgts") + v(d, "vr_ic_fgts") + mensal, 2),
                         guardado);
    }
    delete f;
}

// The accident insurance (GILRAT, 0,8 %) on the 13th at termination nets what the
// year's 13th guides charged, as its INSS does. 3.000,00 from 01/01/2024, dismissed
// without cause on 31/12/2025, notice indemnified: the statement's 13th is 3.000,00
// and the projected avo's 250,00, 26,00 of insurance. After both instalments of the
// 13th run (its 24,00 on 3.000,00 in December) only 2,00 are left: the mirror shows
// the month's 24,00 and 2,00, the eSocial summary of 12/2025 the 13th's 24,00 too.
// After the advance alone (no insurance on it) all 26,00 are due.
TEST_F(ExecutarRescisao, GILRATDoDecimoDescontaOQueAFolhaDoDecimoRecolheu)
{
    struct Caso {
        int matricula;
        const char* nome;
        bool segunda;        // the 13th run paid the second instalment in December
        double satDecimo;    // SIMPLES 34
        double espelho;      // the termination's DAE mirror
        double resumo;       // the eSocial summary of 12/2025
    };
    const Caso casos[] = {
        {60, "Celina", true, 2.00, 26.00, 50.00},
        {61, "Dalva", false, 26.00, 50.00, 50.00},
    };
    QStringList sql;
    for (const Caso& c : casos)
        sql << QStringLiteral("insert into EMPREGADO (MATRICULA, NOME, ID_EMPREGADOR, ID_FUNCAO, DT_ADMISSAO, "
                              "DT_OPCAO_FGTS, SALARIO, CARGA_HORARIA_SEMANAL, SITUACAO) values (%1, '%2', 1, 1, "
                              "'01.01.2024', '01.01.2024', 3000, 44, 'A')")
                   .arg(c.matricula)
                   .arg(QLatin1String(c.nome))
            << QStringLiteral("insert into ALTERACAO_SALARIAL values (%1, '01.01.2024', 2024, 1, 3000)")
                   .arg(c.matricula);
    Executa(sql);

    AreaMdi area;
    TfReports modulo;
    TGravadorRelatorios relatorios;
    ProcessaDecimo(2025, 11, false, {"Celina", "Dalva"});
    ProcessaDecimo(2025, 12, true, {"Celina"});
    ASSERT_DOUBLE_EQ(dac->ComandoSelectDbl("select VR_SAT from SIMPLES where MATRICULA = 60 and ANO = 2025 and "
                                           "MES = 12 and ID_REFERENCIA = 22",
                                           "Default"),
                     24.00);
    TfProcessarRescisao* f = Abre();
    for (const Caso& c : casos) Lista(f, c.matricula, "31/12/2025");
    QTest::mouseClick(f->btnProcessar, Qt::LeftButton);
    Processa();
    EXPECT_TRUE(Mensagens().isEmpty());
    delete f;

    SeamLinhas linha(modulo.cdsDAE);
    rk::SeamRelatorioGuard guarda(&linha);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const QString m = QString::number(c.matricula);
        EXPECT_EQ(dac->ComandoSelect("select cast(VR_BASE_SAT as numeric(18, 2)) || ':' || cast(VR_SAT as numeric(18, "
                                     "2)) from SIMPLES where MATRICULA = " + m +
                                         " and ANO = 2025 and MES = 12 and ID_REFERENCIA = 34",
                                     "Default")
                      .trimmed(),
                  QStringLiteral("3250.00:%1").arg(c.satDecimo, 0, 'f', 2));
        linha.tabela = modulo.cdsDAE;
        modulo.eSocial_DAE_Rescisao(m, "31/12/2025", "", false, false, true, false, false, 1, false);
        EXPECT_DOUBLE_EQ(linha.V("vr_sat"), c.espelho);
        EXPECT_DOUBLE_EQ(linha.V("vr_base_sat_decimo"), 3250.00);
        linha.tabela = modulo.cdsESResumoFolha;
        modulo.eSocial_ResumoFolha("1", "Helena", "2025", "12", "52998224725", m, "", "frx", false, 0);
        EXPECT_DOUBLE_EQ(linha.V("SAT"), c.resumo);
    }
}

// "Calcular adicional noturno" on the 12x36 shift 19:00-07:00 (7 night clock hours)
// counts the shifts of the days due from the 1st up to the day before the
// termination on 20/12/2025, at 1.500,00 for 44 hours (6,82 an hour): a day before
// the admission or of a leave is no day of the contract's work. Ursula, on sick pay
// from 01 to 10/12, has 9 days due: 5 shifts, 35 clock hours, 40 hours, 54,56 (the
// 19 days gave 10 shifts and 109,12). Alice, admitted on 05/12, has 15: 8 shifts,
// 64 hours, 87,30.
TEST_F(ExecutarRescisao, AdicionalNoturnoDaEscala12x36SoNosDiasDevidos)
{
    Executa({"insert into EMPREGADO (MATRICULA, NOME, ID_EMPREGADOR, ID_FUNCAO, DT_ADMISSAO, DT_OPCAO_FGTS, "
             "SALARIO, CARGA_HORARIA_SEMANAL, SITUACAO) values (28, 'Alice', 1, 1, '05.12.2025', '05.12.2025', "
             "1500, 44, 'A')",
             "insert into ALTERACAO_SALARIAL values (28, '05.12.2025', 2025, 12, 1500)",
             "insert into AUXILIO_DOENCA (MATRICULA, DT_INICIO, DT_FIM) values (21, '01.12.2025', '10.12.2025')",
             "insert into JORNADA (MATRICULA, DIA_SEMANA, ENT_1, SAI_1) values (21, 'Domingo', '19:00', '07:00')",
             "insert into JORNADA (MATRICULA, DIA_SEMANA, ENT_1, SAI_1) values (28, 'Domingo', '19:00', '07:00')"});
    struct Caso {
        int matricula;
        const char* linha;
    };
    const Caso casos[] = {{21, "1.080|54.56|40.00"}, {28, "1.080|87.30|64.00"}};
    AreaMdi area;
    TfProcessarRescisao* f = Abre();
    TGravadorRelatorios relatorios;
    for (const Caso& c : casos) {
        f->chkCalcularAdicionalNoturno->setChecked(true);
        Lista(f, c.matricula, "20/12/2025");
    }
    f->btnProcessarClick();
    Processa();
    EXPECT_EQ(Mensagens().filter("Erro"), QStringList{});
    for (const Caso& c : casos)
        EXPECT_EQ(dac->ComandoSelect(QStringLiteral("select trim(ID_RUBRICA) || '|' || cast(VR_RUBRICA as "
                                                    "numeric(15, 2)) || '|' || cast(QUANTIDADE as numeric(15, 2)) "
                                                    "from VERBA_RESCISORIA where MATRICULA = %1 and ID_RUBRICA = "
                                                    "'1.080'")
                                         .arg(c.matricula),
                                     "Default"),
                  QString::fromLatin1(c.linha))
            << c.matricula;
    delete f;
}

// No window grows past the main window's area: in an area narrower than the
// termination window's own size, though wide enough for its controls, with
// employees of two initiatives in its list (01 and 07) and one of them
// previewed, the window stays inside the area with its title buttons,
// "Opções-padrão" and the preview's last column; the lists scroll instead.
TEST_F(ProcessarRescisao, JanelaCabeNaAreaDaJanelaPrincipal)
{
    AreaMdiTeste area(1020, 860);
    TfProcessarRescisao* f = Abre();
    Entra(f, 20, kEmpregador, kMotivo01, kIndenizado, "", "15/05/2024");
    f->btnIncluirListaClick();
    Entra(f, 21, kEmpregado, kMotivo07, kIndenizado, "", "15/05/2024");
    f->btnIncluirListaClick();
    ASSERT_EQ(f->cdsLista()->RecordCount(), 2);
    Clica(f, 21);
    Processa();
    QWidget* vista = area.area->viewport();
    ASSERT_LE(f->SubJanela()->minimumSizeHint().width(), vista->width());
    // Its own size is larger: held at the area.
    EXPECT_EQ(f->SubJanela()->width(), vista->width());
    EXPECT_TRUE(vista->rect().contains(f->SubJanela()->geometry())) << f->SubJanela()->geometry().right();
    const auto direita = [vista](QWidget* w, int x) { return w->mapTo(vista, QPoint(x, 0)).x(); };
    EXPECT_LE(direita(f->btnOpcoesPadrao, f->btnOpcoesPadrao->width()), vista->width());
    QHeaderView* cabecalho = f->listVisaoPrevia->header();
    const int fgts = cabecalho->sectionViewportPosition(7) + cabecalho->sectionSize(7);
    EXPECT_LE(fgts, f->listVisaoPrevia->viewport()->width());
    EXPECT_LE(direita(f->listVisaoPrevia->viewport(), fgts), vista->width());
    EXPECT_TRUE(f->grdLista->horizontalScrollBar()->isVisible());
    delete f;
}

namespace {

// A desktop style that draws a combo's list as a menu, the current item with its
// mark in a wide column of its own that the item's size counts.
class EstiloListaMenu : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    static constexpr int kColunaMarca = 40;
    int styleHint(StyleHint h, const QStyleOption* o, const QWidget* w, QStyleHintReturn* r) const override
    {
        if (h == SH_ComboBox_Popup) return 1;
        return QProxyStyle::styleHint(h, o, w, r);
    }
    QSize sizeFromContents(ContentsType t, const QStyleOption* o, const QSize& s, const QWidget* w) const override
    {
        QSize r = QProxyStyle::sizeFromContents(t, o, s, w);
        if (t == CT_MenuItem) r.rwidth() += kColunaMarca;
        return r;
    }
    void drawControl(ControlElement e, const QStyleOption* o, QPainter* p, const QWidget* w) const override
    {
        const auto* item = e == CE_MenuItem ? qstyleoption_cast<const QStyleOptionMenuItem*>(o) : nullptr;
        if (!item) return QProxyStyle::drawControl(e, o, p, w);
        QStyleOptionMenuItem c(*item);
        if (c.checked) p->drawText(QRect(c.rect.left(), c.rect.top(), kColunaMarca, c.rect.height()), Qt::AlignCenter,
                                   QStringLiteral("✓"));
        c.rect.adjust(kColunaMarca, 0, 0, 0);
        QProxyStyle::drawControl(e, &c, p, w);
    }
};

// Where the drawing of a list item ends when it has all the room it wants.
int FimDoItem(QAbstractItemView* lista, const QModelIndex& indice)
{
    const int altura = lista->visualRect(indice).height();
    QImage imagem(2000, altura, QImage::Format_RGB32);
    imagem.fill(Qt::white);
    QStyleOptionViewItem o;
    o.initFrom(lista);
    o.rect = QRect(0, 0, imagem.width(), altura);
    o.state &= ~QStyle::State_Selected;
    {
        QPainter p(&imagem);
        lista->itemDelegateForIndex(indice)->paint(&p, o, indice);
    }
    const QRgb fundo = imagem.pixel(imagem.width() - 1, altura / 2);
    int fim = -1;
    for (int x = 0; x < imagem.width(); ++x)
        for (int y = 0; y < altura; ++y)
            if (imagem.pixel(x, y) != fundo) fim = x;
    return fim;
}

} // namespace

// The reason list opens wide enough for its longest reason as the list draws it,
// the mark beside the current one included: "(art. 484-A da CLT)" whole.
TEST_F(ProcessarRescisao, ListaDeMotivosInteiraComAMarca)
{
    const QString anterior = QApplication::style()->name();
    QApplication::setStyle(new EstiloListaMenu(QStyleFactory::create(QStringLiteral("Windows"))));
    const auto restaura = qScopeGuard([&] { QApplication::setStyle(QStyleFactory::create(anterior)); });
    AreaMdi area;
    TfProcessarRescisao* f = Abre();
    for (const QString& iniciativa : {kAmbos, kEmpregado}) {
        SCOPED_TRACE(iniciativa.toStdString());
        f->edMatricula->setText("21");
        f->edMatriculaExit();
        Escolhe(f->edIniciativa, iniciativa);
        f->edIniciativaExit();
        f->edMotivo->showPopup();
        Processa();
        QAbstractItemView* lista = f->edMotivo->view();
        ASSERT_TRUE(lista->isVisible());
        for (int i = 0; i < f->edMotivo->count(); ++i) {
            const QModelIndex indice = lista->model()->index(i, f->edMotivo->modelColumn());
            EXPECT_LT(FimDoItem(lista, indice), lista->viewport()->width()) << f->edMotivo->itemText(i).toStdString();
        }
        f->edMotivo->hidePopup();
        Processa();
    }
    delete f;
}

// After "Incluir na Lista" the entry shows the pair just listed, and a row
// re-opened the pair it was listed with: a resignation (07) beside the
// employee's initiative, never the employer's.
TEST_F(ProcessarRescisao, IncluirNaListaMantemAIniciativaDoMotivo)
{
    AreaMdi area;
    TfProcessarRescisao* f = Abre();
    Entra(f, 20, kEmpregador, kMotivo01, kIndenizado, "", "15/05/2024");
    QTest::mouseClick(f->btnIncluirLista, Qt::LeftButton);
    Entra(f, 21, kEmpregado, kMotivo07, kIndenizado, "", "15/05/2024");
    QTest::mouseClick(f->btnIncluirLista, Qt::LeftButton);
    Processa();
    ASSERT_EQ(Coluna(f, "INICIATIVA"), (QStringList{kEmpregador, kEmpregado}));
    EXPECT_EQ(f->edIniciativa->currentText() + " | " + f->edMotivo->currentText(), kEmpregado + " | " + kMotivo07);
    QTest::mouseClick(f->btnOpcoesPadrao, Qt::LeftButton);
    Clica(f, 21);
    Processa();
    EXPECT_EQ(f->edIniciativa->currentText() + " | " + f->edMotivo->currentText(), kEmpregado + " | " + kMotivo07);
    ASSERT_TRUE(f->cdsLista()->Locate("MATRICULA", 20));
    f->grdListaDblClick();
    Processa();
    EXPECT_EQ(f->edIniciativa->currentText() + " | " + f->edMotivo->currentText(), kEmpregador + " | " + kMotivo01);
    delete f;
}

// ---------------------------------------------------------------- the reason the contract allows

namespace {

// An employee of employer 1 on 2.000,00: open-ended, or on a fixed term of 45 + 45
// days.
QStringList EmpregadoContrato(int matricula, const char* admissao, bool prazoDeterminado)
{
    const QDate d = QDate::fromString(QString::fromLatin1(admissao), "dd.MM.yyyy");
    return {QStringLiteral("insert into EMPREGADO (MATRICULA, NOME, ID_EMPREGADOR, ID_FUNCAO, DT_ADMISSAO, "
                           "DT_OPCAO_FGTS, SALARIO, CARGA_HORARIA_SEMANAL, SITUACAO, PRAZO_CONTRATO, "
                           "PRAZO_PRORROGACAO) values (%1, 'Carmem %1', 1, 1, '%2', '%2', 2000, 44, 'A', %3, %3)")
                .arg(matricula)
                .arg(QString::fromLatin1(admissao))
                .arg(prazoDeterminado ? 45 : 0),
            QStringLiteral("insert into ALTERACAO_SALARIAL values (%1, '%2', %3, %4, 2000)")
                .arg(matricula)
                .arg(QString::fromLatin1(admissao))
                .arg(d.year())
                .arg(d.month())};
}

} // namespace

// Every change the fixed-term rule makes to the reason chosen is said before the
// row is listed, naming both reasons and why; answered Yes, the entry and the row
// show the reason processed, and that is the one saved. The fixed terms run from
// 01/03/2025 for 45 + 45 days, to 29/05/2025; the open-ended contracts from
// 01/06/2023.
TEST_F(ExecutarRescisao, MotivoQueOContratoNaoAdmiteSoComOSimDoUsuario)
{
    const QString semPrazo = "o contrato de trabalho do empregado não tem prazo determinado";
    const QString antes = "o contrato por prazo determinado termina em 29/05/2025, depois da rescisão (%1)";
    const QString noFim = "a rescisão (29/05/2025) é o último dia do contrato por prazo determinado";
    const QString depois = "o contrato por prazo determinado terminou em 29/05/2025, antes da rescisão (15/06/2025)";
    // The notice the row comes to, on the salary of 2.000,00: the employee's 30 days
    // deducted; the employer's 30 days, and 3 more for each full year of service
    // (open-ended contracts: 1 year, 33 days, 2.200,00); none for an early or
    // normal end of a term.
    const QString descontado = "O empregado pagará o aviso prévio de 30 dias: R$ 2.000,00 descontados na rescisão.";
    const QString pago33 = "O aviso prévio de 33 dias será pago ao empregado: R$ 2.200,00.";
    const QString pago30 = "O aviso prévio de 30 dias será pago ao empregado: R$ 2.000,00.";
    const QString nenhum = "Nenhum aviso prévio será pago ou descontado na rescisão.";
    struct Caso {
        int matricula;
        bool prazo;
        const QString& iniciativa;
        const QString& escolhido;
        const QString& tipo;
        const char* aviso;
        const char* rescisao;
        const QString& processado;
        QString razao;
        const QString& pagamento;   // what the notice comes to
    };
    const Caso casos[] = {
        // An open-ended contract has no early or normal end of a term.
        {50, false, kEmpregador, kMotivo03, kIndenizado, "", "15/05/2025", kMotivo02, semPrazo, pago33},
        {51, false, kEmpregador, kMotivo06, kIndenizado, "", "15/05/2025", kMotivo02, semPrazo, pago33},
        {52, false, kEmpregado, kMotivo04, kIndenizado, "", "15/05/2025", kMotivo07, semPrazo, descontado},
        {53, false, kEmpregado, kMotivo06, kIndenizado, "", "15/05/2025", kMotivo07, semPrazo, descontado},
        // Before the end of the term: ended early, by whoever ended it; a notice
        // worked within the term ends the contract on its first day.
        {54, true, kEmpregador, kMotivo02, kIndenizado, "", "15/05/2025", kMotivo03, antes.arg("15/05/2025"), nenhum},
        {55, true, kEmpregador, kMotivo06, kIndenizado, "", "15/05/2025", kMotivo03, antes.arg("15/05/2025"), nenhum},
        {56, true, kEmpregado, kMotivo07, kIndenizado, "", "15/05/2025", kMotivo04, antes.arg("15/05/2025"), nenhum},
        {57, true, kEmpregado, kMotivo06, kIndenizado, "", "15/05/2025", kMotivo04, antes.arg("15/05/2025"), nenhum},
        {58, true, kEmpregador, kMotivo02, kTrabalhado, "05/05/2025", "", kMotivo03, antes.arg("05/05/2025"), nenhum},
        // On its last day: the term's normal end.
        {59, true, kEmpregador, kMotivo02, kIndenizado, "", "29/05/2025", kMotivo06, noFim, nenhum},
        {60, true, kEmpregador, kMotivo03, kIndenizado, "", "29/05/2025", kMotivo06, noFim, nenhum},
        {61, true, kEmpregado, kMotivo07, kIndenizado, "", "29/05/2025", kMotivo06, noFim, nenhum},
        {62, true, kEmpregado, kMotivo04, kIndenizado, "", "29/05/2025", kMotivo06, noFim, nenhum},
        // After it the contract went on with no term.
        {63, true, kEmpregador, kMotivo03, kIndenizado, "", "15/06/2025", kMotivo02, depois, pago30},
        {64, true, kEmpregador, kMotivo06, kIndenizado, "", "15/06/2025", kMotivo02, depois, pago30},
        {65, true, kEmpregado, kMotivo04, kIndenizado, "", "15/06/2025", kMotivo07, depois, descontado},
        {66, true, kEmpregado, kMotivo06, kIndenizado, "", "15/06/2025", kMotivo07, depois, descontado},
    };
    QStringList sql;
    for (const Caso& k : casos) sql << EmpregadoContrato(k.matricula, k.prazo ? "01.03.2025" : "01.06.2023", k.prazo);
    Executa(sql);
    AreaMdi area;
    TfProcessarRescisao* f = Abre();
    TGravadorRelatorios relatorios;
    const auto pergunta = [](const Caso& k) {
        return "O motivo \"" + k.escolhido + "\" não cabe nesta rescisão: " + k.razao +
               ".\r\n\r\nA rescisão será processada com o motivo \"" + k.processado + "\".\r\n\r\n" + k.pagamento +
               "\r\n\r\nIncluir na lista com o motivo \"" + k.processado + "\"?";
    };
    // The worked notice within the term gives way to a termination on its first day
    // as the notice date is left, and the window says so then.
    const QString avisoNoPrazo =
        "O contrato por prazo determinado só termina em 29/05/2025, e antes do fim do prazo não há aviso prévio "
        "trabalhado: a rescisão passou a 05/05/2025, a data informada para o aviso, com o aviso prévio \"Indenizado\".";

    // No: nothing listed, the choice stays for the user to change.
    Entra(f, 52, kEmpregado, kMotivo04, kIndenizado, "", "15/05/2025");
    SeamTeste().respostas = {plat::mrNo};
    QTest::mouseClick(f->btnIncluirLista, Qt::LeftButton);
    EXPECT_EQ(Mensagens(), QStringList{pergunta(casos[2])});
    EXPECT_TRUE(f->cdsLista()->IsEmpty());
    EXPECT_EQ(f->edMotivo->currentText(), kMotivo04);
    EXPECT_EQ(QApplication::focusWidget(), f->edMotivo);

    for (const Caso& k : casos) {
        SCOPED_TRACE(k.matricula);
        Entra(f, k.matricula, k.iniciativa, k.escolhido, k.tipo, k.aviso, k.rescisao);
        SeamTeste().respostas = {plat::mrYes};
        QTest::mouseClick(f->btnIncluirLista, Qt::LeftButton);
        QStringList ditas{pergunta(k)};
        if (*k.aviso) ditas.prepend(avisoNoPrazo);
        EXPECT_EQ(Mensagens(), ditas);
        EXPECT_EQ(f->edMotivo->currentText(), k.processado);
        ASSERT_TRUE(f->cdsLista()->Locate("MATRICULA", k.matricula));
        EXPECT_EQ(f->cdsLista()->FieldByName("MOTIVO")->AsString(), k.processado);
        EXPECT_EQ(f->cdsLista()->FieldByName("TIPO")->AsString(), kIndenizado);
    }
    // A reason the contract allows is listed without a word.
    Entra(f, 20, kEmpregador, kMotivo02, kIndenizado, "", "15/05/2025");
    QTest::mouseClick(f->btnIncluirLista, Qt::LeftButton);
    EXPECT_TRUE(Mensagens().isEmpty());

    f->chkSelecionar->click();
    f->btnProcessarClick();
    EXPECT_TRUE(Mensagens().isEmpty());
    for (const Caso& k : casos)
        EXPECT_EQ(dac->ComandoSelect(
                      QStringLiteral("select trim(MOTIVO) from RESCISAO where MATRICULA = %1").arg(k.matricula),
                      "Default"),
                  k.processado)
            << k.matricula;
    // The worked notice within the term: the contract ended on the notice's day.
    EXPECT_EQ(dac->ComandoSelect("select DT_RESCISAO || '' from RESCISAO where MATRICULA = 58", "Default"),
              "2025-05-05");
    // The notice the question named: deducted from 52, paid to 50.
    const auto verba = [&](int matricula, const char* rubrica) {
        return dac->ComandoSelect(QStringLiteral("select cast(VR_RUBRICA as numeric(18, 2)) || '' from "
                                                 "VERBA_RESCISORIA where MATRICULA = %1 and ID_RUBRICA = '%2'")
                                      .arg(matricula)
                                      .arg(QLatin1String(rubrica)),
                                  "Default");
    };
    EXPECT_EQ(verba(52, "2.103"), "2000.00");
    EXPECT_EQ(verba(50, "1.069"), "2200.00");
    delete f;
}

// A row listed with a reason its contract allowed, whose contract changed in the
// register since, is neither previewed nor processed as another reason: the run
// leaves it out, saying why.
TEST_F(ExecutarRescisao, MotivoQueOCadastroPassouAContrariarNaoEProcessado)
{
    Executa(EmpregadoContrato(50, "01.03.2025", false));
    AreaMdi area;
    TfProcessarRescisao* f = Abre();
    TGravadorRelatorios relatorios;
    Entra(f, 50, kEmpregador, kMotivo02, kIndenizado, "", "15/05/2025");
    f->btnIncluirListaClick();
    ASSERT_TRUE(Mensagens().isEmpty());
    Executa({"update EMPREGADO set PRAZO_CONTRATO = 45, PRAZO_PRORROGACAO = 45 where MATRICULA = 50"});
    const QString porque = "o motivo \"" + kMotivo02 +
                           "\" não cabe nesta rescisão (o contrato por prazo determinado termina em 29/05/2025, "
                           "depois da rescisão (15/05/2025)); inclua o empregado na lista de novo";
    Clica(f, 50);
    EXPECT_EQ(Mensagens(), QStringList{"O" + porque.mid(1) + "."});
    EXPECT_EQ(f->listVisaoPrevia->topLevelItemCount(), 0);
    f->chkSelecionar->click();
    f->btnProcessarClick();
    EXPECT_TRUE(Mensagens().isEmpty());
    EXPECT_TRUE(Memo(f).contains("  50 - Carmem 50: " + porque)) << Memo(f).join('\n').toStdString();
    EXPECT_EQ(Conta("select count(*) from RESCISAO where MATRICULA = 50"), 0);
    delete f;
}

// A fixed term ended early pays half of what its months left would have paid,
// each by its own days, on 2.000,00 for 45 + 45 days: to 28/02/2025 from
// 01/12/2024, to 31/03/2025 from 01/01/2025, to 15/03/2025 from 16/12/2024 (15
// of March's 31 days, 967,74; by "Usar divisor 30 dias" 1.000,00). The employee
// who leaves is charged what the employer would have paid; reciprocal fault,
// force majeure and agreement pay half of it. Nothing else pays or charges it.
TEST_F(ExecutarRescisao, IndenizacaoDoPrazoDeterminadoMesAMes)
{
    struct Caso {
        int matricula;
        const char* admissao;
        bool comercial;
        const QString& iniciativa;
        const QString& motivo;
        const char* rescisao;
        const char* rubrica;
        const char* valor;
    } casos[] = {
        // Whole months left: February, March, both.
        {70, "01.12.2024", false, kEmpregador, kMotivo03, "31/01/2025", "1.061", "1000.00 (28 dias)"},
        {71, "01.01.2025", false, kEmpregador, kMotivo03, "28/02/2025", "1.061", "1000.00 (31 dias)"},
        {72, "01.01.2025", false, kEmpregador, kMotivo03, "31/01/2025", "1.061", "2000.00 (59 dias)"},
        // A term in mid-March: 967,74 / 2, or 1.000,00 / 2; from mid-February
        // too, (18 / 28 x 2.000,00 + 967,74) / 2.
        {73, "16.12.2024", false, kEmpregador, kMotivo03, "28/02/2025", "1.061", "483.87 (15 dias)"},
        {74, "16.12.2024", true, kEmpregador, kMotivo03, "28/02/2025", "1.061", "500.00 (15 dias)"},
        {75, "16.12.2024", false, kEmpregador, kMotivo03, "10/02/2025", "1.061", "1126.73 (33 dias)"},
        // The employee ending it: never more than the employer's 1.000,00.
        {76, "01.01.2025", false, kEmpregado, kMotivo04, "28/02/2025", "2.104", "1000.00 (31 dias)"},
        {77, "16.12.2024", false, kEmpregado, kMotivo04, "10/02/2025", "2.104", "1126.73 (33 dias)"},
        // Half of the employer's 1.000,00.
        {78, "01.01.2025", false, kEmpregador, kMotivo05, "28/02/2025", "1.061", "500.00 (31 dias)"},
        {79, "01.01.2025", false, kEmpregador, kMotivo27, "28/02/2025", "1.061", "500.00 (31 dias)"},
        {80, "01.01.2025", false, kAmbos, kMotivo33, "28/02/2025", "1.061", "500.00 (31 dias)"},
    };
    QStringList sql;
    for (const Caso& k : casos) {
        sql << EmpregadoContrato(k.matricula, k.admissao, true);
        if (k.comercial)
            sql << QStringLiteral("insert into PARAMETRO_EMPREGADO (MATRICULA, IC_MES_COMERCIAL) values (%1, 'S')")
                       .arg(k.matricula);
    }
    Executa(sql);
    AreaMdi area;
    TfProcessarRescisao* f = Abre();
    TGravadorRelatorios relatorios;
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.matricula);
        Entra(f, k.matricula, k.iniciativa, k.motivo, kIndenizado, "", k.rescisao);
        // "Indenizar Contrato" as the window offers it.
        EXPECT_TRUE(f->chkIndenizarContrato->isChecked());
        QTest::mouseClick(f->btnIncluirLista, Qt::LeftButton);
        EXPECT_TRUE(Mensagens().isEmpty());
    }
    f->chkSelecionar->click();
    f->btnProcessarClick();
    EXPECT_TRUE(Mensagens().isEmpty());
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.matricula);
        EXPECT_EQ(dac->ComandoSelect(QStringLiteral("select trim(MOTIVO) from RESCISAO where MATRICULA = %1")
                                         .arg(k.matricula),
                                     "Default"),
                  k.motivo);
        // The item and the days it names; the other side's item is not there.
        EXPECT_EQ(dac->ComandoSelect(
                      QStringLiteral("select list(cast(VR_RUBRICA as numeric(18, 2)) || ' ' || "
                                     "substring(DESCRICAO from position('(' in DESCRICAO)), '; ') from "
                                     "VERBA_RESCISORIA where MATRICULA = %1 and ID_RUBRICA in ('1.061', '2.104')")
                          .arg(k.matricula),
                      "Default"),
                  QString::fromLatin1(k.valor))
            << k.rubrica;
        EXPECT_EQ(Conta(QStringLiteral("select count(*) from VERBA_RESCISORIA where MATRICULA = %1 and "
                                       "ID_RUBRICA = '%2'")
                            .arg(k.matricula)
                            .arg(QLatin1String(k.rubrica))),
                  1);
    }
    delete f;
}

// ---------------------------------------------------------------- a date behind the admission

// Teresa's termination date typed, then her admission moved past it in the
// register: the window says so once per attempt to go on (Tab, "Incluir na
// Lista"), never again for a click elsewhere, and never holds the user: the
// other fields, the side bar and another window take the focus and the clicks,
// the date can be cleared, and the window closes. Nothing is listed meanwhile.
TEST_F(ProcessarRescisao, DataAntesDaAdmissaoNaoPrendeOUsuario)
{
    const QStringList mensagem{"Data Rescisão menor que Data Admissão! Verifique."};
    AreaMdi area;
    auto* barra = new QTreeWidget;
    barra->addTopLevelItem(new QTreeWidgetItem(QStringList{"Processar Salários"}));
    auto* doca = new QDockWidget;
    doca->setWidget(barra);
    area.janela.addDockWidget(Qt::LeftDockWidgetArea, doca);
    QPointer<TfProcessarRescisao> f = Abre();
    auto* outra = new QLineEdit;
    area.area->addSubWindow(outra)->show();
    area.area->setActiveSubWindow(f->SubJanela());
    QApplication::setActiveWindow(&area.janela);
    Processa();
    const auto clica = [](QWidget* w) {
        QTest::mouseClick(w, Qt::LeftButton);
        Processa();
    };

    Entra(f, 20, kEmpregador, kMotivo02, kIndenizado, "", "15/05/2024");
    ASSERT_TRUE(Mensagens().isEmpty());
    Executa({"update EMPREGADO set DT_ADMISSAO = '01.06.2024' where MATRICULA = 20"});
    clica(f->btnIncluirLista);
    EXPECT_EQ(Mensagens(), mensagem);
    EXPECT_EQ(QApplication::focusWidget(), f->edDtRescisao);
    // A click elsewhere in the window: said already, the focus goes there.
    clica(f->edVrSaldoFGTS);
    EXPECT_TRUE(Mensagens().isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), f->edVrSaldoFGTS);
    // The side bar and another window, from the date.
    for (QWidget* fora : {static_cast<QWidget*>(barra->viewport()), static_cast<QWidget*>(outra)}) {
        clica(f->edDtRescisao);
        ASSERT_EQ(QApplication::focusWidget(), f->edDtRescisao);
        clica(fora);
        EXPECT_TRUE(Mensagens().isEmpty());
        EXPECT_NE(QApplication::focusWidget(), f->edDtRescisao);
        area.area->setActiveSubWindow(f->SubJanela());
        Processa();
    }
    // Going on is refused, once each time.
    clica(f->edDtRescisao);
    QTest::keyClick(f->edDtRescisao, Qt::Key_Tab);
    Processa();
    EXPECT_EQ(Mensagens(), mensagem);
    EXPECT_EQ(QApplication::focusWidget(), f->edDtRescisao);
    clica(f->btnIncluirLista);
    EXPECT_EQ(Mensagens(), mensagem);
    EXPECT_TRUE(f->cdsLista()->IsEmpty());
    // Cleared, the field lets the user go on.
    f->edDtRescisao->selectAll();
    QTest::keyClick(f->edDtRescisao, Qt::Key_Backspace);
    QTest::keyClick(f->edDtRescisao, Qt::Key_Tab);
    Processa();
    EXPECT_TRUE(Mensagens().isEmpty());
    EXPECT_NE(QApplication::focusWidget(), f->edDtRescisao);
    // Typed wrong again, the window still closes.
    clica(f->edDtRescisao);
    QTest::keyClicks(f->edDtRescisao, "15052024");
    f->SubJanela()->close();
    Processa();
    EXPECT_TRUE(f.isNull());
    EXPECT_TRUE(Mensagens().isEmpty());
}

// ---------------------------------------------------------------- the focus where the user clicked

// The registration typed and the "Data Aviso Prévio" clicked: the date typed next
// goes there (the registration's exit keeps the focus where the click put it),
// and the notice is listed worked, from that date. So with Yara's registered
// notice: the FGTS balance clicked after the registration keeps the focus. With
// the keyboard the registration still leads on to "Iniciativa".
TEST_F(ProcessarRescisao, CliqueDepoisDaMatriculaRecebeOQueSeDigita)
{
    AreaMdi area;
    TfProcessarRescisao* f = Abre();
    QApplication::setActiveWindow(&area.janela);
    QWidget* const teclado = nullptr;
    Entra(f, 20, kEmpregador, kMotivo02, kIndenizado, "", "15/05/2024");
    f->btnIncluirListaClick();
    EscolheComOMouse(f->edTipo, kTrabalhado);
    ASSERT_TRUE(f->edDtAvisoPrevio->isEnabled());

    QTest::mouseClick(f->edMatricula, Qt::LeftButton);
    f->edMatricula->selectAll();
    QTest::keyClicks(teclado, "21");
    QTest::mouseClick(f->edDtAvisoPrevio, Qt::LeftButton);
    Processa();
    EXPECT_EQ(f->edNoEmpregado->text(), "Ursula");
    EXPECT_EQ(QApplication::focusWidget(), f->edDtAvisoPrevio);
    QTest::keyClicks(teclado, "01062025");
    Processa();
    EXPECT_EQ(f->edDtAvisoPrevio->text().remove(u'/'), "01062025");
    EXPECT_EQ(f->edTipo->currentText(), kTrabalhado);
    QTest::mouseClick(f->btnIncluirLista, Qt::LeftButton);
    Processa();
    EXPECT_TRUE(Mensagens().isEmpty());
    ASSERT_TRUE(f->cdsLista()->Locate("MATRICULA", 21));
    EXPECT_EQ(f->cdsLista()->FieldByName("TIPO")->AsString(), kTrabalhado);
    EXPECT_EQ(DateToStr(f->cdsLista()->FieldByName("DT_AVISO")->AsDateTime()), "01/06/2025");
    // 36 days: two full years of service before the notice.
    EXPECT_EQ(DateToStr(f->cdsLista()->FieldByName("DT_RESCISAO")->AsDateTime()), "06/07/2025");

    QTest::mouseClick(f->edMatricula, Qt::LeftButton);
    f->edMatricula->selectAll();
    QTest::keyClicks(teclado, "23");
    QTest::mouseClick(f->edVrSaldoFGTS, Qt::LeftButton);
    Processa();
    EXPECT_EQ(f->edNoEmpregado->text(), "Yara");
    EXPECT_EQ(QApplication::focusWidget(), f->edVrSaldoFGTS);

    QTest::mouseClick(f->edMatricula, Qt::LeftButton);
    f->edMatricula->selectAll();
    QTest::keyClicks(teclado, "21");
    QTest::keyClick(teclado, Qt::Key_Tab);
    Processa();
    EXPECT_EQ(QApplication::focusWidget(), f->edIniciativa);
    delete f;
}

// ---------------------------------------------------------------- service time

// The preview's "Tempo de Serviço" and the statement's read one count, from the
// admission to the termination: a worked notice once, within the contract up to
// its last day; a notice paid in lieu, by either side, not at all (its days come
// after the termination). The notice's extra days are counted on the service
// before it.
TEST_F(ExecutarRescisao, TempoDeServicoContaOAvisoUmaVez)
{
    struct Caso {
        int matricula;
        const char* admissao;
        const QString& iniciativa;
        const QString& motivo;
        const QString& tipo;
        const char* aviso;
        const char* rescisao;   // typed, or computed from the worked notice
        int diasAviso;
        int tempo;
    };
    const Caso casos[] = {
        // A resignation worked from 01/06/2025: 01/01 to 30/06/2025, and since 2024.
        {70, "01.01.2025", kEmpregado, kMotivo07, kTrabalhado, "01/06/2025", "30/06/2025", 30, 181},
        {71, "01.01.2024", kEmpregado, kMotivo07, kTrabalhado, "01/06/2025", "30/06/2025", 30, 547},
        // Paid in lieu: the service ends with the termination, the notice's days after it.
        {72, "01.01.2024", kEmpregador, kMotivo02, kIndenizado, "", "30/06/2025", 33, 547},
        {73, "01.01.2024", kEmpregado, kMotivo07, kIndenizado, "", "30/06/2025", 30, 547},
        // The notice's extra days on the 358 days before it: 30, to 23/06/2025.
        {74, "01.06.2024", kEmpregador, kMotivo02, kTrabalhado, "25/05/2025", "23/06/2025", 30, 388},
    };
    QStringList sql;
    for (const Caso& k : casos) sql << EmpregadoContrato(k.matricula, k.admissao, false);
    Executa(sql);
    AreaMdi area;
    TfProcessarRescisao* f = Abre();
    TGravadorRelatorios relatorios;
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.matricula);
        Entra(f, k.matricula, k.iniciativa, k.motivo, k.tipo, k.aviso, *k.aviso ? "" : k.rescisao);
        EXPECT_EQ(f->edDtRescisao->text(), QString::fromLatin1(k.rescisao));
        f->btnIncluirListaClick();
        ASSERT_TRUE(f->cdsLista()->Locate("MATRICULA", k.matricula));
        EXPECT_EQ(f->cdsLista()->FieldByName("DIAS_AVISO")->AsInteger(), k.diasAviso);
        Clica(f, k.matricula);
        EXPECT_TRUE(f->pnlEmpregado->text().endsWith(QStringLiteral(" - Tempo de Serviço: %1 dias").arg(k.tempo)))
            << f->pnlEmpregado->text().toStdString();
    }
    f->chkSelecionar->click();
    f->btnProcessarClick();
    EXPECT_TRUE(Mensagens().isEmpty());
    for (const Caso& k : casos) {
        const auto* termo = Chamada(relatorios, "TermoRescisao", QString::number(k.matricula));
        ASSERT_NE(termo, nullptr) << k.matricula;
        EXPECT_EQ(termo->Argumento("ATempoServico"), QString::number(k.tempo)) << k.matricula;
    }
    delete f;
}

// Wilma's notice registered in "Processar Aviso Prévio": 30 of its 33 days worked
// to 30/06/2025, 3 paid in lieu. Her service is counted to the termination on
// 30/06/2025: 365 days before the notice, the 30 worked.
TEST_F(ExecutarRescisao, TempoDeServicoDoAvisoRegistrado)
{
    Executa({Empregado(36, "Wilma", "01.06.2024"), Salario(36, "01.06.2024"),
             "insert into AVISO_PREVIO (MATRICULA, INICIATIVA, TIPO, MOTIVO, DT_INICIO, QT_DIAS_AVISO, DT_FIM, "
             "QT_DIAS_CUMPRIDOS, QT_DIAS_INDENIZADOS, DT_FIM_AJUSTADA, TEMPO_SERVICO, DT_PAGAMENTO) values (36, "
             "'Empregador', 'Trabalhado', 'SEM JUSTA CAUSA', '01.06.2025', 33, '03.07.2025', 30, 3, '30.06.2025', 365, "
             "'10.07.2025')"});
    AreaMdi area;
    TfProcessarRescisao* f = Abre();
    f->edMatricula->setText("36");
    f->edMatriculaExit();
    f->btnIncluirListaClick();
    Clica(f, 36);
    EXPECT_TRUE(f->pnlEmpregado->text().endsWith(" - Tempo de Serviço: 395 dias")) << f->pnlEmpregado->text().toStdString();
    EXPECT_TRUE(Mensagens().isEmpty());
    delete f;
}

// The notice days follow the reason chosen after the termination date: a
// reason without a notice shows none, whether picked with the mouse or not.
TEST_F(ProcessarRescisao, DiasAvisoSeguemOMotivo)
{
    AreaMdi area;
    TfProcessarRescisao* f = Abre();
    QApplication::setActiveWindow(&area.janela);
    Entra(f, 21, kEmpregador, kMotivo02, kIndenizado, "", "15/05/2024");
    ASSERT_EQ(f->edQtDiasAviso->text(), "30");
    EscolheComOMouse(f->edMotivo, kMotivo01);
    EXPECT_EQ(f->edQtDiasAviso->text(), "0");
    EscolheComOMouse(f->edMotivo, kMotivo02);
    EXPECT_EQ(f->edQtDiasAviso->text(), "30");
    Escolhe(f->edMotivo, kMotivo10);
    EXPECT_EQ(f->edQtDiasAviso->text(), "0");
    f->btnIncluirListaClick();
    EXPECT_EQ(Coluna(f, "DIAS_AVISO"), QStringList{"0"});
    EXPECT_TRUE(Mensagens().isEmpty());
    delete f;
}

// ---------------------------------------------------------------- what the window changes, said

// Whatever the window changes of the user's choices is said as it changes, naming
// why: a reason without a worked notice chosen beside "Trabalhado" (04 by the
// employee on an open-ended contract, or "Trabalhado" chosen beside 03); a notice
// date left empty, or a termination date typed without one; "Indenizado" chosen
// after dates were given, which it empties; a notice date within a fixed term
// (to 29/11/2025), which gives way to a termination on that day.
TEST_F(ProcessarRescisao, TipoEDatasMudadosPelaJanelaSaoDitos)
{
    Executa(EmpregadoContrato(70, "01.09.2025", true) + EmpregadoContrato(71, "01.06.2023", false));
    AreaMdi area;
    TfProcessarRescisao* f = Abre();
    QApplication::setActiveWindow(&area.janela);
    QWidget* const teclado = nullptr;
    const QString semTrabalhado =
        "O motivo \"%1\" não tem aviso prévio trabalhado: o aviso prévio passou a \"Indenizado\".";
    const QString semData = "Sem data de início do aviso prévio, o aviso prévio passou a \"Indenizado\".";
    struct Caso {
        const char* como;
        int matricula;
        const QString& iniciativa;
        std::function<void()> faz;
        QString dito;
        const char* aviso;      // the dates the entry shows afterwards
        const char* rescisao;
    };
    const Caso casos[] = {
        {"motivo 04", 71, kEmpregado, [&] { EscolheComOMouse(f->edMotivo, kMotivo04); }, semTrabalhado.arg(kMotivo04),
         "", ""},
        {"Trabalhado com o motivo 03", 71, kEmpregador,
         [&] {
             EscolheComOMouse(f->edMotivo, kMotivo03);
             EXPECT_EQ(Mensagens(), QStringList{semTrabalhado.arg(kMotivo03)});
             EscolheComOMouse(f->edTipo, kTrabalhado);
         },
         semTrabalhado.arg(kMotivo03), "", ""},
        {"data do aviso deixada vazia", 71, kEmpregador,
         [&] {
             QTest::mouseClick(f->edDtAvisoPrevio, Qt::LeftButton);
             QTest::keyClick(teclado, Qt::Key_Tab);
         },
         semData, "", ""},
        {"data da rescisão sem data do aviso", 71, kEmpregador, [&] { DigitaData(f->edDtRescisao, "15052025"); }, semData,
         "", "15/05/2025"},
        {"Indenizado depois das datas", 71, kEmpregador,
         [&] {
             DigitaData(f->edDtAvisoPrevio, "01052025");
             ASSERT_EQ(f->edDtRescisao->text(), "02/06/2025");   // 33 days: one full year
             EscolheComOMouse(f->edTipo, kIndenizado);
         },
         "Com o aviso prévio \"Indenizado\", a data do aviso prévio (01/05/2025) e a data da rescisão (02/06/2025) "
         "foram apagadas: informe a data da rescisão.",
         "", ""},
        {"aviso dentro do prazo determinado", 70, kEmpregador, [&] { DigitaData(f->edDtAvisoPrevio, "01112025"); },
         "O contrato por prazo determinado só termina em 29/11/2025, e antes do fim do prazo não há aviso prévio "
         "trabalhado: a rescisão passou a 01/11/2025, a data informada para o aviso, com o aviso prévio "
         "\"Indenizado\".",
         "", "01/11/2025"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.como);
        QTest::mouseClick(f->edMatricula, Qt::LeftButton);
        f->edMatricula->selectAll();
        QTest::keyClicks(teclado, QString::number(c.matricula));
        QTest::keyClick(teclado, Qt::Key_Tab);
        Processa();
        if (f->edIniciativa->currentText() != c.iniciativa) EscolheComOMouse(f->edIniciativa, c.iniciativa);
        ASSERT_EQ(f->edTipo->currentText(), kTrabalhado);
        ASSERT_TRUE(Mensagens().isEmpty());
        c.faz();
        EXPECT_EQ(Mensagens(), QStringList{c.dito});
        EXPECT_EQ(f->edTipo->currentText(), kIndenizado);
        EXPECT_EQ(f->edDtAvisoPrevio->text(), c.aviso);
        EXPECT_EQ(f->edDtRescisao->text(), c.rescisao);
    }
    delete f;
}

// The preview shows the row listed or nothing: after a second employee is listed
// it no longer shows the first one's figures beside the new row; a click on a row
// shows that row.
TEST_F(ExecutarRescisao, VisaoPreviaSoDaLinhaListadaOuNada)
{
    AreaMdi area;
    TfProcessarRescisao* f = Abre();
    Lista(f, 20, "15/05/2024");
    Clica(f, 20);
    ASSERT_GT(f->listVisaoPrevia->topLevelItemCount(), 0);
    ASSERT_TRUE(f->pnlEmpregado->text().startsWith("20 - Teresa"));
    // Another employee entered: the preview goes with the one shown before.
    Entra(f, 21, kEmpregador, kMotivo02, kIndenizado, "", "15/05/2024");
    EXPECT_EQ(f->listVisaoPrevia->topLevelItemCount(), 0);
    EXPECT_TRUE(f->Linhas().Linhas().empty());
    f->btnIncluirListaClick();
    EXPECT_TRUE(Mensagens().isEmpty());
    EXPECT_EQ(f->listVisaoPrevia->topLevelItemCount(), 0);
    EXPECT_EQ(f->pnlEmpregado->text(), "");
    Clica(f, 21);
    EXPECT_TRUE(f->pnlEmpregado->text().startsWith("21 - Ursula"));
    EXPECT_EQ(f->ItensVisaoPrevia().size(), f->Linhas().Linhas().size());
    EXPECT_TRUE(Mensagens().isEmpty());
    delete f;
}

// A worked notice is calculated from its start: a row of "Trabalhado" without the
// notice date would pay or deduct no notice at all. It reached the list when the
// initiative changed after "Indenizado" and a termination date (the initiative
// puts "Trabalhado" back and kept the date, without a word), or when "Trabalhado"
// was chosen again after the date. The initiative's change is said with what to
// do; such a row is never listed, the window naming the field to fill; the notice
// date typed then gives the termination date and the row is listed and processed.
TEST_F(ExecutarRescisao, AvisoTrabalhadoSemDataNuncaListado)
{
    const QString semData = "O aviso prévio \"Trabalhado\" corre da data de início do aviso, de que sai a data da "
                            "rescisão: preencha o campo \"Data Aviso Prévio\", ou escolha o aviso prévio "
                            "\"Indenizado\".";
    struct Caso {
        const char* como;
        std::function<void(TfProcessarRescisao*)> muda;   // after "Indenizado" and 15/05/2025
        QString dito;
        const QString& iniciativa;
        const QString& motivo;
        const char* rescisao;   // from the notice of 01/05/2025
    };
    AreaMdi area;
    TfProcessarRescisao* f = Abre();
    const Caso casos[] = {
        {"iniciativa mudada", [](TfProcessarRescisao* j) { EscolheComOMouse(j->edIniciativa, kEmpregado); },
         "Com a iniciativa \"Empregado\", o motivo passou a \"" + kMotivo07 +
             "\" e o aviso prévio a \"Trabalhado\": informe a data de início do aviso prévio, de que sai a data da "
             "rescisão, ou escolha o aviso prévio \"Indenizado\" para manter a rescisão em 15/05/2025.",
         kEmpregado, kMotivo07, "30/05/2025"},   // the employee's notice: 30 days
        {"Trabalhado escolhido de novo", [](TfProcessarRescisao* j) { EscolheComOMouse(j->edTipo, kTrabalhado); },
         "", kEmpregador, kMotivo02, "02/06/2025"},   // the dismissal's: 33 days, a year of service
    };
    QApplication::setActiveWindow(&area.janela);
    QWidget* const teclado = nullptr;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.como);
        QTest::mouseClick(f->edMatricula, Qt::LeftButton);
        f->edMatricula->selectAll();
        QTest::keyClicks(teclado, "21");
        QTest::keyClick(teclado, Qt::Key_Tab);
        Processa();
        ASSERT_EQ(f->edIniciativa->currentText(), kEmpregador);
        EscolheComOMouse(f->edTipo, kIndenizado);
        DigitaData(f->edDtRescisao, "15052025");
        ASSERT_TRUE(Mensagens().isEmpty());

        c.muda(f);
        EXPECT_EQ(Mensagens(), c.dito.isEmpty() ? QStringList{} : QStringList{c.dito});
        EXPECT_EQ(f->edTipo->currentText(), kTrabalhado);
        EXPECT_EQ(f->edMotivo->currentText(), c.motivo);
        EXPECT_EQ(f->edDtRescisao->text(), "15/05/2025");
        EXPECT_TRUE(f->edDtAvisoPrevio->isEnabled());

        QTest::mouseClick(f->btnIncluirLista, Qt::LeftButton);
        Processa();
        EXPECT_EQ(Mensagens(), QStringList{semData});
        EXPECT_TRUE(f->cdsLista()->IsEmpty());
        EXPECT_EQ(QApplication::focusWidget(), f->edDtAvisoPrevio);

        DigitaData(f->edDtAvisoPrevio, "01052025");
        EXPECT_EQ(f->edDtRescisao->text(), c.rescisao);
        QTest::mouseClick(f->btnIncluirLista, Qt::LeftButton);
        Processa();
        EXPECT_TRUE(Mensagens().isEmpty());
        ASSERT_TRUE(f->cdsLista()->Locate("MATRICULA", 21));
        TDataSet* d = f->cdsLista();
        EXPECT_EQ(d->FieldByName("INICIATIVA")->AsString(), c.iniciativa);
        EXPECT_EQ(d->FieldByName("TIPO")->AsString(), kTrabalhado);
        EXPECT_EQ(DateToStr(d->FieldByName("DT_AVISO")->AsDateTime()), "01/05/2025");
        EXPECT_EQ(DateToStr(d->FieldByName("DT_RESCISAO")->AsDateTime()), c.rescisao);
        d->Delete();
    }
    delete f;
}

// A worked notice already dated when the initiative changes ends as the new
// initiative's notice does: a dismissal's 33 days become the 30 of a resignation,
// and the termination date and "Dias Aviso" follow, listed and processed so.
TEST_F(ExecutarRescisao, IniciativaMudadaRefazOFimDoAvisoTrabalhado)
{
    AreaMdi area;
    TfProcessarRescisao* f = Abre();
    TGravadorRelatorios relatorios;
    QApplication::setActiveWindow(&area.janela);
    DigitaMatricula(f, "21");
    DigitaData(f->edDtAvisoPrevio, "01052025");
    ASSERT_EQ(f->edDtRescisao->text(), "02/06/2025");
    ASSERT_EQ(f->edQtDiasAviso->text(), "33");

    EscolheComOMouse(f->edIniciativa, kEmpregado);
    EXPECT_TRUE(Mensagens().isEmpty());
    EXPECT_EQ(f->edTipo->currentText(), kTrabalhado);
    EXPECT_EQ(f->edDtAvisoPrevio->text(), "01/05/2025");
    EXPECT_EQ(f->edDtRescisao->text(), "30/05/2025");
    EXPECT_EQ(f->edQtDiasAviso->text(), "30");
    QTest::mouseClick(f->btnIncluirLista, Qt::LeftButton);
    Processa();
    EXPECT_TRUE(Mensagens().isEmpty());
    ASSERT_TRUE(f->cdsLista()->Locate("MATRICULA", 21));
    EXPECT_EQ(DateToStr(f->cdsLista()->FieldByName("DT_RESCISAO")->AsDateTime()), "30/05/2025");

    f->chkSelecionar->click();
    QTest::mouseClick(f->btnProcessar, Qt::LeftButton);
    Processa();
    EXPECT_EQ(Mensagens(), QStringList{});
    EXPECT_EQ(dac->ComandoSelect("select trim(INICIATIVA) || '|' || trim(TIPO) || '|' || DT_AVISO_PREVIO || '|' || "
                                 "DT_RESCISAO || '|' || QT_DIAS_AVISO from RESCISAO where MATRICULA = 21",
                                 "Default"),
              "Empregado|Trabalhado|2025-05-01|2025-05-30|30");
    delete f;
}
