/*
 * Drives the update window from one click on btnVerificar to a package ready to install. The click
 * reads the checked method and goes to BaixaPorHTTP or BaixaPorThread; both first run
 * VerificaAnuncio, which fetches the announcement and asks the user, then PreparaPacote, the
 * transfer and ConcluiPacote. Events are still handled during the transfers, so prvVerificando
 * covers the whole click, prvBaixando marks a transfer under way and prvCancelar carries a request
 * to stop. FormShow has to come before the click, since MontaInstrucoes sets the folder and file
 * names the download uses.
 */
#include "atualizarversao.h"
#include "core/base/arquivos.h"
#include "core/versao/atualizacao.h"
#include "core/base/dialogos.h"
#include "core/base/global.h"
#include "core/base/ini.h"
#include "core/base/numeros.h"
#include "platform/excecao.h"
#include "platform/seam.h"
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

void Avisa(const QString& texto)
{
    plat::seam().Mensagem({plat::TipoDialogo::Aviso, QString(), texto, plat::mbOK, plat::mbOK});
}

} // namespace

TfAtualizarVersao::TfAtualizarVersao(QWidget* parent) : TJanelaDownload(parent)
{
    setObjectName(QStringLiteral("fAtualizarVersao"));
    BorderStyle = bsDialog;
    HelpContext = 740;

    RzMemo = new QPlainTextEdit(this);
    RzMemo->setObjectName(QStringLiteral("RzMemo"));
    RzMemo->setReadOnly(true);
    RzMemo->setMinimumSize(440, 170);

    rbMetodo1 = new QRadioButton(QString::fromUtf8("Método 1"), this);
    rbMetodo2 = new QRadioButton(QString::fromUtf8("Método 2"), this);
    rbMetodo3 = new QRadioButton(QString::fromUtf8("Método 3"), this);
    rbMetodo1->setObjectName(QStringLiteral("rbMetodo1"));
    rbMetodo2->setObjectName(QStringLiteral("rbMetodo2"));
    rbMetodo3->setObjectName(QStringLiteral("rbMetodo3"));
    // The Tag is the method's number: RadioMarcado returns it and GravaMetodo saves it as text, so
    // a changed value no longer matches what the preferences file holds.
    rbMetodo1->setProperty("Tag", 1);
    rbMetodo2->setProperty("Tag", 2);
    rbMetodo3->setProperty("Tag", 3);
    rbMetodo1->setChecked(true);
    lbMetodo = new QLabel(QString::fromUtf8("Selecione o Método 3, caso os Métodos 1 e 2 não funcionem."), this);

    chkInstall = new QCheckBox(QString::fromUtf8("Instalar após baixar"), this);
    chkInstall->setObjectName(QStringLiteral("chkInstall"));
    chkInstall->setChecked(true);

    btnVerificar = new QPushButton(QStringLiteral("Verificar"), this);
    btnCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    btnSair = new QPushButton(QStringLiteral("Sair"), this);
    btnVerificar->setObjectName(QStringLiteral("btnVerificar"));
    btnCancelar->setObjectName(QStringLiteral("btnCancelar"));
    btnSair->setObjectName(QStringLiteral("btnSair"));
    for (QPushButton* b : {btnVerificar, btnCancelar, btnSair}) b->setAutoDefault(false);

    auto* metodos = new QHBoxLayout;
    metodos->addWidget(rbMetodo1);
    metodos->addWidget(rbMetodo2);
    metodos->addWidget(rbMetodo3);
    metodos->addStretch();
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(btnVerificar);
    botoes->addWidget(btnCancelar);
    botoes->addWidget(btnSair);
    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(RzMemo);
    raiz->addLayout(metodos);
    raiz->addWidget(lbMetodo);
    raiz->addWidget(chkInstall);
    // lbProgress and ProgressBar are inherited and exist once the base constructor has run; here
    // they are only placed.
    raiz->addWidget(lbProgress);
    raiz->addWidget(ProgressBar);
    raiz->addLayout(botoes);

    connect(btnVerificar, &QPushButton::clicked, this, [this] { btnVerificarClick(); });
    connect(btnCancelar, &QPushButton::clicked, this, [this] { btnCancelarClick(); });
    connect(btnSair, &QPushButton::clicked, this, [this] { DefineModalResult(plat::mrOk); });
    connect(chkInstall, &QCheckBox::clicked, this, [this] { chkInstallClick(); });
}

