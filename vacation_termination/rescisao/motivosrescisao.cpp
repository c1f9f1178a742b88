/*
 * Turns the text of a termination reason into what follows from it: the reasons offered for an
 * initiative, the reason a fixed term imposes, the notice and indemnity due and the departure
 * code. Most decisions hang on the two-character code, which the notice and indemnity functions
 * expect already cut by CodigoMotivo. Nothing is kept between calls, and results are returned,
 * except that AjustaMotivoPrazoDeterminado rewrites the struct it receives. Because it can replace
 * the reason, a code cut before that call may no longer match afterwards.
 */
#include "vacation_termination/rescisao/motivosrescisao.h"
#include "core/base/datahora.h"
#include "core/calculo/calculodatas.h"
#include "core/calculo/calculosmensais.h"
#include "core/base/numeros.h"
#include <algorithm>

namespace rescisao {

namespace {

QString Maiusculas(const QString& s) { return s.trimmed().toUpper(); }

// Blank text and text that is no date both give false and leave dia as it was, so callers must
// test the result before using the day.
bool Data(const QString& texto, int& dia)
{
    TDateTime d = 0;
    if (texto.trimmed().isEmpty() || !TryStrToDate(texto.trimmed(), d)) return false;
    dia = DiaInteiro(d);
    return true;
}

} // namespace

QStringList Iniciativas() { return {kEmpregador, kEmpregado, kAmbos}; }

QStringList MotivosIniciativa(const QString& iniciativa)
{
    const QString i = Maiusculas(iniciativa);
    if (i == u"EMPREGADOR") return {kMotivo01, kMotivo02, kMotivo03, kMotivo05, kMotivo06, kMotivo10, kMotivo14, kMotivo27};
    if (i == u"EMPREGADO") return {kMotivo04, kMotivo06, kMotivo07, kMotivo08, kMotivo09, kMotivo17};
    if (i == u"AMBOS") return {kMotivo33};
    return {};
}

// None of the reason texts contains "#", so the joined text can be split back; a new reason text
// must keep it that way.
QString TextoMotivosIniciativa(const QString& iniciativa) { return MotivosIniciativa(iniciativa).join(u'#'); }

// Each default must also be in the list MotivosIniciativa gives for the same initiative, so the
// two change together.
QString MotivoPadrao(const QString& iniciativa)
{
    const QString i = Maiusculas(iniciativa);
    if (i == u"EMPREGADOR") return kMotivo02;
    if (i == u"EMPREGADO") return kMotivo07;
    if (i == u"AMBOS") return kMotivo33;
    return {};
}

// A text shorter than two characters comes back whole, and a reason without a number gives its
// first two letters, which match no code.
QString CodigoMotivo(const QString& motivo) { return motivo.left(2); }

bool MotivoComAvisoTrabalhado(const QString& motivo)
{
    return QStringList{QStringLiteral("02"), QStringLiteral("07"), QStringLiteral("14")}.contains(CodigoMotivo(motivo));
}

bool MotivoSemTipoAviso(const QString& motivo)
{
    const QString codigo = CodigoMotivo(motivo);
    return codigo == u"08" || codigo == u"10";
}

QString SubstituiMotivoAntigo(const QString& motivo)
{
    const QString m = Maiusculas(motivo);
    if (m == u"SEM JUSTA CAUSA") return kMotivo02;
    if (m == u"MORTE") return kMotivo14;
    if (m == u"A PEDIDO") return kMotivo07;
    if (m == u"ACORDO ENTRE AS PARTES") return kMotivo33;
    return motivo;
}

void AjustaMotivoPrazoDeterminado(TMotivoPrazo& m, const QString& dtAdmissao, const QString& dtFimContrato)
{
    // Cleared before any return, so a struct used a second time does not report the rule of an
    // earlier call.
    m.Ajuste = TAjustePrazo::Nenhum;
    int rescisao = 0, fim = 0, admissao = 0;
    if (!Data(m.DtRescisao, rescisao) || !Data(dtFimContrato, fim)) return;
    const QString codigo = CodigoMotivo(m.Motivo);
    // The reasons that only say who ended the contract; a just cause, a death, an
    // agreement and the others stand whatever the term.
    static const QStringList ajustaveis = {QStringLiteral("02"), QStringLiteral("03"), QStringLiteral("04"),
                                           QStringLiteral("06"), QStringLiteral("07")};
    if (!ajustaveis.contains(codigo)) return;
    const QString iniciativa = Maiusculas(m.Iniciativa);
    // An open-ended contract repeats its admission date as the end, so equal days mean no term. An
    // admission date that does not read counts as a fixed term.
    const bool prazoDeterminado = !Data(dtAdmissao, admissao) || fim != admissao;
    const QString antes = m.Motivo;
    // The whole text is compared with the reason on entry: a contract that already carries reason
    // 03 and gets 03 again keeps Nenhum, although its type and dates may still change below.
    const auto substitui = [&](const QString& motivo, TAjustePrazo ajuste) {
        m.Motivo = motivo;
        if (m.Motivo != antes) m.Ajuste = ajuste;
    };

    if (prazoDeterminado && rescisao < fim) {
        // An unknown initiative leaves here, before type and dates are touched.
        if (iniciativa == u"EMPREGADOR" || iniciativa == u"AMBOS") substitui(kMotivo03, TAjustePrazo::AntesDoFim);
        else if (iniciativa == u"EMPREGADO") substitui(kMotivo04, TAjustePrazo::AntesDoFim);
        else return;
        m.Tipo = kIndenizado;
        // A worked notice within the term: the contract ends when it was given.
        if (!m.DtAvisoPrevio.trimmed().isEmpty()) {
            // The notice date must be copied before it is cleared. With notice on 01/03,
            // termination on 30/03 and the term on 30/04, the termination becomes 01/03 and the
            // notice and projected dates are emptied.
            m.DtRescisao = m.DtAvisoPrevio;
            m.DtAvisoPrevio.clear();
            m.DtProjetada.clear();
        }
        return;
    }
    // The initiative plays no part on the last day: whoever ends the contract, the reason becomes
    // 06.
    if (prazoDeterminado && rescisao == fim) {
        substitui(kMotivo06, TAjustePrazo::NoFim);
        m.Tipo = kIndenizado;
        if (!m.DtAvisoPrevio.trimmed().isEmpty()) {
            m.DtAvisoPrevio.clear();
            m.DtProjetada.clear();
        }
        return;
    }
    // Both cases replace the reason in the same way and differ just in the rule reported. Codigo
    // still holds the code on entry, and pairings other than those tested below stand as they are.
    const TAjustePrazo ajuste = prazoDeterminado ? TAjustePrazo::DepoisDoFim : TAjustePrazo::SemPrazo;
    if (iniciativa == u"EMPREGADOR" && (codigo == u"03" || codigo == u"06")) substitui(kMotivo02, ajuste);
    else if (iniciativa == u"EMPREGADO" && (codigo == u"04" || codigo == u"06")) substitui(kMotivo07, ajuste);
}

QString RazaoAjustePrazo(TAjustePrazo ajuste, const QString& dtRescisao, const QString& dtFimContrato)
{
    switch (ajuste) {
    case TAjustePrazo::SemPrazo:
        return QStringLiteral("o contrato de trabalho do empregado não tem prazo determinado");
    case TAjustePrazo::AntesDoFim:
        return QStringLiteral("o contrato por prazo determinado termina em %1, depois da rescisão (%2)")
            .arg(dtFimContrato, dtRescisao);
    case TAjustePrazo::NoFim:
        return QStringLiteral("a rescisão (%1) é o último dia do contrato por prazo determinado").arg(dtRescisao);
    case TAjustePrazo::DepoisDoFim:
        return QStringLiteral("o contrato por prazo determinado terminou em %1, antes da rescisão (%2)")
            .arg(dtFimContrato, dtRescisao);
    case TAjustePrazo::Nenhum:
        break;
    }
    return {};
}

bool MotivoSemAviso(const QString& codigo, bool permitirMotivo14)
{
    return calculo::MotivoSemAviso(codigo, permitirMotivo14);
}

// The first matching row of the chain wins. A code or type that matches none returns the defaults,
// with Aplica false and both amounts 0.
TValoresAviso ValoresAvisoPrevio(const QString& codigo, const QString& tipo, int prazo, int diasIndenizados,
                                 double valorDia, bool existeAviso, bool permitirMotivo14)
{
    TValoresAviso v;
    if (MotivoSemAviso(codigo, permitirMotivo14)) return v;
    const QString t = Maiusculas(tipo);
    const bool indenizado = t == u"INDENIZADO";
    const bool trabalhado = t == u"TRABALHADO";
    // Rounding comes last, on the full product: a salary of 2000 gives 66.666... a day and 2000.00
    // for 30 days, where a day rounded to 66.67 would give 2000.10.
    auto linha = [&](bool pagaEmpregador, double empregador, double empregado, int dias, bool metade) {
        v.Aplica = true;
        v.PagaEmpregador = pagaEmpregador;
        v.Empregador = ArredondaValor(empregador, 2);
        v.Empregado = ArredondaValor(empregado, 2);
        v.DiasMedias = dias;
        v.Metade = metade;
    };
    // Notice paid in lieu counts the full prazo, a worked one just diasIndenizados. In the halved
    // rows the amount is cut but DiasMedias keeps the full days, and Metade tells the caller to
    // halve the averages: code 33 without a registered notice, 33 days at 100, gives 1650, 33 days
    // and Metade true.
    if (codigo == u"02" && indenizado) linha(true, valorDia * prazo, 0, prazo, false);
    else if (codigo == u"02" && trabalhado && diasIndenizados != 0)
        linha(true, valorDia * diasIndenizados, 0, diasIndenizados, false);
    else if (codigo == u"14" || codigo == u"17") linha(true, valorDia * prazo, 0, prazo, false);
    else if (codigo == u"05" || codigo == u"27") linha(true, valorDia * prazo / 2, 0, prazo, true);
    // An agreement (CLT art. 484-A) pays the employee half the notice; the employee
    // owes none.
    else if (codigo == u"33" && existeAviso)
        linha(true, valorDia * diasIndenizados / 2, 0, diasIndenizados, true);
    else if (codigo == u"33") linha(true, valorDia * prazo / 2, 0, prazo, true);
    else if (codigo == u"07" && indenizado) linha(false, 0, valorDia * prazo, prazo, false);
    else if (codigo == u"07" && trabalhado && diasIndenizados != 0)
        linha(false, 0, valorDia * diasIndenizados, diasIndenizados, false);
    return v;
}

TIndenizacaoPrazo IndenizacaoPrazoDeterminado(const QString& codigo, double salario, TDateTime rescisao,
                                              TDateTime fimContrato, bool mesComercial)
{
    TIndenizacaoPrazo r;
    const int hoje = DiaInteiro(rescisao), fim = DiaInteiro(fimContrato);
    // A zero end date means there is no term, and a termination on or after the term owes nothing;
    // Dias stays 0 in both cases.
    if (fimContrato == 0 || hoje >= fim) return r;
    r.Dias = fim - hoje;
    // The termination day is paid by the balance of salary.
    const double indenizacao =
        ArredondaValor(calculo::ValorMesAMes(salario, hoje + 1, fim, mesComercial) / 2, 2);
    // With a salary of 3000, a termination on 10 June and the term on 30 June, 20 days are left,
    // worth 2000, so the indemnity is 1000: code 03 credits 1000, code 05 credits 500 and code 04
    // charges 1000. Other codes leave both sides at 0 but still carry Dias.
    if (codigo == u"03") r.Empregador = indenizacao;
    else if (codigo == u"05" || codigo == u"27" || codigo == u"33") r.Empregador = ArredondaValor(indenizacao / 2, 2);
    else if (codigo == u"04" || codigo == u"07") r.Empregado = indenizacao;
    return r;
}

int DiasSaldoSalario(int diasNoMes, int diasAfastamento, int diasFerias, bool mesComercial)
{
    // The commercial month is 30 days long: the days off come out of those 30,
    // not out of the calendar's 31.
    const int dias = mesComercial ? std::min(diasNoMes, 30) : diasNoMes;
    // The floor matters when the days off exceed the days counted: 10 days less 12 of vacation
    // gives 0, not -2.
    return std::max(0, dias - diasAfastamento - diasFerias);
}

// Shorter months keep their length, which matches DiasSaldoSalario: a whole February gives 28 days
// over 28 and so the full salary.
int DivisorMesRescisao(int diasNoMes, bool mesComercial) { return mesComercial && diasNoMes == 31 ? 30 : diasNoMes; }

TAfastamento CodigoAfastamento(const QString& motivo, bool antesDoTermo)
{
    TAfastamento a;
    a.Causa = motivo.mid(2);
    const QString codigo = CodigoMotivo(motivo);
    auto define = [&](const char* co, bool determinado) {
        a.Codigo = QString::fromLatin1(co);
        a.TipoContrato = determinado ? kContratoPrazoDeterminado : kContratoPrazoIndeterminado;
    };
    // Reasons 07 and 05 are the ones that depend on antesDoTermo; the others fix the kind of
    // contract themselves. "Aposentadoria" has no number, so it is compared as a whole text and
    // must be written exactly so.
    if (codigo == u"07") define(antesDoTermo ? "RA1" : "SJ1", antesDoTermo);
    else if (codigo == u"01") define("JC2", false);
    else if (motivo == u"Aposentadoria") define("05", false);
    else if (codigo == u"10") define("FT1", false);
    else if (codigo == u"03") define("RA2", true);
    else if (codigo == u"04") define("RA1", true);
    else if (codigo == u"02") define("SJ2", false);
    else if (codigo == u"06") define("PD0", true);
    else if (codigo == u"05") define("CR0", antesDoTermo);
    else if (codigo == u"33") define("I5", false);
    return a;
}

} // namespace rescisao
