#include "import/larivesco/formaslarivesco.h"
#include "core/datahora.h"
#include "core/numeros.h"
#include "core/textos.h"
#include "platform/excecao.h"

namespace larivesco {

bool LeNumero(const QString& texto, double& valor)
{
    QString t = texto.trimmed();
    if (t.startsWith(u'-') || t.startsWith(u'+')) t.remove(0, 1);
    else if (t.endsWith(u'-') || t.endsWith(u'+')) t.chop(1);
    bool digito = false;
    for (QChar c : t) {
        if (c.unicode() >= '0' && c.unicode() <= '9') digito = true;
        else if (c != u',' && c != u'.') return false;
    }
    if (!digito) return false;
    // NormalizaValor keeps the last separator as the decimal point and drops the rest.
    bool ok = false;
    valor = NormalizaValor(texto).toDouble(&ok);
    return ok;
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
    TDateTime d;
    if (!TryStrToDate(Campo(n), d)) return QVariant();
    return d;
}

double TLinhaLarivesco::Valor(int n) const
{
    double v = 0;
    return larivesco::LeNumero(Campo(n), v) ? v : 0.0;
}

double TLinhaLarivesco::ValorObrigatorio(int n, const QString& padrao) const
{
    QString t = Campo(n);
    if (t.isEmpty() && !padrao.isEmpty()) t = padrao;
    double v = 0;
    if (!larivesco::LeNumero(t, v)) Recusa(n, Campo(n), QStringLiteral("um número"));
    return v;
}

qint64 TLinhaLarivesco::Inteiro(int n) const
{
    qint64 v = 0;
    return larivesco::LeInteiro(Campo(n), v) ? v : 0;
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
