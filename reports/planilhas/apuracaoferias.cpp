/*
 * Works out vacation entitlement period by period and lays the result out as a spreadsheet. A
 * survey run queries the employees without a dismissal date, walks each one's twelve-month periods
 * from the admission, classifies them against the recorded vacations and collects text lines,
 * adding a heading only when a line needs it. The workbook builder receives plain strings and
 * finds the kind of each again by the words in it, so the wording of the texts and the words
 * searched for must change together.
 */
#include "reports/planilhas/apuracaoferias.h"
#include "core/dados/dataset.h"
#include "core/base/numeros.h"
#include "core/base/sistema.h"
#include "core/dac/udac.h"
#include <map>
#include <optional>

namespace {

const QString kDefault = QStringLiteral("Default");

} // namespace

// ---------------------------------------------------------------- rules

TDateTime calculo::FimPeriodoAquisitivo(TDateTime AAdmissao, int n)
{
    // The period ends on the day before the anniversary: an admission on 10/03/2020 with n = 2
    // reaches 10/03/2022 and gives 09/03/2022.
    return DeQDate(ParaQDate(AAdmissao).addMonths(12 * n)) - 1;
}

int calculo::TempoServicoDias(TDateTime AAdmissao, TDateTime AHoje)
{
    // Both dates are cut to whole days first, so a time of day cannot shift the count. An
    // admission today gives 1, not 0.
    return DiaInteiro(AHoje) - DiaInteiro(AAdmissao) + 1;
}

// The argument is the total of a period's fractions: 10 + 10 days is incomplete, 12 + 12 reaches
// 24 and is not.
bool calculo::PeriodoIncompleto(int ADiasConcedidos) { return ADiasConcedidos != 0 && ADiasConcedidos < 24; }

QString TextoEmpregadorApuracao(const QString& ANome) { return QStringLiteral("EMPREGADOR: ") + ANome; }

QString TextoEmpregadoApuracao(const QString& AMatricula, const QString& ANome, TDateTime AAdmissao,
                               TDateTime AHoje)
{
    return QStringLiteral("  Empregado: %1 - %2 - Admissão: %3 - Tempo Serviço: %4 dias")
        .arg(AMatricula, ANome, DateToStr(AAdmissao))
        .arg(calculo::TempoServicoDias(AAdmissao, AHoje));
}

QString TextoPeriodoApuracao(TTipoLinhaApuracao ATipo, TDateTime AInicio, TDateTime AFim)
{
    QString situacao;
    switch (ATipo) {
    case TTipoLinhaApuracao::Aberto: situacao = QStringLiteral("aberto"); break;
    case TTipoLinhaApuracao::Incompleto: situacao = QStringLiteral("incompleto"); break;
    default: situacao = QStringLiteral("processado"); break;
    }
    // The colon directly after the situation word matters: TipoLinhaPlanilha searches for
    // "aberto:", "processado:" and "incompleto:" with it.
    return QStringLiteral("    => Período aquisitivo %1: %2 a %3").arg(situacao, DateToStr(AInicio), DateToStr(AFim));
}

// ---------------------------------------------------------------- the survey

void TApuracaoFerias::Adiciona(TTipoLinhaApuracao ATipo, const QString& ATexto)
{
    prvLinhas.append({ATipo, ATexto});
}

