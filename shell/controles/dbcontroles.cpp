/*
 * Ties Qt widgets and a table view to the fields and current row of a data set, in both
 * directions. Input in a bound control passes through AoEditar, which puts the data set in edit
 * state, and then Grava, which checks the value and writes the field. Signals of the data set come
 * back through Carrega, which fills the controls. Three marks keep the directions apart:
 * carregando while a control is being filled, modificado for input not yet written, prvEditando
 * for the binding whose own edit or write is running. The mask helpers tell typed characters from
 * literals and blanks.
 */
#include "shell/controles/dbcontroles.h"
#include "shell/controles/bsedit.h"
#include "shell/controles/bzdbgrid.h"
#include "core/base/mascaras.h"
#include "core/base/numeros.h"
#include "core/base/validacao.h"
#include "shell/controles/propriedades.h"
#include "platform/excecao.h"
#include "platform/seam.h"
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTableView>
#include <QTextEdit>
#include <memory>

// ---------------------------------------------------------------- masks

namespace {

// One entry per position of a Qt input mask: true where a character is typed,
// false for a literal. `branco` gets the mask's blank character.
QList<bool> PosicoesMascara(const QString& mascara, QChar& branco)
{
    // Mask characters that take a typed character; any other character that holds a position is a
    // literal.
    static const QString entradas = QStringLiteral("AaNnXx90DdHhBb#");
    // Case switches and reserved characters take no place in the displayed text, so they must add
    // no entry or every later index would be off.
    static const QString semPosicao = QStringLiteral("<>![]{}");
    QList<bool> r;
    branco = u' ';
    for (qsizetype i = 0; i < mascara.size(); ++i) {
        const QChar c = mascara.at(i);
        if (c == u'\\') {
            // An escaped character is one literal position, even if it looks like an entry
            // character; the extra step of i keeps it from being read again. A backslash at the
            // very end adds nothing.
            if (i + 1 < mascara.size()) r << false;
            ++i;
        } else if (c == u';') {
            // The character after the semicolon is the blank. "000.000.000-00;_" gives 14 entries,
            // false at 3, 7 and 11, with '_' as the blank; without a semicolon the blank stays a
            // space.
            if (i + 1 < mascara.size()) branco = mascara.at(i + 1);
            break;
        } else if (!semPosicao.contains(c)) {
            r << entradas.contains(c);
        }
    }
    return r;
}

// Where typing goes on in a masked edit: just after its last typed character, at
// its first position when nothing is typed.
int FimDigitado(const QLineEdit* edit)
{
    // With "123.___.___-__" shown, the last typed character is at 2, so fim becomes 3; position 3
    // is a literal, so the result is 4.
    QChar branco;
    const QList<bool> posicoes = PosicoesMascara(edit->inputMask(), branco);
    const QString exibido = edit->displayText();
    int fim = 0;
    for (qsizetype i = 0; i < exibido.size(); ++i)
        if ((i >= posicoes.size() || posicoes.at(i)) && exibido.at(i) != branco) fim = int(i) + 1;
    // On the next typed position, past the literals.
    while (fim < posicoes.size() && !posicoes.at(fim)) ++fim;
    return fim;
}

// A click beyond what is typed in a masked edit puts the cursor where typing goes
// on, not in the middle of the blanks: eleven digits typed after a click into an
// empty CPF's middle are the whole CPF, not its tail.
class TCursorMascara : public QObject {
public:
    // The edit is also the parent, so the filter is deleted together with it.
    explicit TCursorMascara(QLineEdit* e) : QObject(e), prvEdit(e) { e->installEventFilter(this); }

protected:
    bool eventFilter(QObject* o, QEvent* ev) override
    {
        // Acts on the release because the press has already placed the cursor. A selection made
        // with the mouse is left alone, since setting the cursor would drop it.
        if (o == prvEdit && ev->type() == QEvent::MouseButtonRelease && !prvEdit->inputMask().isEmpty() &&
            !prvEdit->hasSelectedText()) {
            const int fim = FimDigitado(prvEdit);
            // The cursor is moved back but not forward, so a click inside the typed part still
            // allows a correction there.
            if (prvEdit->cursorPosition() > fim) prvEdit->setCursorPosition(fim);
        }
        return false;
    }

private:
    QLineEdit* prvEdit;
};

} // namespace

