#include "tests/registers/bancolistas.h"
#include "registers/cadastros/cadastrardependente.h"
#include "registers/janelas/editbotao.h"
#include "registers/calculos/limitesdependente.h"
#include "registers/pesquisas/pesquisarempregado.h"
#include "shell/controles/bsedit.h"
#include "shell/controles/bzdbgrid.h"
#include <QAction>
#include <QComboBox>
#include <QTabWidget>
#include <QToolButton>

namespace {

class CadastroDependentes : public BancoListas {
protected:
    void SetUp() override
    {
        BancoListas::SetUp();
        // Employee 6 already has two dependants.
        Executa({"insert into DEPENDENTE (MATRICULA, ID_DEPENDENTE, TIPO, NOME, DT_NASCIMENTO, IC_IR, IC_SF) "
                 "values (6, 1, '01 - Cônjuge', 'Gil Luz', '10.10.1990', 'N', 'N')",
                 "insert into DEPENDENTE (MATRICULA, ID_DEPENDENTE, TIPO, NOME, DT_NASCIMENTO, IC_IR, IC_SF) "
                 "values (6, 2, '09 - Pais, avós e bisavós', 'Hélio Luz', '10.10.1950', 'N', 'N')"});
        f = TfzForm::Cria<TfCadastrarDependente>();
        f->Show();
        Processa();
    }
    void TearDown() override
    {
        delete f;
        BancoListas::TearDown();
    }

    void Escolhe(QComboBox* c, const QString& texto)
    {
        c->setFocus();
        const int i = c->findText(texto);
        ASSERT_GE(i, 0) << texto.toStdString();
        c->setCurrentIndex(i);
        emit c->activated(i);
    }
    QString Tipo(const char* codigo)
    {
        for (const QString& t : TiposDependente())
            if (t.startsWith(QString::fromLatin1(codigo))) return t;
        return {};
    }

    struct Dependente {
        const char* matricula;
        const char* cpf;
        const char* nome;
        const char* nascimento;
        const char* tipo;
        const char* ir;
        const char* sf;
    };
    void Inclui(const Dependente& d)
    {
        QTest::mouseClick(f->btnIncluir, Qt::LeftButton);
        Digita(f->edMatricula, d.matricula);
        QTest::keyClick(f->edMatricula, Qt::Key_Tab);
        Digita(f->edCpf, d.cpf);
        Digita(f->edNome, d.nome);
        Digita(f->edDtNascimento, d.nascimento);
        Escolhe(f->edTipo, Tipo(d.tipo));
        Escolhe(f->edIcIR, d.ir);
        Escolhe(f->edIcSF, d.sf);
        QTest::mouseClick(f->btnSalvar, Qt::LeftButton);
    }
    QString Linha(const QString& onde)
    {
        // A null CPF reads as an empty field (coalesce would pad '' to the CHAR(11)).
        return Le("select coalesce(cast(CPF as varchar(11)), 'null') || ';' || IC_IR || ';' || IC_SF || ';' || IDADE_LIMITE_IR || ';' || "
                  "IDADE_LIMITE_SF || ';' || coalesce(cast(DT_LIMITE_IR as varchar(10)), '') || ';' || "
                  "coalesce(cast(DT_LIMITE_SF as varchar(10)), '') from DEPENDENTE where " + onde);
    }

    TfCadastrarDependente* f = nullptr;
};

} // namespace

