/*
 * Reads saved payslips, sums the tax guides of a month, and deletes a processed salary month or
 * 13th-salary instalment together with its guides. The value of tipo steers which table, key and
 * reference number go into the SQL text. Reads run on the read transaction, while ExcluiHistorico
 * builds its script first, then opens an update transaction, locks the employee, asks the caller's
 * objection again and runs the script. LinhasContrachequeHistorico and
 * ImpedimentoComEmpregadoTravado also serve the vacation and termination code, so a change to
 * either reaches those deletions and payslips too.
 */
#include "payroll/historico/historicofolha.h"
#include "payroll/processamento/pagamentosempregado.h"
#include "core/dac/referenciaspensao.h"
#include "core/base/datahora.h"
#include "core/base/numeros.h"
#include "core/dac/udac.h"
#include "platform/excecao.h"
#include "core/dados/fbcliente.h"
#include <memory>

namespace {

// These names choose the transaction a statement runs on: kDefault for the reads, kUpdate for the
// deletion.
const QString kDefault = QStringLiteral("Default");
const QString kUpdate = QStringLiteral("Update");

bool Decimo(THistoricoFolha tipo) { return tipo == THistoricoFolha::Decimo; }
// Salarios has no case of its own and takes the default, "1". The result is pasted into the SQL as
// a bare number.
QString Referencia(THistoricoFolha tipo)
{
    switch (tipo) {
    case THistoricoFolha::Decimo: return QStringLiteral("3");
    case THistoricoFolha::Ferias: return QStringLiteral("2");
    case THistoricoFolha::Rescisoes: return QStringLiteral("4");
    default: return QStringLiteral("1");
    }
}

// The conditions of a guide paid in a month under the family's reference.
QString RecolhimentoGuia(THistoricoFolha tipo, const QString& matricula, int ano, int mes)
{
    // Chosen by the month of payment, not the month the guide refers to: a guide for May 2024 paid
    // in June is found with ano 2024 and mes 6.
    return QStringLiteral("   where MATRICULA        = ") + ChaveSQL(matricula) +
           QStringLiteral("    and ANO_RECOLHIMENTO = ") + QString::number(ano) +
           QStringLiteral("    and MES_RECOLHIMENTO = ") + QString::number(mes) +
           QStringLiteral("    and ID_REFERENCIA    = ") + Referencia(tipo) + u' ';
}

// The guide selects are aggregates without a group by, so they return one row even when no guide
// matches. The max is then null, which becomes an empty text here instead of a zero date.
QString Vencimento(TADQuery& q)
{
    TField* f = q.FieldByName(QStringLiteral("DT_VENCIMENTO"));
    return f->IsNull() ? QString() : DateToStr(f->AsDateTime());
}

// campo must be an alias the select really contains. A column added under a condition has to be
// read under the same condition.
double Soma(TADQuery& q, const char* campo) { return q.FieldByName(QString::fromLatin1(campo))->AsFloat(); }

} // namespace

// Columns beyond those read here, such as the key, may be in the select and are ignored; no match
// gives an empty vector. The codes are trimmed so that padding cannot upset comparisons, while the
// description is kept as stored.
std::vector<TLinhaContracheque> LinhasContrachequeHistorico(TfDAC& dac, const QString& sql)
{
    std::unique_ptr<TADQuery> q = dac.GetSelectDataSet(sql, kDefault);
    std::vector<TLinhaContracheque> r;
    for (q->First(); !q->Eof(); q->Next()) {
        TLinhaContracheque linha;
        linha.Id = q->FieldByName(QStringLiteral("ID_ITEM"))->AsInteger();
        linha.Rubrica = q->FieldByName(QStringLiteral("ID_RUBRICA"))->AsString().trimmed();
        linha.Descricao = q->FieldByName(QStringLiteral("DESCRICAO"))->AsString();
        linha.Valor = q->FieldByName(QStringLiteral("VR_RUBRICA"))->AsFloat();
        linha.DC = q->FieldByName(QStringLiteral("DC"))->AsString().trimmed();
        linha.Tributacao = q->FieldByName(QStringLiteral("TRIBUTACAO"))->AsString().trimmed();
        r.push_back(linha);
    }
    return r;
}

