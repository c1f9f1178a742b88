// The Apuração tab of the normal time card and the tool-bar buttons that save
// the month and post it where the payroll reads it.
#include "timekeeping/cartao/cartaopontonormal.h"
#include "timekeeping/cartao/gradeapuracao.h"
#include "timekeeping/cartao/gradeponto.h"
#include "timekeeping/cartao/transacaoponto.h"
#include "timekeeping/calculos/registrohoras.h"
#include "registers/dados/bancohoras_banco.h"
#include "core/base/datas.h"
#include "core/base/numeros.h"
#include "core/dac/udac.h"
#include "core/dados/dataset.h"
#include "platform/excecao.h"
#include <cmath>
#include <memory>

namespace {
using namespace ponto;

const QString kLeitura = QStringLiteral("Default");
const QString kConcluida = QStringLiteral("Operação concluída!");

const QString kFaltaNoUltimoDia =
    QStringLiteral("Já existe falta registrada no último dia do mês! Horas de atraso não lançadas.");

} // namespace

// ---------------------------------------------------------------- apuração

TRegDomingosFeriados TCartaoPontoNormal::ContagensMes() const
{
    return MesDasContagens(prvQtDomingos, prvQtFeriados, prvQtDiasUteis);
}

void TCartaoPontoNormal::ApuraDiasMes(int mes, int ano)
{
    const TRegDomingosFeriados m =
        DomingosFeriadosMes(ano, mes, fdm.RetornaDomingosFeriados(prvIdMunicipio, ano, mes, kLeitura));
    prvQtDiasMes = m.DiasMes;
    prvQtDomingos = m.Domingos;
    prvQtFeriados = m.Feriados;
    prvQtDiasUteis = m.DiasUteis();
}

void TCartaoPontoNormal::CalculaSalarioHoraMes(const QString& matricula, int mes, int ano)
{
    if (matricula.trimmed().isEmpty()) return;
    prvSalarioHora =
        fdm.CalculaSalarioHora(matricula.trimmed(), DateToStr(UltimoDiaMes(EncodeDate(ano, mes, 1))), kLeitura);
}

void TCartaoPontoNormal::LimpaQuadroApuracao()
{
    const double atraso = Quadro.HorasAtraso, totalAtraso = Quadro.TotalAtraso;
    Quadro = TQuadroApuracao{};
    // Only the board's table and its total are cleared; the shortfall stays.
    Quadro.HorasAtraso = atraso;
    Quadro.TotalAtraso = totalAtraso;
}

QMap<TDateTime, THorasExtrasDia> TCartaoPontoNormal::HorasGuardadasMes(const QList<TDiaPonto>& mes,
                                                                       bool apenasNaoPendentes,
                                                                       const QString& transacao)
{
    if (mes.isEmpty()) return {};
    return LeHorasBancoHoras(fdm, QString::number(mes.first().Matricula), mes.first().Data, mes.last().Data,
                             apenasNaoPendentes, transacao);
}

TApuracaoMes TCartaoPontoNormal::ApuracaoDividida(bool apenasNaoPendentes, const QString& transacao,
                                                  double* marcadasPagas)
{
    TParametrosApuracao p;
    p.Mes = ContagensMes();
    p.SalarioHora = prvSalarioHora;
    p.Percentuais = Percentuais;
    const QList<TDiaPonto> mes = DiasGradePonto(*cdsData);
    const TApuracaoMes a = ::ApuraHorasExtras(mes, p);
    const TDivisaoHorasExtrasMes divisao =
        DivideApuracaoMes(a.Dias, HorasGuardadasMes(mes, apenasNaoPendentes, transacao));
    if (marcadasPagas) *marcadasPagas = divisao.HorasMarcadasPagas;
    return DivideApuracao(a, divisao, p);
}

void TCartaoPontoNormal::MostraApuracaoDividida(const TApuracaoMes& apuracao)
{
    PreencheGradeApuracao(*cdsData2, apuracao.Dias);
    Quadro = apuracao.Quadro;
}

