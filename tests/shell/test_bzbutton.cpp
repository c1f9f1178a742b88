/*
 * Drives the glyph buttons through synthetic mouse, key and enter/leave events and checks what
 * comes out: painted pixels, captions, click counts, focus and dialog results. Entra and Sai call
 * the widget directly and at once, while the drag test sends input through the window so that Qt's
 * own hit testing and mouse grab take part. Captured pixels are judged by TodaDaCor, and Wav
 * builds the sound file for the test of the real player. The help opener and the sound player are
 * replaced by lambdas that record into locals, so those tests put null back before they end.
 */
#include "shell/controles/bzbutton.h"
#include "shell/principal/som.h"
#include "shell/janelas/uzform.h"
#include "testutil.h"
#include <QDialog>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

// Compares pixel by pixel and stops at the first that differs. An image without pixels counts as a
// match, so the widget needs a size before it is grabbed.
bool TodaDaCor(const QImage& img, const QColor& cor)
{
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixelColor(x, y) != cor) return false;
    return true;
}

void Entra(QWidget* w)
{
    // The event is sent straight to the widget and handled before sendEvent returns, so callers
    // can check the hot state on the next line. The system's cursor does not move.
    QEnterEvent e(QPointF(5, 5), QPointF(5, 5), w->mapToGlobal(QPointF(5, 5)));
    QApplication::sendEvent(w, &e);
}

void Sai(QWidget* w)
{
    QEvent e(QEvent::Leave);
    QApplication::sendEvent(w, &e);
}

} // namespace

