#include "vacation_termination/ferias/entradaferias.h"
#include "core/base/numeros.h"
#include "core/calculo/calculodatas.h"
#include "core/dados/dataset.h"
#include "core/dac/udac.h"
#include "platform/excecao.h"
#include "vacation_termination/ferias/calculoferias.h"
#include <cmath>
#include <memory>

namespace ferias {

void LimpaFeriasQuebradas(TfDAC& dac, const QString& chave)
{
    for (const char* tabela : {"FERIAS", "FERIAS_X"}) {
        const QString sql = QStringLiteral(" delete from %1  where MATRICULA = ").arg(QLatin1String(tabela)) + chave +
                            QStringLiteral("    and IC_PROCESSAMENTO = 1    and (ANO = 1899 or DT_FIM_FERIAS = "
                                           "'30.12.1899' or DT_INI_PERIODO_AQUISITIVO = '30.12.1899' or "
                                           "DT_FIM_PERIODO_AQUISITIVO = '30.12.1899') ");
        try {
            dac.StartUpdateTransaction();
            if (!dac.ComandoExecute(sql, QStringLiteral("Update"))) throw Exception(QStringLiteral("falhou"));
            dac.CommitUpdateTransaction();
        } catch (const std::exception&) {
            try {
                dac.RollbackUpdateTransaction();
            } catch (const std::exception&) {
            }
        }
    }
}

bool FeriasCoincidentes(TfDAC& dac, const QString& chave, TDateTime inicio, TDateTime fim, const QString& transacao)
{
    return dac.ComandoSelectInt(QStringLiteral(" select count(*)   from FERIAS_X  where MATRICULA = ") + chave +
                                    QStringLiteral("    and DT_INI_FERIAS <= ") + DataSQL(std::trunc(fim)) +
                                    QStringLiteral("    and DT_FIM_FERIAS >= ") + DataSQL(std::trunc(inicio)),
                                transacao) > 0;
}

bool InicioPeriodoAquisitivo(TDateTime inicio, TDateTime admissao, TDateTime proposto,
                             const QList<TDateTime>& reinicios, const QList<TDateTime>& registrados)
{
    inicio = std::trunc(inicio);
    if (inicio <= 0) return false;
    for (TDateTime r : registrados)
        if (std::trunc(r) == inicio) return true;
    QList<TDateTime> origens{admissao, proposto};
    origens << reinicios;
    for (TDateTime origem : origens) {
        origem = std::trunc(origem);
        if (origem <= 0 || origem > inicio) continue;
        for (TDateTime p = origem; p <= inicio; p = CalculaFimPeriodoAquisitivo(p) + 1)
            if (p == inicio) return true;
        for (int anos = 1;; ++anos) {
            const TDateTime p = calculo::IncrementaMes(origem, 12 * anos);
            if (p == inicio) return true;
            if (p > inicio) break;
        }
    }
    // Periods before the one proposed, as far back as the admission.
    const TDateTime base = std::trunc(proposto);
    if (base > inicio)
        for (int anos = 1;; ++anos) {
            const TDateTime p = calculo::IncrementaMes(base, -12 * anos);
            if (p < inicio || p < std::trunc(admissao)) break;
            if (p == inicio) return true;
        }
    return false;
}

bool InicioPeriodoDoEmpregado(TfDAC& dac, const QString& chave, TDateTime inicio, TDateTime& proposto)
{
    const auto data = [&](const char* coluna) {
        TDateTime d = 0;
        const QString texto = dac.RecuperaEmpregado(chave, QLatin1String(coluna), QStringLiteral("Default")).trimmed();
        return !texto.isEmpty() && TryStrToDate(texto, d) ? std::trunc(d) : TDateTime(0);
    };
    const auto datas = [&](const QString& sql) {
        QList<TDateTime> r;
        const std::unique_ptr<TADQuery> q = dac.GetSelectDataSet(sql, QStringLiteral("Default"));
        for (q->First(); !q->Eof(); q->Next())
            if (!q->Fields(0)->IsNull()) r << q->Fields(0)->AsDateTime();
        return r;
    };
    const TDateTime admissao = data("DT_ADMISSAO");
    const TDateTime registro = data("DT_INI_PERIODO_AQUISITIVO");
    // With no start in the register the window proposes none: the admission's is named.
    proposto = registro > 0 ? registro : admissao;
    return InicioPeriodoAquisitivo(
        inicio, admissao, registro,
        datas(QStringLiteral(" select DT_INICIO from PERIODO_AQUISITIVO where MATRICULA = ") + chave),
        datas(QStringLiteral(" select distinct DT_INI_PERIODO_AQUISITIVO from FERIAS_X where MATRICULA = ") + chave));
}

TDateTime PeriodoDevidoAntes(TfDAC& dac, const QString& chave, TDateTime proposto, TDateTime inicio,
                             TDateTime inicioFerias)
{
    inicio = std::trunc(inicio);
    for (TDateTime p = std::trunc(proposto); p > 0 && p < inicio; p = calculo::IncrementaMes(p, 12))
        if (dac.CalculaRegDiasFerias(chave, p, CalculaFimPeriodoAquisitivo(p), inicioFerias).Saldo_Ferias > 0)
            return p;
    return 0;
}

} // namespace ferias
