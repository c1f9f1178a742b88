#include "registrospagos.h"
#include "events/acordos.h"
#include "events/janelas/registraracordos.h"
#include "events/janelas/registraralteracaosalarial.h"
#include "events/janelas/registrarauxiliodoenca.h"
#include "events/janelas/registrarlicencamaternidade.h"
#include "events/janelas/registrarlicencas.h"
#include "events/janelas/registrarmovimentofinanceiro.h"
#include "events/janelas/registrarpensaoalimenticia.h"
#include "registers/janelas/editbotao.h"
#include "shell/controles/bsedit.h"
#include "shell/controles/bsspinedit.h"
#include "timekeeping/cartao/cartaopontonormal.h"
#include "timekeeping/janelas/uapurarhorasatrasonormal.h"
#include "timekeeping/janelas/uregistraradicionalnoturno.h"
#include "timekeeping/janelas/uregistrarfalta.h"
#include "timekeeping/janelas/uregistrarhoraextra.h"
#include "timekeeping/janelas/ujustificarfalta.h"
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QSpinBox>
#include <QToolButton>
#include <functional>

// An entry saved for a month already processed changes nothing by itself: every
// register that saves one names the payments of its months and says they must be
// processed again. And a salary change dated before the admission is refused.

namespace {

class EventosPagos : public RegistrosPagos {
protected:
    // What the registers say after saving an entry over these payments.
    static QString Aviso(const char* pagamentos, const char* meses)
    {
        return QStringLiteral("Registro gravado, mas o empregado já tem pagamento processado no período dele: %1.\r\n"
                              "Esses pagamentos não mudam sozinhos: processe novamente %2 para que este registro "
                              "seja considerado.")
            .arg(QString::fromUtf8(pagamentos), QString::fromUtf8(meses));
    }
};

// A new row of a register over an employee, up to the save.
void Empregado(TfRegistroEmpregado* f, const char* matricula)
{
    Clica(f->btnIncluir);
    Digita(f->edMatricula, matricula);
    Sai(f->edMatricula);
}

void Periodo(TfRegistroEvento* f, const char* matricula, const char* inicio, const char* fim)
{
    Empregado(f, matricula);
    Digita(f->edDtInicio, inicio);
    Sai(f->edDtInicio);
    if (*fim) Digita(f->edDtFim, fim);
    Clica(f->btnSalvar);
}

template <class T>
void Licenca(const char* matricula, const char* inicio, const char* fim)
{
    auto* f = Abre<T>();
    Periodo(f, matricula, inicio, fim);
    delete f;
}

} // namespace

