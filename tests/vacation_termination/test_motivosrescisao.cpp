#include "vacation_termination/rescisao/motivosrescisao.h"
#include <gtest/gtest.h>

using namespace rescisao;

TEST(MotivosRescisao, ListaPorIniciativa)
{
    const QStringList empregado = MotivosIniciativa("Empregado");
    ASSERT_EQ(empregado.size(), 6);
    EXPECT_EQ(empregado.first(), kMotivo04);
    EXPECT_EQ(empregado.last(), QStringLiteral("17 Rescisão Indireta"));
    EXPECT_EQ(MotivoPadrao("Empregado"), QStringLiteral("07 Rescisão contratual a pedido do empregado"));

    const QStringList empregador = MotivosIniciativa("EMPREGADOR");
    ASSERT_EQ(empregador.size(), 8);
    EXPECT_EQ(empregador.first(), QStringLiteral("01 Despedida por justa causa, pelo empregador"));
    EXPECT_EQ(empregador.last(), QStringLiteral("27 Rescisão por força maior"));
    EXPECT_EQ(MotivoPadrao("empregador"), kMotivo02);

    EXPECT_EQ(MotivosIniciativa("Ambos"), QStringList{kMotivo33});
    EXPECT_EQ(MotivoPadrao("Ambos"), kMotivo33);
    EXPECT_EQ(TextoMotivosIniciativa("Ambos"), kMotivo33);
    EXPECT_EQ(TextoMotivosIniciativa("Empregado").count(u'#'), 5);
    EXPECT_TRUE(MotivosIniciativa("Outro").isEmpty());
    EXPECT_EQ(Iniciativas(), (QStringList{"Empregador", "Empregado", "Ambos"}));
}

TEST(MotivosRescisao, PalavrasDeAvisosAntigos)
{
    struct Caso {
        const char* antigo;
        QString motivo;
    } casos[] = {
        {"SEM JUSTA CAUSA", kMotivo02},
        {"Morte", kMotivo14},
        {" a pedido ", kMotivo07},
        {"Acordo entre as partes", kMotivo33},
        // Texts of the current list, and anything else, stay as they are.
        {"02 Despedida sem justa causa, pelo empregador", kMotivo02},
        {"Pedido de demissão", QStringLiteral("Pedido de demissão")},
    };
    for (const Caso& c : casos) EXPECT_EQ(SubstituiMotivoAntigo(c.antigo), c.motivo) << c.antigo;
    EXPECT_EQ(CodigoMotivo(kMotivo17), QStringLiteral("17"));
}

