/*
 * Runs the editing cycle of a register window over one query. The constructor builds the menu and
 * buttons through prvConsulta, whose lambdas lead into the click handlers, and the query texts and
 * the list live in that same object. Incluir and Alterar switch the window with SetEditMode before
 * they change the dataset; a save or a delete goes through Aplica, and the window comes back
 * through CancelOperation or SetBrowseMode. CurrentOperation, prvMarcador and the two confirmation
 * flags carry the state between these steps. DataSet and the transaction must be set first, as the
 * editing handlers return without doing anything when either is null.
 */
#include "shell/janelas/uzregistro.h"
#include "shell/controles/bsedit.h"
#include "shell/controles/bzdbgrid.h"
#include "shell/janelas/consultajanela.h"
#include "shell/controles/dbcontroles.h"
#include "shell/controles/propriedades.h"
#include "shell/janelas/validacaojanela.h"
#include "core/dados/fbcliente.h"
#include "core/dados/uxdac.h"
#include "platform/seam.h"
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTabWidget>
#include <QToolButton>

TfzRegistro::TfzRegistro(QWidget* parent) : TfzFormBar(parent)
{
    TConsultaJanela::RegistraImagens();
    prvConsulta = new TConsultaJanela(this, QStringLiteral(" <-- Pesquisar por   "), QStringLiteral("Consulta"),
                                      QStringLiteral("Registro"));
    // Copies the control pointers held by prvConsulta into this window's own base part, so that
    // DBGrid, dtsGrid and the tabs can be used here directly. It must come before the connect on
    // DBGrid at the end.
    TControlesConsulta::operator=(*prvConsulta);
    // The lambdas call the virtual methods, so a derived window's OpenQuery or CheckSearchText is
    // the one that runs.
    prvConsulta->Atualiza = [this] { OpenQuery(); };
    prvConsulta->VerificaBusca = [this] { return CheckSearchText(); };

    TConsultaJanela* c = prvConsulta;
    mnuCadastro = c->CriaMenu(MainMenu, QStringLiteral("Cadastro"), QStringLiteral("mnuCadastro"));
    btnIncluir = c->CriaBotao("btnIncluir", QStringLiteral("Incluir (F2)"), 2, QStringLiteral("Incluir"),
                              QKeySequence(Qt::Key_F2), mnuIncluir, [this] { btnIncluirClick(); });
    btnAlterar = c->CriaBotao("btnAlterar", QStringLiteral("Alterar (F3)"), 3, QStringLiteral("Alterar"),
                              QKeySequence(Qt::Key_F3), mnuAlterar, [this] { btnAlterarClick(); });
    btnExcluir = c->CriaBotao("btnExcluir", QStringLiteral("Excluir (F4)"), 4, QStringLiteral("Excluir"),
                              QKeySequence(Qt::Key_F4), mnuExcluir, [this] { btnExcluirClick(); });
    btnSalvar = c->CriaBotao("btnSalvar", QStringLiteral("Salvar (F5)"), 5, QStringLiteral("Salvar"),
                             QKeySequence(Qt::Key_F5), mnuSalvar, [this] { btnSalvarClick(); });
    btnCancelar = c->CriaBotao("btnCancelar", QStringLiteral("Cancelar (F6)"), 6, QStringLiteral("Cancelar"),
                               QKeySequence(Qt::Key_F6), mnuCancelar, [this] { btnCancelarClick(); });
    btnRefresh = c->CriaBotao("btnRefresh", QStringLiteral("Atualizar (F7)"), 9, QStringLiteral("Atualizar"),
                              QKeySequence(Qt::Key_F7), mnuRefresh, [this] { btnRefreshClick(); });
    btnRepeatInsert = c->CriaBotao("btnRepeatInsert", QStringLiteral("Repetir Inclusão (F8)"), 8,
                                   QStringLiteral("Repetir Inclusão"), QKeySequence(Qt::Key_F8), mnuRepeatInsert,
                                   [this] { btnRepeatInsertClick(); });
    EspacoRelatorio = c->CriaSeparador();
    btnReport = c->CriaBotao("btnReport", QStringLiteral("Relatório (F9)"), 10, QStringLiteral("Relatório"),
                             QKeySequence(Qt::Key_F9), mnuReport, [this] { btnReportClick(); });
    btnSheet = c->CriaBotao("btnSheet", QStringLiteral("Planilha (F10)"), 11, QStringLiteral("Planilha"),
                            QKeySequence(Qt::Key_F10), mnuSheet, [this] { btnSheetClick(); });
    c->CriaSeparador();
    // Tag -9 makes SetBrowseMode hide a button. Report and sheet start hidden, and a window that
    // offers them has to change the tag before the next SetBrowseMode.
    DefineTag(btnReport, -9);
    DefineTag(btnSheet, -9);
    mnuClose = c->CriaItemSair([this] { btnCloseClick(); });

    connect(DBGrid, &QAbstractItemView::doubleClicked, this, [this] { DBGridDblClick(); });
}

