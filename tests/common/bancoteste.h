#pragma once
#include <QString>
#include <QStringList>
#include <functional>

// Databases for tests. A template file is built once per build tree (a file lock
// keeps parallel test processes from building it twice) and each test copies it
// into its own folder, which is much cheaper than creating a database.

// Path of the template `nome`: a fresh empty database that `constroi` (when given)
// fills, built only when no template with this `chave` exists yet. The key must
// change whenever what `constroi` writes changes: pass the script text itself, or
// a version that moves with it. `constroi` must release every data module it
// creates before returning.
QString ModeloBanco(const QString& nome, const QString& chave,
                    const std::function<void(const QString& caminho)>& constroi = {});

// Copies a template (empty: the empty database) to `destino` (empty: the test
// folder's Database/LARIVESCO.FDB) and writes the test's anydac.ini to open it
// embedded. Returns the database's path.
QString PreparaBancoTeste(const QString& modelo = {}, const QString& destino = {});

// Writes the test's anydac.ini: [Firebird] ConnectionName=LARIVESCO,
// ServerType=embedded; [LARIVESCO] Database=`banco` plus `extras` ("Chave=valor").
void GravaAnydacTeste(const QString& banco, const QStringList& extras = {});

// A new empty database (dialect 3, WIN1252 / WIN_PTBR) without forced writes.
void CriaBancoVazio(const QString& caminho);
