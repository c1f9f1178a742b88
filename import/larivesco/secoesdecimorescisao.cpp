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

void GravaDecimo(TImportacaoLarivesco& imp, const QVariantList& valores)
{
    imp.ExecutaSQL(QStringLiteral("update or insert into DECIMO (MATRICULA, ID_PARCELA, ANO, MES, QT_DIAS_TRABALHADOS, "
                                  "QT_FALTAS, QT_DIAS_AUXILIO_DOENCA, QT_DIAS_LICENCA_MATERNIDADE, QT_AVOS, "
                                  "QT_DEPENDENTES, PC_INSS_EMPREGADO, PC_INSS_EMPREGADOR, PC_FGTS, VR_BASE_INSS, "
                                  "VR_BASE_FGTS, VR_BASE_IRRF, VR_INSS_EMPREGADO, VR_INSS_EMPREGADOR, VR_FGTS) "
                                  "values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) "
                                  "matching (MATRICULA, ID_PARCELA, ANO)"),
                   valores);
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

bool ImportaPagamentoDecimo(const TLinhaLarivesco& l, TImportacaoLarivesco& imp)
{
    if (!TContrachequeLarivesco::ConfereLinha(imp, kDecimo, l)) return false;

    const qint64 matricula = l.ComoEsta(1);
    QVector<QVariant> empregado;
    imp.PrimeiraLinha(QStringLiteral("select DT_ADMISSAO from EMPREGADO where MATRICULA = ?"), {matricula}, empregado);
    if (empregado.isEmpty() || empregado.value(0).isNull())
        throw Exception(CausaSemAdmissao(imp, matricula));
    // A rate written with a point (8.5) is still 8,5%.
    const double percentualFGTS = l.Percentual(22);
    const bool primeira = l.Campo(3) != QLatin1String("0");
    const bool segunda = l.Campo(4) != QLatin1String("0");
    if (!primeira && !segunda) return true;

    const qint64 ano = l.Ano(2);
    const qint64 dependentes = l.Contagem(23, {}, {}, larivesco::limite::Dependentes);
    const double adiantamento = l.ValorObrigatorio(5);
    QSet<int>& parcelas = (*Decimos(imp))[{matricula, ano}];

    if (primeira) {
        const qint64 mes = l.Mes(3);
        const double fgts = ArredondaValor(percentualFGTS / 100.0 * adiantamento, 2);
        GravaDecimo(imp, {matricula, 1, ano, mes, 0, 0, 0, 0, 0, dependentes, 0.0, 0.0, percentualFGTS, 0.0,
                          ArredondaValor(adiantamento, 2), 0.0, 0.0, 0.0, fgts});
        parcelas.insert(1);
        imp.GuardaPagamento(QStringLiteral("DECIMO"), matricula, {ano, 1});
        TContrachequeLarivesco cc = ContrachequeDecimo(imp, matricula, 1, ano, mes);
        cc.Escreve({Item("1.006", adiantamento, true, C, QStringLiteral("NNS"))});
        cc.Escreve(Totais(adiantamento, 0));
        if (adiantamento != 0) GravaFGTS(imp, matricula, ano, mes, 3, adiantamento, percentualFGTS, fgts);
    }

    if (segunda) {
        const qint64 mes = l.Mes(4);
        const QString zero = QStringLiteral("0");
        const double decimo = l.ValorObrigatorio(6);
        const double irrf = l.ValorObrigatorio(7);
        const double inss = l.ValorObrigatorio(10);
        const double devolucao = l.ValorObrigatorio(12, zero);
        double adicionais = 0;
        for (int n : {14, 15, 17, 18, 20, 21}) adicionais += l.ValorObrigatorio(n, zero);
        const double baseINSS = ArredondaValor(decimo + adicionais, 2);
        const double creditos = ArredondaValor(baseINSS + devolucao, 2);
        const double debitos = ArredondaValor(adiantamento + irrf + inss, 2);
        const double baseFGTS = ArredondaValor(baseINSS - adiantamento, 2);
        const double baseIRRF = ArredondaValor(baseINSS - inss, 2);
        const double fgts = ArredondaValor(percentualFGTS / 100.0 * baseFGTS, 2);
        GravaDecimo(imp, {matricula, 2, ano, mes, 0, 0, 0, 0, 0, dependentes, l.Percentual(8), l.Percentual(9),
                          percentualFGTS, baseINSS, baseFGTS, baseIRRF, l.Valor(10), l.Valor(11), fgts});
        parcelas.insert(2);
        imp.GuardaPagamento(QStringLiteral("DECIMO"), matricula, {ano, 2});
        TContrachequeLarivesco cc = ContrachequeDecimo(imp, matricula, 2, ano, mes);
        // Fields 12 to 21 left empty write no line.
        auto item = [&](const char* rubrica, int n, const QString& dc, const QString& tributacao) {
            return Item(rubrica, l.ValorObrigatorio(n, zero), CampoDiferenteDeZero(l, n, true), dc, tributacao);
        };
        cc.Escreve({Item("1.007", decimo, true, C, SSS), item("1.011", 12, C, NNN), item("1.013", 14, C, SSS),
                    item("1.014", 15, C, SSS), item("1.015", 17, C, SSS), item("1.016", 18, C, SSS),
                    item("1.017", 20, C, SSS), item("1.018", 21, C, SSS), Item("2.010", inss, true, D, NNN),
                    Item("2.011", irrf, CampoDiferenteDeZero(l, 7), D, NNN),
                    Item("2.015", adiantamento, CampoDiferenteDeZero(l, 5), D, NNN)});
        cc.Escreve(Totais(creditos, debitos));
        if (baseFGTS != 0) GravaFGTS(imp, matricula, ano, mes, 7, baseFGTS, percentualFGTS, fgts);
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

bool ImportaRescisao(const TLinhaLarivesco& l, TImportacaoLarivesco& imp)
{
    // A row replaces the employee's termination, so its lines number from 1.
    TContrachequeLarivesco::EncerraSecao(imp, kRescisao);
    if (!TContrachequeLarivesco::ConfereLinha(imp, kRescisao, l)) return false;

    // Everything is converted before the first statement.
    const qint64 matricula = l.ComoEsta(1);
    const qint64 diasMesAnterior = l.Contagem(34, {}, {}, larivesco::limite::DiasNoMes);
    const qint64 diasMesRescisao = l.Contagem(35, {}, {}, larivesco::limite::DiasNoMes);
    const double avosDecimo = l.EntreZeroE(32, l.Valor(32), double(larivesco::limite::Avos), QString());
    const double avosFerias = l.EntreZeroE(33, l.Valor(33), double(larivesco::limite::Avos), QString());
    const double percentualFGTS = l.Percentual(79);
    const QString causa = l.Campo(2).mid(2);
    const QString reposicao = l.Campo(40).isEmpty() ? QStringLiteral("N") : l.Campo(40);
    const QString tabela = QStringLiteral("RESCISAO");
    imp.ConfereTexto(l, 102, l.Campo(102), tabela, QStringLiteral("INICIATIVA"));
    imp.ConfereTexto(l, 2, l.Campo(2), tabela, QStringLiteral("MOTIVO"));
    imp.ConfereTexto(l, 2, causa, tabela, QStringLiteral("CAUSA_AFASTAMENTO"));
    imp.ConfereTexto(l, 36, l.Campo(36), tabela, QStringLiteral("CO_AFASTAMENTO"));
    imp.ConfereTexto(l, 40, reposicao, tabela, QStringLiteral("IC_REPOSICAO_VAGA"));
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
    const double baseMesAnterior = Soma(l, {57, 29});
    const double baseMesRescisao =
        ArredondaValor(Soma(l, {6, 11, 52, 53, 55, 56, 60, 61, 63, 64}) - padrao(100), 2);
    const double baseAviso = Soma(l, {5, 21, 81, 82, 84, 85, 93, 94});
    const bool outrosCreditos = CampoDiferenteDeZero(l, 19);
    const bool guias = baseMesAnterior != 0 || baseMesRescisao != 0 || baseAviso != 0;
    // The termination month, for the guides and the movements copied.
    TDateTime rescisao = 0;
    if (guias || outrosCreditos) rescisao = l.DataObrigatoria(4);
    const QDate dataRescisao = ParaQDate(rescisao);

    // What an earlier import of this termination wrote goes first: its lines and
    // guides would otherwise stay beside the new ones.
    TContrachequeLarivesco cc(imp, kRescisao, QStringLiteral("VERBA_RESCISORIA"),
                              {{QStringLiteral("MATRICULA"), matricula}});
    cc.Apaga();
    imp.ExecutaSQL(QStringLiteral("delete from FGTS where MATRICULA = ? and ID_REFERENCIA in (4, 5, 6)"), {matricula});

    imp.ExecutaSQL(
        QStringLiteral("update or insert into RESCISAO (MATRICULA, INICIATIVA, TIPO, MOTIVO, DT_AVISO_PREVIO, "
                       "DT_RESCISAO, PC_FGTS, VR_SALDO_FGTS, VR_MULTA_FGTS, VR_FGTS_MES_ANTERIOR, VR_FGTS_MES_RESCISAO, "
                       "VR_FGTS_AVISO_INDENIZADO, QT_DIAS_MES_ANTERIOR, QT_DIAS_MES_RESCISAO, QT_AVOS_DECIMO, "
                       "QT_AVOS_FERIAS, CO_AFASTAMENTO, CAUSA_AFASTAMENTO, PC_INSS_EMPREGADO, PC_INSS_EMPREGADOR, "
                       "VR_INSS_EMPREGADO_SALARIO, VR_INSS_EMPREGADO_DECIMO, VR_INSS_EMPREGADOR_SALARIO, "
                       "VR_INSS_EMPREGADOR_DECIMO, DT_VENCIMENTO_FGTS, SALARIO_BASE_RESCISAO, IC_REPOSICAO_VAGA, "
                       "VR_BASE_FGTS_MES_ANTERIOR, VR_BASE_FGTS_MES_RESCISAO, VR_BASE_FGTS_AVISO_INDENIZADO) "
                       "values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, 0, ?, ?, ?, ?, null, ?, ?, ?, "
                       "?, ?) matching (MATRICULA)"),
        {matricula, l.Texto(102), tipo, l.Texto(2), l.Data(3), l.Data(4), percentualFGTS, l.Valor(31), l.Valor(26),
         l.Valor(25), l.Valor(24), l.Valor(30), diasMesAnterior, diasMesRescisao, avosDecimo, avosFerias,
         l.Texto(36), causa, l.Valor(15), l.Valor(14), l.Valor(17), l.Valor(16), l.Valor(39), reposicao,
         baseMesAnterior, baseMesRescisao, baseAviso});
    imp.GuardaPagamento(tabela, matricula, {});

    cc.Escreve({Item("1.050", l.ValorObrigatorio(11), true, C, SSS)});
    cc.Escreve(Verbas(l, kCreditos));
    const bool terco = CampoDiferenteDeZero(l, 10) || CampoDiferenteDeZero(l, 8) || CampoDiferenteDeZero(l, 43, true);
    cc.Escreve({Item("1.068", ArredondaValor(l.ValorObrigatorio(10) + l.ValorObrigatorio(8) + padrao(43), 2), terco, C,
                     NNN)});
    cc.Escreve(Verbas(l, kCreditosAviso));
    if (outrosCreditos) {
        // The employee's own credits of the termination month up to its date:
        // field 19 is their total, earlier months were paid with their salaries.
        const double copiados = cc.EscreveAnaliticosPeriodo(
            matricula, QStringLiteral("3"), C, DeQDate(QDate(dataRescisao.year(), dataRescisao.month(), 1)), rescisao);
        const double total = ArredondaValor(l.ValorObrigatorio(19), 2);
        if (qRound64(copiados * 100) != qRound64(total * 100))
            imp.Adiciona(QStringLiteral("Atenção: os créditos do empregado %1 no mês da rescisão somam %2, "
                                        "mas o total de outros créditos da rescisão é %3.")
                             .arg(matricula)
                             .arg(Reais(copiados), Reais(total)));
    }
    cc.Escreve(Verbas(l, kDebitos));
    cc.Escreve(Totais(creditos, debitos));

    // Every guide of the termination carries its year and month, the previous month's included.
    const qint64 ano = dataRescisao.year();
    const qint64 mes = dataRescisao.month();
    const double percentual = percentualFGTS;
    if (baseMesAnterior != 0) GravaFGTS(imp, matricula, ano, mes, 4, baseMesAnterior, percentual, l.Valor(25));
    if (baseMesRescisao != 0) GravaFGTS(imp, matricula, ano, mes, 5, baseMesRescisao, percentual, l.Valor(24));
    if (baseAviso != 0) GravaFGTS(imp, matricula, ano, mes, 6, baseAviso, percentual, l.Valor(30));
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
    RegistraSecaoLarivesco(decimo);

    SecaoLarivesco rescisao;
    rescisao.Cabecalho = kRescisao;
    rescisao.ConfereEmpregado = false;
    rescisao.ImportaLinha = ImportaRescisao;
    rescisao.Conclui = [](TImportacaoLarivesco& imp) { TContrachequeLarivesco::EncerraSecao(imp, kRescisao); };
    RegistraSecaoLarivesco(rescisao);
}
