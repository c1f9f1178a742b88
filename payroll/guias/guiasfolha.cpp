/*
 * Deletes, reads back and writes the payment guide rows of an employee's reference month or year.
 * The public routines pick the table, columns and message, and a few local helpers build the SQL
 * and bind the values by position. A GPS or DARF delete first reads the rows it will remove; the
 * matching write takes that list and restores the payment, interest, fine and collection month the
 * user recorded. FGTS, SIMPLES and alimony rows are written as given. Due dates are worked out
 * here too, and GravaGuiasMes chains the deletes and writes for a whole month. The caller owns the
 * transaction, so a delete and its write must run in the same one.
 */
#include "payroll/guias/guiasfolha.h"
#include "core/base/numeros.h"
#include "core/base/datahora.h"
#include "core/dac/udac.h"
#include "core/dados/fbcliente.h"
#include "core/dados/uxdac.h"
#include "payroll/calculos/gravacaofolha.h"
#include "platform/excecao.h"
#include <QDebug>

namespace {

const QString kUpdate = QStringLiteral("Update");

// Values go bound, as the text the statement would have spelt: an amount rounded
// to the cent, a day without its time, null for no date.
QVariant Valor(double v) { return ValorSQL(ArredondaValor(v, 2), 2); }
QVariant Inteiro(int n) { return n; }
// The structs use 0 for "no date", which reaches the table as null rather than as day zero of the
// calendar.
QVariant Data(TDateTime d) { return d == 0 || !DataValida(d) ? QVariant() : QVariant(double(DiaInteiro(d))); }

// Runs the statement with its values bound (every employee's rows share the
// text), under the step's message; rows another workstation writes pass as they
// came for the save to say whose they are.
void Executa(TfxDAC& dac, const QString& sql, const QVariantList& valores, const QString& mensagem)
{
    ExecutaPasso(dac, sql, valores, mensagem);
}

// The key's registration as a number; a key that is not one fails the step.
QVariant Matricula(const TChaveGuia& c, const QString& mensagem)
{
    // Replaces the conversion's own error with the step's text, so a bad registration is reported
    // like a failed statement. It is raised while the values are being gathered, before the
    // statement runs.
    try {
        return ChaveSQL(c.Matricula).toLongLong();
    } catch (const std::exception&) {
        throw Exception(mensagem);
    }
}

// Four placeholders in the order ChaveReferencia supplies them: registration, year, month, kind. A
// condition appended after it must bind its values after those four.
const QString kCondicaoReferencia = QStringLiteral(" where MATRICULA = ?    and ANO_REFERENCIA = ?"
                                                   "    and MES_REFERENCIA = ?    and ID_REFERENCIA = ?");

// The order is shared by kCondicaoReferencia, kColunasReferencia and the SIMPLES statements. Year,
// month and kind are all integers, so a swap would raise no error and would touch the wrong rows.
QVariantList ChaveReferencia(const TChaveGuia& c, const QString& mensagem)
{
    return {Matricula(c, mensagem), Inteiro(c.Ano), Inteiro(c.Mes), Inteiro(c.IdReferencia)};
}

// Deletes by year and kind and leaves the month out on purpose. The year column is a parameter
// because SIMPLES names it ANO and the other tables ANO_REFERENCIA. The extra condition in mais
// must hold no placeholder, since exactly three values are bound.
void ExcluiAno(TfxDAC& dac, const QString& tabela, const QString& colunaAno, const TChaveGuia& c,
               const QString& mensagem, const QString& mais = QString())
{
    Executa(dac,
            QStringLiteral(" delete from ") + tabela + QStringLiteral(" where MATRICULA = ?    and ") + colunaAno +
                QStringLiteral(" = ?    and ID_REFERENCIA = ?") + mais,
            {Matricula(c, mensagem), Inteiro(c.Ano), Inteiro(c.IdReferencia)}, mensagem);
}

void ExcluiPorReferencia(TfxDAC& dac, const QString& tabela, const TChaveGuia& c, const QString& mensagem)
{
    Executa(dac, QStringLiteral(" delete from ") + tabela + kCondicaoReferencia, ChaveReferencia(c, mensagem),
            mensagem);
}

// " update or insert into T (cols) values (?, ...)" over the table's primary key.
void Grava(TfxDAC& dac, const QString& tabela, const QStringList& colunas, const QVariantList& valores,
           const QString& mensagem)
{
    // The marks follow the number of values, not of columns: three values give "?, ?, ?". The two
    // lists must therefore match in length and order. Table and column names are joined into the
    // text because SQL cannot bind identifiers.
    QStringList marcas;
    for (qsizetype i = 0; i < valores.size(); ++i) marcas << QStringLiteral("?");
    Executa(dac,
            QStringLiteral(" update or insert into ") + tabela + QStringLiteral(" (") + colunas.join(QStringLiteral(", ")) +
                QStringLiteral(")  values (") + marcas.join(QStringLiteral(", ")) + u')',
            valores, mensagem);
}

// The rows a delete is about to take, under the delete's message.
QList<TRegistroGuia> LeAnteriores(TfxDAC& dac, TTabelaGuia tabela, const TChaveGuia& c, bool ano,
                                  const QString& mensagem)
{
    // Must run before the delete, as afterwards there is nothing left to read. For a year's delete
    // the month goes as 0 in place of the key's month.
    QList<TRegistroGuia> r;
    ExecutaComMensagem(mensagem, [&] {
        r = LeRegistrosGuia(dac, tabela, c.Matricula, c.IdReferencia, c.Ano, ano ? 0 : c.Mes);
    });
    return r;
}

// What the user recorded on the row the key had: that of its month, or the year's
// one row when the year's rows were deleted (the 13th salary may move its month).
const TRegistroGuia* Registrado(const QList<TRegistroGuia>& anteriores, const TChaveGuia& c)
{
    // The row of the same month wins. Failing that, a single row of the same year is taken: a 13th
    // salary paid under November and run again under December still finds its payment. With two or
    // more rows and none for the month, the choice would be ambiguous and nothing is carried over.
    // The result points into anteriores, so that list must outlive its use.
    const TRegistroGuia* r = RegistroDoMes(anteriores, c.Ano, c.Mes);
    if (!r && anteriores.size() == 1 && anteriores.first().AnoReferencia == c.Ano) r = &anteriores.first();
    return r && r->Registrado() ? r : nullptr;
}

// Puts back on a guide written again what the user recorded on its row: the
// collection month, the payment date, the interest and the fine; the total follows
// from the amount the processing gave.
void MantemRegistrado(const QList<TRegistroGuia>& anteriores, const TChaveGuia& chave, double valor,
                      int& anoRecolhimento, int& mesRecolhimento, TDateTime& pagamento, double& juros,
                      double& multa, double& total)
{
    // With no recorded row the calculated values stay untouched, including the total the caller
    // set.
    const TRegistroGuia* r = Registrado(anteriores, chave);
    if (!r) return;
    // A recorded row without a collection year keeps the calculated month. Year and month move
    // together, so the pair never mixes two sources.
    if (r->AnoRecolhimento > 0) {
        anoRecolhimento = r->AnoRecolhimento;
        mesRecolhimento = r->MesRecolhimento;
    }
    pagamento = r->DtPagamento;
    juros = r->Juros;
    multa = r->Multa;
    // Each part is rounded before the sum, so the stored total matches the stored columns: 100.00
    // + 1.50 + 2.00 gives 103.50. The amount is the new calculation's, so a changed guide keeps
    // the old interest and fine but gets a new total.
    total = ArredondaValor(ArredondaValor(valor, 2) + ArredondaValor(juros, 2) + ArredondaValor(multa, 2), 2);
}

// The leading columns of the GPS, FGTS and DARF writes, in the order of ChaveReferencia's values.
const QStringList kColunasReferencia = {QStringLiteral("MATRICULA"), QStringLiteral("ANO_REFERENCIA"),
                                        QStringLiteral("MES_REFERENCIA"), QStringLiteral("ID_REFERENCIA")};

} // namespace

