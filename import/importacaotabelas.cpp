#include "import/importacaotabelas.h"
#include "core/base/arquivos.h"
#include "core/versao/atualizacao.h"
#include "core/versao/download.h"
#include "core/base/global.h"
#include "core/esquema/importacaotabela.h"
#include "core/base/numeros.h"
#include "core/base/sistema.h"
#include "core/esquema/uajustesrelease.h"
#include "platform/excecao.h"
#include "platform/seam.h"
#include <QFileInfo>
#include <QList>
#include <QUrl>

namespace {

using Tipo = TipoArquivoTabela;
using Situacao = ResultadoImportacaoTabela::Situacao;

QList<MembroImportacao> MontaMembros()
{
    const auto inicio = [](const char* o) {
        return QStringLiteral("Importação de %1 iniciada! Pode demorar um pouco. Aguarde...").arg(QString::fromUtf8(o));
    };
    const auto conclusao = [](const char* o) {
        return QStringLiteral("Importação de %1 concluída!").arg(QString::fromUtf8(o));
    };
    const auto membro = [&](Tipo tipo, const char* objeto) {
        const QString o = QString::fromUtf8(objeto);
        return MembroImportacao{tipo, inicio(objeto), conclusao(objeto), QStringLiteral("Erro ao excluir %1!").arg(o),
                                QStringLiteral("Erro na importação de %1!").arg(o)};
    };
    return {
        membro(Tipo::AliquotasIRRF, "alíquotas IRRF"),
        membro(Tipo::AliquotasINSS, "alíquotas INSS"),
        membro(Tipo::ValoresSM, "valores de Salário Mínimo"),
        membro(Tipo::ValoresSF, "valores de Salário-família"),
        membro(Tipo::Paises, "Países"),
        membro(Tipo::Municipios, "Municípios"),
        membro(Tipo::FeriadosFixos, "Feriados"),
    };
}

void Falha(const QString& mensagem, const QString& motivo)
{
    throw Exception(motivo.isEmpty() ? mensagem : mensagem + u' ' + motivo);
}

} // namespace

const MembroImportacao& Membro(TipoArquivoTabela tipo)
{
    static const QList<MembroImportacao> membros = MontaMembros();
    for (const MembroImportacao& m : membros)
        if (m.Tipo == tipo) return m;
    return membros.front();
}

bool BaixaArquivoTabela(const QString& arquivo, const LogImportacao& log)
{
    LeConfiguracaoInternet();
    if (DesabilitarAcesso == QLatin1String("S")) {
        plat::seam().Mensagem({plat::TipoDialogo::Informacao, QString(),
                               QStringLiteral("Acesso à Internet desabilitado!\n"
                                              "Entre na opção “Ferramentas | Preferências”.\n"
                                              "Na aba “Operacional”, procure pelo grupo de opções  “Internet”.\n"
                                              "Desmarque a opção “Desabilitar Acesso”"),
                               plat::mbOK, plat::mbOK});
        return false;
    }
    log.Limpa();
    log.Adiciona(QStringLiteral("Tentando estabelecer conexão com o servidor..."));
    if (!TestaConexaoSite(SiteDesenvolvedor)) {
        log.Adiciona(QStringLiteral("Não foi possível estabelecer conexão com o servidor!"));
        return false;
    }
    log.Adiciona(QStringLiteral("Conexão estabelecida! (") + SiteDesenvolvedor + u')');

    // The body is kept whole and then replaces the file in one step, so a failed
    // download leaves a copy already in the Workspace folder as it was.
    const QString destino = PastaWorkspace + arquivo;
    DownloadHttp download;
    download.TamanhoMaximo = TamanhoMaximoArquivoTabela;
    QByteArray corpo;
    const ResultadoDownload r = download.ParaMemoria(QUrl(EnderecoDownload(arquivo)), corpo);
    if (!r.Ok() || !GravaArquivoInteiro(destino, corpo) || !QFileInfo(destino).isFile()) {
        log.Adiciona(QStringLiteral("Não foi possível realizar a importação!"));
        return false;
    }
    return true;
}

