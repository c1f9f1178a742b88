#pragma once
#include "core/dac/registros.h"
#include "payroll/historico/pagamentoscontados.h"
#include "payroll/processamento/calculoprocessamento.h"
#include "registers/calculos/bancohoras.h"
#include "registers/calculos/mediashoras.h"
#include "vacation_termination/rescisao/motivosrescisao.h"
#include <QString>
#include <functional>

// The inputs a list row of the termination window holds for the employee.
struct TEntradasRescisao {
    // Dates as "dd/MM/yyyy" texts.
    QString prvIniciativaAviso;   // "Empregador", "Empregado" or "Ambos"
    QString prvMotivoAviso;       // the reason text, "02 Despedida sem justa causa, pelo empregador"
    QString prvTipoAviso;         // "Trabalhado" or "Indenizado"
    QString prvDtAvisoPrevio;     // start of a worked notice; may be empty
    int prvQtDiasAviso = 0;
    QString prvDtRescisao;
    double prvVrSaldoFGTS = 0;
    QString prvNumFeriasVencidas = QStringLiteral("0");
    int prvQtDobrasFerias = 0;
    int prvQtDependentes = 0;
    // A notice registered for the employee.
    bool prvExisteAviso = false;
    int prvQtDiasIndenizados = 0;
    int prvQtDiasCumpridos = 0;
    int prvTempoServicoAviso = 0;
    QString prvDtRescisaoEfetivaAviso;
};

// The options of the list row ("S" ticked, "N" not), at their defaults.
struct TOpcoesRescisao {
    QString prvIndenizarContrato = QStringLiteral("S");
    QString prvCalcularVTSemConsiderarFaltas = QStringLiteral("N");
    QString prvCalcularAdicionalNoturno = QStringLiteral("S");
    QString prvNaoProcessarBancoHoras = QStringLiteral("N");
    QString prvIcReposicaoVaga = QStringLiteral("S");
    QString prvCalcularFeriasVencidas = QStringLiteral("S");
    QString prvCalcularDobrasFerias = QStringLiteral("S");
    QString prvCalcularFeriasProporcionais = QStringLiteral("S");
    QString prvCalcularFeriasAntecipadas = QStringLiteral("S");
    QString prvCalcularSaldosFerias = QStringLiteral("S");
    QString prvCalcularMediasHorasFeriasVencidas = QStringLiteral("S");
    QString prvDispensarAvisoPrevio = QStringLiteral("N");
    QString prvNaoTributarAvisoIndenizado = QStringLiteral("S");
    QString prvNaoTributarAvisoIndenizadoDecimo = QStringLiteral("N");
    QString prvPermitirAvisoMotivo14 = QStringLiteral("N");
    QString prvGerarFormatoHTML = QStringLiteral("N");
    QString prvGerarTermoHomologacao = QStringLiteral("N");
};

// The loaded parameters and every result of one employee's calculation.
struct TResultadosRescisao {
    // ---- parameters (CarregaParametrosRescisao)
    QString prvDtAdmissao;
    QString prvDtFimContrato;     // the admission date for an open-ended contract
    QString prvDtOpcaoFGTS;       // empty: no FGTS
    double prvSalarioBaseRescisao = 0;
    double prvAliqVTAtu = 0;
    QString prvIcMesComercial = QStringLiteral("N");           // "Usar divisor 30 dias"
    QString prvIcReposicaoINSSRescisao = QStringLiteral("N");  // "Repor INSS"
    QString IcCargaHorariaPadrao = QStringLiteral("N");        // "Considerar Carga Horária Padrão"
    double prvCargaHoraria = 44;
    QString prvDadosIR;
    QString prvUF;
    QString prvMunicipio;
    QString prvSituacao;          // "R" terminated, "D" deactivated, else empty

    // ---- notice period (CalculaPrazoAviso)
    double prvTempoServico = 0;
    int prvPrazoAvisoPrevio = 0;
    QString prvDtProjetada;

