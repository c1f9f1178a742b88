#pragma once
#include "banconovo.h"
#include "core/base/global.h"
#include "core/dac/udac.h"
#include "shell/janelas/uzform.h"
#include "testutil.h"
#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

// A copy of a new database with the employees a reference month of 03/2025 sorts
// out: employer 1 with "MARIA DA SILVA" (1, admitted 2023), "ANA SOUZA" (2,
// admitted on the month's last day), "BRUNO LIMA" (3, admitted the day after),
// "CARLA DIAS" (4, terminated the day before the month), "DAVI MELO" (5,
// terminated on its first day, "R"), "EVA PRADO" (6, deactivated "D"); employer 2
// with "FÁBIO LUZ" (7).
class BancoFolha : public ::testing::Test {
protected:
    void SetUp() override
    {
        InicializaPastas();
        DefineRzPreferences();
        DefineUxPreferences();
        PreparaBancoNovo();
        dac = std::make_unique<TfDAC>();
        ASSERT_TRUE(dac->ADConnection->Connected()) << SeamTeste().Mensagens().join("|").toStdString();
        Executa({
            "insert into EMPREGADOR (ID_EMPREGADOR, NOME, ESTADO) values (1, 'Helena Castro', 'SP')",
            "insert into EMPREGADOR (ID_EMPREGADOR, NOME, ESTADO) values (2, 'Otávio Reis', 'BA')",
        });
        Empregado(1, "MARIA DA SILVA", 1, "01.02.2023", "", "A");
        Empregado(2, "ANA SOUZA", 1, "31.03.2025", "", "A");
        Empregado(3, "BRUNO LIMA", 1, "01.04.2025", "", "A");
        Empregado(4, "CARLA DIAS", 1, "01.02.2023", "28.02.2025", "R");
        Empregado(5, "DAVI MELO", 1, "01.02.2023", "01.03.2025", "R");
        Empregado(6, "EVA PRADO", 1, "01.02.2023", "", "D");
        Empregado(7, "FÁBIO LUZ", 2, "01.02.2023", "", "A");
    }
    void TearDown() override
    {
        DefineDataAtual(0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void Empregado(int matricula, const QString& nome, int empregador, const QString& admissao,
                   const QString& demissao, const QString& situacao)
    {
        Executa({QStringLiteral("insert into EMPREGADO (MATRICULA, NOME, ID_EMPREGADOR, ID_FUNCAO, DT_ADMISSAO, "
                                "DT_DEMISSAO, CARGA_HORARIA_SEMANAL, SITUACAO) values (%1, '%2', %3, 1, '%4', %5, "
                                "44, '%6')")
                     .arg(matricula)
                     .arg(nome)
                     .arg(empregador)
                     .arg(admissao, demissao.isEmpty() ? QStringLiteral("null") : "'" + demissao + "'", situacao)});
    }

    void Executa(const QStringList& sqls)
    {
        dac->StartUpdateTransaction();
        for (const QString& s : sqls) dac->ComandoExecute(s, "Update");
        dac->CommitUpdateTransaction();
    }

    std::unique_ptr<TfDAC> dac;
};

inline void Processa()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }
}

// A main window with an MDI area, as the program shows its task windows.
struct AreaMdiTeste {
    QMainWindow janela;
    QMdiArea* area = new QMdiArea;
    AreaMdiTeste()
    {
        janela.setCentralWidget(area);
        janela.resize(1280, 800);
        janela.show();
        TfzForm::DefineAreaMdi(area);
    }
    ~AreaMdiTeste() { TfzForm::DefineAreaMdi(nullptr); }
};
