#pragma once
#include "events/guias/recuperahistorico.h"
#include "shell/janelas/uzform.h"

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class TEditBotao;
class TfDAC;

// "Recuperar Histórico": rebuilds the guide rows of one employee, or of every
// employee, from the payslips, for the kinds ticked. Opened modally by the guide
// register with its current employee filled in; the log shows each employee and kind.
class TfRecuperarHistorico : public TfzFormBar {
    Q_OBJECT
public:
    TEditBotao* edMatricula;
    QLineEdit* edNoEmpregado;
    QCheckBox* chkSalario;
    QCheckBox* chkFerias = nullptr;   // DARF only
    QCheckBox* chkDecimo;
    QCheckBox* chkRescisao;
    QCheckBox* chkConsiderarRescindidos;
    QPlainTextEdit* MemoLog;
    QPushButton* btnRecuperar;

    void edMatriculaButtonClick();
    // False when the employee typed cannot be rebuilt (said, focus back).
    bool edMatriculaExit();
    void btnRecuperarClick();

protected:
    TfRecuperarHistorico(TGuiaHistorico guia, QWidget* dono);
    void FormCreate() override;

private:
    void Registra(const QString& linha);
    QString MunicipioEmpregado(const QString& matricula);

    TGuiaHistorico prvGuia;
    TfDAC* fdm = nullptr;
    QString prvMunicipio;
};

class TfRecuperarHistoricoGPS : public TfRecuperarHistorico {
    Q_OBJECT
public:
    explicit TfRecuperarHistoricoGPS(QWidget* dono = nullptr);
};

class TfRecuperarHistoricoDARF : public TfRecuperarHistorico {
    Q_OBJECT
public:
    explicit TfRecuperarHistoricoDARF(QWidget* dono = nullptr);
};
