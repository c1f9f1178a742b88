#include "shell/controles/bsedit.h"
#include "testutil.h"
#include "platform/excecao.h"
#include <QInputMethodEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// A window with the edit under test and a plain edit to move the focus to.
struct Janela {
    QWidget janela;
    TbsEdit* edit;
    TbsEdit* proximo;

    explicit Janela(TbsEdit::TEditTypes tipo)
    {
        auto* layout = new QVBoxLayout(&janela);
        edit = new TbsEdit(&janela);
        proximo = new TbsEdit(&janela);
        layout->addWidget(edit);
        layout->addWidget(proximo);
        edit->SetEditType(tipo);
        janela.show();
        QApplication::setActiveWindow(&janela);
        edit->setFocus(Qt::TabFocusReason);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&janela));
        EXPECT_TRUE(edit->hasFocus());
    }

    // Types into the edit as a user does, over what it held, then leaves it.
    void DigitaESai(const QString& texto)
    {
        edit->setFocus(Qt::TabFocusReason);
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        // One key per character, digits of other scripts included.
        for (QChar c : texto) QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
        proximo->setFocus(Qt::TabFocusReason);
    }
};

} // namespace

TEST(TbsEdit, DateCompletionByDigitCount)
{
    const QDate marco(2024, 3, 18);
    const QString p = "dd/MM/yyyy";
    const std::pair<const char*, const char*> casos[] = {
        {"5", "05/03/2024"},        {"05", "05/03/2024"},       {"123", "12/03/2024"},
        {"0512", "05/12/2024"},     {"05122", "05/12/2022"},    {"051223", "05/12/2023"},
        {"050324", "05/03/2024"},   {"0512199", "05/12/2199"},  {"05121999", "05/12/1999"},
        {"0512199912", "05/12/1999"}, {"05/12/1999", "05/12/1999"}, {"", ""},
        {"12345678901", "12345678901"},
    };
    for (const auto& [texto, esperado] : casos)
        EXPECT_EQ(TbsEdit::CompletaData(texto, p, marco), esperado) << texto;
    EXPECT_EQ(TbsEdit::CompletaData("0512", "dd.MM.yyyy", marco), "05.12.2024");
}

TEST(TbsEdit, TimeCompletionByDigitCount)
{
    const std::pair<const char*, const char*> curtas[] = {
        {"7", "07:00"}, {"12", "12:00"}, {"123", "12:03"}, {"0730", "07:30"}, {"730", "73:00"},
        {"2575", "25:75"}, {"073015", "07:30"}, {"1234567", "1234567"}, {"", ""},
    };
    for (const auto& [texto, esperado] : curtas) EXPECT_EQ(TbsEdit::CompletaHora(texto, false), esperado) << texto;
    const std::pair<const char*, const char*> longas[] = {
        {"7", "07:00:00"}, {"123", "12:03:00"}, {"0730", "07:30:00"}, {"07305", "07:30:05"}, {"073015", "07:30:15"},
    };
    for (const auto& [texto, esperado] : longas) EXPECT_EQ(TbsEdit::CompletaHora(texto, true), esperado) << texto;
}

