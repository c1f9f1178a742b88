/*
 * Answers, from the stored payroll rows, whether one payment of an employee stands in the way of
 * processing or undoing another, and words the answer for the user. Small queries return the
 * months or a yes or no, and the text builders turn them into a refusal, a run's reason or an
 * impediment; an empty list or string means that nothing was found. The impediment functions ask
 * for a termination first, then for the later payment particular to the row, and stop at the first
 * one. Nothing is written here, so an answer holds for the moment of its query.
 */
#include "payroll/historico/pagamentoscontados.h"
#include "core/base/datas.h"
#include "core/base/numeros.h"
#include "core/dac/udac.h"
#include "core/dados/fbcliente.h"
#include <algorithm>
#include <memory>
#include <optional>

namespace {

const QString kDefault = QStringLiteral("Default");
const QString kHistoricoSalarios = QStringLiteral("Histórico Salários");

// Folds year and month into one number that sorts as the calendar does: 07/2025 gives 202507. It
// must stay equal to the ANO * 100 + MES that SalariosProcessados compares in SQL.
int Chave(const TMesAno& m) { return m.Ano * 100 + m.Mes; }

// "salário de 07/2025" or "salários de 07/2025 e 08/2025", and with the article.
QString SalariosSemArtigo(const QList<TMesAno>& meses)
{
    // The list needs at least one month: an empty one would give the plural with nothing after it.
    return (meses.size() == 1 ? QStringLiteral("salário de ") : QStringLiteral("salários de ")) + TextoMeses(meses);
}
QString Salarios(const QList<TMesAno>& meses)
{
    return (meses.size() == 1 ? QStringLiteral("o ") : QStringLiteral("os ")) + SalariosSemArtigo(meses);
}

// "O salário de 07/2025 deste empregado já foi processado", or the salaries.
QString SalariosJaProcessados(const QList<TMesAno>& meses)
{
    const QString salarios = Salarios(meses);
    // Just the first letter is raised, so "o salário de 07/2025" becomes "O salário de 07/2025"
    // and the rest keeps its case.
    return salarios.left(1).toUpper() + salarios.mid(1) +
           (meses.size() == 1 ? QStringLiteral(" deste empregado já foi processado")
                              : QStringLiteral(" deste empregado já foram processados"));
}

// The run's reason: "salário de 07/2025 já processado<o que>; exclua-o em
// "Histórico Salários"<depois>".
QString MotivoSalarios(const QList<TMesAno>& meses, const QString& oQue, const QString& depois)
{
    const bool um = meses.size() == 1;
    const QString pronome = um ? QStringLiteral("o") : QStringLiteral("os");
    // Both added texts bring their own leading space. With 07/2025 and the vacation's texts the
    // result is: salário de 07/2025 já processado sem estas férias; exclua-o em "Histórico
    // Salários" e processe-o depois delas.
    return SalariosSemArtigo(meses) + (um ? QStringLiteral(" já processado") : QStringLiteral(" já processados")) +
           oQue + QStringLiteral("; exclua-%1 em \"%2\"").arg(pronome, kHistoricoSalarios) + depois;
}

// The later payment that counted the one being undone: what it is, why it counts
// the earlier one, and the history window that undoes it.
struct TPosterior {
    // With its article and in lower case, as it follows "Exclua primeiro" in TextoImpedimento.
    QString Pagamento;
    // A whole clause without a final full stop, which the template adds.
    QString Razao;
    // The title the history window shows, without quotes; the template puts them.
    QString Janela;
};

QString TextoImpedimento(const QString& este, const TPosterior& p)
{
    // The arguments follow the numbers of the markers, not the order of the fields: the reason is
    // 2 and the payment 3. Passing the four in one call also keeps a marker-like text inside one
    // of them from being replaced by the next.
    return QStringLiteral("Não é possível excluir %1: %2.\r\nExclua primeiro %3 em \"%4\" (botão \"Excluir\"). "
                          "Nada foi excluído.")
        .arg(este, p.Razao, p.Pagamento, p.Janela);
}

// The termination settles the contract from every payment made in it, and none of
// them is processed again after it (the runs leave a terminated employee out).
std::optional<TPosterior> Rescisao(TfDAC& dac, const QString& matricula)
{
    std::unique_ptr<TADQuery> q;
    dac.InstanciaQuery(q, kDefault, true);
    q->SetSQLText(QStringLiteral(" select DT_RESCISAO from RESCISAO where MATRICULA = ? "));
    q->Parametros = {ChaveSQL(matricula).toLongLong()};
    q->Open();
    // No row means the contract was not settled and the caller goes on to its other checks. One
    // row is enough to block, so no further row is read.
    if (q->IsEmpty()) return std::nullopt;
    const TField* f = q->Fields(0);
    // A termination stored without a date still blocks; the text then says "a rescisão" with no
    // date after it.
    const QString data = f->IsNull() ? QString() : QStringLiteral(" de ") + DateToStr(f->AsDateTime());
    return TPosterior{QStringLiteral("a rescisão") + data,
                      QStringLiteral("a rescisão%1 acertou o contrato contando com este pagamento, e depois dela ele "
                                     "não pode ser processado de novo")
                          .arg(data),
                      QStringLiteral("Histórico Rescisões")};
}

QString Parcela(int parcela, int ano)
{
    // Parcela(2, 2025) gives "a 2ª parcela do 13º salário de 2025"; the article is included, so
    // the text can open a clause or follow a verb.
    return QStringLiteral("a %1ª parcela do 13º salário de %2").arg(parcela).arg(ano);
}

// The second instalment pays the year's 13th less the advance.
bool SegundaParcelaGravada(TfDAC& dac, qint64 matricula, int ano)
{
    return dac.ComandoSelectInt(QStringLiteral(" select count(*) from DECIMO where MATRICULA = ? and ID_PARCELA = 2 "
                                               "   and ANO = ? "),
                                {matricula, ano}, kDefault) > 0;
}

// December's salary, with the averages recalculated, pays the year's averages
// less those the second instalment paid.
bool DezembroComDiferencaDasMedias(TfDAC& dac, qint64 matricula, int ano)
{
    // The pay item alone is not enough: a row counts when its description also begins with
    // "Diferença Média". If the text stored for these rows changed, this would answer false and
    // the second instalment would no longer be held by December's salary.
    return dac.ComandoSelectInt(QStringLiteral(" select count(*) from CONTRACHEQUE_SALARIO where MATRICULA = ? "
                                               "   and ANO = ? and MES = 12 "
                                               "   and ID_RUBRICA in ('1.013', '1.014', '1.015', '1.016', '1.017', "
                                               "'1.018') and DESCRICAO starting with ? "),
                                {matricula, ano, QStringLiteral("Diferença Média")}, kDefault) > 0;
}

} // namespace

