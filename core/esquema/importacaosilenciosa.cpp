#include "core/esquema/importacaosilenciosa.h"
#include "core/esquema/arquivotabela.h"
#include "core/esquema/importacaotabela.h"
#include "core/base/global.h"
#include "platform/excecao.h"
#include <QElapsedTimer>

namespace {

using Tipo = TipoArquivoTabela;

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

std::function<void(const QString&)> gAvisoEspera;
int gEsperaMs = 1000;

// Nothing is on screen while the start imports: a file that takes more than a
// moment (some hundred thousand rows take seconds) says so, with its name.
class EsperaArquivo {
public:
    explicit EsperaArquivo(const QString& arquivo) : prvArquivo(arquivo) { prvRelogio.start(); }
    ~EsperaArquivo()
    {
        if (!prvMostrado) return;
        try {
            gAvisoEspera(QString());
        } catch (...) {
        }
    }
    void Confere()
    {
        if (prvMostrado || !gAvisoEspera || prvRelogio.elapsed() < gEsperaMs) return;
        prvMostrado = true;
        gAvisoEspera(QStringLiteral("Importando o arquivo \"%1\"...").arg(prvArquivo));
    }

private:
    QString prvArquivo;
    QElapsedTimer prvRelogio;
    bool prvMostrado = false;
};

// Reads the file and writes its rows in one transaction; the file goes once they
// are committed. A table already present for a row's date keeps the file's rows
// of that date out. `falha` says why a file was not imported.
Resultado ImportaArquivo(const DefinicaoArquivoTabela& def, const QString& arquivo, QString& falha)
{
    EsperaArquivo espera(arquivo);
    OpcoesImportacaoTabela opcoes;
    opcoes.AoLerLinha = [&](const ContagemImportacaoTabela&) { espera.Confere(); };
    const ResultadoImportacaoTabela r = ImportaArquivoTabela(def, PastaWorkspace + arquivo, opcoes);
    using S = ResultadoImportacaoTabela::Situacao;
    switch (r.Estado) {
    case S::Ausente: return Resultado::Ausente;
    case S::NaoReconhecido:
    case S::Inconsistente: return Resultado::NaoReconhecido;
    case S::Importado: return Resultado::Importado;
    default:
        falha = r.Motivo;
        return Resultado::Falhou;
    }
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

void DefineAvisoEspera(std::function<void(const QString&)> f, int aposMs)
{
    gAvisoEspera = std::move(f);
    gEsperaMs = aposMs;
}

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
