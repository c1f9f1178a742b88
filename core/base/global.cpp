/*
 * Holds the process-wide folders, settings paths and version values, with the routines that fill
 * and use them. InicializaPastas derives the folders from the current directory, writes missing
 * defaults to uxPreferences.ini and then takes overrides from anydac.ini in the executable's
 * folder. Folder settings are read back through PastaDaPreferencia, which maps stored paths into
 * the present working folder and so needs PastaCorrente set. The shared help files are fetched
 * only if AppFileDescription was filled before InicializaPastas runs. Version values come from
 * constants built into the program, and running executables are found through /proc.
 */
#include "global.h"
#include "core/base/arquivos.h"
#include "core/base/ini.h"
#include "versao.h"
#include "platform/seam.h"
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMdiSubWindow>
#include <QMainWindow>
#include <QPointer>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <QWidget>
#include <csignal>
#include <sys/types.h>
#include <unistd.h>

QString PastaCorrente, PastaExecutavel, PastaBackup, PastaDatabase, PastaHelp, PastaPerfis,
    PastaReports, PastaDlls, PastaTemp, PastaWork, PastaWorkspace, PastaDownload;
QString ArquivoRzPreferences, ArquivoUxPreferences, ArquivoAnydac;
QString AppCompanyName, AppFileDescription, AppFileVersion, AppInternalName, AppLegalCopyright,
    AppLegalTrademarks, AppOriginalFilename, AppProductName, AppProductVersion, AppComments,
    AppReleaseDate, AppSplash, AppHelpTitle;
QString VendorLibFirebird, MensagemPendente, TemaAtual, BarraPrincipal;
int HelpContextPadrao = 0, MainTopo = 0, MainLarguraPainel = 0, MainAltura = 0, MainLargura = 0;
QString ArquivoHelpCHM, ArquivoHelpPDF;
QString SiteDesenvolvedor, DesabilitarAcesso, VerificarVersao;

namespace {
// When not empty, takes the place of the real executable's folder in PastaDoExecutavel.
QString gPastaExecutavelSubstituta;

// The executable of a process ("self" for this one). A file replaced while the
// process runs, as an update does, reads "... (deleted)" and still names it.
QString ExecutavelDoProcesso(const QString& processo)
{
    QString caminho = QFileInfo(QStringLiteral("/proc/%1/exe").arg(processo)).symLinkTarget();
    const QLatin1String apagado(" (deleted)");
    // The suffix is cut only when no file bears the full name, so a program really named that way
    // keeps its name.
    if (caminho.endsWith(apagado) && !QFileInfo::exists(caminho)) caminho.chop(apagado.size());
    return caminho;
}

QString CaminhoExecutavel() { return ExecutavelDoProcesso(QStringLiteral("self")); }
} // namespace

void SubstituiPastaExecutavel(const QString& pasta) { gPastaExecutavelSubstituta = IncluiBarra(pasta); }

QString PastaDoExecutavel()
{
    if (!gPastaExecutavelSubstituta.isEmpty()) return gPastaExecutavelSubstituta;
    return IncluiBarra(QFileInfo(CaminhoExecutavel()).path());
}

void DefineRzPreferences() { ArquivoRzPreferences = PastaCorrente + QStringLiteral("rzPreferences.ini"); }
// The preference readers call this before each read, so the path follows PastaCorrente if that
// changes.
void DefineUxPreferences() { ArquivoUxPreferences = PastaCorrente + QStringLiteral("uxPreferences.ini"); }
void DefineAnydac()
{
    // Filled only when empty: this works before InicializaPastas has run and keeps a folder
    // already set.
    if (PastaExecutavel.isEmpty()) PastaExecutavel = PastaDoExecutavel();
    ArquivoAnydac = PastaExecutavel + QStringLiteral("anydac.ini");
}

