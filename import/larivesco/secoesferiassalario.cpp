/*
 * Imports the export's vacation and salary rows. LeFerias or LeSalario turns a row into a
 * PagamentoLarivesco, with table, key, columns and totals, before anything is written.
 * ImportaPagamento then decides whether the row goes in. If it does, the payment row comes first,
 * then the payslip lines and the month's guides, and GuardaPagamento closes the row. That order
 * matters for vacations, because their guides are summed from rows and lines already in the
 * database. RegistraSecoesFeriasSalario hands both sections to the section registry.
 */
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

// Both headers must match the text in SecoesConhecidasLarivesco letter for letter, because
// RegistraSecaoLarivesco looks up order and messages by it.
const QString kFerias = QStringLiteral("[PAGAMENTO_FERIAS]");
const QString kSalario = QStringLiteral("[PAGAMENTO_SALARIO]");
const QString C = QStringLiteral("C");
const QString D = QStringLiteral("D");
// Three incidence letters per payslip line, in the form RubricaFinanceira::Tributacao uses: "SSS"
// counts for all three, "NNN" for none and "NSN" for the middle one alone.
const QString SSS = QStringLiteral("SSS");
const QString NNN = QStringLiteral("NNN");
const QString NSN = QStringLiteral("NSN");

// Rounds once, after the last addition, so the small binary errors of the separate amounts do not
// pile up in the total.
double Soma(const TLinhaLarivesco& l, std::initializer_list<int> campos)
{
    double s = 0;
    for (int n : campos) s += l.ValorObrigatorio(n);
    return ArredondaValor(s, 2);
}

// Escreve travels with the line, so callers can list a payslip's lines in their fixed order and
// leave the condition to a flag instead of building the list piece by piece.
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

// The three closing lines take the totals as given and do not add the payslip up again. A net of
// zero or more is marked C and a negative one D: credits of 1000 and debits of 1200 give -200 with
// D, the value keeping its sign.
QList<ItemContracheque> Totais(double creditos, double debitos)
{
    // Rounding comes before the sign test, so a binary residue just below zero cannot turn an even
    // payslip into a debit.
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
    // Returns false when the month has no such row, which tells the caller to insert one. The
    // names of the table and of the interest column are put into the SQL text because a parameter
    // cannot stand for a name.
    QVector<QVariant> atual;
    const QString onde = QStringLiteral(" where MATRICULA = ? and ANO_REFERENCIA = ? and MES_REFERENCIA = ? and "
                                        "ID_REFERENCIA = 2");
    if (!imp.PrimeiraLinha(QStringLiteral("select coalesce(%1, 0), coalesce(VR_MULTA, 0) from %2").arg(encargos, tabela) +
                               onde,
                           chave, atual))
        return false;
    // The stored interest and fine go into the new total: a principal of 300 with 5 of interest
    // and 10 of fine gives 315.
    valores << ArredondaValor(principal + atual.value(0).toDouble() + atual.value(1).toDouble(), 2);
    // Parameters are bound by position: first the amounts in the order of the assignments, then
    // the total, then the three key values of the where clause.
    imp.ExecutaSQL(QStringLiteral("update %1 set %2, VR_TOTAL = ?").arg(tabela, atribuicoes) + onde, valores + chave,
                   falha);
    return true;
}

