/*
 * Runs the window that lists GPS or DARF guides and lets the user edit, issue, pay, adjust or
 * rebuild them. The shared constructor builds the filters, buttons and reference fields; the GPS
 * and DARF constructors then add their own columns, extend the list of editable fields and name
 * the columns that make up the total. FormCreate labels the columns and locks the fields, which
 * open only while a row is being altered. A filter change goes through Reativa, which activates
 * the form again unless a row is being edited. Most buttons open a modal dialog filled from the
 * current row.
 */
#include "events/janelas/administrarguias.h"
#include "shell/controles/bsspinedit.h"
#include "events/janelas/guiasmes.h"
#include "events/janelas/recuperarhistorico.h"
#include "registers/janelas/controlesjanela.h"
#include "registers/janelas/editbotao.h"
#include "registers/relatorios.h"
#include "shell/controles/bsedit.h"
#include "shell/controles/dbcontroles.h"
#include "shell/principal/registrojanelas.h"
#include "core/dados/dataset.h"
#include "core/base/global.h"
#include "core/base/numeros.h"
#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>
#include <memory>

namespace {

const QString kDefault = QStringLiteral("Default");
const QString kOrdem = QStringLiteral(" order by A.MATRICULA, A.ANO_REFERENCIA, A.MES_REFERENCIA, A.ID_REFERENCIA ");

// The two windows differ in this data: the names, the table and the TfDAC member that gives the
// query. The order uses the alias A, as FiltroAdicional does, so both queries must give that alias
// to their guide table.
TDefinicaoEvento DefinicaoGuia(bool gps)
{
    TDefinicaoEvento d;
    d.Nome = gps ? QStringLiteral("fAdministrarGPS") : QStringLiteral("fAdministrarDARF");
    d.Titulo = gps ? QStringLiteral("Administrar GPS") : QStringLiteral("Administrar DARF");
    d.ContextoAjuda = gps ? 400 : 460;
    d.Consulta = gps ? QStringLiteral("DSGPS") : QStringLiteral("DSDARF");
    d.Query = gps ? &TfDAC::DSGPS : &TfDAC::DSDARF;
    d.Tabela = gps ? QStringLiteral("GPS") : QStringLiteral("DARF");
    d.Ordem = kOrdem;
    return d;
}

// Takes the box layout the panel already has, so new controls join the existing ones. A panel with
// no layout gets a horizontal one, owned by the panel.
QBoxLayout* LayoutDe(QWidget* painel)
{
    if (auto* l = qobject_cast<QBoxLayout*>(painel->layout())) return l;
    auto* l = new QHBoxLayout(painel);
    l->setContentsMargins(4, 2, 4, 2);
    return l;
}

} // namespace

