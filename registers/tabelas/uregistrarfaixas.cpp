/*
 * Builds and runs the window of one bracket table from a TDesenhoFaixas and the family it points
 * to. While the bracket fields are read-only, a change of month or year ends in btnAtualizarClick,
 * which loads the table for it. Incluir and Alterar set operacao and unlock the fields, and from
 * then on a new month loads nothing. Salvar writes what LeCampos reads, Cancelar drops it, and
 * both lock the fields, load again and clear operacao. The handlers depend on the order in which
 * they change the read-only state, the month and year and mmBase/aaBase.
 */
#include "registers/tabelas/uregistrarfaixas.h"
#include "registers/janelas/controlesjanela.h"
#include "registers/tabelas/paginaoficial.h"
#include "shell/controles/bsedit.h"
#include "shell/controles/propriedades.h"
#include "shell/janelas/validacaojanela.h"
#include "core/base/datahora.h"
#include "core/base/dialogos.h"
#include "core/base/formata.h"
#include "core/base/numeros.h"
#include "core/dac/udac.h"
#include "core/dados/fbcliente.h"
#include "platform/seam.h"
#include <QAction>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QString kFormatoValor = QStringLiteral("#,##0.00");

// The object name matters beyond the screen, because Campo finds an edit by it.
TbsEdit* NovoValor(QWidget* pai, const QString& nome)
{
    auto* e = new TbsEdit(pai);
    e->setObjectName(nome);
    e->SetEditType(TbsEdit::etFloat);
    e->SetEditPrecision(2);
    e->SetEditAlign(TbsEdit::eaRight);
    return e;
}

QString TextoValor(double v) { return FormatFloat(kFormatoValor, v); }

// A field's amount as typed; a text that is no amount refuses the save, naming the
// field.
double ValorCampo(const TbsEdit* e)
{
    double v = 0;
    if (!TbsEdit::LeReal(TbsEdit::MoveSinal(e->text().trimmed()), v))
        throw Exception(RecusaValor(e->text(), RotuloDoControle(e)));
    return v;
}

} // namespace

