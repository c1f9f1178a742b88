#pragma once
#include "banconovo.h"
#include "core/base/global.h"
#include "core/dac/udac.h"
#include "shell/janelas/uzform.h"
#include "testutil.h"
#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QSpinBox>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

// Register windows over a copy of a new database, offscreen. The test reads and
// writes the database through a data module of its own, as another user would.
class BancoCadastros : public ::testing::Test {
protected:
    void SetUp() override
    {
        InicializaPastas();
        PreparaBancoNovo();
        dac = std::make_unique<TfDAC>();
        ASSERT_TRUE(dac->ADConnection->Connected()) << SeamTeste().Mensagens().join("|").toStdString();
    }
    void TearDown() override
    {
        for (const QPointer<QWidget>& j : janelas) delete j.data();
    }

    void Executa(const QStringList& sqls)
    {
        dac->StartUpdateTransaction();
        for (const QString& s : sqls) dac->ComandoExecute(s, "Update");
        dac->CommitUpdateTransaction();
    }
    QString Le(const QString& sql) { return dac->ComandoSelect(sql, "Default"); }

    // Created as the program creates it, shown and active.
    template <class T>
    T* Abre()
    {
        auto* f = TfzForm::Cria<T>();
        janelas << f;
        f->Show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(f));
        return f;
    }

    QList<QPointer<QWidget>> janelas;
    std::unique_ptr<TfDAC> dac;
};

// Typing as the user does: into the edit that has the focus, replacing its text.
inline void Digita(QWidget* e, const QString& texto)
{
    e->setFocus();
    if (auto* l = qobject_cast<QLineEdit*>(e)) l->selectAll();
    if (auto* s = qobject_cast<QAbstractSpinBox*>(e)) s->selectAll();
    QTest::keyClick(e, Qt::Key_Delete);
    // One key per character, accents included.
    for (QChar c : texto) QTest::sendKeyEvent(QTest::Click, e, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// A check or radio box is hit on its box, whatever width its layout gave it.
inline void Marca(QWidget* caixa) { QTest::mouseClick(caixa, Qt::LeftButton, {}, QPoint(6, caixa->height() / 2)); }

inline QString Mensagens() { return SeamTeste().Mensagens().join(" | "); }