TfAdministrarGuia::TfAdministrarGuia(const TDefinicaoEvento& definicao, bool gps, QWidget* parent)
    : TfRegistroEvento(definicao, parent), prvGPS(gps)
{
    // The kind of payment listed.
    QBoxLayout* colunas = LayoutDe(pnlFiltrosColunas);
    // The buttons exclude one another because they share a parent. clicked is emitted for the
    // user's click and not by setChecked, so the initial choice below does not reload the list
    // during construction.
    auto radio = [this, colunas](const char* nome, const QString& texto) {
        auto* r = new QRadioButton(texto, pnlFiltrosColunas);
        r->setObjectName(QString::fromLatin1(nome));
        colunas->addWidget(r);
        connect(r, &QRadioButton::clicked, this, [this] { Reativa(); });
        return r;
    };
    rbSalarios = radio("rbSalarios", QStringLiteral("Salários"));
    rbDecimo = radio("rbDecimo", QStringLiteral("Décimo Terceiro"));
    rbRescisao = radio("rbRescisao", QStringLiteral("Rescisão"));
    rbSalarios->setChecked(true);
    colunas->addStretch();

    auto* filtros = qobject_cast<QBoxLayout*>(tabFiltros->layout());
    auto* linhaAno = new QHBoxLayout;
    auto* rotuloAno = new QLabel(QStringLiteral("Exibir registros a partir de"), tabFiltros);
    edAnoF = new TbsSpinEdit(tabFiltros);
    edAnoF->setObjectName(QStringLiteral("edAnoF"));
    edAnoF->setRange(2000, 9999);
    edAnoF->setValue(2000);
    rotuloAno->setBuddy(edAnoF);
    linhaAno->addWidget(rotuloAno);
    linhaAno->addWidget(edAnoF);
    linhaAno->addStretch();
    if (filtros) {
        filtros->addLayout(linhaAno);
        filtros->addStretch();
    }
    // editingFinished comes on Enter or on leaving the field, so typing 2025 reloads the list once
    // and not at each digit.
    connect(edAnoF, &QSpinBox::editingFinished, this, [this] { Reativa(); });

    // The blank guide, never while a row is being changed.
    QBoxLayout* superior = LayoutDe(pnlRegistroSuperior);
    // TravaEditaveis disables this whole panel while a row is being altered, so the button's
    // handler needs no test of its own.
    btnEmitirBranco = new QPushButton(gps ? QStringLiteral("GPS em Branco") : QStringLiteral("DARF em Branco"),
                                      pnlRegistroSuperior);
    btnEmitirBranco->setObjectName(gps ? QStringLiteral("btnEmitirGPSBranco") : QStringLiteral("btnEmitirDARFBranco"));
    // Inside a dialog an auto-default button can be pressed by Enter; this keeps Enter from
    // issuing a blank guide by accident.
    btnEmitirBranco->setAutoDefault(false);
    chkTotal = new QCheckBox(QStringLiteral("Total"), pnlRegistroSuperior);
    chkTotal->setObjectName(QStringLiteral("chkTotal"));
    superior->addWidget(btnEmitirBranco);
    superior->addWidget(chkTotal);
    superior->addStretch();
    connect(btnEmitirBranco, &QPushButton::clicked, this, [this] { btnEmitirBrancoClick(); });

    // DARF gets no such button; btnAjustarReferenciaClick tests prvGPS as well.
    if (gps) {
        btnAjustarReferencia = AdicionaBotaoBarra(RzToolbarActions, QStringLiteral("btnAjustarReferencia"),
                                                  QStringLiteral("Ajustar Referência"), 18);
        connect(btnAjustarReferencia, &QToolButton::clicked, this, [this] { btnAjustarReferenciaClick(); });
    }
    btnRecuperarHistorico = AdicionaBotaoBarra(RzToolbarActions, QStringLiteral("btnRecuperarHistorico"),
                                               QStringLiteral("Recuperar Histórico"), 18);
    connect(btnRecuperarHistorico, &QToolButton::clicked, this, [this] { btnRecuperarHistoricoClick(); });
    btnEmitir = AdicionaBotaoBarra(RzToolbarActions, gps ? QStringLiteral("btnEmitirGPS") : QStringLiteral("btnEmitirDARF"),
                                   gps ? QStringLiteral("Emitir GPS") : QStringLiteral("Emitir DARF"), 18);
    connect(btnEmitir, &QToolButton::clicked, this, [this] { btnEmitirClick(); });
    btnRegistrarPagamento = AdicionaBotaoBarra(RzToolbarActions, QStringLiteral("btnRegistrarPagamento"),
                                               QStringLiteral("Registrar Pagamento"), 18);
    connect(btnRegistrarPagamento, &QToolButton::clicked, this, [this] { btnRegistrarPagamentoClick(); });

    auto somenteLeitura = [this](TbsEdit* e) {
        SomenteLeitura(e);
        e->setMaximumWidth(110);
        return e;
    };
    // These three tell one guide of an employee from another. They stay out of prvEditaveis, so
    // TravaEditaveis(false) never opens them.
    edAnoReferencia = somenteLeitura(CriaInteiro("edAnoReferencia", "ANO_REFERENCIA", QStringLiteral("Ano Referência")));
    edMesReferencia = somenteLeitura(CriaInteiro("edMesReferencia", "MES_REFERENCIA", QStringLiteral("Mês Referência")));
    edIDReferencia = somenteLeitura(CriaInteiro("edIDReferencia", "ID_REFERENCIA", QStringLiteral("ID Referência")));
    edAnoRecolhimento = CriaInteiro("edAnoRecolhimento", "ANO_RECOLHIMENTO", QStringLiteral("Ano Recolhimento"));
    edMesRecolhimento = CriaInteiro("edMesRecolhimento", "MES_RECOLHIMENTO", QStringLiteral("Mês Recolhimento"));
    edAnoRecolhimento->setMaximumWidth(110);
    edMesRecolhimento->setMaximumWidth(110);
    // The list starts here with the two fields common to both guides. The derived constructors run
    // afterwards and append their own, so this must stay an assignment in the base and an append
    // in them.
    prvEditaveis = {edAnoRecolhimento, edMesRecolhimento};
}