TEST(TbsEdit, DateEditCompletesOnLeavingAndRefusesInvalidDates)
{
    // The parts not typed, the century included, come from today.
    DefineDataAtual(EncodeDate(2131, 7, 14));
    Janela j(TbsEdit::etDate);
    j.DigitaESai("05");
    EXPECT_EQ(j.edit->text(), "05/07/2131");
    EXPECT_TRUE(j.proximo->hasFocus());
    EXPECT_EQ(DateToStr(j.edit->ValueDate()), j.edit->text());
    EXPECT_EQ(j.edit->ValueInteger(), int(j.edit->ValueDate()));

    j.DigitaESai("050324");
    EXPECT_EQ(j.edit->text(), "05/03/2124");

    // "/" is not typed: the completion puts the separators.
    j.DigitaESai("05/03/2024");
    EXPECT_EQ(j.edit->text(), "05/03/2024");

    int saidas = 0;
    QObject::connect(j.edit, &TbsEdit::OnExit, [&] { ++saidas; });
    j.DigitaESai("3102");
    const QString invalida = "31/02/2131";
    EXPECT_EQ(SeamTeste().Mensagens(), QStringList{"\"" + invalida + QString::fromUtf8("\" não é uma data válida!")});
    EXPECT_TRUE(j.edit->hasFocus());
    EXPECT_EQ(j.edit->text(), invalida);
    EXPECT_EQ(j.edit->ValueDate(), 0);
    EXPECT_EQ(saidas, 0);

    // Bound to a column, the field shows the date it keeps instead.
    j.edit->setProperty("DataField", "DT_INICIO");
    j.DigitaESai("05032024");
    SeamTeste().chamadas.clear();
    saidas = 0;
    j.DigitaESai("3102");
    EXPECT_EQ(SeamTeste().Mensagens().size(), 1);
    EXPECT_TRUE(j.edit->hasFocus());
    EXPECT_EQ(j.edit->text(), "05/03/2024");
    EXPECT_EQ(j.edit->selectedText(), "05/03/2024");
    EXPECT_EQ(j.edit->ValueDate(), EncodeDate(2024, 3, 5));
    EXPECT_EQ(j.edit->TextoRecusado(), "");
    EXPECT_EQ(saidas, 0);
}

// Named after its field, a date refusal says what was typed when the completion
// read it otherwise ("1/1/24" is typed as 1124); a digit of another script is
// refused, never dropped.
TEST(TbsEdit, DateRefusalNamesTheFieldAndWhatWasTyped)
{
    DefineDataAtual(EncodeDate(2026, 7, 14));
    Janela j(TbsEdit::etDate);
    auto* rotulo = new QLabel(QStringLiteral("Data Início"), &j.janela);
    rotulo->setBuddy(j.edit);
    j.edit->setProperty("DataField", "DT_INICIO");
    j.DigitaESai("01062020");
    ASSERT_TRUE(j.proximo->hasFocus());
    const std::pair<const char*, const char*> casos[] = {
        {"1/1/24", "O campo \"Data Início\" não aceita \"1124\", lido como 11/24/2026, que não é uma data válida!"},
        {"32132024", "O campo \"Data Início\" não aceita \"32/13/2024\", que não é uma data válida!"},
        {"0١012024", "O campo \"Data Início\" não aceita \"0١012024\", que não é uma data válida!"},
    };
    for (const auto& [digitado, mensagem] : casos) {
        SCOPED_TRACE(digitado);
        SeamTeste().chamadas.clear();
        j.DigitaESai(QString::fromUtf8(digitado));
        EXPECT_EQ(SeamTeste().Mensagens(), QStringList{QString::fromUtf8(mensagem)});
        EXPECT_TRUE(j.edit->hasFocus());
        EXPECT_EQ(j.edit->text(), "01/06/2020");
        EXPECT_EQ(j.edit->ValueDate(), EncodeDate(2020, 6, 1));
    }
}

TEST(TbsEdit, TimeEditCompletesOnLeavingAndRefusesInvalidTimes)
{
    Janela j(TbsEdit::etTime);
    const std::pair<const char*, const char*> validas[] = {{"7", "07:00"}, {"123", "12:03"}, {"0730", "07:30"}};
    for (const auto& [texto, esperado] : validas) {
        j.DigitaESai(texto);
        EXPECT_EQ(j.edit->text(), esperado);
        EXPECT_TRUE(j.proximo->hasFocus()) << texto;
    }
    EXPECT_DOUBLE_EQ(j.edit->ValueTime(), 7.5 / 24);
    EXPECT_DOUBLE_EQ(j.edit->GetValueFloat(), 7.5 / 24);

    for (const char* texto : {"730", "2575"}) {
        SeamTeste().chamadas.clear();
        j.DigitaESai(texto);
        const QString completa = TbsEdit::CompletaHora(texto, false);
        EXPECT_EQ(j.edit->text(), completa);
        EXPECT_EQ(SeamTeste().Mensagens(), QStringList{"\"" + completa + QString::fromUtf8("\" não é uma hora válida!")});
        EXPECT_TRUE(j.edit->hasFocus()) << texto;
        EXPECT_EQ(j.edit->ValueTime(), 0);
    }
}

