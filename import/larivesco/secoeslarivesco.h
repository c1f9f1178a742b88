#pragma once
#include <QList>
#include <QString>
#include <functional>

class TImportacaoLarivesco;
class TLinhaLarivesco;
struct PagamentoLarivesco;

// A section of the older product's export and how its rows are imported. The
// driver tests the sections in their order on every pass over the file; a header
// no importer was registered for is read as an unknown line.
struct SecaoLarivesco {
    QString Cabecalho;       // "[EMPREGADO]"
    int Ordem = 0;           // position in the driver's order
    QString LinhaLog;        // "Importando EMPREGADO..."
    QString MensagemFalha;   // "Erro ao importar EMPREGADO!"
    // Rows whose field 1 is no employee of the database, or not the filtered one,
    // are skipped before ImportaLinha sees them.
    bool ConfereEmpregado = true;
    // With an employee filter the section is read past whole, with no log line.
    bool IgnoradaComFiltro = false;
    // Imports one row; true when it counts as imported.
    std::function<bool(const TLinhaLarivesco&, TImportacaoLarivesco&)> ImportaLinha;
    // After the section's last row (optional).
    std::function<void(TImportacaoLarivesco&)> Conclui;
    // After the file's last section, before the commit (optional): for what
    // depends on rows that sections later in the file may bring.
    std::function<void(TImportacaoLarivesco&)> ConcluiImportacao;
    // A payment section: the table of its payments, the columns after the employee
    // that key them (as the record of lines keeps them), the last field its record
    // keeps, and the payments a line brings, read without writing: what tells a
    // stored payment from one processed here.
    QString TabelaPagamento;
    QStringList ChavePagamento;
    int UltimoCampo = 0;
    std::function<QList<PagamentoLarivesco>(const TLinhaLarivesco&)> LePagamentos;
};

// The 24 sections the export may hold, in the driver's order, with their log
// lines and failure messages and no importer.
const QList<SecaoLarivesco>& SecoesConhecidasLarivesco();

// Registers the importer of a section: Ordem, LinhaLog and MensagemFalha left
// empty are taken from the known section of the same header. Replaces an earlier
// registration of that header.
void RegistraSecaoLarivesco(SecaoLarivesco secao);
// The sections with an importer, in the driver's order. The first call registers
// the program's own (RegistraSecoesLarivesco).
const QList<SecaoLarivesco>& SecoesLarivesco();

// Registers the program's section importers; each group of sections adds its
// call here.
void RegistraSecoesLarivesco();
