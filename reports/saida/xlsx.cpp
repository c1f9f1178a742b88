#include "reports/saida/escrita.h"
#include "reports/saida/gravacao.h"
#include "reports/saida/percurso.h"
#include "reports/motor/formatacao.h"
#include "reports/motor/preparado.h"
#include "platform/excecao.h"
#include <QBuffer>
#include <QDate>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextDocument>
#include <algorithm>
#include <cerrno>
#include <map>
#include <xlsxwriter.h>

namespace rk {

namespace {

// Layout units to the sheet's pixels (96 per inch).
double Pixels(double unidades) { return unidades * 96.0 / ResolucaoLayout; }

class Planilha : public Visitante {
public:
    Planilha(lxw_workbook* wb, lxw_worksheet* ws) : prvWb(wb), prvWs(ws)
    {
        prvNegrito = workbook_add_format(wb);
        format_set_bold(prvNegrito);
        prvValor = workbook_add_format(wb);
        format_set_num_format(prvValor, "#,##0.00");
        prvValorNegrito = workbook_add_format(wb);
        format_set_num_format(prvValorNegrito, "#,##0.00");
        format_set_bold(prvValorNegrito);
        prvMoeda = workbook_add_format(wb);
        format_set_num_format(prvMoeda, "\"R$\" #,##0.00");
        prvMoedaNegrito = workbook_add_format(wb);
        format_set_num_format(prvMoedaNegrito, "\"R$\" #,##0.00");
        format_set_bold(prvMoedaNegrito);
        prvData = workbook_add_format(wb);
        format_set_num_format(prvData, "dd/mm/yyyy");
        prvDataNegrito = workbook_add_format(wb);
        format_set_num_format(prvDataNegrito, "dd/mm/yyyy");
        format_set_bold(prvDataNegrito);
        prvQuebra = workbook_add_format(wb);
        format_set_text_wrap(prvQuebra);
        format_set_align(prvQuebra, LXW_ALIGN_VERTICAL_TOP);
    }

    // Each line of a paragraph on a row of its own, so that an amount standing on
    // its line (a contract's salary) is a number as in a table's cell.
    void Paragrafo(const rk::Paragrafo& p) override
    {
        int coluna = 0;
        QString texto;
        bool negrito = false;
        for (const Trecho& t : p.trechos) {
            if (!t.imagem.isNull()) {
                Imagem(t, prvLinha, coluna++);
                continue;
            }
            texto += t.texto;
            negrito = negrito || t.formato.fontWeight() >= QFont::Bold;
        }
        const QStringList linhas = texto.split(u'\n');
        for (qsizetype i = 0; i < linhas.size(); ++i) {
            if (i > 0) ++prvLinha;
            if (!linhas.at(i).trimmed().isEmpty()) Escreve(prvLinha, coluna, linhas.at(i), negrito);
        }
        ++prvLinha;
    }

