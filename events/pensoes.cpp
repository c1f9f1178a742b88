#include "events/pensoes.h"
#include "core/base/numeros.h"
#include "platform/excecao.h"
#include <algorithm>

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

namespace {

const QString kRegistrada = QStringLiteral("Registrada");

bool Devida(const TLinhaPensao* ordem, TMesAno mes, const char* indicador)
{
    return ordem && PensoesDevidas({*ordem}, mes.Ano, mes.Mes, QString::fromLatin1(indicador)).Quantidade > 0;
}

QList<TMesAno> Meses(const TPagamentosProcessados& p)
{
    QList<TMesAno> meses = p.Salarios + p.Decimos + p.Ferias;
    if (p.Rescisao > 0) meses << MesDe(p.Rescisao);
    return meses;
}

// What one month's payment withholds: the percentage and its base, or the fixed
// amount (the payroll reads the amount only without a percentage).
bool ValorMuda(const TLinhaPensao& antes, const TLinhaPensao& depois)
{
    const auto percentual = [](const TLinhaPensao& l) {
        return l.Percentual > 0 ? ArredondaValor(l.Percentual, 2) : 0.0;
    };
    const auto valor = [](const TLinhaPensao& l) { return l.Percentual > 0 ? 0.0 : ArredondaValor(l.Valor, 2); };
    const auto incidencia = [](const TLinhaPensao& l) {
        return l.Percentual > 0 ? l.Incidencia.trimmed().toUpper() : QString();
    };
    return percentual(antes) != percentual(depois) || valor(antes) != valor(depois) ||
           incidencia(antes) != incidencia(depois);
}

// The month of a date, or the next one when it does not fall on a first day: the
// first month whose first day is on or after it.
TMesAno MesNaoAntesDe(TDateTime data)
{
    const TMesAno m = MesDe(data);
    return DiaInteiro(data) > DiaInteiro(m.Inicio()) ? MesSeguinte(m) : m;
}

} // namespace

TPagamentosPensao ComparaPensao(const TPagamentosProcessados& pagos, const TLinhaPensao* antes,
                                const TLinhaPensao& depois)
{
    TPagamentosPensao r;
    using Lista = QList<TMesAno> TPagamentosProcessados::*;
    const auto separa = [&](const QList<TMesAno>& meses, const char* indicador, Lista lista) {
        for (const TMesAno& m : meses) {
            const bool antesDevida = Devida(antes, m, indicador), depoisDevida = Devida(&depois, m, indicador);
            if (antesDevida && depoisDevida) (r.Mantem.*lista) << m;
            else if (depoisDevida) (r.Passam.*lista) << m;
            else if (antesDevida) (r.Deixam.*lista) << m;
        }
    };
    separa(pagos.Salarios, "IC_SALARIO", &TPagamentosProcessados::Salarios);
    separa(pagos.Decimos, "IC_DECIMO", &TPagamentosProcessados::Decimos);
    separa(pagos.Ferias, "IC_FERIAS", &TPagamentosProcessados::Ferias);
    // The termination withholds on its salary part and on its 13th part: a part the
    // order comes into counts first, then a part it leaves.
    if (pagos.Rescisao > 0) {
        const TMesAno m = MesDe(pagos.Rescisao);
        bool passa = false, deixa = false, mantem = false;
        for (const char* indicador : {"IC_SALARIO", "IC_DECIMO"}) {
            const bool antesDevida = Devida(antes, m, indicador), depoisDevida = Devida(&depois, m, indicador);
            passa = passa || (depoisDevida && !antesDevida);
            deixa = deixa || (antesDevida && !depoisDevida);
            mantem = mantem || (antesDevida && depoisDevida);
        }
        if (passa) r.Passam.Rescisao = pagos.Rescisao;
        else if (deixa) r.Deixam.Rescisao = pagos.Rescisao;
        else if (mantem) r.Mantem.Rescisao = pagos.Rescisao;
    }
    return r;
}

TPagamentosProcessados PagamentosAlterados(const TPagamentosProcessados& pagos, const TLinhaPensao* antes,
                                           const TLinhaPensao& depois)
{
    const TPagamentosPensao c = ComparaPensao(pagos, antes, depois);
    TPagamentosProcessados r = c.Passam;
    const auto soma = [&r](const TPagamentosProcessados& p) {
        r.Salarios += p.Salarios;
        r.Decimos += p.Decimos;
        r.Ferias += p.Ferias;
        r.Rescisao = std::max(r.Rescisao, p.Rescisao);
    };
    soma(c.Deixam);
    // The kinds of pay move payments in or out; the amount and the name change
    // every payment the order stays due in.
    if (antes && (ValorMuda(*antes, depois) || BeneficiarioMuda(*antes, depois))) soma(c.Mantem);
    return r;
}

bool DescontoMuda(const TLinhaPensao& antes, const TLinhaPensao& depois)
{
    const auto tipos = [](const TLinhaPensao& l) {
        return l.IcSalario.trimmed() + u'|' + l.IcDecimo.trimmed() + u'|' + l.IcFerias.trimmed();
    };
    return ValorMuda(antes, depois) || tipos(antes) != tipos(depois);
}

bool BeneficiarioMuda(const TLinhaPensao& antes, const TLinhaPensao& depois)
{
    return antes.Beneficiario.trimmed() != depois.Beneficiario.trimmed() || antes.CPF.trimmed() != depois.CPF.trimmed();
}

TReativacaoPensao ReativacaoPensao(const TPagamentosProcessados& pagos, const TLinhaPensao& ordem)
{
    TLinhaPensao reativada = ordem;
    reativada.Situacao = kRegistrada;
    reativada.DtRef = EncodeDate(ordem.AnoInicio, ordem.MesInicio, 1);
    TReativacaoPensao r;
    r.SemPensao = ComparaPensao(pagos, &ordem, reativada).Passam;
    r.Desde = r.SemPensao.Vazio() ? std::max(TMesAno{ordem.AnoInicio, ordem.MesInicio}, MesNaoAntesDe(ordem.DtRef))
                                  : MesSeguinte(UltimoMesPagamentos(r.SemPensao));
    return r;
}

bool PensaoDevidaDesde(const TLinhaPensao& ordem, TMesAno mes)
{
    // Due over one run of months: from its start or its date, whichever the
    // situation reads, up to its event or for good. The earliest month from `mes`
    // on that either bound allows tells.
    const TMesAno candidatos[] = {std::max(mes, TMesAno{ordem.AnoInicio, ordem.MesInicio}),
                                  std::max(mes, MesNaoAntesDe(ordem.DtRef))};
    for (const TMesAno& m : candidatos)
        for (const char* indicador : {"IC_SALARIO", "IC_DECIMO", "IC_FERIAS"})
            if (Devida(&ordem, m, indicador)) return true;
    return false;
}

TMesAno MesSeguinte(TMesAno m) { return m.Mes == 12 ? TMesAno{m.Ano + 1, 1} : TMesAno{m.Ano, m.Mes + 1}; }

TMesAno UltimoMesPagamentos(const TPagamentosProcessados& p)
{
    const QList<TMesAno> meses = Meses(p);
    return meses.isEmpty() ? TMesAno{} : *std::max_element(meses.cbegin(), meses.cend());
}

} // namespace calculo
