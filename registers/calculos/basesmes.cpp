/*
 * Works out an employee's monthly payslip totals and contribution bases for salary, thirteenth
 * salary, vacation and termination, and the day counts that depend on leaves. The first half is
 * arithmetic on plain records and touches no database. The second half opens a TfDAC per call,
 * reads the rows, shapes them into those records and passes them to the first half, though some
 * bases come straight from one SQL sum. Items travel as a code and an amount; constant maps tie
 * each code to its field, and the first digit of the code is its group.
 */
#include "basesmes.h"
#include "core/calculo/calculodatas.h"
#include "core/calculo/calculosmensais.h"
#include "core/base/datas.h"
#include "core/base/numeros.h"
#include "core/dac/udac.h"
#include "registers/dados/leiturabanco.h"
#include "platform/excecao.h"
#include <algorithm>
#include <map>

namespace {

double Arredonda2(double v) { return ArredondaValor(v, 2); }

// Ties an item code to the record field that receives it, by pointer to member, so that one
// template can fill different payslip records.
template <typename R>
using Campos = std::map<QString, double R::*>;

// A code missing here is dropped by PreencheRubricas without notice. A new item therefore needs
// its field, its entry in this map and, if it counts, its place in the sums of
// TotaisContrachequeSalario.
const Campos<TRegValoresSalarioMes>& CamposSalario()
{
    using R = TRegValoresSalarioMes;
    static const Campos<R> c = {
        {"1.023", &R::Vr1023}, {"1.024", &R::Vr1024}, {"1.025", &R::Vr1025}, {"1.001", &R::Vr1001},
        {"1.009", &R::Vr1009}, {"1.010", &R::Vr1010}, {"1.013", &R::Vr1013}, {"1.014", &R::Vr1014},
        {"1.015", &R::Vr1015}, {"1.016", &R::Vr1016}, {"1.017", &R::Vr1017}, {"1.018", &R::Vr1018},
        {"1.012", &R::Vr1012}, {"1.002", &R::Vr1002}, {"1.003", &R::Vr1003}, {"1.005", &R::Vr1005},
        {"2.001", &R::Vr2001}, {"2.008", &R::Vr2008}, {"2.002", &R::Vr2002}, {"2.009", &R::Vr2009},
        {"2.003", &R::Vr2003}, {"2.004", &R::Vr2004}, {"2.005", &R::Vr2005}, {"2.016", &R::Vr2016},
        {"2.017", &R::Vr2017}, {"2.013", &R::Vr2013}, {"2.018", &R::Vr2018},
    };
    return c;
}

const Campos<TRegValoresDecimoMes>& CamposDecimo()
{
    using R = TRegValoresDecimoMes;
    static const Campos<R> c = {
        {"1.006", &R::Vr1006}, {"1.007", &R::Vr1007}, {"1.011", &R::Vr1011}, {"1.013", &R::Vr1013},
        {"1.014", &R::Vr1014}, {"1.015", &R::Vr1015}, {"1.016", &R::Vr1016}, {"1.017", &R::Vr1017},
        {"1.018", &R::Vr1018}, {"2.010", &R::Vr2010}, {"2.011", &R::Vr2011}, {"2.013", &R::Vr2013},
        {"2.015", &R::Vr2015},
    };
    return c;
}

const Campos<TRegValoresFeriasMes>& CamposFerias()
{
    using R = TRegValoresFeriasMes;
    static const Campos<R> c = {
        {"1.002", &R::Vr1002}, {"1.013", &R::Vr1013}, {"1.014", &R::Vr1014}, {"1.015", &R::Vr1015},
        {"1.016", &R::Vr1016}, {"1.017", &R::Vr1017}, {"1.018", &R::Vr1018}, {"1.003", &R::Vr1003},
        {"1.005", &R::Vr1005}, {"1.022", &R::Vr1022}, {"1.020", &R::Vr1020}, {"1.021", &R::Vr1021},
        {"1.010", &R::Vr1010}, {"1.012", &R::Vr1012}, {"2.008", &R::Vr2008}, {"2.009", &R::Vr2009},
        {"2.013", &R::Vr2013},
    };
    return c;
}

// A blank code gives a null QChar, which matches no group.
QChar Grupo(const QString& id) { return id.trimmed().isEmpty() ? QChar() : id.trimmed().at(0); }

// Item sums by code, an item read more than once added up.
std::map<QString, double> SomasPorRubrica(const QList<TRegSomaRubrica>& somas)
{
    // Trimmed keys let a code padded with blanks add up with the same code unpadded and be found
    // by the literal lookups. The sums stay unrounded; rounding is left to the callers.
    std::map<QString, double> m;
    for (const auto& s : somas) m[s.IdRubrica.trimmed()] += s.Valor;
    return m;
}

bool GrupoUsuario(const QString& id)
{
    // Codes of these groups never reach a named field: the salary totals add up groups 3 and 4 as
    // a whole, and group 8 is left out.
    const QChar g = Grupo(id);
    return g == u'3' || g == u'4' || g == u'8';
}

// Listed items (outside the user groups) take their rounded sum.
template <typename R>
void PreencheRubricas(R& r, const Campos<R>& campos, const std::map<QString, double>& somas)
{
    for (const auto& [id, valor] : somas) {
        if (GrupoUsuario(id)) continue;
        const auto c = campos.find(id);
        if (c != campos.end()) r.*(c->second) = Arredonda2(valor);
    }
}

QString TextoData(TDateTime d) { return DateToStr(DiaInteiro(d)); }

} // namespace

