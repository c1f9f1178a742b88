#pragma once
#include "events/janelas/registroafastamento.h"

// The leaves kept in LICENCA, one register per TIPO: each lists and writes only
// its own kind. A leave may stay open (no end) and its observation is optional.
class TfRegistroLicenca : public TfRegistroAfastamento {
    Q_OBJECT
public:
    TfRegistroLicenca(const TDefinicaoEvento& definicao, const QString& tipo, QWidget* parent = nullptr);

    QLineEdit* edTipo;
    QLineEdit* edObservacao;

protected:
    void FormCreate() override;
    void DefineValoresPadrao() override;
    void CalculaColunas() override;

private:
    QString prvTipo;
};

// Unpaid leave, TIPO "21": its days do not count as service.
class TfRegistrarLicencaNaoRemunerada : public TfRegistroLicenca {
    Q_OBJECT
public:
    explicit TfRegistrarLicencaNaoRemunerada(QWidget* parent = nullptr);
};

// Paid leave, TIPO "16".
class TfRegistrarLicencaRemunerada : public TfRegistroLicenca {
    Q_OBJECT
public:
    explicit TfRegistrarLicencaRemunerada(QWidget* parent = nullptr);
};

// Sick pay after a work accident, TIPO "01".
class TfRegistrarAcidenteTrabalho : public TfRegistroLicenca {
    Q_OBJECT
public:
    explicit TfRegistrarAcidenteTrabalho(QWidget* parent = nullptr);
};
