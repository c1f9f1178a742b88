#pragma once
#include "shell/janelas/uzrptform.h"

class QLineEdit;
class QPlainTextEdit;
class TbsEdit;

// A receipt of any kind: who receives, from whom, the document that identifies the
// receiver, the amount, a free text and place and date, all but the document open
// to correction before it is produced. The caller fills the fields, shows it
// modally and frees it; it stays open until Sair, so a receipt may be previewed and
// printed more than once.
class TfRptReciboGenerico : public TfzRptForm {
    Q_OBJECT
public:
    explicit TfRptReciboGenerico(QWidget* dono = nullptr);

    QLineEdit* edEmissor1;     // "De"
    QLineEdit* edDocumento1;   // "Origem do Recibo"
    QLineEdit* edFavorecido1;  // "Para"
    TbsEdit* edValor1;         // "Valor"
    QPlainTextEdit* edTexto1;
    QLineEdit* edLocalData1;   // "Local e Data"

    void btnVisualizarClick() override;
    void btnImprimirClick() override;

private:
    void Emite(int copias);
};