// A contract of 45 + 45 days from 01/03/2024 ends on 29/05/2024.
TEST(MotivosRescisao, AjusteAoPrazoDeterminado)
{
    const QString admissao = QStringLiteral("01/03/2024"), fim = QStringLiteral("29/05/2024");
    struct Caso {
        const char* iniciativa;
        QString motivo;
        const char* tipo;
        const char* aviso;
        const char* rescisao;
        const char* fimContrato;   // empty: open-ended (the admission)
        QString motivoEsperado;
        const char* tipoEsperado;
        const char* avisoEsperado;
        const char* rescisaoEsperada;
    } casos[] = {
        // Before the term: an early termination by whoever ended it.
        {"Empregado", kMotivo07, "Trabalhado", "", "24/05/2024", "f", kMotivo04, "Indenizado", "", "24/05/2024"},
        {"Empregador", kMotivo02, "Indenizado", "", "24/05/2024", "f", kMotivo03, "Indenizado", "", "24/05/2024"},
        // A worked notice inside the term: the contract ends on the notice's day.
        {"Empregador", kMotivo02, "Trabalhado", "10/05/2024", "24/05/2024", "f", kMotivo03, "Indenizado", "",
         "10/05/2024"},
        // Reasons that do not depend on the term stay.
        {"Empregador", kMotivo01, "Indenizado", "", "24/05/2024", "f", kMotivo01, "Indenizado", "", "24/05/2024"},
        {"Empregador", kMotivo27, "Indenizado", "", "24/05/2024", "f", kMotivo27, "Indenizado", "", "24/05/2024"},
        {"Empregado", kMotivo17, "Indenizado", "", "24/05/2024", "f", kMotivo17, "Indenizado", "", "24/05/2024"},
        {"Ambos", kMotivo33, "Indenizado", "", "24/05/2024", "f", kMotivo33, "Indenizado", "", "24/05/2024"},
        {"Empregador", kMotivo05, "Indenizado", "", "24/05/2024", "f", kMotivo05, "Indenizado", "", "24/05/2024"},
        // On the term: the normal end, without notice.
        {"Empregador", kMotivo02, "Trabalhado", "15/05/2024", "29/05/2024", "f", kMotivo06, "Indenizado", "",
         "29/05/2024"},
        {"Empregado", kMotivo07, "Indenizado", "", "29/05/2024", "f", kMotivo06, "Indenizado", "", "29/05/2024"},
        // After the term the contract had become open-ended.
        {"Empregador", kMotivo06, "Indenizado", "", "31/05/2024", "f", kMotivo02, "Indenizado", "", "31/05/2024"},
        {"Empregado", kMotivo04, "Indenizado", "", "31/05/2024", "f", kMotivo07, "Indenizado", "", "31/05/2024"},
        // Open-ended contracts: only the fixed-term reasons turn back.
        {"Empregador", kMotivo03, "Indenizado", "", "24/05/2024", "", kMotivo02, "Indenizado", "", "24/05/2024"},
        {"Empregado", kMotivo06, "Indenizado", "", "24/05/2024", "", kMotivo07, "Indenizado", "", "24/05/2024"},
        {"Empregador", kMotivo02, "Trabalhado", "", "01/03/2024", "", kMotivo02, "Trabalhado", "", "01/03/2024"},
        {"Empregado", kMotivo07, "Trabalhado", "10/05/2024", "08/06/2024", "", kMotivo07, "Trabalhado",
         "10/05/2024", "08/06/2024"},
    };
    for (const Caso& c : casos) {
        TMotivoPrazo m{c.iniciativa, c.motivo, c.tipo, c.aviso, c.rescisao, QStringLiteral("01/07/2024")};
        AjustaMotivoPrazoDeterminado(m, admissao, QString::fromLatin1(c.fimContrato).isEmpty() ? admissao : fim);
        const std::string caso = std::string(c.iniciativa) + " " + c.motivo.left(2).toStdString() + " " + c.rescisao;
        EXPECT_EQ(m.Motivo, c.motivoEsperado) << caso;
        EXPECT_EQ(m.Tipo, QString::fromLatin1(c.tipoEsperado)) << caso;
        EXPECT_EQ(m.DtAvisoPrevio, QString::fromLatin1(c.avisoEsperado)) << caso;
        EXPECT_EQ(m.DtRescisao, QString::fromLatin1(c.rescisaoEsperada)) << caso;
        // Said exactly when the reason was replaced.
        EXPECT_EQ(m.Ajuste != TAjustePrazo::Nenhum, m.Motivo != c.motivo) << caso;
    }
}