TRegValoresSalarioMes TotaisContrachequeSalario(const QList<TRegSomaRubrica>& somas)
{
    TRegValoresSalarioMes r;
    const auto m = SomasPorRubrica(somas);
    PreencheRubricas(r, CamposSalario(), m);
    for (const auto& [id, valor] : m) {
        if (Grupo(id) == u'3') r.VrGrupo3 += valor;
        else if (Grupo(id) == u'4') r.VrGrupo4 += valor;
    }
    r.VrTotalCreditos = r.Vr1001 + r.Vr1012 + r.Vr1009 + r.Vr1010 + r.Vr1013 + r.Vr1014 + r.Vr1015 +
                        r.Vr1016 + r.Vr1017 + r.Vr1018 + r.Vr1002 + r.Vr1003 + r.Vr1005 + r.VrGrupo3;
    // Vr1025 lowers the debits instead of raising the credits: debits of 300 with a Vr1025 of 40
    // total 260. The net would be the same either way, but the two totals would not. Vr1023 and
    // Vr1024 are filled and enter neither total.
    r.VrTotalDebitos = r.Vr2001 + r.Vr2008 + r.Vr2002 + r.Vr2009 + r.Vr2003 + r.Vr2004 + r.Vr2005 +
                       r.Vr2016 + r.Vr2017 + r.VrGrupo4 - r.Vr1025;
    r.VrLiquido = r.VrTotalCreditos - r.VrTotalDebitos;
    return r;
}

int ParcelaDecimoMes(const QList<TRegParcelaDecimo>& linhas1006, const QList<TRegParcelaDecimo>& linhas1007,
                     int mes)
{
    for (const auto* linhas : {&linhas1006, &linhas1007})
        if (!linhas->isEmpty() && linhas->first().Mes == mes && linhas->first().IdParcela != 0)
            return linhas->first().IdParcela;
    return 0;
}

TRegValoresDecimoMes TotaisContrachequeDecimo(int parcela, const QList<TRegSomaRubrica>& somas)
{
    TRegValoresDecimoMes r;
    r.Parcela = parcela;
    const auto m = SomasPorRubrica(somas);
    // The first instalment is a single amount: the seven items are added unrounded and rounded
    // once into Vr1006, while Vr1013 to Vr1018 stay zero. A number other than 1 or 2 returns a
    // record with only Parcela set.
    if (parcela == 1) {
        double total = 0;
        for (const char* id : {"1.006", "1.013", "1.014", "1.015", "1.016", "1.017", "1.018"}) {
            const auto i = m.find(QString::fromLatin1(id));
            if (i != m.end()) total += i->second;
        }
        r.Vr1006 = Arredonda2(total);
        r.VrTotalCreditos = r.Vr1006;
    } else if (parcela == 2) {
        PreencheRubricas(r, CamposDecimo(), m);
        r.VrTotalCreditos = r.Vr1007 + r.Vr1011 + r.Vr1013 + r.Vr1014 + r.Vr1015 + r.Vr1016 +
                            r.Vr1017 + r.Vr1018;
        r.VrTotalDebitos = r.Vr2010 + r.Vr2011 + r.Vr2015 + r.Vr2013;
        r.VrLiquido = r.VrTotalCreditos - r.VrTotalDebitos;
    }
    return r;
}

