#include "areamdi.h"
#include "vidalaboral.h"
#include "tests/payroll/selecionartodos.h"
#include "gravadorrelatorios.h"
#include "testutil.h"
#include "core/base/global.h"
#include "core/base/ini.h"
#include "core/base/textos.h"
#include "payroll/processamento/linhascontracheque.h"
#include "registers/janelas/editbotao.h"
#include "registers/pesquisas/pesquisarempregado.h"
#include "shell/controles/bsedit.h"
#include "shell/controles/bzdbgrid.h"
#include "shell/controles/dbcontroles.h"
#include "shell/principal/registrojanelas.h"
#include "vacation_termination/ferias/calculoferias.h"
#include "vacation_termination/ferias/entradaferias.h"
#include "vacation_termination/ferias/processarferias.h"
#include "vacation_termination/janelasferiasrescisao.h"
#include "reports/ureports.h"
#include <QApplication>
#include <algorithm>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QCheckBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

// The vacation window on the shared fixture (tests/common/vidalaboral.h). Besides
// its employees 7 (terminated 20/06/2025, a vacation processed from 06/01 to
// 04/02/2025) and 8, the cases add, all of employer 1 with 44 weekly hours and the
// FGTS option at the admission:
// - 30: 1.500,00 admitted 01/07/2023; 31 and 32: 3.000,00 and 4.000,00 admitted
//   20/12/2022 (the figures of the vacation calculation's own tests);
// - 40 "Tânia", terminated 10/01/2025; 41 "Úrsula", deactivated;
// - 42 "Vera", 1.500,00 admitted 01/03/2023, first acquisition period from
//   01/03/2023, paid rest on Sundays;
// - 43 "Wanda", 1.500,00 admitted 01/03/2023, day overtime at 50 % (with its paid
//   rest reflex) in the period 03/2023 to 02/2024.

namespace {

TDateTime Data(const char* texto) { return StrToDate(QString::fromLatin1(texto)); }

void Processa()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }
}

struct AreaMdi : AreaMdiTeste {
    AreaMdi() : AreaMdiTeste(1280, 800) {}
};

QString Empregado(int matricula, const char* nome, const char* admissao, double salario, const char* extras = "",
                  const char* valores = "")
{
    return QStringLiteral("insert into EMPREGADO (MATRICULA, NOME, ID_EMPREGADOR, ID_FUNCAO, DT_ADMISSAO, "
                          "DT_OPCAO_FGTS, SALARIO, CARGA_HORARIA_SEMANAL, SITUACAO%5) "
                          "values (%1, '%2', 1, 1, '%3', '%3', %4, 44, 'A'%6)")
        .arg(matricula)
        .arg(QString::fromUtf8(nome), QString::fromLatin1(admissao))
        .arg(salario)
        .arg(QString::fromLatin1(extras), QString::fromLatin1(valores));
}

QString HoraExtra(int matricula, const char* data, double horas)
{
    const QDate d = QDate::fromString(QString::fromLatin1(data), "dd.MM.yyyy");
    return QStringLiteral("insert into HORA_EXTRA (MATRICULA, DATA, PERIODO, ANO, MES, PC_ADICIONAL, PC_NOTURNO, "
                          "QT_HORAS, VR_HORAS, VR_REFLEXO_DSR, OJ394) values (%1, '%2', 'D', %3, %4, 50, 0, %5, 1, "
                          "1, '0')")
        .arg(matricula)
        .arg(QString::fromLatin1(data))
        .arg(d.year())
        .arg(d.month())
        .arg(horas);
}

