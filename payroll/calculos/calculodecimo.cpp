/*
 * Works out one employee's 13th salary for either instalment and turns it into payslip lines. The
 * steps pass their results on mainly through the object's fields: the register gives the salary,
 * the year's avos scale it, the averages add overtime and night premium, and CalculaDecimo derives
 * contributions, alimony, tax and totals for MontaContrachequeDecimo to print. A step run too
 * early therefore reads zeros or whatever an earlier run left. Amounts are rounded to cents as
 * they are made, so the totals are sums of rounded parts.
 */
#include "payroll/calculos/calculodecimo.h"
#include "core/base/datas.h"
#include "core/base/formata.h"
#include "core/base/numeros.h"
#include "core/dac/udac.h"
#include "payroll/processamento/linhascontracheque.h"
#include "platform/excecao.h"
#include "registers/dados/mediashoras_banco.h"
#include "registers/calculos/tributacaoesocial.h"
#include <algorithm>
#include <cmath>

namespace {

// Names the read transaction for the lookups. RecuperaPrimeiraParcelaPaga asks for "Update"
// instead, because the advance may have been written by the same run.
const QString kPadrao = QStringLiteral("Default");

// Dated rules of the 13th salary.
// Accident insurance (0,8 %) and the FGTS indemnity compensation (3,2 %), by year.
constexpr int kAnoSATIndenizacaoFGTS = 2015;

// The three rates are fractions multiplied straight into the base: 1.000,00 gives 80,00 of FGTS,
// 32,00 of indemnity compensation and 8,00 of accident insurance.
constexpr double kAliquotaFGTS = 0.08;
constexpr double kAliquotaIndenizacaoFGTS = 0.032;
constexpr double kAliquotaSAT = 0.008;

double Arredonda(double v) { return ArredondaValor(v, 2); }

// Half of an amount or of a quantity of hours, to two decimals. Sums of halves can differ by a
// cent from half of the sum: two slots of 10,01 give halves of 5,00 or 5,01 each, never the 10,01
// that is half of 20,02.
double Metade(double v) { return ArredondaValor(v / 2, 2); }

// A contribution between 0 and the month's maximum (no maximum when the table
// gives none).
double LimitaContribuicao(double valor, double maximo)
{
    // With a maximum of 900,00 a contribution of 950,00 becomes 900,00 and one of -3,00 becomes 0;
    // with a maximum of 0 the 950,00 stands. The salary calculation has a function of the same
    // name that answers 0 in that last case, so the two are not interchangeable.
    if (valor < 0) return 0;
    if (maximo > 0 && valor > maximo) return maximo;
    return valor;
}

QString Texto(int n) { return QString::number(n); }

} // namespace

QString TextoHorasDecimo(double horas) { return TextoHoras(horas); }

// Puts the results back to zero or empty and leaves the window's choices (Parcela, Mes, Ano,
// ConsiderarSuspensaoContrato) as they are. CalculaDecimo assigns several fields on some branches
// only, such as the income tax for the second instalment or the FGTS after an option, so a new
// result field has to be cleared here too or it can carry one employee's amount into the next
// payslip.
void TCalculoDecimo::LimpaVariaveis()
{
    TCalculoProcessamento::LimpaVariaveis();
    SalarioCalculo = 0;
    prvDtAdmissao.clear();
    prvDtRescisao.clear();
    prvQtDependentes = 0;
    prvIcObservaPisoSalarial.clear();
    prvIcReposicaoINSSDecimo.clear();
    prvDadosIR.clear();
    prvUF.clear();
    prvMunicipio.clear();
    prvMsgEmpregado.clear();
    prvMsgEmpregador.clear();
    prvQtDiasTrabalhadosAno = prvQtDiasLicencaMaternidadeAno = prvQtDiasLicencaNaoRemuneradaAno = 0;
    prvQtDiasAuxilioDoencaAno = prvQtDiasAuxilioAcidentarioAno = prvQtDiasFaltasAno = 0;
    prvQtAvos = 0;
    prvPrimeiraParcela = prvSegundaParcela = prvDescPrimeiraParcela = 0;
    prvRegArrayMediaHoraExtras = {};
    prvQtHorasExtrasDiurnas = prvVrHorasExtrasDiurnas = prvVrDSRHorasExtrasDiurnas = 0;
    prvQtHorasExtrasNoturnas = prvVrHorasExtrasNoturnas = prvVrDSRHorasExtrasNoturnas = 0;
    prvVrHorasExtras = 0;
    prvQtHorasAdNoturno = prvVrAdNoturno = prvVrDSRAdNoturno = prvVrAdicionalNoturno = 0;
    prvBaseCalculoINSS = prvBaseCalculoSAT = prvBaseCalculoFGTS = prvBaseCalculoIRRF = 0;
    prvDeducaoDependentesIR = 0;
    prvAliqINSSEmpregado = prvAliqINSSEmpregador = prvINSSEmpregado = prvINSSEmpregador = 0;
    prvImpostoRenda = prvReposicaoINSSDecimo = 0;
    prvRegArrayPensao = {};
    prvPensaoAlimenticia = 0;
    prvDtOpcaoFGTS = prvDtRefFGTS = 0;
    prvVrFGTS = prvVrIcFGTS = prvVrSAT = 0;
    prvTotalCreditos = prvTotalDebitos = prvValorLiquido = prvValorGPS = 0;
}

