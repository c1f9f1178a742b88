#include "bancodocumentos.h"
#include "leestilosplanilha.h"
#include "leplanilha.h"
#include "reports/saida/escrita.h"
#include "reports/saida/seamrelatorio.h"
#include "reports/motor/relatorio.h"
#include <functional>

// Every document the report engine writes as a spreadsheet keeps its dates as
// dates: number cells shown dd/mm/yyyy, never a text that reads like one, as its
// amounts are numbers. Each is written from its preview, as the report stands
// while it is shown.

namespace {

class PlanilhasDatas : public BancoDocumentos {
protected:
    void SetUp() override
    {
        BancoDocumentos::SetUp();
        if (HasFatalFailure()) return;
        // José's termination of 20/06/2024 with its items, May's salary guide rows
        // (due 07/06/2024) and June's termination rows (the month's due 05/07/2024,
        // the FGTS of the guide 28/06/2024), and a dependant born on 02/03/2015.
        Executa({"insert into RESCISAO (MATRICULA, INICIATIVA, TIPO, MOTIVO, DT_RESCISAO, CO_AFASTAMENTO, "
                 "QT_AVOS_DECIMO, QT_AVOS_FERIAS, VR_SALDO_FGTS, QT_DIAS_MES_RESCISAO, QT_DIAS_AVISO) values (7, "
                 "'Empregador', 'Indenizado', '02 Despedida sem justa causa, pelo empregador', '20.06.2024', 'SJ2', "
                 "5, 5, 2500, 20, 63)",
                 "insert into VERBA_RESCISORIA (MATRICULA, ID_ITEM, ID_RUBRICA, DESCRICAO, VR_RUBRICA, DC) select 7, "
                 "1, ID_RUBRICA, DESCRICAO, 941.33, 'C' from RUBRICA where ID_RUBRICA = '1.050'",
                 "insert into VERBA_RESCISORIA (MATRICULA, ID_ITEM, ID_RUBRICA, DESCRICAO, VR_RUBRICA, DC) select 7, "
                 "2, ID_RUBRICA, DESCRICAO, 941.33, 'C' from RUBRICA where ID_RUBRICA = '8.001'",
                 "insert into SIMPLES (MATRICULA, ANO, MES, ID_REFERENCIA, VR_INSS_EMPREGADO, VR_INSS_EMPREGADOR, "
                 "VR_FGTS, DT_VENCIMENTO_INSS, DT_VENCIMENTO_SAT, DT_VENCIMENTO_FGTS, DT_VENCIMENTO_IRRF) values (7, "
                 "2024, 5, 10, 105.9, 112.96, 112.96, '07.06.2024', '07.06.2024', '07.06.2024', '07.06.2024')",
                 "insert into SIMPLES (MATRICULA, ANO, MES, ID_REFERENCIA, VR_INSS_EMPREGADO, VR_INSS_EMPREGADOR, "
                 "VR_FGTS, DT_VENCIMENTO_INSS, DT_VENCIMENTO_SAT, DT_VENCIMENTO_FGTS, DT_VENCIMENTO_IRRF) values (7, "
                 "2024, 6, 32, 70.6, 75.31, 75.31, '05.07.2024', '05.07.2024', '28.06.2024', '05.07.2024')",
                 "insert into DEPENDENTE (MATRICULA, ID_DEPENDENTE, NOME, DT_NASCIMENTO, IC_IR, IC_SF) values (7, 1, "
                 "'Lia da Silva', '02.03.2015', 'S', 'S')"});
    }
};

// The preview written as a spreadsheet, as the preview shows the report.
struct PlanilhaDaVisualizacao : rk::SeamRelatorioGravada {
    QString arquivo;
    void Visualiza(const rk::PedidoVisualizacao& p) override
    {
        rk::EscreveXlsx(p.relatorio->paginas(), arquivo, {QStringLiteral("Teste"), QStringLiteral("Larivesco")});
        rk::SeamRelatorioGravada::Visualiza(p);
    }
};

} // namespace

