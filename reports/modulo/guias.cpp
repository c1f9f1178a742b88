/*
 * Each guide loads its template, opens a query for the employee, turns the fields into formatted
 * text and hands every text to the template by name before SaidaFlags produces the output. GPS
 * works out its net amount and total itself, while DARF prints the four amounts exactly as
 * received. In both, an employee the query does not find ends the method with Vazio before any
 * output. The later assignment of a name replaces the earlier one, and DARF relies on this to
 * blank what it has already set.
 */
#include "reports/ureports.h"
#include "core/base/global.h"
#include "core/base/numeros.h"
#include "core/base/textos.h"
#include "core/calculo/calculosmensais.h"
#include "core/dados/uxdac.h"
#include "platform/excecao.h"
#include <QDate>

// The two federal payment guides of the months before the eSocial guide. An amount
// of -1 asks for the partial blank guide (identity printed, amounts empty); a
// blank employee for the total blank guide. Every printed value is a variable, so a
// blank guide shows nothing the previous document left in the queries.

namespace {

// Compared with ==, which works because -1 is exact in a double. Callers must pass exactly this
// value and not a computed one.
const double ValorEmBranco = -1;

QString PreferenciaCores(const QString& chave)
{
    return LePreferenciaPadrao(QStringLiteral("Operacional"), chave, QStringLiteral("N"));
}

// The last day of the month as dd/MM/yyyy.
QString UltimoDiaTexto(const QString& AAno, const QString& AMes)
{
    // Each test runs before the date is built, so a bad month such as 13 raises with the caller's
    // own text instead of printing an empty period.
    int ano = 0, mes = 0;
    if (!TryStrToInt(AAno.trimmed(), ano) || !TryStrToInt(AMes.trimmed(), mes) || mes < 1 || mes > 12 || ano < 1)
        throw Exception(QStringLiteral("Período de apuração inválido: %1/%2!").arg(AMes, AAno));
    // The length of the month comes from the calendar, so leap years are covered: 2/2016 gives
    // 29/02/2016.
    const QDate d(ano, mes, 1);
    return QDate(ano, mes, d.daysInMonth()).toString(QStringLiteral("dd/MM/yyyy"));
}

// A guide of a competence the DAE pays says so at its head, so that it is never
// paid a second time; a blank guide has no competence and says nothing.
QString AvisoDAE(const QString& AAno, const QString& AMes)
{
    // Unreadable text simply gives no notice; unlike UltimoDiaTexto this never raises for it.
    int ano = 0, mes = 0;
    if (!TryStrToInt(AAno.trimmed(), ano) || !TryStrToInt(AMes.trimmed(), mes) || !calculo::GuiaNoDAE(ano, mes))
        return {};
    return QStringLiteral("NÃO PAGUE ESTA GUIA: desde a competência 10/2015 este valor é pago no DAE do eSocial.");
}

} // namespace

