#pragma once
#include "timekeeping/janelas/justificacao.h"

// The justification of lost paid-rest days: each rest day ticked is justified
// together with every absence and lateness that pointed to it. Absences are listed
// but cannot be ticked.
class TfJustificarRepouso : public TfJustificacao {
    Q_OBJECT
public:
    explicit TfJustificarRepouso(QWidget* dono = nullptr);

protected:
    void FormCreate() override;
    bool Marcavel(const TFaltaNaoJustificada& falta) const override;
    void Justifica(const QString& justificativa) override;
};
