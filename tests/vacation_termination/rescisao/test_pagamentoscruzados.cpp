#include "areamdi.h"
#include "gravadorrelatorios.h"
#include "processamentojanela.h"
#include "testutil.h"
#include "vidalaboral.h"
#include "core/base/datas.h"
#include "core/base/numeros.h"
#include "payroll/janelas/uhistoricofolha.h"
#include "payroll/janelas/uprocessardecimo.h"
#include "payroll/janelas/uprocessarsalario.h"
#include "vacation_termination/ferias/processarferias.h"
#include "vacation_termination/rescisao/janelas/processarrescisao.h"
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>

// Two windows (two workstations on one server database) pay the same employee at
// once: each window has its own data module, so its own attachment. One run has
// calculated the employee and not yet saved him when the other one processes him
// from start to end: the first run's save finds the other's payment and leaves
// the employee out, naming him and that payment in its log, and goes on with the
// next one. Nothing of it is written for him, no row and no document.
//
// Employees admitted 01/01/2024 earning 1.518,00 since (employer 1 of the shared
// fixture). November 2025: the salary pays 1.001 1.518,00; the vacation of 30 days
// from 01/11/2025 (period 2024) 1.002 1.518,00 + 1.003 506,00 = 2.024,00; the
// termination on 15/11/2025 a 15-day balance, 1.050 759,00; the 13th's first
// instalment in November half the salary, 1.006 759,00.

namespace {

using janela_teste::Processa;

enum class TPagamento { Salario, Decimo, Ferias, Rescisao };

TDateTime Periodo() { return EncodeDate(2024, 1, 1); }
TDateTime InicioFerias() { return EncodeDate(2025, 11, 1); }
TDateTime Rescisao() { return EncodeDate(2025, 11, 15); }

using Empregados = QList<QPair<int, QString>>;

void PrimeiraParcela(TfProcessarDecimo* f) { f->rbPrimeiraParcela->setChecked(true); }
void SegundaParcela(TfProcessarDecimo* f) { f->rbSegundaParcela->setChecked(true); }

// Runs the ticked rows and closes the window; the log.
QString ExecutaEFecha(TfProcessamento* f)
{
    QTest::mouseClick(f->btnProcessar, Qt::LeftButton);
    Processa();
    const QString log = f->memProcessamento->toPlainText();
    delete f;
    return log;
}

// The window of the payment with the employees listed and ticked, not yet run.
TfProcessamento* Abre(TPagamento p, const Empregados& empregados)
{
    QStringList nomes;
    for (const auto& e : empregados) nomes << e.second;
    switch (p) {
    case TPagamento::Salario:
        return janela_teste::AbreNoMes<TfProcessarSalario>(11, 2025, nomes);
    case TPagamento::Decimo:
        return janela_teste::AbreNoMes<TfProcessarDecimo>(11, 2025, nomes, PrimeiraParcela);
    case TPagamento::Ferias:
        return janela_teste::ListaFerias(empregados, Periodo(), InicioFerias());
    case TPagamento::Rescisao: {
        TfProcessarRescisao* f = janela_teste::IncluiRescisao(empregados.first().first, Rescisao());
        for (const auto& e : empregados.mid(1)) janela_teste::IncluiNaRescisao(f, e.first, Rescisao());
        f->Lista().SelecionaTodos(true);
        return f;
    }
    }
    return nullptr;
}

// A figure the window shows once the employee is calculated, before it saves him.
QLineEdit* Calculado(TfProcessamento* f, TPagamento p)
{
    switch (p) {
    case TPagamento::Salario: return static_cast<TfProcessarSalario*>(f)->edVrGPSMes;
    case TPagamento::Decimo: return static_cast<TfProcessarDecimo*>(f)->edQtAvos;
    case TPagamento::Ferias: return static_cast<TfProcessarFerias*>(f)->edVrGPS;
    case TPagamento::Rescisao: return static_cast<TfProcessarRescisao*>(f)->edVrGPS;
    }
    return nullptr;
}

// How the log names the payment that got there first.
QString Descricao(TPagamento p)
{
    switch (p) {
    case TPagamento::Salario: return "o salário de 11/2025";
    case TPagamento::Decimo: return "a 1ª parcela do 13º salário de 2025";
    case TPagamento::Ferias: return "as férias de 01/11/2025 a 30/11/2025";
    case TPagamento::Rescisao: return "a rescisão de 15/11/2025";
    }
    return {};
}

class PagamentosCruzados : public VidaLaboralJanelas {
protected:
    double Soma(const QString& sql) { return ArredondaValor(dac->ComandoSelectDbl(sql, "Default"), 2); }
    // Per case i, "Ana i" (100 + 2i), processed by both windows, and "Bia i"
    // (101 + 2i), after her in the first window's list: 1.518,00 from 2024.
    void RegistraAnasEBias(int casos)
    {
        QStringList empregados;
        for (int i = 0; i < casos; ++i) {
            const QByteArray ana = QStringLiteral("Ana %1").arg(i).toUtf8();
            const QByteArray bia = QStringLiteral("Bia %1").arg(i).toUtf8();
            empregados += EmpregadoDesde2024(100 + 2 * i, ana.constData(), 1518, 0, nullptr) +
                          EmpregadoDesde2024(101 + 2 * i, bia.constData(), 1518, 0, nullptr);
        }
        Executa(empregados);
    }
    int Conta(const QString& sql) { return dac->ComandoSelectInt(sql, "Default"); }

