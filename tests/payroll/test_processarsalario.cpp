#include "bancofolha.h"
#include "empregadocompensao.h"
#include "gravadorrelatorios.h"
#include "vidalaboral.h"
#include "core/base/global.h"
#include "payroll/janelas/uprocessarsalario.h"
#include "reports/centro/ucentraldocumentos.h"
#include "reports/ureports.h"
#include "registers/janelas/editbotao.h"
#include "shell/dialogos/upreferencias.h"
#include "shell/controles/bzdbgrid.h"
#include "shell/controles/dbcontroles.h"
#include <QCheckBox>
#include <QDir>
#include <QMdiSubWindow>
#include <QSet>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>

// The salary window on the shared fixture (tests/common/vidalaboral.h), with a
// recorder as the report module: what a run saves, the documents it asks for and
// what it writes to "Processamento".

namespace {

class ProcessarSalario : public VidaLaboralJanelas {
protected:
    // The window opened on the month before `hoje`, inside an MDI area.
    TfProcessarSalario* Abre(int dia, int mes, int ano)
    {
        DefineDataAtual(EncodeDate(ano, mes, dia));
        TfProcessarSalario* f = TfzForm::Cria<TfProcessarSalario>();
        f->Show();
        Processa();
        return f;
    }

    static void Marca(TfProcessarSalario* f, const QString& nome)
    {
        ASSERT_TRUE(f->Lista().Localiza(nome)) << nome.toStdString();
        TDataSet* d = f->cdsLista();
        d->Edit();
        d->FieldByName("PROCESSAR")->SetAsBoolean(true);
        d->Post();
    }
    static QStringList Memo(TfProcessamento* f) { return f->memProcessamento->toPlainText().split('\n'); }
    static QStringList Itens(QListWidget* l)
    {
        QStringList r;
        for (int i = 0; i < l->count(); ++i) r << l->item(i)->text();
        return r;
    }
    int Conta(const QString& sql) { return dac->ComandoSelectInt(sql, "Default"); }
    QString Texto(const QString& sql) { return dac->ComandoSelect(sql, "Default").trimmed(); }

    // The official INSS table of 2015, which the program does not ship: employer
    // 12 %, and 8 % from October 2015.
    void TabelaINSS2015()
    {
        QStringList sqls;
        for (const char* data : {"01.01.2015", "01.10.2015"}) {
            const int mes = QString::fromLatin1(data).mid(3, 2).toInt();
            const double patronal = mes == 10 ? 8 : 12;
            const struct {
                int faixa;
                double inicial, final, empregado;
            } faixas[] = {{1, 0, 1399.12, 8}, {2, 1399.13, 2331.88, 9}, {3, 2331.89, 4663.75, 11}};
            for (const auto& f : faixas)
                sqls << QStringLiteral("insert into INSS_FAIXAS values ('%1', %2, 2015, %3, %4, %5, %6, %7)")
                            .arg(QString::fromLatin1(data))
                            .arg(f.faixa)
                            .arg(mes)
                            .arg(f.inicial)
                            .arg(f.final)
                            .arg(f.empregado)
                            .arg(patronal);
        }
        Executa(sqls);
    }

    void Empregado(int matricula, const char* nome)
    {
        Executa({QStringLiteral("insert into EMPREGADO (MATRICULA, NOME, ID_EMPREGADOR, ID_FUNCAO, DT_ADMISSAO, "
                                "DT_OPCAO_FGTS, SALARIO, CARGA_HORARIA_SEMANAL, SITUACAO) values (%1, '%2', 1, 1, "
                                "'01.02.2024', '01.02.2024', 1518, 44, 'A')")
                     .arg(matricula)
                     .arg(QString::fromUtf8(nome))});
    }
};

} // namespace

TEST_F(ProcessarSalario, ExecucaoDoMesGravaDocumentaEResume)
{
    Executa({"update EMPREGADO set DT_DEMISSAO = null where MATRICULA = 7"});
    AreaMdiTeste area;
    TfProcessarSalario* f = Abre(10, 4, 2025);
    ASSERT_EQ(f->edMes->value(), 3);
    Marca(f, "Rosa");
    TGravadorRelatorios relatorios;
    QTest::mouseClick(f->btnProcessar, Qt::LeftButton);
    Processa();

    EXPECT_TRUE(SeamTeste().Mensagens().isEmpty()) << SeamTeste().Mensagens().join('|').toStdString();
    ASSERT_EQ(relatorios.Metodos(), (QStringList{"ContrachequeSalarios", "eSocial_DAE_Salario"}));
    const auto& contracheque = relatorios.chamadas[0];
    EXPECT_EQ(contracheque.Argumento("AMatricula"), "7");
    EXPECT_EQ(contracheque.Argumento("AAno"), "2025");
    EXPECT_EQ(contracheque.Argumento("AMes"), "3");
    EXPECT_EQ(contracheque.Argumento("AArquivo"), PastaWork + "2025_03_Contracheque_Salarios_Rosa");
    EXPECT_TRUE(contracheque.folhaUnica);
    EXPECT_FALSE(contracheque.progressoExportacao);
    for (const auto& c : relatorios.chamadas) {
        SCOPED_TRACE(c.metodo.toStdString());
        EXPECT_EQ(c.Argumento("AGerarPDF"), "True");
        EXPECT_EQ(c.Argumento("AGerarHTML"), "False");
        for (const char* nao : {"AVisualizar", "AImprimir", "ADialogar", "ALiberaPDF"}) EXPECT_EQ(c.Argumento(nao), "False");
        EXPECT_EQ(c.Argumento("ACopias"), "0");
    }
    EXPECT_EQ(relatorios.chamadas[1].Argumento("AArquivo"), "");
    EXPECT_EQ(Itens(f->listContracheque), QStringList{PastaWork + "2025_03_Contracheque_Salarios_Rosa.pdf"});
    EXPECT_EQ(Itens(f->listGPS), QStringList{"eSocial_DAE_Salario.pdf"});

    // The rows of the month.
    EXPECT_EQ(Conta("select count(*) from CONTRACHEQUE_SALARIO where MATRICULA = 7 and ANO = 2025 and MES = 3"), 6);
    EXPECT_EQ(Conta("select count(*) from GPS where MATRICULA = 7 and MES_REFERENCIA = 3"), 1);
    EXPECT_EQ(Conta("select count(*) from SIMPLES where MATRICULA = 7 and MES = 3"), 1);

    EXPECT_EQ(Memo(f), (QStringList{"Processamento iniciado...", "", "7 - Rosa - Tempo de Serviço: 748 dias",
                                    "Total Créditos:           1.583,00", "Total Débitos :             113,85",
                                    "Valor Líquido :           1.469,15", "", "1 empregado processado.",
                                    "Processamento concluído..."}));
    // What was loaded stays on "Informações" and "Mensagens".
    EXPECT_EQ(f->edDtAdmissao->text(), "15/03/2023");
    EXPECT_EQ(f->edSalarioMes->text(), "1.518,00");
    EXPECT_EQ(f->edVrGPSMes->text(), "235,29");
    EXPECT_EQ(f->edDiasSalarioMes->text(), "30");

    f->pgcPrincipal->setCurrentWidget(f->tabDocumentos);
    f->resize(1180, 640);
    // The payslip, selected and double-clicked, opens through the shell.
    f->listContracheque->item(0)->setSelected(true);
    emit f->listContracheque->itemDoubleClicked(f->listContracheque->item(0));
    QStringList abertos;
    for (const auto& c : SeamTeste().chamadas)
        if (c.tipo == "documento") abertos << c.texto;
    EXPECT_EQ(abertos, QStringList{PastaWork + "2025_03_Contracheque_Salarios_Rosa.pdf"});
    f->SubJanela()->resize(1200, 680);
    Processa();
    const QString arquivo = PastaBuild() + "captura_processar_salario_documentos.png";
    EXPECT_TRUE(f->grab().save(arquivo)) << arquivo.toStdString();
    delete f;
}

