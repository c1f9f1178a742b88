#include "areamdi.h"
#include "gravadorrelatorios.h"
#include "testutil.h"
#include "vidalaboral.h"
#include "tests/payroll/empregadocompensao.h"
#include "core/base/datahora.h"
#include "core/base/global.h"
#include "payroll/janelas/uprocessarsalario.h"
#include "vacation_termination/ferias/calculoferias.h"
#include "vacation_termination/ferias/processarferias.h"
#include <QApplication>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

// Alimony in a month with vacation, as a user meets it: the vacation processed in
// the vacation window, then the month's salary in the salary window. The vacation
// receipt withholds the order on the vacation; the salary payslip on what it pays
// itself; a fixed amount once a month.

namespace {

void Processa()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }
}

QString Empregado(int matricula, const char* nome, const char* admissao, int salario)
{
    return QStringLiteral("insert into EMPREGADO (MATRICULA, NOME, ID_EMPREGADOR, ID_FUNCAO, DT_ADMISSAO, "
                          "DT_OPCAO_FGTS, SALARIO, CARGA_HORARIA_SEMANAL, SITUACAO) "
                          "values (%1, '%2', 1, 1, '%3', '%3', %4, 44, 'A')")
        .arg(matricula)
        .arg(QString::fromUtf8(nome), QString::fromLatin1(admissao))
        .arg(salario);
}

QString Salario(int matricula, const char* admissao, int salario)
{
    const QString d = QString::fromLatin1(admissao);
    return QStringLiteral("insert into ALTERACAO_SALARIAL values (%1, '%2', %3, %4, %5)")
        .arg(matricula)
        .arg(d)
        .arg(d.mid(6, 4).toInt())
        .arg(d.mid(3, 2).toInt())
        .arg(salario);
}

// An order from 01/2024: a percentage of `incidencia`, or a fixed amount when the
// percentage is 0; withheld on salaries and 13th, on vacations as `ferias` says.
QString Pensao(int matricula, const char* beneficiario, double percentual, const char* incidencia, double valor,
               const char* ferias)
{
    return QStringLiteral("insert into PENSAO_ALIMENTICIA (MATRICULA, ID_BENEFICIARIO, BENEFICIARIO, CPF, PERCENTUAL, "
                          "INCIDENCIA, VALOR, ANO_INICIO, MES_INICIO, SITUACAO, DT_REF, IC_SALARIO, IC_DECIMO, "
                          "IC_FERIAS) values (%1, 1, '%2', '12345678909', %3, %4, %5, 2024, 1, 'Registrada', "
                          "'01.01.2024', 'S', 'S', '%6')")
        .arg(matricula)
        .arg(QString::fromUtf8(beneficiario))
        .arg(percentual)
        .arg(*incidencia ? QStringLiteral("'%1'").arg(QString::fromLatin1(incidencia)) : QStringLiteral("null"))
        .arg(valor)
        .arg(QString::fromLatin1(ferias));
}

class PensaoNoMesDeFerias : public VidaLaboralJanelas {
protected:
    // The vacation of `dias` days from `inicio` of each employee, listed with the
    // acquisition period from `periodo` and processed in one run.
    // The run's memo is answered.
    QStringList ProcessaFerias(const QList<int>& matriculas, const char* periodo, const char* inicio, int dias)
    {
        TfProcessarFerias* f = TfzForm::Cria<TfProcessarFerias>();
        f->Show();
        Processa();
        TGravadorRelatorios relatorios;
        for (int matricula : matriculas) {
            f->Lista().Acrescenta(matricula, QStringLiteral("Empregado %1").arg(matricula), QString(),
                                  [&](TDataSet& d) {
                                      const TDateTime ini = StrToDate(QString::fromLatin1(periodo));
                                      const TDateTime inicioFerias = StrToDate(QString::fromLatin1(inicio));
                                      d.FieldByName("DT_INI_PERIODO")->SetAsDateTime(ini);
                                      d.FieldByName("DT_FIM_PERIODO")
                                          ->SetAsDateTime(ferias::CalculaFimPeriodoAquisitivo(ini));
                                      d.FieldByName("DT_INI_FERIAS")->SetAsDateTime(inicioFerias);
                                      d.FieldByName("DT_FIM_FERIAS")
                                          ->SetAsDateTime(ferias::CalculaDataFimFerias(inicioFerias, dias, 0));
                                      d.FieldByName("DIAS_LEGAIS_FERIAS")->SetAsInteger(30);
                                      d.FieldByName("DIAS_FRACIONADOS")->SetAsInteger(dias);
                                      d.FieldByName("DIAS_ABONO")->SetAsInteger(0);
                                      d.FieldByName("PAGAR_ABONO")->SetAsString(ferias::kAbonoNulo);
                                      d.FieldByName("FORMATO_HTML")->SetAsString("N");
                                      d.FieldByName("DOBRA_FERIAS")->SetAsString("N");
                                  });
        }
        f->Lista().SelecionaTodos(true);
        QTest::mouseClick(f->btnProcessar, Qt::LeftButton);
        Processa();
        EXPECT_TRUE(SeamTeste().Mensagens().isEmpty()) << SeamTeste().Mensagens().join('|').toStdString();
        const QStringList memo = f->memProcessamento->toPlainText().split('\n');
        delete f;
        return memo;
    }