TEST(TbsEdit, EmptyTimeAllowedUnlessForced)
{
    Janela j(TbsEdit::etTime);
    j.DigitaESai("");
    EXPECT_TRUE(j.proximo->hasFocus());
    EXPECT_TRUE(SeamTeste().Mensagens().isEmpty());

    j.edit->SetForcesDateTime(true);
    j.DigitaESai("");
    EXPECT_TRUE(j.edit->hasFocus());
    EXPECT_EQ(SeamTeste().Mensagens(), QStringList{QString::fromUtf8("\"\" não é uma hora válida!")});
}

TEST(TbsEdit, KeysFilteredByTypeEnterAsTabEscRestores)
{
    Janela j(TbsEdit::etTime);
    j.edit->setText("07:30");
    j.edit->setFocus(Qt::TabFocusReason);
    j.proximo->setFocus(Qt::TabFocusReason);
    j.edit->setFocus(Qt::TabFocusReason);
    j.edit->selectAll();
    QTest::keyClicks(j.edit, "1:2a");
    EXPECT_EQ(j.edit->text(), "12");
    QTest::keyClick(j.edit, Qt::Key_Escape);
    EXPECT_EQ(j.edit->text(), "07:30");
    EXPECT_TRUE(j.edit->hasFocus());
    QTest::keyClick(j.edit, Qt::Key_Return);
    EXPECT_TRUE(j.proximo->hasFocus());

    // A whole number takes the decimal separators too: dropped unseen, they would
    // turn "152,00" into 15200.
    TbsEdit inteiro;
    inteiro.SetEditType(TbsEdit::etInteger);
    QTest::keyClicks(&inteiro, "1a2,-3.");
    EXPECT_EQ(inteiro.text(), "12,-3.");
    // An amount takes every character, to refuse by name what is no amount: "1e3"
    // with its letter dropped would read 13,00.
    TbsEdit real;
    real.SetEditType(TbsEdit::etFloat);
    QTest::keyClicks(&real, "1x.2,5-");
    EXPECT_EQ(real.text(), "1x.2,5-");
}

TEST(TbsEdit, MinusSignMovesToTheFront)
{
    EXPECT_EQ(TbsEdit::MoveSinal("12-"), "-12");
    EXPECT_EQ(TbsEdit::MoveSinal("1-2"), "-12");
    EXPECT_EQ(TbsEdit::MoveSinal("-12"), "-12");
    EXPECT_EQ(TbsEdit::MoveSinal("12"), "12");

    Janela j(TbsEdit::etInteger);
    j.DigitaESai("12-");
    EXPECT_EQ(j.edit->text(), "-12");
    EXPECT_EQ(j.edit->ValueInteger(), -12);

    // A text that never reads as an integer is never read as another number than
    // the one the field holds: a lone sign wrote none, the others are refused and
    // stay to be mended.
    struct Caso {
        const char* texto;
        const char* mensagem;
        const char* mostrado;
    };
    const Caso casos[] = {
        {"-", "", "-12"},
        {"2147483648", "O campo aceita no máximo 2147483647! O número 2147483648 não foi aceito.", "2147483648"},
        {"--", "\"--\" não é um número inteiro!", "--"},
    };
    for (const Caso& c : casos) {
        SeamTeste().chamadas.clear();
        j.DigitaESai("-12");
        j.DigitaESai(c.texto);
        EXPECT_EQ(SeamTeste().Mensagens().join(""), QString::fromUtf8(c.mensagem)) << c.texto;
        EXPECT_EQ(j.edit->text(), c.mostrado) << c.texto;
        EXPECT_EQ(j.edit->ValueInteger(), -12) << c.texto;
        EXPECT_EQ(j.edit->GetValueInteger(), -12) << c.texto;
    }
}