class ProcessarFerias : public VidaLaboral {
protected:
    void SetUp() override
    {
        VidaLaboral::SetUp();
        if (HasFatalFailure()) return;
        DefineUxPreferences();
        DefineRzPreferences();
        Executa({
            Empregado(30, "Alice", "01.07.2023", 1500),
            Empregado(31, "Bruna", "20.12.2022", 3000),
            Empregado(32, "Carla", "20.12.2022", 4000),
            Empregado(40, "Tânia", "01.02.2024", 1500, ", DT_DEMISSAO", ", '10.01.2025'"),
            Empregado(41, "Úrsula", "01.02.2024", 1500),
            "update EMPREGADO set SITUACAO = 'D' where MATRICULA = 41",
            Empregado(42, "Vera", "01.03.2023", 1500, ", DT_INI_PERIODO_AQUISITIVO, DIA_REPOUSO_REMUNERADO",
                      ", '01.03.2023', 'Domingo'"),
            Empregado(43, "Wanda", "01.03.2023", 1500),
        });
    }
    void TearDown() override
    {
        DefineDataAtual(0);
        DefineExibidorModal(nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    TfProcessarFerias* Abre()
    {
        auto* f = TfzForm::Cria<TfProcessarFerias>();
        f->Show();
        Processa();
        return f;
    }

    // The registration typed and left.
    static void Matricula(TfProcessarFerias* f, const QString& matricula)
    {
        f->edMatricula->setText(matricula);
        f->edMatriculaExit();
    }
    // An employee entered as the user does, moving from field to field (each
    // field's exit runs as the focus leaves it): registration, period start (when
    // given, else the register's), granted days (when not -1), vacation start, then
    // a click on the allowance box. The focus ends on that box.
    static void Entra(TfProcessarFerias* f, int matricula, const char* periodo, const char* inicio, int dias = -1,
                      bool abono = false)
    {
        f->edMatricula->setFocus();
        f->edMatricula->setText(QString::number(matricula));
        f->edDtIniPeriodo->setFocus();
        if (*periodo) f->edDtIniPeriodo->setText(QString::fromLatin1(periodo));
        f->edDtIniFerias->setFocus();
        if (dias >= 0) f->edDiasFracionados->setValue(dias);
        f->edDtIniFerias->setText(QString::fromLatin1(inicio));
        f->chkAbonoPecuniario->setFocus();
        if (abono) f->chkAbonoPecuniario->click();
    }
    // The question before listing a vacation whose period is not complete by its start.
    static QString PeriodoIncompleto(const char* inicio, const char* fim, const char* ferias)
    {
        return QStringLiteral("O período aquisitivo de %1 a %2 só se completa ao fim do dia %2, depois do início "
                              "das férias (%3). Pela Lei Complementar nº 150/2015, art. 17, as férias são devidas "
                              "após cada período de 12 meses de trabalho.\r\n\r\nIncluir na lista as férias de um "
                              "período incompleto?")
            .arg(QString::fromLatin1(inicio), QString::fromLatin1(fim), QString::fromLatin1(ferias));
    }
    // The refusal of a period start after one with days still to grant.
    static QString PeriodoDevido(const char* inicio, const char* devido, const char* fimDevido)
    {
        return QStringLiteral("O período aquisitivo de %1 vem depois do período de %2 a %3, que ainda tem férias a "
                              "conceder! Conceda primeiro as férias desse período.")
            .arg(QString::fromLatin1(inicio), QString::fromLatin1(devido), QString::fromLatin1(fimDevido));
    }
    static QStringList Mensagens()
    {
        const QStringList m = SeamTeste().Mensagens();
        SeamTeste().chamadas.clear();
        return m;
    }
    // The list's rows: "MATRICULA NOME DT_INI_FERIAS DT_FIM_FERIAS DIAS_FRACIONADOS
    // DIAS_ABONO PAGAR_ABONO DOBRA_FERIAS SITUACAO".
    static QStringList Linhas(TfProcessarFerias* f)
    {
        QStringList r;
        TDataSet* d = f->cdsLista();
        for (d->First(); !d->Eof(); d->Next()) {
            QStringList l;
            for (const char* c : {"MATRICULA", "NOME", "DT_INI_FERIAS", "DT_FIM_FERIAS", "DIAS_FRACIONADOS",
                                  "DIAS_ABONO", "PAGAR_ABONO", "DOBRA_FERIAS", "SITUACAO"}) {
                const TField* campo = d->FieldByName(QLatin1String(c));
                l << (campo->DataType() == ftDate ? DateToStr(campo->AsDateTime()) : campo->AsString());
            }
            r << l.join(' ');
        }
        d->First();
        return r;
    }
    // A click on the name (or on the tick column) of a listed employee.
    static void Clica(TfProcessarFerias* f, int matricula, const char* coluna = "NOME")
    {
        ASSERT_TRUE(f->cdsLista()->Locate("MATRICULA", matricula)) << matricula;
        f->grdListaCellClick(f->grdLista->model()->index(f->cdsLista()->RecNo() - 1,
                                                         f->dsLista->Modelo()->ColunaDoCampo(coluna)));
    }
    // A row put in the list as "Incluir na Lista" leaves it.
    static void Lista(TfProcessarFerias* f, int matricula, const char* periodo, const char* inicio, int dias,
                      const QString& modo = ferias::kAbonoNulo, bool dobra = false, bool html = false)
    {
        const int abono = ferias::CalculaDiasAbono(dias, modo != ferias::kAbonoNulo);
        f->Lista().Acrescenta(matricula, QStringLiteral("Empregado %1").arg(matricula), QString(), [&](TDataSet& d) {
            const TDateTime ini = Data(periodo), inicioFerias = Data(inicio);
            d.FieldByName("DT_INI_PERIODO")->SetAsDateTime(ini);
            d.FieldByName("DT_FIM_PERIODO")->SetAsDateTime(ferias::CalculaFimPeriodoAquisitivo(ini));
            d.FieldByName("DT_INI_FERIAS")->SetAsDateTime(inicioFerias);
            d.FieldByName("DT_FIM_FERIAS")->SetAsDateTime(ferias::CalculaDataFimFerias(inicioFerias, dias, abono));
            d.FieldByName("DIAS_LEGAIS_FERIAS")->SetAsInteger(30);
            d.FieldByName("DIAS_FRACIONADOS")->SetAsInteger(dias);
            d.FieldByName("DIAS_ABONO")->SetAsInteger(abono);
            d.FieldByName("PAGAR_ABONO")->SetAsString(modo);
            d.FieldByName("FORMATO_HTML")->SetAsString(html ? "S" : "N");
            d.FieldByName("DOBRA_FERIAS")->SetAsString(dobra ? "S" : "N");
        });
    }
    // The payslip lines of the preview: "ID code description value DC letters".
    static QStringList Contracheque(TfProcessarFerias* f)
    {
        QStringList r;
        for (const TLinhaContracheque& l : f->Linhas().Linhas())
            r << QStringLiteral("%1 %2 %3 %4 %5 %6")
                     .arg(l.Id)
                     .arg(l.Rubrica, l.Descricao, FormataNumero(l.Valor, 2), l.DC, l.Tributacao);
        return r;
    }
    int Conta(const QString& sql) { return dac->ComandoSelectInt(sql, "Default"); }
    static void ObservarESocial(const char* valor)
    {
        GravaIni(ArquivoUxPreferences, "Operacional", "Observar eSocial", QString::fromLatin1(valor));
    }
};

using Acao = std::function<void(TfPesquisaCadastro*)>;

} // namespace

// The look-up fills the registration and enters the employee unless it was left
// with Esc; it lists terminated employees only when the box asks for them.
TEST_F(ProcessarFerias, PesquisaDeEmpregado)
{
    AreaMdi area;
    TfProcessarFerias* f = Abre();
    QString filtro;
    DefineExibidorModal([&](QWidget* w) {
        auto* p = qobject_cast<TfPesquisarEmpregado*>(w);
        EXPECT_NE(p, nullptr);
        filtro = p->AddWhere;
        p->Show();
        Processa();
        p->DataSet()->Locate("MATRICULA", 42);
        p->SetLastKey(41);
        return 1;
    });
    f->edMatriculaButtonClick();
    EXPECT_EQ(filtro, " and A.DT_DEMISSAO is null ");
    EXPECT_EQ(f->edMatricula->text(), "42");
    EXPECT_EQ(f->edNoEmpregado->text(), "Vera");
    EXPECT_EQ(f->edDtFimPeriodo->text(), "29/02/2024");

    f->chkIncluirRescindidos->setChecked(true);
    f->edMatricula->clear();
    DefineExibidorModal([&](QWidget* w) {
        auto* p = static_cast<TfPesquisarEmpregado*>(w);
        filtro = p->AddWhere;
        p->SetLastKey(27);
        return 0;
    });
    f->edMatriculaButtonClick();
    EXPECT_EQ(filtro, " and (A.DT_DEMISSAO is null or A.DT_DEMISSAO is not null) ");
    // Left with Esc: the emptied registration is not entered (that would clear the name).
    EXPECT_EQ(f->edMatricula->text(), "");
    EXPECT_EQ(f->edNoEmpregado->text(), "Vera");
    EXPECT_TRUE(Mensagens().isEmpty());
    delete f;
}

TEST_F(ProcessarFerias, EmpregadoNaoRegistradoRescindidoOuDesativado)
{
    AreaMdi area;
    TfProcessarFerias* f = Abre();
    Matricula(f, "99");
    EXPECT_EQ(Mensagens(), QStringList{"Empregado \"99\" não registrado!"});
    EXPECT_EQ(f->edMatricula->text(), "99");
    // Letters reach no SQL: nobody.
    Matricula(f, "4x");
    EXPECT_EQ(Mensagens(), QStringList{"Empregado \"4x\" não registrado!"});

    Matricula(f, "40");
    EXPECT_EQ(Mensagens(), QStringList{"Empregado com contrato rescindido!"});
    EXPECT_EQ(f->edMatricula->text(), "");
    Matricula(f, "41");
    EXPECT_EQ(Mensagens(), QStringList{"Empregado desativado no momento!"});
    EXPECT_EQ(f->edMatricula->text(), "");

    // Accepted with the box; listed silver with blue text.
    f->chkIncluirRescindidos->setChecked(true);
    Entra(f, 40, "01/02/2024", "03/02/2025");
    EXPECT_TRUE(Mensagens().isEmpty());
    f->btnIncluirListaClick();
    ASSERT_EQ(Linhas(f), QStringList{"40 Tânia 03/02/2025 04/03/2025 30 0 NUL N R"});
    TCanvasCelula canvas;
    f->grdListaDrawColumnCell(f->grdLista, f->grdLista->model()->index(0, 1), canvas);
    EXPECT_EQ(canvas.Brush, QColor(0xC0C0C0));   // silver
    EXPECT_EQ(canvas.FontColor, QColor(Qt::blue));
    delete f;
}

// The broken rows an interrupted processing left are removed when the employee is
// entered; a sound one stays.
TEST_F(ProcessarFerias, LimpaFeriasQuebradasAoEntrar)
{
    Executa({"insert into FERIAS_X (MATRICULA, ANO, MES, FRACAO, DT_INI_PERIODO_AQUISITIVO, "
             "DT_FIM_PERIODO_AQUISITIVO, DT_INI_FERIAS, DT_FIM_FERIAS, IC_PROCESSAMENTO) values "
             "(42, 2024, 7, 1, '01.03.2023', '29.02.2024', '01.07.2024', '30.12.1899', 1)",
             "insert into FERIAS_X (MATRICULA, ANO, MES, FRACAO, DT_INI_PERIODO_AQUISITIVO, "
             "DT_FIM_PERIODO_AQUISITIVO, DT_INI_FERIAS, DT_FIM_FERIAS, IC_PROCESSAMENTO) values "
             "(42, 2024, 8, 1, '01.03.2023', '29.02.2024', '01.08.2024', '05.08.2024', 1)",
             "insert into FERIAS (MATRICULA, ANO, MES, DT_FIM_FERIAS, IC_PROCESSAMENTO) values "
             "(42, 1899, 12, '05.08.2024', 1)"});
    AreaMdi area;
    TfProcessarFerias* f = Abre();
    Matricula(f, "42");
    EXPECT_EQ(dac->ComandoSelectInt("select count(*) from FERIAS where MATRICULA = 42", "Default"), 0);
    EXPECT_EQ(dac->ComandoSelectInt("select count(*) from FERIAS_X where MATRICULA = 42", "Default"), 1);
    EXPECT_EQ(dac->ComandoSelectInt("select MES from FERIAS_X where MATRICULA = 42", "Default"), 8);
    delete f;
}

TEST_F(ProcessarFerias, PeriodoAquisitivoESaldo)
{
    AreaMdi area;
    TfProcessarFerias* f = Abre();
    Matricula(f, "42");
    EXPECT_EQ(f->edDtIniPeriodo->text(), "01/03/2023");
    EXPECT_EQ(f->edDtFimPeriodo->text(), "29/02/2024");
    EXPECT_EQ(f->edDiaRepouso->text(), "Domingo");
    f->edDtIniPeriodoExit();
    EXPECT_EQ(f->edDiasFracionados->value(), 30);
    EXPECT_EQ(f->edDiasFracionados->maximum(), 30);
    EXPECT_TRUE(f->edDiasFracionados->isEnabled());
    EXPECT_TRUE(Mensagens().isEmpty());

    // Rosa's first period is taken: nothing left, and no row is added for it.
    f->chkIncluirRescindidos->setChecked(true);
    Matricula(f, "7");
    f->edDtIniPeriodo->setText("15/03/2023");
    f->edDtIniPeriodoExit();
    EXPECT_EQ(Mensagens(), QStringList{"As férias do período aquisitivo informado já foram gozadas!"});
    EXPECT_EQ(f->edDiasFracionados->value(), 0);
    EXPECT_FALSE(f->edDiasFracionados->isEnabled());
    EXPECT_EQ(f->edDtFimPeriodo->text(), "14/03/2024");
    // With no day to grant a start is not taken up: no end.
    f->edDtIniFerias->setText("01/04/2025");
    f->edDtIniFeriasExit();
    EXPECT_EQ(f->edDtFimFerias->text(), "");
    // No day to grant: the click is refused for its 0 days before the period is
    // left, which would only say again that it is taken; an end typed in anyway
    // changes nothing.
    const QStringList zero{"Dias de Férias igual a 0! Informe quantos dias de férias são concedidos nesta fração."};
    ASSERT_EQ(QApplication::focusWidget(), f->edDtIniPeriodo);
    f->btnIncluirListaClick();
    EXPECT_EQ(Mensagens(), zero);
    f->edDtFimFerias->setText("30/04/2025");
    f->btnIncluirListaClick();
    EXPECT_EQ(Mensagens(), zero);
    EXPECT_TRUE(f->cdsLista()->IsEmpty());
    delete f;
}

// The start may fall neither on the rest day nor on a national holiday, Good
// Friday or a holiday of the employer's city; the refused start leaves no end.
TEST_F(ProcessarFerias, InicioNoRepousoOuEmFeriado)
{
    AreaMdi area;
    TfProcessarFerias* f = Abre();
    struct Caso {
        const char* inicio;
        const char* mensagem;
    } casos[] = {
        {"07/04/2024", "A data de início das férias não coincidir com o dia do repouso remunerado!"},   // a Sunday
        {"25/12/2024", "A data de início das férias não coincidir com feriado!"},
        {"29/03/2024", "A data de início das férias não coincidir com feriado!"},   // Good Friday
        {"25/01/2024", "A data de início das férias não coincidir com feriado!"},   // the city's
        {"08/04/2024", nullptr},
    };
    Matricula(f, "42");
    f->edDtIniPeriodoExit();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.inicio);
        f->edDtIniFerias->setText(QString::fromLatin1(c.inicio));
        f->edDtIniFeriasExit();
        const QStringList m = Mensagens();
        if (c.mensagem) {
            EXPECT_EQ(m, QStringList{QString::fromUtf8(c.mensagem)});
            EXPECT_EQ(f->edDtIniFerias->text(), QString::fromLatin1(c.inicio));
            EXPECT_EQ(f->edDtFimFerias->text(), "");
        } else {
            EXPECT_TRUE(m.isEmpty()) << m.join('|').toStdString();
            EXPECT_EQ(f->edDtFimFerias->text(), "07/05/2024");
        }
    }
    // A start refused after a good one does not keep the good one's end: leaving
    // it for the button refuses it again, and that is all the click says.
    f->edDtIniFerias->setText("07/04/2024");
    f->edDtIniFeriasExit();
    Mensagens();
    f->btnIncluirListaClick();
    EXPECT_EQ(Mensagens(),
              QStringList{"A data de início das férias não coincidir com o dia do repouso remunerado!"});
    EXPECT_EQ(QApplication::focusWidget(), f->edDtIniFerias);
    EXPECT_TRUE(f->cdsLista()->IsEmpty());
    delete f;
}