TEST_F(ProcessarSalario, GPSEDARFAteSetembro2015DAEDepois)
{
    TabelaINSS2015();
    AreaMdiTeste area;
    TfProcessarSalario* f = Abre(15, 10, 2015);
    ASSERT_EQ(f->edMes->value(), 9);
    Marca(f, "Joana");
    TGravadorRelatorios relatorios;
    f->btnProcessarClick();
    Processa();
    EXPECT_TRUE(SeamTeste().Mensagens().isEmpty()) << SeamTeste().Mensagens().join('|').toStdString();
    ASSERT_EQ(relatorios.Metodos(), (QStringList{"ContrachequeSalarios", "GPS", "DARF"}));
    // 3.000,00: 11 % and 12 %; income tax (3.000,00 - 330,00) x 7,5 % - 142,80.
    const auto& gps = relatorios.chamadas[1];
    EXPECT_EQ(gps.Argumento("ACodigo"), "1600");
    EXPECT_EQ(gps.Argumento("AVencimento"), "07/10/2015");
    EXPECT_EQ(gps.Argumento("AValor"), "690");
    EXPECT_EQ(gps.Argumento("ASFamilia"), "0");
    EXPECT_EQ(gps.Argumento("AArquivo"), PastaWork + "2015_09_GPS_Salarios_Joana");
    const auto& darf = relatorios.chamadas[2];
    EXPECT_EQ(darf.Argumento("ACodigo"), "0561");
    EXPECT_EQ(darf.Argumento("AVencimento"), "20/10/2015");
    EXPECT_EQ(darf.Argumento("APrincipal"), "57.45");
    EXPECT_EQ(darf.Argumento("ATotal"), "57.45");
    EXPECT_EQ(darf.Argumento("AArquivo"), PastaWork + "2015_09_DARF_Salarios_Joana");
    EXPECT_EQ(Itens(f->listGPS), QStringList{PastaWork + "2015_09_GPS_Salarios_Joana.pdf"});
    EXPECT_EQ(Itens(f->listDARF), QStringList{PastaWork + "2015_09_DARF_Salarios_Joana.pdf"});

    // October: the payslip and the DAE; a payslip answered in two formats is listed twice.
    relatorios.chamadas.clear();
    relatorios.respostas["ContrachequeSalarios"] = "a.pdf;a.html";
    f->edMes->setValue(10);
    Processa();
    Marca(f, "Joana");
    f->btnProcessarClick();
    EXPECT_EQ(relatorios.Metodos(), (QStringList{"ContrachequeSalarios", "eSocial_DAE_Salario"}));
    EXPECT_EQ(Itens(f->listContracheque), (QStringList{"a.pdf", "a.html"}));
    EXPECT_EQ(f->listDARF->count(), 0);

    // "vazio": nothing listed, the run goes on.
    relatorios.respostas["ContrachequeSalarios"] = "vazio";
    Marca(f, "Joana");
    f->btnProcessarClick();
    EXPECT_EQ(f->listContracheque->count(), 0);
    EXPECT_EQ(Memo(f).last(), "Processamento concluído...");

    // All of September on maternity leave: no employee INSS, code 1619.
    relatorios.chamadas.clear();
    Executa({"insert into LICENCA_MATERNIDADE (MATRICULA, DT_INICIO, PRAZO, DT_FIM, ANO_INICIO, MES_INICIO, "
             "ANO_FIM, MES_FIM) values (8, '01.09.2015', 120, '29.12.2015', 2015, 9, 2015, 12)"});
    f->edMes->setValue(9);
    Processa();
    Marca(f, "Joana");
    f->btnProcessarClick();
    ASSERT_EQ(relatorios.Contagem("GPS"), 1);
    for (const auto& c : relatorios.chamadas)
        if (c.metodo == "GPS") EXPECT_EQ(c.Argumento("ACodigo"), "1619");
    delete f;
}

// A terminated employee ticked in the list is left out, and the closing lines say so.
TEST_F(ProcessarSalario, RescindidoMarcadoEPuladoComMotivo)
{
    AreaMdiTeste area;
    TfProcessarSalario* f = Abre(10, 4, 2025);
    f->chkIncluirRescindidos->setChecked(true);
    Processa();
    Marca(f, "Rosa");
    Marca(f, "Joana");
    TGravadorRelatorios relatorios;
    f->btnProcessarClick();
    EXPECT_TRUE(SeamTeste().Mensagens().isEmpty());
    ASSERT_FALSE(relatorios.chamadas.empty());
    for (const auto& c : relatorios.chamadas) EXPECT_EQ(c.Argumento("AMatricula"), "8");
    EXPECT_EQ(Conta("select count(*) from SALARIO where MATRICULA = 7"), 0);
    EXPECT_EQ(Conta("select count(*) from SALARIO where MATRICULA = 8 and ANO = 2025 and MES = 3"), 1);
    const QStringList memo = Memo(f);
    EXPECT_EQ(memo.mid(memo.size() - 4),
              (QStringList{"1 empregado processado.", "1 empregado marcado não foi processado:",
                           "  7 - Rosa: contrato rescindido em 20/06/2025", "Processamento concluído..."}));
    delete f;
}

// A salary for the month that is not above 0, stored as old data or an import
// could leave it (in the register or in the salary history), is never paid: the
// employee is left out, named with the reason, and nothing of it is saved or
// documented.
TEST_F(ProcessarSalario, SalarioNaoPositivoPuladoComMotivo)
{
    Executa({"insert into EMPREGADO (MATRICULA, NOME, ID_EMPREGADOR, ID_FUNCAO, DT_ADMISSAO, DT_OPCAO_FGTS, SALARIO, "
             "CARGA_HORARIA_SEMANAL, SITUACAO) values (30, 'Nina', 1, 1, '01.02.2024', '01.02.2024', 0, 44, 'A')",
             "insert into EMPREGADO (MATRICULA, NOME, ID_EMPREGADOR, ID_FUNCAO, DT_ADMISSAO, DT_OPCAO_FGTS, SALARIO, "
             "CARGA_HORARIA_SEMANAL, SITUACAO) values (31, 'Olívia', 1, 1, '01.02.2024', '01.02.2024', -1412, 44, "
             "'A')",
             // The register's salary is fine; the history's row of the month is not.
             "insert into EMPREGADO (MATRICULA, NOME, ID_EMPREGADOR, ID_FUNCAO, DT_ADMISSAO, DT_OPCAO_FGTS, SALARIO, "
             "CARGA_HORARIA_SEMANAL, SITUACAO) values (32, 'Paula', 1, 1, '01.02.2024', '01.02.2024', 1518, 44, 'A')",
             "insert into ALTERACAO_SALARIAL values (32, '01.03.2025', 2025, 3, -1412)"});
    AreaMdiTeste area;
    TfProcessarSalario* f = Abre(10, 4, 2025);
    for (const char* nome : {"Joana", "Nina", "Olívia", "Paula"}) Marca(f, QString::fromUtf8(nome));
    TGravadorRelatorios relatorios;
    QTest::mouseClick(f->btnProcessar, Qt::LeftButton);
    Processa();
    EXPECT_TRUE(SeamTeste().Mensagens().isEmpty()) << SeamTeste().Mensagens().join('|').toStdString();
    for (const auto& c : relatorios.chamadas) EXPECT_EQ(c.Argumento("AMatricula"), "8") << c.metodo.toStdString();
    for (const char* tabela : {"SALARIO", "CONTRACHEQUE_SALARIO", "GPS", "FGTS", "SIMPLES"})
        EXPECT_EQ(Conta(QStringLiteral("select count(*) from %1 where MATRICULA in (30, 31, 32)").arg(tabela)), 0)
            << tabela;
    EXPECT_EQ(Conta("select count(*) from SALARIO where MATRICULA = 8 and ANO = 2025 and MES = 3"), 1);
    const QStringList memo = Memo(f);
    EXPECT_EQ(memo.mid(memo.size() - 6),
              (QStringList{"1 empregado processado.", "3 empregados marcados não foram processados:",
                           "  30 - Nina: salário do período não é maior que zero (0,00)",
                           "  31 - Olívia: salário do período não é maior que zero (-1.412,00)",
                           "  32 - Paula: salário do período não é maior que zero (-1.412,00)",
                           "Processamento concluído..."}));
    delete f;
}

