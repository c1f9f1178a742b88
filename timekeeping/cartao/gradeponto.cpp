#include "timekeeping/cartao/gradeponto.h"
#include "core/dados/dataset.h"

namespace {

struct TCampoGrade {
    const char* Nome;
    TFieldType Tipo;
    int Tamanho;
    const char* Rotulo;
    bool Visivel;
};

// The order of PONTO; hidden fields are those the card keeps but does not show.
const TCampoGrade kCampos[] = {
    {"MATRICULA", ftInteger, 0, "Matrícula", false},
    {"DATA", ftDate, 0, "Data", true},
    {"DIA_SEMANA", ftString, 7, "Dia", true},
    {"OCORRENCIA", ftString, 12, "Ocorrência", true},
    {"ANO", ftSmallint, 0, "Ano", false},
    {"MES", ftSmallint, 0, "Mês", false},
    {"DIA", ftSmallint, 0, "Dia", false},
    {"ENT_NOR_1", ftString, 5, "Entrada Prevista 1", true},
    {"SAI_NOR_1", ftString, 5, "Saída Prevista 1", true},
    {"ENT_NOR_2", ftString, 5, "Entrada Prevista 2", true},
    {"SAI_NOR_2", ftString, 5, "Saída Prevista 2", true},
    {"ENT_REG_1", ftString, 5, "Entrada Registrada 1", true},
    {"SAI_REG_1", ftString, 5, "Saída Registrada 1", true},
    {"ENT_REG_2", ftString, 5, "Entrada Registrada 2", true},
    {"SAI_REG_2", ftString, 5, "Saída Registrada 2", true},
    {"HO_PREVISTAS_1", ftFloat, 0, "Horas Previstas 1", true},
    {"HO_PREVISTAS_2", ftFloat, 0, "Horas Previstas 2", true},
    {"HO_REALIZADAS_1", ftFloat, 0, "Horas Realizadas 1", true},
    {"HO_REALIZADAS_2", ftFloat, 0, "Horas Realizadas 2", true},
    {"SALDO_HORAS_1", ftFloat, 0, "Saldo Horas 1", true},
    {"SALDO_HORAS_2", ftFloat, 0, "Saldo Horas 2", true},
    {"HE_DIURNAS", ftFloat, 0, "HE Diurnas", false},
    {"HE_NOTURNAS", ftFloat, 0, "HE Noturnas", false},
    {"HE_DIURNAS_DOBRADAS", ftFloat, 0, "HE Diurnas Dobradas", false},
    {"HE_NOTURNAS_DOBRADAS", ftFloat, 0, "HE Noturnas Dobradas", false},
    {"PC_HO_NORMAL", ftFloat, 0, "% Hora Normal", true},
    {"PC_HO_DOBRADA", ftFloat, 0, "% Hora Dobrada", true},
    {"PC_HO_NOTURNA", ftFloat, 0, "% Hora Noturna", false},
    {"SITUACAO", ftString, 12, "Situação", true},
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

void CriaGradePonto(TADMemTable* grade)
{
    for (const TCampoGrade& c : kCampos) {
        TField* f = grade->AddField(QLatin1String(c.Nome), c.Tipo, c.Tamanho);
        f->DisplayLabel = QString::fromUtf8(c.Rotulo);
        f->Visible = c.Visivel;
        const QString nome = f->FieldName();
        if (c.Tipo == ftFloat && !nome.startsWith(QLatin1String("PC_"))) f->DisplayFormat = QStringLiteral("#,##0.00");
        if (c.Tipo == ftDate) f->DisplayFormat = QStringLiteral("dd/MM/yyyy");
    }
    grade->CreateDataSet();
    grade->SetIndexFieldNames(QStringLiteral("MATRICULA;DATA"));
}

QStringList CamposVisiveisGradePonto()
{
    return {QStringLiteral("DATA"),         QStringLiteral("DIA_SEMANA"),     QStringLiteral("OCORRENCIA"),
            QStringLiteral("SITUACAO"),     QStringLiteral("SALDO_HORAS_1"),  QStringLiteral("SALDO_HORAS_2"),
            QStringLiteral("ENT_NOR_1"),    QStringLiteral("SAI_NOR_1"),      QStringLiteral("ENT_NOR_2"),
            QStringLiteral("SAI_NOR_2"),    QStringLiteral("ENT_REG_1"),      QStringLiteral("SAI_REG_1"),
            QStringLiteral("ENT_REG_2"),    QStringLiteral("SAI_REG_2"),      QStringLiteral("HO_PREVISTAS_1"),
            QStringLiteral("HO_PREVISTAS_2"), QStringLiteral("HO_REALIZADAS_1"), QStringLiteral("HO_REALIZADAS_2"),
            QStringLiteral("PC_HO_NORMAL"), QStringLiteral("PC_HO_DOBRADA")};
}

TDiaPonto LeDiaPonto(const TDataSet& g)
{
    TDiaPonto d;
    d.Matricula = g.FieldByName(QStringLiteral("MATRICULA"))->AsInteger();
    d.Data = g.FieldByName(QStringLiteral("DATA"))->AsDateTime();
    d.DiaSemana = Texto(g, "DIA_SEMANA");
    d.Ocorrencia = Texto(g, "OCORRENCIA");
    d.EntNor1 = Texto(g, "ENT_NOR_1");
    d.SaiNor1 = Texto(g, "SAI_NOR_1");
    d.EntNor2 = Texto(g, "ENT_NOR_2");
    d.SaiNor2 = Texto(g, "SAI_NOR_2");
    d.EntReg1 = Texto(g, "ENT_REG_1");
    d.SaiReg1 = Texto(g, "SAI_REG_1");
    d.EntReg2 = Texto(g, "ENT_REG_2");
    d.SaiReg2 = Texto(g, "SAI_REG_2");
    d.HoPrevistas1 = Numero(g, "HO_PREVISTAS_1");
    d.HoPrevistas2 = Numero(g, "HO_PREVISTAS_2");
    d.HoRealizadas1 = Numero(g, "HO_REALIZADAS_1");
    d.HoRealizadas2 = Numero(g, "HO_REALIZADAS_2");
    d.SaldoHoras1 = Numero(g, "SALDO_HORAS_1");
    d.SaldoHoras2 = Numero(g, "SALDO_HORAS_2");
    d.HeDiurnas = Numero(g, "HE_DIURNAS");
    d.HeNoturnas = Numero(g, "HE_NOTURNAS");
    d.HeDiurnasDobradas = Numero(g, "HE_DIURNAS_DOBRADAS");
    d.HeNoturnasDobradas = Numero(g, "HE_NOTURNAS_DOBRADAS");
    d.PcHoNormal = Percentual(g, "PC_HO_NORMAL");
    d.PcHoDobrada = Percentual(g, "PC_HO_DOBRADA");
    d.PcHoNoturna = Percentual(g, "PC_HO_NOTURNA");
    d.Situacao = Texto(g, "SITUACAO");
    return d;
}

void EscreveDiaPonto(TDataSet& g, const TDiaPonto& d)
{
    int ano = 0, mes = 0, dia = 0;
    DecodeDate(d.Data, ano, mes, dia);
    Poe(g, "MATRICULA", d.Matricula);
    Poe(g, "DATA", d.Data);
    Poe(g, "DIA_SEMANA", d.DiaSemana);
    Poe(g, "OCORRENCIA", d.Ocorrencia);
    Poe(g, "ANO", ano);
    Poe(g, "MES", mes);
    Poe(g, "DIA", dia);
    Poe(g, "ENT_NOR_1", d.EntNor1);
    Poe(g, "SAI_NOR_1", d.SaiNor1);
    Poe(g, "ENT_NOR_2", d.EntNor2);
    Poe(g, "SAI_NOR_2", d.SaiNor2);
    Poe(g, "ENT_REG_1", d.EntReg1);
    Poe(g, "SAI_REG_1", d.SaiReg1);
    Poe(g, "ENT_REG_2", d.EntReg2);
    Poe(g, "SAI_REG_2", d.SaiReg2);
    Poe(g, "HO_PREVISTAS_1", d.HoPrevistas1);
    Poe(g, "HO_PREVISTAS_2", d.HoPrevistas2);
    Poe(g, "HO_REALIZADAS_1", d.HoRealizadas1);
    Poe(g, "HO_REALIZADAS_2", d.HoRealizadas2);
    Poe(g, "SALDO_HORAS_1", d.SaldoHoras1);
    Poe(g, "SALDO_HORAS_2", d.SaldoHoras2);
    Poe(g, "HE_DIURNAS", d.HeDiurnas);
    Poe(g, "HE_NOTURNAS", d.HeNoturnas);
    Poe(g, "HE_DIURNAS_DOBRADAS", d.HeDiurnasDobradas);
    Poe(g, "HE_NOTURNAS_DOBRADAS", d.HeNoturnasDobradas);
    Poe(g, "PC_HO_NORMAL", d.PcHoNormal);
    Poe(g, "PC_HO_DOBRADA", d.PcHoDobrada);
    Poe(g, "PC_HO_NOTURNA", d.PcHoNoturna);
    Poe(g, "SITUACAO", d.Situacao);
}

void AcrescentaDiaPonto(TDataSet& g, const TDiaPonto& dia)
{
    g.Append();
    EscreveDiaPonto(g, dia);
    g.Post();
}

QList<TDiaPonto> DiasGradePonto(TDataSet& g)
{
    QList<TDiaPonto> dias;
    if (g.IsEmpty()) return dias;
    g.DisableControls();
    g.First();
    while (!g.Eof()) {
        dias.append(LeDiaPonto(g));
        g.Next();
    }
    g.First();
    g.EnableControls();
    return dias;
}
