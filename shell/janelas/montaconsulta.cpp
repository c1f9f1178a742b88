/*
 * Turns what the user types in a search box into an SQL condition and joins the query parts into
 * the text a window runs. CondicaoBusca parses the operator and value, picks the column and its
 * alias, and returns either a condition or a refusal. TMontaConsulta keeps accepted conditions in
 * a list and places them between the fixed filter and the order when it builds the refresh query.
 * It also holds the column titles and the current search column. IdentificadorSQL is shared by the
 * conditions and the order clause.
 */
#include "shell/janelas/montaconsulta.h"
#include "core/base/datahora.h"
#include "core/base/numeros.h"
#include <QLocale>
#include <QRegularExpression>

namespace {

const QString kArgumentoInvalido = QStringLiteral("Argumento inválido!");

bool EhOperador(QChar c) { return c == u'<' || c == u'=' || c == u'>'; }

bool OperadorAceito(const QString& op)
{
    static const QStringList aceitos = {QStringLiteral("="), QStringLiteral("<"), QStringLiteral(">"),
                                        QStringLiteral("<="), QStringLiteral(">="),
                                        QStringLiteral("<>")};
    return aceitos.contains(op);
}

bool EhLetra(int codigo) { return (codigo >= 65 && codigo <= 90) || (codigo >= 97 && codigo <= 122); }

// The pattern admits only a sign and digits; toLongLong then rejects numbers outside 64 bits.
bool LeInteiro(const QString& t, qint64& v)
{
    static const QRegularExpression re(QStringLiteral("^[+-]?[0-9]+$"));
    if (!re.match(t).hasMatch()) return false;
    bool ok = false;
    v = t.toLongLong(&ok);
    return ok;
}

// A decimal value with the user's comma, written back with a point and as many
// decimals as were typed ("1500,50" -> "1500.50").
bool LeDecimal(const QString& t, QString& literal)
{
    double v = 0;
    if (!TryStrToFloat(t, v)) return false;
    // The second group holds the digits after the comma, so its length is the number of decimals:
    // zero for "1500". Other forms that TryStrToFloat accepts get the fewest digits that convert
    // back to the same double.
    static const QRegularExpression simples(QStringLiteral("^[+-]?[0-9]*(,([0-9]*))?$"));
    const auto m = simples.match(t);
    if (m.hasMatch())
        literal = QString::number(v, 'f', int(m.captured(2).size()));
    else
        literal = QString::number(v, 'g', QLocale::FloatingPointShortest);
    return true;
}

} // namespace

