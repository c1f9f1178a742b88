#include "registrospagos.h"
#include "events/janelas/periodosaquisitivos.h"
#include "registers/janelas/editbotao.h"
#include "shell/controles/bsedit.h"
#include <QCheckBox>
#include <QLineEdit>
#include <QToolButton>

// The acquisition-period register over an employee whose vacation was processed:
// a restart saved or deleted that would move the period the vacation came from is
// refused, and the termination pays that vacation once.
//
// Besides the shared employees: 62 "Nina Prado", 63 "Olga Dias" and 64 "Paula
// Reis", complete registers admitted 01/01/2024 with 2.000,00.

namespace {

TDateTime D(int dia, int mes, int ano) { return EncodeDate(ano, mes, dia); }

class PeriodoAquisitivoPago : public RegistrosPagos {
protected:
    void SetUp() override
    {
        RegistrosPagos::SetUp();
        if (HasFatalFailure()) return;
        for (int m : {62, 63, 64}) Executa(Empregada(m, Nome(m), "01.01.2024"));
    }
    static const char* Nome(int m) { return m == 62 ? "Nina Prado" : m == 63 ? "Olga Dias" : "Paula Reis"; }

    // 30 days of vacation of the period from `periodo`, from `inicio`, run in
    // "Processar Férias".
    void Ferias(int m, TDateTime periodo, TDateTime inicio)
    {
        janela_teste::ProcessaFerias(m, QString::fromUtf8(Nome(m)), periodo, inicio);
        SeamTeste().chamadas.clear();
    }
    // A restart typed in the register and saved, "Atualizar campo ..." ticked.
    QStringList Registra(TfRegistrarPeriodoAquisitivo* f, int m, const char* data)
    {
        SeamTeste().chamadas.clear();
        Clica(f->btnIncluir);
        Digita(f->edMatricula, QString::number(m));
        Sai(f->edMatricula);
        Digita(f->edDtInicio, data);
        Sai(f->edDtInicio);
        Digita(f->edMotivo, "Afastamento");
        f->chkAtualizarCadastroEmpregado->setChecked(true);
        Clica(f->btnSalvar);
        return Mensagens();
    }
    // "Excluir" on the row, Yes to a question.
    QStringList Exclui(TfRegistrarPeriodoAquisitivo* f, int m, TDateTime data)
    {
        EXPECT_TRUE(f->DataSet()->Locate("MATRICULA;DT_INICIO", QVariantList{m, data}));
        SeamTeste().chamadas.clear();
        SeamTeste().respostas = {plat::mrYes};
        Clica(f->btnExcluir);
        SeamTeste().respostas.clear();
        return Mensagens();
    }
    // The vacation items of the termination of 31/12/2025, run in "Processar
    // Rescisões": "rubric:amount" each.
    QStringList Rescisao(int m)
    {
        janela_teste::RescindeSemJustaCausa(m, D(31, 12, 2025));
        SeamTeste().chamadas.clear();
        return Coluna(QStringLiteral("select trim(ID_RUBRICA) || ':' || cast(VR_RUBRICA as numeric(18, 2)) from "
                                     "VERBA_RESCISORIA where MATRICULA = %1 and ID_RUBRICA in ('1.065', '1.066', "
                                     "'1.067', '1.068') order by 1")
                          .arg(m));
    }
    QString Reinicios(int m)
    {
        return Le(QStringLiteral("select coalesce(list(DT_INICIO || ' ' || trim(MOTIVO)), '') from "
                                 "PERIODO_AQUISITIVO where MATRICULA = %1")
                      .arg(m));
    }
    QString InicioPeriodo(int m)
    {
        return Le(QStringLiteral("select DT_INI_PERIODO_AQUISITIVO from EMPREGADO where MATRICULA = %1").arg(m));
    }
};

} // namespace

