#pragma once
#include "core/esquema/arquivotabela.h"
#include <QString>
#include <functional>

class TfDAC;

// The rate-table and reference-table files fetched on request from the download
// server into the Workspace folder and imported at once. Every step reports to a
// log, one line per step; failures that undo the import raise Exception with the
// table's message and the reason.

struct LogImportacao {
    std::function<void()> Limpa;
    std::function<void(const QString&)> Adiciona;
};

// What the log and the messages call each file's import.
struct MembroImportacao {
    TipoArquivoTabela Tipo;
    QString Inicio;             // "Importação de alíquotas IRRF iniciada! ..."
    QString Conclusao;          // "Importação de alíquotas IRRF concluída!"
    QString MensagemExclusao;   // rate tables: "Erro ao excluir alíquotas IRRF!"
    QString MensagemImportacao; // "Erro na importação de alíquotas IRRF!"
};
const MembroImportacao& Membro(TipoArquivoTabela tipo);

// Largest table file accepted from the server, in bytes.
inline constexpr qint64 TamanhoMaximoArquivoTabela = 8 * 1024 * 1024;

// Downloads the file into the Workspace folder. False, with the reason in the log
// or (Internet access disabled) in a message, when the file was not fetched; a
// copy already there then stays as it was.
bool BaixaArquivoTabela(const QString& arquivo, const LogImportacao& log);

// A rate table (IRRF, INSS, minimum wage, family allowance) from its file in the
// Workspace folder. `atualizarTodos` empties the table first (minimum wage with
// `uf`: only that state's rows) in the import's own transaction, so the old rows
// survive a refused file; otherwise rows whose key is present are left as they
// are. A minimum-wage `uf` also restricts the rows written to that state. True
// when the import reached its conclusion (the file is then deleted).
bool ImportaTabelaFaixas(TipoArquivoTabela tipo, bool atualizarTodos, const QString& uf, TfDAC* dac,
                         const LogImportacao& log);

// A reference list (countries, municipalities, fixed holidays) from its file in
// the Workspace folder: rows whose key is present are left out, holidays of an
// unregistered municipality too. After municipalities, the municipality of older
// employers and employees is completed from their city. True when the import
// reached its conclusion.
bool ImportaTabelaLista(TipoArquivoTabela tipo, const LogImportacao& log);
