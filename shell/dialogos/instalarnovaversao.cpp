/*
 * Offers a newer release at start-up and, if accepted, downloads and launches its installer.
 * VerificaVersaoInicio runs the version check first, because both the decision to open the window
 * and the texts set in FormShow read InformacaoVersao. The window then runs modally, and
 * btnAtualizarClick carries the update through in one call: clear the old package, reset the
 * progress display, transfer, check, execute. The transfer itself belongs to TJanelaDownload,
 * which calls back DefineBaixando to switch the buttons.
 */
#include "instalarnovaversao.h"
#include "core/base/arquivos.h"
#include "core/versao/atualizacao.h"
#include "core/base/global.h"
#include "platform/excecao.h"
#include "platform/seam.h"
#include "shell/principal/registrojanelas.h"
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

QPointer<TfInstalarNovaVersao> fInstalarNovaVersao;

namespace {

const QColor kNavy(0x00, 0x00, 0x80), kMaroon(0x80, 0x00, 0x00);

} // namespace

// The base constructor has already created lbProgress and ProgressBar, hidden and in no layout;
// this one gives them their place between the notice and the buttons. Version labels get no text
// here, since FormShow fills them.
TfInstalarNovaVersao::TfInstalarNovaVersao(QWidget* parent) : TJanelaDownload(parent)
{
    setObjectName(QStringLiteral("fInstalarNovaVersao"));
    BorderStyle = bsDialog;
    setMinimumSize(400, 250);

    pnlAviso = new QLabel(this);
    pnlAviso->setObjectName(QStringLiteral("pnlAviso"));
    pnlAviso->setAutoFillBackground(true);
    QPalette branco = pnlAviso->palette();
    branco.setColor(QPalette::Window, Qt::white);
    branco.setColor(QPalette::WindowText, Qt::black);
    pnlAviso->setPalette(branco);
    pnlAviso->setMargin(8);

    auto* lbCorrente = new QLabel(QString::fromUtf8("Versão corrente:"), this);
    auto* lbDisponivel = new QLabel(QString::fromUtf8("Versão disponível:"), this);
    lbVersaoCorrente = new QLabel(this);
    lbReferenciaCorrente = new QLabel(this);
    lbVersaoDisponivel = new QLabel(this);
    lbReferenciaDisponivel = new QLabel(this);
    lbVersaoCorrente->setObjectName(QStringLiteral("lbVersaoCorrente"));
    lbReferenciaCorrente->setObjectName(QStringLiteral("lbReferenciaCorrente"));
    lbVersaoDisponivel->setObjectName(QStringLiteral("lbVersaoDisponivel"));
    lbReferenciaDisponivel->setObjectName(QStringLiteral("lbReferenciaDisponivel"));
    for (QLabel* l : {lbVersaoCorrente, lbReferenciaCorrente, lbVersaoDisponivel, lbReferenciaDisponivel})
        Pinta(l, kNavy);
    auto* lbBreve = new QLabel(QString::fromUtf8("Faça a atualização agora ou o mais breve possível."), this);
    Pinta(lbBreve, kMaroon);

    btnAtualizar = new QPushButton(QStringLiteral("Atualizar"), this);
    btnSair = new QPushButton(QStringLiteral("Sair"), this);
    btnCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    btnAtualizar->setObjectName(QStringLiteral("btnAtualizar"));
    btnSair->setObjectName(QStringLiteral("btnSair"));
    btnCancelar->setObjectName(QStringLiteral("btnCancelar"));
    // In a Qt dialog, Enter can press an auto-default button, so this is turned off to keep a
    // stray Enter from starting the update or closing the offer.
    for (QPushButton* b : {btnAtualizar, btnSair, btnCancelar}) b->setAutoDefault(false);
    // Nothing can be cancelled until BaixaPacote announces a transfer through
    // DefineBaixando(true).
    btnCancelar->setEnabled(false);

    auto* versoes = new QGridLayout;
    versoes->addWidget(lbCorrente, 0, 0);
    versoes->addWidget(lbVersaoCorrente, 0, 1);
    versoes->addWidget(lbReferenciaCorrente, 0, 2);
    versoes->addWidget(lbDisponivel, 1, 0);
    versoes->addWidget(lbVersaoDisponivel, 1, 1);
    versoes->addWidget(lbReferenciaDisponivel, 1, 2);
    versoes->setColumnStretch(2, 1);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(btnAtualizar);
    botoes->addWidget(btnSair);
    botoes->addWidget(btnCancelar);
    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(0, 0, 0, 8);
    raiz->addWidget(pnlAviso);
    auto* corpo = new QVBoxLayout;
    corpo->setContentsMargins(12, 4, 12, 0);
    corpo->addLayout(versoes);
    corpo->addWidget(lbBreve);
    corpo->addStretch();
    corpo->addWidget(lbProgress);
    corpo->addWidget(ProgressBar);
    corpo->addLayout(botoes);
    raiz->addLayout(corpo);

    connect(btnAtualizar, &QPushButton::clicked, this, [this] { btnAtualizarClick(); });
    connect(btnSair, &QPushButton::clicked, this, [this] { btnSairClick(); });
    connect(btnCancelar, &QPushButton::clicked, this, [this] { btnCancelarClick(); });
}

