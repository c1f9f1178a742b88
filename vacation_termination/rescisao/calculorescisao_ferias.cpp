/*
 * Works out the vacation part of a termination and books the repayment of vacation paid in
 * advance. CalculaAvosFeriasRescisao has to run first: it sets the start of the open period and
 * the avos that ApuraFeriasRescisao reads. ApuraFeriasRescisao then clears the results, walks the
 * acquisition periods, calls the average methods for those without recorded vacation, and prices
 * each kind of vacation. Results and intermediate averages pass between the methods through the
 * prv members, so the order of the numbered steps matters. The advance is also written to the
 * database as a debit, inside an update transaction.
 */
#include "vacation_termination/rescisao/calculorescisao.h"
#include "core/calculo/calculodatas.h"
#include "core/base/datas.h"
#include "core/base/numeros.h"
#include "core/dac/udac.h"
#include "platform/excecao.h"
#include "registers/dados/mediashoras_banco.h"
#include "vacation_termination/rescisao/periodosferias.h"
#include "core/dados/fbcliente.h"
#include <QSet>
#include <cmath>

// The vacation of the termination: the open acquisition period and its avos, the
// due, doubled, balance, advanced, proportional and projected vacation.

namespace {

const QString kPadrao = QStringLiteral("Default");
const QString kUpdate = QStringLiteral("Update");
const QString kHistoricoReposicao = QStringLiteral("Férias - Reposição de valores antecipados - Acerto automático");
// The text earlier releases wrote; their movements are replaced as well.
const QString kHistoricoReposicaoAntigo = QStringLiteral("Férias antes de um ano (reposição) - Acerto automático");

double Arredonda(double v) { return ArredondaValor(v, 2); }
// Halves and rounds in one go, so 250.50 gives 125.25. Halved amounts are stored already rounded
// to cents.
double Metade(double v) { return ArredondaValor(v / 2, 2); }
// Dates are day numbers with the time as fraction; cutting the fraction lets comparisons and day
// keys work on whole days.
TDateTime Dia(TDateTime d) { return std::trunc(d); }

// Returns false for blank or unreadable text, so callers can chain it with || to fall back to
// another date. On success the time of day is dropped.
bool LeData(const QString& texto, TDateTime& d)
{
    if (texto.trimmed().isEmpty() || !TryStrToDate(texto.trimmed(), d)) return false;
    d = Dia(d);
    return true;
}

bool Em(const QString& codigo, std::initializer_list<const char*> codigos)
{
    for (const char* c : codigos)
        if (codigo == QLatin1String(c)) return true;
    return false;
}

} // namespace

// ---------------------------------------------------------------- open period

void TCalculoRescisao::CalculaAvosFeriasRescisao()
{
    // The open period starts at the admission date, moved forward by AncoraPeriodo only after more
    // than 365 days of service; with 365 or fewer the admission date itself stands.
    const TDateTime rescisao = DataRescisao();
    TDateTime inicio = DataAdmissao();
    if (prvTempoServico > 365) inicio = rescisao::AncoraPeriodo(inicio, rescisao);

    // The latest restart of the counting before the termination starts the open
    // period instead.
    {
        std::unique_ptr<TADQuery> q = fdm.GetSelectDataSet(
            QStringLiteral(" select DT_INICIO    from PERIODO_AQUISITIVO   where MATRICULA = ") +
                ChaveSQL(prvMatricula) + QStringLiteral("  order by DT_INICIO desc "),
            kPadrao);
        // Rows come latest first, so the first one before the termination wins and the loop stops.
        // A restart dated on the termination day itself is skipped, since the test is strict.
        for (q->First(); !q->Eof(); q->Next()) {
            const TDateTime d = Dia(q->Fields(0)->AsDateTime());
            if (d < rescisao) {
                inicio = rescisao::AncoraPeriodo(d, rescisao);
                break;
            }
        }
    }

    prvDtIniPeriodo = inicio;
    // These avos are still unscaled. ApuraFeriasRescisao later multiplies the same member by the
    // absence factor, so this method must run again before each new calculation or the factor
    // would be applied twice.
    prvAvosFeriasProporcionais = fdm.CalculaAvosFerias(prvMatricula, inicio, rescisao);
    TDateTime fimAviso = 0;
    // Stays zero when neither notice date can be read. ApuraFeriasRescisao projects only when this
    // exceeds the proportional avos, so zero means no projection. The projected date takes
    // precedence over the effective notice date.
    prvAvosFeriasAvisoIndenizado = 0;
    if (LeData(prvDtProjetada, fimAviso) || LeData(prvDtRescisaoEfetivaAviso, fimAviso))
        prvAvosFeriasAvisoIndenizado = fdm.CalculaAvosFerias(prvMatricula, inicio, fimAviso);
}

// ---------------------------------------------------------------- the vacation

