#pragma once
#include "shell/montaconsulta.h"
#include "core/uxdac.h"
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <functional>

class QFrame;
class QLabel;
class QLineEdit;
class QTabWidget;
class QToolBar;
class QToolButton;
class QVBoxLayout;
class QWidget;
class TADQuery;
class TbzDBGrid;
class TDataSource;
class TField;
class TfzForm;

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
// page control with the list and detail tabs, the grid and its data source, and
// the query assembly with the search box and ordering by column title. The
// window owns it and routes its virtual refresh and search check through
// Atualiza and VerificaBusca.
class TConsultaJanela : public QObject, public TControlesConsulta {
    Q_OBJECT
public:
    // Builds the controls into `corpo`. `rotulo` is the caption beside the search box.
    TConsultaJanela(TfzForm* janela, QWidget* corpo, const QString& rotulo, const QString& tituloLista,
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

    // Creation: shows each optional area only when it holds something, the detail
    // tab only with more than its top panel; list tab active; no search column.
    void PreparaAreas();
    void OpenQuery();
    void OpenEmptyQuery();
    bool CheckSearchText();
    // The base refresh: drops the search text, its title and every search condition.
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
    void ArrastaDe(QWidget* origem);
    TfzForm* prvJanela;
    QPointer<TADQuery> prvDataSet;
    QString prvUltimaCondicao;
    bool prvLiberada = false;
    bool prvAbrindo = false;   // a refresh moves the grid's cursor, not the user
    QPoint prvPressao;
    QWidget* prvPressionado = nullptr;
};
