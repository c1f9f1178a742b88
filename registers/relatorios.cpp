/*
 * Turns each typed report call into a report name plus a list of name and text pairs, and passes
 * both to ExecutaRelatorio, whose body here only tells the user that the document is not
 * available. The report methods hold no logic of their own: the macros take the report name from
 * the method and the argument names from its parameters, and the TextoArgumento overloads turn the
 * values into text. Callers reach the methods through Relatorios(), which gives the instance set
 * by DefineRelatorios or, when there is none, a built-in default.
 */
#include "registers/relatorios.h"

#include "core/base/dialogos.h"

namespace {

// Null means that nothing is installed and Relatorios() uses its default. The pointer is not
// owned: no code here deletes the object it points to.
TRelatorios* gInstalado = nullptr;

// Text passes unchanged, neither trimmed nor checked. The overload exists so that ARG can wrap a
// parameter of whichever supported type without the method choosing a conversion.
QString TextoArgumento(const QString& v) { return v; }
// 15 significant digits drop the binary noise of a computed amount.
QString TextoArgumento(double v) { return QString::number(v, 'g', 15); }
// Keeps whole numbers apart from the double overload: ACopias = 2 becomes "2".
QString TextoArgumento(int v) { return QString::number(v); }
// Without this overload a bool would promote to int and arrive as "1" or "0". A plain const char*
// would also land here, because pointer to bool beats the conversion to QString, so text
// parameters have to be QString.
QString TextoArgumento(bool v) { return v ? QStringLiteral("True") : QStringLiteral("False"); }
// Flattens a table into one text, a line per row and a semicolon between columns:
// {{"a","b"},{"c","d"}} becomes "a;b", a line break, then "c;d". An empty table gives an empty
// text.
QString TextoArgumento(const QList<QStringList>& linhas)
{
    QStringList l;
    for (const QStringList& colunas : linhas) l << colunas.join(QLatin1Char(';'));
    return l.join(QLatin1Char('\n'));
}

} // namespace

// The argument's own name goes with its text, so the name cannot drift from the signature.
#define ARG(x) TArgumentoRelatorio{QStringLiteral(#x), TextoArgumento(x)}
// Expands to parameters of the calling method, which must declare all seven under exactly these
// names or it does not compile. AArquivo is not among them, so methods using this list name it
// themselves.
#define SAIDA_FLAGS \
    ARG(AGerarPDF), ARG(AGerarHTML), ARG(AVisualizar), ARG(AImprimir), ARG(ADialogar), ARG(ACopias), ARG(ALiberaPDF)
// Unlike SAIDA_FLAGS this one already carries AArquivo and AFormato; a method that also named them
// by hand would send them twice.
#define SAIDA_FORMATO ARG(AArquivo), ARG(AFormato), ARG(ADialogar), ARG(ACopias)
// __func__ is the bare method name, so GPS is reported as "GPS" and renaming a method renames its
// report. Expand it directly in the method body, since inside a lambda __func__ would be
// "operator()". It is a return statement, so nothing placed after it runs.
#define RELATORIO(...) return ExecutaRelatorio(QString::fromLatin1(__func__), {__VA_ARGS__})

// Uninstalls the object if it is the current one, so Relatorios() falls back to the default
// instead of returning a dangling reference. Destroying another instance leaves the installed one
// in place.
TRelatorios::~TRelatorios()
{
    if (gInstalado == this) gInstalado = nullptr;
}

// Both parameters are unnamed because this body ignores them: whichever report was asked for, the
// same message appears.
QString TRelatorios::ExecutaRelatorio(const QString&, const QList<TArgumentoRelatorio>&)
{
    ExibeDialogo(QStringLiteral("Este documento ainda não está disponível nesta versão."),
                 plat::TipoDialogo::Informacao, plat::mbOK, 0, plat::mrOk);
    // RELATORIO returns this value as it is, so each report method that ends up here gives its
    // caller an empty text.
    return QString();
}

// Only "1", after trimming, selects the first instalment: " 1 " gives "1a_Parcela_". Everything
// else gives "2a_Parcela_", including "2", "01" and an empty text.
QString ParcelaNoArquivo(const QString& AIdParcela)
{
    return AIdParcela.trimmed() == u"1" ? QStringLiteral("1a_Parcela_") : QStringLiteral("2a_Parcela_");
}

// The default is created on the first call, even when another instance is installed, and lives
// until the program ends. Ask again for each use: a reference kept by the caller does not follow a
// later DefineRelatorios and does not outlive the installed object.
TRelatorios& Relatorios()
{
    static TRelatorios padrao;
    return gInstalado ? *gInstalado : padrao;
}

