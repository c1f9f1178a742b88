/*
 * Holds the example schedules and checks the times typed for a normal week or a 12x36 shift. Days
 * run from 0 (Sunday) to 6 and index the week directly, while columns, shifts and examples are
 * numbered from 1 and are shifted by one before they index a table. Lengths come from
 * CalculaMinutosEntreHoras, whose result is used here as hours. The checks report through their
 * return value; an unknown example or column number raises, except in ColunaJornada.
 */
#include "registers/calculos/registrojornada.h"
#include "core/base/numeros.h"
#include "platform/excecao.h"
#include <array>

namespace {

const std::array<QString, 7> kDias = {
    QStringLiteral("Domingo"), QStringLiteral("Segunda"), QStringLiteral("Terça"), QStringLiteral("Quarta"),
    QStringLiteral("Quinta"),  QStringLiteral("Sexta"),   QStringLiteral("Sábado")};

const std::array<QString, 4> kColunas = {QStringLiteral("ENT_1"), QStringLiteral("SAI_1"), QStringLiteral("ENT_2"),
                                         QStringLiteral("SAI_2")};

// One row serves Monday to Friday with its two shifts and Saturday with its single one. The texts
// are read back with fromLatin1, so they have to stay plain ASCII.
struct Exemplo {
    const char* legenda;
    const char* e1;
    const char* s1;
    const char* e2;
    const char* s2;
    const char* e1Sabado;   // empty: Saturday off
    const char* s1Sabado;
};

const Exemplo kDiurnas[kExemplosJornada] = {
    {"Exemplo 1 - 44 horas", "08:00", "12:00", "13:00", "17:00", "08:00", "12:00"},
    {"Exemplo 2 - 44 horas", "08:00", "12:00", "14:00", "18:00", "08:00", "12:00"},
    {"Exemplo 3 - 44 horas", "09:00", "13:00", "14:00", "18:00", "09:00", "13:00"},
    {"Exemplo 4 - 40 horas", "08:00", "12:00", "14:00", "18:00", "", ""},
    {"Exemplo 5 - 40 horas", "09:00", "13:00", "14:00", "18:00", "", ""},
};

const Exemplo kNoturnas[kExemplosJornada] = {
    {"Exemplo 1 - 44 horas", "22:00", "01:30", "02:30", "06:00", "22:00", "01:30"},
    {"Exemplo 2 - 44 horas", "22:00", "02:00", "03:00", "06:00", "22:00", "01:30"},
    {"Exemplo 3 - 40 horas", "22:00", "01:30", "02:30", "06:00", "", ""},
    {"Exemplo 4 - 40 horas", "22:00", "02:00", "03:00", "06:00", "", ""},
    {"Exemplo 5 - 40 horas", "22:00", "01:00", "02:00", "06:00", "", ""},
};

const char* const k1236[kExemplos1236][2] = {
    {"05:00", "17:00"}, {"06:00", "18:00"}, {"07:00", "19:00"}, {"08:00", "20:00"},
    {"09:00", "21:00"}, {"10:00", "22:00"}, {"17:00", "05:00"}, {"18:00", "06:00"},
    {"19:00", "07:00"}, {"20:00", "08:00"}, {"21:00", "09:00"}, {"22:00", "10:00"},
};

// The range is checked before the number indexes either table, so both the week and its caption
// refuse an unknown example in the same way.
const Exemplo& ExemploDe(TExemploJornada tipo, int numero)
{
    if (numero < 1 || numero > kExemplosJornada) throw Exception(QStringLiteral("Exemplo de jornada inexistente!"));
    return tipo == TExemploJornada::Diurna ? kDiurnas[numero - 1] : kNoturnas[numero - 1];
}

} // namespace

QString NomeDiaJornada(int dia) { return dia >= 0 && dia < 7 ? kDias[dia] : QString(); }

QString ColunaJornada(int coluna) { return coluna >= 1 && coluna <= 4 ? kColunas[coluna - 1] : QString(); }

// Answers a reference into the day itself, so an assignment to the result changes the schedule. A
// column outside 1 to 4 has nothing to refer to and raises, where ColunaJornada answers an empty
// name.
QString& HorarioJornada(TRegJornadaDia& dia, int coluna)
{
    switch (coluna) {
    case 1: return dia.Ent1;
    case 2: return dia.Sai1;
    case 3: return dia.Ent2;
    case 4: return dia.Sai2;
    }
    throw Exception(QStringLiteral("Coluna de jornada inexistente!"));
}

