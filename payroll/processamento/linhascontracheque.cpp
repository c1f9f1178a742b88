/*
 * Holds the lines of one payslip in a memory table indexed on ID and turns them into the rows of
 * the preview. Adiciona takes description and tax flags from the RUBRICA table, AdicionaTexto
 * takes them from the caller, and both number the line from a shared counter and write it through
 * Acrescenta. AdicionaTotais puts the three totals at fixed IDs, so DefineValor can find them
 * however many lines there are. The table is created on first use, by Limpa or by the first line
 * added.
 */
#include "payroll/processamento/linhascontracheque.h"
#include "core/base/formata.h"
#include "core/base/numeros.h"
#include "core/dados/uxdac.h"
#include "platform/excecao.h"

// A negative total changes side: 8.002 with 120 is "D" and with -120 is "C", while 8.003 with -50
// is "D". Zero counts as positive.
QString DCTotal(const QString& rubrica, double valor)
{
    const bool negativo = valor < 0;
    if (rubrica == QLatin1String("8.002")) return negativo ? QStringLiteral("C") : QStringLiteral("D");
    return negativo ? QStringLiteral("D") : QStringLiteral("C");
}

TLinhasContracheque::TLinhasContracheque(TfxDAC& dac, int primeiroTotal)
    : prvDac(dac), prvPrimeiroTotal(primeiroTotal)
{
}

TLinhasContracheque::~TLinhasContracheque() = default;

void TLinhasContracheque::Cria()
{
    // The pay items read so far go with the old table. Limpa on an open table keeps them, so a
    // change in RUBRICA is not seen until the table is created again.
    prvRubricas.clear();
    try {
        auto d = std::make_unique<TADMemTable>();
        d->AddField(QStringLiteral("ID"), ftInteger);
        d->AddField(QStringLiteral("ID_RUBRICA"), ftString, 5);
        d->AddField(QStringLiteral("DESCRICAO"), ftString, 80);
        d->AddField(QStringLiteral("VALOR"), ftFloat);
        d->AddField(QStringLiteral("QUANTIDADE"), ftFloat);
        d->AddField(QStringLiteral("DC"), ftString, 1);
        d->AddField(QStringLiteral("TRIBUTACAO"), ftString, 3)->DisplayLabel = QStringLiteral("Tributação");
        d->SetIndexFieldNames(QStringLiteral("ID"));
        d->CreateDataSet();
        // The old table is replaced only once the new one is complete; if creation fails, the
        // previous lines are still there.
        if (prvDados) prvDados->Close();
        prvDados = std::move(d);
    } catch (const std::exception&) {
        throw Exception(QStringLiteral("Erro ao criar cdsData!"));
    }
    // The counter is raised before use, so the first line gets ID 100.
    prvContador = 99;
}

void TLinhasContracheque::Limpa()
{
    if (!prvDados || !prvDados->Active()) Cria();
    prvDados->EmptyDataSet();
    prvContador = 99;
}

void TLinhasContracheque::Acrescenta(int id, const QString& rubrica, const QString& descricao, double valor,
                                     double quantidade, const QString& dc, const QString& tributacao)
{
    if (!prvDados || !prvDados->Active()) Cria();
    TDataSet& d = *prvDados;
    d.Append();
    try {
        d.FieldByName(QStringLiteral("ID"))->SetAsInteger(id);
        d.FieldByName(QStringLiteral("ID_RUBRICA"))->SetAsString(rubrica);
        // Cut to the size of the DESCRICAO field, since prefix, pay item text and suffix together
        // can exceed it.
        d.FieldByName(QStringLiteral("DESCRICAO"))->SetAsString(descricao.left(80));
        d.FieldByName(QStringLiteral("VALOR"))->SetAsFloat(valor);
        d.FieldByName(QStringLiteral("QUANTIDADE"))->SetAsFloat(quantidade);
        d.FieldByName(QStringLiteral("DC"))->SetAsString(dc);
        d.FieldByName(QStringLiteral("TRIBUTACAO"))->SetAsString(tributacao);
        d.Post();
    } catch (...) {
        // Drops the half-filled row, so that the table is not left in insert state, and passes the
        // error on.
        d.Cancel();
        throw;
    }
}

