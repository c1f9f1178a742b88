/*
 * Looks for a newer release on the developer's site and installs a downloaded package.
 * VerificaNovaVersao reads the internet settings, fetches a small description file and fills
 * InformacaoVersao, from which HaNovaVersaoPrincipal decides whether there is something to offer.
 * ArquivosDaEdicao gives the package and installer names of an edition. ExecutaInstalador then
 * unpacks the package with ExtraiPacote, starts the installer and ends this program. The site and
 * the switch that disables access are process-wide values, refreshed from the preferences file at
 * each check.
 */
#include "atualizacao.h"
#include "core/base/arquivos.h"
#include "core/versao/download.h"
#include "core/base/global.h"
#include "core/base/ini.h"
#include "platform/excecao.h"
#include "platform/seam.h"
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <sys/stat.h>
#include <zip.h>

// Reset at the start of each check and filled only after a complete download, so a disabled or
// failed check leaves no data of an earlier one.
TInformacaoVersao InformacaoVersao;
const QString SiteDesenvolvedorPadrao = QStringLiteral("download.kpsoft.com.br");
const QString ArquivoDescricaoVersao = QStringLiteral("ProductVersion.txt");
const qint64 TamanhoMaximoDescricao = 1024 * 1024;

namespace {

// A static inside the function exists from its first use, whatever the order in which other global
// objects are built.
std::function<bool(const QString&)>& Finalizacao()
{
    static std::function<bool(const QString&)> f;
    return f;
}

// Trims before looking for the slash, so a trailing space does not hide it, and again after
// removing it.
QString RemoveBarraFinal(QString s)
{
    s = s.trimmed();
    if (s.endsWith(u'/') || s.endsWith(u'\\')) s.chop(1);
    return s.trimmed();
}

// The library's reason, said in Portuguese for the user.
QString MotivoZip(int codigo)
{
    switch (codigo) {
    case ZIP_ER_NOZIP: return QStringLiteral("o arquivo não é um pacote zip");
    case ZIP_ER_INCONS:
    case ZIP_ER_CRC:
    case ZIP_ER_ZLIB:
    case ZIP_ER_EOF:
    case ZIP_ER_COMPRESSED_DATA: return QStringLiteral("o pacote está danificado");
    case ZIP_ER_MULTIDISK: return QStringLiteral("pacotes em vários volumes não são aceitos");
    case ZIP_ER_COMPNOTSUPP: return QStringLiteral("método de compactação não suportado");
    case ZIP_ER_ENCRNOTSUPP:
    case ZIP_ER_NOPASSWD:
    case ZIP_ER_WRONGPASSWD: return QStringLiteral("o pacote está protegido por senha");
    case ZIP_ER_OPEN:
    case ZIP_ER_NOENT: return QStringLiteral("não foi possível abrir o pacote");
    case ZIP_ER_READ:
    case ZIP_ER_SEEK: return QStringLiteral("erro de leitura do pacote");
    case ZIP_ER_MEMORY: return QStringLiteral("memória insuficiente");
    default: return QStringLiteral("falha na leitura do pacote (código %1)").arg(codigo);
    }
}

// Deepest part of the path that exists, resolved through links.
QString CaminhoReal(QString caminho)
{
    // Climbs one folder at a time: for /p/a/b with only /p present it resolves /p. The comparison
    // with the parent ends the loop at the top, where a path is its own parent.
    while (!QFileInfo::exists(caminho)) {
        const QString acima = QFileInfo(caminho).path();
        if (acima == caminho) break;
        caminho = acima;
    }
    return QFileInfo(caminho).canonicalFilePath();
}

void Avisa(const QString& texto)
{
    plat::seam().Mensagem({plat::TipoDialogo::Aviso, QString(), texto, plat::mbOK, plat::mbOK});
}

} // namespace

void LeConfiguracaoInternet()
{
    DefineUxPreferences();
    const QString secao = QStringLiteral("Internet");
    LeIni(ArquivoUxPreferences, secao, QStringLiteral("Site Desenvolvedor"), SiteDesenvolvedor,
          SiteDesenvolvedorPadrao);
    LeIni(ArquivoUxPreferences, secao, QStringLiteral("Desabilitar Acesso"), DesabilitarAcesso,
          QStringLiteral("N"));
    // The check compares with a capital S, so a lower-case "s" typed in the file counts too.
    DesabilitarAcesso = DesabilitarAcesso.toUpper();
    // Writing both values back puts the keys in the preferences file even when the defaults were
    // used, where the user can find and edit them.
    GravaIni(ArquivoUxPreferences, secao, QStringLiteral("Site Desenvolvedor"), SiteDesenvolvedor);
    GravaIni(ArquivoUxPreferences, secao, QStringLiteral("Desabilitar Acesso"), DesabilitarAcesso);
}

