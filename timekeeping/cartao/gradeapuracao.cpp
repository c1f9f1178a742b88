/*
 * Defines the per-day overtime table and copies days between it and TDiaApuracao values. The table
 * is created from kCampos, filled as a whole by PreencheGradeApuracao and read back through
 * LeDiaApuracao, while CamposVisiveisGradeApuracao gives the columns to show. Column names tie
 * these together: a new field has to be added to the definition, the filling and the reading
 * alike, or its value is lost on the way.
 */
#include "timekeeping/cartao/gradeapuracao.h"
#include "timekeeping/cartao/gradedias.h"

namespace {

// Each entry gives name, type, text size, title and a flag that is false on exactly the three
// columns CamposVisiveisGradeApuracao leaves out. Size counts only for text: 7 holds "Domingo",
// and number and date columns have 0.
const TCampoGrade kCampos[] = {
    {"MATRICULA", ftInteger, 0, "Matrícula", false},
    {"DATA", ftDate, 0, "Data", true},
    {"DIA_SEMANA", ftString, 7, "Dia", true},
    // Twelve, so that "(Compensado)" fits.
    {"OCORRENCIA", ftString, 12, "Ocorrência", true},
    {"HE_DIURNAS", ftFloat, 0, "HE Diurnas", true},
    {"HE_NOTURNAS", ftFloat, 0, "HE Noturnas", true},
    {"HE_DIURNAS_DOBRADAS", ftFloat, 0, "HE Diurnas Dobradas", true},
    {"HE_NOTURNAS_DOBRADAS", ftFloat, 0, "HE Noturnas Dobradas", true},
    {"PC_HO_NORMAL", ftFloat, 0, "% Hora Normal", true},
    {"PC_HO_DOBRADA", ftFloat, 0, "% Hora Dobrada", true},
    {"PC_HO_NOTURNA", ftFloat, 0, "% Hora Noturna", true},
    {"VR_HE_DIURNAS", ftFloat, 0, "Vr HE Diurnas", true},
    {"DSR_HE_DIURNAS", ftFloat, 0, "DSR HE Diurnas", true},
    {"VR_HE_NOTURNAS", ftFloat, 0, "Vr HE Noturnas", true},
    {"DSR_HE_NOTURNAS", ftFloat, 0, "DSR HE Noturnas", true},
    {"VR_HE_DIURNAS_DOBRADAS", ftFloat, 0, "Vr HE Diurnas Dobradas", true},
    {"DSR_HE_DIURNAS_DOBRADAS", ftFloat, 0, "DSR HE Diurnas Dobradas", true},
    {"VR_HE_NOTURNAS_DOBRADAS", ftFloat, 0, "Vr HE Noturnas Dobradas", true},
    {"DSR_HE_NOTURNAS_DOBRADAS", ftFloat, 0, "DSR HE Noturnas Dobradas", true},
    {"SITUACAO", ftString, 12, "Situação", true},
    {"SALDO_HORAS_1", ftFloat, 0, "Saldo Horas 1", false},
    {"SALDO_HORAS_2", ftFloat, 0, "Saldo Horas 2", false},
};

} // namespace

void CriaGradeApuracao(TADMemTable* grade)
{
    CriaGradeDias(grade, kCampos, true);
}

// This order differs from kCampos: SITUACAO stands beside OCORRENCIA here but follows the values
// there. MATRICULA and the two balances are not listed, yet they stay in the table and
// LeDiaApuracao reads them.
QStringList CamposVisiveisGradeApuracao()
{
    return {QStringLiteral("DATA"),
            QStringLiteral("DIA_SEMANA"),
            QStringLiteral("OCORRENCIA"),
            QStringLiteral("SITUACAO"),
            QStringLiteral("HE_DIURNAS"),
            QStringLiteral("HE_NOTURNAS"),
            QStringLiteral("HE_DIURNAS_DOBRADAS"),
            QStringLiteral("HE_NOTURNAS_DOBRADAS"),
            QStringLiteral("PC_HO_NORMAL"),
            QStringLiteral("PC_HO_DOBRADA"),
            QStringLiteral("PC_HO_NOTURNA"),
            QStringLiteral("VR_HE_DIURNAS"),
            QStringLiteral("DSR_HE_DIURNAS"),
            QStringLiteral("VR_HE_NOTURNAS"),
            QStringLiteral("DSR_HE_NOTURNAS"),
            QStringLiteral("VR_HE_DIURNAS_DOBRADAS"),
            QStringLiteral("DSR_HE_DIURNAS_DOBRADAS"),
            QStringLiteral("VR_HE_NOTURNAS_DOBRADAS"),
            QStringLiteral("DSR_HE_NOTURNAS_DOBRADAS")};
}

