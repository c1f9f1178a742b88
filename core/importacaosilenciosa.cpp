#include "core/importacaosilenciosa.h"
#include "core/arquivotabela.h"
#include "core/global.h"
#include "core/udac.h"
#include "platform/excecao.h"
#include <QFile>
#include <QFileInfo>
#include <QHash>

namespace {

using Tipo = TipoArquivoTabela;

const QString kDefault = QStringLiteral("Default");
const QString kUpdate = QStringLiteral("Update");

enum class Resultado { Ausente, NaoReconhecido, Importado, Falhou };

void AnotaPendente(const QString& linha)
{
    if (!MensagemPendente.isEmpty() && !MensagemPendente.endsWith(u'\n')) MensagemPendente += u'\n';
    MensagemPendente += linha;
}

QString MensagemErroReferencia(Tipo tipo)
{
    switch (tipo) {
    case Tipo::Paises: return QStringLiteral("Erro ao importar países!");
    case Tipo::Municipios: return QStringLiteral("Erro ao importar municípios!");
    default: return QStringLiteral("Erro ao importar feriados!");
    }
}

QString FalhaReferencia(const DefinicaoArquivoTabela& def, const QString& motivo)
{
    return MensagemErroReferencia(def.Tipo) + QStringLiteral(" Arquivo \"%1\": %2").arg(def.Arquivo, motivo);
}

QString FalhaAliquota(const DefinicaoArquivoTabela& def, const QString& motivo)
{
    return QStringLiteral("O arquivo \"%1\" não foi importado: %2").arg(def.Arquivo, motivo);
}

// Rows that are not written: a rate table already present for the row's date
// (minimum wage: state and date), a reference row whose key is present with a
// name, a holiday of a municipality that is not registered. Reads committed data
// only, so the rows of one table in the file go in together.
class Filtro {
public:
    Filtro(TfDAC& dac, const DefinicaoArquivoTabela& def) : prvDac(dac), prvDef(def) {}

    bool Salta(const LinhaArquivoTabela& l)
    {
        if (!prvDef.LinhasSQL) {
            const bool sm = prvDef.Tipo == Tipo::ValoresSM;
            const QString condicao = sm ? QStringLiteral(" where UF = %1 and DATA = %2").arg(l.Chave[0], l.Chave[1])
                                        : QStringLiteral(" where DATA = %1").arg(l.Chave[0]);
            auto it = prvTabelas.constFind(condicao);
            if (it == prvTabelas.cend()) {
                const bool presente = !prvDac.ComandoSelect(QStringLiteral(" select first 1 DATA from ") +
                                                                prvDef.Tabela + condicao,
                                                            kDefault)
                                           .isEmpty();
                it = prvTabelas.insert(condicao, presente);
            }
            return *it;
        }
        if (prvDef.Tipo == Tipo::FeriadosFixos && !TemNome(QStringLiteral("MUNICIPIO"), QStringLiteral("ID_MUNICIPIO"), l.Chave[0]))
            return true;
        return TemNome(prvDef.Tabela, prvDef.Chave.join(u';'), l.Chave.join(u';'));
    }

private:
    bool TemNome(const QString& tabela, const QString& chaves, const QString& valores)
    {
        return !prvDac.GetTableValue(tabela, chaves, valores, QStringLiteral("NOME"), kDefault).isEmpty();
    }