TRegValoresFeriasMes TotaisContrachequeFerias(int diasMes, const QList<TRegFeriasDoMes>& linhas)
{
    TRegValoresFeriasMes r;
    if (diasMes == 0) return r;
    r.QtDiasFerias = diasMes;
    for (const TRegFeriasDoMes& l : linhas) {
        for (const auto& [id, valor] : SomasPorRubrica(l.Somas)) {
            if (GrupoUsuario(id)) continue;
            const auto campo = CamposFerias().find(id);
            if (campo == CamposFerias().end()) continue;
            // An item reaches the month in one of three ways. 1.010 and 1.012 are taken by
            // thirtieths, so 90.00 with 12 days in the month gives 36.00. 2.009 and 2.013 go whole
            // to the month the row was paid in. The rest is shared out by ParcelaFeriasMes from
            // the days before and within the month.
            double parte = 0;
            if (id == QLatin1String("1.010") || id == QLatin1String("1.012"))
                parte = Arredonda2(l.DiasNoMes * valor / 30);
            else if (id == QLatin1String("2.009") || id == QLatin1String("2.013"))
                parte = l.PagaNoMes ? Arredonda2(valor) : 0;
            else
                parte = calculo::ParcelaFeriasMes(valor, l.DiasFerias, l.DiasAntes, l.DiasNoMes);
            // Adds rather than assigns, since two vacation rows can bring the same item into one
            // month.
            r.*(campo->second) = Arredonda2(r.*(campo->second) + parte);
        }
    }
    r.VrTotalCreditos = r.Vr1002 + r.Vr1013 + r.Vr1014 + r.Vr1015 + r.Vr1016 + r.Vr1017 + r.Vr1018 +
                        r.Vr1003 + r.Vr1005 + r.Vr1022 + r.Vr1020 + r.Vr1021 + r.Vr1010 + r.Vr1012;
    r.VrTotalDebitos = r.Vr2008 + r.Vr2009 + r.Vr2013;
    r.VrLiquido = r.VrTotalCreditos - r.VrTotalDebitos;
    return r;
}

double ValorFeriasMes(const QList<TRegFeriasPagas>& linhas, TDateTime primeiro, TDateTime ultimo)
{
    double total = 0;
    for (const auto& l : linhas) {
        // The amount paid is spread over the granted days less the converted ones: 30 granted and
        // 10 converted leave 20. A row with no days left is skipped, whatever was paid on it.
        const int dias = l.QtDiasConcedidos - l.QtDiasConvertidos;
        if (dias <= 0) continue;
        const calculo::TLinhaFerias f{l.DtIniFerias, l.DtFimFerias, double(dias)};
        const int antes = l.Continuacao ? calculo::DiasFeriasAntesDoMes(f, primeiro) : 0;
        total += calculo::ParcelaFeriasMes(l.VrPago, dias, antes,
                                           calculo::DiasFeriasNoMes(f, primeiro, ultimo, l.Continuacao));
    }
    return Arredonda2(total);
}

// An absence is open when its end is a zero or negative date, or 31/12/9999 or later. Both leave
// calculations below raise on an open absence that they have to count, because its length is
// unknown.
bool AfastamentoEmAberto(TDateTime dtFim)
{
    static const int kAberto = DiaInteiro(EncodeDate(9999, 12, 31));
    return DiaInteiro(dtFim) <= 0 || DiaInteiro(dtFim) >= kAberto;
}