// Replaces the current instance without deleting it. Passing null brings the default back. The
// caller keeps ownership and must keep the object alive while it is installed; its destructor
// clears the pointer.
void DefineRelatorios(TRelatorios* ARelatorios)
{
    gInstalado = ARelatorios;
}

// ---- payment guides

QString TRelatorios::GPS(const QString& AMatricula, const QString& AAno, const QString& AMes,
                         const QString& ACodigo, const QString& AVencimento, const QString& AArquivo,
                         double AValor, double ASFamilia, double AMulta, bool AGerarPDF, bool AGerarHTML,
                         bool AVisualizar, bool AImprimir, bool ADialogar, int ACopias, bool ALiberaPDF)
{
    // With AMes "03", AValor 150.25 and ACopias 2, the list holds AMes = "03", AValor = "150.25"
    // and ACopias = "2" among its 16 pairs: nine named here and seven from SAIDA_FLAGS. The pairs
    // follow the order of the signature.
    RELATORIO(ARG(AMatricula), ARG(AAno), ARG(AMes), ARG(ACodigo), ARG(AVencimento), ARG(AArquivo), ARG(AValor),
              ARG(ASFamilia), ARG(AMulta), SAIDA_FLAGS);
}

// The four amounts are passed on independently. ATotal is neither computed nor compared with the
// others: for 100, 2 and 1 the caller has to supply 103 itself.
QString TRelatorios::DARF(const QString& AMatricula, const QString& ADadosIR, const QString& AAno,
                          const QString& AMes, const QString& ACodigo, const QString& AVencimento,
                          const QString& AArquivo, double APrincipal, double AMulta, double AJuros, double ATotal,
                          bool AGerarPDF, bool AGerarHTML, bool AVisualizar, bool AImprimir, bool ADialogar,
                          int ACopias, bool ALiberaPDF)
{
    RELATORIO(ARG(AMatricula), ARG(ADadosIR), ARG(AAno), ARG(AMes), ARG(ACodigo), ARG(AVencimento),
              ARG(AArquivo), ARG(APrincipal), ARG(AMulta), ARG(AJuros), ARG(ATotal), SAIDA_FLAGS);
}

// ---- payslips

QString TRelatorios::ContrachequeSalarios(const QString& AMatricula, const QString& AAno, const QString& AMes,
                                          const QString& ADtEmissao, const QString& AArquivo,
                                          const QString& AMensagem, bool AGerarPDF, bool AGerarHTML,
                                          bool AVisualizar, bool AImprimir, bool ADialogar, int ACopias,
                                          bool ALiberaPDF)
{
    // ADtEmissao is text like the year and month, so its format is whatever the caller wrote;
    // nothing here parses or converts a date.
    RELATORIO(ARG(AMatricula), ARG(AAno), ARG(AMes), ARG(ADtEmissao), ARG(AArquivo), ARG(AMensagem),
              SAIDA_FLAGS);
}

// AIdParcela goes out as received. ParcelaNoArquivo is not applied here, so a file name that
// should carry the instalment prefix must already have it in AArquivo.
QString TRelatorios::ContrachequeDecimo(const QString& AMatricula, const QString& AIdParcela, const QString& AAno,
                                        const QString& AMes, const QString& ADtEmissao, const QString& AArquivo,
                                        const QString& AMensagem, bool AGerarPDF, bool AGerarHTML,
                                        bool AVisualizar, bool AImprimir, bool ADialogar, int ACopias,
                                        bool ALiberaPDF)
{
    RELATORIO(ARG(AMatricula), ARG(AIdParcela), ARG(AAno), ARG(AMes), ARG(ADtEmissao), ARG(AArquivo),
              ARG(AMensagem), SAIDA_FLAGS);
}

// AFracao is a QString placed between the month and the issue date. Six texts follow AMatricula,
// so swapping two of them at a call still compiles.
QString TRelatorios::ContrachequeFerias(const QString& AMatricula, const QString& AAno, const QString& AMes,
                                        const QString& AFracao, const QString& ADtEmissao, const QString& AArquivo,
                                        const QString& AMensagem, bool AGerarPDF, bool AGerarHTML,
                                        bool AVisualizar, bool AImprimir, bool ADialogar, int ACopias,
                                        bool ALiberaPDF)
{
    RELATORIO(ARG(AMatricula), ARG(AAno), ARG(AMes), ARG(AFracao), ARG(ADtEmissao), ARG(AArquivo),
              ARG(AMensagem), SAIDA_FLAGS);
}

// ---- termination

