/*
 * Keeps a table in memory with typed columns, a cursor, one row buffer for editing, sort keys and
 * a log of changes waiting to be applied. A TField holds no value of its own: reads ask its
 * TDataSet for the row in context, and writes go through AplicaValorCampo into the buffer, which
 * Post copies into the rows. Loading runs IniciaCarga, AdicionaLinha per row, then ConcluiCarga.
 * Changes go out through GravaMudanca, at once or, with CachedUpdates on, later in ApplyUpdates.
 * Bookmarks, the change log and sort ties rest on row ids, and prvRetomada with the two sets of
 * moved ids lets Next and Prior carry on when a post moves the row under the cursor.
 */
#include "dataset.h"
#include "core/base/numeros.h"
#include "core/base/validacao.h"
#include "platform/cp1252.h"
#include "platform/excecao.h"
#include <QCollator>
#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <algorithm>
#include <climits>
#include <cmath>

namespace {

QString NomeTipo(TFieldType t)
{
    switch (t) {
    case ftString: return QStringLiteral("texto");
    case ftSmallint: case ftInteger: case ftLargeint: return QStringLiteral("inteiro");
    case ftFloat: return QStringLiteral("número");
    case ftDate: return QStringLiteral("data");
    case ftTime: return QStringLiteral("hora");
    case ftDateTime: return QStringLiteral("data e hora");
    case ftMemo: return QStringLiteral("texto longo");
    case ftBlob: return QStringLiteral("binário");
    case ftBoolean: return QStringLiteral("lógico");
    default: return QStringLiteral("desconhecido");
    }
}

// Being noreturn, it lets the branches of Converte end here without a return value of their own.
[[noreturn]] void ErroConversao(const QString& texto, const TField& f)
{
    throw Exception(QStringLiteral("'%1' não é um valor válido para o campo %2 (%3).")
                        .arg(texto, f.DisplayName(), NomeTipo(f.DataType())));
}

// An invalid variant and a typed but null one both count as a database null, so null tests should
// come through here rather than use isNull or isValid alone.
bool EhNulo(const QVariant& v) { return !v.isValid() || v.isNull(); }

// Built once and shared, so that sorting the rows and searching them by bisection use the same
// text order. With numeric mode off, digits compare one by one and "10" comes before "9".
const QCollator& Colacao()
{
    static const QCollator c = [] {
        QCollator col(QLocale(QLocale::Portuguese, QLocale::Brazil));
        col.setNumericMode(false);
        return col;
    }();
    return c;
}

double ParteData(double d) { return std::trunc(d); }
// The sign is dropped because the fraction is a time of day on either side of day zero: -1.25 has
// day -1 and time 0.25.
double ParteHora(double d) { return std::fabs(d - std::trunc(d)); }

// The milliseconds are decoded but not printed, so a time read back from this text is cut to the
// whole second.
QString TextoHora(double d)
{
    int h = 0, m = 0, s = 0, ms = 0;
    DecodeTime(d, h, m, s, ms);
    return QStringLiteral("%1:%2:%3").arg(h, 2, 10, QChar(u'0')).arg(m, 2, 10, QChar(u'0'))
        .arg(s, 2, 10, QChar(u'0'));
}

// Takes "8:05" or "08:05:30" and fills in zero seconds when they are left out. The pattern lets
// through any two digits, so the range test below is what refuses "25:00". valor is written on
// success alone.
bool LeHora(const QString& texto, double& valor)
{
    static const QRegularExpression re(QStringLiteral("^(\\d{1,2}):(\\d{1,2})(?::(\\d{1,2}))?$"));
    const auto m = re.match(texto.trimmed());
    if (!m.hasMatch()) return false;
    const int h = m.captured(1).toInt(), mi = m.captured(2).toInt();
    const int s = m.captured(3).isEmpty() ? 0 : m.captured(3).toInt();
    if (h > 23 || mi > 59 || s > 59) return false;
    valor = EncodeTime(h, mi, s);
    return true;
}

// Splits at the first space: the left part must be a date and the rest a time. Without a space the
// text is read as a date alone, which means midnight.
bool LeDataHora(const QString& texto, double& valor)
{
    const QString t = texto.trimmed();
    const qsizetype esp = t.indexOf(u' ');
    TDateTime d = 0;
    if (esp < 0) return TryStrToDate(t, valor);
    if (!TryStrToDate(t.left(esp), d)) return false;
    double h = 0;
    if (!LeHora(t.mid(esp + 1), h)) return false;
    valor = d + h;
    return true;
}

bool LeDouble(const QString& texto, double& valor)
{
    const QString t = texto.trimmed();
    if (TryStrToFloat(t, valor)) return true;
    bool ok = false;
    // Text that TryStrToFloat refuses gets a second reading under the C locale, where the point is
    // the decimal mark.
    valor = QLocale::c().toDouble(t, &ok);
    return ok;
}

// Under the default rounding mode a tie goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
// Converte and AsLargeInt share it so that writing and reading a fraction round alike.
double ArredondaPar(double v) { return std::nearbyint(v); }

} // namespace

QString FloatParaTexto(double v)
{
    if (std::isnan(v)) return QStringLiteral("NAN");
    if (std::isinf(v)) return v > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    // Catches negative zero too, which would otherwise print with a minus sign.
    if (v == 0) return QStringLiteral("0");
    // Fifteen significant digits hide the binary noise of a double: 0.1 + 0.2 comes out as 0,3 and
    // not 0,30000000000000004.
    QString s = QString::number(v, 'g', 15);
    const qsizetype e = s.indexOf(u'e');
    // Rewrites the exponent without plus sign or leading zeros: "1e+20" becomes "1E20" and
    // "1.5e-07" becomes "1.5E-7", whose point then turns into a comma below.
    if (e >= 0) {
        QString mant = s.left(e), exp = s.mid(e + 1);
        bool neg = exp.startsWith(u'-');
        if (exp.startsWith(u'+') || neg) exp.remove(0, 1);
        while (exp.size() > 1 && exp.startsWith(u'0')) exp.remove(0, 1);
        s = mant + u'E' + (neg ? QStringLiteral("-") : QString()) + exp;
    }
    s.replace(u'.', u',');
    return s;
}

// ---------------------------------------------------------------- TField

TField::TField(TDataSet* dataSet, QString nome, TFieldType tipo, int tamanho, TFieldKind tipoCampo)
    : prvDataSet(dataSet), prvNome(std::move(nome)), prvTipo(tipo), prvTamanho(tamanho), prvKind(tipoCampo)
{
    Origin = prvNome;
    // Calculated values come from OnCalcFields and are not stored data, so the field starts with
    // no provider flags.
    if (prvKind == fkCalculated) ProviderFlags = 0;
}

// Returns false and leaves both arguments untouched for a type that is not an integer, so a caller
// must test the result or know the type beforehand.
bool TField::LimitesInteiros(qint64& minimo, qint64& maximo) const
{
    switch (prvTipo) {
    case ftSmallint: minimo = -32768; maximo = 32767; return true;
    case ftInteger: minimo = INT_MIN; maximo = INT_MAX; return true;
    case ftLargeint: minimo = LLONG_MIN; maximo = LLONG_MAX; return true;
    default: return false;
    }
}

bool TField::IsNumeric() const
{
    return prvTipo == ftSmallint || prvTipo == ftInteger || prvTipo == ftLargeint || prvTipo == ftFloat;
}

