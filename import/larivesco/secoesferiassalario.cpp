#include "import/larivesco/secoesferiassalario.h"
#include "core/base/numeros.h"
#include "import/larivesco/contrachequelarivesco.h"
#include "import/larivesco/formaslarivesco.h"
#include "import/larivesco/importacaolarivesco.h"
#include "import/larivesco/secoeslarivesco.h"
#include "platform/excecao.h"
#include <QDate>
#include <initializer_list>

// The vacation and salary payments the older product processed: each row
// becomes what this program's own processing would have stored, the payslip
// lines included.

namespace {

const QString kFerias = QStringLiteral("[PAGAMENTO_FERIAS]");
const QString kSalario = QStringLiteral("[PAGAMENTO_SALARIO]");
const QString C = QStringLiteral("C");
const QString D = QStringLiteral("D");
const QString SSS = QStringLiteral("SSS");
const QString NNN = QStringLiteral("NNN");
const QString NSN = QStringLiteral("NSN");

double Soma(const TLinhaLarivesco& l, std::initializer_list<int> campos)
{
    double s = 0;
    for (int n : campos) s += l.ValorObrigatorio(n);
    return ArredondaValor(s, 2);
}

ItemContracheque Item(const char* rubrica, double valor, bool escreve, const QString& dc, const QString& tributacao,
                      double quantidade = 0)
{
    ItemContracheque i;
    i.Rubrica = QString::fromLatin1(rubrica);
    i.Valor = valor;
    i.Escreve = escreve;
    i.DC = dc;
    i.Tributacao = tributacao;
    i.Quantidade = quantidade;
    return i;
}

QList<ItemContracheque> Totais(double creditos, double debitos)
{
    const double liquido = ArredondaValor(creditos - debitos, 2);
    return {Item("8.001", creditos, true, C, NNN), Item("8.002", debitos, true, D, NNN),
            Item("8.003", liquido, true, liquido >= 0 ? C : D, NNN)};
}

// A GPS or DARF row of the vacation month that exists keeps its collection
// month, due and payment dates, fine, interest and rebate (an earlier section may
// have recorded its payment): only its amounts and total change.
bool AtualizaGuiaExistente(TImportacaoLarivesco& imp, const QString& tabela, const QString& encargos,
                           const QString& atribuicoes, QVariantList valores, double principal,
                           const QVariantList& chave, const QString& falha)
{
    QVector<QVariant> atual;
    const QString onde = QStringLiteral(" where MATRICULA = ? and ANO_REFERENCIA = ? and MES_REFERENCIA = ? and "
                                        "ID_REFERENCIA = 2");
    if (!imp.PrimeiraLinha(QStringLiteral("select coalesce(%1, 0), coalesce(VR_MULTA, 0) from %2").arg(encargos, tabela) +
                               onde,
                           chave, atual))
        return false;
    valores << ArredondaValor(principal + atual.value(0).toDouble() + atual.value(1).toDouble(), 2);
    imp.ExecutaSQL(QStringLiteral("update %1 set %2, VR_TOTAL = ?").arg(tabela, atribuicoes) + onde, valores + chave,
                   falha);
    return true;
}

// The kind-2 guides of the vacation month hold every fraction of that month,
// read back after the row and its lines, as the vacation processing does.
void GravaGuiasFerias(const TLinhaLarivesco& l, TImportacaoLarivesco& imp, qint64 matricula, qint64 ano, qint64 mes,
                      double impostoRenda)
{
    const QVariantList chave = {matricula, ano, mes};
    QVector<QVariant> somas;
    imp.PrimeiraLinha(QStringLiteral("select coalesce(sum(VR_INSS_EMPREGADO), 0), coalesce(sum(VR_INSS_EMPREGADOR), 0), "
                                     "coalesce(sum(VR_BASE_FGTS), 0), coalesce(sum(VR_FGTS), 0) from FERIAS_X "
                                     "where MATRICULA = ? and ANO = ? and MES = ?"),
                      chave, somas);
    const double inssEmpregado = ArredondaValor(somas.value(0).toDouble(), 2);
    const double inssEmpregador = ArredondaValor(somas.value(1).toDouble(), 2);
    const double baseFGTS = ArredondaValor(somas.value(2).toDouble(), 2);
    const double fgts = ArredondaValor(somas.value(3).toDouble(), 2);

    const double gps = ArredondaValor(inssEmpregado + inssEmpregador, 2);
    if (!AtualizaGuiaExistente(imp, QStringLiteral("GPS"), QStringLiteral("VR_JUROS"),
                               QStringLiteral("VR_INSS_EMPREGADO = ?, VR_INSS_EMPREGADOR = ?, VR_GPS = ?"),
                               {inssEmpregado, inssEmpregador, gps}, gps, chave, {}))
        imp.ExecutaSQL(QStringLiteral("insert into GPS (MATRICULA, ANO_REFERENCIA, MES_REFERENCIA, ID_REFERENCIA, "
                                      "ANO_RECOLHIMENTO, MES_RECOLHIMENTO, VR_INSS_EMPREGADOR, VR_INSS_EMPREGADO, "
                                      "DT_VENCIMENTO, DT_PAGAMENTO, VR_GPS, VR_TOTAL, VR_JUROS, VR_MULTA, "
                                      "VR_ABATIMENTO_IR) values (?, ?, ?, 2, ?, ?, ?, ?, null, null, ?, ?, 0, 0, 0)"),
                       {matricula, ano, mes, ano, mes, inssEmpregador, inssEmpregado, gps, gps});

    if (impostoRenda > 0) {
        const QString falha = QStringLiteral("Erro ao atualizar DARF");
        QVector<QVariant> soma;
        imp.PrimeiraLinha(QStringLiteral("select coalesce(sum(VR_RUBRICA), 0) from CONTRACHEQUE_FERIAS_X "
                                         "where MATRICULA = ? and ANO = ? and MES = ? and ID_RUBRICA = '2.009'"),
                          chave, soma);
        const double principal = ArredondaValor(soma.value(0).toDouble(), 2);
        if (!AtualizaGuiaExistente(imp, QStringLiteral("DARF"), QStringLiteral("VR_JUROS_ENCARGOS"),
                                   QStringLiteral("VR_PRINCIPAL = ?"), {principal}, principal, chave, falha))
            imp.ExecutaSQL(QStringLiteral("insert into DARF (MATRICULA, ANO_REFERENCIA, MES_REFERENCIA, ID_REFERENCIA, "
                                          "ANO_RECOLHIMENTO, MES_RECOLHIMENTO, DT_VENCIMENTO, DT_PAGAMENTO, "
                                          "VR_PRINCIPAL, VR_MULTA, VR_JUROS_ENCARGOS, VR_TOTAL) "
                                          "values (?, ?, ?, 2, ?, ?, null, null, ?, 0, 0, ?)"),
                           {matricula, ano, mes, ano, mes, principal, principal}, falha);
    }

    if (CampoDiferenteDeZero(l, 41))
        imp.ExecutaSQL(QStringLiteral("update or insert into FGTS (MATRICULA, ANO_REFERENCIA, MES_REFERENCIA, "
                                      "ID_REFERENCIA, VR_BASE_CALCULO, PC_FGTS, VR_FGTS, DT_VENCIMENTO, "
                                      "VR_SALDO_FGTS, VR_MULTA_FGTS) values (?, ?, ?, 2, ?, ?, ?, null, 0, 0) "
                                      "matching (MATRICULA, ANO_REFERENCIA, MES_REFERENCIA, ID_REFERENCIA)"),
                       {matricula, ano, mes, baseFGTS, l.Percentual(42), fgts});
}

bool ImportaPagamentoFerias(const TLinhaLarivesco& l, TImportacaoLarivesco& imp)
{
    if (!TContrachequeLarivesco::ConfereLinha(imp, kFerias, l)) return false;

    // Every field is converted before the first statement.
    const qint64 matricula = l.ComoEsta(1);
    const qint64 ano = l.Ano(2);
    const qint64 mes = l.Mes(3);
    const qint64 fracao = l.ComoEsta(4);
    const qint64 diasPrevistos = l.Contagem(20, {}, {}, larivesco::limite::DiasDeFerias);
    const qint64 diasConcedidos = l.Contagem(21, {}, {}, larivesco::limite::DiasDeFerias);
    const qint64 diasConvertidos = l.Contagem(22, {}, {}, larivesco::limite::DiasDeFerias);
    const qint64 processamento = l.ComoEsta(40, QStringLiteral("1"));
    const qint64 faltas = l.Contagem(43, {}, {}, larivesco::limite::DiasNoAno);
    const qint64 diasAuxilio = l.Contagem(44, {}, {}, larivesco::limite::DiasNoAno);
    const qint64 dependentes = l.Contagem(45, {}, {}, larivesco::limite::Dependentes);
    const double pcINSSEmpregado = l.Percentual(14), pcINSSEmpregador = l.Percentual(15), pcFGTS = l.Percentual(42);
    l.ConferePeriodo(5, QStringLiteral("início das férias"), 6, QStringLiteral("fim das férias"));
    l.ConferePeriodo(7, QStringLiteral("início do período aquisitivo"), 8, QStringLiteral("fim do período aquisitivo"));

    const double ferias = l.ValorObrigatorio(9);
    const double impostoRenda = l.ValorObrigatorio(13);
    const double inssEmpregado = l.ValorObrigatorio(16);
    const double inssEmpregador = l.ValorObrigatorio(17);
    const double abono = l.ValorObrigatorio(18);
    const QString zero = QStringLiteral("0");
    const double dobra = l.ValorObrigatorio(37, zero);
    const double tercoDobra = l.ValorObrigatorio(38, zero);
    const double tercoAbono = l.ValorObrigatorio(39, zero);
    const double creditos = ArredondaValor(
        Soma(l, {9, 10, 11, 18, 24, 25, 27, 28, 33, 34, 36}) + dobra + tercoDobra + tercoAbono, 2);
    const double debitos = Soma(l, {16, 13, 12, 19});
    const double baseINSS = Soma(l, {9, 10, 24, 25, 27, 28, 33, 34});
    const bool salarioFamilia = CampoDiferenteDeZero(l, 36);
    const double cotas = salarioFamilia ? double(l.Contagem(35, {}, {}, larivesco::limite::Dependentes)) : 0.0;
    const bool debitosMes = CampoDiferenteDeZero(l, 19);

    // The share after the start's month comes from the dates whatever the
    // processing mark says: with zeros, the month's readers would put the
    // whole INSS base in the first month.
    RateioMesSeguinte rateio;
    if (!l.Campo(5).isEmpty() && !l.Campo(6).isEmpty())
        rateio = RateiaFeriasMesSeguinte(l.DataObrigatoria(5), l.DataObrigatoria(6), inssEmpregado, inssEmpregador,
                                         baseINSS);

    imp.ExecutaSQL(
        QStringLiteral("update or insert into FERIAS_X (MATRICULA, ANO, MES, FRACAO, DT_INI_FERIAS, DT_FIM_FERIAS, "
                       "DT_INI_PERIODO_AQUISITIVO, DT_FIM_PERIODO_AQUISITIVO, QT_DIAS_PREVISTOS, QT_DIAS_CONCEDIDOS, "
                       "QT_DIAS_CONVERTIDOS, QT_FALTAS_PERIODO, QT_DIAS_AUXILIO_DOENCA_PERIODO, QT_DEPENDENTES, "
                       "PC_INSS_EMPREGADO, PC_INSS_EMPREGADOR, PC_FGTS, VR_BASE_INSS, VR_BASE_FGTS, VR_BASE_IRRF, "
                       "VR_INSS_EMPREGADO, VR_INSS_EMPREGADOR, VR_FGTS, ANO_SEGUINTE, MES_SEGUINTE, "
                       "QT_DIAS_CONCEDIDOS_MES_SEGUINTE, VR_BASE_INSS_MES_SEGUINTE, VR_INSS_EMPREGADO_MES_SEGUINTE, "
                       "VR_INSS_EMPREGADOR_MES_SEGUINTE, IC_PROCESSAMENTO, IC_CALCULO_ABONO, CARGA_HORARIA_SEMANAL) "
                       "values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                       "?, ?, ?) matching (MATRICULA, ANO, MES, FRACAO)"),
        {matricula, ano, mes, fracao, l.Data(5), l.Data(6), l.Data(7), l.Data(8), diasPrevistos, diasConcedidos,
         diasConvertidos, faltas, diasAuxilio, dependentes, pcINSSEmpregado, pcINSSEmpregador, pcFGTS, l.Valor(29),
         l.Valor(31), l.Valor(30), inssEmpregado, inssEmpregador, l.Valor(41), rateio.Ano, rateio.Mes, rateio.Dias,
         rateio.BaseINSS, rateio.INSSEmpregado, rateio.INSSEmpregador, processamento,
         CalculoAbonoImportado(abono, ferias), l.Valor(46)});

    TContrachequeLarivesco cc(imp, kFerias, QStringLiteral("CONTRACHEQUE_FERIAS_X"),
                              {{QStringLiteral("MATRICULA"), matricula},
                               {QStringLiteral("ANO"), ano},
                               {QStringLiteral("MES"), mes},
                               {QStringLiteral("FRACAO"), fracao}});
    cc.Apaga();
    auto campo = [&](const char* rubrica, int n, const QString& tributacao) {
        return Item(rubrica, l.ValorObrigatorio(n), CampoDiferenteDeZero(l, n), C, tributacao);
    };
    cc.Escreve({Item("1.002", ferias, true, C, SSS), campo("1.003", 10, SSS), campo("1.004", 11, SSS),
                campo("1.005", 18, NNN), Item("1.022", tercoAbono, CampoDiferenteDeZero(l, 39, true), C, NNN),
                campo("1.013", 24, SSS), campo("1.014", 25, SSS), campo("1.015", 27, SSS), campo("1.016", 28, SSS),
                campo("1.017", 33, SSS), campo("1.018", 34, SSS),
                Item("1.012", l.ValorObrigatorio(36), salarioFamilia, C, NNN, cotas),
                Item("1.020", dobra, CampoDiferenteDeZero(l, 37, true), C, NSN),
                Item("1.021", tercoDobra, CampoDiferenteDeZero(l, 38, true), C, NSN),
                Item("2.008", inssEmpregado, true, D, NNN),
                Item("2.009", impostoRenda, CampoDiferenteDeZero(l, 13), D, NNN)});
    if (debitosMes) cc.EscreveAnaliticos(matricula, QStringLiteral("4"), D, int(ano), int(mes));
    cc.Escreve(Totais(creditos, debitos));

    GravaGuiasFerias(l, imp, matricula, ano, mes, impostoRenda);
    imp.GuardaPagamento(QStringLiteral("FERIAS_X"), matricula, {ano, mes, fracao});
    return true;
}

void ConcluiPagamentoFerias(TImportacaoLarivesco& imp)
{
    TContrachequeLarivesco::EncerraSecao(imp, kFerias);
    // The next acquisition period follows the latest one paid; an employee whose
    // vacations carry no period start keeps the date he has.
    imp.ExecutaSQL(QStringLiteral("update EMPREGADO e set e.DT_INI_PERIODO_AQUISITIVO = "
                                  "(select dateadd(12 month to max(f.DT_INI_PERIODO_AQUISITIVO)) from FERIAS_X f "
                                  "where f.MATRICULA = e.MATRICULA) "
                                  "where exists (select 1 from FERIAS_X f where f.MATRICULA = e.MATRICULA "
                                  "and f.DT_INI_PERIODO_AQUISITIVO is not null)"),
                   {});
}

bool ImportaPagamentoSalario(const TLinhaLarivesco& l, TImportacaoLarivesco& imp)
{
    if (!TContrachequeLarivesco::ConfereLinha(imp, kSalario, l)) return false;

    const qint64 matricula = l.ComoEsta(1);
    const qint64 ano = l.Ano(2);
    const qint64 mes = l.Mes(3);
    const qint64 dependentes = l.Contagem(39, {}, {}, larivesco::limite::Dependentes);
    const qint64 diasFerias = l.Contagem(40, {}, {}, larivesco::limite::DiasNoMes);
    const qint64 diasSalario = l.Contagem(44, {}, {}, larivesco::limite::DiasNoMes);
    const qint64 faltas = l.Contagem(45, {}, {}, larivesco::limite::DiasNoMes);
    const qint64 diasAuxilio = l.Contagem(46, {}, {}, larivesco::limite::DiasNoMes);
    const qint64 diasMaternidade = l.Contagem(47, {}, {}, larivesco::limite::DiasNoMes);
    const double pcINSSEmpregado = l.Percentual(6), pcINSSEmpregador = l.Percentual(7), pcFGTS = l.Percentual(48);

    const double inssEmpregado = l.ValorObrigatorio(8);
    const double inssFerias = l.ValorObrigatorio(41);
    const double feriasMes = l.ValorObrigatorio(51);
    const double tercoFeriasMes = l.ValorObrigatorio(52);
    // The vacation taken in the month is paid and discounted as the advance
    // already paid, so it leaves the net as it was.
    const double creditos = Soma(l, {51, 52, 41, 4, 18, 19, 5, 23, 24, 26, 27, 34, 35, 37});
    const double debitos = Soma(l, {8, 10, 11, 12, 13, 14, 15, 50, 16, 51, 52});
    const bool salarioFamilia = CampoDiferenteDeZero(l, 37);
    const double cotas = salarioFamilia ? double(l.Contagem(36, {}, {}, larivesco::limite::Dependentes)) : 0.0;
    const bool creditosMes = CampoDiferenteDeZero(l, 5);
    const bool debitosMes = CampoDiferenteDeZero(l, 16);

    imp.ExecutaSQL(
        QStringLiteral("update or insert into SALARIO (MATRICULA, ANO, MES, QT_DIAS_SALARIO, QT_FALTAS, QT_DIAS_FERIAS, "
                       "QT_DIAS_AUXILIO_DOENCA, QT_DIAS_LICENCA_MATERNIDADE, QT_DEPENDENTES, PC_INSS_EMPREGADO, "
                       "PC_INSS_EMPREGADOR, PC_FGTS, VR_BASE_INSS, VR_BASE_FGTS, VR_BASE_IRRF, VR_INSS_EMPREGADO, "
                       "VR_INSS_EMPREGADO_FERIAS, VR_INSS_EMPREGADOR, VR_INSS_EMPREGADOR_FERIAS, VR_FGTS, "
                       "VR_SALARIO_BASE, VR_SALARIO_MATERNIDADE) "
                       "values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) "
                       "matching (MATRICULA, ANO, MES)"),
        {matricula, ano, mes, diasSalario, faltas, diasFerias, diasAuxilio, diasMaternidade, dependentes,
         pcINSSEmpregado, pcINSSEmpregador, pcFGTS, l.Valor(28), l.Valor(30), l.Valor(29), inssEmpregado, inssFerias, l.Valor(9),
         l.Valor(42), l.Valor(43), l.Valor(38), l.Valor(31)});

    TContrachequeLarivesco cc(imp, kSalario, QStringLiteral("CONTRACHEQUE_SALARIO"),
                              {{QStringLiteral("MATRICULA"), matricula},
                               {QStringLiteral("ANO"), ano},
                               {QStringLiteral("MES"), mes}});
    cc.Apaga();
    const bool ferias = CampoDiferenteDeZero(l, 40);
    const QString dias = QStringLiteral(" (%1 dias)").arg(l.Campo(40));
    auto item = [&](const char* rubrica, int n, const QString& dc, const QString& tributacao) {
        return Item(rubrica, l.ValorObrigatorio(n), CampoDiferenteDeZero(l, n), dc, tributacao);
    };
    QList<ItemContracheque> gozadas = {Item("1.023", feriasMes, ferias, C, NNN),
                                       Item("1.024", tercoFeriasMes, ferias, C, NNN),
                                       Item("1.025", inssFerias, ferias, C, NNN)};
    for (ItemContracheque& i : gozadas) i.Complemento = dias;
    cc.Escreve(gozadas);
    cc.Escreve({Item("1.001", l.ValorObrigatorio(4), true, C, SSS), item("1.009", 18, C, NNN),
                item("1.010", 19, C, NNN), item("1.013", 23, C, SSS), item("1.014", 24, C, SSS),
                item("1.015", 26, C, SSS), item("1.016", 27, C, SSS), item("1.017", 34, C, SSS),
                item("1.018", 35, C, SSS), Item("1.012", l.ValorObrigatorio(37), salarioFamilia, C, NNN, cotas)});
    if (creditosMes) cc.EscreveAnaliticos(matricula, QStringLiteral("3"), C, int(ano), int(mes));
    cc.Escreve({Item("2.001", inssEmpregado, true, D, NNN), item("2.002", 10, D, NNN), item("2.003", 12, D, NNN),
                item("2.004", 14, D, NNN), item("2.005", 15, D, NNN), item("2.016", 50, D, NNN),
                item("2.007", 11, D, NNN), item("2.012", 13, D, NNN)});
    if (debitosMes) cc.EscreveAnaliticos(matricula, QStringLiteral("4"), D, int(ano), int(mes));
    cc.Escreve({Item("2.018", ArredondaValor(feriasMes + tercoFeriasMes, 2), ferias, D, NNN)});
    cc.Escreve(Totais(creditos, debitos));

    if (CampoDiferenteDeZero(l, 30))
        imp.ExecutaSQL(QStringLiteral("update or insert into FGTS (MATRICULA, ANO_REFERENCIA, MES_REFERENCIA, "
                                      "ID_REFERENCIA, VR_BASE_CALCULO, PC_FGTS, VR_FGTS, DT_VENCIMENTO, "
                                      "VR_SALDO_FGTS, VR_MULTA_FGTS) values (?, ?, ?, 1, ?, ?, ?, null, 0, 0) "
                                      "matching (MATRICULA, ANO_REFERENCIA, MES_REFERENCIA, ID_REFERENCIA)"),
                       {matricula, ano, mes, l.Valor(30), pcFGTS, l.Valor(43)});
    imp.GuardaPagamento(QStringLiteral("SALARIO"), matricula, {ano, mes});
    return true;
}

} // namespace

