#include "bancofolha.h"
#include "gravadorrelatorios.h"
#include "leplanilha.h"
#include "vidalaboral.h"
#include "payroll/janelas/uprocessarsalario.h"
#include "timekeeping/janelas/uapurarhoraextranormal.h"
#include "timekeeping/cartao/cartaopontonormal.h"
#include "timekeeping/cartao/gradeapuracao.h"
#include "registers/janelas/editbotao.h"
#include "shell/controles/bsedit.h"
#include "core/dados/dataset.h"
#include "core/base/global.h"
#include "core/base/numeros.h"
#include <QLineEdit>
#include <QToolButton>
#include <QSpinBox>
#include <QTabWidget>
#include <memory>

// The hour bank of a month through the normal time card ("Apurar Hora Extra (Escala
// Normal)") and the salary run of August 2025: "Marta" (9), admitted 01/02/2024 on
// 2.200,00 for the 44-hour week (Monday to Friday 08:00-12:00 and 13:00-17:00,
// Saturday 08:00-12:00), so an hourly wage of 10,00 and 15,00 an overtime hour at
// 50 %. August 2025 in São Paulo has 5 Sundays and no holiday: 26 working days,
// so a day of 5 overtime hours (75,00) carries a reflex of r(75,00 x 5 / 26) = 14,42.
// The law pays the month's first 40 overtime hours; only the rest may be banked
// (Lei Complementar nº 150/2015, art. 2º, § 5º, I).