// Nina and Olga had 30 days of the period 01/01/2024-31/12/2024 paid in 02/2025;
// a restart is then tried on Olga. One inside that period would move it: refused,
// naming the vacation, nothing written and the row left being edited. One on the
// period's anniversary or after it moves nothing paid and is saved. Their
// terminations of 31/12/2025 pay the same: a year of proportional vacation and no
// due vacation (2.222,21 more, 2.000,00 due and 10/12 of the rest, when the first
// restart was saved).
TEST_F(PeriodoAquisitivoPago, ReinicioDepoisDasFeriasPagasRecusado)
{
    Ferias(62, D(1, 1, 2024), D(3, 2, 2025));
    Ferias(63, D(1, 1, 2024), D(3, 2, 2025));
    ASSERT_EQ(Le("select list(ANO || '/' || MES || ' ' || DT_INI_PERIODO_AQUISITIVO) from FERIAS_X "
                 "where MATRICULA = 63"),
              "2025/2 2024-01-01");
    const QString inicio = InicioPeriodo(63);
    DefineDataAtual(D(10, 3, 2025));
    const QString recusa = "Reinício em %1 recusado: ele mudaria o período aquisitivo de férias já processadas: "
                           "férias de 02/2025 (período 01/01/2024 a 31/12/2024).\r\nPara registrá-lo, exclua antes "
                           "essas férias em \"Histórico Férias\".";
    struct Caso {
        const char* data;
        bool aceito;
    };
    const Caso casos[] = {
        {"01032024", false},
        {"31122024", false},
        // The count from 01/01/2025 has the paid period before it as it was.
        {"01012025", true},
    };
    auto* f = Abre<TfRegistrarPeriodoAquisitivo>();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.data);
        const QString data = QString::fromLatin1(c.data);
        const QString mostrada = data.left(2) + '/' + data.mid(2, 2) + '/' + data.mid(4);
        if (c.aceito) {
            EXPECT_EQ(Registra(f, 63, c.data), QStringList{});
            EXPECT_EQ(f->DataSet()->State(), dsBrowse);
            EXPECT_EQ(InicioPeriodo(63), mostrada);
            continue;
        }
        EXPECT_EQ(Registra(f, 63, c.data), QStringList{recusa.arg(mostrada)});
        EXPECT_EQ(f->DataSet()->State(), dsInsert);
        EXPECT_EQ(QApplication::focusWidget(), f->edDtInicio);
        Clica(f->btnCancelar);
        EXPECT_EQ(Reinicios(63), "");
        EXPECT_EQ(InicioPeriodo(63), inicio);
    }
    delete f;
    EXPECT_EQ(Reinicios(63), "2025-01-01 Afastamento");

    const QStringList nina = Rescisao(62);
    EXPECT_EQ(nina, (QStringList{"1.065:2000.00", "1.068:55.56", "1.068:666.67"}));
    EXPECT_EQ(Rescisao(63), nina);
}

// Paula's counting restarted on 01/03/2024 before any vacation; 30 days of the
// period 01/03/2024-28/02/2025 were then paid in 04/2025. Deleting the restart
// would move that period back to 01/01/2024: refused before the question, the row
// kept; its reason still changes. The termination of 31/12/2025 pays no due
// vacation and 10/12 of the period from 01/03/2025 (2.666,67 more, the vacation
// and its third again, once the restart was gone).
TEST_F(PeriodoAquisitivoPago, ReinicioExcluidoDepoisDasFeriasPagasRecusado)
{
    DefineDataAtual(D(10, 3, 2025));
    auto* f = Abre<TfRegistrarPeriodoAquisitivo>();
    EXPECT_EQ(Registra(f, 64, "01032024"), QStringList{});
    delete f;
    ASSERT_EQ(InicioPeriodo(64), "01/03/2024");
    Ferias(64, D(1, 3, 2024), D(1, 4, 2025));
    ASSERT_EQ(Le("select list(ANO || '/' || MES || ' ' || DT_INI_PERIODO_AQUISITIVO) from FERIAS_X "
                 "where MATRICULA = 64"),
              "2025/4 2024-03-01");

    f = Abre<TfRegistrarPeriodoAquisitivo>();
    EXPECT_EQ(Exclui(f, 64, D(1, 3, 2024)),
              QStringList{"O registro iniciado em 01/03/2024 não pode ser eliminado: sem ele mudaria o período "
                          "aquisitivo de férias já processadas: férias de 04/2025 (período 01/03/2024 a "
                          "28/02/2025).\r\nPara eliminá-lo, exclua antes essas férias em \"Histórico Férias\"."});
    EXPECT_EQ(Reinicios(64), "2024-03-01 Afastamento");
    Clica(f->btnAlterar);
    Digita(f->edMotivo, "Licença");
    SeamTeste().chamadas.clear();
    Clica(f->btnSalvar);
    EXPECT_EQ(Mensagens(), QStringList{});
    EXPECT_EQ(Reinicios(64), "2024-03-01 Licença");
    delete f;

    // 2.000,00 x 10 / 12 and its third; the notice adds a twelfth.
    EXPECT_EQ(Rescisao(64), (QStringList{"1.065:1666.67", "1.068:55.55", "1.068:555.56"}));
}
