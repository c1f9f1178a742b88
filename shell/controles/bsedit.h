#pragma once
#include "core/base/datahora.h"
#include <QLineEdit>

// Single-line edit that knows the kind of value it holds. Dates and times are typed
// as bare digits and completed when the field is left; a date or time that does not
// read, a whole number's text that is not a whole number within its limits, or an
// amount's text that is no amount (LeValorDigitado: "1/1/24", "1.5.0", "1e3"),
// keeps the focus in the field with a message that names the field. A field bound
// to a column then shows what the column keeps (what it held before that typing,
// selected); any other keeps the text refused, to be mended there.
class TbsEdit : public QLineEdit {
    Q_OBJECT
public:
    enum TEditTypes { etString, etInteger, etFloat, etDate, etTime };
    enum TEditAlign { eaLeft, eaRight, eaCenter };

    explicit TbsEdit(QWidget* parent = nullptr);

    TEditTypes EditType() const { return prvEditType; }
    void SetEditType(TEditTypes t) { prvEditType = t; }
    TEditAlign EditAlign() const { return prvEditAlign; }
    void SetEditAlign(TEditAlign a);
    int EditPrecision() const { return prvEditPrecision; }
    void SetEditPrecision(int p) { prvEditPrecision = qMax(0, p); }
    bool EnterAsTab() const { return prvEnterAsTab; }
    void SetEnterAsTab(bool v) { prvEnterAsTab = v; }
    QColor ColorOnFocus() const { return prvColorOnFocus; }
    void SetColorOnFocus(const QColor& c) { prvColorOnFocus = c; }
    QColor ColorOnExit() const { return prvColorOnExit; }
    void SetColorOnExit(const QColor& c) { prvColorOnExit = c; }
    bool TimeFull() const { return prvTimeFull; }
    void SetTimeFull(bool v) { prvTimeFull = v; }
    bool ForcesDateTime() const { return prvForcesDateTime; }
    void SetForcesDateTime(bool v) { prvForcesDateTime = v; }
    QString DateFormat() const { return prvDateFormat; }
    void SetDateFormat(const QString& f);
    bool DateBrFormat() const { return prvDateBrFormat; }
    void SetDateBrFormat(bool v) { prvDateBrFormat = v; }
    bool UseTextAsDecimal() const { return prvUseTextAsDecimal; }
    void SetUseTextAsDecimal(bool v) { prvUseTextAsDecimal = v; }
    // The least and the greatest number a whole number's field takes (those of an
    // int unless set: a bound field sets its column's).
    qint64 Minimo() const { return prvMinimo; }
    qint64 Maximo() const { return prvMaximo; }
    void DefineLimites(qint64 minimo, qint64 maximo);

    int ValueInteger() const { return prvValueInteger; }
    void SetValueInteger(int v);
    double ValueFloat() const { return prvValueFloat; }
    void SetValueFloat(double v);
    QString ValueFloatStr() const { return prvValueFloatStr; }
    QString ValueDecimal() const { return prvValueDecimal; }
    TDateTime ValueDate() const { return prvValueDate; }
    void SetValueDate(TDateTime d);
    TDateTime ValueTime() const { return prvValueTime; }
    void SetValueTime(TDateTime t);

    // Readings of the current text.
    int GetValueInteger() const;
    double GetValueFloat() const;
    QString GetValueDecimal() const;
    QString GetValueFloatStr() const;

    // The message the field gives its text when it is left: a date or time that
    // does not read once completed, a whole-number field's text that is not a
    // whole number or lies beyond the limits, an amount's text that is no amount
    // (naming the field); empty when the text is taken.
    QString TextoRecusado() const;
    // Refuses what the user typed, for a check the window makes as the field is
    // left: the message, then the field back to what it held before that typing,
    // selected; called from OnExit, the focus stays in the field.
    void Recusa(const QString& mensagem);
    // The field back to what it held before the user's typing, selected, without a
    // word (a save that refuses the typed text says why).
    void Restaura();