// Three employees whose names give one file token ("Maria Silva" twice and
// "Maria da Silva") and Joana, documented by the report module: each payslip and
// DAE mirror is a file of its own in Work, the namesakes' told apart by their
// registrations, Joana's named as ever; the document centre lists each one.
TEST_F(ProcessarSalario, HomonimosTemCadaUmSeusArquivos)
{
    Empregado(20, "Maria Silva");
    Empregado(21, "MARIA SILVA");
    Empregado(22, "Maria da Silva");
    AreaMdiTeste area;
    TfReports modulo;
    TfProcessarSalario* f = Abre(10, 4, 2025);
    ASSERT_EQ(f->cdsLista()->RecordCount(), 4);
    f->chkSelecionar->setChecked(true);
    QTest::mouseClick(f->btnProcessar, Qt::LeftButton);
    Processa();
    EXPECT_TRUE(SeamTeste().Mensagens().isEmpty()) << SeamTeste().Mensagens().join('|').toStdString();
    EXPECT_EQ(Memo(f).mid(Memo(f).size() - 2), (QStringList{"4 empregados processados.", "Processamento concluído..."}));

    QStringList esperados;
    for (const char* documento : {"2025_03_Contracheque_Salarios_", "2025_03_Espelho_DAE_Salario_"})
        for (const char* token : {"Joana", "MariaSilva_20", "MariaSilva_21", "MariaSilva_22"})
            esperados << QString::fromLatin1(documento) + QString::fromLatin1(token) + ".pdf";
    EXPECT_EQ(QDir(PastaWork).entryList({"2025_03_*"}, QDir::Files, QDir::Name), esperados);
    QStringList listados;
    for (QListWidget* l : {f->listContracheque, f->listGPS}) listados += Itens(l);
    listados.sort();
    QStringList caminhos;
    for (const QString& e : esperados) caminhos << PastaWork + e;
    EXPECT_EQ(listados, caminhos);
    delete f;

    auto* central = TfzForm::Cria<TfCentralDocumentos>();
    central->Show();
    Processa();
    central->btnAtualizarClick();
    QStringList naCentral = Itens(central->ListDocsFiltrados).filter("2025_03_");
    naCentral.sort();
    EXPECT_EQ(naCentral, esperados);
    central->Close();
    Processa();
}

// The Work folder changed twice in Preferences, "Aplicar" each time, while
// "Processar Salários" and the document centre stay open: the run writes its
// documents to the folder applied last, and the centre lists them there.
TEST_F(ProcessarSalario, DocumentosVaoParaAPastaDeTrabalhoAplicadaNasPreferencias)
{
    AreaMdiTeste area;
    TfReports modulo;
    TfProcessarSalario* f = Abre(10, 4, 2025);
    auto* central = TfzForm::Cria<TfCentralDocumentos>();
    central->Show();
    Processa();
    const QString inicial = PastaWork;
    const QString primeira = PastaTeste() + "Documentos A/", segunda = PastaTeste() + "Documentos B/";
    {
        std::unique_ptr<TfPreferences> p(TfzForm::Cria<TfPreferences>());
        p->show();
        for (const QString& pasta : {primeira, segunda}) {
            p->edWorkFolder->setText(pasta);
            QTest::mouseClick(p->btnAplicar, Qt::LeftButton);
        }
    }
    EXPECT_EQ(PastaWork, segunda);

    // Back on the salary window (its activation reads the list again), Joana ticked.
    area.area->setActiveSubWindow(f->SubJanela());
    Processa();
    Marca(f, "Joana");
    QTest::mouseClick(f->btnProcessar, Qt::LeftButton);
    Processa();
    EXPECT_TRUE(SeamTeste().Mensagens().isEmpty()) << SeamTeste().Mensagens().join('|').toStdString();
    const QStringList esperados{"2025_03_Contracheque_Salarios_Joana.pdf", "2025_03_Espelho_DAE_Salario_Joana.pdf"};
    EXPECT_EQ(QDir(segunda).entryList({"2025_03_*"}, QDir::Files, QDir::Name), esperados);
    for (const QString& outra : {inicial, primeira})
        EXPECT_TRUE(QDir(outra).entryList({"2025_03_*"}, QDir::Files).isEmpty()) << outra.toStdString();
    EXPECT_EQ(Itens(f->listContracheque), QStringList{segunda + esperados[0]});
    delete f;

    central->btnAtualizarClick();
    EXPECT_EQ(central->btnLocal->text(), segunda);
    EXPECT_EQ(Itens(central->ListDocsFiltrados).filter("2025_03_"), esperados);
    central->Close();
    Processa();
}

// An employer with 150 employees, 20 of them namesakes: "Selecionar todos" ticks
// them all, and the run saves and documents each one once.
TEST_F(ProcessarSalario, CentoECinquentaComHomonimosProcessadosUmaVezCada)
{
    // Joana and 149 more of employer 1, with falling registration numbers; Rosa,
    // terminated, stays out of the list.
    QStringList sqls;
    for (int i = 0; i < 149; ++i) {
        const QString nome = i % 7 == 0 && i < 140 ? QString("Maria Silva") : QString("Pessoa %1").arg(i, 3, 10, QChar('0'));
        sqls << QStringLiteral("insert into EMPREGADO (MATRICULA, NOME, ID_EMPREGADOR, ID_FUNCAO, DT_ADMISSAO, "
                               "DT_OPCAO_FGTS, SALARIO, CARGA_HORARIA_SEMANAL, SITUACAO) values (%1, '%2', 1, 1, "
                               "'01.02.2024', '01.02.2024', 1518, 44, 'A')")
                    .arg(1000 - i)
                    .arg(nome);
    }
    Executa(sqls);
    AreaMdiTeste area;
    TfProcessarSalario* f = Abre(10, 4, 2025);
    f->edIdEmpregador->setText("1");
    f->edIdEmpregadorExit();
    ASSERT_EQ(f->cdsLista()->RecordCount(), 150);
    f->chkSelecionar->setChecked(true);
    TGravadorRelatorios relatorios;
    f->btnProcessarClick();

    EXPECT_TRUE(SeamTeste().Mensagens().isEmpty()) << SeamTeste().Mensagens().join('|').toStdString();
    QSet<QString> pagos;
    for (const auto& c : relatorios.chamadas)
        if (c.metodo == "ContrachequeSalarios") pagos << c.Argumento("AMatricula");
    EXPECT_EQ(relatorios.Contagem("ContrachequeSalarios"), 150);
    EXPECT_EQ(pagos.size(), 150);
    EXPECT_EQ(relatorios.Contagem("eSocial_DAE_Salario"), 150);
    EXPECT_EQ(Conta("select count(*) from SALARIO where ANO = 2025 and MES = 3"), 150);
    EXPECT_EQ(Conta("select count(distinct MATRICULA) from CONTRACHEQUE_SALARIO where ANO = 2025 and MES = 3"), 150);
    for (const char* guia : {"GPS", "FGTS"})
        EXPECT_EQ(Conta(QStringLiteral("select count(distinct MATRICULA) from %1 where ANO_REFERENCIA = 2025 "
                                       "and MES_REFERENCIA = 3").arg(guia)),
                  150)
            << guia;
    EXPECT_EQ(Conta("select count(distinct MATRICULA) from SIMPLES where ANO = 2025 and MES = 3"), 150);
    const QStringList memo = Memo(f);
    EXPECT_EQ(memo.mid(memo.size() - 2), (QStringList{"150 empregados processados.", "Processamento concluído..."}));
    EXPECT_FALSE(f->chkSelecionar->isChecked());
    delete f;
}