TEST_F(CadastroDependentes, LimitesPeloTipoEPeloNascimentoNumeradosPorEmpregado)
{
    TADQuery* q = f->DataSet();
    ASSERT_TRUE(q->Active());
    EXPECT_EQ(q->RecordCount(), 2);
    EXPECT_EQ(f->windowTitle(), "Cadastrar Dependente");
    EXPECT_EQ(f->KeyNames(), "MATRICULA;ID_DEPENDENTE");

    struct Caso {
        Dependente d;
        const char* linha;   // CPF;IC_IR;IC_SF;IDADE_LIMITE_IR;IDADE_LIMITE_SF;DT_LIMITE_IR;DT_LIMITE_SF
    };
    const Caso casos[] = {
        // A son: "até 21 anos" for IR, through the month he turns 22; for SF until the
        // day before he turns 14. The CPF is typed as printed and stored as its 11 digits.
        {{"1", "529.982.247-25", "Ivo Lima", "15032010", "03", "S", "S"},
         "52998224725;S;S;21;14;2032-03-31;2024-03-14"},
        // Born on 29 February: the birthday of a common year falls on the 28th.
        {{"1", "52998224725", "Júlia Lima", "29022004", "03", "S", "S"},
         "52998224725;S;S;21;14;2026-02-28;2018-02-27"},
        {{"1", "52998224725", "Kátia Lima", "29022004", "04", "S", "S"},
         "52998224725;S;S;24;14;2029-02-28;2018-02-27"},
        // 21 on 15/07/2025: deducted through July 2026; a student 24 on 10/03/2025,
        // through March 2026.
        {{"1", "52998224725", "Otávio Lima", "15072004", "03", "S", "S"},
         "52998224725;S;S;21;14;2026-07-31;2018-07-14"},
        {{"1", "52998224725", "Paula Lima", "10032001", "04", "S", "S"},
         "52998224725;S;S;24;14;2026-03-31;2015-03-09"},
        // Incapacitated at any age: no limits.
        {{"1", "52998224725", "Lúcio Lima", "10102000", "05", "S", "S"}, "52998224725;S;S;-1;-1;;"},
        // A spouse has no right to the allowance, whatever was chosen.
        {{"1", "52998224725", "Marta Lima", "10101990", "01", "S", "S"}, "52998224725;S;N;-1;0;;"},
        // Not for IR: no IR date, and no CPF needed (none stored).
        {{"1", "", "Nina Lima", "15032010", "03", "N", "S"}, "null;N;S;21;14;;2024-03-14"},
    };
    int id = 0;
    for (const Caso& c : casos) {
        SeamTeste().chamadas.clear();
        Inclui(c.d);
        ++id;
        EXPECT_TRUE(SeamTeste().Mensagens().isEmpty())
            << c.d.nome << ": " << SeamTeste().Mensagens().join("|").toStdString();
        EXPECT_EQ(Linha(QStringLiteral("MATRICULA = 1 and ID_DEPENDENTE = %1").arg(id)), c.linha) << c.d.nome;
        EXPECT_EQ(Le(QStringLiteral("select NOME from DEPENDENTE where MATRICULA = 1 and ID_DEPENDENTE = %1").arg(id)),
                  QString::fromUtf8(c.d.nome));
        // The grid stands on the saved row, shown through the mask.
        EXPECT_EQ(q->FieldByName("ID_DEPENDENTE")->AsInteger(), id) << c.d.nome;
        EXPECT_EQ(f->edCpf->text(), *c.d.cpf ? "529.982.247-25" : "..-") << c.d.nome;
        EXPECT_TRUE(f->edMatricula->isReadOnly());
    }
    // The neighbour's two dependants are untouched.
    EXPECT_EQ(Le("select count(*) from DEPENDENTE where MATRICULA = 6"), "2");
    EXPECT_EQ(q->RecordCount(), 10);

    // Altering the type recomputes, the key stays put.
    ASSERT_TRUE(q->Locate("MATRICULA;ID_DEPENDENTE", QVariantList{1, 1}));
    QTest::mouseClick(f->btnAlterar, Qt::LeftButton);
    EXPECT_TRUE(f->edMatricula->isReadOnly());
    EXPECT_TRUE(f->edIdDependente->isReadOnly());
    EXPECT_EQ(QApplication::focusWidget(), f->edNome);
    Escolhe(f->edTipo, Tipo("04"));
    EXPECT_EQ(f->edIdadeLimiteIR->text(), "24");
    EXPECT_EQ(f->edDtLimiteIR->text(), "31/03/2035");
    QTest::mouseClick(f->btnSalvar, Qt::LeftButton);
    EXPECT_EQ(Linha("MATRICULA = 1 and ID_DEPENDENTE = 1"), "52998224725;S;S;24;14;2035-03-31;2024-03-14");
}

TEST_F(CadastroDependentes, CpfExigidoParaOImpostoEValidadoSempre)
{
    struct Caso {
        const char* cpf;
        const char* ir;
        const char* mensagem;
    };
    const Caso casos[] = {
        {"", "S", "O campo \"CPF\" deve conter valor!"},
        {"52998224724", "S", "O campo \"CPF\" não contém valor válido!"},
        // Not required without IR, but a CPF typed must still be a CPF.
        {"52998224724", "N", "O campo \"CPF\" não contém valor válido!"},
    };
    for (const Caso& c : casos) {
        SeamTeste().chamadas.clear();
        Inclui({"1", c.cpf, "Olga Lima", "15032010", "03", c.ir, "S"});
        EXPECT_EQ(SeamTeste().Mensagens(), QStringList{QString::fromUtf8(c.mensagem)}) << c.cpf << c.ir;
        EXPECT_EQ(f->DataSet()->State(), dsInsert);
        EXPECT_EQ(QApplication::focusWidget(), f->edCpf);
        EXPECT_EQ(Le("select count(*) from DEPENDENTE"), "2");
        QTest::mouseClick(f->btnCancelar, Qt::LeftButton);
    }
}

