#include "registrospagos.h"
#include "events/janelas/registrarlicencas.h"
#include "events/janelas/registrarmovimentofinanceiro.h"
#include "registers/janelas/editbotao.h"
#include "shell/controles/bsedit.h"
#include "timekeeping/janelas/uregistrarfalta.h"
#include <QButtonGroup>
#include <QComboBox>
#include <QSpinBox>
#include <QTabWidget>
#include <functional>

// The termination pays and deducts its month as the month's salary would have: the
// days no vacation, leave or suspension covers, the absences on days of work (none
// on a holiday of the employee's paid rest), and the salary advances and debits
// registered for the month up to the termination, which no salary of the month
// deducts once the contract ends. The events are registered in their windows and
// the payments run in theirs, as a user does; the stored rows are read back.

namespace {

using janela_teste::Rescinde;

class MesDaRescisao : public RegistrosPagos {
protected:
    // A debit of the kind `item` of "DÉBITOS" in "Registrar Movimento Financeiro":
    // 500,00 on `dia` (ddmmyyyy), for `meses` months; the window must say nothing.
    static void Debito(int matricula, int item, const char* dia, const char* valor = "500", int meses = 1)
    {
        auto* f = Abre<TfRegistrarMovimentoFinanceiro>();
        Clica(f->btnIncluir);
        f->PageMovimentos->setCurrentIndex(1);
        f->rgMovimentoDebito->button(item)->click();
        Digita(f->edMatricula, QString::number(matricula));
        Sai(f->edMatricula);
        Digita(f->edDtPrimeiroMovimento, QString::fromLatin1(dia));
        Sai(f->edDtPrimeiroMovimento);
        Digita(f->edVrMovimento, QString::fromLatin1(valor));
        Sai(f->edVrMovimento);
        f->edQtMovimentos->setValue(meses);
        Clica(f->btnSalvar);
        EXPECT_TRUE(SeamTeste().Mensagens().isEmpty()) << SeamTeste().Mensagens().join('|').toStdString();
        delete f;
    }
    // An absence of the whole day typed in "Registrar Faltas e Atrasos", "Gerar Perda
    // de Repouso?" as given; what the window said.
    static QStringList Falta(int matricula, const char* dia, const char* perdaRepouso = "S")
    {
        SeamTeste().chamadas.clear();
        auto* f = Abre<TfRegistrarFalta>();
        Clica(f->btnIncluir);
        Digita(f->edMatricula, QString::number(matricula));
        Sai(f->edMatricula);
        Digita(f->edData, QString::fromLatin1(dia));
        Sai(f->edData);
        f->edIcDSR->setCurrentText(QString::fromLatin1(perdaRepouso));
        emit f->edIcDSR->activated(f->edIcDSR->currentIndex());
        Clica(f->btnSalvar);
        const QStringList ditas = SeamTeste().Mensagens();
        delete f;
        SeamTeste().chamadas.clear();
        return ditas;
    }

    // A court order to "Lia" from 01/2025: PERCENTUAL, INCIDENCIA and VALOR as SQL values.
    static QString Ordem(int matricula, const char* pensao) { return OrdemLia(matricula, 1, QLatin1String(pensao)); }

