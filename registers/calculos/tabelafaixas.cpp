/*
 * Loads, saves and deletes the bracket tables of IRRF, INSS and SF with one set of functions. A
 * TFamiliaFaixas names the database table, the columns that vary by bracket and those that hold
 * for the whole table; the position of a column in its list is also the index of its value in
 * Valores or Gerais. Saving replaces all rows of a date, and both writes go through
 * NaTransacaoPadrao, so they take effect whole or not at all.
 */
#include "registers/calculos/tabelafaixas.h"
#include "core/base/datahora.h"
#include "core/base/numeros.h"
#include "core/dados/uxdac.h"
#include "platform/excecao.h"
#include "core/dados/fbcliente.h"
#include <cmath>

namespace {

const QString kDefault = QStringLiteral("Default");

// A column the result lacks and a NULL both read as 0, the value FaixaGravada and FaixaExibida
// take for an empty field.
double Valor(const TDataSet& ds, const QString& coluna)
{
    const TField* f = ds.FindField(coluna);
    return f && !f->IsNull() ? f->AsFloat() : 0;
}

void Executa(TADQuery& consulta, const QString& sql)
{
    consulta.Close();
    consulta.SetSQLText(sql);
    consulta.ExecSQL();
}

// Columns and values grow side by side and must stay in the same order. The values of the whole
// table are repeated in every bracket row, which is why the load can take them from any one row.
QString Insercao(const TFamiliaFaixas& familia, const QDate& data, int numero, const TFaixaTabela& faixa,
                 const TTabelaFaixas& tabela)
{
    QStringList colunas = {QStringLiteral("DATA"), QStringLiteral("FAIXA"), QStringLiteral("ANO"),
                           QStringLiteral("MES"), QStringLiteral("VR_INICIAL"), QStringLiteral("VR_FINAL")};
    QStringList valores = {DataSQL(data),
                           QString::number(numero),
                           QString::number(data.year()),
                           QString::number(data.month()),
                           ValorSQL(ArredondaValor(faixa.Inicial, 2), 2),
                           ValorSQL(ArredondaValor(faixa.Final, 2), 2)};
    for (int i = 0; i < familia.ColunasFaixa.size(); ++i) {
        colunas << familia.ColunasFaixa[i];
        valores << ValorSQL(ArredondaValor(faixa.Valores[i], 2), 2);
    }
    for (int i = 0; i < familia.ColunasTabela.size(); ++i) {
        colunas << familia.ColunasTabela[i];
        valores << ValorSQL(ArredondaValor(tabela.Gerais[i], 2), 2);
    }
    return QStringLiteral(" insert into ") + familia.Tabela + QStringLiteral(" (") +
           colunas.join(QStringLiteral(", ")) + QStringLiteral(") values ( ") + valores.join(QStringLiteral(" , ")) +
           QStringLiteral(" ) ");
}

QString Eliminacao(const TFamiliaFaixas& familia, const QDate& data)
{
    return QStringLiteral(" delete from ") + familia.Tabela + QStringLiteral("   where DATA = ") + DataSQL(data);
}

// The writes of a window run on the module's default transaction, the one its
// query reads on.
template <typename F>
void NaTransacaoPadrao(TfxDAC& dac, F&& escreve)
{
    try {
        dac.StartDefaultTransaction();
        escreve();
        dac.CommitTrans(kDefault);
    } catch (...) {
        // A rollback that fails as well is swallowed here, so that the caller receives the error
        // that stopped the write and not the one that followed it.
        try {
            dac.RollbackTrans(kDefault);
        } catch (const std::exception&) {
        }
        throw;
    }
}

} // namespace

// The order of the columns matters: Valores[0] is the percentage, which decides whether a bracket
// is saved, and Valores[1] the deduction.
const TFamiliaFaixas& FamiliaFaixasIRRF()
{
    static const TFamiliaFaixas f{QStringLiteral("IR_FAIXAS"),
                                  {QStringLiteral("PERCENTUAL"), QStringLiteral("VR_DEDUCAO")},
                                  {QStringLiteral("VR_DEPENDENTE"), QStringLiteral("VR_DEDUCAO_SIMPLES")}};
    return f;
}

const TFamiliaFaixas& FamiliaFaixasINSS()
{
    static const TFamiliaFaixas f{QStringLiteral("INSS_FAIXAS"), {QStringLiteral("PC_EMPREGADO")},
                                  {QStringLiteral("PC_EMPREGADOR")}};
    return f;
}

const TFamiliaFaixas& FamiliaFaixasSF()
{
    static const TFamiliaFaixas f{QStringLiteral("SF_FAIXAS"), {QStringLiteral("VR_SALARIO_FAMILIA")}, {}};
    return f;
}

