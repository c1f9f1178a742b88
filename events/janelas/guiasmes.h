#pragma once
#include "events/guias/listaguias.h"
#include "shell/janelas/uzform.h"

class QCalendarWidget;
class QLabel;
class QVBoxLayout;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QCheckBox;
class QLineEdit;
class TADMemTable;
class TbsEdit;
class TbzDBGrid;
class TDataSource;
class TEditBotao;
class TfDAC;

// The guides of a collection month of one kind, listed per employee: what the
// emission and the payment dialogs share. The list is built again whenever the
// month, the year, the kind or the employee changes, so what is printed or written
// is always the month shown.
class TfGuiasMes : public TfzFormBar {
    Q_OBJECT
public:
    TEditBotao* edMatricula;
    QLineEdit* edNoEmpregado;
    QSpinBox* edMes;
    QSpinBox* edAno;
    QRadioButton* rbSalarios;
    QRadioButton* rbDecimo;
    QRadioButton* rbRescisao;
    TbzDBGrid* grdData;
    TADMemTable* cdsData;
    QLabel* lbMensagem;

    // The kind and the month the list was built for.
    TEspecieGuia Especie() const;
    const QList<TGuiaMes>& Guias() const { return prvGuias; }

    void edMatriculaButtonClick();
    // False when the employee is not registered (said; the list stays as it was).
    bool edMatriculaExit();
    void rbSalariosClick();

protected:
    TfGuiasMes(TGuiaHistorico guia, QWidget* dono);
    void FormCreate() override;
    void FormShow() override;
    // The fields of cdsData and the row of one guide.
    virtual void DefineCampos() = 0;
    virtual void AcrescentaGuia(const TGuiaMes& g) = 0;
    virtual QString MensagemVazia() const = 0;

    QVBoxLayout* prvCorpo;
    TGuiaHistorico prvGuia;
    TfDAC* fdm = nullptr;
    TDataSource* dsData;
    double prvMinimo = 10;
    QList<TGuiaMes> prvGuias;
    int prvAnoLista = 0, prvMesLista = 0;
    TEspecieGuia prvEspecieLista = TEspecieGuia::Salarios;

private:
    bool prvMontando = false;
};

// "Emitir GPS" / "Emitir DARF": preview of the current guide, printing of all.
class TfEmitirGuias : public TfGuiasMes {
    Q_OBJECT
public:
    QPushButton* btnVisualizar;
    QPushButton* btnImprimir;
    void btnVisualizarClick();
    void btnImprimirClick();

protected:
    TfEmitirGuias(TGuiaHistorico guia, QWidget* dono);
    void DefineCampos() override;
    void AcrescentaGuia(const TGuiaMes& g) override;
    QString MensagemVazia() const override;

private:
    void Emite(const TGuiaMes& g, bool imprimir);
};

class TfEmitirGPS : public TfEmitirGuias {
    Q_OBJECT
public:
    explicit TfEmitirGPS(QWidget* dono = nullptr);
};

class TfEmitirDARF : public TfEmitirGuias {
    Q_OBJECT
public:
    explicit TfEmitirDARF(QWidget* dono = nullptr);
};

// "Registrar Pagamento": one date for all the listed guides, or a date per guide
// typed (or picked) in the list; every row of each listed guide gets it.
class TfRegistrarPagamentoGuias : public TfGuiasMes {
    Q_OBJECT
public:
    TbsEdit* edDtPagamento;
    QCalendarWidget* RzCalendar = nullptr;   // GPS only
    QPushButton* btnRegistrar;
    void grdDataEditButtonClick();
    void RzCalendarClick();
    // Removes the current guide from the list after the question.
    void grdDataMouseUp();
    void btnRegistrarClick();

protected:
    TfRegistrarPagamentoGuias(TGuiaHistorico guia, QWidget* dono);
    void DefineCampos() override;
    void AcrescentaGuia(const TGuiaMes& g) override;
    QString MensagemVazia() const override;
    bool eventFilter(QObject* o, QEvent* e) override;
};

class TfRegistrarPagamentoGPS : public TfRegistrarPagamentoGuias {
    Q_OBJECT
public:
    explicit TfRegistrarPagamentoGPS(QWidget* dono = nullptr);
};

class TfRegistrarPagamentoDARF : public TfRegistrarPagamentoGuias {
    Q_OBJECT
public:
    explicit TfRegistrarPagamentoDARF(QWidget* dono = nullptr);
};

// "Ajustar Referência GPS": the GPS amounts of a collection month below the minimum,
// carried to the next collection month.
class TfAjustarReferenciaGPS : public TfzFormBar {
    Q_OBJECT
public:
    explicit TfAjustarReferenciaGPS(QWidget* dono = nullptr);

    QSpinBox* edMes;
    QSpinBox* edAno;
    QLineEdit* edVrMinimoGPS;
    QRadioButton* rbSalarios;
    QRadioButton* rbDecimo;
    TbzDBGrid* grdData;
    TADMemTable* cdsData;
    QLabel* lbMensagem;
    QCheckBox* chkConsiderarRescindidos;
    QPushButton* btnAjustar;

    void rbSalariosClick();
    void btnAjustarClick();

protected:
    void FormCreate() override;
    void FormShow() override;

private:
    TfDAC* fdm = nullptr;
    TDataSource* dsData;
    double prvMinimo = 10;
    int prvAnoLista = 0, prvMesLista = 0;
    TEspecieGuia prvEspecieLista = TEspecieGuia::Salarios;
};

