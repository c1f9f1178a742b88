#pragma once
#include "core/base/global.h"
#include "core/base/ini.h"
#include <QFile>
#include <QRect>
#include <gtest/gtest.h>
#include <optional>

// The placement keys a window leaves in rzPreferences.ini: its rectangle and its
// own "Maximized" in its section, and the state all MDI children share.
namespace posicao {

inline QString Le(const QString& secao, const QString& chave)
{
    QString v;
    LeIni(ArquivoRzPreferences, secao, chave, v, QStringLiteral("<ausente>"));
    return v;
}

// The four rectangle keys, as written.
struct Lados {
    int left, top, right, bottom;
};

// Starts the settings afresh with the keys given; "" is no key.
inline void Grava(const QString& secao, const std::optional<Lados>& lados, const char* estado,
                  const char* maximizada)
{
    QFile::remove(ArquivoRzPreferences);
    const auto grava = [](const QString& s, const char* chave, const QString& valor) {
        GravaIni(ArquivoRzPreferences, s, QString::fromLatin1(chave), valor);
    };
    if (lados) {
        grava(secao, "Left", QString::number(lados->left));
        grava(secao, "Top", QString::number(lados->top));
        grava(secao, "Right", QString::number(lados->right));
        grava(secao, "Bottom", QString::number(lados->bottom));
    }
    if (*estado) grava(QStringLiteral("FormPadraoState"), "WindowState", QString::fromLatin1(estado));
    if (*maximizada) grava(secao, "Maximized", QString::fromLatin1(maximizada));
}

// The keys a closed window saved agree with each other and with the rectangle
// it goes back to when restored.
inline void Confere(const QString& secao, bool maximizada, const QRect& normal, bool mdi)
{
    EXPECT_EQ(Le(secao, QStringLiteral("Maximized")), maximizada ? QStringLiteral("1") : QStringLiteral("0"));
    if (mdi)
        EXPECT_EQ(Le(QStringLiteral("FormPadraoState"), QStringLiteral("WindowState")),
                  maximizada ? QStringLiteral("wsMaximized") : QStringLiteral("wsNormal"));
    EXPECT_EQ(Le(secao, QStringLiteral("Left")), QString::number(normal.left()));
    EXPECT_EQ(Le(secao, QStringLiteral("Top")), QString::number(normal.top()));
    EXPECT_EQ(Le(secao, QStringLiteral("Right")), QString::number(normal.left() + normal.width()));
    EXPECT_EQ(Le(secao, QStringLiteral("Bottom")), QString::number(normal.top() + normal.height()));
}

} // namespace posicao