TEST_F(ProcessarFerias, AbonoPecuniarioEModos)
{
    AreaMdi area;
    TfProcessarFerias* f = Abre();
    // "Observar eSocial" at its default "S": no choice of base.
    EXPECT_FALSE(f->rbSalarioFerias->isVisible());
    Entra(f, 42, "", "15/03/2024", -1, true);
    EXPECT_EQ(f->edDtFimFerias->text(), "03/04/2024");
    EXPECT_EQ(f->edQtDiasAbono->text(), "10");
    // Fewer days: 20 give 7 sold and 13 of rest.
    f->edDiasFracionados->setValue(20);
    EXPECT_EQ(f->edDtFimFerias->text(), "27/03/2024");
    EXPECT_EQ(f->edQtDiasAbono->text(), "7");
    f->btnIncluirListaClick();
    EXPECT_EQ(Linhas(f), QStringList{"42 Vera 15/03/2024 27/03/2024 20 7 ES N "});
    EXPECT_EQ(f->edMatricula->text(), "");
    EXPECT_FALSE(f->chkAbonoPecuniario->isChecked());
    delete f;

    ObservarESocial("N");
    f = Abre();
    EXPECT_TRUE(f->rbSalarioBase->isVisibleTo(f));
    Entra(f, 42, "", "15/03/2024");
    EXPECT_EQ(f->edDtFimFerias->text(), "13/04/2024");
    // A base chosen while the allowance is off switches it on, the base not yet.
    f->rbSalarioBase->click();
    EXPECT_TRUE(f->chkAbonoPecuniario->isChecked());
    EXPECT_FALSE(f->rbSalarioBase->isChecked());
    EXPECT_FALSE(f->rbSalarioFerias->isChecked());
    EXPECT_EQ(f->edDtFimFerias->text(), "03/04/2024");
    f->rbSalarioBase->click();
    EXPECT_TRUE(f->rbSalarioBase->isChecked());
    f->prvSalvarOpcoes = false;
    f->chkDobraFerias->setChecked(true);
    EXPECT_TRUE(f->prvSalvarOpcoes);
    f->btnIncluirListaClick();
    EXPECT_EQ(Linhas(f), QStringList{"42 Vera 15/03/2024 03/04/2024 30 10 SBT S "});

    // "Opções-padrão" unticks the allowance, its bases and the doubling.
    f->chkAbonoPecuniario->setChecked(true);
    f->rbSalarioFerias->setChecked(true);
    f->btnOpcoesPadraoClick();
    EXPECT_FALSE(f->chkAbonoPecuniario->isChecked());
    EXPECT_FALSE(f->rbSalarioFerias->isChecked());
    EXPECT_FALSE(f->rbSalarioBase->isChecked());
    EXPECT_FALSE(f->chkDobraFerias->isChecked());
    // Without a start a click on a base leaves everything clear.
    f->rbSalarioBase->click();
    EXPECT_FALSE(f->chkAbonoPecuniario->isChecked());
    EXPECT_FALSE(f->rbSalarioBase->isChecked());
    delete f;
}

TEST_F(ProcessarFerias, IncluirNaLista)
{
    AreaMdi area;
    TfProcessarFerias* f = Abre();
    // Start missing: the required-field message, nothing added.
    Matricula(f, "42");
    f->edDtIniPeriodoExit();
    f->btnIncluirListaClick();
    EXPECT_EQ(Mensagens(), QStringList{"O campo \"Dt Início Férias\" deve conter valor!"});
    EXPECT_TRUE(f->cdsLista()->IsEmpty());

    // Rosa's second period, over the days of her vacation processed from 06/01 to
    // 04/02/2025 (and, a day later, clear of it).
    f->chkIncluirRescindidos->setChecked(true);
    Entra(f, 7, "15/03/2024", "07/12/2024", 30);
    EXPECT_EQ(f->edDtFimFerias->text(), "05/01/2025");
    f->edDiasFracionados->setValue(31 - 1);
    f->edDtIniFerias->setText("08/12/2024");
    f->edDtIniFeriasExit();
    f->btnIncluirListaClick();
    EXPECT_EQ(Mensagens(), QStringList{"As férias informadas coincidem com férias já processadas do empregado!"});
    EXPECT_TRUE(f->cdsLista()->IsEmpty());
    // Her second period ends on 14/03/2025, after the start: listed only when the
    // user answers Yes.
    f->edDtIniFerias->setText("05/02/2025");
    f->edDtIniFeriasExit();
    SeamTeste().respostas = {plat::mrYes};
    f->btnIncluirListaClick();
    EXPECT_EQ(Mensagens(), QStringList{PeriodoIncompleto("15/03/2024", "14/03/2025", "05/02/2025")});
    ASSERT_EQ(Linhas(f).size(), 1);

    // The same employee again: one row, the second entry's.
    Entra(f, 42, "", "08/04/2024");
    f->btnIncluirListaClick();
    Entra(f, 42, "", "15/04/2024", 15);
    f->btnIncluirListaClick();
    EXPECT_TRUE(Mensagens().isEmpty());
    EXPECT_EQ(Linhas(f), (QStringList{"7 Rosa 05/02/2025 06/03/2025 30 0 NUL N R",
                                      "42 Vera 15/04/2024 29/04/2024 15 0 NUL N "}));

    // A double click takes the row back into the entry; neither the click that
    // comes with it nor one on the tick column previews.
    ASSERT_TRUE(f->cdsLista()->Locate("MATRICULA", 42));
    const QRect celula = f->grdLista->visualRect(
        f->grdLista->model()->index(f->cdsLista()->RecNo() - 1, f->dsLista->Modelo()->ColunaDoCampo("NOME")));
    QTest::mouseDClick(f->grdLista->viewport(), Qt::LeftButton, {}, celula.center());
    Processa();
    EXPECT_EQ(f->edMatricula->text(), "42");
    EXPECT_EQ(f->edDtIniFerias->text(), "15/04/2024");
    EXPECT_EQ(Linhas(f), QStringList{"7 Rosa 05/02/2025 06/03/2025 30 0 NUL N R"});
    Clica(f, 7);
    EXPECT_EQ(f->listVisaoPrevia->topLevelItemCount(), 0);
    Clica(f, 7, "PROCESSAR");
    EXPECT_EQ(f->listVisaoPrevia->topLevelItemCount(), 0);
    // The next click does.
    Clica(f, 7);
    EXPECT_GT(f->listVisaoPrevia->topLevelItemCount(), 0);
    EXPECT_TRUE(Mensagens().isEmpty());
    delete f;
}

// A day is vacation, leave, absence or worked, never two: vacation days that meet
// a leave or an absence already registered are named before the vacation is listed,
// and listed only when the user says Yes. Vera (42) had a sickness 10-25/04/2024
// and an absence on 02/05/2024; her vacation of 30 days from 08/04/2024 runs to
// 07/05/2024.
TEST_F(ProcessarFerias, FeriasNomeiamLicencaOuFaltaQueEncontram)
{
    Executa({"insert into AUXILIO_DOENCA (MATRICULA, DT_INICIO, DT_FIM) values (42, '10.04.2024', '25.04.2024')",
             "insert into FALTA (MATRICULA, DATA, IC_JUSTIFICATIVA, JUSTIFICATIVA, IC_REPOUSO, DT_REPOUSO, "
             "QT_MINUTOS, QT_HORAS, IC_DSR) values (42, '02.05.2024', 'N', '', 'N', '05.05.2024', 0, 0, 'S')"});
    AreaMdi area;
    TfProcessarFerias* f = Abre();
    const QString pergunta =
        "O período de férias de 08/04/2024 a 07/05/2024 coincide com o que já está registrado para o empregado:\n"
        "- auxílio-doença de 10/04/2024 a 25/04/2024\n"
        "- falta em 02/05/2024\n";
    for (int resposta : {plat::mrNo, plat::mrYes}) {
        SCOPED_TRACE(resposta);
        SeamTeste().respostas = {resposta};
        Entra(f, 42, "", "08/04/2024", 30);
        f->btnIncluirListaClick();
        const QStringList m = Mensagens();
        ASSERT_EQ(m.size(), 1);
        EXPECT_TRUE(m.first().startsWith(pergunta)) << m.first().toStdString();
        EXPECT_TRUE(m.first().endsWith("Incluir na lista assim mesmo?"));
        EXPECT_EQ(Linhas(f), resposta == plat::mrYes ? QStringList{"42 Vera 08/04/2024 07/05/2024 30 0 NUL N "}
                                                     : QStringList{});
    }
    // Clear of both: listed unasked.
    SeamTeste().respostas.clear();
    Entra(f, 42, "", "06/05/2024", 30);
    f->btnIncluirListaClick();
    EXPECT_TRUE(Mensagens().isEmpty());
    EXPECT_EQ(Linhas(f), QStringList{"42 Vera 06/05/2024 04/06/2024 30 0 NUL N "});
    delete f;
}

// 1.500,00 for 30 days of July 2024 (the calculation's figures): the three lines
// and the totals.
TEST_F(ProcessarFerias, VisaoPreviaDeTrintaDiasNoMes)
{
    AreaMdi area;
    TfProcessarFerias* f = Abre();
    Lista(f, 30, "01/07/2023", "01/07/2024", 30);
    Clica(f, 30);
    EXPECT_EQ(f->pgcPrincipal->currentWidget(), f->tabVisaoPrevia);
    EXPECT_EQ(f->pnlEmpregado->text(), "30 - Empregado 30 - Tempo de Serviço: 367 dias");
    EXPECT_EQ(Contracheque(f), (QStringList{
                                   "100 1.002 Salário-Férias 1500,00 C SSN",
                                   "101 1.003 Adicional Férias (1/3) 500,00 C SSN",
                                   "300 2.008 INSS sobre Salário-Férias (reserva para desconto na folha 07/2024) "
                                   "158,82 D ---",
                                   "900 8.001 TOTAL CRÉDITOS 2000,00 C ---",
                                   "901 8.002 TOTAL DÉBITOS 158,82 D ---",
                                   "902 8.003 VALOR LÍQUIDO 1841,18 C ---",
                               }));
    EXPECT_EQ(f->ItensVisaoPrevia().size(), 6);
    EXPECT_EQ(f->edSalarioMes->text(), "1.500,00");
    EXPECT_EQ(f->edDtAdmissao->text(), "01/07/2023");
    EXPECT_EQ(f->edVrGPS->text(), "319");
    // The entry is left empty for the next employee.
    EXPECT_EQ(f->edMatricula->text(), "");
    delete f;
}

