#include "bancoteste.h"
#include "testutil.h"
#include "core/dados/fbcliente.h"
#include "core/base/global.h"
#include "core/dados/uxdac.h"
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <unistd.h>

void CriaBancoVazio(const QString& caminho)
{
    QDir().mkpath(QFileInfo(caminho).path());
    QFile::remove(caminho);
    fb::ParametrosConexao p;
    p.banco = QFileInfo(caminho).absoluteFilePath();
    fb::CriaBanco(p, false);
}

QString ModeloBanco(const QString& nome, const QString& chave,
                    const std::function<void(const QString& caminho)>& constroi)
{
    const QString pasta = PastaBuild() + QStringLiteral("bancos-teste/");
    QDir().mkpath(pasta);
    const QByteArray hash = QCryptographicHash::hash((nome + u'\n' + chave).toUtf8(), QCryptographicHash::Sha1);
    const QString arquivo = pasta + nome + u'-' + QString::fromLatin1(hash.toHex().left(16)) + QStringLiteral(".fdb");
    if (QFileInfo::exists(arquivo)) return arquivo;

    QLockFile trava(arquivo + QStringLiteral(".lock"));
    trava.setStaleLockTime(0);   // only a dead builder frees it, however long the build
    if (!trava.lock()) qFatal("não foi possível travar %s", qPrintable(arquivo));
    if (QFileInfo::exists(arquivo)) return arquivo;

    const QString temporario = arquivo + QStringLiteral(".tmp%1").arg(getpid());
    CriaBancoVazio(temporario);
    if (constroi) constroi(temporario);
    // The engine writes its cache out when the last attachment goes.
    FinalizaConexoesLivres();
    if (!QFile::rename(temporario, arquivo)) qFatal("não foi possível criar %s", qPrintable(arquivo));
    return arquivo;
}

void GravaAnydacTeste(const QString& banco, const QStringList& extras)
{
    // Each test has its own executable folder, also when one process runs several.
    PastaExecutavel = PastaExecutavelTeste();
    DefineAnydac();
    QByteArray texto = "[Firebird]\nConnectionName=LARIVESCO\nServerType=embedded\nPort=\n\n"
                       "[LARIVESCO]\nDriverID=FB\nDatabase=" + banco.toUtf8() +
                       "\nProtocol=\nServer=\nSQLDialect=3\nCharacterSet=WIN1252\nExtendedMetaData=True\n";
    for (const QString& e : extras) texto += e.toUtf8() + '\n';
    texto += "\n[FB]\nBaseDriverID=FB\nVendorLibWin32=\n";
    GravaArquivo(ArquivoAnydac, texto);
}

QString PreparaBancoTeste(const QString& modelo, const QString& destino)
{
    const QString origem = modelo.isEmpty() ? ModeloBanco(QStringLiteral("vazio"), QStringLiteral("1")) : modelo;
    const QString alvo = destino.isEmpty() ? PastaTeste() + QStringLiteral("Database/LARIVESCO.FDB") : destino;
    QDir().mkpath(QFileInfo(alvo).path());
    QFile::remove(alvo);
    if (!QFile::copy(origem, alvo)) qFatal("não foi possível copiar %s", qPrintable(origem));
    QFile::setPermissions(alvo, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup);
    GravaAnydacTeste(alvo);
    return alvo;
}
