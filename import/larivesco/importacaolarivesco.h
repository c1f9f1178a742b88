#pragma once
#include "import/importacaotabelas.h"
#include "import/larivesco/secoeslarivesco.h"
#include "platform/excecao.h"
#include <QHash>
#include <QSet>
#include <QString>
#include <QVariant>
#include <QVector>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>

class TADInstrucaoPreparada;
class TLeitorLarivesco;
class TfDAC;

// Raised by a section for a failure that has a message of its own instead of the
// section's ("Erro ao atualizar PARAMETRO_EMPREGADOR!"); the cause follows it.
class ErroSecaoLarivesco : public Exception {
public:
    ErroSecaoLarivesco(const QString& mensagem, const QString& causa)
        : Exception(mensagem + u'\n' + causa), Mensagem(mensagem), Causa(causa) {}
    QString Mensagem;
    QString Causa;
};

// What the record of imported lines (LINHA_IMPORTACAO) keeps of a line.
struct LinhaGuardadaLarivesco {
    // The fields the line held when it was written (TLinhaLarivesco::Conteudo);
    // null for a line kept before the record held them.
    QVariant Conteudo;
    // The voucher or movement row the line wrote (those have no key in the file);
    // null for the other tables, or when not known.
    QVariant IdMovimento;
};

// A column a line of the file writes, with its value.
struct ColunaEscritaLarivesco {
    QString Coluna;
    QVariant Valor;
    int Campo = 0;       // the field of the line it comes from; 0 when the import sets it
    bool Data = false;   // a TDateTime
    // Told against the stored row to know a payment still as the line wrote it;
    // false for what the import sets later by itself.
    bool Confere = true;
};

// The row a line writes into a table keyed by the employee and what the line
// gives (a day, a month, a kind and a first day): one "update or insert".
struct EscritaLarivesco {
    QString Tabela;
    QStringList Chave;   // the table's primary key
    QList<ColunaEscritaLarivesco> Colunas;
    int UltimoCampo = 0;   // the last field of the line the section reads

    QString Comando() const;
    QVariantList Valores() const;
};

// A payment a line of the file brings (a month's salary, an instalment of the 13th,
// a vacation fraction, a termination): its row, read without writing, and the
// totals of its payslip, whose table has the row's key before ID_ITEM.
struct PagamentoLarivesco {
    EscritaLarivesco Linha;
    QString Contracheque;
    double Creditos = 0;
    double Debitos = 0;
    double Liquido() const;   // the credits less the debits, as the payslip's 8.003
    // What tells it in the record of lines, after the employee: its key's values.
    QVariantList Chave;
    // For the log: "o salário de 04/2024 do empregado 101 foi processado neste
    // sistema e fica como está".
    QString Processado;

    qint64 Matricula() const;
    QString ChaveRegistro() const;
};

// The import of the older product's export ("larivesco.txt") without a window:
// framing, dispatch of the sections, clean-up of an earlier import and the
// adjustments after it. Everything a run writes goes into one update transaction
// of the data module: committed at the end, or rolled back whole, clean-up
// included, by any failure (statement, conversion, reading).
class TImportacaoLarivesco {
public:
    TImportacaoLarivesco(TfDAC* dac, LogImportacao log);
    ~TImportacaoLarivesco();

    QString Arquivo;
    QString Matricula;            // employee filter; empty: the whole file
    bool LimparTabelas = false;   // clean-up before importing (whole-file imports only)
    // Bytes read and size of the file, after each line.
    std::function<void(qint64, qint64)> Progresso;

    enum class Resultado { Concluida, SemArquivo, ArquivoNaoEncontrado, EmpregadoNaoRegistrado, VersaoRecusada,
                           Cancelada };
    // What the import button does: checks the path and the employee filter (an
    // import for a registration nobody has does not start), runs the import, then
    // the municipality adjustments. A failure has been logged and rolled back when
    // it raises Exception with the text to show.
    Resultado Executa();
    // The driver: Concluida, VersaoRecusada (nothing written) or Cancelada (a
    // section stopped it on the user's word; rolled back).
    Resultado ImportaArquivoExportacao();
    // Deletes what earlier imports wrote, on the update transaction.
    void LimpaTabelasImportadas();