// 3.000,00 from 20/12/2023 with 10 of 30 days sold under eSocial: the INSS of
// January on its own line, the IRRF; 4.000,00 with and without the same rates.
TEST_F(ProcessarFerias, VisaoPreviaComAbonoEINSSDoMesSeguinte)
{
    AreaMdi area;
    TfProcessarFerias* f = Abre();
    Lista(f, 31, "20/12/2022", "20/12/2023", 30, ferias::kAbonoESocial);
    Clica(f, 31);
    EXPECT_EQ(Contracheque(f), (QStringList{
                                   "100 1.002 Salário-Férias 2000,00 C SSN",
                                   "101 1.003 Adicional Férias (1/3) 666,67 C SSN",
                                   "102 1.005 Abono Pecuniário 1000,00 C NNN",
                                   "103 1.022 Adicional Férias Abono Pecuniário (1/3) 333,33 C NSN",
                                   "300 2.008 INSS sobre Salário-Férias (reserva para desconto na folha 12/2023) "
                                   "124,20 D ---",
                                   "301 2.008 INSS sobre Salário-Férias (reserva para desconto na folha 01/2024) "
                                   "80,00 D ---",
                                   "302 2.009 IRRF sobre Salário-Férias 27,00 D ---",
                                   "900 8.001 TOTAL CRÉDITOS 4000,00 C ---",
                                   "901 8.002 TOTAL DÉBITOS 231,20 D ---",
                                   "902 8.003 VALOR LÍQUIDO 3768,80 C ---",
                               }));

    Lista(f, 32, "20/12/2022", "20/12/2023", 30);
    for (bool igualar : {false, true}) {
        SCOPED_TRACE(igualar);
        f->chkIgualarAliquotas->setChecked(igualar);
        Clica(f, 32);
        const QStringList l = Contracheque(f);
        ASSERT_EQ(l.size(), 8);
        EXPECT_TRUE(l[2].startsWith("300 2.008")) << l[2].toStdString();
        EXPECT_TRUE(l[3].endsWith(igualar ? "01/2024) 287,06 D ---" : "01/2024) 282,82 D ---"))
            << l[3].toStdString();
        EXPECT_EQ(l[4], "302 2.009 IRRF sobre Salário-Férias 436,51 D ---");
    }
    delete f;
}

// The doubled vacation and the INSS given back ("Repõe INSS") are credits of their
// own; the calculation's figures: 4.158,82 of credits, IRRF 157,66.
TEST_F(ProcessarFerias, VisaoPreviaComDobraEReposicaoDoINSS)
{
    Executa({Empregado(45, "Yara", "01.07.2023", 1500),
             "insert into PARAMETRO_EMPREGADO (MATRICULA, IC_REPOSICAO_INSS_FERIAS) values (45, 'S')"});
    AreaMdi area;
    TfProcessarFerias* f = Abre();
    Lista(f, 45, "01/07/2023", "01/07/2024", 30, ferias::kAbonoNulo, true);
    Clica(f, 45);
    EXPECT_EQ(Contracheque(f), (QStringList{
                                   "100 1.002 Salário-Férias 1500,00 C SSN",
                                   "101 1.003 Adicional Férias (1/3) 500,00 C SSN",
                                   // Letters of the pay items as seeded.
                                   "102 1.020 Dobra de Férias Concedidas 1500,00 C NSN",
                                   "103 1.021 Terço de Dobra de Férias Concedidas 500,00 C NSN",
                                   "104 1.010 Reposição INSS Salário-Férias 158,82 C NNN",
                                   "300 2.008 INSS sobre Salário-Férias (reserva para desconto na folha 07/2024) "
                                   "158,82 D ---",
                                   "301 2.009 IRRF sobre Salário-Férias 157,66 D ---",
                                   "900 8.001 TOTAL CRÉDITOS 4158,82 C ---",
                                   "901 8.002 TOTAL DÉBITOS 316,48 D ---",
                                   "902 8.003 VALOR LÍQUIDO 3842,34 C ---",
                               }));
    EXPECT_TRUE(f->chkIcReposicaoINSSFerias->isChecked());
    delete f;
}

// Each beneficiary's alimony is a line of its own, named.
TEST_F(ProcessarFerias, PensaoAlimenticiaPorBeneficiario)
{
    CadastraTabelasAntesDe2020();
    Executa({Empregado(44, "Xênia", "01.08.2017", 1500),
             "insert into PENSAO_ALIMENTICIA (MATRICULA, ID_BENEFICIARIO, BENEFICIARIO, PERCENTUAL, INCIDENCIA, "
             "VALOR, ANO_INICIO, MES_INICIO, SITUACAO, DT_REF, IC_SALARIO, IC_DECIMO, IC_FERIAS) values "
             "(44, 1, 'Lucas', 10, 'RB', 0, 2017, 8, 'Registrada', '01.08.2017', 'S', 'S', 'S')",
             "insert into PENSAO_ALIMENTICIA (MATRICULA, ID_BENEFICIARIO, BENEFICIARIO, PERCENTUAL, INCIDENCIA, "
             "VALOR, ANO_INICIO, MES_INICIO, SITUACAO, DT_REF, IC_SALARIO, IC_DECIMO, IC_FERIAS) values "
             "(44, 2, 'Marta', 5, 'RB', 0, 2017, 8, 'Registrada', '01.08.2017', 'S', 'S', 'S')"});
    AreaMdi area;
    TfProcessarFerias* f = Abre();
    Lista(f, 44, "01/08/2017", "02/07/2018", 30);
    Clica(f, 44);
    QStringList pensoes;
    for (const QString& l : Contracheque(f))
        if (l.contains(" 2.013 ")) pensoes << l;
    // 10 % and 5 % of the 2.000,00 credited, after the INSS line.
    EXPECT_EQ(pensoes, (QStringList{"301 2.013 Pensão Alimentícia - Lucas 200,00 D ---",
                                    "302 2.013 Pensão Alimentícia - Marta 100,00 D ---"}))
        << Contracheque(f).join('\n').toStdString();
    delete f;
}

// Averages of 12 and 24 hours over the twelve months are 1 and 2 hours a month;
// the paid-rest reflex follows on its own line, then the night premium's.
TEST_F(ProcessarFerias, MediasDeHorasExtrasNoContracheque)
{
    AreaMdi area;
    TfProcessarFerias* f = Abre();
    Executa({"insert into ALTERACAO_SALARIAL values (43, '01.03.2023', 2023, 3, 1500)",
             HoraExtra(43, "12.06.2023", 12),
             "insert into ADICIONAL_NOTURNO (MATRICULA, ANO, MES, PC_NOTURNO, QT_HORAS, QT_HORAS_NOTURNAS, "
             "VR_ADICIONAL, VR_REFLEXO_DSR, OJ394) values (43, 2023, 7, 20, 12, 12, 1, 1, '0')"});
    Lista(f, 43, "01/03/2023", "01/07/2024", 30);
    Clica(f, 43);
    QStringList l = Contracheque(f);
    ASSERT_GE(l.size(), 3);
    EXPECT_TRUE(l[1].startsWith("101 1.013 Hora Extra Diurna (1,00 hora a 50,00%) ")) << l[1].toStdString();
    EXPECT_TRUE(l[1].endsWith(" C SSN")) << l[1].toStdString();
    EXPECT_TRUE(l[2].startsWith("102 1.014 DSR Hora Extra Diurna (1,00 hora a 50,00%) ")) << l[2].toStdString();
    // The night premium's average: the hours on its own line, not on its reflex's.
    EXPECT_TRUE(l[3].startsWith("103 1.017 Adicional Noturno (1,00 hora) ")) << l[3].toStdString();
    EXPECT_TRUE(l[4].startsWith("104 1.018 DSR Adicional Noturno ")) << l[4].toStdString();
    EXPECT_TRUE(l[5].startsWith("105 1.003 ")) << l[5].toStdString();

    Executa({HoraExtra(43, "13.09.2023", 12)});
    Clica(f, 43);
    l = Contracheque(f);
    EXPECT_TRUE(l[1].startsWith("101 1.013 Hora Extra Diurna (2,00 horas a 50,00%) ")) << l[1].toStdString();
    delete f;
}

// The allowance's third is income-tax free up to April 2022.
TEST_F(ProcessarFerias, TercoDoAbonoAntesDeMaio2022)
{
    AreaMdi area;
    TfProcessarFerias* f = Abre();
    struct Caso {
        const char* inicio;
        const char* letras;
    } casos[] = {{"30/04/2022", "NNN"}, {"02/05/2022", "NSN"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.inicio);
        f->Lista().Limpa();
        Lista(f, 8, "01/02/2021", c.inicio, 30, ferias::kAbonoESocial);
        Clica(f, 8);
        bool achou = false;
        for (const TLinhaContracheque& l : f->Linhas().Linhas())
            if (l.Rubrica == "1.022") {
                achou = true;
                EXPECT_EQ(l.Tributacao, QString::fromLatin1(c.letras));
            }
        EXPECT_TRUE(achou);
    }
    delete f;
}

// The window replaces its stand-in; a screenshot with a listed employee and its
// preview.
TEST_F(ProcessarFerias, JanelaRegistradaECaptura)
{
    RegistraJanela({"fProcessarFerias", "", "Processar Férias", 17, 370, ExibicaoJanela::Aba, {}});
    RegistraJanela({"fProcessarRescisao", "", "Processar Rescisões", 17, 390, ExibicaoJanela::Aba, {}});
    RegistraJanelasFeriasRescisao();
    const FabricaJanela* fabrica = ProcuraJanela("fProcessarFerias");
    ASSERT_NE(fabrica, nullptr);
    EXPECT_EQ(fabrica->Classe, "TfProcessarFerias");
    EXPECT_EQ(fabrica->ContextoAjuda, 370);

    AreaMdi area;
    TfProcessarFerias* f = Abre();
    EXPECT_EQ(f->windowTitle(), "Processar Férias");
    EXPECT_EQ(f->HelpContext, 370);
    Entra(f, 31, "20/12/2022", "20/12/2023", -1, true);
    f->btnIncluirListaClick();
    ASSERT_TRUE(Mensagens().isEmpty());
    Clica(f, 31);
    EXPECT_EQ(f->ItensVisaoPrevia().size(), 10);
    f->SubJanela()->resize(1240, 720);
    Processa();
    const QString arquivo = PastaBuild() + "captura_processar_ferias.png";
    EXPECT_TRUE(f->grab().save(arquivo)) << arquivo.toStdString();
    delete f;
}

// ---------------------------------------------------------------- the run

namespace {

QStringList Memo(TfProcessarFerias* f) { return f->memProcessamento->toPlainText().split('\n'); }

QStringList Itens(QListWidget* lista)
{
    QStringList r;
    for (int i = 0; i < lista->count(); ++i) r << lista->item(i)->text();
    return r;
}

} // namespace

