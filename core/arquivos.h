#pragma once
#include <QString>

class QListWidget;
class QWidget;

// Unpacks a packed file bundle (a zlib stream of a 32-bit count and, per entry,
// name length, name, size, data and one trailer byte) into one destination file.
// False when writing an entry failed; a damaged stream throws Exception.
bool DescompactaArquivo(const QString& pacote, const QString& destino, bool apagaPacote);
bool ApagaArquivo(const QString& caminho);
bool EnviaLixeira(const QString& caminho);
bool ApagaArquivos(const QString& pasta, const QString& mascara);
qint64 TamanhoArquivo(const QString& arquivo, bool emBytes, bool limita);
QString GeraNomeArquivo(const QString& pasta, const QString& extensao);
bool ListaArquivos(const QString& pasta, const QString& mascara, QListWidget* lista, bool caminhoCompleto);
QString ConverteJpgBmp(const QString& origem, const QString& destino);
QString IncluiBarra(const QString& caminho);
QString RemoveBarra(const QString& caminho);
QString PastaWindows();
bool ExecutaArquivo(QWidget* dono, const QString& arquivo);