void InicializaPastas()
{
    // The order of the steps matters: both settings paths are built from these folders, the
    // defaults need the settings path, and the overrides from anydac.ini must come after the
    // folders they replace.
    PastaCorrente = IncluiBarra(QDir::currentPath());
    PastaExecutavel = PastaDoExecutavel();

    // Backup and Database sit beside a folder named exactly "Bin".
    const qsizetype bin = PastaCorrente.indexOf(QStringLiteral("/Bin/"));
    // Only the first "/Bin/" counts, five characters long: "/opt/App/Bin/" gives
    // "/opt/App/Backup/" and "/opt/App/Database/". The closing slash of PastaCorrente lets a last
    // folder "Bin" match too.
    if (bin >= 0) {
        PastaBackup = QString(PastaCorrente).replace(bin, 5, QStringLiteral("/Backup/"));
        PastaDatabase = QString(PastaCorrente).replace(bin, 5, QStringLiteral("/Database/"));
    } else {
        PastaBackup = PastaCorrente + QStringLiteral("Backup/");
        PastaDatabase = PastaCorrente + QStringLiteral("Database/");
    }
    PastaHelp = PastaCorrente + QStringLiteral("Help/");
    PastaPerfis = PastaCorrente + QStringLiteral("Perfis/");
    PastaReports = PastaCorrente + QStringLiteral("Reports/");
    PastaTemp = PastaCorrente + QStringLiteral("Temp/");
    PastaWork = PastaCorrente + QStringLiteral("Work/");
    PastaWorkspace = PastaCorrente + QStringLiteral("Workspace/");

    // The result of mkpath is not read here; for the folders in the next list a failure shows up
    // in the write test. Reports is created at its default place even when anydac.ini names
    // another one further down.
    for (const QString& p : {PastaBackup, PastaDatabase, PastaHelp, PastaPerfis, PastaReports,
                             PastaTemp, PastaWork, PastaWorkspace})
        QDir().mkpath(p);
    // Settings, documents and the database would otherwise be lost in silence.
    QStringList semGravacao;
    for (const QString& p : {PastaCorrente, PastaBackup, PastaDatabase, PastaPerfis, PastaTemp, PastaWork,
                             PastaWorkspace}) {
        // Creating a real file also finds a read-only mount, which permission bits do not show.
        // The file is removed when teste goes out of scope.
        QTemporaryFile teste(p + QStringLiteral(".gravacao-XXXXXX"));
        if (!teste.open()) semGravacao << QDir::toNativeSeparators(RemoveBarra(p));
    }
    if (!semGravacao.isEmpty())
        plat::seam().Mensagem(
            {plat::TipoDialogo::Aviso, QString(),
             QStringLiteral("Estas pastas de trabalho não puderam ser criadas ou não aceitam gravação:\r\n%1\r\n\r\n"
                            "Sem elas, preferências, documentos e o banco de dados podem não ser gravados. "
                            "Verifique as permissões da pasta %2, ou abra o programa a partir de uma pasta "
                            "em que este usuário possa gravar.")
                 .arg(semGravacao.join(QStringLiteral("\r\n")), QDir::toNativeSeparators(RemoveBarra(PastaCorrente))),
             plat::mbOK, plat::mbOK});

    DefineUxPreferences();
    // PastaParaPreferencia stores folders inside the working folder as relative text, here "Work/"
    // and "Temp/". In the "/Bin/" case Backup lies outside it and is stored with its full path.
    const std::pair<const char*, QString> chaves[] = {
        {"Work Folder", PastaWork}, {"Backup Folder", PastaBackup}, {"Download Folder", PastaTemp}};
    for (const auto& [chave, pasta] : chaves) {
        QString v;
        // The default "?" marks a missing key. An entry that is present but empty comes back empty
        // and is therefore left as it is.
        LeIni(ArquivoUxPreferences, QStringLiteral("Interface"), QString::fromLatin1(chave), v,
              QStringLiteral("?"));
        if (v == QLatin1String("?"))
            GravaIni(ArquivoUxPreferences, QStringLiteral("Interface"), QString::fromLatin1(chave),
                     PastaParaPreferencia(pasta));
    }

    DefineAnydac();
    QString v;
    LeIni(ArquivoAnydac, QStringLiteral("Firebird"), QStringLiteral("Reports"), v, QString());
    // An empty entry keeps the default folder set above.
    if (!v.isEmpty()) PastaReports = IncluiBarra(v);

    if (AppFileDescription == QLatin1String("Larivesco14Pro")) {
        QString compartilhada;
        LeIni(ArquivoAnydac, QStringLiteral("Firebird"), QStringLiteral("Help"), compartilhada, QString());
        if (!compartilhada.isEmpty()) {
            compartilhada = IncluiBarra(compartilhada);
            for (const QString& nome : {QStringLiteral("Larivesco.chm"), QStringLiteral("Larivesco.pdf")}) {
                // A missing local file is copied, and one for which TamanhoArquivo gives another
                // value than for the shared file is replaced; with equal values the local file
                // stays.
                const QString local = PastaHelp + nome, remoto = compartilhada + nome;
                if (!QFileInfo::exists(local)) {
                    QFile::copy(remoto, local);
                } else if (TamanhoArquivo(local, true, true) != TamanhoArquivo(remoto, true, true)) {
                    // Keep the local copy until the shared one is in place; a copy
                    // left half done by an earlier start must not block this one.
                    const QString novo = local + QStringLiteral(".new");
                    QFile::remove(novo);
                    if (QFile::copy(remoto, novo)) {
                        // QFile::rename does not overwrite an existing file, so the old one has to
                        // go first, and it goes only once the new copy is complete.
                        QFile::remove(local);
                        if (!QFile::rename(novo, local)) QFile::remove(novo);
                    }
                }
            }
            // Set after the loop, which still needs PastaHelp as the local folder. From here on it
            // names the shared one.
            PastaHelp = IncluiBarra(compartilhada);
        }
    }

    v.clear();
    LeIni(ArquivoAnydac, QStringLiteral("Firebird"), QStringLiteral("Dlls"), v, QString());
    // There is no default for this folder: without the entry PastaDlls stays as it was.
    if (!v.isEmpty()) PastaDlls = IncluiBarra(v);
}

