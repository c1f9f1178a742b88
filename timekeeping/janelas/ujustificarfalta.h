#pragma once
#include "timekeeping/janelas/justificacao.h"

// "Justificar Faltas e Atrasos": justifies the absences and lateness ticked, then
// each lost paid rest of the list whose week keeps no unjustified absence that
// costs it. Rest-loss rows are listed but cannot be ticked.
class TfJustificarFalta : public TfJustificacao {
    Q_OBJECT
public:
    explicit TfJustificarFalta(QWidget* dono = nullptr);

protected:
    void FormCreate() override;
    bool Marcavel(const TFaltaNaoJustificada& falta) const override;
    void Justifica(const QString& justificativa) override;
};
