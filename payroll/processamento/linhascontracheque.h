#pragma once
#include "core/dados/dataset.h"
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class TfxDAC;

// The payslip line set of a processing window (cdsData): one row per line, kept in
// ID order, with the fields every window shows, saves and prints:
//   ID          integer   line number (the set's index)
//   ID_RUBRICA  text 5    pay-item code, "1.001"
//   DESCRICAO   text 80   the pay item's text with the builder's qualifier
//   VALOR       float     amount of the line
//   QUANTIDADE  float     days, hours or quotas; 0 when none
//   DC          text 1    "C" credit, "D" debit
//   TRIBUTACAO  text 3    INSS, IRRF and FGTS incidence, "S"/"N" each; "---" informative
//
// A builder (a calculation class, no widget involved) appends lines in order: the
// counter goes up by one before each line, so consecutive lines get consecutive
// numbers. It starts at 100 after Limpa; IniciaNumeracao moves it to another range
// (registered credits 200, debits 300, registered debits 400, salary advances 600).
// The three totals lines take fixed numbers after everything else: 800-802 for the
// salary and 13th salary, 900-902 for vacation and termination.
//
// Lines read their pay item from RUBRICA through the data module given at
// construction, on the read transaction.

// One line as the set holds it.
struct TLinhaContracheque {
    int Id = 0;
    QString Rubrica;
    QString Descricao;
    double Valor = 0;
    double Quantidade = 0;
    QString DC;
    QString Tributacao;
};

// DC of a totals line: 8.001 (credits) and 8.003 (net) are "C", or "D" when the
// amount is negative; 8.002 (debits) is "D", or "C" when it is negative.
QString DCTotal(const QString& rubrica, double valor);

// The preview columns of one line: ID_RUBRICA, DESCRICAO, credit, debit (amounts
// "%18.2n", 0 in the other column), then the three incidence letters (each empty
// when TRIBUTACAO is shorter). The history windows show saved payslips the same way.
QStringList ColunasVisaoPrevia(const TLinhaContracheque& l);

class TLinhasContracheque {
public:
    // primeiroTotal: the number of the first totals line (800 or 900).
    TLinhasContracheque(TfxDAC& dac, int primeiroTotal);
    ~TLinhasContracheque();
    TLinhasContracheque(const TLinhasContracheque&) = delete;
    TLinhasContracheque& operator=(const TLinhasContracheque&) = delete;

    // Closes the set and creates it again, empty, indexed by ID. Throws
    // Exception "Erro ao criar cdsData!" when that fails.
    void Cria();
    // Removes every line and puts the counter back before 100.
    void Limpa();
    // Forgets the pay items read so far: a run or a preview reads each one once, and
    // the next one sees the user's changes to them.
    void EsqueceRubricas() { prvRubricas.clear(); }

    // The data set itself (a grid or a save walks it); read in ID order.
    TDataSet* DataSet() const { return prvDados.get(); }
    int PrimeiroTotal() const { return prvPrimeiroTotal; }

    // The next line gets number `primeiro`.
    void IniciaNumeracao(int primeiro) { prvContador = primeiro - 1; }
    // The number of the last line appended by the counter.
    int Contador() const { return prvContador; }

    // Appends a line of a pay item: code and text from its RUBRICA row, the text
    // being prefixo + the pay item's DESCRICAO + sufixo (cut to 80 characters);
    // TRIBUTACAO is `tributacao` when given, else the pay item's own IC_INSS, IC_IRRF
    // and IC_FGTS. A code missing from RUBRICA keeps the code given, with only the
    // prefix and suffix as its text.
    void Adiciona(const QString& rubrica, double valor, double quantidade, const QString& dc,
                  const QString& sufixo = {}, const QString& tributacao = {}, const QString& prefixo = {});
    // Appends a line whose text and letters the builder fixes (no look-up).
    void AdicionaTexto(const QString& rubrica, const QString& descricao, double valor, double quantidade,
                       const QString& dc, const QString& tributacao);
    // Sets the amount of line `id`; a line left at 0 is removed. Nothing happens
    // when there is no such line.
    void DefineValor(int id, double valor);
    // The three totals lines 8.001, 8.002 and 8.003 at their fixed numbers, with
    // QUANTIDADE 0, TRIBUTACAO "---" and DC by DCTotal.
    void AdicionaTotais(double creditos, double debitos, double liquido);

    // Every line, in ID order.
    std::vector<TLinhaContracheque> Linhas() const;
    // The preview columns of each line in ID order: ID_RUBRICA, DESCRICAO, credit,
    // debit (amounts "%18.2n", 0 in the other column), then the three incidence
    // letters (each empty when TRIBUTACAO is shorter).
    QList<QStringList> LinhasVisaoPrevia() const;

private:
    void Acrescenta(int id, const QString& rubrica, const QString& descricao, double valor, double quantidade,
                    const QString& dc, const QString& tributacao);

    TfxDAC& prvDac;
    int prvPrimeiroTotal;
    int prvContador = 99;
    std::unique_ptr<TADMemTable> prvDados;
    QHash<QString, QString> prvRubricas;   // code -> the RUBRICA row's answer
};
