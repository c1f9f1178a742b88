#pragma once
#include "core/dados/dataset.h"
#include <QString>
#include <QHash>
#include <QSet>
#include <functional>
#include <memory>

class TfxDAC;

// The employee list of a processing window (cdsLista), kept in name order and, among
// namesakes, in registration order:
//   RecId      integer   running number of the row (hidden in the grid)
//   MATRICULA  integer   "Matrícula"
//   NOME       text 60   "Nome"
//   PROCESSAR  boolean   "Processar", the tick column
//   SITUACAO   text 1    "Situação": "A", "D" (deactivated) or "R" (terminated)
//   PROCESSADO boolean   processed by a run of the window (hidden in the grid)
// The vacation and termination lists add their columns with AdicionaCampo before
// Cria. No widget is involved: a run walks it, a test fills and reads it.

// Whether an employee read for the reference period enters the salary and 13th
// lists. dtDemissao 0 means not terminated. Unless incluirRescindidos, terminated
// and deactivated employees stay out; a termination before the period's first day
// keeps the employee out in any case.
bool EntraNaListaEmpregados(TDateTime dtDemissao, const QString& situacao, TDateTime dtIniRef,
                            bool incluirRescindidos);

// The employer key typed in a window as it may enter SQL: the whole number, or
// empty for anything else (blank, letters, a fraction), which means every employer.
QString ChaveEmpregador(const QString& texto);

class TListaEmpregados {
public:
    TListaEmpregados();
    ~TListaEmpregados();
    TListaEmpregados(const TListaEmpregados&) = delete;
    TListaEmpregados& operator=(const TListaEmpregados&) = delete;

    // A further column, added before Cria.
    TField* AdicionaCampo(const QString& nome, TFieldType tipo, int tamanho, const QString& rotulo);
    // Closes the list and creates it again, empty, indexed by NOME and MATRICULA. Throws
    // Exception "Erro ao criar cdsLista!" when that fails.
    void Cria();
    void Limpa();

    TDataSet* DataSet() const { return prvDados.get(); }

    // Builds the list of the salary and 13th windows: the employees admitted on or
    // before the period's last day, of the employer when idEmpregador is a whole
    // number (anything else means every employer), filtered by
    // EntraNaListaEmpregados, unticked; the cursor ends on the first row.
    void Monta(TfxDAC& dac, TDateTime dtIniRef, TDateTime dtFimRef, const QString& idEmpregador,
               bool incluirRescindidos);

    // Appends one unticked row; `extras` may fill the further columns before it is
    // posted.
    void Acrescenta(int matricula, const QString& nome, const QString& situacao,
                    const std::function<void(TDataSet&)>& extras = {});

    // Sets every row's PROCESSAR; the cursor stays on its row.
    void SelecionaTodos(bool marcado);
    // Walks from the first row and stops on the first whose NOME contains `parte`,
    // ignoring case: true. Without a match the walk ends past the last row, on it.
    bool Localiza(const QString& parte);

    // The current row was processed: its tick is cleared and it is marked, so that
    // the next run leaves it out unless it is ticked again.
    void MarcaProcessado();
    // Marks as processed the rows of those registrations (a payment of the period
    // already saved) and unmarks the others; ticks and the cursor stay.
    void DefineProcessados(const QSet<int>& matriculas);

    // Current row.
    QString Matricula() const;
    QString Nome() const;
    bool Marcado() const;
    bool Processado() const;

    // The ticks and the processed marks of the rows, by registration, to be put back
    // on a list built again for the same period.
    struct TMarcas {
        bool Marcado = false;
        bool Processado = false;
    };
    QHash<int, TMarcas> Marcas() const;
    void AplicaMarcas(const QHash<int, TMarcas>& marcas);

private:
    // Sets fields the grid may not edit; the cursor stays on its row.
    void GravaLinha(const std::function<void(TDataSet&)>& grava);
    // Runs `linha` on every row, from the first, with the grid detached; the cursor
    // comes back to its row.
    void PercorreLinhas(const std::function<void(TDataSet&)>& linha);

    std::unique_ptr<TADMemTable> prvDados;
    struct CampoExtra {
        QString Nome;
        TFieldType Tipo;
        int Tamanho;
        QString Rotulo;
    };
    std::vector<CampoExtra> prvExtras;
    int prvProximoRecId = 1;
};
