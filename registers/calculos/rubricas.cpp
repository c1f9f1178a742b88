/*
 * Builds pay item codes and decides which pay items a user may handle. The messages double as the
 * test: an empty one means yes.
 */
#include "registers/calculos/rubricas.h"
#include "core/base/numeros.h"
#include "core/dados/uxdac.h"
#include <QtGlobal>

QString CodigoRubrica(int AGrupo, int ASubgrupo)
{
    // Three digits are a minimum: 3 and 7 give "3.007".
    return QString::number(AGrupo) + u'.' + QStringLiteral("%1").arg(ASubgrupo, 3, 10, QChar(u'0'));
}

QString MensagemGrupoRubrica(int AGrupo)
{
    if (AGrupo == 3 || AGrupo == 4) return {};
    return QStringLiteral("O grupo ") + QString::number(AGrupo) + QStringLiteral(" não pode ser manipulado pelo usuário!");
}

QString MensagemProtecaoRubrica(int AGrupo, int ASubgrupo)
{
    if (QString m = MensagemGrupoRubrica(AGrupo); !m.isEmpty()) return m;
    if (ASubgrupo <= UltimoSubgrupoSistema)
        return QStringLiteral("Essa rubrica do grupo ") + QString::number(AGrupo) + QStringLiteral(" não pode ser alterada!");
    return {};
}

// With 57 given the answer is 101; with 140 it stays 140.
int ProximoSubgrupoUsuario(int AProximoDoGrupo) { return qMax(AProximoDoGrupo, UltimoSubgrupoSistema + 1); }

bool RubricaComLancamentos(TfxDAC& dac, const QString& ACodigo)
{
    // The code is compared as text, so it must have the form CodigoRubrica gives.
    return dac.ComandoSelectInt(QStringLiteral(" select count(*) from MOVIMENTO where ID_RUBRICA = ") + TextoSQL(ACodigo),
                                QStringLiteral("Default")) > 0;
}
