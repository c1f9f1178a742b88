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
#include "timekeeping/janelas/uapurarhoraextranormal.h"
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
    // What they say after deleting one.
    static QString AvisoExclusao(const char* pagamentos, const char* meses)
    {
        return QStringLiteral("Registro excluído, mas o empregado já tem pagamento processado no período dele: "
                              "%1.\r\nEsses pagamentos não mudam sozinhos: processe novamente %2 para que a exclusão "
                              "seja considerada.")
            .arg(QString::fromUtf8(pagamentos), QString::fromUtf8(meses));
    }
    // Sara's week for her time card: 08:00-12:00 and 14:00-18:00 on weekdays.
    void JornadaSara()
    {
        QStringList jornada = {"insert into JORNADA (MATRICULA, DIA_SEMANA) values (61, 'Domingo')",
                               "insert into JORNADA (MATRICULA, DIA_SEMANA) values (61, 'Sábado')"};
        for (const char* dia : {"Segunda", "Terça", "Quarta", "Quinta", "Sexta"})
            jornada << QStringLiteral("insert into JORNADA values (61, '%1', '08:00', '12:00', '14:00', '18:00')")
                           .arg(QString::fromUtf8(dia));
        Executa(jornada);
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

// Rita's salary from the month given.
void Aumento(const char* mes, const char* salario)
{
    auto* f = Abre<TfRegistrarAlteracaoSalarial>();
    Empregado(f, "60");
    Digita(f->edAno, "2025");
    Digita(f->edMes, mes);
    Digita(f->edSalario, salario);
    Sai(f->edSalario);
    Clica(f->btnSalvar);
    delete f;
}

// Rita absent on Tuesday 10/06, costing Sunday 15/06.
void Falta()
{
    auto* f = Abre<TfRegistrarFalta>();
    Clica(f->btnIncluir);
    Digita(f->edMatricula, "60");
    Sai(f->edMatricula);
    Digita(f->edData, "10062025");
    Sai(f->edData);
    Clica(f->btnSalvar);
    delete f;
}

// An order of 300,00 to "Ana" on Rita's pay from 07/2025.
void Pensao()
{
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
}

// 100,00 to Rita in June, July and August.
void Movimento()
{
    auto* f = Abre<TfRegistrarMovimentoFinanceiro>();
    Empregado(f, "60");
    Digita(f->edDtPrimeiroMovimento, "10062025");
    Sai(f->edDtPrimeiroMovimento);
    f->edQtMovimentos->setValue(3);
    Digita(f->edVrMovimento, "100");
    Sai(f->edVrMovimento);
    Clica(f->btnSalvar);
    delete f;
}

// Ten transport tickets of 4,40 for Rita on 05/07.
void Vale()
{
    auto* f = Abre<TfRegistrarValeTransporte>();
    Empregado(f, "60");
    Digita(f->edData, "05072025");
    Sai(f->edData);
    f->edQuantidade->setValue(10);
    Digita(f->edVrUnitario, "4,40");
    Sai(f->edVrUnitario);
    Clica(f->btnSalvar);
    delete f;
}

// Lia's contract suspended for 60 days from 02/06, outside the emergency
// programmes: the user goes on when asked.
void Suspensao()
{
    auto* f = Abre<TfRegistrarSuspensaoContrato>();
    Empregado(f, "20");
    Digita(f->edDtInicio, "02062025");
    Sai(f->edDtInicio);
    SeamTeste().respostas = {plat::mrYes};
    Clica(f->btnSalvar);
    delete f;
}

// Two overtime hours of Rita on 11/06.
void HoraExtra()
{
    auto* f = Abre<TfRegistrarHoraExtra>();
    Empregado(f, "60");
    Digita(f->edData, "11062025");
    Sai(f->edData);
    Digita(f->edQtHoras, "2");
    Sai(f->edQtHoras);
    Clica(f->btnSalvar);
    delete f;
}

// Ten night hours of Rita in July.
void Noturno()
{
    auto* f = Abre<TfRegistrarAdicionalNoturno>();
    Empregado(f, "60");
    Digita(f->edAno, "2025");
    Sai(f->edAno);
    Digita(f->edMes, "7");
    Digita(f->edQtHoras, "10");
    Sai(f->edQtHoras);
    Clica(f->btnSalvar);
    delete f;
}

// A time card of Sara's June open.
template <class T>
T* CartaoJunho()
{
    auto* f = TfzForm::Cria<T>();
    f->Show();
    ::Processa();
    f->edMatricula->setText("61");
    f->edMatriculaExit();
    f->edMes->setValue(6);
    f->edAno->setValue(2025);
    f->edAnoExit();
    return f;
}

// Sara's June card saved, Yes to the question.
void Cartao()
{
    auto* f = CartaoJunho<TfApurarHorasAtrasoNormal>();
    SeamTeste().respostas = {plat::mrYes};
    Clica(f->btnGravarApuracao);
    delete f;
}

// "Excluir" in the register T on the row whose key fields hold `valores`, Yes to
// the question.
template <class T>
void Exclui(const char* campos, const QVariantList& valores)
{
    auto* f = Abre<T>();
    ASSERT_TRUE(f->DataSet()->Locate(QString::fromLatin1(campos), valores)) << campos;
    ::Processa();
    SeamTeste().respostas = {plat::mrYes};
    Clica(f->btnExcluir);
    delete f;
}

// A delete button of a time card of Sara's June, Yes to the question.
template <class T>
void ExcluiNoCartao(QToolButton* T::*botao)
{
    T* f = CartaoJunho<T>();
    SeamTeste().respostas = {plat::mrYes};
    Clica(f->*botao);
    delete f;
}

} // namespace

