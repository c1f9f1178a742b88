/*
 * Writes the rest-loss rows and the justifications in FALTA and lists the rows still unjustified.
 * Commands are put together from shared pieces: one gives the employee's `from` and `where`, the
 * other the `update` that marks a row justified, and callers add their own conditions.
 * RegistraPerdaRepouso needs the absence's row saved or deleted first, in the same open
 * transaction, since it counts what is left. The two justifying functions open and close a
 * transaction themselves. When a write fails, the database's error goes to the log and the caller
 * gets an Exception with the step's message.
 */
#include "timekeeping/faltas/faltasbanco.h"
#include "core/base/numeros.h"
#include "core/dac/udac.h"
#include "platform/excecao.h"
#include <cmath>

namespace {

// Names the transaction a command runs in. Reads under kUpdate see rows that transaction has
// written but not yet committed, which the counts below depend on.
const QString kUpdate = QStringLiteral("Update");
const QString kDefault = QStringLiteral("Default");

// Runs the writes in the update transaction and commits; any failure rolls back and
// raises `erro`.
template <typename F>
auto EmTransacao(TfDAC& dac, const QString& erro, F&& escreve)
{
    try {
        dac.StartUpdateTransaction();
        // The result is held until the commit succeeds, so `escreve` has to return a value.
        auto r = escreve();
        dac.CommitUpdateTransaction();
        return r;
    } catch (const std::exception& e) {
        qWarning("Faltas: %s", e.what());
        // A failure of the rollback itself is swallowed, so the caller still gets `erro`.
        try {
            dac.RollbackUpdateTransaction();
        } catch (const std::exception&) {
        }
        throw Exception(erro);
    }
}

QString DoEmpregado(const QString& matricula)
{
    // Starts with a space and leaves the `where` open: callers put `select` or `delete` before it
    // and further ` and` conditions after it.
    return QStringLiteral(" from FALTA where MATRICULA = ") + ChaveSQL(matricula);
}

// Has no `where`: the caller must add one, or the update would reach the whole table.
QString Justifica(const QString& justificativa)
{
    return QStringLiteral("update FALTA set IC_JUSTIFICATIVA = 'S', JUSTIFICATIVA = ") + TextoSQL(justificativa);
}

} // namespace

// Example: an absence on 07/06/2023 points to the rest day 11/06/2023 and costs it. The count
// gives 1 and nothing stands on the 11th, so the row is written (Gravada). Once that absence is
// deleted the count gives 0, and the row on the 11th goes too (Eliminada).
TPerdaRepouso RegistraPerdaRepouso(TfDAC& dac, const QString& matricula, TDateTime repouso, bool regrava)
{
    const QString chave = ChaveSQL(matricula);
    const QString dia = DataSQL(std::trunc(repouso));
    // What stands on the rest day and whether the week still costs it are read in
    // the transaction that writes.
    enum class Passo { Ler, Eliminar, Gravar };
    Passo passo = Passo::Ler;
    try {
        // A rest-loss row points to its own date, so `DATA <` and IC_REPOUSO 'N' both keep it from
        // counting as a reason for itself.
        const int custam = dac.ComandoSelectInt(
            QStringLiteral("select count(*)") + DoEmpregado(matricula) + QStringLiteral(" and DT_REPOUSO = ") + dia +
                QStringLiteral(" and DATA < ") + dia + QStringLiteral(" and IC_REPOUSO = 'N' and IC_DSR = 'S'"),
            kUpdate);
        const QString existente =
            dac.ComandoSelect(QStringLiteral("select coalesce(IC_REPOUSO, '')") + DoEmpregado(matricula) +
                                  QStringLiteral(" and DATA = ") + dia,
                              kUpdate);
        // A null mark is read as empty text, so the text alone does not settle whether a row
        // exists; the count does.
        const bool temLinha = dac.ComandoSelectInt(QStringLiteral("select count(*)") + DoEmpregado(matricula) +
                                                       QStringLiteral(" and DATA = ") + dia,
                                                   kUpdate) > 0;
        const bool ehPerda = temLinha && existente.trimmed() == QLatin1String("S");
        TPerdaRepouso r = TPerdaRepouso::Mantida;
        if (custam == 0) {
            if (ehPerda) {
                // Set before the write, so that the handler below knows which message applies.
                passo = Passo::Eliminar;
                dac.ComandoExecute(QStringLiteral("delete") + DoEmpregado(matricula) + QStringLiteral(" and DATA = ") +
                                       dia + QStringLiteral(" and IC_REPOUSO = 'S'"),
                                   kUpdate);
                r = TPerdaRepouso::Eliminada;
            }
        } else if (temLinha && !ehPerda) {
            // Tested before `regrava`, so even a forced rewrite leaves an absence or lateness
            // recorded on the rest day untouched.
            r = TPerdaRepouso::Ocupada;
        } else if (regrava || !temLinha) {
            // Without `regrava` an existing rest-loss row falls through as Mantida and keeps any
            // justification it has.
            passo = Passo::Gravar;
            dac.ComandoExecute(
                QStringLiteral("update or insert into FALTA (MATRICULA, DATA, IC_JUSTIFICATIVA, JUSTIFICATIVA, "
                               "IC_REPOUSO, DT_REPOUSO, QT_MINUTOS, QT_HORAS, IC_DSR) values (") +
                    chave + QStringLiteral(", ") + dia + QStringLiteral(", 'N', ") + TextoSQL(kTextoPerdaRepouso) +
                    QStringLiteral(", 'S', ") + dia + QStringLiteral(", 0, 0, 'S') matching (MATRICULA, DATA)"),
                kUpdate);
            r = TPerdaRepouso::Gravada;
        }
        return r;
    } catch (const std::exception& e) {
        qWarning("Perda do repouso: %s", e.what());
        // A failure while still reading also gets the "registrar" message.
        throw Exception(passo == Passo::Eliminar ? QStringLiteral("Erro ao eliminar perda do repouso remunerado!")
                                                 : QStringLiteral("Erro ao registrar perda do repouso remunerado!"));
    }
}

