/*
 * Shows an employee's unjustified rows as a check list and has the derived window justify the
 * ticked ones. The employee and the two dates must be set before the window is shown, because
 * FormShow fills the list from them through the data access object made in FormCreate. Each item
 * carries its date and kind, which Datas reads back for the confirmation. Confirming compares the
 * absences before and after the write, so the payment notice covers just the rows that changed.
 */
#include "timekeeping/janelas/justificacao.h"
#include "timekeeping/faltas/faltasbanco.h"
#include "registers/dados/afastamentos_banco.h"
#include "registers/janelas/avisopagamentos.h"
#include "shell/controles/propriedades.h"
#include "core/dac/udac.h"
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// The date and the kind of row are kept as item data, so nothing has to be parsed back from the
// displayed text.
constexpr int kPapelData = Qt::UserRole;
constexpr int kPapelRepouso = Qt::UserRole + 1;

// Returns the same edit, so a field can be created and locked in one expression.
QLineEdit* SomenteLeitura(QLineEdit* e)
{
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    return e;
}

} // namespace

// Only builds the controls: `fdm` is still null here, so nothing in the constructor may read the
// database.
TfJustificacao::TfJustificacao(const QString& nome, const QString& rotuloLista, int contextoAjuda, QWidget* dono)
    : TfzFormBar(dono)
{
    setObjectName(nome);
    FormStyle = fsNormal;
    BorderStyle = bsDialog;
    HelpContext = contextoAjuda;

    auto* lay = new QVBoxLayout(Corpo);
    auto* form = new QFormLayout;
    edMatricula = SomenteLeitura(new QLineEdit(Corpo));
    edMatricula->setObjectName(QStringLiteral("edMatricula"));
    edMatricula->setMaximumWidth(110);
    edNome = SomenteLeitura(new QLineEdit(Corpo));
    edNome->setObjectName(QStringLiteral("edNome"));
    auto* empregado = new QHBoxLayout;
    empregado->addWidget(edMatricula);
    empregado->addWidget(edNome, 1);
    form->addRow(QStringLiteral("ID Matricula"), empregado);
    edJustificativa = new QLineEdit(Corpo);
    edJustificativa->setObjectName(QStringLiteral("edJustificativa"));
    DefineHint(edJustificativa, QStringLiteral("Justificativa;Obrigatório"));
    form->addRow(QStringLiteral("Justificativa"), edJustificativa);
    lay->addLayout(form);

    lbListaFaltas = new QLabel(rotuloLista, Corpo);
    lbListaFaltas->setObjectName(QStringLiteral("lbListaFaltas"));
    lay->addWidget(lbListaFaltas);
    chkListFaltas = new QListWidget(Corpo);
    chkListFaltas->setObjectName(QStringLiteral("chkListFaltas"));
    lay->addWidget(chkListFaltas, 1);

    auto* botoes = new QHBoxLayout;
    auto botao = [&](const char* nome, const QString& texto) {
        auto* b = new QPushButton(texto, Corpo);
        b->setObjectName(QString::fromLatin1(nome));
        // In a Qt dialog push buttons are auto-default unless told otherwise, and Enter in the
        // justification field could then press one of them.
        b->setAutoDefault(false);
        botoes->addWidget(b);
        return b;
    };
    btnMarcarTodos = botao("btnMarcarTodos", QStringLiteral("Marcar Todos"));
    btnDesmarcarTodos = botao("btnDesmarcarTodos", QStringLiteral("Desmarcar Todos"));
    botoes->addStretch();
    btnConfirmar = botao("btnConfirmar", QStringLiteral("Confirmar"));
    lay->addLayout(botoes);
    connect(btnMarcarTodos, &QPushButton::clicked, this, [this] { btnMarcarTodosClick(); });
    connect(btnDesmarcarTodos, &QPushButton::clicked, this, [this] { btnDesmarcarTodosClick(); });
    connect(btnConfirmar, &QPushButton::clicked, this, [this] { btnConfirmarClick(); });
    resize(520, 460);
}

void TfJustificacao::FormCreate()
{
    TfzFormBar::FormCreate();
    fdm = new TfDAC(this);
}

