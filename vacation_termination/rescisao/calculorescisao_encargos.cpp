#include "vacation_termination/rescisao/calculorescisao.h"
#include "core/base/datas.h"
#include "core/base/datahora.h"
#include "core/base/numeros.h"
#include "core/dac/udac.h"
#include "vacation_termination/rescisao/motivosrescisao.h"
#include <algorithm>
#include <cmath>

// The closing stage of the termination: INSS, income tax, totals, the eSocial
// departure code, FGTS, accident insurance and the FGTS indemnity compensation.
// The vacation already paid in the termination month enters the INSS base, the
// totals and the FGTS base through prvSaldoFeriasParaINSS and prvINSSEmpregadoFerias
// only, once each.

namespace {

const QString kPadrao = QStringLiteral("Default");
const QString kBrasil = QStringLiteral("BR");

double Arredonda(double v) { return ArredondaValor(v, 2); }

// From this month maternity pay is no longer in the employer's INSS base.
TDateTime InicioMaternidadeForaBasePatronal() { return EncodeDate(2020, 11, 1); }
// From this date (eSocial household regime) no FGTS fine is computed here, and the
// accident insurance and the indemnity compensation are due.
TDateTime InicioSATIndenizacaoFGTS() { return EncodeDate(2015, 10, 1); }

constexpr double kAliquotaFGTS = 0.08;
constexpr double kAliquotaIndenizacaoFGTS = 0.032;
constexpr double kAliquotaSAT = 0.008;

// A contribution never above the month's maximum for its origin (none when the
// table gives no maximum).
double Limita(double valor, double maximo) { return maximo > 0 && valor > maximo ? maximo : valor; }

} // namespace

void TCalculoRescisao::CalculaINSSRescisao()
{
    const TDateTime rescisao = DataRescisao();
    const QString ano = QString::number(RetornaAno(rescisao)), mes = QString::number(RetornaMes(rescisao));
    const double tetoEmpregador = fdm.RecuperaContribuicaoMaximaINSS(ano, mes, QStringLiteral("empregador"), kPadrao);
    const double tetoEmpregado = fdm.RecuperaContribuicaoMaximaINSS(ano, mes, QStringLiteral("empregado"), kPadrao);
    auto empregador = [&](double base) {
        return fdm.CalculaContribuicaoINSSEmpregador(base, ano, mes, false, true, kBrasil, kPadrao);
    };
    auto empregado = [&](double base) {
        return fdm.CalculaContribuicaoINSSEmpregado(base, ano, mes, false, true, kBrasil, kPadrao);
    };

    prvReposicaoINSSSalario = prvReposicaoINSSDecimo = 0;

    // Salary part. An indemnified notice enters only when the user taxes it.
    double base = prvSaldoFeriasParaINSS + prvVrSalarioMesRescisao + prvVrHERescisao + prvVrAdicionalNoturnoRescisao +
                  prvCreditosComINSSRescisao + prvRegBanco.VrHorasExtras + prvRegBanco.VrDSRHorasExtras - prvVrFaltas -
                  prvVrAtrasos;
    if (prvNaoTributarAvisoIndenizado != u"S")
        base += prvVrAvisoPrevioEmpregador + prvVrMediaHEAviso + prvVrMediaAdicionalNoturnoAviso;
    prvBaseCalculoINSSRescisao = Arredonda(base);

    double basePatronal = prvBaseCalculoINSSRescisao;
    if (DiaInteiro(PrimeiroDiaMes(rescisao)) < DiaInteiro(InicioMaternidadeForaBasePatronal()))
        basePatronal = Arredonda(basePatronal + prvSalarioMaternidade);
    prvRegINSSEmpregador = empregador(basePatronal);
    prvPcINSSEmpregador = prvRegINSSEmpregador.Aliquota;
    prvVrINSSEmpregadorSalario = Limita(std::max(0.0, Arredonda(prvRegINSSEmpregador.Valor)), tetoEmpregador);

    // 13th part, less what the 13th payroll already paid.
    double baseDecimo = prvVrDecimoProporcional + prvVrMediaHEDecimo + prvVrMediaAdicionalNoturnoDecimo;
    if (prvNaoTributarAvisoIndenizadoDecimo != u"S") baseDecimo += prvVrDecimoIndenizadoProjecao;
    prvBaseCalculoINSSDecimo = Arredonda(baseDecimo);
    const TRegINSS patronalDecimo = empregador(prvBaseCalculoINSSDecimo);
    prvVrINSSEmpregadorDecimo =
        Limita(std::max(0.0, Arredonda(patronalDecimo.Valor - prvVrINSSPagoDecimoEmpregador)), tetoEmpregador);

    prvRegINSSEmpregado = empregado(prvBaseCalculoINSSRescisao);
    prvPcINSSEmpregado = prvRegINSSEmpregado.Aliquota;
    prvVrINSSEmpregadoSalario = Limita(std::max(0.0, Arredonda(prvRegINSSEmpregado.Valor)), tetoEmpregado);
    if (prvIcReposicaoINSSRescisao == u"S")
        prvReposicaoINSSSalario = std::max(0.0, Arredonda(prvVrINSSEmpregadoSalario - prvINSSEmpregadoFerias));

    // What the 13th payroll withheld more than is due stays negative: it goes back
    // to the employee through the debits.
    prvRegINSSEmpregado = empregado(prvBaseCalculoINSSDecimo);
    prvVrINSSEmpregadoDecimo =
        Limita(Arredonda(prvRegINSSEmpregado.Valor - prvVrINSSPagoDecimoEmpregado), tetoEmpregado);
    if (prvIcReposicaoINSSRescisao == u"S") prvReposicaoINSSDecimo = std::max(0.0, prvVrINSSEmpregadoDecimo);

    prvVrINSSRescisao = Arredonda(prvVrINSSEmpregadoSalario + prvVrINSSEmpregadorSalario + prvVrINSSEmpregadoDecimo +
                                  prvVrINSSEmpregadorDecimo);
    prvValorGPS = prvVrINSSRescisao;
}

