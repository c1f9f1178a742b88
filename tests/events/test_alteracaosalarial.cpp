#include "vidaeventos.h"
#include "testutil.h"
#include "gravadorrelatorios.h"
#include "leestilosplanilha.h"
#include "leplanilha.h"
#include "reports/planilhas/apuracaoferias.h"
#include "timekeeping/cartao/planilhaponto.h"
#include "events/janelas/registraralteracaosalarial.h"
#include "events/janelas/rptrecibogenerico.h"
#include "registers/janelas/editbotao.h"
#include "shell/controles/bsedit.h"
#include "shell/principal/registrojanelas.h"
#include "core/dados/dataset.h"
#include "core/base/global.h"
#include <QCheckBox>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

namespace {

void Clica(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
void Sai(QWidget* w) { QTest::keyClick(w, Qt::Key_Tab); }
QStringList Mensagens() { return SeamTeste().Mensagens(); }

class AlteracaoSalarial : public VidaEventos {
protected:
    void SetUp() override
    {
        VidaEventos::SetUp();
        SeamTeste().chamadas.clear();
        SeamTeste().respostas.clear();
    }
    QString Salario() { return Le("select cast(SALARIO as numeric(18,2)) from EMPREGADO where MATRICULA = 20"); }
    void Inclui(TfRegistrarAlteracaoSalarial* f, const char* ano, const char* mes, const char* salario)
    {
        Clica(f->btnIncluir);
        Digita(f->edMatricula, "20");
        Sai(f->edMatricula);
        Digita(f->edAno, ano);
        Digita(f->edMes, mes);
        Digita(f->edSalario, salario);
        Sai(f->edSalario);
        Clica(f->btnSalvar);
    }
};

} // namespace

TEST_F(AlteracaoSalarial, SalarioDoEmpregadoEOUltimoPorData)
{
    auto* f = Abre<TfRegistrarAlteracaoSalarial>();
    EXPECT_EQ(f->windowTitle(), "Registrar Alteração Salarial");
    Inclui(f, "2024", "3", "1500");
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join("|").toStdString();
    EXPECT_EQ(Le("select DT_ALTERACAO from ALTERACAO_SALARIAL where MATRICULA = 20 and MES = 3"), "01/03/2024");
    EXPECT_EQ(Salario(), "1500");
    // An older month does not become the current salary.
    Inclui(f, "2024", "2", "1450");
    EXPECT_EQ(Salario(), "1500");
    // Deleting the latest brings back the one before it.
    ASSERT_TRUE(f->DataSet()->Locate("MATRICULA;MES", QVariantList{20, 3}));
    SeamTeste().respostas = {plat::mrYes};
    Clica(f->btnExcluir);
    EXPECT_EQ(Salario(), "1450");

    // A salary of 0 is refused; a month already registered too, changing nothing.
    SeamTeste().chamadas.clear();
    Inclui(f, "2024", "4", "0");
    EXPECT_TRUE(Mensagens().contains("O campo \"Salário\" deve conter valor!")) << Mensagens().join("|").toStdString();
    Clica(f->btnCancelar);
    SeamTeste().chamadas.clear();
    Inclui(f, "2024", "2", "2000");
    EXPECT_TRUE(Mensagens().contains("Erro ao atualizar campo \"Salário\" no cadastro do empregado!"))
        << Mensagens().join("|").toStdString();
    EXPECT_EQ(Salario(), "1450");
}

TEST_F(AlteracaoSalarial, AnoEMesForaDaFaixaSaoRecusados)
{
    struct Caso {
        const char* ano;
        const char* mes;
        const char* mensagem;   // empty: saved
    } casos[] = {
        // The year runs from 2000 to 2500, the month from 1 to 12.
        {"1999", "3", "O campo \"Ano\" não contém valor válido!"},
        {"2501", "3", "O campo \"Ano\" não contém valor válido!"},
        {"2024", "13", "O campo \"Mês\" não contém valor válido!"},
        // A required number left at zero has the required field's message.
        {"2024", "0", "O campo \"Mês\" deve conter valor!"},
        {"2000", "1", ""},
        {"2500", "12", ""},
    };
    // Admitted on the first day the window takes, so that its limits are tried alone.
    Executa({"update EMPREGADO set DT_ADMISSAO = '01.01.2000' where MATRICULA = 20"});
    auto* f = Abre<TfRegistrarAlteracaoSalarial>();
    for (const Caso& c : casos) {
        SeamTeste().chamadas.clear();
        Inclui(f, c.ano, c.mes, "1600");
        const QString linhas = Le(QStringLiteral("select count(*) from ALTERACAO_SALARIAL where MATRICULA = 20 "
                                                 "and ANO = %1 and MES = %2").arg(c.ano, c.mes));
        if (*c.mensagem) {
            EXPECT_EQ(Mensagens(), QStringList{c.mensagem}) << c.ano << "/" << c.mes;
            EXPECT_EQ(linhas, "0") << c.ano << "/" << c.mes;
            Clica(f->btnCancelar);
        } else {
            EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join("|").toStdString();
            EXPECT_EQ(linhas, "1") << c.ano << "/" << c.mes;
        }
    }
    EXPECT_EQ(Le("select count(*) from ALTERACAO_SALARIAL where MATRICULA = 20"), "3");
}

TEST_F(AlteracaoSalarial, ExclusaoEAtualizacaoDoSalarioNumaTransacao)
{
    Executa({"insert into ALTERACAO_SALARIAL values (20, '01.02.2024', 2024, 2, 1450)",
             "insert into ALTERACAO_SALARIAL values (20, '01.03.2024', 2024, 3, 1500)",
             "update EMPREGADO set SALARIO = 1500 where MATRICULA = 20",
             // The salary the delete leaves cannot be written.
             "alter table EMPREGADO add constraint CK_TESTE_SALARIO check (SALARIO <> 1450)"});
    auto* f = Abre<TfRegistrarAlteracaoSalarial>();
    ASSERT_TRUE(f->DataSet()->Locate("MATRICULA;MES", QVariantList{20, 3}));
    SeamTeste().respostas = {plat::mrYes};
    Clica(f->btnExcluir);
    EXPECT_EQ(Mensagens().value(1), "Erro ao atualizar campo \"Salário\" no cadastro do empregado!")
        << Mensagens().join("|").toStdString();
    // Neither write stayed: the change is there and the salary is still its own.
    EXPECT_EQ(Le("select count(*) from ALTERACAO_SALARIAL where MATRICULA = 20 and MES = 3"), "1");
    EXPECT_EQ(Salario(), "1500");
    EXPECT_TRUE(f->DataSet()->Locate("MATRICULA;MES", QVariantList{20, 3}));

    // Once the salary can be written, the delete goes through and the list stands
    // on the change now in force.
    Executa({"alter table EMPREGADO drop constraint CK_TESTE_SALARIO"});
    ASSERT_TRUE(f->DataSet()->Locate("MATRICULA;MES", QVariantList{20, 3}));
    SeamTeste().chamadas.clear();
    SeamTeste().respostas = {plat::mrYes};
    Clica(f->btnExcluir);
    EXPECT_EQ(Mensagens(), QStringList{"Eliminar o registro?"});
    EXPECT_EQ(Le("select count(*) from ALTERACAO_SALARIAL where MATRICULA = 20 and MES = 3"), "0");
    EXPECT_EQ(Salario(), "1450");
    EXPECT_EQ(f->DataSet()->FieldByName("MES")->AsInteger(), 2);
}

TEST_F(AlteracaoSalarial, ExcluirAUnicaAlteracaoMantemOSalario)
{
    Executa({"insert into EMPREGADO (MATRICULA, NOME, ID_EMPREGADOR, ID_FUNCAO, DT_ADMISSAO, SALARIO, SITUACAO) "
             "values (60, 'Iva', 1, 1, '01.01.2024', 1600, 'A')",
             "insert into ALTERACAO_SALARIAL values (60, '01.01.2024', 2024, 1, 1600)"});
    auto* f = Abre<TfRegistrarAlteracaoSalarial>();
    ASSERT_TRUE(f->DataSet()->Locate("MATRICULA", 60));
    SeamTeste().respostas = {plat::mrYes};
    Clica(f->btnExcluir);
    EXPECT_EQ(Le("select count(*) from ALTERACAO_SALARIAL where MATRICULA = 60"), "0");
    EXPECT_EQ(Le("select cast(SALARIO as numeric(18,2)) from EMPREGADO where MATRICULA = 60"), "1600");
}

TEST_F(AlteracaoSalarial, PlanilhaDasAlteracoesListadas)
{
    Executa({"insert into ALTERACAO_SALARIAL values (22, '01.02.2025', 2025, 2, 2100)"});
    auto* f = Abre<TfRegistrarAlteracaoSalarial>();
    const QString arquivo = PastaWork + "Alteracoes_Salariais.xlsx";
    f->GeraPlanilhaAlteracoes();
    TPlanilhaLida p = LePlanilha(arquivo);
    ASSERT_TRUE(p.Ok);
    EXPECT_EQ(p("A1"), "LARIVESCO 14");
    EXPECT_EQ(p("A3"), "Alterações Salariais");
    EXPECT_EQ(p("A6") + "|" + p("B6") + "|" + p("C6") + "|" + p("D6"), "Nome|Matrícula|Dt. Alteração|Salário");
    // Employee 7's changes first, newest first (the list is by employee, then date descending).
    EXPECT_EQ(p("A7"), "Rosa");
    EXPECT_EQ(p("B7"), "7");
    // The dates are dates the sheet can sort.
    EXPECT_EQ(DataPlanilha(p, "C7") + " " + DataPlanilha(p, "C8") + " " + DataPlanilha(p, "C9"),
              "01/01/2025 01/01/2024 15/03/2023");
    EXPECT_EQ(p("D7") + " " + p("D8") + " " + p("D9"), "1518 1412 1320");
    bool achou22 = false;
    for (const QString& v : p.Celulas) achou22 = achou22 || v == "Davi Rocha";
    EXPECT_TRUE(achou22);
    // Only the active employees shown: 22 is deactivated.
    f->chkApenasAtivos->click();
    SeamTeste().chamadas.clear();
    f->GeraPlanilhaAlteracoes();
    p = LePlanilha(arquivo);
    achou22 = false;
    for (const QString& v : p.Celulas) achou22 = achou22 || v == "Davi Rocha";
    EXPECT_FALSE(achou22);
    int documentos = 0;
    for (const auto& c : SeamTeste().chamadas) documentos += c.tipo == QLatin1String("documento");
    EXPECT_EQ(documentos, 1);
}

// Every spreadsheet the program writes of its own keeps its dates as dates (number
// cells shown dd/mm/yyyy), never a text that reads like one: the salary changes
// (their dates and the day the sheet was written), the time cards of every kind
// (their days), and the vacation survey, whose dates stand inside its sentences.
TEST_F(AlteracaoSalarial, PlanilhasDoProgramaGuardamDatasComoDatas)
{
    auto* f = Abre<TfRegistrarAlteracaoSalarial>();
    TDiaPonto dia;
    dia.Matricula = 7;
    dia.Data = EncodeDate(2023, 6, 14);
    dia.DiaSemana = QStringLiteral("Quarta");
    dia.EntReg1 = QStringLiteral("08:00");
    dia.SaiReg1 = QStringLiteral("12:30");
    const QList<TDiaPlanilha> dias{{dia, 0}};
    const struct Caso {
        const char* planilha;
        std::function<QString()> grava;  // the file written
        QStringList datas;               // dates it must hold as dates
    } casos[] = {
        {"alterações salariais",
         [&] {
             f->GeraPlanilhaAlteracoes();
             return PastaWork + "Alteracoes_Salariais.xlsx";
         },
         {"01/01/2025", "01/01/2024", "15/03/2023", DateToStr(Date())}},
        {"horas extras",
         [&] {
             MontaPlanilhaPonto(dias, 2023, 6, "Rosa").Grava(PastaWork + "he.xlsx");
             return PastaWork + "he.xlsx";
         },
         {"14/06/2023"}},
        {"horas extras 12x36",
         [&] {
             MontaPlanilha1236(dias, 2023, 6, "Rosa").Grava(PastaWork + "he1236.xlsx");
             return PastaWork + "he1236.xlsx";
         },
         {"14/06/2023"}},
        {"horas de atraso",
         [&] {
             MontaPlanilhaAtraso({dia}, 2023, 6, "Rosa", 0, 0).Grava(PastaWork + "atraso.xlsx");
             return PastaWork + "atraso.xlsx";
         },
         {"14/06/2023"}},
        {"horas de atraso 12x36",
         [&] {
             MontaPlanilhaAtraso1236({dia}, 2023, 6, "Rosa", 0, 0).Grava(PastaWork + "atraso1236.xlsx");
             return PastaWork + "atraso1236.xlsx";
         },
         {"14/06/2023"}},
        {"apuração de férias",
         [&] {
             MontaPlanilhaApuracaoFerias({"EMPREGADOR: Helena",
                                          "  Empregado: 7 - Rosa - Admissão: 15/03/2023 - Tempo Serviço: 800 dias",
                                          "    => Período aquisitivo aberto: 15/03/2024 a 14/03/2025"},
                                         QString())
                 .Grava(PastaWork + "ferias.xlsx");
             return PastaWork + "ferias.xlsx";
         },
         {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.planilha);
        const QString arquivo = c.grava();
        const TPlanilhaLida p = LePlanilha(arquivo);
        ASSERT_TRUE(p.Ok);
        EXPECT_EQ(DatasComoTexto(p), QStringList());
        const QStringList datas = DatasDaPlanilha(arquivo);
        for (const QString& d : c.datas) EXPECT_TRUE(datas.contains(d)) << d.toStdString();
    }
}

TEST_F(AlteracaoSalarial, ValeTransporteTotalReciboESequencia)
{
    auto* f = Abre<TfRegistrarValeTransporte>();
    EXPECT_EQ(f->windowTitle(), "Registrar Vale-transporte");
    auto inclui = [&](const char* data, int quantidade, const char* unitario) {
        Clica(f->btnIncluir);
        Digita(f->edMatricula, "20");
        Sai(f->edMatricula);
        Digita(f->edData, data);
        Sai(f->edData);
        f->edQuantidade->setValue(quantidade);
        Digita(f->edVrUnitario, unitario);
        Sai(f->edVrUnitario);
    };
    inclui("15032024", 10, "4,40");
    EXPECT_EQ(f->edIdRubrica->text() + "|" + f->edDeRubrica->text() + "|" + f->edDC->text() + "|" +
                  f->edTributacao->text(),
              "1.008|Vale-Transporte Concedido|C|NNN");
    EXPECT_EQ(f->edVrTotal->text(), "44,00");
    Clica(f->btnSalvar);
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join("|").toStdString();
    inclui("15032024", 0, "4,40");
    Clica(f->btnSalvar);
    EXPECT_EQ(Coluna("select ID_MOVIMENTO || ';' || ANO || ';' || MES || ';' || QUANTIDADE from VALE_TRANSPORTE "
                     "where MATRICULA = 20 order by ID_MOVIMENTO"),
              (QStringList{"1;2024;3;10", "2;2024;3;0"}));

    TGravadorRelatorios r;
    DefineExibidorModal([](QWidget* w) {
        if (auto* d = qobject_cast<TfRptReciboGenerico*>(w)) d->btnVisualizarClick();
        return 0;
    });
    ASSERT_TRUE(f->DataSet()->Locate("ID_MOVIMENTO", 1));
    Clica(f->btnReport);
    ASSERT_TRUE(f->DataSet()->Locate("ID_MOVIMENTO", 2));
    Clica(f->btnReport);
    ASSERT_EQ(r.chamadas.size(), 2u);
    EXPECT_EQ(r.chamadas[0].argumentos.join('|'),
              "Lia Souza|CTPS: 12345 Série: 67 UF: SP|Helena|São Paulo / SP, 15 de Março de 2024|Vale-transporte.|44|"
              "|frx|False|0");
    EXPECT_EQ(r.chamadas[1].Argumento("AValor"), "4.4");

    // Missing date or unit value.
    SeamTeste().chamadas.clear();
    Clica(f->btnIncluir);
    Digita(f->edMatricula, "20");
    Sai(f->edMatricula);
    Clica(f->btnSalvar);
    EXPECT_TRUE(Mensagens().contains("O campo \"Data\" deve conter valor!")) << Mensagens().join("|").toStdString();
    Clica(f->btnCancelar);
}
