#pragma once
#include "core/base/datahora.h"
#include "core/dac/guiasregistradas.h"
#include <QList>
#include <QString>

class TfDAC;
class TfxDAC;

// The rows of the payment guides (GPS, FGTS, DARF, the simplified household regime
// and alimony) that every processing writes: the salary (reference 1, SIMPLES 10),
// the 13th salary, the vacation and the termination, each with its own
// ID_REFERENCIA. A guide table holds one row per employee, reference month and
// reference kind (PENSAO also per beneficiary); a processing deletes the rows of its
// key and writes them again, so re-processing a month replaces them. A GPS or DARF
// row the user paid, or charged interest or a fine, keeps on the row written again
// its payment date, interest, fine and collection month: the delete answers what
// the rows held, and the write takes it back.
//
// Every function runs one statement on the data module's update transaction, which
// the caller has started and commits or rolls back with the rest of its writes.
// Amounts are stored rounded to the cent; texts and dates go through the SQL
// literal routines. A failed statement raises Exception with the step's text
// ("Erro ao eliminar GPS!", "Erro ao atualizar GPS!" ...), which the caller shows
// after rolling back.

struct TChaveGuia {
    QString Matricula;      // a whole number (refused otherwise)
    int Ano = 0;            // reference year and month
    int Mes = 0;
    int IdReferencia = 0;   // 1 salary, 2 vacation, 3 13th salary, 4 termination ...
};

struct TGuiaGPS {
    int AnoRecolhimento = 0;   // the month in which it is paid
    int MesRecolhimento = 0;
    double VrINSSEmpregador = 0;
    double VrINSSEmpregado = 0;
    TDateTime DtVencimento = 0;
    double VrGPS = 0;
    double VrJuros = 0;
    double VrMulta = 0;
    double VrTotal = 0;
    double VrAbatimentoIR = 0;
    double VrSalarioFamilia = 0;
    TDateTime DtPagamento = 0;   // 0: not paid
};

struct TGuiaFGTS {
    double VrBaseCalculo = 0;
    double PcFGTS = 0;
    double VrFGTS = 0;
    TDateTime DtVencimento = 0;
    double VrSaldoFGTS = 0;
    double VrMultaFGTS = 0;
};

struct TGuiaDARF {
    int AnoRecolhimento = 0;
    int MesRecolhimento = 0;
    TDateTime DtVencimento = 0;
    double VrPrincipal = 0;
    double VrMulta = 0;
    double VrJurosEncargos = 0;
    double VrTotal = 0;
    TDateTime DtPagamento = 0;
};

// SIMPLES is keyed by ANO and MES (the key's year and month).
struct TGuiaSimples {
    double VrBaseINSS = 0;
    double VrBaseSAT = 0;
    double VrBaseFGTS = 0;
    double VrBaseIRRF = 0;
    double VrINSSEmpregado = 0;
    double VrINSSEmpregador = 0;
    double VrSAT = 0;
    double VrFGTS = 0;
    double VrIcFGTS = 0;
    double VrIRRF = 0;
    TDateTime DtVencimentoINSS = 0;
    TDateTime DtVencimentoSAT = 0;
    TDateTime DtVencimentoFGTS = 0;
    TDateTime DtVencimentoIRRF = 0;
    double VrSalarioFamilia = 0;
};

struct TGuiaPensao {
    int IdBeneficiario = 0;
    QString Beneficiario;
    QString CPF;
    double VrPensao = 0;
};

// The rows deleted, as they were, go to the write of the same key: a row the user
// paid or charged keeps that on the row written for its reference month (or, for a
// year's rows, on the one row written for the year); any other is written as given.
[[nodiscard]] QList<TRegistroGuia> ExcluiGPS(TfxDAC& dac, const TChaveGuia& chave);   // "Erro ao eliminar GPS!"
void GravaGPS(TfxDAC& dac, const TChaveGuia& chave, const TGuiaGPS& g,
              const QList<TRegistroGuia>& anteriores);                         // "Erro ao atualizar GPS!"
