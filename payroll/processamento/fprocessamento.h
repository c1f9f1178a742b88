#pragma once
#include "payroll/processamento/calculoprocessamento.h"
#include "payroll/processamento/descricaoprocessamento.h"
#include "payroll/processamento/linhascontracheque.h"
#include "payroll/processamento/listaempregados.h"
#include "registers/janelas/listacadastro.h"
#include "shell/janelas/uzform.h"
#include <QLabel>
#include <QList>
#include <QStringList>
#include <QPointer>
#include <functional>
#include <memory>

class QCheckBox;
class QGridLayout;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QModelIndex;
class QPlainTextEdit;
class QPushButton;
class QSplitter;
class QTabWidget;
class QToolBar;
class QToolButton;
class QTreeWidget;
class QVBoxLayout;
class TDataSource;
class TRelatorios;
class TbzDBGrid;
class TfDAC;
struct TCanvasCelula;

// A ticked employee that a run left out, and why.
struct TEmpregadoNaoProcessado {
    QString Matricula;
    QString Nome;
    QString Motivo;
};

// A processed employee whose alimony order, or whose registered debits, asked more
// than the payment left, and what was not withheld.
struct TValorNaoDescontado {
    QString Matricula;
    QString Nome;
    double Valor = 0;
};

// The lines a complete run writes before its closing line: how many ticked
// employees were processed, each one whose alimony was not withheld in full, each
// one whose registered debits were not, then each one left out with its reason.
QStringList ResumoExecucao(int processados, const QList<TEmpregadoNaoProcessado>& naoProcessados,
                           const QList<TValorNaoDescontado>& pensoes = {},
                           const QList<TValorNaoDescontado>& debitos = {});

// The colours of a list row processed by a run of the window (the legend's
// "Processado").
TCoresLinha CoresLinhaProcessada();

// The last guard of every run: a salary for the period that is not above 0 (old
// data, an import) pays nothing sensible. Empty when the salary is above 0,
// otherwise the reason the run gives for leaving the employee out.
QString MotivoSalarioNaoPositivo(double salario);

// A label that answers a click ("Localizar").
class TRotuloClicavel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
signals:
    void OnClick();
protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
};

// The frame of the four processing windows (salary, 13th salary, vacation,
// termination). It owns, per window:
//  - fdm, the window's own data module;
//  - the payslip line set (Linhas(), cdsData()) and the employee list (Lista(),
//    cdsLista()), neither of which involves a widget;
//  - the calculation object (Calculo()), made by CriaCalculo, where the numbers of
//    the employee being previewed or processed live;
// and shows them: a parameter panel that the window fills (pnlParametros), the
// option boxes of its descriptor, the list grid with its tick column, row colours
// and legend, the employee panel, the tabs "Visão Prévia", "Informações",
// "Mensagens", "Processamento" and "Documentos", and "Processar".
//
// A window derives from it (or from TfProcessamentoMensal), passes its row of the
// descriptor table, builds its parameter controls in its constructor (the
// vacation and termination windows also add their list columns there, with
// Lista().AdicionaCampo) and overrides:
//  - CriaCalculo, to own its calculation class (reached again through Calculo());
//  - VisaoPreviaEmpregado: the steps of the preview of the current row, ending with
//    the lines in Linhas() (the frame then shows them);
//  - ProcessaEmpregado: the steps, save and documents of one ticked row of a run
//    (the frame has set Calculo().prvMatricula and prvNoEmpregado, and the list's
//    cursor is on the row); it answers false, through NaoProcessado with the
//    reason, for an employee it leaves out;
//  - LimpaVariaveis, OpcoesPadrao, AoAtivar, chkIncluirRescindidosClick,
//    grdListaCellClick where it has more or other things to do.
//
// A click on an employee's name previews (Linhas() emptied, displays cleared,
// LimpaVariaveis, VisaoPreviaEmpregado, "Visão Prévia" shown); a click on the tick
// column only ticks. "Processar" writes the descriptor's first lines, runs
// ProcessaEmpregado for every row ticked when it starts, in list order, unticks
// "Selecionar todos" and writes how many were processed, each ticked employee left
// out with its reason (ResumoExecucao) and the last lines; an exception ends it
// where it is, its message naming the employee it stopped at, except a missing
// rate table (ETabelaAusente): that employee is left out with its text, and a
// preview shows the text and no lines; and a payment another window or
// workstation got to first (EPagamentoNaoGravado): nothing of it was saved, the
// employee is left out with its reason and the run goes on.
//
// While a preview or a run goes on the window repaints but takes no input (clicks
// and keys to it are dropped), a second "Processar" does nothing, closing is
// refused and an activation does not rebuild the list: the documents being
// produced read what the run holds.
class TfProcessamento : public TfzFormBar {
    Q_OBJECT
public:
    TfProcessamento(const TDescricaoProcessamento& descricao, QWidget* dono = nullptr);
    ~TfProcessamento() override;

