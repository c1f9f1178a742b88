#include "timekeeping/cartao/planilhaponto.h"
#include "core/numeros.h"
#include "core/sistema.h"
#include "core/textos.h"
#include <QStringList>
#include <array>

namespace {

const char* const kTitulos[22] = {
    "Data", "Dia", "Ocorrência", "Situação", "Ent. Prevista (1)", "Saída Prevista (1)", "Ent. Prevista (2)",
    "Saída Prevista (2)", "Ent. Registrada (1)", "Saída Registrada (1)", "Ent. Registrada (2)", "Saída Registrada (2)",
    "Horas Previstas (1)", "Horas Previstas (2)", "Horas Realizadas (1)", "Horas Realizadas (2)", "Saldo Horas (1)",
    "Saldo Horas (2)", "HE diurnas", "HE diurnas (dobradas)", "HE noturnas", "HE noturnas (dobradas)"};

constexpr int kColunas = 22;
constexpr int kPrimeiraHora = 13;   // columns 13 to 22 hold hours

} // namespace

QString NomePlanilhaPonto(int ano, int mes, const QString& nome)
{
    return QStringLiteral("Apuracao_HoraExtra_") + QString::number(ano) + u'_' +
           ZerosEsquerda(QString::number(mes), 2) + u'_' + CompactaNome(nome) + ExtensaoPlanilha();
}

QString TextoHorasPlanilha(double horas) { return FormatFloat(QStringLiteral("#,##0.00"), horas); }

namespace {

// The sheet of either card: `cabecalho` title rows (the first is the program's
// name, the others span the columns as the employee's row), the captions, a row
// per day and the totals of the hour columns. `colunas` is 22 with the overtime
// columns, 18 without.
TPlanilha MontaPlanilha(const QList<TDiaPonto>& dias, const QStringList& cabecalho, int colunas)
{
    using A = TPlanilha::Alinhamento;
    TPlanilha p(QStringLiteral("Apuração"));
    // The theme colours of the original sheet, fixed.
    const int titulo = p.RegistraFormato({14, QStringLiteral("95B3D7")});
    const int subtitulo = p.RegistraFormato({11, QStringLiteral("DCE6F1")});
    const int empregado = p.RegistraFormato({10, QStringLiteral("DCE6F1"), A::Padrao, false, true});
    const int cabecalhoTexto = p.RegistraFormato({8, QStringLiteral("BFBFBF"), A::Esquerda, true, true});
    const int cabecalhoHoras = p.RegistraFormato({8, QStringLiteral("BFBFBF"), A::Direita, true, true});
    const int dia = p.RegistraFormato({8});
    const int diaHoras = p.RegistraFormato({8, {}, A::Direita});
    const int ultimoDia = p.RegistraFormato({8, {}, A::Padrao, false, true});
    const int ultimoDiaHoras = p.RegistraFormato({8, {}, A::Direita, false, true});

    const int horasColunas = colunas - kPrimeiraHora + 1;
    const int linhaTitulos = int(cabecalho.size()) + 2;   // the program's name, the header rows
    std::array<double, kColunas - kPrimeiraHora + 1> somas{};
    int linha = linhaTitulos + 1;
    for (int i = 0; i < dias.size(); ++i, ++linha) {
        const TDiaPonto& d = dias.at(i);
        const bool ultimo = i == dias.size() - 1;
        const QString textos[12] = {DateToStr(d.Data), d.DiaSemana, d.Ocorrencia, d.Situacao, d.EntNor1, d.SaiNor1,
                                    d.EntNor2,         d.SaiNor2,   d.EntReg1,    d.SaiReg1,  d.EntReg2, d.SaiReg2};
        for (int c = 0; c < 12; ++c) p.Texto(linha, c + 1, textos[c], ultimo ? ultimoDia : dia);
        const double horas[10] = {d.HoPrevistas1, d.HoPrevistas2, d.HoRealizadas1, d.HoRealizadas2, d.SaldoHoras1,
                                  d.SaldoHoras2,  d.HeDiurnas,    d.HeDiurnasDobradas, d.HeNoturnas, d.HeNoturnasDobradas};
        for (int c = 0; c < horasColunas; ++c) {
            somas[size_t(c)] += horas[c];
            p.Texto(linha, kPrimeiraHora + c, TextoHorasPlanilha(horas[c]), ultimo ? ultimoDiaHoras : diaHoras);
        }
    }
    for (int c = 1; c <= colunas; ++c) {
        if (c < kPrimeiraHora) p.Vazia(linha, c, cabecalhoTexto);
        else p.Texto(linha, c, TextoHorasPlanilha(somas[size_t(c - kPrimeiraHora)]), cabecalhoHoras);
    }
    p.Texto(linha, 1, QStringLiteral("TOTAIS"), cabecalhoTexto);

    for (int c = 1; c <= colunas; ++c) {
        p.Vazia(1, c, titulo);
        for (int l = 0; l < cabecalho.size(); ++l) p.Vazia(l + 2, c, l == 0 ? subtitulo : empregado);
        p.Texto(linhaTitulos, c, QString::fromUtf8(kTitulos[c - 1]), c < kPrimeiraHora ? cabecalhoTexto : cabecalhoHoras);
    }
    p.Texto(1, 1, QStringLiteral("LARIVESCO 2014"), titulo);
    for (int l = 0; l < cabecalho.size(); ++l) p.Texto(l + 2, 1, cabecalho.at(l), l == 0 ? subtitulo : empregado);
    return p;
}

QString MesAno(int ano, int mes) { return ZerosEsquerda(QString::number(mes), 2) + u'/' + QString::number(ano); }

} // namespace

TPlanilha MontaPlanilhaPonto(const QList<TDiaPonto>& dias, int ano, int mes, const QString& nome)
{
    return MontaPlanilha(dias,
                         {QStringLiteral("Apuração de Horas Extras: ") + MesAno(ano, mes),
                          QStringLiteral("Empregado: ") + nome},
                         kColunas);
}

QString NomePlanilhaAtraso(int ano, int mes, const QString& nome)
{
    return QStringLiteral("Apuracao_Horas_Atraso_") + QString::number(ano) + u'_' +
           ZerosEsquerda(QString::number(mes), 2) + u'_' + CompactaNome(nome) + ExtensaoPlanilha();
}

TPlanilha MontaPlanilhaAtraso(const QList<TDiaPonto>& dias, int ano, int mes, const QString& nome,
                              double saldoHoras, double saldoHorasTolerancia)
{
    return MontaPlanilha(dias,
                         {QStringLiteral("Apuração de Horas de Atraso (Escala Normal): ") + MesAno(ano, mes),
                          QStringLiteral("Empregado: ") + nome,
                          QStringLiteral("Horas de Atraso (sem tolerância): ") + TextoHorasPlanilha(saldoHoras),
                          QStringLiteral("Horas de Atraso (com tolerância): ") + TextoHorasPlanilha(saldoHorasTolerancia)},
                         18);
}