// The kind-2 guides of the vacation month hold every fraction of that month,
// read back after the row and its lines, as the vacation processing does.
void GravaGuiasFerias(const TLinhaLarivesco& l, TImportacaoLarivesco& imp, qint64 matricula, qint64 ano, qint64 mes,
                      double impostoRenda)
{
    // The key leaves the fraction out on purpose, so the sums below cover the whole month. With
    // two fractions of 100 and 50 of employee INSS, the guide gets 150 whichever of them is
    // imported last.
    const QVariantList chave = {matricula, ano, mes};
    QVector<QVariant> somas;
    // An aggregate without group by gives one row even when nothing matches, and coalesce turns
    // its nulls into zeros.
    imp.PrimeiraLinha(QStringLiteral("select coalesce(sum(VR_INSS_EMPREGADO), 0), coalesce(sum(VR_INSS_EMPREGADOR), 0), "
                                     "coalesce(sum(VR_BASE_FGTS), 0), coalesce(sum(VR_FGTS), 0) from FERIAS_X "
                                     "where MATRICULA = ? and ANO = ? and MES = ?"),
                      chave, somas);
    const double inssEmpregado = ArredondaValor(somas.value(0).toDouble(), 2);
    const double inssEmpregador = ArredondaValor(somas.value(1).toDouble(), 2);
    const double baseFGTS = ArredondaValor(somas.value(2).toDouble(), 2);
    const double fgts = ArredondaValor(somas.value(3).toDouble(), 2);

    // The guide's principal is the employee's and the employer's shares together. A new guide
    // starts with no interest or fine, so its total equals that principal.
    const double gps = ArredondaValor(inssEmpregado + inssEmpregador, 2);
    if (!AtualizaGuiaExistente(imp, QStringLiteral("GPS"), QStringLiteral("VR_JUROS"),
                               QStringLiteral("VR_INSS_EMPREGADO = ?, VR_INSS_EMPREGADOR = ?, VR_GPS = ?"),
                               {inssEmpregado, inssEmpregador, gps}, gps, chave, {}))
        imp.ExecutaSQL(QStringLiteral("insert into GPS (MATRICULA, ANO_REFERENCIA, MES_REFERENCIA, ID_REFERENCIA, "
                                      "ANO_RECOLHIMENTO, MES_RECOLHIMENTO, VR_INSS_EMPREGADOR, VR_INSS_EMPREGADO, "
                                      "DT_VENCIMENTO, DT_PAGAMENTO, VR_GPS, VR_TOTAL, VR_JUROS, VR_MULTA, "
                                      "VR_ABATIMENTO_IR) values (?, ?, ?, 2, ?, ?, ?, ?, null, null, ?, ?, 0, 0, 0)"),
                       {matricula, ano, mes, ano, mes, inssEmpregador, inssEmpregado, gps, gps});

    // A row without income tax does not touch the month's DARF.
    if (impostoRenda > 0) {
        const QString falha = QStringLiteral("Erro ao atualizar DARF");
        QVector<QVariant> soma;
        // The columns written to FERIAS_X hold the income tax base but not the tax, so the month's
        // tax is added up from the 2.009 payslip lines. They must already be written at this
        // point.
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

    // Unlike the two guides above, an existing FGTS row is overwritten whole, with its due date,
    // balance and fine reset. Base and amount are the month's sums, while the percentage is that
    // of the row being imported.
    if (CampoDiferenteDeZero(l, 41))
        imp.ExecutaSQL(QStringLiteral("update or insert into FGTS (MATRICULA, ANO_REFERENCIA, MES_REFERENCIA, "
                                      "ID_REFERENCIA, VR_BASE_CALCULO, PC_FGTS, VR_FGTS, DT_VENCIMENTO, "
                                      "VR_SALDO_FGTS, VR_MULTA_FGTS) values (?, ?, ?, 2, ?, ?, ?, null, 0, 0) "
                                      "matching (MATRICULA, ANO_REFERENCIA, MES_REFERENCIA, ID_REFERENCIA)"),
                       {matricula, ano, mes, baseFGTS, l.Percentual(42), fgts});
}

// The vacation fraction a line of "[PAGAMENTO_FERIAS]" brings.
struct FeriasDaLinha {
    qint64 Matricula = 0, Ano = 0, Mes = 0, Fracao = 0;
    // Amounts kept apart from the payment because the payslip lines and the guides need them again
    // after the row is written.
    double Ferias = 0, ImpostoRenda = 0, INSSEmpregado = 0, Dobra = 0, TercoDobra = 0, TercoAbono = 0, Cotas = 0;
    // Whether the family allowance line and the month's detailed debits are due, decided once
    // while the row is read.
    bool SalarioFamilia = false, DebitosMes = false;
    // What the import hands to ImportaPagamento, EscrevePagamento and GuardaPagamento; the
    // section's LePagamentos returns it alone.
    PagamentoLarivesco Pagamento;
};

ColunaEscritaLarivesco Col(const char* coluna, const QVariant& valor)
{
    return {QString::fromLatin1(coluna), valor};
}

// The month is padded to two digits: 3 and 2024 give "03/2024".
QString MesAno(qint64 mes, qint64 ano) { return QStringLiteral("%1/%2").arg(mes, 2, 10, QLatin1Char('0')).arg(ano); }

// Every field is converted before the first statement.
FeriasDaLinha LeFerias(const TLinhaLarivesco& l)
{
    FeriasDaLinha f;
    f.Matricula = l.ComoEsta(1);
    f.Ano = l.Ano(2);
    f.Mes = l.Mes(3);
    f.Fracao = l.ComoEsta(4);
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

    f.Ferias = l.ValorObrigatorio(9);
    f.ImpostoRenda = l.ValorObrigatorio(13);
    f.INSSEmpregado = l.ValorObrigatorio(16);
    const double inssEmpregador = l.ValorObrigatorio(17);
    const double abono = l.ValorObrigatorio(18);
    // Fields 37 to 39 are read with this extra argument, and their tests in ImportaPagamentoFerias
    // pass an extra true. Keep the two sides in step when changing either.
    const QString zero = QStringLiteral("0");
    f.Dobra = l.ValorObrigatorio(37, zero);
    f.TercoDobra = l.ValorObrigatorio(38, zero);
    f.TercoAbono = l.ValorObrigatorio(39, zero);
    const double creditos = ArredondaValor(
        Soma(l, {9, 10, 11, 18, 24, 25, 27, 28, 33, 34, 36}) + f.Dobra + f.TercoDobra + f.TercoAbono, 2);
    const double debitos = Soma(l, {16, 13, 12, 19});
    // Serves only to work out the following month's share; the base stored in VR_BASE_INSS is
    // taken from field 29.
    const double baseINSS = Soma(l, {9, 10, 24, 25, 27, 28, 33, 34});
    f.SalarioFamilia = CampoDiferenteDeZero(l, 36);
    // The number of quotas is converted only when the allowance in field 36 is not zero; otherwise
    // field 35 is not read and the quantity stays 0.
    f.Cotas = f.SalarioFamilia ? double(l.Contagem(35, {}, {}, larivesco::limite::Dependentes)) : 0.0;
    f.DebitosMes = CampoDiferenteDeZero(l, 19);

    // The share after the start's month comes from the dates whatever the
    // processing mark says: with zeros, the month's readers would put the
    // whole INSS base in the first month.
    RateioMesSeguinte rateio;
    // Without both dates there is no period to divide, and the following month's columns are
    // written with the zeros of an empty RateioMesSeguinte.
    if (!l.Campo(5).isEmpty() && !l.Campo(6).isEmpty())
        rateio = RateiaFeriasMesSeguinte(l.DataObrigatoria(5), l.DataObrigatoria(6), f.INSSEmpregado, inssEmpregador,
                                         baseINSS);

    PagamentoLarivesco& p = f.Pagamento;
    p.Linha.Tabela = QStringLiteral("FERIAS_X");
    // These key columns must also appear among the columns below, which carry their values.
    p.Linha.Chave = {QStringLiteral("MATRICULA"), QStringLiteral("ANO"), QStringLiteral("MES"),
                     QStringLiteral("FRACAO")};
    p.Linha.Colunas = {
        Col("MATRICULA", f.Matricula), Col("ANO", f.Ano), Col("MES", f.Mes), Col("FRACAO", f.Fracao),
        Col("DT_INI_FERIAS", l.Data(5)), Col("DT_FIM_FERIAS", l.Data(6)), Col("DT_INI_PERIODO_AQUISITIVO", l.Data(7)),
        Col("DT_FIM_PERIODO_AQUISITIVO", l.Data(8)), Col("QT_DIAS_PREVISTOS", diasPrevistos),
        Col("QT_DIAS_CONCEDIDOS", diasConcedidos), Col("QT_DIAS_CONVERTIDOS", diasConvertidos),
        Col("QT_FALTAS_PERIODO", faltas), Col("QT_DIAS_AUXILIO_DOENCA_PERIODO", diasAuxilio),
        Col("QT_DEPENDENTES", dependentes), Col("PC_INSS_EMPREGADO", pcINSSEmpregado),
        Col("PC_INSS_EMPREGADOR", pcINSSEmpregador), Col("PC_FGTS", pcFGTS), Col("VR_BASE_INSS", l.Valor(29)),
        Col("VR_BASE_FGTS", l.Valor(31)), Col("VR_BASE_IRRF", l.Valor(30)), Col("VR_INSS_EMPREGADO", f.INSSEmpregado),
        Col("VR_INSS_EMPREGADOR", inssEmpregador), Col("VR_FGTS", l.Valor(41)), Col("ANO_SEGUINTE", rateio.Ano),
        Col("MES_SEGUINTE", rateio.Mes), Col("QT_DIAS_CONCEDIDOS_MES_SEGUINTE", rateio.Dias),
        Col("VR_BASE_INSS_MES_SEGUINTE", rateio.BaseINSS), Col("VR_INSS_EMPREGADO_MES_SEGUINTE", rateio.INSSEmpregado),
        Col("VR_INSS_EMPREGADOR_MES_SEGUINTE", rateio.INSSEmpregador), Col("IC_PROCESSAMENTO", processamento),
        Col("IC_CALCULO_ABONO", CalculoAbonoImportado(abono, f.Ferias)), Col("CARGA_HORARIA_SEMANAL", l.Valor(46))};
    p.Contracheque = QStringLiteral("CONTRACHEQUE_FERIAS_X");
    p.Creditos = creditos;
    p.Debitos = debitos;
    // Values in the order of ChavePagamento in RegistraSecoesFeriasSalario: year, month, fraction.
    // The employee is in neither list.
    p.Chave = {f.Ano, f.Mes, f.Fracao};
    // The text says that a payment processed in this program wins over the imported one. It is
    // built here, while the key values are at hand.
    p.Processado = QStringLiteral("as férias de %1 (fração %2) do empregado %3 foram processadas neste sistema e "
                                     "ficam como estão")
                       .arg(MesAno(f.Mes, f.Ano))
                       .arg(f.Fracao)
                       .arg(f.Matricula);
    return f;
}

// Highest field number LeFerias reads. The import and the section's registration share it, so a
// new field at the end of the row means raising it here.
constexpr int kUltimoCampoFerias = 46;

// Returns false without writing the payment when ConfereLinha or ImportaPagamento turns the row
// down, and true once the row, its lines and its guides are in place.
bool ImportaPagamentoFerias(const TLinhaLarivesco& l, TImportacaoLarivesco& imp)
{
    // Checked before LeFerias, so the fields of a row refused here are not converted at all.
    if (!TContrachequeLarivesco::ConfereLinha(imp, kFerias, l)) return false;
    const FeriasDaLinha f = LeFerias(l);
    // Passed to ImportaPagamento and kept until GuardaPagamento at the end, so it must not change
    // in between.
    QString conteudo;
    if (!imp.ImportaPagamento(l, kUltimoCampoFerias, f.Pagamento, conteudo)) return false;
    const qint64 matricula = f.Matricula, ano = f.Ano, mes = f.Mes;
    imp.EscrevePagamento(f.Pagamento);

    TContrachequeLarivesco cc(imp, kFerias, QStringLiteral("CONTRACHEQUE_FERIAS_X"),
                              {{QStringLiteral("MATRICULA"), matricula},
                               {QStringLiteral("ANO"), ano},
                               {QStringLiteral("MES"), mes},
                               {QStringLiteral("FRACAO"), f.Fracao}});
    // Comes before the first Escreve, so lines left from an earlier import of this fraction do not
    // remain beside the new ones.
    cc.Apaga();
    // Takes the amount and the condition from the same field, so a credit of zero is passed as not
    // to be written.
    auto campo = [&](const char* rubrica, int n, const QString& tributacao) {
        return Item(rubrica, l.ValorObrigatorio(n), CampoDiferenteDeZero(l, n), C, tributacao);
    };
    // The vacation pay and the employee's INSS have a fixed true and appear even at zero; the
    // other lines depend on their field. The quantity is given only for the family allowance, as
    // its number of quotas.
    cc.Escreve({Item("1.002", f.Ferias, true, C, SSS), campo("1.003", 10, SSS), campo("1.004", 11, SSS),
                campo("1.005", 18, NNN), Item("1.022", f.TercoAbono, CampoDiferenteDeZero(l, 39, true), C, NNN),
                campo("1.013", 24, SSS), campo("1.014", 25, SSS), campo("1.015", 27, SSS), campo("1.016", 28, SSS),
                campo("1.017", 33, SSS), campo("1.018", 34, SSS),
                Item("1.012", l.ValorObrigatorio(36), f.SalarioFamilia, C, NNN, f.Cotas),
                Item("1.020", f.Dobra, CampoDiferenteDeZero(l, 37, true), C, NSN),
                Item("1.021", f.TercoDobra, CampoDiferenteDeZero(l, 38, true), C, NSN),
                Item("2.008", f.INSSEmpregado, true, D, NNN),
                Item("2.009", f.ImpostoRenda, CampoDiferenteDeZero(l, 13), D, NNN)});
    // Field 19 holds just the sum of the month's debits, so it gets no line of its own here; its
    // detail comes from EscreveAnaliticos. Debits go with "4" and, in the salary, credits with
    // "3".
    if (f.DebitosMes) cc.EscreveAnaliticos(matricula, QStringLiteral("4"), D, int(ano), int(mes));
    cc.Escreve(Totais(f.Pagamento.Creditos, f.Pagamento.Debitos));

    // Must follow both the payment row and the payslip lines, since it reads FERIAS_X and the
    // 2.009 lines back.
    GravaGuiasFerias(l, imp, matricula, ano, mes, f.ImpostoRenda);
    // Left for last, so the payment is recorded as imported only after everything belonging to it
    // has been written.
    imp.GuardaPagamento(f.Pagamento, conteudo);
    return true;
}

// Runs once for the section instead of once per row, because the latest period is known only when
// all the vacations are in.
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

// The salary a line of "[PAGAMENTO_SALARIO]" brings.
struct SalarioDaLinha {
    qint64 Matricula = 0, Ano = 0, Mes = 0;
    // INSSFerias is the INSS of the vacation part, kept apart from INSSEmpregado because the
    // payslip shows it as a credit.
    double INSSEmpregado = 0, INSSFerias = 0, FeriasMes = 0, TercoFeriasMes = 0, Cotas = 0, PcFGTS = 0;
    bool SalarioFamilia = false, CreditosMes = false, DebitosMes = false;
    PagamentoLarivesco Pagamento;
};

// Every field is converted before the first statement.
SalarioDaLinha LeSalario(const TLinhaLarivesco& l)
{
    SalarioDaLinha s;
    s.Matricula = l.ComoEsta(1);
    s.Ano = l.Ano(2);
    s.Mes = l.Mes(3);
    const qint64 dependentes = l.Contagem(39, {}, {}, larivesco::limite::Dependentes);
    const qint64 diasFerias = l.Contagem(40, {}, {}, larivesco::limite::DiasNoMes);
    const qint64 diasSalario = l.Contagem(44, {}, {}, larivesco::limite::DiasNoMes);
    const qint64 faltas = l.Contagem(45, {}, {}, larivesco::limite::DiasNoMes);
    const qint64 diasAuxilio = l.Contagem(46, {}, {}, larivesco::limite::DiasNoMes);
    const qint64 diasMaternidade = l.Contagem(47, {}, {}, larivesco::limite::DiasNoMes);
    const double pcINSSEmpregado = l.Percentual(6), pcINSSEmpregador = l.Percentual(7);
    s.PcFGTS = l.Percentual(48);

    s.INSSEmpregado = l.ValorObrigatorio(8);
    s.INSSFerias = l.ValorObrigatorio(41);
    s.FeriasMes = l.ValorObrigatorio(51);
    s.TercoFeriasMes = l.ValorObrigatorio(52);
    // The vacation taken in the month is paid and discounted as the advance
    // already paid, so it leaves the net as it was.
    const double creditos = Soma(l, {51, 52, 41, 4, 18, 19, 5, 23, 24, 26, 27, 34, 35, 37});
    // Fields 51 and 52 stand on both sides and cancel out: 900 and 300 add 1200 to credits and
    // 1200 to debits. Field 41 is among the credits alone, while field 8 is among the debits. As
    // in the vacations, a field added to a sum needs its payslip line too.
    const double debitos = Soma(l, {8, 10, 11, 12, 13, 14, 15, 50, 16, 51, 52});
    s.SalarioFamilia = CampoDiferenteDeZero(l, 37);
    // As with the vacations, the quotas are read only when there is an allowance to pay.
    s.Cotas = s.SalarioFamilia ? double(l.Contagem(36, {}, {}, larivesco::limite::Dependentes)) : 0.0;
    s.CreditosMes = CampoDiferenteDeZero(l, 5);
    s.DebitosMes = CampoDiferenteDeZero(l, 16);

    PagamentoLarivesco& p = s.Pagamento;
    p.Linha.Tabela = QStringLiteral("SALARIO");
    // One salary per employee and month, so there is no fraction in the key.
    p.Linha.Chave = {QStringLiteral("MATRICULA"), QStringLiteral("ANO"), QStringLiteral("MES")};
    p.Linha.Colunas = {Col("MATRICULA", s.Matricula), Col("ANO", s.Ano), Col("MES", s.Mes),
                       Col("QT_DIAS_SALARIO", diasSalario), Col("QT_FALTAS", faltas),
                       Col("QT_DIAS_FERIAS", diasFerias), Col("QT_DIAS_AUXILIO_DOENCA", diasAuxilio),
                       Col("QT_DIAS_LICENCA_MATERNIDADE", diasMaternidade), Col("QT_DEPENDENTES", dependentes),
                       Col("PC_INSS_EMPREGADO", pcINSSEmpregado), Col("PC_INSS_EMPREGADOR", pcINSSEmpregador),
                       Col("PC_FGTS", s.PcFGTS), Col("VR_BASE_INSS", l.Valor(28)), Col("VR_BASE_FGTS", l.Valor(30)),
                       Col("VR_BASE_IRRF", l.Valor(29)), Col("VR_INSS_EMPREGADO", s.INSSEmpregado),
                       Col("VR_INSS_EMPREGADO_FERIAS", s.INSSFerias), Col("VR_INSS_EMPREGADOR", l.Valor(9)),
                       Col("VR_INSS_EMPREGADOR_FERIAS", l.Valor(42)), Col("VR_FGTS", l.Valor(43)),
                       Col("VR_SALARIO_BASE", l.Valor(38)), Col("VR_SALARIO_MATERNIDADE", l.Valor(31))};
    p.Contracheque = QStringLiteral("CONTRACHEQUE_SALARIO");
    p.Creditos = creditos;
    p.Debitos = debitos;
    // Year and month, in the order of the salary's ChavePagamento.
    p.Chave = {s.Ano, s.Mes};
    p.Processado = QStringLiteral("o salário de %1 do empregado %2 foi processado neste sistema e fica como está")
                       .arg(MesAno(s.Mes, s.Ano))
                       .arg(s.Matricula);
    return s;
}

// Highest field number LeSalario reads, shared with the registration like the vacations' one.
constexpr int kUltimoCampoSalario = 52;

// Follows the same steps as ImportaPagamentoFerias, but its FGTS needs no sums read back, since a
// month has a single salary row.
bool ImportaPagamentoSalario(const TLinhaLarivesco& l, TImportacaoLarivesco& imp)
{
    if (!TContrachequeLarivesco::ConfereLinha(imp, kSalario, l)) return false;
    const SalarioDaLinha s = LeSalario(l);
    QString conteudo;
    if (!imp.ImportaPagamento(l, kUltimoCampoSalario, s.Pagamento, conteudo)) return false;
    const qint64 matricula = s.Matricula, ano = s.Ano, mes = s.Mes;
    imp.EscrevePagamento(s.Pagamento);

    TContrachequeLarivesco cc(imp, kSalario, QStringLiteral("CONTRACHEQUE_SALARIO"),
                              {{QStringLiteral("MATRICULA"), matricula},
                               {QStringLiteral("ANO"), ano},
                               {QStringLiteral("MES"), mes}});
    cc.Apaga();
    const bool ferias = CampoDiferenteDeZero(l, 40);
    // Uses the field's text as it came: "10" gives " (10 dias)" on the three vacation credits.
    const QString dias = QStringLiteral(" (%1 dias)").arg(l.Campo(40));
    auto item = [&](const char* rubrica, int n, const QString& dc, const QString& tributacao) {
        return Item(rubrica, l.ValorObrigatorio(n), CampoDiferenteDeZero(l, n), dc, tributacao);
    };
    QList<ItemContracheque> gozadas = {Item("1.023", s.FeriasMes, ferias, C, NNN),
                                       Item("1.024", s.TercoFeriasMes, ferias, C, NNN),
                                       Item("1.025", s.INSSFerias, ferias, C, NNN)};
    for (ItemContracheque& i : gozadas) i.Complemento = dias;
    cc.Escreve(gozadas);
    // The salary line is written even at zero, as is the employee's INSS among the debits further
    // down; the remaining lines need a field that is not zero.
    cc.Escreve({Item("1.001", l.ValorObrigatorio(4), true, C, SSS), item("1.009", 18, C, NNN),
                item("1.010", 19, C, NNN), item("1.013", 23, C, SSS), item("1.014", 24, C, SSS),
                item("1.015", 26, C, SSS), item("1.016", 27, C, SSS), item("1.017", 34, C, SSS),
                item("1.018", 35, C, SSS), Item("1.012", l.ValorObrigatorio(37), s.SalarioFamilia, C, NNN, s.Cotas)});
    // The detailed credits are written here, after the fixed credits and before the first debit,
    // so the payslip keeps its two sides apart.
    if (s.CreditosMes) cc.EscreveAnaliticos(matricula, QStringLiteral("3"), C, int(ano), int(mes));
    cc.Escreve({Item("2.001", s.INSSEmpregado, true, D, NNN), item("2.002", 10, D, NNN), item("2.003", 12, D, NNN),
                item("2.004", 14, D, NNN), item("2.005", 15, D, NNN), item("2.016", 50, D, NNN),
                item("2.007", 11, D, NNN), item("2.012", 13, D, NNN)});
    if (s.DebitosMes) cc.EscreveAnaliticos(matricula, QStringLiteral("4"), D, int(ano), int(mes));
    cc.Escreve({Item("2.018", ArredondaValor(s.FeriasMes + s.TercoFeriasMes, 2), ferias, D, NNN)});
    cc.Escreve(Totais(s.Pagamento.Creditos, s.Pagamento.Debitos));

    // Decided by the FGTS base, not by the amount as in the vacations. Reference 1 keeps this row
    // apart from the vacation's reference 2 in the same month.
    if (CampoDiferenteDeZero(l, 30))
        imp.ExecutaSQL(QStringLiteral("update or insert into FGTS (MATRICULA, ANO_REFERENCIA, MES_REFERENCIA, "
                                      "ID_REFERENCIA, VR_BASE_CALCULO, PC_FGTS, VR_FGTS, DT_VENCIMENTO, "
                                      "VR_SALDO_FGTS, VR_MULTA_FGTS) values (?, ?, ?, 1, ?, ?, ?, null, 0, 0) "
                                      "matching (MATRICULA, ANO_REFERENCIA, MES_REFERENCIA, ID_REFERENCIA)"),
                       {matricula, ano, mes, l.Valor(30), s.PcFGTS, l.Valor(43)});
    imp.GuardaPagamento(s.Pagamento, conteudo);
    return true;
}

} // namespace