TDateTime TCalculoDecimo::DtIniRef() const { return PrimeiroDiaAno(Ano); }

// trunc drops any time of day, so the date can serve as a whole-day limit for the admission and
// for the FGTS option. March 2024 gives 31/03/2024. Mes has to be between 1 and 12.
TDateTime TCalculoDecimo::DtFimRef() const { return std::trunc(UltimoDiaMes(EncodeDate(Ano, Mes, 1))); }

// Parses the stored text at each call and raises an exception naming the employee when it is empty
// or no date. A zero date in its place would look like an admission before the year, and the avos
// would be counted from 1 January.
TDateTime TCalculoDecimo::DataAdmissao() const
{
    TDateTime d;
    if (!TryStrToDate(prvDtAdmissao, d))
        throw Exception(QStringLiteral("A data de admissão do empregado %1 (%2) não está informada ou não é "
                                       "válida: corrija o cadastro do empregado.")
                            .arg(prvMatricula, prvNoEmpregado));
    return std::trunc(d);
}

// ---------------------------------------------------------------- employee

void TCalculoDecimo::RecuperaDadosEmpregado()
{
    LePagamentosEmpregado();
    GuardaLeiturasEmpregado();
    // Cleared first because the dates are assigned below only when the database has a value:
    // without this, an employee with no termination date would keep the one read for the employee
    // before.
    prvDtAdmissao.clear();
    prvDtRescisao.clear();
    SalarioCalculo = 0;
    prvValorGPS = 0;
    prvQtAvos = 0;
    prvQtDiasTrabalhadosAno = prvQtDiasLicencaMaternidadeAno = prvQtDiasLicencaNaoRemuneradaAno = 0;
    prvQtDiasAuxilioDoencaAno = prvQtDiasAuxilioAcidentarioAno = prvQtDiasFaltasAno = 0;

    // The month before the payment, for the date of the advance's salary: January 2024 goes back
    // to December 2023.
    int mesAnterior = Mes - 1, anoAnterior = Ano;
    if (mesAnterior == 0) {
        mesAnterior = 12;
        anoAnterior = Ano - 1;
    }

    const QString admissao = fdm.RecuperaEmpregado(prvMatricula, QStringLiteral("DT_ADMISSAO"), kPadrao).trimmed();
    if (!admissao.isEmpty()) prvDtAdmissao = admissao;
    const QString demissao = fdm.RecuperaEmpregado(prvMatricula, QStringLiteral("DT_DEMISSAO"), kPadrao).trimmed();
    if (!demissao.isEmpty()) prvDtRescisao = demissao;

    prvQtDependentes = fdm.RecuperaQtDependentesIR(prvMatricula, Texto(Ano), Texto(Mes), kPadrao);

    // Instalment 1 pays on the salary of the month before; instalment 2 on the
    // year's last salary.
    const TDateTime dataSalario =
        PrimeiraParcela() ? UltimoDiaMes(EncodeDate(anoAnterior, mesAnterior, 1)) : UltimoDiaAno(Ano);
    // An advance paid in March 2024 asks for the salary of 29/02/2024 and one paid in January 2024
    // for that of 31/12/2023; the second instalment asks for 31/12/2024 whatever month pays it. An
    // answer of 0 falls back to the salary in the employee's register, and a text there that is no
    // number leaves 0.
    SalarioCalculo = fdm.RecuperaSalario(prvMatricula, DateToStr(dataSalario), kPadrao);
    if (SalarioCalculo == 0) {
        double v = 0;
        SalarioCalculo =
            TryStrToFloat(fdm.RecuperaEmpregado(prvMatricula, QStringLiteral("SALARIO"), kPadrao).trimmed(), v) ? v
                                                                                                                 : 0;
    }

    // Anything but "S", an empty parameter included, becomes "N", so the later steps need only
    // compare with "S".
    const auto flag = [&](const char* coluna) {
        return fdm.RecuperaParametroEmpregado(prvMatricula, QLatin1String(coluna), kPadrao).trimmed() == u"S"
                   ? QStringLiteral("S")
                   : QStringLiteral("N");
    };
    prvIcObservaPisoSalarial = flag("IC_OBSERVA_PISO_SALARIAL");
    prvIcReposicaoINSSDecimo = flag("IC_REPOSICAO_INSS_DECIMO");

    prvMsgEmpregado = fdm.RecuperaParametroEmpregado(prvMatricula, QStringLiteral("MENSAGEM"), kPadrao);
    const QString empregador = fdm.RecuperaEmpregado(prvMatricula, QStringLiteral("ID_EMPREGADOR"), kPadrao);
    prvMsgEmpregador = fdm.RecuperaParametroEmpregador(empregador, QStringLiteral("MENSAGEM"), kPadrao);
    prvDadosIR = fdm.RecuperaParametroEmpregador(empregador, QStringLiteral("IC_DADOS_IR"), kPadrao);
    prvMunicipio = fdm.RecuperaParametroEmpregador(empregador, QStringLiteral("ID_MUNICIPIO"), kPadrao);
    prvUF = fdm.RecuperaUFSalarioMinimo(prvMatricula, kPadrao);
}

