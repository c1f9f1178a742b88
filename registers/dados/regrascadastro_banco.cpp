#include "registers/dados/regrascadastro_banco.h"
#include "registers/calculos/regrascadastro.h"
#include "core/base/datahora.h"
#include "core/base/numeros.h"
#include "core/dados/uxdac.h"
#include "platform/excecao.h"

namespace {

const QString kUpdate = QStringLiteral("Update");
const QString kDefault = QStringLiteral("Default");

void Desfaz(TfxDAC& dac)
{
    try {
        dac.RollbackUpdateTransaction();
    } catch (const std::exception&) {
    }
}

// The statements in one transaction; any failure rolls back and raises `erro`
// (or passes the failure on when `erro` is empty).
void Executa(TfxDAC& dac, const QStringList& sqls, const QString& erro)
{
    try {
        dac.StartUpdateTransaction();
        for (const QString& s : sqls) dac.ComandoExecute(s, kUpdate);
        dac.CommitUpdateTransaction();
    } catch (const std::exception& e) {
        Desfaz(dac);
        if (erro.isEmpty()) throw;
        qWarning("%s %s", qUtf8Printable(erro), e.what());
        throw Exception(erro);
    }
}

QString Flag(bool v) { return v ? QStringLiteral("S") : QStringLiteral("N"); }

QString DataOuNulo(const QDate& d) { return d.isValid() ? DataSQL(d) : QStringLiteral("null"); }

QString NovaSituacao(const QString& atual)
{
    return atual.trimmed() == QLatin1String("D") ? QStringLiteral("A") : QStringLiteral("D");
}

} // namespace

QString AlternaSituacaoEmpregador(TfxDAC& dac, const QString& idEmpregador, const QString& situacaoAtual)
{
    const QString id = ChaveSQL(idEmpregador);
    const QString nova = NovaSituacao(situacaoAtual);
    Executa(dac,
            {QStringLiteral("update EMPREGADOR set SITUACAO = ") + TextoSQL(nova) +
                 QStringLiteral(" where ID_EMPREGADOR = ") + id,
             QStringLiteral("update EMPREGADO set SITUACAO = ") + TextoSQL(nova) +
                 QStringLiteral(" where ID_EMPREGADOR = ") + id,
             QStringLiteral("update EMPREGADO set SITUACAO = 'R' where ID_EMPREGADOR = ") + id +
                 QStringLiteral(" and DT_DEMISSAO is not null")},
            {});
    return nova;
}

QString AlternaSituacaoEmpregado(TfxDAC& dac, const QString& matricula, const QString& situacaoAtual)
{
    const QString n = ChaveSQL(matricula);
    const QString nova = NovaSituacao(situacaoAtual);
    Executa(dac,
            {QStringLiteral("update EMPREGADO set SITUACAO = ") + TextoSQL(nova) +
             QStringLiteral(" where MATRICULA = ") + n},
            {});
    return nova;
}

int ContaEmpregadosEmpregador(TfxDAC& dac, const QString& idEmpregador)
{
    return dac
        .ComandoSelect(QStringLiteral("select count(*) from EMPREGADO where ID_EMPREGADOR = ") +
                           ChaveSQL(idEmpregador),
                       kDefault)
        .toInt();
}

void RegistraAlteracaoSalarial(TfxDAC& dac, const QString& matricula, const QDate& admissao, double salario)
{
    const QString erro = QStringLiteral("Erro registrar alteração salarial!");
    if (!admissao.isValid()) throw Exception(erro);
    Executa(dac,
            {QStringLiteral("update or insert into ALTERACAO_SALARIAL ( MATRICULA , DT_ALTERACAO , ANO , MES , "
                            "SALARIO ) values ( ") +
             ChaveSQL(matricula) + QStringLiteral(" , ") + DataSQL(admissao) + QStringLiteral(" , ") +
             QString::number(admissao.year()) + QStringLiteral(" , ") + QString::number(admissao.month()) +
             QStringLiteral(" , ") + ValorSQL(ArredondaValor(salario, 2), 2) + QStringLiteral(" )")},
            erro);
}

bool LeParametroEmpregador(TfxDAC& dac, const QString& idEmpregador, TParametroEmpregador& p)
{
    p = TParametroEmpregador();
    if (!ChaveDigitadaValida(idEmpregador)) return false;
    auto q = dac.GetSelectDataSet(
        QStringLiteral(" select TP_INSCRICAO, NU_INSCRICAO, RAZAO_SOCIAL, NOME_CONTATO, DDD, TELEFONE, LOGRADOURO, "
                       "BAIRRO, CIDADE, UF, CEP, EMAIL, MENSAGEM, IC_DADOS_IR, IC_HABITUALIDADE, ID_MUNICIPIO "
                       " from PARAMETRO_EMPREGADOR where ID_EMPREGADOR = ") +
            ChaveSQL(idEmpregador),
        kDefault);
    if (!q || q->IsEmpty()) return false;
    auto c = [&](const char* nome) { return q->FieldByName(QString::fromLatin1(nome))->AsString().trimmed(); };
    p.TpInscricao = c("TP_INSCRICAO");
    p.NuInscricao = c("NU_INSCRICAO");
    p.RazaoSocial = c("RAZAO_SOCIAL");
    p.NomeContato = c("NOME_CONTATO");
    p.DDD = c("DDD");
    p.Telefone = c("TELEFONE");
    p.Logradouro = c("LOGRADOURO");
    p.Bairro = c("BAIRRO");
    p.Cidade = c("CIDADE");
    p.UF = c("UF");
    p.CEP = c("CEP");
    p.Email = c("EMAIL");
    p.Mensagem = q->FieldByName(QStringLiteral("MENSAGEM"))->AsString();
    p.DadosIR = c("IC_DADOS_IR") == QLatin1String("S");
    p.IdMunicipio = c("ID_MUNICIPIO");
    return true;
}

