#include "bsedit.h"
#include "core/base/numeros.h"
#include "core/base/validacao.h"
#include "shell/controles/propriedades.h"
#include "platform/seam.h"
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionFrame>
#include <climits>
#include <cmath>
#include <utility>

namespace {

QString SoDigitos(const QString& texto)
{
    QString r;
    for (QChar c : texto)
        if (c >= u'0' && c <= u'9') r += c;
    return r;
}

// The field being left, while its exit runs.
QPointer<TbsEdit> gSaindo;

void Aviso(const QString& texto)
{
    plat::seam().Mensagem({plat::TipoDialogo::Aviso, QString(), texto, plat::mbOK, plat::mbOK});
}

QString NaoEData(const QString& completa) { return u'"' + completa + QStringLiteral("\" não é uma data válida!"); }
// Named after the field, with what the user typed when the completion changed more
// than the separators ("1124" read as 11/24/2026).
QString NaoEData(const QString& texto, const QString& completa, const QString& rotulo)
{
    if (rotulo.isEmpty()) return NaoEData(completa);
    QString d;
    for (QChar c : texto)
        if (c >= u'0' && c <= u'9') d += c;
    const QString lido = d.size() >= 8 || texto.trimmed().isEmpty() || texto.trimmed() == completa
                             ? u'"' + completa + u'"'
                             : QStringLiteral("\"%1\", lido como %2").arg(texto.trimmed(), completa);
    return QStringLiteral("O campo \"%1\" não aceita %2, que não é uma data válida!").arg(rotulo, lido);
}
QString NaoEHora(const QString& completa) { return u'"' + completa + QStringLiteral("\" não é uma hora válida!"); }
QString NaoEInteiro(const QString& texto, const QString& rotulo)
{
    const QString r = u'"' + texto.trimmed() + QStringLiteral("\" não é um número inteiro!");
    return rotulo.isEmpty() ? r : r + QStringLiteral(" Verifique o campo \"%1\".").arg(rotulo);
}

// A sign and digits: a number that only the range of an integer can refuse.
bool SinalEDigitos(const QString& texto)
{
    static const QRegularExpression numero(QStringLiteral("^-?[0-9]+$"));
    return numero.match(texto.trimmed()).hasMatch();
}

// A digit of another script ("٣"): typed, it is refused by name, never dropped.
bool TemDigitoEstrangeiro(const QString& texto)
{
    for (QChar c : texto)
        if (c.isDigit() && c.unicode() >= 128) return true;
    return false;
}

} // namespace

TbsEdit::TbsEdit(QWidget* parent) : QLineEdit(parent), prvMinimo(INT_MIN), prvMaximo(INT_MAX)
{
    prvCorCriacao = palette().color(QPalette::Base);
    connect(this, &QLineEdit::textChanged, this, [this] { Change(); });
    // The first change the user makes starts the typing: what the field held just
    // before it is what a refusal puts back.
    connect(this, &QLineEdit::textEdited, this, [this] {
        if (std::exchange(prvDigitando, true)) return;
        prvTextoAntes = prvTextoAtual == text() ? prvTextoAnterior : prvTextoAtual;
    });
}

void TbsEdit::DefineLimites(qint64 minimo, qint64 maximo)
{
    prvMinimo = qMax<qint64>(minimo, INT_MIN);
    prvMaximo = qMin<qint64>(maximo, INT_MAX);
}

void TbsEdit::SetEditAlign(TEditAlign a)
{
    prvEditAlign = a;
    const Qt::Alignment h = a == eaRight ? Qt::AlignRight : a == eaCenter ? Qt::AlignHCenter : Qt::AlignLeft;
    setAlignment(h | Qt::AlignVCenter);
}

void TbsEdit::SetDateFormat(const QString& f)
{
    prvDateFormat = f.trimmed().isEmpty() ? QStringLiteral("dd/MM/yyyy") : f;
}

// ---- readings

bool TbsEdit::LeInteiro(const QString& texto, int& v)
{
    if (texto.trimmed().isEmpty()) {
        v = 0;
        return true;
    }
    return LeInteiroDigitado(texto, v);
}