// Counts the absences from 1 January to 31 December. CalculaParcela then overwrites the count with
// the one that comes with the avos; this one remains only when an advance is left out because the
// contract has not started.
void TCalculoDecimo::ApuraFaltasAno()
{
    prvQtDiasFaltasAno = fdm.ContaFaltasPeriodo(prvMatricula, PrimeiroDiaAno(Ano), UltimoDiaAno(Ano));
}

// ---------------------------------------------------------------- avos and instalments

void TCalculoDecimo::CalculaPrimeiraParcela()
{
    // Sets the choice as well as calculating, so that the later steps, which ask PrimeiraParcela,
    // follow the instalment worked out here.
    Parcela = TParcelaDecimo::Primeira;
    CalculaParcela();
}

void TCalculoDecimo::CalculaSegundaParcela()
{
    Parcela = TParcelaDecimo::Segunda;
    CalculaParcela();
}

// Applies the year's avos to SalarioCalculo, then has both averages worked out so that
// CalculaDecimo finds them ready. With a salary of 2.400,00 and 9 avos, the second instalment is
// 2.400 x 9 / 12 = 1.800,00 and the advance is half of that, 900,00.
void TCalculoDecimo::CalculaParcela()
{
    TDateTime inicio = PrimeiroDiaAno(Ano);
    const TDateTime fim = UltimoDiaAno(Ano);
    const TDateTime admissao = DataAdmissao();
    // No advance is paid before the contract starts; the second instalment is
    // still worked out.
    if (PrimeiraParcela() && DiaInteiro(DtFimRef()) < DiaInteiro(admissao)) return;
    if (admissao > inicio) inicio = admissao;

    // The avos run to 31 December for both instalments.
    const TRegAvosDecimo a = fdm.CalculaRegAvosDecimo(prvMatricula, inicio, fim, ConsiderarSuspensaoContrato);
    if (PrimeiraParcela())
        prvPrimeiraParcela = Arredonda(SalarioCalculo * a.QtAvos / 12 / 2);
    else
        prvSegundaParcela = Arredonda(SalarioCalculo * a.QtAvos / 12);

    prvQtDiasTrabalhadosAno = a.QtDiasTrabalhados;
    prvQtDiasLicencaMaternidadeAno = a.QtDiasLicencaMaternidade;
    prvQtDiasLicencaNaoRemuneradaAno = a.QtDiasLicencaNaoRemunerada;
    prvQtDiasAuxilioDoencaAno = a.QtDiasAuxilioDoenca;
    prvQtDiasAuxilioAcidentarioAno = a.QtDiasAuxilioAcidentario;
    prvQtDiasFaltasAno = a.QtDiasFaltas;
    prvQtAvos = a.QtAvos;

    ApuraMediaHorasExtras();
    ApuraMediaAdicionalNoturno();
}