void TCalculoRescisao::ApuraFeriasRescisao()
{
    // Progress text goes out only when a callback is set; the calculation does not depend on it.
    auto memo = [&](const QString& linha) {
        if (EscreveProcessamento) EscreveProcessamento(linha);
    };
    const QString painel = prvTextoPainelEmpregado.isEmpty() ? prvMatricula + QStringLiteral(" - ") + prvNoEmpregado
                                                             : prvTextoPainelEmpregado;
    const TDateTime rescisao = DataRescisao();
    const QString codigo = CodigoMotivo();
    const QString chave = ChaveSQL(prvMatricula);
    const double base = prvSalarioBaseRescisao;
    // A workload of exactly 25 counts as part-time. TemDireitoFerias uses the same limit, so both
    // have to change together.
    const bool integral = prvCargaHoraria > 25;

    // 1. Start clean.
    prvZ = 0;
    // The averages of due periods are accumulated period by period, so leftovers from an earlier
    // run would be added to this one. The avos, the start of the open period and prvQtDobrasFerias
    // are not cleared here because they are input.
    prvRegArrayMediaHoraExtrasFeriasVencidas = {};
    prvQtMediaHEDiurnasFeriasVen = prvVrMediaHEDiurnasFeriasVen = prvVrDSRMediaHEDiurnasFeriasVen = 0;
    prvQtMediaHENoturnasFeriasVen = prvVrMediaHENoturnasFeriasVen = prvVrDSRMediaHENoturnasFeriasVen = 0;
    prvVrMediaHEFeriasVencidas = prvVrMediaHEFeriasVencidasDobra = 0;
    prvQtMediaAdNoturnoFeriasVen = prvVrMediaAdNoturnoFeriasVen = prvVrDSRMediaAdNoturnoFeriasVen = 0;
    prvVrMediaAdNoturnoFeriasVencidas = prvVrMediaAdNoturnoFeriasVencidasDobra = 0;
    prvQtFeriasVencidas = 0;
    prvVrFeriasVencidas = prvVrAdicionalFeriasVencidas = 0;
    prvVrDobrasFerias = prvVrTercoDobrasFerias = 0;
    prvVrFeriasProporcionais = prvVrAdicionalFeriasProporcionais = 0;
    prvVrFeriasIndenizadasProjecao = prvVrAdicionalFeriasIndenizadasProjecao = 0;
    prvQtPeriodosApurados = 0;
    prvQtDiasSaldoFerias = 0;
    prvVrFeriasAntecipadas = 0;
    int vencidas = 0, dobras = 0;

    // Restarts of the counting, in date order.
    QList<TDateTime> reinicios;
    {
        std::unique_ptr<TADQuery> q = fdm.GetSelectDataSet(
            QStringLiteral(" select DT_INICIO    from PERIODO_AQUISITIVO   where MATRICULA = ") + chave +
                QStringLiteral("  order by DT_INICIO "),
            kPadrao);
        // Ascending order is relied on twice: each walk ends at the next entry, and step 11 takes
        // the last entry before the termination.
        for (q->First(); !q->Eof(); q->Next()) reinicios << Dia(q->Fields(0)->AsDateTime());
    }

    // 2. The periods walked.
    if (prvCalcularFeriasVencidas == u"S") {
        memo(painel);
        memo(QString());
        memo(QStringLiteral("Períodos aquisitivos de férias apurados:"));

        // Keys are whole day numbers, which avoids comparing floating point dates. The set later
        // keeps the advance query from reading a walked period a second time.
        QSet<int> percorridos;   // starts of the walked periods

        // A walked period and the vacation recorded for it.
        struct TPercorrido {
            calculo::TPeriodo Periodo;
            // True when the walk began at a restart instead of the admission. Such periods accept
            // only rows with IC_PROCESSAMENTO = 1, and are left out of the due lines of the memo.
            bool Reinicio = false;
            // False means no vacation was found for the period, which makes the whole period due.
            bool Gravado = false;
            bool Deslocado = false;   // recorded under a start no walked period has
            // Dates as stored in the vacation record. They can differ from the walked period and
            // are the ones the advance lookup has to match.
            TDateTime IniGravado = 0, FimGravado = 0;
            // Days foreseen less days granted; a negative result is kept here and ignored when the
            // balance is summed.
            double Saldo = 0;
        };
        std::vector<TPercorrido> periodos;

        // Each walk stops at the next restart: the years after it belong to the
        // restart's own walk, never to two.
        auto percorre = [&](TDateTime inicio, TDateTime limite, bool reinicio) {
            // A limit of zero means there is no later restart, leaving the termination date as the
            // bound. With an admission in 2018 and a restart in 2021, the first walk gets the 2021
            // date as limit and the second starts there.
            for (const calculo::TPeriodo& p : rescisao::PeriodosAquisitivos(inicio, limite, rescisao)) {
                percorridos.insert(DiaInteiro(p.Inicio));
                TPercorrido w{p, reinicio};
                // Vacation may be split over several rows: max takes the foreseen days once, while
                // sum adds what each row granted. With 30 days foreseen and rows of 10 and 15 the
                // balance is 5.
                QString sql = QStringLiteral(
                                  " select DT_INI_PERIODO_AQUISITIVO,            DT_FIM_PERIODO_AQUISITIVO, "
                                  "           max(QT_DIAS_PREVISTOS) - sum(QT_DIAS_CONCEDIDOS) as SALDO_FERIAS "
                                  "      from FERIAS_X      where MATRICULA                 = ") +
                              chave;
                if (reinicio) sql += QStringLiteral("       and IC_PROCESSAMENTO          = 1 ");
                sql += QStringLiteral("       and DT_INI_PERIODO_AQUISITIVO = ") + DataSQL(p.Inicio) +
                       QStringLiteral("     group by DT_INI_PERIODO_AQUISITIVO, "
                                      "              DT_FIM_PERIODO_AQUISITIVO ");
                std::unique_ptr<TADQuery> q = fdm.GetSelectDataSet(sql, kPadrao);
                q->First();
                if (!q->Eof()) {
                    w.Gravado = true;
                    w.IniGravado = Dia(q->Fields(0)->AsDateTime());
                    // A record without an end date borrows the end of the walked period, so the
                    // later comparison with the termination still has a date to work on.
                    w.FimGravado = q->Fields(1)->IsNull() ? p.Fim : Dia(q->Fields(1)->AsDateTime());
                    w.Saldo = q->Fields(2)->IsNull() ? 0 : q->Fields(2)->AsFloat();
                }
                periodos.push_back(w);
            }
        };
        // The walk from the admission ends at the first restart; the loop after it gives each
        // restart its own walk, with the last one open-ended.
        percorre(DataAdmissao(), reinicios.isEmpty() ? 0 : reinicios.first(), false);
        for (int i = 0; i < reinicios.size(); ++i)
            percorre(reinicios[i], i + 1 < reinicios.size() ? reinicios[i + 1] : 0, true);

        // Vacation processed for a completed period that no walked period found by
        // its start (the restarts changed after it was paid) still paid its days:
        // it goes to the walked period it overlaps instead of leaving that one due.
        {
            QSet<int> achados;
            // Holds positions in periodos, so that vector must not be reordered or shortened until
            // the matches are written back.
            std::vector<size_t> semFerias;
            // Runs parallel to gravadas: both receive their entries together, so an index chosen
            // in one is valid in the other.
            std::vector<calculo::TPeriodo> livres;
            for (size_t i = 0; i < periodos.size(); ++i) {
                if (periodos[i].Gravado) achados.insert(DiaInteiro(periodos[i].Periodo.Inicio));
                else semFerias.push_back(i);
            }
            struct TGravada {
                TDateTime Inicio, Fim;
                double Saldo;
            };
            std::vector<TGravada> gravadas;
            // A null IC_PROCESSAMENTO is treated as 1, and rows marked 2 are left out. Grouping by
            // start date alone yields one candidate per start, carrying its latest end date.
            std::unique_ptr<TADQuery> q = fdm.GetSelectDataSet(
                QStringLiteral(" select DT_INI_PERIODO_AQUISITIVO, max(DT_FIM_PERIODO_AQUISITIVO), "
                               "        max(QT_DIAS_PREVISTOS) - sum(QT_DIAS_CONCEDIDOS) "
                               "   from FERIAS_X  where MATRICULA = ") +
                    chave +
                    QStringLiteral("    and coalesce(IC_PROCESSAMENTO, 1) <> 2 "
                                   "    and DT_INI_PERIODO_AQUISITIVO is not null "
                                   "  group by DT_INI_PERIODO_AQUISITIVO  order by DT_INI_PERIODO_AQUISITIVO "),
                kPadrao);
            for (q->First(); !q->Eof(); q->Next()) {
                const TDateTime ini = Dia(q->Fields(0)->AsDateTime());
                // Without a stored end date the end is derived from the start, since the overlap
                // needs both ends.
                const TDateTime fim =
                    q->Fields(1)->IsNull() ? rescisao::FimPeriodoAquisitivo(ini) : Dia(q->Fields(1)->AsDateTime());
                // A period still open at the termination was paid in advance (below).
                if (achados.contains(DiaInteiro(ini)) || fim >= rescisao) continue;
                gravadas.push_back({ini, fim, q->Fields(2)->IsNull() ? 0 : q->Fields(2)->AsFloat()});
                livres.push_back({ini, fim});
            }
            std::vector<calculo::TPeriodo> vazios;
            for (size_t i : semFerias) vazios.push_back(periodos[i].Periodo);
            // Gives one answer for each empty period, in the same order: an index into livres, or
            // a negative number when no recorded vacation fits.
            const std::vector<int> escolhidas = rescisao::FeriasForaDoPeriodo(vazios, livres);
            for (size_t k = 0; k < semFerias.size(); ++k) {
                if (escolhidas[k] < 0) continue;
                const TGravada& g = gravadas[size_t(escolhidas[k])];
                TPercorrido& w = periodos[semFerias[k]];
                // Marking the period as recorded removes it from the due ones. Deslocado makes the
                // memo show the stored dates, because the walked ones are not those the vacation
                // was paid under.
                w.Gravado = w.Deslocado = true;
                w.IniGravado = g.Inicio;
                w.FimGravado = g.Fim;
                w.Saldo = g.Saldo;
            }
        }

        // Pricing waits for this second pass, after the displaced vacations have found their
        // period. Deciding during the walk would count a period as due although its vacation was
        // paid under another start.
        for (const TPercorrido& w : periodos) {
            const calculo::TPeriodo& p = w.Periodo;
            ++prvQtPeriodosApurados;
            if (!w.Gravado) {
                // A doubled period counts in both totals: once here as due and once more in dobras
                // for the extra payment. Two due periods with one of them doubled give two
                // salaries in step 4 and one more in step 5.
                ++vencidas;
                if (!w.Reinicio)
                    memo(QStringLiteral("    Férias vencidas: ") + DateToStr(p.Inicio) + QStringLiteral(" a ") +
                         DateToStr(p.Fim) + QStringLiteral("."));
                if (prvCalcularDobrasFerias == u"S" && rescisao::PeriodoEmDobro(p.Fim, rescisao)) ++dobras;
                // Both calls add to the averages already gathered, so they must run exactly once
                // for each due period.
                CalculaMediaHorasExtrasFeriasVencidas(p.Inicio, p.Fim, rescisao);
                CalculaMediaAdicionalNoturnoFeriasVencidas(p.Inicio, p.Fim, rescisao);
                continue;
            }
            const bool datasGravadas = w.Reinicio || w.Deslocado;
            // The stored end date decides the treatment: a period that ended before the
            // termination can only leave a balance of days, while one ending on that day or later
            // was paid in advance.
            if (rescisao > w.FimGravado) {
                if (prvCalcularSaldosFerias == u"S") {
                    // More days granted than foreseen would give a negative balance, which must
                    // not reduce the balance of other periods.
                    if (w.Saldo > 0) prvQtDiasSaldoFerias += w.Saldo;
                    memo(QStringLiteral("    Saldo de Férias: ") +
                         DateToStr(datasGravadas ? w.IniGravado : p.Inicio) + QStringLiteral(" a ") +
                         DateToStr(datasGravadas ? w.FimGravado : p.Fim) + QStringLiteral(" => ") +
                         rescisao::TextoNumero(prvQtDiasSaldoFerias) + QStringLiteral(" dias."));
                }
            } else if (prvCalcularFeriasAntecipadas == u"S") {
                prvVrFeriasAntecipadas +=
                    CalculaFeriasAntecipadas(prvMatricula, DateToStr(w.IniGravado), DateToStr(w.FimGravado));
            }
        }

        // Vacation recorded for the period still open at the termination was paid
        // in advance: no walk reaches it, so it is read here, for the advance only.
        if (prvCalcularFeriasAntecipadas == u"S") {
            // The date condition also drops rows with a null end date, so the second field can be
            // read without a null test.
            std::unique_ptr<TADQuery> q = fdm.GetSelectDataSet(
                QStringLiteral(" select distinct DT_INI_PERIODO_AQUISITIVO, DT_FIM_PERIODO_AQUISITIVO "
                               "      from FERIAS_X      where MATRICULA                 = ") +
                    chave + QStringLiteral("       and DT_FIM_PERIODO_AQUISITIVO >= ") + DataSQL(rescisao),
                kPadrao);
            for (q->First(); !q->Eof(); q->Next()) {
                if (q->Fields(0)->IsNull()) continue;
                const TDateTime ini = Dia(q->Fields(0)->AsDateTime());
                // Walked periods had their advance added in the loop above; reading them again
                // would debit it twice. Displaced vacations cannot turn up here either, since the
                // matching skipped records ending on or after the termination.
                if (percorridos.contains(DiaInteiro(ini))) continue;
                prvVrFeriasAntecipadas += CalculaFeriasAntecipadas(
                    prvMatricula, DateToStr(ini), DateToStr(Dia(q->Fields(1)->AsDateTime())));
            }
        }
        prvVrFeriasAntecipadas = Arredonda(prvVrFeriasAntecipadas);

        // 3. Summary.
        prvQtFeriasVencidas = vencidas;
        // With the option off, prvQtDobrasFerias keeps the value it had on entry, and step 5 still
        // prices it.
        if (prvCalcularDobrasFerias == u"S") prvQtDobrasFerias = dobras;
        memo(QString());
        memo(QStringLiteral("Resumo:"));
        memo(QStringLiteral("  => Períodos apurados: ") + QString::number(prvQtPeriodosApurados));
        memo(QStringLiteral("  => Férias vencidas: ") + rescisao::TextoNumero(prvQtFeriasVencidas));
        memo(QStringLiteral("  => Dobras de Férias: ") + QString::number(prvQtDobrasFerias));
        memo(QStringLiteral("  => Férias antecipadas: ") + rescisao::TextoNumero(prvVrFeriasAntecipadas));
        memo(QString());
    } else {
        // The number of due periods comes from the entered text here. No period is walked, so
        // averages, balance days and advance remain at the zeros set in step 1.
        prvQtFeriasVencidas = NumeroLido(prvNumFeriasVencidas);
        memo(painel);
        memo(QString());
        memo(QStringLiteral("Resumo:"));
        memo(QStringLiteral("  => Períodos apurados: ") + QString::number(prvQtPeriodosApurados));
        memo(QStringLiteral("  => Férias vencidas: ") + rescisao::TextoNumero(prvQtFeriasVencidas));
        memo(QStringLiteral("  => Dobra de férias: ") + QString::number(prvQtDobrasFerias));
        memo(QStringLiteral("  => Férias antecipadas: ") + rescisao::TextoNumero(prvVrFeriasAntecipadas));
        memo(QString());
    }

    // 4. Due vacation. The doubled periods' averages never entered the due slots,
    // so the due averages are the slots as they are.
    const double n = prvQtFeriasVencidas;
    // Written as a negation so that a NaN count lands here too, along with zero and negative
    // counts.
    if (!(n > 0)) {
        prvVrFeriasVencidas = prvVrAdicionalFeriasVencidas = 0;
        prvVrMediaHEFeriasVencidas = prvVrMediaAdNoturnoFeriasVencidas = 0;
    } else {
        // Full-time pays one base salary per due period, part-time 18 days of it. With a base of
        // 1500 and one period that is 1500 or 900.
        prvVrFeriasVencidas = integral ? Arredonda(n * base) : Arredonda(n * base / 30 * 18);
        prvVrMediaHEFeriasVencidas = Arredonda(prvVrMediaHEDiurnasFeriasVen + prvVrDSRMediaHEDiurnasFeriasVen +
                                               prvVrMediaHENoturnasFeriasVen + prvVrDSRMediaHENoturnasFeriasVen);
        prvVrMediaAdNoturnoFeriasVencidas = Arredonda(prvVrMediaAdNoturnoFeriasVen + prvVrDSRMediaAdNoturnoFeriasVen);
        // Each third is rounded on its own before the sum, so cents may differ from a third of the
        // total: three amounts of 100 give 33.33 each, 99.99 together. Step 9 repeats the same
        // formula and must stay in line with it.
        prvVrAdicionalFeriasVencidas = Arredonda(prvVrFeriasVencidas / 3) +
                                       Arredonda(prvVrMediaHEFeriasVencidas / 3) +
                                       Arredonda(prvVrMediaAdNoturnoFeriasVencidas / 3);
    }

    // 5. Doubled vacation.
    if (prvQtDobrasFerias > 0) {
        const int d = prvQtDobrasFerias;
        const double valor = integral ? Arredonda(base * d) : Arredonda(base / 30 * d * 18);
        // Here the averages are part of the doubled value itself, so the third below covers them
        // without separate terms.
        prvVrDobrasFerias =
            Arredonda(valor + prvVrMediaHEFeriasVencidasDobra + prvVrMediaAdNoturnoFeriasVencidasDobra);
        prvVrTercoDobrasFerias = Arredonda(prvVrDobrasFerias / 3);
    }

    // 6. Advanced vacation becomes a debit of the termination.
    AtualizaReposicaoFeriasAntecipadas(prvVrFeriasAntecipadas);

    // 7. Proportional vacation of the open period.
    const TDateTime inicio = Dia(prvDtIniPeriodo);
    // Keeps the unscaled avos, because the member is overwritten a few lines below while the
    // projection in step 8 still needs the original number.
    const double avos = prvAvosFeriasProporcionais;
    double dias = 0, fator = 0;
    // Full-time and part-time differ in how many days the avos are worth and in the factor for
    // absences, so each workload has its own pair of calls.
    if (integral) {
        dias = fdm.CalculaDiasFeriasProporcionais(prvMatricula, avos, inicio, rescisao, kPadrao);
        fator = fdm.CalculaFatorFeriasProporcionais(prvMatricula, inicio, rescisao, kPadrao);
    } else {
        dias = fdm.CalculaDiasFeriasProporcionais2(prvMatricula, avos, inicio, rescisao, prvCargaHoraria);
        fator = fdm.CalculaFatorFeriasProporcionais2(prvMatricula, inicio, rescisao, prvCargaHoraria);
    }
    // Must come before the two average calls, which read this member for their twelfths. With 6
    // avos and a factor of 0.8 they see 4.8, so a yearly average of 120 yields 48.
    prvAvosFeriasProporcionais = avos * fator;
    CalculaMediaHorasExtrasFeriasProporcionais(rescisao, inicio);
    CalculaMediaAdicionalNoturnoFeriasProporcionais(rescisao, inicio);
    const double medias = prvVrMediaHEFeriasProporcionais + prvVrMediaAdNoturnoFeriasProporcionais;
    prvVrFeriasProporcionais = Arredonda(base / 30 * dias);
    // One rounding over pay and averages together, unlike the due vacation. A base of 3000 with 15
    // days gives 1500; with averages of 48 the third is 1548 / 3 = 516.
    prvVrAdicionalFeriasProporcionais = Arredonda((prvVrFeriasProporcionais + medias) / 3);

    // 8. Vacation projected over the indemnified notice: salary and monthly average
    // up to the projected date, less what the open period's avos already pay of
    // both. The avos up to the projected date lose to the absences what the open
    // period's avos lost, so the projection is only what the notice adds.
    double projecao = 0;
    if (prvAvosFeriasAvisoIndenizado > avos) {
        if (integral) {
            // Prices everything up to the projected date, then subtracts what the open period
            // already pays. Averages aside, a base of 3000 with 6 avos, 7 up to the projected date
            // and a factor of 1 gives 1750 less 1500, so the notice adds 250.
            const double ate = Arredonda(base * prvAvosFeriasAvisoIndenizado / 12 * fator +
                                         MediasAteProjecao(medias, avos, prvAvosFeriasAvisoIndenizado));
            projecao = Arredonda(ate - prvVrFeriasProporcionais - medias);
        } else {
            // The part-time days already apply the factor: the avos go in unscaled.
            const double diasProjecao = fdm.CalculaDiasFeriasProporcionais2(
                prvMatricula, prvAvosFeriasAvisoIndenizado - avos, inicio, rescisao, prvCargaHoraria);
            projecao = Arredonda(base / 30 * diasProjecao);
        }
    }
    // Nothing is owed until one of the branches below calls this. It assigns instead of adding, so
    // two branches that both apply leave the same amount.
    auto projeta = [&]() {
        prvVrFeriasIndenizadasProjecao = projecao;
        prvVrAdicionalFeriasIndenizadasProjecao = Arredonda(projecao / 3);
    };
    const bool projetada = !prvDtProjetada.trimmed().isEmpty();
    if (prvDtAvisoPrevio.trimmed().isEmpty() && codigo == u"02" && projetada) projeta();
    if (Em(codigo, {"05", "14", "17", "27", "33"}) && projetada) {
        projeta();
        // Halving has to follow projeta, which would otherwise overwrite it with the full amount.
        // A projection of 250 becomes 125 for these three codes.
        if (Em(codigo, {"05", "27", "33"})) {
            prvVrFeriasIndenizadasProjecao = Metade(prvVrFeriasIndenizadasProjecao);
            prvVrAdicionalFeriasIndenizadasProjecao = Metade(prvVrAdicionalFeriasIndenizadasProjecao);
        }
        if (codigo == u"14" && prvPermitirAvisoMotivo14 == u"N")
            prvVrFeriasIndenizadasProjecao = prvVrAdicionalFeriasIndenizadasProjecao = 0;
    }
    if (codigo == u"01") prvVrFeriasIndenizadasProjecao = prvVrAdicionalFeriasIndenizadasProjecao = 0;
    // Second route for code 02: a worked notice with some days indemnified. It depends on the
    // number of those days and not on the projected date being filled in.
    if (IniciativaEmpregador() && TipoTrabalhado() && codigo == u"02" && prvQtDiasIndenizados != 0) projeta();

    // 9. Balances of periods taken in part. The one third is due on the whole
    // vacation pay, the due periods' averages included.
    if (prvQtDiasSaldoFerias > 0) {
        // Balance days are paid at a thirtieth of the base each and join the due vacation. With a
        // base of 3000 and 10 days this adds 1000, and the third is then recomputed from the new
        // total instead of being added to the old one.
        prvVrFeriasVencidas = Arredonda(prvVrFeriasVencidas + Arredonda(base / 30 * prvQtDiasSaldoFerias));
        prvVrAdicionalFeriasVencidas = Arredonda(prvVrFeriasVencidas / 3) +
                                       Arredonda(prvVrMediaHEFeriasVencidas / 3) +
                                       Arredonda(prvVrMediaAdNoturnoFeriasVencidas / 3);
    }

    // 10. Reciprocal fault halves the proportional vacation and its averages.
    if (codigo == u"05") {
        // Comes after step 8 on purpose of order: the projection subtracts the full proportional
        // pay and is halved by itself, so halving earlier would inflate it.
        prvVrFeriasProporcionais = Metade(prvVrFeriasProporcionais);
        prvVrAdicionalFeriasProporcionais = Metade(prvVrAdicionalFeriasProporcionais);
        TRegArrayMediaHorasExtras& s = prvRegArrayMediaHoraExtrasFeriasProporcionais;
        for (int i = 0; i < s.Quantidade(); ++i) {
            s.QtHoras[i] = Metade(s.QtHoras[i]);
            s.VrHoras[i] = Metade(s.VrHoras[i]);
            s.VrDSR[i] = Metade(s.VrDSR[i]);
        }
        // The totals are rebuilt from the halved entries, which keeps them equal to the array
        // after rounding. The night premium has no array, so its fields are halved one by one
        // below.
        const TSomaHorasExtras soma = SomaHorasExtras(s.Quantidade(), s);
        prvQtMediaHEDiurnasFeriasPro = soma.QtDiurnas;
        prvVrMediaHEDiurnasFeriasPro = soma.VrDiurnas;
        prvVrDSRMediaHEDiurnasFeriasPro = soma.VrDSRDiurnas;
        prvQtMediaHENoturnasFeriasPro = soma.QtNoturnas;
        prvVrMediaHENoturnasFeriasPro = soma.VrNoturnas;
        prvVrDSRMediaHENoturnasFeriasPro = soma.VrDSRNoturnas;
        prvVrMediaHEFeriasProporcionais = soma.VrTotal;
        prvVrMediaAdNoturnoFeriasProporcionais = Metade(prvVrMediaAdNoturnoFeriasProporcionais);
        prvQtMediaAdNoturnoFeriasPro = Metade(prvQtMediaAdNoturnoFeriasPro);
        prvVrMediaAdNoturnoFeriasPro = Metade(prvVrMediaAdNoturnoFeriasPro);
        prvVrDSRMediaAdNoturnoFeriasPro = Metade(prvVrDSRMediaAdNoturnoFeriasPro);
    }

    // 11. No proportional vacation: just cause, a long sickness or paid leave in
    // the open period, or the option unticked.
    bool remove = codigo == u"01" || prvCalcularFeriasProporcionais == u"N";
    // When the reason code or the option already settles it, the leave queries are skipped.
    if (!remove) {
        TDateTime origem = DataAdmissao();
        // The list ascends, so the last assignment leaves the latest restart before the
        // termination; without one the admission date stands.
        for (const TDateTime r : reinicios)
            if (r < rescisao) origem = r;
        const TDateTime aberto = rescisao::InicioPeriodoAberto(origem, rescisao);
        const int doenca = fdm.RecuperaDiasAuxilioDoenca(prvMatricula, DateToStr(aberto), DateToStr(rescisao), kPadrao);
        // Paid leave counted over the whole open period (the monthly counter stops
        // at the end of the period's first month); one without an end still runs.
        const int remunerada = calculo::DiasNoPeriodo(
            fdm.LeAfastamentos(chave, aberto, rescisao, kPadrao).LicencaRemunerada, aberto, rescisao);
        // Both limits are strict: 180 days of sickness or 30 of paid leave keep the vacation, 181
        // or 31 remove it.
        remove = doenca > 180 || remunerada > 30;
    }
    if (remove) {
        prvVrFeriasProporcionais = prvVrAdicionalFeriasProporcionais = 0;
        TRegArrayMediaHorasExtras& s = prvRegArrayMediaHoraExtrasFeriasProporcionais;
        // Entries are zeroed in place and their number is kept, so the array stays consistent with
        // the totals cleared below.
        for (int i = 0; i < s.Quantidade(); ++i) s.QtHoras[i] = s.VrHoras[i] = s.VrDSR[i] = 0;
        prvVrMediaHEFeriasProporcionais = 0;
        prvQtMediaHEDiurnasFeriasPro = prvVrMediaHEDiurnasFeriasPro = prvVrDSRMediaHEDiurnasFeriasPro = 0;
        prvQtMediaHENoturnasFeriasPro = prvVrMediaHENoturnasFeriasPro = prvVrDSRMediaHENoturnasFeriasPro = 0;
        prvQtMediaAdNoturnoFeriasPro = prvVrMediaAdNoturnoFeriasPro = prvVrDSRMediaAdNoturnoFeriasPro = 0;
        prvVrMediaAdNoturnoFeriasProporcionais = 0;
    }
}

