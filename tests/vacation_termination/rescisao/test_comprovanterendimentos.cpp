#include "areamdi.h"
#include "gravadorrelatorios.h"
#include "tests/reports/linhacapturada.h"
#include "tests/reports/poppler.h"
#include "leplanilha.h"
#include "processamentojanela.h"
#include "vidalaboral.h"
#include "testutil.h"
#include "core/base/datas.h"
#include "core/base/global.h"
#include "payroll/janelas/uprocessardecimo.h"
#include "payroll/janelas/uprocessarsalario.h"
#include "payroll/processamento/listaempregados.h"
#include "registers/janelas/editbotao.h"
#include "shell/controles/bsedit.h"
#include "reports/janelas/formulariosfinanceiros.h"
#include "reports/ureports.h"
#include "vacation_termination/rescisao/janelas/processarrescisao.h"
#include "vacation_termination/rescisao/motivosrescisao.h"
#include <QApplication>
#include <QToolButton>
#include <QTreeWidget>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <functional>

// The income statement of 2025 as the runs leave the year, printed through
// "Formulários Financeiros": two employees of 6.000,00 with one dependant typed in
// "Dependentes IR" (none registered) and a court order of 20 % of the net income
// ("RL") on the salary and the 13th, both paid the salary of 09/2025. "Bia" got
// the 13th's advance in 07/2025 and was dismissed without cause on 31/10/2025, the
// notice indemnified; "Clara" got both instalments from the 13th run. Each 13th is
// taxed apart: Quadro 5 holds it once, whoever paid it, and Quadro 3 none of it.

