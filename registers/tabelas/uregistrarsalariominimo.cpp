/*
 * Edits minimum-wage rows on top of the insert, change and save cycle of TfzRegistro. FormCreate
 * gives the base its query, connection and transaction and binds the edits to fields, and
 * FormActivate supplies the listing's SQL. The insert and change handlers call the base first and
 * go on only if CurrentOperation shows that the operation began. FixaChave opens the state and
 * date when an insert starts and closes them after a save, which also fills ANO and MES from DATA.
 */
#include "registers/tabelas/uregistrarsalariominimo.h"
#include "registers/janelas/controlesjanela.h"
#include "registers/tabelas/paginaoficial.h"
#include "shell/controles/bsedit.h"
#include "shell/controles/dbcontroles.h"
#include "shell/controles/propriedades.h"
#include "shell/dialogos/upreferencias.h"
#include "shell/janelas/validacaojanela.h"
#include "core/base/datahora.h"
#include "core/base/dialogos.h"
#include "core/base/listas.h"
#include "core/dac/udac.h"
#include <QAction>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

TfRegistrarSalarioMinimo::TfRegistrarSalarioMinimo(QWidget* dono) : TfzRegistro(dono)
{
    setObjectName(QStringLiteral("fRegistrarSalarioMinimo"));
    HelpContext = 330;
    FormStyle = fsMDIChild;

    auto* form = new QFormLayout;
    edUF = new QComboBox(tabRegistro);
    edUF->setObjectName(QStringLiteral("edUF"));
    edUF->setMaximumWidth(80);
    DefineTag(edUF, -1);
    edData = new TbsEdit(tabRegistro);
    edData->setObjectName(QStringLiteral("edData"));
    edData->SetEditType(TbsEdit::etDate);
    edData->setMaximumWidth(110);
    DefineTag(edData, -1);
    // The picked date goes to the DATA field, not to the text of edData, and is dropped when no
    // row is being edited.
    edDataCalendario = CriaBotaoCalendario(tabRegistro, edData, [this](const QDate& d) {
        if (Editando()) DataSet()->FieldByName(QStringLiteral("DATA"))->SetAsDateTime(DeQDate(d));
    });
    edValor = new TbsEdit(tabRegistro);
    edValor->setObjectName(QStringLiteral("edValor"));
    edValor->SetEditType(TbsEdit::etFloat);
    edValor->SetEditPrecision(2);
    edValor->SetEditAlign(TbsEdit::eaLeft);
    edValor->setMaximumWidth(140);
    DefineTag(edValor, -1);
    edLink = CriaEditPagina(tabRegistro, QStringLiteral("edLink"));
    // Connects the actions edLink has at this point; one added to it later would not open the
    // page.
    for (QAction* a : edLink->actions()) connect(a, &QAction::triggered, this, [this] { edLinkButtonClick(); });

    auto* data = new QHBoxLayout;
    data->setSpacing(0);
    data->addWidget(edData);
    data->addWidget(edDataCalendario);
    data->addStretch();
    form->addRow(QStringLiteral("UF"), edUF);
    form->addRow(QStringLiteral("Data"), data);
    form->addRow(QStringLiteral("Valor"), edValor);
    form->addRow(QStringLiteral("Ver link:"), edLink);
    LayoutRegistro->addLayout(form);
    LayoutRegistro->addStretch();
    resize(560, 400);
}

// The state and date are the row's key: typed when inserting only.
void TfRegistrarSalarioMinimo::FixaChave(bool fixa)
{
    // A combo box has no read-only state, so it is disabled, while the date edit is only made
    // read-only.
    edUF->setEnabled(!fixa);
    edData->setReadOnly(fixa);
}

// ---------------------------------------------------------------- handlers

void TfRegistrarSalarioMinimo::FormCreate()
{
    TfzRegistro::FormCreate();
    setWindowTitle(QStringLiteral("Registrar Salário Mínimo"));
    lbField->clear();
    fdm = new TfDAC(this);
    TADQuery* q = fdm->DSSalarioMinimo;
    // The year and month are derived on save, so they are kept out of view.
    q->DefinicaoCampo(QStringLiteral("ANO")).Visible = false;
    q->DefinicaoCampo(QStringLiteral("MES")).Visible = false;
    SetDatabaseObject(fdm->ADConnection);
    SetTransactionObject(fdm->ADUpdateTransaction);
    SetDataSet(q);
    SetKeyNames(fdm->GetKeyNames(QStringLiteral("SALARIO_MINIMO"), QStringLiteral("Default")));
    dtsGrid->Vincula(edUF, QStringLiteral("UF"));
    dtsGrid->Vincula(edData, QStringLiteral("DATA"));
    dtsGrid->Vincula(edValor, QStringLiteral("VALOR"));
    PreencheUF(edUF, true);
    // Added after PreencheUF so that the list holds the value btnIncluirClick gives to a new row.
    edUF->addItem(QStringLiteral("BR"));
    // No insert is under way yet, so the key starts closed.
    FixaChave(true);
}

