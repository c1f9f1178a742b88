#include "timekeeping/cartao/cartaopontoatraso.h"
#include "timekeeping/cartao/gradeponto.h"
#include "timekeeping/cartao/transacaoponto.h"

using namespace ponto;

namespace {
const QString kConcluida = QStringLiteral("Operação concluída!");
}

TCartaoPontoAtraso::TCartaoPontoAtraso(TfDAC& dac, QObject* dono) : TCartaoPontoNormal(dac, dono)
{
    // Days are built and saved without percentages: nothing here is overtime.
    Percentuais = TPercentuais{0, 0, 0};
}

QString TCartaoPontoAtraso::RetornaOcorrenciaDia(const QString& matricula, TDateTime dia)
{
    return OcorrenciaDiaAtraso(FatosDia(matricula, dia));
}

QString TCartaoPontoAtraso::SituacaoDiaGerado(const QString&, TDateTime) { return {}; }

void TCartaoPontoAtraso::AjustaDiaGravado(const QString& matricula, TDiaPonto& dia)
{
    // The registers may have changed since the save; the stored percentages stay.
    dia.Ocorrencia = RetornaOcorrenciaDia(matricula, dia.Data);
    dia.Situacao.clear();
}

TTotaisAtraso TCartaoPontoAtraso::TotaisAtraso() const
{
    const TBookmark b = cdsData->GetBookmark();
    const TTotaisAtraso t = CalculaTotaisAtraso(DiasGradePonto(*cdsData));
    if (cdsData->BookmarkValid(b)) cdsData->GotoBookmark(b);
    return t;
}

QString TCartaoPontoAtraso::GravaMes(const QString& matricula, int mes, int ano)
{
    if (cdsData->IsEmpty()) return {};
    const QString m = matricula.trimmed();
    const TMes periodo = Mes(mes, ano);
    EmTransacao(fdm, [&] {
        Passo(QStringLiteral("Erro ao gravar a apuração!"), [&] {
            fdm.ComandoExecute(DoMes(QStringLiteral("PONTO"), m, periodo), kUpdate);
            for (const TDiaPonto& dia : DiasGradePonto(*cdsData))
                fdm.ComandoExecute(InserePontoSQL(dia, TPercentuais{0, 0, 0}), kUpdate);
        });
    });
    return kConcluida;
}

QString TCartaoPontoAtraso::ExcluiMes(const QString& matricula, int mes, int ano)
{
    if (cdsData->IsEmpty()) return {};
    const QString m = matricula.trimmed();
    const TMes periodo = Mes(mes, ano);
    EmTransacao(fdm, [&] {
        Passo(QStringLiteral("Erro ao excluir a apuração!"),
              [&] { fdm.ComandoExecute(DoMes(QStringLiteral("PONTO"), m, periodo), kUpdate); });
        EliminaAtraso(m, periodo.Ultimo);
    });
    cdsData->EmptyDataSet();
    return {};
}

QString TCartaoPontoAtraso::LancaAtrasoMes(const QString& matricula, int mes, int ano)
{
    const double atraso = HorasAtrasoLancaveis(-TotaisAtraso().SaldoHorasTolerancia);
    if (atraso <= 0) return QStringLiteral("Sem horas de atraso para processar!");
    const QString m = matricula.trimmed();
    const TMes periodo = Mes(mes, ano);
    if (ExisteFaltaNoUltimoDia(m, periodo.Ultimo))
        return QStringLiteral("Já existe falta registrada no último dia do mês! Horas de atraso não lançadas.");
    EmTransacao(fdm, [&] { LancaLinhaAtraso(fdm, m, periodo.Ultimo, atraso); });
    cdsData->First();
    return kConcluida;
}