bool TbsEdit::LeReal(const QString& texto, double& v)
{
    if (texto.trimmed().isEmpty()) {
        v = 0;
        return true;
    }
    return LeValorDigitado(texto, v);
}

QString TbsEdit::TextoVirgula(const QString& texto, int precisao, bool* ok)
{
    if (ok) *ok = true;
    double v;
    if (!LeReal(texto, v)) {
        if (ok) *ok = false;
        return {};
    }
    return FormataNumero(v, precisao);
}

QString TbsEdit::TextoPonto(const QString& texto, int precisao, bool* ok)
{
    const QString t = TextoVirgula(texto, precisao, ok);
    return t.isEmpty() ? t : QString(t).replace(u',', u'.');
}

QString TbsEdit::MoveSinal(const QString& texto)
{
    const int i = int(texto.indexOf(u'-'));
    if (i <= 0) return texto;
    if (i == texto.size() - 1) return u'-' + texto.left(i);
    return u'-' + texto.left(i) + texto.mid(i + 1);
}

QString TbsEdit::CompletaData(const QString& texto, const QString& padrao, const QDate& hoje)
{
    const QString atual = hoje.toString(padrao);
    const QString mes = atual.mid(3, 2), ano = atual.mid(6, 4);
    QString sep;
    if (atual.contains(u'/')) sep = QStringLiteral("/");
    else if (atual.contains(u'.')) sep = QStringLiteral(".");
    else if (atual.contains(u'-')) sep = QStringLiteral("-");
    const QString d = SoDigitos(texto);
    switch (d.size()) {
    case 1: return u'0' + d + sep + mes + sep + ano;
    case 2: return d + sep + mes + sep + ano;
    case 3: return d.left(2) + sep + u'0' + d.mid(2, 1) + sep + ano;
    case 4: return d.left(2) + sep + d.mid(2, 2) + sep + ano;
    case 5: return d.left(2) + sep + d.mid(2, 2) + sep + ano.left(3) + d.mid(4, 1);
    case 6: return d.left(2) + sep + d.mid(2, 2) + sep + ano.left(2) + d.mid(4, 2);
    case 7: return d.left(2) + sep + d.mid(2, 2) + sep + ano.left(1) + d.mid(4, 3);
    case 8:
    case 9:
    case 10: return d.left(2) + sep + d.mid(2, 2) + sep + d.mid(4, 4);
    default: return d;
    }
}

QString TbsEdit::CompletaHora(const QString& texto, bool completa)
{
    const QString d = SoDigitos(texto);
    const int n = int(d.size());
    if (!completa) {
        if (n == 1) return u'0' + d + QStringLiteral(":00");
        if (n == 2) return d + QStringLiteral(":00");
        if (n == 3) return d.left(2) + QStringLiteral(":0") + d.mid(2, 1);
        if (n >= 4 && n <= 6) return d.left(2) + u':' + d.mid(2, 2);
        return d;
    }
    if (n == 1) return u'0' + d + QStringLiteral(":00:00");
    if (n == 2) return d + QStringLiteral(":00:00");
    if (n == 3) return d.left(2) + QStringLiteral(":0") + d.mid(2, 1) + QStringLiteral(":00");
    if (n == 4) return d.left(2) + u':' + d.mid(2, 2) + QStringLiteral(":00");
    if (n == 5) return d.left(2) + u':' + d.mid(2, 2) + QStringLiteral(":0") + d.mid(4, 1);
    if (n >= 6 && n <= 8) return d.left(2) + u':' + d.mid(2, 2) + u':' + d.mid(4, 2);
    return d;
}

bool TbsEdit::LeHora(const QString& texto, TDateTime& t)
{
    const QStringList partes = texto.trimmed().split(u':');
    if (partes.size() < 2 || partes.size() > 3) return false;
    int v[3] = {0, 0, 0};
    for (int i = 0; i < partes.size(); ++i) {
        const QString& p = partes[i];
        if (p.isEmpty() || p.size() > 2 || SoDigitos(p) != p) return false;
        v[i] = p.toInt();
    }
    if (v[0] > 23 || v[1] > 59 || v[2] > 59) return false;
    t = EncodeTime(v[0], v[1], v[2]);
    return true;
}

