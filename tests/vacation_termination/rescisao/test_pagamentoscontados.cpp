#include "areamdi.h"
#include "gravadorrelatorios.h"
#include "processamentojanela.h"
#include "tests/payroll/empregadocompensao.h"
#include "tests/reports/linhacapturada.h"
#include "testutil.h"
#include "vidalaboral.h"
#include "core/base/datas.h"
#include "core/base/global.h"
#include "core/base/numeros.h"
#include "payroll/janelas/uhistoricofolha.h"
#include "payroll/janelas/uprocessardecimo.h"
#include "payroll/janelas/uprocessarsalario.h"
#include "reports/ureports.h"
#include "vacation_termination/ferias/processarferias.h"
#include <QCheckBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <functional>

// A payment meets an earlier one of the same employee that it counts: a vacation
// or a termination typed after the salary of its month, and the "Excluir" of the
// history windows behind a later payment. Run through the windows as the user
// does and read back from the rows the runs store. The employees are of the shared
// fixture's employer 1, 44 weekly hours, the FGTS option at the admission.

namespace {

using janela_teste::IncluiRescisaoSemJustaCausa;
using janela_teste::Marca;
using janela_teste::Processa;
using janela_teste::ProcessaEFecha;
using janela_teste::ProcessaNoMes;
using janela_teste::RescindeSemJustaCausa;

const char* const kFixa = "0, 'RL', 2000";        // a fixed 2.000,00 on the salary, the 13th and vacations
const char* const kVinteRL = "20, 'RL', 0";       // 20 % of the net income

class PagamentosContados : public VidaLaboralJanelas {
protected:
    static QStringList Mensagens()
    {
        const QStringList m = SeamTeste().Mensagens();
        SeamTeste().chamadas.clear();
        return m;
    }

    static QString Salario(int mes, int ano, const QString& nome, bool medias = false)
    {
        return ProcessaNoMes<TfProcessarSalario>(mes, ano, {nome}, [&](TfProcessarSalario* f) {
            f->chkNaoRecalcularMediasDecimo->setChecked(!medias);
        });
    }
    static QString Decimo(int mes, int ano, bool segunda, const QString& nome)
    {
        return ProcessaNoMes<TfProcessarDecimo>(mes, ano, {nome}, [&](TfProcessarDecimo* f) {
            (segunda ? f->rbSegundaParcela : f->rbPrimeiraParcela)->setChecked(true);
        });
    }

    // The vacation typed in "Processar Férias" field after field, as the user
    // does, and "Incluir na Lista" clicked.
    static void IncluiFerias(TfProcessarFerias* f, int matricula, const char* periodo, const char* inicio, int dias)
    {
        f->edMatricula->setFocus();
        f->edMatricula->setText(QString::number(matricula));
        f->edDtIniPeriodo->setFocus();
        f->edDtIniPeriodo->setText(QString::fromLatin1(periodo));
        f->edDtIniFerias->setFocus();
        f->edDiasFracionados->setValue(dias);
        f->edDtIniFerias->setText(QString::fromLatin1(inicio));
        f->chkAbonoPecuniario->setFocus();
        f->btnIncluirListaClick();
    }
    static TfProcessarFerias* AbreFerias()
    {
        auto* f = TfzForm::Cria<TfProcessarFerias>();
        f->Show();
        Processa();
        return f;
    }
    // Listed and run; the run's log.
    static QString Ferias(int matricula, const char* periodo, const char* inicio, int dias)
    {
        TfProcessarFerias* f = AbreFerias();
        IncluiFerias(f, matricula, periodo, inicio, dias);
        EXPECT_TRUE(f->cdsLista()->Locate("MATRICULA", matricula)) << matricula;
        Marca(f);
        return ProcessaEFecha(f);
    }

    int Conta(const QString& sql) { return dac->ComandoSelectInt(sql, "Default"); }
    double Soma(const QString& sql) { return ArredondaValor(dac->ComandoSelectDbl(sql, "Default"), 2); }
    // A stored pay item of a payslip or of the termination.
    double Item(const char* tabela, const QString& condicao, const char* rubrica)
    {
        return Soma(QStringLiteral("select coalesce(sum(VR_RUBRICA), 0) from %1 where %2 and ID_RUBRICA = '%3'")
                        .arg(QLatin1String(tabela), condicao, QLatin1String(rubrica)));
    }
};

} // namespace