// June and July 2025 processed for Rita, Sara and Lia. Each register then saves an
// entry through its window; the entry is stored, the month's payslip stays as it
// was (July keeps Rita's 2.000,00), and the register names the processed months the
// entry falls in. An entry of a month not processed says nothing.
TEST_F(EventosPagos, RegistroEmMesProcessadoNomeiaOMes)
{
    // Sara's week for her time card: 08:00-12:00 and 14:00-18:00 on weekdays.
    QStringList jornada = {"insert into JORNADA (MATRICULA, DIA_SEMANA) values (61, 'Domingo')",
                           "insert into JORNADA (MATRICULA, DIA_SEMANA) values (61, 'Sábado')"};
    for (const char* dia : {"Segunda", "Terça", "Quarta", "Quinta", "Sexta"})
        jornada << QStringLiteral("insert into JORNADA values (61, '%1', '08:00', '12:00', '14:00', '18:00')")
                       .arg(QString::fromUtf8(dia));
    Executa(jornada);
    const QStringList nomes = {"Rita Alves", "Sara Reis", "Lia Souza"};
    Salario(6, 2025, nomes);
    Salario(7, 2025, nomes);
    DefineDataAtual(EncodeDate(2025, 8, 5));
    const QString julhoRita = "select cast(VR_SALARIO_BASE as numeric(18, 2)) from SALARIO where MATRICULA = 60 and "
                              "ANO = 2025 and MES = 7";
    ASSERT_EQ(Le(julhoRita), "2000");

    struct Caso {
        const char* registro;
        std::function<void()> registra;
        QString gravado;      // counts the row stored
        QStringList mensagens;
    };
    const QString junho = Aviso("salários de 06/2025", "06/2025");
    const QString julho = Aviso("salários de 07/2025", "07/2025");
    const QString junhoJulho = Aviso("salários de 06/2025 a 07/2025", "06/2025 a 07/2025");
    const Caso casos[] = {
        // The raise of July registered on 05/08, after July was paid.
        {"alteração salarial",
         [] {
             auto* f = Abre<TfRegistrarAlteracaoSalarial>();
             Empregado(f, "60");
             Digita(f->edAno, "2025");
             Digita(f->edMes, "7");
             Digita(f->edSalario, "2500");
             Sai(f->edSalario);
             Clica(f->btnSalvar);
             delete f;
         },
         "select count(*) from ALTERACAO_SALARIAL where MATRICULA = 60 and DT_ALTERACAO = '01.07.2025'", {julho}},
        // August was not processed.
        {"alteração salarial de mês não processado",
         [] {
             auto* f = Abre<TfRegistrarAlteracaoSalarial>();
             Empregado(f, "60");
             Digita(f->edAno, "2025");
             Digita(f->edMes, "8");
             Digita(f->edSalario, "2600");
             Sai(f->edSalario);
             Clica(f->btnSalvar);
             delete f;
         },
         "select count(*) from ALTERACAO_SALARIAL where MATRICULA = 60 and DT_ALTERACAO = '01.08.2025'", {}},
        // Tuesday 10/06, costing Sunday 15/06.
        {"falta",
         [] {
             auto* f = Abre<TfRegistrarFalta>();
             Clica(f->btnIncluir);
             Digita(f->edMatricula, "60");
             Sai(f->edMatricula);
             Digita(f->edData, "10062025");
             Sai(f->edData);
             Clica(f->btnSalvar);
             delete f;
         },
         "select count(*) from FALTA where MATRICULA = 60 and DATA in ('10.06.2025', '15.06.2025')", {junho}},
        // That absence justified since.
        {"justificativa de falta",
         [] {
             auto* j = TfzForm::Cria<TfJustificarFalta>();
             j->edMatricula->setText("60");
             j->edNome->setText("Rita Alves");
             j->DtInicial = "01/06/2025";
             j->DtFinal = "30/06/2025";
             j->Show();
             ::Processa();
             const auto itens = j->chkListFaltas->findItems("10/06/2025", Qt::MatchExactly);
             ASSERT_EQ(itens.size(), 1);
             itens[0]->setCheckState(Qt::Checked);
             j->edJustificativa->setText("Consulta médica");
             j->btnConfirmarClick();
             delete j;
         },
         "select count(*) from FALTA where MATRICULA = 60 and DATA = '10.06.2025' and IC_JUSTIFICATIVA = 'S'",
         {junho}},
        {"licença não remunerada",
         [] { Licenca<TfRegistrarLicencaNaoRemunerada>("60", "16062025", "15072025"); },
         "select count(*) from LICENCA where MATRICULA = 60 and TIPO = '21'", {junhoJulho}},
        {"licença remunerada", [] { Licenca<TfRegistrarLicencaRemunerada>("60", "02062025", "03062025"); },
         "select count(*) from LICENCA where MATRICULA = 60 and TIPO = '16'", {junho}},
        {"acidente de trabalho", [] { Licenca<TfRegistrarAcidenteTrabalho>("60", "21072025", "25072025"); },
         "select count(*) from LICENCA where MATRICULA = 60 and TIPO = '01'", {julho}},
        {"auxílio-doença", [] { Licenca<TfRegistrarAuxilioDoenca>("60", "28072025", "29072025"); },
         "select count(*) from AUXILIO_DOENCA where MATRICULA = 60", {julho}},
        // 120 days from 01/07: July is the one processed.
        {"licença-maternidade", [] { Licenca<TfRegistrarLicencaMaternidade>("61", "01072025", ""); },
         "select count(*) from LICENCA_MATERNIDADE where MATRICULA = 61", {julho}},
        {"pensão alimentícia",
         [] {
             auto* f = Abre<TfRegistrarPensaoAlimenticia>();
             Empregado(f, "60");
             Digita(f->edBeneficiario, "Ana");
             Digita(f->edValor, "300");
             Sai(f->edValor);
             Digita(f->edAnoInicio, "2025");
             Digita(f->edMesInicio, "7");
             Sai(f->edMesInicio);
             Clica(f->btnSalvar);
             delete f;
         },
         "select count(*) from PENSAO_ALIMENTICIA where MATRICULA = 60", {julho}},
        // 100,00 in June, July and August.
        {"movimento financeiro",
         [] {
             auto* f = Abre<TfRegistrarMovimentoFinanceiro>();
             Empregado(f, "60");
             Digita(f->edDtPrimeiroMovimento, "10062025");
             Sai(f->edDtPrimeiroMovimento);
             f->edQtMovimentos->setValue(3);
             Digita(f->edVrMovimento, "100");
             Sai(f->edVrMovimento);
             Clica(f->btnSalvar);
             delete f;
         },
         "select count(*) from ANALITICO where MATRICULA = 60", {junhoJulho}},
        {"vale-transporte",
         [] {
             auto* f = Abre<TfRegistrarValeTransporte>();
             Empregado(f, "60");
             Digita(f->edData, "05072025");
             Sai(f->edData);
             f->edQuantidade->setValue(10);
             Digita(f->edVrUnitario, "4,40");
             Sai(f->edVrUnitario);
             Clica(f->btnSalvar);
             delete f;
         },
         "select count(*) from VALE_TRANSPORTE where MATRICULA = 60", {julho}},
        // 60 days from 02/06, outside the emergency programmes: the user goes on.
        {"suspensão de contrato",
         [] {
             auto* f = Abre<TfRegistrarSuspensaoContrato>();
             Empregado(f, "20");
             Digita(f->edDtInicio, "02062025");
             Sai(f->edDtInicio);
             SeamTeste().respostas = {plat::mrYes};
             Clica(f->btnSalvar);
             delete f;
         },
         "select count(*) from SUSPENSAO_CONTRATO where MATRICULA = 20",
         {calculo::PerguntaAcordoForaDosProgramas(false, EncodeDate(2025, 6, 2), EncodeDate(2025, 7, 31)),
          junhoJulho}},
        {"hora extra",
         [] {
             auto* f = Abre<TfRegistrarHoraExtra>();
             Empregado(f, "60");
             Digita(f->edData, "11062025");
             Sai(f->edData);
             Digita(f->edQtHoras, "2");
             Sai(f->edQtHoras);
             Clica(f->btnSalvar);
             delete f;
         },
         "select count(*) from HORA_EXTRA where MATRICULA = 60", {junho}},
        {"adicional noturno",
         [] {
             auto* f = Abre<TfRegistrarAdicionalNoturno>();
             Empregado(f, "60");
             Digita(f->edAno, "2025");
             Sai(f->edAno);
             Digita(f->edMes, "7");
             Digita(f->edQtHoras, "10");
             Sai(f->edQtHoras);
             Clica(f->btnSalvar);
             delete f;
         },
         "select count(*) from ADICIONAL_NOTURNO where MATRICULA = 60", {julho}},
        // Sara's June card saved.
        {"cartão de ponto",
         [] {
             auto* f = TfzForm::Cria<TfApurarHorasAtrasoNormal>();
             f->Show();
             ::Processa();
             f->edMatricula->setText("61");
             f->edMatriculaExit();
             f->edMes->setValue(6);
             f->edAno->setValue(2025);
             f->edAnoExit();
             SeamTeste().respostas = {plat::mrYes};
             Clica(f->btnGravarApuracao);
             delete f;
         },
         "select sign(count(*)) from PONTO where MATRICULA = 61 and DATA between '01.06.2025' and '30.06.2025'",
         {"Confirma a operação?", "Operação concluída!", junho}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.registro);
        SeamTeste().chamadas.clear();
        SeamTeste().respostas.clear();
        c.registra();
        EXPECT_EQ(Mensagens(), c.mensagens);
        EXPECT_NE(Le(c.gravado), "0");
    }
    // Nothing was redone: July still pays Rita the 2.000,00 it paid.
    EXPECT_EQ(Le(julhoRita), "2000");
    EXPECT_EQ(Conta("SALARIO", 60), 2);
}

