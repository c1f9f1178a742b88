#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

// The program's manual: Portuguese HTML pages carried in the executable (folder
// ":/ajuda/"), a contents file listing them, and on each window's page the help
// contexts it answers (<meta name="contexto" content="130">). Nothing here shows a
// window: the viewer and the PDF writer read the manual through this.

struct PaginaManual {
    QString Arquivo;      // "cadastrar-empregado.html"
    QString Titulo;       // its <title>
    QList<int> Contextos; // help contexts that open it
    QString Html;         // the page as stored
    QString Texto;        // its text without tags, for the search
};

struct ItemSumario {
    QString Arquivo;
    int Nivel = 0;        // 0 for a top entry
};

class TManualAjuda {
public:
    // The manual of the executable, read once.
    static const TManualAjuda& Manual();

    static QString PaginaInicial() { return QStringLiteral("inicio.html"); }
    // The widest a picture of the manual may be, in pixels: the viewer shows it
    // whole beside its contents at the size it opens with.
    static constexpr int LarguraFiguras = 600;
    // "qrc:/ajuda/<arquivo>".
    static QUrl Endereco(const QString& arquivo);
    // The page a link or address names ("x.html#parte", "qrc:/ajuda/x.html"); empty
    // for an address outside the manual.
    static QString ArquivoDoEndereco(const QUrl& endereco);

    const QList<PaginaManual>& Paginas() const { return prvPaginas; }
    const PaginaManual* Pagina(const QString& arquivo) const;
    // The contents in order; an entry may name a page that does not exist (the
    // tests look for that).
    const QList<ItemSumario>& Sumario() const { return prvSumario; }

    // The page of a help context: the start page for 10, 0 or a context no page
    // answers.
    QString PaginaDoContexto(int contexto) const;
    bool TemPagina(int contexto) const;

    // Pages whose text holds every word of the query, in contents order; case and
    // accents do not matter ("rescisao" finds "rescisão").
    QStringList Pesquisa(const QString& consulta) const;

    // Pages a page links to, as written (fragments dropped), external addresses
    // included.
    QStringList Ligacoes(const QString& arquivo) const;

    // Every page's body in contents order, each from a new sheet, its pictures
    // addressed in the executable ("qrc:/ajuda/...") and no wider than the
    // printed text: the manual as one document, for print.
    QString HtmlCompleto() const;

    // The style every page is shown and printed with.
    static QString EstiloPadrao();

    // Lower case, accents dropped: how texts are compared in the search.
    static QString Normaliza(const QString& texto);

private:
    TManualAjuda();
    QList<PaginaManual> prvPaginas;
    QList<ItemSumario> prvSumario;
};