QString TFaltaNaoJustificada::Texto() const
{
    const QString data = DateToStr(Data);
    return Repouso ? data + QStringLiteral(" - Dia de Repouso Remunerado") : data;
}

QList<TFaltaNaoJustificada> ListaFaltasNaoJustificadas(TfDAC& dac, const QString& matricula,
                                                       const QString& dtInicial, const QString& dtFinal)
{
    QList<TFaltaNaoJustificada> lista;
    auto q = dac.GetSelectDataSet(QStringLiteral("select DATA, IC_REPOUSO") + DoEmpregado(matricula) +
                                      QStringLiteral(" and DATA between ") + DataTextoSQL(dtInicial) +
                                      QStringLiteral(" and ") + DataTextoSQL(dtFinal) +
                                      QStringLiteral(" and IC_JUSTIFICATIVA = 'N' order by MATRICULA, DATA"),
                                  kDefault);
    for (q->First(); !q->Eof(); q->Next()) {
        TFaltaNaoJustificada f;
        f.Data = std::trunc(q->FieldByName(QStringLiteral("DATA"))->AsDateTime());
        f.Repouso = q->FieldByName(QStringLiteral("IC_REPOUSO"))->AsString().trimmed() != QLatin1String("N");
        lista << f;
    }
    return lista;
}

void JustificaFaltas(TfDAC& dac, const QString& matricula, const QList<TDateTime>& faltas,
                     const QList<TDateTime>& repousos, const QString& justificativa)
{
    const QString chave = ChaveSQL(matricula);
    // The message changes with the step, which is why this function handles its transaction itself
    // instead of passing one fixed text to EmTransacao.
    QString erro = QStringLiteral("Erro ao atualizar dias de falta selecionados!");
    try {
        dac.StartUpdateTransaction();
        for (TDateTime d : faltas)
            dac.ComandoExecute(Justifica(justificativa) + QStringLiteral(" where MATRICULA = ") + chave +
                                   QStringLiteral(" and DATA = ") + DataSQL(std::trunc(d)),
                               kUpdate);
        // From here on, a failure of the commit is reported with this message too.
        erro = QStringLiteral("Erro ao atualizar faltas de repouso remunerado!");
        for (TDateTime r : repousos) {
            const QString dia = DataSQL(std::trunc(r));
            // Read in the same transaction, so the justifications just made count. An
            // absence that does not cost the rest does not keep it unjustified.
            const int abertas = dac.ComandoSelectInt(
                QStringLiteral("select count(*)") + DoEmpregado(matricula) +
                    QStringLiteral(" and IC_JUSTIFICATIVA = 'N' and IC_REPOUSO = 'N' and IC_DSR = 'S'"
                                   " and DT_REPOUSO = ") +
                    dia,
                kUpdate);
            // Example: absences on 07/06 and 08/06 both cost the rest of 11/06. With only the 7th
            // justified the count is 1 and the rest-loss row stays open; with both it is 0 and the
            // row is justified.
            if (abertas == 0)
                dac.ComandoExecute(Justifica(justificativa) + QStringLiteral(" where MATRICULA = ") + chave +
                                       QStringLiteral(" and DATA = ") + dia + QStringLiteral(" and IC_REPOUSO = 'S'"),
                                   kUpdate);
        }
        dac.CommitUpdateTransaction();
    } catch (const std::exception& e) {
        qWarning("Justificativa: %s", e.what());
        try {
            dac.RollbackUpdateTransaction();
        } catch (const std::exception&) {
        }
        throw Exception(erro);
    }
}

void JustificaRepousos(TfDAC& dac, const QString& matricula, const QList<TDateTime>& repousos,
                       const QString& justificativa)
{
    const QString chave = ChaveSQL(matricula);
    // Matching on DT_REPOUSO takes in the rest-loss row, which points to itself, along with its
    // absences, so no count of open ones is needed.
    EmTransacao(dac, QStringLiteral("Erro ao atualizar falta do repouso remunerado!"), [&] {
        for (TDateTime r : repousos)
            dac.ComandoExecute(Justifica(justificativa) + QStringLiteral(" where MATRICULA = ") + chave +
                                   QStringLiteral(" and DT_REPOUSO = ") + DataSQL(std::trunc(r)),
                               kUpdate);
        // Only there because EmTransacao stores the callback's result; the value is not used.
        return true;
    });
}