    // A cell that holds its label above a lone date or amount ("24 DATA DE
    // ADMISSÃO" over "01/03/2023") keeps the value in a cell of its own, under the
    // label, so that the sheet holds a date or a number there: the table's row
    // takes two rows of the sheet, or the value goes to the second row a taller
    // cell already spans. The other cells of that row span both.
    void Tabela(const rk::Tabela& t) override
    {
        for (int c = 0; c < t.colunas; ++c) {
            const double px = Pixels(t.larguras[size_t(c)]);
            if (px > prvLargura[c]) {
                prvLargura[c] = px;
                worksheet_set_column_pixels(prvWs, lxw_col_t(c), lxw_col_t(c), px, nullptr);
            }
        }
        struct Conteudo {
            QString texto, rotulo, valor;
            bool negrito = false;
            std::vector<const Trecho*> imagens;
            bool Rotulado() const { return !valor.isEmpty(); }
        };
        std::vector<Conteudo> conteudos;
        std::vector<int> altura(size_t(std::max(t.linhas, 0)), 1);
        for (const Celula& ce : t.celulas) {
            Conteudo k;
            for (size_t i = 0; i < ce.paragrafos.size(); ++i) {
                if (i) k.texto += u'\n';
                for (const Trecho& tr : ce.paragrafos[i].trechos) {
                    if (!tr.imagem.isNull()) {
                        k.imagens.push_back(&tr);
                        continue;
                    }
                    k.texto += tr.texto;
                    k.negrito = k.negrito || tr.formato.fontWeight() >= QFont::Bold;
                }
            }
            QStringList linhas = k.texto.split(u'\n');
            while (!linhas.isEmpty() && linhas.last().trimmed().isEmpty()) linhas.removeLast();
            double x = 0;
            if (k.imagens.empty() && linhas.size() > 1 &&
                (Valor(linhas.last().trimmed(), x) || Moeda(linhas.last().trimmed(), x) ||
                 Data(linhas.last().trimmed(), x))) {
                k.valor = linhas.takeLast().trimmed();
                k.rotulo = linhas.join(u'\n');
                if (k.rotulo.trimmed().isEmpty()) {
                    k.texto = k.valor;
                    k.valor.clear();
                    k.rotulo.clear();
                } else if (ce.linhas == 1 && ce.linha >= 0 && ce.linha < t.linhas) {
                    altura[size_t(ce.linha)] = 2;
                }
            }
            conteudos.push_back(std::move(k));
        }
        // Where each row of the table starts on the sheet.
        std::vector<int> inicio(altura.size() + 1, 0);
        for (size_t r = 0; r < altura.size(); ++r) inicio[r + 1] = inicio[r] + altura[r];
        const auto primeira = [&](int r) { return prvLinha + inicio[size_t(std::clamp(r, 0, t.linhas))]; };

        for (size_t i = 0; i < t.celulas.size(); ++i) {
            const Celula& ce = t.celulas[i];
            const Conteudo& k = conteudos[i];
            const int de = primeira(ce.linha);
            const int ate = std::max(de, primeira(ce.linha + ce.linhas) - 1);
            const int c1 = ce.coluna, c2 = ce.coluna + ce.colunas - 1;
            for (size_t m = 0; m < k.imagens.size(); ++m) Imagem(*k.imagens[m], de, ce.coluna + int(m));
            if (k.Rotulado()) {
                Bloco(de, de, c1, c2, k.rotulo, k.negrito);
                Bloco(de + 1, std::max(de + 1, ate), c1, c2, k.valor, k.negrito);
            } else {
                Bloco(de, ate, c1, c2, k.texto, k.negrito);
            }
        }
        prvLinha += inicio.back();
    }

private:
    // A range of cells holding one text: merged when it is more than one cell, its
    // first cell written as any other, so that a merged amount or date stays one.
    void Bloco(int l1, int l2, int c1, int c2, const QString& texto, bool negrito)
    {
        if (l2 > l1 || c2 > c1)
            worksheet_merge_range(prvWs, lxw_row_t(l1), lxw_col_t(c1), lxw_row_t(l2), lxw_col_t(c2), "",
                                  Formato(Texto(texto), negrito));
        if (!texto.trimmed().isEmpty()) Escreve(l1, c1, texto, negrito);
    }

    // A cell's text: a single line is trimmed, lines keep their layout.
    static QString Texto(const QString& bruto) { return bruto.contains(u'\n') ? bruto : bruto.trimmed(); }

    // Amounts as the reports print them ("1.234,50", or in reais "R$ 1.234,50") go
    // in as numbers.
    static bool Valor(const QString& texto, double& x)
    {
        static const QRegularExpression valor(QStringLiteral("^-?\\d{1,3}(\\.\\d{3})*,\\d{2}$"));
        return valor.match(texto).hasMatch() && LeNumero(texto, x);
    }
    static bool Moeda(const QString& texto, double& x)
    {
        return texto.startsWith(QLatin1String("R$ ")) && Valor(texto.mid(3).trimmed(), x);
    }