// From 20 January to 8 February there are 20 days, 8 of them after January. An INSS of 100 gives
// 40 and a base of 2000 gives 800.
RateioMesSeguinte RateiaFeriasMesSeguinte(TDateTime inicio, TDateTime fim, double inssEmpregado,
                                          double inssEmpregador, double baseINSS)
{
    RateioMesSeguinte r;
    const QDate di = ParaQDate(inicio);
    const QDate df = ParaQDate(fim);
    // Starts from day 1 so that adding a month cannot run into a shorter one; December moves on to
    // January of the next year.
    const QDate mesSeguinte = QDate(di.year(), di.month(), 1).addMonths(1);
    // Both ends count, so a vacation that starts and ends on the same day has 1 day.
    const qint64 total = di.daysTo(df) + 1;
    const qint64 dias = mesSeguinte.daysTo(df) + 1;
    // Also keeps the divisions below from a zero total, and gives zeros when the end comes before
    // the start.
    if (dias <= 0 || total <= 0) return r;
    // Ending in the start's month gives no days here, so the end's month is always a later one.
    r.Ano = df.year();
    r.Mes = df.month();
    r.Dias = int(dias);
    // The three amounts are rounded separately, each from the whole vacation's value and not from
    // one another.
    r.INSSEmpregado = ArredondaValor(inssEmpregado * double(dias) / double(total), 2);
    r.INSSEmpregador = ArredondaValor(inssEmpregador * double(dias) / double(total), 2);
    r.BaseINSS = ArredondaValor(baseINSS * double(dias) / double(total), 2);
    return r;
}

