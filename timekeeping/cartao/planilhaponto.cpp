#include "timekeeping/cartao/planilhaponto.h"
#include "core/base/numeros.h"
#include "core/base/sistema.h"
#include "core/base/textos.h"
#include <QRegularExpression>
#include <QStringList>

namespace {

// One column of a card's sheet: its caption and what a day row shows in it, a
// text, a date, a clock time or a number of hours (summed in the totals row).
enum class TTipoColuna { Texto, Data, Hora, Horas };
struct TColunaPlanilha {
    const char* Titulo;
    TTipoColuna Tipo;
    QString (*Texto)(const TDiaPonto&);
    double (*Horas)(const TDiaPlanilha&);
};

#define TEXTO(campo) TTipoColuna::Texto, [](const TDiaPonto& d) -> QString { return campo; }, nullptr
#define DATA TTipoColuna::Data, nullptr, [](const TDiaPlanilha& l) -> double { return DiaInteiro(l.Dia.Data); }
#define HORA(campo) TTipoColuna::Hora, [](const TDiaPonto& d) -> QString { return d.campo; }, nullptr
#define HORAS(campo) TTipoColuna::Horas, nullptr, [](const TDiaPlanilha& l) -> double { return l.Dia.campo; }
#define BANCO TTipoColuna::Horas, nullptr, [](const TDiaPlanilha& l) -> double { return l.HorasBanco; }

// The normal card's 23 columns; the lateness card shows the first 18.
const TColunaPlanilha kColunasPonto[] = {
    {"Data", DATA},
    {"Dia", TEXTO(d.DiaSemana)},
    {"Ocorrência", TEXTO(d.Ocorrencia)},
    {"Situação", TEXTO(d.Situacao)},
    {"Ent. Prevista (1)", HORA(EntNor1)},
    {"Saída Prevista (1)", HORA(SaiNor1)},
    {"Ent. Prevista (2)", HORA(EntNor2)},
    {"Saída Prevista (2)", HORA(SaiNor2)},
    {"Ent. Registrada (1)", HORA(EntReg1)},
    {"Saída Registrada (1)", HORA(SaiReg1)},
    {"Ent. Registrada (2)", HORA(EntReg2)},
    {"Saída Registrada (2)", HORA(SaiReg2)},
    {"Horas Previstas (1)", HORAS(HoPrevistas1)},
    {"Horas Previstas (2)", HORAS(HoPrevistas2)},
    {"Horas Realizadas (1)", HORAS(HoRealizadas1)},
    {"Horas Realizadas (2)", HORAS(HoRealizadas2)},
    {"Saldo Horas (1)", HORAS(SaldoHoras1)},
    {"Saldo Horas (2)", HORAS(SaldoHoras2)},
    {"HE diurnas", HORAS(HeDiurnas)},
    {"HE diurnas (dobradas)", HORAS(HeDiurnasDobradas)},
    {"HE noturnas", HORAS(HeNoturnas)},
    {"HE noturnas (dobradas)", HORAS(HeNoturnasDobradas)},
    {"HE banco de horas", BANCO},
};

// The 12x36 card keeps one pair of times; its lateness card shows the first 11.
const TColunaPlanilha kColunas1236[] = {
    {"Data", DATA},
    {"Dia", TEXTO(d.DiaSemana)},
    {"Ocorrência", TEXTO(d.Ocorrencia)},
    {"Situação", TEXTO(d.Situacao)},
    {"Ent. Prevista", HORA(EntNor1)},
    {"Saída Prevista", HORA(SaiNor1)},
    {"Ent. Registrada", HORA(EntReg1)},
    {"Saída Registrada", HORA(SaiReg1)},
    {"Horas Previstas", HORAS(HoPrevistas1)},
    {"Horas Realizadas", HORAS(HoRealizadas1)},
    {"Saldo Horas", HORAS(SaldoHoras1)},
    {"HE diurnas", HORAS(HeDiurnas)},
    {"HE diurnas (dobradas)", HORAS(HeDiurnasDobradas)},
    {"HE noturnas", HORAS(HeNoturnas)},
    {"HE noturnas (dobradas)", HORAS(HeNoturnasDobradas)},
    {"HE banco de horas", BANCO},
};

#undef TEXTO
#undef DATA
#undef HORA
#undef HORAS
#undef BANCO

// A clock time "hh:mm" as the sheet keeps it, a fraction of the day; false for a
// blank or any other text, which stays a text.
bool FracaoDia(const QString& hora, double& fracao)
{
    static const QRegularExpression formato(QStringLiteral("^(\\d{1,2}):(\\d{2})$"));
    const QRegularExpressionMatch m = formato.match(hora.trimmed());
    if (!m.hasMatch()) return false;
    const int h = m.captured(1).toInt(), min = m.captured(2).toInt();
    if (h > 24 || min > 59) return false;
    fracao = (h * 60 + min) / 1440.0;
    return true;
}

} // namespace

