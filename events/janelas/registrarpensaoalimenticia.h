#pragma once
#include "events/janelas/registroevento.h"
#include "core/calculo/calculosestatutarios.h"
#include "events/pensoes.h"
#include "registers/calculos/pagamentosprocessados.h"
#include <optional>

class QComboBox;
class QPushButton;

// The alimony beneficiaries of each employee: a percentage of a base or a fixed
// amount, from a start month, on which kinds of pay, and whether the alimony is
// registered, suspended from a month or cancelled (three buttons, each one update
// of the current row). The payroll reads these rows through
// TfDAC::RecuperaRegArrayPensao. What a processed payment read of an order stays
// as it read it: an order a payment withheld keeps its amounts, base and kinds of
// pay and a start up to the first month withheld, and a reactivation over payments
// made without the order registers it again, as a new beneficiary, after them.
class TfRegistrarPensaoAlimenticia : public TfRegistroEvento {
    Q_OBJECT
public:
    explicit TfRegistrarPensaoAlimenticia(QWidget* parent = nullptr);

    TbsEdit* edIdBeneficiario;
    QLineEdit* edBeneficiario;
    QLineEdit* edCPF;
    TbsEdit* edPercentual;
    QComboBox* edIncidencia;
    TbsEdit* edValor;
    TbsEdit* edAnoInicio;
    TbsEdit* edMesInicio;
    QLineEdit* edSituacao;
    TbsEdit* edDtRef;
    QComboBox* edIcSalario;
    QComboBox* edIcDecimo;
    QComboBox* edIcFerias;
    // The month of an event (a suspension), proposed on showing.
    TbsEdit* edMesEvento;
    TbsEdit* edAnoEvento;
    QPushButton* btnSuspenderPensao;
    QPushButton* btnCancelarPensao;
    QPushButton* btnReativarPensao;

protected:
    void FormCreate() override;
    void FormShow() override;
    void DefineValoresPadrao() override;
    void btnSalvarClick() override;
    bool VerificaRegistro() override;
    void CalculaColunas() override;
    // The save names the processed payments it alters itself (NomeiaPagamentos),
    // by the kinds of pay the order is due on: no period for the shared notice.
    TPeriodoRegistro PeriodoRegistro() const override { return {}; }
    void GravaEvento() override;
    // None: an order a processed payment took is never deleted, so a delete leaves
    // every processed payment as it was.
    TPeriodoRegistro PeriodoExclusao() const override { return {}; }
    void btnExcluirClick() override;

    void edMesInicioExit();
    void btnSuspenderPensaoClick();
    void btnCancelarPensaoClick();
    void btnReativarPensaoClick();

private:
    // The start month's first day becomes DT_REF only while the alimony is
    // registered: a suspended or cancelled row keeps the date of its event.
    void DefineInicio(TDateTime inicio);
    // The amounts and boxes as typed, before they are normalised.
    calculo::TPensaoInformada PensaoDigitada() const;
    // The row as the edits hold it, as it will be stored.
    calculo::TLinhaPensao LinhaEditada() const;
    // The stored row of the employee's beneficiary, if any.
    std::optional<calculo::TLinhaPensao> LinhaGravada(const QString& matricula, int idBeneficiario) const;
    // An order a processed payment withheld keeps what it withholds, and its start
    // stays on or before the first month withheld: false after saying why.
    bool VerificaPensaoDescontada();
    // After a save, the processed payments the change alters, named as every
    // register names them.
    void NomeiaPagamentos();
    // One situation change of the current row, after its question (Yes by
    // default): SITUACAO and DT_REF in one update; on failure rolled back and
    // `erro` raised. `data` gives the date, or false after its own message. A
    // suspension or cancellation dated on or before the start of the last month the
    // order was withheld is refused with `recusa` ("%1": that month); so is a
    // change that would make the order due in a processed payment that went
    // without it. A reactivation over such payments leaves them without it and
    // registers the order again from the month after them.
    void MudaSituacao(const QString& pergunta, const QString& situacao, const std::function<bool(TDateTime&)>& data,
                      const QString& erro, const QString& recusa = {});
    // The reactivation of `ordem` when payments went without it since its event:
    // the order registered again, as a new beneficiary, from `desde`.
    void ReativaComoNova(const calculo::TLinhaPensao& ordem, TMesAno desde, const TPagamentosProcessados& semPensao,
                         const QString& matricula, const QString& erro);
    // A write of the situation buttons in one update transaction, then the list read
    // again on the row of the beneficiary `escrita` gives back; on failure rolled
    // back and `erro` raised.
    int GravaSituacao(const QString& matricula, const std::function<int()>& escrita, const QString& erro);
    TDateTime prvInicio = 0;
    // The order before Alterar (none for a new one) and as saved.
    std::optional<calculo::TLinhaPensao> prvAntes;
    calculo::TLinhaPensao prvDepois;
    QString prvMatricula;
    // The start month the leaving of its edit has just refused (message shown), so
    // that the save it belongs to does not say it twice.
    QString prvInicioRecusado;
};