QString EnderecoDownload(const QString& arquivo)
{
    // The scheme is taken off and put back in lower case, and a site without one gets http. The
    // slash goes first, so a site "host/" and a file "a.txt" end in host/download/a.txt.
    QString site = RemoveBarraFinal(SiteDesenvolvedor);
    QString esquema = QStringLiteral("http://");
    if (site.startsWith(QLatin1String("https://"), Qt::CaseInsensitive)) {
        esquema = QStringLiteral("https://");
        site.remove(0, 8);
    } else if (site.startsWith(QLatin1String("http://"), Qt::CaseInsensitive)) {
        site.remove(0, 7);
    }
    return esquema + site + QStringLiteral("/download/") + arquivo;
}

void VerificaNovaVersao()
{
    InformacaoVersao = TInformacaoVersao();
    LeConfiguracaoInternet();
    if (DesabilitarAcesso == QLatin1String("S")) return;

    const QString destino = PastaWork + ArquivoDescricaoVersao;
    // The offer window builds its address from the process-wide value.
    SiteDesenvolvedor = RemoveBarraFinal(SiteDesenvolvedor);
    const QUrl url(EnderecoDownload(ArquivoDescricaoVersao));
    if (!url.isValid()) return;

    // An old copy must go before the download, or it could be read as the new announcement.
    QFile::remove(destino);
    DownloadHttp d;
    // The start-up waits for this check: it gives up within the connection and
    // read limits together, and an announcement is a few lines.
    d.TempoTotal = d.TempoConexao + d.TempoLeitura;
    d.TamanhoMaximo = TamanhoMaximoDescricao;
    const ResultadoDownload r = d.ParaArquivo(url, destino);
    if (!r.Ok() || !QFileInfo::exists(destino)) return;

    TInformacaoVersao info;
    info.OldProductVersion = AppProductVersion;
    // The section is the one named after this program's AppFileDescription. The key "Release"
    // fills NewProductVersion and "Version" fills FileVersion. A missing key gives "0", which
    // HaNovaVersaoPrincipal takes as no offer.
    LeIni(destino, AppFileDescription, QStringLiteral("Release"), info.NewProductVersion, QStringLiteral("0"));
    LeIni(destino, AppFileDescription, QStringLiteral("Version"), info.FileVersion, QStringLiteral("0"));
    LeIni(destino, AppFileDescription, QStringLiteral("Date"), info.ReleaseDate, QStringLiteral("0"));
    QFile::remove(destino);
    InformacaoVersao = info;
}

// Compares part by part, a missing or blank part counting as 0: "1.10" is above "1.9", and "1.2"
// equals "1.2.0". When either part is not a number, the two are compared as text, so "2.0" is
// below "2.0.beta". Returns -1, 0 or 1.
int ComparaVersoes(const QString& a, const QString& b)
{
    const QStringList pa = a.trimmed().split(u'.'), pb = b.trimmed().split(u'.');
    for (qsizetype i = 0; i < qMax(pa.size(), pb.size()); ++i) {
        const QString x = i < pa.size() ? pa[i].trimmed() : QString();
        const QString y = i < pb.size() ? pb[i].trimmed() : QString();
        bool okx = true, oky = true;
        const qlonglong nx = x.isEmpty() ? 0 : x.toLongLong(&okx);
        const qlonglong ny = y.isEmpty() ? 0 : y.toLongLong(&oky);
        if (okx && oky) {
            if (nx != ny) return nx < ny ? -1 : 1;
        } else if (const int c = QString::compare(x, y); c != 0) {
            return c < 0 ? -1 : 1;
        }
    }
    return 0;
}

// Takes the number before the first dot, or the whole text without one: "12.3.1" gives 12. On
// failure numero is 0 and the result false.
bool VersaoPrincipal(const QString& versao, int& numero)
{
    const qsizetype ponto = versao.indexOf(u'.');
    bool ok = false;
    numero = (ponto < 0 ? versao : versao.left(ponto)).trimmed().toInt(&ok);
    if (!ok) numero = 0;
    return ok;
}

