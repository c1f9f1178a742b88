/*
 * Builds the payslip lines of a termination from amounts the calculation has already stored in
 * TCalculoRescisao, so those must be final before MontaVerbasRescisorias runs. A TMontagem made
 * for that one run reads pay items from RUBRICA and collects the credits and debits in the order
 * they are to appear. The lines already registered in Linhas are then taken out, the set is
 * emptied, and everything is written back in numbered blocks with the totals at the end. The order
 * of the calls is therefore the order of the lines.
 */
#include "core/base/formata.h"
#include "core/base/numeros.h"
#include "core/dac/udac.h"
#include "payroll/processamento/linhascontracheque.h"
#include "registers/calculos/tributacaoesocial.h"
#include "vacation_termination/rescisao/calculorescisao.h"
#include "vacation_termination/rescisao/periodosferias.h"
#include <QHash>
#include <algorithm>
#include <vector>

namespace {

const QString kCredito = QStringLiteral("C");
const QString kDebito = QStringLiteral("D");
const QString kInformativa = QStringLiteral("---");

// A pay item as RUBRICA answers for it; all empty when the code is not there.
struct TRubricaLida {
    QString Codigo;
    QString Descricao;
    // Three letters in the order INSS, IRRF, FGTS, as the query asks for them: "NNS" keeps a line
    // out of the first two bases and in the third.
    QString Letras;
};

// A count with its word, singular only for exactly one.
QString Palavra(double quantidade, const char* singular, const char* plural)
{
    // Zero and fractions such as 1.5 take the plural. The words come as UTF-8 because some, like
    // "período", carry accents.
    return QString::fromUtf8(quantidade == 1 ? singular : plural);
}

QString Entre(const QString& texto) { return QStringLiteral(" (") + texto + u')'; }

QString Inteiro(qint64 n, const char* singular, const char* plural)
{
    return Entre(QString::number(n) + u' ' + Palavra(double(n), singular, plural));
}

// Hours, avos and due periods: "%5.2n" without the padding.
QString Decimal(double valor) { return Formata(QStringLiteral("%5.2n"), {valor}).trimmed(); }

QString Dias(qint64 n) { return Inteiro(n, "dia", "dias"); }
QString Horas(double horas) { return Entre(Decimal(horas) + u' ' + Palavra(horas, "hora", "horas")); }
QString Avos(double avos) { return Entre(Decimal(avos) + QStringLiteral("/12 avos")); }

// The month's overtime in the shape of the averages, so one routine writes both.
TRegArrayMediaHorasExtras ComoMedias(const TRegArrayHoraExtra& h)
{
    TRegArrayMediaHorasExtras m;
    // The shortest list sets the count, so no index runs past an end. A negative Quantidade
    // becomes 0 first; cast directly to size_t it would turn into a huge number and stop limiting
    // anything.
    const auto n = std::min({size_t(std::max(h.Quantidade, 0)), h.Periodo.size(), h.Percentual.size(),
                             h.QtHoras.size(), h.VrHoras.size(), h.VrDSR.size()});
    for (size_t i = 0; i < n; ++i) {
        m.Periodo << h.Periodo[i];
        m.Percentual << h.Percentual[i];
        m.QtHoras << h.QtHoras[i];
        m.VrHoras << h.VrHoras[i];
        m.VrDSR << h.VrDSR[i];
    }
    return m;
}

// The lines of one termination while they are put together: the builder's own
// credits and debits, numbered only when the set is written.
class TMontagem {
public:
    explicit TMontagem(TCalculoRescisao& c) : c(c) {}

