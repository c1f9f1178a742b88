/*
 * Reads the interface preferences, each on demand and with a default for a missing value; plain
 * values go through LeInterface, and folders through LePastaPreferencia with a global folder as
 * default.
 */
#include "preferenciasinterface.h"
#include "core/base/global.h"
#include "core/base/ini.h"

namespace {
// Fixes the section name in one place, so the callers differ just in key and default. The value
// comes back as text, unchecked and unconverted.
QString LeInterface(const QString& chave, const QString& padrao)
{
    return LePreferenciaPadrao(QStringLiteral("Interface"), chave, padrao);
}
} // namespace

QString PreferenciaWindowPosition() { return LeInterface(QStringLiteral("Window Position"), kPadraoWindowPosition); }
QString PreferenciaEditColor() { return LeInterface(QStringLiteral("Edit Color"), kPadraoEditColor); }
QString PreferenciaEditFont() { return LeInterface(QStringLiteral("Edit Font"), kPadraoEditFont); }
QString PreferenciaHotTrack() { return LeInterface(QStringLiteral("Hot Track"), kPadraoHotTrack); }
QString PreferenciaReportDate() { return LeInterface(QStringLiteral("Report Date"), kPadraoReportDate); }
// Kept relative to the working folder, shown whole.
QString PreferenciaWorkFolder() { return LePastaPreferencia(QStringLiteral("Work Folder"), PastaWork); }
QString PreferenciaBackupFolder() { return LePastaPreferencia(QStringLiteral("Backup Folder"), PastaBackup); }
QString PreferenciaDownloadFolder() { return LePastaPreferencia(QStringLiteral("Download Folder"), PastaTemp); }