// ---------------------------------------------------------------- averages

namespace {

// The period earns vacation at all: its absences leave days of vacation.
bool TemDireitoFerias(TfDAC& dac, const QString& matricula, TDateTime inicio, TDateTime fim, double carga)
{
    // The absences of the period are turned into days of vacation by the table for the workload;
    // zero days means no averages are computed for it.
    const int faltas = dac.ContaFaltasPeriodo(matricula, inicio, fim);
    const int dias = carga > 25 ? TfDAC::ApuraDiasFerias(faltas) : TfDAC::ApuraDiasFeriasTrabalhoParcial(faltas, carga);
    return dias > 0;
}

// The twelve calendar months from the period's first month.
void JanelaMediasVencidas(TDateTime inicio, TDateTime& de, TDateTime& ate)
{
    // The window covers whole months: a period starting on 15/03/2022 is averaged from 01/03/2022
    // to 28/02/2023. Eleven months are added because the first month already counts.
    de = PrimeiroDiaMes(inicio);
    ate = Dia(UltimoDiaMes(calculo::IncrementaMes(de, 11)));
}

} // namespace

// Adds one due period's overtime averages to the running totals. Periods without right to vacation
// or without avos leave everything unchanged, as does an empty result. The hourly wage is the one
// at the termination, not the one of the period being averaged.
void TCalculoRescisao::CalculaMediaHorasExtrasFeriasVencidas(TDateTime inicio, TDateTime fim, TDateTime rescisao)
{
    if (prvCalcularMediasHorasFeriasVencidas == u"N") return;
    if (!TemDireitoFerias(fdm, prvMatricula, inicio, fim, prvCargaHoraria)) return;
    const double salarioHora = fdm.CalculaSalarioHora(prvMatricula, DateToStr(rescisao), kPadrao);
    if (fdm.CalculaAvosFerias(prvMatricula, inicio, fim) <= 0) return;
    TDateTime de, ate;
    JanelaMediasVencidas(inicio, de, ate);
    TRegArrayMediaHorasExtras medias;
    CalculaMediaHorasExtras(prvMatricula, DateToStr(de), DateToStr(ate), medias, DateToStr(rescisao), salarioHora,
                            QString::number(DivisorMediasMeses(de, ate)));
    if (medias.Quantidade() == 0) return;

    if (rescisao::PeriodoEmDobro(fim, rescisao)) {
        // Paid inside the doubled vacation, not as due vacation.
        prvVrMediaHEFeriasVencidasDobra =
            Arredonda(prvVrMediaHEFeriasVencidasDobra + SomaHorasExtras(medias.Quantidade(), medias).VrTotal);
        return;
    }
    // The new averages are merged into the shared array first, and the totals are then recomputed
    // from all of it. That is why the fields below are assigned: adding would count earlier
    // periods again.
    TRegArrayMediaHorasExtras& s = prvRegArrayMediaHoraExtrasFeriasVencidas;
    rescisao::AcumulaMediasHorasExtras(s, medias);
    prvZ = s.Quantidade();
    const TSomaHorasExtras soma = SomaHorasExtras(s.Quantidade(), s);
    prvQtMediaHEDiurnasFeriasVen = soma.QtDiurnas;
    prvVrMediaHEDiurnasFeriasVen = soma.VrDiurnas;
    prvVrDSRMediaHEDiurnasFeriasVen = soma.VrDSRDiurnas;
    prvQtMediaHENoturnasFeriasVen = soma.QtNoturnas;
    prvVrMediaHENoturnasFeriasVen = soma.VrNoturnas;
    prvVrDSRMediaHENoturnasFeriasVen = soma.VrDSRNoturnas;
}

