#pragma once
#include "events/guias/recuperahistorico.h"
#include "core/base/datahora.h"
#include <QList>
#include <QString>

class TfDAC;

// The guides of a collection month: per employee, the sum of the employee's rows of
// one kind (GPS or DARF) collected in that month. Empty amounts count as 0.

enum class TEspecieGuia { Salarios, Decimo, Rescisao };

struct TGuiaMes {
    int Matricula = 0;
    QString Nome;
    QString Empregador;         // the employer's name: a list holds every employer's guides
    double Valor = 0;           // VR_GPS or VR_PRINCIPAL
    double SalarioFamilia = 0;  // GPS
    double Multa = 0;           // GPS: fine and interest together
    double Juros = 0;           // DARF: interest and charges
    double Total = 0;
    double INSSEmpregado = 0;   // GPS
    TDateTime Vencimento = 0;   // the latest; 0 none
    TDateTime Pagamento = 0;    // the latest; 0 none
};

// " and A.ID_REFERENCIA = 1 " and the like; the DARF salary guide takes the
// vacation rows with it. Without the alias when `alias` is empty.
QString CondicaoEspecieGuia(TGuiaHistorico guia, TEspecieGuia especie, const QString& alias = QStringLiteral("A."));
// "SALÁRIOS:", "DÉCIMO TERCEIRO:", "RESCISÃO:".
QString PrefixoEspecieGuia(TEspecieGuia especie);

// The guides of the month whose amount reaches the minimum (a guide of exactly the
// minimum is paid: nothing else would ever move or pay it), of one employee when
// `matricula` is not empty (a whole number), in MATRICULA order.
QList<TGuiaMes> LeGuiasMes(TfDAC& dac, TGuiaHistorico guia, TEspecieGuia especie, int ano, int mes,
                           const QString& matricula, double minimo);

// GPS amounts of the month below the minimum, per employee (only active employees
// unless `rescindidos`): what "Ajustar" carries to a later month.
QList<TGuiaMes> LeGPSAbaixoMinimo(TfDAC& dac, TEspecieGuia especie, int ano, int mes, bool rescindidos,
                                  double minimo);
// Moves the listed employees' rows of the kind collected in mes/ano to the next
// collection month (13th salary: December of the next year), all in one
// transaction; a failure rolls every move back and is raised.
void AjustaReferenciaGPS(TfDAC& dac, TEspecieGuia especie, int ano, int mes, const QList<int>& matriculas);

// Writes each guide's payment date (0: none) on its rows of the month and kind, in
// one transaction; a failure rolls every date back and is raised.
struct TPagamentoGuia {
    int Matricula = 0;
    TDateTime Data = 0;
};
void RegistraPagamentosGuias(TfDAC& dac, TGuiaHistorico guia, TEspecieGuia especie, int ano, int mes,
                             const QList<TPagamentoGuia>& pagamentos);
