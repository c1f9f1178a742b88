#pragma once
#include <QPointer>
#include <QWidget>

class QAction;
class QKeyEvent;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSplitter;
class QTabWidget;
class QTextBrowser;
class QToolBar;
class QTreeWidget;
class QTreeWidgetItem;

// The help viewer: the manual's pages with their contents, back and forward, and a
// search over the pages' text. One per run, a window of its own titled with the
// version's help title (the main window closes it by that title).
class TfAjuda : public QWidget {
    Q_OBJECT
public:
    explicit TfAjuda(QWidget* parent = nullptr);

    QToolBar* RzToolBar;
    QAction* acVoltar;
    QAction* acAvancar;
    QAction* acInicio;
    QSplitter* Divisor;
    QTabWidget* tabNavegacao;
    QTreeWidget* arvSumario;
    QLineEdit* edPesquisa;
    QPushButton* btnPesquisar;
    QListWidget* listResultados;
    QTextBrowser* Navegador;

    // Shows a page of the manual ("cadastrar-empregado.html").
    void AbrePagina(const QString& arquivo);
    // The page shown.
    QString PaginaAtual() const;
    // Lists the pages that hold the words of the search box.
    void btnPesquisarClick();
    // The pages listed by the last search, in order.
    QStringList Resultados() const;

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void MarcaSumario(const QString& arquivo);
    void MontaSumario();
    void listResultadosClick();
    QString prvUltimaPesquisa;
};

// Opens the viewer at the page of a help context (the start page for 10, 0 or a
// context without a page), or brings the open one forward at that page. Over a
// modal dialog the viewer is modal too, so that it can be read and closed.
TfAjuda* AbreAjuda(int contexto);
// The open viewer, or null.
TfAjuda* JanelaAjuda();
