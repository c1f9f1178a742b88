#pragma once
#include "reports/motor/relatorio.h"
#include "reports/saida/exportacoes.h"
#include "reports/saida/seamrelatorio.h"
#include <QObject>
#include <QStringList>

// The base report module: the one report object every document runs through, the
// four export filters, and the three output operations that preview, print or
// export a report a caller has already loaded and filled. Preview and print go
// through the report seam (reports/saida/seamrelatorio.h); save dialogs and the
// opening of written files through the program's seam.
//
// A derived module creates its queries as children of the module, each named
// after its component ("DSGPS"), and calls CarregaSelectText once they exist.
class TfxReports : public QObject {
    Q_OBJECT
public:
    explicit TfxReports(QObject* dono = nullptr);
    ~TfxReports() override;

    // Shared by every document of the run; the filters keep their settings from
    // one call to the next.
    rk::Report frxReport;
    rk::PDFExport frxPDFExport;
    rk::HTMLExport frxHTMLExport;
    rk::XLSExport frxXLSExport;
    rk::RTFExport frxRTFExport;

    // The design-time SQL of the module's query of that name (ignoring case);
    // empty when there is none.
    QString GetSelectText(const QString& ADataSetName) const;

    // Print, or preview and/or export to each format asked for (in the order PDF,
    // HTML, XLS, RTF); returns the files written, joined by ";".
    QString PrintPreview(bool PDF, bool HTML, bool XLS, bool RTF, bool Visualizar, bool Imprimir, bool Dialogar,
                         const QString& Arquivo, int Copias, bool LiberaPDF);
    // One output chosen by a format word ("frx", "pdf", "html", "xls", "rtf",
    // "prn"): returns the word after a preview, the file written (the one proposed
    // when the user cancels the save dialog), or "" after printing.
    QString PrintPreview2(const QString& Formato, bool Dialogar, const QString& Arquivo, int Copias);
    // Preview with the quick PDF export (returns Arquivo + ".pdf"), or print.
    QString PrintPreview3(bool Visualizar, bool Imprimir, bool Dialogar, const QString& Arquivo, int Copias);

    // Close-preview event of the report.
    void frxReportClosePreview();

    // PrintPreview2 opens what it exported without a dialog while true.
    bool AbreExportacao = true;

protected:
    // One line per query of the module, in creation order: its name, ";" and its
    // SQL as it stands when this runs (the design-time text).
    QStringList tsSelectText;
    bool CarregaSelectText();

    // The buttons the next preview shows.
    unsigned FBotoes = rk::BotoesPadrao;

private:
    void DataModuleCreate();
    QString PastaPadrao() const;
    void Imprime(int Copias, bool Dialogar);
    void Visualiza();
    QString Exporta(rk::Exportacao& filtro, bool Dialogar, bool abreDepois, const QString& Arquivo);
};

// The base module the start-up creates before the product's; nothing uses it later.
extern TfxReports* fxReports;
