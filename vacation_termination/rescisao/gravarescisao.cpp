/*
 * Stores a finished calculation in one transaction: the termination, its statement lines, the
 * employee's status, the month's guides and the alimony per beneficiary. It computes almost
 * nothing itself and expects the fields and Linhas to be filled already. Rows of an earlier saving
 * are deleted first, so saving again replaces them, and the GPS and DARF rows taken out are handed
 * to the new writes. The alimony amounts are read back from the lines just stored, which is why
 * the lines go in before them. An error on the way rolls everything back, and the totals are shown
 * only after the commit.
 */
#include "core/base/datahora.h"
#include "core/base/datas.h"
#include "core/base/formata.h"
#include "core/base/numeros.h"
#include "core/dac/referenciaspensao.h"
#include "core/dac/udac.h"
#include "payroll/calculos/gravacaofolha.h"
#include "payroll/guias/guiasfolha.h"
#include "payroll/processamento/linhascontracheque.h"
#include "platform/excecao.h"
#include "vacation_termination/rescisao/calculorescisao.h"
#include "core/dados/fbcliente.h"

namespace {

// Passed to the reads as well as the writes: the alimony sums, for instance, must see lines stored
// moments before in a transaction that is still open.
const QString kUpdate = QStringLiteral("Update");

// ID_REFERENCIA of the termination in GPS, DARF and FGTS (5 and 6 are the FGTS of
// the termination month and of the indemnified notice), and its SIMPLES rows.
constexpr int kReferenciaRescisao = 4;
constexpr int kFGTSMesRescisao = 5;
constexpr int kFGTSAvisoIndenizado = 6;
// The written SIMPLES rows start at 32, while the delete begins at 31, so a row stored under 31
// for the month goes away and is not written again here.
constexpr int kSimplesMes = 32;
constexpr int kSimplesAviso = 33;
constexpr int kSimplesDecimo = 34;
constexpr int kSimplesFerias = 35;

// Several callers pass sums of amounts, so the value is rounded to cents before it becomes SQL
// text.
QString Valor(double v) { return ValorSQL(ArredondaValor(v, 2), 2); }
QString Inteiro(int n) { return QString::number(n); }

// SIMPLES rows are written for terminations from this day on; the deletes do not look at the date.
TDateTime InicioSimples() { return EncodeDate(2015, 10, 1); }

// The GPS and DARF rows a delete took, for the write of the same month.
struct TGuiasAnteriores {
    QList<TRegistroGuia> GPS, DARF;
};

// The termination's guide rows of one month: GPS and DARF 4, FGTS 4 to 6,
// SIMPLES 31 to 35, and the alimony it withheld.
TGuiasAnteriores ExcluiGuiasRescisao(TfxDAC& dac, const QString& matricula, int ano, int mes)
{
    const TChaveGuia chave{matricula, ano, mes, kReferenciaRescisao};
    TGuiasAnteriores anteriores;
    // Each step runs under its own message, so a failure can be told apart from that of its
    // neighbours. The rows returned by this delete and by the DARF one are kept, those of FGTS and
    // SIMPLES are not.
    PassoGravacao(QStringLiteral("Erro ao eliminar GPS!"), [&] { anteriores.GPS = ExcluiGPS(dac, chave); });
    // The order of the messages follows the references: index 0 goes with reference 4, 1 with 5
    // and 2 with 6. A change to one list has to be made in the other.
    const QString mensagensFGTS[] = {QStringLiteral("Erro ao eliminar FGTS mês anterior à rescisão!"),
                                     QStringLiteral("Erro ao eliminar FGTS mês da rescisão!"),
                                     QStringLiteral("Erro ao eliminar FGTS aviso indenizado!")};
    for (int i = 0; i < 3; ++i)
        PassoGravacao(mensagensFGTS[i],
              [&] { ExcluiFGTS(dac, TChaveGuia{matricula, ano, mes, kReferenciaRescisao + i}); });
    PassoGravacao(QStringLiteral("Erro ao eliminar DARF!"), [&] { anteriores.DARF = ExcluiDARF(dac, chave); });
    for (int referencia = 31; referencia <= 35; ++referencia)
        PassoGravacao(QStringLiteral("Erro ao eliminar SIMPLES!"),
              [&] { ExcluiSimples(dac, TChaveGuia{matricula, ano, mes, referencia}); });
    // Only the two alimony references that belong to a termination are cleared. Alimony stored
    // under other references of the same month stays.
    for (int referencia : {kReferenciaPensaoSalario, kReferenciaPensaoDecimoRescisao})
        PassoGravacao(QStringLiteral("Erro ao eliminar PENSAO!"),
              [&] { ExcluiPensoesSistema(dac, TChaveGuia{matricula, ano, mes, referencia}); });
    return anteriores;
}

} // namespace