bool TApuracaoFerias::Apura()
{
    // A second run on the same object starts from an empty list, and a run that returns false
    // leaves it empty.
    prvLinhas.clear();
    QString sql = QStringLiteral(
        " select A.MATRICULA,         A.NOME,         A.DT_ADMISSAO,         A.ID_EMPREGADOR    from EMPREGADO  A "
        "   join EMPREGADOR B on B.ID_EMPREGADOR = A.ID_EMPREGADOR   where A.DT_DEMISSAO is NULL ");
    if (!IdEmpregador.trimmed().isEmpty())
        sql += QStringLiteral(" and A.ID_EMPREGADOR  = ") + ChaveSQL(IdEmpregador.trimmed());
    // The registration keeps the order of an employer's employees the same on every run.
    sql += QStringLiteral(" order by A.ID_EMPREGADOR, A.MATRICULA ");
    const std::unique_ptr<TADQuery> q = fdm.GetSelectDataSet(sql, kDefault);
    // False means that no employee matched. True does not promise lines: employees may have no
    // completed period, or only processed ones that were not asked for.
    if (q->IsEmpty()) return false;
    QString anterior;
    bool primeira = true;
    for (q->First(); !q->Eof(); q->Next()) {
        const QString empregador = q->FieldByName(QStringLiteral("ID_EMPREGADOR"))->AsString();
        // Rows come sorted by employer, so a changed id marks a new group whose heading is still
        // to be written. The first row resets the flag whatever its id, because the flag may still
        // be set from an earlier run.
        if (primeira || empregador != anterior) prvEmpregador = false;
        primeira = false;
        anterior = empregador;
        // Without an admission there is no period to count from.
        const TField* admissao = q->FieldByName(QStringLiteral("DT_ADMISSAO"));
        // The employer was noted above before this skip, so a skipped row still opens its group
        // for the employees after it.
        if (admissao->IsNull()) continue;
        ApuraFeriasEmpregado(empregador, q->FieldByName(QStringLiteral("MATRICULA"))->AsString(),
                             admissao->AsDateTime(), q->FieldByName(QStringLiteral("NOME"))->AsString());
    }
    return true;
}

void TApuracaoFerias::ApuraFeriasEmpregado(const QString& AIdEmpregador, const QString& AMatricula,
                                           TDateTime AAdmissao, const QString& ANome)
{
    const TDateTime hoje = Date();
    const QString matricula = ChaveSQL(AMatricula);
    // A period recorded ahead of time (vacation granted in advance) carries the survey to its end.
    TDateTime limite = hoje;
    {
        // An aggregate without grouping gives one row even when nothing matches, with a null in
        // it, so the null test below is the one that detects an employee without records.
        const std::unique_ptr<TADQuery> q = fdm.GetSelectDataSet(
            QStringLiteral(" select max(DT_FIM_PERIODO_AQUISITIVO)    from FERIAS_X   where MATRICULA = ") + matricula,
            kDefault);
        // The extra day lets the recorded period itself pass the strict test in the loop. If today
        // is 15/06/2024 and the latest recorded end is 09/03/2025, the limit becomes 10/03/2025:
        // the period ending on 09/03/2025 is surveyed and the next one is not.
        if (!q->IsEmpty() && !q->Fields(0)->IsNull() && DiaInteiro(q->Fields(0)->AsDateTime()) > DiaInteiro(hoje))
            limite = DiaInteiro(q->Fields(0)->AsDateTime()) + 1;
    }
    TDateTime inicio = DiaInteiro(AAdmissao);
    bool cabecalho = false;
    std::optional<TLinhaApuracao> ultima;
    // Each n moves the end a year further, so the loop finishes through the break once the limit
    // is reached.
    for (int n = 1;; ++n) {
        const TDateTime fim = calculo::FimPeriodoAquisitivo(AAdmissao, n);
        // With today as the limit, a period that ended yesterday is surveyed, while one ending
        // today is not yet complete.
        if (DiaInteiro(fim) >= DiaInteiro(limite)) break;
        TTipoLinhaApuracao tipo = TTipoLinhaApuracao::Aberto;
        // A record belongs to this period only when its start date equals the computed one.
        // Grouping folds several fractions into a single row, as only their existence matters
        // here; with no row the period stays open.
        const std::unique_ptr<TADQuery> q = fdm.GetSelectDataSet(
            QStringLiteral(" select MATRICULA,         DT_INI_PERIODO_AQUISITIVO    from FERIAS_X   where MATRICULA "
                           "                = ") +
                matricula + QStringLiteral("    and DT_INI_PERIODO_AQUISITIVO = ") + DataSQL(inicio) +
                QStringLiteral("   group by MATRICULA, DT_INI_PERIODO_AQUISITIVO "),
            kDefault);
        if (!q->IsEmpty())
            tipo = VerificaPeriodoIncompleto(AMatricula, inicio) ? TTipoLinhaApuracao::Incompleto
                                                                  : TTipoLinhaApuracao::Processado;
        if (tipo != TTipoLinhaApuracao::Processado || IncluirProcessadas) {
            // Headings wait until a period is really reported, so an employee or employer with
            // nothing to show leaves no trace. When one employer was chosen, its heading is left
            // out altogether.
            if (IdEmpregador.trimmed().isEmpty() && !prvEmpregador) {
                Adiciona(TTipoLinhaApuracao::Empregador,
                         TextoEmpregadorApuracao(fdm.RecuperaEmpregador(AIdEmpregador, QStringLiteral("NOME"), kDefault)));
                prvEmpregador = true;
            }
            if (!cabecalho) {
                Adiciona(TTipoLinhaApuracao::Empregado, TextoEmpregadoApuracao(AMatricula, ANome, AAdmissao, hoje));
                cabecalho = true;
            }
            // Each reported period replaces the one kept before. With UltimaOcorrencia set nothing
            // is added here; the headings are already in place, so the line added after the loop
            // falls under them.
            ultima = TLinhaApuracao{tipo, TextoPeriodoApuracao(tipo, inicio, fim)};
            if (!UltimaOcorrencia) Adiciona(ultima->Tipo, ultima->Texto);
        }
        // This must run for unreported periods too, since the next look-up searches by this start
        // date.
        inicio = fim + 1;
    }
    if (UltimaOcorrencia && ultima) Adiciona(ultima->Tipo, ultima->Texto);
}