// "Processar" saves and documents every ticked row in list order; a terminated
// employee is loaded and left out, named with the reason in the closing lines.
TEST_F(ProcessarFerias, ProcessarGravaEDocumenta)
{
    AreaMdi area;
    TfProcessarFerias* f = Abre();
    TGravadorRelatorios relatorios;
    Lista(f, 30, "01/07/2023", "01/07/2024", 30);
    Lista(f, 40, "01/02/2024", "03/02/2025", 30);
    Lista(f, 31, "20/12/2022", "20/12/2023", 30, ferias::kAbonoESocial);
    f->chkA5->setChecked(true);
    f->Lista().SelecionaTodos(true);
    ASSERT_TRUE(f->btnProcessar->isEnabled());
    QTest::mouseClick(f->btnProcessar, Qt::LeftButton);
    Processa();
    EXPECT_TRUE(Mensagens().isEmpty());

    // The one with income tax also writes the salary DAE mirror of its month again.
    ASSERT_EQ(relatorios.Metodos(), (QStringList{"ContrachequeFerias", "NotificacaoFerias", "ContrachequeFerias",
                                                 "DARF", "eSocial_DAE_Salario", "NotificacaoFerias"}));
    const QString alice = CompactaNome("Empregado 30"), bruna = CompactaNome("Empregado 31");
    const auto& contracheque = relatorios.chamadas[0];
    EXPECT_TRUE(contracheque.Argumento("AArquivo").endsWith("2024_07_Contracheque_Ferias_" + alice));
    EXPECT_EQ(contracheque.Argumento("AAno"), "2024");
    EXPECT_EQ(contracheque.Argumento("AMes"), "7");
    EXPECT_EQ(contracheque.Argumento("AFracao"), "1");
    EXPECT_TRUE(contracheque.folhaUnica);
    EXPECT_FALSE(contracheque.progressoExportacao);
    const auto& notificacao = relatorios.chamadas[1];
    EXPECT_TRUE(notificacao.Argumento("AArquivo").endsWith("2024_07_Notificacao_Ferias_" + alice));
    EXPECT_EQ(QStringList({notificacao.Argumento("ADtIniFerias"), notificacao.Argumento("ADtFimFerias"),
                           notificacao.Argumento("ADtIniPeriodo"), notificacao.Argumento("ADtFimPeriodo")}),
              (QStringList{"01/07/2024", "30/07/2024", "01/07/2023", "30/06/2024"}));
    EXPECT_TRUE(relatorios.chamadas[2].Argumento("AArquivo").endsWith("2023_12_Contracheque_Ferias_" + bruna));
    // The income tax of the vacation: due on day 20 of the next month, a Saturday
    // in January 2024, so on the Friday before.
    const auto& darf = relatorios.chamadas[3];
    EXPECT_TRUE(darf.Argumento("AArquivo").endsWith("2023_12_DARF_Ferias_" + bruna));
    EXPECT_EQ(darf.Argumento("ACodigo"), "0561");
    EXPECT_EQ(darf.Argumento("AVencimento"), "19/01/2024");
    EXPECT_EQ(darf.Argumento("APrincipal"), "27");
    EXPECT_EQ(darf.Argumento("ATotal"), "27");
    EXPECT_EQ(darf.Argumento("AAno") + "/" + darf.Argumento("AMes"), "2023/12");

    EXPECT_EQ(Itens(f->listContracheque).size(), 4);
    EXPECT_TRUE(Itens(f->listContracheque).value(1).endsWith("2024_07_Notificacao_Ferias_" + alice + ".pdf"));
    // The DARF and the salary DAE mirror of December 2023, which pays the tax.
    EXPECT_EQ(Itens(f->listDARF).size(), 2);
    EXPECT_EQ(relatorios.chamadas[4].Argumento("AAno") + "/" + relatorios.chamadas[4].Argumento("AMes"), "2023/12");

    EXPECT_EQ(Conta("select count(*) from FERIAS_X where MATRICULA = 30 and ANO = 2024 and MES = 7"), 1);
    EXPECT_EQ(Conta("select count(*) from FERIAS_X where MATRICULA = 31 and ANO = 2023 and MES = 12"), 1);
    EXPECT_EQ(Conta("select count(*) from FERIAS_X where MATRICULA = 40"), 0);
    const QStringList memo = Memo(f);
    EXPECT_EQ(memo.mid(memo.size() - 5),
              (QStringList{"", "2 empregados processados.", "1 empregado marcado não foi processado:",
                           "  40 - Empregado 40: contrato rescindido em 10/01/2025", "Processamento concluído..."}));
    EXPECT_EQ(memo.filter("Valor Líquido : ").size(), 2);
    EXPECT_TRUE(memo.filter("Valor Líquido : ").value(1).endsWith("3.768,80"));
    EXPECT_FALSE(f->chkSelecionar->isChecked());
    delete f;
}

// A vacation in a month without INSS table (the fixture's start in 2020) is not
// paid without its contribution: the preview names the table and month and leaves
// the entry empty, the run leaves the employee out with the same text and goes on
// with the next.
TEST_F(ProcessarFerias, MesSemTabelaNaoEProcessado)
{
    AreaMdi area;
    TfProcessarFerias* f = Abre();
    TGravadorRelatorios relatorios;
    Lista(f, 8, "01/02/2015", "01/03/2016", 30);
    Lista(f, 30, "01/07/2023", "01/07/2024", 30);
    const QString mensagem = "Não há tabela de INSS para 03/2016: cadastre-a em Tabelas.";

    Clica(f, 8);
    EXPECT_EQ(Mensagens(), QStringList{mensagem});
    EXPECT_TRUE(f->ItensVisaoPrevia().isEmpty());
    EXPECT_EQ(f->edMatricula->text(), "");

    f->Lista().SelecionaTodos(true);
    QTest::mouseClick(f->btnProcessar, Qt::LeftButton);
    Processa();
    EXPECT_TRUE(Mensagens().isEmpty());
    for (const char* tabela : {"FERIAS_X", "CONTRACHEQUE_FERIAS_X", "GPS", "DARF", "FGTS"})
        EXPECT_EQ(Conta(QStringLiteral("select count(*) from %1 where MATRICULA = 8").arg(tabela)), 0) << tabela;
    EXPECT_EQ(Conta("select count(*) from FERIAS_X where MATRICULA = 30"), 1);
    for (const auto& c : relatorios.chamadas) EXPECT_EQ(c.Argumento("AMatricula"), "30") << qPrintable(c.metodo);
    const QStringList memo = Memo(f);
    EXPECT_EQ(memo.mid(memo.size() - 4),
              (QStringList{"1 empregado processado.", "1 empregado marcado não foi processado:",
                           "  8 - Empregado 8: " + mensagem, "Processamento concluído..."}));
    delete f;
}

// The vacation's income tax of a month the DAE pays: the DARF still shows the
// amount, under a heading that it must not be paid, and the salary DAE mirror of
// the month, written again, holds it.
TEST_F(ProcessarFerias, DARFDeMesDoDAEAvisaQueNaoSePaga)
{
    AreaMdi area;
    TfReports modulo;   // the guide as it is written
    TfProcessarFerias* f = Abre();
    Lista(f, 31, "20/12/2022", "20/12/2023", 30, ferias::kAbonoESocial, false, true);
    f->Lista().SelecionaTodos(true);
    QTest::mouseClick(f->btnProcessar, Qt::LeftButton);
    Processa();
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join('|').toStdString();
    const QString base = PastaWork + "2023_12_DARF_Ferias_" + CompactaNome("Empregado 31");
    const QString espelho = PastaWork + "2023_12_Espelho_DAE_Salario_Bruna";
    EXPECT_EQ(Itens(f->listDARF), (QStringList{base + ".pdf", base + ".html", espelho + ".pdf", espelho + ".html"}));
    const QString html = QString::fromUtf8(LeArquivo(base + ".html"));
    EXPECT_TRUE(html.contains("NÃO PAGUE ESTA GUIA: desde a competência 10/2015 este valor é pago no DAE do eSocial."));
    EXPECT_TRUE(html.contains("27,00"));
    EXPECT_TRUE(QString::fromUtf8(LeArquivo(espelho + ".html")).contains("o IRRF inclui 27,00 retidos nas férias"));
    delete f;
}

// A failure on the second employee stops the run with the step's text: the first
// stays saved and documented, nothing of the second is kept or documented.
TEST_F(ProcessarFerias, FalhaNoSegundoMantemOPrimeiro)
{
    AreaMdi area;
    TfProcessarFerias* f = Abre();
    TGravadorRelatorios relatorios;
    Lista(f, 30, "01/07/2023", "01/07/2024", 30);
    Lista(f, 31, "20/12/2022", "20/12/2023", 30, ferias::kAbonoESocial);
    f->Lista().SelecionaTodos(true);
    Executa({"alter table FGTS add constraint CK_TESTE check (MATRICULA <> 31)"});
    QTest::mouseClick(f->btnProcessar, Qt::LeftButton);
    Processa();
    Executa({"alter table FGTS drop constraint CK_TESTE"});
    EXPECT_EQ(Mensagens(), QStringList{"Erro ao registrar FGTS sobre férias!\r\n\r\nProcessamento interrompido no "
                                       "empregado 31 - Empregado 31; os seguintes não foram processados."});
    QStringList documentados;
    for (const auto& c : relatorios.chamadas) documentados << c.Argumento("AMatricula");
    EXPECT_EQ(documentados, (QStringList{"30", "30"}));
    EXPECT_EQ(Conta("select count(*) from FERIAS_X where MATRICULA = 30"), 1);
    EXPECT_EQ(Conta("select count(*) from GPS where MATRICULA = 30"), 1);
    for (const char* tabela : {"FERIAS_X", "CONTRACHEQUE_FERIAS_X", "GPS", "DARF", "FGTS"})
        EXPECT_EQ(Conta(QStringLiteral("select count(*) from %1 where MATRICULA = 31").arg(tabela)), 0) << tabela;
    EXPECT_NE(Memo(f).last(), "Processamento concluído...");
    delete f;
}

