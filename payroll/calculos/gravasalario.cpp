/*
 * Stores a calculated month's salary and everything derived from it, and builds the text lines
 * that sum it up. The save resolves its keys, dates and limits first, then does its deletes and
 * writes inside one transaction. There the salary row and payslip lines come first, followed by
 * the GPS, FGTS, DARF, SIMPLES and alimony rows. Each guide's old rows are deleted even when the
 * new calculation gives nothing to write, so running a month again leaves no stale guide. For GPS
 * and DARF the delete returns the old rows, which must reach the matching write so that what the
 * user recorded survives.
 */
#include "core/base/formata.h"
#include "core/base/numeros.h"
#include "core/dac/udac.h"
#include "payroll/calculos/calculosalario.h"
#include "payroll/calculos/gravacaofolha.h"
#include "payroll/guias/guiasfolha.h"
#include "payroll/processamento/linhascontracheque.h"

namespace {

// Amounts go bound as the text of the cent-rounded value.
QVariant Valor(double v) { return ValorSQL(ArredondaValor(v, 2), 2); }

// Gives the placeholder list for n bound values: 3 gives "?, ?, ?", and 0 an empty string. The
// count must equal both the columns and the values of the statement it goes into.
QString Marcas(int n)
{
    QStringList m;
    for (int i = 0; i < n; ++i) m << QStringLiteral("?");
    return m.join(QStringLiteral(", "));
}

// From this month the salary also fills the simplified regime's row.
TDateTime InicioSimples() { return EncodeDate(2015, 10, 1); }

// ID_REFERENCIA values that keep the salary's rows apart from those of other payments. The
// simplified regime's row uses its own number, so the save builds a second key for it.
constexpr int kReferenciaSalario = 1;
constexpr int kReferenciaSimplesSalario = 10;

} // namespace

QString TCalculoSalario::LegendaEmpregado() const
{
    return prvMatricula + QStringLiteral(" - ") + prvNoEmpregado + QStringLiteral(" - Tempo de Serviço: ") +
           QString::number(prvTempoServico) + QStringLiteral(" dias");
}

// The labels share one length, with a space before the colon where needed, so the amounts, padded
// to 18 characters, line up. The list ends with an empty string.
QStringList TCalculoSalario::ResumoGravacao() const
{
    const auto valor = [](double v) { return Formata(QStringLiteral("%18.2n"), {v}); };
    return {LegendaEmpregado(), QStringLiteral("Total Créditos: ") + valor(prvTotalCreditos),
            QStringLiteral("Total Débitos : ") + valor(prvTotalDebitos),
            QStringLiteral("Valor Líquido : ") + valor(prvValorLiquido), QString()};
}

