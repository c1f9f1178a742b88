/*
 * Imports one table file into the database in a single update transaction and removes the file
 * once its rows are committed. The file is parsed completely before the database is touched, so a
 * malformed one changes nothing. Each parsed row then passes a filter that asks whether the
 * database already holds it, and the rows let through are executed as the reader built them.
 * Checks and writes name different transactions, and a write that collides with another
 * workstation restarts the whole pass with a fresh filter.
 */
#include "core/esquema/importacaotabela.h"
#include "core/dac/udac.h"
#include "core/dados/fbcliente.h"
#include "platform/excecao.h"
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <memory>

namespace {

using Tipo = TipoArquivoTabela;
using Situacao = ResultadoImportacaoTabela::Situacao;

const QString kDefault = QStringLiteral("Default");
const QString kUpdate = QStringLiteral("Update");

// Rows the database already holds. Reads committed data only (the read
// transaction), so the rows a file shares a date with go in together.
class Filtro {
public:
    // Keeps references to `dac` and `def`, so both must outlive the filter.
    Filtro(TfDAC& dac, const DefinicaoArquivoTabela& def, PresencaTabela presenca)
        : prvDac(dac), prvDef(def), prvPresenca(presenca)
    {
    }

    bool Salta(const LinhaArquivoTabela& l)
    {
        // The presence option matters to rate tables only; rows that are SQL statements go
        // straight to the name tests below.
        if (!prvDef.LinhasSQL) {
            switch (prvPresenca) {
            case PresencaTabela::Nenhuma:
                return false;
            // Compares the full key with one query per row, so a row missing from a date that is
            // already present can still be written.
            case PresencaTabela::MesmaChave: {
                QStringList condicoes;
                for (qsizetype i = 0; i < prvDef.Chave.size(); ++i)
                    condicoes << prvDef.Chave[i] + QStringLiteral(" = ") + l.Chave.value(i);
                return Existe(QStringLiteral(" where ") + condicoes.join(QStringLiteral(" and ")));
            }
            case PresencaTabela::MesmaData: {
                const bool sm = prvDef.Tipo == Tipo::ValoresSM;
                const QString condicao = sm ? QStringLiteral(" where UF = %1 and DATA = %2").arg(l.Chave[0], l.Chave[1])
                                            : QStringLiteral(" where DATA = %1").arg(l.Chave[0]);
                // The first answer for a date holds for the whole pass: if five rows share a date
                // the table lacks, one query stores false and all five are written; if the date is
                // there, all five are skipped.
                auto it = prvDatas.constFind(condicao);
                if (it == prvDatas.cend()) it = prvDatas.insert(condicao, Existe(condicao));
                return *it;
            }
            }
        }
        // A holiday is left out when its municipality is not registered with a name.
        if (prvDef.Tipo == Tipo::FeriadosFixos &&
            !TemNome(QStringLiteral("MUNICIPIO"), QStringLiteral("ID_MUNICIPIO"), l.Chave[0]))
            return true;
        return TemNome(prvDef.Tabela, prvDef.Chave.join(u';'), l.Chave.join(u';'));
    }

private:
    bool Existe(const QString& condicao)
    {
        return !prvDac.ComandoSelect(QStringLiteral(" select first 1 1 from ") + prvDef.Tabela + condicao, kDefault)
                    .isEmpty();
    }
    bool TemNome(const QString& tabela, const QString& chaves, const QString& valores)
    {
        // A record whose NOME is empty counts as absent, just like no record at all.
        return !prvDac.GetTableValue(tabela, chaves, valores, QStringLiteral("NOME"), kDefault).isEmpty();
    }

    TfDAC& prvDac;
    const DefinicaoArquivoTabela& prvDef;
    const PresencaTabela prvPresenca;
    QHash<QString, bool> prvDatas;
};

// Reads of the file against the database when another workstation's writes of
// the same rows got in the way.
constexpr int kTentativasConcorrentes = 3;

// The engine's text may take several lines; a log or a pending message keeps one.
QString UmaLinha(const std::exception& e)
{
    return TextoExcecao(e).split(u'\n', Qt::SkipEmptyParts).join(u' ').simplified();
}

ResultadoImportacaoTabela Resultado(Situacao estado, const QString& motivo = {})
{
    ResultadoImportacaoTabela r;
    r.Estado = estado;
    r.Motivo = motivo;
    return r;
}

} // namespace