// A row ticked by hand and processed is unticked; ticked and processed again, its
// days are found stored inside the save: no second fraction, the month's guides
// as they were, no documents, and a line naming the employee and the vacation.
TEST_F(ProcessarFerias, SegundoProcessarNaoPagaDuasVezes)
{
    AreaMdi area;
    TfProcessarFerias* f = Abre();
    TGravadorRelatorios relatorios;
    Lista(f, 31, "20/12/2022", "20/12/2023", 30, ferias::kAbonoESocial);
    const auto marca = [f] {
        ASSERT_TRUE(f->cdsLista()->Locate("MATRICULA", 31));
        f->cdsLista()->Edit();
        f->cdsLista()->FieldByName("PROCESSAR")->SetAsBoolean(true);
        f->cdsLista()->Post();
    };
    const auto marcado = [f] {
        EXPECT_TRUE(f->cdsLista()->Locate("MATRICULA", 31));
        return f->cdsLista()->FieldByName("PROCESSAR")->AsBoolean();
    };
    const QString guias = "select count(*) || ';' || sum(VR_GPS) from GPS where MATRICULA = 31 and ANO_REFERENCIA = "
                          "2023 and MES_REFERENCIA = 12 and ID_REFERENCIA = 2";
    const QString darf = "select count(*) || ';' || sum(VR_PRINCIPAL) from DARF where MATRICULA = 31 and "
                         "ID_REFERENCIA = 2";
    const QString fgts = "select count(*) || ';' || sum(VR_FGTS) from FGTS where MATRICULA = 31 and ID_REFERENCIA = 2";

    marca();
    QTest::mouseClick(f->btnProcessar, Qt::LeftButton);
    Processa();
    EXPECT_TRUE(Mensagens().isEmpty());
    EXPECT_FALSE(marcado());
    const QString gps1 = dac->ComandoSelect(guias, "Default"), darf1 = dac->ComandoSelect(darf, "Default"),
                  fgts1 = dac->ComandoSelect(fgts, "Default");
    EXPECT_TRUE(gps1.startsWith("1;")) << gps1.toStdString();
    EXPECT_TRUE(darf1.startsWith("1;")) << darf1.toStdString();
    EXPECT_TRUE(fgts1.startsWith("1;")) << fgts1.toStdString();
    const qsizetype documentos = relatorios.chamadas.size();
    ASSERT_EQ(relatorios.Metodos(),
              (QStringList{"ContrachequeFerias", "DARF", "eSocial_DAE_Salario", "NotificacaoFerias"}));

    // Without a tick the run leaves it alone; ticked again it is refused.
    QTest::mouseClick(f->btnProcessar, Qt::LeftButton);
    Processa();
    marca();
    QTest::mouseClick(f->btnProcessar, Qt::LeftButton);
    Processa();
    EXPECT_TRUE(Mensagens().isEmpty());
    EXPECT_EQ(Conta("select count(*) from FERIAS_X where MATRICULA = 31"), 1);
    EXPECT_EQ(Conta("select count(*) from CONTRACHEQUE_FERIAS_X where MATRICULA = 31 and FRACAO = 2"), 0);
    EXPECT_EQ(dac->ComandoSelect(guias, "Default"), gps1);
    EXPECT_EQ(dac->ComandoSelect(darf, "Default"), darf1);
    EXPECT_EQ(dac->ComandoSelect(fgts, "Default"), fgts1);
    EXPECT_EQ(relatorios.chamadas.size(), documentos);
    const QStringList memo = Memo(f);
    EXPECT_TRUE(memo.contains("31 - Empregado 31: férias de 20/12/2023 a 08/01/2024 não processadas, coincidem "
                              "com férias já processadas do empregado."))
        << memo.join('\n').toStdString();
    EXPECT_TRUE(memo.filter("Valor Líquido : ").isEmpty());
    EXPECT_TRUE(memo.contains("1 empregado marcado não foi processado:")) << memo.join('\n').toStdString();
    EXPECT_TRUE(memo.contains("  31 - Empregado 31: férias de 20/12/2023 a 08/01/2024 já processadas"));
    EXPECT_EQ(memo.last(), "Processamento concluído...");
    EXPECT_TRUE(marcado());
    delete f;
}

// Two windows (two workstations) list the same acquisition period of Alice with
// different starts, both with its 30 days, and each processes in turn: the second
// save finds the period's days paid and refuses her, naming her; nothing of it is
// kept or documented and she is not counted as processed.
TEST_F(ProcessarFerias, DuasJanelasNaoPagamDuasVezesOMesmoPeriodo)
{
    AreaMdi area;
    TGravadorRelatorios relatorios;
    TfProcessarFerias* setembro = Abre();
    TfProcessarFerias* julho = Abre();
    const auto inclui = [&](TfProcessarFerias* f, const char* inicio) {
        area.area->setActiveSubWindow(f->SubJanela());
        Processa();
        Entra(f, 30, "01/07/2023", inicio);
        f->btnIncluirListaClick();
    };
    inclui(setembro, "02/09/2024");
    inclui(julho, "01/07/2024");
    EXPECT_TRUE(Mensagens().isEmpty());
    for (TfProcessarFerias* f : {setembro, julho}) {
        ASSERT_EQ(Linhas(f), QStringList{QStringLiteral("30 Alice %1 30 0 NUL N ")
                                             .arg(f == julho ? "01/07/2024 30/07/2024" : "02/09/2024 01/10/2024")});
        f->chkSelecionar->click();
        QTest::mouseClick(f->btnProcessar, Qt::LeftButton);
        Processa();
    }
    EXPECT_TRUE(Mensagens().isEmpty());

    EXPECT_EQ(Conta("select count(*) from FERIAS_X where MATRICULA = 30"), 1);
    EXPECT_EQ(Conta("select count(*) from FERIAS_X where MATRICULA = 30 and DT_INI_FERIAS = '02.09.2024'"), 1);
    EXPECT_EQ(Conta("select count(*) from GPS where MATRICULA = 30 and MES_REFERENCIA = 7"), 0);
    QStringList inicios;
    for (const auto& c : relatorios.chamadas) inicios << c.Argumento("AMes");
    EXPECT_FALSE(inicios.contains("7")) << inicios.join(' ').toStdString();

    const QStringList memo = Memo(julho);
    EXPECT_TRUE(memo.contains("30 - Alice: férias de 01/07/2024 a 30/07/2024 não processadas, o período aquisitivo "
                              "de 01/07/2023 a 30/06/2024 tem 0 dia(s) de férias a conceder e estas férias são de "
                              "30 dias."))
        << memo.join('\n').toStdString();
    EXPECT_TRUE(memo.filter("Valor Líquido : ").isEmpty());
    EXPECT_EQ(memo.mid(memo.size() - 4),
              (QStringList{"Nenhum empregado processado.", "1 empregado marcado não foi processado:",
                           "  30 - Alice: período aquisitivo de 01/07/2023 a 30/06/2024 com 0 dia(s) de férias a "
                           "conceder, menos que os 30 destas férias",
                           "Processamento concluído..."}));
    EXPECT_EQ(Memo(setembro).filter("1 empregado processado.").size(), 1);
    delete julho;
    delete setembro;
}

// A salary not above 0 in the register (old data, an import) is never paid a
// vacation: the employee is left out with the reason, nothing saved or documented.
TEST_F(ProcessarFerias, SalarioNaoPositivoPuladoComMotivo)
{
    Executa({Empregado(33, "Nina", "01.07.2023", 0), Empregado(34, "Olga", "01.07.2023", -1412)});
    AreaMdi area;
    TfProcessarFerias* f = Abre();
    TGravadorRelatorios relatorios;
    for (int matricula : {33, 34}) Lista(f, matricula, "01/07/2023", "01/07/2024", 30);
    f->chkSelecionar->click();
    QTest::mouseClick(f->btnProcessar, Qt::LeftButton);
    Processa();
    EXPECT_TRUE(Mensagens().isEmpty());
    EXPECT_TRUE(relatorios.chamadas.empty());
    for (const char* tabela : {"FERIAS_X", "CONTRACHEQUE_FERIAS_X", "GPS", "FGTS"})
        EXPECT_EQ(Conta(QStringLiteral("select count(*) from %1 where MATRICULA in (33, 34)").arg(tabela)), 0)
            << tabela;
    const QStringList memo = Memo(f);
    EXPECT_EQ(memo.mid(memo.size() - 5),
              (QStringList{"Nenhum empregado processado.", "2 empregados marcados não foram processados:",
                           "  33 - Empregado 33: salário do período não é maior que zero (0,00)",
                           "  34 - Empregado 34: salário do período não é maior que zero (-1.412,00)",
                           "Processamento concluído..."}));
    delete f;
}

// "Selecionar todos" ticks and unticks every row of a long list with many
// namesakes, listed by registration number.
TEST_F(ProcessarFerias, SelecionarTodosMarcaCadaLinhaComHomonimos)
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

// 0 granted days list nothing, whatever else the entry holds, and the message
// names the days field. Once 30 days were paid with the box at 0: refused for a
// period "already taken", the focus went back to the period start, and the click
// that left it again gave the days the period's balance under the click, listed
// unseen (the entry is cleared at once). Left unchanged, the period now keeps the
// days: that click is refused too. A new period start left by the click brings its
// balance, which that click does not list: the next one lists the days shown. A row
// of 0 days put in the list otherwise is left out by the run, nothing paid.
TEST_F(ProcessarFerias, ZeroDiaNaoEListadoNemPago)
{
    // Vera's register proposes her second period: the first is still hers to take.
    Executa({"update EMPREGADO set DT_INI_PERIODO_AQUISITIVO = '01.03.2024' where MATRICULA = 42"});
    AreaMdi area;
    TfProcessarFerias* f = Abre();
    TGravadorRelatorios relatorios;
    const QString zero = "Dias de Férias igual a 0! Informe quantos dias de férias são concedidos nesta fração.";
    Entra(f, 42, "01/03/2023", "08/04/2024");
    ASSERT_EQ(f->edDtFimFerias->text(), "07/05/2024");
    f->edDiasFracionados->setFocus();
    f->edDiasFracionados->selectAll();
    QTest::keyClick(f->edDiasFracionados, Qt::Key_0);
    ASSERT_EQ(f->edDiasFracionados->text(), "0");
    QTest::mouseClick(f->btnIncluirLista, Qt::LeftButton);
    EXPECT_EQ(Mensagens(), QStringList{zero});
    EXPECT_EQ(QApplication::focusWidget(), f->edDiasFracionados);
    EXPECT_TRUE(f->cdsLista()->IsEmpty());

    f->edDtIniPeriodo->setFocus();
    QTest::mouseClick(f->btnIncluirLista, Qt::LeftButton);
    EXPECT_EQ(Mensagens(), QStringList{zero});
    EXPECT_EQ(f->edDiasFracionados->value(), 0);
    EXPECT_TRUE(f->cdsLista()->IsEmpty());

    f->edDiasFracionados->setValue(15);
    ASSERT_EQ(f->edDtFimFerias->text(), "22/04/2024");
    f->edDtIniPeriodo->setFocus();
    f->edDtIniPeriodo->setText("01/03/2024");
    QTest::mouseClick(f->btnIncluirLista, Qt::LeftButton);
    EXPECT_TRUE(Mensagens().isEmpty());
    EXPECT_TRUE(f->cdsLista()->IsEmpty());
    EXPECT_EQ(f->edDiasFracionados->value(), 30);
    EXPECT_EQ(f->edDtFimFerias->text(), "07/05/2024");
    SeamTeste().respostas = {plat::mrYes};
    QTest::mouseClick(f->btnIncluirLista, Qt::LeftButton);
    EXPECT_EQ(Mensagens(), QStringList{PeriodoIncompleto("01/03/2024", "28/02/2025", "08/04/2024")});
    EXPECT_EQ(Linhas(f), QStringList{"42 Vera 08/04/2024 07/05/2024 30 0 NUL N "});

    f->Lista().Limpa();
    Lista(f, 30, "01/07/2023", "01/07/2024", 0);
    f->Lista().SelecionaTodos(true);
    QTest::mouseClick(f->btnProcessar, Qt::LeftButton);
    Processa();
    EXPECT_TRUE(Mensagens().isEmpty());
    EXPECT_TRUE(relatorios.chamadas.empty());
    for (const char* tabela : {"FERIAS_X", "CONTRACHEQUE_FERIAS_X", "GPS", "FGTS"})
        EXPECT_EQ(Conta(QStringLiteral("select count(*) from %1 where MATRICULA = 30").arg(tabela)), 0) << tabela;
    const QStringList memo = Memo(f);
    EXPECT_EQ(memo.mid(memo.size() - 4),
              (QStringList{"Nenhum empregado processado.", "1 empregado marcado não foi processado:",
                           "  30 - Empregado 30: Dias de Férias igual a 0", "Processamento concluído..."}));
    delete f;
}

