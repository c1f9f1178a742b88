/*
 * Two in-memory tables, one row per employee and one for the employer, are filled from the
 * database and printed through the loaded template. For each employee, RecuperaValoresGFIP sets
 * that person's two bases and adds to three running totals, and five lookups then search for a
 * movement of the month, four of them through DataLicencaGFIP. The employer row is written after
 * the employee loop because it prints the totals the loop has built up. Both tables live outside
 * GFIP, so it recreates them on entry and empties them on its way out.
 */
#include "reports/ureports.h"
#include "registers/calculos/basesmes.h"
#include "core/base/datas.h"
#include "core/base/numeros.h"
#include "core/dac/udac.h"
#include <QSet>
#include <memory>

// The FGTS collection and social-security information guide of an employer for a
// month: the employer's part with the month's INSS totals and one line per
// employee with an FGTS row of the month, padded to whole pages.

namespace {

const QString Default = QStringLiteral("Default");
// Rows of the specific part on one page; the padding loop in GFIP fills the last page up to a
// multiple of this number.
constexpr int LinhasPorPagina = 17;

// A column absent from the query and a null one both come back as an empty string, so callers
// cannot tell the two apart.
QString TextoCampo(const TDataSet* d, const char* campo)
{
    const TField* f = d->FindField(QString::fromLatin1(campo));
    return f && !f->IsNull() ? f->AsString().trimmed() : QString();
}

// On false AData keeps whatever it held before. Callers that reuse one variable for several fields
// must therefore test the result before they read the date.
bool DataCampo(const TDataSet* d, const char* campo, TDateTime& AData)
{
    const TField* f = d->FindField(QString::fromLatin1(campo));
    if (!f || f->IsNull()) return false;
    AData = f->AsDateTime();
    return true;
}

QString DataTexto(TDateTime d) { return DateToStr(d); }

} // namespace

