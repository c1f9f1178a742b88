#include "payroll/processamento/calculoprocessamento.h"
#include "core/base/formata.h"
#include "core/base/numeros.h"
#include "core/base/preferenciasoperacionais.h"
#include "core/dac/udac.h"
#include <cmath>

void TCalculoProcessamento::LimpaVariaveis()
{
    prvMatricula.clear();
    prvNoEmpregado.clear();
    prvPensaoNaoDescontada = 0;
    prvDebitosNaoDescontados = 0;
    prvPagamentosLidos.reset();
}

void TCalculoProcessamento::LePagamentosEmpregado()
{
    prvPagamentosLidos.reset();
    // A number nobody can have (an entry being typed) has no payments; the save
    // refuses it by its own message.
    bool numero = false;
    prvMatricula.trimmed().toLongLong(&numero);
    if (numero) prvPagamentosLidos = ::LePagamentosEmpregado(fdm, prvMatricula);
}

void TCalculoProcessamento::ConfirmaPagamentosLidos()
{
    ConfirmaPagamentosEmpregado(fdm, prvMatricula, prvNoEmpregado, prvPagamentosLidos);
}

bool TCalculoProcessamento::LimitaPensoesAoPagamento(TRegArrayPensao& pensoes, double& total, double disponivel,
                                                     const calculo::TImpostoComPensao& imposto)
{
    prvPensaoNaoDescontada = 0;
    if (total <= 0) return false;
    const calculo::TPensoesLimitadas r = calculo::LimitaPensoes(pensoes, disponivel, imposto);
    if (r.NaoDescontada <= 0) return false;
    prvPensaoNaoDescontada = r.NaoDescontada;
    total = r.Descontada;
    return true;
}

int TempoServico(TDateTime admissao, TDateTime fimPeriodo)
{
    return DiaInteiro(fimPeriodo) - DiaInteiro(admissao) + 1;
}

QString TextoHoras(double horas)
{
    // The word follows the quantity as printed: 1,00 is one hour.
    const QString palavra = ArredondaValor(horas, 2) == 1 ? QStringLiteral("hora") : QStringLiteral("horas");
    return Formata(QStringLiteral("%5.2n"), {horas}).trimmed() + u' ' + palavra;
}

QString TextoQuantidade(qint64 quantidade, const QString& singular, const QString& plural)
{
    return QString::number(quantidade) + u' ' + (quantidade == 1 ? singular : plural);
}

double NumeroLido(const QString& texto)
{
    double v = 0;
    return TryStrToFloat(texto.trimmed(), v) ? v : 0;
}

int InteiroLido(const QString& texto)
{
    int n = 0;
    return TryStrToInt(texto.trimmed(), n) ? n : 0;
}
