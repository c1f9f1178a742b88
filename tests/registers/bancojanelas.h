#pragma once
#include "areamdi.h"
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