    const TRubricaLida& Rubrica(const QString& codigo)
    {
        // A code that RUBRICA does not have is cached too, as an empty item, so it is asked for
        // once per run. The result refers to an entry of the cache; use it before looking up
        // another code, since an insertion may move the entries.
        auto lida = prvLidas.constFind(codigo);
        if (lida != prvLidas.constEnd()) return lida.value();
        const QString resposta =
            c.fdm.GetTableValue(QStringLiteral("RUBRICA"), QStringLiteral("ID_RUBRICA"), TextoSQL(codigo),
                                QStringLiteral("ID_RUBRICA;DESCRICAO;IC_INSS;IC_IRRF;IC_FGTS"), QStringLiteral("Default"));
        TRubricaLida r;
        if (!resposta.isEmpty()) {
            // A description may hold ";" itself: the code is the first field, the
            // letters the last three, the description what lies between.
            const QStringList campos = resposta.split(u';');
            r.Codigo = campos.value(0).trimmed();
            // "1.050;Saldo; salário;S;N;S" splits into six fields: the two in the middle are
            // joined again as "Saldo; salário" and the last three give "SNS". With fewer than five
            // fields there are no letters, and the second field is the description.
            if (campos.size() >= 5) {
                r.Descricao = campos.mid(1, campos.size() - 4).join(u';');
                r.Letras = campos.mid(campos.size() - 3).join(QString());
            } else {
                r.Descricao = campos.value(1);
            }
        }
        return prvLidas.insert(codigo, r).value();
    }

    // Letters of a notice line: untaxed when the option says so, else the eSocial
    // rule of the termination date.
    QString LetrasAviso(const QString& esocial, const QString& letrasRubrica)
    {
        // The option is tested first and wins over both the eSocial rule and the pay item's own
        // letters.
        if (c.prvNaoTributarAvisoIndenizado.trimmed().toUpper() == QLatin1String("S")) return QStringLiteral("NNS");
        // A copy, because the call below works on this variable: it goes in with the pay item's
        // letters and is read back afterwards, while the cached item stays as it was.
        QString letras = letrasRubrica;
        RetornaTributacaoESocial(QStringLiteral("CONTRACHEQUERESCISAO"), esocial, letras,
                                 TDateTime(DiaInteiro(c.DataRescisao())));
        return letras;
    }

    // A credit of a pay item: its text + sufixo; letters the pay item's, or the
    // notice rule of `esocial` when given.
    void Credito(const char* codigo, double valor, double quantidade, const QString& sufixo = {},
                 const QString& esocial = {})
    {
        // This lookup is needed just for the letters; the one inside CreditoComLetras then finds
        // the same code in the cache.
        const TRubricaLida& r = Rubrica(QLatin1String(codigo));
        CreditoComLetras(codigo, valor, quantidade, sufixo,
                         esocial.isEmpty() ? r.Letras : LetrasAviso(esocial, r.Letras));
    }

    void CreditoComLetras(const char* codigo, double valor, double quantidade, const QString& sufixo,
                          const QString& letras)
    {
        const TRubricaLida& r = Rubrica(QLatin1String(codigo));
        // The 0 is a place for the number, which is given when the set is written. The code comes
        // from the RUBRICA answer, not from the argument, so an unknown item yields a line with an
        // empty code and the suffix alone as its text.
        Creditos.push_back({0, r.Codigo, r.Descricao + sufixo, valor, quantidade, kCredito, letras});
    }

    void Debito(const char* codigo, double valor, const QString& sufixo = {})
    {
        const TRubricaLida& r = Rubrica(QLatin1String(codigo));
        // Debits carry no quantity and the marker "---" in place of tax letters; a count of days,
        // where there is one, goes in the suffix.
        Debitos.push_back({0, r.Codigo, r.Descricao + sufixo, valor, 0, kDebito, kInformativa});
    }

    TLinhaContracheque Total(const char* codigo, double valor)
    {
        const TRubricaLida& r = Rubrica(QLatin1String(codigo));
        // The side of a total is not fixed as it is for credits and debits: DCTotal receives the
        // value as well as the code.
        return {0, r.Codigo, r.Descricao, valor, 0, DCTotal(QLatin1String(codigo), valor), kInformativa};
    }

