#pragma once
#include <QDate>
#include <QSet>
#include <QString>
#include <QStringList>

class TfxDAC;
class TfDAC;

// Holidays (FERIADO) of a municipality. A fixed holiday recurs every year and is
// stored once, in the year 4000 (a leap year, so 29/02 has a place); a movable
// one is stored for each year in which it falls, with its real date.
inline constexpr int AnoFeriadoFixo = 4000;
inline const QString TipoFeriadoFixo = QStringLiteral("Fixo");
inline const QString TipoFeriadoMovel = QStringLiteral("Móvel");

// The year a holiday of the kind is stored in: 4000 for "Fixo", else the year given.
int AnoFeriado(const QString& ATipo, int AAno);
// Whether the month has the day in the year the holiday is stored in.
bool DiaFeriadoValido(const QString& ATipo, int AAno, int AMes, int ADia);

// The two lists of a municipality's holidays: fixed ones (MES, DIA, NOME) and the
// movable ones of a year (DATA, NOME).
QString SQLFeriadosFixos(int AMunicipio);
QString SQLFeriadosMoveis(int AMunicipio, int AAno);

// The name of the holiday registered at that key; empty when there is none or the
// look-up fails.
QString NomeFeriado(TfxDAC& dac, int AMunicipio, const QString& ATipo, int AAno, int AMes, int ADia);

// Writes the holiday at its key in the update transaction; a holiday already at the
// key takes the new name. Raises "Erro ao gravar o feriado!" after rolling back,
// also for a day the month does not have.
void GravaFeriado(TfxDAC& dac, int AMunicipio, const QString& ATipo, int AAno, int AMes, int ADia,
                  const QString& ANome);
// Deletes a fixed holiday by month and day, or a movable one by its date. Raises
// "Erro ao excluir o feriado!" after rolling back.
void ExcluiFeriadoFixo(TfxDAC& dac, int AMunicipio, int AMes, int ADia);
void ExcluiFeriadoMovel(TfxDAC& dac, int AMunicipio, const QDate& AData);

// The statements of a new database's seed script that put back the seed
// municipalities whose ID is not among `existentes`, with the seed holidays of
// those municipalities only: a user's municipality that took a seed ID keeps its
// own holidays.
QStringList SementesMunicipiosFeriados(const QString& AScriptDados, const QSet<int>& existentes);

// When municipality 0 ("Brasil", which carries the national holidays) is missing,
// puts back the seed municipalities and holidays that are missing, in one update
// transaction; nothing of the user's is deleted or changed. A failing statement
// rolls everything back and raises. The dated national holidays (20 November from
// 2024) go back with municipality 0.
void RestauraMunicipiosFeriados(TfDAC& dac);
