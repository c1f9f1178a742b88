#include "mediashoras.h"
#include "core/base/datas.h"
#include "core/base/numeros.h"
#include "platform/excecao.h"
#include <QDate>
#include <QSet>
#include <cmath>
#include <map>
#include <tuple>

namespace {

double Arredonda2(double v) { return ArredondaValor(v, 2); }

// Percentages are grouped by their value in hundredths, never by exact equality
// of doubles.
qint64 Centesimos(double percentual) { return qRound64(Arredonda2(percentual) * 100); }

double HorasMedias(double quantidade, double divisor)
{
    if (!(divisor > 0))
        throw Exception(QStringLiteral("Erro ao calcular médias: divisor inválido (%1)!")
                            .arg(FormataNumero(divisor, 2)));
    return quantidade / divisor;
}

QString PeriodoLinha(const QString& periodo) { return periodo.trimmed().toUpper(); }

} // namespace

QString FlagOJ394(const QString& oj394, int ano, int mes)
{
    const QString f = oj394.trimmed();
    if (f.isEmpty() || ano > 2023 || (ano == 2023 && mes > 2)) return QStringLiteral("0");
    return f;
}

double DivisorMedia(const QString& texto) { return StrToFloat(texto.trimmed()); }

int DivisorMediasMeses(TDateTime inicio, TDateTime fim)
{
    const int meses = (RetornaAno(fim) * 12 + RetornaMes(fim)) - (RetornaAno(inicio) * 12 + RetornaMes(inicio)) + 1;
    return std::max(meses, 0);
}

TDateTime MesReferenciaMedia(double salarioHora, TDateTime referencia, TDateTime fim)
{
    return PrimeiroDiaMes(salarioHora != 0 ? referencia : fim);
}

TRegArrayMediaHorasExtras MediaHorasExtrasGrupos(const QList<TRegLinhaHoraExtra>& linhas,
                                                 const TRegBaseMedia& base)
{
    struct Grupo {
        double qt = 0, vr = 0, dsr = 0;
    };
    std::map<std::pair<qint64, QString>, Grupo> grupos;
    for (const auto& l : linhas) {
        if (!(l.VrReflexoDSR > 0)) continue;
        const auto chave = std::make_pair(Centesimos(l.PcAdicional + l.PcNoturno), PeriodoLinha(l.Periodo));
        Grupo& g = grupos[chave];
        const double horas = HorasMedias(l.QtHoras, base.Divisor);
        const double valor = horas * (chave.first / 100.0 / 100.0 + 1) * base.SalarioHora;
        g.qt += horas;
        g.vr += valor;
        if (FlagOJ394(l.OJ394, l.Ano, l.Mes) == u"0") g.dsr += ReflexoDSR(valor, base.MesReferencia);
    }
    TRegArrayMediaHorasExtras r;
    for (const auto& [chave, g] : grupos) {
        r.Periodo << chave.second;
        r.Percentual << chave.first / 100.0;
        r.QtHoras << g.qt;
        r.VrHoras << Arredonda2(g.vr);
        r.VrDSR << Arredonda2(g.dsr);
    }
    return r;
}

TRegMediaHorasExtras MediaHorasExtrasDiurnasNoturnas(const QList<TRegLinhaHoraExtra>& linhas,
                                                     const TRegBaseMedia& base)
{
    // Hours are summed per percentage pair, month and flag first; a sum that is not
    // positive is left out.
    using Chave = std::tuple<QString, qint64, qint64, int, int, QString>;
    std::map<Chave, double> somas;
    for (const auto& l : linhas) {
        const QString periodo = PeriodoLinha(l.Periodo);
        if (!(l.VrReflexoDSR > 0) || (periodo != u"D" && periodo != u"N")) continue;
        somas[Chave(periodo, Centesimos(l.PcAdicional), Centesimos(l.PcNoturno), l.Ano, l.Mes,
                    l.OJ394.trimmed())] += l.QtHoras;
    }
    TRegMediaHorasExtras r;
    for (const auto& [chave, qt] : somas) {
        if (!(qt > 0)) continue;
        const auto& [periodo, pcAdicional, pcNoturno, ano, mes, oj394] = chave;
        const double horas = HorasMedias(qt, base.Divisor);
        const double valor = horas * ((pcAdicional + pcNoturno) / 100.0 / 100.0 + 1) * base.SalarioHora;
        const double dsr = FlagOJ394(oj394, ano, mes) == u"0" ? ReflexoDSR(valor, base.MesReferencia) : 0.0;
        if (periodo == u"D") {
            r.QtHorasDiurnas += horas;
            r.VrHorasDiurnas += valor;
            r.VrDSRDiurnas += dsr;
        } else {
            r.QtHorasNoturnas += horas;
            r.VrHorasNoturnas += valor;
            r.VrDSRNoturnas += dsr;
        }
    }
    for (double* v : {&r.QtHorasDiurnas, &r.VrHorasDiurnas, &r.VrDSRDiurnas, &r.QtHorasNoturnas,
                      &r.VrHorasNoturnas, &r.VrDSRNoturnas})
        *v = Arredonda2(*v);
    return r;
}

