/*
 * Takes a report from its template to its output through the shared frxReport, which receives
 * first the template and then the variables. Data comes either from a query reopened with a new
 * condition or from a table emptied and refilled by the caller. The path helpers turn a blank file
 * name into one in the Work folder, and the output methods refresh the export options before they
 * print or export. The small formatters turn missing values into blank text, so a box of the form
 * stays empty.
 */
#include "reports/ureports.h"
#include "reports/motor/formatacao.h"
#include "core/base/arquivos.h"
#include "core/dados/dataset.h"
#include "core/base/global.h"
#include "core/base/mascaras.h"
#include "core/base/numeros.h"
#include "core/base/textos.h"
#include "core/dac/udac.h"
#include "core/dados/uxdac.h"
#include "core/dac/arquivoempregado.h"

// The steps every document of the module follows, shared so that each method
// states only its own query, variables and names.

void TfReports::CarregaModelo(const QString& AModelo)
{
    frxReport.loadFromFile(IncluiBarra(PastaReports) + AModelo);
}

bool TfReports::AbreConsulta(TADQuery* AQuery, const QString& AOnde)
{
    // The select text is looked up by the query component's object name, so renaming the component
    // changes which text is found. AOnde is appended as it stands and must bring its own leading
    // space and quoting.
    const QString sql = GetSelectText(AQuery->objectName()) + AOnde;
    AQuery->Close();
    AQuery->SetSQLText(sql);
    AQuery->Open();
    return !AQuery->IsEmpty();
}

// AMais lands after the key condition, so it can hold further "and" terms or an ordering, such as
// " order by B.ID_ITEM" for the termination statement.
bool TfReports::AbreConsultaChave(TADQuery* AQuery, const QString& ACampo, const QString& AChave,
                                  const QString& AMais)
{
    if (AChave.trimmed().isEmpty()) {
        // Nothing of the previous document may be printed for no one.
        AQuery->Close();
        return false;
    }
    return AbreConsulta(AQuery, Onde(ACampo, AChave) + AMais);
}

void TfReports::RecriaTabela(TDataSet* ATabela, const QString& AIndice)
{
    ATabela->Close();
    ATabela->SetIndexFieldNames(AIndice);
    try {
        ATabela->CreateDataSet();
    } catch (const std::exception&) {
        // A failure that leaves the table closed goes on to the caller. If the table is open in
        // spite of it, its structure is kept and its rows are dropped, so filling starts from
        // nothing either way.
        if (!ATabela->Active()) throw;
        ATabela->EmptyDataSet();
    }
}

void TfReports::DefineTexto(const QString& ANome, const QString& AValor) { frxReport.setText(ANome, AValor); }

void TfReports::DefineSimples(const QString& ANome, const QString& AValor) { frxReport.setPlain(ANome, AValor); }

QString TfReports::Caminho(const QString& AArquivo, const QString& APrefixo, const QString& ANome)
{
    if (!AArquivo.trimmed().isEmpty()) return AArquivo;
    // A path given by the caller is returned untouched; only a blank one gets here, and no
    // extension is added.
    return RecuperaPastaWork() + APrefixo + CompactaNome(ANome);
}

QString TfReports::CaminhoMes(const QString& AArquivo, const QString& AAno, const QString& AMes,
                              const QString& APrefixo, const QString& ANome)
{
    if (!AArquivo.trimmed().isEmpty()) return AArquivo;
    // The prefix brings its own leading underscore: year 2024, month "3" and
    // "_eSocial_Resumo_Folha_" give "2024_03_eSocial_Resumo_Folha_" before the name.
    return RecuperaPastaWork() + AAno + u'_' + Mes2(AMes) + APrefixo + CompactaNome(ANome);
}

QString TfReports::CaminhoEmpregado(const QString& AArquivo, const QString& APrefixo, const QString& AMatricula,
                                   const QString& ANome)
{
    if (!AArquivo.trimmed().isEmpty()) return AArquivo;
    // The file name is built with the help of fdm, which must be set before a blank path is
    // passed.
    return RecuperaPastaWork() + APrefixo + NomeArquivoEmpregado(*fdm, AMatricula, ANome);
}

QString TfReports::CaminhoMesEmpregado(const QString& AArquivo, const QString& AAno, const QString& AMes,
                                      const QString& APrefixo, const QString& AMatricula, const QString& ANome)
{
    if (!AArquivo.trimmed().isEmpty()) return AArquivo;
    return RecuperaPastaWork() + AAno + u'_' + Mes2(AMes) + APrefixo + NomeArquivoEmpregado(*fdm, AMatricula, ANome);
}

QString TfReports::CaminhoEmpregadorOuEmpregado(const QString& AArquivo, const QString& APrefixo,
                                                const QString& ANoEmpregador, const QString& AMatricula,
                                                const QString& ANoEmpregado)
{
    // A blank AMatricula means the document covers the whole employer, so it is named after the
    // employer.
    if (AMatricula.trimmed().isEmpty()) return Caminho(AArquivo, APrefixo, ANoEmpregador);
    return CaminhoEmpregado(AArquivo, APrefixo, AMatricula, ANoEmpregado);
}