// ---------------------------------------------------------------- averages

bool TCalculoDecimo::PeriodoMedias(TDateTime& inicio, TDateTime& fim, int& divisor)
{
    // Zeroed before the first return, so a caller that gets false holds no period or divisor.
    inicio = fim = 0;
    divisor = 0;
    const TDateTime admissao = DataAdmissao();
    const TDateTime inicioAno = PrimeiroDiaAno(Ano);
    if (fdm.CalculaAvosDecimo(prvMatricula, std::max(inicioAno, admissao), UltimoDiaAno(Ano)) <= 0) return false;

    // The period starts on the first day of the admission month when the contract began in the
    // year: an admission on 15/03 gives 01/03. It ends on 30 November for the second instalment
    // and at the end of the month before the payment for an advance, so one paid in June stops at
    // 31 May. January has no earlier month in the year and averages itself.
    inicio = admissao > inicioAno ? PrimeiroDiaMes(admissao) : inicioAno;
    if (!PrimeiraParcela())
        fim = EncodeDate(Ano, 11, 30);
    else if (Mes == 1)
        fim = EncodeDate(Ano, 1, 31);
    else
        fim = std::trunc(UltimoDiaMes(EncodeDate(Ano, Mes - 1, 1)));
    // An admission on 15/04/2024 with an advance paid that same April gives a period from 01/04 to
    // 31/03, which ends before it starts.
    divisor = DivisorMediasMeses(inicio, fim);
    // Admitted after the months averaged (an advance in the admission month, a
    // second instalment of someone admitted in December): nothing to average.
    return divisor > 0;
}

// Fills the slots, each a day or night period with its percentage, and sums them by day and by
// night. The halving for the advance changes the slots in place because MontaContrachequeDecimo
// prints those same slots: halving only the sums would leave lines that do not add up to the
// credits. All the fields are zeroed before PeriodoMedias can end the method.
void TCalculoDecimo::ApuraMediaHorasExtras()
{
    prvQtHorasExtrasDiurnas = prvVrHorasExtrasDiurnas = prvVrDSRHorasExtrasDiurnas = 0;
    prvQtHorasExtrasNoturnas = prvVrHorasExtrasNoturnas = prvVrDSRHorasExtrasNoturnas = 0;
    prvVrHorasExtras = 0;
    prvRegArrayMediaHoraExtras = {};

    TDateTime inicio, fim;
    int divisor;
    if (!PeriodoMedias(inicio, fim, divisor)) return;
    CalculaMediaHorasExtras(fdm, prvMatricula, DateToStr(inicio), DateToStr(fim), prvRegArrayMediaHoraExtras, QString(),
                            0, Texto(divisor));

    TRegArrayMediaHorasExtras& m = prvRegArrayMediaHoraExtras;
    // The advance pays half of each slot, each half rounded before the sums.
    if (PrimeiraParcela()) {
        for (int i = 0; i < m.Quantidade(); ++i) {
            m.QtHoras[i] = Metade(m.QtHoras[i]);
            m.VrHoras[i] = Metade(m.VrHoras[i]);
            m.VrDSR[i] = Metade(m.VrDSR[i]);
        }
    }
    const TSomaHorasExtras s = SomaHorasExtras(m.Quantidade(), m);
    prvQtHorasExtrasDiurnas = s.QtDiurnas;
    prvVrHorasExtrasDiurnas = s.VrDiurnas;
    prvVrDSRHorasExtrasDiurnas = s.VrDSRDiurnas;
    prvQtHorasExtrasNoturnas = s.QtNoturnas;
    prvVrHorasExtrasNoturnas = s.VrNoturnas;
    prvVrDSRHorasExtrasNoturnas = s.VrDSRNoturnas;
    prvVrHorasExtras = s.VrTotal;
}

