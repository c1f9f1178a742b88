/*
 * Answers the questions the employer and employee registers ask about dates, limits and typed
 * texts, and supplies their fixed lists. Nearly all of it computes from the arguments alone;
 * PreparaFotoEmpregado also looks at the disk and may have a bitmap made there. Unknown dates are
 * passed as invalid QDates and get an answer of their own instead of an error. DivideCaminho
 * yields a folder in the form PreparaFotoEmpregado needs, with its separator at the end.
 */
#include "registers/calculos/regrascadastro.h"
#include "core/base/arquivos.h"
#include "core/base/numeros.h"
#include <QFileInfo>

namespace {
const QDate kInicioFGTSDomestico(2015, 10, 1);
} // namespace

// An unknown admission leaves the typed date as it is. An admission on 10/03/2014 with nothing
// typed gives 01/10/2015, while one on 01/10/2015 itself already gives the admission.
QDate DataOpcaoFGTS(const QDate& admissao, const QDate& digitada)
{
    if (!admissao.isValid()) return digitada;
    if (admissao >= kInicioFGTSDomestico) return admissao;
    return digitada.isValid() ? digitada : kInicioFGTSDomestico;
}

QDate InicioFGTSDomestico() { return kInicioFGTSDomestico; }

QDate FimPrazo(const QDate& admissao, int dias)
{
    if (!admissao.isValid() || dias <= 0) return {};
    // The admission is day 1 of the term, hence the minus one: 90 days from 01/03/2025 end on
    // 29/05/2025.
    return admissao.addDays(dias - 1);
}

// 45 + 45 = 90 days still pass; 45 + 46 = 91 are too many.
bool PrazoExperienciaExcedido(int prazo, int prorrogacao) { return prazo + prorrogacao >= 91; }

// Compared at two decimals, so 25.004 counts as 25 and passes, and 25.01 is the first rate above
// the limit.
bool AliquotaMoradiaExcedida(double aliquota) { return ArredondaValor(aliquota, 2) > kAliquotaMoradiaMaxima; }

bool NascimentoAposAdmissao(const QDate& nascimento, const QDate& admissao)
{
    return nascimento.isValid() && admissao.isValid() && nascimento > admissao;
}

// Takes the difference of the years and drops one if the birthday is still to come: born
// 15/08/2000 and admitted 14/08/2018 gives 18 - 1 = 17. Someone born 29/02/2004 is still 17 on
// 28/02/2022 and 18 on 01/03/2022.
int IdadeNaAdmissao(const QDate& nascimento, const QDate& admissao)
{
    if (!nascimento.isValid() || !admissao.isValid() || nascimento > admissao) return -1;
    int idade = admissao.year() - nascimento.year();
    // The birthday of the admission's year; 29/02 falls on 01/03 in a common year.
    QDate aniversario(admissao.year(), nascimento.month(), nascimento.day());
    if (!aniversario.isValid()) aniversario = QDate(admissao.year(), 3, 1);
    if (admissao < aniversario) --idade;
    return idade;
}

int LinhasMensagem(const QString& texto)
{
    if (texto.trimmed().isEmpty()) return 0;
    QString t = texto;
    // The pair has to be replaced before the lone carriage return; the other way round, each
    // Windows line break would become two and "A\r\nB" would count three lines.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    // Just one final break is dropped, so a blank line typed at the end still counts: a text
    // followed by two breaks has two lines.
    if (t.endsWith(u'\n')) t.chop(1);
    return int(t.count(u'\n')) + 1;
}

bool MensagemExcedeLinhas(const QString& texto) { return LinhasMensagem(texto) > 3; }

QString SoDigitos(const QString& texto)
{
    QString r;
    // QChar::isDigit also accepts the digits of other scripts; the second test keeps 0 to 9 alone.
    for (QChar c : texto)
        if (c.isDigit() && c.unicode() < 128) r += c;
    return r;
}

// Goes by the count alone, so separators must be gone already, as SoDigitos leaves the text. A
// number with its two-digit area code has 10 or 11 digits and gets no mask.
QString MascaraTelefone(const QString& digitos)
{
    if (digitos.size() == 9) return QStringLiteral("fone9");
    if (digitos.size() == 8) return QStringLiteral("fone");
    return {};
}

