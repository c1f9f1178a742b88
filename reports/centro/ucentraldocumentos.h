#pragma once
#include "reports/centro/uzcentraldocumentos.h"

// The program's document centre: a tab of the main window, freed when closed.
class TfCentralDocumentos : public TfzCentralDocumentos {
    Q_OBJECT
public:
    explicit TfCentralDocumentos(QWidget* dono = nullptr);

protected:
    void FormClose(TCloseAction& Action) override;
};
