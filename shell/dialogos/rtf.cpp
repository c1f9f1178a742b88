/*
 * Fills a QTextDocument from RTF, keeping character formats, alignment, fonts and colours. LeRtf
 * checks the signature and hands the bytes to Leitor, which walks them once, sending control words
 * to Palavra and literal bytes to Caractere. Text gathers in prvTexto and is inserted by
 * Descarrega with the format of the current group, so it has to be flushed before that format
 * changes. Groups are a stack of Estado copies, which is how a closing brace restores the earlier
 * format. Font and colour tables are collected on the way and looked up by index when text is
 * inserted.
 */
#include "rtf.h"
#include "platform/cp1252.h"
#include <QColor>
#include <QFile>
#include <QHash>
#include <QSet>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QVector>
#include <vector>

namespace {

// Everything that a group inherits from its parent and that its closing brace undoes. The tables
// and the pending text live in Leitor because they outlast groups.
struct Estado {
    bool negrito = false, italico = false, sublinhado = false, riscado = false;
    // 24 half-points are 12 pt.
    int tamanho = 24;          // half-points
    int cor = 0;               // index in the colour table; 0 = automatic
    int fonte = -1;
    Qt::Alignment alinhamento = Qt::AlignLeft;
    int ucPular = 1;           // characters that stand for a \u character
    // Where the bytes of the group go: document text, nowhere, a font name or a colour entry.
    enum Destino { Texto, Ignora, Fontes, Cores } destino = Texto;
};

// Groups that carry no text of the document.
const QSet<QByteArray>& DestinosIgnorados()
{
    static const QSet<QByteArray> s = {
        "stylesheet", "info", "pict", "object", "header", "footer", "headerl", "headerr", "headerf", "footerl",
        "footerr", "footerf", "fldinst", "xmlnstbl", "listtable", "listoverridetable", "rsidtbl", "generator",
        "themedata", "colorschememapping", "latentstyles", "datastore", "pgdsctbl", "mmathPr", "filetbl",
        "revtbl", "bkmkstart", "bkmkend", "footnote", "annotation", "atnid", "atnauthor", "nonshppict", "shp",
        "shpinst", "sp", "template", "title", "author", "operator", "company", "keywords", "comment", "doccomm"};
    return s;
}

class Leitor {
public:
    Leitor(const QByteArray& rtf, QTextDocument* doc) : prvRtf(rtf), prvCursor(doc) {}

    void Executa()
    {
        prvCursor.movePosition(QTextCursor::End);
        // The base state means E() has something to return even for text outside braces.
        prvPilha.push_back(Estado{});
        const qsizetype n = prvRtf.size();
        while (prvPos < n) {
            const char c = prvRtf[prvPos++];
            switch (c) {
            case '{':
                prvPilha.push_back(prvPilha.back());
                prvInicioGrupo = true;
                // Skips the reset below the switch, so prvInicioGrupo is true just for the token
                // right after the brace, where \* is recognised.
                continue;
            case '}':
                FechaGrupo();
                break;
            case '\\':
                Controle();
                break;
            case '\r':
            case '\n':
                break;
            default:
                Caractere(static_cast<unsigned char>(c));
                break;
            }
            prvInicioGrupo = false;
        }
        Descarrega();
    }

private:
    Estado& E() { return prvPilha.back(); }

    // Flushes first, since the pending text still needs this group's format. A font name whose ';'
    // is missing is stored here. The base state is not popped, so a surplus '}' does no harm to
    // the stack.
    void FechaGrupo()
    {
        Descarrega();
        if (E().destino == Estado::Fontes && !prvNomeFonte.isEmpty()) FechaFonte();
        if (prvPilha.size() > 1) prvPilha.pop_back();
    }

