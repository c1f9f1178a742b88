#include "registers/janelas/avisopagamentos.h"
#include "registers/dados/pagamentosprocessados_banco.h"
#include "core/base/dialogos.h"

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