// Brings a value of any source type to the one form this field type stores: QString for text, int
// or qint64 for integers, double for floats and for dates and times, QByteArray for blobs, bool
// for logicals. Post and Procura compare variants with ==, which relies on both sides having that
// form. Null gives an invalid variant, and blank text does the same in the types that are neither
// text nor blob. A value that cannot be read throws.
QVariant TField::Converte(const QVariant& v) const
{
    if (EhNulo(v)) return {};
    const int tipoOrigem = v.metaType().id();
    const bool ehTexto = tipoOrigem == QMetaType::QString;
    switch (prvTipo) {
    case ftString:
    case ftMemo:
        if (tipoOrigem == QMetaType::Double) return FloatParaTexto(v.toDouble());
        if (tipoOrigem == QMetaType::QByteArray) return QString::fromLatin1(v.toByteArray());
        if (tipoOrigem == QMetaType::Bool) return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
        return v.toString();
    case ftSmallint:
    case ftInteger: {
        // A value the column cannot hold is refused, never cut to fit.
        qint64 minimo = 0, maximo = 0;
        LimitesInteiros(minimo, maximo);
        // Said as the field says it of a number typed beyond its limits.
        auto cabe = [&](qint64 n, const QString& texto) {
            // An empty answer means the number fits; otherwise the answer is the message to throw.
            // The text goes along so that the message can quote what was given rather than the
            // parsed number.
            const QString recusa = RecusaNumeroForaDosLimites(DisplayName(), texto, minimo, maximo);
            if (!recusa.isEmpty()) throw Exception(recusa);
            return int(n);
        };
        if (ehTexto) {
            const QString t = v.toString().trimmed();
            if (t.isEmpty()) return {};
            int n = 0;
            if (!TryStrToInt(t, n)) {
                // Digits alone, too many for an integer.
                static const QRegularExpression digitos(QStringLiteral("^-?[0-9]+$"));
                // The 0 only fills the argument, since a number this long has no int to pass; the
                // refusal is built from the text. Should none come back, ErroConversao still
                // rejects the value.
                if (digitos.match(t).hasMatch()) cabe(0, t);
                ErroConversao(t, *this);
            }
            return cabe(n, t);
        }
        if (tipoOrigem == QMetaType::Double || tipoOrigem == QMetaType::Float) {
            // Rounding comes before the range test, so for a smallint 32767.4 becomes 32767 and is
            // taken, while 32767.5 becomes 32768 and is refused.
            const double d = ArredondaPar(v.toDouble());
            // Written as a negated "inside the range" because comparisons with NaN are false: NaN
            // then lands in this branch instead of reaching the cast to int.
            if (!(d >= double(minimo) && d <= double(maximo))) {
                // The bound of 9e18 keeps the cast within qint64. Larger values, infinities and
                // NaN skip it and get the general conversion error.
                if (std::isfinite(d) && std::fabs(d) < 9e18) cabe(qint64(d), QString::number(qint64(d)));
                ErroConversao(FloatParaTexto(v.toDouble()), *this);
            }
            return int(d);
        }
        if (tipoOrigem == QMetaType::QDate) return int(DeQDate(v.toDate()));
        bool ok = false;
        const qlonglong n = v.toLongLong(&ok);
        if (!ok) ErroConversao(v.toString(), *this);
        return cabe(n, v.toString());
    }
    case ftLargeint: {
        if (ehTexto) {
            const QString t = v.toString().trimmed();
            if (t.isEmpty()) return {};
            bool ok = false;
            const qlonglong n = t.toLongLong(&ok);
            if (!ok) ErroConversao(t, *this);
            return qint64(n);
        }
        if (tipoOrigem == QMetaType::Double || tipoOrigem == QMetaType::Float)
            return qint64(ArredondaPar(v.toDouble()));
        bool ok = false;
        const qlonglong n = v.toLongLong(&ok);
        if (!ok) ErroConversao(v.toString(), *this);
        return qint64(n);
    }
    case ftFloat: {
        if (ehTexto) {
            const QString t = v.toString().trimmed();
            if (t.isEmpty()) return {};
            double d = 0;
            if (!LeDouble(t, d)) ErroConversao(t, *this);
            return d;
        }
        if (tipoOrigem == QMetaType::QDate) return DeQDate(v.toDate());
        if (tipoOrigem == QMetaType::QDateTime) return DeQDateTime(v.toDateTime());
        bool ok = false;
        const double d = v.toDouble(&ok);
        if (!ok) ErroConversao(v.toString(), *this);
        return d;
    }
    case ftDate:
    case ftTime:
    case ftDateTime: {
        double d = 0;
        if (ehTexto) {
            const QString t = v.toString().trimmed();
            if (t.isEmpty()) return {};
            // Text must match the field type: a time field reads a time alone, and a ftDateTime
            // field takes a date with or without a time.
            bool ok = prvTipo == ftTime ? LeHora(t, d) : prvTipo == ftDate ? TryStrToDate(t, d) : LeDataHora(t, d);
            if (!ok) ErroConversao(t, *this);
        } else if (tipoOrigem == QMetaType::QDate) {
            d = DeQDate(v.toDate());
        } else if (tipoOrigem == QMetaType::QDateTime) {
            d = DeQDateTime(v.toDateTime());
        } else if (tipoOrigem == QMetaType::QTime) {
            d = DeQTime(v.toTime());
        } else {
            bool ok = false;
            d = v.toDouble(&ok);
            if (!ok) ErroConversao(v.toString(), *this);
        }
        // Cuts the part the type does not hold, whatever the source was: 45000.75 is stored as
        // 45000 in a date field and as 0.75 in a time field. Without this, equal dates could
        // differ by a hidden time in Procura and in sorting.
        if (prvTipo == ftDate) d = ParteData(d);
        else if (prvTipo == ftTime) d = ParteHora(d);
        return d;
    }
    case ftBlob:
        if (tipoOrigem == QMetaType::QByteArray) return v.toByteArray();
        return v.toString().toLatin1();
    case ftBoolean:
        if (ehTexto) {
            const QString t = v.toString().trimmed().toUpper();
            if (t.isEmpty()) return {};
            // S and N are accepted beside T and F. Text outside these two lists is an error here,
            // whereas AsBoolean reads it as false.
            if (t == u"TRUE" || t == u"T" || t == u"S" || t == u"1") return true;
            if (t == u"FALSE" || t == u"F" || t == u"N" || t == u"0") return false;
            ErroConversao(v.toString(), *this);
        }
        return v.toBool();
    default:
        return v;
    }
}

// Gives the plain text of a stored value, without DisplayFormat. It expects the form Converte
// produces, such as a double for dates, and returns a null as empty text.
QString TField::Texto(const QVariant& v) const
{
    if (EhNulo(v)) return {};
    switch (prvTipo) {
    case ftString:
    case ftMemo: return v.toString();
    case ftSmallint:
    case ftInteger:
    case ftLargeint: return QString::number(v.toLongLong());
    case ftFloat: return FloatParaTexto(v.toDouble());
    case ftDate: return DateToStr(v.toDouble());
    case ftTime: return TextoHora(v.toDouble());
    case ftDateTime: {
        const double d = v.toDouble();
        QString s = DateToStr(d);
        // Midnight prints as the date alone, which LeDataHora reads back as the same moment.
        if (ParteHora(d) != 0) s += u' ' + TextoHora(d);
        return s;
    }
    case ftBlob: return QString::fromLatin1(v.toByteArray());
    case ftBoolean: return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    default: return v.toString();
    }
}

// DisplayFormat applies to numbers and to dates and times; other types ignore it. A blob shows a
// fixed mark instead of its bytes, and the rest falls back to Texto.
QString TField::TextoExibicao(const QVariant& v) const
{
    if (EhNulo(v)) return {};
    if (!DisplayFormat.isEmpty()) {
        if (IsNumeric()) return FormatFloat(DisplayFormat, v.toDouble());
        if (prvTipo == ftDate || prvTipo == ftTime || prvTipo == ftDateTime)
            return FormataData(v.toDouble(), DisplayFormat);
    }
    if (prvTipo == ftBlob) return QStringLiteral("(BLOB)");
    return Texto(v);
}