    // What the payment pays, from its stored lines.
    double Pago(TPagamento p, int m)
    {
        const auto itens = [&](const char* tabela, const char* condicao, const char* rubricas) {
            return Soma(QStringLiteral("select coalesce(sum(VR_RUBRICA), 0) from %1 where MATRICULA = %2 %3 and "
                                       "ID_RUBRICA in (%4)")
                            .arg(QLatin1String(tabela))
                            .arg(m)
                            .arg(QLatin1String(condicao), QLatin1String(rubricas)));
        };
        switch (p) {
        case TPagamento::Salario: return itens("CONTRACHEQUE_SALARIO", "and ANO = 2025 and MES = 11", "'1.001'");
        case TPagamento::Decimo: return itens("CONTRACHEQUE_DECIMO", "and ANO = 2025", "'1.006'");
        case TPagamento::Ferias:
            return itens("CONTRACHEQUE_FERIAS_X", "and ANO = 2025 and MES = 11", "'1.002', '1.003'");
        case TPagamento::Rescisao: return itens("VERBA_RESCISORIA", "", "'1.050'");
        }
        return 0;
    }

    // Every row the payments of the employee left, table by table and guide kind,
    // with his termination date.
    QString Registros(int m)
    {
        QStringList r;
        for (const char* t : {"SALARIO", "CONTRACHEQUE_SALARIO", "DECIMO", "CONTRACHEQUE_DECIMO", "FERIAS_X",
                              "CONTRACHEQUE_FERIAS_X", "RESCISAO", "VERBA_RESCISORIA"})
            r << QStringLiteral("%1 %2").arg(QLatin1String(t)).arg(
                     Conta(QStringLiteral("select count(*) from %1 where MATRICULA = %2").arg(QLatin1String(t)).arg(m)));
        for (const char* t : {"GPS", "DARF", "FGTS", "PENSAO", "SIMPLES"})
            r << QLatin1String(t) + u' ' +
                     dac->ComandoSelect(QStringLiteral("select list(ID_REFERENCIA, ',') from (select ID_REFERENCIA "
                                                       "from %1 where MATRICULA = %2 order by ID_REFERENCIA)")
                                            .arg(QLatin1String(t))
                                            .arg(m),
                                        "Default");
        r << dac->ComandoSelect(QStringLiteral("select coalesce(cast(DT_DEMISSAO as varchar(10)), '-') || SITUACAO "
                                               "from EMPREGADO where MATRICULA = %1")
                                    .arg(m),
                                "Default");
        return r.join(u'|');
    }

