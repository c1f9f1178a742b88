#pragma once
#include "shell/janelas/uzform.h"
#include "registers/janelas/avisopagamentos.h"
#include <functional>

class QLineEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QToolBar;
class QToolButton;
class QVBoxLayout;
class TbsEdit;
class TbzDBGrid;
class TCartaoPontoNormal;
class TDataSource;
class TEditBotao;
class TfDAC;
struct TCanvasCelula;
class QModelIndex;

// What the time cards of a normal week share: the employee and month header, the
// day panel where one day is typed, the "Registro" tab with the month grid, its
// navigator and the bar of saving and posting buttons, and "Planilha" on the tool
// bar. The card behind it (TCartaoPontoNormal or a descendant) holds the numbers;
// each window adds its totals, its buttons' work and its colours.
//
// Days typed and not saved never go without a question: before another month
// takes the grid's place, and before the window closes, "Deseja gravar as
// alterações?" saves the month shown (Sim), lets it go (Não) or keeps it, with the
// header back on it (Cancelar).
class TfCartaoPonto : public TfzFormBar {
    Q_OBJECT
public:
    explicit TfCartaoPonto(QWidget* dono = nullptr);
    ~TfCartaoPonto() override;

    // Header
    TEditBotao* edMatricula;
    QLineEdit* edNoEmpregado;
    QSpinBox* edMes;
    QSpinBox* edAno;
    // Day panel
    QLineEdit* edData;
    QLineEdit* edDiaSemana;
    QLineEdit* edOcorrencia;
    TbsEdit* edEntNor1;
    TbsEdit* edSaiNor1;
    TbsEdit* edEntNor2;
    TbsEdit* edSaiNor2;
    TbsEdit* edEntReg1;
    TbsEdit* edSaiReg1;
    TbsEdit* edEntReg2;
    TbsEdit* edSaiReg2;
    QPushButton* btnRegistrar;
    QPushButton* btnCancelar;
    // Tabs
    QTabWidget* RzPageControl;
    QWidget* tabRegistro;
    TbzDBGrid* grdData;
    QToolButton* btnPrimeiro;
    QToolButton* btnAnterior;
    QToolButton* btnProximo;
    QToolButton* btnUltimo;
    QToolButton* btnPlanilha = nullptr;
    QToolButton* btnGravarApuracao = nullptr;
    QToolButton* btnExcluirApuracao = nullptr;
    QToolButton* btnLancarHorasAtraso = nullptr;
    QToolButton* btnExcluirHorasAtraso = nullptr;

    bool JornadaRegistrada() const { return prvJornadaRegistrada; }

    // Handlers (the controls call them; tests may too).
    void edMatriculaButtonClick();
    void edMatriculaExit();
    // The month checks, then the month loaded (CarregaMesEscolhido).
    void edAnoExit();
    // An accepted employee, month or year changed: the month the header names is
    // loaded at once. One the card cannot take is named in its message, and the
    // header returns to the month the grid shows.
    void MesInformado();
    void grdDataDblClick();
    void btnRegistrarClick();
    void btnCancelarClick();
    virtual void btnPlanilhaClick() = 0;
    virtual void grdDataDrawColumnCell(const QModelIndex& indice, TCanvasCelula& canvas) = 0;
    virtual void btnGravarApuracaoClick() = 0;
    virtual void btnExcluirApuracaoClick() = 0;
    virtual void btnLancarHorasAtrasoClick() = 0;
    virtual void btnExcluirHorasAtrasoClick() = 0;

protected:
    // Creates fdm, the card (CriaCartao) and the grid's link to it.
    void FormCreate() override;
    void FormShow() override;
    bool FormCloseQuery() override;

    virtual TCartaoPontoNormal* CriaCartao(TfDAC& dac) = 0;
    // Employee and month accepted: the month into the grid and the totals shown.
    virtual void CarregaMesEscolhido() = 0;
    // The grid saved as the month of that employee, month and year (the month it
    // shows, which the header may no longer name); raises the step's failure,
    // answers the save's message.
    virtual QString GravaMesMostrado(const QString& matricula, int mes, int ano) = 0;
    virtual void CalculaTotaisRegistro() = 0;
    // The totals above the grid at 0 (no month to show).
    virtual void ZeraTotaisRegistro() = 0;
    // What a card of another shift changes: the month the header asks for loaded
    // into the card, and the schedule window offered to an employee without one.
    virtual void CarregaMesCartao();
    virtual void AbreRegistroJornada(const QString& nome);

