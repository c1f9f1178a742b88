#include "shell/controles/bsspinedit.h"
#include "shell/controles/propriedades.h"
#include "platform/seam.h"
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPointer>
#include <utility>

TbsSpinEdit::TbsSpinEdit(QWidget* parent) : QSpinBox(parent)
{
    // The window hears of a typed number once, when the box is left or Enter is
    // pressed; a first digit is no month, and "13" never passes through January.
    // So the value stays the one the box settled on (typed and left, stepped, set
    // by the window) while a number is typed: a refusal goes back to it.
    setKeyboardTracking(false);
    connect(lineEdit(), &QLineEdit::textEdited, this, [this] { DefineDigitando(true); });
}

void TbsSpinEdit::DefineDigitando(bool sim)
{
    if (sim == prvDigitando) return;
    prvDigitando = sim;
    // While a number is typed, a click anywhere in the window is seen first.
    if (sim) qApp->installEventFilter(this);
    else qApp->removeEventFilter(this);
}

QWidget* TbsSpinEdit::Janela() const
{
    QWidget* w = const_cast<TbsSpinEdit*>(this);
    while (!w->isWindow() && w->parentWidget() && !qobject_cast<QMdiSubWindow*>(w->parentWidget()))
        w = w->parentWidget();
    return w;
}

bool TbsSpinEdit::NumeroDoTexto(const QString& texto, qint64& numero) const
{
    QString t = texto;
    if (!prefix().isEmpty() && t.startsWith(prefix())) t.remove(0, prefix().size());
    if (!suffix().isEmpty() && t.endsWith(suffix())) t.chop(suffix().size());
    t = t.trimmed();
    const qsizetype inicio = t.startsWith(u'-') ? 1 : 0;
    // Nine digits at most: no field counts further, and the number stays exact.
    if (t.size() == inicio || t.size() - inicio > 9) return false;
    for (qsizetype i = inicio; i < t.size(); ++i)
        if (t[i] < u'0' || t[i] > u'9') return false;
    numero = t.toLongLong();
    return true;
}

QValidator::State TbsSpinEdit::validate(QString& texto, int& pos) const
{
    const QValidator::State estado = QSpinBox::validate(texto, pos);
    if (estado != QValidator::Invalid) return estado;
    // Beyond a limit (or a sign about to be followed by digits): kept whole, for
    // the refusal on leaving.
    qint64 n = 0;
    return NumeroDoTexto(texto, n) || texto.trimmed() == u"-" ? QValidator::Intermediate : estado;
}

bool TbsSpinEdit::RecusaForaDosLimites()
{
    const bool digitando = prvDigitando;
    DefineDigitando(false);
    qint64 n = 0;
    if (!digitando || !NumeroDoTexto(lineEdit()->text(), n)) return false;
    QString motivo;
    if (n > maximum()) motivo = QStringLiteral("no máximo %1").arg(maximum());
    else if (n < MinimoDigitavel()) motivo = QStringLiteral("no mínimo %1").arg(MinimoDigitavel());
    else return false;
    const QString rotulo = RotuloDoControle(this);
    const QString texto = (rotulo.isEmpty() ? QStringLiteral("O campo aceita ")
                                            : QStringLiteral("O campo \"%1\" aceita ").arg(rotulo)) +
                          motivo + QStringLiteral("! O número %1 não foi aceito.").arg(n);
    QPointer<TbsSpinEdit> vivo(this);
    setValue(value());
    selectAll();
    plat::seam().Mensagem({plat::TipoDialogo::Aviso, QString(), texto, plat::mbOK, plat::mbOK});
    if (!vivo) return true;
    emit ValorRecusado();
    return true;
}

bool TbsSpinEdit::ConfirmaDigitado()
{
    if (!prvDigitando) return true;
    QPointer<TbsSpinEdit> vivo(this);
    if (RecusaForaDosLimites()) return false;
    if (!vivo) return true;
    prvRecusadoNaJanela = false;
    interpretText();
    return !vivo || !std::exchange(prvRecusadoNaJanela, false);
}

bool TbsSpinEdit::SaidaDoUsuario(const QFocusEvent* e) const
{
    // A pop-up or another window taking the keyboard, or the window hidden while
    // the main window's area rearranges it, is not the user leaving.
    return e->reason() != Qt::PopupFocusReason && e->reason() != Qt::ActiveWindowFocusReason && isVisible() &&
           window()->isVisible();
}

bool TbsSpinEdit::event(QEvent* e)
{
    const bool tratado = QSpinBox::event(e);
    // A command key (F5, Ctrl+S) acts on the number shown: the one typed, or the
    // earlier one after its refusal. The keys of the typing itself are the edit's.
    if (e->type() == QEvent::ShortcutOverride && prvDigitando && !e->isAccepted()) {
        const auto* k = static_cast<QKeyEvent*>(e);
        const bool comando = (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) ||
                             (k->key() >= Qt::Key_F1 && k->key() <= Qt::Key_F35);
        if (comando) ConfirmaDigitado();
    }
    return tratado;
}

bool TbsSpinEdit::eventFilter(QObject* o, QEvent* e)
{
    if ((e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick) && prvDigitando &&
        o->isWidgetType()) {
        auto* w = static_cast<QWidget*>(o);
        QWidget* janela = Janela();
        if (w != this && !isAncestorOf(w) && (w == janela || janela->isAncestorOf(w))) {
            // Also where the click takes no focus (a tool button, a disabled
            // field): the typed number is taken before the click acts, or refused
            // and the click goes no further.
            QPointer<QObject> alvo(o);
            if (!ConfirmaDigitado() || !alvo) {
                e->accept();
                return true;
            }
        }
    }
    return QSpinBox::eventFilter(o, e);
}

void TbsSpinEdit::keyPressEvent(QKeyEvent* e)
{
    const int k = e->key();
    const bool enter = k == Qt::Key_Return || k == Qt::Key_Enter;
    if (enter && RecusaForaDosLimites()) {
        e->accept();
        return;
    }
    QSpinBox::keyPressEvent(e);
    // Enter takes the number and ends there: handed on, it would press the
    // dialog's default button (the holidays' "Excluir").
    if (enter) e->accept();
}

void TbsSpinEdit::focusOutEvent(QFocusEvent* e)
{
    // Not the user leaving: the typed number waits, whole, for the box to be left.
    if (!SaidaDoUsuario(e)) {
        static_cast<QObject*>(lineEdit())->event(e);
        QWidget::focusOutEvent(e);
        return;
    }
    QPointer<TbsSpinEdit> vivo(this);
    const bool recusado = RecusaForaDosLimites();
    if (!vivo) return;
    QSpinBox::focusOutEvent(e);
    if (recusado && isVisible() && isEnabled()) {
        setFocus(Qt::OtherFocusReason);
        selectAll();
    }
}

void TbsSpinEdit::stepBy(int passos)
{
    QSpinBox::stepBy(passos);
    ValorAceito();
}