    // ------------------------------------------------ for the section importers
    TfDAC& Dac() { return *prvDac; }
    int Versao() const { return prvVersao; }
    void Adiciona(const QString& linha);
    // Stops the run on the user's word: rolled back whole, "Importação cancelada!".
    [[noreturn]] void Cancela();
    // The filter holds a registration other than this one (exact text).
    bool Filtrado(const QString& matricula) const;
    // Whether a row of that registration is imported: false, silently, when the
    // filter holds another employee; false, with the row named in the log as
    // left out, when no such employee is in the database.
    bool ConfereEmpregado(const QString& matricula);
    // Names the row being imported in the log as left out, with the reason; the
    // closing line then counts it.
    void IgnoraLinhaAtual(const QString& motivo);
    // Number, in the file, of the row being imported.
    qint64 NumeroLinha() const { return prvNumeroLinha; }
    // An employee of that registration is in the database (update transaction, so
    // one imported earlier in the run counts). Found ones are remembered.
    bool EmpregadoExiste(const QString& matricula);
    // Runs a statement with bound values on the update transaction, prepared once
    // per run. A failure raises ErroSecaoLarivesco with `mensagemFalha` when one
    // is given, else the engine's error (the section's message is then used).
    qint64 ExecutaSQL(const QString& sql, const QVariantList& valores, const QString& mensagemFalha = {});
    // A select's first row on the update transaction, prepared once per run.
    bool PrimeiraLinha(const QString& sql, const QVariantList& valores, QVector<QVariant>& linha);
    // Every row of a select on the update transaction, prepared once per run.
    QList<QVector<QVariant>> Linhas(const QString& sql, const QVariantList& valores);
    // The lines of the file that imports wrote into a table for an employee are
    // kept (LINHA_IMPORTACAO, one per line: its key, or what tells it when the row
    // has no key in the file, with what the line held), so that a row the user
    // deleted, moved or changed is not written over again. Those earlier runs kept
    // for the table and employee, by line. The sections give an employee's lines
    // one after the other: what is held for one employee of a table is dropped
    // when a line of another one of that table comes (read again should he come back).
    QHash<QString, LinhaGuardadaLarivesco>& LinhasGuardadas(const QString& tabela, qint64 matricula);
    // Values a section keeps for the employee of the table it is importing, dropped
    // with the lines above.
    QHash<QString, QVariant>& EstadoDoEmpregado(const QString& tabela, qint64 matricula);
    // How many lines of the employee with the same `chave` (a date and a pay item)
    // the run has read in the table, this one included: what tells apart the lines
    // of one day that have no key in the file. Held for the whole run.
    int OrdemDaLinha(const QString& tabela, qint64 matricula, const QString& chave);
    // Keeps a line as written, with what it held and, for a voucher or movement,
    // its row, on the update transaction. `nova`: the line is known to be kept
    // nowhere yet (not among those read, and once in the run).
    void GuardaLinha(const QString& tabela, qint64 matricula, const QString& linha, const QVariant& conteudo,
                     const QVariant& idMovimento = {}, bool nova = false);
    // Whether a payment line is written. Never over a payment processed here: a
    // stored payment that is not as the file's line last wrote it (or, with no such
    // line kept, as this one writes it) stays, and the log names the line. A
    // payment the file brought and the user deleted stays deleted; one the file
    // brought as this line does is not written again; one whose line the file
    // changed is written again, and the log names the changes. The record then
    // holds this line.
    // `conteudo` gets what the record keeps of the line (ConteudoGuardado).
    bool ImportaPagamento(const TLinhaLarivesco& l, int ultimo, const PagamentoLarivesco& p, QString& conteudo);
    // Writes the payment's row. A table's payments have the same columns on every
    // line: its statement is built once.
    void EscrevePagamento(const PagamentoLarivesco& p);
    // Keeps a payment the line wrote in the record of lines, with the line.
    void GuardaPagamento(const PagamentoLarivesco& p, const QString& conteudo);
    // An employee the employees' section of this run wrote anew: none of his rows
    // can be in the database from before.
    void MarcaEmpregadoNovo(qint64 matricula) { prvEmpregadosNovos.insert(matricula); }
    bool EmpregadoNovo(qint64 matricula) const { return prvEmpregadosNovos.contains(matricula); }
    // How the stored payment at p's key stands against what p writes.
    enum class SituacaoPagamento { Ausente, ComoNaLinha, Diferente };
    SituacaoPagamento ComparaPagamento(const PagamentoLarivesco& p);
    // Whether the payment stored at that key (after the employee, as the record
    // keeps it) was processed here: no line of the file wrote it, or the line kept
    // for it writes something else. A line kept before the record held lines
    // counts as the file's.
    bool ProcessadoAqui(const QString& tabela, qint64 matricula, const QString& chave);
    // What the record keeps of fields 1 to `ultimo` of the line: as the database
    // stores it, so that an unchanged line reads the same the next time. A line
    // longer than the record holds is kept by its digest ("#" and 40 digits).
    QString ConteudoGuardado(const TLinhaLarivesco& l, int ultimo);
    // The same for a line whose fields are given (unread ones left empty).
    QString ConteudoGuardado(const QStringList& campos);
    // Whether a kept content holds the line's fields (not null, not a digest).
    static bool ConteudoCompleto(const QVariant& conteudo);
    // The line an employer's import kept (LINHA_IMPORTACAO_EMPREGADOR); invalid
    // when none, null when kept without content.
    QVariant LinhaEmpregador(qint64 empregador);
    void GuardaLinhaEmpregador(qint64 empregador, const QString& conteudo);
    // The keyed write of a line. A new line is written and kept, and true is
    // returned. A line an earlier import wrote is not written again while the file
    // brings it as it was, so the row keeps what the user made of it, nor once its
    // row is no longer at its key (deleted, or entered again on a corrected date).
    // One the file changed since is written again, and the log names its changes;
    // one kept before the record held what lines held is left to the user's row,
    // the log naming where that row differs from the file. Lines of the same key
    // later in the section take the place of earlier ones, so these are settled
    // after the section's last row (ConcluiLinhasChaveadas).
    bool GravaLinhaChaveada(const TLinhaLarivesco& l, const EscritaLarivesco& escrita);
    // For the sections that keep lines of their own: the log line of a line the
    // file changed since it was written, and of a row kept as the user left it.
    void AvisaLinhaMudada(const QString& antes, const QString& depois);
    void AvisaRegistroMantido(const QStringList& diferencas);
    // Where a stored row differs from what a line writes, column by column of
    // those that come from the line's fields ("campo 3: ... neste sistema, ... no
    // arquivo"); `registro` holds those columns in their order.
    static QStringList DiferencasRegistro(const QVector<QVariant>& registro,
                                          const QList<ColunaEscritaLarivesco>& colunas);
    // A stored value against one a line writes: texts trimmed (CHAR columns come
    // back padded), numbers and dates as numbers, empty and null alike.
    static bool ValoresIguais(const QVariant& registro, const QVariant& arquivo);
    // A value as the log shows it: dates dd/MM/yyyy, numbers with a comma.
    static QString MostraValor(const QVariant& valor, bool data);
    // Refuses, naming the field, a text longer than the column it goes to.
    void ConfereTexto(const TLinhaLarivesco& l, int campo, const QString& texto, const QString& tabela,
                      const QString& coluna);
    // Description of a pay item ("1.002"), read once per run; empty when unknown.
    QString DescricaoRubrica(const QString& idRubrica);
    // Values a section keeps for the rest of the run (emptied at each run).
    QHash<QString, QVariant>& Estado() { return prvEstado; }

private:
    // A keyed line of an earlier import settled after its section's last row.
    struct LinhaPendente {
        enum class Acao { Atualiza, MantemRegistro, SoGuarda } Acao = Acao::SoGuarda;
        qint64 Ordem = 0;
        qint64 NumeroLinha = 0;
        EscritaLarivesco Escrita;
        qint64 Matricula = 0;
        QString Linha;
        QString Conteudo;
        QStringList Mudancas;
    };
    // Writes the keyed lines of the section the file changed; says what was kept.
    // The number written.
    int ConcluiLinhasChaveadas();
    // Asks before the clean-up deletes what the user processed here; false: no.
    bool ConfirmaLimpeza();
    int TamanhoColuna(const QString& tabela, const QString& coluna);
    // What is held for the employee a table is importing.
    struct EmpregadoDaTabela {
        qint64 Matricula = -1;
        bool Lidas = false;
        QHash<QString, LinhaGuardadaLarivesco> Guardadas;
        QHash<QString, QVariant> Estado;
        QHash<QString, int> Ordens;   // OrdemDaLinha's counts
        QSet<QString> Pagamentos;     // payments written by this run
    };
    EmpregadoDaTabela& Empregado(const QString& tabela, qint64 matricula);
    // The payment at `chave` (as the record keeps it) a kept line writes, read from
    // its content; none when it cannot be read or writes none there.
    std::optional<PagamentoLarivesco> PagamentoDoConteudo(const QString& tabela, const QString& conteudo,
                                                          const QString& chave);
    void AvisaProcessadoAqui(const PagamentoLarivesco& p);
    bool LeLinha();
    bool EhLinhaDeDados() const;
    void ImportaSecao(const SecaoLarivesco& secao);
    void IgnoraLinha();
    TADInstrucaoPreparada& Preparada(const QString& sql);
    void Encerra();