double TCalculoRescisao::ImpostoSalarioComPensao(double pensao, double* base)
{
    const TDateTime rescisao = DataRescisao();
    const QString ano = QString::number(RetornaAno(rescisao)), mes = QString::number(RetornaMes(rescisao));
    // The simplified discount replaces the INSS only: absences and lateness were
    // never paid, so they are not income under either form.
    const double rendimento =
        std::max(0.0, Arredonda(prvVrSalarioMesRescisao + prvVrHERescisao + prvVrAdicionalNoturnoRescisao +
                                prvCreditosComIRRFRescisao + prvRegBanco.VrHorasExtras +
                                prvRegBanco.VrDSRHorasExtras - prvVrFaltas - prvVrAtrasos));
    // Alimony paid is not the employee's income: deducted as the salary payroll does.
    const double baseIRRF =
        std::max(0.0, Arredonda(rendimento - (prvVrINSSEmpregadoSalario - prvINSSEmpregadoFerias) - pensao));
    if (base) *base = baseIRRF;
    double imposto = ImpostoRendaMenor(baseIRRF, rendimento, prvQtDependentes, rescisao);
    imposto = Arredonda(fdm.CalculaImpostoRendaReduzido(ano, mes, rendimento, imposto));
    return imposto > ValorMinimoIR() ? imposto : 0;
}

double TCalculoRescisao::ImpostoDecimoComPensao(double pensao, double* base)
{
    const TDateTime rescisao = DataRescisao();
    const QString ano = QString::number(RetornaAno(rescisao)), mes = QString::number(RetornaMes(rescisao));
    // The whole contribution on the 13th's base is deducted, also what the 13th
    // payroll already withheld.
    const double decimo = DecimoTributavel();
    const double baseIRRF = std::max(0.0, Arredonda(decimo - Arredonda(prvRegINSSEmpregado.Valor) - pensao));
    if (base) *base = baseIRRF;
    // The deduction it took is stored with the termination for the income statement.
    double imposto = ImpostoRendaMenor(baseIRRF, decimo, prvQtDependentes, rescisao,
                                       base ? &prvDeducaoDependentesDecimo : nullptr);
    imposto = Arredonda(fdm.CalculaImpostoRendaReduzido(ano, mes, decimo, imposto));
    imposto = Arredonda(imposto - prvVrIRRFPagoDecimo);
    return imposto > ValorMinimoIR() ? imposto : 0;
}

double TCalculoRescisao::DecimoTributavel() const
{
    double decimo = prvVrDecimoProporcional + prvVrMediaHEDecimo + prvVrMediaAdicionalNoturnoDecimo;
    if (prvNaoTributarAvisoIndenizadoDecimo != u"S") decimo += prvVrDecimoIndenizadoProjecao;
    return std::max(0.0, Arredonda(decimo));
}

void TCalculoRescisao::CalculaIRRFRescisao()
{
    prvIRSalario = ImpostoSalarioComPensao(prvPensaoAlimenticia, &prvBaseCalculoIRRFRescisao);
    // The 13th's base loses all the alimony withheld on it, the 13th payroll's too.
    prvIRDecimo =
        ImpostoDecimoComPensao(Arredonda(prvPensaoPagaDecimo + prvPensaoAlimenticiaDecimo), &prvBaseCalculoIRRFDecimo);
}

