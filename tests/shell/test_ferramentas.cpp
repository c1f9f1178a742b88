#include "core/base/global.h"
#include "core/base/ini.h"
#include "shell/dialogos/ferramentas.h"
#include "shell/principal/registrojanelas.h"
#include "shell/dialogos/upreferencias.h"
#include "shell/principal/umain.h"
#include "testutil.h"
#include <QAction>
#include <QApplication>
#include <QTest>
#include <QDir>
#include <QMenu>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>
#include <memory>

namespace {

class Ferramentas : public ::testing::Test {
protected:
    void SetUp() override { InicializaPastas(); }

    static ArquivoIni Ini() { return ArquivoIni(ArquivoFerramentas()); }
    static QString Valor(const QString& chave) { return Ini().Le(CaminhoFerramentas(), chave, "<livre>"); }
    static void Grava(int slot, const QString& titulo, const QString& caminho)
    {
        Ini().Grava(CaminhoFerramentas(), "Key" + QString::number(slot), titulo);
        Ini().Grava(CaminhoFerramentas(), "Path" + QString::number(slot), caminho);
    }
    static QStringList Titulos(const TfzAddTools& d)
    {
        QStringList r;
        for (int i = 0; i < d.listPrograms->count(); ++i) r << d.listPrograms->item(i)->text();
        return r;
    }
    // The slots' titles as the file holds them, "-" for a free slot.
    static QStringList Slots()
    {
        QStringList r;
        for (int i = 0; i < TfzAddTools::kLimite; ++i) {
            const QString t = Ini().Le(CaminhoFerramentas(), "Key" + QString::number(i));
            r << (t.isEmpty() ? QStringLiteral("-") : t);
        }
        return r;
    }
    std::unique_ptr<TfAddTools> Abre()
    {
        std::unique_ptr<TfAddTools> d(TfzForm::Cria<TfAddTools>());
        d->show();
        return d;
    }
    static void Seleciona(TfzAddTools& d, int linha)
    {
        d.listPrograms->setCurrentRow(linha);
        d.listPrograms->item(linha)->setSelected(true);
    }
    // A new tool typed in, then added.
    static void Adiciona(TfzAddTools& d, const QString& programa, const QString& titulo = {})
    {
        d.btnNew->click();
        d.edProgram->setText(programa);
        if (!titulo.isEmpty()) d.edTitle->setText(titulo);
        d.btnAdd->click();
    }
};

} // namespace

TEST_F(Ferramentas, AbreVazioECriaPeloPrograma)
{
    auto d = Abre();
    EXPECT_EQ(d->windowTitle(), "Configurar Ferramentas");
    EXPECT_EQ(d->HelpContext, 560);
    EXPECT_EQ(d->listPrograms->count(), 0);
    EXPECT_FALSE(d->edTitle->isEnabled());
    EXPECT_FALSE(d->btnEdit->isEnabled());
    EXPECT_FALSE(d->btnAdd->isEnabled());
    EXPECT_FALSE(d->btnUp->isEnabled());

    d->btnNew->click();
    EXPECT_TRUE(d->edTitle->isEnabled());
    EXPECT_TRUE(d->edProgram->isEnabled());
    EXPECT_TRUE(d->btnCancel->isEnabled());
    SeamTeste().caminhos = {"/opt/calc/calculadora.bin"};
    d->edProgramButtonClick();
    EXPECT_EQ(d->edProgram->text(), "/opt/calc/calculadora.bin");
    EXPECT_EQ(d->edTitle->text(), "calculadora");
    EXPECT_TRUE(d->btnAdd->isEnabled());
    d->edTitle->setText("   ");
    EXPECT_FALSE(d->btnAdd->isEnabled());
    d->edTitle->setText("Calculadora");
    d->btnAdd->click();

    EXPECT_EQ(Titulos(*d), QStringList{"Calculadora"});
    EXPECT_EQ(Valor("Key0"), "Calculadora");
    EXPECT_EQ(Valor("Path0"), "/opt/calc/calculadora.bin");
    EXPECT_FALSE(d->edTitle->isEnabled());
    EXPECT_TRUE(d->edTitle->text().isEmpty());
    EXPECT_TRUE(d->btnUp->isEnabled());
}