void TfAtualizarVersao::FormCreate()
{
    TfzForm::FormCreate();
    setWindowTitle(QString::fromUtf8("Atualizar Versão - ") + AppProductName);
}

void TfAtualizarVersao::FormShow()
{
    TfzForm::FormShow();
    // Fills PastaDownload and the package names, without which a check would have no address or
    // target file.
    MontaInstrucoes();
    DefineUxPreferences();
    LeIni(ArquivoUxPreferences, QStringLiteral("Operacional"), QStringLiteral("VersionMethod"), prvMetodo,
          QStringLiteral("1"));
    for (QRadioButton* rb : {rbMetodo1, rbMetodo2, rbMetodo3}) {
        // Exclusive buttons cannot all be cleared while one is checked.
        rb->setAutoExclusive(false);
        // A saved value other than "1", "2" or "3" leaves all three buttons clear; RadioMarcado
        // then gives 0 and btnVerificarClick returns at once until the user picks one.
        rb->setChecked(QString::number(rb->property("Tag").toInt()) == prvMetodo);
        rb->setAutoExclusive(true);
    }
}

void TfAtualizarVersao::FormClose(TCloseAction& Action)
{
    TJanelaDownload::FormClose(Action);
    // Kept open while downloading; the method is saved when it really closes.
    if (Action != caNone) GravaMetodo();
}

// Gives 0 when no button is checked, which callers take as "no choice" and not as a method.
int TfAtualizarVersao::RadioMarcado() const
{
    for (QRadioButton* rb : {rbMetodo1, rbMetodo2, rbMetodo3})
        if (rb->isChecked()) return rb->property("Tag").toInt();
    return 0;
}

void TfAtualizarVersao::GravaMetodo()
{
    // With nothing checked prvMetodo keeps the value FormShow read, so the same text is written
    // back.
    if (const int m = RadioMarcado()) prvMetodo = QString::number(m);
    DefineUxPreferences();
    GravaIni(ArquivoUxPreferences, QStringLiteral("Operacional"), QStringLiteral("VersionMethod"), prvMetodo);
}

void TfAtualizarVersao::MontaInstrucoes()
{
    // The folder is read again on each call, so a click on chkInstall also picks up a changed
    // preference. PastaDownload is later joined directly to file names and must keep its trailing
    // separator; only the copy shown to the user loses it.
    PastaDownload = LePastaPreferencia(QStringLiteral("Download Folder"), PastaTemp);

    prvFileDesc = ArquivoDescricaoVersao;
    ArquivosDaEdicao(AppFileDescription, prvFileZip, prvInstallFile);

    const QString pasta = RemoveBarra(PastaDownload);
    const bool instala = chkInstall->isChecked();
    QStringList linhas;
    linhas << (instala ? QString::fromUtf8("O pacote de instalação ") + prvFileZip +
                             QString::fromUtf8(" será baixado e descompactado na pasta: ")
                       : QString::fromUtf8("O pacote de instalação ") + prvFileZip +
                             QString::fromUtf8(" será baixado na pasta: "));
    linhas << QString() << pasta << QString();
    linhas << (instala ? QString::fromUtf8("Após o download do pacote, o processo de instalação será iniciado "
                                           "automaticamente.")
                       : QString::fromUtf8("Para instalar a nova versão execute o seguinte procedimento:"));
    linhas << QString();
    if (instala) {
        // Four empty lines stand where the other branch has its four steps, so the text has ten
        // lines either way.
        linhas << QString() << QString() << QString() << QString();
    } else {
        linhas << QStringLiteral("1) Feche o aplicativo.")
               << QStringLiteral("2) Entre na pasta ") + pasta + u'.'
               << QStringLiteral("3) Descompacte o arquivo ") + prvFileZip +
                      QString::fromUtf8(" de preferência nessa mesma pasta.")
               << QStringLiteral("4) Execute o programa instalador ") + prvInstallFile + u'.';
    }
    RzMemo->setPlainText(linhas.join(u'\n'));
}

void TfAtualizarVersao::chkInstallClick() { MontaInstrucoes(); }

