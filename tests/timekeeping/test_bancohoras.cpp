#include "bancoponto.h"
#include "timekeeping/bancohoras/administracaobancohoras.h"
#include "timekeeping/cartao/cartaopontonormal.h"
#include "timekeeping/cartao/gradeponto.h"
#include "timekeeping/janelas/uadministrarbancohoras.h"
#include "timekeeping/janelas/ucompensardias.h"
#include "timekeeping/janelasponto.h"
#include "registers/dados/bancohoras_banco.h"
#include "registers/janelas/editbotao.h"
#include "shell/controles/bsedit.h"
#include "shell/controles/bzdbgrid.h"
#include "shell/controles/dbcontroles.h"
#include "shell/principal/registrojanelas.h"
#include "shell/principal/umain.h"
#include "core/dados/dataset.h"
#include "platform/excecao.h"
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <functional>
#include <memory>

namespace {

TDateTime D(int dia, int mes, int ano) { return EncodeDate(ano, mes, dia); }

void Clica(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
void Digita(QLineEdit* e, const QString& texto)
{
    e->setFocus();
    e->selectAll();
    if (texto.isEmpty()) QTest::keyClick(e, Qt::Key_Delete);
    for (QChar c : texto) QTest::sendKeyEvent(QTest::Click, e, Qt::Key_unknown, QString(c), Qt::NoModifier);
}
void Sai(QWidget* w) { QTest::keyClick(w, Qt::Key_Tab); }
QStringList Mensagens() { return SeamTeste().Mensagens(); }

// Ticks or unticks a day as the user does: a click on its "Compensar" cell.
void Marca(TfCompensarDias* d, int linha)
{
    const int coluna = d->dsData->Modelo()->ColunaDoCampo(QStringLiteral("COMPENSAR"));
    const QModelIndex i = d->grdData->model()->index(linha, coluna);
    d->grdData->scrollTo(i);
    QTest::mouseClick(d->grdData->viewport(), Qt::LeftButton, {}, d->grdData->visualRect(i).center());
}

// The hour bank of June and July 2023: employee 10 ("Ana") has two days of 2 day
// hours at 50 %, put in by the time card's routine; 11 ("Bruno") and 12 ("Carla")
// one day each.
class BancoHoras : public BancoPonto {
protected:
    void SetUp() override
    {
        BancoPonto::SetUp();
        SeamTeste().chamadas.clear();
        SeamTeste().respostas.clear();
        TADMemTable dias;
        CriaGradePonto(&dias);
        for (int dia : {6, 7}) {
            TDiaPonto d;
            d.Matricula = 10;
            d.Data = D(dia, 7, 2023);
            d.DiaSemana = dia == 6 ? QStringLiteral("Quinta") : QStringLiteral("Sexta");
            d.Situacao = QStringLiteral("Bco Horas");
            d.SaldoHoras1 = 2;
            d.HeDiurnas = 2;
            d.PcHoNormal = 50;
            d.PcHoDobrada = 100;
            d.PcHoNoturna = 20;
            AcrescentaDiaPonto(dias, d);
        }
        dac->StartUpdateTransaction();
        ASSERT_TRUE(GravaBancoHoras(*dac, &dias));
        dac->CommitUpdateTransaction();
        Executa({"insert into BANCO_HORAS (MATRICULA, DATA, DIA_SEMANA, SALDO_HORAS_1, HE_DIURNAS, PC_HO_NORMAL, "
                 "DT_VENCIMENTO, SITUACAO) values (12, '01.07.2023', 'Sábado', 3, 3, 100, '01.07.2024', 'Pendente')",
                 "insert into BANCO_HORAS (MATRICULA, DATA, DIA_SEMANA, SALDO_HORAS_1, HE_DIURNAS, PC_HO_NORMAL, "
                 "DT_VENCIMENTO, SITUACAO) values (11, '03.07.2023', 'Segunda', 1, 1, 50, '03.07.2024', 'Pendente')"});
    }
    void TearDown() override
    {
        DefineExibidorModal(nullptr);
        lista.reset();
        BancoPonto::TearDown();
    }

    // Employee 10's bank rows: date, state, reference, balance and due date.
    QStringList Banco(int matricula = 10)
    {
        QStringList linhas;
        std::unique_ptr<TADQuery> q = dac->GetSelectDataSet(
            QStringLiteral("select DATA, SITUACAO, DT_REFERENCIA, SALDO_HORAS_1, DT_VENCIMENTO from BANCO_HORAS "
                           "where MATRICULA = %1 order by DATA")
                .arg(matricula),
            "Default");
        for (q->First(); !q->Eof(); q->Next()) {
            QStringList campos;
            for (int i = 0; i < q->FieldCount(); ++i) campos << q->Fields(i)->AsString().trimmed();
            linhas << campos.join(u';');
        }
        return linhas;
    }
    TRegBancoHoras ValorRescisao()
    {
        TRegBancoHoras r;
        CalculaBancoHorasRescisao("10", "30/06/2023", r, 10.00);
        return r;
    }
    // Makes the second write of a run fail inside the engine.
    void FalhaNaSegundaEscrita()
    {
        Executa({"create exception E_FALHA_TESTE 'falha de teste'",
                 "create trigger T_FALHA_TESTE for BANCO_HORAS before update as begin "
                 "if (new.DATA = '07.07.2023') then exception E_FALHA_TESTE; end"});
    }

    void AbreLista()
    {
        lista.reset(TfzForm::Cria<TfAdministrarBancoHoras>());
        lista->Show();
        QCoreApplication::processEvents();
    }
    QStringList Listadas()
    {
        QStringList linhas;
        TADQuery* q = lista->DataSet();
        const TBookmark marca = q->GetBookmark();
        for (q->First(); !q->Eof(); q->Next())
            linhas << q->FieldByName("MATRICULA")->AsString() + u' ' + q->FieldByName("DATA")->AsString() + u' ' +
                          q->FieldByName("SITUACAO")->AsString().trimmed();
        q->GotoBookmark(marca);
        return linhas;
    }
    // "Compensar Dias" on the list's current row; `age` works the dialog once shown.
    void Compensa(const std::function<void(TfCompensarDias*)>& age)
    {
        DefineExibidorModal([&](QWidget* w) {
            auto* d = qobject_cast<TfCompensarDias*>(w);
            EXPECT_NE(d, nullptr);
            if (!d) return int(plat::mrCancel);
            d->Show();
            QCoreApplication::processEvents();
            age(d);
            d->close();
            return int(plat::mrOk);
        });
        Clica(lista->btnCompensar);
        DefineExibidorModal(nullptr);
    }

    std::unique_ptr<TfAdministrarBancoHoras> lista;
};

} // namespace

// ---------------------------------------------------------------- the routines

TEST_F(BancoHoras, RescisaoValeSoOsDiasPendentes)
{
    // June 2023 in Salvador: 4 Sundays, São João, 25 working days. Two days of
    // 2 h x 10,00 x 1,5 = 60,00; reflex 5 x 60,00 / 25 = 12,00.
    TRegBancoHoras r = ValorRescisao();
    EXPECT_DOUBLE_EQ(r.VrHorasExtras, 60.00);
    EXPECT_DOUBLE_EQ(r.VrDSRHorasExtras, 12.00);

    CompensaDiasBancoHoras(*dac, "10", {D(7, 7, 2023)}, D(21, 7, 2023));
    r = ValorRescisao();
    EXPECT_DOUBLE_EQ(r.VrHorasExtras, 30.00);
    EXPECT_DOUBLE_EQ(r.VrDSRHorasExtras, 6.00);

    ExcluiOcorrenciaBancoHoras(*dac, "10", D(6, 7, 2023));
    r = ValorRescisao();
    EXPECT_DOUBLE_EQ(r.VrHorasExtras, 0);
    EXPECT_DOUBLE_EQ(r.VrDSRHorasExtras, 0);
    EXPECT_EQ(Banco(), QStringList{"07/07/2023;Compensado;21/07/2023;2;07/07/2024"});
}

TEST_F(BancoHoras, FalhaNaCompensacaoDesfazTodosOsDias)
{
    FalhaNaSegundaEscrita();
    const QStringList antes = Banco();
    try {
        CompensaDiasBancoHoras(*dac, "10", {D(6, 7, 2023), D(7, 7, 2023)}, D(21, 7, 2023));
        ADD_FAILURE() << "devia falhar";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Erro ao processar banco de horas!");
    }
    EXPECT_EQ(Banco(), antes);
    // The module is usable again: the next write starts a transaction of its own.
    CompensaDiasBancoHoras(*dac, "10", {D(6, 7, 2023)}, D(21, 7, 2023));
    EXPECT_EQ(Banco().first(), "06/07/2023;Compensado;21/07/2023;2;06/07/2024");
}

// ---------------------------------------------------------------- the compensation window

TEST_F(BancoHoras, CompensaEDesfazPelaJanela)
{
    AbreLista();
    ASSERT_TRUE(lista->DataSet()->Locate("MATRICULA;DATA", QVariantList{10, D(7, 7, 2023)}));
    HelpContextPadrao = 0;
    Compensa([&](TfCompensarDias* d) {
        EXPECT_EQ(d->windowTitle(), "Compensar Dias");
        EXPECT_EQ(HelpContextPadrao, 526);
        EXPECT_FALSE(d->RzToolBar->isVisible());
        EXPECT_EQ(d->edMatricula->text(), "10");
        EXPECT_EQ(d->edNoEmpregado->text(), "Ana");
        EXPECT_EQ(d->edDtAdmissao->text(), "01/02/2023");
        EXPECT_EQ(d->edDtRescisao->text(), "");
        EXPECT_FALSE(d->lbMensagem->isVisible());
        ASSERT_EQ(d->cdsData->RecordCount(), 2);
        // By date, the balance as one figure, nothing ticked.
        d->cdsData->First();
        EXPECT_EQ(d->cdsData->FieldByName("DATA")->AsString(), "06/07/2023");
        EXPECT_EQ(d->cdsData->FieldByName("SITUACAO")->AsString(), "Pendente");
        EXPECT_EQ(d->cdsData->FieldByName("SALDO_HORAS")->DisplayText(), "2,00");
        EXPECT_EQ(d->cdsData->FieldByName("DT_VENCIMENTO")->AsString(), "06/07/2024");
        EXPECT_TRUE(d->cdsData->FieldByName("COMPENSAR")->IsNull());

        // Only the tick can be changed.
        const QModelIndex dia = d->grdData->model()->index(0, d->dsData->Modelo()->ColunaDoCampo("DATA"));
        EXPECT_FALSE(d->grdData->model()->flags(dia) & Qt::ItemIsEditable);

        Marca(d, 0);
        Marca(d, 1);
        Digita(d->edDtReferencia, "21072023");
        Sai(d->edDtReferencia);
        Clica(d->btnProcessar);
        // Done, it says what it wrote.
        EXPECT_EQ(Mensagens(), QStringList{"2 dias compensados na data de referência 21/07/2023."});
        SeamTeste().chamadas.clear();
        // Read again: the ticks are gone.
        d->cdsData->First();
        EXPECT_EQ(d->cdsData->FieldByName("SITUACAO")->AsString(), "Compensado");
        EXPECT_EQ(d->cdsData->FieldByName("DT_REFERENCIA")->AsString(), "21/07/2023");
        EXPECT_TRUE(d->cdsData->FieldByName("COMPENSAR")->IsNull());
    });
    // Balances and due dates stay as the card wrote them.
    EXPECT_EQ(Banco(), (QStringList{"06/07/2023;Compensado;21/07/2023;2;06/07/2024",
                                    "07/07/2023;Compensado;21/07/2023;2;07/07/2024"}));
    EXPECT_EQ(HelpContextPadrao, 525);
    EXPECT_EQ(Listadas().mid(0, 2), (QStringList{"10 06/07/2023 Compensado", "10 07/07/2023 Compensado"}));

    // The day off is "Compensado" for the overtime card, which locks it.
    QString situacao;
    RecuperaSituacaoBancoHoras("10", "21/07/2023", situacao);
    EXPECT_EQ(situacao, "Compensado");
    TCartaoPontoNormal cartao(*dac);
    cartao.VerificaEmpregado("10");
    cartao.CarregaMes("10", 7, 2023);
    int folgas = 0;
    for (const TDiaPonto& d : DiasGradePonto(*cartao.cdsData))
        if (d.Data == D(21, 7, 2023)) {
            ++folgas;
            EXPECT_EQ(d.Situacao, "Compensado");
            EXPECT_FALSE(DiaEditavel(d));
        }
    EXPECT_EQ(folgas, 1);
    // Compensated days are not paid at termination.
    EXPECT_DOUBLE_EQ(ValorRescisao().VrHorasExtras, 0);

    // A compensated day ticked with the reference empty goes back to pending;
    // "Processar" with nothing ticked writes nothing, and says so.
    SeamTeste().chamadas.clear();
    Compensa([&](TfCompensarDias* d) {
        Marca(d, 1);
        // A reference that is no date is not taken for an empty one.
        Digita(d->edDtReferencia, "31022023");
        Clica(d->btnProcessar);
        EXPECT_EQ(Mensagens(),
                  QStringList{"O campo \"Data Referência\" não aceita \"31/02/2023\", que não é uma data válida!"});
        EXPECT_EQ(Banco()[1], "07/07/2023;Compensado;21/07/2023;2;07/07/2024");
        SeamTeste().chamadas.clear();
        Digita(d->edDtReferencia, "");
        Clica(d->btnProcessar);
        EXPECT_EQ(Banco(), (QStringList{"06/07/2023;Compensado;21/07/2023;2;06/07/2024",
                                        "07/07/2023;Pendente;;2;07/07/2024"}));
        EXPECT_EQ(Mensagens(), QStringList{"Compensação anulada: 1 dia voltou a ficar pendente."});
        SeamTeste().chamadas.clear();
        const QStringList antes = Banco();
        Clica(d->btnProcessar);
        EXPECT_EQ(Mensagens(), QStringList{"Nenhum dia marcado na coluna \"Compensar\"! Nada foi gravado."});
        EXPECT_EQ(Banco(), antes);
    });
    EXPECT_EQ(Banco(), (QStringList{"06/07/2023;Compensado;21/07/2023;2;06/07/2024",
                                    "07/07/2023;Pendente;;2;07/07/2024"}));
    const TRegBancoHoras r = ValorRescisao();
    EXPECT_DOUBLE_EQ(r.VrHorasExtras, 30.00);
    EXPECT_DOUBLE_EQ(r.VrDSRHorasExtras, 6.00);
}

// With no day in the list (an empty hour bank, or none in the filter), "Compensar
// Dias" says there is nothing to compensate instead of doing nothing.
TEST_F(BancoHoras, BancoVazioDizQueNaoHaDiasACompensar)
{
    Executa({"delete from BANCO_HORAS"});
    AbreLista();
    ASSERT_TRUE(lista->DataSet()->IsEmpty());
    SeamTeste().chamadas.clear();
    bool abriu = false;
    DefineExibidorModal([&](QWidget*) {
        abriu = true;
        return int(plat::mrCancel);
    });
    Clica(lista->btnCompensar);
    DefineExibidorModal(nullptr);
    EXPECT_FALSE(abriu);
    EXPECT_EQ(Mensagens(), QStringList{"Não há dias no banco de horas da lista para compensar!"});
}

TEST_F(BancoHoras, ContratoRescindidoNaoCompensa)
{
    Executa({"update EMPREGADO set DT_DEMISSAO = '31.07.2023' where MATRICULA = 10"});
    AbreLista();
    const QStringList antes = Banco();
    Compensa([&](TfCompensarDias* d) {
        EXPECT_EQ(d->edDtRescisao->text(), "31/07/2023");
        Marca(d, 0);
        Digita(d->edDtReferencia, "21072023");
        Clica(d->btnProcessar);
        EXPECT_TRUE(d->lbMensagem->isVisible());
        EXPECT_EQ(d->lbMensagem->text(), "Contrato rescindido! Operação não permitida!");
        // Said in the window, not in a message box.
        EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join("|").toStdString();
    });
    EXPECT_EQ(Banco(), antes);
}

TEST_F(BancoHoras, FalhaNaJanelaDesfazEAvisa)
{
    FalhaNaSegundaEscrita();
    AbreLista();
    const QStringList antes = Banco();
    Compensa([&](TfCompensarDias* d) {
        Marca(d, 0);
        Marca(d, 1);
        Digita(d->edDtReferencia, "21072023");
        Clica(d->btnProcessar);
        EXPECT_EQ(Mensagens(), QStringList{"Erro ao processar banco de horas!"});
    });
    EXPECT_EQ(Banco(), antes);
}

TEST_F(BancoHoras, EmpregadoDigitadoNaJanela)
{
    AbreLista();
    Compensa([&](TfCompensarDias* d) {
        // A number that is no employee's: said, and the days shown before are gone,
        // so that nothing of Ana's can be written under it.
        Digita(d->edMatricula, "99");
        Sai(d->edMatricula);
        EXPECT_EQ(Mensagens(), QStringList{"Empregado \"99\" não registrado!"});
        EXPECT_EQ(d->cdsData->RecordCount(), 0);
        EXPECT_EQ(d->edDtAdmissao->text(), "");
        SeamTeste().chamadas.clear();
        Digita(d->edMatricula, "");
        Clica(d->btnProcessar);
        EXPECT_EQ(Mensagens(), QStringList{"O campo \"Matrícula\" deve conter valor!"});
        // Another employee's days.
        SeamTeste().chamadas.clear();
        Digita(d->edMatricula, "12");
        Sai(d->edMatricula);
        EXPECT_EQ(d->edNoEmpregado->text(), "Carla");
        ASSERT_EQ(d->cdsData->RecordCount(), 1);
        EXPECT_EQ(d->cdsData->FieldByName("SALDO_HORAS")->AsFloat(), 3);
    });
}

// A number nobody has typed over Ana's, a day of hers ticked, and "Processar"
// clicked: the refusal is said once, and no day is compensated.
TEST_F(BancoHoras, NumeroRecusadoNoCliqueDitoUmaVez)
{
    AbreLista();
    const QStringList antes = Banco();
    Compensa([&](TfCompensarDias* d) {
        QApplication::setActiveWindow(d);
        Marca(d, 0);
        Digita(d->edMatricula, "99");
        SeamTeste().chamadas.clear();
        Clica(d->btnProcessar);
        EXPECT_EQ(Mensagens(), QStringList{"Empregado \"99\" não registrado!"});
    });
    EXPECT_EQ(Banco(), antes);
}

// The registration typed and "Data Referência" clicked: the date typed next goes
// there, not to the days' grid (the registration's exit leaves the focus where
// the click put it); with the Tab key the days are next.
TEST_F(BancoHoras, CliqueDepoisDaMatriculaRecebeOQueSeDigita)
{
    AbreLista();
    Compensa([&](TfCompensarDias* d) {
        QApplication::setActiveWindow(d);
        Digita(d->edMatricula, "12");
        QTest::mouseClick(d->edDtReferencia, Qt::LeftButton);
        QCoreApplication::processEvents();
        EXPECT_EQ(d->edNoEmpregado->text(), "Carla");
        EXPECT_TRUE(d->edDtReferencia->hasFocus());
        QTest::keyClicks(static_cast<QWidget*>(nullptr), "21072023");
        EXPECT_EQ(d->edDtReferencia->text(), "21072023");
        Digita(d->edMatricula, "10");
        Sai(d->edMatricula);
        EXPECT_EQ(d->edNoEmpregado->text(), "Ana");
        EXPECT_TRUE(d->grdData->hasFocus());
        EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join("|").toStdString();
    });
}

// ---------------------------------------------------------------- the list

TEST_F(BancoHoras, ListaFiltrosEDetalhe)
{
    Executa({"update EMPREGADO set SITUACAO = 'D' where MATRICULA = 12"});
    AbreLista();
    EXPECT_EQ(lista->windowTitle(), "Administrar Banco de Horas");
    EXPECT_EQ(lista->HelpContext, 525);
    EXPECT_EQ(Listadas(), (QStringList{"10 06/07/2023 Pendente", "10 07/07/2023 Pendente", "11 03/07/2023 Pendente",
                                       "12 01/07/2023 Pendente"}));
    QStringList titulos;
    for (int c = 0; c < lista->DBGrid->model()->columnCount(); ++c)
        titulos << lista->DBGrid->model()->headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(titulos, (QStringList{"Matrícula", "Data Hora Extra", "Dia Semana", "Ocorrência", "Situação",
                                    "Empregado"}));
    // The detail tab shows the row's other columns.
    EXPECT_TRUE(lista->RzPageControl->isTabVisible(lista->RzPageControl->indexOf(lista->tabRegistro)));
    auto* pcNormal = lista->findChild<QLineEdit*>("edPcHoNormal");
    ASSERT_NE(pcNormal, nullptr);
    EXPECT_EQ(pcNormal->text(), "50,00");
    EXPECT_TRUE(pcNormal->isReadOnly());
    EXPECT_EQ(lista->findChild<QLineEdit*>("edDtVencimento")->text(), "06/07/2024");

    // Active employees only, kept for the next opening.
    lista->chkApenasAtivos->click();
    EXPECT_EQ(Listadas().size(), 3);
    EXPECT_FALSE(Listadas().contains("12 01/07/2023 Pendente"));
    lista.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    AbreLista();
    EXPECT_TRUE(lista->chkApenasAtivos->isChecked());
    EXPECT_EQ(Listadas().size(), 3);

    // Rows from a date on.
    lista->RzPageFiltros->setCurrentWidget(lista->tabFiltros);
    Digita(lista->edDataF, "06072023");
    Sai(lista->edDataF);
    EXPECT_EQ(Listadas(), (QStringList{"10 06/07/2023 Pendente", "10 07/07/2023 Pendente"}));
    // Refreshing keeps both filters.
    Clica(lista->btnRefresh);
    EXPECT_EQ(Listadas().size(), 2);
}

TEST_F(BancoHoras, ExcluiOcorrenciaDaLista)
{
    AbreLista();
    ASSERT_TRUE(lista->DataSet()->Locate("MATRICULA;DATA", QVariantList{10, D(6, 7, 2023)}));
    // Yes has the focus; "No" keeps the row.
    SeamTeste().respostas = {plat::mrNo};
    Clica(lista->btnExcluirOcorrencia);
    EXPECT_EQ(Mensagens(), QStringList{"Eliminar a ocorrência selecionada?"});
    EXPECT_EQ(SeamTeste().chamadas.back().padrao, plat::mbYes);
    EXPECT_EQ(Banco().size(), 2);

    SeamTeste().respostas = {plat::mrYes};
    Clica(lista->btnExcluirOcorrencia);
    EXPECT_EQ(Banco(), QStringList{"07/07/2023;Pendente;;2;07/07/2024"});
    EXPECT_EQ(Listadas(), (QStringList{"10 07/07/2023 Pendente", "11 03/07/2023 Pendente", "12 01/07/2023 Pendente"}));
    const TRegBancoHoras r = ValorRescisao();
    EXPECT_DOUBLE_EQ(r.VrHorasExtras, 30.00);
    EXPECT_DOUBLE_EQ(r.VrDSRHorasExtras, 6.00);
    // Gone from the compensation window too.
    ASSERT_TRUE(lista->DataSet()->Locate("MATRICULA", 10));
    Compensa([&](TfCompensarDias* d) { EXPECT_EQ(d->cdsData->RecordCount(), 1); });
}

TEST_F(BancoHoras, FalhaNaExclusaoDesfazEReleALista)
{
    Executa({"create exception E_FALHA_TESTE 'falha de teste'",
             "create trigger T_FALHA_TESTE for BANCO_HORAS before delete as begin exception E_FALHA_TESTE; end"});
    AbreLista();
    Executa({"update BANCO_HORAS set SITUACAO = 'Compensado' where MATRICULA = 11"});
    SeamTeste().respostas = {plat::mrYes};
    Clica(lista->btnExcluirOcorrencia);
    EXPECT_EQ(Mensagens(), (QStringList{"Eliminar a ocorrência selecionada?", "Erro ao processar banco de horas!"}));
    EXPECT_EQ(Banco().size(), 2);
    // Read again all the same: the change made meanwhile shows.
    EXPECT_TRUE(Listadas().contains("11 03/07/2023 Compensado"));
}

TEST_F(BancoHoras, RegistradaNoLugarDaSubstituta)
{
    RegistraJanelaPrincipal();
    RegistraJanelasPonto();
    const FabricaJanela* fab = ProcuraJanela("fAdministrarBancoHoras");
    ASSERT_NE(fab, nullptr);
    EXPECT_EQ(fab->Classe, "TfAdministrarBancoHoras");
    EXPECT_EQ(fab->ImagemAba, 18);
    EXPECT_EQ(fab->ContextoAjuda, 525);
    EXPECT_EQ(fab->Exibicao, ExibicaoJanela::Aba);
    std::unique_ptr<QWidget> w(CriaJanela("fAdministrarBancoHoras", nullptr));
    ASSERT_NE(w, nullptr);
    EXPECT_STREQ(w->metaObject()->className(), "TfAdministrarBancoHoras");
    EXPECT_EQ(w->objectName(), "fAdministrarBancoHoras");
    EXPECT_EQ(w->windowTitle(), "Administrar Banco de Horas");
}
