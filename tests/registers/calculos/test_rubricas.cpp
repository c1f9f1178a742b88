/*
 * Checks how the code of a payroll item is written and which items a user may change. The rules
 * work on group and subgroup numbers alone, and a refusal comes back as the message to show, empty
 * when the change is allowed.
 */
#include "registers/calculos/rubricas.h"
#include <gtest/gtest.h>

TEST(Rubricas, CodigoEhGrupoPontoESubgrupoComTresDigitos)
{
    EXPECT_EQ(CodigoRubrica(3, 101), "3.101");
    EXPECT_EQ(CodigoRubrica(1, 1), "1.001");
    EXPECT_EQ(CodigoRubrica(4, 25), "4.025");
}

TEST(Rubricas, SoAsRubricasDoUsuarioPodemSerManipuladas)
{
    struct Caso {
        int grupo, subgrupo;
        const char* mensagem;
    };
    const Caso casos[] = {
        // Groups of the program, whatever the subgroup.
        {1, 1, "O grupo 1 não pode ser manipulado pelo usuário!"},
        {2, 150, "O grupo 2 não pode ser manipulado pelo usuário!"},
        {8, 3, "O grupo 8 não pode ser manipulado pelo usuário!"},
        // Groups of the user: subgroups up to 100 are the program's.
        {3, 99, "Essa rubrica do grupo 3 não pode ser alterada!"},
        {4, 100, "Essa rubrica do grupo 4 não pode ser alterada!"},
        {3, 101, ""},
        {4, 250, ""},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(MensagemProtecaoRubrica(c.grupo, c.subgrupo), QString::fromUtf8(c.mensagem))
            << c.grupo << "." << c.subgrupo;
    // Group 3 passes when asked about alone; only the check with the subgroup refuses 3.99.
    EXPECT_TRUE(MensagemGrupoRubrica(3).isEmpty());
    EXPECT_EQ(MensagemGrupoRubrica(8), "O grupo 8 não pode ser manipulado pelo usuário!");
}

TEST(Rubricas, NovaRubricaDoUsuarioNuncaCaiNaFaixaDoSistema)
{
    // The result is never below 101: a proposed 21 is raised past the reserved range, while 108
    // stays.
    EXPECT_EQ(ProximoSubgrupoUsuario(101), 101);   // group holding 1..100
    EXPECT_EQ(ProximoSubgrupoUsuario(108), 108);
    EXPECT_EQ(ProximoSubgrupoUsuario(21), 101);    // a group lacking its reserved rows
}
