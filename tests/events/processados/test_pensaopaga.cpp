#include "registrospagos.h"
#include "events/janelas/registrarpensaoalimenticia.h"
#include "registers/janelas/editbotao.h"
#include "shell/controles/bsedit.h"
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

// The alimony register over orders the salary runs already withheld: a suspension
// from a paid month is refused, a cancellation keeps the months before it due, and
// an order a payment took is not deleted.

namespace {

class PensaoPaga : public RegistrosPagos {
protected:
    // Rita's order to "Lia", a fixed `valor` from 01/2025 on the salary, the 13th
    // and vacations, as beneficiary `id`.
    void Ordem(int id, int valor, int anoInicio = 2025)
    {
        Executa({QStringLiteral("insert into PENSAO_ALIMENTICIA (MATRICULA, ID_BENEFICIARIO, BENEFICIARIO, CPF, "
                                "PERCENTUAL, INCIDENCIA, VALOR, ANO_INICIO, MES_INICIO, SITUACAO, DT_REF, IC_SALARIO, "
                                "IC_DECIMO, IC_FERIAS) values (60, %1, 'Lia', '12345678909', 0, 'RL', %2, %3, 1, "
                                "'Registrada', '01.01.%3', 'S', 'S', 'S')")
                     .arg(id)
                     .arg(valor)
                     .arg(anoInicio)});
    }
    TfRegistrarPensaoAlimenticia* Abre(int id)
    {
        auto* f = TfzForm::Cria<TfRegistrarPensaoAlimenticia>();
        f->Show();
        ::Processa();
        EXPECT_TRUE(f->DataSet()->Locate("MATRICULA;ID_BENEFICIARIO", QVariantList{60, id}));
        f->RzPageControl->setCurrentWidget(f->tabRegistro);
        return f;
    }
    // "situation;DT_REF" of Rita's beneficiary.
    QString Situacao(int id)
    {
        return Le(QStringLiteral("select trim(SITUACAO) || ';' || DT_REF from PENSAO_ALIMENTICIA where MATRICULA = 60 "
                                 "and ID_BENEFICIARIO = %1")
                      .arg(id));
    }
    // The alimony of Rita's salary of the month: the payslip's 2.013 and the
    // order's row, "2.013|PENSAO".
    QString Descontado(int mes)
    {
        return Le(QStringLiteral("select coalesce((select cast(sum(VR_RUBRICA) as numeric(18, 2)) from "
                                 "CONTRACHEQUE_SALARIO where MATRICULA = 60 and ANO = 2025 and MES = %1 and "
                                 "ID_RUBRICA = '2.013'), 0) || '|' || coalesce((select cast(sum(VR_PENSAO) as "
                                 "numeric(18, 2)) from PENSAO where MATRICULA = 60 and ANO_REFERENCIA = 2025 and "
                                 "MES_REFERENCIA = %1 and ID_REFERENCIA = 1), 0) from RDB$DATABASE")
                      .arg(mes));
    }
    // What the payroll withholds of Rita's orders in a salary month: "id:fixed" each.
    QStringList Devidas(int mes)
    {
        const TRegArrayPensao r = dac->RecuperaRegArrayPensao("60", "2025", QString::number(mes), "IC_SALARIO",
                                                              "Default");
        QStringList l;
        for (int i = 0; i < r.Quantidade; ++i) l << QStringLiteral("%1:%2").arg(r.IdBeneficiario[i]).arg(r.ValorFixo[i]);
        return l;
    }
};

} // namespace