void ExcluiFGTS(TfxDAC& dac, const TChaveGuia& chave);                         // "Erro ao eliminar FGTS!"
void GravaFGTS(TfxDAC& dac, const TChaveGuia& chave, const TGuiaFGTS& g);      // "Erro ao atualizar FGTS"
[[nodiscard]] QList<TRegistroGuia> ExcluiDARF(TfxDAC& dac, const TChaveGuia& chave); // "Erro ao eliminar DARF!"
void GravaDARF(TfxDAC& dac, const TChaveGuia& chave, const TGuiaDARF& g,
               const QList<TRegistroGuia>& anteriores);                        // "Erro ao atualizar DARF"
void ExcluiSimples(TfxDAC& dac, const TChaveGuia& chave);                      // "Erro ao eliminar SIMPLES!"
void GravaSimples(TfxDAC& dac, const TChaveGuia& chave, const TGuiaSimples& g); // "Erro ao atualizar SIMPLES!"
// One beneficiary's row.
void ExcluiPensao(TfxDAC& dac, const TChaveGuia& chave, int idBeneficiario);  // "Erro ao eliminar PENSAO!"
// Every row of the key that a processing wrote (IC_SYSTEM 'S'), whatever the
// beneficiary: one cancelled since the last run leaves no row behind.
void ExcluiPensoesSistema(TfxDAC& dac, const TChaveGuia& chave);               // "Erro ao eliminar PENSAO!"
// Every row of the key's year and reference kind, whatever its month: the 13th
// salary keeps one set of rows per year and instalment, and a month chosen
// differently on a new run must not leave the old one behind.
[[nodiscard]] QList<TRegistroGuia> ExcluiGPSAno(TfxDAC& dac, const TChaveGuia& chave);  // "Erro ao eliminar GPS!"
void ExcluiFGTSAno(TfxDAC& dac, const TChaveGuia& chave);                      // "Erro ao eliminar FGTS!"
[[nodiscard]] QList<TRegistroGuia> ExcluiDARFAno(TfxDAC& dac, const TChaveGuia& chave); // "Erro ao eliminar DARF!"
void ExcluiSimplesAno(TfxDAC& dac, const TChaveGuia& chave);                   // "Erro ao eliminar SIMPLES!"
void ExcluiPensoesSistemaAno(TfxDAC& dac, const TChaveGuia& chave);            // "Erro ao eliminar PENSAO!"
// Written with IC_SYSTEM 'S'.
void GravaPensao(TfxDAC& dac, const TChaveGuia& chave, const TGuiaPensao& p);  // "Erro ao atualizar PENSAO"

// Due date of the month's guides: day 7 of the month after the reference month,
// moved back to a working day of the municipality (national and municipal
// holidays, weekends).
TDateTime VencimentoGuiasMes(TfDAC& dac, const QString& municipio, int ano, int mes);
// The same rule for any day of the next month (the printed DARF uses day 20).
TDateTime VencimentoMesSeguinte(TfDAC& dac, const QString& municipio, int ano, int mes, int dia);
// A due date on a fixed day, moved back to a working day of the municipality.
TDateTime VencimentoNoDia(TfDAC& dac, const QString& municipio, TDateTime dia);

// The guide rows of one employee's month for a processing that may store several
// payslips in that month (the vacation's fractions, ...): the caller sums what the
// month's payslips hold and each table's row of the key is deleted and written again
// from those sums, so the rows always stand for the whole month. Every statement
// fails with the caller's text for that step.
struct TGuiasMes {
    double VrINSSEmpregado = 0;   // GPS written when above 0
    double VrINSSEmpregador = 0;
    double VrIRRF = 0;            // DARF written when above 0
    bool ComFGTS = false;         // the employee has opted for FGTS by the month's end
    double VrBaseFGTS = 0;        // FGTS written with ComFGTS when VrFGTS is above 0
    double VrFGTS = 0;
    QList<TGuiaPensao> Pensoes;   // one row per beneficiary, each deleted first
};

struct TMensagensGuiasMes {
    QString ExcluiGPS, GravaGPS;
    QString ExcluiDARF, GravaDARF;
    QString ExcluiFGTS, GravaFGTS;
    QString ExcluiPensao, GravaPensao;
};

// GPS and DARF are paid in the reference month itself and carry no due date; FGTS
// at 8 %, no due date either.
void GravaGuiasMes(TfxDAC& dac, const TChaveGuia& chave, const TGuiasMes& g, const TMensagensGuiasMes& m);
