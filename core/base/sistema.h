#pragma once
#include <QString>

class QTextEdit;

// Prints the editor's text as plain lines, under the title and an empty line when a
// title is given. A failed print shows "Erro durante a impressão" and gives false.
bool ImprimeTexto(QTextEdit* editor, const QString& titulo);
// True when a network interface other than loopback is up and has an address.
bool VerificaConexaoInternet();
// Tries a TCP connection to the site's host (port from the address, else 80, or 443
// for https) within a few seconds.
bool TestaConexaoSite(const QString& site);
// There is no shared internet cache here; nothing to delete.
bool LimpaCacheInternet(const QString& texto);
// Spreadsheets are always written in the newer format.
QString ExtensaoPlanilha();