namespace {

TDateTime D(int dia, int mes, int ano) { return EncodeDate(ano, mes, dia); }

class BancoHorasFolha : public VidaLaboral {
protected:
    void SetUp() override
    {
        VidaLaboral::SetUp();
        if (HasFatalFailure()) return;
        DefineUxPreferences();
        DefineRzPreferences();
        QStringList sqls = {
            "insert into EMPREGADO (MATRICULA, NOME, ID_EMPREGADOR, ID_FUNCAO, DT_ADMISSAO, DT_OPCAO_FGTS, "
            "CARGA_HORARIA_SEMANAL, SITUACAO) values (9, 'Marta', 1, 1, '01.02.2024', '01.02.2024', 44, 'A')",
            "insert into ALTERACAO_SALARIAL values (9, '01.02.2024', 2024, 2, 2200)",
            "insert into JORNADA (MATRICULA, DIA_SEMANA) values (9, 'Domingo')",
            "insert into JORNADA (MATRICULA, DIA_SEMANA, ENT_1, SAI_1) values (9, 'Sábado', '08:00', '12:00')",
        };
        for (const char* dia : {"Segunda", "Terça", "Quarta", "Quinta", "Sexta"})
            sqls << QStringLiteral("insert into JORNADA values (9, '%1', '08:00', '12:00', '13:00', '17:00')")
                        .arg(QString::fromUtf8(dia));
        Executa(sqls);
    }
    void TearDown() override
    {
        DefineDataAtual(0);
        cartao.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // August 2025 on the card, as the window shows it when opened in September.
    void AbreCartao()
    {
        DefineDataAtual(D(10, 9, 2025));
        cartao.reset(TfzForm::Cria<TfApurarHoraExtraNormal>());
        cartao->Show();
        QCoreApplication::processEvents();
        cartao->edMatricula->setText("9");
        cartao->edMatriculaExit();
        ASSERT_EQ(cartao->edMes->value(), 8);
        ASSERT_EQ(cartao->edAno->value(), 2025);
        cartao->edAnoExit();
    }
    // Types the day's second period and, when told, sets the day aside for the bank.
    void Trabalha(int dia, const char* entrada2, const char* saida2, bool banco)
    {
        ASSERT_TRUE(cartao->Cartao()->cdsData->Locate(QStringLiteral("DATA"), D(dia, 8, 2025))) << dia;
        cartao->grdDataDblClick();
        cartao->edEntReg2->setText(entrada2);
        cartao->edSaiReg2->setText(saida2);
        cartao->btnRegistrarClick();
        if (!banco) return;
        ASSERT_TRUE(cartao->Cartao()->cdsData->Locate(QStringLiteral("DATA"), D(dia, 8, 2025)));
        cartao->btnBancoHorasClick();
        ASSERT_EQ(cartao->Cartao()->DiaAtual().Situacao, "Bco Horas") << dia;
    }
    // "Gravar Apuração", then "Lançar Horas Extras" from the Apuração tab, each
    // confirmed; answers what each said.
    QStringList GravaELanca()
    {
        SeamTeste().chamadas.clear();
        SeamTeste().respostas = {plat::mrYes};
        cartao->btnGravarApuracaoClick();
        cartao->RzPageControl->setCurrentWidget(cartao->tabApuracao);
        SeamTeste().respostas = {plat::mrYes};
        cartao->btnLancarHorasExtrasClick();
        QStringList r = SeamTeste().Mensagens();
        r.removeAll(QStringLiteral("Confirma a operação?"));
        // The question before the posting (its amount is the board's, checked below).
        r.removeIf([](const QString& m) { return m.startsWith(QStringLiteral("Lançar para a folha de ")); });
        return r;
    }

    void ProcessaSalario()
    {
        AreaMdiTeste area;
        DefineDataAtual(D(10, 9, 2025));
        TfProcessarSalario* f = TfzForm::Cria<TfProcessarSalario>();
        f->Show();
        Processa();
        ASSERT_EQ(f->edMes->value(), 8);
        ASSERT_TRUE(f->Lista().Localiza("Marta"));
        TDataSet* d = f->cdsLista();
        d->Edit();
        d->FieldByName("PROCESSAR")->SetAsBoolean(true);
        d->Post();
        TGravadorRelatorios relatorios;
        f->btnProcessarClick();
        Processa();
        delete f;
    }

    QStringList Linhas(const QString& sql)
    {
        QStringList r;
        auto q = dac->GetSelectDataSet(sql, "Default");
        for (q->First(); !q->Eof(); q->Next()) {
            QStringList campos;
            for (int i = 0; i < q->FieldCount(); ++i) {
                const TField* f = q->Fields(i);
                if (f->DataType() == ftFloat) campos << ValorSQL2(ArredondaValor(f->AsFloat(), 2), 2);
                else if (f->DataType() == ftDate) campos << DateToStr(f->AsDateTime());
                else campos << f->AsString().trimmed();
            }
            r << campos.join(u'|');
        }
        return r;
    }
    // Posted overtime: day, period, hours, value, reflex.
    QStringList HorasExtras()
    {
        return Linhas("select DATA, PERIODO, QT_HORAS, VR_HORAS, VR_REFLEXO_DSR from HORA_EXTRA "
                      "where MATRICULA = 9 order by DATA, PERIODO");
    }
    // Bank rows: day, day hours, state.
    QStringList Banco()
    {
        return Linhas("select DATA, HE_DIURNAS, SITUACAO from BANCO_HORAS where MATRICULA = 9 order by DATA");
    }
    // The payslip's overtime lines: "code|value|quantity".
    QStringList LinhasHorasExtras()
    {
        return Linhas("select ID_RUBRICA, VR_RUBRICA, QUANTIDADE from CONTRACHEQUE_SALARIO where MATRICULA = 9 "
                      "and ANO = 2025 and MES = 8 and ID_RUBRICA in ('1.013', '1.014') order by ID_ITEM");
    }

    std::unique_ptr<TfApurarHoraExtraNormal> cartao;
};

// 04/08 to 08/08 and 11/08 to 15/08 worked until 22:00.
const int kDezDias[] = {4, 5, 6, 7, 8, 11, 12, 13, 14, 15};

QStringList DiasPagos(std::initializer_list<int> dias)
{
    QStringList r;
    for (int d : dias) r << QStringLiteral("%1/08/2025|D|5.00|75.00|14.42").arg(d, 2, 10, QChar(u'0'));
    return r;
}

} // namespace

// Ten days of 5 overtime hours, all set aside for the bank: the first eight make
// the month's first 40 hours and are paid, 40 x 15,00 = 600,00 with 8 x 14,42 =
// 115,36 of reflex; the 14th and 15th, 10 hours, go to the bank. Saving and
// posting again change nothing. The card shows what the payslip pays: its board,
// the per-day table and its sheet, and "Lançar Horas Extras" says it.
TEST_F(BancoHorasFolha, PrimeirasQuarentaHorasPagasMesmoMarcadasParaOBanco)
{
    AbreCartao();
    for (int dia : kDezDias) Trabalha(dia, "13:00", "22:00", true);
    const QString pagas = "Operação concluída!\n\nAs primeiras 40 horas extras do mês são pagas (LC 150/2015, "
                          "art. 2º, § 5º, I): 40,00 das horas marcadas \"Bco Horas\" não vão para o banco de horas "
                          "e serão pagas como horas extras em \"Lançar Horas Extras\".";
    const QString lancadas = "Dias lançados: 8!\r\nHoras extras lançadas: 40,00; horas guardadas no banco de horas: "
                             "10,00.";
    EXPECT_EQ(GravaELanca(), (QStringList{pagas, lancadas}));
    const QStringList he = DiasPagos({4, 5, 6, 7, 8, 11, 12, 13});
    const QStringList banco = {"14/08/2025|5.00|Pendente", "15/08/2025|5.00|Pendente"};
    EXPECT_EQ(HorasExtras(), he);
    EXPECT_EQ(Banco(), banco);

    // The board: what is paid, 40 hours, and the 10 hours banked.
    EXPECT_EQ(cartao->edHEDiurnas->text(), "40,00");
    EXPECT_EQ(cartao->edVrHEDiurnas->text(), "600,00");
    EXPECT_EQ(cartao->edVrDSRHEDiurnas->text(), "115,36");
    EXPECT_EQ(cartao->edTTHEDiurnas->text(), "715,36");
    EXPECT_EQ(cartao->edTotalGeral->text(), "715,36");
    EXPECT_EQ(cartao->edHorasBanco->text(), "10,00");
    // The per-day table: the eight days paid, the last two in the bank without value.
    QStringList tabela;
    for (const TDiaApuracao& d : DiasGradeApuracao(*cartao->Cartao()->cdsData2))
        tabela << QStringLiteral("%1|%2|%3|%4|%5")
                      .arg(DateToStr(d.Data), d.Situacao, FormataNumero(d.HeDiurnas, 2), FormataNumero(d.VrHeDiurnas, 2),
                           FormataNumero(d.DsrHeDiurnas, 2));
    QStringList esperada;
    for (int dia : {4, 5, 6, 7, 8, 11, 12, 13})
        esperada << QStringLiteral("%1/08/2025||5,00|75,00|14,42").arg(dia, 2, 10, QChar(u'0'));
    esperada << "14/08/2025|Bco Horas|5,00|0,00|0,00" << "15/08/2025|Bco Horas|5,00|0,00|0,00";
    EXPECT_EQ(tabela, esperada);

    // The sheet: the hours paid and banked per day and in the totals (row 36).
    cartao->btnPlanilha->click();
    const TPlanilhaLida p = LePlanilha(PastaWork + "Apuracao_HoraExtra_2025_08_Marta.xlsx");
    ASSERT_TRUE(p.Ok);
    EXPECT_EQ(p("W4"), "HE banco de horas");
    const auto linha = [&](int n) {
        const QString l = QString::number(n);
        return (p.Numeros.contains("A" + l) ? DataPlanilha(p, "A" + l) : p("A" + l)) + "|" + p("D" + l) + "|" +
               FormataNumero(p.Numero("S" + l), 2) + "|" +
               FormataNumero(p.Numero("W" + l), 2);
    };
    EXPECT_EQ(linha(8), "04/08/2025||5,00|0,00");
    EXPECT_EQ(linha(18), "14/08/2025|Bco Horas|0,00|5,00");
    EXPECT_EQ(linha(36), "TOTAIS||40,00|10,00");
    // The flags stay on the days of the month grid: the law, not the user, pays them.
    EXPECT_EQ(cartao->Cartao()->cdsData->Locate(QStringLiteral("DATA"), D(4, 8, 2025)), true);
    EXPECT_EQ(cartao->Cartao()->DiaAtual().Situacao, "Bco Horas");

    EXPECT_EQ(GravaELanca(), (QStringList{pagas, lancadas}));
    EXPECT_EQ(HorasExtras(), he);
    EXPECT_EQ(Banco(), banco);
    EXPECT_EQ(cartao->edTotalGeral->text(), "715,36");

    ProcessaSalario();
    EXPECT_EQ(SeamTeste().Mensagens().filter("Erro"), QStringList{});
    EXPECT_EQ(LinhasHorasExtras(), (QStringList{"1.013|600.00|40.00", "1.014|115.36|40.00"}));
}

// Only the hours beyond the first 40 set aside: eight weekdays of 5 hours paid,
// then the Saturdays 16/08 and 23/08 worked 08:00-12:00 and 13:00-19:00 (6 hours
// each) into the bank. The save says nothing of the law: the bank takes them all.
TEST_F(BancoHorasFolha, SoAsHorasAlemDasQuarentaNoBanco)
{
    AbreCartao();
    for (int dia : {4, 5, 6, 7, 8, 11, 12, 13}) Trabalha(dia, "13:00", "22:00", false);
    for (int dia : {16, 23}) Trabalha(dia, "13:00", "19:00", true);
    EXPECT_EQ(GravaELanca(), (QStringList{"Operação concluída!", "Dias lançados: 8!\r\nHoras extras lançadas: 40,00; "
                                                                 "horas guardadas no banco de horas: 12,00."}));
    EXPECT_EQ(cartao->edTotalGeral->text(), "715,36");
    EXPECT_EQ(cartao->edHorasBanco->text(), "12,00");
    EXPECT_EQ(HorasExtras(), DiasPagos({4, 5, 6, 7, 8, 11, 12, 13}));
    EXPECT_EQ(Banco(), (QStringList{"16/08/2025|6.00|Pendente", "23/08/2025|6.00|Pendente"}));

    ProcessaSalario();
    EXPECT_EQ(SeamTeste().Mensagens().filter("Erro"), QStringList{});
    EXPECT_EQ(LinhasHorasExtras(), (QStringList{"1.013|600.00|40.00", "1.014|115.36|40.00"}));
}
