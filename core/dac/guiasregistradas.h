#pragma once
#include "core/base/datahora.h"
#include <QList>
#include <QString>

class TfxDAC;

// What the user records on a GPS or DARF row after a processing wrote it: the
// payment date, the interest and the fine of a late payment, and the collection
// month the amount was moved to. The processings and the history rebuild delete a
// kind's rows and write them again; they read these rows first and put back on the
// row written for the same reference month what was recorded on it, so that a
// guide paid stays as it was paid.

enum class TTabelaGuia { GPS, DARF };

struct TRegistroGuia {
    int AnoReferencia = 0;
    int MesReferencia = 0;
    int AnoRecolhimento = 0;
    int MesRecolhimento = 0;
    TDateTime DtPagamento = 0;   // 0: not paid
    double Juros = 0;            // GPS VR_JUROS, DARF VR_JUROS_ENCARGOS
    double Multa = 0;
    double Valor = 0;            // VR_GPS or VR_PRINCIPAL as stored
    bool ComSalarioFamilia = false;   // GPS: VR_SALARIO_FAMILIA is not null
    double SalarioFamilia = 0;

    // The user charged the guide interest or a fine.
    bool ComEncargos() const;
    // The user paid the guide or charged it interest or a fine.
    bool Registrado() const;
    // The collection month differs from the reference month.
    bool MesAjustado() const;
    bool DoMes(int ano, int mes) const { return AnoReferencia == ano && MesReferencia == mes; }
};

// The rows of one employee and kind (ID_REFERENCIA), by reference month; `ano` 0
// every year, `mes` 0 every month of the year. Read on the update transaction
// unless told otherwise, so that a writer reads them inside its own transaction.
// `matricula` is a whole number (Exception otherwise).
QList<TRegistroGuia> LeRegistrosGuia(TfxDAC& dac, TTabelaGuia tabela, const QString& matricula, int idReferencia,
                                     int ano = 0, int mes = 0, const QString& transacao = QStringLiteral("Update"));

// The row of that reference month among them; null when there is none.
const TRegistroGuia* RegistroDoMes(const QList<TRegistroGuia>& registros, int ano, int mes);
