/*
 * Produces an employee's payslip for one month as a report, in three variants that differ in
 * query, filter and file name. Each variant first calls LeContracheque, which opens the query,
 * loads the template, gathers the header values into a TContracheque and sets the shared texts;
 * SaidaFlags then outputs the result. The query and the loaded template belong to the TfReports
 * object, so that order matters. When no lines are found, the variant returns Vazio before any
 * template is loaded. The salary variant also adds 13th-salary FGTS and transport voucher figures
 * in between.
 */
#include "reports/ureports.h"
#include "reports/modulo/calculos.h"
#include "core/base/datas.h"
#include "core/base/extenso.h"
#include "core/base/numeros.h"
#include "core/base/textos.h"
#include "core/dac/udac.h"
#include "platform/excecao.h"

// The payslips of the salary, 13th-salary and vacation processings: the stored
// lines are the detail rows, in the order they were stored.

namespace {

const QString kPadrao = QStringLiteral("Default");
// The leading space matters: this is joined directly to the end of the caller's extra conditions.
const QString kOrdem = QStringLiteral(" order by A.ID_ITEM");

// Turns the month text into a number from 1 to 12, tolerating spaces around either text.
// Non-numeric text, a year below 1 or a month such as 13 raises an exception, so callers never see
// an invalid month.
int MesReferencia(const QString& AAno, const QString& AMes)
{
    int ano = 0, mes = 0;
    if (!TryStrToInt(AAno.trimmed(), ano) || !TryStrToInt(AMes.trimmed(), mes) || ano < 1 || mes < 1 || mes > 12)
        throw Exception(QStringLiteral("Mês de referência inválido: %1/%2!").arg(AMes, AAno));
    return mes;
}

} // namespace

// Returns false, with AContracheque untouched and no template loaded, when the query has no lines
// for the key. Otherwise the query stays open on its first row for the report. An invalid month
// raises only after lines were found, because the query is opened first.
bool TfReports::LeContracheque(TADQuery* AQuery, const QString& ADocumento, const QString& AMatricula,
                               const QString& AAno, const QString& AMes, const QString& AMais,
                               TContracheque& AContracheque)
{
    TContracheque& c = AContracheque;
    // AMais carries the variant's extra conditions and has to come before the ordering, which SQL
    // accepts only at the end.
    if (!AbreConsultaChave(AQuery, QStringLiteral("A.MATRICULA"), AMatricula, AMais + kOrdem)) return false;

    const int mes = MesReferencia(AAno, AMes);
    c.Referencia = NomeMes(mes, false) + QStringLiteral(" / ") + AAno.trimmed();
    // The salary is looked up as of the first day of the month, with the month padded to two
    // digits: month "3" of "2024" gives "01/03/2024".
    const QString referencia = QStringLiteral("01/%1/%2").arg(mes, 2, 10, QChar(u'0')).arg(AAno.trimmed());
    c.SalarioContratual = fdm->RecuperaSalario(AMatricula, referencia, kPadrao);

    // The template choice depends on the number of lines, so the query must already be open here.
    CarregaModelo(relatorios::ModeloContracheque(ADocumento, AQuery->RecordCount(), pubFolhaUnica));

    // CTPS, the FGTS values and the name are overwritten on each row, so the last line's values
    // remain. The contractual salary differs: once it is nonzero, later rows leave it alone.
    for (AQuery->First(); !AQuery->Eof(); AQuery->Next()) {
        c.CTPS = TextoCTPS(Campo(AQuery, QStringLiteral("CTPS_NUMERO")), Campo(AQuery, QStringLiteral("CTPS_SERIE")));
        // No salary change registered: the salary of the employee's register.
        if (c.SalarioContratual == 0) c.SalarioContratual = AQuery->FieldByName(QStringLiteral("SALARIO"))->AsFloat();
        if (AQuery->FieldByName(QStringLiteral("ID_RUBRICA"))->AsString().trimmed() == QLatin1String("8.003"))
            c.TextoRecibo = relatorios::TextoRecibo(AQuery->FieldByName(QStringLiteral("VR_RUBRICA"))->AsFloat());
        c.BaseFGTS = AQuery->FieldByName(QStringLiteral("VR_BASE_FGTS"))->AsFloat();
        c.FGTS = AQuery->FieldByName(QStringLiteral("VR_FGTS"))->AsFloat();
        c.NoEmpregado = Campo(AQuery, QStringLiteral("NO_EMPREGADO"));
    }
    // The loop leaves the cursor past the last row; this puts it back on the first detail line.
    AQuery->First();

    DefineTexto(QStringLiteral("Referencia"), c.Referencia);
    DefineTexto(QStringLiteral("CTPS"), c.CTPS);
    DefineTexto(QStringLiteral("SalarioContratual"), Valor(c.SalarioContratual));
    DefineSimples(QStringLiteral("TextoRecibo"), c.TextoRecibo);
    return true;
}