QString TRelatorios::TermoRescisao(const QString& AMatricula, const QString& ATempoServico,
                                   const QString& ADtEmissao, const QString& AArquivo, const QString& ACoSindical,
                                   const QString& AEntidadeSindical, bool AHomologacao, bool AGerarPDF,
                                   bool AGerarHTML, bool AVisualizar, bool AImprimir, bool ADialogar, int ACopias,
                                   bool ALiberaPDF)
{
    // AHomologacao is data of the document rather than an output switch, but it takes the same
    // route and arrives as "True" or "False".
    RELATORIO(ARG(AMatricula), ARG(ATempoServico), ARG(ADtEmissao), ARG(AArquivo), ARG(ACoSindical),
              ARG(AEntidadeSindical), ARG(AHomologacao), SAIDA_FLAGS);
}

// Takes the one table argument of these reports, AList, which is flattened to text before it is
// passed on. ASalarioBase is a QString here, so it keeps the caller's formatting instead of the
// 15-digit conversion used for double amounts.
QString TRelatorios::Visao_Previa_Rescisao(const QList<QStringList>& AList, const QString& AMatricula,
                                           const QString& ANome, const QString& ADtAdmissao,
                                           const QString& ADtFimExperiencia, const QString& ADtRescisao,
                                           const QString& ADtProjetada, const QString& ATempoServico,
                                           const QString& ASalarioBase, const QString& AIniciativaAviso,
                                           const QString& ATipoAviso, const QString& AMotivoAviso,
                                           bool AVisualizar, bool AImprimir, bool ADialogar, int ACopias)
{
    // The output switches are written out because this method has no AGerarPDF, AGerarHTML or
    // ALiberaPDF, and SAIDA_FLAGS would not compile without them. It has no AArquivo either.
    RELATORIO(ARG(AList), ARG(AMatricula), ARG(ANome), ARG(ADtAdmissao), ARG(ADtFimExperiencia),
              ARG(ADtRescisao), ARG(ADtProjetada), ARG(ATempoServico), ARG(ASalarioBase), ARG(AIniciativaAviso),
              ARG(ATipoAviso), ARG(AMotivoAviso), ARG(AVisualizar), ARG(AImprimir), ARG(ADialogar),
              ARG(ACopias));
}

QString TRelatorios::eSocial_Verbas_Rescisorias(const QString& AMatricula, const QString& AArquivo,
                                                bool AGerarPDF, bool AGerarHTML, bool AVisualizar,
                                                bool AImprimir, bool ADialogar, int ACopias, bool ALiberaPDF)
{
    // The amounts are not parameters: whoever produces the report gets only AMatricula to find
    // them by.
    RELATORIO(ARG(AMatricula), ARG(AArquivo), SAIDA_FLAGS);
}

// ---- eSocial DAE

QString TRelatorios::eSocial_DAE_Salario(const QString& AMatricula, const QString& AAno, const QString& AMes,
                                         const QString& AArquivo, bool AGerarPDF, bool AGerarHTML,
                                         bool AVisualizar, bool AImprimir, bool ADialogar, int ACopias,
                                         bool ALiberaPDF)
{
    // The eSocial_ prefix is part of the method name and so part of the report name passed on:
    // "eSocial_DAE_Salario".
    RELATORIO(ARG(AMatricula), ARG(AAno), ARG(AMes), ARG(AArquivo), SAIDA_FLAGS);
}

// Differs from eSocial_DAE_Salario by AIdParcela, which comes before the year. Both start with a
// run of QStrings, so a call copied from one to the other needs its order checked.
QString TRelatorios::eSocial_DAE_Decimo(const QString& AMatricula, const QString& AIdParcela, const QString& AAno,
                                        const QString& AMes, const QString& AArquivo, bool AGerarPDF,
                                        bool AGerarHTML, bool AVisualizar, bool AImprimir, bool ADialogar,
                                        int ACopias, bool ALiberaPDF)
{
    RELATORIO(ARG(AMatricula), ARG(AIdParcela), ARG(AAno), ARG(AMes), ARG(AArquivo), SAIDA_FLAGS);
}

QString TRelatorios::eSocial_DAE_Rescisao(const QString& AMatricula, const QString& ADtRescisao,
                                          const QString& AArquivo, bool AGerarPDF, bool AGerarHTML,
                                          bool AVisualizar, bool AImprimir, bool ADialogar, int ACopias,
                                          bool ALiberaPDF)
{
    // The termination is identified by AMatricula together with ADtRescisao; no year or month is
    // sent separately.
    RELATORIO(ARG(AMatricula), ARG(ADtRescisao), ARG(AArquivo), SAIDA_FLAGS);
}

