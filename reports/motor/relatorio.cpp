/*
 * Expands a template's node tree into three HTML texts (body, header, footer) and hands them, with
 * the pictures they name, to Preparado for layout. Report holds the template, the variables and
 * the bound datasets; Expansor walks the nodes once per text, reading values back from the Report.
 * A stack of row ranges drives the walk: bands and groups push one entry around their children,
 * and field lookup, row counts and bare sums read the stack to learn which rows they stand on. A
 * template must be loaded before anything is prepared, and prepared pages stay in use until the
 * next prepare or load.
 */
#include "reports/motor/relatorio.h"
#include "reports/motor/formatacao.h"
#include "core/dados/dataset.h"
#include "core/base/datahora.h"
#include "core/base/mascaras.h"
#include "platform/excecao.h"
#include <QFileInfo>
#include <QRegularExpression>
#include <unordered_map>

namespace rk {

namespace {
// Every lookup of a variable or dataset goes through this key, so "Total" and "TOTAL" are one
// entry.
QString Chave(const QString& nome) { return nome.toUpper(); }

// An image source for a picture field that holds nothing: a transparent dot, so
// that no "missing picture" sign is printed.
const QString ImagemVazia = QStringLiteral("rk-img:0");
} // namespace

// Expands a template's tags over the report's variables and datasets into HTML.
class Expansor {
public:
    // The transparent dot takes the first slot of the map, so pictures named by the map's size
    // start at rk-img:1 and cannot collide with it.
    Expansor(Report& r) : prvR(r)
    {
        QImage vazia(1, 1, QImage::Format_ARGB32);
        vazia.fill(Qt::transparent);
        prvImagens.insert(ImagemVazia, vazia);
    }

    // The flag holds for the whole walk: page marks are written only into headers and footers,
    // where Preparado replaces them page by page. The body drops them, since its page breaks are
    // not known until it is laid out.
    QString Expande(const std::vector<No>& nos, bool faixa)
    {
        prvFaixa = faixa;
        QString out;
        out.reserve(4096);
        Lista(nos, out);
        return out;
    }

    // Moves the map out, so it is taken once, after the last text has been expanded.
    QHash<QString, QImage> Imagens() { return std::move(prvImagens); }

private:
    // One level of the walk. Fields over ds read row atual; nested bands and groups over the same
    // ds walk [ini, fim).
    struct Contexto {
        TDataSet* ds;
        int ini, fim;    // rows [ini, fim)
        int atual;
        int numero;      // row number within a band (from 1); 0 in a group
    };

    // A field reference already looked up; campo stays null when the dataset is absent or
    // inactive, or has no such field.
    struct Campo {
        TDataSet* ds = nullptr;
        int indice = -1;
        const TField* campo = nullptr;
    };

    void Lista(const std::vector<No>& nos, QString& out)
    {
        for (size_t i = 0; i < nos.size(); ++i) Um(nos, i, out);
    }

    // Takes the siblings and a position rather than the node alone, because a band that breaks the
    // page must go back to the nodes before it to reopen its table.
    void Um(const std::vector<No>& irmaos, size_t i, QString& out)
    {
        const No& no = irmaos[i];
        switch (no.tipo) {
        case No::Texto: out += no.texto; break;
        case No::Valor: out += Formata(no); break;
        case No::Banda: Banda(irmaos, i, out); break;
        // An unbound or inactive dataset gives the empty range 0 to 0, so it counts as having no
        // rows and the children are shown.
        case No::Vazio: {
            int ini = 0, fim = 0;
            Faixa(Dataset(no.ref.ds), ini, fim);
            if (ini >= fim) Lista(no.filhos, out);
            break;
        }
        case No::Grupo: Grupo(no, out); break;
        case No::Se: Lista(Condicao(no) ? no.filhos : no.senao, out); break;
        case No::Soma: out += FormataNumero(Soma(no), no); break;
        // Counts the rows of the innermost range, not the rows walked so far: in a band over rows
        // [3, 5) it gives 2 on both rows.
        case No::Contagem: out += QString::number(pilha.empty() ? 0 : pilha.back().fim - pilha.back().ini); break;
        case No::Pagina: if (prvFaixa) out += MarcaPagina; break;
        case No::Paginas: if (prvFaixa) out += MarcaPaginas; break;
        // Groups carry number 0 and are passed over, so inside a group the number is that of the
        // nearest band around it.
        case No::Linha:
            for (auto it = pilha.rbegin(); it != pilha.rend(); ++it)
                if (it->numero > 0) {
                    out += QString::number(it->numero);
                    break;
                }
            break;
        }
    }