void DefineMascara(QLineEdit* edit, const QString& nome)
{
    if (!edit) return;
    // Read before the property and the mask change: TextoEdicao interprets the content by the mask
    // and the literals rule in force, and both are about to be replaced.
    const QString valor = TextoEdicao(edit);
    const MascaraQt m = MascaraQtPorNome(nome);
    edit->setProperty("SalvaLiterais", m.salvaLiterais);
    edit->setInputMask(m.inputMask);
    edit->setText(valor);
    edit->setCursorPosition(0);
    // The property marks an edit that already has its cursor filter, so setting another mask later
    // does not install a second one.
    if (!edit->property("lvCursorMascara").toBool()) {
        edit->setProperty("lvCursorMascara", true);
        new TCursorMascara(edit);
    }
}

// The text of an edit as its field should receive it. An unmasked edit gives its text as it is; a
// masked one gives an empty string when nothing was typed, instead of the bare literals.
QString TextoEdicao(const QLineEdit* edit)
{
    if (!edit) return {};
    if (edit->inputMask().isEmpty()) return edit->text();
    QChar branco;
    const QList<bool> posicoes = PosicoesMascara(edit->inputMask(), branco);
    const QString exibido = edit->displayText();
    QString digitado;
    for (qsizetype i = 0; i < exibido.size(); ++i) {
        // Positions past the end of the list count as typed, so text is not lost if the display is
        // longer than the mask analysis.
        const bool entrada = i >= posicoes.size() || posicoes.at(i);
        if (entrada && exibido.at(i) != branco) digitado += exibido.at(i);
    }
    if (digitado.trimmed().isEmpty()) return {};
    // Literals are dropped when the property is present and false: "123.456.789-09" then gives
    // "12345678909". A mask set without DefineMascara has no such property and keeps its literals.
    const QVariant salva = edit->property("SalvaLiterais");
    return salva.isValid() && !salva.toBool() ? digitado : edit->text();
}

// ---------------------------------------------------------------- TModeloGrade

QVariant TModeloGrade::headerData(int secao, Qt::Orientation orientacao, int papel) const
{
    // Relies on the four roles having consecutive numbers from Nome to Visivel. Vertical headers
    // and other roles go on to the base class.
    if (orientacao == Qt::Horizontal && papel >= PapelCampo::Nome && papel <= PapelCampo::Visivel) {
        TField* f = CampoDaColuna(secao);
        if (!f) return {};
        switch (papel) {
        case PapelCampo::Nome: return f->FieldName();
        case PapelCampo::Tag: return f->Tag;
        case PapelCampo::Visivel: return f->Visible;
        case PapelCampo::Tipo:
            switch (f->DataType()) {
            case ftBoolean: return int(TTipoCampo::Booleano);
            case ftMemo: return int(TTipoCampo::Memo);
            case ftBlob: return int(TTipoCampo::Blob);
            // Numbers, dates and any other type not listed above are shown as text.
            default: return int(TTipoCampo::Texto);
            }
        }
    }
    return ModeloDataSet::headerData(secao, orientacao, papel);
}

// ---------------------------------------------------------------- TDataSource

struct TDataSource::Vinculo {
    // Becomes null by itself when the widget is destroyed without Desvincula; the binding then
    // stays in the list, and AoEditar, Grava and Carrega skip it.
    QPointer<QWidget> controle;
    QString campo;
    // The user changed the control and the field does not have the value yet.
    bool modificado = false;
    // Set while Carrega fills the control, because some widgets raise the same change signal for a
    // program's value as for the user's.
    bool carregando = false;
};

TDataSource::TDataSource(QObject* dono) : QObject(dono), prvModelo(new TModeloGrade(nullptr, this)) {}

TDataSource::~TDataSource()
{
    // The handlers of these signals walk the bindings, so they are cut before the bindings are
    // deleted.
    for (const auto& c : prvConexoes) disconnect(c);
    qDeleteAll(prvVinculos);
}