TResultadoBusca CondicaoBusca(const QString& textoBusca, const TCampoBusca& campo,
                              const QString& tituloMostrado)
{
    TResultadoBusca r;
    r.Texto = textoBusca;
    // A calculated field is refused without a message, and its text goes back untrimmed.
    if (campo.Calculado) return r;

    const QString texto = textoBusca.trimmed();
    r.Texto = texto;

    QString op;
    for (int i = 0; i < 2 && i < texto.size(); ++i)
        if (EhOperador(texto[i])) op += texto[i];
    QString valor = texto;
    if (!op.isEmpty()) {
        // Combinations such as "=<" or "==" stop here.
        if (!OperadorAceito(op)) {
            r.Mensagem = kArgumentoInvalido;
            return r;
        }
        // Only the first occurrence goes, so ">=a=b" leaves "a=b" as the value.
        valor.remove(valor.indexOf(op), op.size());
        valor = valor.trimmed();
    }

    int tag = campo.Tag;
    QString prefixo;
    if (!ExtraiCampo(tituloMostrado, 2, QStringLiteral(";")).isEmpty())
        prefixo = ExtraiCampo(tituloMostrado, 1, QStringLiteral(";")) + u'.';
    // A letter code in Tag overrides the alias from the title: 65 gives "A.". Zeroing tag keeps
    // that code from being taken as a minimum length below.
    if (EhLetra(tag)) {
        prefixo = QString(QChar(tag)) + u'.';
        tag = 0;
    } else if (tag >= 6500 && tag <= 9099) {
        // Tag packs alias and minimum length together: 6503 gives "A." and at least 3 characters.
        const int letra = tag / 100;
        if (letra >= 65 && letra <= 90) prefixo = QString(QChar(letra)) + u'.';
        tag = tag % 100;
    }

    // The length is counted without the operator, so ">=ab" fails a minimum of 3. An empty value
    // fails any positive minimum too.
    if (tag > 0 && valor.size() < tag) {
        r.Mensagem = QStringLiteral("Digite no mínimo %1 caracteres!").arg(tag);
        return r;
    }

    // An empty value, even after an operator, is accepted with no condition.
    if (!valor.isEmpty()) {
        QString coluna = campo.Origem;
        const int ponto = coluna.lastIndexOf(u'.');
        if (ponto >= 0) coluna = coluna.mid(ponto + 1);
        if (coluna.isEmpty()) coluna = campo.Nome;
        const QString sujeito = prefixo + IdentificadorSQL(coluna);
        const QString opPadrao = op.isEmpty() ? QStringLiteral("=") : op;

        switch (campo.Tipo) {
        case TTipoBusca::Texto:
            // Firebird's "containing" ignores case, so the operator branch upper-cases both sides
            // to match. Its three-argument arg() substitutes in one pass, leaving a "%1" typed by
            // the user intact.
            if (op.isEmpty())
                r.Condicao = sujeito + QStringLiteral(" containing ") + TextoSQL(valor);
            else
                r.Condicao = QStringLiteral("upper(%1) %2 %3").arg(sujeito, op, TextoSQL(valor.toUpper()));
            break;
        case TTipoBusca::Inteiro: {
            qint64 v = 0;
            if (!LeInteiro(valor, v)) {
                r.Mensagem = kArgumentoInvalido;
                // Set only for conversion failures, which tells them apart from a bad operator or
                // a short text.
                r.ValorIncompativel = true;
                return r;
            }
            r.Condicao = QStringLiteral("%1 %2 %3").arg(sujeito, opPadrao, QString::number(v));
            break;
        }
        case TTipoBusca::Decimal: {
            QString literal;
            if (!LeDecimal(valor, literal)) {
                r.Mensagem = kArgumentoInvalido;
                r.ValorIncompativel = true;
                return r;
            }
            r.Condicao = QStringLiteral("%1 %2 %3").arg(sujeito, opPadrao, literal);
            break;
        }
        case TTipoBusca::Data: {
            TDateTime d = 0;
            if (!TryStrToDate(valor, d)) {
                r.Mensagem = kArgumentoInvalido;
                r.ValorIncompativel = true;
                return r;
            }
            // Firebird reads dates with slashes month first, whatever order the user typed.
            r.Condicao = QStringLiteral("%1 %2 '%3'").arg(
                sujeito, opPadrao, ParaQDate(d).toString(QStringLiteral("MM/dd/yyyy")));
            break;
        }
        case TTipoBusca::Outro:
            break;
        }
    }
    r.Aceito = true;
    return r;
}

QString ExplicaColunaBusca(const QString& tituloColuna, TTipoBusca tipo)
{
    QString aceita;
    switch (tipo) {
    case TTipoBusca::Inteiro: aceita = QStringLiteral("números inteiros"); break;
    case TTipoBusca::Decimal: aceita = QStringLiteral("números"); break;
    case TTipoBusca::Data: aceita = QStringLiteral("datas (dd/mm/aaaa)"); break;
    // These kinds add no restriction to the sentence.
    case TTipoBusca::Texto:
    case TTipoBusca::Outro: break;
    }
    QString t = QStringLiteral("A pesquisa está na coluna \"%1\"").arg(tituloColuna);
    if (!aceita.isEmpty()) t += QStringLiteral(", que só aceita ") + aceita;
    return t + QStringLiteral(".\r\nPara pesquisar por outra coluna, clique nela na lista.");
}

// Firebird folds unquoted names to upper case, while quoted ones keep their exact case.
QString IdentificadorSQL(const QString& nome)
{
    static const QRegularExpression simples(QStringLiteral("^[A-Za-z][A-Za-z0-9_$]*$"));
    if (simples.match(nome).hasMatch()) return nome;
    QString t = nome;
    t.replace(u'"', QStringLiteral("\"\""));
    return u'"' + t + u'"';
}

