#pragma once
#include "shell/janelas/uzform.h"

class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class TADQuery;
class TbzDBGrid;
class TDataSource;
class TfDAC;

// The holidays of one municipality, opened modally from the municipality
// register: the fixed ones (every year) and the movable ones of a chosen year are
// listed and deleted on "Consulta", and registered on "Registro". The lists read
// on the start-up data module's connection; writes go through the window's own.
class TfCadastrarFeriado : public TfzFormBar {
    Q_OBJECT
public:
    explicit TfCadastrarFeriado(QWidget* parent = nullptr);

    // The municipality, filled by the caller before the window is shown.
    QLineEdit* edIdMunicipio;
    QLineEdit* edNoMunicipio;
    QLineEdit* edUFMunicipio;
    QLineEdit* edCEPMunicipio;

    QTabWidget* RzPageControl;
    QWidget* tabConsulta;
    QWidget* tabRegistro;

    QRadioButton* rbFixoConsulta;
    QRadioButton* rbMovelConsulta;
    QSpinBox* edAnoConsulta;
    TbzDBGrid* grdFeriados;
    QPushButton* btnExcluir;

    QRadioButton* rbFixoRegistro;
    QRadioButton* rbMovelRegistro;
    QSpinBox* edDiaRegistro;
    QSpinBox* edMesRegistro;
    QSpinBox* edAnoRegistro;
    QLineEdit* edNomeFeriado;
    QPushButton* btnGravar;

    TfDAC* fdm = nullptr;
    TADQuery* DSFeriadoFixo = nullptr;
    TADQuery* DSFeriadoMovel = nullptr;
    TDataSource* dtsFeriadoFixo;
    TDataSource* dtsFeriadoMovel;

    // The kind chosen on "Registro": "Fixo" or "Móvel".
    const QString& Tipo() const { return prvTipo; }

    void btnExcluirClick();
    void btnGravarClick();

protected:
    void FormCreate() override;
    void FormShow() override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void RzPageControlChange(int indice);
    void rbFixoConsultaClick();
    void rbMovelConsultaClick();
    void rbFixoRegistroClick();
    void rbMovelRegistroClick();
    void edAnoConsultaEnter();
    void edAnoConsultaChange();
    void edDiaRegistroEnter();
    void edMesRegistroEnter();
    // Leaving the day, month or year: the name of a holiday already at that key.
    void edAnoRegistroExit();

    int Municipio() const;
    void AbreMoveis();
    void VinculaGrade(TDataSource* fonte);
    void DesabilitaRegistro();

    QString prvTipo;
};
