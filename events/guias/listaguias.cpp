#include "events/guias/listaguias.h"
#include "core/dados/dataset.h"
#include "core/base/numeros.h"
#include "core/dac/udac.h"
#include <memory>

namespace {

const QString kDefault = QStringLiteral("Default");
const QString kUpdate = QStringLiteral("Update");

double Numero(const TField* f) { return f->IsNull() ? 0.0 : f->AsFloat(); }
TDateTime Data(const TField* f) { return f->IsNull() ? 0.0 : f->AsDateTime(); }

QString Tabela(TGuiaHistorico guia) { return guia == TGuiaHistorico::GPS ? QStringLiteral("GPS") : QStringLiteral("DARF"); }

// Runs the updates in one transaction of `dac`; any failure undoes them all.
template <class F>
void EmUmaTransacao(TfDAC& dac, F&& atualiza)
{
    dac.StartUpdateTransaction();
    try {
        atualiza();
        dac.CommitUpdateTransaction();
    } catch (...) {
        dac.RollbackUpdateTransaction();
        throw;
    }
}

} // namespace

QString CondicaoEspecieGuia(TGuiaHistorico guia, TEspecieGuia especie, const QString& a)
{
    switch (especie) {
    case TEspecieGuia::Decimo: return QStringLiteral(" and %1ID_REFERENCIA = 3 ").arg(a);
    case TEspecieGuia::Rescisao: return QStringLiteral(" and %1ID_REFERENCIA = 4 ").arg(a);
    case TEspecieGuia::Salarios: break;
    }
    return guia == TGuiaHistorico::GPS ? QStringLiteral(" and %1ID_REFERENCIA = 1 ").arg(a)
                                       : QStringLiteral(" and (%1ID_REFERENCIA = 1 or %1ID_REFERENCIA = 2) ").arg(a);
}

QString PrefixoEspecieGuia(TEspecieGuia especie)
{
    switch (especie) {
    case TEspecieGuia::Decimo: return QStringLiteral("DÉCIMO TERCEIRO:");
    case TEspecieGuia::Rescisao: return QStringLiteral("RESCISÃO:");
    case TEspecieGuia::Salarios: break;
    }
    return QStringLiteral("SALÁRIOS:");
}

QList<TGuiaMes> LeGuiasMes(TfDAC& dac, TGuiaHistorico guia, TEspecieGuia especie, int ano, int mes,
                           const QString& matricula, double minimo)
{
    const bool gps = guia == TGuiaHistorico::GPS;
    const QString somas =
        gps ? QStringLiteral(" sum(coalesce(A.VR_GPS, 0)), sum(coalesce(A.VR_SALARIO_FAMILIA, 0)), "
                             " sum(coalesce(A.VR_MULTA, 0) + coalesce(A.VR_JUROS, 0)), 0, "
                             " sum(coalesce(A.VR_GPS, 0) + coalesce(A.VR_MULTA, 0) + coalesce(A.VR_JUROS, 0)), "
                             " sum(coalesce(A.VR_INSS_EMPREGADO, 0)) ")
            : QStringLiteral(" sum(coalesce(A.VR_PRINCIPAL, 0)), 0, sum(coalesce(A.VR_MULTA, 0)), "
                             " sum(coalesce(A.VR_JUROS_ENCARGOS, 0)), sum(coalesce(A.VR_PRINCIPAL, 0) + "
                             " coalesce(A.VR_MULTA, 0) + coalesce(A.VR_JUROS_ENCARGOS, 0)), 0 ");
    QString sql = QStringLiteral(" select A.MATRICULA, B.NOME, ") + somas +
                  QStringLiteral(", max(A.DT_VENCIMENTO), max(A.DT_PAGAMENTO), C.NOME from ") + Tabela(guia) +
                  QStringLiteral(" A join EMPREGADO B on B.MATRICULA = A.MATRICULA join EMPREGADOR C on "
                                 " C.ID_EMPREGADOR = B.ID_EMPREGADOR where A.ANO_RECOLHIMENTO = %1 "
                                 " and A.MES_RECOLHIMENTO = %2 ")
                      .arg(ano)
                      .arg(mes) +
                  CondicaoEspecieGuia(guia, especie);
    if (!matricula.trimmed().isEmpty()) sql += QStringLiteral(" and A.MATRICULA = ") + ChaveSQL(matricula.trimmed());
    sql += QStringLiteral(" group by A.MATRICULA, B.NOME, C.NOME order by A.MATRICULA ");
    QList<TGuiaMes> guias;
    std::unique_ptr<TADQuery> q = dac.GetSelectDataSet(sql, kDefault);
    for (q->First(); !q->Eof(); q->Next()) {
        TGuiaMes g;
        g.Matricula = q->Fields(0)->AsInteger();
        g.Nome = q->Fields(1)->AsString();
        g.Valor = ArredondaValor(Numero(q->Fields(2)), 2);
        g.SalarioFamilia = ArredondaValor(Numero(q->Fields(3)), 2);
        g.Multa = ArredondaValor(Numero(q->Fields(4)), 2);
        g.Juros = ArredondaValor(Numero(q->Fields(5)), 2);
        g.Total = ArredondaValor(Numero(q->Fields(6)), 2);
        g.INSSEmpregado = ArredondaValor(Numero(q->Fields(7)), 2);
        g.Vencimento = Data(q->Fields(8));
        g.Pagamento = Data(q->Fields(9));
        g.Empregador = q->Fields(10)->AsString();
        if (g.Valor >= ArredondaValor(minimo, 2)) guias.append(g);
    }
    return guias;
}

