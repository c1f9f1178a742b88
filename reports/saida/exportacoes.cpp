/*
 * Runs an export from choosing the file name to opening the result. The shared routine settles the
 * path, creates the folder and obtains the pages, then hands them to the filter's own Escreve, so
 * a new format supplies only its extension, dialog filter and writer.
 */
#include "reports/saida/exportacoes.h"
#include "core/base/arquivos.h"
#include "reports/motor/relatorio.h"
#include "core/base/global.h"
#include "platform/excecao.h"
#include "platform/seam.h"
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QProgressDialog>
#include <memory>

namespace rk {

bool TemTela()
{
    return qobject_cast<QApplication*>(QCoreApplication::instance()) && QGuiApplication::primaryScreen()
           && QGuiApplication::platformName() != QLatin1String("offscreen")
           && QGuiApplication::platformName() != QLatin1String("minimal");
}

QString Exportacao::Exporta(Report& r)
{
    // An empty folder stays empty; adding the slash would turn it into the root folder.
    const QString pasta = DefaultPath.isEmpty() || DefaultPath.endsWith(u'/') ? DefaultPath : DefaultPath + u'/';
    QString arquivo = FileName;
    if (ShowDialog) {
        plat::PedidoArquivo p;
        p.titulo = QStringLiteral("Exportar");
        // The file's own folder when the operation named one, else the default.
        const QFileInfo proposto(FileName);
        p.pasta = proposto.isAbsolute() ? proposto.absolutePath() + u'/' : pasta;
        p.filtro = Filtro();
        p.nome = proposto.fileName();
        arquivo = plat::seam().SalvaArquivo(p);
        if (arquivo.isEmpty()) return {};
        // With the PDF filter a typed "nota" becomes "nota.pdf", while a name that has a suffix
        // keeps it.
        if (QFileInfo(arquivo).suffix().isEmpty()) arquivo += Extensao();
    } else if (!arquivo.isEmpty() && QFileInfo(arquivo).isRelative() && !pasta.isEmpty()) {
        arquivo = pasta + arquivo;
    }
    // A name made of the extension alone would be a hidden file in whatever folder is current.
    if (QFileInfo(arquivo).completeBaseName().trimmed().isEmpty())
        throw Exception(QStringLiteral("Erro ao exportar: arquivo não informado"));
    QDir().mkpath(QFileInfo(arquivo).absolutePath());

    // Asked for only now, so cancelling the dialog costs no page preparation.
    const Preparado& paginas = r.paginas();
    std::unique_ptr<QProgressDialog> janela;
    Progresso progresso;
    if (ShowProgress && TemTela()) {
        // The null button text leaves the window without a cancel button.
        janela = std::make_unique<QProgressDialog>(QStringLiteral("Exportando %1...").arg(QFileInfo(arquivo).fileName()),
                                                   QString(), 0, paginas.Paginas());
        janela->setWindowTitle(AppProductName);
        janela->setMinimumDuration(300);
        // The callback refers to the local window, so the writer must not keep it after returning.
        progresso = [&janela](int feito, int total) {
            janela->setMaximum(total);
            janela->setValue(feito);
        };
    }
    Escreve(paginas, arquivo, {AppProductName, AppProductName}, progresso);
    // The progress window goes before the document opens.
    janela.reset();
    if (OpenAfterExport) AbreArquivoGravado(arquivo, QStringLiteral("Documento gravado"));
    return arquivo;
}

} // namespace rk
