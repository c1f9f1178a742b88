/*
 * Search window over a query grid, where the user settles on a row by closing the window. It is
 * mostly a thin front for prvConsulta, which holds the query texts and to which the query methods
 * forward. The constructor wires the two together and builds the buttons, FormCreate resets the
 * title and prvLastKey, and FormShow applies the button Tags on showing. Esc, the close button and
 * a double click on the grid end in Close.
 */
#include "shell/janelas/uzpesquisa.h"
#include "shell/controles/bzdbgrid.h"
#include "shell/janelas/consultajanela.h"
#include "shell/controles/dbcontroles.h"
#include <QAction>
#include <QEvent>
#include <QMenu>
#include <QTabWidget>
#include <QToolButton>

TfzPesquisa::TfzPesquisa(QWidget* parent) : TfzFormBar(parent)
{
    TConsultaJanela::RegistraImagens();
    prvConsulta = new TConsultaJanela(this, QStringLiteral(" <-- Pesquisar por  "), QStringLiteral("Lista"),
                                      QStringLiteral("Detalhe"));
    // Copies the control pointers into this window's own base part, so the code below can use them
    // directly; it has to follow the creation of prvConsulta and precede the button assignments,
    // which it could otherwise overwrite.
    TControlesConsulta::operator=(*prvConsulta);
    dtsGrid->SetAutoEdit(false);
    // These callbacks come back through the window's own methods, which forward to prvConsulta
    // again. Its OpenQuery must therefore not call Atualiza itself, or the two would recurse.
    prvConsulta->Atualiza = [this] { OpenQuery(); };
    prvConsulta->VerificaBusca = [this] { return CheckSearchText(); };

    TConsultaJanela* c = prvConsulta;
    mnuOpcoes = c->CriaMenu(MainMenu, QStringLiteral("Opções"), QStringLiteral("mnuOpcoes"));
    btnRefresh = c->CriaBotao("btnRefresh", QStringLiteral("Atualizar (F7)"), 9, QStringLiteral("Atualizar"),
                              QKeySequence(Qt::Key_F7), mnuRefresh, [this] { btnRefreshClick(); });
    EspacoRelatorio = c->CriaSeparador();
    btnReport = c->CriaBotao("btnReport", QStringLiteral("Relatório (F9)"), 10, QStringLiteral("Relatório"),
                             QKeySequence(Qt::Key_F9), mnuReport, [this] { btnReportClick(); });
    btnSheet = c->CriaBotao("btnSheet", QStringLiteral("Planilha (F10)"), 11, QStringLiteral("Planilha"),
                            QKeySequence(Qt::Key_F10), mnuSheet, [this] { btnSheetClick(); });
    c->CriaSeparador();
    // FormShow hides a button whose Tag is -9, so report and sheet stay hidden unless their Tag is
    // changed before showing. With -1 a button is shown disabled; with 0 it is shown enabled.
    DefineTag(btnReport, -9);
    DefineTag(btnSheet, -9);
    mnuClose = c->CriaItemSair([this] { btnCloseClick(); });

    connect(DBGrid, &QAbstractItemView::doubleClicked, this, [this] { DBGridDblClick(); });
}

TfzPesquisa::~TfzPesquisa() { prvConsulta->EncerraVigia(); }

bool TfzPesquisa::BotaoVisivel(const QToolButton* b) const { return prvConsulta->BotaoVisivel(b); }
bool TfzPesquisa::BotaoAtivo(const QToolButton* b) const { return prvConsulta->BotaoAtivo(b); }

