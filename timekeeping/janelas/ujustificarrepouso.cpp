#include "timekeeping/janelas/ujustificarrepouso.h"
#include "timekeeping/faltas/faltasbanco.h"
#include "core/dac/udac.h"
#include <QLineEdit>

TfJustificarRepouso::TfJustificarRepouso(QWidget* dono)
    : TfJustificacao(QStringLiteral("fJustificarRepouso"), QStringLiteral("DIAS DE REPOUSO NÃO JUSTIFICADOS"), 210,
                     dono)
{
}

void TfJustificarRepouso::FormCreate()
{
    TfJustificacao::FormCreate();
    setWindowTitle(QString());
}

bool TfJustificarRepouso::Marcavel(const TFaltaNaoJustificada& falta) const { return falta.Repouso; }

void TfJustificarRepouso::Justifica(const QString& justificativa)
{
    JustificaRepousos(*fdm, edMatricula->text().trimmed(), Datas(true, true), justificativa);
}
