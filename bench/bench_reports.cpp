// Cost of producing documents: a one-page payslip, and a payroll summary of 500
// employees over several landscape pages, each prepared and written as PDF; and
// the report module's monthly payslip of one employee read from a database,
// filled and written as PDF (target: a median under 50 ms); and the report
// module's payroll summary of 500 employees read from a database (under 5 s).
// The summary is also measured both ways in turn, the module's and the engine's
// alone over the very rows the module read, with the two times and their ratio
// side by side (target: the module within 1,3 times the engine).
// Run: QT_QPA_PLATFORM=offscreen build/bench/bench_reports
// Messages and the opening of written files go to a scripted seam: a document the
// module opens is recorded, never shown, and a message fails the benchmark.
// The shipped templates are measured when the program has them; until then the
// layouts in bench/modelos stand in for them.
#include "reports/ureports.h"
#include "reports/motor/embutidos.h"
#include "reports/motor/relatorio.h"
#include "reports/saida/escrita.h"
#include "core/dados/dataset.h"
#include "core/base/datahora.h"
#include "core/base/datas.h"
#include "core/base/global.h"
#include "core/dac/udac.h"
#include "platform/seam.h"
#include <QDir>
#include <QFile>
#include <QApplication>
#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>

namespace {

QString gPasta;
plat::SeamRoteirizada* gSeam = nullptr;

// True when the module asked nothing of the user; else the benchmark fails with
// the message, which a desktop would have kept waiting for an answer.
bool SemMensagens(benchmark::State& st)
{
    const QStringList m = gSeam->Mensagens();
    gSeam->chamadas.clear();
    if (m.isEmpty()) return true;
    static std::string texto;
    texto = m.join(u'\n').toStdString();
    st.SkipWithError(texto.c_str());
    return false;
}

// The shipped template of that name, else the bench's own.
QString Modelo(const QString& nome)
{
    if (QFile::exists(gPasta + nome)) return gPasta + nome;
    const QString proprio = QStringLiteral(LV_BENCH_MODELOS) + nome;
    QFile::copy(proprio, gPasta + nome);
    return gPasta + nome;
}

void Contracheque(TADMemTable& ds, int linhas)
{
    for (const char* c : {"MATRICULA", "ANO", "MES", "ID_ITEM"}) ds.AddField(QString::fromLatin1(c), ftInteger);
    for (const char* c : {"ID_RUBRICA", "DE_RUBRICA", "DC", "TRIBUTACAO", "NO_EMPREGADO"}) ds.AddField(QString::fromLatin1(c), ftString, 80);
    ds.AddField(QStringLiteral("VR_RUBRICA"), ftFloat);
    ds.AddField(QStringLiteral("SALARIO"), ftFloat);
    ds.AddField(QStringLiteral("DT_OPCAO_FGTS"), ftDate);
    for (const char* c : {"CTPS_NUMERO", "CTPS_SERIE", "DE_FUNCAO", "NO_EMPREGADOR", "CPF_EMPREGADOR", "MSG_EMPREGADO",
                          "MSG_EMPREGADOR"})
        ds.AddField(QString::fromLatin1(c), ftString, 200);
    for (const char* c : {"VR_BASE_INSS", "VR_BASE_FGTS", "VR_BASE_IRRF", "VR_FGTS"}) ds.AddField(QString::fromLatin1(c), ftFloat);
    ds.AddField(QStringLiteral("QT_DEPENDENTES"), ftInteger);
    ds.CreateDataSet();
    for (int i = 0; i < linhas; ++i) {
        ds.Append();
        ds.FieldByName(QStringLiteral("MATRICULA"))->SetAsInteger(42);
        ds.FieldByName(QStringLiteral("ID_ITEM"))->SetAsInteger(i + 1);
        ds.FieldByName(QStringLiteral("ID_RUBRICA"))->SetAsString(QStringLiteral("1.%1").arg(i + 1, 3, 10, QChar(u'0')));
        ds.FieldByName(QStringLiteral("DE_RUBRICA"))->SetAsString(QStringLiteral("Rubrica de folha número %1").arg(i + 1));
        ds.FieldByName(QStringLiteral("DC"))->SetAsString(i % 3 == 2 ? QStringLiteral("D") : QStringLiteral("C"));
        ds.FieldByName(QStringLiteral("VR_RUBRICA"))->SetAsFloat(100.0 * (i + 1) + 0.25);
        ds.FieldByName(QStringLiteral("NO_EMPREGADO"))->SetAsString(QStringLiteral("Maria das Dores da Silva"));
        ds.FieldByName(QStringLiteral("NO_EMPREGADOR"))->SetAsString(QStringLiteral("José Araújo Neto"));
        ds.FieldByName(QStringLiteral("CPF_EMPREGADOR"))->SetAsString(QStringLiteral("52998224725"));
        ds.FieldByName(QStringLiteral("DE_FUNCAO"))->SetAsString(QStringLiteral("Empregada doméstica"));
        ds.FieldByName(QStringLiteral("VR_BASE_INSS"))->SetAsFloat(2500);
        ds.FieldByName(QStringLiteral("VR_BASE_IRRF"))->SetAsFloat(2300.5);
        ds.Post();
    }
}

void ResumoFolha(TADMemTable& ds, int empregados)
{
    ds.AddField(QStringLiteral("MATRICULA"), ftInteger);
    ds.AddField(QStringLiteral("NOME"), ftString, 60);
    ds.AddField(QStringLiteral("CPF"), ftString, 14);
    const char* valores[] = {"CREDITOS_SALARIO", "DEBITOS_SALARIO", "LIQUIDO_SALARIO", "CREDITOS_DECIMO", "DEBITOS_DECIMO",
                             "LIQUIDO_DECIMO", "CREDITOS_FERIAS", "DEBITOS_FERIAS", "LIQUIDO_FERIAS", "CREDITOS_RESCISAO",
                             "DEBITOS_RESCISAO", "LIQUIDO_RESCISAO", "CREDITOS_VALE_TRANSPORTE", "DEBITOS_VALE_TRANSPORTE",
                             "LIQUIDO_VALE_TRANSPORTE"};
    for (const char* c : valores) ds.AddField(QString::fromLatin1(c), ftFloat)->DisplayFormat = QStringLiteral("#,##0.00");
    ds.CreateDataSet();
    for (int i = 0; i < empregados; ++i) {
        QVariantList v{i + 1, QStringLiteral("Empregado de número %1 da Silva").arg(i + 1), QStringLiteral("529.982.247-25")};
        for (int k = 0; k < 15; ++k) v << (k % 3 == 2 ? 1234.56 * (i % 7 + 1) : 2345.67 + i + k);
        ds.AppendRecord(v);
    }
}

void ContrachequeUmaPagina(benchmark::State& st)
{
    TADMemTable ds;
    Contracheque(ds, 20);
    const QString modelo = Modelo(QStringLiteral("ContrachequeSalarios.fr3"));
    const QString pdf = gPasta + QStringLiteral("contracheque.pdf");
    rk::Report r;
    r.bindDataset(QStringLiteral("frxDBContrachequeSalarios"), &ds);
    int paginas = 0;
    for (auto _ : st) {
        r.loadFromFile(modelo);
        r.setText(QStringLiteral("Referencia"), QStringLiteral("Março / 2024"));
        r.setText(QStringLiteral("CTPS"), QStringLiteral("1234567 Série 00012"));
        r.setText(QStringLiteral("SalarioContratual"), QStringLiteral("  2.500,00"));
        r.setPlain(QStringLiteral("TextoRecibo"), QStringLiteral("Recebi a importância discriminada neste recibo.\r\n"
                                                                 "(dois mil e quinhentos reais)"));
        r.prepare();
        rk::EscrevePdf(r.paginas(), pdf, {QStringLiteral("ContrachequeSalarios"), QStringLiteral("Larivesco")});
        paginas = r.pageCount();
    }
    st.counters["paginas"] = paginas;
}
BENCHMARK(ContrachequeUmaPagina)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void ResumoFolha500(benchmark::State& st)
{
    TADMemTable ds;
    ResumoFolha(ds, int(st.range(0)));
    const QString modelo = Modelo(QStringLiteral("ResumoFolha.fr3"));
    const QString pdf = gPasta + QStringLiteral("resumo.pdf");
    rk::Report r;
    r.bindDataset(QStringLiteral("frxDBResumoFolha"), &ds);
    int paginas = 0;
    for (auto _ : st) {
        r.loadFromFile(modelo);
        r.setText(QStringLiteral("No_Empregador"), QStringLiteral("José Araújo Neto"));
        r.setText(QStringLiteral("Mes_Ref"), QStringLiteral("Março"));
        r.setPlain(QStringLiteral("Ano_Ref"), QStringLiteral("2024"));
        r.prepare();
        rk::EscrevePdf(r.paginas(), pdf, {QStringLiteral("ResumoFolha"), QStringLiteral("Larivesco")});
        paginas = r.pageCount();
    }
    st.counters["paginas"] = paginas;
}
BENCHMARK(ResumoFolha500)->Arg(500)->ArgName("empregados")->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)
    ->ReportAggregatesOnly(true);

