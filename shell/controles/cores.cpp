#include "cores.h"
#include <QApplication>

namespace cor {

namespace {
struct Papel { QPalette::ColorGroup grupo; QPalette::ColorRole papel; };

// System colour numbers 0..30 by the role that plays their part in a Qt palette.
const Papel kPapeis[] = {
    {QPalette::Active, QPalette::Button},            // 0 scroll bar
    {QPalette::Active, QPalette::Dark},              // 1 desktop
    {QPalette::Active, QPalette::Highlight},         // 2 active caption
    {QPalette::Inactive, QPalette::Highlight},       // 3 inactive caption
    {QPalette::Active, QPalette::Window},            // 4 menu
    {QPalette::Active, QPalette::Base},              // 5 window
    {QPalette::Active, QPalette::Shadow},            // 6 window frame
    {QPalette::Active, QPalette::WindowText},        // 7 menu text
    {QPalette::Active, QPalette::Text},              // 8 window text
    {QPalette::Active, QPalette::HighlightedText},   // 9 caption text
    {QPalette::Active, QPalette::Window},            // 10 active border
    {QPalette::Inactive, QPalette::Window},          // 11 inactive border
    {QPalette::Active, QPalette::Dark},              // 12 application workspace
    {QPalette::Active, QPalette::Highlight},         // 13 highlight
    {QPalette::Active, QPalette::HighlightedText},   // 14 highlight text
    {QPalette::Active, QPalette::Button},            // 15 button face
    {QPalette::Active, QPalette::Dark},              // 16 button shadow
    {QPalette::Disabled, QPalette::Text},            // 17 grey text
    {QPalette::Active, QPalette::ButtonText},        // 18 button text
    {QPalette::Inactive, QPalette::HighlightedText}, // 19 inactive caption text
    {QPalette::Active, QPalette::Light},             // 20 button highlight
    {QPalette::Active, QPalette::Shadow},            // 21 3D dark shadow
    {QPalette::Active, QPalette::Midlight},          // 22 3D light
    {QPalette::Active, QPalette::ToolTipText},       // 23 info text
    {QPalette::Active, QPalette::ToolTipBase},       // 24 info background
    {QPalette::Active, QPalette::Button},            // 25 (unused number)
    {QPalette::Active, QPalette::Link},              // 26 hot light
    {QPalette::Active, QPalette::Highlight},         // 27 gradient active caption
    {QPalette::Inactive, QPalette::Highlight},       // 28 gradient inactive caption
    {QPalette::Active, QPalette::Highlight},         // 29 menu highlight
    {QPalette::Active, QPalette::Window},            // 30 menu bar
};
} // namespace

bool PapelSistema(qint32 valor, QPalette::ColorGroup& grupo, QPalette::ColorRole& papel)
{
    const quint32 v = static_cast<quint32>(valor);
    if ((v & 0xFF000000u) != 0xFF000000u) return false;
    const quint32 indice = v & 0x00FFFFFFu;
    if (indice >= std::size(kPapeis) || indice == 25) return false;
    grupo = kPapeis[indice].grupo;
    papel = kPapeis[indice].papel;
    return true;
}

QColor ParaQColor(qint32 valor, const QPalette& paleta)
{
    if (valor == clNone) return QColor(Qt::transparent);
    if (valor == clDefault) return {};
    QPalette::ColorGroup grupo;
    QPalette::ColorRole papel;
    if (valor < 0) {
        if (PapelSistema(valor, grupo, papel)) return paleta.color(grupo, papel);
        return {};
    }
    const quint32 v = static_cast<quint32>(valor);
    if (v > 0xFFFFFFu) return {};
    return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

QColor ParaQColor(qint32 valor) { return ParaQColor(valor, QApplication::palette()); }

bool LeNumero(const QString& texto, qint32& valor)
{
    bool ok = false;
    const int v = texto.trimmed().toInt(&ok, 10);
    if (ok) valor = v;
    return ok;
}

qint32 ParaNumero(const QColor& c)
{
    const QColor rgb = c.toRgb();
    return rgb.red() | (rgb.green() << 8) | (rgb.blue() << 16);
}

} // namespace cor