// AValor is the amount before the family allowance. Only that amount decides between a filled and
// a blank set of values; the employee decides whether the identity is printed.
QString TfReports::GPS(const QString& AMatricula, const QString& AAno, const QString& AMes, const QString& ACodigo,
                       const QString& AVencimento, const QString& AArquivo, double AValor, double ASFamilia,
                       double AMulta, bool AGerarPDF, bool AGerarHTML, bool AVisualizar, bool AImprimir,
                       bool ADialogar, int ACopias, bool ALiberaPDF)
{
    // The family allowance paid in the month is deducted on the guide, never below 0.
    double inss = ValorEmBranco;
    // With 100 due and 130 of allowance the result is 0, not -30. The floor also keeps a computed
    // net of -1, such as 30 less 31, from being taken for the blank marker.
    if (AValor != ValorEmBranco) inss = std::max(0.0, ArredondaValor(AValor - ASFamilia, 2));

    CarregaModelo(QStringLiteral("GPS.fr3"));
    // "N", which is also the default passed when the preference is read, selects the black logo;
    // any other value selects the coloured one.
    GetLogo(PreferenciaCores(QStringLiteral("GPS Cores")) == QLatin1String("N") ? QStringLiteral("logo_gps_preto.jpg")
                                                                                : QStringLiteral("logo_gps_cores.jpg"));

    QString nome, logradouro, bairro, cepCidadeEstado, telefone, competencia, identificador;
    // Amounts that are never filled below print as zero. Only the blank marker turns them into
    // empty text.
    QString vrINSS = QStringLiteral("0,00"), vrOutras = QStringLiteral("0,00"), vrMulta = QStringLiteral("0,00"),
            vrTotal = QStringLiteral("0,00");
    QString caminho = AArquivo;
    const bool comEmpregado = !AMatricula.trimmed().isEmpty();
    if (comEmpregado) {
        // Leaves before any text is defined, so a missing employee yields no guide at all.
        if (!AbreConsulta(DSGPS, Onde(QStringLiteral("MATRICULA"), AMatricula))) return Vazio;
        nome = Campo(DSGPS, QStringLiteral("NOME"));
        logradouro = Campo(DSGPS, QStringLiteral("LOGRADOURO"));
        bairro = Campo(DSGPS, QStringLiteral("BAIRRO"));
        const QString cidadeEstado = JuntaPreenchidos(
            {Campo(DSGPS, QStringLiteral("CIDADE")), Campo(DSGPS, QStringLiteral("ESTADO"))}, QStringLiteral("/"));
        cepCidadeEstado =
            JuntaPreenchidos({MascaraCEP(Campo(DSGPS, QStringLiteral("CEP"))), cidadeEstado}, QStringLiteral(" "));
        telefone = TextoTelefone(Campo(DSGPS, QStringLiteral("DDD")), Campo(DSGPS, QStringLiteral("TELEFONE_FIXO")));
        competencia = Mes2(AMes) + u'/' + AAno;
        identificador = MascaraNIS(Campo(DSGPS, QStringLiteral("NIT")), Campo(DSGPS, QStringLiteral("PIS_PASEP")));
        if (inss > 0) vrINSS = Valor(inss);
        if (AMulta > 0) vrMulta = Valor(AMulta);
        // Rounded again after the addition, so that binary fractions do not reach the printed
        // total: 92.50 and a fine of 7.50 give 100.00.
        if (inss > 0) vrTotal = Valor(ArredondaValor(inss + AMulta, 2));
        caminho = CaminhoMesEmpregado(AArquivo, AAno, AMes, QStringLiteral("_GPS_"), AMatricula, nome);
    }
    // Has to follow the employee block, because a positive AMulta fills vrMulta there even when
    // the main amount is the blank marker.
    if (inss == ValorEmBranco) vrINSS = vrOutras = vrMulta = vrTotal = QString();

    if (comEmpregado) {
        DefineTexto(QStringLiteral("Nome"), nome);
        DefineTexto(QStringLiteral("Logradouro"), logradouro);
        DefineTexto(QStringLiteral("Bairro"), bairro);
        DefineTexto(QStringLiteral("CEPCidadeEstado"), cepCidadeEstado);
        DefineTexto(QStringLiteral("Telefone"), telefone);
        DefineTexto(QStringLiteral("CodPagamento"), ACodigo);
        DefineTexto(QStringLiteral("Competencia"), competencia);
        DefineTexto(QStringLiteral("Identificador"), identificador);
        DefineTexto(QStringLiteral("Vencimento"), QStringLiteral("Venc.: ") + AVencimento);
    } else {
        // The total blank guide: nothing but the amounts' own texts.
        for (const char* v : {"Nome", "Logradouro", "Bairro", "CEPCidadeEstado", "Telefone", "CodPagamento",
                              "Competencia", "Identificador", "Vencimento"})
            DefineTexto(QString::fromLatin1(v), QString());
    }
    DefineTexto(QStringLiteral("VrINSS"), vrINSS);
    DefineTexto(QStringLiteral("VrOutrasEntidades"), vrOutras);
    DefineTexto(QStringLiteral("VrAtmMultaJuros"), vrMulta);
    DefineTexto(QStringLiteral("VrTotal"), vrTotal);
    // Year and month are looked at only when there is an employee, so the total blank guide prints
    // no notice even if the caller passes them.
    DefineTexto(QStringLiteral("AvisoDAE"), comEmpregado ? AvisoDAE(AAno, AMes) : QString());

    return SaidaFlags(caminho, AGerarPDF, AGerarHTML, AVisualizar, AImprimir, ADialogar, ACopias, ALiberaPDF);
}

