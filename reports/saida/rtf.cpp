/*
 * Writes the report as RTF. The Rtf visitor receives paragraphs and tables from Percorre and
 * appends control words to corpo, numbering fonts and colours as they first turn up. RtfExportado
 * runs one such object over the header, the footer and the body, and only then asks for the font
 * and colour tables, which stand near the top of the file but are complete only after the last
 * part. The page setup follows, then the parts themselves.
 */
#include "reports/saida/escrita.h"
#include "reports/saida/percurso.h"
#include "reports/motor/preparado.h"
#include "platform/cp1252.h"
#include "platform/excecao.h"
#include <QBuffer>
#include "reports/saida/gravacao.h"
#include <QTextDocument>
#include <map>
#include <utility>

namespace rk {

namespace {

// A twip is 1/1440 inch, so 10 mm become 567 and one inch of layout units becomes 1440.
const double TwipsPorMm = 1440.0 / 25.4;
const double TwipsPorUnidade = 1440.0 / ResolucaoLayout;

int Twips(double unidades) { return qRound(unidades * TwipsPorUnidade); }
int TwipsMm(double mm) { return qRound(mm * TwipsPorMm); }
QByteArray Num(int n) { return QByteArray::number(n); }

class Rtf : public Visitante {
public:
    explicit Rtf(const Preparado& p) : prvP(p)
    {
        // Registered first, so the page's font is number 0, the one \deff0 names, and black is
        // colour 1.
        Fonte(p.ConfiguracaoPagina().familia);
        Cor(Qt::black);
    }

    // Header and footer are written as text; the tables of fonts and colours are
    // shared by every part.
    QByteArray Escreve(const QTextDocument& d, bool soTexto)
    {
        prvSoTexto = soTexto;
        corpo.clear();
        Percorre(d, *this);
        // Hands over the finished part and leaves corpo empty; the font and colour lists stay, so
        // numbers already written remain valid.
        return std::exchange(corpo, QByteArray());
    }

    QByteArray corpo;

    void Paragrafo(const rk::Paragrafo& p) override
    {
        if (p.quebraAntes && !prvSoTexto) corpo += "\\page\n";
        corpo += "\\pard\\plain";
        corpo += Alinhamento(p.alinhamento);
        corpo += ' ';
        Trechos(p.trechos);
        corpo += "\\par\n";
    }

    void Tabela(const rk::Tabela& t) override
    {
        if (prvSoTexto) {
            // Header and footer are text: one line per row, cells separated by tabs.
            std::map<std::pair<int, int>, const Celula*> grade;
            // Merged cells are listed only at their top left corner, so the other positions they
            // cover are missing from the map and add neither text nor tab.
            for (const Celula& c : t.celulas) grade[{c.linha, c.coluna}] = &c;
            for (int r = 0; r < t.linhas; ++r) {
                rk::Paragrafo linha;
                for (int c = 0; c < t.colunas; ++c) {
                    auto it = grade.find({r, c});
                    if (it == grade.end()) continue;
                    if (!linha.trechos.empty()) linha.trechos.push_back({QStringLiteral("\t"), {}, {}, 0, 0});
                    for (size_t i = 0; i < it->second->paragrafos.size(); ++i) {
                        if (i) linha.trechos.push_back({QStringLiteral(" "), {}, {}, 0, 0});
                        for (const Trecho& tr : it->second->paragrafos[i].trechos) linha.trechos.push_back(tr);
                    }
                }
                Paragrafo(linha);
            }
            return;
        }
        if (t.quebraAntes) corpo += "\\page\n";
        std::vector<int> direita;
        double x = 0;
        // Edges are rounded from the running sum, not width by width, so rounding errors do not
        // add up across the row.
        for (double l : t.larguras) direita.push_back(Twips(x += l));
        std::vector<std::vector<const Celula*>> grade(size_t(t.linhas), std::vector<const Celula*>(size_t(t.colunas), nullptr));
        // Each position points to the cell covering it, so a row can find a cell begun further up.
        // The limits keep a span from running past the table. The pointers refer to t and serve
        // only during this call.
        for (const Celula& c : t.celulas)
            for (int r = c.linha; r < std::min(t.linhas, c.linha + c.linhas); ++r)
                for (int k = c.coluna; k < std::min(t.colunas, c.coluna + c.colunas); ++k) grade[size_t(r)][size_t(k)] = &c;
        const QByteArray borda = t.borda > 0
            ? QByteArray("\\clbrdrt\\brdrs\\brdrw10\\clbrdrl\\brdrs\\brdrw10\\clbrdrb\\brdrs\\brdrw10\\clbrdrr\\brdrs\\brdrw10")
            : QByteArray();
        for (int r = 0; r < t.linhas; ++r) {
            corpo += "\\trowd\\trgaph60\\trleft0\n";
            struct Posicao {
                const Celula* c;
                bool continua;
            };
            std::vector<Posicao> linha;
            // One step per cell, not per column: a cell at column 1 spanning 2 has its right edge
            // at direita[2], and the next begins at column 3.
            for (int k = 0; k < t.colunas;) {
                const Celula* c = grade[size_t(r)][size_t(k)];
                const int largura = c ? c->colunas : 1;
                const int ultima = std::min(t.colunas, k + largura) - 1;
                QByteArray def = borda;
                // A cell over rows 1 to 3 opens the vertical merge in row 1 and continues it in
                // rows 2 and 3.
                if (c && c->linhas > 1) def += c->linha == r ? "\\clvmgf" : "\\clvmrg";
                if (c && c->fundo.isValid()) def += "\\clcbpat" + Num(Cor(c->fundo));
                corpo += def + "\\cellx" + Num(direita[size_t(ultima)]) + '\n';
                linha.push_back({c, c && c->linha != r});
                k = ultima + 1;
            }
            // A row's definitions all precede its contents, and each \cellx needs its \cell.
            // Continued, empty and uncovered positions therefore still write an empty one.
            for (const Posicao& pos : linha) {
                if (!pos.c || pos.continua || pos.c->paragrafos.empty()) {
                    corpo += "\\pard\\intbl\\plain \\cell\n";
                    continue;
                }
                for (size_t i = 0; i < pos.c->paragrafos.size(); ++i) {
                    const rk::Paragrafo& p = pos.c->paragrafos[i];
                    corpo += "\\pard\\intbl\\plain" + Alinhamento(p.alinhamento) + ' ';
                    Trechos(p.trechos);
                    corpo += i + 1 < pos.c->paragrafos.size() ? "\\par\n" : "\\cell\n";
                }
            }
            corpo += "\\row\n";
        }
        corpo += "\\pard\\plain\n";
    }