// Moves the date forward by the length of each leave that starts on or before it, both end days
// included, and tests the next leave against the moved date. From 10/01, a leave from 05/01 to
// 14/01 adds 10 days and gives 20/01; that now reaches a leave from 18/01 to 19/01, and the result
// is 22/01.
TDateTime DataAjustadaAuxilioDoenca(const QList<TRegPeriodoAfastamento>& licencas, TDateTime data,
                                    const QString& matricula)
{
    // The chain depends on this order: a later leave tested too early would be compared with a
    // date not yet moved and passed over. Sorting a copy leaves the caller's list as it was.
    QList<TRegPeriodoAfastamento> ordem = licencas;
    std::stable_sort(ordem.begin(), ordem.end(), [](const auto& a, const auto& b) {
        return DiaInteiro(a.DtInicio) < DiaInteiro(b.DtInicio);
    });
    int dia = DiaInteiro(data);
    for (const auto& l : ordem) {
        const int inicio = DiaInteiro(l.DtInicio);
        // Comes before the open-end check, so an open leave that starts after the running date
        // raises nothing.
        if (inicio > dia) continue;
        if (AfastamentoEmAberto(l.DtFim))
            throw Exception(QStringLiteral("O auxílio-doença do empregado %1 iniciado em %2 não tem data "
                                           "de término. Informe o fim do afastamento antes de continuar.")
                                .arg(matricula.trimmed(), TextoData(l.DtInicio)));
        // A leave whose end lies before its start adds nothing instead of pulling the date back.
        dia += std::max(0, DiaInteiro(l.DtFim) - inicio + 1);
    }
    return dia;
}

// Raises if even one leave is open; otherwise only the latest end counts. A last end of 10/03/2024
// gives a guarantee until 10/03/2025, so a termination on 01/03/2025 leaves 9 days, and one on
// 10/03/2025 or later leaves 0. Without leaves the answer is 0.
int DiasEstabilidadeAcidente(const QList<TRegPeriodoAfastamento>& licencas, TDateTime data,
                             const QString& matricula)
{
    int ultimoFim = 0;
    for (const auto& l : licencas) {
        if (AfastamentoEmAberto(l.DtFim))
            throw Exception(QStringLiteral("A licença por acidente de trabalho do empregado %1 iniciada em "
                                           "%2 não tem data de término. Informe o fim da licença antes "
                                           "de continuar.")
                                .arg(matricula.trimmed(), TextoData(l.DtInicio)));
        ultimoFim = std::max(ultimoFim, DiaInteiro(l.DtFim));
    }
    if (ultimoFim == 0) return 0;
    const int fim = DiaInteiro(calculo::IncrementaMes(ultimoFim, 12));
    // The termination day itself is paid as worked: the guarantee left starts the
    // day after it.
    const int dia = DiaInteiro(data);
    return fim > dia ? fim - dia : 0;
}

// ---------------------------------------------------------------- database

