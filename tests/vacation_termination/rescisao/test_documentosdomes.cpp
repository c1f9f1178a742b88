#include "areamdi.h"
#include "gravadorrelatorios.h"
#include "tests/reports/extratolido.h"
#include "tests/reports/linhacapturada.h"
#include "tests/reports/poppler.h"
#include "processamentojanela.h"
#include "vidalaboral.h"
#include "testutil.h"
#include "core/base/datas.h"
#include "core/base/global.h"
#include "core/base/numeros.h"
#include "payroll/janelas/uhistoricofolha.h"
#include "payroll/janelas/uprocessardecimo.h"
#include "payroll/janelas/uprocessarsalario.h"
#include "reports/janelas/formulariosfinanceiros.h"
#include "reports/ureports.h"
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QTreeWidget>
#include <functional>

// The documents of a month as the runs leave them, read against the rows the runs
// stored: the DAE mirrors of a month with salary, vacation and the 13th, and of a
// termination's month, beside the eSocial summary, and the 13th's two instalments
// paid in one month on the annual statement, the summary and the files of the 13th
// run.

namespace {

using janela_teste::ProcessaFerias;
using janela_teste::ProcessaNoMes;

double V(const QMap<QString, QVariant>& l, const char* campo) { return l.value(QString::fromLatin1(campo)).toDouble(); }

// The DAE mirrors the runs ask the report module for, made again on a real module:
// each writes its file, as the run would, and the row it shows is kept under
// "matrícula|mês|S" (salary), "|D1" and "|D2" (the 13th's instalments) or "|R"
// (the termination), with its note. The last one written under a name is what the
// folder keeps.
class EspelhosDosProcessamentos {
public:
    EspelhosDosProcessamentos(TfReports& modulo, SeamLinhas& linha)
    {
        relatorios.aoChamar = [&modulo, &linha, this](const TGravadorRelatorios::Chamada& c) {
            const QString m = c.Argumento("AMatricula");
            std::function<void(bool)> gera;
            QString chave;
            if (c.metodo == "eSocial_DAE_Salario") {
                chave = m + "|" + c.Argumento("AMes") + "|S";
                gera = [&modulo, m, mes = c.Argumento("AMes")](bool ver) {
                    modulo.eSocial_DAE_Salario(m, "2025", mes, "", !ver, false, ver, false, false, 1, false);
                };
            } else if (c.metodo == "eSocial_DAE_Decimo") {
                chave = m + "|" + c.Argumento("AMes") + "|D" + c.Argumento("AIdParcela");
                gera = [&modulo, m, mes = c.Argumento("AMes"), parcela = c.Argumento("AIdParcela")](bool ver) {
                    modulo.eSocial_DAE_Decimo(m, parcela, "2025", mes, "", !ver, false, ver, false, false, 1, false);
                };
            } else if (c.metodo == "eSocial_DAE_Rescisao") {
                chave = m + "|" + QString::number(RetornaMes(StrToDate(c.Argumento("ADtRescisao")))) + "|R";
                gera = [&modulo, m, data = c.Argumento("ADtRescisao")](bool ver) {
                    modulo.eSocial_DAE_Rescisao(m, data, "", !ver, false, ver, false, false, 1, false);
                };
            } else
                return;
            gera(false);
            arquivos[chave] = linha.Mostra(modulo.cdsDAE, [&] { gera(true); });
            observacoes[chave] = modulo.frxReport.textoVariavel("MsgFGTS");
        };
    }

    QHash<QString, QMap<QString, QVariant>> arquivos;
    QHash<QString, QString> observacoes;

private:
    TGravadorRelatorios relatorios;
};

class DocumentosDoMes : public VidaLaboralJanelas {
protected:
    double Soma(const QString& ASql) { return ArredondaValor(dac->ComandoSelectDbl(ASql, "Default"), 2); }

    void Decimo(int mes, bool segunda, const QStringList& nomes)
    {
        ProcessaNoMes<TfProcessarDecimo>(mes, 2025, nomes, [&](TfProcessarDecimo* f) {
            (segunda ? f->rbSegundaParcela : f->rbPrimeiraParcela)->setChecked(true);
        });
    }
};

} // namespace

