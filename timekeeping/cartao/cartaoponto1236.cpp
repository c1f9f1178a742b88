/*
 * Runs the 12x36 card on top of the normal one, with the month held in the grid dataset cdsData.
 * CarregaMes1236 shows the saved month or, when there is none, has GeraGradeEscala build it;
 * RegistraDia then recalculates one row at a time, and LancaAdicionalNoturnoMes sums the grid's
 * night hours into ADICIONAL_NOTURNO. The grid is shared state: it must hold the right employee
 * and month before a posting, and its old content is read for the turn before a load overwrites
 * it.
 */
#include "timekeeping/cartao/cartaoponto1236.h"
#include "timekeeping/cartao/gradeponto.h"
#include "timekeeping/cartao/transacaoponto.h"
#include "timekeeping/calculos/registrohoras.h"
#include "registers/dados/bancohoras_banco.h"
#include "registers/calculos/calculohoras.h"
#include "core/dados/dataset.h"
#include "core/base/datas.h"
#include "core/base/numeros.h"
#include "core/dac/udac.h"

namespace {

const QString kLeitura = QStringLiteral("Default");

// Pairs DisableControls with EnableControls by scope, so the controls come back even when an
// exception leaves the block. Copying is barred because a copy would enable them a second time.
class TGradeSuspensa {
public:
    explicit TGradeSuspensa(TDataSet* g) : prvGrade(g) { prvGrade->DisableControls(); }
    ~TGradeSuspensa() { prvGrade->EnableControls(); }
    TGradeSuspensa(const TGradeSuspensa&) = delete;
    TGradeSuspensa& operator=(const TGradeSuspensa&) = delete;

private:
    TDataSet* prvGrade;
};

// The day of the month of a date inside it, else 0.
int DiaNoMes(TDateTime data, int mes, int ano)
{
    // Zero stands for no date and is answered before any decoding.
    if (data == 0) return 0;
    int a = 0, m = 0, d = 0;
    DecodeDate(data, a, m, d);
    return a == ano && m == mes ? d : 0;
}

} // namespace

TCartaoPonto1236::TCartaoPonto1236(TfDAC& dac, QObject* dono) : TCartaoPontoNormal(dac, dono) {}

// An empty text means no objection, which includes an employee without a schedule: the message
// needs a registered schedule that is not 12x36.
QString TCartaoPonto1236::JornadaIncompativel(const QString& matricula)
{
    return fdm.VerificaJornada(matricula) && !fdm.VerificaJornada1236(matricula)
               ? QStringLiteral("Apuração incompatível: a jornada registrada para o empregado não é de 12x36!")
               : QString();
}

// Only the Sunday row is read: the shift moves through the weekdays, so one pair of times serves
// the whole month. The result has the form "07:00;19:00".
QString TCartaoPonto1236::RetornaJornada1236(const QString& matricula)
{
    const QString m = matricula.trimmed();
    const QString domingo = QStringLiteral("Domingo");
    return fdm.RecuperaJornada(m, domingo, QStringLiteral("ENT_1"), kLeitura).trimmed() + u';' +
           fdm.RecuperaJornada(m, domingo, QStringLiteral("SAI_1"), kLeitura).trimmed();
}

// Sets the planned times that GeraGradeEscala copies into the work days, so it has to run for the
// same employee before they are used.
void TCartaoPonto1236::LeJornada(const QString& matricula)
{
    const QString jornada = RetornaJornada1236(matricula);
    EntPrevista = ExtraiCampo(jornada, 1, QStringLiteral(";"));
    SaiPrevista = ExtraiCampo(jornada, 2, QStringLiteral(";"));
}

// The turn can carry over only when the grid still shows this employee's preceding month, as when
// the user goes from March to April. For January that month is December of the year before.
std::optional<TTurno1236> TCartaoPonto1236::TurnoDoMesAnterior(const QString& matricula, int mes, int ano)
{
    if (cdsData->IsEmpty()) return std::nullopt;
    const QList<TDiaPonto> dias = DiasGradePonto(*cdsData);
    int mesAnterior = mes - 1, anoAnterior = ano;
    if (mesAnterior == 0) {
        mesAnterior = 12;
        --anoAnterior;
    }
    // A single row of another employee or month rules the whole grid out.
    for (const TDiaPonto& d : dias)
        if (d.Matricula != matricula.trimmed().toInt() || DiaNoMes(d.Data, mesAnterior, anoAnterior) == 0)
            return std::nullopt;
    return TurnoSeguinte1236(dias);
}

