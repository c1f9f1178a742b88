#include "areamdi.h"
#include "gravadorrelatorios.h"
#include "tests/reports/linhacapturada.h"
#include "tests/reports/poppler.h"
#include "processamentojanela.h"
#include "vidalaboral.h"
#include "testutil.h"
#include "core/base/datas.h"
#include "core/base/global.h"
#include "core/base/numeros.h"
#include "payroll/janelas/uprocessardecimo.h"
#include "payroll/janelas/uprocessarsalario.h"
#include "payroll/processamento/listaempregados.h"
#include "registers/janelas/editbotao.h"
#include "shell/controles/bsedit.h"
#include "reports/janelas/formulariosfinanceiros.h"
#include "reports/ureports.h"
#include "vacation_termination/ferias/calculoferias.h"
#include "vacation_termination/ferias/processarferias.h"
#include "vacation_termination/rescisao/janelas/processarrescisao.h"
#include "vacation_termination/rescisao/motivosrescisao.h"
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <functional>

// The annual pay statement of 2025 as the runs leave the year, read through
// "Formulários Financeiros" against the payslips the runs stored. Three employees of
// employer 1 with a court order of 20 % of the net income ("RL"):
// - "Bia", 6.000,00 with one dependant typed in "Dependentes IR", the order also on
//   vacations: salary of 01 and 07/2025, vacation 01 to 30/07/2025, the 13th in two
//   instalments (11 and 12/2025);
// - "Caio", 3.000,00, no dependant: salary of 01/2025, both instalments of the 13th,
//   then dismissed without cause on 19/12/2025, the notice indemnified, which pays
//   the avo the notice projects into 01/2026;
// - "Dani", as Bia without the order on vacations: the 13th's advance in 07/2025,
//   dismissed without cause on 31/10/2025, the notice indemnified.
// The fixture's Rosa, whose vacation of 01/2025 was processed, was dismissed on
// 20/06/2025; Joana, still working, was paid nothing in 2025.