// Takes exactly the arguments of eSocial_DAE_Rescisao. Only the report name tells the two apart,
// so it must not be dropped or shared.
QString TRelatorios::eSocial_DAE_GuiaRescisoria(const QString& AMatricula, const QString& ADtRescisao,
                                                const QString& AArquivo, bool AGerarPDF, bool AGerarHTML,
                                                bool AVisualizar, bool AImprimir, bool ADialogar, int ACopias,
                                                bool ALiberaPDF)
{
    RELATORIO(ARG(AMatricula), ARG(ADtRescisao), ARG(AArquivo), SAIDA_FLAGS);
}

// ---- letters, notices and receipts

QString TRelatorios::CartaReferencia(const QString& AMatricula, const QString& ADestinatario,
                                     const QString& ALocalData, const QString& AArquivo, const QString& AFormato,
                                     bool ADialogar, int ACopias)
{
    // SAIDA_FORMATO adds the last four of the seven pairs. The format travels as the text AFormato
    // instead of the separate AGerarPDF and AGerarHTML switches of the payslips.
    RELATORIO(ARG(AMatricula), ARG(ADestinatario), ARG(ALocalData), SAIDA_FORMATO);
}

QString TRelatorios::CartaAdvertencia(const QString& AMatricula, const QString& AMotivo,
                                      const QString& AQtDiasSuspensao, const QString& ALocalData,
                                      const QString& AArquivo, const QString& AFormato, bool ADialogar, int ACopias)
{
    // An empty value is not skipped: with AQtDiasSuspensao empty, the pair is still in the list,
    // with an empty text.
    RELATORIO(ARG(AMatricula), ARG(AMotivo), ARG(AQtDiasSuspensao), ARG(ALocalData), SAIDA_FORMATO);
}

// Has the arguments of CartaAdvertencia plus ADtInicioSuspensao, inserted before ALocalData. The
// number of days and the start date are sent side by side; no end date is worked out here.
QString TRelatorios::CartaSuspensao(const QString& AMatricula, const QString& AMotivo,
                                    const QString& AQtDiasSuspensao, const QString& ADtInicioSuspensao,
                                    const QString& ALocalData, const QString& AArquivo, const QString& AFormato,
                                    bool ADialogar, int ACopias)
{
    RELATORIO(ARG(AMatricula), ARG(AMotivo), ARG(AQtDiasSuspensao), ARG(ADtInicioSuspensao), ARG(ALocalData),
              SAIDA_FORMATO);
}

// Shares its six arguments, in the same order, with SolicitacaoAbono, DeclaracaoQuitacao,
// EntregaCTPS and RestituicaoCTPS, so the report name is the only difference between these five
// calls.
QString TRelatorios::CartaConvite(const QString& AMatricula, const QString& ALocalData, const QString& AArquivo,
                                  const QString& AFormato, bool ADialogar, int ACopias)
{
    RELATORIO(ARG(AMatricula), ARG(ALocalData), SAIDA_FORMATO);
}

QString TRelatorios::SolicitacaoAbono(const QString& AMatricula, const QString& ALocalData,
                                      const QString& AArquivo, const QString& AFormato, bool ADialogar, int ACopias)
{
    // ALocalData is one ready-made text, passed on whole and not split into place and date.
    RELATORIO(ARG(AMatricula), ARG(ALocalData), SAIDA_FORMATO);
}

QString TRelatorios::DeclaracaoQuitacao(const QString& AMatricula, const QString& ALocalData,
                                        const QString& AArquivo, const QString& AFormato, bool ADialogar,
                                        int ACopias)
{
    RELATORIO(ARG(AMatricula), ARG(ALocalData), SAIDA_FORMATO);
}

// The counterpart is RestituicaoCTPS. Calling the wrong one compiles and sends the same values,
// only under the other name.
QString TRelatorios::EntregaCTPS(const QString& AMatricula, const QString& ALocalData, const QString& AArquivo,
                                 const QString& AFormato, bool ADialogar, int ACopias)
{
    RELATORIO(ARG(AMatricula), ARG(ALocalData), SAIDA_FORMATO);
}

QString TRelatorios::RestituicaoCTPS(const QString& AMatricula, const QString& ALocalData,
                                     const QString& AArquivo, const QString& AFormato, bool ADialogar, int ACopias)
{
    RELATORIO(ARG(AMatricula), ARG(ALocalData), SAIDA_FORMATO);
}

QString TRelatorios::SolicitacaoValeTransporte(const QString& AMatricula, const QString& AQtDiaria,
                                               const QString& ALocalData, const QString& AArquivo,
                                               const QString& AFormato, bool ADialogar, int ACopias)
{
    // AQtDiaria is text, so a quantity typed as "02" stays "02" instead of becoming "2".
    RELATORIO(ARG(AMatricula), ARG(AQtDiaria), ARG(ALocalData), SAIDA_FORMATO);
}

