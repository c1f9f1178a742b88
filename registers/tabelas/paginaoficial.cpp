/*
 * Finds the address of an official page, builds the edit that shows it and opens it in the
 * browser. The windows put the result of EnderecoPaginaOficial in the edit and pass its text to
 * AbrePaginaOficial on the button's click.
 */
#include "registers/tabelas/paginaoficial.h"
#include "shell/janelas/uzform.h"
#include "shell/principal/abertura.h"
#include "core/versao/atualizacao.h"
#include "core/base/global.h"
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QStyle>
#include <QUrl>

QString EnderecoPaginaOficial(const QString& chave, const std::function<QString()>& padrao)
{
    const QString endereco = LePreferencia(QStringLiteral("Operacional"), chave);
    // An empty function is allowed: the empty address is then returned, as calling padrao would
    // throw.
    if (!endereco.isEmpty() || !padrao) return endereco;
    return padrao();
}

void AbrePaginaOficial(QWidget* dono, const QString& endereco)
{
    // Has to come before the test of DesabilitarAcesso, which would otherwise use an older
    // setting.
    LeConfiguracaoInternet();
    if (DesabilitarAcesso == QLatin1String("S")) {
        TfzForm::ExibeMensagem(QStringLiteral("Acesso à Internet desabilitado!\r\n"
                                              "Entre na opção “Ferramentas | Preferências”.\r\n"
                                              "Na aba “Operacional”, procure pelo grupo de opções  “Internet”.\r\n"
                                              "Desmarque a opção “Desabilitar Acesso”"));
        return;
    }
    Q_UNUSED(dono);
    // An address typed without its scheme ("www.gov.br/...") is a web page too.
    AbreEnderecoSistema(QUrl::fromUserInput(endereco.trimmed()));
}

QLineEdit* CriaEditPagina(QWidget* pai, const QString& nome)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(nome);
    QAction* botao = e->addAction(QApplication::style()->standardIcon(QStyle::SP_ArrowForward),
                                  QLineEdit::TrailingPosition);
    // An edit named edLink gets edLinkBotao. The action does nothing until the caller connects its
    // triggered signal.
    botao->setObjectName(nome + QStringLiteral("Botao"));
    botao->setToolTip(QStringLiteral("Abrir a página"));
    return e;
}