    // The sum of the employee's stored termination items of `rubrica`.
    double Verba(int matricula, const char* rubrica)
    {
        return dac->ComandoSelectDbl(QStringLiteral("select coalesce(sum(VR_RUBRICA), 0) from VERBA_RESCISORIA where "
                                                    "MATRICULA = %1 and ID_RUBRICA = '%2'")
                                         .arg(matricula)
                                         .arg(QLatin1String(rubrica)),
                                     "Default");
    }
    // "amount;description" of a termination item.
    QString LinhaVerba(int matricula, const char* rubrica)
    {
        return Le(QStringLiteral("select cast(VR_RUBRICA as numeric(18, 2)) || ';' || trim(DESCRICAO) from "
                                 "VERBA_RESCISORIA where MATRICULA = %1 and ID_RUBRICA = '%2'")
                      .arg(matricula)
                      .arg(QLatin1String(rubrica)));
    }
    // The sum of the payslip lines of `rubrica` of the employee's month.
    double Contracheque(int matricula, int mes, const char* rubrica)
    {
        return dac->ComandoSelectDbl(QStringLiteral("select coalesce(sum(VR_RUBRICA), 0) from CONTRACHEQUE_SALARIO "
                                                    "where MATRICULA = %1 and ANO = 2025 and MES = %2 and ID_RUBRICA = "
                                                    "'%3'")
                                         .arg(matricula)
                                         .arg(mes)
                                         .arg(QLatin1String(rubrica)),
                                     "Default");
    }
};

// The items of "DÉBITOS" in "Registrar Movimento Financeiro".
constexpr int kAdiantamentoSalario = 4;    // 4.050 "Adiantamento de Salário (normal)"
constexpr int kAdiantamentoRescisao = 5;   // 2.101 "Adiantamento Salarial Rescisão"
constexpr int kDebitosDiversos = 7;        // 4.099 "Débitos Diversos"

} // namespace

// 3.000,00 from 01/02/2024, dismissed without cause on 20/10/2025 with the notice
// paid in lieu: the statement nets 14.942,66. A debit of 500,00 registered on
// 05/10/2025 for the month's salary, which is never processed once the contract
// ends, comes off the statement (CLT art. 462; art. 477 §5), as the advance for the
// termination always did; each registered debit once: September's, which its
// salary deducted, and one dated after the termination are not the statement's.
TEST_F(MesDaRescisao, AdiantamentoEDebitosDoMesSaemDaRescisao)
{
    struct Debito {
        int item;   // of "DÉBITOS", 500,00 each
        const char* dia;
        int meses;
    };
    struct Caso {
        const char* caso;
        int matricula;
        const char* nome;
        std::vector<Debito> debitos;
        bool salarioSetembro;   // September's salary processed before the termination
        double adiantamento;    // 4.050
        double diversos;        // 4.099
        double rescisao;        // 2.101
        double liquido;         // 8.003
    };
    const Caso casos[] = {
        {"sem débito", 70, "Ana Dias", {}, false, 0, 0, 0, 14942.66},
        {"adiantamento de salário", 71, "Bia Costa", {{kAdiantamentoSalario, "05102025", 1}}, false, 500, 0, 0,
         14442.66},
        {"débitos diversos", 72, "Cida Lopes", {{kDebitosDiversos, "05102025", 1}}, false, 0, 500, 0, 14442.66},
        {"adiantamento salarial rescisão", 73, "Duda Reis", {{kAdiantamentoRescisao, "05102025", 1}}, false, 0, 0,
         500, 14442.66},
        {"os dois adiantamentos", 74, "Eva Melo",
         {{kAdiantamentoSalario, "05102025", 1}, {kAdiantamentoRescisao, "05102025", 1}}, false, 500, 0, 500,
         13942.66},
        // Two months from 05/09: September's salary took the first.
        {"adiantamento de setembro e outubro", 82, "Nina Reis", {{kAdiantamentoSalario, "05092025", 2}}, true, 500,
         0, 0, 14442.66},
        {"adiantamento depois da rescisão", 83, "Olga Melo", {{kAdiantamentoSalario, "25102025", 1}}, false, 0, 0, 0,
         14942.66},
    };
    for (const Caso& c : casos) Executa(Empregada(c.matricula, c.nome, "01.02.2024", 3000));
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        for (const Debito& d : c.debitos) MesDaRescisao::Debito(c.matricula, d.item, d.dia, "500", d.meses);
        if (c.salarioSetembro) {
            Salario(9, 2025, QString::fromUtf8(c.nome));
            EXPECT_DOUBLE_EQ(Contracheque(c.matricula, 9, "4.050"), 500);
        }
        Rescinde(c.matricula, EncodeDate(2025, 10, 20));
        EXPECT_DOUBLE_EQ(Verba(c.matricula, "4.050"), c.adiantamento);
        EXPECT_DOUBLE_EQ(Verba(c.matricula, "4.099"), c.diversos);
        EXPECT_DOUBLE_EQ(Verba(c.matricula, "2.101"), c.rescisao);
        EXPECT_DOUBLE_EQ(Verba(c.matricula, "8.003"), c.liquido);
    }
}

