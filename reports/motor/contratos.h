#pragma once
#include "reports/motor/modelo.h"
#include <QString>
#include <QStringList>
#include <vector>

// What each template may use: the datasets its report method binds (with their
// fields) and the variables the method sets, quoted or plain. A template that
// names anything else would print nothing there; the lint finds it first.
namespace rk {

struct ContratoDataset {
    QString nome;            // user name ("frxDBGPS")
    QStringList campos;
};

struct ContratoVariavel {
    QString nome;
    bool simples = false;    // plain: printed as given
};

struct Contrato {
    QString arquivo;                        // "GPS.fr3"
    QStringList datasets;
    std::vector<ContratoVariavel> variaveis;
};

// Every report dataset of the report module, by user name.
const std::vector<ContratoDataset>& DatasetsContrato();
const ContratoDataset* DatasetContrato(const QString& nome);
// Every template of the system.
const std::vector<Contrato>& Contratos();
const Contrato* ContratoDe(const QString& arquivo);

// Names a template uses or declares that its contract lacks, one text per fault
// ("ContrachequeSalarios.fr3, linha 12: campo VR_TOTAL fora de frxDB..."); empty
// when the template keeps to it. Partials are checked where they are included.
QStringList VerificaModelo(const Template& t, const Contrato& c);
// Checks a template file of the given name against its contract (a name without
// one is itself a fault).
QStringList VerificaArquivoModelo(const QString& caminho);

} // namespace rk