    // An inactive dataset is treated as an unbound one, which spares the callers a second check.
    TDataSet* Dataset(const QString& nome) const
    {
        TDataSet* ds = prvR.dataset(nome);
        return ds && ds->Active() ? ds : nullptr;
    }

    // Rows a dataset walks here: those of the innermost group or band over it,
    // else all of them.
    void Faixa(TDataSet* ds, int& ini, int& fim) const
    {
        ini = fim = 0;
        if (!ds) return;
        for (auto it = pilha.rbegin(); it != pilha.rend(); ++it)
            if (it->ds == ds) {
                ini = it->ini;
                fim = it->fim;
                return;
            }
        fim = ds->RecordCount();
    }

    // Numbering restarts with each range: inside a group over rows [3, 5) the rows are numbered 1
    // and 2. With porPagina at 20 the break comes before k = 20, 40 and so on, thus never before
    // the first row nor after the last.
    void Banda(const std::vector<No>& irmaos, size_t i, QString& out)
    {
        const No& no = irmaos[i];
        TDataSet* ds = Dataset(no.ref.ds);
        int ini, fim;
        Faixa(ds, ini, fim);
        for (int r = ini; r < fim; ++r) {
            const int k = r - ini;
            if (no.porPagina > 0 && k > 0 && k % no.porPagina == 0) Quebra(irmaos, i, out);
            pilha.push_back({ds, ini, fim, r, k + 1});
            Lista(no.filhos, out);
            pilha.pop_back();
        }
    }

    // A new page for the next rows of a band; inside a table the table is closed
    // and opened again, head included.
    void Quebra(const std::vector<No>& irmaos, size_t i, QString& out)
    {
        const No& no = irmaos[i];
        if (no.inicioTabelaNo < 0) {
            out += QStringLiteral("<div style=\"page-break-before: always\"></div>");
            return;
        }
        // The reopening text is the original table tag to the end of its node, plus the siblings
        // up to the band expanded anew. It must begin with "<table": those six characters are cut
        // below and replaced by a tag that carries the page break, keeping the table's other
        // attributes.
        QString abertura = irmaos[size_t(no.inicioTabelaNo)].texto.mid(no.inicioTabelaPos);
        for (size_t j = size_t(no.inicioTabelaNo) + 1; j < i; ++j) Um(irmaos, j, abertura);
        out += QStringLiteral("</table>");
        out += QStringLiteral("<table style=\"page-break-before: always\"");
        out += abertura.mid(6);
    }

    // A group is a run of neighbouring rows with equal values, so rows must come ordered by the
    // field: A A B A gives three groups, [0, 2), [2, 3) and [3, 4). The current row is the first
    // of the run, which is what fields outside an inner band print. When the field is unknown,
    // each row forms its own group.
    void Grupo(const No& no, QString& out)
    {
        TDataSet* ds = Dataset(no.ref.ds);
        if (!ds) return;
        int ini, fim;
        Faixa(ds, ini, fim);
        const int indice = IndiceCampo(ds, no.ref.nome);
        int r = ini;
        while (r < fim) {
            const QVariant chave = indice < 0 ? QVariant() : ds->ValorEm(r, indice);
            int s = r + 1;
            while (s < fim && indice >= 0 && ds->ValorEm(s, indice) == chave) ++s;
            pilha.push_back({ds, r, s, r, 0});
            Lista(no.filhos, out);
            pilha.pop_back();
            r = s;
        }
    }

