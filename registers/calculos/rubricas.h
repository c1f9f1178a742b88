#pragma once
#include <QString>

class TfxDAC;

// Pay items are keyed by group and subgroup. Groups 1 and 2 (system credits and
// debits) and 8 (totals) belong to the program, and so do subgroups 1 to 100 of
// groups 3 (credits) and 4 (debits); users keep only the subgroups above 100.

// Highest subgroup the program reserves in groups 3 and 4.
inline constexpr int UltimoSubgrupoSistema = 100;

// The pay item's code: the group, a point and the subgroup in three digits ("3.101").
QString CodigoRubrica(int AGrupo, int ASubgrupo);

// Why a pay item of the group cannot be handled by the user at all; empty for
// groups 3 and 4.
QString MensagemGrupoRubrica(int AGrupo);

// Why the user may not alter or delete the pay item; empty when it is one of the
// user's own.
QString MensagemProtecaoRubrica(int AGrupo, int ASubgrupo);

// The subgroup of a new pay item of the user, given the one after the group's
// highest: never inside the program's range, also when the group lacks its
// reserved rows.
int ProximoSubgrupoUsuario(int AProximoDoGrupo);

// Whether financial movements (MOVIMENTO) still name the pay item by its code.
bool RubricaComLancamentos(TfxDAC& dac, const QString& ACodigo);
