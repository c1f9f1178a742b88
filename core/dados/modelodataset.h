#pragma once
#include "core/dados/dataset.h"
#include <QAbstractTableModel>
#include <QPointer>

// Shows a data set in a grid: one column per visible field, titled by its display
// label, each cell the field's display text. Follows the data set's changes; with
// Editavel on, a cell edit is written to the row and posted at once.
class ModeloDataSet : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ModeloDataSet(TDataSet* dataSet = nullptr, QObject* pai = nullptr);

    void SetDataSet(TDataSet* dataSet);
    TDataSet* DataSet() const { return prvDataSet; }
    bool Editavel = false;

    // Field shown in a column, and the column of a field (-1 when hidden).
    TField* CampoDaColuna(int coluna) const;
    int ColunaDoCampo(const QString& nome) const;

    // Role giving the cell's value as stored (null as an invalid QVariant).
    static constexpr int ValorRole = Qt::UserRole + 1;

    int rowCount(const QModelIndex& pai = {}) const override;
    int columnCount(const QModelIndex& pai = {}) const override;
    QVariant data(const QModelIndex& indice, int papel = Qt::DisplayRole) const override;
    QVariant headerData(int secao, Qt::Orientation orientacao, int papel = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& indice) const override;
    bool setData(const QModelIndex& indice, const QVariant& valor, int papel = Qt::EditRole) override;

signals:
    // The data set's cursor moved to this row (-1 when there is none).
    void linhaAtualAlterada(int linha);

private:
    void Reconstroi();
    QPointer<TDataSet> prvDataSet;
    QVector<int> prvColunas;   // field index per column
};
