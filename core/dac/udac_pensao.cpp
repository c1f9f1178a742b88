#include "udac.h"
#include "core/dac/udac_interno.h"

using udac::Chave;

TRegArrayPensao TfDAC::RecuperaRegArrayPensao(const QString& AMatricula, const QString& AAnoRef,
                                              const QString& AMesRef, const QString& AIndicador, const QString&)
{
    const int ano = StrToInt(AAnoRef.trimmed()), mes = StrToInt(AMesRef.trimmed());
    QString k;
    if (!Chave(AMatricula, k)) return {};

    std::vector<calculo::TLinhaPensao> linhas;
    std::unique_ptr<TADQuery> q;
    InstanciaQuery(q, QStringLiteral("Default"), true);
    q->SetSQLText(QStringLiteral(" select ID_BENEFICIARIO, BENEFICIARIO, PERCENTUAL, INCIDENCIA, VALOR, ANO_INICIO, "
                                 "MES_INICIO, SITUACAO, DT_REF, IC_SALARIO, IC_DECIMO, IC_FERIAS "
                                 "  from PENSAO_ALIMENTICIA  where MATRICULA = ?    and SITUACAO <> 'Cancelada' "
                                 " order by ID_BENEFICIARIO "));
    // Bound, so that a run reads every employee's alimony with one prepared text.
    q->Parametros = {k.toLongLong()};
    q->Reutiliza = true;
    q->Open();
    for (q->First(); !q->Eof(); q->Next()) {
        calculo::TLinhaPensao l;
        l.IdBeneficiario = q->Fields(0)->AsInteger();
        l.Beneficiario = q->Fields(1)->AsString();
        l.Percentual = q->Fields(2)->AsFloat();
        l.Incidencia = q->Fields(3)->AsString();
        l.Valor = q->Fields(4)->AsFloat();
        l.AnoInicio = q->Fields(5)->AsInteger();
        l.MesInicio = q->Fields(6)->AsInteger();
        l.Situacao = q->Fields(7)->AsString();
        l.DtRef = q->Fields(8)->AsDateTime();
        l.IcSalario = q->Fields(9)->AsString();
        l.IcDecimo = q->Fields(10)->AsString();
        l.IcFerias = q->Fields(11)->AsString();
        linhas.push_back(l);
    }
    return calculo::PensoesDevidas(linhas, ano, mes, AIndicador);
}

double TfDAC::CalculaPensaoAlimenticia(const QString&, const QString& AAno, const QString& AMes, int AQtDependentes,
                                       double ARB, double ACP, double APP, const QString&)
{
    if (ARB <= 0) return 0;
    const TRegIRRF faixa = RecuperaRegIRRF(ARB, AAno, AMes, QStringLiteral("Default"));
    return calculo::PensaoAlimenticiaRendaLiquida(AQtDependentes, ARB, ACP, APP, faixa);
}