namespace {

using janela_teste::Marca;
using janela_teste::Processa;
using janela_teste::ProcessaEFecha;
using janela_teste::ProcessaNoMes;
using janela_teste::RescindeSemJustaCausa;

QStringList Empregado(int matricula, const char* nome)
{
    return {
        QStringLiteral("insert into EMPREGADO (MATRICULA, NOME, ID_EMPREGADOR, ID_FUNCAO, DT_ADMISSAO, DT_OPCAO_FGTS, "
                       "SALARIO, CARGA_HORARIA_SEMANAL, SITUACAO, DEPENDENTES_IR) values (%1, '%2', 1, 1, "
                       "'01.01.2024', '01.01.2024', 6000, 44, 'A', 1)")
            .arg(matricula)
            .arg(QLatin1String(nome)),
        QStringLiteral("insert into ALTERACAO_SALARIAL values (%1, '01.01.2024', 2024, 1, 6000)").arg(matricula),
        QStringLiteral("insert into PENSAO_ALIMENTICIA (MATRICULA, ID_BENEFICIARIO, BENEFICIARIO, CPF, PERCENTUAL, "
                       "INCIDENCIA, VALOR, ANO_INICIO, MES_INICIO, SITUACAO, DT_REF, IC_SALARIO, IC_DECIMO, IC_FERIAS) "
                       "values (%1, 1, 'Lucas', '12345678909', 20, 'RL', 0, 2025, 1, 'Registrada', '01.01.2025', "
                       "'S', 'S', 'N')")
            .arg(matricula),
    };
}

class ComprovanteRendimentos : public VidaLaboral {
protected:
    void SetUp() override
    {
        VidaLaboral::SetUp();
        if (HasFatalFailure()) return;
        DefineUxPreferences();
        DefineRzPreferences();
        Executa(Empregado(40, "Bia") + Empregado(41, "Clara"));
    }
    void TearDown() override
    {
        DefineDataAtual(0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void Decimo(int mes, bool segunda, const QString& nome)
    {
        ProcessaNoMes<TfProcessarDecimo>(mes, 2025, {nome}, [&](TfProcessarDecimo* f) {
            (segunda ? f->rbSegundaParcela : f->rbPrimeiraParcela)->setChecked(true);
        });
    }

    double Soma(const QString& tabela, int matricula, const char* rubricas)
    {
        return dac->ComandoSelectDbl(QStringLiteral("select coalesce(sum(VR_RUBRICA), 0) from %1 where MATRICULA = %2 "
                                                    "and ID_RUBRICA in (%3)")
                                         .arg(tabela)
                                         .arg(matricula)
                                         .arg(QLatin1String(rubricas)),
                                     "Default");
    }
};

} // namespace

TEST_F(ComprovanteRendimentos, DecimoSoNoQuadro5QuemQuerQueOPague)
{
    {
        TGravadorRelatorios documentos;
        Decimo(7, false, "Bia");
        ProcessaNoMes<TfProcessarSalario>(9, 2025, {"Bia", "Clara"});
        RescindeSemJustaCausa(40, StrToDate(QStringLiteral("31/10/2025")));
        Decimo(11, false, "Clara");
        Decimo(12, true, "Clara");
    }
    // The rows the statement reads. Bia's termination pays the 13th whole, 10/12 and
    // the notice's projected avo, less the advance, with its own INSS, tax and
    // alimony: 20 % of 5.500,00 - 579,60 - 175,42, the tax on 5.500,00 - 579,60 -
    // 949,00 - 189,59 = 3.781,81 at 22,5 %. Clara's second instalment: 6.000,00 -
    // 649,60 - 1.018,79 - 189,59 = 4.142,02 at 22,5 %.
    const struct {
        int matricula;
        const char* rubricas;
        double valor;
    } linhas[] = {
        {40, "'1.063'", 5000},   {40, "'1.070'", 500},    {40, "'2.102'", 3000},  {40, "'2.114'", 579.60},
        {40, "'2.117'", 175.42}, {40, "'2.122'", 949.00},
    };
    for (const auto& l : linhas)
        EXPECT_NEAR(Soma("VERBA_RESCISORIA", l.matricula, l.rubricas), l.valor, 0.001) << l.rubricas;
    EXPECT_NEAR(Soma("CONTRACHEQUE_DECIMO", 41, "'2.010', '2.011', '2.013'"), 649.60 + 256.46 + 1018.79, 0.001);

    TfReports m;
    SeamLinhas captura(m.cdsCompRendimentos);
    rk::SeamRelatorioGuard guarda(&captura);
    AreaMdiTeste area;
    auto* f = TfzForm::Cria<TfFormulariosFinanceiros>();
    f->Show();
    ::Processa();
    f->RzTreeView->setCurrentItem(f->RzTreeView->topLevelItem(6));

    // September's salary is the same for both: 6.000,00, INSS 649,60, IRRF 256,46
    // and alimony 1.018,79.
    const double salario = 6000, inss = 649.60, irrf = 256.46, pensao = 1018.79;
    const double rescisao301 = Soma("VERBA_RESCISORIA", 40, "'1.050'");
    struct Caso {
        const char* quem;
        int matricula;
        double r301, r302, r304, r305, r501, r502;
    } const casos[] = {
        // The termination's balance (1.050) is the year's income; its 13th, its
        // 13th's INSS, tax and alimony are not. 5.01: 5.500,00 - 579,60 - 175,42 -
        // 949,00 - the dependant's 189,59.
        {"rescindida com adiantamento", 40, salario + rescisao301,
         inss + Soma("VERBA_RESCISORIA", 40, "'2.113'"), pensao + Soma("VERBA_RESCISORIA", 40, "'2.100'"),
         irrf + Soma("VERBA_RESCISORIA", 40, "'2.116'"), 3606.39, 175.42},
        // The 13th run's alimony is left to 5.01: 6.000,00 - 649,60 - 256,46 -
        // 1.018,79 - 189,59 (the dependant typed in "Dependentes IR", as its tax took it).
        {"décimo pela folha", 41, salario, inss, pensao, irrf, 3885.56, 256.46},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.quem);
        f->edMatricula->setText(QString::number(c.matricula));
        f->edMatriculaExit();
        f->edAno7->setValue(2025);
        captura.linhas.clear();
        QTest::mouseClick(f->btnVisualizar(7), Qt::LeftButton);
        ASSERT_EQ(captura.linhas.size(), 1u);
        EXPECT_NEAR(captura.V("RUBRICA_3_01"), c.r301, 0.001);
        EXPECT_NEAR(captura.V("RUBRICA_3_02"), c.r302, 0.001);
        EXPECT_NEAR(captura.V("RUBRICA_3_04"), c.r304, 0.001);
        EXPECT_NEAR(captura.V("RUBRICA_3_05"), c.r305, 0.001);
        EXPECT_NEAR(captura.V("RUBRICA_5_01"), c.r501, 0.001);
        EXPECT_NEAR(captura.V("RUBRICA_5_02"), c.r502, 0.001);
        // Quadro 7 still names the 13th's alimony apart.
        EXPECT_TRUE(captura.T("RUBRICA_7_00").contains(" - Sobre Décimo: ")) << captura.T("RUBRICA_7_00").toStdString();
    }
    EXPECT_TRUE(SeamTeste().Mensagens().isEmpty()) << SeamTeste().Mensagens().join('|').toStdString();
    delete f;
}

// Line 5.01 deducts the dependants only where the 13th's tax took them: the
// simplified discount replaces their deduction. 3.500,00 with one dependant typed in
// "Dependentes IR", no order, the 13th of 2025 by its run: the tax on 3.500,00 less
// 607,20 (39,76) is below the one on 3.500,00 - 313,41 - 189,59 (55,39), so 5.01 is
// 3.500,00 - 313,41 - 39,76 = 3.146,83, not 2.957,24. "Eli", dismissed without cause
// on 31/10/2025 with no 13th paid before, has his 13th taxed at termination the
// same way.
TEST_F(ComprovanteRendimentos, DecimoSemDependentesQuandoOImpostoFoiOSimplificado)
{
    for (const auto& [matricula, nome] : {std::pair{42, "Dina"}, std::pair{43, "Eli"}})
        Executa({QStringLiteral("insert into EMPREGADO (MATRICULA, NOME, ID_EMPREGADOR, ID_FUNCAO, DT_ADMISSAO, "
                                "DT_OPCAO_FGTS, SALARIO, CARGA_HORARIA_SEMANAL, SITUACAO, DEPENDENTES_IR) values (%1, "
                                "'%2', 1, 1, '01.01.2024', '01.01.2024', 3500, 44, 'A', 1)")
                     .arg(matricula)
                     .arg(QLatin1String(nome)),
                 QStringLiteral("insert into ALTERACAO_SALARIAL values (%1, '01.01.2024', 2024, 1, 3500)")
                     .arg(matricula)});
    {
        TGravadorRelatorios documentos;
        Decimo(11, false, "Dina");
        Decimo(12, true, "Dina");
        RescindeSemJustaCausa(43, StrToDate(QStringLiteral("31/10/2025")));
    }
    EXPECT_NEAR(Soma("CONTRACHEQUE_DECIMO", 42, "'2.010'"), 313.41, 0.001);
    EXPECT_NEAR(Soma("CONTRACHEQUE_DECIMO", 42, "'2.011'"), 39.76, 0.001);

    TfReports m;
    SeamLinhas captura(m.cdsCompRendimentos);
    rk::SeamRelatorioGuard guarda(&captura);
    AreaMdiTeste area;
    auto* f = TfzForm::Cria<TfFormulariosFinanceiros>();
    f->Show();
    ::Processa();
    f->RzTreeView->setCurrentItem(f->RzTreeView->topLevelItem(6));
    struct Caso {
        int matricula;
        double r501, r502;
    } const casos[] = {
        {42, 3146.83, 39.76},
        // 10/12 and the projected avo, 2.916,67 + 291,66, less INSS 278,41 and the
        // simplified tax 12,92 (below the 23,36 with the dependant): no dependant.
        {43, 2917.00, 12.92},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.matricula);
        f->edMatricula->setText(QString::number(c.matricula));
        f->edMatriculaExit();
        f->edAno7->setValue(2025);
        captura.linhas.clear();
        QTest::mouseClick(f->btnVisualizar(7), Qt::LeftButton);
        ASSERT_EQ(captura.linhas.size(), 1u);
        EXPECT_NEAR(captura.V("RUBRICA_5_01"), c.r501, 0.001);
        EXPECT_NEAR(captura.V("RUBRICA_5_02"), c.r502, 0.001);
    }
    EXPECT_TRUE(SeamTeste().Mensagens().isEmpty()) << SeamTeste().Mensagens().join('|').toStdString();
    delete f;
}