bool TField::IsNull() const { return EhNulo(Value()); }

// Reads from whichever row Contexto selects, so the same call gives the calculated row, the edit
// buffer or the stored row depending on the moment. With no row in context the value is null, not
// an error.
QVariant TField::Value() const
{
    const QVector<QVariant>* c = prvDataSet->Contexto();
    if (!c || prvIndice >= c->size()) return {};
    return c->at(prvIndice);
}

// While editing, this is the value the row had when Edit began; while inserting it is null, as
// prvOriginal is then an empty row. In browse state old and current are the same.
QVariant TField::OldValue() const
{
    if (prvDataSet->prvEstado == dsEdit || prvDataSet->prvEstado == dsInsert)
        return prvIndice < prvDataSet->prvOriginal.size() ? prvDataSet->prvOriginal.at(prvIndice) : QVariant();
    return Value();
}

QString TField::AsString() const { return Texto(Value()); }

int TField::AsInteger() const { return int(AsLargeInt()); }

// A null reads as 0, so callers that must tell the two apart have to ask IsNull. Text that is not
// a whole number throws instead of giving 0.
qint64 TField::AsLargeInt() const
{
    const QVariant v = Value();
    if (EhNulo(v)) return 0;
    switch (prvTipo) {
    case ftString:
    case ftMemo: {
        const QString t = v.toString().trimmed();
        bool ok = false;
        const qlonglong n = t.toLongLong(&ok);
        if (!ok) throw Exception(QStringLiteral("'%1' não é um valor inteiro válido.").arg(t));
        return n;
    }
    case ftFloat: return qint64(ArredondaPar(v.toDouble()));
    case ftDate:
    case ftDateTime:
    // Drops the time and keeps the day number; a pure time therefore gives 0.
    case ftTime: return qint64(std::trunc(v.toDouble()));
    case ftBoolean: return v.toBool() ? 1 : 0;
    case ftBlob: throw Exception(QStringLiteral("O campo %1 não pode ser lido como inteiro.").arg(DisplayName()));
    default: return v.toLongLong();
    }
}

double TField::AsFloat() const
{
    const QVariant v = Value();
    if (EhNulo(v)) return 0;
    switch (prvTipo) {
    case ftString:
    case ftMemo: {
        double d = 0;
        if (!LeDouble(v.toString(), d))
            throw Exception(QStringLiteral("'%1' não é um valor numérico válido.").arg(v.toString().trimmed()));
        return d;
    }
    case ftBoolean: return v.toBool() ? 1 : 0;
    case ftBlob: throw Exception(QStringLiteral("O campo %1 não pode ser lido como número.").arg(DisplayName()));
    default: return v.toDouble();
    }
}

// Text is parsed as a date with optional time. Other types go through AsFloat, since dates are
// stored as doubles counting days, and so inherit its rules for nulls and blobs.
TDateTime TField::AsDateTime() const
{
    const QVariant v = Value();
    if (EhNulo(v)) return 0;
    if (prvTipo == ftString || prvTipo == ftMemo) {
        double d = 0;
        if (!LeDataHora(v.toString(), d))
            throw Exception(QStringLiteral("'%1' não é uma data válida.").arg(v.toString().trimmed()));
        return d;
    }
    return AsFloat();
}

// Text is true for the same words Converte accepts as true; any other text is false without an
// error.
bool TField::AsBoolean() const
{
    const QVariant v = Value();
    if (EhNulo(v)) return false;
    if (prvTipo == ftString || prvTipo == ftMemo) {
        const QString t = v.toString().trimmed().toUpper();
        return t == u"TRUE" || t == u"T" || t == u"S" || t == u"1";
    }
    // Tested as a double because going through an integer would turn 0.4 into 0 and so into false.
    if (prvTipo == ftFloat) return v.toDouble() != 0;
    return v.toLongLong() != 0 || (v.metaType().id() == QMetaType::Bool && v.toBool());
}

// Text leaves as CP1252 bytes, the encoding SetAsBytes reads, so a text field keeps its characters
// when saved to a file and loaded again, as far as that code page has them.
QByteArray TField::AsBytes() const
{
    const QVariant v = Value();
    if (EhNulo(v)) return {};
    if (prvTipo == ftBlob) return v.toByteArray();
    if (prvTipo == ftString || prvTipo == ftMemo) return ParaCp1252(v.toString());
    return AsString().toLatin1();
}

QString TField::DisplayText() const { return TextoExibicao(Value()); }

// Goes past Converte, as a null needs no conversion, but still meets the state and read-only
// checks of AplicaValorCampo.
void TField::Clear() { prvDataSet->AplicaValorCampo(this, QVariant()); }
void TField::SetValue(const QVariant& v) { prvDataSet->AplicaValorCampo(this, Converte(v)); }
void TField::SetAsString(const QString& v)
{
    // An empty text is a null in every type but text.
    if ((prvTipo == ftString || prvTipo == ftMemo)) prvDataSet->AplicaValorCampo(this, v);
    else SetValue(v);
}
void TField::SetAsInteger(int v) { SetValue(v); }
void TField::SetAsLargeInt(qint64 v) { SetValue(QVariant::fromValue<qint64>(v)); }
void TField::SetAsFloat(double v) { SetValue(v); }
void TField::SetAsDateTime(TDateTime v)
{
    if (prvTipo == ftString || prvTipo == ftMemo) {
        const double h = ParteHora(v);
        // Builds the same text Texto gives for a date and time, leaving the time out at midnight,
        // so that AsDateTime can parse it back.
        SetValue(h != 0 ? DateToStr(v) + u' ' + TextoHora(v) : DateToStr(v));
    } else {
        SetValue(v);
    }
}
void TField::SetAsBoolean(bool v) { SetValue(v); }
void TField::SetAsBytes(const QByteArray& v)
{
    // Bytes are decoded before Converte sees them, because Converte reads raw bytes as Latin-1 and
    // would turn the CP1252 euro sign, byte 0x80, into a control character.
    if (prvTipo == ftString || prvTipo == ftMemo) SetValue(DeCp1252(v));
    else SetValue(v);
}

// The data set must be in edit or insert state, as for any other write. The file is read whole
// into memory before the field changes.
void TField::LoadFromFile(const QString& arquivo)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly))
        throw Exception(QStringLiteral("Não foi possível abrir o arquivo %1!").arg(arquivo));
    SetAsBytes(f.readAll());
}

// A null field writes an empty file. An existing file is truncated on opening, and a write that
// stores fewer bytes than asked is reported as a failure.
void TField::SaveToFile(const QString& arquivo) const
{
    QFile f(arquivo);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw Exception(QStringLiteral("Não foi possível gravar o arquivo %1!").arg(arquivo));
    const QByteArray b = AsBytes();
    if (f.write(b) != b.size())
        throw Exception(QStringLiteral("Não foi possível gravar o arquivo %1!").arg(arquivo));
}

// ---------------------------------------------------------------- TDataSet

TDataSet::TDataSet(QObject* dono) : QObject(dono) {}
TDataSet::~TDataSet() = default;