void TDataSource::SetDataSet(TDataSet* dataSet)
{
    if (prvDataSet == dataSet) return;
    // Cuts the old data set's signals; the connections of the controls stay, as they reach the
    // data set through prvDataSet at the time of use.
    for (const auto& c : prvConexoes) disconnect(c);
    prvConexoes.clear();
    prvDataSet = dataSet;
    prvModelo->SetDataSet(dataSet);
    Conecta();
    // With a null data set this empties the controls.
    RecarregaControles();
}

void TDataSource::Conecta()
{
    if (!prvDataSet) return;
    auto tudo = [this] { RecarregaControles(); };
    prvConexoes << connect(prvDataSet, &TDataSet::estruturaAlterada, this, tudo)
                << connect(prvDataSet, &TDataSet::linhasAlteradas, this, tudo)
                << connect(prvDataSet, &TDataSet::cursorMovido, this, tudo)
                << connect(prvDataSet, &TDataSet::estadoAlterado, this, tudo)
                << connect(prvDataSet, &TDataSet::linhaAlterada, this, [this](int linha) {
                       TDataSet* d = prvDataSet;
                       // Rows count from 0 and RecNo from 1, so row 4 is the current one when
                       // RecNo is 5. A negative row stands for the record being inserted.
                       const bool atual = d && (linha == d->RecNo() - 1 || (linha < 0 && d->State() == dsInsert));
                       if (!atual) return;
                       // A value set by the program shows at once; a control the user is
                       // still typing in keeps its text.
                       for (Vinculo* v : prvVinculos)
                           if (v != prvEditando && !v->modificado) Carrega(v);
                   });
}

void TDataSource::Vincula(QWidget* controle, const QString& campo)
{
    if (!controle) return;
    // Binding a control again replaces its former binding, so one change is not handled twice.
    Desvincula(controle);
    // Allocated on its own because the handlers below keep this pointer: it must stay valid while
    // the list grows, until Desvincula cuts them and deletes it.
    auto* v = new Vinculo{controle, campo};
    prvVinculos << v;
    controle->setProperty("DataField", campo);

    if (auto* e = qobject_cast<QLineEdit*>(controle)) {
        // textEdited is raised by typing and not by setText, so filling the edit does not come
        // back here.
        connect(e, &QLineEdit::textEdited, this, [this, v] { AoEditar(v); });
        connect(e, &QLineEdit::editingFinished, this, [this, v] { Grava(v); });
        // A refused value put back is what the field keeps.
        if (auto* b = qobject_cast<TbsEdit*>(e))
            connect(b, &TbsEdit::TextoRestaurado, this, [this, v] {
                AoEditar(v);
                Grava(v);
            });
        // A masked edit left half typed (or emptied) does not finish its editing.
        e->installEventFilter(this);
    } else if (auto* c = qobject_cast<QComboBox*>(controle)) {
        // Raised by the user's choice and not by setCurrentIndex; a choice is complete, so it is
        // written at once.
        connect(c, &QComboBox::activated, this, [this, v] {
            AoEditar(v);
            Grava(v);
        });
        if (QLineEdit* le = c->lineEdit()) {
            connect(le, &QLineEdit::textEdited, this, [this, v] { AoEditar(v); });
            connect(le, &QLineEdit::editingFinished, this, [this, v] { Grava(v); });
        }
    } else if (auto* t = qobject_cast<QPlainTextEdit*>(controle)) {
        // Also raised by setPlainText, which is why AoEditar looks at carregando. These editors
        // have no finished signal, so the write waits for the focus to leave, in eventFilter.
        connect(t, &QPlainTextEdit::textChanged, this, [this, v] { AoEditar(v); });
        t->installEventFilter(this);
    } else if (auto* t = qobject_cast<QTextEdit*>(controle)) {
        connect(t, &QTextEdit::textChanged, this, [this, v] { AoEditar(v); });
        t->installEventFilter(this);
    } else if (auto* s = qobject_cast<QSpinBox*>(controle)) {
        connect(s, &QSpinBox::valueChanged, this, [this, v] {
            AoEditar(v);
            Grava(v);
        });
    } else if (auto* s = qobject_cast<QDoubleSpinBox*>(controle)) {
        connect(s, &QDoubleSpinBox::valueChanged, this, [this, v] {
            AoEditar(v);
            Grava(v);
        });
    } else if (auto* k = qobject_cast<QCheckBox*>(controle)) {
        // clicked rather than toggled: setChecked in Carrega does not raise it.
        connect(k, &QCheckBox::clicked, this, [this, v] {
            AoEditar(v);
            Grava(v);
        });
    }
    Carrega(v);
}

