#include "vidaeventos.h"
#include "events/janelas/registrarpensaoalimenticia.h"
#include "registers/janelas/editbotao.h"
#include "shell/controles/bsedit.h"
#include "core/base/datahora.h"
#include "testutil.h"
#include <QApplication>
#include <QComboBox>
#include <QTabWidget>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {

using TfPensao = TfRegistrarPensaoAlimenticia;

void Clica(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
void Sai(QWidget* w) { QTest::keyClick(w, Qt::Key_Tab); }
QStringList Mensagens() { return SeamTeste().Mensagens(); }
// Chosen as the user chooses in the drop-down.
void Escolhe(QComboBox* c, const QString& texto)
{
    c->setCurrentIndex(c->findText(texto));
    emit c->activated(c->currentIndex());
}

// A beneficiary of employee 20 from 01/2024: the percentage, the fixed amount and
// the three flags (salary, 13th, vacation) as chosen.
void Inclui(TfPensao* f, const char* nome, const char* percentual, const char* valor, const char* flags)
{
    Clica(f->btnIncluir);
    Digita(f->edMatricula, "20");
    Sai(f->edMatricula);
    Digita(f->edBeneficiario, nome);
    Digita(f->edPercentual, percentual);
    Sai(f->edPercentual);
    Digita(f->edValor, valor);
    Sai(f->edValor);
    Digita(f->edAnoInicio, "2024");
    Digita(f->edMesInicio, "1");
    Sai(f->edMesInicio);
    const QString f3 = QString::fromLatin1(flags);
    Escolhe(f->edIcSalario, f3.mid(0, 1));
    Escolhe(f->edIcDecimo, f3.mid(1, 1));
    Escolhe(f->edIcFerias, f3.mid(2, 1));
}

} // namespace

class PensaoAlimenticia : public VidaEventos {
protected:
    void TearDown() override
    {
        DefineDataAtual(0);
        VidaEventos::TearDown();
    }
    // "id;percent;amount;flags;situation;DT_REF" of employee 20's beneficiary.
    QString Linha(int id)
    {
        return Le(QStringLiteral("select ID_BENEFICIARIO || ';' || cast(PERCENTUAL as numeric(18, 2)) || ';' || "
                                 "cast(VALOR as numeric(18, 2)) || ';' || IC_SALARIO || IC_DECIMO || IC_FERIAS || ';' || "
                                 "trim(SITUACAO) || ';' || coalesce(DT_REF, '') from PENSAO_ALIMENTICIA "
                                 "where MATRICULA = 20 and ID_BENEFICIARIO = %1")
                      .arg(id));
    }
    // What the payroll withholds for employee 20 in the month and kind: "id:fixed" each.
    QStringList Devidas(const char* ano, const char* mes, const char* indicador)
    {
        const TRegArrayPensao r = dac->RecuperaRegArrayPensao("20", ano, mes, indicador, "Default");
        QStringList l;
        for (int i = 0; i < r.Quantidade; ++i)
            l << QStringLiteral("%1:%2").arg(r.IdBeneficiario[i]).arg(r.ValorFixo[i]);
        return l;
    }
};

