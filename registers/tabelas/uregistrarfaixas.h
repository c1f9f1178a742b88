#pragma once
#include "registers/janelas/controlesjanela.h"
#include "registers/calculos/tabelafaixas.h"
#include "shell/janelas/uzform.h"
#include <QStringList>
#include <array>
#include <functional>
#include <memory>

class QGroupBox;
class QLabel;
class QLineEdit;
class QToolButton;
class TADQuery;
class TbsEdit;
class TfDAC;

// What sets one bracket-table window apart from the others.
struct TDesenhoFaixas {
    const TFamiliaFaixas* Familia = nullptr;
    QString Nome;                 // "fRegistrarAliquotasIR"
    QString Titulo;               // caption
    int Ajuda = 0;                // help context
    QString NomeConsulta;         // "qryIR"
    QString TituloFaixas;         // caption of the brackets' group
    QStringList NomesValores;     // edit names of the per-bracket values, without the number
    QStringList RotulosValores;
    QString TituloTabela;         // caption of the table-wide group; empty: none
    QStringList NomesTabela;
    QStringList RotulosTabela;
    int AnoMinimo = 2000;
    bool EnterReferencia = false; // Enter leaves the month and year fields
    QString LegendaLink;
    QString ChaveSite;            // [Operacional] key of the page's address
    std::function<QString()> SitePadrao;
};

// The window of one statutory bracket table: shows the table in force for the
// month and year typed, enters a new table for a month, changes or deletes the
// table shown, and opens the official page. It keeps one query of its own on its
// data module's connection and writes on the connection's default transaction.
//
// States: browsing (bracket fields read-only, the rows shown by their values),
// inserting ("I": every field writable, every row shown, month and year empty) and
// changing ("A": the same with the loaded table's month and year).
class TfRegistrarFaixas : public TfzFormBar {
    Q_OBJECT
public:
    TfRegistrarFaixas(TDesenhoFaixas desenho, QWidget* dono = nullptr);
    ~TfRegistrarFaixas() override;

    const TDesenhoFaixas& Desenho() const { return prvDesenho; }
    TADQuery* Consulta() const { return prvConsulta.get(); }
    QString Operacao() const { return operacao; }
    bool EmNavegacao() const;
    // The edit of that name ("edAliqFaixa2", "edDescDependente"); null when none.
    TbsEdit* Campo(const QString& nome) const;

    TSpinEditVazio* edMes;
    TSpinEditVazio* edAno;
    std::array<TbsEdit*, kFaixasTabela> edIniFaixa{};
    std::array<TbsEdit*, kFaixasTabela> edFimFaixa{};
    // [value column][bracket]
    std::array<std::array<TbsEdit*, kFaixasTabela>, 2> edValorFaixa{};
    std::array<TbsEdit*, 2> edValorTabela{};
    std::array<QLabel*, kFaixasTabela> lbFaixa{};
    QGroupBox* grpReferencia;
    QGroupBox* grpFaixas;
    QGroupBox* grpTabela = nullptr;
    QGroupBox* grpReferencias;
    QLineEdit* edReferencia;
    QLineEdit* edLink;

    QToolButton* btnIncluir;
    QToolButton* btnAlterar;
    QToolButton* btnExcluir;
    QToolButton* btnSalvar;
    QToolButton* btnCancelar;
    QToolButton* btnAtualizar;

    // Handlers (the controls call them; tests may too).
    void btnAtualizarClick();
    void btnIncluirClick();
    void btnAlterarClick();
    void btnExcluirClick();
    void btnSalvarClick();
    void btnCancelarClick();
    void edLinkButtonClick();

protected:
    void FormCreate() override;
    void FormShow() override;
    void FormActivate() override;
    // A table being typed is not thrown away in silence (PerguntaGravarAlteracoes).
    bool FormCloseQuery() override;
    void FormClose(TCloseAction& Action) override;

    TfDAC* fdm = nullptr;
    // Month and year of the table last loaded, and where an insert or change that
    // is cancelled returns.
    int mmBase = 0;
    int aaBase = 0;
    QString operacao;

private:
    void LimpaCampos();
    void ExibeFaixas();
    void BloqueiaCampos(bool bloqueia);
    void HabilitaBotoes(bool editando);
    void MudaReferencia();
    void EncadeiaFaixa(int indice);
    void ReferenciaDaTabela();
    TTabelaFaixas LeCampos() const;

    TDesenhoFaixas prvDesenho;
    std::unique_ptr<TADQuery> prvConsulta;
    bool prvEncadeando = false;
};
