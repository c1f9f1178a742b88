#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>

class QListWidget;
class QSaveFile;
class QWidget;

// Why a system call failed, in Portuguese, from its errno ("não há espaço livre no
// disco"); the system's own text for a code without one of ours.
QString MotivoErroSistema(int codigo);
// "Não foi possível gravar o arquivo "<arquivo>": <motivo>." (without the reason
// when none is known).
QString TextoFalhaGravacao(const QString& arquivo, const QString& motivo);

// Replaces a file whole or not at all. The bytes go to a new file in the same
// folder, which takes the old one's place only after every write, the flush and
// the sync succeeded; on any failure (a full disk, a file-size limit) the new file
// goes and the old one stays as it was. Destroyed before Conclui, it cancels.
class GravacaoArquivo {
public:
    explicit GravacaoArquivo(QString arquivo);
    ~GravacaoArquivo();
    GravacaoArquivo(const GravacaoArquivo&) = delete;
    GravacaoArquivo& operator=(const GravacaoArquivo&) = delete;

    bool Abre();
    bool Grava(const char* dados, qint64 tamanho);
    bool Grava(const QByteArray& dados) { return Grava(dados.constData(), dados.size()); }
    bool Conclui();
    void Cancela();
    // Why it failed, in Portuguese; empty while nothing failed.
    const QString& Erro() const { return prvErro; }
    // The folder refused the new file (its rights, or it takes no new entries).
    bool PastaRecusou() const { return prvPastaRecusou; }

private:
    bool Falha(const QString& motivo);
    QString prvArquivo;
    std::unique_ptr<QSaveFile> prvSaida;
    QString prvErro;
    bool prvPastaRecusou = false;
};

// The whole content of a file through GravacaoArquivo. `noLugar`: when the folder
// takes no new file, an existing writable file is rewritten in place instead, but
// only once room for the new content is reserved, and it is put back as it was
// when a write fails. False, with the reason in `erro`, when the old file stayed.
bool GravaArquivoInteiro(const QString& arquivo, const QByteArray& conteudo, bool noLugar = false,
                         QString* erro = nullptr);

// Unpacks a packed file bundle (a zlib stream of a 32-bit count and, per entry,
// name length, name, size, data and one trailer byte) into one destination file.
// False when writing an entry failed; a damaged stream throws Exception.
bool DescompactaArquivo(const QString& pacote, const QString& destino, bool apagaPacote);
bool ApagaArquivo(const QString& caminho);
// Moves the file to the recycle bin; false when it could not go (it stays where it was).
bool EnviaLixeira(const QString& caminho);
// The files that stayed where they were, named by their file names, for a message:
// "O documento "a.pdf" não pôde ser enviado para a lixeira e continua na pasta de
// trabalho." Empty for none.
QString TextoFalhaLixeira(const QStringList& caminhos);
bool ApagaArquivos(const QString& pasta, const QString& mascara);
qint64 TamanhoArquivo(const QString& arquivo, bool emBytes, bool limita);
QString GeraNomeArquivo(const QString& pasta, const QString& extensao);
bool ListaArquivos(const QString& pasta, const QString& mascara, QListWidget* lista, bool caminhoCompleto);
QString ConverteJpgBmp(const QString& origem, const QString& destino);
QString IncluiBarra(const QString& caminho);
QString RemoveBarra(const QString& caminho);
QString PastaWindows();
bool ExecutaArquivo(QWidget* dono, const QString& arquivo);
// Opens a document with the desktop's program for its kind. When none opens it (no
// PDF reader installed, say) the user is told so, with the file and its folder,
// and the answer is false; every window that opens documents goes through here.
bool AbreDocumento(const QString& arquivo);
// Opens a file the program has just written (a spreadsheet, an exported document).
// When nothing opens it, the user is told first that it was saved and where
// (`gravado`: "Planilha gravada"), then that no program opens it: a warning, not
// an error, since the file is there.
bool AbreArquivoGravado(const QString& arquivo, const QString& gravado);
