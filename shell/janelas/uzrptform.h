#pragma once
#include "shell/janelas/uzform.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;

// The small modal dialog asked before a document is produced: shown on screen or
// exported in a chosen format (Visualizar), or printed with a number of copies
// (Imprimir). A document dialog derives from it, adds its own fields and, in its
// button handlers, calls the base handler and then hands the report module the
// format word, the dialog switch and the copies (0 for Visualizar).
class TfzRptForm : public TfzForm {
    Q_OBJECT
public:
    explicit TfzRptForm(QWidget* parent = nullptr);

    QLabel* lbFormato;
    QRadioButton* rbFRX;
    QRadioButton* rbPDF;
    QRadioButton* rbHTML;
    QRadioButton* rbXLS;
    QRadioButton* rbRTF;
    QLabel* lbCopias;
    QSpinBox* edQtCopias;
    QCheckBox* chkDialogar;
    QPushButton* btnVisualizar;
    QPushButton* btnImprimir;
    QPushButton* btnSair;
    // Where a derived dialog places its own fields, above the output choice.
    QWidget* pnlCampos;

protected:
    // "frx", "pdf", "html", "xls", "rtf" after Visualizar, "prn" after Imprimir;
    // empty before either.
    QString FFormato;
    // Whether the report module shows its export or print dialog.
    bool FDialogar = false;

    void FormCreate() override;
    virtual void rbFRXClick();
    virtual void btnVisualizarClick();
    virtual void btnImprimirClick();
    virtual void btnSairClick();
};