void LeInformacoesVersao()
{
    // The constructor has already read the ten values that have properties. The other three are
    // fetched by key, where an empty file name stands for the reader's own file.
    TbsFileVersion fv;
    AppCompanyName = fv.CompanyName;
    AppFileDescription = fv.FileDescription;
    AppFileVersion = fv.FileVersion;
    AppInternalName = fv.InternalName;
    AppLegalCopyright = fv.LegalCopyright;
    AppLegalTrademarks = fv.LegalTrademarks;
    AppOriginalFilename = fv.OriginalFilename;
    AppProductName = fv.ProductName;
    AppProductVersion = fv.ProductVersion;
    AppComments = fv.Comments;
    AppReleaseDate = fv.GetValue(QString(), QStringLiteral("ReleaseDate"));
    AppSplash = fv.GetValue(QString(), QStringLiteral("Splash"));
    AppHelpTitle = fv.GetValue(QString(), QStringLiteral("HelpTitle"));
}

void LePreferencia(const QString& secao, const QString& chave, QString& valor)
{
    DefineUxPreferences();
    // A missing key gives an empty text, but with a blank section or key LeIni returns at once and
    // valor keeps its old content.
    LeIni(ArquivoUxPreferences, secao, chave, valor, QString());
}

QString LePreferencia(const QString& secao, const QString& chave)
{
    QString v;
    LePreferencia(secao, chave, v);
    return v;
}

QString LePreferenciaPadrao(const QString& secao, const QString& chave, const QString& padrao)
{
    DefineUxPreferences();
    QString v;
    LeIni(ArquivoUxPreferences, secao, chave, v, padrao);
    return v;
}

QString RecuperaPastaWork()
{
    // PastaWork is both fallback and target, so an empty setting leaves it unchanged.
    PastaWork = LePastaPreferencia(QStringLiteral("Work Folder"), PastaWork);
    return PastaWork;
}