// Returns Vazio when the employer has no matching FGTS row in the month, otherwise what
// SaidaFormato returns.
QString TfReports::GFIP(const QString& AIdEmpregador, const QString& AAno, const QString& AMes,
                        const QString& AArquivo, const QString& AFormato, bool ADialogar, int ACopias)
{
    RecriaTabela(cdsGuiaGeral);
    RecriaTabela(cdsGuiaEspecifica);
    CarregaModelo(QStringLiteral("GFIP2.fr3"));
    // Year and month pass through an integer and back to text, so " 03 " becomes "3" and the SQL
    // pieces built here and in the helpers receive a plain number.
    const int ano = StrToInt(AAno.trimmed()), mes = StrToInt(AMes.trimmed());
    const QString anoTxt = QString::number(ano), mesTxt = QString::number(mes);
    const TDateTime primeiro = EncodeDate(ano, mes, 1);
    const TDateTime ultimo = DiaInteiro(UltimoDiaMes(primeiro));
    const QString empregador = ChaveSQL(AIdEmpregador);

    // The inner joins leave out an employee without an employer or without an FGTS row of this
    // month, and the date of option is required. The sort by PIS_PASEP decides the order of the
    // lines in the guide.
    const auto q = fdm->GetSelectDataSet(
        QStringLiteral(" SELECT A.MATRICULA, A.NOME, A.DT_NASCIMENTO, A.CTPS_NUMERO, A.CTPS_SERIE, A.CTPS_UF, A.CPF, "
                       "A.NIT, A.PIS_PASEP, A.SALARIO, A.DT_ADMISSAO, A.DT_OPCAO_FGTS, A.DT_DEMISSAO, "
                       "B.NOME AS NO_EMPREGADOR, B.CEI, B.LOGRADOURO, B.BAIRRO, B.CIDADE, B.ESTADO, B.CEP, B.DDD, "
                       "B.TELEFONE_FIXO "
                       "  FROM EMPREGADO A   JOIN EMPREGADOR B ON B.ID_EMPREGADOR = A.ID_EMPREGADOR "
                       "  JOIN FGTS C ON C.MATRICULA = A.MATRICULA "
                       " WHERE A.MATRICULA IS NOT NULL    AND A.DT_OPCAO_FGTS IS NOT NULL "
                       "   AND A.ID_EMPREGADOR = ") +
            empregador + QStringLiteral("    AND C.ANO_REFERENCIA = ") + anoTxt +
            QStringLiteral("    AND C.MES_REFERENCIA = ") + mesTxt + QStringLiteral("  ORDER BY A.PIS_PASEP "),
        Default);
    // This test comes before the date filters of the loop. If rows exist but the filters drop all
    // of them, the guide is still produced, with the employer row and zero totals.
    if (q->IsEmpty()) {
        cdsGuiaGeral->EmptyDataSet();
        cdsGuiaEspecifica->EmptyDataSet();
        return Vazio;
    }

    // These three run across all employees: RecuperaValoresGFIP only adds to them, so they must
    // start at zero here and not inside the loop.
    double totalPrevidencia = 0, totalEmpregado = 0, totalSalarioFamilia = 0;
    int recId = 0;
    QString noEmpregador;
    // An employee with salary and 13th-salary FGTS rows comes once per row; the
    // guide lists and sums each employee once.
    QSet<int> listados;
    for (q->First(); !q->Eof(); q->Next()) {
        const int matricula = q->FieldByName(QStringLiteral("MATRICULA"))->AsInteger();
        // Taken before the filters below, so that even a skipped row supplies the employer name
        // used in the output path.
        noEmpregador = TextoCampo(q.get(), "NO_EMPREGADOR");
        if (listados.contains(matricula)) continue;
        TDateTime demissao = 0, opcao = 0;
        // Someone dismissed before the month has no place in it, while a dismissal on its first
        // day still counts. For March, 28/02 is skipped and 01/03 is kept.
        if (DataCampo(q.get(), "DT_DEMISSAO", demissao) && DiaInteiro(demissao) < DiaInteiro(primeiro)) continue;
        // The mirror of the test above: for March, an option dated 31/03 is kept and one dated
        // 01/04 is skipped.
        if (DataCampo(q.get(), "DT_OPCAO_FGTS", opcao) && DiaInteiro(opcao) > DiaInteiro(ultimo)) continue;
        // Without this mark a second FGTS row of the same employee would call RecuperaValoresGFIP
        // again and double that person's share of the totals.
        listados.insert(matricula);
        const QString k = QString::number(matricula);

        // Unlike the totals, the two bases belong to this employee alone and begin again at zero
        // on each turn.
        double base = 0, baseDecimo = 0;
        RecuperaValoresGFIP(k, anoTxt, mesTxt, primeiro, ultimo, base, baseDecimo, totalPrevidencia, totalEmpregado,
                            totalSalarioFamilia);

        // In the order of the events' weight: the later one wins.
        TMovimentoGFIP movimento;
        // All five lookups run for each employee, and the whole record is replaced, so code and
        // date stay a pair. An employee whose maternity leave ends (Z1) and who is dismissed under
        // reason 03 (I1) in the same month is listed with I1 and the dismissal date.
        for (const TMovimentoGFIP& m : {RecuperaInicioLicencaMaternidade(k, anoTxt, mesTxt),
                                    RecuperaFimLicencaMaternidade(k, anoTxt, mesTxt),
                                    RecuperaInicioAuxilioDoenca(k, anoTxt, mesTxt, primeiro, ultimo),
                                    RecuperaFimAuxilioDoenca(k, anoTxt, mesTxt),
                                    RecuperaMovimentoRescisao(k, primeiro, ultimo)})
            if (!m.Codigo.isEmpty()) movimento = m;

        QString pis = TextoCampo(q.get(), "PIS_PASEP");
        // The fallback affects only the printed number. The query has already sorted by PIS_PASEP,
        // so an employee known only by NIT keeps the place an empty PIS_PASEP gave the row.
        if (pis.isEmpty()) pis = TextoCampo(q.get(), "NIT");
        // One variable serves every date of the row. Each use first checks DataCampo, otherwise an
        // empty field would print the date of the field before it.
        TDateTime d = 0;
        cdsGuiaEspecifica->Append();
        cdsGuiaEspecifica->FieldByName(QStringLiteral("RecId"))->SetAsInteger(++recId);
        const auto texto = [&](const char* campo, const QString& v) {
            cdsGuiaEspecifica->FieldByName(QString::fromLatin1(campo))->SetAsString(v);
        };
        texto("campo_27", pis);
        texto("campo_28", DataCampo(q.get(), "DT_ADMISSAO", d) ? DataTexto(d) : QString());
        texto("campo_28_1", DataCampo(q.get(), "DT_OPCAO_FGTS", d) ? DataTexto(d) : QString());
        // No booklet recorded prints nothing, not a lone "/".
        const QString numero = TextoCampo(q.get(), "CTPS_NUMERO"), serie = TextoCampo(q.get(), "CTPS_SERIE");
        texto("campo_29", numero.isEmpty() && serie.isEmpty() ? QString() : numero + u'/' + serie);
        texto("campo_30", QStringLiteral("6"));
        // Rounding happens only when a value is written. The totals add up unrounded amounts and
        // are rounded once, in the employer row.
        cdsGuiaEspecifica->FieldByName(QStringLiteral("campo_31"))->SetAsFloat(ArredondaValor(base, 2));
        cdsGuiaEspecifica->FieldByName(QStringLiteral("campo_32"))->SetAsFloat(ArredondaValor(baseDecimo, 2));
        texto("campo_34", TextoCampo(q.get(), "NOME"));
        // Both texts stay empty when none of the five lookups found a movement.
        texto("campo_35_1", movimento.Data);
        texto("campo_35_2", movimento.Codigo);
        texto("campo_36", DataCampo(q.get(), "DT_NASCIMENTO", d) ? DataTexto(d) : QString());
        cdsGuiaEspecifica->Post();
    }

    // Whole pages of the specific part.
    if (recId > 0)
        while (recId % LinhasPorPagina != 0) {
            // Filler rows carry nothing but the next RecId. With 20 employees rows 21 to 34 are
            // added; with 17 or 34 the page is already full and the loop does not run.
            cdsGuiaEspecifica->Append();
            cdsGuiaEspecifica->FieldByName(QStringLiteral("RecId"))->SetAsInteger(++recId);
            cdsGuiaEspecifica->Post();
        }

    // The general part reads the employer by its id alone, independent of the employee query.
    const auto e = fdm->GetSelectDataSet(QStringLiteral(" select * from EMPREGADOR   where ID_EMPREGADOR = ") +
                                             empregador,
                                         Default);
    int geral = 0;
    for (e->First(); !e->Eof(); e->Next()) {
        cdsGuiaGeral->Append();
        // It has the same name as the helper in the employee loop but writes to cdsGuiaGeral.
        const auto texto = [&](const char* campo, const QString& v) {
            cdsGuiaGeral->FieldByName(QString::fromLatin1(campo))->SetAsString(v);
        };
        const auto valor = [&](const char* campo, double v) {
            cdsGuiaGeral->FieldByName(QString::fromLatin1(campo))->SetAsFloat(ArredondaValor(v, 2));
        };
        cdsGuiaGeral->FieldByName(QStringLiteral("RecId"))->SetAsInteger(++geral);
        texto("campo_02", TextoCampo(e.get(), "NOME"));
        texto("campo_03_1", QStringLiteral(" "));
        texto("campo_03_2", TextoCampo(e.get(), "DDD"));
        texto("campo_03_3", TextoCampo(e.get(), "TELEFONE_FIXO"));
        texto("campo_04", TextoCampo(e.get(), "CEI"));
        texto("campo_05", TextoCampo(e.get(), "LOGRADOURO"));
        texto("campo_06", TextoCampo(e.get(), "BAIRRO"));
        texto("campo_07", TextoCampo(e.get(), "CEP"));
        texto("campo_08", TextoCampo(e.get(), "CIDADE"));
        texto("campo_09", TextoCampo(e.get(), "ESTADO"));
        valor("campo_17", totalPrevidencia);
        valor("campo_18", totalEmpregado);
        valor("campo_19", totalSalarioFamilia);
        valor("campo_23", totalPrevidencia + totalEmpregado);
        valor("aliq_fgts", 8);
        cdsGuiaGeral->Post();
        // Needed only when the employee query gave a blank name; the path built below uses it.
        if (noEmpregador.isEmpty()) noEmpregador = TextoCampo(e.get(), "NOME");
    }
    // The appends left both tables on their last row, so they are moved back to the start before
    // output.
    cdsGuiaGeral->First();
    cdsGuiaEspecifica->First();

    const QString r = SaidaFormato(CaminhoMes(AArquivo, anoTxt, mesTxt, QStringLiteral("_GFIP_"), noEmpregador),
                                   AFormato, ADialogar, ACopias);
    // The tables are emptied only now because the output reads them; the result is already held in
    // r.
    cdsGuiaGeral->EmptyDataSet();
    cdsGuiaEspecifica->EmptyDataSet();
    return r;
}

