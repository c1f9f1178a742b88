#include "moldura.h"
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {

const char* kPropriedade = "FrameController";
const QString kInicio = QStringLiteral("/*moldura*/");
const QString kFim = QStringLiteral("/*fim-moldura*/");

const char* Seletor(const QWidget* w)
{
    if (qobject_cast<const QLineEdit*>(w)) return "QLineEdit";
    if (qobject_cast<const QTextEdit*>(w)) return "QTextEdit";
    if (qobject_cast<const QPlainTextEdit*>(w)) return "QPlainTextEdit";
    if (qobject_cast<const QComboBox*>(w)) return "QComboBox";
    if (qobject_cast<const QAbstractSpinBox*>(w)) return "QAbstractSpinBox";
    return nullptr;
}

// Keeps whatever style sheet the control had besides our own part.
QString SemMoldura(const QString& folha)
{
    const qsizetype i = folha.indexOf(kInicio);
    if (i < 0) return folha;
    const qsizetype f = folha.indexOf(kFim, i);
    return folha.left(i) + (f < 0 ? QString() : folha.mid(f + kFim.size()));
}

} // namespace

TControladorMoldura::TControladorMoldura(const QString& nome, QObject* pai) : QObject(pai)
{
    setObjectName(nome);
}

bool TControladorMoldura::Suporta(const QWidget* w)
{
    if (!w || !Seletor(w)) return false;
    const QWidget* pai = w->parentWidget();
    if (qobject_cast<const QLineEdit*>(w) && (qobject_cast<const QComboBox*>(pai) || qobject_cast<const QAbstractSpinBox*>(pai)))
        return false;
    return true;
}

QString TControladorMoldura::ControladorDe(const QWidget* w) { return w ? w->property(kPropriedade).toString() : QString(); }

void TControladorMoldura::Controla(QWidget* w)
{
    if (!Suporta(w)) return;
    w->setProperty(kPropriedade, objectName());
    if (!prvControles.contains(w)) prvControles.append(w);
    Aplica(w);
}

void TControladorMoldura::Atualiza()
{
    prvControles.removeAll(nullptr);
    for (const auto& w : std::as_const(prvControles))
        if (ControladorDe(w) == objectName()) Aplica(w);
}

void TControladorMoldura::Aplica(QWidget* w) const
{
    // The colours of an enabled control: a control still disabled when it is
    // framed must not keep its grey in the sheet once it is enabled.
    QPalette pal = w->palette();
    pal.setCurrentColorGroup(QPalette::Active);
    auto nome = [&](qint32 numero, QPalette::ColorRole reserva) {
        QColor c = cor::ParaQColor(numero, pal);
        if (!c.isValid()) c = pal.color(reserva);
        return c.name(QColor::HexArgb);
    };
    const QString t = QString::fromLatin1(Seletor(w));
    const bool combo = qobject_cast<QComboBox*>(w) != nullptr;
    const QString fundo = nome(Color, QPalette::Base);
    const QString foco = nome(FocusColor, QPalette::Base);
    const QString leitura = nome(ReadOnlyColor, QPalette::Base);
    const QString moldura = pal.color(QPalette::Dark).name();
    const QString destaque = pal.color(QPalette::Highlight).name();

    QString f = kInicio;
    f += QStringLiteral("%1 { background-color: %2; ").arg(t, fundo);
    if (FrameVisible) f += QStringLiteral("border: 1px solid %1; padding: 1px 2px; ").arg(moldura);
    f += QStringLiteral("}\n");
    if (FrameVisible && FrameHotTrack) f += QStringLiteral("%1:hover { border-color: %2; }\n").arg(t, destaque);
    f += QStringLiteral("%1:focus { background-color: %2; %3}\n")
             .arg(t, foco, FrameVisible && FrameHotTrack ? QStringLiteral("border-color: %1; ").arg(destaque) : QString());
    if (combo) {
        // The drop-down list takes the box's colour, and its highlighted item the
        // highlight text colour on it: white letters on a yellow box.
        f += QStringLiteral("QComboBox::item { color: %1; }\n"
                            "QComboBox::item:selected { background-color: %2; color: %3; }\n")
                 .arg(pal.color(QPalette::Text).name(), destaque, pal.color(QPalette::HighlightedText).name());
    } else {
        f += QStringLiteral("%1:read-only { background-color: %2; }\n").arg(t, leitura);
        f += QStringLiteral("%1:focus:read-only { background-color: %2; }\n")
                 .arg(t, ReadOnlyColorOnFocus ? leitura : foco);
    }
    // A control that waits for another looks so: the window's own grey behind
    // greyed text, never the background of a field that takes typing.
    f += QStringLiteral("%1:disabled { background-color: %2; color: %3; %4}\n")
             .arg(t, pal.color(QPalette::Disabled, QPalette::Window).name(),
                  pal.color(QPalette::Disabled, QPalette::Text).name(),
                  FrameVisible ? QStringLiteral("border-color: %1; ").arg(pal.color(QPalette::Mid).name()) : QString());
    f += kFim;
    w->setStyleSheet(SemMoldura(w->styleSheet()) + f);
}