void TCalculoSalario::GravaSalario()
{
    const QString mensagemSalario = QStringLiteral("Erro ao atualizar Salário!");
    // The SALARIO and CONTRACHEQUE_SALARIO statements bind this number, while the guide key below
    // keeps the registration as text and the guide routines convert it themselves.
    const qint64 matricula = MatriculaGravacao(prvMatricula, mensagemSalario).toLongLong();
    const int ano = Referencia.Ano, mes = Referencia.Mes;
    const TChaveGuia chave{prvMatricula, Referencia.Ano, Referencia.Mes, kReferenciaSalario};

    // One due date for every guide row of the month; a GPS below the minimum is
    // paid with the next month's.
    const double minimoGPS = ValorMinimoGPS();
    // December rolls into the next year: reference 12/2024 gives 1/2025. Used only when the GPS is
    // deferred.
    int anoSeguinte = Referencia.Ano, mesSeguinte = Referencia.Mes + 1;
    if (mesSeguinte > 12) {
        mesSeguinte = 1;
        ++anoSeguinte;
    }
    const TDateTime vencimento = VencimentoGuiasMes(fdm, prvMunicipio, Referencia.Ano, Referencia.Mes);

    // The lambda captures the locals above by reference. The check on vacation and termination
    // comes before the first delete, so a calculation that is out of date stops before it changes
    // a row.
    GravaEmTransacao(fdm, mensagemSalario, [&] {
        // A vacation or termination of the month saved since the calculation read
        // them would be paid beside it.
        ExecutaComMensagem(mensagemSalario, [&] { ConfirmaPagamentosLidos(); });
        // The month's payslip lines go with their salary row.
        ExecutaPasso(fdm, QStringLiteral(" delete from SALARIO   where MATRICULA = ?    and ANO = ?    and MES = ?"),
                     {matricula, ano, mes}, QStringLiteral("Erro ao eliminar Salário!"));
        // Columns, marks and values are matched by position, 24 of each, so a new column needs a
        // change in all three places. Sickness and work accident days share one column: 10 and 5
        // are stored as 15. The rates also go through Valor and keep two decimals.
        ExecutaPasso(fdm,
                    QStringLiteral(" update or insert into SALARIO (MATRICULA, ANO, MES, QT_DIAS_SALARIO, QT_FALTAS, "
                                   "QT_DIAS_FERIAS, QT_DIAS_AUXILIO_DOENCA, QT_DIAS_LICENCA_MATERNIDADE, QT_DEPENDENTES, "
                                   "PC_INSS_EMPREGADO, PC_INSS_EMPREGADOR, PC_FGTS, VR_BASE_INSS, VR_BASE_FGTS, "
                                   "VR_BASE_IRRF, VR_INSS_EMPREGADO, VR_INSS_EMPREGADO_FERIAS, VR_INSS_EMPREGADOR, "
                                   "VR_INSS_EMPREGADOR_FERIAS, VR_FGTS, VR_SALARIO_BASE, VR_SALARIO_MATERNIDADE, "
                                   "MSG_EMPREGADO, MSG_EMPREGADOR)  values (") +
                        Marcas(24) + u')',
                    QVariantList{matricula,
                                    ano,
                                    mes,
                                    prvQtDiasSalario,
                                    prvQtDiasFaltas,
                                    prvQtDiasFerias,
                                    prvQtDiasAuxilioDoenca + prvQtDiasAuxilioAcidentario,
                                    prvQtDiasLicencaMaternidade,
                                    prvQtDependentes,
                                    Valor(prvAliqINSSEmpregado),
                                    Valor(prvAliqINSSEmpregador),
                                    Valor(prvAliqFGTS),
                                    Valor(prvBaseCalculoINSSEmpregado),
                                    Valor(prvBaseCalculoFGTS),
                                    Valor(prvBaseCalculoIRRF),
                                    Valor(prvINSSEmpregado),
                                    Valor(prvINSSEmpregadoFerias),
                                    Valor(prvINSSEmpregador),
                                    Valor(prvINSSEmpregadorFerias),
                                    Valor(prvFGTS),
                                    Valor(prvSalarioBase),
                                    Valor(prvSalarioMaternidade),
                                    prvMsgEmpregado,
                                    prvMsgEmpregador},
                    mensagemSalario);

        // These are plain inserts, so they count on the month's old lines having gone with the
        // deleted salary row, and they follow the new row they belong to. Descriptions are cut to
        // 80 characters.
        ParaCadaLinhaGravada(Linhas, [&](int item, const TLinhaContracheque& l) {
            ExecutaPasso(fdm,
                        QStringLiteral(" insert into CONTRACHEQUE_SALARIO (MATRICULA, ANO, MES, ID_ITEM, ID_RUBRICA, "
                                       "DESCRICAO, VR_RUBRICA, QUANTIDADE, DC, TRIBUTACAO)  values (") +
                            Marcas(10) + u')',
                        {matricula, ano, mes, item, l.Rubrica, l.Descricao.left(80), Valor(l.Valor),
                         Valor(l.Quantidade), l.DC, l.Tributacao},
                        QStringLiteral("Erro ao atualizar Contracheque Salário!"));
        });

        // Kept outside the condition: a month that no longer owes GPS must still lose its old row.
        const QList<TRegistroGuia> gpsAnterior = ExcluiGPS(fdm, chave);
        if (prvValorGPS > 0) {
            TGuiaGPS g;
            // Both sides are rounded to the cent before comparing, so an amount equal to the
            // minimum is not deferred. With a minimum of 10.00, 9.99 moves to the next month while
            // 9.996 counts as 10.00 and stays. GravaGPS may still replace this month with one the
            // user recorded.
            const bool adiada = ArredondaValor(minimoGPS, 2) > ArredondaValor(prvValorGPS, 2);
            g.AnoRecolhimento = adiada ? anoSeguinte : Referencia.Ano;
            g.MesRecolhimento = adiada ? mesSeguinte : Referencia.Mes;
            g.VrINSSEmpregador = prvINSSEmpregador;
            g.VrINSSEmpregado = prvINSSEmpregado;
            g.DtVencimento = vencimento;
            g.VrGPS = g.VrTotal = prvValorGPS;
            g.VrSalarioFamilia = prvVrSalarioFamilia;
            GravaGPS(fdm, chave, g, gpsAnterior);
        }

        ExcluiFGTS(fdm, chave);
        // A date of 0 means the employee has not opted. Comparing whole days lets an option made
        // on the month's last day count, whatever its time. The amount is not tested, so an
        // employee who has opted gets a row even when it is zero.
        if (prvDtOpcaoFGTS != 0 && DiaInteiro(prvDtOpcaoFGTS) <= DiaInteiro(Referencia.Fim)) {
            TGuiaFGTS g;
            g.VrBaseCalculo = prvBaseCalculoFGTS;
            g.PcFGTS = 8;
            g.VrFGTS = prvFGTS;
            g.DtVencimento = vencimento;
            GravaFGTS(fdm, chave, g);
        }

        // Same pattern as the GPS: delete always, write only when there is tax, and hand the old
        // rows over. The collection month is the reference month, with no minimum to defer it.
        const QList<TRegistroGuia> darfAnterior = ExcluiDARF(fdm, chave);
        if (prvImpostoRenda > 0) {
            TGuiaDARF g;
            g.AnoRecolhimento = Referencia.Ano;
            g.MesRecolhimento = Referencia.Mes;
            g.DtVencimento = vencimento;
            g.VrPrincipal = g.VrTotal = prvImpostoRenda;
            GravaDARF(fdm, chave, g, darfAnterior);
        }

        const TChaveGuia chaveSimples{prvMatricula, Referencia.Ano, Referencia.Mes, kReferenciaSimplesSalario};
        ExcluiSimples(fdm, chaveSimples);
        // October 2015 is the first month written and September 2015 gets no row. One amount above
        // zero is enough, and the row then carries all of them, zeros included.
        if (Referencia.Inicio >= InicioSimples() &&
            (prvINSSEmpregado > 0 || prvINSSEmpregador > 0 || prvSAT > 0 || prvFGTS > 0 || prvIcFGTS > 0 ||
             prvImpostoRenda > 0)) {
            TGuiaSimples g;
            g.VrBaseINSS = prvBaseCalculoINSSEmpregado;
            g.VrBaseSAT = prvBaseCalculoSAT;
            g.VrBaseFGTS = prvBaseCalculoFGTS;
            g.VrBaseIRRF = prvBaseCalculoIRRF;
            g.VrINSSEmpregado = prvINSSEmpregado;
            g.VrINSSEmpregador = prvINSSEmpregador;
            g.VrSAT = prvSAT;
            g.VrFGTS = prvFGTS;
            g.VrIcFGTS = prvIcFGTS;
            g.VrIRRF = prvImpostoRenda;
            g.DtVencimentoINSS = g.DtVencimentoSAT = g.DtVencimentoFGTS = g.DtVencimentoIRRF = vencimento;
            g.VrSalarioFamilia = prvVrSalarioFamilia;
            GravaSimples(fdm, chaveSimples, g);
        }

        // The month's alimony rows a processing wrote go first: a beneficiary
        // cancelled since leaves nothing behind.
        ExcluiPensoesSistema(fdm, chave);
        // Must follow the delete above, which would otherwise remove the rows just written, as
        // they too are marked as the system's.
        GravaPensoesContracheque(fdm, chave, prvRegArrayPensao);
    }, prvMatricula, prvNoEmpregado);
}
