#pragma once
#include <QIcon>

// The shared picture list of the main window's menus, actions and tabs, by index.
// An index without a picture (or -1) gives an empty icon.
QIcon ImagemLista(int indice);
constexpr int QuantidadeImagensLista = 50;

// A square tile of side `lado` in the colour 0xRRGGBB with a white sign whose
// height is `escala` of the side: the look of every drawn tool picture.
QPixmap DesenhaFigura(quint32 cor, const QString& sinal, int lado, qreal escala);
