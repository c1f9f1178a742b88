/*
 * Describes the IRRF table to TfRegistrarFaixas, which builds the window from it and does all the
 * loading, checking and saving.
 */
#include "registers/tabelas/uregistraraliquotasir.h"
#include "shell/dialogos/upreferencias.h"

namespace {

TDesenhoFaixas DesenhoIRRF()
{
    TDesenhoFaixas d;
    d.Familia = &FamiliaFaixasIRRF();
    d.Nome = QStringLiteral("fRegistrarAliquotasIR");
    d.Titulo = QStringLiteral("Registrar Alíquotas IRRF");
    d.Ajuda = 310;
    d.NomeConsulta = QStringLiteral("qryIR");
    d.TituloFaixas = QStringLiteral("Alíquotas");
    // Names and labels go by position with the family's bracket columns: changing the order in one
    // list alone would put an amount under the wrong label. Bracket 2 gets edAliqFaixa2 and
    // edDedFaixa2.
    d.NomesValores = {QStringLiteral("edAliqFaixa"), QStringLiteral("edDedFaixa")};
    d.RotulosValores = {QStringLiteral("Alíquota (%)"), QStringLiteral("A deduzir")};
    d.TituloTabela = QStringLiteral("Abatimento");
    // The same pairing by position holds for the table-wide columns.
    d.NomesTabela = {QStringLiteral("edDescDependente"), QStringLiteral("edDeducaoSimples")};
    d.RotulosTabela = {QStringLiteral("Valor por Dependente"), QStringLiteral("Dedução Simplificada")};
    d.AnoMinimo = 2000;
    d.LegendaLink = QStringLiteral("Link para obtenção de alíquotas");
    d.ChaveSite = QStringLiteral("Site IRRF");
    d.SitePadrao = [] { return PreferenciasAtuais()->u_GetSiteIRRF(); };
    return d;
}

} // namespace

TfRegistrarAliquotasIR::TfRegistrarAliquotasIR(QWidget* dono) : TfRegistrarFaixas(DesenhoIRRF(), dono) {}