    static int IndiceCampo(TDataSet* ds, const QString& nome)
    {
        const TField* f = ds ? ds->FindField(nome) : nullptr;
        return f ? f->Index() : -1;
    }

    // Cached by node address, failed lookups included, so a band does not search by name on each
    // row. This relies on the template's nodes staying in place while the Expansor lives.
    // References into an unordered_map survive later insertions, so the result may be held.
    const Campo& Resolve(const No& no)
    {
        auto it = prvCampos.find(&no);
        if (it != prvCampos.end()) return it->second;
        Campo c;
        c.ds = Dataset(no.ref.ds);
        if (c.ds) {
            c.campo = c.ds->FindField(no.ref.nome);
            if (c.campo) c.indice = c.campo->Index();
        }
        return prvCampos.emplace(&no, c).first->second;
    }

    // The row a field reads: the current one of the innermost band or group over
    // its dataset, else the first.
    int LinhaDe(TDataSet* ds) const
    {
        for (auto it = pilha.rbegin(); it != pilha.rend(); ++it)
            if (it->ds == ds) return it->atual;
        return ds->RecordCount() > 0 ? 0 : -1;
    }

    struct Valor {
        QVariant v;
        const TField* campo = nullptr;
        QString texto;      // variables, or a field's display text
    };

    // A variable fills only the text; campo stays null, and that is how callers tell it from a
    // field. A field that is not found, or whose dataset has no rows, gives an empty value.
    Valor Le(const No& no)
    {
        Valor r;
        if (!no.ref.EhCampo()) {
            r.texto = prvR.textoVariavel(no.ref.nome);
            return r;
        }
        const Campo& c = Resolve(no);
        if (!c.campo) return r;
        const int linha = LinhaDe(c.ds);
        if (linha < 0) return r;
        r.v = c.ds->ValorEm(linha, c.indice);
        r.campo = c.campo;
        r.texto = c.campo->TextoExibicao(r.v);
        return r;
    }

    static bool Nulo(const QVariant& v) { return !v.isValid() || v.isNull(); }

    // A comparison with a literal looks at the display text alone, ignoring case, and comes before
    // the null test. Without a literal, a numeric field holding 0 is false, while a variable whose
    // text is "0" is true because its text is not blank.
    bool Condicao(const No& no)
    {
        const Valor v = Le(no);
        if (no.comparaLiteral) return v.texto.trimmed().compare(no.literal, Qt::CaseInsensitive) == 0;
        if (v.campo) {
            if (Nulo(v.v)) return false;
            if (v.campo->DataType() == ftBoolean) return v.v.toBool();
            if (v.campo->IsNumeric()) return v.v.toDouble() != 0;
        }
        return !v.texto.trimmed().isEmpty();
    }

    // A reference to a dataset's field sums the whole dataset, even inside a group; a bare name
    // sums the rows of the innermost band or group. Nulls are skipped, and so is text that does
    // not read as a number.
    double Soma(const No& no)
    {
        TDataSet* ds = nullptr;
        int ini = 0, fim = 0;
        if (no.ref.EhCampo()) {
            ds = Dataset(no.ref.ds);
            if (ds) fim = ds->RecordCount();
        } else if (!pilha.empty()) {
            ds = pilha.back().ds;
            ini = pilha.back().ini;
            fim = pilha.back().fim;
        }
        const TField* f = ds ? ds->FindField(no.ref.nome) : nullptr;
        if (!f) return 0;
        double s = 0;
        for (int r = ini; r < fim; ++r) {
            const QVariant v = ds->ValorEm(r, f->Index());
            if (Nulo(v)) continue;
            if (f->IsNumeric()) s += v.toDouble();
            else {
                double x = 0;
                if (LeNumero(f->Texto(v), x)) s += x;
            }
        }
        return s;
    }

