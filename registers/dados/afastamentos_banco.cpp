#include "registers/dados/afastamentos_banco.h"
#include "core/base/datas.h"
#include "core/dac/udac.h"
#include "registers/dados/feriados_banco.h"
#include "registers/dados/leiturabanco.h"
#include <algorithm>
#include <cmath>

namespace {

const QString kLeitura = QStringLiteral("Default");

QVariant Data(TDateTime d) { return double(DiaInteiro(d)); }

} // namespace

bool TAfastamentoRegistrado::ForaDoSalario() const
{
    switch (Tipo) {
    case TTipo::Ferias:
    case TTipo::AuxilioDoenca:
    case TTipo::LicencaMaternidade:
        return true;
    case TTipo::Licenca:
        return TipoLicenca == u"01" || TipoLicenca == u"21";
    default:
        return false;
    }
}

QString TAfastamentoRegistrado::Descricao() const
{
    const QString periodo = DiaInteiro(Fim) >= DiaInteiro(calculo::FimAfastamentoAberto())
                                ? QStringLiteral(" desde %1").arg(DateToStr(Inicio))
                                : QStringLiteral(" de %1 a %2").arg(DateToStr(Inicio), DateToStr(Fim));
    switch (Tipo) {
    case TTipo::Ferias:
        return QStringLiteral("férias") + periodo;
    case TTipo::AuxilioDoenca:
        return QStringLiteral("auxílio-doença") + periodo;
    case TTipo::LicencaMaternidade:
        return QStringLiteral("licença-maternidade") + periodo;
    case TTipo::Licenca:
        if (TipoLicenca == u"01") return QStringLiteral("auxílio-doença (acidentário)") + periodo;
        if (TipoLicenca == u"16") return QStringLiteral("licença remunerada") + periodo;
        if (TipoLicenca == u"21") return QStringLiteral("licença não remunerada") + periodo;
        return QStringLiteral("licença (tipo %1)").arg(TipoLicenca) + periodo;
    case TTipo::Falta:
        return QStringLiteral("falta em %1").arg(DateToStr(Inicio));
    case TTipo::Atraso:
        return QStringLiteral("atraso em %1").arg(DateToStr(Inicio));
    }
    return {};
}

bool TAfastamentoRegistrado::Mesmo(TTipo tipo, const QString& tipoLicenca, TDateTime inicio) const
{
    return Tipo == tipo && TipoLicenca == tipoLicenca.trimmed() && DiaInteiro(Inicio) == DiaInteiro(inicio);
}