void TDataSource::Desvincula(QWidget* controle)
{
    for (int i = 0; i < prvVinculos.size(); ++i)
        if (prvVinculos[i]->controle == controle) {
            // Cut before the delete below, since the handlers hold the binding's pointer.
            disconnect(controle, nullptr, this, nullptr);
            controle->removeEventFilter(this);
            // The inner line edit of an editable combo box is a sender of its own, which the
            // disconnect above does not cover.
            if (QComboBox* c = qobject_cast<QComboBox*>(controle); c && c->lineEdit())
                disconnect(c->lineEdit(), nullptr, this, nullptr);
            delete prvVinculos.takeAt(i);
            return;
        }
}

TDataSource::Vinculo* TDataSource::Procura(const QWidget* w) const
{
    for (Vinculo* v : prvVinculos)
        if (v->controle == w) return v;
    return nullptr;
}

bool TDataSource::Vinculado(const QWidget* controle) const { return Procura(controle) != nullptr; }

// Null when the control is not bound, there is no data set, or it has no field of that name.
TField* TDataSource::CampoDe(const QWidget* controle) const
{
    const Vinculo* v = Procura(controle);
    if (!v || !prvDataSet) return nullptr;
    return prvDataSet->FindField(v->campo);
}

bool TDataSource::PodeEditar(const Vinculo* v) const
{
    TDataSet* d = prvDataSet;
    if (!d || !d->Active()) return false;
    const TField* f = d->FindField(v->campo);
    if (!f || f->ReadOnly || f->FieldKind() != fkData) return false;
    // Outside edit and insert state the change is accepted only with prvAutoEdit, and AoEditar
    // then calls Edit.
    return d->State() == dsEdit || d->State() == dsInsert || prvAutoEdit;
}

void TDataSource::AoEditar(Vinculo* v)
{
    if (v->carregando || !v->controle) return;
    if (!PodeEditar(v)) {
        // A change that is not allowed is undone by showing the field's value again.
        Carrega(v);
        return;
    }
    TDataSet* d = prvDataSet;
    if (d->State() == dsBrowse) {
        // If Edit raises estadoAlterado, RecarregaControles would put the old value over what was
        // just typed; this binding is left out of it.
        prvEditando = v;
        try {
            d->Edit();
        } catch (...) {
            prvEditando = nullptr;
            // When the data set refuses to enter edit state, the control goes back to the field's
            // value and the caller gets the exception.
            Carrega(v);
            throw;
        }
        prvEditando = nullptr;
    }
    v->modificado = true;
}