    // The salary of `mes`/`ano` of the named employees, processed in one run.
    void ProcessaSalario(int mes, int ano, const QStringList& nomes)
    {
        DefineDataAtual(EncodeDate(mes == 12 ? ano + 1 : ano, mes == 12 ? 1 : mes + 1, 10));
        TfProcessarSalario* f = TfzForm::Cria<TfProcessarSalario>();
        f->Show();
        Processa();
        ASSERT_EQ(f->edMes->value(), mes);
        for (const QString& nome : nomes) {
            ASSERT_TRUE(f->Lista().Localiza(nome)) << nome.toStdString();
            TDataSet* d = f->cdsLista();
            d->Edit();
            d->FieldByName("PROCESSAR")->SetAsBoolean(true);
            d->Post();
        }
        TGravadorRelatorios relatorios;
        QTest::mouseClick(f->btnProcessar, Qt::LeftButton);
        Processa();
        EXPECT_TRUE(SeamTeste().Mensagens().isEmpty()) << SeamTeste().Mensagens().join('|').toStdString();
        delete f;
    }

    // The employee's PENSAO rows of a month and reference kind.
    QString Pensoes(int matricula, int ano, int mes, int referencia)
    {
        return PensoesGravadas(*dac, QStringLiteral(" where MATRICULA = %1 and ANO_REFERENCIA = %2 and "
                                                    "MES_REFERENCIA = %3 and ID_REFERENCIA = %4")
                                         .arg(matricula)
                                         .arg(ano)
                                         .arg(mes)
                                         .arg(referencia));
    }
    // The alimony lines (2.013) of a stored payslip, "amount" in item order.
    QString LinhasPensao(const char* tabela, int matricula, int ano, int mes)
    {
        return dac
            ->ComandoSelect(QStringLiteral("select list(cast(VR_RUBRICA as numeric(18, 2)), ',') from (select "
                                           "VR_RUBRICA from %1 where MATRICULA = %2 and ANO = %3 and MES = %4 and "
                                           "ID_RUBRICA = '2.013' order by ID_ITEM)")
                                .arg(QString::fromLatin1(tabela))
                                .arg(matricula)
                                .arg(ano)
                                .arg(mes),
                            "Default")
            .trimmed();
    }
};

} // namespace

// 6.000,00 with one dependant, 20 % of the net income on salaries and vacations;
// vacation 01 to 30/07/2025. The vacation receipt withholds 20 % of its own net
// (8.000,00 - 929,60 - 629,23); the July payslip pays one day, 193,55, and
// withholds the month's INSS less the vacation's, 951,63 - 929,60 = 22,03, and no
// tax: 20 % of 193,55 - 22,03. It never takes the vacation's INSS against its own
// day (which gave -151,61).
TEST_F(PensaoNoMesDeFerias, SalarioDoMesSobreSeuProprioLiquido)
{
    Executa(EmpregadoComPensao());
    Executa({"update PENSAO_ALIMENTICIA set INCIDENCIA = 'RL', IC_FERIAS = 'S' where MATRICULA = 9",
             "insert into DEPENDENTE (MATRICULA, ID_DEPENDENTE, TIPO, NOME, IC_IR, IC_SF) values "
             "(9, 1, 'Filho', 'Caio', 'S', 'N')"});
    AreaMdiTeste area;
    ProcessaFerias({9}, "01/01/2024", "01/07/2025", 30);
    EXPECT_EQ(LinhasPensao("CONTRACHEQUE_FERIAS_X", 9, 2025, 7), "1288.23");
    EXPECT_EQ(Pensoes(9, 2025, 7, 2), "1:Lucas:12345678909:1288.23:S");

    ProcessaSalario(7, 2025, {"Luís"});
    EXPECT_EQ(LinhasPensao("CONTRACHEQUE_SALARIO", 9, 2025, 7), "34.30");
    EXPECT_EQ(Pensoes(9, 2025, 7, 1), "1:Lucas:12345678909:34.30:S");
    EXPECT_DOUBLE_EQ(dac->ComandoSelectDbl("select VR_INSS_EMPREGADO from SALARIO where MATRICULA = 9 and ANO = 2025 "
                                           "and MES = 7",
                                           "Default"),
                     951.63);
    EXPECT_EQ(dac->ComandoSelectInt("select count(*) from DARF where MATRICULA = 9 and ANO_REFERENCIA = 2025 and "
                                    "MES_REFERENCIA = 7 and ID_REFERENCIA = 1",
                                    "Default"),
              0);
}

