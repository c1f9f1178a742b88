#include "areamdi.h"
#include "gravadorrelatorios.h"
#include "processamentojanela.h"
#include "vidalaboral.h"
#include "testutil.h"
#include "core/base/datas.h"
#include "core/base/global.h"
#include "core/base/numeros.h"
#include "core/dados/dataset.h"
#include "payroll/janelas/uprocessarsalario.h"
#include "payroll/processamento/listaempregados.h"
#include "registers/janelas/editbotao.h"
#include "shell/controles/bsedit.h"
#include "vacation_termination/ferias/calculoferias.h"
#include "vacation_termination/ferias/processarferias.h"
#include <QApplication>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

// A day of the month is vacation, leave, absence or worked, never two: the salary
// and the termination pay the days that no vacation or leave covers (their union,
// not the sum of their counts), an absence inside a leave or vacation deducts
// nothing, and the vacation window names a leave or absence its days meet.

namespace {

using janela_teste::Processa;
using janela_teste::ProcessaEFecha;
using janela_teste::ProcessaNoMes;
using janela_teste::RescindeSemJustaCausa;

class DiasUmaVez : public VidaLaboral {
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

    // Employee `matricula`, admitted 01/01/2024 on `salario`, no dependants.
    QStringList Empregado(int matricula, const char* nome, int salario)
    {
        return {QStringLiteral("insert into EMPREGADO (MATRICULA, NOME, ID_EMPREGADOR, ID_FUNCAO, DT_ADMISSAO, "
                               "DT_OPCAO_FGTS, SALARIO, CARGA_HORARIA_SEMANAL, SITUACAO, DIA_REPOUSO_REMUNERADO) "
                               "values (%1, '%2', 1, 1, '01.01.2024', '01.01.2024', %3, 44, 'A', 'Domingo')")
                    .arg(matricula)
                    .arg(QString::fromUtf8(nome))
                    .arg(salario),
                QStringLiteral("insert into ALTERACAO_SALARIAL values (%1, '01.01.2024', 2024, 1, %2)")
                    .arg(matricula)
                    .arg(salario)};
    }
    static QString Auxilio(int matricula, const char* inicio, const char* fim)
    {
        return QStringLiteral("insert into AUXILIO_DOENCA (MATRICULA, DT_INICIO, DT_FIM) values (%1, '%2', '%3')")
            .arg(matricula)
            .arg(QLatin1String(inicio), QLatin1String(fim));
    }
    static QString Licenca(int matricula, const char* tipo, const char* inicio, const char* fim)
    {
        return QStringLiteral("insert into LICENCA (MATRICULA, TIPO, DT_INICIO, DT_FIM, OBSERVACAO) values (%1, "
                              "'%2', '%3', '%4', '')")
            .arg(matricula)
            .arg(QLatin1String(tipo), QLatin1String(inicio), QLatin1String(fim));
    }
    // An unjustified absence and the paid rest day it costs, as the absence
    // register writes them.
    static QStringList Falta(int matricula, const char* dia, const char* repouso)
    {
        return {QStringLiteral("insert into FALTA (MATRICULA, DATA, IC_JUSTIFICATIVA, JUSTIFICATIVA, IC_REPOUSO, "
                               "DT_REPOUSO, QT_MINUTOS, QT_HORAS, IC_DSR) values (%1, '%2', 'N', '', 'N', '%3', 0, "
                               "0, 'S')")
                    .arg(matricula)
                    .arg(QLatin1String(dia), QLatin1String(repouso)),
                QStringLiteral("insert into FALTA (MATRICULA, DATA, IC_JUSTIFICATIVA, JUSTIFICATIVA, IC_REPOUSO, "
                               "DT_REPOUSO, QT_MINUTOS, QT_HORAS, IC_DSR) values (%1, '%2', 'N', 'Perda DSR', 'S', "
                               "'%2', 0, 0, 'S')")
                    .arg(matricula)
                    .arg(QLatin1String(repouso))};
    }

