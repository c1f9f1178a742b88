#pragma once
#include "core/esquema/arquivotabela.h"
#include <QString>
#include <functional>

class TfDAC;

// Import of one rate-table or reference-table file, shared by the start-up import
// and the import window: the file is read whole first, its rows are written in one
// update transaction that commits once, and the file is deleted only after the
// commit. A file that is refused or fails writes nothing and stays where it is.

// Which rate-table rows are left out because the database already holds them.
// Reference rows are left out in every mode when their key is present with a
// name, and a holiday also when its municipality is not registered.
enum class PresencaTabela {
    // Any row of the table for the row's date (minimum wage: state and date), so
    // that a table entered by hand never gets rows of a file mixed into it.
    MesmaData,
    // A row with the row's own key (date and bracket; minimum wage: state and date).
    MesmaChave,
    // None: every row is written (the table was emptied in the same transaction).
    Nenhuma,
};

struct ContagemImportacaoTabela {
    int Lidos = 0;          // rows read, rows of another state included
    int Gravados = 0;       // rows written
    QString UltimaData;     // date text of the last row read, as the file writes it
};

struct OpcoesImportacaoTabela {
    // Data module to write through; null for one of the import's own.
    TfDAC* Modulo = nullptr;
    // Statement run first, inside the import's transaction (emptying the table),
    // so that a refused or failing file leaves the old rows; empty for none.
    QString Exclusao;
    PresencaTabela Presenca = PresencaTabela::MesmaData;
    // Minimum wage: only rows of this state are tested and written; empty for all.
    QString UF;
    // After each row, with the counts so far (a window repaints its log there).
    std::function<void(const ContagemImportacaoTabela&)> AoLerLinha;
    // After the commit and before the file is deleted: whatever runs here sees the
    // rows committed, and an exception from it passes on and keeps the file.
    std::function<void(const ContagemImportacaoTabela&)> AposGravar;
};

struct ResultadoImportacaoTabela {
    enum class Situacao {
        Ausente,            // there is no such file
        NaoReconhecido,     // its first line is not the kind's start tag
        Inconsistente,      // a rate table whose header line is wrong
        Recusado,           // the reader refused a row or the file (Motivo)
        ExclusaoFalhou,     // the deletion failed (Motivo: the engine's text)
        Falhou,             // a row or the commit failed (Motivo: "linha n: ...")
        Importado,
    };
    Situacao Estado = Situacao::Ausente;
    QString Motivo;
    ContagemImportacaoTabela Contagem;
    bool Importado() const { return Estado == Situacao::Importado; }
};

ResultadoImportacaoTabela ImportaArquivoTabela(const DefinicaoArquivoTabela& def, const QString& caminho,
                                               const OpcoesImportacaoTabela& opcoes = {});
