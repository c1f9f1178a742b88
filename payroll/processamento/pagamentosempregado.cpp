/*
 * Detects whether an employee's payments changed between a calculation and its save. A reading
 * holds, per payment table, the row count and the newest record version; the confirmation locks
 * the employee's row, reads again on the update transaction and throws an error naming the changes
 * if the two differ. The order matters: lock, read, compare, and only then may the caller write.
 * The kTipos table drives the query, the comparison and the wording, tying each database table to
 * its member in TPagamentosEmpregado.
 */
#include "payroll/processamento/pagamentosempregado.h"
#include "core/base/datas.h"
#include "core/base/numeros.h"
#include "core/dados/fbcliente.h"
#include "core/dados/uxdac.h"
#include "registers/calculos/pagamentosprocessados.h"
#include <QStringList>
#include <memory>

namespace {

// The lock, the second reading and the search for the changed row share this transaction, so the
// last two run while the lock is held.
const QString kUpdate = QStringLiteral("Update");

// Empty for a null date, which Ferias and Rescisao test to choose a shorter wording.
QString Data(const TField* f) { return f->IsNull() ? QString() : DateToStr(f->AsDateTime()); }
// `ano` and `mes` are column positions, not a year and a month: Salario passes 0 and 1 for "ANO,
// MES", Ferias 2 and 3.
TMesAno Mes(const TDataSet& d, int ano, int mes) { return {d.Fields(ano)->AsInteger(), d.Fields(mes)->AsInteger()}; }

// "o salário de 07/2025", "as férias de 01/07/2025 a 30/07/2025": a row of the kind
// as the user knows it, from the columns its kind names.
QString Salario(const TDataSet& d) { return QStringLiteral("o salário de ") + Mes(d, 0, 1).Texto(); }
QString Decimo(const TDataSet& d)
{
    return QStringLiteral("a %1ª parcela do 13º salário de %2").arg(d.Fields(0)->AsInteger()).arg(d.Fields(1)->AsInteger());
}
QString Ferias(const TDataSet& d)
{
    const QString inicio = Data(d.Fields(0)), fim = Data(d.Fields(1));
    // A vacation recorded without processing has its month only.
    if (inicio.isEmpty() || fim.isEmpty()) return QStringLiteral("as férias de ") + Mes(d, 2, 3).Texto();
    return QStringLiteral("as férias de %1 a %2").arg(inicio, fim);
}
QString Rescisao(const TDataSet& d)
{
    const QString data = Data(d.Fields(0));
    return data.isEmpty() ? QStringLiteral("a rescisão") : QStringLiteral("a rescisão de ") + data;
}

// The kinds of payment, in the order of TPagamentosEmpregado.
struct TipoPagamento {
    // Tabela and Colunas are pasted into the SQL text, so they must remain constants written here;
    // values go in as parameters.
    const char* Tabela;
    const char* Colunas;     // what Descricao reads
    // Reads the columns by position, so a change in the order of Colunas must be matched in this
    // function.
    QString (*Descricao)(const TDataSet&);
    // A pointer to member, so one loop can pick the same kind out of two readings.
    TPagamentosEmpregado::Tipo TPagamentosEmpregado::*Campo;
    // Fixed words, because a deleted row has no month or dates left to read.
    const char* Excluido;    // what an undone one is called
};
// The order here is also the order of the columns in LePagamentosEmpregado and of the phrases in
// the message.
const TipoPagamento kTipos[] = {
    {"SALARIO", "ANO, MES", Salario, &TPagamentosEmpregado::Salarios, "um salário dele"},
    {"DECIMO", "ID_PARCELA, ANO", Decimo, &TPagamentosEmpregado::Decimos, "uma parcela do 13º salário dele"},
    {"FERIAS_X", "DT_INI_FERIAS, DT_FIM_FERIAS, ANO, MES", Ferias, &TPagamentosEmpregado::Ferias, "férias dele"},
    {"RESCISAO", "DT_RESCISAO", Rescisao, &TPagamentosEmpregado::Rescisoes, "a rescisão dele"},
};

// The newest row of the kind written after `versao`; empty when none is left.
QString PagamentoGravado(TfxDAC& dac, const TipoPagamento& t, qint64 matricula, qint64 versao)
{
    // With `versao` 120 and rows at 110, 130 and 135, the row at 135 is described.
    const auto q = dac.AbreConsulta(QStringLiteral(" select first 1 %1 from %2  where MATRICULA = ? "
                                                   "   and RDB$RECORD_VERSION > ?  order by RDB$RECORD_VERSION desc ")
                                        .arg(QLatin1String(t.Colunas), QLatin1String(t.Tabela)),
                                    {matricula, versao}, kUpdate);
    return q->IsEmpty() ? QString() : t.Descricao(*q);
}

// What another save did to the employee's payments: "gravou o salário de 07/2025",
// "excluiu férias dele", joined.
QString Mudancas(TfxDAC& dac, qint64 matricula, const TPagamentosEmpregado& lidos, const TPagamentosEmpregado& agora)
{
    QStringList r;
    for (const TipoPagamento& t : kTipos) {
        const TPagamentosEmpregado::Tipo& antes = lidos.*t.Campo;
        const TPagamentosEmpregado::Tipo& depois = agora.*t.Campo;
        if (antes == depois) continue;
        // A higher version means a row was written; otherwise a difference can only come from rows
        // removed. From 2 rows at 120 to 3 at 135 gives "gravou", and from 2 at 120 to 1 at 120,
        // or to 1 at 90, gives "excluiu". Each kind yields one phrase, the save taking precedence.
        const QString gravado = depois.Versao > antes.Versao ? PagamentoGravado(dac, t, matricula, antes.Versao)
                                                             : QString();
        r << (gravado.isEmpty() ? QStringLiteral("excluiu ") + QString::fromUtf8(t.Excluido)
                                : QStringLiteral("gravou ") + gravado);
    }
    if (r.size() < 2) return r.value(0);
    // Three phrases become "a, b e c"; two become "a e b".
    const QString ultima = r.takeLast();
    return r.join(QStringLiteral(", ")) + QStringLiteral(" e ") + ultima;
}

QString Empregado(const QString& matricula, const QString& nome)
{
    return nome.trimmed().isEmpty() ? matricula : matricula + QStringLiteral(" - ") + nome.trimmed();
}

} // namespace