TfzRegistro::~TfzRegistro() { prvConsulta->EncerraVigia(); }

bool TfzRegistro::BotaoVisivel(const QToolButton* b) const { return prvConsulta->BotaoVisivel(b); }
bool TfzRegistro::BotaoAtivo(const QToolButton* b) const { return prvConsulta->BotaoAtivo(b); }
void TfzRegistro::HabilitaBotao(QToolButton* b, bool habilitado) { prvConsulta->HabilitaBotao(b, habilitado); }
void TfzRegistro::MostraBotao(QToolButton* b, bool visivel) { prvConsulta->MostraBotao(b, visivel); }

// ---------------------------------------------------------------- properties

TADQuery* TfzRegistro::DataSet() const { return prvConsulta->DataSet(); }
void TfzRegistro::SetDataSet(TADQuery* q) { prvConsulta->SetDataSet(q); }
QString TfzRegistro::QueryText() const { return prvConsulta->Consulta.QueryText; }
void TfzRegistro::SetQueryText(const QString& t) { prvConsulta->Consulta.QueryText = t; }
QString TfzRegistro::FilterText() const { return prvConsulta->Consulta.FilterText; }
void TfzRegistro::SetFilterText(const QString& t) { prvConsulta->Consulta.FilterText = t; }
QString TfzRegistro::OrderText() const { return prvConsulta->Consulta.OrderText; }
void TfzRegistro::SetOrderText(const QString& t) { prvConsulta->Consulta.OrderText = t; }
QString TfzRegistro::EmptyQueryText() const { return prvConsulta->Consulta.EmptyQueryText; }
void TfzRegistro::SetEmptyQueryText(const QString& t) { prvConsulta->Consulta.EmptyQueryText = t; }
QString& TfzRegistro::OrderByText() { return prvConsulta->Consulta.OrderByText; }
QString TfzRegistro::ColumnFilterText() const { return prvConsulta->Consulta.ColumnFilterText(); }

void TfzRegistro::OpenQuery() { prvConsulta->OpenQuery(); }
void TfzRegistro::OpenEmptyQuery() { prvConsulta->OpenEmptyQuery(); }
bool TfzRegistro::CheckSearchText() { return prvConsulta->CheckSearchText(); }

// False without a dataset, so callers need no null check of their own.
bool TfzRegistro::Editando() const
{
    const TADQuery* q = DataSet();
    return q && (q->State() == dsInsert || q->State() == dsEdit);
}

// ---------------------------------------------------------------- states