QString TfReports::ContrachequeSalarios(const QString& AMatricula, const QString& AAno, const QString& AMes,
                                        const QString& /*ADtEmissao*/, const QString& AArquivo,
                                        const QString& /*AMensagem*/, bool AGerarPDF, bool AGerarHTML,
                                        bool AVisualizar, bool AImprimir, bool ADialogar, int ACopias,
                                        bool ALiberaPDF)
{
    TContracheque c;
    // Year and month are compared as the caller's texts here, in addition to the employee key that
    // LeContracheque applies.
    if (!LeContracheque(DSContrachequeSalarios, QStringLiteral("ContrachequeSalarios"), AMatricula, AAno, AMes,
                        E(QStringLiteral("A.ANO"), AAno) + E(QStringLiteral("A.MES"), AMes), c))
        return Vazio;

    // The FGTS of the 13th salary paid with this month's salary: the first
    // instalment of the month, or in December the second instalment of the year.
    const QString chave = ChaveSQL(AMatricula), ano = ChaveSQL(AAno);
    // Cannot raise at this point: LeContracheque has already accepted the same year and month.
    // Comparing the number makes "12" and " 12 " equal.
    const bool dezembro = MesReferencia(AAno, AMes) == 12;
    auto simples = fdm->GetSelectDataSet(
        QStringLiteral("select VR_BASE_FGTS, VR_FGTS from SIMPLES where MATRICULA = ") + chave +
            QStringLiteral(" and ANO = ") + ano +
            (dezembro ? QStringLiteral(" and ID_REFERENCIA = 22")
                      : QStringLiteral(" and MES = ") + ChaveSQL(AMes) + QStringLiteral(" and ID_REFERENCIA = 21")),
        kPadrao);
    // These stay zero when no 13th-salary row exists, so the totals below fall back to the
    // salary's own FGTS.
    double baseDecimo = 0, fgtsDecimo = 0;
    if (!simples->IsEmpty()) {
        baseDecimo = simples->Fields(0)->AsFloat();
        fgtsDecimo = simples->Fields(1)->AsFloat();
    }

    // The month's transport vouchers; a row without quantity counts once.
    auto vale = fdm->GetSelectDataSet(
        QStringLiteral("select coalesce(sum(coalesce(QUANTIDADE, 1) * VR_UNITARIO), 0), coalesce(sum(QUANTIDADE), 0) "
                       "from VALE_TRANSPORTE where MATRICULA = ") +
            chave + QStringLiteral(" and ANO = ") + ano + QStringLiteral(" and MES = ") + ChaveSQL(AMes),
        kPadrao);
    const double vrVale = vale->IsEmpty() ? 0 : ArredondaValor(vale->Fields(0)->AsFloat(), 2);
    const qint64 qtVale = vale->IsEmpty() ? 0 : vale->Fields(1)->AsLargeInt();

    DefineTexto(QStringLiteral("VrValeTransporte"), Valor(vrVale));
    DefineTexto(QStringLiteral("QtValeTransporte"), QString::number(qtVale));
    // A zero voucher value gives an empty text rather than a pair of parentheses around the words
    // for zero.
    DefineTexto(QStringLiteral("TextoVale"),
                vrVale != 0 ? u'(' + ExtensoMonetario(vrVale) + u')' : QString());
    // The payslip shows the combined base: 2000.00 of salary plus 1000.00 of 13th prints as
    // 3000.00. The FGTS amount below is added the same way, so both must include the same
    // 13th-salary row.
    DefineTexto(QStringLiteral("BaseCalculoFGTS"), Valor(ArredondaValor(baseDecimo + c.BaseFGTS, 2)));
    DefineTexto(QStringLiteral("FGTSMes"), Valor(ArredondaValor(fgtsDecimo + c.FGTS, 2)));

    return SaidaFlags(
        CaminhoMesEmpregado(AArquivo, AAno, AMes, QStringLiteral("_ContrachequeSalarios_"), AMatricula, c.NoEmpregado),
        AGerarPDF, AGerarHTML, AVisualizar, AImprimir, ADialogar, ACopias, ALiberaPDF);
}