// The 500,00 withheld in May and June. A suspension from April or from June would
// take June's 500,00 back when June is processed again, though the beneficiary has
// it: refused naming June, the order as it was. From July it is taken, and June
// processed again still withholds it.
TEST_F(PensaoPaga, SuspensaoDesdeMesJaDescontadoRecusada)
{
    Ordem(1, 500);
    Salario(5, 2025, "Rita Alves");
    Salario(6, 2025, "Rita Alves");
    ASSERT_EQ(Descontado(6), "500.00|500.00");
    DefineDataAtual(EncodeDate(2025, 7, 10));
    auto* f = Abre(1);
    const QString recusa =
        "A pensão já foi descontada até 06/2025. A suspensão só vale a partir de um mês sem pagamento processado: "
        "informe um mês posterior a 06/2025. Para suspendê-la em meses já pagos, exclua antes esses pagamentos nos "
        "históricos e processe-os de novo.";
    struct Caso {
        const char* mes;
        QStringList mensagens;
        const char* situacao;
    };
    const Caso casos[] = {
        {"4", {"Suspender a pensão?", recusa}, "Registrada;2025-01-01"},
        {"6", {"Suspender a pensão?", recusa}, "Registrada;2025-01-01"},
        {"7", {"Suspender a pensão?"}, "Suspensa;2025-07-01"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mes);
        Digita(f->edMesEvento, c.mes);
        Digita(f->edAnoEvento, "2025");
        SeamTeste().chamadas.clear();
        SeamTeste().respostas = {plat::mrYes};
        Clica(f->btnSuspenderPensao);
        EXPECT_EQ(Mensagens(), c.mensagens);
        EXPECT_EQ(Situacao(1), c.situacao);
        if (c.mensagens.size() == 2) EXPECT_EQ(QApplication::focusWidget(), f->edMesEvento);
    }
    delete f;
    Salario(6, 2025, "Rita Alves");
    EXPECT_EQ(Descontado(6), "500.00|500.00");
    EXPECT_EQ(Devidas(7), QStringList{});
}

// A fixed 500,00 withheld in May; the order cancelled on 15/06/2025. May processed
// again keeps its 2.013 and its alimony row: a cancelled order stays due for the
// months begun before the cancellation, as a suspended one does, and no later one.
TEST_F(PensaoPaga, CanceladaContinuaDevidaNosMesesAnteriores)
{
    Ordem(1, 500);
    Salario(5, 2025, "Rita Alves");
    ASSERT_EQ(Descontado(5), "500.00|500.00");
    DefineDataAtual(EncodeDate(2025, 6, 15));
    auto* f = Abre(1);
    SeamTeste().chamadas.clear();
    SeamTeste().respostas = {plat::mrYes};
    Clica(f->btnCancelarPensao);
    EXPECT_EQ(Mensagens(), QStringList{"Cancelar a pensão?"});
    EXPECT_EQ(Situacao(1), "Cancelada;2025-06-15");
    delete f;

    Salario(5, 2025, "Rita Alves");
    EXPECT_EQ(Descontado(5), "500.00|500.00");
    EXPECT_EQ(Devidas(6), QStringList{"1:500"});
    EXPECT_EQ(Devidas(7), QStringList{});
}

// Order 1 withheld in June and July: "Excluir" refuses at once, pointing to
// cancelling or suspending, and the order and what it withheld stay. Order 2,
// from 2026, was never withheld: it is deleted after the usual question.
TEST_F(PensaoPaga, OrdemJaDescontadaNaoEExcluida)
{
    Ordem(1, 500);
    Ordem(2, 300, 2026);
    Salario(6, 2025, "Rita Alves");
    Salario(7, 2025, "Rita Alves");
    auto* f = Abre(1);
    SeamTeste().chamadas.clear();
    SeamTeste().respostas = {plat::mrYes};
    Clica(f->btnExcluir);
    EXPECT_EQ(Mensagens(), QStringList{"A pensão já foi descontada em pagamentos processados (até 07/2025) e não pode "
                                       "ser excluída: os contracheques, as guias e o informe de rendimentos contam "
                                       "com esses descontos. Para encerrá-la, use \"Cancelar Pensão\" ou \"Suspender "
                                       "a partir de:\"."});
    EXPECT_EQ(Conta("PENSAO_ALIMENTICIA", 60), 2);
    EXPECT_EQ(Descontado(6), "500.00|500.00");
    EXPECT_EQ(Descontado(7), "500.00|500.00");

    ASSERT_TRUE(f->DataSet()->Locate("MATRICULA;ID_BENEFICIARIO", QVariantList{60, 2}));
    SeamTeste().chamadas.clear();
    SeamTeste().respostas = {plat::mrYes};
    Clica(f->btnExcluir);
    EXPECT_EQ(Mensagens(), QStringList{"Eliminar o registro?"});
    EXPECT_EQ(Coluna("select ID_BENEFICIARIO from PENSAO_ALIMENTICIA where MATRICULA = 60"), QStringList{"1"});
    delete f;
}
