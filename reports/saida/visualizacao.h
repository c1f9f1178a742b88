#pragma once
#include <QDialog>
#include <functional>
#include <memory>

class QAction;
class QComboBox;
class QLabel;
class QPrinter;
class QPrintPreviewWidget;
class QSpinBox;
class QToolBar;

namespace rk {

class Report;

// The preview: the prepared pages with exactly print, zoom, page setup and page
// navigation, and the one-click PDF export when the operation offers it. Modal;
// the caller runs its closing handler when it returns.
class JanelaVisualizacao : public QDialog {
    Q_OBJECT
public:
    JanelaVisualizacao(Report& r, unsigned botoes, std::function<void()> exportaRapido, QWidget* pai = nullptr);
    ~JanelaVisualizacao() override;

    QToolBar* Barra() const { return prvBarra; }
    QPrintPreviewWidget* Previa() const { return prvPrevia; }
    QPrinter* Impressora() const { return prvImpressora.get(); }

private:
    void Imprime();
    void ConfiguraPagina();
    void AtualizaPagina();
    void SoIcone(QAction* a);
    QAction* Acao(const QString& nome, const QString& texto, const QIcon& icone, const std::function<void()>& f);

    Report& prvR;
    std::function<void()> prvExporta;
    std::unique_ptr<QPrinter> prvImpressora;
    QToolBar* prvBarra;
    QPrintPreviewWidget* prvPrevia;
    QSpinBox* prvPagina = nullptr;
    QComboBox* prvZoom = nullptr;
    QLabel* prvTotal = nullptr;
};

} // namespace rk