void TfAtualizarVersao::btnVerificarClick()
{
    if (prvBaixando || prvVerificando) return;
    const int m = RadioMarcado();
    if (m == 0) return;
    prvMetodo = QString::number(m);
    // The announcement is fetched with the window answering clicks: a second
    // check started then would share its files with this one.
    prvVerificando = true;
    btnVerificar->setEnabled(false);
    // Undoes the two lines above on each way out, early returns included. The window may be
    // destroyed while events are handled during the transfer, hence the QPointer: a dead window is
    // left alone.
    struct Fim {
        QPointer<TfAtualizarVersao> f;
        ~Fim()
        {
            if (!f) return;
            f->prvVerificando = false;
            f->btnVerificar->setEnabled(!f->prvBaixando);
        }
    } fim{this};
    if (m == 3) BaixaPorThread();
    else BaixaPorHTTP();
}

// The inherited step covers the HTTP clients; the thread object is told separately, and prvThread
// is set only while its Execute runs.
void TfAtualizarVersao::btnCancelarClick()
{
    TJanelaDownload::btnCancelarClick();
    if (prvThread) prvThread->Terminate();
}

// Called around each transfer. btnVerificar also depends on prvVerificando: between the
// announcement and the package this runs with false, which frees btnSair but keeps a second check
// from starting.
void TfAtualizarVersao::DefineBaixando(bool sim)
{
    prvBaixando = sim;
    btnVerificar->setEnabled(!sim && !prvVerificando);
    btnSair->setEnabled(!sim);
}

bool TfAtualizarVersao::VerificaAnuncio(const QString& falha)
{
    LeConfiguracaoInternet();
    if (DesabilitarAcesso == QLatin1String("S")) {
        Avisa(QString::fromUtf8("Acesso à Internet desabilitado!\n"
                                "Entre na opção \"Ferramentas | Preferências\".\n"
                                "Na aba \"Operacional\", procure pelo grupo de opções \"Internet\".\n"
                                "Desmarque a opção \"Desabilitar Acesso\""));
        return false;
    }
    prvFileName = PastaDownload + prvFileDesc;
    // A copy left by an earlier check must not pass the existence test below as if it had just
    // arrived.
    QFile::remove(prvFileName);

    // Closing the window while the announcement is on its way stops the check
    // there, as "Cancelar" does, instead of asking and downloading behind it.
    DownloadHttp anuncio;
    prvCancelar = false;
    // Points at a local object, so it has to be null again before this method returns; Baixando()
    // also reads it to report the window as busy.
    prvDownload = &anuncio;
    DefineBaixando(true);
    const ResultadoDownload r = anuncio.ParaArquivo(QUrl(EnderecoDownload(prvFileDesc)), prvFileName);
    prvDownload = nullptr;
    DefineBaixando(false);
    // A cancel ends quietly, without the failure message, and the flag is consumed here so that it
    // does not stop the next attempt.
    if (r.situacao == ResultadoDownload::Cancelado || prvCancelar) {
        prvCancelar = false;
        QFile::remove(prvFileName);
        return false;
    }
    // A transfer that reports success but leaves no file counts as a failure too.
    if (!r.Ok() || !QFileInfo::exists(prvFileName)) {
        Avisa(falha);
        return false;
    }
    QString versao, release;
    // The running edition's section is read, and a missing key gives "0". Only release takes part
    // in the comparison; versao is just the text shown in the questions.
    LeIni(prvFileName, AppFileDescription, QStringLiteral("Version"), versao, QStringLiteral("0"));
    LeIni(prvFileName, AppFileDescription, QStringLiteral("Release"), release, QStringLiteral("0"));
    QFile::remove(prvFileName);

    // Zero means the announced release equals the running version, below zero that it is older,
    // above zero newer. The first two pass "NO" to Confirma and the last passes "YES"; the
    // download goes ahead only when Confirma returns true.
    const int c = ComparaVersoes(release, AppProductVersion);
    if (c == 0)
        return Confirma(QString::fromUtf8("Sua versão (") + AppFileVersion +
                            QString::fromUtf8(") está atualizada.\nDeseja baixar assim mesmo ?"),
                        QStringLiteral("NO"));
    if (c < 0)
        return Confirma(QString::fromUtf8("Sua versão atual é a ") + AppFileVersion +
                            QString::fromUtf8(".\nDeseja baixar a versão menos recente ") + versao + u'?',
                        QStringLiteral("NO"));
    return Confirma(QString::fromUtf8("Sua versão atual é a ") + AppFileVersion +
                        QString::fromUtf8(".\nDeseja baixar a versão mais recente ") + versao + u'?',
                    QStringLiteral("YES"));
}

