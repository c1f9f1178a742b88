#include "reports/uxreports.h"
#include "reports/saida/seamrelatorio.h"
#include "core/base/global.h"
#include "core/dados/uxdac.h"
#include "platform/excecao.h"

TfxReports* fxReports = nullptr;

TfxReports::TfxReports(QObject* dono) : QObject(dono)
{
    setObjectName(QStringLiteral("fxReports"));
    DataModuleCreate();
}

TfxReports::~TfxReports() = default;

void TfxReports::DataModuleCreate()
{
    // No designer is offered; the templates live in the Reports folder.
    CarregaSelectText();
}

bool TfxReports::CarregaSelectText()
{
    tsSelectText.clear();
    for (QObject* o : children())
        if (auto* q = qobject_cast<TADQuery*>(o)) tsSelectText << q->objectName() + u';' + q->SQLText();
    return true;
}

QString TfxReports::GetSelectText(const QString& ADataSetName) const
{
    const QString nome = ADataSetName.toUpper();
    for (const QString& linha : tsSelectText) {
        const int sep = int(linha.indexOf(u';'));
        if (linha.left(sep).toUpper() == nome) return linha.mid(sep + 1);
    }
    return {};
}

QString TfxReports::PastaPadrao() const
{
    QString p = RecuperaPastaWork();
    while (p.endsWith(u'/') || p.endsWith(u'\\')) p.chop(1);
    return p;
}

void TfxReports::Imprime(int Copias, bool Dialogar)
{
    frxReport.prepare();
    rk::PedidoImpressao p;
    p.relatorio = &frxReport;
    p.copias = std::max(1, Copias);
    p.dialogar = Dialogar;
    rk::seamRelatorio().Imprime(p);
}

void TfxReports::Visualiza()
{
    frxReport.prepare();
    rk::PedidoVisualizacao p;
    p.relatorio = &frxReport;
    p.botoes = FBotoes;
    p.exportaRapido = [this] { frxPDFExport.Exporta(frxReport); };
    p.aoFechar = [this] { frxReportClosePreview(); };
    rk::seamRelatorio().Visualiza(p);
}

QString TfxReports::Exporta(rk::Exportacao& filtro, bool Dialogar, bool abreDepois, const QString& Arquivo)
{
    frxReport.prepare();
    filtro.ShowDialog = Dialogar;
    filtro.OpenAfterExport = abreDepois;
    filtro.FileName = Arquivo + filtro.Extensao();
    filtro.Relatorio = &frxReport;
    filtro.DefaultPath = PastaPadrao();
    return filtro.Exporta(frxReport);
}

QString TfxReports::PrintPreview(bool PDF, bool HTML, bool XLS, bool RTF, bool Visualizar, bool Imprimir, bool Dialogar,
                                 const QString& Arquivo, int Copias, bool LiberaPDF)
{
    QString result;
    FBotoes = rk::BotoesPadrao;
    if (LiberaPDF) {
        FBotoes |= rk::pbExportQuick;
        frxPDFExport.ShowDialog = true;
        frxPDFExport.OpenAfterExport = false;
        frxPDFExport.FileName = Arquivo + frxPDFExport.Extensao();
        frxPDFExport.Relatorio = &frxReport;
        frxPDFExport.DefaultPath = PastaPadrao();
    }
    if (Imprimir) {
        Imprime(Copias, Dialogar);
        return {};
    }
    if (Visualizar) Visualiza();
    rk::Exportacao* const filtros[] = {&frxPDFExport, &frxHTMLExport, &frxXLSExport, &frxRTFExport};
    const bool pedidos[] = {PDF, HTML, XLS, RTF};
    for (int i = 0; i < 4; ++i) {
        if (!pedidos[i]) continue;
        // Only what was written is listed, under the name it was written with: a
        // run lists and opens these files.
        const QString escrito = Exporta(*filtros[i], Dialogar, false, Arquivo);
        if (escrito.isEmpty()) continue;
        if (!result.isEmpty()) result += u';';
        result += escrito;
    }
    return result;
}

QString TfxReports::PrintPreview2(const QString& Formato, bool Dialogar, const QString& Arquivo, int Copias)
{
    FBotoes = rk::BotoesPadrao;
    const QString f = Formato.toLower();
    if (f == QLatin1String("prn")) {
        Imprime(Copias, Dialogar);
        return {};
    }
    if (f == QLatin1String("frx")) {
        FBotoes |= rk::pbExportQuick;
        frxPDFExport.FileName = Arquivo + frxPDFExport.Extensao();
        frxPDFExport.ShowDialog = true;
        frxPDFExport.OpenAfterExport = false;
        Visualiza();
        return Formato;
    }
    rk::Exportacao* filtro = nullptr;
    if (f == QLatin1String("pdf")) filtro = &frxPDFExport;
    else if (f == QLatin1String("html")) filtro = &frxHTMLExport;
    else if (f == QLatin1String("xls")) filtro = &frxXLSExport;
    else if (f == QLatin1String("rtf")) filtro = &frxRTFExport;
    if (!filtro) return {};
    // Without a dialog the user did not see where the file went: it is opened,
    // unless the caller says where the files went.
    const QString escrito = Exporta(*filtro, Dialogar, !Dialogar && AbreExportacao, Arquivo);
    // A save dialog the user cancelled wrote nothing, and that is no lack of data:
    // the file name is the answer all the same.
    return escrito.isEmpty() ? Arquivo + filtro->Extensao() : escrito;
}

QString TfxReports::PrintPreview3(bool Visualizar, bool Imprimir, bool Dialogar, const QString& Arquivo, int Copias)
{
    FBotoes = rk::BotoesPadrao | rk::pbExportQuick;
    if (Visualizar) {
        frxPDFExport.FileName = Arquivo + frxPDFExport.Extensao();
        frxPDFExport.ShowDialog = true;
        frxPDFExport.OpenAfterExport = false;
        Visualiza();
        return Arquivo + frxPDFExport.Extensao();
    }
    if (Imprimir) Imprime(Copias, Dialogar);
    return {};
}

void TfxReports::frxReportClosePreview()
{
    frxPDFExport.OpenAfterExport = false;
    frxHTMLExport.OpenAfterExport = false;
    frxXLSExport.OpenAfterExport = false;
    frxRTFExport.OpenAfterExport = false;
}
