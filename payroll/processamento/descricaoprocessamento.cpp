#include "payroll/processamento/descricaoprocessamento.h"
#include "core/base/global.h"
#include "core/base/ini.h"

namespace {

const QString kHTML = QStringLiteral("Gerar formato html");
const QString kA5 = QStringLiteral("Contracheque em folha única, se possível");
const QString kIniciado = QStringLiteral("Processamento iniciado...");
const QString kConcluido = QStringLiteral("Processamento concluído...");

QList<TListaDocumentosProcessamento> TresListas(const QString& primeira, bool gpsCliqueSimples)
{
    return {{QStringLiteral("listContracheque"), primeira, false},
            {QStringLiteral("listGPS"), QStringLiteral("GPS e outros"), gpsCliqueSimples},
            {QStringLiteral("listDARF"), QStringLiteral("DARF"), false}};
}

TDescricaoProcessamento Salario()
{
    return {TTipoProcessamento::Salario,
            QStringLiteral("fProcessarSalario"),
            QStringLiteral("TfProcessarSalario"),
            QStringLiteral("Processar Salários"),
            350,
            17,
            QStringLiteral("PagamentoSalarios"),
            {{QStringLiteral("GerarContrachequeHTML"), QStringLiteral("chkHTML"), kHTML, false, false},
             {QStringLiteral("GerarContrachequeA5"), QStringLiteral("chkA5"), kA5, true, true},
             {QStringLiteral("NaoCalcularDiferencasFerias"), QStringLiteral("chkNaoCalcularDiferencasFerias"),
              QStringLiteral("Não calcular diferenças por alteração salarial (férias)"), false, false},
             {QStringLiteral("NaoRecalcularMediasDecimo"), QStringLiteral("chkNaoRecalcularMediasDecimo"),
              QStringLiteral("Não recalcular média horas extras (décimo)"), true, true},
             // Missing, it reads unticked, while "Opções-padrão" ticks it.
             {QStringLiteral("CalcularAdicionalNoturno"), QStringLiteral("chkCalcularAdicionalNoturno"),
              QStringLiteral("Calcular adicional noturno automaticamente"), false, true},
             {QStringLiteral("NaoConsiderarFaltasCalculoValeTransporte"),
              QStringLiteral("chkCalcularVTSemConsiderarFaltas"),
              QStringLiteral("Não considerar faltas no cálculo do vale-transporte"), true, true}},
            false,
            true,
            true,
            {QStringLiteral("PROCESSAR"), QStringLiteral("MATRICULA"), QStringLiteral("NOME")},
            TresListas(QStringLiteral("Contracheques"), false),
            3,
            800,
            {kIniciado, QString()},
            {kConcluido}};
}

TDescricaoProcessamento Decimo()
{
    TDescricaoProcessamento d = Salario();
    d.Tipo = TTipoProcessamento::Decimo;
    d.Nome = QStringLiteral("fProcessarDecimo");
    d.Classe = QStringLiteral("TfProcessarDecimo");
    d.Titulo = QStringLiteral("Processar Décimo Terceiro Salário");
    d.ContextoAjuda = 360;
    d.SecaoOpcoes = QStringLiteral("PagamentoDecimo");
    d.Opcoes = d.Opcoes.mid(0, 2);
    d.PeriodoDesdeJaneiro = true;
    return d;
}

TDescricaoProcessamento Ferias()
{
    return {TTipoProcessamento::Ferias,
            QStringLiteral("fProcessarFerias"),
            QStringLiteral("TfProcessarFerias"),
            QStringLiteral("Processar Férias"),
            370,
            17,
            QStringLiteral("PagamentoFerias"),
            {{QStringLiteral("GerarContrachequeHTML"), QStringLiteral("chkHTML"), kHTML, false, false},
             {QStringLiteral("GerarContrachequeA5"), QStringLiteral("chkFormatoA5"), kA5, true, true}},
            false,
            false,
            true,
            {QStringLiteral("PROCESSAR"), QStringLiteral("MATRICULA"), QStringLiteral("NOME"),
             QStringLiteral("DT_INI_FERIAS"), QStringLiteral("DT_FIM_FERIAS")},
            {{QStringLiteral("listContracheque"), QStringLiteral("Contracheques"), false},
             {QStringLiteral("listDARF"), QStringLiteral("DARF"), false}},
            2,
            900,
            {kIniciado},
            {QString(), kConcluido}};
}

TDescricaoProcessamento Rescisao()
{
    return {TTipoProcessamento::Rescisao,
            QStringLiteral("fProcessarRescisao"),
            QStringLiteral("TfProcessarRescisao"),
            QStringLiteral("Processar Rescisões"),
            390,
            17,
            QString(),
            {},
            false,
            false,
            false,
            {QStringLiteral("PROCESSAR"), QStringLiteral("MATRICULA"), QStringLiteral("NOME"),
             QStringLiteral("INICIATIVA"), QStringLiteral("MOTIVO"), QStringLiteral("DT_AVISO"),
             QStringLiteral("DT_RESCISAO")},
            TresListas(QStringLiteral("Termo de Rescisão"), true),
            3,
            900,
            {QStringLiteral("Processamento iniciado. Pode demorar um pouco. Aguarde!")},
            {QString(), QStringLiteral("Processamento concluído!")}};
}

} // namespace

const TDescricaoProcessamento& DescricaoProcessamento(TTipoProcessamento tipo)
{
    static const TDescricaoProcessamento salario = Salario(), decimo = Decimo(), ferias = Ferias(),
                                         rescisao = Rescisao();
    switch (tipo) {
    case TTipoProcessamento::Salario: return salario;
    case TTipoProcessamento::Decimo: return decimo;
    case TTipoProcessamento::Ferias: return ferias;
    case TTipoProcessamento::Rescisao: break;
    }
    return rescisao;
}

QList<bool> LeOpcoesProcessamento(const TDescricaoProcessamento& descricao)
{
    DefineUxPreferences();
    QList<bool> r;
    for (const TOpcaoProcessamento& o : descricao.Opcoes) {
        QString v;
        LeIni(ArquivoUxPreferences, descricao.SecaoOpcoes, o.Chave, v,
              o.PadraoAusente ? QStringLiteral("1") : QStringLiteral("0"));
        r << (v.trimmed() == QLatin1String("1"));
    }
    return r;
}

void GravaOpcoesProcessamento(const TDescricaoProcessamento& descricao, const QList<bool>& marcadas)
{
    DefineUxPreferences();
    for (int i = 0; i < descricao.Opcoes.size() && i < marcadas.size(); ++i)
        GravaIni(ArquivoUxPreferences, descricao.SecaoOpcoes, descricao.Opcoes.at(i).Chave,
                 marcadas.at(i) ? QStringLiteral("1") : QStringLiteral("0"));
}
