#pragma once
#include "vacation_termination/fprocessamentoentrada.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class TbsEdit;
class TCalculoFerias;
class TEditBotao;

// "Processar Férias": one vacation fraction per listed employee. The user enters
// the registration, the acquisition period (its end and balance follow), the days
// granted in this fraction and the vacation start (neither the rest day nor a
// holiday), chooses the pecuniary allowance and its base and the doubling, and
// adds the employee to the list; a listed employee appears once, with the values
// of its last entry, and a double click takes the row back into the entry.
// A click on a listed name previews the fraction. Its two document options are
// kept in [PagamentoFerias].
//
// The numbers live in a TCalculoFerias (Ferias()); the entry holds its inputs
// (period, dates, days, mode) while an employee is being entered, and a list row
// is copied back into them before each preview.
class TfProcessarFerias : public TfProcessamentoEntrada {
    Q_OBJECT
public:
    explicit TfProcessarFerias(QWidget* dono = nullptr);

    TCalculoFerias& Ferias() const;

    // Entry.
    TEditBotao* edMatricula;
    QLineEdit* edNoEmpregado;
    TbsEdit* edDtIniPeriodo;
    TbsEdit* edDtFimPeriodo;            // computed, disabled
    TbsEdit* edDtIniFerias;
    TbsEdit* edDtFimFerias;             // computed, disabled
    QSpinBox* edDiasFracionados;        // "Dias de Férias"; maximum: the period's balance
    QCheckBox* chkAbonoPecuniario;
    QRadioButton* rbSalarioFerias;      // hidden while "Observar eSocial" is "S"
    QRadioButton* rbSalarioBase;
    QCheckBox* chkDobraFerias;
    QCheckBox* chkIgualarAliquotas;
    QPushButton* btnIncluirLista;

    // "Informações"
    QLineEdit* edDtAdmissao;
    QLineEdit* edDtRescisao;
    QLineEdit* edSalarioAtual;
    QLineEdit* edSalarioMes;
    QLineEdit* edDiaRepouso;
    QLineEdit* edQtFaltasPeriodo;
    QLineEdit* edQtDiasFerias;
    QLineEdit* edQtDiasAuxilio;
    QLineEdit* edQtDiasLicencaRemunerada;
    QLineEdit* edQtDiasAbono;
    QLineEdit* edVrGPS;
    QCheckBox* chkIcCargaHorariaPadrao;
    QCheckBox* chkIcReposicaoINSSFerias;

    // The entry's own fields (the inputs of the fraction are in Ferias()).
    QString prvSituacao;                // "R" terminated, "D" deactivated, else empty
    int prvDiasLegaisFerias = 0;
    int prvSaldoFerias = 0;
    int prvQtDiasPrevistos = 0;
    int prvQtFaltasPeriodo = 0;
    int prvQtDiasLicencaNRem = 0;
    int prvQtDiasAuxilio = 0;
    int prvQtDiasLicencaRem = 0;
    QString prvGerarFormatoHTML = QStringLiteral("N");
    double prvCargaHoraria = 0;
    QString prvDiaRepouso;
    QString prvMunicipio;

    // Handlers.
    void edMatriculaButtonClick();
    // adiante: left with the Tab key (or run by the program), the focus goes on to
    // the period; left by a click, it stays where the user put it.
    void edMatriculaExit(bool adiante = true);
    void edDtIniPeriodoExit();
    void edDiasFracionadosChange();
    void edDtIniFeriasExit();
    void chkAbonoPecuniarioClick();
    void rbSalarioFeriasClick();
    void btnIncluirListaClick();
    void grdListaCellClick(const QModelIndex& indice) override;
    void grdListaDblClick() override;

protected:
    std::unique_ptr<TCalculoProcessamento> CriaCalculo() override;
    void AoMostrar() override;
    void LimpaVariaveis() override;
    void OpcoesPadrao() override;
    void VisaoPreviaEmpregado() override;
    // Calculates, saves and documents the current list row and unticks it; a
    // terminated employee is left out, and so is a vacation already stored (with a
    // line in the memo).
    bool ProcessaEmpregado() override;

private:
    void MontaEntrada();
    void MontaInformacoes();
    void CalculaFimPeriodoAquisitivo();
    void CalculaDiasFeriasPeriodo();
    void CalculaDiasAbono();
    void CalculaDataFimFerias();
    void RecuperaItemLista();
    // Unticks the current list row.
    void DesmarcaItemLista();
    void LimpaEntradaFerias();
    void LimpaRadios();
    void MostraData(TbsEdit* edit, TDateTime data);
    void MostraInformacoesEmpregado();
    QString NomeArquivo(const QString& palavra) const;
    void GeraContrachequeFerias();
    void GeraDARFFerias();
    void GeraEspelhoDAESalario();
    void GeraNotificacaoFerias();
    bool prvCarregando = false;         // a list row being shown in the entry
    TDateTime prvPeriodoCalculado = 0;  // the period start whose balance the days box took
    bool prvDiasMudadosNoClique = false; // a click's press left the period start, which changed the days
    QString prvPeriodoRecusado;         // the refusal of the period start typed, said again until it is mended
    // A period start that is none of the employee's periods: said, and the period,
    // its end and its days are cleared.
    void RecusaPeriodo(const QString& mensagem);
    // A vacation starting before its period: the message, else empty.
    QString FeriasAntesDoPeriodo() const;
    // A salary of the vacation's months already processed (it left the vacation
    // out, so the month would pay its days twice): said, and true.
    bool RecusaSalarioProcessado();
    // A day is vacation, leave, absence or worked, never two: vacation days that
    // meet a leave or an absence already registered are named with them, and the
    // vacation is listed only when the user says so.
    bool ConfirmaSobreposicaoFerias(const QString& chave);
    // A period start after one of the employee's periods that still has days to
    // grant, from the one proposed on: the message naming that period, else empty.
    QString PeriodoDevidoPulado(const QString& chave, TDateTime inicio, TDateTime proposto);
    // A vacation that starts before its period is complete is asked about, No by
    // default; false when the user keeps it out of the list.
    bool ConfirmaPeriodoIncompleto();
};
