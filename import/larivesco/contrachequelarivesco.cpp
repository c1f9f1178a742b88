/*
 * Writes the lines of imported payslips into a table whose name and key columns the caller
 * supplies. An object stands for one payslip: the constructor prepares the SQL, Apaga may empty
 * the payslip first, and the writing methods all end in EscreveLinha. Item numbers and the
 * movement lines read for an employee live in the importer's Estado(), so they carry over from one
 * object to the next. ConfereLinha therefore has to see each row before its payslip is written,
 * and EncerraSecao drops the section's state at the end.
 */
#include "import/larivesco/contrachequelarivesco.h"
#include "core/base/datahora.h"
#include "core/base/numeros.h"
#include "import/larivesco/formaslarivesco.h"
#include "import/larivesco/importacaolarivesco.h"
#include "platform/excecao.h"
#include <QDate>
#include <QSet>
#include <memory>

namespace {

// Both keys carry the section's name, so each section counts its items apart from the others.
QString ChaveContador(const QString& secao) { return QStringLiteral("itens:") + secao; }
QString ChaveAnterior(const QString& secao) { return QStringLiteral("itens-anterior:") + secao; }

// DESCRICAO of the payslip tables.
constexpr int kTamanhoDescricao = 80;

} // namespace

// Compares text, not value: "0" gives false, but "0,00" gives true. An empty field also gives true
// unless vazioEhZero is set.
bool CampoDiferenteDeZero(const TLinhaLarivesco& linha, int campo, bool vazioEhZero)
{
    const QString t = linha.Campo(campo);
    if (vazioEhZero && t.isEmpty()) return false;
    return t != QLatin1String("0");
}

TContrachequeLarivesco::TContrachequeLarivesco(TImportacaoLarivesco& imp, const QString& secao,
                                               const QString& tabela, const QList<QPair<QString, QVariant>>& chave,
                                               const QList<QPair<QString, QVariant>>& outras)
    : prvImp(imp), prvSecao(secao), prvTabela(tabela)
{
    // Names and values are split into parallel lists. Their order must not change, because the
    // parameters are bound by position.
    for (const auto& c : chave) {
        prvColunas << c.first;
        prvChave << c.second;
    }
    for (const auto& c : outras) {
        prvColunasOutras << c.first;
        prvOutras << c.second;
    }
    // Built once for the payslip's lines: a row writes several.
    QStringList marcas;
    // The 7 are the fixed columns from ID_ITEM to TRIBUTACAO. Two key columns and one extra make
    // 10 marks.
    for (int i = 0; i < prvColunas.size() + prvColunasOutras.size() + 7; ++i) marcas << QStringLiteral("?");
    const QString colunas = prvColunas.join(QStringLiteral(", "));
    QString colunasOutras;
    // Each extra column brings its own leading comma, so with none the statement is still well
    // formed.
    for (const QString& c : prvColunasOutras) colunasOutras += QStringLiteral(", ") + c;
    const QString insercao = QStringLiteral("insert into %1 (%2, ID_ITEM, ID_RUBRICA, DESCRICAO, VR_RUBRICA, "
                                            "QUANTIDADE, DC, TRIBUTACAO%3) values (%4)")
                                 .arg(prvTabela, colunas, colunasOutras, marcas.join(QStringLiteral(", ")));
    prvInsercaoNova = insercao;
    // A line with the same key and item number is overwritten, so importing a file again does not
    // fail on it or double it. The arg call belongs to the last literal only.
    prvInsercao = QStringLiteral("update or ") + insercao + QStringLiteral(" matching (%1, ID_ITEM)").arg(colunas);
    prvChaveContador = ChaveContador(prvSecao);
}

bool TContrachequeLarivesco::ConfereLinha(TImportacaoLarivesco& imp, const QString& secao,
                                          const TLinhaLarivesco& linha)
{
    const QString matricula = linha.Campo(1);
    QHash<QString, QVariant>& estado = imp.Estado();
    const QVariant anterior = estado.value(ChaveAnterior(secao));
    // The count restarts at the section's first row and whenever the employee changes: for rows of
    // 10, 10 and 11 that is at the first and the third. An employee's rows must therefore come
    // together, and the items of several payslips of one employee share one run of numbers.
    if (!anterior.isValid() || anterior.toString() != matricula) estado.insert(ChaveContador(secao), 0);
    // Noted before the employee is checked, so the state follows the file whatever the answer is.
    estado.insert(ChaveAnterior(secao), matricula);
    return imp.ConfereEmpregado(matricula);
}

