#pragma once
#include <QByteArray>
#include <QString>

// Windows-1252 is the character set of the database and of the files shared with
// the Windows world; Qt does not guarantee a codec for it, so the table is ours.
QString DeCp1252(const QByteArray& bytes);
// Characters the set cannot hold become '?'; *perda tells whether that happened.
QByteArray ParaCp1252(const QString& texto, bool* perda = nullptr);
// True when the bytes are valid UTF-8.
bool EhUtf8Valido(const QByteArray& bytes);
// UTF-8 when valid, otherwise Windows-1252.
QString DecodificaTexto(const QByteArray& bytes);
