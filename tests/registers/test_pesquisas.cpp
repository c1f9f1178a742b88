/*
 * Tests the picker dialogs by playing the user inside their modal display. Responde installs a
 * display function that shows the picker, runs a script of clicks and keys on it and returns its
 * ModalResult; ExibePesquisa then opens the picker and turns the outcome into a TRespostaPesquisa.
 * Responde must therefore be called first. Scripts copy what they see into locals of the test,
 * which are compared once the picker has closed.
 */
#include "bancolistas.h"
#include "registers/pesquisas/pesquisarempregado.h"
#include "registers/pesquisas/pesquisarempregador.h"
#include "registers/pesquisas/pesquisarfuncao.h"
#include "registers/pesquisas/pesquisarmunicipio.h"
#include "registers/pesquisas/pesquisarpais.h"
#include "shell/controles/bzbutton.h"
#include "shell/controles/bzdbgrid.h"
#include "core/base/ini.h"
#include <QCheckBox>
#include <QLabel>
#include <QToolButton>
#include <functional>

namespace {

using Acao = std::function<void(TfPesquisaCadastro*)>;

// The modal display of the pickers: shown, the list read, then `acao` plays the user.
void Responde(const Acao& acao)
{
    // The script is captured by copy because this function returns before the picker opens. The
    // scripts hold references to test locals, so the picker must be shown while those are alive.
    DefineExibidorModal([acao](QWidget* w) {
        auto* p = qobject_cast<TfPesquisaCadastro*>(w);
        EXPECT_NE(p, nullptr);
        p->Show();
        Processa();
        acao(p);
        Processa();
        return p->ModalResult();
    });
}

QPoint Celula(TfzPesquisa* f, int linha, int coluna)
{
    return f->DBGrid->visualRect(f->DBGrid->model()->index(linha, coluna)).center();
}

// The cell position is relative to the viewport, so the events go there and not to the grid. The
// single click makes the row current before the double click chooses it.
void DuploClique(TfzPesquisa* f, int linha)
{
    QWidget* v = f->DBGrid->viewport();
    QTest::mouseClick(v, Qt::LeftButton, {}, Celula(f, linha, 1));
    QTest::mouseDClick(v, Qt::LeftButton, {}, Celula(f, linha, 1));
}

// Walks the whole list to collect the key column in display order, then restores the record number
// so that reading does not move the user's current row. A query that is not open gives an empty
// list.
QStringList Chaves(TfPesquisaCadastro* p)
{
    QStringList r;
    TADQuery* q = p->DataSet();
    if (!q || !q->Active()) return r;
    const int atual = q->RecNo();
    for (q->First(); !q->Eof(); q->Next()) r << q->FieldByName(p->ColunaChave())->AsString();
    q->SetRecNo(atual);
    return r;
}

// The "?" default tells a setting that was never written from one stored as "0" or "1".
QString Uxp(const QString& secao, const QString& chave)
{
    QString v;
    LeIni(ArquivoUxPreferences, secao, chave, v, "?");
    return v;
}

class Pesquisas : public BancoListas {};

} // namespace

