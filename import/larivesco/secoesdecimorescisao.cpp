#include "import/larivesco/secoesdecimorescisao.h"
#include "core/datahora.h"
#include "core/numeros.h"
#include "core/registros.h"
#include "core/udac.h"
#include "import/larivesco/contrachequelarivesco.h"
#include "import/larivesco/formaslarivesco.h"
#include "import/larivesco/importacaolarivesco.h"
#include "import/larivesco/secoeslarivesco.h"
#include "platform/excecao.h"
#include <QDate>
#include <initializer_list>

// The 13th salaries and terminations the older product processed: each row
// becomes what this program's own processing would have stored, payslip lines
// and FGTS guides included.

namespace {

const QString kDecimo = QStringLiteral("[PAGAMENTO_DECIMO]");
const QString C = QStringLiteral("C");
const QString D = QStringLiteral("D");
const QString SSS = QStringLiteral("SSS");
const QString NNN = QStringLiteral("NNN");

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

// The 13th-salary year of the employee: from 1 January, or the later admission,
// to 31 December; leaves are read as the 13th processing reads them.
TRegAvosDecimo AvosDoAno(TImportacaoLarivesco& imp, const QString& matricula, TDateTime admissao, int ano)
{
    const QDate primeiro(ano, 1, 1);
    if (!primeiro.isValid()) throw Exception(QStringLiteral("o campo 2 (\"%1\") não é um ano.").arg(ano));
    TDateTime inicio = DeQDate(primeiro);
    if (admissao > inicio) inicio = admissao;
    return imp.Dac().CalculaRegAvosDecimo(matricula, inicio, DeQDate(QDate(ano, 12, 31)), false);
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
        throw Exception(QStringLiteral("o empregado %1 não tem data de admissão.").arg(matricula));
    const TDateTime admissao = empregado.value(0).toDouble();
    // A rate written with a point (8.5) is still 8,5%.
    const double percentualFGTS = l.Valor(22);
    const bool primeira = l.Campo(3) != QLatin1String("0");
    const bool segunda = l.Campo(4) != QLatin1String("0");
    if (!primeira && !segunda) return true;

    const qint64 ano = l.ComoEsta(2);
    const qint64 dependentes = l.ComoEsta(23);
    const TRegAvosDecimo avos = AvosDoAno(imp, l.Campo(1), admissao, int(ano));
    const double adiantamento = l.ValorObrigatorio(5);

    if (primeira) {
        const qint64 mes = l.ComoEsta(3);
        const double fgts = ArredondaValor(percentualFGTS / 100.0 * adiantamento, 2);
        GravaDecimo(imp, {matricula, 1, ano, mes, avos.QtDiasTrabalhados, avos.QtDiasFaltas, avos.QtDiasAuxilioDoenca,
                          avos.QtDiasLicencaMaternidade, avos.QtAvos, dependentes, 0.0, 0.0, percentualFGTS, 0.0,
                          ArredondaValor(adiantamento, 2), 0.0, 0.0, 0.0, fgts});
        TContrachequeLarivesco cc = ContrachequeDecimo(imp, matricula, 1, ano, mes);
        cc.Escreve({Item("1.006", adiantamento, true, C, QStringLiteral("NNS"))});
        cc.Escreve(Totais(adiantamento, 0));
        if (adiantamento != 0) GravaFGTS(imp, matricula, ano, mes, 3, adiantamento, percentualFGTS, fgts);
    }

    if (segunda) {
        const qint64 mes = l.ComoEsta(4);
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
        GravaDecimo(imp, {matricula, 2, ano, mes, avos.QtDiasTrabalhados, avos.QtDiasFaltas, avos.QtDiasAuxilioDoenca,
                          avos.QtDiasLicencaMaternidade, avos.QtAvos, dependentes, l.Valor(8), l.Valor(9),
                          percentualFGTS, baseINSS, baseFGTS, baseIRRF, l.Valor(10), l.Valor(11), fgts});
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

} // namespace

void RegistraSecoesDecimoRescisao()
{
    SecaoLarivesco decimo;
    decimo.Cabecalho = kDecimo;
    // Skipped rows still take part in the item numbering: the rows check themselves.
    decimo.ConfereEmpregado = false;
    decimo.ImportaLinha = ImportaPagamentoDecimo;
    decimo.Conclui = [](TImportacaoLarivesco& imp) { TContrachequeLarivesco::EncerraSecao(imp, kDecimo); };
    RegistraSecaoLarivesco(decimo);
}
