/*
 * Reads the saved payslip of one vacation fraction and deletes such a fraction, bringing the
 * month's guide rows back into line with what is left. A deletion runs in a single update
 * transaction: the employee is locked and the caller's objection asked, the delete script runs,
 * the totals are summed again from the surviving rows, and the guides are rewritten before the
 * commit. The order matters, because the sums are read on that same transaction and must see the
 * deletes.
 */
#include "payroll/historico/historicoferias.h"
#include "payroll/historico/historicofolha.h"
#include "core/base/datas.h"
#include "core/base/numeros.h"
#include "core/dac/udac.h"
#include "payroll/guias/guiasfolha.h"
#include "platform/excecao.h"
#include "core/dados/fbcliente.h"
#include <QDebug>
#include <memory>

namespace {

const QString kDefault = QStringLiteral("Default");
const QString kUpdate = QStringLiteral("Update");
// Must agree with the literal 2 in GuiaDoMes: that one picks the guide rows that are read, this
// one keys those that are removed and written.
constexpr int kReferenciaFerias = 2;

// FRACAO is left out, so a sum with this filter covers every fraction of the month. It fits both
// FERIAS_X and CONTRACHEQUE_FERIAS_X, which share these key columns.
QString DoMes(const TLinhaFerias& l)
{
    return QStringLiteral(" where MATRICULA = ") + ChaveSQL(l.Matricula) + QStringLiteral(" and ANO = ") +
           QString::number(l.Ano) + QStringLiteral(" and MES = ") + QString::number(l.Mes);
}

// Picks guide rows by the month they refer to, not the month they are paid in. The table name is
// pasted in unquoted, so it has to be a fixed literal.
QString GuiaDoMes(const char* tabela, const TLinhaFerias& l)
{
    return QStringLiteral(" select * from ") + QString::fromLatin1(tabela) + QStringLiteral(" where MATRICULA = ") +
           ChaveSQL(l.Matricula) + QStringLiteral(" and ANO_REFERENCIA = ") + QString::number(l.Ano) +
           QStringLiteral(" and MES_REFERENCIA = ") + QString::number(l.Mes) +
           QStringLiteral(" and ID_REFERENCIA = 2");
}

// m is already SQL text from ChaveSQL and must not be quoted again. The history text is rebuilt
// from the day: 10/05/2024 gives "Férias 5/2024 - Acerto automático reajuste salarial%", the month
// without a leading zero, and the closing % accepts whatever follows. If the wording differed from
// the stored one, the delete would match nothing and raise no error.
QString AcertoReajuste(const QString& m, TDateTime dia)
{
    return QStringLiteral(" delete from MOVIMENTO   where MATRICULA             = ") + m +
           QStringLiteral("    and DT_PRIMEIRO_MOVIMENTO = ") + DataSQL(dia) +
           QStringLiteral("    and HISTORICO          like ") +
           TextoSQL(QStringLiteral("Férias ") + QString::number(RetornaMes(dia)) + u'/' +
                    QString::number(RetornaAno(dia)) + QStringLiteral(" - Acerto automático reajuste salarial%")) +
           QStringLiteral("    and ID_RUBRICA            = ") + TextoSQL(QStringLiteral("3.099")) + u';';
}

} // namespace

std::vector<TLinhaContracheque> ContrachequeFeriasHistorico(TfDAC& dac, const TLinhaFerias& l)
{
    const QString sql =
        QStringLiteral(" select MATRICULA,         ANO,         MES,         FRACAO,         ID_ITEM,"
                       "         ID_RUBRICA,         VR_RUBRICA,         DESCRICAO,         DC,         TRIBUTACAO"
                       "    from CONTRACHEQUE_FERIAS_X   where MATRICULA = ") +
        ChaveSQL(l.Matricula) + QStringLiteral("    and ANO       = ") + QString::number(l.Ano) +
        QStringLiteral("    and MES       = ") + QString::number(l.Mes) + QStringLiteral("    and FRACAO    = ") +
        QString::number(l.Fracao) +
        QStringLiteral("  order by MATRICULA,            ANO,            MES,            FRACAO,            ID_ITEM ");
    return LinhasContrachequeHistorico(dac, sql);
}

QStringList ComandosExclusaoFerias(const TLinhaFerias& l)
{
    const QString m = ChaveSQL(l.Matricula);
    // The first and last day can fall in different months: 20/05 to 08/06 needs one pattern with
    // month 5 and another with month 6.
    return {AcertoReajuste(m, l.DtIniFerias), AcertoReajuste(m, l.DtFimFerias),
            QStringLiteral(" delete from FERIAS_X   where MATRICULA = ") + m + QStringLiteral("    and ANO       = ") +
                QString::number(l.Ano) + QStringLiteral("    and MES       = ") + QString::number(l.Mes) +
                QStringLiteral("    and FRACAO    = ") + QString::number(l.Fracao) + u';'};
}