// Codes are tried in the order received, so the first one found in the table decides the text.
QString TextoErroBanco(const QList<qint64>& codigos, const QString& mensagem)
{
    struct Item { qint64 codigo; const char* texto; };
    static const Item tabela[] = {
        {335544321, "Truncamento de texto!"},
        {335544466, "Violação de integridade!"},
        {335544665, "Registro duplicado!"},
        {335544772, "Erro de divisão de decimal por zero!"},
        {335544778, "Erro de divisão de inteiro por zero!"},
        {336330798, "Texto truncado!"},
    };
    // The engine often puts a generic code first; the telling one follows.
    for (qint64 c : codigos)
        for (const Item& i : tabela)
            if (i.codigo == c) return QString::fromUtf8(i.texto);
    if (codigos.isEmpty()) return QStringLiteral("Ocorreu o erro: ") + mensagem;
    // The message is inserted last, so a "%1" inside it stays as it is.
    return QStringLiteral("Ocorreu o erro %1: %2").arg(codigos.first()).arg(mensagem);
}

// Every condition starts with " and ", so QueryText plus FilterText must already have an open
// where clause.
QString TMontaConsulta::ColumnFilterText() const
{
    QString t;
    for (const QString& c : prvCondicoes) t += QStringLiteral(" and ") + c;
    return t;
}

// Duplicates are detected by exact text, and RemoveCondicao needs that same text.
bool TMontaConsulta::AdicionaCondicao(const QString& condicao)
{
    if (condicao.isEmpty() || prvCondicoes.contains(condicao)) return false;
    prvCondicoes << condicao;
    return true;
}

void TMontaConsulta::RemoveCondicao(const QString& condicao) { prvCondicoes.removeAll(condicao); }

QString TMontaConsulta::TextoConsulta() const
{
    // OrderByText replaces OrderText and is appended as is, so it must bring its own leading space
    // and "order by".
    return QueryText + FilterText + ColumnFilterText() + (OrderByText.isEmpty() ? OrderText : OrderByText);
}

// User conditions and order are left out here.
QString TMontaConsulta::TextoConsultaVazia() const
{
    const QString t = QueryText + FilterText + EmptyQueryText;
    return t.trimmed().isEmpty() ? QString() : t;
}

// This changes the lasting order; a pending OrderByText still wins until ConsumiuOrdem clears it.
void TMontaConsulta::OrdenaPor(const QString& nomeCampo, bool descendente)
{
    OrderText = QStringLiteral(" order by ") + IdentificadorSQL(nomeCampo) + (descendente ? QStringLiteral(" desc ") : QString());
}

void TMontaConsulta::RefazTitulos(const QStringList& nomesCampos, const QStringList& titulos)
{
    ColumnsTitles.clear();
    // The shorter list sets the number of entries.
    for (int i = 0; i < titulos.size() && i < nomesCampos.size(); ++i)
        ColumnsTitles << nomesCampos[i] + u':' + titulos[i];
}

QString TMontaConsulta::TituloColuna(int indice) const
{
    if (indice < 0 || indice >= ColumnsTitles.size()) return {};
    const QString& e = ColumnsTitles[indice];
    // Without a colon indexOf gives -1, so mid(0) returns the whole entry.
    return e.mid(e.indexOf(u':') + 1);
}

QString TMontaConsulta::CampoDaColuna(int indice) const
{
    if (indice < 0 || indice >= ColumnsTitles.size()) return {};
    const QString& e = ColumnsTitles[indice];
    const int p = e.indexOf(u':');
    return p < 0 ? e : e.left(p);
}

void TMontaConsulta::DefineColunaBusca(int indice, const QString& campo, int largura, const QString& origem)
{
    ColunaBusca = indice;
    CampoBusca = campo;
    LarguraBusca = largura;
    // Without a known origin, the field name serves as the column.
    OrigemBusca = origem.isEmpty() ? campo : origem;
}
