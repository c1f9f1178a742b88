#include "shell/janelas/validacaojanela.h"
#include "shell/controles/bsedit.h"
#include "shell/controles/bsspinedit.h"
#include "shell/controles/dbcontroles.h"
#include "shell/controles/propriedades.h"
#include "shell/janelas/uzform.h"
#include "core/base/datahora.h"
#include "core/base/numeros.h"
#include "core/base/validacao.h"
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTextEdit>

namespace {

enum class Especie { Nenhuma, Edit, Numerico, Combo, Memo };

Especie EspecieDe(const QWidget* w)
{
    if (qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QTextEdit*>(w)) return Especie::Memo;
    if (qobject_cast<const QComboBox*>(w)) return Especie::Combo;
    if (qobject_cast<const QSpinBox*>(w) || qobject_cast<const QDoubleSpinBox*>(w)) return Especie::Numerico;
    if (auto* b = qobject_cast<const TbsEdit*>(w))
        if (b->EditType() == TbsEdit::etInteger || b->EditType() == TbsEdit::etFloat) return Especie::Numerico;
    // Plain line edits count only when bound to a field.
    if (qobject_cast<const QLineEdit*>(w) && EhDataAware(w)) return Especie::Edit;
    return Especie::Nenhuma;
}

QString Texto(const QWidget* w)
{
    if (auto* t = qobject_cast<const QPlainTextEdit*>(w)) return t->toPlainText();
    if (auto* t = qobject_cast<const QTextEdit*>(w)) return t->toPlainText();
    if (auto* c = qobject_cast<const QComboBox*>(w)) return c->currentText();
    if (auto* s = qobject_cast<const QAbstractSpinBox*>(w)) return s->text();
    // A masked edit without a typed character is empty, whatever literals it shows.
    if (auto* e = qobject_cast<const QLineEdit*>(w)) return TextoEdicao(e);
    return {};
}

double Numero(const QWidget* w)
{
    if (auto* s = qobject_cast<const QSpinBox*>(w)) return s->value();
    if (auto* s = qobject_cast<const QDoubleSpinBox*>(w)) return s->value();
    if (auto* b = qobject_cast<const TbsEdit*>(w)) return b->GetValueFloat();
    return 0;
}

QString Rotulo(const QWidget* w)
{
    if (EhDataAware(w)) return RotuloCampo(w);
    const QString r = ExtraiCampo(Hint(w), 1, QStringLiteral(";"));
    return r.isEmpty() ? w->objectName() : r;
}

void TrazAba(QWidget* aba)
{
    if (!aba) return;
    for (QWidget* p = aba->parentWidget(); p; p = p->parentWidget())
        if (auto* t = qobject_cast<QTabWidget*>(p)) {
            if (t->indexOf(aba) >= 0) t->setCurrentWidget(aba);
            return;
        }
}

bool Falha(QWidget* w, const QString& mensagem)
{
    TfzForm::ExibeMensagem(mensagem, {Rotulo(w)});
    if (w->isEnabled() && w->focusPolicy() != Qt::NoFocus) w->setFocus();
    return true;
}

const QString kDeveConter = QStringLiteral("O campo \"%s\" deve conter valor!");
const QString kInvalido = QStringLiteral("O campo \"%s\" não contém valor válido!");

// What is wrong with a control whatever its Tag, or empty: the document its Hint
// names, on a filled text; a number below zero; a date nobody's working life
// holds (a year 0001 or 9999 typed by a slip), said with the dates taken.
QString Motivo(const QWidget* w, const TDataSource* fonte, Especie e, const QString& texto,
               const QString& mensagemCpf)
{
    if ((e == Especie::Edit || e == Especie::Numerico) && !texto.trimmed().isEmpty()) {
        const QString documento = DocumentoDoControle(w);
        if (!DocumentoValido(documento, texto)) return documento == QLatin1String("CPF") ? mensagemCpf : kInvalido;
    }
    if (e != Especie::Memo && NumeroNegativo(w, fonte)) return kInvalido;
    if (e == Especie::Edit) {
        const QDate d = DataDoControle(w, fonte);
        if (!d.isNull() && !DataAceitaNoControle(w, d)) return kInvalido + u' ' + TextoDatasAceitas();
    }
    return {};
}

int TagNormal(const QWidget* w)
{
    const int t = Tag(w);
    return t == -91 ? -1 : t == -92 ? -2 : t;
}

} // namespace

QString DocumentoDoControle(const QWidget* w)
{
    const QString hint = Hint(w).toUpper();
    if (hint.contains(QStringLiteral("CPF"))) return QStringLiteral("CPF");
    if (hint.contains(QStringLiteral("CNPJ"))) return QStringLiteral("CNPJ");
    const QString tipo = ExtraiCampo(hint, 3, QStringLiteral(";")).trimmed();
    if (tipo == QLatin1String("PIS") || tipo == QLatin1String("NIT") || tipo == QLatin1String("EMAIL")) return tipo;
    return {};
}

bool DocumentoValido(const QString& documento, const QString& texto)
{
    if (documento == QLatin1String("CPF")) return ValidaCPF(texto);
    if (documento == QLatin1String("CNPJ")) return ValidaCNPJ(texto);
    if (documento == QLatin1String("PIS") || documento == QLatin1String("NIT")) return ValidaPIS(texto);
    if (documento == QLatin1String("EMAIL")) return ValidaEmail(texto);
    return true;
}