// A whole-number field reads a decimal text as the number it writes, shown so
// when left, or refuses it naming the field and keeps the focus; its bound field
// is never given the digits run together.
TEST(TbsEdit, WholeNumberReadsDecimalTextOrRefusesIt)
{
    Janela j(TbsEdit::etInteger);
    auto* rotulo = new QLabel(QStringLiteral("Prazo (dias)"), &j.janela);
    rotulo->setBuddy(j.edit);
    const std::pair<const char*, int> lidos[] = {
        {"152,00", 152}, {"152.00", 152}, {"152,", 152}, {"1.500", 1500}, {"1.500,00", 1500}, {"152", 152},
    };
    for (const auto& [texto, valor] : lidos) {
        j.DigitaESai(texto);
        EXPECT_TRUE(j.proximo->hasFocus()) << texto;
        EXPECT_EQ(j.edit->text(), QString::number(valor)) << texto;
        EXPECT_EQ(j.edit->ValueInteger(), valor) << texto;
        EXPECT_EQ(j.edit->GetValueInteger(), valor) << texto;
        EXPECT_EQ(j.edit->TextoRecusado(), "") << texto;
    }
    EXPECT_TRUE(SeamTeste().Mensagens().isEmpty());

    // A digit of another script is typed in to be refused, never dropped unseen.
    for (const char* texto : {"152,50", "1,5", "15.2", "٣"}) {
        SeamTeste().chamadas.clear();
        j.DigitaESai(QString::fromUtf8(texto));
        const QString recusa = QStringLiteral("\"%1\" não é um número inteiro! Verifique o campo \"Prazo (dias)\".")
                                   .arg(QString::fromUtf8(texto));
        EXPECT_EQ(SeamTeste().Mensagens(), QStringList{recusa}) << texto;
        EXPECT_TRUE(j.edit->hasFocus()) << texto;
        EXPECT_EQ(j.edit->text(), QString::fromUtf8(texto));
        EXPECT_EQ(j.edit->TextoRecusado(), recusa);
    }
    // Pasted letters are no number either.
    SeamTeste().chamadas.clear();
    j.edit->setText("12a");
    j.proximo->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(SeamTeste().Mensagens(),
              QStringList{QStringLiteral("\"12a\" não é um número inteiro! Verifique o campo \"Prazo (dias)\".")});
    EXPECT_TRUE(j.edit->hasFocus());

    // Bound to a column, the field shows the number it keeps instead, selected.
    j.edit->setProperty("DataField", "PRAZO");
    j.DigitaESai("152");
    SeamTeste().chamadas.clear();
    j.edit->setFocus(Qt::TabFocusReason);
    j.edit->selectAll();
    QInputMethodEvent colado;
    colado.setCommitString("15,5");
    QApplication::sendEvent(j.edit, &colado);
    j.proximo->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(SeamTeste().Mensagens(),
              QStringList{QStringLiteral("\"15,5\" não é um número inteiro! Verifique o campo \"Prazo (dias)\".")});
    EXPECT_TRUE(j.edit->hasFocus());
    EXPECT_EQ(j.edit->text(), "152");
    EXPECT_EQ(j.edit->selectedText(), "152");
    EXPECT_EQ(j.edit->ValueInteger(), 152);
    EXPECT_EQ(j.edit->TextoRecusado(), "");
}