    // `dias` days of vacation from 01/07/2025 (the period from 01/01/2024), listed
    // and processed in the vacation window.
    void Ferias(int matricula, int dias)
    {
        DefineDataAtual(EncodeDate(2025, 6, 20));
        auto* f = TfzForm::Cria<TfProcessarFerias>();
        f->Show();
        Processa();
        f->Lista().Acrescenta(matricula, QStringLiteral("x"), QString(), [&](TDataSet& d) {
            const TDateTime periodo = EncodeDate(2024, 1, 1), inicio = EncodeDate(2025, 7, 1);
            d.FieldByName("DT_INI_PERIODO")->SetAsDateTime(periodo);
            d.FieldByName("DT_FIM_PERIODO")->SetAsDateTime(ferias::CalculaFimPeriodoAquisitivo(periodo));
            d.FieldByName("DT_INI_FERIAS")->SetAsDateTime(inicio);
            d.FieldByName("DT_FIM_FERIAS")->SetAsDateTime(ferias::CalculaDataFimFerias(inicio, dias, 0));
            d.FieldByName("DIAS_LEGAIS_FERIAS")->SetAsInteger(30);
            d.FieldByName("DIAS_FRACIONADOS")->SetAsInteger(dias);
            d.FieldByName("DIAS_ABONO")->SetAsInteger(0);
            d.FieldByName("PAGAR_ABONO")->SetAsString(ferias::kAbonoNulo);
            d.FieldByName("FORMATO_HTML")->SetAsString("N");
            d.FieldByName("DOBRA_FERIAS")->SetAsString("N");
        });
        f->Lista().SelecionaTodos(true);
        ProcessaEFecha(f);
    }

    // "amount;quantity" of a stored line (nothing when there is none).
    QString Linha(const char* tabela, const QString& condicao, const char* rubrica)
    {
        return dac
            ->ComandoSelect(QStringLiteral("select cast(VR_RUBRICA as numeric(18, 2)) || ';' || "
                                           "cast(coalesce(QUANTIDADE, 0) as integer) from %1 where %2 and ID_RUBRICA "
                                           "= '%3'")
                                .arg(QLatin1String(tabela), condicao, QLatin1String(rubrica)),
                            "Default")
            .trimmed();
    }
};

} // namespace

