#include "import/larivesco/formaslarivesco.h"
#include "core/base/datahora.h"
#include "core/base/numeros.h"
#include "core/base/textos.h"
#include "core/base/validacao.h"
#include "platform/excecao.h"
#include <charconv>
#include <string>

namespace larivesco {

bool LeNumero(const QString& texto, double& valor)
{
    // NormalizaValor's reading without its texts (an export has some forty amounts
    // a row): a sign at either end, digits, and the last separator as the decimal
    // point, the others dropped.
    QStringView t = QStringView(texto).trimmed();
    bool negativo = false;
    if (!t.isEmpty() && (t.front() == u'-' || t.front() == u'+')) {
        negativo = t.front() == u'-';
        t = t.mid(1);
    } else if (!t.isEmpty() && (t.back() == u'-' || t.back() == u'+')) {
        negativo = t.back() == u'-';
        t.chop(1);
    }
    qsizetype separador = -1;
    bool digito = false;
    QList<qsizetype> separadores;
    for (qsizetype i = 0; i < t.size(); ++i) {
        const char16_t c = t[i].unicode();
        if (c >= u'0' && c <= u'9') digito = true;
        else if (c == u',' || c == u'.') separadores << (separador = i);
        else return false;
    }
    if (!digito) return false;
    // More than one separator is a number only as thousands marks of one kind, in
    // groups of three digits, before a decimal separator of the other ("1.234,56");
    // "1.2.3" or "1.234.567" say no number for sure.
    if (separadores.size() > 1) {
        const QChar milhar = t[separadores.first()];
        if (milhar == t[separador] || separadores.first() == 0) return false;
        for (qsizetype k = 0; k + 1 < separadores.size(); ++k)
            if (t[separadores[k]] != milhar || separadores[k + 1] - separadores[k] != 4) return false;
        if (separadores.first() > 3) return false;
    }
    std::string numero;
    numero.reserve(size_t(t.size()) + 2);
    for (qsizetype i = 0; i < t.size(); ++i) {
        const char16_t c = t[i].unicode();
        if (i == separador) numero += '.';
        else if (c >= u'0' && c <= u'9') numero += char(c);
    }
    if (numero.front() == '.') numero.insert(numero.begin(), '0');
    double v = 0;
    const auto r = std::from_chars(numero.data(), numero.data() + numero.size(), v);
    if (r.ec != std::errc() || r.ptr != numero.data() + numero.size()) return false;
    // "-0" is 0, as NormalizaValor gives it.
    valor = negativo && v != 0 ? -v : v;
    return true;
}

bool LeInteiro(const QString& texto, qint64& valor)
{
    try {
        valor = ChaveSQL(texto).toLongLong();
        return true;
    } catch (const Exception&) {
        return false;
    }
}

double ValorCalculado(double valor) { return QString::number(valor, 'g', 15).toDouble(); }

} // namespace larivesco

namespace {

[[noreturn]] void Recusa(int n, const QString& texto, const QString& esperado)
{
    if (texto.isEmpty()) throw Exception(QStringLiteral("o campo %1 está vazio e devia trazer %2.").arg(n).arg(esperado));
    throw Exception(QStringLiteral("o campo %1 (\"%2\") não é %3.").arg(n).arg(texto, esperado));
}

} // namespace

TLinhaLarivesco::TLinhaLarivesco(const QString& texto, qint64 numero)
    : prvTexto(texto), prvCampos(texto.split(u'|')), prvNumero(numero)
{
}

QString TLinhaLarivesco::Campo(int n) const { return n >= 1 && n <= prvCampos.size() ? prvCampos[n - 1].trimmed() : QString(); }

QVariant TLinhaLarivesco::Texto(int n) const { return Campo(n); }

QVariant TLinhaLarivesco::LetrasSimples(int n) const { return RemoveCaracteresEspeciais(Campo(n)); }

QVariant TLinhaLarivesco::Digitos(int n) const { return SoNumeros(Campo(n)); }

QVariant TLinhaLarivesco::Data(int n) const
{
    if (Campo(n).isEmpty()) return QVariant();
    return DataObrigatoria(n);
}