// Works in one of two ways: a termination inside the month supplies all figures, otherwise
// payslips, GPS and vacation do. ABase and ABaseDecimo are overwritten, while the last three
// parameters are only added to, so the caller must have initialised them.
void TfReports::RecuperaValoresGFIP(const QString& AMatricula, const QString& AAno, const QString& AMes,
                                    TDateTime APrimeiro, TDateTime AUltimo, double& ABase, double& ABaseDecimo,
                                    double& APrevidencia, double& AEmpregado, double& ASalarioFamilia)
{
    const auto soma = [&](const QString& sql) { return fdm->ComandoSelectDbl(sql, Default); };
    // The list arrives with its own quotes and is placed inside the parentheses as it stands. The
    // sum has no date condition, because it is used only after a termination in the month has been
    // found; no matching item gives 0.
    const auto verbas = [&](const char* rubricas) {
        return soma(QStringLiteral(" select coalesce(sum(VR_RUBRICA), 0) from VERBA_RESCISORIA   where MATRICULA = ") +
                    AMatricula + QStringLiteral("    and ID_RUBRICA in (") + QString::fromLatin1(rubricas) + u')');
    };

    const auto r = fdm->GetSelectDataSet(
        QStringLiteral(" select DT_AVISO_PREVIO, DT_RESCISAO, VR_INSS_EMPREGADOR_SALARIO, VR_INSS_EMPREGADOR_DECIMO "
                       "  from RESCISAO   where MATRICULA = ") +
            AMatricula + QStringLiteral("    and DT_RESCISAO between ") + DataSQL(APrimeiro) +
            QStringLiteral(" and ") + DataSQL(AUltimo),
        Default);
    if (!r->IsEmpty()) {
        r->First();
        // Reads by position in the select list: 2 is VR_INSS_EMPREGADOR_SALARIO and 3 is
        // VR_INSS_EMPREGADOR_DECIMO. Reordering the columns of the query would silently swap the
        // amounts.
        const auto v = [&](int i) { return r->Fields(i)->IsNull() ? 0.0 : r->Fields(i)->AsFloat(); };
        ABase = RecuperaBaseFGTSRescisao(AMatricula, AAno, AMes);
        ABaseDecimo = RecuperaDecimoRescisao(AMatricula);
        const double inssEmpregado = verbas("'2.113','2.114'");
        // The first total holds both shares, the second only the employee's. With 80 and 20 from
        // the employer and 50 from the employee, APrevidencia grows by 150 and AEmpregado by 50.
        APrevidencia += v(2) + v(3) + inssEmpregado;
        AEmpregado += inssEmpregado;
        ASalarioFamilia += verbas("'1.062'");
        // Leaving here keeps the payslip and GPS amounts of the month from being added on top of
        // the termination's.
        return;
    }

    ABase = RecuperaBaseINSSContrachequeSalario(AMatricula, AAno, AMes);
    ABaseDecimo = RecuperaBaseFGTSDecimo(AMatricula, AAno, AMes);
    const QString anoMes = QStringLiteral("    and ANO = ") + AAno + QStringLiteral("    and MES = ") + AMes;
    // Becomes true as soon as a GPS row of reference 1 exists, even one with null or zero amounts.
    // A row of reference 3 adds to the totals but does not set it.
    bool gps1 = false;
    for (int referencia : {1, 3}) {
        const auto g = fdm->GetSelectDataSet(
            QStringLiteral(" select VR_INSS_EMPREGADOR, VR_INSS_EMPREGADO from GPS   where MATRICULA = ") + AMatricula +
                QStringLiteral("    and ANO_REFERENCIA = ") + AAno + QStringLiteral("    and MES_REFERENCIA = ") +
                AMes + QStringLiteral("    and ID_REFERENCIA = ") + QString::number(referencia),
            Default);
        for (g->First(); !g->Eof(); g->Next()) {
            const double empregador = g->Fields(0)->IsNull() ? 0 : g->Fields(0)->AsFloat();
            const double empregado = g->Fields(1)->IsNull() ? 0 : g->Fields(1)->AsFloat();
            APrevidencia += empregador + empregado;
            AEmpregado += empregado;
            if (referencia == 1) gps1 = true;
        }
    }
    // The salary payslip's INSS lines and the month's GPS already hold the vacation
    // of the month; only a month without them takes the vacation's own figures.
    const bool contracheque =
        soma(QStringLiteral(" select count(*) from CONTRACHEQUE_SALARIO   where MATRICULA = ") + AMatricula + anoMes) >
        0;
    // Either a salary payslip or a GPS row of reference 1 is enough to leave the vacation out. The
    // base is added to, not replaced, because it was already assigned above.
    if (!contracheque && !gps1) {
        ABase += RecuperaBaseFGTSFerias(AMatricula, AAno, AMes);
        const double empregado = fdm->RecuperaINSSFerias(AMatricula, AAno, AMes, QStringLiteral("Empregado"), Default);
        const double empregador =
            fdm->RecuperaINSSFerias(AMatricula, AAno, AMes, QStringLiteral("Empregador"), Default);
        APrevidencia += empregado + empregador;
        AEmpregado += empregado;
    }
    // The family allowance is summed from both payslip tables whichever way the vacation test
    // went.
    for (const char* tabela : {"CONTRACHEQUE_SALARIO", "CONTRACHEQUE_FERIAS_X"})
        ASalarioFamilia += soma(QStringLiteral(" select coalesce(sum(VR_RUBRICA), 0) from ") +
                                QString::fromLatin1(tabela) + QStringLiteral("   where MATRICULA = ") + AMatricula +
                                anoMes + QStringLiteral("    and ID_RUBRICA = '1.012' "));
}

