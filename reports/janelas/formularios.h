#pragma once
#include "shell/janelas/uzform.h"
#include <QList>
#include <functional>
#include <vector>

class QCheckBox;
class QGridLayout;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QTreeWidget;
class TEditBotao;
class TfDAC;

// The document windows: a tree of documents beside one page per document (the
// page strip is hidden, the tree chooses), a common panel of employer, employee
// and output choices, and on each page the buttons Visualizar and Imprimir. Each
// window describes its pages as rows of a table (TDocumento): what must be filled,
// how Imprimir walks the keys when the batch key is empty, and the report call.
class TfFormularios : public TfzFormBar {
    Q_OBJECT
public:
    // How Imprimir prints when the batch key of the page is empty.
    enum class TLote {
        Nenhum,                    // one call
        PorEmpregador,             // one call per employer
        PorEmpregadorEEmpregado,   // the chosen employee under its employer, or each employee of each employer
        PorEmpregadoTodos,         // each active employee of every employer
        PorEmpregadoDoEmpregador,  // each active employee of the chosen employer
        // A document of one person: the chosen employee (under its own employer when
        // none is chosen), each employee of the chosen employer who worked in the
        // document's year (`Ano`), dismissed or not, or with neither each employee of
        // each employer. Visualizar with the employer alone writes a file for each of
        // those it finds data for.
        PorEmpregado,
    };

    // The values of one report call, read from the window; a batch puts its row's
    // keys (and employer name and CPF) in place of the window's.
    struct TChamada {
        QString Formato;
        bool Dialogar = false;
        int Copias = 0;
        bool Imprimindo = false;
        QString IdEmpregador;
        QString NoEmpregador;
        QString CpfEmpregador;
        QString Matricula;
    };

    // An employee a batch walks.
    struct TEmpregadoLote {
        QString Matricula, Nome;
    };

    struct TDocumento {
        QList<QWidget*> ValidaVisualizar;  // checked in this order by Visualizar
        QList<QWidget*> ValidaImprimir;    // and by Imprimir
        TLote Lote = TLote::Nenhum;
        // The employer columns a per-employer batch reads besides the key
        // (", NOME" or ", NOME, CPF"): the call then takes them from the row.
        QString ColunasEmpregador;
        // Filled: Imprimir makes one call. Null: the page has no batch.
        QLineEdit* ChaveLote = nullptr;
        // Visualizar says "Sem dados para visualizar!" when the report found nothing.
        bool AvisaVazio = false;
        // Said when Imprimir printed nothing at all; empty says nothing.
        QString MensagemImpressaoVazia;
        // The year of a per-person document: whose employees a batch covers.
        QSpinBox* Ano = nullptr;
        std::function<QString(const TChamada&)> Chama;
    };

    QTreeWidget* RzTreeView;
    QTabWidget* RzPageControl;
    QWidget* pnlParametros;
    TEditBotao* edIdEmpregador = nullptr;
    QLineEdit* edNoEmpregador = nullptr;
    QLineEdit* edCpfEmpregador = nullptr;
    TEditBotao* edMatricula;
    QLineEdit* edNoEmpregado;
    QLineEdit* edDtAdmissao;
    QRadioButton* rbFRX;
    QRadioButton* rbPDF;
    QRadioButton* rbHTML;
    QRadioButton* rbXLS;
    QSpinBox* edQtCopias;
    QCheckBox* chkDialogar;
    QLineEdit* edLocalData = nullptr;
    TfDAC* fdm = nullptr;

    // Page n (from 1) and its buttons.
    QWidget* Aba(int n) const;
    QPushButton* btnVisualizar(int n) const;
    QPushButton* btnImprimir(int n) const;

    void RzTreeViewClick();
    void RzTreeViewChange();
    void edIdEmpregadorButtonClick();
    void edIdEmpregadorExit();
    void edMatriculaButtonClick();
    void edMatriculaExit();
    // btnVisualizarNClick and btnImprimirNClick of page n.
    void btnVisualizarClick(int n);
    void btnImprimirClick(int n);

    // "<city>, <state>, <today in words>" of an employer.
    QString LocalData(const QString& AIdEmpregador) const;

protected:
    struct TOpcoes {
        bool Empregador = true;       // edIdEmpregador and its name and CPF
        bool LocalData = false;       // edLocalData
        QString RotuloMatricula = QStringLiteral("Empregado");
        bool ImprimirValida = true;   // false: Imprimir checks no field
    };
    TfFormularios(const QString& nome, int contextoAjuda, const TOpcoes& opcoes, QWidget* dono);

    // Adds the next page with its tree node and heading (the node reads `no` when
    // given); its own controls go into the grid returned (row by row, label in column 0).
    QGridLayout* NovaAba(const QString& titulo, const QString& no = {});
    void DefineDocumento(int n, TDocumento d);

    void FormCreate() override;
    void FormShow() override;
    void FormClose(TCloseAction& Action) override;

    // After the exit handlers have read a registered key.
    virtual void EmpregadorLido(const QString& AIdEmpregador) {}
    virtual void EmpregadoLido(const QString& AMatricula) {}

    // A label for a control of a page grid.
    static void Linha(QGridLayout* grade, const QString& rotulo, QWidget* controle);

private:
    TChamada Valores(bool imprimindo) const;
    QString FormatoVisualizar() const;
    bool ChavesValidas();
    bool Valida(const QList<QWidget*>& controles);
    void SaiDoControle();
    bool ImprimeEmLote(const TDocumento& d) const;
    // Each call's answer; whether any printed something.
    bool ImprimeLote(const TDocumento& d);
    bool ImprimeEmpregadosDeCadaEmpregador(const TDocumento& d);
    // Each active employee of the chosen employer.
    void EmpregadosAtivos(const std::function<void(const QString& AMatricula)>& porEmpregado);
    // Each employee of the chosen employer who worked in the document's year.
    QList<TEmpregadoLote> EmpregadosDoAno(const TDocumento& d);
    // One person's document asked of an employer alone: Visualizar writes a file per
    // employee of the year.
    bool VisualizaEmArquivos(const TDocumento& d) const;
    void GravaArquivosDosEmpregados(const TDocumento& d);
    // The year chosen on one document holds on the others ("edAno<n>" of each page
    // that takes it): moving to another document does not bring back this year.
    void LigaAnos();

    TOpcoes prvOpcoes;
    std::vector<TDocumento> prvDocumentos;
    bool prvIgnoraSaida = false;
    bool prvIgualandoAnos = false;
    // The key text the exit handler has just refused, so that the button pressed
    // right after does not say it a second time.
    QString prvEmpregadorAvisado;
    QString prvMatriculaAvisada;
    // The key texts the exit handlers last read.
    QString prvEmpregadorLido;
    QString prvMatriculaLida;
};