// A whole number beyond the field's limits (its column's, for a bound field) is
// refused naming the field and the limit, never cut to the digits that fit; the
// field bound to its column shows the number it keeps.
TEST(TbsEdit, WholeNumberBeyondTheLimitsIsRefused)
{
    Janela j(TbsEdit::etInteger);
    auto* rotulo = new QLabel(QStringLiteral("Prazo (dias)"), &j.janela);
    rotulo->setBuddy(j.edit);
    j.edit->DefineLimites(-32768, 32767);
    j.edit->setProperty("DataField", "PRAZO");
    j.DigitaESai("60");
    struct Caso {
        const char* digitado;
        const char* mensagem;
    };
    const Caso casos[] = {
        {"99999", "O campo \"Prazo (dias)\" aceita no máximo 32767! O número 99999 não foi aceito."},
        {"32768", "O campo \"Prazo (dias)\" aceita no máximo 32767! O número 32768 não foi aceito."},
        {"40000-", "O campo \"Prazo (dias)\" aceita no mínimo -32768! O número -40000 não foi aceito."},
        {"2147483648", "O campo \"Prazo (dias)\" aceita no máximo 32767! O número 2147483648 não foi aceito."},
        {"99999999999999999999999", "O campo \"Prazo (dias)\" aceita no máximo 32767! O número "
                                    "99999999999999999999999 não foi aceito."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.digitado);
        SeamTeste().chamadas.clear();
        j.DigitaESai(c.digitado);
        EXPECT_EQ(SeamTeste().Mensagens(), QStringList{QString::fromUtf8(c.mensagem)});
        EXPECT_TRUE(j.edit->hasFocus());
        EXPECT_EQ(j.edit->text(), "60");
        EXPECT_EQ(j.edit->ValueInteger(), 60);
    }
    // The limits themselves are taken.
    SeamTeste().chamadas.clear();
    j.DigitaESai("32767");
    EXPECT_TRUE(j.proximo->hasFocus());
    EXPECT_EQ(j.edit->ValueInteger(), 32767);
    EXPECT_TRUE(SeamTeste().Mensagens().isEmpty());
}

// An exit that fails by an error (the window's handler throws, the application
// shows it) leaves the field checking as before: a date typed after it is still
// completed and refused.
TEST(TbsEdit, ExitThatFailsLeavesTheFieldChecking)
{
    Janela j(TbsEdit::etDate);
    bool falha = true;
    QObject::connect(j.edit, &TbsEdit::OnExit, [&] {
        if (std::exchange(falha, false)) throw Exception("Falhou a saída.");
    });
    j.DigitaESai("01062020");
    EXPECT_EQ(SeamTeste().Mensagens(), QStringList{"Falhou a saída."});
    SeamTeste().chamadas.clear();
    j.DigitaESai("32132024");
    EXPECT_EQ(SeamTeste().Mensagens(), QStringList{"\"32/13/2024\" não é uma data válida!"});
    EXPECT_TRUE(j.edit->hasFocus());
    EXPECT_EQ(j.edit->text(), "32/13/2024");
    SeamTeste().chamadas.clear();
    j.DigitaESai("15072020");
    EXPECT_EQ(j.edit->text(), "15/07/2020");
    EXPECT_TRUE(j.proximo->hasFocus());
    EXPECT_TRUE(SeamTeste().Mensagens().isEmpty());
}

TEST(TbsEdit, NumberBeingTypedKeepsTheLastValue)
{
    Janela j(TbsEdit::etFloat);
    j.edit->SetEditPrecision(2);
    j.edit->setFocus();
    j.edit->clear();
    QTest::keyClicks(j.edit, "12,5");
    EXPECT_DOUBLE_EQ(j.edit->ValueFloat(), 12.5);
    QTest::keyClicks(j.edit, ",");  // "12,5," does not read yet
    EXPECT_DOUBLE_EQ(j.edit->ValueFloat(), 12.5);
    EXPECT_EQ(j.edit->text(), "12,5,");
    j.edit->clear();
    QTest::keyClicks(j.edit, "-");
    EXPECT_EQ(j.edit->text(), "-");
    EXPECT_TRUE(SeamTeste().Mensagens().isEmpty());
}