// A database of the program's own schema in the bench folder, with one employee
// and the salary processing of March 2024: 17 items and the three totals.
TfDAC& BancoContracheque()
{
    static TfDAC* dac = [] {
        QDir::setCurrent(gPasta);
        QDir().mkpath(gPasta + QStringLiteral("bin"));
        QDir().mkpath(gPasta + QStringLiteral("Database"));
        SubstituiPastaExecutavel(gPasta + QStringLiteral("bin/"));
        InicializaPastas();
        DefineUxPreferences();
        QFile f(ArquivoAnydac);
        f.open(QIODevice::WriteOnly);
        f.write("[Firebird]\nConnectionName=LARIVESCO\nServerType=embedded\n\n"
                "[LARIVESCO]\nDriverID=FB\nDatabase=Database/LARIVESCO.FDB\nSQLDialect=3\nCharacterSet=WIN1252\n\n"
                "[FB]\nBaseDriverID=FB\n");
        f.close();
        new TfxDACManager(QCoreApplication::instance());
        auto* d = new TfDAC(QCoreApplication::instance());
        if (!d->ADConnection->Connected()) qFatal("sem conexão");
        QStringList sqls{
            QStringLiteral("insert into EMPREGADOR (ID_EMPREGADOR, NOME, CPF) values (1, 'José Araújo Neto', '52998224725')"),
            QStringLiteral("insert into EMPREGADO (MATRICULA, NOME, ID_EMPREGADOR, ID_FUNCAO, DT_ADMISSAO, SITUACAO, "
                           "SALARIO) values (42, 'Maria das Dores da Silva', 1, 1, '01.02.2020', 'A', 2500)"),
            QStringLiteral("insert into SALARIO (MATRICULA, ANO, MES, VR_BASE_INSS, VR_BASE_FGTS, VR_BASE_IRRF, VR_FGTS, "
                           "QT_DEPENDENTES) values (42, 2024, 3, 2500, 2500, 2300.5, 200, 0)"),
        };
        for (int i = 1; i <= 20; ++i) {
            const bool total = i > 17;
            sqls << QStringLiteral("insert into CONTRACHEQUE_SALARIO (MATRICULA, ANO, MES, ID_ITEM, ID_RUBRICA, DESCRICAO, "
                                   "VR_RUBRICA, DC, TRIBUTACAO) values (42, 2024, 3, %1, '%2', 'Rubrica de folha número "
                                   "%1', %3, '%4', 'SSS')")
                        .arg(total ? 780 + i : i)
                        .arg(total ? QStringLiteral("8.00%1").arg(i - 17) : QStringLiteral("3.%1").arg(i, 3, 10, QChar(u'0')))
                        .arg(100.0 * i + 0.25)
                        .arg(i % 3 == 2 ? QStringLiteral("D") : QStringLiteral("C"));
        }
        d->StartUpdateTransaction();
        for (const QString& s : sqls) d->ComandoExecute(s, QStringLiteral("Update"));
        d->CommitUpdateTransaction();
        fDAC = d;
        return d;
    }();
    return *dac;
}