QString TextoMeses(const QList<TMesAno>& meses)
{
    // Joins all but the last month with commas and puts "e" before the last: of three months,
    // takeLast leaves two for the join.
    QStringList textos;
    for (const TMesAno& m : meses) textos << m.Texto();
    // value(0) gives an empty string for an empty list, where at(0) would go out of bounds.
    if (textos.size() < 2) return textos.value(0);
    const QString ultimo = textos.takeLast();
    return textos.join(QStringLiteral(", ")) + QStringLiteral(" e ") + ultimo;
}

QList<TMesAno> SalariosProcessados(TfDAC& dac, const QString& matricula, TMesAno de, TMesAno ate,
                                   const QString& transacao)
{
    std::unique_ptr<TADQuery> q;
    dac.InstanciaQuery(q, transacao, true);
    q->SetSQLText(QStringLiteral(" select ANO, MES from SALARIO where MATRICULA = ? "
                                 "   and ANO * 100 + MES between ? and ?  order by ANO, MES "));
    // The three values fill the question marks in order. Both ends are included, and a range whose
    // start is after its end finds nothing.
    q->Parametros = {ChaveSQL(matricula).toLongLong(), Chave(de), Chave(ate)};
    q->Open();
    QList<TMesAno> r;
    // The select names ANO before MES because TMesAno is filled with the year first.
    for (q->First(); !q->Eof(); q->Next()) r << TMesAno{q->Fields(0)->AsInteger(), q->Fields(1)->AsInteger()};
    return r;
}

QList<TMesAno> SalariosDasFerias(TfDAC& dac, const QString& matricula, TDateTime inicio, TDateTime fim)
{
    // An end missing or before the start is raised to the start, so the start's month is still
    // checked instead of an inverted range that finds nothing. From 20/07/2025 to 08/08/2025 it
    // looks at 07/2025 and 08/2025.
    return SalariosProcessados(dac, matricula, MesDe(inicio), MesDe(std::max(inicio, fim)));
}