RateioMesSeguinte RateiaFeriasMesSeguinte(TDateTime inicio, TDateTime fim, double inssEmpregado,
                                          double inssEmpregador, double baseINSS)
{
    RateioMesSeguinte r;
    const QDate di = ParaQDate(inicio);
    const QDate df = ParaQDate(fim);
    const QDate mesSeguinte = QDate(di.year(), di.month(), 1).addMonths(1);
    const qint64 total = di.daysTo(df) + 1;
    const qint64 dias = mesSeguinte.daysTo(df) + 1;
    if (dias <= 0 || total <= 0) return r;
    // Ending in the start's month gives no days here, so the end's month is always a later one.
    r.Ano = df.year();
    r.Mes = df.month();
    r.Dias = int(dias);
    r.INSSEmpregado = ArredondaValor(inssEmpregado * double(dias) / double(total), 2);
    r.INSSEmpregador = ArredondaValor(inssEmpregador * double(dias) / double(total), 2);
    r.BaseINSS = ArredondaValor(baseINSS * double(dias) / double(total), 2);
    return r;
}

QString CalculoAbonoImportado(double abono, double ferias)
{
    if (abono <= 0 || ferias <= 0) return QStringLiteral("NUL");
    // Compared in cents, so 600 on 1000 is exactly 60%.
    const qint64 centavosAbono = qint64(ArredondaValor(abono * 100, 0));
    const qint64 centavosFerias = qint64(ArredondaValor(ferias * 100, 0));
    return centavosAbono * 10 <= centavosFerias * 6 ? QStringLiteral("SB") : QStringLiteral("SBT");
}

void RegistraSecoesFeriasSalario()
{
    SecaoLarivesco ferias;
    ferias.Cabecalho = kFerias;
    // Skipped rows still take part in the item numbering: the rows check themselves.
    ferias.ConfereEmpregado = false;
    ferias.ImportaLinha = ImportaPagamentoFerias;
    ferias.Conclui = ConcluiPagamentoFerias;
    RegistraSecaoLarivesco(ferias);

    SecaoLarivesco salario;
    salario.Cabecalho = kSalario;
    salario.ConfereEmpregado = false;
    salario.ImportaLinha = ImportaPagamentoSalario;
    salario.Conclui = [](TImportacaoLarivesco& imp) { TContrachequeLarivesco::EncerraSecao(imp, kSalario); };
    RegistraSecaoLarivesco(salario);
}
