#include "registers/calculos/limitesdependente.h"
#include "core/calculo/calculosestatutarios.h"

const QStringList& TiposDependente()
{
    static const QStringList t = {
        QStringLiteral("01 - Cônjuge"),
        QStringLiteral("02 - Companheiro(a) com o(a) qual tenha filho ou viva há mais de 5 (cinco) anos"),
        QStringLiteral("03 - Filho(a) ou enteado(a) até 21 (vinte e um) anos"),
        QStringLiteral("04 - Filho(a) ou enteado(a) universitário(a) ou cursando escola técnica de 2º grau, até 24 "
                       "(vinte e quatro) anos"),
        QStringLiteral("05 - Filho(a) ou enteado(a) em qualquer idade, quando incapacitado física e/ou mentalmente "
                       "para o trabalho"),
        QStringLiteral("06 - Irmão(ã), neto(a) ou bisneto(a) sem arrimo dos pais, do(a) qual detenha a guarda "
                       "judicial, até 21 (vinte e um) anos"),
        QStringLiteral("07 - Irmão(ã), neto(a) ou bisneto(a) sem arrimo dos pais, com idade até 24 anos, se estiver "
                       "cursando estabelecimento de nível superior ou escola técnica de 2º grau, desde que tenha "
                       "detido sua guarda judicial até os 21 anos"),
        QStringLiteral("08 - Irmão(ã), neto(a) ou bisneto(a) sem arrimo dos pais, do(a) qual detenha a guarda "
                       "judicial, em qualquer idade, quando incapacitado física e/ou mentalmente para o trabalho"),
        QStringLiteral("09 - Pais, avós e bisavós"),
        QStringLiteral("10 - Menor pobre, até 21 (vinte e um) anos, que crie e eduque e do qual detenha a guarda "
                       "judicial"),
        QStringLiteral("11 - A pessoa absolutamente incapaz, da qual seja tutor ou curador"),
        QStringLiteral("12 - Ex-cônjuge que receba pensão de alimentos"),
    };
    return t;
}

QDate DiaAnteriorAniversario(const QDate& nascimento, int idade)
{
    if (!nascimento.isValid()) return {};
    // addMonths keeps the day or falls back to the month's last day.
    return nascimento.addMonths(idade * 12).addDays(-1);
}

TLimitesDependente LimitesDependente(const QString& tipo, const QDate& nascimento)
{
    struct Idades {
        const char* codigo;
        int ir, sf;
    };
    static const Idades idades[] = {
        {"03", 21, 14}, {"04", 24, 14}, {"05", -1, -1}, {"06", 21, 0}, {"07", 24, 0}, {"10", 21, 0},
    };
    TLimitesDependente r;
    const QString codigo = tipo.left(2);
    for (const Idades& i : idades)
        if (codigo == QLatin1String(i.codigo)) {
            r.IdadeIR = i.ir;
            r.IdadeSF = i.sf;
        }
    if (r.IdadeIR != -1) r.DataIR = calculo::UltimoDiaDependenteIR(nascimento, r.IdadeIR);
    if (r.IdadeSF > 0) r.DataSF = DiaAnteriorAniversario(nascimento, r.IdadeSF);
    return r;
}