// The family must be set in the description: it is dereferenced here to decide how many value
// columns to create. The query does not exist until FormCreate, so nothing here may load a table.
TfRegistrarFaixas::TfRegistrarFaixas(TDesenhoFaixas desenho, QWidget* dono)
    : TfzFormBar(dono), prvDesenho(std::move(desenho))
{
    setObjectName(prvDesenho.Nome);
    HelpContext = prvDesenho.Ajuda;
    FormStyle = fsMDIChild;
    BorderStyle = bsSizeable;
    const TFamiliaFaixas& familia = *prvDesenho.Familia;

    btnIncluir = AdicionaBotaoBarra(RzToolBar, QStringLiteral("btnIncluir"), QStringLiteral("Incluir"), 2);
    btnAlterar = AdicionaBotaoBarra(RzToolBar, QStringLiteral("btnAlterar"), QStringLiteral("Alterar"), 3);
    btnExcluir = AdicionaBotaoBarra(RzToolBar, QStringLiteral("btnExcluir"), QStringLiteral("Excluir"), 4);
    btnSalvar = AdicionaBotaoBarra(RzToolBar, QStringLiteral("btnSalvar"), QStringLiteral("Salvar"), 5);
    btnCancelar = AdicionaBotaoBarra(RzToolBar, QStringLiteral("btnCancelar"), QStringLiteral("Cancelar"), 6);
    btnAtualizar = AdicionaBotaoBarra(RzToolBar, QStringLiteral("btnAtualizar"), QStringLiteral("Atualizar"), 9);
    connect(btnIncluir, &QToolButton::clicked, this, [this] { btnIncluirClick(); });
    connect(btnAlterar, &QToolButton::clicked, this, [this] { btnAlterarClick(); });
    connect(btnExcluir, &QToolButton::clicked, this, [this] { btnExcluirClick(); });
    connect(btnSalvar, &QToolButton::clicked, this, [this] { btnSalvarClick(); });
    connect(btnCancelar, &QToolButton::clicked, this, [this] { btnCancelarClick(); });
    connect(btnAtualizar, &QToolButton::clicked, this, [this] { btnAtualizarClick(); });

    auto* corpo = new QVBoxLayout(Corpo);

    grpReferencia = new QGroupBox(QStringLiteral("Referência"), Corpo);
    grpReferencia->setObjectName(QStringLiteral("grpReferencia"));
    auto* ref = new QHBoxLayout(grpReferencia);
    edMes = new TSpinEditVazio(1, 12, grpReferencia);
    edMes->setObjectName(QStringLiteral("edMes"));
    edAno = new TSpinEditVazio(prvDesenho.AnoMinimo, 9999, grpReferencia);
    edAno->setObjectName(QStringLiteral("edAno"));
    edMes->EnterAsTab = edAno->EnterAsTab = prvDesenho.EnterReferencia;
    auto* rotuloMes = new QLabel(QStringLiteral("Mês"), grpReferencia);
    rotuloMes->setBuddy(edMes);
    auto* rotuloAno = new QLabel(QStringLiteral("Ano"), grpReferencia);
    rotuloAno->setBuddy(edAno);
    ref->addWidget(rotuloMes);
    ref->addWidget(edMes);
    ref->addSpacing(12);
    ref->addWidget(rotuloAno);
    ref->addWidget(edAno);
    ref->addStretch();
    corpo->addWidget(grpReferencia);

    grpFaixas = new QGroupBox(prvDesenho.TituloFaixas, Corpo);
    grpFaixas->setObjectName(QStringLiteral("grpFaixas"));
    auto* grade = new QGridLayout(grpFaixas);
    QStringList titulos = {QStringLiteral("Valor Inicial"), QStringLiteral("Valor Final")};
    titulos << prvDesenho.RotulosValores;
    // Column 0 is left to the bracket labels, so the titles start at column 1.
    for (int c = 0; c < titulos.size(); ++c) grade->addWidget(new QLabel(titulos[c], grpFaixas), 0, c + 1);
    for (int i = 0; i < kFaixasTabela; ++i) {
        const QString n = QString::number(i + 1);
        lbFaixa[i] = new QLabel(QStringLiteral("Faixa ") + n, grpFaixas);
        edIniFaixa[i] = NovoValor(grpFaixas, QStringLiteral("edIniFaixa") + n);
        // The start follows the previous end: Tab passes it by.
        edIniFaixa[i]->setFocusPolicy(Qt::ClickFocus);
        edFimFaixa[i] = NovoValor(grpFaixas, QStringLiteral("edFimFaixa") + n);
        // The label the save's checks name the field by.
        DefineHint(edIniFaixa[i], titulos[0] + QStringLiteral(" - Faixa ") + n);
        DefineHint(edFimFaixa[i], titulos[1] + QStringLiteral(" - Faixa ") + n);
        grade->addWidget(lbFaixa[i], i + 1, 0);
        grade->addWidget(edIniFaixa[i], i + 1, 1);
        grade->addWidget(edFimFaixa[i], i + 1, 2);
        // The arrays have room for two value columns per bracket and two table-wide values, which
        // is the most a family may bring. A column it lacks stays null, and the loops that run
        // over the whole arrays test for that.
        for (int v = 0; v < familia.ColunasFaixa.size(); ++v) {
            edValorFaixa[v][i] = NovoValor(grpFaixas, prvDesenho.NomesValores.value(v) + n);
            DefineHint(edValorFaixa[v][i], titulos.value(v + 2) + QStringLiteral(" - Faixa ") + n);
            grade->addWidget(edValorFaixa[v][i], i + 1, 3 + v);
        }
        // The last bracket has no following start to fill, and connecting it would make
        // EncadeiaFaixa index past the end of edIniFaixa.
        if (i + 1 < kFaixasTabela)
            connect(edFimFaixa[i], &QLineEdit::textChanged, this, [this, i] { EncadeiaFaixa(i); });
    }
    corpo->addWidget(grpFaixas);

    // The family's columns decide whether this group exists, not its title. Without them grpTabela
    // stays null.
    if (!familia.ColunasTabela.isEmpty()) {
        grpTabela = new QGroupBox(prvDesenho.TituloTabela, Corpo);
        grpTabela->setObjectName(QStringLiteral("grpTabela"));
        auto* form = new QFormLayout(grpTabela);
        for (int v = 0; v < familia.ColunasTabela.size(); ++v) {
            edValorTabela[v] = NovoValor(grpTabela, prvDesenho.NomesTabela.value(v));
            DefineHint(edValorTabela[v], prvDesenho.RotulosTabela.value(v));
            form->addRow(prvDesenho.RotulosTabela.value(v), edValorTabela[v]);
        }
        corpo->addWidget(grpTabela);
    }

    grpReferencias = new QGroupBox(QStringLiteral("Referências"), Corpo);
    grpReferencias->setObjectName(QStringLiteral("grpReferencias"));
    auto* refs = new QFormLayout(grpReferencias);
    edReferencia = new QLineEdit(grpReferencias);
    edReferencia->setObjectName(QStringLiteral("edReferencia"));
    edReferencia->setReadOnly(true);
    edLink = CriaEditPagina(grpReferencias, QStringLiteral("edLink"));
    for (QAction* a : edLink->actions()) connect(a, &QAction::triggered, this, [this] { edLinkButtonClick(); });
    refs->addRow(QStringLiteral("Última Referência"), edReferencia);
    refs->addRow(prvDesenho.LegendaLink, edLink);
    corpo->addWidget(grpReferencias);
    corpo->addStretch();

    // QSpinBox sends this signal for changes made by code too, so each setValue in the handlers
    // may load a table, depending on EmNavegacao.
    connect(edMes, &QSpinBox::valueChanged, this, [this] { MudaReferencia(); });
    connect(edAno, &QSpinBox::valueChanged, this, [this] { MudaReferencia(); });
    // Starts the window in the browsing state, which is read from these fields.
    BloqueiaCampos(true);
    resize(620, 460);
}