// ATotal is not checked against the other three amounts. ADadosIR decides whose name, phone and
// CPF are printed, the employer's or the employee's.
QString TfReports::DARF(const QString& AMatricula, const QString& ADadosIR, const QString& AAno, const QString& AMes,
                        const QString& ACodigo, const QString& AVencimento, const QString& AArquivo,
                        double APrincipal, double AMulta, double AJuros, double ATotal, bool AGerarPDF,
                        bool AGerarHTML, bool AVisualizar, bool AImprimir, bool ADialogar, int ACopias,
                        bool ALiberaPDF)
{
    CarregaModelo(QStringLiteral("DARF.fr3"));
    GetLogo(PreferenciaCores(QStringLiteral("DARF Cores")) == QLatin1String("N")
                ? QStringLiteral("logo_darf_preto.jpg")
                : QStringLiteral("logo_darf_cores.jpg"));

    QString nome, ddd, telefone, cpf, periodo;
    const bool comEmpregado = !AMatricula.trimmed().isEmpty();
    // The employer setting "1 - Utilizar dados do empregador no DARF" passes "S".
    const bool dadosEmpregador = ADadosIR == QLatin1String("S");
    if (comEmpregado) {
        // Comes before the query, so an invalid year or month raises at once. A blank guide has no
        // employee and never reaches this check.
        periodo = UltimoDiaTexto(AAno, AMes);
        if (!AbreConsulta(DSDARF, Onde(QStringLiteral("A.MATRICULA"), AMatricula))) return Vazio;
        // The query returns both identities side by side, and this suffix picks one set:
        // NO_EMPREGADOR, DDD_EMPREGADOR and so on, or the same names ending in EMPREGADO.
        const QString quem = dadosEmpregador ? QStringLiteral("EMPREGADOR") : QStringLiteral("EMPREGADO");
        nome = Campo(DSDARF, QStringLiteral("NO_") + quem);
        ddd = Campo(DSDARF, QStringLiteral("DDD_") + quem);
        telefone = Campo(DSDARF, QStringLiteral("TEL_") + quem);
        cpf = Campo(DSDARF, QStringLiteral("CPF_") + quem);
    }

    DefineTexto(QStringLiteral("Nome"), nome);
    DefineTexto(QStringLiteral("Telefone"), TextoTelefone(ddd, telefone));
    DefineTexto(QStringLiteral("PeriodoApuracao"), periodo);
    DefineTexto(QStringLiteral("CPF"), MascaraCPF(cpf));
    DefineTexto(QStringLiteral("CodigoReceita"), ACodigo);
    DefineTexto(QStringLiteral("DataVencimento"), AVencimento);
    // For a partial blank guide this first formats the marker -1 itself; the block below then
    // replaces it with empty text, so that block must stay after these lines.
    DefineTexto(QStringLiteral("ValorPrincipal"), Valor(APrincipal));
    DefineTexto(QStringLiteral("ValorMulta"), Valor(AMulta));
    DefineTexto(QStringLiteral("ValorJuros"), Valor(AJuros));
    DefineTexto(QStringLiteral("ValorTotal"), Valor(ATotal));

    QString caminho = AArquivo;
    if (APrincipal == ValorEmBranco) {
        // The CPF is cleared along with the amounts, while name, phone, period and code remain.
        for (const char* v : {"ValorPrincipal", "ValorMulta", "ValorJuros", "ValorTotal", "CPF"})
            DefineTexto(QString::fromLatin1(v), QString());
        // A path given by the caller is kept; only an empty one receives a default name, built
        // from the employer's name or from the employee, to match the identity printed.
        if (caminho.trimmed().isEmpty())
            caminho = dadosEmpregador
                          ? Caminho(QString(), QStringLiteral("DARF_em_branco_parcial_"), nome)
                          : CaminhoEmpregado(QString(), QStringLiteral("DARF_em_branco_parcial_"), AMatricula, nome);
    }
    if (!comEmpregado) {
        // Clears the identity, code and due date only. The amounts are left to the block above,
        // which blanks them when the principal is -1.
        for (const char* v : {"Nome", "Telefone", "PeriodoApuracao", "CPF", "CodigoReceita", "DataVencimento"})
            DefineTexto(QString::fromLatin1(v), QString());
        if (caminho.trimmed().isEmpty()) caminho = RecuperaPastaWork() + QStringLiteral("DARF_em_branco_total");
    }
    DefineTexto(QStringLiteral("AvisoDAE"), comEmpregado ? AvisoDAE(AAno, AMes) : QString());
    return SaidaFlags(caminho, AGerarPDF, AGerarHTML, AVisualizar, AImprimir, ADialogar, ACopias, ALiberaPDF);
}