TEST_F(ProcessarSalario, FalhaNoTerceiroDeCincoGuardaOsDoisPrimeiros)
{
    Executa({"update EMPREGADO set DT_DEMISSAO = null where MATRICULA = 7"});
    Empregado(9, "Ana");
    Empregado(10, "Bia");
    Empregado(11, "Caio");
    Executa({"alter table SALARIO add constraint CK_TESTE check (MATRICULA <> 11)"});
    AreaMdiTeste area;
    TfProcessarSalario* f = Abre(10, 4, 2025);
    f->chkSelecionar->setChecked(true);
    TGravadorRelatorios relatorios;
    QTest::mouseClick(f->btnProcessar, Qt::LeftButton);
    Processa();

    EXPECT_EQ(SeamTeste().Mensagens(), QStringList{"Erro ao atualizar Salário!\r\n\r\nProcessamento interrompido no "
                                                   "empregado 11 - Caio; os seguintes não foram processados."});
    EXPECT_EQ(Conta("select count(*) from SALARIO where MATRICULA in (9, 10)"), 2);
    EXPECT_EQ(Conta("select count(*) from SALARIO where MATRICULA in (11, 8, 7)"), 0);
    EXPECT_EQ(Conta("select count(*) from CONTRACHEQUE_SALARIO where MATRICULA = 11"), 0);
    EXPECT_EQ(Conta("select count(*) from GPS where MATRICULA = 11"), 0);
    QStringList documentados;
    for (const auto& c : relatorios.chamadas)
        if (c.metodo == "ContrachequeSalarios") documentados << c.Argumento("AMatricula");
    EXPECT_EQ(documentados, (QStringList{"9", "10"}));
    EXPECT_NE(Memo(f).last(), "Processamento concluído...");
    EXPECT_TRUE(f->chkSelecionar->isChecked());

    // Once the month can be saved a complete run unticks every row.
    Executa({"alter table SALARIO drop constraint CK_TESTE"});
    f->btnProcessarClick();
    EXPECT_EQ(Conta("select count(*) from SALARIO where ANO = 2025 and MES = 3"), 5);
    EXPECT_FALSE(f->chkSelecionar->isChecked());
    for (int i = 1; i <= f->cdsLista()->RecordCount(); ++i) {
        f->cdsLista()->SetRecNo(i);
        EXPECT_FALSE(f->Lista().Marcado());
    }
    delete f;
}

// A run that stops after an employee's payment is saved (the payslip could not be
// written) says the payment was saved, not that the employee was left out; the
// employees after it were not processed.
TEST_F(ProcessarSalario, InterrompidoDepoisDeGravarDizQueOPagamentoFicou)
{
    Executa({"update EMPREGADO set DT_DEMISSAO = null where MATRICULA = 7"});
    Empregado(9, "Ana");
    Empregado(10, "Bia");
    AreaMdiTeste area;
    TfProcessarSalario* f = Abre(10, 4, 2025);
    f->chkSelecionar->setChecked(true);
    TGravadorRelatorios relatorios;
    relatorios.aoChamar = [](const TGravadorRelatorios::Chamada& c) {
        if (c.metodo == "ContrachequeSalarios" && c.Argumento("AMatricula") == "10")
            throw Exception("Erro ao gravar o arquivo do contracheque!");
    };
    QTest::mouseClick(f->btnProcessar, Qt::LeftButton);
    Processa();
    EXPECT_EQ(SeamTeste().Mensagens(),
              QStringList{"Erro ao gravar o arquivo do contracheque!\r\n\r\nNão gravados (2): "
                          "2025_03_Contracheque_Salarios_Bia, 2025_03_Espelho_DAE_Salario_Bia. Os arquivos com esses "
                          "nomes que já estavam na pasta ficaram como estavam.\r\n\r\nO pagamento do empregado 10 - Bia foi "
                          "gravado, mas o processamento foi interrompido antes de terminar os documentos dele "
                          "(emita-os pelo histórico); os seguintes não foram processados."});
    EXPECT_EQ(Conta("select count(*) from SALARIO where MATRICULA in (9, 10)"), 2);
    EXPECT_EQ(Conta("select count(*) from SALARIO where MATRICULA in (11, 8, 7)"), 0);
    delete f;
}

// The database file refuses the pages written while an employee is saved, as a
// full disk refuses them: the failed step's message says why and at whom the run
// stopped (the first in the list), and nothing of that employee stays.
TEST_F(ProcessarSalario, BancoQueNaoGravaDizPorque)
{
    AreaMdiTeste area;
    TfProcessarSalario* f = Abre(10, 4, 2025);
    f->chkSelecionar->setChecked(true);
    TGravadorRelatorios relatorios;
    const QString banco = PastaTeste() + "Database/LARIVESCO.FDB";
    {
        // The file has room to spare inside it: a limit at its size alone would
        // not be met.
        LimiteTamanhoArquivo limite(QFileInfo(banco).size() / 2);
        QTest::mouseClick(f->btnProcessar, Qt::LeftButton);
        Processa();
    }
    const QStringList mensagens = SeamTeste().Mensagens();
    ASSERT_EQ(mensagens.size(), 1);
    EXPECT_TRUE(mensagens.first().startsWith("Erro ao atualizar ")) << mensagens.first().toStdString();
    EXPECT_TRUE(mensagens.first().endsWith("!\r\n\r\nO arquivo do banco de dados não pôde ser gravado: o arquivo "
                                           "excede o tamanho máximo permitido.\r\n\r\nProcessamento interrompido no "
                                           "empregado 8 - Joana; os seguintes não foram processados."))
        << mensagens.first().toStdString();
    EXPECT_EQ(Conta("select count(*) from SALARIO where ANO = 2025 and MES = 3"), 0);
    EXPECT_EQ(relatorios.Contagem("ContrachequeSalarios"), 0);
    delete f;
}

