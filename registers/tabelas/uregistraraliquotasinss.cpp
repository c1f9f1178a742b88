/*
 * Describes the INSS table to TfRegistrarFaixas, which builds the whole window from that
 * description and holds all its behaviour.
 */
#include "registers/tabelas/uregistraraliquotasinss.h"
#include "shell/dialogos/upreferencias.h"

namespace {

TDesenhoFaixas DesenhoINSS()
{
    TDesenhoFaixas d;
    d.Familia = &FamiliaFaixasINSS();
    d.Nome = QStringLiteral("fRegistrarAliquotasINSS");
    d.Titulo = QStringLiteral("Registrar Alíquotas INSS");
    d.Ajuda = 320;
    d.NomeConsulta = QStringLiteral("qryINSS");
    d.TituloFaixas = QStringLiteral("Empregado");
    // The base adds the bracket number, so the edits become edAliqFaixa1, edAliqFaixa2 and so on.
    d.NomesValores = {QStringLiteral("edAliqFaixa")};
    d.RotulosValores = {QStringLiteral("Alíquota (%)")};
    d.TituloTabela = QStringLiteral("Empregador");
    d.NomesTabela = {QStringLiteral("edAliqEmpregador")};
    d.RotulosTabela = {QStringLiteral("Alíquota Empregador")};
    d.AnoMinimo = 2000;
    d.LegendaLink = QStringLiteral("Link para obtenção de alíquotas");
    d.ChaveSite = QStringLiteral("Site INSS");
    // Called when the window is shown and no address is stored, so it reads the preferences of
    // that moment.
    d.SitePadrao = [] { return PreferenciasAtuais()->u_GetSiteINSS(); };
    return d;
}

} // namespace

TfRegistrarAliquotasINSS::TfRegistrarAliquotasINSS(QWidget* dono) : TfRegistrarFaixas(DesenhoINSS(), dono) {}