namespace {

// `filtro` goes into the statement as it stands, so callers must format its values for SQL
// beforehand. When no row matches, the grouping yields no line and the list is empty.
QList<TRegSomaRubrica> SomasRubricas(TfDAC& dac, const QString& tabela, const QString& filtro)
{
    const auto q = leitura::Consulta(
        dac, QStringLiteral("select ID_RUBRICA, coalesce(sum(VR_RUBRICA), 0) as VR_RUBRICA from %1 where %2 "
                            "group by ID_RUBRICA order by ID_RUBRICA")
                 .arg(tabela, filtro));
    QList<TRegSomaRubrica> somas;
    for (q->First(); !q->Eof(); q->Next())
        somas.append({q->FieldByName("ID_RUBRICA")->AsString().trimmed(), q->FieldByName("VR_RUBRICA")->AsFloat()});
    return somas;
}

QString FiltroMes(const QString& matricula, const QString& ano, const QString& mes)
{
    return QStringLiteral("MATRICULA = %1 and ANO = %2 and MES = %3")
        .arg(leitura::Numero(matricula), leitura::Numero(ano), leitura::Numero(mes));
}

QList<TRegPeriodoAfastamento> Periodos(TfDAC& dac, const QString& sql)
{
    const auto q = leitura::Consulta(dac, sql);
    QList<TRegPeriodoAfastamento> periodos;
    for (q->First(); !q->Eof(); q->Next())
        periodos.append({q->FieldByName("DT_INICIO")->AsDateTime(), q->FieldByName("DT_FIM")->AsDateTime()});
    return periodos;
}

// Vacation rows of one fraction paid in the month and those paid in another month
// that reach into it, each with what its payslip paid under the items.
QList<TRegFeriasPagas> FeriasDaFracao(TfDAC& dac, const QString& matricula, int ano, int mes, int fracao,
                                      TDateTime primeiro, TDateTime ultimo, const QString& itens)
{
    const QString colunas = QStringLiteral(
        "select ANO, MES, DT_INI_FERIAS, DT_FIM_FERIAS, QT_DIAS_CONCEDIDOS, QT_DIAS_CONVERTIDOS from FERIAS_X "
        "where MATRICULA = %1 and FRACAO = %2 and ")
                                .arg(leitura::Numero(matricula))
                                .arg(fracao);
    const QString ordem = QStringLiteral(" order by ANO, MES, FRACAO, DT_INI_FERIAS");
    QList<TRegFeriasPagas> linhas;
    // Paid earlier and running through the month, not only ending in it: 30 days
    // from 31 January cover the whole of a 28-day February. Also when the same
    // fraction of a later period starts in the month: neither may drop the other.
    for (const bool continuacao : {true, false}) {
        // The first pass leaves out rows filed under the month itself, so none is read twice. A
        // null date fails the comparison, so a row without dates is found only by the second pass.
        const QString filtro =
            continuacao ? QStringLiteral("not (ANO = %1 and MES = %2) and DT_INI_FERIAS <= %4 "
                                         "and DT_FIM_FERIAS >= %3")
                              .arg(ano)
                              .arg(mes)
                              .arg(DataSQL(primeiro), DataSQL(ultimo))
                        : QStringLiteral("ANO = %1 and MES = %2").arg(ano).arg(mes);
        const auto q = leitura::Consulta(dac, colunas + filtro + ordem);
        for (q->First(); !q->Eof(); q->Next()) {
            TRegFeriasPagas f;
            f.DtIniFerias = q->FieldByName("DT_INI_FERIAS")->AsDateTime();
            f.DtFimFerias = q->FieldByName("DT_FIM_FERIAS")->AsDateTime();
            f.QtDiasConcedidos = q->FieldByName("QT_DIAS_CONCEDIDOS")->AsInteger();
            f.QtDiasConvertidos = q->FieldByName("QT_DIAS_CONVERTIDOS")->AsInteger();
            f.Continuacao = continuacao;
            // Reads the payslip of the month the row is filed under, not of the month being
            // calculated. For a continuation the two differ, and ValorFeriasMes cuts out the share
            // of the month later.
            f.VrPago = leitura::Valor(
                dac, QStringLiteral("select coalesce(sum(VR_RUBRICA), 0) from CONTRACHEQUE_FERIAS_X "
                                    "where MATRICULA = %1 and ANO = %2 and MES = %3 and FRACAO = %4 "
                                    "and ID_RUBRICA in (%5)")
                         .arg(leitura::Numero(matricula))
                         .arg(q->FieldByName("ANO")->AsInteger())
                         .arg(q->FieldByName("MES")->AsInteger())
                         .arg(fracao)
                         .arg(itens));
            linhas.append(f);
        }
    }
    return linhas;
}

// `itens` is a list of quoted codes ready for an SQL "in" clause. Year and month must be whole
// numbers, or StrToInt raises before anything is read.
double ValorItensFeriasMes(const QString& matricula, const QString& ano, const QString& mes, const QString& itens)
{
    const int a = StrToInt(ano.trimmed()), m = StrToInt(mes.trimmed());
    const TDateTime primeiro = EncodeDate(a, m, 1);
    const TDateTime ultimo = DiaInteiro(UltimoDiaMes(primeiro));
    TfDAC dac;
    const QString dias = ExtraiCampo(dac.VerificaFeriasMes(matricula, ano, mes, leitura::kUpdate, false), 1,
                                     QStringLiteral(";"));
    int d = 0;
    // The employee's day count for the month decides first: if it is zero or unreadable, the
    // result is 0 and no vacation row is fetched.
    if (!TryStrToInt(dias, d) || d == 0) return 0;
    QList<TRegFeriasPagas> linhas;
    // Each payslip sum belongs to one fraction, so fractions are read one by one; a row with a
    // FRACAO outside 1 to 3 is not counted.
    for (int fracao = 1; fracao <= 3; ++fracao)
        linhas += FeriasDaFracao(dac, matricula, a, m, fracao, primeiro, ultimo, itens);
    return ValorFeriasMes(linhas, primeiro, ultimo);
}

} // namespace