    // Dates as the reports print them ("07/08/2025") go in as dates: the days since
    // 30/12/1899, shown dd/mm/yyyy.
    static bool Data(const QString& texto, double& x)
    {
        static const QRegularExpression data(QStringLiteral("^\\d{2}/\\d{2}/\\d{4}$"));
        if (!data.match(texto).hasMatch()) return false;
        const QDate d = QDate::fromString(texto, QStringLiteral("dd/MM/yyyy"));
        if (!d.isValid()) return false;
        x = double(QDate(1899, 12, 30).daysTo(d));
        return true;
    }

    lxw_format* Formato(const QString& texto, bool negrito) const
    {
        double x = 0;
        if (Valor(texto, x)) return negrito ? prvValorNegrito : prvValor;
        if (Moeda(texto, x)) return negrito ? prvMoedaNegrito : prvMoeda;
        if (Data(texto, x)) return negrito ? prvDataNegrito : prvData;
        return negrito ? prvNegrito : texto.contains(u'\n') ? prvQuebra : nullptr;
    }

    void Escreve(int linha, int coluna, const QString& bruto, bool negrito)
    {
        const QString texto = Texto(bruto);
        lxw_format* f = Formato(texto, negrito);
        double x = 0;
        if (Valor(texto, x) || Moeda(texto, x) || Data(texto, x)) {
            worksheet_write_number(prvWs, lxw_row_t(linha), lxw_col_t(coluna), x, f);
            return;
        }
        const QByteArray u = texto.toUtf8();
        worksheet_write_string(prvWs, lxw_row_t(linha), lxw_col_t(coluna), u.constData(), f);
    }

    void Imagem(const Trecho& t, int linha, int coluna)
    {
        QBuffer b;
        b.open(QIODevice::WriteOnly);
        t.imagem.save(&b, "PNG");
        prvPngs.push_back(b.data());
        lxw_image_options o{};
        o.x_scale = t.imagem.width() > 0 && t.largura > 0 ? Pixels(t.largura) / t.imagem.width() : 1;
        o.y_scale = t.imagem.height() > 0 && t.altura > 0 ? Pixels(t.altura) / t.imagem.height() : 1;
        const QByteArray& png = prvPngs.back();
        worksheet_insert_image_buffer_opt(prvWs, lxw_row_t(linha), lxw_col_t(coluna),
                                          reinterpret_cast<const unsigned char*>(png.constData()), size_t(png.size()), &o);
    }

    lxw_workbook* prvWb;
    lxw_worksheet* prvWs;
    lxw_format *prvNegrito, *prvValor, *prvValorNegrito, *prvMoeda, *prvMoedaNegrito, *prvData, *prvDataNegrito,
        *prvQuebra;
    int prvLinha = 0;
    std::map<int, double> prvLargura;
    // The library reads the pictures when the workbook closes.
    std::vector<QByteArray> prvPngs;
};

} // namespace

void EscreveXlsx(const Preparado& p, const QString& arquivo, const Metadados& m, const Progresso& progresso)
{
    // The library writes the file by its name: the temporary one beside the target.
    GravacaoAtomica g(arquivo);
    const QByteArray nomeTemp = QFile::encodeName(g.CaminhoTemporario());
    lxw_workbook* wb = workbook_new(nomeTemp.constData());
    if (!wb) g.Falha(errno);
    const QByteArray titulo = m.titulo.toUtf8(), criador = m.criador.toUtf8();
    lxw_doc_properties props{};
    props.title = const_cast<char*>(titulo.constData());
    props.author = const_cast<char*>(criador.constData());
    workbook_set_properties(wb, &props);
    lxw_worksheet* ws = workbook_add_worksheet(wb, nullptr);
    {
        Planilha pl(wb, ws);
        const int total = p.Paginas();
        if (const QTextDocument* c = p.Cabecalho(0)) Percorre(*c, pl);
        Percorre(p.Corpo(), pl);
        if (const QTextDocument* r = p.Rodape(total - 1)) Percorre(*r, pl);
        errno = 0;
        if (workbook_close(wb) != LXW_NO_ERROR) g.Falha(errno);
    }
    g.Conclui();
    if (progresso) progresso(1, 1);
}

} // namespace rk
