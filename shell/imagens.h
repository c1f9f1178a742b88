#pragma once
#include <QIcon>

// The shared picture list of the main window's menus, actions and tabs, by index.
// An index without a picture (or -1) gives an empty icon.
QIcon ImagemLista(int indice);
constexpr int QuantidadeImagensLista = 50;
