#pragma once
#include <QString>
#include <vector>

// The windowing toolkit's own texts (standard buttons, message-box captions,
// record-navigator hints, data-control messages) in the program's Portuguese.
// Installed once before the first window exists; nothing restores them.
namespace plat {

enum class GrupoTexto { Botao, Mensagem, Navegador, Controle };

struct TextoFramework {
    GrupoTexto grupo;
    const char* ingles;     // the toolkit's English text
    const char* portugues;  // what the user reads instead
};

// The 49 texts in the order they are replaced.
const std::vector<TextoFramework>& TabelaTextosFramework();

// The Portuguese text of an English one of a group; the English text itself when
// the group has no such entry.
QString TextoPortugues(GrupoTexto grupo, const QString& ingles);

// Makes the toolkit's standard buttons (button boxes, message boxes) show the
// Portuguese texts. Needs the application object; a second call does nothing.
void InstalaTextosFramework();

} // namespace plat