// A paid year's statement keeps what each payment withheld and deducted, as stored
// with it. "Gil", 6.000,00 with a son registered for the income tax, got the 13th
// from its run (11 and 12/2025): 649,60 of INSS and 510,49 of tax, 27,5 % of
// 6.000,00 - 649,60 - 189,59 less 908,73, so 5.01 reads 6.000,00 - 649,60 - 510,49
// - 189,59 = 4.650,32. Bia's termination and Clara's run deducted the dependant
// typed in "Dependentes IR" (3.606,39 and 3.885,56, as above). Later the dependants
// go, the son's birth date moves past the age limit, or the deduction per
// dependant of the table in force becomes 300,00: each once made 5.01 read
// 4.839,91 or 4.539,91, recomputed from the register or the table; the statement,
// read back from the PDF and the spreadsheet, keeps 4.650,32.
TEST_F(ComprovanteRendimentos, Linha501GuardaADeducaoDosDependentesDoPagamento)
{
    Executa(QStringList{
        "insert into EMPREGADO (MATRICULA, NOME, ID_EMPREGADOR, ID_FUNCAO, DT_ADMISSAO, DT_OPCAO_FGTS, SALARIO, "
        "CARGA_HORARIA_SEMANAL, SITUACAO, DEPENDENTES_IR) values (50, 'Gil', 1, 1, '01.01.2024', '01.01.2024', 6000, "
        "44, 'A', 0)",
        "insert into ALTERACAO_SALARIAL values (50, '01.01.2024', 2024, 1, 6000)",
        "insert into DEPENDENTE (MATRICULA, ID_DEPENDENTE, NOME, DT_NASCIMENTO, IC_IR, IC_SF, IDADE_LIMITE_IR, "
        "DT_LIMITE_IR) values (50, 1, 'Davi', '10.03.2015', 'S', 'N', 21, '31.03.2037')",
    });
    {
        TGravadorRelatorios documentos;
        Decimo(7, false, "Bia");
        ProcessaNoMes<TfProcessarSalario>(9, 2025, {"Bia", "Clara"});
        RescindeSemJustaCausa(40, StrToDate(QStringLiteral("31/10/2025")));
        for (const char* nome : {"Clara", "Gil"}) {
            Decimo(11, false, nome);
            Decimo(12, true, nome);
        }
    }
    EXPECT_NEAR(Soma("CONTRACHEQUE_DECIMO", 50, "'2.010'"), 649.60, 0.001);
    EXPECT_NEAR(Soma("CONTRACHEQUE_DECIMO", 50, "'2.011'"), 510.49, 0.001);
    // The deduction each payment's tax took is kept with it.
    const auto guardado = [&](const char* sql) { return dac->ComandoSelectDbl(QString::fromLatin1(sql), "Default"); };
    EXPECT_EQ(guardado("select QT_DEPENDENTES from DECIMO where MATRICULA = 50 and ID_PARCELA = 2"), 1);
    EXPECT_NEAR(guardado("select VR_DEDUCAO_DEPENDENTES from DECIMO where MATRICULA = 50 and ID_PARCELA = 2"), 189.59,
                0.001);
    EXPECT_NEAR(guardado("select VR_DEDUCAO_DEPENDENTES from DECIMO where MATRICULA = 41 and ID_PARCELA = 2"), 189.59,
                0.001);
    EXPECT_NEAR(guardado("select VR_DEDUCAO_DEPENDENTES_DECIMO from RESCISAO where MATRICULA = 40"), 189.59, 0.001);

    TfReports m;
    AreaMdiTeste area;
    auto* f = TfzForm::Cria<TfFormulariosFinanceiros>();
    f->Show();
    ::Processa();
    f->RzTreeView->setCurrentItem(f->RzTreeView->topLevelItem(6));
    f->edAno7->setValue(2025);
    const QString rotulo = QStringLiteral("01. Décimo terceiro salário");
    // Line 5.01 as the written statement shows it, in each format.
    const auto linha501 = [&](int matricula, const char* nome, bool planilha) {
        f->edMatricula->setText(QString::number(matricula));
        f->edMatriculaExit();
        (planilha ? f->rbXLS : f->rbPDF)->setChecked(true);
        QTest::mouseClick(f->btnVisualizar(7), Qt::LeftButton);
        const QString arquivo = PastaWork + "2025__Comprovante_Rendimentos_" + nome + (planilha ? ".xls" : ".pdf");
        if (planilha) {
            const TPlanilhaLida p = LePlanilha(arquivo);
            for (auto it = p.Celulas.cbegin(); it != p.Celulas.cend(); ++it)
                if (it.value().trimmed() == rotulo) {
                    const QString linha = QString(it.key()).remove(QRegularExpression("^[A-Z]+"));
                    for (const QString& coluna : {"B", "C", "D", "E", "F"})
                        if (p.Numeros.contains(coluna + linha)) return QString::number(p.Numero(coluna + linha), 'f', 2);
                }
            return QStringLiteral("sem 5.01 na planilha");
        }
        for (const QString& l : TextoPdf(arquivo).split(u'\n'))
            if (l.contains(rotulo)) return l.simplified().section(u' ', -1);
        return QStringLiteral("sem 5.01 no PDF");
    };
    const struct {
        int matricula;
        const char *nome, *pdf, *planilha;
    } empregados[] = {
        {50, "Gil", "4.650,32", "4650.32"},
        {41, "Clara", "3.885,56", "3885.56"},
        {40, "Bia", "3.606,39", "3606.39"},
    };
    const struct {
        const char* mudanca;
        QStringList muda, desfaz;
    } casos[] = {
        {"como foi pago", {}, {}},
        // The registered son deleted; the typed dependants cleared.
        {"dependentes apagados",
         {"delete from DEPENDENTE where MATRICULA = 50", "update EMPREGADO set DEPENDENTES_IR = 0"},
         {"insert into DEPENDENTE (MATRICULA, ID_DEPENDENTE, NOME, DT_NASCIMENTO, IC_IR, IC_SF, IDADE_LIMITE_IR, "
          "DT_LIMITE_IR) values (50, 1, 'Davi', '10.03.2015', 'S', 'N', 21, '31.03.2037')",
          "update EMPREGADO set DEPENDENTES_IR = 1 where MATRICULA in (40, 41)"}},
        // Born in 2000, the son counted through 03/2022.
        {"nascimento mudado",
         {"update DEPENDENTE set DT_NASCIMENTO = '10.03.2000', DT_LIMITE_IR = '31.03.2022' where MATRICULA = 50"},
         {"update DEPENDENTE set DT_NASCIMENTO = '10.03.2015', DT_LIMITE_IR = '31.03.2037' where MATRICULA = 50"}},
        {"dedução por dependente da tabela em vigor",
         {"update IR_FAIXAS set VR_DEPENDENTE = 300 where DATA = (select max(DATA) from IR_FAIXAS where DATA <= "
          "'01.12.2025')"},
         {"update IR_FAIXAS set VR_DEPENDENTE = 189.59 where DATA = (select max(DATA) from IR_FAIXAS where DATA <= "
          "'01.12.2025')"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.mudanca);
        if (!c.muda.isEmpty()) Executa(c.muda);
        for (const auto& e : empregados) {
            SCOPED_TRACE(e.nome);
            EXPECT_EQ(linha501(e.matricula, e.nome, false), e.pdf);
            EXPECT_EQ(linha501(e.matricula, e.nome, true), e.planilha);
        }
        if (!c.desfaz.isEmpty()) Executa(c.desfaz);
    }
    EXPECT_TRUE(SeamTeste().Mensagens().isEmpty()) << SeamTeste().Mensagens().join('|').toStdString();
    delete f;
}