TDateTime TLinhaLarivesco::DataObrigatoria(int n) const
{
    TDateTime d;
    if (!TryStrToDate(Campo(n), d)) Recusa(n, Campo(n), QStringLiteral("uma data"));
    // The registers refuse it as a typing slip: imported, it would stand where no
    // register lets the user correct it.
    if (!DataAceita(ParaQDate(d)))
        throw Exception(QStringLiteral("o campo %1 (\"%2\") não é uma data de %3 a %4.")
                            .arg(n)
                            .arg(Campo(n), DataMinimaAceita().toString(QStringLiteral("dd/MM/yyyy")),
                                 DataMaximaAceita().toString(QStringLiteral("dd/MM/yyyy"))));
    return d;
}

void TLinhaLarivesco::ConferePeriodo(int inicio, const QString& significadoInicio, int fim,
                                     const QString& significadoFim) const
{
    const QVariant de = Data(inicio), ate = Data(fim);
    if (de.isNull() || ate.isNull() || DiaInteiro(ate.toDouble()) >= DiaInteiro(de.toDouble())) return;
    throw Exception(QStringLiteral("o campo %1 (%2, \"%3\") é anterior ao campo %4 (%5, \"%6\").")
                        .arg(fim)
                        .arg(significadoFim, Campo(fim))
                        .arg(inicio)
                        .arg(significadoInicio, Campo(inicio)));
}

double TLinhaLarivesco::Saldo(int n) const
{
    const QString t = Campo(n);
    double v = 0;
    if (!t.isEmpty() && !larivesco::LeNumero(t, v)) Recusa(n, t, QStringLiteral("um número"));
    return v;
}

double TLinhaLarivesco::Valor(int n, const QString& significado) const
{
    return NaoNegativo(n, Saldo(n), significado);
}

double TLinhaLarivesco::ValorObrigatorio(int n, const QString& padrao) const
{
    QString t = Campo(n);
    if (t.isEmpty() && !padrao.isEmpty()) t = padrao;
    double v = 0;
    if (!larivesco::LeNumero(t, v)) Recusa(n, Campo(n), QStringLiteral("um número"));
    return NaoNegativo(n, v, QString());
}

qint64 TLinhaLarivesco::Inteiro(int n) const
{
    const QString t = Campo(n);
    qint64 v = 0;
    if (!t.isEmpty() && !larivesco::LeInteiro(t, v)) Recusa(n, t, QStringLiteral("um número inteiro"));
    return v;
}

qint64 TLinhaLarivesco::InteiroObrigatorio(int n) const
{
    qint64 v = 0;
    if (!larivesco::LeInteiro(Campo(n), v)) Recusa(n, Campo(n), QStringLiteral("um número inteiro"));
    return v;
}

qint64 TLinhaLarivesco::ComoEsta(int n, const QString& padrao) const
{
    QString t = Campo(n);
    if (t.isEmpty()) t = padrao;
    qint64 v = 0;
    if (!larivesco::LeInteiro(t, v)) Recusa(n, Campo(n), QStringLiteral("um número inteiro"));
    return v;
}

qint64 TLinhaLarivesco::Contagem(int n, const QString& significado, const QString& padrao, qint64 maximo) const
{
    const qint64 v = NaoNegativo(n, ComoEsta(n, padrao), significado);
    if (maximo > 0 && v > maximo) RecusaAcima(n, double(maximo), significado);
    return v;
}

double TLinhaLarivesco::Percentual(int n, const QString& significado) const
{
    return EntreZeroE(n, Valor(n, significado), double(larivesco::limite::Percentual), significado);
}

qint64 TLinhaLarivesco::NaFaixa(int n, const QString& padrao, qint64 minimo, qint64 maximo,
                                const QString& esperado) const
{
    QString t = Campo(n);
    if (t.isEmpty()) t = padrao;
    qint64 v = 0;
    if (!larivesco::LeInteiro(t, v) || v < minimo || v > maximo) Recusa(n, t, esperado);
    return v;
}

int TLinhaLarivesco::AnoMinimo() { return DataMinimaAceita().year(); }

int TLinhaLarivesco::AnoMaximo() { return DataMaximaAceita().year(); }

qint64 TLinhaLarivesco::Ano(int n, const QString& padrao) const
{
    return NaFaixa(n, padrao, AnoMinimo(), AnoMaximo(),
                   QStringLiteral("um ano (de %1 a %2)").arg(AnoMinimo()).arg(AnoMaximo()));
}