TADQuery* TfzPesquisa::DataSet() const { return prvConsulta->DataSet(); }
void TfzPesquisa::SetDataSet(TADQuery* q) { prvConsulta->SetDataSet(q); }
QString TfzPesquisa::QueryText() const { return prvConsulta->Consulta.QueryText; }
void TfzPesquisa::SetQueryText(const QString& t) { prvConsulta->Consulta.QueryText = t; }
QString TfzPesquisa::FilterText() const { return prvConsulta->Consulta.FilterText; }
void TfzPesquisa::SetFilterText(const QString& t) { prvConsulta->Consulta.FilterText = t; }
QString TfzPesquisa::OrderText() const { return prvConsulta->Consulta.OrderText; }
void TfzPesquisa::SetOrderText(const QString& t) { prvConsulta->Consulta.OrderText = t; }
QString TfzPesquisa::EmptyQueryText() const { return prvConsulta->Consulta.EmptyQueryText; }
void TfzPesquisa::SetEmptyQueryText(const QString& t) { prvConsulta->Consulta.EmptyQueryText = t; }
// Returns a reference, so callers can change the text in place; the other getters return copies.
QString& TfzPesquisa::OrderByText() { return prvConsulta->Consulta.OrderByText; }
QString TfzPesquisa::ColumnFilterText() const { return prvConsulta->Consulta.ColumnFilterText(); }

void TfzPesquisa::OpenQuery() { prvConsulta->OpenQuery(); }
void TfzPesquisa::OpenEmptyQuery() { prvConsulta->OpenEmptyQuery(); }
bool TfzPesquisa::CheckSearchText() { return prvConsulta->CheckSearchText(); }

void TfzPesquisa::FormCreate()
{
    TfzFormBar::FormCreate();
    // A title set in a derived constructor is lost here; set it after this handler has run.
    setWindowTitle(QString());
    prvLastKey = 41;
    prvConsulta->PreparaAreas();
}

void TfzPesquisa::FormShow()
{
    TfzForm::FormShow();
    for (QToolButton* b : {btnRefresh, btnReport, btnSheet}) {
        prvConsulta->HabilitaBotao(b, Tag(b) != -1);
        prvConsulta->MostraBotao(b, Tag(b) != -9);
    }
    // Must follow the loop, since it depends on the visibility just applied there.
    EspacoRelatorio->setVisible(BotaoVisivel(btnReport) || BotaoVisivel(btnSheet));
    prvNoActivate = false;
    // Replaces the "Opções" caption on showing; an empty window title leaves the menu without one.
    mnuOpcoes->setTitle(windowTitle());
    prvConsulta->VigiaDesativacao([this] { FormDeactivate(); });
}

void TfzPesquisa::FormActivate() { TfzForm::FormActivate(); }

void TfzPesquisa::FormDeactivate() { prvNoActivate = true; }

void TfzPesquisa::changeEvent(QEvent* e)
{
    TfzFormBar::changeEvent(e);
    // The event comes on gaining activation as well as on losing it, hence the isActiveWindow
    // test. An embedded window fails isWindow and relies on the callback given to
    // VigiaDesativacao.
    if (e->type() == QEvent::ActivationChange && isWindow() && !isActiveWindow() && isVisible()) FormDeactivate();
}

void TfzPesquisa::FormClose(TCloseAction& Action)
{
    // The query stays open: its owner reads the chosen row and closes it.
    prvConsulta->Libera();
    TfzForm::FormClose(Action);
}

void TfzPesquisa::FormKeyDown(int& Key, Qt::KeyboardModifiers Shift)
{
    // Noted before the base handler, which receives Key by reference and may clear it. A double
    // click leaves the 41 set at creation, while 27 remains even if the close is refused.
    if (Key == Qt::Key_Escape) prvLastKey = 27;
    TfzFormBar::FormKeyDown(Key, Shift);
}

void TfzPesquisa::FormKeyPress(QChar& Key)
{
    if (Key != QChar(27)) return;
    Key = QChar();
    Close();
}

void TfzPesquisa::btnCloseClick() { Close(); }

void TfzPesquisa::btnRefreshClick()
{
    if (!BotaoAtivo(btnRefresh)) return;
    prvConsulta->LimpaBusca();
}

void TfzPesquisa::btnReportClick()
{
    if (!BotaoAtivo(btnReport)) return;
    ExibeMensagem(QStringLiteral("Não há relatório previsto para a rotina!"));
}

void TfzPesquisa::btnSheetClick()
{
    if (!BotaoAtivo(btnSheet)) return;
    ExibeMensagem(QStringLiteral("Não há planilha prevista para a rotina!"));
}

void TfzPesquisa::DBGridDblClick() { Close(); }
