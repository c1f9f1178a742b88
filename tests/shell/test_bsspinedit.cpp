#include "shell/controles/bsspinedit.h"
#include "shell/controles/propriedades.h"
#include "testutil.h"
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>
#include <functional>

namespace {

// A window with a labelled box of days (0 to 30, holding 30) and an edit to leave to.
struct Janela {
    QWidget janela;
    TbsSpinEdit* dias;
    QLineEdit* proximo;

    Janela()
    {
        auto* layout = new QVBoxLayout(&janela);
        auto* rotulo = new QLabel(QStringLiteral("Dias de Férias"), &janela);
        dias = new TbsSpinEdit(&janela);
        dias->setRange(0, 30);
        dias->setValue(30);
        rotulo->setBuddy(dias);
        proximo = new QLineEdit(&janela);
        layout->addWidget(rotulo);
        layout->addWidget(dias);
        layout->addWidget(proximo);
        janela.show();
        QApplication::setActiveWindow(&janela);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&janela));
        SeamTeste().chamadas.clear();
    }

    // Typed over the whole text, as a user selecting it first.
    void Digita(const QString& texto)
    {
        dias->setFocus(Qt::TabFocusReason);
        dias->selectAll();
        QTest::keyClicks(dias, texto);
    }
};

} // namespace

// A number above the maximum is neither cut to the digits that fit ("31" left "3")
// nor taken: leaving the box says the maximum and the field, and the box holds the
// value it had, selected, with the focus for the correction.
TEST(TbsSpinEdit, NumeroAcimaDoMaximoRecusadoAoSairComOValorAnterior)
{
    Janela j;
    QSignalSpy valores(j.dias, &QSpinBox::valueChanged);
    QSignalSpy recusas(j.dias, &TbsSpinEdit::ValorRecusado);
    j.Digita("31");
    EXPECT_EQ(j.dias->text(), "31");   // kept whole while typed
    j.proximo->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(SeamTeste().Mensagens(),
              QStringList{"O campo \"Dias de Férias\" aceita no máximo 30! O número 31 não foi aceito."});
    EXPECT_EQ(j.dias->value(), 30);
    EXPECT_EQ(j.dias->text(), "30");
    EXPECT_TRUE(j.dias->hasFocus());
    EXPECT_EQ(j.dias->findChild<QLineEdit*>()->selectedText(), "30");
    EXPECT_EQ(recusas.count(), 1);
    EXPECT_EQ(valores.count(), 0);   // nobody heard of 3 or 31

    // Left again, with the value it holds: nothing more is said.
    SeamTeste().chamadas.clear();
    j.proximo->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(j.proximo->hasFocus());
    EXPECT_TRUE(SeamTeste().Mensagens().isEmpty());

    // Enter refuses it too; a number within the limits is taken, and a later
    // refusal goes back to it.
    j.Digita("45");
    QTest::keyClick(j.dias, Qt::Key_Return);
    EXPECT_EQ(SeamTeste().Mensagens(),
              QStringList{"O campo \"Dias de Férias\" aceita no máximo 30! O número 45 não foi aceito."});
    EXPECT_EQ(j.dias->value(), 30);
    SeamTeste().chamadas.clear();
    j.Digita("12");
    QTest::keyClick(j.dias, Qt::Key_Return);
    QTest::keyClick(j.dias, Qt::Key_End);
    QTest::keyClicks(j.dias, "0");   // appended: "120"
    j.proximo->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(SeamTeste().Mensagens(),
              QStringList{"O campo \"Dias de Férias\" aceita no máximo 30! O número 120 não foi aceito."});
    EXPECT_EQ(j.dias->value(), 12);
    SeamTeste().chamadas.clear();
    j.Digita("20");
    j.proximo->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(j.dias->value(), 20);
    EXPECT_TRUE(SeamTeste().Mensagens().isEmpty());
}

// Below the minimum alike, with the minimum said; the arrows keep within the
// limits without a word; the field is named by its Hint when it has one.
TEST(TbsSpinEdit, NumeroAbaixoDoMinimoEFlechas)
{
    Janela j;
    j.dias->setRange(1, 12);
    j.dias->setValue(5);
    DefineHint(j.dias, QStringLiteral("Mês;Obrigatório"));
    j.Digita("0");
    j.proximo->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(SeamTeste().Mensagens(), QStringList{"O campo \"Mês\" aceita no mínimo 1! O número 0 não foi aceito."});
    EXPECT_EQ(j.dias->value(), 5);
    SeamTeste().chamadas.clear();
    j.dias->setValue(12);
    QTest::keyClick(j.dias, Qt::Key_Up);
    EXPECT_EQ(j.dias->value(), 12);
    j.proximo->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(SeamTeste().Mensagens().isEmpty());
}