void TfJustificacao::FormShow()
{
    TfzFormBar::FormShow();
    PreencheLista();
    // An empty list, also the result of a blank employee, leaves the three buttons disabled.
    const bool temItens = chkListFaltas->count() > 0;
    for (QPushButton* b : {btnMarcarTodos, btnDesmarcarTodos, btnConfirmar}) b->setEnabled(temItens);
}

void TfJustificacao::PreencheLista()
{
    chkListFaltas->clear();
    if (edMatricula->text().trimmed().isEmpty()) return;
    for (const TFaltaNaoJustificada& f :
         ListaFaltasNaoJustificadas(*fdm, edMatricula->text().trimmed(), DtInicial, DtFinal)) {
        // Passing the list as parent appends the item and gives the list its ownership; `clear()`
        // above deletes the old items.
        auto* item = new QListWidgetItem(f.Texto(), chkListFaltas);
        item->setData(kPapelData, f.Data);
        item->setData(kPapelRepouso, f.Repouso);
        // Without ItemIsEnabled the row is still listed, but greyed and not tickable.
        Qt::ItemFlags flags = Qt::ItemIsUserCheckable;
        if (Marcavel(f)) flags |= Qt::ItemIsEnabled;
        item->setFlags(flags);
        // Qt draws the check box only once a check state has been set.
        item->setCheckState(Qt::Unchecked);
    }
}

// With `marcadas` false the tick is ignored, so rows the user cannot tick are returned as well.
QList<TDateTime> TfJustificacao::Datas(bool repouso, bool marcadas) const
{
    QList<TDateTime> datas;
    for (int i = 0; i < chkListFaltas->count(); ++i) {
        const QListWidgetItem* item = chkListFaltas->item(i);
        if (item->data(kPapelRepouso).toBool() != repouso) continue;
        if (marcadas && item->checkState() != Qt::Checked) continue;
        datas << item->data(kPapelData).toDouble();
    }
    return datas;
}

void TfJustificacao::btnMarcarTodosClick()
{
    for (int i = 0; i < chkListFaltas->count(); ++i) {
        QListWidgetItem* item = chkListFaltas->item(i);
        // Setting the state in code would also tick disabled rows, so the flag that came from
        // Marcavel is checked here.
        if (item->flags() & Qt::ItemIsEnabled) item->setCheckState(Qt::Checked);
    }
}

void TfJustificacao::btnDesmarcarTodosClick()
{
    for (int i = 0; i < chkListFaltas->count(); ++i) chkListFaltas->item(i)->setCheckState(Qt::Unchecked);
}

void TfJustificacao::btnConfirmarClick()
{
    if (!DataValidate(edJustificativa)) return;
    const QList<TDateTime> datas = Datas(false, true) + Datas(true, true);
    // With nothing ticked there is no first or last date to take below; Justifica is still called,
    // and the notice is skipped.
    if (datas.isEmpty()) {
        Justifica(edJustificativa->text());
        PreencheLista();
        return;
    }
    // Justifying a rest day justifies the absences of its week too: the rows as they
    // were, from a week before the first day marked, tell what the justification changed.
    const QString matricula = edMatricula->text().trimmed();
    // Example: ticking the rest days 11/06 and 18/06 reads from 04/06 to 18/06, so an absence on
    // 07/06 justified through the 11th is compared too.
    const TDateTime de = *std::min_element(datas.cbegin(), datas.cend()) - 7;
    const TDateTime ate = *std::max_element(datas.cbegin(), datas.cend());
    // Must be read before Justifica writes, as the old state cannot be recovered afterwards.
    const std::vector<calculo::TFaltaDia> antes = FaltasRegistradas(*fdm, matricula, de, ate);
    Justifica(edJustificativa->text());
    PreencheLista();
    // A justified day is no longer deducted, nor a day's absence counted against the
    // vacation due: a payment already processed is not redone by itself.
    std::vector<calculo::TFaltaDia> justificadas;
    for (const calculo::TFaltaDia& depois : FaltasRegistradas(*fdm, matricula, de, ate)) {
        if (!depois.Justificada) continue;
        // Keeps a row only if it was open before and is justified now. One already justified is
        // left out, and if Justifica changed nothing the list stays empty. The row is passed on as
        // it was before.
        for (const calculo::TFaltaDia& a : antes)
            if (a.Data == depois.Data && !a.Justificada) justificadas.push_back(a);
    }
    AvisaFaltasProcessadas(*fdm, matricula, justificadas);
}
