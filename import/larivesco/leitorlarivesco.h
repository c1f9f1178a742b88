#pragma once
#include "core/dados/fbcliente.h"
#include <QFile>
#include <QString>

// Reads the older product's export line by line, holding no more than one line:
// lines end in CR LF or LF, a leading byte-order mark is dropped, and the text is
// read as UTF-8 when the whole file is valid UTF-8, else as Windows-1252 (what
// that product wrote); a file with both, UTF-8 characters and bytes that are not
// UTF-8, is refused naming the line of the first such byte. Failures raise
// Exception with a Portuguese text.
class TLeitorLarivesco {
public:
    explicit TLeitorLarivesco(const QString& caminho);

    // Opens the file and decides its encoding (one pass over its bytes); refuses,
    // saying so, a UTF-16 file, an empty one (nothing but blanks), one that is no
    // text (control characters, as in random bytes) and one of mixed encodings.
    void Abre();
    // The next line, without its end; false at the end of the file.
    bool LeLinha(QString& linha);
    // Number of the last line read, from 1.
    qint64 NumeroLinha() const { return prvNumero; }
    qint64 BytesLidos() const { return prvArquivo.isOpen() ? prvArquivo.pos() : 0; }
    qint64 Tamanho() const { return prvTamanho; }
    bool Utf8() const { return prvUtf8; }
    void Fecha() { prvArquivo.close(); }

private:
    [[noreturn]] void FalhaLeitura();
    QFile prvArquivo;
    fb::Codificador prvWin1252{QStringLiteral("WIN1252")};
    qint64 prvNumero = 0;
    qint64 prvTamanho = 0;
    bool prvUtf8 = false;
};

// Whether the bytes are well-formed UTF-8 (no overlong forms, no surrogates).
bool Utf8Valido(const QByteArray& bytes);