TEST_F(PensaoAlimenticia, GravacaoNormalizaValoresENumeraBeneficiarios)
{
    DefineDataAtual(EncodeDate(2025, 1, 15));
    auto* f = Abre<TfPensao>();
    EXPECT_EQ(f->windowTitle(), "Registrar Pensão Alimentícia");
    EXPECT_EQ(f->HelpContext, 270);
    EXPECT_EQ(f->KeyNames(), "MATRICULA;ID_BENEFICIARIO");
    // January proposes December of the year before for an event.
    EXPECT_EQ(f->edMesEvento->text(), "12");
    EXPECT_EQ(f->edAnoEvento->text(), "2024");

    Clica(f->btnIncluir);
    EXPECT_EQ(f->edIncidencia->currentText(), "RL");
    EXPECT_EQ(f->edAnoInicio->text(), "2025");
    EXPECT_EQ(f->edMesInicio->text(), "1");
    EXPECT_EQ(f->edSituacao->text().trimmed(), "Registrada");
    EXPECT_EQ(f->edIcSalario->currentText() + f->edIcDecimo->currentText() + f->edIcFerias->currentText(), "SSS");
    EXPECT_TRUE(f->edIdBeneficiario->isReadOnly());
    ASSERT_TRUE(f->grab().save(PastaBuild() + "eventos-pensao-alimenticia.png"));
    Clica(f->btnCancelar);

    // A percentage wins over an amount given with it; a fixed amount alone is due on
    // the salary and on the kinds chosen.
    Inclui(f, "Ana", "30", "500", "NNS");
    Clica(f->btnSalvar);
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join("|").toStdString();
    EXPECT_EQ(Linha(1), "1;30.00;0.00;SNS;Registrada;2024-01-01");
    Inclui(f, "Bia", "0", "800", "NSN");
    Clica(f->btnSalvar);
    EXPECT_EQ(Linha(2), "2;0.00;800.00;SSN;Registrada;2024-01-01");

    // Neither: nothing saved, the percentage to fill.
    Inclui(f, "Caio", "0", "0", "SSS");
    Clica(f->btnSalvar);
    EXPECT_EQ(Mensagens(), QStringList{"O campo PERCENTUAL ou VALOR deve ser preenchido!"});
    EXPECT_EQ(QApplication::focusWidget(), f->edPercentual);
    EXPECT_EQ(f->DataSet()->State(), dsInsert);
    Digita(f->edPercentual, "10");
    Sai(f->edPercentual);
    SeamTeste().chamadas.clear();
    Clica(f->btnSalvar);
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join("|").toStdString();
    EXPECT_EQ(Linha(3), "3;10.00;0.00;SSS;Registrada;2024-01-01");

    // A start month that is no month stops the save.
    Inclui(f, "Davi", "5", "0", "SSS");
    Digita(f->edMesInicio, "13");
    SeamTeste().chamadas.clear();
    Clica(f->btnSalvar);
    EXPECT_EQ(Mensagens(), QStringList{"Erro em edMesInicioExit!"});
    EXPECT_EQ(f->DataSet()->State(), dsInsert);
    Clica(f->btnCancelar);

    // The next number follows the highest, also after one in the middle is deleted.
    ASSERT_TRUE(f->DataSet()->Locate("ID_BENEFICIARIO", 2));
    SeamTeste().respostas = {plat::mrYes};
    Clica(f->btnExcluir);
    Inclui(f, "Eva", "0", "100", "SSS");
    SeamTeste().chamadas.clear();
    Clica(f->btnSalvar);
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join("|").toStdString();
    EXPECT_EQ(Coluna("select ID_BENEFICIARIO from PENSAO_ALIMENTICIA where MATRICULA = 20 order by 1"),
              (QStringList{"1", "3", "4"}));
    delete f;
}

// A percentage above 100 would withhold more than the base it is taken from: the
// save is refused and nothing is stored; 100 is taken.
TEST_F(PensaoAlimenticia, PercentualAcimaDeCemRecusado)
{
    auto* f = Abre<TfPensao>();
    Inclui(f, "Ana", "150", "0", "SSS");
    SeamTeste().chamadas.clear();
    Clica(f->btnSalvar);
    EXPECT_EQ(Mensagens(), QStringList{"O Percentual não pode ser maior que 100: a pensão não pode levar mais do que a "
                                       "base sobre a qual é calculada."});
    EXPECT_EQ(QApplication::focusWidget(), f->edPercentual);
    EXPECT_EQ(f->DataSet()->State(), dsInsert);
    EXPECT_EQ(Le("select count(*) from PENSAO_ALIMENTICIA"), "0");
    Digita(f->edPercentual, "100");
    Sai(f->edPercentual);
    SeamTeste().chamadas.clear();
    Clica(f->btnSalvar);
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join("|").toStdString();
    EXPECT_EQ(Linha(1), "1;100.00;0.00;SSS;Registrada;2024-01-01");
    delete f;
}

