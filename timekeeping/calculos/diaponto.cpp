#include "timekeeping/calculos/diaponto.h"
#include "registers/calculos/calculohoras.h"
#include "core/base/numeros.h"

namespace {

// Hours of one period as the typed times give them.
struct TApurado {
    bool Trabalhado = false;   // both times typed
    QString Entrada, Saida;
    double Realizadas = 0;
    double Diurnas = 0, Noturnas = 0, DiurnasDobradas = 0, NoturnasDobradas = 0;
};

double Horas(double v)
{
    const double r = ArredondaValor(v, 2);
    return r < 0 ? 0 : r;
}

// The kind of split of a pair: "Noturno" when it continues night work, which
// keeps its hours after 05:00 at night; otherwise the clock decides.
QString TipoSeparacao(bool continuaNoturno)
{
    return continuaNoturno ? QStringLiteral("Noturno") : QStringLiteral("Diurno");
}

// A first pair that runs past 22:00 has begun the night's work; a second pair that
// starts before 05:00 (or from 22:00) goes on with it.
bool ContinuaNoturno(const QString& ent1, const QString& sai1, const QString& ent2)
{
    if (ent1.trimmed().isEmpty() || sai1.trimmed().isEmpty() || ent2.trimmed().isEmpty()) return false;
    const double inicio = CalculaMinutosEntreHoras(QStringLiteral("00:00"), ent1.trimmed());
    const double fim = inicio + CalculaMinutosEntreHoras(ent1.trimmed(), sai1.trimmed());
    QString classe;
    RetornaPeriodoHora(ent2.trimmed(), classe);
    return fim > 22 && classe == QLatin1String("Noturno");
}

TApurado ApuraPeriodo(const QString& ocorrencia, QString entNor, QString saiNor, const QString& entReg,
                      const QString& saiReg, QString& prvPeriodo, bool planoContinuaNoturno,
                      bool continuaNoturno)
{
    TApurado a;
    a.Entrada = entReg.trimmed();
    a.Saida = saiReg.trimmed();
    RetornaPeriodoHora(a.Entrada, prvPeriodo);   // an empty entry keeps the class of the last one
    // A period without plan takes the typed times as its plan, and all of it is overtime.
    bool semPlano = false;
    if (entNor.trimmed().isEmpty()) {
        entNor = a.Entrada;
        semPlano = true;
    }
    if (saiNor.trimmed().isEmpty()) {
        saiNor = a.Saida;
        semPlano = true;
    }
    // Each pair is split by its own clock times: an early entry makes neither its own
    // hours after 05:00 nor those of the plan night.
    double pd = 0, pn = 0;
    SeparaHorasDiurnasNoturnas(entNor.trimmed(), saiNor.trimmed(), pd, TipoSeparacao(planoContinuaNoturno), pn);
    if (a.Entrada.isEmpty() || a.Saida.isEmpty()) return a;

    a.Trabalhado = true;
    double rd = 0, rn = 0;
    SeparaMinutosDiurnosNoturnos(a.Entrada, a.Saida, rd, TipoSeparacao(continuaNoturno), rn);
    double dd = 0, dn = 0;
    if (!ocorrencia.trimmed().isEmpty()) {
        // A day without planned work pays every hour worked doubled.
        dd = rd;
        dn = rn;
        rd = 0;
        rn = 0;
    }
    if (semPlano) pd = pn = 0;
    // Kind by kind: the planned day hours count against both day kinds, the planned
    // night hours against both night kinds.
    a.Realizadas = Horas(rd + dd + rn + dn);
    a.Diurnas = Horas(rd > 0 ? rd - pd : 0);
    a.DiurnasDobradas = Horas(dd > 0 ? dd - pd : 0);
    a.Noturnas = Horas(rn > 0 ? rn - pn : 0);
    a.NoturnasDobradas = Horas(dn > 0 ? dn - pn : 0);
    return a;
}

bool UmDe(const QString& texto, std::initializer_list<QString> valores)
{
    const QString t = texto.trimmed();
    for (const QString& v : valores)
        if (t == v) return true;
    return false;
}

// Dated gates of the time cards.
struct TMarcoLegal {
    int Ano, Mes, Dia;
};
constexpr TMarcoLegal kPec66 = {2013, 4, 1};    // domestic overtime (PEC 66/2012)
constexpr TMarcoLegal kLei150 = {2015, 6, 1};   // hour bank (Lei 150/2015)

const QColor kAmarelo(0xFF, 0xFF, 0x00);
const QColor kAzulCeu(0xA6, 0xCA, 0xF0);
const QColor kVermelho(0xFF, 0x00, 0x00);
const QColor kVerdeDinheiro(0xC0, 0xDC, 0xC0);
const QColor kPrata(0xC0, 0xC0, 0xC0);
const QColor kFucsia(0xFF, 0x00, 0xFF);

} // namespace