// The month's DAE mirrors hold every tax the month's eSocial summary holds, the
// vacation's income tax included, and add up to it, in whichever order the runs
// come.
// Four employees as the annual statement's Bia (6.000,00, one dependant, 20 % of
// the net), each with 30 days of vacation from 01/07/2025 and the July salary, two
// of them also the 13th's advance in July, in the orders below. The vacation
// withholds 629,23 (8.000,00 - 929,60 INSS - 1.288,23 alimony - 189,59 for the
// dependant, 27,5 % less 908,73), which the salary's payslip does not hold: the
// salary mirror showed 2.587,44 where the summary shows 3.216,67.
TEST_F(DocumentosDoMes, EspelhosDoMesSomamOResumoComFeriasEDecimo)
{
    Executa(EmpregadoDesde2024(40, "Bia", 6000, 1, "S") + EmpregadoDesde2024(41, "Cora", 6000, 1, "S") +
            EmpregadoDesde2024(42, "Duda", 6000, 1, "S") + EmpregadoDesde2024(43, "Edna", 6000, 1, "S"));

    AreaMdiTeste area;
    TfReports modulo;
    SeamLinhas linha(modulo.cdsDAE);
    rk::SeamRelatorioGuard guarda(&linha);
    EspelhosDosProcessamentos espelhos(modulo, linha);
    const auto& arquivos = espelhos.arquivos;

    const TDateTime periodo = EncodeDate(2024, 1, 1), julho = EncodeDate(2025, 7, 1);
    // Vacation before the salary, and after it: the vacation window takes no
    // vacation of a month whose salary is processed, so the salary is undone in
    // "Histórico Salários", the vacation processed and the salary processed again.
    const auto salarioDesfeito = [](int matricula) {
        EXPECT_EQ(janela_teste::ExcluiNoHistorico<TfHistoricoSalarios>("MATRICULA;ANO;MES", {matricula, 2025, 7}),
                  QStringList{"Excluir o registro?"});
    };
    ProcessaFerias(40, "Bia", periodo, julho);
    ProcessaNoMes<TfProcessarSalario>(7, 2025, {"Bia", "Cora"});
    salarioDesfeito(41);
    ProcessaFerias(41, "Cora", periodo, julho);
    ProcessaNoMes<TfProcessarSalario>(7, 2025, {"Cora"});
    // With the 13th's advance: vacation, advance, salary; and salary, advance, then
    // the vacation after the salary is undone, and the salary again.
    ProcessaFerias(42, "Duda", periodo, julho);
    Decimo(7, false, {"Duda"});
    ProcessaNoMes<TfProcessarSalario>(7, 2025, {"Duda", "Edna"});
    Decimo(7, false, {"Edna"});
    salarioDesfeito(43);
    ProcessaFerias(43, "Edna", periodo, julho);
    ProcessaNoMes<TfProcessarSalario>(7, 2025, {"Edna"});
    EXPECT_TRUE(SeamTeste().Mensagens().isEmpty()) << SeamTeste().Mensagens().join('|').toStdString();

    const struct {
        int matricula;
        bool decimo;
    } casos[] = {{40, false}, {41, false}, {42, true}, {43, true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.matricula);
        const QString m = QString::number(c.matricula);
        const double irrfFerias =
            Soma("select coalesce(sum(VR_RUBRICA), 0) from CONTRACHEQUE_FERIAS_X where MATRICULA = " + m +
                 " and ANO = 2025 and MES = 7 and ID_RUBRICA = '2.009'");
        const double irrfSalario =
            Soma("select coalesce(sum(VR_IRRF), 0) from SIMPLES where MATRICULA = " + m +
                 " and ANO = 2025 and MES = 7 and ID_REFERENCIA = 10");
        EXPECT_DOUBLE_EQ(irrfFerias, 629.23);

        linha.tabela = modulo.cdsESResumoFolha;
        linha.linhas.clear();
        modulo.eSocial_ResumoFolha("1", "Helena", "2025", "7", "52998224725", m, "", "frx", false, 0);
        ASSERT_EQ(linha.linhas.size(), 1u);
        const QMap<QString, QVariant> resumo = linha.linhas.front();
        EXPECT_DOUBLE_EQ(V(resumo, "IRRF"), ArredondaValor(irrfSalario + irrfFerias, 2));

        // What the runs left in the files, and what the report module prints now.
        for (const bool arquivo : {true, false}) {
            SCOPED_TRACE(arquivo ? "arquivos" : "módulo");
            const QMap<QString, QVariant> s =
                arquivo ? arquivos.value(m + "|7|S") : linha.Mostra(modulo.cdsDAE, [&] {
                    modulo.eSocial_DAE_Salario(m, "2025", "7", "", false, false, true, false, false, 1, false);
                });
            ASSERT_FALSE(s.isEmpty());
            EXPECT_DOUBLE_EQ(V(s, "vr_irrf"), ArredondaValor(irrfSalario + irrfFerias, 2));
            double total = V(s, "vr_total");
            if (c.decimo) {
                const QMap<QString, QVariant> d =
                    arquivo ? arquivos.value(m + "|7|D1") : linha.Mostra(modulo.cdsDAE, [&] {
                        modulo.eSocial_DAE_Decimo(m, "1", "2025", "7", "", false, false, true, false, false, 1, false);
                    });
                ASSERT_FALSE(d.isEmpty());
                total += V(d, "vr_total");
                // The advance's FGTS, 240,00 + 96,00, is on the salary mirror.
                EXPECT_DOUBLE_EQ(V(s, "vr_fgts") + V(s, "vr_ic_fgts"),
                                 V(resumo, "FGTS") + V(resumo, "INDENIZACAO_FGTS"));
            }
            EXPECT_DOUBLE_EQ(ArredondaValor(total, 2), V(resumo, "VR_A_RECOLHER"));
        }
        EXPECT_EQ(espelhos.observacoes.value(m + "|7|S"), "Obs.: o IRRF inclui 629,23 retidos nas férias deste mês.");
    }
    // Bia's July summary: 3.216,67 with the vacation's tax, the salary mirror the same.
    linha.tabela = modulo.cdsESResumoFolha;
    linha.linhas.clear();
    modulo.eSocial_ResumoFolha("1", "Helena", "2025", "7", "52998224725", "40", "", "frx", false, 0);
    ASSERT_EQ(linha.linhas.size(), 1u);
    EXPECT_DOUBLE_EQ(V(linha.linhas.front(), "VR_TOTAL"), 3216.67);
    EXPECT_DOUBLE_EQ(V(arquivos.value("40|7|S"), "vr_total"), 3216.67);
}