// Works in three steps: the facts of each day, the alternation over all of them, then the rows.
// The alternation needs the complete list, since a day's turn depends on the days before it.
// Returns the date of the first work turn, or 0 when the month has none.
TDateTime TCartaoPonto1236::GeraGradeEscala(const QString& matricula, int mes, int ano,
                                            const TInicioEscala1236& inicio)
{
    const QString m = matricula.trimmed();
    LeJornada(m);
    const TDateTime primeiro = EncodeDate(ano, mes, 1);
    const int dias = RetornaDia(UltimoDiaMes(primeiro));
    QList<TFatosDia> fatos;
    for (int i = 0; i < dias; ++i) fatos << FatosDia(m, primeiro + i);
    const TEscalaMes1236 escala = AlternaEscala1236(fatos, inicio);
    const double previstas = ArredondaValor(CalculaMinutosEntreHoras(EntPrevista, SaiPrevista), 2);

    TGradeSuspensa suspensa(cdsData);
    // Whatever the grid held is dropped here, so anything needed from it must have been read
    // earlier.
    cdsData->EmptyDataSet();
    for (int i = 0; i < dias; ++i) {
        TDiaPonto dia;
        dia.Matricula = m.toInt();
        dia.Data = primeiro + i;
        dia.DiaSemana = DiaSemana(dia.Data);
        dia.Ocorrencia = escala.Ocorrencias.at(i);
        dia.Situacao = SituacaoDiaGerado(m, dia.Data);
        // Only a day without occurrence gets planned times and hours. "Folga", a leave or an
        // absence keeps zero planned hours, so hours typed later on a rest day become balance in
        // full.
        if (dia.Ocorrencia.isEmpty()) {
            dia.EntNor1 = EntPrevista;
            dia.SaiNor1 = SaiPrevista;
            // Not yet typed, the shift counts as worked as planned.
            dia.HoPrevistas1 = dia.HoRealizadas1 = previstas;
        }
        dia.PcHoNormal = Percentuais.Normal;
        dia.PcHoDobrada = Percentuais.Dobrada;
        dia.PcHoNoturna = Percentuais.Noturna;
        AcrescentaDiaPonto(*cdsData, dia);
    }
    cdsData->First();
    return escala.PrimeiroDiaTrabalho ? EncodeDate(ano, mes, escala.PrimeiroDiaTrabalho) : TDateTime(0);
}

// A saved month wins over everything: the date given and the turn carried over matter only when
// the grid is still empty after the load.
TCartaoPonto1236::TCargaMes TCartaoPonto1236::CarregaMes1236(const QString& matricula, int mes, int ano,
                                                              TDateTime primeiroDia)
{
    TCargaMes r;
    // Read before the load replaces the grid.
    const std::optional<TTurno1236> continua = TurnoDoMesAnterior(matricula, mes, ano);
    LeJornada(matricula);
    RecuperaApuracaoGravada(matricula, mes, ano);
    if (!cdsData->IsEmpty()) {
        r.Gravado = true;
        for (const TDiaPonto& d : DiasGradePonto(*cdsData)) {
            // The first day that is not "Folga" is reported, even if it shows a leave or an
            // absence.
            if (d.Ocorrencia.trimmed() == Ocorrencia::Folga) continue;
            r.PrimeiroDiaTrabalho = d.Data;
            break;
        }
        return r;
    }
    // Without a date nothing is generated; the flag tells the caller that one is needed.
    if (primeiroDia == 0) {
        r.SemPrimeiroDia = true;
        return r;
    }
    TInicioEscala1236 inicio;
    inicio.DiaReinicio = DiaNoMes(primeiroDia, mes, ano);
    // A date inside the month restarts the alternation there. Otherwise the carried turn is used,
    // and failing that the default, a work day. With a date in March and April being opened after
    // March, April goes on from March's last turn.
    if (inicio.DiaReinicio == 0 && continua) inicio.Turno = *continua;
    r.PrimeiroDiaTrabalho = GeraGradeEscala(matricula, mes, ano, inicio);
    // A month without a work turn, such as one spent wholly on leave, reports its 1st day.
    if (r.PrimeiroDiaTrabalho == 0) r.PrimeiroDiaTrabalho = EncodeDate(ano, mes, 1);
    return r;
}

// Rebuilds the grid without looking for a saved month, replacing the rows shown.
void TCartaoPonto1236::GeraGradeMes1236(const QString& matricula, int mes, int ano, TDateTime primeiroDia)
{
    TInicioEscala1236 inicio;
    inicio.DiaReinicio = DiaNoMes(primeiroDia, mes, ano);
    // Counts only when the date lies outside the month: the first plain day then rests. With a
    // date inside it, the days before that date rest in any case.
    inicio.Turno = TTurno1236::Folga;
    GeraGradeEscala(matricula, mes, ano, inicio);
}

// Returns false, with nothing changed, when the grid has no row for that employee and date.
bool TCartaoPonto1236::RegistraDia(int matricula, TDateTime data, const TPainelDia& painel)
{
    if (!cdsData->Locate(QStringLiteral("MATRICULA;DATA"), QVariantList{matricula, data})) return false;
    // Starts from the row as it stands, so fields the calculation does not set, such as the
    // planned hours it measures against, are kept.
    TDiaPonto dia = DiaAtual();
    // Calculated before Edit, so a failure here does not leave the dataset in edit state.
    ApuraTurno1236(painel, dia);
    cdsData->Edit();
    EscreveDiaPonto(*cdsData, dia);
    cdsData->Post();
    // Puts the cursor on the registered day again after the post.
    cdsData->Locate(QStringLiteral("MATRICULA;DATA"), QVariantList{matricula, data});
    return true;
}