// A fixed 500,00 from 01/2024 is withheld once a month. Vacation of 30 days from
// 20/07/2024 (to 18/08): with the order on vacations the vacation receipt withholds
// July's and the July salary none; August's salary withholds August's. With the
// order on salaries only, each salary withholds its month's.
TEST_F(PensaoNoMesDeFerias, ValorFixoUmaVezPorMes)
{
    Executa({Empregado(11, "Olga", "01.07.2023", 3000), Salario(11, "01.07.2023", 3000),
             Pensao(11, "Lia", 0, "", 500, "S"), Empregado(12, "Paula", "01.07.2023", 3000),
             Salario(12, "01.07.2023", 3000), Pensao(12, "Rui", 0, "", 500, "N")});
    AreaMdiTeste area;
    ProcessaFerias({11, 12}, "01/07/2023", "20/07/2024", 30);
    ProcessaSalario(7, 2024, {"Olga", "Paula"});
    ProcessaSalario(8, 2024, {"Olga", "Paula"});

    struct Caso {
        int matricula;
        const char *ferias, *julho, *agosto;
    };
    const Caso casos[] = {
        {11, "500.00", "", "500.00"},
        {12, "", "500.00", "500.00"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.matricula);
        EXPECT_EQ(LinhasPensao("CONTRACHEQUE_FERIAS_X", c.matricula, 2024, 7), c.ferias);
        EXPECT_EQ(LinhasPensao("CONTRACHEQUE_SALARIO", c.matricula, 2024, 7), c.julho);
        EXPECT_EQ(LinhasPensao("CONTRACHEQUE_SALARIO", c.matricula, 2024, 8), c.agosto);
    }
    EXPECT_EQ(Pensoes(11, 2024, 7, 2), "1:Lia:12345678909:500.00:S");
    EXPECT_EQ(Pensoes(11, 2024, 7, 1), "1:Lia:12345678909:0.00:S");
    EXPECT_EQ(Pensoes(11, 2024, 8, 1), "1:Lia:12345678909:500.00:S");
    EXPECT_EQ(Pensoes(12, 2024, 7, 2), "");
    EXPECT_EQ(Pensoes(12, 2024, 7, 1), "1:Rui:12345678909:500.00:S");
    EXPECT_EQ(Pensoes(12, 2024, 8, 1), "1:Rui:12345678909:500.00:S");
}

// Two fractions of vacation starting in the same month withhold the month's fixed
// amount once, on the first receipt; the month's salary none.
TEST_F(PensaoNoMesDeFerias, ValorFixoUmaVezComDuasFracoesNoMes)
{
    Executa({Empregado(11, "Olga", "01.07.2023", 3000), Salario(11, "01.07.2023", 3000),
             Pensao(11, "Lia", 0, "", 500, "S")});
    AreaMdiTeste area;
    ProcessaFerias({11}, "01/07/2023", "01/07/2024", 14);
    ProcessaFerias({11}, "01/07/2023", "20/07/2024", 10);
    ProcessaSalario(7, 2024, {"Olga"});
    EXPECT_EQ(dac->ComandoSelectInt("select count(*) from FERIAS_X where MATRICULA = 11 and ANO = 2024 and MES = 7",
                                    "Default"),
              2);
    EXPECT_EQ(LinhasPensao("CONTRACHEQUE_FERIAS_X", 11, 2024, 7), "500.00");
    EXPECT_EQ(Pensoes(11, 2024, 7, 2), "1:Lia:12345678909:500.00:S");
    EXPECT_EQ(LinhasPensao("CONTRACHEQUE_SALARIO", 11, 2024, 7), "");
}

// A fixed order larger than the vacation receipt takes only what it leaves: 10 days
// of 3.000,00 from 01/07/2024, 1.000,00 and the third 333,33, less INSS 100,00
// (7,5 %) leave 1.233,33; the net is 0,00 and the run says 3.766,67 of the
// 5.000,00 were not withheld.
TEST_F(PensaoNoMesDeFerias, PensaoMaiorQueAsFeriasDescontaSoOQueSobra)
{
    Executa({Empregado(11, "Olga", "01.07.2023", 3000), Salario(11, "01.07.2023", 3000),
             Pensao(11, "Lia", 0, "", 5000, "S")});
    AreaMdiTeste area;
    const QStringList memo = ProcessaFerias({11}, "01/07/2023", "01/07/2024", 10);
    EXPECT_EQ(LinhasGravadas(*dac, "CONTRACHEQUE_FERIAS_X", " where MATRICULA = 11 and ANO = 2024 and MES = 7"),
              "1.002:1000.00:C,1.003:333.33:C,2.008:100.00:D,2.013:1233.33:D,8.001:1333.33:C,8.002:1333.33:D,"
              "8.003:0.00:C");
    EXPECT_EQ(Pensoes(11, 2024, 7, 2), "1:Lia:12345678909:1233.33:S");
    EXPECT_TRUE(memo.contains("  11 - Empregado 11: 3.766,67 da pensão não descontados")) << memo.join('|').toStdString();
}
