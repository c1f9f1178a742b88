#include "timekeeping/calculos/atrasoponto.h"
#include "core/base/numeros.h"
#include <cmath>

QString OcorrenciaDiaAtraso(const TFatosDia& fatos)
{
    TFatosDia semFalta = fatos;
    semFalta.Falta = false;
    const QString o = OcorrenciaDia(semFalta);
    return fatos.Falta && o != Ocorrencia::Repouso ? Ocorrencia::Falta : o;
}

TTotaisAtraso CalculaTotaisAtraso(const QList<TDiaPonto>& dias)
{
    TTotaisAtraso t;
    const TTotaisRegistro r = CalculaTotaisRegistro(dias);
    t.HorasPrevistas = r.HorasPrevistas;
    t.HorasRealizadas = r.HorasRealizadas;
    t.SaldoHoras = r.SaldoHoras;
    double atraso = t.SaldoHoras < 0 ? -t.SaldoHoras : 0;
    if (atraso <= 0) return t;
    for (const TDiaPonto& d : dias) {
        // Two-decimal hours: the differences are rounded so binary noise cannot
        // push 0,08 past the tolerance.
        const double d1 = ArredondaValor(std::fabs(d.HoPrevistas1 - d.HoRealizadas1), 2);
        const double d2 = ArredondaValor(std::fabs(d.HoPrevistas2 - d.HoRealizadas2), 2);
        if (d1 <= kToleranciaAtraso && d2 <= kToleranciaAtraso) atraso -= d1 + d2;
    }
    atraso = ArredondaValor(atraso, 2);
    // Differences given back beyond the shortfall are no lateness.
    t.SaldoHorasTolerancia = atraso > 0 ? -atraso : 0;
    return t;
}

TCoresDia CoresDiaAtraso(const QString& ocorrencia, double saldo1, double saldo2)
{
    TCoresDia c = CoresDiaPonto(ocorrencia, QString(), 0, 0);
    if (saldo1 != 0 || saldo2 != 0) {
        c.Fundo = QColor(0xFF, 0x00, 0xFF);
        c.Fonte = Qt::black;
    }
    return c;
}
