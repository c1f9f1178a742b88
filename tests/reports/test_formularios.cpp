#include "bancodocumentos.h"
#include "gravadorrelatorios.h"
#include "reports/janelas/formulariosadministrativos.h"
#include "reports/janelas/formulariosoperacionais.h"
#include "reports/janelasrelatorios.h"
#include "registers/janelas/editbotao.h"
#include "registers/pesquisas/pesquisarempregado.h"
#include "shell/controles/bsedit.h"
#include "shell/principal/registrojanelas.h"
#include "shell/principal/umain.h"
#include "core/base/datas.h"
#include "platform/excecao.h"
#include <QApplication>
#include <QCheckBox>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>
#include <functional>

// The administrative and operational document windows with a recorder as the
// report module: what each page asks of the report, what it refuses to ask, and
// how Imprimir walks employers and employees when no key is given.

namespace {

void Processa()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }
}

class Formularios : public BancoDocumentos {
protected:
    void SetUp() override
    {
        BancoDocumentos::SetUp();
        if (HasFatalFailure()) return;
        DefineDataAtual(EncodeDate(2026, 12, 13));
        // Employer 2 in Rio; employee 8 works for it, 9 was dismissed from employer 1.
        Executa({
            "insert into EMPREGADOR (ID_EMPREGADOR, NOME, ESTADO, CPF, CIDADE) values (2, 'Carlos Prado', 'RJ', "
            "'11144477735', 'Niterói')",
            "insert into EMPREGADO (MATRICULA, NOME, ID_EMPREGADOR, ID_FUNCAO, DT_ADMISSAO, SITUACAO, SALARIO, "
            "CARGA_HORARIA_SEMANAL) values (8, 'Ana Lima', 2, 1, '01.03.2020', 'A', 1412, 36)",
            "insert into EMPREGADO (MATRICULA, NOME, ID_EMPREGADOR, ID_FUNCAO, DT_ADMISSAO, DT_DEMISSAO, SITUACAO, "
            "SALARIO) values (9, 'Beto Reis', 1, 1, '01.03.2019', '10.06.2024', 'A', 1412)",
        });
        janela.setCentralWidget(area);
        janela.resize(1280, 800);
        janela.show();
        TfzForm::DefineAreaMdi(area);
        SeamTeste().chamadas.clear();
    }
    void TearDown() override
    {
        TfzForm::DefineAreaMdi(nullptr);
        DefineDataAtual(0);
        Processa();
        BancoDocumentos::TearDown();
    }

    template <class T>
    T* Abre()
    {
        T* f = TfzForm::Cria<T>();
        f->Show();
        Processa();
        return f;
    }

    // Types a key and leaves the edit.
    static void Digita(TfFormularios* f, TEditBotao* e, const QString& texto)
    {
        e->setText(texto);
        if (e == f->edMatricula) f->edMatriculaExit();
        else f->edIdEmpregadorExit();
    }

    static QStringList Mensagens() { return SeamTeste().Mensagens(); }

    QMainWindow janela;
    QMdiArea* area = new QMdiArea;
};

using Args = QList<QPair<QString, QString>>;

void ConfereArgumentos(const TGravadorRelatorios::Chamada& c, const Args& esperados)
{
    for (const auto& [nome, valor] : esperados)
        EXPECT_EQ(c.Argumento(nome), valor) << c.metodo.toStdString() << " " << nome.toStdString();
}

} // namespace

// ---------------------------------------------------------------- Formulários Administrativos