// When the other one commits while this one waits, the engine answers an update
// conflict and the row is free: taken again, it is this one's.
void TravaEmpregado(TfxDAC& dac, const QString& matricula, const QString& nome)
{
    // Converted outside the loop, so a registration that ChaveSQL refuses raises its own error and
    // not one about another workstation.
    const qint64 chave = ChaveSQL(matricula).toLongLong();
    for (int tentativa = 1;; ++tentativa) {
        try {
            std::unique_ptr<TADQuery> q;
            dac.InstanciaQuery(q, kUpdate, true);
            // Assigning the column to itself changes no value, but makes the engine hold the row
            // for this transaction until it ends.
            q->SetSQLText(QStringLiteral(" update EMPREGADO set SITUACAO = SITUACAO  where MATRICULA = ? "));
            q->Parametros = {chave};
            q->Reutiliza = true;
            q->ExecSQL();
            return;
        } catch (const ErroBanco& e) {
            // A lock timeout means the other side still holds the row after the wait, so trying
            // again at once is pointless; a plain update conflict means it has finished.
            const bool liberado = e.Contem(fb::isc_update_conflict) && !e.Contem(fb::isc_lock_timeout);
            // Conflicts on the first and second tries loop again; one on the third falls through
            // to the error below.
            if (liberado && tentativa < 3) continue;
            if (e.ConflitoGravacao()) throw PagamentoEmOutraEstacao(matricula, nome);
            throw;
        }
    }
}