// Defined here and not in the header, where TADQuery is only declared: unique_ptr needs the
// complete type to delete it.
TfRegistrarFaixas::~TfRegistrarFaixas() = default;

// The first start field stands for all the bracket fields, since BloqueiaCampos changes them
// together. There is no separate flag to keep in step.
bool TfRegistrarFaixas::EmNavegacao() const { return edIniFaixa[0]->isReadOnly(); }

TbsEdit* TfRegistrarFaixas::Campo(const QString& nome) const { return findChild<TbsEdit*>(nome); }

// ---------------------------------------------------------------- handlers

void TfRegistrarFaixas::FormCreate()
{
    TfzFormBar::FormCreate();
    setWindowTitle(prvDesenho.Titulo);
    fdm = new TfDAC(this);
    // The query is created once and reused by each load, save and delete of this window.
    prvConsulta = std::make_unique<TADQuery>();
    prvConsulta->setObjectName(prvDesenho.NomeConsulta);
    prvConsulta->Connection = fdm->ADConnection;
}

void TfRegistrarFaixas::FormShow()
{
    TfzFormBar::FormShow();
    mmBase = aaBase = 0;
    // Locking comes before the date is set: only in browsing does the new month or year load its
    // table. When both change, the first load still uses the old year and the second one corrects
    // it.
    BloqueiaCampos(true);
    HabilitaBotoes(false);
    const QDate hoje = ParaQDate(Date());
    edMes->setValue(hoje.month());
    edAno->setValue(hoje.year());
    edLink->setText(EnderecoPaginaOficial(prvDesenho.ChaveSite, prvDesenho.SitePadrao));
}

void TfRegistrarFaixas::FormActivate()
{
    TfzFormBar::FormActivate();
    // Coming back while a table is being typed must not replace it by the one in force.
    if (EmNavegacao()) btnAtualizarClick();
}

bool TfRegistrarFaixas::FormCloseQuery()
{
    if (!TfzFormBar::FormCloseQuery()) return false;
    // An empty operacao means that nothing is being typed, so the window closes without asking.
    if (operacao.isEmpty()) return true;
    const int r = PerguntaGravarAlteracoes();
    if (r == plat::mrNo) btnCancelarClick();
    // No has already cancelled the typing and lets the window close; an answer other than Yes or
    // No keeps it open with the fields as they are.
    if (r != plat::mrYes) return r == plat::mrNo;
    // A table the checks or the database refused keeps the window open.
    try {
        btnSalvarClick();
    } catch (const std::exception& e) {
        plat::seam().Mensagem({plat::TipoDialogo::Erro, QStringLiteral("Erro"), TextoErroUsuario(e), plat::mbOK,
                               plat::mbOK});
    }
    // btnSalvarClick returns quietly when a check fails and clears operacao only at its end, so a
    // value still there tells that the save did not go through.
    return operacao.isEmpty();
}

