/*
 * Builds message and folder requests and hands them to the platform seam, which shows them and
 * returns the user's choice. ConfirmaDialogo goes through ExibeDialogo, while Confirma fills its
 * own request because its default comes as a word.
 */
#include "dialogos.h"

using namespace plat;

bool Confirma(const QString& mensagem, const QString& botaoPadrao)
{
    PedidoMensagem p;
    p.tipo = TipoDialogo::Confirmacao;
    p.texto = mensagem;
    p.botoes = mbYes | mbNo;
    p.padrao = botaoPadrao.toUpper() == QLatin1String("YES") ? mbYes : mbNo;
    // Any result other than Yes counts as a refusal.
    return seam().Mensagem(p) == mrYes;
}

bool ConfirmaDialogo(const QString& mensagem, int resultadoPadrao)
{
    return ExibeDialogo(mensagem, TipoDialogo::Confirmacao, mbYes | mbNo, 0, resultadoPadrao) == mrYes;
}

int ExibeDialogo(const QString& mensagem, TipoDialogo tipo, Botoes botoes, int helpContext,
                 int resultadoPadrao)
{
    PedidoMensagem p;
    p.tipo = tipo;
    p.texto = mensagem;
    p.botoes = botoes;
    p.padrao = Botao(0);
    // Each button is one bit, so this walks the set from the lowest bit up to mbClose and stops at
    // the first match.
    for (unsigned b = 1; b <= mbClose; b <<= 1)
        if ((botoes & b) && ResultadoDoBotao(Botao(b)) == resultadoPadrao) {
            p.padrao = Botao(b);
            break;
        }
    return seam().Mensagem(p);
}

bool TBrowseFolderDialog::Execute()
{
    const QString escolhida = seam().SelecionaPasta(Titulo, prvPath);
    // An empty answer means nothing was chosen, and the previous path is kept.
    if (escolhida.isEmpty()) return false;
    prvPath = escolhida;
    return true;
}

void SelecionaPasta(const QString& titulo, QString& caminho)
{
    TBrowseFolderDialog dlg;
    dlg.Titulo = titulo;
    dlg.SetPath(caminho);
    if (dlg.Execute()) caminho = dlg.Path();
}