// Without this, a later run of the same section that began with the same employee would go on from
// the old numbers.
void TContrachequeLarivesco::EncerraSecao(TImportacaoLarivesco& imp, const QString& secao)
{
    imp.Estado().remove(ChaveContador(secao));
    imp.Estado().remove(ChaveAnterior(secao));
}

// Call it before writing: it deletes every line under the payslip's key, then leaves this object
// on the plain insert for good.
void TContrachequeLarivesco::Apaga()
{
    QStringList condicoes;
    for (const QString& c : prvColunas) condicoes << c + QStringLiteral(" = ?");
    prvImp.ExecutaSQL(QStringLiteral("delete from %1 where %2").arg(prvTabela, condicoes.join(QStringLiteral(" and "))),
                      prvChave);
    // The payslip has no line left and the counter only grows, so a line is new:
    // an insert spares the engine the search that "update or insert" makes first.
    prvInsercao = prvInsercaoNova;
}

void TContrachequeLarivesco::EscreveLinha(const QString& rubrica, const QString& descricao, double valor,
                                          double quantidade, const QString& dc, const QString& tributacao)
{
    // On first use the hash creates an empty value, which reads as 0, so the first item is 1. The
    // reference is done with before the calls below, since an insertion into the hash could
    // invalidate it.
    QVariant& contador = prvImp.Estado()[prvChaveContador];
    const qint64 item = contador.toLongLong() + 1;
    contador = item;
    // A description longer than the column is cut, and the log says which item lost its end.
    if (descricao.size() > kTamanhoDescricao)
        prvImp.Adiciona(QStringLiteral("Linha %1: a descrição do item %2 passa de %3 caracteres e foi cortada (\"%4\").")
                            .arg(prvImp.NumeroLinha())
                            .arg(rubrica)
                            .arg(kTamanhoDescricao)
                            .arg(descricao));
    // The order has to match the column list built in the constructor: key, the seven fixed
    // columns, then the extras.
    QVariantList valores = prvChave;
    valores << item << rubrica << descricao.left(kTamanhoDescricao) << ArredondaValor(valor, 2)
            << ArredondaValor(quantidade, 2) << dc << tributacao;
    valores += prvOutras;
    prvImp.ExecutaSQL(prvInsercao, valores);
}

void TContrachequeLarivesco::Escreve(const QList<ItemContracheque>& itens)
{
    for (const ItemContracheque& i : itens) {
        // An item left out takes no number, so it leaves no gap in the count.
        if (!i.Escreve) continue;
        EscreveLinha(i.Rubrica, prvImp.DescricaoRubrica(i.Rubrica) + i.Complemento, i.Valor, i.Quantidade, i.DC,
                     i.Tributacao);
    }
}

namespace {

// One key for all sections: the cache holds a single employee at a time.
const QString kAnaliticos = QStringLiteral("analiticos");

// Only the movements the file brought go into the payments it brought: the totals
// of a payment are the file's, and a movement registered here is paid when the
// month is processed here. Those are the rows the record of lines keeps.
QSet<qint64> MovimentosDoArquivo(TImportacaoLarivesco& imp, qint64 matricula)
{
    QSet<qint64> movimentos;
    for (const QVector<QVariant>& l :
         imp.Linhas(QStringLiteral("select ID_MOVIMENTO from LINHA_IMPORTACAO where MATRICULA = ? and "
                                   "TABELA = 'MOVIMENTO' and ID_MOVIMENTO is not null"),
                    {matricula}))
        movimentos.insert(l.value(0).toLongLong());
    return movimentos;
}

// The employee's movement lines, read once for all the months of the employee's
// rows (an export gives an employee's months one after the other): reading them
// again for every month would go over the employee's whole register each time.
struct AnaliticoLido {
    // A null DATA is stored as -1, so it is not mistaken for day 0.
    double data;
    QString rubrica, historico, tributacao;
    double valor;
};
struct AnaliticosDoEmpregado {
    qint64 matricula = 0;
    QList<AnaliticoLido> linhas;
};

// The reference points into the cache, and a call for another employee replaces what it points to.
const QList<AnaliticoLido>& AnaliticosDe(TImportacaoLarivesco& imp, qint64 matricula)
{
    QVariant& guardado = imp.Estado()[kAnaliticos];
    // isValid has to be tested first: an empty entry would give a null pointer to read matricula
    // from.
    if (!guardado.isValid() || guardado.value<std::shared_ptr<AnaliticosDoEmpregado>>()->matricula != matricula) {
        // Filled apart and stored only when complete, so a failing query leaves the cache as it
        // was.
        auto lidos = std::make_shared<AnaliticosDoEmpregado>();
        lidos->matricula = matricula;
        const QSet<qint64> doArquivo = MovimentosDoArquivo(imp, matricula);
        for (const QVector<QVariant>& l :
             imp.Linhas(QStringLiteral("select DATA, ID_RUBRICA, HISTORICO, VALOR, TRIBUTACAO, ID_MOVIMENTO "
                                       "from ANALITICO where MATRICULA = ? order by ID_MOVIMENTO, ID_ANALITICO"),
                        {matricula}))
            if (doArquivo.contains(l.value(5).toLongLong()))
                lidos->linhas << AnaliticoLido{l.value(0).isNull() ? -1.0 : DiaInteiro(l.value(0).toDouble()),
                                               l.value(1).toString().trimmed(), l.value(2).toString().trimmed(),
                                               l.value(4).toString().trimmed(), l.value(3).toDouble()};
        guardado = QVariant::fromValue(lidos);
    }
    return guardado.value<std::shared_ptr<AnaliticosDoEmpregado>>()->linhas;
}

} // namespace