    // Entered with prvPos just after the backslash. A control word is letters, an optional signed
    // number and one optional space that belongs to it: "\fs28 Text" gives "fs" with 28, and the
    // text starts at "T". Otherwise a single symbol follows.
    void Controle()
    {
        const qsizetype n = prvRtf.size();
        if (prvPos >= n) return;
        const char c = prvRtf[prvPos];
        if (std::isalpha(static_cast<unsigned char>(c))) {
            QByteArray palavra;
            while (prvPos < n && std::isalpha(static_cast<unsigned char>(prvRtf[prvPos]))) palavra += prvRtf[prvPos++];
            bool temParam = false;
            int param = 0;
            bool negativo = false;
            if (prvPos < n && prvRtf[prvPos] == '-') {
                negativo = true;
                ++prvPos;
            }
            qint64 valor = 0;
            while (prvPos < n && std::isdigit(static_cast<unsigned char>(prvRtf[prvPos]))) {
                // Capping at 1,000,000,000 keeps any run of digits within int; the remaining
                // digits are still consumed.
                valor = qMin<qint64>(valor * 10 + (prvRtf[prvPos++] - '0'), 1'000'000'000);
                temParam = true;
            }
            param = int(negativo ? -valor : valor);
            if (prvPos < n && prvRtf[prvPos] == ' ') ++prvPos;
            Palavra(palavra, temParam, param);
            return;
        }
        ++prvPos;
        switch (c) {
        // Two hex digits name one byte: \'e9 is 233, "é" in code page 1252. Invalid digits are
        // consumed and dropped, and a sequence cut off by the end of the input is ignored.
        case '\'': {
            if (prvPos + 2 > n) return;
            bool ok = false;
            const int byte = prvRtf.mid(prvPos, 2).toInt(&ok, 16);
            prvPos += 2;
            if (ok) Caractere(byte);
            return;
        }
        case '*':
            // \* marks a group that a reader may skip if it does not know it; its contents are
            // dropped.
            if (prvInicioGrupo) E().destino = Estado::Ignora;
            return;
        case '\\':
        case '{':
        case '}':
            Caractere(static_cast<unsigned char>(c));
            return;
        case '~':
            Unicode(0x00A0);
            return;
        case '_':
            Unicode(0x2011);
            return;
        // A backslash before a line break is a paragraph end, unlike a bare line break, which
        // Executa ignores.
        case '\r':
        case '\n':
            Paragrafo();
            return;
        default:
            return;
        }
    }

    // Words that change the destination are tested first, in whatever group they occur. After that
    // the colour and font tables take only their own words, ignored groups take none, and the rest
    // applies to document text.
    void Palavra(const QByteArray& p, bool temParam, int param)
    {
        Estado& e = E();
        // A switch without a number is on: \b and \b1 turn bold on, \b0 turns it off.
        const bool liga = !temParam || param != 0;
        if (p == "fonttbl") { Descarrega(); e.destino = Estado::Fontes; return; }
        if (p == "colortbl") { Descarrega(); e.destino = Estado::Cores; prvCores.clear(); prvCor = QColor(); return; }
        if (DestinosIgnorados().contains(p)) { Descarrega(); e.destino = Estado::Ignora; return; }

        if (e.destino == Estado::Cores) {
            // An entry without components is the automatic colour.
            if (!prvCor.isValid() && (p == "red" || p == "green" || p == "blue")) prvCor = QColor(0, 0, 0);
            if (p == "red") prvCor.setRed(qBound(0, param, 255));
            else if (p == "green") prvCor.setGreen(qBound(0, param, 255));
            else if (p == "blue") prvCor.setBlue(qBound(0, param, 255));
            return;
        }
        if (e.destino == Estado::Fontes) {
            if (p == "f") {
                if (!prvNomeFonte.isEmpty()) FechaFonte();
                prvFonteAtual = param;
            }
            return;
        }
        if (e.destino == Estado::Ignora) return;

        if (p == "par" || p == "sect" || p == "page" || p == "row") Paragrafo();
        else if (p == "line") Unicode(QChar::LineSeparator);
        else if (p == "tab" || p == "cell") Unicode('\t');
        else if (p == "b") Muda([&] { e.negrito = liga; });
        else if (p == "i") Muda([&] { e.italico = liga; });
        else if (p == "ul") Muda([&] { e.sublinhado = liga; });
        else if (p == "ulnone") Muda([&] { e.sublinhado = false; });
        else if (p == "strike") Muda([&] { e.riscado = liga; });
        else if (p == "fs" && temParam && param > 0) Muda([&] { e.tamanho = param; });
        else if (p == "cf") Muda([&] { e.cor = param; });
        else if (p == "f") Muda([&] { e.fonte = param; });
        else if (p == "plain")
            Muda([&] {
                e.negrito = e.italico = e.sublinhado = e.riscado = false;
                e.tamanho = 24;
                e.cor = 0;
                e.fonte = -1;
            });
        else if (p == "pard") e.alinhamento = Qt::AlignLeft;
        else if (p == "ql") e.alinhamento = Qt::AlignLeft;
        else if (p == "qr") e.alinhamento = Qt::AlignRight;
        else if (p == "qc") e.alinhamento = Qt::AlignHCenter;
        else if (p == "qj") e.alinhamento = Qt::AlignJustify;
        else if (p == "uc") e.ucPular = qMax(0, param);
        else if (p == "u") {
            Unicode(char16_t(param < 0 ? param + 65536 : param));
            prvPularBytes = e.ucPular;
        }
        else if (p == "emdash") Unicode(0x2014);
        else if (p == "endash") Unicode(0x2013);
        else if (p == "bullet") Unicode(0x2022);
        else if (p == "lquote") Unicode(0x2018);
        else if (p == "rquote") Unicode(0x2019);
        else if (p == "ldblquote") Unicode(0x201C);
        else if (p == "rdblquote") Unicode(0x201D);
    }

    // Text already read must be inserted in the old format before f changes it. The caller's
    // reference to the state stays valid, as flushing does not touch the stack.
    template <typename F> void Muda(F f)
    {
        Descarrega();
        f();
    }

    // Stores the collected name under the last \f number: "{\f0 Arial;}" maps 0 to "Arial". It
    // clears the name, so the group's closing brace does not store it twice. A name with no number
    // before it is discarded.
    void FechaFonte()
    {
        QString nome = prvNomeFonte.trimmed();
        if (nome.endsWith(u';')) nome.chop(1);
        if (prvFonteAtual >= 0) prvFontes.insert(prvFonteAtual, nome.trimmed());
        prvNomeFonte.clear();
    }

    void Caractere(int byte)
    {
        // Comes before the destination test, so fallback bytes are counted whether written
        // literally or as \'xx.
        if (prvPularBytes > 0) {
            --prvPularBytes;
            return;
        }
        Estado& e = E();
        if (e.destino == Estado::Ignora) return;
        if (e.destino == Estado::Cores) {
            if (byte == ';') {
                // Each ';' closes one entry, even an empty one, to keep the indexes right:
                // "{\colortbl;\red255\green0\blue0;}" stores an invalid colour at 0 and red at 1,
                // which \cf1 then selects.
                prvCores << prvCor;
                prvCor = QColor();
            }
            return;
        }
        const QString ch = DeCp1252(QByteArray(1, char(byte)));
        if (e.destino == Estado::Fontes) {
            prvNomeFonte += ch;
            if (byte == ';') FechaFonte();
            return;
        }
        prvTexto += ch;
    }

    void Unicode(char16_t c)
    {
        prvPularBytes = 0;
        if (E().destino != Estado::Texto) return;
        prvTexto += QChar(c);
    }

    void Paragrafo()
    {
        if (E().destino != Estado::Texto) return;
        Descarrega();
        // Needed even after the flush, which does nothing for an empty paragraph and would leave
        // its alignment unset.
        AplicaBloco();
        prvCursor.insertBlock();
        prvPularBytes = 0;
    }

    // Alignment belongs to the whole paragraph, so the last value set before its end wins; that is
    // why the alignment words need no flush.
    void AplicaBloco()
    {
        QTextBlockFormat b = prvCursor.blockFormat();
        b.setAlignment(E().alinhamento);
        prvCursor.setBlockFormat(b);
    }

    QTextCharFormat Formato()
    {
        const Estado& e = E();
        QTextCharFormat f;
        f.setFontWeight(e.negrito ? QFont::Bold : QFont::Normal);
        f.setFontItalic(e.italico);
        f.setFontUnderline(e.sublinhado);
        f.setFontStrikeOut(e.riscado);
        f.setFontPointSize(e.tamanho / 2.0);
        // Index 0 is usually the automatic entry, whose invalid colour leaves the foreground
        // unset, as does an index outside the table. An unknown font number likewise leaves the
        // default family.
        if (e.cor >= 0 && e.cor < prvCores.size() && prvCores[e.cor].isValid()) f.setForeground(prvCores[e.cor]);
        if (e.fonte >= 0 && prvFontes.contains(e.fonte)) f.setFontFamilies({prvFontes.value(e.fonte)});
        return f;
    }

    void Descarrega()
    {
        if (prvTexto.isEmpty()) return;
        AplicaBloco();
        prvCursor.insertText(prvTexto, Formato());
        prvTexto.clear();
    }

    // Held by reference: the bytes must outlive the reader, as they do in LeRtf.
    const QByteArray& prvRtf;
    qsizetype prvPos = 0;
    QTextCursor prvCursor;
    std::vector<Estado> prvPilha;
    bool prvInicioGrupo = false;
    int prvPularBytes = 0;
    QString prvTexto;
    QVector<QColor> prvCores;
    QColor prvCor;
    QHash<int, QString> prvFontes;
    int prvFonteAtual = -1;
    QString prvNomeFonte;
};

} // namespace

bool LeRtf(const QByteArray& rtf, QTextDocument* documento)
{
    // Checked before clearing, so rejected input leaves the document as it was. Leading white
    // space is tolerated; it is trimmed for this test only.
    if (!documento || !rtf.trimmed().startsWith("{\\rtf")) return false;
    documento->clear();
    Leitor(rtf, documento).Executa();
    return true;
}

// False when the file cannot be opened or is not RTF; in both cases the document keeps its
// contents.
bool LeArquivoRtf(const QString& arquivo, QTextDocument* documento)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly)) return false;
    return LeRtf(f.readAll(), documento);
}
