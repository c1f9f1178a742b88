/*
 * Lays out a folder as an installation: directories first, then the program's paths, then the
 * connection file at ArquivoAnydac.
 */
#include "pastabench.h"
#include "core/base/global.h"
#include <QDir>
#include <QFile>

void PreparaPastaBench(const QString& pasta)
{
    QDir::setCurrent(pasta);
    // pasta must end in a slash: "/tmp/x/" gives "/tmp/x/bin".
    QDir().mkpath(pasta + QStringLiteral("bin"));
    QDir().mkpath(pasta + QStringLiteral("Database"));
    SubstituiPastaExecutavel(pasta + QStringLiteral("bin/"));
    InicializaPastas();
    QFile f(ArquivoAnydac);
    if (!f.open(QIODevice::WriteOnly)) qFatal("anydac.ini não gravado");
    f.write("[Firebird]\nConnectionName=LARIVESCO\nServerType=embedded\n\n"
            "[LARIVESCO]\nDriverID=FB\nDatabase=Database/LARIVESCO.FDB\nSQLDialect=3\nCharacterSet=WIN1252\n\n"
            "[FB]\nBaseDriverID=FB\n");
}