// Same conditions and window as the overtime version, applied to the night premium. There is no
// array behind these totals, so each period is added directly to the fields, and step 1 of
// ApuraFeriasRescisao has to have cleared them.
void TCalculoRescisao::CalculaMediaAdicionalNoturnoFeriasVencidas(TDateTime inicio, TDateTime fim,
                                                                  TDateTime rescisao)
{
    if (prvCalcularMediasHorasFeriasVencidas == u"N") return;
    if (!TemDireitoFerias(fdm, prvMatricula, inicio, fim, prvCargaHoraria)) return;
    const double salarioHora = fdm.CalculaSalarioHora(prvMatricula, DateToStr(rescisao), kPadrao);
    if (fdm.CalculaAvosFerias(prvMatricula, inicio, fim) <= 0) return;
    TDateTime de, ate;
    JanelaMediasVencidas(inicio, de, ate);
    TRegMediaAdicionalNoturno m;
    CalculaMediaAdicionalNoturno(prvMatricula, DateToStr(de), DateToStr(ate), m, DateToStr(rescisao), salarioHora,
                                 QString::number(DivisorMediasMeses(de, ate)));
    // Averages of a doubled period go only to the doubled total, value and DSR together; step 5
    // adds them to the doubled pay.
    if (rescisao::PeriodoEmDobro(fim, rescisao)) {
        prvVrMediaAdNoturnoFeriasVencidasDobra =
            Arredonda(prvVrMediaAdNoturnoFeriasVencidasDobra + m.VrAdicional + m.VrDSR);
        return;
    }
    prvQtMediaAdNoturnoFeriasVen += m.QtHoras;
    prvVrMediaAdNoturnoFeriasVen = Arredonda(prvVrMediaAdNoturnoFeriasVen + m.VrAdicional);
    prvVrDSRMediaAdNoturnoFeriasVen = Arredonda(prvVrDSRMediaAdNoturnoFeriasVen + m.VrDSR);
}

