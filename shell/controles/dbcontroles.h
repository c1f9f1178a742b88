#pragma once
#include "core/dados/modelodataset.h"
#include <QList>
#include <QObject>
#include <QPointer>

class QLineEdit;
class QTableView;
class QWidget;

// Gives a line edit the edit mask of that name ("cpf", "cep", "nit", "fone",
// "fone9"...; MascaraQtPorNome), or none for an empty or unknown name. The text it
// held is laid out again by the new mask. Bound to a field, the edit shows the
// stored value through the mask and hands the field what the mask says to store.
void DefineMascara(QLineEdit* edit, const QString& nome);
// What an edit holds as its field takes it. With a mask of ours: the typed
// characters alone when the mask does not store its literals (a CPF as its 11
// digits), the text with its literals otherwise, and empty while nothing is typed
// (Qt's text() keeps the literals then). Without one: its text.
QString TextoEdicao(const QLineEdit* edit);

// A data set as the grids see it: the model of the data set plus the field facts
// the grid asks for (name, kind, Tag, visibility).
class TModeloGrade : public ModeloDataSet {
    Q_OBJECT
public:
    using ModeloDataSet::ModeloDataSet;
    QVariant headerData(int secao, Qt::Orientation orientacao, int papel = Qt::DisplayRole) const override;
};

// The link between one data set and the controls that show it: the grid model and
// the edits bound to its fields. A bound control shows the field of the current
// row; what the user enters goes to the field (a line or text edit when it is
// left, the other kinds at once). With AutoEdit on, entering something puts the
// data set into edit state; with it off, a control of a browsing data set keeps
// its value.
//
// Bound kinds: line edits (the typed edit included; masked ones, see
// DefineMascara, write also when left half typed), combo boxes, text edits,
// spin boxes and check boxes (a check box writes its "ValueChecked" and
// "ValueUnchecked" properties, "S" and "N" unless set; a boolean field takes the
// state itself).
//
// What the column cannot hold never reaches the field, and the message names the
// field and its limits: a whole number beyond them, or no whole number (an amount's
// typed edit: no amount, "1/1/24"), shows the
// value kept again with the focus in the control (a typed edit takes its column's
// limits and says it as it is left); a text longer than the column stays in the
// control with the focus, to be shortened. A save with such a value stops with
// the same message.
class TDataSource : public QObject {
    Q_OBJECT
public:
    explicit TDataSource(QObject* dono = nullptr);
    ~TDataSource() override;

    TDataSet* DataSet() const { return prvDataSet; }
    void SetDataSet(TDataSet* dataSet);
    bool AutoEdit() const { return prvAutoEdit; }
    void SetAutoEdit(bool v) { prvAutoEdit = v; }
    TModeloGrade* Modelo() const { return prvModelo; }

    // Binds a control to a field by name; the control gets the "DataField"
    // property, and "DisplayLabel" follows the field's display name.
    void Vincula(QWidget* controle, const QString& campo);
    void Desvincula(QWidget* controle);
    bool Vinculado(const QWidget* controle) const;
    // The field a bound control shows; null when unbound or the data set lacks it.
    TField* CampoDe(const QWidget* controle) const;
    // Hands what the bound controls hold to their fields (before a post); a typed
    // date or time that does not read raises Exception with the field's message.
    void UpdateRecord();
    // Shows the current row again in every bound control.
    void RecarregaControles();

    // Keeps the grid's current row and the data set's cursor together.
    void LigaGrade(QTableView* grade);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    struct Vinculo;
    Vinculo* Procura(const QWidget* w) const;
    void AoEditar(Vinculo* v);
    // `salvando`: a date or time that does not read stops the save with its
    // message; while the field is only being left, the field itself says it.
    void Grava(Vinculo* v, bool salvando = false);
    void Carrega(Vinculo* v);
    // What the field says of the control's value before taking it (above); empty
    // when it takes it.
    QString Recusa(const Vinculo* v, const TField* f) const;
    void Conecta();
    bool PodeEditar(const Vinculo* v) const;

    QPointer<TDataSet> prvDataSet;
    TModeloGrade* prvModelo;
    bool prvAutoEdit = true;
    QList<Vinculo*> prvVinculos;
    Vinculo* prvEditando = nullptr;
    QList<QMetaObject::Connection> prvConexoes;
};