qint64 TLinhaLarivesco::Mes(int n, const QString& padrao) const
{
    return NaFaixa(n, padrao, 1, 12, QStringLiteral("um mês (de 1 a 12)"));
}

qint64 TLinhaLarivesco::Dia(int n) const { return NaFaixa(n, {}, 1, 31, QStringLiteral("um dia do mês (de 1 a 31)")); }

namespace {

// Year, month and day of a date, as a field names them.
enum ParteData { kAno, kMes, kDia };

int ParteDe(const QDate& d, int parte) { return parte == kAno ? d.year() : parte == kMes ? d.month() : d.day(); }

QString NomeParte(int parte)
{
    return parte == kAno ? QStringLiteral("o ano") : parte == kMes ? QStringLiteral("o mês") : QStringLiteral("o dia");
}

} // namespace

qint64 TLinhaLarivesco::DaData(int n, int campoData, int parte) const
{
    const qint64 v = parte == kAno ? Ano(n) : parte == kMes ? Mes(n) : Dia(n);
    const QVariant data = Data(campoData);
    // A year or month the payroll reads beside a date that says another.
    if (!data.isNull() && v != ParteDe(ParaQDate(data.toDouble()), parte))
        throw Exception(QStringLiteral("o campo %1 (\"%2\") não é %3 do campo %4 (\"%5\").")
                            .arg(n)
                            .arg(Campo(n), NomeParte(parte))
                            .arg(campoData)
                            .arg(Campo(campoData)));
    return v;
}

qint64 TLinhaLarivesco::AnoDaData(int n, int campoData) const { return DaData(n, campoData, kAno); }
qint64 TLinhaLarivesco::MesDaData(int n, int campoData) const { return DaData(n, campoData, kMes); }
qint64 TLinhaLarivesco::DiaDaData(int n, int campoData) const { return DaData(n, campoData, kDia); }

QVariant TLinhaLarivesco::DoFim(int n, int campoData, int parte) const
{
    if (!Campo(campoData).isEmpty()) return DaData(n, campoData, parte);
    const QString t = Campo(n);
    // The older product derived them from the empty date: the zero date, 30/12/1899.
    if (t.isEmpty() || t == (parte == kAno ? QLatin1String("1899") : QLatin1String("12"))) return QVariant();
    throw Exception(QStringLiteral("o campo %1 (\"%2\") devia estar vazio: o campo %3, o fim do período, está vazio.")
                        .arg(n)
                        .arg(t)
                        .arg(campoData));
}

QVariant TLinhaLarivesco::AnoDoFim(int n, int campoData) const { return DoFim(n, campoData, kAno); }
QVariant TLinhaLarivesco::MesDoFim(int n, int campoData) const { return DoFim(n, campoData, kMes); }

QString TLinhaLarivesco::Conteudo(int ultimo) const
{
    QStringList campos;
    for (int n = 1; n <= ultimo; ++n) campos << Campo(n);
    return campos.join(u'|');
}

double TLinhaLarivesco::ValorPositivo(int n, const QString& significado) const
{
    if (Campo(n).isEmpty()) throw Exception(QStringLiteral("o campo %1 (%2) está vazio.").arg(n).arg(significado));
    const double v = NaoNegativo(n, Saldo(n), significado);
    if (v == 0)
        throw Exception(QStringLiteral("o campo %1 (%2) não pode ser zero (\"%3\").").arg(n).arg(significado, Campo(n)));
    return v;
}

void TLinhaLarivesco::RecusaAcima(int n, double maximo, const QString& significado) const
{
    if (significado.isEmpty())
        throw Exception(QStringLiteral("o campo %1 não pode passar de %2 (\"%3\").")
                            .arg(n)
                            .arg(QString::number(maximo), Campo(n)));
    throw Exception(QStringLiteral("o campo %1 (%2) não pode passar de %3 (\"%4\").")
                        .arg(n)
                        .arg(significado, QString::number(maximo), Campo(n)));
}

void TLinhaLarivesco::RecusaNegativo(int n, const QString& significado) const
{
    if (significado.isEmpty())
        throw Exception(QStringLiteral("o campo %1 não pode ser negativo (\"%2\").").arg(n).arg(Campo(n)));
    throw Exception(QStringLiteral("o campo %1 (%2) não pode ser negativo (\"%3\").").arg(n).arg(significado, Campo(n)));
}