QString NomePlanilhaPonto(int ano, int mes, const QString& arquivoEmpregado)
{
    return QStringLiteral("Apuracao_HoraExtra_") + QString::number(ano) + u'_' +
           ZerosEsquerda(QString::number(mes), 2) + u'_' + arquivoEmpregado + ExtensaoPlanilha();
}

QString TextoHorasPlanilha(double horas) { return FormatFloat(QStringLiteral("#,##0.00"), horas); }

namespace {

// The sheet of a card: `cabecalho` title rows (the first is the program's name,
// the others span the columns as the employee's row), the captions, a row per day
// and the totals of the hour columns, which follow the text columns.
TPlanilha MontaPlanilha(const QList<TDiaPlanilha>& dias, const QStringList& cabecalho, const TColunaPlanilha* colunas,
                        int quantas)
{
    using A = TPlanilha::Alinhamento;
    TPlanilha p(QStringLiteral("Apuração"));
    // The theme colours of the original sheet, fixed.
    const int titulo = p.RegistraFormato({14, QStringLiteral("95B3D7"), A::Padrao, false, false, {}});
    const int subtitulo = p.RegistraFormato({11, QStringLiteral("DCE6F1"), A::Padrao, false, false, {}});
    const int empregado = p.RegistraFormato({10, QStringLiteral("DCE6F1"), A::Padrao, false, true, {}});
    const int cabecalhoTexto = p.RegistraFormato({8, QStringLiteral("BFBFBF"), A::Esquerda, true, true, {}});
    const int cabecalhoHoras = p.RegistraFormato({8, QStringLiteral("BFBFBF"), A::Direita, true, true, {}});
    // Hours are numbers, shown with two decimals, so that the columns can be summed.
    const QString horas = QStringLiteral("#,##0.00");
    const int totalHoras = p.RegistraFormato({8, QStringLiteral("BFBFBF"), A::Direita, false, true, horas});
    const int dia = p.RegistraFormato({8, {}, A::Padrao, false, false, {}});
    const int diaHoras = p.RegistraFormato({8, {}, A::Direita, false, false, horas});
    const int ultimoDia = p.RegistraFormato({8, {}, A::Padrao, false, true, {}});
    const int ultimoDiaHoras = p.RegistraFormato({8, {}, A::Direita, false, true, horas});
    // Dates and clock times too, so that a sheet can sort, filter and subtract them.
    const QString data = QStringLiteral("dd/mm/yyyy"), hora = QStringLiteral("hh:mm");
    const int diaData = p.RegistraFormato({8, {}, A::Padrao, false, false, data});
    const int ultimoDiaData = p.RegistraFormato({8, {}, A::Padrao, false, true, data});
    const int diaHora = p.RegistraFormato({8, {}, A::Padrao, false, false, hora});
    const int ultimoDiaHora = p.RegistraFormato({8, {}, A::Padrao, false, true, hora});

    const int linhaTitulos = int(cabecalho.size()) + 2;   // the program's name, the header rows
    QList<double> somas(quantas, 0.0);
    int linha = linhaTitulos + 1;
    for (int i = 0; i < dias.size(); ++i, ++linha) {
        const TDiaPlanilha& d = dias.at(i);
        const bool ultimo = i == dias.size() - 1;
        for (int c = 0; c < quantas; ++c) {
            const TColunaPlanilha& col = colunas[c];
            double fracao = 0;
            if (col.Tipo == TTipoColuna::Horas) {
                // As shown: the totals are the sums of the cells above them.
                const double h = ArredondaValor(col.Horas(d), 2);
                somas[c] += h;
                p.Numero(linha, c + 1, h, ultimo ? ultimoDiaHoras : diaHoras);
            } else if (col.Tipo == TTipoColuna::Data) {
                p.Numero(linha, c + 1, col.Horas(d), ultimo ? ultimoDiaData : diaData);
            } else if (col.Tipo == TTipoColuna::Hora && FracaoDia(col.Texto(d.Dia), fracao)) {
                p.Numero(linha, c + 1, fracao, ultimo ? ultimoDiaHora : diaHora);
            } else {
                p.Texto(linha, c + 1, col.Texto(d.Dia), ultimo ? ultimoDia : dia);
            }
        }
    }
    for (int c = 0; c < quantas; ++c) {
        if (colunas[c].Tipo == TTipoColuna::Horas) p.Numero(linha, c + 1, ArredondaValor(somas[c], 2), totalHoras);
        else p.Vazia(linha, c + 1, cabecalhoTexto);
    }
    p.Texto(linha, 1, QStringLiteral("TOTAIS"), cabecalhoTexto);

    for (int c = 0; c < quantas; ++c) {
        p.Vazia(1, c + 1, titulo);
        for (int l = 0; l < cabecalho.size(); ++l) p.Vazia(l + 2, c + 1, l == 0 ? subtitulo : empregado);
        p.Texto(linhaTitulos, c + 1, QString::fromUtf8(colunas[c].Titulo),
                colunas[c].Tipo == TTipoColuna::Horas ? cabecalhoHoras : cabecalhoTexto);
    }
    p.Texto(1, 1, QStringLiteral("LARIVESCO 2014"), titulo);
    for (int l = 0; l < cabecalho.size(); ++l) p.Texto(l + 2, 1, cabecalho.at(l), l == 0 ? subtitulo : empregado);
    return p;
}

QString MesAno(int ano, int mes) { return ZerosEsquerda(QString::number(mes), 2) + u'/' + QString::number(ano); }

// The lateness cards bank nothing.
QList<TDiaPlanilha> SemBanco(const QList<TDiaPonto>& dias)
{
    QList<TDiaPlanilha> r;
    for (const TDiaPonto& d : dias) r << TDiaPlanilha{d, 0};
    return r;
}

} // namespace

