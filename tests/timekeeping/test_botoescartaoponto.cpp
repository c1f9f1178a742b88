#include "bancoponto.h"
#include "examebanco.h"
#include "timekeeping/cartao/cartaopontonormal.h"
#include "timekeeping/janelas/uapurarhoraextra1236.h"
#include "timekeeping/janelas/uapurarhoraextranormal.h"
#include "timekeeping/janelas/uapurarhorasatraso1236.h"
#include "timekeeping/janelas/uapurarhorasatrasonormal.h"
#include "registers/janelas/editbotao.h"
#include "shell/controles/bsedit.h"
#include "shell/controles/bzdbgrid.h"
#include "core/dados/dataset.h"
#include "core/dados/modelodataset.h"
#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QRegularExpression>
#include <deque>
#include <functional>
#include <type_traits>
#include <memory>

namespace {

TDateTime D(int dia, int mes, int ano) { return EncodeDate(ano, mes, dia); }

void Processa()
{
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

// The tables a card writes for an employee.
const char* const kTabelasCartao[] = {"PONTO", "HORA_EXTRA", "FALTA", "BANCO_HORAS", "ADICIONAL_NOTURNO"};

struct Cartao {
    const char* janela;
    std::function<TfCartaoPonto*()> cria;
    QString matricula;   // the month shown
    QString outra;       // the number typed, of the same shift
    const char* nomeOutra;
    QStringList botoes;
};

// Opens `c` on the month of `matricula`, typed and left by Tab as the user does.
std::unique_ptr<TfCartaoPonto> Abre(const Cartao& c, const QString& matricula)
{
    std::unique_ptr<TfCartaoPonto> f(c.cria());
    f->Show();
    // Wide enough for every button of the bars beside each other.
    f->resize(1000, 640);
    Processa();
    f->edMatricula->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(f->edMatricula, matricula);
    QTest::keyClick(f->edMatricula, Qt::Key_Tab);
    Processa();
    return f;
}

// The normal week's overtime card, on Ana (10), Davi (13) typed.
Cartao HoraExtraNormal(const QStringList& botoes = {})
{
    return {"fApurarHoraExtraNormal", [] { return TfzForm::Cria<TfApurarHoraExtraNormal>(); }, "10", "13", "Davi",
            botoes};
}

// The 12x36 overtime card, on Carla (12), Elza (14) typed.
Cartao HoraExtra1236(const QStringList& botoes = {})
{
    return {"fApurarHoraExtra1236", [] { return TfzForm::Cria<TfApurarHoraExtra1236>(); }, "12", "14", "Elza",
            botoes};
}

// The number typed over the one shown, the focus left in it; nothing said yet.
void Digita(TfCartaoPonto* f, const QString& matricula)
{
    f->edMatricula->setFocus(Qt::MouseFocusReason);
    f->edMatricula->selectAll();
    if (matricula.isEmpty()) QTest::keyClick(f->edMatricula, Qt::Key_Delete);
    else QTest::keyClicks(f->edMatricula, matricula);
    SeamTeste().chamadas.clear();
}

// The button clicked, answering `respostas`, and what was said.
QStringList Clica(QAbstractButton* b, std::deque<int> respostas = {})
{
    SeamTeste().respostas = std::move(respostas);
    QTest::mouseClick(b, Qt::LeftButton);
    Processa();
    return SeamTeste().Mensagens();
}

// The number typed over the one shown and the button clicked (on its tab).
QStringList DigitaEClica(TfCartaoPonto* f, const QString& botao, const QString& matricula)
{
    auto* b = f->findChild<QToolButton*>(botao);
    EXPECT_NE(b, nullptr) << botao.toStdString();
    if (!b) return {};
    for (QWidget* w = b->parentWidget(); w && w != f; w = w->parentWidget())
        if (w->objectName() == "tabApuracao") f->RzPageControl->setCurrentWidget(w);
    Processa();
    Digita(f, matricula);
    return Clica(b);
}

// The time cards' tool-bar buttons with another employee's number typed and not
// yet entered. Over BancoPonto, today 10/07/2023 (June proposed): 10 (normal week)
// and 12 (12x36) keep a saved June with 2 hours over one day and 3 short another,
// its overtime and lateness posted; 13 "Davi" and 14 "Elza" have the schedules and
// the stored June of 10 and 12, row for row.
class BotoesCartao : public BancoPonto {
protected:
    void SetUp() override
    {
        BancoPonto::SetUp();
        SeamTeste().chamadas.clear();
        SeamTeste().respostas.clear();
        DefineDataAtual(D(10, 7, 2023));
        Executa({"insert into EMPREGADO (MATRICULA, NOME, ID_EMPREGADOR, ID_FUNCAO, DT_ADMISSAO, "
                 "CARGA_HORARIA_SEMANAL, SITUACAO) values (13, 'Davi', 1, 1, '01.02.2023', 44, 'A')",
                 "insert into EMPREGADO (MATRICULA, NOME, ID_EMPREGADOR, ID_FUNCAO, DT_ADMISSAO, "
                 "CARGA_HORARIA_SEMANAL, SITUACAO) values (14, 'Elza', 1, 1, '01.02.2023', 44, 'A')",
                 "insert into ALTERACAO_SALARIAL values (13, '01.01.2023', 2023, 1, 2200)",
                 "insert into ALTERACAO_SALARIAL values (14, '01.02.2023', 2023, 2, 2200)"});
        Copia("JORNADA", 10, 13);
        Copia("JORNADA", 12, 14);
        GravaJunho<TfApurarHoraExtraNormal>("10", D(5, 6, 2023), D(6, 6, 2023), "edSaiReg2", "20:00", "15:00");
        GravaJunho<TfApurarHoraExtra1236>("12", D(3, 6, 2023), D(5, 6, 2023), "edSaiReg1", "09:00", "04:00",
                                          "01/06/2023");
        ASSERT_EQ(Le("select count(*) from HORA_EXTRA where MATRICULA = 10"), "1");
        ASSERT_EQ(Le("select count(*) from FALTA where MATRICULA = 12"), "1");
        SeamTeste().chamadas.clear();
    }
    void TearDown() override
    {
        DefineDataAtual(0);
        BancoPonto::TearDown();
    }

    // June of `matricula` typed in the overtime card `J`: `mais` worked till
    // `saidaMais` (overtime), `menos` till `saidaMenos` (short), saved and posted.
    template <class J>
    void GravaJunho(const QString& matricula, TDateTime mais, TDateTime menos, const char* saida,
                    const QString& saidaMais, const QString& saidaMenos, const QString& primeiroDia = {})
    {
        std::unique_ptr<J> f(TfzForm::Cria<J>());
        f->Show();
        f->edMatricula->setText(matricula);
        f->edMatriculaExit();
        if constexpr (std::is_same_v<J, TfApurarHoraExtra1236>) {
            f->edPrimeiroDiaTrabalho->setText(primeiroDia);
            f->edPrimeiroDiaTrabalhoExit();
        }
        TDataSet& grade = *f->Cartao()->cdsData;
        for (const auto& [dia, hora] : {std::pair{mais, saidaMais}, std::pair{menos, saidaMenos}}) {
            ASSERT_TRUE(grade.Locate("DATA", dia));
            f->grdDataDblClick();
            f->template findChild<TbsEdit*>(saida)->setText(hora);
            f->btnRegistrarClick();
        }
        f->btnGravarApuracaoClick();
        f->btnLancarHorasExtrasClick();
    }

    static QStringList Colunas(const QString& tabela)
    {
        TfDAC dac;
        return Linhas(dac, "select trim(RDB$FIELD_NAME) from RDB$RELATION_FIELDS where RDB$RELATION_NAME = '" +
                               tabela + "' order by RDB$FIELD_POSITION");
    }
    // The rows of `de` in `tabela` given to `para`, in place of its own.
    void Copia(const QString& tabela, int de, int para)
    {
        const QStringList colunas = Colunas(tabela);
        QStringList valores = colunas;
        valores.replaceInStrings(QRegularExpression("^MATRICULA$"), QString::number(para));
        Executa({"delete from " + tabela + " where MATRICULA = " + QString::number(para),
                 "insert into " + tabela + " (" + colunas.join(", ") + ") select " + valores.join(", ") + " from " +
                     tabela + " where MATRICULA = " + QString::number(de)});
    }
    void CopiaCartao(int de, int para)
    {
        for (const char* t : kTabelasCartao) Copia(t, de, para);
    }
    // Davi given Ana's rows, and Ana's June open on the normal week's overtime card.
    std::unique_ptr<TfApurarHoraExtraNormal> JunhoDeAna()
    {
        CopiaCartao(10, 13);
        return std::unique_ptr<TfApurarHoraExtraNormal>(
            static_cast<TfApurarHoraExtraNormal*>(Abre(HoraExtraNormal(), "10").release()));
    }
    // Every row the cards keep of `matricula`, without the number itself.
    QStringList LinhasDe(const QString& matricula)
    {
        QStringList r;
        for (const char* t : kTabelasCartao) {
            QStringList colunas;
            for (const QString& c : Colunas(t))
                if (c != "MATRICULA") colunas << "coalesce(cast(" + c + " as varchar(300)), 'nulo')";
            QStringList l = Linhas(*dac, "select " + colunas.join(", ") + " from " + t + " where MATRICULA = " +
                                             matricula);
            l.sort();
            for (const QString& linha : l) r << QString::fromLatin1(t) + ": " + linha;
        }
        return r;
    }
};

} // namespace

// A tool-bar button clicked with a number typed in the employee and not entered
// leaves the number first, as a click on a field does: a number nobody has is
// refused once, and nothing is deleted, saved or posted for anyone; an empty one
// is asked for. Another employee's number loads that employee's card, and the
// button does on it exactly what it does when the number was entered by Tab;
// the card shown before keeps its rows.
TEST_F(BotoesCartao, NumeroDigitadoSaiAntesDoBotao)
{
    const QStringList registro = {"btnGravarApuracao", "btnExcluirApuracao", "btnLancarHorasAtraso",
                                  "btnExcluirHorasAtraso"};
    const QStringList extras = registro + QStringList{"btnLancarHorasExtras", "btnExcluirHorasExtras"};
    const Cartao cartoes[] = {
        HoraExtraNormal(extras),
        {"fApurarHorasAtrasoNormal", [] { return TfzForm::Cria<TfApurarHorasAtrasoNormal>(); }, "10", "13", "Davi",
         registro},
        HoraExtra1236(extras),
        {"fApurarHorasAtraso1236", [] { return TfzForm::Cria<TfApurarHorasAtraso1236>(); }, "12", "14", "Elza",
         registro},
    };
    struct Recusa {
        const char* digitada;
        const char* mensagem;
    };
    const Recusa recusas[] = {
        {"999", "Empregado \"999\" não registrado!"},
        {"", "O campo \"Matrícula\" deve conter valor!"},
    };
    for (const Cartao& c : cartoes) {
        const QStringList mostrado = LinhasDe(c.matricula);
        ASSERT_FALSE(mostrado.isEmpty());
        for (const QString& botao : c.botoes) {
            SCOPED_TRACE(std::string(c.janela) + " " + botao.toStdString());
            CopiaCartao(c.matricula.toInt(), c.outra.toInt());
            const QStringList outra = LinhasDe(c.outra);
            for (const Recusa& r : recusas) {
                SCOPED_TRACE(r.digitada);
                auto f = Abre(c, c.matricula);
                EXPECT_EQ(DigitaEClica(f.get(), botao, r.digitada), QStringList{QString::fromUtf8(r.mensagem)});
                EXPECT_EQ(QApplication::focusWidget(), f->edMatricula);
                EXPECT_EQ(LinhasDe(c.matricula), mostrado);
                EXPECT_EQ(LinhasDe(c.outra), outra);
            }

            // What the button does to the other employee's rows when the number was entered.
            auto f = Abre(c, c.outra);
            DigitaEClica(f.get(), botao, c.outra);
            const QStringList ditoEntrando = SeamTeste().Mensagens();
            const QStringList linhasEntrando = LinhasDe(c.outra);
            ASSERT_FALSE(ditoEntrando.isEmpty());
            f.reset();

            CopiaCartao(c.matricula.toInt(), c.outra.toInt());
            f = Abre(c, c.matricula);
            EXPECT_EQ(DigitaEClica(f.get(), botao, c.outra), ditoEntrando);
            EXPECT_EQ(f->edNoEmpregado->text(), QString::fromUtf8(c.nomeOutra));
            EXPECT_EQ(f->edMatricula->text(), c.outra);
            EXPECT_EQ(LinhasDe(c.outra), linhasEntrando);
            EXPECT_EQ(LinhasDe(c.matricula), mostrado);
        }
    }
}

// Days typed in the month shown and another number typed: the button asks first
// whether to save them. Cancelar keeps the month shown, and its number, and the
// button does nothing; Sim saves them, then the other employee's month is loaded
// and the button acts on it.
TEST_F(BotoesCartao, DiasDigitadosPerguntadosAntesDoBotao)
{
    auto f = JunhoDeAna();
    const QStringList outra = LinhasDe("13");
    ASSERT_TRUE(f->Cartao()->cdsData->Locate("DATA", D(7, 6, 2023)));
    f->grdDataDblClick();
    f->edSaiReg2->setText("19:00");
    f->btnRegistrarClick();

    Digita(f.get(), "13");
    EXPECT_EQ(Clica(f->btnExcluirHorasAtraso, {plat::mrCancel}), QStringList{"Deseja gravar as alterações?"});
    EXPECT_EQ(f->edMatricula->text(), "10");
    EXPECT_EQ(f->edNoEmpregado->text(), "Ana");
    EXPECT_EQ(Le("select count(*) from FALTA where MATRICULA in (10, 13)"), "2");
    EXPECT_EQ(LinhasDe("13"), outra);

    Digita(f.get(), "13");
    EXPECT_EQ(Clica(f->btnExcluirHorasAtraso, {plat::mrYes, plat::mrYes}),
              (QStringList{"Deseja gravar as alterações?", "Confirma a operação?", "Operação concluída!"}));
    EXPECT_EQ(Le("select SAI_REG_2 from PONTO where MATRICULA = 10 and DATA = '07.06.2023'"), "19:00");
    EXPECT_EQ(Le("select count(*) from FALTA where MATRICULA = 10"), "1");
    EXPECT_EQ(Le("select count(*) from FALTA where MATRICULA = 13"), "0");
    EXPECT_EQ(f->edNoEmpregado->text(), "Davi");
}

// A button out of sight takes no focus (Excluir Horas Extras while the Registro tab
// is shown, a button in the overflow of its bar): the number typed is left all the
// same, refused once, or its card loaded before the button acts.
TEST_F(BotoesCartao, BotaoForaDeVistaTambemSaiDoNumero)
{
    auto f = JunhoDeAna();
    const QStringList mostrado = LinhasDe("10");
    ASSERT_FALSE(f->btnExcluirHorasExtras->isVisible());
    auto digita = [&](const char* matricula) {
        Digita(f.get(), matricula);
        f->btnExcluirHorasExtras->click();
        Processa();
        return SeamTeste().Mensagens();
    };
    EXPECT_EQ(digita("999"), QStringList{"Empregado \"999\" não registrado!"});
    EXPECT_EQ(Le("select count(*) from HORA_EXTRA where MATRICULA in (10, 13)"), "2");
    EXPECT_EQ(digita("13"), (QStringList{"Confirma a operação?", "Operação concluída!"}));
    EXPECT_EQ(f->edNoEmpregado->text(), "Davi");
    EXPECT_EQ(Le("select count(*) from HORA_EXTRA where MATRICULA = 13"), "0");
    EXPECT_EQ(LinhasDe("10"), mostrado);
}

// A year typed that the card refuses stops the button clicked with it, as a
// number the box refuses does: the refusal is said, and the month still shown
// keeps its rows.
TEST_F(BotoesCartao, AnoRecusadoParaOBotao)
{
    auto f = JunhoDeAna();
    const QStringList mostrado = LinhasDe("10");
    f->edAno->setFocus(Qt::MouseFocusReason);
    f->edAno->selectAll();
    QTest::keyClicks(f->edAno, "2012");
    SeamTeste().chamadas.clear();
    EXPECT_EQ(Clica(f->btnExcluirHorasAtraso), QStringList{"Mês ou Ano inconsistente com a PEC 66/2012"});
    EXPECT_EQ(f->edAno->value(), 2023);
    EXPECT_EQ(LinhasDe("10"), mostrado);
}

// A 12x36 month waiting for its first work day: a button clicked from the empty
// box asks for it again, once, and does nothing; a day that is no date is refused
// by the box, and the button does nothing either.
TEST_F(BotoesCartao, PrimeiroDiaQueFaltaParaOBotao)
{
    const QString pedido = "O campo \"Primeiro dia de trabalho no mês\" deve conter valor!";
    CopiaCartao(12, 14);
    Executa({"delete from PONTO where MATRICULA = 14"});
    const QStringList antes = LinhasDe("14");
    auto f = Abre(HoraExtra1236(), "14");
    QTest::keyClick(f->edMes, Qt::Key_Tab);
    QTest::keyClick(f->edAno, Qt::Key_Tab);
    Processa();
    auto* primeiroDia = f->findChild<TbsEdit*>("edPrimeiroDiaTrabalho");
    ASSERT_EQ(QApplication::focusWidget(), primeiroDia);
    SeamTeste().chamadas.clear();
    EXPECT_EQ(Clica(f->btnExcluirHorasAtraso), QStringList{pedido});
    EXPECT_EQ(QApplication::focusWidget(), primeiroDia);

    QTest::keyClicks(primeiroDia, "3206");
    SeamTeste().chamadas.clear();
    EXPECT_EQ(Clica(f->btnExcluirHorasAtraso),
              QStringList{"O campo \"Primeiro dia de trabalho no mês\" não aceita \"3206\", lido como 32/06/2023, que "
                          "não é uma data válida!"});
    EXPECT_EQ(LinhasDe("14"), antes);
}