// A month without rate tables is never paid without its taxes. Lúcia earns
// 3.000,00 in 03/2014, before the shipped INSS (2020) and IRRF (04/2015) tables:
// the preview names the missing table and shows nothing, the run leaves her out
// with the same text and writes and documents nothing of the month.
TEST_F(ProcessarSalario, MesSemTabelaNaoEPagoSemImpostos)
{
    Executa({"insert into EMPREGADO (MATRICULA, NOME, ID_EMPREGADOR, ID_FUNCAO, DT_ADMISSAO, DT_OPCAO_FGTS, SALARIO, "
             "CARGA_HORARIA_SEMANAL, SITUACAO) values (20, 'Lúcia', 1, 1, '01.02.2013', '01.02.2013', 3000, 44, 'A')",
             "insert into ALTERACAO_SALARIAL values (20, '01.02.2013', 2013, 2, 3000)"});
    AreaMdiTeste area;
    TfProcessarSalario* f = Abre(10, 4, 2014);
    ASSERT_EQ(f->edMes->value(), 3);
    ASSERT_EQ(f->edAno->value(), 2014);
    TGravadorRelatorios relatorios;
    const auto previa = [&] {
        SeamTeste().chamadas.clear();
        ASSERT_TRUE(f->Lista().Localiza("Lúcia"));
        f->grdListaCellClick(f->grdLista->model()->index(f->cdsLista()->RecNo() - 1,
                                                          f->dsLista->Modelo()->ColunaDoCampo("NOME")));
    };
    const auto processa = [&] {
        SeamTeste().chamadas.clear();
        Marca(f, "Lúcia");
        QTest::mouseClick(f->btnProcessar, Qt::LeftButton);
        Processa();
    };

    struct Caso {
        const char* tabela;   // the one still missing
        QStringList inserir;  // then registered
    } const casos[] = {
        // The official tables of 2014: INSS 8, 9 and 11 % (employer 12 %); the IRRF
        // of 2014 with 179,71 per dependant.
        {"INSS",
         {"insert into INSS_FAIXAS values ('01.01.2014', 1, 2014, 1, 0, 1317.07, 8, 12)",
          "insert into INSS_FAIXAS values ('01.01.2014', 2, 2014, 1, 1317.08, 2195.12, 9, 12)",
          "insert into INSS_FAIXAS values ('01.01.2014', 3, 2014, 1, 2195.13, 4390.24, 11, 12)"}},
        {"IRRF",
         {"insert into IR_FAIXAS (DATA, FAIXA, ANO, MES, VR_INICIAL, PERCENTUAL, VR_DEDUCAO, VR_DEPENDENTE) values "
          "('01.01.2014', 1, 2014, 1, 0, 0, 0, 179.71)",
          "insert into IR_FAIXAS (DATA, FAIXA, ANO, MES, VR_INICIAL, PERCENTUAL, VR_DEDUCAO, VR_DEPENDENTE) values "
          "('01.01.2014', 2, 2014, 1, 1787.78, 7.5, 134.08, 179.71)",
          "insert into IR_FAIXAS (DATA, FAIXA, ANO, MES, VR_INICIAL, PERCENTUAL, VR_DEDUCAO, VR_DEPENDENTE) values "
          "('01.01.2014', 3, 2014, 1, 2679.30, 15, 335.03, 179.71)"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tabela);
        const QString mensagem = QStringLiteral("Não há tabela de %1 para 03/2014: cadastre-a em Tabelas.")
                                     .arg(QString::fromLatin1(c.tabela));
        previa();
        EXPECT_EQ(SeamTeste().Mensagens(), QStringList{mensagem});
        EXPECT_TRUE(f->ItensVisaoPrevia().isEmpty());

        processa();
        EXPECT_TRUE(SeamTeste().Mensagens().isEmpty()) << SeamTeste().Mensagens().join('|').toStdString();
        EXPECT_TRUE(relatorios.chamadas.empty());
        for (const char* tabela : {"SALARIO", "CONTRACHEQUE_SALARIO"})
            EXPECT_EQ(Conta(QStringLiteral("select count(*) from %1 where MATRICULA = 20").arg(tabela)), 0) << tabela;
        for (const char* guia : {"GPS", "DARF", "FGTS"})
            EXPECT_EQ(Conta(QStringLiteral("select count(*) from %1 where MATRICULA = 20").arg(guia)), 0) << guia;
        const QStringList memo = Memo(f);
        EXPECT_EQ(memo.mid(memo.size() - 4),
                  (QStringList{"Nenhum empregado processado.", "1 empregado marcado não foi processado:",
                               "  20 - Lúcia: " + mensagem, "Processamento concluído..."}));
        Executa(c.inserir);
    }

    // With both tables the month is paid and taxed: 11 % of INSS, and IRRF on
    // 3.000,00 - 330,00 = 2.670,00 at 7,5 % - 134,08.
    processa();
    EXPECT_EQ(Conta("select count(*) from SALARIO where MATRICULA = 20 and ANO = 2014 and MES = 3"), 1);
    EXPECT_EQ(Conta("select count(*) from CONTRACHEQUE_SALARIO where MATRICULA = 20 and ID_RUBRICA = '2.001' "
                    "and VR_RUBRICA = 330"),
              1);
    EXPECT_EQ(relatorios.Metodos(), (QStringList{"ContrachequeSalarios", "GPS", "DARF"}));
    delete f;
}

TEST_F(ProcessarSalario, PreviaMostraLinhasInformacoesEMensagensSemGravar)
{
    Executa({"insert into PARAMETRO_EMPREGADO (MATRICULA, IC_OBSERVA_PISO_SALARIAL, IC_REPOSICAO_INSS_SALARIO, "
             "MENSAGEM) values (7, 'S', 'N', 'Feliz aniversário!')",
             "update PARAMETRO_EMPREGADOR set MENSAGEM = 'Bom trabalho' where ID_EMPREGADOR = 1"});
    AreaMdiTeste area;
    TfProcessarSalario* f = Abre(10, 6, 2025);   // 05/2025, before Rosa's termination
    f->chkIncluirRescindidos->setChecked(true);
    Processa();
    ASSERT_TRUE(f->Lista().Localiza("Rosa"));
    const QModelIndex nome = f->grdLista->model()->index(f->cdsLista()->RecNo() - 1,
                                                         f->dsLista->Modelo()->ColunaDoCampo("NOME"));
    f->grdListaCellClick(nome);

    EXPECT_EQ(f->pgcPrincipal->currentWidget(), f->tabVisaoPrevia);
    EXPECT_EQ(f->pnlEmpregado->text(), "Rosa - Tempo de Serviço: 809 dias");
    const QList<QStringList> itens = f->ItensVisaoPrevia();
    ASSERT_GE(itens.size(), 3);
    EXPECT_EQ(itens[1].mid(0, 2), (QStringList{"1.013", "Hora Extra Diurna (6,00 horas a 50,00%)"}));
    EXPECT_EQ(itens[1][2].trimmed(), "62,10");
    EXPECT_EQ(itens[1][3].trimmed(), "0,00");
    EXPECT_EQ(itens[1].mid(4), (QStringList{"S", "S", "S"}));
    EXPECT_EQ(f->edDtRescisao->text(), "20/06/2025");
    EXPECT_EQ(f->edSalarioMes->text(), "1.518,00");
    EXPECT_EQ(f->edDiasSalarioMes->text(), "30");
    EXPECT_TRUE(f->chkObservaPisoSalarial->isChecked());
    EXPECT_FALSE(f->chkObservaPisoSalarial->isEnabled());
    EXPECT_FALSE(f->chkReposicaoINSS->isChecked());
    EXPECT_EQ(f->edMsgEmpregado->toPlainText(), "Feliz aniversário!");
    EXPECT_EQ(f->edMsgEmpregador->toPlainText(), "Bom trabalho");
    EXPECT_EQ(Conta("select count(*) from SALARIO"), 0);
    EXPECT_EQ(Conta("select count(*) from GPS"), 0);
    delete f;
}

// A preview reads the month again: a leave and a municipal holiday registered after
// the first preview count in the second one as they do in a window opened afresh
// (the absence on the new holiday costs nothing).
TEST_F(ProcessarSalario, SegundaPreviaLeOQueFoiRegistradoDepoisDaPrimeira)
{
    Executa({"insert into FALTA (MATRICULA, DATA, IC_JUSTIFICATIVA, IC_REPOUSO, QT_HORAS) "
             "values (8, '14.05.2025', 'N', 'N', 0)"});
    AreaMdiTeste area;
    TfProcessarSalario* f = Abre(10, 6, 2025);
    const auto previa = [&](TfProcessarSalario* j) {
        ASSERT_TRUE(j->Lista().Localiza("Joana"));
        j->grdListaCellClick(j->grdLista->model()->index(j->cdsLista()->RecNo() - 1,
                                                          j->dsLista->Modelo()->ColunaDoCampo("NOME")));
    };
    const auto rubricas = [](TfProcessarSalario* j) {
        QStringList r;
        for (const QStringList& i : j->ItensVisaoPrevia()) r << i.mid(0, 3).join('|');
        return r;
    };
    previa(f);
    EXPECT_EQ(f->edDiasSalarioMes->text(), "30");
    const QStringList antes = rubricas(f);

    Executa({"insert into LICENCA (MATRICULA, TIPO, DT_INICIO, DT_FIM, OBSERVACAO) "
             "values (8, '21', '01.05.2025', '10.05.2025', 'Particular')",
             "insert into FERIADO values (25, 2025, 5, 14, 'Móvel', 'Padroeira', '14.05.2025')"});
    previa(f);
    TfProcessarSalario* nova = Abre(10, 6, 2025);
    previa(nova);
    EXPECT_NE(nova->edDiasSalarioMes->text(), "30");
    EXPECT_EQ(f->edDiasSalarioMes->text(), nova->edDiasSalarioMes->text());
    EXPECT_NE(rubricas(f), antes);
    EXPECT_EQ(rubricas(f), rubricas(nova));
    EXPECT_FALSE(rubricas(nova).join(' ').contains("2.005")) << rubricas(nova).join(' ').toStdString();
    EXPECT_TRUE(antes.join(' ').contains("2.005")) << antes.join(' ').toStdString();
    delete nova;
    delete f;
}

// Court-ordered alimony is withheld in every month, and it leaves the income-tax
// base (Lei 9.250/95 art. 4 II), while the simplified discount is compared on the
// salary alone: 6.000,00 less INSS 649,60 and alimony 1.200,00 is 4.150,40, taxed
// 22,5 % less 675,49 = 258,35, below the simplified (6.000,00 - 607,20) x 27,5 %
// less 908,73 = 574,29.
TEST_F(ProcessarSalario, PensaoAlimenticiaDescontadaEForaDaBaseDoImposto)
{
    Executa(EmpregadoComPensao());
    AreaMdiTeste area;
    TfProcessarSalario* f = Abre(10, 8, 2025);
    ASSERT_EQ(f->edMes->value(), 7);
    Marca(f, "Luís");
    TGravadorRelatorios relatorios;
    QTest::mouseClick(f->btnProcessar, Qt::LeftButton);
    Processa();
    EXPECT_TRUE(SeamTeste().Mensagens().isEmpty()) << SeamTeste().Mensagens().join('|').toStdString();

    const QString mes = " where MATRICULA = 9 and ANO = 2025 and MES = 7";
    EXPECT_EQ(LinhasGravadas(*dac, "CONTRACHEQUE_SALARIO", mes),
              "1.001:6000.00:C,2.001:649.60:D,2.002:258.35:D,2.013:1200.00:D,8.001:6000.00:C,8.002:2107.95:D,"
              "8.003:3892.05:C");
    EXPECT_EQ(Texto("select DESCRICAO from CONTRACHEQUE_SALARIO" + mes + " and ID_RUBRICA = '2.013'"),
              "Pensão Alimentícia - Lucas");
    EXPECT_DOUBLE_EQ(dac->ComandoSelectDbl("select VR_BASE_IRRF from SALARIO" + mes, "Default"), 4150.40);

    const QString referencia = " where MATRICULA = 9 and ANO_REFERENCIA = 2025 and MES_REFERENCIA = 7 and "
                               "ID_REFERENCIA = 1";
    EXPECT_EQ(PensoesGravadas(*dac, " where MATRICULA = 9"), "1:Lucas:12345678909:1200.00:S");
    EXPECT_EQ(Conta("select count(*) from PENSAO" + referencia), 1);
    EXPECT_EQ(Texto("select cast(VR_PRINCIPAL as numeric(18, 2)) || ':' || cast(VR_TOTAL as numeric(18, 2)) from "
                    "DARF" + referencia),
              "258.35:258.35");
    EXPECT_EQ(Texto("select cast(VR_BASE_IRRF as numeric(18, 2)) || ':' || cast(VR_IRRF as numeric(18, 2)) from "
                    "SIMPLES where MATRICULA = 9 and ANO = 2025 and MES = 7 and ID_REFERENCIA = 10"),
              "4150.40:258.35");
    EXPECT_EQ(Memo(f).mid(3, 3), (QStringList{"Total Créditos:           6.000,00",
                                              "Total Débitos :           2.107,95",
                                              "Valor Líquido :           3.892,05"}));
    delete f;
}

// A share of the net income ("RL") is the share of what is left once the INSS and
// the income tax the payslip really withholds are paid: the alimony lowers the base
// into another band, and the tax of that band is the one withheld. 6.000,00 with
// one dependant: 20 % of 6.000,00 - 649,60 - 256,46 (22,5 % on 4.142,02, no longer
// 27,5 %); 4.000,00 without: 20 % of 4.000,00 - 373,41 - 42,30 (15 % on 2.909,73).
TEST_F(ProcessarSalario, PensaoSobreRendimentoLiquidoNaFaixaDoImposto)
{
    Executa(EmpregadoComPensao());
    Executa({"update PENSAO_ALIMENTICIA set INCIDENCIA = 'RL' where MATRICULA = 9",
             "insert into DEPENDENTE (MATRICULA, ID_DEPENDENTE, TIPO, NOME, IC_IR, IC_SF) values "
             "(9, 1, 'Filho', 'Caio', 'S', 'N')",
             "insert into EMPREGADO (MATRICULA, NOME, ID_EMPREGADOR, ID_FUNCAO, DT_ADMISSAO, DT_OPCAO_FGTS, SALARIO, "
             "CARGA_HORARIA_SEMANAL, SITUACAO) values (10, 'Mauro', 1, 1, '01.01.2024', '01.01.2024', 4000, 44, 'A')",
             "insert into ALTERACAO_SALARIAL values (10, '01.01.2024', 2024, 1, 4000)",
             "insert into PENSAO_ALIMENTICIA (MATRICULA, ID_BENEFICIARIO, BENEFICIARIO, CPF, PERCENTUAL, INCIDENCIA, "
             "VALOR, ANO_INICIO, MES_INICIO, SITUACAO, DT_REF, IC_SALARIO, IC_DECIMO, IC_FERIAS) values (10, 1, "
             "'Nina', '98765432100', 20, 'RL', 0, 2025, 1, 'Registrada', '01.01.2025', 'S', 'S', 'N')"});
    AreaMdiTeste area;
    TfProcessarSalario* f = Abre(10, 11, 2025);
    ASSERT_EQ(f->edMes->value(), 10);
    Marca(f, "Luís");
    Marca(f, "Mauro");
    TGravadorRelatorios relatorios;
    QTest::mouseClick(f->btnProcessar, Qt::LeftButton);
    Processa();
    EXPECT_TRUE(SeamTeste().Mensagens().isEmpty()) << SeamTeste().Mensagens().join('|').toStdString();

    struct Caso {
        int matricula;
        const char *linhas, *pensao;
        double irrf;
    };
    const Caso casos[] = {
        {9,
         "1.001:6000.00:C,2.001:649.60:D,2.002:256.46:D,2.013:1018.79:D,8.001:6000.00:C,8.002:1924.85:D,"
         "8.003:4075.15:C",
         "1:Lucas:12345678909:1018.79:S", 256.46},
        {10,
         "1.001:4000.00:C,2.001:373.41:D,2.002:42.30:D,2.013:716.86:D,8.001:4000.00:C,8.002:1132.57:D,"
         "8.003:2867.43:C",
         "1:Nina:98765432100:716.86:S", 42.30},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.matricula);
        const QString matricula = QString::number(c.matricula);
        EXPECT_EQ(LinhasGravadas(*dac, "CONTRACHEQUE_SALARIO",
                                 " where MATRICULA = " + matricula + " and ANO = 2025 and MES = 10"),
                  c.linhas);
        const QString referencia = " where MATRICULA = " + matricula +
                                   " and ANO_REFERENCIA = 2025 and MES_REFERENCIA = 10 and ID_REFERENCIA = 1";
        EXPECT_EQ(PensoesGravadas(*dac, referencia), c.pensao);
        EXPECT_DOUBLE_EQ(dac->ComandoSelectDbl("select VR_PRINCIPAL from DARF" + referencia, "Default"), c.irrf);
        EXPECT_DOUBLE_EQ(dac->ComandoSelectDbl("select VR_IRRF from SIMPLES where MATRICULA = " + matricula +
                                                   " and ANO = 2025 and MES = 10 and ID_REFERENCIA = 10",
                                               "Default"),
                         c.irrf);
    }
    delete f;
}

