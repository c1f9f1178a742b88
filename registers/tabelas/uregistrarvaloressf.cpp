/*
 * Describes the family-allowance window as data (names, captions, bracket family, link) and leaves
 * all behaviour to TfRegistrarFaixas.
 */
#include "registers/tabelas/uregistrarvaloressf.h"
#include "shell/dialogos/upreferencias.h"

namespace {

TDesenhoFaixas DesenhoSF()
{
    TDesenhoFaixas d;
    // Only the address is kept, so FamiliaFaixasSF must return an object that outlives the window.
    d.Familia = &FamiliaFaixasSF();
    d.Nome = QStringLiteral("fRegistrarValoresSF");
    d.Titulo = QStringLiteral("Registrar Valores Salário-Família");
    d.Ajuda = 340;
    d.NomeConsulta = QStringLiteral("qrySF");
    d.TituloFaixas = QStringLiteral("Valores");
    d.NomesValores = {QStringLiteral("edSFFaixa")};
    d.RotulosValores = {QStringLiteral("Valor Salário Família")};
    d.AnoMinimo = 2015;
    d.EnterReferencia = true;
    d.LegendaLink = QStringLiteral("Link para obtenção de valores");
    d.ChaveSite = QStringLiteral("Site SF");
    // Reads the preference when called, not when the description is built.
    d.SitePadrao = [] { return PreferenciasAtuais()->u_GetSiteSF(); };
    return d;
}

} // namespace

TfRegistrarValoresSF::TfRegistrarValoresSF(QWidget* dono) : TfRegistrarFaixas(DesenhoSF(), dono) {}
