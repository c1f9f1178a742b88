/*
 * Works out one employee's termination: notice, balance of salary, 13th salary, vacation, taxes,
 * deductions and totals. Calcula loads the registered data, adjusts the reason to a fixed-term
 * contract, fixes the notice days and projected date, then runs the steps of CalculaRescisao. The
 * steps hand values to one another through the object's fields rather than through arguments, so
 * their order is part of the calculation. Amounts that become payslip values are rounded to the
 * cent where they arise. A termination or admission date that cannot be read stops the work with
 * an exception carrying a message for the user.
 */
#include "vacation_termination/rescisao/calculorescisao.h"
#include "core/calculo/calculodatas.h"
#include "core/calculo/calculosmensais.h"
#include "core/base/datas.h"
#include "core/base/numeros.h"
#include "core/dac/udac.h"
#include "payroll/processamento/linhascontracheque.h"
#include "platform/excecao.h"
#include "registers/calculos/basesmes.h"
#include "registers/dados/afastamentos_banco.h"
#include "vacation_termination/rescisao/motivosrescisao.h"
#include "core/dados/fbcliente.h"
#include <QScopeGuard>
#include <algorithm>
#include <cmath>

namespace {

const QString kPadrao = QStringLiteral("Default");

double Arredonda(double v) { return ArredondaValor(v, 2); }

bool LeData(const QString& texto, TDateTime& d)
{
    // Blank text answers false without reaching the parser. Callers test the answer before they
    // use d, or turn a false into an exception.
    if (texto.trimmed().isEmpty() || !TryStrToDate(texto.trimmed(), d)) return false;
    // The time of day is dropped so that dates compare as days: 45000.75 becomes 45000, and is no
    // longer later than the same day read without a time.
    d = std::trunc(d);
    return true;
}

QString Maiusculas(const QString& s) { return s.trimmed().toUpper(); }

// The match is exact, leading zero included: "5" is not "05".
bool Em(const QString& codigo, std::initializer_list<const char*> codigos)
{
    for (const char* c : codigos)
        if (codigo == QLatin1String(c)) return true;
    return false;
}

} // namespace

// ---------------------------------------------------------------- fields

void TCalculoRescisao::LimpaVariaveis()
{
    // Assigning through the base reference replaces only the TResultadosRescisao part of the
    // object; the inputs and the options keep their values. Fields kept outside that part have to
    // be cleared by hand, as the next lines do, or they would carry over to the next employee.
    static_cast<TResultadosRescisao&>(*this) = TResultadosRescisao{};
    prvPensaoNaoDescontada = prvDebitosNaoDescontados = 0;
    prvPagamentosLidos.reset();
}

void TCalculoRescisao::IniciaOpcoesRescisao()
{
    // The same partial assignment, here for the options alone. The two fields that follow need a
    // value of their own at the start: the number of overdue vacations is a text, and begins as
    // "0" rather than empty.
    static_cast<TOpcoesRescisao&>(*this) = TOpcoesRescisao{};
    prvNumFeriasVencidas = QStringLiteral("0");
    prvQtDobrasFerias = 0;
}

QString TCalculoRescisao::CodigoMotivo() const { return rescisao::CodigoMotivo(prvMotivoAviso); }

TDateTime TCalculoRescisao::DataRescisao() const
{
    TDateTime d = 0;
    // Throwing here keeps a missing date from going on as zero, which as a TDateTime is a real
    // day, 30 December 1899, and would give years of service and avos without any warning.
    if (!LeData(prvDtRescisao, d))
        throw Exception(QStringLiteral("A data de rescisão do empregado %1 (%2) não está informada ou não é válida.")
                            .arg(prvMatricula, prvNoEmpregado));
    return d;
}

TDateTime TCalculoRescisao::DataAdmissao() const
{
    TDateTime d = 0;
    if (!LeData(prvDtAdmissao, d))
        throw Exception(QStringLiteral("A data de admissão do empregado %1 (%2) não está informada ou não é "
                                       "válida: corrija o cadastro do empregado.")
                            .arg(prvMatricula, prvNoEmpregado));
    return d;
}

TCalculoRescisao::TDataAntesAdmissao TCalculoRescisao::DataAntesAdmissao() const
{
    TDateTime admissao = 0, data = 0;
    // Without a readable admission there is nothing to compare with, so no date is reported. The
    // notice is looked at before the termination: when both lie before the admission, the answer
    // is Aviso. A date equal to the admission passes.
    if (!LeData(prvDtAdmissao, admissao)) return TDataAntesAdmissao::Nenhuma;
    if (LeData(prvDtAvisoPrevio, data) && data < admissao) return TDataAntesAdmissao::Aviso;
    if (LeData(prvDtRescisao, data) && data < admissao) return TDataAntesAdmissao::Rescisao;
    return TDataAntesAdmissao::Nenhuma;
}

// These four tests ignore case and outer spaces. An empty or unknown text makes both tests of its
// pair false, so code that handles one side must not take the other for granted.
bool TCalculoRescisao::IniciativaEmpregador() const { return Maiusculas(prvIniciativaAviso) == u"EMPREGADOR"; }
bool TCalculoRescisao::IniciativaEmpregado() const { return Maiusculas(prvIniciativaAviso) == u"EMPREGADO"; }
bool TCalculoRescisao::TipoIndenizado() const { return Maiusculas(prvTipoAviso) == u"INDENIZADO"; }
bool TCalculoRescisao::TipoTrabalhado() const { return Maiusculas(prvTipoAviso) == u"TRABALHADO"; }

// ---------------------------------------------------------------- parameters

