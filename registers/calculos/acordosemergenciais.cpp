/*
 * Answers two questions about an employee's contract suspensions and reduced working hours: what
 * applies in a given month, and which agreement is the latest. For a month, the agreements are
 * read, spread into one row per calendar day, and counted by LinhasAcordosMes into one text line
 * for each agreement with days in that month. For the latest, UltimoAcordo picks one record from
 * the same list. The two kinds share this path through templates, and the functions between the
 * reading and the results work on lists alone, without a database.
 */
#include "acordosemergenciais.h"
#include "core/calculo/calculosmensais.h"
#include "core/dados/dataset.h"
#include "core/base/datas.h"
#include "core/dac/udac.h"
#include "registers/dados/leiturabanco.h"

namespace {

// Returns a copy of the agreement that ends last, with Prazo replaced by the sum over all of them.
// Agreements of 30 days ending 30/06 and 60 days ending 29/08 give the second one with a Prazo of
// 90.
template <typename R>
R UltimoAcordo(const QList<R>& acordos)
{
    const R* ultimo = nullptr;
    int prazo = 0;
    for (const R& a : acordos) {
        prazo += a.Prazo;
        // An agreement without an end date has already added its days to the sum but can't be
        // chosen as the latest.
        if (DiaInteiro(a.DtFim) <= 0) continue;
        // The strict comparison keeps the first of two agreements that end on the same day; in the
        // lists read below that is the one with the lower ID_ACORDO.
        if (!ultimo || DiaInteiro(a.DtFim) > DiaInteiro(ultimo->DtFim)) ultimo = &a;
    }
    // With no agreement, or none with an end date, the result is an empty record and the sum is
    // dropped.
    if (!ultimo) return R{};
    R r = *ultimo;
    r.Prazo = short(prazo);
    return r;
}

} // namespace

// Builds one line per id in acordos, in that order, with the fields separated by semicolons: days
// in the period, current salary, reduced salary if reducao is set, and compensatory aid. A
// suspension line thus has three fields and a reduction line four, so a reader must know which
// kind it asked for.
QStringList LinhasAcordosMes(const QList<TRegDiaAcordo>& dias, const QList<int>& acordos,
                             TDateTime primeiro, TDateTime ultimo, bool reducao)
{
    const int de = DiaInteiro(primeiro), ate = DiaInteiro(ultimo);
    QStringList linhas;
    for (const int id : acordos) {
        int quantidade = 0;
        const TRegDiaAcordo* ultimoDia = nullptr;
        for (const auto& d : dias) {
            const int dia = DiaInteiro(d.DtVigencia);
            // Both ends of the period count. An agreement from 10/05 to 08/06 has 22 days in May
            // and 8 in June.
            if (d.IdAcordo != id || dia < de || dia > ate) continue;
            ++quantidade;
            // The amounts come from the last matching row in list order. The pointer stays valid
            // because dias is not changed here.
            ultimoDia = &d;
        }
        // An agreement without days in the period gives no line at all, rather than one with a
        // zero.
        if (quantidade == 0) continue;
        QStringList campos = {QString::number(quantidade), FloatParaTexto(ultimoDia->SalarioAtual)};
        if (reducao) campos << FloatParaTexto(ultimoDia->SalarioReduzido);
        campos << FloatParaTexto(ultimoDia->AjudaCompensatoria);
        linhas << campos.join(u';');
    }
    return linhas;
}

TRegSuspensaoContrato UltimaSuspensaoContrato(const QList<TRegSuspensaoContrato>& acordos)
{
    TRegSuspensaoContrato r = UltimoAcordo(acordos);
    // The number of days is not worked out here, so it is set to 0 and a value in the input does
    // not pass for a result.
    r.QtDiasSuspensao = 0;
    return r;
}

TRegReducaoSalarial UltimaReducaoJornada(const QList<TRegReducaoSalarial>& acordos)
{
    TRegReducaoSalarial r = UltimoAcordo(acordos);
    r.QtDiasReducao = 0;
    return r;
}