    // The other window processes the employee from start to end; its log.
    static QString ProcessaOutra(TPagamento p, int m, const QString& nome)
    {
        switch (p) {
        case TPagamento::Salario: return janela_teste::ProcessaNoMes<TfProcessarSalario>(11, 2025, {nome});
        case TPagamento::Decimo:
            return janela_teste::ProcessaNoMes<TfProcessarDecimo>(11, 2025, {nome}, PrimeiraParcela);
        case TPagamento::Ferias: return janela_teste::ProcessaFerias(m, nome, Periodo(), InicioFerias());
        case TPagamento::Rescisao: return janela_teste::RescindeSemJustaCausa(m, Rescisao());
        }
        return {};
    }
};

} // namespace

// Every pair of payments that can meet on one employee's month, in both orders:
// the first window is between its calculation and its save when the second one
// saves.
TEST_F(PagamentosCruzados, DoisPagamentosDoMesmoEmpregadoAoMesmoTempoSoUmGrava)
{
    struct Caso {
        const char* nome;
        TPagamento primeira, segunda;
    };
    const Caso casos[] = {
        // The vacation's days are paid by the salary that counts them.
        {"salário e férias", TPagamento::Salario, TPagamento::Ferias},
        {"férias e salário", TPagamento::Ferias, TPagamento::Salario},
        // The termination pays the month's balance.
        {"salário e rescisão", TPagamento::Salario, TPagamento::Rescisao},
        {"rescisão e salário", TPagamento::Rescisao, TPagamento::Salario},
        // The termination pays the vacation due and deducts the 13th paid.
        {"férias e rescisão", TPagamento::Ferias, TPagamento::Rescisao},
        {"rescisão e férias", TPagamento::Rescisao, TPagamento::Ferias},
        {"13º e rescisão", TPagamento::Decimo, TPagamento::Rescisao},
        {"rescisão e 13º", TPagamento::Rescisao, TPagamento::Decimo},
    };
    RegistraAnasEBias(int(std::size(casos)));
    AreaMdiTeste area;
    TGravadorRelatorios documentos;

    for (int i = 0; i < int(std::size(casos)); ++i) {
        const Caso& c = casos[i];
        SCOPED_TRACE(c.nome);
        const int ana = 100 + 2 * i, bia = 101 + 2 * i;
        const QString nomeAna = QStringLiteral("Ana %1").arg(i), nomeBia = QStringLiteral("Bia %1").arg(i);

        TfProcessamento* f = Abre(c.primeira, {{ana, nomeAna}, {bia, nomeBia}});
        ASSERT_TRUE(f);
        QString outra, depoisDaOutra;
        size_t documentosDaOutra = 0;
        bool cruzou = false;
        QLineEdit* calculado = Calculado(f, c.primeira);
        QObject::connect(calculado, &QLineEdit::textChanged, calculado, [&](const QString& texto) {
            if (cruzou || f->Calculo().prvMatricula != QString::number(ana) ||
                !texto.contains(QRegularExpression("[1-9]")))
                return;
            cruzou = true;
            const TDateTime hoje = Date();
            outra = ProcessaOutra(c.segunda, ana, nomeAna);
            DefineDataAtual(hoje);
            depoisDaOutra = Registros(ana);
            documentosDaOutra = documentos.chamadas.size();
        });
        QTest::mouseClick(f->btnProcessar, Qt::LeftButton);
        Processa();
        const QString log = f->memProcessamento->toPlainText();
        delete f;
        ASSERT_TRUE(cruzou);
        EXPECT_TRUE(SeamTeste().Mensagens().isEmpty()) << SeamTeste().Mensagens().join('|').toStdString();

        // The other window paid her.
        EXPECT_TRUE(outra.contains("1 empregado processado.")) << outra.toStdString();
        const double pago[] = {1518.00, 759.00, 2024.00, 759.00};
        EXPECT_DOUBLE_EQ(Pago(c.segunda, ana), pago[int(c.segunda)]);
        // This one left her out, saying why, and went on with the next.
        EXPECT_TRUE(log.contains(QStringLiteral("  %1 - %2: outra estação ou janela gravou %3 enquanto este "
                                                "pagamento era calculado; nada foi gravado para ele aqui: "
                                                "processe-o de novo")
                                     .arg(ana)
                                     .arg(nomeAna, Descricao(c.segunda))))
            << log.toStdString();
        EXPECT_TRUE(log.contains("1 empregado processado.")) << log.toStdString();
        EXPECT_DOUBLE_EQ(Pago(c.primeira, ana), 0);
        EXPECT_EQ(Registros(ana), depoisDaOutra);
        EXPECT_DOUBLE_EQ(Pago(c.primeira, bia), pago[int(c.primeira)]);
        // No document of hers after the other window's.
        for (size_t d = documentosDaOutra; d < documentos.chamadas.size(); ++d)
            EXPECT_NE(documentos.chamadas[d].Argumento("AMatricula"), QString::number(ana))
                << documentos.chamadas[d].metodo.toStdString();
    }
}

