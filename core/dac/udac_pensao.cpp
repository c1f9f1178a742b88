#include "udac.h"
#include "core/dac/udac_interno.h"
#include "core/base/preferenciasoperacionais.h"
#include "core/dac/referenciaspensao.h"
#include <algorithm>

using udac::Chave;

TRegArrayPensao TfDAC::RecuperaRegArrayPensao(const QString& AMatricula, const QString& AAnoRef,
                                              const QString& AMesRef, const QString& AIndicador, const QString&)
{
    const int ano = StrToInt(AAnoRef.trimmed()), mes = StrToInt(AMesRef.trimmed());
    return calculo::PensoesDevidas(RecuperaLinhasPensao(AMatricula), ano, mes, AIndicador);
}

std::vector<calculo::TLinhaPensao> TfDAC::RecuperaLinhasPensao(const QString& AMatricula)
{
    QString k;
    if (!Chave(AMatricula, k)) return {};

    std::vector<calculo::TLinhaPensao> linhas;
    std::unique_ptr<TADQuery> q;
    InstanciaQuery(q, QStringLiteral("Default"), true);
    q->SetSQLText(QStringLiteral(" select ID_BENEFICIARIO, BENEFICIARIO, PERCENTUAL, INCIDENCIA, VALOR, ANO_INICIO, "
                                 "MES_INICIO, SITUACAO, DT_REF, IC_SALARIO, IC_DECIMO, IC_FERIAS, CPF "
                                 "  from PENSAO_ALIMENTICIA  where MATRICULA = ? "
                                 " order by ID_BENEFICIARIO "));
    // Bound, so that a run reads every employee's alimony with one prepared text.
    q->Parametros = {k.toLongLong()};
    q->Reutiliza = true;
    q->Open();
    for (q->First(); !q->Eof(); q->Next()) {
        calculo::TLinhaPensao l;
        l.IdBeneficiario = q->Fields(0)->AsInteger();
        l.Beneficiario = q->Fields(1)->AsString();
        l.Percentual = q->Fields(2)->AsFloat();
        l.Incidencia = q->Fields(3)->AsString();
        l.Valor = q->Fields(4)->AsFloat();
        l.AnoInicio = q->Fields(5)->AsInteger();
        l.MesInicio = q->Fields(6)->AsInteger();
        l.Situacao = q->Fields(7)->AsString();
        l.DtRef = q->Fields(8)->AsDateTime();
        l.IcSalario = q->Fields(9)->AsString();
        l.IcDecimo = q->Fields(10)->AsString();
        l.IcFerias = q->Fields(11)->AsString();
        l.CPF = q->Fields(12)->AsString();
        linhas.push_back(l);
    }
    return linhas;
}

double TfDAC::CalculaPensaoAlimenticia(const QString&, const QString& AAno, const QString& AMes, int AQtDependentes,
                                       double ARB, double ACP, double APP, const QString& ATrans)
{
    if (ARB <= 0) return 0;
    const int ano = StrToInt(AAno.trimmed()), mes = StrToInt(AMes.trimmed());
    const calculo::TTabelaIRRF tabela = TabelaIRRF(ano, mes, ATrans);
    const bool simplificado = EncodeDate(ano, mes, 1) >= EncodeDate(2023, 5, 1);
    const double minimo = ValorMinimoIR();
    // The tax as a payment of ARB withholds it: the normal form on the base less the
    // INSS and the alimony, from 05/2023 the simplified form on the gross when lower,
    // the reduction of the month, nothing up to the minimum.
    const auto imposto = [&](double pensao) {
        double ir = calculo::ImpostoRenda(std::max(0.0, ArredondaValor(ARB - ACP - pensao, 2)), AQtDependentes, tabela);
        if (simplificado) ir = std::min(ir, calculo::ImpostoRendaSimplificado(ARB, tabela));
        ir = calculo::ImpostoRendaReduzido(ano, mes, ARB, ir);
        return ir > minimo ? ir : 0.0;
    };
    return calculo::PensoesRendaLiquida({APP}, ARB - ACP, 0, imposto).front();
}

double TfDAC::CalculaPensoes(TRegArrayPensao& APensoes, const QString& AAno, const QString& AMes, const QString& AUF,
                             calculo::TBasesPensao ABases, const calculo::TImpostoComPensao& AImposto,
                             const QString& ATrans)
{
    // The minimum wage is read only when an order takes a share of it.
    for (int i = 0; i < APensoes.Quantidade; ++i) {
        if (APensoes.PercentualSM[i] > 0) {
            ABases.SalarioMinimo = RecuperaSalarioMinimo(AAno, AMes, AUF, ATrans).Valor;
            break;
        }
    }
    return calculo::CalculaPensoes(APensoes, ABases, AImposto);
}

std::vector<int> TfDAC::RecuperaPensoesFixasFerias(const QString& AMatricula, const QString& AAno,
                                                   const QString& AMes, const QString& ATrans)
{
    QString k;
    int ano = 0, mes = 0;
    if (!Chave(AMatricula, k) || !TryStrToInt(AAno.trimmed(), ano) || !TryStrToInt(AMes.trimmed(), mes)) return {};
    // The row of a period closed in "Apurar Férias" withheld nothing.
    if (ComandoSelectInt(QStringLiteral(" select count(*) from FERIAS_X where MATRICULA = ? and ANO = cast(? as integer) "
                                        "and MES = cast(? as integer) and coalesce(IC_PROCESSAMENTO, 1) <> 2 "),
                         {k.toLongLong(), ano, mes}, ATrans) == 0)
        return {};
    std::vector<int> r;
    const TRegArrayPensao p = RecuperaRegArrayPensao(AMatricula, AAno, AMes, QStringLiteral("IC_FERIAS"), ATrans);
    for (int i = 0; i < p.Quantidade; ++i)
        if (p.ValorFixo[i] > 0) r.push_back(p.IdBeneficiario[i]);
    return r;
}

std::map<int, double> TfDAC::RecuperaPensoesDecimoPagas(const QString& AMatricula, const QString& AAno,
                                                        const QString& ATrans)
{
    QString k;
    int ano = 0;
    if (!Chave(AMatricula, k) || !TryStrToInt(AAno.trimmed(), ano)) return {};
    std::unique_ptr<TADQuery> q;
    InstanciaQuery(q, ATrans, true);
    q->SetSQLText(QStringLiteral(" select ID_BENEFICIARIO, sum(VR_PENSAO) from PENSAO "
                                 "  where MATRICULA = ?    and ANO_REFERENCIA = ?    and ID_REFERENCIA = ? "
                                 "  group by ID_BENEFICIARIO "));
    q->Parametros = {k.toLongLong(), ano, kReferenciaPensaoDecimo};
    q->Open();
    std::map<int, double> r;
    for (q->First(); !q->Eof(); q->Next())
        r[q->Fields(0)->AsInteger()] = ArredondaValor(q->Fields(1)->IsNull() ? 0 : q->Fields(1)->AsFloat(), 2);
    return r;
}