void TfRegistrarFaixas::FormClose(TCloseAction& Action)
{
    TfzFormBar::FormClose(Action);
    // Closing frees the window, so the caller must not use its pointer afterwards.
    Action = caFree;
}

void TfRegistrarFaixas::btnAtualizarClick()
{
    const QDate referencia = DataReferenciaFaixas(edMes->value(), edAno->value());
    // With the month or year empty the fields keep what they show, because this return comes
    // before anything is cleared.
    if (edMes->Vazio() || edAno->Vazio()) return;
    // When no table is found these stay zero and edReferencia stays empty, which is how Alterar
    // and Excluir know that there is nothing to work on.
    mmBase = aaBase = 0;
    LimpaCampos();
    const TFamiliaFaixas& familia = *prvDesenho.Familia;
    const TTabelaFaixas t = CarregaTabelaFaixas(*prvConsulta, familia, referencia);
    if (t.Data.isValid()) {
        mmBase = t.Data.month();
        aaBase = t.Data.year();
        // This format pads to ten characters; ValorCampo trims the text before reading it back.
        for (int v = 0; v < familia.ColunasTabela.size(); ++v)
            edValorTabela[v]->setText(Formata(QStringLiteral("%10.2n"), {t.Gerais[v]}));
        // Month, slash and year, in the form that ReferenciaDaTabela takes apart again.
        edReferencia->setText(FormataInteiro(mmBase, 2) + u'/' + QString::number(aaBase));
    }
    for (int i = 0; i < kFaixasTabela; ++i) {
        const TFaixaTabela& f = t.Faixas[i];
        if (f.Lida) {
            // Going upwards lets the stored starts win. Setting the end of bracket 1 makes
            // EncadeiaFaixa write the start of bracket 2, and the next turn replaces it with the
            // stored one if that bracket was read.
            edIniFaixa[i]->setText(TextoValor(f.Inicial));
            edFimFaixa[i]->setText(TextoValor(f.Final));
            for (int v = 0; v < familia.ColunasFaixa.size(); ++v) edValorFaixa[v][i]->setText(TextoValor(f.Valores[v]));
        }
    }
    for (int i = 0; i < kFaixasTabela; ++i) {
        // The family's rule decides on the row as a whole, so its label and edits appear and
        // vanish together.
        const bool visivel = FaixaExibida(familia, t.Faixas[i]);
        lbFaixa[i]->setVisible(visivel);
        edIniFaixa[i]->setVisible(visivel);
        edFimFaixa[i]->setVisible(visivel);
        for (int v = 0; v < familia.ColunasFaixa.size(); ++v) edValorFaixa[v][i]->setVisible(visivel);
    }
}

void TfRegistrarFaixas::btnIncluirClick()
{
    // The handlers can be called without a click, so each checks its button's state itself.
    if (!btnIncluir->isEnabled()) return;
    operacao = QStringLiteral("I");
    // Kept before the fields are emptied, as Cancelar goes back to this month and year.
    mmBase = edMes->value();
    aaBase = edAno->value();
    LimpaCampos();
    // Unlocking before the month and year are emptied keeps MudaReferencia from loading a table
    // over the new one.
    BloqueiaCampos(false);
    edMes->Esvazia();
    edAno->Esvazia();
    ExibeFaixas();
    HabilitaBotoes(true);
    edMes->setFocus();
}

void TfRegistrarFaixas::btnAlterarClick()
{
    // Without a table shown there is nothing to change.
    if (!btnAlterar->isEnabled() || edReferencia->text().trimmed().isEmpty()) return;
    operacao = QStringLiteral("A");
    // The month typed may be later than the table's own. With 07/2024 typed and 01/2024 shown,
    // ReferenciaDaTabela sets the month to 1, and the reload this causes moves the base to
    // 01/2024. That works only while the fields are still read-only, so it must come before
    // BloqueiaCampos(false).
    mmBase = edMes->value();
    aaBase = edAno->value();
    ReferenciaDaTabela();
    BloqueiaCampos(false);
    ExibeFaixas();
    HabilitaBotoes(true);
    edFimFaixa[0]->setFocus();
}

