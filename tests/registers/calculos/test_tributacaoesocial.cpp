/*
 * Checks the three letters given to a payroll item by payslip type, eSocial code and date. The
 * function under test writes them into a string the caller passes in, and leaves that string alone
 * when no rule fits. The first test goes through the rules and the days on which they change, the
 * second through pairs without a rule.
 */
#include "registers/calculos/tributacaoesocial.h"
#include <gtest/gtest.h>

TEST(RetornaTributacaoESocial, LetrasPorTipoCodigoEData)
{
    struct Caso { const char* tipo; const char* codigo; TDateTime data; const char* letras; };
    // Fractions such as 0.99 add a time of day, so a late hour on the last day still falls under
    // the old rule. For a termination, eSocial3010 goes through three periods: SSS up to
    // 31/08/2016, NSN up to 30/11/2016, SNS from 01/12/2016.
    const Caso casos[] = {
        {"CONTRACHEQUESALARIO", "eSocial1000", EncodeDate(2024, 1, 31), "SSS"},
        {"contrachequesalario", "eSocial1000", EncodeDate(2024, 1, 31), "SSS"},
        {"CONTRACHEQUESALARIO", "eSocial5183", EncodeDate(2024, 1, 31), "NNN"},
        {"CONTRACHEQUESALARIO", "eSocial1940", EncodeDate(2022, 4, 30) + 0.99, "NNN"},
        {"CONTRACHEQUESALARIO", "eSocial1940", EncodeDate(2022, 5, 1), "NSN"},
        {"ContraChequeDecimo-Parcela-1", "eSocial1800", EncodeDate(2024, 11, 30), "NNS"},
        {"CONTRACHEQUEDECIMO-PARCELA-2", "eSocial1810", EncodeDate(2024, 12, 20), "SSS"},
        {"CONTRACHEQUEFERIAS", "eSocial1901", EncodeDate(2024, 7, 1), "SSN"},
        {"CONTRACHEQUEFERIAS", "eSocial1955", EncodeDate(2024, 7, 1), "NNN"},
        {"CONTRACHEQUEFERIAS", "eSocial1950", EncodeDate(2024, 7, 1), "NSN"},
        {"CONTRACHEQUEFERIAS", "eSocial1940", EncodeDate(2022, 4, 30), "NNN"},
        {"CONTRACHEQUEFERIAS", "eSocial1940", EncodeDate(2022, 5, 1), "NSN"},
        {"CONTRACHEQUERESCISAO", "eSocial3020", EncodeDate(2024, 7, 1), "SSS"},
        {"CONTRACHEQUERESCISAO", "eSocial3065", EncodeDate(2024, 7, 1), "NNN"},
        {"CONTRACHEQUERESCISAO", "eSocial3010", EncodeDate(2016, 8, 31) + 0.5, "SSS"},
        {"CONTRACHEQUERESCISAO", "eSocial3010", EncodeDate(2016, 9, 1), "NSN"},
        {"CONTRACHEQUERESCISAO", "eSocial3010", EncodeDate(2016, 10, 15), "NSN"},
        {"CONTRACHEQUERESCISAO", "eSocial3010", EncodeDate(2016, 11, 30) + 0.5, "NSN"},
        {"CONTRACHEQUERESCISAO", "eSocial3010", EncodeDate(2016, 12, 1), "SNS"},
        {"CONTRACHEQUERESCISAO", "eSocial3030", EncodeDate(2016, 8, 31), "SNS"},
        {"CONTRACHEQUERESCISAO", "eSocial3030", EncodeDate(2016, 9, 1), "NNS"},
    };
    for (const auto& c : casos) {
        // No rule gives these marks, so a call that writes nothing fails the comparison.
        QString letras = "???";
        RetornaTributacaoESocial(c.tipo, c.codigo, letras, c.data);
        EXPECT_EQ(letras, c.letras) << c.tipo << " " << c.codigo << " " << DateToStr(c.data).toStdString();
    }
}

TEST(RetornaTributacaoESocial, ParSemRegraMantemAsLetras)
{
    struct Caso { const char* tipo; const char* codigo; };
    const Caso casos[] = {
        {"CONTRACHEQUEFERIAS", "eSocial1000"},       // a salary code on a vacation payslip
        {"CONTRACHEQUESALARIO", "ESOCIAL1000"},      // the code is matched exactly
        {"CONTRACHEQUEDECIMO-PARCELA-1", "eSocial1810"},
        {"CONTRACHEQUEDECIMO", "eSocial1100"},
        {"", ""},
    };
    for (const auto& c : casos) {
        // The caller's letters act as the default, so they must be set before the call.
        QString letras = "SNS";
        RetornaTributacaoESocial(c.tipo, c.codigo, letras, EncodeDate(2024, 1, 1));
        EXPECT_EQ(letras, "SNS") << c.tipo << " " << c.codigo;
    }
}