// An order larger than the pay never makes the net negative. Admitted 25/03/2025,
// March pays 7 days of 1.518,00 (342,77) less INSS 25,71 (7,5 %): the order takes
// what is left, 317,06, be it a fixed 500,00 or 100 % of the gross;
// the run names each employee and what was not withheld.
TEST_F(ProcessarSalario, PensaoMaiorQueOPagamentoDescontaSoOQueSobra)
{
    Executa(EmpregadoComOrdem(13, "Élia", "25.03.2025", 1518, "0, 'RL', 500") +
            EmpregadoComOrdem(14, "Íris", "25.03.2025", 1518, "100, 'RB', 0"));
    AreaMdiTeste area;
    TfProcessarSalario* f = Abre(10, 4, 2025);
    ASSERT_EQ(f->edMes->value(), 3);
    Marca(f, "Élia");
    Marca(f, "Íris");
    TGravadorRelatorios relatorios;
    QTest::mouseClick(f->btnProcessar, Qt::LeftButton);
    Processa();
    EXPECT_TRUE(SeamTeste().Mensagens().isEmpty()) << SeamTeste().Mensagens().join('|').toStdString();

    for (const char* matricula : {"13", "14"}) {
        SCOPED_TRACE(matricula);
        const QString m = QString::fromLatin1(matricula);
        EXPECT_EQ(LinhasGravadas(*dac, "CONTRACHEQUE_SALARIO", " where MATRICULA = " + m + " and ANO = 2025 and MES = 3"),
                  "1.001:342.77:C,2.001:25.71:D,2.013:317.06:D,8.001:342.77:C,8.002:342.77:D,8.003:0.00:C");
        EXPECT_EQ(PensoesGravadas(*dac, " where MATRICULA = " + m), "1:Lia:12345678909:317.06:S");
    }
    const QStringList memo = Memo(f);
    EXPECT_EQ(memo.mid(memo.indexOf("2 empregados processados."), 4),
              (QStringList{"2 empregados processados.",
                           "2 empregados com pensão alimentícia maior que o pagamento; o que faltou não foi "
                           "descontado:",
                           "  13 - Élia: 182,94 da pensão não descontados",
                           "  14 - Íris: 25,71 da pensão não descontados"}));
    // The log shows every line whole at the window's width: nothing lies beyond its
    // right edge.
    f->pgcPrincipal->setCurrentWidget(f->tabProcessamento);
    f->resize(640, f->height());
    Processa();
    EXPECT_EQ(f->memProcessamento->horizontalScrollBar()->maximum(), 0);
    delete f;
}