TEST(TbsEdit, AmountShownWithCommaDecimalsOnLeaving)
{
    Janela j(TbsEdit::etFloat);
    j.edit->SetEditPrecision(2);
    j.DigitaESai("1234,5");
    EXPECT_EQ(j.edit->text(), "1.234,50");
    EXPECT_EQ(j.edit->ValueDecimal(), "1234,50");
    EXPECT_EQ(j.edit->ValueFloatStr(), "1234.50");
    EXPECT_DOUBLE_EQ(j.edit->ValueFloat(), 1234.5);
    EXPECT_DOUBLE_EQ(j.edit->GetValueFloat(), 1234.5);

    j.DigitaESai("12-");
    EXPECT_EQ(j.edit->text(), "-12,00");
    EXPECT_DOUBLE_EQ(j.edit->ValueFloat(), -12);

    j.edit->SetEditPrecision(4);
    j.edit->SetUseTextAsDecimal(false);
    j.DigitaESai("44,123456");
    EXPECT_EQ(j.edit->text(), "44,123456");
    EXPECT_EQ(j.edit->ValueDecimal(), "44,1235");
    EXPECT_EQ(j.edit->ValueFloatStr(), "44.1235");
}

// An amount field takes an amount as the user writes one, with or without thousands
// points, and refuses by name, keeping the focus, a text that is no amount: never the
// digits it happens to hold run together ("1/1/24" as 1.124,00, "1.5.0" as 150,00,
// "1e3" as 13,00). Bound to a column, the field then shows the amount it keeps.
TEST(TbsEdit, AmountTakesOnlyAnAmountAndNamesTheFieldOtherwise)
{
    Janela j(TbsEdit::etFloat);
    j.edit->SetEditPrecision(2);
    auto* rotulo = new QLabel(QStringLiteral("Valor Juros"), &j.janela);
    rotulo->setBuddy(j.edit);
    struct Lido {
        const char* digitado;
        const char* mostrado;
        double valor;
    };
    const Lido lidos[] = {
        // grouped or plain, with or without decimals
        {"1.234,56", "1.234,56", 1234.56}, {"1234,56", "1.234,56", 1234.56}, {"1234", "1.234,00", 1234},
        {"1.234.567,8", "1.234.567,80", 1234567.8}, {"1.234", "1.234,00", 1234}, {"0,5", "0,50", 0.5},
        {",5", "0,50", 0.5}, {"12,", "12,00", 12},
        // a lone point that groups no thousands is the decimal point
        {"12.50", "12,50", 12.5},
        // the sign in front or after, as typed
        {"-12,5", "-12,50", -12.5}, {"12,5-", "-12,50", -12.5}, {" 7 ", "7,00", 7},
        // nothing typed is nothing
        {"", "0,00", 0},
    };
    for (const Lido& l : lidos) {
        SeamTeste().chamadas.clear();
        j.DigitaESai(QString::fromUtf8(l.digitado));
        EXPECT_TRUE(SeamTeste().Mensagens().isEmpty()) << l.digitado;
        EXPECT_TRUE(j.proximo->hasFocus()) << l.digitado;
        EXPECT_EQ(j.edit->text(), QString::fromUtf8(l.mostrado)) << l.digitado;
        EXPECT_DOUBLE_EQ(j.edit->ValueFloat(), l.valor) << l.digitado;
        EXPECT_DOUBLE_EQ(j.edit->GetValueFloat(), l.valor) << l.digitado;
    }

    // A date, points that group nothing, an exponent, letters, two commas, a
    // currency sign, digits of another script.
    for (const char* texto : {"1/1/24", "1.5.0", "1e3", "1E3", "12a", "1,2,3", "12.34.5", "R$ 5", "1 234", "٣",
                              "--5", "1-2-3"}) {
        SeamTeste().chamadas.clear();
        j.DigitaESai(QString::fromUtf8(texto));
        const QString recusa = QStringLiteral("\"%1\" não é um valor válido! Verifique o campo \"Valor Juros\".")
                                   .arg(TbsEdit::MoveSinal(QString::fromUtf8(texto).trimmed()));
        EXPECT_EQ(SeamTeste().Mensagens(), QStringList{recusa}) << texto;
        EXPECT_TRUE(j.edit->hasFocus()) << texto;
        EXPECT_EQ(j.edit->TextoRecusado(), recusa) << texto;
    }

    // Bound to a column, the field shows what it keeps, selected, and its value is
    // that one.
    j.edit->setProperty("DataField", "VR_JUROS");
    j.DigitaESai("10,00");
    SeamTeste().chamadas.clear();
    j.DigitaESai("1/1/24");
    EXPECT_EQ(SeamTeste().Mensagens(),
              QStringList{QStringLiteral("\"1/1/24\" não é um valor válido! Verifique o campo \"Valor Juros\".")});
    EXPECT_TRUE(j.edit->hasFocus());
    EXPECT_EQ(j.edit->text(), "10,00");
    EXPECT_EQ(j.edit->selectedText(), "10,00");
    EXPECT_DOUBLE_EQ(j.edit->ValueFloat(), 10);
    EXPECT_DOUBLE_EQ(j.edit->GetValueFloat(), 10);
}