TEST_F(Formularios, AdministrativosCartaDeReferenciaDoEmpregadoAoImpresso)
{
    auto* f = Abre<TfFormulariosAdministrativos>();
    EXPECT_EQ(f->HelpContext, 620);
    EXPECT_EQ(f->RzTreeView->topLevelItemCount(), 10);
    EXPECT_EQ(f->RzPageControl->currentIndex(), 0);
    EXPECT_FALSE(f->RzPageControl->tabBar()->isVisible());
    EXPECT_EQ(f->edIdEmpregador, nullptr);

    // The employee fills the name, the admission and the place-and-date line of
    // the employee's employer.
    Digita(f, f->edMatricula, "7");
    EXPECT_EQ(f->edNoEmpregado->text(), "José da Silva");
    EXPECT_EQ(f->edDtAdmissao->text(), "01/02/2013");
    EXPECT_EQ(f->edLocalData->text(), "São Paulo, SP, " + DataPorExtenso(Date()));
    EXPECT_EQ(f->edLocalData->text(), "São Paulo, SP, 13 de Dezembro de 2026");

    TGravadorRelatorios relatorios;
    QTest::mouseClick(f->btnVisualizar(1), Qt::LeftButton);
    EXPECT_EQ(Mensagens(), QStringList{"O campo \"Destinatário\" deve conter valor!"});
    EXPECT_TRUE(relatorios.chamadas.empty());

    SeamTeste().chamadas.clear();
    f->edDestinatario1->setText("Sr. Pedro");
    f->edLocalData->setText("Campinas, 2 de junho de 2024");  // the proposal may be edited
    QTest::mouseClick(f->btnVisualizar(1), Qt::LeftButton);
    f->edQtCopias->setValue(3);
    f->chkDialogar->setChecked(true);
    QTest::mouseClick(f->btnImprimir(1), Qt::LeftButton);
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join('|').toStdString();
    ASSERT_EQ(relatorios.Metodos(), (QStringList{"CartaReferencia", "CartaReferencia"}));
    ConfereArgumentos(relatorios.chamadas[0], {{"AMatricula", "7"},
                                               {"ADestinatario", "Sr. Pedro"},
                                               {"ALocalData", "Campinas, 2 de junho de 2024"},
                                               {"AArquivo", ""},
                                               {"AFormato", "frx"},
                                               {"ADialogar", "False"},
                                               {"ACopias", "0"}});
    ConfereArgumentos(relatorios.chamadas[1], {{"AFormato", "prn"}, {"ADialogar", "True"}, {"ACopias", "3"}});

    // Clearing the employee clears the place-and-date line.
    Digita(f, f->edMatricula, "");
    EXPECT_TRUE(f->edNoEmpregado->text().isEmpty());
    EXPECT_TRUE(f->edLocalData->text().isEmpty());
    delete f;
}