// In the month of a termination no salary is processed (the termination pays the
// month's balance): the termination's DAE mirror collects what the salary mirror
// collects in other months, the vacation's income tax and the 13th's FGTS (the
// second instalment's FGTS and tax in December), and the salary mirror a vacation
// or 13th run left in the folder is written again without them. Employees of
// 6.000,00 with one dependant get the month's payments through the windows, the
// termination last (the vacation and 13th windows take no dismissed employee),
// dismissed without cause with the notice indemnified. Each month's mirrors, as the
// runs left them and as the report module prints each payment's again, add up to
// the month's eSocial summary tax by tax, and in the termination's month its
// mirror holds all of the FGTS and income tax: the vacation's 983,49 (8.000,00 -
// 929,60 INSS - 189,59 for the dependant, 27,5 % less 908,73) and the 13th's FGTS,
// 240,00 + 96,00 (8 % and 3,2 % of the advance's 3.000,00, and of the second
// instalment's other half).
TEST_F(DocumentosDoMes, EspelhosDoMesDaRescisaoSomamOResumo)
{
    Executa(EmpregadoDesde2024(50, "Gil", 6000, 1, nullptr) + EmpregadoDesde2024(51, "Hugo", 6000, 1, nullptr) +
            EmpregadoDesde2024(52, "Ivo", 6000, 1, nullptr) + EmpregadoDesde2024(53, "Juca", 6000, 1, nullptr) +
            EmpregadoDesde2024(54, "Leo", 6000, 1, nullptr) + EmpregadoDesde2024(55, "Mia", 6000, 1, nullptr));

    AreaMdiTeste area;
    TfReports modulo;
    for (const QString& velho : QDir(PastaWork).entryList(QDir::Files)) QFile::remove(PastaWork + velho);
    SeamLinhas linha(modulo.cdsDAE);
    rk::SeamRelatorioGuard guarda(&linha);
    EspelhosDosProcessamentos espelhos(modulo, linha);
    const auto& arquivos = espelhos.arquivos;
    const auto& observacoes = espelhos.observacoes;

    const TDateTime periodo = EncodeDate(2024, 1, 1), julho = EncodeDate(2025, 7, 1);
    const TDateTime fimJulho = EncodeDate(2025, 7, 31);
    // Vacation 01/07 to 30/07, then the termination on 31/07.
    ProcessaFerias(50, "Gil", periodo, julho);
    janela_teste::RescindeSemJustaCausa(50, fimJulho);
    // The 13th's advance, then the termination.
    Decimo(7, false, {"Hugo"});
    janela_teste::RescindeSemJustaCausa(51, fimJulho);
    // Vacation, advance, termination.
    ProcessaFerias(52, "Ivo", periodo, julho);
    Decimo(7, false, {"Ivo"});
    janela_teste::RescindeSemJustaCausa(52, fimJulho);
    // November's salary and both instalments in November, the termination in
    // December: the second instalment's FGTS and tax fall due in December.
    ProcessaNoMes<TfProcessarSalario>(11, 2025, {"Juca", "Leo"});
    Decimo(11, false, {"Juca", "Leo"});
    Decimo(11, true, {"Juca"});
    janela_teste::RescindeSemJustaCausa(53, EncodeDate(2025, 12, 15));
    // The second instalment in December, then the termination in December.
    Decimo(12, true, {"Leo"});
    janela_teste::RescindeSemJustaCausa(54, EncodeDate(2025, 12, 19));
    // Both instalments in November, then the termination in November: no December
    // DAE follows it, so the second instalment's FGTS and tax are the termination's.
    Decimo(11, false, {"Mia"});
    Decimo(11, true, {"Mia"});
    janela_teste::RescindeSemJustaCausa(55, EncodeDate(2025, 11, 28));
    EXPECT_TRUE(SeamTeste().Mensagens().isEmpty()) << SeamTeste().Mensagens().join('|').toStdString();

    const struct Campo {
        const char *espelho, *resumo;
    } campos[] = {{"vr_inss_empregado", "INSS_EMPREGADO"}, {"vr_inss_empregador", "INSS_EMPREGADOR"},
                  {"vr_sat", "SAT"},
                  {"vr_fgts", "FGTS"},
                  {"vr_ic_fgts", "INDENIZACAO_FGTS"},
                  {"vr_irrf", "IRRF"},
                  {"vr_salario_familia", "SALARIO_FAMILIA"},
                  {"vr_total", "VR_A_RECOLHER"}};
    const struct Caso {
        int matricula;
        std::vector<int> meses;
        const char* rescisao;
        double irrfFerias, fgtsDecimo;  // on the termination's mirror
    } casos[] = {{50, {7}, "31/07/2025", 983.49, 0},
                 {51, {7}, "31/07/2025", 0, 336},
                 {52, {7}, "31/07/2025", 983.49, 336},
                 {53, {11, 12}, "15/12/2025", 0, 336},
                 {54, {11, 12}, "19/12/2025", 0, 336},
                 {55, {11}, "28/11/2025", 0, 672}};
    for (const Caso& c : casos) {
        const QString m = QString::number(c.matricula);
        const QString rescisao = QString::fromLatin1(c.rescisao);
        const int mesRescisao = RetornaMes(StrToDate(rescisao));
        EXPECT_EQ(Soma("select count(*) from RESCISAO where MATRICULA = " + m + " and DT_RESCISAO = '" +
                       QString(rescisao).replace('/', '.') + "'"),
                  1);
        for (const int mes : c.meses) {
            SCOPED_TRACE(m.toStdString() + "/" + std::to_string(mes));
            const QString mesTxt = QString::number(mes);
            linha.tabela = modulo.cdsESResumoFolha;
            linha.linhas.clear();
            modulo.eSocial_ResumoFolha("1", "Helena", "2025", mesTxt, "52998224725", m, "", "frx", false, 0);
            ASSERT_EQ(linha.linhas.size(), 1u);
            const QMap<QString, QVariant> resumo = linha.linhas.front();

            // The mirrors of the month's payments, printed again by the report module.
            std::vector<QMap<QString, QVariant>> impressos;
            const auto imprime = [&](const std::function<void()>& gera) {
                impressos.push_back(linha.Mostra(modulo.cdsDAE, gera));
                EXPECT_FALSE(impressos.back().isEmpty());
            };
            const QString chaveMes = "MATRICULA = " + m + " and ANO = 2025 and MES = " + mesTxt;
            if (Soma("select count(*) from SALARIO where " + chaveMes) > 0)
                imprime([&] {
                    modulo.eSocial_DAE_Salario(m, "2025", mesTxt, "", false, false, true, false, false, 1, false);
                });
            for (const QString parcela : {"1", "2"})
                if (Soma("select count(*) from DECIMO where ID_PARCELA = " + parcela + " and " + chaveMes) > 0)
                    imprime([&] {
                        modulo.eSocial_DAE_Decimo(m, parcela, "2025", mesTxt, "", false, false, true, false, false, 1,
                                                  false);
                    });
            if (mes == mesRescisao)
                imprime([&] {
                    modulo.eSocial_DAE_Rescisao(m, rescisao, "", false, false, true, false, false, 1, false);
                });
            // What the runs left in the folder for the month.
            std::vector<QMap<QString, QVariant>> gravados;
            for (const char* tipo : {"S", "D1", "D2", "R"})
                if (arquivos.contains(m + "|" + mesTxt + "|" + tipo))
                    gravados.push_back(arquivos.value(m + "|" + mesTxt + "|" + tipo));

            for (const bool arquivo : {true, false}) {
                SCOPED_TRACE(arquivo ? "arquivos" : "módulo");
                for (const Campo& f : campos) {
                    double soma = 0;
                    for (const auto& e : arquivo ? gravados : impressos) soma += V(e, f.espelho);
                    EXPECT_DOUBLE_EQ(ArredondaValor(soma, 2), V(resumo, f.resumo)) << f.espelho;
                }
            }
            if (mes != mesRescisao) continue;
            // The termination's mirror holds the month's FGTS and income tax, the
            // vacation's among them; a salary mirror left by another run, none.
            const QMap<QString, QVariant> r = arquivos.value(m + "|" + mesTxt + "|R");
            EXPECT_DOUBLE_EQ(V(r, "vr_irrf"), V(resumo, "IRRF"));
            EXPECT_DOUBLE_EQ(V(r, "vr_fgts") + V(r, "vr_ic_fgts"), V(resumo, "FGTS") + V(resumo, "INDENIZACAO_FGTS"));
            EXPECT_DOUBLE_EQ(V(r, "vr_fgts") + V(r, "vr_ic_fgts"), c.fgtsDecimo);
            // The 13th's FGTS falls due with the DAE, not with the termination's guide.
            if (c.fgtsDecimo > 0)
                EXPECT_EQ(r.value("dt_vencimento_fgts").toString(), r.value("dt_vencimento_inss").toString());
            if (arquivos.contains(m + "|" + mesTxt + "|S")) {
                EXPECT_DOUBLE_EQ(V(arquivos.value(m + "|" + mesTxt + "|S"), "vr_total"), 0);
                EXPECT_EQ(observacoes.value(m + "|" + mesTxt + "|S"),
                          "Obs.: contrato rescindido em " + rescisao +
                              ": o IRRF das férias e o FGTS e o IRRF do Décimo são recolhidos no DAE da Rescisão.");
            }
            const double irrfFerias =
                Soma("select coalesce(sum(VR_RUBRICA), 0) from CONTRACHEQUE_FERIAS_X where " + chaveMes +
                     " and ID_RUBRICA = '2.009'");
            EXPECT_DOUBLE_EQ(irrfFerias, c.irrfFerias);
            // The termination's own tax, the vacation's, and the second instalment's,
            // whichever month paid it.
            const double irrfRescisao = Soma("select coalesce(sum(VR_IRRF), 0) from SIMPLES where " + chaveMes +
                                             " and ID_REFERENCIA in (32, 34)");
            const double irrfSegunda = Soma("select coalesce(sum(VR_IRRF), 0) from SIMPLES where MATRICULA = " + m +
                                            " and ANO = 2025 and ID_REFERENCIA = 22");
            EXPECT_DOUBLE_EQ(V(r, "vr_irrf"), ArredondaValor(irrfRescisao + irrfFerias + irrfSegunda, 2));
            EXPECT_EQ(observacoes.value(m + "|" + mesTxt + "|R"),
                      c.irrfFerias > 0 ? "Obs.: o IRRF inclui 983,49 retidos nas férias deste mês." : QString());
        }
    }
    // The vacation run wrote July's salary mirror with the vacation's tax; the
    // termination wrote it again.
    EXPECT_TRUE(QFile::exists(PastaWork + "2025_07_Espelho_DAE_Salario_Gil.pdf"));
    // Mia's second instalment wrote December's salary mirror; after the termination
    // it holds nothing and December has nothing to pay.
    EXPECT_TRUE(QFile::exists(PastaWork + "2025_12_Espelho_DAE_Salario_Mia.pdf"));
    EXPECT_DOUBLE_EQ(V(arquivos.value("55|12|S"), "vr_total"), 0);
    EXPECT_EQ(observacoes.value("55|12|S"), "Obs.: contrato rescindido em 28/11/2025: o IRRF das férias e o FGTS e o "
                                            "IRRF do Décimo são recolhidos no DAE da Rescisão.");
    linha.tabela = modulo.cdsESResumoFolha;
    linha.linhas.clear();
    EXPECT_EQ(modulo.eSocial_ResumoFolha("1", "Helena", "2025", "12", "52998224725", "55", "", "frx", false, 0),
              "vazio");

    // A 13th's mirror printed again names the DAE that collects its FGTS.
    const struct Nota {
        const char *matricula, *parcela, *mes, *texto;
    } notas[] = {
        {"51", "1", "7", "Obs.: FGTS sobre Décimo será recolhido no DAE da Rescisão deste mês."},
        {"53", "1", "11", "Obs.: FGTS sobre Décimo será recolhido no DAE de Salários deste mês."},
        {"53", "2", "11", "Obs.: FGTS sobre Décimo será recolhido no DAE da Rescisão de dezembro."},
        {"54", "2", "12", "Obs.: FGTS sobre Décimo será recolhido no DAE da Rescisão deste mês."},
        {"55", "2", "11", "Obs.: FGTS sobre Décimo será recolhido no DAE da Rescisão deste mês."},
    };
    for (const Nota& n : notas) {
        SCOPED_TRACE(std::string(n.matricula) + "/" + n.mes);
        modulo.eSocial_DAE_Decimo(n.matricula, n.parcela, "2025", n.mes, "", false, false, true, false, false, 1,
                                  false);
        EXPECT_EQ(modulo.frxReport.textoVariavel("MsgFGTS"), QString::fromUtf8(n.texto));
    }
}