void TfzRegistro::SetBrowseMode()
{
    dtsGrid->SetAutoEdit(false);
    DBGrid->setEnabled(true);
    // The tags decide what the window offers: -1 keeps a button disabled here, and -9 hides it in
    // the loop further down. A button tagged -9 is therefore enabled but not shown.
    for (QToolButton* b : {btnIncluir, btnAlterar, btnExcluir, btnRefresh, btnReport, btnSheet})
        HabilitaBotao(b, Tag(b) != -1);
    for (QToolButton* b : {btnSalvar, btnCancelar, btnRepeatInsert}) HabilitaBotao(b, false);
    for (QToolButton* b : {btnIncluir, btnAlterar, btnExcluir, btnSalvar, btnCancelar, btnRepeatInsert, btnRefresh,
                           btnReport, btnSheet})
        MostraBotao(b, Tag(b) != -9);
    // The spacer is shown only while at least one of the two buttons after it is, so it has to be
    // set after the loop above.
    EspacoRelatorio->setVisible(BotaoVisivel(btnReport) || BotaoVisivel(btnSheet));
    CurrentOperation.clear();
    RzPageControl->setTabVisible(RzPageControl->indexOf(tabConsulta), true);
    pnlNavegador->setEnabled(true);
}

// Must run before Append or Edit: the bookmark has to mark the row that was current before the
// change, since CancelOperation goes back to it.
void TfzRegistro::SetEditMode()
{
    TADQuery* q = DataSet();
    if (!q) return;
    auto dentro = [this](const QWidget* w) { return w && (w == this || isAncestorOf(w)); };
    // Read before the grid is disabled, because Qt takes the focus away from a widget that becomes
    // disabled or hidden.
    const bool tinhaFoco = dentro(QApplication::focusWidget());
    dtsGrid->SetAutoEdit(true);
    DBGrid->setEnabled(false);
    if (q->FieldCount() > 0 && q->Active()) prvMarcador = q->GetBookmark();
    for (QToolButton* b : {btnIncluir, btnAlterar, btnExcluir, btnRefresh, btnReport, btnSheet}) HabilitaBotao(b, false);
    for (QToolButton* b : {btnSalvar, btnCancelar, btnRepeatInsert}) HabilitaBotao(b, true);
    // The tab "Registro" is made current before the other one is hidden, so the choice of page is
    // not left to Qt.
    RzPageControl->setCurrentWidget(tabRegistro);
    RzPageControl->setTabVisible(RzPageControl->indexOf(tabConsulta), false);
    pnlNavegador->setEnabled(false);
    // The grid or the search box had the focus and gave it up: the tab "Registro"
    // takes it, so that the window's keys (Salvar, Cancelar) go on answering.
    if (tinhaFoco && !dentro(QApplication::focusWidget())) tabRegistro->setFocus(Qt::OtherFocusReason);
}

// Ends an edit whatever its outcome. After a successful post the state is no longer insert or
// edit, so Cancel is skipped and only the return to the marked row and to browse mode remains.
void TfzRegistro::CancelOperation()
{
    TADQuery* q = DataSet();
    if (!q) return;
    if (q->State() == dsInsert || q->State() == dsEdit) q->Cancel();
    // The query may have been read again since the bookmark was taken, so it is checked before
    // use. It serves once: 0 means that there is none.
    if (prvMarcador && q->Active() && q->BookmarkValid(prvMarcador)) q->GotoBookmark(prvMarcador);
    prvMarcador = 0;
    SetBrowseMode();
}

// ---------------------------------------------------------------- handlers

void TfzRegistro::FormCreate()
{
    TfzFormBar::FormCreate();
    setWindowTitle(QString());
    prvLastKey = 41;
    prvConsulta->PreparaAreas();
}

void TfzRegistro::FormShow()
{
    TfzForm::FormShow();
    SetBrowseMode();
    prvNoActivate = false;
    // Taken at show because FormCreate blanks the window title; a title set later than this does
    // not reach the menu.
    mnuCadastro->setTitle(windowTitle());
    prvConsulta->VigiaDesativacao([this] { FormDeactivate(); });
}

