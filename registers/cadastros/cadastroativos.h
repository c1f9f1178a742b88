#pragma once
#include "shell/janelas/uzregistro.h"

class QCheckBox;

// What the employee and employer registers share about their active-only box:
// its state is kept per window in uxPreferences.ini under the given key, read
// back at every refresh of the list, and a click keeps it and lists again.
// The member creates chkApenasAtivos with its own caption and connects its
// clicks to chkApenasAtivosClick.
class TfCadastroAtivos : public TfzRegistro {
    Q_OBJECT
public:
    QCheckBox* chkApenasAtivos = nullptr;

protected:
    // `chaveFiltro`: the box's key ("Ativos", "Ativados"); `condicaoAtivos`: the
    // filter that keeps only the active rows (" and A.SITUACAO = 'A' ").
    TfCadastroAtivos(const QString& chaveFiltro, const QString& condicaoAtivos, QWidget* parent = nullptr);

    void btnRefreshClick() override;
    void chkApenasAtivosClick();

private:
    const QString prvChaveFiltro;
    const QString prvCondicaoAtivos;
};