QString OcorrenciaDia(const TFatosDia& f)
{
    QString r;
    if (f.Ferias) r = Ocorrencia::Ferias;
    if (f.Auxilio) r = Ocorrencia::Auxilio;
    if (f.Licenca) r = Ocorrencia::Licenca;
    if (r.isEmpty()) {
        if (f.Feriado) r = Ocorrencia::Feriado;
        if (f.SemJornada) r = Ocorrencia::Repouso;
    }
    if (f.Falta) r = Ocorrencia::Falta;
    return r;
}

void TornaDiaFalta(TDiaPonto& dia)
{
    dia.Ocorrencia = Ocorrencia::Falta;
    for (QString* hora : {&dia.EntNor1, &dia.SaiNor1, &dia.EntNor2, &dia.SaiNor2, &dia.EntReg1, &dia.SaiReg1,
                          &dia.EntReg2, &dia.SaiReg2})
        hora->clear();
    for (double* horas : {&dia.HoPrevistas1, &dia.HoPrevistas2, &dia.HoRealizadas1, &dia.HoRealizadas2,
                           &dia.SaldoHoras1, &dia.SaldoHoras2, &dia.HeDiurnas, &dia.HeNoturnas,
                           &dia.HeDiurnasDobradas, &dia.HeNoturnasDobradas})
        *horas = 0;
    if (dia.Situacao.trimmed() == SituacaoDia::BancoHoras) dia.Situacao.clear();
}

void ApuraPeriodo1(const TPainelDia& painel, TDiaPonto& dia, QString& prvPeriodo)
{
    const TApurado a = ApuraPeriodo(painel.Ocorrencia, painel.EntNor1, painel.SaiNor1, painel.EntReg1,
                                    painel.SaiReg1, prvPeriodo, false, false);
    dia.Ocorrencia = painel.Ocorrencia;
    if (!a.Trabalhado) {
        // An untyped morning is a shortfall of its planned hours, as an untyped
        // afternoon is: the month's lateness and balance both count it.
        dia.EntReg1.clear();
        dia.SaiReg1.clear();
        dia.HoRealizadas1 = 0;
        dia.SaldoHoras1 = ArredondaValor(0 - dia.HoPrevistas1, 2);
        dia.HeDiurnas = dia.HeNoturnas = dia.HeDiurnasDobradas = dia.HeNoturnasDobradas = 0;
        return;
    }
    dia.EntReg1 = a.Entrada;
    dia.SaiReg1 = a.Saida;
    dia.HoRealizadas1 = a.Realizadas;
    dia.SaldoHoras1 = ArredondaValor(dia.HoRealizadas1 - dia.HoPrevistas1, 2);
    dia.HeDiurnas = a.Diurnas;
    dia.HeNoturnas = a.Noturnas;
    dia.HeDiurnasDobradas = a.DiurnasDobradas;
    dia.HeNoturnasDobradas = a.NoturnasDobradas;
    if (dia.SaldoHoras1 == 0) dia.Situacao.clear();
}

void ApuraPeriodo2(const TPainelDia& painel, TDiaPonto& dia, QString& prvPeriodo)
{
    const TApurado a =
        ApuraPeriodo(painel.Ocorrencia, painel.EntNor2, painel.SaiNor2, painel.EntReg2, painel.SaiReg2, prvPeriodo,
                     ContinuaNoturno(painel.EntNor1, painel.SaiNor1, painel.EntNor2),
                     ContinuaNoturno(painel.EntReg1, painel.SaiReg1, painel.EntReg2));
    dia.Ocorrencia = painel.Ocorrencia;
    if (!a.Trabalhado) {
        dia.EntReg2.clear();
        dia.SaiReg2.clear();
        dia.HoRealizadas2 = 0;
        dia.SaldoHoras2 = ArredondaValor(0 - dia.HoPrevistas2, 2);
        return;
    }
    dia.EntReg2 = a.Entrada;
    dia.SaiReg2 = a.Saida;
    // Two decimals as period 1: that is what the month keeps when it is saved.
    dia.HoRealizadas2 = a.Realizadas;
    dia.SaldoHoras2 = ArredondaValor(dia.HoRealizadas2 - dia.HoPrevistas2, 2);
    dia.HeDiurnas = ArredondaValor(dia.HeDiurnas + a.Diurnas, 2);
    dia.HeNoturnas = ArredondaValor(dia.HeNoturnas + a.Noturnas, 2);
    dia.HeDiurnasDobradas = ArredondaValor(dia.HeDiurnasDobradas + a.DiurnasDobradas, 2);
    dia.HeNoturnasDobradas = ArredondaValor(dia.HeNoturnasDobradas + a.NoturnasDobradas, 2);
    if (dia.SaldoHoras2 == 0) dia.Situacao.clear();
}