double TCalculoRescisao::CreditosRescisao() const
{
    return Arredonda(
        prvVrAvisoPrevioEmpregador + prvVrDecimoProporcional + prvVrDecimoIndenizadoProjecao + prvVrFeriasVencidas +
        prvVrAdicionalFeriasVencidas + prvVrFeriasProporcionais + prvVrAdicionalFeriasProporcionais +
        prvVrFeriasIndenizadasProjecao + prvVrAdicionalFeriasIndenizadasProjecao + prvVrSalarioMesRescisao +
        prvCreditosApurados + prvContratoIndenizadoEmpregador + prvReposicaoINSSSalario + prvReposicaoINSSDecimo +
        prvVrAdicionalNoturnoRescisao + prvVrMediaAdicionalNoturnoDecimo + prvVrMediaAdicionalNoturnoAviso +
        prvVrMediaAdNoturnoFeriasVencidas + prvVrMediaAdNoturnoFeriasProporcionais + prvVrHERescisao +
        prvVrMediaHEAviso + prvVrMediaHEFeriasVencidas + prvVrMediaHEFeriasProporcionais + prvVrMediaHEDecimo +
        prvVrSalarioFamilia + prvRegBanco.VrHorasExtras + prvRegBanco.VrDSRHorasExtras + prvVrDobrasFerias +
        prvVrTercoDobrasFerias + prvSaldoFeriasParaINSS + prvINSSEmpregadoFerias + prvVrQuebraEstabilidade +
        prvVrIndenizacaoCOVIDSuspensao + prvVrIndenizacaoCOVIDReducao);
}

double TCalculoRescisao::DescontosAntesDaPensao() const
{
    // The vacation already paid in the month stands on both sides; the salary
    // advances were pay already paid (CLT art. 462).
    return prvSaldoFeriasParaINSS + prvVrAdiantSalarialMesRescisao + prvDebitosSalarioMes.Adiantamento +
           prvVrAdiantamentoDecimo + prvVrAvisoPrevioEmpregado + prvVrINSSEmpregadoDecimo + prvVrINSSEmpregadoSalario +
           prvContratoIndenizadoEmpregado + prvVrFaltas + prvVrAtrasos + prvValeTransporte;
}

void TCalculoRescisao::LimitaPensoesRescisao()
{
    prvPensaoNaoDescontada = 0;
    if (prvPensaoAlimenticia <= 0 && prvPensaoAlimenticiaDecimo <= 0) return;
    // The family allowance is never the employee's pay (Lei 8.213/1991 art. 70): no
    // order takes it, so the statement always pays it.
    const double disponivel = CreditosRescisao() - prvVrSalarioFamilia - DescontosAntesDaPensao();
    const auto impostoSalario = [this](double pensao) { return ImpostoSalarioComPensao(pensao); };
    const auto impostoDecimo = [this](double pensao) {
        return ImpostoDecimoComPensao(Arredonda(prvPensaoPagaDecimo + pensao));
    };
    // The 13th's alimony gives way first, the salary's only once that is gone.
    const calculo::TPensoesLimitadas decimo = calculo::LimitaPensoes(
        prvRegArrayPensaoDecimo, disponivel - prvPensaoAlimenticia - impostoSalario(prvPensaoAlimenticia),
        impostoDecimo);
    prvPensaoAlimenticiaDecimo = decimo.Descontada;
    const calculo::TPensoesLimitadas salario = calculo::LimitaPensoes(
        prvRegArrayPensao, disponivel - prvPensaoAlimenticiaDecimo - impostoDecimo(prvPensaoAlimenticiaDecimo),
        impostoSalario);
    prvPensaoAlimenticia = salario.Descontada;
    prvPensaoNaoDescontada = Arredonda(decimo.NaoDescontada + salario.NaoDescontada);
    if (prvPensaoNaoDescontada > 0) CalculaIRRFRescisao();
}

void TCalculoRescisao::LimitaDebitosSalarioMes()
{
    // The advances' room was taken before the alimony's; the other debits come last.
    const double disponivel = CreditosRescisao() - prvVrSalarioFamilia - DescontosAntesDaPensao() +
                              prvDebitosSalarioMes.Adiantamento - prvIRSalario - prvIRDecimo - prvDebitosApurados -
                              prvPensaoAlimenticia - prvPensaoAlimenticiaDecimo;
    prvDebitosSalarioMes = LimitaDebitosAoPagamento(prvDebitosSalarioMes, disponivel);
}

