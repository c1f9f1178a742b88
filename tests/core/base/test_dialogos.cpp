/*
 * Exercises the message and folder dialogs without opening a window: the object from SeamTeste
 * records each call in chamadas and answers from the queues respostas and caminhos. With no queued
 * answer, a message dialog returns the result of its focused button and a folder choice counts as
 * cancelled. An answer is used up by the call that takes it, so it must be queued just before that
 * call.
 */
#include "core/base/dialogos.h"
#include "testutil.h"
#include <gtest/gtest.h>

using namespace plat;

TEST(Dialogos, ConfirmaFocoConformePalavra)
{
    auto& s = SeamTeste();
    EXPECT_TRUE(Confirma(QStringLiteral("Excluir?"), QStringLiteral("yes")));   // unanswered: focused button
    EXPECT_FALSE(Confirma(QStringLiteral("Excluir?"), QStringLiteral("NO")));
    EXPECT_FALSE(Confirma(QStringLiteral("Excluir?"), QString()));
    // Fatal on purpose: with fewer than three recorded calls the indexing below would read past
    // the end.
    ASSERT_EQ(s.chamadas.size(), 3u);
    EXPECT_EQ(s.chamadas[0].padrao, mbYes);
    EXPECT_EQ(s.chamadas[0].botoes, Botoes(mbYes | mbNo));
    EXPECT_EQ(s.chamadas[0].tipoDialogo, TipoDialogo::Confirmacao);
    EXPECT_EQ(s.chamadas[0].texto, "Excluir?");
    EXPECT_EQ(s.chamadas[1].padrao, mbNo);
    EXPECT_EQ(s.chamadas[2].padrao, mbNo);

    // Queued answers are taken in order and win over the focus, so the first call is true although
    // its focus is on No.
    s.respostas = {mrYes, mrNo};
    EXPECT_TRUE(Confirma(QStringLiteral("a"), QStringLiteral("NO")));
    EXPECT_FALSE(Confirma(QStringLiteral("b"), QStringLiteral("YES")));
}

TEST(Dialogos, ExibeDialogoFocaBotaoDoResultadoPadrao)
{
    auto& s = SeamTeste();
    EXPECT_EQ(ExibeDialogo(QStringLiteral("Gravar?"), TipoDialogo::Aviso, mbYes | mbNo | mbCancel, 10, mrCancel),
              mrCancel);
    EXPECT_EQ(s.chamadas.back().padrao, mbCancel);
    EXPECT_EQ(s.chamadas.back().tipoDialogo, TipoDialogo::Aviso);
    // a default result that no button gives: no button has the focus
    ExibeDialogo(QStringLiteral("x"), TipoDialogo::Erro, mbOK, 0, mrYes);
    EXPECT_EQ(s.chamadas.back().padrao, Botao(0));
    s.respostas = {mrNo};
    EXPECT_EQ(ExibeDialogo(QStringLiteral("x"), TipoDialogo::Informacao, mbYes | mbNo, 0, mrYes), mrNo);

    // The queued mrNo was used up above, so this result comes from the focused button again.
    EXPECT_TRUE(ConfirmaDialogo(QStringLiteral("Sair?"), mrYes));
    EXPECT_EQ(s.chamadas.back().tipoDialogo, TipoDialogo::Confirmacao);
    EXPECT_EQ(s.chamadas.back().botoes, Botoes(mbYes | mbNo));
    EXPECT_FALSE(ConfirmaDialogo(QStringLiteral("Sair?"), mrNo));
    s.respostas = {mrYes};
    EXPECT_TRUE(ConfirmaDialogo(QStringLiteral("Sair?"), mrNo));
}

TEST(Dialogos, SelecionaPastaSoMudaQuandoEscolhida)
{
    auto& s = SeamTeste();
    QString caminho = QStringLiteral("/antes");
    SelecionaPasta(QStringLiteral("Escolha a pasta"), caminho);   // cancelled
    EXPECT_EQ(caminho, "/antes");
    ASSERT_EQ(s.Contagem(QStringLiteral("pasta")), 1);
    EXPECT_EQ(s.chamadas.back().titulo, "Escolha a pasta");

    s.caminhos = {QStringLiteral("/tmp/escolhida")};
    SelecionaPasta(QStringLiteral("Escolha a pasta"), caminho);
    EXPECT_EQ(caminho, "/tmp/escolhida");

    TBrowseFolderDialog dlg;
    EXPECT_FALSE(dlg.Execute());
    EXPECT_EQ(dlg.Path(), "");
}
