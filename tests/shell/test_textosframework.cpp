/*
 * Checks that the texts the toolkit supplies by itself, on buttons, menus, the file dialog and
 * child windows, come out in Portuguese, and so do the program's own message boxes. The toolkit's
 * widgets are created as any code would create them and their texts read back. Message boxes are
 * checked twice, as the real box and as the call recorded by the test seam. The last test goes to
 * the table behind the translations and looks texts up by group.
 */
#include "platform/seam.h"
#include "platform/textosframework.h"
#include "testutil.h"
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTabBar>
#include <QMessageBox>
#include <QPushButton>
#include <QFontMetrics>
#include <gtest/gtest.h>
#include <memory>

using plat::GrupoTexto;

// The buttons are asked for by their standard role with no text given, so what they show can only
// come from the translation. The & marks the shortcut letter and is part of what is compared.
TEST(TextosFramework, BotoesPadraoDoToolkitFalamPortugues)
{
    const std::pair<QDialogButtonBox::StandardButton, const char*> casos[] = {
        {QDialogButtonBox::Ok, "OK"},           {QDialogButtonBox::Cancel, "Cancelar"},
        {QDialogButtonBox::Yes, "&Sim"},        {QDialogButtonBox::No, "&Não"},
        {QDialogButtonBox::Help, "&Ajuda"},     {QDialogButtonBox::Close, "&Fechar"},
        {QDialogButtonBox::Ignore, "&Ignorar"}, {QDialogButtonBox::Retry, "&Repetir"},
        {QDialogButtonBox::Abort, "Abortar"},   {QDialogButtonBox::YesToAll, "Sim para &Todos"},
        {QDialogButtonBox::NoToAll, "N&ão para Todos"},
    };
    QDialogButtonBox caixa;
    for (const auto& [botao, texto] : casos) {
        QPushButton* b = caixa.addButton(botao);
        EXPECT_EQ(b->text(), QString::fromUtf8(texto)) << texto;
    }
    // A standard message box of the toolkit, too.
    QMessageBox mb(QMessageBox::Question, QStringLiteral("t"), QStringLiteral("x"), QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(mb.button(QMessageBox::Yes)->text(), QStringLiteral("&Sim"));
    EXPECT_EQ(mb.button(QMessageBox::No)->text(), QStringLiteral("&Não"));
}

TEST(TextosFramework, MenuDasCaixasDeTextoEDialogoDeArquivosFalamPortugues)
{
    QLineEdit edit;
    // The menu is created for the caller, who has to delete it; the edit does not keep it.
    std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    QStringList itens;
    // Action texts carry the shortcut after a tab character. Only the part before it is compared,
    // as the shortcut may differ from one platform to another.
    for (QAction* a : menu->actions())
        if (!a->isSeparator()) itens << a->text().section(u'\t', 0, 0);
    EXPECT_EQ(itens, (QStringList{"&Desfazer", "&Refazer", "Recor&tar", "&Copiar", "C&olar", "Excluir",
                                  "Selecionar tudo"}));

    // The toolkit's own folder dialog (no native one here): labels and buttons.
    QFileDialog dialogo;
    // The platform's own dialog would have no child widgets to look into, so the toolkit's version
    // is asked for.
    dialogo.setOption(QFileDialog::DontUseNativeDialog);
    // In save mode the accepting button reads "Salvar", the text looked for below.
    dialogo.setAcceptMode(QFileDialog::AcceptSave);
    QStringList rotulos;
    for (QLabel* l : dialogo.findChildren<QLabel*>()) rotulos << l->text();
    EXPECT_TRUE(rotulos.contains(QStringLiteral("Examinar:"))) << rotulos.join(u'|').toStdString();
    EXPECT_TRUE(rotulos.contains(QStringLiteral("Arquivos do tipo:"))) << rotulos.join(u'|').toStdString();
    QStringList botoes;
    for (QPushButton* b : dialogo.findChildren<QPushButton*>()) botoes << b->text();
    // The shortcut mark on this button is left open: either form passes.
    EXPECT_TRUE(botoes.contains(QStringLiteral("&Salvar")) || botoes.contains(QStringLiteral("Salvar")))
        << botoes.join(u'|').toStdString();
    EXPECT_TRUE(botoes.contains(QStringLiteral("Cancelar"))) << botoes.join(u'|').toStdString();

    // A child window's system menu and a tab's close button.
    QMdiSubWindow janela;
    // The order of the list matters here, unlike in the dialog above, where only the presence of a
    // text is checked.
    QStringList sistema;
    for (QAction* a : janela.systemMenu()->actions())
        if (!a->isSeparator()) sistema << a->text().section(u'\t', 0, 0);
    EXPECT_EQ(sistema, (QStringList{"&Restaurar", "&Mover", "&Tamanho", "Mi&nimizar", "Ma&ximizar",
                                    "Sempre &visível", "&Fechar"}));
    QTabBar abas;
    abas.setTabsClosable(true);
    abas.addTab(QStringLiteral("Empregados"));
    // With no button on this side the next line would read through a null pointer, so the test
    // stops here.
    ASSERT_NE(abas.tabButton(0, QTabBar::RightSide), nullptr);
    EXPECT_EQ(abas.tabButton(0, QTabBar::RightSide)->toolTip(), QStringLiteral("Fechar aba"));
}

TEST(TextosFramework, CaixasDeMensagemDoSeamTemONomeDoProgramaEBotoesEmPortugues)
{
    // Every box is captioned with the program's name alone, whatever its kind; the
    // kind's own caption is what the program asked for.
    QApplication::setApplicationName(QStringLiteral("LARIVESCO 14"));
    // titulo is the caption that goes with the kind of message, seen in the recorded call; it is
    // not the window's title, which is the program's name.
    struct Caso { plat::TipoDialogo tipo; plat::Botoes botoes; const char* titulo; QStringList textos; };
    // Abort has the shortcut mark in these boxes, "&Abortar", while the toolkit's own button reads
    // plain "Abortar". The two belong to different groups of the table.
    const Caso casos[] = {
        {plat::TipoDialogo::Confirmacao, plat::mbYes | plat::mbNo, "Confirmação", {"&Sim", "&Não"}},
        {plat::TipoDialogo::Erro, plat::mbOK, "Erro", {"OK"}},
        {plat::TipoDialogo::Aviso, plat::mbOK | plat::mbCancel, "Aviso", {"OK", "Cancelar"}},
        {plat::TipoDialogo::Informacao, plat::mbAbort | plat::mbRetry | plat::mbIgnore, "Informação",
         {"&Abortar", "&Repetir", "&Ignorar"}},
        {plat::TipoDialogo::Confirmacao, plat::mbYesToAll | plat::mbNoToAll | plat::mbAll | plat::mbClose,
         "Confirmação", {"&Todos", "N&ão para Todos", "Sim para &Todos", "&Fechar"}},
    };
    for (const auto& c : casos) {
        // The box is only built, not shown, so nothing waits for an answer.
        auto caixa = plat::CriaCaixaMensagem({c.tipo, {}, QStringLiteral("Fechar todas as janelas?"), c.botoes, plat::mbOK});
        EXPECT_EQ(caixa->windowTitle(), QStringLiteral("LARIVESCO 14"));
        // The same request goes through the seam, whose test version records it in place of
        // showing a box; the last record then holds the caption of the kind.
        plat::seam().Mensagem({c.tipo, {}, QStringLiteral("Fechar todas as janelas?"), c.botoes, plat::mbOK});
        EXPECT_EQ(SeamTeste().chamadas.back().titulo, QString::fromUtf8(c.titulo));
        QStringList textos;
        for (QAbstractButton* b : caixa->buttons()) textos << b->text();
        // The style may place the buttons in another order, so both lists are sorted and only the
        // set of texts counts.
        textos.sort();
        QStringList esperados = c.textos;
        esperados.sort();
        EXPECT_EQ(textos, esperados) << c.titulo;
    }
}

// A short message makes a narrow box: its title bar must still hold the whole
// caption beside the bar's icon and buttons, which take some 140 pixels.
TEST(TextosFramework, CaixaDeMensagemCurtaMostraOTituloInteiro)
{
    QApplication::setApplicationName(QStringLiteral("LARIVESCO 14"));
    // The caption is measured with the font of a child window's title bar, made bold so that the
    // estimate is not smaller than a bold caption needs.
    QFont fonte = QApplication::font("QMdiSubWindowTitleBar");
    fonte.setBold(true);
    const int titulo = QFontMetrics(fonte).horizontalAdvance(QStringLiteral("LARIVESCO 14"));
    // The message itself must not be what makes the box wide enough, hence texts as short as "OK".
    for (const char* texto : {"Digite a senha!", "OK", "Registro duplicado!"}) {
        SCOPED_TRACE(texto);
        auto caixa = plat::CriaCaixaMensagem({plat::TipoDialogo::Erro, {}, QString::fromUtf8(texto), plat::mbOK, plat::mbOK});
        caixa->show();
        // The width is final only after the layout has run, which takes the showing and its
        // events.
        QApplication::processEvents();
        EXPECT_GE(caixa->width(), titulo + 140);
        caixa->hide();
    }
}

// The size together with the first, the twenty-first and the last entry pins down the order.
// Adding or moving an entry means changing these lines.
TEST(TextosFramework, TabelaCompletaNaOrdemEComOsTextosDeNavegador)
{
    const auto& t = plat::TabelaTextosFramework();
    // An ASSERT, because a shorter table would make t[20] read past its end.
    ASSERT_EQ(t.size(), 49u);
    EXPECT_STREQ(t.front().portugues, "OK");
    EXPECT_STREQ(t[20].portugues, "Ajudar");
    EXPECT_STREQ(t.back().portugues, "Data Bindings...");
    EXPECT_EQ(plat::TextoPortugues(GrupoTexto::Navegador, QStringLiteral("First record")), QStringLiteral("Primeiro registro"));
    EXPECT_EQ(plat::TextoPortugues(GrupoTexto::Navegador, QStringLiteral("Cancel updates")), QStringLiteral("Cancelar alterações"));
    // The group decides: "Confirm" is the verb "Confirmar" on the navigator and the caption
    // "Confirmação" on a message. A lookup by text alone could not tell them apart.
    EXPECT_EQ(plat::TextoPortugues(GrupoTexto::Navegador, QStringLiteral("Confirm")), QStringLiteral("Confirmar"));
    EXPECT_EQ(plat::TextoPortugues(GrupoTexto::Mensagem, QStringLiteral("Confirm")), QStringLiteral("Confirmação"));
    EXPECT_EQ(plat::TextoPortugues(GrupoTexto::Botao, QStringLiteral("Abort")), QStringLiteral("Abortar"));
    // The shortcut mark is part of the key: "Abort" among the buttons and "&Abort" among the
    // messages are separate entries, and the mark is kept in the translation.
    EXPECT_EQ(plat::TextoPortugues(GrupoTexto::Mensagem, QStringLiteral("&Abort")), QStringLiteral("&Abortar"));
    EXPECT_EQ(plat::TextoPortugues(GrupoTexto::Controle, QStringLiteral("Delete record?")), QStringLiteral("Excluir o registro?"));
    // An unknown text is left as it is.
    EXPECT_EQ(plat::TextoPortugues(GrupoTexto::Botao, QStringLiteral("Apply")), QStringLiteral("Apply"));
}