void TCalculoRescisao::CarregaParametrosRescisao()
{
    // LimpaVariaveis resets the results and prvPagamentosLidos, so it has to run before anything
    // is loaded for this employee.
    LimpaVariaveis();
    LePagamentosEmpregado();
    const QString& m = prvMatricula;

    prvDtAdmissao = fdm.RecuperaEmpregado(m, QStringLiteral("DT_ADMISSAO"), kPadrao).trimmed();
    const QString fimContrato = fdm.RecuperaEmpregado(m, QStringLiteral("DT_FIM_CONTRATO"), kPadrao).trimmed();
    // This end stands only when a term is registered but the admission cannot be read; in the
    // other cases the branches below replace it.
    if (!fimContrato.isEmpty()) prvDtFimContrato = fimContrato;

    // A fixed term ends on its last day, moved forward over the sick leaves; an
    // open-ended contract carries its admission as its end.
    const int prazo = InteiroLido(fdm.RecuperaEmpregado(m, QStringLiteral("PRAZO_CONTRATO"), kPadrao));
    const int prorrogacao = InteiroLido(fdm.RecuperaEmpregado(m, QStringLiteral("PRAZO_PRORROGACAO"), kPadrao));
    TDateTime admissao = 0;
    if (prazo != 0) {
        if (LeData(prvDtAdmissao, admissao)) {
            QString ajustada;
            // The admission is itself the first day of the term, hence the minus one: admitted on
            // 1 March for 45 days extended by 45, the last day is 1 March plus 89, 29 May, before
            // the sick leaves move it.
            AjustaDataAuxilioDoenca(m, ajustada, admissao + prazo + prorrogacao - 1);
            prvDtFimContrato = ajustada;
        }
    } else {
        // CalculaRescisao relies on this mark: it compares the end with the admission to tell an
        // open-ended contract from a fixed term.
        prvDtFimContrato = prvDtAdmissao;
    }

    prvDtOpcaoFGTS = fdm.RecuperaEmpregado(m, QStringLiteral("DT_OPCAO_FGTS"), kPadrao).trimmed();

    prvSalarioBaseRescisao = NumeroLido(fdm.RecuperaEmpregado(m, QStringLiteral("SALARIO"), kPadrao));
    if (!prvDtRescisao.trimmed().isEmpty()) {
        // The salary in force on the termination date takes the place of the registered one; an
        // answer of zero leaves the registered one standing.
        const double salario = fdm.RecuperaSalario(m, prvDtRescisao.trimmed(), kPadrao);
        if (salario != 0) prvSalarioBaseRescisao = salario;
    }

    prvAliqVTAtu = NumeroLido(fdm.RecuperaEmpregado(m, QStringLiteral("PC_VALE_TRANSPORTE"), kPadrao));

    // Anything but an "S", blank included, is stored as "N", so later code can compare these flags
    // directly without trimming or changing case.
    auto marcado = [&](const char* coluna) {
        return Maiusculas(fdm.RecuperaParametroEmpregado(m, QString::fromLatin1(coluna), kPadrao)) == u"S"
                   ? QStringLiteral("S")
                   : QStringLiteral("N");
    };
    prvIcMesComercial = marcado("IC_MES_COMERCIAL");
    prvIcReposicaoINSSRescisao = marcado("IC_REPOSICAO_INSS_RESCISAO");
    IcCargaHorariaPadrao = marcado("IC_CARGA_HORARIA_PADRAO");
    prvCargaHoraria = fdm.RecuperaCargaHoraria(m, kPadrao);

    const QString empregador = fdm.RecuperaEmpregado(m, QStringLiteral("ID_EMPREGADOR"), kPadrao).trimmed();
    prvDadosIR = fdm.RecuperaParametroEmpregador(empregador, QStringLiteral("IC_DADOS_IR"), kPadrao);
    prvMunicipio = fdm.RecuperaParametroEmpregador(empregador, QStringLiteral("ID_MUNICIPIO"), kPadrao);
    prvUF = fdm.RecuperaUFSalarioMinimo(m, kPadrao);

    // A filled dismissal date gives "R" even to an employee marked "D". With neither, prvSituacao
    // is not written here.
    if (!fdm.RecuperaEmpregado(m, QStringLiteral("DT_DEMISSAO"), kPadrao).trimmed().isEmpty())
        prvSituacao = QStringLiteral("R");
    else if (Maiusculas(fdm.RecuperaEmpregado(m, QStringLiteral("SITUACAO"), kPadrao)) == u"D")
        prvSituacao = QStringLiteral("D");
}

rescisao::TMotivoPrazo TCalculoRescisao::MotivoPrazoAjustado() const
{
    // The adjustment works on a copy, which is why this can be const: MotivoContrariado only asks
    // whether the reason would change, while AjustaMotivoPrazoDeterminado writes the copy back.
    rescisao::TMotivoPrazo m{prvIniciativaAviso, prvMotivoAviso, prvTipoAviso,
                             prvDtAvisoPrevio,   prvDtRescisao,  prvDtProjetada};
    rescisao::AjustaMotivoPrazoDeterminado(m, prvDtAdmissao, prvDtFimContrato);
    return m;
}

QString TCalculoRescisao::MotivoContrariado() const
{
    const rescisao::TMotivoPrazo m = MotivoPrazoAjustado();
    // An empty text means the reason holds. Otherwise the answer is a clause starting in lower
    // case, meant to be joined to a caller's sentence, and it names the reason as entered, not the
    // adjusted one.
    if (m.Ajuste == rescisao::TAjustePrazo::Nenhum) return {};
    return QStringLiteral("o motivo \"%1\" não cabe nesta rescisão (%2); inclua o empregado na lista de novo")
        .arg(prvMotivoAviso, rescisao::RazaoAjustePrazo(m.Ajuste, prvDtRescisao, prvDtFimContrato));
}

rescisao::TValoresAviso TCalculoRescisao::AvisoDaRescisaoAjustada()
{
    // Runs the real adjustment and notice steps on this object to learn the amounts, then puts the
    // object back as it was. The copy and the three values below cover what those steps write; a
    // field that either step starts to write must be saved here too.
    const TEntradasRescisao entradas = *this;
    const double tempo = prvTempoServico;
    const int prazo = prvPrazoAvisoPrevio;
    const QString projetada = prvDtProjetada;
    // The guard runs after the returned value has been built, and also when a step throws for an
    // unreadable date, so the caller finds its entry unchanged either way.
    const auto volta = qScopeGuard([&] {
        static_cast<TEntradasRescisao&>(*this) = entradas;
        prvTempoServico = tempo;
        prvPrazoAvisoPrevio = prazo;
        prvDtProjetada = projetada;
    });
    AjustaMotivoPrazoDeterminado();
    CalculaPrazoAviso();
    return ValoresAviso();
}