    // The sum goes to the filters as a number with no field behind it, so a number filter uses its
    // full value and not its text.
    QString FormataNumero(double x, const No& no)
    {
        if (no.filtros.empty()) return EscapaHtml(FormataN(x).trimmed());
        Valor v;
        v.v = x;
        v.texto = FloatParaTexto(x);
        return Filtra(v, no, true);
    }

    QString Formata(const No& no)
    {
        Valor v = Le(no);
        if (no.filtros.empty()) return EscapaHtml(v.texto);
        return Filtra(v, no, v.campo && v.campo->IsNumeric());
    }

    // Filters run in order, each on the text left by the one before. While numerico holds, a
    // number filter reads the raw value instead, and a null then counts as 0.
    QString Filtra(Valor& v, const No& no, bool numerico)
    {
        QString t = v.texto;
        bool escapa = true;
        for (const Filtro& f : no.filtros) {
            switch (f.tipo) {
            case Filtro::Numero:
            case Filtro::Moeda: {
                double x = 0;
                bool ok = numerico ? (x = v.v.toDouble(), true) : LeNumero(t, x);
                // Leaves only the switch: text that is not a number stays as it was, and the next
                // filter still runs.
                if (!ok && !t.trimmed().isEmpty()) break;
                if (f.tipo == Filtro::Moeda) {
                    t = FormataN(std::fabs(x)).trimmed();
                    // The sign goes before the currency symbol, and an amount whose text came out
                    // as 0,00 loses its minus.
                    t = (x < 0 && t != QLatin1String("0,00") ? QStringLiteral("-") : QString()) + Formato::Moeda + t;
                } else {
                    t = FormataN(x, f.largura < 0 ? 10 : f.largura);
                    if (f.largura < 0) t = t.trimmed();
                }
                // From here on the text is the formatted one, so a later number filter has to
                // parse it.
                numerico = false;
                break;
            }
            case Filtro::Data:
                if (v.campo && !Nulo(v.v) && (v.campo->DataType() == ftDate || v.campo->DataType() == ftDateTime))
                    t = DateToStr(v.v.toDouble());
                else {
                    // Text is tried first as an ISO date in its first ten characters, so a time
                    // after it is ignored, then as text ending in a date: "Lote 05/03/2024"
                    // becomes "05/03/2024". Text that fits neither is kept.
                    const QDate d = QDate::fromString(t.left(10), Qt::ISODate);
                    static const QRegularExpression noFim(QStringLiteral("(\\d{2}/\\d{2}/\\d{4})\\s*$"));
                    if (d.isValid()) t = d.toString(Formato::DataCurta);
                    else if (const auto m = noFim.match(t); m.hasMatch()) t = m.captured(1);
                }
                break;
            case Filtro::Cpf: t = AplicaMascara(t, QStringLiteral("CPF")); break;
            case Filtro::Cep: t = AplicaMascara(t, QStringLiteral("CEP")); break;
            case Filtro::Nit: t = AplicaMascara(t, QStringLiteral("NIT")); break;
            case Filtro::Pis: t = AplicaMascara(t, QStringLiteral("PIS")); break;
            case Filtro::Maiusculas: t = t.toUpper(); break;
            // Turns escaping off for the final result, wherever the filter stands in the chain.
            case Filtro::Cru: escapa = false; break;
            // The result is a source name, which Preparado registers as an image resource.
            // Anything but a blob with a readable picture gets the transparent dot.
            case Filtro::Imagem: {
                escapa = false;
                const QByteArray bytes = v.campo && v.campo->IsBlob() ? v.v.toByteArray() : QByteArray();
                QImage img;
                if (!bytes.isEmpty()) img.loadFromData(bytes);
                if (img.isNull()) t = ImagemVazia;
                else {
                    t = QStringLiteral("rk-img:%1").arg(prvImagens.size());
                    prvImagens.insert(t, img);
                }
                break;
            }
            }
        }
        return escapa ? EscapaHtml(t) : t;
    }

