// Cost of the monthly salary run: 500 employees of one employer, each with a
// salary change, two children with the family allowance, overtime in the month
// and a vacation earlier in the year, and one in five with an alimony order on the
// salary and the 13th (a share of the net income, which is solved with its own
// income tax; a share of the gross; or a fixed amount above the pay, which is cut
// to what the payslip leaves). Half of those with an order earn 7.000,00, so their
// income tax is not zero and the alimony's solve with it is measured as the band
// moves. Calculated, turned into payslip lines and saved as the salary window does
// (the documents, which the report module answers, are left out); and the 13th run
// of the same employees. Target: the whole run under 2 s.
// Run: QT_QPA_PLATFORM=offscreen build/bench/bench_payroll
#include "core/base/global.h"
#include "pastabench.h"
#include "core/esquema/importacaosilenciosa.h"
#include "core/dac/udac.h"
#include "core/dados/uxdac.h"
#include "payroll/calculos/calculodecimo.h"
#include "payroll/calculos/calculosalario.h"
#include "payroll/processamento/linhascontracheque.h"
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

QString gPasta;
constexpr int kEmpregados = 500;
// One employee in this many has an alimony order.
constexpr int kCadaPensao = 5;

// The salary of employee i from 01/2025: every other one with an order earns
// enough to pay income tax beside it.
int Salario2025(int i) { return i % (2 * kCadaPensao) == 0 ? 7000 : 1518; }

// The order of employee i, or none: by turns 20 % of the net income, 30 % of the
// gross and a fixed 2.000,00.
QString Pensao(int i)
{
    if (i % kCadaPensao != 0) return {};
    static const char* const bases[] = {"20, 'RL', 0", "30, 'RB', 0", "0, 'RL', 2000"};
    return QStringLiteral("insert into PENSAO_ALIMENTICIA (MATRICULA, ID_BENEFICIARIO, BENEFICIARIO, CPF, PERCENTUAL, "
                          "INCIDENCIA, VALOR, ANO_INICIO, MES_INICIO, SITUACAO, DT_REF, IC_SALARIO, IC_DECIMO, "
                          "IC_FERIAS) values (%1, 1, 'Beneficiário %1', '12345678909', %2, 2025, 1, 'Registrada', "
                          "'01.01.2025', 'S', 'S', 'N')")
        .arg(i)
        .arg(QLatin1String(bases[(i / kCadaPensao) % 3]));
}

void Prepara()
{
    PreparaPastaBench(gPasta);
    for (const char* nome : {"irrf_aliquotas.txt", "inss_aliquotas.txt", "sm_valores.txt", "sf_valores.txt"})
        QFile::copy(QStringLiteral(LV_FONTES "resources/tabelas/") + QLatin1String(nome),
                    PastaWorkspace + QLatin1String(nome));
}

void Executa(TfDAC& d, const QStringList& sqls)
{
    d.StartUpdateTransaction();
    for (const QString& s : sqls) d.ComandoExecute(s, QStringLiteral("Update"));
    d.CommitUpdateTransaction();
}

// The database with its schema, the shipped tables and the employees.
TfDAC& Banco()
{
    static TfDAC* d = [] {
        new TfxDACManager(QCoreApplication::instance());
        auto* m = new TfDAC(QCoreApplication::instance());
        if (!m->ADConnection->Connected()) qFatal("sem conexão");
        ImportaArquivosTabelasSilencioso();
        Executa(*m, {QStringLiteral("insert into EMPREGADOR (ID_EMPREGADOR, NOME, ESTADO) values (1, 'Helena', 'SP')"),
                     QStringLiteral("update or insert into PARAMETRO_EMPREGADOR (ID_EMPREGADOR, ID_MUNICIPIO) "
                                    "values (1, 25)")});
        for (int i = 1; i <= kEmpregados; ++i) {
            const QString k = QString::number(i);
            Executa(*m, {
                QStringLiteral("insert into EMPREGADO (MATRICULA, NOME, ID_EMPREGADOR, ID_FUNCAO, DT_ADMISSAO, "
                               "DT_OPCAO_FGTS, CARGA_HORARIA_SEMANAL, SITUACAO) values (%1, 'Empregada %1', 1, 1, "
                               "'15.03.2023', '15.03.2023', 44, 'A')").arg(k),
                QStringLiteral("insert into ALTERACAO_SALARIAL values (%1, '15.03.2023', 2023, 3, 1320)").arg(k),
                QStringLiteral("insert into ALTERACAO_SALARIAL values (%1, '01.01.2025', 2025, 1, %2)")
                    .arg(k)
                    .arg(Salario2025(i)),
                QStringLiteral("insert into DEPENDENTE (MATRICULA, ID_DEPENDENTE, TIPO, NOME, DT_NASCIMENTO, IC_IR, "
                               "IC_SF, DT_LIMITE_IR, DT_LIMITE_SF) values (%1, 1, 'Filho', 'Davi', '10.05.2018', "
                               "'S', 'S', '09.05.2039', '09.05.2032')").arg(k),
                QStringLiteral("insert into DEPENDENTE (MATRICULA, ID_DEPENDENTE, TIPO, NOME, DT_NASCIMENTO, IC_IR, "
                               "IC_SF, DT_LIMITE_IR, DT_LIMITE_SF) values (%1, 2, 'Filha', 'Lia', '10.05.2020', "
                               "'S', 'S', '09.05.2041', '09.05.2034')").arg(k),
                QStringLiteral("insert into HORA_EXTRA (MATRICULA, DATA, PERIODO, ANO, MES, PC_ADICIONAL, PC_NOTURNO, "
                               "QT_HORAS, VR_HORAS, VR_REFLEXO_DSR, OJ394) values (%1, '11.03.2025', 'D', 2025, 3, "
                               "50, 0, 4, 41.40, 9.86, '0')").arg(k),
                QStringLiteral("insert into FERIAS_X (MATRICULA, ANO, MES, FRACAO, DT_INI_PERIODO_AQUISITIVO, "
                               "DT_FIM_PERIODO_AQUISITIVO, DT_INI_FERIAS, DT_FIM_FERIAS, QT_DIAS_PREVISTOS, "
                               "QT_DIAS_CONCEDIDOS, QT_DIAS_CONVERTIDOS, VR_BASE_INSS, ANO_SEGUINTE, MES_SEGUINTE, "
                               "QT_DIAS_CONCEDIDOS_MES_SEGUINTE, VR_BASE_INSS_MES_SEGUINTE, VR_INSS_EMPREGADO, "
                               "VR_INSS_EMPREGADOR, IC_PROCESSAMENTO) values (%1, 2025, 1, 1, '15.03.2023', "
                               "'14.03.2024', '06.01.2025', '04.02.2025', 30, 30, 0, 2024, 2025, 2, 4, 269.87, "
                               "159.39, 161.92, 1)").arg(k),
                QStringLiteral("insert into CONTRACHEQUE_FERIAS_X (MATRICULA, ANO, MES, FRACAO, ID_ITEM, ID_RUBRICA, "
                               "VR_RUBRICA) values (%1, 2025, 1, 1, 1, '1.002', 1518)").arg(k),
                QStringLiteral("insert into CONTRACHEQUE_FERIAS_X (MATRICULA, ANO, MES, FRACAO, ID_ITEM, ID_RUBRICA, "
                               "VR_RUBRICA) values (%1, 2025, 1, 1, 2, '1.003', 506)").arg(k),
            });
            if (const QString pensao = Pensao(i); !pensao.isEmpty()) Executa(*m, {pensao});
        }
        return m;
    }();
    return *d;
}

