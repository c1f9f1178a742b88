/*
 * Checks the text of a table file and turns each of its rows into one SQL command, without
 * touching the database itself. LeArquivoTabela reads the bytes and hands them to
 * InterpretaArquivoTabela, which checks start tag, end tag, header and encoding in that order and
 * then the rows between the tags. A definition from the fixed list says which of two row readers
 * applies: semicolon-separated rates, or insert statements that are taken apart and written again.
 * The first row refused ends the reading, and the result then carries a reason in Portuguese and
 * no rows.
 */
#include "core/esquema/arquivotabela.h"
#include "core/base/datahora.h"
#include "core/base/numeros.h"
#include "platform/cp1252.h"
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

using Tipo = TipoArquivoTabela;

// The column order here is data, not style: a rate row's fields are matched to Colunas by
// position, and an insert that names no columns is taken to follow it. Names must be in capitals,
// since LinhaSQL looks them up that way, and each name in Chave must also stand in Colunas. The
// flag marks files made of insert statements; these have no header line, so their header text is
// empty.
QList<DefinicaoArquivoTabela> MontaDefinicoes()
{
    const auto l = [](std::initializer_list<const char*> nomes) {
        QStringList r;
        for (const char* n : nomes) r << QString::fromLatin1(n);
        return r;
    };
    return {
        {Tipo::AliquotasIRRF, "irrf_aliquotas.txt", "irrf_aliquotas", "IR_FAIXAS", false, "Data",
         l({"DATA", "FAIXA", "ANO", "MES", "VR_INICIAL", "VR_FINAL", "PERCENTUAL", "VR_DEDUCAO",
            "VR_DEPENDENTE", "VR_DEDUCAO_SIMPLES"}),
         l({"DATA", "FAIXA"})},
        {Tipo::AliquotasINSS, "inss_aliquotas.txt", "inss_aliquotas", "INSS_FAIXAS", false, "Data",
         l({"DATA", "FAIXA", "ANO", "MES", "VR_INICIAL", "VR_FINAL", "PC_EMPREGADO", "PC_EMPREGADOR"}),
         l({"DATA", "FAIXA"})},
        {Tipo::ValoresSM, "sm_valores.txt", "sm_valores", "SALARIO_MINIMO", false, "UF",
         l({"UF", "DATA", "ANO", "MES", "VALOR"}), l({"UF", "DATA"})},
        {Tipo::ValoresSF, "sf_valores.txt", "sf_valores", "SF_FAIXAS", false, "Data",
         l({"DATA", "FAIXA", "ANO", "MES", "VR_INICIAL", "VR_FINAL", "VR_SALARIO_FAMILIA"}),
         l({"DATA", "FAIXA"})},
        {Tipo::Paises, "tab_paises.txt", "tab_paises", "PAIS", true, {},
         l({"ID_PAIS", "NOME", "DT_CRIACAO", "DT_EXTINCAO"}), l({"ID_PAIS"})},
        {Tipo::Municipios, "tab_municipios.txt", "tab_municipios", "MUNICIPIO", true, {},
         l({"ID_MUNICIPIO", "NOME", "UF", "CEP", "CO_IBGE"}), l({"ID_MUNICIPIO"})},
        {Tipo::FeriadosFixos, "tab_feriados_fixos.txt", "tab_feriados_fixos", "FERIADO", true, {},
         l({"ID_MUNICIPIO", "ANO", "MES", "DIA", "TIPO", "NOME", "DATA"}),
         l({"ID_MUNICIPIO", "ANO", "MES", "DIA"})},
    };
}

// Wider than isSpace: control characters, the no-break space (U+00A0) and U+FEFF count too, so a
// byte-order mark left in front of the first line does not spoil the comparison with the start
// tag.
bool EhBranco(QChar c)
{
    const char16_t u = c.unicode();
    return u <= 0x20 || (u >= 0x7f && u <= 0xa0) || u == 0xfeff || c.isSpace();
}

// Blanks and control characters off both ends.
QString Apara(const QString& s)
{
    qsizetype i = 0, f = s.size();
    while (i < f && EhBranco(s[i])) ++i;
    while (f > i && EhBranco(s[f - 1])) --f;
    return s.mid(i, f - i);
}

