#include "events/periodosferias.h"
#include "core/calculo/calculodatas.h"
#include "core/calculo/calculoferias.h"
#include "core/dados/dataset.h"
#include "core/base/numeros.h"
#include "core/dac/udac.h"
#include <algorithm>
#include <cmath>
#include <memory>

namespace calculo {

QList<TPeriodoAquisitivo> PeriodosAquisitivos(TDateTime admissao, TDateTime limite, const QList<TDateTime>& reinicios)
{
    QList<TPeriodoAquisitivo> periodos;
    int anoLimite = 0, m = 0, d = 0;
    DecodeDate(limite, anoLimite, m, d);
    QList<TDateTime> inicios{std::floor(admissao)};
    for (TDateTime r : reinicios) inicios << std::floor(r);
    for (TDateTime base : inicios) {
        if (base <= 0) continue;
        TDateTime inicio = base;
        for (int k = 1;; ++k) {
            const TDateTime fim = IncrementaMes(base, 12 * k) - 1;
            int ano = 0;
            DecodeDate(fim, ano, m, d);
            if (ano >= anoLimite) break;
            periodos.append({inicio, fim});
            inicio = fim + 1;
        }
    }
    return periodos;
}

QString SituacaoPeriodo(const QList<QVariant>& processamentos, int previstos, int concedidos)
{
    QString situacao = QStringLiteral("Aberto");
    for (const QVariant& p : processamentos) {
        if (p.isNull()) situacao = QStringLiteral("Processado");
        else if (p.toInt() == 1) situacao = concedidos < previstos ? QStringLiteral("Incompleto") : QStringLiteral("Processado");
        else situacao = QStringLiteral("Fechado");
    }
    return situacao;
}

QList<TPeriodoAquisitivo> PeriodosContados(TDateTime admissao, QList<TDateTime> reinicios, TDateTime limite)
{
    for (TDateTime& r : reinicios) r = std::floor(r);
    std::sort(reinicios.begin(), reinicios.end());
    const QList<TDateTime> inicios = QList<TDateTime>{std::floor(admissao)} + reinicios;
    QList<TPeriodoAquisitivo> periodos;
    for (qsizetype i = 0; i < inicios.size(); ++i) {
        if (inicios[i] <= 0) continue;
        const TDateTime proximo = i + 1 < inicios.size() ? inicios[i + 1] : 0;
        for (const TPeriodo& p : PeriodosAquisitivosAte(inicios[i], proximo, limite)) periodos.append({p.Inicio, p.Fim});
    }
    return periodos;
}

QList<int> PeriodosMovidos(TDateTime admissao, const QList<TDateTime>& antes, const QList<TDateTime>& depois,
                           const QList<TPeriodoAquisitivo>& ferias)
{
    TDateTime limite = 0;
    for (const TPeriodoAquisitivo& f : ferias) limite = std::max(limite, std::floor(f.Fim) + 1);
    const auto inicios = [&](const QList<TDateTime>& reinicios) {
        QList<TDateTime> r;
        for (const TPeriodoAquisitivo& p : PeriodosContados(admissao, reinicios, limite)) r << p.Inicio;
        return r;
    };
    const QList<TDateTime> antigos = inicios(antes), novos = inicios(depois);
    QList<int> movidos;
    for (qsizetype i = 0; i < ferias.size(); ++i) {
        const TDateTime inicio = std::floor(ferias[i].Inicio);
        if (antigos.contains(inicio) && !novos.contains(inicio)) movidos << int(i);
    }
    return movidos;
}

} // namespace calculo

