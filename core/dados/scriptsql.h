#pragma once
#include <QString>
#include <QStringList>

// Splits an SQL script into statements at the terminator (";" unless a
// "SET TERM x ;" changes it), leaving alone terminators inside quotes and
// comments. Statements that hold only blanks or comments are dropped; the
// SET TERM lines themselves are not returned. *ok is false when a quote or a
// comment is left open (the rest still comes back as the last statement).
QStringList DivideScript(const QString& script, bool* ok = nullptr);

// The statement's text without the comments and blanks that lead it.
QString SemComentarioInicial(const QString& instrucao);
