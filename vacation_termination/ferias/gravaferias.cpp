#include "core/calculo/calculodatas.h"
#include "core/base/datas.h"
#include "core/base/formata.h"
#include "core/base/numeros.h"
#include "core/dac/udac.h"
#include "payroll/calculos/gravacaofolha.h"
#include "payroll/historico/pagamentoscontados.h"
#include "payroll/guias/guiasfolha.h"
#include "payroll/processamento/linhascontracheque.h"
#include "platform/excecao.h"
#include "vacation_termination/ferias/calculoferias.h"
#include "vacation_termination/ferias/entradaferias.h"
#include "core/dados/fbcliente.h"

namespace {

const QString kUpdate = QStringLiteral("Update");

// ID_REFERENCIA of the vacation in the guide tables.
constexpr int kReferenciaFerias = 2;

QString Valor(double v) { return ValorSQL(ArredondaValor(v, 2), 2); }
QString Inteiro(int n) { return QString::number(n); }
QString Data(TDateTime d) { return d == 0 ? QStringLiteral("null") : DataSQL(d); }

} // namespace

QStringList TCalculoFerias::TotaisGravacao() const
{
    const auto valor = [](double v) { return Formata(QStringLiteral("%18.2n"), {v}); };
    return {QString(), QStringLiteral("Total Créditos: ") + valor(prvTotalCreditos),
            QStringLiteral("Total Débitos : ") + valor(prvTotalDebitos),
            QStringLiteral("Valor Líquido : ") + valor(prvValorLiquido)};
}

