/*
 * Stores a calculated 13th-salary instalment: its DECIMO row, its payslip lines and the guide and
 * alimony rows that follow from it. The amounts come ready from the fields of TCalculoDecimo and
 * the lines from Linhas, so the calculation has to be complete before the save. The steps share
 * one transaction through GravaEmTransacao, and old rows are deleted before new ones are written,
 * so that processing again replaces the earlier result. Which instalment it is decides the guide
 * references and whether GPS, DARF and earlier alimony rows are touched.
 */
#include "core/base/formata.h"
#include "core/base/numeros.h"
#include "core/dac/referenciaspensao.h"
#include "core/dac/udac.h"
#include "payroll/calculos/calculodecimo.h"
#include "payroll/calculos/gravacaofolha.h"
#include "payroll/guias/guiasfolha.h"
#include "payroll/processamento/linhascontracheque.h"

namespace {

// Amounts go bound as the text of the cent-rounded value.
QVariant Valor(double v) { return ValorSQL(ArredondaValor(v, 2), 2); }

// Marcas(3) gives "?, ?, ?". The count has to match both the column list and the bound values of
// the statement.
QString Marcas(int n)
{
    QStringList m;
    for (int i = 0; i < n; ++i) m << QStringLiteral("?");
    return m.join(QStringLiteral(", "));
}

// From this month on the household employer's contributions go to the simplified
// regime's guide; the 13th's row goes with a year that starts after it.
TDateTime InicioSimples() { return EncodeDate(2015, 10, 1); }

// ID_REFERENCIA of the 13th salary in the guide tables.
constexpr int kReferenciaDecimo = 3;
// FGTS has a reference for each instalment because both can leave a row in the same year; with a
// shared one, saving the second could replace the first's.
constexpr int kReferenciaFGTSPrimeira = 3;
constexpr int kReferenciaFGTSSegunda = 7;
// Split by instalment for the same reason as the FGTS references.
constexpr int kReferenciaSimplesPrimeira = 21;
constexpr int kReferenciaSimplesSegunda = 22;

} // namespace

// The labels are all 16 characters long, counting the space before some colons, so with the fixed
// width of 18 the amounts line up in a fixed-pitch font. The empty last string separates this
// employee from the next text.
QStringList TCalculoDecimo::TotaisGravacao() const
{
    const auto valor = [](double v) { return Formata(QStringLiteral("%18.2n"), {v}); };
    return {QStringLiteral("Total Créditos: ") + valor(prvTotalCreditos),
            QStringLiteral("Total Débitos : ") + valor(prvTotalDebitos),
            QStringLiteral("Valor Líquido : ") + valor(prvValorLiquido), QString()};
}

