#include "udac.h"
#include "core/base/datas.h"
#include "core/dac/udac_interno.h"

using udac::Chave;

// ---- single-column readers

QString TfDAC::LeColuna(const QString& ATabela, const QString& AColunaChave, const QString& AChave,
                        const QString& AColuna, const QString& ATrans)
{
    const QString texto = QStringLiteral(" select ") + AColuna + QStringLiteral("   from ") + ATabela +
                          QStringLiteral("  where ") + AColunaChave + QStringLiteral(" = ");
    // A number key is bound (the one text serves every employee); a text key stays a literal.
    bool numero = false;
    const int chave = AChave.toInt(&numero);
    if (numero) return ComandoSelect(texto + QStringLiteral("cast(? as integer)"), {chave}, ATrans);
    return ComandoSelect(texto + AChave, ATrans);
}

QString TfDAC::RecuperaEmpregado(const QString& AId, const QString& AColuna, const QString& ATrans)
{
    QString k;
    if (!Chave(AId, k)) return {};
    return LeColuna(QStringLiteral("EMPREGADO"), QStringLiteral("MATRICULA"), k, AColuna, ATrans);
}

QString TfDAC::RecuperaEmpregador(const QString& AId, const QString& AColuna, const QString& ATrans)
{
    QString k;
    if (!Chave(AId, k)) return {};
    return LeColuna(QStringLiteral("EMPREGADOR"), QStringLiteral("ID_EMPREGADOR"), k, AColuna, ATrans);
}

QString TfDAC::RecuperaFuncao(const QString& AId, const QString& AColuna, const QString& ATrans)
{
    QString k;
    if (!Chave(AId, k)) return {};
    return LeColuna(QStringLiteral("FUNCAO"), QStringLiteral("ID_FUNCAO"), k, AColuna, ATrans);
}

QString TfDAC::RecuperaParametroEmpregado(const QString& AId, const QString& AColuna, const QString& ATrans)
{
    QString k;
    if (!Chave(AId, k)) return {};
    return LeColuna(QStringLiteral("PARAMETRO_EMPREGADO"), QStringLiteral("MATRICULA"), k, AColuna, ATrans);
}

QString TfDAC::RecuperaParametroEmpregador(const QString& AId, const QString& AColuna, const QString& ATrans)
{
    QString k;
    if (!Chave(AId, k)) return {};
    return LeColuna(QStringLiteral("PARAMETRO_EMPREGADOR"), QStringLiteral("ID_EMPREGADOR"), k, AColuna, ATrans);
}

QString TfDAC::RecuperaRubricaAlt(const QString& AId, const QString& AColuna, const QString& ATrans)
{
    return LeColuna(QStringLiteral("RUBRICA"), QStringLiteral("ID_RUBRICA"), TextoSQL(AId), AColuna, ATrans);
}

QString TfDAC::RecuperaAvisoPrevio(const QString& AId, const QString& AColuna, const QString& ATrans)
{
    QString k;
    if (!Chave(AId, k)) return {};
    return LeColuna(QStringLiteral("AVISO_PREVIO"), QStringLiteral("MATRICULA"), k, AColuna, ATrans);
}

QString TfDAC::RecuperaJornada(const QString& AId1, const QString& AId2, const QString& AColuna,
                               const QString& ATrans)
{
    QString k;
    if (!Chave(AId1, k)) return {};
    return ComandoSelect(QStringLiteral(" select ") + AColuna + QStringLiteral("   from JORNADA  where MATRICULA = ") +
                             k + QStringLiteral("    and DIA_SEMANA = ") + TextoSQL(AId2),
                         ATrans);
}

// ---- dates of the employee

QString TfDAC::RecuperaDtAdmissao(const QString& AMatricula, const QString&)
{
    return RecuperaEmpregado(AMatricula, QStringLiteral("DT_ADMISSAO"), QStringLiteral("Update"));
}

QString TfDAC::RecuperaDtRescisao(const QString& AMatricula, const QString&)
{
    return RecuperaEmpregado(AMatricula, QStringLiteral("DT_DEMISSAO"), QStringLiteral("Update"));
}