void TCalculoRescisao::AjustaMotivoPrazoDeterminado()
{
    // Reason, type and the three dates go back together, since CalculaPrazoAviso reads them next
    // and they must describe the same termination.
    const rescisao::TMotivoPrazo m = MotivoPrazoAjustado();
    prvMotivoAviso = m.Motivo;
    // A reason without any notice keeps no type, whatever a list row or an older
    // entry carried.
    prvTipoAviso = rescisao::MotivoSemTipoAviso(m.Motivo) ? QString() : m.Tipo;
    prvDtAvisoPrevio = m.DtAvisoPrevio;
    prvDtRescisao = m.DtRescisao;
    prvDtProjetada = m.DtProjetada;
}

bool TCalculoRescisao::CalculaPrazoAviso()
{
    const QString codigo = CodigoMotivo();
    // An indirect dismissal is the employer's fault: its notice grows with the
    // years of service as a dismissal's does.
    const QString iniciativa = codigo == u"17" ? rescisao::kEmpregador : prvIniciativaAviso;
    // A filled notice date stands for a worked notice, whose days are counted from that date;
    // without one the notice is dated by the termination.
    const bool trabalhado = !prvDtAvisoPrevio.trimmed().isEmpty();
    const QString dataAviso = trabalhado ? prvDtAvisoPrevio : prvDtRescisao;

    // A registered notice keeps its registered days. The exception is a paid notice on the
    // employee's initiative, whose days are worked out again from the service time stored with the
    // notice.
    if (prvExisteAviso) {
        prvPrazoAvisoPrevio = prvQtDiasAviso;
        if (IniciativaEmpregado() && TipoIndenizado())
            prvPrazoAvisoPrevio = TfDAC::CalculaPrazoAvisoPrevio(prvTempoServicoAviso, iniciativa, dataAviso);
    } else {
        // The extra days are counted on the service before the notice runs, as the
        // notice window counts them.
        TDateTime aviso = 0;
        // A notice date that cannot be read falls back to the termination date; if that fails too,
        // DataRescisao throws.
        if (!LeData(dataAviso, aviso)) aviso = DataRescisao();
        prvPrazoAvisoPrevio = TfDAC::CalculaPrazoAvisoPrevio(
            fdm.CalculaTempoServicoAntesAviso(prvMatricula, aviso, trabalhado, DataAdmissao()), iniciativa,
            dataAviso);
        // No notice registered: the days worked out here are the notice's days,
        // shown as "Dias Aviso" and kept with the termination.
        prvQtDiasAviso = prvPrazoAvisoPrevio;
    }
    // A reason that gives no notice has no notice days to show or keep.
    if (SemAvisoPrevio()) prvPrazoAvisoPrevio = prvQtDiasAviso = 0;

    // The notice paid in lieu extends the contract to the projected date; an
    // agreement's too, though it pays half of what the projection adds.
    prvDtProjetada.clear();
    // A zero answer means no projection and leaves prvDtProjetada empty. The 13th salary steps
    // test that empty text, so a date left from an earlier run would pay a projection that is not
    // due; hence the clearing first.
    const TDateTime projetada = calculo::DataProjetadaAviso(codigo, trabalhado, prvPrazoAvisoPrevio, DataRescisao());
    if (projetada != 0) prvDtProjetada = DateToStr(projetada);

    // A worked notice lies within the contract: counted once, up to the termination.
    prvTempoServico = fdm.CalculaTempoServicoX(prvMatricula, DataRescisao(), DataAdmissao());
    return true;
}

bool TCalculoRescisao::SemAvisoPrevio() const
{
    // A filled notice date outweighs the reason: once a notice was given, its days are kept even
    // for a reason that normally has none.
    return prvDtAvisoPrevio.trimmed().isEmpty() &&
           rescisao::MotivoSemAviso(CodigoMotivo(), prvPermitirAvisoMotivo14 == u"S");
}

void TCalculoRescisao::Calcula()
{
    // Each step feeds the next: the adjustment needs the admission and contract end loaded here,
    // the notice days need the adjusted reason and dates, and the amounts need the days and
    // projected date. CalculaRescisao run alone would use whatever those fields still hold.
    CarregaParametrosRescisao();
    AjustaMotivoPrazoDeterminado();
    CalculaPrazoAviso();
    CalculaRescisao();
}

// ---------------------------------------------------------------- the calculation

