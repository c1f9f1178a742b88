#include "areamdi.h"
#include "gravadorrelatorios.h"
#include "processamentojanela.h"
#include "tests/payroll/empregadocompensao.h"
#include "tests/reports/linhacapturada.h"
#include "testutil.h"
#include "vidalaboral.h"
#include "core/base/datas.h"
#include "core/base/global.h"
#include "core/base/numeros.h"
#include "payroll/janelas/uhistoricofolha.h"
#include "payroll/janelas/uprocessardecimo.h"
#include "payroll/janelas/uprocessarsalario.h"
#include "reports/ureports.h"
#include "vacation_termination/ferias/processarferias.h"
#include <QCheckBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <functional>

// A payment meets an earlier one of the same employee that it counts: a vacation
// or a termination typed after the salary of its month, and the "Excluir" of the
// history windows behind a later payment. Run through the windows as the user
// does and read back from the rows the runs store. The employees are of the shared
// fixture's employer 1, 44 weekly hours, the FGTS option at the admission.

namespace {

using janela_teste::IncluiRescisaoSemJustaCausa;
using janela_teste::Marca;
using janela_teste::Processa;
using janela_teste::ProcessaEFecha;
using janela_teste::ProcessaNoMes;
using janela_teste::RescindeSemJustaCausa;

const char* const kFixa = "0, 'RL', 2000";        // a fixed 2.000,00 on the salary, the 13th and vacations
const char* const kVinteRL = "20, 'RL', 0";       // 20 % of the net income

class PagamentosContados : public VidaLaboral {
protected:
    void SetUp() override
    {
        VidaLaboral::SetUp();
        if (HasFatalFailure()) return;
        DefineUxPreferences();
        DefineRzPreferences();
    }
    void TearDown() override
    {
        DefineDataAtual(0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    static QStringList Mensagens()
    {
        const QStringList m = SeamTeste().Mensagens();
        SeamTeste().chamadas.clear();
        return m;
    }

    static QString Salario(int mes, int ano, const QString& nome, bool medias = false)
    {
        return ProcessaNoMes<TfProcessarSalario>(mes, ano, {nome}, [&](TfProcessarSalario* f) {
            f->chkNaoRecalcularMediasDecimo->setChecked(!medias);
        });
    }
    static QString Decimo(int mes, int ano, bool segunda, const QString& nome)
    {
        return ProcessaNoMes<TfProcessarDecimo>(mes, ano, {nome}, [&](TfProcessarDecimo* f) {
            (segunda ? f->rbSegundaParcela : f->rbPrimeiraParcela)->setChecked(true);
        });
    }

    // The vacation typed in "Processar Férias" field after field, as the user
    // does, and "Incluir na Lista" clicked.
    static void IncluiFerias(TfProcessarFerias* f, int matricula, const char* periodo, const char* inicio, int dias)
    {
        f->edMatricula->setFocus();
        f->edMatricula->setText(QString::number(matricula));
        f->edDtIniPeriodo->setFocus();
        f->edDtIniPeriodo->setText(QString::fromLatin1(periodo));
        f->edDtIniFerias->setFocus();
        f->edDiasFracionados->setValue(dias);
        f->edDtIniFerias->setText(QString::fromLatin1(inicio));
        f->chkAbonoPecuniario->setFocus();
        f->btnIncluirListaClick();
    }
    static TfProcessarFerias* AbreFerias()
    {
        auto* f = TfzForm::Cria<TfProcessarFerias>();
        f->Show();
        Processa();
        return f;
    }
    // Listed and run; the run's log.
    static QString Ferias(int matricula, const char* periodo, const char* inicio, int dias)
    {
        TfProcessarFerias* f = AbreFerias();
        IncluiFerias(f, matricula, periodo, inicio, dias);
        EXPECT_TRUE(f->cdsLista()->Locate("MATRICULA", matricula)) << matricula;
        Marca(f);
        return ProcessaEFecha(f);
    }

    // "Excluir" on the row of `janela` whose key fields hold `valores`, Yes to the
    // question when it comes; what was said.
    template <class Janela>
    static QStringList Exclui(const QString& campos, const QVariantList& valores)
    {
        auto* f = TfzForm::Cria<Janela>();
        f->Show();
        Processa();
        EXPECT_TRUE(f->DataSet()->Locate(campos, valores)) << campos.toStdString();
        Processa();
        SeamTeste().respostas = {plat::mrYes};
        QTest::mouseClick(f->btnExcluir, Qt::LeftButton);
        Processa();
        delete f;
        return Mensagens();
    }

    int Conta(const QString& sql) { return dac->ComandoSelectInt(sql, "Default"); }
    double Soma(const QString& sql) { return ArredondaValor(dac->ComandoSelectDbl(sql, "Default"), 2); }
    // A stored pay item of a payslip or of the termination.
    double Item(const char* tabela, const QString& condicao, const char* rubrica)
    {
        return Soma(QStringLiteral("select coalesce(sum(VR_RUBRICA), 0) from %1 where %2 and ID_RUBRICA = '%3'")
                        .arg(QLatin1String(tabela), condicao, QLatin1String(rubrica)));
    }
};

} // namespace

// ---------------------------------------------------------------- item 1

// A vacation meets the salary of a month it falls in. The salary pays only the
// days the vacation leaves and leaves the order's fixed amount to the vacation, so
// the vacation comes first. 3.000,00 admitted 01/07/2024, a fixed order of
// 2.000,00; 30 days from 21/07/2025, 11 of them in July. Typed after July's salary,
// the window lists nothing and names the month and the way; listed before and run
// after it, the run leaves it out. Undone in "Histórico Salários", the vacation
// processed and July processed again, July ends as the usual order leaves it: 20
// days (3.000,00 / 31 x 20 = 1.935,48) and the 2.000,00 withheld once, by the
// vacation (1.002 3.000,00 + 1.003 1.000,00).
TEST_F(PagamentosContados, FeriasDepoisDoSalarioDoMes)
{
    Executa(EmpregadoComOrdem(60, "Hugo", "01.07.2024", 3000, kFixa) +
            EmpregadoComOrdem(61, "Iara", "01.07.2024", 3000, kFixa));
    AreaMdiTeste area;
    TGravadorRelatorios documentos;

    // The usual order.
    Ferias(60, "01/07/2024", "21/07/2025", 30);
    Salario(7, 2025, "Hugo");

    // Listed first, the salary processed meanwhile: the run leaves the vacation out.
    TfProcessarFerias* f = AbreFerias();
    IncluiFerias(f, 61, "01/07/2024", "21/07/2025", 30);
    ASSERT_TRUE(f->cdsLista()->Locate("MATRICULA", 61));
    Salario(7, 2025, "Iara");
    ASSERT_TRUE(f->cdsLista()->Locate("MATRICULA", 61));
    Marca(f);
    QTest::mouseClick(f->btnProcessar, Qt::LeftButton);
    Processa();
    EXPECT_TRUE(Mensagens().isEmpty());
    EXPECT_TRUE(f->memProcessamento->toPlainText().contains(
        "  61 - Iara: salário de 07/2025 já processado sem estas férias; exclua-o em \"Histórico Salários\" e "
        "processe-o depois delas"))
        << f->memProcessamento->toPlainText().toStdString();
    // Typed again: refused before the list.
    f->cdsLista()->EmptyDataSet();
    IncluiFerias(f, 61, "01/07/2024", "21/07/2025", 30);
    EXPECT_EQ(Mensagens(),
              QStringList{"O salário de 07/2025 deste empregado já foi processado sem estas férias: os dias de férias "
                          "desse mês seriam pagos duas vezes.\r\nExclua primeiro o salário de 07/2025 em "
                          "\"Histórico Salários\" (botão \"Excluir\"), processe as férias e depois processe o salário "
                          "de novo."});
    EXPECT_TRUE(f->cdsLista()->IsEmpty());
    delete f;
    EXPECT_EQ(Conta("select count(*) from FERIAS_X where MATRICULA = 61"), 0);
    // Its July as the faulty order paid it: 31 days and the fixed amount.
    EXPECT_DOUBLE_EQ(Item("CONTRACHEQUE_SALARIO", "MATRICULA = 61 and ANO = 2025 and MES = 7", "1.001"), 3000);
    EXPECT_DOUBLE_EQ(Item("CONTRACHEQUE_SALARIO", "MATRICULA = 61 and ANO = 2025 and MES = 7", "2.013"), 2000);

    // The way the message names.
    EXPECT_EQ(Exclui<TfHistoricoSalarios>("MATRICULA;ANO;MES", {61, 2025, 7}), QStringList{"Excluir o registro?"});
    Ferias(61, "01/07/2024", "21/07/2025", 30);
    Salario(7, 2025, "Iara");

    for (int m : {60, 61}) {
        SCOPED_TRACE(m);
        const QString julho = QStringLiteral("MATRICULA = %1 and ANO = 2025 and MES = 7").arg(m);
        EXPECT_EQ(Conta("select QT_DIAS_SALARIO from SALARIO where " + julho), 20);
        EXPECT_DOUBLE_EQ(Item("CONTRACHEQUE_SALARIO", julho, "1.001"), 1935.48);
        EXPECT_DOUBLE_EQ(Item("CONTRACHEQUE_SALARIO", julho, "2.013"), 0);
        EXPECT_DOUBLE_EQ(Item("CONTRACHEQUE_FERIAS_X", julho, "1.002"), 3000);
        EXPECT_DOUBLE_EQ(Item("CONTRACHEQUE_FERIAS_X", julho, "1.003"), 1000);
        EXPECT_DOUBLE_EQ(Item("CONTRACHEQUE_FERIAS_X", julho, "2.013"), 2000);
        EXPECT_DOUBLE_EQ(Soma(QStringLiteral("select coalesce(sum(VR_PENSAO), 0) from PENSAO where MATRICULA = %1 and "
                                             "ANO_REFERENCIA = 2025 and MES_REFERENCIA = 7")
                                  .arg(m)),
                         2000);
    }
    // Both orders store the same July.
    const auto julho = [&](int m, const char* tabela) {
        return LinhasGravadas(*dac, QLatin1String(tabela),
                              QStringLiteral(" where MATRICULA = %1 and ANO = 2025 and MES = 7").arg(m));
    };
    EXPECT_EQ(julho(61, "CONTRACHEQUE_SALARIO"), julho(60, "CONTRACHEQUE_SALARIO"));
    EXPECT_EQ(julho(61, "CONTRACHEQUE_FERIAS_X"), julho(60, "CONTRACHEQUE_FERIAS_X"));
}

// A termination meets the salary of its month: it pays the month's balance and
// its alimony itself, so it is refused beside the salary rather than deleting it
// unsaid. 3.000,00 admitted 01/01/2024, 20 % of the net income; dismissed without
// cause on 20/10/2025: 1.050 1.935,48 (20 days) and 2.100 356,81 (20 % of 1.935,48
// less 151,42 of INSS), the month's only alimony, whichever came first.
TEST_F(PagamentosContados, RescisaoDepoisDoSalarioDoMes)
{
    Executa(EmpregadoComOrdem(62, "Jair", "01.01.2024", 3000, kVinteRL) +
            EmpregadoComOrdem(63, "Kátia", "01.01.2024", 3000, kVinteRL));
    AreaMdiTeste area;
    TGravadorRelatorios documentos;
    const TDateTime dia20 = EncodeDate(2025, 10, 20);

    RescindeSemJustaCausa(62, dia20);

    // Listed first, October processed meanwhile: the run leaves it out.
    TfProcessarRescisao* f = IncluiRescisaoSemJustaCausa(63, dia20);
    Salario(10, 2025, "Kátia");
    EXPECT_DOUBLE_EQ(Item("CONTRACHEQUE_SALARIO", "MATRICULA = 63 and ANO = 2025 and MES = 10", "8.003"), 2197.27);
    ASSERT_TRUE(f->cdsLista()->Locate("MATRICULA", 63));
    Marca(f);
    QTest::mouseClick(f->btnProcessar, Qt::LeftButton);
    Processa();
    EXPECT_TRUE(Mensagens().isEmpty());
    EXPECT_TRUE(f->memProcessamento->toPlainText().contains(
        QString::fromUtf8("  63 - Kátia: salário de 10/2025 já processado; exclua-o em \"Histórico Salários\" antes "
                          "da rescisão")))
        << f->memProcessamento->toPlainText().toStdString();
    delete f;
    // Typed again: refused before the list.
    f = IncluiRescisaoSemJustaCausa(63, dia20);
    EXPECT_EQ(Mensagens(),
              QStringList{"O salário de 10/2025 deste empregado já foi processado: a rescisão paga o saldo de salário "
                          "do mês dela e encerra o contrato, e o mês seria pago duas vezes.\r\nExclua primeiro o "
                          "salário de 10/2025 em \"Histórico Salários\" (botão \"Excluir\") e depois inclua a "
                          "rescisão na lista."});
    EXPECT_TRUE(f->cdsLista()->IsEmpty());
    delete f;
    EXPECT_EQ(Conta("select count(*) from RESCISAO where MATRICULA = 63"), 0);
    EXPECT_EQ(Conta("select count(*) from SALARIO where MATRICULA = 63 and ANO = 2025 and MES = 10"), 1);
    EXPECT_EQ(Conta("select count(*) from EMPREGADO where MATRICULA = 63 and DT_DEMISSAO is null"), 1);

    EXPECT_EQ(Exclui<TfHistoricoSalarios>("MATRICULA;ANO;MES", {63, 2025, 10}), QStringList{"Excluir o registro?"});
    RescindeSemJustaCausa(63, dia20);

    for (int m : {62, 63}) {
        SCOPED_TRACE(m);
        const QString c = QStringLiteral("MATRICULA = %1").arg(m);
        EXPECT_EQ(Conta("select count(*) from SALARIO where MATRICULA = " + QString::number(m)), 0);
        EXPECT_DOUBLE_EQ(Item("VERBA_RESCISORIA", c, "1.050"), 1935.48);
        EXPECT_DOUBLE_EQ(Item("VERBA_RESCISORIA", c, "2.100"), 356.81);
        EXPECT_DOUBLE_EQ(Soma(QStringLiteral("select coalesce(sum(VR_PENSAO), 0) from PENSAO where %1 and "
                                             "ANO_REFERENCIA = 2025 and MES_REFERENCIA = 10 and ID_REFERENCIA = 1")
                                  .arg(c)),
                         356.81);
    }
    EXPECT_EQ(LinhasGravadas(*dac, "VERBA_RESCISORIA", " where MATRICULA = 63"),
              LinhasGravadas(*dac, "VERBA_RESCISORIA", " where MATRICULA = 62"));
}
