#pragma once
#include "core/base/datahora.h"
#include <QString>
#include <functional>

// The notice period of a coming termination, worked out without a window or a
// database: the notice days from the service time, its end, the days served and
// indemnified, the adjusted end (the termination date), the suggested payment
// date and the day the place-and-date line names.
namespace calculo {

struct TEntradaAvisoPrevio {
    QString Iniciativa;         // "Empregador", "Empregado", "Ambos"
    QString Tipo;               // "Trabalhado", "Indenizado"
    TDateTime Inicio = 0;
    QString DiasCumpridos;      // as typed; empty before the user types them
    TDateTime Admissao = 0;
    TDateTime FimContrato = 0;  // end of the trial contract (or its extension); 0 none
    int TempoServico = 0;       // days of service before the notice runs
};

struct TAvisoPrevio {
    enum class Recusa { Nenhuma, AntesAdmissao, ContratoExperiencia };
    Recusa Recusado = Recusa::Nenhuma;
    int DiasAviso = 0;
    int DiasCorridos = 0;
    // Initiative and type known: the end, the adjusted end and the payment date are set.
    bool Calculado = false;
    TDateTime Fim = 0;
    int DiasCumpridos = 0;
    int DiasIndenizados = 0;
    TDateTime FimAjustado = 0;
    TDateTime Pagamento = 0;
    // A served notice: the user types the days actually served.
    bool CumpridosEditaveis = false;
    TDateTime DiaLocalData = 0;
};

// `vencimento` moves a day back to the nearest working day of the employer's
// municipality. A served-days text that is not a number raises.
TAvisoPrevio CalculaAvisoPrevio(const TEntradaAvisoPrevio& e, const std::function<TDateTime(TDateTime)>& vencimento);

} // namespace calculo