TEST_F(PensaoAlimenticia, SuspenderReativarECancelarComoAFolhaOsLe)
{
    Executa({"insert into PENSAO_ALIMENTICIA (MATRICULA, ID_BENEFICIARIO, BENEFICIARIO, PERCENTUAL, INCIDENCIA, "
             "VALOR, ANO_INICIO, MES_INICIO, SITUACAO, DT_REF, CPF, IC_SALARIO, IC_DECIMO, IC_FERIAS) values "
             "(20, 1, 'Ana', 0, 'RL', 800, 2024, 1, 'Registrada', '01.01.2024', '12345678909', 'S', 'S', 'N')"});
    DefineDataAtual(EncodeDate(2025, 7, 10));
    auto* f = Abre<TfPensao>();
    EXPECT_EQ(f->edMesEvento->text(), "6");
    EXPECT_EQ(f->edAnoEvento->text(), "2025");
    // The fixed 800,00 is withheld from its start month on the salary and the 13th.
    EXPECT_EQ(Devidas("2024", "1", "IC_SALARIO"), QStringList{"1:800"});
    EXPECT_EQ(Devidas("2024", "1", "IC_DECIMO"), QStringList{"1:800"});
    EXPECT_EQ(Devidas("2024", "1", "IC_FERIAS"), QStringList{});
    EXPECT_EQ(Devidas("2023", "12", "IC_SALARIO"), QStringList{});

    // The buttons stand above the row's edits.
    f->RzPageControl->setCurrentWidget(f->tabRegistro);
    // Each button asks first; No does nothing.
    SeamTeste().respostas = {plat::mrNo};
    Clica(f->btnCancelarPensao);
    EXPECT_EQ(Mensagens(), QStringList{"Cancelar a pensão?"});
    EXPECT_EQ(SeamTeste().chamadas.back().padrao, plat::mbYes);
    EXPECT_EQ(Linha(1), "1;0.00;800.00;SSN;Registrada;2024-01-01");

    // Suspension needs its month and year.
    struct Caso {
        const char* mes;
        const char* ano;
        const char* mensagem;
        QWidget* foco;
    };
    const Caso casos[] = {{"", "2024", "Preencha o mês da suspensão!", f->edMesEvento},
                          {"6", "", "Preencha o ano da suspensão!", f->edAnoEvento}};
    for (const Caso& c : casos) {
        for (auto [edit, texto] : {std::pair{f->edMesEvento, c.mes}, std::pair{f->edAnoEvento, c.ano}}) {
            Digita(edit, texto);
            if (!*texto) QTest::keyClick(edit, Qt::Key_Delete);
        }
        SeamTeste().chamadas.clear();
        SeamTeste().respostas = {plat::mrYes};
        Clica(f->btnSuspenderPensao);
        EXPECT_EQ(Mensagens(), (QStringList{"Suspender a pensão?", QString::fromUtf8(c.mensagem)}));
        EXPECT_EQ(QApplication::focusWidget(), c.foco);
        EXPECT_EQ(Linha(1), "1;0.00;800.00;SSN;Registrada;2024-01-01");
    }

    // Suspended from 06/2024: due in May, not in June.
    Digita(f->edMesEvento, "6");
    Digita(f->edAnoEvento, "2024");
    SeamTeste().chamadas.clear();
    SeamTeste().respostas = {plat::mrYes};
    Clica(f->btnSuspenderPensao);
    EXPECT_EQ(Mensagens(), QStringList{"Suspender a pensão?"});
    EXPECT_EQ(Linha(1), "1;0.00;800.00;SSN;Suspensa;2024-06-01");
    EXPECT_EQ(f->edSituacao->text().trimmed(), "Suspensa");
    EXPECT_EQ(Devidas("2024", "5", "IC_SALARIO"), QStringList{"1:800"});
    EXPECT_EQ(Devidas("2024", "6", "IC_SALARIO"), QStringList{});

    // Correcting the CPF keeps the suspension and its month.
    Clica(f->btnAlterar);
    EXPECT_EQ(QApplication::focusWidget(), f->edBeneficiario);
    Digita(f->edCPF, "98765432100");
    Sai(f->edCPF);
    SeamTeste().chamadas.clear();
    Clica(f->btnSalvar);
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join("|").toStdString();
    EXPECT_EQ(Le("select CPF from PENSAO_ALIMENTICIA where MATRICULA = 20"), "98765432100");
    EXPECT_EQ(Linha(1), "1;0.00;800.00;SSN;Suspensa;2024-06-01");

    // Reactivated: due again from its start month, not from the reactivation.
    SeamTeste().respostas = {plat::mrYes};
    Clica(f->btnReativarPensao);
    EXPECT_EQ(Linha(1), "1;0.00;800.00;SSN;Registrada;2024-01-01");
    EXPECT_EQ(Devidas("2024", "6", "IC_SALARIO"), QStringList{"1:800"});

    // Cancelled today: still due for the months begun before it, so that they are
    // paid the same when processed again, and for none after.
    SeamTeste().respostas = {plat::mrYes};
    Clica(f->btnCancelarPensao);
    EXPECT_EQ(Linha(1), "1;0.00;800.00;SSN;Cancelada;2025-07-10");
    for (const char* mes : {"1", "6", "12"}) EXPECT_EQ(Devidas("2024", mes, "IC_SALARIO"), QStringList{"1:800"}) << mes;
    EXPECT_EQ(Devidas("2025", "7", "IC_SALARIO"), QStringList{"1:800"});
    EXPECT_EQ(Devidas("2025", "8", "IC_SALARIO"), QStringList{});
    EXPECT_EQ(f->DataSet()->FieldByName("ID_BENEFICIARIO")->AsInteger(), 1);
    delete f;
}

TEST_F(PensaoAlimenticia, BotoesDeSituacaoSemLinhaNaoFazemNada)
{
    auto* f = Abre<TfPensao>();
    ASSERT_TRUE(f->DataSet()->IsEmpty());
    for (QPushButton* b : {f->btnSuspenderPensao, f->btnCancelarPensao, f->btnReativarPensao}) Clica(b);
    EXPECT_TRUE(SeamTeste().chamadas.empty());
    EXPECT_EQ(Le("select count(*) from PENSAO_ALIMENTICIA"), "0");
    delete f;
}