TEST(TbzButton, GlyphStripImageCount)
{
    struct Caso { int w, h, anterior, esperado; };
    // A width that is a multiple of the height gives the quotient up to four: 64/16 = 4 and 48/16
    // = 3, but 80/16 = 5 gives 1. 40x16 leaves a remainder and keeps the previous 3, whereas 30x16
    // and 10x16, narrower than two squares, give 1 although the previous count was 2.
    const Caso casos[] = {
        {64, 16, 2, 4}, {80, 16, 2, 1}, {30, 16, 2, 1}, {40, 16, 3, 3}, {32, 16, 1, 2},
        {16, 16, 2, 1}, {10, 16, 2, 1}, {48, 16, 1, 3},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(TbzCustomButton::ContaGlifos(c.w, c.h, c.anterior), c.esperado) << c.w << "x" << c.h;

    TbzButton b;
    QPixmap faixa(64, 16);
    faixa.fill(Qt::green);
    b.SetGlyph(faixa);
    EXPECT_EQ(b.NumGlyphs(), 4);
    // 40 is no multiple of 16, so the count of 4 left by the strip before stays. This depends on
    // the first strip having been set.
    QPixmap torta(40, 16);
    torta.fill(Qt::green);
    b.SetGlyph(torta);
    EXPECT_EQ(b.NumGlyphs(), 4);
}

TEST(TbzButton, LegendSwatchIsAPlainRectangleInEveryState)
{
    QWidget janela;
    TbzButton b(&janela);
    b.resize(20, 14);
    b.SetButtonStyle(TbzCustomButton::stNone);
    b.SetColor(QColor(255, 0, 0));
    janela.show();
    const QColor vermelho(255, 0, 0);
    EXPECT_TRUE(TodaDaCor(b.grab().toImage(), vermelho));
    Entra(&b);
    // Stops here if the enter event had no effect, since the capture that follows would then only
    // repeat the idle state.
    ASSERT_TRUE(b.Quente());
    EXPECT_TRUE(TodaDaCor(b.grab().toImage(), vermelho));
    QTest::mousePress(&b, Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_TRUE(b.Pressionado());
    EXPECT_TRUE(TodaDaCor(b.grab().toImage(), vermelho));
    // Released so that the framed capture below is not taken of a pressed button.
    QTest::mouseRelease(&b, Qt::LeftButton, {}, QPoint(5, 5));

    // A framed style does draw a frame.
    b.SetButtonStyle(TbzCustomButton::stRaised);
    EXPECT_FALSE(TodaDaCor(b.grab().toImage(), vermelho));
}

TEST(TbzButton, KindSetsCaptionGlyphAndDefault)
{
    TbzButton b;
    b.SetButtonKind(TbzCustomButton::skOK);
    EXPECT_EQ(b.Caption(), "OK");
    EXPECT_TRUE(b.Default());
    EXPECT_FALSE(b.Cancel());
    EXPECT_FALSE(b.Glyph().isNull());
    EXPECT_EQ(b.Glyph().size(), QSize(18, 18));
    // The 18x18 picture is a single square, so it counts as one image.
    EXPECT_EQ(b.NumGlyphs(), 1);

    b.SetButtonKind(TbzCustomButton::skCancel);
    EXPECT_EQ(b.Caption(), "Cancel");
    EXPECT_FALSE(b.Default());
    EXPECT_TRUE(b.Cancel());

    b.SetButtonKind(TbzCustomButton::skFool);
    EXPECT_EQ(b.Glyph().size(), QSize(19, 18));
    EXPECT_FALSE(b.Cancel());

    // Going back to the custom kind drops the picture but leaves the caption the previous kind had
    // set.
    b.SetButtonKind(TbzCustomButton::skCustom);
    EXPECT_TRUE(b.Glyph().isNull());
    EXPECT_EQ(b.Caption(), "&Fool");

    // Loading a form: an empty caption stays empty.
    TbzButton carregado;
    // With true as the second argument the kind leaves the caption alone but still makes the
    // button the default one.
    carregado.SetButtonKind(TbzCustomButton::skOK, true);
    EXPECT_EQ(carregado.Caption(), "");
    EXPECT_TRUE(carregado.Default());
}

TEST(TbzButton, KindGivesModalResultOnlyWhenActive)
{
    QDialog d;
    auto* b = new TbzButton(&d);
    b->SetButtonKind(TbzCustomButton::skYes);
    int cliques = 0;
    QObject::connect(b, &TbzCustomButton::OnClick, [&] { ++cliques; });
    d.show();
    // Without the active modal result the click is reported and the dialog stays open; once it is
    // set, the same click closes the dialog with result 6.
    b->Click();
    EXPECT_EQ(cliques, 1);
    EXPECT_TRUE(d.isVisible());
    b->SetActiveModalResult(true);
    b->Click();
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.result(), 6);
}

TEST(TbzButton, AutoRepeatWhileHeldStopsOnLeaving)
{
    QWidget janela;
    TbzButton b(&janela);
    b.SetRepeatAction(true);
    janela.show();
    int cliques = 0;
    QObject::connect(&b, &TbzCustomButton::OnClick, [&] { ++cliques; });
    QTest::mousePress(&b, Qt::LeftButton, {}, QPoint(5, 5));
    // With repeat on, the press itself is no click: it starts FStart, and the clicks come from the
    // timers once the event loop runs.
    EXPECT_EQ(cliques, 0);
    EXPECT_TRUE(b.FStart.isActive());
    EXPECT_EQ(b.FStart.interval(), 50);
    // Spins the event loop until three clicks have come. The long limit is for slow machines and
    // is not waited out when they come sooner.
    QTRY_VERIFY_WITH_TIMEOUT(cliques >= 3, 30000);
    EXPECT_EQ(b.FRepeat.interval(), 50);
    Sai(&b);
    // Taken after the leave, then compared after 150 ms, the time of three 50 ms intervals, so a
    // timer still running would show.
    const int parado = cliques;
    QTest::qWait(150);
    EXPECT_EQ(cliques, parado);
    // The release after leaving is no click.
    QTest::mouseRelease(&b, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(cliques, parado);
}

// Mouse input through the window, as the system delivers it: while the button is held
// Qt sends no leave until the release, yet dragging off the button leaves it.
TEST(TbzButton, AutoRepeatStopsWhenDraggedOffWhileHeld)
{
    QWidget janela;
    janela.resize(300, 200);
    TbzButton b(&janela);
    b.move(10, 10);
    b.SetRepeatAction(true);
    janela.show();
    // The input below goes to the native window, which has to be on screen first.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&janela));
    QWindow* w = janela.windowHandle();
    int cliques = 0, saidas = 0;
    QObject::connect(&b, &TbzCustomButton::OnClick, [&] { ++cliques; });
    QObject::connect(&b, &TbzCustomButton::OnMouseOut, [&] { ++saidas; });

    // Window coordinates: the button starts at (10, 10), so this point is (10, 10) inside it, and
    // (200, 150) further down lies outside.
    QTest::mouseMove(w, QPoint(20, 20));
    ASSERT_TRUE(b.Quente());
    QTest::mousePress(w, Qt::LeftButton, {}, QPoint(20, 20));
    QTRY_VERIFY_WITH_TIMEOUT(cliques >= 2, 30000);
    QTest::mouseMove(w, QPoint(200, 150));
    EXPECT_FALSE(b.Quente());
    EXPECT_FALSE(b.FStart.isActive() || b.FRepeat.isActive());
    EXPECT_EQ(saidas, 1);
    const int parado = cliques;
    QTest::qWait(150);
    EXPECT_EQ(cliques, parado);
    QTest::mouseRelease(w, Qt::LeftButton, {}, QPoint(200, 150));
    // Gives the leave that follows the release time to arrive before the exits are counted again.
    QTest::qWait(20);
    EXPECT_EQ(cliques, parado);
    EXPECT_EQ(saidas, 1);  // the leave Qt sends after the release is not a second one
    EXPECT_FALSE(b.isDown());

    // Back over the button before the release: a normal click.
    QTest::mouseMove(w, QPoint(20, 20));
    QTest::mousePress(w, Qt::LeftButton, {}, QPoint(20, 20));
    QTest::mouseMove(w, QPoint(200, 150));
    QTest::mouseMove(w, QPoint(22, 22));
    EXPECT_TRUE(b.Quente());
    // Read just before the release, because repeat is still on and the hold may have added clicks
    // of its own; the difference is then the release alone.
    const int antes = cliques;
    QTest::mouseRelease(w, Qt::LeftButton, {}, QPoint(22, 22));
    EXPECT_EQ(cliques, antes + 1);
}

TEST(TbzButton, HintSecondLine)
{
    TbzButton b;
    b.SetHint("Empregado ativo");
    b.SetHintSecondLine("Clique para filtrar");
    EXPECT_EQ(b.Hint(), "Empregado ativo\nClique para filtrar");

    TbzButton semDica;
    // The second line is an addition to a hint: with no first line the whole hint stays empty.
    semDica.SetHintSecondLine("Clique para filtrar");
    EXPECT_EQ(semDica.Hint(), "");
}

TEST(TbzButton, EnterClicksTheDefaultButtonAndEscTheCancelOne)
{
    QWidget janela;
    auto* layout = new QVBoxLayout(&janela);
    auto* edit = new QLineEdit(&janela);
    auto* ok = new TbzButton(&janela);
    auto* cancela = new TbzButton(&janela);
    auto* outro = new TbzButton(&janela);
    layout->addWidget(edit);
    layout->addWidget(ok);
    layout->addWidget(cancela);
    layout->addWidget(outro);
    ok->SetButtonKind(TbzCustomButton::skOK);
    cancela->SetButtonKind(TbzCustomButton::skCancel);
    QStringList clicados;
    // The button is captured by value because the loop variable changes, and the caption is read
    // at click time, so "Outro", set after connecting, is what gets recorded.
    for (auto* b : {ok, cancela, outro})
        QObject::connect(b, &TbzCustomButton::OnClick, [&, b] { clicados << b->Caption(); });
    outro->SetCaption("Outro");
    janela.show();
    QApplication::setActiveWindow(&janela);
    edit->setFocus();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));

    EXPECT_TRUE(ok->Ativo());
    QTest::keyClick(edit, Qt::Key_Return);
    QTest::keyClick(edit, Qt::Key_Escape);
    // Enter with Shift clicks nothing, which is why the list below holds two names for three keys.
    QTest::keyClick(edit, Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(clicados, (QStringList{"OK", "Cancel"}));

    // A focused button is the active one.
    clicados.clear();
    // Focus on another button takes the active role from OK, so Enter goes to the focused one.
    outro->setFocus();
    EXPECT_FALSE(ok->Ativo());
    QTest::keyClick(outro, Qt::Key_Return);
    EXPECT_EQ(clicados, QStringList{"Outro"});
}

// A click leaves the focus in the control that had it (a legend swatch beside a list
// or a typed edit); only a framed button with ActiveFocus takes it, on the release.
TEST(TbzButton, ClickTakesTheFocusOnlyWithActiveFocus)
{
    QWidget janela;
    auto* layout = new QVBoxLayout(&janela);
    auto* edit = new QLineEdit(&janela);
    auto* amostra = new TbzButton(&janela);
    auto* moldurado = new TbzButton(&janela);
    layout->addWidget(edit);
    layout->addWidget(amostra);
    layout->addWidget(moldurado);
    amostra->SetButtonStyle(TbzCustomButton::stNone);
    amostra->resize(20, 14);
    janela.show();
    QApplication::setActiveWindow(&janela);
    edit->setFocus();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
    int cliques = 0;
    QObject::connect(amostra, &TbzCustomButton::OnClick, [&] { ++cliques; });

    QTest::mouseClick(amostra, Qt::LeftButton, {}, QPoint(5, 5));
    // Shows that the click was really delivered; an ignored click would leave the focus in the
    // edit as well.
    EXPECT_EQ(cliques, 1);
    EXPECT_TRUE(edit->hasFocus());
    QTest::mouseClick(moldurado, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(edit->hasFocus());
    moldurado->SetActiveFocus(true);
    QTest::mouseClick(moldurado, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(moldurado->hasFocus());
    // Tab still reaches the buttons.
    edit->setFocus();
    // The default tab order follows creation, so the swatch made right after the edit comes next.
    QTest::keyClick(edit, Qt::Key_Tab);
    EXPECT_TRUE(amostra->hasFocus());
}

TEST(TbzButton, HelpKindOpensTheNearestHelpContext)
{
    std::vector<int> abertos;
    // The opener is shared by the class and this lambda refers to a local vector, so it is cleared
    // below before the vector goes out of scope.
    TbzCustomButton::AbreAjuda = [&](int c) { abertos.push_back(c); };
    auto* form = TfzForm::Cria<TfzForm>();
    form->HelpContext = 120;
    auto* painel = new QWidget(form);
    auto* b = new TbzButton(painel);
    b->SetButtonKind(TbzCustomButton::skHelp);
    EXPECT_EQ(b->Caption(), "&Help");
    b->Click();
    // The first click finds no context on the panel and goes up to the form's 120; now the panel
    // answers first with 7.
    painel->setProperty("HelpContext", 7);
    b->Click();
    TbzCustomButton::AbreAjuda = nullptr;
    delete form;
    EXPECT_EQ(abertos, (std::vector<int>{120, 7}));
}

namespace {
// A short mono 8 kHz WAV of silence.
QByteArray Wav()
{
    // 800 samples at 8000 per second last a tenth of a second.
    const quint32 amostras = 800;
    QByteArray d;
    // WAV numbers are little-endian, low byte first: 800 (0x320) is written as 20 03 00 00.
    auto u32 = [&](quint32 v) { for (int i = 0; i < 4; ++i) d.append(char((v >> (8 * i)) & 0xFF)); };
    auto u16 = [&](quint16 v) { d.append(char(v & 0xFF)); d.append(char(v >> 8)); };
    d.append("RIFF");
    // The RIFF size leaves out its own first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8
    // for the data header make 36, plus 800 samples is 836.
    u32(36 + amostras);
    d.append("WAVEfmt ");
    u32(16);
    u16(1);
    u16(1);
    u32(8000);
    // Bytes per second: 8000 samples of one channel and one byte each.
    u32(8000);
    u16(1);
    u16(8);
    d.append("data");
    u32(amostras);
    // Samples of 8 bits are unsigned, so silence is the midpoint 0x80, not zero.
    d.append(QByteArray(int(amostras), char(0x80)));
    return d;
}
} // namespace

TEST(TbzButton, SoundPlaysOnEnteringOnlyWhenAsked)
{
    QStringList tocados;
    DefineTocadorSom([&](const QString& f) { tocados << f; });
    TbzButton b;
    b.SetMusicName(PastaTeste() + "clique.wav");
    Entra(&b);
    Sai(&b);
    EXPECT_TRUE(tocados.isEmpty());   // PlayMusic off
    b.SetPlayMusic(true);
    Entra(&b);
    Sai(&b);
    // A disabled button stays silent too, so of three entries just the second one plays.
    b.setEnabled(false);
    Entra(&b);
    EXPECT_EQ(tocados, QStringList{PastaTeste() + "clique.wav"});
    DefineTocadorSom(nullptr);
}

TEST(TbzButton, SoundOnAMachineWithoutOutputIsSilentWithoutError)
{
    // The real player: on a machine without a sound device (a test machine) the
    // hover goes on as always, with no message and nothing raised.
    GravaArquivo(PastaTeste() + "clique.wav", Wav());
    // Static because the handler is a plain function pointer, and a lambda converts to one only
    // when it captures nothing.
    static QStringList avisos;
    const QtMessageHandler anterior = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& m) { avisos << m; });
    TbzButton b;
    b.SetPlayMusic(true);
    b.SetMusicName(PastaTeste() + "clique.wav");
    Entra(&b);
    Sai(&b);
    b.SetMusicName(PastaTeste() + "falta.wav");
    Entra(&b);
    // Lets messages queued by the player reach the handler before the previous one is put back.
    QApplication::processEvents();
    qInstallMessageHandler(anterior);
    EXPECT_TRUE(SeamTeste().chamadas.empty());
    // With a sound output present the messages are not checked, as the second name has no file
    // written for it here.
    if (!HaSaidaDeSom()) EXPECT_TRUE(avisos.isEmpty()) << avisos.join('\n').toStdString();
    EXPECT_TRUE(b.isEnabled());
}
