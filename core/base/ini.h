#pragma once
#include <QString>
#include <QStringList>

// Settings files of sections and keys. Section and key names compare ignoring
// case; a write is seen at once by every later read (a file's lines are kept
// between reads only while the file stays unchanged). Files are read as UTF-8,
// or Windows-1252 when not valid UTF-8, and written back as UTF-8 keeping every
// other line.

// Reads one key. Blank section or key: value left as the caller had it.
void LeIni(const QString& arquivo, const QString& secao, const QString& chave,
           QString& valor, const QString& padrao);
// Writes one key. Blank section or key: nothing written, true. False when the
// file could not be written, with why in `erro` ("não há espaço livre no disco").
bool GravaIni(const QString& arquivo, const QString& secao, const QString& chave,
              const QString& valor, QString* erro = nullptr);

// Several keys of one file in one read and one write; the file is left untouched
// when every key already holds its value (a window that closes where it opened
// costs no write). Blank sections or keys are skipped. False when the file could
// not be written, with why in `erro`; then no key of the list was kept.
struct ValorIni {
    QString secao, chave, valor;
};
bool GravaIniVarios(const QString& arquivo, const QList<ValorIni>& valores, QString* erro = nullptr);

// Whole-section operations for the windows that keep lists in settings files.
class ArquivoIni {
public:
    explicit ArquivoIni(QString arquivo) : prvArquivo(std::move(arquivo)) {}
    QString Le(const QString& secao, const QString& chave, const QString& padrao = {}) const;
    bool Grava(const QString& secao, const QString& chave, const QString& valor) const;
    bool ExisteSecao(const QString& secao) const;
    bool ExisteChave(const QString& secao, const QString& chave) const;
    QStringList Secoes() const;
    QStringList Chaves(const QString& secao) const;
    bool ApagaSecao(const QString& secao) const;
    bool ApagaChave(const QString& secao, const QString& chave) const;
    const QString& Arquivo() const { return prvArquivo; }
    // Why the last write through this object failed; empty after one that did not.
    const QString& Erro() const { return prvErro; }

private:
    QString prvArquivo;
    mutable QString prvErro;
};
