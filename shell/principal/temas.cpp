/*
 * Switches the look of the whole application between the platform's own style and a set of colour
 * themes painted over Fusion. The first switch saves the platform's style name and palette, so
 * that "Windows" can bring them back later. Each theme is a row of seven colours, which Paleta
 * spreads over the roles of a QPalette.
 */
#include "temas.h"
#include <QApplication>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>
#include <optional>

namespace {

// Colours are 0xRRGGBB: 0xD6E4F5 is red 214, green 228, blue 245. QColor::fromRgb ignores the top
// byte, so these values come out opaque.
struct Cores {
    quint32 janela, botao, base, alternada, texto, destaque, textoDestaque;
};

struct EstiloConhecido {
    const char* nome;
    Cores cores;
};

// One palette over the Fusion style per theme.
const EstiloConhecido kEstilos[] = {
    {"Luna", {0xD6E4F5, 0xC3D9F3, 0xFFFFFF, 0xEEF4FC, 0x000000, 0x316AC5, 0xFFFFFF}},
    {"Metropolis UI Blue", {0xF3F3F3, 0xE6E6E6, 0xFFFFFF, 0xF5F9FC, 0x1E1E1E, 0x1BA1E2, 0xFFFFFF}},
    {"Light", {0xFFFFFF, 0xF7F7F7, 0xFFFFFF, 0xF5F5F5, 0x202020, 0x3399FF, 0xFFFFFF}},
    {"Smokey Quartz Kamri", {0xD9CFC1, 0xC8B8A4, 0xF6F1EA, 0xEBE3D8, 0x2B1D0E, 0x7B5B3A, 0xFFFFFF}},
    {"Amethyst Kamri", {0xD4D3D8, 0xC4C2CA, 0xF2F2F4, 0xE6E5EA, 0x1F1F24, 0x6A5A8C, 0xFFFFFF}},
    {"Lavender Classico", {0xE3E3EA, 0xD5D5DF, 0xFFFFFF, 0xF0F0F5, 0x1A1A24, 0x8080A8, 0xFFFFFF}},
    {"Sapphire Kamri", {0x2B3A55, 0x34476A, 0x1E2A40, 0x243350, 0xEEF2FA, 0x4A78C2, 0xFFFFFF}},
    {"Metropolis UI Green", {0xF3F3F3, 0xE6E6E6, 0xFFFFFF, 0xF3FAF3, 0x1E1E1E, 0x339933, 0xFFFFFF}},
};

QPalette Paleta(const Cores& c)
{
    const QColor janela = QColor::fromRgb(c.janela), botao = QColor::fromRgb(c.botao),
                 base = QColor::fromRgb(c.base), texto = QColor::fromRgb(c.texto);
    // This constructor derives the shades not set below, such as the light and dark edges, from
    // the button and window colours.
    QPalette p(botao, janela);
    p.setColor(QPalette::Window, janela);
    p.setColor(QPalette::WindowText, texto);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, QColor::fromRgb(c.alternada));
    p.setColor(QPalette::Text, texto);
    p.setColor(QPalette::Button, botao);
    p.setColor(QPalette::ButtonText, texto);
    p.setColor(QPalette::ToolTipBase, base);
    p.setColor(QPalette::ToolTipText, texto);
    p.setColor(QPalette::Highlight, QColor::fromRgb(c.destaque));
    p.setColor(QPalette::HighlightedText, QColor::fromRgb(c.textoDestaque));
    p.setColor(QPalette::Link, QColor::fromRgb(c.destaque));
    QColor inativo = texto;
    // 120 of 255 is a little under half opaque, so disabled text fades towards whatever background
    // the theme has.
    inativo.setAlpha(120);
    p.setColor(QPalette::Disabled, QPalette::WindowText, inativo);
    p.setColor(QPalette::Disabled, QPalette::Text, inativo);
    p.setColor(QPalette::Disabled, QPalette::ButtonText, inativo);
    return p;
}

struct Original {
    QString estilo;
    QPalette paleta;
};

// Empty until the first AplicaEstilo, which must fill it before it changes anything.
std::optional<Original>& Plataforma()
{
    static std::optional<Original> o;
    return o;
}

QString gAtual = QStringLiteral("Windows");

} // namespace

// Each Estilo here has to match a name in kEstilos exactly, otherwise AplicaEstilo returns false
// for that menu item.
const std::vector<Tema>& Temas()
{
    static const std::vector<Tema> t = {
        {QStringLiteral("Azul"), QStringLiteral("Luna")},
        {QStringLiteral("Azul Metrópolis"), QStringLiteral("Metropolis UI Blue")},
        {QStringLiteral("Branco"), QStringLiteral("Light")},
        {QStringLiteral("Café"), QStringLiteral("Smokey Quartz Kamri")},
        {QStringLiteral("Cinza"), QStringLiteral("Amethyst Kamri")},
        {QStringLiteral("Prata"), QStringLiteral("Lavender Classico")},
        {QStringLiteral("Safira"), QStringLiteral("Sapphire Kamri")},
        {QStringLiteral("Verde Metrópolis"), QStringLiteral("Metropolis UI Green")},
    };
    return t;
}

QString EstiloAtual() { return gAtual; }

bool AplicaEstilo(const QString& estilo)
{
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    // Styles and palettes need a QApplication; with none, or with a plain QCoreApplication,
    // nothing is changed.
    if (!app) return false;
    if (!Plataforma())
        Plataforma() = Original{QApplication::style()->name(), QApplication::palette()};

    if (estilo == QLatin1String("Windows")) {
        // Setting a style makes Qt polish the widgets again, so it is skipped when the right one
        // is already in use.
        if (QApplication::style()->name() != Plataforma()->estilo)
            QApplication::setStyle(QStyleFactory::create(Plataforma()->estilo));
        QApplication::setPalette(Plataforma()->paleta);
        gAtual = estilo;
        return true;
    }
    for (const auto& e : kEstilos) {
        if (estilo != QLatin1String(e.nome)) continue;
        // Going from one theme to another replaces only the palette. The comparison ignores case
        // because Qt may report the style's name in lower case.
        if (QApplication::style()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) != 0)
            QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        QApplication::setPalette(Paleta(e.cores));
        gAtual = estilo;
        return true;
    }
    return false;
}
