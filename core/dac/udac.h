#pragma once
#include "core/calculo/calculoferias.h"
#include "core/calculo/calculosestatutarios.h"
#include "core/dac/registros.h"
#include "core/dados/uxdac.h"
#include "platform/excecao.h"
#include <functional>
#include <map>
#include <tuple>

// A contribution or tax asked of a month that has no rate table in force. A
// missing table is not a tax of 0: a processing that meets this leaves the
// employee out with its text ("Não há tabela de INSS para 03/2014: ...").
class ETabelaAusente : public Exception {
public:
    // ATabela as the user knows it: "INSS", "IRRF".
    ETabelaAusente(const QString& ATabela, int AAno, int AMes);
};

// What a calculation asks its data module again with the same inputs, kept for it
// while it lends it (TfDAC::EmprestaLeituras). Of the run, for every employee: the
// rate tables of a month, an employer's municipality and a municipality's holidays
// in a period. Of one employee: his absences and leaves in a period. Only what the
// read transaction gives is kept: what the update transaction reads, a save may
// just have written.
class TLeiturasGuardadas {
public:
    // The next employee's calculation reads his own again.
    void EsqueceEmpregado() { prvAfastamentos.clear(); }

private:
    friend class TfDAC;
    using TMes = std::pair<int, int>;
    std::map<TMes, calculo::TTabelaINSS> prvINSS;
    std::map<TMes, calculo::TTabelaIRRF> prvIRRF;
    std::map<TMes, calculo::TTabelaSF> prvSF;
    std::map<QString, int> prvMunicipios;
    // By municipality and the period's first and last day.
    std::map<std::tuple<int, int, int>, std::vector<TFeriadoRepouso>> prvFeriados;
    // By employee and the period's first and last day.
    std::map<std::tuple<QString, int, int>, calculo::TAfastamentos> prvAfastamentos;
};

// The product data module. Every window and calculation that touches the
// database creates its own instance (one attachment each).
//
// Look-ups take keys and reference periods as texts ("15", "2024", "3", dates
// "dd/MM/yyyy") and a transaction word: "Update" (any case) reads on the update
// transaction, anything else on the read one. Nothing found gives the empty text,
// 0, or a record of zeros. An employee or employer number that is not a whole
// number is never written into SQL: the look-up answers as if nothing was found.
class TfDAC : public TfxDAC {
    Q_OBJECT
public:
    explicit TfDAC(QObject* dono = nullptr);
    ~TfDAC() override;

    // Script holders on the connection and the update transaction. Item 0 is the
    // working item (the one a run executes); in ADScripts1 and ADScripts2 items 1
    // to 18 hold the schema script and the data script of each schema version.
    TADScript* const ADScript;
    TADScript* const ADScripts1;
    TADScript* const ADScripts2;

    // One query per edited table: a plain select of the table's columns (alias A
    // when joined) and display columns of joined tables, no WHERE or ORDER BY; the
    // windows add them to GetSelectText of the query's name. Joined columns are
    // never written back; the history queries are read-only.
    TADQuery* const DSEmpregador;
    TADQuery* const DSEmpregado;
    TADQuery* const DSFuncao;
    TADQuery* const DSRubrica;
    TADQuery* const DSFalta;
    TADQuery* const DSMovimento;
    TADQuery* const DSValeTransporte;
    TADQuery* const DSAlteracaoSalarial;
    TADQuery* const DSLicencaMaternidade;
    TADQuery* const DSAuxilioDoenca;
    TADQuery* const DSAvisoPrevio;
    TADQuery* const DSSalarioMinimo;
    TADQuery* const DSGPS;
    TADQuery* const DSDARF;
    TADQuery* const DSFerias;
    TADQuery* const DSHistoricoDecimo;
    TADQuery* const DSHistoricoFerias;
    TADQuery* const DSHistoricoRescisoes;
    TADQuery* const DSHistoricoSalarios;
    TADQuery* const DSHoraExtra;
    TADQuery* const DSJornada;
    TADQuery* const DSAdicionalNoturno;
    TADQuery* const DSMunicipio;
    TADQuery* const DSBancoHoras;
    TADQuery* const DSPais;
    TADQuery* const DSDependente;
    TADQuery* const DSLicencaNaoRemunerada;
    TADQuery* const DSLicencaRemunerada;
    TADQuery* const DSAcidenteTrabalho;
    TADQuery* const DSPeriodoAquisitivo;
    TADQuery* const DSPensaoAlimenticia;
    TADQuery* const DSSuspensaoContrato;
    TADQuery* const DSReducaoJornada;

