#include "timekeeping/janelas/ujustificarfalta.h"
#include "timekeeping/faltas/faltasbanco.h"
#include "core/dac/udac.h"
#include <QLineEdit>

TfJustificarFalta::TfJustificarFalta(QWidget* dono)
    : TfJustificacao(QStringLiteral("fJustificarFalta"), QStringLiteral("DIAS DE FALTA/ATRASOS NÃO JUSTIFICADOS"),
                     200, dono)
{
}

void TfJustificarFalta::FormCreate()
{
    TfJustificacao::FormCreate();
    setWindowTitle(QStringLiteral("Justificar Faltas e Atrasos"));
}

bool TfJustificarFalta::Marcavel(const TFaltaNaoJustificada& falta) const { return !falta.Repouso; }

void TfJustificarFalta::Justifica(const QString& justificativa)
{
    // Every rest-loss row of the list is looked at, ticked or not: its week may have
    // been justified before.
    JustificaFaltas(*fdm, edMatricula->text().trimmed(), Datas(false, true), Datas(true, false), justificativa);
}
