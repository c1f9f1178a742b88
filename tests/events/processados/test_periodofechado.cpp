#include "registrospagos.h"
#include "events/janelas/periodosaquisitivos.h"
#include "payroll/janelas/uhistoricofolha.h"
#include "registers/cadastros/cadastrarempregado.h"
#include "registers/janelas/editbotao.h"
#include "shell/controles/bsedit.h"
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

// A period closed in "Apurar Férias" leaves a row among the vacations that paid
// nothing: no window may take it for a vacation paid in its month.

namespace {

class PeriodoFechado : public RegistrosPagos {
protected:
    // The period of `matricula` on row `linha` of "Apurar Férias", ticked and closed.
    void Fecha(int matricula, int linha = 1)
    {
        std::unique_ptr<TfApurarFerias> f(TfzForm::Cria<TfApurarFerias>());
        f->edMatricula->setText(QString::number(matricula));
        f->Show();
        ::Processa();
        ASSERT_FALSE(f->cdsData->IsEmpty());
        f->cdsData->SetRecNo(linha);
        f->cdsData->Edit();
        f->cdsData->FieldByName("IC_PROCESSAMENTO")->SetAsBoolean(true);
        f->cdsData->Post();
        f->btnProcessarClick();
        f->cdsData->SetRecNo(linha);
        ASSERT_EQ(f->cdsData->FieldByName("SITUACAO")->AsString(), "Fechado");
    }
    // A fixed order of 400,00 on every payment of the employee from 01/2024.
    void Ordem(int matricula) { Executa({OrdemLia(matricula, 1, "0, 'RL', 400", 2024)}); }
};

} // namespace

// Sara was registered admitted on 01/06/2023 for 01/06/2024, and her first period
// closed (a row of 05/2024). Nothing was paid to her: the admission is corrected
// without a word, and deleting her asks the one question.
TEST_F(PeriodoFechado, NaoEPagamentoNoCadastroDoEmpregado)
{
    Executa({"update EMPREGADO set DT_ADMISSAO = '01.06.2023', DT_INI_PERIODO_AQUISITIVO = '01.06.2023', "
             "DT_OPCAO_FGTS = '01.06.2023' where MATRICULA = 61"});
    DefineDataAtual(EncodeDate(2025, 1, 10));
    Fecha(61);
    ASSERT_EQ(Le("select ANO || '/' || MES || ' ' || IC_PROCESSAMENTO from FERIAS_X where MATRICULA = 61"), "2024/5 2");

    auto* f = AbreCadastroEmpregado(61);
    EXPECT_EQ(MudaAdmissao(f, "01062024"), QStringList{});
    EXPECT_EQ(Le("select DT_ADMISSAO from EMPREGADO where MATRICULA = 61"), "01/06/2024");

    SeamTeste().chamadas.clear();
    SeamTeste().respostas = {plat::mrNo};
    Clica(f->btnExcluir);
    EXPECT_EQ(Mensagens(), QStringList{"Eliminar o empregado Sara Reis?"});
    delete f;
}

// Rita's fixed order of 400,00 is withheld from the salary unless a vacation of
// the month withheld it. Her period 01/01/2025-31/12/2025 closed leaves a row of
// 12/2025 that withheld nothing: December withholds the 400,00.
TEST_F(PeriodoFechado, SalarioDoMesDescontaAPensao)
{
    Ordem(60);
    DefineDataAtual(EncodeDate(2025, 12, 1));
    Fecha(60);
    ASSERT_EQ(Le("select ANO || '/' || MES || ' ' || IC_PROCESSAMENTO from FERIAS_X where MATRICULA = 60"),
              "2025/12 2");
    Salario(12, 2025, "Rita Alves");
    EXPECT_EQ(Le("select cast(sum(VR_PENSAO) as numeric(18, 2)) from PENSAO where MATRICULA = 60 and "
                 "ANO_REFERENCIA = 2025 and MES_REFERENCIA = 12"),
              "400");
}

// Sara, admitted 01/12/2023 with a fixed order of 400,00, had the vacation of her
// first period from 03/11/2025, and her second period (01/12/2024-30/11/2025)
// closed, a row of 11/2025 after the vacation's. That row withheld nothing the
// vacation left to it: "Histórico Férias" deletes the vacation.
TEST_F(PeriodoFechado, HistoricoExcluiAsFeriasDoMes)
{
    Executa({"update EMPREGADO set DT_ADMISSAO = '01.12.2023', DT_INI_PERIODO_AQUISITIVO = '01.12.2023', "
             "DT_OPCAO_FGTS = '01.12.2023' where MATRICULA = 61",
             "update ALTERACAO_SALARIAL set DT_ALTERACAO = '01.12.2023', ANO = 2023, MES = 12 where MATRICULA = 61"});
    Ordem(61);
    janela_teste::ProcessaFerias(61, "Sara Reis", EncodeDate(2023, 12, 1), EncodeDate(2025, 11, 3));
    SeamTeste().chamadas.clear();
    DefineDataAtual(EncodeDate(2025, 11, 20));
    Fecha(61, 2);
    ASSERT_EQ(Coluna("select FRACAO || ' ' || ANO || '/' || MES || ' ' || IC_PROCESSAMENTO from FERIAS_X where "
                     "MATRICULA = 61 order by FRACAO"),
              (QStringList{"1 2025/11 1", "2 2025/11 2"}));
    EXPECT_EQ(janela_teste::ExcluiNoHistorico<TfHistoricoFerias>("MATRICULA;ANO;MES;FRACAO", {61, 2025, 11, 1}),
              QStringList{"Excluir o registro?"});
    EXPECT_EQ(Coluna("select FRACAO from FERIAS_X where MATRICULA = 61"), QStringList{"2"});
}
