/*
 * Serves a TDataSet to Qt views through prvColunas, which maps each column to the index of a
 * visible field. SetDataSet builds the map and connects the signals; a change of structure or of
 * the set of rows rebuilds it inside a model reset, while a change to one row only emits
 * dataChanged. Cell values are not cached: data reads them from the data set on each call, and
 * setData writes back through the data set's current record.
 */
#include "modelodataset.h"

ModeloDataSet::ModeloDataSet(TDataSet* dataSet, QObject* pai) : QAbstractTableModel(pai)
{
    SetDataSet(dataSet);
}

void ModeloDataSet::SetDataSet(TDataSet* dataSet)
{
    // Without this the previous data set would go on resetting this model after it was replaced.
    if (prvDataSet) disconnect(prvDataSet, nullptr, this, nullptr);
    beginResetModel();
    prvDataSet = dataSet;
    prvColunas.clear();
    if (prvDataSet) {
        for (int i = 0; i < prvDataSet->FieldCount(); ++i)
            if (prvDataSet->Fields(i)->Visible) prvColunas << i;
        connect(prvDataSet, &TDataSet::estruturaAlterada, this, &ModeloDataSet::Reconstroi);
        connect(prvDataSet, &TDataSet::linhasAlteradas, this, &ModeloDataSet::Reconstroi);
        connect(prvDataSet, &TDataSet::linhaAlterada, this, [this](int linha) {
            // With no visible field the last column would be -1, which makes no valid index, so
            // nothing is emitted.
            if (linha >= 0 && !prvColunas.isEmpty())
                emit dataChanged(index(linha, 0), index(linha, int(prvColunas.size()) - 1));
        });
        connect(prvDataSet, &TDataSet::cursorMovido, this, &ModeloDataSet::linhaAtualAlterada);
        // The QPointer is already null when destroyed arrives, so only the map is left to empty;
        // the reset makes views drop their indexes.
        connect(prvDataSet, &QObject::destroyed, this, [this] {
            beginResetModel();
            prvColunas.clear();
            endResetModel();
        });
    }
    endResetModel();
}

void ModeloDataSet::Reconstroi()
{
    beginResetModel();
    prvColunas.clear();
    if (prvDataSet)
        for (int i = 0; i < prvDataSet->FieldCount(); ++i)
            if (prvDataSet->Fields(i)->Visible) prvColunas << i;
    endResetModel();
}

TField* ModeloDataSet::CampoDaColuna(int coluna) const
{
    if (!prvDataSet || coluna < 0 || coluna >= prvColunas.size()) return nullptr;
    return prvDataSet->Fields(prvColunas[coluna]);
}

int ModeloDataSet::ColunaDoCampo(const QString& nome) const
{
    if (!prvDataSet) return -1;
    const TField* f = prvDataSet->FindField(nome);
    // A hidden field is not in the map, and indexOf gives -1 for it. With fields 0 and 2 visible
    // the map is {0, 2}: field 2 is column 1, field 1 gives -1.
    return f ? int(prvColunas.indexOf(f->Index())) : -1;
}

int ModeloDataSet::rowCount(const QModelIndex& pai) const
{
    if (pai.isValid() || !prvDataSet || !prvDataSet->Active()) return 0;
    return prvDataSet->RecordCount();
}

int ModeloDataSet::columnCount(const QModelIndex& pai) const
{
    return pai.isValid() ? 0 : int(prvColunas.size());
}

QVariant ModeloDataSet::data(const QModelIndex& indice, int papel) const
{
    TField* f = CampoDaColuna(indice.column());
    if (!f || !indice.isValid()) return {};
    const QVariant v = prvDataSet->ValorEm(indice.row(), f->Index());
    switch (papel) {
    case Qt::DisplayRole: return f->TextoExibicao(v);
    case Qt::EditRole: return f->Texto(v);
    case ValorRole: return v;
    case Qt::TextAlignmentRole:
        return f->IsNumeric() ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    default: return {};
    }
}

QVariant ModeloDataSet::headerData(int secao, Qt::Orientation orientacao, int papel) const
{
    if (orientacao == Qt::Horizontal && papel == Qt::DisplayRole) {
        TField* f = CampoDaColuna(secao);
        return f ? QVariant(f->DisplayName()) : QVariant();
    }
    if (orientacao == Qt::Vertical && papel == Qt::DisplayRole) return secao + 1;
    return {};
}

Qt::ItemFlags ModeloDataSet::flags(const QModelIndex& indice) const
{
    Qt::ItemFlags fl = QAbstractTableModel::flags(indice);
    TField* f = CampoDaColuna(indice.column());
    if (Editavel && f && !f->ReadOnly && f->FieldKind() == fkData) fl |= Qt::ItemIsEditable;
    return fl;
}

bool ModeloDataSet::setData(const QModelIndex& indice, const QVariant& valor, int papel)
{
    TField* f = CampoDaColuna(indice.column());
    if (!Editavel || !f || papel != Qt::EditRole || f->ReadOnly) return false;
    // The edit works on the current record, so the cursor moves there first. Model rows count from
    // 0 and record numbers from 1: row 4 is record 5.
    prvDataSet->SetRecNo(indice.row() + 1);
    prvDataSet->Edit();
    try {
        f->SetAsString(valor.toString());
        prvDataSet->Post();
    } catch (...) {
        // A rejected text or a failed post must not leave the row in edit; the exception then goes
        // on to whoever called setData.
        prvDataSet->Cancel();
        throw;
    }
    return true;
}