// The advance was pay already paid: it comes out before the alimony takes its share
// of the statement, and the month's other debits come last, only out of what is
// left, the run naming what was not withheld. An order of a fixed 50.000,00 takes
// all the statement of 3.000,00 from 01/02/2024 dismissed on 20/10/2025, less the
// advance of 500,00; a sundry debit of 300,00 finds nothing left.
TEST_F(MesDaRescisao, AdiantamentoAntesDaPensaoEDebitosAteOQueSobra)
{
    Executa(Empregada(75, "Flor Dias", "01.02.2024", 3000) + Empregada(76, "Gil Costa", "01.02.2024", 3000) +
            QStringList{Ordem(75, "0, 'RL', 50000"), Ordem(76, "0, 'RL', 50000")});
    Debito(75, kAdiantamentoSalario, "05102025");
    Debito(75, kDebitosDiversos, "06102025", "300");
    const QString memo = Rescinde(75, EncodeDate(2025, 10, 20));
    Rescinde(76, EncodeDate(2025, 10, 20));

    const auto pensao = [this](int matricula) { return Verba(matricula, "2.100") + Verba(matricula, "2.122"); };
    EXPECT_GT(pensao(76), 0);
    EXPECT_DOUBLE_EQ(ArredondaValor(pensao(76) - pensao(75), 2), 500);
    EXPECT_DOUBLE_EQ(Verba(75, "4.050"), 500);
    EXPECT_DOUBLE_EQ(Verba(75, "4.099"), 0);
    EXPECT_DOUBLE_EQ(Verba(75, "8.003"), 0);
    EXPECT_DOUBLE_EQ(Verba(75, "1.115"), 0);
    EXPECT_TRUE(memo.split(u'\n').contains(QStringLiteral("  75 - Flor Dias: 300,00 dos débitos não descontados")))
        << memo.toStdString();
}

// An unpaid leave registered for 01/10 to 20/10/2025; 3.000,00 from 01/02/2024,
// dismissed without cause on 31/10/2025, the notice paid in lieu, an order of 20 % of
// the net income to "Lia". The balance of salary pays the 11 days the leave leaves
// (CLT art. 476), 3.000,00 / 31 x 11 = 1.064,52, as "Processar Salários" pays them
// for the month: INSS 7,5 % of it (79,84), FGTS 8 % (85,16), and the order 20 % of
// what the INSS leaves (196,94). Counting all 31 days paid 3.000,00 and withheld
// 549,32.
TEST_F(MesDaRescisao, LicencaNaoRemuneradaSaiDoSaldoDeSalario)
{
    Executa(Empregada(77, "Helô Lima", "01.02.2024", 3000) + Empregada(78, "Iris Melo", "01.02.2024", 3000) +
            QStringList{Ordem(77, "20, 'RL', 0"), Ordem(78, "20, 'RL', 0")});
    for (int matricula : {77, 78}) {
        auto* f = Abre<TfRegistrarLicencaNaoRemunerada>();
        Clica(f->btnIncluir);
        Digita(f->edMatricula, QString::number(matricula));
        Sai(f->edMatricula);
        Digita(f->edDtInicio, "01102025");
        Sai(f->edDtInicio);
        Digita(f->edDtFim, "20102025");
        Sai(f->edDtFim);
        Clica(f->btnSalvar);
        EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join('|').toStdString();
        delete f;
    }
    Rescinde(77, EncodeDate(2025, 10, 31));
    Salario(10, 2025, QStringLiteral("Iris Melo"));

    EXPECT_EQ(LinhaVerba(77, "1.050"), "1064.52;Saldo de Salário (11 dias)");
    EXPECT_EQ(Le("select QT_DIAS_MES_RESCISAO || ';' || cast(VR_INSS_EMPREGADO_SALARIO as numeric(18, 2)) || ';' "
                 "|| cast(VR_FGTS_MES_RESCISAO as numeric(18, 2)) from RESCISAO where MATRICULA = 77"),
              "11;79.84;85.16");
    EXPECT_DOUBLE_EQ(Verba(77, "2.113"), 79.84);
    EXPECT_DOUBLE_EQ(Verba(77, "2.100"), 196.94);
    // The month's salary on the same data.
    EXPECT_DOUBLE_EQ(Contracheque(78, 10, "1.001"), 1064.52);
    EXPECT_DOUBLE_EQ(Contracheque(78, 10, "2.001"), 79.84);
    EXPECT_DOUBLE_EQ(Contracheque(78, 10, "2.013"), 196.94);
}