void TfRegistrarFaixas::btnExcluirClick()
{
    if (!btnExcluir->isEnabled() || edReferencia->text().trimmed().isEmpty()) return;
    mmBase = edMes->value();
    aaBase = edAno->value();
    // Moves to the month the table belongs to, because the delete below goes by the month and year
    // fields and not by edReferencia.
    ReferenciaDaTabela();
    if (!Confirma(QStringLiteral("Eliminar o registro?"), QStringLiteral("YES"))) {
        btnCancelarClick();
        return;
    }
    ExcluiTabelaFaixas(*fdm, *prvConsulta, *prvDesenho.Familia,
                       DataReferenciaFaixas(edMes->value(), edAno->value()));
    // Shows the table now in force for that month, or zeros if there is none.
    btnAtualizarClick();
}

void TfRegistrarFaixas::btnSalvarClick()
{
    if (!btnSalvar->isEnabled()) return;
    LiberaControleAtivo(this, nullptr);
    // An emptied field still has a numeric value behind it, so it has to be tested by Vazio or the
    // table would be saved under a month nobody typed.
    if (edMes->Vazio() || edAno->Vazio()) {
        ExibeMensagem(QStringLiteral("Referência (mês ou ano) inválida!"));
        edMes->setFocus();
        return;
    }
    // No limit, rate or deduction of a table is below zero.
    for (int i = 0; i < kFaixasTabela; ++i) {
        // Stops at the first field that fails, with operacao and the typed values untouched, so
        // the user can correct it and save again.
        if (!DataValidate(edIniFaixa[i]) || !DataValidate(edFimFaixa[i])) return;
        for (const auto& coluna : edValorFaixa)
            if (coluna[i] && !DataValidate(coluna[i])) return;
    }
    for (TbsEdit* e : edValorTabela)
        if (e && !DataValidate(e)) return;
    // LeCampos runs before the call itself. An amount that does not read throws there, before
    // anything is written.
    GravaTabelaFaixas(*fdm, *prvConsulta, *prvDesenho.Familia,
                      DataReferenciaFaixas(edMes->value(), edAno->value()), LeCampos());
    // After a change the window returns to the table that was opened, while after an insert it
    // stays on the month just typed. The fields are still writable here, so setting them loads
    // nothing and the one load comes below.
    if (operacao == QLatin1String("A")) {
        edMes->setValue(mmBase);
        edAno->setValue(aaBase);
    }
    HabilitaBotoes(false);
    BloqueiaCampos(true);
    btnAtualizarClick();
    // Cleared last: an exception on the way leaves it set, and FormCloseQuery then keeps the
    // window open.
    operacao.clear();
}

void TfRegistrarFaixas::btnCancelarClick()
{
    // Set while the fields are still writable, so the month and year change without a load between
    // them; btnAtualizarClick then loads once for the pair.
    edMes->setValue(mmBase);
    edAno->setValue(aaBase);
    HabilitaBotoes(false);
    LimpaCampos();
    BloqueiaCampos(true);
    btnAtualizarClick();
    operacao.clear();
}

void TfRegistrarFaixas::edLinkButtonClick() { AbrePaginaOficial(this, edLink->text()); }

// ---------------------------------------------------------------- private

void TfRegistrarFaixas::LimpaCampos()
{
    edReferencia->clear();
    // Zeros and not empty texts, so that the rows left unused still read as amounts in LeCampos.
    const QString zero = TextoValor(0);
    // Ends first: each one carries into the next start, which is then zeroed too.
    for (TbsEdit* e : edFimFaixa) e->setText(zero);
    // Needed after the loop above: an end changed to 0.00 has put 0.01 in the next start.
    for (TbsEdit* e : edIniFaixa) e->setText(zero);
    for (const auto& coluna : edValorFaixa)
        for (TbsEdit* e : coluna)
            if (e) e->setText(zero);
    for (TbsEdit* e : edValorTabela)
        if (e) e->setText(zero);
}

