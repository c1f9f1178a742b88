#include "bancofolha.h"
#include "core/dados/uxdac.h"
#include "payroll/processamento/pagamentosempregado.h"
#include <atomic>
#include <chrono>
#include <thread>

// The step every payment's save starts with: the employee locked, his payments
// compared with what the calculation read before it. Employee 1 "MARIA DA SILVA"
// of the BancoFolha database; another attachment (TfxDAC) stands for another
// window or workstation.

namespace {

class PagamentosEmpregado : public BancoFolha {
protected:
    void Limpa()
    {
        Executa({"delete from SALARIO", "delete from DECIMO", "delete from FERIAS_X", "delete from RESCISAO"});
    }
    // What the other attachment does, committed.
    static void NaOutra(const QStringList& sqls)
    {
        TfxDAC outra;
        outra.StartUpdateTransaction();
        for (const QString& s : sqls) outra.ComandoExecute(s, "Update");
        outra.CommitUpdateTransaction();
    }
    // The step on this attachment's update transaction, rolled back after; the
    // reason given, empty when the save may go on.
    QString Confirma(const std::optional<TPagamentosEmpregado>& lidos, QString* mensagem = nullptr)
    {
        dac->StartUpdateTransaction();
        QString motivo;
        try {
            ConfirmaPagamentosEmpregado(*dac, "1", "MARIA DA SILVA", lidos);
        } catch (const EPagamentoNaoGravado& e) {
            motivo = e.Motivo();
            if (mensagem) *mensagem = e.Message();
        }
        dac->RollbackUpdateTransaction();
        return motivo;
    }
};

const char* const kSalario = "insert into SALARIO (MATRICULA, ANO, MES) values (1, 2025, 11)";
const char* const kFerias = "insert into FERIAS_X (MATRICULA, ANO, MES, FRACAO, DT_INI_FERIAS, DT_FIM_FERIAS) values "
                            "(1, 2025, 11, 1, '01.11.2025', '30.11.2025')";
const char* const kRescisao = "insert into RESCISAO (MATRICULA, DT_RESCISAO) values (1, '15.11.2025')";

} // namespace