// Writes a pending change to the field. With salvando false it runs as the user leaves the
// control, and a refusal is at most a message; with true it runs for UpdateRecord, and a refusal
// is an exception that stops the save.
void TDataSource::Grava(Vinculo* v, bool salvando)
{
    if (!v->modificado || !v->controle) return;
    TDataSet* d = prvDataSet;
    if (!d || (d->State() != dsEdit && d->State() != dsInsert)) {
        // Outside edit and insert there is nothing to write to. Dropping the mark lets later row
        // changes refresh this control again.
        v->modificado = false;
        return;
    }
    TField* f = d->FindField(v->campo);
    if (!f) return;
    QWidget* w = v->controle;
    auto* b = qobject_cast<TbsEdit*>(w);
    // A date, time or amount that does not read, or a number the column cannot hold,
    // stays unwritten and is said in the field's own words, once: a typed edit says
    // it as it is left, a save says it for the edit it stops at.
    if (const QString recusa = Recusa(v, f); !recusa.isEmpty()) {
        const bool numero = f->DataType() == ftSmallint || f->DataType() == ftInteger || f->DataType() == ftLargeint;
        // True for free text: the field holds no whole number and the control is not a typed edit
        // of another kind than etString.
        const bool texto = !numero && !(b && b->EditType() != TbsEdit::etString);
        if (b && !texto) {
            // The binding stays marked as modified, so a later save meets the refusal again.
            if (!salvando) return;
            if (b->EditType() != TbsEdit::etTime) b->Restaura();
            throw Exception(recusa);
        }
        // The number kept shows again; a long text stays, to be shortened.
        if (numero) Carrega(v);
        if (salvando) throw Exception(recusa);
        // The control may be destroyed while the message is open, so from here on it is reached
        // through a guarded pointer and the binding is not used.
        QPointer<QWidget> vivo(w);
        plat::seam().Mensagem({plat::TipoDialogo::Aviso, QString(), recusa, plat::mbOK, plat::mbOK});
        if (vivo && vivo->isVisible() && vivo->isEnabled()) {
            vivo->setFocus(Qt::OtherFocusReason);
            if (auto* e = qobject_cast<QLineEdit*>(vivo.data())) e->selectAll();
            else if (auto* c = qobject_cast<QComboBox*>(vivo.data()); c && c->lineEdit()) c->lineEdit()->selectAll();
        }
        return;
    }
    // Writing the field makes the data set announce the row; this control is
    // the source, not a reader.
    prvEditando = v;
    try {
        // Here the kind of the typed edit decides, not the field's type as in the refusal above.
        // An empty one clears the field instead of storing zero. Typed edits come first in this
        // chain because they are line edits too and would match the general case.
        const bool numero = b && (b->EditType() == TbsEdit::etFloat || b->EditType() == TbsEdit::etInteger);
        if (numero && b->text().trimmed().isEmpty()) f->Clear();
        else if (numero && b->EditType() == TbsEdit::etFloat) f->SetAsFloat(b->GetValueFloat());
        else if (numero) f->SetAsInteger(b->GetValueInteger());
        else if (b && b->EditType() == TbsEdit::etDate && !b->text().trimmed().isEmpty()) {
            // Typed as bare digits, a date is completed as leaving the field would.
            const QString padrao = b->DateBrFormat() ? QStringLiteral("dd/MM/yyyy") : b->DateFormat();
            QString data = TbsEdit::CompletaData(b->text(), padrao, ParaQDate(Date()));
            // Brings the separators to slashes: "05-03-2024" or "05.03.2024" becomes "05/03/2024".
            data.replace(u'.', u'/').replace(u'-', u'/');
            f->SetAsString(data);
        } else if (b && b->EditType() == TbsEdit::etTime && !b->text().trimmed().isEmpty())
            f->SetAsString(TbsEdit::CompletaHora(b->text(), b->TimeFull()));
        else if (auto* e = qobject_cast<QLineEdit*>(w); e && !e->inputMask().isEmpty() && TextoEdicao(e).isEmpty())
            f->Clear();   // a mask with nothing typed in it holds no value
        else if (auto* e = qobject_cast<QLineEdit*>(w)) f->SetAsString(TextoEdicao(e));
        else if (auto* c = qobject_cast<QComboBox*>(w)) f->SetAsString(c->currentText());
        else if (auto* t = qobject_cast<QPlainTextEdit*>(w)) f->SetAsString(t->toPlainText());
        else if (auto* t = qobject_cast<QTextEdit*>(w)) f->SetAsString(t->toPlainText());
        else if (auto* s = qobject_cast<QSpinBox*>(w)) f->SetValue(s->value());
        else if (auto* s = qobject_cast<QDoubleSpinBox*>(w)) f->SetValue(s->value());
        else if (auto* k = qobject_cast<QCheckBox*>(w)) {
            if (f->DataType() == ftBoolean) {
                f->SetAsBoolean(k->isChecked());
            } else {
                // A field that is not boolean stores one of two texts, taken from the control's
                // properties, or S and N when they are not set.
                const QVariant sim = k->property("ValueChecked"), nao = k->property("ValueUnchecked");
                f->SetAsString(k->isChecked() ? (sim.isValid() ? sim.toString() : QStringLiteral("S"))
                                              : (nao.isValid() ? nao.toString() : QStringLiteral("N")));
            }
        }
    } catch (...) {
        // modificado stays true after a failed write, so the value is tried again at the next
        // save.
        prvEditando = nullptr;
        throw;
    }
    prvEditando = nullptr;
    v->modificado = false;
}