TEST_F(Formularios, AdministrativosCadaAbaChamaSeuDocumento)
{
    auto* f = Abre<TfFormulariosAdministrativos>();
    Digita(f, f->edMatricula, "7");
    const QString local = f->edLocalData->text();
    struct Caso {
        int aba;
        std::function<void()> preenche;
        const char* metodo;
        Args argumentos;
    } const casos[] = {
        {2, [&] { f->edMotivo2->setText("Atrasos"); f->edQtDiasSuspensao2->setValue(2); }, "CartaAdvertencia",
         {{"AMotivo", "Atrasos"}, {"AQtDiasSuspensao", "2"}, {"ALocalData", local}}},
        {3,
         [&] {
             f->edMotivo3->setText("Falta grave");
             f->edQtDiasSuspensao3->setValue(3);
             f->edDtInicioSuspensao3->setText("06/05/2024");
         },
         "CartaSuspensao",
         {{"AMotivo", "Falta grave"}, {"AQtDiasSuspensao", "3"}, {"ADtInicioSuspensao", "06/05/2024"},
          {"ALocalData", local}}},
        {4, [] {}, "CartaConvite", {{"ALocalData", local}}},
        {5, [] {}, "SolicitacaoAbono", {{"ALocalData", local}}},
        {6, [] {}, "DeclaracaoQuitacao", {{"ALocalData", local}}},
        {7, [] {}, "EntregaCTPS", {{"ALocalData", local}}},
        {8, [] {}, "RestituicaoCTPS", {{"ALocalData", local}}},
        {9, [&] { f->edQtDiaria9->setValue(4); }, "SolicitacaoValeTransporte", {{"AQtDiaria", "4"}}},
        // The waiver reason: the checked radio's word.
        {10, [] {}, "DesistenciaValeTransporte", {{"AMotivo", "Transporte"}}},
        {10, [&] { f->rbProximidade10->setChecked(true); }, "DesistenciaValeTransporte", {{"AMotivo", "Proximidade"}}},
        {10, [&] { f->rbDorme10->setChecked(true); }, "DesistenciaValeTransporte", {{"AMotivo", "Dorme"}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.metodo);
        TGravadorRelatorios relatorios;
        // A tree click brings up the page.
        QTreeWidgetItem* no = f->RzTreeView->topLevelItem(c.aba - 1);
        f->RzTreeView->setCurrentItem(no);
        EXPECT_EQ(f->RzPageControl->currentIndex(), c.aba - 1);
        c.preenche();
        f->btnVisualizarClick(c.aba);
        f->btnImprimirClick(c.aba);
        ASSERT_EQ(relatorios.Metodos(), (QStringList{c.metodo, c.metodo}));
        for (const auto& chamada : relatorios.chamadas) {
            ConfereArgumentos(chamada, c.argumentos);
            EXPECT_EQ(chamada.Argumento("AMatricula"), "7");
        }
        EXPECT_EQ(relatorios.chamadas[0].Argumento("AFormato"), "frx");
        EXPECT_EQ(relatorios.chamadas[1].Argumento("AFormato"), "prn");
        EXPECT_EQ(relatorios.chamadas[1].Argumento("ACopias"), "1");
    }
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join('|').toStdString();
    delete f;
}

TEST_F(Formularios, AdministrativosRecusaCampoVazioEChaveQueNaoEhNumero)
{
    auto* f = Abre<TfFormulariosAdministrativos>();
    struct Caso {
        int aba;
        std::function<void()> preenche;
        const char* mensagem;
    } const casos[] = {
        // Employee first, then the place-and-date line, then the page's own fields.
        {4, [&] { Digita(f, f->edMatricula, ""); }, "O campo \"Empregado\" deve conter valor!"},
        {4,
         [&] {
             Digita(f, f->edMatricula, "7");
             f->edLocalData->setFocus();
             f->edLocalData->clear();
         },
         "O campo \"Local e Data\" deve conter valor!"},
        {2, [&] { Digita(f, f->edMatricula, "7"); }, "O campo \"Motivo\" deve conter valor!"},
        {3, [&] { f->edMotivo3->setText("Falta"); }, "O campo \"Data Início da Suspensão\" deve conter valor!"},
        // A key that is not a number is never handed to the report: said once, by
        // the exit of the edit, and the button stops.
        {4, [&] { Digita(f, f->edMatricula, "7 or 1=1"); }, "Empregado \"7 or 1=1\" não registrado!"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mensagem);
        TGravadorRelatorios relatorios;
        SeamTeste().chamadas.clear();
        c.preenche();
        f->btnVisualizarClick(c.aba);
        f->btnImprimirClick(c.aba);
        // Each button says it again.
        EXPECT_EQ(Mensagens(), (QStringList{c.mensagem, c.mensagem}));
        EXPECT_TRUE(relatorios.chamadas.empty());
    }
    // Typed into the edit with the focus still there, the buttons read it first.
    TGravadorRelatorios relatorios;
    SeamTeste().chamadas.clear();
    f->edMatricula->setText("abc");
    f->edMatricula->setFocus();
    f->btnImprimirClick(4);
    EXPECT_EQ(Mensagens(), QStringList{"Empregado \"abc\" não registrado!"});
    EXPECT_TRUE(f->edNoEmpregado->text().isEmpty());
    EXPECT_TRUE(relatorios.chamadas.empty());
    delete f;
}

TEST_F(Formularios, AdministrativosVisualizarEmPdfGravaOArquivoSemMensagem)
{
    TfReports m;
    auto* f = Abre<TfFormulariosAdministrativos>();
    Digita(f, f->edMatricula, "7");
    f->edDestinatario1->setText("Sr. Pedro");
    f->rbPDF->setChecked(true);
    QTest::mouseClick(f->btnVisualizar(1), Qt::LeftButton);
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join('|').toStdString();
    const QString pdf = PastaWork + "Carta_Referencia_JoseSilva.pdf";
    EXPECT_EQ(PaginasPdf(pdf), 1);
    EXPECT_TRUE(PdfLegivelCom(pdf, "Sr. Pedro"));
    EXPECT_EQ(seam.chamadas.size(), 0u);  // nothing was previewed

    f->resize(980, 560);
    f->SubJanela()->resize(1000, 600);
    Processa();
    const QString arquivo = PastaBuild() + "captura_formularios_administrativos.png";
    EXPECT_TRUE(f->grab().save(arquivo)) << arquivo.toStdString();
    delete f;
}

// ---------------------------------------------------------------- Formulários Operacionais

TEST_F(Formularios, OperacionaisImprimirSemEmpregadoImprimeCadaAtivoDeTodosOsEmpregadores)
{
    auto* f = Abre<TfFormulariosOperacionais>();
    EXPECT_EQ(f->HelpContext, 640);
    EXPECT_EQ(f->edMes4->value(), 12);
    EXPECT_EQ(f->edAno4->value(), 2026);
    Digita(f, f->edIdEmpregador, "1");
    EXPECT_EQ(f->edNoEmpregador->text(), "Maria D'Ávila");
    EXPECT_EQ(f->edCpfEmpregador->text(), "529.982.247-25");
    TGravadorRelatorios relatorios;
    // Employer 1 in the edit does not limit the batch; the dismissed 9 is left out.
    f->btnImprimirClick(2);
    QStringList matriculas;
    for (const auto& c : relatorios.chamadas) {
        EXPECT_EQ(c.metodo, "FichaEmpregado");
        EXPECT_EQ(c.Argumento("AFormato"), "prn");
        matriculas << c.Argumento("AMatricula");
    }
    matriculas.sort();
    EXPECT_EQ(matriculas, (QStringList{"7", "8"}));

    // Per employer: every employer, whatever the key... unless one is given.
    relatorios.chamadas.clear();
    Digita(f, f->edIdEmpregador, "");
    f->chkNaoListarRescindidos->setChecked(true);
    f->btnImprimirClick(3);
    QStringList empregadores;
    for (const auto& c : relatorios.chamadas) {
        EXPECT_EQ(c.Argumento("ANaoListarRescindidos"), "True");
        empregadores << c.Argumento("AIdEmpregador");
    }
    empregadores.sort();
    EXPECT_EQ(empregadores, (QStringList{"1", "2"}));
    relatorios.chamadas.clear();
    Digita(f, f->edIdEmpregador, "2");
    f->btnImprimirClick(1);
    ASSERT_EQ(relatorios.Metodos(), QStringList{"FichaEmpregador"});
    EXPECT_EQ(relatorios.chamadas[0].Argumento("AIdEmpregador"), "2");
    // Visualizar needs its key; a report that found nothing is not remarked on.
    relatorios.respostas["FichaEmpregado"] = "vazio";
    f->btnVisualizarClick(2);
    EXPECT_EQ(Mensagens(), QStringList{"O campo \"Matrícula\" deve conter valor!"});
    Digita(f, f->edMatricula, "7");
    f->btnVisualizarClick(2);
    EXPECT_EQ(Mensagens(), QStringList{"O campo \"Matrícula\" deve conter valor!"});
    EXPECT_EQ(relatorios.Contagem("FichaEmpregado"), 1);
    delete f;
}

TEST_F(Formularios, OperacionaisEmpregadoTrazSeuEmpregadorEChaveInvalidaNaoImprime)
{
    auto* f = Abre<TfFormulariosOperacionais>();
    Digita(f, f->edIdEmpregador, "1");
    Digita(f, f->edMatricula, "8");
    EXPECT_EQ(f->edNoEmpregado->text(), "Ana Lima");
    EXPECT_EQ(f->edIdEmpregador->text(), "2");
    EXPECT_EQ(f->edNoEmpregador->text(), "Carlos Prado");
    EXPECT_EQ(f->edCpfEmpregador->text(), "111.444.777-35");

    TGravadorRelatorios relatorios;
    SeamTeste().chamadas.clear();
    Digita(f, f->edIdEmpregador, "1;");
    EXPECT_TRUE(f->edNoEmpregador->text().isEmpty());
    f->btnImprimirClick(1);
    Digita(f, f->edMatricula, "");
    f->edIdEmpregador->setText("x");
    f->btnImprimirClick(3);
    EXPECT_EQ(Mensagens(), (QStringList{"Empregador \"1;\" não registrado!", "Empregador \"x\" não registrado!"}));
    EXPECT_TRUE(relatorios.chamadas.empty());
    delete f;
}

TEST_F(Formularios, OperacionaisFolhaDePontoEscolheAEscalaPeloEmpregado)
{
    // 7: the hours of each case; 8: 36 hours with a Sunday, the 12x36 sheet.
    Executa({"insert into JORNADA (MATRICULA, DIA_SEMANA, ENT_1, SAI_1) values (8, 'Domingo', '07:00', '19:00')"});
    struct Caso {
        const char* horas;
        bool domingo;
        const char* metodo;
    } const casos[] = {
        {"36", true, "FolhaPonto_12_36"},
        {"36", false, "FolhaPonto"},
        {"44", true, "FolhaPonto"},
        // No weekly hours: the normal sheet, not a failure.
        {"null", true, "FolhaPonto"},
    };
    auto* f = Abre<TfFormulariosOperacionais>();
    f->RzTreeView->setCurrentItem(f->RzTreeView->topLevelItem(3));
    f->edMes4->setValue(2);
    f->edAno4->setValue(2025);
    f->chkIntervalos->setChecked(true);
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.horas) + (c.domingo ? " domingo" : ""));
        Executa({QStringLiteral("update EMPREGADO set CARGA_HORARIA_SEMANAL = %1 where MATRICULA = 7").arg(c.horas),
                 "delete from JORNADA where MATRICULA = 7"});
        if (c.domingo)
            Executa({"insert into JORNADA (MATRICULA, DIA_SEMANA, ENT_1, SAI_1) values (7, 'Domingo', '07:00', '19:00')"});
        TGravadorRelatorios relatorios;
        Digita(f, f->edMatricula, "7");
        f->btnVisualizarClick(4);
        // Without an employee: each active employee, each with its own sheet.
        Digita(f, f->edMatricula, "");
        f->btnImprimirClick(4);
        ASSERT_EQ(relatorios.chamadas.size(), 3u);
        const auto& visto = relatorios.chamadas[0];
        EXPECT_EQ(visto.metodo, c.metodo);
        ConfereArgumentos(visto, {{"AMatricula", "7"}, {"AAno", "2025"}, {"AMes", "2"}, {"AFormato", "frx"}});
        if (visto.metodo == "FolhaPonto") EXPECT_EQ(visto.Argumento("AIntervalos"), "True");
        QHash<QString, QString> impressos;
        for (size_t i = 1; i < relatorios.chamadas.size(); ++i) {
            const auto& ch = relatorios.chamadas[i];
            impressos[ch.Argumento("AMatricula")] = ch.metodo;
            EXPECT_EQ(ch.Argumento("AFormato"), "prn");
            if (ch.metodo == "FolhaPonto") EXPECT_EQ(ch.Argumento("AIntervalos"), "False");
        }
        EXPECT_EQ(impressos.value("7"), c.metodo);
        EXPECT_EQ(impressos.value("8"), "FolhaPonto_12_36");
    }
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join('|').toStdString();
    delete f;
}

