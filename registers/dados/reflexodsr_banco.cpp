/*
 * Goes from employee to employer to municipality, then counts that month's Sundays and holidays
 * there, so the result follows the employer's registered municipality, not the employee's address.
 */
#include "reflexodsr_banco.h"
#include "core/dac/udac.h"

TRegDomingosFeriados DomingosFeriadosEmpregado(TfDAC& dac, const QString& AMatricula, int AAno, int AMes)
{
    const QString trans = QStringLiteral("Update");
    const QString empregador = dac.RecuperaEmpregado(AMatricula, QStringLiteral("ID_EMPREGADOR"), trans);
    const QString municipio = dac.RecuperaParametroEmpregador(empregador, QStringLiteral("ID_MUNICIPIO"), trans);
    return DomingosFeriadosMes(AAno, AMes, dac.RetornaDomingosFeriados(municipio, AAno, AMes, trans));
}