TEST_F(Pesquisas, DuploCliqueRespondeAChaveDaLinhaEEscNada)
{
    QStringList vistas;
    QString titulo;
    Responde([&](TfPesquisaCadastro* p) {
        titulo = p->windowTitle();
        vistas = Chaves(p);
        // Rows count from 0, so row 2 is the third one and answers key "3".
        DuploClique(p, 2);
    });
    TRespostaPesquisa r = ExibePesquisa(TfzForm::Cria<TfPesquisarEmpregado>());
    EXPECT_EQ(titulo, "Pesquisar Empregado");
    EXPECT_EQ(vistas, (QStringList{"1", "2", "3", "4", "5", "6"}));
    EXPECT_EQ(r.LastKey, 41);
    EXPECT_EQ(r.Chave, "3");
    EXPECT_TRUE(r.Escolheu());

    Responde([](TfPesquisaCadastro* p) { QTest::keyClick(p->DBGrid, Qt::Key_Escape); });
    r = ExibePesquisa(TfzForm::Cria<TfPesquisarEmpregado>());
    EXPECT_EQ(r.LastKey, 27);
    EXPECT_TRUE(r.Chave.isEmpty());
    EXPECT_FALSE(r.Escolheu());

    // Sair chooses the current row.
    Responde([](TfPesquisaCadastro* p) {
        p->DBGrid->setCurrentIndex(p->DBGrid->model()->index(4, 0));
        QTest::mouseClick(p->btnClose, Qt::LeftButton);
    });
    r = ExibePesquisa(TfzForm::Cria<TfPesquisarEmpregado>());
    EXPECT_EQ(r.LastKey, 41);
    EXPECT_EQ(r.Chave, "5");
}

// Sair on an empty list reports LastKey 41, the same as a real choice. Escolheu is still false
// because there is no key, so callers cannot go by LastKey alone.
TEST_F(Pesquisas, SairDeListaVaziaNaoTrazNada)
{
    Responde([](TfPesquisaCadastro* p) {
        EXPECT_TRUE(p->DataSet()->IsEmpty());
        QTest::mouseClick(p->btnClose, Qt::LeftButton);
    });
    auto* p = TfzForm::Cria<TfPesquisarEmpregado>();
    p->AddWhere = " and A.ID_EMPREGADOR = 99";
    const TRespostaPesquisa r = ExibePesquisa(p);
    EXPECT_EQ(r.LastKey, 41);
    EXPECT_TRUE(r.Chave.isEmpty());
    EXPECT_FALSE(r.Escolheu());
}

TEST_F(Pesquisas, UmEmpregadorSoAtivosPorMatriculaEACaixaLembrada)
{
    // AddWhere is filled in before the picker is displayed, because its list is read as it is
    // shown.
    auto abre = [&](const QString& addWhere, const Acao& acao) {
        Responde(acao);
        auto* p = TfzForm::Cria<TfPesquisarEmpregado>();
        p->AddWhere = addWhere;
        return ExibePesquisa(p);
    };
    QStringList antes, depois;
    QString sql;
    abre(" and A.ID_EMPREGADOR = 1", [&](TfPesquisaCadastro* p) {
        // The cast is valid because abre creates no other kind of picker.
        auto* e = static_cast<TfPesquisarEmpregado*>(p);
        ASSERT_NE(e->chkApenasAtivos(), nullptr);
        EXPECT_EQ(e->chkApenasAtivos()->text(), "Exibir apenas empregados ativos");
        EXPECT_FALSE(e->chkApenasAtivos()->isChecked());
        antes = Chaves(p);
        QTest::mouseClick(e->chkApenasAtivos(), Qt::LeftButton);
        depois = Chaves(p);
        sql = p->DataSet()->SQLText();
        QTest::keyClick(p->DBGrid, Qt::Key_Escape);
    });
    // Employee 3 is left out by the employer condition, and ticking the box then removes 2 and 4.
    EXPECT_EQ(antes, (QStringList{"1", "2", "4", "5", "6"}));
    EXPECT_EQ(depois, (QStringList{"1", "5", "6"}));
    // The caller's condition and the box's must both survive, in this order, ahead of the sort.
    EXPECT_TRUE(sql.endsWith(" where A.MATRICULA is not null  and A.ID_EMPREGADOR = 1 and A.SITUACAO = 'A' "
                             " order by A.MATRICULA "))
        << sql.toStdString();
    EXPECT_EQ(Uxp("fPesquisarEmpregadoFilter", "Ativos"), "1");

    // Reopened by any caller, the box is still ticked.
    bool marcada = false;
    abre({}, [&](TfPesquisaCadastro* p) {
        marcada = static_cast<TfPesquisarEmpregado*>(p)->chkApenasAtivos()->isChecked();
        depois = Chaves(p);
        // F7 keeps the box's condition once.
        QTest::keyClick(p->DBGrid, Qt::Key_F7);
        sql = p->DataSet()->SQLText();
        QTest::keyClick(p->DBGrid, Qt::Key_Escape);
    });
    EXPECT_TRUE(marcada);
    // No employer condition this time, so employee 3 is back, while 2 and 4 stay hidden by the
    // remembered tick.
    EXPECT_EQ(depois, (QStringList{"1", "3", "5", "6"}));
    EXPECT_EQ(sql.count("A.SITUACAO = 'A'"), 1) << sql.toStdString();

    // Unticking brings back all six employees and is remembered as well, so the next picker would
    // open unfiltered.
    abre({}, [&](TfPesquisaCadastro* p) {
        QTest::mouseClick(static_cast<TfPesquisarEmpregado*>(p)->chkApenasAtivos(), Qt::LeftButton);
        depois = Chaves(p);
        QTest::keyClick(p->DBGrid, Qt::Key_Escape);
    });
    EXPECT_EQ(depois.size(), 6);
    EXPECT_EQ(Uxp("fPesquisarEmpregadoFilter", "Ativos"), "0");
}

