#include "registrospagos.h"
#include "vacation_termination/ferias/processarferias.h"
#include <QCheckBox>
#include <QSpinBox>

// On the normal scale a holiday is a paid rest, as the week's rest day is: an
// absence an earlier version kept on one is no absence anywhere, neither in the
// vacation due for its acquisition period nor in the 13th's avos, in their own
// windows and in the termination, as the month's salary already reads it. On the
// 12x36 shift the holiday is a work day of the alternation, and the absence stands.

namespace {

class FaltasNoFeriado : public RegistrosPagos {
protected:
    // Unjustified whole-day absences as an earlier version kept them (no rest day
    // lost, so that only the days count).
    static QStringList Faltas(int matricula, const QStringList& dias)
    {
        QStringList sqls;
        for (const QString& dia : dias)
            sqls << QStringLiteral("insert into FALTA (MATRICULA, DATA, IC_JUSTIFICATIVA, JUSTIFICATIVA, IC_REPOUSO, "
                                   "DT_REPOUSO, QT_MINUTOS, QT_HORAS, IC_DSR) values (%1, '%2', 'N', '', 'N', '%2', 0, "
                                   "0, 'N')")
                        .arg(matricula)
                        .arg(dia);
        return sqls;
    }
    static QString Escala1236(int matricula)
    {
        return QStringLiteral("insert into JORNADA (MATRICULA, DIA_SEMANA, ENT_1, SAI_1) values (%1, 'Domingo', "
                              "'07:00', '19:00')")
            .arg(matricula);
    }
    // The vacation of the period that starts on 01/01/2024, from 03/02/2025, typed in
    // "Processar Férias" as the user does, with the days the window proposes, and run.
    static void Ferias(int matricula)
    {
        DefineDataAtual(EncodeDate(2025, 1, 20));
        auto* f = Abre<TfProcessarFerias>();
        f->edMatricula->setFocus();
        f->edMatricula->setText(QString::number(matricula));
        f->edDtIniPeriodo->setFocus();
        f->edDtIniFerias->setFocus();
        f->edDtIniFerias->setText("03/02/2025");
        f->chkAbonoPecuniario->setFocus();
        f->btnIncluirListaClick();
        EXPECT_TRUE(f->cdsLista()->Locate("MATRICULA", matricula)) << matricula;
        janela_teste::Marca(f);
        janela_teste::ProcessaEFecha(f);
    }
};

// Six absences in the acquisition period 2024, two of them on holidays (01/05 and
// 15/11/2024): four absences leave the 30 days (CLT art. 130; LC 150/2015 art. 17),
// six would give 24.
const QStringList kSeisFaltas2024 = {"05.03.2024", "06.03.2024", "07.03.2024", "08.03.2024", "01.05.2024",
                                     "15.11.2024"};
// Sixteen absences in April 2025, two of them on holidays (Good Friday 18/04 and
// Tiradentes 21/04): fourteen leave April 16 days, an avo of the 13th; sixteen
// would leave 14, no avo.
const QStringList kDezesseisFaltasAbril = {"01.04.2025", "02.04.2025", "03.04.2025", "04.04.2025",
                                           "05.04.2025", "07.04.2025", "08.04.2025", "09.04.2025",
                                           "10.04.2025", "11.04.2025", "12.04.2025", "14.04.2025",
                                           "15.04.2025", "16.04.2025", "18.04.2025", "21.04.2025"};

} // namespace

// Each reader of the absences, 2.000,00 from 01/01/2024, one employee on the normal
// scale and one on the 12x36 shift per reader, the stored figures read back:
// - "Processar Férias", period 2024: the days due and the absences counted;
// - "Processar Décimo Terceiro Salário", advance of 11/2025: 1.006 and its avos,
//   1.000,00 for 12 (916,67 for 11, the 12x36 losing April);
// - "Processar Rescisões", dismissed without cause on 31/10/2025, the notice paid
//   in lieu: the 13th of 01-10/2025 (1.063, 10 avos 1.666,67; 9 avos 1.500,00) and
//   the proportional vacation of the open period 01/01/2025 (1.065, 10 avos at the
//   factor of 14 absences, 0,8: 20 days, 1.333,33; at that of 16, 0,6: 15 days,
//   1.000,00).
TEST_F(FaltasNoFeriado, NaoContaEmNenhumPagamento)
{
    struct Caso {
        const char* caso;
        int matricula;
        bool escala1236;
        QStringList faltas;
        std::function<void(int)> processa;
        QStringList consultas;   // %1 the registration
        QStringList esperados;
    };
    const auto ferias = [](int m) { Ferias(m); };
    const auto decimo = [this](int m) { Decimo(11, 2025, QStringLiteral("Empregada %1").arg(m)); };
    const auto rescisao = [](int m) { janela_teste::Rescinde(m, EncodeDate(2025, 10, 31)); };
    const QStringList diasFerias = {"select QT_DIAS_PREVISTOS || ';' || QT_DIAS_CONCEDIDOS || ';' || "
                                    "QT_FALTAS_PERIODO from FERIAS_X where MATRICULA = %1"};
    const QStringList decimoPago = {"select cast(C.VR_RUBRICA as numeric(18, 2)) || ';' || D.QT_AVOS from "
                                    "CONTRACHEQUE_DECIMO C join DECIMO D on D.MATRICULA = C.MATRICULA and D.ANO = "
                                    "C.ANO and D.MES = C.MES where C.MATRICULA = %1 and C.ID_RUBRICA = '1.006'"};
    // The termination's 13th (1.063) and proportional vacation (1.065), "amount;quantity".
    QStringList verbas;
    for (const char* rubrica : {"1.063", "1.065"})
        verbas << QStringLiteral("select cast(VR_RUBRICA as numeric(18, 2)) || ';' || cast(QUANTIDADE as "
                                 "numeric(18, 2)) from VERBA_RESCISORIA where MATRICULA = %1 and ID_RUBRICA = '%2'")
                      .arg("%1", QLatin1String(rubrica));
    const Caso casos[] = {
        {"férias devidas", 90, false, kSeisFaltas2024, ferias, diasFerias, {"30;30;4"}},
        {"férias devidas, 12x36", 91, true, kSeisFaltas2024, ferias, diasFerias, {"24;24;6"}},
        {"décimo terceiro", 92, false, kDezesseisFaltasAbril, decimo, decimoPago, {"1000.00;12"}},
        {"décimo terceiro, 12x36", 93, true, kDezesseisFaltasAbril, decimo, decimoPago, {"916.67;11"}},
        {"rescisão", 94, false, kDezesseisFaltasAbril, rescisao, verbas, {"1666.67;10.00", "1333.33;8.00"}},
        {"rescisão, 12x36", 95, true, kDezesseisFaltasAbril, rescisao, verbas, {"1500.00;9.00", "1000.00;6.00"}},
    };
    QStringList sqls;
    for (const Caso& c : casos) {
        sqls << Empregada(c.matricula, QStringLiteral("Empregada %1").arg(c.matricula).toUtf8().constData(),
                          "01.01.2024")
             << Faltas(c.matricula, c.faltas);
        if (c.escala1236) sqls << Escala1236(c.matricula);
    }
    Executa(sqls);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        c.processa(c.matricula);
        QStringList lidos;
        for (const QString& consulta : c.consultas) lidos << Le(consulta.arg(c.matricula));
        EXPECT_EQ(lidos, c.esperados);
    }
}