// Each instalment of the 13th is a payment of its own on every document, whichever
// month holds them. "Ema", 4.000,00, gets both in November 2025 through "Processar
// Décimo Terceiro": the advance 2.000,00, then the 13th of 4.000,00 less INSS
// 373,41, income tax 114,76 (simplified, 15 % of 3.392,80 less 394,16) and the
// advance, 1.511,83. "Fabi", 6.000,00, gets the advance in November and the rest in
// December. The annual statement's November shows both of Ema's payslips and their
// total, 3.511,83; the 13th's totals count the advance once (4.000,00, not 6.000,00;
// Fabi's 6.000,00, not 9.000,00); the summary's 13th remuneration of November is
// the 4.000,00 the INSS was charged on; each of the two mirrors and payslips keeps
// its own file.
TEST_F(DocumentosDoMes, DuasParcelasDoDecimoNoMesCadaUmaUmPagamento)
{
    Executa(EmpregadoDesde2024(44, "Ema", 4000, 0, nullptr) + EmpregadoDesde2024(45, "Fabi", 6000, 0, nullptr));
    AreaMdiTeste area;
    TfReports modulo;
    for (const QString& velho : QDir(PastaWork).entryList(QDir::Files)) QFile::remove(PastaWork + velho);
    Decimo(11, false, {"Ema", "Fabi"});
    Decimo(11, true, {"Ema"});
    Decimo(12, true, {"Fabi"});
    EXPECT_TRUE(SeamTeste().Mensagens().isEmpty()) << SeamTeste().Mensagens().join('|').toStdString();

    const auto item = [&](int matricula, int mes, const char* rubricas) {
        return Soma(QStringLiteral("select coalesce(sum(VR_RUBRICA), 0) from CONTRACHEQUE_DECIMO where MATRICULA = %1 "
                                   "and ANO = 2025 and MES = %2 and ID_RUBRICA in (%3)")
                        .arg(matricula)
                        .arg(mes)
                        .arg(QLatin1String(rubricas)));
    };
    EXPECT_DOUBLE_EQ(item(44, 11, "'2.010'"), 373.41);
    EXPECT_DOUBLE_EQ(item(44, 11, "'2.011'"), 114.76);
    EXPECT_DOUBLE_EQ(item(44, 11, "'8.003'"), 3511.83);

    // Each payslip and mirror in a file of its own.
    for (const char* arquivo :
         {"2025_11_Contracheque_Decimo_1a_Parcela_Ema.pdf", "2025_11_Contracheque_Decimo_2a_Parcela_Ema.pdf",
          "2025_11_Espelho_DAE_Decimo_1a_Parcela_Ema.pdf", "2025_11_Espelho_DAE_Decimo_2a_Parcela_Ema.pdf"})
        EXPECT_TRUE(QFile::exists(PastaWork + arquivo)) << arquivo;
    EXPECT_TRUE(TextoPdf(PastaWork + "2025_11_Contracheque_Decimo_1a_Parcela_Ema.pdf").contains("2.000,00"));
    EXPECT_TRUE(TextoPdf(PastaWork + "2025_11_Espelho_DAE_Decimo_2a_Parcela_Ema.pdf").contains("373,41"));
    // The second instalment's FGTS and income tax fall on December's salary DAE:
    // the mirror the 13th run writes for it, before any December salary, carries
    // them with the DAE's due date, 07/01/2026, on each of its four taxes.
    const QString dezembro = TextoPdf(PastaWork + "2025_12_Espelho_DAE_Salario_Ema.pdf");
    EXPECT_TRUE(dezembro.contains("114,76")) << dezembro.toStdString();
    EXPECT_EQ(dezembro.count("07/01/2026"), 6) << dezembro.toStdString();

    // The annual statement, through "Formulários Financeiros", and the older layout.
    SeamLinhas captura(modulo.cdsESExtratoAnual);
    rk::SeamRelatorioGuard guarda(&captura);
    auto* f = TfzForm::Cria<TfFormulariosFinanceiros>();
    f->Show();
    janela_teste::Processa();
    f->RzTreeView->setCurrentItem(f->RzTreeView->topLevelItem(2));
    f->edAno3->setValue(2025);
    f->chkReposicaoINSS3->setChecked(true);
    const struct Caso {
        int matricula, mes;
        double primeira, segunda, inss, irrf, adiantamento, creditosAno, debitosAno;
        const char *totalCreditos, *totalDebitos;
    } casos[] = {
        {44, 11, 2000, 4000, 373.41, 114.76, 2000, 4000, 488.17, "4.000,00", "488,17"},
        {45, 12, 0, 6000, item(45, 12, "'2.010'"), item(45, 12, "'2.011'"), 3000, 6000,
         item(45, 12, "'2.010', '2.011'"), "6.000,00", nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.matricula);
        f->edMatricula->setText(QString::number(c.matricula));
        f->edMatriculaExit();
        captura.tabela = modulo.cdsESExtratoAnual;
        captura.linhas.clear();
        QTest::mouseClick(f->btnVisualizar(3), Qt::LeftButton);
        ASSERT_EQ(captura.linhas.size(), 12u);
        const auto& l = captura.linhas[size_t(c.mes - 1)];
        EXPECT_DOUBLE_EQ(V(l, "DEC_PRIMEIRA_PARCELA"), c.primeira);
        EXPECT_DOUBLE_EQ(V(l, "DEC_SEGUNDA_PARCELA"), c.segunda);
        EXPECT_DOUBLE_EQ(V(l, "DEC_INSS"), c.inss);
        EXPECT_DOUBLE_EQ(V(l, "DEC_IRRF"), c.irrf);
        EXPECT_DOUBLE_EQ(V(l, "DEC_ADIANTAMENTO"), c.adiantamento);
        EXPECT_DOUBLE_EQ(V(l, "CREDITOS_DECIMO"), c.primeira + c.segunda);
        // The month's net is what its payslips paid.
        EXPECT_NEAR(V(l, "LIQUIDO_DECIMO"), item(c.matricula, c.mes, "'8.003'"), 0.001);
        EXPECT_DOUBLE_EQ(V(l, "CREDITOS_DECIMO_TOTAL"), c.creditosAno);
        EXPECT_NEAR(V(l, "DEBITOS_DECIMO_TOTAL"), c.debitosAno, 0.001);
        EXPECT_NEAR(V(l, "LIQUIDO_DECIMO_TOTAL"), c.creditosAno - c.debitosAno, 0.001);
        // The block's totals: each amount once.
        EXPECT_EQ(modulo.frxReport.textoVariavel("Total_Creditos_Decimo"), c.totalCreditos);
        EXPECT_EQ(modulo.frxReport.textoVariavel("Total_Debitos_Decimo"),
                  c.totalDebitos ? QString::fromLatin1(c.totalDebitos)
                                 : FormatFloat(QStringLiteral("#,##0.00"), c.debitosAno));

        captura.tabela = modulo.cdsExtratoAnual;
        captura.linhas.clear();
        modulo.ExtratoAnualSalarios("Helena", "2025", "52998224725", QString::number(c.matricula), "True", "", "frx",
                                    false, 0);
        ASSERT_EQ(captura.linhas.size(), 12u);
        const auto& a = captura.linhas[size_t(c.mes - 1)];
        EXPECT_DOUBLE_EQ(V(a, "CREDITOS_DECIMO"), c.primeira + c.segunda);
        EXPECT_NEAR(V(a, "LIQUIDO_DECIMO"), item(c.matricula, c.mes, "'8.003'"), 0.001);
        EXPECT_EQ(modulo.frxReport.textoVariavel("Total_Creditos_Decimo"), c.totalCreditos);
    }
    EXPECT_TRUE(SeamTeste().Mensagens().isEmpty()) << SeamTeste().Mensagens().join('|').toStdString();
    delete f;

    // The eSocial summary of November: the 13th the INSS was charged on, and the
    // advance paid in the month.
    captura.tabela = modulo.cdsESResumoFolha;
    captura.linhas.clear();
    modulo.eSocial_ResumoFolha("1", "Helena", "2025", "11", "52998224725", "44", "", "frx", false, 0);
    ASSERT_EQ(captura.linhas.size(), 1u);
    EXPECT_DOUBLE_EQ(V(captura.linhas.front(), "REMUNERACAO_DECIMO"), 4000);
    EXPECT_DOUBLE_EQ(V(captura.linhas.front(), "PRIMEIRA_PARCELA"), 2000);
    EXPECT_DOUBLE_EQ(V(captura.linhas.front(), "INSS_EMPREGADO"), 373.41);
}

