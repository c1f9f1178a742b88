#pragma once
#include "core/base/datahora.h"
#include "core/base/planilha.h"
#include <QList>
#include <QString>

class TfDAC;

// The vacation-entitlement survey: for the active employees of one employer or of
// all, every completed acquisition period since admission, told open (nothing
// recorded), incomplete (1 to 23 days granted) or processed. It reads the recorded
// vacation fractions and writes nothing.

namespace calculo {

// End of the n-th acquisition period (n from 1): admission plus 12·n calendar
// months, the day clipped to the month's last, minus one day. Counted always from
// the admission, so 29/02/2020 gives 27/02/2021 ... 28/02/2024.
TDateTime FimPeriodoAquisitivo(TDateTime AAdmissao, int n);

// Days of service shown in the employee heading: both ends counted.
int TempoServicoDias(TDateTime AAdmissao, TDateTime AHoje);

// A period whose recorded fractions grant 1 to 23 days in all; 0 days (a vacation
// recorded without days) or 24 and more count as processed.
bool PeriodoIncompleto(int ADiasConcedidos);

} // namespace calculo

enum class TTipoLinhaApuracao { Empregador, Empregado, Aberto, Incompleto, Processado };

struct TLinhaApuracao {
    TTipoLinhaApuracao Tipo;
    QString Texto;
};

// The texts of the log lines.
QString TextoEmpregadorApuracao(const QString& ANome);
QString TextoEmpregadoApuracao(const QString& AMatricula, const QString& ANome, TDateTime AAdmissao,
                               TDateTime AHoje);
QString TextoPeriodoApuracao(TTipoLinhaApuracao ATipo, TDateTime AInicio, TDateTime AFim);

// The survey over a data module.
class TApuracaoFerias {
public:
    explicit TApuracaoFerias(TfDAC& ADAC) : fdm(ADAC) {}

    // Empty: every employer, each group under its employer heading. Otherwise a
    // whole number (the caller checks it).
    QString IdEmpregador;
    bool UltimaOcorrencia = false;
    bool IncluirProcessadas = false;

    // False when there is no active employee; the lines produced otherwise.
    bool Apura();
    const QList<TLinhaApuracao>& Linhas() const { return prvLinhas; }

    // The periods of one employee, under its headings.
    void ApuraFeriasEmpregado(const QString& AIdEmpregador, const QString& AMatricula, TDateTime AAdmissao,
                              const QString& ANome);
    // Whether the recorded fractions of the period starting on AInicio grant 1 to 23 days.
    bool VerificaPeriodoIncompleto(const QString& AMatricula, TDateTime AInicio);

private:
    void Adiciona(TTipoLinhaApuracao ATipo, const QString& ATexto);

    TfDAC& fdm;
    bool prvEmpregador = false;
    QList<TLinhaApuracao> prvLinhas;
};

// The spreadsheet of a survey's log lines: sheet "Plan1", three title rows, line i
// (from 0) in row i + 4 with the format of its kind, told by its text, over columns
// A to D; borders on the third title row and on the last line. AEmpregador: the
// chosen employer's name, empty for "(Diversos)".
TPlanilha MontaPlanilhaApuracaoFerias(const QStringList& ALinhas, const QString& AEmpregador);

// The file: the work folder + "Apuracao_Ferias_" + the employer id, or
// "Apuracao_Ferias" without one, + the spreadsheet extension.
QString NomePlanilhaApuracaoFerias(const QString& APastaWork, const QString& AIdEmpregador);
