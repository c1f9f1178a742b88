#pragma once
#include <QString>
#include <QStringList>

// A settings file as read at one moment, for a caller that reads several of its
// keys together: one look at the file instead of one per key. Reads answer as
// ArquivoIni::Le would have at the moment of the reading.
class LeituraIni {
public:
    explicit LeituraIni(const QString& arquivo);
    QString Le(const QString& secao, const QString& chave, const QString& padrao = {}) const;
    // As LeIni: a blank section or key leaves the value as the caller had it.
    void Le(const QString& secao, const QString& chave, QString& valor, const QString& padrao) const;

private:
    QStringList prvLinhas;
};
