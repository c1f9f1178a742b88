#pragma once
#include "reports/ureports.h"
#include "reports/saida/seamrelatorio.h"
#include "banconovo.h"
#include "core/base/global.h"
#include "core/dac/udac.h"
#include "poppler.h"
#include "testutil.h"
#include <QDir>
#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

// A new database with employer 1 (Maria D'Ávila) and employee 7, José da Silva,
// who has a PIS/PASEP and no NIT, no CTPS data and a registered salary of
// 1.412,00 without any salary change; the working folders of a first start and
// the report seam recording previews and prints. The fixed queries read through
// fDAC. Each test adds the stored rows its document reads.
class BancoDocumentos : public ::testing::Test {
protected:
    void SetUp() override
    {
        InicializaPastas();
        DefineRzPreferences();
        DefineUxPreferences();
        PreparaBancoNovo();
        dac = std::make_unique<TfDAC>();
        ASSERT_TRUE(dac->ADConnection->Connected()) << SeamTeste().Mensagens().join("|").toStdString();
        fDAC = dac.get();
        Executa({
            "insert into EMPREGADOR (ID_EMPREGADOR, NOME, ESTADO, CPF, LOGRADOURO, BAIRRO, CIDADE, CEP) "
            "values (1, 'Maria D''Ávila', 'SP', '52998224725', 'Rua Bela Cintra, 50', 'Consolação', 'São Paulo', "
            "'01415000')",
            "insert into EMPREGADO (MATRICULA, NOME, ID_EMPREGADOR, ID_FUNCAO, DT_ADMISSAO, SITUACAO, SALARIO, "
            "LOGRADOURO, BAIRRO, CIDADE, ESTADO, CEP, CPF, PIS_PASEP, NOME_MAE, DT_NASCIMENTO) values (7, "
            "'José da Silva', 1, 1, '01.02.2013', 'A', 1412, 'Rua Augusta, 100', 'Consolação', 'São Paulo', 'SP', "
            "'01310100', '11144477735', '12054789012', 'Ana da Silva', '10.05.1980')",
        });
        rk::DefineSeamRelatorio(&seam);
    }

    void TearDown() override
    {
        rk::DefineSeamRelatorio(nullptr);
        fDAC = nullptr;
    }

    void Executa(const QStringList& sqls)
    {
        dac->StartUpdateTransaction();
        for (const QString& s : sqls) dac->ComandoExecute(s, "Update");
        dac->CommitUpdateTransaction();
    }

    QStringList Escritos() const { return QDir(PastaWork).entryList(QDir::Files, QDir::Name); }

    // The pages of a written PDF as pictures in the build folder's "capturas", for
    // a look at the layout: <nome>-1.png, <nome>-2.png ...
    static void GravaImagens(const QString& pdf, const QString& nome)
    {
        const QString pasta = PastaBuild() + QStringLiteral("capturas/");
        QDir().mkpath(pasta);
        for (const QString& velho : QDir(pasta).entryList({nome + QStringLiteral("-*.png")}, QDir::Files))
            QFile::remove(pasta + velho);
        int codigo = -1;
        SaidaPrograma(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("100"), QStringLiteral("-png"),
                                                   pdf, pasta + nome},
                      &codigo);
        EXPECT_EQ(codigo, 0) << qPrintable(pdf);
    }

    std::unique_ptr<TfDAC> dac;
    rk::SeamRelatorioGravada seam;
};

inline QString Var(TfReports& m, const char* nome) { return m.frxReport.textoVariavel(QString::fromLatin1(nome)); }
