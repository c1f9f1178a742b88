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
#include <functional>
#include <memory>

// Every row here belongs to an employee already in the database. The salary,
// leave, sick-pay, absence and guide rows are keyed by employee and date (or
// reference) and update in place when imported again; a salary, leave, sick-pay
// or absence row the user deleted or replaced by one on another date since the
// line was imported is not brought back. Vouchers and financial rows have no key
// in the file: a line is told by its employee, date, pay item and its place among
// the file's lines of the same three. A line imported before is never written
// again: its row stays as the user left it, or deleted; a new line becomes a new
// movement.

namespace {

TDateTime PrimeiroDiaDoMes(TDateTime d)
{
    int ano = 0, mes = 0, dia = 0;
    DecodeDate(d, ano, mes, dia);
    return EncodeDate(ano, mes, 1);
}

// An employee's next ID_MOVIMENTO in a table: the highest stored is read once
// per run, the rows of the run are counted on from it.
qint64 ProximoMovimento(TImportacaoLarivesco& imp, const QString& tabela, qint64 matricula)
{
    QVariant& ultimo = imp.Estado()[QStringLiteral("movimento %1 %2").arg(tabela).arg(matricula)];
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
    QVariant& vistas = imp.Estado()[QStringLiteral("linhas %1 %2 %3").arg(tabela).arg(matricula).arg(dataRubrica)];
    vistas = vistas.toInt() + 1;
    return dataRubrica + u' ' + QString::number(vistas.toInt());
}

using SemLinha = std::shared_ptr<QHash<QString, int>>;

// Whether the file line `linha` was imported before: then it is not written again,
// whatever became of its row. Rows that no kept line accounts for (imported by a
// release that kept none, or entered by the user) are told by date and pay item:
// as many lines of a date and item as there are such rows count as imported, and
// are kept from now on. `consulta` selects the employee's rows' date and pay item.
bool JaImportado(TImportacaoLarivesco& imp, const QString& tabela, qint64 matricula, const QString& consulta,
                 const std::function<QString(const QString&)>& rubricaLida, const QString& linha)
{
    const QSet<QString>& guardadas = imp.LinhasGuardadas(tabela, matricula);
    if (guardadas.contains(linha)) return true;
    QVariant& guardado = imp.Estado()[QStringLiteral("sem linha %1 %2").arg(tabela).arg(matricula)];
    if (!guardado.isValid()) {
        // Read once per run, before this run wrote any row or line of the employee.
        auto semLinha = std::make_shared<QHash<QString, int>>();
        for (const QVector<QVariant>& l : imp.Linhas(consulta, {matricula}))
            if (!l.value(0).isNull())
                ++(*semLinha)[ParaQDate(l.value(0).toDouble()).toString(Qt::ISODate) + u' ' +
                              rubricaLida(l.value(1).toString())];
        for (const QString& g : guardadas) --(*semLinha)[g.section(u' ', 0, 1)];
        guardado = QVariant::fromValue(semLinha);
    }
    const SemLinha semLinha = guardado.value<SemLinha>();
    const auto sobram = semLinha->find(linha.section(u' ', 0, 1));
    if (sobram == semLinha->end() || *sobram <= 0) return false;
    --*sobram;
    imp.GuardaLinha(tabela, matricula, linha, true);
    return true;
}

// The keyed write of a row whose key is the employee and one date of the line,
// unless the user has since deleted that row or replaced it by one on another date.
bool GravaNaData(TImportacaoLarivesco& imp, const QString& tabela, qint64 matricula, const QString& coluna,
                 TDateTime data, const QString& sql, const QVariantList& valores)
{
    return imp.GravaLinhaChaveada(tabela, matricula, {{coluna, data, true}}, [&] { imp.ExecutaSQL(sql, valores); });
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
    return {l.ComoEsta(1), l.DataObrigatoria(2), l.Data(3), l.Ano(4), l.Mes(5), l.Ano(6), l.Mes(7)};
}

bool ImportaHistorico(const TLinhaLarivesco& l, TImportacaoLarivesco& imp)
{
    const qint64 matricula = l.ComoEsta(1);
    const TDateTime alteracao = PrimeiroDiaDoMes(l.DataObrigatoria(2));
    const qint64 ano = l.Ano(3);
    const qint64 mes = l.Mes(4);
    // A salary change to nothing is never true: the payroll would pay the current salary instead.
    const double salario = l.ValorPositivo(5, QStringLiteral("salário"));
    return GravaNaData(imp, QStringLiteral("ALTERACAO_SALARIAL"), matricula, QStringLiteral("DT_ALTERACAO"), alteracao,
                       QStringLiteral("update or insert into ALTERACAO_SALARIAL (MATRICULA, DT_ALTERACAO, ANO, MES, "
                                      "SALARIO) values (?, ?, ?, ?, ?) matching (MATRICULA, DT_ALTERACAO)"),
                       {matricula, alteracao, ano, mes, salario});
}

bool ImportaLicencaMaternidade(const TLinhaLarivesco& l, TImportacaoLarivesco& imp)
{
    const Afastamento a = LeAfastamento(l);
    const qint64 prazo = l.Contagem(8, QStringLiteral("prazo da licença"));
    return GravaNaData(imp, QStringLiteral("LICENCA_MATERNIDADE"), a.Matricula, QStringLiteral("DT_INICIO"), a.Inicio,
                       QStringLiteral("update or insert into LICENCA_MATERNIDADE (MATRICULA, DT_INICIO, DT_FIM, "
                                      "ANO_INICIO, MES_INICIO, ANO_FIM, MES_FIM, PRAZO, DT_PARTO, DT_FIM_ESTABILIDADE) "
                                      "values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?) matching (MATRICULA, DT_INICIO)"),
                       {a.Matricula, a.Inicio, a.Fim, a.AnoInicio, a.MesInicio, a.AnoFim, a.MesFim, prazo, l.Data(9),
                        l.Data(10)});
}

bool ImportaValeTransporte(const TLinhaLarivesco& l, TImportacaoLarivesco& imp)
{
    const qint64 matricula = l.ComoEsta(1);
    const TDateTime data = l.DataObrigatoria(2);
    int ano = 0, mes = 0, dia = 0;
    DecodeDate(data, ano, mes, dia);
    const double valor = l.Valor(3, QStringLiteral("valor do vale-transporte"));
    const QString rubrica = QStringLiteral("1.008");
    const QString linha = LinhaDoArquivo(imp, QStringLiteral("VALE_TRANSPORTE"), matricula, data, rubrica);
    if (JaImportado(imp, QStringLiteral("VALE_TRANSPORTE"), matricula,
                    QStringLiteral("select DATA, ID_RUBRICA from VALE_TRANSPORTE where MATRICULA = ?"),
                    [](const QString& r) { return r.trimmed(); }, linha))
        return false;
    const qint64 movimento = ProximoMovimento(imp, QStringLiteral("VALE_TRANSPORTE"), matricula);
    imp.ExecutaSQL(QStringLiteral("update or insert into VALE_TRANSPORTE (MATRICULA, ID_MOVIMENTO, DATA, ANO, MES, "
                                  "QUANTIDADE, VR_UNITARIO, ID_RUBRICA, DESCRICAO, DC, TRIBUTACAO) "
                                  "values (?, ?, ?, ?, ?, 1, ?, ?, ?, 'C', 'NNN') matching (MATRICULA, ID_MOVIMENTO)"),
                   {matricula, movimento, data, ano, mes, valor, rubrica, imp.DescricaoRubrica(rubrica)});
    imp.GuardaLinha(QStringLiteral("VALE_TRANSPORTE"), matricula, linha, true);
    return true;
}

bool ImportaAuxilioDoenca(const TLinhaLarivesco& l, TImportacaoLarivesco& imp)
{
    const Afastamento a = LeAfastamento(l);
    return GravaNaData(imp, QStringLiteral("AUXILIO_DOENCA"), a.Matricula, QStringLiteral("DT_INICIO"), a.Inicio,
                       QStringLiteral("update or insert into AUXILIO_DOENCA (MATRICULA, DT_INICIO, DT_FIM, ANO_INICIO, "
                                      "MES_INICIO, ANO_FIM, MES_FIM) values (?, ?, ?, ?, ?, ?, ?) "
                                      "matching (MATRICULA, DT_INICIO)"),
                       {a.Matricula, a.Inicio, a.Fim, a.AnoInicio, a.MesInicio, a.AnoFim, a.MesFim});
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
    return GravaNaData(imp, QStringLiteral("FALTA"), matricula, QStringLiteral("DATA"), dia,
                       QStringLiteral("update or insert into FALTA (MATRICULA, DATA, IC_JUSTIFICATIVA, JUSTIFICATIVA, "
                                      "IC_REPOUSO, DT_REPOUSO, QT_MINUTOS, QT_HORAS, IC_DSR) "
                                      "values (?, ?, ?, ?, ?, ?, ?, ?, ?) matching (MATRICULA, DATA)"),
                       {matricula, dia, l.Campo(3).isEmpty() ? QStringLiteral("N") : QStringLiteral("S"),
                        TextoNaoNulo(l.Campo(4)), SimOuNao(l, 5), l.Data(6), l.Valor(7, QStringLiteral("minutos")),
                        l.Valor(8, QStringLiteral("horas")), SimOuNao(l, 9)});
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
    const qint64 matricula = l.ComoEsta(3);
    const TDateTime data = l.DataObrigatoria(1);
    const bool credito = l.Campo(5) == QLatin1String("C");
    bool rescisao = DescricaoDeRescisao(l.Campo(6));
    if (!credito && !rescisao) {
        const TDateTime fim = DataRescisao(imp, matricula);
        rescisao = fim != 0.0 && DiaInteiro(data) >= DiaInteiro(PrimeiroDiaDoMes(fim)) && DiaInteiro(data) <= DiaInteiro(fim);
    }
    const RubricaFinanceira r = EscolheRubricaFinanceira(credito, l.Campo(7), l.Campo(8), l.Campo(9), rescisao);
    const QString dc = credito ? QStringLiteral("C") : QStringLiteral("D");
    const QString descricao = imp.DescricaoRubrica(r.IdRubrica);
    const double valor = l.Valor(4, QStringLiteral("valor"));
    const QString linha =
        LinhaDoArquivo(imp, QStringLiteral("MOVIMENTO"), matricula, data, RubricaDoArquivo(r.IdRubrica));
    if (JaImportado(imp, QStringLiteral("MOVIMENTO"), matricula,
                    QStringLiteral("select DT_PRIMEIRO_MOVIMENTO, ID_RUBRICA from MOVIMENTO where MATRICULA = ?"),
                    RubricaDoArquivo, linha))
        return false;
    const qint64 movimento = ProximoMovimento(imp, QStringLiteral("MOVIMENTO"), matricula);
    imp.ExecutaSQL(QStringLiteral("update or insert into MOVIMENTO (MATRICULA, ID_MOVIMENTO, DT_PRIMEIRO_MOVIMENTO, "
                                  "QT_MOVIMENTOS, DT_ULTIMO_MOVIMENTO, VR_MOVIMENTO, HISTORICO, ID_RUBRICA, DESCRICAO, "
                                  "DC, TRIBUTACAO) values (?, ?, ?, 1, ?, ?, ?, ?, ?, ?, ?) "
                                  "matching (MATRICULA, ID_MOVIMENTO)"),
                   {matricula, movimento, data, data, valor, l.Campo(6), r.IdRubrica, descricao, dc, r.Tributacao});
    imp.ExecutaSQL(QStringLiteral("update or insert into ANALITICO (MATRICULA, ID_MOVIMENTO, ID_ANALITICO, DATA, VALOR, "
                                  "ID_RUBRICA, DESCRICAO, DC, HISTORICO, TRIBUTACAO) "
                                  "values (?, ?, 1, ?, ?, ?, ?, ?, ?, ?) matching (MATRICULA, ID_MOVIMENTO, ID_ANALITICO)"),
                   {matricula, movimento, data, valor, r.IdRubrica, descricao, dc, l.Campo(6), r.Tributacao});
    imp.GuardaLinha(QStringLiteral("MOVIMENTO"), matricula, linha, true);
    TContrachequeLarivesco::EsqueceAnaliticos(imp);
    return true;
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
