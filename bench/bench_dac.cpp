// Cost of the data-module pattern: a module per window or calculation call,
// while the start-up module stays open. Run: build/bench/bench_dac
#include "core/dados/fbcliente.h"
#include "core/base/global.h"
#include "pastabench.h"
#include "core/dados/uxdac.h"
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

QString gPasta;

// Created on first use with forced writes on, as the program creates it.
TfxDAC& ModuloInicial()
{
    // The initialiser runs once, when the first benchmark calls this before its loop, so opening
    // the database and filling T stay out of the timings.
    static TfxDAC* m = [] {
        new TfxDACManager(QCoreApplication::instance());
        auto* d = new TfxDAC(QCoreApplication::instance());
        if (!d->ADConnection->Connected()) qFatal("sem conexão");
        d->StartUpdateTransaction();
        d->ComandoExecute(QStringLiteral("create table T (ID integer not null primary key, NOME varchar(60), "
                                         "VALOR numeric(15,2), DATA date)"),
                          QStringLiteral("Update"));
        // Firebird lets other statements use a new table only after its creation is committed, so
        // the inserts take a second transaction.
        d->CommitUpdateTransaction();
        d->StartUpdateTransaction();
        // Row 42 becomes (42, 'Nome 42', 42.25, '01.03.2024'); the selects below look for IDs from
        // 1 to 100.
        for (int i = 1; i <= 100; ++i)
            d->ComandoExecute(QStringLiteral("insert into T values (%1, 'Nome %1', %1.25, '01.03.2024')").arg(i),
                              QStringLiteral("Update"));
        d->CommitUpdateTransaction();
        return d;
    }();
    return *m;
}

void CriaSelectLibera(benchmark::State& st)
{
    ModuloInicial();
    TADConnection::DefineReusoConexoes(st.range(0) != 0);
    for (auto _ : st) {
        TfxDAC d;
        benchmark::DoNotOptimize(d.ComandoSelect(QStringLiteral("select NOME from T where ID = 42"),
                                                 QStringLiteral("Default")));
    }
    // The setting is static and outlives this run, so it goes back to on for the benchmarks that
    // follow.
    TADConnection::DefineReusoConexoes(true);
}
BENCHMARK(CriaSelectLibera)->Arg(1)->Arg(0)->ArgName("reuso")->Unit(benchmark::kMicrosecond)->Repetitions(5);

void MilSelects(benchmark::State& st)
{
    TfxDAC& d = ModuloInicial();
    // The IDs cycle: i = 99 asks for ID 100 and i = 100 for ID 1 again, so each select finds a
    // row.
    for (auto _ : st)
        for (int i = 0; i < 1000; ++i)
            benchmark::DoNotOptimize(d.ComandoSelect(
                QStringLiteral("select NOME from T where ID = %1").arg(i % 100 + 1), QStringLiteral("Default")));
}
BENCHMARK(MilSelects)->Unit(benchmark::kMillisecond);

void MilInsercoes(benchmark::State& st)
{
    TfxDAC& d = ModuloInicial();
    // Static because the library may call this function several times while the committed rows
    // stay: a restart at 1000 would break the primary key.
    static int base = 1000;
    for (auto _ : st) {
        d.StartUpdateTransaction();
        for (int i = 0; i < 1000; ++i)
            d.ComandoExecute(QStringLiteral("insert into T values (%1, 'Nome', 10.5, '01.03.2024')").arg(base + i),
                             QStringLiteral("Update"));
        d.CommitUpdateTransaction();
        base += 1000;
    }
}
BENCHMARK(MilInsercoes)->Unit(benchmark::kMillisecond);

// One "update or insert" of an import row: its text assembled and parsed per row,
// against a statement prepared once and run with bound values.
void UpdateOrInsert(benchmark::State& st)
{
    TfxDAC& d = ModuloInicial();
    const bool preparada = st.range(0) != 0;
    d.StartUpdateTransaction();
    TADInstrucaoPreparada ins(d.ADUpdateTransaction,
                              QStringLiteral("update or insert into T (ID, NOME, VALOR, DATA) values (?, ?, ?, ?) "
                                             "matching (ID)"));
    int i = 0;
    for (auto _ : st) {
        // IDs run from 5000 to 5999 and repeat: i = 1000 gives 5000 again, so from then on rows
        // are updated, not inserted.
        const int id = 5000 + i++ % 1000;
        // 45352.0 is 01.03.2024 as days counted from 30.12.1899, so both branches write the same
        // row.
        if (preparada)
            ins.Executa({id, QStringLiteral("Nome"), 10.5, 45352.0});
        else
            d.ComandoExecute(QStringLiteral("update or insert into T (ID, NOME, VALOR, DATA) values (%1, 'Nome', 10.5, "
                                            "'01.03.2024') matching (ID)")
                                 .arg(id),
                             QStringLiteral("Update"));
    }
    // Discards the rows, so the next run starts from the same table and no commit is timed.
    d.RollbackUpdateTransaction();
}
BENCHMARK(UpdateOrInsert)->Arg(0)->Arg(1)->ArgName("preparada")->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    // Must exist before the benchmarks run, since ModuloInicial parents its manager and module to
    // it.
    QCoreApplication app(argc, argv);
    QTemporaryDir tmp;
    gPasta = tmp.path() + u'/';
    PreparaPastaBench(gPasta);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
