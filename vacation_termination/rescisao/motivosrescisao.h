#pragma once
#include "core/base/datahora.h"
#include <QString>
#include <QStringList>

// Termination reasons: the eSocial reason texts offered per initiative, the reason
// code (the text's first two characters), the words older registered notices used,
// and how a fixed-term contract turns the reason chosen into the one that applies.
namespace rescisao {

// The reason texts.
inline const QString kMotivo01 = QStringLiteral("01 Despedida por justa causa, pelo empregador");
inline const QString kMotivo02 = QStringLiteral("02 Despedida sem justa causa, pelo empregador");
inline const QString kMotivo03 =
    QStringLiteral("03 Rescisão antecipada, pelo empregador, do contrato de trabalho por prazo determinado");
inline const QString kMotivo04 =
    QStringLiteral("04 Rescisão antecipada, pelo empregado, do contrato de trabalho por prazo determinado");
inline const QString kMotivo05 = QStringLiteral("05 Rescisão por culpa recíproca");
inline const QString kMotivo06 = QStringLiteral("06 Extinção normal do contrato de trabalho por prazo determinado");
inline const QString kMotivo07 = QStringLiteral("07 Rescisão contratual a pedido do empregado");
inline const QString kMotivo08 =
    QStringLiteral("08 Rescisão do contrato de trabalho por interesse do empregado (art. 394 ou 483, § 1º, CLT)");
inline const QString kMotivo09 = QStringLiteral(
    "09 Rescisão do contrato de trabalho por falecimento do empregador individual por opção do empregado");
inline const QString kMotivo10 = QStringLiteral("10 Rescisão do contrato de trabalho por falecimento do empregado");
inline const QString kMotivo14 = QStringLiteral(
    "14 Rescisão do contrato de trabalho por falecimento do empregador individual sem continuação da atividade");
inline const QString kMotivo17 = QStringLiteral("17 Rescisão Indireta");
inline const QString kMotivo27 = QStringLiteral("27 Rescisão por força maior");
inline const QString kMotivo33 = QStringLiteral("33 Rescisão por acordo entre as partes (art. 484-A da CLT)");

inline const QString kEmpregador = QStringLiteral("Empregador");
inline const QString kEmpregado = QStringLiteral("Empregado");
inline const QString kAmbos = QStringLiteral("Ambos");
inline const QString kTrabalhado = QStringLiteral("Trabalhado");
inline const QString kIndenizado = QStringLiteral("Indenizado");

// "Empregador", "Empregado", "Ambos".
QStringList Iniciativas();
// The reasons offered for the initiative (compared in capitals), in the order the
// list shows them; none for an unknown initiative.
QStringList MotivosIniciativa(const QString& iniciativa);
// The same list as one text, the reasons separated by "#".
QString TextoMotivosIniciativa(const QString& iniciativa);
// The reason selected when the list is filled: 02, 07 or 33; empty when unknown.
QString MotivoPadrao(const QString& iniciativa);

// The reason code: the first two characters of the text ("02").
QString CodigoMotivo(const QString& motivo);
// A worked notice exists only for the reasons 02, 07 and 14.
bool MotivoComAvisoTrabalhado(const QString& motivo);
// The reason gives no notice at all, neither worked nor paid in lieu, and the
// termination takes no type of notice for it: 08, the employee ending the contract
// by law (CLT art. 394 and 483 § 1), and 10, the employee's death.
bool MotivoSemTipoAviso(const QString& motivo);
// The reason text for a word an older registered notice holds (compared in
// capitals: "SEM JUSTA CAUSA", "MORTE", "A PEDIDO", "ACORDO ENTRE AS PARTES");
// any other text comes back unchanged.
QString SubstituiMotivoAntigo(const QString& motivo);

// Which rule of the fixed-term adjustment replaced the reason.
enum class TAjustePrazo {
    Nenhum,
    SemPrazo,       // an open-ended contract
    AntesDoFim,     // a fixed term terminated before its end
    NoFim,          // a fixed term terminated on its end
    DepoisDoFim,    // a fixed term terminated after its end
};

// What the fixed-term adjustment reads and changes. Dates "dd/MM/yyyy".
struct TMotivoPrazo {
    QString Iniciativa;
    QString Motivo;
    QString Tipo;
    QString DtAvisoPrevio;
    QString DtRescisao;
    QString DtProjetada;
    TAjustePrazo Ajuste = TAjustePrazo::Nenhum;   // set when the reason was replaced
};

// Adjusts reason, type and dates to the end of a fixed-term contract (dtFimContrato;
// an open-ended contract carries its admission date there). Only the reasons 02,
// 03, 04, 06 and 07 are touched:
// - fixed term, terminated before its end: 03 (initiative "Empregador" or
//   "Ambos") or 04 ("Empregado"), "Indenizado", and a worked notice gives way to
//   a termination on its first day;
// - fixed term, terminated on its end: 06, "Indenizado", without notice;
// - terminated after the end, or an open-ended contract: 03 or 06 by the employer
//   become 02, 04 or 06 by the employee 07.
// Nothing changes without a termination date or an end of term that reads.
// Ajuste says which rule replaced the reason, Nenhum when it stands.
void AjustaMotivoPrazoDeterminado(TMotivoPrazo& m, const QString& dtAdmissao, const QString& dtFimContrato);
// Why the rule replaced a reason, to be said to the user ("o contrato de trabalho
// do empregado não tem prazo determinado"); empty for Nenhum.
QString RazaoAjustePrazo(TAjustePrazo ajuste, const QString& dtRescisao, const QString& dtFimContrato);

// The reason gives no notice: just cause (01), a fixed term ended early or on its
// end (03, 04, 06), the employer's death by the employee's choice (09), the
// employee's death (10), and the employer's death (14) unless "Permitir  aviso
// prévio para o motivo 14" is ticked.
bool MotivoSemAviso(const QString& codigo, bool permitirMotivo14);

// The notice each side pays, by reason code and type of notice.
struct TValoresAviso {
    bool Aplica = false;      // a row of the table applies (else no notice and no averages)
    bool PagaEmpregador = false;  // the employer pays it: the notice carries the averages
    double Empregador = 0;    // credit of the employee
    double Empregado = 0;     // debit of the employee
    int DiasMedias = 0;       // days the notice averages are prorated over
    bool Metade = false;      // the averages are halved too
};
// prazo: notice days N; diasIndenizados: I of a registered notice; valorDia: the
// salary over 30. Codes 01, 03, 04, 06, 09, 10 (and 14 unless permitirMotivo14)
// pay no notice.
TValoresAviso ValoresAvisoPrevio(const QString& codigo, const QString& tipo, int prazo, int diasIndenizados,
                                 double valorDia, bool existeAviso, bool permitirMotivo14);

// The indemnity of a fixed-term contract ended before its term (CLT art. 479 and
// 480, LC 150/2015 art. 6): half of what the salary would have paid from the day
// after the termination to the term, each month left by its own days (a whole
// month the salary, a part of one its days over the month's, or over 30 with
// "Usar divisor 30 dias"). The employer pays it when it ends the term early (03),
// and half of it on a reciprocal fault, force majeure or an agreement (05, 27,
// 33). The employee who ends the term early (04, 07) is charged what the employer
// would have paid, never more. Nothing on or after the term. Dates as days.
struct TIndenizacaoPrazo {
    int Dias = 0;             // the days from the termination to the term
    double Empregador = 0;    // credit of the employee
    double Empregado = 0;     // debit of the employee
};
TIndenizacaoPrazo IndenizacaoPrazoDeterminado(const QString& codigo, double salario, TDateTime rescisao,
                                              TDateTime fimContrato, bool mesComercial);

// Days of the salary balance: the days worked in the month less the leave and
// vacation days up to the termination, never below 0. With "Usar divisor 30 dias"
// the days worked count at most 30 before the others come off (a whole 31-day
// month pays the salary, not 31/30 of it; 5 days of leave leave 25, not 26).
int DiasSaldoSalario(int diasNoMes, int diasAfastamento, int diasFerias, bool mesComercial);
// The month's divisor: its length; with "Usar divisor 30 dias" a 31-day month
// counts 30.
int DivisorMesRescisao(int diasNoMes, bool mesComercial);

// The eSocial departure of a termination: its code, the kind of contract and the
// cause (the reason text past its two-digit code, the blank included).
inline const QString kContratoPrazoDeterminado =
    QStringLiteral("Contrato de trabalho por prazo determinado sem cláusula assecuratória de direito recíproco de "
                   "rescisão antecipada");
inline const QString kContratoPrazoIndeterminado = QStringLiteral("Contrato de trabalho por prazo indeterminado");
struct TAfastamento {
    QString Codigo;
    QString TipoContrato;
    QString Causa;
};
// antesDoTermo: the termination falls before the end of a fixed term. Reasons
// without a departure code (08, 09, 14, 17, 27) leave code and kind empty.
TAfastamento CodigoAfastamento(const QString& motivo, bool antesDoTermo);

} // namespace rescisao