// Sheets of two months, the 12x36 sheet and a namesake's, each saved as PDF from
// the page: every one keeps a file of its own.
TEST_F(Formularios, OperacionaisFolhaDePontoDeCadaMesNumArquivoProprio)
{
    Executa({"insert into JORNADA (MATRICULA, DIA_SEMANA, ENT_1, SAI_1) values (8, 'Domingo', '07:00', '19:00')",
             "insert into EMPREGADO (MATRICULA, NOME, ID_EMPREGADOR, ID_FUNCAO, DT_ADMISSAO, SITUACAO, SALARIO, "
             "CARGA_HORARIA_SEMANAL) values (10, 'Ana Lima', 1, 1, '01.03.2021', 'A', 1412, 44)"});
    TfReports m;
    auto* f = Abre<TfFormulariosOperacionais>();
    f->RzTreeView->setCurrentItem(f->RzTreeView->topLevelItem(3));
    Processa();
    f->rbPDF->setChecked(true);
    struct Caso {
        const char* matricula;
        int mes;
        const char* arquivo;
    } const casos[] = {
        {"7", 5, "2025_05_Folha_Ponto_JoseSilva.pdf"},
        {"7", 6, "2025_06_Folha_Ponto_JoseSilva.pdf"},
        {"8", 6, "2025_06_Folha_Ponto_12x36_AnaLima_8.pdf"},
        {"10", 6, "2025_06_Folha_Ponto_AnaLima_10.pdf"},
    };
    QStringList esperados;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.arquivo);
        Digita(f, f->edMatricula, QString::fromLatin1(c.matricula));
        f->edMes4->setValue(c.mes);
        f->edAno4->setValue(2025);
        QTest::mouseClick(f->btnVisualizar(4), Qt::LeftButton);
        const QString pdf = PastaWork + QString::fromLatin1(c.arquivo);
        EXPECT_TRUE(PdfLegivelCom(pdf, QStringLiteral("%1/2025").arg(c.mes, 2, 10, QChar(u'0'))));
        esperados << QString::fromLatin1(c.arquivo);
    }
    esperados.sort();
    EXPECT_EQ(Escritos().filter(QStringLiteral("Folha_Ponto")), esperados);
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join('|').toStdString();
    delete f;
}

