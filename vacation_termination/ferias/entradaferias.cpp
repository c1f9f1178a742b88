#include "vacation_termination/ferias/entradaferias.h"
#include "core/base/numeros.h"
#include "core/dac/udac.h"
#include "platform/excecao.h"
#include <cmath>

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

} // namespace ferias
