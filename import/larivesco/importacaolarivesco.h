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

// One column of the key of a row after the employee, with the value a line of
// the file gives it.
struct ParteChaveLarivesco {
    QString Coluna;
    QVariant Valor;
    bool Data = false;   // a TDateTime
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
    // kept (LINHA_IMPORTACAO, one text per line: its key, or what tells it when the
    // row has no key in the file), so that a row the user deleted or moved is not
    // written again. Those earlier runs kept for the table and employee, read once
    // per run.
    const QSet<QString>& LinhasGuardadas(const QString& tabela, qint64 matricula);
    // Keeps a line as written, on the update transaction. `nova`: the line is
    // known to be kept nowhere yet (not among those read, and once in the run).
    void GuardaLinha(const QString& tabela, qint64 matricula, const QString& linha, bool nova = false);
    // The keyed write of a line whose row is keyed by the employee and what the
    // line gives (a day, a month, a kind and a first day). A line written by an
    // earlier import whose row is no longer at its key (the user deleted it, or
    // replaced it by one on the corrected date) is not written again, and false is
    // returned. Otherwise `grava` runs, the line is kept, and true is returned.
    bool GravaLinhaChaveada(const QString& tabela, qint64 matricula, const QList<ParteChaveLarivesco>& chave,
                            const std::function<void()>& grava);
    // Description of a pay item ("1.002"), read once per run; empty when unknown.
    QString DescricaoRubrica(const QString& idRubrica);
    // Values a section keeps for the rest of the run (emptied at each run).
    QHash<QString, QVariant>& Estado() { return prvEstado; }

private:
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
    QSet<QString> prvEmpregados;
    QHash<QString, QString> prvRubricas;
    bool prvRubricasLidas = false;
    QHash<QString, QVariant> prvEstado;
    QHash<QString, QSet<QString>> prvLinhasGravadas;   // by table and employee, read once per run
};