// Moves prvFileName from the announcement to the package, so from here on ArquivoBaixado() gives
// the package's path. The old package goes first, so that its bytes are not taken for the new one.
void TfAtualizarVersao::PreparaPacote()
{
    prvFileName = PastaDownload + prvFileZip;
    QFile::remove(prvFileName);
    IniciaProgresso();
}

void TfAtualizarVersao::BaixaPorHTTP()
{
    if (!VerificaAnuncio(QString::fromUtf8("Não foi possível verificar a versão!"))) return;
    PreparaPacote();
    DownloadHttp novo;
    // Both methods share this path and differ in the client: method 1 uses one made for this
    // download, method 2 the IdHTTP that lives as long as the window. The last argument also tells
    // BaixaPacote which it is.
    const bool metodo1 = prvMetodo == QLatin1String("1");
    const ResultadoDownload r =
        BaixaPacote(metodo1 ? novo : IdHTTP, QUrl(EnderecoDownload(prvFileZip)), prvFileName, metodo1);
    if (r.situacao == ResultadoDownload::Cancelado) return;
    ConcluiPacote(r);
}

void TfAtualizarVersao::BaixaPorThread()
{
    if (!VerificaAnuncio(QString::fromUtf8("Não foi possível iniciar o processo de download!"))) return;
    PreparaPacote();
    // Lives on this stack frame and is run by a direct call to Execute, so its result can be read
    // right after. prvThread must be cleared before the object goes, or btnCancelarClick would
    // reach a dead one.
    TFileDownLoadThread t(
        EnderecoDownload(prvFileZip), prvFileName,
        [this](TFileDownLoadThread* s, quint32 p, quint32 m) { ThreadProgresso(s, p, m); },
        [this](TFileDownLoadThread* s) { ThreadConcluida(s); }, nullptr, true);
    prvThread = &t;
    DefineBaixando(true);
    t.Execute();
    prvThread = nullptr;
    DefineBaixando(false);
    // ThreadProgresso notes the size only when both of its numbers are above zero, so a transfer
    // cut short takes it from the result.
    if (t.Resultado.situacao == ResultadoDownload::Incompleto) prvTamanhoAnunciado = t.Resultado.anunciado;

    // Looked at before the result: a package that was complete when the user cancelled is removed
    // as well and never reaches the installer.
    if (prvCancelar) {
        prvCancelar = false;
        QFile::remove(prvFileName);
        ProgressBar->setValue(0);
        MostraProgresso(QStringLiteral("Download cancelado!"));
        return;
    }
    ConcluiPacote(t.Resultado);
}

// Common end of the three methods. An incomplete package stops here; a complete one stays in the
// folder when the user does not want it installed now.
void TfAtualizarVersao::ConcluiPacote(const ResultadoDownload& r)
{
    if (!PacoteCompleto(prvFileName, r)) return;
    if (chkInstall->isChecked() &&
        Confirma(QString::fromUtf8("Deseja instalar agora a nova versão?\n(A aplicação será fechada "
                                   "automaticamente)."),
                 QStringLiteral("YES"))) {
        // Saved before the installer starts, because the application is about to close and
        // FormClose may not get the chance.
        GravaMetodo();
        ExecutaInstalador(prvFileName, prvInstallFile);
    }
}

// Runs during Execute, and is where a cancel request is turned into Terminate.
void TfAtualizarVersao::ThreadProgresso(TFileDownLoadThread* Sender, quint32 Progress, quint32 ProgressMax)
{
    if (prvCancelar) {
        ProgressBar->setValue(0);
        Sender->Terminate();
        return;
    }
    if (Progress > 0 && ProgressMax > 0) {
        prvTamanhoAnunciado = ProgressMax;
        // The bar takes an int while sizes go up to 4294967295, so both numbers are capped: a size
        // of 3000000000 becomes 2147483647. The percentage text uses the uncapped ones.
        ProgressBar->setRange(0, int(qMin<quint32>(ProgressMax, 0x7FFFFFFF)));
        ProgressBar->setValue(int(qMin<quint32>(Progress, 0x7FFFFFFF)));
        MostraProgresso(QStringLiteral("Download em ... ") + FormataPercentual(double(Progress), double(ProgressMax)));
        // Execute occupies this thread, so without this call the bar would not repaint and a click
        // on "Cancelar" would wait for the end of the download.
        QApplication::processEvents();
    }
}

void TfAtualizarVersao::ThreadConcluida(TFileDownLoadThread*)
{
    lbProgress->setText(QString::fromUtf8("Download concluído."));
}