void TCalculoRescisao::CalculaRescisao()
{
    // Lines and running totals start empty, so a second calculation on the same object does not
    // add to the first.
    Linhas.Limpa();
    prvCreditosApurados = prvDebitosApurados = 0;
    prvVrDobrasFerias = prvVrTercoDobrasFerias = 0;
    const TDateTime rescisao = DataRescisao();

    CalculaAvosDecimoRescisao();
    CalculaAvosFeriasRescisao();
    // Every notice the employer pays carries the averages, whoever took the
    // initiative (an indirect dismissal, an agreement); CalculaAvisoPrevio gives
    // them the notice's share.
    if (ValoresAviso().PagaEmpregador) {
        CalculaMediaHorasExtrasAviso();
        CalculaMediaAdicionalNoturnoAviso();
    }
    // The 13th's averages must be ready before CalculaDecimoRescisao, which uses them in the
    // projection and may halve or clear them.
    CalculaMediaHorasExtrasDecimo();
    CalculaMediaAdicionalNoturnoDecimo();
    // Runs before CalculaSaldoSalario, which takes the vacation days found here off the days of
    // salary.
    RecuperaFeriasMesRescisao();
    // Has to follow the notice averages, which it prorates in place, and to precede
    // CalculaDecimoRescisao: it sets the 13th's projection to zero, and that step then fills it.
    CalculaAvisoPrevio();
    CalculaIndenizacaoContrato();
    CalculaQuebraEstabilidade();
    CalculaSaldoSalario();
    CalculaDecimoRescisao();
    ApuraFeriasRescisao();
    ApuraBancoHoras();
    CalculaIndenizacaoCovid();

    // A fixed-term contract ended on or before its term owes no notice.
    TDateTime fim = 0;
    // An end equal to the admission marks an open-ended contract and is left out. For a real term
    // the comparison is by whole day: a contract ending on 31 May and terminated on 31 May is
    // dispensed, one terminated on 1 June is not.
    if (LeData(prvDtFimContrato, fim) && prvDtFimContrato.trimmed() != prvDtAdmissao.trimmed() &&
        DiaInteiro(fim) >= DiaInteiro(rescisao))
        prvDispensarAvisoPrevio = QStringLiteral("S");

    CalculaHorasExtrasRescisao();
    CalculaAdicionalNoturnoRescisao();

    // The month's credits are numbered from 200 and its debits, further down, from 400, which
    // keeps the two groups apart for up to 200 credits.
    prvIndice = 199;
    Linhas.IniciaNumeracao(prvIndice + 1);
    RecuperaCreditosMes();

    // The base takes the full salary, not just the days worked, and the month's vacation pay
    // without its one third, as prvSaldoFeriasParaSF holds it.
    prvBaseCalculoSF = prvSaldoFeriasParaSF + prvSalarioBaseRescisao + prvVrHERescisao +
                       prvVrAdicionalNoturnoRescisao + prvRegBanco.VrHorasExtras + prvRegBanco.VrDSRHorasExtras +
                       prvCreditosComINSSRescisao;
    prvCreditosApurados = prvCreditosApuradosRescisao;

    CalculaINSSRescisao();
    CalculaSalarioFamiliaRescisao();
    CalculaPensaoSalario();
    CalculaPensaoDecimo();
    CalculaIRRFRescisao();

    prvIndice = 399;
    Linhas.IniciaNumeracao(prvIndice + 1);
    RecuperaDebitosMes();
    prvDebitosApurados = prvDebitosApuradosRescisao;
    RecuperaDebitosSalarioMes();

    if (!prvDtRescisao.trimmed().isEmpty()) RecuperaAdiantamentoSalarial();
    // The dispensation removes only what the employee would owe; the employer's amount is
    // untouched. It must come before CalculaTotaisRescisao, so the total sees the cleared value.
    if (prvDispensarAvisoPrevio == u"S") prvVrAvisoPrevioEmpregado = 0;

    LimitaPensoesRescisao();
    LimitaDebitosSalarioMes();
    CalculaTotaisRescisao();
    CalculaCodigoAfastamento();
    CalculaFGTSRescisao();
}

void TCalculoRescisao::CalculaAvosDecimoRescisao()
{
    const TDateTime rescisao = DataRescisao();
    // The count starts on 1 January or on the admission, whichever is later: admitted on 10 March
    // and terminated in September of the same year, it starts on 10 March.
    const TDateTime inicio = std::max(PrimeiroDiaAno(RetornaAno(rescisao)), DataAdmissao());
    prvAvosDecimoProporcional = fdm.CalculaAvosDecimo(prvMatricula, inicio, rescisao);
    // Without a projected date or the registered notice's end there is nothing to
    // project: no avos over the notice.
    TDateTime fimAviso = 0;
    prvAvosDecimoAvisoIndenizado = 0;
    // The projected date wins, and the registered notice's end is read only when there is none.
    // This count has the same start as the one above, so it includes those avos;
    // CalculaDecimoRescisao compares the two to find what the notice adds.
    if (LeData(prvDtProjetada, fimAviso) || LeData(prvDtRescisaoEfetivaAviso, fimAviso))
        prvAvosDecimoAvisoIndenizado = fdm.CalculaAvosDecimo(prvMatricula, inicio, fimAviso);
}

