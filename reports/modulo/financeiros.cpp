/*
 * Builds four reports for a household employer's figures and hands each to SaidaFormato, whose
 * result goes back to the caller. The month's movements are read by the template straight from the
 * DSMovimento query; the other reports fill a work table row by row, move it to its first row,
 * output it and empty it again. Each method loads its template before it sets variables or asks
 * for output. The two deduction reports differ only in the guides they read: both build a
 * LinhaDeducao per guide and pass it to AcrescentaDeducao, which writes the shared table
 * cdsDeducaoIRRFPatronal. Movements, payroll summary and GPS list return Vazio when there is
 * nothing to show, while the deduction reports are output even without rows.
 */
#include "reports/ureports.h"
#include "core/base/datas.h"
#include "core/dados/dataset.h"
#include "core/base/global.h"
#include "core/base/mascaras.h"
#include "core/base/numeros.h"
#include "core/base/textos.h"
#include "core/dac/udac.h"
#include <QDate>
#include <memory>

// The financial reports: the month's registered credits and debits, the payroll
// summary of a month, the GPS of a year and the employer's INSS that may be
// deducted from the employer's income tax.

namespace {

// Given as the last argument to each query opened through fdm below, so the main lists and the
// sums nested in them use the same one.
const QString Default = QStringLiteral("Default");
// The two spaces at the end are part of the printed text: the masked CPF is joined directly after
// them.
const QString RotuloCpfEmpregador = QStringLiteral("CPF Empregador:  ");

// From guides due on this day on, the employer also pays the accident insurance,
// one tenth of the employer's INSS, and it counts towards the deduction.
const QDate InicioSeguroAcidente(2015, 10, 1);

// Years and months arrive as text; blanks around them are removed before the conversion, so " 3 "
// is read as 3.
int Numero(const QString& ATexto) { return StrToInt(ATexto.trimmed()); }

// Amounts are doubles, so sums and differences are brought back to whole cents before they are
// compared, added further or stored.
double Centavos(double AValor) { return ArredondaValor(AValor, 2); }

QString ComMascaraCPF(const QString& ATexto) { return AplicaMascara(ATexto.trimmed(), QStringLiteral("CPF")); }

// Like the other Poe helpers, this writes to the current row of the table, so it belongs between
// Append and Post.
void PoeTexto(TDataSet* ATabela, const char* ACampo, const QString& AValor)
{
    ATabela->FieldByName(QString::fromLatin1(ACampo))->SetAsString(AValor);
}

void PoeInteiro(TDataSet* ATabela, const char* ACampo, int AValor)
{
    ATabela->FieldByName(QString::fromLatin1(ACampo))->SetAsInteger(AValor);
}

// Rounds on the way in, so an amount stored through here has at most two decimals whatever the
// caller computed.
void PoeDinheiro(TDataSet* ATabela, const char* ACampo, double AValor)
{
    ATabela->FieldByName(QString::fromLatin1(ACampo))->SetAsFloat(Centavos(AValor));
}

// A date copied as it is stored; an empty one stays empty.
void PoeData(TDataSet* ATabela, const char* ACampo, const TField* AOrigem)
{
    // Nothing is written for a null source, which is enough only because the row was just appended
    // and its field is still empty. Writing AsDateTime regardless would turn a missing date into a
    // real one.
    if (!AOrigem->IsNull()) ATabela->FieldByName(QString::fromLatin1(ACampo))->SetAsDateTime(AOrigem->AsDateTime());
}

QString Coluna(const TADQuery* AQuery, const char* ACampo)
{
    return AQuery->FieldByName(QString::fromLatin1(ACampo))->AsString();
}

// One row of the deduction list, whichever guide it comes from.
struct LinhaDeducao {
    // Ano and Mes are the period the guide refers to, not that of its due date. IdReferencia keeps
    // the code of the source table: 1 or 3 for GPS, and 10, 22 or 31 to 34 for SIMPLES.
    int Ano = 0, Mes = 0, IdReferencia = 0;
    double INSS = 0;        // the employer's part, accident insurance included
    QString Referencia;
};

// Takes the period and amount from ALinha, but the employee's data and the due date from the
// current row of AQuery. Both callers must therefore stand on a row and select MATRICULA,
// NO_EMPREGADO, CPF, NIT and DT_VENCIMENTO under these names. AAnoRef is the year asked for and
// may differ from ALinha.Ano: a guide for December 2018 due in January 2019 gets ANO 2018 and
// ANO_REF 2019.
void AcrescentaDeducao(TfDAC* ADac, TDataSet* ATabela, const TADQuery* AQuery, const LinhaDeducao& ALinha,
                       const QString& ANoEmpregador, const QString& ACpfEmpregador, int AAnoRef)
{
    // The full INSS goes into the calculation and only the result is cut: 93.708 becomes 93.70,
    // where Centavos would give 93.71.
    const QString matricula = Coluna(AQuery, "MATRICULA");
    // The cap is a ceiling: a share of a cent above it is never deducted.
    const double deducao =
        TruncaValor(ADac->CalculaDeducaoIR(matricula, ALinha.Ano, ALinha.Mes, ALinha.IdReferencia, ALinha.INSS), 2);
    ATabela->Append();
    PoeInteiro(ATabela, "MATRICULA", AQuery->FieldByName(QStringLiteral("MATRICULA"))->AsInteger());
    PoeInteiro(ATabela, "ANO", ALinha.Ano);
    PoeInteiro(ATabela, "MES", ALinha.Mes);
    PoeInteiro(ATabela, "ID_REFERENCIA", ALinha.IdReferencia);
    PoeDinheiro(ATabela, "VR_INSS", ALinha.INSS);
    PoeTexto(ATabela, "REFERENCIA", ALinha.Referencia);
    // The value already has two decimals here, so the rounding inside PoeDinheiro cannot lift it
    // back above the cap.
    PoeDinheiro(ATabela, "DEDUCAO_IR", deducao);
    PoeTexto(ATabela, "NO_EMPREGADO", Coluna(AQuery, "NO_EMPREGADO"));
    PoeTexto(ATabela, "CPF", ComMascaraCPF(Coluna(AQuery, "CPF")));
    PoeTexto(ATabela, "NIT", Coluna(AQuery, "NIT").trimmed());
    PoeTexto(ATabela, "NO_EMPREGADOR", ANoEmpregador);
    PoeTexto(ATabela, "CPF_EMPREGADOR", ComMascaraCPF(ACpfEmpregador));
    PoeInteiro(ATabela, "ANO_REF", AAnoRef);
    PoeData(ATabela, "DT_VENCIMENTO", AQuery->FieldByName(QStringLiteral("DT_VENCIMENTO")));
    ATabela->Post();
}

// The SIMPLES query returns only the code, so its label is chosen here, whereas the GPS queries do
// it in SQL. The codes that query can select all have a case; a code added to its filter needs one
// too, or its label comes out empty.
QString ReferenciaSimples(int AIdReferencia)
{
    switch (AIdReferencia) {
    case 10: return QStringLiteral("Salários");
    case 22: return QStringLiteral("Décimo Terceiro Salário");
    case 31:
    case 32: return QStringLiteral("Rescisão");
    case 33: return QStringLiteral("Rescisão - Aviso Indenizado");
    case 34: return QStringLiteral("Rescisão - Décimo Terceiro");
    default: return {};
    }
}

} // namespace