    // ---- 13th avos, vacation of the month, notice, balance, 13th salary
    double prvAvosDecimoProporcional = 0;
    double prvAvosDecimoAvisoIndenizado = 0;
    int prvQtDiasFerias = 0;
    double prvVrFeriasMes = 0;
    double prvVrAdicionalMes = 0;
    double prvSaldoFeriasParaINSS = 0;
    double prvSaldoFeriasParaSF = 0;
    double prvINSSEmpregadoFerias = 0;
    double prvVrAvisoPrevioEmpregador = 0;
    double prvVrAvisoPrevioEmpregado = 0;
    int prvQtDiasMesRescisao = 0;
    double prvVrSalarioMesRescisao = 0;
    double prvVrFaltas = 0;
    double prvVrAtrasos = 0;
    double prvSalarioMaternidade = 0;
    double prvAuxilioAcidentario = 0;
    double prvValeTransporte = 0;
    double prvVrDecimoProporcional = 0;
    double prvVrDecimoIndenizadoProjecao = 0;
    double prvVrAdiantamentoDecimo = 0;
    double prvVrINSSPagoDecimoEmpregado = 0;
    double prvVrINSSPagoDecimoEmpregador = 0;
    double prvVrSATPagoDecimo = 0;      // accident insurance the year's 13th guides charged
    double prvVrIRRFPagoDecimo = 0;
    double prvCreditosApurados = 0;
    double prvDebitosApurados = 0;
    int prvIndice = 0;

    // ---- vacation periods
    TDateTime prvDtIniPeriodo = 0;
    double prvAvosFeriasProporcionais = 0;
    int prvAvosFeriasAvisoIndenizado = 0;
    double prvQtFeriasVencidas = 0;
    double prvVrFeriasVencidas = 0;
    double prvVrAdicionalFeriasVencidas = 0;
    double prvVrDobrasFerias = 0;
    double prvVrTercoDobrasFerias = 0;
    double prvVrFeriasProporcionais = 0;
    double prvVrAdicionalFeriasProporcionais = 0;
    double prvVrFeriasIndenizadasProjecao = 0;
    double prvVrAdicionalFeriasIndenizadasProjecao = 0;
    TRegArrayMediaHorasExtras prvRegArrayMediaHoraExtrasFeriasVencidas;
    int prvZ = 0;
    double prvQtMediaHEDiurnasFeriasVen = 0, prvVrMediaHEDiurnasFeriasVen = 0, prvVrDSRMediaHEDiurnasFeriasVen = 0;
    double prvQtMediaHENoturnasFeriasVen = 0, prvVrMediaHENoturnasFeriasVen = 0, prvVrDSRMediaHENoturnasFeriasVen = 0;
    double prvVrMediaHEFeriasVencidasDobra = 0;
    double prvVrMediaHEFeriasVencidas = 0;
    double prvQtMediaAdNoturnoFeriasVen = 0, prvVrMediaAdNoturnoFeriasVen = 0, prvVrDSRMediaAdNoturnoFeriasVen = 0;
    double prvVrMediaAdNoturnoFeriasVencidasDobra = 0;
    double prvVrMediaAdNoturnoFeriasVencidas = 0;
    TRegArrayMediaHorasExtras prvRegArrayMediaHoraExtrasFeriasProporcionais;
    double prvQtMediaHEDiurnasFeriasPro = 0, prvVrMediaHEDiurnasFeriasPro = 0, prvVrDSRMediaHEDiurnasFeriasPro = 0;
    double prvQtMediaHENoturnasFeriasPro = 0, prvVrMediaHENoturnasFeriasPro = 0, prvVrDSRMediaHENoturnasFeriasPro = 0;
    double prvVrMediaHEFeriasProporcionais = 0;
    double prvQtMediaAdNoturnoFeriasPro = 0, prvVrMediaAdNoturnoFeriasPro = 0, prvVrDSRMediaAdNoturnoFeriasPro = 0;
    double prvVrMediaAdNoturnoFeriasProporcionais = 0;