// The registration typed and "Dt Início Férias" clicked: the date typed next goes
// there (the registration's exit leaves the focus where the click put it). An
// emptied period start left by a click keeps it where it went too. With the Tab
// key the registration still leads on to the period.
TEST_F(ProcessarFerias, CliqueDepoisDaMatriculaRecebeOQueSeDigita)
{
    AreaMdi area;
    TfProcessarFerias* f = Abre();
    QApplication::setActiveWindow(&area.janela);
    QWidget* const teclado = nullptr;
    QTest::mouseClick(f->edMatricula, Qt::LeftButton);
    QTest::keyClicks(teclado, "42");
    QTest::mouseClick(f->edDtIniFerias, Qt::LeftButton);
    Processa();
    EXPECT_EQ(f->edNoEmpregado->text(), "Vera");
    EXPECT_EQ(f->edDtIniPeriodo->text(), "01/03/2023");
    EXPECT_EQ(QApplication::focusWidget(), f->edDtIniFerias);
    QTest::keyClicks(teclado, "04032024");
    EXPECT_EQ(f->edDtIniFerias->text(), "04032024");

    QTest::mouseClick(f->edDtIniPeriodo, Qt::LeftButton);
    f->edDtIniPeriodo->selectAll();
    QTest::keyClick(teclado, Qt::Key_Backspace);
    QTest::mouseClick(f->edDtIniFerias, Qt::LeftButton);
    Processa();
    EXPECT_EQ(QApplication::focusWidget(), f->edDtIniFerias);

    QTest::mouseClick(f->edMatricula, Qt::LeftButton);
    f->edMatricula->selectAll();
    QTest::keyClicks(teclado, "43");
    QTest::keyClick(teclado, Qt::Key_Tab);
    Processa();
    EXPECT_EQ(f->edNoEmpregado->text(), "Wanda");
    EXPECT_EQ(QApplication::focusWidget(), f->edDtIniPeriodo);
    EXPECT_TRUE(Mensagens().isEmpty());
    delete f;
}

// "Dias de Férias" typed above the period's balance (30) is neither cut to its first
// digit (31 left 3, a 3-day vacation listed and paid) nor listed: the click on
// "Incluir na Lista" is refused with the maximum, the box holds 30 with the focus,
// and the next click lists the 30 days shown.
TEST_F(ProcessarFerias, DiasAcimaDoSaldoRecusadosNuncaCortados)
{
    AreaMdi area;
    TfProcessarFerias* f = Abre();
    Entra(f, 42, "", "06/05/2024");
    ASSERT_EQ(f->edDiasFracionados->maximum(), 30);
    ASSERT_EQ(f->edDtFimFerias->text(), "04/06/2024");
    f->edDiasFracionados->setFocus();
    f->edDiasFracionados->selectAll();
    QTest::keyClicks(f->edDiasFracionados, "31");
    EXPECT_EQ(f->edDiasFracionados->text(), "31");
    QTest::mouseClick(f->btnIncluirLista, Qt::LeftButton);
    EXPECT_EQ(Mensagens(), QStringList{"O campo \"Dias de Férias\" aceita no máximo 30! O número 31 não foi aceito."});
    EXPECT_TRUE(f->cdsLista()->IsEmpty());
    EXPECT_EQ(f->edDiasFracionados->value(), 30);
    EXPECT_EQ(QApplication::focusWidget(), f->edDiasFracionados);
    EXPECT_EQ(f->edDtFimFerias->text(), "04/06/2024");
    QTest::mouseClick(f->btnIncluirLista, Qt::LeftButton);
    EXPECT_TRUE(Mensagens().isEmpty());
    EXPECT_EQ(Linhas(f), QStringList{"42 Vera 06/05/2024 04/06/2024 30 0 NUL N "});

    // Left by Tab alike, and a number within the balance is taken as typed.
    Entra(f, 43, "01/03/2023", "06/05/2024");
    f->edDiasFracionados->setFocus();
    f->edDiasFracionados->selectAll();
    QTest::keyClicks(f->edDiasFracionados, "40");
    QTest::keyClick(f->edDiasFracionados, Qt::Key_Tab);
    EXPECT_EQ(Mensagens(), QStringList{"O campo \"Dias de Férias\" aceita no máximo 30! O número 40 não foi aceito."});
    EXPECT_EQ(f->edDiasFracionados->value(), 30);
    f->edDiasFracionados->selectAll();
    QTest::keyClicks(f->edDiasFracionados, "20");
    QTest::mouseClick(f->btnIncluirLista, Qt::LeftButton);
    EXPECT_TRUE(Mensagens().isEmpty());
    EXPECT_EQ(Linhas(f), (QStringList{"42 Vera 06/05/2024 04/06/2024 30 0 NUL N ",
                                      "43 Wanda 06/05/2024 25/05/2024 20 0 NUL N "}));
    delete f;
}

// The period start must be one of the employee's acquisition periods: a date off
// them (12/05/2025 for an employee admitted on 01/03/2023) is refused naming the
// period the window proposes; so is a period after the proposed one while that
// one still has days to grant (an owed period is never skipped, also not for a
// restart recorded for the employee but not taken into the register). The period,
// its end and its days are cleared, and "Incluir na Lista" says it again instead of
// listing. A vacation that begins before its period is refused too.
TEST_F(ProcessarFerias, PeriodoAquisitivoSoDoEmpregado)
{
    Executa({"insert into PERIODO_AQUISITIVO (MATRICULA, DT_INICIO, MOTIVO) values (43, '10.06.2024', 'Reinício')"});
    AreaMdi area;
    TfProcessarFerias* f = Abre();
    const auto foraDosPeriodos = [](const char* periodo, const char* proposto) {
        return QStringLiteral("%1 não é o início de um período aquisitivo do empregado! O período aquisitivo "
                              "proposto começa em %2.")
            .arg(QString::fromLatin1(periodo), QString::fromLatin1(proposto));
    };
    struct Caso {
        int matricula;
        const char* periodo;
        QString recusa;   // empty: accepted
    };
    const Caso casos[] = {
        // Vera: admitted and proposed on 01/03/2023, nothing taken.
        {42, "01/03/2023", {}},
        {42, "01/03/2024", PeriodoDevido("01/03/2024", "01/03/2023", "29/02/2024")},
        {42, "01/03/2025", PeriodoDevido("01/03/2025", "01/03/2023", "29/02/2024")},
        {42, "12/05/2025", foraDosPeriodos("12/05/2025", "01/03/2023")},
        {42, "02/03/2024", foraDosPeriodos("02/03/2024", "01/03/2023")},
        {42, "28/02/2024", foraDosPeriodos("28/02/2024", "01/03/2023")},
        // Wanda: admitted on 01/03/2023 (her register proposes no start), restarted
        // on 10/06/2024.
        {43, "01/03/2023", {}},
        {43, "01/03/2024", PeriodoDevido("01/03/2024", "01/03/2023", "29/02/2024")},
        {43, "10/06/2024", PeriodoDevido("10/06/2024", "01/03/2023", "29/02/2024")},
        {43, "01/06/2024", foraDosPeriodos("01/06/2024", "01/03/2023")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.matricula) + " " + c.periodo);
        f->edMatricula->setFocus();
        f->edMatricula->setText(QString::number(c.matricula));
        f->edDtIniPeriodo->setFocus();
        f->edDtIniPeriodo->setText(QString::fromLatin1(c.periodo));
        f->edDtIniFerias->setFocus();
        if (c.recusa.isEmpty()) {
            EXPECT_TRUE(Mensagens().isEmpty());
            EXPECT_EQ(f->edDtFimPeriodo->text(), DateToStr(ferias::CalculaFimPeriodoAquisitivo(Data(c.periodo))));
            EXPECT_TRUE(f->edDiasFracionados->isEnabled());
            continue;
        }
        EXPECT_EQ(Mensagens(), QStringList{c.recusa});
        EXPECT_EQ(QApplication::focusWidget(), f->edDtIniPeriodo);
        EXPECT_EQ(f->edDtIniPeriodo->text(), c.periodo);
        EXPECT_EQ(f->edDtFimPeriodo->text(), "");
        EXPECT_EQ(f->edDiasFracionados->value(), 0);
        EXPECT_FALSE(f->edDiasFracionados->isEnabled());
        // "Incluir na Lista" says it once, and lists nothing.
        QTest::mouseClick(f->btnIncluirLista, Qt::LeftButton);
        EXPECT_EQ(Mensagens(), QStringList{c.recusa});
        EXPECT_TRUE(f->cdsLista()->IsEmpty());
        EXPECT_EQ(QApplication::focusWidget(), f->edDtIniPeriodo);
        // Cleared, the field lets the user go on.
        f->edDtIniPeriodo->clear();
    }

    // Taken in the register up to 01/03/2024, Vera's periods before it are still
    // hers, and the one proposed.
    Executa({"update EMPREGADO set DT_INI_PERIODO_AQUISITIVO = '01.03.2024' where MATRICULA = 42"});
    // Before its period: refused when the start is left, and by "Incluir na Lista"
    // when the period moved after it.
    const QString antes = "As férias não podem começar antes do início do período aquisitivo (01/03/2024)!";
    Entra(f, 42, "01/03/2024", "15/02/2024");
    EXPECT_EQ(Mensagens(), QStringList{antes});
    EXPECT_EQ(f->edDtFimFerias->text(), "");
    QTest::mouseClick(f->btnIncluirLista, Qt::LeftButton);
    EXPECT_EQ(Mensagens(), QStringList{antes});
    EXPECT_TRUE(f->cdsLista()->IsEmpty());
    f->edDtIniFerias->clear();
    Entra(f, 42, "01/03/2023", "15/02/2024");
    const QStringList ditas = Mensagens();
    EXPECT_TRUE(ditas.isEmpty()) << ditas.join("|").toStdString();
    f->edDtIniPeriodo->setFocus();
    f->edDtIniPeriodo->setText("01/03/2024");
    f->edDtIniFerias->setFocus();
    QTest::mouseClick(f->btnIncluirLista, Qt::LeftButton);
    EXPECT_EQ(Mensagens(), QStringList{antes});
    EXPECT_TRUE(f->cdsLista()->IsEmpty());
    delete f;
}

