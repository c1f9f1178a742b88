/*
 * Runs command-line readers on the written files and returns what they print; every query goes
 * through SaidaPrograma, which waits up to a minute and passes on standard output alone.
 */
#include "poppler.h"
#include "platform/cp1252.h"
#include <QProcess>
#include <QRegularExpression>

QString SaidaPrograma(const QString& programa, const QStringList& args, int* codigo)
{
    QProcess p;
    p.start(programa, args);
    p.waitForFinished(60000);
    // A crashed program gives -1, so its partial exit code is never taken for success.
    if (codigo) *codigo = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    // unrtf writes the document's own Windows-1252 bytes.
    return DecodificaTexto(p.readAllStandardOutput());
}

int PaginasPdf(const QString& arquivo)
{
    int codigo = 0;
    const QString s = SaidaPrograma(QStringLiteral("pdfinfo"), {arquivo}, &codigo);
    const auto m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(s);
    // Both are needed: a clean exit and a page count in the output.
    return codigo == 0 && m.hasMatch() ? m.captured(1).toInt() : -1;
}

QString TextoPdf(const QString& arquivo, int primeira, int ultima)
{
    QStringList args{QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8")};
    if (primeira > 0) args << QStringLiteral("-f") << QString::number(primeira);
    if (ultima > 0) args << QStringLiteral("-l") << QString::number(ultima);
    // The final "-" sends the text to standard output instead of a file.
    args << arquivo << QStringLiteral("-");
    return SaidaPrograma(QStringLiteral("pdftotext"), args);
}

QString FontesPdf(const QString& arquivo) { return SaidaPrograma(QStringLiteral("pdffonts"), {arquivo}); }

bool PdfLegivelCom(const QString& arquivo, const QString& texto)
{
    return PaginasPdf(arquivo) > 0 && TextoPdf(arquivo).contains(texto);
}
