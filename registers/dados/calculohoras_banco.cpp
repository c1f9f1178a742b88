#include "calculohoras_banco.h"
#include "core/base/datas.h"
#include "core/base/numeros.h"
#include "core/dac/udac.h"
#include <cmath>

namespace {

const QString kUpdate = QStringLiteral("Update");

QList<TDateTime> DatasFaltas(TfDAC& dac, const QString& AMatricula, TDateTime inicio, TDateTime fim)
{
    std::unique_ptr<TADQuery> q;
    dac.InstanciaQuery(q, kUpdate, true);
    q->SetSQLText(QStringLiteral("select DATA from FALTA where MATRICULA = ? and DATA between ? and ?"));
    // Bound, so a run of many employees parses the text once.
    q->Parametros = {ChaveSQL(AMatricula).toLongLong(), double(std::trunc(inicio)), double(std::trunc(fim))};
    q->Reutiliza = true;
    q->Open();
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

} // namespace

TJornadaSemanal RecuperaJornadaSemanal(TfDAC& dac, const QString& AMatricula)
{
    TJornadaSemanal jornada;
    std::unique_ptr<TADQuery> q;
    dac.InstanciaQuery(q, kUpdate, true);
    q->SetSQLText(QStringLiteral("select DIA_SEMANA, ENT_1, SAI_1, ENT_2, SAI_2 from JORNADA where MATRICULA = ?"));
    q->Parametros = {ChaveSQL(AMatricula).toLongLong()};
    q->Reutiliza = true;
    q->Open();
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
    const TJornadaSemanal jornada = RecuperaJornadaSemanal(dac, AMatricula);
    const double horasJornada = HorasNoturnasJornada(jornada);
    if (horasJornada == 0) return;
    const double previstas = HorasNoturnasPrevistasMes(jornada, RetornaAno(primeiro), RetornaMes(primeiro));
    const double faltas = HorasNoturnasDatas(jornada, DatasFaltas(dac, AMatricula, primeiro, ultimo));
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
    const TJornadaSemanal jornada = RecuperaJornadaSemanal(dac, AMatricula);
    const double horasJornada = HorasNoturnasJornada(jornada);
    if (horasJornada == 0) return;
    const int dias = int(std::trunc(ADtFim) - std::trunc(ADtInicio));
    const double previstas = HorasNoturnasPrevistasPeriodo(jornada, ADtFim, ADtInicio);
    const double faltas = HorasNoturnasDatas(jornada, DatasFaltas(dac, AMatricula, ADtInicio, ADtFim));
    const double salarioHora = dac.CalculaSalarioHora(AMatricula, DateToStr(ADtInicio), kUpdate);
    AResultado = AdicionalNoturnoJornadaPeriodo(horasJornada, dias, previstas, faltas, salarioHora);
}