// ---- the month's registered credits and debits

QString TfReports::MovimentoFinanceiro(const QString& AIdEmpregador, const QString& AMatricula, const QString& AAno,
                                       const QString& AMes, const QString& AArquivo, const QString& AFormato,
                                       bool ADialogar, int ACopias)
{
    // The month becomes a closed range of dates, both ends included: year 2020 and month 2 start
    // at 1 February and end with 29 February.
    const int ano = Numero(AAno), mes = Numero(AMes);
    const TDateTime primeiro = EncodeDate(ano, mes, 1);
    const TDateTime ultimo = DiaInteiro(UltimoDiaMes(primeiro));
    CarregaModelo(QStringLiteral("MovimentoFinanceiro.fr3"));
    // This text is added after the condition on the employer, which is why each part opens with
    // "and". The order by closes it, so a further condition has to go in before that point. A
    // blank AMatricula adds no filter and brings in all the employer's employees.
    QString mais;
    if (!AMatricula.trimmed().isEmpty()) mais += QStringLiteral("    and A.MATRICULA     = ") + ChaveSQL(AMatricula);
    // Credits before debits within an employee, so the template sums each apart;
    // the key keeps two employees of the same name apart.
    mais += QStringLiteral("    and A.DATA         >= ") + DataSQL(primeiro) +
            QStringLiteral("    and A.DATA         <= ") + DataSQL(ultimo) +
            QStringLiteral("  order by NO_EMPREGADO, A.MATRICULA, ANO_REF, MES_REF, A.DC, A.DATA, A.ID_MOVIMENTO, "
                           "A.ID_ANALITICO ");
    // A false result ends the report here, before the employer's CPF and name are read from the
    // query's row.
    if (!AbreConsultaChave(DSMovimento, QStringLiteral("C.ID_EMPREGADOR"), AIdEmpregador, mais)) return Vazio;
    // The method receives no name or CPF of the employer, so both come from the opened query: the
    // CPF here, the name for the path below.
    DefineTexto(QStringLiteral("Cpf_Empregador"),
                RotuloCpfEmpregador + MascaraCPF(Campo(DSMovimento, QStringLiteral("CPF_EMPREGADOR"))));
    DefineTexto(QStringLiteral("Mes_Ref"), NomeMes(mes, false));
    // Year and month are turned back from numbers into text, so the path does not depend on how
    // they were typed: "03" and "3" both arrive as "3".
    return SaidaFormato(CaminhoMes(AArquivo, QString::number(ano), QString::number(mes),
                                   QStringLiteral("_Movimento_Financeiro_"),
                                   Campo(DSMovimento, QStringLiteral("NO_EMPREGADOR"))),
                        AFormato, ADialogar, ACopias);
}

