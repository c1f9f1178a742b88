#pragma once
#include "bancolistas.h"
#include "core/esquema/importacaosilenciosa.h"
#include "registers/janelas/editbotao.h"
#include "shell/controles/bsedit.h"
#include <QAbstractButton>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QTabWidget>

// A copy of a new database with the countries of the program's table and employer
// 1, as the employer and employee registers start from.
class BancoEmpregados : public ::testing::Test {
protected:
    void SetUp() override
    {
        InicializaPastas();
        PreparaBancoNovo();
        QFile::remove(PastaWorkspace + "tab_paises.txt");
        ASSERT_TRUE(QFile::copy(PastaFontes() + "resources/tabelas/tab_paises.txt", PastaWorkspace + "tab_paises.txt"));
        ASSERT_TRUE(ImportaPaisesSilencioso("tab_paises.txt"));
        dac = std::make_unique<TfDAC>();
        ASSERT_TRUE(dac->ADConnection->Connected()) << SeamTeste().Mensagens().join("|").toStdString();
        Executa({"insert into EMPREGADOR (ID_EMPREGADOR, NOME, ESTADO, SITUACAO, IC_IMPORTACAO) "
                 "values (1, 'Maria Souza', 'BA', 'A', 'N')"});
    }
    void TearDown() override
    {
        DefineExibidorModal(nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void Executa(const QStringList& sqls)
    {
        dac->StartUpdateTransaction();
        for (const QString& s : sqls) dac->ComandoExecute(s, "Update");
        dac->CommitUpdateTransaction();
    }
    QString Le(const QString& sql) { return dac->ComandoSelect(sql, "Default"); }

    std::unique_ptr<TfDAC> dac;
};

// A combo box choice as the user makes it: the item picked, the field told.
inline void Escolhe(QComboBox* c, const QString& texto)
{
    c->setFocus();
    const int i = c->findText(texto);
    ASSERT_GE(i, 0) << texto.toStdString();
    c->setCurrentIndex(i);
    emit c->activated(i);
}

// Typed, then left with Tab, as the user moves on (the exit handlers run).
inline void DigitaESai(QLineEdit* e, const QString& texto)
{
    Digita(e, texto);
    QTest::keyClick(e, Qt::Key_Tab);
}

inline QString Mensagens() { return SeamTeste().Mensagens().join(" | "); }

// "Alterar" given while another window is the active one, the field clicked before:
// the window gives its focus elsewhere without the field being told, and it comes
// back active.
inline void AlteraComJanelaInativa(QWidget* janela, QWidget* campo, QAbstractButton* alterar)
{
    QTest::mouseClick(campo, Qt::LeftButton);
    QWidget outra;
    outra.show();
    QApplication::setActiveWindow(&outra);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&outra));
    alterar->click();
    QApplication::setActiveWindow(janela);
    ASSERT_TRUE(QTest::qWaitForWindowActive(janela));
}

// The field clicked, its whole text replaced by `texto`, typed or pasted, then left
// with Tab.
inline void DigitaOuCola(QLineEdit* e, const QString& texto, bool cola)
{
    QTest::mouseClick(e, Qt::LeftButton);
    ASSERT_TRUE(e->hasFocus());
    e->selectAll();
    if (cola) {
        QApplication::clipboard()->setText(texto);
        QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
    } else {
        QTest::keyClicks(e, texto);
    }
    QTest::keyClick(e, Qt::Key_Tab);
}
