#include "import/larivesco/secoeseventos.h"
#include "core/base/datahora.h"
#include "core/dac/udac.h"
#include "import/larivesco/contrachequelarivesco.h"
#include "import/larivesco/formaslarivesco.h"
#include "import/larivesco/importacaolarivesco.h"
#include "import/larivesco/secoeslarivesco.h"
#include "platform/excecao.h"
#include <QDate>
#include <QHash>
#include <QSet>
#include <algorithm>
#include <functional>
#include <memory>

// Every row here belongs to an employee already in the database. The salary,
// leave, sick-pay, absence and guide rows are keyed by employee and date (or
// reference): a new line is written, and a line imported before is written again
// only when the file changed it, so a row the user corrected, deleted or replaced
// by one on another date keeps the user's word (TImportacaoLarivesco::
// GravaLinhaChaveada). Vouchers and financial rows have no key in the file: a
// line is told by its employee, date, pay item and its place among the file's
// lines of the same three, and the row it wrote is kept with it. A new line
// becomes a new movement; one imported before is written again, over its own row,
// only when the file changed it.

namespace {

TDateTime PrimeiroDiaDoMes(TDateTime d)
{
    int ano = 0, mes = 0, dia = 0;
    DecodeDate(d, ano, mes, dia);
    return EncodeDate(ano, mes, 1);
}

ColunaEscritaLarivesco Col(const char* coluna, const QVariant& valor, int campo = 0, bool data = false)
{
    return {QString::fromLatin1(coluna), valor, campo, data};
}

// The row of a line keyed by the employee and the date of field `campoData`.
EscritaLarivesco NaData(const char* tabela, const char* colunaData, int ultimoCampo,
                        const QList<ColunaEscritaLarivesco>& colunas)
{
    return {QString::fromLatin1(tabela), {QStringLiteral("MATRICULA"), QString::fromLatin1(colunaData)}, colunas,
            ultimoCampo};
}

// An employee's next ID_MOVIMENTO in a table: the highest stored is read once
// per run, the rows of the run are counted on from it.
qint64 ProximoMovimento(TImportacaoLarivesco& imp, const QString& tabela, qint64 matricula)
{
    QVariant& ultimo = imp.EstadoDoEmpregado(tabela, matricula)[QStringLiteral("movimento")];
    if (!ultimo.isValid()) {
        QVector<QVariant> linha;
        imp.PrimeiraLinha(QStringLiteral("select coalesce(max(ID_MOVIMENTO), 0) from %1 where MATRICULA = ?").arg(tabela),
                          {matricula}, linha);
        ultimo = linha.value(0).toLongLong();
    }
    ultimo = ultimo.toLongLong() + 1;
    return ultimo.toLongLong();
}

// What tells a line of the file: its date and pay item, and its place among the
// file's lines of the same employee, date and item ("2024-04-10 4.099 2"). The
// line is kept once imported (LINHA_IMPORTACAO), so a later import of the same
// file knows it whatever the user did to its row since, deleting it included.
QString LinhaDoArquivo(TImportacaoLarivesco& imp, const QString& tabela, qint64 matricula, TDateTime data,
                       const QString& rubrica)
{
    const QString dataRubrica = ParaQDate(data).toString(Qt::ISODate) + u' ' + rubrica.trimmed();
    return dataRubrica + u' ' + QString::number(imp.OrdemDaLinha(tabela, matricula, dataRubrica));
}

// A voucher or financial line, and how its row is written.
struct MovimentoDaLinha {
    QString Tabela;        // VALE_TRANSPORTE or MOVIMENTO
    QString ColunaData;    // DATA or DT_PRIMEIRO_MOVIMENTO
    std::function<QString(const QString&)> RubricaLida;   // a stored pay item as a line tells it
    qint64 Matricula = 0;
    TDateTime Data = 0;
    QString Rubrica;       // as the line tells it
    int UltimoCampo = 0;
    // The columns the line's fields give, told against a row kept before the
    // record held what lines held.
    QList<ColunaEscritaLarivesco> DoArquivo;
    std::function<void(qint64)> Grava;   // writes the row of that ID_MOVIMENTO
};

// The employee's rows of a table that no kept line accounts for, by date and pay
// item, oldest first.
struct RegistrosLivres {
    QHash<QString, QList<qint64>> PorDia;
    // Pay items of lines kept without their rows (a database of an earlier
    // release) that found none on their date and item: the user moved or deleted
    // those rows, and a row of the item on another day may be one of them.
    QSet<QString> Movidas;
};
using Livres = std::shared_ptr<RegistrosLivres>;

// The employee's rows of the table that no kept line accounts for: rows entered by
// the user, or imported by a release that kept no line. Read once per employee,
// before the run writes any of his. Lines kept before their rows were are given
// one of their date and item here, in the file's order; a row a kept line accounts
// for is never another line's.
RegistrosLivres& LinhasLivres(TImportacaoLarivesco& imp, const MovimentoDaLinha& m)
{
    QVariant& lidas = imp.EstadoDoEmpregado(m.Tabela, m.Matricula)[QStringLiteral("livres")];
    if (lidas.isValid()) return *lidas.value<Livres>();
    auto livres = std::make_shared<RegistrosLivres>();
    const QHash<QString, LinhaGuardadaLarivesco>& guardadas = imp.LinhasGuardadas(m.Tabela, m.Matricula);
    QSet<qint64> contadas;
    QStringList semRegistro;
    for (auto g = guardadas.cbegin(); g != guardadas.cend(); ++g) {
        if (g->IdMovimento.isNull()) semRegistro << g.key();
        else contadas.insert(g->IdMovimento.toLongLong());
    }
    for (const QVector<QVariant>& r :
         imp.Linhas(QStringLiteral("select ID_MOVIMENTO, %1, ID_RUBRICA from %2 where MATRICULA = ? "
                                   "order by ID_MOVIMENTO")
                        .arg(m.ColunaData, m.Tabela),
                    {m.Matricula}))
        if (!r.value(1).isNull() && !contadas.contains(r.value(0).toLongLong()))
            livres->PorDia[ParaQDate(r.value(1).toDouble()).toString(Qt::ISODate) + u' ' +
                           m.RubricaLida(r.value(2).toString())]
                << r.value(0).toLongLong();
    std::sort(semRegistro.begin(), semRegistro.end(), [](const QString& a, const QString& b) {
        const QString da = a.section(u' ', 0, 1), db = b.section(u' ', 0, 1);
        return da != db ? da < db : a.section(u' ', 2).toInt() < b.section(u' ', 2).toInt();
    });
    QStringList semDia;
    for (const QString& linha : semRegistro) {
        const auto sobram = livres->PorDia.find(linha.section(u' ', 0, 1));
        if (sobram == livres->PorDia.end() || sobram->isEmpty()) {
            semDia << linha;
            continue;
        }
        imp.GuardaLinha(m.Tabela, m.Matricula, linha, guardadas.value(linha).Conteudo, sobram->takeFirst());
    }
    for (const QString& linha : semDia) livres->Movidas.insert(linha.section(u' ', 1, 1));
    lidas = QVariant::fromValue(livres);
    return *livres;
}

// Imports a voucher or financial line; true when its row was written.
bool ImportaMovimentoDaLinha(TImportacaoLarivesco& imp, const TLinhaLarivesco& l, const MovimentoDaLinha& m)
{
    const QString linha = LinhaDoArquivo(imp, m.Tabela, m.Matricula, m.Data, m.Rubrica);
    const QString conteudo = imp.ConteudoGuardado(l, m.UltimoCampo);
    RegistrosLivres& livres = LinhasLivres(imp, m);
    const QHash<QString, LinhaGuardadaLarivesco>& guardadas = imp.LinhasGuardadas(m.Tabela, m.Matricula);
    const auto achada = guardadas.constFind(linha);
    if (achada == guardadas.constEnd()) {
        // A row of the line's date and item that no kept line accounts for is taken
        // for it; not while a row of that item the user moved may be that one.
        const auto sobram = livres.PorDia.find(linha.section(u' ', 0, 1));
        if (sobram != livres.PorDia.end() && !sobram->isEmpty() && !livres.Movidas.contains(m.Rubrica.trimmed())) {
            imp.GuardaLinha(m.Tabela, m.Matricula, linha, conteudo, sobram->takeFirst(), true);
            return false;
        }
        const qint64 movimento = ProximoMovimento(imp, m.Tabela, m.Matricula);
        m.Grava(movimento);
        imp.GuardaLinha(m.Tabela, m.Matricula, linha, conteudo, movimento, true);
        return true;
    }
    const LinhaGuardadaLarivesco guardada = *achada;
    // The row the line wrote, still on the line's date and item: deleted or moved,
    // it stays as the user left it.
    QStringList colunas{m.ColunaData, QStringLiteral("ID_RUBRICA")};
    for (const ColunaEscritaLarivesco& c : m.DoArquivo) colunas << c.Coluna;
    QVector<QVariant> registro;
    const bool noLugar =
        !guardada.IdMovimento.isNull() &&
        imp.PrimeiraLinha(QStringLiteral("select %1 from %2 where MATRICULA = ? and ID_MOVIMENTO = ?")
                              .arg(colunas.join(QStringLiteral(", ")), m.Tabela),
                          {m.Matricula, guardada.IdMovimento}, registro) &&
        DiaInteiro(registro.value(0).toDouble()) == DiaInteiro(m.Data) &&
        m.RubricaLida(registro.value(1).toString()) == m.Rubrica.trimmed();
    if (guardada.Conteudo.isNull()) {
        if (noLugar) {
            const QStringList diferencas = TImportacaoLarivesco::DiferencasRegistro(registro.mid(2), m.DoArquivo);
            if (!diferencas.isEmpty()) imp.AvisaRegistroMantido(diferencas);
        }
        imp.GuardaLinha(m.Tabela, m.Matricula, linha, conteudo, guardada.IdMovimento);
        return false;
    }
    if (!noLugar || guardada.Conteudo.toString() == conteudo) return false;
    m.Grava(guardada.IdMovimento.toLongLong());
    imp.AvisaLinhaMudada(guardada.Conteudo.toString(), conteudo);
    imp.GuardaLinha(m.Tabela, m.Matricula, linha, conteudo, guardada.IdMovimento);
    return true;
}

// Fields 1 to 7 of a maternity-leave or sick-pay row: employee, first and last
// day, and the year and month of each.
struct Afastamento {
    qint64 Matricula;
    TDateTime Inicio;
    QVariant Fim;
    qint64 AnoInicio, MesInicio, AnoFim, MesFim;
};

Afastamento LeAfastamento(const TLinhaLarivesco& l)
{
    l.ConferePeriodo(2, QStringLiteral("início"), 3, QStringLiteral("fim"));
    return {l.ComoEsta(1),         l.DataObrigatoria(2), l.Data(3),         l.AnoDaData(4, 2),
            l.MesDaData(5, 2),     l.AnoDaData(6, 3),    l.MesDaData(7, 3)};
}

QList<ColunaEscritaLarivesco> ColunasAfastamento(const Afastamento& a)
{
    return {Col("MATRICULA", a.Matricula, 1), Col("DT_INICIO", a.Inicio, 2, true), Col("DT_FIM", a.Fim, 3, true),
            Col("ANO_INICIO", a.AnoInicio, 4),  Col("MES_INICIO", a.MesInicio, 5), Col("ANO_FIM", a.AnoFim, 6),
            Col("MES_FIM", a.MesFim, 7)};
}

bool ImportaHistorico(const TLinhaLarivesco& l, TImportacaoLarivesco& imp)
{
    const qint64 matricula = l.ComoEsta(1);
    const TDateTime alteracao = PrimeiroDiaDoMes(l.DataObrigatoria(2));
    const qint64 ano = l.AnoDaData(3, 2);
    const qint64 mes = l.MesDaData(4, 2);
    // A salary change to nothing is never true: the payroll would pay the current salary instead.
    const double salario = l.ValorPositivo(5, QStringLiteral("salário"));
    return imp.GravaLinhaChaveada(l, NaData("ALTERACAO_SALARIAL", "DT_ALTERACAO", 5,
                                            {Col("MATRICULA", matricula, 1), Col("DT_ALTERACAO", alteracao, 2, true),
                                             Col("ANO", ano, 3), Col("MES", mes, 4), Col("SALARIO", salario, 5)}));
}

bool ImportaLicencaMaternidade(const TLinhaLarivesco& l, TImportacaoLarivesco& imp)
{
    const Afastamento a = LeAfastamento(l);
    const qint64 prazo = l.Contagem(8, QStringLiteral("prazo da licença"), {}, larivesco::limite::DiasLicencaMaternidade);
    return imp.GravaLinhaChaveada(l, NaData("LICENCA_MATERNIDADE", "DT_INICIO", 10,
                                            ColunasAfastamento(a) + QList<ColunaEscritaLarivesco>{
                                                Col("PRAZO", prazo, 8), Col("DT_PARTO", l.Data(9), 9, true),
                                                Col("DT_FIM_ESTABILIDADE", l.Data(10), 10, true)}));
}

bool ImportaValeTransporte(const TLinhaLarivesco& l, TImportacaoLarivesco& imp)
{
    MovimentoDaLinha m;
    m.Tabela = QStringLiteral("VALE_TRANSPORTE");
    m.ColunaData = QStringLiteral("DATA");
    m.RubricaLida = [](const QString& r) { return r.trimmed(); };
    m.Matricula = l.ComoEsta(1);
    m.Data = l.DataObrigatoria(2);
    int ano = 0, mes = 0, dia = 0;
    DecodeDate(m.Data, ano, mes, dia);
    const double valor = l.Valor(3, QStringLiteral("valor do vale-transporte"));
    m.Rubrica = QStringLiteral("1.008");
    m.UltimoCampo = 3;
    m.DoArquivo = {Col("VR_UNITARIO", valor, 3)};
    m.Grava = [&](qint64 movimento) {
        imp.ExecutaSQL(QStringLiteral("update or insert into VALE_TRANSPORTE (MATRICULA, ID_MOVIMENTO, DATA, ANO, MES, "
                                      "QUANTIDADE, VR_UNITARIO, ID_RUBRICA, DESCRICAO, DC, TRIBUTACAO) "
                                      "values (?, ?, ?, ?, ?, 1, ?, ?, ?, 'C', 'NNN') matching (MATRICULA, ID_MOVIMENTO)"),
                       {m.Matricula, movimento, m.Data, ano, mes, valor, m.Rubrica, imp.DescricaoRubrica(m.Rubrica)});
    };
    return ImportaMovimentoDaLinha(imp, l, m);
}

// The sick-pay register keeps a period still open with the end 31/12/9999 (year
// 9999, month 12): so does the import, for that end or an empty one.
bool PeriodoAberto(const QString& fim)
{
    TDateTime d = 0;
    return fim.isEmpty() || (TryStrToDate(fim, d) && ParaQDate(d) == QDate(9999, 12, 31));
}

// Field n of an open period: empty, or the part of 31/12/9999 it names.
void ConfereFimAberto(const TLinhaLarivesco& l, int n, qint64 valor, const QString& oQue)
{
    qint64 lido = 0;
    if (l.Campo(n).isEmpty() || (larivesco::LeInteiro(l.Campo(n), lido) && lido == valor)) return;
    throw Exception(QStringLiteral("o campo %1 (\"%2\") não é %3 de um auxílio-doença em aberto (%4, ou vazio).")
                        .arg(n)
                        .arg(l.Campo(n), oQue)
                        .arg(valor));
}

bool ImportaAuxilioDoenca(const TLinhaLarivesco& l, TImportacaoLarivesco& imp)
{
    Afastamento a{};
    if (PeriodoAberto(l.Campo(3))) {
        ConfereFimAberto(l, 6, 9999, QStringLiteral("o ano"));
        ConfereFimAberto(l, 7, 12, QStringLiteral("o mês"));
        a = {l.ComoEsta(1), l.DataObrigatoria(2), DeQDate(QDate(9999, 12, 31)), l.AnoDaData(4, 2),
             l.MesDaData(5, 2), 9999, 12};
    } else {
        a = LeAfastamento(l);
    }
    return imp.GravaLinhaChaveada(l, NaData("AUXILIO_DOENCA", "DT_INICIO", 7, ColunasAfastamento(a)));
}

// The payroll and the 13th salary read the flags as 'S' or 'N': an empty one
// would hide the absence from both.
QString SimOuNao(const TLinhaLarivesco& l, int n)
{
    const QString t = l.Campo(n);
    return t.isEmpty() ? QStringLiteral("N") : t;
}

// The justification is text the user edits: empty, not null.
QString TextoNaoNulo(const QString& t) { return t.isNull() ? QStringLiteral("") : t; }

bool ImportaRegistroFaltas(const TLinhaLarivesco& l, TImportacaoLarivesco& imp)
{
    const qint64 matricula = l.ComoEsta(1);
    const TDateTime dia = l.DataObrigatoria(2);
    const QString justificativa = TextoNaoNulo(l.Campo(4)), repouso = SimOuNao(l, 5), dsr = SimOuNao(l, 9);
    const QString falta = QStringLiteral("FALTA");
    imp.ConfereTexto(l, 4, justificativa, falta, QStringLiteral("JUSTIFICATIVA"));
    imp.ConfereTexto(l, 5, repouso, falta, QStringLiteral("IC_REPOUSO"));
    imp.ConfereTexto(l, 9, dsr, falta, QStringLiteral("IC_DSR"));
    const double minutos = l.EntreZeroE(7, l.Valor(7, QStringLiteral("minutos")),
                                        double(larivesco::limite::MinutosAtraso), QStringLiteral("minutos"));
    return imp.GravaLinhaChaveada(
        l, NaData("FALTA", "DATA", 9,
                  {Col("MATRICULA", matricula, 1), Col("DATA", dia, 2, true),
                   Col("IC_JUSTIFICATIVA", l.Campo(3).isEmpty() ? QStringLiteral("N") : QStringLiteral("S"), 3),
                   Col("JUSTIFICATIVA", justificativa, 4), Col("IC_REPOUSO", repouso, 5),
                   Col("DT_REPOUSO", l.Data(6), 6, true), Col("QT_MINUTOS", minutos, 7),
                   Col("QT_HORAS", l.Valor(8, QStringLiteral("horas")), 8), Col("IC_DSR", dsr, 9)}));
}

// Termination dates by employee, read once per run on the read transaction:
// terminations this import writes do not make a debit a termination item.
TDateTime DataRescisao(TImportacaoLarivesco& imp, qint64 matricula)
{
    QVariant& lidas = imp.Estado()[QStringLiteral("rescisoes")];
    if (!lidas.isValid()) {
        QVariantHash datas;
        auto q = imp.Dac().GetSelectDataSet(
            QStringLiteral("select MATRICULA, DT_RESCISAO from RESCISAO where DT_RESCISAO is not null"),
            QStringLiteral("Default"));
        for (q->First(); !q->Eof(); q->Next())
            datas.insert(QString::number(q->Fields(0)->AsInteger()), q->Fields(1)->AsDateTime());
        lidas = datas;
    }
    return lidas.toHash().value(QString::number(matricula), 0.0).toDouble();
}

// A debit's item, 4.099 or 4.100, follows a termination the database may have
// gained since the row was first imported: as what tells the row, both are one.
QString RubricaDoArquivo(const QString& rubrica)
{
    const QString r = rubrica.trimmed();
    return r == QLatin1String("4.100") ? QStringLiteral("4.099") : r;
}

bool ImportaRegistroFinanceiro(const TLinhaLarivesco& l, TImportacaoLarivesco& imp)
{
    // The registration is the third field here.
    if (!imp.ConfereEmpregado(l.Campo(3))) return false;
    MovimentoDaLinha m;
    m.Tabela = QStringLiteral("MOVIMENTO");
    m.ColunaData = QStringLiteral("DT_PRIMEIRO_MOVIMENTO");
    m.RubricaLida = RubricaDoArquivo;
    m.Matricula = l.ComoEsta(3);
    m.Data = l.DataObrigatoria(1);
    const bool credito = l.Campo(5) == QLatin1String("C");
    bool rescisao = DescricaoDeRescisao(l.Campo(6));
    if (!credito && !rescisao) {
        const TDateTime fim = DataRescisao(imp, m.Matricula);
        rescisao = fim != 0.0 && DiaInteiro(m.Data) >= DiaInteiro(PrimeiroDiaDoMes(fim)) &&
                   DiaInteiro(m.Data) <= DiaInteiro(fim);
    }
    const RubricaFinanceira r = EscolheRubricaFinanceira(credito, l.Campo(7), l.Campo(8), l.Campo(9), rescisao);
    const QString dc = credito ? QStringLiteral("C") : QStringLiteral("D");
    const QString descricao = imp.DescricaoRubrica(r.IdRubrica);
    const double valor = l.Valor(4, QStringLiteral("valor"));
    const QString historico = l.Campo(6);
    imp.ConfereTexto(l, 6, historico, m.Tabela, QStringLiteral("HISTORICO"));
    imp.ConfereTexto(l, 6, historico, QStringLiteral("ANALITICO"), QStringLiteral("HISTORICO"));
    m.Rubrica = RubricaDoArquivo(r.IdRubrica);
    m.UltimoCampo = 9;
    m.DoArquivo = {Col("VR_MOVIMENTO", valor, 4), Col("DC", dc, 5), Col("HISTORICO", historico, 6)};
    m.Grava = [&](qint64 movimento) {
        imp.ExecutaSQL(QStringLiteral("update or insert into MOVIMENTO (MATRICULA, ID_MOVIMENTO, DT_PRIMEIRO_MOVIMENTO, "
                                      "QT_MOVIMENTOS, DT_ULTIMO_MOVIMENTO, VR_MOVIMENTO, HISTORICO, ID_RUBRICA, "
                                      "DESCRICAO, DC, TRIBUTACAO) values (?, ?, ?, 1, ?, ?, ?, ?, ?, ?, ?) "
                                      "matching (MATRICULA, ID_MOVIMENTO)"),
                       {m.Matricula, movimento, m.Data, m.Data, valor, historico, r.IdRubrica, descricao, dc,
                        r.Tributacao});
        imp.ExecutaSQL(QStringLiteral("update or insert into ANALITICO (MATRICULA, ID_MOVIMENTO, ID_ANALITICO, DATA, "
                                      "VALOR, ID_RUBRICA, DESCRICAO, DC, HISTORICO, TRIBUTACAO) "
                                      "values (?, ?, 1, ?, ?, ?, ?, ?, ?, ?) "
                                      "matching (MATRICULA, ID_MOVIMENTO, ID_ANALITICO)"),
                       {m.Matricula, movimento, m.Data, valor, r.IdRubrica, descricao, dc, historico, r.Tributacao});
        TContrachequeLarivesco::EsqueceAnaliticos(imp);
    };
    return ImportaMovimentoDaLinha(imp, l, m);
}

// A guide row is written only when one of its INSS amounts is above 0. Both are
// read whatever the answer: a text or a negative amount refuses the row even
// where nothing would be written.
bool TemValorGPS(const TLinhaLarivesco& l, int empregador, int empregado)
{
    const double inssEmpregador = l.Valor(empregador, QStringLiteral("INSS do empregador"));
    const double inssEmpregado = l.Valor(empregado, QStringLiteral("INSS do empregado"));
    return inssEmpregador > 0 || inssEmpregado > 0;
}

bool ImportaGPS(const TLinhaLarivesco& l, TImportacaoLarivesco& imp)
{
    const qint64 matricula = l.ComoEsta(1);
    const qint64 ano = l.Ano(2);
    const qint64 mes = l.Mes(3);
    const int referencia = ReferenciaGPS(l.Campo(4));
    const qint64 anoRecolhimento = l.Ano(5, l.Campo(2));
    const qint64 mesRecolhimento = l.Mes(6, l.Campo(3));
    if (!TemValorGPS(l, 7, 8)) return true;

    const double empregador = l.ValorObrigatorio(7);
    const double empregado = l.ValorObrigatorio(8);
    const double gps = larivesco::ValorCalculado(empregador + empregado);
    // A guide already stored keeps what was paid on it (collection month,
    // dates, fine, interest, rebate): only what was due changes.
    const QVariantList chave = {matricula, ano, mes, referencia};
    QVector<QVariant> atual;
    if (imp.PrimeiraLinha(QStringLiteral("select coalesce(VR_JUROS, 0), coalesce(VR_MULTA, 0) from GPS "
                                         "where MATRICULA = ? and ANO_REFERENCIA = ? and MES_REFERENCIA = ? "
                                         "and ID_REFERENCIA = ?"),
                          chave, atual)) {
        const double total = larivesco::ValorCalculado(gps + atual.value(0).toDouble() + atual.value(1).toDouble());
        imp.ExecutaSQL(QStringLiteral("update GPS set VR_INSS_EMPREGADOR = ?, VR_INSS_EMPREGADO = ?, VR_GPS = ?, "
                                      "VR_TOTAL = ? where MATRICULA = ? and ANO_REFERENCIA = ? and MES_REFERENCIA = ? "
                                      "and ID_REFERENCIA = ?"),
                       QVariantList{l.Valor(7), l.Valor(8), gps, total} + chave);
        return true;
    }
    imp.ExecutaSQL(QStringLiteral("insert into GPS (MATRICULA, ANO_REFERENCIA, MES_REFERENCIA, ID_REFERENCIA, "
                                  "ANO_RECOLHIMENTO, MES_RECOLHIMENTO, VR_INSS_EMPREGADOR, VR_INSS_EMPREGADO, "
                                  "DT_VENCIMENTO, DT_PAGAMENTO, VR_GPS, VR_JUROS, VR_MULTA, VR_TOTAL, VR_ABATIMENTO_IR) "
                                  "values (?, ?, ?, ?, ?, ?, ?, ?, null, null, ?, 0, 0, ?, 0)"),
                   {matricula, ano, mes, referencia, anoRecolhimento, mesRecolhimento, l.Valor(7), l.Valor(8), gps, gps});
    return true;
}

bool ImportaPagamentoGPS(const TLinhaLarivesco& l, TImportacaoLarivesco& imp)
{
    const qint64 matricula = l.ComoEsta(1);
    const qint64 ano = l.Ano(2);
    const qint64 mes = l.Mes(3);
    const int referencia = ReferenciaGPS(l.Campo(4));
    const double abatimento = l.Valor(11, QStringLiteral("abatimento de IR"));
    // Checked even when no guide row is written: a damaged amount refuses the file.
    l.Valor(9, QStringLiteral("multa"));
    l.Valor(10, QStringLiteral("total pago"));
    if (TemValorGPS(l, 5, 6)) {
        const double multa = l.ValorObrigatorio(9);
        const double total = l.ValorObrigatorio(10);
        imp.ExecutaSQL(QStringLiteral("update or insert into GPS (MATRICULA, ANO_REFERENCIA, MES_REFERENCIA, "
                                      "ID_REFERENCIA, VR_INSS_EMPREGADOR, VR_INSS_EMPREGADO, DT_VENCIMENTO, "
                                      "DT_PAGAMENTO, VR_MULTA, VR_TOTAL, VR_ABATIMENTO_IR, VR_GPS, VR_JUROS) "
                                      "values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0) "
                                      "matching (MATRICULA, ANO_REFERENCIA, MES_REFERENCIA, ID_REFERENCIA)"),
                       {matricula, ano, mes, referencia, l.Valor(5), l.Valor(6), l.Data(7), l.Data(8), multa, total,
                        abatimento, larivesco::ValorCalculado(total - multa)});
    }
    imp.ExecutaSQL(QStringLiteral("update GPS set ANO_RECOLHIMENTO = ?, MES_RECOLHIMENTO = ? where MATRICULA = ? "
                                  "and ANO_REFERENCIA = ? and MES_REFERENCIA = ? and ID_REFERENCIA = ? "
                                  "and ANO_RECOLHIMENTO is null"),
                   {ano, mes, matricula, ano, mes, referencia});
    return true;
}

void Registra(const char* cabecalho,
              std::function<bool(const TLinhaLarivesco&, TImportacaoLarivesco&)> importa, bool confereEmpregado = true)
{
    SecaoLarivesco s;
    s.Cabecalho = QString::fromLatin1(cabecalho);
    s.ConfereEmpregado = confereEmpregado;
    s.ImportaLinha = std::move(importa);
    RegistraSecaoLarivesco(s);
}

} // namespace