// Starts from the integer field bound to the column and turns it into a decimal one with 2 places,
// so amounts use the same creation path as the other fields.
TbsEdit* TfAdministrarGuia::CriaValor(const char* nome, const char* campo, const QString& rotulo)
{
    TbsEdit* e = CriaInteiro(nome, campo, rotulo);
    e->SetEditType(TbsEdit::etFloat);
    e->SetEditPrecision(2);
    e->setMaximumWidth(140);
    return e;
}

void TfAdministrarGuia::FormCreate()
{
    TfRegistroEvento::FormCreate();
    TADQuery* q = DataSet();
    // Holds the columns of both guides, VR_GPS beside VR_PRINCIPAL, so one loop serves both
    // windows. The labels have accents and are read as UTF-8.
    const std::pair<const char*, const char*> rotulos[] = {
        {"ANO_REFERENCIA", "Ano Ref"}, {"MES_REFERENCIA", "Mês Ref"}, {"ID_REFERENCIA", "ID Ref"},
        {"ANO_RECOLHIMENTO", "Ano Rec"}, {"MES_RECOLHIMENTO", "Mês Rec"}, {"DT_VENCIMENTO", "Dt Vencimento"},
        {"DT_PAGAMENTO", "Dt Pagamento"}, {"VR_GPS", "Valor GPS"}, {"VR_PRINCIPAL", "Valor Principal"},
        {"VR_JUROS", "Valor Juros"}, {"VR_MULTA", "Valor Multa"}, {"VR_JUROS_ENCARGOS", "Valor Juros/Encargos"},
        {"VR_TOTAL", "Valor Total"}, {"VR_ABATIMENTO_IR", "Valor Dedução IR"},
        {"VR_SALARIO_FAMILIA", "Salário-família"}, {"VR_INSS_EMPREGADO", "Valor INSS Empregado"},
        {"VR_INSS_EMPREGADOR", "Valor INSS Empregador"},
    };
    for (const auto& [campo, rotulo] : rotulos) {
        TField& f = q->DefinicaoCampo(QString::fromLatin1(campo));
        f.DisplayLabel = QString::fromUtf8(rotulo);
        // The grid shows the key and the name; the rest through the column chooser.
        f.Visible = qstrcmp(campo, "ANO_REFERENCIA") == 0 || qstrcmp(campo, "MES_REFERENCIA") == 0;
        // The name's prefix chooses the format: VR_TOTAL gets thousands and 2 decimals,
        // DT_VENCIMENTO is left as it is. A new amount column needs the same prefix to be shown
        // alike.
        if (qstrncmp(campo, "VR_", 3) == 0) f.DisplayFormat = QStringLiteral("#,##0.00");
    }
    q->DefinicaoCampo(QStringLiteral("NO_EMPREGADO")).DisplayWidth = 100;
    // An accountant's list holds every employer's guides: each says whose it is.
    TField& empregador = q->DefinicaoCampo(QStringLiteral("NO_EMPREGADOR"));
    empregador.DisplayLabel = QStringLiteral("Empregador");
    empregador.DisplayWidth = 100;
    // By now the derived constructor has completed prvEditaveis, so this closes the guide's own
    // fields as well as the shared ones.
    TravaEditaveis(true);
}