TEST_F(CadastroDependentes, MatriculaDesconhecidaAvisaEConhecidaMostraONome)
{
    QTest::mouseClick(f->btnIncluir, Qt::LeftButton);
    EXPECT_FALSE(f->edMatricula->isReadOnly());
    EXPECT_EQ(QApplication::focusWidget(), f->edMatricula);
    Digita(f->edMatricula, "99");
    QTest::keyClick(f->edMatricula, Qt::Key_Tab);
    EXPECT_EQ(SeamTeste().Mensagens(), QStringList{"Empregado \"99\" não registrado!"});
    EXPECT_EQ(SeamTeste().Contagem("bipe"), 1);
    EXPECT_EQ(QApplication::focusWidget(), f->edMatricula);
    EXPECT_EQ(f->edNoEmpregado->text(), "");

    Digita(f->edMatricula, "5");
    QTest::keyClick(f->edMatricula, Qt::Key_Tab);
    EXPECT_EQ(f->edNoEmpregado->text(), "Eva Prado");
    EXPECT_EQ(SeamTeste().Mensagens().size(), 1);
}

TEST_F(CadastroDependentes, BotaoDaMatriculaAbreAPesquisaDeEmpregados)
{
    QTest::mouseClick(f->btnIncluir, Qt::LeftButton);
    Digita(f->edMatricula, "1");
    QTest::keyClick(f->edMatricula, Qt::Key_Tab);
    f->edMatricula->setFocus();

    // Esc: nothing changes, the focus stays.
    QString visto;
    DefineExibidorModal([&](QWidget* w) {
        visto = w->objectName();
        auto* p = static_cast<TfzForm*>(w);
        p->Show();
        Processa();
        QTest::keyClick(w, Qt::Key_Escape);
        return p->ModalResult();
    });
    f->edMatricula->Botao()->trigger();
    Processa();
    EXPECT_EQ(visto, "fPesquisarEmpregado");
    EXPECT_EQ(f->edMatricula->text(), "1");
    EXPECT_EQ(f->edNoEmpregado->text(), "Ana Lima");

    // Closed over a list the search emptied: the typed matrícula stays.
    DefineExibidorModal([&](QWidget* w) {
        auto* p = static_cast<TfPesquisarEmpregado*>(w);
        p->Show();
        Processa();
        p->edSearch->setText("999");
        QTest::keyClick(p->edSearch, Qt::Key_Return);
        EXPECT_TRUE(p->DataSet()->IsEmpty());
        QTest::mouseClick(p->btnClose, Qt::LeftButton);
        return p->ModalResult();
    });
    f->edMatricula->Botao()->trigger();
    Processa();
    EXPECT_EQ(f->edMatricula->text(), "1");
    EXPECT_EQ(f->DataSet()->FieldByName("MATRICULA")->AsString(), "1");

    // A double click brings the row's matrícula and name; the focus moves on.
    DefineExibidorModal([&](QWidget* w) -> int {
        auto* p = static_cast<TfPesquisarEmpregado*>(w);
        p->Show();
        Processa();
        EXPECT_TRUE(p->AddWhere.isEmpty());
        EXPECT_TRUE(p->DataSet()->Locate("MATRICULA", 4));
        const QModelIndex i = p->DBGrid->model()->index(p->DataSet()->RecNo() - 1, 1);
        QTest::mouseDClick(p->DBGrid->viewport(), Qt::LeftButton, {}, p->DBGrid->visualRect(i).center());
        return p->ModalResult();
    });
    f->edMatricula->Botao()->trigger();
    Processa();
    EXPECT_EQ(f->edMatricula->text(), "4");
    EXPECT_EQ(f->DataSet()->FieldByName("MATRICULA")->AsInteger(), 4);
    EXPECT_EQ(f->edNoEmpregado->text(), "Davi Melo");
    EXPECT_NE(QApplication::focusWidget(), f->edMatricula);
    EXPECT_TRUE(SeamTeste().Mensagens().isEmpty());
}

TEST_F(CadastroDependentes, ExcluirPerguntaAntes)
{
    TADQuery* q = f->DataSet();
    ASSERT_TRUE(q->Locate("MATRICULA;ID_DEPENDENTE", QVariantList{6, 2}));
    SeamTeste().respostas = {plat::mrNo};
    QTest::mouseClick(f->btnExcluir, Qt::LeftButton);
    ASSERT_EQ(SeamTeste().Mensagens(), QStringList{"Eliminar o registro?"});
    EXPECT_EQ(SeamTeste().chamadas.back().padrao, plat::mbYes);
    EXPECT_EQ(Le("select count(*) from DEPENDENTE"), "2");

    SeamTeste().respostas = {plat::mrYes};
    QTest::mouseClick(f->btnExcluir, Qt::LeftButton);
    EXPECT_EQ(Le("select list(ID_DEPENDENTE) from DEPENDENTE"), "1");
    EXPECT_EQ(q->RecordCount(), 1);
}
