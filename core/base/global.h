#pragma once
#include <QString>
#include <QtGlobal>

// Process-wide values: folders (each ending in "/"), settings-file paths and the
// program's own version values. Filled at start-up while the splash is shown.
extern QString PastaCorrente;
extern QString PastaExecutavel;
extern QString PastaBackup;
extern QString PastaDatabase;
extern QString PastaHelp;
extern QString PastaPerfis;
extern QString PastaReports;
extern QString PastaDlls;
extern QString PastaTemp;
extern QString PastaWork;
extern QString PastaWorkspace;
extern QString PastaDownload;

extern QString ArquivoRzPreferences;
extern QString ArquivoUxPreferences;
extern QString ArquivoAnydac;

extern QString AppCompanyName;
extern QString AppFileDescription;
extern QString AppFileVersion;
extern QString AppInternalName;
extern QString AppLegalCopyright;
extern QString AppLegalTrademarks;
extern QString AppOriginalFilename;
extern QString AppProductName;
extern QString AppProductVersion;
extern QString AppComments;
extern QString AppReleaseDate;
extern QString AppSplash;
extern QString AppHelpTitle;

extern QString VendorLibFirebird;
extern QString MensagemPendente;
extern QString TemaAtual;
extern QString BarraPrincipal;
extern int HelpContextPadrao;
extern int MainTopo;
extern int MainLarguraPainel;
extern int MainAltura;
extern int MainLargura;
extern QString ArquivoHelpCHM;
extern QString ArquivoHelpPDF;

extern QString SiteDesenvolvedor;
extern QString DesabilitarAcesso;
extern QString VerificarVersao;

// The executable's folder is normally the running program's; tests point it at a
// folder of their own so that parallel runs never share a settings file.
void SubstituiPastaExecutavel(const QString& pasta);
QString PastaDoExecutavel();

void DefineRzPreferences();
void DefineUxPreferences();
void DefineAnydac();
// Sets up the working folders and their settings; a folder that cannot be created
// or written is named in one warning, and the start goes on.
void InicializaPastas();
void LeInformacoesVersao();
void LePreferencia(const QString& secao, const QString& chave, QString& valor);
QString LePreferencia(const QString& secao, const QString& chave);
// The user's setting, or padrao when the key is missing.
QString LePreferenciaPadrao(const QString& secao, const QString& chave, const QString& padrao);
// The folder documents and spreadsheets go to, ending in "/": the user's "Work
// Folder" setting, which becomes PastaWork; an empty setting keeps PastaWork (the
// program's Work folder, unless a setting named another earlier in the run).
QString RecuperaPastaWork();
// A folder setting ("Work Folder", "Backup Folder", "Download Folder") names a
// folder inside the working folder relative to it ("Work/"), so that a working
// folder copied or moved writes into itself. PastaParaPreferencia gives the text to
// store; PastaDaPreferencia the folder a stored text names, ending in "/": a
// relative one inside the working folder, and one inside another working folder of
// this program (an older setting, or a folder copied or moved since) the same place
// in this one; `padrao` when the text is empty.
QString PastaParaPreferencia(const QString& pasta);
QString PastaDaPreferencia(const QString& valor, const QString& padrao);
// The folder setting of the "Interface" section, as PastaDaPreferencia reads it.
QString LePastaPreferencia(const QString& chave, const QString& padrao);
void RecuperaBaseDados(QString& caminho);
bool FechaJanelas();
// Asks the program to end as soon as its message loop runs (a start-up module that
// cannot work). Creation goes on until then; the request can be read back.
void TerminaAplicacao();
bool TerminoSolicitado();
void LimpaTerminoSolicitado();   // tests
// Ends every process of this user running the named executable, this one last.
bool FinalizaProcesso(const QString& executavel);

// Reader of the version values of an executable. Only the running program carries
// them here (generated at build time); any other file has none.
class TbsFileVersion {
public:
    TbsFileVersion();
    QString FileName() const { return prvFileName; }
    void SetFileName(const QString& nome);
    QString Version;
    quint16 Major = 0, Minor = 0, Release = 0, Build = 0;
    QString CompanyName, FileDescription, FileVersion, InternalName, LegalCopyright,
        LegalTrademarks, OriginalFilename, ProductName, ProductVersion, Comments;

    void GetFileResources(const QString& arquivo = {});
    // One text value each, stored in its property and returned.
    QString GetCompanyName(const QString& arquivo = {});
    QString GetFileDescription(const QString& arquivo = {});
    QString GetFileVersion(const QString& arquivo = {});
    QString GetInternalName(const QString& arquivo = {});
    QString GetLegalCopyright(const QString& arquivo = {});
    QString GetLegalTrademarks(const QString& arquivo = {});
    QString GetOriginalFilename(const QString& arquivo = {});
    QString GetProductName(const QString& arquivo = {});
    QString GetProductVersion(const QString& arquivo = {});
    QString GetComments(const QString& arquivo = {});
    QString GetValue(const QString& arquivo, const QString& chave);
    bool GetFileVersionEx(const QString& arquivo = {});

private:
    bool EhProprio(const QString& arquivo) const;
    QString prvFileName;
};