// Tânia, admitted 15/03/2025, has March paid. The salary in force on a day is the
// latest change up to it: a change dated before the admission (12/2024, or 03/2025
// which starts on 01/03) would never apply, and is refused naming the admission;
// April is taken.
TEST_F(EventosPagos, AlteracaoSalarialAntesDaAdmissaoRecusada)
{
    Executa(Empregada(62, "Tânia Melo", "15.03.2025"));
    Salario(3, 2025, "Tânia Melo");
    DefineDataAtual(EncodeDate(2025, 4, 10));
    auto* f = Abre<TfRegistrarAlteracaoSalarial>();
    struct Caso {
        const char* mes;
        const char* ano;
        QStringList mensagens;
    };
    const auto recusa = [](const char* vigencia) {
        return QStringLiteral("Data Vigência (%1) anterior à admissão do empregado (15/03/2025): esse salário nunca "
                              "seria aplicado. Para mudar o salário da admissão, altere o registro de 15/03/2025.")
            .arg(QLatin1String(vigencia));
    };
    const Caso casos[] = {
        {"12", "2024", {recusa("01/12/2024")}},
        {"3", "2025", {recusa("01/03/2025")}},
        {"4", "2025", {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.mes) + "/" + c.ano);
        Empregado(f, "62");
        Digita(f->edAno, c.ano);
        Digita(f->edMes, c.mes);
        Digita(f->edSalario, "2500");
        Sai(f->edSalario);
        SeamTeste().chamadas.clear();
        Clica(f->btnSalvar);
        EXPECT_EQ(Mensagens(), c.mensagens);
        if (!c.mensagens.isEmpty()) {
            EXPECT_EQ(f->DataSet()->State(), dsInsert);
            EXPECT_EQ(QApplication::focusWidget(), f->edMes);
            Clica(f->btnCancelar);
        }
    }
    EXPECT_EQ(Coluna("select DT_ALTERACAO from ALTERACAO_SALARIAL where MATRICULA = 62 order by 1"),
              (QStringList{"15/03/2025", "01/04/2025"}));
    EXPECT_EQ(Le("select cast(SALARIO as numeric(18, 2)) from EMPREGADO where MATRICULA = 62"), "2500");
    delete f;
}