QString CalculoAbonoImportado(double abono, double ferias)
{
    // Either amount at zero or below counts as no allowance, so the comparison below works on
    // positive values.
    if (abono <= 0 || ferias <= 0) return QStringLiteral("NUL");
    // Compared in cents, so 600 on 1000 is exactly 60%.
    const qint64 centavosAbono = qint64(ArredondaValor(abono * 100, 0));
    const qint64 centavosFerias = qint64(ArredondaValor(ferias * 100, 0));
    // Whole numbers avoid a 0.6 that binary cannot hold exactly. On 1000, an allowance of 600
    // compares 600000 with 600000 and gives "SB"; 600.01 compares 600010 and gives "SBT".
    return centavosAbono * 10 <= centavosFerias * 6 ? QStringLiteral("SB") : QStringLiteral("SBT");
}

// Leaves order, log line and failure message unset, for RegistraSecaoLarivesco to fill in from the
// known sections.
void RegistraSecoesFeriasSalario()
{
    SecaoLarivesco ferias;
    ferias.Cabecalho = kFerias;
    // Skipped rows still take part in the item numbering: the rows check themselves.
    ferias.ConfereEmpregado = false;
    ferias.ImportaLinha = ImportaPagamentoFerias;
    ferias.Conclui = ConcluiPagamentoFerias;
    ferias.TabelaPagamento = QStringLiteral("FERIAS_X");
    ferias.ChavePagamento = {QStringLiteral("ANO"), QStringLiteral("MES"), QStringLiteral("FRACAO")};
    ferias.UltimoCampo = kUltimoCampoFerias;
    // Reads a row's payment through the same function as the import, so both work with the same
    // key and totals, and without writing anything.
    ferias.LePagamentos = [](const TLinhaLarivesco& l) { return QList<PagamentoLarivesco>{LeFerias(l).Pagamento}; };
    RegistraSecaoLarivesco(ferias);

    SecaoLarivesco salario;
    salario.Cabecalho = kSalario;
    salario.ConfereEmpregado = false;
    salario.ImportaLinha = ImportaPagamentoSalario;
    salario.TabelaPagamento = QStringLiteral("SALARIO");
    salario.ChavePagamento = {QStringLiteral("ANO"), QStringLiteral("MES")};
    salario.UltimoCampo = kUltimoCampoSalario;
    salario.LePagamentos = [](const TLinhaLarivesco& l) { return QList<PagamentoLarivesco>{LeSalario(l).Pagamento}; };
    // The salary has no follow-up statement like the vacations' next period, but its section still
    // has to be closed.
    salario.Conclui = [](TImportacaoLarivesco& imp) { TContrachequeLarivesco::EncerraSecao(imp, kSalario); };
    RegistraSecaoLarivesco(salario);
}