QString TfDAC::RecuperaDtInicioLicMaternidade(const QString& AMatricula, const QString& AAno, const QString& ATrans)
{
    QString k, ano;
    if (!Chave(AMatricula, k) || !Chave(AAno, ano)) return {};
    return ComandoSelectExt(QStringLiteral(" select first 1 DT_INICIO, PRAZO   from LICENCA_MATERNIDADE "
                                           "  where MATRICULA = ") +
                                k + QStringLiteral("    and ANO_INICIO = ") + ano +
                                QStringLiteral("  order by DT_INICIO "),
                            ATrans);
}

QString TfDAC::RecuperaDtFimLicMaternidade(const QString& AMatricula, const QString& AAno, const QString& ATrans)
{
    QString k, ano;
    if (!Chave(AMatricula, k) || !Chave(AAno, ano)) return {};
    return ComandoSelectExt(QStringLiteral(" select first 1 DT_FIM, PRAZO   from LICENCA_MATERNIDADE "
                                           "  where MATRICULA = ") +
                                k + QStringLiteral("    and ANO_INICIO = ") + ano +
                                QStringLiteral("  order by DT_INICIO "),
                            ATrans);
}

QString TfDAC::RecuperaDtFimEstabilidadeGestante(const QString& AMatricula, const QString& AData,
                                                 const QString& ATrans)
{
    QString k;
    if (!Chave(AMatricula, k)) return {};
    // The latest end of stability decides: when it has passed, every earlier one has too.
    return ComandoSelect(QStringLiteral(" select max(DT_FIM_ESTABILIDADE)   from LICENCA_MATERNIDADE "
                                        "  where MATRICULA = ") +
                             k + QStringLiteral("    and DT_FIM_ESTABILIDADE >= ") + DataTextoSQL2(AData),
                         ATrans);
}

// ---- salary

double TfDAC::SalarioNaData(const QString& AChave, const QString& ADataSQL, const QString& ATrans, bool AFallback)
{
    // The date comes as its literal: bound as the day it names, or null.
    QVariant data;
    if (ADataSQL.size() == 12 && ADataSQL.startsWith(u'\'')) {
        const QDate d = QDate::fromString(ADataSQL.mid(1, 10), QStringLiteral("dd.MM.yyyy"));
        if (d.isValid()) data = udac::DataValor(DeQDate(d));
    }
    const bool valores = ADataSQL == QLatin1String("null") || data.isValid();
    auto le = [&](const QString& condicao, const QString& ordem, bool& achou) {
        const QString inicio = QStringLiteral(" select first 1 SALARIO   from ALTERACAO_SALARIAL  where MATRICULA = ");
        const QString fim = QStringLiteral("  order by MATRICULA, DT_ALTERACAO ") + ordem;
        std::unique_ptr<TADQuery> q;
        if (valores) {
            q = AbreConsulta(inicio + QStringLiteral("?    and DT_ALTERACAO ") + condicao + QStringLiteral(" ?") + fim,
                             {AChave.toInt(), data}, ATrans);
        } else {
            InstanciaQuery(q, ATrans, true);
            q->SetSQLText(inicio + AChave + QStringLiteral("    and DT_ALTERACAO ") + condicao + u' ' + ADataSQL + fim);
            q->Open();
        }
        achou = !q->IsEmpty();
        return achou ? q->Fields(0)->AsFloat() : 0.0;
    };
    bool achou = false;
    const double v = le(QStringLiteral("<="), QStringLiteral("desc"), achou);
    if (achou || !AFallback) return v;
    // Before the first change the first salary applies.
    return le(QStringLiteral(">"), QStringLiteral("asc"), achou);
}

double TfDAC::RecuperaSalario(const QString& AMatricula, const QString& ADataRef, const QString& ATrans)
{
    QString k;
    if (!Chave(AMatricula, k)) return 0;
    return SalarioNaData(k, DataTextoSQL2(ADataRef), ATrans, true);
}

double TfDAC::RecuperaSalario(const QString& AMatricula, quint16 AAno, quint16 AMes, const QString& ATrans)
{
    QString k;
    if (!Chave(AMatricula, k)) return 0;
    return SalarioNaData(k, DataSQL(UltimoDiaMes(EncodeDate(AAno, AMes, 1))), ATrans, true);
}

double TfDAC::RecuperaSalarioAnterior(const QString& AMatricula, const QString& ADataRef, const QString& ATrans)
{
    QString k;
    if (!Chave(AMatricula, k)) return 0;
    return SalarioNaData(k, DataTextoSQL2(ADataRef), ATrans, false);
}