TEST_F(Pesquisas, CadaPesquisaComSuaConsultaOrdemEChave)
{
    struct Caso {
        std::function<TfPesquisaCadastro*()> cria;
        const char* titulo;
        const char* chave;
        // The keys in the order the list shows them, as the table gives them.
        const char* ordem;
        bool caixa;
    };
    // The first two lists follow their key, the last two follow NOME. For the countries inserted
    // below that means Alemanha, Argentina, Brasil, keys 23, 63, 105, the reverse of the order of
    // insertion.
    const Caso casos[] = {
        {[] { return TfzForm::Cria<TfPesquisarEmpregador>(); }, "Pesquisar Empregador", "ID_EMPREGADOR",
         "select ID_EMPREGADOR from EMPREGADOR order by ID_EMPREGADOR", true},
        {[] { return TfzForm::Cria<TfPesquisarFuncao>(); }, "Pesquisar Função", "ID_FUNCAO",
         "select ID_FUNCAO from FUNCAO order by ID_FUNCAO", false},
        {[] { return TfzForm::Cria<TfPesquisarPais>(); }, "Pesquisar País", "ID_PAIS",
         "select ID_PAIS from PAIS order by NOME", false},
        {[] { return TfzForm::Cria<TfPesquisarMunicipio>(); }, "Pesquisar Município", "ID_MUNICIPIO",
         "select ID_MUNICIPIO from MUNICIPIO order by NOME", false},
    };
    // A new database has its countries only once their table file is imported.
    Executa({"insert into PAIS (ID_PAIS, NOME) values (105, 'Brasil')",
             "insert into PAIS (ID_PAIS, NOME) values (63, 'Argentina')",
             "insert into PAIS (ID_PAIS, NOME) values (23, 'Alemanha')"});
    for (const Caso& c : casos) {
        const QStringList esperadas = Coluna(c.ordem);
        QString titulo;
        QStringList vistas;
        bool temCaixa = false;
        Responde([&](TfPesquisaCadastro* p) {
            titulo = p->windowTitle();
            vistas = Chaves(p);
            temCaixa = p->CaixaFiltro() != nullptr;
            DuploClique(p, 1);
        });
        const TRespostaPesquisa r = ExibePesquisa(c.cria());
        EXPECT_EQ(titulo, c.titulo);
        EXPECT_EQ(temCaixa, c.caixa) << c.titulo;
        // Row 1 is double-clicked and esperadas[1] is read below, so fewer than two rows would
        // make the case meaningless.
        ASSERT_GE(esperadas.size(), 2) << c.titulo;
        EXPECT_EQ(vistas, esperadas) << c.titulo;
        EXPECT_EQ(r.LastKey, 41) << c.titulo;
        EXPECT_EQ(r.Chave, esperadas[1]) << c.titulo;
    }

    // The employers' box hides the deactivated ones.
    GravaIni(ArquivoUxPreferences, "fPesquisarEmpregadorFilter", "Ativados", "1");
    QStringList vistas;
    Responde([&](TfPesquisaCadastro* p) {
        EXPECT_EQ(static_cast<TfPesquisarEmpregador*>(p)->chkNaoExibirDesativados()->text(),
                  "Não exibir empregadores desativados");
        vistas = Chaves(p);
        QTest::keyClick(p->DBGrid, Qt::Key_Escape);
    });
    ExibePesquisa(TfzForm::Cria<TfPesquisarEmpregador>());
    EXPECT_EQ(vistas, QStringList{"1"});
}