// N 33 days, I 10 indemnified days of a registered notice, d = 1.500,00 / 30.
TEST(MotivosRescisao, ValoresDoAviso)
{
    struct Caso {
        const char* codigo;
        const char* tipo;
        bool existeAviso;
        bool permitir14;
        bool aplica;
        double empregador, empregado;
        int dias;
        bool metade;
        bool pagaEmpregador;   // and so carries the averages
    } casos[] = {
        {"02", "Indenizado", false, false, true, 1650.00, 0, 33, false, true},
        {"02", "TRABALHADO", true, false, true, 500.00, 0, 10, false, true},
        {"05", "Indenizado", false, false, true, 825.00, 0, 33, true, true},
        {"27", "Indenizado", false, false, true, 825.00, 0, 33, true, true},
        {"14", "Indenizado", false, true, true, 1650.00, 0, 33, false, true},
        {"14", "Indenizado", false, false, false, 0, 0, 0, false, false},
        {"17", "Indenizado", false, false, true, 1650.00, 0, 33, false, true},
        // An agreement pays half the notice to the employee and charges nothing back.
        {"33", "Indenizado", false, false, true, 825.00, 0, 33, true, true},
        {"33", "Indenizado", true, false, true, 250.00, 0, 10, true, true},
        {"07", "Indenizado", false, false, true, 0, 1650.00, 33, false, false},
        {"07", "Trabalhado", true, false, true, 0, 500.00, 10, false, false},
        // No notice for these.
        {"01", "Indenizado", false, false, false, 0, 0, 0, false, false},
        {"03", "Indenizado", false, false, false, 0, 0, 0, false, false},
        {"04", "Indenizado", false, false, false, 0, 0, 0, false, false},
        {"06", "Indenizado", false, false, false, 0, 0, 0, false, false},
        {"09", "Indenizado", false, false, false, 0, 0, 0, false, false},
        {"10", "Indenizado", false, false, false, 0, 0, 0, false, false},
        // A worked notice pays only its indemnified days.
        {"02", "Trabalhado", false, false, false, 0, 0, 0, false, false},
    };
    for (const Caso& c : casos) {
        const TValoresAviso v = ValoresAvisoPrevio(c.codigo, c.tipo, 33, c.existeAviso ? 10 : 0, 1500.0 / 30,
                                                   c.existeAviso, c.permitir14);
        const std::string caso = std::string(c.codigo) + " " + c.tipo;
        EXPECT_EQ(v.Aplica, c.aplica) << caso;
        EXPECT_DOUBLE_EQ(v.Empregador, c.empregador) << caso;
        EXPECT_DOUBLE_EQ(v.Empregado, c.empregado) << caso;
        EXPECT_EQ(v.DiasMedias, c.dias) << caso;
        EXPECT_EQ(v.Metade, c.metade) << caso;
        EXPECT_EQ(v.PagaEmpregador, c.pagaEmpregador) << caso;
    }
}