QList<TDiaPlanilha> DiasPlanilhaPonto(const QList<TDiaPonto>& dias,
                                      const QMap<TDateTime, THorasExtrasDia>& guardadas)
{
    QList<TDiaPlanilha> r;
    QList<TDiaApuracao> comHoras;
    QList<qsizetype> linhas;
    for (const TDiaPonto& d : dias) {
        r << TDiaPlanilha{d, 0};
        if (!TemHorasExtras(d)) continue;
        comHoras << DiaApuracao(d);
        linhas << r.size() - 1;
    }
    const TDivisaoHorasExtrasMes divisao = DivideApuracaoMes(comHoras, guardadas);
    for (qsizetype k = 0; k < linhas.size(); ++k) {
        TDiaPlanilha& l = r[linhas[k]];
        if (l.Dia.Situacao.trimmed() != SituacaoDia::BancoHoras) continue;
        const TDivisaoDia& d = divisao.Dias[k];
        l.HorasBanco = d.Banco.Total();
        // A day set aside whose hours are all paid is no longer the bank's.
        if (l.HorasBanco <= 0) {
            l.Dia.Situacao.clear();
            continue;
        }
        l.Dia.HeDiurnas = d.Pagas.Diurnas;
        l.Dia.HeNoturnas = d.Pagas.Noturnas;
        l.Dia.HeDiurnasDobradas = d.Pagas.DiurnasDobradas;
        l.Dia.HeNoturnasDobradas = d.Pagas.NoturnasDobradas;
    }
    return r;
}

TPlanilha MontaPlanilhaPonto(const QList<TDiaPlanilha>& dias, int ano, int mes, const QString& nome)
{
    return MontaPlanilha(dias,
                         {QStringLiteral("Apuração de Horas Extras: ") + MesAno(ano, mes),
                          QStringLiteral("Empregado: ") + nome},
                         kColunasPonto, 23);
}

QString NomePlanilhaAtraso(int ano, int mes, const QString& arquivoEmpregado)
{
    return QStringLiteral("Apuracao_Horas_Atraso_") + QString::number(ano) + u'_' +
           ZerosEsquerda(QString::number(mes), 2) + u'_' + arquivoEmpregado + ExtensaoPlanilha();
}

namespace {

// The lateness cards' title rows: the two balances under the employee's name.
QStringList CabecalhoAtraso(const QString& escala, int ano, int mes, const QString& nome, double saldoHoras,
                            double saldoHorasTolerancia)
{
    return {QStringLiteral("Apuração de Horas de Atraso (Escala ") + escala + QStringLiteral("): ") + MesAno(ano, mes),
            QStringLiteral("Empregado: ") + nome,
            QStringLiteral("Horas de Atraso (sem tolerância): ") + TextoHorasPlanilha(saldoHoras),
            QStringLiteral("Horas de Atraso (com tolerância): ") + TextoHorasPlanilha(saldoHorasTolerancia)};
}

} // namespace

TPlanilha MontaPlanilhaAtraso(const QList<TDiaPonto>& dias, int ano, int mes, const QString& nome,
                              double saldoHoras, double saldoHorasTolerancia)
{
    return MontaPlanilha(SemBanco(dias),
                         CabecalhoAtraso(QStringLiteral("Normal"), ano, mes, nome, saldoHoras, saldoHorasTolerancia),
                         kColunasPonto, 18);
}

TPlanilha MontaPlanilhaAtraso1236(const QList<TDiaPonto>& dias, int ano, int mes, const QString& nome,
                                  double saldoHoras, double saldoHorasTolerancia)
{
    return MontaPlanilha(SemBanco(dias),
                         CabecalhoAtraso(QStringLiteral("12x36"), ano, mes, nome, saldoHoras, saldoHorasTolerancia),
                         kColunas1236, 11);
}

TPlanilha MontaPlanilha1236(const QList<TDiaPlanilha>& dias, int ano, int mes, const QString& nome)
{
    return MontaPlanilha(dias,
                         {QStringLiteral("Apuração de Horas Extras: ") + MesAno(ano, mes),
                          QStringLiteral("Empregado: ") + nome},
                         kColunas1236, 16);
}