    Report& prvR;
    // Innermost level last; each push is popped as soon as its children are expanded.
    std::vector<Contexto> pilha;
    std::unordered_map<const No*, Campo> prvCampos;
    QHash<QString, QImage> prvImagens;
    bool prvFaixa = false;
};

Report::Report() = default;
Report::~Report() = default;

// The old template and pages go first, so a load that throws cannot leave them in use. Dataset
// bindings are kept from one load to the next.
void Report::loadFromFile(const QString& arquivo)
{
    prvModelo.reset();
    prvPreparado.reset();
    prvModelo = std::make_unique<Template>(Template::Carrega(arquivo));
    RestauraPadroes();
}

void Report::loadFromText(const QString& texto, const QString& arquivo, const QString& pasta)
{
    prvModelo.reset();
    prvPreparado.reset();
    prvModelo = std::make_unique<Template>(Template::DeTexto(texto, arquivo, pasta));
    RestauraPadroes();
}

void Report::RestauraPadroes()
{
    prvVariaveis.clear();
    for (const Variavel& v : prvModelo->variaveis) prvVariaveis.insert(Chave(v.nome), {v.nome, v.padrao, v.simples});
}

const Template& Report::modelo() const
{
    if (!prvModelo) throw Exception(QStringLiteral("Nenhum modelo de relatório carregado"));
    return *prvModelo;
}

QString Report::fileName() const { return prvModelo ? prvModelo->arquivo : QString(); }

// Also adds names the template does not declare. Pages already prepared are left as they are.
void Report::setText(const QString& nome, const QString& valor) { prvVariaveis.insert(Chave(nome), {nome, valor, false}); }
void Report::setPlain(const QString& nome, const QString& valor) { prvVariaveis.insert(Chave(nome), {nome, valor, true}); }

QString Report::variable(const QString& nome) const
{
    auto it = prvVariaveis.constFind(Chave(nome));
    if (it == prvVariaveis.cend()) return {};
    return it->simples ? it->valor : Aspas(it->valor);
}

QString Report::textoVariavel(const QString& nome) const
{
    auto it = prvVariaveis.constFind(Chave(nome));
    return it == prvVariaveis.cend() ? QString() : it->valor;
}

bool Report::temVariavel(const QString& nome) const { return prvVariaveis.contains(Chave(nome)); }

void Report::bindDataset(const QString& nome, TDataSet* ds)
{
    // Binding null removes the name.
    if (ds) prvDatasets.insert(Chave(nome), ds);
    else prvDatasets.remove(Chave(nome));
}

// The map holds QPointers, so a dataset destroyed while bound reads as null, the same as a name
// never bound.
TDataSet* Report::dataset(const QString& nome) const { return prvDatasets.value(Chave(nome)); }

// The old pages are dropped before anything can throw, so a failed prepare leaves none. One
// Expansor serves all three texts, which keeps picture names unique across them.
void Report::prepare()
{
    prvPreparado.reset();
    const Template& t = modelo();
    Expansor e(*this);
    QString corpo = e.Expande(t.corpo, false);
    QString cabecalho = e.Expande(t.cabecalho, true);
    QString rodape = e.Expande(t.rodape, true);
    prvPreparado = std::make_unique<Preparado>(t, std::move(corpo), std::move(cabecalho), std::move(rodape), e.Imagens());
}

// Variables or datasets changed after a prepare show only after another prepare(). The reference
// is valid until the next prepare or load.
const Preparado& Report::paginas()
{
    if (!prvPreparado) prepare();
    return *prvPreparado;
}

int Report::pageCount() { return paginas().Paginas(); }

QString Report::titulo() const { return prvModelo ? QFileInfo(prvModelo->arquivo).completeBaseName() : QString(); }

QString Report::nomeDocumento() const
{
    return prvModelo && !prvModelo->titulo.isEmpty() ? prvModelo->titulo : titulo();
}

} // namespace rk