// Only a higher main number counts: going from 12.9 to 13.0 is offered, from 12.9 to 12.10 is not.
bool HaNovaVersaoPrincipal(const TInformacaoVersao& info)
{
    if (info.NewProductVersion == QLatin1String("0")) return false;
    int antiga = 0, nova = 0;
    // A release that is not a number offers nothing.
    if (!VersaoPrincipal(info.OldProductVersion, antiga) || !VersaoPrincipal(info.NewProductVersion, nova))
        return false;
    return antiga < nova;
}

// The edition name must match exactly, case included; otherwise the result is false and both
// outputs keep their values.
bool ArquivosDaEdicao(const QString& edicao, QString& pacote, QString& instalador)
{
    if (edicao == QLatin1String("Larivesco14Pro")) {
        pacote = QStringLiteral("Larivesco14Pro.zip");
        instalador = QStringLiteral("Setup-Larivesco14ProServidor.exe");
        return true;
    }
    if (edicao == QLatin1String("Larivesco14")) {
        pacote = QStringLiteral("Larivesco14.zip");
        instalador = QStringLiteral("Setup-Larivesco14.exe");
        return true;
    }
    return false;
}

// Works in two passes: the first checks the name and destination of every entry, the second
// writes. A refused name therefore stops the package before anything is written, while a failure
// in the second pass leaves the files already written in place. Returns the cleaned paths of the
// files written, without folders.
QStringList ExtraiPacote(const QString& pacote, const QString& pasta)
{
    const QString nomePacote = QFileInfo(pacote).fileName();
    auto erro = [&](const QString& motivo) {
        return Exception(QStringLiteral("Erro ao descompactar o pacote %1: %2").arg(nomePacote, motivo));
    };
    int codigo = 0;
    zip_t* z = zip_open(QFile::encodeName(pacote).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &codigo);
    if (!z) throw erro(MotivoZip(codigo));
    // Closes the package on every way out, exceptions included; it was only read, so discarding
    // loses nothing.
    struct Fecha {
        zip_t* z;
        ~Fecha() { zip_discard(z); }
    } fecha{z};

    // Absolute and without a trailing slash, so the later test against base plus a slash does not
    // take /p/abc for something inside /p/ab.
    const QString base = QDir::cleanPath(QFileInfo(pasta).absoluteFilePath());
    // Links already in the folder must not carry an entry elsewhere.
    const QString baseReal = QFileInfo(base).canonicalFilePath();
    struct Entrada {
        zip_uint64_t indice;
        QString destino;
        bool pasta;
        mode_t modo;
    };
    std::vector<Entrada> entradas;
    const zip_int64_t total = zip_get_num_entries(z, 0);
    for (zip_int64_t i = 0; i < total; ++i) {
        const char* bruto = zip_get_name(z, zip_uint64_t(i), ZIP_FL_ENC_GUESS);
        if (!bruto) throw erro(MotivoZip(zip_error_code_zip(zip_get_error(z))));
        const QString nome = QString::fromUtf8(bruto);
        QString relativo = nome;
        relativo.replace(u'\\', u'/');
        const bool ehPasta = relativo.endsWith(u'/');
        // Only plain relative names stay inside the folder.
        bool fora = relativo.isEmpty() || relativo.startsWith(u'/') ||
                    (relativo.size() > 1 && relativo[1] == u':');
        for (const QString& parte : relativo.split(u'/'))
            if (parte == QLatin1String("..")) fora = true;
        const QString destino = QDir::cleanPath(base + u'/' + relativo);
        // A "./" entry names the folder itself.
        if (ehPasta && destino == base && !fora) continue;
        if (!destino.startsWith(base + u'/')) fora = true;
        // baseReal is empty when the folder does not exist yet, and then it holds no links to
        // follow.
        if (!fora && !baseReal.isEmpty()) {
            // For a file only the parent folder is resolved, since a link at the file's own place
            // is removed before writing.
            const QString real = CaminhoReal(ehPasta ? destino : QFileInfo(destino).path());
            if (real != baseReal && !real.startsWith(baseReal + u'/')) fora = true;
        }
        if (fora)
            throw Exception(QStringLiteral("O pacote %1 foi recusado: o arquivo \"%2\" ficaria fora da pasta %3.")
                                .arg(nomePacote, nome, QDir::toNativeSeparators(base)));
        zip_uint8_t sistema = 0;
        zip_uint32_t atributos = 0;
        mode_t modo = 0;
        // Packages made on Unix keep the file mode in the upper 16 bits: 0x81ED0000 gives octal
        // 100755, a regular executable file. For other systems modo stays 0 and no execute
        // permission is added.
        if (zip_file_get_external_attributes(z, zip_uint64_t(i), 0, &sistema, &atributos) == 0 &&
            sistema == ZIP_OPSYS_UNIX)
            modo = mode_t(atributos >> 16);
        entradas.push_back({zip_uint64_t(i), destino, ehPasta, modo});
    }

    QStringList gravados;
    for (const Entrada& e : entradas) {
        if (e.pasta) {
            if (!QDir().mkpath(e.destino)) throw erro(QStringLiteral("não foi possível criar a pasta %1").arg(e.destino));
            continue;
        }
        // A package may list a file without an entry for its folder, so the folder is made here
        // too.
        QDir().mkpath(QFileInfo(e.destino).path());
        zip_file_t* f = zip_fopen_index(z, e.indice, 0);
        if (!f) throw erro(MotivoZip(zip_error_code_zip(zip_get_error(z))));
        // A link in the file's place is replaced, never written through.
        if (QFileInfo(e.destino).isSymLink() && !QFile::remove(e.destino)) {
            zip_fclose(f);
            throw erro(QStringLiteral("não foi possível gravar %1").arg(e.destino));
        }
        const auto naoGravou = [&](const QString& motivo) {
            return erro(QStringLiteral("não foi possível gravar %1 (%2)").arg(e.destino, motivo));
        };
        // A file of the folder is replaced only once its new bytes are all on disk.
        GravacaoArquivo saida(e.destino);
        if (!saida.Abre()) {
            zip_fclose(f);
            throw naoGravou(saida.Erro());
        }
        char bloco[65536];
        zip_int64_t lidos = 0;
        // The loop leaves lidos at 0 at the end of the entry, negative after a read failure and
        // positive when a write failed; the code below tells the three apart by it.
        while ((lidos = zip_fread(f, bloco, sizeof bloco)) > 0) {
            if (!saida.Grava(bloco, lidos)) break;
        }
        // The reason must be read before zip_fclose, which frees f.
        const QString falhaLeitura =
            lidos < 0 ? MotivoZip(zip_error_code_zip(zip_file_get_error(f))) : QString();
        zip_fclose(f);
        if (lidos != 0) {
            saida.Cancela();
            if (!falhaLeitura.isEmpty()) throw erro(falhaLeitura);
            throw naoGravou(saida.Erro());
        }
        if (!saida.Conclui()) throw naoGravou(saida.Erro());
        gravados << e.destino;
        // Any execute bit in the stored mode is enough: 0755 makes the file executable for all,
        // 0644 adds nothing to the permissions it has.
        if (S_ISREG(e.modo) && (e.modo & 0111)) {
            QFile::setPermissions(e.destino, QFile::permissions(e.destino) | QFile::ExeOwner |
                                                 QFile::ExeGroup | QFile::ExeOther);
        }
    }
    return gravados;
}