// ---- values

void TbsEdit::SetValueInteger(int v)
{
    if (v == prvValueInteger) return;
    prvValueInteger = v;
    setText(QString::number(v));
}

void TbsEdit::SetValueFloat(double v)
{
    if (v == prvValueFloat) return;
    prvValueFloat = v;
    // Fifteen significant digits, never with an exponent, which a reading refuses.
    QString t = QString::number(v, 'G', 15);
    if (t.contains(u'E') && std::isfinite(v) && v != 0) {
        const int expoente = int(std::floor(std::log10(std::fabs(v))));
        t = QString::number(v, 'f', qBound(0, 14 - expoente, 300));
        if (t.contains(u'.')) {
            while (t.endsWith(u'0')) t.chop(1);
            if (t.endsWith(u'.')) t.chop(1);
        }
    }
    setText(t.replace(u'.', u','));
}

void TbsEdit::SetValueDate(TDateTime d)
{
    if (d == 0) return;
    setText(DataValida(d) ? DateToStr(d) : QString());
    prvValueDate = d;
}

void TbsEdit::SetValueTime(TDateTime t)
{
    if (t == 0) return;
    setText(std::isfinite(t) ? FormataData(t, prvTimeFull ? QStringLiteral("hh:mm:ss") : QStringLiteral("hh:mm"))
                             : QString());
    prvValueTime = t;
}

int TbsEdit::GetValueInteger() const
{
    TDateTime d;
    switch (prvEditType) {
    case etDate: return TryStrToDate(text(), d) ? DiaInteiro(d) : 0;
    case etTime: return LeHora(text(), d) ? DiaInteiro(d) : 0;
    default: {
        int v;
        return LeInteiro(text(), v) ? v : prvValueInteger;
    }
    }
}

double TbsEdit::GetValueFloat() const
{
    TDateTime d;
    switch (prvEditType) {
    case etDate: return TryStrToDate(text(), d) ? std::trunc(d) : 0;
    case etTime: return LeHora(text(), d) ? d : 0;
    default: {
        double v;
        return LeReal(text(), v) ? v : prvValueFloat;
    }
    }
}

QString TbsEdit::GetValueDecimal() const
{
    bool ok;
    const QString t = TextoVirgula(text(), prvEditPrecision, &ok);
    return ok ? t : prvValueDecimal;
}

QString TbsEdit::GetValueFloatStr() const
{
    bool ok;
    const QString t = TextoPonto(text(), prvEditPrecision, &ok);
    return ok ? t : prvValueFloatStr;
}

// A text that does not read yet ("-", "1,2,") leaves the values as they were. The
// text itself is the user's until the field is left.
void TbsEdit::AtualizaReal()
{
    bool ok;
    QString t = TextoVirgula(text(), prvEditPrecision, &ok);
    if (ok) {
        prvValueDecimal = t;
        double v;
        if (TryStrToFloat(t, v)) prvValueFloat = v;
    }
    t = TextoPonto(text(), prvEditPrecision, &ok);
    if (ok) prvValueFloatStr = t;
}

void TbsEdit::Change()
{
    prvTextoAnterior = std::exchange(prvTextoAtual, text());
    if (!prvDigitando) prvTextoAntes = prvTextoAtual;
    if (prvEditType == etFloat) AtualizaReal();
    else if (prvEditType == etInteger) {
        int v;
        if (LeInteiro(text(), v)) prvValueInteger = v;
    }
    emit OnChange();
}

// ---- focus and keys

void TbsEdit::MudaFundo(const QColor& c)
{
    QPalette pal = palette();
    pal.setColor(QPalette::Base, c);
    setPalette(pal);
}

// The field is entered once: coming back from another window or a pop-up is not a
// new entry, while the focus a window gives its first control when shown is one. So
// is any other focus-in: a field whose window gave the focus elsewhere while it was
// not active was left without a word, and clicked again it is entered anew (a
// telephone drops its mask then, and takes every digit).
void TbsEdit::focusInEvent(QFocusEvent* e)
{
    QLineEdit::focusInEvent(e);
    const bool volta = e->reason() == Qt::ActiveWindowFocusReason || e->reason() == Qt::PopupFocusReason;
    if ((prvDentro && volta) || (gSaindo && gSaindo != this)) return;
    prvDentro = true;
    DoEnter();
}