void TfInstalarNovaVersao::FormCreate()
{
    TfzForm::FormCreate();
    setWindowTitle(QStringLiteral("  Atualizador do ") + AppProductName);
    pnlAviso->setText(
        QStringList{QString::fromUtf8("   Uma nova versão do ") + AppProductName + QString::fromUtf8(" está disponível."),
                    QString::fromUtf8("   Se você não pretende atualizar agora, clique em \"Sair\" ou tecle <ESC>."),
                    QString::fromUtf8("   A verificação automática de versão pode ser desligada em"),
                    QString::fromUtf8("   \"Ferramentas | Preferências\", aba \"Operacional\", grupo \"Internet\".")}
            .join(u'\n'));
    for (QLabel* l : {lbVersaoCorrente, lbReferenciaCorrente, lbVersaoDisponivel, lbReferenciaDisponivel})
        l->clear();
}

// The labels are filled on showing rather than on creation, so they carry the values
// InformacaoVersao holds at that moment.
void TfInstalarNovaVersao::FormShow()
{
    TfzForm::FormShow();
    // Subtracting the window's own centre turns the screen centre into a top-left corner: on a
    // 1920x1040 free area at the origin, a 400x250 window goes to (959-199, 519-124) = (760, 395).
    // With no screen the position is left as it is.
    if (QScreen* tela = screen()) move(tela->availableGeometry().center() - rect().center());
    lbVersaoCorrente->setText(AppFileVersion);
    lbReferenciaCorrente->setText(QString::fromUtf8("Referência ") + AppProductVersion + QStringLiteral(" - ") +
                                  AppReleaseDate);
    lbVersaoDisponivel->setText(InformacaoVersao.FileVersion);
    lbReferenciaDisponivel->setText(QString::fromUtf8("Referência ") + InformacaoVersao.NewProductVersion +
                                    QStringLiteral(" - ") + InformacaoVersao.ReleaseDate);
}

void TfInstalarNovaVersao::FormActivate() { TfzForm::FormActivate(); }

// BaixaPacote calls this with true before the transfer and with false after it, also when an
// exception ends it, so the buttons cannot stay locked. Cancelar is enabled exactly when the other
// two are not.
void TfInstalarNovaVersao::DefineBaixando(bool sim)
{
    btnCancelar->setEnabled(sim);
    btnAtualizar->setEnabled(!sim);
    btnSair->setEnabled(!sim);
}

void TfInstalarNovaVersao::btnAtualizarClick()
{
    // Progress reports process pending events while the transfer is still on the stack, so a
    // second call could arrive in the middle of the first; it must not replace the running client.
    if (prvDownload) return;
    QString pacote, instalador;
    ArquivosDaEdicao(AppFileDescription, pacote, instalador);
    const QString destino = PastaWork + pacote;
    // A package left from an earlier run would satisfy the existence test in PacoteCompleto even
    // if nothing were written this time.
    QFile::remove(destino);
    // Must precede the transfer: it clears a leftover cancel request, which the first progress
    // report would otherwise obey.
    IniciaProgresso();

    DownloadHttp cliente;
    // Passing true keeps the body in memory until it is whole. A failed transfer or write leaves
    // by exception, so the lines below see just the other outcomes.
    const ResultadoDownload r = BaixaPacote(cliente, QUrl(EnderecoDownload(pacote)), destino, true);
    // Leaves before PacoteCompleto, which would find no file and replace the cancel message with a
    // failure message.
    if (r.situacao == ResultadoDownload::Cancelado) return;
    if (!PacoteCompleto(destino, r)) return;
    ExecutaInstalador(destino, instalador);
}

void TfInstalarNovaVersao::btnSairClick() { Close(); }

void VerificaVersaoInicio()
{
    VerificaNovaVersao();
    if (!HaNovaVersaoPrincipal(InformacaoVersao)) return;
    fInstalarNovaVersao = TfzForm::Cria<TfInstalarNovaVersao>();
    // Deletes the window on every way out, including an exception. It is declared outside the try
    // block, so the window still exists while an error message is shown. If something else has
    // already destroyed it, the QPointer is null and the delete does nothing.
    struct Libera {
        ~Libera()
        {
            delete fInstalarNovaVersao.data();
            fInstalarNovaVersao = nullptr;
        }
    } libera;
    try {
        ExibeModal(fInstalarNovaVersao);
    } catch (const std::exception& e) {
        // The start-up goes on whatever happened to the offer.
        plat::seam().Mensagem({plat::TipoDialogo::Erro, QStringLiteral("Erro"), TextoExcecao(e), plat::mbOK,
                               plat::mbOK});
    }
}
