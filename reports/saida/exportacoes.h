#pragma once
#include "reports/saida/escrita.h"
#include <QString>

namespace rk {

class Report;

// An export filter. Its settings stay from one export to the next: each output
// operation sets only what it needs.
class Exportacao {
public:
    virtual ~Exportacao() = default;

    bool ShowDialog = false;        // the save dialog, proposing FileName in DefaultPath
    bool ShowProgress = true;       // a progress window while writing, when there is a screen
    bool OpenAfterExport = false;   // the written file is opened through the shell
    QString FileName;
    QString DefaultPath;            // without a trailing slash
    Report* Relatorio = nullptr;

    // Writes the report's prepared pages (preparing them when needed) and returns
    // the file written; empty when the save dialog was cancelled. Throws Exception
    // "Erro ao exportar: arquivo não informado" when there is no name to write to.
    QString Exporta(Report& r);

    virtual QString Extensao() const = 0;   // ".pdf"
    virtual QString Filtro() const = 0;     // for the save dialog

protected:
    virtual void Escreve(const Preparado& p, const QString& arquivo, const Metadados& m, const Progresso& pr) = 0;
};

class PDFExport : public Exportacao {
public:
    QString Extensao() const override { return QStringLiteral(".pdf"); }
    QString Filtro() const override { return QStringLiteral("Arquivo PDF (*.pdf)"); }
protected:
    void Escreve(const Preparado& p, const QString& a, const Metadados& m, const Progresso& pr) override { EscrevePdf(p, a, m, pr); }
};

class HTMLExport : public Exportacao {
public:
    QString Extensao() const override { return QStringLiteral(".html"); }
    QString Filtro() const override { return QStringLiteral("Arquivo HTML (*.html;*.htm)"); }
protected:
    void Escreve(const Preparado& p, const QString& a, const Metadados& m, const Progresso& pr) override { EscreveHtml(p, a, m, pr); }
};

// An Office Open XML workbook written under the ".xls" name the program has
// always used for its spreadsheets.
class XLSExport : public Exportacao {
public:
    QString Extensao() const override { return QStringLiteral(".xls"); }
    QString Filtro() const override { return QStringLiteral("Planilha (*.xls;*.xlsx)"); }
protected:
    void Escreve(const Preparado& p, const QString& a, const Metadados& m, const Progresso& pr) override { EscreveXlsx(p, a, m, pr); }
};

class RTFExport : public Exportacao {
public:
    QString Extensao() const override { return QStringLiteral(".rtf"); }
    QString Filtro() const override { return QStringLiteral("Arquivo RTF (*.rtf)"); }
protected:
    void Escreve(const Preparado& p, const QString& a, const Metadados& m, const Progresso& pr) override { EscreveRtf(p, a, m, pr); }
};

// Whether windows can be shown (not a headless run).
bool TemTela();

} // namespace rk