void TCalculoRescisao::RecuperaFeriasMesRescisao()
{
    // Everything is zeroed first because the method can return early when the month has no
    // vacation; the bases for INSS and family allowance then stay at zero.
    prvQtDiasFerias = 0;
    prvVrFeriasMes = prvVrAdicionalMes = prvSaldoFeriasParaINSS = prvSaldoFeriasParaSF = 0;
    prvINSSEmpregadoFerias = 0;

    const TDateTime rescisao = DataRescisao();
    const TDateTime primeiro = PrimeiroDiaMes(rescisao);
    const TDateTime ultimo = std::trunc(UltimoDiaMes(rescisao));
    const QString ano = QString::number(RetornaAno(rescisao)), mes = QString::number(RetornaMes(rescisao));
    const QString chave = ChaveSQL(prvMatricula);

    // Vacation days after the termination: only then are the month's readers cut.
    const int depois = fdm.ComandoSelectInt(
        QStringLiteral(" select count(*)   from FERIAS_X  where MATRICULA = ") + chave +
            QStringLiteral("    and DT_INI_FERIAS <= ") + DataSQL(ultimo) +
            QStringLiteral("    and DT_FIM_FERIAS > ") + DataSQL(rescisao),
        kPadrao);
    // With a termination on 5 July, a vacation from 20 June to 9 July ends after it and leads to
    // the second branch. One that ended on 3 July does not count, and the month's ordinary readers
    // serve.
    if (depois == 0) {
        prvQtDiasFerias =
            InteiroLido(ExtraiCampo(fdm.VerificaFeriasMes(prvMatricula, ano, mes, kPadrao, false), 1, QStringLiteral(";")));
        if (prvQtDiasFerias == 0) return;
        // The answer is one text with values parted by semicolons and read by position, so a
        // change in its order would put amounts in the wrong fields without an error.
        const QString ferias = fdm.RecuperaFeriasMes(prvMatricula, ano, mes, kPadrao);
        prvVrFeriasMes = NumeroLido(ExtraiCampo(ferias, 1, QStringLiteral(";")));
        prvVrAdicionalMes = NumeroLido(ExtraiCampo(ferias, 2, QStringLiteral(";")));
        prvINSSEmpregadoFerias = NumeroLido(ExtraiCampo(ferias, 6, QStringLiteral(";")));
    } else {
        // Every vacation reaching the days from the month's first to the termination,
        // whatever month it is filed under, by its days there; its payslip's pay,
        // one third and INSS shared by those days.
        std::unique_ptr<TADQuery> q;
        fdm.InstanciaQuery(q, kPadrao, true);
        // The columns are read by position below. The last one is the days actually taken, with
        // nulls as zero: 30 granted less 10 converted gives 20. The dates select a vacation that
        // touches the span from the first of the month to the termination, even one that started
        // in an earlier month.
        q->SetSQLText(QStringLiteral(" select ANO, MES, FRACAO, DT_INI_FERIAS, DT_FIM_FERIAS, "
                                     "coalesce(QT_DIAS_CONCEDIDOS, 0) - coalesce(QT_DIAS_CONVERTIDOS, 0) "
                                     "  from FERIAS_X  where MATRICULA = ") +
                      chave + QStringLiteral("    and DT_INI_FERIAS <= ") + DataSQL(rescisao) +
                      QStringLiteral("    and DT_FIM_FERIAS >= ") + DataSQL(primeiro));
        q->Open();
        double pago = 0, terco = 0, inss = 0;
        for (q->First(); !q->Eof(); q->Next()) {
            const calculo::TLinhaFerias f{q->Fields(3)->AsDateTime(), q->Fields(4)->AsDateTime(),
                                          q->Fields(5)->AsFloat()};
            const int dias = calculo::DiasFeriasNoMes(f, primeiro, rescisao, true);
            const int antes = calculo::DiasFeriasAntesDoMes(f, primeiro);
            prvQtDiasFerias += dias;

            std::unique_ptr<TADQuery> itens;
            fdm.InstanciaQuery(itens, kPadrao, true);
            // Year, month and fraction pick the payslip of this very vacation, and the grouping
            // gives one row per code, so repeated lines of a code are summed before they are
            // shared by days.
            itens->SetSQLText(QStringLiteral(" select ID_RUBRICA, coalesce(sum(VR_RUBRICA), 0) "
                                             "  from CONTRACHEQUE_FERIAS_X  where MATRICULA = ") +
                              chave + QStringLiteral("    and ANO = ") + QString::number(q->Fields(0)->AsInteger()) +
                              QStringLiteral("    and MES = ") + QString::number(q->Fields(1)->AsInteger()) +
                              QStringLiteral("    and FRACAO = ") + QString::number(q->Fields(2)->AsInteger()) +
                              QStringLiteral("    and ID_RUBRICA in ('1.002', '1.003', '2.008')   group by ID_RUBRICA "));
            itens->Open();
            for (itens->First(); !itens->Eof(); itens->Next()) {
                const QString rubrica = itens->Fields(0)->AsString().trimmed();
                const double parcela =
                    calculo::ParcelaFeriasMes(itens->Fields(1)->AsFloat(), f.QtDiasFerias, antes, dias);
                if (rubrica == u"1.002") pago += parcela;
                else if (rubrica == u"1.003") terco += parcela;
                else if (rubrica == u"2.008") inss += parcela;
            }
        }
        prvVrFeriasMes = Arredonda(pago);
        prvVrAdicionalMes = Arredonda(terco);
        prvINSSEmpregadoFerias = Arredonda(inss);
        // Without a day inside the span no amount may remain, whatever the payslips held.
        if (prvQtDiasFerias == 0) {
            prvVrFeriasMes = prvVrAdicionalMes = prvINSSEmpregadoFerias = 0;
            return;
        }
    }
    // The one third counts for INSS but not for the family allowance: pay of 900.00 with a third
    // of 300.00 gives bases of 1,200.00 and 900.00.
    prvSaldoFeriasParaINSS = prvVrFeriasMes + prvVrAdicionalMes;
    prvSaldoFeriasParaSF = prvVrFeriasMes;
}

void TCalculoRescisao::CalculaAvisoPrevio()
{
    prvVrAvisoPrevioEmpregador = prvVrAvisoPrevioEmpregado = 0;
    prvVrDecimoIndenizadoProjecao = 0;
    prvVrFeriasIndenizadasProjecao = prvVrAdicionalFeriasIndenizadasProjecao = 0;

    // The amounts come from ValoresAviso, the same source CalculaRescisao asked before loading the
    // averages, so both agree on who pays.
    const rescisao::TValoresAviso v = ValoresAviso();
    if (!v.Aplica) {
        // No notice, so no averages over it either.
        ZeraMediasAviso();
        return;
    }
    prvVrAvisoPrevioEmpregador = v.Empregador;
    prvVrAvisoPrevioEmpregado = v.Empregado;
    // The notice the employee owes carries none.
    if (!v.PagaEmpregador) {
        ZeraMediasAviso();
        return;
    }

    // Each prorated amount becomes a termination line: rounded to the cent here,
    // so lines, sums and bases agree.
    const double fator = v.Metade ? 2.0 : 1.0;
    // The monthly average is taken per day over 30 and multiplied by the notice days, then halved
    // for an agreement's share: 300.00 over 33 days gives 330.00, or 165.00 when v.Metade is set.
    prvVrMediaAdNoturnoAviso = Arredonda(prvVrMediaAdNoturnoAviso / 30 * v.DiasMedias / fator);
    prvVrDSRMediaAdNoturnoAviso = Arredonda(prvVrDSRMediaAdNoturnoAviso / 30 * v.DiasMedias / fator);
    prvVrMediaAdicionalNoturnoAviso = Arredonda(prvVrMediaAdNoturnoAviso + prvVrDSRMediaAdNoturnoAviso);
    AjustaMediasAviso(v.DiasMedias, v.Metade);
}

