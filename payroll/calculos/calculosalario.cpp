#include "payroll/calculos/calculosalario.h"
#include "core/datas.h"
#include "core/numeros.h"
#include "core/udac.h"
#include "platform/excecao.h"
#include "registers/acordosemergenciais.h"
#include "registers/basesmes.h"
#include "registers/diferencasferias_banco.h"
#include "registers/mediashoras.h"
#include "registers/mediashoras_banco.h"
#include "shell/preferenciasoperacionais.h"
#include <QDebug>
#include <cmath>

namespace {

const QString kPadrao = QStringLiteral("Default");

// Dated rules of the month's salary.
// From this month an absence costs the salary of the month over its calendar days.
TDateTime InicioFaltasDiasCalendario() { return EncodeDate(2015, 10, 1); }
// Vacations before this month are valued by each month's length whatever the
// "Observar eSocial" preference says.
TDateTime InicioESocial() { return EncodeDate(2015, 10, 1); }

double Arredonda(double v) { return ArredondaValor(v, 2); }

double Numero(const QString& texto)
{
    double v = 0;
    return TryStrToFloat(texto.trimmed(), v) ? v : 0;
}

int Inteiro(const QString& texto)
{
    int n = 0;
    return TryStrToInt(texto.trimmed(), n) ? n : 0;
}

QString Flag(const QString& valor) { return valor.trimmed() == u"S" ? QStringLiteral("S") : QStringLiteral("N"); }

} // namespace

void TCalculoSalario::DefineReferencia(int mes, int ano) { Referencia = PeriodoReferencia(mes, ano, false); }

void TCalculoSalario::LimpaVariaveis()
{
    TCalculoProcessamento::LimpaVariaveis();
    prvDtAdmissao.clear();
    prvDtRescisao.clear();
    SalarioAtual = SalarioMes = 0;
    prvMsgEmpregado.clear();
    prvMsgEmpregador.clear();
    prvTempoServico = 0;
    prvUF.clear();
    prvMunicipio.clear();
    prvQtDependentes = 0;
    prvIcObservaPisoSalarial.clear();
    prvIcReposicaoINSSSalario.clear();
    prvAliqValeTrans = prvAliqMoradia = 0;
    prvDadosIR.clear();

    prvQtDiasMes = prvQtDiasFerias = prvQtDiasLicencaMaternidade = prvQtDiasLicencaNaoRemunerada = 0;
    prvQtDiasAuxilioDoenca = prvQtDiasAuxilioAcidentario = prvQtDiasSuspensao = prvQtDiasReducao = 0;
    prvQtDiasSalario = 0;
    prvMesAdmissao = prvMesRescisao = false;
    prvTsSuspensaoContrato.clear();
    prvTsReducaoSalarial.clear();
    prvVrAjudaSuspensao = prvSalarioReduzido = prvVrAjudaReducao = 0;
    prvINSSEmpregadoFerias = prvINSSEmpregadorFerias = 0;
    prvVrFeriasGozadasMes = prvVrAdicionalFeriasGozadasMes = prvBaseINSSFerias = 0;

    prvQtDiasFaltas = prvQtDSR = 0;
    prvFaltas = prvQtHorasAtraso = prvAtrasos = prvDSR = 0;

    LimpaDiferencasFerias();
    LimpaDiferencasMediasDecimo();

    prvRegArrayHoraExtra = {};
    prvVrHorasExtras = 0;
    prvQtHorasExtrasDiurnas = prvVrHorasExtrasDiurnas = prvVrDSRHorasExtrasDiurnas = 0;
    prvQtHorasExtrasNoturnas = prvVrHorasExtrasNoturnas = prvVrDSRHorasExtrasNoturnas = 0;
    prvVrAdicionalNoturno = prvQtHorasAdNoturno = prvVrAdNoturno = prvVrDSRAdNoturno = 0;

    prvSalario = prvSalarioBase = 0;
    prvQtDiasSalarioReduzido = 0;
    prvValeTransporte = prvMoradia = prvSalarioMaternidade = prvAuxilioAcidentario = 0;
    prvCreditosComINSS = prvCreditosComIRRF = prvCreditosComFGTS = 0;
    prvRegINSS = {};
    prvAliqINSSEmpregador = prvAliqINSSEmpregado = 0;
    prvBaseCalculoINSSEmpregador = prvBaseCalculoINSSEmpregado = 0;
    prvINSSEmpregador = prvINSSEmpregado = prvReposicaoINSSSalario = prvValorGPS = 0;
    prvRegArrayPensao = {};
    prvBaseCalculoPensao = prvPensaoAlimenticia = 0;
    prvBaseCalculoIRRF = prvImpostoRenda = 0;
    prvQtCotasSF = 0;
    prvBaseCalculoSF = prvBaseCalculoSFFerias = prvVrSalarioFamilia = 0;
    prvDtOpcaoFGTS = prvDtRefFGTS = 0;
    prvAliqFGTS = prvBaseCalculoFGTS = prvFGTS = prvIcFGTS = 0;
    prvBaseCalculoSAT = prvSAT = 0;
    prvTotalCreditos = prvTotalDebitos = prvValorLiquido = 0;
}

