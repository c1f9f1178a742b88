#include "import/larivesco/secoesdecimorescisao.h"
#include "core/base/datahora.h"
#include "core/base/numeros.h"
#include "core/dac/registros.h"
#include "core/dac/udac.h"
#include "import/larivesco/contrachequelarivesco.h"
#include "import/larivesco/formaslarivesco.h"
#include "import/larivesco/importacaolarivesco.h"
#include "import/larivesco/secoescadastro.h"
#include "import/larivesco/secoeslarivesco.h"
#include "platform/excecao.h"
#include <QDate>
#include <QMap>
#include <QPair>
#include <QSet>
#include <initializer_list>
#include <memory>

// The 13th salaries and terminations the older product processed: each row
// becomes what this program's own processing would have stored, payslip lines
// and FGTS guides included.

namespace {

const QString kDecimo = QStringLiteral("[PAGAMENTO_DECIMO]");
const QString kRescisao = QStringLiteral("[RESCISAO]");
const QString C = QStringLiteral("C");
const QString D = QStringLiteral("D");
const QString SSS = QStringLiteral("SSS");
const QString NNN = QStringLiteral("NNN");
const QString SNS = QStringLiteral("SNS");

ItemContracheque Item(const char* rubrica, double valor, bool escreve, const QString& dc, const QString& tributacao,
                      double quantidade = 0)
{
    ItemContracheque i;
    i.Rubrica = QString::fromLatin1(rubrica);
    i.Valor = valor;
    i.Escreve = escreve;
    i.DC = dc;
    i.Tributacao = tributacao;
    i.Quantidade = quantidade;
    return i;
}

QList<ItemContracheque> Totais(double creditos, double debitos)
{
    const double liquido = ArredondaValor(creditos - debitos, 2);
    return {Item("8.001", creditos, true, C, NNN), Item("8.002", debitos, true, D, NNN),
            Item("8.003", liquido, true, liquido < 0 ? D : C, NNN)};
}

void GravaFGTS(TImportacaoLarivesco& imp, qint64 matricula, qint64 ano, qint64 mes, int referencia, double base,
               double percentual, double fgts)
{
    imp.ExecutaSQL(QStringLiteral("update or insert into FGTS (MATRICULA, ANO_REFERENCIA, MES_REFERENCIA, "
                                  "ID_REFERENCIA, VR_BASE_CALCULO, PC_FGTS, VR_FGTS, DT_VENCIMENTO, VR_SALDO_FGTS, "
                                  "VR_MULTA_FGTS) values (?, ?, ?, ?, ?, ?, ?, null, 0, 0) "
                                  "matching (MATRICULA, ANO_REFERENCIA, MES_REFERENCIA, ID_REFERENCIA)"),
                   {matricula, ano, mes, referencia, ArredondaValor(base, 2), percentual, ArredondaValor(fgts, 2)});
}

// ------------------------------------------------------------------ 13th salary

// The instalments this run wrote, by employee and year: their day counts and avos
// are written once the whole file is in (AvosDosDecimos).
using DecimosDaExecucao = std::shared_ptr<QMap<QPair<qint64, qint64>, QSet<int>>>;

DecimosDaExecucao Decimos(TImportacaoLarivesco& imp)
{
    QVariant& v = imp.Estado()[QStringLiteral("decimos")];
    if (!v.isValid()) v = QVariant::fromValue(std::make_shared<QMap<QPair<qint64, qint64>, QSet<int>>>());
    return v.value<DecimosDaExecucao>();
}

// The 13th-salary year of each employee the run wrote: from 1 January, or the later
// admission, to 31 December; absences and leaves are read as the 13th processing
// reads them, inside the import's transaction, so those the file brings count
// wherever their sections stand in it.
void AvosDosDecimos(TImportacaoLarivesco& imp)
{
    const DecimosDaExecucao decimos = Decimos(imp);
    for (auto it = decimos->cbegin(); it != decimos->cend(); ++it) {
        const qint64 matricula = it.key().first;
        const int ano = int(it.key().second);
        QVector<QVariant> empregado;
        imp.PrimeiraLinha(QStringLiteral("select DT_ADMISSAO from EMPREGADO where MATRICULA = ?"), {matricula},
                          empregado);
        TDateTime inicio = DeQDate(QDate(ano, 1, 1));
        if (!empregado.value(0).isNull() && empregado.value(0).toDouble() > inicio) inicio = empregado.value(0).toDouble();
        const TRegAvosDecimo a = imp.Dac().CalculaRegAvosDecimo(QString::number(matricula), inicio,
                                                                 DeQDate(QDate(ano, 12, 31)), false,
                                                                 QStringLiteral("Update"));
        // The instalments written: 1, 2 or both.
        const QList<int> parcelas = it.value().values();
        imp.ExecutaSQL(QStringLiteral("update DECIMO set QT_DIAS_TRABALHADOS = ?, QT_FALTAS = ?, "
                                      "QT_DIAS_AUXILIO_DOENCA = ?, QT_DIAS_LICENCA_MATERNIDADE = ?, QT_AVOS = ? "
                                      "where MATRICULA = ? and ANO = ? and ID_PARCELA in (?, ?)"),
                       {a.QtDiasTrabalhados, a.QtDiasFaltas, a.QtDiasAuxilioDoenca, a.QtDiasLicencaMaternidade,
                        a.QtAvos, matricula, ano, parcelas.first(), parcelas.last()});
    }
    decimos->clear();
}

ColunaEscritaLarivesco Col(const char* coluna, const QVariant& valor, bool confere = true)
{
    ColunaEscritaLarivesco c{QString::fromLatin1(coluna), valor};
    c.Confere = confere;
    return c;
}

// The instalment's row: its day counts and avos are written once the whole file is
// in (AvosDosDecimos), so they tell nothing of who wrote the row.
EscritaLarivesco LinhaDecimo(qint64 matricula, int parcela, qint64 ano, qint64 mes, qint64 dependentes,
                             double pcINSSEmpregado, double pcINSSEmpregador, double pcFGTS, double baseINSS,
                             double baseFGTS, double baseIRRF, double inssEmpregado, double inssEmpregador, double fgts)
{
    EscritaLarivesco e;
    e.Tabela = QStringLiteral("DECIMO");
    e.Chave = {QStringLiteral("MATRICULA"), QStringLiteral("ID_PARCELA"), QStringLiteral("ANO")};
    e.Colunas = {Col("MATRICULA", matricula), Col("ID_PARCELA", parcela), Col("ANO", ano), Col("MES", mes),
                 Col("QT_DIAS_TRABALHADOS", 0, false), Col("QT_FALTAS", 0, false),
                 Col("QT_DIAS_AUXILIO_DOENCA", 0, false), Col("QT_DIAS_LICENCA_MATERNIDADE", 0, false),
                 Col("QT_AVOS", 0, false), Col("QT_DEPENDENTES", dependentes),
                 Col("PC_INSS_EMPREGADO", pcINSSEmpregado), Col("PC_INSS_EMPREGADOR", pcINSSEmpregador),
                 Col("PC_FGTS", pcFGTS), Col("VR_BASE_INSS", baseINSS), Col("VR_BASE_FGTS", baseFGTS),
                 Col("VR_BASE_IRRF", baseIRRF), Col("VR_INSS_EMPREGADO", inssEmpregado),
                 Col("VR_INSS_EMPREGADOR", inssEmpregador), Col("VR_FGTS", fgts)};
    return e;
}

// An instalment a line of "[PAGAMENTO_DECIMO]" brings.
struct ParcelaDaLinha {
    int Parcela = 0;
    qint64 Mes = 0;
    double Adiantamento = 0, Decimo = 0, INSS = 0, IRRF = 0, BaseFGTS = 0, FGTS = 0;
    PagamentoLarivesco Pagamento;
};

// Fields 3 and 4 "0" bring no instalment. Every field is converted before the
// first statement.
QList<ParcelaDaLinha> LeDecimo(const TLinhaLarivesco& l)
{
    const qint64 matricula = l.ComoEsta(1);
    // A rate written with a point (8.5) is still 8,5%.
    const double percentualFGTS = l.Percentual(22);
    const bool primeira = l.Campo(3) != QLatin1String("0");
    const bool segunda = l.Campo(4) != QLatin1String("0");
    if (!primeira && !segunda) return {};

    const qint64 ano = l.Ano(2);
    const qint64 dependentes = l.Contagem(23, {}, {}, larivesco::limite::Dependentes);
    const double adiantamento = l.ValorObrigatorio(5);
    QList<ParcelaDaLinha> parcelas;
    const auto pagamento = [&](ParcelaDaLinha& p, const EscritaLarivesco& linha, double creditos, double debitos) {
        p.Pagamento.Linha = linha;
        p.Pagamento.Contracheque = QStringLiteral("CONTRACHEQUE_DECIMO");
        p.Pagamento.Creditos = creditos;
        p.Pagamento.Debitos = debitos;
        p.Pagamento.Chave = {ano, p.Parcela};
        p.Pagamento.Processado = QStringLiteral("a %1ª parcela do 13º salário de %2 do empregado %3 foi processada neste "
                                                    "sistema e fica como está")
                                     .arg(p.Parcela)
                                     .arg(ano)
                                     .arg(matricula);
    };

    if (primeira) {
        ParcelaDaLinha p;
        p.Parcela = 1;
        p.Mes = l.Mes(3);
        p.Adiantamento = adiantamento;
        p.FGTS = ArredondaValor(percentualFGTS / 100.0 * adiantamento, 2);
        pagamento(p,
                  LinhaDecimo(matricula, 1, ano, p.Mes, dependentes, 0.0, 0.0, percentualFGTS, 0.0,
                              ArredondaValor(adiantamento, 2), 0.0, 0.0, 0.0, p.FGTS),
                  adiantamento, 0);
        parcelas << p;
    }

    if (segunda) {
        ParcelaDaLinha p;
        p.Parcela = 2;
        p.Mes = l.Mes(4);
        const QString zero = QStringLiteral("0");
        p.Adiantamento = adiantamento;
        p.Decimo = l.ValorObrigatorio(6);
        p.IRRF = l.ValorObrigatorio(7);
        p.INSS = l.ValorObrigatorio(10);
        const double devolucao = l.ValorObrigatorio(12, zero);
        double adicionais = 0;
        for (int n : {14, 15, 17, 18, 20, 21}) adicionais += l.ValorObrigatorio(n, zero);
        const double baseINSS = ArredondaValor(p.Decimo + adicionais, 2);
        const double creditos = ArredondaValor(baseINSS + devolucao, 2);
        const double debitos = ArredondaValor(adiantamento + p.IRRF + p.INSS, 2);
        p.BaseFGTS = ArredondaValor(baseINSS - adiantamento, 2);
        const double baseIRRF = ArredondaValor(baseINSS - p.INSS, 2);
        p.FGTS = ArredondaValor(percentualFGTS / 100.0 * p.BaseFGTS, 2);
        pagamento(p,
                  LinhaDecimo(matricula, 2, ano, p.Mes, dependentes, l.Percentual(8), l.Percentual(9), percentualFGTS,
                              baseINSS, p.BaseFGTS, baseIRRF, l.Valor(10), l.Valor(11), p.FGTS),
                  creditos, debitos);
        parcelas << p;
    }
    return parcelas;
}

// The instalment's payslip, its earlier lines deleted first: a re-import numbered
// differently would otherwise keep old lines beside the new ones.
TContrachequeLarivesco ContrachequeDecimo(TImportacaoLarivesco& imp, qint64 matricula, int parcela, qint64 ano,
                                          qint64 mes)
{
    TContrachequeLarivesco cc(imp, kDecimo, QStringLiteral("CONTRACHEQUE_DECIMO"),
                              {{QStringLiteral("MATRICULA"), matricula},
                               {QStringLiteral("ID_PARCELA"), parcela},
                               {QStringLiteral("ANO"), ano}},
                              {{QStringLiteral("MES"), mes}});
    cc.Apaga();
    return cc;
}

constexpr int kUltimoCampoDecimo = 23;

bool ImportaPagamentoDecimo(const TLinhaLarivesco& l, TImportacaoLarivesco& imp)
{
    if (!TContrachequeLarivesco::ConfereLinha(imp, kDecimo, l)) return false;

    const qint64 matricula = l.ComoEsta(1);
    QVector<QVariant> empregado;
    imp.PrimeiraLinha(QStringLiteral("select DT_ADMISSAO from EMPREGADO where MATRICULA = ?"), {matricula}, empregado);
    if (empregado.isEmpty() || empregado.value(0).isNull())
        throw Exception(CausaSemAdmissao(imp, matricula));
    const double percentualFGTS = l.Percentual(22);
    const QList<ParcelaDaLinha> lidas = LeDecimo(l);
    if (lidas.isEmpty()) return true;
    const qint64 ano = l.Ano(2);
    QList<const ParcelaDaLinha*> gravadas;
    QString conteudo;
    for (const ParcelaDaLinha& p : lidas)
        if (imp.ImportaPagamento(l, kUltimoCampoDecimo, p.Pagamento, conteudo)) gravadas << &p;
    if (gravadas.isEmpty()) return false;

    QSet<int>& parcelas = (*Decimos(imp))[{matricula, ano}];
    for (const ParcelaDaLinha* p : gravadas) {
        imp.EscrevePagamento(p->Pagamento);
        parcelas.insert(p->Parcela);
        TContrachequeLarivesco cc = ContrachequeDecimo(imp, matricula, p->Parcela, ano, p->Mes);
        if (p->Parcela == 1) {
            cc.Escreve({Item("1.006", p->Adiantamento, true, C, QStringLiteral("NNS"))});
            cc.Escreve(Totais(p->Adiantamento, 0));
            if (p->Adiantamento != 0)
                GravaFGTS(imp, matricula, ano, p->Mes, 3, p->Adiantamento, percentualFGTS, p->FGTS);
        } else {
            // Fields 12 to 21 left empty write no line.
            const QString zero = QStringLiteral("0");
            auto item = [&](const char* rubrica, int n, const QString& dc, const QString& tributacao) {
                return Item(rubrica, l.ValorObrigatorio(n, zero), CampoDiferenteDeZero(l, n, true), dc, tributacao);
            };
            cc.Escreve({Item("1.007", p->Decimo, true, C, SSS), item("1.011", 12, C, NNN), item("1.013", 14, C, SSS),
                        item("1.014", 15, C, SSS), item("1.015", 17, C, SSS), item("1.016", 18, C, SSS),
                        item("1.017", 20, C, SSS), item("1.018", 21, C, SSS), Item("2.010", p->INSS, true, D, NNN),
                        Item("2.011", p->IRRF, CampoDiferenteDeZero(l, 7), D, NNN),
                        Item("2.015", p->Adiantamento, CampoDiferenteDeZero(l, 5), D, NNN)});
            cc.Escreve(Totais(p->Pagamento.Creditos, p->Pagamento.Debitos));
            if (p->BaseFGTS != 0) GravaFGTS(imp, matricula, ano, p->Mes, 7, p->BaseFGTS, percentualFGTS, p->FGTS);
        }
        imp.GuardaPagamento(p->Pagamento, conteudo);
    }
    return true;
}

// ------------------------------------------------------------------ termination

double Soma(const TLinhaLarivesco& l, std::initializer_list<int> campos)
{
    double s = 0;
    for (int n : campos) s += l.ValorObrigatorio(n);
    return ArredondaValor(s, 2);
}

QString Reais(double valor) { return QString::number(valor, 'f', 2).replace(u'.', u','); }

// A termination pay line taken from one field, written unless the field is "0".
struct VerbaRescisoria {
    const char* Rubrica;
    int Campo;
    const QString& DC;
    const QString& Tributacao;
    int CampoQuantidade = 0;   // the field with its quantity, as is
};

// The largest quantity of an item: the family allowance's quotas, the doubled
// vacation's days.
qint64 MaximoQuantidade(int campo)
{
    return campo == 74 ? larivesco::limite::Dependentes : larivesco::limite::DiasDeFerias;
}

// The fields that are "0" when empty.
bool TemPadraoZero(int campo)
{
    for (int n : {41, 42, 43, 76, 77, 78, 100, 101})
        if (n == campo) return true;
    return false;
}

// The credits before the one-third line, in the order of the termination statement.
const VerbaRescisoria kCreditos[] = {
    {"1.094", 29, C, SSS}, {"1.063", 6, C, SSS},  {"1.066", 7, C, NNN},  {"1.096", 46, C, NNN},
    {"1.097", 47, C, NNN}, {"1.098", 49, C, NNN}, {"1.099", 50, C, NNN}, {"1.104", 66, C, NNN},
    {"1.105", 67, C, NNN}, {"1.065", 9, C, NNN},  {"1.100", 87, C, NNN}, {"1.101", 88, C, NNN},
    {"1.102", 90, C, NNN}, {"1.103", 91, C, NNN}, {"1.106", 96, C, NNN}, {"1.107", 97, C, NNN},
};
// The credits after it, down to the doubled vacation.
const VerbaRescisoria kCreditosAviso[] = {
    {"1.069", 5, C, SNS},   {"1.072", 81, C, SNS},     {"1.073", 82, C, SNS},  {"1.074", 84, C, SNS},
    {"1.075", 85, C, SNS},  {"1.086", 93, C, SNS},     {"1.087", 94, C, SNS},  {"1.070", 21, C, SSS},
    {"1.071", 42, C, NNN},  {"1.062", 75, C, NNN, 74}, {"1.061", 37, C, NNN},  {"1.076", 52, C, SSS},
    {"1.082", 60, C, SSS},  {"1.078", 55, C, SSS},     {"1.084", 63, C, SSS},  {"1.108", 98, C, SSS},
    {"1.077", 53, C, SSS},  {"1.079", 56, C, SSS},     {"1.083", 61, C, SSS},  {"1.085", 64, C, SSS},
    {"1.109", 99, C, SSS},  {"1.080", 72, C, SSS},     {"1.088", 69, C, SSS},  {"1.081", 73, C, SSS},
    {"1.089", 70, C, SSS},  {"1.110", 76, C, NNN, 77}, {"1.111", 78, C, NNN, 77},
};
const VerbaRescisoria kDebitos[] = {
    {"2.120", 100, D, NNN}, {"2.106", 101, D, NNN}, {"2.101", 41, D, NNN}, {"2.102", 12, D, NNN},
    {"2.103", 13, D, NNN},  {"2.113", 15, D, NNN},  {"2.114", 14, D, NNN}, {"2.116", 18, D, NNN},
    {"2.117", 22, D, NNN},  {"2.110", 23, D, NNN},  {"2.104", 38, D, NNN}, {"4.100", 20, D, NNN},
};

template <size_t N>
QList<ItemContracheque> Verbas(const TLinhaLarivesco& l, const VerbaRescisoria (&verbas)[N])
{
    QList<ItemContracheque> itens;
    for (const VerbaRescisoria& v : verbas) {
        const bool padrao = TemPadraoZero(v.Campo);
        const bool escreve = CampoDiferenteDeZero(l, v.Campo, padrao);
        if (!escreve) continue;
        const QString zero = padrao ? QStringLiteral("0") : QString();
        double quantidade = 0;
        if (v.CampoQuantidade != 0)
            quantidade = double(l.Contagem(v.CampoQuantidade, QString(),
                                           TemPadraoZero(v.CampoQuantidade) ? QStringLiteral("0") : QString(),
                                           MaximoQuantidade(v.CampoQuantidade)));
        itens << Item(v.Rubrica, l.ValorObrigatorio(v.Campo, zero), true, v.DC, v.Tributacao, quantidade);
    }
    return itens;
}

// The termination a line of "[RESCISAO]" brings.
struct RescisaoDaLinha {
    qint64 Matricula = 0;
    double PercentualFGTS = 0, BaseMesAnterior = 0, BaseMesRescisao = 0, BaseAviso = 0;
    bool OutrosCreditos = false;
    TDateTime Rescisao = 0;
    PagamentoLarivesco Pagamento;
};

// Everything is converted before the first statement; the texts are held to their
// columns by the importer.
RescisaoDaLinha LeRescisao(const TLinhaLarivesco& l)
{
    RescisaoDaLinha r;
    r.Matricula = l.ComoEsta(1);
    const qint64 diasMesAnterior = l.Contagem(34, {}, {}, larivesco::limite::DiasNoMes);
    const qint64 diasMesRescisao = l.Contagem(35, {}, {}, larivesco::limite::DiasNoMes);
    const double avosDecimo = l.EntreZeroE(32, l.Valor(32), double(larivesco::limite::Avos), QString());
    const double avosFerias = l.EntreZeroE(33, l.Valor(33), double(larivesco::limite::Avos), QString());
    r.PercentualFGTS = l.Percentual(79);
    const QString causa = l.Campo(2).mid(2);
    const QString reposicao = l.Campo(40).isEmpty() ? QStringLiteral("N") : l.Campo(40);
    // The notice is given on or before the day the contract ends.
    l.ConferePeriodo(3, QStringLiteral("data do aviso prévio"), 4, QStringLiteral("data da rescisão"));
    const QString zero = QStringLiteral("0");
    auto padrao = [&](int n) { return l.ValorObrigatorio(n, zero); };
    const QString tipo = l.Campo(3).isEmpty() ? QStringLiteral("Indenizado") : QStringLiteral("Trabalhado");
    const double creditos = ArredondaValor(
        Soma(l, {5,  6,  7,  8,  9,  10, 11, 19, 21, 29, 37, 46, 47, 49, 50, 52, 53, 55, 56, 60, 61, 63, 64, 66,
                 67, 69, 70, 72, 73, 75, 81, 82, 84, 85, 87, 88, 90, 91, 93, 94, 96, 97, 98, 99}) +
            padrao(42) + padrao(43) + padrao(76) + padrao(78),
        2);
    const double debitos =
        ArredondaValor(Soma(l, {12, 13, 14, 15, 18, 20, 22, 23, 38}) + padrao(41) + padrao(100) + padrao(101), 2);
    r.BaseMesAnterior = Soma(l, {57, 29});
    r.BaseMesRescisao = ArredondaValor(Soma(l, {6, 11, 52, 53, 55, 56, 60, 61, 63, 64}) - padrao(100), 2);
    r.BaseAviso = Soma(l, {5, 21, 81, 82, 84, 85, 93, 94});
    r.OutrosCreditos = CampoDiferenteDeZero(l, 19);
    const bool guias = r.BaseMesAnterior != 0 || r.BaseMesRescisao != 0 || r.BaseAviso != 0;
    // The termination month, for the guides and the movements copied.
    if (guias || r.OutrosCreditos) r.Rescisao = l.DataObrigatoria(4);

    PagamentoLarivesco& p = r.Pagamento;
    p.Linha.Tabela = QStringLiteral("RESCISAO");
    p.Linha.Chave = {QStringLiteral("MATRICULA")};
    p.Linha.Colunas = {
        Col("MATRICULA", r.Matricula), Col("INICIATIVA", l.Texto(102)), Col("TIPO", tipo), Col("MOTIVO", l.Texto(2)),
        Col("DT_AVISO_PREVIO", l.Data(3)), Col("DT_RESCISAO", l.Data(4)), Col("PC_FGTS", r.PercentualFGTS),
        Col("VR_SALDO_FGTS", l.Valor(31)), Col("VR_MULTA_FGTS", l.Valor(26)), Col("VR_FGTS_MES_ANTERIOR", l.Valor(25)),
        Col("VR_FGTS_MES_RESCISAO", l.Valor(24)), Col("VR_FGTS_AVISO_INDENIZADO", l.Valor(30)),
        Col("QT_DIAS_MES_ANTERIOR", diasMesAnterior), Col("QT_DIAS_MES_RESCISAO", diasMesRescisao),
        Col("QT_AVOS_DECIMO", avosDecimo), Col("QT_AVOS_FERIAS", avosFerias), Col("CO_AFASTAMENTO", l.Texto(36)),
        Col("CAUSA_AFASTAMENTO", causa), Col("PC_INSS_EMPREGADO", 0), Col("PC_INSS_EMPREGADOR", 0),
        Col("VR_INSS_EMPREGADO_SALARIO", l.Valor(15)), Col("VR_INSS_EMPREGADO_DECIMO", l.Valor(14)),
        Col("VR_INSS_EMPREGADOR_SALARIO", l.Valor(17)), Col("VR_INSS_EMPREGADOR_DECIMO", l.Valor(16)),
        Col("DT_VENCIMENTO_FGTS", QVariant()), Col("SALARIO_BASE_RESCISAO", l.Valor(39)),
        Col("IC_REPOSICAO_VAGA", reposicao), Col("VR_BASE_FGTS_MES_ANTERIOR", r.BaseMesAnterior),
        Col("VR_BASE_FGTS_MES_RESCISAO", r.BaseMesRescisao), Col("VR_BASE_FGTS_AVISO_INDENIZADO", r.BaseAviso)};
    p.Contracheque = QStringLiteral("VERBA_RESCISORIA");
    p.Creditos = creditos;
    p.Debitos = debitos;
    p.Processado = QStringLiteral("a rescisão do empregado %1 foi processada neste sistema e fica como está").arg(r.Matricula);
    return r;
}

constexpr int kUltimoCampoRescisao = 102;

bool ImportaRescisao(const TLinhaLarivesco& l, TImportacaoLarivesco& imp)
{
    // A row replaces the employee's termination, so its lines number from 1.
    TContrachequeLarivesco::EncerraSecao(imp, kRescisao);
    if (!TContrachequeLarivesco::ConfereLinha(imp, kRescisao, l)) return false;

    const QString tabela = QStringLiteral("RESCISAO");
    imp.ConfereTexto(l, 102, l.Campo(102), tabela, QStringLiteral("INICIATIVA"));
    imp.ConfereTexto(l, 2, l.Campo(2), tabela, QStringLiteral("MOTIVO"));
    imp.ConfereTexto(l, 2, l.Campo(2).mid(2), tabela, QStringLiteral("CAUSA_AFASTAMENTO"));
    imp.ConfereTexto(l, 36, l.Campo(36), tabela, QStringLiteral("CO_AFASTAMENTO"));
    imp.ConfereTexto(l, 40, l.Campo(40).isEmpty() ? QStringLiteral("N") : l.Campo(40), tabela,
                     QStringLiteral("IC_REPOSICAO_VAGA"));
    const RescisaoDaLinha r = LeRescisao(l);
    QString conteudo;
    if (!imp.ImportaPagamento(l, kUltimoCampoRescisao, r.Pagamento, conteudo)) return false;
    const qint64 matricula = r.Matricula;
    const QDate dataRescisao = ParaQDate(r.Rescisao);

    // What an earlier import of this termination wrote goes first: its lines and
    // guides would otherwise stay beside the new ones.
    TContrachequeLarivesco cc(imp, kRescisao, QStringLiteral("VERBA_RESCISORIA"),
                              {{QStringLiteral("MATRICULA"), matricula}});
    cc.Apaga();
    imp.ExecutaSQL(QStringLiteral("delete from FGTS where MATRICULA = ? and ID_REFERENCIA in (4, 5, 6)"), {matricula});
    imp.EscrevePagamento(r.Pagamento);

    const QString zero = QStringLiteral("0");
    auto padrao = [&](int n) { return l.ValorObrigatorio(n, zero); };
    cc.Escreve({Item("1.050", l.ValorObrigatorio(11), true, C, SSS)});
    cc.Escreve(Verbas(l, kCreditos));
    const bool terco = CampoDiferenteDeZero(l, 10) || CampoDiferenteDeZero(l, 8) || CampoDiferenteDeZero(l, 43, true);
    cc.Escreve({Item("1.068", ArredondaValor(l.ValorObrigatorio(10) + l.ValorObrigatorio(8) + padrao(43), 2), terco, C,
                     NNN)});
    cc.Escreve(Verbas(l, kCreditosAviso));
    if (r.OutrosCreditos) {
        // The employee's own credits of the termination month up to its date:
        // field 19 is their total, earlier months were paid with their salaries.
        const double copiados = cc.EscreveAnaliticosPeriodo(
            matricula, QStringLiteral("3"), C, DeQDate(QDate(dataRescisao.year(), dataRescisao.month(), 1)),
            r.Rescisao);
        const double total = ArredondaValor(l.ValorObrigatorio(19), 2);
        if (qRound64(copiados * 100) != qRound64(total * 100))
            imp.Adiciona(QStringLiteral("Atenção: os créditos do empregado %1 no mês da rescisão somam %2, "
                                        "mas o total de outros créditos da rescisão é %3.")
                             .arg(matricula)
                             .arg(Reais(copiados), Reais(total)));
    }
    cc.Escreve(Verbas(l, kDebitos));
    cc.Escreve(Totais(r.Pagamento.Creditos, r.Pagamento.Debitos));

    // Every guide of the termination carries its year and month, the previous month's included.
    const qint64 ano = dataRescisao.year();
    const qint64 mes = dataRescisao.month();
    const double percentual = r.PercentualFGTS;
    if (r.BaseMesAnterior != 0) GravaFGTS(imp, matricula, ano, mes, 4, r.BaseMesAnterior, percentual, l.Valor(25));
    if (r.BaseMesRescisao != 0) GravaFGTS(imp, matricula, ano, mes, 5, r.BaseMesRescisao, percentual, l.Valor(24));
    if (r.BaseAviso != 0) GravaFGTS(imp, matricula, ano, mes, 6, r.BaseAviso, percentual, l.Valor(30));
    imp.GuardaPagamento(r.Pagamento, conteudo);
    return true;
}

} // namespace