bool DescricaoDeRescisao(const QString& descricao)
{
    const QString d = descricao.trimmed().toUpper();
    return d.startsWith(QStringLiteral("RESCISÃO")) || d.startsWith(QLatin1String("RESCISAO"));
}

namespace {

// Credit items by incidences (INSS, IRRF, FGTS): ordinary and termination.
const QHash<QString, std::pair<const char*, const char*>>& ItensCredito()
{
    static const QHash<QString, std::pair<const char*, const char*>> itens = {
        {"NNN", {"3.090", "3.083"}}, {"NNS", {"3.091", "3.084"}}, {"NSN", {"3.092", "3.085"}},
        {"NSS", {"3.093", "3.086"}}, {"SNS", {"3.094", "3.087"}}, {"SSN", {"3.095", "3.088"}},
        {"SNN", {"3.096", "3.089"}}, {"SSS", {"3.099", "3.100"}},
    };
    return itens;
}

} // namespace

RubricaFinanceira EscolheRubricaFinanceira(bool credito, const QString& inss, const QString& irrf, const QString& fgts,
                                           bool rescisao)
{
    if (!credito) return {rescisao ? QStringLiteral("4.100") : QStringLiteral("4.099"), QStringLiteral("NNN")};
    const auto& itens = ItensCredito();
    QString tributacao;
    for (const QString& incidencia : {inss, irrf, fgts}) {
        const QString i = incidencia.trimmed().toUpper();
        tributacao += i == QLatin1String("S") || i == QLatin1String("N") ? i : QStringLiteral("?");
    }
    const auto it = itens.constFind(tributacao);
    if (it == itens.constEnd())
        throw Exception(QStringLiteral("incidências inválidas (\"%1|%2|%3\"): INSS, IRRF e FGTS devem ser S ou N.")
                            .arg(inss, irrf, fgts));
    return {QString::fromLatin1(rescisao ? it->second : it->first), tributacao};
}

int ReferenciaGPS(const QString& codigo)
{
    static const QHash<QString, int> referencias = {{"1", 1}, {"2", 2}, {"3", 3}, {"4", 1}, {"5", 4}};
    const auto it = referencias.constFind(codigo.trimmed());
    if (it == referencias.constEnd())
        throw Exception(QStringLiteral("tipo de referência inválido (\"%1\"): deve ser de 1 a 5.").arg(codigo));
    return *it;
}

void RegistraSecoesEventos()
{
    Registra("[HISTORICO]", ImportaHistorico);
    Registra("[LICENCA_MATERNIDADE]", ImportaLicencaMaternidade);
    Registra("[VALE_TRANSPORTE]", ImportaValeTransporte);
    Registra("[AUXILIO_DOENCA]", ImportaAuxilioDoenca);
    Registra("[REGISTRO_FALTAS]", ImportaRegistroFaltas);
    // The registration is field 3: the row checks it itself.
    Registra("[REGISTRO_FINANCEIRO]", ImportaRegistroFinanceiro, false);
    Registra("[GPS]", ImportaGPS);
    Registra("[PAGAMENTO_GPS]", ImportaPagamentoGPS);
}
