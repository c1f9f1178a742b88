#include "manualajuda.h"
#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QSet>
#include <QTextDocument>

// The pages live in a static library: their resource must be registered by hand.
static void RegistraRecursosManual()
{
    Q_INIT_RESOURCE(ajuda);
    Q_INIT_RESOURCE(figuras);
}

namespace {

const QString kPasta = QStringLiteral(":/ajuda/");
// The text's width on an A4 sheet with the PDF's margins, in the pixels pages are
// laid out in.
constexpr int kLarguraImpressa = 500;

QString LeRecurso(const QString& nome)
{
    QFile f(kPasta + nome);
    if (!f.open(QIODevice::ReadOnly)) return QString();
    return QString::fromUtf8(f.readAll());
}

QString Titulo(const QString& html)
{
    static const QRegularExpression re(QStringLiteral("<title>(.*?)</title>"),
                                       QRegularExpression::DotMatchesEverythingOption |
                                           QRegularExpression::CaseInsensitiveOption);
    return re.match(html).captured(1).simplified();
}

QList<int> Contextos(const QString& html)
{
    static const QRegularExpression re(QStringLiteral("<meta\\s+name=\"contexto\"\\s+content=\"([^\"]*)\""),
                                       QRegularExpression::CaseInsensitiveOption);
    QList<int> r;
    for (const QString& parte : re.match(html).captured(1).split(u',', Qt::SkipEmptyParts)) {
        bool ok = false;
        const int n = parte.trimmed().toInt(&ok);
        if (ok) r << n;
    }
    return r;
}

QString Corpo(const QString& html)
{
    static const QRegularExpression re(QStringLiteral("<body[^>]*>(.*)</body>"),
                                       QRegularExpression::DotMatchesEverythingOption |
                                           QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = re.match(html);
    return m.hasMatch() ? m.captured(1) : html;
}

} // namespace

TManualAjuda::TManualAjuda()
{
    RegistraRecursosManual();

    // The contents: one page a line, two blanks of indent per level, "#" comments.
    QStringList ordem;
    for (const QString& linha : LeRecurso(QStringLiteral("sumario.txt")).split(u'\n')) {
        const QString nome = linha.trimmed();
        if (nome.isEmpty() || nome.startsWith(u'#')) continue;
        int brancos = 0;
        while (brancos < linha.size() && linha.at(brancos) == u' ') ++brancos;
        prvSumario.append({nome, brancos / 2});
        if (!ordem.contains(nome)) ordem << nome;
    }
    // Pages left out of the contents still open by context and by search, after the others.
    QStringList resto = QDir(kPasta).entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name);
    for (const QString& nome : resto)
        if (!ordem.contains(nome)) ordem << nome;

    for (const QString& nome : ordem) {
        if (!QFile::exists(kPasta + nome)) continue;
        PaginaManual p;
        p.Arquivo = nome;
        p.Html = LeRecurso(nome);
        p.Titulo = Titulo(p.Html);
        p.Contextos = Contextos(p.Html);
        QTextDocument doc;
        doc.setHtml(p.Html);
        p.Texto = doc.toPlainText();
        prvPaginas.append(std::move(p));
    }
}

const TManualAjuda& TManualAjuda::Manual()
{
    static const TManualAjuda m;
    return m;
}

QUrl TManualAjuda::Endereco(const QString& arquivo) { return QUrl(QStringLiteral("qrc:/ajuda/") + arquivo); }

QString TManualAjuda::ArquivoDoEndereco(const QUrl& endereco)
{
    if (endereco.isRelative()) return endereco.path().section(u'/', -1);
    if (endereco.scheme() == QLatin1String("qrc") && endereco.path().startsWith(QLatin1String("/ajuda/")))
        return endereco.path().mid(7);
    return QString();
}

const PaginaManual* TManualAjuda::Pagina(const QString& arquivo) const
{
    for (const PaginaManual& p : prvPaginas)
        if (p.Arquivo == arquivo) return &p;
    return nullptr;
}