TEST_F(Formularios, ItemFolhaDePontoDoMenuAbreOperacionaisNaAba)
{
    LeInformacoesVersao();
    auto m = std::make_unique<TfMain>();
    RegistraJanelasRelatorios();
    QMenu* op = m->Menu("mnuFormulariosOperacionais");
    ASSERT_NE(op, nullptr);
    ASSERT_EQ(op->actions()[3]->text(), "Folha de Ponto");
    op->actions()[3]->trigger();
    Processa();
    auto* f = qobject_cast<TfFormulariosOperacionais*>(Janela("fFormulariosOperacionais"));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->RzPageControl->currentIndex(), 3);
    EXPECT_EQ(f->RzPageControl->currentWidget(), f->Aba(4));
    // Another node of the tree brings up its page.
    f->RzTreeView->setCurrentItem(f->RzTreeView->topLevelItem(1));
    emit f->RzTreeView->itemClicked(f->RzTreeView->topLevelItem(1), 0);
    EXPECT_EQ(f->RzPageControl->currentIndex(), 1);
    m->close();
    Processa();
}

// ---------------------------------------------------------------- the batches the other windows use

namespace {

// Two pages on the shared window, as the financial and eSocial windows describe theirs.
class TfFormulariosLote : public TfFormularios {
public:
    TfFormulariosLote() : TfFormularios(QStringLiteral("fFormulariosLote"), 0, TOpcoes{}, nullptr)
    {
        auto documento = [this](TLote lote, TEditBotao* chave) {
            NovaAba(QStringLiteral("Página"));
            TDocumento d;
            d.Lote = lote;
            d.ChaveLote = chave;
            d.Chama = [](const TChamada& c) {
                return Relatorios().ResumoFolha(c.IdEmpregador, c.NoEmpregador, "2024", "5", c.CpfEmpregador,
                                                c.Matricula, {}, c.Formato, c.Dialogar, c.Copias);
            };
            DefineDocumento(RzPageControl->count(), d);
        };
        documento(TLote::PorEmpregadorEEmpregado, edIdEmpregador);
        documento(TLote::PorEmpregadoDoEmpregador, edMatricula);
    }
};

QStringList Linhas(const TGravadorRelatorios& r)
{
    QStringList l;
    for (const auto& c : r.chamadas)
        l << c.Argumento("AIdEmpregador") + " " + c.Argumento("ANoEmpregador") + " " + c.Argumento("ACpfEmpregador") +
                 " " + c.Argumento("AMatricula") + " " + c.Argumento("ACopias");
    return l;
}

} // namespace

