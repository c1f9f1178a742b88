#pragma once
#include "banconovo.h"
#include "core/base/global.h"
#include "core/dac/udac.h"
#include "shell/principal/registrojanelas.h"
#include "testutil.h"
#include <QApplication>
#include <QLineEdit>
#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

// A copy of a new database for the register windows, with two employers (2 is
// deactivated) and employees of every colour of the lists: 1 and 6 native and
// active, 2 deactivated, 3 of employer 2, 4 terminated, 5 imported.
class BancoListas : public ::testing::Test {
protected:
    void SetUp() override
    {
        InicializaPastas();
        PreparaBancoNovo();
        dac = std::make_unique<TfDAC>();
        ASSERT_TRUE(dac->ADConnection->Connected()) << SeamTeste().Mensagens().join("|").toStdString();
        Executa({
            "insert into EMPREGADOR (ID_EMPREGADOR, NOME, ESTADO, SITUACAO, IC_IMPORTACAO) "
            "values (1, 'Maria Souza', 'BA', 'A', 'N')",
            "insert into EMPREGADOR (ID_EMPREGADOR, NOME, ESTADO, SITUACAO, IC_IMPORTACAO) "
            "values (2, 'Carlos Pinto', 'SP', 'D', 'S')",
        });
        Empregado(1, "Ana Lima", 1, "A", "N");
        Empregado(2, "Bruno Dias", 1, "D", "N");
        Empregado(3, "Clara Reis", 2, "A", "N");
        Empregado(4, "Davi Melo", 1, "R", "N");
        Empregado(5, "Eva Prado", 1, "A", "S");
        Empregado(6, "Fábio Luz", 1, "A", "N");
    }
    void TearDown() override { DefineExibidorModal(nullptr); }

    void Empregado(int matricula, const QString& nome, int empregador, const QString& situacao,
                   const QString& importacao)
    {
        Executa({QStringLiteral("insert into EMPREGADO (MATRICULA, NOME, ID_EMPREGADOR, ID_FUNCAO, DT_ADMISSAO, "
                                "CARGA_HORARIA_SEMANAL, SITUACAO, IC_IMPORTACAO) values (%1, '%2', %3, 1, "
                                "'01.02.2023', 44, '%4', '%5')")
                     .arg(matricula)
                     .arg(nome)
                     .arg(empregador)
                     .arg(situacao, importacao)});
    }

    void Executa(const QStringList& sqls)
    {
        dac->StartUpdateTransaction();
        for (const QString& s : sqls) dac->ComandoExecute(s, "Update");
        dac->CommitUpdateTransaction();
    }

    QString Le(const QString& sql) { return dac->ComandoSelect(sql, "Default"); }
    // The first column of every row, in the query's order.
    QStringList Coluna(const QString& sql)
    {
        std::unique_ptr<TADQuery> q;
        dac->InstanciaQuery(q, "Default", true);
        q->SetSQLText(sql);
        q->Open();
        QStringList r;
        for (q->First(); !q->Eof(); q->Next()) r << q->Fields(0)->AsString();
        return r;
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

// Typed as the user types: into the edit, replacing what it held.
inline void Digita(QLineEdit* e, const QString& texto)
{
    e->setFocus();
    e->selectAll();
    if (!e->inputMask().isEmpty()) {
        QTest::keyClick(e, Qt::Key_Delete);
        e->setCursorPosition(0);
    }
    for (QChar c : texto) QTest::sendKeyEvent(QTest::Click, e, Qt::Key_unknown, QString(c), Qt::NoModifier);
}