void ContrachequeSalariosDoModulo(benchmark::State& st)
{
    BancoContracheque();
    TfReports m;
    m.pubProgressoExportacao = false;
    const QString arquivo = gPasta + QStringLiteral("Work/contracheque_modulo");
    for (auto _ : st) {
        const QString r = m.ContrachequeSalarios(QStringLiteral("42"), QStringLiteral("2024"), QStringLiteral("3"), {},
                                                 arquivo, {}, true, false, false, false, false, 1, false);
        if (!SemMensagens(st)) break;
        if (r != arquivo + QStringLiteral(".pdf")) st.SkipWithError("o contracheque não foi gravado");
    }
    st.counters["paginas"] = m.frxReport.pageCount();
}
BENCHMARK(ContrachequeSalariosDoModulo)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// An employer with 500 employees, each with the salary payslip of March 2024, its
// household-guide row and a transport-voucher credit, beside the employee of
// BancoContracheque.
TfDAC& BancoResumo()
{
    TfDAC& dac = BancoContracheque();
    static const bool preparado = [&dac] {
        QStringList sqls{QStringLiteral("insert into EMPREGADOR (ID_EMPREGADOR, NOME, CPF) values (2, 'Ana Prado Lins', "
                                        "'39053344705')")};
        for (int i = 0; i < 500; ++i) {
            const int k = 1000 + i;
            sqls << QStringLiteral("insert into EMPREGADO (MATRICULA, NOME, ID_EMPREGADOR, ID_FUNCAO, DT_ADMISSAO, "
                                   "SITUACAO, SALARIO) values (%1, 'Empregado de número %1 da Silva', 2, 1, "
                                   "'01.02.2020', 'A', 2500)")
                        .arg(k)
                 << QStringLiteral("insert into SALARIO (MATRICULA, ANO, MES) values (%1, 2024, 3)").arg(k)
                 << QStringLiteral("insert into CONTRACHEQUE_SALARIO (MATRICULA, ANO, MES, ID_ITEM, ID_RUBRICA, "
                                   "VR_RUBRICA, DC) values (%1, 2024, 3, 800, '8.001', %2, 'C')")
                        .arg(k)
                        .arg(2500 + i)
                 << QStringLiteral("insert into CONTRACHEQUE_SALARIO (MATRICULA, ANO, MES, ID_ITEM, ID_RUBRICA, "
                                   "VR_RUBRICA, DC) values (%1, 2024, 3, 801, '8.002', 312.5, 'D')")
                        .arg(k)
                 << QStringLiteral("insert into VALE_TRANSPORTE (MATRICULA, ID_MOVIMENTO, DATA, QUANTIDADE, "
                                   "VR_UNITARIO, DC) values (%1, 1, '05.03.2024', 22, 4.4, 'C')")
                        .arg(k)
                 << QStringLiteral("insert into SIMPLES (MATRICULA, ANO, MES, ID_REFERENCIA, VR_BASE_INSS, "
                                   "VR_BASE_FGTS, VR_INSS_EMPREGADO, VR_INSS_EMPREGADOR, VR_SAT, VR_FGTS, VR_IC_FGTS, "
                                   "VR_IRRF, VR_SALARIO_FAMILIA) values (%1, 2024, 3, 10, %2, %2, 187.5, 200, 20, "
                                   "200, 80, 0, 0)")
                        .arg(k)
                        .arg(2500 + i);
        }
        dac.StartUpdateTransaction();
        for (const QString& s : sqls) dac.ComandoExecute(s, QStringLiteral("Update"));
        dac.CommitUpdateTransaction();
        return true;
    }();
    Q_UNUSED(preparado);
    return dac;
}