// Gives the code and date of a termination inside the month, or an empty record, which the loop in
// GFIP passes over.
TfReports::TMovimentoGFIP TfReports::RecuperaMovimentoRescisao(const QString& AMatricula, TDateTime APrimeiro,
                                                               TDateTime AUltimo)
{
    const auto r = fdm->GetSelectDataSet(
        QStringLiteral(" select DT_RESCISAO, MOTIVO from RESCISAO   where MATRICULA = ") + AMatricula +
            QStringLiteral("    and DT_RESCISAO between ") + DataSQL(APrimeiro) + QStringLiteral(" and ") +
            DataSQL(AUltimo),
        Default);
    if (r->IsEmpty()) return {};
    r->First();
    const QString motivo = TextoCampo(r.get(), "MOTIVO");
    // The key is the first two characters of the reason and the value the movement code. The
    // one-letter codes carry a trailing blank, which makes every code two characters long.
    static const QMap<QString, QString> codigos = {
        {"07", "J "}, {"02", "I4"}, {"03", "I1"}, {"01", "H "}, {"05", "I2"}, {"06", "I3"}, {"10", "S2"},
    };
    // "Aposentadoria" has no number in front, so it is compared whole. A reason starting with "02"
    // gives I4, and one whose number is not in the map gives an empty code.
    QString codigo = motivo == u"Aposentadoria" ? QStringLiteral("U1") : codigos.value(motivo.left(2));
    if (codigo.isEmpty()) return {};
    // The date cannot be null here, since the BETWEEN condition of the query excludes null dates.
    return {codigo, DataTexto(r->Fields(0)->AsDateTime())};
}