// ---------------------------------------------------------------- item 1

// A vacation meets the salary of a month it falls in. The salary pays only the
// days the vacation leaves and leaves the order's fixed amount to the vacation, so
// the vacation comes first. 3.000,00 admitted 01/07/2024, a fixed order of
// 2.000,00; 30 days from 21/07/2025, 11 of them in July. Typed after July's salary,
// the window lists nothing and names the month and the way; listed before and run
// after it, the run leaves it out. Undone in "Histórico Salários", the vacation
// processed and July processed again, July ends as the usual order leaves it: 20
// days (3.000,00 / 31 x 20 = 1.935,48) and the 2.000,00 withheld once, by the
// vacation (1.002 3.000,00 + 1.003 1.000,00).
TEST_F(PagamentosContados, FeriasDepoisDoSalarioDoMes)
{
    Executa(EmpregadoComOrdem(60, "Hugo", "01.07.2024", 3000, kFixa) +
            EmpregadoComOrdem(61, "Iara", "01.07.2024", 3000, kFixa));
    AreaMdiTeste area;
    TGravadorRelatorios documentos;

    // The usual order.
    Ferias(60, "01/07/2024", "21/07/2025", 30);
    Salario(7, 2025, "Hugo");

    // Listed first, the salary processed meanwhile: the run leaves the vacation out.
    TfProcessarFerias* f = AbreFerias();
    IncluiFerias(f, 61, "01/07/2024", "21/07/2025", 30);
    ASSERT_TRUE(f->cdsLista()->Locate("MATRICULA", 61));
    Salario(7, 2025, "Iara");
    ASSERT_TRUE(f->cdsLista()->Locate("MATRICULA", 61));
    Marca(f);
    QTest::mouseClick(f->btnProcessar, Qt::LeftButton);
    Processa();
    EXPECT_TRUE(Mensagens().isEmpty());
    EXPECT_TRUE(f->memProcessamento->toPlainText().contains(
        "  61 - Iara: salário de 07/2025 já processado sem estas férias; exclua-o em \"Histórico Salários\" e "
        "processe-o depois delas"))
        << f->memProcessamento->toPlainText().toStdString();
    // Typed again: refused before the list.
    f->cdsLista()->EmptyDataSet();
    IncluiFerias(f, 61, "01/07/2024", "21/07/2025", 30);
    EXPECT_EQ(Mensagens(),
              QStringList{"O salário de 07/2025 deste empregado já foi processado sem estas férias: os dias de férias "
                          "desse mês seriam pagos duas vezes.\r\nExclua primeiro o salário de 07/2025 em "
                          "\"Histórico Salários\" (botão \"Excluir\"), processe as férias e depois processe o salário "
                          "de novo."});
    EXPECT_TRUE(f->cdsLista()->IsEmpty());
    delete f;
    EXPECT_EQ(Conta("select count(*) from FERIAS_X where MATRICULA = 61"), 0);
    // Its July as the faulty order paid it: 31 days and the fixed amount.
    EXPECT_DOUBLE_EQ(Item("CONTRACHEQUE_SALARIO", "MATRICULA = 61 and ANO = 2025 and MES = 7", "1.001"), 3000);
    EXPECT_DOUBLE_EQ(Item("CONTRACHEQUE_SALARIO", "MATRICULA = 61 and ANO = 2025 and MES = 7", "2.013"), 2000);

    // The way the message names.
    EXPECT_EQ(janela_teste::ExcluiNoHistorico<TfHistoricoSalarios>("MATRICULA;ANO;MES", {61, 2025, 7}), QStringList{"Excluir o registro?"});
    Ferias(61, "01/07/2024", "21/07/2025", 30);
    Salario(7, 2025, "Iara");

    for (int m : {60, 61}) {
        SCOPED_TRACE(m);
        const QString julho = QStringLiteral("MATRICULA = %1 and ANO = 2025 and MES = 7").arg(m);
        EXPECT_EQ(Conta("select QT_DIAS_SALARIO from SALARIO where " + julho), 20);
        EXPECT_DOUBLE_EQ(Item("CONTRACHEQUE_SALARIO", julho, "1.001"), 1935.48);
        EXPECT_DOUBLE_EQ(Item("CONTRACHEQUE_SALARIO", julho, "2.013"), 0);
        EXPECT_DOUBLE_EQ(Item("CONTRACHEQUE_FERIAS_X", julho, "1.002"), 3000);
        EXPECT_DOUBLE_EQ(Item("CONTRACHEQUE_FERIAS_X", julho, "1.003"), 1000);
        EXPECT_DOUBLE_EQ(Item("CONTRACHEQUE_FERIAS_X", julho, "2.013"), 2000);
        EXPECT_DOUBLE_EQ(Soma(QStringLiteral("select coalesce(sum(VR_PENSAO), 0) from PENSAO where MATRICULA = %1 and "
                                             "ANO_REFERENCIA = 2025 and MES_REFERENCIA = 7")
                                  .arg(m)),
                         2000);
    }
    // Both orders store the same July.
    const auto julho = [&](int m, const char* tabela) {
        return LinhasGravadas(*dac, QLatin1String(tabela),
                              QStringLiteral(" where MATRICULA = %1 and ANO = 2025 and MES = 7").arg(m));
    };
    EXPECT_EQ(julho(61, "CONTRACHEQUE_SALARIO"), julho(60, "CONTRACHEQUE_SALARIO"));
    EXPECT_EQ(julho(61, "CONTRACHEQUE_FERIAS_X"), julho(60, "CONTRACHEQUE_FERIAS_X"));
}