// Used for the outcomes that give no rows: Linhas stays empty, so rows accepted before a failure
// are dropped with it.
ArquivoTabela Resultado(ArquivoTabela::Situacao estado, const QString& motivo)
{
    ArquivoTabela r;
    r.Estado = estado;
    r.Motivo = motivo;
    return r;
}

QString Incompleto(const QString& fim)
{
    return QStringLiteral("o arquivo termina sem a linha \"%1\" (arquivo incompleto)").arg(fim);
}

QString ErroLinha(int numero, const QString& texto)
{
    return QStringLiteral("linha %1: %2").arg(numero).arg(texto);
}

// Length of the UTF-8 sequence that starts at i, 0 when none does (a stray byte,
// an overlong form, a surrogate, past U+10FFFF, cut short).
int SequenciaUtf8(const QByteArray& b, qsizetype i)
{
    // Past the end reads as 0, which is no continuation byte, so a sequence cut short by the end
    // of the file fails the same test as a broken one.
    const auto u = [&](qsizetype k) { return k < b.size() ? uchar(b[k]) : uchar(0); };
    const auto cont = [&](qsizetype k) { return (u(k) & 0xC0) == 0x80; };
    const uchar c = u(i);
    // Starts at C2 because C0 and C1 could only begin overlong forms of ASCII. For example C3 A3
    // gives 2, while C3 followed by a semicolon gives 0.
    if (c >= 0xC2 && c <= 0xDF) return cont(i + 1) ? 2 : 0;
    if (c >= 0xE0 && c <= 0xEF) {
        if (!cont(i + 1) || !cont(i + 2)) return 0;
        // E0 80 AF would be a three-byte spelling of the plain slash, so after E0 the second byte
        // must be A0 or more.
        if (c == 0xE0 && u(i + 1) < 0xA0) return 0;
        // ED A0 80 would be U+D800, the first surrogate.
        if (c == 0xED && u(i + 1) >= 0xA0) return 0;
        return 3;
    }
    if (c >= 0xF0 && c <= 0xF4) {
        if (!cont(i + 1) || !cont(i + 2) || !cont(i + 3)) return 0;
        if (c == 0xF0 && u(i + 1) < 0x90) return 0;
        // F4 90 80 80 would be U+110000, one past the last code point.
        if (c == 0xF4 && u(i + 1) >= 0x90) return 0;
        return 4;
    }
    return 0;
}

// A file that is not UTF-8 is read as Windows-1252 only when nothing in it is
// UTF-8 either: in a file saved partly by each, the UTF-8 lines would come out
// as two wrong letters per accent. Line (from 1) of the first byte that is not
// UTF-8 in such a mixed file; 0 when the file is one or the other.
int LinhaCodificacaoMista(const QByteArray& b)
{
    int linha = 1, primeiraInvalida = 0;
    bool temUtf8 = false;
    for (qsizetype i = 0; i < b.size();) {
        const uchar c = uchar(b[i]);
        if (c < 0x80) {
            // "\r\n", "\n" and a lone "\r" each end a line, as the reader splits them.
            if (c == '\n' || (c == '\r' && (i + 1 >= b.size() || b[i + 1] != '\n'))) ++linha;
            ++i;
            continue;
        }
        if (const int n = SequenciaUtf8(b, i)) {
            temUtf8 = true;
            // Steps over the whole sequence; its continuation bytes, looked at one by one, would
            // pass for invalid ones.
            i += n;
            continue;
        }
        if (!primeiraInvalida) primeiraInvalida = linha;
        // Moves a single byte, so a valid sequence right after the bad one is still found.
        ++i;
    }
    return temUtf8 ? primeiraInvalida : 0;
}

// ---- rate-table rows ---------------------------------------------------------

bool LiteralData(const QString& campo, QString& literal)
{
    // The form is checked before the conversion so that the day comes first and the year has four
    // digits, whatever else TryStrToDate would take.
    static const QRegularExpression forma(QStringLiteral("^\\d{1,2}/\\d{1,2}/\\d{4}$"));
    TDateTime d;
    if (!forma.match(campo).hasMatch() || !TryStrToDate(campo, d)) return false;
    literal = DataSQL(d);
    return true;
}

// Bracket, year and month: digits only, within the columns' small integer.
bool LiteralInteiro(const QString& campo, QString& literal)
{
    static const QRegularExpression forma(QStringLiteral("^\\d{1,5}$"));
    // Five digits at most keep toInt from overflowing; the second test then refuses 32768 to
    // 99999. An empty or signed field fails the form.
    if (!forma.match(campo).hasMatch() || campo.toInt() > 32767) return false;
    literal = ChaveSQL(campo);
    return true;
}