void TfzRegistro::FormActivate()
{
    TfzForm::FormActivate();
    // Activation also happens in the middle of an edit, when the user comes back from another
    // window. Browse mode would then disable Salvar and Cancelar with the row still open.
    if (DataSet() && !Editando()) SetBrowseMode();
}

void TfzRegistro::AtivaListagem(bool editando, const std::function<QString()>& consulta, const QString& ordem)
{
    if (!NoActivate() && !editando) {
        if (QueryText().isEmpty()) SetQueryText(consulta());
        SetFilterText({});
        SetOrderText(ordem);
        // Named with its class so that a derived FormActivate that calls AtivaListagem is not
        // entered again. It precedes the refresh because btnRefreshClick does nothing until browse
        // mode has enabled its button.
        TfzRegistro::FormActivate();
        btnRefreshClick();
    } else {
        TfzRegistro::FormActivate();
    }
    // The flag holds for one activation only: the first one after a FormDeactivate keeps the list
    // as it was, and the next is free to refresh.
    SetNoActivate(false);
}

void TfzRegistro::FormDeactivate() { prvNoActivate = true; }

void TfzRegistro::changeEvent(QEvent* e)
{
    TfzFormBar::changeEvent(e);
    // Counts only when this is a top-level window that lost the activation while still visible;
    // hiding or closing it does not set NoActivate.
    if (e->type() == QEvent::ActivationChange && isWindow() && !isActiveWindow() && isVisible()) FormDeactivate();
}

void TfzRegistro::FormClose(TCloseAction& Action)
{
    // DataSet() reads through prvConsulta, so the query is closed before Libera.
    if (TADQuery* q = DataSet()) q->Close();
    prvConsulta->Libera();
    TfzForm::FormClose(Action);
}

// Answers whether the window may close. Without an edit it may at once; otherwise No cancels the
// row, Yes saves it, and any other answer keeps the window open.
bool TfzRegistro::FormCloseQuery()
{
    if (!TfzFormBar::FormCloseQuery()) return false;
    if (!Editando()) return true;
    const int r = PerguntaGravarAlteracoes();
    if (r == plat::mrNo) {
        btnCancelarClick();
        // The cancel handler is virtual and can return early, so the window closes only if the
        // edit has really ended.
        return !Editando();
    }
    if (r != plat::mrYes) return false;
    // A save the window's checks or the database refused leaves the window open,
    // with the row as the user left it or the refusal's message.
    prvGravacaoConfirmada = false;
    try {
        btnSalvarClick();
    } catch (const std::exception& e) {
        // Errors that btnSalvarClick rethrows, such as a missing required field, end here; the
        // engine's own were already shown by the handler.
        plat::seam().Mensagem({plat::TipoDialogo::Erro, QStringLiteral("Erro"), TextoErroUsuario(e), plat::mbOK,
                               plat::mbOK});
        return false;
    }
    // The flag was cleared before the call, so a derived handler that stops before reaching the
    // base one also counts as not saved.
    if (!GravacaoConfirmada()) return false;
    // Repetir Inclusão has begun the next row: nothing typed in it yet.
    if (Editando()) btnCancelarClick();
    return true;
}

void TfzRegistro::FormKeyDown(int& Key, Qt::KeyboardModifiers Shift)
{
    if (Key != Qt::Key_Escape) {
        TfzFormBar::FormKeyDown(Key, Shift);
        return;
    }
    prvLastKey = 27;
    // While a row is being edited the close asks whether to save it first.
    if (DataSet()) {
        // Esc is used up here only when there is a dataset. Without one the key goes on to
        // FormKeyPress, which does the closing.
        Key = 0;
        Close();
    }
}

void TfzRegistro::FormKeyPress(QChar& Key)
{
    if (Key != QChar(27)) return;
    if (!DataSet()) {
        Key = QChar();
        Close();
    } else if (!Editando()) {
        // While browsing, the Esc character is swallowed; during an edit it is passed on
        // unchanged.
        Key = QChar();
    }
}

