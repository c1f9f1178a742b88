#pragma once
#include <QString>
#include <QTemporaryFile>

namespace rk {

// A written document replaces its target only once complete: it is written
// beside it under a temporary name and renamed over it. Documents are made again
// from the database, so the rename is not waited on to reach the disk.
class GravacaoAtomica {
public:
    explicit GravacaoAtomica(const QString& destino);
    ~GravacaoAtomica();
    // Throws Exception "Erro ao gravar o arquivo <destino>" when the file cannot be created.
    QIODevice& Dispositivo();
    QString CaminhoTemporario() const { return prvTemp.fileName(); }
    // Closes and renames over the target; throws as above on failure.
    void Conclui();

private:
    QString prvDestino;
    QTemporaryFile prvTemp;
};

} // namespace rk