// ---------------------------------------------------------------- GPS

QList<TRegistroGuia> ExcluiGPS(TfxDAC& dac, const TChaveGuia& chave)
{
    const QString mensagem = QStringLiteral("Erro ao eliminar GPS!");
    // Read and delete share one message, so a failure in either is reported as the delete's.
    QList<TRegistroGuia> anteriores = LeAnteriores(dac, TTabelaGuia::GPS, chave, false, mensagem);
    ExcluiPorReferencia(dac, QStringLiteral("GPS"), chave, mensagem);
    return anteriores;
}

void GravaGPS(TfxDAC& dac, const TChaveGuia& chave, const TGuiaGPS& calculada, const QList<TRegistroGuia>& anteriores)
{
    const QString mensagem = QStringLiteral("Erro ao atualizar GPS!");
    // Works on a copy, since the recorded values overwrite fields of a guide received as const.
    TGuiaGPS g = calculada;
    MantemRegistrado(anteriores, chave, g.VrGPS, g.AnoRecolhimento, g.MesRecolhimento, g.DtPagamento, g.VrJuros,
                     g.VrMulta, g.VrTotal);
    Grava(dac, QStringLiteral("GPS"),
          kColunasReferencia + QStringList{"ANO_RECOLHIMENTO", "MES_RECOLHIMENTO", "VR_INSS_EMPREGADOR",
                                           "VR_INSS_EMPREGADO", "DT_VENCIMENTO", "DT_PAGAMENTO", "VR_GPS",
                                           "VR_JUROS", "VR_MULTA", "VR_TOTAL", "VR_ABATIMENTO_IR",
                                           "VR_SALARIO_FAMILIA"},
          ChaveReferencia(chave, mensagem) +
              QVariantList{Inteiro(g.AnoRecolhimento), Inteiro(g.MesRecolhimento), Valor(g.VrINSSEmpregador),
                           Valor(g.VrINSSEmpregado), Data(g.DtVencimento), Data(g.DtPagamento), Valor(g.VrGPS),
                          Valor(g.VrJuros), Valor(g.VrMulta), Valor(g.VrTotal), Valor(g.VrAbatimentoIR),
                          Valor(g.VrSalarioFamilia)},
          mensagem);
}