bool LiteralUF(const QString& campo, QString& literal)
{
    static const QRegularExpression forma(QStringLiteral("^[A-Za-z]{2}$"));
    if (!forma.match(campo).hasMatch()) return false;
    literal = TextoSQL(campo.toUpper());
    return true;
}

// A decimal number with a comma or a point, a sign in front or behind; empty
// reads as zero. Anything else is refused rather than read as zero.
bool LiteralValor(const QString& campo, QString& literal)
{
    static const QRegularExpression forma(QStringLiteral("^[+-]?[0-9.,]*[0-9][0-9.,]*[+-]?$"));
    if (!campo.isEmpty()) {
        if (!forma.match(campo).hasMatch()) return false;
        const bool sinalFrente = campo.front() == u'+' || campo.front() == u'-';
        const bool sinalAtras = campo.back() == u'+' || campo.back() == u'-';
        // "10,50-" and "-10,50" pass, "-10,50-" does not. The form demands a digit, so a
        // one-character field cannot be a sign counted at both ends.
        if (sinalFrente && sinalAtras) return false;
    }
    literal = NormalizaValor(campo);
    return true;
}

// Picks the check for each field by its column's name: DATA, then FAIXA, ANO and MES, then UF, and
// everything else as a decimal value. A new text column would therefore need its own branch. The
// caller must pass an empty erro, because a non-empty one is what stops the loop.
bool LinhaAliquota(const DefinicaoArquivoTabela& def, const QString& linha, int numero,
                   LinhaArquivoTabela& saida, QString& erro)
{
    const QStringList campos = linha.split(u';');
    QStringList valores;
    for (int i = 0; i < def.Colunas.size(); ++i) {
        const QString& coluna = def.Colunas[i];
        // A field missing at the end of the line is read as empty: that is refused for a date, an
        // integer or a UF, but becomes zero for a value. Fields beyond the last column are
        // ignored.
        const QString campo = i < campos.size() ? Apara(campos[i]) : QString();
        QString literal;
        if (coluna == u"DATA") {
            if (!LiteralData(campo, literal))
                erro = QStringLiteral("data inválida \"%1\" (esperado dd/mm/aaaa)").arg(campo);
        } else if (coluna == u"FAIXA" || coluna == u"ANO" || coluna == u"MES") {
            if (!LiteralInteiro(campo, literal)) {
                const QString nome = coluna == u"FAIXA" ? QStringLiteral("a faixa")
                                   : coluna == u"ANO"   ? QStringLiteral("o ano")
                                                        : QStringLiteral("o mês");
                erro = QStringLiteral("%1 não é um número inteiro: \"%2\"").arg(nome, campo);
            }
        } else if (coluna == u"UF") {
            if (!LiteralUF(campo, literal))
                erro = QStringLiteral("a UF deve ter duas letras: \"%1\"").arg(campo);
        } else if (!LiteralValor(campo, literal)) {
            erro = QStringLiteral("valor inválido em %1: \"%2\"").arg(coluna, campo);
        }
        if (!erro.isEmpty()) {
            erro = ErroLinha(numero, erro);
            return false;
        }
        valores << literal;
    }
    saida.Numero = numero;
    // The key is made of the SQL literals, in the order of def.Chave, while Data and UF below keep
    // the file's own trimmed text.
    for (const QString& c : def.Chave) saida.Chave << valores[def.Colunas.indexOf(c)];
    if (const qsizetype d = def.Colunas.indexOf(QStringLiteral("DATA")); d >= 0) saida.Data = Apara(campos.value(d));
    if (const qsizetype u = def.Colunas.indexOf(QStringLiteral("UF")); u >= 0) saida.UF = Apara(campos.value(u));
    // There is no MATCHING clause, so Firebird finds the row to update by the table's primary key.
    saida.Comando = QStringLiteral(" update or insert into ") + def.Tabela + QStringLiteral(" (") +
                    def.Colunas.join(QStringLiteral(", ")) + QStringLiteral(") values (") +
                    valores.join(QStringLiteral(", ")) + QStringLiteral(")");
    return true;
}