TEST_F(PlanilhasDatas, DatasSaoDatasEmCadaDocumento)
{
    PlanilhaDaVisualizacao planilha;
    rk::SeamRelatorioGuard guarda(&planilha);
    TfReports m;
    const struct Caso {
        const char* documento;
        std::function<void()> emite;
        QStringList datas;  // dates the sheet must hold as dates
    } casos[] = {
        // The mirrors' due dates and the admission in their header.
        {"espelho do DAE de salários",
         [&] { m.eSocial_DAE_Salario("7", "2024", "5", "", false, false, true, false, false, 1, false); },
         {"01/02/2013", "07/06/2024"}},
        {"espelho do DAE da rescisão",
         [&] { m.eSocial_DAE_Rescisao("7", "20/06/2024", "", false, false, true, false, false, 1, false); },
         {"01/02/2013", "05/07/2024", "28/06/2024"}},
        {"guia rescisória",
         [&] { m.eSocial_DAE_GuiaRescisoria("7", "20/06/2024", "", false, false, true, false, false, 1, false); },
         {"01/02/2013", "28/06/2024"}},
        // The statement's admission, birth, notice and termination dates.
        {"termo de rescisão",
         [&] { m.TermoRescisao("7", "400", "", "", "", "", false, false, false, true, false, false, 1, false); },
         {"01/02/2013", "10/05/1980", "20/06/2024"}},
        // The items' header: admission, termination, payment, projected date.
        {"verbas rescisórias do eSocial",
         [&] { m.eSocial_Verbas_Rescisorias("7", "", false, false, true, false, false, 1, false); },
         {"01/02/2013", "20/06/2024", "28/06/2024", "22/08/2024"}},
        // The guides' due dates.
        {"GPS",
         [&] {
             m.GPS("7", "2024", "5", "1600", "07/06/2024", "", 218.86, 0, 0, false, false, true, false, false, 1,
                   false);
         },
         {"07/06/2024"}},
        {"DARF",
         [&] {
             m.DARF("7", "N", "2024", "5", "0561", "20/06/2024", "", 50, 0, 0, 50, false, false, true, false, false,
                    1, false);
         },
         {"20/06/2024"}},
        // The registers' sheets and lists.
        {"ficha do empregado", [&] { m.FichaEmpregado("7", "", "frx", false, 0); }, {"01/02/2013", "10/05/1980"}},
        {"lista de empregados", [&] { m.ListaEmpregados("1", "", "frx", false, false, 0); }, {"01/02/2013"}},
        {"relação de dependentes", [&] { m.RelacaoDependentes("7", "", "frx", false, 0); }, {"02/03/2015"}},
        {"visão prévia da rescisão",
         [&] {
             m.Visao_Previa_Rescisao({{"1.050", "Saldo de Salário", "941,33", "", "S", "S", "S"}}, "7",
                                     "José da Silva", "01/02/2013", "", "20/06/2024", "22/08/2024", "4158",
                                     "1.412,00", "Empregador", "Indenizado",
                                     "02 Despedida sem justa causa, pelo empregador", true, false, false, 1);
         },
         {"01/02/2013", "20/06/2024", "22/08/2024"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.documento);
        planilha.arquivo = PastaWork + QStringLiteral("datas.xlsx");
        QFile::remove(planilha.arquivo);
        c.emite();
        const TPlanilhaLida p = LePlanilha(planilha.arquivo);
        ASSERT_TRUE(p.Ok);
        EXPECT_EQ(DatasComoTexto(p), QStringList());
        const QStringList datas = DatasDaPlanilha(planilha.arquivo);
        for (const QString& d : c.datas)
            EXPECT_TRUE(datas.contains(d)) << d.toStdString() << " em " << datas.join(' ').toStdString();
        // Amounts stay numbers beside them.
        EXPECT_EQ(ValoresComoTexto(p), QStringList());
    }
}
