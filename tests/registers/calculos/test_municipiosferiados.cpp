#include "registers/calculos/municipiosferiados.h"
#include "core/esquema/uversaobanco.h"
#include <gtest/gtest.h>

TEST(RegrasFeriado, DiaValidoNoAnoEmQueOFeriadoEhGuardado)
{
    struct Caso {
        const char* tipo;
        int ano, mes, dia;
        bool valido;
    };
    const Caso casos[] = {
        // A fixed holiday lives in 4000, a leap year, whatever year is typed.
        {"Fixo", 2027, 2, 29, true},
        {"Fixo", 2028, 2, 30, false},
        {"Fixo", 2025, 4, 31, false},
        // A movable one in its own year.
        {"Móvel", 2028, 2, 29, true},
        {"Móvel", 2027, 2, 29, false},
        {"Móvel", 2025, 2, 31, false},
        {"Móvel", 2025, 12, 31, true},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(DiaFeriadoValido(QString::fromUtf8(c.tipo), c.ano, c.mes, c.dia), c.valido)
            << c.tipo << " " << c.dia << "/" << c.mes << "/" << c.ano;
    EXPECT_EQ(AnoFeriado("Fixo", 2028), 4000);
    EXPECT_EQ(AnoFeriado("Móvel", 2028), 2028);
}

TEST(RegrasFeriado, SementesSoDosMunicipiosQueFaltam)
{
    const QString script = ScriptDadosIniciais();
    // Every seed municipality present: nothing to put back.
    QSet<int> todos;
    for (int i = 0; i <= 27; ++i) todos << i;
    EXPECT_TRUE(SementesMunicipiosFeriados(script, todos).isEmpty());

    // Brasil and Palmas missing: the two municipalities, then the holidays of both.
    todos.remove(0);
    todos.remove(27);
    const QStringList r = SementesMunicipiosFeriados(script, todos);
    ASSERT_GE(r.size(), 2 + 8);
    EXPECT_TRUE(r[0].contains("(0, 'Brasil', 'BR'")) << r[0].toStdString();
    EXPECT_TRUE(r[1].contains("(27, 'Palmas', 'TO'")) << r[1].toStdString();
    int nacionais = 0, palmas = 0;
    for (const QString& l : r.mid(2)) {
        ASSERT_TRUE(l.startsWith("insert into FERIADO", Qt::CaseInsensitive)) << l.toStdString();
        nacionais += l.contains("values (0,");
        palmas += l.contains("values (27,");
    }
    EXPECT_EQ(nacionais, 8);
    EXPECT_EQ(nacionais + palmas, r.size() - 2);
}
