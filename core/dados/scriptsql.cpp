/*
 * Cuts an SQL script into statements in one pass, copying text into a pending statement until the
 * current terminator appears. Quoted text and comments are copied whole before the terminator is
 * looked for, so a terminator inside them does not split. SET TERM changes the terminator for the
 * text that follows and is not returned as a statement.
 */
#include "scriptsql.h"
#include <QRegularExpression>

namespace {

bool SoComentarios(const QString& s) { return SemComentarioInicial(s).isEmpty(); }

} // namespace

// Skips spaces and any run of line and block comments before the statement, then trims the rest.
// An unclosed block comment takes everything, leaving an empty string.
QString SemComentarioInicial(const QString& instrucao)
{
    qsizetype i = 0;
    const qsizetype n = instrucao.size();
    for (;;) {
        while (i < n && instrucao.at(i).isSpace()) ++i;
        if (i + 1 < n && instrucao.at(i) == u'-' && instrucao.at(i + 1) == u'-') {
            const qsizetype fim = instrucao.indexOf(u'\n', i);
            i = fim < 0 ? n : fim + 1;
        } else if (i + 1 < n && instrucao.at(i) == u'/' && instrucao.at(i + 1) == u'*') {
            const qsizetype fim = instrucao.indexOf(QStringLiteral("*/"), i + 2);
            i = fim < 0 ? n : fim + 2;
        } else {
            break;
        }
    }
    return instrucao.mid(i).trimmed();
}

QStringList DivideScript(const QString& script, bool* ok)
{
    // Anchored at both ends, so it matches only when the whole pending text is the command.
    static const QRegularExpression setTerm(QStringLiteral("^SET\\s+TERM\\s+(\\S+)$"),
                                            QRegularExpression::CaseInsensitiveOption);
    QStringList resultado;
    QString terminador = QStringLiteral(";");
    QString atual;
    bool aberto = false;
    const qsizetype n = script.size();
    qsizetype i = 0;

    // For "SET TERM ^ ;" the pending text is "SET TERM ^", so the terminator becomes "^"; "SET
    // TERM ; ^" later restores ";". Text with nothing but comments or spaces is dropped.
    auto fecha = [&]() {
        const QString limpo = SemComentarioInicial(atual);
        const auto m = setTerm.match(limpo);
        if (m.hasMatch()) terminador = m.captured(1);
        else if (!SoComentarios(atual)) resultado << atual.trimmed();
        atual.clear();
    };

    while (i < n) {
        const QChar c = script.at(i);
        if (c == u'\'' || c == u'"') {
            const qsizetype ini = i++;
            bool fechou = false;
            while (i < n) {
                if (script.at(i) == c) {
                    // A doubled quote stands for one quote inside the text and does not end it:
                    // 'a''b' is a single literal.
                    if (i + 1 < n && script.at(i + 1) == c) { i += 2; continue; }
                    ++i;
                    fechou = true;
                    break;
                }
                ++i;
            }
            if (!fechou) aberto = true;
            atual += script.mid(ini, i - ini);
            continue;
        }
        if (c == u'-' && i + 1 < n && script.at(i + 1) == u'-') {
            const qsizetype fim = script.indexOf(u'\n', i);
            const qsizetype ate = fim < 0 ? n : fim + 1;
            atual += script.mid(i, ate - i);
            i = ate;
            continue;
        }
        if (c == u'/' && i + 1 < n && script.at(i + 1) == u'*') {
            const qsizetype fim = script.indexOf(QStringLiteral("*/"), i + 2);
            if (fim < 0) aberto = true;
            const qsizetype ate = fim < 0 ? n : fim + 2;
            atual += script.mid(i, ate - i);
            i = ate;
            continue;
        }
        if (script.mid(i, terminador.size()).compare(terminador, Qt::CaseInsensitive) == 0) {
            i += terminador.size();
            fecha();
            continue;
        }
        atual += c;
        ++i;
    }
    // The last statement may come without a terminator.
    fecha();
    if (ok) *ok = !aberto;
    return resultado;
}