// Shared by the four leave lookups. AInicio chooses the column pair that must match the month,
// ANO_INICIO and MES_INICIO or ANO_FIM and MES_FIM. Table and column names enter the SQL unquoted,
// so they have to be constants, as they are in the callers here.
TfReports::TMovimentoGFIP TfReports::DataLicencaGFIP(const QString& ATabela, const QString& ACampo,
                                                     const QString& AMatricula, const QString& AAno,
                                                     const QString& AMes, bool AInicio, const QString& ACodigo)
{
    const QString sufixo = AInicio ? QStringLiteral("INICIO") : QStringLiteral("FIM");
    const auto q = fdm->GetSelectDataSet(QStringLiteral(" select ") + ACampo + QStringLiteral(" from ") + ATabela +
                                             QStringLiteral("   where MATRICULA  = ") + AMatricula +
                                             QStringLiteral("    and ANO_") + sufixo + QStringLiteral(" = ") + AAno +
                                             QStringLiteral("    and MES_") + sufixo + QStringLiteral(" = ") + AMes,
                                         Default);
    // A leave that has no date recorded counts as no movement.
    if (q->IsEmpty() || q->Fields(0)->IsNull()) return {};
    q->First();
    // A leave starts the day after the last day worked, which is what the guide asks.
    const TDateTime d = AInicio ? q->Fields(0)->AsDateTime() - 1 : q->Fields(0)->AsDateTime();
    // A leave starting on 10/03 is reported as 09/03, and one starting on 01/03 falls on the last
    // day of February. An end date is reported unchanged.
    return {ACodigo, DataTexto(d)};
}