// The starts of an employee's periods, apart from the database: whole years from
// the admission or a restart, the same stepped period after period as the window
// advances the register (they part after a 29 February), the register's own start
// and the years before it back to the admission, and a period already recorded.
TEST(InicioPeriodoAquisitivo, AniversariosDaAdmissaoEDosReinicios)
{
    struct Caso {
        const char* inicio;
        const char* admissao;
        const char* proposto;
        bool aceito;
    };
    const Caso casos[] = {
        {"01/03/2023", "01/03/2023", "01/03/2023", true},
        {"01/03/2026", "01/03/2023", "01/03/2023", true},
        {"02/03/2024", "01/03/2023", "01/03/2023", false},
        {"28/02/2023", "01/03/2023", "01/03/2023", false},   // before the admission
        // Born of a 29 February: 28/02 in common years, and 29/02 again counted in
        // whole years, or kept at 28/02 stepped.
        {"28/02/2021", "29/02/2020", "29/02/2020", true},
        {"29/02/2024", "29/02/2020", "29/02/2020", true},
        {"28/02/2024", "29/02/2020", "29/02/2020", true},
        {"01/03/2021", "29/02/2020", "29/02/2020", false},
        // A register proposing a start off the admission's day (an import), and the
        // years before it.
        {"15/06/2024", "01/03/2020", "15/06/2024", true},
        {"15/06/2022", "01/03/2020", "15/06/2024", true},
        {"15/06/2019", "01/03/2020", "15/06/2024", false},
        // No register's start.
        {"01/03/2022", "01/03/2020", "", true},
    };
    const auto data = [](const char* texto) { return *texto ? StrToDate(QString::fromLatin1(texto)) : TDateTime(0); };
    for (const Caso& c : casos)
        EXPECT_EQ(ferias::InicioPeriodoAquisitivo(data(c.inicio), data(c.admissao), data(c.proposto), {}, {}), c.aceito)
            << c.inicio << " " << c.admissao << " " << c.proposto;
    // A restart and a recorded period.
    EXPECT_TRUE(ferias::InicioPeriodoAquisitivo(data("10/06/2025"), data("01/03/2023"), data("01/03/2023"),
                                                {data("10/06/2024")}, {}));
    EXPECT_TRUE(ferias::InicioPeriodoAquisitivo(data("12/05/2025"), data("01/03/2023"), data("01/03/2023"), {},
                                                {data("12/05/2025")}));
}

namespace {

// Xênia, 2.000,00 admitted 15/03/2023, nothing taken: her register proposes
// 15/03/2023. Yolanda, 2.000,00 admitted 15/03/2025. Today is 20/04/2025.
class FeriasDoPeriodoProposto : public ProcessarFerias {
protected:
    void SetUp() override
    {
        ProcessarFerias::SetUp();
        if (HasFatalFailure()) return;
        Executa({Empregado(44, "Xênia", "15.03.2023", 2000, ", DT_INI_PERIODO_AQUISITIVO", ", '15.03.2023'"),
                 Empregado(45, "Yolanda", "15.03.2025", 2000, ", DT_INI_PERIODO_AQUISITIVO", ", '15.03.2025'")});
        DefineDataAtual(Data("20/04/2025"));
    }
    // The lines the run stored for the employee: "code amount".
    QString Contracheque(int matricula)
    {
        return dac->ComandoSelect(
                      QStringLiteral("select list(trim(ID_RUBRICA) || ' ' || cast(VR_RUBRICA as numeric(15, 2)), '; ') from "
                                     "(select ID_RUBRICA, VR_RUBRICA from CONTRACHEQUE_FERIAS_X where MATRICULA = %1 "
                                     "and ID_RUBRICA in ('1.002', '1.003') order by ID_RUBRICA)")
                          .arg(matricula),
                      "Default")
            .trimmed();
    }
};

} // namespace

// "Dias de Férias" typed 20 and left, then 31 by mistake: the refusal goes back to
// the user's 20, not to the period's 30 the window had put there, and 20 days are
// listed and paid: 2.000,00 / 30 x 20 = 1.333,33 and a third of it, 444,44 (30
// days would pay 2.000,00 and 666,67).
TEST_F(FeriasDoPeriodoProposto, DiasRecusadosVoltamAosDoUsuario)
{
    AreaMdi area;
    TfProcessarFerias* f = Abre();
    TGravadorRelatorios relatorios;
    Entra(f, 44, "", "05/05/2025");
    ASSERT_EQ(f->edDiasFracionados->value(), 30);
    for (const char* dias : {"20", "31"}) {
        f->edDiasFracionados->setFocus();
        f->edDiasFracionados->selectAll();
        QTest::keyClicks(f->edDiasFracionados, dias);
        QTest::keyClick(f->edDiasFracionados, Qt::Key_Tab);
    }
    EXPECT_EQ(Mensagens(), QStringList{"O campo \"Dias de Férias\" aceita no máximo 30! O número 31 não foi aceito."});
    EXPECT_EQ(f->edDiasFracionados->value(), 20);
    EXPECT_EQ(f->edDtFimFerias->text(), "24/05/2025");
    QTest::mouseClick(f->btnIncluirLista, Qt::LeftButton);
    EXPECT_TRUE(Mensagens().isEmpty());
    EXPECT_EQ(Linhas(f), QStringList{"44 Xênia 05/05/2025 24/05/2025 20 0 NUL N "});
    f->Lista().SelecionaTodos(true);
    QTest::mouseClick(f->btnProcessar, Qt::LeftButton);
    Processa();
    EXPECT_TRUE(Mensagens().isEmpty());
    EXPECT_EQ(Contracheque(44), "1.002 1333.33; 1.003 444.44");
    delete f;
}

// A period after the one the register proposes is refused while that one has days
// to grant, naming it: typed on purpose (15/03/2025) or by a slip (15/03/2030),
// neither is listed, and the owed periods of 2023 and 2024 stay proposed. The
// proposed period is listed and paid, and the register moves on to the next one,
// 15/03/2024. A vacation starting before its period's 12 months are complete is
// asked about first (LC 150/2015 art. 17), No by default.
TEST_F(FeriasDoPeriodoProposto, PeriodoDevidoNuncaPuladoEIncompletoPerguntado)
{
    AreaMdi area;
    TfProcessarFerias* f = Abre();
    TGravadorRelatorios relatorios;
    for (const char* periodo : {"15/03/2025", "15/03/2030"}) {
        SCOPED_TRACE(periodo);
        Entra(f, 44, periodo, "05/05/2025");
        const QString recusa = PeriodoDevido(periodo, "15/03/2023", "14/03/2024");
        EXPECT_EQ(Mensagens().value(0), recusa);
        EXPECT_EQ(f->edDiasFracionados->value(), 0);
        QTest::mouseClick(f->btnIncluirLista, Qt::LeftButton);
        EXPECT_EQ(Mensagens(), QStringList{recusa});
        EXPECT_TRUE(f->cdsLista()->IsEmpty());
        f->edDtIniPeriodo->clear();
    }

    Entra(f, 44, "15/03/2023", "05/05/2025");
    QTest::mouseClick(f->btnIncluirLista, Qt::LeftButton);
    EXPECT_TRUE(Mensagens().isEmpty());
    EXPECT_EQ(Linhas(f), QStringList{"44 Xênia 05/05/2025 03/06/2025 30 0 NUL N "});
    f->Lista().SelecionaTodos(true);
    QTest::mouseClick(f->btnProcessar, Qt::LeftButton);
    Processa();
    EXPECT_TRUE(Mensagens().isEmpty());
    EXPECT_EQ(dac->ComandoSelect("select DT_INI_PERIODO_AQUISITIVO || ' ' || DT_FIM_PERIODO_AQUISITIVO || ' ' || "
                                 "QT_DIAS_CONCEDIDOS from FERIAS_X where MATRICULA = 44",
                                 "Default")
                  .trimmed(),
              "2023-03-15 2024-03-14 30");
    EXPECT_EQ(dac->ComandoSelect("select DT_INI_PERIODO_AQUISITIVO from EMPREGADO where MATRICULA = 44", "Default"),
              "15/03/2024");

    // Yolanda's first period runs to 14/03/2026: asked, No (the default) keeps the
    // row out, Yes lists it.
    f->Lista().Limpa();
    const QString pergunta = PeriodoIncompleto("15/03/2025", "14/03/2026", "05/05/2025");
    Entra(f, 45, "", "05/05/2025");
    ASSERT_TRUE(Mensagens().isEmpty());
    QTest::mouseClick(f->btnIncluirLista, Qt::LeftButton);
    ASSERT_EQ(SeamTeste().chamadas.size(), 1u);
    EXPECT_EQ(SeamTeste().chamadas[0].padrao, plat::mbNo);
    EXPECT_EQ(Mensagens(), QStringList{pergunta});
    EXPECT_TRUE(f->cdsLista()->IsEmpty());
    EXPECT_EQ(QApplication::focusWidget(), f->edDtIniFerias);
    SeamTeste().respostas = {plat::mrYes};
    QTest::mouseClick(f->btnIncluirLista, Qt::LeftButton);
    EXPECT_EQ(Mensagens(), QStringList{pergunta});
    EXPECT_EQ(Linhas(f), QStringList{"45 Yolanda 05/05/2025 03/06/2025 30 0 NUL N "});
    delete f;
}