bool TCartaoPontoNormal::ApuraHorasExtras()
{
    if (cdsData->IsEmpty()) return false;
    LimpaQuadroApuracao();
    cdsData2->EmptyDataSet();
    // As "Lançar Horas Extras" would post it: a day set aside pays the hours its
    // bank row does not hold, or without a row those within the month's first 40.
    MostraApuracaoDividida(ApuracaoDividida(false, kLeitura));
    return true;
}

QList<TDiaPlanilha> TCartaoPontoNormal::DiasPlanilha()
{
    const QList<TDiaPonto> dias = DiasGradePonto(*cdsData);
    return DiasPlanilhaPonto(dias, HorasGuardadasMes(dias, false, kLeitura));
}

TCoresDia TCartaoPontoNormal::CoresApuracao(const QString& ocorrencia, const QString& situacao) const
{
    return CoresDiaApuracao(ocorrencia, situacao);
}

// ---------------------------------------------------------------- saving

void TCartaoPontoNormal::ExcluiBancoHorasApuracao(const QString& matricula, TDateTime primeiro, TDateTime ultimo)
{
    ExcluiBancoHorasPendente(fdm, matricula, DateToStr(primeiro), DateToStr(ultimo));
}

QString TCartaoPontoNormal::GravaApuracao(const QString& matricula, int mes, int ano)
{
    if (cdsData->IsEmpty()) return {};
    const QString m = matricula.trimmed();
    const TMes periodo = Mes(mes, ano);
    double pagas = 0;
    EmTransacao(fdm, [&] {
        Passo(QStringLiteral("Erro ao gravar a apuração!"), [&] {
            fdm.ComandoExecute(DoMes(QStringLiteral("PONTO"), m, periodo), kUpdate);
            for (const TDiaPonto& dia : DiasGradePonto(*cdsData))
                fdm.ComandoExecute(InserePontoSQL(dia, Percentuais), kUpdate);
        });
        ApuraDiasMes(mes, ano);
        // The bank takes only the hours beyond the month's first 40; a compensated
        // row stays as it is, a pending one is the save's to write again. The
        // per-day table and the board show the split.
        const TApuracaoMes apuracao = ApuracaoDividida(true, kUpdate, &pagas);
        TADMemTable banco;
        CriaGradeApuracao(&banco);
        QList<TDiaApuracao> noBanco;
        for (const TDiaApuracao& d : apuracao.Dias)
            if (d.Situacao.trimmed() == SituacaoDia::BancoHoras) noBanco << d;
        PreencheGradeApuracao(banco, noBanco);
        // A day no longer flagged, or edited since, keeps no pending row of an
        // earlier save.
        ExcluiBancoHorasPendente(fdm, m, DateToStr(periodo.Primeiro), DateToStr(periodo.Ultimo));
        GravaBancoHoras(fdm, &banco);
        MostraApuracaoDividida(apuracao);
    });
    if (pagas > 0) return kConcluida + QStringLiteral("\n\n") + MensagemHorasExtrasPagas(pagas);
    return kConcluida;
}

QString TCartaoPontoNormal::ExcluiApuracao(const QString& matricula, int mes, int ano)
{
    if (cdsData->IsEmpty()) return {};
    const QString m = matricula.trimmed();
    const TMes periodo = Mes(mes, ano);
    EmTransacao(fdm, [&] {
        Passo(QStringLiteral("Erro ao excluir a apuração!"),
              [&] { fdm.ComandoExecute(DoMes(QStringLiteral("PONTO"), m, periodo), kUpdate); });
        ExcluiBancoHorasApuracao(m, periodo.Primeiro, periodo.Ultimo);
        EliminaAtraso(m, periodo.Ultimo);
        EliminaHorasExtrasMes(m, periodo.Primeiro, periodo.Ultimo);
        EliminaAdicionalNoturnoMes(m, mes, ano);
    });
    // The apuração goes with the month: left on the Apuração tab, "Lançar Horas
    // Extras" would post again the overtime just deleted.
    EsvaziaMes();
    return kConcluida;
}