// A termination meets the salary of its month: it pays the month's balance and
// its alimony itself, so it is refused beside the salary rather than deleting it
// unsaid. 3.000,00 admitted 01/01/2024, 20 % of the net income; dismissed without
// cause on 20/10/2025: 1.050 1.935,48 (20 days) and 2.100 356,81 (20 % of 1.935,48
// less 151,42 of INSS), the month's only alimony, whichever came first.
TEST_F(PagamentosContados, RescisaoDepoisDoSalarioDoMes)
{
    Executa(EmpregadoComOrdem(62, "Jair", "01.01.2024", 3000, kVinteRL) +
            EmpregadoComOrdem(63, "Kátia", "01.01.2024", 3000, kVinteRL));
    AreaMdiTeste area;
    TGravadorRelatorios documentos;
    const TDateTime dia20 = EncodeDate(2025, 10, 20);

    RescindeSemJustaCausa(62, dia20);

    // Listed first, October processed meanwhile: the run leaves it out.
    TfProcessarRescisao* f = IncluiRescisaoSemJustaCausa(63, dia20);
    Salario(10, 2025, "Kátia");
    EXPECT_DOUBLE_EQ(Item("CONTRACHEQUE_SALARIO", "MATRICULA = 63 and ANO = 2025 and MES = 10", "8.003"), 2197.27);
    ASSERT_TRUE(f->cdsLista()->Locate("MATRICULA", 63));
    Marca(f);
    QTest::mouseClick(f->btnProcessar, Qt::LeftButton);
    Processa();
    EXPECT_TRUE(Mensagens().isEmpty());
    EXPECT_TRUE(f->memProcessamento->toPlainText().contains(
        QString::fromUtf8("  63 - Kátia: salário de 10/2025 já processado; exclua-o em \"Histórico Salários\" antes "
                          "da rescisão")))
        << f->memProcessamento->toPlainText().toStdString();
    delete f;
    // Typed again: refused before the list.
    f = IncluiRescisaoSemJustaCausa(63, dia20);
    EXPECT_EQ(Mensagens(),
              QStringList{"O salário de 10/2025 deste empregado já foi processado: a rescisão paga o saldo de salário "
                          "do mês dela e encerra o contrato, e o mês seria pago duas vezes.\r\nExclua primeiro o "
                          "salário de 10/2025 em \"Histórico Salários\" (botão \"Excluir\") e depois inclua a "
                          "rescisão na lista."});
    EXPECT_TRUE(f->cdsLista()->IsEmpty());
    delete f;
    EXPECT_EQ(Conta("select count(*) from RESCISAO where MATRICULA = 63"), 0);
    EXPECT_EQ(Conta("select count(*) from SALARIO where MATRICULA = 63 and ANO = 2025 and MES = 10"), 1);
    EXPECT_EQ(Conta("select count(*) from EMPREGADO where MATRICULA = 63 and DT_DEMISSAO is null"), 1);

    EXPECT_EQ(janela_teste::ExcluiNoHistorico<TfHistoricoSalarios>("MATRICULA;ANO;MES", {63, 2025, 10}), QStringList{"Excluir o registro?"});
    RescindeSemJustaCausa(63, dia20);

    for (int m : {62, 63}) {
        SCOPED_TRACE(m);
        const QString c = QStringLiteral("MATRICULA = %1").arg(m);
        EXPECT_EQ(Conta("select count(*) from SALARIO where MATRICULA = " + QString::number(m)), 0);
        EXPECT_DOUBLE_EQ(Item("VERBA_RESCISORIA", c, "1.050"), 1935.48);
        EXPECT_DOUBLE_EQ(Item("VERBA_RESCISORIA", c, "2.100"), 356.81);
        EXPECT_DOUBLE_EQ(Soma(QStringLiteral("select coalesce(sum(VR_PENSAO), 0) from PENSAO where %1 and "
                                             "ANO_REFERENCIA = 2025 and MES_REFERENCIA = 10 and ID_REFERENCIA = 1")
                                  .arg(c)),
                         356.81);
    }
    EXPECT_EQ(LinhasGravadas(*dac, "VERBA_RESCISORIA", " where MATRICULA = 63"),
              LinhasGravadas(*dac, "VERBA_RESCISORIA", " where MATRICULA = 62"));
}

