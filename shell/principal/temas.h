#pragma once
#include <QString>
#include <vector>

// The visual styles offered in the "Tema" menu: Portuguese caption and the style
// name kept in the settings, ascending by caption. "Windows" (the platform's own
// look) is not in the list.
struct Tema {
    QString Legenda;
    QString Estilo;
};
const std::vector<Tema>& Temas();

// Switches the whole application to the named style. An unknown name changes
// nothing and returns false.
bool AplicaEstilo(const QString& estilo);
// The style in effect ("Windows" until another one was applied).
QString EstiloAtual();