// June and July 2025 processed for Rita, Sara and Lia. Each register then saves an
// entry through its window; the entry is stored, the month's payslip stays as it
// was (July keeps Rita's 2.000,00), and the register names the processed months the
// entry falls in. An entry of a month not processed says nothing.
TEST_F(EventosPagos, RegistroEmMesProcessadoNomeiaOMes)
{
    JornadaSara();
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
        {"alteração salarial", [] { Aumento("7", "2500"); },
         "select count(*) from ALTERACAO_SALARIAL where MATRICULA = 60 and DT_ALTERACAO = '01.07.2025'", {julho}},
        // August was not processed.
        {"alteração salarial de mês não processado", [] { Aumento("8", "2600"); },
         "select count(*) from ALTERACAO_SALARIAL where MATRICULA = 60 and DT_ALTERACAO = '01.08.2025'", {}},
        {"falta", Falta, "select count(*) from FALTA where MATRICULA = 60 and DATA in ('10.06.2025', '15.06.2025')",
         {junho}},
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
        {"pensão alimentícia", Pensao, "select count(*) from PENSAO_ALIMENTICIA where MATRICULA = 60", {julho}},
        {"movimento financeiro", Movimento, "select count(*) from ANALITICO where MATRICULA = 60", {junhoJulho}},
        {"vale-transporte", Vale, "select count(*) from VALE_TRANSPORTE where MATRICULA = 60", {julho}},
        {"suspensão de contrato", Suspensao, "select count(*) from SUSPENSAO_CONTRATO where MATRICULA = 20",
         {calculo::PerguntaAcordoForaDosProgramas(false, EncodeDate(2025, 6, 2), EncodeDate(2025, 7, 31)),
          junhoJulho}},
        {"hora extra", HoraExtra, "select count(*) from HORA_EXTRA where MATRICULA = 60", {junho}},
        {"adicional noturno", Noturno, "select count(*) from ADICIONAL_NOTURNO where MATRICULA = 60", {julho}},
        {"cartão de ponto", Cartao,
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

// A leave changes the salary of its months and the vacation of the acquisition
// period its days fall in, not a vacation paid in its months. Tais's vacation of
// 09/2025 (period 2024) processed: a sick leave saved over it (Yes to the question
// on the days it meets) names nothing while September's salary is not processed,
// and that salary alone once it is; an unpaid leave of 2024 names the vacation. The
// same for a delete.
TEST_F(EventosPagos, LicencaSobreFeriasNomeiaOQueMuda)
{
    Executa(Empregada(62, "Tais Melo", "01.01.2024"));
    janela_teste::ProcessaFerias(62, "Tais Melo", EncodeDate(2024, 1, 1), EncodeDate(2025, 9, 1));
    ASSERT_EQ(Le("select count(*) from FERIAS_X where MATRICULA = 62 and ANO = 2025 and MES = 9"), "1");
    DefineDataAtual(EncodeDate(2025, 10, 20));
    const auto licenca = [](const char* inicio, const char* fim) {
        return [=] {
            SeamTeste().respostas = {plat::mrYes};
            Licenca<TfRegistrarAuxilioDoenca>("62", inicio, fim);
        };
    };
    const auto naoRemunerada = [] { Licenca<TfRegistrarLicencaNaoRemunerada>("62", "03032024", "07032024"); };
    const auto excluiAuxilio = [] { Exclui<TfRegistrarAuxilioDoenca>("MATRICULA", {62}); };
    const auto excluiLicenca = [] { Exclui<TfRegistrarLicencaNaoRemunerada>("MATRICULA", {62}); };
    struct Caso {
        const char* oQue;
        std::function<void()> antes, registra, exclui;
        const char* tabela;
        QStringList avisos;   // said after the question on the vacation days, if any
    };
    const Caso casos[] = {
        {"auxílio-doença sobre as férias, setembro sem salário", [] {}, licenca("10092025", "20092025"),
         excluiAuxilio, "AUXILIO_DOENCA", {}},
        {"auxílio-doença sobre as férias, setembro processado", [this] { Salario(9, 2025, "Tais Melo"); },
         licenca("10092025", "20092025"), excluiAuxilio, "AUXILIO_DOENCA", {Aviso("salários de 09/2025", "09/2025")}},
        {"licença não remunerada no período aquisitivo", [] {}, naoRemunerada, excluiLicenca, "LICENCA",
         {Aviso("férias de 09/2025", "09/2025")}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.oQue);
        c.antes();
        SeamTeste().chamadas.clear();
        c.registra();
        QStringList ditos = Mensagens();
        // The question on the days it meets, when it meets the vacation.
        if (!ditos.isEmpty() && ditos.first().endsWith("Salvar assim mesmo?")) ditos.removeFirst();
        EXPECT_EQ(ditos, c.avisos);
        EXPECT_EQ(Conta(c.tabela, 62), 1);

        SeamTeste().chamadas.clear();
        c.exclui();
        QStringList avisosExclusao;
        for (const QString& a : c.avisos)
            avisosExclusao << QString(a)
                                  .replace("Registro gravado", "Registro excluído")
                                  .replace("para que este registro seja considerado", "para que a exclusão seja "
                                                                                      "considerada");
        ditos = Mensagens();
        if (!ditos.isEmpty() && ditos.first().startsWith("Eliminar")) ditos.removeFirst();
        EXPECT_EQ(ditos, avisosExclusao);
        EXPECT_EQ(Conta(c.tabela, 62), 0);
    }
}

// An absence changes the salary of its month and, a whole day's, the vacation due
// for the acquisition period it falls in; one on a day the employee was not due at
// work changes nothing. Tais, 2.000,00 from 01/01/2024, has March 2024 and June 2025
// paid and the vacation of the period 2024 processed from 03/02/2025 (filed under
// 02/2025); she was on sick pay from 04 to 08/03/2024, and an earlier version kept
// three absences: 20 and 21/03/2024 and one on Labour Day, 01/05/2024. Each row is
// then saved, changed, justified or deleted through "Registrar Faltas e Atrasos" and
// its justification window, and what it says is read back.
TEST_F(EventosPagos, FaltaNomeiaOQueMuda)
{
    Executa(Empregada(62, "Tais Melo", "01.01.2024") +
            QStringList{"insert into AUXILIO_DOENCA (MATRICULA, DT_INICIO, DT_FIM) values (62, '04.03.2024', "
                        "'08.03.2024')"});
    for (const char* dia : {"20.03.2024", "21.03.2024", "01.05.2024"})
        Executa({QStringLiteral("insert into FALTA (MATRICULA, DATA, IC_JUSTIFICATIVA, JUSTIFICATIVA, IC_REPOUSO, "
                                "DT_REPOUSO, QT_MINUTOS, QT_HORAS, IC_DSR) values (62, '%1', 'N', '', 'N', '%1', 0, 0, "
                                "'N')")
                     .arg(QLatin1String(dia))});
    Salario(3, 2024, "Tais Melo");
    Salario(6, 2025, "Tais Melo");
    janela_teste::ProcessaFerias(62, "Tais Melo", EncodeDate(2024, 1, 1), EncodeDate(2025, 2, 3));
    ASSERT_EQ(Le("select count(*) from FERIAS_X where MATRICULA = 62 and ANO = 2025 and MES = 2"), "1");
    DefineDataAtual(EncodeDate(2025, 7, 10));

    auto* f = Abre<TfRegistrarFalta>();
    const auto escolhe = [](QComboBox* c, const char* texto) {
        c->setCurrentText(QString::fromLatin1(texto));
        emit c->activated(c->currentIndex());
    };
    // A new row: the day, its minutes of lateness (0: the whole day), "Justificada?"
    // and "Gerar Perda de Repouso?".
    const auto inclui = [&](const char* dia, int minutos = 0, const char* justificada = "N",
                            const char* perdaRepouso = "S") {
        return [=] {
            Clica(f->btnIncluir);
            Digita(f->edMatricula, "62");
            Sai(f->edMatricula);
            Digita(f->edData, QString::fromLatin1(dia));
            Sai(f->edData);
            f->edQtMinutos->setValue(minutos);
            f->edQtMinutosExit();
            escolhe(f->edIcJustificativa, justificada);
            escolhe(f->edIcDSR, perdaRepouso);
            SeamTeste().respostas = {plat::mrYes};
            Clica(f->btnSalvar);
        };
    };
    const auto vaiPara = [&](TDateTime dia) {
        // The list as the database holds it now: the justification window wrote to it.
        Clica(f->btnRefresh);
        ASSERT_TRUE(f->DataSet()->Locate("MATRICULA;DATA", {62, QVariant::fromValue(dia)}))
            << DateToStr(dia).toStdString();
    };
    const auto atraso = [&](TDateTime dia, int minutos) {
        return [=] {
            vaiPara(dia);
            Clica(f->btnAlterar);
            f->edQtMinutos->setValue(minutos);
            f->edQtMinutosExit();
            Clica(f->btnSalvar);
        };
    };
    const auto exclui = [&](TDateTime dia) {
        return [=] {
            vaiPara(dia);
            SeamTeste().respostas = {plat::mrYes};
            Clica(f->btnExcluir);
        };
    };
    const auto justifica = [](const char* dia) {
        return [=] {
            auto* j = TfzForm::Cria<TfJustificarFalta>();
            j->edMatricula->setText("62");
            j->edNome->setText("Tais Melo");
            j->DtInicial = "01/03/2024";
            j->DtFinal = "31/12/2024";
            j->Show();
            ::Processa();
            const auto itens = j->chkListFaltas->findItems(QString::fromLatin1(dia), Qt::MatchExactly);
            ASSERT_EQ(itens.size(), 1);
            itens[0]->setCheckState(Qt::Checked);
            j->edJustificativa->setText("Consulta médica");
            j->btnConfirmarClick();
            delete j;
        };
    };
    const QString marcoEFerias = Aviso("salários de 03/2024; férias de 02/2025", "03/2024, 02/2025");
    const QString marco = Aviso("salários de 03/2024", "03/2024");
    const QString eliminar = "Eliminar o registro?";
    struct Caso {
        const char* caso;
        std::function<void()> faz;
        QStringList mensagens;   // after the question on the days it meets, if any
    };
    const Caso casos[] = {
        // Tuesday 12/03/2024 costs Sunday 17/03: March, and the 2024 period's vacation.
        {"falta", inclui("12032024"), {marcoEFerias}},
        // No vacation of the period 2025 is processed.
        {"falta em mês de período sem férias", inclui("10062025"), {Aviso("salários de 06/2025", "06/2025")}},
        // Lateness does not count against the vacation due.
        {"atraso", inclui("13032024", 30), {marco}},
        {"falta no auxílio-doença", inclui("05032024"), {}},
        {"falta justificada sem perda do repouso", inclui("14032024", 0, "S", "N"), {}},
        // As it was, it counted against the vacation.
        {"falta alterada para atraso", atraso(EncodeDate(2024, 3, 12), 30), {marcoEFerias}},
        {"justificativa de falta", justifica("20/03/2024"), {marcoEFerias}},
        {"exclusão de falta", exclui(EncodeDate(2024, 3, 21)),
         {eliminar, AvisoExclusao("salários de 03/2024; férias de 02/2025", "03/2024, 02/2025")}},
        {"exclusão de atraso", exclui(EncodeDate(2024, 3, 13)),
         {eliminar, AvisoExclusao("salários de 03/2024", "03/2024")}},
        // A holiday of the paid rest: it counted nowhere.
        {"exclusão de falta no feriado", exclui(EncodeDate(2024, 5, 1)), {eliminar}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        SeamTeste().chamadas.clear();
        c.faz();
        QStringList ditos = Mensagens();
        if (!ditos.isEmpty() && ditos.first().endsWith("Salvar assim mesmo?")) ditos.removeFirst();
        EXPECT_EQ(ditos, c.mensagens);
        SeamTeste().respostas.clear();
    }
    EXPECT_EQ(Coluna("select DATA || ' ' || IC_JUSTIFICATIVA || ' ' || cast(QT_MINUTOS as integer) from FALTA "
                     "where MATRICULA = 62 and IC_REPOUSO = 'N' order by DATA"),
              (QStringList{"2024-03-05 N 0", "2024-03-12 N 30", "2024-03-14 S 0", "2024-03-20 S 0",
                           "2025-06-10 N 0"}));
    // Nothing was redone: the vacation keeps its 30 days.
    EXPECT_EQ(Le("select QT_DIAS_CONCEDIDOS from FERIAS_X where MATRICULA = 62"), "30");
    delete f;
}

// A delete changes the month's payment as a save does. Every entry above is
// registered before June and July are processed (it counts in them), then deleted
// through its register: the row goes, the payslips stay as they were, and the
// register names the processed months to process again. A raise of a month not
// processed says nothing; nor does an order of alimony, since one a payment took
// cannot be deleted, and one no payment took leaves every payment as it was.
TEST_F(EventosPagos, ExclusaoEmMesProcessadoNomeiaOMes)
{
    JornadaSara();
    SeamTeste().respostas = {plat::mrYes};
    for (const std::function<void()>& registra :
         std::initializer_list<std::function<void()>>{
             [] { Aumento("7", "2500"); }, [] { Aumento("8", "2600"); }, Falta,
             [] { Licenca<TfRegistrarLicencaNaoRemunerada>("60", "16062025", "15072025"); },
             [] { Licenca<TfRegistrarLicencaRemunerada>("60", "02062025", "03062025"); },
             [] { Licenca<TfRegistrarAcidenteTrabalho>("60", "21072025", "25072025"); },
             [] { Licenca<TfRegistrarAuxilioDoenca>("60", "28072025", "29072025"); },
             [] { Licenca<TfRegistrarLicencaMaternidade>("61", "01072025", ""); }, Movimento, Vale, Suspensao,
             HoraExtra, Noturno, Cartao}) {
        SeamTeste().respostas = {plat::mrYes};
        registra();
    }
    const QStringList nomes = {"Rita Alves", "Sara Reis", "Lia Souza"};
    Salario(6, 2025, nomes);
    Salario(7, 2025, nomes);
    DefineDataAtual(EncodeDate(2025, 8, 5));
    // Registered after July was paid, which did not take it.
    Pensao();
    const auto julho = [this] {
        return Coluna("select MATRICULA || ' ' || cast(VR_SALARIO_BASE as numeric(18, 2)) from SALARIO where ANO = "
                      "2025 and MES = 7 order by MATRICULA");
    };
    const QStringList julhoPago = julho();

    struct Caso {
        const char* registro;
        std::function<void()> exclui;
        QString resta;        // counts the rows the delete leaves
        QStringList mensagens;
    };
    const QString junho = AvisoExclusao("salários de 06/2025", "06/2025");
    const QString doJulho = AvisoExclusao("salários de 07/2025", "07/2025");
    const QString junhoJulho = AvisoExclusao("salários de 06/2025 a 07/2025", "06/2025 a 07/2025");
    const QString eliminar = "Eliminar o registro?";
    const Caso casos[] = {
        {"alteração salarial",
         [] { Exclui<TfRegistrarAlteracaoSalarial>("MATRICULA;DT_ALTERACAO", {60, EncodeDate(2025, 7, 1)}); },
         "select count(*) from ALTERACAO_SALARIAL where MATRICULA = 60 and DT_ALTERACAO = '01.07.2025'",
         {eliminar, doJulho}},
        {"alteração salarial de mês não processado",
         [] { Exclui<TfRegistrarAlteracaoSalarial>("MATRICULA;DT_ALTERACAO", {60, EncodeDate(2025, 8, 1)}); },
         "select count(*) from ALTERACAO_SALARIAL where MATRICULA = 60 and DT_ALTERACAO = '01.08.2025'", {eliminar}},
        // The absence of 10/06 and the rest of 15/06 it cost.
        {"falta", [] { Exclui<TfRegistrarFalta>("MATRICULA;DATA", {60, EncodeDate(2025, 6, 10)}); },
         "select count(*) from FALTA where MATRICULA = 60", {eliminar, junho}},
        {"licença não remunerada",
         [] { Exclui<TfRegistrarLicencaNaoRemunerada>("MATRICULA;DT_INICIO", {60, EncodeDate(2025, 6, 16)}); },
         "select count(*) from LICENCA where MATRICULA = 60 and TIPO = '21'",
         {"Eliminar a licença iniciada em 16/06/2025?", junhoJulho}},
        {"licença remunerada",
         [] { Exclui<TfRegistrarLicencaRemunerada>("MATRICULA;DT_INICIO", {60, EncodeDate(2025, 6, 2)}); },
         "select count(*) from LICENCA where MATRICULA = 60 and TIPO = '16'",
         {"Eliminar a licença iniciada em 02/06/2025?", junho}},
        {"acidente de trabalho",
         [] { Exclui<TfRegistrarAcidenteTrabalho>("MATRICULA;DT_INICIO", {60, EncodeDate(2025, 7, 21)}); },
         "select count(*) from LICENCA where MATRICULA = 60 and TIPO = '01'",
         {"Eliminar o registro com início em 21/07/2025?", doJulho}},
        {"auxílio-doença",
         [] { Exclui<TfRegistrarAuxilioDoenca>("MATRICULA;DT_INICIO", {60, EncodeDate(2025, 7, 28)}); },
         "select count(*) from AUXILIO_DOENCA where MATRICULA = 60",
         {"Eliminar o auxílio iniciado em 28/07/2025?", doJulho}},
        {"licença-maternidade",
         [] { Exclui<TfRegistrarLicencaMaternidade>("MATRICULA;DT_INICIO", {61, EncodeDate(2025, 7, 1)}); },
         "select count(*) from LICENCA_MATERNIDADE where MATRICULA = 61",
         {"Eliminar a licença iniciada em 01/07/2025?", doJulho}},
        {"pensão alimentícia", [] { Exclui<TfRegistrarPensaoAlimenticia>("MATRICULA", {60}); },
         "select count(*) from PENSAO_ALIMENTICIA where MATRICULA = 60", {eliminar}},
        {"movimento financeiro", [] { Exclui<TfRegistrarMovimentoFinanceiro>("MATRICULA", {60}); },
         "select count(*) from ANALITICO where MATRICULA = 60", {eliminar, junhoJulho}},
        {"vale-transporte", [] { Exclui<TfRegistrarValeTransporte>("MATRICULA", {60}); },
         "select count(*) from VALE_TRANSPORTE where MATRICULA = 60", {eliminar, doJulho}},
        {"suspensão de contrato",
         [] { Exclui<TfRegistrarSuspensaoContrato>("MATRICULA;DT_INICIO", {20, EncodeDate(2025, 6, 2)}); },
         "select count(*) from SUSPENSAO_CONTRATO where MATRICULA = 20",
         {"Eliminar o registro iniciado em 02/06/2025?", junhoJulho}},
        {"hora extra", [] { Exclui<TfRegistrarHoraExtra>("MATRICULA", {60}); },
         "select count(*) from HORA_EXTRA where MATRICULA = 60", {eliminar, junho}},
        {"adicional noturno", [] { Exclui<TfRegistrarAdicionalNoturno>("MATRICULA", {60}); },
         "select count(*) from ADICIONAL_NOTURNO where MATRICULA = 60", {eliminar, doJulho}},
        // Each delete button of the two cards of Sara's June.
        {"cartão de atrasos: Excluir Atraso",
         [] { ExcluiNoCartao<TfApurarHorasAtrasoNormal>(&TfApurarHorasAtrasoNormal::btnExcluirHorasAtraso); }, "",
         {"Confirma a operação?", "Operação concluída!", junho}},
        {"cartão de atrasos: Excluir Apuração",
         [] { ExcluiNoCartao<TfApurarHorasAtrasoNormal>(&TfApurarHorasAtrasoNormal::btnExcluirApuracao); },
         "select count(*) from PONTO where MATRICULA = 61", {"Confirma a operação?", junho}},
        {"cartão de horas extras: Excluir Horas Extras",
         [] { ExcluiNoCartao<TfApurarHoraExtraNormal>(&TfApurarHoraExtraNormal::btnExcluirHorasExtras); }, "",
         {"Confirma a operação?", "Operação concluída!", junho}},
        {"cartão de horas extras: Excluir Atraso",
         [] { ExcluiNoCartao<TfApurarHoraExtraNormal>(&TfApurarHoraExtraNormal::btnExcluirHorasAtraso); }, "",
         {"Confirma a operação?", "Operação concluída!", junho}},
        {"cartão de horas extras: Excluir Apuração",
         [] { ExcluiNoCartao<TfApurarHoraExtraNormal>(&TfApurarHoraExtraNormal::btnExcluirApuracao); },
         "select count(*) from PONTO where MATRICULA = 61", {"Confirma a operação?", "Operação concluída!", junho}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.registro);
        SeamTeste().chamadas.clear();
        SeamTeste().respostas.clear();
        c.exclui();
        EXPECT_EQ(Mensagens(), c.mensagens);
        if (!c.resta.isEmpty()) EXPECT_EQ(Le(c.resta), "0");
    }
    // Nothing was redone: July pays what it paid.
    EXPECT_EQ(julho(), julhoPago);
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
