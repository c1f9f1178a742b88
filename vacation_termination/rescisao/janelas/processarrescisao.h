#pragma once
#include "vacation_termination/fprocessamentoentrada.h"

class QCheckBox;
class QComboBox;
class QFocusEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class TbsEdit;
class TCalculoRescisao;
class TEditBotao;

// "Processar Rescisões": the employee is entered with the initiative, the reason,
// the type of notice, the notice and termination dates, the FGTS balance and the
// options, and put into the list (once per employee). A notice registered for the
// employee fills initiative, reason, type and dates, which then stay read-only. A
// double click takes a row back into the entry; a click on a listed name previews
// the termination without saving anything.
//
// The numbers live in a TCalculoRescisao (Rescisao()); a list row is copied back
// into its inputs and options before each preview.
class TfProcessarRescisao : public TfProcessamentoEntrada {
    Q_OBJECT
public:
    explicit TfProcessarRescisao(QWidget* dono = nullptr);

    TCalculoRescisao& Rescisao() const;

    // Entry.
    TEditBotao* edMatricula;
    QLineEdit* edNoEmpregado;
    QComboBox* edIniciativa;
    QComboBox* edMotivo;
    QComboBox* edTipo;
    TbsEdit* edDtAvisoPrevio;
    QLineEdit* edQtDiasAviso;           // read-only
    TbsEdit* edDtRescisao;
    TbsEdit* edVrSaldoFGTS;
    QPushButton* btnIncluirLista;
    QLabel* lbMensagem;
    QPushButton* btnGerarRelatorio;     // "Gerar Relatório Visão Prévia"

    // Options.
    QTabWidget* pgcOpcoes;
    QCheckBox* chkIndenizarContrato;
    QCheckBox* chkCalcularVTSemConsiderarFaltas;
    QCheckBox* chkCalcularAdicionalNoturno;
    QCheckBox* chkNaoProcessarBancoHoras;
    QComboBox* edIcReposicaoVaga;
    QCheckBox* chkCalcularFeriasVencidas;
    QSpinBox* edQtFeriasVencidas;
    QCheckBox* chkCalcularDobrasFerias;
    QSpinBox* edQtDobrasFerias;
    QCheckBox* chkCalcularFeriasProporcionais;
    QCheckBox* chkCalcularFeriasAntecipadas;
    QCheckBox* chkCalcularSaldosFerias;
    QCheckBox* chkCalcularMediasHorasFeriasVencidas;
    QCheckBox* chkDispensarAvisoPrevio;
    QCheckBox* chkNaoTributarAvisoIndenizado;
    QCheckBox* chkNaoTributarAvisoIndenizadoDecimo;
    QCheckBox* chkPermitirAvisoMotivo14;
    QCheckBox* chkGerarTermoHomologacao;

    // "Informações".
    QLineEdit* edDtAdmissao;
    QLineEdit* edDtFimContrato;
    QLineEdit* edDtRescisaoInfo;
    QLineEdit* edDtProjetada;
    QLineEdit* edSalarioBaseRescisao;
    QLineEdit* edDtOpcaoFGTS;
    QLineEdit* edMultaFGTS;
    QLineEdit* edVrGPS;
    QCheckBox* chkIcMesComercial;
    QCheckBox* chkIcReposicaoINSSRescisao;
    QCheckBox* chkIcCargaHorariaPadrao;

    // Handlers.
    void edMatriculaButtonClick();
    void edMatriculaExit();
    void edIniciativaExit();
    void edMotivoExit();
    void edTipoExit();
    // What follows a choice in the combo, however it was made; the exits above
    // apply it too and then move the focus on. What a choice changes of the user's
    // others is said, in one message.
    void edIniciativaChange();
    void edMotivoChange();
    void edTipoChange();
    void edDtAvisoPrevioExit();
    void edDtRescisaoExit();
    void btnIncluirListaClick();
    void chkCalcularFeriasVencidasClick();
    void chkCalcularDobrasFeriasClick();
    void edQtFeriasVencidasChange();
    void grdListaCellClick(const QModelIndex& indice) override;
    void grdListaDblClick() override;
    void btnGerarRelatorioClick();