QString RecusaFeriasDepoisDoSalario(const QList<TMesAno>& meses)
{
    // Number agreement is chosen in three places, here and inside the two helpers, all from the
    // size of the same list, which must not be empty.
    const bool um = meses.size() == 1;
    return SalariosJaProcessados(meses) +
           QStringLiteral(" sem estas férias: os dias de férias %1 seriam pagos duas vezes.\r\nExclua primeiro %2 em "
                          "\"%3\" (botão \"Excluir\"), processe as férias e depois processe %4 de novo.")
               .arg(um ? QStringLiteral("desse mês") : QStringLiteral("desses meses"), Salarios(meses),
                    kHistoricoSalarios, um ? QStringLiteral("o salário") : QStringLiteral("os salários"));
}

QString MotivoFeriasDepoisDoSalario(const QList<TMesAno>& meses)
{
    return MotivoSalarios(meses, QStringLiteral(" sem estas férias"),
                          meses.size() == 1 ? QStringLiteral(" e processe-o depois delas")
                                            : QStringLiteral(" e processe-os depois delas"));
}

QList<TMesAno> SalariosDaRescisao(TfDAC& dac, const QString& matricula, TDateTime rescisao,
                                  const QString& transacao)
{
    // The far upper end, 999912 as a key, leaves the range open: for a termination on 15/07/2025 a
    // salary of 07/2025 counts, and so does one stored for 09/2025.
    return SalariosProcessados(dac, matricula, MesDe(rescisao), {9999, 12}, transacao);
}

QString RecusaRescisaoDepoisDoSalario(const QList<TMesAno>& meses)
{
    return SalariosJaProcessados(meses) +
           QStringLiteral(": a rescisão paga o saldo de salário do mês dela e encerra o contrato, e o mês seria pago "
                          "duas vezes.\r\nExclua primeiro %1 em \"%2\" (botão \"Excluir\") e depois inclua a "
                          "rescisão na lista.")
               .arg(Salarios(meses), kHistoricoSalarios);
}

QString MotivoRescisaoDepoisDoSalario(const QList<TMesAno>& meses)
{
    // Nothing is added after "já processado", so the semicolon follows it directly.
    return MotivoSalarios(meses, QString(), QStringLiteral(" antes da rescisão"));
}

QString MotivoDecimoDepoisDoPosterior(TfDAC& dac, const QString& matricula, int parcela, int ano)
{
    const qint64 m = ChaveSQL(matricula).toLongLong();
    // Each instalment is tested against the one payment that builds directly on it, the advance
    // against the second instalment and the second against December's salary.
    if (parcela == 1 && SegundaParcelaGravada(dac, m, ano))
        return QStringLiteral("%1 já foi processada sem este adiantamento; exclua-a primeiro em \"Histórico Décimo "
                              "Terceiro\" e processe-a depois dele")
            .arg(Parcela(2, ano));
    if (parcela == 2 && DezembroComDiferencaDasMedias(dac, m, ano))
        return QStringLiteral("o salário de 12/%1 já foi processado e pagou a diferença das médias do 13º salário sem "
                              "esta parcela; exclua-o primeiro em \"%2\" e processe-o depois dela")
            .arg(ano)
            .arg(kHistoricoSalarios);
    return {};
}