TEST_F(Ferramentas, DezFerramentasEsgotamOLimite)
{
    for (int i = 0; i < 10; ++i) Grava(i, "T" + QString::number(i), "/bin/t" + QString::number(i));
    auto d = Abre();
    EXPECT_EQ(d->listPrograms->count(), 10);
    d->btnNew->click();
    EXPECT_EQ(SeamTeste().Mensagens(), QStringList{"Limite esgotado"});
    EXPECT_FALSE(d->edProgram->isEnabled());
    EXPECT_FALSE(d->btnCancel->isEnabled());

    // Nine leave room for one more, which takes the freed slot.
    Seleciona(*d, 4);
    d->btnDelete->click();   // the scripted answer is the default button, Yes
    Adiciona(*d, "/bin/novo");
    EXPECT_EQ(Valor("Key4"), "novo");
    d->btnNew->click();
    EXPECT_EQ(SeamTeste().Mensagens().size(), 3);
}

TEST_F(Ferramentas, EditarExcluirEReadicionar)
{
    Grava(0, "Editor", "/usr/bin/editor");
    Grava(1, "Planilha", "/usr/bin/planilha");
    Grava(2, "Navegador", "/usr/bin/nav");
    Grava(3, "Agenda", "/usr/bin/agenda");
    Grava(4, "Correio", "/usr/bin/correio");
    auto d = Abre();
    ASSERT_EQ(Titulos(*d), QStringList({"Editor", "Planilha", "Navegador", "Agenda", "Correio"}));

    // Editing keeps the title the user gave and stores the new program in the same slot.
    Seleciona(*d, 1);
    EXPECT_TRUE(d->btnEdit->isEnabled());
    d->btnEdit->click();
    EXPECT_EQ(d->edTitle->text(), "Planilha");
    EXPECT_FALSE(d->edTitle->isEnabled());
    EXPECT_EQ(d->edProgram->text(), "/usr/bin/planilha");
    EXPECT_FALSE(d->btnNew->isEnabled());
    d->edProgram->setText("/opt/office/calc");
    EXPECT_EQ(d->edTitle->text(), "Planilha");
    d->btnAdd->click();
    EXPECT_EQ(Valor("Key1"), "Planilha");
    EXPECT_EQ(Valor("Path1"), "/opt/office/calc");
    EXPECT_EQ(Titulos(*d).size(), 5);

    // Deleting asks first; No keeps it.
    Seleciona(*d, 3);
    SeamTeste().respostas = {plat::mrNo};
    d->btnDelete->click();
    EXPECT_EQ(Valor("Key3"), "Agenda");
    ASSERT_EQ(SeamTeste().Mensagens().last(), "Excluir o item selecionado?");
    EXPECT_EQ(SeamTeste().chamadas.back().padrao, plat::mbYes);
    Seleciona(*d, 3);
    d->btnDelete->click();
    EXPECT_EQ(Titulos(*d), QStringList({"Editor", "Planilha", "Navegador", "Correio"}));
    EXPECT_EQ(Slots(), QStringList({"Editor", "Planilha", "Navegador", "-", "Correio", "-", "-", "-", "-", "-"}));
    EXPECT_EQ(Valor("Path3"), "<livre>");

    Adiciona(*d, "/usr/bin/agenda", "Agenda Nova");
    EXPECT_EQ(Valor("Key3"), "Agenda Nova");
    EXPECT_EQ(Valor("Path3"), "/usr/bin/agenda");
    EXPECT_EQ(Titulos(*d).last(), "Agenda Nova");

    // The re-added tool can be edited in its own slot right away.
    Seleciona(*d, 4);
    d->btnEdit->click();
    EXPECT_EQ(d->edProgram->text(), "/usr/bin/agenda");
    d->edProgram->setText("/usr/local/bin/agenda");
    d->btnAdd->click();
    EXPECT_EQ(Valor("Path3"), "/usr/local/bin/agenda");
    d->close();
    // Nothing was moved: the slots stay as they are.
    EXPECT_EQ(Valor("Key4"), "Correio");
}