// Refused while open because the loaded rows were sized for the present fields. The data set owns
// the field; the returned pointer stays good as more fields are added, until LimpaCampos or the
// end of the data set.
TField* TDataSet::AddField(const QString& nome, TFieldType tipo, int tamanho, TFieldKind tipoCampo)
{
    if (Active())
        throw Exception(QStringLiteral("Não é possível incluir o campo %1 com o conjunto de dados aberto.").arg(nome));
    if (FindField(nome))
        throw Exception(QStringLiteral("Campo %1 duplicado.").arg(nome));
    auto f = std::make_unique<TField>(this, nome, tipo, tamanho, tipoCampo);
    // The index is the position both in prvCampos and in the value vector of a row, so fields must
    // keep the order in which they were added.
    f->prvIndice = int(prvCampos.size());
    prvPorNome.insert(nome.toUpper(), f->prvIndice);
    prvCampos.push_back(std::move(f));
    return prvCampos.back().get();
}

// Ignores case and outer spaces, and returns nullptr for an unknown name; FieldByName throws
// instead.
TField* TDataSet::FindField(const QString& nome) const
{
    const auto it = prvPorNome.constFind(nome.trimmed().toUpper());
    return it == prvPorNome.cend() ? nullptr : prvCampos[size_t(*it)].get();
}

TField* TDataSet::FieldByName(const QString& nome) const
{
    TField* f = FindField(nome);
    if (!f) throw Exception(QStringLiteral("Campo '%1' não encontrado.").arg(nome));
    return f;
}

QStringList TDataSet::FieldNames() const
{
    QStringList l;
    for (const auto& f : prvCampos) l << f->FieldName();
    return l;
}

// The sort keys go too, as they hold field positions. Field pointers handed out earlier become
// dangling here. The index text in prvIndice stays, and Reindexa resolves it again against the new
// fields.
void TDataSet::LimpaCampos()
{
    prvCampos.clear();
    prvPorNome.clear();
    prvChavesIndice.clear();
}

void TDataSet::ExigeAtivo() const
{
    if (!Active()) throw Exception(QStringLiteral("O conjunto de dados não está aberto."));
}

void TDataSet::ExigeEdicao() const
{
    if (prvEstado != dsEdit && prvEstado != dsInsert)
        throw Exception(QStringLiteral("O conjunto de dados não está em modo de edição ou inclusão."));
}

// Picks the row that field reads refer to. A row being calculated comes first, so OnCalcFields
// sees its own row even in the middle of a load or an edit; then comes the edit buffer, then the
// stored row under the cursor. The pointer into prvLinhas holds only until the rows next change.
const QVector<QVariant>* TDataSet::Contexto() const
{
    if (prvCalculo) return prvCalculo;
    if (prvEstado == dsEdit || prvEstado == dsInsert) return &prvBuffer;
    if (prvAtual >= 0 && prvAtual < int(prvLinhas.size())) return &prvLinhas[size_t(prvAtual)].v;
    return nullptr;
}

QVector<QVariant>* TDataSet::ContextoEscrita() { return const_cast<QVector<QVariant>*>(Contexto()); }

// All field writes end here. During a calculation they go straight into the row being calculated,
// and just calculated fields may be set; otherwise they go to the buffer and need edit or insert
// state.
void TDataSet::AplicaValorCampo(TField* f, const QVariant& v)
{
    if (prvCalculo) {
        if (f->FieldKind() != fkCalculated)
            throw Exception(QStringLiteral("O campo %1 não pode ser alterado no cálculo.").arg(f->DisplayName()));
        (*prvCalculo)[f->Index()] = v;
        // Leaves before the recalculation and the notices below; calling CalculaCampos from inside
        // OnCalcFields would recurse without end.
        return;
    }
    ExigeAtivo();
    ExigeEdicao();
    if (f->ReadOnly)
        throw Exception(QStringLiteral("O campo %1 não pode ser alterado.").arg(f->DisplayName()));
    prvBuffer[f->Index()] = v;
    // Writing a calculated field does not mark the row as modified, so CheckBrowseMode does not
    // post a row for that alone.
    if (f->FieldKind() == fkData) {
        prvModificado = true;
        CalculaCampos(prvBuffer);
    }
    // An inserted row has no position in prvLinhas until Post, so -1 is sent in place of a row
    // number.
    if (prvEstado == dsEdit) Notifica(1, prvAtual);
    else if (prvEstado == dsInsert) Notifica(1, -1);
}

QVector<QVariant> TDataSet::LinhaNula() const { return QVector<QVariant>(FieldCount()); }

// Points prvCalculo at the given row, which makes Contexto and AplicaValorCampo work on it, and
// runs the handler. It does nothing without a handler or without calculated fields.
void TDataSet::CalculaCampos(QVector<QVariant>& linha)
{
    if (!OnCalcFields) return;
    bool temCalculado = false;
    // Cleared first, so a field the handler leaves alone ends up null instead of keeping the
    // result of an earlier calculation.
    for (const auto& f : prvCampos)
        if (f->FieldKind() == fkCalculated) { linha[f->Index()] = QVariant(); temCalculado = true; }
    if (!temCalculado) return;
    QVector<QVariant>* anterior = prvCalculo;
    prvCalculo = &linha;
    try {
        OnCalcFields(this);
    } catch (...) {
        // The pointer must be put back on failure as well. Left in place, later reads and writes
        // would go to a row that may no longer exist.
        prvCalculo = anterior;
        throw;
    }
    prvCalculo = anterior;
}

// The tipo codes are 0 for structure, 1 for one row, 2 for all rows, 3 for the cursor and any
// other for the state. While controls are disabled nothing is sent or queued; a single flag
// remembers that something happened.
void TDataSet::Notifica(int tipo, int linha)
{
    if (prvControlesDesligados > 0) {
        prvPendenteNotificacao = true;
        return;
    }
    switch (tipo) {
    case 0: emit estruturaAlterada(); break;
    case 1: emit linhaAlterada(linha); break;
    case 2: emit linhasAlteradas(); break;
    case 3: emit cursorMovido(linha); break;
    default: emit estadoAlterado(); break;
    }
}

void TDataSet::EnableControls()
{
    // Disabling nests, and just the call that brings the count to zero sends anything. The notices
    // held back are not replayed: one structure notice and one cursor notice stand for them all.
    // An extra call with the count at zero does nothing.
    if (prvControlesDesligados > 0 && --prvControlesDesligados == 0 && prvPendenteNotificacao) {
        prvPendenteNotificacao = false;
        emit estruturaAlterada();
        emit cursorMovido(prvAtual);
    }
}

void TDataSet::Open()
{
    if (Active()) return;
    CreateDataSet();
}

// BeforeClose still sees the rows and an open edit. After it, an unposted buffer and the changes
// not yet applied are dropped without being written. The fields stay, so the data set can be
// opened again.
void TDataSet::Close()
{
    if (!Active()) return;
    if (BeforeClose) BeforeClose(this);
    prvLinhas.clear();
    prvMudancas.clear();
    EsquecePasseio();
    prvEstado = dsInactive;
    prvAtual = -1;
    prvEof = prvBof = true;
    prvBuffer.clear();
    prvOriginal.clear();
    prvModificado = false;
    Notifica(0);
}

void TDataSet::CreateDataSet()
{
    if (prvCampos.empty())
        throw Exception(QStringLiteral("O conjunto de dados não tem campos definidos."));
    IniciaCarga();
    ConcluiCarga();
}

// Starts a load by emptying everything except the fields, the index text and the id counter. The
// state stays inactive until ConcluiCarga, which has to follow the last AdicionaLinha.
void TDataSet::IniciaCarga()
{
    prvLinhas.clear();
    prvMudancas.clear();
    EsquecePasseio();
    prvEstado = dsInactive;
    prvAtual = -1;
    prvEof = prvBof = true;
    prvBuffer.clear();
    prvOriginal.clear();
    prvModificado = false;
}