    // ---- averages of the 13th salary and of the notice
    TRegArrayMediaHorasExtras prvRegArrayMediaHoraExtrasDecimo;
    double prvQtMediaHEDiurnasDecimo = 0, prvVrMediaHEDiurnasDecimo = 0, prvVrDSRMediaHEDiurnasDecimo = 0;
    double prvQtMediaHENoturnasDecimo = 0, prvVrMediaHENoturnasDecimo = 0, prvVrDSRMediaHENoturnasDecimo = 0;
    double prvVrMediaHEDecimo = 0;
    double prvQtMediaAdNoturnoDecimo = 0, prvVrMediaAdNoturnoDecimo = 0, prvVrDSRMediaAdNoturnoDecimo = 0;
    double prvVrMediaAdicionalNoturnoDecimo = 0;
    TRegArrayMediaHorasExtras prvRegArrayMediaHoraExtrasAviso;
    double prvQtMediaHEDiurnasAviso = 0, prvVrMediaHEDiurnasAviso = 0, prvVrDSRMediaHEDiurnasAviso = 0;
    double prvQtMediaHENoturnasAviso = 0, prvVrMediaHENoturnasAviso = 0, prvVrDSRMediaHENoturnasAviso = 0;
    double prvVrMediaHEAviso = 0;
    double prvQtMediaAdNoturnoAviso = 0, prvVrMediaAdNoturnoAviso = 0, prvVrDSRMediaAdNoturnoAviso = 0;
    double prvVrMediaAdicionalNoturnoAviso = 0;

    // ---- the month's overtime and night premium, hour bank
    TRegArrayHoraExtra prvRegArrayHoraExtra;
    double prvQtHEDiurnasRescisao = 0, prvVrHEDiurnasRescisao = 0, prvVrDSRHEDiurnasRescisao = 0;
    double prvQtHENoturnasRescisao = 0, prvVrHENoturnasRescisao = 0, prvVrDSRHENoturnasRescisao = 0;
    double prvVrHERescisao = 0;
    double prvQtHRAdNoturnoRescisao = 0, prvVrAdNoturnoRescisao = 0, prvVrDSRAdNoturnoRescisao = 0;
    double prvVrAdicionalNoturnoRescisao = 0;
    TRegBancoHoras prvRegBanco;

    // ---- registered items, family allowance, alimony, indemnities
    double prvCreditosApuradosRescisao = 0;
    double prvCreditosComINSSRescisao = 0;
    double prvCreditosComIRRFRescisao = 0;
    double prvCreditosComFGTSRescisao = 0;
    double prvDebitosApuradosRescisao = 0;
    double prvVrAdiantSalarialMesRescisao = 0;
    // The month's salary debits up to the termination, which no salary of the month
    // deducted: the salary advances (4.050) come out before the alimony, the others
    // after it and only out of what the statement leaves.
    TDebitosSalario prvDebitosSalarioMes;
    double prvBaseCalculoSF = 0;
    int prvQtCotasSF = 0;
    double prvVrSalarioFamilia = 0;
    TRegArrayPensao prvRegArrayPensao;
    double prvBasePensaoAlimenticia = 0;
    double prvPensaoAlimenticia = 0;
    TRegArrayPensao prvRegArrayPensaoDecimo;
    double prvBasePensaoAlimenticiaDecimo = 0;
    double prvPensaoAlimenticiaDecimo = 0;
    // What the 13th payroll of the year already withheld as alimony: the statement
    // withholds the rest of the whole 13th's.
    double prvPensaoPagaDecimo = 0;
    int prvQtDiasExperiencia = 0;
    double prvContratoIndenizadoEmpregador = 0;
    double prvContratoIndenizadoEmpregado = 0;
    int prvDiasQuebraEstabilidade = 0;
    double prvVrQuebraEstabilidade = 0;
    QString prvMotivoIndenizacaoCOVIDSuspensao;
    double prvVrIndenizacaoCOVIDSuspensao = 0;
    QString prvMotivoIndenizacaoCOVIDReducao;
    double prvVrIndenizacaoCOVIDReducao = 0;