    // Day rows of the emergency-measure agreements (closed until filled).
    TADMemTable* const MTSuspensaoCovid;
    TADMemTable* const MTReducaoCovid;

    // The store of the calculation that asks this module again for what it read
    // (none: every look-up reads). The calculation lends it and takes it back; it
    // outlives the lending.
    void EmprestaLeituras(TLeiturasGuardadas* ALeituras) { prvLeituras = ALeituras; }
    TLeiturasGuardadas* LeiturasEmprestadas() const { return prvLeituras; }

    // Calculated VR_TOTAL of the overtime and night-premium rows.
    void DSHoraExtraCalcFields(TDataSet* DataSet);
    void DSAdicionalNoturnoCalcFields(TDataSet* DataSet);

    // ---- employee, employer and salary readers

    // One column (or expression) of the row with that key, as text: dates
    // "dd/MM/yyyy", numbers with the decimal comma; empty when there is no row or
    // the value is null.
    QString RecuperaEmpregado(const QString& AId, const QString& AColuna, const QString& ATrans);
    QString RecuperaEmpregador(const QString& AId, const QString& AColuna, const QString& ATrans);
    QString RecuperaFuncao(const QString& AId, const QString& AColuna, const QString& ATrans);
    QString RecuperaParametroEmpregado(const QString& AId, const QString& AColuna, const QString& ATrans);
    QString RecuperaParametroEmpregador(const QString& AId, const QString& AColuna, const QString& ATrans);
    // Pay item by its code ("1.002").
    QString RecuperaRubricaAlt(const QString& AId, const QString& AColuna, const QString& ATrans);
    QString RecuperaAvisoPrevio(const QString& AId, const QString& AColuna, const QString& ATrans);
    // Schedule row of an employee (AId1) and weekday name (AId2: "Segunda" ... "Domingo").
    QString RecuperaJornada(const QString& AId1, const QString& AId2, const QString& AColuna,
                            const QString& ATrans);

    // Admission and termination dates; always read on the update transaction.
    QString RecuperaDtAdmissao(const QString& AMatricula, const QString& ATrans);
    QString RecuperaDtRescisao(const QString& AMatricula, const QString& ATrans);

    // Maternity leave starting in the year: "start;term" and "end;term".
    QString RecuperaDtInicioLicMaternidade(const QString& AMatricula, const QString& AAno, const QString& ATrans);
    QString RecuperaDtFimLicMaternidade(const QString& AMatricula, const QString& AAno, const QString& ATrans);
    // The latest end of the pregnancy job stability not passed by AData.
    QString RecuperaDtFimEstabilidadeGestante(const QString& AMatricula, const QString& AData,
                                              const QString& ATrans);

    // Salary in force on the date: the latest change on or before it, else the
    // earliest change after it, 0 when the employee has none.
    double RecuperaSalario(const QString& AMatricula, const QString& ADataRef, const QString& ATrans);
    // The same on the last day of the month.
    double RecuperaSalario(const QString& AMatricula, quint16 AAno, quint16 AMes, const QString& ATrans);
    // The latest change on or before the date only.
    double RecuperaSalarioAnterior(const QString& AMatricula, const QString& ADataRef, const QString& ATrans);
    TRegSalario RecuperaRegSalario(const QString& AMatricula, const QString& ATrans);

    // Minimum wage in force for the month in the state (else the national one) as
    // Valor, and the employer rate of the top INSS bracket in force as Aliquota.
    TRegINSS RecuperaSalarioMinimo(const QString& AAnoRef, const QString& AMesRef, const QString& AUF,
                                   const QString& ATrans);
    // The employer's state when it has a minimum wage of its own, else "BR".
    QString RecuperaUFSalarioMinimo(const QString& AMatricula, const QString& ATrans);
    // Salary on the date / (weekly hours x 5, or 220), rounded to cents.
    double CalculaSalarioHora(const QString& AMatricula, const QString& ADataRef, const QString& ATrans);
    // Weekly hours; 44 when empty or when the employee's settings ask for the standard.
    double RecuperaCargaHoraria(const QString& AMatricula, const QString& ATrans);

    // ---- absences, leaves, vacation in the month and holidays