// Each piece starts with "and", so the result can only follow a condition already present. The
// parentheses around kinds 1 and 2 keep the "or" from letting rows past the other conditions. For
// the 13th salary from 2024 on, the text asks for A.ID_REFERENCIA = 3 and A.ANO_REFERENCIA >=
// 2024.
QString TfAdministrarGuia::FiltroAdicional() const
{
    QString f;
    if (rbDecimo->isChecked()) f = QStringLiteral(" and A.ID_REFERENCIA = 3 ");
    else if (rbRescisao->isChecked()) f = QStringLiteral(" and A.ID_REFERENCIA = 4 ");
    else if (prvGPS) f = QStringLiteral(" and A.ID_REFERENCIA = 1 ");
    else f = QStringLiteral(" and (A.ID_REFERENCIA = 1 or A.ID_REFERENCIA = 2) ");
    const QString ano = edAnoF->text().trimmed();
    // The year is joined into the SQL as text, so only a whole number is let in; otherwise the
    // list is not limited by year.
    if (!ano.isEmpty() && EhInteiro(ano)) f += QStringLiteral(" and A.ANO_REFERENCIA >= ") + ano;
    return f;
}

// Does nothing while a row is being edited, so a filter click cannot reload the list under unsaved
// changes. The filter controls keep their new state, which counts at the next reload.
void TfAdministrarGuia::Reativa()
{
    if (Editando()) return;
    SetNoActivate(false);
    FormActivate();
}

// Fields and upper panel go opposite ways: locking the fields enables the panel with the blank
// guide, and opening them disables it. Locked fields also leave the Tab order.
void TfAdministrarGuia::TravaEditaveis(bool travar)
{
    for (QLineEdit* e : prvEditaveis) {
        e->setReadOnly(travar);
        e->setFocusPolicy(travar ? Qt::NoFocus : Qt::StrongFocus);
    }
    pnlRegistroSuperior->setEnabled(travar);
}

// TravaEditaveis is not called here, so the collection month, interest, fine and payment date stay
// closed during an inclusion.
void TfAdministrarGuia::btnIncluirClick()
{
    // Guide rows come from the processing and the rebuild; a new one has no key to
    // type and can only be cancelled.
    TfRegistroEvento::btnIncluirClick();
    edMatricula->setReadOnly(true);
}

void TfAdministrarGuia::btnAlterarClick()
{
    if (edMatricula->text().isEmpty()) return;
    TfRegistroEvento::btnAlterarClick();
    // The base may leave the row out of edit mode; the fields are opened only when editing has
    // really begun.
    if (!Editando()) return;
    TravaEditaveis(false);
    edAnoRecolhimento->setFocus();
}

void TfAdministrarGuia::btnExcluirClick()
{
    if (!BotaoAtivo(btnExcluir) || edMatricula->text().isEmpty()) return;
    // Calls TfzRegistro's version directly, unlike the other buttons, which go through
    // TfRegistroEvento.
    TfzRegistro::btnExcluirClick();
}

void TfAdministrarGuia::btnSalvarClick()
{
    TfRegistroEvento::btnSalvarClick();
    // If the row is still being edited after the save, the fields stay open so that the user can
    // correct them and save again.
    if (!Editando()) TravaEditaveis(true);
}

void TfAdministrarGuia::btnCancelarClick()
{
    TfRegistroEvento::btnCancelarClick();
    if (!Editando()) TravaEditaveis(true);
}

void TfAdministrarGuia::CalculaColunas() { CalculaTotal(); }

// Sums the amount, interest and fine columns named by the derived constructor, null counting as 0:
// 300,00 with 5,10 and no fine gives 305,10. Outside editing it leaves the row alone, since
// writing the field then would touch a row nobody is changing.
void TfAdministrarGuia::CalculaTotal()
{
    if (!Editando()) return;
    auto valor = [this](const QString& campo) {
        const TField* f = Campo(campo);
        return f->IsNull() ? 0.0 : f->AsFloat();
    };
    Campo(QStringLiteral("VR_TOTAL"))
        ->SetAsFloat(ArredondaValor(valor(prvCampoValor) + valor(prvCampoJuros) + valor(prvCampoMulta), 2));
}