double RecuperaBaseINSSMes(const QString& matricula, const QString& ano, const QString& mes)
{
    TfDAC dac;
    const double base = leitura::Valor(dac, QStringLiteral("select VR_BASE_INSS from SALARIO where %1")
                                                .arg(FiltroMes(matricula, ano, mes)));
    // A stored base wins. A zero one falls back to the salary that RecuperaSalario gives for the
    // month.
    if (base != 0) return base;
    int a = 0, m = 0;
    // Must precede the casts below: a negative number would wrap round to a large quint16.
    if (!TryStrToInt(ano.trimmed(), a) || !TryStrToInt(mes.trimmed(), m) || a <= 0 || m <= 0) return 0;
    return dac.RecuperaSalario(matricula, quint16(a), quint16(m), leitura::kUpdate);
}

double CalculaValorFeriasMes(const QString& matricula, const QString& ano, const QString& mes)
{
    return ValorItensFeriasMes(matricula, ano, mes,
                               QStringLiteral("'1.002', '1.013', '1.014', '1.015', '1.016', '1.017', '1.018'"));
}

double CalculaValorTercoFeriasMes(const QString& matricula, const QString& ano, const QString& mes)
{
    return ValorItensFeriasMes(matricula, ano, mes, QStringLiteral("'1.003'"));
}

// The third character of TRIBUTACAO marks the items that count here. Codes 1.063 and 1.064 are
// kept out because RecuperaDecimoRescisao sums them, so the two results can be added without
// counting an item twice. Year and month are ignored: all the employee's termination rows are
// read.
double RecuperaBaseFGTSRescisao(const QString& matricula, const QString& /*ano*/, const QString& /*mes*/)
{
    TfDAC dac;
    return leitura::Valor(dac, QStringLiteral("select coalesce(sum(VR_RUBRICA), 0) from VERBA_RESCISORIA "
                                              "where MATRICULA = %1 and substring(TRIBUTACAO from 3 for 1) = 'S' "
                                              "and ID_RUBRICA not in ('1.063', '1.064')")
                                   .arg(leitura::Numero(matricula)));
}

double RecuperaDecimoRescisao(const QString& matricula)
{
    TfDAC dac;
    return leitura::Valor(dac, QStringLiteral("select coalesce(sum(VR_RUBRICA), 0) from VERBA_RESCISORIA "
                                              "where MATRICULA = %1 and ID_RUBRICA in ('1.063', '1.064')")
                                   .arg(leitura::Numero(matricula)));
}

// Same idea as the termination base, but the mark read here is the first character of TRIBUTACAO,
// not the third.
double RecuperaBaseINSSContrachequeSalario(const QString& matricula, const QString& ano, const QString& mes)
{
    TfDAC dac;
    return leitura::Valor(dac, QStringLiteral("select coalesce(sum(VR_RUBRICA), 0) from CONTRACHEQUE_SALARIO "
                                              "where %1 and substring(TRIBUTACAO from 1 for 1) = 'S'")
                                   .arg(FiltroMes(matricula, ano, mes)));
}

double RecuperaBaseFGTSFerias(const QString& matricula, const QString& ano, const QString& mes)
{
    // The FGTS base of vacation pay is its INSS base, month by month: one routine
    // keeps both guides in step, months lying wholly inside a vacation included.
    TfDAC dac;
    return dac.RecuperaBaseINSSFerias(matricula, ano, mes, leitura::kUpdate);
}

double RecuperaBaseFGTSDecimo(const QString& matricula, const QString& ano, const QString& mes)
{
    TfDAC dac;
    return leitura::Valor(dac, QStringLiteral("select coalesce(sum(VR_BASE_FGTS), 0) from DECIMO where %1")
                                   .arg(FiltroMes(matricula, ano, mes)));
}