    // Unjustified absences from ADtIniRef to ADtFimRef: whole days; whole days that
    // kept the paid rest; paid rest days lost; hours of lateness.
    int VerificaDiasFaltas(const QString& AMatricula, TDateTime ADtIniRef, TDateTime ADtFimRef,
                           const QString& ATrans);
    int VerificaDiasFaltasSemDSR(const QString& AMatricula, TDateTime ADtIniRef, TDateTime ADtFimRef,
                                 const QString& ATrans);
    int VerificaDSR(const QString& AMatricula, TDateTime ADtIniRef, TDateTime ADtFimRef, const QString& ATrans);
    double VerificaHorasAtraso(const QString& AMatricula, TDateTime ADtIniRef, TDateTime ADtFimRef,
                               const QString& ATrans);

    // Leave days inside the month of ADtIniRef (the period is cut at that month's
    // end). AAjustaFevereiro "S": a whole February counts 30.
    int VerificaAuxilioDoenca(const QString& AMatricula, TDateTime ADtIniRef, TDateTime ADtFimRef,
                              const QString& ATrans, const QString& AAjustaFevereiro);
    int VerificaLicencaMaternidade(const QString& AMatricula, TDateTime ADtIniRef, TDateTime ADtFimRef,
                                   const QString& ATrans, const QString& AAjustaFevereiro);
    int VerificaSuspensaoContrato(const QString& AMatricula, TDateTime ADtIniRef, TDateTime ADtFimRef,
                                  const QString& ATrans, const QString& AAjustaFevereiro);
    // GPS payment code of a salary month: "1619" when the employee had maternity-leave
    // days in it and the guide carries no employee INSS, "1600" otherwise.
    QString CodigoGPSSalario(const QString& AMatricula, int AAno, int AMes, double AINSSEmpregado);
    // Leaves of one kind: "01" work accident, "16" paid, "21" unpaid.
    int VerificaLicencaEmpregado(const QString& AMatricula, const QString& ATipoLicenca, TDateTime ADtIniRef,
                                 TDateTime ADtFimRef, const QString& ATrans, const QString& AAjustaFevereiro);
    int VerificaLicencaNaoRemunerada(const QString& AMatricula, TDateTime ADtIniRef, TDateTime ADtFimRef,
                                     const QString& ATrans, const QString& AAjustaFevereiro);
    int VerificaLicencaRemunerada(const QString& AMatricula, TDateTime ADtIniRef, TDateTime ADtFimRef,
                                  const QString& ATrans, const QString& AAjustaFevereiro);
    int VerificaAcidenteTrabalho(const QString& AMatricula, TDateTime ADtIniRef, TDateTime ADtFimRef,
                                 const QString& ATrans, const QString& AAjustaFevereiro);
    // Days of one leave inside the reference period, when the leave starts or ends
    // in the reference month (the month of ADtIniRef in the year of ADtFimRef).
    static int CalculaAfastamento(TDateTime ADtIniAfastamento, TDateTime ADtFimAfastamento, TDateTime ADtIniRef,
                                  TDateTime ADtFimRef);
    // Sickness-benefit days inside a period of any length ("dd/MM/yyyy" texts).
    int RecuperaDiasAuxilioDoenca(const QString& AMatricula, const QString& ADtIni, const QString& ADtFim,
                                  const QString& ATrans);

    // "calendar days;commercial days" of vacation enjoyed in the month.
    QString VerificaFeriasMes(const QString& AMatricula, const QString& AAno, const QString& AMes,
                              const QString& ATrans, bool AMesComercial);
    // Vacation days falling in the month after AAno/AMes.
    int VerificaFeriasMesSeguinte(const QString& AMatricula, const QString& AAno, const QString& AMes,
                                  const QString& ATrans);
    // The day's text when it lies in the vacation of that fraction; else empty.
    QString ChecaDiaFerias(const QString& AMatricula, TDateTime ADia, qint16 AFracao, const QString& ATrans);
    bool VerificaRegistroFerias(const QString& AMatricula, const QString& ATrans);

