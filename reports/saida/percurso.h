#pragma once
#include <QColor>
#include <QImage>
#include <QString>
#include <QTextCharFormat>
#include <vector>

class QTextDocument;

// A laid-out report document read back as paragraphs and tables, for the writers
// that cannot paint it (spreadsheet, RTF).
namespace rk {

struct Trecho {
    QString texto;              // line breaks as '\n', non-breaking blanks as ' '
    QTextCharFormat formato;
    QImage imagem;              // a picture instead of text
    double largura = 0;         // the picture as printed, in layout units
    double altura = 0;
};

struct Paragrafo {
    std::vector<Trecho> trechos;
    Qt::Alignment alinhamento = Qt::AlignLeft;
    bool quebraAntes = false;   // starts a new page
    QString Texto() const;
};

struct Celula {
    int linha = 0, coluna = 0;
    int linhas = 1, colunas = 1;
    std::vector<Paragrafo> paragrafos;
    QColor fundo;
    QString Texto() const;
};

struct Tabela {
    int linhas = 0, colunas = 0;
    std::vector<double> larguras;   // of each column, in layout units
    std::vector<Celula> celulas;    // each cell once, spans included
    double borda = 0;
    bool quebraAntes = false;
};

class Visitante {
public:
    virtual ~Visitante() = default;
    virtual void Paragrafo(const rk::Paragrafo& p) = 0;
    virtual void Tabela(const rk::Tabela& t) = 0;
};

// Walks the document in reading order. A table inside a cell is flattened into
// lines of the cell, its cells separated by tabs.
void Percorre(const QTextDocument& d, Visitante& v);

} // namespace rk