// Raises Exception with the message of the step that failed, after the whole save has been rolled
// back.
void TCalculoDecimo::GravaDecimo()
{
    const QString mensagemDecimo = QStringLiteral("Erro ao registrar Décimo Terceiro Salário!");
    // Converted before the transaction starts, so a key that is no whole number fails without
    // touching the database.
    const qint64 matricula = MatriculaGravacao(prvMatricula, mensagemDecimo).toLongLong();
    const bool primeira = PrimeiraParcela();
    const int parcela = primeira ? 1 : 2;
    const int ano = Ano, mes = Mes;
    const TChaveGuia chave{prvMatricula, Ano, Mes, kReferenciaDecimo};
    // The instalment picks the reference here, and the same key then serves both the deletion and
    // the new row.
    const TChaveGuia chaveFGTS{prvMatricula, Ano, Mes, primeira ? kReferenciaFGTSPrimeira : kReferenciaFGTSSegunda};
    const TChaveGuia chaveSimples{prvMatricula, Ano, Mes,
                                  primeira ? kReferenciaSimplesPrimeira : kReferenciaSimplesSegunda};
    // One due date for every guide row: day 7 of the next month.
    const TDateTime vencimento = VencimentoGuiasMes(fdm, prvMunicipio, Ano, Mes);

    GravaEmTransacao(fdm, mensagemDecimo, [&] {
        // A termination or another instalment saved since the calculation read them.
        ExecutaComMensagem(mensagemDecimo, [&] { ConfirmaPagamentosLidos(); });
        // The instalment's payslip lines go with its row.
        ExecutaPasso(fdm,
                     QStringLiteral(" delete from DECIMO   where MATRICULA  = ?    and ID_PARCELA = ?"
                                    "    and ANO        = ?"),
                     {matricula, parcela, ano}, QStringLiteral("Erro ao eliminar Décimo Terceiro Salário!"));
        // Values are bound by position: a new column needs its marker, now 22, and its value at
        // the same place in the list. The deletion above goes by instalment and year without the
        // month, so an instalment saved in November and processed again in December leaves one
        // row. Sickness and accident benefit days are stored as one sum.
        ExecutaPasso(fdm,
                    QStringLiteral(" update or insert into DECIMO (MATRICULA, ID_PARCELA, ANO, MES, QT_DIAS_TRABALHADOS, "
                                   "QT_FALTAS, QT_DIAS_AUXILIO_DOENCA, QT_DIAS_LICENCA_MATERNIDADE, QT_AVOS, "
                                   "QT_DEPENDENTES, PC_INSS_EMPREGADO, PC_INSS_EMPREGADOR, PC_FGTS, VR_BASE_INSS, "
                                   "VR_BASE_FGTS, VR_BASE_IRRF, VR_INSS_EMPREGADO, VR_INSS_EMPREGADOR, VR_FGTS, "
                                   "MSG_EMPREGADO, MSG_EMPREGADOR, VR_DEDUCAO_DEPENDENTES)  values (") +
                        Marcas(22) + u')',
                    QVariantList{matricula,
                                    parcela,
                                    ano,
                                    mes,
                                    int(prvQtDiasTrabalhadosAno),
                                    int(prvQtDiasFaltasAno),
                                    int(prvQtDiasAuxilioDoencaAno + prvQtDiasAuxilioAcidentarioAno),
                                    int(prvQtDiasLicencaMaternidadeAno),
                                    int(prvQtAvos),
                                    int(prvQtDependentes),
                                    Valor(prvAliqINSSEmpregado),
                                    Valor(prvAliqINSSEmpregador),
                                    Valor(8),
                                    Valor(prvBaseCalculoINSS),
                                    Valor(prvBaseCalculoFGTS),
                                    Valor(prvBaseCalculoIRRF),
                                    Valor(prvINSSEmpregado),
                                    Valor(prvINSSEmpregador),
                                    Valor(prvVrFGTS),
                                    prvMsgEmpregado,
                                    prvMsgEmpregador,
                                    Valor(prvDeducaoDependentesIR)},
                    mensagemDecimo);

        // Plain inserts, which count on the earlier lines having gone with the DECIMO row.
        // Descriptions are cut to 80 characters, and quantities are rounded to two decimals like
        // the amounts, so 2.333 is stored as 2.33.
        ParaCadaLinhaGravada(Linhas, [&](int item, const TLinhaContracheque& l) {
            ExecutaPasso(fdm,
                        QStringLiteral(" insert into CONTRACHEQUE_DECIMO (MATRICULA, ID_PARCELA, ANO, ID_ITEM, MES, "
                                       "ID_RUBRICA, DESCRICAO, VR_RUBRICA, QUANTIDADE, DC, TRIBUTACAO)  values (") +
                            Marcas(11) + u')',
                        {matricula, parcela, ano, item, mes, l.Rubrica, l.Descricao.left(80), Valor(l.Valor),
                         Valor(l.Quantidade), l.DC, l.Tributacao},
                        QStringLiteral("Erro ao registrar Contracheque Décimo Terceiro Salário!"));
        });

        // The year's GPS and DARF of the 13th belong to the second instalment
        // (the first carries no INSS nor income tax): processing the first again
        // must not take away the guides the second left, maybe already paid.
        if (!primeira) {
            // The deletion hands back the rows it removed and GravaGPS receives them with the new
            // guide, so it has to come first and its result must be kept.
            const QList<TRegistroGuia> anteriores = ExcluiGPSAno(fdm, chave);
            // With nothing to collect, the old guide is still gone and no new one is written.
            if (prvValorGPS > 0) {
                TGuiaGPS g;
                g.AnoRecolhimento = Ano;
                g.MesRecolhimento = Mes;
                g.VrINSSEmpregador = prvINSSEmpregador;
                g.VrINSSEmpregado = prvINSSEmpregado;
                g.DtVencimento = vencimento;
                g.VrGPS = g.VrTotal = prvValorGPS;
                ExecutaComMensagem(QStringLiteral("Erro ao registrar GPS!"), [&] { GravaGPS(fdm, chave, g, anteriores); });
            }
        }

        // Deleted before the test below, so an employee who no longer meets it does not keep an
        // old FGTS row.
        ExcluiFGTSAno(fdm, chaveFGTS);
        // A zero date means no option was registered. Whole days are compared, so an option dated
        // on the day of DtFimRef() itself still counts.
        if (prvDtOpcaoFGTS != 0 && DiaInteiro(prvDtOpcaoFGTS) <= DiaInteiro(DtFimRef())) {
            TGuiaFGTS g;
            g.VrBaseCalculo = prvBaseCalculoFGTS;
            // The same fixed rate is bound as PC_FGTS in the DECIMO row; the two have to change
            // together.
            g.PcFGTS = 8;
            g.VrFGTS = prvVrFGTS;
            g.DtVencimento = vencimento;
            GravaFGTS(fdm, chaveFGTS, g);
        }

        if (!primeira) {
            // Same pattern as the GPS: the removed rows are passed on to the new guide, and
            // without income tax none is written.
            const QList<TRegistroGuia> anteriores = ExcluiDARFAno(fdm, chave);
            if (prvImpostoRenda > 0) {
                TGuiaDARF g;
                g.AnoRecolhimento = Ano;
                g.MesRecolhimento = Mes;
                g.DtVencimento = vencimento;
                g.VrPrincipal = g.VrTotal = prvImpostoRenda;
                ExecutaComMensagem(QStringLiteral("Erro ao registrar DARF"), [&] { GravaDARF(fdm, chave, g, anteriores); });
            }
        }

        ExcluiSimplesAno(fdm, chaveSimples);
        // One positive amount is enough: a November 2015 instalment with 80.00 of FGTS and no tax
        // gets its row, while a September 2015 one gets none. Bases alone do not count.
        if (DtIniRef() >= InicioSimples() &&
            (prvINSSEmpregado > 0 || prvINSSEmpregador > 0 || prvVrSAT > 0 || prvVrFGTS > 0 || prvVrIcFGTS > 0 ||
             prvImpostoRenda > 0)) {
            TGuiaSimples g;
            g.VrBaseINSS = prvBaseCalculoINSS;
            g.VrBaseSAT = prvBaseCalculoSAT;
            g.VrBaseFGTS = prvBaseCalculoFGTS;
            g.VrBaseIRRF = prvBaseCalculoIRRF;
            g.VrINSSEmpregado = prvINSSEmpregado;
            g.VrINSSEmpregador = prvINSSEmpregador;
            g.VrSAT = prvVrSAT;
            g.VrFGTS = prvVrFGTS;
            g.VrIcFGTS = prvVrIcFGTS;
            g.VrIRRF = prvImpostoRenda;
            // One row carries four contributions, each with its own due date column, and all take
            // the common date.
            g.DtVencimentoINSS = g.DtVencimentoSAT = g.DtVencimentoFGTS = g.DtVencimentoIRRF = vencimento;
            GravaSimples(fdm, chaveSimples, g);
        }

        // Only the second instalment deducts alimony: the rows it wrote earlier in
        // the year go first, so a beneficiary cancelled since, or a month chosen
        // differently, leaves nothing behind.
        const TChaveGuia chavePensao{prvMatricula, Ano, Mes, kReferenciaPensaoDecimo};
        // GravaPensoesContracheque deletes rows just for the beneficiaries still in
        // prvRegArrayPensao, so this wider deletion has to come before it.
        if (!primeira) ExcluiPensoesSistemaAno(fdm, chavePensao);
        // Called for both instalments; with no beneficiaries in the array its loops do nothing.
        GravaPensoesContracheque(fdm, chavePensao, prvRegArrayPensao);
    }, prvMatricula, prvNoEmpregado);
}