// ChaveSQL does the judging: its result is dropped, and an exception from it means the text is no
// key.
bool ChaveDigitadaValida(const QString& texto)
{
    try {
        ChaveSQL(texto);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

QStringList ListaGrauInstrucao()
{
    return {QStringLiteral("00 Não informado"),
            QStringLiteral("01 Analfabeto"),
            QStringLiteral("02 Até o 5º ano incompleto"),
            QStringLiteral("03 5º ano completo"),
            QStringLiteral("04 6º ao 9º ano incompleto"),
            QStringLiteral("05 Ensino Fundamental completo"),
            QStringLiteral("06 Ensino Médio incompleto"),
            QStringLiteral("07 Ensino Médio completo"),
            QStringLiteral("08 Educação Superior incompleta"),
            QStringLiteral("09 Educação Superior completa"),
            QStringLiteral("10 Pós-Graduação completa"),
            QStringLiteral("11 Mestrado completo"),
            QStringLiteral("12 Doutorado completo")};
}

QStringList ListaRaca()
{
    return {QStringLiteral("1 - Branca"),  QStringLiteral("2 - Negra"),    QStringLiteral("3 - Parda"),
            QStringLiteral("4 - Amarela"), QStringLiteral("5 - Indígena"), QStringLiteral("6 - Não informada")};
}

QStringList ListaTipoLogradouro()
{
    // Ordered by the name, not by the abbreviation. The names carry accents and are read as UTF-8;
    // the abbreviations are ASCII.
    static const char* const itens[][2] = {
        {"AER", "Aeroporto"},   {"AL", "Alameda"},     {"A", "Área"},         {"AV", "Avenida"},
        {"BAL", "Balneário"},   {"BL", "Bloco"},       {"CPO", "Campo"},      {"CH", "Chácara"},
        {"COL", "Colônia"},     {"COND", "Condomínio"}, {"CJ", "Conjunto"},   {"DT", "Distrito"},
        {"ESP", "Esplanada"},   {"ETC", "Estação"},    {"EST", "Estrada"},    {"FAV", "Favela"},
        {"FAZ", "Fazenda"},     {"FRA", "Feira"},      {"GAL", "Galeria"},    {"GJA", "Granja"},
        {"JD", "Jardim"},       {"LD", "Ladeira"},     {"LGO", "Lago"},       {"LGA", "Lagoa"},
        {"LRG", "Largo"},       {"LOT", "Loteamento"}, {"MRO", "Morro"},      {"NUC", "Núcleo"},
        {"O", "Outros"},        {"PRQ", "Parque"},     {"PSA", "Passarela"},  {"PAT", "Pátio"},
        {"PC", "Praça"},        {"PR", "Praia"},       {"Q", "Quadra"},       {"REC", "Recanto"},
        {"RES", "Residencial"}, {"ROD", "Rodovia"},    {"R", "Rua"},          {"ST", "Setor"},
        {"SIT", "Sítio"},       {"TV", "Travessa"},    {"TRC", "Trecho"},     {"TRV", "Trevo"},
        {"VLE", "Vale"},        {"VER", "Vereda"},     {"V", "Via"},          {"VD", "Viaduto"},
        {"VLA", "Viela"},       {"VL", "Vila"},
    };
    QStringList r;
    for (const auto& i : itens) r << QString::fromLatin1(i[0]) + QStringLiteral(" - ") + QString::fromUtf8(i[1]);
    return r;
}

// Matches ItensParametroEmpregado by position, so a column added, removed or moved here needs the
// same change there.
QStringList ColunasParametroEmpregado()
{
    return {QStringLiteral("IC_MES_COMERCIAL"),          QStringLiteral("IC_OBSERVA_PISO_SALARIAL"),
            QStringLiteral("IC_REPOSICAO_INSS_SALARIO"), QStringLiteral("IC_REPOSICAO_INSS_FERIAS"),
            QStringLiteral("IC_REPOSICAO_INSS_DECIMO"),  QStringLiteral("IC_REPOSICAO_INSS_RESCISAO"),
            QStringLiteral("IC_CARGA_HORARIA_PADRAO")};
}

QStringList ItensParametroEmpregado(bool linhaExiste)
{
    return {linhaExiste ? QStringLiteral("1 - Utilizar divisor 30 dias nas rescisões")
                        : QStringLiteral("1 - Utilizar divisor 30 dias na rescisão"),
            QStringLiteral("2 - Observar Piso Salarial"),
            QStringLiteral("3 - Repor INSS sobre Salários"),
            QStringLiteral("4 - Repor INSS sobre Férias"),
            QStringLiteral("5 - Repor INSS sobre Décimo Terceiro Salário"),
            QStringLiteral("6 - Repor INSS sobre Verbas Rescisórias"),
            QStringLiteral("7 - Considerar Carga Horária Padrão")};
}

TFotoEmpregado PreparaFotoEmpregado(const QString& pasta, const QString& arquivo)
{
    TFotoEmpregado r;
    // Folder and name are joined as they are, so the folder must already end in a separator.
    QString caminho = pasta + arquivo.trimmed();
    const QString extensao = QFileInfo(caminho).suffix().toLower();
    // Only a JPEG that is there gets converted. A missing one keeps its own path and comes back
    // with Existe false, and from here on name and path are those of the bitmap if one was made.
    if ((extensao == QLatin1String("jpg") || extensao == QLatin1String("jpeg")) && QFileInfo(caminho).isFile())
        caminho = ConverteJpgBmp(caminho, QString());
    r.Caminho = caminho;
    r.Arquivo = QFileInfo(caminho).fileName();
    r.Existe = QFileInfo(caminho).isFile();
    return r;
}

TCaminhoArquivo DivideCaminho(const QString& texto, const QString& pastaAtual)
{
    const QString t = texto.trimmed();
    // Either separator counts and the last one wins; it stays with the folder, so "fotos/ana.jpg"
    // splits into "fotos/" and "ana.jpg".
    const qsizetype barra = qMax(t.lastIndexOf(u'/'), t.lastIndexOf(u'\\'));
    if (barra < 0) return {pastaAtual, t};
    return {t.left(barra + 1), t.mid(barra + 1)};
}
