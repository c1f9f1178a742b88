// Cost of importing the older product's export: 100 employers and 500 employees over
// 60 months (01/2020 to 12/2024), per employee and month a salary payment, a GPS
// guide and its payment, a financial credit, a transport voucher and an absence; per
// year a salary change, a vacation and both 13th-salary instalments; 50
// terminations (about 188,000 rows), and the same four times over (2.000
// employees). Imported into a new database, built as the program builds it, with the
// import window's class; then the same file imported again into that database, as a
// user does with a later export (Reimportacao). Each run reports its time, its CPU
// (the engine runs in the process), its own peak resident memory and the database
// size. Targets: the first import under 10 s, and the peak memory growing with the
// file no faster than the file does.
// Run: QT_QPA_PLATFORM=offscreen build/bench/bench_importacao
// (--benchmark_filter=Reimportacao/500 alone, for one run).
#include "core/base/global.h"
#include "pastabench.h"
#include "core/dac/udac.h"
#include "core/esquema/uversaobanco.h"
#include "core/dados/uxdac.h"
#include "import/larivesco/importacaolarivesco.h"
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

namespace {

QString gPasta;
constexpr int kEmpregadores = 100;
constexpr int kEmpregados = 500;
constexpr int kAnoInicial = 2020;
constexpr int kAnos = 5;
constexpr int kRescisoes = 50;

// The peak resident memory since the last ZeraPico (VmHWM), so that each run shows
// its own and not that of an earlier, larger one in the same process.
double PicoMB()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (f.open(QIODevice::ReadOnly))
        for (const QByteArray& l : f.readAll().split('\n'))
            if (l.startsWith("VmHWM:")) return l.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return double(r.ru_maxrss) / 1024.0;   // kilobytes on Linux
}

void ZeraPico()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly)) f.write("5");
}