// The end date comes first in the parameters here, the reverse of the methods for due periods.
// Swapping two dates would compile without complaint.
void TCalculoRescisao::CalculaMediaHorasExtrasFeriasProporcionais(TDateTime fim, TDateTime inicio)
{
    // Cleared before the early returns, so a termination with code 01, no avos or no right to
    // vacation ends with zeros instead of old values.
    prvRegArrayMediaHoraExtrasFeriasProporcionais = {};
    prvQtMediaHEDiurnasFeriasPro = prvVrMediaHEDiurnasFeriasPro = prvVrDSRMediaHEDiurnasFeriasPro = 0;
    prvQtMediaHENoturnasFeriasPro = prvVrMediaHENoturnasFeriasPro = prvVrDSRMediaHENoturnasFeriasPro = 0;
    prvVrMediaHEFeriasProporcionais = 0;
    // Already multiplied by the absence factor in ApuraFeriasRescisao, so the averages shrink with
    // absences in the same measure as the avos.
    const double avos = prvAvosFeriasProporcionais;
    if (CodigoMotivo() == u"01" || avos == 0) return;
    if (!TemDireitoFerias(fdm, prvMatricula, inicio, fim, prvCargaHoraria)) return;

    const TDateTime de = PrimeiroDiaMes(inicio);
    // The window reaches the end of the termination month, and the divisor is taken from the same
    // two dates, so both must change together.
    const TDateTime ate = Dia(UltimoDiaMes(fim));
    const double salarioHora = fdm.CalculaSalarioHora(prvMatricula, DateToStr(fim), kPadrao);
    TRegArrayMediaHorasExtras& s = prvRegArrayMediaHoraExtrasFeriasProporcionais;
    CalculaMediaHorasExtras(prvMatricula, DateToStr(de), DateToStr(ate), s, DateToStr(fim), salarioHora,
                            QString::number(DivisorMediasMeses(de, ate)));
    // A twelfth of the year's average per avo; the hours stay whole.
    for (int i = 0; i < s.Quantidade(); ++i) {
        // With 6 avos an average of 240 becomes 240 / 12 * 6 = 120. The totals are summed only
        // after this loop, since they must reflect the reduced entries.
        s.VrHoras[i] = Arredonda(s.VrHoras[i] / 12 * avos);
        s.VrDSR[i] = Arredonda(s.VrDSR[i] / 12 * avos);
    }
    const TSomaHorasExtras soma = SomaHorasExtras(s.Quantidade(), s);
    prvQtMediaHEDiurnasFeriasPro = soma.QtDiurnas;
    prvVrMediaHEDiurnasFeriasPro = soma.VrDiurnas;
    prvVrDSRMediaHEDiurnasFeriasPro = soma.VrDSRDiurnas;
    prvQtMediaHENoturnasFeriasPro = soma.QtNoturnas;
    prvVrMediaHENoturnasFeriasPro = soma.VrNoturnas;
    prvVrDSRMediaHENoturnasFeriasPro = soma.VrDSRNoturnas;
    prvVrMediaHEFeriasProporcionais = soma.VrTotal;
}