void TfAdministrarGuia::btnRecuperarHistoricoClick()
{
    if (!DataSet() || DataSet()->IsEmpty()) return;
    std::unique_ptr<TfzForm> f(CriaRecuperacao());
    // The cast is unchecked, so every CriaRecuperacao must return a form derived from
    // TfRecuperarHistorico.
    auto* r = static_cast<TfRecuperarHistorico*>(f.get());
    r->edMatricula->setText(Campo(QStringLiteral("MATRICULA"))->AsString());
    ExibeModal(f.get());
    // The dialog is destroyed first, and only then is the default help context set back to this
    // window's; the other dialog buttons keep the same order.
    f.reset();
    HelpContextPadrao = HelpContext;
}

// Passes on the collection month and not the reference month, because the month dialogs list
// guides by when they are collected. A null year or month leaves the dialog's own value. Filling
// controls from code does not raise their click or exit events, so the callers run the dialog's
// handler afterwards.
void TfAdministrarGuia::PreencheMes(TfGuiasMes* f) const
{
    f->edMatricula->setText(Campo(QStringLiteral("MATRICULA"))->AsString());
    const TField* ano = Campo(QStringLiteral("ANO_RECOLHIMENTO"));
    const TField* mes = Campo(QStringLiteral("MES_RECOLHIMENTO"));
    if (!ano->IsNull()) f->edAno->setValue(ano->AsInteger());
    if (!mes->IsNull()) f->edMes->setValue(mes->AsInteger());
    (rbDecimo->isChecked() ? f->rbDecimo : rbRescisao->isChecked() ? f->rbRescisao : f->rbSalarios)->setChecked(true);
}

void TfAdministrarGuia::btnEmitirClick()
{
    if (!DataSet() || DataSet()->IsEmpty()) return;
    // The two dialog classes are siblings, so one branch is cast to their common base to give the
    // conditional a single type. The unique_ptr owns the dialog.
    std::unique_ptr<TfGuiasMes> f(prvGPS ? static_cast<TfGuiasMes*>(TfzForm::Cria<TfEmitirGPS>())
                                         : TfzForm::Cria<TfEmitirDARF>());
    PreencheMes(f.get());
    // Called by hand after the fields are filled, whichever kind is checked, because setChecked
    // does not emit clicked.
    f->rbSalariosClick();
    ExibeModal(f.get());
    f.reset();
    HelpContextPadrao = HelpContext;
}

void TfAdministrarGuia::btnRegistrarPagamentoClick()
{
    if (!DataSet() || DataSet()->IsEmpty()) return;
    std::unique_ptr<TfGuiasMes> f(prvGPS ? static_cast<TfGuiasMes*>(TfzForm::Cria<TfRegistrarPagamentoGPS>())
                                         : TfzForm::Cria<TfRegistrarPagamentoDARF>());
    PreencheMes(f.get());
    // Stands in for leaving the employee field, which setText does not trigger; it must follow
    // PreencheMes to see the values just set.
    f->edMatriculaExit();
    ExibeModal(f.get());
    f.reset();
    HelpContextPadrao = HelpContext;
    // The payment dates just recorded show in the list.
    Reativa();
}

// Hands on only the collection month and the kind, not the employee of the current row.
void TfAdministrarGuia::btnAjustarReferenciaClick()
{
    if (!prvGPS || !DataSet() || DataSet()->IsEmpty()) return;
    std::unique_ptr<TfAjustarReferenciaGPS> f(TfzForm::Cria<TfAjustarReferenciaGPS>());
    const TField* ano = Campo(QStringLiteral("ANO_RECOLHIMENTO"));
    const TField* mes = Campo(QStringLiteral("MES_RECOLHIMENTO"));
    if (!ano->IsNull()) f->edAno->setValue(ano->AsInteger());
    if (!mes->IsNull()) f->edMes->setValue(mes->AsInteger());
    // Termination guides are not moved: the dialog starts on salaries then.
    (rbDecimo->isChecked() ? f->rbDecimo : f->rbSalarios)->setChecked(true);
    f->rbSalariosClick();
    ExibeModal(f.get());
    f.reset();
    HelpContextPadrao = HelpContext;
}

// ---------------------------------------------------------------- GPS

