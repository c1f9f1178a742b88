#pragma once
#include "shell/janelas/uzform.h"

class QLineEdit;
class QToolButton;
class TbsEdit;
class TfDAC;

// "Prorrogar Contrato": the extension of a trial (fixed-term) contract, within the
// 90 days a trial contract may last with its extension. The caller sets
// edMatricula, edNome, edDtAdmissao and edPrazoContrato, shows it modally and
// frees it; an extension of 0 cancels one given before.
class TfProrrogarContrato : public TfzFormBar {
    Q_OBJECT
public:
    explicit TfProrrogarContrato(QWidget* dono = nullptr);

    QLineEdit* edMatricula;
    QLineEdit* edNome;
    QLineEdit* edDtAdmissao;
    QLineEdit* edPrazoContrato;
    QLineEdit* edDtFimContrato;
    TbsEdit* edPrazoProrrogacao;
    QLineEdit* edDtFimProrrogacao;
    QToolButton* btnGravar;

    // Handlers (the controls call them; tests may too).
    void edPrazoProrrogacaoExit();
    void btnGravarClick();

protected:
    void FormCreate() override;
    void FormShow() override;

private:
    // False, with the message shown, for an extension the trial contract cannot take.
    bool ConfereProrrogacao();

    TfDAC* fdm = nullptr;
    // The exit check refused the extension since Gravar began.
    bool prvRecusou = false;
};
