#include "vidalaboral.h"
#include "payroll/historico/historicorescisao.h"
#include "platform/excecao.h"
#include <memory>

// Undoing employee 7 "Rosa"'s termination of 20/06/2025 (tests/common/vidalaboral.h)
// with the rows the termination save leaves.

namespace {

class HistoricoRescisao : public VidaLaboral {
protected:
    void SetUp() override
    {
        VidaLaboral::SetUp();
        if (HasFatalFailure()) return;
        QStringList s{
            "update EMPREGADO set SITUACAO = 'R' where MATRICULA = 7",
            "insert into RESCISAO (MATRICULA, INICIATIVA, TIPO, DT_RESCISAO) values (7, 'Empregador', "
            "'Indenizado', '20.06.2025')",
            "insert into VERBA_RESCISORIA (MATRICULA, ID_ITEM, ID_RUBRICA, VR_RUBRICA) values (7, 1, '1.001', 1000)",
            "insert into AVISO_PREVIO (MATRICULA, INICIATIVA, TIPO) values (7, 'Empregador', 'Indenizado')",
            "insert into PENSAO_ALIMENTICIA (MATRICULA, ID_BENEFICIARIO, BENEFICIARIO) values (7, 1, 'Davi')"};
        for (int ref : {1, 4})
            s << QStringLiteral("insert into GPS (MATRICULA, ANO_REFERENCIA, MES_REFERENCIA, ID_REFERENCIA, "
                                "ANO_RECOLHIMENTO, MES_RECOLHIMENTO, VR_GPS) values (7, 2025, 6, %1, 2025, 6, 10)")
                     .arg(ref)
              << QStringLiteral("insert into DARF (MATRICULA, ANO_REFERENCIA, MES_REFERENCIA, ID_REFERENCIA, "
                                "ANO_RECOLHIMENTO, MES_RECOLHIMENTO, VR_PRINCIPAL) values (7, 2025, 6, %1, 2025, 6, 1)")
                     .arg(ref);
        for (int ref : {1, 4, 5, 6})
            s << QStringLiteral("insert into FGTS (MATRICULA, ANO_REFERENCIA, MES_REFERENCIA, ID_REFERENCIA, "
                                "VR_FGTS) values (7, 2025, 6, %1, 1)")
                     .arg(ref);
        for (int ref : {1, 2, 3})
            s << QStringLiteral("insert into PENSAO (MATRICULA, ID_BENEFICIARIO, ANO_REFERENCIA, MES_REFERENCIA, "
                                "ID_REFERENCIA, VR_PENSAO) values (7, 1, 2025, 6, %1, 1)")
                     .arg(ref);
        for (int ref : {10, 31, 35})
            s << QStringLiteral("insert into SIMPLES (MATRICULA, ANO, MES, ID_REFERENCIA) values (7, 2025, %1, %2)")
                     .arg(ref == 35 ? 7 : 6)
                     .arg(ref);
        Executa(s);
    }
    int Conta(const QString& sql) { return dac->ComandoSelectInt(sql, "Default"); }
    QStringList Guias()
    {
        QStringList r;
        for (const char* t : {"GPS", "DARF", "FGTS", "PENSAO", "SIMPLES"}) {
            std::unique_ptr<TADQuery> q = dac->GetSelectDataSet(
                QStringLiteral("select ID_REFERENCIA from %1 where MATRICULA = 7").arg(t), "Default");
            for (q->First(); !q->Eof(); q->Next()) r << QStringLiteral("%1 %2").arg(t, q->Fields(0)->AsString());
        }
        r.sort();
        return r;
    }
};

TDateTime Rescisao() { return EncodeDate(2025, 6, 20); }

} // namespace

TEST_F(HistoricoRescisao, TempoDeServicoContaOsDoisDias)
{
    std::unique_ptr<TADQuery> q = dac->GetSelectDataSet(
        dac->GetSelectText("DSHistoricoRescisoes") + "\r\n where A.MATRICULA = 7", "Default");
    EXPECT_EQ(q->FieldByName("TEMPO_SERVICO")->AsInteger(), 829);
}

// "Excluir registro de aviso prévio, se houver?" answered No, then Yes.
TEST_F(HistoricoRescisao, ExcluirReativaEmpregadoELevaSuasGuias)
{
    ExcluiRescisao(*dac, "7", Rescisao(), false);
    EXPECT_EQ(dac->ComandoSelect("select SITUACAO from EMPREGADO where MATRICULA = 7", "Default"), "A");
    EXPECT_EQ(Conta("select count(*) from EMPREGADO where MATRICULA = 7 and DT_DEMISSAO is null"), 1);
    EXPECT_EQ(Conta("select count(*) from RESCISAO"), 0);
    EXPECT_EQ(Conta("select count(*) from VERBA_RESCISORIA"), 0);
    EXPECT_EQ(Guias(), (QStringList{"DARF 1", "FGTS 1", "GPS 1", "PENSAO 2", "SIMPLES 10"}));
    EXPECT_EQ(Conta("select count(*) from AVISO_PREVIO"), 1);
}

TEST_F(HistoricoRescisao, ExcluirComAvisoPrevio)
{
    ExcluiRescisao(*dac, "7", Rescisao(), true);
    EXPECT_EQ(Conta("select count(*) from RESCISAO"), 0);
    EXPECT_EQ(Conta("select count(*) from AVISO_PREVIO"), 0);
}

TEST_F(HistoricoRescisao, FalhaDesfazTudo)
{
    const QStringList antes = Guias();
    Executa({"create exception E_FALHA_TESTE 'falha de teste'",
             "create trigger T_FALHA_TESTE for AVISO_PREVIO before delete as begin exception E_FALHA_TESTE; end"});
    try {
        ExcluiRescisao(*dac, "7", Rescisao(), true);
        ADD_FAILURE() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Erro ao excluir o registro!");
    }
    EXPECT_EQ(Guias(), antes);
    EXPECT_EQ(Conta("select count(*) from RESCISAO"), 1);
    EXPECT_EQ(dac->ComandoSelect("select SITUACAO from EMPREGADO where MATRICULA = 7", "Default"), "R");
    EXPECT_FALSE(dac->ADUpdateTransaction->Active());
}