// ---------------------------------------------------------------- item 2

namespace {

// The rows an employee's payments left, table by table: a refused "Excluir"
// leaves them all.
QString Registros(TfDAC& dac, int matricula)
{
    QStringList r;
    for (const char* t : {"SALARIO", "CONTRACHEQUE_SALARIO", "DECIMO", "CONTRACHEQUE_DECIMO", "FERIAS_X",
                          "CONTRACHEQUE_FERIAS_X", "RESCISAO", "VERBA_RESCISORIA", "GPS", "DARF", "FGTS", "PENSAO",
                          "SIMPLES", "MOVIMENTO"})
        r << QStringLiteral("%1 %2").arg(QLatin1String(t)).arg(
                 dac.ComandoSelectInt(QStringLiteral("select count(*) from %1 where MATRICULA = %2")
                                          .arg(QLatin1String(t))
                                          .arg(matricula),
                                      "Default"));
    return r.join(u',');
}

// A report's rows as "FIELD=value" lines, for a readable difference.
QStringList Campos(const std::vector<QMap<QString, QVariant>>& linhas)
{
    QStringList r;
    for (const auto& l : linhas) {
        QStringList campos;
        for (auto i = l.cbegin(); i != l.cend(); ++i) campos << i.key() + u'=' + i.value().toString();
        r << campos.join(u';');
    }
    return r;
}

} // namespace