    TfDAC& prvDac;
    const DefinicaoArquivoTabela& prvDef;
    QHash<QString, bool> prvTabelas;
};

// Reads the file and writes its rows in one transaction; the file goes once they
// are committed. `falha` says why a file was not imported.
Resultado ImportaArquivo(const DefinicaoArquivoTabela& def, const QString& arquivo, QString& falha)
{
    const QString caminho = PastaWorkspace + arquivo;
    if (!QFileInfo(caminho).isFile()) return Resultado::Ausente;
    const ArquivoTabela lido = LeArquivoTabela(def, caminho);
    if (lido.Estado == ArquivoTabela::Situacao::NaoReconhecido) return Resultado::NaoReconhecido;
    if (!lido.Lido()) {
        falha = lido.Motivo;
        return Resultado::Falhou;
    }

    int linha = 0;
    try {
        TfDAC dac;
        Filtro filtro(dac, def);
        dac.StartUpdateTransaction();
        try {
            for (const LinhaArquivoTabela& l : lido.Linhas) {
                linha = l.Numero;
                if (filtro.Salta(l)) continue;
                dac.ComandoExecute(l.Comando, kUpdate);
            }
            linha = 0;
            dac.CommitUpdateTransaction();
        } catch (...) {
            try {
                dac.RollbackUpdateTransaction();
            } catch (const std::exception&) {
            }
            throw;
        }
    } catch (const std::exception& e) {
        // The engine's text may take several lines; the pending message keeps one per file.
        const QString texto = TextoExcecao(e).split(u'\n', Qt::SkipEmptyParts).join(u' ').simplified();
        falha = linha > 0 ? QStringLiteral("linha %1: %2").arg(linha).arg(texto) : texto;
        return Resultado::Falhou;
    }
    QFile::remove(caminho);
    return Resultado::Importado;
}

std::function<void()> gAjustesMunicipios;

// The municipality of employers and employees of a database older than the
// municipality register, found from their city and state.
void AjustaMunicipios()
{
    if (gAjustesMunicipios) gAjustesMunicipios();
}

bool ImportaAliquotas(Tipo tipo, const QString& arquivo)
{
    const DefinicaoArquivoTabela& def = DefinicaoArquivo(tipo);
    QString falha;
    const Resultado r = ImportaArquivo(def, arquivo, falha);
    if (r == Resultado::Falhou) AnotaPendente(FalhaAliquota(def, falha));
    return r == Resultado::Importado;
}

bool ImportaReferencia(Tipo tipo, const QString& arquivo)
{
    const DefinicaoArquivoTabela& def = DefinicaoArquivo(tipo);
    QString falha;
    const Resultado r = ImportaArquivo(def, arquivo, falha);
    if (r == Resultado::Falhou) throw Exception(FalhaReferencia(def, falha));
    if (r == Resultado::Importado && tipo == Tipo::Municipios) AjustaMunicipios();
    return r != Resultado::Ausente;
}

} // namespace

void DefineAjustesMunicipios(std::function<void()> f) { gAjustesMunicipios = std::move(f); }

bool ImportaAliquotasIRRFSilencioso(const QString& AArquivo) { return ImportaAliquotas(Tipo::AliquotasIRRF, AArquivo); }
bool ImportaAliquotasINSSSilencioso(const QString& AArquivo) { return ImportaAliquotas(Tipo::AliquotasINSS, AArquivo); }
bool ImportaValoresSMSilencioso(const QString& AArquivo) { return ImportaAliquotas(Tipo::ValoresSM, AArquivo); }
bool ImportaValoresSFSilencioso(const QString& AArquivo) { return ImportaAliquotas(Tipo::ValoresSF, AArquivo); }
bool ImportaPaisesSilencioso(const QString& AArquivo) { return ImportaReferencia(Tipo::Paises, AArquivo); }
bool ImportaMunicipiosSilencioso(const QString& AArquivo) { return ImportaReferencia(Tipo::Municipios, AArquivo); }
bool ImportaFeriadosFixosSilencioso(const QString& AArquivo) { return ImportaReferencia(Tipo::FeriadosFixos, AArquivo); }

void ImportaArquivosTabelasSilencioso()
{
    for (const DefinicaoArquivoTabela& def : DefinicoesArquivosTabelas()) {
        if (!def.LinhasSQL) {
            ImportaAliquotas(def.Tipo, def.Arquivo);
            continue;
        }
        // A reference file that fails ends this start's imports; its message waits
        // for the main window like the schema check's.
        QString falha;
        const Resultado r = ImportaArquivo(def, def.Arquivo, falha);
        if (r == Resultado::Falhou) {
            AnotaPendente(FalhaReferencia(def, falha));
            return;
        }
        if (r == Resultado::Importado && def.Tipo == Tipo::Municipios) AjustaMunicipios();
    }
}