void TfzRegistro::btnCloseClick() { Close(); }

void TfzRegistro::btnIncluirClick()
{
    TADQuery* q = DataSet();
    // Handlers are also called directly, as FormCloseQuery does with Salvar and Cancelar, so the
    // button's state is asked here and not left to the click.
    if (!BotaoAtivo(btnIncluir) || !q || !prvTransacao) return;
    // Append needs an open dataset; a closed or empty one is opened with the empty query first.
    if (!q->Active() || q->IsEmpty()) OpenEmptyQuery();
    CurrentOperation = QStringLiteral("I");
    SetEditMode();
    q->Append();
}

void TfzRegistro::btnAlterarClick()
{
    TADQuery* q = DataSet();
    if (!BotaoAtivo(btnAlterar) || !q || !prvTransacao) return;
    // Without a row there is nothing to alter (editing would start an insert).
    if (!q->Active() || q->IsEmpty()) return;
    CurrentOperation = QStringLiteral("A");
    SetEditMode();
    q->Edit();
}

// Sends the cached changes to the database and commits. The callers have already checked the
// dataset and the transaction. Without cached updates the Post or Delete has done the writing, and
// only the commit is left.
bool TfzRegistro::Aplica()
{
    TADQuery* q = DataSet();
    if (q->CachedUpdates && q->UpdatesPending()) {
        // A result above zero counts as refused rows: the whole transaction is rolled back and
        // false leaves the caller's confirmation flag down.
        if (q->ApplyUpdates() > 0) {
            if (prvTransacao->Active()) prvTransacao->Rollback();
            return false;
        }
        q->CommitUpdates();
    }
    if (prvTransacao->Active()) prvTransacao->Commit();
    return true;
}

void TfzRegistro::Desfaz()
{
    TADQuery* q = DataSet();
    if (q->CachedUpdates && q->UpdatesPending()) q->CancelUpdates();
    if (prvTransacao && prvTransacao->Active()) prvTransacao->Rollback();
}

void TfzRegistro::ExibeErroBanco(const ErroBanco& e)
{
    // A full disk or a lost connection is said in Portuguese before the engine's code.
    const QString motivo = MotivoFalhaBanco(e);
    const QString texto = TextoErroBanco(e.Codigos(), e.Message());
    plat::seam().Mensagem({plat::TipoDialogo::Personalizado, {},
                           motivo.isEmpty() ? texto : motivo + QStringLiteral("\r\n\r\n") + texto, plat::mbOK,
                           plat::mbOK});
}

void TfzRegistro::btnExcluirClick()
{
    // Cleared before the checks, so a delete that returns early does not show the result of the
    // previous one.
    prvExclusaoConfirmada = false;
    TADQuery* q = DataSet();
    if (!BotaoAtivo(btnExcluir) || !q || !prvTransacao) return;
    if (!q->Active() || q->IsEmpty()) return;
    CurrentOperation = QStringLiteral("E");
    try {
        q->Edit();
        if (!prvTransacao->Active()) prvTransacao->StartTransaction();
        q->Delete();
        prvExclusaoConfirmada = Aplica();
    } catch (const ErroBanco& e) {
        // Rolled back before the message, so that the transaction is not held open while the user
        // reads it.
        Desfaz();
        ExibeErroBanco(e);
        OpenQuery();
        CancelOperation();
    } catch (...) {
        // Whatever failed, no transaction is left open behind the window.
        if (q->State() == dsEdit) q->Cancel();
        Desfaz();
        SetBrowseMode();
        throw;
    }
    OpenQuery();
    SetBrowseMode();
}

// Pairs each name in KeyNames with the current row's value as text. For "ID; ANO" the blank is
// trimmed and both pairs come out in that order; a name the dataset lacks is skipped.
QList<QPair<QString, QString>> TfzRegistro::ColetaChaves() const
{
    QList<QPair<QString, QString>> r;
    const TADQuery* q = DataSet();
    if (!q || prvKeyNames.isEmpty()) return r;
    for (const QString& parte : prvKeyNames.split(u';')) {
        const QString nome = parte.trimmed();
        if (nome.isEmpty()) continue;
        if (const TField* f = q->FindField(nome)) r << qMakePair(f->FieldName(), f->AsString());
    }
    return r;
}