TfAdministrarGPS::TfAdministrarGPS(QWidget* parent) : TfAdministrarGuia(DefinicaoGuia(true), true, parent)
{
    // Field creation comes before the lists and connections below, which use these pointers.
    edVrINSSEmpregado = CriaValor("edVrINSSEmpregado", "VR_INSS_EMPREGADO", QStringLiteral("Valor INSS Empregado"));
    edVrINSSEmpregador = CriaValor("edVrINSSEmpregador", "VR_INSS_EMPREGADOR", QStringLiteral("Valor INSS Empregador"));
    edDtVencimento = CriaData("edDtVencimento", "DT_VENCIMENTO", QStringLiteral("Data Vencimento"));
    edDtPagamento = CriaData("edDtPagamento", "DT_PAGAMENTO", QStringLiteral("Data Pagamento"));
    edVrGPS = CriaValor("edVrGPS", "VR_GPS", QStringLiteral("Valor GPS"));
    edVrJuros = CriaValor("edVrJuros", "VR_JUROS", QStringLiteral("Valor Juros"));
    edVrMulta = CriaValor("edVrMulta", "VR_MULTA", QStringLiteral("Valor Multa"));
    edVrTotal = CriaValor("edVrTotal", "VR_TOTAL", QStringLiteral("Valor Total"));
    edVrAbatimentoIR = CriaValor("edVrAbatimentoIR", "VR_ABATIMENTO_IR", QStringLiteral("Valor Abatimento IR"));
    // These amounts and the due date are never typed: they stay out of prvEditaveis, and the total
    // is written by CalculaTotal. The casts give the braced list one element type, as it mixes
    // amount and date controls.
    for (QLineEdit* e : {static_cast<QLineEdit*>(edVrINSSEmpregado), static_cast<QLineEdit*>(edVrINSSEmpregador),
                         static_cast<QLineEdit*>(edDtVencimento), static_cast<QLineEdit*>(edVrGPS),
                         static_cast<QLineEdit*>(edVrTotal), static_cast<QLineEdit*>(edVrAbatimentoIR)})
        SomenteLeitura(e);
    // The calendar button does not follow TravaEditaveis, so the date is written only when a row
    // is being edited.
    PosicionaAoLado(CriaBotaoCalendario(pnlRegistro, edDtPagamento, [this](const QDate& d) {
        if (Editando()) Campo(QStringLiteral("DT_PAGAMENTO"))->SetAsDateTime(DeQDate(d));
    }));
    // Appended to the shared collection fields, so an alteration opens these three too.
    prvEditaveis << edVrJuros << edVrMulta << edDtPagamento;
    // These names tell CalculaTotal which columns to add; they must be set before the first
    // calculation.
    prvCampoValor = QStringLiteral("VR_GPS");
    prvCampoJuros = QStringLiteral("VR_JUROS");
    prvCampoMulta = QStringLiteral("VR_MULTA");
    edFocoAlteracao = edAnoRecolhimento;
    // The total is worked out on leaving the interest or fine field, not at each key.
    for (TbsEdit* e : {edVrJuros, edVrMulta}) connect(e, &TbsEdit::OnExit, this, [this] { CalculaTotal(); });
}

TfzForm* TfAdministrarGPS::CriaRecuperacao() const { return TfzForm::Cria<TfRecuperarHistoricoGPS>(); }

void TfAdministrarGPS::btnEmitirBrancoClick()
{
    // Gives empty text for an empty list or a null column, so the blank guide can be issued
    // without any row.
    auto texto = [this](const char* campo) {
        const TField* f = DataSet() && !DataSet()->IsEmpty() ? Campo(QString::fromLatin1(campo)) : nullptr;
        return !f || f->IsNull() ? QString() : f->AsString();
    };
    const TField* venc = DataSet() && !DataSet()->IsEmpty() ? Campo(QStringLiteral("DT_VENCIMENTO")) : nullptr;
    const QString vencimento = !venc || venc->IsNull() ? QString() : DateToStr(venc->AsDateTime());
    // With "Total" checked the employee and the collection month go out empty, while the due date
    // of the current row is still passed.
    const bool total = chkTotal->isChecked();
    Relatorios().GPS(total ? QString() : texto("MATRICULA"), total ? QString() : texto("ANO_RECOLHIMENTO"),
                     total ? QString() : texto("MES_RECOLHIMENTO"), QString(), vencimento, QString(), -1, 0, 0,
                     false, false, true, false, true, 0, false);
}