TEST_F(Ferramentas, ExcluirTiraSoOSelecionadoMesmoComTituloIgualNaCaixa)
{
    Grava(0, "Calc", "/bin/calc-a");
    Grava(1, "CALC", "/bin/calc-b");
    auto d = Abre();
    Seleciona(*d, 0);
    d->btnDelete->click();
    EXPECT_EQ(Titulos(*d), QStringList{"CALC"});
    EXPECT_EQ(Valor("Key0"), "<livre>");
    EXPECT_EQ(Valor("Key1"), "CALC");
    EXPECT_EQ(Valor("Path1"), "/bin/calc-b");
}

TEST_F(Ferramentas, NovaOrdemEhRegravadaAoFechar)
{
    Grava(0, "A", "/a");
    Grava(2, "B", "/b");
    Grava(5, "C", "/c");
    auto d = Abre();
    Seleciona(*d, 2);
    d->btnUpClick();
    EXPECT_EQ(Titulos(*d), QStringList({"A", "C", "B"}));
    EXPECT_EQ(d->listPrograms->currentRow(), 1);
    d->btnUpClick();
    d->btnUpClick();   // already first: stays
    EXPECT_EQ(Titulos(*d), QStringList({"C", "A", "B"}));

    // Using the program picker on the way does not lose the new order.
    d->btnNew->click();
    SeamTeste().caminhos = {QString()};
    d->edProgramButtonClick();
    d->btnCancel->click();
    d->btnExit->click();
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(Slots(), QStringList({"C", "A", "B", "-", "-", "-", "-", "-", "-", "-"}));
    EXPECT_EQ(Valor("Path0"), "/c");
    EXPECT_EQ(Valor("Path1"), "/a");
    EXPECT_EQ(Valor("Path2"), "/b");

    // Down without a selection selects the first; showing again starts with no change.
    d->show();
    d->btnDownClick();
    EXPECT_EQ(d->listPrograms->currentRow(), 0);
    d->btnDownClick();
    EXPECT_EQ(Titulos(*d), QStringList({"A", "C", "B"}));
}

TEST_F(Ferramentas, FecharSemMudarAOrdemNaoRegrava)
{
    Grava(3, "Unica", "/u");
    auto d = Abre();
    const QByteArray antes = LeArquivo(ArquivoFerramentas());
    Seleciona(*d, 0);
    d->btnCancel->click();
    d->close();
    EXPECT_EQ(LeArquivo(ArquivoFerramentas()), antes);
}

TEST_F(Ferramentas, CadaPastaTemSuaLista)
{
    const QString raiz = QDir::currentPath();
    QDir().mkpath(raiz + "/Alfa.14/bin");
    QDir().mkpath(raiz + "/Beta");

    QDir::setCurrent(raiz + "/Alfa.14");
    EXPECT_EQ(CaminhoFerramentas(), "\\Software\\KPsoft\\Alfa\\Tools");
    auto d = Abre();
    Adiciona(*d, "/usr/bin/alfa");
    d->close();

    QDir::setCurrent(raiz + "/Beta");
    d->show();
    EXPECT_EQ(d->listPrograms->count(), 0);
    Adiciona(*d, "/usr/bin/beta1");
    Adiciona(*d, "/usr/bin/beta2");
    d->close();

    QDir::setCurrent(raiz + "/Alfa.14");
    d->show();
    EXPECT_EQ(Titulos(*d), QStringList{"alfa"});
    const ArquivoIni ini(ArquivoFerramentas());
    EXPECT_EQ(ini.Le("\\Software\\KPsoft\\Beta\\Tools", "Key1"), "beta2");
}

TEST_F(Ferramentas, UmCliqueNaListaCancelaAEdicao)
{
    Grava(0, "A", "/a");
    Grava(1, "B", "/b");
    auto d = Abre();
    Seleciona(*d, 0);
    d->btnEdit->click();
    ASSERT_TRUE(d->edProgram->isEnabled());
    Seleciona(*d, 1);
    EXPECT_FALSE(d->edProgram->isEnabled());
    EXPECT_TRUE(d->edProgram->text().isEmpty());
    EXPECT_TRUE(d->btnNew->isEnabled());
    EXPECT_TRUE(d->btnEdit->isEnabled());
    EXPECT_EQ(Valor("Path0"), "/a");
}

