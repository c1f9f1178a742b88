#pragma once
#include <QObject>
#include <QString>
#include <QVariant>

class QWidget;

// The designer's Tag and Hint of a control live in the dynamic properties "Tag"
// (int, 0 when absent) and "Hint" (text). The Hint of an edit packs its label,
// "OBRIGATÓRIO" or "OPCIONAL" and "CPF" or "CNPJ", separated by ";"; it is data
// for the windows, never a tool tip.
inline int Tag(const QObject* o) { return o ? o->property("Tag").toInt() : 0; }
inline void DefineTag(QObject* o, int tag) { o->setProperty("Tag", tag); }
inline QString Hint(const QObject* o) { return o ? o->property("Hint").toString() : QString(); }
inline void DefineHint(QObject* o, const QString& hint) { o->setProperty("Hint", hint); }

// A data-aware control names its field in "DataField" and carries the field's
// display name in "DisplayLabel" (the field name when that is empty).
inline bool EhDataAware(const QObject* o) { return o && !o->property("DataField").toString().isEmpty(); }
inline QString RotuloCampo(const QObject* o)
{
    const QString r = o->property("DisplayLabel").toString();
    return r.isEmpty() ? o->property("DataField").toString() : r;
}

// The name a message gives a control's field: the label of its Hint, else the text
// of the label whose buddy it is, else its field's display name; empty when none.
QString RotuloDoControle(const QWidget* w);