// Night premium counterpart of the method above, with the same reversed dates, early returns and
// twelfths. The hours are stored whole and only the two amounts are reduced by the avos.
void TCalculoRescisao::CalculaMediaAdicionalNoturnoFeriasProporcionais(TDateTime fim, TDateTime inicio)
{
    prvQtMediaAdNoturnoFeriasPro = prvVrMediaAdNoturnoFeriasPro = prvVrDSRMediaAdNoturnoFeriasPro = 0;
    prvVrMediaAdNoturnoFeriasProporcionais = 0;
    const double avos = prvAvosFeriasProporcionais;
    if (CodigoMotivo() == u"01" || avos == 0) return;
    if (!TemDireitoFerias(fdm, prvMatricula, inicio, fim, prvCargaHoraria)) return;

    const TDateTime de = PrimeiroDiaMes(inicio);
    const TDateTime ate = Dia(UltimoDiaMes(fim));
    const double salarioHora = fdm.CalculaSalarioHora(prvMatricula, DateToStr(fim), kPadrao);
    TRegMediaAdicionalNoturno m;
    CalculaMediaAdicionalNoturno(prvMatricula, DateToStr(de), DateToStr(ate), m, DateToStr(fim), salarioHora,
                                 QString::number(DivisorMediasMeses(de, ate)));
    prvQtMediaAdNoturnoFeriasPro = m.QtHoras;
    prvVrMediaAdNoturnoFeriasPro = Arredonda(m.VrAdicional / 12 * avos);
    prvVrDSRMediaAdNoturnoFeriasPro = Arredonda(m.VrDSR / 12 * avos);
    prvVrMediaAdNoturnoFeriasProporcionais = Arredonda(prvVrMediaAdNoturnoFeriasPro + prvVrDSRMediaAdNoturnoFeriasPro);
}