// Through the salary window: the month's salary (1.001) pays the days no vacation
// or leave covers, once each, and no absence on a covered day is deducted (2.005,
// and its lost rest 2.017).
TEST_F(DiasUmaVez, SalarioPagaOsDiasQueNadaCobre)
{
    struct Caso {
        const char* caso;
        int matricula;
        int salario;
        int feriasDias;   // processed from 01/07/2025; 0: none
        QStringList eventos;
        int mes;
        const char* salarioMes;   // 1.001 "amount;days"
    };
    const Caso casos[] = {
        // Vacation 01-15/07 and sickness 10-25/07: 26-31/07 were worked, 6 days
        // of 3.000,00 over 31 (the sum of the counts, 15 + 16, left 0).
        {"férias e auxílio-doença que se cruzam", 80, 3000, 15, {Auxilio(80, "10.07.2025", "25.07.2025")}, 7,
         "580.65;6"},
        // A 30-day vacation to 30/07 and the same sickness: 31/07 was worked.
        {"férias de 30 dias e auxílio-doença", 81, 3000, 30, {Auxilio(81, "10.07.2025", "25.07.2025")}, 7,
         "96.77;1"},
        // Sickness 01-20/12: 11 days of 2.000,00 over 31, whatever else covers
        // those days: a second sickness 15-20/12 (left 5 days, 322,58), an unpaid
        // leave 10-12/12 (left 8, 516,13).
        {"dois auxílios-doença", 82, 2000, 0,
         {Auxilio(82, "01.12.2025", "20.12.2025"), Auxilio(82, "15.12.2025", "20.12.2025")}, 12, "709.68;11"},
        {"licença não remunerada dentro do auxílio", 83, 2000, 0,
         {Auxilio(83, "01.12.2025", "20.12.2025"), Licenca(83, "21", "10.12.2025", "12.12.2025")}, 12,
         "709.68;11"},
        // An unjustified absence on 05/12 inside the sickness deducted the day and
        // its lost rest of 07/12 again (64,52 + 64,52).
        {"falta dentro do auxílio", 84, 2000, 0,
         QStringList{Auxilio(84, "01.12.2025", "20.12.2025")} + Falta(84, "05.12.2025", "07.12.2025"), 12,
         "709.68;11"},
    };
    const char* const nomes[] = {"Gina", "Hana", "Iara", "Jade", "Kátia"};
    for (int i = 0; i < 5; ++i)
        Executa(Empregado(casos[i].matricula, nomes[i], casos[i].salario) + casos[i].eventos);
    AreaMdiTeste area;
    TGravadorRelatorios relatorios;
    for (int i = 0; i < 5; ++i) {
        const Caso& c = casos[i];
        SCOPED_TRACE(c.caso);
        if (c.feriasDias) Ferias(c.matricula, c.feriasDias);
        ProcessaNoMes<TfProcessarSalario>(c.mes, 2025, {QString::fromUtf8(nomes[i])});
        const QString condicao = QStringLiteral("MATRICULA = %1 and ANO = 2025 and MES = %2").arg(c.matricula).arg(c.mes);
        EXPECT_EQ(Linha("CONTRACHEQUE_SALARIO", condicao, "1.001").section(u';', 0, 0),
                  QString::fromLatin1(c.salarioMes).section(u';', 0, 0));
        EXPECT_TRUE(dac->ComandoSelect("select DESCRICAO from CONTRACHEQUE_SALARIO where " + condicao +
                                           " and ID_RUBRICA = '1.001'",
                                       "Default")
                        .contains(QStringLiteral("(%1 ").arg(QString::fromLatin1(c.salarioMes).section(u';', 1, 1))));
        EXPECT_EQ(Linha("CONTRACHEQUE_SALARIO", condicao, "2.005"), "");
        EXPECT_EQ(Linha("CONTRACHEQUE_SALARIO", condicao, "2.017"), "");
    }
}

// The same in the termination month: the balance of salary (1.050) pays the days
// no vacation or leave covers, once each, and an absence on a covered day is not
// deducted (2.120). 3.000,00; vacation 01-15/07/2025 processed, sickness 10-25/07,
// dismissal on 31/07: 26-31/07 are the balance, 580,65 (the counts, 15 + 16, left
// none). An unjustified absence registered on 24/07, a day of the sickness, costs
// nothing, nor the rest day of 27/07 it alone would have cost.
TEST_F(DiasUmaVez, RescisaoPagaOSaldoDosDiasQueNadaCobre)
{
    Executa(Empregado(85, "Lena", 3000) +
            QStringList{Auxilio(85, "10.07.2025", "25.07.2025")} + Falta(85, "24.07.2025", "27.07.2025"));
    AreaMdiTeste area;
    TGravadorRelatorios relatorios;
    Ferias(85, 15);
    RescindeSemJustaCausa(85, EncodeDate(2025, 7, 31));
    EXPECT_DOUBLE_EQ(dac->ComandoSelectDbl("select sum(VR_RUBRICA) from VERBA_RESCISORIA where MATRICULA = 85 and "
                                           "ID_RUBRICA = '1.050'",
                                           "Default"),
                     580.65);
    EXPECT_EQ(dac->ComandoSelectInt("select count(*) from VERBA_RESCISORIA where MATRICULA = 85 and ID_RUBRICA = "
                                    "'2.120'",
                                    "Default"),
              0);
}