// A 13th payslip is found by employee, instalment and year; MES is selected but not filtered on.
// Every other tipo reads CONTRACHEQUE_SALARIO, so vacation and termination payslips go through
// ContrachequeFeriasHistorico and VerbasRescisaoHistorico instead.
std::vector<TLinhaContracheque> ContrachequeHistorico(TfDAC& dac, THistoricoFolha tipo, const TLinhaHistorico& l)
{
    const QString m = ChaveSQL(l.Matricula);
    QString sql;
    if (Decimo(tipo))
        sql = QStringLiteral(" select MATRICULA,         ID_PARCELA,         ANO,         MES,         ID_ITEM,"
                             "         ID_RUBRICA,         VR_RUBRICA,         DESCRICAO,         DC,"
                             "         TRIBUTACAO    from CONTRACHEQUE_DECIMO A   where MATRICULA  = ") +
              m + QStringLiteral("    and ID_PARCELA = ") + QString::number(l.Parcela) +
              QStringLiteral("    and ANO        = ") + QString::number(l.Ano) +
              QStringLiteral("  order by MATRICULA,            ID_PARCELA,            ANO,            ID_ITEM ");
    else
        sql = QStringLiteral(" select MATRICULA,         ANO,         MES,         ID_ITEM,         ID_RUBRICA,"
                             "         VR_RUBRICA,         DESCRICAO,         DC,         TRIBUTACAO"
                             "    from CONTRACHEQUE_SALARIO   where MATRICULA = ") +
              m + QStringLiteral("    and ANO       = ") + QString::number(l.Ano) +
              QStringLiteral("    and MES       = ") + QString::number(l.Mes) +
              QStringLiteral("  order by MATRICULA,            ANO,            MES,            ID_ITEM ");
    return LinhasContrachequeHistorico(dac, sql);
}

// The select is put together in pieces because its columns depend on tipo. What is not selected
// stays 0 in the result: SalarioFamilia for the 13th, INSSEmpregado for the 13th and the
// termination. Ferias takes the same path as Salarios, with reference 2 in the filter.
TSomaGPS SomaGPSHistorico(TfDAC& dac, THistoricoFolha tipo, const QString& matricula, int ano, int mes)
{
    QString sql = QStringLiteral(" select max(DT_VENCIMENTO)                    as DT_VENCIMENTO"
                                 "       , coalesce(sum(VR_GPS), 0)              as VR_GPS");
    if (!Decimo(tipo)) sql += QStringLiteral("       , coalesce(sum(VR_SALARIO_FAMILIA), 0)  as VR_SF");
    sql += QStringLiteral("       , coalesce(sum(VR_MULTA + VR_JUROS), 0) as VR_MULTA");
    const bool rescisao = tipo == THistoricoFolha::Rescisoes;
    if (!Decimo(tipo) && !rescisao)
        sql += QStringLiteral("       , coalesce(sum(VR_INSS_EMPREGADO), 0)   as VR_INSS_EMPREGADO");
    sql += QStringLiteral("    from GPS");
    // The termination's guide is the one of its own month, wherever it is paid.
    if (rescisao)
        sql += QStringLiteral("   where MATRICULA      = ") + ChaveSQL(matricula) +
               QStringLiteral("    and ANO_REFERENCIA = ") + QString::number(ano) +
               QStringLiteral("    and MES_REFERENCIA = ") + QString::number(mes) +
               QStringLiteral("    and ID_REFERENCIA  = 4 ");
    else
        sql += RecolhimentoGuia(tipo, matricula, ano, mes);
    std::unique_ptr<TADQuery> q = dac.GetSelectDataSet(sql, kDefault);
    TSomaGPS s;
    s.Vencimento = Vencimento(*q);
    // Rounding comes once, after the rows are added, so the rounding errors of single rows do not
    // pile up.
    s.Valor = ArredondaValor(Soma(*q, "VR_GPS"), 2);
    s.Multa = ArredondaValor(Soma(*q, "VR_MULTA"), 2);
    // This condition and the next mirror the ones that added the columns to the select; change
    // them together.
    if (!Decimo(tipo)) s.SalarioFamilia = ArredondaValor(Soma(*q, "VR_SF"), 2);
    if (!Decimo(tipo) && !rescisao) s.INSSEmpregado = ArredondaValor(Soma(*q, "VR_INSS_EMPREGADO"), 2);
    return s;
}

