/*
 * Runs the steps of a payroll save in one update transaction and turns their failures into
 * messages for the user. GravaEmTransacao opens the transaction and calls the caller's steps,
 * which go through ExecutaPasso or ExecutaComMensagem to get their own message. The functions at
 * the end pick the payslip lines to store and write the alimony rows; they open no transaction, so
 * they belong inside those steps.
 */
#include "payroll/calculos/gravacaofolha.h"
#include "core/base/numeros.h"
#include "core/dac/registros.h"
#include "core/dac/udac.h"
#include "core/dados/uxdac.h"
#include "payroll/guias/guiasfolha.h"
#include "payroll/processamento/linhascontracheque.h"
#include "core/dados/fbcliente.h"
#include "platform/excecao.h"
#include <QDebug>

namespace {

const QString kUpdate = QStringLiteral("Update");

} // namespace

// The step's message in place of the database's text, which goes to the log, with
// the reason when the user can see to it (a full disk). Rows held by another
// workstation pass as they came: the save then says whose.
void FalhaPassoGravacao(const QString& mensagem, const std::exception& e)
{
    qWarning("%s %s", qUtf8Printable(mensagem), e.what());
    // Stays an ErroBanco because GravaEmTransacao looks for another workstation's rows in its
    // ErroBanco handler alone.
    if (auto* b = dynamic_cast<const ErroBanco*>(&e); b && EscritaDeOutraEstacao(*b)) throw ErroBanco(*b);
    throw Exception(MensagemComMotivo(mensagem, e));
}

bool EscritaDeOutraEstacao(const std::exception& e) { return EhEscritaConcorrente(e); }

QString MatriculaGravacao(const QString& matricula, const QString& mensagem)
{
    try {
        return ChaveSQL(matricula);
    } catch (const std::exception& e) {
        FalhaPassoGravacao(mensagem, e);
    }
}

void ExecutaComMensagem(const QString& mensagem, const std::function<void()>& passo)
{
    PassoGravacao(mensagem, passo);
}

void ExecutaPasso(TfxDAC& dac, const QString& sql, const QString& mensagem)
{
    ExecutaComMensagem(mensagem, [&] { dac.ComandoExecute(sql, kUpdate); });
}

void ExecutaPasso(TfxDAC& dac, const QString& sql, const QVariantList& valores, const QString& mensagem)
{
    ExecutaComMensagem(mensagem, [&] {
        std::unique_ptr<TADQuery> q;
        dac.InstanciaQuery(q, kUpdate, true);
        q->SetSQLText(sql);
        q->Parametros = valores;
        q->Reutiliza = true;
        q->ExecSQL();
    });
}

void GravaEmTransacao(TfxDAC& dac, const QString& mensagem, const std::function<void()>& passos,
                      const QString& matricula, const QString& nome)
{
    // Outside the try: if the start fails there is nothing to roll back.
    dac.StartUpdateTransaction();
    const auto desfaz = [&] {
        // A failing rollback is swallowed so that the error which caused it still reaches the
        // caller.
        try {
            dac.RollbackUpdateTransaction();
        } catch (const std::exception&) {
        }
    };
    try {
        passos();
        // The commit sits inside the outer try, so its failure also passes through the rollback
        // below.
        try {
            dac.CommitUpdateTransaction();
        } catch (const std::exception& e) {
            FalhaPassoGravacao(mensagem, e);
        }
    } catch (const ErroBanco& e) {
        desfaz();
        // Without a `matricula` there is no employee to name, and the database error goes on as it
        // came.
        if (EscritaDeOutraEstacao(e) && !matricula.isEmpty()) throw PagamentoEmOutraEstacao(matricula, nome);
        throw;
    } catch (const std::exception&) {
        desfaz();
        throw;
    }
}

void ParaCadaLinhaGravada(const TLinhasContracheque& linhas,
                          const std::function<void(int, const TLinhaContracheque&)>& grava)
{
    int item = 0;
    for (const TLinhaContracheque& l : linhas.Linhas()) {
        // Counted before the skip: codes 1.001, 9.001, 2.001 are stored as items 1 and 3.
        ++item;
        if (l.Rubrica.section(u'.', 0, 0).trimmed() == u"9") continue;
        grava(item, l);
    }
}

void GravaPensoesContracheque(TfxDAC& dac, const TChaveGuia& chave, const TRegArrayPensao& p)
{
    // A pass of its own: deleting inside the next loop could remove a row just written if two
    // slots shared a beneficiary.
    for (int i = 0; i < p.Quantidade; ++i)
        if (p.IdBeneficiario[i] > 0) ExcluiPensao(dac, chave, p.IdBeneficiario[i]);
    for (int i = 0; i < p.Quantidade; ++i) {
        if (p.IdBeneficiario[i] <= 0) continue;
        TGuiaPensao g;
        g.IdBeneficiario = p.IdBeneficiario[i];
        // Rounded once, after the sum: 100.004 + 100.004 gives 200.01, not 200.00.
        g.VrPensao = ArredondaValor(p.PercentualRL[i] + p.PercentualRB[i] + p.PercentualSM[i] + p.ValorFixo[i], 2);
        try {
            const auto q = dac.AbreConsulta(
                QStringLiteral(" select BENEFICIARIO, CPF   from PENSAO_ALIMENTICIA  where MATRICULA = ?"
                               "    and ID_BENEFICIARIO = ?"),
                {ChaveSQL(chave.Matricula).toLongLong(), g.IdBeneficiario}, kUpdate);
            // A beneficiary not found still gets its row, without name and CPF being filled here.
            if (!q->IsEmpty()) {
                g.Beneficiario = q->FieldByName(QStringLiteral("BENEFICIARIO"))->AsString();
                g.CPF = q->FieldByName(QStringLiteral("CPF"))->AsString();
            }
        } catch (const std::exception& e) {
            qWarning("Beneficiário da pensão: %s", e.what());
            throw Exception(MensagemComMotivo(QStringLiteral("Erro ao atualizar PENSAO"), e));
        }
        GravaPensao(dac, chave, g);
    }
}