void RecuperaValoresContrachequeSalario(const QString& matricula, const QString& ano, const QString& mes,
                                        TRegValoresSalarioMes& valores)
{
    // Cleared before the reads, so that if one of them raises, the caller is left with a zero
    // record and not with the previous employee's or month's values.
    valores = {};
    TfDAC dac;
    valores = TotaisContrachequeSalario(
        SomasRubricas(dac, QStringLiteral("CONTRACHEQUE_SALARIO"), FiltroMes(matricula, ano, mes)));
}

void RecuperaValoresContrachequeDecimo(const QString& matricula, const QString& ano, const QString& mes,
                                       TRegValoresDecimoMes& valores)
{
    valores = {};
    TfDAC dac;
    // Fetches the year's earliest row with the item, as a list of one or none, which is the form
    // ParcelaDecimoMes expects.
    const auto primeira = [&](const char* rubrica) {
        const auto q = leitura::Consulta(
            dac, QStringLiteral("select first 1 MES, ID_PARCELA from CONTRACHEQUE_DECIMO where MATRICULA = %1 "
                                "and ANO = %2 and ID_RUBRICA = %3 order by ANO, MES, ID_PARCELA")
                     .arg(leitura::Numero(matricula), leitura::Numero(ano), TextoSQL(QString::fromLatin1(rubrica))));
        QList<TRegParcelaDecimo> linhas;
        if (!q->IsEmpty())
            linhas.append({q->FieldByName("MES")->AsInteger(), q->FieldByName("ID_PARCELA")->AsInteger()});
        return linhas;
    };
    int m = 0;
    // A month that is not a number counts as having no instalment, and the record stays zero.
    const int parcela = TryStrToInt(mes.trimmed(), m) ? ParcelaDecimoMes(primeira("1.006"), primeira("1.007"), m) : 0;
    if (parcela == 0) return;
    valores = TotaisContrachequeDecimo(
        parcela, SomasRubricas(dac, QStringLiteral("CONTRACHEQUE_DECIMO"), FiltroMes(matricula, ano, mes)));
}

// Reads a single instalment, which matters when both were paid in the same month:
// RecuperaValoresContrachequeDecimo would settle on one and sum the rows of both. With no rows the
// record stays zero, Parcela included.
void RecuperaValoresContrachequeDecimoParcela(const QString& matricula, const QString& ano, const QString& mes,
                                              int parcela, TRegValoresDecimoMes& valores)
{
    valores = {};
    TfDAC dac;
    const QList<TRegSomaRubrica> somas =
        SomasRubricas(dac, QStringLiteral("CONTRACHEQUE_DECIMO"),
                      FiltroMes(matricula, ano, mes) + QStringLiteral(" and ID_PARCELA = %1").arg(parcela));
    if (!somas.isEmpty()) valores = TotaisContrachequeDecimo(parcela, somas);
}

