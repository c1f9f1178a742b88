/*
 * Draws the program's list pictures in code instead of loading them. ImagemLista looks an index up
 * in the table of colours and signs, has DesenhaFigura paint the tile at three sizes, and keeps
 * the finished icon for later calls.
 */
#include "imagens.h"
#include <QFont>
#include <QHash>
#include <QPainter>
#include <QPixmap>

namespace {

struct Figura {
    quint32 cor;      // 0xRRGGBB; 0 = no picture at this index
    const char* sinal;
};

// One small coloured tile with a sign per index, as the designer's list had them.
const Figura kFiguras[QuantidadeImagensLista] = {
    {0xC0392B, "\u2715"}, {0, ""},             {0x1F4E99, "E"},       {0x2E86C1, "P"},
    {0x8E44AD, "D"},       {0x16A085, "F"},     {0xD35400, "R"},       {0x27AE60, "M"},
    {0xC0392B, "!"},       {0x117A65, "$"},     {0x2874A6, "V"},       {0xB7950B, "\u2191"},
    {0x6C3483, "A"},       {0xA04000, "L"},     {0x7D3C98, "\u03A0"},  {0x1A5276, "H"},
    {0x7E5109, "%"},       {0x196F3D, "\u25B6"}, {0x4D5656, "G"},      {0x5D6D7E, "\u2699"},
    {0x5D6D7E, "B"},       {0x2E4053, "C"},     {0xE74C3C, "P"},       {0xE67E22, "H"},
    {0x1E8449, "X"},       {0x2471A3, "W"},     {0x566573, "T"},       {0, ""},
    {0x7F8C8D, "*"},       {0x6E2C00, "\u2261"}, {0x1B4F72, "F"},      {0x145A32, "\u03A3"},
    {0x5499C7, "\u25AB"},  {0x884EA0, "\u25D0"}, {0x1F618D, "\u21E9"}, {0x2E86C1, "i"},
    {0, ""},               {0x117864, "i"},     {0x28B463, "\u21BB"},  {0x7D6608, "\u2261"},
    {0, ""},               {0xF39C12, "\u263A"}, {0x515A5A, "+"},      {0x34495E, "\u2750"},
    {0x34495E, "\u2550"},  {0x34495E, "\u2551"}, {0x2874A6, "?"},      {0x922B21, "\u2605"},
    {0x9A7D0A, "Z"},       {0xCB4335, "?"},
};

} // namespace

QPixmap DesenhaFigura(quint32 cor, const QString& sinal, int lado, qreal escala)
{
    QPixmap px(lado, lado);
    // A new pixmap's contents are undefined, and the corners outside the rounded tile are not
    // painted over.
    px.fill(Qt::transparent);
    QPainter p(&px);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor c = QColor::fromRgb(cor);
    p.setPen(c.darker(130));
    p.setBrush(c);
    // One unit of a 16-pixel grid, so the tile keeps its proportions: at 32 pixels m is 2, which
    // gives a margin of 1, a side of 30 and a radius of 6.
    const qreal m = lado / 16.0;
    p.drawRoundedRect(QRectF(m * 0.5, m * 0.5, lado - m, lado - m), 3 * m, 3 * m);
    QFont fonte(QStringLiteral("DejaVu Sans"));
    fonte.setBold(true);
    // The fraction is cut off: 16 * 0.62 = 9.92 gives 9 pixels. The product must be at least 1,
    // since Qt refuses a pixel size of zero.
    fonte.setPixelSize(int(lado * escala));
    p.setFont(fonte);
    p.setPen(Qt::white);
    p.drawText(QRect(0, 0, lado, lado), Qt::AlignCenter, sinal);
    return px;
}

QIcon ImagemLista(int indice)
{
    // The range is tested before the table is read; a bad index or an empty entry gives a null
    // icon and is not cached.
    if (indice < 0 || indice >= QuantidadeImagensLista || kFiguras[indice].cor == 0) return {};
    static QHash<int, QIcon> cache;
    auto it = cache.find(indice);
    if (it != cache.end()) return *it;
    QIcon icone;
    const Figura& f = kFiguras[indice];
    // With a pixmap for each size, QIcon can pick a close one instead of shrinking a single
    // picture, which would blur the sign.
    for (int lado : {16, 24, 32}) icone.addPixmap(DesenhaFigura(f.cor, QString::fromUtf8(f.sinal), lado, 0.62));
    cache.insert(indice, icone);
    return icone;
}
