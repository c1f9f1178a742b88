#include "shell/controles/bsspinedit.h"
#include "shell/controles/propriedades.h"
#include "platform/seam.h"
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>

TbsSpinEdit::TbsSpinEdit(QWidget* parent) : QSpinBox(parent)
{
    // What the box held before the user typed: set by the program, by the arrows,
    // or with Enter. A user's edit is known before the value it gives.
    connect(this, &QSpinBox::valueChanged, this, [this](int v) {
        if (!prvDigitando) prvValorAntes = v;
    });
    connect(lineEdit(), &QLineEdit::textEdited, this, [this] { prvDigitando = true; });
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
    const bool digitando = std::exchange(prvDigitando, false);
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
    setValue(prvValorAntes);
    selectAll();
    plat::seam().Mensagem({plat::TipoDialogo::Aviso, QString(), texto, plat::mbOK, plat::mbOK});
    if (!vivo) return true;
    emit ValorRecusado();
    return true;
}

void TbsSpinEdit::keyPressEvent(QKeyEvent* e)
{
    const int k = e->key();
    if ((k == Qt::Key_Return || k == Qt::Key_Enter) && RecusaForaDosLimites()) {
        e->accept();
        return;
    }
    QSpinBox::keyPressEvent(e);
    if (k == Qt::Key_Return || k == Qt::Key_Enter) ValorAceito();
}

void TbsSpinEdit::focusOutEvent(QFocusEvent* e)
{
    // A pop-up or another window taking the keyboard is not the user leaving: the
    // typed number waits, whole, for the box to be left.
    if (e->reason() == Qt::PopupFocusReason || e->reason() == Qt::ActiveWindowFocusReason) {
        const QString texto = lineEdit()->text();
        const bool digitando = prvDigitando;
        QSpinBox::focusOutEvent(e);
        if (lineEdit()->text() != texto) {
            lineEdit()->setText(texto);
            prvDigitando = digitando;
        }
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

void TbsSpinEdit::ValorAceito()
{
    prvDigitando = false;
    prvValorAntes = value();
}