namespace {

bool LimitesInteiros(const TField* f, qint64& minimo, qint64& maximo)
{
    // Accepts a null field, which Carrega passes when the data set is closed or lacks the field.
    return f && f->LimitesInteiros(minimo, maximo);
}

// The value a control hands its field, as text.
QString TextoDoControle(const QWidget* w)
{
    if (auto* e = qobject_cast<const QLineEdit*>(w)) return TextoEdicao(e);
    if (auto* c = qobject_cast<const QComboBox*>(w)) return c->currentText();
    if (auto* t = qobject_cast<const QPlainTextEdit*>(w)) return t->toPlainText();
    if (auto* t = qobject_cast<const QTextEdit*>(w)) return t->toPlainText();
    return {};
}

} // namespace

// The reason a control's value cannot be stored, or an empty string when it can. Typed edits judge
// their own text; other text controls are measured against the integer limits of the column or the
// length of a string field.
QString TDataSource::Recusa(const Vinculo* v, const TField* f) const
{
    const QWidget* w = v->controle;
    auto* b = qobject_cast<const TbsEdit*>(w);
    if (b && b->EditType() != TbsEdit::etString) return b->TextoRecusado();
    const bool texto = qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w) ||
                       qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QTextEdit*>(w);
    // Check boxes and spin boxes hold no free text, so they are not refused here.
    if (!texto) return {};
    qint64 minimo = 0, maximo = 0;
    if (LimitesInteiros(f, minimo, maximo)) return RecusaInteiro(TextoDoControle(w), RotuloDoControle(w), minimo, maximo);
    if (f->DataType() == ftString) return RecusaTextoLongo(RotuloDoControle(w), TextoDoControle(w).size(), f->Size());
    return {};
}

void TDataSource::Carrega(Vinculo* v)
{
    QWidget* w = v->controle;
    if (!w) return;
    TDataSet* d = prvDataSet;
    // A closed data set counts as having no field, so the control is emptied.
    TField* f = d && d->Active() ? d->FindField(v->campo) : nullptr;
    // A typed whole-number edit takes what its column holds.
    qint64 minimo = 0, maximo = 0;
    if (auto* b = qobject_cast<TbsEdit*>(w); b && b->EditType() == TbsEdit::etInteger && LimitesInteiros(f, minimo, maximo))
        b->DefineLimites(minimo, maximo);
    // A record being inserted counts as a row even in an empty data set. The reads of f below
    // depend on this being true, as it implies a field.
    const bool temLinha = f && (!d->IsEmpty() || d->State() == dsInsert);
    w->setProperty("DisplayLabel", f ? f->DisplayName() : QString());
    QString texto = temLinha ? f->AsString() : QString();
    // A decimal typed edit shows its value as it formats it on leaving.
    if (auto* b = qobject_cast<TbsEdit*>(w); b && b->EditType() == TbsEdit::etFloat && temLinha && !f->IsNull()) {
        QString padrao = QStringLiteral("#,##0");
        // A precision of 2 gives "#,##0.00"; 0 leaves "#,##0".
        if (b->EditPrecision() > 0) padrao += u'.' + QString(b->EditPrecision(), u'0');
        texto = FormatFloat(padrao, f->AsFloat());
    }
    v->carregando = true;
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        e->setText(texto);
        // Shows the beginning of a value longer than the edit.
        e->setCursorPosition(0);
    } else if (auto* c = qobject_cast<QComboBox*>(w)) {
        if (c->isEditable()) c->setEditText(texto);
        else c->setCurrentIndex(c->findText(texto, Qt::MatchExactly | Qt::MatchCaseSensitive));
    } else if (auto* t = qobject_cast<QPlainTextEdit*>(w)) {
        // Setting the same text again would lose the cursor position and the undo history.
        if (t->toPlainText() != texto) t->setPlainText(texto);
    } else if (auto* t = qobject_cast<QTextEdit*>(w)) {
        if (t->toPlainText() != texto) t->setPlainText(texto);
    } else if (auto* s = qobject_cast<QSpinBox*>(w)) {
        // A spin box cannot show null, so null and a missing row appear as 0.
        s->setValue(temLinha && !f->IsNull() ? f->AsInteger() : 0);
    } else if (auto* s = qobject_cast<QDoubleSpinBox*>(w)) {
        s->setValue(temLinha && !f->IsNull() ? f->AsFloat() : 0);
    } else if (auto* k = qobject_cast<QCheckBox*>(w)) {
        bool marcado = false;
        if (temLinha && f->DataType() == ftBoolean) {
            marcado = !f->IsNull() && f->AsBoolean();
        } else if (temLinha) {
            const QVariant sim = k->property("ValueChecked");
            // Compared exactly: any text other than the checked value, including an empty one,
            // shows unchecked.
            marcado = texto == (sim.isValid() ? sim.toString() : QStringLiteral("S"));
        }
        k->setChecked(marcado);
    }
    v->carregando = false;
    // The control now shows the field's value, so nothing is pending.
    v->modificado = false;
}