// ---------------------------------------------------------------- FGTS

void ExcluiFGTS(TfxDAC& dac, const TChaveGuia& chave)
{
    ExcluiPorReferencia(dac, QStringLiteral("FGTS"), chave, QStringLiteral("Erro ao eliminar FGTS!"));
}

void GravaFGTS(TfxDAC& dac, const TChaveGuia& chave, const TGuiaFGTS& g)
{
    const QString mensagem = QStringLiteral("Erro ao atualizar FGTS");
    // No old rows are taken here: ExcluiFGTS returns none, so balance and fine are stored as the
    // struct holds them, zero unless the caller fills them.
    Grava(dac, QStringLiteral("FGTS"),
          kColunasReferencia + QStringList{"VR_BASE_CALCULO", "PC_FGTS", "VR_FGTS", "DT_VENCIMENTO", "VR_SALDO_FGTS",
                                           "VR_MULTA_FGTS"},
          ChaveReferencia(chave, mensagem) + QVariantList{Valor(g.VrBaseCalculo), Valor(g.PcFGTS), Valor(g.VrFGTS),
                                                         Data(g.DtVencimento), Valor(g.VrSaldoFGTS),
                                                         Valor(g.VrMultaFGTS)},
          mensagem);
}

// ---------------------------------------------------------------- DARF

QList<TRegistroGuia> ExcluiDARF(TfxDAC& dac, const TChaveGuia& chave)
{
    const QString mensagem = QStringLiteral("Erro ao eliminar DARF!");
    QList<TRegistroGuia> anteriores = LeAnteriores(dac, TTabelaGuia::DARF, chave, false, mensagem);
    ExcluiPorReferencia(dac, QStringLiteral("DARF"), chave, mensagem);
    return anteriores;
}

