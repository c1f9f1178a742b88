#include "registrospagos.h"
#include "events/janelas/registrarpensaoalimenticia.h"
#include "registers/janelas/editbotao.h"
#include "shell/controles/bsedit.h"
#include <QComboBox>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

// The alimony register over orders the salary runs already withheld: a suspension
// from a paid month is refused, a cancellation keeps the months before it due, an
// order a payment took is not deleted, keeps what it withholds and its start up to
// the first month withheld, and a reactivation leaves the payments made without it
// as they were.

namespace {

class PensaoPaga : public RegistrosPagos {
protected:
    // Rita's order to "Lia", a fixed `valor` from 01/2025 on the salary, the 13th
    // and vacations, as beneficiary `id`.
    void Ordem(int id, int valor, int anoInicio = 2025)
    {
        Executa({OrdemLia(60, id, QStringLiteral("0, 'RL', %1").arg(valor), anoInicio)});
    }
    // `botao` clicked and its question answered Yes, the month of the event typed
    // first when given (of 2025): what was said.
    QStringList ClicaSim(TfRegistrarPensaoAlimenticia* f, QAbstractButton* botao, const char* mesEvento = nullptr)
    {
        if (mesEvento) {
            Digita(f->edMesEvento, mesEvento);
            Digita(f->edAnoEvento, "2025");
        }
        SeamTeste().chamadas.clear();
        SeamTeste().respostas = {plat::mrYes};
        Clica(botao);
        return Mensagens();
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
    // Rita earning 3.000,00 from her admission, and an order of 30 % of her gross
    // pay to "Lia" from `mesInicio`/2025 on the salary, the 13th and vacations.
    void OrdemTrintaPorCento(int mesInicio)
    {
        Executa({"update EMPREGADO set SALARIO = 3000 where MATRICULA = 60",
                 "update ALTERACAO_SALARIAL set SALARIO = 3000 where MATRICULA = 60",
                 OrdemLia(60, 1, "30, 'RB', 0", 2025, mesInicio)});
    }
    // "situation;DT_REF;start;percent;base;amount;flags" of Rita's beneficiary.
    QString Linha(int id)
    {
        return Le(
            QStringLiteral("select trim(SITUACAO) || ';' || DT_REF || ';' || MES_INICIO || '/' || ANO_INICIO || ';' || "
                           "cast(PERCENTUAL as numeric(18, 2)) || ';' || INCIDENCIA || ';' || cast(VALOR as "
                           "numeric(18, 2)) || ';' || IC_SALARIO || IC_DECIMO || IC_FERIAS from PENSAO_ALIMENTICIA "
                           "where MATRICULA = 60 and ID_BENEFICIARIO = %1")
                .arg(id));
    }
    // Rita's net pay of the month: the payslip's total line 8.003.
    QString Liquido(int mes)
    {
        return Le(QStringLiteral("select cast(VR_RUBRICA as numeric(18, 2)) || '' from CONTRACHEQUE_SALARIO where "
                                 "MATRICULA = 60 and ANO = 2025 and MES = %1 and ID_RUBRICA = '8.003'")
                      .arg(mes));
    }
    // The save's notice for Rita's salaries of `meses`.
    static QString Aviso(const char* meses)
    {
        return QStringLiteral("Registro gravado, mas o empregado já tem pagamento processado no período dele: "
                              "salários de %1.\r\nEsses pagamentos não mudam sozinhos: processe novamente %1 para "
                              "que este registro seja considerado.")
            .arg(QString::fromLatin1(meses));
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

// Chosen as the user chooses in the drop-down.
void Escolhe(QComboBox* c, const QString& texto)
{
    c->setCurrentIndex(c->findText(texto));
    emit c->activated(c->currentIndex());
}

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
        EXPECT_EQ(ClicaSim(f, f->btnSuspenderPensao, c.mes), c.mensagens);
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
    EXPECT_EQ(ClicaSim(f, f->btnCancelarPensao), QStringList{"Cancelar a pensão?"});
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
    EXPECT_EQ(ClicaSim(f, f->btnExcluir), QStringList{"A pensão já foi descontada em pagamentos processados (até 07/2025) e não pode "
                                       "ser excluída: os contracheques, as guias e o informe de rendimentos contam "
                                       "com esses descontos. Para encerrá-la, use \"Cancelar Pensão\" ou \"Suspender "
                                       "a partir de:\"."});
    EXPECT_EQ(Conta("PENSAO_ALIMENTICIA", 60), 2);
    EXPECT_EQ(Descontado(6), "500.00|500.00");
    EXPECT_EQ(Descontado(7), "500.00|500.00");

    ASSERT_TRUE(f->DataSet()->Locate("MATRICULA;ID_BENEFICIARIO", QVariantList{60, 2}));
    EXPECT_EQ(ClicaSim(f, f->btnExcluir), QStringList{"Eliminar o registro?"});
    EXPECT_EQ(Coluna("select ID_BENEFICIARIO from PENSAO_ALIMENTICIA where MATRICULA = 60"), QStringList{"1"});
    delete f;
}

// 30 % of 3.000,00 from 05/2025: April paid without it, May and June with 900,00
// each. Through "Alterar": a start after May or a change of what it withholds
// (percentage, base, kinds of pay) is refused, naming the month and, for the
// amounts, the way to change them from July; the row stays as paid. The name, the
// CPF and an earlier start are saved, and the notice names only the payments they
// alter. June processed again still withholds 900,00 (net 1.846,59); April, as the
// notice asks, now withholds them too.
TEST_F(PensaoPaga, OrdemDescontadaGuardaInicioEValores)
{
    OrdemTrintaPorCento(5);
    for (int mes : {4, 5, 6}) Salario(mes, 2025, "Rita Alves");
    ASSERT_EQ(Descontado(4), "0.00|0.00");
    ASSERT_EQ(Descontado(6), "900.00|900.00");
    ASSERT_EQ(Liquido(6), "1846.59");
    DefineDataAtual(EncodeDate(2025, 7, 10));
    auto* f = Abre(1);
    const QString inicio = "A pensão já foi descontada em 05/2025. O início não pode passar desse mês: informe um "
                           "início até 05/2025. Para tirá-la de meses já pagos, exclua antes esses pagamentos nos "
                           "históricos e processe-os de novo.";
    const QString valores = "A pensão já foi descontada em pagamentos processados (até 06/2025): o percentual, a "
                            "incidência, o valor fixo e os pagamentos sobre os quais ela é calculada não podem mais "
                            "ser alterados. Para mudá-los a partir de 07/2025, suspenda esta pensão a partir de "
                            "07/2025 (\"Suspender a partir de:\") e registre uma nova pensão, com os novos valores, a "
                            "partir desse mês. O beneficiário e o CPF podem ser corrigidos aqui.";
    struct Caso {
        const char* mudanca;
        std::function<void()> altera;
        QStringList mensagens;
        QWidget* foco;        // null: saved
        const char* ordem;
    };
    const char* comoPaga = "Registrada;2025-05-01;5/2025;30.00;RB;0.00;SSS";
    const Caso casos[] = {
        {"início 07/2025", [f] { Digita(f->edMesInicio, "7"); }, {inicio}, f->edMesInicio, comoPaga},
        {"início 06/2025", [f] { Digita(f->edMesInicio, "6"); }, {inicio}, f->edMesInicio, comoPaga},
        {"10 %", [f] { Digita(f->edPercentual, "10"); }, {valores}, f->edPercentual, comoPaga},
        {"valor fixo", [f] {
             Digita(f->edPercentual, "0");
             Digita(f->edValor, "900");
         }, {valores}, f->edPercentual, comoPaga},
        {"rendimento líquido", [f] { Escolhe(f->edIncidencia, "RL"); }, {valores}, f->edIncidencia, comoPaga},
        {"sem décimo", [f] { Escolhe(f->edIcDecimo, "N"); }, {valores}, f->edIcDecimo, comoPaga},
        // The payslips, the guide and the income statement name her: May and June.
        {"nome e CPF", [f] {
             Digita(f->edBeneficiario, "Lia Moura");
             Digita(f->edCPF, "98765432100");
         }, {Aviso("05/2025 a 06/2025")}, nullptr, comoPaga},
        // Only April goes from without it to with it.
        {"início 04/2025", [f] { Digita(f->edMesInicio, "4"); }, {Aviso("04/2025")}, nullptr,
         "Registrada;2025-04-01;4/2025;30.00;RB;0.00;SSS"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mudanca);
        Clica(f->btnAlterar);
        c.altera();
        Sai(QApplication::focusWidget());
        SeamTeste().chamadas.clear();
        Clica(f->btnSalvar);
        EXPECT_EQ(Mensagens(), c.mensagens);
        EXPECT_EQ(Linha(1), c.ordem);
        if (c.foco) {
            EXPECT_EQ(QApplication::focusWidget(), c.foco);
            EXPECT_EQ(f->DataSet()->State(), dsEdit);
            Clica(f->btnCancelar);
        } else {
            EXPECT_EQ(f->DataSet()->State(), dsBrowse);
        }
    }
    EXPECT_EQ(Le("select trim(BENEFICIARIO) || ' ' || CPF from PENSAO_ALIMENTICIA where MATRICULA = 60"),
              "Lia Moura 98765432100");
    delete f;

    Salario(6, 2025, "Rita Alves");
    EXPECT_EQ(Descontado(6), "900.00|900.00");
    EXPECT_EQ(Liquido(6), "1846.59");
    EXPECT_EQ(Le("select trim(BENEFICIARIO) from PENSAO where MATRICULA = 60 and MES_REFERENCIA = 6"), "Lia Moura");
    Salario(4, 2025, "Rita Alves");
    EXPECT_EQ(Descontado(4), "900.00|900.00");
}

// 30 % of 3.000,00 from 01/2025, 900,00 withheld in May and June, suspended from
// July, July paid without it. A later suspension month would bring July back under
// it: refused, naming July. "Reativar Pensão" in August leaves July without it and
// the order goes on from August as a new beneficiary number with the same amounts;
// July processed again stays without alimony, June keeps its 900,00, August
// withholds them under the new number, as the 13th and vacations read it. The
// suspended order is not reactivated a second time over the new one; the new one,
// suspended before any payment went without it, is reactivated from its start.
// Cancelled after September was paid without it, it stays out of September.
TEST_F(PensaoPaga, ReativacaoDepoisDeMesesPagosSemAPensao)
{
    OrdemTrintaPorCento(1);
    Salario(5, 2025, "Rita Alves");
    Salario(6, 2025, "Rita Alves");
    auto* f = Abre(1);
    EXPECT_EQ(ClicaSim(f, f->btnSuspenderPensao, "7"), QStringList{"Suspender a pensão?"});
    delete f;
    Salario(7, 2025, "Rita Alves");
    ASSERT_EQ(Descontado(7), "0.00|0.00");

    DefineDataAtual(EncodeDate(2025, 8, 5));
    f = Abre(1);
    EXPECT_EQ(ClicaSim(f, f->btnSuspenderPensao, "9"),
              (QStringList{"Suspender a pensão?",
                           "A pensão não foi descontada nestes pagamentos já processados: salários de 07/2025. Com "
                           "esta mudança, passaria a ser descontada neles quando fossem processados de novo, e eles já "
                           "foram pagos sem ela. Informe um mês da suspensão até 07/2025."}));
    EXPECT_EQ(QApplication::focusWidget(), f->edMesEvento);
    EXPECT_EQ(Linha(1), "Suspensa;2025-07-01;1/2025;30.00;RB;0.00;SSS");

    EXPECT_EQ(ClicaSim(f, f->btnReativarPensao),
              (QStringList{"Reativar a pensão?",
                           "A pensão não foi descontada nestes pagamentos já processados: salários de 07/2025. Eles "
                           "continuam sem ela: a reativação vale a partir de 08/2025, o primeiro mês depois deles.\r\n"
                           "A pensão foi registrada de novo, com os mesmos valores, a partir de 08/2025, como ID "
                           "Beneficiário 2; a de ID Beneficiário 1 fica como estava, para os meses já pagos."}));
    EXPECT_EQ(Linha(1), "Suspensa;2025-07-01;1/2025;30.00;RB;0.00;SSS");
    EXPECT_EQ(Linha(2), "Registrada;2025-08-01;8/2025;30.00;RB;0.00;SSS");
    EXPECT_EQ(Le("select BENEFICIARIO || ' ' || CPF from PENSAO_ALIMENTICIA where MATRICULA = 60 and "
                 "ID_BENEFICIARIO = 2"),
              "Lia 12345678909");
    EXPECT_EQ(f->DataSet()->FieldByName("ID_BENEFICIARIO")->AsInteger(), 2);
    delete f;

    Salario(7, 2025, "Rita Alves");
    EXPECT_EQ(Descontado(7), "0.00|0.00");
    Salario(6, 2025, "Rita Alves");
    EXPECT_EQ(Descontado(6), "900.00|900.00");
    Salario(8, 2025, "Rita Alves");
    EXPECT_EQ(Descontado(8), "900.00|900.00");
    EXPECT_EQ(Le("select ID_BENEFICIARIO from PENSAO where MATRICULA = 60 and MES_REFERENCIA = 8"), "2");
    for (const char* indicador : {"IC_DECIMO", "IC_FERIAS"}) {
        for (int mes : {7, 8}) {
            const TRegArrayPensao r = dac->RecuperaRegArrayPensao("60", "2025", QString::number(mes), indicador, "");
            EXPECT_EQ(r.IdBeneficiario, mes == 7 ? std::vector<int>{} : std::vector<int>{2}) << indicador << mes;
        }
    }

    DefineDataAtual(EncodeDate(2025, 9, 5));
    f = Abre(1);
    EXPECT_EQ(ClicaSim(f, f->btnReativarPensao),
              (QStringList{"Reativar a pensão?",
                           "Lia já tem outra pensão, ID Beneficiário 2, devida nos meses em que esta voltaria a ser "
                           "descontada (a partir de 09/2025): reativada, esta seria descontada junto com ela. Para "
                           "reativar esta, suspenda ou cancele antes aquela."}));
    EXPECT_EQ(Conta("PENSAO_ALIMENTICIA", 60), 2);
    EXPECT_EQ(Linha(1), "Suspensa;2025-07-01;1/2025;30.00;RB;0.00;SSS");

    ASSERT_TRUE(f->DataSet()->Locate("MATRICULA;ID_BENEFICIARIO", QVariantList{60, 2}));
    EXPECT_EQ(ClicaSim(f, f->btnSuspenderPensao, "9"), QStringList{"Suspender a pensão?"});
    EXPECT_EQ(ClicaSim(f, f->btnReativarPensao), QStringList{"Reativar a pensão?"});
    EXPECT_EQ(Linha(2), "Registrada;2025-08-01;8/2025;30.00;RB;0.00;SSS");
    EXPECT_EQ(ClicaSim(f, f->btnSuspenderPensao, "9"), QStringList{"Suspender a pensão?"});
    delete f;
    Salario(9, 2025, "Rita Alves");
    ASSERT_EQ(Descontado(9), "0.00|0.00");
    DefineDataAtual(EncodeDate(2025, 10, 20));
    f = Abre(2);
    EXPECT_EQ(ClicaSim(f, f->btnCancelarPensao), QStringList{"Cancelar a pensão?"});
    EXPECT_EQ(Linha(2), "Cancelada;2025-09-01;8/2025;30.00;RB;0.00;SSS");
    delete f;
    Salario(9, 2025, "Rita Alves");
    EXPECT_EQ(Descontado(9), "0.00|0.00");
}

// A fixed 500,00 withheld in September, suspended from October, October's salary
// and November's 13th advance paid without it. The advance withholds no alimony
// on any run, so it does not hold the reactivation back: only October stays
// without it and the order goes on from November, whose salary withholds it.
TEST_F(PensaoPaga, AdiantamentoDoDecimoNaoAdiaAReativacao)
{
    Ordem(1, 500);
    Salario(9, 2025, "Rita Alves");
    DefineDataAtual(EncodeDate(2025, 10, 5));
    auto* f = Abre(1);
    ClicaSim(f, f->btnSuspenderPensao, "10");
    delete f;
    Salario(10, 2025, "Rita Alves");
    Decimo(11, 2025, "Rita Alves");
    ASSERT_EQ(Le("select count(*) from DECIMO where MATRICULA = 60 and ID_PARCELA = 1 and MES = 11"), "1");

    DefineDataAtual(EncodeDate(2025, 11, 20));
    f = Abre(1);
    EXPECT_EQ(ClicaSim(f, f->btnReativarPensao),
              (QStringList{"Reativar a pensão?",
                           "A pensão não foi descontada nestes pagamentos já processados: salários de 10/2025. Eles "
                           "continuam sem ela: a reativação vale a partir de 11/2025, o primeiro mês depois deles.\r\n"
                           "A pensão foi registrada de novo, com os mesmos valores, a partir de 11/2025, como ID "
                           "Beneficiário 2; a de ID Beneficiário 1 fica como estava, para os meses já pagos."}));
    EXPECT_EQ(Situacao(1), "Suspensa;2025-10-01");
    EXPECT_EQ(Situacao(2), "Registrada;2025-11-01");
    delete f;
    Salario(11, 2025, "Rita Alves");
    EXPECT_EQ(Descontado(11), "500.00|500.00");
    EXPECT_EQ(Descontado(10), "0.00|0.00");
}