void TbsEdit::DoEnter()
{
    MudaFundo(prvColorOnFocus.isValid() ? prvColorOnFocus : palette().color(QPalette::ToolTipBase));
    prvTextoEntrada = text();
    constexpr int semLimite = 32767;
    // Set only when it changes: setting it drops the selection a refusal made.
    const auto limita = [this](int n) {
        if (maxLength() != n) setMaxLength(n);
    };
    switch (prvEditType) {
    case etFloat:
        if (maxLength() == semLimite) limita(24);
        break;
    case etDate: limita(10); break;
    case etTime: limita(prvTimeFull ? 8 : 5); break;
    default: break;
    }
    emit OnEnter();
}

void TbsEdit::focusOutEvent(QFocusEvent* e)
{
    QLineEdit::focusOutEvent(e);
    if (e->reason() == Qt::ActiveWindowFocusReason || e->reason() == Qt::PopupFocusReason || prvSaindo) return;
    if (!prvDentro) return;
    prvDentro = false;
    // A window being closed or hidden is not the user leaving the field.
    if (!isVisible() || !window()->isVisible()) return;
    // While a field is being left (its message, the focus taken back), the field the
    // focus was going to is neither entered nor left: it never really had the focus.
    QPointer<TbsEdit> vivo(this);
    const QPointer<TbsEdit> anterior = gSaindo;
    gSaindo = this;
    prvSaindo = true;
    prvMotivoSaida = e->reason();
    // An exit that fails by an error (shown by the application) leaves the field
    // as it was: entered again it completes and checks what is typed.
    struct Fim {
        QPointer<TbsEdit> vivo;
        QPointer<TbsEdit> anterior;
        ~Fim()
        {
            gSaindo = anterior;
            if (!vivo) return;
            vivo->prvSaindo = false;
            vivo->prvMotivoSaida = Qt::TabFocusReason;
            // What it shows now is what a later refusal goes back to.
            vivo->prvDigitando = false;
            vivo->prvTextoAntes = vivo->text();
        }
    } fim{vivo, anterior};
    if (!DoExit() && vivo) setFocus(Qt::OtherFocusReason);
}

void TbsEdit::Restaura()
{
    prvDigitando = false;
    setText(prvTextoAntes);
    prvTextoEntrada = prvTextoAntes;
    selectAll();
    emit TextoRestaurado();
}

bool TbsEdit::RestauraSeVinculado()
{
    // A field bound to a column shows what the column keeps; any other keeps the
    // text refused, to be mended where it was typed.
    if (!EhDataAware(this)) return false;
    Restaura();
    return true;
}

void TbsEdit::Recusa(const QString& mensagem)
{
    QPointer<TbsEdit> vivo(this);
    Aviso(mensagem);
    if (!vivo) return;
    Restaura();
    prvRecusado = true;
    if (!prvSaindo && isVisible() && isEnabled()) setFocus(Qt::OtherFocusReason);
}