// The code depends on the length of the absence, so DataLicencaGFIP is called with an empty code,
// which is filled in here once a start date is known.
TfReports::TMovimentoGFIP TfReports::RecuperaInicioAuxilioDoenca(const QString& AMatricula, const QString& AAno,
                                                                 const QString& AMes, TDateTime APrimeiro,
                                                                 TDateTime AUltimo)
{
    TMovimentoGFIP m = DataLicencaGFIP(QStringLiteral("AUXILIO_DOENCA"), QStringLiteral("DT_INICIO"), AMatricula,
                                       AAno, AMes, true, QString());
    // The date is tested, not the code, because the code is still empty even when a leave was
    // found.
    if (m.Data.isEmpty()) return {};
    const int dias = fdm->VerificaAuxilioDoenca(AMatricula, APrimeiro, AUltimo, Default, QStringLiteral("N"));
    // Exactly 15 days still give P3; P1 begins with 16.
    m.Codigo = dias > 15 ? QStringLiteral("P1") : QStringLiteral("P3");
    return m;
}

TfReports::TMovimentoGFIP TfReports::RecuperaFimAuxilioDoenca(const QString& AMatricula, const QString& AAno,
                                                              const QString& AMes)
{
    // The end of the leave has one fixed code, so no day count is needed here.
    return DataLicencaGFIP(QStringLiteral("AUXILIO_DOENCA"), QStringLiteral("DT_FIM"), AMatricula, AAno, AMes, false,
                           QStringLiteral("Z5"));
}

TfReports::TMovimentoGFIP TfReports::RecuperaInicioLicencaMaternidade(const QString& AMatricula, const QString& AAno,
                                                                      const QString& AMes)
{
    return DataLicencaGFIP(QStringLiteral("LICENCA_MATERNIDADE"), QStringLiteral("DT_INICIO"), AMatricula, AAno, AMes,
                           true, QStringLiteral("Q1"));
}

TfReports::TMovimentoGFIP TfReports::RecuperaFimLicencaMaternidade(const QString& AMatricula, const QString& AAno,
                                                                   const QString& AMes)
{
    return DataLicencaGFIP(QStringLiteral("LICENCA_MATERNIDADE"), QStringLiteral("DT_FIM"), AMatricula, AAno, AMes,
                           false, QStringLiteral("Z1"));
}