    // ---- contributions, income tax, totals, departure, FGTS
    double prvBaseCalculoINSSRescisao = 0, prvBaseCalculoINSSDecimo = 0;
    TRegINSS prvRegINSSEmpregador, prvRegINSSEmpregado;
    double prvPcINSSEmpregador = 0, prvPcINSSEmpregado = 0;
    double prvVrINSSEmpregadorSalario = 0, prvVrINSSEmpregadoSalario = 0;
    double prvVrINSSEmpregadorDecimo = 0, prvVrINSSEmpregadoDecimo = 0;
    double prvReposicaoINSSSalario = 0, prvReposicaoINSSDecimo = 0;
    double prvVrINSSRescisao = 0, prvValorGPS = 0;
    double prvBaseCalculoIRRFRescisao = 0, prvBaseCalculoIRRFDecimo = 0;
    // The deduction for dependants the 13th's income tax took, stored with the
    // termination: none where the simplified discount gave the tax.
    double prvDeducaoDependentesDecimo = 0;
    double prvIRSalario = 0, prvIRDecimo = 0;
    double prvTotalCreditos = 0, prvTotalDebitos = 0, prvValorLiquido = 0;
    double prvInsuficienciaSaldo = 0;
    QString prvCoAfastamento, prvCausaAfastamento, prvTipoContrato;
    double prvBaseFGTSMesRescisao = 0, prvBaseFGTSDecimo = 0, prvBaseFGTSAvisoIndenizado = 0;
    double prvVrFGTSMesRescisao = 0, prvVrFGTSDecimo = 0, prvVrFGTSAvisoIndenizado = 0;
    double prvVrMultaFGTS = 0;
    double prvVrIcFGTSMesRescisao = 0, prvVrIcFGTSDecimo = 0, prvVrIcFGTSAvisoIndenizado = 0;
    double prvBaseCalculoSATRescisao = 0, prvBaseCalculoSATDecimo = 0;
    double prvVrSATRescisao = 0, prvVrSATDecimo = 0;
};