TEST_F(Pesquisas, CoresDasLinhasELegendaDosEmpregados)
{
    struct Linha {
        const char* matricula;
        QColor fundo;
    };
    // Terminated silver, deactivated red, entered here sky blue, imported yellow.
    const Linha linhas[] = {
        {"2", QColor(0xFF, 0x00, 0x00)},
        {"4", QColor(0xC0, 0xC0, 0xC0)},
        {"5", QColor(0xFF, 0xFF, 0x00)},
        {"6", QColor(0xA6, 0xCA, 0xF0)},
    };
    QList<QColor> fundos, swatches;
    QStringList legendas;
    Responde([&](TfPesquisaCadastro* p) {
        p->resize(900, 420);
        Processa();
        // A failure here leaves only the script, with fundos still empty; the size check after the
        // picker closes then stops the test.
        ASSERT_EQ(Chaves(p), (QStringList{"2", "4", "5", "6"}));
        // Samples the drawn background near the bottom right corner of the cell, a few pixels
        // inside its edge.
        auto cor = [&](int linha) {
            const QImage img = p->DBGrid->viewport()->grab().toImage();
            const QRect r = p->DBGrid->visualRect(p->DBGrid->model()->index(linha, 1));
            return img.pixelColor(QPoint(r.right(), r.bottom()) - QPoint(4, 4) * img.devicePixelRatio());
        };
        // The current row is drawn selected: read it once another row is current.
        p->DBGrid->setCurrentIndex(p->DBGrid->model()->index(3, 1));
        Processa();
        fundos << cor(0) << cor(1) << cor(2);
        // Row 3 was current while the first three colours were read, so the selection moves to row
        // 0 before the fourth is sampled.
        p->DBGrid->setCurrentIndex(p->DBGrid->model()->index(0, 1));
        Processa();
        fundos << cor(3);
        for (auto* b : p->pnlActions->findChildren<TbzButton*>()) swatches << b->Color();
        for (auto* l : p->pnlActions->findChildren<QLabel*>()) legendas << l->text();
        p->grab().save(PastaBuild() + "pesquisar_empregado.png");
        QTest::keyClick(p->DBGrid, Qt::Key_Escape);
    });
    auto* p = TfzForm::Cria<TfPesquisarEmpregado>();
    p->AddWhere = " and A.MATRICULA in (2, 4, 5, 6)";
    ExibePesquisa(p);
    ASSERT_EQ(fundos.size(), 4);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(fundos[i], linhas[i].fundo) << linhas[i].matricula;
    // The legend has its own order, not that of the employee rows. Swatches and captions are
    // matched by position: sky blue with "Registro nativo", yellow with "Registro importado", and
    // so on.
    EXPECT_EQ(swatches, (QList<QColor>{QColor(0xA6, 0xCA, 0xF0), QColor(0xFF, 0xFF, 0x00), QColor(0xFF, 0x00, 0x00),
                                       QColor(0xC0, 0xC0, 0xC0)}));
    EXPECT_EQ(legendas, (QStringList{"Registro nativo", "Registro importado", "Empregado desativado",
                                     "Contrato rescindido"}));
}