    // Holiday of the municipality (a non-number is 0, the national holidays).
    bool VerificaFeriado(const QString& AIdMunicipio, TDateTime ADia, const QString& ATrans);
    // "Sundays;holidays on other days" of the month, national and municipal.
    QString RetornaDomingosFeriados(const QString& AIdMunicipio, int AAno, int AMes, const QString& ATrans);
    TVetorFeriados VetorFeriadosNacionais(int AAno, const QString& ATrans);
    TVetorFeriados VetorFeriadosRegionais(const QString& AIdMunicipio, int AAno, const QString& ATrans);
    // The employee has a weekly schedule; it is a 12x36 one (a single row).
    bool VerificaJornada(const QString& AMatricula);
    bool VerificaJornada1236(const QString& AMatricula);
    // The holidays from ADtIni to ADtFim on which the employee rests with pay (Lei
    // 605/1949 art. 1 and 8; LC 150/2015 art. 16): the national ones and those of the
    // municipality of the employee's employer, as "Cadastrar Feriados" keeps them,
    // Good Friday even when not registered; in date order, a day once. On the 12x36
    // shift a holiday is a work day of the alternation like any other, and none is
    // listed.
    std::vector<TFeriadoRepouso> RecuperaFeriadosRepouso(const QString& AMatricula, TDateTime ADtIni,
                                                         TDateTime ADtFim,
                                                         const QString& ATrans = QStringLiteral("Default"));

    // ---- INSS, IRRF, family allowance and dependants
    //
    // Every rate table is the one in force for the reference month: the rows of the
    // latest DATA not after the month's first day. An empty or missing table gives
    // 0, except to the INSS and IRRF calculations: given something to tax, they
    // throw ETabelaAusente. A year or month that is not a number throws.

    // Employee INSS: up to 02/2020 the whole base at the rate reached (ATeto caps
    // the base at the top of the table), from 03/2020 the progressive rule, always
    // capped. APiso raises the base to the minimum wage of UF.
    TRegINSS CalculaContribuicaoINSSEmpregado(double AVrBase, const QString& AAnoRef, const QString& AMesRef,
                                              bool APiso, bool ATeto, const QString& UF, const QString& ATrans);
    TRegINSS CalculaContribuicaoINSSEmpregadoNovaFormula(double AVrBase, const QString& AAnoRef,
                                                         const QString& AMesRef, bool APiso, bool ATeto,
                                                         const QString& UF, const QString& ATrans);
    // Employer INSS; an empty UF is "BR".
    TRegINSS CalculaContribuicaoINSSEmpregador(double AVrBase, const QString& AAnoRef, const QString& AMesRef,
                                               bool APiso, bool ATeto, const QString& UF, const QString& ATrans);
    // Top bracket's VR_FINAL at the "EMPREGADO" or "EMPREGADOR" rate; 0 otherwise.
    double RecuperaContribuicaoMaximaINSS(const QString& AAnoRef, const QString& AMesRef, const QString& AOrigem,
                                          const QString& ATrans);
    // VR_FINAL of the top bracket, and of bracket 1.
    double RecuperaValorMaximoINSS(const QString& AnoRef, const QString& AMesRef, const QString& ATrans);
    double RecuperaValorMinimoINSS(const QString& AnoRef, const QString& AMesRef, const QString& ATrans);

    // Income tax withheld, with the deduction per dependant, or with the simplified
    // discount instead.
    double CalculaImpostoRenda(double AVrBase, int AQtDependentes, const QString& AAnoRef, const QString& AMesRef,
                               const QString& ATrans);
    double CalculaImpostoRendaSimplificado(double AVrBase, const QString& AAnoRef, const QString& AMesRef,
                                           const QString& ATrans);
    // The income tax to withhold on a payment once the reduction of the law in force
    // for the month (from 01/2026) is applied to the tax the table gave (the lower of
    // the normal and simplified forms). AVrRendimento: the gross taxable income,
    // before INSS, dependants or the simplified discount. Every withholding step
    // calls this before the minimum-amount test.
    double CalculaImpostoRendaReduzido(const QString& AAnoRef, const QString& AMesRef, double AVrRendimento,
                                       double AVrImposto);
    // The bracket the base itself reaches.
    TRegIRRF RecuperaRegIRRF(double AVrBase, const QString& AAnoRef, const QString& AMesRef, const QString& ATrans);
    // Deduction per dependant (first bracket).
    double RecuperaValorDependente(const QString& AAnoRef, const QString& AMesRef, const QString& ATrans);
    // Family allowance per child.
    double RecuperaSalarioFamilia(double AVrBase, const QString& AAnoRef, const QString& AMesRef,
                                  const QString& ATrans);
    // Dependants flagged for income tax whose limit date is empty or not before the
    // month's first day; one of an age limit (21, 24) and a birth date counts also
    // through the month of the birthday after that age, whatever limit is stored.
    int RecuperaDependentesIR(const QString& AMatricula, const QString& AAnoRef, const QString& AMesRef,
                              const QString& ATrans);
    // Dependants flagged for the family allowance whose limit date is empty or whose
    // day after (the 14th birthday, the register storing the day before it) is not
    // before the month's first day: the quota is paid up to the month of the
    // birthday, whatever its day.
    int RecuperaDependentesSF(const QString& AMatricula, const QString& AAnoRef, const QString& AMesRef,
                              const QString& ATrans);
    // The dependants a payment's income tax deducts: those registered for the month;
    // for an employee with no dependant registered for income tax, the number typed
    // in the employee's "Dependentes IR" (0 when it is no number).
    int RecuperaQtDependentesIR(const QString& AMatricula, const QString& AAnoRef, const QString& AMesRef,
                                const QString& ATrans);
    // Cap of the employer's income-tax deduction for the month: the smaller of
    // INSSPat and the employer rate (plus 0,8 from 10/2015) on one national minimum
    // wage, plus its share of the vacation bonus. Reg is not used.
    double CalculaDeducaoIR(const QString& AMatricula, int AAnoRef, int AMesRef, int Reg, double INSSPat);