// ---- payroll summary of a month

QString TfReports::ResumoFolha(const QString& AIdEmpregador, const QString& ANoEmpregador, const QString& AAnoRef,
                               const QString& AMesRef, const QString& ACpfEmpregador, const QString& AMatricula,
                               const QString& AArquivo, const QString& AFormato, bool ADialogar, int ACopias)
{
    RecriaTabela(cdsResumoFolha, QStringLiteral("NOME"));
    CarregaModelo(QStringLiteral("ResumoFolha.fr3"));
    const int ano = Numero(AAnoRef), mes = Numero(AMesRef);
    const TDateTime primeiro = EncodeDate(ano, mes, 1);
    const TDateTime ultimo = DiaInteiro(UltimoDiaMes(primeiro));

    // Employees are chosen by employer alone, with no look at whether they worked in the month.
    // Those without amounts are dropped further down, once their sums are known.
    QString sql = QStringLiteral(" select MATRICULA,         NOME    from EMPREGADO   where MATRICULA     is not null "
                                 "    and ID_EMPREGADOR = ") +
                  ChaveSQL(AIdEmpregador);
    if (!AMatricula.trimmed().isEmpty()) sql += QStringLiteral("    and MATRICULA     = ") + ChaveSQL(AMatricula);
    // Masked once before the loop, since the same employer's CPF goes into each row.
    const QString cpf = MascaraCPF(ACpfEmpregador);

    // The ten sums of an employee are read in one statement, with the values
    // bound: it is prepared once for the whole list.
    const QVariant inicio = double(primeiro), fim = double(ultimo);
    // The two lists grow in step: each helper below adds one subselect with three markers and, in
    // the same order, three values. The first value is an empty slot for the employee's key; the
    // other two are the same for the whole run. Ten calls give 30 values, with the keys at 0, 3, 6
    // and so on up to 27.
    QStringList somas;
    QVariantList valoresSomas;
    // The coalesce gives 0 rather than null for an employee without such a payslip. AFiltro is
    // joined as it stands to the end of the where clause, so it must begin with a space and "and".
    auto totalContracheque = [&](const char* ATabela, const char* AFiltro) {
        somas << QStringLiteral(" (select coalesce(sum(vr_rubrica), 0) from ") + QString::fromLatin1(ATabela) +
                     QStringLiteral(" where matricula = ? and ano = ? and mes = ?") + QString::fromLatin1(AFiltro) +
                     u')';
        valoresSomas << QVariant() << ano << mes;
    };
    // The termination items carry no period here, so the month is tested on the date of the
    // termination itself, through the join. Items whose id begins with 8 or 9 are left out: a row
    // '8.001', the kind of id the payslip sums read as their amount, does not count on top of the
    // items added up here.
    auto rescisao = [&](const char* ADC) {
        somas << QStringLiteral(" (select coalesce(sum(a.vr_rubrica), 0) from verba_rescisoria a "
                                "  join rescisao b on b.matricula = a.matricula "
                                " where a.matricula = ? and a.dc = '") +
                     QString::fromLatin1(ADC) +
                     QStringLiteral("' and substring(a.id_rubrica from 1 for 1) not in ('8', '9') "
                                    "   and b.dt_rescisao >= ? and b.dt_rescisao <= ?)");
        valoresSomas << QVariant() << inicio << fim;
    };
    // AValor is an SQL expression worked out for each row before the sum, so quantity and unit
    // price are multiplied row by row.
    auto vale = [&](const char* AValor, const char* ADC) {
        somas << QStringLiteral(" (select coalesce(sum(") + QString::fromLatin1(AValor) +
                     QStringLiteral("), 0) from vale_transporte where matricula = ? and dc = '") +
                     QString::fromLatin1(ADC) + QStringLiteral("' and data >= ? and data <= ?)");
        valoresSomas << QVariant() << inicio << fim;
    };
    // The order of these ten calls is a contract: a credit followed by its debit, for salary,
    // thirteenth, vacation, termination and transport voucher. The loop that fills the table finds
    // the columns by position, so a new kind needs its pair here, an entry in tipos and larger
    // counts in the loops.
    totalContracheque("CONTRACHEQUE_SALARIO", " and id_rubrica = '8.001'");
    totalContracheque("CONTRACHEQUE_SALARIO", " and id_rubrica = '8.002'");
    totalContracheque("CONTRACHEQUE_DECIMO", " and dc = 'C' and id_rubrica = '8.001'");
    totalContracheque("CONTRACHEQUE_DECIMO", " and dc = 'D' and id_rubrica = '8.002'");
    // The vacation payslips of fractions that start in the month.
    totalContracheque("CONTRACHEQUE_FERIAS_X", " and id_rubrica = '8.001'");
    totalContracheque("CONTRACHEQUE_FERIAS_X", " and id_rubrica = '8.002'");
    rescisao("C");
    rescisao("D");
    // A credit without a quantity counts as one unit, so a unit price of 4.40 adds 4.40. In the
    // debit expression a missing quantity makes the product null, and sum passes over it.
    vale("coalesce(quantidade, 1) * vr_unitario", "C");
    vale("quantidade * vr_unitario", "D");
    // RDB$DATABASE is Firebird's system table with exactly one row, so the ten subselects come
    // back as one row of ten columns.
    const QString sqlSomas = QStringLiteral(" select") + somas.join(u',') + QStringLiteral(" from RDB$DATABASE");

    std::unique_ptr<TADQuery> q = fdm->GetSelectDataSet(sql, Default);
    for (q->First(); !q->Eof(); q->Next()) {
        // The employee's key goes first in each sum.
        const QVariant k = ChaveSQL(Coluna(q.get(), "MATRICULA")).toLongLong();
        // Only the key slots change from one employee to the next; the year and month, or the two
        // dates, stay as the helpers left them.
        for (int i = 0; i < valoresSomas.size(); i += 3) valoresSomas[i] = k;
        // The result is read without testing for the end, because the statement yields its one row
        // even when the employee has nothing in the month.
        const std::unique_ptr<TADQuery> s = fdm->AbreConsulta(sqlSomas, valoresSomas, Default);
        double valores[10];
        for (int i = 0; i < 10; ++i) valores[i] = Centavos(s->Fields(i)->AsFloat());
        // The test runs on rounded values, so a residue such as 0.001 does not keep an employee in
        // the list. It looks at each sum and not at the net: credits of 100.00 against debits of
        // 100.00 still make a row.
        bool algum = false;
        for (double v : valores) algum = algum || v != 0;
        if (!algum) continue;

        cdsResumoFolha->Append();
        PoeInteiro(cdsResumoFolha, "MATRICULA", q->FieldByName(QStringLiteral("MATRICULA"))->AsInteger());
        PoeTexto(cdsResumoFolha, "NOME", Coluna(q.get(), "NOME"));
        PoeTexto(cdsResumoFolha, "CPF", cpf);
        // These names complete the field names CREDITOS_, DEBITOS_ and LIQUIDO_, and their order
        // follows the sums. For i = 2, FERIAS takes valores[4] as credits and valores[5] as
        // debits; 1500.00 and 165.00 give a net of 1335.00.
        const char* const tipos[5] = {"SALARIO", "DECIMO", "FERIAS", "RESCISAO", "VALE_TRANSPORTE"};
        for (int i = 0; i < 5; ++i) {
            const QString tipo = QString::fromLatin1(tipos[i]);
            const double creditos = valores[2 * i], debitos = valores[2 * i + 1];
            cdsResumoFolha->FieldByName(QStringLiteral("CREDITOS_") + tipo)->SetAsFloat(creditos);
            cdsResumoFolha->FieldByName(QStringLiteral("DEBITOS_") + tipo)->SetAsFloat(debitos);
            // Two rounded doubles can still differ by a tiny binary fraction, so the net is
            // rounded again.
            cdsResumoFolha->FieldByName(QStringLiteral("LIQUIDO_") + tipo)->SetAsFloat(Centavos(creditos - debitos));
        }
        cdsResumoFolha->Post();
    }

    // Nobody had an amount in the month: no output is made and the caller gets Vazio.
    if (cdsResumoFolha->IsEmpty()) {
        cdsResumoFolha->EmptyDataSet();
        return Vazio;
    }
    cdsResumoFolha->First();
    DefineTexto(QStringLiteral("No_Empregador"), ANoEmpregador);
    DefineSimples(QStringLiteral("Ano_Ref"), QString::number(ano));
    DefineTexto(QStringLiteral("Mes_Ref"), NomeMes(mes, false));
    // The result is held in a variable because the table must keep its rows until the output is
    // done and be emptied before returning.
    const QString r = SaidaFormato(CaminhoMes(AArquivo, QString::number(ano), QString::number(mes),
                                              QStringLiteral("_Resumo_Folha_"), ANoEmpregador),
                                   AFormato, ADialogar, ACopias);
    cdsResumoFolha->EmptyDataSet();
    return r;
}

