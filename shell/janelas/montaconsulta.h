#pragma once
#include <QString>
#include <QStringList>

// The query a list or record window shows is assembled from parts the derived
// window sets (QueryText, FilterText, OrderText, EmptyQueryText) and parts the
// user adds: conditions typed in the search box (ColumnFilterText) and the order
// chosen by clicking a column title. No window builds the final SQL itself.

// How the search box reads a value for a field.
enum class TTipoBusca { Texto, Inteiro, Decimal, Data, Outro };

// What the search box needs to know of the search column's field.
struct TCampoBusca {
    QString Nome;          // field name
    QString Origem;        // "TABELA.COLUNA", "COLUNA" or empty
    int Tag = 0;
    TTipoBusca Tipo = TTipoBusca::Outro;
    bool Calculado = false;
};

// Outcome of turning a search text into a condition.
struct TResultadoBusca {
    bool Aceito = false;   // false: nothing may be searched (message, if any, in Mensagem)
    QString Mensagem;      // text for the user; empty when there is nothing to say
    QString Condicao;      // the condition, without the leading " and "; may be empty
    QString Texto;         // the search text as it is written back (trimmed)
    // The value is not of the column's kind (a name while the column holds numbers).
    bool ValorIncompativel = false;
};

// What the user is told when the search column cannot take the value typed: the
// column chosen, what it takes, and how to search by another.
QString ExplicaColunaBusca(const QString& tituloColuna, TTipoBusca tipo);

// Turns the search box text into a condition on the field. `tituloMostrado` is the
// column title shown beside the box: "X;Título" makes X the table alias of the
// column. Only =, <, >, <=, >= and <> are operators; every value reaches the SQL
// through its literal form (text quoted with inner quotes doubled, numbers and
// dates written from their converted value).
TResultadoBusca CondicaoBusca(const QString& textoBusca, const TCampoBusca& campo,
                              const QString& tituloMostrado);

// A column name for SQL text: a plain name as it is, any other (blanks, quotes)
// between double quotes.
QString IdentificadorSQL(const QString& nome);

// The Firebird error codes the record windows explain in a short text.
QString TextoErroBanco(const QList<qint64>& codigos, const QString& mensagem);

// Query parts and the search state shared by the record and list windows.
class TMontaConsulta {
public:
    QString QueryText;
    QString FilterText;
    QString OrderText;
    QString EmptyQueryText;
    // A one-time order for the next refresh; when empty OrderText is used.
    QString OrderByText;

    // The accumulated search conditions, each preceded by " and ".
    QString ColumnFilterText() const;
    const QStringList& Condicoes() const { return prvCondicoes; }
    // False when the condition is empty or already there.
    bool AdicionaCondicao(const QString& condicao);
    void RemoveCondicao(const QString& condicao);
    void LimpaCondicoes() { prvCondicoes.clear(); }

    // SQL of the refresh: QueryText + FilterText + ColumnFilterText + the order.
    QString TextoConsulta() const;
    // SQL that opens the query empty; empty when there is nothing to open.
    QString TextoConsultaVazia() const;
    // After a refresh: the one-time order is spent.
    void ConsumiuOrdem() { OrderByText.clear(); }

    // Order chosen by a title click.
    void OrdenaPor(const QString& nomeCampo, bool descendente);

    // One "FIELD:Title" entry per grid column, rebuilt on every refresh.
    QStringList ColumnsTitles;
    void RefazTitulos(const QStringList& nomesCampos, const QStringList& titulos);
    QString TituloColuna(int indice) const;     // the text after the first ":"
    QString CampoDaColuna(int indice) const;    // the text before the first ":"

    // Search column: -1 when none.
    int ColunaBusca = -1;
    QString CampoBusca;
    int LarguraBusca = 0;
    QString OrigemBusca;
    void DefineColunaBusca(int indice, const QString& campo, int largura, const QString& origem);

private:
    QStringList prvCondicoes;
};
