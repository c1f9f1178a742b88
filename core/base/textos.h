#pragma once
#include <QString>
#include <QStringList>

// Names and texts. Case changes follow Unicode rules, so accented letters change too.

// "maria da silva" -> "Maria da Silva"; particles lower-cased, "S.A.", "S.A" and "S/A" kept.
QString FormataNomeProprio(const QString& nome);
QString CapitalizaPalavras(const QString& texto);
// The words of the name without particles (each followed by one blank); only
// capacidade - 1 words are read. Empty when the name is made of particles only.
QString RemoveParticulas(const QString& nome, int capacidade);
QString RemoveAcentos(const QString& texto);
QString RemoveCaracteresEspeciais(const QString& texto);
// A name as a file-name tag: "MARIA DA SILVA" -> "MariaSilva".
QString CompactaNome(const QString& nome);
QString InverteTexto(const QString& texto);
QString CopiaInicio(const QString& texto, int n);
QString ApagaFinal(const QString& texto, int n, bool apara);
QString PreencheTexto(const QString& texto, int largura, QChar preenchimento, bool esquerda);
QString ZerosEsquerda(const QString& texto, int largura);
QString SoNumeros(const QString& texto);
// The federative-unit code upper-cased, empty when it is none of the 27.
QString RetornaUF(const QString& texto);
// The parts that are not blank, trimmed and joined: a place-and-date line of an
// employer without an address reads as the date alone, never ", , 1 de Maio".
QString JuntaPreenchidos(const QStringList& partes, const QString& separador);

// How every document prints a work booklet with neither number nor series.
inline const QString CTPSNaoInformada = QStringLiteral("não informada");
// The work booklet as the documents print it: "12345 Série 1 SP", or with the
// receipts' labels "12345 Série: 1 UF: SP"; each part only when it is recorded
// ("12345", "Série 1 SP"), never a label with nothing after it; CTPSNaoInformada
// when neither number nor series is.
QString TextoCTPS(const QString& numero, const QString& serie, const QString& uf = QString(), bool rotulos = false);
