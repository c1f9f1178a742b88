#pragma once
// Header-only: reads back an .xlsx the program wrote (shared strings and the cells
// of the first sheet), through libzip, which tests/common already links.
#include <QDate>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>
#include <cmath>
#include <limits>
#include <zip.h>

struct TPlanilhaLida {
    QString Aba;                       // the first sheet's name
    QHash<QString, QString> Celulas;   // "A1" -> text (a shared string or the value)
    QSet<QString> Numeros;             // the cells that hold a number, not a text
    QString operator()(const QString& ref) const { return Celulas.value(ref); }
    // A number cell's value; NaN for a text or an empty cell, which no number equals.
    double Numero(const QString& ref) const
    {
        return Numeros.contains(ref) ? Celulas.value(ref).toDouble() : std::numeric_limits<double>::quiet_NaN();
    }
    bool Ok = false;
};

inline QByteArray MembroZip(const QString& arquivo, const char* membro)
{
    int erro = 0;
    zip_t* z = zip_open(QFile::encodeName(arquivo).constData(), ZIP_RDONLY, &erro);
    if (!z) return {};
    QByteArray dados;
    zip_stat_t st;
    if (zip_stat(z, membro, 0, &st) == 0) {
        if (zip_file_t* f = zip_fopen(z, membro, 0)) {
            dados.resize(qsizetype(st.size));
            zip_fread(f, dados.data(), st.size);
            zip_fclose(f);
        }
    }
    zip_close(z);
    return dados;
}

inline TPlanilhaLida LePlanilha(const QString& arquivo)
{
    TPlanilhaLida p;
    QStringList compartilhadas;
    {
        QXmlStreamReader x(MembroZip(arquivo, "xl/sharedStrings.xml"));
        QString atual;
        bool dentro = false;
        while (!x.atEnd()) {
            x.readNext();
            if (x.isStartElement() && x.name() == QLatin1String("si")) {
                dentro = true;
                atual.clear();
            } else if (x.isStartElement() && x.name() == QLatin1String("t") && dentro) {
                atual += x.readElementText();
            } else if (x.isEndElement() && x.name() == QLatin1String("si")) {
                compartilhadas << atual;
                dentro = false;
            }
        }
    }
    {
        QXmlStreamReader x(MembroZip(arquivo, "xl/workbook.xml"));
        while (!x.atEnd()) {
            x.readNext();
            if (x.isStartElement() && x.name() == QLatin1String("sheet")) {
                p.Aba = x.attributes().value(QLatin1String("name")).toString();
                break;
            }
        }
    }
    const QByteArray folha = MembroZip(arquivo, "xl/worksheets/sheet1.xml");
    p.Ok = !folha.isEmpty();
    QXmlStreamReader x(folha);
    QString ref, tipo;
    while (!x.atEnd()) {
        x.readNext();
        if (x.isStartElement() && x.name() == QLatin1String("c")) {
            ref = x.attributes().value(QLatin1String("r")).toString();
            tipo = x.attributes().value(QLatin1String("t")).toString();
        } else if (x.isStartElement() && x.name() == QLatin1String("v")) {
            const QString v = x.readElementText();
            p.Celulas[ref] = tipo == QLatin1String("s") ? compartilhadas.value(v.toInt()) : v;
            if (tipo.isEmpty() || tipo == QLatin1String("n")) p.Numeros.insert(ref);
        }
    }
    return p;
}

// The lines of the text cells, each on its own or in a column of a table
// flattened into the cell, that have the form `forma`: "A1 1.234,50" each, sorted.
inline QStringList LinhasDeTexto(const TPlanilhaLida& p, const QRegularExpression& forma)
{
    static const QRegularExpression separador(QStringLiteral("[\n\t]"));
    QStringList r;
    for (auto it = p.Celulas.cbegin(); it != p.Celulas.cend(); ++it) {
        if (p.Numeros.contains(it.key())) continue;
        for (const QString& linha : it.value().split(separador))
            if (forma.match(linha.trimmed()).hasMatch()) r << it.key() + u' ' + linha.trimmed();
    }
    r.sort();
    return r;
}

// The text cells holding an amount as the reports print it ("1.234,50", "R$ 900,00")
// on a line of its own, or in a column of a table flattened into the cell: amounts
// a sheet could not add up. "A1 1.234,50" each.
inline QStringList ValoresComoTexto(const TPlanilhaLida& p)
{
    static const QRegularExpression valor(QStringLiteral("^(R\\$ )?-?\\d{1,3}(\\.\\d{3})*,\\d{2}$"));
    return LinhasDeTexto(p, valor);
}

// The text cells holding a date as the documents print it ("07/08/2025") on a line
// of its own, or below its label in the same cell: dates a sheet could not sort,
// filter or subtract. "A1 07/08/2025" each.
inline QStringList DatasComoTexto(const TPlanilhaLida& p)
{
    static const QRegularExpression data(QStringLiteral("^\\d{2}/\\d{2}/\\d{4}$"));
    return LinhasDeTexto(p, data);
}

// A date cell as the sheet shows it, dd/MM/yyyy from the number it holds (days
// since 30/12/1899); a text cell reads "texto " and its text, which no date equals.
inline QString DataPlanilha(const TPlanilhaLida& p, const QString& ref)
{
    if (!p.Numeros.contains(ref)) return QStringLiteral("texto ") + p(ref);
    return QDate(1899, 12, 30).addDays(qint64(p.Numero(ref))).toString(QStringLiteral("dd/MM/yyyy"));
}
// A clock-time cell as the sheet shows it, hh:mm from the fraction of a day it holds.
inline QString HoraPlanilha(const TPlanilhaLida& p, const QString& ref)
{
    if (!p.Numeros.contains(ref)) return QStringLiteral("texto ") + p(ref);
    const int minutos = int(std::lround(p.Numero(ref) * 1440));
    return QStringLiteral("%1:%2").arg(minutos / 60, 2, 10, QChar(u'0')).arg(minutos % 60, 2, 10, QChar(u'0'));
}