// Another workstation is saving her right now (it holds her row when this run's
// save comes): every window leaves her out, saying so, and goes on with the next;
// nothing of hers is written. The window's wait for the lock is set to none here.
TEST_F(PagamentosCruzados, OutraEstacaoSalvandoOEmpregadoAgora)
{
    const TPagamento pagamentos[] = {TPagamento::Salario, TPagamento::Decimo, TPagamento::Ferias,
                                     TPagamento::Rescisao};
    RegistraAnasEBias(int(std::size(pagamentos)));
    AreaMdiTeste area;
    TGravadorRelatorios documentos;

    for (int i = 0; i < int(std::size(pagamentos)); ++i) {
        SCOPED_TRACE(i);
        const int ana = 100 + 2 * i, bia = 101 + 2 * i;
        const QString nomeAna = QStringLiteral("Ana %1").arg(i);
        const QString antes = Registros(ana);

        TfProcessamento* f = Abre(pagamentos[i], {{ana, nomeAna}, {bia, QStringLiteral("Bia %1").arg(i)}});
        ASSERT_TRUE(f);
        f->fdm->ADUpdateTransaction->Options.LockTimeout = 0;
        TfxDAC outra;   // the other workstation, in the middle of its save
        outra.StartUpdateTransaction();
        outra.ComandoExecute(QStringLiteral("update EMPREGADO set SITUACAO = SITUACAO where MATRICULA = %1").arg(ana),
                             "Update");
        const size_t documentosAntes = documentos.chamadas.size();
        QTest::mouseClick(f->btnProcessar, Qt::LeftButton);
        Processa();
        const QString log = f->memProcessamento->toPlainText();
        delete f;
        outra.RollbackUpdateTransaction();
        EXPECT_TRUE(SeamTeste().Mensagens().isEmpty()) << SeamTeste().Mensagens().join('|').toStdString();

        EXPECT_TRUE(log.contains(QStringLiteral("  %1 - %2: sendo processado em outra estação de trabalho; nada foi "
                                                "gravado para ele aqui: processe-o de novo quando a outra estação "
                                                "terminar")
                                     .arg(ana)
                                     .arg(nomeAna)))
            << log.toStdString();
        EXPECT_TRUE(log.contains("1 empregado processado.")) << log.toStdString();
        EXPECT_EQ(Registros(ana), antes);
        EXPECT_GT(Pago(pagamentos[i], bia), 0);
        for (size_t d = documentosAntes; d < documentos.chamadas.size(); ++d)
            EXPECT_NE(documentos.chamadas[d].Argumento("AMatricula"), QString::number(ana))
                << documentos.chamadas[d].metodo.toStdString();
    }
}