std::vector<TAfastamentoRegistrado> AfastamentosRegistrados(TfDAC& dac, const QString& matricula,
                                                            TDateTime inicio, TDateTime fim, bool faltas)
{
    std::vector<TAfastamentoRegistrado> r;
    const QVariant chave = leitura::NumeroValor(matricula);
    if (chave.isNull()) return r;
    const QVariant de = Data(inicio), ate = Data(fim);
    // One read for every register: each leave that starts by the period's end and
    // ends (or runs open) from its start.
    const QString periodo = QStringLiteral(" where MATRICULA = ? and DT_INICIO <= ? and (DT_FIM is null or DT_FIM >= ?)");
    const std::unique_ptr<TADQuery> q = dac.AbreConsulta(
        QStringLiteral("select 'F', cast('' as char(2)), DT_INI_FERIAS, DT_FIM_FERIAS from FERIAS_X "
                       " where MATRICULA = ? and DT_INI_FERIAS <= ? and DT_FIM_FERIAS >= ?"
                       " union all select 'D', cast('' as char(2)), DT_INICIO, DT_FIM from AUXILIO_DOENCA") +
            periodo +
            QStringLiteral(" union all select 'M', cast('' as char(2)), DT_INICIO, DT_FIM from LICENCA_MATERNIDADE") +
            periodo + QStringLiteral(" union all select 'L', TIPO, DT_INICIO, DT_FIM from LICENCA") + periodo,
        {chave, ate, de, chave, ate, de, chave, ate, de, chave, ate, de}, kLeitura);
    for (q->First(); !q->Eof(); q->Next()) {
        TAfastamentoRegistrado a;
        const QString origem = q->Fields(0)->AsString().trimmed();
        a.Tipo = origem == u"F"   ? TAfastamentoRegistrado::TTipo::Ferias
                 : origem == u"D" ? TAfastamentoRegistrado::TTipo::AuxilioDoenca
                 : origem == u"M" ? TAfastamentoRegistrado::TTipo::LicencaMaternidade
                                  : TAfastamentoRegistrado::TTipo::Licenca;
        a.TipoLicenca = q->Fields(1)->AsString().trimmed();
        a.Inicio = DiaInteiro(q->Fields(2)->AsDateTime());
        a.Fim = q->Fields(3)->IsNull() ? calculo::FimAfastamentoAberto()
                                       : TDateTime(DiaInteiro(q->Fields(3)->AsDateTime()));
        r.push_back(a);
    }
    if (faltas) {
        const std::unique_ptr<TADQuery> f =
            dac.AbreConsulta(QStringLiteral("select DATA, coalesce(QT_HORAS, 0) from FALTA where MATRICULA = ?"
                                            " and DATA between ? and ? and IC_REPOUSO = 'N'"),
                             {chave, de, ate}, kLeitura);
        for (f->First(); !f->Eof(); f->Next()) {
            TAfastamentoRegistrado a;
            a.Tipo = f->Fields(1)->AsFloat() == 0 ? TAfastamentoRegistrado::TTipo::Falta
                                                  : TAfastamentoRegistrado::TTipo::Atraso;
            a.Inicio = a.Fim = DiaInteiro(f->Fields(0)->AsDateTime());
            r.push_back(a);
        }
    }
    std::stable_sort(r.begin(), r.end(), [](const TAfastamentoRegistrado& a, const TAfastamentoRegistrado& b) {
        return DiaInteiro(a.Inicio) < DiaInteiro(b.Inicio);
    });
    return r;
}

std::vector<calculo::TPeriodo> PeriodosAfastamento(const std::vector<TAfastamentoRegistrado>& afastamentos,
                                                   bool soForaDoSalario)
{
    std::vector<calculo::TPeriodo> r;
    for (const TAfastamentoRegistrado& a : afastamentos) {
        if (a.Tipo == TAfastamentoRegistrado::TTipo::Falta || a.Tipo == TAfastamentoRegistrado::TTipo::Atraso)
            continue;
        if (!soForaDoSalario || a.ForaDoSalario()) r.push_back({a.Inicio, a.Fim});
    }
    return r;
}

std::vector<calculo::TFaltaDia> FaltasRegistradas(TfDAC& dac, const QString& matricula, TDateTime inicio,
                                                  TDateTime fim)
{
    std::vector<calculo::TFaltaDia> r;
    const QVariant chave = leitura::NumeroValor(matricula);
    if (chave.isNull()) return r;
    const std::unique_ptr<TADQuery> q = dac.AbreConsulta(
        QStringLiteral("select DATA, IC_JUSTIFICATIVA, IC_REPOUSO, QT_HORAS, DT_REPOUSO, IC_DSR from FALTA "
                       " where MATRICULA = ? and DATA between ? and ? order by DATA"),
        {chave, Data(inicio), Data(fim)}, kLeitura);
    for (q->First(); !q->Eof(); q->Next()) {
        const auto texto = [&](int i) { return q->Fields(i)->AsString().trimmed(); };
        calculo::TFaltaDia d;
        d.Data = DiaInteiro(q->Fields(0)->AsDateTime());
        d.Justificada = texto(1) != u"N";
        const bool semHoras = !q->Fields(3)->IsNull() && q->Fields(3)->AsFloat() == 0;
        d.DiaInteiro = texto(2) == u"N" && semHoras;
        d.PerdaRepouso = texto(2) == u"S";
        d.Horas = q->Fields(3)->IsNull() ? 0 : q->Fields(3)->AsFloat();
        d.DtRepouso = q->Fields(4)->IsNull() ? 0 : TDateTime(DiaInteiro(q->Fields(4)->AsDateTime()));
        d.CustaRepouso = texto(2) == u"N" && texto(5) == u"S";
        r.push_back(d);
    }
    return r;
}

