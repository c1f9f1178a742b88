#include "calculohoras_banco.h"
#include "core/base/datas.h"
#include "core/base/numeros.h"
#include "core/calculo/calculoferias.h"
#include "core/dac/udac.h"
#include <QSet>
#include <algorithm>
#include <cmath>

namespace {

const QString kUpdate = QStringLiteral("Update");

// A query of the update transaction on the employee's rows, the values bound so
// that a run of many employees parses its text once.
std::unique_ptr<TADQuery> AbreConsulta(TfDAC& dac, const QString& sql, const QString& AMatricula,
                                       const QVariantList& datas = {})
{
    std::unique_ptr<TADQuery> q;
    dac.InstanciaQuery(q, kUpdate, true);
    q->SetSQLText(sql);
    q->Parametros = QVariantList{ChaveSQL(AMatricula).toLongLong()} + datas;
    q->Reutiliza = true;
    q->Open();
    return q;
}

// The employee's FALTA dates from `inicio` to `fim`, both included, of the rows
// that match `condicao`.
QList<TDateTime> DatasFaltas(TfDAC& dac, const QString& AMatricula, TDateTime inicio, TDateTime fim,
                             const QString& condicao = {})
{
    const QString sql = QStringLiteral("select DATA from FALTA where MATRICULA = ? and DATA between ? and ?");
    const std::unique_ptr<TADQuery> q =
        AbreConsulta(dac, sql + condicao, AMatricula, {double(std::trunc(inicio)), double(std::trunc(fim))});
    QList<TDateTime> datas;
    for (q->First(); !q->Eof(); q->Next())
        if (!q->Fields(0)->IsNull()) datas << q->Fields(0)->AsDateTime();
    return datas;
}

void MesDoTexto(const QString& AAno, const QString& AMes, TDateTime& primeiro, TDateTime& ultimo)
{
    primeiro = EncodeDate(StrToInt(AAno.trimmed()), StrToInt(AMes.trimmed()), 1);
    ultimo = std::trunc(UltimoDiaMes(primeiro));
}

// The dates from `inicio` up to the day before `fim` with an unjustified whole-day
// absence row that matches `condicao`.
QList<TDateTime> DatasAusencias(TfDAC& dac, const QString& AMatricula, TDateTime inicio, TDateTime fim,
                                const QString& condicao)
{
    QList<TDateTime> datas;
    for (TDateTime d : DatasFaltas(dac, AMatricula, inicio, std::trunc(fim) - 1,
                                   QStringLiteral(" and IC_JUSTIFICATIVA = 'N' and coalesce(QT_HORAS, 0) = 0") +
                                       condicao))
        datas << std::trunc(d);
    return datas;
}

// The dates of a stretch, from its start up to the day before its end, on which the
// employee is not due to work: before the admission, after the termination, and
// the days of vacation, sick pay, maternity, work-accident or unpaid leave and
// contract suspension, those the salary does not pay as days worked. A paid leave
// is paid as worked and stays a working day.
class TDiasForaDoTrabalho {
public:
    TDiasForaDoTrabalho(TfDAC& dac, const QString& AMatricula, TDateTime inicio, TDateTime fim)
        : prvInicio(std::trunc(inicio)), prvFim(std::trunc(fim))
    {
        if (prvFim <= prvInicio) return;
        const TDateTime ultimo = prvFim - 1;
        std::vector<calculo::TPeriodo> periodos;
        {
            const std::unique_ptr<TADQuery> q = AbreConsulta(
                dac, QStringLiteral("select DT_ADMISSAO, DT_DEMISSAO from EMPREGADO where MATRICULA = ?"),
                AMatricula);
            if (!q->IsEmpty()) {
                if (!q->Fields(0)->IsNull())
                    periodos.push_back({prvInicio, std::trunc(q->Fields(0)->AsDateTime()) - 1});
                if (!q->Fields(1)->IsNull())
                    periodos.push_back({std::trunc(q->Fields(1)->AsDateTime()) + 1, ultimo});
            }
        }
        {
            const std::unique_ptr<TADQuery> q = AbreConsulta(
                dac,
                QStringLiteral("select DT_INI_FERIAS, DT_FIM_FERIAS from FERIAS_X where MATRICULA = ? "
                               "and DT_INI_FERIAS <= ? and DT_FIM_FERIAS >= ?"),
                AMatricula, {double(ultimo), double(prvInicio)});
            for (q->First(); !q->Eof(); q->Next())
                periodos.push_back({std::trunc(q->Fields(0)->AsDateTime()), std::trunc(q->Fields(1)->AsDateTime())});
        }
        const calculo::TAfastamentos a = dac.LeAfastamentos(ChaveSQL(AMatricula), prvInicio, ultimo);
        for (const auto* licencas : {&a.AuxilioDoenca, &a.LicencaMaternidade, &a.AcidenteTrabalho,
                                     &a.LicencaNaoRemunerada, &a.SuspensaoContrato})
            periodos.insert(periodos.end(), licencas->begin(), licencas->end());

        for (const calculo::TPeriodo& p : periodos)
            for (TDateTime d = std::max(prvInicio, std::trunc(p.Inicio)); d <= std::min(ultimo, std::trunc(p.Fim));
                 d += 1)
                prvFora.insert(qint64(d));
    }