void TfzRegistro::Localiza(const QList<QPair<QString, QString>>& chaves)
{
    TADQuery* q = DataSet();
    if (chaves.isEmpty() || !q || !q->Active()) return;
    QStringList nomes;
    QVariantList valores;
    for (const auto& [nome, valor] : chaves) {
        nomes << nome;
        valores << valor;
    }
    // Names and values go in the same order: the pairs (ID, 7) and (ANO, 2020) become "ID;ANO"
    // with the list 7, 2020.
    q->Locate(nomes.join(u';'), valores);
}

bool TfzRegistro::TextoForaDoBanco()
{
    TADQuery* q = DataSet();
    if (!q || !Editando() || !q->Connection || !q->Connection->Nativa()) return false;
    const fb::Codificador& codec = q->Connection->Nativa()->Codec();
    for (int i = 0; i < q->FieldCount(); ++i) {
        const TField* f = q->Fields(i);
        // Only text that would be written matters: calculated fields, fields left out of the
        // update, other types and nulls are passed over.
        if (f->FieldKind() != fkData || !(f->ProviderFlags & pfInUpdate) ||
            (f->DataType() != ftString && f->DataType() != ftMemo) || f->IsNull())
            continue;
        const QString caractere = codec.PrimeiroCaractereFora(f->AsString());
        if (caractere.isEmpty()) continue;
        QWidget* controle = nullptr;
        for (QWidget* w : findChildren<QWidget*>()) {
            const QString campo = w->property("DataField").toString();
            // The first control bound to the field gives the label for the message and receives
            // the focus; without one, the field's display name is used.
            if (EhDataAware(w) && campo.compare(f->FieldName(), Qt::CaseInsensitive) == 0) {
                controle = w;
                break;
            }
        }
        const QString rotulo = controle ? RotuloCampo(controle) : f->DisplayName();
        ExibeMensagem(QStringLiteral("O campo \"%s\" contém o caractere \"%s\", que o banco de dados não aceita.\r\n"
                                     "Troque-o por outro antes de salvar."),
                      {rotulo, caractere});
        if (controle && controle->isEnabled() && controle->focusPolicy() != Qt::NoFocus) controle->setFocus();
        return true;
    }
    return false;
}

void TfzRegistro::btnSalvarClick()
{
    TADQuery* q = DataSet();
    prvGravacaoConfirmada = false;
    if (!BotaoAtivo(btnSalvar) || !q || !prvTransacao) return;
    LiberaControleAtivo(this, dtsGrid);
    if (TextoForaDoBanco()) return;
    // Read while the edited row is still current. OpenQuery reads the list again, and Localiza
    // uses these values to find the row in it.
    const auto chaves = ColetaChaves();
    try {
        // With no edit under way the list is only read again, and GravacaoConfirmada stays false.
        if (Editando()) {
            if (!prvTransacao->Active()) prvTransacao->StartTransaction();
            q->Post();
            prvGravacaoConfirmada = Aplica();
        }
        OpenQuery();
        CancelOperation();
    } catch (const ErroBanco& e) {
        Desfaz();
        ExibeErroBanco(e);
        OpenQuery();
        // After an engine error the window is back in browse mode and what was typed is gone;
        // control still goes on to Localiza below.
        CancelOperation();
    } catch (...) {
        // Not the engine's (a required field, a value that does not convert): the
        // row stays as the user left it, and nothing is left half written.
        if (prvTransacao->Active()) prvTransacao->Rollback();
        throw;
    }
    Localiza(chaves);
}

bool TfzRegistro::GravaRegistro(QStringList& chaves) { return PostaRegistro(chaves, true); }