bool TbsEdit::DoExit()
{
    MudaFundo(prvCorCriacao);
    prvTextoEntrada = text();
    if (prvEditType == etInteger || prvEditType == etFloat) {
        const QString t = MoveSinal(text());
        if (t != text()) setText(t);
    }
    if (prvEditType == etInteger || prvEditType == etFloat) {
        if (const QString recusa = TextoRecusado(); !recusa.isEmpty()) {
            // Its value stays the one it held before the typing, not the digits that
            // happened to read on the way ("214748364" of "2147483648").
            int antes = 0;
            double real = 0;
            if (prvEditType == etInteger && LeInteiro(prvTextoAntes, antes)) prvValueInteger = antes;
            if (prvEditType == etFloat && LeReal(prvTextoAntes, real)) prvValueFloat = real;
            QPointer<TbsEdit> vivo(this);
            Aviso(recusa);
            if (vivo) RestauraSeVinculado();
            return false;
        }
    }
    if (prvEditType == etFloat) {
        AtualizaReal();
        if (prvUseTextAsDecimal) {
            double v;
            if (TryStrToFloat(prvValueDecimal, v)) {
                QString padrao = QStringLiteral("#,##0");
                if (prvEditPrecision > 0) padrao += u'.' + QString(prvEditPrecision, u'0');
                setText(FormatFloat(padrao, v));
            }
        }
    } else if (prvEditType == etInteger) {
        int v;
        // A decimal text is read as the number it writes ("152,00" is 152); one
        // that is not whole was refused above, never read as its digits run
        // together. A lone sign wrote no number: the field keeps its own.
        if (LeInteiro(text(), v)) {
            prvValueInteger = v;
            if (!text().trimmed().isEmpty() && text() != QString::number(v)) setText(QString::number(v));
        } else {
            setText(prvTextoAntes);
        }
    } else if (prvEditType == etDate) {
        if (!ValidaData()) return false;
    } else if (prvEditType == etTime) {
        if (!ValidaHora()) return false;
    }
    prvRecusado = false;
    QPointer<TbsEdit> vivo(this);
    emit OnExit();
    if (!vivo) return true;
    // The window refused the value as the field was left (Recusa).
    if (std::exchange(prvRecusado, false)) return false;
    MudaFundo(prvColorOnExit.isValid() ? prvColorOnExit : prvCorCriacao);
    return true;
}

bool TbsEdit::LeDataHora(QString& completa, TDateTime& lido) const
{
    if (prvEditType == etTime) {
        completa = CompletaHora(text(), prvTimeFull);
        return LeHora(completa, lido);
    }
    if (TemDigitoEstrangeiro(text())) {
        completa = text().trimmed();
        return false;
    }
    completa = CompletaData(text(), prvDateBrFormat ? QStringLiteral("dd/MM/yyyy") : prvDateFormat, ParaQDate(Date()));
    QString leitura = completa;
    leitura.replace(u'.', u'/').replace(u'-', u'/');
    return TryStrToDate(leitura, lido);
}

bool TbsEdit::ValidaData()
{
    if (!prvForcesDateTime && text().trimmed().isEmpty()) return true;
    const QString digitado = text();
    QString completa;
    TDateTime d = 0;
    if (LeDataHora(completa, d)) {
        setText(completa);
        prvValueDate = d;
        prvValueFloat = d;
        prvValueInteger = DiaInteiro(d);
        return true;
    }
    setText(completa);
    prvValueDate = prvValueFloat = 0;
    prvValueInteger = 0;
    QPointer<TbsEdit> vivo(this);
    Aviso(NaoEData(digitado, completa, RotuloDoControle(this)));
    if (!vivo || !RestauraSeVinculado()) return false;
    // The values are those of the date the field keeps.
    if (!text().trimmed().isEmpty() && LeDataHora(completa, d)) {
        prvValueDate = prvValueFloat = d;
        prvValueInteger = DiaInteiro(d);
    }
    return false;
}

QString TbsEdit::TextoRecusado() const
{
    if (prvEditType == etInteger) return RecusaInteiro(text(), RotuloDoControle(this), prvMinimo, prvMaximo);
    if (prvEditType == etFloat) return RecusaValor(text(), RotuloDoControle(this));
    if (prvEditType != etDate && prvEditType != etTime) return {};
    if (!prvForcesDateTime && text().trimmed().isEmpty()) return {};
    QString completa;
    TDateTime lido = 0;
    if (LeDataHora(completa, lido)) return {};
    return prvEditType == etTime ? NaoEHora(completa) : NaoEData(text(), completa, RotuloDoControle(this));
}

bool TbsEdit::ValidaHora()
{
    if (!prvForcesDateTime && text().trimmed().isEmpty()) return true;
    QString completa;
    TDateTime t = 0;
    const bool lida = LeDataHora(completa, t);
    setText(completa);
    if (lida) {
        prvValueTime = t;
        prvValueFloat = t;
        return true;
    }
    prvValueTime = prvValueFloat = 0;
    Aviso(NaoEHora(completa));
    return false;
}

