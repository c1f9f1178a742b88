#pragma once
#include "events/janelas/registroafastamento.h"

// Ordinary sick pay (AUXILIO_DOENCA). A period still open is kept with the end
// 31/12/9999, which the insert proposes: an end is always stored.
class TfRegistrarAuxilioDoenca : public TfRegistroAfastamento {
    Q_OBJECT
public:
    explicit TfRegistrarAuxilioDoenca(QWidget* parent = nullptr);

protected:
    void FormCreate() override;
    void DefineValoresPadrao() override;
    bool VerificaPeriodo() override;
};