// A run as the processing window holds it: the database ready, the window's one
// data module, its payslip lines and the calculation of type C over them.
template <typename C>
struct Execucao {
    TfDAC& banco = Banco();
    TfDAC fdm;
    TLinhasContracheque linhas{fdm, 800};
    C calculo{fdm, linhas};
    Execucao() { linhas.Cria(); }
};

// One employee's month calculated and turned into payslip lines, as the window does.
void CalculaEmpregado(TCalculoSalario& calculo, int i)
{
    calculo.LimpaVariaveis();
    calculo.prvMatricula = QString::number(i);
    calculo.prvNoEmpregado = QStringLiteral("Empregada %1").arg(i);
    calculo.DefineReferencia(3, 2025);
    calculo.Calcula();
    calculo.MontaContrachequeSalario();
}

// Milliseconds per employee (a rate over real time, inverted) and the statements
// parsed by the engine in the run (a statement kept prepared is parsed once).
void Contadores(benchmark::State& st, quint64 preparadas)
{
    st.counters["por_empregado_ms"] =
        benchmark::Counter(double(kEmpregados) * st.iterations() / 1000.0,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    st.counters["preparacoes"] = double(fb::Instrucao::Preparacoes() - preparadas);
}

// The run of 03/2025 for every employee with the window's one data module.
void ProcessamentoMensal(benchmark::State& st)
{
    Execucao<TCalculoSalario> e;
    TCalculoSalario& calculo = e.calculo;
    const quint64 preparadas = fb::Instrucao::Preparacoes();
    for (auto _ : st) {
        for (int i = 1; i <= kEmpregados; ++i) {
            CalculaEmpregado(calculo, i);
            calculo.GravaSalario();
        }
    }
    Contadores(st, preparadas);
}
BENCHMARK(ProcessamentoMensal)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

// The save alone (one update transaction per employee), the calculation left out
// of the timing: where the run's time goes.
void SoGravacao(benchmark::State& st)
{
    Execucao<TCalculoSalario> e;
    TCalculoSalario& calculo = e.calculo;
    for (auto _ : st) {
        for (int i = 1; i <= kEmpregados; ++i) {
            st.PauseTiming();
            CalculaEmpregado(calculo, i);
            st.ResumeTiming();
            calculo.GravaSalario();
        }
    }
}
BENCHMARK(SoGravacao)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

// The calculation and the payslip lines without the save: the reads and the
// arithmetic, the other half of the run's time.
void SoCalculo(benchmark::State& st)
{
    Execucao<TCalculoSalario> e;
    TCalculoSalario& calculo = e.calculo;
    for (auto _ : st) {
        for (int i = 1; i <= kEmpregados; ++i) CalculaEmpregado(calculo, i);
    }
}
BENCHMARK(SoCalculo)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

// The 13th run of the same employees: the second instalment of 2025, its averages
// over the year's overtime, saved as the 13th window does.
void ProcessamentoDecimo(benchmark::State& st)
{
    Execucao<TCalculoDecimo> e;
    TCalculoDecimo& calculo = e.calculo;
    const quint64 preparadas = fb::Instrucao::Preparacoes();
    for (auto _ : st) {
        for (int i = 1; i <= kEmpregados; ++i) {
            calculo.LimpaVariaveis();
            calculo.prvMatricula = QString::number(i);
            calculo.Parcela = TParcelaDecimo::Segunda;
            calculo.Mes = 12;
            calculo.Ano = 2025;
            calculo.Calcula();
            calculo.GravaDecimo();
        }
    }
    Contadores(st, preparadas);
}
BENCHMARK(ProcessamentoDecimo)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QTemporaryDir dir;
    gPasta = dir.path() + QLatin1Char('/');
    Prepara();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
