#pragma once
#include <QString>
#include <functional>

class TfDAC;

// Corrections of rows and keys that older releases left, run once per release
// change after the schema check. Each one decides from VersaoBancoInicial whether
// it has anything to do, writes through a data module of its own, commits when it
// ends normally and raises (after rolling back) when it fails.

// Runs the fix-ups in their fixed order and then GravaRelease, unless the stored
// release is already this program's. The first fix-up that raises ends it; the
// next start resumes from that one (see EstadoAjustes).
bool ExecutaAtualizacoesRelease();
// Records this program's release in the version row.
bool GravaRelease();

// In the order they run.
bool AjustaPensaoAlimenticiaPensao();
bool AjustaChavePeriodoAquisitivo();
// Also called by the import of the older product's export.
bool AjustaFGTSSalario();
bool AjustaFGTSFerias();
bool AjustaFGTSDecimo();
bool AjustaVerbasRescisoriasImportadas();
bool AjustaCargaHorariaFerias();
bool AjustaRubricas();
bool AjustaRubricas2();
bool AjustaSituacoes();
bool AjustaFeriados();
bool AjustaRegistroFaltas();
bool AjustaPensaoAlimenticia();
// Also called after every import of municipalities.
bool AjustaMunicipioEmpregador();
bool AjustaMunicipioEmpregado();
bool AjustaMotivoRescisao();
bool ConverteFeriasFracoes();
bool AjustaVencimentoGPS();
bool AjustaSimples();
bool AjustaFotos();
bool AjustaAdicionalNoturnoOJ394();
bool AjustaHoraExtraOJ394();
// National holidays instituted by a later law, as rows of municipality 0 for each
// year from their first: runs on a database whose release is below
// ReleaseFeriadosNacionais.
bool AjustaFeriadosNacionais();

inline constexpr int QuantidadeAjustes = 23;

// The release whose fix-up brought the national 20 November.
inline constexpr int ReleaseFeriadosNacionais = 223;
// Holidays kept per year are written up to this year, the last one whose Easter
// the movable-holiday rule gives.
inline constexpr int UltimoAnoFeriadosDatados = 2099;
// Writes, on the module's update transaction, the national holidays that count
// only from a given year (20 November from 2024) as dated rows of municipality 0
// up to UltimoAnoFeriadosDatados, leaving any row already kept for such a day. Run
// by AjustaFeriadosNacionais; whatever restores the seed holidays runs it after.
void InsereFeriadosNacionaisDatados(TfDAC& dac);

// Progress of an unfinished fix-up sequence, kept outside the database (one
// settings key per database) so that the start after a failure resumes at the
// fix-up that failed, gated by the version found before the first version step.
struct EstadoAjustes {
    int versaoInicial = 0;   // gating version
    int proximo = 1;         // number of the next fix-up to run, from 1
    // The last version step whose schema script was committed (its data script
    // runs in a transaction of its own and may not have): 0 when none.
    int esquemaFeito = 0;
};
// The kept state of the database `banco` (its connection text); only a state kept
// for this program's release counts.
bool LeEstadoAjustes(const QString& banco, EstadoAjustes& estado);
void GravaEstadoAjustes(const QString& banco, const EstadoAjustes& estado);
void ApagaEstadoAjustes(const QString& banco);

// One write of a fix-up on a data module of its own: committed when `trabalho`
// ends normally, rolled back otherwise; the error passes on as it came, or as
// `mensagem` when one is given.
void GravaAjuste(const std::function<void(TfDAC&)>& trabalho, const QString& mensagem = {});