// A child turning 14 on 01/07/2025, whose limit the register stored as the day
// before (30/06/2025), still gives July's quota: the allowance stops only from the
// month after the birthday's. 1.518,00 is within the 2025 limit (1.906,04), 65,00 a
// quota: three in July, two in August.
TEST_F(ProcessarSalario, SalarioFamiliaNoMesEmQueOFilhoFaz14Anos)
{
    Empregado(15, "Dora");
    QStringList filhos;
    const char* const nascimentos[][3] = {
        {"Ana", "01.07.2011", "30.06.2025"}, {"Bia", "10.03.2015", "09.03.2029"}, {"Caio", "20.09.2018", "19.09.2032"}};
    for (int i = 0; i < 3; ++i)
        filhos << QStringLiteral("insert into DEPENDENTE (MATRICULA, ID_DEPENDENTE, TIPO, NOME, DT_NASCIMENTO, IC_IR, "
                                 "IC_SF, IDADE_LIMITE_IR, IDADE_LIMITE_SF, DT_LIMITE_SF) values (15, %1, "
                                 "'03 - Filho(a) ou enteado(a) até 21 (vinte e um) anos', '%2', '%3', 'N', 'S', 21, 14, "
                                 "'%4')")
                      .arg(i + 1)
                      .arg(QLatin1String(nascimentos[i][0]), QLatin1String(nascimentos[i][1]),
                           QLatin1String(nascimentos[i][2]));
    Executa(filhos);
    AreaMdiTeste area;
    TGravadorRelatorios relatorios;
    for (int mes : {7, 8}) {
        TfProcessarSalario* f = Abre(10, mes + 1, 2025);
        ASSERT_EQ(f->edMes->value(), mes);
        Marca(f, "Dora");
        QTest::mouseClick(f->btnProcessar, Qt::LeftButton);
        Processa();
        delete f;
    }
    EXPECT_TRUE(SeamTeste().Mensagens().isEmpty()) << SeamTeste().Mensagens().join('|').toStdString();
    const auto cotas = [&](int mes) {
        return Texto(QStringLiteral("select cast(QUANTIDADE as integer) || ':' || cast(VR_RUBRICA as numeric(18, 2)) "
                                    "from CONTRACHEQUE_SALARIO where MATRICULA = 15 and ANO = 2025 and MES = %1 and "
                                    "ID_RUBRICA = '1.012'")
                         .arg(mes));
    };
    EXPECT_EQ(cotas(7), "3:195.00");
    EXPECT_EQ(cotas(8), "2:130.00");
}