bool TfzRegistro::AplicaRegistro(QStringList& chaves) { return PostaRegistro(chaves, false); }

// Shared by GravaRegistro and AplicaRegistro, which differ only in `confirma`. It neither starts
// nor rolls back a transaction. Called with no edit under way, it posts nothing yet returns true
// with the current row's keys; GravacaoConfirmada, then false, tells the two cases apart.
bool TfzRegistro::PostaRegistro(QStringList& chaves, bool confirma)
{
    chaves.clear();
    prvGravacaoConfirmada = false;
    TADQuery* q = DataSet();
    if (!q) return false;
    LiberaControleAtivo(this, dtsGrid);
    // Returns before CancelOperation, so the row stays in edit and the user can correct the text.
    if (TextoForaDoBanco()) return false;
    const auto coletadas = ColetaChaves();
    try {
        if (Editando()) {
            q->Post();
            if (q->CachedUpdates && q->UpdatesPending()) {
                // Refused rows become an exception, so they take the same way out as a failed
                // Post.
                if (q->ApplyUpdates() > 0) throw Exception(q->UltimoErroAplicacao());
                q->CommitUpdates();
            }
            if (confirma && prvTransacao && prvTransacao->Active()) prvTransacao->Commit();
            prvGravacaoConfirmada = true;
        }
        CancelOperation();
    } catch (const std::exception&) {
        if (q->CachedUpdates && q->UpdatesPending()) q->CancelUpdates();
        CancelOperation();
        // The error is neither shown nor rethrown; the caller sees only false.
        return false;
    }
    // CancelOperation may have returned to the row marked before the edit, so the saved one is
    // looked for again.
    Localiza(coletadas);
    for (const auto& c : coletadas) chaves << c.second;
    return true;
}

void TfzRegistro::btnCancelarClick()
{
    TADQuery* q = DataSet();
    if (!BotaoAtivo(btnCancelar) || !q) return;
    if (q->UpdatesPending()) {
        // Asked before CancelUpdates, which can itself change which rows the dataset holds.
        const bool semLinhas = !q->Active() || q->IsEmpty();
        q->CancelUpdates();
        if (semLinhas) q->Close();
    }
    CancelOperation();
}

void TfzRegistro::btnRefreshClick()
{
    if (!BotaoAtivo(btnRefresh)) return;
    prvConsulta->LimpaBusca();
}

void TfzRegistro::btnRepeatInsertClick()
{
    if (!BotaoVisivel(btnRepeatInsert)) return;
    // The image number is the state: 8 (off) becomes 7 (on), and 7 becomes 8. The base save does
    // not read it; RepeatInsertLigado gives it to derived windows.
    prvImagemRepetir = prvImagemRepetir == 8 ? 7 : 8;
    btnRepeatInsert->setIcon(ImagemBarra(prvImagemRepetir));
    btnRepeatInsert->setProperty("ImageIndex", prvImagemRepetir);
}

void TfzRegistro::btnReportClick()
{
    if (!BotaoAtivo(btnReport)) return;
    ExibeMensagem(QStringLiteral("Não há relatório previsto para a rotina!"));
}

void TfzRegistro::btnSheetClick()
{
    if (!BotaoAtivo(btnSheet)) return;
    ExibeMensagem(QStringLiteral("Não há planilha prevista para a rotina!"));
}

void TfzRegistro::DBGridDblClick()
{
    // Only shows the row's tab; no edit is started.
    RzPageControl->setCurrentWidget(tabRegistro);
    tabRegistro->setFocus();
}

bool TfzRegistro::DataValidateControl(QWidget* container, QWidget* tab)
{
    return ValidaConteiner(this, dtsGrid, container, tab);
}

bool TfzRegistro::DataValidateRz(QWidget* form, QTabWidget* pageControl)
{
    return ValidaFormulario(this, dtsGrid, form, pageControl);
}