void RegistraSecoesDecimoRescisao()
{
    SecaoLarivesco decimo;
    decimo.Cabecalho = kDecimo;
    // Skipped rows still take part in the item numbering: the rows check themselves.
    decimo.ConfereEmpregado = false;
    decimo.ImportaLinha = ImportaPagamentoDecimo;
    decimo.Conclui = [](TImportacaoLarivesco& imp) { TContrachequeLarivesco::EncerraSecao(imp, kDecimo); };
    decimo.ConcluiImportacao = AvosDosDecimos;
    decimo.TabelaPagamento = QStringLiteral("DECIMO");
    decimo.ChavePagamento = {QStringLiteral("ANO"), QStringLiteral("ID_PARCELA")};
    decimo.UltimoCampo = kUltimoCampoDecimo;
    decimo.LePagamentos = [](const TLinhaLarivesco& l) {
        QList<PagamentoLarivesco> pagamentos;
        for (const ParcelaDaLinha& p : LeDecimo(l)) pagamentos << p.Pagamento;
        return pagamentos;
    };
    RegistraSecaoLarivesco(decimo);

    SecaoLarivesco rescisao;
    rescisao.Cabecalho = kRescisao;
    rescisao.ConfereEmpregado = false;
    rescisao.ImportaLinha = ImportaRescisao;
    rescisao.Conclui = [](TImportacaoLarivesco& imp) { TContrachequeLarivesco::EncerraSecao(imp, kRescisao); };
    rescisao.TabelaPagamento = QStringLiteral("RESCISAO");
    rescisao.UltimoCampo = kUltimoCampoRescisao;
    rescisao.LePagamentos = [](const TLinhaLarivesco& l) { return QList<PagamentoLarivesco>{LeRescisao(l).Pagamento}; };
    RegistraSecaoLarivesco(rescisao);
}