    // One family of overtime lines: day hours, day reflex, night hours, night
    // reflex, each pass over every slot in order.
    void Familia(const TRegArrayMediaHorasExtras& m, const char* const (&codigos)[4], const QString& esocial = {})
    {
        const int n = std::min({m.Quantidade(), int(m.Percentual.size()), int(m.QtHoras.size()),
                                int(m.VrHoras.size()), int(m.VrDSR.size())});
        // Passes 0 and 1 take day slots, 2 and 3 night slots, and the odd ones the reflex, so
        // codigos must be given in that order: pass 3 with the notice codes writes "1.075". Day
        // slots at 50% and 100% give hours 50, hours 100, reflex 50, reflex 100.
        for (int passo = 0; passo < 4; ++passo) {
            const QLatin1String periodo(passo < 2 ? "D" : "N");
            const bool reflexo = passo % 2 == 1;
            for (int i = 0; i < n; ++i) {
                const double valor = reflexo ? m.VrDSR[i] : m.VrHoras[i];
                // Written as a negated test so that a value that is not a number is skipped along
                // with zero and negative ones.
                if (m.Periodo[i].trimmed().toUpper() != periodo || !(valor > 0)) continue;
                const double qt = m.QtHoras[i];
                Credito(codigos[passo], valor, qt,
                        Entre(Decimal(qt) + u' ' + Palavra(qt, "hora", "horas") + QStringLiteral(" a ") +
                              FormataNumero(m.Percentual[i], 2) + u'%'),
                        esocial);
            }
        }
    }

    std::vector<TLinhaContracheque> Creditos;
    std::vector<TLinhaContracheque> Debitos;

private:
    TCalculoRescisao& c;
    QHash<QString, TRubricaLida> prvLidas;
};

} // namespace

