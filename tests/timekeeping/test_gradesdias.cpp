#include "timekeeping/cartao/gradeapuracao.h"
#include "timekeeping/cartao/gradeponto.h"
#include "core/dados/dataset.h"
#include "core/base/datas.h"
#include <gtest/gtest.h>

namespace {

TDateTime D(int dia, int mes, int ano) { return EncodeDate(ano, mes, dia); }

} // namespace

// The month grid and the apuração grid are built and read by the same routines,
// yet each keeps its own fields, captions and formats: the month grid shows its
// percentages as they are, the apuração grid with two decimals.
TEST(GradesDoCartao, CadaGradeComSeusCamposFormatosEOrdem)
{
    TADMemTable mes, apuracao;
    CriaGradePonto(&mes);
    CriaGradeApuracao(&apuracao);

    // Appended out of order: the grids keep MATRICULA;DATA order.
    for (int dia : {6, 5}) {
        TDiaPonto p;
        p.Matricula = 10;
        p.Data = D(dia, 7, 2023);
        p.DiaSemana = QStringLiteral(" Quarta ");
        p.SaldoHoras1 = dia;
        p.PcHoNormal = 50.0;
        AcrescentaDiaPonto(mes, p);
    }
    TDiaApuracao a;
    a.Matricula = 10;
    a.Data = D(5, 7, 2023);
    a.SaldoHoras1 = 5;
    a.PcHoNormal = 50.0;
    a.VrHeDiurnas = 30;
    PreencheGradeApuracao(apuracao, {a});

    const QList<TDiaPonto> dias = DiasGradePonto(mes);
    ASSERT_EQ(dias.size(), 2);
    EXPECT_EQ(dias[0].Data, D(5, 7, 2023));
    EXPECT_EQ(dias[1].Data, D(6, 7, 2023));
    EXPECT_EQ(dias[0].DiaSemana, "Quarta");   // trimmed
    EXPECT_EQ(dias[0].PcHoNormal, QVariant(50.0));
    EXPECT_FALSE(dias[0].PcHoDobrada.isValid());   // an empty percentage stays empty
    const QList<TDiaApuracao> apurados = DiasGradeApuracao(apuracao);
    ASSERT_EQ(apurados.size(), 1);
    EXPECT_EQ(apurados[0].VrHeDiurnas, 30);
    EXPECT_FALSE(apurados[0].PcHoNoturna.isValid());

    // Both cursors end on the first row: the 5th, shown below.
    struct Caso {
        TDataSet* grade;
        const char* campo;
        const char* rotulo;
        bool visivel;
        const char* texto;
    };
    const Caso casos[] = {
        // the month grid: the fields of PONTO, percentages unformatted
        {&mes, "DATA", "Data", true, "05/07/2023"},
        {&mes, "MES", "Mês", false, "7"},
        {&mes, "SALDO_HORAS_1", "Saldo Horas 1", true, "5,00"},
        {&mes, "PC_HO_NORMAL", "% Hora Normal", true, "50"},
        {&mes, "PC_HO_NOTURNA", "% Hora Noturna", false, ""},
        // the apuração grid: every number with two decimals, the balances hidden
        {&apuracao, "DATA", "Data", true, "05/07/2023"},
        {&apuracao, "SALDO_HORAS_1", "Saldo Horas 1", false, "5,00"},
        {&apuracao, "PC_HO_NORMAL", "% Hora Normal", true, "50,00"},
        {&apuracao, "VR_HE_DIURNAS", "Vr HE Diurnas", true, "30,00"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.campo);
        const TField* f = c.grade->FieldByName(QLatin1String(c.campo));
        EXPECT_EQ(f->DisplayLabel, QString::fromUtf8(c.rotulo));
        EXPECT_EQ(f->Visible, c.visivel);
        EXPECT_EQ(f->DisplayText(), QString::fromUtf8(c.texto));
    }
    EXPECT_EQ(mes.IndexFieldNames(), "MATRICULA;DATA");
    EXPECT_EQ(apuracao.IndexFieldNames(), "MATRICULA;DATA");
    EXPECT_EQ(apuracao.FindField(QStringLiteral("ANO")), nullptr);
}