TCalculoFerias::TGravacaoFerias TCalculoFerias::GravaFerias()
{
    const QString mensagemFerias = QStringLiteral("Erro ao processar férias!");
    const QString matricula = PassoGravacao(mensagemFerias, [this] { return ChaveSQL(prvMatricula); });
    const int ano = RetornaAno(prvDtIniFerias), mes = RetornaMes(prvDtIniFerias);
    const int anoSeguinte = RetornaAno(prvDtFimFerias), mesSeguinte = RetornaMes(prvDtFimFerias);
    const QString doMes = QStringLiteral(" where MATRICULA = ") + matricula + QStringLiteral(" and ANO = ") +
                          Inteiro(ano) + QStringLiteral(" and MES = ") + Inteiro(mes);

    // The following month's part as the calculation took it (the same-rate box
    // included), so the row agrees with its total and its payslip.
    double baseSeguinte = 0, inssEmpregadoSeguinte = 0, inssEmpregadorSeguinte = 0;
    if (prvDiasFim > 0) {
        baseSeguinte = prvBaseCalculoINSSMesSeguinte;
        if (ano != anoSeguinte || mes != mesSeguinte) {
            inssEmpregadoSeguinte = prvINSSFeriasEmpregadoMesSeguinte;
            inssEmpregadorSeguinte = prvINSSFeriasEmpregadorMesSeguinte;
        }
    }

    fdm.StartUpdateTransaction();
    try {
        // The employee locked first: two saves of the same employee, in two windows
        // or on two workstations, never both find the days below still free, and a
        // salary or termination saved since the calculation read them is seen.
        PassoGravacao(mensagemFerias, [&] { ConfirmaPagamentosLidos(); });
        // A salary of its months processed before the calculation read them (the
        // window's own check passed by) paid the vacation's days already.
        if (const QList<TMesAno> meses = PassoGravacao(mensagemFerias, [&] {
                return SalariosProcessados(fdm, prvMatricula, MesDe(prvDtIniFerias),
                                           MesDe(std::max(prvDtIniFerias, prvDtFimFerias)), kUpdate);
            });
            !meses.isEmpty())
            throw EPagamentoNaoGravado(RecusaFeriasDepoisDoSalario(meses), MotivoFeriasDepoisDoSalario(meses));
        // Checked again here, where the save sees every vacation stored so far: a
        // row processed once (a second run, another window) would pay the same
        // days twice and double the month's guides.
        if (PassoGravacao(mensagemFerias, [&] {
                return ferias::FeriasCoincidentes(fdm, matricula, prvDtIniFerias, prvDtFimFerias, kUpdate);
            })) {
            fdm.RollbackUpdateTransaction();
            return TGravacaoFerias::Coincidente;
        }
        // Nor is a period paid beyond its days: another window or workstation may
        // have paid days of it since the row was listed.
        const TRegCalculoFerias periodo = PassoGravacao(mensagemFerias, [&] {
            return fdm.CalculaRegDiasFerias(prvMatricula, prvDtIniPeriodo, prvDtFimPeriodo, prvDtIniFerias);
        });
        prvSaldoLido = periodo.Saldo_Ferias;
        if (prvDiasFracionados > periodo.Saldo_Ferias) {
            fdm.RollbackUpdateTransaction();
            return TGravacaoFerias::SemSaldo;
        }
        // A further fraction of the month, numbered after the highest stored one.
        prvFracao = PassoGravacao(mensagemFerias, [&] {
            return fdm.ComandoSelectInt(QStringLiteral(" select coalesce(max(FRACAO), 0) from FERIAS_X") + doMes,
                                        kUpdate) +
                   1;
        });
        const QString fracao = Inteiro(prvFracao);

        PassoGravacao(mensagemFerias, [&] {
            fdm.ComandoExecute(
                QStringLiteral(" update or insert into FERIAS_X (MATRICULA, ANO, MES, FRACAO, "
                               "DT_INI_PERIODO_AQUISITIVO, DT_FIM_PERIODO_AQUISITIVO, DT_INI_FERIAS, DT_FIM_FERIAS, "
                               "QT_DIAS_PREVISTOS, QT_DIAS_CONCEDIDOS, QT_DIAS_CONVERTIDOS, QT_FALTAS_PERIODO, "
                               "QT_DIAS_AUXILIO_DOENCA_PERIODO, QT_DEPENDENTES, PC_INSS_EMPREGADO, "
                               "PC_INSS_EMPREGADOR, PC_FGTS, VR_BASE_INSS, VR_BASE_FGTS, VR_BASE_IRRF, "
                               "VR_INSS_EMPREGADO, VR_INSS_EMPREGADOR, VR_FGTS, ANO_SEGUINTE, MES_SEGUINTE, "
                               "QT_DIAS_CONCEDIDOS_MES_SEGUINTE, VR_BASE_INSS_MES_SEGUINTE, "
                               "VR_INSS_EMPREGADO_MES_SEGUINTE, VR_INSS_EMPREGADOR_MES_SEGUINTE, IC_PROCESSAMENTO, "
                               "MSG_EMPREGADO, MSG_EMPREGADOR, IC_CALCULO_ABONO, CARGA_HORARIA_SEMANAL)  values (") +
                    QStringList{matricula,
                                Inteiro(ano),
                                Inteiro(mes),
                                fracao,
                                Data(prvDtIniPeriodo),
                                Data(prvDtFimPeriodo),
                                Data(prvDtIniFerias),
                                Data(prvDtFimFerias),
                                Inteiro(periodo.Qt_Dias_Ferias),
                                Inteiro(prvDiasFracionados),
                                Inteiro(prvQtDiasAbono),
                                Inteiro(periodo.Qt_Faltas_Periodo),
                                Inteiro(periodo.Qt_Dias_Auxilio_Doenca),
                                Inteiro(prvQtDependentes),
                                Valor(prvAliqINSSEmpregado),
                                Valor(prvAliqINSSEmpregador),
                                Valor(prvAliqFGTS),
                                Valor(prvBaseCalculoINSS),
                                Valor(prvBaseCalculoFGTS),
                                Valor(prvBaseCalculoIRRF),
                                Valor(prvINSSFeriasEmpregado),
                                Valor(prvINSSFeriasEmpregador),
                                Valor(prvVrFGTS),
                                Inteiro(anoSeguinte),
                                Inteiro(mesSeguinte),
                                Inteiro(prvDiasFim),
                                Valor(baseSeguinte),
                                Valor(inssEmpregadoSeguinte),
                                Valor(inssEmpregadorSeguinte),
                                Inteiro(1),
                                TextoSQL(prvMsgEmpregado),
                                TextoSQL(prvMsgEmpregador),
                                TextoSQL(prvPagarAbono),
                                Valor(prvCargaHoraria)}
                        .join(QStringLiteral(", ")) +
                    u')',
                kUpdate);
        });

        // ID_ITEM counts every line of the set, also those of group 9, which are
        // never stored.
        int item = 0;
        for (const TLinhaContracheque& l : Linhas.Linhas()) {
            ++item;
            if (l.Rubrica.section(u'.', 0, 0).trimmed() == u"9") continue;
            PassoGravacao(QStringLiteral("Erro ao atualizar Contracheque Férias!"), [&] {
                fdm.ComandoExecute(
                    QStringLiteral(" update or insert into CONTRACHEQUE_FERIAS_X (MATRICULA, ANO, MES, FRACAO, "
                                   "ID_ITEM, ID_RUBRICA, DESCRICAO, VR_RUBRICA, QUANTIDADE, DC, TRIBUTACAO)  values (") +
                        QStringList{matricula, Inteiro(ano), Inteiro(mes), fracao, Inteiro(item), TextoSQL(l.Rubrica),
                                    TextoSQL(l.Descricao.left(80)), Valor(l.Valor), Valor(l.Quantidade),
                                    TextoSQL(l.DC), TextoSQL(l.Tributacao)}
                            .join(QStringLiteral(", ")) +
                        u')',
                    kUpdate);
            });
        }

        // With this fraction no day of the period left, the register moves on to
        // the next period.
        PassoGravacao(QStringLiteral("Erro ao atualizar novo período aquisitivo!"), [&] {
            const TRegCalculoFerias r =
                fdm.CalculaRegDiasFerias(prvMatricula, prvDtIniPeriodo, prvDtFimPeriodo, prvDtIniFerias);
            if (r.Saldo_Ferias > 0) return;
            fdm.ComandoExecute(QStringLiteral(" update EMPREGADO set DT_INI_PERIODO_AQUISITIVO = ") +
                                   DataSQL(calculo::IncrementaMes(prvDtIniPeriodo, 12)) +
                                   QStringLiteral(" where MATRICULA = ") + matricula,
                               kUpdate);
        });

        // The month's guide rows stand for every fraction of the month, this one
        // included, and for this employee only.
        TGuiasMes guias;
        const auto soma = [&](const QString& mensagem, const QString& sql) {
            return PassoGravacao(mensagem, [&] { return fdm.ComandoSelectDbl(sql, kUpdate); });
        };
        const QString erroGPS = QStringLiteral("Erro ao registrar GPS sobre férias do mês corrente!");
        guias.VrINSSEmpregado =
            soma(erroGPS, QStringLiteral(" select coalesce(sum(VR_INSS_EMPREGADO), 0) from FERIAS_X") + doMes);
        guias.VrINSSEmpregador =
            soma(erroGPS, QStringLiteral(" select coalesce(sum(VR_INSS_EMPREGADOR), 0) from FERIAS_X") + doMes);
        guias.VrIRRF = soma(QStringLiteral("Erro ao atualizar DARF"),
                            QStringLiteral(" select coalesce(sum(VR_RUBRICA), 0) from CONTRACHEQUE_FERIAS_X") + doMes +
                                QStringLiteral(" and ID_RUBRICA = '2.009'"));
        const QString erroFGTS = QStringLiteral("Erro ao registrar FGTS sobre férias!");
        guias.ComFGTS = prvDtOpcaoFGTS != 0 &&
                        DiaInteiro(UltimoDiaMes(prvDtIniFerias)) >= DiaInteiro(prvDtOpcaoFGTS);
        guias.VrBaseFGTS =
            soma(erroFGTS, QStringLiteral(" select coalesce(sum(VR_BASE_FGTS), 0) from FERIAS_X") + doMes);
        guias.VrFGTS = soma(erroFGTS, QStringLiteral(" select coalesce(sum(VR_FGTS), 0) from FERIAS_X") + doMes);

        // A beneficiary's lines are those whose text is exactly the one the
        // payslip builder gives it: "Ana" must not take "Ana Maria"'s.
        const QString erroPensao = QStringLiteral("Erro ao atualizar PENSAO");
        const TRegArrayPensao& p = prvRegArrayPensao;
        QString textoRubrica;
        bool textoLido = false;
        for (int i = 0; i < p.Quantidade; ++i) {
            if (p.IdBeneficiario[i] <= 0) continue;
            if (!textoLido) {
                textoRubrica = PassoGravacao(erroPensao, [&] {
                    return fdm.GetTableValue(QStringLiteral("RUBRICA"), QStringLiteral("ID_RUBRICA"),
                                             TextoSQL(QStringLiteral("2.013")), QStringLiteral("DESCRICAO"), kUpdate);
                });
                textoLido = true;
            }
            TGuiaPensao g;
            g.IdBeneficiario = p.IdBeneficiario[i];
            const QString texto = (textoRubrica + QStringLiteral(" - ") + p.NoBeneficiario[i]).left(80);
            g.VrPensao = soma(erroPensao, QStringLiteral(" select coalesce(sum(VR_RUBRICA), 0) from "
                                                         "CONTRACHEQUE_FERIAS_X") +
                                              doMes + QStringLiteral(" and ID_RUBRICA = '2.013' and DESCRICAO = ") +
                                              TextoSQL(texto));
            PassoGravacao(erroPensao, [&] {
                const auto q = fdm.GetSelectDataSet(
                    QStringLiteral(" select BENEFICIARIO, CPF from PENSAO_ALIMENTICIA where MATRICULA = ") +
                        matricula + QStringLiteral(" and ID_BENEFICIARIO = ") + Inteiro(g.IdBeneficiario),
                    kUpdate);
                if (!q->IsEmpty()) {
                    g.Beneficiario = q->FieldByName(QStringLiteral("BENEFICIARIO"))->AsString();
                    g.CPF = q->FieldByName(QStringLiteral("CPF"))->AsString();
                }
            });
            guias.Pensoes << g;
        }

        TMensagensGuiasMes m;
        m.ExcluiGPS = QStringLiteral("Erro ao eliminar GPS sobre férias do mês corrente!");
        m.GravaGPS = erroGPS;
        m.ExcluiDARF = QStringLiteral("Erro ao eliminar DARF!");
        m.GravaDARF = QStringLiteral("Erro ao atualizar DARF");
        m.ExcluiFGTS = QStringLiteral("Erro ao eliminar FGTS referente às férias!");
        m.GravaFGTS = erroFGTS;
        m.ExcluiPensao = QStringLiteral("Erro ao eliminar PENSAO!");
        m.GravaPensao = erroPensao;
        GravaGuiasMes(fdm, TChaveGuia{prvMatricula, ano, mes, kReferenciaFerias}, guias, m);

        PassoGravacao(mensagemFerias, [&] { fdm.CommitUpdateTransaction(); });
        return TGravacaoFerias::Gravada;
    } catch (const std::exception& e) {
        try {
            fdm.RollbackUpdateTransaction();
        } catch (const std::exception&) {
        }
        if (EscritaDeOutraEstacao(e)) throw PagamentoEmOutraEstacao(prvMatricula, prvNoEmpregado);
        throw;
    }
}