// ---- GPS of a year

QString TfReports::ResumoPagamentoGPS(const QString& AMatricula, const QString& AIdEmpregador,
                                      const QString& ANoEmpregador, const QString& ACpfEmpregador,
                                      const QString& AAno, const QString& AArquivo, const QString& AFormato,
                                      bool ADialogar, int ACopias)
{
    RecriaTabela(cdsResumoGPS);
    CarregaModelo(QStringLiteral("ResumoPagamentoGPS.fr3"));
    const int ano = Numero(AAno);
    // Both branches open the where clause, so the conditions joined after them can all begin with
    // "and". The "is not null" form stands in when the report covers all the employer's employees.
    const QString matricula = AMatricula.trimmed().isEmpty()
                                  ? QStringLiteral(" where A.MATRICULA     is not null ")
                                  : QStringLiteral(" where A.MATRICULA     = ") + ChaveSQL(AMatricula);
    // The year is that of the due date: December's guide is paid in January.
    // Vacation guides (reference 2) are not listed.
    const QString sql =
        QStringLiteral(" select A.MATRICULA,"
                       "    case"
                       "      when (A.ID_REFERENCIA = 1) then 'Salários'"
                       "      when (A.ID_REFERENCIA = 3) then 'Décimo'"
                       "      when (A.ID_REFERENCIA = 4) then 'Rescisão'"
                       "    end as REFERENCIA,"
                       "    A.ANO_REFERENCIA, A.MES_REFERENCIA, A.DT_VENCIMENTO, A.DT_PAGAMENTO,"
                       "    sum(A.VR_GPS) as VR_GPS, sum(A.VR_JUROS) as VR_JUROS, sum(A.VR_MULTA) as VR_MULTA,"
                       "    sum(A.VR_TOTAL) as VR_TOTAL, B.NOME as NO_EMPREGADO, B.CPF, B.NIT"
                       "    from GPS       A"
                       "    join EMPREGADO B on B.MATRICULA = A.MATRICULA ") +
        matricula + QStringLiteral("   and B.ID_EMPREGADOR = ") + ChaveSQL(AIdEmpregador) +
        QStringLiteral("   and A.DT_VENCIMENTO >= ") + DataSQL(PrimeiroDiaAno(ano)) +
        QStringLiteral("   and A.DT_VENCIMENTO <= ") + DataSQL(UltimoDiaAno(ano)) +
        QStringLiteral("   and A.ID_REFERENCIA in (1,3,4) "
                       " group by A.MATRICULA, A.ID_REFERENCIA, A.ANO_REFERENCIA, A.MES_REFERENCIA, "
                       "A.DT_VENCIMENTO, A.DT_PAGAMENTO, B.NOME, B.CPF, B.NIT"
                       " order by NO_EMPREGADO, A.MATRICULA, A.ANO_REFERENCIA, A.MES_REFERENCIA, REFERENCIA ");
    // The method receives no employee name, so the first one found in the rows is kept for the
    // path. It can stay empty only when there is nothing to name, and with no rows the path is not
    // reached.
    QString noEmpregado;
    {
        // The block releases the query before the report is output. Each row is already a group:
        // two guides of one employee with the same reference, period, due date and payment date,
        // of 100.00 and 50.00, arrive as one of 150.00, but paid on different days they stay two
        // rows.
        std::unique_ptr<TADQuery> q = fdm->GetSelectDataSet(sql, Default);
        for (q->First(); !q->Eof(); q->Next()) {
            if (noEmpregado.isEmpty()) noEmpregado = Coluna(q.get(), "NO_EMPREGADO");
            cdsResumoGPS->Append();
            PoeInteiro(cdsResumoGPS, "MATRICULA", q->FieldByName(QStringLiteral("MATRICULA"))->AsInteger());
            PoeTexto(cdsResumoGPS, "REFERENCIA", Coluna(q.get(), "REFERENCIA"));
            PoeInteiro(cdsResumoGPS, "ANO_REFERENCIA", q->FieldByName(QStringLiteral("ANO_REFERENCIA"))->AsInteger());
            PoeInteiro(cdsResumoGPS, "MES_REFERENCIA", q->FieldByName(QStringLiteral("MES_REFERENCIA"))->AsInteger());
            PoeData(cdsResumoGPS, "DT_VENCIMENTO", q->FieldByName(QStringLiteral("DT_VENCIMENTO")));
            // A guide without a payment date is still listed, with this field left empty.
            PoeData(cdsResumoGPS, "DT_PAGAMENTO", q->FieldByName(QStringLiteral("DT_PAGAMENTO")));
            // The query gives its sums the names of the table's fields, so one name serves to read
            // and to write.
            for (const char* campo : {"VR_GPS", "VR_JUROS", "VR_MULTA", "VR_TOTAL"})
                PoeDinheiro(cdsResumoGPS, campo, q->FieldByName(QString::fromLatin1(campo))->AsFloat());
            PoeTexto(cdsResumoGPS, "NO_EMPREGADO", Coluna(q.get(), "NO_EMPREGADO"));
            PoeTexto(cdsResumoGPS, "CPF", MascaraCPF(Coluna(q.get(), "CPF")));
            PoeTexto(cdsResumoGPS, "NIT", Coluna(q.get(), "NIT").trimmed());
            cdsResumoGPS->Post();
        }
    }
    if (cdsResumoGPS->IsEmpty()) {
        cdsResumoGPS->EmptyDataSet();
        return Vazio;
    }
    cdsResumoGPS->First();
    DefineTexto(QStringLiteral("No_Empregador"), ANoEmpregador);
    DefineTexto(QStringLiteral("Cpf_Empregador"), RotuloCpfEmpregador + MascaraCPF(ACpfEmpregador));
    DefineSimples(QStringLiteral("Ano"), QString::number(ano));
    // Both the employer's name and the employee's go along with AMatricula, since the report may
    // cover one employee or all of them.
    const QString r = SaidaFormato(CaminhoEmpregadorOuEmpregado(
                                       AArquivo, QString::number(ano) + QStringLiteral("_Resumo_Pagamento_GPS_"),
                                       ANoEmpregador, AMatricula, noEmpregado),
                                   AFormato, ADialogar, ACopias);
    cdsResumoGPS->EmptyDataSet();
    return r;
}

