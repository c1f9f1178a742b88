#pragma once
#include "payroll/historico/historicoferias.h"
#include "payroll/historico/historicofolha.h"
#include "payroll/historico/historicorescisao.h"
#include "shell/janelas/uzpesquisa.h"

class QButtonGroup;
class QCheckBox;
class QGridLayout;
class QGroupBox;
class QPushButton;
class QTreeWidget;
class TbsEdit;
class TSpinEditVazio;
class TbzDBGrid;
class TfDAC;
struct TCanvasCelula;

// The history windows of the salary, the 13th salary, the vacation and the
// termination: the processings the runs saved, one in detail with its payslip (the
// termination its items), its documents reprinted (each window its own "Documento"
// items and boxes) and its deletion with its guide rows. The payroll lists keep two
// filters: active employees only (remembered in uxPreferences.ini under the
// window's Name + "Filter", key "Ativos") and years from the one typed on; the
// termination list only terminations from the date typed on.
class TfHistoricoFolha : public TfzPesquisa {
    Q_OBJECT
public:
    TfHistoricoFolha(THistoricoFolha tipo, QWidget* parent = nullptr);

    TfDAC* fdm = nullptr;
    QCheckBox* chkApenasAtivos = nullptr;   // not in the termination window
    TSpinEditVazio* edAnoF = nullptr;       // not in the termination window
    TbsEdit* edDataF = nullptr;             // termination window only
    QTreeWidget* listContracheque;
    QGroupBox* chkListDocumentos;   // "Documento": the window's items, the first chosen on opening
    QButtonGroup* grpDocumentos;
    QCheckBox* chkA5 = nullptr;                 // not in the termination window
    QCheckBox* chkTermoHomologacao = nullptr;   // termination window only
    QCheckBox* chkSindicato = nullptr;          // termination window only
    QCheckBox* chkImprimirTodos;
    QPushButton* btnVisualizar;
    QPushButton* btnImprimir;
    QPushButton* btnExcluir;

    THistoricoFolha Tipo() const { return prvTipo; }
    int DocumentoEscolhido() const;
    QString TextoDocumentoEscolhido() const;
    void EscolheDocumento(int item);

    void btnVisualizarClick();
    void btnImprimirClick();
    void btnExcluirClick();
    void chkApenasAtivosClick();
    void edAnoFExit();
    void edDataFExit();
    void dtsGridDataChange();
    void DBGridDrawColumnCell(TbzDBGrid* grade, const QModelIndex& indice, TCanvasCelula& canvas);

protected:
    void FormCreate() override;
    void FormActivate() override;
    void FormClose(TCloseAction& Action) override;
    void btnRefreshClick() override;
    // A double click shows the row in detail: the list is no picker.
    void DBGridDblClick() override;

private:
    bool Decimo() const { return prvTipo == THistoricoFolha::Decimo; }
    bool Ferias() const { return prvTipo == THistoricoFolha::Ferias; }
    bool Rescisao() const { return prvTipo == THistoricoFolha::Rescisoes; }
    TLinhaHistorico LinhaAtual() const;
    TLinhaFerias LinhaFeriasAtual() const;
    // The termination's date and its service time as the detail shows them.
    TDateTime DataRescisaoAtual() const;
    QString TextoDataRescisao() const;
    QString CampoAtual(const char* campo) const;
    void MostraTempoServico(const QString& matricula);
    QString NomeEmpregado() const;
    // The guide file of one employee of the row's month: the document word and the
    // employee's file token (NomeDocumento).
    QString NomeDocumentoEmpregado(const TLinhaHistorico& l, const QString& palavra, const QString& matricula) const;
    // The row's employee, or with "Imprimir todos" while printing every employee of
    // the row's month (and instalment).
    QStringList EmpregadosDocumento(bool todosPermitido) const;
    bool Visualizando() const { return prvVisualizarImprimir == QLatin1String("Visualizar"); }
    void ExecutaDocumento(const QString& modo, const QString& mensagemVazia);

    void ImprimeContracheque();
    void ImprimeGPS();
    void ImprimeDARF();
    void ImprimeEspelhoDAE();
    void ImprimeNotificacao();
    void ImprimeTermo();
    void ImprimeEspelhoVerbas();
    void ImprimeGuiaRescisoria();

    void Le(const char* nome, const char* campo, const QString& rotulo, int casas, int linha, int coluna,
            int largura = 1);

    THistoricoFolha prvTipo;
    QString prvVisualizarImprimir;
    QGridLayout* prvGrade;
    QWidget* pnlDetalhe;
};

class TfHistoricoSalarios : public TfHistoricoFolha {
    Q_OBJECT
public:
    explicit TfHistoricoSalarios(QWidget* parent = nullptr);
};

class TfHistoricoDecimo : public TfHistoricoFolha {
    Q_OBJECT
public:
    explicit TfHistoricoDecimo(QWidget* parent = nullptr);
};

class TfHistoricoFerias : public TfHistoricoFolha {
    Q_OBJECT
public:
    explicit TfHistoricoFerias(QWidget* parent = nullptr);
};

class TfHistoricoRescisoes : public TfHistoricoFolha {
    Q_OBJECT
public:
    explicit TfHistoricoRescisoes(QWidget* parent = nullptr);
};
