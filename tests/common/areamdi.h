#pragma once
#include "shell/janelas/uzform.h"
#include <QMainWindow>
#include <QMdiArea>

// A main window with an MDI area, as the program shows its task windows.
struct AreaMdiTeste {
    QMainWindow janela;
    QMdiArea* area = new QMdiArea;
    explicit AreaMdiTeste(int largura = 1100, int altura = 760)
    {
        janela.setCentralWidget(area);
        janela.resize(largura, altura);
        janela.show();
        TfzForm::DefineAreaMdi(area);
    }
    ~AreaMdiTeste() { TfzForm::DefineAreaMdi(nullptr); }
};