rescisao::TValoresAviso TCalculoRescisao::ValoresAviso() const
{
    // Changes nothing, so it can be asked repeatedly, but it depends on the days CalculaPrazoAviso
    // has set. The daily salary is a thirtieth whatever the month's length: 3,000.00 gives 100.00
    // a day.
    return rescisao::ValoresAvisoPrevio(CodigoMotivo(), prvTipoAviso, prvPrazoAvisoPrevio, prvQtDiasIndenizados,
                                        prvSalarioBaseRescisao / 30, prvExisteAviso,
                                        prvPermitirAvisoMotivo14 == u"S");
}

void TCalculoRescisao::AjustaMediasAviso(int dias, bool metade)
{
    // The entries of the array are scaled in place and the sums rebuilt from them, so the sums
    // match the rounded entries. A second call on the same averages would reduce them again.
    prvVrMediaHEAviso = 0;
    prvVrMediaHEDiurnasAviso = prvVrDSRMediaHEDiurnasAviso = 0;
    prvVrMediaHENoturnasAviso = prvVrDSRMediaHENoturnasAviso = 0;
    TRegArrayMediaHorasExtras& s = prvRegArrayMediaHoraExtrasAviso;
    const double fator = metade ? 2.0 : 1.0;
    for (int i = 0; i < s.Quantidade(); ++i) {
        s.VrHoras[i] = Arredonda(s.VrHoras[i] / 30 * dias / fator);
        s.VrDSR[i] = Arredonda(s.VrDSR[i] / 30 * dias / fator);
    }
    // The hour sums stay: the hours are not prorated.
    const TSomaHorasExtras soma = SomaHorasExtras(s.Quantidade(), s);
    prvVrMediaHEDiurnasAviso = soma.VrDiurnas;
    prvVrDSRMediaHEDiurnasAviso = soma.VrDSRDiurnas;
    prvVrMediaHENoturnasAviso = soma.VrNoturnas;
    prvVrDSRMediaHENoturnasAviso = soma.VrDSRNoturnas;
    prvVrMediaHEAviso = soma.VrTotal;
}

void TCalculoRescisao::ZeraMediasAviso()
{
    // The array and the sums hold the same averages twice, so they are cleared together; leaving
    // one would let lines and totals disagree.
    prvRegArrayMediaHoraExtrasAviso = {};
    prvQtMediaHEDiurnasAviso = prvVrMediaHEDiurnasAviso = prvVrDSRMediaHEDiurnasAviso = 0;
    prvQtMediaHENoturnasAviso = prvVrMediaHENoturnasAviso = prvVrDSRMediaHENoturnasAviso = 0;
    prvVrMediaHEAviso = 0;
    prvQtMediaAdNoturnoAviso = prvVrMediaAdNoturnoAviso = prvVrDSRMediaAdNoturnoAviso = 0;
    prvVrMediaAdicionalNoturnoAviso = 0;
}

void TCalculoRescisao::ZeraMediasDecimo()
{
    prvRegArrayMediaHoraExtrasDecimo = {};
    prvQtMediaHEDiurnasDecimo = prvVrMediaHEDiurnasDecimo = prvVrDSRMediaHEDiurnasDecimo = 0;
    prvQtMediaHENoturnasDecimo = prvVrMediaHENoturnasDecimo = prvVrDSRMediaHENoturnasDecimo = 0;
    prvVrMediaHEDecimo = 0;
    prvQtMediaAdNoturnoDecimo = prvVrMediaAdNoturnoDecimo = prvVrDSRMediaAdNoturnoDecimo = 0;
    prvVrMediaAdicionalNoturnoDecimo = 0;
}

