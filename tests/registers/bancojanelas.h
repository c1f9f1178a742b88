#pragma once
#include "bancoregistros.h"
#include "shell/janelas/uzform.h"
#include "core/base/global.h"
#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>

// The register windows over a copy of a new database with the employer and the
// employees of BancoRegistros, with the working folders and settings files of a
// first start.
class BancoJanelas : public BancoRegistros {
protected:
    void SetUp() override
    {
        InicializaPastas();
        DefineRzPreferences();
        DefineUxPreferences();
        BancoRegistros::SetUp();
    }
    void TearDown() override
    {
        TfzForm::DefineAreaMdi(nullptr);
        // Windows freed on close go before the next test's folder.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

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
