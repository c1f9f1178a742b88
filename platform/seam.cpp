/*
 * Routes the program's dialogs, shell calls, trash and printing through one replaceable object.
 * seam() hands out the installed Seam or, when there is none, the static desktop one; gAtual is
 * the state that DefineSeam and SeamGuard share. SeamDesktop works with real Qt dialogs and
 * services and takes its button captions from the framework text table, while SeamRoteirizada
 * records the calls in chamadas and answers from queues and flags set beforehand. Both can end in
 * MoveParaLixeira, which makes sure there is a trash to use before Qt moves the file.
 */
#include "seam.h"
#include "textosframework.h"
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QInputDialog>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTextDocument>

namespace plat {

namespace {
SeamDesktop gDesktop;
// Null stands for gDesktop. The pointer has no locking, so seams are to be installed and used from
// one thread.
Seam* gAtual = nullptr;

// Message-box buttons and captions speak the framework texts of the message box.
struct InfoBotao { Botao b; const char* ingles; QMessageBox::ButtonRole papel; };
// The English text is the key into the Mensagem group and must match it to the letter, '&'
// included; a text not found there would appear in English.
const InfoBotao kBotoes[] = {
    {mbYes, "&Yes", QMessageBox::YesRole},
    {mbNo, "&No", QMessageBox::NoRole},
    {mbOK, "OK", QMessageBox::AcceptRole},
    {mbCancel, "Cancel", QMessageBox::RejectRole},
    {mbAbort, "&Abort", QMessageBox::RejectRole},
    {mbRetry, "&Retry", QMessageBox::AcceptRole},
    {mbIgnore, "&Ignore", QMessageBox::AcceptRole},
    {mbAll, "&All", QMessageBox::YesRole},
    {mbNoToAll, "N&o to All", QMessageBox::NoRole},
    {mbYesToAll, "Yes to &All", QMessageBox::YesRole},
    {mbClose, "&Close", QMessageBox::RejectRole},
};

// What a title bar takes beside its caption: the window's icon, its buttons and
// their spacing.
constexpr int kDecoracaoTitulo = 140;

QString TextoMensagem(const char* ingles)
{
    return TextoPortugues(GrupoTexto::Mensagem, QString::fromLatin1(ingles));
}

// Personalizado has no caption of its own and leaves the switch for the application name.
QString TituloPadrao(TipoDialogo t)
{
    switch (t) {
    case TipoDialogo::Aviso: return TextoMensagem("Warning");
    case TipoDialogo::Erro: return TextoMensagem("Error");
    case TipoDialogo::Informacao: return TextoMensagem("Information");
    case TipoDialogo::Confirmacao: return TextoMensagem("Confirm");
    case TipoDialogo::Personalizado: break;
    }
    return QApplication::applicationName();
}
} // namespace

// Botao values are bits and results are plain numbers, so they need this mapping: mbNo is 2 but
// mrNo is 7. It takes a single button; a combined mask such as mbYes | mbNo (3) matches no case
// and gives mrNone.
int ResultadoDoBotao(Botao b)
{
    switch (b) {
    case mbYes: return mrYes;
    case mbNo: return mrNo;
    case mbOK: return mrOk;
    case mbCancel: return mrCancel;
    case mbAbort: return mrAbort;
    case mbRetry: return mrRetry;
    case mbIgnore: return mrIgnore;
    case mbAll: return mrAll;
    case mbNoToAll: return mrNoToAll;
    case mbYesToAll: return mrYesToAll;
    case mbClose: return mrClose;
    }
    return mrNone;
}

Seam& seam() { return gAtual ? *gAtual : static_cast<Seam&>(gDesktop); }
void DefineSeam(Seam* s) { gAtual = s; }

// Guards may nest, since each remembers the seam it replaced, but they must end in reverse order.
// A DefineSeam made while a guard lives is undone when the guard ends.
SeamGuard::SeamGuard(Seam* s) : prvAnterior(gAtual) { gAtual = s; }
SeamGuard::~SeamGuard() { gAtual = prvAnterior; }

// ---- desktop ----

std::unique_ptr<QMessageBox> CriaCaixaMensagem(const PedidoMensagem& p, QWidget* pai)
{
    auto box = std::make_unique<QMessageBox>(pai);
    switch (p.tipo) {
    case TipoDialogo::Aviso: box->setIcon(QMessageBox::Warning); break;
    case TipoDialogo::Erro: box->setIcon(QMessageBox::Critical); break;
    case TipoDialogo::Informacao: box->setIcon(QMessageBox::Information); break;
    case TipoDialogo::Confirmacao: box->setIcon(QMessageBox::Question); break;
    case TipoDialogo::Personalizado: box->setIcon(QMessageBox::NoIcon); break;
    }
    // The caption is the program's name alone; the icon tells the kind of message.
    box->setWindowTitle(QApplication::applicationName());
    box->setText(p.texto);
    for (const auto& info : kBotoes) {
        // The request is a mask; buttons are added in the order of kBotoes, whatever order the
        // caller combined them in.
        if (!(p.botoes & info.b)) continue;
        QPushButton* b = box->addButton(TextoMensagem(info.ingles), info.papel);
        b->setProperty("Botao", static_cast<uint>(info.b));
        if (info.b == p.padrao) box->setDefaultButton(b);
        // Escape goes to the last button that qualifies. With Yes, No and Cancel, No is set first
        // and Cancel then replaces it, because mbCancel follows mbNo in kBotoes; moving the
        // entries would change what Escape answers. OK qualifies only when it is the sole button.
        if (info.b == mbCancel || info.b == mbNo || (p.botoes == mbOK && info.b == mbOK))
            box->setEscapeButton(b);
    }
    // A short message gives a narrow box, whose title bar would cut the caption:
    // the box is kept wide enough for it beside the bar's icon and buttons, which
    // the box's own sizing leaves too little room for.
    if (auto* grade = qobject_cast<QGridLayout*>(box->layout())) {
        QFont fonte = QApplication::font("QMdiSubWindowTitleBar");
        fonte.setBold(true);
        const int largura = QFontMetrics(fonte).horizontalAdvance(box->windowTitle()) + kDecoracaoTitulo;
        // The margins are subtracted because the layout adds them again around the spacer: a
        // caption of 200 pixels with margins of 10 on each side gives 200 + 140 - 20 = 320.
        auto* reserva = new QSpacerItem(largura - grade->contentsMargins().left() - grade->contentsMargins().right(), 0,
                                        QSizePolicy::Fixed, QSizePolicy::Minimum);
        // A new last row across all columns sets the minimum width without moving the icon, text
        // or buttons. The layout takes ownership of the spacer.
        grade->addItem(reserva, grade->rowCount(), 0, 1, grade->columnCount());
    }
    return box;
}

int SeamDesktop::Mensagem(const PedidoMensagem& p)
{
    auto box = CriaCaixaMensagem(p, QApplication::activeWindow());
    box->exec();
    // The answer is read from the button's property, not from exec(), whose value for custom
    // buttons is not one of the program's results. The code after this covers a box closed with no
    // button recorded.
    if (QAbstractButton* clicado = box->clickedButton(); clicado && clicado->property("Botao").isValid())
        return ResultadoDoBotao(static_cast<Botao>(clicado->property("Botao").toUInt()));
    return (p.botoes & mbCancel) ? mrCancel : mrNone;
}

bool SeamDesktop::AbreDocumento(const QString& caminho)
{
    // fromLocalFile keeps characters such as '#' or '%' as part of the path. True means the
    // desktop accepted the request, not that the document was shown.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(caminho));
}

bool SeamDesktop::AbreUrl(const QUrl& url) { return QDesktopServices::openUrl(url); }

bool SeamDesktop::IniciaProcesso(const QString& programa, const QStringList& args,
                                 const QString& pasta)
{
    // The process is detached, so it outlives the program, and the result tells only whether it
    // started, not how it ended.
    return QProcess::startDetached(programa, args, pasta);
}

QString SeamDesktop::SelecionaPasta(const QString& titulo, const QString& inicial)
{
    return QFileDialog::getExistingDirectory(QApplication::activeWindow(), titulo, inicial);
}

QString FiltroQt(const QString& filtro)
{
    // The first group is greedy, so only the last pair of parentheses is read as patterns; earlier
    // ones stay in the description.
    static const QRegularExpression entrada(QStringLiteral("^(.*)\\(([^()]*)\\)\\s*$"));
    static const QRegularExpression separador(QStringLiteral("[;\\s]+"));
    QStringList r;
    for (const QString& f : filtro.split(QStringLiteral(";;"))) {
        const QRegularExpressionMatch m = entrada.match(f);
        // An entry that does not end in parentheses has no patterns to rewrite and passes
        // unchanged.
        if (!m.hasMatch()) {
            r << f;
            continue;
        }
        QStringList padroes = m.captured(2).split(separador, Qt::SkipEmptyParts);
        for (QString& p : padroes)
            if (p == QLatin1String("*.*")) p = QStringLiteral("*");
        r << m.captured(1) + u'(' + padroes.join(u' ') + u')';
    }
    return r.join(QStringLiteral(";;"));
}

QString SeamDesktop::AbreArquivo(const PedidoArquivo& p)
{
    QString ini = p.pasta;
    // Folder and name are joined without a separator, so pasta has to end with one when a name is
    // given.
    if (!p.nome.isEmpty()) ini = p.pasta.isEmpty() ? p.nome : p.pasta + p.nome;
    return QFileDialog::getOpenFileName(QApplication::activeWindow(), p.titulo, ini, FiltroQt(p.filtro));
}

QString SeamDesktop::SalvaArquivo(const PedidoArquivo& p)
{
    QString ini = p.pasta;
    if (!p.nome.isEmpty()) ini = p.pasta.isEmpty() ? p.nome : p.pasta + p.nome;
    return QFileDialog::getSaveFileName(QApplication::activeWindow(), p.titulo, ini, FiltroQt(p.filtro));
}

// A cancel and an OK on the untouched default look the same to the caller; an emptied line
// confirmed with OK comes back as an empty string.
QString SeamDesktop::CaixaEntrada(const QString& titulo, const QString& rotulo, const QString& padrao)
{
    QInputDialog d(QApplication::activeWindow());
    d.setWindowTitle(titulo);
    d.setLabelText(rotulo);
    d.setTextValue(padrao);
    d.setOkButtonText(TextoMensagem("OK"));
    d.setCancelButtonText(TextoMensagem("Cancel"));
    return d.exec() == QDialog::Accepted ? d.textValue() : padrao;
}

namespace {

// Creates the missing folders of the path one by one, for the user alone.
bool CriaPastaDoUsuario(const QString& pasta)
{
    // Recurses up to the nearest existing folder and creates the rest on the way back down.
    // Folders that already exist keep their permissions.
    const QString absoluta = QDir::cleanPath(pasta);
    if (QFileInfo(absoluta).isDir()) return true;
    const QString acima = QFileInfo(absoluta).path();
    // At the root the parent equals the path itself, which ends the recursion.
    if (acima == absoluta || !CriaPastaDoUsuario(acima)) return false;
    QDir().mkdir(absoluta, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // The folder is looked at again instead of trusting mkdir's result, so one created by another
    // process in the meantime counts as success.
    return QFileInfo(absoluta).isDir();
}

} // namespace

QString PastaLixeira()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    // The folder Qt's trash uses. Qt does not create it when the data folder is
    // missing, and then puts "files" and "info" in the working folder instead.
    const QString dados = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    // A relative data folder would depend on the working folder, so it counts as no trash at all.
    if (dados.isEmpty() || QDir::isRelativePath(dados)) return {};
    const QString lixeira = QDir::cleanPath(dados + QStringLiteral("/Trash"));
    for (const QString& pasta : {lixeira + QStringLiteral("/files"), lixeira + QStringLiteral("/info")})
        if (!CriaPastaDoUsuario(pasta)) return {};
    return lixeira;
#else
    // Just a non-empty marker, not a path: callers test the result for emptiness.
    return QStringLiteral("*");   // the system's recycle bin
#endif
}

bool MoveParaLixeira(const QString& caminho)
{
    // The file is checked first, so a missing one creates no folders. PastaLixeira is called for
    // its side effect too: "files" and "info" must exist before moveToTrash runs.
    if (!QFileInfo(caminho).exists() || PastaLixeira().isEmpty()) return false;
    QString c = caminho;
    return QFile::moveToTrash(c);
}

bool SeamDesktop::EnviaLixeira(const QString& caminho) { return MoveParaLixeira(caminho); }

void SeamDesktop::Bipe() { QApplication::beep(); }

bool SeamDesktop::ImprimeTexto(const QStringList& linhas, const QString& titulo)
{
    // Straight to the default printer, no dialog: a missing printer or a job the
    // printer refuses is a failure, never a silent success.
    if (QPrinterInfo::defaultPrinter().isNull()) return false;
    QPrinter printer(QPrinterInfo::defaultPrinter());
    // An output format other than the native one would write a file instead of reaching the
    // printer.
    if (!printer.isValid() || printer.outputFormat() != QPrinter::NativeFormat) return false;
    printer.setDocName(titulo);
    QTextDocument doc;
    doc.setPlainText(linhas.join('\n'));
    doc.print(&printer);
    // The state is read after print() returns; it shows errors known by then, not whether the
    // paper came out.
    return printer.printerState() != QPrinter::Error && printer.printerState() != QPrinter::Aborted;
}

ResultadoImpressao SeamDesktop::DialogoImpressao(const QStringList& linhas, const QString& titulo)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(titulo);
    // The dialog writes the user's choices into printer, so the document must be printed with this
    // same object.
    QPrintDialog dialogo(&printer, QApplication::activeWindow());
    if (dialogo.exec() != QDialog::Accepted) return ResultadoImpressao::Cancelado;
    QTextDocument doc;
    doc.setPlainText(linhas.join('\n'));
    doc.print(&printer);
    const bool falhou = printer.printerState() == QPrinter::Error || printer.printerState() == QPrinter::Aborted;
    return falhou ? ResultadoImpressao::Falhou : ResultadoImpressao::Impresso;
}

