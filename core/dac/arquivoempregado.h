#pragma once
#include <QString>

class TfxDAC;

// The employee's part of a document's file name: the name's CompactaNome token,
// followed by "_" and the registration when another registered employee's name
// gives the same token (compared ignoring case), so that namesakes never write
// over each other's files; every other employee counts, whatever the employer or
// situation, since a document of one run must not take the name of another run's
// namesake either. A registration that is no whole number gives the token alone.
QString NomeArquivoEmpregado(TfxDAC& dac, const QString& matricula, const QString& nome);
