#include "core/dac/guiasregistradas.h"
#include "core/base/numeros.h"
#include "core/dados/uxdac.h"
#include <memory>

bool TRegistroGuia::ComEncargos() const { return ArredondaValor(Juros, 2) != 0 || ArredondaValor(Multa, 2) != 0; }

bool TRegistroGuia::Registrado() const { return DtPagamento > 0 || ComEncargos(); }

bool TRegistroGuia::MesAjustado() const
{
    return AnoRecolhimento > 0 && (AnoRecolhimento != AnoReferencia || MesRecolhimento != MesReferencia);
}

QList<TRegistroGuia> LeRegistrosGuia(TfxDAC& dac, TTabelaGuia tabela, const QString& matricula, int idReferencia,
                                     int ano, int mes, const QString& transacao)
{
    const bool gps = tabela == TTabelaGuia::GPS;
    // One text per table and scope, its values bound: every employee's save reads
    // with the statement prepared for the first.
    QString sql = QStringLiteral(" select ANO_REFERENCIA, MES_REFERENCIA, ANO_RECOLHIMENTO, MES_RECOLHIMENTO, "
                                 " DT_PAGAMENTO, %1, VR_MULTA, %2, %3 from %4 where MATRICULA = ? and "
                                 " ID_REFERENCIA = ? ")
                      .arg(gps ? QStringLiteral("VR_JUROS") : QStringLiteral("VR_JUROS_ENCARGOS"),
                           gps ? QStringLiteral("VR_GPS") : QStringLiteral("VR_PRINCIPAL"),
                           gps ? QStringLiteral("VR_SALARIO_FAMILIA") : QStringLiteral("cast(null as double precision)"),
                           gps ? QStringLiteral("GPS") : QStringLiteral("DARF"));
    QVariantList valores{ChaveSQL(matricula.trimmed()).toLongLong(), idReferencia};
    if (ano > 0) {
        sql += QStringLiteral(" and ANO_REFERENCIA = ? ");
        valores << ano;
    }
    if (ano > 0 && mes > 0) {
        sql += QStringLiteral(" and MES_REFERENCIA = ? ");
        valores << mes;
    }
    QList<TRegistroGuia> registros;
    const std::unique_ptr<TADQuery> q =
        dac.AbreConsulta(sql + QStringLiteral(" order by ANO_REFERENCIA, MES_REFERENCIA "), valores, transacao);
    const auto numero = [&q](int i) { return q->Fields(i)->IsNull() ? 0.0 : q->Fields(i)->AsFloat(); };
    for (q->First(); !q->Eof(); q->Next()) {
        TRegistroGuia r;
        r.AnoReferencia = q->Fields(0)->AsInteger();
        r.MesReferencia = q->Fields(1)->AsInteger();
        r.AnoRecolhimento = q->Fields(2)->IsNull() ? 0 : q->Fields(2)->AsInteger();
        r.MesRecolhimento = q->Fields(3)->IsNull() ? 0 : q->Fields(3)->AsInteger();
        r.DtPagamento = q->Fields(4)->IsNull() ? 0 : q->Fields(4)->AsDateTime();
        r.Juros = numero(5);
        r.Multa = numero(6);
        r.Valor = numero(7);
        r.ComSalarioFamilia = !q->Fields(8)->IsNull();
        r.SalarioFamilia = numero(8);
        registros << r;
    }
    return registros;
}

const TRegistroGuia* RegistroDoMes(const QList<TRegistroGuia>& registros, int ano, int mes)
{
    for (const TRegistroGuia& r : registros)
        if (r.DoMes(ano, mes)) return &r;
    return nullptr;
}