TEST_F(Ferramentas, AcoesDaJanelaPrincipalAbremOsDialogosReais)
{
    TfMain m;
    QStringList tipos;
    DefineExibidorModal([&](QWidget* w) {
        tipos << QString::fromLatin1(w->metaObject()->className());
        if (auto* d = qobject_cast<TfzAddTools*>(w)) {
            d->show();
            Adiciona(*d, "/usr/bin/editor-de-texto");
            d->close();
        }
        return int(plat::mrOk);
    });
    m.Acao("acAddTools")->trigger();
    m.Acao("acPreferences")->trigger();
    GravaArquivo(PastaCorrente + "BackupRestore.exe", "");
    m.Acao("acBackupRestore")->trigger();
    DefineExibidorModal(nullptr);

    EXPECT_EQ(tipos, QStringList({"TfAddTools", "TfPreferences", "TfBackupRestore"}));
    QStringList menu;
    for (QAction* a : m.Menu("mnuFerramentas")->actions()) menu << a->text();
    EXPECT_EQ(menu.last(), "editor-de-texto");
    EXPECT_EQ(fPreferences.data(), Janela("fPreferences"));
}

TEST_F(Ferramentas, TeclaOuCliqueNaListaCancelaMesmoSemMudarASelecao)
{
    Grava(0, "A", "/a");
    Grava(1, "B", "/b");
    auto d = Abre();
    Seleciona(*d, 0);
    d->btnEdit->click();
    ASSERT_TRUE(d->edProgram->isEnabled());
    QTest::keyClick(d->listPrograms, Qt::Key_Home);   // already on the first entry
    EXPECT_EQ(d->listPrograms->currentRow(), 0);
    EXPECT_FALSE(d->edProgram->isEnabled());
    EXPECT_TRUE(d->edTitle->text().isEmpty());
    EXPECT_TRUE(d->btnEdit->isEnabled());

    d->btnNew->click();
    d->edProgram->setText("/usr/bin/novo");
    ASSERT_TRUE(d->btnAdd->isEnabled());
    // A press below the entries selects nothing new.
    const QRect ultimo = d->listPrograms->visualItemRect(d->listPrograms->item(1));
    QTest::mouseClick(d->listPrograms->viewport(), Qt::LeftButton, {}, QPoint(ultimo.center().x(), ultimo.bottom() + 20));
    EXPECT_FALSE(d->edProgram->isEnabled());
    EXPECT_FALSE(d->btnAdd->isEnabled());
    EXPECT_EQ(Valor("Key2"), "<livre>");
}

TEST_F(Ferramentas, PastaComColchetesECaminhosComEspacosEAcentos)
{
    const QString pasta = QDir::currentPath() + QString::fromUtf8("/Folha [cópia] Doméstica.14");
    QDir().mkpath(pasta);
    QDir::setCurrent(pasta);
    EXPECT_EQ(CaminhoFerramentas(), QString::fromUtf8("\\Software\\KPsoft\\Folha [cópia] Doméstica\\Tools"));
    const QString programa = QString::fromUtf8("/opt/Calculadora Fácil/calc ação.sh");

    auto d = Abre();
    QApplication::setActiveWindow(d.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(d.get()));
    for (const QString& p : {programa, QStringLiteral("/usr/bin/editor")}) {
        QTest::mouseClick(d->btnNew, Qt::LeftButton);
        for (const QChar c : p) QTest::sendKeyEvent(QTest::Click, d->edProgram, Qt::Key_unknown, QString(c), {});
        QTest::mouseClick(d->btnAdd, Qt::LeftButton);
    }
    d->close();

    d->show();
    ASSERT_EQ(Titulos(*d), QStringList({QString::fromUtf8("calc ação"), "editor"}));
    const QRect primeiro = d->listPrograms->visualItemRect(d->listPrograms->item(0));
    QTest::mouseClick(d->listPrograms->viewport(), Qt::LeftButton, {}, primeiro.center());
    QTest::mouseClick(d->btnEdit, Qt::LeftButton);
    EXPECT_EQ(d->edProgram->text(), programa);
    EXPECT_EQ(Slots(), QStringList({QString::fromUtf8("calc ação"), "editor", "-", "-", "-", "-", "-", "-", "-", "-"}));
    // One section for the folder, however often the file is written.
    EXPECT_EQ(Ini().Secoes().size(), 1);
}
