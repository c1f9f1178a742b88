#pragma once
// The writes of the time cards: one update transaction per button, steps that
// turn any failure into their own message, the month's bounds.
#include "timekeeping/calculos/apuracaoponto.h"
#include "core/base/datas.h"
#include "core/base/numeros.h"
#include "core/dac/udac.h"
#include "platform/excecao.h"
#include <cmath>
#include <memory>

namespace ponto {

inline const QString kUpdate = QStringLiteral("Update");

// The writes of one button in the update transaction, committed once; a failure
// rolls it all back and goes on to the caller with its message.
template <typename F>
void EmTransacao(TfDAC& dac, F&& escreve)
{
    try {
        dac.StartUpdateTransaction();
        escreve();
        dac.CommitUpdateTransaction();
    } catch (...) {
        try {
            dac.RollbackUpdateTransaction();
        } catch (const std::exception&) {
        }
        throw;
    }
}

// One step of a run: any failure of it becomes the step's message.
template <typename F>
void Passo(const QString& erro, F&& executa)
{
    try {
        executa();
    } catch (const std::exception& e) {
        qWarning("Cartão de ponto: %s", e.what());
        throw Exception(erro);
    }
}

struct TMes {
    TDateTime Primeiro = 0;
    TDateTime Ultimo = 0;
};
inline TMes Mes(int mes, int ano)
{
    TMes m;
    m.Primeiro = EncodeDate(ano, mes, 1);
    m.Ultimo = std::trunc(UltimoDiaMes(m.Primeiro));
    return m;
}

// The month's lateness row, replaced as one command: the runner splits it at the
// ";" that end its lines.
inline void LancaLinhaAtraso(TfDAC& fdm, const QString& matricula, TDateTime ultimo, double horas)
{
    Passo(QStringLiteral("Erro ao lançar horas de atraso!"), [&] {
        std::unique_ptr<TADCommand> cmd;
        fdm.InstanciaCommand(cmd, kUpdate, true);
        cmd->SetCommandText(ComandoLancaAtraso(ChaveSQL(matricula).toInt(), ultimo, horas));
        fdm.ComandoExecute(cmd.get());
    });
}

inline QString DoMes(const QString& tabela, const QString& matricula, const TMes& m)
{
    return QStringLiteral("delete from ") + tabela + QStringLiteral(" where MATRICULA = ") + ChaveSQL(matricula) +
           QStringLiteral(" and DATA between ") + DataSQL(m.Primeiro) + QStringLiteral(" and ") + DataSQL(m.Ultimo);
}

} // namespace ponto