// "Excluir" in every history window of a payment: undone when no later payment of
// the employee counted it; otherwise nothing is deleted and the message names the
// later payment to undo first, with its window. The termination counts every
// payment of the contract it settled (none is processed again after it), the
// salary the vacation of its months, the 13th's second instalment its advance,
// December's salary the averages the second instalment paid, a later fraction of
// the month the fixed amount of the order the first one withheld. Each row runs
// after the ones before it, so an undo in the right order goes through.
TEST_F(PagamentosContados, ExcluirDepoisDeUmPagamentoQueOContou)
{
    const TDateTime d20out = EncodeDate(2025, 10, 20), d31out = EncodeDate(2025, 10, 31),
                    d31dez = EncodeDate(2025, 12, 31);
    struct Caso {
        const char* pagamento;
        int matricula;
        std::function<void()> prepara;   // the payments, through their windows
        THistoricoFolha janela;
        QVariantList linha;              // MATRICULA and the window's key
        const char* impedimento;         // empty: undone
    };
    const auto salario = [](int m, int mes) { return QVariantList{m, 2025, mes}; };
    const auto decimo = [](int m, int parcela) { return QVariantList{m, parcela, 2025}; };
    const auto ferias = [](int m, int mes, int fracao) { return QVariantList{m, 2025, mes, fracao}; };
    const Caso casos[] = {
        // The salary of a month with a vacation processed before it: the vacation
        // counts nothing of the salary.
        {"salário de 07 depois das férias de 21/07", 70,
         [] {
             Ferias(70, "01/07/2024", "21/07/2025", 30);
             Salario(7, 2025, "Lena");
         },
         THistoricoFolha::Salarios, salario(70, 7), ""},
        // The termination paid the balance of its month only, counting the months
        // before it as paid.
        {"salário de 09 antes da rescisão de 20/10", 71,
         [=] {
             Salario(9, 2025, "Mara");
             RescindeSemJustaCausa(71, d20out);
         },
         THistoricoFolha::Salarios, salario(71, 9),
         "Não é possível excluir o salário de 09/2025: a rescisão de 20/10/2025 acertou o contrato contando com este "
         "pagamento, e depois dela ele não pode ser processado de novo.\r\nExclua primeiro a rescisão de 20/10/2025 "
         "em \"Histórico Rescisões\" (botão \"Excluir\"). Nada foi excluído."},
        // The termination repaid the year's 13th (2.102) and netted its
        // contributions and alimony against the second instalment.
        {"2ª parcela do 13º antes da rescisão de 31/12", 72,
         [=] {
             Decimo(11, 2025, false, "Nina");
             Decimo(12, 2025, true, "Nina");
             RescindeSemJustaCausa(72, d31dez);
         },
         THistoricoFolha::Decimo, decimo(72, 2),
         "Não é possível excluir a 2ª parcela do 13º salário de 2025: a rescisão de 31/12/2025 acertou o contrato "
         "contando com este pagamento, e depois dela ele não pode ser processado de novo.\r\nExclua primeiro a "
         "rescisão de 31/12/2025 em \"Histórico Rescisões\" (botão \"Excluir\"). Nada foi excluído."},
        {"adiantamento do 13º com a 2ª parcela", 73,
         [] {
             Decimo(11, 2025, false, "Olga");
             Decimo(12, 2025, true, "Olga");
         },
         THistoricoFolha::Decimo, decimo(73, 1),
         "Não é possível excluir a 1ª parcela do 13º salário de 2025: a 2ª parcela do 13º salário de 2025 descontou o "
         "adiantamento pago nesta.\r\nExclua primeiro a 2ª parcela do 13º salário de 2025 em \"Histórico Décimo "
         "Terceiro\" (botão \"Excluir\"). Nada foi excluído."},
        // Undone in the order the message gives.
        {"2ª parcela do 13º sem pagamento depois dela", 73, {}, THistoricoFolha::Decimo, decimo(73, 2), ""},
        {"adiantamento do 13º sem a 2ª parcela", 73, {}, THistoricoFolha::Decimo, decimo(73, 1), ""},
        // December's salary, with the averages recalculated, paid the year's
        // averages (March and December) over those the 13th paid (March).
        {"2ª parcela do 13º com a diferença das médias em 12", 74,
         [this] {
             Decimo(12, 2025, true, "Paula");
             Executa({HoraExtraDiurna(74, "10.12.2025", 20, 409.09, 81.82)});
             Salario(12, 2025, "Paula", true);
         },
         THistoricoFolha::Decimo, decimo(74, 2),
         "Não é possível excluir a 2ª parcela do 13º salário de 2025: o salário de 12/2025 pagou a diferença das "
         "médias do 13º salário sobre as pagas nesta parcela.\r\nExclua primeiro o salário de 12/2025 em "
         "\"Histórico Salários\" (botão \"Excluir\"). Nada foi excluído."},
        // The termination paid the vacation taken in its month as paid in advance.
        {"férias de 01/10 antes da rescisão de 31/10", 75,
         [=] {
             Ferias(75, "01/07/2024", "01/10/2025", 30);
             RescindeSemJustaCausa(75, d31out);
         },
         THistoricoFolha::Ferias, ferias(75, 10, 1),
         "Não é possível excluir as férias de 01/10/2025 a 30/10/2025: a rescisão de 31/10/2025 acertou o contrato "
         "contando com este pagamento, e depois dela ele não pode ser processado de novo.\r\nExclua primeiro a "
         "rescisão de 31/10/2025 em \"Histórico Rescisões\" (botão \"Excluir\"). Nada foi excluído."},
        // July and August paid only the days the vacation left, and left it the
        // order's fixed amount.
        {"férias de 21/07 a 19/08 com os salários de 07 e 08", 76,
         [] {
             Ferias(76, "01/07/2024", "21/07/2025", 30);
             Salario(7, 2025, "Rita");
             Salario(8, 2025, "Rita");
         },
         THistoricoFolha::Ferias, ferias(76, 7, 1),
         "Não é possível excluir as férias de 21/07/2025 a 19/08/2025: os salários de 07/2025 e 08/2025 foram "
         "calculados sem os dias destas férias.\r\nExclua primeiro os salários de 07/2025 e 08/2025 em "
         "\"Histórico Salários\" (botão \"Excluir\"). Nada foi excluído."},
        // The month's second fraction withheld none of the fixed 2.000,00.
        {"fração 1 com a fração 2 do mês e pensão fixa", 77,
         [] {
             Ferias(77, "01/07/2024", "01/07/2025", 15);
             Ferias(77, "01/07/2024", "16/07/2025", 15);
         },
         THistoricoFolha::Ferias, ferias(77, 7, 1),
         "Não é possível excluir as férias de 01/07/2025 a 15/07/2025: a fração 2 das férias de 07/2025 não "
         "descontou a pensão alimentícia de valor fixo do mês, que estas férias já descontaram.\r\nExclua primeiro "
         "a fração 2 das férias de 07/2025 em \"Histórico Férias\" (botão \"Excluir\"). Nada foi excluído."},
        {"fração 2 sem pagamento depois dela", 77, {}, THistoricoFolha::Ferias, ferias(77, 7, 2), ""},
        {"fração 1 sem a fração 2", 77, {}, THistoricoFolha::Ferias, ferias(77, 7, 1), ""},
    };
    const char* const nomes[] = {"Lena", "Mara", "Nina", "Olga", "Paula", "Quitéria", "Rita", "Sara"};
    for (int m = 70; m <= 77; ++m)
        Executa(EmpregadoComOrdem(m, nomes[m - 70], m == 71 || m == 72 || m == 73 || m == 74 ? "01.01.2024"
                                                                                               : "01.07.2024",
                                  3000, m == 72 || m == 73 ? kVinteRL : kFixa));
    Executa({HoraExtraDiurna(74, "11.03.2025", 20, 409.09, 81.82)});
    AreaMdiTeste area;
    TGravadorRelatorios documentos;
    for (const Caso& c : casos)
        if (c.prepara) c.prepara();
    ASSERT_TRUE(Mensagens().isEmpty());

    // The 12/2025 summary and the year's statement Nina's second instalment is in.
    TfReports relatorios;
    const auto resumo = [&] {
        SeamLinhas s(relatorios.cdsESResumoFolha);
        rk::SeamRelatorioGuard guarda(&s);
        relatorios.eSocial_ResumoFolha("1", "Helena", "2025", "12", "52998224725", "72", "", "frx", false, 0);
        return s.linhas;
    };
    const auto extrato = [&] {
        SeamLinhas s(relatorios.cdsESExtratoAnual);
        rk::SeamRelatorioGuard guarda(&s);
        relatorios.eSocial_ExtratoAnualSalarios("Helena", "2025", "52998224725", "72", "True", "", "frx", false, 0);
        return s.linhas;
    };
    const auto resumoAntes = resumo();
    const auto extratoAntes = extrato();
    ASSERT_EQ(resumoAntes.size(), 1u);
    ASSERT_EQ(extratoAntes.size(), 12u);
    EXPECT_DOUBLE_EQ(resumoAntes[0].value("VR_TOTAL").toDouble(), 1254.82);
    EXPECT_DOUBLE_EQ(extratoAntes[11].value("LIQUIDO_DECIMO_TOTAL").toDouble(), 2373.27);

    for (const Caso& c : casos) {
        SCOPED_TRACE(c.pagamento);
        const QString antes = Registros(*dac, c.matricula);
        QString tabela, chave;
        QStringList mensagens;
        switch (c.janela) {
        case THistoricoFolha::Salarios:
            tabela = "SALARIO", chave = "MATRICULA;ANO;MES";
            mensagens = janela_teste::ExcluiNoHistorico<TfHistoricoSalarios>(chave, c.linha);
            break;
        case THistoricoFolha::Decimo:
            tabela = "DECIMO", chave = "MATRICULA;ID_PARCELA;ANO";
            mensagens = janela_teste::ExcluiNoHistorico<TfHistoricoDecimo>(chave, c.linha);
            break;
        default:
            tabela = "FERIAS_X", chave = "MATRICULA;ANO;MES;FRACAO";
            mensagens = janela_teste::ExcluiNoHistorico<TfHistoricoFerias>(chave, c.linha);
            break;
        }
        QStringList condicoes;
        const QStringList campos = chave.split(u';');
        for (int i = 0; i < campos.size(); ++i) condicoes << campos[i] + " = " + c.linha[i].toString();
        const int linhas = Conta("select count(*) from " + tabela + " where " + condicoes.join(" and "));
        if (*c.impedimento) {
            EXPECT_EQ(mensagens, QStringList{QString::fromUtf8(c.impedimento)});
            EXPECT_EQ(Registros(*dac, c.matricula), antes);
            EXPECT_EQ(linhas, 1);
        } else {
            EXPECT_EQ(mensagens, QStringList{"Excluir o registro?"});
            EXPECT_EQ(linhas, 0);
        }
    }

    // What the termination counted stays on every record.
    EXPECT_EQ(Campos(resumo()), Campos(resumoAntes));
    EXPECT_EQ(Campos(extrato()), Campos(extratoAntes));
    EXPECT_DOUBLE_EQ(Item("VERBA_RESCISORIA", "MATRICULA = 72", "2.102"), 3000);
    EXPECT_DOUBLE_EQ(Item("VERBA_RESCISORIA", "MATRICULA = 75", "2.121"), 4000);
    // The salary undone first leaves its month's vacation whole.
    EXPECT_EQ(Conta("select count(*) from FERIAS_X where MATRICULA = 70"), 1);
}