ResultadoImportacaoTabela ImportaArquivoTabela(const DefinicaoArquivoTabela& def, const QString& caminho,
                                               const OpcoesImportacaoTabela& opcoes)
{
    if (!QFileInfo(caminho).isFile()) return Resultado(Situacao::Ausente);
    const ArquivoTabela lido = LeArquivoTabela(def, caminho);
    switch (lido.Estado) {
    case ArquivoTabela::Situacao::NaoReconhecido: return Resultado(Situacao::NaoReconhecido, lido.Motivo);
    case ArquivoTabela::Situacao::Inconsistente: return Resultado(Situacao::Inconsistente, lido.Motivo);
    case ArquivoTabela::Situacao::Invalido: return Resultado(Situacao::Recusado, lido.Motivo);
    case ArquivoTabela::Situacao::Lido: break;
    }

    ResultadoImportacaoTabela r;
    const QString uf = opcoes.UF.trimmed();
    std::unique_ptr<TfDAC> proprio;
    TfDAC* dac = opcoes.Modulo;
    int linha = 0;
    // Stays true if the deletion throws, which tells the handler below to report that failure and
    // not to retry.
    bool excluindo = false;
    // Another workstation importing the same file at the same moment (the first
    // start of two stations on a new database) holds or has just written the same
    // rows: the file is read again against what it committed, whose rows are then
    // present and left out.
    for (int tentativa = 1;; ++tentativa) {
        // Counts restart with each attempt, since the rollback undid what the previous one wrote.
        r = ResultadoImportacaoTabela{};
        linha = 0;
        try {
            if (!dac) {
                proprio = std::make_unique<TfDAC>();
                dac = proprio.get();
            }
            Filtro filtro(*dac, def, opcoes.Presenca);
            dac->StartUpdateTransaction();
            try {
                // The deletion shares the transaction with the inserts, so a later failure brings
                // the old rows back.
                if (!opcoes.Exclusao.isEmpty()) {
                    excluindo = true;
                    dac->ComandoExecute(opcoes.Exclusao, kUpdate);
                    excluindo = false;
                }
                for (const LinhaArquivoTabela& l : lido.Linhas) {
                    linha = l.Numero;
                    ++r.Contagem.Lidos;
                    r.Contagem.UltimaData = l.Data;
                    const bool outroEstado =
                        !def.LinhasSQL && !uf.isEmpty() && l.UF.compare(uf, Qt::CaseInsensitive) != 0;
                    if (!outroEstado && !filtro.Salta(l)) {
                        dac->ComandoExecute(l.Comando, kUpdate);
                        ++r.Contagem.Gravados;
                    }
                    if (opcoes.AoLerLinha) opcoes.AoLerLinha(r.Contagem);
                }
                // A commit error belongs to no row, so the message must not carry the last line
                // number.
                linha = 0;
                dac->CommitUpdateTransaction();
            } catch (...) {
                // A failing rollback must not replace the error that caused it.
                try {
                    dac->RollbackUpdateTransaction();
                } catch (const std::exception&) {
                }
                throw;
            }
            break;
        } catch (const std::exception& e) {
            // Attempts 1 and 2 may start over; a conflict on the third is reported as a failure.
            if (tentativa < kTentativasConcorrentes && !excluindo && EhEscritaConcorrente(e)) continue;
            const QString texto = UmaLinha(e);
            if (excluindo) return Resultado(Situacao::ExclusaoFalhou, texto);
            ResultadoImportacaoTabela falha =
                Resultado(Situacao::Falhou, linha > 0 ? QStringLiteral("linha %1: %2").arg(linha).arg(texto) : texto);
            // Shows how far the pass got; the rows counted in Gravados were rolled back.
            falha.Contagem = r.Contagem;
            return falha;
        }
    }
    r.Estado = Situacao::Importado;
    // Runs after the commit and outside the try: an exception here reaches the caller with the
    // rows saved and the file still in place.
    if (opcoes.AposGravar) opcoes.AposGravar(r.Contagem);
    QFile::remove(caminho);
    return r;
}