// ---------------------------------------------------------------- DARF

TfAdministrarDARF::TfAdministrarDARF(QWidget* parent) : TfAdministrarGuia(DefinicaoGuia(false), false, parent)
{
    edDtVencimento = CriaData("edDtVencimento", "DT_VENCIMENTO", QStringLiteral("Data Vencimento"));
    edDtPagamento = CriaData("edDtPagamento", "DT_PAGAMENTO", QStringLiteral("Data Pagamento"));
    edVrDARF = CriaValor("edVrDARF", "VR_PRINCIPAL", QStringLiteral("Valor Principal"));
    edVrMulta = CriaValor("edVrMulta", "VR_MULTA", QStringLiteral("Valor Multa"));
    edVrJuros = CriaValor("edVrJuros", "VR_JUROS_ENCARGOS", QStringLiteral("Valor Juros/Encargos"));
    edVrTotal = CriaValor("edVrTotal", "VR_TOTAL", QStringLiteral("Valor Total"));
    for (QLineEdit* e : {static_cast<QLineEdit*>(edDtVencimento), static_cast<QLineEdit*>(edVrDARF),
                         static_cast<QLineEdit*>(edVrTotal)})
        SomenteLeitura(e);
    PosicionaAoLado(CriaBotaoCalendario(pnlRegistro, edDtPagamento, [this](const QDate& d) {
        if (Editando()) Campo(QStringLiteral("DT_PAGAMENTO"))->SetAsDateTime(DeQDate(d));
    }));
    // The DARF counterpart of the GPS list: the fine, the interest and the payment date open for
    // editing, the principal does not.
    prvEditaveis << edVrMulta << edVrJuros << edDtPagamento;
    prvCampoValor = QStringLiteral("VR_PRINCIPAL");
    // Interest has another column name here than in GPS, which is why CalculaTotal works from
    // names and not from fixed columns.
    prvCampoJuros = QStringLiteral("VR_JUROS_ENCARGOS");
    prvCampoMulta = QStringLiteral("VR_MULTA");
    edFocoAlteracao = edAnoRecolhimento;
    for (TbsEdit* e : {edVrMulta, edVrJuros}) connect(e, &TbsEdit::OnExit, this, [this] { CalculaTotal(); });
}

TfzForm* TfAdministrarDARF::CriaRecuperacao() const { return TfzForm::Cria<TfRecuperarHistoricoDARF>(); }

void TfAdministrarDARF::btnEmitirBrancoClick()
{
    // Tested once and captured by value, so the lambda does not ask for a field when there is no
    // row.
    const bool vazio = !DataSet() || DataSet()->IsEmpty();
    auto texto = [this, vazio](const char* campo) {
        const TField* f = vazio ? nullptr : Campo(QString::fromLatin1(campo));
        return !f || f->IsNull() ? QString() : f->AsString();
    };
    const QString matricula = texto("MATRICULA");
    QString dadosIR;
    // The IC_DADOS_IR parameter belongs to the employer, so the employee's ID_EMPREGADOR is looked
    // up first. Without an employee both lookups are skipped and the text stays empty.
    if (!matricula.isEmpty())
        dadosIR = fdm->RecuperaParametroEmpregador(
            fdm->RecuperaEmpregado(matricula, QStringLiteral("ID_EMPREGADOR"), kDefault),
            QStringLiteral("IC_DADOS_IR"), kDefault);
    // "Total" also empties the employer's parameter here, along with the employee and the
    // collection month.
    const bool total = chkTotal->isChecked();
    Relatorios().DARF(total ? QString() : matricula, total ? QString() : dadosIR,
                      total ? QString() : texto("ANO_RECOLHIMENTO"), total ? QString() : texto("MES_RECOLHIMENTO"),
                      QString(), QString(), QString(), -1, 0, 0, 0, false, false, true, false, true, 0, false);
}
