#include "registers/janelas/avisopagamentos.h"
#include "registers/dados/afastamentos_banco.h"
#include "registers/dados/feriados_banco.h"
#include "registers/dados/pagamentosprocessados_banco.h"
#include "core/base/dialogos.h"
#include "core/dac/udac.h"

QString TextoPagamentosProcessados(const TPagamentosProcessados& p, TAlteracaoRegistro alteracao)
{
    if (p.Vazio()) return {};
    QList<TMesAno> meses = p.Salarios + p.Decimos + p.Ferias;
    if (p.Rescisao > 0) meses << MesDe(p.Rescisao);
    const QString texto =
        alteracao == TAlteracaoRegistro::Excluido
            ? QStringLiteral("Registro excluído, mas o empregado já tem pagamento processado no período dele: %1.\r\n"
                             "Esses pagamentos não mudam sozinhos: processe novamente %2 para que a exclusão seja "
                             "considerada.")
            : QStringLiteral("Registro gravado, mas o empregado já tem pagamento processado no período dele: %1.\r\n"
                             "Esses pagamentos não mudam sozinhos: processe novamente %2 para que este registro "
                             "seja considerado.");
    return texto.arg(DescrevePagamentos(p).join(QStringLiteral("; ")), DescreveMeses(meses));
}

bool AvisaPagamentosProcessados(TfxDAC& dac, const QString& matricula, TDateTime inicio, TDateTime fim,
                                bool contaFerias, TAlteracaoRegistro alteracao)
{
    return AvisaPagamentosProcessados(dac, matricula, inicio, fim,
                                      contaFerias ? TFeriasAlteradas::DoMes : TFeriasAlteradas::Nenhuma, alteracao);
}

bool AvisaPagamentosProcessados(TfxDAC& dac, const QString& matricula, TDateTime inicio, TDateTime fim,
                                TFeriasAlteradas ferias, TAlteracaoRegistro alteracao)
{
    if (inicio <= 0) return false;
    TPagamentosProcessados pagos = LePagamentosProcessados(dac, matricula).NoPeriodo(inicio, fim);
    if (ferias == TFeriasAlteradas::Nenhuma) pagos.Ferias.clear();
    if (ferias == TFeriasAlteradas::DoPeriodoAquisitivo)
        pagos.Ferias = FeriasDoPeriodoAquisitivo(dac, matricula, inicio, fim);
    const QString texto = TextoPagamentosProcessados(pagos, alteracao);
    if (texto.isEmpty()) return false;
    ExibeDialogo(texto, plat::TipoDialogo::Informacao, plat::mbOK, 0, plat::mrOk);
    return true;
}

namespace {

void Junta(QList<TMesAno>& destino, const QList<TMesAno>& meses)
{
    for (const TMesAno& m : meses)
        if (!destino.contains(m)) destino << m;
}

} // namespace

bool AvisaFaltasProcessadas(TfDAC& dac, const QString& matricula, const std::vector<calculo::TFaltaDia>& faltas,
                            TAlteracaoRegistro alteracao)
{
    const TPagamentosProcessados processados = LePagamentosProcessados(dac, matricula);
    if (processados.Vazio()) return false;
    TPagamentosProcessados pagos;
    const auto salario = [&](TDateTime inicio, TDateTime fim) {
        const TPagamentosProcessados p = processados.NoPeriodo(inicio, fim);
        Junta(pagos.Salarios, p.Salarios);
        Junta(pagos.Decimos, p.Decimos);
        if (p.Rescisao > 0) pagos.Rescisao = p.Rescisao;
    };
    for (const calculo::TFaltaDia& f : faltas) {
        if (f.PerdaRepouso) {
            salario(f.Data, f.Data);
            continue;
        }
        // The days the month's salary and the entitlements do not read an absence on.
        const std::vector<calculo::TPeriodo> afastamentos =
            DiasSemSalario(dac, matricula, f.Data, f.Data, 0).Afastamentos;
        const std::vector<TDateTime> feriados =
            f.DiaInteiro ? DatasFeriados(FeriadosDeRepouso(dac, matricula, f.Data, f.Data)) : std::vector<TDateTime>{};
        if (!calculo::FaltaDevida(f, afastamentos, feriados)) continue;
        const bool custaRepouso = f.CustaRepouso && f.DtRepouso > f.Data;
        if (!f.Justificada || custaRepouso) salario(f.Data, custaRepouso ? f.DtRepouso : f.Data);
        if (f.DiaInteiro && !f.Justificada)
            Junta(pagos.Ferias, FeriasDoPeriodoAquisitivo(dac, matricula, f.Data, f.Data));
    }
    const QString texto = TextoPagamentosProcessados(pagos, alteracao);
    if (texto.isEmpty()) return false;
    ExibeDialogo(texto, plat::TipoDialogo::Informacao, plat::mbOK, 0, plat::mrOk);
    return true;
}
