#include "registers/janelas/avisopagamentos.h"
#include "registers/dados/pagamentosprocessados_banco.h"
#include "core/base/dialogos.h"

QString TextoPagamentosProcessados(const TPagamentosProcessados& p)
{
    if (p.Vazio()) return {};
    QList<TMesAno> meses = p.Salarios + p.Decimos + p.Ferias;
    if (p.Rescisao > 0) meses << MesDe(p.Rescisao);
    return QStringLiteral("Registro gravado, mas o empregado já tem pagamento processado no período dele: %1.\r\n"
                          "Esses pagamentos não mudam sozinhos: processe novamente %2 para que este registro "
                          "seja considerado.")
        .arg(DescrevePagamentos(p).join(QStringLiteral("; ")), DescreveMeses(meses));
}

bool AvisaPagamentosProcessados(TfxDAC& dac, const QString& matricula, TDateTime inicio, TDateTime fim,
                                bool contaFerias)
{
    if (inicio <= 0) return false;
    TPagamentosProcessados pagos = LePagamentosProcessados(dac, matricula).NoPeriodo(inicio, fim);
    if (!contaFerias) pagos.Ferias.clear();
    const QString texto = TextoPagamentosProcessados(pagos);
    if (texto.isEmpty()) return false;
    ExibeDialogo(texto, plat::TipoDialogo::Informacao, plat::mbOK, 0, plat::mrOk);
    return true;
}