// Another workstation holds the employee when "Excluir" in a history window is
// answered Yes (its wait for the lock set to none here): nothing is deleted, and
// the window says why instead of a bare failure.
TEST_F(PagamentosCruzados, ExcluirNoHistoricoComOEmpregadoEmOutraEstacao)
{
    Executa(EmpregadoDesde2024(100, "Ana", 1518, 0, nullptr) + EmpregadoDesde2024(101, "Bia", 1518, 0, nullptr) +
            EmpregadoDesde2024(102, "Caio", 1518, 0, nullptr) + EmpregadoDesde2024(103, "Davi", 1518, 0, nullptr));
    AreaMdiTeste area;
    TGravadorRelatorios documentos;
    janela_teste::ProcessaFerias(100, "Ana", Periodo(), InicioFerias());
    janela_teste::ProcessaNoMes<TfProcessarSalario>(10, 2025, {"Bia"});
    janela_teste::ProcessaNoMes<TfProcessarDecimo>(11, 2025, {"Caio"}, PrimeiraParcela);
    janela_teste::RescindeSemJustaCausa(103, Rescisao());
    SeamTeste().chamadas.clear();
    ASSERT_TRUE(SeamTeste().Mensagens().isEmpty()) << SeamTeste().Mensagens().join('|').toStdString();

    const auto semEspera = [](auto& janela) { janela.fdm->ADUpdateTransaction->Options.LockTimeout = 0; };
    const auto emOutraEstacao = [](int matricula) {
        return QStringLiteral("O empregado %1 está sendo processado em outra estação de trabalho: nada foi "
                              "excluído.\r\nExclua o registro de novo quando a outra estação terminar.")
            .arg(matricula);
    };
    struct Caso {
        const char* nome;
        int matricula;
        const char* tabela;
        std::function<QStringList()> exclui;
        QStringList perguntas = {"Excluir o registro?"};
    };
    const Caso casos[] = {
        {"férias", 100, "FERIAS_X",
         [&] {
             return janela_teste::ExcluiNoHistorico<TfHistoricoFerias>(
                 "MATRICULA;ANO;MES;FRACAO", {100, 2025, 11, 1}, std::function<void(TfHistoricoFerias&)>(semEspera));
         }},
        {"salário", 101, "SALARIO",
         [&] {
             return janela_teste::ExcluiNoHistorico<TfHistoricoSalarios>(
                 "MATRICULA;ANO;MES", {101, 2025, 10}, std::function<void(TfHistoricoSalarios&)>(semEspera));
         }},
        {"13º", 102, "DECIMO",
         [&] {
             return janela_teste::ExcluiNoHistorico<TfHistoricoDecimo>(
                 "MATRICULA;ID_PARCELA;ANO", {102, 1, 2025}, std::function<void(TfHistoricoDecimo&)>(semEspera));
         }},
        {"rescisão", 103, "RESCISAO",
         [&] {
             return janela_teste::ExcluiNoHistorico<TfHistoricoRescisoes>(
                 "MATRICULA", {103}, std::function<void(TfHistoricoRescisoes&)>(semEspera));
         },
         {"Excluir o registro?", "Excluir registro de aviso prévio, se houver?"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const QString onde = QStringLiteral(" where MATRICULA = %1").arg(c.matricula);
        const int antes = Conta(QStringLiteral("select count(*) from ") + QLatin1String(c.tabela) + onde);
        TfxDAC outra;   // the other workstation, in the middle of its save
        outra.StartUpdateTransaction();
        outra.ComandoExecute(QStringLiteral("update EMPREGADO set SITUACAO = SITUACAO where MATRICULA = %1")
                                 .arg(c.matricula),
                             "Update");
        const QStringList mensagens = c.exclui();
        outra.RollbackUpdateTransaction();
        EXPECT_EQ(mensagens, c.perguntas + QStringList{emOutraEstacao(c.matricula)});
        EXPECT_EQ(Conta(QStringLiteral("select count(*) from ") + QLatin1String(c.tabela) + onde), antes);
        EXPECT_EQ(antes, 1);
    }
}

// "Excluir" in a history window looks for a later payment that counted the row
// before it asks; another window may save one while the question is open. Answered
// Yes, the history looks again with the employee locked: nothing is deleted, and it
// names the payment to undo first.
TEST_F(PagamentosCruzados, ExcluirNoHistoricoDepoisDeUmPagamentoGravadoDuranteAPergunta)
{
    Executa(EmpregadoDesde2024(100, "Ana", 1518, 0, nullptr) + EmpregadoDesde2024(101, "Bia", 1518, 0, nullptr) +
            EmpregadoDesde2024(102, "Caio", 1518, 0, nullptr));
    AreaMdiTeste area;
    TGravadorRelatorios documentos;

    struct Caso {
        const char* nome;
        THistoricoFolha janela;
        const char* chave;
        QVariantList linha;
        const char* tabela;                      // the row's table
        std::function<QString()> outra;         // what the other window saves meanwhile; its log
        const char* impedimento;
    };
    const Caso casos[] = {
        // The month's salary counts the vacation in it.
        {"férias", THistoricoFolha::Ferias, "MATRICULA;ANO;MES;FRACAO", {100, 2025, 11, 1},
         "FERIAS_X where MATRICULA = 100",
         [] { return ExecutaEFecha(janela_teste::AbreNoMes<TfProcessarSalario>(11, 2025, {"Ana"})); },
         "Não é possível excluir as férias de 01/11/2025 a 30/11/2025: o salário de 11/2025 foi calculado sem os "
         "dias destas férias.\r\nExclua primeiro o salário de 11/2025 em \"Histórico Salários\" (botão "
         "\"Excluir\"). Nada foi excluído."},
        // The termination settles the contract from every payment made in it.
        {"salário", THistoricoFolha::Salarios, "MATRICULA;ANO;MES", {101, 2025, 10},
         "SALARIO where MATRICULA = 101",
         [] {
             TfProcessarRescisao* f = janela_teste::IncluiRescisao(101, Rescisao());
             f->Lista().SelecionaTodos(true);
             return ExecutaEFecha(f);
         },
         "Não é possível excluir o salário de 10/2025: a rescisão de 15/11/2025 acertou o contrato contando com "
         "este pagamento, e depois dela ele não pode ser processado de novo.\r\nExclua primeiro a rescisão de "
         "15/11/2025 em \"Histórico Rescisões\" (botão \"Excluir\"). Nada foi excluído."},
        // The second instalment deducts the advance.
        {"13º", THistoricoFolha::Decimo, "MATRICULA;ID_PARCELA;ANO", {102, 1, 2025}, "DECIMO where MATRICULA = 102",
         [] { return ExecutaEFecha(janela_teste::AbreNoMes<TfProcessarDecimo>(12, 2025, {"Caio"}, SegundaParcela)); },
         "Não é possível excluir a 1ª parcela do 13º salário de 2025: a 2ª parcela do 13º salário de 2025 "
         "descontou o adiantamento pago nesta.\r\nExclua primeiro a 2ª parcela do 13º salário de 2025 em "
         "\"Histórico Décimo Terceiro\" (botão \"Excluir\"). Nada foi excluído."},
    };
    janela_teste::ProcessaFerias(100, "Ana", Periodo(), InicioFerias());
    janela_teste::ProcessaNoMes<TfProcessarSalario>(10, 2025, {"Bia"});
    janela_teste::ProcessaNoMes<TfProcessarDecimo>(11, 2025, {"Caio"}, PrimeiraParcela);
    ASSERT_TRUE(SeamTeste().Mensagens().isEmpty()) << SeamTeste().Mensagens().join('|').toStdString();

    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        QString outra;
        SeamTeste().aoMostrar = [&](const plat::PedidoMensagem& p) {
            if (p.texto != "Excluir o registro?" || !outra.isEmpty()) return;
            const TDateTime hoje = Date();
            outra = c.outra();
            DefineDataAtual(hoje);
        };
        QStringList mensagens;
        switch (c.janela) {
        case THistoricoFolha::Salarios:
            mensagens = janela_teste::ExcluiNoHistorico<TfHistoricoSalarios>(c.chave, c.linha);
            break;
        case THistoricoFolha::Decimo:
            mensagens = janela_teste::ExcluiNoHistorico<TfHistoricoDecimo>(c.chave, c.linha);
            break;
        default:
            mensagens = janela_teste::ExcluiNoHistorico<TfHistoricoFerias>(c.chave, c.linha);
            break;
        }
        SeamTeste().aoMostrar = nullptr;
        EXPECT_TRUE(outra.contains("1 empregado processado.")) << outra.toStdString();
        EXPECT_EQ(mensagens, QStringList({"Excluir o registro?", QString::fromUtf8(c.impedimento)}));
        EXPECT_EQ(Conta(QStringLiteral("select count(*) from ") + QLatin1String(c.tabela) +
                        QStringLiteral(" and ANO = 2025")),
                  c.janela == THistoricoFolha::Decimo ? 2 : 1);
    }
}