namespace {

// Gives paths one shape so that they can be compared as text: " C:\Larivesco\Work " becomes
// "C:/Larivesco/Work/". The closing slash keeps "/a/Work2/" from passing as a folder inside
// "/a/Work/". Empty text stays empty, which the callers test for.
QString NormalizaPasta(const QString& pasta)
{
    QString p = pasta.trimmed();
    p.replace(u'\\', u'/');
    return p.isEmpty() ? p : IncluiBarra(QDir::cleanPath(p));
}

// A path from another system's settings ("C:/Larivesco/Work/") is no relative one.
bool Relativa(const QString& pasta)
{
    // Where absolute paths begin with a slash, QDir::isRelativePath takes a drive letter for a
    // relative path, hence the extra pattern. It expects backslashes already turned, as
    // NormalizaPasta does.
    static const QRegularExpression unidade(QStringLiteral("^[A-Za-z]:/"));
    return QDir::isRelativePath(pasta) && !unidade.match(pasta).hasMatch();
}

// A folder that holds the program's settings is a working folder.
bool EhPastaDeTrabalho(const QString& pasta)
{
    // The file name is appended directly, so pasta must end in a slash. A relative path is refused
    // because it would be looked up in the current directory.
    return !Relativa(pasta) && QFileInfo::exists(pasta + QStringLiteral("uxPreferences.ini"));
}

} // namespace

QString PastaParaPreferencia(const QString& pasta)
{
    const QString p = NormalizaPasta(pasta), corrente = NormalizaPasta(PastaCorrente);
    if (p.isEmpty() || Relativa(p) || corrente.isEmpty()) return p;
    // With "/home/u/App/" as working folder, "/home/u/App/Work/" is stored as "Work/". The working
    // folder itself keeps its full path, since its relative text would be empty and an empty
    // setting means the default.
    if (p.startsWith(corrente) && p.size() > corrente.size()) return p.mid(corrente.size());
    return p;
}

QString PastaDaPreferencia(const QString& valor, const QString& padrao)
{
    // The cases run from certain to inferred: empty, relative, inside this working folder, inside
    // another one found on disk, inside a former one known from the settings. A path that fits
    // none is returned as a folder of its own.
    const QString v = NormalizaPasta(valor), corrente = NormalizaPasta(PastaCorrente);
    if (v.isEmpty()) return padrao;
    if (Relativa(v)) return corrente + v;
    if (v.startsWith(corrente)) return v;
    // Inside another working folder (this one's copy, or where it was before a move):
    // the same place here.
    for (QString acima = v;;) {
        // The climb starts at the folder itself, so the nearest working folder wins. If
        // "/old/App/" holds the settings file, "/old/App/Work/2/" becomes "Work/2/" under the
        // present working folder.
        if (EhPastaDeTrabalho(acima)) return corrente + v.mid(acima.size());
        // The slash has to come off first; with it, path() would give the same folder again
        // instead of its parent.
        const QString pai = IncluiBarra(QFileInfo(RemoveBarra(acima)).path());
        // Going on only to a shorter, absolute parent makes the climb end at the root at the
        // latest.
        if (pai.size() >= acima.size() || Relativa(pai)) break;
        acima = pai;
    }
    // A working folder moved away leaves nothing behind, but its settings still say
    // where it was: the Work and Temp folders that its first start wrote side by side.
    DefineUxPreferences();
    QString work, temp;
    LeIni(ArquivoUxPreferences, QStringLiteral("Interface"), QStringLiteral("Work Folder"), work, QString());
    LeIni(ArquivoUxPreferences, QStringLiteral("Interface"), QStringLiteral("Download Folder"), temp, QString());
    work = NormalizaPasta(work);
    temp = NormalizaPasta(temp);
    // Cutting five characters removes "Work/" and keeps the slash before it: "/old/App/Work/"
    // gives "/old/App/".
    const QString antiga = work.endsWith(QStringLiteral("/Work/")) ? work.chopped(5) : QString();
    // Both settings must point to the same parent, because a Work folder alone may be one the user
    // picked. Once they agree, the part of v below antiga is placed under the present working
    // folder.
    if (!antiga.isEmpty() && temp == antiga + QStringLiteral("Temp/") && v.startsWith(antiga) && antiga != corrente)
        return corrente + v.mid(antiga.size());
    return v;
}

QString LePastaPreferencia(const QString& chave, const QString& padrao)
{
    return PastaDaPreferencia(LePreferencia(QStringLiteral("Interface"), chave), padrao);
}