    // ---- alimony

    // The entries due in the month for the kind of payment named by its flag column
    // ("IC_SALARIO", "IC_DECIMO", "IC_FERIAS"); always read on the read transaction.
    TRegArrayPensao RecuperaRegArrayPensao(const QString& AMatricula, const QString& AAnoRef,
                                           const QString& AMesRef, const QString& AIndicador,
                                           const QString& ATrans);
    // Every alimony row of the employee as registered, by beneficiary number; none
    // for a key that is not a whole number. Read on the read transaction.
    std::vector<calculo::TLinhaPensao> RecuperaLinhasPensao(const QString& AMatricula);
    // Alimony of APP percent of the income net of social security (ACP) and of the
    // income tax a payment of ARB (gross income) withholds once the alimony itself
    // is deducted: the month's normal and simplified forms, its reduction and the
    // minimum, as the processings withhold it.
    double CalculaPensaoAlimenticia(const QString& AMatricula, const QString& AAno, const QString& AMes,
                                    int AQtDependentes, double ARB, double ACP, double APP, const QString& ATrans);
    // The amounts each entry of APensoes takes from one payment of the month
    // (calculo::CalculaPensoes), AImposto being that payment's own income tax; the
    // minimum wage of AUF is read when an entry takes a share of it. The total.
    double CalculaPensoes(TRegArrayPensao& APensoes, const QString& AAno, const QString& AMes, const QString& AUF,
                          calculo::TBasesPensao ABases, const calculo::TImpostoComPensao& AImposto,
                          const QString& ATrans);
    // The beneficiaries whose fixed amount of the month the vacation starting in it
    // withholds: those whose order covers vacations, once a vacation starting in the
    // month has been processed; none otherwise. A fixed amount is withheld once a
    // month, by that vacation or else by the month's salary.
    std::vector<int> RecuperaPensoesFixasFerias(const QString& AMatricula, const QString& AAno,
                                                const QString& AMes, const QString& ATrans);
    // What the 13th payroll of AAno withheld as alimony from each beneficiary of the
    // employee (its PENSAO rows of the year), by beneficiary.
    std::map<int, double> RecuperaPensoesDecimoPagas(const QString& AMatricula, const QString& AAno,
                                                     const QString& ATrans);

    // ---- vacation entitlement, proportional vacation and avos
    //
    // Absences and leaves are read on the read transaction; a leave without an end
    // date is still running. An absence counts only on a day of work, as the month's
    // salary reads it (calculo::FaltaEmDiaDeTrabalho): none on a day a vacation,
    // leave or agreement covers, nor on a holiday of the employee's paid rest.