// ---- SQL rows ----------------------------------------------------------------
// A row is accepted only as "insert into <table> [(columns)] values (literals)"
// with numbers, quoted texts and null; it is then written again from its values.

struct Token {
    // Valor holds the content, not the spelling: a text without its outer quotes and with doubled
    // ones undone, a number without a leading plus, a symbol as its single character.
    enum Tipo { Nome, Numero, Texto, Simbolo } tipo;
    QString valor;
};

// Splits one line into names, numbers, quoted texts and the four symbols the insert form needs.
// Any other character ends it with an error, so operators and SQL comments never reach the parser:
// in "--" the first minus has no digit after it and is refused.
bool Tokeniza(const QString& s, QList<Token>& tokens, QString& erro)
{
    qsizetype i = 0;
    const qsizetype n = s.size();
    const auto digito = [&](qsizetype k) { return k < n && s[k] >= u'0' && s[k] <= u'9'; };
    while (i < n) {
        const QChar c = s[i];
        if (c == u' ' || c == u'\t') {
            ++i;
        } else if ((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c == u'_') {
            qsizetype f = i;
            while (f < n && ((s[f] >= u'A' && s[f] <= u'Z') || (s[f] >= u'a' && s[f] <= u'z') ||
                             digito(f) || s[f] == u'_' || s[f] == u'$'))
                ++f;
            tokens.append({Token::Nome, s.mid(i, f - i)});
            i = f;
        } else if (digito(i) || ((c == u'-' || c == u'+') && digito(i + 1))) {
            qsizetype f = i + 1;
            while (digito(f)) ++f;
            // The point belongs to the number only with a digit after it; in "12." the number ends
            // at 12 and the point is then refused as an unexpected character.
            if (f < n && s[f] == u'.' && digito(f + 1)) {
                ++f;
                while (digito(f)) ++f;
            }
            QString numero = s.mid(i, f - i);
            if (numero.startsWith(u'+')) numero.remove(0, 1);
            // Counts characters, minus and point included but not the plus removed above; 18
            // digits still fit a 64-bit integer.
            if (numero.size() > 18) {
                erro = QStringLiteral("número grande demais: %1").arg(numero);
                return false;
            }
            tokens.append({Token::Numero, numero});
            i = f;
        } else if (c == u'\'') {
            QString texto;
            qsizetype f = i + 1;
            for (;;) {
                if (f >= n) {
                    erro = QStringLiteral("texto entre aspas não fechado");
                    return false;
                }
                if (s[f] == u'\'') {
                    // Two quotes in a row are one quote of the text: 'D''OESTE' gives D'OESTE. A
                    // single one closes it.
                    if (f + 1 < n && s[f + 1] == u'\'') { texto += u'\''; f += 2; continue; }
                    ++f;
                    break;
                }
                // Tabs are refused here too, although between tokens they are skipped.
                if (s[f].unicode() < 0x20) {
                    erro = QStringLiteral("caractere de controle num texto");
                    return false;
                }
                texto += s[f++];
            }
            tokens.append({Token::Texto, texto});
            i = f;
        } else if (c == u'(' || c == u')' || c == u',' || c == u';') {
            tokens.append({Token::Simbolo, QString(c)});
            ++i;
        } else {
            erro = QStringLiteral("caractere inesperado '%1'").arg(c);
            return false;
        }
    }
    return true;
}

// Walks the tokens with one position, p, that the helpers below advance only when they match, so a
// failed test consumes nothing. On failure saida may be partly filled and must not be used.
bool LinhaSQL(const DefinicaoArquivoTabela& def, const QString& linha, int numero,
              LinhaArquivoTabela& saida, QString& erro)
{
    const QString esperado =
        QStringLiteral("não é uma inclusão de valores na tabela %1").arg(def.Tabela);
    QList<Token> t;
    QString erroToken;
    if (!Tokeniza(linha, t, erroToken)) {
        erro = ErroLinha(numero, esperado + QStringLiteral(" (") + erroToken + u')');
        return false;
    }
    qsizetype p = 0;
    const auto palavra = [&](const char* w) {
        if (p < t.size() && t[p].tipo == Token::Nome &&
            t[p].valor.compare(QLatin1String(w), Qt::CaseInsensitive) == 0) {
            ++p;
            return true;
        }
        return false;
    };
    const auto simbolo = [&](char16_t c) {
        if (p < t.size() && t[p].tipo == Token::Simbolo && t[p].valor[0] == c) {
            ++p;
            return true;
        }
        return false;
    };
    // Returns false whatever it is given, so each refusal can set the message and leave in one
    // statement.
    const auto falha = [&](const QString& detalhe = {}) {
        erro = ErroLinha(numero, detalhe.isEmpty() ? esperado : esperado + QStringLiteral(" (") + detalhe + u')');
        return false;
    };

    if (!palavra("insert") || !palavra("into")) return falha();
    if (p >= t.size() || t[p].tipo != Token::Nome ||
        t[p].valor.compare(def.Tabela, Qt::CaseInsensitive) != 0)
        return falha();
    ++p;

    QStringList colunas;
    if (simbolo(u'(')) {
        do {
            if (p >= t.size() || t[p].tipo != Token::Nome) return falha();
            // Capitals make the search in def.Colunas and the test for repeated columns ignore
            // case.
            const QString nome = t[p].valor.toUpper();
            if (!def.Colunas.contains(nome))
                return falha(QStringLiteral("coluna desconhecida %1").arg(t[p].valor));
            if (colunas.contains(nome))
                return falha(QStringLiteral("coluna repetida %1").arg(nome));
            colunas << nome;
            ++p;
        } while (simbolo(u','));
        if (!simbolo(u')')) return falha();
    } else {
        // Without a column list the values must cover all the columns of the definition; the count
        // is compared further down.
        colunas = def.Colunas;
    }

    if (!palavra("values") || !simbolo(u'(')) return falha();
    QStringList valores;
    QList<Token::Tipo> tipos;
    do {
        if (p >= t.size()) return falha();
        const Token& v = t[p];
        if (v.tipo == Token::Numero) {
            // A whole number goes in as a key literal and one with a point as a value: 12 takes
            // ChaveSQL, 12.5 takes NormalizaValor.
            valores << (v.valor.contains(u'.') ? NormalizaValor(v.valor) : ChaveSQL(v.valor));
        } else if (v.tipo == Token::Texto) {
            valores << TextoSQL(v.valor);
        } else if (v.tipo == Token::Nome && v.valor.compare(QLatin1String("null"), Qt::CaseInsensitive) == 0) {
            valores << QStringLiteral("null");
        } else {
            return falha();
        }
        // Kept in step with valores, because the literal alone no longer tells the key check below
        // what kind of token it came from.
        tipos << v.tipo;
        ++p;
    } while (simbolo(u','));
    if (!simbolo(u')')) return falha();
    // The result is not used on purpose: the closing semicolon is optional. The next line then
    // refuses anything left over, such as a second statement on the same line.
    simbolo(u';');
    if (p != t.size()) return falha();
    if (valores.size() != colunas.size())
        return falha(QStringLiteral("%1 colunas e %2 valores").arg(colunas.size()).arg(valores.size()));

    saida.Numero = numero;
    // Follows def.Chave, not the order of the line, so keys compare alike however the insert lists
    // its columns. Only key columns are required. A quoted '12' or a null is refused as a key,
    // since its token is not a number.
    for (const QString& c : def.Chave) {
        const qsizetype k = colunas.indexOf(c);
        if (k < 0) return falha(QStringLiteral("falta a coluna %1").arg(c));
        if (tipos[k] != Token::Numero || valores[k].contains(u'.'))
            return falha(QStringLiteral("%1 não é um número inteiro").arg(c));
        saida.Chave << valores[k];
    }
    // A plain insert, unlike the rate rows: this command does not replace a row already there. It
    // is built from the checked values, so nothing of the line's own text is copied as it stands.
    saida.Comando = QStringLiteral("insert into ") + def.Tabela + QStringLiteral(" (") +
                    colunas.join(QStringLiteral(", ")) + QStringLiteral(") values (") +
                    valores.join(QStringLiteral(", ")) + QStringLiteral(")");
    return true;
}

} // namespace