    bool Fora(TDateTime dia) const { return prvFora.contains(qint64(std::trunc(dia))); }
    // The stretch's dates off work, in order.
    QList<TDateTime> Datas() const
    {
        QList<TDateTime> datas;
        for (TDateTime d = prvInicio; d < prvFim; d += 1)
            if (Fora(d)) datas << d;
        return datas;
    }
    int DiasDevidos() const { return std::max(0, int(prvFim - prvInicio) - int(prvFora.size())); }
    // The dates given less those off work.
    QList<TDateTime> SoDevidas(const QList<TDateTime>& datas) const
    {
        QList<TDateTime> r;
        for (TDateTime d : datas)
            if (!Fora(d)) r << d;
        return r;
    }

private:
    TDateTime prvInicio, prvFim;
    QSet<qint64> prvFora;
};

// Night hours of the weekly schedule the employee does not work in a stretch: those
// planned on the days off work (from the start up to the day before `fim`) and on
// the absence days up to `ultimaFalta`, each day once.
double HorasNoturnasPerdidas(TfDAC& dac, const QString& AMatricula, const TJornadaSemanal& jornada, TDateTime fim,
                             TDateTime inicio, TDateTime ultimaFalta)
{
    const TDiasForaDoTrabalho fora(dac, AMatricula, inicio, fim);
    return HorasNoturnasDatas(jornada, fora.Datas() +
                                           fora.SoDevidas(DatasFaltas(dac, AMatricula, inicio, ultimaFalta)));
}

// The saved 12x36 card's days in the range, as the card shows them when loaded: a
// day with an absence registered since is "Falta". A day off work shows no shift.
// `temCartao` tells whether the card holds any date of the range.
QList<TDiaTurno1236> DiasCartao1236(TfDAC& dac, const QString& AMatricula, TDateTime inicio, TDateTime fim,
                                    const TDiasForaDoTrabalho& fora, bool& temCartao)
{
    const std::unique_ptr<TADQuery> q =
        AbreConsulta(dac,
                     QStringLiteral("select DATA, OCORRENCIA, ENT_NOR_1, SAI_NOR_1, ENT_REG_1, SAI_REG_1, "
                                    "HO_REALIZADAS_1 from PONTO where MATRICULA = ? and DATA >= ? and DATA < ?"),
                     AMatricula, {double(std::trunc(inicio)), double(std::trunc(fim))});
    QList<TDateTime> datas;
    QList<TDiaTurno1236> dias;
    temCartao = false;
    for (q->First(); !q->Eof(); q->Next()) {
        temCartao = true;
        const TDateTime data = std::trunc(q->Fields(0)->AsDateTime());
        if (fora.Fora(data)) continue;
        datas << data;
        TDiaTurno1236 d;
        d.Ocorrencia = q->Fields(1)->AsString().trimmed();
        d.EntPrevista = q->Fields(2)->AsString().trimmed();
        d.SaiPrevista = q->Fields(3)->AsString().trimmed();
        d.EntRegistrada = q->Fields(4)->AsString().trimmed();
        d.SaiRegistrada = q->Fields(5)->AsString().trimmed();
        d.HorasRealizadas = q->Fields(6)->IsNull() ? 0 : q->Fields(6)->AsFloat();
        dias << d;
    }
    if (dias.isEmpty()) return dias;
    for (TDateTime falta : DatasAusencias(dac, AMatricula, inicio, fim, QString())) {
        const qsizetype i = datas.indexOf(falta);
        if (i >= 0) dias[i].Ocorrencia = QStringLiteral("Falta");
    }
    return dias;
}

} // namespace

