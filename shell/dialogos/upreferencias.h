#pragma once
#include "shell/janelas/uzform.h"
#include "core/base/ini.h"
#include <QComboBox>
#include <QPointer>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class TbsEdit;

// Colour picker of the required-field colour: the named colours and a few system
// colours, each carried as the number the settings file holds. A number outside
// the list is added as "Personalizada".
class TEdicaoCor : public QComboBox {
    Q_OBJECT
public:
    explicit TEdicaoCor(QWidget* parent = nullptr);
    qint32 Cor() const;
    void SelecionaCor(qint32 valor);
};

// Font face picker that keeps exactly the face it was given, installed or not.
class TEdicaoFonte : public QComboBox {
    Q_OBJECT
public:
    explicit TEdicaoFonte(QWidget* parent = nullptr);
    QString Face() const { return currentText(); }
    void SelecionaFace(const QString& face);
};

// The preferences dialog with the tab "Interface", and the holder of the interface
// preferences. Its getters read uxPreferences.ini again on every call and leave
// the value in their field.
class TfzPreferences : public TfzForm {
    Q_OBJECT
public:
    explicit TfzPreferences(QWidget* dono = nullptr);

    QString ux_Preferences;
    QString uz_WindowPosition;
    QString uz_ReportDate;
    QString uz_WorkFolder;
    QString uz_BackupFolder;
    QString uz_DownloadFolder;
    QString uz_EditColor;
    QString uz_EditFont;
    QString uz_HotTrack;

    QString uz_GetWindowPosition();
    QString uz_GetReportDate();
    QString uz_GetWorkFolder();
    QString uz_GetBackupFolder();
    QString uz_GetDownloadFolder();
    // A value that is not a whole number reads as the default.
    QString uz_GetEditColor();
    QString uz_GetEditFont();
    QString uz_GetHotTrack();

    QTabWidget* RzPageControl;
    QWidget* RzTabInterface;
    QGroupBox* grpWindows;
    QRadioButton* rbTop;
    QRadioButton* rbLeftTop;
    QRadioButton* rbNoPosition;
    QGroupBox* grpReports;
    QRadioButton* rbSemData;
    QRadioButton* rbDataSistema;
    QRadioButton* rbDataLivre;
    QGroupBox* grpFolders;
    QLineEdit* edWorkFolder;
    QLineEdit* edBackupFolder;
    QLineEdit* edDownloadFolder;
    QGroupBox* grpEdit;
    TEdicaoCor* editColor;
    TEdicaoFonte* editFont;
    QGroupBox* grpControles;
    QCheckBox* chkHotTrack;
    QPushButton* btnDefault;
    QPushButton* btnAplicar;
    QPushButton* btnSair;

    // Handlers (the buttons call them; tests may too).
    virtual void btnDefaultClick();
    virtual void btnAplicarClick();
    void acWindowPositionExecute();
    void acReportDateExecute();
    void acHotTrackExecute();
    void edWorkFolderButtonClick();
    void edBackupFolderButtonClick();
    void edDownloadFolderButtonClick();

protected:
    void FormCreate() override;
    void FormShow() override;
    // The keys Aplicar writes, in their order.
    virtual QList<ValorIni> ValoresAplicar();

private:
    void EscolhePasta(QLineEdit* edit);
    // Makes the folders of the three edits the process-wide ones.
    void AplicaPastas();
    QButtonGroup* prvPosicao;
    QButtonGroup* prvDataRelatorio;
};

// The full preferences dialog: adds the tab "Operacional" (sections Operacional
// and Internet) and the getters the rest of the program reads.
class TfPreferences : public TfzPreferences {
    Q_OBJECT
public:
    explicit TfPreferences(QWidget* dono = nullptr);

    QString u_ValorMinimoGPS;
    QString u_ValorMinimoIR;
    QString u_GPSCores;
    QString u_DARFCores;
    QString u_Divisor30SalarioFamilia;
    QString u_LinkIRRF;
    QString u_LinkINSS;
    QString u_LinkSF;
    QString u_LinkSM;
    QString u_SiteDesenvolvedor;
    QString u_DesabilitarAcesso;
    QString u_VerificarVersao;
    QString u_ObservarEsocial;

    QString u_GetValorMinimoGPS();
    QString u_GetValorMinimoIR();
    // The flag getters also tick their box when the value is "S".
    QString u_GetGPSCores();
    QString u_GetDARFCores();
    QString u_GetDivisor30SF();
    QString u_GetEsocial();
    // The address, or the built-in one when the stored value is empty; also shown
    // in the window's edit.
    QString u_GetSiteIRRF();
    QString u_GetSiteINSS();
    QString u_GetSiteSF();
    QString u_GetSiteSM();
    // The Internet settings, refreshed from the file (LeConfiguracaoInternet).
    QString u_GetSiteDesenvolvedor();
    QString u_GetDesabilitarAcesso();
    // The value read at start-up: a change applied counts from the next start.
    QString u_GetVerificarVersao();

    QWidget* RzTabOperacional;
    QGroupBox* grpValoresMinimos;
    TbsEdit* edVrMinimoGPS;
    TbsEdit* edVrMinimoIR;
    QCheckBox* chkGPSCores;
    QCheckBox* chkDARFCores;
    QCheckBox* chkDivisor30SalarioFamilia;
    QGroupBox* grpSites;
    QLineEdit* edLinkIRRF;
    QLineEdit* edLinkINSS;
    QLineEdit* edLinkSF;
    QLineEdit* edLinkSM;
    QGroupBox* grpInternet;
    QLineEdit* edSiteDesenvolvedor;
    QCheckBox* chkDesabilitarAcesso;
    QCheckBox* chkVerificarVersao;
    QCheckBox* chkObservarEsocial;

    void btnDefaultClick() override;
    void btnAplicarClick() override;

protected:
    void FormShow() override;
    QList<ValorIni> ValoresAplicar() override;
};

// The preference holders of the run. fzPreferences serves the interface values,
// fPreferences the rest; the "Preferências" action puts each dialog it opens into
// fPreferences. PreferenciasAtuais() gives fPreferences, creating a hidden holder
// when none exists yet (code run before start-up, tests).
extern QPointer<TfzPreferences> fzPreferences;
extern QPointer<TfPreferences> fPreferences;
TfPreferences* PreferenciasAtuais();

// The "Preferências" action's dialog: a new TfPreferences, stored in fPreferences.
QWidget* CriaJanelaPreferencias(QWidget* dono);
// Registers the creation of both holders in the start-up order.
void RegistraPreferencias();
