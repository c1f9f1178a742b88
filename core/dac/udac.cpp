#include "udac.h"
#include "core/esquema/uversaobanco.h"

namespace {

TADScript* NovoScript(TfxDAC* dac, const QString& nome, int itens)
{
    auto* s = new TADScript(dac);
    s->setObjectName(nome);
    s->Connection = dac->ADConnection;
    s->Transaction = dac->ADUpdateTransaction;
    for (int i = 0; i < itens; ++i) s->SQLScripts.append(TADSQLScript{QString::number(i), {}});
    return s;
}

} // namespace

TfDAC::TfDAC(QObject* dono)
    : TfxDAC(dono), ADScript(NovoScript(this, QStringLiteral("ADScript"), 1)),
      ADScripts1(NovoScript(this, QStringLiteral("ADScripts1"), VersaoEsquema + 1)),
      ADScripts2(NovoScript(this, QStringLiteral("ADScripts2"), VersaoEsquema + 1)),
      DSEmpregador(CriaConsulta(this, "DSEmpregador")),
      DSEmpregado(CriaConsulta(this, "DSEmpregado")),
      DSFuncao(CriaConsulta(this, "DSFuncao")),
      DSRubrica(CriaConsulta(this, "DSRubrica")),
      DSFalta(CriaConsulta(this, "DSFalta")),
      DSMovimento(CriaConsulta(this, "DSMovimento")),
      DSValeTransporte(CriaConsulta(this, "DSValeTransporte")),
      DSAlteracaoSalarial(CriaConsulta(this, "DSAlteracaoSalarial")),
      DSLicencaMaternidade(CriaConsulta(this, "DSLicencaMaternidade")),
      DSAuxilioDoenca(CriaConsulta(this, "DSAuxilioDoenca")),
      DSAvisoPrevio(CriaConsulta(this, "DSAvisoPrevio")),
      DSSalarioMinimo(CriaConsulta(this, "DSSalarioMinimo")),
      DSGPS(CriaConsulta(this, "DSGPS")),
      DSDARF(CriaConsulta(this, "DSDARF")),
      DSFerias(CriaConsulta(this, "DSFerias")),
      DSHistoricoDecimo(CriaConsulta(this, "DSHistoricoDecimo")),
      DSHistoricoFerias(CriaConsulta(this, "DSHistoricoFerias")),
      DSHistoricoRescisoes(CriaConsulta(this, "DSHistoricoRescisoes")),
      DSHistoricoSalarios(CriaConsulta(this, "DSHistoricoSalarios")),
      DSHoraExtra(CriaConsulta(this, "DSHoraExtra")),
      DSJornada(CriaConsulta(this, "DSJornada")),
      DSAdicionalNoturno(CriaConsulta(this, "DSAdicionalNoturno")),
      DSMunicipio(CriaConsulta(this, "DSMunicipio")),
      DSBancoHoras(CriaConsulta(this, "DSBancoHoras")),
      DSPais(CriaConsulta(this, "DSPais")),
      DSDependente(CriaConsulta(this, "DSDependente")),
      DSLicencaNaoRemunerada(CriaConsulta(this, "DSLicencaNaoRemunerada")),
      DSLicencaRemunerada(CriaConsulta(this, "DSLicencaRemunerada")),
      DSAcidenteTrabalho(CriaConsulta(this, "DSAcidenteTrabalho")),
      DSPeriodoAquisitivo(CriaConsulta(this, "DSPeriodoAquisitivo")),
      DSPensaoAlimenticia(CriaConsulta(this, "DSPensaoAlimenticia")),
      DSSuspensaoContrato(CriaConsulta(this, "DSSuspensaoContrato")),
      DSReducaoJornada(CriaConsulta(this, "DSReducaoJornada")),
      MTSuspensaoCovid(CriaTabelaMemoria(this, "MTSuspensaoCovid")),
      MTReducaoCovid(CriaTabelaMemoria(this, "MTReducaoCovid"))
{
    for (int n = 1; n <= VersaoEsquema; ++n) {
        ADScripts1->SQLScripts[n].SQL = ScriptVersao(n, false);
        ADScripts2->SQLScripts[n].SQL = ScriptVersao(n, true);
    }
    DataModuleCreate();
}

TfDAC::~TfDAC() = default;

TLeiturasGuardadas* TfDAC::Guardadas(const QString& ATrans) const
{
    return ATrans.toLower() == QLatin1String("update") ? nullptr : prvLeituras;
}
