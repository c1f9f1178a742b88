#pragma once
#include <QString>
#include <QUrl>

// Files, addresses and programs opened through the shell seam. When the system
// cannot open one (no program for the file's type, no browser, a program that
// does not start), the user is told which, instead of nothing happening. A file
// opens through AbreDocumento (core/base/arquivos.h).
bool AbreArquivoSistema(const QString& arquivo);
bool AbreEnderecoSistema(const QUrl& endereco);
// Starts a program in the working folder; `nome` is how the user knows it.
bool ExecutaProgramaSistema(const QString& programa, const QString& nome);
// "Arquivo não encontrado!" with the file that was looked for.
void AvisaArquivoNaoEncontrado(const QString& arquivo);