// ---- scripted ----

int SeamRoteirizada::Mensagem(const PedidoMensagem& p)
{
    Chamada c;
    c.tipo = QStringLiteral("mensagem");
    c.texto = p.texto;
    c.titulo = p.titulo.isEmpty() ? TituloPadrao(p.tipo) : p.titulo;
    c.botoes = p.botoes;
    c.padrao = p.padrao;
    c.tipoDialogo = p.tipo;
    // Recorded before aoMostrar runs, so the callback finds this message already in chamadas. The
    // answers are read after it, so it may still queue one for this very message.
    chamadas.push_back(c);
    if (aoMostrar) aoMostrar(p);
    if (!respostas.empty()) {
        // The scripted answer is returned as it stands, without a check that the request offers
        // that button.
        int r = respostas.front();
        respostas.pop_front();
        return r;
    }
    return ResultadoDoBotao(p.padrao);
}

bool SeamRoteirizada::AbreDocumento(const QString& caminho)
{
    // The fields are filled by position, so the order of members in Chamada matters. The last
    // three values describe message boxes and are mere filler in the other calls.
    chamadas.push_back({QStringLiteral("documento"), caminho, {}, {}, 0, mbOK, {}});
    return resultadoShell;
}

bool SeamRoteirizada::AbreUrl(const QUrl& url)
{
    chamadas.push_back({QStringLiteral("url"), url.toString(), {}, {}, 0, mbOK, {}});
    return resultadoShell;
}

