#include "diferencasferias_banco.h"
#include "core/base/datas.h"
#include "core/base/numeros.h"
#include "core/dac/udac.h"
#include "registers/dados/leiturabanco.h"
#include "registers/dados/mediashoras_banco.h"

namespace {

struct PeriodoMedias {
    QString Inicio, Fim, Referencia, Divisor;
    double SalarioHora = 0;
};

// The averaging months of a vacation, or false when its acquisition period earns
// nothing.
bool PeriodoDasMedias(const QString& AMatricula, TDateTime ADtIniFerias, TDateTime ADtFimPerAquis,
                      TDateTime ADtIniPerAquis, PeriodoMedias& p)
{
    const int iniAquis = DiaInteiro(ADtIniPerAquis), fimAquis = DiaInteiro(ADtFimPerAquis);
    if (iniAquis <= 0 || fimAquis < iniAquis || DiaInteiro(ADtIniFerias) <= 0) return false;
    TfDAC dac;
    if (dac.CalculaAvosFerias(AMatricula, iniAquis, fimAquis) <= 0) return false;
    TDateTime inicio = 0, fim = 0;
    int divisor = 0;
    PeriodoMediasFerias(iniAquis, inicio, fim, divisor);
    p.Inicio = DateToStr(inicio);
    p.Fim = DateToStr(fim);
    p.Referencia = DateToStr(DiaInteiro(ADtIniFerias));
    p.Divisor = QString::number(divisor);
    p.SalarioHora = dac.CalculaSalarioHora(AMatricula, p.Referencia, leitura::kUpdate);
    return true;
}

TDateTime DataOuZero(const TField* f) { return f->IsNull() ? 0 : TDateTime(DiaInteiro(f->AsDateTime())); }

} // namespace

void CalculaMediaHorasExtrasFerias(const QString& AMatricula, TRegMediaHorasExtras& AMedias,
                                   TDateTime ADtIniFerias, TDateTime ADtFimPerAquis, TDateTime ADtIniPerAquis)
{
    AMedias = {};
    PeriodoMedias p;
    if (!PeriodoDasMedias(AMatricula, ADtIniFerias, ADtFimPerAquis, ADtIniPerAquis, p)) return;
    CalculaMediaHorasExtrasDiurnasNoturnas(AMatricula, p.Inicio, p.Fim, AMedias, p.Referencia, p.SalarioHora,
                                           p.Divisor);
}

void CalculaMediaAdicionalNoturnoFerias(const QString& AMatricula, TRegMediaAdicionalNoturno& AMedias,
                                        TDateTime ADtIniFerias, TDateTime ADtFimPerAquis,
                                        TDateTime ADtIniPerAquis)
{
    AMedias = {};
    PeriodoMedias p;
    if (!PeriodoDasMedias(AMatricula, ADtIniFerias, ADtFimPerAquis, ADtIniPerAquis, p)) return;
    CalculaMediaAdicionalNoturno(AMatricula, p.Inicio, p.Fim, AMedias, p.Referencia, p.SalarioHora, p.Divisor);
}

void CalculaDiferencasFerias(const QString& AMatricula, const QString& AAno, const QString& AMes,
                             TRegDiferencasFerias& ADiferencas, const QString& AFlagESocial)
{
    TfDAC dac;
    CalculaDiferencasFerias(dac, AMatricula, AAno, AMes, ADiferencas, AFlagESocial);
}

void CalculaDiferencasFerias(TfDAC& dac, const QString& AMatricula, const QString& AAno, const QString& AMes,
                             TRegDiferencasFerias& ADiferencas, const QString& AFlagESocial)
{
    ADiferencas = {};
    const TDateTime primeiro = EncodeDate(StrToInt(AAno.trimmed()), StrToInt(AMes.trimmed()), 1);
    const TDateTime ultimo = DiaInteiro(UltimoDiaMes(primeiro));
    const QVariant matricula = leitura::NumeroValor(AMatricula);

    QList<TRegFeriasReavaliada> linhas;
    const auto q = leitura::Consulta(
        dac, QStringLiteral("select ANO, MES, FRACAO, DT_INI_FERIAS, DT_FIM_FERIAS, DT_INI_PERIODO_AQUISITIVO, "
                            "DT_FIM_PERIODO_AQUISITIVO, QT_DIAS_CONCEDIDOS, QT_DIAS_CONVERTIDOS, IC_CALCULO_ABONO "
                            "from FERIAS_X where MATRICULA = ? and DT_FIM_FERIAS between ? and ? "
                            "and IC_PROCESSAMENTO = 1 order by ANO, MES, FRACAO, DT_INI_FERIAS"),
        {matricula, double(DiaInteiro(primeiro)), double(ultimo)});
    for (q->First(); !q->Eof(); q->Next()) {
        TRegFeriasReavaliada l;
        l.Ano = q->FieldByName("ANO")->AsInteger();
        l.Mes = q->FieldByName("MES")->AsInteger();
        const int fracao = q->FieldByName("FRACAO")->AsInteger();
        l.DtIniFerias = DataOuZero(q->FieldByName("DT_INI_FERIAS"));
        l.DtFimFerias = DataOuZero(q->FieldByName("DT_FIM_FERIAS"));
        l.DtIniPeriodoAquisitivo = DataOuZero(q->FieldByName("DT_INI_PERIODO_AQUISITIVO"));
        l.DtFimPeriodoAquisitivo = DataOuZero(q->FieldByName("DT_FIM_PERIODO_AQUISITIVO"));
        l.QtDiasConcedidos = q->FieldByName("QT_DIAS_CONCEDIDOS")->AsInteger();
        l.QtDiasConvertidos = q->FieldByName("QT_DIAS_CONVERTIDOS")->AsInteger();
        l.IcCalculoAbono = q->FieldByName("IC_CALCULO_ABONO")->AsString().trimmed();

        const auto pagas = leitura::Consulta(
            dac, QStringLiteral("select ID_RUBRICA, coalesce(sum(VR_RUBRICA), 0) as VR_RUBRICA "
                                "from CONTRACHEQUE_FERIAS_X where MATRICULA = ? and ANO = ? and MES = ? "
                                "and FRACAO = ? group by ID_RUBRICA order by ID_RUBRICA"),
            {matricula, l.Ano, l.Mes, fracao});
        for (pagas->First(); !pagas->Eof(); pagas->Next())
            l.Pagas.append({pagas->FieldByName("ID_RUBRICA")->AsString().trimmed(),
                            pagas->FieldByName("VR_RUBRICA")->AsFloat()});

        l.Salario = dac.RecuperaSalario(AMatricula, DateToStr(l.DtFimFerias), leitura::kUpdate);
        TRegMediaHorasExtras horas;
        CalculaMediaHorasExtrasFerias(AMatricula, horas, l.DtIniFerias, l.DtFimPeriodoAquisitivo,
                                      l.DtIniPeriodoAquisitivo);
        l.MediaHorasExtras = horas.VrHorasDiurnas + horas.VrDSRDiurnas + horas.VrHorasNoturnas + horas.VrDSRNoturnas;
        TRegMediaAdicionalNoturno noturno;
        CalculaMediaAdicionalNoturnoFerias(AMatricula, noturno, l.DtIniFerias, l.DtFimPeriodoAquisitivo,
                                           l.DtIniPeriodoAquisitivo);
        l.MediaAdicionalNoturno = noturno.VrAdicional + noturno.VrDSR;
        linhas.append(l);
    }
    ADiferencas = DiferencasFerias(linhas, AFlagESocial);
}