// Takes over the values as they are, without Converte, so the caller must pass them in the stored
// form of the fields. Missing values become null and surplus ones are cut. Rows are not sorted
// here; rising ids record the order of arrival, which later settles equal keys.
void TDataSet::AdicionaLinha(QVector<QVariant>&& valores)
{
    valores.resize(FieldCount());
    CalculaCampos(valores);
    prvLinhas.push_back(Linha{prvProximoId++, std::move(valores)});
}

void TDataSet::ConcluiCarga()
{
    prvEstado = dsBrowse;
    // Runs while the cursor is still -1, so Reindexa has no row to follow; the cursor is then set
    // to the first row of the sorted order and not to the first one loaded.
    Reindexa();
    prvAtual = prvLinhas.empty() ? -1 : 0;
    prvBof = true;
    prvEof = prvLinhas.empty();
    if (AfterOpen) AfterOpen(this);
    Notifica(0);
    Notifica(3, prvAtual);
}

// Throws away the rows and the change log alike, so these removals are not recorded as deletions
// and GravaMudanca does not hear of them.
void TDataSet::EmptyDataSet()
{
    ExigeAtivo();
    if (prvEstado != dsBrowse) Cancel();
    prvLinhas.clear();
    prvMudancas.clear();
    EsquecePasseio();
    prvAtual = -1;
    prvEof = prvBof = true;
    Notifica(0);
}

// Runs AfterScroll even when the index is unchanged, which Delete relies on. The notice sends
// prvAtual and not indice, because the handler may have moved the cursor again.
void TDataSet::MoveCursor(int indice)
{
    prvAtual = indice;
    if (AfterScroll) AfterScroll(this);
    Notifica(3, prvAtual);
}

void TDataSet::SetRecNo(int n)
{
    ExigeAtivo();
    // Comes before the count is read, since a pending edit may be posted here and add or move
    // rows.
    CheckBrowseMode();
    if (prvLinhas.empty()) return;
    // Record numbers start at 1: with 10 rows, 99 becomes 10 and the cursor goes to index 9. The
    // empty case has to leave earlier, as std::clamp needs a lower bound no greater than the
    // upper.
    n = std::clamp(n, 1, RecordCount());
    EsquecePasseio();
    prvEof = prvBof = false;
    MoveCursor(n - 1);
}

void TDataSet::First()
{
    ExigeAtivo();
    CheckBrowseMode();
    EsquecePasseio();
    prvBof = true;
    prvEof = prvLinhas.empty();
    MoveCursor(prvLinhas.empty() ? -1 : 0);
}

void TDataSet::Last()
{
    ExigeAtivo();
    CheckBrowseMode();
    EsquecePasseio();
    prvEof = true;
    prvBof = prvLinhas.empty();
    MoveCursor(RecordCount() - 1);
}

// Normally steps to the next index. If a post has just moved the current row, the walk resumes at
// the row that followed its old place, and rows already visited that were moved ahead are skipped.
// With A, B, C and A edited so that it sorts last, the order is B, C, A: Next gives B, then C,
// then skips A and reports the end.
void TDataSet::Next()
{
    ExigeAtivo();
    CheckBrowseMode();
    const int n = RecordCount();
    int i = prvAtual + 1;
    // No remembered follower means the moved row had been the last one, so the walk is over.
    if (prvRetomada.ativa) i = prvRetomada.seguinte ? PosicaoDe(*prvRetomada.seguinte) : n;
    prvRetomada = {};
    // Rows met earlier in the walk and moved ahead of it by their post.
    while (i < n && prvMovidasAdiante.remove(prvLinhas[size_t(i)].id)) ++i;
    if (i >= n) {
        prvEof = true;
        // At the end the cursor rests on the last row, which may be a skipped one; AfterScroll
        // runs only if that is a real move.
        if (n > 0 && prvAtual != n - 1) MoveCursor(n - 1);
        return;
    }
    prvBof = false;
    prvEof = false;
    MoveCursor(i);
}

// The mirror of Next: it resumes at the row that stood before the old place, skips rows moved
// behind the walk, and on reaching the start leaves the cursor on row 0 with prvBof set.
void TDataSet::Prior()
{
    ExigeAtivo();
    CheckBrowseMode();
    int i = prvAtual - 1;
    if (prvRetomada.ativa) i = prvRetomada.anterior ? PosicaoDe(*prvRetomada.anterior) : -1;
    prvRetomada = {};
    while (i >= 0 && prvMovidasAtras.remove(prvLinhas[size_t(i)].id)) --i;
    if (i < 0) {
        prvBof = true;
        if (!prvLinhas.empty() && prvAtual != 0) MoveCursor(0);
        return;
    }
    prvBof = false;
    prvEof = false;
    MoveCursor(i);
}

// Returns the rows really travelled, negative when going back. From the first of 3 rows, MoveBy(5)
// moves twice, the third step just sets the end flag, and the result is 2.
int TDataSet::MoveBy(int n)
{
    int movidos = 0;
    while (n > 0 && !Eof()) {
        const int antes = prvAtual;
        Next();
        if (prvAtual != antes) ++movidos;
        --n;
    }
    while (n < 0 && !Bof()) {
        const int antes = prvAtual;
        Prior();
        if (prvAtual != antes) --movidos;
        ++n;
    }
    return movidos;
}

// Called before the cursor moves or a new row starts. A modified row is posted, and if Post throws
// the move is given up with the edit still open; an untouched edit or insert is silently dropped.
void TDataSet::CheckBrowseMode()
{
    if (prvEstado == dsEdit || prvEstado == dsInsert) {
        if (prvModificado) Post();
        else Cancel();
    }
}

void TDataSet::Append()
{
    ExigeAtivo();
    CheckBrowseMode();
    if (BeforeInsert) BeforeInsert(this);
    // Kept so that Cancel can bring the cursor back, since the new row lives in prvBuffer alone
    // until Post.
    prvAtualAntesInsercao = prvAtual;
    prvPosicaoInsercao = RecordCount();
    prvBuffer = LinhaNula();
    prvOriginal = prvBuffer;
    prvEstado = dsInsert;
    // Reset before OnNewRecord, so default values that handler writes to data fields count as a
    // change, and moving away then posts the row.
    prvModificado = false;
    if (OnNewRecord) OnNewRecord(this);
    CalculaCampos(prvBuffer);
    Notifica(4);
}

void TDataSet::Insert()
{
    ExigeAtivo();
    CheckBrowseMode();
    if (BeforeInsert) BeforeInsert(this);
    prvAtualAntesInsercao = prvAtual;
    // The new row is to take the current row's place, or position 0 in an empty data set. Post
    // uses this position just when there are no sort keys.
    prvPosicaoInsercao = std::max(prvAtual, 0);
    prvBuffer = LinhaNula();
    prvOriginal = prvBuffer;
    prvEstado = dsInsert;
    prvModificado = false;
    if (OnNewRecord) OnNewRecord(this);
    CalculaCampos(prvBuffer);
    Notifica(4);
}

void TDataSet::Edit()
{
    ExigeAtivo();
    if (prvEstado == dsEdit || prvEstado == dsInsert) return;
    // With no row to edit, Edit turns into an Append, so the state afterwards may be dsInsert.
    if (prvLinhas.empty()) {
        Append();
        return;
    }
    if (BeforeEdit) BeforeEdit(this);
    prvBuffer = prvLinhas[size_t(prvAtual)].v;
    // Stays as it was during the edit: Post compares against it, OldValue reads it and the change
    // log keeps it as the original row.
    prvOriginal = prvBuffer;
    prvEstado = dsEdit;
    prvModificado = false;
    Notifica(4);
}