// ---------------------------------------------------------------- posting

void TCartaoPontoNormal::EliminaHorasExtrasMes(const QString& matricula, TDateTime primeiro, TDateTime ultimo)
{
    // The card owns its month: rows of days edited since the last posting, and those
    // the overtime register typed, would otherwise be paid besides the card's.
    const QString mes = DoMes(QStringLiteral("HORA_EXTRA"), matricula, TMes{primeiro, ultimo});
    Passo(QStringLiteral("Erro ao eliminar registro (horas diurnas)!"),
          [&] { fdm.ComandoExecute(mes + QStringLiteral(" and PERIODO = 'D'"), kUpdate); });
    Passo(QStringLiteral("Erro ao eliminar registro (horas noturnas)!"),
          [&] { fdm.ComandoExecute(mes + QStringLiteral(" and PERIODO <> 'D'"), kUpdate); });
}

void TCartaoPontoNormal::EliminaAtraso(const QString& matricula, TDateTime ultimo)
{
    Passo(QStringLiteral("Erro ao eliminar horas de atraso!"), [&] {
        fdm.ComandoExecute(QStringLiteral("delete from FALTA where ") + CondicaoLinhaAtraso(ChaveSQL(matricula).toInt(), ultimo),
                           kUpdate);
    });
}

bool TCartaoPontoNormal::ExisteFaltaNoUltimoDia(const QString& matricula, TDateTime ultimo)
{
    return fdm.ComandoSelectInt(QStringLiteral("select count(*) from FALTA where MATRICULA = ") + ChaveSQL(matricula) +
                                    QStringLiteral(" and DATA = ") + DataSQL(ultimo) + QStringLiteral(" and not (") +
                                    FiltroLinhaAtraso() + u')',
                                kLeitura) > 0;
}

bool TCartaoPontoNormal::TemLancamento() const { return !cdsData2->IsEmpty(); }

QString TCartaoPontoNormal::LancaAdicionalNoturnoMes(const QString&, int, int) { return {}; }

void TCartaoPontoNormal::EliminaAdicionalNoturnoMes(const QString&, int, int) {}

QString TCartaoPontoNormal::LancaHorasExtras(const QString& matricula, int mes, int ano, bool oj394)
{
    if (!TemLancamento()) return {};
    const QString m = matricula.trimmed();
    const TMes periodo = Mes(mes, ano);
    const double atraso = HorasAtrasoLancaveis(Quadro.HorasAtraso);
    if (atraso > 0 && ExisteFaltaNoUltimoDia(m, periodo.Ultimo)) return kFaltaNoUltimoDia;

    TMesLancamento lancamento;
    lancamento.Ano = ano;
    lancamento.Mes = mes;
    lancamento.Contagens = ContagensMes();
    lancamento.SalarioHora = prvSalarioHora;
    lancamento.OJ394 = oj394;
    int lancados = 0;
    double horas = 0, banco = 0;
    QString adicional;
    EmTransacao(fdm, [&] {
        EliminaHorasExtrasMes(m, periodo.Primeiro, periodo.Ultimo);
        EliminaAtraso(m, periodo.Ultimo);
        // A day set aside for the hour bank pays the hours its bank row does not hold
        // (a row stored before the rule holds them all); without a row, its hours
        // within the month's first 40. The per-day table shows what is posted.
        const TApuracaoMes apuracao = ApuracaoDividida(false, kUpdate);
        for (const TDiaApuracao& dia : apuracao.Dias) {
            if (dia.Situacao.trimmed() == SituacaoDia::BancoHoras) continue;
            ++lancados;
            for (const THoraExtraLancada& l : HorasExtrasLancadasDia(dia, lancamento)) {
                const QString erro = l.Periodo == QLatin1String("D")
                                         ? QStringLiteral("Erro ao inserir registro (horas diurnas)!")
                                         : QStringLiteral("Erro ao inserir registro (horas noturnas)!");
                Passo(erro, [&] { fdm.ComandoExecute(InsereHoraExtraSQL(l), kUpdate); });
                horas += l.QtHoras;
            }
        }
        banco = apuracao.Quadro.HorasBanco;
        MostraApuracaoDividida(apuracao);
        if (atraso > 0) LancaLinhaAtraso(fdm, m, periodo.Ultimo, atraso);
        adicional = LancaAdicionalNoturnoMes(m, mes, ano);
    });
    QString r = QStringLiteral("Dias lançados: ") + QString::number(lancados) + u'!';
    // Days set aside that are posted in part or not at all: the hours say what went where.
    if (banco > 0) r += QStringLiteral("\r\n") + MensagemHorasExtrasNoBanco(ArredondaValor(horas, 2), banco);
    return adicional.isEmpty() ? r : r + QStringLiteral("\r\n") + adicional;
}