void TCalculoRescisao::GravaRescisao()
{
    // This form is for the SQL texts built here, while the guide keys take prvMatricula as it is.
    // It is prepared before the transaction starts, so a failure at this point has nothing to
    // undo.
    const QString matricula = PassoGravacao(QStringLiteral("Erro ao gravar rescisão!"), [this] { return ChaveSQL(prvMatricula); });
    const TDateTime rescisao = DataRescisao();
    const int ano = RetornaAno(rescisao), mes = RetornaMes(rescisao);

    // Due dates: the month's guides on day 7 of the next month, back to a working
    // day; the termination FGTS the day after a worked notice (forward) or ten
    // days after an indemnified one, or the termination without notice (back).
    const TDateTime vencimentoMes = VencimentoGuiasMes(fdm, prvMunicipio, ano, mes);
    // Stays at zero when none of the notice types below applies. For a termination on 10 May, a
    // worked notice gives 11 May or the next working day, an indemnified or missing one 20 May or
    // the working day before it.
    TDateTime vencimentoFGTS = 0;
    if (TipoTrabalhado())
        vencimentoFGTS = StrToDate(fdm.CalculaPrazos(prvMunicipio, rescisao + 1, QStringLiteral("+"), true));
    else if (TipoIndenizado() || SemAvisoPrevio())
        vencimentoFGTS = StrToDate(fdm.CalculaPrazos(prvMunicipio, rescisao + 10, QStringLiteral("-"), true));

    // Day zero of the date system stands for no option.
    TDateTime opcaoFGTS = 0;
    // The text has to be read first, as the other conditions use the date it yields. An option
    // made later in the termination's month still counts: for 10 May, one dated 25 May does and
    // one dated 1 June does not. Blank or unreadable text means that no FGTS guide is written.
    const bool comFGTS = TryStrToDate(prvDtOpcaoFGTS.trimmed(), opcaoFGTS) && DiaInteiro(opcaoFGTS) != 0 &&
                         DiaInteiro(opcaoFGTS) <= DiaInteiro(UltimoDiaMes(rescisao));

    // Opened outside the try block, so a start that fails does not lead to the rollback of a
    // transaction that never began.
    fdm.StartUpdateTransaction();
    try {
        // A salary, vacation or 13th saved since the calculation read them would be
        // paid beside the termination.
        PassoGravacao(QStringLiteral("Erro ao gravar rescisão!"), [&] { ConfirmaPagamentosLidos(); });
        // A termination saved before under another month leaves no guide rows
        // there.
        const QString anterior = PassoGravacao(QStringLiteral("Erro ao eliminar rescisão anterior!"), [&] {
            // The old date must be read before the row is deleted below, because it is the only
            // thing here that tells which month's guides the earlier saving left behind.
            const auto q = fdm.GetSelectDataSet(
                QStringLiteral(" select DT_RESCISAO from RESCISAO  where MATRICULA = ") + matricula, kUpdate);
            return q->IsEmpty() ? QString() : q->FieldByName(QStringLiteral("DT_RESCISAO"))->AsString();
        });
        TDateTime dataAnterior = 0;
        // When the month is the same, the delete further down clears it. For another month the
        // rows taken out are dropped on purpose: they belong to that month and must not be merged
        // into the guides of this one.
        if (TryStrToDate(anterior.trimmed(), dataAnterior) &&
            (RetornaAno(dataAnterior) != ano || RetornaMes(dataAnterior) != mes))
            (void)ExcluiGuiasRescisao(fdm, prvMatricula, RetornaAno(dataAnterior), RetornaMes(dataAnterior));

        // The whole set is removed, not just overwritten: with 30 lines stored before and 25 now,
        // items 26 to 30 would otherwise remain beside the new ones.
        PassoGravacao(QStringLiteral("Erro ao eliminar verbas rescisórias!"), [&] {
            fdm.ComandoExecute(QStringLiteral(" delete from VERBA_RESCISORIA   where MATRICULA = ") + matricula, kUpdate);
        });
        PassoGravacao(QStringLiteral("Erro ao eliminar rescisão anterior!"), [&] {
            fdm.ComandoExecute(QStringLiteral(" delete from RESCISAO   where MATRICULA = ") + matricula, kUpdate);
        });

        // Columns and values are matched by position alone, so a new column needs its value at the
        // same place in the second list. Texts are cut to a fixed length before they are quoted.
        // The columns of the previous month get zeros and the FGTS due date gets null, since that
        // date is stored with the guides.
        PassoGravacao(QStringLiteral("Erro ao gravar rescisão!"), [&] {
            fdm.ComandoExecute(
                QStringLiteral(" update or insert into RESCISAO (MATRICULA, INICIATIVA, TIPO, MOTIVO, DT_AVISO_PREVIO, "
                               "DT_RESCISAO, PC_FGTS, VR_SALDO_FGTS, VR_MULTA_FGTS, VR_FGTS_MES_ANTERIOR, "
                               "VR_FGTS_MES_RESCISAO, VR_FGTS_AVISO_INDENIZADO, QT_DIAS_MES_ANTERIOR, "
                               "QT_DIAS_MES_RESCISAO, QT_AVOS_DECIMO, QT_AVOS_FERIAS, PC_INSS_EMPREGADO, "
                               "PC_INSS_EMPREGADOR, VR_INSS_EMPREGADO_SALARIO, VR_INSS_EMPREGADO_DECIMO, "
                               "VR_INSS_EMPREGADOR_SALARIO, VR_INSS_EMPREGADOR_DECIMO, DT_VENCIMENTO_FGTS, "
                               "SALARIO_BASE_RESCISAO, IC_REPOSICAO_VAGA, QT_DIAS_AVISO, CO_AFASTAMENTO, "
                               "CAUSA_AFASTAMENTO, TIPO_CONTRATO, VR_BASE_FGTS_MES_ANTERIOR, "
                               "VR_BASE_FGTS_MES_RESCISAO, VR_BASE_FGTS_AVISO_INDENIZADO, "
                               "VR_DEDUCAO_DEPENDENTES_DECIMO)  values (") +
                    QStringList{matricula,
                                TextoSQL(prvIniciativaAviso.left(10)),
                                TextoSQL(prvTipoAviso.left(10)),
                                TextoSQL(prvMotivoAviso.left(120)),
                                DataTextoSQL(prvDtAvisoPrevio),
                                DataTextoSQL(prvDtRescisao),
                                Valor(8),
                                Valor(prvVrSaldoFGTS),
                                Valor(prvVrMultaFGTS),
                                Valor(0),
                                Valor(prvVrFGTSMesRescisao),
                                Valor(prvVrFGTSAvisoIndenizado),
                                Inteiro(0),
                                Inteiro(prvQtDiasMesRescisao),
                                Valor(prvAvosDecimoProporcional),
                                Valor(prvAvosFeriasProporcionais),
                                Valor(prvPcINSSEmpregado),
                                Valor(prvPcINSSEmpregador),
                                Valor(prvVrINSSEmpregadoSalario),
                                Valor(prvVrINSSEmpregadoDecimo),
                                Valor(prvVrINSSEmpregadorSalario),
                                Valor(prvVrINSSEmpregadorDecimo),
                                QStringLiteral("null"),
                                Valor(prvSalarioBaseRescisao),
                                TextoSQL(prvIcReposicaoVaga.left(1)),
                                Inteiro(prvQtDiasAviso),
                                TextoSQL(prvCoAfastamento.left(3)),
                                TextoSQL(prvCausaAfastamento.left(120)),
                                TextoSQL(prvTipoContrato.left(120)),
                                Valor(0),
                                Valor(prvBaseFGTSMesRescisao + prvBaseFGTSDecimo),
                                Valor(prvBaseFGTSAvisoIndenizado),
                                Valor(prvDeducaoDependentesDecimo)}
                        .join(QStringLiteral(", ")) +
                    u')',
                kUpdate);
        });

        // ID_ITEM counts every line of the set, also those of group 9, which are
        // never stored.
        int item = 0;
        for (const TLinhaContracheque& l : Linhas.Linhas()) {
            ++item;
            // The group is the text before the first dot, so "9.001" is skipped and "2.100" is
            // stored. The counter has already moved on by then: of three lines whose second is in
            // group 9, the stored items are 1 and 3.
            if (l.Rubrica.section(u'.', 0, 0).trimmed() == u"9") continue;
            // The description is cut at 80 characters here, and the alimony search below cuts its
            // text at the same length. Changing one without the other would make long names stop
            // matching.
            PassoGravacao(QStringLiteral("Erro ao gravar verba rescisória!"), [&] {
                fdm.ComandoExecute(
                    QStringLiteral(" update or insert into VERBA_RESCISORIA (MATRICULA, ID_ITEM, ID_RUBRICA, "
                                   "DESCRICAO, DC, TRIBUTACAO, VR_RUBRICA, QUANTIDADE)  values (") +
                        QStringList{matricula, Inteiro(item), TextoSQL(l.Rubrica), TextoSQL(l.Descricao.left(80)),
                                    TextoSQL(l.DC), TextoSQL(l.Tributacao), Valor(l.Valor), Valor(l.Quantidade)}
                            .join(QStringLiteral(", ")) +
                        u')',
                    kUpdate);
            });
        }

        // Belongs to the same transaction, so an employee is not marked as terminated without the
        // stored termination, nor the other way round.
        PassoGravacao(QStringLiteral("Erro ao atualizar registro do empregado!"), [&] {
            fdm.ComandoExecute(QStringLiteral(" update EMPREGADO     set DT_DEMISSAO = ") + DataTextoSQL(prvDtRescisao) +
                                   QStringLiteral("      , SITUACAO    = 'R'   where MATRICULA   = ") + matricula,
                               kUpdate);
        });

        // Clears the guides of the termination's own month before any is written. Without it, an
        // amount that has dropped to zero would keep its old row, because the writes below happen
        // only for amounts above zero.
        const TGuiasAnteriores anteriores = ExcluiGuiasRescisao(fdm, prvMatricula, ano, mes);
        const TChaveGuia chave{prvMatricula, ano, mes, kReferenciaRescisao};

        if (prvValorGPS > 0) {
            TGuiaGPS g;
            g.AnoRecolhimento = ano;
            g.MesRecolhimento = mes;
            // Salary and 13th share one GPS row, while SIMPLES keeps them in separate ones. The
            // guide's total is the amount the calculation left in prvValorGPS and is not added up
            // from these two shares.
            g.VrINSSEmpregado = prvVrINSSEmpregadoSalario + prvVrINSSEmpregadoDecimo;
            g.VrINSSEmpregador = prvVrINSSEmpregadorSalario + prvVrINSSEmpregadorDecimo;
            g.DtVencimento = vencimentoMes;
            g.VrGPS = g.VrTotal = prvValorGPS;
            // The rows removed above go along with the new one, so the write can take account of
            // what the guide held before.
            PassoGravacao(QStringLiteral("Erro registrar GPS!"), [&] { GravaGPS(fdm, chave, g, anteriores.GPS); });
        }

        if (comFGTS) {
            const QString mensagem = QStringLiteral("Erro ao atualizar FGTS");
            // The FGTS of the month and of the 13th go into one row, with amounts and bases added
            // alike: 120.00 on 1,500.00 and 80.00 on 1,000.00 are stored as 200.00 on 2,500.00.
            const double fgtsMes = prvVrFGTSMesRescisao + prvVrFGTSDecimo;
            if (fgtsMes > 0) {
                TGuiaFGTS g;
                g.VrBaseCalculo = prvBaseFGTSMesRescisao + prvBaseFGTSDecimo;
                g.PcFGTS = 8;
                g.VrFGTS = fgtsMes;
                g.DtVencimento = vencimentoFGTS;
                // The balance and the fine go on this row alone; the row of the indemnified notice
                // leaves them out, so they are not counted twice.
                g.VrSaldoFGTS = prvVrSaldoFGTS;
                g.VrMultaFGTS = prvVrMultaFGTS;
                PassoGravacao(mensagem, [&] { GravaFGTS(fdm, TChaveGuia{prvMatricula, ano, mes, kFGTSMesRescisao}, g); });
            }
            if (prvVrFGTSAvisoIndenizado > 0) {
                TGuiaFGTS g;
                g.VrBaseCalculo = prvBaseFGTSAvisoIndenizado;
                g.PcFGTS = 8;
                g.VrFGTS = prvVrFGTSAvisoIndenizado;
                g.DtVencimento = vencimentoFGTS;
                PassoGravacao(mensagem, [&] { GravaFGTS(fdm, TChaveGuia{prvMatricula, ano, mes, kFGTSAvisoIndenizado}, g); });
            }
        }

        // A single DARF carries the income tax of the salary and of the 13th, which the SIMPLES
        // rows below show apart.
        const double ir = prvIRSalario + prvIRDecimo;
        if (ir > 0) {
            TGuiaDARF g;
            g.AnoRecolhimento = ano;
            g.MesRecolhimento = mes;
            g.DtVencimento = vencimentoMes;
            g.VrPrincipal = g.VrTotal = ir;
            PassoGravacao(QStringLiteral("Erro ao atualizar DARF"), [&] { GravaDARF(fdm, chave, g, anteriores.DARF); });
        }

        if (DiaInteiro(rescisao) >= DiaInteiro(InicioSimples())) {
            // All SIMPLES rows share the employee and the month and differ only in the reference,
            // so the helper takes just that, the filled row and the message for a failure.
            const auto simples = [&](int referencia, const TGuiaSimples& g, const QString& mensagem) {
                PassoGravacao(mensagem, [&] { GravaSimples(fdm, TChaveGuia{prvMatricula, ano, mes, referencia}, g); });
            };
            // One amount above zero is enough to write the row, which then also carries the bases
            // and amounts that are zero. The family allowance travels on this row.
            if (prvVrINSSEmpregadoSalario > 0 || prvVrINSSEmpregadorSalario > 0 || prvVrSATRescisao > 0 ||
                prvVrFGTSMesRescisao > 0 || prvIRSalario > 0) {
                TGuiaSimples g;
                g.VrBaseINSS = prvBaseCalculoINSSRescisao;
                g.VrBaseSAT = prvBaseCalculoSATRescisao;
                g.VrBaseFGTS = prvBaseFGTSMesRescisao;
                g.VrBaseIRRF = prvBaseCalculoIRRFRescisao;
                g.VrINSSEmpregado = prvVrINSSEmpregadoSalario;
                g.VrINSSEmpregador = prvVrINSSEmpregadorSalario;
                g.VrSAT = prvVrSATRescisao;
                g.VrFGTS = prvVrFGTSMesRescisao;
                g.VrIcFGTS = prvVrIcFGTSMesRescisao;
                g.VrIRRF = prvIRSalario;
                g.DtVencimentoINSS = g.DtVencimentoSAT = g.DtVencimentoIRRF = vencimentoMes;
                g.DtVencimentoFGTS = vencimentoFGTS;
                g.VrSalarioFamilia = prvVrSalarioFamilia;
                simples(kSimplesMes, g, QStringLiteral("Erro ao atualizar SIMPLES mês rescisão!"));
            }
            // An indemnified notice brings only FGTS here, so the INSS, SAT and income tax fields
            // are left as the empty row has them.
            if (prvVrFGTSAvisoIndenizado > 0) {
                TGuiaSimples g;
                g.VrBaseFGTS = prvBaseFGTSAvisoIndenizado;
                g.VrFGTS = prvVrFGTSAvisoIndenizado;
                g.VrIcFGTS = prvVrIcFGTSAvisoIndenizado;
                g.DtVencimentoFGTS = vencimentoFGTS;
                simples(kSimplesAviso, g, QStringLiteral("Erro ao atualizar SIMPLES aviso indenizado!"));
            }
            // Same test and layout as the month's row, but filled from the 13th's own bases and
            // amounts, which keeps the two incomes from being mixed under one reference.
            if (prvVrINSSEmpregadoDecimo > 0 || prvVrINSSEmpregadorDecimo > 0 || prvVrSATDecimo > 0 ||
                prvVrFGTSDecimo > 0 || prvIRDecimo > 0) {
                TGuiaSimples g;
                g.VrBaseINSS = prvBaseCalculoINSSDecimo;
                g.VrBaseSAT = prvBaseCalculoSATDecimo;
                g.VrBaseFGTS = prvBaseFGTSDecimo;
                g.VrBaseIRRF = prvBaseCalculoIRRFDecimo;
                g.VrINSSEmpregado = prvVrINSSEmpregadoDecimo;
                g.VrINSSEmpregador = prvVrINSSEmpregadorDecimo;
                g.VrSAT = prvVrSATDecimo;
                g.VrFGTS = prvVrFGTSDecimo;
                g.VrIcFGTS = prvVrIcFGTSDecimo;
                g.VrIRRF = prvIRDecimo;
                g.DtVencimentoINSS = g.DtVencimentoSAT = g.DtVencimentoIRRF = vencimentoMes;
                simples(kSimplesDecimo, g, QStringLiteral("Erro ao atualizar SIMPLES décimo!"));
            }
            // The vacation paid in the month enters only here, once.
            if (prvSaldoFeriasParaINSS > 0) {
                // The row states only bases, the same vacation balance for INSS, SAT and FGTS, and
                // carries no amount to collect.
                TGuiaSimples g;
                g.VrBaseINSS = g.VrBaseSAT = g.VrBaseFGTS = prvSaldoFeriasParaINSS;
                simples(kSimplesFerias, g, QStringLiteral("Erro ao atualizar SIMPLES férias!"));
            }
        }

        // Alimony per beneficiary: the sum of this termination's lines whose text
        // is exactly the one the items builder gives that beneficiary ("Ana" must
        // not take "Ana Maria"'s).
        const auto pensoes = [&](const TRegArrayPensao& p, int referencia, const char* rubrica,
                                 const QString& erroExclui, const QString& erroGrava) {
            // The count and the two lists are filled elsewhere and may differ in length, so the
            // shortest one sets the limit: a count of 3 with only 2 names handles 2. A negative
            // count is raised to zero before the conversion, which would otherwise turn it into a
            // huge number.
            const auto n = std::min({size_t(std::max(p.Quantidade, 0)), p.IdBeneficiario.size(),
                                     p.NoBeneficiario.size()});
            const TChaveGuia chavePensao{prvMatricula, ano, mes, referencia};
            // The old rows of all listed beneficiaries are removed before the first new one is
            // written. Entries without a positive id are passed over both here and in the loop
            // that writes.
            for (size_t i = 0; i < n; ++i)
                if (p.IdBeneficiario[i] > 0)
                    PassoGravacao(erroExclui, [&] { ExcluiPensao(fdm, chavePensao, p.IdBeneficiario[i]); });
            // The item's description is the same for every beneficiary and is read once, at the
            // first one that needs it. A separate flag records the reading, since an empty
            // description could not be told from one not yet read. Reading inside the step gives a
            // failure the alimony message.
            QString textoRubrica;
            bool textoLido = false;
            for (size_t i = 0; i < n; ++i) {
                if (p.IdBeneficiario[i] <= 0) continue;
                PassoGravacao(erroGrava, [&] {
                    if (!textoLido) {
                        textoRubrica = fdm.GetTableValue(QStringLiteral("RUBRICA"), QStringLiteral("ID_RUBRICA"),
                                                         TextoSQL(QLatin1String(rubrica)), QStringLiteral("DESCRICAO"),
                                                         kUpdate);
                        textoLido = true;
                    }
                    TGuiaPensao g;
                    g.IdBeneficiario = p.IdBeneficiario[i];
                    // Must be built exactly like the text of the statement line: item description,
                    // " - ", name, cut at 80. If the two drift apart, no line matches and the
                    // coalesce below turns the missing sum into 0.00 without any error.
                    const QString texto = (textoRubrica + QStringLiteral(" - ") + p.NoBeneficiario[i]).left(80);
                    g.VrPensao = fdm.ComandoSelectDbl(
                        QStringLiteral(" select coalesce(sum(VR_RUBRICA), 0) from VERBA_RESCISORIA  where MATRICULA = ") +
                            matricula + QStringLiteral("    and ID_RUBRICA = ") + TextoSQL(QLatin1String(rubrica)) +
                            QStringLiteral("    and DESCRICAO = ") + TextoSQL(texto),
                        kUpdate);
                    // Name and CPF come from the alimony register. If the beneficiary is no longer
                    // there, the row is still written, with those two fields as they were
                    // initialised.
                    const auto q = fdm.GetSelectDataSet(
                        QStringLiteral(" select BENEFICIARIO, CPF from PENSAO_ALIMENTICIA where MATRICULA = ") +
                            matricula + QStringLiteral(" and ID_BENEFICIARIO = ") + Inteiro(g.IdBeneficiario),
                        kUpdate);
                    if (!q->IsEmpty()) {
                        g.Beneficiario = q->FieldByName(QStringLiteral("BENEFICIARIO"))->AsString();
                        g.CPF = q->FieldByName(QStringLiteral("CPF"))->AsString();
                    }
                    GravaPensao(fdm, chavePensao, g);
                });
            }
        };
        // The 13th's row is the termination's own: the 13th payroll's row of the same
        // month stays beside it.
        pensoes(prvRegArrayPensao, kReferenciaPensaoSalario, "2.100",
                QStringLiteral("Erro ao eliminar PENSAO - Salários!"), QStringLiteral("Erro ao atualizar PENSAO"));
        // The 13th's alimony is summed from a different item, so a beneficiary entitled on both
        // incomes gets two rows with separate amounts.
        pensoes(prvRegArrayPensaoDecimo, kReferenciaPensaoDecimoRescisao, "2.122",
                QStringLiteral("Erro ao eliminar PENSAO - Décimo Terceiro!"),
                QStringLiteral("Erro ao atualizar PENSAO - Décimo Terceiro!"));

        // A salary of the month processed before the calculation read the payments
        // (the window's own check passed by) would be paid beside the balance.
        if (const QList<TMesAno> meses = SalariosProcessados(kUpdate); !meses.isEmpty())
            throw EPagamentoNaoGravado(RecusaRescisaoDepoisDoSalario(meses), MotivoRescisaoDepoisDoSalario(meses));

        // The commit is a step inside the try block, so a commit that fails also reaches the
        // rollback below.
        PassoGravacao(QStringLiteral("Erro ao gravar rescisão!"), [&] { fdm.CommitUpdateTransaction(); });
    } catch (const std::exception& e) {
        // A rollback that fails as well is swallowed on purpose: the caller should learn of the
        // first error, not of the failed attempt to undo it.
        try {
            fdm.RollbackUpdateTransaction();
        } catch (const std::exception&) {
        }
        // An error recognised as a write from another station is replaced by one that names the
        // employee. Anything else is thrown again unchanged, so callers can still tell its type,
        // such as EPagamentoNaoGravado.
        if (EscritaDeOutraEstacao(e)) throw PagamentoEmOutraEstacao(prvMatricula, prvNoEmpregado);
        throw;
    }

    // The output function may be unset, hence the test. It runs after the commit, so a rolled back
    // termination does not show totals.
    if (EscreveProcessamento) {
        // A fixed width of 18 with two decimals lines the amounts up under one another, given
        // labels of equal length.
        const auto valor = [](double v) { return Formata(QStringLiteral("%18.2n"), {v}); };
        // Without a prepared panel text, the registration and the name identify the employee.
        const QString painel = prvTextoPainelEmpregado.isEmpty() ? prvMatricula + QStringLiteral(" - ") + prvNoEmpregado
                                                                 : prvTextoPainelEmpregado;
        for (const QString& linha : {QString(), painel, QStringLiteral("Total Créditos: ") + valor(prvTotalCreditos),
                                     QStringLiteral("Total Débitos : ") + valor(prvTotalDebitos),
                                     QStringLiteral("Valor Líquido : ") + valor(prvValorLiquido)})
            EscreveProcessamento(linha);
    }
}
