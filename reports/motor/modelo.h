#pragma once
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QString>
#include <QStringList>
#include <vector>

// A report template: one UTF-8 file per document. It opens with a header comment
//
//   <!--rk
//   title: Resumo da Folha        (the document's name, as its preview is captioned)
//   page: A4 landscape            (A4, A5, Letter, Legal; portrait or landscape)
//   margins: 10 10 10 10          (millimetres: left top right bottom)
//   font: DejaVu Sans 9           (family, then the size in points)
//   dataset: frxDBResumoFolha     (each dataset the template binds)
//   var: Mes_Ref = 'Janeiro'      (a quoted variable and its default)
//   plain: Ano_Ref = 2024         (a plain variable, printed as given)
//   -->
//
// followed by HTML as QTextDocument renders it. <rk-header>...</rk-header> and
// <rk-footer>...</rk-footer> are printed on every page; <style> blocks apply to
// the whole page. Tags:
//   {{Var}} {{ds.FIELD}}           a variable; a field (outside its band: the first row)
//   {{#ds}}...{{/ds}}              one copy per row; {{#ds per_page=17}} breaks the
//                                  page (repeating the enclosing table's opening) every 17 rows
//   {{^ds}}...{{/ds}}              only when the dataset has no row
//   {{#group ds FIELD}}...{{/group}} one copy per run of equal FIELD values; inside
//                                  it a band of ds walks the run's rows
//   {{sum F}} {{count}}            over the rows of the enclosing group or band
//   {{sum ds.F}}                   over every row of ds
//   {{#if X}}..{{else}}..{{/if}}   X not blank (a number: not zero); {{#if X=lit}} equal
//   {{> _nome}}                    the template "_nome.fr3" of the same folder
//   {{_page}} {{_pages}} {{_row}}  page number and count (header and footer), row number
// Filters after "|": n ("%10.2n" trimmed), n10 (ten wide), money, d (a date field,
// or the date a text holds: ISO, or dd/MM/yyyy at its end, "Venc.: 07/06/2024"),
// cpf, cep, nit, pis, upper, raw (not escaped), img (a picture field as an image
// source).
// Names of variables, datasets and fields compare ignoring case.
namespace rk {

struct Filtro {
    enum Tipo { Numero, Moeda, Data, Cpf, Cep, Nit, Pis, Maiusculas, Cru, Imagem };
    Tipo tipo = Numero;
    int largura = -1;     // Numero: -1 trims the ten-wide text
};

// A variable (ds empty) or a field of a dataset.
struct Referencia {
    QString ds;
    QString nome;
    bool EhCampo() const { return !ds.isEmpty(); }
    QString Texto() const { return ds.isEmpty() ? nome : ds + u'.' + nome; }
};

struct No {
    enum Tipo { Texto, Valor, Banda, Vazio, Grupo, Se, Soma, Contagem, Pagina, Paginas, Linha };
    Tipo tipo = Texto;
    QString texto;                 // Texto: the HTML
    Referencia ref;                // Valor, Se, Soma; Banda, Vazio, Grupo: ds (and the group's field)
    std::vector<Filtro> filtros;
    bool comparaLiteral = false;   // Se with "=lit"
    QString literal;
    int porPagina = 0;             // Banda: rows per page
    // Banda with per_page inside a table: the table's opening starts at this
    // sibling, at this position of its text.
    int inicioTabelaNo = -1;
    int inicioTabelaPos = -1;
    std::vector<No> filhos;
    std::vector<No> senao;
    int linha = 0;                 // line of the tag in its file
    QString arquivo;               // file the tag came from (partials have their own)
};

struct Variavel {
    QString nome;
    bool simples = false;    // plain: printed as given
    QString padrao;          // the text printed by default
};

struct Pagina {
    QPageSize::PageSizeId tamanho = QPageSize::A4;
    QPageLayout::Orientation orientacao = QPageLayout::Portrait;
    QMarginsF margens{10, 10, 10, 10};   // mm
    QString familia = QStringLiteral("DejaVu Sans");
    double pontos = 9;
};

class Template {
public:
    // Reads and parses a template file; partials are looked up beside it. Throws
    // Exception "Modelo de relatório não encontrado: <caminho>" when the file (or a
    // partial) cannot be read, and "Modelo de relatório inválido: ..." when its
    // header or tags do not parse.
    static Template Carrega(const QString& arquivo);
    // The same from a text (tests, tools); partials are looked up in pasta.
    static Template DeTexto(const QString& texto, const QString& arquivo, const QString& pasta);

    QString arquivo;
    QString titulo;               // the document's name; empty: none given
    Pagina pagina;
    QStringList datasets;
    std::vector<Variavel> variaveis;
    QString estilo;               // the <style> blocks' rules
    std::vector<No> corpo;
    std::vector<No> cabecalho;
    std::vector<No> rodape;

    const Variavel* AchaVariavel(const QString& nome) const;
    bool DeclaraDataset(const QString& nome) const;
};

} // namespace rk
