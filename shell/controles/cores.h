#pragma once
#include <QColor>
#include <QPalette>
#include <QString>

// Colours as the settings files and the window designs write them: a signed
// 32-bit number, $00BBGGRR for a plain colour, or $FF0000nn for the system colour
// number nn (clInfoBk = $FF000018 = -16777192), which follows the palette in use.
namespace cor {

constexpr qint32 Sistema(qint32 indice) { return static_cast<qint32>(0xFF000000u | static_cast<quint32>(indice)); }

constexpr qint32 clBlack = 0x000000, clMaroon = 0x000080, clGreen = 0x008000, clOlive = 0x008080,
                 clNavy = 0x800000, clPurple = 0x800080, clTeal = 0x808000, clGray = 0x808080,
                 clSilver = 0xC0C0C0, clRed = 0x0000FF, clLime = 0x00FF00, clYellow = 0x00FFFF,
                 clBlue = 0xFF0000, clFuchsia = 0xFF00FF, clAqua = 0xFFFF00, clWhite = 0xFFFFFF,
                 clMoneyGreen = 0xC0DCC0, clSkyBlue = 0xF0CAA6, clCream = 0xF0FBFF, clMedGray = 0xA4A0A0;
constexpr qint32 clNone = 0x1FFFFFFF, clDefault = 0x20000000;

constexpr qint32 clScrollBar = Sistema(0), clBackground = Sistema(1), clActiveCaption = Sistema(2),
                 clInactiveCaption = Sistema(3), clMenu = Sistema(4), clWindow = Sistema(5),
                 clWindowFrame = Sistema(6), clMenuText = Sistema(7), clWindowText = Sistema(8),
                 clCaptionText = Sistema(9), clActiveBorder = Sistema(10), clInactiveBorder = Sistema(11),
                 clAppWorkSpace = Sistema(12), clHighlight = Sistema(13), clHighlightText = Sistema(14),
                 clBtnFace = Sistema(15), clBtnShadow = Sistema(16), clGrayText = Sistema(17),
                 clBtnText = Sistema(18), clInactiveCaptionText = Sistema(19), clBtnHighlight = Sistema(20),
                 cl3DDkShadow = Sistema(21), cl3DLight = Sistema(22), clInfoText = Sistema(23),
                 clInfoBk = Sistema(24), clHotLight = Sistema(26), clGradientActiveCaption = Sistema(27),
                 clGradientInactiveCaption = Sistema(28), clMenuHighlight = Sistema(29), clMenuBar = Sistema(30);

// The palette group and role standing for a system colour; false when the number
// is not a known system colour.
bool PapelSistema(qint32 valor, QPalette::ColorGroup& grupo, QPalette::ColorRole& papel);

// The colour of a number. clNone is transparent, clDefault and unknown system
// colours give an invalid QColor (the caller keeps its own).
QColor ParaQColor(qint32 valor, const QPalette& paleta);
QColor ParaQColor(qint32 valor); // against the application's palette

// Reads a number as the settings files hold it ("-16777192", "15525605"); false
// when the text is not a whole 32-bit number.
bool LeNumero(const QString& texto, qint32& valor);

// The plain number ($00BBGGRR) of a colour, for writing it back.
qint32 ParaNumero(const QColor& c);

} // namespace cor