bool NumeroNegativo(const QWidget* w, const TDataSource* fonte)
{
    // What a read-only control shows, the window computed: the user cannot mend it there.
    if (!w || !w->isEnabled()) return false;
    if (auto* e = qobject_cast<const QLineEdit*>(w); e && e->isReadOnly()) return false;
    if (auto* s = qobject_cast<const QAbstractSpinBox*>(w); s && s->isReadOnly()) return false;
    if (const TField* f = fonte ? fonte->CampoDe(w) : nullptr) {
        switch (f->DataType()) {
        case ftSmallint:
        case ftInteger:
        case ftLargeint:
        case ftFloat: return !f->IsNull() && f->AsFloat() < 0;
        default: return false;
        }
    }
    if (EspecieDe(w) != Especie::Numerico) return false;
    return Numero(w) < 0;
}

void AceitaPeriodoAberto(QWidget* w) { w->setProperty("lvPeriodoAberto", true); }

bool DataAceitaNoControle(const QWidget* w, const QDate& d)
{
    return DataAceita(d) || (d == QDate(9999, 12, 31) && w && w->property("lvPeriodoAberto").toBool());
}

QDate DataDoControle(const QWidget* w, const TDataSource* fonte)
{
    if (const TField* f = fonte ? fonte->CampoDe(w) : nullptr) {
        if ((f->DataType() != ftDate && f->DataType() != ftDateTime) || f->IsNull()) return {};
        return ParaQDate(f->AsDateTime());
    }
    if (auto* e = qobject_cast<const QDateTimeEdit*>(w)) return e->date();
    auto* b = qobject_cast<const TbsEdit*>(w);
    if (!b || b->EditType() != TbsEdit::etDate || b->text().trimmed().isEmpty()) return {};
    TDateTime d = 0;
    if (!TryStrToDate(b->text().trimmed(), d)) return {};
    return ParaQDate(d);
}

void LiberaControleAtivo(QWidget* janela, TDataSource* fonte)
{
    QWidget* f = janela->focusWidget();
    // A number being typed takes effect before anything reads it (or is refused,
    // the box back at the number it shows).
    if (auto* s = qobject_cast<TbsSpinEdit*>(f)) s->ConfirmaDigitado();
    // A value that does not convert keeps the focus where it was typed.
    if (fonte) fonte->UpdateRecord();
    f = janela->focusWidget();
    // Left now, a date that does not read would say so, and the checks after this
    // (TfzForm::DataValidate) would say it again: it keeps the focus, said once.
    if (auto* b = qobject_cast<TbsEdit*>(f); b && !b->TextoRecusado().isEmpty()) return;
    // The window itself takes the focus, as a form with no active control has it:
    // with the focus nowhere its short-cuts and Esc would stop answering.
    if (f && f != janela && janela->isAncestorOf(f)) janela->setFocus(Qt::OtherFocusReason);
}

bool ValidaConteiner(QWidget* janela, TDataSource* fonte, QWidget* conteiner, QWidget* aba)
{
    LiberaControleAtivo(janela, fonte);
    for (QWidget* w : conteiner->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const Especie e = EspecieDe(w);
        if (e == Especie::Nenhuma) continue;
        const int tag = TagNormal(w);
        if (tag < 0 && aba) TrazAba(aba);
        if (!w->isEnabled()) continue;
        const QString texto = Texto(w);
        if (tag == -1) {
            switch (e) {
            case Especie::Numerico:
                if (Numero(w) == 0) return Falha(w, kDeveConter);
                break;
            case Especie::Combo: {
                if (texto.trimmed().isEmpty()) return Falha(w, kDeveConter);
                auto* c = static_cast<QComboBox*>(w);
                if (c->findText(texto, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0) return Falha(w, kInvalido);
                break;
            }
            case Especie::Memo:
            case Especie::Edit:
                if (texto.trimmed().isEmpty()) return Falha(w, kDeveConter);
                break;
            case Especie::Nenhuma:
                break;
            }
        }
        const QString motivo = Motivo(w, fonte, e, texto, kInvalido);
        if (motivo.isEmpty()) continue;
        // Shown with its page, as a required control is.
        if (aba) TrazAba(aba);
        return Falha(w, motivo);
    }
    return false;
}

bool ValidaFormulario(QWidget* janela, TDataSource* fonte, QWidget* form, QTabWidget* paginas)
{
    LiberaControleAtivo(janela, fonte);
    for (QWidget* w : form->findChildren<QWidget*>()) {
        const Especie e = EspecieDe(w);
        // Numeric edits are looked at for a value below zero only.
        if (e == Especie::Nenhuma) continue;
        if (paginas) {
            const QString hint = Hint(w).toUpper();
            const qsizetype p = hint.indexOf(u'#');
            if (p >= 0 && p + 1 < hint.size() && hint[p + 1].isDigit()) {
                const int pagina = hint[p + 1].digitValue();
                if (pagina < paginas->count()) paginas->setCurrentIndex(pagina);
            }
        }
        if (!w->isEnabled()) continue;
        const int tag = TagNormal(w);
        const QString texto = Texto(w);
        if (tag == -1) {
            if (e == Especie::Combo) {
                if (texto.trimmed().isEmpty()) return Falha(w, kDeveConter);
                auto* c = static_cast<QComboBox*>(w);
                if (c->findText(texto, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0) return Falha(w, kInvalido);
            } else if (e == Especie::Memo) {
                if (texto.trimmed().isEmpty()) return Falha(w, kDeveConter);
            } else if (e == Especie::Edit) {
                if (texto.isEmpty()) return Falha(w, kDeveConter);
            }
        }
        const QString motivo = Motivo(w, fonte, e, texto, QStringLiteral("O campo \"%s\" não contém valor válido...!"));
        if (!motivo.isEmpty()) return Falha(w, motivo);
    }
    return false;
}
