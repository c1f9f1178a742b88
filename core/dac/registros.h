#pragma once
#include "core/base/datahora.h"
#include <QString>
#include <vector>

// Plain value records returned by the statutory look-ups and calculations. Every
// operation that returns one starts from a default-constructed record: numbers 0,
// texts empty. Percentages are held as percent (7.5 means 7,5 %), amounts in reais.

struct TRegINSS {
    double Aliquota = 0;   // rate applied, percent
    double Valor = 0;      // contribution (or, from the minimum-wage reader, the wage)
};

struct TRegIRRF {
    double Aliquota = 0;         // PERCENTUAL of the bracket reached
    double ValorDeduzir = 0;     // VR_DEDUCAO of that bracket
    double ValorDependente = 0;  // VR_DEPENDENTE of that bracket
};

// The alimony entries due in a month, in the order read. Entry i is at index i - 1
// of every vector; all vectors have Quantidade elements. At most one of the four
// amounts of an entry is non-zero.
struct TRegArrayPensao {
    int Quantidade = 0;
    std::vector<int> IdBeneficiario;
    std::vector<QString> NoBeneficiario;
    std::vector<double> PercentualRL;   // percent of net income
    std::vector<double> PercentualRB;   // percent of gross income
    std::vector<double> PercentualSM;   // percent of the minimum wage
    std::vector<double> ValorFixo;      // fixed monthly amount
};

struct TRegHoraExtra {
    double QtHoras = 0;
    double QtHorasNoturnas = 0;
    double VrHoras = 0;
    double VrReflexoDSR = 0;
};

// Overtime of a month by (premium percentage, period) combination, one entry per
// combination in ascending percentage and then period order. Entry i is at index
// i - 1 of every vector; all vectors have Quantidade elements.
struct TRegArrayHoraExtra {
    int Quantidade = 0;
    std::vector<QString> Periodo;      // "D" day, "N" night
    std::vector<double> QtHoras;
    std::vector<double> Percentual;    // PC_ADICIONAL + PC_NOTURNO
    std::vector<double> VrHoras;
    std::vector<double> VrDSR;
};

struct TRegAdNoturno {
    double QtHoras = 0;
    double QtHorasNoturnas = 0;
    double VrAdicional = 0;
    double VrReflexoDSR = 0;
};

struct TRegAvosDecimo {
    int QtDiasTrabalhados = 0;          // calendar days of the period, not net of absences
    int QtDiasLicencaMaternidade = 0;
    int QtDiasLicencaNaoRemunerada = 0;
    int QtDiasAuxilioDoenca = 0;
    int QtDiasAuxilioAcidentario = 0;
    int QtDiasFaltas = 0;               // absences, plus suspension days when counted
    int QtDiasSuspensao = 0;            // never set: suspension days go into QtDiasFaltas
    int QtAvos = 0;
};

struct TRegAvisoIndenizado {
    int AvosFerias = 0;
    int AvosDecimo = 0;
    double Vr_Ferias = 0;
    double Vr_Ad_Ferias = 0;
    double Vr_Decimo = 0;
};

struct TRegCalculoFerias {
    double Carga_Horaria = 0;
    int Qt_Faltas_Periodo = 0;
    int Qt_Dias_Licenca_Nao_Remunerada = 0;
    int Qt_Dias_Auxilio_Doenca = 0;
    int Qt_Dias_Licenca_Remunerada = 0;
    int Qt_Dias_Ferias = 0;
    int Qt_Dias_Legais_Ferias = 0;
    int Saldo_Ferias = 0;               // may be negative
};

// The last emergency-measure agreement of each kind, as the termination reads it;
// Prazo holds the days of all the employee's agreements of that kind.
struct TRegSuspensaoContrato {
    int Matricula = 0;
    short IdAcordo = 0;
    TDateTime DtInicio = 0;
    short Prazo = 0;
    TDateTime DtFim = 0;             // 0 when the agreement has no end date
    double SalarioAtual = 0;
    double AjudaCompensatoria = 0;   // paid by the employer
    int QtDiasSuspensao = 0;         // days in a month, set by the salary processing
};

struct TRegReducaoSalarial {
    int Matricula = 0;
    short IdAcordo = 0;
    TDateTime DtInicio = 0;
    short Prazo = 0;
    double PcReducao = 0;
    TDateTime DtFim = 0;             // 0 when the agreement has no end date
    double SalarioAtual = 0;
    double CargaMensalAtual = 0;     // monthly hours before the reduction
    double SalarioHora = 0;
    double SalarioReduzido = 0;
    double CargaMensalReduzida = 0;
    double AjudaCompensatoria = 0;
    int QtDiasReducao = 0;           // days in a month, set by the salary processing
};

// The employee's latest salary change.
struct TRegSalario {
    TDateTime Data = 0;   // DT_ALTERACAO
    double Valor = 0;     // SALARIO
};

// Holiday dates in the order read; empty when there is none.
using TVetorFeriados = std::vector<TDateTime>;

// A holiday on which the employee rests with pay.
struct TFeriadoRepouso {
    TDateTime Data = 0;
    QString Nome;   // as "Cadastrar Feriados" keeps it
};

// Their dates alone, as the absences' readers take them.
inline TVetorFeriados DatasFeriados(const std::vector<TFeriadoRepouso>& feriados)
{
    TVetorFeriados r;
    r.reserve(feriados.size());
    for (const TFeriadoRepouso& f : feriados) r.push_back(f.Data);
    return r;
}