    const TDescricaoProcessamento& Descricao() const { return prvDescricao; }

    TfDAC* fdm = nullptr;
    TLinhasContracheque& Linhas() const { return *prvLinhas; }
    TListaEmpregados& Lista() const { return *prvLista; }
    TDataSet* cdsData() const;
    TDataSet* cdsLista() const;
    TCalculoProcessamento& Calculo() const { return *prvCalculo; }

    // Controls. Names as the window's designer gave them.
    QWidget* pnlParametros;             // filled by the window
    QVBoxLayout* LayoutParametros;
    QGroupBox* grpOpcoes;
    QList<QCheckBox*> CaixasOpcoes;     // the descriptor's options, in its order
    QCheckBox* chkHTML = nullptr;       // "Gerar formato html"
    QCheckBox* chkA5 = nullptr;         // the one-page payslip box (chkFormatoA5 in the vacation window)
    QCheckBox* chkIncluirRescindidos;   // "Incluir contratos rescindidos / empregados desativados"
    QPushButton* btnOpcoesPadrao;       // "Opções-padrão"
    TbzDBGrid* grdLista;
    TDataSource* dsLista;
    QCheckBox* chkSelecionar;           // "Selecionar todos"
    QWidget* pnlLegenda;
    QLabel* pnlEmpregado;               // the employee panel's caption
    TRotuloClicavel* lbLocalizar;       // hidden unless the descriptor asks for it
    QTabWidget* pgcPrincipal;
    QWidget* tabVisaoPrevia;
    QWidget* tabInformacoes;
    QWidget* tabMensagens = nullptr;
    QWidget* tabProcessamento;
    QWidget* tabDocumentos;
    QTreeWidget* listVisaoPrevia;
    QPlainTextEdit* edMsgEmpregado = nullptr;
    QPlainTextEdit* edMsgEmpregador = nullptr;
    QPlainTextEdit* memProcessamento;
    QListWidget* listContracheque = nullptr;
    QListWidget* listGPS = nullptr;
    QListWidget* listDARF = nullptr;
    QList<QWidget*> PaineisDocumentos;  // one per document list, in the descriptor's order
    QToolBar* RzToolBarProcessar;
    QToolButton* btnProcessar;

    // Set when a kept option box changed state after the options were read (by the
    // user, "Opções-padrão" or the reading itself); the options are written on
    // close only then.
    bool prvSalvarOpcoes = false;
    bool Processando() const { return prvProcessando; }

    // Handlers (the controls call them; tests may too).
    void chkSelecionarClick();
    void chkHTMLClick();
    void btnOpcoesPadraoClick();
    void btnProcessarClick();
    virtual void chkIncluirRescindidosClick() {}
    virtual void grdListaCellClick(const QModelIndex& indice);
    void grdListaDrawColumnCell(TbzDBGrid* grade, const QModelIndex& indice, TCanvasCelula& canvas);
    // Opens every selected file of the list through the shell.
    void listDocumentosDblClick(QListWidget* lista);
    void tabDocumentosResize();

    // The lines of the preview list as the user sees them (without the picture).
    QList<QStringList> ItensVisaoPrevia() const;

protected:
    void FormCreate() override;
    // The frame's show, then the window's AoMostrar: on the first show only. The
    // main window's area hides a child and shows it again whenever a window is
    // maximised or restored; the month, the entry and the displays stay as they are.
    void FormShow() final override;
    void FormActivate() override;
    void FormClose(TCloseAction& Action) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void showEvent(QShowEvent* e) override;

    // What the window does when it is first shown: proposes, resets and clears.
    virtual void AoMostrar() {}

    // What the window does when it is activated: after it has been shown (an
    // activation that comes first waits for the show), and neither during a
    // preview or run nor when it merely returns to the front after a dialog or
    // another program (it was the front window all along).
    virtual void AoAtivar() {}