TTotaisRegistro CalculaTotaisRegistro(const QList<TDiaPonto>& dias)
{
    TTotaisRegistro t;
    for (const TDiaPonto& d : dias) {
        t.HorasPrevistas += d.HoPrevistas1 + d.HoPrevistas2;
        t.HorasRealizadas += d.HoRealizadas1 + d.HoRealizadas2;
    }
    t.HorasPrevistas = ArredondaValor(t.HorasPrevistas, 2);
    t.HorasRealizadas = ArredondaValor(t.HorasRealizadas, 2);
    t.SaldoHoras = ArredondaValor(t.HorasRealizadas - t.HorasPrevistas, 2);
    return t;
}

bool DiaEditavel(const TDiaPonto& dia)
{
    if (UmDe(dia.Ocorrencia, {Ocorrencia::Ferias, Ocorrencia::Compensado, Ocorrencia::Licenca, Ocorrencia::Auxilio,
                              Ocorrencia::Falta}))
        return false;
    return !UmDe(dia.Situacao, {SituacaoDia::Compensado, SituacaoDia::Lancado});
}

bool DiaAceitaBancoHoras(const TDiaPonto& dia)
{
    return !UmDe(dia.Situacao, {SituacaoDia::Compensado, SituacaoDia::Lancado});
}

TAlternanciaBanco AlternaBancoHoras(const TDiaPonto& dia)
{
    TAlternanciaBanco r;
    r.Situacao = dia.Situacao;
    if (DiaInteiro(dia.Data) < DiaInteiro(InicioBancoHoras())) {
        r.Mensagem = QStringLiteral("Data incompatível com a Lei Complementar nº 150/2015");
        return r;
    }
    r.Situacao = dia.Situacao.trimmed() == SituacaoDia::BancoHoras ? QString() : SituacaoDia::BancoHoras;
    // Only hours worked beyond the plan can go to the bank.
    if (!(dia.SaldoHoras1 > 0 || dia.SaldoHoras2 > 0)) r.Situacao.clear();
    return r;
}

TDateTime InicioCartaoPonto() { return EncodeDate(kPec66.Ano, kPec66.Mes, kPec66.Dia); }
TDateTime InicioBancoHoras() { return EncodeDate(kLei150.Ano, kLei150.Mes, kLei150.Dia); }

TVerificacaoMes VerificaMesPonto(int mes, int ano)
{
    TVerificacaoMes v;
    if (mes < 1 || mes > 12) {
        v.Mensagem = QStringLiteral("Mês inconsistente!");
        return v;
    }
    TDateTime primeiro = 0;
    if (ano == 0 || !TryEncodeDate(ano, mes, 1, primeiro)) {
        v.Mensagem = QStringLiteral("Ano inconsistente!");
        v.FocoNoAno = true;
        return v;
    }
    if (primeiro < InicioCartaoPonto()) v.Mensagem = QStringLiteral("Mês ou Ano inconsistente com a PEC 66/2012");
    return v;
}

void MesAnteriorPonto(TDateTime hoje, int& mes, int& ano)
{
    int dia = 0;
    DecodeDate(hoje, ano, mes, dia);
    if (--mes == 0) {
        mes = 12;
        --ano;
    }
}

TCoresDia CoresDiaPonto(const QString& ocorrencia, const QString& situacao, double saldo1, double saldo2)
{
    TCoresDia c;
    auto pinta = [&c](const QColor& fundo, const QColor& fonte = Qt::black) {
        c.Fundo = fundo;
        c.Fonte = fonte;
    };
    if (UmDe(ocorrencia, {Ocorrencia::Repouso, Ocorrencia::Folga})) pinta(kAmarelo);
    if (UmDe(ocorrencia, {Ocorrencia::Feriado})) pinta(kAzulCeu);
    if (UmDe(ocorrencia, {Ocorrencia::Ferias, Ocorrencia::Auxilio, Ocorrencia::Licenca, Ocorrencia::Falta}))
        pinta(kVermelho, Qt::white);
    if (UmDe(ocorrencia, {Ocorrencia::FeriadoCompensado, Ocorrencia::Compensado})) pinta(kVerdeDinheiro);
    if (UmDe(situacao, {SituacaoDia::Compensado, SituacaoDia::Lancado})) pinta(kVerdeDinheiro);
    if (saldo1 != 0 || saldo2 != 0) pinta(kPrata);
    if (UmDe(situacao, {SituacaoDia::BancoHoras})) pinta(kFucsia);
    return c;
}