int TDiasSemSalario::Total() const
{
    return Ferias + LicencaMaternidade + LicencaNaoRemunerada + AuxilioDoenca + AuxilioAcidentario + Suspensao -
           Sobrepostos;
}

TDiasSemSalario DiasSemSalario(TfDAC& dac, const QString& matricula, TDateTime inicio, TDateTime fim, int ferias)
{
    TDiasSemSalario r;
    r.Ferias = ferias;
    const QVariant chave = leitura::NumeroValor(matricula);
    if (chave.isNull() || DiaInteiro(fim) < DiaInteiro(inicio)) return r;

    const std::vector<TAfastamentoRegistrado> afastamentos = AfastamentosRegistrados(dac, matricula, inicio, fim);
    std::vector<calculo::TPeriodo> suspensoes;
    const std::unique_ptr<TADQuery> q =
        dac.AbreConsulta(QStringLiteral("select DT_INICIO, DT_FIM from SUSPENSAO_CONTRATO where MATRICULA = ? and "
                                        "DT_INICIO <= ? and (DT_FIM is null or DT_FIM >= ?)"),
                         {chave, Data(fim), Data(inicio)}, kLeitura);
    for (q->First(); !q->Eof(); q->Next())
        suspensoes.push_back({TDateTime(DiaInteiro(q->Fields(0)->AsDateTime())),
                              q->Fields(1)->IsNull() ? calculo::FimAfastamentoAberto()
                                                     : TDateTime(DiaInteiro(q->Fields(1)->AsDateTime()))});

    const auto dias = [&](const calculo::TPeriodo& p) { return calculo::DiasNoPeriodo({p}, inicio, fim); };
    std::vector<calculo::TPeriodo> semSalario;
    for (const TAfastamentoRegistrado& a : afastamentos) {
        if (!a.ForaDoSalario()) continue;
        const calculo::TPeriodo p{a.Inicio, a.Fim};
        semSalario.push_back(p);
        switch (a.Tipo) {
        case TAfastamentoRegistrado::TTipo::AuxilioDoenca:
            r.AuxilioDoenca += dias(p);
            break;
        case TAfastamentoRegistrado::TTipo::LicencaMaternidade:
            r.LicencaMaternidade += dias(p);
            break;
        case TAfastamentoRegistrado::TTipo::Licenca:
            (a.TipoLicenca == u"01" ? r.AuxilioAcidentario : r.LicencaNaoRemunerada) += dias(p);
            break;
        default:
            break;
        }
    }
    for (const calculo::TPeriodo& p : suspensoes) r.Suspensao += dias(p);
    semSalario.insert(semSalario.end(), suspensoes.begin(), suspensoes.end());
    r.Sobrepostos = calculo::DiasSobrepostos(semSalario, inicio, fim);

    r.Afastamentos = PeriodosAfastamento(afastamentos, false);
    r.Afastamentos.insert(r.Afastamentos.end(), suspensoes.begin(), suspensoes.end());
    return r;
}

calculo::TFaltasDescontadas FaltasDescontaveisMes(TfDAC& dac, const QString& matricula, TDateTime inicio,
                                                  TDateTime fim,
                                                  const std::vector<calculo::TPeriodo>& afastamentos)
{
    const TDateTime antes = std::trunc(inicio) - 7;
    return calculo::FaltasDescontaveis(FaltasRegistradas(dac, matricula, antes, fim), afastamentos, inicio, fim,
                                       DatasFeriados(FeriadosDeRepouso(dac, matricula, antes, fim)));
}

QString PerguntaSobreposicao(const QString& entrada, const std::vector<TAfastamentoRegistrado>& encontrados,
                             const QString& acao)
{
    QString texto = entrada + QStringLiteral(" coincide com o que já está registrado para o empregado:");
    for (const TAfastamentoRegistrado& a : encontrados) texto += QStringLiteral("\n- ") + a.Descricao();
    return texto + QStringLiteral("\n\nUm dia é de férias, de licença, de falta ou de trabalho, nunca dois: no "
                                  "salário, cada dia é descontado uma só vez, e uma falta num dia de licença ou de "
                                  "férias não é descontada.\n\n") +
           acao;
}
