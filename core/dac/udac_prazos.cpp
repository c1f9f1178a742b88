#include "udac.h"
#include "core/calculo/calculodatas.h"
#include "core/dac/udac_interno.h"

using udac::Chave;
using udac::Dia;

namespace {

const QString kPadrao = QStringLiteral("Default");

} // namespace

// ---- notice period and service time

int TfDAC::CalculaPrazoAvisoPrevio(double ATempoServico, const QString& AIniciativa, const QString& ADtAviso)
{
    return calculo::PrazoAvisoPrevio(ATempoServico, AIniciativa, ADtAviso);
}

int TfDAC::CalculaDiasCorridosAvisoPrevio(double) { return 7; }

int TfDAC::CalculaTempoServico(TDateTime ADtReferencia, TDateTime ADtAdmissao)
{
    return calculo::TempoServico(ADtReferencia, ADtAdmissao);
}

int TfDAC::CalculaTempoServicoX(const QString& AMatricula, TDateTime ADtReferencia, TDateTime ADtAdmissao)
{
    QString k;
    if (!Chave(AMatricula, k)) return calculo::TempoServico(ADtReferencia, ADtAdmissao);

    std::vector<calculo::TPeriodo> naoRemuneradas;
    std::unique_ptr<TADQuery> q;
    InstanciaQuery(q, QStringLiteral("Update"), true);
    q->SetSQLText(QStringLiteral(" select DT_INICIO, DT_FIM   from LICENCA  where MATRICULA = ") + k +
                  QStringLiteral("    and TIPO = '21'    and DT_INICIO is not null    and DT_FIM is not null "
                                 "   and DT_FIM <= ") +
                  DataSQL(Dia(ADtReferencia)));
    q->Open();
    for (q->First(); !q->Eof(); q->Next())
        naoRemuneradas.push_back({Dia(q->Fields(0)->AsDateTime()), Dia(q->Fields(1)->AsDateTime())});
    q.reset();

    const std::vector<calculo::TPeriodo> doenca =
        LePeriodos(QStringLiteral("AUXILIO_DOENCA"), {}, k, ADtAdmissao, ADtReferencia, kPadrao);
    return calculo::TempoServicoLiquido(ADtReferencia, ADtAdmissao, naoRemuneradas, doenca);
}

int TfDAC::CalculaTempoServicoAntesAviso(const QString& AMatricula, TDateTime ADtAviso, bool ATrabalhado,
                                         TDateTime ADtAdmissao)
{
    return CalculaTempoServicoX(AMatricula, calculo::UltimoDiaAntesDoAviso(ADtAviso, ATrabalhado), ADtAdmissao);
}

// ---- due dates

QString TfDAC::CalculaPrazos(const QString& AMunicipio, TDateTime AData, const QString& AMaisOuMenos, bool ASoData)
{
    const bool avancar = AMaisOuMenos.trimmed() == QLatin1String("+");
    auto feriado = [&](TDateTime dia) {
        return VerificaFeriado(AMunicipio, dia, kPadrao) || VerificaFeriado(QStringLiteral("0"), dia, kPadrao);
    };
    return calculo::TextoVencimento(calculo::DataVencimento(AData, avancar, feriado), ASoData);
}

// ---- salaries processed

double TfDAC::ChecaPagamentoSalario(const QString& AMatricula, const QString& AAno, const QString& AMes,
                                   const QString& ATrans)
{
    QString k, ano, mes;
    if (!Chave(AMatricula, k) || !Chave(AAno, ano) || !Chave(AMes, mes)) return ChecaPagamentoSalarioAusente;
    const QString achou = ComandoSelect(QStringLiteral(" select MATRICULA   from SALARIO  where MATRICULA = ") + k +
                                            QStringLiteral("    and ANO = ") + ano + QStringLiteral("    and MES = ") +
                                            mes,
                                        ATrans);
    return achou.isEmpty() ? ChecaPagamentoSalarioAusente : 0;
}

int TfDAC::RecuperaMesesSalariosDevidos(const QString& AMatricula, const QString& AAnoAviso,
                                        const QString& AMesAviso, const QString& AAnoRescisao,
                                        const QString& AMesRescisao)
{
    const int anoAviso = StrToInt(AAnoAviso.trimmed()), mesAviso = StrToInt(AMesAviso.trimmed());
    int ano = StrToInt(AAnoRescisao.trimmed()), mes = StrToInt(AMesRescisao.trimmed());
    // Up to the month before the termination.
    if (--mes == 0) {
        mes = 12;
        --ano;
    }
    int devidos = 0;
    for (const auto& [a, m] : calculo::MesesEntre(anoAviso, mesAviso, ano, mes))
        if (ChecaPagamentoSalario(AMatricula, QString::number(a), QString::number(m), kPadrao) ==
            ChecaPagamentoSalarioAusente)
            ++devidos;
    return devidos;
}

// ---- termination code and union dues

QString TfDAC::RecuperaCodAfastamentoX(const QString& AMatricula, const QString&)
{
    QString k;
    if (!Chave(AMatricula, k)) return {};
    std::unique_ptr<TADQuery> q;
    InstanciaQuery(q, QStringLiteral("Update"), true);
    q->SetSQLText(QStringLiteral(" select A.MOTIVO, A.DT_RESCISAO, B.DT_ADMISSAO, B.PRAZO_CONTRATO, "
                                 "B.PRAZO_PRORROGACAO   from RESCISAO A "
                                 " inner join EMPREGADO B on B.MATRICULA = A.MATRICULA  where A.MATRICULA = ") +
                  k);
    q->Open();
    if (q->IsEmpty()) return {};
    return calculo::CodigoAfastamento(q->Fields(0)->AsString(), q->Fields(1)->AsDateTime(),
                                      q->Fields(2)->AsDateTime(), q->Fields(3)->AsInteger(),
                                      q->Fields(4)->AsInteger());
}

double TfDAC::CalculaContribuicaoSindical(const QString& AMatricula, const QString& AAnoRef, const QString& AMesRef)
{
    const int ano = StrToInt(AAnoRef.trimmed()), mes = StrToInt(AMesRef.trimmed());
    const QString admissao = RecuperaEmpregado(AMatricula, QStringLiteral("DT_ADMISSAO"), kPadrao);
    if (admissao.isEmpty()) return 0;
    const double salario = RecuperaSalario(AMatricula, quint16(ano), quint16(mes), kPadrao);
    return calculo::ContribuicaoSindical(ano, mes, StrToDate(admissao), salario);
}
