#include "events/pensoes.h"
#include "core/base/numeros.h"
#include "platform/excecao.h"

namespace calculo {

TPensaoNormalizada NormalizaPensao(const TPensaoInformada& informada)
{
    TPensaoNormalizada r;
    r.Pensao = informada;
    if (informada.Percentual > 0) {
        r.Pensao.Valor = 0;
    } else if (informada.Valor > 0) {
        r.Pensao.Percentual = 0;
    } else {
        return r;
    }
    r.Pensao.IcSalario = QStringLiteral("S");
    r.Valida = true;
    return r;
}

std::pair<int, int> MesEventoProposto(TDateTime hoje)
{
    int ano = 0, mes = 0, dia = 0;
    DecodeDate(hoje, ano, mes, dia);
    return mes == 1 ? std::pair{12, ano - 1} : std::pair{mes - 1, ano};
}

TDateTime InicioPensao(const QString& ano, const QString& mes)
{
    int a = 0, m = 0;
    if (!TryStrToInt(ano.trimmed(), a) || !TryStrToInt(mes.trimmed(), m) || a < 1000 || a > 9999 || m < 1 || m > 12)
        throw Exception(QStringLiteral("Erro em edMesInicioExit!"));
    return EncodeDate(a, m, 1);
}

} // namespace calculo