// Uses the same period and divisor as the overtime, but there is a single record instead of slots.
// prvVrAdicionalNoturno, the premium plus its paid-rest part, goes into the credits, while the
// payslip shows the two parts on lines of their own.
void TCalculoDecimo::ApuraMediaAdicionalNoturno()
{
    prvVrAdicionalNoturno = prvQtHorasAdNoturno = prvVrAdNoturno = prvVrDSRAdNoturno = 0;

    TDateTime inicio, fim;
    int divisor;
    if (!PeriodoMedias(inicio, fim, divisor)) return;
    TRegMediaAdicionalNoturno m;
    CalculaMediaAdicionalNoturno(fdm, prvMatricula, DateToStr(inicio), DateToStr(fim), m, QString(), 0, Texto(divisor));
    if (PrimeiraParcela()) {
        m.QtHoras = Metade(m.QtHoras);
        m.VrAdicional = Metade(m.VrAdicional);
        m.VrDSR = Metade(m.VrDSR);
    }
    prvQtHorasAdNoturno = m.QtHoras;
    prvVrAdNoturno = m.VrAdicional;
    prvVrDSRAdNoturno = m.VrDSR;
    prvVrAdicionalNoturno = Arredonda(prvVrAdNoturno + prvVrDSRAdNoturno);
}

// ---------------------------------------------------------------- contributions and totals