// Another window taking the keyboard is not the user leaving: the number typed
// waits, whole, and is refused when the box is left.
TEST(TbsSpinEdit, OutraJanelaNaoDecideONumeroDigitado)
{
    Janela j;
    j.Digita("31");
    QWidget outra;
    outra.show();
    QApplication::setActiveWindow(&outra);
    QApplication::processEvents();
    EXPECT_EQ(j.dias->text(), "31");
    EXPECT_TRUE(SeamTeste().Mensagens().isEmpty());
    QApplication::setActiveWindow(&j.janela);
    QApplication::processEvents();
    j.proximo->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(SeamTeste().Mensagens(),
              QStringList{"O campo \"Dias de Férias\" aceita no máximo 30! O número 31 não foi aceito."});
    EXPECT_EQ(j.dias->value(), 30);
}

// The value a refusal goes back to is the one the box held when the user last left
// it, however it came there: typed and left by Tab or Enter, stepped, or set by the
// window; never an older one the window had proposed.
TEST(TbsSpinEdit, RecusaVoltaAoValorDeixadoPeloUsuario)
{
    struct Caso {
        const char* como;
        std::function<void(Janela&)> deixa;   // leaves the box holding 20
    };
    const Caso casos[] = {
        {"digitado e deixado com Tab",
         [](Janela& j) {
             j.Digita("20");
             QTest::keyClick(j.dias, Qt::Key_Tab);
         }},
        {"digitado e Enter",
         [](Janela& j) {
             j.Digita("20");
             QTest::keyClick(j.dias, Qt::Key_Return);
         }},
        {"digitado e clique noutro campo",
         [](Janela& j) {
             j.Digita("20");
             QTest::mouseClick(j.proximo, Qt::LeftButton);
         }},
        {"pelas setas",
         [](Janela& j) {
             j.dias->setFocus(Qt::TabFocusReason);
             for (int i = 0; i < 10; ++i) QTest::keyClick(j.dias, Qt::Key_Down);
         }},
        {"pela janela", [](Janela& j) { j.dias->setValue(20); }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.como);
        Janela j;
        c.deixa(j);
        ASSERT_EQ(j.dias->value(), 20);
        SeamTeste().chamadas.clear();
        j.Digita("31");
        j.proximo->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(SeamTeste().Mensagens(),
                  QStringList{"O campo \"Dias de Férias\" aceita no máximo 30! O número 31 não foi aceito."});
        EXPECT_EQ(j.dias->value(), 20);
        EXPECT_EQ(j.dias->text(), "20");
    }
}

// A typed number takes effect when the box is left or Enter is pressed: the digits
// on the way ("1" of "12") change nothing. A click that takes no focus (a tool
// button, a disabled field) and a command key leave the number first, so the
// command acts on the number shown; a refused number stops the click.
TEST(TbsSpinEdit, NumeroDigitadoValeAoSairDaCaixa)
{
    Janela j;
    QSignalSpy valores(j.dias, &QSpinBox::valueChanged);
    j.Digita("12");
    EXPECT_EQ(valores.count(), 0);
    EXPECT_EQ(j.dias->value(), 30);
    QTest::keyClick(j.dias, Qt::Key_Return);
    ASSERT_EQ(valores.count(), 1);
    EXPECT_EQ(valores.last().at(0).toInt(), 12);

    auto* botao = new QToolButton(&j.janela);
    botao->setFocusPolicy(Qt::NoFocus);
    int lido = -1;
    QObject::connect(botao, &QToolButton::clicked, [&] { lido = j.dias->value(); });
    auto* desabilitado = new QLineEdit(&j.janela);
    desabilitado->setEnabled(false);
    j.janela.layout()->addWidget(botao);
    j.janela.layout()->addWidget(desabilitado);
    QApplication::processEvents();

    j.Digita("15");
    QTest::mouseClick(botao, Qt::LeftButton);
    EXPECT_EQ(lido, 15);
    EXPECT_TRUE(j.dias->hasFocus());
    j.Digita("16");
    QTest::mouseClick(desabilitado, Qt::LeftButton);
    EXPECT_EQ(j.dias->value(), 16);

    // Refused: the click goes no further.
    lido = -1;
    j.Digita("40");
    QTest::mouseClick(botao, Qt::LeftButton);
    EXPECT_EQ(SeamTeste().Mensagens(),
              QStringList{"O campo \"Dias de Férias\" aceita no máximo 30! O número 40 não foi aceito."});
    EXPECT_EQ(lido, -1);
    EXPECT_EQ(j.dias->value(), 16);
    EXPECT_TRUE(j.dias->hasFocus());
    SeamTeste().chamadas.clear();

    // A command key of the window.
    auto* acao = new QAction(&j.janela);
    acao->setShortcut(QKeySequence(Qt::Key_F5));
    j.janela.addAction(acao);
    QObject::connect(acao, &QAction::triggered, [&] { lido = j.dias->value(); });
    j.Digita("25");
    QTest::keyClick(j.dias, Qt::Key_F5);
    EXPECT_EQ(lido, 25);
    EXPECT_TRUE(SeamTeste().Mensagens().isEmpty());
}
