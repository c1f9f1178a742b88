#pragma once
#include <QString>

// The [Operacional] preferences read by the calculations, the guides and the rate
// windows; the preferences dialog writes them. Each call reads the user's settings
// file again. Flags are "S" or "N" and are compared with "S" exactly.
QString PreferenciaValorMinimoGPS();  // amount with decimal comma, default "10,00"
QString PreferenciaValorMinimoIR();   // default "10,00"
// The two minimums as numbers (an emptied field or one without digits is 0).
// Income tax not above the IR minimum is not withheld; a month's GPS or DARF below
// its minimum waits to be paid with the next month.
double ValorMinimoGPS();
double ValorMinimoIR();
QString PreferenciaGPSCores();        // default "N"
QString PreferenciaDARFCores();       // default "N"
QString PreferenciaDivisor30SF();     // default "S"
QString PreferenciaObservarEsocial(); // default "S"
// Official pages of the rate tables; the built-in address when the key is absent
// or empty.
QString PreferenciaSiteIRRF();
QString PreferenciaSiteINSS();
QString PreferenciaSiteSF();
QString PreferenciaSiteSM();

inline const QString kPadraoValorMinimo = QStringLiteral("10,00");
extern const QString kSiteIRRFPadrao;
extern const QString kSiteINSSPadrao;
extern const QString kSiteSFPadrao;
extern const QString kSiteSMPadrao;