// AIdParcela both selects the lines and enters the file name, which tells the instalments apart.
// The issue date and message parameters are accepted but ignored.
QString TfReports::ContrachequeDecimo(const QString& AMatricula, const QString& AIdParcela, const QString& AAno,
                                      const QString& AMes, const QString& /*ADtEmissao*/, const QString& AArquivo,
                                      const QString& /*AMensagem*/, bool AGerarPDF, bool AGerarHTML,
                                      bool AVisualizar, bool AImprimir, bool ADialogar, int ACopias,
                                      bool ALiberaPDF)
{
    TContracheque c;
    if (!LeContracheque(DSContrachequeDecimo, QStringLiteral("ContrachequeDecimo"), AMatricula, AAno, AMes,
                        E(QStringLiteral("A.ID_PARCELA"), AIdParcela) + E(QStringLiteral("A.ANO"), AAno) +
                            E(QStringLiteral("A.MES"), AMes),
                        c))
        return Vazio;
    return SaidaFlags(
        CaminhoMesEmpregado(AArquivo, AAno, AMes, QStringLiteral("_ContrachequeDecimo_") + ParcelaNoArquivo(AIdParcela),
                            AMatricula, c.NoEmpregado),
        AGerarPDF, AGerarHTML, AVisualizar, AImprimir, ADialogar, ACopias, ALiberaPDF);
}

QString TfReports::ContrachequeFerias(const QString& AMatricula, const QString& AAno, const QString& AMes,
                                      const QString& AFracao, const QString& /*ADtEmissao*/, const QString& AArquivo,
                                      const QString& /*AMensagem*/, bool AGerarPDF, bool AGerarHTML,
                                      bool AVisualizar, bool AImprimir, bool ADialogar, int ACopias,
                                      bool ALiberaPDF)
{
    TContracheque c;
    // The fraction joins year and month in the filter, so only the lines of that part of the
    // vacation are read.
    if (!LeContracheque(DSContrachequeFerias, QStringLiteral("ContrachequeFerias"), AMatricula, AAno, AMes,
                        E(QStringLiteral("A.ANO"), AAno) + E(QStringLiteral("A.MES"), AMes) +
                            E(QStringLiteral("A.FRACAO"), AFracao),
                        c))
        return Vazio;
    // The employee name in the path comes from the lines just read, so LeContracheque must have
    // succeeded first.
    return SaidaFlags(
        CaminhoMesEmpregado(AArquivo, AAno, AMes, QStringLiteral("_ContrachequeFerias_"), AMatricula, c.NoEmpregado),
        AGerarPDF, AGerarHTML, AVisualizar, AImprimir, ADialogar, ACopias, ALiberaPDF);
}
