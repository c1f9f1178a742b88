#pragma once
#include <QList>
#include <QString>
#include <map>

// A spreadsheet the program writes cell by cell (time cards, salary changes, the
// vacation survey): one named sheet, a few registered cell formats, text cells and
// formatted blank cells by 1-based row and column, column widths. Nothing touches
// the disk until Grava.
class TPlanilha {
public:
    enum class Alinhamento { Padrao, Esquerda, Direita, Centro };
    struct TFormato {
        double Fonte = 0;            // points; 0 keeps the default
        QString Fundo;               // solid fill as RGB, "95B3D7"; empty none
        Alinhamento Alinha = Alinhamento::Padrao;
        bool Texto = false;          // the text number format "@"
        bool Borda = false;          // a thin line around the cell
        QString FormatoNumero;       // "#,##0.00" for number cells; empty none
    };

    explicit TPlanilha(const QString& nomeAba);

    // The index to give the cells.
    int RegistraFormato(const TFormato& f);
    void Texto(int linha, int coluna, const QString& texto, int formato = -1);
    void Vazia(int linha, int coluna, int formato);
    void Numero(int linha, int coluna, double valor, int formato = -1);
    void LarguraColuna(int coluna, double largura);

    // Writes the file, replacing one of that name only once the new one is whole;
    // raises a Portuguese error naming the path and why when it cannot be written
    // ("...: não há espaço livre no disco."), the old file untouched.
    void Grava(const QString& caminho) const;

    // What a cell holds (tests and callers that read back what they wrote).
    QString TextoCelula(int linha, int coluna) const;

private:
    struct TCelula {
        QString Texto;
        bool Vazia = false;
        int Formato = -1;
        bool EhNumero = false;
        double Valor = 0;
    };
    QString prvAba;
    QList<TFormato> prvFormatos;
    std::map<std::pair<int, int>, TCelula> prvCelulas;
    std::map<int, double> prvLarguras;
};
