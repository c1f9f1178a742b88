#pragma once
#include "shell/janelas/uzform.h"
#include <QMainWindow>
#include <QMdiArea>

// A main window with an MDI area, as the program shows its task windows.
struct AreaMdiTeste {
    QMainWindow janela;
    QMdiArea* area = new QMdiArea;
    AreaMdiTeste()
    {
        janela.setCentralWidget(area);
        janela.resize(1100, 760);
        janela.show();
        TfzForm::DefineAreaMdi(area);
    }
    ~AreaMdiTeste() { TfzForm::DefineAreaMdi(nullptr); }
};
