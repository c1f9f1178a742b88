#pragma once
#include "core/esquema/arquivotabela.h"
#include "shell/janelas/uzform.h"

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class TfDAC;
struct LogImportacao;

// Fetches one rate-table or reference-table file from the download server on
// request and imports it at once, with the choice of replacing the whole table
// and, for the minimum wage, of one state only. A modal window, created per use.
class TfImportarAliquotasValores : public TfzFormBar {
    Q_OBJECT
public:
    explicit TfImportarAliquotasValores(QWidget* dono = nullptr);
    ~TfImportarAliquotasValores() override;

    QTabWidget* RzPageControl;
    QWidget* tabIRRF;
    QWidget* tabINSS;
    QWidget* tabSM;
    QWidget* tabSF;
    QWidget* tabPaises;
    QWidget* tabMunicipios;
    QWidget* tabFeriados;
    QPushButton* btnImportarIRRF;
    QPushButton* btnImportarINSS;
    QPushButton* btnImportarSM;
    QPushButton* btnImportarSF;
    QPushButton* btnImportarPaises;
    QPushButton* ImportarMunicipios;
    QPushButton* btnImportarFeriados;
    QCheckBox* chkAtualizarTodosIRRF;
    QCheckBox* chkAtualizarTodosINSS;
    QCheckBox* chkAtualizarTodosSM;
    QCheckBox* chkAtualizarTodosSF;
    QLineEdit* edUF;
    QPlainTextEdit* memoLog;

    // Whether the file now lies in the Workspace folder, freshly downloaded.
    bool BaixaArquivoTabela(const QString& arquivo);

    void btnImportarIRRFClick();
    void btnImportarINSSClick();
    void btnImportarSMClick();
    void btnImportarSFClick();
    void btnImportarPaisesClick();
    void ImportarMunicipiosClick();
    void btnImportarFeriadosClick();

protected:
    void FormCreate() override;
    void FormClose(TCloseAction& Action) override;

private:
    void ImportaFaixas(TipoArquivoTabela tipo, QCheckBox* atualizarTodos);
    void ImportaLista(TipoArquivoTabela tipo);
    // The import buttons stay off while a download or an import runs.
    void HabilitaBotoes(bool habilitar);
    LogImportacao Log();
    TfDAC* fdm = nullptr;
    bool prvOcupada = false;
};
