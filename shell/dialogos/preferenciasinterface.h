#pragma once
#include <QString>

// The [Interface] preferences. Each call reads the user's settings file again, so
// a value just applied is seen by the next reader.
QString PreferenciaWindowPosition(); // "Top", "LeftTop" (default) or any other text
QString PreferenciaEditColor();      // colour number, default "-16777192" (clInfoBk)
QString PreferenciaEditFont();       // default "MS Sans Serif"
QString PreferenciaHotTrack();       // "1" (default) or "0"
QString PreferenciaReportDate();     // "0", "1", "2"; "3" (none of them) when absent
QString PreferenciaWorkFolder();     // default PastaWork
QString PreferenciaBackupFolder();   // default PastaBackup
QString PreferenciaDownloadFolder(); // default PastaTemp

inline const QString kPadraoWindowPosition = QStringLiteral("LeftTop");
inline const QString kPadraoEditColor = QStringLiteral("-16777192");
inline const QString kPadraoEditFont = QStringLiteral("MS Sans Serif");
inline const QString kPadraoHotTrack = QStringLiteral("1");
inline const QString kPadraoReportDate = QStringLiteral("3");