void TCalculoDecimo::CalculaDecimo()
{
    Linhas.Limpa();
    const QString ano = Texto(Ano), mes = Texto(Mes);
    const bool primeira = PrimeiraParcela();

    // This total is the INSS base of the second instalment and the gross pay for its alimony and
    // income tax, so it must not hold the INSS reimbursement yet.
    prvTotalCreditos =
        Arredonda((primeira ? prvPrimeiraParcela : prvSegundaParcela) + prvVrHorasExtras + prvVrAdicionalNoturno);

    // An advance is charged no INSS, alimony or income tax here. The second instalment is charged
    // on the whole 13th, with no reduction of its bases for the advance already paid.
    if (!primeira) {
        const bool piso = prvIcObservaPisoSalarial == u"S";
        prvBaseCalculoINSS = prvTotalCreditos;
        const double maximoEmpregado =
            fdm.RecuperaContribuicaoMaximaINSS(ano, mes, QStringLiteral("empregado"), kPadrao);
        const double maximoEmpregador =
            fdm.RecuperaContribuicaoMaximaINSS(ano, mes, QStringLiteral("empregador"), kPadrao);
        const TRegINSS empregado =
            fdm.CalculaContribuicaoINSSEmpregado(prvBaseCalculoINSS, ano, mes, piso, true, prvUF, kPadrao);
        prvAliqINSSEmpregado = empregado.Aliquota;
        prvINSSEmpregado = Arredonda(LimitaContribuicao(empregado.Valor, maximoEmpregado));
        const TRegINSS empregador =
            fdm.CalculaContribuicaoINSSEmpregador(prvBaseCalculoINSS, ano, mes, piso, true, prvUF, kPadrao);
        prvAliqINSSEmpregador = empregador.Aliquota;
        prvINSSEmpregador = Arredonda(LimitaContribuicao(empregador.Valor, maximoEmpregador));

        // The alimony leaves the tax base, so it is settled first. The tax is then worked out for
        // good, with the pointer that also stores its base and the deduction for dependants.
        ApuraPensaoAlimenticia();
        prvImpostoRenda = ImpostoRendaComPensao(prvPensaoAlimenticia, &prvBaseCalculoIRRF);

        RecuperaPrimeiraParcelaPaga();
        // The alimony takes at most what the instalment leaves once the INSS (given
        // back or not), the income tax and the advance already paid are deducted.
        const double reposicao = prvIcReposicaoINSSDecimo == u"S" ? prvINSSEmpregado : 0;
        // With credits of 3.000,00, INSS of 300,00 that is not given back and 1.500,00 already
        // advanced, 1.200,00 is left for the alimony and the income tax together. A true answer
        // has the tax worked out again on the alimony as it then stands, since less alimony means
        // a larger tax base.
        if (LimitaPensoesAoPagamento(prvRegArrayPensao, prvPensaoAlimenticia,
                                     prvTotalCreditos + reposicao - prvINSSEmpregado - prvDescPrimeiraParcela,
                                     [this](double pensao) { return ImpostoRendaComPensao(pensao); }))
            prvImpostoRenda = ImpostoRendaComPensao(prvPensaoAlimenticia, &prvBaseCalculoIRRF);
    }

    // Added after the income tax, so the reimbursement is not taxed.
    if (prvIcReposicaoINSSDecimo == u"S") {
        // INSS of 300,00 becomes a credit of 300,00 here and stays a debit of 300,00 below, so the
        // net amount does not feel it.
        prvReposicaoINSSDecimo = prvINSSEmpregado;
        prvTotalCreditos = Arredonda(prvTotalCreditos + prvReposicaoINSSDecimo);
    }

    // A second instalment of 3.000,00 with INSS of 300,00, an advance of 1.500,00 and no tax or
    // alimony has debits of 1.800,00 and nets 1.200,00.
    prvTotalDebitos = primeira ? 0 : prvINSSEmpregado + prvImpostoRenda + prvDescPrimeiraParcela;
    prvTotalDebitos = Arredonda(prvTotalDebitos + prvPensaoAlimenticia);
    prvValorLiquido = Arredonda(prvTotalCreditos - prvTotalDebitos);
    prvValorGPS = Arredonda(prvINSSEmpregado + prvINSSEmpregador);

    const QString opcao = fdm.RecuperaEmpregado(prvMatricula, QStringLiteral("DT_OPCAO_FGTS"), kPadrao).trimmed();
    prvDtOpcaoFGTS = opcao.isEmpty() ? 0 : std::trunc(StrToDate(opcao));
    prvDtRefFGTS = DtFimRef();
    // An option dated on the last day of the payment month still counts, as whole days are
    // compared. Without an option date there is no FGTS and no indemnity compensation.
    const bool fgts = prvDtOpcaoFGTS != 0 && DiaInteiro(prvDtOpcaoFGTS) <= DiaInteiro(prvDtRefFGTS);
    if (fgts) {
        // Each instalment is charged on what it pays itself. With an advance of 1.500,00 and a
        // whole 13th of 3.000,00 both bases are 1.500,00 and each gives 120,00; without the
        // subtraction the advance would be charged twice.
        const double base = primeira ? prvVrAdicionalNoturno + prvVrHorasExtras + prvPrimeiraParcela
                                     : prvSegundaParcela + prvVrHorasExtras + prvVrAdicionalNoturno -
                                           prvDescPrimeiraParcela;
        prvBaseCalculoFGTS = Arredonda(base);
        prvVrFGTS = Arredonda(prvBaseCalculoFGTS * kAliquotaFGTS);
    }

    // The INSS base is filled for the second instalment only, so the accident insurance falls
    // once, on the whole 13th. The indemnity compensation follows the FGTS base instead and is
    // charged on both instalments.
    prvBaseCalculoSAT = prvBaseCalculoINSS;
    if (Ano >= kAnoSATIndenizacaoFGTS && !primeira) prvVrSAT = Arredonda(prvBaseCalculoSAT * kAliquotaSAT);
    if (fgts && Ano >= kAnoSATIndenizacaoFGTS)
        prvVrIcFGTS = Arredonda(prvBaseCalculoFGTS * kAliquotaIndenizacaoFGTS);
}

