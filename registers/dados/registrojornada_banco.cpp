/*
 * Reads single times of an employee's weekly schedule and replaces or deletes the whole schedule.
 * A write is first built as a list of Etapa, each a statement with its error text, and
 * ExecutaEtapas then runs the list in order in one update transaction. The order matters: the old
 * rows are deleted before new ones are inserted.
 */
#include "registers/dados/registrojornada_banco.h"
#include "core/base/numeros.h"
#include "core/dados/uxdac.h"
#include "platform/excecao.h"

namespace {

const QString kUpdate = QStringLiteral("Update");

// The statements of one write, each with the text that names it when it fails.
struct Etapa {
    QString sql;
    QString erro;
};

// erro always holds the text for the step under way, so the handler can tell the user which one
// failed.
void ExecutaEtapas(TfxDAC& dac, const QList<Etapa>& etapas, const QString& erroConclusao)
{
    // Starting the transaction can fail before any statement runs; the first step's text is then
    // the one raised.
    QString erro = etapas.isEmpty() ? erroConclusao : etapas.first().erro;
    try {
        dac.StartUpdateTransaction();
        for (const Etapa& e : etapas) {
            erro = e.erro;
            dac.ComandoExecute(e.sql, kUpdate);
        }
        // From here on a failure belongs to the commit and not to the last statement.
        erro = erroConclusao;
        dac.CommitUpdateTransaction();
    } catch (const std::exception& e) {
        // The database's own message goes only to the log, as the exception raised below carries
        // just the step's text.
        qWarning("Jornada: %s", e.what());
        // A rollback that fails too must not replace the error of the step that caused it.
        try {
            dac.RollbackUpdateTransaction();
        } catch (const std::exception&) {
        }
        throw Exception(erro);
    }
}

Etapa EliminaAnterior(const QString& n)
{
    return {QStringLiteral("delete from JORNADA where MATRICULA = ") + n,
            QStringLiteral("Erro ao eliminar jornada anterior!")};
}

// Only updates the employee's row; the hours are rounded to four decimals, the same number the SQL
// text is written with.
Etapa AtualizaCarga(const QString& n, double carga)
{
    return {QStringLiteral("update EMPREGADO set CARGA_HORARIA_SEMANAL = ") + ValorSQL(ArredondaValor(carga, 4), 4) +
                QStringLiteral(" where MATRICULA = ") + n,
            QStringLiteral("Erro ao atualizar o registro do empregado!")};
}

Etapa InsereDia(const QString& n, const QString& dia, const TRegJornadaDia& d)
{
    return {QStringLiteral("insert into JORNADA (MATRICULA, DIA_SEMANA, ENT_1, SAI_1, ENT_2, SAI_2) values ( ") + n +
                QStringLiteral(" , ") + TextoSQL(dia) + QStringLiteral(" , ") + TextoSQL(d.Ent1.trimmed()) +
                QStringLiteral(" , ") + TextoSQL(d.Sai1.trimmed()) + QStringLiteral(" , ") +
                TextoSQL(d.Ent2.trimmed()) + QStringLiteral(" , ") + TextoSQL(d.Sai2.trimmed()) +
                QStringLiteral(" ) "),
            QStringLiteral("Erro ao registrar ") + dia + u'!'};
}

} // namespace

QString LeHorarioJornada(TfxDAC& dac, const QString& matricula, const QString& dia, int coluna)
{
    const QString campo = ColunaJornada(coluna);
    // An unknown column number ends here, before a query without a field name could be built.
    if (campo.isEmpty()) return {};
    return dac
        .GetTableValue(QStringLiteral("JORNADA"), QStringLiteral("MATRICULA;DIA_SEMANA"),
                       InteiroSQL(matricula.trimmed()) + u';' + TextoSQL(dia), campo, QStringLiteral("Default"))
        .trimmed();
}

void GravaJornadaNormal(TfxDAC& dac, const QString& matricula, const TJornadaSemanal& jornada, double carga)
{
    const QString n = ChaveSQL(matricula);
    QList<Etapa> etapas = {EliminaAnterior(n), AtualizaCarga(n, carga)};
    // Monday first, Sunday last.
    for (int i = 1; i <= 7; ++i) {
        // Days are indexed from Sunday as 0, so 1 to 6 stay as they are and 7 % 7 gives 0, which
        // puts Sunday last.
        const int dia = i % 7;
        etapas << InsereDia(n, NomeDiaJornada(dia), jornada[dia]);
    }
    ExecutaEtapas(dac, etapas, QStringLiteral("Erro ao registrar jornada!"));
}

void GravaJornada1236(TfxDAC& dac, const QString& matricula, const QString& entrada, const QString& saida,
                      double carga)
{
    const QString n = ChaveSQL(matricula);
    const TRegJornadaDia d{entrada, saida, QStringLiteral("00:00"), QStringLiteral("00:00")};
    // Deleting first also clears the seven rows of a normal week, so the single row is all that
    // remains.
    ExecutaEtapas(dac, {EliminaAnterior(n), AtualizaCarga(n, carga), InsereDia(n, NomeDiaJornada(0), d)},
                  QStringLiteral("Erro ao registrar jornada!"));
}

void ExcluiJornada(TfxDAC& dac, const QString& matricula)
{
    const QString n = ChaveSQL(matricula);
    ExecutaEtapas(dac,
                  {{QStringLiteral("delete from JORNADA where MATRICULA = ") + n,
                    QStringLiteral("Erro ao eliminar a jornada!")}},
                  QStringLiteral("Erro ao eliminar a jornada!"));
}