// The annual statement as an accountant reads it, in both layouts, from the PDF
// and from the spreadsheet: every row of every block adds up across, TOTAIS too.
// Ema got both instalments of her 13th in November (2.000,00 and 4.000,00 less
// 373,41 + 114,76 + the advance); "Bia", 6.000,00 with one dependant and a court
// order of 20 % of the net, the advance of 3.000,00 in November and the rest in
// December, less 649,60 + 256,46 + 1.018,79 and the advance. The 13th's TOTAIS
// counts the advance once: the first instalment the second repaid leaves the
// "1ª Parcela" and "Adiantamento" columns (0,00) as it leaves the credits and the
// debits, which were once printed 4.000,00 and 488,17 beside 2.000,00 + 4.000,00
// and an advance of 2.000,00.
TEST_F(DocumentosDoMes, ExtratoAnualCadaLinhaSomaNosDoisLeiautesEFormatos)
{
    Executa(EmpregadoDesde2024(44, "Ema", 4000, 0, nullptr) + EmpregadoDesde2024(40, "Bia", 6000, 1, "N"));
    AreaMdiTeste area;
    TfReports modulo;
    Decimo(11, false, {"Ema", "Bia"});
    Decimo(11, true, {"Ema"});
    Decimo(12, true, {"Bia"});
    ASSERT_TRUE(SeamTeste().Mensagens().isEmpty()) << SeamTeste().Mensagens().join('|').toStdString();

    auto* f = TfzForm::Cria<TfFormulariosFinanceiros>();
    f->Show();
    janela_teste::Processa();
    f->RzTreeView->setCurrentItem(f->RzTreeView->topLevelItem(2));
    f->edAno3->setValue(2025);
    f->chkReposicaoINSS3->setChecked(true);
    const struct {
        int matricula;
        const char *nome, *totaisDecimo;
    } empregados[] = {
        {44, "Ema", "0,00 4.000,00 0,00 4.000,00 373,41 114,76 0,00 0,00 488,17 3.511,83"},
        {40, "Bia", "0,00 6.000,00 0,00 6.000,00 649,60 256,46 0,00 1.018,79 1.924,85 4.075,15"},
    };
    for (const auto& e : empregados) {
        f->edMatricula->setText(QString::number(e.matricula));
        f->edMatriculaExit();
        for (const char* formato : {"pdf", "xls"}) {
            // The eSocial layout through the window, the older one (no window asks
            // for it) through the report module.
            (QLatin1String(formato) == QLatin1String("pdf") ? f->rbPDF : f->rbXLS)->setChecked(true);
            QTest::mouseClick(f->btnVisualizar(3), Qt::LeftButton);
            const QString antigo = modulo.ExtratoAnualSalarios("Helena", "2025", "52998224725",
                                                               QString::number(e.matricula), "True", "",
                                                               QString::fromLatin1(formato), false, 0);
            const struct {
                const char* leiaute;
                QString arquivo;
            } documentos[] = {
                {"eSocial", PastaWork + "2025_eSocial_Extrato_Anual_Salarios_" + e.nome + "." + formato},
                {"antigo", antigo},
            };
            for (const auto& d : documentos) {
                SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(e.nome, d.leiaute, formato).toStdString());
                ASSERT_TRUE(QFile::exists(d.arquivo)) << d.arquivo.toStdString();
                const TBlocosExtratoLidos blocos = QLatin1String(formato) == QLatin1String("pdf")
                                                       ? ExtratoDoPdf(TextoPdf(d.arquivo))
                                                       : ExtratoDaPlanilha(LePlanilha(d.arquivo));
                EXPECT_EQ(LinhasQueNaoSomam(blocos), QStringList());
                ASSERT_EQ(blocos.size(), 3);
                ASSERT_EQ(blocos[1].size(), 13);
                const TLinhaExtratoLida& totais = blocos[1].last();
                EXPECT_EQ(totais.Rotulo, "TOTAIS");
                const QStringList esperados = QString::fromLatin1(e.totaisDecimo).split(u' ');
                for (int i = 0; i < esperados.size(); ++i)
                    EXPECT_NEAR(totais[i], ValorExtratoLido(esperados[i]), 0.001) << i << " " << totais.Texto.toStdString();
            }
        }
    }
    EXPECT_TRUE(SeamTeste().Mensagens().isEmpty()) << SeamTeste().Mensagens().join('|').toStdString();
    delete f;
}