void TCalculoRescisao::CalculaSaldoSalario()
{
    prvQtDiasMesRescisao = 0;
    prvVrFaltas = prvVrAtrasos = prvSalarioMaternidade = prvAuxilioAcidentario = 0;

    const TDateTime rescisao = DataRescisao();
    const TDateTime admissao = DataAdmissao();
    const TDateTime primeiro = PrimeiroDiaMes(rescisao);
    const TDateTime ultimo = std::trunc(UltimoDiaMes(rescisao));
    const double base = prvSalarioBaseRescisao;
    const bool mesComercial = prvIcMesComercial == u"S";

    // An admission after the first of the month counts both end days: from the 10th to the 25th is
    // 25 - 10 + 1 = 16 days. Otherwise the day of the termination is itself the count, 25.
    const int trabalhados = DiaInteiro(primeiro) < DiaInteiro(admissao)
                                ? DiaInteiro(rescisao) - DiaInteiro(admissao) + 1
                                : RetornaDia(rescisao);
    // One divisor serves the absences, the balance of salary and the benefit days, so a day is
    // worth the same in all three.
    const int g = rescisao::DivisorMesRescisao(DiaInteiro(ultimo) - DiaInteiro(primeiro) + 1, mesComercial);

    // The days the month's salary would have paid, counted as it counts them up to
    // the termination, not past it: a day of vacation, leave (unpaid too, one stored
    // without an end still running) or suspension comes off once.
    const TDateTime inicio = std::max(primeiro, admissao);
    const TDiasSemSalario semSalario = DiasSemSalario(fdm, prvMatricula, inicio, rescisao, prvQtDiasFerias);
    // Vacation is passed apart from the other unpaid days and must therefore come off the total
    // first: a total of 8 with 5 of vacation goes in as 3 and 5.
    prvQtDiasMesRescisao = rescisao::DiasSaldoSalario(trabalhados, semSalario.Total() - semSalario.Ferias,
                                                      semSalario.Ferias, mesComercial);

    // The month's absences as the salary deducts them: none on a day of leave,
    // vacation or holiday.
    const calculo::TFaltasDescontadas faltas =
        FaltasDescontaveisMes(fdm, prvMatricula, primeiro, ultimo, semSalario.Afastamentos);
    // Weekly rests lost through absences cost a day each: at 3,000.00 and a divisor of 30, one
    // absence with one rest takes off 200.00.
    if (faltas.Dias + faltas.Repousos > 0) prvVrFaltas = Arredonda(base / g * (faltas.Dias + faltas.Repousos));
    prvVrAtrasos =
        Arredonda(faltas.Horas * fdm.CalculaSalarioHora(prvMatricula, DateToStr(rescisao), kPadrao));

    // Absences and late hours are not deducted here; they stay in their own fields, and the
    // transport voucher below subtracts them itself when it should.
    prvVrSalarioMesRescisao = Arredonda(base / g * prvQtDiasMesRescisao);

    // Benefit days are paid on the salary up to the INSS ceiling (none in a month
    // without a table).
    const double teto = fdm.RecuperaValorMaximoINSS(QString::number(RetornaAno(rescisao)),
                                                    QString::number(RetornaMes(rescisao)), kPadrao);
    // With a ceiling of 8,000.00 and a divisor of 30, ten benefit days on a salary of 10,000.00
    // pay 2,666.67; on 3,000.00, below the ceiling, they pay 1,000.00.
    auto beneficio = [&](int dias) {
        if (dias <= 0) return 0.0;
        return teto > 0 && base > teto ? Arredonda(teto / g * dias) : Arredonda(dias * base / g);
    };
    prvSalarioMaternidade = beneficio(semSalario.LicencaMaternidade);
    prvAuxilioAcidentario = beneficio(semSalario.AuxilioAcidentario);

    // At 6%, a balance of 1,500.00 gives 90.00 with the option on; with it off and 100.00 of
    // absences, 84.00.
    double vale = prvCalcularVTSemConsiderarFaltas == u"S"
                      ? Arredonda(prvVrSalarioMesRescisao * prvAliqVTAtu / 100)
                      : Arredonda((prvVrSalarioMesRescisao - prvVrFaltas - prvVrAtrasos) * prvAliqVTAtu / 100);
    // Quantity and cost are both needed for the limit below: no vouchers brings the deduction to
    // zero, a cost of 70.00 cuts 90.00 to 70.00, and vouchers counted without a cost leave the
    // percentage as it is.
    const int qtVales = fdm.RecuperaQtValeTransporte(prvMatricula, primeiro, rescisao, kPadrao);
    const double vrVales = fdm.RecuperaValeTransporte(prvMatricula, primeiro, rescisao, kPadrao);
    // Never more than the vouchers of the month cost; nothing without vouchers.
    if ((qtVales == 0 || vrVales > 0) && vrVales < vale) vale = vrVales;
    // Absences and late hours larger than the balance would make the deduction negative, that is,
    // a payment; the floor of zero prevents it.
    prvValeTransporte = std::max(0.0, Arredonda(vale));
}