void TLinhasContracheque::Adiciona(const QString& rubrica, double valor, double quantidade, const QString& dc,
                                   const QString& sufixo, const QString& tributacao, const QString& prefixo)
{
    const int id = ++prvContador;
    // An empty answer is kept too, so a code that RUBRICA does not have is queried once and not
    // for each line.
    auto lida = prvRubricas.constFind(rubrica);
    if (lida == prvRubricas.constEnd())
        lida = prvRubricas.insert(rubrica, prvDac.GetTableValue(QStringLiteral("RUBRICA"), QStringLiteral("ID_RUBRICA"),
                                                                TextoSQL(rubrica),
                                                                QStringLiteral("ID_RUBRICA;DESCRICAO;IC_INSS;IC_IRRF;IC_FGTS"),
                                                                QStringLiteral("Default")));
    const QString& resposta = lida.value();
    QString codigo = rubrica, base, letras;
    if (!resposta.isEmpty()) {
        // The answer joins the columns with ";", which a pay item's own text may
        // hold too: the code is the first field, the flags the last three.
        const QStringList campos = resposta.split(u';');
        if (!campos.value(0).trimmed().isEmpty()) codigo = campos.value(0).trimmed();
        if (campos.size() >= 5) {
            // For "1.001;Hora;extra;S;N;S" there are six parts: the code is part 0, mid(1, 2)
            // gives the description "Hora;extra" and the last three give "SNS".
            base = campos.mid(1, campos.size() - 4).join(u';');
            letras = campos.mid(campos.size() - 3).join(QString());
        } else {
            base = campos.value(1);
        }
    }
    // Without an answer from RUBRICA the code stays as passed and the description is just prefix
    // plus suffix. A `tributacao` from the caller wins over the flags read.
    Acrescenta(id, codigo, prefixo + base + sufixo, valor, quantidade, dc,
               tributacao.isEmpty() ? letras : tributacao);
}

void TLinhasContracheque::AdicionaTexto(const QString& rubrica, const QString& descricao, double valor,
                                        double quantidade, const QString& dc, const QString& tributacao)
{
    Acrescenta(++prvContador, rubrica, descricao, valor, quantidade, dc, tributacao);
}

void TLinhasContracheque::AdicionaTotais(double creditos, double debitos, double liquido)
{
    const std::pair<const char*, double> totais[] = {{"8.001", creditos}, {"8.002", debitos}, {"8.003", liquido}};
    int id = prvPrimeiroTotal;
    const int contador = prvContador;
    for (const auto& [rubrica, valor] : totais) {
        // Adiciona raises the counter before using it, so it is set one below the wanted ID: with
        // a first total of 900 the three lines get 900, 901 and 902. The saved counter is put back
        // afterwards, so later lines continue the ordinary numbering.
        prvContador = id - 1;
        Adiciona(QString::fromLatin1(rubrica), valor, 0, DCTotal(QString::fromLatin1(rubrica), valor), {},
                 QStringLiteral("---"));
        ++id;
    }
    prvContador = contador;
}

void TLinhasContracheque::DefineValor(int id, double valor)
{
    if (!prvDados || !prvDados->Active() || !prvDados->Locate(QStringLiteral("ID"), id)) return;
    TDataSet& d = *prvDados;
    // An amount that rounds to zero removes the line: 0.004 deletes it, while 0.006 is stored as
    // given, unrounded. The other lines keep their IDs, and an ID that is not found is ignored.
    if (ArredondaValor(valor, 2) == 0) {
        d.Delete();
        return;
    }
    d.Edit();
    d.FieldByName(QStringLiteral("VALOR"))->SetAsFloat(valor);
    d.Post();
}

std::vector<TLinhaContracheque> TLinhasContracheque::Linhas() const
{
    std::vector<TLinhaContracheque> r;
    if (!prvDados || !prvDados->Active()) return r;
    const TDataSet& d = *prvDados;
    auto campo = [&](const char* nome) { return d.FieldByName(QString::fromLatin1(nome))->Index(); };
    // The column positions are looked up by name once, before the loop, and not for each row.
    const int id = campo("ID"), rubrica = campo("ID_RUBRICA"), descricao = campo("DESCRICAO"),
              valor = campo("VALOR"), quantidade = campo("QUANTIDADE"), dc = campo("DC"),
              tributacao = campo("TRIBUTACAO");
    for (int i = 0; i < d.RecordCount(); ++i) {
        TLinhaContracheque l;
        l.Id = d.ValorEm(i, id).toInt();
        l.Rubrica = d.ValorEm(i, rubrica).toString();
        l.Descricao = d.ValorEm(i, descricao).toString();
        l.Valor = d.ValorEm(i, valor).toDouble();
        l.Quantidade = d.ValorEm(i, quantidade).toDouble();
        l.DC = d.ValorEm(i, dc).toString();
        l.Tributacao = d.ValorEm(i, tributacao).toString();
        r.push_back(l);
    }
    return r;
}

// The amount goes to the credit column when DC is "C" and to the debit column for any other value;
// the opposite column shows a formatted zero. The tax text is split by character, so "SNS" fills
// three columns and the "---" of the totals puts a dash in each; a shorter text leaves the last
// ones empty.
QStringList ColunasVisaoPrevia(const TLinhaContracheque& l)
{
    const QString formato = QStringLiteral("%18.2n");
    const bool credito = l.DC == QLatin1String("C");
    const QString valor = Formata(formato, {l.Valor});
    const QString zero = Formata(formato, {0.0});
    return {l.Rubrica,
            l.Descricao,
            credito ? valor : zero,
            credito ? zero : valor,
            l.Tributacao.mid(0, 1),
            l.Tributacao.mid(1, 1),
            l.Tributacao.mid(2, 1)};
}

// Gives an empty list while the table has not been created, as Linhas() then answers no lines.
QList<QStringList> TLinhasContracheque::LinhasVisaoPrevia() const
{
    QList<QStringList> r;
    for (const TLinhaContracheque& l : Linhas()) r << ColunasVisaoPrevia(l);
    return r;
}