// Same shape as SolicitacaoValeTransporte, with AMotivo in the place of AQtDiaria.
QString TRelatorios::DesistenciaValeTransporte(const QString& AMatricula, const QString& AMotivo,
                                               const QString& ALocalData, const QString& AArquivo,
                                               const QString& AFormato, bool ADialogar, int ACopias)
{
    RELATORIO(ARG(AMatricula), ARG(AMotivo), ARG(ALocalData), SAIDA_FORMATO);
}

// Eleven QStrings in a row, so the compiler cannot catch two swapped arguments. AMatricula comes
// third here, not first, which is why a receiver should look arguments up by name rather than by
// position.
QString TRelatorios::AvisoPrevio(const QString& AIniciativa, const QString& ATipo, const QString& AMatricula,
                                 const QString& ADtInicio, const QString& ADtFim, const QString& ADtPagamento,
                                 const QString& AQtDiasAviso, const QString& AQtDiasCorridos,
                                 const QString& ALocalData, const QString& AArquivo, const QString& AFormato,
                                 bool ADialogar, int ACopias)
{
    // The two day counts and the three dates are passed on as given; nothing here checks that they
    // agree with each other.
    RELATORIO(ARG(AIniciativa), ARG(ATipo), ARG(AMatricula), ARG(ADtInicio), ARG(ADtFim), ARG(ADtPagamento),
              ARG(AQtDiasAviso), ARG(AQtDiasCorridos), ARG(ALocalData), SAIDA_FORMATO);
}

// Takes AFormato as well as the full set of output switches. SAIDA_FORMATO and SAIDA_FLAGS
// together would list ADialogar and ACopias twice, so AArquivo and AFormato are named by hand and
// only SAIDA_FLAGS is used.
QString TRelatorios::NotificacaoFerias(const QString& AMatricula, const QString& ADtIniFerias,
                                       const QString& ADtFimFerias, const QString& ADtIniPeriodo,
                                       const QString& ADtFimPeriodo, const QString& AArquivo,
                                       const QString& AFormato, bool AGerarPDF, bool AGerarHTML, bool AVisualizar,
                                       bool AImprimir, bool ADialogar, int ACopias, bool ALiberaPDF)
{
    RELATORIO(ARG(AMatricula), ARG(ADtIniFerias), ARG(ADtFimFerias), ARG(ADtIniPeriodo), ARG(ADtFimPeriodo),
              ARG(AArquivo), ARG(AFormato), SAIDA_FLAGS);
}

// Has no AMatricula: the parties are given directly as text. AValor and ATexto are separate
// arguments, so an amount written inside ATexto is not matched against AValor.
QString TRelatorios::ReciboGenerico(const QString& AEmissor, const QString& ADocumento,
                                    const QString& AFavorecido, const QString& ALocalData, const QString& ATexto,
                                    double AValor, const QString& AArquivo, const QString& AFormato,
                                    bool ADialogar, int ACopias)
{
    RELATORIO(ARG(AEmissor), ARG(ADocumento), ARG(AFavorecido), ARG(ALocalData), ARG(ATexto), ARG(AValor),
              SAIDA_FORMATO);
}

// ---- financial reports

QString TRelatorios::MovimentoFinanceiro(const QString& AIdEmpregador, const QString& AMatricula,
                                         const QString& AAno, const QString& AMes, const QString& AArquivo,
                                         const QString& AFormato, bool ADialogar, int ACopias)
{
    // Sends AIdEmpregador first and AMatricula second, the reverse of ResumoPagamentoGPS and
    // HistoricoFaltas. All are QStrings, so a swap goes unnoticed at compile time.
    RELATORIO(ARG(AIdEmpregador), ARG(AMatricula), ARG(AAno), ARG(AMes), SAIDA_FORMATO);
}

// The period is named AAnoRef and AMesRef here but AAno and AMes in MovimentoFinanceiro. These
// names reach the receiver literally, so renaming a parameter changes what it has to look up.
QString TRelatorios::ResumoFolha(const QString& AIdEmpregador, const QString& ANoEmpregador,
                                 const QString& AAnoRef, const QString& AMesRef, const QString& ACpfEmpregador,
                                 const QString& AMatricula, const QString& AArquivo, const QString& AFormato,
                                 bool ADialogar, int ACopias)
{
    RELATORIO(ARG(AIdEmpregador), ARG(ANoEmpregador), ARG(AAnoRef), ARG(AMesRef), ARG(ACpfEmpregador),
              ARG(AMatricula), SAIDA_FORMATO);
}