void TbsEdit::keyPressEvent(QKeyEvent* e)
{
    const int k = e->key();
    if ((k == Qt::Key_Return || k == Qt::Key_Enter) && prvEnterAsTab) {
        focusNextChild();
        e->accept();
        return;
    }
    if (k == Qt::Key_Escape) {
        setText(prvTextoEntrada);
        e->accept();
        return;
    }
    const QString t = e->text();
    if (t.size() == 1 && t[0].isPrint() && prvEditType != etString) {
        const QChar c = t[0];
        bool aceito = c >= u'0' && c <= u'9';
        // A digit of another script goes in, to be refused by name when the field is left.
        if (prvEditType == etInteger || prvEditType == etDate) aceito = aceito || c.isDigit();
        // The decimal separators too: a comma dropped unseen would make "152,00" 15200.
        if (prvEditType == etInteger) aceito = aceito || c == u'-' || c == u',' || c == u'.';
        // An amount takes whatever is typed and refuses by name, when it is left, a
        // text that is no amount: a character dropped unseen would make "1/1/24"
        // 1.124,00.
        if (prvEditType == etFloat) aceito = true;
        if (!aceito) {
            e->accept();
            return;
        }
    }
    QLineEdit::keyPressEvent(e);
}

QString RecusaInteiro(const QString& texto, const QString& rotulo, qint64 minimo, qint64 maximo)
{
    const QString t = TbsEdit::MoveSinal(texto.trimmed());
    int v;
    if (TbsEdit::LeInteiro(t, v)) return RecusaNumeroForaDosLimites(rotulo, QString::number(v), minimo, maximo);
    // Digits beyond any integer are a number too, beyond the limits; a lone sign
    // wrote none.
    if (SinalEDigitos(t)) return RecusaNumeroForaDosLimites(rotulo, t, minimo, maximo);
    return t == u"-" ? QString() : NaoEInteiro(texto, rotulo);
}

QString RecusaValor(const QString& texto, const QString& rotulo)
{
    const QString t = TbsEdit::MoveSinal(texto.trimmed());
    double v;
    // A lone sign wrote no amount: the field keeps its own.
    if (t == u"-" || TbsEdit::LeReal(t, v)) return {};
    const QString r = u'"' + texto.trimmed() + QStringLiteral("\" não é um valor válido!");
    return rotulo.isEmpty() ? r : r + QStringLiteral(" Verifique o campo \"%1\".").arg(rotulo);
}

int LarguraParaTexto(const QLineEdit* e, const QString& amostra)
{
    // As QLineEdit sizes itself, with the sample in place of its own guess; the
    // last pixels are the text cursor's.
    constexpr int kMargemTexto = 2;
    const QMargins m = e->textMargins();
    const int largura = e->fontMetrics().horizontalAdvance(amostra) + 2 * kMargemTexto + m.left() + m.right() + 2;
    QStyleOptionFrame o;
    o.initFrom(e);
    o.rect = e->rect();
    o.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &o, e) : 0;
    o.midLineWidth = 0;
    o.state |= QStyle::State_Sunken;
    o.features = QStyleOptionFrame::None;
    return e->style()->sizeFromContents(QStyle::CT_LineEdit, &o, QSize(largura, e->sizeHint().height()), e).width();
}

namespace {

class LarguraTexto : public QObject {
public:
    LarguraTexto(QLineEdit* e, QString amostra) : QObject(e), prvEdit(e), prvAmostra(std::move(amostra))
    {
        Ajusta();
        e->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* o, QEvent* ev) override
    {
        if (o == prvEdit && (ev->type() == QEvent::StyleChange || ev->type() == QEvent::FontChange ||
                             ev->type() == QEvent::Polish))
            Ajusta();
        return false;
    }

private:
    void Ajusta() { prvEdit->setFixedWidth(LarguraParaTexto(prvEdit, prvAmostra)); }
    QLineEdit* prvEdit;
    QString prvAmostra;
};

} // namespace

void FixaLarguraTexto(QLineEdit* e, const QString& amostra) { new LarguraTexto(e, amostra); }