std::optional<TRegJornadaDia> RecuperaTurno1236(TfDAC& dac, const QString& AMatricula)
{
    const std::unique_ptr<TADQuery> q = AbreConsulta(
        dac, QStringLiteral("select DIA_SEMANA, ENT_1, SAI_1 from JORNADA where MATRICULA = ?"), AMatricula);
    int linhas = 0;
    TRegJornadaDia turno;
    for (q->First(); !q->Eof(); q->Next()) {
        ++linhas;
        if (q->Fields(0)->AsString().trimmed().compare(NomeDiaSemana(1), Qt::CaseInsensitive) != 0) continue;
        turno.Ent1 = q->Fields(1)->AsString().trimmed();
        turno.Sai1 = q->Fields(2)->AsString().trimmed();
    }
    if (linhas != 1) return std::nullopt;
    return turno;
}

double CalculaHorasNoturnasTurnos1236(TfDAC& dac, const QString& AMatricula, const TRegJornadaDia& ATurno,
                                      TDateTime ADtFim, TDateTime ADtInicio)
{
    const TDateTime inicio = std::trunc(ADtInicio), fim = std::trunc(ADtFim);
    if (fim <= inicio) return 0;
    const TDiasForaDoTrabalho fora(dac, AMatricula, inicio, fim);
    bool temCartao = false;
    const QList<TDiaTurno1236> cartao = DiasCartao1236(dac, AMatricula, inicio, fim, fora, temCartao);
    if (temCartao) return HorasNoturnasCartao1236(cartao);
    // Without a card the scale runs over the days due, the first of them a shift,
    // as the card lays it out: a day off work takes no turn. Only the absences
    // tell a shift missed; a lost paid rest is none.
    const QString semRepouso = QStringLiteral(" and coalesce(IC_REPOUSO, 'N') = 'N'");
    const int faltas = int(fora.SoDevidas(DatasAusencias(dac, AMatricula, inicio, fim, semRepouso)).size());
    const int turnos = std::max(0, TurnosPrevistos1236(fora.DiasDevidos()) - faltas);
    return ArredondaValor(turnos * HorasNoturnasTurno1236(ATurno.Ent1, ATurno.Sai1), 2);
}

bool CalculaHorasNoturnasMes1236(const QString& AMatricula, int AAno, int AMes, double& AHoras)
{
    TfDAC dac;
    const std::optional<TRegJornadaDia> turno = RecuperaTurno1236(dac, AMatricula);
    if (!turno) return false;
    const TDateTime primeiro = EncodeDate(AAno, AMes, 1);
    const TDateTime seguinte = std::trunc(UltimoDiaMes(primeiro)) + 1;
    AHoras = CalculaHorasNoturnasTurnos1236(dac, AMatricula, *turno, seguinte, primeiro);
    return true;
}

TJornadaSemanal RecuperaJornadaSemanal(TfDAC& dac, const QString& AMatricula)
{
    TJornadaSemanal jornada;
    const std::unique_ptr<TADQuery> q = AbreConsulta(
        dac, QStringLiteral("select DIA_SEMANA, ENT_1, SAI_1, ENT_2, SAI_2 from JORNADA where MATRICULA = ?"),
        AMatricula);
    for (q->First(); !q->Eof(); q->Next()) {
        const QString dia = q->FieldByName(QStringLiteral("DIA_SEMANA"))->AsString().trimmed();
        for (int i = 1; i <= 7; ++i) {
            if (dia.compare(NomeDiaSemana(i), Qt::CaseInsensitive) != 0) continue;
            TRegJornadaDia& d = jornada[size_t(i - 1)];
            d.Ent1 = q->FieldByName(QStringLiteral("ENT_1"))->AsString().trimmed();
            d.Sai1 = q->FieldByName(QStringLiteral("SAI_1"))->AsString().trimmed();
            d.Ent2 = q->FieldByName(QStringLiteral("ENT_2"))->AsString().trimmed();
            d.Sai2 = q->FieldByName(QStringLiteral("SAI_2"))->AsString().trimmed();
        }
    }
    return jornada;
}

double CalculaHorasNoturnasJornada(const QString& AMatricula)
{
    TfDAC dac;
    return HorasNoturnasJornada(RecuperaJornadaSemanal(dac, AMatricula));
}

double CalculaHorasNoturnasPrevistasMes(const QString& AMatricula, const QString& AAno, const QString& AMes)
{
    const int ano = StrToInt(AAno.trimmed()), mes = StrToInt(AMes.trimmed());
    TfDAC dac;
    return HorasNoturnasPrevistasMes(RecuperaJornadaSemanal(dac, AMatricula), ano, mes);
}

double CalculaHorasNoturnasFaltasMes(const QString& AMatricula, const QString& AAno, const QString& AMes)
{
    TDateTime primeiro, ultimo;
    MesDoTexto(AAno, AMes, primeiro, ultimo);
    TfDAC dac;
    const TJornadaSemanal jornada = RecuperaJornadaSemanal(dac, AMatricula);
    return HorasNoturnasDatas(jornada, DatasFaltas(dac, AMatricula, primeiro, ultimo));
}

