#pragma once
#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

class TImportacaoLarivesco;
class TLinhaLarivesco;

// The payslip lines the sections of the older product's export rebuild (vacation,
// salary, 13th salary, termination): each section gives its table of items and
// this writes the lines that apply, numbered by the section's item counter.

// One item of a section's payslip table.
struct ItemContracheque {
    QString Rubrica;         // "1.002"
    double Valor = 0;
    bool Escreve = true;     // the item's condition
    QString DC;              // "C" or "D"
    QString Tributacao;      // "SSS": INSS, IRRF and FGTS incidence
    double Quantidade = 0;
    QString Complemento;     // after the pay item's description: " (10 dias)"
};

// A line that depends on a field is written unless the field's text is exactly
// "0"; `vazioEhZero` for the fields whose empty text counts as "0".
bool CampoDiferenteDeZero(const TLinhaLarivesco& linha, int campo, bool vazioEhZero = false);

// Writes the lines of one payslip: `tabela` is the lines' table, `chave` the
// columns and values that come before ID_ITEM in its key and `outras` columns
// outside the key that every line carries (MES of CONTRACHEQUE_DECIMO).
class TContrachequeLarivesco {
public:
    TContrachequeLarivesco(TImportacaoLarivesco& imp, const QString& secao, const QString& tabela,
                           const QList<QPair<QString, QVariant>>& chave,
                           const QList<QPair<QString, QVariant>>& outras = {});

    // The item counter of a section: restarted whenever field 1 differs from the
    // previous row's, skipped rows included. So each row goes through this first;
    // it then applies the employee check and filter: true when the row is imported.
    static bool ConfereLinha(TImportacaoLarivesco& imp, const QString& secao, const TLinhaLarivesco& linha);
    // After the section's last row: its next occurrence in the file numbers from 1.
    static void EncerraSecao(TImportacaoLarivesco& imp, const QString& secao);

    // To be called after writing ANALITICO: the movement lines read for the
    // payslips are read again.
    static void EsqueceAnaliticos(TImportacaoLarivesco& imp);

    // Deletes the lines the payslip already has, so a row replaces its payslip
    // and no line of an earlier import stays beside the new ones.
    void Apaga();
    // The items whose condition holds, in order, with the pay item's description.
    void Escreve(const QList<ItemContracheque>& itens);
    // One line per movement of the employee in ANALITICO whose pay item is of
    // `grupo` ("3" credits, "4" debits), with its history as description, its
    // amount to the cent and its incidence; only those dated in the month when
    // `ano` and `mes` are given (mes 1 to 12, or the row fails).
    void EscreveAnaliticos(qint64 matricula, const QString& grupo, const QString& dc, int ano = 0, int mes = 0);
    // The same for the movements dated from `inicio` to `fim`, by date and
    // movement; gives the sum of the amounts written.
    double EscreveAnaliticosPeriodo(qint64 matricula, const QString& grupo, const QString& dc, double inicio,
                                    double fim);

private:
    void EscreveLinha(const QString& rubrica, const QString& descricao, double valor, double quantidade,
                      const QString& dc, const QString& tributacao);

    TImportacaoLarivesco& prvImp;
    QString prvSecao;
    QString prvTabela;
    QStringList prvColunas;
    QVariantList prvChave;
    QStringList prvColunasOutras;
    QVariantList prvOutras;
    QString prvInsercao;       // the statement that writes a line
    QString prvInsercaoNova;   // the same once Apaga left the payslip empty
    QString prvChaveContador;  // the section's item counter in the run's state
};
