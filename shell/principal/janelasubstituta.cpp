/*
 * Fills the place of a registered window whose entry has no factory: the constructor copies name,
 * help context and frame style from that entry, and FormCreate puts the caption on.
 */
#include "janelasubstituta.h"
#include <QLabel>
#include <QVBoxLayout>

TfJanelaSubstituta::TfJanelaSubstituta(const FabricaJanela& f, QWidget* dono)
    : TfzFormBar(dono), prvTitulo(f.Titulo)
{
    setObjectName(f.Nome);
    HelpContext = f.ContextoAjuda;
    const bool filha = f.Exibicao == ExibicaoJanela::Aba || f.Exibicao == ExibicaoJanela::SemAba;
    FormStyle = filha ? fsMDIChild : fsNormal;
    BorderStyle = filha ? bsSizeable : bsDialog;
    LayoutCorpo = new QVBoxLayout(Corpo);
    lbIndisponivel = new QLabel(QStringLiteral("Esta janela ainda não está disponível nesta versão."), Corpo);
    lbIndisponivel->setObjectName(QStringLiteral("lbIndisponivel"));
    lbIndisponivel->setAlignment(Qt::AlignCenter);
    LayoutCorpo->addWidget(lbIndisponivel);
    resize(560, 380);
}

void TfJanelaSubstituta::FormCreate()
{
    TfzFormBar::FormCreate();
    // Set after the base step, so that a title given there cannot outlast the entry's caption.
    setWindowTitle(prvTitulo);
}

QWidget* CriaJanelaSubstituta(const FabricaJanela& f, QWidget* dono)
{
    return TfzForm::Cria<TfJanelaSubstituta>(f, dono);
}