// A value written in code is shown in the general number text, without an exponent
// however large or small, and reads back as itself.
TEST(TbsEdit, ValueWrittenInCodeReadsBack)
{
    TbsEdit e;
    e.SetEditType(TbsEdit::etFloat);
    e.SetEditPrecision(4);
    for (double v : {44.0, 43.5, 1e16, 0.00005, -2.5e-7}) {
        e.SetValueFloat(v);
        EXPECT_DOUBLE_EQ(e.GetValueFloat(), v) << e.text().toStdString();
        EXPECT_FALSE(e.text().contains(u'E')) << e.text().toStdString();
    }
    e.SetValueFloat(43.5);
    EXPECT_EQ(e.text(), "43,5");
    EXPECT_EQ(e.ValueDecimal(), "43,5000");
    e.SetValueFloat(1e16);
    EXPECT_DOUBLE_EQ(e.ValueFloat(), 1e16);
}

// The focus given elsewhere while the window was not active leaves the field
// without a word: clicked again, it is entered anew (OnEnter, where a telephone
// drops its mask).
TEST(TbsEdit, FieldLeftWhileTheWindowWasInactiveIsEnteredAgain)
{
    Janela j(TbsEdit::etString);
    int entradas = 0;
    QObject::connect(j.edit, &TbsEdit::OnEnter, [&] { ++entradas; });
    QTest::mouseClick(j.edit, Qt::LeftButton);
    ASSERT_TRUE(j.edit->hasFocus());
    QWidget outra;
    outra.show();
    QApplication::setActiveWindow(&outra);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&outra));
    j.proximo->setFocus(Qt::OtherFocusReason);
    QApplication::setActiveWindow(&j.janela);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&j.janela));
    EXPECT_TRUE(j.proximo->hasFocus());
    QTest::mouseClick(j.edit, Qt::LeftButton);
    EXPECT_TRUE(j.edit->hasFocus());
    EXPECT_EQ(entradas, 1);
}

TEST(TbsEdit, ColoursWhileFocused)
{
    Janela j(TbsEdit::etString);
    j.edit->SetColorOnFocus(QColor(255, 255, 200));
    j.edit->SetColorOnExit(QColor(200, 255, 255));
    j.proximo->setFocus(Qt::TabFocusReason);
    j.edit->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(j.edit->palette().color(QPalette::Base), QColor(255, 255, 200));
    j.proximo->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(j.edit->palette().color(QPalette::Base), QColor(200, 255, 255));
}

