#pragma once
#include <QDialog>

class QLabel;
class QFrame;
class TPainelGradiente;
class TbsFileVersion;

// The about box: product, edition, version and legal notice. Esc or a click
// anywhere closes it.
class TfSobre : public QDialog {
    Q_OBJECT
public:
    explicit TfSobre(QWidget* dono = nullptr);
    ~TfSobre() override;

    TPainelGradiente* RzPanel1;
    QFrame* RzPanel2;
    QLabel* lbProduto;
    QLabel* lbEdicao;
    QLabel* lbVersion;
    QLabel* lbFileVersion;
    QLabel* lbLegalCopyright;
    QLabel* lbComments;
    int HelpContext = 700;

    // The header of an edition: dark blue with "Pro" for the professional one,
    // purple otherwise.
    void AplicaEdicao(const QString& edicao);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void FormCreate();
    TbsFileVersion* bsFileVersion;
};