    // The four buttons of the Registro bar, after whatever the window put first.
    void AdicionaBotoesRegistro();
    // A button of the card's bars: its click acts only after SaiDoControle.
    void LigaBotao(QToolButton* botao, std::function<void()> acao);
    // Before a button acts on the month shown, the control being typed in is left
    // as a click on another field leaves it, and its exit runs: a number typed in
    // the employee is refused, or its month loaded. False when that exit refused
    // or gave up what was typed (it has said why, or asked), or when the header
    // does not name the month shown of an accepted employee (said here).
    bool SaiDoControle(QWidget* botao);
    void LimpaEmpregado();
    void FechaDia();
    // The month the header names into the grid, the day panel closed.
    void CarregaMes();

    // The grid holds typing the database lacks: days registered or flagged since
    // the month was loaded or saved, or a day open with its times changed.
    bool DigitacaoPendente() const;
    // A window's own change of the grid (the hour-bank flag), or its save.
    void MarcaDigitacao() { prvDigitacaoPendente = true; }
    void DigitacaoGravada() { prvDigitacaoPendente = false; }
    // Before the month shown gives way: with typing pending, the question; true
    // when the month may go (saved, or let go), false when it stays.
    bool LiberaMesMostrado();
    // Saves the month shown with what is typed in it, the day open included; false
    // when the save failed (said). `mensagem` gets what the save told.
    bool GravaDigitacao(QString* mensagem = nullptr);
    // The header back on the month shown, without loading.
    void VoltaAoMesMostrado();
    void ExibeResultado(const QString& mensagem);
    // After the month of the employee was saved or posted, or what it posted
    // deleted: payments of it already processed are named, to be processed again.
    void AvisaMesProcessado(const QString& matricula, int mes, int ano,
                            TAlteracaoRegistro alteracao = TAlteracaoRegistro::Gravado);
    bool ConfirmaOperacao();
    // A read-only box of the window (figures, the day panel's texts).
    static QLineEdit* EditLeitura(QWidget* pai, const char* nome, int largura);
    // A planned clock time: shown, never typed.
    static TbsEdit* EditHoraPrevista(QWidget* pai, const char* nome);

    // The Registro tab's layout (a window puts its totals on top) and its bar.
    QVBoxLayout* layRegistro = nullptr;
    QToolBar* barraRegistro = nullptr;

    TfDAC* fdm = nullptr;
    TCartaoPontoNormal* prvCartao = nullptr;
    TDataSource* dsData = nullptr;
    bool prvJornadaRegistrada = true;
    bool prvIgnoraSaida = false;
    // Set by an exit that refused or gave up what was typed (the header back on
    // the month shown): the button that left the control goes no further.
    bool prvSaidaRecusada = false;
    // Set while MesInformado loads: a missing value is left for the user to give,
    // without a message.
    bool prvCargaAutomatica = false;

private:
    // Employee, month and year of the grid shown, and the last employee accepted.
    QString ChaveMes() const;
    // MesInformado, or leaving the year box (messages for what is missing, and
    // the month loaded again when nothing typed is pending).
    void InformaMes(bool saidaAno);
    // A month or year typed and not yet finished counts, so that the month loaded
    // is the one the header shows; true when that changed the month.
    bool LeCabecalho();
    bool DiaAbertoAlterado() const;
    // The header names the month the grid shows, of the employee accepted.
    bool CabecalhoNoMesMostrado() const;
    QString prvChaveMes;
    QString prvMatriculaAceita;
    // The month shown: its employee, month and year.
    QString prvMatriculaMostrada;
    int prvMesMostrado = 0;
    int prvAnoMostrado = 0;
    bool prvDigitacaoPendente = false;
    // The typed times the open day offered.
    QStringList prvDiaAberto;
    QMetaObject::Connection prvSaidaAno;
};