// The termination of one employee's contract, as the termination window previews
// and processes it: the parameters of the employee, the notice period, and the
// calculation of every amount the termination pays or deducts (salary balance,
// notice, 13th salary, vacation, averages, hour bank, indemnities, registered
// items, contributions, income tax, totals, FGTS).
//
// The window copies a list row into the inputs (reason, type, dates, notice data,
// options), then runs CarregaParametrosRescisao, AjustaMotivoPrazoDeterminado,
// CalculaPrazoAviso and CalculaRescisao (Calcula runs the four); the items builder
// reads the results. LimpaVariaveis clears the results and the loaded parameters,
// never the row's inputs and options; IniciaOpcoesRescisao puts the options back
// to their defaults.
//
// Reads use the read transaction; GravaRescisao writes and commits.
class TCalculoRescisao : public TCalculoProcessamento,
                         public TEntradasRescisao,
                         public TOpcoesRescisao,
                         public TResultadosRescisao {
public:
    using TCalculoProcessamento::TCalculoProcessamento;

    // Clears the results and the loaded parameters; the employee, the row's inputs
    // and the options stay.
    void LimpaVariaveis() override;
    // The options back to their defaults (as when an employee is entered).
    void IniciaOpcoesRescisao();

    // ---- what the window runs, in this order
    void CarregaParametrosRescisao();
    void AjustaMotivoPrazoDeterminado();
    bool CalculaPrazoAviso();
    void CalculaRescisao();
    // The four above for prvMatricula, as a preview or a run does.
    void Calcula();
    // Reason, type and dates as the fixed-term rule leaves them for the row's
    // inputs and the loaded contract (Ajuste Nenhum: the reason stands); nothing
    // is changed.
    rescisao::TMotivoPrazo MotivoPrazoAjustado() const;
    // The reason held is not the one the contract allows (the register may have
    // changed since it was listed): why the row cannot be calculated as listed,
    // else empty.
    QString MotivoContrariado() const;
    // The salaries processed from the termination's month on: the termination
    // pays its month's balance and ends the contract, so it is not processed
    // beside them.
    QList<TMesAno> SalariosProcessados(const QString& transacao = QStringLiteral("Default"));
    // The notice the row pays or deducts once the fixed-term rule has adjusted
    // reason, type and dates, with its notice days (DiasMedias); worked out on the
    // inputs held, which are left as they were.
    rescisao::TValoresAviso AvisoDaRescisaoAjustada();

    // ---- the steps of CalculaRescisao, in its order
    void CalculaAvosDecimoRescisao();
    void CalculaAvosFeriasRescisao();
    void CalculaMediaHorasExtrasAviso();
    void CalculaMediaAdicionalNoturnoAviso();
    void CalculaMediaHorasExtrasDecimo();
    void CalculaMediaAdicionalNoturnoDecimo();
    void RecuperaFeriasMesRescisao();
    void CalculaAvisoPrevio();
    void CalculaIndenizacaoContrato();
    void CalculaQuebraEstabilidade();
    void CalculaSaldoSalario();
    void CalculaDecimoRescisao();
    void ApuraFeriasRescisao();
    void ApuraBancoHoras();
    void CalculaIndenizacaoCovid();
    void CalculaHorasExtrasRescisao();
    void CalculaAdicionalNoturnoRescisao();
    void RecuperaCreditosMes();
    void CalculaINSSRescisao();
    void CalculaSalarioFamiliaRescisao();
    void CalculaPensaoSalario();
    void CalculaPensaoDecimo();
    void CalculaIRRFRescisao();
    // The income tax of the salary part and of the 13th part once `pensao` (all the
    // part's alimony; for the 13th, what the 13th payroll withheld too) leaves its
    // base; the base itself into `base`.
    double ImpostoSalarioComPensao(double pensao, double* base = nullptr);
    double ImpostoDecimoComPensao(double pensao, double* base = nullptr);
    // The 13th the income tax is taken on: the projected avo only when it is taxed.
    double DecimoTributavel() const;
    void RecuperaDebitosMes();
    // The month's salary debits (prvDebitosSalarioMes), their lines after the
    // registered debits.
    void RecuperaDebitosSalarioMes();
    void RecuperaAdiantamentoSalarial();
    // The statement's credits, and its debits that come before the alimony (all
    // but the income tax and the month's registered debits other than the salary
    // advances).
    double CreditosRescisao() const;
    double DescontosAntesDaPensao() const;
    // The alimony never takes more than the statement leaves once those debits and
    // the income tax are made, nor the family allowance: the 13th's gives way first;
    // what was not withheld goes to prvPensaoNaoDescontada.
    void LimitaPensoesRescisao();
    // The month's salary debits other than the advances take only what the
    // statement leaves once everything else is deducted, never the family
    // allowance; what they asked beyond it goes to prvDebitosNaoDescontados.
    void LimitaDebitosSalarioMes();
    void CalculaTotaisRescisao();
    void CalculaCodigoAfastamento();
    void CalculaFGTSRescisao();

    // The termination's items (verbasrescisorias.cpp): the builder's credits from
    // 100 and debits from 300 around the registered lines the calculation already
    // put in the line set, and the three totals. Run once on the set the
    // calculation filled; a missing pay item still gives its line, with empty
    // code, text and letters.
    void MontaVerbasRescisorias();

    // ---- saving (gravarescisao.cpp)
    // Saves the employee's termination in one update transaction: the termination
    // row, its items, the employee's departure, the month's guide rows (replacing
    // those of an earlier save, of this month or of the month it was dated before)
    // A salary processed meanwhile from the termination's month on refuses the
    // save. A failure rolls everything back and throws the step's message. The
    // memo gets the totals afterwards.
    void GravaRescisao();

    // The notice each side pays for the reason, type and notice days held.
    rescisao::TValoresAviso ValoresAviso() const;
    // The reason gives no notice and none was worked: no notice days.
    bool SemAvisoPrevio() const;
    // Prorates the notice's overtime averages over `dias` (halved when asked) and
    // sums them again by period.
    void AjustaMediasAviso(int dias, bool metade);
    // Zeroes the notice averages (no notice is paid).
    void ZeraMediasAviso();
    // Zeroes the 13th-salary averages.
    void ZeraMediasDecimo();

    // ---- readings of the fields
    QString CodigoMotivo() const;
    TDateTime DataRescisao() const;    // throws when it does not read
    TDateTime DataAdmissao() const;    // throws when it does not read
    // A notice or a termination dated before the admission ends no contract: the
    // first of the two dates held (notice, then termination) that falls before the
    // admission loaded, Nenhuma when neither does or a date does not read.
    enum class TDataAntesAdmissao { Nenhuma, Aviso, Rescisao };
    TDataAntesAdmissao DataAntesAdmissao() const;
    bool IniciativaEmpregador() const;
    bool IniciativaEmpregado() const;
    bool TipoIndenizado() const;
    bool TipoTrabalhado() const;

    // ---- termination vacation: periods walked, balances, advanced vacation
    // Where the vacation steps write their progress (the "Processamento" memo);
    // unset, the lines go nowhere.
    std::function<void(const QString&)> EscreveProcessamento;
    // The employee panel's text the memo repeats; empty: registration - name.
    QString prvTextoPainelEmpregado;
    // Tallies of the last ApuraFeriasRescisao.
    int prvQtPeriodosApurados = 0;
    double prvQtDiasSaldoFerias = 0;
    double prvVrFeriasAntecipadas = 0;

    // The averages of one due period [inicio, fim]; those of a doubled period go
    // to the ...Dobra fields only.
    void CalculaMediaHorasExtrasFeriasVencidas(TDateTime inicio, TDateTime fim, TDateTime rescisao);
    void CalculaMediaAdicionalNoturnoFeriasVencidas(TDateTime inicio, TDateTime fim, TDateTime rescisao);
    // The averages of the proportional vacation of the open period [inicio, fim].
    void CalculaMediaHorasExtrasFeriasProporcionais(TDateTime fim, TDateTime inicio);
    void CalculaMediaAdicionalNoturnoFeriasProporcionais(TDateTime fim, TDateTime inicio);
    // What the vacation payslips of the period paid net (8.001 - 8.002, each
    // fraction counted); dates "dd/MM/yyyy".
    double CalculaFeriasAntecipadas(const QString& matricula, const QString& inicio, const QString& fim);
    // The 4.100 movement that takes advanced vacation back, dated on the
    // termination: removed, written, or both in one transaction (a failure rolls
    // back and throws "Erro ao registrar reposição de férias antecipadas!").
    void ExcluiReposicaoFeriasAntecipadas();
    void GravaReposicaoFeriasAntecipadas(double valor);
    void AtualizaReposicaoFeriasAntecipadas(double valor);
};