// A document the 13th run cannot write ends the employee's documents, and the
// message names it and every one after it, the month's salary DAE mirror that the
// salary run wrote among them: that file stays as it was, without the 13th's FGTS
// and income tax, and the user is told so. The 13th itself stays saved.
TEST_F(DocumentosDoMes, DocumentoNaoGravadoNaExecucaoDizQuaisNaoForam)
{
    Executa(EmpregadoDesde2024(44, "Ema", 4000, 0, nullptr));
    AreaMdiTeste area;
    TfReports modulo;
    ProcessaNoMes<TfProcessarSalario>(12, 2025, {"Ema"});
    const QString salario = PastaWork + "2025_12_Espelho_DAE_Salario_Ema.pdf";
    const QByteArray antes = LeArquivo(salario);
    ASSERT_FALSE(antes.isEmpty());
    // Where the 13th's mirror goes, a folder: no file can take its place.
    const QString espelho = PastaWork + "2025_12_Espelho_DAE_Decimo_2a_Parcela_Ema";
    ASSERT_TRUE(QDir().mkpath(espelho + ".pdf"));

    DefineDataAtual(EncodeDate(2026, 1, 10));
    std::unique_ptr<TfProcessarDecimo> f(TfzForm::Cria<TfProcessarDecimo>());
    f->Show();
    janela_teste::Processa();
    f->rbSegundaParcela->setChecked(true);
    ASSERT_TRUE(f->Lista().Localiza("Ema"));
    janela_teste::Marca(f.get());
    SeamTeste().chamadas.clear();
    QTest::mouseClick(f->btnProcessar, Qt::LeftButton);
    janela_teste::Processa();
    EXPECT_EQ(SeamTeste().Mensagens(),
              QStringList{"Erro ao gravar o arquivo " + espelho + ".pdf: há uma pasta com esse nome!\r\n\r\nNão "
                          "gravados (2): 2025_12_Espelho_DAE_Decimo_2a_Parcela_Ema, 2025_12_Espelho_DAE_Salario_Ema. "
                          "Os arquivos com esses nomes que já estavam na pasta ficaram como estavam.\r\n\r\n"
                          "O pagamento do empregado 44 - Ema foi gravado, mas o processamento foi interrompido antes de "
                          "terminar os documentos dele (emita-os pelo histórico); os seguintes não foram processados."});
    EXPECT_EQ(LeArquivo(salario), antes);
    EXPECT_TRUE(QFile::exists(PastaWork + "2025_12_Contracheque_Decimo_2a_Parcela_Ema.pdf"));
    EXPECT_DOUBLE_EQ(Soma("select count(*) from DECIMO where MATRICULA = 44 and ANO = 2025 and ID_PARCELA = 2"), 1);
}

