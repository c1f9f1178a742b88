#pragma once
#include <QString>
#include <QVariant>
#include <QVariantList>

// Formats a message the way the program's texts are written: "%s" a text, "%d"
// a whole number, "%f" / "%.2f" a number with decimal comma, "%n" the same with
// thousands points, "%%" a percent sign; an optional "-" and width pad the field.
// Throws Exception when an argument is missing or does not fit its conversion.
QString Formata(const QString& formato, const QVariantList& args);