bool TApuracaoFerias::VerificaPeriodoIncompleto(const QString& AMatricula, TDateTime AInicio)
{
    // All fractions of the period are summed, since a vacation may be recorded in several rows
    // with the same start.
    const std::unique_ptr<TADQuery> q = fdm.GetSelectDataSet(
        QStringLiteral(" select sum(QT_DIAS_CONCEDIDOS) as QT_DIAS_CONCEDIDOS    from FERIAS_X   where MATRICULA "
                       "                = ") +
            ChaveSQL(AMatricula) + QStringLiteral("    and DT_INI_PERIODO_AQUISITIVO = ") + DataSQL(AInicio),
        kDefault);
    // No row or no days recorded: nothing granted, which counts as processed.
    const int dias = q->IsEmpty() ? 0 : q->FieldByName(QStringLiteral("QT_DIAS_CONCEDIDOS"))->AsInteger();
    return calculo::PeriodoIncompleto(dias);
}

// ---------------------------------------------------------------- the spreadsheet

namespace {

// The kind of a log line as its text tells it; none for a period line of no known kind.
std::optional<TTipoLinhaApuracao> TipoLinhaPlanilha(const QString& ALinha)
{
    // Heading words are tried before the situation words, so a name containing "aberto:" does not
    // turn its heading into a period line. The search is case-sensitive, which keeps "EMPREGADOR:"
    // and "Empregado:" apart.
    if (ALinha.contains(QLatin1String("EMPREGADOR:"))) return TTipoLinhaApuracao::Empregador;
    if (ALinha.contains(QLatin1String("Empregado:"))) return TTipoLinhaApuracao::Empregado;
    if (ALinha.contains(QLatin1String("aberto:"))) return TTipoLinhaApuracao::Aberto;
    if (ALinha.contains(QLatin1String("processado:"))) return TTipoLinhaApuracao::Processado;
    if (ALinha.contains(QLatin1String("incompleto:"))) return TTipoLinhaApuracao::Incompleto;
    return std::nullopt;
}

// The workbook theme's colours as the survey uses them (Office theme, with the
// tints applied): Background 1 darkened 25% and 15%, Accent 3 lightened 40%,
// Accent 2 lightened 60%, Accent 6 lightened 40%, Text 2 lightened 40% and 80%.
QString CorLinha(TTipoLinhaApuracao ATipo)
{
    switch (ATipo) {
    case TTipoLinhaApuracao::Empregador: return QStringLiteral("BFBFBF");
    case TTipoLinhaApuracao::Empregado: return QStringLiteral("D9D9D9");
    case TTipoLinhaApuracao::Processado: return QStringLiteral("C9C9C9");
    case TTipoLinhaApuracao::Aberto: return QStringLiteral("F8CBAD");
    case TTipoLinhaApuracao::Incompleto: return QStringLiteral("A9D08E");
    }
    return {};
}

const QString kTitulo1 = QStringLiteral("8497B0");
const QString kTitulo23 = QStringLiteral("D6DCE4");
constexpr int kColunas = 4;  // A to D

} // namespace