// The averages up to the projected date: `medias` is what the avos up to the
// termination pay of them, and each projected avo pays the same monthly share
// once (0 without avos to take the share from).
double MediasAteProjecao(double medias, double avos, double avosProjetados);

// ---- averages windows and the COVID-19 guarantee (calculorescisao_medias.cpp)

// The dates an average reads and the months it divides by: the first day of the
// start's month, the last day of the end's month ("dd/MM/yyyy") and the calendar
// months between them as text; Meses is 0 when the end's month comes first.
struct TJanelaMedias {
    QString DtInicio;
    QString DtFim;
    QString Divisor;
    int Meses = 0;
};
TJanelaMedias JanelaMedias(TDateTime inicio, TDateTime fim);
// The 13th salary's: from 1 January of the termination year to the termination
// (a January termination: the whole previous year), from the admission when later.
TJanelaMedias JanelaMediasDecimo(TDateTime rescisao, TDateTime admissao);
// The notice's: the eleven months before the termination and its own month, from
// the admission when later.
TJanelaMedias JanelaMediasAviso(TDateTime rescisao, TDateTime admissao);

// Indemnities for dismissing within the job guarantee of the emergency-measure
// agreements: the last suspension and reduction agreements (Prazo summed over all
// of each kind) and the end of a pregnancy stability not passed by the termination
// (0 none). The guarantee left after the termination day is worth what its months
// would have paid (Lei 14.020/2020 art. 10), a part month by its days over the
// month's, or over 30 with the commercial month.
struct TIndenizacaoCovid {
    bool Suspensao = false;
    double VrSuspensao = 0;
    bool Reducao = false;
    double VrReducao = 0;
};
TIndenizacaoCovid CalculaGarantiaCovid(const TRegSuspensaoContrato& suspensao, const TRegReducaoSalarial& reducao,
                                       TDateTime fimGestante, TDateTime rescisao, bool mesComercial);