    TfDAC* prvDac;
    LogImportacao prvLog;
    std::unique_ptr<TLeitorLarivesco> prvLeitor;
    QString prvLinha;
    bool prvFimArquivo = false;
    int prvVersao = 1;
    const SecaoLarivesco* prvSecao = nullptr;   // the section being imported
    qint64 prvNumeroLinha = 0;                   // of the row being imported
    int prvIgnoradas = 0;                        // lines named in the log as left out
    std::unordered_map<QString, std::unique_ptr<TADInstrucaoPreparada>> prvPreparadas;
    QSet<QString> prvEmpregadosExistentes;
    QSet<qint64> prvEmpregadosNovos;
    QHash<QString, QString> prvRubricas;
    bool prvRubricasLidas = false;
    QHash<QString, QVariant> prvEstado;
    QHash<QString, EmpregadoDaTabela> prvEmpregados;   // by table
    // OrdemDaLinha's counts of the employees a table left behind, by table and
    // employee: each line's key, one a line.
    QHash<QString, QHash<qint64, QByteArray>> prvOrdensAnteriores;
    QHash<QString, LinhaPendente> prvPendentes;   // by table, employee and line
    qint64 prvOrdemPendente = 0;
    QHash<QString, int> prvTamanhos;   // of text columns, by table and column
    int prvLarguraConteudo = 0;        // of the record's content, read once per run
    QHash<QString, QString> prvComandosPagamento;   // EscrevePagamento's, by table
};
