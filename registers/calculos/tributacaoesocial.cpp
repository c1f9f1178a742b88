#include "tributacaoesocial.h"
#include <QStringList>
#include <cmath>

namespace {

bool Em(const QString& codigo, std::initializer_list<const char*> codigos)
{
    for (const char* c : codigos)
        if (codigo == QLatin1String(c)) return true;
    return false;
}

// Whole days, so a reference date carrying a time still falls on its own day.
bool Antes(TDateTime data, int ano, int mes, int dia)
{
    return std::trunc(data) < EncodeDate(ano, mes, dia);
}

} // namespace

void RetornaTributacaoESocial(const QString& tipo, const QString& codigo, QString& tributacao,
                              TDateTime data)
{
    const QString t = tipo.toUpper();
    const auto define = [&](const char* letras) { tributacao = QLatin1String(letras); };
    // From May 2022 the amounts of this code are subject to income tax.
    const auto codigo1940 = [&] { define(Antes(data, 2022, 5, 1) ? "NNN" : "NSN"); };

    if (t == u"CONTRACHEQUESALARIO") {
        if (Em(codigo, {"eSocial1000", "eSocial1100", "eSocial1101", "eSocial1130", "eSocial1210",
                        "eSocial1211", "eSocial1910", "eSocial1920"}))
            define("SSS");
        else if (Em(codigo, {"eSocial1720", "eSocial5183"}))
            define("NNN");
        else if (codigo == u"eSocial1940")
            codigo1940();
    } else if (t == u"CONTRACHEQUEDECIMO-PARCELA-1") {
        if (Em(codigo, {"eSocial1100", "eSocial1101", "eSocial1130", "eSocial1210", "eSocial1211",
                        "eSocial1800"}))
            define("NNS");
    } else if (t == u"CONTRACHEQUEDECIMO-PARCELA-2") {
        if (Em(codigo, {"eSocial1100", "eSocial1101", "eSocial1130", "eSocial1210", "eSocial1211",
                        "eSocial1810"}))
            define("SSS");
    } else if (t == u"CONTRACHEQUEFERIAS") {
        if (Em(codigo, {"eSocial1100", "eSocial1101", "eSocial1130", "eSocial1210", "eSocial1211",
                        "eSocial1900", "eSocial1901"}))
            define("SSN");
        else if (Em(codigo, {"eSocial1930", "eSocial1955"}))
            define("NNN");
        else if (codigo == u"eSocial1950")
            define("NSN");
        else if (codigo == u"eSocial1940")
            codigo1940();
    } else if (t == u"CONTRACHEQUERESCISAO") {
        if (Em(codigo, {"eSocial1100", "eSocial1101", "eSocial1120", "eSocial1130", "eSocial1210",
                        "eSocial1211", "eSocial1910", "eSocial1920", "eSocial3000", "eSocial3020"}))
            define("SSS");
        else if (Em(codigo, {"eSocial1720", "eSocial3040", "eSocial3050", "eSocial3060", "eSocial3065",
                             "eSocial3070", "eSocial3100", "eSocial5183"}))
            define("NNN");
        else if (codigo == u"eSocial3010")
            define(Antes(data, 2016, 9, 1) ? "SSS" : Antes(data, 2016, 12, 1) ? "NSN" : "SNS");
        else if (codigo == u"eSocial3030")
            define(Antes(data, 2016, 9, 1) ? "SNS" : "NNS");
    }
}