void TCalculoRescisao::CalculaTotaisRescisao()
{
    prvTotalCreditos = CreditosRescisao();
    prvTotalDebitos = Arredonda(DescontosAntesDaPensao() + prvIRSalario + prvIRDecimo + prvDebitosApurados +
                                prvDebitosSalarioMes.Total - prvDebitosSalarioMes.Adiantamento +
                                prvPensaoAlimenticia + prvPensaoAlimenticiaDecimo);
    prvValorLiquido = Arredonda(prvTotalCreditos - prvTotalDebitos);
    prvInsuficienciaSaldo = 0;
    if (prvTotalDebitos >= prvTotalCreditos) {
        // The employer tops the credits up so that the family allowance is still paid.
        prvInsuficienciaSaldo = Arredonda(prvTotalDebitos - prvTotalCreditos + prvVrSalarioFamilia);
        prvTotalCreditos = Arredonda(prvTotalCreditos + prvInsuficienciaSaldo);
        prvValorLiquido = Arredonda(prvTotalCreditos - prvTotalDebitos);
    }
}

void TCalculoRescisao::CalculaCodigoAfastamento()
{
    TDateTime fim = 0;
    const bool antesDoTermo = !prvDtFimContrato.trimmed().isEmpty() &&
                              TryStrToDate(prvDtFimContrato.trimmed(), fim) &&
                              DiaInteiro(DataRescisao()) < DiaInteiro(fim);
    const rescisao::TAfastamento a = rescisao::CodigoAfastamento(prvMotivoAviso, antesDoTermo);
    prvCoAfastamento = a.Codigo;
    prvTipoContrato = a.TipoContrato;
    prvCausaAfastamento = a.Causa;
}

void TCalculoRescisao::CalculaFGTSRescisao()
{
    const TDateTime rescisao = DataRescisao();
    const bool esocial = DiaInteiro(rescisao) >= DiaInteiro(InicioSATIndenizacaoFGTS());

    prvBaseFGTSMesRescisao = prvBaseFGTSDecimo = prvBaseFGTSAvisoIndenizado = 0;
    prvVrFGTSMesRescisao = prvVrFGTSDecimo = prvVrFGTSAvisoIndenizado = prvVrMultaFGTS = 0;
    prvVrIcFGTSMesRescisao = prvVrIcFGTSDecimo = prvVrIcFGTSAvisoIndenizado = 0;
    prvVrSATRescisao = prvVrSATDecimo = 0;

    if (!prvDtOpcaoFGTS.trimmed().isEmpty()) {
        prvBaseFGTSMesRescisao =
            Arredonda(prvSalarioMaternidade + prvAuxilioAcidentario + prvSaldoFeriasParaINSS + prvVrSalarioMesRescisao +
                      prvVrHERescisao + prvVrAdicionalNoturnoRescisao + prvRegBanco.VrHorasExtras +
                      prvRegBanco.VrDSRHorasExtras + prvCreditosComFGTSRescisao - prvVrFaltas - prvVrAtrasos);
        prvBaseFGTSDecimo = Arredonda(prvVrDecimoProporcional + prvVrMediaHEDecimo + prvVrMediaAdicionalNoturnoDecimo +
                                      prvVrDecimoIndenizadoProjecao - prvVrAdiantamentoDecimo);
        prvBaseFGTSAvisoIndenizado =
            Arredonda(prvVrAvisoPrevioEmpregador + prvVrMediaHEAviso + prvVrMediaAdicionalNoturnoAviso);
        prvVrFGTSMesRescisao = Arredonda(prvBaseFGTSMesRescisao * kAliquotaFGTS);
        prvVrFGTSDecimo = Arredonda(prvBaseFGTSDecimo * kAliquotaFGTS);
        prvVrFGTSAvisoIndenizado = Arredonda(prvBaseFGTSAvisoIndenizado * kAliquotaFGTS);
        if (!esocial) {
            if (prvCoAfastamento == u"SJ2") prvVrMultaFGTS = Arredonda(prvVrSaldoFGTS * 0.4);
            else if (prvCoAfastamento == u"CR0") prvVrMultaFGTS = Arredonda(prvVrSaldoFGTS * 0.2);
        }
    }

    prvBaseCalculoSATRescisao = prvBaseCalculoINSSRescisao;
    prvBaseCalculoSATDecimo = prvBaseCalculoINSSDecimo;
    if (esocial) {
        prvVrSATRescisao = Arredonda(prvBaseCalculoSATRescisao * kAliquotaSAT);
        // Less what the 13th's guides of the year already charged, as its INSS.
        prvVrSATDecimo =
            std::max(0.0, Arredonda(Arredonda(prvBaseCalculoSATDecimo * kAliquotaSAT) - prvVrSATPagoDecimo));
        // The compensation is due on the remuneration whatever the reason; the
        // reason only decides who may withdraw it.
        prvVrIcFGTSMesRescisao = Arredonda(prvBaseFGTSMesRescisao * kAliquotaIndenizacaoFGTS);
        prvVrIcFGTSDecimo = Arredonda(prvBaseFGTSDecimo * kAliquotaIndenizacaoFGTS);
        prvVrIcFGTSAvisoIndenizado = Arredonda(prvBaseFGTSAvisoIndenizado * kAliquotaIndenizacaoFGTS);
    }
}