void GravaDARF(TfxDAC& dac, const TChaveGuia& chave, const TGuiaDARF& calculada,
               const QList<TRegistroGuia>& anteriores)
{
    const QString mensagem = QStringLiteral("Erro ao atualizar DARF");
    TGuiaDARF g = calculada;
    // Interest goes before the fine here, while the column list below has the fine first. All of
    // them are doubles, so a swapped pair would compile and store each in the other's column.
    MantemRegistrado(anteriores, chave, g.VrPrincipal, g.AnoRecolhimento, g.MesRecolhimento, g.DtPagamento,
                     g.VrJurosEncargos, g.VrMulta, g.VrTotal);
    Grava(dac, QStringLiteral("DARF"),
          kColunasReferencia + QStringList{"ANO_RECOLHIMENTO", "MES_RECOLHIMENTO", "DT_VENCIMENTO", "DT_PAGAMENTO",
                                           "VR_PRINCIPAL", "VR_MULTA", "VR_JUROS_ENCARGOS", "VR_TOTAL"},
          ChaveReferencia(chave, mensagem) +
              QVariantList{Inteiro(g.AnoRecolhimento), Inteiro(g.MesRecolhimento), Data(g.DtVencimento),
                          Data(g.DtPagamento), Valor(g.VrPrincipal), Valor(g.VrMulta), Valor(g.VrJurosEncargos),
                          Valor(g.VrTotal)},
          mensagem);
}

// ---------------------------------------------------------------- SIMPLES

void ExcluiSimples(TfxDAC& dac, const TChaveGuia& chave)
{
    const QString mensagem = QStringLiteral("Erro ao eliminar SIMPLES!");
    // SIMPLES names its columns ANO and MES, so the shared condition does not fit. The
    // placeholders keep the same order, which lets ChaveReferencia still supply the values.
    Executa(dac,
            QStringLiteral(" delete from SIMPLES  where MATRICULA = ?    and ANO = ?    and MES = ?"
                           "    and ID_REFERENCIA = ?"),
            ChaveReferencia(chave, mensagem), mensagem);
}

void GravaSimples(TfxDAC& dac, const TChaveGuia& chave, const TGuiaSimples& g)
{
    const QString mensagem = QStringLiteral("Erro ao atualizar SIMPLES!");
    // Spells out its key columns for the same reason as the delete. The values after the key are
    // matched by position, with four separate due dates near the end.
    Grava(dac, QStringLiteral("SIMPLES"),
          QStringList{"MATRICULA", "ANO", "MES", "ID_REFERENCIA", "VR_BASE_INSS", "VR_BASE_SAT", "VR_BASE_FGTS",
                      "VR_BASE_IRRF", "VR_INSS_EMPREGADO", "VR_INSS_EMPREGADOR", "VR_SAT", "VR_FGTS", "VR_IC_FGTS",
                      "VR_IRRF", "DT_VENCIMENTO_INSS", "DT_VENCIMENTO_SAT", "DT_VENCIMENTO_FGTS",
                      "DT_VENCIMENTO_IRRF", "VR_SALARIO_FAMILIA"},
          ChaveReferencia(chave, mensagem) +
              QVariantList{Valor(g.VrBaseINSS), Valor(g.VrBaseSAT), Valor(g.VrBaseFGTS), Valor(g.VrBaseIRRF),
                          Valor(g.VrINSSEmpregado), Valor(g.VrINSSEmpregador), Valor(g.VrSAT), Valor(g.VrFGTS),
                          Valor(g.VrIcFGTS), Valor(g.VrIRRF), Data(g.DtVencimentoINSS), Data(g.DtVencimentoSAT),
                          Data(g.DtVencimentoFGTS), Data(g.DtVencimentoIRRF), Valor(g.VrSalarioFamilia)},
          mensagem);
}

// ---------------------------------------------------------------- PENSAO

void ExcluiPensao(TfxDAC& dac, const TChaveGuia& chave, int idBeneficiario)
{
    const QString mensagem = QStringLiteral("Erro ao eliminar PENSAO!");
    // Removes the beneficiary's row whatever its IC_SYSTEM, unlike ExcluiPensoesSistema. The
    // beneficiary is bound last because its condition follows the shared four.
    Executa(dac, QStringLiteral(" delete from PENSAO") + kCondicaoReferencia + QStringLiteral("    and ID_BENEFICIARIO = ?"),
            ChaveReferencia(chave, mensagem) + QVariantList{Inteiro(idBeneficiario)}, mensagem);
}