TPlanilha MontaPlanilhaApuracaoFerias(const QStringList& ALinhas, const QString& AEmpregador)
{
    TPlanilha p(QStringLiteral("Plan1"));
    // Formats already registered, by line kind (-1 for none) and border, so that a long log
    // registers each combination once instead of once per line.
    std::map<std::pair<int, bool>, int> formatos;
    auto formatoLinha = [&](std::optional<TTipoLinhaApuracao> tipo, bool borda) {
        const std::pair<int, bool> chave{tipo ? int(*tipo) : -1, borda};
        if (const auto it = formatos.find(chave); it != formatos.end()) return it->second;
        TPlanilha::TFormato f;
        f.Fonte = 8;
        f.Texto = true;
        f.Borda = borda;
        if (tipo) f.Fundo = CorLinha(*tipo);
        return formatos[chave] = p.RegistraFormato(f);
    };
    auto titulo = [&](int linha, const QString& texto, double fonte, const QString& fundo, bool borda) {
        const int f = p.RegistraFormato({fonte, fundo, TPlanilha::Alinhamento::Padrao, false, borda, {}});
        p.Texto(linha, 1, texto, f);
        // The empty cells carry the same format, so the background and border run across the whole
        // width and not just under the text.
        for (int c = 2; c <= kColunas; ++c) p.Vazia(linha, c, f);
    };
    titulo(1, QStringLiteral("LARIVESCO 2014"), 14, kTitulo1, false);
    titulo(2, QStringLiteral("Apuração de Férias"), 11, kTitulo23, false);
    titulo(3,
           QStringLiteral("Empregador: ") + (AEmpregador.isEmpty() ? QStringLiteral("(Diversos)") : AEmpregador), 10,
           kTitulo23, true);
    for (int i = 0; i < ALinhas.size(); ++i) {
        const QString& texto = ALinhas.at(i);
        const std::optional<TTipoLinhaApuracao> tipo = TipoLinhaPlanilha(texto);
        const bool ultima = i == ALinhas.size() - 1;
        // A period line of no known kind keeps the default cell format, but the
        // last line gets its border all the same.
        const int f = tipo || ultima ? formatoLinha(tipo, ultima) : -1;
        const int linha = i + 4;
        p.Texto(linha, 1, texto, f);
        if (f >= 0)
            for (int c = 2; c <= kColunas; ++c) p.Vazia(linha, c, f);
    }
    p.LarguraColuna(1, 50);
    return p;
}

QString NomePlanilhaApuracaoFerias(const QString& APastaWork, const QString& AIdEmpregador)
{
    const QString id = AIdEmpregador.trimmed();
    // The folder is joined as it stands, so it must already end with its separator. Id "12" gives
    // "Apuracao_Ferias_12" plus the extension, the same name on each run for that employer.
    return APastaWork + (id.isEmpty() ? QStringLiteral("Apuracao_Ferias") : QStringLiteral("Apuracao_Ferias_") + id) +
           ExtensaoPlanilha();
}