    // The unjustified whole-day absences from ADtIni to ADtFim that cost the
    // entitlements (those LeAfastamentos keeps).
    int ContaFaltasPeriodo(const QString& AMatricula, TDateTime ADtIni, TDateTime ADtFim);
    // Legal vacation days for the weekly hours; days of a full-time employee by
    // absences; days of a part-time employee (halved above 7 absences).
    static int ApuraDiasLegaisFerias(double ACargaHoraria);
    static int ApuraDiasFerias(int AFaltas);
    static int ApuraDiasFeriasTrabalhoParcial(double AFaltas, double ACargaHoraria);
    // Proportional vacation by the absences without paid rest of the period: the
    // factor (1 to 0) and the days for some avos; the "2" forms for part-time work.
    // ATrans is not used.
    double CalculaFatorFeriasProporcionais(const QString& AMatricula, TDateTime ADtInicio, TDateTime ADtFim,
                                           const QString& ATrans);
    double CalculaFatorFeriasProporcionais2(const QString& AMatricula, TDateTime ADtInicio, TDateTime ADtFim,
                                            double ACargaHoraria);
    double CalculaDiasFeriasProporcionais(const QString& AMatricula, double AAvos, TDateTime ADtInicio,
                                          TDateTime ADtFim, const QString& ATrans);
    double CalculaDiasFeriasProporcionais2(const QString& AMatricula, double AAvos, TDateTime ADtInicio,
                                           TDateTime ADtFim, double ACargaHoraria);
    // 13th-salary avos of the period, with the day counters; bSuspensao counts the
    // contract-suspension days as absences. The absences and leaves are read on
    // ATrans: "Update" counts those written and not yet committed.
    TRegAvosDecimo CalculaRegAvosDecimo(const QString& AMatricula, TDateTime ADtIniRef, TDateTime ADtFimRef,
                                        bool bSuspensao, const QString& ATrans = QStringLiteral("Default"));
    int CalculaAvosDecimo(const QString& AMatricula, TDateTime ADtIniRef, TDateTime ADtFimRef);
    // Vacation avos of the period (0 after more than 180 days of sickness and work
    // accident, or more than 30 of paid leave).
    int CalculaAvosFerias(const QString& AMatricula, TDateTime ADtIniRef, TDateTime ADtFimRef);
    // Entitlement of an accrual period for a vacation starting on ADtIniFerias.
    TRegCalculoFerias CalculaRegDiasFerias(const QString& AMatricula, TDateTime ADtIniPerAquis,
                                           TDateTime ADtFimPerAquis, TDateTime ADtIniFerias);
    // Days already granted for the accrual period (read on the update transaction).
    int RecuperaSaldoFerias(const QString& AMatricula, TDateTime ADtIniPerAquis);
    // The accrual period to process next: the latest one recorded while it still
    // has days to grant, the one after it when it has none, the admission when no
    // vacation is recorded (0 when that is empty too).
    TDateTime RecuperaProximoPeriodoAquisitivo(const QString& AMatricula, const QString& ATrans);
    // Avos and values earned during an indemnified notice period.
    TRegAvisoIndenizado CalculaRegAvisoIndenizado(const QString& AMatricula, TDateTime ADtIniRef,
                                                  TDateTime ADtFimRef, double AVrAviso);

    // ---- notice period, service time, due dates and termination codes

    // Notice days: 30, plus 3 per full year of service up to 90 when the employer
    // gives notice; 30 for a notice dated before 13/10/2011 (ADtAviso may be empty).
    static int CalculaPrazoAvisoPrevio(double ATempoServico, const QString& AIniciativa, const QString& ADtAviso);
    static int CalculaDiasCorridosAvisoPrevio(double APrazoAviso);
    static int CalculaTempoServico(TDateTime ADtReferencia, TDateTime ADtAdmissao);
    // Days of service less the unpaid leaves ended by the reference date and the
    // sickness-benefit days.
    int CalculaTempoServicoX(const QString& AMatricula, TDateTime ADtReferencia, TDateTime ADtAdmissao);
    // The same up to the last day before a notice runs (calculo::UltimoDiaAntesDoAviso):
    // what the notice's extra days are counted on, in the notice window and in the
    // termination alike.
    int CalculaTempoServicoAntesAviso(const QString& AMatricula, TDateTime ADtAviso, bool ATrabalhado,
                                      TDateTime ADtAdmissao);
    // A due date moved off weekends and national or municipal holidays, forward for
    // "+" and backward otherwise: "dd/MM/yyyy" with ASoData, else
    // "Recolher até dd/MM/yyyy (Weekday)".
    QString CalculaPrazos(const QString& AMunicipio, TDateTime AData, const QString& AMaisOuMenos, bool ASoData);
    // 0 when the month's salary was processed, ChecaPagamentoSalarioAusente when not.
    static constexpr double ChecaPagamentoSalarioAusente = -111.111;
    double ChecaPagamentoSalario(const QString& AMatricula, const QString& AAno, const QString& AMes,
                                 const QString& ATrans);
    // Months from the notice month to the one before the termination month whose
    // salary was not processed.
    int RecuperaMesesSalariosDevidos(const QString& AMatricula, const QString& AAnoAviso, const QString& AMesAviso,
                                     const QString& AAnoRescisao, const QString& AMesRescisao);
    // The eSocial code of the employee's termination; empty without a termination or
    // for an unknown reason. Database errors are raised.
    QString RecuperaCodAfastamentoX(const QString& AMatricula, const QString& ATrans);
    // Union dues of the month: one day's wage in the month they are due.
    double CalculaContribuicaoSindical(const QString& AMatricula, const QString& AAnoRef, const QString& AMesRef);

