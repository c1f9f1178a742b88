#pragma once

// Corrections of rows and keys that older releases left, run once per release
// change after the schema check. Each one decides from VersaoBancoInicial whether
// it has anything to do, writes through a data module of its own, commits when it
// ends normally and raises (after rolling back) when it fails.

// Runs the fix-ups in their fixed order and then GravaRelease, unless the stored
// release is already this program's. The first fix-up that raises ends it.
bool ExecutaAtualizacoesRelease();
// Records this program's release in the version row.
bool GravaRelease();

bool AjustaChavePeriodoAquisitivo();
bool AjustaRubricas();
bool AjustaRubricas2();