QString ResumoDoModulo(TfReports& m, const QString& arquivo, const QString& formato)
{
    return m.ResumoFolha(QStringLiteral("2"), QStringLiteral("Ana Prado Lins"), QStringLiteral("2024"),
                         QStringLiteral("3"), QStringLiteral("39053344705"), {}, arquivo, formato, false, 1);
}

// The payroll summary of that employer: ten sums read per employee, the table
// filled and written as PDF (target: under 5 s).
void ResumoFolhaDoModulo(benchmark::State& st)
{
    BancoResumo();
    TfReports m;
    m.pubProgressoExportacao = false;
    const QString arquivo = gPasta + QStringLiteral("Work/resumo_folha_modulo");
    for (auto _ : st) {
        const QString r = ResumoDoModulo(m, arquivo, QStringLiteral("pdf"));
        if (!SemMensagens(st)) break;
        if (r != arquivo + QStringLiteral(".pdf")) st.SkipWithError("o resumo da folha não foi gravado");
    }
    st.counters["paginas"] = m.frxReport.pageCount();
}
BENCHMARK(ResumoFolhaDoModulo)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)
    ->ReportAggregatesOnly(true);

// The eSocial payroll summary of the same employer: per employee the month's
// guide rows, vacation, maternity, termination and 13th read, the table filled
// and written as PDF.
void ResumoESocialDoModulo(benchmark::State& st)
{
    BancoResumo();
    TfReports m;
    m.pubProgressoExportacao = false;
    const QString arquivo = gPasta + QStringLiteral("Work/resumo_esocial_modulo");
    for (auto _ : st) {
        const QString r = m.eSocial_ResumoFolha(QStringLiteral("2"), QStringLiteral("Ana Prado Lins"),
                                                QStringLiteral("2024"), QStringLiteral("3"),
                                                QStringLiteral("39053344705"), {}, arquivo, QStringLiteral("pdf"),
                                                false, 1);
        if (!SemMensagens(st)) break;
        if (r != arquivo + QStringLiteral(".pdf")) st.SkipWithError("o resumo do eSocial não foi gravado");
    }
    st.counters["paginas"] = m.frxReport.pageCount();
}
BENCHMARK(ResumoESocialDoModulo)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)
    ->ReportAggregatesOnly(true);

