#include "registers/calculos/pagamentosprocessados.h"
#include <gtest/gtest.h>

namespace {

TDateTime D(int dia, int mes, int ano) { return EncodeDate(ano, mes, dia); }

} // namespace

// An employee with salaries of 12/2024 to 04/2025, the 13th of 2024 (12) and of
// 2025 (11), vacations of 02/2025 and a termination on 30/04/2025: the payments a
// moved admission alters, as the register names them.
TEST(PagamentosProcessados, AdmissaoAlteraOsMesesEntreAsDatas)
{
    TPagamentosProcessados p;
    p.Salarios = {{2024, 12}, {2025, 1}, {2025, 2}, {2025, 3}, {2025, 4}};
    p.Decimos = {{2024, 12}, {2025, 11}};
    p.Ferias = {{2025, 2}};
    struct Caso {
        const char* caso;
        TDateTime anterior, nova;
        bool rescisao;   // the termination kept
        QStringList descritos;
    };
    const Caso casos[] = {
        // The days from 01/12/2024 to 19/03/2025 change side.
        {"mais tarde", D(1, 12, 2024), D(20, 3, 2025), false,
         {"salários de 12/2024 a 03/2025", "décimo terceiro de 12/2024, 11/2025"}},
        {"mais cedo", D(20, 3, 2025), D(1, 12, 2024), false,
         {"salários de 12/2024 a 03/2025", "décimo terceiro de 12/2024, 11/2025"}},
        // From the 1st to the 15th of a month: that month only.
        {"no mesmo mês", D(1, 1, 2025), D(15, 1, 2025), false, {"salários de 01/2025", "décimo terceiro de 11/2025"}},
        // 01/01/2025 from 01/12/2024: only December's days change side.
        {"o dia seguinte ao mês", D(1, 12, 2024), D(1, 1, 2025), false,
         {"salários de 12/2024", "décimo terceiro de 12/2024"}},
        // June 2024 counted an avo of the 13th of 2024, no salary.
        {"antes de todo salário", D(1, 6, 2024), D(1, 7, 2024), false, {"décimo terceiro de 12/2024"}},
        {"a mesma data", D(1, 1, 2025), D(1, 1, 2025), true, {}},
        {"com rescisão", D(1, 6, 2024), D(1, 7, 2024), true, {"décimo terceiro de 12/2024", "rescisão de 30/04/2025"}},
    };
    for (const Caso& c : casos) {
        TPagamentosProcessados q = p;
        if (c.rescisao) q.Rescisao = D(30, 4, 2025);
        EXPECT_EQ(DescrevePagamentos(PagamentosDaAdmissao(q, c.anterior, c.nova)), c.descritos) << c.caso;
    }
}
