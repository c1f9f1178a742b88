#pragma once
#include "core/base/datahora.h"
#include <QList>
#include <QString>
#include <QStringList>

class TfDAC;

// The documents a processing run asks the report module for, named and listed
// the same way by every processing window.

// PastaWork + year + "_" + two-digit month + palavra + the employee's file token
// (NomeArquivoEmpregado): NomeDocumento(dac, "2025", 3,
// "_Contracheque_Salarios_", "7", "Rosa") is ".../Work/2025_03_Contracheque_Salarios_Rosa",
// or ".../Rosa_7" when another employee is also "Rosa". The report module adds each
// format's extension.
QString NomeDocumento(TfDAC& dac, const QString& ano, int mes, const QString& palavra, const QString& matricula,
                      const QString& nome);

// The salary DAE mirrors of a termination's year that the vacation and 13th runs
// may have written with what the termination's DAE collects instead: the
// termination's month and, before December, December (the 13th's second
// instalment). Those in the Work folder, by the name the runs give them (without
// extension), and whether an HTML copy stands beside the PDF. The termination
// writes them again without those amounts; its undo, with them.
struct TEspelhoSalarioRescisao {
    int Ano = 0, Mes = 0;
    QString Arquivo;
    bool HTML = false;
};
QList<TEspelhoSalarioRescisao> EspelhosSalarioRescisao(TfDAC& dac, TDateTime rescisao, const QString& matricula,
                                                       const QString& nome);

// The files of a report method's answer that go into a document list: the
// non-empty ones among its first five ";"-separated fields, never "vazio" (nothing
// was written) nor "?".
QStringList ArquivosDocumento(const QString& resposta);

// Heights of the panels of the "Documentos" tab: each panel but the last takes
// altura / divisor (truncated), the last one the rest.
QList<int> TamanhosPaineisDocumentos(int altura, int divisor, int paineis);
