#pragma once
#include <QString>
#include <QStringList>

// The templates and pictures the program ships, kept as resources.
namespace rk {

// Resource folder of the shipped files (":/reports/templates/").
QString PastaModelosEmbutidos();
// Names of the shipped files ("GPS.fr3", "logo_gps_preto.jpg", "_rodape.fr3", ...).
QStringList ModelosEmbutidos();
// Writes into the folder each shipped file it lacks, keeping the files already
// there (the user may have changed them); returns the names written. Throws
// Exception "Erro ao gravar o arquivo <caminho>: <why>!" when one cannot be written.
QStringList GravaModelosFaltantes(const QString& pasta);

} // namespace rk