// inssEmpregado and the month matter only for Salarios; the other types are answered without going
// to the database.
QString CodigoGPSHistorico(TfDAC& dac, THistoricoFolha tipo, const QString& matricula, int ano, int mes,
                           double inssEmpregado)
{
    if (tipo != THistoricoFolha::Salarios) return QStringLiteral("1600");
    return dac.CodigoGPSSalario(matricula, ano, mes, inssEmpregado);
}

// VR_TOTAL is added up in the database and rounded by itself. With amounts held to more than two
// decimals it can differ by a cent from the rounded parts: 10.004, 1.004 and 1.004 come out as
// 10.00, 1.00 and 1.00, but the total as 12.01.
TSomaDARF SomaDARFHistorico(TfDAC& dac, THistoricoFolha tipo, const QString& matricula, int ano, int mes)
{
    const QString sql = QStringLiteral(" select max(DT_VENCIMENTO)                  as DT_VENCIMENTO"
                                       "       , coalesce(sum(VR_PRINCIPAL), 0)      as VR_PRINCIPAL"
                                       "       , coalesce(sum(VR_MULTA), 0)          as VR_MULTA"
                                       "       , coalesce(sum(VR_JUROS_ENCARGOS), 0) as VR_JUROS"
                                       "       , coalesce(sum(VR_PRINCIPAL + VR_MULTA + VR_JUROS_ENCARGOS), 0)"
                                       "                                             as VR_TOTAL"
                                       "    from DARF") +
                        RecolhimentoGuia(tipo, matricula, ano, mes);
    std::unique_ptr<TADQuery> q = dac.GetSelectDataSet(sql, kDefault);
    TSomaDARF s;
    s.Vencimento = Vencimento(*q);
    s.Principal = ArredondaValor(Soma(*q, "VR_PRINCIPAL"), 2);
    s.Multa = ArredondaValor(Soma(*q, "VR_MULTA"), 2);
    s.Juros = ArredondaValor(Soma(*q, "VR_JUROS"), 2);
    s.Total = ArredondaValor(Soma(*q, "VR_TOTAL"), 2);
    return s;
}

// Only the period and the instalment of l are used, not its Matricula. Unlike
// ContrachequeHistorico, the 13th is filtered by month too, so an employee whose instalment was
// filed under another month is left out.
QStringList MatriculasImprimirTodos(TfDAC& dac, THistoricoFolha tipo, const TLinhaHistorico& l)
{
    QString sql;
    if (Decimo(tipo))
        sql = QStringLiteral(" select distinct(MATRICULA) from decimo   where ANO        = ") + QString::number(l.Ano) +
              QStringLiteral("    and MES        = ") + QString::number(l.Mes) +
              QStringLiteral("    and ID_PARCELA = ") + QString::number(l.Parcela);
    else
        sql = QStringLiteral(" select distinct(MATRICULA) from salario   where ANO = ") + QString::number(l.Ano) +
              QStringLiteral("    and MES = ") + QString::number(l.Mes);
    std::unique_ptr<TADQuery> q = dac.GetSelectDataSet(sql, kDefault);
    QStringList r;
    for (q->First(); !q->Eof(); q->Next()) r << q->FieldByName(QStringLiteral("MATRICULA"))->AsString().trimmed();
    return r;
}

