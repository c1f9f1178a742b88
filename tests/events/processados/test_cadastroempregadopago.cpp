#include "registrospagos.h"
#include "registers/cadastros/cadastrarempregado.h"
#include "registers/janelas/editbotao.h"
#include "shell/controles/bsedit.h"
#include <QTabWidget>
#include <QToolButton>

// The employee register over an employee whose payments were processed: deleting
// her, moving her admission past a paid month, moving her to another employer.

namespace {

class CadastroEmpregadoPago : public RegistrosPagos {
protected:
    QString Empregado(const QString& colunas, int matricula)
    {
        return Le(QStringLiteral("select %1 from EMPREGADO where MATRICULA = %2").arg(colunas).arg(matricula));
    }
};

} // namespace

// Rita has March and April paid, with a fixed 400,00 order withheld on each, and
// the 13th's advance in November; Sara has nothing processed; Tina had March paid
// and her contract terminated on 30/04/2025. The second question (No focused)
// names what goes and points to "Ativar/Desativar", or, for Tina, for whom that
// button does nothing, says her terminated contract already keeps her out of the
// lists of active employees; an employee without payments keeps the one question.
TEST_F(CadastroEmpregadoPago, ExcluirComPagamentosPerguntaDeNovoNomeandoOsPagamentos)
{
    Executa({OrdemLia(60, 1, "0, 'RL', 400")});
    Executa(Empregada(62, "Tina Melo"));
    Salario(3, 2025, "Rita Alves");
    Salario(4, 2025, "Rita Alves");
    Decimo(11, 2025, "Rita Alves");
    Salario(3, 2025, "Tina Melo");
    janela_teste::RescindeSemJustaCausa(62, EncodeDate(2025, 4, 30));
    SeamTeste().chamadas.clear();
    ASSERT_EQ(Empregado("SITUACAO", 62), "R");
    ASSERT_EQ(Conta("SALARIO", 60), 2);
    ASSERT_EQ(Conta("DECIMO", 60), 1);
    ASSERT_EQ(Conta("PENSAO", 60), 2);
    const QString pergunta =
        "O empregado Rita Alves tem pagamentos processados, que serão eliminados com ele: salários de 03/2025 a "
        "04/2025; décimo terceiro de 11/2025.\r\nVão também os contracheques, as guias e as pensões descontadas "
        "desses pagamentos.\r\n\r\nPara um empregado que deixou o emprego, use \"Ativar/Desativar\" em vez de "
        "excluir.\r\n\r\nEliminar o empregado assim mesmo?";
    const QString perguntaRescindido =
        "O empregado Tina Melo tem pagamentos processados, que serão eliminados com ele: salários de 03/2025; "
        "rescisão de 30/04/2025.\r\nVão também os contracheques, as guias e as pensões descontadas desses "
        "pagamentos.\r\n\r\nO contrato deste empregado já foi rescindido: com \"Exibir apenas empregados ativos\" "
        "marcado, ele já fica fora das listas. Não é preciso excluí-lo para isso.\r\n\r\nEliminar o empregado "
        "assim mesmo?";

    struct Caso {
        const char* caso;
        int matricula;
        QList<int> respostas;
        QStringList perguntas;
        bool eliminado;
    };
    const Caso casos[] = {
        {"sem pagamentos, Não", 61, {plat::mrNo}, {"Eliminar o empregado Sara Reis?"}, false},
        {"sem pagamentos, Sim", 61, {plat::mrYes}, {"Eliminar o empregado Sara Reis?"}, true},
        {"com pagamentos, Sim e Não", 60, {plat::mrYes, plat::mrNo}, {"Eliminar o empregado Rita Alves?", pergunta},
         false},
        {"com pagamentos, Sim e Sim", 60, {plat::mrYes, plat::mrYes}, {"Eliminar o empregado Rita Alves?", pergunta},
         true},
        {"rescindido, Sim e Não", 62, {plat::mrYes, plat::mrNo},
         {"Eliminar o empregado Tina Melo?", perguntaRescindido}, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        auto* f = AbreCadastroEmpregado(c.matricula);
        SeamTeste().chamadas.clear();
        SeamTeste().respostas.assign(c.respostas.cbegin(), c.respostas.cend());
        Clica(f->btnExcluir);
        EXPECT_EQ(Mensagens(), c.perguntas);
        // The second question leaves the payments unless Yes is chosen on purpose.
        EXPECT_EQ(PadraoUltima(), c.perguntas.size() == 2 ? plat::mbNo : plat::mbYes);
        EXPECT_EQ(Conta("EMPREGADO", c.matricula), c.eliminado ? 0 : 1);
        if (c.matricula == 60) {
            EXPECT_EQ(Conta("SALARIO", 60), c.eliminado ? 0 : 2);
            EXPECT_EQ(Conta("CONTRACHEQUE_SALARIO", 60) > 0, !c.eliminado);
            EXPECT_EQ(Conta("DECIMO", 60), c.eliminado ? 0 : 1);
            EXPECT_EQ(Conta("SIMPLES", 60) > 0, !c.eliminado);
            EXPECT_EQ(Conta("PENSAO", 60), c.eliminado ? 0 : 2);
        }
        delete f;
    }
}

// Rita, admitted 01/01/2025, has March and April paid. An admission in a later
// month than March would leave the paid months out of the salary list and the
// 13th and termination counts: refused naming March, the row as it was. Within
// March or earlier it is taken, and the acquisition periods, counted from the
// admission, follow it; March, which counted the days between the two dates, is
// named to be processed again (from 01/01 to 15/03, then back to 01/12/2024).
// Sara, with nothing paid, takes any admission without a word.
TEST_F(CadastroEmpregadoPago, AdmissaoDepoisDoPrimeiroMesPagoRecusada)
{
    Salario(3, 2025, "Rita Alves");
    Salario(4, 2025, "Rita Alves");
    const QString recusa = "Data Admissão (%1) posterior ao primeiro mês com pagamento processado do empregado "
                           "(03/2025). Para mudar a admissão, exclua antes nos históricos os pagamentos processados "
                           "desde 03/2025.";
    const QString marco = "Registro gravado, mas o empregado já tem pagamento processado no período dele: salários "
                          "de 03/2025.\r\nEsses pagamentos não mudam sozinhos: processe novamente 03/2025 para que "
                          "este registro seja considerado.";
    struct Caso {
        int matricula;
        const char* admissao;
        bool aceita;
        const char* gravada;   // DT_ADMISSAO and DT_INI_PERIODO_AQUISITIVO after the save
        QStringList aviso;     // said after an accepted save
    };
    const Caso casos[] = {
        {60, "01052025", false, "2025-01-01;2025-01-01", {}},
        {60, "01042025", false, "2025-01-01;2025-01-01", {}},
        {60, "15032025", true, "2025-03-15;2025-03-15", {marco}},
        {60, "01122024", true, "2024-12-01;2024-12-01", {marco}},
        {61, "01052025", true, "2025-05-01;2025-05-01", {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.admissao) + " " + std::to_string(c.matricula));
        auto* f = AbreCadastroEmpregado(c.matricula);
        Clica(f->btnAlterar);
        ASSERT_EQ(f->DataSet()->State(), dsEdit);
        f->PageDetalhe->setCurrentWidget(f->tabContrato);
        Digita(f->edDtAdmissao, c.admissao);
        Sai(f->edDtAdmissao);
        SeamTeste().chamadas.clear();
        Clica(f->btnSalvar);
        if (c.aceita) {
            EXPECT_EQ(Mensagens(), c.aviso);
            EXPECT_EQ(f->DataSet()->State(), dsBrowse);
        } else {
            const QString texto = QString::fromLatin1(c.admissao);
            EXPECT_EQ(Mensagens(), QStringList{recusa.arg(texto.left(2) + '/' + texto.mid(2, 2) + '/' + texto.mid(4))});
            EXPECT_EQ(f->DataSet()->State(), dsEdit);
            EXPECT_EQ(QApplication::focusWidget(), f->edDtAdmissao);
            Clica(f->btnCancelar);
        }
        EXPECT_EQ(Empregado("DT_ADMISSAO || ';' || DT_INI_PERIODO_AQUISITIVO", c.matricula), c.gravada);
        EXPECT_EQ(Conta("SALARIO", 60), 2);
        delete f;
    }
}

// Rita, admitted 01/01/2025, had March paid whole (2.000,00) and the 13th's advance
// in November. Her admission moved to 20/03/2025 leaves January, February and 19
// days of March out of the contract: the save names March and the advance, and
// nothing is redone by itself. March processed again pays the 12 days from
// 20/03: 2.000,00 / 31 x 12 = 774,19.
TEST_F(CadastroEmpregadoPago, AdmissaoDentroDoMesPagoNomeiaOsPagamentos)
{
    Salario(3, 2025, "Rita Alves");
    Decimo(11, 2025, "Rita Alves");
    const QString salarioMarco = "select cast(VR_RUBRICA as numeric(18, 2)) from CONTRACHEQUE_SALARIO where "
                                 "MATRICULA = 60 and ANO = 2025 and MES = 3 and ID_RUBRICA = '1.001'";
    ASSERT_EQ(Le(salarioMarco), "2000");
    auto* f = AbreCadastroEmpregado(60);
    EXPECT_EQ(MudaAdmissao(f, "20032025"),
              QStringList{"Registro gravado, mas o empregado já tem pagamento processado no período dele: salários de "
                          "03/2025; décimo terceiro de 11/2025.\r\nEsses pagamentos não mudam sozinhos: processe "
                          "novamente 03/2025, 11/2025 para que este registro seja considerado."});
    EXPECT_EQ(Empregado("DT_ADMISSAO", 60), "20/03/2025");
    EXPECT_EQ(Le(salarioMarco), "2000");
    delete f;

    Salario(3, 2025, "Rita Alves");
    EXPECT_EQ(Le(salarioMarco), "774,19");
}

// Rita has March paid by employer 1 "Helena". Moving her to employer 2 "Otávio"
// asks first (No focused), naming the months that would show under Otávio; No
// puts Helena back and writes nothing, Yes moves her. Sara, with nothing paid,
// moves without a question.
TEST_F(CadastroEmpregadoPago, TrocaDeEmpregadorComPagamentosPerguntaAntes)
{
    Salario(3, 2025, "Rita Alves");
    const QString pergunta =
        "O empregado tem pagamentos processados com o empregador Helena: salários de 03/2025.\r\nTrocando o "
        "empregador, esses meses passam a constar do empregador Otávio nos resumos, guias e espelhos do DAE, embora "
        "não tenham sido pagos por ele. Para um novo contrato com outro empregador, cadastre um novo "
        "empregado.\r\n\r\nTrocar o empregador assim mesmo?";
    struct Caso {
        const char* caso;
        int matricula;
        QList<int> respostas;
        QStringList perguntas;
        const char* empregador;   // stored after the save
    };
    const Caso casos[] = {
        {"pago, Não", 60, {plat::mrNo}, {pergunta}, "1"},
        {"pago, Sim", 60, {plat::mrYes}, {pergunta}, "2"},
        {"sem pagamentos", 61, {}, {}, "2"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        auto* f = AbreCadastroEmpregado(c.matricula);
        Clica(f->btnAlterar);
        f->PageDetalhe->setCurrentWidget(f->tabContrato);
        Digita(f->edIdEmpregador, "2");
        Sai(f->edIdEmpregador);
        ASSERT_EQ(f->edNoEmpregador->text(), "Otávio");
        SeamTeste().chamadas.clear();
        SeamTeste().respostas.assign(c.respostas.cbegin(), c.respostas.cend());
        Clica(f->btnSalvar);
        EXPECT_EQ(Mensagens(), c.perguntas);
        if (!c.perguntas.isEmpty()) EXPECT_EQ(PadraoUltima(), plat::mbNo);
        EXPECT_EQ(Empregado("ID_EMPREGADOR", c.matricula), c.empregador);
        if (QLatin1String(c.empregador) == QLatin1String("1")) {
            // Still being edited, with the employer it had.
            EXPECT_EQ(f->DataSet()->State(), dsEdit);
            EXPECT_EQ(f->edIdEmpregador->text(), "1");
            EXPECT_EQ(f->edNoEmpregador->text(), "Helena");
            EXPECT_EQ(QApplication::focusWidget(), f->edIdEmpregador);
            Clica(f->btnCancelar);
        }
        delete f;
    }
}