// A child "até 21 anos" (24 for a student) is deducted through the month of the
// 22nd (25th) birthday, whatever its day, also when saved before with the day before
// the 21st (24th) birthday as its limit, which is how both are stored here. On
// 7.000,00 (INSS 789,60) the dependant's 189,59 is worth 52,14 a month: 746,99
// where 799,13 would be withheld from 05/2025, 759,72 where 811,86 before.
TEST_F(ProcessarSalario, DependenteIRAteOMesDos22Anos)
{
    const auto empregado = [](int matricula, const char* nome, const char* filho, const char* tipo,
                              const char* nascimento, int idade, const char* limite) {
        return QStringList{
            QStringLiteral("insert into EMPREGADO (MATRICULA, NOME, ID_EMPREGADOR, ID_FUNCAO, DT_ADMISSAO, "
                           "DT_OPCAO_FGTS, SALARIO, CARGA_HORARIA_SEMANAL, SITUACAO) values (%1, '%2', 1, 1, "
                           "'01.02.2024', '01.02.2024', 7000, 44, 'A')")
                .arg(matricula)
                .arg(QLatin1String(nome)),
            QStringLiteral("insert into ALTERACAO_SALARIAL values (%1, '01.02.2024', 2024, 2, 7000)").arg(matricula),
            QStringLiteral("insert into DEPENDENTE (MATRICULA, ID_DEPENDENTE, TIPO, NOME, CPF, DT_NASCIMENTO, IC_IR, "
                           "IC_SF, IDADE_LIMITE_IR, IDADE_LIMITE_SF, DT_LIMITE_IR) values (%1, 1, '%2', '%3', "
                           "'52998224725', '%4', 'S', 'N', %5, 14, '%6')")
                .arg(matricula)
                .arg(QString::fromUtf8(tipo), QLatin1String(filho), QLatin1String(nascimento))
                .arg(idade)
                .arg(QLatin1String(limite))};
    };
    Executa(empregado(16, "Hugo", "Otávio", "03 - Filho(a) ou enteado(a) até 21 (vinte e um) anos", "15.07.2004", 21,
                      "14.07.2025") +
            empregado(17, "Irene", "Paula",
                      "04 - Filho(a) ou enteado(a) universitário(a) ou cursando escola técnica de 2º grau, até 24 "
                      "(vinte e quatro) anos",
                      "10.03.2001", 24, "09.03.2025"));
    struct Caso {
        int mes, ano;
        const char* nome;
        int dependentes;
        double irrf;   // -1: not checked (2026 reduces the tax by Lei 15.270/2025)
    };
    const Caso casos[] = {
        // The son turns 21 on 15/07/2025: as in July, so through December.
        {7, 2025, "Hugo", 1, 746.99},
        {8, 2025, "Hugo", 1, 746.99},
        {12, 2025, "Hugo", 1, 746.99},
        // ... and up to July 2026, the month he turns 22.
        {7, 2026, "Hugo", 1, -1},
        {8, 2026, "Hugo", 0, -1},
        // The student turns 24 on 10/03/2025: deducted in April 2025, through March 2026.
        {4, 2025, "Irene", 1, 759.72},
        {3, 2026, "Irene", 1, -1},
        {4, 2026, "Irene", 0, -1},
    };
    AreaMdiTeste area;
    TGravadorRelatorios relatorios;
    for (const Caso& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 %2/%3").arg(QLatin1String(c.nome)).arg(c.mes).arg(c.ano).toStdString());
        TfProcessarSalario* f = Abre(10, c.mes == 12 ? 1 : c.mes + 1, c.mes == 12 ? c.ano + 1 : c.ano);
        ASSERT_EQ(f->edMes->value(), c.mes);
        Marca(f, c.nome);
        QTest::mouseClick(f->btnProcessar, Qt::LeftButton);
        Processa();
        delete f;
        EXPECT_TRUE(SeamTeste().Mensagens().isEmpty()) << SeamTeste().Mensagens().join('|').toStdString();
        const QString onde = QStringLiteral(" where MATRICULA = %1 and ANO = %2 and MES = %3")
                                 .arg(c.nome == QLatin1String("Hugo") ? 16 : 17)
                                 .arg(c.ano)
                                 .arg(c.mes);
        EXPECT_EQ(Texto("select QT_DEPENDENTES from SALARIO" + onde), QString::number(c.dependentes));
        if (c.irrf >= 0)
            EXPECT_DOUBLE_EQ(dac->ComandoSelectDbl("select VR_RUBRICA from CONTRACHEQUE_SALARIO" + onde +
                                                       " and ID_RUBRICA = '2.002'",
                                                   "Default"),
                             c.irrf);
    }
}

// Housing is deducted at most at 25 % of the salary: 2.000,00 in 07/2025 at 25 %
// pays 2.000,00 - 157,23 of INSS (7,5 % of 1.518,00 and 9 % of the rest) - 500,00.
// A rate above the limit, stored as old data could leave it (the register and the
// import refuse it), leaves the employee out with the reason: at 100 % the payslip
// would deduct the whole salary and end at -157,23.
TEST_F(ProcessarSalario, MoradiaAte25PorCentoDoSalario)
{
    const struct {
        int matricula;
        const char* nome;
        int moradia;   // PC_MORADIA
    } empregados[] = {{30, "Nina", 25}, {31, "Olívia", 100}};
    QStringList sqls;
    for (const auto& [matricula, nome, moradia] : empregados)
        sqls << QStringLiteral("insert into EMPREGADO (MATRICULA, NOME, ID_EMPREGADOR, ID_FUNCAO, DT_ADMISSAO, "
                               "DT_OPCAO_FGTS, SALARIO, CARGA_HORARIA_SEMANAL, SITUACAO, PC_MORADIA) values (%1, '%2', "
                               "1, 1, '01.02.2024', '01.02.2024', 2000, 44, 'A', %3)")
                    .arg(matricula)
                    .arg(QString::fromUtf8(nome))
                    .arg(moradia);
    Executa(sqls);
    AreaMdiTeste area;
    TfProcessarSalario* f = Abre(10, 8, 2025);
    ASSERT_EQ(f->edMes->value(), 7);
    for (const char* nome : {"Nina", "Olívia"}) Marca(f, QString::fromUtf8(nome));
    TGravadorRelatorios relatorios;
    QTest::mouseClick(f->btnProcessar, Qt::LeftButton);
    Processa();
    EXPECT_TRUE(SeamTeste().Mensagens().isEmpty()) << SeamTeste().Mensagens().join('|').toStdString();

    EXPECT_EQ(LinhasGravadas(*dac, "CONTRACHEQUE_SALARIO", " where MATRICULA = 30 and ANO = 2025 and MES = 7"),
              "1.001:2000.00:C,2.001:157.23:D,2.004:500.00:D,8.001:2000.00:C,8.002:657.23:D,8.003:1342.77:C");
    for (const char* tabela : {"SALARIO", "CONTRACHEQUE_SALARIO", "GPS", "FGTS", "SIMPLES"})
        EXPECT_EQ(Conta(QStringLiteral("select count(*) from %1 where MATRICULA = 31").arg(tabela)), 0) << tabela;
    for (const auto& c : relatorios.chamadas) EXPECT_EQ(c.Argumento("AMatricula"), "30") << c.metodo.toStdString();
    const QStringList memo = Memo(f);
    EXPECT_EQ(memo.mid(memo.size() - 4),
              (QStringList{"1 empregado processado.", "1 empregado marcado não foi processado:",
                           "  31 - Olívia: alíquota de moradia de 100,00% acima do limite de 25% do salário",
                           "Processamento concluído..."}));
    delete f;
}

// May typed and left by Tab shows May's list; 13 typed after it is refused and the
// box goes back to the user's 5, not to the 3 the window proposed; the list and
// its tick stay, and "Processar" pays May. No digit on the way ("1" of "13")
// showed January's list.
TEST_F(ProcessarSalario, MesRecusadoVoltaAoDigitadoEPagaEsse)
{
    Executa({"update EMPREGADO set DT_DEMISSAO = null where MATRICULA = 7"});
    AreaMdiTeste area;
    TfProcessarSalario* f = Abre(10, 4, 2025);
    ASSERT_EQ(f->edMes->value(), 3);
    f->edMes->setFocus();
    f->edMes->selectAll();
    QTest::keyClicks(f->edMes, "5");
    EXPECT_EQ(f->edDtIniRef->text(), "01/03/2025");
    QTest::keyClick(f->edMes, Qt::Key_Tab);
    ASSERT_EQ(f->edDtIniRef->text(), "01/05/2025");
    Marca(f, "Rosa");
    f->edMes->setFocus();
    f->edMes->selectAll();
    QTest::keyClicks(f->edMes, "13");
    EXPECT_EQ(f->edDtIniRef->text(), "01/05/2025");
    QTest::keyClick(f->edMes, Qt::Key_Tab);
    EXPECT_EQ(SeamTeste().Mensagens(), QStringList{"O campo \"Mês\" aceita no máximo 12! O número 13 não foi aceito."});
    SeamTeste().chamadas.clear();
    EXPECT_EQ(f->edMes->value(), 5);
    EXPECT_EQ(f->edDtIniRef->text(), "01/05/2025");
    ASSERT_TRUE(f->Lista().Localiza("Rosa"));
    EXPECT_TRUE(f->Lista().Marcado());

    TGravadorRelatorios relatorios;
    QTest::mouseClick(f->btnProcessar, Qt::LeftButton);
    Processa();
    EXPECT_TRUE(SeamTeste().Mensagens().isEmpty()) << SeamTeste().Mensagens().join('|').toStdString();
    EXPECT_GT(Conta("select count(*) from CONTRACHEQUE_SALARIO where MATRICULA = 7 and ANO = 2025 and MES = 5"), 0);
    EXPECT_EQ(Conta("select count(*) from CONTRACHEQUE_SALARIO where MATRICULA = 7 and MES <> 5"), 0);
    delete f;
}
