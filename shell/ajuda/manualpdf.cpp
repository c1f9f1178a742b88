#include "manualpdf.h"
#include "shell/principal/abertura.h"
#include "shell/ajuda/manualajuda.h"
#include "core/base/global.h"
#include "platform/excecao.h"
#include "platform/seam.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTextDocument>
#include <QVersionNumber>

namespace {

// The writer names itself in the file's information dictionary as
// "<product> - manual (<release>)", which is read back.
const QString kMarca = QStringLiteral(" - manual (%1)");

QString Produtor()
{
    const QString produto = AppProductName.isEmpty() ? QStringLiteral("LARIVESCO") : AppProductName;
    return produto + kMarca.arg(AppProductVersion);
}

// The literal string that follows a key ("/Creator (...)"): escapes undone, UTF-16
// when it starts with the byte-order mark.
QString TextoLiteralPDF(const QByteArray& dados, const QByteArray& chave)
{
    qsizetype i = dados.lastIndexOf(chave + " (");
    if (i < 0) return QString();
    i += chave.size() + 2;
    QByteArray bruto;
    int nivel = 1;
    while (i < dados.size()) {
        char c = dados.at(i++);
        if (c == '\\' && i < dados.size()) {
            const char e = dados.at(i++);
            switch (e) {
            case 'n': bruto += '\n'; break;
            case 'r': bruto += '\r'; break;
            case 't': bruto += '\t'; break;
            case 'b': bruto += '\b'; break;
            case 'f': bruto += '\f'; break;
            default:
                if (e >= '0' && e <= '7') {
                    int v = e - '0';
                    for (int n = 0; n < 2 && i < dados.size() && dados.at(i) >= '0' && dados.at(i) <= '7'; ++n)
                        v = v * 8 + (dados.at(i++) - '0');
                    bruto += char(v);
                } else {
                    bruto += e;
                }
            }
            continue;
        }
        if (c == '(') ++nivel;
        if (c == ')' && --nivel == 0) break;
        bruto += c;
    }
    if (bruto.startsWith("\xfe\xff")) {
        QString r;
        for (qsizetype k = 2; k + 1 < bruto.size(); k += 2)
            r += QChar(char16_t((uchar(bruto.at(k)) << 8) | uchar(bruto.at(k + 1))));
        return r;
    }
    return QString::fromLatin1(bruto);
}

// The pages' pictures are carried in the executable; a plain document reads
// only files.
class DocumentoManual : public QTextDocument {
protected:
    QVariant loadResource(int tipo, const QUrl& nome) override
    {
        if (nome.scheme() == QLatin1String("qrc")) {
            QFile f(u':' + nome.path());
            if (f.open(QIODevice::ReadOnly)) return f.readAll();
        }
        return QTextDocument::loadResource(tipo, nome);
    }
};

} // namespace

QString VersaoManualPDF(const QString& arquivo)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly)) return QString();
    static const QRegularExpression re(QStringLiteral(" - manual \\(([0-9.]+)\\)$"));
    return re.match(TextoLiteralPDF(f.readAll(), "/Creator")).captured(1);
}

bool ManualPDFDesatualizado(const QString& arquivo)
{
    const QString versao = VersaoManualPDF(arquivo);
    if (versao.isEmpty()) return true;
    return QVersionNumber::fromString(versao) < QVersionNumber::fromString(AppProductVersion);
}

void EscreveManualPDF(const QString& arquivo)
{
    const QString falha = QStringLiteral("Erro ao gravar o manual \"%1\"!").arg(QDir::toNativeSeparators(arquivo));
    QDir().mkpath(QFileInfo(arquivo).absolutePath());
    QSaveFile saida(arquivo);
    if (!saida.open(QIODevice::WriteOnly)) throw Exception(falha + u'\n' + saida.errorString());
    const TManualAjuda& manual = TManualAjuda::Manual();
    const PaginaManual* inicio = manual.Pagina(TManualAjuda::PaginaInicial());
    {
        QPdfWriter pdf(&saida);
        pdf.setCreator(Produtor());
        pdf.setTitle(inicio ? inicio->Titulo : QString());
        pdf.setResolution(300);
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(18, 18, 18, 18),
                                      QPageLayout::Millimeter));
        DocumentoManual doc;
        doc.setDefaultStyleSheet(TManualAjuda::EstiloPadrao());
        doc.setHtml(manual.HtmlCompleto());
        doc.print(&pdf);
    }
    if (!saida.commit()) throw Exception(falha + u'\n' + saida.errorString());
}

bool AbreManualPDF(const QString& arquivo)
{
    if (ManualPDFDesatualizado(arquivo)) {
        try {
            EscreveManualPDF(arquivo);
        } catch (const std::exception& e) {
            plat::seam().Mensagem({plat::TipoDialogo::Erro, QString(), TextoExcecao(e), plat::mbOK, plat::mbOK});
            // An older copy (a shared folder this user cannot write) still serves.
            if (!QFileInfo::exists(arquivo)) return false;
        }
    }
    return AbreArquivoSistema(QFileInfo(arquivo).absoluteFilePath());
}