// On the normal scale a holiday is a paid rest (Lei 605/1949 art. 1 and 8; LC
// 150/2015 art. 16): "Registrar Faltas e Atrasos" refuses an absence on it as on the
// rest day, naming the holiday, and one an earlier version kept (the rest of its
// week lost with it) deducts neither the day nor the rest, in November's salary
// and at a termination on 30/11/2025. 3.000,00, rest on Sunday; 20/11/2025 is a
// national holiday from 2024 (and the city's), 15/11/2025 a Saturday one. On the
// 12x36 shift a holiday is a work day of the alternation: the absence stands, a
// day of 3.000,00 / 30 with the rest it cost.
TEST_F(MesDaRescisao, FaltaNoFeriadoNaoEDescontada)
{
    Executa(Empregada(79, "Jane Dias", "01.02.2024", 3000) + Empregada(80, "Kely Costa", "01.02.2024", 3000) +
            Empregada(81, "Lais Lopes", "01.02.2024", 3000) +
            QStringList{"insert into JORNADA (MATRICULA, DIA_SEMANA, ENT_1, SAI_1) values (81, 'Domingo', '07:00', "
                        "'19:00')"});
    struct Recusa {
        const char* dia;
        const char* mensagem;
    } const recusas[] = {
        {"20112025", "Não pode haver registro de falta no feriado de 20/11/2025 (Consciência Negra), dia de repouso "
                     "remunerado!"},
        {"15112025", "Não pode haver registro de falta no feriado de 15/11/2025 (Proclamação da República), dia de "
                     "repouso remunerado!"},
        {"23112025", "Não pode haver registro de falta no dia do repouso remunerado!"},
    };
    for (const Recusa& r : recusas) {
        SCOPED_TRACE(r.dia);
        EXPECT_EQ(Falta(79, r.dia), QStringList{QString::fromUtf8(r.mensagem)});
    }
    EXPECT_EQ(Conta("FALTA", 79), 0);

    // As an earlier version kept them: each absence with the rest of its week.
    const auto guardadas = [](int matricula) {
        QStringList sqls;
        for (const auto& [dia, repouso] : {std::pair{"20.11.2025", "23.11.2025"}, {"15.11.2025", "16.11.2025"}})
            sqls << QStringLiteral("insert into FALTA (MATRICULA, DATA, IC_JUSTIFICATIVA, JUSTIFICATIVA, IC_REPOUSO, "
                                   "DT_REPOUSO, QT_MINUTOS, QT_HORAS, IC_DSR) values (%1, '%2', 'N', '', 'N', '%3', "
                                   "0, 0, 'S')")
                        .arg(matricula)
                        .arg(QLatin1String(dia), QLatin1String(repouso))
                 << QStringLiteral("insert into FALTA (MATRICULA, DATA, IC_JUSTIFICATIVA, JUSTIFICATIVA, IC_REPOUSO, "
                                   "DT_REPOUSO, QT_MINUTOS, QT_HORAS, IC_DSR) values (%1, '%2', 'N', 'Perda de "
                                   "Repouso Remunerado', 'S', '%2', 0, 0, 'S')")
                        .arg(matricula)
                        .arg(QLatin1String(repouso));
        return sqls;
    };
    Executa(guardadas(79) + guardadas(80));
    Salario(11, 2025, QStringLiteral("Jane Dias"));
    EXPECT_DOUBLE_EQ(Contracheque(79, 11, "1.001"), 3000);
    EXPECT_DOUBLE_EQ(Contracheque(79, 11, "2.005"), 0);
    EXPECT_DOUBLE_EQ(Contracheque(79, 11, "2.017"), 0);
    Rescinde(80, EncodeDate(2025, 11, 30));
    EXPECT_DOUBLE_EQ(Verba(80, "1.050"), 3000);
    EXPECT_DOUBLE_EQ(Verba(80, "2.120"), 0);

    EXPECT_TRUE(Falta(81, "20112025").isEmpty());
    EXPECT_EQ(Conta("FALTA", 81), 2);
    Salario(11, 2025, QStringLiteral("Lais Lopes"));
    EXPECT_DOUBLE_EQ(Contracheque(81, 11, "2.005"), 100);
    EXPECT_DOUBLE_EQ(Contracheque(81, 11, "2.017"), 100);
}