// A termination undone in "Histórico Rescisões" leaves the salary DAE mirrors it
// had zeroed true again: written once more with what their months owe without it,
// with their due dates, and the message says the month's salary is to be
// processed. "Ivo", 6.000,00 with one dependant, gets 30 days of vacation from
// 01/07/2025 and the 13th's advance in July, then is dismissed on 31/07: July's
// salary mirror, zeroed by the termination, holds after the undo the vacation's
// income tax, 983,49, and the advance's FGTS, 240,00 + 96,00: 1.319,49, due on
// 07/08/2025. "Mia" gets both instalments in November and is dismissed on 28/11:
// November's mirror gets the advance's FGTS back, December's the second
// instalment's FGTS and income tax, due on 07/01/2026. Then the month's salary,
// processed, adds its own to the mirror, which adds up to the month's eSocial
// summary.
TEST_F(DocumentosDoMes, RescisaoDesfeitaGravaDeNovoOsEspelhosDeSalarios)
{
    Executa(EmpregadoDesde2024(52, "Ivo", 6000, 1, nullptr) + EmpregadoDesde2024(55, "Mia", 6000, 1, nullptr));
    AreaMdiTeste area;
    TfReports modulo;
    for (const QString& velho : QDir(PastaWork).entryList(QDir::Files)) QFile::remove(PastaWork + velho);
    SeamLinhas linha(modulo.cdsDAE);
    rk::SeamRelatorioGuard guarda(&linha);
    EspelhosDosProcessamentos espelhos(modulo, linha);
    const auto& arquivos = espelhos.arquivos;

    ProcessaFerias(52, "Ivo", EncodeDate(2024, 1, 1), EncodeDate(2025, 7, 1));
    Decimo(7, false, {"Ivo"});
    janela_teste::RescindeSemJustaCausa(52, EncodeDate(2025, 7, 31));
    Decimo(11, false, {"Mia"});
    Decimo(11, true, {"Mia"});
    janela_teste::RescindeSemJustaCausa(55, EncodeDate(2025, 11, 28));
    EXPECT_TRUE(SeamTeste().Mensagens().isEmpty()) << SeamTeste().Mensagens().join('|').toStdString();
    // What the termination left: the salary mirrors zeroed.
    for (const char* chave : {"52|7|S", "55|11|S", "55|12|S"})
        EXPECT_DOUBLE_EQ(V(arquivos.value(chave), "vr_total"), 0) << chave;

    const double irrfSegunda =
        Soma("select VR_IRRF from SIMPLES where MATRICULA = 55 and ANO = 2025 and ID_REFERENCIA = 22");
    ASSERT_GT(irrfSegunda, 0);
    const struct Espelho {
        const char* chave;
        const char* arquivo;
        double fgts, irrf;  // FGTS with its 3,2 %, income tax
        const char* vencimento;
        const char* nota;
    } espelhosCasos[] = {
        {"52|7|S", "2025_07_Espelho_DAE_Salario_Ivo", 336, 983.49, "07/08/2025",
         "Obs.: o IRRF inclui 983,49 retidos nas férias deste mês."},
        {"55|11|S", "2025_11_Espelho_DAE_Salario_Mia", 336, 0, "05/12/2025", ""},
        {"55|12|S", "2025_12_Espelho_DAE_Salario_Mia", 336, irrfSegunda, "07/01/2026", ""},
    };
    const struct Caso {
        int matricula;
        const char* nome;
        int mes;
        QStringList espelhos;
    } casos[] = {
        {52, "Ivo", 7, {"2025_07_Espelho_DAE_Salario_Ivo.pdf"}},
        {55, "Mia", 11, {"2025_11_Espelho_DAE_Salario_Mia.pdf", "2025_12_Espelho_DAE_Salario_Mia.pdf"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        std::unique_ptr<TfHistoricoRescisoes> h(TfzForm::Cria<TfHistoricoRescisoes>());
        h->Show();
        janela_teste::Processa();
        ASSERT_TRUE(h->DataSet()->Locate("MATRICULA", c.matricula));
        janela_teste::Processa();
        SeamTeste().chamadas.clear();
        SeamTeste().respostas = {plat::mrYes, plat::mrNo};
        QTest::mouseClick(h->btnExcluir, Qt::LeftButton);
        janela_teste::Processa();
        const QStringList ditos = SeamTeste().Mensagens();
        ASSERT_EQ(ditos.size(), 3);
        const QString mes = QStringLiteral("%1/2025").arg(c.mes, 2, 10, QChar(u'0'));
        EXPECT_TRUE(ditos.last().contains(c.espelhos.size() == 1
                                              ? "O espelho do DAE de salários \"" + c.espelhos.first() +
                                                    "\" foi gravado de novo com o que o mês deve sem a rescisão."
                                              : "Os espelhos do DAE de salários foram gravados de novo com o que "
                                                "cada mês deve sem a rescisão:\r\n" +
                                                    c.espelhos.join("\r\n")))
            << ditos.last().toStdString();
        EXPECT_TRUE(ditos.last().endsWith("\r\nO salário de " + mes +
                                          " não está processado: processe-o em \"Processar Salários\"."))
            << ditos.last().toStdString();
        SeamTeste().chamadas.clear();
    }

    for (const Espelho& e : espelhosCasos) {
        SCOPED_TRACE(e.chave);
        const QMap<QString, QVariant> s = arquivos.value(e.chave);
        EXPECT_DOUBLE_EQ(V(s, "vr_fgts") + V(s, "vr_ic_fgts"), e.fgts);
        EXPECT_DOUBLE_EQ(V(s, "vr_irrf"), e.irrf);
        EXPECT_DOUBLE_EQ(V(s, "vr_total"), ArredondaValor(e.fgts + e.irrf, 2));
        for (const char* campo :
             {"dt_vencimento_inss", "dt_vencimento_sat", "dt_vencimento_fgts", "dt_vencimento_irrf"})
            EXPECT_EQ(s.value(campo).toString().trimmed(), e.vencimento) << campo;
        EXPECT_EQ(espelhos.observacoes.value(e.chave), QString::fromUtf8(e.nota));
        // The file the folder keeps says so.
        const QString pdf = TextoPdf(PastaWork + e.arquivo + ".pdf");
        EXPECT_FALSE(pdf.contains("rescindido")) << pdf.toStdString();
        EXPECT_TRUE(pdf.contains(e.vencimento)) << pdf.toStdString();
        EXPECT_TRUE(pdf.contains(FormatFloat("#,##0.00", ArredondaValor(e.fgts + e.irrf, 2)))) << pdf.toStdString();
    }
    EXPECT_TRUE(TextoPdf(PastaWork + "2025_07_Espelho_DAE_Salario_Ivo.pdf").contains("1.319,49"));

    // July's salary processed after the undo: its mirror holds the salary's taxes
    // too, and adds up to July's summary with the advance's mirror.
    ProcessaNoMes<TfProcessarSalario>(7, 2025, {"Ivo"});
    linha.tabela = modulo.cdsESResumoFolha;
    linha.linhas.clear();
    modulo.eSocial_ResumoFolha("1", "Helena", "2025", "7", "52998224725", "52", "", "frx", false, 0);
    ASSERT_EQ(linha.linhas.size(), 1u);
    const QMap<QString, QVariant> resumo = linha.linhas.front();
    const QMap<QString, QVariant> salario = arquivos.value("52|7|S");
    EXPECT_GT(V(salario, "vr_total"), 1319.49);
    EXPECT_EQ(espelhos.observacoes.value("52|7|S"), "Obs.: o IRRF inclui 983,49 retidos nas férias deste mês.");
    const QMap<QString, QVariant> adiantamento = linha.Mostra(modulo.cdsDAE, [&] {
        modulo.eSocial_DAE_Decimo("52", "1", "2025", "7", "", false, false, true, false, false, 1, false);
    });
    EXPECT_DOUBLE_EQ(ArredondaValor(V(salario, "vr_total") + V(adiantamento, "vr_total"), 2),
                     V(resumo, "VR_A_RECOLHER"));
}