// ---- employer's INSS deductible from income tax

QString TfReports::DeducaoIRRFPatronalGPS(const QString& AMatricula, const QString& NoEmpregado,
                                          const QString& ANoEmpregador, const QString& ACpfEmpregador,
                                          const QString& AAno, const QString& AIncluirRescisao,
                                          const QString& AArquivo, const QString& AFormato, bool ADialogar,
                                          int ACopias)
{
    Q_UNUSED(NoEmpregado);
    Q_UNUSED(AIncluirRescisao);
    // This table and template also serve DeducaoIRRFPatronalSimples, so a change to their columns
    // affects both reports. Here AMatricula is required: unlike in the reports above, a blank one
    // does not stand for all employees.
    RecriaTabela(cdsDeducaoIRRFPatronal);
    CarregaModelo(QStringLiteral("DeducaoIRRFPatronal.fr3"));
    const int ano = Numero(AAno);
    const QString sql =
        QStringLiteral(" select A.MATRICULA,"
                       "         A.ID_REFERENCIA,"
                       "         case"
                       "           when (A.ID_REFERENCIA = 1) then 'Salários'"
                       "           when (A.ID_REFERENCIA = 3) then 'Décimo'"
                       "         end                  as REFERENCIA,"
                       "         A.ANO_REFERENCIA, A.MES_REFERENCIA, A.DT_VENCIMENTO, A.VR_INSS_EMPREGADOR,"
                       "         B.NOME as NO_EMPREGADO, B.CPF, B.NIT"
                       "    from GPS       A"
                       "    join EMPREGADO B on B.MATRICULA = A.MATRICULA"
                       "   where A.MATRICULA     = ") +
        ChaveSQL(AMatricula) + QStringLiteral("   and A.DT_VENCIMENTO >= ") + DataSQL(PrimeiroDiaAno(ano)) +
        QStringLiteral("   and A.DT_VENCIMENTO <= ") + DataSQL(UltimoDiaAno(ano)) +
        QStringLiteral("   and A.ID_REFERENCIA in (1,3) "
                       " order by NO_EMPREGADO, A.ANO_REFERENCIA, A.MES_REFERENCIA, A.ID_REFERENCIA ");
    {
        // There is no grouping in this query: each guide becomes a row of its own, with its own
        // call to the deduction calculation.
        std::unique_ptr<TADQuery> q = fdm->GetSelectDataSet(sql, Default);
        for (q->First(); !q->Eof(); q->Next()) {
            const TField* vencimento = q->FieldByName(QStringLiteral("DT_VENCIMENTO"));
            const double patronal = Centavos(q->FieldByName(QStringLiteral("VR_INSS_EMPREGADOR"))->AsFloat());
            // The null test comes first, so a date is only converted when there is one. The limit
            // itself is included: a guide due on 30 September 2015 gets no insurance, one due on 1
            // October 2015 does.
            const bool seguro = !vencimento->IsNull() && ParaQDate(vencimento->AsDateTime()) >= InicioSeguroAcidente;
            LinhaDeducao l;
            l.Ano = q->FieldByName(QStringLiteral("ANO_REFERENCIA"))->AsInteger();
            l.Mes = q->FieldByName(QStringLiteral("MES_REFERENCIA"))->AsInteger();
            l.IdReferencia = q->FieldByName(QStringLiteral("ID_REFERENCIA"))->AsInteger();
            // The insurance is rounded by itself before it is added: 94.56 gives 9.456, taken as
            // 9.46, for a total of 104.02. Before the starting day the amount stays at 94.56.
            l.INSS = Centavos(patronal + (seguro ? Centavos(patronal / 10) : 0));
            l.Referencia = Coluna(q.get(), "REFERENCIA");
            AcrescentaDeducao(fdm, cdsDeducaoIRRFPatronal, q.get(), l, ANoEmpregador, ACpfEmpregador, ano);
        }
    }
    // With no guides the report still goes out, with an empty table. No variables are set for this
    // template: the employer's name, CPF and year travel in each row, so without rows they are
    // absent as well.
    if (!cdsDeducaoIRRFPatronal->IsEmpty()) cdsDeducaoIRRFPatronal->First();
    const QString r = SaidaFormato(
        Caminho(AArquivo, QString::number(ano) + QStringLiteral("_Deducao_IRRF_Patronal_"), ANoEmpregador), AFormato,
        ADialogar, ACopias);
    // Emptied only after the output, which reads the rows.
    cdsDeducaoIRRFPatronal->EmptyDataSet();
    return r;
}

