#pragma once
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// The rate-table and reference-table files ("irrf_aliquotas.txt" ...): a start
// tag, for the rate tables a header, the rows, and an end tag. The reader turns a
// file into statements assembled only from SQL literals of our own making; what
// is done with them (presence tests, transactions, deleting the file) belongs to
// whoever imports.

enum class TipoArquivoTabela {
    AliquotasIRRF,
    AliquotasINSS,
    ValoresSM,
    ValoresSF,
    Paises,
    Municipios,
    FeriadosFixos,
};

struct DefinicaoArquivoTabela {
    TipoArquivoTabela Tipo;
    QString Arquivo;        // "irrf_aliquotas.txt"
    QString Tag;            // "irrf_aliquotas": "@@" + Tag opens the file, "##" + Tag ends it
    QString Tabela;         // "IR_FAIXAS"
    bool LinhasSQL;         // rows are insert statements (countries, municipalities, holidays)
    QString Cabecalho;      // rate tables: first field of line 2 ("Data", "UF")
    // Rate tables: the fields of a row, in file order. SQL rows: the table's
    // columns in declared order (an insert without a column list names them all).
    QStringList Colunas;
    QStringList Chave;      // the columns whose values identify a row
};

// The seven files, in the order the start-up import takes them.
const QList<DefinicaoArquivoTabela>& DefinicoesArquivosTabelas();
const DefinicaoArquivoTabela& DefinicaoArquivo(TipoArquivoTabela tipo);

struct LinhaArquivoTabela {
    int Numero = 0;         // line of the file, from 1
    QStringList Chave;      // SQL literals of the key columns, in Chave order
    QString Comando;        // the statement that writes the row
    // Rate tables: the row's date and state fields as the file writes them
    // (trimmed); empty where the file has no such field.
    QString Data;
    QString UF;
};

struct ArquivoTabela {
    enum class Situacao {
        Lido,               // every row read up to the end tag
        NaoReconhecido,     // the first line is not this kind's start tag
        Inconsistente,      // a rate table whose header does not begin with its field name
        Invalido,           // a file of this kind that cannot be imported
    };
    Situacao Estado = Situacao::Invalido;
    QString Motivo;         // why it was not read, in Portuguese; empty when read
    QList<LinhaArquivoTabela> Linhas;
    bool Lido() const { return Estado == Situacao::Lido; }
};

// Interprets the bytes of a file (UTF-8 when they are valid UTF-8, Windows-1252
// when no part of them is UTF-8; a file that mixes both is refused, naming the
// line of its first byte that is not UTF-8). One bad row rejects the whole file:
// no row of it is returned.
ArquivoTabela InterpretaArquivoTabela(const DefinicaoArquivoTabela& def, const QByteArray& conteudo);
// Reads and interprets the file at `caminho`.
ArquivoTabela LeArquivoTabela(const DefinicaoArquivoTabela& def, const QString& caminho);