namespace periodosferias {

namespace {

const QString kDefault = QStringLiteral("Default");
const QString kUpdate = QStringLiteral("Update");

struct TGrupos {
    QList<QVariant> Processamentos;
    TDateTime Inicio = 0, Fim = 0;
};

// The employee's restarts (PERIODO_AQUISITIVO) as whole days, in date order;
// `chave` as SQL text.
QList<TDateTime> LeReinicios(TfDAC& dac, const QString& chave)
{
    QList<TDateTime> reinicios;
    std::unique_ptr<TADQuery> q = dac.GetSelectDataSet(
        QStringLiteral(" select DT_INICIO from PERIODO_AQUISITIVO where MATRICULA = %1 order by DT_INICIO ").arg(chave),
        kDefault);
    for (q->First(); !q->Eof(); q->Next()) reinicios << std::floor(q->Fields(0)->AsDateTime());
    return reinicios;
}

TGrupos LeGrupos(TfDAC& dac, const QString& chave, TDateTime inicio)
{
    TGrupos g;
    std::unique_ptr<TADQuery> q = dac.GetSelectDataSet(
        QStringLiteral(" select DT_INI_PERIODO_AQUISITIVO, DT_FIM_PERIODO_AQUISITIVO, IC_PROCESSAMENTO from FERIAS_X "
                       " where MATRICULA = %1 and DT_INI_PERIODO_AQUISITIVO = %2 group by MATRICULA, "
                       " DT_INI_PERIODO_AQUISITIVO, DT_FIM_PERIODO_AQUISITIVO, IC_PROCESSAMENTO order by MATRICULA, "
                       " DT_INI_PERIODO_AQUISITIVO, DT_FIM_PERIODO_AQUISITIVO, IC_PROCESSAMENTO nulls first ")
            .arg(chave, DataSQL(inicio)),
        kDefault);
    for (q->First(); !q->Eof(); q->Next()) {
        if (g.Processamentos.isEmpty()) {
            g.Inicio = q->Fields(0)->IsNull() ? 0 : q->Fields(0)->AsDateTime();
            g.Fim = q->Fields(1)->IsNull() ? 0 : q->Fields(1)->AsDateTime();
        }
        g.Processamentos << (q->Fields(2)->IsNull() ? QVariant() : QVariant(q->Fields(2)->AsInteger()));
    }
    return g;
}

} // namespace

QList<TPeriodoListado> ListaPeriodos(TfDAC& dac, const QString& matricula, TDateTime admissao, TDateTime limite)
{
    QList<TPeriodoListado> lista;
    if (!EhInteiro(matricula.trimmed())) return lista;
    const QString chave = ChaveSQL(matricula.trimmed());
    for (const calculo::TPeriodoAquisitivo& p :
         calculo::PeriodosAquisitivos(admissao, limite, LeReinicios(dac, chave))) {
        const TGrupos g = LeGrupos(dac, chave, p.Inicio);
        if (g.Processamentos.isEmpty()) {
            lista.append({p.Inicio, p.Fim, QStringLiteral("Aberto")});
            continue;
        }
        const QString onde = QStringLiteral(" from FERIAS_X where MATRICULA = %1 and DT_INI_PERIODO_AQUISITIVO = %2 ")
                                 .arg(chave, DataSQL(p.Inicio));
        const int previstos = dac.ComandoSelectInt(QStringLiteral(" select coalesce(max(QT_DIAS_PREVISTOS), 0) ") + onde, kDefault);
        const int concedidos = dac.ComandoSelectInt(QStringLiteral(" select coalesce(sum(QT_DIAS_CONCEDIDOS), 0) ") + onde, kDefault);
        lista.append({g.Inicio > 0 ? g.Inicio : p.Inicio, g.Fim > 0 ? g.Fim : p.Fim,
                      calculo::SituacaoPeriodo(g.Processamentos, previstos, concedidos)});
    }
    return lista;
}

void FechaPeriodo(TfDAC& dac, const QString& matricula, const TPeriodoListado& p)
{
    const QString chave = ChaveSQL(matricula.trimmed());
    int ano = 0, mes = 0, dia = 0;
    DecodeDate(p.Fim, ano, mes, dia);
    const QString colunas =
        QStringLiteral(" DT_INI_PERIODO_AQUISITIVO = %1, DT_FIM_PERIODO_AQUISITIVO = %2, DT_INI_FERIAS = null, "
                       " DT_FIM_FERIAS = null, ANO_SEGUINTE = null, MES_SEGUINTE = null, QT_DIAS_PREVISTOS = 0, "
                       " QT_DIAS_CONCEDIDOS = 0, QT_DIAS_CONVERTIDOS = 0, QT_FALTAS_PERIODO = 0, "
                       " QT_DIAS_AUXILIO_DOENCA_PERIODO = 0, PC_INSS_EMPREGADO = 0, PC_INSS_EMPREGADOR = 0, "
                       " VR_INSS_EMPREGADO = 0, VR_INSS_EMPREGADOR = 0, QT_DIAS_CONCEDIDOS_MES_SEGUINTE = 0, "
                       " VR_INSS_EMPREGADO_MES_SEGUINTE = 0, VR_INSS_EMPREGADOR_MES_SEGUINTE = 0, IC_PROCESSAMENTO = 2 ")
            .arg(DataSQL(p.Inicio), DataSQL(p.Fim));
    // An earlier closing row of the period is the one to keep.
    const QString existente = dac.ComandoSelect(
        QStringLiteral(" select first 1 ANO || ';' || MES || ';' || FRACAO from FERIAS_X where MATRICULA = %1 and "
                       " DT_INI_PERIODO_AQUISITIVO = %2 and IC_PROCESSAMENTO = 2 ")
            .arg(chave, DataSQL(p.Inicio)),
        kUpdate);
    if (!existente.isEmpty()) {
        const QStringList k = existente.split(u';');
        dac.ComandoExecute(QStringLiteral(" update FERIAS_X set ") + colunas +
                               QStringLiteral(" where MATRICULA = %1 and ANO = %2 and MES = %3 and FRACAO = %4 ")
                                   .arg(chave, k.value(0), k.value(1), k.value(2)),
                           kUpdate);
        return;
    }
    // A fraction of its own, so that processed rows of the same month stay untouched.
    const int fracao = dac.ComandoSelectInt(QStringLiteral(" select coalesce(max(FRACAO), 0) + 1 from FERIAS_X where "
                                                           " MATRICULA = %1 and ANO = %2 and MES = %3 ")
                                                .arg(chave)
                                                .arg(ano)
                                                .arg(mes),
                                            kUpdate);
    dac.ComandoExecute(QStringLiteral(" insert into FERIAS_X (MATRICULA, ANO, MES, FRACAO) values (%1, %2, %3, %4) ")
                           .arg(chave)
                           .arg(ano)
                           .arg(mes)
                           .arg(fracao),
                       kUpdate);
    dac.ComandoExecute(QStringLiteral(" update FERIAS_X set ") + colunas +
                           QStringLiteral(" where MATRICULA = %1 and ANO = %2 and MES = %3 and FRACAO = %4 ")
                               .arg(chave)
                               .arg(ano)
                               .arg(mes)
                               .arg(fracao),
                       kUpdate);
}

QList<TFeriasProcessadas> LeFeriasProcessadas(TfDAC& dac, const QString& matricula)
{
    QList<TFeriasProcessadas> ferias;
    if (!EhInteiro(matricula.trimmed())) return ferias;
    std::unique_ptr<TADQuery> q = dac.GetSelectDataSet(
        QStringLiteral(" select DT_INI_PERIODO_AQUISITIVO, DT_FIM_PERIODO_AQUISITIVO, ANO, MES from FERIAS_X "
                       " where MATRICULA = %1 and coalesce(IC_PROCESSAMENTO, 1) <> 2 "
                       " and DT_INI_PERIODO_AQUISITIVO is not null "
                       " order by DT_INI_PERIODO_AQUISITIVO, ANO, MES ")
            .arg(ChaveSQL(matricula.trimmed())),
        kDefault);
    for (q->First(); !q->Eof(); q->Next()) {
        const TDateTime inicio = std::floor(q->Fields(0)->AsDateTime());
        if (ferias.isEmpty() || ferias.last().Periodo.Inicio != inicio) {
            const TDateTime fim = q->Fields(1)->IsNull() ? calculo::IncrementaMes(inicio, 12) - 1
                                                         : std::floor(q->Fields(1)->AsDateTime());
            ferias.append(TFeriasProcessadas{{inicio, fim}, {}});
        }
        const TMesAno mes{q->Fields(2)->AsInteger(), q->Fields(3)->AsInteger()};
        if (!ferias.last().Meses.contains(mes)) ferias.last().Meses << mes;
    }
    return ferias;
}

QStringList FeriasMovidasPorReinicio(TfDAC& dac, const QString& matricula, TDateTime data, bool inclui)
{
    const QList<TFeriasProcessadas> ferias = LeFeriasProcessadas(dac, matricula);
    if (ferias.isEmpty() || data <= 0) return {};
    const QString chave = ChaveSQL(matricula.trimmed());
    TDateTime admissao = 0;
    if (!TryStrToDate(dac.RecuperaEmpregado(matricula.trimmed(), QStringLiteral("DT_ADMISSAO"), kDefault).trimmed(),
                      admissao))
        return {};
    const QList<TDateTime> antes = LeReinicios(dac, chave);
    QList<TDateTime> depois = antes;
    if (inclui) depois << std::floor(data);
    else depois.removeAll(std::floor(data));
    QList<calculo::TPeriodoAquisitivo> periodos;
    for (const TFeriasProcessadas& f : ferias) periodos << f.Periodo;
    QStringList movidas;
    for (int i : calculo::PeriodosMovidos(admissao, antes, depois, periodos))
        movidas << QStringLiteral("férias de %1 (período %2 a %3)")
                       .arg(DescreveMeses(ferias[i].Meses), DateToStr(ferias[i].Periodo.Inicio),
                            DateToStr(ferias[i].Periodo.Fim));
    return movidas;
}

void ReabrePeriodo(TfDAC& dac, const QString& matricula, const TPeriodoListado& p)
{
    dac.ComandoExecute(QStringLiteral(" delete from FERIAS_X where MATRICULA = %1 and DT_INI_PERIODO_AQUISITIVO = %2 "
                                      " and IC_PROCESSAMENTO = 2 ")
                           .arg(ChaveSQL(matricula.trimmed()), DataSQL(p.Inicio)),
                       kUpdate);
}

} // namespace periodosferias
