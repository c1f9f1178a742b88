#pragma once
#include <QString>
#include <QTemporaryFile>
#include <memory>

namespace rk {

// A written document replaces its target only once complete: it is written
// beside it under a temporary name and renamed over it. Documents are made again
// from the database, so the rename is not waited on to reach the disk. A failure
// throws Exception "Erro ao gravar o arquivo <destino>: <why>!" (a full disk, the
// folder's rights), the reason left out only where the system gave none.
class GravacaoAtomica {
public:
    explicit GravacaoAtomica(const QString& destino);
    ~GravacaoAtomica();
    // The temporary file, to be written. It keeps the reason of the first write
    // that failed, which the file itself forgets at the next one that succeeds.
    QIODevice& Dispositivo();
    QString CaminhoTemporario() const { return prvTemp.fileName(); }
    // Closes and renames over the target; throws as above when any write failed.
    void Conclui();
    // Throws as above for a write the caller saw fail; `codigo` is the system's
    // errno when the caller has it, else the first failure recorded.
    [[noreturn]] void Falha(int codigo = 0) const;

private:
    QString prvDestino;
    QTemporaryFile prvTemp;
    std::unique_ptr<QIODevice> prvSaida;
    int prvErro = 0;
    friend class SaidaGravacao;
};

} // namespace rk