QList<int> MesesMediaAdicionalNoturno(TDateTime inicio, TDateTime fim)
{
    QList<int> meses;
    const QDate ultimo = ParaQDate(fim);
    for (QDate d = ParaQDate(inicio); d <= ultimo; d = d.addMonths(1)) meses << d.year() * 100 + d.month();
    return meses;
}

TRegMediaAdicionalNoturno MediaAdicionalNoturno(const QList<TRegLinhaAdicionalNoturno>& linhas,
                                                const TRegBaseMedia& base, TDateTime inicio,
                                                TDateTime fim)
{
    const QList<int> lista = MesesMediaAdicionalNoturno(inicio, fim);
    const QSet<int> meses(lista.begin(), lista.end());
    std::map<std::pair<qint64, QString>, double> trabalho;   // (percentage, flag) -> hours
    for (const auto& l : linhas) {
        if (!(l.VrReflexoDSR > 0) || !meses.contains(l.Ano * 100 + l.Mes)) continue;
        const qint64 pc = Centesimos(l.PcNoturno);
        if (pc == 0) continue;
        trabalho[{pc, FlagOJ394(l.OJ394, l.Ano, l.Mes)}] += l.QtHorasNoturnas;
    }
    TRegMediaAdicionalNoturno r;
    for (const auto& [chave, qt] : trabalho) {
        if (!(qt > 0)) continue;
        const double horas = HorasMedias(qt, base.Divisor);
        const double valor = base.SalarioHora * horas * (chave.first / 100.0) / 100.0;
        r.QtHoras += horas;
        r.VrAdicional += valor;
        if (chave.second == u"0") r.VrDSR += ReflexoDSR(valor, base.MesReferencia);
    }
    r.QtHoras = Arredonda2(r.QtHoras);
    r.VrAdicional = Arredonda2(r.VrAdicional);
    r.VrDSR = Arredonda2(r.VrDSR);
    return r;
}

void PeriodoMediasDecimo(int ano, TDateTime admissao, TDateTime& inicio, TDateTime& fim)
{
    inicio = std::max(PrimeiroDiaAno(ano), std::trunc(admissao));
    fim = UltimoDiaAno(ano);
}

TRegMediasDecimo DiferencaMediasDecimo(const TRegMediaHorasExtras& horasExtras,
                                       const TRegMediaAdicionalNoturno& adicional,
                                       const QList<TRegRubricaPagaDecimo>& pagas)
{
    TRegMediasDecimo r;
    static_cast<TRegMediaHorasExtras&>(r) = horasExtras;
    static_cast<TRegMediaAdicionalNoturno&>(r) = adicional;
    // Each item is taken off only while the average it pays is still positive.
    const auto desconta = [](double& valor, double pago, double* qt, double qtPaga) {
        if (!(valor > 0)) return;
        valor = Arredonda2(valor - pago);
        if (qt) *qt = Arredonda2(*qt - qtPaga);
    };
    for (const auto& p : pagas) {
        const QString id = p.IdRubrica.trimmed();
        if (id == u"1.013")
            desconta(r.VrHorasDiurnas, p.VrRubrica, &r.QtHorasDiurnas, p.QtHoras);
        else if (id == u"1.014")
            desconta(r.VrDSRDiurnas, p.VrRubrica, nullptr, 0);
        else if (id == u"1.015")
            desconta(r.VrHorasNoturnas, p.VrRubrica, &r.QtHorasNoturnas, p.QtHoras);
        else if (id == u"1.016")
            desconta(r.VrDSRNoturnas, p.VrRubrica, nullptr, 0);
        else if (id == u"1.017")
            desconta(r.VrAdicional, p.VrRubrica, &r.QtHoras, p.QtHoras);
        else if (id == u"1.018")
            desconta(r.VrDSR, p.VrRubrica, nullptr, 0);
    }
    return r;
}