// Without `base` this is a trial that stores nothing, which lets the alimony calculation call it
// with different amounts; with `base` it also records the taxable base and the deduction for
// dependants. It reads prvTotalCreditos, so it has to run before the INSS reimbursement is added
// there.
double TCalculoDecimo::ImpostoRendaComPensao(double pensao, double* base)
{
    const QString ano = Texto(Ano), mes = Texto(Mes);
    const double baseIRRF = std::max(0.0, Arredonda(prvTotalCreditos - prvINSSEmpregado - pensao));
    if (base) *base = baseIRRF;
    // The simplified form discounts from the gross credits, not from the base. The
    // tax that is stored keeps what it deducted: the income statement reads it
    // there, whatever the register or the table say later.
    double imposto = ImpostoRendaMenor(baseIRRF, prvTotalCreditos, prvQtDependentes, EncodeDate(Ano, Mes, 1),
                                       base ? &prvDeducaoDependentesIR : nullptr);
    imposto = Arredonda(fdm.CalculaImpostoRendaReduzido(ano, mes, prvTotalCreditos, imposto));
    // A tax equal to the minimum is not withheld either: only one above it is.
    return imposto > ValorMinimoIR() ? imposto : 0;
}

// The net income handed over is the credits less the INSS, with no income tax taken off. The tax
// goes along as a function of the alimony, because each of the two depends on the other.
void TCalculoDecimo::ApuraPensaoAlimenticia()
{
    prvRegArrayPensao = {};
    prvPensaoAlimenticia = 0;

    const QString ano = Texto(Ano), mes = Texto(Mes);
    prvRegArrayPensao = fdm.RecuperaRegArrayPensao(prvMatricula, ano, mes, QStringLiteral("IC_DECIMO"), kPadrao);
    if (prvRegArrayPensao.Quantidade == 0) return;
    calculo::TBasesPensao bases;
    bases.RendaBruta = prvTotalCreditos;
    bases.RendaLiquida = prvTotalCreditos - prvINSSEmpregado;
    prvPensaoAlimenticia =
        fdm.CalculaPensoes(prvRegArrayPensao, ano, mes, prvUF, bases,
                           [this](double pensao) { return ImpostoRendaComPensao(pensao); }, kPadrao);
}

// Adds up the pay items MontaContrachequeDecimo uses for the credits of an advance: 1.006 for the
// instalment and 1.013 to 1.018 for the averages. A new credit on the advance has to join this
// list, or the second instalment would pay it again. The month is not in the filter, so the
// advance counts whichever month of the year paid it. With no rows the sum is null and is read as
// 0.
void TCalculoDecimo::RecuperaPrimeiraParcelaPaga()
{
    std::unique_ptr<TADQuery> q;
    fdm.InstanciaQuery(q, QStringLiteral("Update"), true);
    q->SetSQLText(QStringLiteral(" select sum(VR_RUBRICA) as VR_RUBRICA    from CONTRACHEQUE_DECIMO "
                                 "  where MATRICULA  = ?    and ID_PARCELA = 1     and ANO        = ?"
                                 "    and ID_RUBRICA in ('1.006','1.013','1.014','1.015','1.016','1.017','1.018') "));
    // Bound, so a run of many employees parses the text once.
    q->Parametros = {ChaveSQL(prvMatricula).toLongLong(), int(Ano)};
    q->Reutiliza = true;
    q->Open();
    const TField* f = q->FieldByName(QStringLiteral("VR_RUBRICA"));
    prvDescPrimeiraParcela = q->IsEmpty() || f->IsNull() ? 0 : Arredonda(f->AsFloat());
}

// ---------------------------------------------------------------- payslip