// Keeps at most one entry per row, holding the net change since the last apply. Edits after an
// insert leave the insert as it is, because ApplyUpdates sends the row's present values anyway.
void TDataSet::RegistraMudanca(TipoMudanca tipo, TBookmark id, const QVector<QVariant>& originais, int pos)
{
    auto it = std::find_if(prvMudancas.begin(), prvMudancas.end(), [id](const Mudanca& m) { return m.id == id; });
    if (tipo == TipoMudanca::Insercao) {
        prvMudancas.push_back(Mudanca{tipo, id, {}, pos});
    } else if (tipo == TipoMudanca::Alteracao) {
        // A second edit adds nothing, so the originals remain those from before the first edit,
        // which CancelUpdates has to restore.
        if (it == prvMudancas.end()) prvMudancas.push_back(Mudanca{tipo, id, originais, pos});
    } else {
        if (it != prvMudancas.end() && it->tipo == TipoMudanca::Insercao) {
            // A row inserted and deleted before any apply was never written out, so nothing is
            // left to send.
            prvMudancas.erase(it);
        } else if (it != prvMudancas.end()) {
            // The entry turns into a deletion but keeps its first originals, the values last known
            // outside.
            it->tipo = TipoMudanca::Exclusao;
            it->posicao = pos;
        } else {
            prvMudancas.push_back(Mudanca{tipo, id, originais, pos});
        }
    }
}

// Does nothing here. Callers pass the new values and then the old ones, leaving the new ones empty
// for a deletion and the old ones empty for an insertion.
void TDataSet::GravaMudanca(TipoMudanca, const QVector<QVariant>&, const QVector<QVariant>&) {}

// BeforePost comes first so that it can still fill in values, which are then checked, recalculated
// and written. A failure in any of these steps leaves the state and the buffer as they were, and
// the user can correct the row or cancel.
void TDataSet::Post()
{
    ExigeAtivo();
    if (prvEstado != dsEdit && prvEstado != dsInsert) return;
    if (BeforePost) BeforePost(this);
    if (CheckRequired) {
        for (const auto& f : prvCampos)
            if (f->FieldKind() == fkData && f->Required && EhNulo(prvBuffer[f->Index()]))
                throw Exception(QStringLiteral("O campo '%1' deve ser preenchido.").arg(f->DisplayName()));
    }
    CalculaCampos(prvBuffer);
    if (prvEstado == dsInsert) {
        // Written out before the row enters prvLinhas; if this throws, the list has not changed
        // and the insert is still open.
        if (!CachedUpdates) GravaMudanca(TipoMudanca::Insercao, prvBuffer, {});
        Linha nova{prvProximoId++, prvBuffer};
        const TBookmark id = nova.id;
        // With sort keys the new row goes where its values belong, after rows with equal keys
        // because its id is the highest. Otherwise it takes the position noted by Append or
        // Insert.
        int pos = prvChavesIndice.empty() ? std::clamp(prvPosicaoInsercao, 0, RecordCount()) : PosicaoOrdenada(nova);
        prvLinhas.insert(prvLinhas.begin() + pos, std::move(nova));
        if (CachedUpdates) RegistraMudanca(TipoMudanca::Insercao, id, {}, pos);
        prvRetomada = {};
        prvAtual = pos;
    } else {
        bool mudou = false;
        // Looks at data fields alone, so an edit that ends with the same values, or differs just
        // in calculated ones, is not written or logged.
        for (int i = 0; i < prvBuffer.size() && !mudou; ++i)
            if (prvCampos[size_t(i)]->FieldKind() == fkData && prvBuffer[i] != prvOriginal[i]) mudou = true;
        if (mudou) {
            Linha& l = prvLinhas[size_t(prvAtual)];
            if (!CachedUpdates) GravaMudanca(TipoMudanca::Alteracao, prvBuffer, prvOriginal);
            else RegistraMudanca(TipoMudanca::Alteracao, l.id, prvOriginal, prvAtual);
            // Has to precede the repositioning, which sorts the row by its stored values. The
            // reference l must not be used after that step, as the row moves within the vector.
            l.v = prvBuffer;
            if (!prvChavesIndice.empty()) ReposicionaAposGravar();
        }
    }
    prvEstado = dsBrowse;
    prvEof = prvBof = false;
    prvModificado = false;
    prvBuffer.clear();
    prvOriginal.clear();
    // The state is already dsBrowse here, so the handler can move the cursor or start a new edit.
    if (AfterPost) AfterPost(this);
    Notifica(2);
    Notifica(3, prvAtual);
    Notifica(4);
}

void TDataSet::Cancel()
{
    if (prvEstado != dsEdit && prvEstado != dsInsert) return;
    // Returns to the row that was current before the insert, or to -1 if there was none.
    if (prvEstado == dsInsert) prvAtual = std::min(prvAtualAntesInsercao, RecordCount() - 1);
    // Remembered because the state is about to change. A cancelled edit needs its row redrawn from
    // the stored values, while a cancelled insert never had a row in the list.
    const bool eraEdicao = prvEstado == dsEdit;
    prvEstado = dsBrowse;
    prvModificado = false;
    prvBuffer.clear();
    prvOriginal.clear();
    if (AfterCancel) AfterCancel(this);
    if (eraEdicao) Notifica(1, prvAtual);
    Notifica(4);
}

// During an insert this just discards the new row and deletes nothing else. During an edit the
// changes are dropped first, so the stored values are the ones reported as deleted.
void TDataSet::Delete()
{
    ExigeAtivo();
    if (prvEstado == dsInsert) {
        Cancel();
        return;
    }
    if (prvEstado == dsEdit) Cancel();
    if (prvLinhas.empty())
        throw Exception(QStringLiteral("Operação não permitida em um conjunto de dados vazio."));
    if (BeforeDelete) BeforeDelete(this);
    Linha& l = prvLinhas[size_t(prvAtual)];
    if (!CachedUpdates) GravaMudanca(TipoMudanca::Exclusao, {}, l.v);
    else RegistraMudanca(TipoMudanca::Exclusao, l.id, l.v, prvAtual);
    // Copied now because l refers into prvLinhas and stops being valid once the row is erased.
    const TBookmark excluida = l.id;
    prvLinhas.erase(prvLinhas.begin() + prvAtual);
    prvMovidasAdiante.remove(excluida);
    prvMovidasAtras.remove(excluida);
    // The walk goes on with the row that takes the deleted one's place; past the
    // last row it has ended, on the last row.
    const int n = RecordCount();
    // After the erase this index already names the following row, unless a post had moved the
    // deleted row, in which case the remembered follower is used.
    int i = prvAtual;
    if (prvRetomada.ativa) i = prvRetomada.seguinte ? PosicaoDe(*prvRetomada.seguinte) : n;
    prvRetomada = {};
    while (i < n && prvMovidasAdiante.remove(prvLinhas[size_t(i)].id)) ++i;
    prvAtual = std::min(i, n - 1);
    // Deleting the last of 3 rows gives i = 2 and n = 2: the cursor falls back to index 1 and the
    // end flag is set, so a loop that deletes until Eof stops.
    prvEof = prvEof || i >= n;
    prvBof = prvLinhas.empty();
    if (AfterDelete) AfterDelete(this);
    Notifica(2);
    // The index may be the same as before but another row is under it, so AfterScroll and the
    // cursor notice must run.
    MoveCursor(prvAtual);
}

// Values match fields by position. A calculated field uses up its position though its value is
// ignored; surplus values are dropped and fields without one keep what OnNewRecord gave them.
// Append stays outside the try, so a failure in posting an earlier edit does not cancel that edit.
void TDataSet::AppendRecord(const QVariantList& valores)
{
    Append();
    try {
        for (int i = 0; i < valores.size() && i < FieldCount(); ++i)
            if (Fields(i)->FieldKind() == fkData) Fields(i)->SetValue(valores[i]);
        Post();
    } catch (...) {
        Cancel();
        throw;
    }
}

