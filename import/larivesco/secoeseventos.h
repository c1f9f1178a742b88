#pragma once
#include <QString>
#include <QStringList>

// The sections of the older product's export that carry an employee's dated
// events: salary changes, maternity leave, transport vouchers, sick pay,
// absences, one-off credits and debits, and the social-security guides.

// Pay item and incidences of a one-off credit or debit of the export.
struct RubricaFinanceira {
    QString IdRubrica;    // "3.094"
    QString Tributacao;   // "SNS"
};
// A credit's item from its three incidences (INSS, IRRF, FGTS), each "S" or "N"
// in any case; a debit's ignores them. Raises Exception when a credit's
// incidences are not each S or N.
RubricaFinanceira EscolheRubricaFinanceira(bool credito, const QString& inss, const QString& irrf,
                                           const QString& fgts, bool rescisao);
// A financial row's description that marks it as a termination item.
bool DescricaoDeRescisao(const QString& descricao);
// The guide's kind of reference for the export's code "1" to "5"; raises
// Exception for any other.
int ReferenciaGPS(const QString& codigo);

// Registers "[HISTORICO]", "[LICENCA_MATERNIDADE]", "[VALE_TRANSPORTE]",
// "[AUXILIO_DOENCA]", "[REGISTRO_FALTAS]", "[REGISTRO_FINANCEIRO]", "[GPS]" and
// "[PAGAMENTO_GPS]".
void RegistraSecoesEventos();
