#include "shell/controles/bsedit.h"
#include "shell/controles/bzdbgrid.h"
#include "shell/controles/dbcontroles.h"
#include "shell/controles/propriedades.h"
#include "shell/janelas/validacaojanela.h"
#include "testutil.h"
#include <QVBoxLayout>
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
    // Bare digits are completed from today, as leaving the field would.
    DefineDataAtual(EncodeDate(2024, 6, 10));
    Digita(admissao, "0203");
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

TEST(DataSource, EdicaoComMascaraMostraPelaMascaraEGravaOQueElaManda)
{
    TADMemTable t;
    t.AddField("CPF", ftString, 11)->DisplayLabel = "CPF";
    t.AddField("DATA", ftString, 10);
    t.CreateDataSet();
    t.AppendRecord({"52998224725", QVariant()});
    TDataSource ds;
    ds.SetDataSet(&t);
    QWidget janela;
    auto* cpf = new QLineEdit(&janela);
    auto* data = new QLineEdit(&janela);
    DefineMascara(cpf, "cpf");
    // This mask keeps its literals in the stored value.
    DefineMascara(data, "data");
    ds.Vincula(cpf, "CPF");
    ds.Vincula(data, "DATA");
    EXPECT_EQ(cpf->text(), "529.982.247-25");
    EXPECT_EQ(TextoEdicao(cpf), "52998224725");
    EXPECT_EQ(TextoEdicao(data), "");

    // Typed from the start: the digits alone go to the field, which a CHAR(11) holds.
    t.Edit();
    cpf->clear();
    cpf->setCursorPosition(0);
    // Typed with its punctuation, as it is printed.
    Digita(cpf, "111.444.777-35");
    data->setCursorPosition(0);
    Digita(data, "01022025");
    ds.UpdateRecord();
    EXPECT_EQ(t.FieldByName("CPF")->AsString(), "11144477735");
    EXPECT_EQ(t.FieldByName("DATA")->AsString(), "01/02/2025");

    // Emptied, it shows its literals and stores nothing; half typed, it is
    // written when left although Qt does not finish its editing.
    cpf->selectAll();
    QTest::keyClick(cpf, Qt::Key_Delete);
    ASSERT_EQ(cpf->text(), "..-");
    EXPECT_EQ(TextoEdicao(cpf), "");
    ds.UpdateRecord();
    EXPECT_TRUE(t.FieldByName("CPF")->IsNull());
    janela.show();
    janela.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
    cpf->setFocus();
    cpf->setCursorPosition(0);
    Digita(cpf, "123");
    data->setFocus();
    EXPECT_EQ(t.FieldByName("CPF")->AsString(), "123");
    t.Post();

    // Another mask lays out what the edit holds again (a telephone of 9 digits).
    QLineEdit fone;
    fone.setText("987654321");
    DefineMascara(&fone, "fone9");
    EXPECT_EQ(fone.text(), "98765-4321");
    DefineMascara(&fone, "");
    EXPECT_EQ(fone.text(), "987654321");
}

TEST(DataSource, EdicaoComMascaraSemDigitoContaComoVaziaNaValidacao)
{
    TADMemTable t;
    t.AddField("CPF", ftString, 11)->DisplayLabel = "CPF";
    t.CreateDataSet();
    t.AppendRecord({QVariant()});
    TDataSource ds;
    ds.SetDataSet(&t);
    QWidget janela;
    auto* painel = new QWidget(&janela);
    auto* cpf = new QLineEdit(painel);
    DefineHint(cpf, "CPF;OPCIONAL;CPF");
    DefineMascara(cpf, "cpf");
    ds.Vincula(cpf, "CPF");
    ASSERT_EQ(cpf->text(), "..-");
    struct Caso {
        int tag;
        const char* cpf;
        const char* mensagem;   // empty: passes
    };
    const Caso casos[] = {
        // Optional: an edit showing only its literals is empty, not an invalid CPF.
        {-2, "", ""},
        {-2, "52998224724", "O campo \"CPF\" não contém valor válido!"},
        {-2, "52998224725", ""},
        // Required: the literals are no value.
        {-1, "", "O campo \"CPF\" deve conter valor!"},
        {-1, "52998224724", "O campo \"CPF\" não contém valor válido!"},
        {-1, "52998224725", ""},
    };
    for (const Caso& c : casos) {
        SeamTeste().chamadas.clear();
        DefineTag(cpf, c.tag);
        cpf->setText(c.cpf);
        const bool falhou = ValidaConteiner(&janela, nullptr, painel, nullptr);
        EXPECT_EQ(falhou, *c.mensagem != 0) << c.tag << " " << c.cpf;
        EXPECT_EQ(SeamTeste().Mensagens(), *c.mensagem ? QStringList{QString::fromUtf8(c.mensagem)} : QStringList())
            << c.tag << " " << c.cpf;
    }
}
