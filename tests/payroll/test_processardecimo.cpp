#include "bancofolha.h"
#include "empregadocompensao.h"
#include "gravadorrelatorios.h"
#include "vidalaboral.h"
#include "core/base/global.h"
#include "payroll/calculos/calculodecimo.h"
#include "payroll/janelas/uprocessardecimo.h"
#include "payroll/janelas/uprocessarsalario.h"
#include "tests/reports/linhacapturada.h"
#include "reports/ureports.h"
#include "shell/controles/bzdbgrid.h"
#include "shell/controles/dbcontroles.h"
#include <QCheckBox>
#include <QDir>
#include <QHash>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>

// The 13th-salary window on the shared fixture (tests/common/vidalaboral.h), with a
// recorder as the report module: what a run saves, the documents it asks for and
// what it writes to "Processamento". Rosa's figures of 2024 are those of
// test_calculodecimo.cpp; her dismissal of 2025 is cleared, since a terminated
// employee is left to the termination.

namespace {

class ProcessarDecimo : public VidaLaboral {
protected:
    void SetUp() override
    {
        VidaLaboral::SetUp();
        if (HasFatalFailure()) return;
        DefineUxPreferences();
        DefineRzPreferences();
        Executa({"update EMPREGADO set DT_DEMISSAO = null where MATRICULA = 7"});
    }
    void TearDown() override
    {
        DefineDataAtual(0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The window opened on the month before `hoje`, inside an MDI area.
    TfProcessarDecimo* Abre(int dia, int mes, int ano)
    {
        DefineDataAtual(EncodeDate(ano, mes, dia));
        TfProcessarDecimo* f = TfzForm::Cria<TfProcessarDecimo>();
        f->Show();
        Processa();
        return f;
    }

    static void Marca(TfProcessarDecimo* f, const QString& nome)
    {
        ASSERT_TRUE(f->Lista().Localiza(nome)) << nome.toStdString();
        TDataSet* d = f->cdsLista();
        d->Edit();
        d->FieldByName("PROCESSAR")->SetAsBoolean(true);
        d->Post();
    }
    // Ticks the rows and runs the instalment.
    static void Executa(TfProcessarDecimo* f, TParcelaDecimo parcela, const QStringList& nomes)
    {
        (parcela == TParcelaDecimo::Primeira ? f->rbPrimeiraParcela : f->rbSegundaParcela)->setChecked(true);
        for (const QString& n : nomes) Marca(f, n);
        QTest::mouseClick(f->btnProcessar, Qt::LeftButton);
        Processa();
    }
    using VidaLaboral::Executa;

    static QStringList Memo(TfProcessamento* f) { return f->memProcessamento->toPlainText().split('\n'); }
    static QStringList Itens(QListWidget* l)
    {
        QStringList r;
        for (int i = 0; i < l->count(); ++i) r << l->item(i)->text();
        return r;
    }
    int Conta(const QString& sql) { return dac->ComandoSelectInt(sql, "Default"); }
    QString Texto(const QString& sql) { return dac->ComandoSelect(sql, "Default").trimmed(); }

    // 5.000,00 from 01/01/2024: INSS and income tax on its 13th.
    void JoseDaSilva()
    {
        Executa({"insert into EMPREGADO (MATRICULA, NOME, ID_EMPREGADOR, ID_FUNCAO, DT_ADMISSAO, DT_OPCAO_FGTS, "
                 "SALARIO, CARGA_HORARIA_SEMANAL, SITUACAO) values (9, 'José da Silva', 1, 1, '01.01.2024', "
                 "'01.01.2024', 5000, 44, 'A')",
                 "insert into ALTERACAO_SALARIAL values (9, '01.01.2024', 2024, 1, 5000)"});
    }
};

} // namespace

TEST_F(ProcessarDecimo, PrimeiraParcelaGravaEPedeContrachequeEEspelhoDAE)
{
    AreaMdiTeste area;
    TfProcessarDecimo* f = Abre(10, 12, 2024);
    ASSERT_EQ(f->edMes->value(), 11);
    ASSERT_TRUE(f->rbPrimeiraParcela->isChecked());
    TGravadorRelatorios relatorios;
    Executa(f, TParcelaDecimo::Primeira, {"Rosa"});

    EXPECT_TRUE(SeamTeste().Mensagens().isEmpty()) << SeamTeste().Mensagens().join('|').toStdString();
    ASSERT_EQ(relatorios.Metodos(), (QStringList{"ContrachequeDecimo", "eSocial_DAE_Decimo", "eSocial_DAE_Salario"}));
    const auto& contracheque = relatorios.chamadas[0];
    EXPECT_EQ(contracheque.Argumento("AMatricula"), "7");
    EXPECT_EQ(contracheque.Argumento("AIdParcela"), "1");
    EXPECT_EQ(contracheque.Argumento("AAno"), "2024");
    EXPECT_EQ(contracheque.Argumento("AMes"), "11");
    EXPECT_EQ(contracheque.Argumento("ADtEmissao"), "");
    EXPECT_EQ(contracheque.Argumento("AArquivo"), PastaWork + "2024_11_Contracheque_Decimo_1a_Parcela_Rosa");
    EXPECT_TRUE(contracheque.folhaUnica);
    EXPECT_FALSE(contracheque.progressoExportacao);
    const auto& dae = relatorios.chamadas[1];
    EXPECT_EQ(dae.Argumento("AIdParcela"), "1");
    EXPECT_EQ(dae.Argumento("AArquivo"), PastaWork + "2024_11_Espelho_DAE_Decimo_1a_Parcela_Rosa");
    EXPECT_EQ(dae.Argumento("ALiberaPDF"), "True");
    EXPECT_EQ(contracheque.Argumento("ALiberaPDF"), "False");
    // The advance's FGTS goes with November's salary DAE: its mirror is written
    // again, under the salary run's own name.
    const auto& salario = relatorios.chamadas[2];
    EXPECT_EQ(salario.Argumento("AMatricula"), "7");
    EXPECT_EQ(salario.Argumento("AAno"), "2024");
    EXPECT_EQ(salario.Argumento("AMes"), "11");
    EXPECT_EQ(salario.Argumento("AArquivo"), "");
    for (const auto& c : relatorios.chamadas) {
        SCOPED_TRACE(c.metodo.toStdString());
        EXPECT_EQ(c.Argumento("AGerarPDF"), "True");
        EXPECT_EQ(c.Argumento("AGerarHTML"), "False");
        for (const char* nao : {"AVisualizar", "AImprimir", "ADialogar"}) EXPECT_EQ(c.Argumento(nao), "False");
        EXPECT_EQ(c.Argumento("ACopias"), "0");
    }
    EXPECT_EQ(Itens(f->listContracheque), QStringList{PastaWork + "2024_11_Contracheque_Decimo_1a_Parcela_Rosa.pdf"});
    EXPECT_EQ(Itens(f->listGPS),
              (QStringList{PastaWork + "2024_11_Espelho_DAE_Decimo_1a_Parcela_Rosa.pdf", "eSocial_DAE_Salario.pdf"}));
    EXPECT_EQ(f->listDARF->count(), 0);

    EXPECT_EQ(Conta("select count(*) from DECIMO where MATRICULA = 7 and ID_PARCELA = 1 and ANO = 2024 and MES = 11 "
                    "and QT_AVOS = 12 and QT_DIAS_TRABALHADOS = 366 and QT_DIAS_AUXILIO_DOENCA = 10 and "
                    "QT_DEPENDENTES = 1"),
              1);
    EXPECT_EQ(Conta("select count(*) from CONTRACHEQUE_DECIMO where MATRICULA = 7 and ID_PARCELA = 1"), 6);
    EXPECT_EQ(Conta("select count(*) from FGTS where MATRICULA = 7 and ID_REFERENCIA = 3 and "
                    "DT_VENCIMENTO = '06.12.2024'"),
              1);
    EXPECT_EQ(Conta("select count(*) from SIMPLES where MATRICULA = 7 and ID_REFERENCIA = 21"), 1);
    EXPECT_EQ(Conta("select count(*) from GPS") + Conta("select count(*) from DARF"), 0);

    EXPECT_EQ(Memo(f), (QStringList{"Processamento iniciado...", "", "7 - Rosa - Tempo de Serviço: 627 dias",
                                    "Total Créditos:             715,19", "Total Débitos :               0,00",
                                    "Valor Líquido :             715,19", "", "1 empregado processado.",
                                    "Processamento concluído..."}));
    // What was loaded stays on "Informações".
    EXPECT_EQ(f->edDtAdmissao->text(), "15/03/2023");
    EXPECT_EQ(f->edSalarioCalculo->text(), "1.412,00");
    EXPECT_EQ(f->edQtAvos->text(), "12");
    EXPECT_EQ(f->edQtDiasTrabalhadosAno->text(), "366");
    EXPECT_EQ(f->edQtDiasAuxilioDoencaAno->text(), "10");
    EXPECT_EQ(f->edVrGPS->text(), "0,00");

    // A new month keeps the period from 1 January.
    f->edMes->setValue(12);
    Processa();
    EXPECT_EQ(f->edDtIniRef->text(), "01/01/2024");
    EXPECT_EQ(f->edDtFimRef->text(), "31/12/2024");

    // The second instalment in December: its INSS in the DAE mirror, no GPS to pay
    // beside it; the rows due on 07/01/2025; no income tax, no DARF.
    relatorios.chamadas.clear();
    Executa(f, TParcelaDecimo::Segunda, {"Rosa"});
    EXPECT_TRUE(SeamTeste().Mensagens().isEmpty()) << SeamTeste().Mensagens().join('|').toStdString();
    ASSERT_EQ(relatorios.Metodos(), (QStringList{"ContrachequeDecimo", "eSocial_DAE_Decimo", "eSocial_DAE_Salario"}));
    EXPECT_EQ(relatorios.chamadas[0].Argumento("AIdParcela"), "2");
    EXPECT_EQ(relatorios.chamadas[1].Argumento("AIdParcela"), "2");
    EXPECT_EQ(relatorios.chamadas[2].Argumento("AMes"), "12");
    EXPECT_EQ(Itens(f->listGPS),
              (QStringList{PastaWork + "2024_12_Espelho_DAE_Decimo_2a_Parcela_Rosa.pdf", "eSocial_DAE_Salario.pdf"}));
    EXPECT_EQ(f->edVrGPS->text(), "223,52");
    EXPECT_EQ(Conta("select count(*) from GPS where MATRICULA = 7 and ANO_REFERENCIA = 2024 and ID_REFERENCIA = 3 "
                    "and VR_GPS = 223.52 and DT_VENCIMENTO = '07.01.2025'"),
              1);
    EXPECT_EQ(Conta("select count(*) from FGTS where MATRICULA = 7 and ID_REFERENCIA = 7 and VR_FGTS = 57.94 and "
                    "VR_BASE_CALCULO = 724.21 and DT_VENCIMENTO = '07.01.2025'"),
              1);
    EXPECT_EQ(Conta("select count(*) from SIMPLES where MATRICULA = 7 and ID_REFERENCIA = 22 and VR_SAT = 11.52 and "
                    "VR_IC_FGTS = 23.17"),
              1);
    EXPECT_EQ(Conta("select count(*) from DARF"), 0);

    // Processed again: still one row of each.
    Executa(f, TParcelaDecimo::Segunda, {"Rosa"});
    EXPECT_EQ(Conta("select count(*) from DECIMO where MATRICULA = 7 and ID_PARCELA = 2"), 1);
    EXPECT_EQ(Conta("select count(*) from GPS where MATRICULA = 7"), 1);
    EXPECT_EQ(Conta("select count(*) from DARF"), 0);

    f->pgcPrincipal->setCurrentWidget(f->tabDocumentos);
    f->SubJanela()->resize(1200, 680);
    Processa();
    const QString arquivo = PastaBuild() + "captura_processar_decimo_documentos.png";
    EXPECT_TRUE(f->grab().save(arquivo)) << arquivo.toStdString();
    delete f;
}

// The year's INSS and income tax in the DAE: the 13th of 2023 stores its GPS and
// DARF rows and asks for the mirror alone.
TEST_F(ProcessarDecimo, DesdeODAESemGPSNemDARFParaPagar)
{
    // 5.000,00 from 01/12/2023: income tax 164,77 (test_calculodecimo.cpp).
    Executa({"insert into ALTERACAO_SALARIAL values (7, '01.12.2023', 2023, 12, 5000)"});
    AreaMdiTeste area;
    TfProcessarDecimo* f = Abre(10, 1, 2024);
    ASSERT_EQ(f->edMes->value(), 12);
    ASSERT_EQ(f->edAno->value(), 2023);
    TGravadorRelatorios relatorios;
    Executa(f, TParcelaDecimo::Segunda, {"Rosa"});
    EXPECT_TRUE(SeamTeste().Mensagens().isEmpty()) << SeamTeste().Mensagens().join('|').toStdString();
    ASSERT_EQ(relatorios.Metodos(), (QStringList{"ContrachequeDecimo", "eSocial_DAE_Decimo", "eSocial_DAE_Salario"}));
    EXPECT_EQ(f->listDARF->count(), 0);
    EXPECT_EQ(Itens(f->listGPS),
              (QStringList{PastaWork + "2023_12_Espelho_DAE_Decimo_2a_Parcela_Rosa.pdf", "eSocial_DAE_Salario.pdf"}));
    EXPECT_EQ(Conta("select count(*) from DARF where MATRICULA = 7 and ANO_REFERENCIA = 2023 and ID_REFERENCIA = 3 "
                    "and VR_PRINCIPAL = 164.77 and DT_VENCIMENTO = '05.01.2024'"),
              1);
    EXPECT_EQ(Conta("select count(*) from SIMPLES where MATRICULA = 7 and ANO = 2023 and ID_REFERENCIA = 22 and "
                    "VR_IRRF = 164.77"),
              1);
    delete f;
}

// Before the DAE the 13th's guides are paid as such: the GPS due on 20 December,
// the DARF on the 20th of the month after, each moved back to a working day.
TEST_F(ProcessarDecimo, Ano2014GPSEDARFDoDecimo)
{
    // The official tables of 2014, which the program does not ship: INSS of the
    // employee by bracket and 12 % of the employer; income tax by bracket.
    Executa({"insert into INSS_FAIXAS values ('01.01.2014', 1, 2014, 1, 0, 1317.07, 8, 12)",
             "insert into INSS_FAIXAS values ('01.01.2014', 2, 2014, 1, 1317.08, 2195.12, 9, 12)",
             "insert into INSS_FAIXAS values ('01.01.2014', 3, 2014, 1, 2195.13, 4390.24, 11, 12)",
             "insert into IR_FAIXAS (DATA, FAIXA, ANO, MES, VR_INICIAL, VR_FINAL, PERCENTUAL, VR_DEDUCAO, "
             "VR_DEPENDENTE) values ('01.01.2014', 1, 2014, 1, 0, 1787.77, 0, 0, 179.71)",
             "insert into IR_FAIXAS (DATA, FAIXA, ANO, MES, VR_INICIAL, VR_FINAL, PERCENTUAL, VR_DEDUCAO, "
             "VR_DEPENDENTE) values ('01.01.2014', 2, 2014, 1, 1787.78, 2679.29, 7.5, 134.08, 179.71)",
             "insert into IR_FAIXAS (DATA, FAIXA, ANO, MES, VR_INICIAL, VR_FINAL, PERCENTUAL, VR_DEDUCAO, "
             "VR_DEPENDENTE) values ('01.01.2014', 3, 2014, 1, 2679.30, 3572.43, 15, 335.03, 179.71)",
             "insert into IR_FAIXAS (DATA, FAIXA, ANO, MES, VR_INICIAL, VR_FINAL, PERCENTUAL, VR_DEDUCAO, "
             "VR_DEPENDENTE) values ('01.01.2014', 4, 2014, 1, 3572.44, 4463.81, 22.5, 602.96, 179.71)",
             "insert into IR_FAIXAS (DATA, FAIXA, ANO, MES, VR_INICIAL, VR_FINAL, PERCENTUAL, VR_DEDUCAO, "
             "VR_DEPENDENTE) values ('01.01.2014', 5, 2014, 1, 4463.82, 999999, 27.5, 826.15, 179.71)",
             "insert into EMPREGADO (MATRICULA, NOME, ID_EMPREGADOR, ID_FUNCAO, DT_ADMISSAO, DT_OPCAO_FGTS, SALARIO, "
             "CARGA_HORARIA_SEMANAL, SITUACAO) values (9, 'José da Silva', 1, 1, '02.01.2013', '02.01.2013', 5000, 44, "
             "'A')",
             "insert into ALTERACAO_SALARIAL values (9, '02.01.2013', 2013, 1, 5000)"});
    AreaMdiTeste area;
    TfProcessarDecimo* f = Abre(10, 1, 2015);
    ASSERT_EQ(f->edMes->value(), 12);
    ASSERT_EQ(f->edAno->value(), 2014);
    TGravadorRelatorios relatorios;
    Executa(f, TParcelaDecimo::Segunda, {"José da Silva"});
    EXPECT_TRUE(SeamTeste().Mensagens().isEmpty()) << SeamTeste().Mensagens().join('|').toStdString();
    ASSERT_EQ(relatorios.Metodos(), (QStringList{"ContrachequeDecimo", "GPS", "DARF"}));
    const auto& gps = relatorios.chamadas[1];
    EXPECT_EQ(gps.Argumento("ACodigo"), "1600");
    EXPECT_EQ(gps.Argumento("AVencimento"), "19/12/2014");   // 20/12/2014 is a Saturday
    EXPECT_GT(gps.Argumento("AValor").toDouble(), 0);
    EXPECT_EQ(gps.Argumento("AArquivo"), PastaWork + "2014_12_GPS_Decimo_JoseSilva");
    const auto& darf = relatorios.chamadas[2];
    EXPECT_EQ(darf.Argumento("ACodigo"), "0561");
    EXPECT_EQ(darf.Argumento("AVencimento"), "20/01/2015");
    EXPECT_GT(darf.Argumento("APrincipal").toDouble(), 0);
    EXPECT_EQ(darf.Argumento("ATotal"), darf.Argumento("APrincipal"));
    EXPECT_EQ(darf.Argumento("AArquivo"), PastaWork + "2014_12_DARF_Decimo_JoseSilva");
    EXPECT_EQ(Itens(f->listGPS), QStringList{PastaWork + "2014_12_GPS_Decimo_JoseSilva.pdf"});
    EXPECT_EQ(Itens(f->listDARF), QStringList{PastaWork + "2014_12_DARF_Decimo_JoseSilva.pdf"});
    EXPECT_EQ(Conta("select count(*) from SIMPLES where MATRICULA = 9"), 0);
    delete f;
}

TEST_F(ProcessarDecimo, Ano2015SemSimplesComEspelhoDAE)
{
    // The official INSS table from 10/2015, which the program does not ship: 8, 9
    // and 11 %, the employer's 8 %.
    Executa({"insert into INSS_FAIXAS values ('01.10.2015', 1, 2015, 10, 0, 1399.12, 8, 8)",
             "insert into INSS_FAIXAS values ('01.10.2015', 2, 2015, 10, 1399.13, 2331.88, 9, 8)",
             "insert into INSS_FAIXAS values ('01.10.2015', 3, 2015, 10, 2331.89, 4663.75, 11, 8)"});
    AreaMdiTeste area;
    TfProcessarDecimo* f = Abre(10, 1, 2016);
    ASSERT_EQ(f->edAno->value(), 2015);
    TGravadorRelatorios relatorios;
    Executa(f, TParcelaDecimo::Segunda, {"Joana"});
    EXPECT_TRUE(SeamTeste().Mensagens().isEmpty()) << SeamTeste().Mensagens().join('|').toStdString();
    // 11 avos of 3.000,00 = 2.750,00: INSS 11 % = 302,50 and the employer's 220,00;
    // income tax on 2.447,50 at 7,5 % less 142,80 = 40,76.
    EXPECT_EQ(relatorios.Metodos(), (QStringList{"ContrachequeDecimo", "GPS", "DARF", "eSocial_DAE_Decimo"}));
    ASSERT_EQ(relatorios.Metodos().size(), 4);
    EXPECT_EQ(relatorios.chamadas[1].Argumento("AValor"), "522.5");
    EXPECT_EQ(relatorios.chamadas[2].Argumento("APrincipal"), "40.76");
    EXPECT_EQ(Conta("select count(*) from SIMPLES where MATRICULA = 8"), 0);
    EXPECT_EQ(Conta("select count(*) from FGTS where MATRICULA = 8 and ANO_REFERENCIA = 2015 and ID_REFERENCIA = 7"),
              1);
    EXPECT_EQ(Conta("select count(*) from DARF where MATRICULA = 8 and VR_PRINCIPAL > 0"), 1);
    delete f;
}

// The second instalment of 2016 is taxed by the tables of its month, and the
// fixture has no INSS table before 2020: Joana is left out with the table's text,
// nothing of her 13th is written, and the preview says the same. The first
// instalment, which withholds nothing, is paid.
TEST_F(ProcessarDecimo, SegundaParcelaSemTabelaNaoEProcessada)
{
    AreaMdiTeste area;
    TfProcessarDecimo* f = Abre(10, 1, 2017);
    ASSERT_EQ(f->edMes->value(), 12);
    ASSERT_EQ(f->edAno->value(), 2016);
    const QString mensagem = "Não há tabela de INSS para 12/2016: cadastre-a em Tabelas.";
    TGravadorRelatorios relatorios;
    Executa(f, TParcelaDecimo::Segunda, {"Joana"});
    EXPECT_TRUE(SeamTeste().Mensagens().isEmpty()) << SeamTeste().Mensagens().join('|').toStdString();
    EXPECT_TRUE(relatorios.chamadas.empty());
    for (const char* tabela : {"DECIMO", "CONTRACHEQUE_DECIMO", "GPS", "DARF", "FGTS"})
        EXPECT_EQ(Conta(QStringLiteral("select count(*) from %1 where MATRICULA = 8").arg(tabela)), 0) << tabela;
    const QStringList memo = Memo(f);
    EXPECT_EQ(memo.mid(memo.size() - 4),
              (QStringList{"Nenhum empregado processado.", "1 empregado marcado não foi processado:",
                           "  8 - Joana: " + mensagem, "Processamento concluído..."}));

    ASSERT_TRUE(f->Lista().Localiza("Joana"));
    f->grdListaCellClick(f->grdLista->model()->index(f->cdsLista()->RecNo() - 1,
                                                      f->dsLista->Modelo()->ColunaDoCampo("NOME")));
    EXPECT_EQ(SeamTeste().Mensagens(), QStringList{mensagem});
    EXPECT_TRUE(f->ItensVisaoPrevia().isEmpty());
    SeamTeste().chamadas.clear();

    Executa(f, TParcelaDecimo::Primeira, {"Joana"});
    EXPECT_TRUE(SeamTeste().Mensagens().isEmpty()) << SeamTeste().Mensagens().join('|').toStdString();
    EXPECT_EQ(Conta("select count(*) from DECIMO where MATRICULA = 8 and ANO = 2016 and ID_PARCELA = 1"), 1);
    delete f;
}

TEST_F(ProcessarDecimo, DocumentosComOMesmoNomeEFalhaParaAExecucao)
{
    JoseDaSilva();
    AreaMdiTeste area;
    TfProcessarDecimo* f = Abre(10, 1, 2025);
    TGravadorRelatorios relatorios;
    Executa(f, TParcelaDecimo::Segunda, {"José da Silva"});
    ASSERT_EQ(relatorios.Metodos(), (QStringList{"ContrachequeDecimo", "eSocial_DAE_Decimo", "eSocial_DAE_Salario"}));
    for (int i : {0, 1})
        EXPECT_TRUE(relatorios.chamadas[i].Argumento("AArquivo").endsWith("_Decimo_2a_Parcela_JoseSilva"))
            << relatorios.chamadas[i].Argumento("AArquivo").toStdString();
    EXPECT_TRUE(
        relatorios.chamadas[1].Argumento("AArquivo").endsWith("2024_12_Espelho_DAE_Decimo_2a_Parcela_JoseSilva"));

    // The DARF of employee 9 refused: Joana, before him in the list, is saved and
    // documented; his rows of this run are undone (those of the first run back);
    // Rosa, after him, is not processed.
    relatorios.chamadas.clear();
    Executa({"alter table DARF add constraint CK_TESTE check (MATRICULA <> 9 or VR_PRINCIPAL < 0)"});
    ASSERT_EQ(Conta("select count(*) from GPS where MATRICULA = 9"), 1);
    const int itens = Conta("select count(*) from CONTRACHEQUE_DECIMO where MATRICULA = 9");
    Executa(f, TParcelaDecimo::Segunda, {"Joana", "José da Silva", "Rosa"});
    EXPECT_EQ(SeamTeste().Mensagens(), QStringList{"Erro ao registrar DARF\r\n\r\nProcessamento interrompido no "
                                                   "empregado 9 - José da Silva; os seguintes não foram processados."});
    QStringList documentados;
    for (const auto& c : relatorios.chamadas) documentados << c.Argumento("AMatricula");
    documentados.removeDuplicates();
    EXPECT_EQ(documentados, QStringList{"8"});
    EXPECT_EQ(Conta("select count(*) from DECIMO where MATRICULA = 8 and ANO = 2024"), 1);
    EXPECT_EQ(Conta("select count(*) from DECIMO where MATRICULA = 7"), 0);
    EXPECT_EQ(Conta("select count(*) from DECIMO where MATRICULA = 9"), 1);
    EXPECT_EQ(Conta("select count(*) from CONTRACHEQUE_DECIMO where MATRICULA = 9"), itens);
    EXPECT_EQ(Conta("select count(*) from GPS where MATRICULA = 9"), 1);
    EXPECT_EQ(Conta("select count(*) from DARF where MATRICULA = 9"), 1);
    EXPECT_EQ(Conta("select count(*) from FGTS where MATRICULA = 9"), 1);
    EXPECT_NE(Memo(f).last(), "Processamento concluído...");
    Executa({"alter table DARF drop constraint CK_TESTE"});
    delete f;
}

// Two "Maria Silva" beside Rosa and Joana, documented by the report module: each
// 13th payslip and DAE mirror, and the month's salary mirror that takes the
// advance's FGTS, is a file of its own in Work, the namesakes' told apart by their
// registrations, the others named as ever.
TEST_F(ProcessarDecimo, HomonimosTemCadaUmSeusArquivos)
{
    for (int matricula : {20, 21})
        Executa({QStringLiteral("insert into EMPREGADO (MATRICULA, NOME, ID_EMPREGADOR, ID_FUNCAO, DT_ADMISSAO, "
                                "DT_OPCAO_FGTS, SALARIO, CARGA_HORARIA_SEMANAL, SITUACAO) values (%1, 'Maria Silva', "
                                "1, 1, '01.01.2024', '01.01.2024', 1518, 44, 'A')")
                     .arg(matricula)});
    AreaMdiTeste area;
    TfReports modulo;
    TfProcessarDecimo* f = Abre(10, 12, 2024);
    ASSERT_EQ(f->cdsLista()->RecordCount(), 4);
    f->chkSelecionar->setChecked(true);
    QTest::mouseClick(f->btnProcessar, Qt::LeftButton);
    Processa();
    EXPECT_TRUE(SeamTeste().Mensagens().isEmpty()) << SeamTeste().Mensagens().join('|').toStdString();
    QStringList esperados;
    for (const char* documento :
         {"2024_11_Contracheque_Decimo_1a_Parcela_", "2024_11_Espelho_DAE_Decimo_1a_Parcela_",
          "2024_11_Espelho_DAE_Salario_"})
        for (const char* token : {"Joana", "MariaSilva_20", "MariaSilva_21", "Rosa"})
            esperados << QString::fromLatin1(documento) + QString::fromLatin1(token) + ".pdf";
    EXPECT_EQ(QDir(PastaWork).entryList({"2024_11_*"}, QDir::Files, QDir::Name), esperados);
    delete f;
}

// A salary not above 0 (the register's, with no history to say otherwise) is
// never paid a 13th: the employee is left out with the reason, nothing saved or
// documented.
TEST_F(ProcessarDecimo, SalarioNaoPositivoPuladoComMotivo)
{
    for (const auto& [matricula, nome, salario] :
         {std::tuple{30, "Nina", "0"}, std::tuple{31, "Olga", "-1412"}})
        Executa({QStringLiteral("insert into EMPREGADO (MATRICULA, NOME, ID_EMPREGADOR, ID_FUNCAO, DT_ADMISSAO, "
                                "DT_OPCAO_FGTS, SALARIO, CARGA_HORARIA_SEMANAL, SITUACAO) values (%1, '%2', 1, 1, "
                                "'01.01.2024', '01.01.2024', %3, 44, 'A')")
                     .arg(matricula)
                     .arg(QString::fromLatin1(nome), QString::fromLatin1(salario))});
    AreaMdiTeste area;
    TfProcessarDecimo* f = Abre(10, 12, 2024);
    TGravadorRelatorios relatorios;
    Executa(f, TParcelaDecimo::Primeira, {"Rosa", "Nina", "Olga"});
    EXPECT_TRUE(SeamTeste().Mensagens().isEmpty()) << SeamTeste().Mensagens().join('|').toStdString();
    for (const auto& c : relatorios.chamadas) EXPECT_EQ(c.Argumento("AMatricula"), "7") << c.metodo.toStdString();
    for (const char* tabela : {"DECIMO", "CONTRACHEQUE_DECIMO", "FGTS", "SIMPLES"})
        EXPECT_EQ(Conta(QStringLiteral("select count(*) from %1 where MATRICULA in (30, 31)").arg(tabela)), 0)
            << tabela;
    const QStringList memo = Memo(f);
    EXPECT_EQ(memo.mid(memo.size() - 5),
              (QStringList{"1 empregado processado.", "2 empregados marcados não foram processados:",
                           "  30 - Nina: salário do período não é maior que zero (0,00)",
                           "  31 - Olga: salário do período não é maior que zero (-1.412,00)",
                           "Processamento concluído..."}));
    delete f;
}

// A document the machine has no program for: the user is told which file and
// where it is, instead of nothing happening.
TEST_F(ProcessarDecimo, DocumentoSemProgramaQueOAbraDizQualEOnde)
{
    AreaMdiTeste area;
    TfProcessarDecimo* f = Abre(10, 12, 2024);
    TGravadorRelatorios relatorios;
    Executa(f, TParcelaDecimo::Primeira, {"Rosa"});
    ASSERT_EQ(f->listContracheque->count(), 1);
    SeamTeste().chamadas.clear();
    SeamTeste().resultadoShell = false;
    f->listContracheque->item(0)->setSelected(true);
    f->listDocumentosDblClick(f->listContracheque);
    SeamTeste().resultadoShell = true;
    EXPECT_EQ(SeamTeste().Contagem("documento"), 1);
    EXPECT_EQ(SeamTeste().Mensagens(),
              QStringList{"Não foi possível abrir o arquivo!\n" + PastaWork +
                          "2024_11_Contracheque_Decimo_1a_Parcela_Rosa.pdf\nNenhum programa deste sistema abre "
                          "arquivos deste tipo."});
    delete f;
}

TEST_F(ProcessarDecimo, PreviaMostraLinhasSemGravarEOpcoesPadrao)
{
    Executa({"insert into PARAMETRO_EMPREGADO (MATRICULA, IC_OBSERVA_PISO_SALARIAL, IC_REPOSICAO_INSS_DECIMO, "
             "MENSAGEM) values (7, 'N', 'S', 'Boas festas!')"});
    AreaMdiTeste area;
    TfProcessarDecimo* f = Abre(10, 12, 2024);
    f->rbSegundaParcela->setChecked(true);
    ASSERT_TRUE(f->Lista().Localiza("Rosa"));
    const QModelIndex nome = f->grdLista->model()->index(f->cdsLista()->RecNo() - 1,
                                                         f->dsLista->Modelo()->ColunaDoCampo("NOME"));
    f->grdListaCellClick(nome);

    EXPECT_EQ(f->pgcPrincipal->currentWidget(), f->tabVisaoPrevia);
    EXPECT_EQ(f->pnlEmpregado->text(), "Rosa - Tempo de Serviço: 627 dias");
    const QList<QStringList> itens = f->ItensVisaoPrevia();
    ASSERT_GE(itens.size(), 1);
    EXPECT_EQ(itens[0].mid(0, 2), (QStringList{"1.007", "Décimo Terceiro Salário (12/12 avos)"}));
    EXPECT_EQ(itens[0][2].trimmed(), "1.412,00");
    EXPECT_TRUE(f->chkIcReposicaoINSSDecimo->isChecked());
    EXPECT_FALSE(f->chkIcObservaPisoSalarial->isChecked());
    EXPECT_EQ(f->edMsgEmpregado->toPlainText(), "Boas festas!");
    EXPECT_EQ(Conta("select count(*) from DECIMO"), 0);
    EXPECT_EQ(Conta("select count(*) from FGTS"), 0);

    // The suspension box is not kept, but flags the options as changed; the
    // defaults tick it again.
    f->prvSalvarOpcoes = false;
    f->chkConsiderarSuspensaoContrato->setChecked(false);
    EXPECT_TRUE(f->prvSalvarOpcoes);
    f->chkA5->setChecked(false);
    f->chkHTML->setChecked(true);
    f->btnOpcoesPadraoClick();
    EXPECT_TRUE(f->chkConsiderarSuspensaoContrato->isChecked());
    EXPECT_TRUE(f->chkA5->isChecked());
    EXPECT_FALSE(f->chkHTML->isChecked());
    delete f;
}

// Court-ordered alimony on the 13th: none on the advance; the second instalment
// withholds 20 % of the whole 13th and takes it out of the income-tax base, as the
// salary does: 6.000,00 less INSS 649,60 and alimony 1.200,00 gives IRRF 258,35,
// and the net 6.000,00 - 649,60 - 258,35 - 3.000,00 - 1.200,00 = 892,05.
TEST_F(ProcessarDecimo, PensaoAlimenticiaNaSegundaParcela)
{
    Executa(EmpregadoComPensao());
    AreaMdiTeste area;
    TfProcessarDecimo* f = Abre(10, 12, 2025);
    ASSERT_EQ(f->edMes->value(), 11);
    TGravadorRelatorios relatorios;
    Executa(f, TParcelaDecimo::Primeira, {"Luís"});
    EXPECT_TRUE(SeamTeste().Mensagens().isEmpty()) << SeamTeste().Mensagens().join('|').toStdString();
    EXPECT_EQ(LinhasGravadas(*dac, "CONTRACHEQUE_DECIMO", " where MATRICULA = 9 and ID_PARCELA = 1"),
              "1.006:3000.00:C,8.001:3000.00:C,8.002:0.00:D,8.003:3000.00:C");
    EXPECT_EQ(Conta("select count(*) from PENSAO"), 0);

    f->edMes->setValue(12);
    Processa();
    Executa(f, TParcelaDecimo::Segunda, {"Luís"});
    EXPECT_TRUE(SeamTeste().Mensagens().isEmpty()) << SeamTeste().Mensagens().join('|').toStdString();
    const QString parcela = " where MATRICULA = 9 and ID_PARCELA = 2 and ANO = 2025";
    EXPECT_EQ(LinhasGravadas(*dac, "CONTRACHEQUE_DECIMO", parcela),
              "1.007:6000.00:C,2.010:649.60:D,2.011:258.35:D,2.015:3000.00:D,2.013:1200.00:D,8.001:6000.00:C,"
              "8.002:5107.95:D,8.003:892.05:C");
    EXPECT_EQ(Texto("select DESCRICAO from CONTRACHEQUE_DECIMO" + parcela + " and ID_RUBRICA = '2.013'"),
              "Pensão Alimentícia - Lucas");
    EXPECT_DOUBLE_EQ(dac->ComandoSelectDbl("select VR_BASE_IRRF from DECIMO" + parcela, "Default"), 4150.40);

    const QString referencia = " where MATRICULA = 9 and ANO_REFERENCIA = 2025 and MES_REFERENCIA = 12 and "
                               "ID_REFERENCIA = 3";
    EXPECT_EQ(PensoesGravadas(*dac, " where MATRICULA = 9"), "1:Lucas:12345678909:1200.00:S");
    EXPECT_EQ(Conta("select count(*) from PENSAO" + referencia), 1);
    EXPECT_DOUBLE_EQ(dac->ComandoSelectDbl("select VR_PRINCIPAL from DARF" + referencia, "Default"), 258.35);
    EXPECT_EQ(Memo(f).mid(3, 3), (QStringList{"Total Créditos:           6.000,00",
                                              "Total Débitos :           5.107,95",
                                              "Valor Líquido :             892,05"}));
    delete f;
}

// A share of the net income ("RL") on the 13th is solved with the 13th's own tax,
// in the band the base lands in once the alimony leaves it: 6.000,00 with one
// dependant, 20 % of 6.000,00 - 649,60 - 256,46.
TEST_F(ProcessarDecimo, PensaoSobreRendimentoLiquidoNaFaixaDoImposto)
{
    Executa(EmpregadoComPensao());
    Executa({"update PENSAO_ALIMENTICIA set INCIDENCIA = 'RL' where MATRICULA = 9",
             "insert into DEPENDENTE (MATRICULA, ID_DEPENDENTE, TIPO, NOME, IC_IR, IC_SF) values "
             "(9, 1, 'Filho', 'Caio', 'S', 'N')"});
    AreaMdiTeste area;
    TfProcessarDecimo* f = Abre(10, 12, 2025);
    f->edMes->setValue(12);
    Processa();
    TGravadorRelatorios relatorios;
    Executa(f, TParcelaDecimo::Segunda, {"Luís"});
    EXPECT_TRUE(SeamTeste().Mensagens().isEmpty()) << SeamTeste().Mensagens().join('|').toStdString();
    EXPECT_EQ(LinhasGravadas(*dac, "CONTRACHEQUE_DECIMO", " where MATRICULA = 9 and ID_PARCELA = 2 and ANO = 2025"),
              "1.007:6000.00:C,2.010:649.60:D,2.011:256.46:D,2.013:1018.79:D,8.001:6000.00:C,8.002:1924.85:D,"
              "8.003:4075.15:C");
    const QString referencia = " where MATRICULA = 9 and ANO_REFERENCIA = 2025 and MES_REFERENCIA = 12 and "
                               "ID_REFERENCIA = 3";
    EXPECT_EQ(PensoesGravadas(*dac, referencia), "1:Lucas:12345678909:1018.79:S");
    EXPECT_DOUBLE_EQ(dac->ComandoSelectDbl("select VR_PRINCIPAL from DARF" + referencia, "Default"), 256.46);
    delete f;
}

// An order of 100 % of the gross takes from the second instalment only what it
// leaves: 6.000,00 less INSS 649,60 and the 3.000,00 advance leave 2.350,40 for the
// alimony and the tax it leaves, 2.284,71 and 65,69 (15 % of 6.000,00 - 649,60 -
// 2.284,71 less 394,16); the net is 0,00 and the run says what was not withheld.
TEST_F(ProcessarDecimo, PensaoMaiorQueASegundaParcelaDescontaSoOQueSobra)
{
    Executa(EmpregadoComPensao());
    Executa({"update PENSAO_ALIMENTICIA set PERCENTUAL = 100 where MATRICULA = 9"});
    AreaMdiTeste area;
    TfProcessarDecimo* f = Abre(10, 12, 2025);
    TGravadorRelatorios relatorios;
    Executa(f, TParcelaDecimo::Primeira, {"Luís"});
    f->edMes->setValue(12);
    Processa();
    Executa(f, TParcelaDecimo::Segunda, {"Luís"});
    EXPECT_TRUE(SeamTeste().Mensagens().isEmpty()) << SeamTeste().Mensagens().join('|').toStdString();
    EXPECT_EQ(LinhasGravadas(*dac, "CONTRACHEQUE_DECIMO", " where MATRICULA = 9 and ID_PARCELA = 2 and ANO = 2025"),
              "1.007:6000.00:C,2.010:649.60:D,2.011:65.69:D,2.015:3000.00:D,2.013:2284.71:D,8.001:6000.00:C,"
              "8.002:6000.00:D,8.003:0.00:C");
    EXPECT_EQ(PensoesGravadas(*dac, " where MATRICULA = 9 and ID_REFERENCIA = 3"), "1:Lucas:12345678909:2284.71:S");
    const QStringList memo = Memo(f);
    EXPECT_TRUE(memo.contains("  9 - Luís: 3.715,29 da pensão não descontados")) << memo.join('|').toStdString();
    delete f;
}

// The 13th's FGTS (8 % and 3,2 %) is collected by the salary DAE of the month the
// instalment goes with (the second's in December) and stands on that mirror alone;
// the 13th's mirror holds its INSS and accident insurance. 6.000,00 from 01/01/2024,
// the salary and the 13th of 11 and 12/2025 through their windows: "Lara" has the
// salary run first each month, "Mara" the 13th; "Nara" gets both instalments in
// November. Whatever the order, the mirrors each run wrote last (the salary's name
// is written again by the 13th) and those the report module prints now hold each
// amount once, and add up to the eSocial summary of the month.
// A month's salary DAE: INSS 649,60 + 480,00, insurance 48,00, FGTS 480,00 + 192,00,
// income tax 562,63 (27,5 % of 5.350,40 less 908,73) = 2.412,23; the advance's FGTS
// 240,00 + 96,00; the second instalment's INSS and insurance 1.177,60 (the whole
// 13th of 6.000,00), its FGTS 336,00 on the 3.000,00 left and its tax 562,63.
TEST_F(ProcessarDecimo, FGTSDoDecimoEmUmSoEspelhoDoMesEmQualquerOrdem)
{
    QStringList sqls;
    for (const auto& [matricula, nome] : {std::pair{40, "Lara"}, std::pair{41, "Mara"}, std::pair{42, "Nara"}})
        sqls << QStringLiteral("insert into EMPREGADO (MATRICULA, NOME, ID_EMPREGADOR, ID_FUNCAO, DT_ADMISSAO, "
                               "DT_OPCAO_FGTS, SALARIO, CARGA_HORARIA_SEMANAL, SITUACAO) values (%1, '%2', 1, 1, "
                               "'01.01.2024', '01.01.2024', 6000, 44, 'A')")
                    .arg(matricula)
                    .arg(QLatin1String(nome))
             << QStringLiteral("insert into ALTERACAO_SALARIAL values (%1, '01.01.2024', 2024, 1, 6000)")
                    .arg(matricula);
    Executa(sqls);

    AreaMdiTeste area;
    TfReports modulo;
    TGravadorRelatorios relatorios;
    SeamLinhas linha(modulo.cdsDAE);
    rk::SeamRelatorioGuard guarda(&linha);
    const auto salario = [&](const QString& m, int mes) {
        return linha.Mostra(modulo.cdsDAE, [&] {
            modulo.eSocial_DAE_Salario(m, "2025", QString::number(mes), "", false, false, true, false, false, 1, false);
        });
    };
    const auto decimo = [&](const QString& m, const QString& parcela, int mes) {
        return linha.Mostra(modulo.cdsDAE, [&] {
            modulo.eSocial_DAE_Decimo(m, parcela, "2025", QString::number(mes), "", false, false, true, false, false, 1,
                                      false);
        });
    };
    // The mirror each file holds at the end: the last one written under its name.
    QHash<QString, QMap<QString, QVariant>> arquivos;
    relatorios.aoChamar = [&](const TGravadorRelatorios::Chamada& c) {
        const QString m = c.Argumento("AMatricula");
        const int mes = c.Argumento("AMes").toInt();
        if (c.metodo == "eSocial_DAE_Salario") arquivos[m + "|S|" + QString::number(mes)] = salario(m, mes);
        else if (c.metodo == "eSocial_DAE_Decimo")
            arquivos[m + "|D" + c.Argumento("AIdParcela") + "|" + QString::number(mes)] =
                decimo(m, c.Argumento("AIdParcela"), mes);
    };

    const auto rodaSalario = [&](int mes, const QString& nome) {
        DefineDataAtual(EncodeDate(mes == 12 ? 2026 : 2025, mes == 12 ? 1 : mes + 1, 10));
        std::unique_ptr<TfProcessarSalario> f(TfzForm::Cria<TfProcessarSalario>());
        f->Show();
        Processa();
        ASSERT_EQ(f->edMes->value(), mes);
        ASSERT_TRUE(f->Lista().Localiza(nome)) << nome.toStdString();
        f->cdsLista()->Edit();
        f->cdsLista()->FieldByName("PROCESSAR")->SetAsBoolean(true);
        f->cdsLista()->Post();
        QTest::mouseClick(f->btnProcessar, Qt::LeftButton);
        Processa();
    };
    const auto rodaDecimo = [&](int mes, TParcelaDecimo parcela, const QString& nome) {
        std::unique_ptr<TfProcessarDecimo> f(Abre(10, mes == 12 ? 1 : mes + 1, mes == 12 ? 2026 : 2025));
        ASSERT_EQ(f->edMes->value(), mes);
        Executa(f.get(), parcela, {nome});
    };
    const auto primeira = TParcelaDecimo::Primeira, segunda = TParcelaDecimo::Segunda;
    rodaSalario(11, "Lara");
    rodaDecimo(11, primeira, "Lara");
    rodaDecimo(11, primeira, "Mara");
    rodaSalario(11, "Mara");
    rodaSalario(11, "Nara");
    rodaDecimo(11, primeira, "Nara");
    rodaDecimo(11, segunda, "Nara");
    rodaSalario(12, "Lara");
    rodaDecimo(12, segunda, "Lara");
    rodaDecimo(12, segunda, "Mara");
    rodaSalario(12, "Mara");
    rodaSalario(12, "Nara");
    EXPECT_TRUE(SeamTeste().Mensagens().isEmpty()) << SeamTeste().Mensagens().join('|').toStdString();

    const auto v = [](const QMap<QString, QVariant>& l, const char* campo) {
        return l.value(QString::fromLatin1(campo)).toDouble();
    };
    const auto centavos = [](double x) { return ArredondaValor(x, 2); };
    struct Caso {
        const char* quem;
        int matricula, mes;
        QStringList decimos;         // the 13th mirrors of the month: instalment numbers
        double salario, fgtsSalario;  // the salary mirror: total, FGTS + 3,2 %
        double decimo;               // the 13th mirrors' total
    };
    const Caso casos[] = {
        {"salário antes", 40, 11, {"1"}, 2748.23, 480 + 192 + 336, 0},
        {"décimo antes", 41, 11, {"1"}, 2748.23, 480 + 192 + 336, 0},
        {"salário antes", 40, 12, {"2"}, 3310.86, 480 + 192 + 336, 1177.60},
        {"décimo antes", 41, 12, {"2"}, 3310.86, 480 + 192 + 336, 1177.60},
        // The second instalment paid in November: its INSS there, its FGTS and tax in December.
        {"segunda em novembro", 42, 11, {"1", "2"}, 2748.23, 480 + 192 + 336, 1177.60},
        {"segunda em novembro", 42, 12, {}, 3310.86, 480 + 192 + 336, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(QLatin1String(c.quem)).arg(c.mes).toStdString());
        const QString m = QString::number(c.matricula), mes = QString::number(c.mes);
        linha.tabela = modulo.cdsESResumoFolha;
        linha.linhas.clear();
        modulo.eSocial_ResumoFolha("1", "Helena", "2025", mes, "52998224725", m, "", "frx", false, 0);
        ASSERT_EQ(linha.linhas.size(), 1u);
        const QMap<QString, QVariant> resumo = linha.linhas.front();

        // What the runs left in the files, and what the report module prints now.
        for (const bool arquivo : {true, false}) {
            SCOPED_TRACE(arquivo ? "arquivos" : "módulo");
            const QMap<QString, QVariant> s = arquivo ? arquivos.value(m + "|S|" + mes) : salario(m, c.mes);
            ASSERT_FALSE(s.isEmpty());
            EXPECT_DOUBLE_EQ(v(s, "vr_total"), c.salario);
            EXPECT_DOUBLE_EQ(centavos(v(s, "vr_fgts") + v(s, "vr_ic_fgts")), c.fgtsSalario);
            double total = v(s, "vr_total"), fgts = v(s, "vr_fgts") + v(s, "vr_ic_fgts");
            double decimos = 0;
            for (const QString& parcela : c.decimos) {
                const QMap<QString, QVariant> d =
                    arquivo ? arquivos.value(m + "|D" + parcela + "|" + mes) : decimo(m, parcela, c.mes);
                ASSERT_FALSE(d.isEmpty()) << parcela.toStdString();
                EXPECT_DOUBLE_EQ(v(d, "vr_fgts") + v(d, "vr_ic_fgts"), 0) << parcela.toStdString();
                decimos += v(d, "vr_total");
                total += v(d, "vr_total");
                fgts += v(d, "vr_fgts") + v(d, "vr_ic_fgts");
            }
            EXPECT_DOUBLE_EQ(centavos(decimos), c.decimo);
            EXPECT_DOUBLE_EQ(centavos(total), v(resumo, "VR_A_RECOLHER"));
            EXPECT_DOUBLE_EQ(centavos(fgts), centavos(v(resumo, "FGTS") + v(resumo, "INDENIZACAO_FGTS")));
        }
    }
    // The 13th's mirror says where its FGTS went.
    decimo("41", "1", 11);
    EXPECT_EQ(modulo.frxReport.textoVariavel("MsgFGTS"),
              "Obs.: FGTS sobre Décimo será recolhido no DAE de Salários deste mês.");
    decimo("42", "2", 11);
    EXPECT_EQ(modulo.frxReport.textoVariavel("MsgFGTS"),
              "Obs.: FGTS sobre Décimo será recolhido no DAE de Salários de dezembro.");
}

// 2025 typed and left in a window opened in June 2026, then 10000 by mistake: the
// year goes back to the user's 2025, not to the proposed 2026, and the first
// instalment run is the one of 2025.
TEST_F(ProcessarDecimo, AnoRecusadoVoltaAoDigitado)
{
    AreaMdiTeste area;
    TfProcessarDecimo* f = Abre(10, 6, 2026);
    ASSERT_EQ(f->edAno->value(), 2026);
    for (const char* ano : {"2025", "10000"}) {
        f->edAno->setFocus();
        f->edAno->selectAll();
        QTest::keyClicks(f->edAno, ano);
        QTest::keyClick(f->edAno, Qt::Key_Tab);
    }
    EXPECT_EQ(SeamTeste().Mensagens(),
              QStringList{"O campo \"Ano\" aceita no máximo 9999! O número 10000 não foi aceito."});
    SeamTeste().chamadas.clear();
    EXPECT_EQ(f->edAno->value(), 2025);
    EXPECT_EQ(f->edDtIniRef->text(), "01/01/2025");
    EXPECT_EQ(f->edDtFimRef->text(), "31/05/2025");
    TGravadorRelatorios relatorios;
    Executa(f, TParcelaDecimo::Primeira, {"Rosa"});
    EXPECT_TRUE(SeamTeste().Mensagens().isEmpty()) << SeamTeste().Mensagens().join('|').toStdString();
    EXPECT_EQ(Conta("select count(*) from DECIMO where MATRICULA = 7 and ID_PARCELA = 1 and ANO = 2025 and MES = 5"),
              1);
    EXPECT_EQ(Conta("select count(*) from DECIMO where MATRICULA = 7 and ANO <> 2025"), 0);
    delete f;
}