void RecuperaValoresContrachequeFerias(const QString& matricula, const QString& ano, const QString& mes,
                                       TRegValoresFeriasMes& valores)
{
    valores = {};
    TfDAC dac;
    int d = 0;
    const QString dias = ExtraiCampo(dac.VerificaFeriasMes(matricula, ano, mes, leitura::kUpdate, false), 1,
                                     QStringLiteral(";"));
    if (!TryStrToInt(dias, d) || d == 0) return;
    // Compared as numbers: "03" is the month 3.
    const int a = StrToInt(ano.trimmed()), m = StrToInt(mes.trimmed());
    const TDateTime primeiro = EncodeDate(a, m, 1);
    const TDateTime ultimo = DiaInteiro(UltimoDiaMes(primeiro));

    // Every row that reaches into the month: filed under it, or filed elsewhere with
    // dates over it; a row without dates by the month its counts name.
    const auto q = leitura::Consulta(
        dac, QStringLiteral("select ANO, MES, FRACAO, DT_INI_FERIAS, DT_FIM_FERIAS, "
                            "coalesce(QT_DIAS_CONCEDIDOS, 0) - coalesce(QT_DIAS_CONVERTIDOS, 0) as QT_DIAS_FERIAS, "
                            "coalesce(QT_DIAS_CONCEDIDOS_MES_SEGUINTE, 0) as QT_DIAS_SEGUINTE from FERIAS_X "
                            "where MATRICULA = %1 and ((ANO = %2 and MES = %3) or "
                            "(DT_INI_FERIAS <= %5 and DT_FIM_FERIAS >= %4) or "
                            "((DT_INI_FERIAS is null or DT_FIM_FERIAS is null) and ANO_SEGUINTE = %2 and "
                            "MES_SEGUINTE = %3)) order by ANO, MES, FRACAO")
                 .arg(leitura::Numero(matricula))
                 .arg(a)
                 .arg(m)
                 .arg(DataSQL(primeiro), DataSQL(ultimo)));
    QList<TRegFeriasDoMes> linhas;
    for (q->First(); !q->Eof(); q->Next()) {
        TRegFeriasDoMes l;
        // Tells the month of payment from a month the vacation only runs into; the day counts
        // below and the whole-amount items in TotaisContrachequeFerias depend on it.
        l.PagaNoMes = q->FieldByName("ANO")->AsInteger() == a && q->FieldByName("MES")->AsInteger() == m;
        l.DiasFerias = q->FieldByName("QT_DIAS_FERIAS")->AsInteger();
        const int seguinte = q->FieldByName("QT_DIAS_SEGUINTE")->AsInteger();
        if (q->FieldByName("DT_INI_FERIAS")->IsNull() || q->FieldByName("DT_FIM_FERIAS")->IsNull()) {
            // Without dates the stored counts stand in for them. For 30 days with 12 in the
            // following month, the month of payment gets 18 days and none before; the following
            // month gets 12 days with 18 before. The two shares cover the 30 days once.
            l.DiasNoMes = std::max(0, l.PagaNoMes ? l.DiasFerias - seguinte : seguinte);
            l.DiasAntes = l.PagaNoMes ? 0 : std::max(0, l.DiasFerias - seguinte);
        } else {
            const calculo::TLinhaFerias f{q->FieldByName("DT_INI_FERIAS")->AsDateTime(),
                                          q->FieldByName("DT_FIM_FERIAS")->AsDateTime(), double(l.DiasFerias)};
            l.DiasNoMes = calculo::DiasFeriasNoMes(f, primeiro, ultimo, !l.PagaNoMes);
            l.DiasAntes = l.PagaNoMes ? 0 : calculo::DiasFeriasAntesDoMes(f, primeiro);
        }
        // Uses the row's own year, month and fraction, since a vacation filed under another month
        // has its payslip there.
        l.Somas = SomasRubricas(dac, QStringLiteral("CONTRACHEQUE_FERIAS_X"),
                                QStringLiteral("MATRICULA = %1 and ANO = %2 and MES = %3 and FRACAO = %4")
                                    .arg(leitura::Numero(matricula))
                                    .arg(q->FieldByName("ANO")->AsInteger())
                                    .arg(q->FieldByName("MES")->AsInteger())
                                    .arg(q->FieldByName("FRACAO")->AsInteger()));
        linhas.append(l);
    }
    valores = TotaisContrachequeFerias(d, linhas);
}

// The plain date is stored first, so `dataAjustada` already holds a usable value if the read fails
// or an open leave raises.
void AjustaDataAuxilioDoenca(const QString& matricula, QString& dataAjustada, TDateTime data)
{
    dataAjustada = DateToStr(DiaInteiro(data));
    TfDAC dac;
    const auto licencas = Periodos(dac, QStringLiteral("select DT_INICIO, DT_FIM from AUXILIO_DOENCA where "
                                                       "MATRICULA = %1 order by DT_INICIO")
                                            .arg(leitura::Numero(matricula)));
    dataAjustada = DateToStr(DataAjustadaAuxilioDoenca(licencas, data, matricula));
}

// Counts only leaves with TIPO '01'. The date is parsed before the module is created, so a
// malformed one raises without touching the database.
int CalculaDiasEstabilidadeAcidente(const QString& matricula, const QString& data)
{
    const TDateTime dia = StrToDate(data.trimmed());
    TfDAC dac;
    const auto licencas = Periodos(dac, QStringLiteral("select DT_INICIO, DT_FIM from LICENCA where MATRICULA = %1 "
                                                       "and TIPO = '01' order by DT_INICIO")
                                            .arg(leitura::Numero(matricula)));
    return DiasEstabilidadeAcidente(licencas, dia, matricula);
}