QString TManualAjuda::PaginaDoContexto(int contexto) const
{
    if (contexto != 0 && contexto != 10)
        for (const PaginaManual& p : prvPaginas)
            if (p.Contextos.contains(contexto)) return p.Arquivo;
    return PaginaInicial();
}

bool TManualAjuda::TemPagina(int contexto) const
{
    for (const PaginaManual& p : prvPaginas)
        if (p.Contextos.contains(contexto)) return true;
    return false;
}

QString TManualAjuda::Normaliza(const QString& texto)
{
    const QString decomposto = texto.normalized(QString::NormalizationForm_D);
    QString r;
    r.reserve(decomposto.size());
    for (const QChar c : decomposto)
        if (c.category() != QChar::Mark_NonSpacing) r += c;
    return r.toCaseFolded();
}

QStringList TManualAjuda::Pesquisa(const QString& consulta) const
{
    const QStringList palavras = Normaliza(consulta).split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    QStringList r;
    if (palavras.isEmpty()) return r;
    for (const PaginaManual& p : prvPaginas) {
        const QString texto = Normaliza(p.Titulo + u'\n' + p.Texto);
        bool todas = true;
        for (const QString& w : palavras) todas = todas && texto.contains(w);
        if (todas) r << p.Arquivo;
    }
    return r;
}

QStringList TManualAjuda::Ligacoes(const QString& arquivo) const
{
    static const QRegularExpression re(QStringLiteral("href=\"([^\"]*)\""), QRegularExpression::CaseInsensitiveOption);
    QStringList r;
    const PaginaManual* p = Pagina(arquivo);
    if (!p) return r;
    for (auto it = re.globalMatch(p->Html); it.hasNext();) {
        const QString alvo = it.next().captured(1).section(u'#', 0, 0);
        if (!alvo.isEmpty() && !r.contains(alvo)) r << alvo;
    }
    return r;
}

QString TManualAjuda::EstiloPadrao()
{
    return QStringLiteral("body { font-family: sans-serif; }"
                          "h1 { color: #1f3d7a; font-size: x-large; }"
                          "h2 { color: #1f3d7a; font-size: large; }"
                          "th { background-color: #e4eaf4; }"
                          "pre { background-color: #f2f2f2; }");
}

QString TManualAjuda::HtmlCompleto() const
{
    const PaginaManual* inicio = Pagina(PaginaInicial());
    QString r = QStringLiteral("<html><head><meta charset=\"utf-8\"><title>") +
                (inicio ? inicio->Titulo : QString()) + QStringLiteral("</title></head><body>");
    bool primeira = true;
    for (const PaginaManual& p : prvPaginas) {
        QString corpo = Corpo(p.Html);
        // The pictures are named from the page's folder, and the whole has none;
        // on paper they are held to the width of the text.
        static const QRegularExpression figura(QStringLiteral("<img([^>]*)\\ssrc=\"([^\"]+)\""),
                                               QRegularExpression::CaseInsensitiveOption);
        QString comFiguras;
        qsizetype ate = 0;
        for (auto it = figura.globalMatch(corpo); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            const QString src = m.captured(2);
            const bool daPagina = !src.contains(u':');
            QString tag = QStringLiteral("<img") + m.captured(1) + QStringLiteral(" src=\"") +
                          (daPagina ? QStringLiteral("qrc:/ajuda/") : QString()) + src + u'"';
            const QSize tamanho = daPagina ? QImage(QStringLiteral(":/ajuda/") + src).size() : QSize();
            if (tamanho.width() > kLarguraImpressa)
                tag += QStringLiteral(" width=\"%1\" height=\"%2\"")
                           .arg(kLarguraImpressa)
                           .arg(tamanho.height() * kLarguraImpressa / tamanho.width());
            comFiguras += corpo.mid(ate, m.capturedStart() - ate) + tag;
            ate = m.capturedEnd();
        }
        corpo = comFiguras + corpo.mid(ate);
        // Each page from a new sheet; a link between pages means nothing on paper.
        if (!primeira)
            corpo.replace(QStringLiteral("<h1>"), QStringLiteral("<h1 style=\"page-break-before: always\">"));
        primeira = false;
        r += corpo;
    }
    return r + QStringLiteral("</body></html>");
}