bool SeamRoteirizada::IniciaProcesso(const QString& programa, const QStringList& args,
                                     const QString& pasta)
{
    // The working folder is kept in titulo.
    chamadas.push_back({QStringLiteral("processo"), programa, pasta, args, 0, mbOK, {}});
    return resultadoShell;
}

QString SeamRoteirizada::SelecionaPasta(const QString& titulo, const QString& inicial)
{
    chamadas.push_back({QStringLiteral("pasta"), inicial, titulo, {}, 0, mbOK, {}});
    // The folder, open and save pickers draw from the same queue, so a test must fill it in the
    // order the program asks. An empty queue acts as a cancel.
    if (caminhos.empty()) return {};
    QString r = caminhos.front();
    caminhos.pop_front();
    return r;
}

QString SeamRoteirizada::AbreArquivo(const PedidoArquivo& p)
{
    // The filter is recorded in args as the program wrote it, without passing through FiltroQt.
    chamadas.push_back({QStringLiteral("abrir"), p.pasta + p.nome, p.titulo, {p.filtro}, 0, mbOK, {}});
    if (caminhos.empty()) return {};
    QString r = caminhos.front();
    caminhos.pop_front();
    return r;
}

QString SeamRoteirizada::SalvaArquivo(const PedidoArquivo& p)
{
    chamadas.push_back({QStringLiteral("salvar"), p.pasta + p.nome, p.titulo, {}, 0, mbOK, {}});
    if (caminhos.empty()) return {};
    QString r = caminhos.front();
    caminhos.pop_front();
    return r;
}