    // ---- month sums

    // Overtime of the month by premium percentage and period.
    TRegArrayHoraExtra RecuperaRegArrayHoraExtra(const QString& AMatricula, const QString& AAnoRef,
                                                 const QString& AMesRef, const QString& ATrans);
    // Overtime of one period ("D"ay, anything else night) in the year, or only in
    // its month when AMesRef is not empty; or between two dates ("dd/MM/yyyy").
    TRegHoraExtra RecuperaRegHoraExtra(const QString& AMatricula, const QString& APeriodo, const QString& AAnoRef,
                                       const QString& AMesRef, const QString& ATrans);
    TRegHoraExtra RecuperaRegHoraExtra2(const QString& AMatricula, const QString& APeriodo,
                                        const QString& ADtIniRef, const QString& ADtFimRef, const QString& ATrans);
    // Night premium of the year, or of its month when AMesRef is not empty; or of the
    // months from the month of ADtIniRef to that of ADtFimRef.
    TRegAdNoturno RecuperaRegAdNoturno(const QString& AMatricula, const QString& AAnoRef, const QString& AMesRef,
                                       const QString& ATrans);
    TRegAdNoturno RecuperaRegAdNoturno2(const QString& AMatricula, const QString& ADtIniRef,
                                        const QString& ADtFimRef, const QString& ATrans);
    // Transport vouchers from ADtIniMes to the end of its month, or between two
    // dates: their value (a row without quantity counts once) and their count.
    double RecuperaValeTransporte(const QString& AMatricula, TDateTime ADtIniMes, const QString& ATrans);
    double RecuperaValeTransporte(const QString& AMatricula, TDateTime ADtIni, TDateTime ADtFim,
                                  const QString& ATrans);
    int RecuperaQtValeTransporte(const QString& AMatricula, TDateTime ADtIniMes, const QString& ATrans);
    int RecuperaQtValeTransporte(const QString& AMatricula, TDateTime ADtIni, TDateTime ADtFim,
                                 const QString& ATrans);
    // The share of the vacation INSS ("EMPREGADO" or "EMPREGADOR") that falls in the
    // month, and the vacation INSS base of the month.
    double RecuperaINSSFerias(const QString& AMatricula, const QString& AAno, const QString& AMes,
                              const QString& AOrigem, const QString& ATrans);
    double RecuperaBaseINSSFerias(const QString& AMatricula, const QString& AAno, const QString& AMes,
                                  const QString& ATrans);
    // The vacation pay that falls in the month, "salary;one-third;allowance;1.022
    // item;days;INSS" (numbers in their shortest form, decimal comma); read through
    // a module of its own.
    QString RecuperaFeriasMes(const QString& AMatricula, const QString& AAno, const QString& AMes,
                              const QString& ATrans);
    // Credits of group 3 marked for terminations recorded between the dates; with
    // ATributo "INSS", "IRRF" or "FGTS" only those with that incidence.
    double RecuperaCreditosRescisao(const QString& AMatricula, const QString& ADtIniRef, const QString& ADtFimRef,
                                    const QString& ATributo, const QString& ATrans);
    // One row per calendar day of the employee's agreements in MTSuspensaoCovid and
    // MTReducaoCovid (emptied first); the month forms only the days of that month.
    void RecuperaDadosSuspensao(const QString& AMatricula);
    void RecuperaDadosReducao(const QString& AMatricula);
    void RecuperaDadosSuspensao(const QString& AMatricula, const QString& AAno, const QString& AMes);
    void RecuperaDadosReducao(const QString& AMatricula, const QString& AAno, const QString& AMes);
    // Absences without paid rest and the leaves that touch the period, as the
    // counters of the month see them: the absences only on days of work.
    calculo::TAfastamentos LeAfastamentos(const QString& AChave, TDateTime ADtIni, TDateTime ADtFim,
                                          const QString& ATrans = QStringLiteral("Default"));

private:
    TLeiturasGuardadas* prvLeituras = nullptr;
    // The store lent, for a read on ATrans: none on the update transaction.
    TLeiturasGuardadas* Guardadas(const QString& ATrans) const;

