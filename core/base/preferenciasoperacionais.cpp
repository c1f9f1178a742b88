/*
 * Reads the operational settings, one function for each key with its default beside it. All of
 * them go through LeOperacional, which fixes the section name; LeSite adds a fallback for page
 * addresses and ValorMinimo turns the stored amount into a number. Nothing is cached or written
 * here.
 */
#include "preferenciasoperacionais.h"
#include "core/base/global.h"
#include "core/base/ini.h"
#include "core/base/numeros.h"
#include "core/base/textos.h"

const QString kSiteIRRFPadrao = QStringLiteral(
    "https://www.gov.br/receitafederal/pt-br/assuntos/orientacao-tributaria/tributos/"
    "irpf-imposto-de-renda-pessoa-fisica");
const QString kSiteINSSPadrao = QStringLiteral(
    "https://www.gov.br/inss/pt-br/direitos-e-deveres/inscricao-e-contribuicao/tabela-de-contribuicao-mensal");
const QString kSiteSFPadrao = QStringLiteral(
    "https://www.gov.br/inss/pt-br/saiba-mais/salario-familia/valor-limite-para-direito-ao-salario-familia");
const QString kSiteSMPadrao = QStringLiteral("https://www.kpsoft.com.br/blog/tabela-historica-dos-salarios-minimos/");

namespace {
QString LeOperacional(const QString& chave, const QString& padrao)
{
    return LePreferenciaPadrao(QStringLiteral("Operacional"), chave, padrao);
}

QString LeSite(const QString& chave, const QString& padrao)
{
    // The default passed down does not settle a key stored without a value, so an empty result is
    // replaced here. Blanks alone would count as a value.
    const QString v = LeOperacional(chave, padrao);
    return v.isEmpty() ? padrao : v;
}

double ValorMinimo(const QString& preferencia)
{
    // The text is brought to two decimals before it is read. If that throws a std::exception, or
    // the result does not read, the default "10,00" gives 10.
    double valor = 0;
    try {
        if (TryStrToFloat(FormataNumeroTexto(preferencia, 2), valor)) return valor;
    } catch (const std::exception&) {
    }
    return StrToFloat(kPadraoValorMinimo);
}
} // namespace

double ValorMinimoGPS() { return ValorMinimo(PreferenciaValorMinimoGPS()); }
double ValorMinimoIR() { return ValorMinimo(PreferenciaValorMinimoIR()); }

// The key is the exact text looked up, accents and blanks included; a key altered here would no
// longer find what the user has stored.
QString PreferenciaValorMinimoGPS() { return LeOperacional(QStringLiteral("Valor Mínimo GPS"), kPadraoValorMinimo); }
QString PreferenciaValorMinimoIR() { return LeOperacional(QStringLiteral("Valor Mínimo IR"), kPadraoValorMinimo); }
QString PreferenciaGPSCores() { return LeOperacional(QStringLiteral("GPS Cores"), QStringLiteral("N")); }
QString PreferenciaDARFCores() { return LeOperacional(QStringLiteral("DARF Cores"), QStringLiteral("N")); }
QString PreferenciaDivisor30SF()
{
    return LeOperacional(QStringLiteral("Divisor 30 Salario-familia"), QStringLiteral("S"));
}
QString PreferenciaObservarEsocial() { return LeOperacional(QStringLiteral("Observar eSocial"), QStringLiteral("S")); }
QString PreferenciaSiteIRRF() { return LeSite(QStringLiteral("Site IRRF"), kSiteIRRFPadrao); }
QString PreferenciaSiteINSS() { return LeSite(QStringLiteral("Site INSS"), kSiteINSSPadrao); }
QString PreferenciaSiteSF() { return LeSite(QStringLiteral("Site SF"), kSiteSFPadrao); }
QString PreferenciaSiteSM() { return LeSite(QStringLiteral("Site SM"), kSiteSMPadrao); }