// Copies the global preferences at each output, so a change made between two documents takes
// effect on the next one.
void TfReports::AplicaOpcoesExportacao()
{
    frxPDFExport.ShowProgress = pubProgressoExportacao;
    frxHTMLExport.ShowProgress = pubProgressoExportacao;
    AbreExportacao = pubAbrirExportacao;
}

QString TfReports::CaminhoSaida(const QString& ACaminho) const
{
    // A document with no name of its own would be written as ".pdf" in whatever
    // folder is current: it goes to the Work folder under its template's name.
    if (!ACaminho.trimmed().isEmpty()) return ACaminho;
    // The title comes from frxReport, so CarregaModelo has to run before the output.
    return RecuperaPastaWork() + frxReport.titulo();
}

QString TfReports::SaidaFlags(const QString& ACaminho, bool AGerarPDF, bool AGerarHTML, bool AVisualizar,
                              bool AImprimir, bool ADialogar, int ACopias, bool ALiberaPDF)
{
    AplicaOpcoesExportacao();
    return PrintPreview(AGerarPDF, AGerarHTML, false, false, AVisualizar, AImprimir, ADialogar,
                        CaminhoSaida(ACaminho), ACopias, ALiberaPDF);
}

QString TfReports::SaidaFormato(const QString& ACaminho, const QString& AFormato, bool ADialogar, int ACopias)
{
    AplicaOpcoesExportacao();
    return PrintPreview2(AFormato, ADialogar, CaminhoSaida(ACaminho), ACopias);
}

QString TfReports::SaidaPrevia(const QString& ACaminho, bool AVisualizar, bool AImprimir, bool ADialogar,
                               int ACopias)
{
    AplicaOpcoesExportacao();
    return PrintPreview3(AVisualizar, AImprimir, ADialogar, CaminhoSaida(ACaminho), ACopias);
}

QString TfReports::Onde(const QString& ACampo, const QString& AChave)
{
    // The field name enters the SQL as written, while the value goes through ChaveSQL.
    return QStringLiteral(" where ") + ACampo + QStringLiteral(" = ") + ChaveSQL(AChave);
}

// Continues a condition that Onde or the stored text has already opened with "where".
QString TfReports::E(const QString& ACampo, const QString& AValor)
{
    return QStringLiteral(" and ") + ACampo + QStringLiteral(" = ") + ChaveSQL(AValor);
}

QString TfReports::Valor(double AValor) { return rk::FormataN(AValor, 10, 2); }

// Zero stands for no date and gives blank text, as an invalid date does.
QString TfReports::Data(TDateTime AData) { return DataValida(AData) && AData != 0 ? DateToStr(AData) : QString(); }

QString TfReports::Data(const TField* ACampo)
{
    if (!ACampo || ACampo->IsNull()) return {};
    return DateToStr(ACampo->AsDateTime());
}

QString TfReports::MascaraCPF(const QString& ATexto) { return AplicaMascara(ATexto.trimmed(), QStringLiteral("CPF")); }

QString TfReports::MascaraCEP(const QString& ATexto) { return AplicaMascara(ATexto.trimmed(), QStringLiteral("CEP")); }

QString TfReports::MascaraNIS(const QString& APrimeiro, const QString& ASegundo)
{
    // The second number is used only when the first is blank or just spaces, as with PIS_PASEP and
    // then NIT in the termination statement.
    const QString nis = APrimeiro.trimmed().isEmpty() ? ASegundo.trimmed() : APrimeiro.trimmed();
    return AplicaMascara(nis, QStringLiteral("PIS"));
}

QString TfReports::TextoTelefone(const QString& ADDD, const QString& ANumero)
{
    const QString ddd = ADDD.trimmed(), numero = ANumero.trimmed();
    if (ddd.isEmpty()) return numero;
    // The final trim matters when there is no number: "11" with a blank number gives "(11)"
    // without a trailing space.
    return (u'(' + ddd + QStringLiteral(") ") + numero).trimmed();
}

QString TfReports::Mes2(const QString& AMes)
{
    const QString m = AMes.trimmed();
    // "3" becomes "03" and "12" stays as it is; a blank month stays blank instead of turning into
    // "00".
    return m.isEmpty() ? m : m.rightJustified(2, u'0');
}

QString TfReports::Campo(const TDataSet* ADataSet, const QString& ANome)
{
    // Reads the current row, so the caller positions the dataset first. Closed, empty or absent
    // datasets and unknown fields give blank text.
    if (!ADataSet || !ADataSet->Active() || ADataSet->IsEmpty()) return {};
    const TField* f = ADataSet->FindField(ANome);
    return f ? f->AsString() : QString();
}