    static TADQuery* CriaConsulta(TfDAC* dono, const char* nome);
    static TADMemTable* CriaTabelaMemoria(TfDAC* dono, const char* nome);
    // The creation steps after the components exist.
    void DataModuleCreate();

    QString LeColuna(const QString& ATabela, const QString& AColunaChave, const QString& AChave,
                     const QString& AColuna, const QString& ATrans);
    int DiasFeriasContinuadas(const QString& AChave, int AAno, int AMes, const QString& ATrans);
    int ContaFaltas(const QString& AMatricula, TDateTime ADtIniRef, TDateTime ADtFimRef, const QString& ATrans,
                    const QString& ACondicao);
    int DiasAfastamento(const QString& ATabela, const QString& ACondicao, const QString& AMatricula,
                        TDateTime ADtIniRef, TDateTime ADtFimRef, const QString& ATrans,
                        const QString& AAjustaFevereiro);
    double SalarioNaData(const QString& AChave, const QString& ADataSQL, const QString& ATrans, bool AFallback);
    // The rate tables in force for the month, brackets in ascending FAIXA order.
    calculo::TTabelaINSS TabelaINSS(int AAno, int AMes, const QString& ATrans);
    calculo::TTabelaIRRF TabelaIRRF(int AAno, int AMes, const QString& ATrans);
    calculo::TTabelaSF TabelaSF(int AAno, int AMes, const QString& ATrans);
    double PisoINSS(double AVrBase, bool APiso, const QString& AAnoRef, const QString& AMesRef, const QString& UF,
                    const QString& ATrans);
    // The employee's dependants flagged in AIndicador whose ALimite is empty or not
    // before ADesde.
    int ContaDependentes(const QString& AMatricula, TDateTime ADesde, const QString& AIndicador,
                         const QString& ALimite, const QString& ATrans);
    // The holidays of the municipality (0: the national ones alone) that are a paid
    // rest from ADtIni to ADtFim, as RecuperaFeriadosRepouso lists them; and their
    // reading.
    std::vector<TFeriadoRepouso> FeriadosMunicipio(int AMunicipio, TDateTime ADtIni, TDateTime ADtFim,
                                                   const QString& ATrans);
    std::vector<TFeriadoRepouso> ConsultaFeriadosMunicipio(int AMunicipio, TDateTime ADtIni, TDateTime ADtFim,
                                                           const QString& ATrans);
    // LeAfastamentos's reading.
    calculo::TAfastamentos ConsultaAfastamentos(const QString& AChave, TDateTime ADtIni, TDateTime ADtFim,
                                                const QString& ATrans);
    std::vector<calculo::TPeriodo> LePeriodos(const QString& ATabela, const QString& ACondicao,
                                              const QString& AChave, TDateTime ADtIni, TDateTime ADtFim,
                                              const QString& ATrans);
    TRegHoraExtra SomaHorasExtras(const QString& ACondicao, const QString& ATrans);
    TRegAdNoturno SomaAdicionalNoturno(const QString& ACondicao, const QString& ATrans);
    double SomaValeTransporte(const QString& AExpressao, const QString& AMatricula, TDateTime ADtIni,
                              TDateTime ADtFim, const QString& ATrans);
    void PreencheSuspensao(const QString& AMatricula, TDateTime ALimiteIni, TDateTime ALimiteFim);
    void PreencheReducao(const QString& AMatricula, TDateTime ALimiteIni, TDateTime ALimiteFim);
    void PreencheDiasAcordo(TADMemTable* t, const QString& tabela, const QString& AMatricula, TDateTime ALimiteIni,
                            TDateTime ALimiteFim, const QStringList& campos);
};

// The start-up instance (component name "fDAC"); it lives for the whole run.
extern TfDAC* fDAC;

// Shows the message and asks the program to end when the database's next
// transaction number is above the limit the engine can still serve; true then.
bool TransacoesExcedidas(qint64 AProximaTransacao);

// Registers the creation of fDAC in the start-up order.
void RegistraModuloDadosProduto(const std::function<void(const QString&, std::function<void()>)>& registra);
