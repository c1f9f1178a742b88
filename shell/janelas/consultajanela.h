#pragma once
#include "shell/janelas/montaconsulta.h"
#include "core/dados/uxdac.h"
#include <QObject>
#include <QList>
#include <QPoint>
#include <QPointer>
#include <functional>

class QAction;
class QFrame;
class QKeySequence;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QTabWidget;
class QToolBar;
class QToolButton;
class QVBoxLayout;
class QWidget;
class TADQuery;
class TbzDBGrid;
class TDataSource;
class TField;
class TfzFormBar;

// The search panel, grid and tabs, which the record and list windows also hold
// under these names.
struct TControlesConsulta {
    QFrame* pnlNavegador = nullptr;
    QLabel* RzLabel1 = nullptr;
    QLabel* lbField = nullptr;
    QLineEdit* edSearch = nullptr;
    TbzDBGrid* DBGrid = nullptr;
    QTabWidget* RzPageControl = nullptr;
    QWidget* tabConsulta = nullptr;
    QWidget* tabRegistro = nullptr;
    QVBoxLayout* LayoutRegistro = nullptr;   // where a derived window lays out its detail controls
    QFrame* pnlFiltrosColunas = nullptr;
    QFrame* RzSizePanel = nullptr;
    QTabWidget* RzPageFiltros = nullptr;
    QWidget* tabFiltros = nullptr;
    QFrame* pnlActions = nullptr;
    QFrame* pnlRegistroSuperior = nullptr;
    QToolBar* RzToolbarActions = nullptr;
    TDataSource* dtsGrid = nullptr;
};

// What the record and list windows share: the search panel above the grid, the
// page control with the list and detail tabs, the grid and its data source, the
// query assembly with the search box and ordering by column title, and the menu
// and tool-bar buttons. The window owns it and routes its virtual refresh and
// search check through Atualiza and VerificaBusca.
class TConsultaJanela : public QObject, public TControlesConsulta {
    Q_OBJECT
public:
    // Builds the controls into the window's body. `rotulo` is the caption beside
    // the search box.
    TConsultaJanela(TfzFormBar* janela, const QString& rotulo, const QString& tituloLista,
                    const QString& tituloDetalhe);

    QToolButton* btnPrimeiro;
    QToolButton* btnAnterior;
    QToolButton* btnProximo;
    QToolButton* btnUltimo;

    TMontaConsulta Consulta;
    TADQuery* DataSet() const { return prvDataSet; }
    void SetDataSet(TADQuery* q);

    std::function<void()> Atualiza;
    std::function<bool()> VerificaBusca;

    // The window's menu bar with its one menu (object name `nome`).
    QMenu* CriaMenu(QMenuBar*& barra, const QString& titulo, const QString& nome);
    // A tool-bar button before the close button, with its item in the menu; both
    // run `clique`.
    QToolButton* CriaBotao(const char* nome, const QString& dica, int imagem, const QString& textoItem,
                           const QKeySequence& atalho, QAction*& item, const std::function<void()>& clique);
    QAction* CriaSeparador();
    // The close button's hint and the menu's last item, "Sair" (Alt+F4).
    QAction* CriaItemSair(const std::function<void()>& clique);
    // A button made here counts as visible by its place in the tool bar, and is
    // enabled and shown together with its menu item.
    bool BotaoVisivel(const QToolButton* b) const;
    bool BotaoAtivo(const QToolButton* b) const;
    void HabilitaBotao(QToolButton* b, bool habilitado);
    void MostraBotao(QToolButton* b, bool visivel);
    // Runs `aoDesativar` when the window's MDI frame loses the activation
    // (watched once, from the first show inside the MDI area).
    void VigiaDesativacao(const std::function<void()>& aoDesativar);
    // Stops that watch: the window's destructor calls it, since the frame that
    // outlives the window still reports its deactivation (as another tab takes
    // the front) while the window is being destroyed.
    void EncerraVigia();

    // Creation: shows each optional area only when it holds something, the detail
    // tab only with more than its top panel; list tab active; no search column.
    void PreparaAreas();
    void OpenQuery();
    void OpenEmptyQuery();
    bool CheckSearchText();
    // The base refresh: drops the search text and every search condition; the
    // title keeps naming the search column, which stays in force.
    void LimpaBusca();
    // Search check, then refresh; a condition the database rejects is taken out
    // again and the engine's message shown.
    void Pesquisa();
    // Releases the column titles; the window is not shown again after it.
    void Libera();
    bool Liberada() const { return prvLiberada; }

    // Chooses the search column (cell click, column entry, title click).
    bool EscolheColuna(int coluna);
    void TitleClick(int coluna);
    TField* CampoDaColuna(int coluna) const;

    // Tool-bar images of the record and list windows (2..11), drawn once.
    static void RegistraImagens();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    bool BuscaEmBranco() const;
    // The search text with its column: a refusal is said once for it on leaving the box.
    QString ChaveBusca() const;
    void AvisaAposClique(const QString& mensagem);
    void MostraAvisoPendente();
    void ArrastaDe(QWidget* origem);
    struct Botao {
        QToolButton* botao;
        QAction* barra;   // the button's place in the tool bar (hides it)
        QAction* menu;
    };
    const Botao* DadosBotao(const QToolButton* b) const;

    TfzFormBar* prvJanela;
    QAction* prvAcaoSair;   // the close button's place: the others go before it
    QMenu* prvMenu = nullptr;
    QList<Botao> prvBotoes;
    bool prvVigiando = false;
    QMetaObject::Connection prvVigia;
    QPointer<TADQuery> prvDataSet;
    QString prvUltimaCondicao;
    QString prvBuscaRecusada;
    bool prvSaindoDaBusca = false;
    QString prvAvisoPendente;
    bool prvEsperandoSoltura = false;
    bool prvLiberada = false;
    bool prvAbrindo = false;   // a refresh moves the grid's cursor, not the user
    QPoint prvPressao;
    QWidget* prvPressionado = nullptr;
    // The grid's viewport as the filter saw it installed: the filter still runs
    // while the grid is being destroyed, when the grid can no longer be asked.
    QPointer<QObject> prvVistaGrade;
};