bool ImportaTabelaFaixas(TipoArquivoTabela tipo, bool atualizarTodos, const QString& uf, TfDAC* dac,
                         const LogImportacao& log)
{
    const MembroImportacao& m = Membro(tipo);
    const DefinicaoArquivoTabela& def = DefinicaoArquivo(tipo);
    log.Adiciona(QString());
    log.Adiciona(m.Inicio);

    const QString estado = tipo == Tipo::ValoresSM ? uf.trimmed().toUpper() : QString();
    OpcoesImportacaoTabela opcoes;
    opcoes.Modulo = dac;
    opcoes.UF = estado;
    if (atualizarTodos) {
        opcoes.Exclusao = QStringLiteral(" delete from ") + def.Tabela;
        if (!estado.isEmpty()) opcoes.Exclusao += QStringLiteral(" where UF = ") + TextoSQL(estado);
        opcoes.Presenca = PresencaTabela::Nenhuma;
    } else {
        opcoes.Presenca = PresencaTabela::MesmaChave;
    }
    opcoes.AposGravar = [&](const ContagemImportacaoTabela& c) {
        log.Adiciona(m.Conclusao);
        log.Adiciona(QStringLiteral("Registros importados: ") + QString::number(c.Lidos));
        if (estado.isEmpty())
            log.Adiciona(QStringLiteral("Registros atualizados: ") + QString::number(c.Gravados));
        else
            log.Adiciona(QStringLiteral("Registros atualizados (") + estado + QStringLiteral("): ") +
                         QString::number(c.Gravados));
        log.Adiciona(QStringLiteral("Última data processada: ") + c.UltimaData);
    };

    const ResultadoImportacaoTabela r = ImportaArquivoTabela(def, PastaWorkspace + def.Arquivo, opcoes);
    switch (r.Estado) {
    case Situacao::Importado: return true;
    case Situacao::Ausente: log.Adiciona(QStringLiteral("Arquivo não encontrado!")); return false;
    case Situacao::NaoReconhecido: log.Adiciona(QStringLiteral("Identificação do arquivo não reconhecida!")); return false;
    case Situacao::Inconsistente: log.Adiciona(QStringLiteral("Arquivo inconsistente!")); return false;
    case Situacao::ExclusaoFalhou: Falha(m.MensagemExclusao, r.Motivo); break;
    case Situacao::Recusado:
    case Situacao::Falhou: Falha(m.MensagemImportacao, r.Motivo); break;
    }
    return false;
}

bool ImportaTabelaLista(TipoArquivoTabela tipo, const LogImportacao& log)
{
    const MembroImportacao& m = Membro(tipo);
    const DefinicaoArquivoTabela& def = DefinicaoArquivo(tipo);
    log.Adiciona(QString());
    log.Adiciona(m.Inicio);

    OpcoesImportacaoTabela opcoes;
    // The fix-ups run after the commit: they look for the new municipalities
    // through data modules of their own.
    opcoes.AposGravar = [&](const ContagemImportacaoTabela& c) {
        if (tipo == Tipo::Municipios) {
            log.Adiciona(QStringLiteral("Ajustando municípios de empregadores!"));
            AjustaMunicipioEmpregador();
            log.Adiciona(QStringLiteral("Ajustando municípios de empregados!"));
            AjustaMunicipioEmpregado();
        }
        log.Adiciona(m.Conclusao);
        log.Adiciona(QStringLiteral("Registros importados: ") + QString::number(c.Lidos));
        log.Adiciona(QStringLiteral("Registros atualizados: ") + QString::number(c.Gravados));
    };

    const ResultadoImportacaoTabela r = ImportaArquivoTabela(def, PastaWorkspace + def.Arquivo, opcoes);
    switch (r.Estado) {
    case Situacao::Importado: return true;
    case Situacao::Ausente: log.Adiciona(QStringLiteral("Arquivo não encontrado!")); return false;
    // Not a file of this list: it stays, without a word in the log.
    case Situacao::NaoReconhecido:
    case Situacao::Inconsistente: return false;
    case Situacao::ExclusaoFalhou:
    case Situacao::Recusado:
    case Situacao::Falhou: Falha(m.MensagemImportacao, r.Motivo); break;
    }
    return false;
}