// A refused exit takes the focus back before the next field ever had it: that field
// is neither entered nor left, also when the message box takes the window's focus
// away and gives it back.
TEST(TbsEdit, RefusedExitLeavesTheNextFieldAlone)
{
    QWidget janela;
    auto* layout = new QVBoxLayout(&janela);
    TbsEdit* campos[3];
    for (TbsEdit*& e : campos) {
        e = new TbsEdit(&janela);
        e->SetEditType(TbsEdit::etTime);
        e->SetColorOnFocus(QColor(255, 255, 200));
        layout->addWidget(e);
    }
    TbsEdit *entrada = campos[0], *saida = campos[1];
    saida->SetForcesDateTime(true);   // leaving it empty is refused
    int entradasSaida = 0, saidasSaida = 0;
    QObject::connect(saida, &TbsEdit::OnEnter, [&] { ++entradasSaida; });
    QObject::connect(saida, &TbsEdit::OnExit, [&] { ++saidasSaida; });
    janela.show();
    QApplication::setActiveWindow(&janela);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
    ASSERT_TRUE(entrada->hasFocus());

    QWidget caixa;   // stands for the message box
    SeamTeste().aoMostrar = [&](const plat::PedidoMensagem&) {
        caixa.show();
        QApplication::setActiveWindow(&caixa);
        caixa.hide();
        QApplication::setActiveWindow(&janela);
    };
    QTest::keyClicks(entrada, "2575");
    QTest::keyClick(entrada, Qt::Key_Tab);
    SeamTeste().aoMostrar = nullptr;

    EXPECT_EQ(SeamTeste().Mensagens(), QStringList{QString::fromUtf8("\"25:75\" não é uma hora válida!")});
    EXPECT_TRUE(entrada->hasFocus());
    EXPECT_EQ(entrada->palette().color(QPalette::Base), QColor(255, 255, 200));
    EXPECT_EQ(entradasSaida, 0);
    EXPECT_EQ(saidasSaida, 0);

    // Corrected, the exit goes on to the next field, which then refuses to be left empty.
    entrada->selectAll();
    QTest::keyClicks(entrada, "0730");
    QTest::keyClick(entrada, Qt::Key_Tab);
    EXPECT_EQ(entrada->text(), "07:30");
    ASSERT_TRUE(saida->hasFocus());
    EXPECT_EQ(entradasSaida, 1);
    QTest::keyClick(saida, Qt::Key_Tab);
    EXPECT_TRUE(saida->hasFocus());
    EXPECT_EQ(SeamTeste().Mensagens().size(), 2);
    EXPECT_EQ(saidasSaida, 0);
}

TEST(TbsEdit, FirstFieldIsEnteredWhenTheWindowOpensNotWhenItIsActivatedAgain)
{
    QWidget janela;
    auto* layout = new QVBoxLayout(&janela);
    auto* data = new TbsEdit(&janela);
    data->SetEditType(TbsEdit::etDate);
    data->SetColorOnFocus(QColor(255, 255, 200));
    layout->addWidget(data);
    layout->addWidget(new TbsEdit(&janela));
    int entradas = 0, saidas = 0;
    QObject::connect(data, &TbsEdit::OnEnter, [&] { ++entradas; });
    QObject::connect(data, &TbsEdit::OnExit, [&] { ++saidas; });
    janela.show();
    QApplication::setActiveWindow(&janela);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
    ASSERT_TRUE(data->hasFocus());
    EXPECT_EQ(entradas, 1);
    EXPECT_EQ(data->palette().color(QPalette::Base), QColor(255, 255, 200));
    EXPECT_EQ(data->maxLength(), 10);

    QWidget outra;
    outra.show();
    QApplication::setActiveWindow(&outra);
    QApplication::setActiveWindow(&janela);
    EXPECT_TRUE(data->hasFocus());
    EXPECT_EQ(entradas, 1);
    EXPECT_EQ(saidas, 0);
}