void RecuperaBaseDados(QString& caminho)
{
    DefineAnydac();
    QString conexao;
    LeIni(ArquivoAnydac, QStringLiteral("Firebird"), QStringLiteral("ConnectionName"), conexao, QString());
    // Cleared before the early return, so that no earlier path survives. ConnectionName names
    // another section of the same file, and that section's Database entry is the path; without
    // either the result is empty.
    caminho.clear();
    if (conexao.trimmed().isEmpty()) return;
    LeIni(ArquivoAnydac, conexao, QStringLiteral("Database"), caminho, QString());
}

namespace {
// Stays set until LimpaTerminoSolicitado, so start-up code can ask for it before the queued quit
// has run.
bool gTerminoSolicitado = false;
}

void TerminaAplicacao()
{
    gTerminoSolicitado = true;
    // Queued because quit() has no effect before the event loop runs; the call waits and is
    // carried out once the loop starts. Without an application object only the flag is set.
    if (QCoreApplication::instance())
        QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
}

bool TerminoSolicitado() { return gTerminoSolicitado; }
void LimpaTerminoSolicitado() { gTerminoSolicitado = false; }

bool FechaJanelas()
{
    // Forms with these object names stay open.
    static const QStringList poupadas = {QStringLiteral("fxPreferences"), QStringLiteral("fzPreferences"),
                                         QStringLiteral("fPreferences"), QStringLiteral("fWelcome")};
    // The list is complete before the first close, since closing changes the set of windows being
    // walked. QPointer is needed because closing one form may delete another in the list; that one
    // then reads as null and is skipped.
    QList<QPointer<QWidget>> formularios;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (qobject_cast<QMainWindow*>(w)) {
            // Children of the frame are forms too, but not the frame itself.
            for (QMdiSubWindow* sub : w->findChildren<QMdiSubWindow*>())
                if (sub->widget()) formularios << sub->widget();
            continue;
        }
        // Hidden windows are left alone.
        if (w->isWindow() && w->isVisible()) formularios << w;
    }
    for (const auto& f : formularios) {
        if (!f || poupadas.contains(f->objectName())) continue;
        f->close();
    }
    return true;
}

bool FinalizaProcesso(const QString& executavel)
{
    const pid_t eu = getpid();
    const uid_t usuario = getuid();
    bool resultado = false;
    // This process is only noted in the loop and ended after it; ending it on the spot would leave
    // the remaining copies running.
    bool euTambem = false;
    // Only copies of this program may be ended, never another program's processes.
    const QString proprio = CaminhoExecutavel();
    // The argument may be a bare file name or a full path, compared without regard to case. As
    // only the running program's own name gets past this test, the scan normally meets this
    // process too, and the call then does not return.
    if (QFileInfo(proprio).fileName().compare(executavel, Qt::CaseInsensitive) != 0 &&
        proprio.compare(executavel, Qt::CaseInsensitive) != 0)
        return false;
    const QDir proc(QStringLiteral("/proc"));
    for (const QString& entrada : proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool ok = false;
        const pid_t pid = pid_t(entrada.toInt(&ok));
        // Entries of /proc that are not numbers are no processes.
        if (!ok) continue;
        const QFileInfo dono(QStringLiteral("/proc/%1").arg(pid));
        if (dono.ownerId() != usuario) continue;
        const QString caminho = ExecutavelDoProcesso(entrada);
        // Empty when the process has ended meanwhile or its link cannot be read.
        if (caminho.isEmpty()) continue;
        const QString nome = QFileInfo(caminho).fileName();
        if (nome.compare(executavel, Qt::CaseInsensitive) != 0 &&
            caminho.compare(executavel, Qt::CaseInsensitive) != 0)
            continue;
        if (pid == eu) { euTambem = true; continue; }
        resultado = (kill(pid, SIGKILL) == 0);
    }
    if (euTambem) {
        // _exit runs no destructors or exit handlers and does not flush the C streams, so they are
        // flushed by hand.
        fflush(nullptr);
        _exit(0);
    }
    return resultado;
}

// ---- TbsFileVersion ----

TbsFileVersion::TbsFileVersion()
{
    prvFileName = CaminhoExecutavel();
    // Needs prvFileName set, because the getters called without a file name compare that one with
    // the running program.
    GetFileResources();
}