// Keeps a copy of the rows the module shows: its table is emptied once the
// document is out.
class CopiaLinhas : public rk::SeamRelatorio {
public:
    CopiaLinhas(TDataSet* AOrigem, TADMemTable* ADestino) : prvOrigem(AOrigem), prvDestino(ADestino) {}
    void Visualiza(const rk::PedidoVisualizacao&) override
    {
        for (int i = 0; i < prvOrigem->FieldCount(); ++i) {
            const TField* f = prvOrigem->Fields(i);
            prvDestino->AddField(f->FieldName(), f->DataType(), f->Size())->DisplayFormat = f->DisplayFormat;
        }
        prvDestino->CreateDataSet();
        for (prvOrigem->First(); !prvOrigem->Eof(); prvOrigem->Next()) {
            QVariantList v;
            for (int i = 0; i < prvOrigem->FieldCount(); ++i) v << prvOrigem->Fields(i)->Value();
            prvDestino->AppendRecord(v);
        }
    }
    bool Imprime(const rk::PedidoImpressao&) override { return false; }

private:
    TDataSet* prvOrigem;
    TADMemTable* prvDestino;
};

// The same summary both ways in turn: through the module from the database, and
// through the engine alone over the very rows the module read, with the same
// template and variables. Both must lay out the same pages, else the ratio would
// compare different work. Counters: modulo_ms, motor_ms and razao (module/engine).
void ResumoFolhaModuloEMotor(benchmark::State& st)
{
    BancoResumo();
    TfReports m;
    m.pubProgressoExportacao = false;
    TADMemTable linhas;
    {
        CopiaLinhas copia(m.cdsResumoFolha, &linhas);
        rk::DefineSeamRelatorio(&copia);
        ResumoDoModulo(m, {}, QStringLiteral("frx"));
        rk::DefineSeamRelatorio(nullptr);
    }
    const QString modelo = m.frxReport.fileName();
    const QString arquivoModulo = gPasta + QStringLiteral("Work/resumo_folha_par");
    const QString pdfMotor = gPasta + QStringLiteral("resumo_motor.pdf");
    rk::Report r;
    r.bindDataset(QStringLiteral("frxDBResumoFolha"), &linhas);
    using Relogio = std::chrono::steady_clock;
    auto ms = [](Relogio::duration d) { return std::chrono::duration<double, std::milli>(d).count(); };
    double modulo = 0, motor = 0;
    static int vez = 0;
    const int ordens[2][2] = {{0, 1}, {1, 0}};
    for (auto _ : st) {
        // Alternated, so that a change of the machine's load weighs on both.
        for (int lado : ordens[vez++ % 2]) {
            const Relogio::time_point t0 = Relogio::now();
            if (lado == 0) {
                if (ResumoDoModulo(m, arquivoModulo, QStringLiteral("pdf")) != arquivoModulo + QStringLiteral(".pdf"))
                    st.SkipWithError("o resumo da folha não foi gravado");
                modulo += ms(Relogio::now() - t0);
            } else {
                r.loadFromFile(modelo);
                r.setText(QStringLiteral("No_Empregador"), QStringLiteral("Ana Prado Lins"));
                r.setPlain(QStringLiteral("Ano_Ref"), QStringLiteral("2024"));
                r.setText(QStringLiteral("Mes_Ref"), NomeMes(3, false));
                linhas.First();
                r.prepare();
                rk::EscrevePdf(r.paginas(), pdfMotor, {QStringLiteral("ResumoFolha"), QStringLiteral("Larivesco")});
                motor += ms(Relogio::now() - t0);
            }
        }
        if (!SemMensagens(st)) break;
        const rk::Preparado& a = m.frxReport.paginas();
        const rk::Preparado& b = r.paginas();
        if (a.Paginas() != b.Paginas() || a.HtmlCorpo() != b.HtmlCorpo() ||
            a.HtmlCabecalhoMarcado() != b.HtmlCabecalhoMarcado() || a.HtmlRodapeMarcado() != b.HtmlRodapeMarcado()) {
            st.SkipWithError("o módulo e o motor não fizeram as mesmas páginas");
            break;
        }
    }
    const double n = double(std::max<benchmark::IterationCount>(st.iterations(), 1));
    st.counters["linhas"] = linhas.RecordCount();
    st.counters["paginas"] = r.pageCount();
    st.counters["modulo_ms"] = modulo / n;
    st.counters["motor_ms"] = motor / n;
    st.counters["razao"] = motor > 0 ? modulo / motor : 0;
}
BENCHMARK(ResumoFolhaModuloEMotor)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The report module's preview and print dialogs need widgets.
    QApplication app(argc, argv);
    // LV_BENCH_PASTA keeps the written documents for a look.
    QTemporaryDir tmp;
    gPasta = qEnvironmentVariableIsSet("LV_BENCH_PASTA") ? qEnvironmentVariable("LV_BENCH_PASTA") : tmp.path();
    if (!gPasta.endsWith(u'/')) gPasta += u'/';
    QDir().mkpath(gPasta);
    rk::GravaModelosFaltantes(gPasta);
    plat::SeamRoteirizada seam;
    gSeam = &seam;
    plat::DefineSeam(&seam);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    plat::DefineSeam(nullptr);
    return 0;
}