QString TCartaoPontoNormal::ExcluiHorasExtras(const QString& matricula, int mes, int ano)
{
    const QString m = matricula.trimmed();
    const TMes periodo = Mes(mes, ano);
    EmTransacao(fdm, [&] {
        EliminaHorasExtrasMes(m, periodo.Primeiro, periodo.Ultimo);
        EliminaAtraso(m, periodo.Ultimo);
        EliminaAdicionalNoturnoMes(m, mes, ano);
    });
    return kConcluida;
}

double TCartaoPontoNormal::HorasAtrasoRegistro() const { return HorasAtrasoLancaveis(-Totais().SaldoHoras); }

QString TCartaoPontoNormal::LancaAtraso(const QString& matricula, int mes, int ano)
{
    const double atraso = HorasAtrasoRegistro();
    if (atraso <= 0) return QStringLiteral("Sem horas de atraso para processar!");
    const QString m = matricula.trimmed();
    const TMes periodo = Mes(mes, ano);
    if (ExisteFaltaNoUltimoDia(m, periodo.Ultimo)) return kFaltaNoUltimoDia;
    EmTransacao(fdm, [&] {
        LancaLinhaAtraso(fdm, m, periodo.Ultimo, atraso);
        EliminaHorasExtrasMes(m, periodo.Primeiro, periodo.Ultimo);
        ExcluiBancoHoras(fdm, m, DateToStr(periodo.Primeiro), DateToStr(periodo.Ultimo));
    });
    // The flags go with the bank rows; the next save stores them cleared.
    if (!cdsData->IsEmpty()) {
        TDataSet* g = cdsData;
        const TBookmark b = g->GetBookmark();
        g->DisableControls();
        for (g->First(); !g->Eof(); g->Next()) {
            TField* s = g->FieldByName(QStringLiteral("SITUACAO"));
            if (s->AsString().trimmed() != SituacaoDia::BancoHoras) continue;
            g->Edit();
            s->SetAsString(QString());
            g->Post();
        }
        if (g->BookmarkValid(b)) g->GotoBookmark(b);
        g->EnableControls();
    }
    // The per-day table shows every day whole again, none of it banked.
    if (!cdsData2->IsEmpty()) ApuraHorasExtras();
    return kConcluida;
}

QString TCartaoPontoNormal::ExcluiAtraso(const QString& matricula, int mes, int ano)
{
    const TMes periodo = Mes(mes, ano);
    EmTransacao(fdm, [&] { EliminaAtraso(matricula.trimmed(), periodo.Ultimo); });
    return kConcluida;
}

// ---------------------------------------------------------------- the lateness-only cards

TTotaisAtraso TCartaoPontoNormal::TotaisAtraso() const
{
    const TBookmark b = cdsData->GetBookmark();
    const TTotaisAtraso t = CalculaTotaisAtraso(DiasGradePonto(*cdsData));
    if (cdsData->BookmarkValid(b)) cdsData->GotoBookmark(b);
    return t;
}

QString TCartaoPontoNormal::GravaMes(const QString& matricula, int mes, int ano)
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

QString TCartaoPontoNormal::ExcluiMes(const QString& matricula, int mes, int ano)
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

QString TCartaoPontoNormal::LancaAtrasoMes(const QString& matricula, int mes, int ano)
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