// A salary month gives 7 statements, the 13th's advance 3 and its second instalment 6. Any tipo
// but Decimo is handled as a salary month, so vacation and termination rows must not come here:
// they have ComandosExclusaoFerias and ComandosExclusaoRescisao.
QStringList ComandosExclusaoHistorico(THistoricoFolha tipo, const TLinhaHistorico& l)
{
    const QString m = ChaveSQL(l.Matricula);
    const QString y = QString::number(l.Ano);
    const QString mes = QString::number(l.Mes);
    // referencia brings its own operator, as in "= 3 ". Rows are matched by the month they refer
    // to, so a guide paid in a later month is deleted as well.
    auto guia = [&](const char* tabela, const QString& referencia) {
        return QStringLiteral(" delete from ") + QString::fromLatin1(tabela) +
               QStringLiteral("   where MATRICULA      = ") + m + QStringLiteral("    and ANO_REFERENCIA = ") + y +
               QStringLiteral("    and MES_REFERENCIA = ") + mes + QStringLiteral("    and ID_REFERENCIA  ") +
               referencia + QStringLiteral(";");
    };
    QStringList r;
    if (!Decimo(tipo)) {
        r << QStringLiteral(" delete from SALARIO   where MATRICULA = ") + m + QStringLiteral("    and ANO       = ") +
                 y + QStringLiteral("    and MES       = ") + mes + QStringLiteral(";");
        for (const char* tabela : {"GPS", "DARF", "FGTS", "PENSAO"}) r << guia(tabela, QStringLiteral("= 1 "));
        r << QStringLiteral(" delete from SIMPLES   where MATRICULA      = ") + m +
                 QStringLiteral("    and ANO            = ") + y + QStringLiteral("    and MES            = ") + mes +
                 QStringLiteral("    and ID_REFERENCIA  = 10 ;");
        return r;
    }
    // Each instalment its own rows: the other one's stay with its DECIMO row.
    const bool segunda = l.Parcela == 2;
    // DECIMO and SIMPLES rows are matched by year alone, but the guide rows need the month as
    // well. l.Mes therefore has to be the month the instalment was filed under, or its guides stay
    // behind.
    r << QStringLiteral(" delete from DECIMO   where MATRICULA  = ") + m + QStringLiteral("    and ID_PARCELA = ") +
             QString::number(l.Parcela) + QStringLiteral("    and ANO        = ") + y + QStringLiteral(";");
    if (segunda)
        for (const char* tabela : {"GPS", "DARF"}) r << guia(tabela, QStringLiteral("= 3 "));
    r << guia("FGTS", segunda ? QStringLiteral("= 7 ") : QStringLiteral("= 3 "));
    if (segunda) r << guia("PENSAO", QStringLiteral("= %1 ").arg(kReferenciaPensaoDecimo));
    r << QStringLiteral(" delete from SIMPLES   where MATRICULA      = ") + m +
             QStringLiteral("    and ANO            = ") + y + QStringLiteral("    and ID_REFERENCIA  = ") +
             (segunda ? QStringLiteral("22") : QStringLiteral("21")) + QStringLiteral(" ;");
    return r;
}

// Works inside the transaction the caller has started. The lock comes before the question, since a
// save could otherwise slip in between the answer and the deletes. After a non-empty result the
// transaction is gone, and the caller has to return without executing or committing. An exception
// other than EPagamentoNaoGravado passes through with the transaction still open, for the caller's
// catch to undo.
QString ImpedimentoComEmpregadoTravado(TfDAC& dac, const QString& matricula,
                                       const std::function<QString()>& impedimento)
{
    QString texto;
    try {
        TravaEmpregado(dac, matricula, QString());
        // Without a callback only the lock can refuse, as when ExcluiRescisao calls.
        texto = impedimento ? impedimento() : QString();
    } catch (const EPagamentoNaoGravado&) {
        // Still held after the wait: the other save may count this payment.
        texto = QStringLiteral("O empregado %1 está sendo processado em outra estação de trabalho: nada foi "
                               "excluído.\r\nExclua o registro de novo quando a outra estação terminar.")
                    .arg(matricula.trimmed());
    }
    if (!texto.isEmpty()) dac.RollbackUpdateTransaction();
    return texto;
}

// A refusal comes back as text and a failure as an exception, so a caller that ignores the result
// would take a refused deletion for a completed one.
QString ExcluiHistorico(TfDAC& dac, THistoricoFolha tipo, const TLinhaHistorico& l,
                        const std::function<QString()>& impedimento)
{
    // Built before the transaction opens, so the employee is held locked only for the question and
    // the deletes.
    const QStringList comandos = ComandosExclusaoHistorico(tipo, l);
    std::unique_ptr<TADCommand> cmd;
    dac.InstanciaCommand(cmd, kUpdate, false);
    cmd->SetCommandText(comandos.join(u'\n'));
    try {
        dac.StartUpdateTransaction();
        // A later payment saved since the window looked (another window or
        // workstation) may have counted this one.
        if (const QString texto = ImpedimentoComEmpregadoTravado(dac, l.Matricula, impedimento); !texto.isEmpty())
            return texto;
        // The whole script runs before the commit, so the processing row and its guides go
        // together or not at all.
        dac.ComandoExecute(cmd.get());
        dac.CommitUpdateTransaction();
    } catch (const std::exception& e) {
        // A refusal has already returned above with its rollback done; what arrives here is a
        // failure in one of the steps.
        dac.RollbackUpdateTransaction();
        throw Exception(MensagemComMotivo(QStringLiteral("Erro ao excluir o registro!"), e));
    }
    return {};
}