QString ExcluiFerias(TfDAC& dac, const TLinhaFerias& l, const std::function<QString()>& impedimento)
{
    const QStringList comandos = ComandosExclusaoFerias(l);
    std::unique_ptr<TADCommand> cmd;
    dac.InstanciaCommand(cmd, kUpdate, false);
    cmd->SetCommandText(comandos.join(u'\n'));
    try {
        // The lock taken next belongs to this transaction. When a text comes back the transaction
        // is already rolled back, so the function has to return before the deletes.
        dac.StartUpdateTransaction();
        // A payment saved since the window looked (another window or workstation)
        // may have counted this vacation.
        if (const QString texto = ImpedimentoComEmpregadoTravado(dac, l.Matricula, impedimento); !texto.isEmpty())
            return texto;
        dac.ComandoExecute(cmd.get());

        // The month's guides again, from the fractions that remain.
        const QString doMes = DoMes(l);
        // Reads on the update transaction, so the deletes just executed count although nothing is
        // committed yet.
        const auto soma = [&](const QString& sql) { return dac.ComandoSelectDbl(sql, kUpdate); };
        TGuiasMes g;
        // coalesce turns the null sum of a month with no fraction left into 0.
        g.VrINSSEmpregado = soma(QStringLiteral(" select coalesce(sum(VR_INSS_EMPREGADO), 0) from FERIAS_X") + doMes);
        g.VrINSSEmpregador =
            soma(QStringLiteral(" select coalesce(sum(VR_INSS_EMPREGADOR), 0) from FERIAS_X") + doMes);
        // Summed from payslip lines, so it relies on the deleted fraction's lines having gone with
        // its FERIAS_X row.
        g.VrIRRF = soma(QStringLiteral(" select coalesce(sum(VR_RUBRICA), 0) from CONTRACHEQUE_FERIAS_X") + doMes +
                        QStringLiteral(" and ID_RUBRICA = '2.009'"));
        g.VrBaseFGTS = soma(QStringLiteral(" select coalesce(sum(VR_BASE_FGTS), 0) from FERIAS_X") + doMes);
        g.VrFGTS = soma(QStringLiteral(" select coalesce(sum(VR_FGTS), 0) from FERIAS_X") + doMes);
        // The save decided whether the month has FGTS; its row tells.
        g.ComFGTS = !dac.GetSelectDataSet(GuiaDoMes("FGTS", l), kUpdate)->IsEmpty();

        // Each beneficiary's lines carry the text the payslip builder gave them.
        const QString textoRubrica =
            dac.GetTableValue(QStringLiteral("RUBRICA"), QStringLiteral("ID_RUBRICA"), TextoSQL(QStringLiteral("2.013")),
                              QStringLiteral("DESCRICAO"), kUpdate);
        // Filled before ExcluiPensao removes the rows: who the beneficiary is gets carried over
        // from here, and only the amount is worked out again.
        QList<TGuiaPensao> antigas;
        {
            std::unique_ptr<TADQuery> q = dac.GetSelectDataSet(GuiaDoMes("PENSAO", l), kUpdate);
            for (q->First(); !q->Eof(); q->Next()) {
                TGuiaPensao p;
                p.IdBeneficiario = q->FieldByName(QStringLiteral("ID_BENEFICIARIO"))->AsInteger();
                p.Beneficiario = q->FieldByName(QStringLiteral("BENEFICIARIO"))->AsString();
                p.CPF = q->FieldByName(QStringLiteral("CPF"))->AsString();
                antigas << p;
            }
        }
        for (TGuiaPensao p : antigas) {
            const QString nome = dac.ComandoSelect(
                QStringLiteral(" select BENEFICIARIO from PENSAO_ALIMENTICIA where MATRICULA = ") +
                    ChaveSQL(l.Matricula) + QStringLiteral(" and ID_BENEFICIARIO = ") +
                    QString::number(p.IdBeneficiario),
                kUpdate);
            // The description is what ties a payslip line to its beneficiary: rubric text "Pensão"
            // and name "Rosa" give "Pensão - Rosa". The cut at 80 characters has to match the
            // stored lines, or the sum is 0 and the beneficiary loses the row.
            const QString texto = (textoRubrica + QStringLiteral(" - ") + nome).left(80);
            p.VrPensao = soma(QStringLiteral(" select coalesce(sum(VR_RUBRICA), 0) from CONTRACHEQUE_FERIAS_X") +
                              doMes + QStringLiteral(" and ID_RUBRICA = '2.013' and DESCRICAO = ") + TextoSQL(texto));
            // A remainder that rounds to zero, such as 0.004, gets no guide row.
            if (ArredondaValor(p.VrPensao, 2) > 0) g.Pensoes << p;
        }

        const TChaveGuia chave{l.Matricula, l.Ano, l.Mes, kReferenciaFerias};
        // GPS, DARF and FGTS go within the write of the month's rows, which keeps what the
        // user recorded on the guides.
        for (const TGuiaPensao& p : antigas) ExcluiPensao(dac, chave, p.IdBeneficiario);
        const QString erro = QStringLiteral("Erro ao excluir o registro!");
        // g.Pensoes holds just the beneficiaries with an amount left; the others were removed
        // above and are not handed over for writing.
        GravaGuiasMes(dac, chave, g, TMensagensGuiasMes{erro, erro, erro, erro, erro, erro, erro, erro});
        dac.CommitUpdateTransaction();
    } catch (const std::exception& e) {
        qWarning("Erro ao excluir férias: %s", e.what());
        // A rollback that fails as well must not replace the first error, which is the one
        // reported.
        try {
            dac.RollbackUpdateTransaction();
        } catch (...) {
        }
        throw Exception(MensagemComMotivo(QStringLiteral("Erro ao excluir o registro!"), e));
    }
    return {};
}