void TfRegistrarSalarioMinimo::FormShow()
{
    TfzRegistro::FormShow();
    // The preference is passed as a function, which leaves it to EnderecoPaginaOficial whether and
    // when to read it.
    edLink->setText(EnderecoPaginaOficial(QStringLiteral("Site SM"), [] { return PreferenciasAtuais()->u_GetSiteSM(); }));
}

void TfRegistrarSalarioMinimo::FormActivate()
{
    // The select text must bring no where clause of its own, as one is appended to it here; the
    // ordering is passed separately.
    AtivaListagem(
        Editando(),
        [this] {
            return fdm->GetSelectText(QStringLiteral("DSSalarioMinimo")) + u'\n' +
                   QStringLiteral(" where UF is not null ");
        },
        QStringLiteral(" order by UF, DATA "));
}

void TfRegistrarSalarioMinimo::FormClose(TCloseAction& Action)
{
    TfzRegistro::FormClose(Action);
    // Set after the base handler so that it overrides whatever action the base chose.
    Action = caFree;
}

void TfRegistrarSalarioMinimo::btnIncluirClick()
{
    TfzRegistro::btnIncluirClick();
    // If the base did not start the insert, the key stays closed and no field is touched.
    if (CurrentOperation != QLatin1String("I")) return;
    FixaChave(false);
    DataSet()->FieldByName(QStringLiteral("UF"))->SetAsString(QStringLiteral("BR"));
    edData->setFocus();
}

void TfRegistrarSalarioMinimo::btnAlterarClick()
{
    // A blank state is taken as no current row, so there is nothing to change.
    if (edUF->currentText().trimmed().isEmpty()) return;
    TfzRegistro::btnAlterarClick();
    if (CurrentOperation != QLatin1String("A")) return;
    FixaChave(true);
    edValor->setFocus();
}

void TfRegistrarSalarioMinimo::btnExcluirClick()
{
    if (!BotaoAtivo(btnExcluir) || edUF->currentText().trimmed().isEmpty()) return;
    // Asked before the base handler runs, so a refusal leaves the row untouched.
    if (!Confirma(QStringLiteral("Eliminar a data ") + edData->text() + u'?', QStringLiteral("YES"))) return;
    TfzRegistro::btnExcluirClick();
}

void TfRegistrarSalarioMinimo::btnSalvarClick()
{
    if (!BotaoAtivo(btnSalvar) || !DataSet()) return;
    // Takes the focus off the active control first, so that typing still in progress is settled
    // before the validation and before DATA is read.
    LiberaControleAtivo(this, dtsGrid);
    // A true result means a control failed validation: the save stops and the row stays in
    // edition.
    if (DataValidateControl(tabRegistro, tabRegistro)) return;
    TADQuery* q = DataSet();
    if (Editando()) {
        const TField* data = q->FieldByName(QStringLiteral("DATA"));
        // A null date has no year or month to take, so both fields are left as they are. A date of
        // 1 May 2024 gives ANO 2024 and MES 5; the day is not used.
        if (!data->IsNull()) {
            int ano, mes, dia;
            DecodeDate(data->AsDateTime(), ano, mes, dia);
            q->FieldByName(QStringLiteral("ANO"))->SetAsInteger(ano);
            q->FieldByName(QStringLiteral("MES"))->SetAsInteger(mes);
        }
    }
    TfzRegistro::btnSalvarClick();
    FixaChave(true);
    // Must follow FixaChave(true): the new insert opens the key again, and the opposite order
    // would close it on the row about to be typed.
    if (RepeatInsertLigado()) btnIncluirClick();
}

void TfRegistrarSalarioMinimo::btnRefreshClick()
{
    // Not while a row is being typed: reopening would throw it away.
    if (!BotaoAtivo(btnRefresh)) return;
    TfzRegistro::btnRefreshClick();
    // Moves the focus from a child control to the window itself before the query is reopened.
    if (QWidget* f = focusWidget(); f && f != this) setFocus(Qt::OtherFocusReason);
    OpenQuery();
}

void TfRegistrarSalarioMinimo::edLinkButtonClick() { AbrePaginaOficial(this, edLink->text()); }
