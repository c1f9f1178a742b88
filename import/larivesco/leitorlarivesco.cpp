#include "import/larivesco/leitorlarivesco.h"
#include "platform/excecao.h"

namespace {

// UTF-8 checked piece by piece: a character may straddle two pieces.
class ValidadorUtf8 {
public:
    bool Aceita(const char* dados, qint64 tamanho)
    {
        for (qint64 i = 0; i < tamanho; ++i) {
            const auto c = static_cast<unsigned char>(dados[i]);
            if (prvFaltam > 0) {
                if (c < prvMinimo || c > prvMaximo) return false;
                prvMinimo = 0x80;
                prvMaximo = 0xBF;
                --prvFaltam;
                continue;
            }
            if (c < 0x80) continue;
            if (c >= 0xC2 && c <= 0xDF) prvFaltam = 1;
            else if (c == 0xE0) { prvFaltam = 2; prvMinimo = 0xA0; }
            else if ((c >= 0xE1 && c <= 0xEC) || c == 0xEE || c == 0xEF) prvFaltam = 2;
            else if (c == 0xED) { prvFaltam = 2; prvMaximo = 0x9F; }
            else if (c == 0xF0) { prvFaltam = 3; prvMinimo = 0x90; }
            else if (c >= 0xF1 && c <= 0xF3) prvFaltam = 3;
            else if (c == 0xF4) { prvFaltam = 3; prvMaximo = 0x8F; }
            else return false;
        }
        return true;
    }
    bool Completo() const { return prvFaltam == 0; }

private:
    int prvFaltam = 0;
    unsigned char prvMinimo = 0x80, prvMaximo = 0xBF;
};

} // namespace

bool Utf8Valido(const QByteArray& bytes)
{
    ValidadorUtf8 v;
    return v.Aceita(bytes.constData(), bytes.size()) && v.Completo();
}

TLeitorLarivesco::TLeitorLarivesco(const QString& caminho) : prvArquivo(caminho) {}

void TLeitorLarivesco::FalhaLeitura()
{
    throw Exception(QStringLiteral("Não foi possível ler o arquivo \"%1\": %2")
                        .arg(prvArquivo.fileName(), prvArquivo.errorString()));
}

void TLeitorLarivesco::Abre()
{
    if (!prvArquivo.open(QIODevice::ReadOnly))
        throw Exception(QStringLiteral("Não foi possível abrir o arquivo \"%1\": %2")
                            .arg(prvArquivo.fileName(), prvArquivo.errorString()));
    prvTamanho = prvArquivo.size();
    ValidadorUtf8 validador;
    bool valido = true;
    QByteArray pedaco(64 * 1024, Qt::Uninitialized);
    while (valido) {
        const qint64 n = prvArquivo.read(pedaco.data(), pedaco.size());
        if (n < 0) FalhaLeitura();
        if (n == 0) break;
        valido = validador.Aceita(pedaco.constData(), n);
    }
    prvUtf8 = valido && validador.Completo();
    if (!prvArquivo.seek(0)) FalhaLeitura();
    prvNumero = 0;
}

bool TLeitorLarivesco::LeLinha(QString& linha)
{
    linha.clear();
    if (prvArquivo.atEnd()) return false;
    QByteArray bytes = prvArquivo.readLine();
    if (bytes.isEmpty() && prvArquivo.error() != QFileDevice::NoError) FalhaLeitura();
    if (bytes.isEmpty()) return false;
    if (bytes.endsWith('\n')) bytes.chop(1);
    if (bytes.endsWith('\r')) bytes.chop(1);
    if (prvNumero == 0 && bytes.startsWith("\xEF\xBB\xBF")) bytes.remove(0, 3);
    ++prvNumero;
    linha = prvUtf8 ? QString::fromUtf8(bytes) : prvWin1252.Decodifica(bytes.constData(), int(bytes.size()));
    return true;
}