TCoresDia TCartaoPonto1236::CoresApuracao(const QString& ocorrencia, const QString& situacao) const
{
    return CoresDiaApuracao1236(ocorrencia, situacao);
}

void TCartaoPonto1236::ExcluiBancoHorasApuracao(const QString& matricula, TDateTime primeiro, TDateTime ultimo)
{
    ExcluiBancoHoras(fdm, matricula, DateToStr(primeiro), DateToStr(ultimo));
}

// A filled grid is enough to count as an entry; the normal card's own test is asked only when the
// grid is empty.
bool TCartaoPonto1236::TemLancamento() const { return !cdsData->IsEmpty() || TCartaoPontoNormal::TemLancamento(); }

void TCartaoPonto1236::EliminaAdicionalNoturnoMes(const QString& matricula, int mes, int ano)
{
    ponto::Passo(QStringLiteral("Erro ao eliminar adicional noturno!"), [&] {
        fdm.ComandoExecute(QStringLiteral("delete from ADICIONAL_NOTURNO where MATRICULA = ") + ChaveSQL(matricula) +
                               QStringLiteral(" and ANO = ") + QString::number(ano) + QStringLiteral(" and MES = ") +
                               QString::number(mes),
                           ponto::kUpdate);
    });
}

QString TCartaoPonto1236::LancaAdicionalNoturnoMes(const QString& matricula, int mes, int ano)
{
    // Deleting first makes a repeated posting replace the row instead of adding another. It also
    // comes before the test for zero hours, so a month that no longer has night hours loses its
    // old row.
    EliminaAdicionalNoturnoMes(matricula, mes, ano);
    // Reading the days goes through the same dataset the user sees; the bookmark brings the cursor
    // back to the row it was on.
    const TBookmark b = cdsData->GetBookmark();
    const double horas = HorasAdicionalNoturno1236(DiasGradePonto(*cdsData));
    if (cdsData->BookmarkValid(b)) cdsData->GotoBookmark(b);
    if (horas <= 0) return QStringLiteral("Adicional noturno: nenhuma hora noturna a lançar no mês.");
    // The hourly salary is the one for the 1st of the month, whatever changes later in it.
    const double salarioHora =
        fdm.CalculaSalarioHora(matricula.trimmed(), DateToStr(EncodeDate(ano, mes, 1)), kLeitura);
    // The three counts are taken as they stand and must already belong to this month.
    const TRegDomingosFeriados contagens = MesDasContagens(prvQtDomingos, prvQtFeriados, prvQtDiasUteis);
    // The argument true leaves the reflex on the paid rest out: VrReflexoDSR stays 0, and OJ394 is
    // "0" once the premium is calculated.
    const TValoresAdicionalNoturno v =
        CalculaValoresAdicionalNoturno(horas, Percentuais.Noturna, salarioHora, true, contagens);
    // The order must match the column list of the insert below, since the values are joined by
    // position. Both quantities are stored: the clock hours in QT_HORAS and the converted ones in
    // QT_HORAS_NOTURNAS.
    const QString valores = QStringList{ChaveSQL(matricula),
                                        QString::number(ano),
                                        QString::number(mes),
                                        QString::number(contagens.Domingos),
                                        QString::number(contagens.Feriados),
                                        QString::number(contagens.DiasUteis()),
                                        ValorSQL2(salarioHora, 2),
                                        ValorSQL2(Percentuais.Noturna, 2),
                                        ValorSQL2(horas, 2),
                                        ValorSQL2(v.QtHorasNoturnas, 2),
                                        ValorSQL2(v.VrAdicional, 2),
                                        ValorSQL2(v.VrReflexoDSR, 2),
                                        TextoSQL(v.OJ394)}
                                .join(QStringLiteral(", "));
    ponto::Passo(QStringLiteral("Erro ao lançar adicional noturno!"), [&] {
        fdm.ComandoExecute(QStringLiteral("insert into ADICIONAL_NOTURNO (MATRICULA, ANO, MES, QT_DOMINGOS_MES, "
                                          "QT_FERIADOS_MES, QT_DIAS_UTEIS_MES, SALARIO_HORA, PC_NOTURNO, QT_HORAS, "
                                          "QT_HORAS_NOTURNAS, VR_ADICIONAL, VR_REFLEXO_DSR, OJ394) values (") +
                               valores + u')',
                           ponto::kUpdate);
    });
    // The night hours as the salary run pays them, and the clock hours they came from.
    return QStringLiteral("Adicional noturno lançado: %1 horas noturnas (%2 horas do relógio).")
        .arg(FormatFloat(QStringLiteral("#,##0.00"), ArredondaValor(v.QtHorasNoturnas, 2)),
             FormatFloat(QStringLiteral("#,##0.00"), ArredondaValor(horas, 2)));
}