TRegSalario TfDAC::RecuperaRegSalario(const QString& AMatricula, const QString& ATrans)
{
    TRegSalario r;
    QString k;
    if (!Chave(AMatricula, k)) return r;
    std::unique_ptr<TADQuery> q;
    InstanciaQuery(q, ATrans, true);
    q->SetSQLText(QStringLiteral(" select first 1 DT_ALTERACAO, SALARIO   from ALTERACAO_SALARIAL "
                                 "  where MATRICULA = ") +
                  k + QStringLiteral("  order by DT_ALTERACAO desc "));
    q->Open();
    if (!q->IsEmpty()) {
        r.Data = udac::Dia(q->Fields(0)->AsDateTime());
        r.Valor = q->Fields(1)->AsFloat();
    }
    return r;
}

// ---- minimum wage and hours

TRegINSS TfDAC::RecuperaSalarioMinimo(const QString& AAnoRef, const QString& AMesRef, const QString& AUF,
                                      const QString& ATrans)
{
    TRegINSS r;
    const QString uf = AUF.toUpper();
    const QString data = DataSQL(EncodeDate(StrToInt(AAnoRef.trimmed()), StrToInt(AMesRef.trimmed()), 1));

    // The same texts for every employee of the month: kept prepared.
    r.Aliquota = ComandoSelectDbl(QStringLiteral(" select first 1 PC_EMPREGADOR   from INSS_FAIXAS "
                                                 "  where DATA = (select max(DATA) from INSS_FAIXAS where DATA <= ") +
                                      data + QStringLiteral(")  order by FAIXA desc "),
                                  {}, ATrans);

    auto minimo = [&](const QString& estado) {
        return ComandoSelectDbl(QStringLiteral(" select first 1 VALOR   from SALARIO_MINIMO  where UF = ") +
                                    TextoSQL(estado) + QStringLiteral("    and DATA <= ") + data +
                                    QStringLiteral("  order by DATA desc "),
                                {}, ATrans);
    };
    r.Valor = minimo(uf);
    if (r.Valor == 0) r.Valor = minimo(QStringLiteral("BR"));
    return r;
}

QString TfDAC::RecuperaUFSalarioMinimo(const QString& AMatricula, const QString& ATrans)
{
    const QString padrao = QStringLiteral("BR");
    const QString empregador = RecuperaEmpregado(AMatricula, QStringLiteral("ID_EMPREGADOR"), QStringLiteral("Default"));
    if (empregador.isEmpty()) return padrao;
    const QString estado =
        RecuperaEmpregador(empregador, QStringLiteral("ESTADO"), QStringLiteral("Default")).trimmed();
    if (estado.isEmpty()) return padrao;
    const QString uf = ComandoSelect(QStringLiteral(" select distinct UF   from SALARIO_MINIMO  where UF = ") +
                                         TextoSQL(estado),
                                     {}, ATrans)
                           .trimmed();
    return uf.isEmpty() ? padrao : uf;
}

double TfDAC::CalculaSalarioHora(const QString& AMatricula, const QString& ADataRef, const QString&)
{
    const QString padrao = QStringLiteral("Default");
    const double salario = RecuperaSalario(AMatricula, ADataRef, padrao);
    double divisor = 220;
    const QString carga = RecuperaEmpregado(AMatricula, QStringLiteral("CARGA_HORARIA_SEMANAL"), padrao);
    if (!carga.isEmpty()) {
        const double horas = StrToFloat(carga);
        // No weekly hours means the standard month, never a division by zero.
        if (horas > 0) divisor = horas * 5;
    }
    return ArredondaValor(salario / divisor, 2);
}

double TfDAC::RecuperaCargaHoraria(const QString& AMatricula, const QString&)
{
    const QString padrao = QStringLiteral("Default");
    if (RecuperaParametroEmpregado(AMatricula, QStringLiteral("IC_CARGA_HORARIA_PADRAO"), padrao).trimmed() ==
        QLatin1String("S"))
        return 44;
    const QString carga = RecuperaEmpregado(AMatricula, QStringLiteral("CARGA_HORARIA_SEMANAL"), padrao);
    if (carga.isEmpty()) return 44;
    return StrToFloat(carga);
}