namespace {

using janela_teste::Marca;
using janela_teste::Processa;
using janela_teste::ProcessaEFecha;
using janela_teste::ProcessaNoMes;
using janela_teste::RescindeSemJustaCausa;

// What a statement's row must show of one payslip kind: the columns that add up to
// its credits and to its debits, the credits, debits and net themselves.
struct Bloco {
    const char* nome;
    QStringList creditos, debitos;
    const char *totalCreditos, *totalDebitos, *liquido;
};

const Bloco kBlocos[] = {
    {"salário",
     {"SAL_SALARIO_MENSAL", "SAL_SALARIO_FAMILIA", "SAL_REPOSICAO_INSS", "SAL_OUTROS_CREDITOS"},
     {"SAL_INSS", "SAL_IRRF", "SAL_VALE_TRANSPORTE", "SAL_AUXILIO_MORADIA", "SAL_FALTAS_ATRASOS", "SAL_OUTROS_DEBITOS",
      "SAL_PENSAO"},
     "CREDITOS_SALARIO", "DEBITOS_SALARIO", "LIQUIDO_SALARIO"},
    {"13º",
     {"DEC_PRIMEIRA_PARCELA", "DEC_SEGUNDA_PARCELA", "DEC_REPOSICAO_INSS"},
     {"DEC_INSS", "DEC_IRRF", "DEC_ADIANTAMENTO", "DEC_PENSAO"},
     "CREDITOS_DECIMO", "DEBITOS_DECIMO", "LIQUIDO_DECIMO"},
    {"férias",
     {"FER_SALARIO_FERIAS", "FER_ADICIONAL_FERIAS", "FER_ABONO_PECUNIARIO", "FER_REPOSICAO_INSS",
      "FER_OUTROS_CREDITOS"},
     {"FER_INSS", "FER_IRRF", "FER_OUTROS_DEBITOS", "FER_PENSAO"},
     "CREDITOS_FERIAS", "DEBITOS_FERIAS", "LIQUIDO_FERIAS"},
};

class ExtratoAnual : public VidaLaboral {
protected:
    void SetUp() override
    {
        VidaLaboral::SetUp();
        if (HasFatalFailure()) return;
        DefineUxPreferences();
        DefineRzPreferences();
        Executa(EmpregadoDesde2024(40, "Bia", 6000, 1, "S") + EmpregadoDesde2024(41, "Caio", 3000, 0, "N") +
                EmpregadoDesde2024(42, "Dani", 6000, 1, "N"));
    }
    void TearDown() override
    {
        DefineDataAtual(0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void Decimo(int mes, bool segunda, const QStringList& nomes)
    {
        ProcessaNoMes<TfProcessarDecimo>(mes, 2025, nomes, [&](TfProcessarDecimo* f) {
            (segunda ? f->rbSegundaParcela : f->rbPrimeiraParcela)->setChecked(true);
        });
    }
    // The year as the three lived it.
    void ProcessaOAno()
    {
        TGravadorRelatorios documentos;
        AreaMdiTeste area;
        ProcessaNoMes<TfProcessarSalario>(1, 2025, {"Bia", "Caio"});
        janela_teste::ProcessaFerias(40, "Bia", EncodeDate(2024, 1, 1), EncodeDate(2025, 7, 1));
        ProcessaNoMes<TfProcessarSalario>(7, 2025, {"Bia"});
        Decimo(7, false, {"Dani"});
        RescindeSemJustaCausa(42, EncodeDate(2025, 10, 31));
        Decimo(11, false, {"Bia", "Caio"});
        Decimo(12, true, {"Bia", "Caio"});
        RescindeSemJustaCausa(41, EncodeDate(2025, 12, 19));
    }

    double Soma(const QString& ASql) { return ArredondaValor(dac->ComandoSelectDbl(ASql, "Default"), 2); }
    // A stored payslip's item of the month (8.003: its net).
    double Item(const char* tabela, int matricula, int mes, const char* rubricas, const char* mais = "")
    {
        return Soma(QStringLiteral("select coalesce(sum(VR_RUBRICA), 0) from %1 where MATRICULA = %2 and ANO = 2025 "
                                   "and MES = %3 and ID_RUBRICA in (%4) %5")
                        .arg(QLatin1String(tabela))
                        .arg(matricula)
                        .arg(mes)
                        .arg(QLatin1String(rubricas), QLatin1String(mais)));
    }
    double Verba(int matricula, const char* rubricas)
    {
        return Soma(QStringLiteral("select coalesce(sum(VR_RUBRICA), 0) from VERBA_RESCISORIA where MATRICULA = %1 "
                                   "and ID_RUBRICA in (%2)")
                        .arg(matricula)
                        .arg(QLatin1String(rubricas)));
    }

    // The statement of 2025 of one employee, previewed from the page.
    std::vector<QMap<QString, QVariant>> Extrato(TfFormulariosFinanceiros* f, SeamLinhas& captura, int matricula)
    {
        f->edMatricula->setText(QString::number(matricula));
        f->edMatriculaExit();
        captura.linhas.clear();
        QTest::mouseClick(f->btnVisualizar(3), Qt::LeftButton);
        return captura.linhas;
    }
};

double V(const QMap<QString, QVariant>& l, const char* campo) { return l.value(QString::fromLatin1(campo)).toDouble(); }
double V(const QMap<QString, QVariant>& l, const QString& campo) { return l.value(campo).toDouble(); }

} // namespace

// Every month's row shows what its payslip shows: the alimony among the debits in a
// column of its own, the columns adding up to the totals, every net the payslip's.
// The 13th block's year is the year's 13th whoever paid it, less everything
// withheld from it.
TEST_F(ExtratoAnual, CadaLinhaComoOContrachequeEDecimoDoAnoQuemQuerQueOPague)
{
    ProcessaOAno();
    if (HasFatalFailure()) return;

    TfReports m;
    SeamLinhas captura(m.cdsESExtratoAnual);
    rk::SeamRelatorioGuard guarda(&captura);
    AreaMdiTeste area;
    auto* f = TfzForm::Cria<TfFormulariosFinanceiros>();
    f->Show();
    ::Processa();
    f->RzTreeView->setCurrentItem(f->RzTreeView->topLevelItem(2));
    f->edAno3->setValue(2025);
    f->chkReposicaoINSS3->setChecked(true);

    for (int matricula : {40, 41, 42}) {
        SCOPED_TRACE(matricula);
        const auto linhas = Extrato(f, captura, matricula);
        ASSERT_EQ(linhas.size(), 12u);
        for (int mes = 1; mes <= 12; ++mes) {
            SCOPED_TRACE(mes);
            const auto& l = linhas[size_t(mes - 1)];
            // The columns add up to each block's totals, whose difference is its net.
            for (const Bloco& b : kBlocos) {
                SCOPED_TRACE(b.nome);
                double creditos = 0, debitos = 0;
                for (const QString& c : b.creditos) creditos += V(l, c);
                for (const QString& c : b.debitos) debitos += V(l, c);
                EXPECT_NEAR(creditos, V(l, b.totalCreditos), 0.001);
                EXPECT_NEAR(debitos, V(l, b.totalDebitos), 0.001);
                EXPECT_NEAR(V(l, b.totalCreditos) - V(l, b.totalDebitos), V(l, b.liquido), 0.001);
            }
            // Each net is the payslip's of the month, the alimony its 2.013.
            EXPECT_NEAR(V(l, "LIQUIDO_SALARIO"), Item("CONTRACHEQUE_SALARIO", matricula, mes, "'8.003'"), 0.001);
            EXPECT_NEAR(V(l, "SAL_PENSAO"), Item("CONTRACHEQUE_SALARIO", matricula, mes, "'2.013'"), 0.001);
            EXPECT_NEAR(V(l, "LIQUIDO_DECIMO"), Item("CONTRACHEQUE_DECIMO", matricula, mes, "'8.003'"), 0.001);
            EXPECT_NEAR(V(l, "DEC_PENSAO"), Item("CONTRACHEQUE_DECIMO", matricula, mes, "'2.013'"), 0.001);
            EXPECT_NEAR(V(l, "LIQUIDO_FERIAS"), Item("CONTRACHEQUE_FERIAS_X", matricula, mes, "'8.003'"), 0.001);
            EXPECT_NEAR(V(l, "FER_PENSAO"), Item("CONTRACHEQUE_FERIAS_X", matricula, mes, "'2.013'"), 0.001);
        }
        // The months this case is about were paid, and withheld alimony.
        const struct {
            int matricula, mes;
            const char* campo;
        } pagos[] = {{40, 1, "SAL_PENSAO"}, {40, 7, "SAL_PENSAO"}, {40, 7, "FER_PENSAO"}, {40, 12, "DEC_PENSAO"},
                     {41, 1, "SAL_PENSAO"}, {41, 12, "DEC_PENSAO"}};
        for (const auto& p : pagos)
            if (p.matricula == matricula) EXPECT_GT(V(linhas[size_t(p.mes - 1)], p.campo), 0) << p.mes << p.campo;
        if (matricula == 40) {
            // January: 6.000,00 - 649,60 - 269,79 - 1.016,12 of alimony, the
            // payslip's net, where the alimony was once left out (5.080,61).
            EXPECT_NEAR(V(linhas[0], "LIQUIDO_SALARIO"), 4064.49, 0.001);
            EXPECT_NEAR(V(linhas[0], "SAL_PENSAO"), 1016.12, 0.001);
            // The vacation receipt: 8.000,00 - 929,60 - 629,23 - 1.288,23.
            const auto& julho = linhas[6];
            EXPECT_NEAR(V(julho, "CREDITOS_FERIAS"), 8000, 0.001);
            EXPECT_NEAR(V(julho, "FER_INSS"), 929.60, 0.001);
            EXPECT_NEAR(V(julho, "FER_IRRF"), 629.23, 0.001);
            EXPECT_NEAR(V(julho, "FER_PENSAO"), 1288.23, 0.001);
            EXPECT_NEAR(V(julho, "DEBITOS_FERIAS"), 2847.06, 0.001);
            // The 13th by the run: 6.000,00 less 649,60 + 256,46 + 1.018,79 withheld,
            // 4.075,15, what the year's nets of the block add up to.
            const auto& dezembro = linhas[11];
            EXPECT_NEAR(V(dezembro, "DEBITOS_DECIMO"), 649.60 + 256.46 + 3000 + 1018.79, 0.001);
            EXPECT_NEAR(V(dezembro, "CREDITOS_DECIMO_TOTAL"), 6000, 0.001);
            EXPECT_NEAR(V(dezembro, "DEBITOS_DECIMO_TOTAL"), 1924.85, 0.001);
            EXPECT_NEAR(V(dezembro, "LIQUIDO_DECIMO_TOTAL"), 4075.15, 0.001);
            double liquidos = 0;
            for (const auto& l : linhas) liquidos += V(l, "LIQUIDO_DECIMO");
            EXPECT_NEAR(liquidos, 4075.15, 0.001);
            EXPECT_NEAR(V(linhas[10], "LIQUIDO_DECIMO_TOTAL"), 0, 0.001);
        }
        if (matricula == 41) {
            // January: 3.000,00 - 253,41 - 549,32 (20 % of 2.746,59).
            EXPECT_NEAR(V(linhas[0], "LIQUIDO_SALARIO"), 2197.27, 0.001);
            EXPECT_NEAR(V(linhas[0], "SAL_PENSAO"), 549.32, 0.001);
            // The run paid 3.000,00 and the termination the whole 13th again, 12/12
            // and the avo of the notice, less the 3.000,00 repaid: 3.250,00. The year
            // withheld what the run and the termination withheld from it.
            EXPECT_NEAR(Verba(41, "'1.063', '1.070'"), 3250, 0.001);
            EXPECT_NEAR(Verba(41, "'2.102'"), 3000, 0.001);
            const double retido = Item("CONTRACHEQUE_DECIMO", 41, 12, "'2.010', '2.011', '2.013'") +
                                  Verba(41, "'2.114', '2.117', '2.122'");
            const auto& dezembro = linhas[11];
            EXPECT_NEAR(V(dezembro, "CREDITOS_DECIMO_TOTAL"), 3250, 0.001);
            EXPECT_NEAR(V(dezembro, "DEBITOS_DECIMO_TOTAL"), retido, 0.001);
            // What the employee got of the 13th: the run's two nets and the
            // termination's 13th less the advance repaid and its withholdings.
            const double recebido = Item("CONTRACHEQUE_DECIMO", 41, 11, "'8.003'") +
                                    Item("CONTRACHEQUE_DECIMO", 41, 12, "'8.003'") + 3250 - 3000 -
                                    Verba(41, "'2.114', '2.117', '2.122'");
            EXPECT_NEAR(V(dezembro, "LIQUIDO_DECIMO_TOTAL"), recebido, 0.001);
            EXPECT_NEAR(V(dezembro, "LIQUIDO_DECIMO_TOTAL"), 3250 - retido, 0.001);
        }
        if (matricula == 42) {
            // The advance in July, the rest at termination: 5.000,00 + 500,00 less
            // 579,60 + 175,42 + 949,00, from October on.
            for (int mes : {10, 11, 12}) {
                const auto& l = linhas[size_t(mes - 1)];
                EXPECT_NEAR(V(l, "CREDITOS_DECIMO_TOTAL"), 5500, 0.001) << mes;
                EXPECT_NEAR(V(l, "DEBITOS_DECIMO_TOTAL"), 1704.02, 0.001) << mes;
                EXPECT_NEAR(V(l, "LIQUIDO_DECIMO_TOTAL"), 3795.98, 0.001) << mes;
            }
            EXPECT_NEAR(V(linhas[8], "CREDITOS_DECIMO_TOTAL"), 0, 0.001);
            EXPECT_NEAR(V(linhas[6], "LIQUIDO_DECIMO"), 3000, 0.001);
        }
    }
    EXPECT_TRUE(SeamTeste().Mensagens().isEmpty()) << SeamTeste().Mensagens().join('|').toStdString();

    // Written as the rows show them: the alimony's column, and the vacation's
    // TOTAIS whole in every column.
    f->rbPDF->setChecked(true);
    f->edMatricula->setText("40");
    f->edMatriculaExit();
    QTest::mouseClick(f->btnVisualizar(3), Qt::LeftButton);
    const QString texto = TextoPdf(PastaWork + "2025_eSocial_Extrato_Anual_Salarios_Bia.pdf");
    for (const char* valor : {"Pensão", "1.288,23", "629,23", "2.847,06", "4.075,15", "1.924,85"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(valor))) << valor << "\n" << texto.toStdString();
    EXPECT_TRUE(SeamTeste().Mensagens().isEmpty()) << SeamTeste().Mensagens().join('|').toStdString();
    delete f;
}

// With the employer alone, the year's statements are written for everyone paid in
// the year, those dismissed in it included (Caio, Dani and Rosa), none for Joana, who
// was paid nothing; the message says how many and where.
TEST_F(ExtratoAnual, UmArquivoPorEmpregadoPagoNoAnoDemitidosTambem)
{
    ProcessaOAno();
    if (HasFatalFailure()) return;

    TfReports m;
    AreaMdiTeste area;
    auto* f = TfzForm::Cria<TfFormulariosFinanceiros>();
    f->Show();
    ::Processa();
    f->edIdEmpregador->setText("1");
    f->edIdEmpregadorExit();
    f->edAno3->setValue(2025);
    f->edAno7->setValue(2025);
    f->rbPDF->setChecked(true);
    const QString pasta = QDir::toNativeSeparators(QDir(PastaWork).absolutePath());
    // Rosa's vacation is among the statement's months; the fixture stores its payslip
    // without the incidence letters the income statement's lines read, so that one
    // has nothing of hers to print.
    const struct {
        int aba;
        const char* prefixo;
        QStringList nomes;
    } casos[] = {{3, "2025_eSocial_Extrato_Anual_Salarios_", {"Bia", "Caio", "Dani", "Rosa"}},
                 {7, "2025__Comprovante_Rendimentos_", {"Bia", "Caio", "Dani"}}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.aba);
        for (const QString& velho : QDir(PastaWork).entryList(QDir::Files)) QFile::remove(PastaWork + velho);
        SeamTeste().chamadas.clear();
        QTest::mouseClick(f->btnVisualizar(c.aba), Qt::LeftButton);
        QStringList esperados;
        for (const QString& nome : c.nomes) esperados << c.prefixo + nome + ".pdf";
        EXPECT_EQ(QDir(PastaWork).entryList(QDir::Files, QDir::Name), esperados);
        EXPECT_EQ(SeamTeste().Mensagens(),
                  QStringList{QString::number(c.nomes.size()) +
                              QStringLiteral(" documentos gravados, um por empregado, na pasta:\n") + pasta});
    }
    delete f;
}