// Replaces the last step of ExecutaInstalador; an empty function brings back FinalizaProcesso.
void DefineFinalizacao(std::function<bool(const QString&)> finaliza) { Finalizacao() = std::move(finaliza); }

// The order matters: windows close only after the package is unpacked and the installer is known
// to be there, and the program ends only after the installer has started. An exception from
// ExtraiPacote reaches the caller with the windows still open.
void ExecutaInstalador(const QString& pacote, const QString& instalador)
{
    const QString indisponivel = QStringLiteral("Programa de instalação não disponível!");
    if (!QFileInfo::exists(pacote)) {
        Avisa(indisponivel);
        return;
    }
    const QString pasta = QFileInfo(pacote).absolutePath() + u'/';
    const QStringList gravados = ExtraiPacote(pacote, pasta);

    const QString programa = pasta + instalador;
    // Without an installer to start, the program must not end; one left in the
    // folder by an earlier package is not this release's.
    if (!gravados.contains(QDir::cleanPath(programa)) || !QFileInfo(programa).isFile()) {
        Avisa(indisponivel);
        return;
    }
    // Needed for packages without Unix modes, whose files come out without execute permission.
    QFile::setPermissions(programa, QFile::permissions(programa) | QFile::ExeOwner | QFile::ExeUser);

    FechaJanelas();
    if (!plat::seam().IniciaProcesso(programa, {}, pasta)) {
        Avisa(indisponivel);
        return;
    }
    const QString executavel = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    // The function set by DefineFinalizacao gets the program's file name without its folder, and
    // its result is not used.
    if (Finalizacao()) Finalizacao()(executavel);
    else FinalizaProcesso(executavel);
}