TEST_F(Formularios, LotesPorEmpregadorEEmpregadoEPorEmpregadoDoEmpregador)
{
    auto* f = Abre<TfFormulariosLote>();
    TGravadorRelatorios relatorios;
    // Per employer, every employee (the dismissed too); each call reads the window
    // again, so copies changed during the batch reach the calls after it.
    relatorios.aoChamar = [&](const TGravadorRelatorios::Chamada&) { f->edQtCopias->setValue(f->edQtCopias->value() + 1); };
    f->btnImprimirClick(1);
    EXPECT_EQ(Linhas(relatorios), (QStringList{"1 Maria D'Ávila 52998224725 7 1", "1 Maria D'Ávila 52998224725 9 2",
                                               "2 Carlos Prado 11144477735 8 3"}));
    // With an employee: that employee once, under its own employer only.
    relatorios.chamadas.clear();
    relatorios.aoChamar = nullptr;
    f->edQtCopias->setValue(1);
    f->edMatricula->setText("8");
    f->btnImprimirClick(1);
    EXPECT_EQ(Linhas(relatorios), QStringList{"2 Carlos Prado 11144477735 8 1"});
    relatorios.chamadas.clear();
    f->edMatricula->setText("7");
    f->btnImprimirClick(1);
    EXPECT_EQ(Linhas(relatorios), QStringList{"1 Maria D'Ávila 52998224725 7 1"});
    // The chosen employer's employees still working.
    relatorios.chamadas.clear();
    f->edMatricula->clear();
    Digita(f, f->edIdEmpregador, "1");
    f->btnImprimirClick(2);
    EXPECT_EQ(Linhas(relatorios), QStringList{"1 Maria D'Ávila 52998224725 7 1"});
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join('|').toStdString();

    // A failure ends the batch with its message; what was printed stays.
    relatorios.chamadas.clear();
    Digita(f, f->edIdEmpregador, "");
    relatorios.aoChamar = [&](const TGravadorRelatorios::Chamada&) {
        if (relatorios.chamadas.size() == 2) throw Exception("Erro ao abrir o modelo ResumoFolha.fr3!");
    };
    f->btnImprimirClick(1);
    EXPECT_EQ(relatorios.chamadas.size(), 2u);
    EXPECT_EQ(Mensagens(), QStringList{"Erro ao abrir o modelo ResumoFolha.fr3!"});
    delete f;
}

TEST_F(Formularios, PesquisaDeEmpregadoListaOsDoEmpregadorEscolhido)
{
    auto* f = Abre<TfFormulariosOperacionais>();
    QStringList filtros;
    DefineExibidorModal([&](QWidget* w) {
        auto* p = qobject_cast<TfPesquisarEmpregado*>(w);
        filtros << (p ? p->AddWhere : QStringLiteral("?"));
        if (p) p->SetLastKey(27);
        return 0;
    });
    f->edMatriculaButtonClick();
    Digita(f, f->edIdEmpregador, "2");
    f->edMatriculaButtonClick();
    // A key that is not a number limits nothing and reaches no SQL.
    f->edIdEmpregador->setText("2 or 1=1");
    f->edMatriculaButtonClick();
    DefineExibidorModal(nullptr);
    EXPECT_EQ(filtros, (QStringList{"", " and A.ID_EMPREGADOR = 2", ""}));
    EXPECT_TRUE(f->edMatricula->text().isEmpty());
    delete f;
}