// The cache is compared by employee only. After that employee's movement lines change, it has to
// be dropped or the old list would be used.
void TContrachequeLarivesco::EsqueceAnaliticos(TImportacaoLarivesco& imp) { imp.Estado().remove(kAnaliticos); }

void TContrachequeLarivesco::EscreveAnaliticos(qint64 matricula, const QString& grupo, const QString& dc, int ano,
                                               int mes)
{
    // Year and month both 0 mean no date limit. Just one of them at 0 is an invalid month and
    // throws below.
    const bool doMes = ano != 0 || mes != 0;
    double inicio = 0, fim = 0;
    if (doMes) {
        const QDate primeiro(ano, mes, 1);
        if (mes < 1 || mes > 12 || !primeiro.isValid())
            throw Exception(QStringLiteral("o mês %1/%2 não é válido.").arg(mes).arg(ano));
        inicio = DeQDate(primeiro);
        // The last day comes from stepping back from the next month: for 2/2024 that is 1 March
        // less one day, 29 February.
        fim = DeQDate(primeiro.addMonths(1).addDays(-1));
    }
    // Copied first: writing the lines must not touch the list being gone through.
    const QList<AnaliticoLido> linhas = AnaliticosDe(prvImp, matricula);
    for (const AnaliticoLido& l : linhas) {
        // A prefix test: group "12" takes "12" and "1201", and an empty group takes every line.
        if (!l.rubrica.startsWith(grupo)) continue;
        if (doMes && (l.data < inicio || l.data > fim)) continue;
        EscreveLinha(l.rubrica, l.historico, l.valor, 0, dc, l.tributacao);
    }
}

// Writes the movements dated from inicio to fim, both included, and returns their total. It
// queries the table on each call and does not use the cached list.
double TContrachequeLarivesco::EscreveAnaliticosPeriodo(qint64 matricula, const QString& grupo, const QString& dc,
                                                        double inicio, double fim)
{
    const QString sql = QStringLiteral("select ID_RUBRICA, HISTORICO, VALOR, TRIBUTACAO, ID_MOVIMENTO from ANALITICO "
                                       "where MATRICULA = ? and DATA between ? and ? and ID_RUBRICA starting with ? "
                                       "order by DATA, ID_MOVIMENTO, ID_ANALITICO");
    const QSet<qint64> doArquivo = MovimentosDoArquivo(prvImp, matricula);
    double soma = 0;
    for (const QVector<QVariant>& l : prvImp.Linhas(sql, {matricula, inicio, fim, grupo})) {
        if (!doArquivo.contains(l.value(4).toLongLong())) continue;
        // Rounded before it is added, so the total matches the lines written: two values of 10.004
        // give 10.00 twice and 20.00, where the raw sum would round to 20.01.
        const double valor = ArredondaValor(l.value(2).toDouble(), 2);
        soma += valor;
        EscreveLinha(l.value(0).toString().trimmed(), l.value(1).toString().trimmed(), valor, 0, dc,
                     l.value(3).toString().trimmed());
    }
    // Clears the small binary residue that adding doubles leaves behind.
    return ArredondaValor(soma, 2);
}
