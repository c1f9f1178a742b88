#include "shell/uzpesquisa.h"
#include "shell/bzdbgrid.h"
#include "shell/consultajanela.h"
#include "shell/dbcontroles.h"
#include <QAction>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

TfzPesquisa::TfzPesquisa(QWidget* parent) : TfzFormBar(parent)
{
    TConsultaJanela::RegistraImagens();
    prvAcaoSair = RzToolBar->actions().first();
    prvConsulta = new TConsultaJanela(this, Corpo, QStringLiteral(" <-- Pesquisar por  "), QStringLiteral("Lista"),
                                      QStringLiteral("Detalhe"));
    TControlesConsulta::operator=(*prvConsulta);
    dtsGrid->SetAutoEdit(false);
    prvConsulta->Atualiza = [this] { OpenQuery(); };
    prvConsulta->VerificaBusca = [this] { return CheckSearchText(); };

    MainMenu = new QMenuBar(this);
    MainMenu->setObjectName(QStringLiteral("MainMenu"));
    MainMenu->setNativeMenuBar(false);
    layout()->setMenuBar(MainMenu);
    mnuOpcoes = MainMenu->addMenu(QStringLiteral("Opções"));
    mnuOpcoes->setObjectName(QStringLiteral("mnuOpcoes"));

    btnRefresh = CriaBotao("btnRefresh", QStringLiteral("Atualizar (F7)"), 9, QStringLiteral("Atualizar"),
                           QKeySequence(Qt::Key_F7), mnuRefresh, prvBarraRefresh, &TfzPesquisa::btnRefreshClick);
    EspacoRelatorio = RzToolBar->insertSeparator(prvAcaoSair);
    btnReport = CriaBotao("btnReport", QStringLiteral("Relatório (F9)"), 10, QStringLiteral("Relatório"),
                          QKeySequence(Qt::Key_F9), mnuReport, prvBarraReport, &TfzPesquisa::btnReportClick);
    btnSheet = CriaBotao("btnSheet", QStringLiteral("Planilha (F10)"), 11, QStringLiteral("Planilha"),
                         QKeySequence(Qt::Key_F10), mnuSheet, prvBarraSheet, &TfzPesquisa::btnSheetClick);
    RzToolBar->insertSeparator(prvAcaoSair);
    DefineTag(btnReport, -9);
    DefineTag(btnSheet, -9);

    btnClose->setToolTip(QStringLiteral("Sair (ESC)"));
    DefineHint(btnClose, QStringLiteral("Sair (ESC)"));
    mnuClose = mnuOpcoes->addAction(QStringLiteral("Sair"));
    mnuClose->setObjectName(QStringLiteral("mnuClose"));
    mnuClose->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F4));
    mnuClose->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(mnuClose);
    connect(mnuClose, &QAction::triggered, this, [this] { btnCloseClick(); });

    connect(DBGrid, &QAbstractItemView::doubleClicked, this, [this] { DBGridDblClick(); });
}

QToolButton* TfzPesquisa::CriaBotao(const char* nome, const QString& dica, int imagem, const QString& menu,
                                    const QKeySequence& atalho, QAction*& item, QAction*& barra,
                                    void (TfzPesquisa::*handler)())
{
    auto* b = new QToolButton(RzToolBar);
    b->setObjectName(QString::fromLatin1(nome));
    b->setIcon(ImagemBarra(imagem));
    b->setToolTip(dica);
    DefineHint(b, dica);
    b->setAutoRaise(true);
    b->setFocusPolicy(Qt::NoFocus);
    barra = RzToolBar->insertWidget(prvAcaoSair, b);
    item = mnuOpcoes->addAction(menu);
    item->setObjectName(QStringLiteral("mnu") + QString::fromLatin1(nome + 3));
    item->setShortcut(atalho);
    item->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(item);
    connect(b, &QToolButton::clicked, this, [this, handler] { (this->*handler)(); });
    connect(item, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
    return b;
}

bool TfzPesquisa::BotaoVisivel(const QToolButton* b) const
{
    if (b == btnRefresh) return prvBarraRefresh->isVisible();
    if (b == btnReport) return prvBarraReport->isVisible();
    if (b == btnSheet) return prvBarraSheet->isVisible();
    return !b->isHidden();
}

bool TfzPesquisa::BotaoAtivo(const QToolButton* b) const { return b->isEnabled() && BotaoVisivel(b); }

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
QString& TfzPesquisa::OrderByText() { return prvConsulta->Consulta.OrderByText; }
QString TfzPesquisa::ColumnFilterText() const { return prvConsulta->Consulta.ColumnFilterText(); }

void TfzPesquisa::OpenQuery() { prvConsulta->OpenQuery(); }
void TfzPesquisa::OpenEmptyQuery() { prvConsulta->OpenEmptyQuery(); }
bool TfzPesquisa::CheckSearchText() { return prvConsulta->CheckSearchText(); }

void TfzPesquisa::FormCreate()
{
    TfzFormBar::FormCreate();
    setWindowTitle(QString());
    lbField->clear();
    prvLastKey = 41;
    prvConsulta->PreparaAreas();
}

void TfzPesquisa::FormShow()
{
    TfzForm::FormShow();
    const struct { QToolButton* b; QAction* barra; QAction* menu; } botoes[] = {
        {btnRefresh, prvBarraRefresh, mnuRefresh},
        {btnReport, prvBarraReport, mnuReport},
        {btnSheet, prvBarraSheet, mnuSheet},
    };
    for (const auto& x : botoes) {
        x.b->setEnabled(Tag(x.b) != -1);
        x.menu->setEnabled(Tag(x.b) != -1);
        x.barra->setVisible(Tag(x.b) != -9);
        x.menu->setVisible(Tag(x.b) != -9);
    }
    EspacoRelatorio->setVisible(BotaoVisivel(btnReport) || BotaoVisivel(btnSheet));
    prvNoActivate = false;
    mnuOpcoes->setTitle(windowTitle());
    if (QMdiSubWindow* sub = SubJanela(); sub && !prvVigiando) {
        prvVigiando = true;
        connect(sub, &QMdiSubWindow::windowStateChanged, this, [this](Qt::WindowStates antes, Qt::WindowStates agora) {
            if ((antes & Qt::WindowActive) && !(agora & Qt::WindowActive)) FormDeactivate();
        });
    }
}

void TfzPesquisa::FormActivate() { TfzForm::FormActivate(); }

void TfzPesquisa::FormDeactivate() { prvNoActivate = true; }

void TfzPesquisa::changeEvent(QEvent* e)
{
    TfzFormBar::changeEvent(e);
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
