#pragma once
#include "shell/janelas/uzform.h"

class QCheckBox;
class QLabel;
class TPainelGradiente;

// The welcome window: an MDI child without a tab, with shortcuts to the release
// update, the product manual and the maker's site.
class TfWelcome : public TfzForm {
    Q_OBJECT
public:
    explicit TfWelcome(QWidget* parent = nullptr);
    ~TfWelcome() override;

    QFrame* pnlCentral;
    QLabel* lbSite;
    QCheckBox* chkExibirWelcome;
    TPainelGradiente* pnlNewVersion;
    TPainelGradiente* pnlGuide;
    TPainelGradiente* pnlWebSite;

    // The maker's web site.
    static QString EnderecoSite();

    void chkExibirWelcomeClick();
    void pnlNewVersionClick();
    void pnlGuideClick();
    void pnlWebSiteClick();
    void pnlCentralMouseMove();
    void PainelMouseMove();

protected:
    void FormCreate() override;
    void FormShow() override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    bool prvMao = false;
};