// Replaces the table's content; an empty list leaves it empty. Rows go in as listed and are not
// merged by date, because a day partly paid and partly banked has two rows with the same DATA.
void PreencheGradeApuracao(TDataSet& g, const QList<TDiaApuracao>& dias)
{
    // Controls stay off during the loop, so attached views do not follow each Append and Post.
    g.DisableControls();
    g.EmptyDataSet();
    for (const TDiaApuracao& d : dias) {
        g.Append();
        PoeCampoGrade(g, "MATRICULA", d.Matricula);
        PoeCampoGrade(g, "DATA", d.Data);
        PoeCampoGrade(g, "DIA_SEMANA", d.DiaSemana);
        PoeCampoGrade(g, "OCORRENCIA", d.Ocorrencia);
        PoeCampoGrade(g, "HE_DIURNAS", d.HeDiurnas);
        PoeCampoGrade(g, "HE_NOTURNAS", d.HeNoturnas);
        PoeCampoGrade(g, "HE_DIURNAS_DOBRADAS", d.HeDiurnasDobradas);
        PoeCampoGrade(g, "HE_NOTURNAS_DOBRADAS", d.HeNoturnasDobradas);
        PoeCampoGrade(g, "PC_HO_NORMAL", d.PcHoNormal);
        PoeCampoGrade(g, "PC_HO_DOBRADA", d.PcHoDobrada);
        PoeCampoGrade(g, "PC_HO_NOTURNA", d.PcHoNoturna);
        PoeCampoGrade(g, "VR_HE_DIURNAS", d.VrHeDiurnas);
        PoeCampoGrade(g, "DSR_HE_DIURNAS", d.DsrHeDiurnas);
        PoeCampoGrade(g, "VR_HE_NOTURNAS", d.VrHeNoturnas);
        PoeCampoGrade(g, "DSR_HE_NOTURNAS", d.DsrHeNoturnas);
        PoeCampoGrade(g, "VR_HE_DIURNAS_DOBRADAS", d.VrHeDiurnasDobradas);
        PoeCampoGrade(g, "DSR_HE_DIURNAS_DOBRADAS", d.DsrHeDiurnasDobradas);
        PoeCampoGrade(g, "VR_HE_NOTURNAS_DOBRADAS", d.VrHeNoturnasDobradas);
        PoeCampoGrade(g, "DSR_HE_NOTURNAS_DOBRADAS", d.DsrHeNoturnasDobradas);
        PoeCampoGrade(g, "SITUACAO", d.Situacao);
        PoeCampoGrade(g, "SALDO_HORAS_1", d.SaldoHoras1);
        PoeCampoGrade(g, "SALDO_HORAS_2", d.SaldoHoras2);
        g.Post();
    }
    // The cursor goes to the first row before notifications resume, so views come back on the
    // start of the month and not on the last row added.
    g.First();
    g.EnableControls();
}

// Reads the row under the cursor, so the caller must have placed it on one.
TDiaApuracao LeDiaApuracao(const TDataSet& g)
{
    TDiaApuracao d;
    d.Matricula = g.FieldByName(QStringLiteral("MATRICULA"))->AsInteger();
    d.Data = g.FieldByName(QStringLiteral("DATA"))->AsDateTime();
    d.DiaSemana = TextoCampoGrade(g, "DIA_SEMANA");
    d.Ocorrencia = TextoCampoGrade(g, "OCORRENCIA");
    d.HeDiurnas = NumeroCampoGrade(g, "HE_DIURNAS");
    d.HeNoturnas = NumeroCampoGrade(g, "HE_NOTURNAS");
    d.HeDiurnasDobradas = NumeroCampoGrade(g, "HE_DIURNAS_DOBRADAS");
    d.HeNoturnasDobradas = NumeroCampoGrade(g, "HE_NOTURNAS_DOBRADAS");
    // Percentages have a reader of their own, apart from the one for hours and values; a new
    // percentage column should follow these three.
    d.PcHoNormal = PercentualCampoGrade(g, "PC_HO_NORMAL");
    d.PcHoDobrada = PercentualCampoGrade(g, "PC_HO_DOBRADA");
    d.PcHoNoturna = PercentualCampoGrade(g, "PC_HO_NOTURNA");
    d.VrHeDiurnas = NumeroCampoGrade(g, "VR_HE_DIURNAS");
    d.DsrHeDiurnas = NumeroCampoGrade(g, "DSR_HE_DIURNAS");
    d.VrHeNoturnas = NumeroCampoGrade(g, "VR_HE_NOTURNAS");
    d.DsrHeNoturnas = NumeroCampoGrade(g, "DSR_HE_NOTURNAS");
    d.VrHeDiurnasDobradas = NumeroCampoGrade(g, "VR_HE_DIURNAS_DOBRADAS");
    d.DsrHeDiurnasDobradas = NumeroCampoGrade(g, "DSR_HE_DIURNAS_DOBRADAS");
    d.VrHeNoturnasDobradas = NumeroCampoGrade(g, "VR_HE_NOTURNAS_DOBRADAS");
    d.DsrHeNoturnasDobradas = NumeroCampoGrade(g, "DSR_HE_NOTURNAS_DOBRADAS");
    d.Situacao = TextoCampoGrade(g, "SITUACAO");
    d.SaldoHoras1 = NumeroCampoGrade(g, "SALDO_HORAS_1");
    d.SaldoHoras2 = NumeroCampoGrade(g, "SALDO_HORAS_2");
    return d;
}

// The grid is not const because walking it moves the cursor. Each row is copied into the list, so
// the result stays usable after the table is refilled.
QList<TDiaApuracao> DiasGradeApuracao(TDataSet& g)
{
    QList<TDiaApuracao> dias;
    PercorreGrade(g, [&dias](const TDataSet& linha) { dias << LeDiaApuracao(linha); });
    return dias;
}
