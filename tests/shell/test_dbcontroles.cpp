#include "shell/bsedit.h"
#include "shell/bzdbgrid.h"
#include "shell/dbcontroles.h"
#include "testutil.h"
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTest>
#include <gtest/gtest.h>

namespace {

struct Tabela {
    TADMemTable t;
    Tabela()
    {
        t.AddField("CODIGO", ftInteger);
        t.AddField("NOME", ftString, 40)->DisplayLabel = "Nome";
        t.AddField("ATIVO", ftString, 1);
        t.AddField("SEXO", ftString, 10);
        t.AddField("FILHOS", ftInteger);
        t.AddField("OBS", ftMemo);
        t.AddField("SALARIO", ftFloat);
        t.AddField("ADMISSAO", ftDate);
        t.CreateDataSet();
        t.AppendRecord({1, "Ana", "S", "Feminino", 2, "linha 1", 1500.5, EncodeDate(2023, 1, 10)});
        t.AppendRecord({2, "Bruno", "N", "Masculino", 0, QVariant(), QVariant(), QVariant()});
        t.First();
    }
};

void Digita(QWidget* w, const QString& texto)
{
    for (QChar c : texto) QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

} // namespace

TEST(DataSource, ControlesMostramALinhaAtualEGravamNoCampo)
{
    Tabela tb;
    TDataSource ds;
    ds.SetDataSet(&tb.t);
    QWidget janela;
    auto* nome = new QLineEdit(&janela);
    auto* ativo = new QCheckBox(&janela);
    auto* sexo = new QComboBox(&janela);
    sexo->addItems({"Feminino", "Masculino"});
    auto* filhos = new QSpinBox(&janela);
    auto* obs = new QPlainTextEdit(&janela);
    auto* salario = new TbsEdit(&janela);
    salario->SetEditType(TbsEdit::etFloat);
    salario->SetEditPrecision(2);
    auto* admissao = new TbsEdit(&janela);
    admissao->SetEditType(TbsEdit::etDate);
    ds.Vincula(nome, "NOME");
    ds.Vincula(ativo, "ATIVO");
    ds.Vincula(sexo, "SEXO");
    ds.Vincula(filhos, "FILHOS");
    ds.Vincula(obs, "OBS");
    ds.Vincula(salario, "SALARIO");
    ds.Vincula(admissao, "ADMISSAO");
    EXPECT_EQ(nome->property("DataField").toString(), "NOME");
    EXPECT_EQ(nome->property("DisplayLabel").toString(), "Nome");

    EXPECT_EQ(nome->text(), "Ana");
    EXPECT_TRUE(ativo->isChecked());
    EXPECT_EQ(sexo->currentText(), "Feminino");
    EXPECT_EQ(filhos->value(), 2);
    EXPECT_EQ(obs->toPlainText(), "linha 1");
    EXPECT_EQ(salario->text(), "1.500,50");
    EXPECT_EQ(admissao->text(), "10/01/2023");

    tb.t.Next();
    EXPECT_EQ(nome->text(), "Bruno");
    EXPECT_FALSE(ativo->isChecked());
    EXPECT_EQ(sexo->currentText(), "Masculino");
    EXPECT_EQ(salario->text(), "");

    // Typing puts the browsing data set into edit (AutoEdit on).
    nome->end(false);
    Digita(nome, " Lima");
    EXPECT_EQ(tb.t.State(), dsEdit);
    ativo->click();
    EXPECT_EQ(tb.t.FieldByName("ATIVO")->AsString(), "S");
    sexo->setCurrentIndex(0);
    emit sexo->activated(0);
    EXPECT_EQ(tb.t.FieldByName("SEXO")->AsString(), "Feminino");
    filhos->setValue(3);
    EXPECT_EQ(tb.t.FieldByName("FILHOS")->AsInteger(), 3);
    Digita(salario, "1234,5");
    Digita(admissao, "02032024");
    obs->setPlainText("nova");
    ds.UpdateRecord();
    tb.t.Post();
    EXPECT_EQ(tb.t.FieldByName("NOME")->AsString(), "Bruno Lima");
    EXPECT_DOUBLE_EQ(tb.t.FieldByName("SALARIO")->AsFloat(), 1234.5);
    EXPECT_EQ(tb.t.FieldByName("ADMISSAO")->AsString(), "02/03/2024");
    EXPECT_EQ(tb.t.FieldByName("OBS")->AsString(), "nova");

    // A value the program sets on a new row shows at once.
    tb.t.Append();
    EXPECT_EQ(nome->text(), "");
    tb.t.FieldByName("NOME")->SetAsString("Padrão");
    EXPECT_EQ(nome->text(), "Padrão");
    tb.t.Cancel();
}

TEST(DataSource, SemAutoEditONavegandoNaoMuda)
{
    Tabela tb;
    TDataSource ds;
    ds.SetDataSet(&tb.t);
    ds.SetAutoEdit(false);
    QLineEdit nome;
    ds.Vincula(&nome, "NOME");
    Digita(&nome, "x");
    EXPECT_EQ(tb.t.State(), dsBrowse);
    EXPECT_EQ(nome.text(), "Ana");
    ds.UpdateRecord();
    EXPECT_EQ(tb.t.FieldByName("NOME")->AsString(), "Ana");
}

TEST(DataSource, GradeEConjuntoAndamJuntos)
{
    Tabela tb;
    TDataSource ds;
    ds.SetDataSet(&tb.t);
    TbzDBGrid grade;
    ds.LigaGrade(&grade);
    EXPECT_EQ(grade.NomeCampo(1), "NOME");
    tb.t.Last();
    EXPECT_EQ(grade.currentIndex().row(), 1);
    grade.setCurrentIndex(grade.model()->index(0, 2));
    EXPECT_EQ(tb.t.RecNo(), 1);
}