// ---------------------------------------------------------------- advanced vacation

double TCalculoRescisao::CalculaFeriasAntecipadas(const QString& matricula, const QString& inicio, const QString& fim)
{
    // Per fraction: two fractions with equal totals are two payments.
    return Arredonda(fdm.ComandoSelectDbl(
        QStringLiteral(" select coalesce(sum(case when c.ID_RUBRICA = '8.001' then c.VR_RUBRICA "
                       "                          else - c.VR_RUBRICA end), 0) "
                       "   from FERIAS_X f   join CONTRACHEQUE_FERIAS_X c "
                       "     on c.MATRICULA = f.MATRICULA    and c.ANO = f.ANO "
                       "    and c.MES = f.MES    and c.FRACAO = f.FRACAO "
                       "  where f.MATRICULA = ") +
            ChaveSQL(matricula) + QStringLiteral("    and f.DT_INI_PERIODO_AQUISITIVO = ") + DataTextoSQL(inicio) +
            QStringLiteral("    and f.DT_FIM_PERIODO_AQUISITIVO = ") + DataTextoSQL(fim) +
            QStringLiteral("    and c.ID_RUBRICA in ('8.001', '8.002') "),
        kPadrao));
}

namespace {

// Removes earlier automatic debits of the employee, recognised by the start of their text and by
// rubric 4.100. It opens no transaction of its own; callers wrap it in one, so that deletion and
// new entry succeed or fail together.
void ComandosExclusaoReposicao(TfDAC& dac, const QString& chave)
{
    for (const QString& historico : {kHistoricoReposicaoAntigo, kHistoricoReposicao})
        dac.ComandoExecute(QStringLiteral(" delete from MOVIMENTO   where MATRICULA  = ") + chave +
                               QStringLiteral("    and HISTORICO  like ") + TextoSQL(historico + u'%') +
                               QStringLiteral("    and ID_RUBRICA = '4.100'"),
                           kUpdate);
}

// Writes the debit twice, as a movement and as its analytic entry, with the same date, value and
// text. It relies on the caller's update transaction: a failure between the two inserts must undo
// the first.
void ComandosGravacaoReposicao(TfDAC& dac, const QString& chave, TDateTime data, double valor)
{
    const int movimento =
        dac.GetMaxInteger(QStringLiteral(" select max(ID_MOVIMENTO)    from MOVIMENTO   where MATRICULA = ") + chave,
                          kUpdate);
    // The analytic number is looked up within the movement number obtained just before, so the two
    // queries cannot change places.
    const int analitico = dac.GetMaxInteger(
        QStringLiteral(" select max(ID_ANALITICO)    from ANALITICO   where MATRICULA    = ") + chave +
            QStringLiteral("    and ID_MOVIMENTO = ") + QString::number(movimento),
        kUpdate);
    const QString descricao = TextoSQL(dac.RecuperaRubricaAlt(QStringLiteral("4.100"), QStringLiteral("DESCRICAO"),
                                                              kUpdate).trimmed());
    // Deletion finds the entry by this same constant; changing the text means adding the former
    // one to the list in ComandosExclusaoReposicao, or existing debits would no longer be
    // replaced.
    const QString historico = TextoSQL(kHistoricoReposicao);
    const QString vr = ValorSQL2(valor, 2);
    dac.ComandoExecute(
        QStringLiteral(" insert into MOVIMENTO (MATRICULA, ID_MOVIMENTO, DT_PRIMEIRO_MOVIMENTO, QT_MOVIMENTOS, "
                       "DT_ULTIMO_MOVIMENTO, VR_MOVIMENTO, HISTORICO, ID_RUBRICA, DESCRICAO, DC, TRIBUTACAO) "
                       "values ( ") +
            chave + u',' + QString::number(movimento) + u',' + DataSQL(data) + QStringLiteral(",1,") +
            DataSQL(data) + u',' + vr + u',' + historico + QStringLiteral(",'4.100',") + descricao +
            QStringLiteral(",'D','NNN' ) "),
        kUpdate);
    dac.ComandoExecute(
        QStringLiteral(" insert into ANALITICO (MATRICULA, ID_MOVIMENTO, ID_ANALITICO, DATA, VALOR, ID_RUBRICA, "
                       "DESCRICAO, DC, HISTORICO, TRIBUTACAO) values ( ") +
            chave + u',' + QString::number(movimento) + u',' + QString::number(analitico) + u',' + DataSQL(data) +
            u',' + vr + QStringLiteral(",'4.100',") + descricao + QStringLiteral(",'D',") + historico +
            QStringLiteral(",'NNN' ) "),
        kUpdate);
}

} // namespace

