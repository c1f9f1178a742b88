#include "import/larivesco/leitorlarivesco.h"
#include "platform/excecao.h"
#include <QFileInfo>

namespace {

// UTF-8 checked piece by piece (a character may straddle two pieces), going on
// past a byte that is not UTF-8 so that a file of both encodings is told apart
// from one of either.
class ValidadorUtf8 {
public:
    void Aceita(const char* dados, qint64 tamanho)
    {
        for (qint64 i = 0; i < tamanho; ++i) {
            const auto c = static_cast<unsigned char>(dados[i]);
            if (prvFaltam > 0) {
                if (c >= prvMinimo && c <= prvMaximo) {
                    prvMinimo = 0x80;
                    prvMaximo = 0xBF;
                    if (--prvFaltam == 0) prvMultibyte = true;
                    continue;
                }
                // Cut short: the byte is looked at again as the start of another.
                Invalido();
            }
            if (c == '\n') ++prvLinha;
            if (c != ' ' && c != '\t' && c != '\r' && c != '\n') ++prvNaoBrancos;
            // Tab, line ends, form feed and the old end-of-file mark are a text's own.
            if (c < 0x20 && c != '\t' && c != '\n' && c != '\r' && c != '\f' && c != 0x1A && prvPrimeiroControle == 0)
                prvPrimeiroControle = prvLinha;
            if (c < 0x80) continue;
            prvMinimo = 0x80;
            prvMaximo = 0xBF;
            if (c >= 0xC2 && c <= 0xDF) prvFaltam = 1;
            else if (c == 0xE0) { prvFaltam = 2; prvMinimo = 0xA0; }
            else if ((c >= 0xE1 && c <= 0xEC) || c == 0xEE || c == 0xEF) prvFaltam = 2;
            else if (c == 0xED) { prvFaltam = 2; prvMaximo = 0x9F; }
            else if (c == 0xF0) { prvFaltam = 3; prvMinimo = 0x90; }
            else if (c >= 0xF1 && c <= 0xF3) prvFaltam = 3;
            else if (c == 0xF4) { prvFaltam = 3; prvMaximo = 0x8F; }
            else Invalido();
        }
    }
    void Termina()
    {
        if (prvFaltam > 0) Invalido();
    }
    bool Valido() const { return prvPrimeiraInvalida == 0; }
    // Line of the first control character no text holds (a NUL, say); 0 when none.
    qint64 LinhaControle() const { return prvPrimeiroControle; }
    // How many bytes were neither blanks nor line ends.
    qint64 NaoBrancos() const { return prvNaoBrancos; }
    // Line (from 1) of the first byte that is not UTF-8 in a file that also holds
    // UTF-8 characters; 0 when the file is one or the other.
    qint64 LinhaMista() const { return prvMultibyte ? prvPrimeiraInvalida : 0; }

private:
    void Invalido()
    {
        prvFaltam = 0;
        prvMinimo = 0x80;
        prvMaximo = 0xBF;
        if (prvPrimeiraInvalida == 0) prvPrimeiraInvalida = prvLinha;
    }
    int prvFaltam = 0;
    unsigned char prvMinimo = 0x80, prvMaximo = 0xBF;
    qint64 prvLinha = 1;
    qint64 prvPrimeiraInvalida = 0;
    qint64 prvPrimeiroControle = 0;
    bool prvMultibyte = false;
    qint64 prvNaoBrancos = 0;
};

// UTF-16 starts with its byte-order mark, or, without one, has the NUL of every
// Latin character on the same side of each pair of bytes.
bool PareceUtf16(const QByteArray& inicio)
{
    if (inicio.startsWith("\xFF\xFE") || inicio.startsWith("\xFE\xFF")) return true;
    qsizetype nulos[2] = {0, 0};
    for (qsizetype i = 0; i < inicio.size(); ++i)
        if (inicio[i] == '\0') ++nulos[i % 2];
    const qsizetype metade = inicio.size() / 2;
    return metade >= 4 && (nulos[0] * 2 >= metade || nulos[1] * 2 >= metade) && qMin(nulos[0], nulos[1]) * 8 <= metade;
}

} // namespace

bool Utf8Valido(const QByteArray& bytes)
{
    ValidadorUtf8 v;
    v.Aceita(bytes.constData(), bytes.size());
    v.Termina();
    return v.Valido();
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
    const QString nome = QFileInfo(prvArquivo.fileName()).fileName();
    ValidadorUtf8 validador;
    QByteArray inicio;
    QByteArray pedaco(64 * 1024, Qt::Uninitialized);
    for (;;) {
        const qint64 n = prvArquivo.read(pedaco.data(), pedaco.size());
        if (n < 0) FalhaLeitura();
        if (n == 0) break;
        if (inicio.isEmpty()) inicio = pedaco.left(qMin<qint64>(n, 4096));
        validador.Aceita(pedaco.constData(), n);
    }
    validador.Termina();
    // What the file is not, said before anything about its lines.
    if (PareceUtf16(inicio))
        throw Exception(QStringLiteral("O arquivo \"%1\" está gravado em UTF-16, que a importação não lê: salve-o em "
                                       "UTF-8 ou Windows-1252 (ANSI) e importe-o de novo.")
                            .arg(nome));
    const qint64 marca = inicio.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    if (validador.NaoBrancos() == marca)
        throw Exception(QStringLiteral("O arquivo \"%1\" está vazio: não há o que importar.").arg(nome));
    if (const qint64 linha = validador.LinhaControle())
        throw Exception(QStringLiteral("O arquivo \"%1\" não é um arquivo de texto (a linha %2 traz caracteres de "
                                       "controle): não é uma exportação do Empregado Larivesco.")
                            .arg(nome)
                            .arg(linha));
    // Read as Windows-1252, the UTF-8 accents of such a file would be stored as
    // two wrong letters each ("SÃ£o Paulo") without a word: it is refused.
    if (const qint64 linha = validador.LinhaMista())
        throw Exception(QStringLiteral("Linha %1: o arquivo mistura as codificações UTF-8 e Windows-1252 "
                                       "(caracteres acentuados gravados de dois modos); salve-o inteiro em UTF-8 "
                                       "e importe-o de novo.")
                            .arg(linha));
    prvUtf8 = validador.Valido();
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
