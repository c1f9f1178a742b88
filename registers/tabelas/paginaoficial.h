#pragma once
#include <QString>
#include <functional>

class QLineEdit;
class QWidget;

// The official pages where the rate tables and the minimum wage are published.

// The user's address ([Operacional] chave of the settings file), or the built-in
// one the preferences give when that is empty.
QString EnderecoPaginaOficial(const QString& chave, const std::function<QString()>& padrao);

// Opens the address in the browser, unless Internet use is disabled (read afresh):
// then only says where to enable it. With no browser to open it, the user is told.
void AbrePaginaOficial(QWidget* dono, const QString& endereco);

// The address edit with its button that opens the page.
QLineEdit* CriaEditPagina(QWidget* pai, const QString& nome);