// Sends the logged changes oldest first and returns the number of failures, with the last message
// in prvUltimoErro. A negative maxErros sets no limit, 0 stops at the first failure and 2 at the
// third. Inserts and edits send the row as now stored, not the buffer of an open edit.
int TDataSet::ApplyUpdates(int maxErros)
{
    int erros = 0;
    prvUltimoErro.clear();
    std::vector<Mudanca> restantes;
    for (size_t i = 0; i < prvMudancas.size(); ++i) {
        // A reference into the log, so the log must stay unchanged while the loop runs; what has
        // to remain is gathered in restantes.
        const Mudanca& m = prvMudancas[i];
        try {
            if (m.tipo == TipoMudanca::Exclusao) {
                GravaMudanca(m.tipo, {}, m.originais);
            } else {
                const int idx = IndiceDe(m.id);
                // A logged insert or edit whose row is no longer in the list has nothing to send
                // and simply leaves the log.
                if (idx >= 0) GravaMudanca(m.tipo, prvLinhas[size_t(idx)].v, m.originais);
            }
        } catch (const std::exception& e) {
            ++erros;
            prvUltimoErro = TextoExcecao(e);
            restantes.push_back(m);
            if (maxErros >= 0 && erros > maxErros) {
                // Entries not tried yet are kept along with the failed ones, in their order, so a
                // later apply can go on with them.
                for (size_t j = i + 1; j < prvMudancas.size(); ++j) restantes.push_back(prvMudancas[j]);
                break;
            }
        }
    }
    // Applied rows leave the log; failed ones wait for another apply or a cancel.
    prvMudancas = std::move(restantes);
    return erros;
}

// Accepts the present rows as the new starting point without writing anything; CancelUpdates can
// no longer undo what was logged.
void TDataSet::CommitUpdates() { prvMudancas.clear(); }

// Undoes the log from newest to oldest, because a position was noted with earlier changes already
// made. From A, B, C, deleting A and then B notes position 0 twice; going back, B is put at 0 and
// then A at 0, which gives A, B, C again.
void TDataSet::CancelUpdates()
{
    if (prvEstado == dsEdit || prvEstado == dsInsert) Cancel();
    for (auto it = prvMudancas.rbegin(); it != prvMudancas.rend(); ++it) {
        const int idx = IndiceDe(it->id);
        switch (it->tipo) {
        case TipoMudanca::Insercao:
            if (idx >= 0) prvLinhas.erase(prvLinhas.begin() + idx);
            break;
        case TipoMudanca::Alteracao:
            if (idx >= 0) prvLinhas[size_t(idx)].v = it->originais;
            break;
        case TipoMudanca::Exclusao:
            if (idx < 0) {
                const int pos = std::clamp(it->posicao, 0, RecordCount());
                prvLinhas.insert(prvLinhas.begin() + pos, Linha{it->id, it->originais});
            }
            break;
        }
    }
    prvMudancas.clear();
    EsquecePasseio();
    // Restored values and reinserted rows may break the sort order, which PosicaoOrdenada depends
    // on.
    if (!prvChavesIndice.empty()) Reindexa();
    // The cursor may point past the end after inserts were removed, or at nothing when rows came
    // back to an empty list.
    if (prvAtual >= RecordCount()) prvAtual = RecordCount() - 1;
    if (prvAtual < 0 && !prvLinhas.empty()) prvAtual = 0;
    prvEof = prvBof = prvLinhas.empty();
    Notifica(0);
    Notifica(3, prvAtual);
}

int TDataSet::IndiceDe(TBookmark id) const
{
    for (size_t i = 0; i < prvLinhas.size(); ++i)
        if (prvLinhas[i].id == id) return int(i);
    return -1;
}

// Returns the id of the row under the cursor, which stays the same when rows are sorted or moved.
// 0 means no row, and BookmarkValid refuses it.
TBookmark TDataSet::GetBookmark() const
{
    if (prvAtual < 0 || prvAtual >= RecordCount()) return 0;
    return prvLinhas[size_t(prvAtual)].id;
}

bool TDataSet::BookmarkValid(TBookmark b) const { return b != 0 && IndiceDe(b) >= 0; }

void TDataSet::GotoBookmark(TBookmark b)
{
    ExigeAtivo();
    CheckBrowseMode();
    const int idx = IndiceDe(b);
    if (idx < 0) throw Exception(QStringLiteral("Registro não encontrado."));
    EsquecePasseio();
    prvEof = prvBof = false;
    MoveCursor(idx);
}

// Scans from the first row and returns the index of the first match, or -1, without touching the
// cursor. It compares stored rows, so an open edit buffer is not seen. An unknown field name
// throws, but a different number of names and values just finds nothing.
int TDataSet::Procura(const QString& campos, const QVariantList& valores, TLocateOptions opcoes) const
{
    QList<TField*> fs;
    for (const QString& n : campos.split(u';', Qt::SkipEmptyParts)) fs << FieldByName(n);
    if (fs.isEmpty() || fs.size() != valores.size()) return -1;
    QVector<QVariant> procurados(fs.size());
    for (int k = 0; k < fs.size(); ++k) {
        if (fs[k]->DataType() == ftString || fs[k]->DataType() == ftMemo) {
            procurados[k] = EhNulo(valores[k]) ? QVariant() : QVariant(valores[k].toString());
            continue;
        }
        try {
            procurados[k] = fs[k]->Converte(valores[k]);
        } catch (const Exception&) {
            // A value the field could not hold cannot be in any row, so it counts as not found
            // rather than as an error.
            return -1;
        }
    }
    const Qt::CaseSensitivity cs = (opcoes & loCaseInsensitive) ? Qt::CaseInsensitive : Qt::CaseSensitive;
    for (int i = 0; i < RecordCount(); ++i) {
        const QVector<QVariant>& v = prvLinhas[size_t(i)].v;
        bool ok = true;
        for (int k = 0; k < fs.size() && ok; ++k) {
            const QVariant& atual = v[fs[k]->Index()];
            const QVariant& alvo = procurados[k];
            if (EhNulo(alvo) || EhNulo(atual)) {
                // A null matches a null and nothing else; without this test a partial search for
                // null would compare as empty text and match every text.
                ok = EhNulo(alvo) && EhNulo(atual);
            } else if (fs[k]->DataType() == ftString || fs[k]->DataType() == ftMemo) {
                const QString a = atual.toString(), b = alvo.toString();
                // The partial and case options affect text alone; other types must be equal in
                // their converted form.
                ok = (opcoes & loPartialKey) ? a.startsWith(b, cs) : a.compare(b, cs) == 0;
            } else {
                ok = atual == alvo;
            }
        }
        if (ok) return i;
    }
    return -1;
}

// A pending edit is posted or cancelled even if nothing is found, but in that case the cursor and
// its flags stay where they were.
bool TDataSet::Locate(const QString& campos, const QVariantList& valores, TLocateOptions opcoes)
{
    ExigeAtivo();
    CheckBrowseMode();
    const int i = Procura(campos, valores, opcoes);
    if (i < 0) return false;
    EsquecePasseio();
    prvEof = prvBof = false;
    MoveCursor(i);
    return true;
}

