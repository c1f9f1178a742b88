#include "timekeeping/cartao/gradeapuracao.h"
#include "core/dados/dataset.h"

namespace {

struct TCampoGrade {
    const char* Nome;
    TFieldType Tipo;
    int Tamanho;
    const char* Rotulo;
    bool Visivel;
};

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

QString Texto(const TDataSet& g, const char* campo) { return g.FieldByName(QLatin1String(campo))->AsString().trimmed(); }
double Numero(const TDataSet& g, const char* campo) { return g.FieldByName(QLatin1String(campo))->AsFloat(); }
QVariant Percentual(const TDataSet& g, const char* campo)
{
    const TField* f = g.FieldByName(QLatin1String(campo));
    return f->IsNull() ? QVariant() : QVariant(f->AsFloat());
}
void Poe(TDataSet& g, const char* campo, const QVariant& v) { g.FieldByName(QLatin1String(campo))->SetValue(v); }

} // namespace

void CriaGradeApuracao(TADMemTable* grade)
{
    for (const TCampoGrade& c : kCampos) {
        TField* f = grade->AddField(QLatin1String(c.Nome), c.Tipo, c.Tamanho);
        f->DisplayLabel = QString::fromUtf8(c.Rotulo);
        f->Visible = c.Visivel;
        if (c.Tipo == ftFloat) f->DisplayFormat = QStringLiteral("#,##0.00");
        if (c.Tipo == ftDate) f->DisplayFormat = QStringLiteral("dd/MM/yyyy");
    }
    grade->CreateDataSet();
    grade->SetIndexFieldNames(QStringLiteral("MATRICULA;DATA"));
}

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

void PreencheGradeApuracao(TDataSet& g, const QList<TDiaApuracao>& dias)
{
    g.DisableControls();
    g.EmptyDataSet();
    for (const TDiaApuracao& d : dias) {
        g.Append();
        Poe(g, "MATRICULA", d.Matricula);
        Poe(g, "DATA", d.Data);
        Poe(g, "DIA_SEMANA", d.DiaSemana);
        Poe(g, "OCORRENCIA", d.Ocorrencia);
        Poe(g, "HE_DIURNAS", d.HeDiurnas);
        Poe(g, "HE_NOTURNAS", d.HeNoturnas);
        Poe(g, "HE_DIURNAS_DOBRADAS", d.HeDiurnasDobradas);
        Poe(g, "HE_NOTURNAS_DOBRADAS", d.HeNoturnasDobradas);
        Poe(g, "PC_HO_NORMAL", d.PcHoNormal);
        Poe(g, "PC_HO_DOBRADA", d.PcHoDobrada);
        Poe(g, "PC_HO_NOTURNA", d.PcHoNoturna);
        Poe(g, "VR_HE_DIURNAS", d.VrHeDiurnas);
        Poe(g, "DSR_HE_DIURNAS", d.DsrHeDiurnas);
        Poe(g, "VR_HE_NOTURNAS", d.VrHeNoturnas);
        Poe(g, "DSR_HE_NOTURNAS", d.DsrHeNoturnas);
        Poe(g, "VR_HE_DIURNAS_DOBRADAS", d.VrHeDiurnasDobradas);
        Poe(g, "DSR_HE_DIURNAS_DOBRADAS", d.DsrHeDiurnasDobradas);
        Poe(g, "VR_HE_NOTURNAS_DOBRADAS", d.VrHeNoturnasDobradas);
        Poe(g, "DSR_HE_NOTURNAS_DOBRADAS", d.DsrHeNoturnasDobradas);
        Poe(g, "SITUACAO", d.Situacao);
        Poe(g, "SALDO_HORAS_1", d.SaldoHoras1);
        Poe(g, "SALDO_HORAS_2", d.SaldoHoras2);
        g.Post();
    }
    g.First();
    g.EnableControls();
}

TDiaApuracao LeDiaApuracao(const TDataSet& g)
{
    TDiaApuracao d;
    d.Matricula = g.FieldByName(QStringLiteral("MATRICULA"))->AsInteger();
    d.Data = g.FieldByName(QStringLiteral("DATA"))->AsDateTime();
    d.DiaSemana = Texto(g, "DIA_SEMANA");
    d.Ocorrencia = Texto(g, "OCORRENCIA");
    d.HeDiurnas = Numero(g, "HE_DIURNAS");
    d.HeNoturnas = Numero(g, "HE_NOTURNAS");
    d.HeDiurnasDobradas = Numero(g, "HE_DIURNAS_DOBRADAS");
    d.HeNoturnasDobradas = Numero(g, "HE_NOTURNAS_DOBRADAS");
    d.PcHoNormal = Percentual(g, "PC_HO_NORMAL");
    d.PcHoDobrada = Percentual(g, "PC_HO_DOBRADA");
    d.PcHoNoturna = Percentual(g, "PC_HO_NOTURNA");
    d.VrHeDiurnas = Numero(g, "VR_HE_DIURNAS");
    d.DsrHeDiurnas = Numero(g, "DSR_HE_DIURNAS");
    d.VrHeNoturnas = Numero(g, "VR_HE_NOTURNAS");
    d.DsrHeNoturnas = Numero(g, "DSR_HE_NOTURNAS");
    d.VrHeDiurnasDobradas = Numero(g, "VR_HE_DIURNAS_DOBRADAS");
    d.DsrHeDiurnasDobradas = Numero(g, "DSR_HE_DIURNAS_DOBRADAS");
    d.VrHeNoturnasDobradas = Numero(g, "VR_HE_NOTURNAS_DOBRADAS");
    d.DsrHeNoturnasDobradas = Numero(g, "DSR_HE_NOTURNAS_DOBRADAS");
    d.Situacao = Texto(g, "SITUACAO");
    d.SaldoHoras1 = Numero(g, "SALDO_HORAS_1");
    d.SaldoHoras2 = Numero(g, "SALDO_HORAS_2");
    return d;
}

QList<TDiaApuracao> DiasGradeApuracao(TDataSet& g)
{
    QList<TDiaApuracao> dias;
    if (g.IsEmpty()) return dias;
    g.DisableControls();
    for (g.First(); !g.Eof(); g.Next()) dias << LeDiaApuracao(g);
    g.First();
    g.EnableControls();
    return dias;
}