QList<TGuiaMes> LeGPSAbaixoMinimo(TfDAC& dac, TEspecieGuia especie, int ano, int mes, bool rescindidos,
                                  double minimo)
{
    QString sql = QStringLiteral(" select A.MATRICULA, B.NOME, sum(coalesce(A.VR_GPS, 0)), C.NOME from GPS A join "
                                 " EMPREGADO B on B.MATRICULA = A.MATRICULA join EMPREGADOR C on "
                                 " C.ID_EMPREGADOR = B.ID_EMPREGADOR where A.ANO_RECOLHIMENTO = %1 and "
                                 " A.MES_RECOLHIMENTO = %2 ")
                      .arg(ano)
                      .arg(mes) +
                  CondicaoEspecieGuia(TGuiaHistorico::GPS, especie);
    if (!rescindidos) sql += QStringLiteral(" and B.SITUACAO = 'A' ");
    sql += QStringLiteral(" group by A.MATRICULA, B.NOME, C.NOME order by A.MATRICULA ");
    QList<TGuiaMes> guias;
    std::unique_ptr<TADQuery> q = dac.GetSelectDataSet(sql, kDefault);
    for (q->First(); !q->Eof(); q->Next()) {
        TGuiaMes g;
        g.Matricula = q->Fields(0)->AsInteger();
        g.Nome = q->Fields(1)->AsString();
        g.Valor = ArredondaValor(Numero(q->Fields(2)), 2);
        g.Empregador = q->Fields(3)->AsString();
        if (g.Valor > 0 && g.Valor < ArredondaValor(minimo, 2)) guias.append(g);
    }
    return guias;
}

void AjustaReferenciaGPS(TfDAC& dac, TEspecieGuia especie, int ano, int mes, const QList<int>& matriculas)
{
    int anoNovo = ano, mesNovo = 12;
    if (especie == TEspecieGuia::Decimo) {
        ++anoNovo;
    } else if ((mesNovo = mes + 1) > 12) {
        mesNovo = 1;
        ++anoNovo;
    }
    EmUmaTransacao(dac, [&] {
        // Exactly the rows the list summed: those collected in the month examined.
        for (int m : matriculas)
            dac.ComandoExecute(QStringLiteral(" update GPS set ANO_RECOLHIMENTO = %1, MES_RECOLHIMENTO = %2 "
                                              " where MATRICULA = %3 and ANO_RECOLHIMENTO = %4 and "
                                              " MES_RECOLHIMENTO = %5 ")
                                       .arg(anoNovo)
                                       .arg(mesNovo)
                                       .arg(m)
                                       .arg(ano)
                                       .arg(mes) +
                                   CondicaoEspecieGuia(TGuiaHistorico::GPS, especie, QString()),
                               kUpdate);
    });
}

void RegistraPagamentosGuias(TfDAC& dac, TGuiaHistorico guia, TEspecieGuia especie, int ano, int mes,
                             const QList<TPagamentoGuia>& pagamentos)
{
    EmUmaTransacao(dac, [&] {
        for (const TPagamentoGuia& p : pagamentos)
            dac.ComandoExecute(QStringLiteral(" update %1 set DT_PAGAMENTO = %2 where MATRICULA = %3 and "
                                              " ANO_RECOLHIMENTO = %4 and MES_RECOLHIMENTO = %5 ")
                                       .arg(Tabela(guia), p.Data > 0 ? DataSQL(p.Data) : QStringLiteral("null"))
                                       .arg(p.Matricula)
                                       .arg(ano)
                                       .arg(mes) +
                                   CondicaoEspecieGuia(guia, especie, QString()),
                               kUpdate);
    });
}
