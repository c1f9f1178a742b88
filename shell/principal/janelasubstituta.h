#pragma once
#include "shell/principal/registrojanelas.h"
#include "shell/janelas/uzform.h"

class QLabel;
class QVBoxLayout;

// Opens in place of a window whose library does not provide it yet: the same
// Name, caption and help context, with a notice.
class TfJanelaSubstituta : public TfzFormBar {
    Q_OBJECT
public:
    TfJanelaSubstituta(const FabricaJanela& f, QWidget* dono = nullptr);
    QLabel* lbIndisponivel;
    QVBoxLayout* LayoutCorpo;

protected:
    void FormCreate() override;

private:
    QString prvTitulo;
};