QString TRelatorios::ResumoPagamentoGPS(const QString& AMatricula, const QString& AIdEmpregador,
                                        const QString& ANoEmpregador, const QString& ACpfEmpregador,
                                        const QString& AAno, const QString& AArquivo, const QString& AFormato,
                                        bool ADialogar, int ACopias)
{
    // Only the year is sent, with no month.
    RELATORIO(ARG(AMatricula), ARG(AIdEmpregador), ARG(ANoEmpregador), ARG(ACpfEmpregador), ARG(AAno),
              SAIDA_FORMATO);
}

// NoEmpregado lacks the leading A of the other parameters, and ARG copies the spelling, so the
// pair is named "NoEmpregado". AIncluirRescisao is a QString, not a bool: its text goes through as
// written and is not turned into "True" or "False".
QString TRelatorios::DeducaoIRRFPatronalGPS(const QString& AMatricula, const QString& NoEmpregado,
                                            const QString& ANoEmpregador, const QString& ACpfEmpregador,
                                            const QString& AAno, const QString& AIncluirRescisao,
                                            const QString& AArquivo, const QString& AFormato, bool ADialogar,
                                            int ACopias)
{
    RELATORIO(ARG(AMatricula), ARG(NoEmpregado), ARG(ANoEmpregador), ARG(ACpfEmpregador), ARG(AAno),
              ARG(AIncluirRescisao), SAIDA_FORMATO);
}

// Same arguments as DeducaoIRRFPatronalGPS, including the NoEmpregado spelling; a change to one
// parameter list probably has to be made in both.
QString TRelatorios::DeducaoIRRFPatronalSimples(const QString& AMatricula, const QString& NoEmpregado,
                                                const QString& ANoEmpregador, const QString& ACpfEmpregador,
                                                const QString& AAno, const QString& AIncluirRescisao,
                                                const QString& AArquivo, const QString& AFormato, bool ADialogar,
                                                int ACopias)
{
    RELATORIO(ARG(AMatricula), ARG(NoEmpregado), ARG(ANoEmpregador), ARG(ACpfEmpregador), ARG(AAno),
              ARG(AIncluirRescisao), SAIDA_FORMATO);
}

// ---- annual statements

QString TRelatorios::ExtratoAnualSalarios(const QString& ANoEmpregador, const QString& AAnoRef,
                                          const QString& ACpfEmpregador, const QString& AMatricula,
                                          const QString& AReposicaoINSS, const QString& AArquivo,
                                          const QString& AFormato, bool ADialogar, int ACopias)
{
    // AReposicaoINSS is text as well, so the caller decides how a yes or no is spelled.
    RELATORIO(ARG(ANoEmpregador), ARG(AAnoRef), ARG(ACpfEmpregador), ARG(AMatricula), ARG(AReposicaoINSS),
              SAIDA_FORMATO);
}

// The arguments of ExtratoAnualSalarios without AReposicaoINSS.
QString TRelatorios::ComprovanteRendimentos(const QString& ANoEmpregador, const QString& AAnoRef,
                                            const QString& ACpfEmpregador, const QString& AMatricula,
                                            const QString& AArquivo, const QString& AFormato, bool ADialogar,
                                            int ACopias)
{
    RELATORIO(ARG(ANoEmpregador), ARG(AAnoRef), ARG(ACpfEmpregador), ARG(AMatricula), SAIDA_FORMATO);
}

// Same arguments as ExtratoAnualSalarios. The variant is chosen by which method the caller uses,
// as nothing here looks at the year or the employer.
QString TRelatorios::eSocial_ExtratoAnualSalarios(const QString& ANoEmpregador, const QString& AAnoRef,
                                                  const QString& ACpfEmpregador, const QString& AMatricula,
                                                  const QString& AReposicaoINSS, const QString& AArquivo,
                                                  const QString& AFormato, bool ADialogar, int ACopias)
{
    RELATORIO(ARG(ANoEmpregador), ARG(AAnoRef), ARG(ACpfEmpregador), ARG(AMatricula), ARG(AReposicaoINSS),
              SAIDA_FORMATO);
}

// ---- eSocial payroll summary and FGTS guide

QString TRelatorios::eSocial_ResumoFolha(const QString& AIdEmpregador, const QString& ANoEmpregador,
                                         const QString& AAnoRef, const QString& AMesRef,
                                         const QString& ACpfEmpregador, const QString& AMatricula,
                                         const QString& AArquivo, const QString& AFormato, bool ADialogar,
                                         int ACopias)
{
    // Matches ResumoFolha argument for argument; the prefix in the report name is what separates
    // them.
    RELATORIO(ARG(AIdEmpregador), ARG(ANoEmpregador), ARG(AAnoRef), ARG(AMesRef), ARG(ACpfEmpregador),
              ARG(AMatricula), SAIDA_FORMATO);
}