void TCalculoDecimo::MontaContrachequeDecimo()
{
    // Writes lines from fields already worked out and calculates nothing. The totals at the end
    // come from CalculaDecimo and are not added up from the lines, so a new credit or debit there
    // needs its line here as well.
    const bool primeira = PrimeiraParcela();
    const TDateTime referencia = EncodeDate(Ano, Mes, 1);
    // The advance's averages take the eSocial incidence of the first instalment;
    // otherwise (an empty answer) a line keeps its pay item's own letters.
    const auto tributacao = [&](const char* codigo) {
        QString letras;
        if (primeira)
            RetornaTributacaoESocial(QStringLiteral("CONTRACHEQUEDECIMO-PARCELA-1"), QLatin1String(codigo), letras,
                                     referencia);
        return letras;
    };
    const QString C = QStringLiteral("C"), D = QStringLiteral("D"), informativa = QStringLiteral("---");

    Linhas.IniciaNumeracao(100);
    Linhas.Adiciona(primeira ? QStringLiteral("1.006") : QStringLiteral("1.007"),
                    primeira ? prvPrimeiraParcela : prvSegundaParcela, prvQtAvos, C,
                    QStringLiteral(" (%1/12 avos)").arg(prvQtAvos));

    const TRegArrayMediaHorasExtras& m = prvRegArrayMediaHoraExtras;
    // Gives a text such as " (12,50 horas a 50,00%)", with the hours already halved when the line
    // belongs to an advance.
    const auto qualificador = [&](int i) {
        return QStringLiteral(" (") + TextoHorasDecimo(m.QtHoras[i]) + QStringLiteral(" a ") +
               FormataNumero(m.Percentual[i], 2) + QStringLiteral("%)");
    };
    struct Grupo {
        const char* periodo;
        bool reflexo;
        const char* rubrica;
        const char* esocial;
    };
    // Each group walks every slot before the next group starts.
    const Grupo grupos[] = {
        {"D", false, "1.013", "eSocial1100"},
        {"D", true, "1.014", "eSocial1210"},
        {"N", false, "1.015", "eSocial1101"},
        {"N", true, "1.016", "eSocial1210"},
    };
    // A slot can give two lines, one for the hours and one for their paid rest. Slots of the other
    // period and amounts that are not above zero are passed over.
    for (const Grupo& g : grupos)
        for (int i = 0; i < m.Quantidade(); ++i) {
            const double valor = g.reflexo ? m.VrDSR[i] : m.VrHoras[i];
            if (m.Periodo[i].trimmed().toUpper() != QLatin1String(g.periodo) || !(valor > 0)) continue;
            Linhas.Adiciona(QLatin1String(g.rubrica), valor, m.QtHoras[i], C, qualificador(i),
                            tributacao(g.esocial));
        }
    if (prvVrAdNoturno != 0)
        Linhas.Adiciona(QStringLiteral("1.017"), prvVrAdNoturno, prvQtHorasAdNoturno, C,
                        QStringLiteral(" (") + TextoHorasDecimo(prvQtHorasAdNoturno) + u')',
                        tributacao("eSocial1130"));
    if (prvVrDSRAdNoturno != 0)
        Linhas.Adiciona(QStringLiteral("1.018"), prvVrDSRAdNoturno, prvQtHorasAdNoturno, C, {},
                        tributacao("eSocial1211"));

    if (!primeira) {
        if (prvReposicaoINSSDecimo != 0) Linhas.Adiciona(QStringLiteral("1.011"), prvReposicaoINSSDecimo, 0, C);
        Linhas.IniciaNumeracao(300);
        // The INSS line is written even at 0,00, while the tax and the advance get a line only
        // when there is an amount.
        Linhas.Adiciona(QStringLiteral("2.010"), prvINSSEmpregado, 0, D, {}, informativa);
        if (prvImpostoRenda != 0) Linhas.Adiciona(QStringLiteral("2.011"), prvImpostoRenda, 0, D, {}, informativa);
        if (prvDescPrimeiraParcela != 0)
            Linhas.Adiciona(QStringLiteral("2.015"), prvDescPrimeiraParcela, 0, D, {}, informativa);
        const TRegArrayPensao& p = prvRegArrayPensao;
        // One beneficiary gets a line for each way of fixing the alimony that gave an amount: a
        // percentage of net income plus a fixed amount make two lines with the same name.
        for (int i = 0; i < p.Quantidade; ++i)
            for (double valor : {p.PercentualRL[i], p.PercentualRB[i], p.PercentualSM[i], p.ValorFixo[i]})
                if (valor != 0)
                    Linhas.Adiciona(QStringLiteral("2.013"), valor, 0, D, QStringLiteral(" - ") + p.NoBeneficiario[i],
                                    informativa);
    }

    Linhas.AdicionaTotais(prvTotalCreditos, prvTotalDebitos, prvValorLiquido);
}

// Leaves Parcela as the caller chose it and does not itself call LimpaVariaveis, so a caller that
// moves on to another employee has to clear the results first.
void TCalculoDecimo::Calcula()
{
    RecuperaDadosEmpregado();
    ApuraFaltasAno();
    if (PrimeiraParcela())
        CalculaPrimeiraParcela();
    else
        CalculaSegundaParcela();
    CalculaDecimo();
    MontaContrachequeDecimo();
}