void TCalculoSalario::LimpaDiferencasFerias()
{
    prvDifSalarioFerias = prvDifTercoFerias = prvDifAbonoPecuniario = 0;
    prvDifTercoAbono = prvDifDobraFerias = prvDifTercoDobraFerias = 0;
}

void TCalculoSalario::LimpaDiferencasMediasDecimo()
{
    prvDifQtHorasExtrasDiurnas = prvDifVrHorasExtrasDiurnas = prvDifVrDSRHorasExtrasDiurnas = 0;
    prvDifQtHorasExtrasNoturnas = prvDifVrHorasExtrasNoturnas = prvDifVrDSRHorasExtrasNoturnas = 0;
    prvDifQtHorasAdNoturno = prvDifVrAdNoturno = prvDifVrDSRAdNoturno = 0;
}

TDateTime TCalculoSalario::DataAdmissao() const
{
    TDateTime d;
    if (!TryStrToDate(prvDtAdmissao, d))
        throw Exception(QStringLiteral("A data de admissão do empregado %1 (%2) não está informada ou não é "
                                       "válida: corrija o cadastro do empregado.")
                            .arg(prvMatricula, prvNoEmpregado));
    return std::trunc(d);
}

int TCalculoSalario::DiasCalendario() const
{
    return DiaInteiro(UltimoDiaMes(Referencia.Inicio)) - DiaInteiro(Referencia.Inicio) + 1;
}

// ---------------------------------------------------------------- employee

void TCalculoSalario::CarregaEmpregado()
{
    prvDtAdmissao.clear();
    prvDtRescisao.clear();
    SalarioAtual = SalarioMes = 0;
    prvMsgEmpregado.clear();
    prvMsgEmpregador.clear();
    prvTempoServico = 0;
    prvAliqValeTrans = prvAliqMoradia = 0;

    const auto empregado = [&](const char* coluna) {
        return fdm.RecuperaEmpregado(prvMatricula, QLatin1String(coluna), kPadrao).trimmed();
    };
    prvDtAdmissao = empregado("DT_ADMISSAO");
    prvDtRescisao = empregado("DT_DEMISSAO");
    prvAliqValeTrans = Numero(empregado("PC_VALE_TRANSPORTE"));
    prvAliqMoradia = Numero(empregado("PC_MORADIA"));
    if (prvNoEmpregado.isEmpty()) prvNoEmpregado = empregado("NOME");
    prvTempoServico = TempoServico(DataAdmissao(), Referencia.Fim);

    // The typed number stands in only for an employee whose dependants are not
    // registered: one registered dependant past its limit date no longer counts.
    prvQtDependentes = fdm.RecuperaDependentesIR(prvMatricula, Ano(), Mes(), kPadrao);
    if (prvQtDependentes == 0 &&
        fdm.ComandoSelectInt(QStringLiteral(" select count(*)   from DEPENDENTE  where MATRICULA = ") +
                                 ChaveSQL(prvMatricula) + QStringLiteral("    and IC_IR = 'S' "),
                             kPadrao) == 0)
        prvQtDependentes = Inteiro(empregado("DEPENDENTES_IR"));

    SalarioAtual = Numero(empregado("SALARIO"));
    SalarioMes = fdm.RecuperaSalario(prvMatricula, DateToStr(Referencia.Fim), kPadrao);
    if (SalarioMes == 0) SalarioMes = SalarioAtual;

    prvIcObservaPisoSalarial =
        Flag(fdm.RecuperaParametroEmpregado(prvMatricula, QStringLiteral("IC_OBSERVA_PISO_SALARIAL"), kPadrao));
    prvIcReposicaoINSSSalario =
        Flag(fdm.RecuperaParametroEmpregado(prvMatricula, QStringLiteral("IC_REPOSICAO_INSS_SALARIO"), kPadrao));
    prvMsgEmpregado = fdm.RecuperaParametroEmpregado(prvMatricula, QStringLiteral("MENSAGEM"), kPadrao);

    const QString empregador = empregado("ID_EMPREGADOR");
    prvMsgEmpregador = fdm.RecuperaParametroEmpregador(empregador, QStringLiteral("MENSAGEM"), kPadrao);
    prvDadosIR = fdm.RecuperaParametroEmpregador(empregador, QStringLiteral("IC_DADOS_IR"), kPadrao).trimmed();
    prvMunicipio = fdm.RecuperaParametroEmpregador(empregador, QStringLiteral("ID_MUNICIPIO"), kPadrao).trimmed();
    prvUF = fdm.RecuperaUFSalarioMinimo(prvMatricula, kPadrao);
}