void TDataSource::RecarregaControles()
{
    // Unlike the row handler in Conecta, this does not spare modified controls: text not yet
    // written is replaced.
    for (Vinculo* v : prvVinculos)
        if (v != prvEditando) Carrega(v);
}

void TDataSource::UpdateRecord()
{
    // Goes in binding order. The first refusal throws, leaving the bindings after it unwritten and
    // still marked.
    for (Vinculo* v : prvVinculos) Grava(v, true);
}

bool TDataSource::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::FocusOut) {
        // Line edits without a mask write when their editing finishes.
        auto* le = qobject_cast<QLineEdit*>(o);
        // Masked edits and the multi-line editors are written here. If editingFinished has already
        // written a masked edit, modificado is false and Grava does nothing.
        if (!le || !le->inputMask().isEmpty())
            if (Vinculo* v = Procura(qobject_cast<QWidget*>(o))) Grava(v);
    }
    // The event is passed on, so the control still handles its own loss of focus.
    return QObject::eventFilter(o, e);
}

// Keeps the grid's current row and the data set's cursor together, both ways. Each call adds its
// connections, so it is called once per grid.
void TDataSource::LigaGrade(QTableView* grade)
{
    // Done before the connections because setModel gives the view a new selection model, the one
    // listened to below.
    if (grade->model() != prvModelo) grade->setModel(prvModelo);
    auto poeNaLinha = [this, grade](int linha) {
        if (linha < 0 || linha >= prvModelo->rowCount()) return;
        const QModelIndex atual = grade->currentIndex();
        // Ends the round trip: a move in the grid sets RecNo, whose signal comes back here and
        // finds the grid already on that row.
        if (atual.isValid() && atual.row() == linha) return;
        const int coluna = atual.isValid() ? atual.column() : 0;
        if (prvModelo->columnCount() == 0) return;
        grade->setCurrentIndex(prvModelo->index(linha, qMin(coluna, prvModelo->columnCount() - 1)));
    };
    connect(prvModelo, &ModeloDataSet::linhaAtualAlterada, grade, poeNaLinha);
    // A reopened data set leaves the grid on the column it was on.
    auto coluna = std::make_shared<int>(-1);
    // The current index is lost in the reset, so its column is kept beforehand, in a value both
    // handlers share after this method has returned.
    connect(prvModelo, &QAbstractItemModel::modelAboutToBeReset, grade,
            [grade, coluna] { *coluna = grade->currentIndex().column(); });
    connect(prvModelo, &QAbstractItemModel::modelReset, grade, [this, grade, coluna] {
        if (!prvDataSet || !prvDataSet->Active()) return;
        const int linha = prvDataSet->RecNo() - 1;
        if (linha < 0 || linha >= prvModelo->rowCount() || prvModelo->columnCount() == 0) return;
        // The new structure may have fewer columns: column 7 of a set that now has 5 becomes 4,
        // and -1, for no current cell, becomes 0.
        grade->setCurrentIndex(prvModelo->index(linha, qBound(0, *coluna, prvModelo->columnCount() - 1)));
    });
    connect(grade->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& atual) {
                TDataSet* d = prvDataSet;
                // While a record is being edited or inserted, a move in the grid does not move the
                // data set.
                if (!d || !d->Active() || d->State() != dsBrowse || !atual.isValid()) return;
                if (atual.row() != d->RecNo() - 1) d->SetRecNo(atual.row() + 1);
            });
    // The signals report later moves, so the starting row is set here.
    if (prvDataSet && prvDataSet->Active()) poeNaLinha(prvDataSet->RecNo() - 1);
}