const QList<DefinicaoArquivoTabela>& DefinicoesArquivosTabelas()
{
    // Built on the first call and kept until the program ends, which is why references to its
    // items can be handed out.
    static const QList<DefinicaoArquivoTabela> definicoes = MontaDefinicoes();
    return definicoes;
}

const DefinicaoArquivoTabela& DefinicaoArquivo(TipoArquivoTabela tipo)
{
    for (const DefinicaoArquivoTabela& d : DefinicoesArquivosTabelas())
        if (d.Tipo == tipo) return d;
    // A type absent from the list gets the first definition, the IRRF one, instead of an error; a
    // new type needs its entry in MontaDefinicoes.
    return DefinicoesArquivosTabelas().front();
}

// Rows are read only once the frame of the file holds. Empty content fails at the start tag, and a
// file of insert rows with its end tag right after the start tag is read successfully with no
// rows. Keys repeated between rows are not looked for here.
ArquivoTabela InterpretaArquivoTabela(const DefinicaoArquivoTabela& def, const QByteArray& conteudo)
{
    using S = ArquivoTabela::Situacao;
    const int linhaMista = LinhaCodificacaoMista(conteudo);
    // A mixed file is decoded too, only so that its tags, which are plain ASCII, can be checked
    // before the encoding is reported.
    QString texto = linhaMista ? DeCp1252(conteudo) : DecodificaTexto(conteudo);
    texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    texto.replace(u'\r', u'\n');
    const QStringList linhas = texto.split(u'\n');

    const QString inicio = QStringLiteral("@@") + def.Tag;
    const QString fim = QStringLiteral("##") + def.Tag;
    if (Apara(linhas.value(0)) != inicio)
        return Resultado(S::NaoReconhecido, QStringLiteral("a primeira linha não é \"%1\"").arg(inicio));

    // A cut download is told by its missing end tag, whatever its last line looks
    // like, a header cut short included.
    const auto fimApos = [&](qsizetype de) {
        for (qsizetype i = de; i < linhas.size(); ++i)
            if (Apara(linhas[i]) == fim) return i;
        return qsizetype(-1);
    };
    // Also guarantees that a second line exists, which the header check below reads without
    // asking.
    if (fimApos(1) < 0) return Resultado(S::Invalido, Incompleto(fim));

    int k = 1;
    if (!def.LinhasSQL) {
        if (Apara(linhas[1].section(u';', 0, 0)) != def.Cabecalho)
            return Resultado(S::Inconsistente,
                             QStringLiteral("o cabeçalho não começa por \"%1\"").arg(def.Cabecalho));
        k = 2;
    }
    // Cannot be -1: an end tag was found from the second line on, and if the second line was
    // consumed as the header it was not that tag. The first end tag counts; whatever follows it is
    // ignored.
    const qsizetype ultima = fimApos(k);
    // Comes after the tag and header checks so that a wrong or cut file is reported as such, and
    // before the rows so that no wrongly decoded name gets into a command.
    if (linhaMista)
        return Resultado(S::Invalido,
                         ErroLinha(linhaMista, QStringLiteral("o arquivo mistura as codificações UTF-8 e Windows-1252 "
                                                              "(caracteres acentuados gravados de dois modos); "
                                                              "salve-o inteiro em UTF-8 e importe-o de novo")));

    ArquivoTabela r;
    for (; k < ultima; ++k) {
        // Blank lines are not skipped: an empty line between the tags matches neither row form and
        // refuses the file.
        const QString linha = Apara(linhas[k]);
        LinhaArquivoTabela l;
        QString erro;
        const bool ok = def.LinhasSQL ? LinhaSQL(def, linha, k + 1, l, erro)
                                      : LinhaAliquota(def, linha, k + 1, l, erro);
        // One bad row refuses the whole file, so the caller never receives part of a table.
        if (!ok) return Resultado(S::Invalido, erro);
        r.Linhas.append(l);
    }
    r.Estado = S::Lido;
    return r;
}

ArquivoTabela LeArquivoTabela(const DefinicaoArquivoTabela& def, const QString& caminho)
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly)) {
        // The system's own text is English; the usual cause is said in Portuguese.
        const QFileInfo info(caminho);
        // The cause is looked up only after the open has failed; a path that does not exist must
        // be told first, as it is not readable either.
        if (!info.exists())
            return Resultado(ArquivoTabela::Situacao::Invalido, QStringLiteral("o arquivo não foi encontrado"));
        if (!info.isReadable())
            return Resultado(ArquivoTabela::Situacao::Invalido, QStringLiteral("sem permissão para ler o arquivo"));
        return Resultado(ArquivoTabela::Situacao::Invalido,
                         QStringLiteral("não foi possível ler o arquivo (%1)").arg(f.errorString()));
    }
    return InterpretaArquivoTabela(def, f.readAll());
}