QString ImpedimentoExclusao(TfDAC& dac, THistoricoFolha tipo, const TLinhaHistorico& l)
{
    const qint64 matricula = ChaveSQL(l.Matricula).toLongLong();
    // A salary is held by a termination alone; the vacation's dependence runs the other way, the
    // salary being the later payment.
    if (tipo == THistoricoFolha::Salarios) {
        const QString este = QStringLiteral("o salário de ") + TMesAno{l.Ano, l.Mes}.Texto();
        if (const auto r = Rescisao(dac, l.Matricula)) return TextoImpedimento(este, *r);
        return {};
    }
    // Vacations have their own function because they need the fraction and the dates, which this
    // row does not carry.
    if (tipo != THistoricoFolha::Decimo) return {};
    const QString este = Parcela(l.Parcela, l.Ano);
    // Asked before the payments below because a termination also blocks their deletion: naming the
    // second instalment first would send the user to a window that refuses in turn.
    if (const auto r = Rescisao(dac, l.Matricula)) return TextoImpedimento(este, *r);
    // One link of the chain is named at a time. With a December difference stored as well, the
    // advance points to the second instalment, whose own deletion then points to December's
    // salary.
    if (l.Parcela == 1 && SegundaParcelaGravada(dac, matricula, l.Ano))
        return TextoImpedimento(este, {Parcela(2, l.Ano),
                                       QStringLiteral("%1 descontou o adiantamento pago nesta").arg(Parcela(2, l.Ano)),
                                       QStringLiteral("Histórico Décimo Terceiro")});
    if (l.Parcela == 2 && DezembroComDiferencaDasMedias(dac, matricula, l.Ano)) {
        const QString dezembro = QStringLiteral("o salário de 12/%1").arg(l.Ano);
        return TextoImpedimento(
            este, {dezembro,
                   QStringLiteral("%1 pagou a diferença das médias do 13º salário sobre as pagas nesta parcela")
                       .arg(dezembro),
                   kHistoricoSalarios});
    }
    return {};
}

QString ImpedimentoExclusaoFerias(TfDAC& dac, const TLinhaFerias& l)
{
    // Both dates are needed. With either one missing, the text and the salary check below fall
    // back to the year and month of the row.
    const bool datas = DiaInteiro(l.DtIniFerias) > 0 && DiaInteiro(l.DtFimFerias) > 0;
    const QString este = datas ? QStringLiteral("as férias de %1 a %2").arg(DateToStr(l.DtIniFerias),
                                                                           DateToStr(l.DtFimFerias))
                               : QStringLiteral("as férias de ") + TMesAno{l.Ano, l.Mes}.Texto();
    if (const auto r = Rescisao(dac, l.Matricula)) return TextoImpedimento(este, *r);

    // The salary of each month the vacation falls in paid only the days it left.
    const QList<TMesAno> salarios =
        datas ? SalariosDasFerias(dac, l.Matricula, l.DtIniFerias, l.DtFimFerias)
              : SalariosProcessados(dac, l.Matricula, {l.Ano, l.Mes}, {l.Ano, l.Mes});
    // Salaries are reported before later fractions. Two months read "os salários de 07/2025 e
    // 08/2025 foram calculados sem os dias destas férias".
    if (!salarios.isEmpty()) {
        const QString s = Salarios(salarios);
        return TextoImpedimento(
            este, {s,
                   QStringLiteral("%1 %2 calculado%3 sem os dias destas férias")
                       .arg(s, salarios.size() == 1 ? QStringLiteral("foi") : QStringLiteral("foram"),
                            salarios.size() == 1 ? QString() : QStringLiteral("s")),
                   kHistoricoSalarios});
    }

    // A later fraction of the month leaves out the order's fixed amount this one
    // withheld.
    const qint64 matricula = ChaveSQL(l.Matricula).toLongLong();
    // The row of a period closed in "Apurar Férias" withheld nothing.
    const int seguinte = dac.ComandoSelectInt(QStringLiteral(" select coalesce(min(FRACAO), 0) from FERIAS_X "
                                                             "  where MATRICULA = ? and ANO = ? and MES = ? "
                                                             "    and FRACAO > ? "
                                                             "    and coalesce(IC_PROCESSAMENTO, 1) <> 2 "),
                                              {matricula, l.Ano, l.Mes, l.Fracao}, kDefault);
    // Zero means no later fraction, and the order's fixed pensions are then not looked up. The
    // lowest later fraction is named: with 2 and 3 stored after fraction 1, the user is sent to 2,
    // and deleting 2 is in turn held by 3. Without a fixed pension the fractions do not depend on
    // each other here.
    if (seguinte > 0 &&
        !dac.RecuperaPensoesFixasFerias(l.Matricula, QString::number(l.Ano), QString::number(l.Mes), kDefault)
             .empty()) {
        const QString fracao =
            QStringLiteral("a fração %1 das férias de %2").arg(seguinte).arg(TMesAno{l.Ano, l.Mes}.Texto());
        return TextoImpedimento(
            este, {fracao,
                   QStringLiteral("%1 não descontou a pensão alimentícia de valor fixo do mês, que estas férias já "
                                  "descontaram")
                       .arg(fracao),
                   QStringLiteral("Histórico Férias")});
    }
    return {};
}