    // The completions applied when the field is left; hoje gives month and year.
    static QString CompletaData(const QString& texto, const QString& padrao, const QDate& hoje);
    static QString CompletaHora(const QString& texto, bool completa);
    // A completed time as a day fraction; false for an hour above 23, minutes or
    // seconds above 59, or anything that is not a clock time.
    static bool LeHora(const QString& texto, TDateTime& t);
    // A trailing or inner "-" moved to the front: "12-" and "1-2" give "-12".
    static QString MoveSinal(const QString& texto);
    // The number readings: integer (LeInteiroDigitado; empty reads 0), real
    // (LeValorDigitado; empty reads 0), comma text and point text of the real.
    static bool LeInteiro(const QString& texto, int& v);
    static bool LeReal(const QString& texto, double& v);
    static QString TextoVirgula(const QString& texto, int precisao, bool* ok = nullptr);
    static QString TextoPonto(const QString& texto, int precisao, bool* ok = nullptr);

    // While OnExit runs for the focus leaving the field: false when it left for a
    // control the user chose (a click, a shortcut) or went back (Shift+Tab), so that
    // the exit leaves the focus where the user put it; true for the Tab key, and
    // when the exit is run by the program itself.
    bool SaiuAdiante() const { return prvMotivoSaida == Qt::TabFocusReason; }

signals:
    void OnEnter();
    void OnExit();
    void OnChange();
    // A refusal put back the text the field held before the user typed.
    void TextoRestaurado();

protected:
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void DoEnter();
    bool DoExit();
    void Change();
    void AtualizaReal();
    bool ValidaData();
    bool ValidaHora();
    // The text completed as leaving the control completes it, and whether that
    // reads as a date (or, for a time control, a time).
    bool LeDataHora(QString& completa, TDateTime& lido) const;
    void MudaFundo(const QColor& c);
    // Restaura for a field bound to a column; false for any other.
    bool RestauraSeVinculado();

    TEditTypes prvEditType = etString;
    TEditAlign prvEditAlign = eaLeft;
    int prvEditPrecision = 0;
    bool prvEnterAsTab = true;
    QColor prvColorOnFocus;
    QColor prvColorOnExit;
    bool prvTimeFull = false;
    bool prvForcesDateTime = false;
    QString prvDateFormat = QStringLiteral("dd/MM/yyyy");
    bool prvDateBrFormat = true;
    bool prvUseTextAsDecimal = true;

    int prvValueInteger = 0;
    double prvValueFloat = 0;
    QString prvValueFloatStr = QStringLiteral("0");
    QString prvValueDecimal = QStringLiteral("0,00");
    TDateTime prvValueDate = 0;
    TDateTime prvValueTime = 0;

    qint64 prvMinimo;
    qint64 prvMaximo;

    QColor prvCorCriacao;
    QString prvTextoEntrada;
    // The text before the user's typing began (set by the program, or left last),
    // which a refusal puts back; the text before the last change leads to it.
    QString prvTextoAntes;
    QString prvTextoAnterior;
    QString prvTextoAtual;
    bool prvDigitando = false;
    bool prvRecusado = false;
    bool prvSaindo = false;
    bool prvDentro = false;
    Qt::FocusReason prvMotivoSaida = Qt::TabFocusReason;
};

// What a whole-number field says of a text: not a whole number ("\"12a\" não é um
// número inteiro! Verifique o campo ..."), or one beyond the limits; empty when the
// field takes it (an empty text or a lone sign included).
QString RecusaInteiro(const QString& texto, const QString& rotulo, qint64 minimo, qint64 maximo);
// What an amount's field says of a text that is no amount (LeValorDigitado):
// "\"1/1/24\" não é um valor válido! Verifique o campo ..."; empty when it is one
// or empty.
QString RecusaValor(const QString& texto, const QString& rotulo);

// The width a line edit needs to show `amostra` whole with its current font, style
// and frame, margins included ("00/00/0000" for a date).
int LarguraParaTexto(const QLineEdit* e, const QString& amostra);
// Holds a line edit at that width, also after its font, style or frame change, so
// that a layout short of room cannot squeeze the value out of sight.
void FixaLarguraTexto(QLineEdit* e, const QString& amostra);
