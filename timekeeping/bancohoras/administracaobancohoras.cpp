/*
 * Reads and changes an employee's BANCO_HORAS rows. The read builds one record per row through the
 * read data set, with nulls turned into zeros. The two writes build their SQL as text and pass it
 * as a lambda to a shared transaction wrapper, so each call commits or rolls back as a whole. Days
 * are cut to midnight on the way in and out, which keeps a time of day from spoiling the match on
 * DATA.
 */
#include "timekeeping/bancohoras/administracaobancohoras.h"
#include "core/base/numeros.h"
#include "core/dac/udac.h"
#include "platform/excecao.h"
#include "core/dados/fbcliente.h"
#include <cmath>

namespace {

const QString kUpdate = QStringLiteral("Update");

// Runs the writes in the module's update transaction and commits; any failure
// rolls back and raises the hour bank's message.
template <typename F>
void EmTransacao(TfDAC& dac, F&& escreve)
{
    try {
        // Starting inside the try means that a failed start also takes the rollback path and
        // reaches the caller with the same message as a failed write.
        dac.StartUpdateTransaction();
        escreve();
        dac.CommitUpdateTransaction();
    } catch (const std::exception& e) {
        qWarning("Banco de horas: %s", e.what());
        // The rollback can itself throw, for example when the connection is gone. That second
        // error is swallowed so that the caller still gets the reason of the first one.
        try {
            dac.RollbackUpdateTransaction();
        } catch (const std::exception&) {
        }
        throw Exception(MensagemComMotivo(QStringLiteral("Erro ao processar banco de horas!"), e));
    }
}

// A null date becomes 0, the value the row structure uses for "none"; any other loses its time of
// day.
TDateTime Data(const TField* f) { return f->IsNull() ? 0 : std::trunc(f->AsDateTime()); }
double Numero(const TField* f) { return f->IsNull() ? 0 : f->AsFloat(); }

} // namespace

QList<TLinhaBancoHorasEmpregado> LeBancoHorasEmpregado(TfDAC& dac, const QString& AMatricula)
{
    QList<TLinhaBancoHorasEmpregado> linhas;
    std::unique_ptr<TADQuery> q = dac.GetSelectDataSet(
        QStringLiteral("select DATA, DIA_SEMANA, OCORRENCIA, SITUACAO, SALDO_HORAS_1, SALDO_HORAS_2, "
                       "DT_VENCIMENTO, DT_REFERENCIA from BANCO_HORAS where MATRICULA = ") +
            ChaveSQL(AMatricula) + QStringLiteral(" order by DATA"),
        QStringLiteral("Default"));
    for (q->First(); !q->Eof(); q->Next()) {
        TLinhaBancoHorasEmpregado l;
        l.Data = Data(q->FieldByName(QStringLiteral("DATA")));
        l.DiaSemana = q->FieldByName(QStringLiteral("DIA_SEMANA"))->AsString().trimmed();
        l.Ocorrencia = q->FieldByName(QStringLiteral("OCORRENCIA"))->AsString().trimmed();
        l.Situacao = q->FieldByName(QStringLiteral("SITUACAO"))->AsString().trimmed();
        // The two period balances are added before rounding, and a null one counts as 0: 1.25 and
        // null give 1.25.
        l.SaldoHoras = ArredondaValor(Numero(q->FieldByName(QStringLiteral("SALDO_HORAS_1"))) +
                                          Numero(q->FieldByName(QStringLiteral("SALDO_HORAS_2"))),
                                      2);
        l.DtVencimento = Data(q->FieldByName(QStringLiteral("DT_VENCIMENTO")));
        l.DtReferencia = Data(q->FieldByName(QStringLiteral("DT_REFERENCIA")));
        linhas << l;
    }
    return linhas;
}

void ExcluiOcorrenciaBancoHoras(TfDAC& dac, const QString& AMatricula, TDateTime AData)
{
    EmTransacao(dac, [&] {
        dac.ComandoExecute(QStringLiteral("delete from BANCO_HORAS where MATRICULA = ") + ChaveSQL(AMatricula) +
                               QStringLiteral(" and DATA = ") + DataSQL(std::trunc(AData)),
                           kUpdate);
    });
}

void CompensaDiasBancoHoras(TfDAC& dac, const QString& AMatricula, const QList<TDateTime>& ADias,
                            TDateTime ADtReferencia)
{
    // Leaves before a transaction is opened, so an empty selection costs no database work.
    if (ADias.isEmpty()) return;
    const bool compensa = ADtReferencia != 0;
    const QString matricula = ChaveSQL(AMatricula);
    const QString situacao = TextoSQL(compensa ? QStringLiteral("Compensado") : QStringLiteral("Pendente"));
    // The unquoted null goes into the SQL as a keyword and clears a reference day left by an
    // earlier compensation.
    const QString referencia = compensa ? DataSQL(std::trunc(ADtReferencia)) : QStringLiteral("null");
    EmTransacao(dac, [&] {
        // Matching on MATRICULA and DATA updates the day's row if it exists and touches just
        // SITUACAO and DT_REFERENCIA. A day without a row is inserted with these four columns
        // alone. A repeated day in the list simply writes the same values again.
        for (TDateTime dia : ADias)
            dac.ComandoExecute(QStringLiteral("update or insert into BANCO_HORAS (MATRICULA, DATA, SITUACAO, "
                                              "DT_REFERENCIA) values (") +
                                   matricula + QStringLiteral(", ") + DataSQL(std::trunc(dia)) +
                                   QStringLiteral(", ") + situacao + QStringLiteral(", ") + referencia +
                                   QStringLiteral(") matching (MATRICULA, DATA)"),
                               kUpdate);
    });
}