QString TfReports::DeducaoIRRFPatronalSimples(const QString& AMatricula, const QString& NoEmpregado,
                                              const QString& ANoEmpregador, const QString& ACpfEmpregador,
                                              const QString& AAno, const QString& AIncluirRescisao,
                                              const QString& AArquivo, const QString& AFormato, bool ADialogar,
                                              int ACopias)
{
    Q_UNUSED(NoEmpregado);
    RecriaTabela(cdsDeducaoIRRFPatronal);
    CarregaModelo(QStringLiteral("DeducaoIRRFPatronal.fr3"));
    const int ano = Numero(AAno);
    // Only a capital "S", blanks aside, brings in the termination codes 31 to 34; "s", "N" or
    // blank text leaves just 10 and 22.
    const QString referencias = AIncluirRescisao.trimmed() == QLatin1String("S")
                                    ? QStringLiteral(" and A.ID_REFERENCIA in (10,22,31,32,33,34) ")
                                    : QStringLiteral(" and A.ID_REFERENCIA in (10,22) ");
    const QString sql =
        QStringLiteral(" select A.MATRICULA          AS MATRICULA,"
                       "         A.ANO                AS ANO,"
                       "         A.MES                AS MES,"
                       "         A.ID_REFERENCIA      AS ID_REFERENCIA,"
                       "         A.VR_INSS_EMPREGADOR AS VR_INSS_EMPREGADOR,"
                       "         A.VR_SAT             AS VR_SAT,"
                       "         A.DT_VENCIMENTO_INSS AS DT_VENCIMENTO,"
                       "         B.NOME               AS NO_EMPREGADO, B.CPF, B.NIT"
                       "    from SIMPLES   A"
                       "    join EMPREGADO B on B.MATRICULA = A.MATRICULA"
                       "   where A.MATRICULA     = ") +
        ChaveSQL(AMatricula) + QStringLiteral("   and A.DT_VENCIMENTO_INSS >= ") + DataSQL(PrimeiroDiaAno(ano)) +
        QStringLiteral("   and A.DT_VENCIMENTO_INSS <= ") + DataSQL(UltimoDiaAno(ano)) + referencias +
        QStringLiteral(" order by A.MATRICULA, A.ANO, A.MES, A.ID_REFERENCIA ");
    {
        // The query renames DT_VENCIMENTO_INSS to DT_VENCIMENTO, because AcrescentaDeducao reads
        // the due date under that name for both kinds of guide.
        std::unique_ptr<TADQuery> q = fdm->GetSelectDataSet(sql, Default);
        for (q->First(); !q->Eof(); q->Next()) {
            LinhaDeducao l;
            l.Ano = q->FieldByName(QStringLiteral("ANO"))->AsInteger();
            l.Mes = q->FieldByName(QStringLiteral("MES"))->AsInteger();
            l.IdReferencia = q->FieldByName(QStringLiteral("ID_REFERENCIA"))->AsInteger();
            // Here the accident insurance has its own column, VR_SAT, so it is neither derived as
            // a tenth nor tested against a date: 94.56 and 9.46 simply add up to 104.02.
            l.INSS = Centavos(q->FieldByName(QStringLiteral("VR_INSS_EMPREGADOR"))->AsFloat() +
                              q->FieldByName(QStringLiteral("VR_SAT"))->AsFloat());
            l.Referencia = ReferenciaSimples(l.IdReferencia);
            AcrescentaDeducao(fdm, cdsDeducaoIRRFPatronal, q.get(), l, ANoEmpregador, ACpfEmpregador, ano);
        }
    }
    // As in the GPS version, an empty list does not stop the report; only the move to the first
    // row is skipped.
    if (!cdsDeducaoIRRFPatronal->IsEmpty()) cdsDeducaoIRRFPatronal->First();
    const QString r = SaidaFormato(
        Caminho(AArquivo, QString::number(ano) + QStringLiteral("_Deducao_IRRF_Patronal_"), ANoEmpregador), AFormato,
        ADialogar, ACopias);
    cdsDeducaoIRRFPatronal->EmptyDataSet();
    return r;
}