    virtual std::unique_ptr<TCalculoProcessamento> CriaCalculo();
    // The window's preview steps for Calculo().prvMatricula, the lines left in
    // Linhas(); nothing saved.
    virtual void VisaoPreviaEmpregado() {}
    // The steps, save and documents of the ticked row Calculo().prvMatricula: true
    // when the employee was processed; an employee left out is answered with
    // NaoProcessado.
    virtual bool ProcessaEmpregado() { return true; }
    // The reason why the employee of ProcessaEmpregado is left out, for the run's
    // closing lines; answers false.
    bool NaoProcessado(const QString& motivo);
    // ProcessaEmpregado says the employee's payment is saved (committed): a run
    // stopped after it says so, not that the employee was left out.
    void PagamentoGravado() { prvPagamentoGravado = true; }
    virtual void LimpaVariaveis();
    // Puts every option box in its "Opções-padrão" state.
    virtual void OpcoesPadrao();

    // Clears every display: the employee panel, preview, "Informações", "Mensagens",
    // "Processamento" and the document lists.
    void LimpaTela();
    void LeOpcoes();
    void GravaOpcoes();
    void ExibeVisaoPrevia();
    // The preview shows nothing: its lines go, and the employee panel names none.
    void LimpaVisaoPrevia();
    // A box not kept in the settings whose changes still flag the options as changed
    // and which "Opções-padrão" puts in `padrao`: one of the window's own controls,
    // or a new one in the options group, created in that state.
    void LigaOpcaoNaoGravada(QCheckBox* caixa, bool padrao);
    QCheckBox* AdicionaOpcaoNaoGravada(const QString& nome, const QString& legenda, bool padrao);

    // "Informações": a read-only edit (dates shown as typed, values "#,##0.00",
    // counts as whole numbers) or box; LimpaTela empties dates and zeroes the rest.
    enum class TInformacao { Data, Valor, Quantidade };
    QLineEdit* AdicionaInformacao(const QString& nome, const QString& rotulo, TInformacao tipo);
    QCheckBox* AdicionaCaixaInformacao(const QString& nome, const QString& rotulo);
    static void MostraInformacao(QLineEdit* edit, double valor);

    void MostraEmpregado(const QString& legenda);
    // " - Tempo de Serviço: " + dias + " dias" after the employee panel's caption.
    void AcrescentaTempoServico(int dias);
    void EscreveProcessamento(const QString& linha);
    // The files of a report answer (ArquivosDocumento) added to the list.
    void AdicionaDocumentos(QListWidget* lista, const QString& resposta);
    // One document of the employee being run, without the export's progress, its
    // files added to the list; `arquivo` the file it writes (folder and name, no
    // extension). After one that could not be written the employee's other
    // documents are not tried: the run stops there naming every one not written,
    // since a file of that name (one another run wrote, say) stays as it was.
    void GeraDocumento(QListWidget* lista, const QString& arquivo, const std::function<QString(TRelatorios&)>& gera);
    static void ProcessaMensagens();

private:
    class TExecucao;
    void MontaTela();
    QWidget* CriaPainelDocumentos(const TListaDocumentosProcessamento& l);
    void AplicaCamposGrade();
    QCheckBox* PoeCaixaOpcao(const QString& nome, const QString& legenda, bool marcada);
    // A click on a field that waits for another (disabled until that one is left):
    // the field the focus is in is left for it, its exit running as for a click on
    // any field, and the click lands on the field when that exit enabled it.
    void SaiParaCampoClicado(QWidget* alvo);

    TDescricaoProcessamento prvDescricao;
    // The employee's documents not written, and why the first of them was not.
    QStringList prvNaoGravados;
    QString prvErroDocumento;
    std::unique_ptr<TLinhasContracheque> prvLinhas;
    std::unique_ptr<TListaEmpregados> prvLista;
    std::unique_ptr<TCalculoProcessamento> prvCalculo;
    struct CaixaNaoGravada {
        QCheckBox* Caixa;
        bool Padrao;
    };
    QList<CaixaNaoGravada> prvNaoGravadas;
    struct Informacao {
        QLineEdit* Edit;
        TInformacao Tipo;
    };
    QList<Informacao> prvInformacoes;
    QList<QCheckBox*> prvCaixasInformacao;
    QGridLayout* prvGradeInformacoes = nullptr;
    QGridLayout* prvGradeOpcoes = nullptr;
    int prvCaixasNoGrupo = 0;
    bool prvProcessando = false;
    QString prvMotivoNaoProcessado;
    bool prvPagamentoGravado = false;
    bool prvLendoOpcoes = false;
    bool prvDesativadaNaFrente = false;
    bool prvMostrada = false;
    bool prvAtivacaoPendente = false;
    QPointer<QWidget> prvJanelaObservada;
};