// The 13th meets a later payment that counts it, processed first. The second
// instalment pays the year's 13th less the advance, so an advance processed after
// it would be paid beside the whole; December's salary, with the averages
// recalculated, pays the year's averages less those the second instalment paid, so
// an instalment processed after it pays them again. The run leaves the instalment
// out and names the payment to undo first; undone, the instalment goes through.
// 3.000,00 admitted 01/01/2024, 20 h of overtime in March and in December 2025 (the
// second instalment averages January to November).
TEST_F(PagamentosContados, DecimoDepoisDeUmPagamentoQueOConta)
{
    Executa(EmpregadoComOrdem(80, "Tereza", "01.01.2024", 3000, kVinteRL) +
            EmpregadoComOrdem(81, "Úrsula", "01.01.2024", 3000, kVinteRL) +
            QStringList{HoraExtraDiurna(81, "11.03.2025", 20, 409.09, 81.82),
                        HoraExtraDiurna(81, "10.12.2025", 20, 409.09, 81.82)});
    AreaMdiTeste area;
    TGravadorRelatorios documentos;
    const auto parcela = [&](int m, int p) {
        return Conta(QStringLiteral("select count(*) from DECIMO where MATRICULA = %1 and ID_PARCELA = %2 and "
                                    "ANO = 2025")
                         .arg(m)
                         .arg(p));
    };

    Decimo(12, 2025, true, "Tereza");
    EXPECT_TRUE(Decimo(12, 2025, false, "Tereza")
                    .contains("  80 - Tereza: a 2ª parcela do 13º salário de 2025 já foi processada sem este "
                              "adiantamento; exclua-a primeiro em \"Histórico Décimo Terceiro\" e processe-a depois "
                              "dele"));
    EXPECT_EQ(parcela(80, 1), 0);

    Salario(12, 2025, "Úrsula", true);
    ASSERT_GT(Item("CONTRACHEQUE_SALARIO", "MATRICULA = 81 and ANO = 2025 and MES = 12", "1.013"), 409.09);
    EXPECT_TRUE(Decimo(12, 2025, true, "Úrsula")
                    .contains(QString::fromUtf8("  81 - Úrsula: o salário de 12/2025 já foi processado e pagou a "
                                                "diferença das médias do 13º salário sem esta parcela; exclua-o "
                                                "primeiro em \"Histórico Salários\" e processe-o depois dela")));
    EXPECT_EQ(parcela(81, 2), 0);

    // In the order the log gives.
    EXPECT_EQ(janela_teste::ExcluiNoHistorico<TfHistoricoDecimo>("MATRICULA;ID_PARCELA;ANO", {80, 2, 2025}), QStringList{"Excluir o registro?"});
    Decimo(11, 2025, false, "Tereza");
    Decimo(12, 2025, true, "Tereza");
    EXPECT_EQ(parcela(80, 1), 1);
    EXPECT_EQ(parcela(80, 2), 1);
    EXPECT_EQ(janela_teste::ExcluiNoHistorico<TfHistoricoSalarios>("MATRICULA;ANO;MES", {81, 2025, 12}), QStringList{"Excluir o registro?"});
    Decimo(12, 2025, true, "Úrsula");
    EXPECT_EQ(parcela(81, 2), 1);
}
