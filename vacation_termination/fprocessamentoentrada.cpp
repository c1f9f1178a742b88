#include "vacation_termination/fprocessamentoentrada.h"
#include "shell/controles/bzdbgrid.h"
#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QTreeWidget>
#include <algorithm>
#include <utility>

TfProcessamentoEntrada::TfProcessamentoEntrada(const TDescricaoProcessamento& descricao, QWidget* dono)
    : TfProcessamento(descricao, dono)
{
    // A double click takes a row back into the entry instead of editing its cell.
    grdLista->viewport()->installEventFilter(this);
}

// The window's own hiding, as it is destroyed, moves the focus: the buttons are
// no longer followed by then.
TfProcessamentoEntrada::~TfProcessamentoEntrada() { disconnect(prvFoco); }

bool TfProcessamentoEntrada::eventFilter(QObject* o, QEvent* e)
{
    if (grdLista && o == grdLista->viewport()) {
        if (e->type() == QEvent::MouseButtonDblClick && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
            if (!Processando()) grdListaDblClick();
            return true;
        }
        // A new click is not the companion of an earlier double click.
        if (e->type() == QEvent::MouseButtonPress) prvDoubleClick = false;
    }
    return TfProcessamento::eventFilter(o, e);
}

bool TfProcessamentoEntrada::CliqueDoDuploClique()
{
    if (!prvDoubleClick) return false;
    prvDoubleClick = false;
    return true;
}

void TfProcessamentoEntrada::RetiraItemReaberto(QWidget* foco)
{
    TDataSet* d = cdsLista();
    prvDoubleClick = true;
    d->Delete();
    if (d->IsEmpty()) prvDoubleClick = false;
    listVisaoPrevia->clear();
    foco->setFocus();
}

void TfProcessamentoEntrada::RemoveItemLista(const QString& matricula)
{
    TDataSet* d = cdsLista();
    d->CheckBrowseMode();
    if (!d->IsEmpty() && d->Locate(QStringLiteral("MATRICULA"), matricula.toInt())) d->Delete();
}

bool TfProcessamentoEntrada::EhBotaoDaEntrada(const QWidget* w) const
{
    return w && std::any_of(prvBotoes.cbegin(), prvBotoes.cend(), [w](const auto& b) { return b == w; });
}

void TfProcessamentoEntrada::PreparaBotaoDaEntrada(QPushButton* botao)
{
    connect(botao, &QPushButton::pressed, this, [this, botao] { prvPressionado = botao; });
    prvBotoes << botao;
    if (prvBotoes.size() > 1) return;
    // A field left for a button whose exit refuses takes the focus back before the
    // button ever has it; an exit that moves it on sends it elsewhere.
    prvFoco = connect(qApp, &QApplication::focusChanged, this, [this](QWidget* antigo, QWidget* novo) {
        if (EhBotaoDaEntrada(novo)) prvSaidaRecusada = false;
        else if (EhBotaoDaEntrada(antigo) && novo) prvSaidaRecusada = novo == prvUltimoCampo;
        if (novo && !EhBotaoDaEntrada(novo) && isAncestorOf(novo)) prvUltimoCampo = novo;
    });
}

bool TfProcessamentoEntrada::SaiDoControle(QPushButton* botao)
{
    if (std::exchange(prvPressionado, nullptr) != botao) {
        QWidget* antes = QApplication::focusWidget();
        if (!antes || antes == botao || !isAncestorOf(antes)) return true;
        prvSaidaRecusada = false;
        botao->setFocus(Qt::OtherFocusReason);
    }
    return !std::exchange(prvSaidaRecusada, false);
}