void TbsFileVersion::SetFileName(const QString& nome)
{
    // A blank name goes back to the running program. The values already stored do not change until
    // GetFileResources or a getter is called.
    prvFileName = nome.trimmed().isEmpty() ? CaminhoExecutavel() : nome;
}

bool TbsFileVersion::EhProprio(const QString& arquivo) const
{
    const QString a = arquivo.trimmed().isEmpty() ? prvFileName : arquivo;
    // The comparison as text holds even when the file is gone; the canonical one resolves links
    // and relative names. canonicalFilePath is empty for a missing file, so an empty own path must
    // be ruled out or it would match.
    const QString proprio = CaminhoExecutavel();
    // The running program keeps its values also when its file was replaced.
    return !proprio.isEmpty() && (a == proprio || QFileInfo(a).canonicalFilePath() == proprio);
}

QString TbsFileVersion::GetValue(const QString& arquivo, const QString& chave)
{
    if (!EhProprio(arquivo)) return {};
    // Keys are compared exactly, with case. An unknown key gives an empty text, just as another
    // file does.
    static const std::pair<const char*, const char*> valores[] = {
        {"CompanyName", LV_COMPANY_NAME}, {"FileDescription", LV_FILE_DESCRIPTION},
        {"FileVersion", LV_FILE_VERSION}, {"InternalName", LV_INTERNAL_NAME},
        {"LegalCopyright", LV_LEGAL_COPYRIGHT}, {"LegalTrademarks", LV_LEGAL_TRADEMARKS},
        {"OriginalFilename", LV_ORIGINAL_FILENAME}, {"ProductName", LV_PRODUCT_NAME},
        {"ProductVersion", LV_PRODUCT_VERSION}, {"Comments", LV_COMMENTS},
        {"ReleaseDate", LV_RELEASE_DATE}, {"Splash", LV_SPLASH}, {"HelpTitle", LV_HELP_TITLE}};
    for (const auto& [k, v] : valores)
        if (chave == QLatin1String(k)) return QString::fromUtf8(v);
    return {};
}

void TbsFileVersion::GetFileResources(const QString& arquivo)
{
    // Each getter stores its own result, so for another file these properties are all emptied.
    // Version and its four numbers are set by GetFileVersionEx alone.
    GetCompanyName(arquivo);
    GetFileDescription(arquivo);
    GetFileVersion(arquivo);
    GetInternalName(arquivo);
    GetLegalCopyright(arquivo);
    GetLegalTrademarks(arquivo);
    GetOriginalFilename(arquivo);
    GetProductName(arquivo);
    GetProductVersion(arquivo);
    GetComments(arquivo);
}

// One name serves as method suffix, property and key: Comments makes GetComments, which reads the
// key "Comments" into the property Comments. A name without an entry in GetValue's table would
// still compile and read as empty.
#define LV_LEITURA(Nome)                                                   \
    QString TbsFileVersion::Get##Nome(const QString& arquivo)              \
    {                                                                      \
        return Nome = GetValue(arquivo, QStringLiteral(#Nome));            \
    }
LV_LEITURA(CompanyName)
LV_LEITURA(FileDescription)
LV_LEITURA(FileVersion)
LV_LEITURA(InternalName)
LV_LEITURA(LegalCopyright)
LV_LEITURA(LegalTrademarks)
LV_LEITURA(OriginalFilename)
LV_LEITURA(ProductName)
LV_LEITURA(ProductVersion)
LV_LEITURA(Comments)
#undef LV_LEITURA

bool TbsFileVersion::GetFileVersionEx(const QString& arquivo)
{
    // Reset first, so that a call for another file does not leave the numbers of an earlier one
    // standing.
    Major = Minor = Release = Build = 0;
    Version.clear();
    if (!EhProprio(arquivo)) return false;
    Major = LV_VERSION_MAJOR;
    Minor = LV_VERSION_MINOR;
    Release = LV_VERSION_RELEASE;
    Build = LV_VERSION_BUILD;
    // Three parts only; the build number is found in Build.
    Version = QStringLiteral("%1.%2.%3").arg(Major).arg(Minor).arg(Release);
    return true;
}