// Amounts tested with != 0 also produce a line when negative, while those tested with > 0 do not.
// Keep the kind of test when adding or moving a line.
void TCalculoRescisao::MontaVerbasRescisorias()
{
    TMontagem m(*this);
    const QString aviso3030 = QStringLiteral("eSocial3030");

    // Vacation taken in the termination month, matched by the 2.121 debit.
    if (prvSaldoFeriasParaINSS != 0) {
        const QString dias = Dias(prvQtDiasFerias);
        m.Credito("1.112", prvVrFeriasMes, 0, dias);
        m.Credito("1.113", prvVrAdicionalMes, 0, dias);
        m.Credito("1.114", prvINSSEmpregadoFerias, 0, dias);
    }

    // The notice the employer pays in lieu, with its averages.
    if (prvVrAvisoPrevioEmpregador != 0) {
        // The text shows the days actually paid. Reasons 05, 27 and 33 pay half, so 33 days read
        // "16,5 dias", which is why the count is a double. These are the codes for which
        // ValoresAvisoPrevio halves the amount; the value itself is not halved again here.
        double dias = prvQtDiasIndenizados > 0 ? prvQtDiasIndenizados : prvPrazoAvisoPrevio;
        const QString motivo = CodigoMotivo();
        if (motivo == u"05" || motivo == u"27" || motivo == u"33") dias = ArredondaValor(dias / 2, 2);
        m.Credito("1.069", prvVrAvisoPrevioEmpregador, 0,
                  Entre(rescisao::TextoNumero(dias) + u' ' + Palavra(dias, "dia", "dias")), aviso3030);
        m.Familia(prvRegArrayMediaHoraExtrasAviso, {"1.072", "1.073", "1.074", "1.075"}, aviso3030);
        if (prvVrMediaAdNoturnoAviso > 0)
            m.Credito("1.086", prvVrMediaAdNoturnoAviso, prvQtMediaAdNoturnoAviso,
                      Entre(Decimal(prvQtMediaAdNoturnoAviso) + QStringLiteral(" horas")), aviso3030);
        if (prvVrDSRMediaAdNoturnoAviso > 0)
            m.Credito("1.087", prvVrDSRMediaAdNoturnoAviso, prvQtMediaAdNoturnoAviso, {}, aviso3030);
    }

    // Salary balance, 13th salary and vacation.
    if (prvVrSalarioMesRescisao != 0)
        m.Credito("1.050", prvVrSalarioMesRescisao, 0, prvQtDiasMesRescisao != 0 ? Dias(prvQtDiasMesRescisao) : QString());
    if (prvVrDecimoProporcional != 0)
        m.Credito("1.063", prvVrDecimoProporcional, prvAvosDecimoProporcional, Avos(prvAvosDecimoProporcional));
    // This needs no test around it: Familia writes nothing for an empty set or for slots without a
    // positive value.
    m.Familia(prvRegArrayMediaHoraExtrasDecimo, {"1.076", "1.077", "1.078", "1.079"});
    if (prvVrMediaAdNoturnoDecimo > 0)
        m.Credito("1.088", prvVrMediaAdNoturnoDecimo, prvQtMediaAdNoturnoDecimo, Horas(prvQtMediaAdNoturnoDecimo));
    if (prvVrDSRMediaAdNoturnoDecimo > 0)
        m.Credito("1.089", prvVrDSRMediaAdNoturnoDecimo, prvQtMediaAdNoturnoDecimo);
    // The 13th's projection says where the calculation puts it: in the 13th's INSS
    // and income-tax bases unless "Não tributar projeção décimo indenizado" is
    // ticked, in its FGTS base always.
    if (prvVrDecimoIndenizadoProjecao != 0)
        m.CreditoComLetras("1.070", prvVrDecimoIndenizadoProjecao, 0, {},
                           prvNaoTributarAvisoIndenizadoDecimo.trimmed().toUpper() == QLatin1String("S")
                               ? QStringLiteral("NNS")
                               : QStringLiteral("SSS"));
    // One text serves both the doubled vacation and its one-third, so the two lines show the same
    // count; a count of 0 leaves it out.
    const QString dobras = prvQtDobrasFerias != 0 ? Inteiro(prvQtDobrasFerias, "período", "períodos") : QString();
    if (prvVrDobrasFerias != 0) m.Credito("1.110", prvVrDobrasFerias, 0, dobras);
    if (prvVrTercoDobrasFerias != 0) m.Credito("1.111", prvVrTercoDobrasFerias, 0, dobras);
    if (prvVrFeriasProporcionais != 0)
        m.Credito("1.065", prvVrFeriasProporcionais, prvAvosFeriasProporcionais, Avos(prvAvosFeriasProporcionais));
    m.Familia(prvRegArrayMediaHoraExtrasFeriasProporcionais, {"1.100", "1.101", "1.102", "1.103"});
    if (prvVrMediaAdNoturnoFeriasPro > 0)
        m.Credito("1.106", prvVrMediaAdNoturnoFeriasPro, prvQtMediaAdNoturnoFeriasPro,
                  Horas(prvQtMediaAdNoturnoFeriasPro));
    if (prvVrDSRMediaAdNoturnoFeriasPro > 0)
        m.Credito("1.107", prvVrDSRMediaAdNoturnoFeriasPro, prvQtMediaAdNoturnoFeriasPro);
    // The one-third appears up to three times, told apart by what it is the third of.
    if (prvVrAdicionalFeriasProporcionais != 0)
        m.Credito("1.068", prvVrAdicionalFeriasProporcionais, 0, QStringLiteral(" Proporcionais"));
    if (prvVrFeriasIndenizadasProjecao != 0) m.Credito("1.071", prvVrFeriasIndenizadasProjecao, 0);
    if (prvVrAdicionalFeriasIndenizadasProjecao != 0)
        m.Credito("1.068", prvVrAdicionalFeriasIndenizadasProjecao, 0, QStringLiteral(" Aviso indenizado"));
    if (prvVrFeriasVencidas != 0) {
        // The count may be fractional, hence Decimal rather than Inteiro. The averages and the
        // one-third below sit inside this block, so they appear only together with the expired
        // vacation itself.
        const bool periodos = prvQtFeriasVencidas != 0;
        m.Credito("1.066", prvVrFeriasVencidas, 0,
                  periodos ? Entre(Decimal(prvQtFeriasVencidas) + u' ' +
                                   Palavra(prvQtFeriasVencidas, "período", "períodos"))
                           : QString());
        m.Familia(prvRegArrayMediaHoraExtrasFeriasVencidas, {"1.096", "1.097", "1.098", "1.099"});
        if (prvVrMediaAdNoturnoFeriasVen > 0)
            m.Credito("1.104", prvVrMediaAdNoturnoFeriasVen, prvQtMediaAdNoturnoFeriasVen,
                      Horas(prvQtMediaAdNoturnoFeriasVen));
        if (prvVrDSRMediaAdNoturnoFeriasVen > 0)
            m.Credito("1.105", prvVrDSRMediaAdNoturnoFeriasVen, prvQtMediaAdNoturnoFeriasVen);
        if (prvVrAdicionalFeriasVencidas != 0)
            m.Credito("1.068", prvVrAdicionalFeriasVencidas, 0,
                      QStringLiteral(" Vencidas") +
                          (periodos ? Entre(Decimal(prvQtFeriasVencidas) + QStringLiteral(" períodos")) : QString()));
    }

    // Other credits.
    if (prvVrSalarioFamilia != 0)
        m.Credito("1.062", prvVrSalarioFamilia, prvQtCotasSF, Inteiro(prvQtCotasSF, "cota", "cotas"));
    if (prvContratoIndenizadoEmpregador != 0)
        m.Credito("1.061", prvContratoIndenizadoEmpregador, 0,
                  prvQtDiasExperiencia != 0 ? Dias(prvQtDiasExperiencia) : QString());
    if (prvVrQuebraEstabilidade != 0)
        m.Credito("1.116", prvVrQuebraEstabilidade, 0,
                  prvDiasQuebraEstabilidade != 0 ? Dias(prvDiasQuebraEstabilidade) : QString());
    m.Familia(ComoMedias(prvRegArrayHoraExtra), {"1.082", "1.083", "1.084", "1.085"});
    if (prvVrAdNoturnoRescisao > 0)
        m.Credito("1.080", prvVrAdNoturnoRescisao, prvQtHRAdNoturnoRescisao, Horas(prvQtHRAdNoturnoRescisao));
    if (prvVrDSRAdNoturnoRescisao > 0) m.Credito("1.081", prvVrDSRAdNoturnoRescisao, prvQtHRAdNoturnoRescisao);
    if (prvRegBanco.VrHorasExtras != 0) m.Credito("1.108", prvRegBanco.VrHorasExtras, 0);
    if (prvRegBanco.VrDSRHorasExtras != 0) m.Credito("1.109", prvRegBanco.VrDSRHorasExtras, 0);
    // The emergency-measure guarantees carry their own texts under one user item.
    const QString covid = QStringLiteral("3.083"), nenhuma = QStringLiteral("NNN");
    // Added directly rather than through Credito because the text comes from the calculation:
    // RUBRICA is not read, and the letters "NNN" keep the amount out of all three bases.
    if (prvVrIndenizacaoCOVIDSuspensao > 0)
        m.Creditos.push_back({0, covid, prvMotivoIndenizacaoCOVIDSuspensao, prvVrIndenizacaoCOVIDSuspensao, 0,
                              kCredito, nenhuma});
    if (prvVrIndenizacaoCOVIDReducao > 0)
        m.Creditos.push_back({0, covid, prvMotivoIndenizacaoCOVIDReducao, prvVrIndenizacaoCOVIDReducao, 0, kCredito,
                              nenhuma});
    if (prvReposicaoINSSSalario > 0) m.Credito("1.009", prvReposicaoINSSSalario, 0);
    if (prvReposicaoINSSDecimo > 0) m.Credito("1.011", prvReposicaoINSSDecimo, 0);
    if (prvInsuficienciaSaldo > 0) m.Credito("1.115", prvInsuficienciaSaldo, 0);

    // Debits.
    const double faltas = ArredondaValor(prvVrFaltas + prvVrAtrasos, 2);
    if (faltas != 0) m.Debito("2.120", faltas);
    if (prvVrAdiantamentoDecimo != 0) m.Debito("2.102", prvVrAdiantamentoDecimo);
    // The days shown are the indemnified ones when there are any, else the whole notice.
    if (prvVrAvisoPrevioEmpregado != 0)
        m.Debito("2.103", prvVrAvisoPrevioEmpregado,
                 Dias(prvQtDiasIndenizados != 0 ? prvQtDiasIndenizados : prvPrazoAvisoPrevio));
    // Despite the names, the four lists are written as amounts to debit. Each beneficiary can give
    // up to four lines, one for each value that is not 0, all with the beneficiary's name.
    const auto pensoes = [&](const TRegArrayPensao& p, const char* codigo) {
        const auto n = std::min({size_t(std::max(p.Quantidade, 0)), p.NoBeneficiario.size(), p.PercentualRL.size(),
                                 p.PercentualRB.size(), p.PercentualSM.size(), p.ValorFixo.size()});
        for (size_t i = 0; i < n; ++i)
            for (double valor : {p.PercentualRL[i], p.PercentualRB[i], p.PercentualSM[i], p.ValorFixo[i]})
                if (valor != 0) m.Debito(codigo, valor, QStringLiteral(" - ") + p.NoBeneficiario[i]);
    };
    pensoes(prvRegArrayPensao, "2.100");
    pensoes(prvRegArrayPensaoDecimo, "2.122");
    if (prvValeTransporte != 0) m.Debito("2.106", prvValeTransporte);
    if (prvVrINSSEmpregadoSalario != 0) m.Debito("2.113", prvVrINSSEmpregadoSalario);
    if (prvIRSalario != 0) m.Debito("2.116", prvIRSalario);
    if (prvVrINSSEmpregadoDecimo != 0) m.Debito("2.114", prvVrINSSEmpregadoDecimo);
    if (prvIRDecimo != 0) m.Debito("2.117", prvIRDecimo);
    if (prvContratoIndenizadoEmpregado != 0)
        m.Debito("2.104", prvContratoIndenizadoEmpregado,
                 prvQtDiasExperiencia != 0 ? Dias(prvQtDiasExperiencia) : QString());
    // Tested on the same field as the vacation credits at the top, so the credits and this debit
    // appear or vanish together; change both tests or neither.
    if (prvSaldoFeriasParaINSS != 0) m.Debito("2.121", prvSaldoFeriasParaINSS);

    // The totals are taken as calculated, not summed from the lines above. A line added in this
    // method therefore changes no total unless the calculation counts its amount too.
    const std::vector<TLinhaContracheque> totais = {m.Total("8.001", prvTotalCreditos),
                                                    m.Total("8.002", prvTotalDebitos),
                                                    m.Total("8.003", prvValorLiquido)};

    // The set already holds what the calculation registered: credits from 200,
    // debits from 400, salary advances from 600. Every block starts at its own
    // number unless the block before it runs past that number; then it moves up
    // (as a whole, for the registered ones), so the blocks never interleave.
    std::vector<TLinhaContracheque> registrados[3];
    // The registered lines are copied out before the set is emptied, because the new lines go into
    // the same set. Numbers below 400 count as credits, 400 to 599 as debits and the rest as
    // advances.
    for (const TLinhaContracheque& l : Linhas.Linhas())
        registrados[l.Id < 400 ? 0 : l.Id < 600 ? 1 : 2].push_back(l);
    Linhas.Limpa();
    int proximo = 0;
    const auto grava = [&](const TLinhaContracheque& l, int id) {
        // The number is set before each line, so gaps between registered lines survive. proximo
        // then holds the first number free for the next block.
        Linhas.IniciaNumeracao(id);
        Linhas.AdicionaTexto(l.Rubrica, l.Descricao, l.Valor, l.Quantidade, l.DC, l.Tributacao);
        proximo = id + 1;
    };
    const auto proprias = [&](const std::vector<TLinhaContracheque>& linhas, int inicio) {
        int id = std::max(inicio, proximo);
        for (const TLinhaContracheque& l : linhas) grava(l, id++);
    };
    const auto deslocadas = [&](const std::vector<TLinhaContracheque>& linhas) {
        if (linhas.empty()) return;
        // With 105 credits of its own the first block fills 100 to 204, so registered lines
        // starting at 200 all move up by 5. The shift is taken from the first line, which must
        // hold the lowest number of its block.
        const int desvio = std::max(0, proximo - linhas.front().Id);
        for (const TLinhaContracheque& l : linhas) grava(l, l.Id + desvio);
    };
    // Each call starts from the proximo left by the one before, so these calls must stay in
    // ascending order of their blocks. An empty block leaves proximo unchanged.
    proprias(m.Creditos, 100);
    deslocadas(registrados[0]);
    proprias(m.Debitos, 300);
    deslocadas(registrados[1]);
    deslocadas(registrados[2]);
    // The totals start at the set's own first total number, or later if the lines before them have
    // already passed it.
    proprias(totais, Linhas.PrimeiroTotal());
}