// ---------------------------------------------------------------- differences

void TCalculoSalario::VerificaDiferencasFerias()
{
    LimpaDiferencasFerias();
    if (NaoCalcularDiferencasFerias) return;

    const QString observar =
        Referencia.Inicio < InicioESocial() ? QStringLiteral("N") : PreferenciaObservarEsocial();
    TRegDiferencasFerias d;
    CalculaDiferencasFerias(prvMatricula, Ano(), Mes(), d, observar);
    prvDifSalarioFerias = d.VrDifFerias;
    prvDifTercoFerias = d.VrDifTerco;
    prvDifAbonoPecuniario = d.VrDifAbono;
    prvDifTercoAbono = d.VrDifTercoAbono;
    prvDifDobraFerias = d.VrDifDobra;
    prvDifTercoDobraFerias = d.VrDifTercoDobra;

    // The differences are paid on this payslip; adjustments an earlier processing
    // left among the recurring credits would pay them twice.
    if (prvDifSalarioFerias != 0) ExcluiAcertosFerias(d.Ano, d.Mes);
}

void TCalculoSalario::ExcluiAcertosFerias(int ano, int mes)
{
    const QString referencia = QStringLiteral("Férias %1/%2 - ").arg(mes).arg(ano);
    const QString historicos[] = {referencia + QStringLiteral("Acerto automático reajuste salarial ("),
                                  referencia + QStringLiteral("Acerto reajuste salarial (")};
    const QString rubricas[] = {QStringLiteral("3.099"), QStringLiteral("3.090")};
    try {
        fdm.StartUpdateTransaction();
        for (const QString& rubrica : rubricas)
            for (const QString& historico : historicos)
                fdm.ComandoExecute(QStringLiteral(" delete from MOVIMENTO   where MATRICULA  = ") +
                                       ChaveSQL(prvMatricula) + QStringLiteral("    and HISTORICO  like ") +
                                       TextoSQL(historico + u'%') + QStringLiteral("    and ID_RUBRICA = ") +
                                       TextoSQL(rubrica),
                                   QStringLiteral("Update"));
        fdm.CommitUpdateTransaction();
    } catch (const std::exception& e) {
        try {
            fdm.RollbackUpdateTransaction();
        } catch (const std::exception&) {
        }
        throw Exception(QStringLiteral("Erro ao excluir os acertos de reajuste salarial das férias %1/%2 do "
                                       "empregado %3: %4")
                            .arg(mes)
                            .arg(ano)
                            .arg(prvMatricula, QString::fromUtf8(e.what())));
    }
}

void TCalculoSalario::VerificaDiferencasMediasDecimo()
{
    LimpaDiferencasMediasDecimo();
    if (NaoRecalcularMediasDecimo || Referencia.Mes != 12) return;

    // The year's averages over the months of the year the contract covers: a
    // fixed twelve would underpay the year of the admission.
    TDateTime inicio, fim;
    PeriodoMediasDecimo(Referencia.Ano, DataAdmissao(), inicio, fim);
    const int divisor = DivisorMediasMeses(inicio, fim);
    if (divisor <= 0) return;
    TRegMediasDecimo m;
    CalculaDiferencaMediasDecimo(prvMatricula, Mes(), Ano(), m, QString(), 0, QString::number(divisor));
    prvDifQtHorasExtrasDiurnas = m.QtHorasDiurnas;
    prvDifVrHorasExtrasDiurnas = m.VrHorasDiurnas;
    prvDifVrDSRHorasExtrasDiurnas = m.VrDSRDiurnas;
    prvDifQtHorasExtrasNoturnas = m.QtHorasNoturnas;
    prvDifVrHorasExtrasNoturnas = m.VrHorasNoturnas;
    prvDifVrDSRHorasExtrasNoturnas = m.VrDSRNoturnas;
    prvDifQtHorasAdNoturno = m.QtHoras;
    prvDifVrAdNoturno = m.VrAdicional;
    prvDifVrDSRAdNoturno = m.VrDSR;
}