void TfRegistrarFaixas::ExibeFaixas()
{
    // Loading hides rows by their values, but while typing each bracket must be within reach, for
    // instance to add one to a table.
    for (int i = 0; i < kFaixasTabela; ++i) {
        lbFaixa[i]->setVisible(true);
        edIniFaixa[i]->setVisible(true);
        edFimFaixa[i]->setVisible(true);
        for (const auto& coluna : edValorFaixa)
            if (coluna[i]) coluna[i]->setVisible(true);
    }
}

void TfRegistrarFaixas::BloqueiaCampos(bool bloqueia)
{
    // Also switches between browsing and typing, since EmNavegacao reads this property. The month
    // and year fields are left out because they stay writable in both states.
    for (TbsEdit* e : edIniFaixa) e->setReadOnly(bloqueia);
    for (TbsEdit* e : edFimFaixa) e->setReadOnly(bloqueia);
    for (const auto& coluna : edValorFaixa)
        for (TbsEdit* e : coluna)
            if (e) e->setReadOnly(bloqueia);
    for (TbsEdit* e : edValorTabela)
        if (e) e->setReadOnly(bloqueia);
}

void TfRegistrarFaixas::HabilitaBotoes(bool editando)
{
    // Exactly one of the two sets of buttons is enabled, and the handlers that test their button
    // rely on it to refuse a call made in the wrong state.
    btnSalvar->setEnabled(editando);
    btnCancelar->setEnabled(editando);
    // A second insert over the one being typed would throw it away.
    btnIncluir->setEnabled(!editando);
    btnAlterar->setEnabled(!editando);
    btnExcluir->setEnabled(!editando);
    btnAtualizar->setEnabled(!editando);
}

void TfRegistrarFaixas::MudaReferencia()
{
    if (EmNavegacao()) btnAtualizarClick();
}

void TfRegistrarFaixas::EncadeiaFaixa(int indice)
{
    if (prvEncadeando) return;
    double v = 0;
    // A text that is not yet a number, as happens halfway through typing, leaves the next start as
    // it was.
    if (!TbsEdit::LeReal(edFimFaixa[indice]->text(), v)) return;
    prvEncadeando = true;
    // Brackets follow each other by one cent: an end of 2000.00 gives a next start of 2000.01.
    // Rounding removes the binary remainder of the sum.
    edIniFaixa[indice + 1]->setText(TextoValor(ArredondaValor(v + 0.01, 2)));
    prvEncadeando = false;
}

// The month and year fields take the shown table's reference (reloading it while
// browsing, which also sets mmBase and aaBase to it).
void TfRegistrarFaixas::ReferenciaDaTabela()
{
    // Copied before the fields are touched: the first setValue may reload the table and rewrite
    // edReferencia, and the year has to come from the same text as the month. "01/2024" gives 1
    // and 2024.
    const QString referencia = edReferencia->text();
    const int mes = ExtraiCampo(referencia, 1, QStringLiteral("/")).toInt();
    const int ano = ExtraiCampo(referencia, 2, QStringLiteral("/")).toInt();
    edMes->setValue(mes);
    edAno->setValue(ano);
}

TTabelaFaixas TfRegistrarFaixas::LeCampos() const
{
    const TFamiliaFaixas& familia = *prvDesenho.Familia;
    TTabelaFaixas t;
    t.Data = DataReferenciaFaixas(edMes->value(), edAno->value());
    // Takes each bracket, whether its row is visible or not, and throws on the first text that is
    // no amount. The value columns the family lacks are left as TTabelaFaixas creates them.
    for (int i = 0; i < kFaixasTabela; ++i) {
        TFaixaTabela& f = t.Faixas[i];
        f.Inicial = ValorCampo(edIniFaixa[i]);
        f.Final = ValorCampo(edFimFaixa[i]);
        for (int v = 0; v < familia.ColunasFaixa.size(); ++v) f.Valores[v] = ValorCampo(edValorFaixa[v][i]);
    }
    for (int v = 0; v < familia.ColunasTabela.size(); ++v) t.Gerais[v] = ValorCampo(edValorTabela[v]);
    return t;
}