// One rule for the month, whichever payment pays it: the month's salary for one
// employee and the termination on the month's last day for another, on the same
// events, pay the same days (1.001 and 1.050), deduct the same absences (2.005 with
// 2.017, and 2.120) and the same registered debits. 3.100,00 from 01/01/2024, so a
// day of October is 100,00 and one of November 103,33.
TEST_F(MesDaRescisao, MesmoMesNoSalarioENaRescisao)
{
    using Eventos = std::function<QStringList(int)>;
    const auto licenca = [](const char* tipo, const char* inicio, const char* fim) {
        return Eventos([=](int m) {
            return QStringList{QStringLiteral("insert into LICENCA (MATRICULA, TIPO, DT_INICIO, DT_FIM, OBSERVACAO) "
                                              "values (%1, '%2', '%3', %4, '')")
                                   .arg(m)
                                   .arg(QLatin1String(tipo), QLatin1String(inicio),
                                        fim ? QStringLiteral("'%1'").arg(QLatin1String(fim)) : QStringLiteral("null"))};
        });
    };
    const auto auxilio = [](int m, const char* inicio, const char* fim) {
        return QStringLiteral("insert into AUXILIO_DOENCA (MATRICULA, DT_INICIO, DT_FIM) values (%1, '%2', '%3')")
            .arg(m)
            .arg(QLatin1String(inicio), QLatin1String(fim));
    };
    // An unjustified absence and the rest day it cost, as the register writes them.
    const auto falta = [](int m, const char* dia, const char* repouso) {
        QStringList sqls{QStringLiteral("insert into FALTA (MATRICULA, DATA, IC_JUSTIFICATIVA, JUSTIFICATIVA, "
                                        "IC_REPOUSO, DT_REPOUSO, QT_MINUTOS, QT_HORAS, IC_DSR) values (%1, '%2', 'N', "
                                        "'', 'N', '%3', 0, 0, '%4')")
                             .arg(m)
                             .arg(QLatin1String(dia), QLatin1String(repouso ? repouso : dia),
                                  repouso ? QStringLiteral("S") : QStringLiteral("N"))};
        if (repouso)
            sqls << QStringLiteral("insert into FALTA (MATRICULA, DATA, IC_JUSTIFICATIVA, JUSTIFICATIVA, IC_REPOUSO, "
                                   "DT_REPOUSO, QT_MINUTOS, QT_HORAS, IC_DSR) values (%1, '%2', 'N', 'Perda de "
                                   "Repouso Remunerado', 'S', '%2', 0, 0, 'S')")
                        .arg(m)
                        .arg(QLatin1String(repouso));
        return sqls;
    };
    const auto movimento = [](const char* rubrica) {
        return Eventos([=](int m) {
            return QStringList{
                QStringLiteral("insert into MOVIMENTO (MATRICULA, ID_MOVIMENTO, DT_PRIMEIRO_MOVIMENTO, QT_MOVIMENTOS, "
                               "VR_MOVIMENTO, ID_RUBRICA, DC) values (%1, 1, '05.10.2025', 1, 500, '%2', 'D')")
                    .arg(m)
                    .arg(QLatin1String(rubrica)),
                QStringLiteral("insert into ANALITICO (MATRICULA, ID_MOVIMENTO, ID_ANALITICO, DATA, VALOR, ID_RUBRICA, "
                               "DESCRICAO, DC, HISTORICO) values (%1, 1, 1, '05.10.2025', 500, '%2', 'Débito', 'D', "
                               "'')")
                    .arg(m)
                    .arg(QLatin1String(rubrica))};
        });
    };
    struct Caso {
        const char* caso;
        int mes;              // October or November 2025
        Eventos eventos;
        int feriasDias;       // processed from 01/10/2025 (the period from 01/01/2024); 0 none
        bool escala1236;
        double saldo;         // 1.001, 1.050
        double faltas;        // 2.005 + 2.017, 2.120
        const char* debito;   // its pay item, 500,00 on both
    };
    const Caso casos[] = {
        // Leaves: the days no leave covers, each once.
        {"licença não remunerada 01-20/10", 10, licenca("21", "01.10.2025", "20.10.2025"), 0, false, 1100, 0, nullptr},
        {"licença não remunerada sem fim desde 21/10", 10, licenca("21", "21.10.2025", nullptr), 0, false, 2000, 0,
         nullptr},
        {"licença remunerada 01-20/10", 10, licenca("16", "01.10.2025", "20.10.2025"), 0, false, 3100, 0, nullptr},
        {"acidente de trabalho 01-10/10", 10, licenca("01", "01.10.2025", "10.10.2025"), 0, false, 2100, 0, nullptr},
        {"auxílio-doença 01-10/10 e licença não remunerada 05-15/10", 10,
         [&](int m) {
             return QStringList{auxilio(m, "01.10.2025", "10.10.2025")} +
                    licenca("21", "05.10.2025", "15.10.2025")(m);
         },
         0, false, 1600, 0, nullptr},
        {"licença-maternidade desde 22/10", 10,
         [](int m) {
             return QStringList{QStringLiteral("insert into LICENCA_MATERNIDADE (MATRICULA, DT_INICIO, PRAZO, DT_FIM, "
                                               "ANO_INICIO, DT_FIM_ESTABILIDADE) values (%1, '22.10.2025', 120, "
                                               "'18.02.2026', 2025, '22.03.2026')")
                                    .arg(m)};
         },
         0, false, 2100, 0, nullptr},
        {"suspensão do contrato 01-15/10", 10,
         [](int m) {
             return QStringList{QStringLiteral("insert into SUSPENSAO_CONTRATO (MATRICULA, ID_ACORDO, DT_INICIO, PRAZO, "
                                               "DT_FIM, SALARIO_ATUAL, AJUDA_COMPENSATORIA) values (%1, 1, "
                                               "'01.10.2025', 15, '15.10.2025', 3100, 0)")
                                    .arg(m)};
         },
         0, false, 1600, 0, nullptr},
        {"férias 01-15/10 e auxílio-doença 10-20/10", 10,
         [&](int m) { return QStringList{auxilio(m, "10.10.2025", "20.10.2025")}; }, 15, false, 1100, 0, nullptr},
        // Absences: a day of work and the rest it cost; none inside a leave, nor on
        // a holiday of the normal scale; on the 12x36 shift the holiday absence stands.
        {"falta em 15/10 e o repouso de 19/10", 10, [&](int m) { return falta(m, "15.10.2025", "19.10.2025"); }, 0,
         false, 3100, 200, nullptr},
        {"falta em 15/10 dentro do auxílio-doença", 10,
         [&](int m) {
             return QStringList{auxilio(m, "01.10.2025", "20.10.2025")} + falta(m, "15.10.2025", "19.10.2025");
         },
         0, false, 1100, 0, nullptr},
        {"falta no feriado de 20/11", 11, [&](int m) { return falta(m, "20.11.2025", "23.11.2025"); }, 0, false, 3100,
         0, nullptr},
        {"falta no feriado de sábado 15/11", 11, [&](int m) { return falta(m, "15.11.2025", "16.11.2025"); }, 0, false,
         3100, 0, nullptr},
        {"falta no feriado de 20/11 na escala 12x36", 11, [&](int m) { return falta(m, "20.11.2025", nullptr); }, 0,
         true, 3100, 103.33, nullptr},
        // The month's debits.
        {"adiantamento de salário", 10, movimento("4.050"), 0, false, 3100, 0, "4.050"},
        {"débitos diversos", 10, movimento("4.099"), 0, false, 3100, 0, "4.099"},
    };

    // Employees 100, 101, ... get the month's salary; 200, 201, ... the termination.
    const int n = int(std::size(casos));
    const auto nome = [](int m) { return QStringLiteral("Empregada %1").arg(m); };
    QStringList sqls;
    for (int i = 0; i < n; ++i)
        for (int m : {100 + i, 200 + i}) {
            sqls << Empregada(m, nome(m).toUtf8().constData(), "01.01.2024", 3100) << casos[i].eventos(m);
            if (casos[i].escala1236)
                sqls << QStringLiteral("insert into JORNADA (MATRICULA, DIA_SEMANA, ENT_1, SAI_1) values (%1, "
                                       "'Domingo', '07:00', '19:00')")
                            .arg(m);
        }
    Executa(sqls);
    for (int i = 0; i < n; ++i)
        if (casos[i].feriasDias)
            for (int m : {100 + i, 200 + i})
                janela_teste::ProcessaFerias(m, nome(m), EncodeDate(2024, 1, 1), EncodeDate(2025, 10, 1),
                                             casos[i].feriasDias);
    for (int mes : {10, 11}) {
        QStringList nomes;
        for (int i = 0; i < n; ++i)
            if (casos[i].mes == mes) nomes << nome(100 + i);
        Salario(mes, 2025, nomes);
    }
    for (int i = 0; i < n; ++i) {
        const Caso& c = casos[i];
        SCOPED_TRACE(c.caso);
        Rescinde(200 + i, UltimoDiaMes(EncodeDate(2025, c.mes, 1)));
        EXPECT_DOUBLE_EQ(Contracheque(100 + i, c.mes, "1.001"), c.saldo);
        EXPECT_DOUBLE_EQ(Verba(200 + i, "1.050"), c.saldo);
        EXPECT_DOUBLE_EQ(ArredondaValor(Contracheque(100 + i, c.mes, "2.005") + Contracheque(100 + i, c.mes, "2.017"),
                                        2),
                         c.faltas);
        EXPECT_DOUBLE_EQ(Verba(200 + i, "2.120"), c.faltas);
        for (const char* rubrica : {"4.050", "4.099"}) {
            const double debito = c.debito && QLatin1String(rubrica) == QLatin1String(c.debito) ? 500 : 0;
            EXPECT_DOUBLE_EQ(Contracheque(100 + i, c.mes, rubrica), debito) << rubrica;
            EXPECT_DOUBLE_EQ(Verba(200 + i, rubrica), debito) << rubrica;
        }
    }
}
