#include "bancofolha.h"
#include "gravadorrelatorios.h"
#include "vidalaboral.h"
#include "payroll/janelas/uprocessarsalario.h"
#include "timekeeping/janelas/uapurarhoraextra1236.h"
#include "timekeeping/cartao/cartaopontonormal.h"
#include "registers/janelas/editbotao.h"
#include "shell/controles/bsedit.h"
#include "core/dados/dataset.h"
#include "core/base/numeros.h"
#include <QCheckBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <memory>
#include <optional>

// A 12x36 employee of the shared fixture through her time card ("Apurar Hora
// Extra (Escala 12x36)") and the salary run of December 2025: "Lúcia" (9), admitted
// 01/02/2024 on 2.200,00 for 36 weekly hours, so an hourly wage of 12,22. The
// first shift of the month is on the 1st; Christmas (Thursday 25/12) falls on a
// shift. The night premium counts 22:00 to 05:00 of each shift, reduced: 7 clock
// hours make 8 hours; 16 shifts are 128 hours, 128 x 20 % x 12,22 = 312,83.

namespace {

TDateTime D(int dia, int mes, int ano) { return EncodeDate(ano, mes, dia); }

class Escala1236Folha : public VidaLaboral {
protected:
    void SetUp() override
    {
        VidaLaboral::SetUp();
        if (HasFatalFailure()) return;
        DefineUxPreferences();
        DefineRzPreferences();
        Executa({"insert into EMPREGADO (MATRICULA, NOME, ID_EMPREGADOR, ID_FUNCAO, DT_ADMISSAO, DT_OPCAO_FGTS, "
                 "CARGA_HORARIA_SEMANAL, SITUACAO) values (9, 'Lúcia', 1, 1, '01.02.2024', '01.02.2024', 36, 'A')",
                 "insert into ALTERACAO_SALARIAL values (9, '01.02.2024', 2024, 2, 2200)"});
    }
    void TearDown() override
    {
        DefineDataAtual(0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void Turno(const char* entrada, const char* saida)
    {
        Executa({QStringLiteral("insert into JORNADA (MATRICULA, DIA_SEMANA, ENT_1, SAI_1) values (9, 'Domingo', "
                                "'%1', '%2')")
                     .arg(QString::fromLatin1(entrada), QString::fromLatin1(saida))});
    }

    // December 2025 on the card from the given first shift; the days typed as
    // "dd=HH:MM-HH:MM". The card is saved when asked, then posted from its
    // Apuração tab. Answers the month's days as letters (T shift, F "Folga", H
    // "Feriado", A "Falta").
    QString Cartao(const QString& primeiroDia, const QStringList& digitados, bool grava)
    {
        DefineDataAtual(D(10, 1, 2026));
        std::unique_ptr<TfApurarHoraExtra1236> c(TfzForm::Cria<TfApurarHoraExtra1236>());
        c->Show();
        QCoreApplication::processEvents();
        c->edMatricula->setText("9");
        c->edMatriculaExit();
        c->edMes->setValue(12);
        c->edAno->setValue(2025);
        c->edAnoExit();
        c->edPrimeiroDiaTrabalho->setText(primeiroDia);
        c->edPrimeiroDiaTrabalhoExit();
        TDataSet& grade = *c->Cartao()->cdsData;
        for (const QString& d : digitados) {
            const int dia = d.section(u'=', 0, 0).toInt();
            const QString horas = d.section(u'=', 1);
            EXPECT_TRUE(grade.Locate(QStringLiteral("DATA"), D(dia, 12, 2025))) << dia;
            c->grdDataDblClick();
            c->edEntReg1->setText(horas.section(u'-', 0, 0));
            c->edSaiReg1->setText(horas.section(u'-', 1, 1));
            c->btnRegistrarClick();
        }
        if (grava) {
            SeamTeste().respostas.push_back(plat::mrYes);
            c->btnGravarApuracaoClick();
        }
        c->RzPageControl->setCurrentWidget(c->tabApuracao);
        SeamTeste().respostas.push_back(plat::mrYes);
        c->btnLancarHorasExtrasClick();
        QString letras;
        for (grade.First(); !grade.Eof(); grade.Next()) {
            const QString o = grade.FieldByName("OCORRENCIA")->AsString().trimmed();
            letras += o.isEmpty() ? u'T' : o == "Folga" ? u'F' : o == "Feriado" ? u'H' : o == "Falta" ? u'A' : u'?';
        }
        return letras;
    }

    // The salary of 12/2025 processed for Lúcia, with the night-premium option as
    // it comes, or ticked or unticked when told.
    void ProcessaSalario(std::optional<bool> automatico = std::nullopt)
    {
        AreaMdiTeste area;
        DefineDataAtual(D(10, 1, 2026));
        TfProcessarSalario* f = TfzForm::Cria<TfProcessarSalario>();
        f->Show();
        Processa();
        ASSERT_EQ(f->edMes->value(), 12);
        if (automatico) f->chkCalcularAdicionalNoturno->setChecked(*automatico);
        ASSERT_TRUE(f->Lista().Localiza("Lúcia"));
        TDataSet* d = f->cdsLista();
        d->Edit();
        d->FieldByName("PROCESSAR")->SetAsBoolean(true);
        d->Post();
        TGravadorRelatorios relatorios;
        f->btnProcessarClick();
        Processa();
        delete f;
    }

    // The stored payslip: "code|value|quantity", amounts with two decimals.
    QStringList Contracheque()
    {
        QStringList r;
        auto q = dac->GetSelectDataSet("select ID_RUBRICA, VR_RUBRICA, QUANTIDADE from CONTRACHEQUE_SALARIO "
                                       "where MATRICULA = 9 and ANO = 2025 and MES = 12 order by ID_ITEM",
                                       "Default");
        for (q->First(); !q->Eof(); q->Next())
            r << q->Fields(0)->AsString().trimmed() + u'|' + ValorSQL2(q->Fields(1)->AsFloat(), 2) + u'|' +
                     ValorSQL2(q->Fields(2)->AsFloat(), 2);
        return r;
    }
    QString LinhaDoItem(const QString& rubrica)
    {
        for (const QString& l : Contracheque())
            if (l.startsWith(rubrica + u'|')) return l;
        return {};
    }
    // The month's row of ADICIONAL_NOTURNO: clock hours, reduced hours, hourly wage,
    // premium and reflex; empty when there is none.
    QString AdicionalNoturnoGravado()
    {
        auto q = dac->GetSelectDataSet("select QT_HORAS, QT_HORAS_NOTURNAS, SALARIO_HORA, VR_ADICIONAL, "
                                       "VR_REFLEXO_DSR from ADICIONAL_NOTURNO "
                                       "where MATRICULA = 9 and ANO = 2025 and MES = 12",
                                       "Default");
        if (q->IsEmpty()) return {};
        QStringList campos;
        for (int i = 0; i < q->FieldCount(); ++i) campos << ValorSQL2(q->Fields(i)->AsFloat(), 2);
        return campos.join(u'|');
    }
    int Conta(const QString& sql) { return dac->ComandoSelectInt(sql, "Default"); }
};

const QString kEscalaDoDia1 = "TFTFTFTFTFTFTFTFTFTFTFTFTFTFTFT";

} // namespace

// The night shift 19:00-07:00 worked as planned, Christmas included: the card posts
// no overtime, only the month's night premium, and the run pays it. 2.512,83 of
// INSS base: 113,85 + 994,83 x 9 % = 203,38; no income tax below 2.428,80.
TEST_F(Escala1236Folha, TurnoNoturnoPagaSoOAdicionalDosTurnos)
{
    Turno("19:00", "07:00");
    EXPECT_EQ(Cartao("01/12/2025", {"25=19:00-07:00"}, true), kEscalaDoDia1);
    EXPECT_EQ(Conta("select count(*) from HORA_EXTRA where MATRICULA = 9"), 0);
    EXPECT_EQ(AdicionalNoturnoGravado(), QString("112.00|128.00|12.22|312.83|0.00"));
    ProcessaSalario();
    EXPECT_EQ(SeamTeste().Mensagens().filter("Erro"), QStringList{});
    EXPECT_EQ(Contracheque(), (QStringList{"1.001|2200.00|0.00", "1.017|312.83|128.00", "2.001|203.38|0.00",
                                           "8.001|2512.83|0.00", "8.002|203.38|0.00", "8.003|2309.45|0.00"}));
}

// The day shift 07:00-19:00 worked on Christmas is an ordinary shift: no overtime
// and no premium; INSS 113,85 + 682,00 x 9 % = 175,23.
TEST_F(Escala1236Folha, TurnoDiurnoNoNatalSemHoraExtra)
{
    Turno("07:00", "19:00");
    EXPECT_EQ(Cartao("01/12/2025", {"25=07:00-19:00"}, true), kEscalaDoDia1);
    EXPECT_EQ(Conta("select count(*) from HORA_EXTRA where MATRICULA = 9"), 0);
    EXPECT_EQ(AdicionalNoturnoGravado(), QString(""));
    ProcessaSalario();
    EXPECT_EQ(Contracheque(), (QStringList{"1.001|2200.00|0.00", "2.001|175.23|0.00", "8.001|2200.00|0.00",
                                           "8.002|175.23|0.00", "8.003|2024.77|0.00"}));
}

// "Calcular adicional noturno automaticamente" counts the month's shifts: half the
// 31 days rounded up without a card (16 shifts, 312,83); the shifts of the saved
// card when there is one: from the 2nd, 15 shifts, 105 clock hours, 120 hours,
// 120 x 20 % x 12,22 = 293,28, the figure the card's posting records as well.
TEST_F(Escala1236Folha, OpcaoAutomaticaContaOsTurnosDoMes)
{
    Turno("19:00", "07:00");
    ProcessaSalario(true);
    EXPECT_EQ(LinhaDoItem("1.017"), QString("1.017|312.83|128.00"));

    EXPECT_EQ(Cartao("02/12/2025", {}, true).left(4), "FTFT");
    EXPECT_EQ(AdicionalNoturnoGravado(), QString("105.00|120.00|12.22|293.28|0.00"));
    ProcessaSalario(false);
    EXPECT_EQ(LinhaDoItem("1.017"), QString("1.017|293.28|120.00"));
    // The option reads the saved card, not the posted row.
    Executa({"delete from ADICIONAL_NOTURNO"});
    ProcessaSalario(true);
    EXPECT_EQ(LinhaDoItem("1.017"), QString("1.017|293.28|120.00"));
}

// The option counts only the days Lúcia is due to work in December: from the
// admission, less vacation, leave and suspension. Without a card the scale starts
// on the first day due and a day off takes no turn, as on the card, so the shifts
// are half the days due rounded up: admitted on 16/12, 16 days, 8 shifts, 56 clock
// hours, 64 hours, 64 x 20 % x 12,22 = 156,42. The weekly schedule (22:00-02:00
// Monday to Friday, 100 monthly hours, 92 planned on December's 23 weekdays) loses
// the night hours planned on the days off as it loses an absence's: from 16/12, 12
// weekdays, 48 hours, round2(48/92) = 0,52, round2(52 x 8/7) = 59,43 hours,
// 59,43 x 20 % x 12,22 = 145,25.
TEST_F(Escala1236Folha, OpcaoAutomaticaContaSoOsDiasDevidos)
{
    const QStringList ferias{
        // 30 days from 16/12/2025: 16 in December.
        "insert into FERIAS_X (MATRICULA, ANO, MES, FRACAO, DT_INI_PERIODO_AQUISITIVO, DT_FIM_PERIODO_AQUISITIVO, "
        "DT_INI_FERIAS, DT_FIM_FERIAS, QT_DIAS_PREVISTOS, QT_DIAS_CONCEDIDOS, QT_DIAS_CONVERTIDOS, VR_BASE_INSS, "
        "ANO_SEGUINTE, MES_SEGUINTE, QT_DIAS_CONCEDIDOS_MES_SEGUINTE, VR_BASE_INSS_MES_SEGUINTE, "
        "VR_INSS_EMPREGADO, VR_INSS_EMPREGADOR, IC_PROCESSAMENTO) values (9, 2025, 12, 1, '01.02.2024', "
        "'31.01.2025', '16.12.2025', '14.01.2026', 30, 30, 0, 2933.33, 2026, 1, 14, 1368.89, 0, 0, 1)",
        "insert into CONTRACHEQUE_FERIAS_X (MATRICULA, ANO, MES, FRACAO, ID_ITEM, ID_RUBRICA, VR_RUBRICA) "
        "values (9, 2025, 12, 1, 1, '1.002', 2200)",
        "insert into CONTRACHEQUE_FERIAS_X (MATRICULA, ANO, MES, FRACAO, ID_ITEM, ID_RUBRICA, VR_RUBRICA) "
        "values (9, 2025, 12, 1, 2, '1.003', 733.33)"};
    QStringList semanal;
    for (const char* dia : {"Segunda", "Terça", "Quarta", "Quinta", "Sexta"})
        semanal << QStringLiteral("insert into JORNADA values (9, '%1', '22:00', '02:00', '', '')")
                       .arg(QString::fromUtf8(dia));
    const QString admitida16 = "update EMPREGADO set DT_ADMISSAO = '16.12.2025', DT_OPCAO_FGTS = '16.12.2025' "
                               "where MATRICULA = 9";
    struct Caso {
        const char* nome;
        QStringList sql;
        const char* linha;
    };
    const QString turno = "insert into JORNADA (MATRICULA, DIA_SEMANA, ENT_1, SAI_1) values (9, 'Domingo', "
                          "'19:00', '07:00')";
    const Caso casos[] = {
        {"12x36 admitida em 16/12", {turno, admitida16}, "1.017|156.42|64.00"},
        // 01 to 15/12: 8 shifts.
        {"12x36 férias de 16/12", QStringList{turno} + ferias, "1.017|156.42|64.00"},
        // Sick pay 01 to 10/12: 21 days, 11 shifts, 88 hours.
        {"12x36 auxílio-doença 01 a 10/12",
         {turno, "insert into AUXILIO_DOENCA (MATRICULA, DT_INICIO, DT_FIM) values (9, '01.12.2025', '10.12.2025')"},
         "1.017|215.07|88.00"},
        // Unpaid leave 27 to 31/12: 26 days, 13 shifts, 104 hours.
        {"12x36 licença não remunerada 27 a 31/12",
         {turno, "insert into LICENCA (MATRICULA, TIPO, DT_INICIO, DT_FIM, OBSERVACAO) "
                 "values (9, '21', '27.12.2025', '31.12.2025', 'Particular')"},
         "1.017|254.18|104.00"},
        {"semanal admitida em 16/12", semanal + QStringList{admitida16}, "1.017|145.25|59.43"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Executa({"delete from JORNADA", "delete from FERIAS_X", "delete from CONTRACHEQUE_FERIAS_X",
                 "delete from AUXILIO_DOENCA", "delete from LICENCA",
                 "update EMPREGADO set DT_ADMISSAO = '01.02.2024', DT_OPCAO_FGTS = '01.02.2024' "
                 "where MATRICULA = 9"});
        Executa(c.sql);
        ProcessaSalario(true);
        EXPECT_EQ(SeamTeste().Mensagens().filter("Erro"), QStringList{});
        EXPECT_EQ(LinhaDoItem("1.017"), QString(c.linha));
    }
}