// Replaces the debit as one unit, which makes repeated calculations leave a single one.
void TCalculoRescisao::AtualizaReposicaoFeriasAntecipadas(double valor)
{
    const QString chave = ChaveSQL(prvMatricula);
    const TDateTime data = DataRescisao();
    valor = Arredonda(valor);
    // A reposition left behind or not written would pay the advance twice, so a
    // failure stops the calculation instead of going on silently.
    try {
        fdm.StartUpdateTransaction();
        ComandosExclusaoReposicao(fdm, chave);
        // The deletion above runs even for a value of zero, so a debit from an earlier calculation
        // disappears once there is no advance left to recover.
        if (valor > 0) ComandosGravacaoReposicao(fdm, chave, data, valor);
        fdm.CommitUpdateTransaction();
    } catch (const std::exception& e) {
        fdm.RollbackUpdateTransaction();
        throw Exception(MensagemComMotivo(QStringLiteral("Erro ao registrar reposição de férias antecipadas!"), e));
    }
}

// Removes the debit without writing a new one. An error rolls the deletion back and is passed on
// to the caller as an Exception carrying the cause.
void TCalculoRescisao::ExcluiReposicaoFeriasAntecipadas()
{
    const QString chave = ChaveSQL(prvMatricula);
    try {
        fdm.StartUpdateTransaction();
        ComandosExclusaoReposicao(fdm, chave);
        fdm.CommitUpdateTransaction();
    } catch (const std::exception& e) {
        fdm.RollbackUpdateTransaction();
        throw Exception(MensagemComMotivo(QStringLiteral("Erro ao registrar reposição de férias antecipadas!"), e));
    }
}

// Only adds: nothing is deleted first, so a second call writes a second debit unless
// ExcluiReposicaoFeriasAntecipadas ran in between.
void TCalculoRescisao::GravaReposicaoFeriasAntecipadas(double valor)
{
    valor = Arredonda(valor);
    // Tested after rounding, so an amount below half a cent, such as 0.004, opens no transaction
    // and writes nothing.
    if (valor == 0) return;
    const QString chave = ChaveSQL(prvMatricula);
    const TDateTime data = DataRescisao();
    try {
        fdm.StartUpdateTransaction();
        ComandosGravacaoReposicao(fdm, chave, data, valor);
        fdm.CommitUpdateTransaction();
    } catch (const std::exception& e) {
        fdm.RollbackUpdateTransaction();
        throw Exception(MensagemComMotivo(QStringLiteral("Erro ao registrar reposição de férias antecipadas!"), e));
    }
}
