/*
 * Parses a report template's text into a Template: page settings, declarations, styles and three
 * trees of No for header, footer and body. DeTexto drives the work in a fixed order: the header
 * comment is read and cut off, then the styles, then the header and footer blocks, and what is
 * left is parsed as the body. Analisador fills the Template it is given by reference, and for an
 * included partial it starts another one on the same Template. Pieces cut from the middle of the
 * text leave their line breaks behind, so error messages can cite the line of the file. Whatever
 * does not parse ends in an Exception.
 */
#include "reports/motor/modelo.h"
#include "platform/excecao.h"
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace rk {

namespace {

// The document itself is depth 0, so partials may nest eight deep; a partial that includes itself,
// directly or through others, ends here instead of recursing forever.
const int ProfundidadeMaxima = 8;

// Being noreturn, it lets callers go on after a failed check as if the check had passed. Lines
// count from 1, and the message shows the file's name without its folder.
[[noreturn]] void Invalido(const QString& arquivo, int linha, const QString& detalhe)
{
    throw Exception(QStringLiteral("Modelo de relatório inválido: %1, linha %2: %3")
                        .arg(QFileInfo(arquivo).fileName()).arg(linha).arg(detalhe));
}

QString LeTexto(const QString& caminho)
{
    QFile f(caminho);
    // The isFile test turns a folder's path into the same "not found" error as a missing file.
    if (caminho.isEmpty() || !QFileInfo(caminho).isFile() || !f.open(QIODevice::ReadOnly))
        throw Exception(QStringLiteral("Modelo de relatório não encontrado: ") + caminho);
    QString t = QString::fromUtf8(f.readAll());
    // A leading byte order mark is not a space, so left in place it would keep Cabecalho from
    // finding the header comment at the start.
    if (t.startsWith(QChar(0xFEFF))) t.remove(0, 1);
    return t;
}

// Accented letters count as letters and a digit may come first. Dots, slashes, blanks and signs
// are refused, which LeReferencia, LeValor and Parcial rely on.
bool EhNome(const QString& s)
{
    if (s.isEmpty()) return false;
    for (QChar c : s)
        if (!(c.isLetterOrNumber() || c == u'_')) return false;
    return true;
}

// Counts the line breaks in the half-open range from ini up to but not including fim, so adjacent
// ranges can be added up without counting a break twice.
int ContaLinhas(const QString& t, int ini, int fim)
{
    int n = 0;
    for (int i = ini; i < fim; ++i)
        if (t.at(i) == u'\n') ++n;
    return n;
}

// Takes the <style> blocks out of a template's text into estilo, leaving their
// line breaks so that the tags after them keep their line numbers.
void ExtraiEstilos(QString& texto, QString& estilo)
{
    // The lazy group ends each block at the nearest closing tag; a greedy one would swallow the
    // HTML between two style blocks.
    static const QRegularExpression re(QStringLiteral("<style[^>]*>(.*?)</style>"),
                                       QRegularExpression::CaseInsensitiveOption |
                                           QRegularExpression::DotMatchesEverythingOption);
    QString r;
    qsizetype fim = 0;
    for (auto it = re.globalMatch(texto); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        // The added line break keeps the last rule of one block apart from the first rule of the
        // next.
        estilo += m.captured(1) + u'\n';
        r += texto.mid(fim, m.capturedStart() - fim);
        r += QString(ContaLinhas(texto, int(m.capturedStart()), int(m.capturedEnd())), u'\n');
        fim = m.capturedEnd();
    }
    // A match ends past position 0, so zero here means that no block was found and the text can
    // stay as it is.
    if (fim == 0) return;
    r += texto.mid(fim);
    texto = r;
}

// Accepts a decimal comma or point, "12,5" as well as "12.5", and reports failure through ok. The
// font size in points is read with it too.
double LeMilimetros(const QString& s, bool& ok)
{
    QString t = s;
    t.replace(u',', u'.');
    return t.toDouble(&ok);
}

// Parser for one file. Cabecalho must run before Tags, since it strips the header comment and
// gives the line number that Tags starts counting from. The Template is held by reference and must
// outlive the parser; sub-parsers for partials add to that same Template.
class Analisador {
public:
    Analisador(Template& t, QString pasta, int profundidade)
        : prvT(t), prvPasta(std::move(pasta)), prvProfundidade(profundidade) {}

    // Removes the header comment from the text and reads it; returns the line
    // where the rest begins.
    int Cabecalho(QString& texto, const QString& arquivo, bool principal)
    {
        int ini = 0;
        while (ini < texto.size() && texto.at(ini).isSpace()) ++ini;
        if (!texto.mid(ini, 6).startsWith(QLatin1String("<!--rk"), Qt::CaseInsensitive)) return 1;
        const int fim = int(texto.indexOf(QLatin1String("-->"), ini));
        if (fim < 0) Invalido(arquivo, 1 + ContaLinhas(texto, 0, ini), QStringLiteral("cabeçalho sem \"-->\""));
        const QString corpo = texto.mid(ini + 6, fim - ini - 6);
        // The first piece of the split is whatever follows the opening mark on its own line, so
        // counting starts at that line. Trimming each piece also drops the CR of a CR LF ending.
        int linha = 1 + ContaLinhas(texto, 0, ini);
        for (const QString& bruta : corpo.split(u'\n')) {
            const QString l = bruta.trimmed();
            if (!l.isEmpty() && !l.startsWith(u'#')) LinhaCabecalho(l, arquivo, linha, principal);
            ++linha;
        }
        const int resto = fim + 3;
        const int linhaResto = 1 + ContaLinhas(texto, 0, resto);
        texto = texto.mid(resto);
        return linhaResto;
    }

    // Builds the tree in one pass, keeping the open tags on a stack. Text and new nodes go to the
    // innermost open tag's list, or to the root when none is open.
    std::vector<No> Tags(const QString& texto, const QString& arquivo, int linhaInicial)
    {
        std::vector<No> raiz;
        struct Quadro {
            // Points into a list of nodes. It stays valid because, while a node is open, additions
            // go to lists inside it and the list that holds it does not grow.
            No* no;
            bool senao;
        };
        std::vector<Quadro> pilha;
        auto destino = [&]() -> std::vector<No>& {
            if (pilha.empty()) return raiz;
            Quadro& q = pilha.back();
            return q.senao ? q.no->senao : q.no->filhos;
        };
        auto literal = [&](const QString& s) {
            if (s.isEmpty()) return;
            auto& d = destino();
            // Joins neighbouring text into one node, as when the text goes on after a partial that
            // ended in text; the joined node keeps the first piece's file.
            if (!d.empty() && d.back().tipo == No::Texto) d.back().texto += s;
            else {
                No n;
                n.tipo = No::Texto;
                n.texto = s;
                n.arquivo = arquivo;
                d.push_back(std::move(n));
            }
        };

        int pos = 0, linha = linhaInicial;
        const int n = int(texto.size());
        while (pos < n) {
            const int ab = int(texto.indexOf(QLatin1String("{{"), pos));
            if (ab < 0) {
                literal(texto.mid(pos));
                break;
            }
            literal(texto.mid(pos, ab - pos));
            linha += ContaLinhas(texto, pos, ab);
            const int fe = int(texto.indexOf(QLatin1String("}}"), ab + 2));
            if (fe < 0) Invalido(arquivo, linha, QStringLiteral("\"{{\" sem \"}}\""));
            const QString tag = texto.mid(ab + 2, fe - ab - 2).trimmed();
            pos = fe + 2;
            // A tag may span several lines: errors cite the line where it opens, while the running
            // count moves on past its end.
            const int linhaTag = linha;
            linha += ContaLinhas(texto, ab, pos);

            No no;
            no.linha = linhaTag;
            no.arquivo = arquivo;
            if (tag.startsWith(u'/')) {
                const QString nome = tag.mid(1).trimmed();
                if (pilha.empty()) Invalido(arquivo, linhaTag, QStringLiteral("\"{{%1}}\" sem abertura").arg(tag));
                No* aberto = pilha.back().no;
                // A group closes with "/group" and a condition with "/if"; a band or an
                // empty-dataset block closes with its dataset's name. Just the innermost open tag
                // can be closed, so crossed tags are refused.
                const QString esperado = aberto->tipo == No::Grupo ? QStringLiteral("group")
                                         : aberto->tipo == No::Se  ? QStringLiteral("if")
                                                                   : aberto->ref.ds;
                if (nome.compare(esperado, Qt::CaseInsensitive) != 0)
                    Invalido(arquivo, linhaTag, QStringLiteral("\"{{%1}}\" fecha \"{{/%2}}\", aberto na linha %3")
                                                 .arg(tag, esperado).arg(aberto->linha));
                pilha.pop_back();
                continue;
            }
            if (tag.compare(QLatin1String("else"), Qt::CaseInsensitive) == 0) {
                // An else belongs to the innermost open tag, which must be a condition that has
                // not had one yet. From then on destino() returns the senao list.
                if (pilha.empty() || pilha.back().no->tipo != No::Se || pilha.back().senao)
                    Invalido(arquivo, linhaTag, QStringLiteral("\"{{else}}\" fora de um \"{{#if}}\""));
                pilha.back().senao = true;
                continue;
            }
            if (tag.startsWith(u'>')) {
                Parcial(tag.mid(1).trimmed(), arquivo, linhaTag, destino());
                continue;
            }

            bool abre = false;
            // The group and if forms are tested before the general "#" one, which would otherwise
            // take their keyword for a dataset name.
            if (tag.startsWith(QLatin1String("#group "), Qt::CaseInsensitive)) {
                const QStringList p = tag.mid(7).simplified().split(u' ');
                if (p.size() != 2 || !EhNome(p[0]) || !EhNome(p[1]))
                    Invalido(arquivo, linhaTag, QStringLiteral("use {{#group dataset CAMPO}}"));
                no.tipo = No::Grupo;
                no.ref = {p[0], p[1]};
                abre = true;
            } else if (tag.startsWith(QLatin1String("#if "), Qt::CaseInsensitive)) {
                QString cond = tag.mid(4).trimmed();
                const int igual = int(cond.indexOf(u'='));
                if (igual >= 0) {
                    // The flag tells a comparison with an empty literal, "X=", from a plain test
                    // for a value. The condition is cut at the first "=", so the literal may
                    // contain others.
                    no.comparaLiteral = true;
                    no.literal = cond.mid(igual + 1).trimmed();
                    // Blanks are trimmed before the quotes come off, so a quoted literal keeps its
                    // own blanks at either end. Doubled quotes inside it are not reduced, unlike
                    // in a header default.
                    if (no.literal.size() >= 2 && no.literal.startsWith(u'\'') && no.literal.endsWith(u'\''))
                        no.literal = no.literal.mid(1, no.literal.size() - 2);
                    cond = cond.left(igual).trimmed();
                }
                no.tipo = No::Se;
                no.ref = LeReferencia(cond, arquivo, linhaTag);
                abre = true;
            } else if (tag.startsWith(u'#') || tag.startsWith(u'^')) {
                const QStringList p = tag.mid(1).simplified().split(u' ');
                if (p.isEmpty() || !EhNome(p[0])) Invalido(arquivo, linhaTag, QStringLiteral("nome de dataset inválido em \"{{%1}}\"").arg(tag));
                no.tipo = tag.startsWith(u'#') ? No::Banda : No::Vazio;
                no.ref = {p[0], {}};
                for (int i = 1; i < p.size(); ++i) {
                    // ok turns true just for a readable per_page on a band, so another word, or
                    // per_page on an empty-dataset block, is refused along with a zero or negative
                    // count. For "per_page=17" the nine-character prefix is skipped and 17 is
                    // read.
                    bool ok = false;
                    if (no.tipo == No::Banda && p[i].startsWith(QLatin1String("per_page="), Qt::CaseInsensitive))
                        no.porPagina = p[i].mid(9).toInt(&ok);
                    if (!ok || no.porPagina <= 0) Invalido(arquivo, linhaTag, QStringLiteral("opção desconhecida \"%1\"").arg(p[i]));
                }
                // Runs before the band is added, so the list holds just what precedes it.
                if (no.porPagina > 0) InicioTabela(destino(), no);
                abre = true;
            } else if (tag.startsWith(QLatin1String("sum "), Qt::CaseInsensitive)) {
                no.tipo = No::Soma;
                LeValor(tag.mid(4).trimmed(), arquivo, linhaTag, no);
            } else if (tag.compare(QLatin1String("count"), Qt::CaseInsensitive) == 0) {
                no.tipo = No::Contagem;
            } else if (tag.compare(QLatin1String("_page"), Qt::CaseInsensitive) == 0) {
                no.tipo = No::Pagina;
            } else if (tag.compare(QLatin1String("_pages"), Qt::CaseInsensitive) == 0) {
                no.tipo = No::Paginas;
            } else if (tag.compare(QLatin1String("_row"), Qt::CaseInsensitive) == 0) {
                no.tipo = No::Linha;
            } else {
                no.tipo = No::Valor;
                // The name is checked for form only; it is not looked up here among the declared
                // variables and datasets.
                LeValor(tag, arquivo, linhaTag, no);
            }
            auto& d = destino();
            d.push_back(std::move(no));
            // The address is taken after push_back, since the node has been moved into the list
            // and the local one is spent.
            if (abre) pilha.push_back({&d.back(), false});
        }
        // With several tags left open, the message names the innermost one and the line where it
        // was opened.
        if (!pilha.empty()) {
            const No* a = pilha.back().no;
            Invalido(arquivo, a->linha, QStringLiteral("\"{{%1%2}}\" sem fechamento")
                                            .arg(a->tipo == No::Vazio ? QStringLiteral("^") : QStringLiteral("#"),
                                                 a->tipo == No::Grupo ? QStringLiteral("group") : a->tipo == No::Se ? QStringLiteral("if") : a->ref.ds));
        }
        return raiz;
    }

private:
    // Reads one "key: value" line. The cut is at the first colon, so a title may contain more of
    // them. Declarations are accepted from the document and from partials alike, the remaining
    // keys from the document alone.
    void LinhaCabecalho(const QString& l, const QString& arquivo, int linha, bool principal)
    {
        const int dp = int(l.indexOf(u':'));
        if (dp < 0) Invalido(arquivo, linha, QStringLiteral("esperado \"chave: valor\""));
        const QString chave = l.left(dp).trimmed().toLower();
        const QString valor = l.mid(dp + 1).trimmed();
        if (chave == QLatin1String("dataset")) {
            for (const QString& ds : valor.split(QRegularExpression(QStringLiteral("[\\s,]+")), Qt::SkipEmptyParts)) {
                if (!EhNome(ds)) Invalido(arquivo, linha, QStringLiteral("nome de dataset inválido \"%1\"").arg(ds));
                // A dataset already declared, in whatever case, is skipped, so a partial can
                // repeat those of the document that includes it.
                if (!prvT.DeclaraDataset(ds)) prvT.datasets << ds;
            }
            return;
        }
        if (chave == QLatin1String("var") || chave == QLatin1String("plain")) {
            Variavel v;
            v.simples = chave == QLatin1String("plain");
            // Without "=" the default stays empty. A var needs its default in single quotes, and
            // 'O''Brien' is stored as O'Brien; a plain one is stored as written, quotes included.
            const int igual = int(valor.indexOf(u'='));
            v.nome = (igual < 0 ? valor : valor.left(igual)).trimmed();
            if (!EhNome(v.nome)) Invalido(arquivo, linha, QStringLiteral("nome de variável inválido \"%1\"").arg(v.nome));
            if (igual >= 0) {
                const QString padrao = valor.mid(igual + 1).trimmed();
                if (v.simples) v.padrao = padrao;
                else {
                    if (padrao.size() < 2 || !padrao.startsWith(u'\'') || !padrao.endsWith(u'\''))
                        Invalido(arquivo, linha, QStringLiteral("o valor de \"%1\" deve vir entre aspas simples").arg(v.nome));
                    v.padrao = padrao.mid(1, padrao.size() - 2).replace(QStringLiteral("''"), QStringLiteral("'"));
                }
            }
            // The document's header is read before its tags bring in partials, so its default wins
            // and a partial's repeated declaration is dropped quietly. Within the document itself
            // a repeated name is an error.
            if (prvT.AchaVariavel(v.nome)) {
                if (principal) Invalido(arquivo, linha, QStringLiteral("variável \"%1\" declarada duas vezes").arg(v.nome));
                return;
            }
            prvT.variaveis.push_back(v);
            return;
        }
        // Page settings belong to the document, not to the partials it includes.
        if (!principal) return;
        // Partials have returned by now, so an unknown key raises an error just in the document's
        // own header.
        if (chave == QLatin1String("title")) {
            prvT.titulo = valor;
        } else if (chave == QLatin1String("page")) {
            // The words may come in any order and a later one overrides an earlier one; what is
            // not mentioned keeps its default, so "landscape" alone means A4 landscape.
            for (const QString& p : valor.toLower().split(u' ', Qt::SkipEmptyParts)) {
                if (p == QLatin1String("a4")) prvT.pagina.tamanho = QPageSize::A4;
                else if (p == QLatin1String("a5")) prvT.pagina.tamanho = QPageSize::A5;
                else if (p == QLatin1String("a3")) prvT.pagina.tamanho = QPageSize::A3;
                else if (p == QLatin1String("letter")) prvT.pagina.tamanho = QPageSize::Letter;
                else if (p == QLatin1String("legal")) prvT.pagina.tamanho = QPageSize::Legal;
                else if (p == QLatin1String("portrait")) prvT.pagina.orientacao = QPageLayout::Portrait;
                else if (p == QLatin1String("landscape")) prvT.pagina.orientacao = QPageLayout::Landscape;
                else Invalido(arquivo, linha, QStringLiteral("página desconhecida \"%1\"").arg(p));
            }
        } else if (chave == QLatin1String("margins")) {
            const QStringList p = valor.split(u' ', Qt::SkipEmptyParts);
            QList<double> mm;
            for (const QString& s : p) {
                bool ok = false;
                mm << LeMilimetros(s, ok);
                if (!ok || mm.last() < 0) Invalido(arquivo, linha, QStringLiteral("margem inválida \"%1\"").arg(s));
            }
            // QMarginsF takes left, top, right, bottom. One value serves all sides; of two, the
            // first is for top and bottom, so "10 15" gives 15 left and right and 10 above and
            // below.
            if (mm.size() == 1) prvT.pagina.margens = {mm[0], mm[0], mm[0], mm[0]};
            else if (mm.size() == 2) prvT.pagina.margens = {mm[1], mm[0], mm[1], mm[0]};
            else if (mm.size() == 4) prvT.pagina.margens = {mm[0], mm[1], mm[2], mm[3]};
            else Invalido(arquivo, linha, QStringLiteral("margens: 1, 2 ou 4 valores em milímetros"));
        } else if (chave == QLatin1String("font")) {
            // The size follows the last blank because the family may contain blanks: "DejaVu Sans
            // 9" gives "DejaVu Sans" and 9. With no blank, ok stays false and the line is refused.
            const int esp = int(valor.lastIndexOf(u' '));
            bool ok = false;
            const double pt = esp < 0 ? 0 : LeMilimetros(valor.mid(esp + 1), ok);
            if (!ok || pt <= 0) Invalido(arquivo, linha, QStringLiteral("use \"font: Família tamanho\""));
            prvT.pagina.familia = valor.left(esp).trimmed();
            prvT.pagina.pontos = pt;
        } else {
            Invalido(arquivo, linha, QStringLiteral("chave desconhecida \"%1\"").arg(chave));
        }
    }

    // Splits at the first dot; without one, ds stays empty, which marks a variable. A second dot
    // ends up in the name and EhNome refuses it, as it does an empty part on either side.
    Referencia LeReferencia(const QString& s, const QString& arquivo, int linha)
    {
        const int ponto = int(s.indexOf(u'.'));
        Referencia r;
        if (ponto < 0) r.nome = s;
        else {
            r.ds = s.left(ponto);
            r.nome = s.mid(ponto + 1);
            if (!EhNome(r.ds)) Invalido(arquivo, linha, QStringLiteral("referência inválida \"%1\"").arg(s));
        }
        if (!EhNome(r.nome)) Invalido(arquivo, linha, QStringLiteral("referência inválida \"%1\"").arg(s));
        return r;
    }

    // Reads a reference and its filters, stored in the order written: "ds.VALOR|n10" gives the
    // field VALOR of ds and one Numero filter of width 10. An unknown or empty filter is an error.
    void LeValor(const QString& s, const QString& arquivo, int linha, No& no)
    {
        const QStringList p = s.split(u'|');
        no.ref = LeReferencia(p[0].trimmed(), arquivo, linha);
        for (int i = 1; i < p.size(); ++i) {
            const QString f = p[i].trimmed().toLower();
            Filtro fl;
            if (f == QLatin1String("n")) fl.tipo = Filtro::Numero;
            else if (f.size() > 1 && f.startsWith(u'n') && EhNome(f) && f.mid(1).toInt() > 0) {
                fl.tipo = Filtro::Numero;
                fl.largura = f.mid(1).toInt();
            } else if (f == QLatin1String("money")) fl.tipo = Filtro::Moeda;
            else if (f == QLatin1String("d")) fl.tipo = Filtro::Data;
            else if (f == QLatin1String("cpf")) fl.tipo = Filtro::Cpf;
            else if (f == QLatin1String("cep")) fl.tipo = Filtro::Cep;
            else if (f == QLatin1String("nit")) fl.tipo = Filtro::Nit;
            else if (f == QLatin1String("pis")) fl.tipo = Filtro::Pis;
            else if (f == QLatin1String("upper")) fl.tipo = Filtro::Maiusculas;
            else if (f == QLatin1String("raw")) fl.tipo = Filtro::Cru;
            else if (f == QLatin1String("img")) fl.tipo = Filtro::Imagem;
            else Invalido(arquivo, linha, QStringLiteral("filtro desconhecido \"%1\"").arg(p[i].trimmed()));
            no.filtros.push_back(fl);
        }
    }

    // A band broken every N rows inside a table repeats the table's opening
    // (its tag and head) on each new page.
    static void InicioTabela(const std::vector<No>& irmaos, No& banda)
    {
        // Walks back from the nearest sibling, looking at text nodes. A text with no table tag
        // gives -1 for both positions and the search goes on; if the last tag found is a closing
        // one, the band is outside a table and the fields stay at -1. A table opened outside the
        // band's enclosing tag is not seen, as just siblings are searched.
        for (int i = int(irmaos.size()) - 1; i >= 0; --i) {
            if (irmaos[size_t(i)].tipo != No::Texto) continue;
            const QString& t = irmaos[size_t(i)].texto;
            const int abre = int(t.lastIndexOf(QLatin1String("<table"), -1, Qt::CaseInsensitive));
            const int fecha = int(t.lastIndexOf(QLatin1String("</table"), -1, Qt::CaseInsensitive));
            if (fecha > abre) return;
            if (abre >= 0) {
                banda.inicioTabelaNo = i;
                banda.inicioTabelaPos = abre;
                return;
            }
        }
    }

    // Parses a partial and splices its nodes into the includer's list, so the finished tree has no
    // node for the inclusion. The partial is parsed with its own stack, so its tags must balance
    // within its own file.
    void Parcial(const QString& nome, const QString& arquivo, int linha, std::vector<No>& destino)
    {
        // The name can hold no slash or dot, so the path built below stays directly in prvPasta.
        if (!EhNome(nome)) Invalido(arquivo, linha, QStringLiteral("nome de modelo parcial inválido \"%1\"").arg(nome));
        if (prvProfundidade >= ProfundidadeMaxima)
            Invalido(arquivo, linha, QStringLiteral("inclusão de \"%1\" em círculo").arg(nome));
        const QString caminho = prvPasta + nome + QStringLiteral(".fr3");
        QString texto = LeTexto(caminho);
        Analisador sub(prvT, prvPasta, prvProfundidade + 1);
        const int l = sub.Cabecalho(texto, caminho, false);
        // A partial's styles apply to the whole page, as the document's own do.
        ExtraiEstilos(texto, prvT.estilo);
        // Text at the seam joins the text before it, keeping the rule of Tags that neighbouring
        // texts form one node.
        for (No& n : sub.Tags(texto, caminho, l)) {
            if (n.tipo == No::Texto && !destino.empty() && destino.back().tipo == No::Texto) destino.back().texto += n.texto;
            else destino.push_back(std::move(n));
        }
    }

    Template& prvT;
    QString prvPasta;
    int prvProfundidade;
};

// Takes <tag>...</tag> out of the text; the line where its content starts.
QString Extrai(QString& texto, const QString& tag, int linhaBase, int& linha)
{
    // Finds the first such block, its opening tag written without attributes. If either tag is
    // missing, the result is empty and both the text and linha stay as the caller had them.
    const int ab = int(texto.indexOf(u'<' + tag + u'>', 0, Qt::CaseInsensitive));
    if (ab < 0) return {};
    const QString fecho = QStringLiteral("</") + tag + u'>';
    const int fe = int(texto.indexOf(fecho, ab, Qt::CaseInsensitive));
    if (fe < 0) return {};
    // The 2 stands for the angle brackets around the tag's name.
    const int ini = ab + int(tag.size()) + 2;
    linha = linhaBase + ContaLinhas(texto, 0, ini);
    const QString r = texto.mid(ini, fe - ini);
    // Keeps the line count of the rest.
    texto.replace(ab, fe + int(fecho.size()) - ab, QString(ContaLinhas(texto, ab, fe + int(fecho.size())), u'\n'));
    return r;
}

} // namespace

Template Template::DeTexto(const QString& textoOriginal, const QString& arquivo, const QString& pasta)
{
    Template t;
    t.arquivo = arquivo;
    QString texto = textoOriginal;
    QString p = pasta;
    // An empty folder stays empty rather than becoming "/", which would send the search for
    // partials to the root.
    if (!p.isEmpty() && !p.endsWith(u'/')) p += u'/';
    Analisador a(t, p, 0);
    const int linha = a.Cabecalho(texto, arquivo, true);

    // Runs before the header and footer are cut out, so style blocks inside them are collected too
    // and do not reach the tag parser.
    ExtraiEstilos(texto, t.estilo);

    // Both start at the body's line, which is what they keep when the block is absent.
    int lc = linha, lr = linha;
    // Both blocks must leave the text before the body is parsed, or they would appear in it as
    // well. Extrai keeps the line count, so the same starting line serves for both and for the
    // body.
    const QString cab = Extrai(texto, QStringLiteral("rk-header"), linha, lc);
    const QString rod = Extrai(texto, QStringLiteral("rk-footer"), linha, lr);
    t.cabecalho = a.Tags(cab, arquivo, lc);
    t.rodape = a.Tags(rod, arquivo, lr);
    t.corpo = a.Tags(texto, arquivo, linha);
    return t;
}

Template Template::Carrega(const QString& arquivo)
{
    // The absolute folder of the file is passed on, so partials are found beside it even when the
    // path given was relative.
    return DeTexto(LeTexto(arquivo), arquivo, QFileInfo(arquivo).absolutePath());
}

// Returns a pointer into variaveis, or null when no name matches; adding a variable afterwards may
// leave the pointer dangling.
const Variavel* Template::AchaVariavel(const QString& nome) const
{
    for (const Variavel& v : variaveis)
        if (v.nome.compare(nome, Qt::CaseInsensitive) == 0) return &v;
    return nullptr;
}

bool Template::DeclaraDataset(const QString& nome) const
{
    return datasets.contains(nome, Qt::CaseInsensitive);
}

} // namespace rk
