/*
 * Drives a small window over SUSPENSAO_CONTRATO with simulated clicks and typing, then reads the
 * rows back by SQL to check the numbers they were given. The window supplies only a definition and
 * its edits; inserting, altering, saving and deleting come from its base. The steps share one open
 * window and build on each other: the rows the loop inserts are later listed, altered and offered
 * for deletion.
 */
#include "vidaeventos.h"
#include "events/janelas/registroevento.h"
#include "registers/janelas/editbotao.h"
#include "shell/controles/bsedit.h"
#include "testutil.h"
#include <QApplication>
#include <QTest>
#include <QToolButton>

namespace {

// A member numbered per employee, as the agreement registers are: the frame draws
// its sequence key, keeps that edit locked, and shows the Relatório button.
class TfDemoAcordo : public TfRegistroEvento {
    Q_OBJECT
public:
    TfDemoAcordo() : TfRegistroEvento(Definicao())
    {
        edIdAcordo = CriaInteiro("edIdAcordo", "ID_ACORDO", QStringLiteral("Acordo"));
        edSegundaChave = edIdAcordo;
        edDtInicio = CriaData("edDtInicio", "DT_INICIO", QStringLiteral("Data Início"), -1);
        edPrazo = CriaInteiro("edPrazo", "PRAZO", QStringLiteral("Prazo"), -1);
        // Alterar puts the focus here, past the locked key, as the test checks.
        edFocoAlteracao = edDtInicio;
    }
    TbsEdit* edIdAcordo;
    TbsEdit* edPrazo;

private:
    // Static because its result is the base constructor's argument, so it runs before any member
    // of this object exists.
    static TDefinicaoEvento Definicao()
    {
        TDefinicaoEvento d;
        d.Nome = QStringLiteral("fDemoAcordo");
        d.Titulo = QStringLiteral("Demonstração");
        d.Consulta = QStringLiteral("DSSuspensaoContrato");
        d.Query = &TfDAC::DSSuspensaoContrato;
        d.Tabela = QStringLiteral("SUSPENSAO_CONTRATO");
        d.Ordem = QStringLiteral(" order by A.MATRICULA, A.DT_INICIO desc, A.ID_ACORDO ");
        d.Botao = TDefinicaoEvento::Saida::Relatorio;
        d.ColunaSequencia = QStringLiteral("ID_ACORDO");
        d.SegundaChaveTravada = true;
        d.PerguntaExclusao = QStringLiteral("Eliminar o registro iniciado em %1?");
        return d;
    }
};

void Clica(QToolButton* b) { QTest::mouseClick(b, Qt::LeftButton); }

} // namespace

TEST_F(VidaEventos, ChaveSequencialPorEmpregadoNaInclusaoSoh)
{
    // Employee 8 has agreements 2 and 5; employee 20 none.
    Executa({"insert into SUSPENSAO_CONTRATO (MATRICULA, ID_ACORDO, DT_INICIO, PRAZO) values (8, 2, '01.04.2020', 30)",
             "insert into SUSPENSAO_CONTRATO (MATRICULA, ID_ACORDO, DT_INICIO, PRAZO) values (8, 5, '01.06.2020', 60)"});
    auto* f = Abre<TfDemoAcordo>();
    EXPECT_TRUE(f->btnReport->isVisible());
    EXPECT_FALSE(f->btnSheet->isVisible());
    EXPECT_EQ(f->KeyNames(), "MATRICULA;ID_ACORDO");

    struct Caso {
        const char* matricula;
        const char* inicio;
        int acordo;
    };
    // Employee 8 holds 2 and 5, so the next is 6: one past the highest, neither the gap at 3 nor a
    // count of rows. Employee 20 starts at 1 and gets 2 after 8's turn, so the numbering is each
    // employee's own.
    const Caso casos[] = {{"20", "01022024", 1}, {"8", "01072020", 6}, {"20", "01032024", 2}};
    for (const Caso& c : casos) {
        Clica(f->btnIncluir);
        EXPECT_TRUE(f->edIdAcordo->isReadOnly());
        EXPECT_FALSE(f->edMatricula->isReadOnly());
        Digita(f->edMatricula, c.matricula);
        QTest::keyClick(f->edMatricula, Qt::Key_Tab);
        Digita(f->edDtInicio, c.inicio);
        Digita(f->edPrazo, "30");
        Clica(f->btnSalvar);
        EXPECT_TRUE(SeamTeste().Mensagens().isEmpty()) << SeamTeste().Mensagens().join("|").toStdString();
        EXPECT_EQ(f->DataSet()->FieldByName("ID_ACORDO")->AsInteger(), c.acordo) << c.matricula << " " << c.inicio;
    }
    // The inner select sorts first because list joins the rows as they reach it.
    EXPECT_EQ(Le("select list(ID_ACORDO) from (select ID_ACORDO from SUSPENSAO_CONTRATO where MATRICULA = 20 "
                 "order by ID_ACORDO)"),
              "1,2");

    // Altered, the row keeps its number.
    ASSERT_TRUE(f->DataSet()->Locate("MATRICULA;ID_ACORDO", QVariantList{8, 6}));
    Clica(f->btnAlterar);
    EXPECT_EQ(QApplication::focusWidget(), f->edDtInicio);
    Digita(f->edPrazo, "45");
    Clica(f->btnSalvar);
    // Only agreement 6 changes, from the 30 typed in the loop to 45.
    EXPECT_EQ(Le("select list(ID_ACORDO || ':' || PRAZO) from (select ID_ACORDO, PRAZO from SUSPENSAO_CONTRATO "
                 "where MATRICULA = 8 order by ID_ACORDO)"),
              "2:30,5:60,6:45");

    SeamTeste().respostas = {plat::mrNo};
    Clica(f->btnExcluir);
    // The question is at index 0 only because no save above left a message; the list is not
    // cleared before. The date is the start typed for agreement 6, the current row.
    EXPECT_EQ(SeamTeste().Mensagens().value(0), "Eliminar o registro iniciado em 01/07/2020?");
    delete f;
}

#include "test_registroevento.moc"