void GravaParametroEmpregador(TfxDAC& dac, const QString& idEmpregador, const TParametroEmpregador& p)
{
    const QString erro = QStringLiteral("Erro ao gravar parametrização!");
    QString id;
    try {
        id = ChaveSQL(idEmpregador);
    } catch (const std::exception&) {
        throw Exception(erro);
    }
    const QStringList textos = {p.TpInscricao, p.NuInscricao, p.RazaoSocial, p.NomeContato, p.DDD,
                                p.Telefone,    p.Logradouro,  p.Bairro,      p.Cidade,      p.UF,
                                p.CEP,         p.Email,       p.Mensagem,    Flag(p.DadosIR)};
    QString valores = id;
    for (const QString& t : textos) valores += QStringLiteral(" , ") + TextoSQL(t);
    valores += QStringLiteral(" , 0 , ") + InteiroSQL(p.IdMunicipio.trimmed());
    Executa(dac,
            {QStringLiteral("update or insert into PARAMETRO_EMPREGADOR ( ID_EMPREGADOR , TP_INSCRICAO , "
                            "NU_INSCRICAO , RAZAO_SOCIAL , NOME_CONTATO , DDD , TELEFONE , LOGRADOURO , BAIRRO , "
                            "CIDADE , UF , CEP , EMAIL , MENSAGEM , IC_DADOS_IR , IC_HABITUALIDADE , ID_MUNICIPIO "
                            ") values ( ") +
             valores + QStringLiteral(" )")},
            erro);
}

bool LeParametroEmpregado(TfxDAC& dac, const QString& matricula, TParametroEmpregado& p)
{
    p = TParametroEmpregado();
    if (!ChaveDigitadaValida(matricula)) return false;
    const QStringList colunas = ColunasParametroEmpregado();
    auto q = dac.GetSelectDataSet(QStringLiteral(" select ") + colunas.join(QStringLiteral(", ")) +
                                      QStringLiteral(", MENSAGEM from PARAMETRO_EMPREGADO where MATRICULA = ") +
                                      ChaveSQL(matricula),
                                  kDefault);
    if (!q || q->IsEmpty()) return false;
    for (int i = 0; i < colunas.size(); ++i)
        p.Opcoes[i] = q->FieldByName(colunas.at(i))->AsString().trimmed() == QLatin1String("S");
    p.Mensagem = q->FieldByName(QStringLiteral("MENSAGEM"))->AsString();
    return true;
}

void GravaParametroEmpregado(TfxDAC& dac, const QString& matricula, const TParametroEmpregado& p)
{
    const QString erro = QStringLiteral("Erro ao inserir nova parametrização!");
    QString n;
    try {
        n = ChaveSQL(matricula);
    } catch (const std::exception&) {
        throw Exception(erro);
    }
    const QStringList colunas = ColunasParametroEmpregado();
    QString valores = n;
    for (int i = 0; i < colunas.size(); ++i) valores += QStringLiteral(" , ") + TextoSQL(Flag(p.Opcoes.value(i)));
    Executa(dac,
            {QStringLiteral("update or insert into PARAMETRO_EMPREGADO ( MATRICULA , ") +
             colunas.join(QStringLiteral(" , ")) + QStringLiteral(" , MENSAGEM ) values ( ") + valores +
             QStringLiteral(" , ") + TextoSQL(p.Mensagem) + QStringLiteral(" )")},
            erro);
}

void GravaProrrogacao(TfxDAC& dac, const QString& matricula, int prorrogacao, const QDate& fimContrato,
                      const QDate& fimProrrogacao)
{
    const QString erro = QStringLiteral("Erro ao registrar a prorrogação!");
    QString n;
    try {
        n = ChaveSQL(matricula);
    } catch (const std::exception&) {
        throw Exception(erro);
    }
    Executa(dac,
            {QStringLiteral("update EMPREGADO set PRAZO_PRORROGACAO = ") + QString::number(prorrogacao) +
             QStringLiteral(" , DT_FIM_CONTRATO = ") + DataOuNulo(fimContrato) +
             QStringLiteral(" , DT_FIM_PRORROGACAO = ") + DataOuNulo(fimProrrogacao) +
             QStringLiteral(" where MATRICULA = ") + n},
            erro);
}