// Each kind of payment saved, saved again or undone between the reading and the
// save is named; the employee's own rows only count.
TEST_F(PagamentosEmpregado, NomeiaOPagamentoGravadoOuExcluidoDepoisDaLeitura)
{
    const QString fim = " enquanto este pagamento era calculado; nada foi gravado para ele aqui: processe-o de novo";
    struct Caso {
        const char* nome;
        QStringList antes;    // stored when the calculation read them
        QStringList depois;   // what the other attachment did meanwhile
        QString motivo;       // empty: the save goes on
    };
    const Caso casos[] = {
        {"nada", {kSalario}, {}, ""},
        {"outro empregado", {}, {"insert into SALARIO (MATRICULA, ANO, MES) values (2, 2025, 11)",
                                 "insert into RESCISAO (MATRICULA) values (3)"}, ""},
        {"salário", {}, {kSalario}, "outra estação ou janela gravou o salário de 11/2025"},
        // The same month processed again: the same key, a new version.
        {"salário de novo", {kSalario}, {"delete from SALARIO", kSalario},
         "outra estação ou janela gravou o salário de 11/2025"},
        {"salário excluído", {kSalario}, {"delete from SALARIO"}, "outra estação ou janela excluiu um salário dele"},
        {"13º", {}, {"insert into DECIMO (MATRICULA, ID_PARCELA, ANO, MES) values (1, 2, 2025, 12)"},
         "outra estação ou janela gravou a 2ª parcela do 13º salário de 2025"},
        {"férias", {}, {kFerias}, "outra estação ou janela gravou as férias de 01/11/2025 a 30/11/2025"},
        // Recorded without processing, by month only.
        {"férias sem datas", {}, {"insert into FERIAS_X (MATRICULA, ANO, MES, FRACAO) values (1, 2025, 10, 1)"},
         "outra estação ou janela gravou as férias de 10/2025"},
        {"rescisão", {}, {kRescisao}, "outra estação ou janela gravou a rescisão de 15/11/2025"},
        {"rescisão desfeita", {kRescisao}, {"delete from RESCISAO"},
         "outra estação ou janela excluiu a rescisão dele"},
        {"dois", {kSalario}, {"delete from SALARIO", kFerias},
         "outra estação ou janela excluiu um salário dele e gravou as férias de 01/11/2025 a 30/11/2025"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Limpa();
        Executa(c.antes);
        const TPagamentosEmpregado lidos = LePagamentosEmpregado(*dac, "1");
        NaOutra(c.depois);
        EXPECT_EQ(Confirma(lidos), c.motivo.isEmpty() ? QString() : c.motivo + fim);
    }

    // Nothing read for this employee, nothing to compare: the lock alone.
    Limpa();
    TPagamentosEmpregado deOutro = LePagamentosEmpregado(*dac, "2");
    NaOutra({kSalario});
    EXPECT_EQ(Confirma(deOutro), QString());
    EXPECT_EQ(Confirma(std::nullopt), QString());

    // The whole message names the employee.
    Limpa();
    const TPagamentosEmpregado lidos = LePagamentosEmpregado(*dac, "1");
    NaOutra({kRescisao});
    QString mensagem;
    Confirma(lidos, &mensagem);
    EXPECT_EQ(mensagem, "Enquanto este pagamento do empregado 1 - MARIA DA SILVA era calculado, outra estação ou "
                        "janela gravou a rescisão de 15/11/2025.\r\nNada foi gravado para ele aqui. Processe-o de "
                        "novo.");
}

// The other save holds the employee when this one comes: this one waits, and once
// the other commits it takes the employee and sees the other's salary. A save still
// held after its wait names the other workstation.
TEST_F(PagamentosEmpregado, EsperaAOutraGravacaoEVeOQueElaGravou)
{
    const TPagamentosEmpregado lidos = LePagamentosEmpregado(*dac, "1");
    TfxDAC outra;
    outra.StartUpdateTransaction();
    ConfirmaPagamentosEmpregado(outra, "1", "MARIA DA SILVA", LePagamentosEmpregado(outra, "1", "Update"));
    outra.ComandoExecute(kSalario, "Update");

    // Held, and no wait: the other workstation.
    dac->ADUpdateTransaction->Options.LockTimeout = 0;
    QString mensagem;
    EXPECT_EQ(Confirma(lidos, &mensagem), "sendo processado em outra estação de trabalho; nada foi gravado para ele "
                                          "aqui: processe-o de novo quando a outra estação terminar");
    EXPECT_EQ(mensagem, "O empregado 1 - MARIA DA SILVA está sendo processado em outra estação de trabalho.\r\n"
                        "Nada foi gravado para ele aqui. Processe-o de novo quando a outra estação terminar.");

    // With the usual wait, on a workstation of its own (a thread with its own
    // attachment), committed by the other while it waits.
    std::atomic<bool> terminou{false};
    QString motivo;
    std::thread estacao([&] {
        TfxDAC propria;
        propria.StartUpdateTransaction();
        try {
            ConfirmaPagamentosEmpregado(propria, "1", "MARIA DA SILVA", lidos);
        } catch (const EPagamentoNaoGravado& e) {
            motivo = e.Motivo();
        }
        propria.RollbackUpdateTransaction();
        terminou = true;
    });
    // Committed once the thread's lock waits (the engine lists its statement as
    // running: a new attachment's look, each time), or at once if it never gets there.
    for (int i = 0; i < 500 && !terminou; ++i) {
        TfxDAC monitor;
        if (monitor.ComandoSelectInt("select count(*) from MON$STATEMENTS where MON$STATE = 1 "
                                  "and MON$ATTACHMENT_ID <> current_connection "
                                  "and MON$SQL_TEXT containing 'EMPREGADO'",
                                  "Default") > 0)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_FALSE(terminou);
    outra.CommitUpdateTransaction();
    estacao.join();
    EXPECT_EQ(motivo, "outra estação ou janela gravou o salário de 11/2025 enquanto este pagamento era calculado; "
                      "nada foi gravado para ele aqui: processe-o de novo");
}