double CalculaHorasNoturnasNaoTrabalhadasMes(const QString& AMatricula, const QString& AAno, const QString& AMes)
{
    TDateTime primeiro, ultimo;
    MesDoTexto(AAno, AMes, primeiro, ultimo);
    TfDAC dac;
    return HorasNoturnasPerdidas(dac, AMatricula, RecuperaJornadaSemanal(dac, AMatricula), ultimo + 1, primeiro,
                                 ultimo);
}

void CalculaAdicionalNoturnoJornada(const QString& AMatricula, const QString& AAno, const QString& AMes,
                                    QString& AResultado)
{
    TfDAC dac;
    CalculaAdicionalNoturnoJornada(dac, AMatricula, AAno, AMes, AResultado);
}

void CalculaAdicionalNoturnoJornada(TfDAC& dac, const QString& AMatricula, const QString& AAno,
                                    const QString& AMes, QString& AResultado)
{
    AResultado = QStringLiteral("0;0");
    TDateTime primeiro, ultimo;
    MesDoTexto(AAno, AMes, primeiro, ultimo);
    if (const std::optional<TRegJornadaDia> turno = RecuperaTurno1236(dac, AMatricula)) {
        const double horas = CalculaHorasNoturnasTurnos1236(dac, AMatricula, *turno, ultimo + 1, primeiro);
        if (horas <= 0) return;
        AResultado =
            AdicionalNoturnoTurnos1236(horas, dac.CalculaSalarioHora(AMatricula, DateToStr(primeiro), kUpdate));
        return;
    }
    const TJornadaSemanal jornada = RecuperaJornadaSemanal(dac, AMatricula);
    const double horasJornada = HorasNoturnasJornada(jornada);
    if (horasJornada == 0) return;
    const double previstas = HorasNoturnasPrevistasMes(jornada, RetornaAno(primeiro), RetornaMes(primeiro));
    const double faltas = HorasNoturnasPerdidas(dac, AMatricula, jornada, ultimo + 1, primeiro, ultimo);
    const double salarioHora = dac.CalculaSalarioHora(AMatricula, DateToStr(primeiro), kUpdate);
    AResultado = AdicionalNoturnoJornada(horasJornada, previstas, faltas, salarioHora);
}

double CalculaHorasNoturnasPrevistasPeriodo(const QString& AMatricula, TDateTime ADtFim, TDateTime ADtInicio)
{
    TfDAC dac;
    return HorasNoturnasPrevistasPeriodo(RecuperaJornadaSemanal(dac, AMatricula), ADtFim, ADtInicio);
}

double CalculaHorasNoturnasFaltasPeriodo(const QString& AMatricula, TDateTime ADtFim, TDateTime ADtInicio)
{
    TfDAC dac;
    const TJornadaSemanal jornada = RecuperaJornadaSemanal(dac, AMatricula);
    return HorasNoturnasDatas(jornada, DatasFaltas(dac, AMatricula, ADtInicio, ADtFim));
}

void CalculaAdicionalNoturnoJornadaPeriodo(const QString& AMatricula, QString& AResultado, TDateTime ADtFim,
                                           TDateTime ADtInicio)
{
    AResultado = QStringLiteral("0;0");
    TfDAC dac;
    if (const std::optional<TRegJornadaDia> turno = RecuperaTurno1236(dac, AMatricula)) {
        const double horas = CalculaHorasNoturnasTurnos1236(dac, AMatricula, *turno, ADtFim, ADtInicio);
        if (horas <= 0) return;
        AResultado =
            AdicionalNoturnoTurnos1236(horas, dac.CalculaSalarioHora(AMatricula, DateToStr(ADtInicio), kUpdate));
        return;
    }
    const TJornadaSemanal jornada = RecuperaJornadaSemanal(dac, AMatricula);
    const double horasJornada = HorasNoturnasJornada(jornada);
    if (horasJornada == 0) return;
    const int dias = int(std::trunc(ADtFim) - std::trunc(ADtInicio));
    const double previstas = HorasNoturnasPrevistasPeriodo(jornada, ADtFim, ADtInicio);
    const double faltas = HorasNoturnasPerdidas(dac, AMatricula, jornada, ADtFim, ADtInicio, ADtFim);
    const double salarioHora = dac.CalculaSalarioHora(AMatricula, DateToStr(ADtInicio), kUpdate);
    AResultado = AdicionalNoturnoJornadaPeriodo(horasJornada, dias, previstas, faltas, salarioHora);
}