    static void PreencheIniciativas(QComboBox* combo);
    static void PreencheMotivos(QComboBox* combo, const QString& iniciativa);

protected:
    std::unique_ptr<TCalculoProcessamento> CriaCalculo() override;
    void AoMostrar() override;
    void OpcoesPadrao() override;
    void VisaoPreviaEmpregado() override;
    // Calculates, saves and documents the current list row; a failure throws and
    // ends the run, the employees before it staying saved and documented.
    bool ProcessaEmpregado() override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void MontaEntrada();
    void MontaOpcoes();
    void MontaInformacoes();
    void RecuperaItemLista();
    // Loads the current list row, as both the preview and the run start; false when
    // the row has no employee. CalculaEmpregado then calculates it.
    bool CarregaEmpregado();
    void CalculaEmpregado();
    void RecuperaDependentes();
    // Works out the notice period of the reason and dates entered and shows its
    // days and projected date.
    void MostraPrazoAviso();
    // The initiative, reason or type chosen applied: what they changed of the
    // user's choices comes back to be said (AplicaIniciativa says it when `diz`).
    void AplicaIniciativa(bool diz);
    QStringList AplicaMotivo();
    QStringList AplicaTipo();
    // A reason without any notice: no type, no notice date, the termination date
    // typed; what was emptied, to be said.
    QStringList TiraTipoAviso();
    // The worked notice from `aviso`: its days, and the termination date they give.
    void CalculaFimDoAviso(TDateTime aviso);
    void MostraInformacoesEmpregado();
    void DefineTipo(const QString& tipo);
    void HabilitaDataAviso();
    void HabilitaEntrada(bool sim);
    // How the focus leaves an entry field: on with the keyboard (or the program's
    // own chain), to a control the user chose, back to a field before the notice
    // date, or out of the window (the side bar, another window). The exits move the
    // focus on only in the first case, and say nothing in the last.
    enum class TSaida { Adiante, Escolhida, Volta, Fora };
    TSaida SaidaDoFoco(const QFocusEvent* e) const;
    void Sai(void (TfProcessarRescisao::*saida)(), TSaida como);
    void AvancaFoco(QWidget* proximo);
    // A date before the admission, left as prvSaida says: going on (Tab, or a click
    // on "Incluir na Lista") is refused with the message and the focus back; a
    // click on another control says it once for the date typed and leaves the focus
    // there; leaving the window says nothing.
    void RecusaData(TbsEdit* campo, const QString& mensagem);
    // The fixed-term rule would process another reason than the one chosen: the
    // user is told which and why, and answers whether it goes into the list with
    // it (the entry then shows it). False when the user keeps the choice.
    bool ConfirmaMotivoDoContrato();
    // A salary already processed from the termination's month on: said, and true.
    bool RecusaSalarioProcessado();
    QString Chave() const;
    // Documents of the saved termination, each listed as the report answers it.
    QString NomeArquivo(const QString& palavra) const;
    void GeraTermoRescisao();
    void GeraGPSRescisao();
    void GeraDARFRescisao();
    void GeraDAERescisao();
    void GeraEspelhoDAESalario();
    void GeraGuiaRescisoria();
    void GeraVerbasRescisoriasESocial();
    bool prvCarregando = false;
    bool prvReabrindo = false;          // a row being put back by a double click
    TSaida prvSaida = TSaida::Adiante;      // of the exit running
    TSaida prvSaidaAviso = TSaida::Adiante; // of the notice date, for its exit
    TSaida prvSaidaRescisao = TSaida::Adiante;  // of the termination date, for its exit
    QString prvRecusaDita;              // the date refused last, already said
    bool prvMotivoPadrao = false;       // the reason is the one a new initiative selects
};