    // Entry numbers are positions in the lists. The lone semicolon opening the colour table is
    // entry 0, the automatic colour, which is why Cor counts from 1.
    QByteArray Tabelas() const
    {
        QByteArray r = "{\\fonttbl";
        for (int i = 0; i < prvFontes.size(); ++i)
            r += "{\\f" + Num(i) + "\\fnil\\fcharset0 " + Texto(prvFontes[i]) + ";}";
        r += "}\n{\\colortbl;";
        for (const QColor& c : prvCores)
            r += "\\red" + Num(c.red()) + "\\green" + Num(c.green()) + "\\blue" + Num(c.blue()) + ';';
        r += "}\n";
        return r;
    }

    static QByteArray Texto(const QString& s)
    {
        QByteArray r;
        r.reserve(s.size());
        for (QChar c : s) {
            const ushort u = c.unicode();
            if (u == '\\' || u == '{' || u == '}') {
                r += '\\';
                r += char(u);
            } else if (u == '\n') r += "\\line ";
            else if (u == '\t') r += "\\tab ";
            else if (c == MarcaPagina) r += "{\\field{\\*\\fldinst PAGE}{\\fldrslt 1}}";
            else if (c == MarcaPaginas) r += "{\\field{\\*\\fldinst NUMPAGES}{\\fldrslt 1}}";
            else if (u < 0x80) r += char(u);
            else {
                bool perda = false;
                const QByteArray b = ParaCp1252(QString(c), &perda);
                if (!perda && b.size() == 1) r += "\\'" + QByteArray::number(uchar(b[0]), 16).rightJustified(2, '0');
                else r += "\\u" + QByteArray::number(qint16(u)) + '?';
            }
        }
        return r;
    }

private:
    static QByteArray Alinhamento(Qt::Alignment a)
    {
        if (a & Qt::AlignRight) return "\\qr";
        if (a & Qt::AlignHCenter) return "\\qc";
        if (a & Qt::AlignJustify) return "\\qj";
        return "\\ql";
    }

    int Fonte(const QString& familia)
    {
        int i = int(prvFontes.indexOf(familia));
        if (i < 0) {
            prvFontes << familia;
            i = int(prvFontes.size()) - 1;
        }
        return i;
    }

    int Cor(const QColor& c)
    {
        const QColor k = c.toRgb();
        // Compared as RGB without alpha, so colours that differ only in transparency share an
        // entry.
        for (int i = 0; i < prvCores.size(); ++i)
            if (prvCores[i].rgb() == k.rgb()) return i + 1;
        prvCores << k;
        return int(prvCores.size());
    }