QString SeamRoteirizada::CaixaEntrada(const QString& titulo, const QString& rotulo, const QString& padrao)
{
    chamadas.push_back({QStringLiteral("entrada"), rotulo, titulo, {padrao}, 0, mbOK, {}});
    if (entradas.empty()) return padrao;
    QString r = entradas.front();
    entradas.pop_front();
    return r;
}

bool SeamRoteirizada::EnviaLixeira(const QString& caminho)
{
    chamadas.push_back({QStringLiteral("lixeira"), caminho, {}, {}, 0, mbOK, {}});
    // Either way the file really leaves its place, so tests must point this at files they own. The
    // call is recorded even when the removal fails.
    return lixeiraDoSistema ? MoveParaLixeira(caminho) : QFile::remove(caminho);
}

void SeamRoteirizada::Bipe()
{
    chamadas.push_back({QStringLiteral("bipe"), {}, {}, {}, 0, mbOK, {}});
}

bool SeamRoteirizada::ImprimeTexto(const QStringList& linhas, const QString& titulo)
{
    chamadas.push_back({QStringLiteral("imprimir"), linhas.join('\n'), titulo, {}, 0, mbOK, {}});
    return resultadoShell;
}

ResultadoImpressao SeamRoteirizada::DialogoImpressao(const QStringList& linhas, const QString& titulo)
{
    chamadas.push_back({QStringLiteral("dialogoimpressao"), linhas.join('\n'), titulo, {}, 0, mbOK, {}});
    return resultadoImpressao;
}

QStringList SeamRoteirizada::Mensagens() const
{
    QStringList r;
    for (const auto& c : chamadas)
        if (c.tipo == QLatin1String("mensagem")) r << c.texto;
    return r;
}

// Counts exact matches of the recorded kind, such as "lixeira"; an unknown kind gives 0.
int SeamRoteirizada::Contagem(const QString& tipo) const
{
    int n = 0;
    for (const auto& c : chamadas)
        if (c.tipo == tipo) ++n;
    return n;
}

} // namespace plat
