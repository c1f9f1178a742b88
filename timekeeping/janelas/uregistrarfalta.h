#pragma once
#include "shell/janelas/uzregistro.h"
#include "core/base/datahora.h"
#include "core/dados/dataset.h"
#include <QList>
#include <functional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QSpinBox;
class QToolButton;
class TbsEdit;
class TEditBotao;
class TfDAC;
class TfJustificacao;
class TField;

// "Registrar Faltas e Atrasos": one row of FALTA per employee and day. A row
// without minutes is a whole day's absence, one with minutes is lateness. Saving
// points the row at the employee's next paid-rest day of the same month and keeps
// that day's rest-loss row in step with the absences that cost it; the two
// justification windows open from the selected row.
class TfRegistrarFalta : public TfzRegistro {
    Q_OBJECT
public:
    explicit TfRegistrarFalta(QWidget* parent = nullptr);

    TfDAC* fdm = nullptr;

    // Filters
    QCheckBox* chkApenasAtivos;
    TbsEdit* edDataF;
    // Actions
    QToolButton* btnJustificarFalta;
    QToolButton* btnJustificarRepouso;
    // Registro
    TEditBotao* edMatricula;
    QLineEdit* edNoEmpregado;
    TbsEdit* edData;
    QToolButton* edDataCalendario;
    QSpinBox* edQtMinutos;
    QLineEdit* edQtHoras;
    QComboBox* edIcDSR;
    QComboBox* edIcJustificativa;
    QCheckBox* edJustificada;
    QCheckBox* edIcRepouso;
    QLineEdit* edJustificativa;
    QLineEdit* edDtRepouso;

    QString Operacao() const { return CurrentOperation; }

    // Handlers (the controls call them; tests may too).
    void chkApenasAtivosClick();
    void edDataFExit();
    void edMatriculaButtonClick();
    void edMatriculaExit();
    void edQtMinutosExit();
    void btnJustificarFaltaClick();
    void btnJustificarRepousoClick();

protected:
    void FormCreate() override;
    void FormActivate() override;
    void FormClose(TCloseAction& Action) override;
    void btnIncluirClick() override;
    void btnAlterarClick() override;
    void btnExcluirClick() override;
    void btnSalvarClick() override;
    void btnCancelarClick() override;
    void btnRefreshClick() override;

private:
    TField* Campo(const char* nome) const;
    bool VerificaMatricula();
    // A day is vacation, leave, absence or worked, never two: an absence on a day a
    // vacation or leave already covers is named with it, and saved only when the
    // user says so (the salary deducts nothing for it).
    bool ConfirmaSobreposicao(const QString& matricula, TDateTime data);
    void TravaChaves();
    // A rest day whose rest-loss row is brought in line with the absence written.
    struct TAcertoRepouso {
        TDateTime Repouso = 0;
        bool Regrava = false;
    };
    // The base's own write of the absence (`grava`: its save or delete, answering
    // whether the row was committed), with the rest losses of `acertos` written from
    // the data set's `evento` (AfterPost, AfterDelete): right after the row's write,
    // in the same update transaction, before the base commits it. The absence and
    // its rest loss are kept or rolled back together. When a rest loss fails the
    // list is read again as the database kept it and the message goes on to the
    // user; a rest day held by a row of another kind is told after the commit.
    void GravaComPerdaRepouso(TDataSet::Evento& evento, const QString& matricula, TDateTime data,
                              const QList<TAcertoRepouso>& acertos, const std::function<bool()>& grava);
    void Reabre(const QString& matricula, TDateTime data);
    void AbreJustificativa(TfJustificacao* janela);
};