void ExcluiPensoesSistema(TfxDAC& dac, const TChaveGuia& chave)
{
    const QString mensagem = QStringLiteral("Erro ao eliminar PENSAO!");
    // The IC_SYSTEM condition leaves in place rows of the same key that do not carry the 'S'
    // GravaPensao writes.
    Executa(dac, QStringLiteral(" delete from PENSAO") + kCondicaoReferencia + QStringLiteral("    and IC_SYSTEM = 'S'"),
            ChaveReferencia(chave, mensagem), mensagem);
}

void GravaPensao(TfxDAC& dac, const TChaveGuia& chave, const TGuiaPensao& p)
{
    const QString mensagem = QStringLiteral("Erro ao atualizar PENSAO");
    // The beneficiary comes second in this column list, so the values are listed by hand instead
    // of coming from ChaveReferencia. The name is cut to 60 characters and the CPF to 11, its
    // length in bare digits; a punctuated CPF has 14 and would lose its end, so pass digits only.
    Grava(dac, QStringLiteral("PENSAO"),
          QStringList{"MATRICULA", "ID_BENEFICIARIO", "ANO_REFERENCIA", "MES_REFERENCIA", "ID_REFERENCIA",
                      "BENEFICIARIO", "CPF", "VR_PENSAO", "IC_SYSTEM"},
          QVariantList{Matricula(chave, mensagem), Inteiro(p.IdBeneficiario), Inteiro(chave.Ano), Inteiro(chave.Mes),
                       Inteiro(chave.IdReferencia), p.Beneficiario.left(60), p.CPF.left(11), Valor(p.VrPensao),
                       QStringLiteral("S")},
          mensagem);
}

// ---------------------------------------------------------------- a whole year

QList<TRegistroGuia> ExcluiGPSAno(TfxDAC& dac, const TChaveGuia& chave)
{
    const QString mensagem = QStringLiteral("Erro ao eliminar GPS!");
    // Returns every row of the year for this kind, so the write that follows can find a payment
    // recorded under another month.
    QList<TRegistroGuia> anteriores = LeAnteriores(dac, TTabelaGuia::GPS, chave, true, mensagem);
    ExcluiAno(dac, QStringLiteral("GPS"), QStringLiteral("ANO_REFERENCIA"), chave, mensagem);
    return anteriores;
}

void ExcluiFGTSAno(TfxDAC& dac, const TChaveGuia& chave)
{
    ExcluiAno(dac, QStringLiteral("FGTS"), QStringLiteral("ANO_REFERENCIA"), chave,
              QStringLiteral("Erro ao eliminar FGTS!"));
}

QList<TRegistroGuia> ExcluiDARFAno(TfxDAC& dac, const TChaveGuia& chave)
{
    const QString mensagem = QStringLiteral("Erro ao eliminar DARF!");
    QList<TRegistroGuia> anteriores = LeAnteriores(dac, TTabelaGuia::DARF, chave, true, mensagem);
    ExcluiAno(dac, QStringLiteral("DARF"), QStringLiteral("ANO_REFERENCIA"), chave, mensagem);
    return anteriores;
}

void ExcluiSimplesAno(TfxDAC& dac, const TChaveGuia& chave)
{
    // The year column here is ANO, not ANO_REFERENCIA.
    ExcluiAno(dac, QStringLiteral("SIMPLES"), QStringLiteral("ANO"), chave,
              QStringLiteral("Erro ao eliminar SIMPLES!"));
}

void ExcluiPensoesSistemaAno(TfxDAC& dac, const TChaveGuia& chave)
{
    // Limited to rows marked 'S', like the monthly ExcluiPensoesSistema.
    ExcluiAno(dac, QStringLiteral("PENSAO"), QStringLiteral("ANO_REFERENCIA"), chave,
              QStringLiteral("Erro ao eliminar PENSAO!"), QStringLiteral("    and IC_SYSTEM = 'S'"));
}

// ---------------------------------------------------------------- due dates

TDateTime VencimentoNoDia(TfDAC& dac, const QString& municipio, TDateTime dia)
{
    // CalculaPrazos answers with a date as text, which is turned back into a TDateTime.
    return StrToDate(dac.CalculaPrazos(municipio, dia, QStringLiteral("-"), true));
}