QString TRelatorios::GFIP(const QString& AIdEmpregador, const QString& AAno, const QString& AMes,
                          const QString& AArquivo, const QString& AFormato, bool ADialogar, int ACopias)
{
    // No AMatricula is sent, so the request covers an employer and a month, not one employee.
    RELATORIO(ARG(AIdEmpregador), ARG(AAno), ARG(AMes), SAIDA_FORMATO);
}

// ---- registers, lists and time sheets

QString TRelatorios::FichaEmpregador(const QString& AIdEmpregador, const QString& AArquivo,
                                     const QString& AFormato, bool ADialogar, int ACopias)
{
    // The smallest request in this group: one key plus the four output pairs.
    RELATORIO(ARG(AIdEmpregador), SAIDA_FORMATO);
}

QString TRelatorios::FichaEmpregado(const QString& AMatricula, const QString& AArquivo, const QString& AFormato,
                                    bool ADialogar, int ACopias)
{
    RELATORIO(ARG(AMatricula), SAIDA_FORMATO);
}

// ANaoListarRescindidos is a negative switch: "True" asks for terminated employees to be left out.
// It is only passed on; no filtering happens here.
QString TRelatorios::ListaEmpregados(const QString& AIdEmpregador, const QString& AArquivo,
                                     const QString& AFormato, bool ANaoListarRescindidos, bool ADialogar,
                                     int ACopias)
{
    // The switch stands between AFormato and ADialogar, in the middle of what SAIDA_FORMATO would
    // add, so the arguments are written out to keep the order of the signature.
    RELATORIO(ARG(AIdEmpregador), ARG(AArquivo), ARG(AFormato), ARG(ANaoListarRescindidos), ARG(ADialogar),
              ARG(ACopias));
}

QString TRelatorios::ContratoTrabalho(const QString& AMatricula, const QString& AArquivo,
                                      const QString& AFormato, bool ADialogar, int ACopias)
{
    // Only the key is sent; the terms of the contract are not among the arguments.
    RELATORIO(ARG(AMatricula), SAIDA_FORMATO);
}

QString TRelatorios::RelacaoDependentes(const QString& AMatricula, const QString& AArquivo,
                                        const QString& AFormato, bool ADialogar, int ACopias)
{
    RELATORIO(ARG(AMatricula), SAIDA_FORMATO);
}

// AIntervalos comes after ACopias, so it is added behind SAIDA_FORMATO. An int and a bool convert
// to each other silently: swapping the last two arguments compiles, and ACopias = 3 would arrive
// as AIntervalos = "True".
QString TRelatorios::FolhaPonto(const QString& AMatricula, const QString& AAno, const QString& AMes,
                                const QString& AArquivo, const QString& AFormato, bool ADialogar, int ACopias,
                                bool AIntervalos)
{
    RELATORIO(ARG(AMatricula), ARG(AAno), ARG(AMes), SAIDA_FORMATO, ARG(AIntervalos));
}

// A report of its own rather than a flag of FolhaPonto, and it takes no AIntervalos.
QString TRelatorios::FolhaPonto_12_36(const QString& AMatricula, const QString& AAno, const QString& AMes,
                                      const QString& AArquivo, const QString& AFormato, bool ADialogar,
                                      int ACopias)
{
    RELATORIO(ARG(AMatricula), ARG(AAno), ARG(AMes), SAIDA_FORMATO);
}

QString TRelatorios::HistoricoFaltas(const QString& AMatricula, const QString& AIdEmpregador,
                                     const QString& ANoEmpregador, const QString& AAno, const QString& AArquivo,
                                     const QString& AFormato, bool ADialogar, int ACopias)
{
    // The employer's name is sent next to its key as the caller supplied it, without a check that
    // they belong together.
    RELATORIO(ARG(AMatricula), ARG(AIdEmpregador), ARG(ANoEmpregador), ARG(AAno), SAIDA_FORMATO);
}

// Same arguments as ResumoFolha, with the period again named AAnoRef and AMesRef.
QString TRelatorios::ResumoHorasExtras(const QString& AIdEmpregador, const QString& ANoEmpregador,
                                       const QString& AAnoRef, const QString& AMesRef,
                                       const QString& ACpfEmpregador, const QString& AMatricula,
                                       const QString& AArquivo, const QString& AFormato, bool ADialogar,
                                       int ACopias)
{
    RELATORIO(ARG(AIdEmpregador), ARG(ANoEmpregador), ARG(AAnoRef), ARG(AMesRef), ARG(ACpfEmpregador),
              ARG(AMatricula), SAIDA_FORMATO);
}