void TCalculoRescisao::CalculaDecimoRescisao()
{
    const QString codigo = CodigoMotivo();
    // Returning here also skips the reading of what was already paid of the 13th in the year.
    if (codigo == u"01") {
        // Just cause forfeits the 13th salary, its projection and its averages.
        prvVrDecimoProporcional = prvVrDecimoIndenizadoProjecao = 0;
        ZeraMediasDecimo();
        return;
    }
    prvVrINSSPagoDecimoEmpregador = prvVrINSSPagoDecimoEmpregado = prvVrIRRFPagoDecimo = prvVrSATPagoDecimo = 0;
    prvVrAdiantamentoDecimo = 0;
    const QString ano = QString::number(RetornaAno(DataRescisao()));
    const QString chave = ChaveSQL(prvMatricula);
    const QString doDecimo = QStringLiteral("    and ANO        = ") + ano;

    // The codes go into the SQL text as they come, so the caller passes them quoted and parted by
    // commas. No matching line gives zero.
    auto soma = [&](int parcela, const QString& rubricas) {
        return fdm.ComandoSelectDbl(QStringLiteral(" select coalesce(sum(VR_RUBRICA), 0)    from CONTRACHEQUE_DECIMO "
                                                   "  where MATRICULA  = ") +
                                        chave + QStringLiteral("    and ID_PARCELA = ") + QString::number(parcela) +
                                        doDecimo + QStringLiteral("    and ID_RUBRICA in (") + rubricas +
                                        QStringLiteral(") "),
                                    kPadrao);
    };
    auto existe = [&](int parcela) {
        return fdm.ComandoSelectInt(QStringLiteral(" select count(*)    from DECIMO   where MATRICULA  = ") + chave +
                                        QStringLiteral("    and ID_PARCELA = ") + QString::number(parcela) + doDecimo,
                                    kPadrao) > 0;
    };
    // Once parcel 2 is stored it alone is read, and parcel 1 serves only in its absence. INSS and
    // income tax come from parcel 2 only, so they stay at zero when just the first was paid.
    if (existe(2)) {
        prvVrAdiantamentoDecimo = soma(2, QStringLiteral("'8.001'")) - soma(2, QStringLiteral("'1.011'"));
        prvVrINSSPagoDecimoEmpregado = soma(2, QStringLiteral("'2.010'"));
        prvVrIRRFPagoDecimo = soma(2, QStringLiteral("'2.011'"));
        prvVrINSSPagoDecimoEmpregador =
            fdm.ComandoSelectDbl(QStringLiteral(" select coalesce(VR_INSS_EMPREGADOR, 0)    from DECIMO "
                                                "  where MATRICULA  = ") +
                                     chave + QStringLiteral("    and ID_PARCELA = 2 ") + doDecimo,
                                 kPadrao);
    } else if (existe(1)) {
        prvVrAdiantamentoDecimo =
            soma(1, QStringLiteral("'1.006', '1.013', '1.014', '1.015', '1.016', '1.017', '1.018'"));
    }
    // The accident insurance the 13th's guides of the year charged, as their rows hold it.
    prvVrSATPagoDecimo = fdm.ComandoSelectDbl(
        QStringLiteral(" select coalesce(sum(VR_SAT), 0)    from SIMPLES   where MATRICULA     = ") + chave +
            doDecimo + QStringLiteral("    and ID_REFERENCIA in (21, 22) "),
        kPadrao);
    prvVrAdiantamentoDecimo = Arredonda(prvVrAdiantamentoDecimo);
    prvVrSATPagoDecimo = Arredonda(prvVrSATPagoDecimo);
    prvVrINSSPagoDecimoEmpregado = Arredonda(prvVrINSSPagoDecimoEmpregado);
    prvVrIRRFPagoDecimo = Arredonda(prvVrIRRFPagoDecimo);
    prvVrINSSPagoDecimoEmpregador = Arredonda(prvVrINSSPagoDecimoEmpregador);

    const double base = prvSalarioBaseRescisao;
    // A salary of 3,000.00 with 7 avos gives 1,750.00.
    prvVrDecimoProporcional = Arredonda(base * prvAvosDecimoProporcional / 12);

    // The projection is the 13th up to the projected end, salary and monthly
    // average, less what the termination date already pays of both; with no avo
    // beyond the termination there is none.
    double projecao = 0;
    if (prvAvosDecimoAvisoIndenizado > prvAvosDecimoProporcional) {
        const double medias = prvVrMediaHEDecimo + prvVrMediaAdicionalNoturnoDecimo;
        // With 3,000.00, 7 avos, 8 up to the projected end and averages of 350.00, the 13th up to
        // there is 2,000.00 plus 400.00. Less the 1,750.00 and 350.00 already due at the
        // termination, the projection is 300.00, one avo of both.
        const double ate = TruncaValor(base * prvAvosDecimoAvisoIndenizado / 12 +
                                           MediasAteProjecao(medias, prvAvosDecimoProporcional,
                                                             prvAvosDecimoAvisoIndenizado),
                                       2);
        projecao = Arredonda(ate - prvVrDecimoProporcional - medias);
    }
    const bool projetada = !prvDtProjetada.trimmed().isEmpty();
    // The projection worked out above is paid only for the reasons tested from here on; for the
    // others the field keeps the zero set by CalculaAvisoPrevio.
    if (prvDtAvisoPrevio.trimmed().isEmpty() && codigo == u"02" && projetada) prvVrDecimoIndenizadoProjecao = projecao;
    if (Em(codigo, {"05", "14", "17", "27", "33"}) && projetada) {
        prvVrDecimoIndenizadoProjecao = projecao;
        // These reasons take half: 300.00 becomes 150.00.
        if (Em(codigo, {"05", "27", "33"})) prvVrDecimoIndenizadoProjecao = Arredonda(projecao / 2);
        if (codigo == u"14" && prvPermitirAvisoMotivo14 != u"S") prvVrDecimoIndenizadoProjecao = 0;
    }
    // A worked notice with days still paid in lieu has its date filled, so the first test above
    // passes it by. The projected date is not asked for, since the avos may have been counted up
    // to the registered notice's end.
    if (IniciativaEmpregador() && TipoTrabalhado() && codigo == u"02" && prvQtDiasIndenizados != 0)
        prvVrDecimoIndenizadoProjecao = projecao;

    // The halving comes after the projection, which subtracts the full 13th and full averages and
    // was halved on its own. Done earlier, it would subtract too little and make the projection
    // too large.
    if (codigo == u"05") {
        // Reciprocal fault: half the 13th salary and half of each of its averages.
        prvVrDecimoProporcional = Arredonda(prvVrDecimoProporcional / 2);
        TRegArrayMediaHorasExtras& s = prvRegArrayMediaHoraExtrasDecimo;
        for (int i = 0; i < s.Quantidade(); ++i) {
            // Hours are halved along with their values here, unlike in the notice, where only the
            // values change.
            s.QtHoras[i] = Arredonda(s.QtHoras[i] / 2);
            s.VrHoras[i] = Arredonda(s.VrHoras[i] / 2);
            s.VrDSR[i] = Arredonda(s.VrDSR[i] / 2);
        }
        // Summing again after the halving keeps the totals equal to the rounded entries that make
        // them up.
        const TSomaHorasExtras soma = SomaHorasExtras(s.Quantidade(), s);
        prvQtMediaHEDiurnasDecimo = soma.QtDiurnas;
        prvVrMediaHEDiurnasDecimo = soma.VrDiurnas;
        prvVrDSRMediaHEDiurnasDecimo = soma.VrDSRDiurnas;
        prvQtMediaHENoturnasDecimo = soma.QtNoturnas;
        prvVrMediaHENoturnasDecimo = soma.VrNoturnas;
        prvVrDSRMediaHENoturnasDecimo = soma.VrDSRNoturnas;
        prvVrMediaHEDecimo = soma.VrTotal;
        prvVrMediaAdicionalNoturnoDecimo = Arredonda(prvVrMediaAdicionalNoturnoDecimo / 2);
        prvQtMediaAdNoturnoDecimo = Arredonda(prvQtMediaAdNoturnoDecimo / 2);
        prvVrMediaAdNoturnoDecimo = Arredonda(prvVrMediaAdNoturnoDecimo / 2);
        prvVrDSRMediaAdNoturnoDecimo = Arredonda(prvVrDSRMediaAdNoturnoDecimo / 2);
    }
}

double MediasAteProjecao(double medias, double avos, double avosProjetados)
{
    // The averages given cover `avos` twelfths and are stretched to the projected count: 600.00
    // over 6 avos becomes 800.00 over 8. Zero avos answers zero instead of dividing by it.
    return avos > 0 ? medias / avos * avosProjetados : 0;
}

// ---------------------------------------------------------------- after the documents

QList<TMesAno> TCalculoRescisao::SalariosProcessados(const QString& transacao)
{
    // Needs a readable termination date; without one DataRescisao throws before the salaries are
    // looked up.
    return SalariosDaRescisao(fdm, prvMatricula, DataRescisao(), transacao);
}