TDateTime VencimentoMesSeguinte(TfDAC& dac, const QString& municipio, int ano, int mes, int dia)
{
    // December passes to January of the next year: 12/2024 with day 7 starts from 7/1/2025, before
    // the move to a working day. The day must exist in the following month.
    int anoSeguinte = ano, mesSeguinte = mes + 1;
    if (mesSeguinte > 12) {
        mesSeguinte = 1;
        ++anoSeguinte;
    }
    return StrToDate(dac.CalculaPrazos(municipio, EncodeDate(anoSeguinte, mesSeguinte, dia), QStringLiteral("-"),
                                       true));
}

TDateTime VencimentoGuiasMes(TfDAC& dac, const QString& municipio, int ano, int mes)
{
    return VencimentoMesSeguinte(dac, municipio, ano, mes, 7);
}

// ---------------------------------------------------------------- a month's rows

// Each shared writer under the caller's text for that step.
void GravaGuiasMes(TfxDAC& dac, const TChaveGuia& chave, const TGuiasMes& g, const TMensagensGuiasMes& m)
{
    // Declared outside the lambda because the delete fills it and the later write, in another
    // lambda, reads it. The delete runs even when no new row follows.
    QList<TRegistroGuia> gpsAnteriores;
    ExecutaComMensagem(m.ExcluiGPS, [&] { gpsAnteriores = ExcluiGPS(dac, chave); });
    // Tested after rounding, so 0.004 writes no row instead of one of 0.00. The employee's part
    // alone decides; the employer's is added only once the row is due.
    if (ArredondaValor(g.VrINSSEmpregado, 2) > 0) {
        TGuiaGPS gps;
        gps.AnoRecolhimento = chave.Ano;
        gps.MesRecolhimento = chave.Mes;
        gps.VrINSSEmpregado = g.VrINSSEmpregado;
        gps.VrINSSEmpregador = g.VrINSSEmpregador;
        // The starting total equals the guide amount, for example 90.00 + 96.00 = 186.00. GravaGPS
        // recomputes it when the user had recorded interest or a fine.
        gps.VrGPS = gps.VrTotal = ArredondaValor(g.VrINSSEmpregado + g.VrINSSEmpregador, 2);
        ExecutaComMensagem(m.GravaGPS, [&] { GravaGPS(dac, chave, gps, gpsAnteriores); });
    }

    QList<TRegistroGuia> darfAnteriores;
    ExecutaComMensagem(m.ExcluiDARF, [&] { darfAnteriores = ExcluiDARF(dac, chave); });
    // Same rule as the GPS: the old row is already gone, and a tax that rounds to zero writes
    // none.
    if (ArredondaValor(g.VrIRRF, 2) > 0) {
        TGuiaDARF darf;
        darf.AnoRecolhimento = chave.Ano;
        darf.MesRecolhimento = chave.Mes;
        darf.VrPrincipal = darf.VrTotal = g.VrIRRF;
        ExecutaComMensagem(m.GravaDARF, [&] { GravaDARF(dac, chave, darf, darfAnteriores); });
    }

    ExecutaComMensagem(m.ExcluiFGTS, [&] { ExcluiFGTS(dac, chave); });
    // Both conditions are needed: an employee who has not opted gets no row even if an amount was
    // summed. The old row has been deleted in either case.
    if (g.ComFGTS && ArredondaValor(g.VrFGTS, 2) > 0) {
        TGuiaFGTS fgts;
        fgts.VrBaseCalculo = g.VrBaseFGTS;
        fgts.PcFGTS = 8;
        fgts.VrFGTS = g.VrFGTS;
        ExecutaComMensagem(m.GravaFGTS, [&] { GravaFGTS(dac, chave, fgts); });
    }

    // All deletes finish before the first write. Joined in one loop, a beneficiary listed twice
    // would have the first row deleted by the second pass; either way the last entry is the one
    // that stays.
    for (const TGuiaPensao& p : g.Pensoes)
        ExecutaComMensagem(m.ExcluiPensao, [&] { ExcluiPensao(dac, chave, p.IdBeneficiario); });
    for (const TGuiaPensao& p : g.Pensoes) ExecutaComMensagem(m.GravaPensao, [&] { GravaPensao(dac, chave, p); });
}