    void Trechos(const std::vector<Trecho>& trechos)
    {
        const Pagina& pg = prvP.ConfiguracaoPagina();
        for (const Trecho& t : trechos) {
            if (!t.imagem.isNull()) {
                Imagem(t);
                continue;
            }
            const QTextCharFormat& f = t.formato;
            const QStringList familias = f.fontFamilies().toStringList();
            // Text without a size or family of its own takes the page's. \fs counts half points,
            // so 10.5 pt is written 21. The braces end the formatting with the run.
            const double pt = f.fontPointSize() > 0 ? f.fontPointSize() : pg.pontos;
            corpo += "{\\f" + Num(Fonte(familias.isEmpty() ? pg.familia : familias.first()));
            corpo += "\\fs" + Num(qRound(pt * 2));
            if (f.fontWeight() >= QFont::Bold) corpo += "\\b";
            if (f.fontItalic()) corpo += "\\i";
            if (f.fontUnderline()) corpo += "\\ul";
            if (f.foreground().style() != Qt::NoBrush) corpo += "\\cf" + Num(Cor(f.foreground().color()));
            corpo += ' ';
            corpo += Texto(t.texto);
            corpo += '}';
        }
    }

    void Imagem(const Trecho& t)
    {
        QByteArray png;
        QBuffer b(&png);
        b.open(QIODevice::WriteOnly);
        t.imagem.save(&b, "PNG");
        // Without a printed size the picture counts as 96 pixels to the inch: 192 pixels become 2
        // inches, 2880 twips.
        const double l = t.largura > 0 ? t.largura : t.imagem.width() * ResolucaoLayout / 96.0;
        const double a = t.altura > 0 ? t.altura : t.imagem.height() * ResolucaoLayout / 96.0;
        corpo += "{\\pict\\pngblip\\picw" + Num(t.imagem.width()) + "\\pich" + Num(t.imagem.height());
        corpo += "\\picwgoal" + Num(Twips(l)) + "\\pichgoal" + Num(Twips(a)) + '\n';
        const QByteArray hex = png.toHex();
        for (int i = 0; i < hex.size(); i += 128) corpo += hex.mid(i, 128) + '\n';
        corpo += "}";
    }

    const Preparado& prvP;
    bool prvSoTexto = false;
    QStringList prvFontes;
    QList<QColor> prvCores;
};

} // namespace

QByteArray RtfExportado(const Preparado& p, const Metadados& m)
{
    const Pagina& pg = p.ConfiguracaoPagina();
    Rtf w(p);
    double alturaCab = 0, alturaRod = 0;
    if (const QTextDocument* c = p.Cabecalho(0)) alturaCab = c->size().height();
    if (const QTextDocument* d = p.Rodape(0)) alturaRod = d->size().height();
    // Header and footer keep their page fields (the marks of page and count).
    QByteArray cab, rod;
    if (!p.HtmlCabecalhoMarcado().trimmed().isEmpty()) cab = w.Escreve(*p.DocumentoLargura(p.HtmlCabecalhoMarcado()), true);
    if (!p.HtmlRodapeMarcado().trimmed().isEmpty()) rod = w.Escreve(*p.DocumentoLargura(p.HtmlRodapeMarcado()), true);
    const QByteArray corpo = w.Escreve(p.Corpo(), false);

    QByteArray r = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1046\n";
    r += w.Tabelas();
    r += "{\\info{\\title " + Rtf::Texto(m.titulo) + "}{\\operator " + Rtf::Texto(m.criador) + "}}\n";
    const QSizeF mm = QPageSize(pg.tamanho).size(QPageSize::Millimeter);
    const bool deitada = pg.orientacao == QPageLayout::Landscape;
    // mm is the upright size, so landscape swaps it: A4 gives \paperw16838 and \paperh11906.
    r += "\\paperw" + Num(TwipsMm(deitada ? mm.height() : mm.width()));
    r += "\\paperh" + Num(TwipsMm(deitada ? mm.width() : mm.height()));
    r += "\\margl" + Num(TwipsMm(pg.margens.left())) + "\\margr" + Num(TwipsMm(pg.margens.right()));
    // \margt is measured from the paper's edge to the body and so includes the header, while
    // \headery places the header at the plain margin: 10 mm and a header one inch high give 567 +
    // 1440 = 2007 against 567.
    r += "\\margt" + Num(TwipsMm(pg.margens.top()) + Twips(alturaCab));
    r += "\\margb" + Num(TwipsMm(pg.margens.bottom()) + Twips(alturaRod));
    r += "\\headery" + Num(TwipsMm(pg.margens.top())) + "\\footery" + Num(TwipsMm(pg.margens.bottom()));
    if (deitada) r += "\\landscape";
    r += "\n\\sectd\n";
    if (!cab.isEmpty()) r += "{\\header " + cab + "}\n";
    if (!rod.isEmpty()) r += "{\\footer " + rod + "}\n";
    r += corpo;
    r += "}\n";
    return r;
}

void EscreveRtf(const Preparado& p, const QString& arquivo, const Metadados& m, const Progresso& progresso)
{
    // Complete before the temporary file is created; a short write throws and leaves the target
    // alone.
    const QByteArray dados = RtfExportado(p, m);
    GravacaoAtomica f(arquivo);
    if (f.Dispositivo().write(dados) != dados.size()) f.Falha();
    f.Conclui();
    if (progresso) progresso(1, 1);
}

} // namespace rk