// Half of what the months left to the term would have paid, worked by hand on
// 2.000,00 (1.500,00 where said): a whole month 2.000,00, a part of one its days
// over the month's (15 of March's 31: 967,74), or over 30 with the commercial
// month (15: 1.000,00; 18 of February: 1.200,00).
TEST(MotivosRescisao, IndenizacaoDoPrazoDeterminado)
{
    const auto d = [](int dia, int mes, int ano) { return EncodeDate(ano, mes, dia); };
    struct Caso {
        const char* codigo;
        double salario;
        TDateTime rescisao, fim;
        bool comercial;
        int dias;
        double empregador, empregado;
    } casos[] = {
        // Whole months left: February, March, both.
        {"03", 2000, d(31, 1, 2025), d(28, 2, 2025), false, 28, 1000.00, 0},
        {"03", 2000, d(28, 2, 2025), d(31, 3, 2025), false, 31, 1000.00, 0},
        {"03", 2000, d(31, 1, 2025), d(31, 3, 2025), false, 59, 2000.00, 0},
        {"03", 2000, d(31, 1, 2025), d(31, 3, 2025), true, 59, 2000.00, 0},
        // A term in mid-March: 967,74 / 2; by the commercial month 1.000,00 / 2.
        {"03", 2000, d(28, 2, 2025), d(15, 3, 2025), false, 15, 483.87, 0},
        {"03", 2000, d(28, 2, 2025), d(15, 3, 2025), true, 15, 500.00, 0},
        // From mid-February too: (1.285,71 + 967,74) / 2; (1.200,00 + 1.000,00) / 2.
        {"03", 2000, d(10, 2, 2025), d(15, 3, 2025), false, 33, 1126.73, 0},
        {"03", 2000, d(10, 2, 2025), d(15, 3, 2025), true, 33, 1100.00, 0},
        // The employee who leaves is charged what the employer would have paid.
        {"04", 2000, d(28, 2, 2025), d(31, 3, 2025), false, 31, 0, 1000.00},
        {"07", 2000, d(28, 2, 2025), d(31, 3, 2025), false, 31, 0, 1000.00},
        {"04", 2000, d(10, 2, 2025), d(15, 3, 2025), false, 33, 0, 1126.73},
        // Reciprocal fault, force majeure, agreement: half of the employer's figure.
        {"05", 2000, d(28, 2, 2025), d(31, 3, 2025), false, 31, 500.00, 0},
        {"27", 2000, d(28, 2, 2025), d(31, 3, 2025), false, 31, 500.00, 0},
        {"33", 2000, d(28, 2, 2025), d(31, 3, 2025), false, 31, 500.00, 0},
        // 1.500,00, five days of May's 31: 241,94 / 2 = 120,97, and half of that.
        {"03", 1500, d(24, 5, 2024), d(29, 5, 2024), false, 5, 120.97, 0},
        {"05", 1500, d(24, 5, 2024), d(29, 5, 2024), false, 5, 60.49, 0},
        {"04", 1500, d(24, 5, 2024), d(29, 5, 2024), false, 5, 0, 120.97},
        // Other reasons count the days and pay nothing.
        {"02", 2000, d(28, 2, 2025), d(31, 3, 2025), false, 31, 0, 0},
        {"06", 2000, d(28, 2, 2025), d(31, 3, 2025), false, 31, 0, 0},
        // On the term, after it, or no term: nothing.
        {"03", 2000, d(31, 3, 2025), d(31, 3, 2025), false, 0, 0, 0},
        {"04", 2000, d(15, 4, 2025), d(31, 3, 2025), false, 0, 0, 0},
        {"03", 2000, d(31, 3, 2025), 0, false, 0, 0, 0},
    };
    for (const Caso& c : casos) {
        const TIndenizacaoPrazo i = IndenizacaoPrazoDeterminado(c.codigo, c.salario, c.rescisao, c.fim, c.comercial);
        const std::string caso = std::string(c.codigo) + " " + DateToStr(c.rescisao).toStdString() + " " +
                                 (c.fim ? DateToStr(c.fim).toStdString() : "sem prazo") +
                                 (c.comercial ? " comercial" : "");
        EXPECT_EQ(i.Dias, c.dias) << caso;
        EXPECT_DOUBLE_EQ(i.Empregador, c.empregador) << caso;
        EXPECT_DOUBLE_EQ(i.Empregado, c.empregado) << caso;
    }
}

TEST(MotivosRescisao, DiasEDivisorDoSaldo)
{
    // "Usar divisor 30 dias": 31-day months divide by 30 and pay at most 30 days;
    // February keeps its length.
    EXPECT_EQ(DivisorMesRescisao(31, true), 30);
    EXPECT_EQ(DivisorMesRescisao(31, false), 31);
    EXPECT_EQ(DivisorMesRescisao(28, true), 28);
    EXPECT_EQ(DivisorMesRescisao(29, true), 29);
    EXPECT_EQ(DiasSaldoSalario(31, 0, 0, true), 30);
    EXPECT_EQ(DiasSaldoSalario(31, 0, 0, false), 31);
    EXPECT_EQ(DiasSaldoSalario(15, 5, 0, false), 10);
    // The days off come out of the 30, not out of the calendar's 31.
    EXPECT_EQ(DiasSaldoSalario(31, 5, 0, true), 25);
    EXPECT_EQ(DiasSaldoSalario(31, 0, 10, true), 20);
    EXPECT_EQ(DiasSaldoSalario(31, 5, 0, false), 26);
    // Leaves and vacation never take the balance below 0.
    EXPECT_EQ(DiasSaldoSalario(10, 8, 5, false), 0);
}