// Finds an exact match without moving the cursor or ending an edit. One result name gives the bare
// value, several give a list in the order asked, and no match gives an invalid variant.
QVariant TDataSet::Lookup(const QString& campos, const QVariantList& valores, const QString& resultado)
{
    ExigeAtivo();
    const int i = Procura(campos, valores, 0);
    if (i < 0) return {};
    const QStringList nomes = resultado.split(u';', Qt::SkipEmptyParts);
    if (nomes.size() == 1) return prvLinhas[size_t(i)].v.value(FieldByName(nomes[0])->Index());
    QVariantList l;
    for (const QString& n : nomes) l << prvLinhas[size_t(i)].v.value(FieldByName(n)->Index());
    return l;
}

// Here prvIndice is the text of the sort order, unlike the field's member of the same name, which
// is a column number. On a closed data set the text is just kept, and ConcluiCarga applies it.
void TDataSet::SetIndexFieldNames(const QString& campos)
{
    prvIndice = campos;
    if (Active()) {
        Reindexa();
        Notifica(0);
        Notifica(3, prvAtual);
    }
}

// Parses text such as "nome;data:D" into keys, here nome ascending and data descending, then sorts
// the rows. What counts after the colon is a first letter D in either case; anything else means
// ascending.
void TDataSet::Reindexa()
{
    EsquecePasseio();
    prvChavesIndice.clear();
    for (QString parte : prvIndice.split(u';', Qt::SkipEmptyParts)) {
        parte = parte.trimmed();
        bool desc = false;
        const qsizetype dp = parte.indexOf(u':');
        if (dp >= 0) {
            desc = parte.mid(dp + 1).trimmed().toUpper().startsWith(u'D');
            parte = parte.left(dp).trimmed();
        }
        prvChavesIndice.push_back(ChaveIndice{FieldByName(parte)->Index(), desc});
    }
    // Without keys the rows keep the order they have now; clearing the index does not bring back
    // the order of loading.
    if (prvChavesIndice.empty() || prvLinhas.empty()) return;
    // Sorting changes the indexes, so the cursor follows its row by id.
    const TBookmark atual = GetBookmark();
    std::sort(prvLinhas.begin(), prvLinhas.end(),
              [this](const Linha& a, const Linha& b) { return ComparaLinhas(a, b) < 0; });
    if (atual) prvAtual = IndiceDe(atual);
}

// Returns negative, zero or positive over the keys in order, stopping at the first that differs.
// Sorting and bisection both use it, and two different rows never compare equal because the ids
// decide in the end.
int TDataSet::ComparaLinhas(const Linha& a, const Linha& b) const
{
    for (const ChaveIndice& k : prvChavesIndice) {
        const QVariant& x = a.v[k.campo];
        const QVariant& y = b.v[k.campo];
        int c = 0;
        const bool nx = EhNulo(x), ny = EhNulo(y);
        if (nx || ny) {
            // A null sorts before any value; under a descending key the sign is flipped below and
            // nulls come last.
            c = nx == ny ? 0 : (nx ? -1 : 1);
        } else {
            switch (prvCampos[size_t(k.campo)]->DataType()) {
            case ftString:
            case ftMemo: c = Colacao().compare(x.toString(), y.toString()); break;
            case ftSmallint:
            case ftInteger:
            case ftLargeint: {
                const qint64 p = x.toLongLong(), q = y.toLongLong();
                // Compared instead of subtracted, since the difference of two large qint64 values
                // can overflow.
                c = p < q ? -1 : (p > q ? 1 : 0);
                break;
            }
            case ftBlob: c = x.toByteArray().compare(y.toByteArray()); break;
            case ftBoolean: c = int(x.toBool()) - int(y.toBool()); break;
            default: {
                const double p = x.toDouble(), q = y.toDouble();
                c = p < q ? -1 : (p > q ? 1 : 0);
            }
            }
        }
        if (c != 0) return k.desc ? -c : c;
    }
    // Equal keys: in the order the rows entered the data set, so that posting a row
    // whose index fields did not change leaves it where it is.
    return a.id < b.id ? -1 : (a.id > b.id ? 1 : 0);
}

// Gives the index where the row belongs, or its own index if it is already in place. The bisection
// needs prvLinhas sorted by the present keys, so a row whose key values have changed must be taken
// out first.
int TDataSet::PosicaoOrdenada(const Linha& linha) const
{
    const auto it = std::lower_bound(prvLinhas.begin(), prvLinhas.end(), linha,
                                     [this](const Linha& a, const Linha& b) { return ComparaLinhas(a, b) < 0; });
    return int(it - prvLinhas.begin());
}

// Tries the quick search with a remembered copy of the row and checks the id found. If the row's
// keys have changed since the copy was made, or there are no sort keys, it falls back to a scan by
// id.
int TDataSet::PosicaoDe(const Linha& linha) const
{
    const int i = PosicaoOrdenada(linha);
    if (i < RecordCount() && prvLinhas[size_t(i)].id == linha.id) return i;
    return IndiceDe(linha.id);
}

// Called when the cursor jumps or the rows are rebuilt: what was remembered belongs to a
// step-by-step walk and would make a new one skip rows.
void TDataSet::EsquecePasseio()
{
    prvRetomada = {};
    prvMovidasAdiante.clear();
    prvMovidasAtras.clear();
}

// Moves the row just posted to its sorted place. With keys 10, 20, 30 and the first changed to 25,
// the rest is 20, 30 and pos is 1, giving 20, 25, 30. Row 20 is remembered as the next one, and 25
// is marked as moved ahead, so Next gives 20 and then 30.
void TDataSet::ReposicionaAposGravar()
{
    const int antes = prvAtual;
    const int n = RecordCount();
    Linha movida = std::move(prvLinhas[size_t(antes)]);
    // Taken out before the search, as the list is sorted again only without the row whose keys
    // changed.
    prvLinhas.erase(prvLinhas.begin() + antes);
    const int pos = PosicaoOrdenada(movida);
    if (pos == antes) {
        prvLinhas.insert(prvLinhas.begin() + pos, std::move(movida));
        return;
    }
    // The first move since the cursor came to the row remembers where the walk was.
    if (!prvRetomada.ativa) {
        prvRetomada.ativa = true;
        prvRetomada.seguinte.reset();
        prvRetomada.anterior.reset();
        // With the row taken out, its former follower sits at antes and its former predecessor at
        // antes - 1. n was counted before the removal, so antes == n - 1 means it was the last
        // row.
        if (antes < n - 1) prvRetomada.seguinte = prvLinhas[size_t(antes)];
        if (antes > 0) prvRetomada.anterior = prvLinhas[size_t(antes - 1)];
    }
    const TBookmark id = movida.id;
    prvLinhas.insert(prvLinhas.begin() + pos, std::move(movida));
    prvAtual = pos;
    // Marks from an earlier move are dropped, since the new position alone decides on which side
    // of the walk the row now lies.
    prvMovidasAdiante.remove(id);
    prvMovidasAtras.remove(id);
    // Beyond the remembered follower the row would be met again going forward; before the
    // remembered predecessor, going backward. Anywhere else it needs no mark.
    if (prvRetomada.seguinte && pos > PosicaoDe(*prvRetomada.seguinte)) prvMovidasAdiante.insert(id);
    else if (prvRetomada.anterior && pos < PosicaoDe(*prvRetomada.anterior)) prvMovidasAtras.insert(id);
}

// Reads any row without moving the cursor. The row being edited shows its buffer, so unsaved
// typing is visible; a row being inserted is not in the list and cannot be reached here. Positions
// out of range give a null.
QVariant TDataSet::ValorEm(int linha, int campo) const
{
    if (linha < 0 || linha >= RecordCount() || campo < 0 || campo >= FieldCount()) return {};
    if (prvEstado == dsEdit && linha == prvAtual) return prvBuffer.value(campo);
    return prvLinhas[size_t(linha)].v.value(campo);
}