const QString& HorarioJornada(const TRegJornadaDia& dia, int coluna)
{
    // The cast only selects the overload above, which writes nothing; the caller gets the time
    // back as const.
    return HorarioJornada(const_cast<TRegJornadaDia&>(dia), coluna);
}

double CalculaCargaHorariaSemanal(const TJornadaSemanal& jornada)
{
    double total = 0;
    for (const TRegJornadaDia& d : jornada)
        total += CalculaMinutosEntreHoras(d.Ent1, d.Sai1) + CalculaMinutosEntreHoras(d.Ent2, d.Sai2);
    return total;
}

QString TextoCargaHoraria(double horas)
{
    // Fifteen significant digits: what a double holds without showing its noise.
    return QString::number(horas, 'g', 15).replace(u'.', u',');
}

// The rounding keeps the noise of a sum of fractions from counting as excess: 44.00001 becomes 44
// and passes, 44.0001 does not.
bool CargaSemanalExcedida(double horas) { return ArredondaValor(horas, 4) > 44; }

TJornadaSemanal ExemploJornadaNormal(TExemploJornada tipo, int numero)
{
    const Exemplo& e = ExemploDe(tipo, numero);
    TJornadaSemanal j;
    // Day 0 is not assigned, which leaves Sunday off.
    for (int dia = 1; dia <= 5; ++dia)
        j[dia] = {QString::fromLatin1(e.e1), QString::fromLatin1(e.s1), QString::fromLatin1(e.e2),
                  QString::fromLatin1(e.s2)};
    j[6] = {QString::fromLatin1(e.e1Sabado), QString::fromLatin1(e.s1Sabado), {}, {}};
    return j;
}

QString LegendaExemploJornada(TExemploJornada tipo, int numero)
{
    return QString::fromLatin1(ExemploDe(tipo, numero).legenda);
}

bool EntradaSaidaCompativeis(const QString& entrada, const QString& saida)
{
    return entrada.trimmed().isEmpty() == saida.trimmed().isEmpty();
}

TFalhaJornada VerificaJornadaSemanal(const TJornadaSemanal& jornada)
{
    for (int dia = 0; dia < 7; ++dia)
        for (int turno = 1; turno <= 2; ++turno) {
            // Shift 1 reads columns 1 and 2, shift 2 columns 3 and 4: the entry is the odd column
            // and the exit the even one after it.
            const QString& e = HorarioJornada(jornada[dia], 2 * turno - 1);
            const QString& s = HorarioJornada(jornada[dia], 2 * turno);
            if (!EntradaSaidaCompativeis(e, s)) return {dia, turno, e.trimmed().isEmpty()};
        }
    return {};
}

double CargaHorariaDiaria1236(const QString& entrada, const QString& saida)
{
    // One minute is about 0.017 of an hour, so two decimals still tell it apart: a shift of 11 h
    // 59 min gives 11.98 and is refused as short of 12.
    return ArredondaValor(CalculaMinutosEntreHoras(entrada.trimmed(), saida.trimmed()), 2);
}

double CargaHorariaSemanal1236(double diaria) { return ArredondaValor(diaria * 3, 4); }

QString VerificaCargaDiaria1236(const QString& entrada, const QString& saida)
{
    const double diaria = CargaHorariaDiaria1236(entrada, saida);
    // A length of 0 alone does not tell an empty shift from 07:00 to 07:00; this flag does, so the
    // first passes and the second is refused.
    const bool preenchido = !entrada.trimmed().isEmpty() && !saida.trimmed().isEmpty();
    if (diaria > 12)
        return QStringLiteral("Carga horária diária (") + TextoCargaHoraria(diaria) +
               QStringLiteral(") superior a 12 horas! Verifique.");
    if (diaria < 12 && (diaria != 0 || preenchido))
        return QStringLiteral("Carga horária diária (") + TextoCargaHoraria(diaria) +
               QStringLiteral(") inferior a 12 horas! Verifique.");
    return {};
}

THorario1236 Exemplo1236(int numero)
{
    if (numero < 1 || numero > kExemplos1236) throw Exception(QStringLiteral("Exemplo de jornada inexistente!"));
    return {QString::fromLatin1(k1236[numero - 1][0]), QString::fromLatin1(k1236[numero - 1][1])};
}

QString LegendaExemplo1236(int numero)
{
    const THorario1236 h = Exemplo1236(numero);
    return QStringLiteral("Exemplo %1 (%2 às %3)").arg(numero).arg(h.Entrada, h.Saida);
}