// Seconds of CPU of the process, the embedded engine's included.
double CPU()
{
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return double(r.ru_utime.tv_sec + r.ru_stime.tv_sec) + double(r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1e6;
}

// A new database, as on the program's first start: the connection creates the
// missing file and the version check brings it to the current schema.
void BancoNovo()
{
    FinalizaConexoesLivres();
    QFile::remove(gPasta + QStringLiteral("Database/LARIVESCO.FDB"));
    {
        TfDAC dac;
        if (!dac.ADConnection->Connected()) qFatal("sem conexão");
    }
    VerificaVersaoBanco();
}

// A row of `total` fields, "0" unless `campos` says otherwise.
QByteArray Linha(int total, std::initializer_list<std::pair<int, QByteArray>> campos)
{
    QList<QByteArray> f(total, QByteArrayLiteral("0"));
    for (const auto& [n, v] : campos) f[n - 1] = v;
    return f.join('|') + "\r\n";
}

QByteArray N(int n) { return QByteArray::number(n); }
QByteArray Data(int dia, int mes, int ano)
{
    return QByteArray::number(dia).rightJustified(2, '0') + '/' + QByteArray::number(mes).rightJustified(2, '0') + '/' +
           QByteArray::number(ano);
}

// The export for `empregados` employees, five to an employer, one in ten
// terminated; the number of rows.
qint64 GeraExportacao(const QString& caminho, int empregados)
{
    QFile f(caminho);
    if (!f.open(QIODevice::WriteOnly)) qFatal("sem arquivo");
    qint64 linhas = 0;
    QByteArray b;
    auto escreve = [&](const QByteArray& l) {
        b += l;
        ++linhas;
        if (b.size() > (1 << 20)) {
            f.write(b);
            b.clear();
        }
    };
    auto cabecalho = [&](const char* c) { b += QByteArray(c) + "\r\n"; };
    const int porEmpregador = kEmpregados / kEmpregadores;
    const int rescisoes = empregados * kRescisoes / kEmpregados;
    // Every employee's months, employee by employee as the older product writes them.
    auto meses = [&](auto&& linha) {
        for (int m = 1; m <= empregados; ++m)
            for (int ano = kAnoInicial; ano < kAnoInicial + kAnos; ++ano)
                for (int mes = 1; mes <= 12; ++mes) escreve(linha(N(m), ano, mes));
    };
    auto anos = [&](auto&& linha) {
        for (int m = 1; m <= empregados; ++m)
            for (int ano = kAnoInicial; ano < kAnoInicial + kAnos; ++ano) escreve(linha(N(m), ano));
    };

    cabecalho("[INICIO_EXPORTACAO_LARIVESCO]");
    cabecalho("VERSAO=7");
    cabecalho("[EMPREGADOR]");
    for (int e = 1; e <= (empregados + porEmpregador - 1) / porEmpregador; ++e)
        escreve(N(e) + "|123.456.789-09|Empregador " + N(e) +
                "|Feminino|Casada|Rua A, 10|Centro|São Paulo|SP|01310-100||e@exemplo.com|011||25\r\n");
    cabecalho("[EMPREGADO]");
    for (int m = 1; m <= empregados; ++m)
        escreve(Linha(44, {{1, N(m)}, {2, N((m - 1) / porEmpregador + 1)}, {3, "Empregada " + N(m)},
                           {4, "02/05/1980"}, {13, "12345;001;SP"}, {14, "111.444.777-35"}, {15, "01/01/2019"},
                           {17, "1412,00"}, {18, m <= rescisoes ? "31/12/2024" : ""}, {25, "01/01/2019"}, {26, ""}, {35, ""},
                           {32, "07"}, {33, "44"}, {37, ""}}));
    cabecalho("[HISTORICO]");
    anos([](const QByteArray& m, int ano) { return m + '|' + Data(1, 1, ano) + '|' + N(ano) + "|1|1412,00\r\n"; });
    cabecalho("[VALE_TRANSPORTE]");
    meses([](const QByteArray& m, int ano, int mes) { return m + '|' + Data(5, mes, ano) + "|4,40|x\r\n"; });
    cabecalho("[REGISTRO_FALTAS]");
    meses([](const QByteArray& m, int ano, int mes) { return m + '|' + Data(10, mes, ano) + "||||||0|\r\n"; });
    cabecalho("[REGISTRO_FINANCEIRO]");
    meses([](const QByteArray& m, int ano, int mes) {
        return Data(5, mes, ano) + "||" + m + "|50,00|C|Gratificação|S|N|S\r\n";
    });
    cabecalho("[GPS]");
    meses([](const QByteArray& m, int ano, int mes) {
        return m + '|' + N(ano) + '|' + N(mes) + "|1|||112,96|105,90\r\n";
    });
    cabecalho("[PAGAMENTO_GPS]");
    meses([](const QByteArray& m, int ano, int mes) {
        return m + '|' + N(ano) + '|' + N(mes) + "|1|112,96|105,90|" + Data(15, mes, ano) + '|' + Data(15, mes, ano) +
               "|0|218,86|0\r\n";
    });
    cabecalho("[PAGAMENTO_FERIAS]");
    anos([](const QByteArray& m, int ano) {
        return Linha(46, {{1, m}, {2, N(ano)}, {3, "7"}, {4, "1"}, {5, Data(1, 7, ano)}, {6, Data(30, 7, ano)},
                          {7, Data(1, 1, ano - 1)}, {8, Data(31, 12, ano - 1)}, {9, "1412,00"}, {10, "470,67"},
                          {16, "150,00"}, {17, "150,61"}, {20, "30"}, {21, "30"}, {29, "1882,67"},
                          {30, "1732,67"}, {31, "1882,67"}, {37, ""}, {38, ""}, {39, ""}, {40, "1"},
                          {41, "150,61"}, {42, "8"}, {46, "44"}});
    });
    cabecalho("[PAGAMENTO_SALARIO]");
    meses([](const QByteArray& m, int ano, int mes) {
        return Linha(52, {{1, m}, {2, N(ano)}, {3, N(mes)}, {4, "1412,00"}, {5, "50,00"}, {8, "105,90"},
                          {28, "1462,00"}, {29, "1356,10"}, {30, "1462,00"}, {38, "1412,00"}, {43, "116,96"},
                          {44, "30"}, {48, "8"}});
    });
    cabecalho("[PAGAMENTO_DECIMO]");
    anos([](const QByteArray& m, int ano) {
        return Linha(23, {{1, m}, {2, N(ano)}, {3, "11"}, {4, "12"}, {5, "706,00"}, {6, "1412,00"}, {8, "7,5"},
                          {9, "8"}, {10, "105,90"}, {11, "112,96"}, {22, "8"}});
    });
    cabecalho("[RESCISAO]");
    for (int m = 1; m <= rescisoes; ++m)
        escreve(Linha(102, {{1, N(m)}, {2, "02Dispensa sem justa causa"}, {3, ""}, {4, "31/12/2024"},
                            {5, "1412,00"}, {6, "1412,00"}, {11, "1412,00"}, {15, "105,90"}, {19, "50,00"},
                            {24, "116,96"}, {25, "116,96"}, {29, "1412,00"}, {34, "30"}, {35, "31"},
                            {36, "SJ2"}, {40, ""}, {79, "8"}, {102, "Empregador"}}));
    cabecalho("[FIM_EXPORTACAO_LARIVESCO]");
    f.write(b);
    return linhas;
}

double TamanhoBancoMB() { return QFileInfo(gPasta + QStringLiteral("Database/LARIVESCO.FDB")).size() / 1048576.0; }

// One import of the file into the database as it stands; false, said, when it was refused.
struct Medida {
    double segundos = 0, cpu = 0, pico = 0;
};
bool Importa(const QString& arquivo, Medida& m, QString& falha)
{
    TfDAC fdm;
    QString ultima;
    // Where the time goes: each section's share, printed after the run.
    QElapsedTimer relogio;
    QList<QPair<QString, qint64>> passos;
    TImportacaoLarivesco imp(&fdm, LogImportacao{{}, [&](const QString& l) {
                                 ultima = l;
                                 if (!l.startsWith(QLatin1String("=>")) && !l.startsWith(QLatin1String("Linha ")))
                                     passos << qMakePair(l, relogio.nsecsElapsed());
                             }});
    imp.Arquivo = arquivo;
    ZeraPico();
    const double cpu = CPU();
    relogio.start();
    try {
        imp.Executa();
    } catch (const std::exception& e) {
        falha = QString::fromUtf8(e.what());
    }
    m.segundos = relogio.nsecsElapsed() / 1e9;
    m.cpu = CPU() - cpu;
    m.pico = PicoMB();
    if (falha.isEmpty() && !ultima.startsWith(QStringLiteral("Importação concluída"))) falha = ultima;
    if (!falha.isEmpty()) return false;
    for (int i = 0; i + 1 < passos.size(); ++i)
        fprintf(stderr, "%8.2f s  %s\n", (passos[i + 1].second - passos[i].second) / 1e9, qPrintable(passos[i].first));
    return true;
}

// The first import of the file (`reimporta` false), or the same file imported again
// into the database the first import left (true; the first import not measured).
void Mede(benchmark::State& st, bool reimporta)
{
    const int empregados = int(st.range(0));
    const QString arquivo = gPasta + QStringLiteral("larivesco-%1.txt").arg(empregados);
    const qint64 linhas = GeraExportacao(arquivo, empregados);
    Medida m;
    double bancoAntes = 0, banco = 0;
    for (auto _ : st) {
        st.PauseTiming();
        BancoNovo();
        QString falha;
        if (reimporta) {
            Medida primeira;
            if (!Importa(arquivo, primeira, falha)) {
                fprintf(stderr, "%s\n", qPrintable(falha));
                st.SkipWithError(qPrintable(falha));
                break;
            }
        }
        bancoAntes = TamanhoBancoMB();
        st.ResumeTiming();
        // A refused file is a broken benchmark, not a figure: say why and stop (the
        // library forbids pausing the timer once an error is set).
        if (!Importa(arquivo, m, falha)) {
            fprintf(stderr, "%s\n", qPrintable(falha));
            st.SkipWithError(qPrintable(falha));
            break;
        }
        st.PauseTiming();
        banco = TamanhoBancoMB();
        st.ResumeTiming();
    }
    st.counters["linhas"] = double(linhas);
    st.counters["segundos"] = m.segundos;
    st.counters["cpu_s"] = m.cpu;
    st.counters["linhas_por_s"] = double(linhas) / m.segundos;
    st.counters["pico_MB"] = m.pico;
    st.counters["banco_MB"] = banco;
    if (reimporta) st.counters["banco_aumento_MB"] = banco - bancoAntes;
    QFile::remove(arquivo);
}

void Importacao(benchmark::State& st) { Mede(st, false); }
void Reimportacao(benchmark::State& st) { Mede(st, true); }
BENCHMARK(Importacao)->Arg(kEmpregados)->Arg(4 * kEmpregados)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();
BENCHMARK(Reimportacao)->Arg(kEmpregados)->Arg(4 * kEmpregados)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QTemporaryDir dir;
    gPasta = dir.path() + QLatin1Char('/');
    PreparaPastaBench(gPasta);
    new TfxDACManager(QCoreApplication::instance());
    // A smaller file for a profiler: BENCH_EMPREGADOS=20 valgrind --tool=callgrind ...
    if (const int n = qEnvironmentVariableIntValue("BENCH_EMPREGADOS"); n > 0) {
        benchmark::RegisterBenchmark("Importacao", Importacao)->Arg(n)->Unit(benchmark::kSecond)->Iterations(1);
        benchmark::RegisterBenchmark("Reimportacao", Reimportacao)->Arg(n)->Unit(benchmark::kSecond)->Iterations(1);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