QDate DataReferenciaFaixas(int mes, int ano)
{
    if (mes < 1 || mes > 12 || ano < 1 || ano > 9999) return {};
    return QDate(ano, mes, 1);
}

bool FaixaGravada(const TFamiliaFaixas& familia, const TFaixaTabela& faixa)
{
    // The first column alone decides. An IRRF bracket with a percentage of 7.5 and a deduction of
    // 0 is saved, though FaixaExibida, which wants every column filled, says no to it.
    return !familia.ColunasFaixa.isEmpty() && faixa.Valores[0] != 0;
}

bool FaixaExibida(const TFamiliaFaixas& familia, const TFaixaTabela& faixa)
{
    if (familia.ColunasFaixa.isEmpty()) return false;
    for (int i = 0; i < familia.ColunasFaixa.size(); ++i)
        if (faixa.Valores[i] == 0) return false;
    return true;
}

// Finds the latest table dated on or before the reference: with tables of 01/02/2024 and
// 01/01/2025, a reference of 01/05/2025 loads the second. Without a valid reference or a table
// that old, the result is a default one.
TTabelaFaixas CarregaTabelaFaixas(TADQuery& consulta, const TFamiliaFaixas& familia, const QDate& referencia)
{
    TTabelaFaixas t;
    if (!referencia.isValid()) return t;
    consulta.Close();
    consulta.SetSQLText(QStringLiteral(" select * from ") + familia.Tabela + QStringLiteral("   where DATA <= ") +
                        DataSQL(referencia) + QStringLiteral("  order by DATA desc "));
    consulta.Open();
    if (consulta.IsEmpty()) {
        consulta.Close();
        return t;
    }
    consulta.First();
    // The time of day is cut off here and in the loop, so that rows of one day compare as equal.
    const TDateTime data = std::trunc(consulta.FieldByName(QStringLiteral("DATA"))->AsDateTime());
    t.Data = ParaQDate(data);
    for (int i = 0; i < familia.ColunasTabela.size(); ++i) t.Gerais[i] = Valor(consulta, familia.ColunasTabela[i]);
    // The rows of the first date only; bracket numbers outside 1 to 4 are not the window's.
    for (; !consulta.Eof(); consulta.Next()) {
        // The descending order puts the rows of the chosen date first; the first other date ends
        // the table.
        if (std::trunc(consulta.FieldByName(QStringLiteral("DATA"))->AsDateTime()) != data) break;
        const int n = consulta.FieldByName(QStringLiteral("FAIXA"))->AsInteger();
        if (n < 1 || n > kFaixasTabela) continue;
        TFaixaTabela& f = t.Faixas[n - 1];
        f.Lida = true;
        f.Inicial = Valor(consulta, QStringLiteral("VR_INICIAL"));
        f.Final = Valor(consulta, QStringLiteral("VR_FINAL"));
        for (int i = 0; i < familia.ColunasFaixa.size(); ++i) f.Valores[i] = Valor(consulta, familia.ColunasFaixa[i]);
    }
    consulta.Close();
    return t;
}

void GravaTabelaFaixas(TfxDAC& dac, TADQuery& consulta, const TFamiliaFaixas& familia, const QDate& data,
                       const TTabelaFaixas& tabela)
{
    if (!data.isValid()) throw Exception(QStringLiteral("Referência (mês ou ano) inválida!"));
    NaTransacaoPadrao(dac, [&] {
        // The old rows go first, in the same transaction as the new ones, so a failing insert
        // brings them back. If no bracket qualifies, the date is left without a table.
        Executa(consulta, Eliminacao(familia, data));
        for (int n = 1; n <= kFaixasTabela; ++n) {
            const TFaixaTabela& faixa = tabela.Faixas[n - 1];
            // A skipped bracket does not renumber the rest: with the second empty, the third is
            // still stored as 3.
            if (!FaixaGravada(familia, faixa)) continue;
            try {
                Executa(consulta, Insercao(familia, data, n, faixa, tabela));
            } catch (const std::exception& e) {
                qWarning("%s: %s", qPrintable(familia.Tabela), e.what());
                // Leaving the lambda by this exception is what makes NaTransacaoPadrao roll back,
                // the deletion included.
                throw Exception(MensagemComMotivo(QStringLiteral("Erro ao gravar dados!"), e));
            }
        }
    });
}

void ExcluiTabelaFaixas(TfxDAC& dac, TADQuery& consulta, const TFamiliaFaixas& familia, const QDate& data)
{
    // An invalid date has no table to delete and is passed over quietly, whereas saving under one
    // raises.
    if (!data.isValid()) return;
    NaTransacaoPadrao(dac, [&] { Executa(consulta, Eliminacao(familia, data)); });
}