// ---------------------------------------------------------------- database

namespace {

// Reads all the employee's suspensions, whatever the month. The order by ID_ACORDO matters later:
// it fixes the order of the month's lines and decides ties in UltimoAcordo.
QList<TRegSuspensaoContrato> LeSuspensoes(TfDAC& dac, const QString& matricula)
{
    const auto q = leitura::Consulta(dac, QStringLiteral("select * from SUSPENSAO_CONTRATO where MATRICULA = ? "
                                                         "order by MATRICULA, ID_ACORDO"),
                                     {leitura::NumeroValor(matricula)});
    QList<TRegSuspensaoContrato> acordos;
    for (q->First(); !q->Eof(); q->Next()) {
        TRegSuspensaoContrato a;
        a.Matricula = q->FieldByName("MATRICULA")->AsInteger();
        a.IdAcordo = short(q->FieldByName("ID_ACORDO")->AsInteger());
        a.DtInicio = q->FieldByName("DT_INICIO")->AsDateTime();
        a.Prazo = short(q->FieldByName("PRAZO")->AsInteger());
        a.DtFim = q->FieldByName("DT_FIM")->AsDateTime();
        a.SalarioAtual = q->FieldByName("SALARIO_ATUAL")->AsFloat();
        a.AjudaCompensatoria = q->FieldByName("AJUDA_COMPENSATORIA")->AsFloat();
        acordos.append(a);
    }
    return acordos;
}

// The counterpart of LeSuspensoes for reduced hours, in the same order and for the same reasons,
// with the percentage, hours and reduced salary added.
QList<TRegReducaoSalarial> LeReducoes(TfDAC& dac, const QString& matricula)
{
    const auto q = leitura::Consulta(dac, QStringLiteral("select * from REDUCAO_JORNADA where MATRICULA = ? "
                                                         "order by MATRICULA, ID_ACORDO"),
                                     {leitura::NumeroValor(matricula)});
    QList<TRegReducaoSalarial> acordos;
    for (q->First(); !q->Eof(); q->Next()) {
        TRegReducaoSalarial a;
        a.Matricula = q->FieldByName("MATRICULA")->AsInteger();
        a.IdAcordo = short(q->FieldByName("ID_ACORDO")->AsInteger());
        a.DtInicio = q->FieldByName("DT_INICIO")->AsDateTime();
        a.Prazo = short(q->FieldByName("PRAZO")->AsInteger());
        a.PcReducao = q->FieldByName("PC_REDUCAO")->AsFloat();
        a.DtFim = q->FieldByName("DT_FIM")->AsDateTime();
        a.SalarioAtual = q->FieldByName("SALARIO_ATUAL")->AsFloat();
        a.CargaMensalAtual = q->FieldByName("CARGA_MENSAL_ATUAL")->AsFloat();
        a.SalarioHora = q->FieldByName("SALARIO_HORA")->AsFloat();
        a.SalarioReduzido = q->FieldByName("SALARIO_REDUZIDO")->AsFloat();
        a.CargaMensalReduzida = q->FieldByName("CARGA_MENSAL_REDUZIDA")->AsFloat();
        a.AjudaCompensatoria = q->FieldByName("AJUDA_COMPENSATORIA")->AsFloat();
        acordos.append(a);
    }
    return acordos;
}

// The day table of the agreements: one row per calendar day of each.
template <typename R>
QList<TRegDiaAcordo> DiasAcordos(const QList<R>& acordos, double (*reduzido)(const R&))
{
    // Each row repeats the amounts of its agreement, so a day covered by two agreements appears
    // twice, told apart by the id. The reduzido function supplies the one amount that the two
    // record types do not share. The values are given by position and must follow the field order
    // of TRegDiaAcordo.
    QList<TRegDiaAcordo> dias;
    for (const R& a : acordos)
        for (const TDateTime d : calculo::DiasDoPeriodo(a.DtInicio, a.DtFim))
            dias.append({a.IdAcordo, d, a.SalarioAtual, reduzido(a), a.AjudaCompensatoria});
    return dias;
}

// Turns year and month into their first and last day, so 2020 and 5 become 01/05/2020 to
// 31/05/2020, and returns whether any agreement has a day between them.
template <typename R>
bool LinhasMes(const QList<R>& acordos, const QString& ano, const QString& mes, QStringList& linhas,
               double (*reduzido)(const R&), bool reducao)
{
    const TDateTime primeiro = EncodeDate(StrToInt(ano.trimmed()), StrToInt(mes.trimmed()), 1);
    const TDateTime ultimo = UltimoDiaMes(primeiro);
    QList<int> ids;
    // Every agreement is passed on, including those of other months; LinhasAcordosMes drops the
    // ones without days in this month.
    for (const R& a : acordos) ids.append(a.IdAcordo);
    linhas = LinhasAcordosMes(DiasAcordos(acordos, reduzido), ids, primeiro, ultimo, reducao);
    return !linhas.isEmpty();
}

// For callers without a TfDAC of their own. The records are copied into the list, so they outlive
// the local object.
QList<TRegSuspensaoContrato> LeSuspensoes(const QString& matricula)
{
    TfDAC dac;
    return LeSuspensoes(dac, matricula);
}

QList<TRegReducaoSalarial> LeReducoes(const QString& matricula)
{
    TfDAC dac;
    return LeReducoes(dac, matricula);
}

// A suspension has no reduced salary. The 0 only fills the day row and never reaches the text,
// because suspensions are processed with reducao false.
double SemReducao(const TRegSuspensaoContrato&) { return 0; }
double Reduzido(const TRegReducaoSalarial& a) { return a.SalarioReduzido; }

} // namespace