TPagamentosEmpregado LePagamentosEmpregado(TfxDAC& dac, const QString& matricula, const QString& transacao)
{
    const qint64 chave = ChaveSQL(matricula).toLongLong();
    QStringList colunas;
    QVariantList valores;
    for (const TipoPagamento& t : kTipos) {
        // Both figures are needed: removing an older row lowers the count but not the newest
        // version, and saving a row again raises the version but not the count. An employee with
        // no rows of the kind gets 0 and 0.
        colunas << QStringLiteral("(select count(*) from %1 where MATRICULA = ?)").arg(QLatin1String(t.Tabela))
                << QStringLiteral("(select coalesce(max(RDB$RECORD_VERSION), 0) from %1 where MATRICULA = ?)")
                       .arg(QLatin1String(t.Tabela));
        // Twice, once for each "?" of the two subqueries.
        valores << chave << chave;
    }
    // RDB$DATABASE has a single row, so all the subqueries come back side by side in one record
    // from one statement.
    const auto q = dac.AbreConsulta(QStringLiteral(" select ") + colunas.join(QStringLiteral(", ")) +
                                        QStringLiteral("  from RDB$DATABASE "),
                                    valores, transacao);
    TPagamentosEmpregado r;
    r.Matricula = matricula.trimmed();
    int i = 0;
    // Takes the fields in the order in which the first loop added them, count and then version for
    // each kind.
    for (const TipoPagamento& t : kTipos) {
        (r.*t.Campo).Quantidade = q->Fields(i++)->AsInteger();
        (r.*t.Campo).Versao = q->Fields(i++)->AsLargeInt();
    }
    return r;
}

QString EmpregadoEmOutraEstacao(const QString& matricula, const QString& nome)
{
    return QStringLiteral("O empregado %1 está sendo processado em outra estação de trabalho.\r\n"
                          "Nada foi gravado para ele aqui. Processe-o de novo quando a outra estação terminar.")
        .arg(Empregado(matricula, nome));
}

EPagamentoNaoGravado PagamentoEmOutraEstacao(const QString& matricula, const QString& nome)
{
    // The first text stands alone as a message; the second omits the employee, for a log that
    // names him itself. The exception is only built here, and the caller throws it.
    return EPagamentoNaoGravado(EmpregadoEmOutraEstacao(matricula, nome),
                                QStringLiteral("sendo processado em outra estação de trabalho; nada foi gravado para "
                                               "ele aqui: processe-o de novo quando a outra estação terminar"));
}

void ConfirmaPagamentosEmpregado(TfxDAC& dac, const QString& matricula, const QString& nome,
                                 const std::optional<TPagamentosEmpregado>& lidos)
{
    TravaEmpregado(dac, matricula, nome);
    // The lock is taken even with nothing to compare, so saves still run one after the other. A
    // reading of another employee is ignored, not treated as a difference.
    if (!lidos || lidos->Matricula != matricula.trimmed()) return;
    // Read on the update transaction, after the lock: what every save of the
    // employee committed before it.
    const TPagamentosEmpregado agora = LePagamentosEmpregado(dac, matricula, kUpdate);
    // Both registrations are trimmed and equal by now, so only the payment figures can differ.
    if (agora == *lidos) return;
    const QString mudancas = Mudancas(dac, ChaveSQL(matricula).toLongLong(), *lidos, agora);
    // Nothing is rolled back here: the row stays locked until the caller ends the update
    // transaction.
    throw EPagamentoNaoGravado(
        QStringLiteral("Enquanto este pagamento do empregado %1 era calculado, outra estação ou janela %2.\r\n"
                       "Nada foi gravado para ele aqui. Processe-o de novo.")
            .arg(Empregado(matricula, nome), mudancas),
        QStringLiteral("outra estação ou janela %1 enquanto este pagamento era calculado; nada foi gravado para ele "
                       "aqui: processe-o de novo")
            .arg(mudancas));
}
