#include "events/acordos.h"
#include "core/base/numeros.h"
#include <cmath>

namespace calculo {

TReducaoJornada CalculaReducao(double salario, double cargaSemanal, double percentual)
{
    TReducaoJornada r;
    const double fator = 1 - percentual / 100;
    r.CargaMensalAtual = cargaSemanal * 5;
    r.SalarioReduzido = ArredondaValor(fator * salario, 2);
    r.CargaMensalReduzida = fator * r.CargaMensalAtual;
    return r;
}

const std::vector<TProgramaEmergencial>& ProgramasEmergenciais()
{
    static const std::vector<TProgramaEmergencial> programas = {
        {QStringLiteral("Lei nº 14.020/2020"), EncodeDate(2020, 4, 1), EncodeDate(2020, 12, 31)},
        {QStringLiteral("MP nº 1.045/2021"), EncodeDate(2021, 4, 28), EncodeDate(2021, 8, 25)},
    };
    return programas;
}

bool AcordoDentroDeUmPrograma(TDateTime inicio, TDateTime fim)
{
    const double de = std::floor(inicio), ate = std::floor(fim);
    for (const TProgramaEmergencial& p : ProgramasEmergenciais())
        if (de >= std::floor(p.Inicio) && ate <= std::floor(p.Fim)) return true;
    return false;
}

QString PerguntaAcordoForaDosProgramas(bool reducao, TDateTime inicio, TDateTime fim)
{
    QStringList programas;
    for (const TProgramaEmergencial& p : ProgramasEmergenciais())
        programas << QStringLiteral("%1 (%2 a %3)").arg(p.Lei, DateToStr(p.Inicio), DateToStr(p.Fim));
    return QStringLiteral("O acordo de %1 a %2 fica fora dos programas emergenciais de suspensão de contrato e "
                          "redução de jornada: %3. Fora deles o salário é devido por inteiro, e este acordo %4 na "
                          "folha. Grave-o só se um novo programa (Lei nº 14.437/2022) o permitir.\n\nGravar o acordo?")
        .arg(DateToStr(inicio), DateToStr(fim), programas.join(QStringLiteral(" e ")),
             reducao ? QStringLiteral("reduzirá o salário pago") : QStringLiteral("suspenderá o salário desses dias"));
}

} // namespace calculo
