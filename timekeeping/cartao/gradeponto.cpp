#include "timekeeping/cartao/gradeponto.h"
#include "timekeeping/cartao/gradedias.h"

namespace {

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

} // namespace

void CriaGradePonto(TADMemTable* grade)
{
    CriaGradeDias(grade, kCampos, false);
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
    d.DiaSemana = TextoCampoGrade(g, "DIA_SEMANA");
    d.Ocorrencia = TextoCampoGrade(g, "OCORRENCIA");
    d.EntNor1 = TextoCampoGrade(g, "ENT_NOR_1");
    d.SaiNor1 = TextoCampoGrade(g, "SAI_NOR_1");
    d.EntNor2 = TextoCampoGrade(g, "ENT_NOR_2");
    d.SaiNor2 = TextoCampoGrade(g, "SAI_NOR_2");
    d.EntReg1 = TextoCampoGrade(g, "ENT_REG_1");
    d.SaiReg1 = TextoCampoGrade(g, "SAI_REG_1");
    d.EntReg2 = TextoCampoGrade(g, "ENT_REG_2");
    d.SaiReg2 = TextoCampoGrade(g, "SAI_REG_2");
    d.HoPrevistas1 = NumeroCampoGrade(g, "HO_PREVISTAS_1");
    d.HoPrevistas2 = NumeroCampoGrade(g, "HO_PREVISTAS_2");
    d.HoRealizadas1 = NumeroCampoGrade(g, "HO_REALIZADAS_1");
    d.HoRealizadas2 = NumeroCampoGrade(g, "HO_REALIZADAS_2");
    d.SaldoHoras1 = NumeroCampoGrade(g, "SALDO_HORAS_1");
    d.SaldoHoras2 = NumeroCampoGrade(g, "SALDO_HORAS_2");
    d.HeDiurnas = NumeroCampoGrade(g, "HE_DIURNAS");
    d.HeNoturnas = NumeroCampoGrade(g, "HE_NOTURNAS");
    d.HeDiurnasDobradas = NumeroCampoGrade(g, "HE_DIURNAS_DOBRADAS");
    d.HeNoturnasDobradas = NumeroCampoGrade(g, "HE_NOTURNAS_DOBRADAS");
    d.PcHoNormal = PercentualCampoGrade(g, "PC_HO_NORMAL");
    d.PcHoDobrada = PercentualCampoGrade(g, "PC_HO_DOBRADA");
    d.PcHoNoturna = PercentualCampoGrade(g, "PC_HO_NOTURNA");
    d.Situacao = TextoCampoGrade(g, "SITUACAO");
    return d;
}

void EscreveDiaPonto(TDataSet& g, const TDiaPonto& d)
{
    int ano = 0, mes = 0, dia = 0;
    DecodeDate(d.Data, ano, mes, dia);
    PoeCampoGrade(g, "MATRICULA", d.Matricula);
    PoeCampoGrade(g, "DATA", d.Data);
    PoeCampoGrade(g, "DIA_SEMANA", d.DiaSemana);
    PoeCampoGrade(g, "OCORRENCIA", d.Ocorrencia);
    PoeCampoGrade(g, "ANO", ano);
    PoeCampoGrade(g, "MES", mes);
    PoeCampoGrade(g, "DIA", dia);
    PoeCampoGrade(g, "ENT_NOR_1", d.EntNor1);
    PoeCampoGrade(g, "SAI_NOR_1", d.SaiNor1);
    PoeCampoGrade(g, "ENT_NOR_2", d.EntNor2);
    PoeCampoGrade(g, "SAI_NOR_2", d.SaiNor2);
    PoeCampoGrade(g, "ENT_REG_1", d.EntReg1);
    PoeCampoGrade(g, "SAI_REG_1", d.SaiReg1);
    PoeCampoGrade(g, "ENT_REG_2", d.EntReg2);
    PoeCampoGrade(g, "SAI_REG_2", d.SaiReg2);
    PoeCampoGrade(g, "HO_PREVISTAS_1", d.HoPrevistas1);
    PoeCampoGrade(g, "HO_PREVISTAS_2", d.HoPrevistas2);
    PoeCampoGrade(g, "HO_REALIZADAS_1", d.HoRealizadas1);
    PoeCampoGrade(g, "HO_REALIZADAS_2", d.HoRealizadas2);
    PoeCampoGrade(g, "SALDO_HORAS_1", d.SaldoHoras1);
    PoeCampoGrade(g, "SALDO_HORAS_2", d.SaldoHoras2);
    PoeCampoGrade(g, "HE_DIURNAS", d.HeDiurnas);
    PoeCampoGrade(g, "HE_NOTURNAS", d.HeNoturnas);
    PoeCampoGrade(g, "HE_DIURNAS_DOBRADAS", d.HeDiurnasDobradas);
    PoeCampoGrade(g, "HE_NOTURNAS_DOBRADAS", d.HeNoturnasDobradas);
    PoeCampoGrade(g, "PC_HO_NORMAL", d.PcHoNormal);
    PoeCampoGrade(g, "PC_HO_DOBRADA", d.PcHoDobrada);
    PoeCampoGrade(g, "PC_HO_NOTURNA", d.PcHoNoturna);
    PoeCampoGrade(g, "SITUACAO", d.Situacao);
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
    PercorreGrade(g, [&dias](const TDataSet& linha) { dias.append(LeDiaPonto(linha)); });
    return dias;
}