// ---------------------------------------------------------------- month situation

void TCalculoSalario::ApuraSituacaoMes()
{
    prvMesAdmissao = prvMesRescisao = false;
    prvQtDiasSuspensao = prvQtDiasReducao = 0;
    prvVrAjudaSuspensao = prvVrAjudaReducao = prvSalarioReduzido = 0;
    prvQtDiasFerias = prvQtDiasLicencaMaternidade = prvQtDiasLicencaNaoRemunerada = 0;
    prvQtDiasAuxilioDoenca = prvQtDiasAuxilioAcidentario = prvQtDiasSalario = 0;
    prvINSSEmpregadoFerias = prvINSSEmpregadorFerias = 0;
    prvVrFeriasGozadasMes = prvVrAdicionalFeriasGozadasMes = prvBaseINSSFerias = 0;
    prvTsSuspensaoContrato.clear();
    prvTsReducaoSalarial.clear();

    const TDateTime primeiro = std::trunc(Referencia.Inicio);
    const TDateTime ultimo = std::trunc(Referencia.Fim);
    const int diasCalendario = DiasCalendario();
    TDateTime inicio = primeiro, fim = ultimo;
    prvQtDiasMes = 30;

    // Vacation days of the month, as the vacation rows share them out.
    prvQtDiasFerias = Inteiro(ExtraiCampo(fdm.VerificaFeriasMes(prvMatricula, Ano(), Mes(), kPadrao, false), 1,
                                          QStringLiteral(";")));
    if (prvQtDiasFerias > 0) prvQtDiasMes = diasCalendario;

    // Days before the admission and after the termination are not paid; when both
    // fall in the month, both are left out.
    int diasAntes = 0, diasDepois = 0;
    TDateTime rescisao;
    if (TryStrToDate(prvDtRescisao, rescisao) && RetornaAno(rescisao) == Referencia.Ano &&
        RetornaMes(rescisao) == Referencia.Mes) {
        prvMesRescisao = true;
        fim = std::trunc(rescisao);
        diasDepois = DiaInteiro(ultimo) - DiaInteiro(fim);
        if (diasDepois > 0) prvQtDiasMes = diasCalendario;
    }
    const TDateTime admissao = DataAdmissao();
    if (DiaInteiro(admissao) > DiaInteiro(primeiro) && DiaInteiro(admissao) <= DiaInteiro(fim)) {
        prvMesAdmissao = true;
        prvQtDiasMes = diasCalendario;
        diasAntes = DiaInteiro(admissao) - DiaInteiro(primeiro);
        inicio = admissao;
    }
    const int diasFora = diasAntes + diasDepois;

    const QString semAjuste = QStringLiteral("N");
    prvQtDiasLicencaMaternidade = fdm.VerificaLicencaMaternidade(prvMatricula, inicio, fim, kPadrao, semAjuste);
    prvQtDiasLicencaNaoRemunerada = fdm.VerificaLicencaNaoRemunerada(prvMatricula, inicio, fim, kPadrao, semAjuste);
    prvQtDiasAuxilioDoenca = fdm.VerificaAuxilioDoenca(prvMatricula, inicio, fim, kPadrao, semAjuste);
    prvQtDiasAuxilioAcidentario = fdm.VerificaAcidenteTrabalho(prvMatricula, inicio, fim, kPadrao, semAjuste);
    for (int dias : {prvQtDiasLicencaMaternidade, prvQtDiasLicencaNaoRemunerada, prvQtDiasAuxilioDoenca,
                     prvQtDiasAuxilioAcidentario})
        if (dias > 0) prvQtDiasMes = diasCalendario;

    // Agreements: "days;salary;aid" (suspension), "days;salary;reduced salary;aid"
    // (reduction), the amounts prorated by the month's calendar days.
    const QString separador = QStringLiteral(";");
    VerificaSuspensaoContratoMes(prvMatricula, Ano(), Mes(), kPadrao, prvTsSuspensaoContrato);
    for (const QString& linha : prvTsSuspensaoContrato) {
        prvQtDiasMes = diasCalendario;
        const int dias = Inteiro(ExtraiCampo(linha, 1, separador));
        prvQtDiasSuspensao += dias;
        prvVrAjudaSuspensao += Arredonda(Numero(ExtraiCampo(linha, 3, separador)) / prvQtDiasMes * dias);
    }
    VerificaReducaoJornadaMes(prvMatricula, Ano(), Mes(), kPadrao, prvTsReducaoSalarial);
    for (const QString& linha : prvTsReducaoSalarial) {
        prvQtDiasMes = diasCalendario;
        const int dias = Inteiro(ExtraiCampo(linha, 1, separador));
        prvQtDiasReducao += dias;
        prvSalarioReduzido += Arredonda(Numero(ExtraiCampo(linha, 3, separador)) / prvQtDiasMes * dias);
        prvVrAjudaReducao += Arredonda(Numero(ExtraiCampo(linha, 4, separador)) / prvQtDiasMes * dias);
    }
    prvVrAjudaSuspensao = Arredonda(prvVrAjudaSuspensao);
    prvSalarioReduzido = Arredonda(prvSalarioReduzido);
    prvVrAjudaReducao = Arredonda(prvVrAjudaReducao);

    prvQtDiasSalario = prvQtDiasMes - diasFora - prvQtDiasFerias - prvQtDiasLicencaMaternidade -
                       prvQtDiasLicencaNaoRemunerada - prvQtDiasAuxilioDoenca - prvQtDiasAuxilioAcidentario -
                       prvQtDiasSuspensao - prvQtDiasReducao;
    if (prvQtDiasSalario < 0) prvQtDiasSalario = 0;
    if (prvQtDiasSalario > 30 && !prvMesRescisao) prvQtDiasSalario = 30;

    // The vacation of the month as its rows share it out: nothing is prorated again
    // here, so each vacation enters the months it covers once.
    if (prvQtDiasFerias > 0) {
        const QString transacao = QStringLiteral("default");
        prvINSSEmpregadoFerias =
            fdm.RecuperaINSSFerias(prvMatricula, Ano(), Mes(), QStringLiteral("Empregado"), transacao);
        prvINSSEmpregadorFerias =
            fdm.RecuperaINSSFerias(prvMatricula, Ano(), Mes(), QStringLiteral("Empregador"), transacao);
        prvVrFeriasGozadasMes = CalculaValorFeriasMes(prvMatricula, Ano(), Mes());
        prvVrAdicionalFeriasGozadasMes = CalculaValorTercoFeriasMes(prvMatricula, Ano(), Mes());
        prvBaseINSSFerias = Arredonda(prvVrFeriasGozadasMes + prvVrAdicionalFeriasGozadasMes);
    }
}

