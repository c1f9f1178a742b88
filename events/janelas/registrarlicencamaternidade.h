#pragma once
#include "events/janelas/registroafastamento.h"

// Maternity leaves (LICENCA_MATERNIDADE): from the start and the days of the leave
// it proposes the last day, and from the birth (or the start) the end of the job
// stability, while the user types.
class TfRegistrarLicencaMaternidade : public TfRegistroAfastamento {
    Q_OBJECT
public:
    explicit TfRegistrarLicencaMaternidade(QWidget* parent = nullptr);

    TbsEdit* edPrazo;
    TbsEdit* edDtParto;
    TbsEdit* edDtFimEstabilidade;

protected:
    void FormCreate() override;
    void DefineValoresPadrao() override;
    void CalculaColunas() override;

    void edDtInicioExit();
    void edPrazoChange();
    void edPrazoExit() { edPrazoChange(); }
    void edDtPartoExit() { edPrazoChange(); }

private:
    bool prvCalculando = false;
};