// ---- agreements

QString TRelatorios::eSocial_AcordoCompensacaoJornada(const QString& AMatricula, const QString& ALocalData,
                                                      const QString& AArquivo, const QString& AFormato,
                                                      bool ADialogar, int ACopias)
{
    // This agreement and the ones for prorrogação, redução de intervalo, jornada 12x36 and horas
    // de atraso send the same six arguments; the report name alone selects the text.
    RELATORIO(ARG(AMatricula), ARG(ALocalData), SAIDA_FORMATO);
}

QString TRelatorios::eSocial_AcordoProrrogacaoJornada(const QString& AMatricula, const QString& ALocalData,
                                                      const QString& AArquivo, const QString& AFormato,
                                                      bool ADialogar, int ACopias)
{
    RELATORIO(ARG(AMatricula), ARG(ALocalData), SAIDA_FORMATO);
}

QString TRelatorios::eSocial_AcordoReducaoIntervalo(const QString& AMatricula, const QString& ALocalData,
                                                    const QString& AArquivo, const QString& AFormato,
                                                    bool ADialogar, int ACopias)
{
    RELATORIO(ARG(AMatricula), ARG(ALocalData), SAIDA_FORMATO);
}

// The digits 1236 are part of the reported name, written without the underscores that
// FolhaPonto_12_36 has.
QString TRelatorios::eSocial_AcordoAdocaoJornada1236(const QString& AMatricula, const QString& ALocalData,
                                                     const QString& AArquivo, const QString& AFormato,
                                                     bool ADialogar, int ACopias)
{
    RELATORIO(ARG(AMatricula), ARG(ALocalData), SAIDA_FORMATO);
}

// The trip's dates and destination come after ALocalData, the place and date of the document
// itself. Five texts precede AArquivo, so keep the two kinds of date apart when calling.
QString TRelatorios::eSocial_AcordoAcompanhamentoViagem(const QString& AMatricula, const QString& ALocalData,
                                                        const QString& ADtInicial, const QString& ADtFinal,
                                                        const QString& ALocalDestino, const QString& AArquivo,
                                                        const QString& AFormato, bool ADialogar, int ACopias)
{
    RELATORIO(ARG(AMatricula), ARG(ALocalData), ARG(ADtInicial), ARG(ADtFinal), ARG(ALocalDestino),
              SAIDA_FORMATO);
}

QString TRelatorios::eSocial_AcordoApuracaoHorasAtraso(const QString& AMatricula, const QString& ALocalData,
                                                       const QString& AArquivo, const QString& AFormato,
                                                       bool ADialogar, int ACopias)
{
    RELATORIO(ARG(AMatricula), ARG(ALocalData), SAIDA_FORMATO);
}

// APrazo is sent along with ADtIni and ADtFim and is not derived from them, so the caller must
// keep the three consistent.
QString TRelatorios::Covid_AcordoSuspensaoContrato(const QString& AMatricula, const QString& ADtIni,
                                                   const QString& ADtFim, const QString& APrazo,
                                                   const QString& ALocalData, const QString& AArquivo,
                                                   const QString& AFormato, double AVrAjudaCompensatoria,
                                                   bool ADialogar, int ACopias)
{
    // AVrAjudaCompensatoria sits between AFormato and ADialogar, which rules out SAIDA_FORMATO if
    // the signature's order is to be kept.
    RELATORIO(ARG(AMatricula), ARG(ADtIni), ARG(ADtFim), ARG(APrazo), ARG(ALocalData), ARG(AArquivo),
              ARG(AFormato), ARG(AVrAjudaCompensatoria), ARG(ADialogar), ARG(ACopias));
}

// Four doubles stand in a row and none is computed from another: the reduced hours and salary must
// arrive already worked out. AReducao has no unit fixed here, so 25 goes out as "25" and 0.25 as
// "0.25".
QString TRelatorios::Covid_AcordoReducaoJornada(const QString& AMatricula, const QString& ADtIni,
                                                const QString& ADtFim, const QString& APrazo,
                                                const QString& ALocalData, const QString& AArquivo,
                                                const QString& AFormato, double AReducao, double AJornadaReduzida,
                                                double ASalarioReduzido, double AVrAjudaCompensatoria,
                                                bool ADialogar, int ACopias)
{
    RELATORIO(ARG(AMatricula), ARG(ADtIni), ARG(ADtFim), ARG(APrazo), ARG(ALocalData), ARG(AArquivo),
              ARG(AFormato), ARG(AReducao), ARG(AJornadaReduzida), ARG(ASalarioReduzido),
              ARG(AVrAjudaCompensatoria), ARG(ADialogar), ARG(ACopias));
}