// ---------------------------------------------------------------- absences

double TCalculoSalario::ValorDias(int dias) const
{
    const int diasCalendario = DiasCalendario();
    // Before October 2015 a 30- or 31-day month divides by the month's divisor;
    // February always by its calendar days.
    const int divisor = Referencia.Inicio >= InicioFaltasDiasCalendario() || Referencia.Mes == 2
                            ? diasCalendario
                            : prvQtDiasMes;
    if (divisor <= 0) return 0;
    return Arredonda(SalarioMes / divisor * dias);
}

void TCalculoSalario::ApuraFaltas()
{
    const double salarioHora = fdm.CalculaSalarioHora(prvMatricula, DateToStr(Referencia.Fim), kPadrao);
    prvQtDiasFaltas = fdm.VerificaDiasFaltasSemDSR(prvMatricula, Referencia.Inicio, Referencia.Fim, kPadrao);
    prvFaltas = ValorDias(prvQtDiasFaltas);
    prvQtHorasAtraso = fdm.VerificaHorasAtraso(prvMatricula, Referencia.Inicio, Referencia.Fim, kPadrao);
    prvAtrasos = Arredonda(prvQtHorasAtraso * salarioHora);
    prvQtDSR = fdm.VerificaDSR(prvMatricula, Referencia.Inicio, Referencia.Fim, kPadrao);
    prvDSR = ValorDias(prvQtDSR);
}