// Returns true and fills linhas when a suspension has at least one day in the month. The
// transaction argument is accepted but has no effect.
bool VerificaSuspensaoContratoMes(const QString& matricula, const QString& ano, const QString& mes,
                                  const QString& /*transacao*/, QStringList& linhas)
{
    linhas.clear();
    return LinhasMes(LeSuspensoes(matricula), ano, mes, linhas, &SemReducao, false);
}

bool VerificaReducaoJornadaMes(const QString& matricula, const QString& ano, const QString& mes,
                               const QString& /*transacao*/, QStringList& linhas)
{
    // Emptied before the database is read, so lines from an earlier call do not survive if the
    // reading fails with an exception.
    linhas.clear();
    return LinhasMes(LeReducoes(matricula), ano, mes, linhas, &Reduzido, true);
}

// Gives the same result as the version above but reads through the caller's TfDAC instead of
// creating one.
bool VerificaSuspensaoContratoMes(TfDAC& dac, const QString& matricula, const QString& ano, const QString& mes,
                                  QStringList& linhas)
{
    linhas.clear();
    return LinhasMes(LeSuspensoes(dac, matricula), ano, mes, linhas, &SemReducao, false);
}

// As for suspensions, this reads through the caller's TfDAC; the lines have the fourth field, the
// reduced salary.
bool VerificaReducaoJornadaMes(TfDAC& dac, const QString& matricula, const QString& ano, const QString& mes,
                               QStringList& linhas)
{
    linhas.clear();
    return LinhasMes(LeReducoes(dac, matricula), ano, mes, linhas, &Reduzido, true);
}

// An employee without suspensions gets an empty record, so the caller has to look at its fields to
// tell whether one was found.
void RecuperaUltimaSuspensaoContrato(const QString& matricula, const QString& /*transacao*/,
                                     TRegSuspensaoContrato& acordo)
{
    acordo = {};
    acordo = UltimaSuspensaoContrato(LeSuspensoes(matricula));
}

void RecuperaUltimaReducaoJornada(const QString& matricula, const QString& /*transacao*/,
                                  TRegReducaoSalarial& acordo)
{
    // Reset before the reading, so that an exception does not leave the caller with the agreement
    // of a previous employee.
    acordo = {};
    acordo = UltimaReducaoJornada(LeReducoes(matricula));
}
