#include "registrospagos.h"
#include "events/janelas/registrarauxiliodoenca.h"
#include "events/janelas/registrarlicencas.h"
#include "registers/janelas/editbotao.h"
#include "shell/controles/bsedit.h"
#include "timekeeping/janelas/uregistrarfalta.h"
#include "vacation_termination/rescisao/motivosrescisao.h"
#include "vacation_termination/ferias/processarferias.h"
#include <QSpinBox>

// A leave saved without an end is still running: the month's counts read it as
// running to the end of every month from its start, as they read the sick pay kept
// open with 31/12/9999, for the salary, the 13th's avos, the vacation due and the
// termination.

namespace {

class LicencaSemFim : public RegistrosPagos {
protected:
    // A leave entered in its register as the user does, the end left empty or
    // typed; Yes when the register names what the period meets.
    template <class T>
    static void Registra(const char* matricula, const char* inicio, const char* fim = "")
    {
        auto* f = Abre<T>();
        Clica(f->btnIncluir);
        Digita(f->edMatricula, matricula);
        Sai(f->edMatricula);
        Digita(f->edDtInicio, inicio);
        Sai(f->edDtInicio);
        f->edDtFim->clear();
        if (*fim) Digita(f->edDtFim, fim);
        SeamTeste().respostas = {plat::mrYes};
        Clica(f->btnSalvar);
        delete f;
        SeamTeste().chamadas.clear();
        SeamTeste().respostas.clear();
    }
    // An unjustified absence on `dia`, kept when the register names the leave.
    static void Falta(const char* matricula, const char* dia)
    {
        auto* f = Abre<TfRegistrarFalta>();
        Clica(f->btnIncluir);
        Digita(f->edMatricula, matricula);
        Sai(f->edMatricula);
        Digita(f->edData, dia);
        Sai(f->edData);
        SeamTeste().respostas = {plat::mrYes};
        Clica(f->btnSalvar);
        delete f;
        SeamTeste().chamadas.clear();
        SeamTeste().respostas.clear();
    }
    // "amount;description" of a payslip line of the employee's month.
    QString Linha(int matricula, int mes, const char* rubrica)
    {
        return Le(QStringLiteral("select cast(VR_RUBRICA as numeric(18, 2)) || ';' || trim(DESCRICAO) from "
                                 "CONTRACHEQUE_SALARIO where MATRICULA = %1 and ANO = 2025 and MES = %2 and "
                                 "ID_RUBRICA = '%3'")
                      .arg(matricula)
                      .arg(mes)
                      .arg(QLatin1String(rubrica)));
    }
};

} // namespace

// 2.000,00 a month; July 2025 has 31 days. An unpaid leave from 17/07 saved without
// an end leaves 16 days of July paid (1.032,26); the month paid all 31 days when
// the salary left the leave out. Beside it, a sickness of 10-25/07 leaves 1-9/07
// (580,65: the days no leave covers, once each), and an absence on 22/07, a day of
// the leave, is not deducted. A leave typed with its end keeps counting as before.
TEST_F(LicencaSemFim, SalarioNaoPagaOsDiasDaLicenca)
{
    Executa(Empregada(62, "Tânia Melo") + Empregada(63, "Vera Lins"));
    struct Caso {
        const char* caso;
        int matricula;
        const char* nome;
        std::function<void()> registra;
        const char* salario;   // 1.001 "amount;description"
    };
    const Caso casos[] = {
        {"licença sem fim", 60, "Rita Alves",
         [] { Registra<TfRegistrarLicencaNaoRemunerada>("60", "17072025"); }, "1032.26;Salário Mensal (16 dias)"},
        {"licença sem fim e auxílio-doença", 61, "Sara Reis",
         [] {
             Registra<TfRegistrarLicencaNaoRemunerada>("61", "17072025");
             Registra<TfRegistrarAuxilioDoenca>("61", "10072025", "25072025");
         },
         "580.65;Salário Mensal (9 dias)"},
        {"falta dentro da licença sem fim", 62, "Tânia Melo",
         [] {
             Registra<TfRegistrarLicencaNaoRemunerada>("62", "17072025");
             Falta("62", "22072025");
         },
         "1032.26;Salário Mensal (16 dias)"},
        {"licença com fim", 63, "Vera Lins",
         [] { Registra<TfRegistrarLicencaNaoRemunerada>("63", "17072025", "31122025"); }, "1032.26;Salário Mensal (16 dias)"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        c.registra();
        Salario(7, 2025, QString::fromUtf8(c.nome));
        EXPECT_EQ(Linha(c.matricula, 7, "1.001"), QString::fromUtf8(c.salario));
        EXPECT_EQ(Linha(c.matricula, 7, "2.005"), "");
        EXPECT_EQ(Linha(c.matricula, 7, "2.017"), "");
    }
    EXPECT_EQ(Le("select count(*) from LICENCA where MATRICULA between 60 and 62 and DT_FIM is null"), "3");
}

// The 13th's avos, 2.000,00 from 01/01/2025: with an unpaid leave from 17/07 saved
// without an end, July (16 days worked) is the last month of 15 days or more, so
// the advance of November is 7/12 of half the salary, 583,33 (12/12, 1.000,00,
// when the leave was left out). A paid leave without an end loses no avo.
TEST_F(LicencaSemFim, AvosDoDecimoTerceiro)
{
    Registra<TfRegistrarLicencaNaoRemunerada>("60", "17072025");
    Registra<TfRegistrarLicencaRemunerada>("61", "17072025");
    struct Caso {
        int matricula;
        const char* nome;
        const char* linha;   // 1.006 "amount;avos"
    };
    const Caso casos[] = {{60, "Rita Alves", "583.33;7"}, {61, "Sara Reis", "1000.00;12"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Decimo(11, 2025, QString::fromUtf8(c.nome));
        EXPECT_EQ(Le(QStringLiteral("select cast(VR_RUBRICA as numeric(18, 2)) || ';' || cast(QUANTIDADE as "
                                    "integer) from CONTRACHEQUE_DECIMO where MATRICULA = %1 and ANO = 2025 and "
                                    "ID_RUBRICA = '1.006'")
                         .arg(c.matricula)),
                  QString::fromLatin1(c.linha));
        EXPECT_EQ(Le(QStringLiteral("select QT_AVOS from DECIMO where MATRICULA = %1 and ANO = 2025")
                         .arg(c.matricula)),
                  QString::fromLatin1(c.linha).section(u';', 1, 1));
    }
}

// The vacation due for the period 01/01/2025-31/12/2025, as "Processar Férias" shows
// it when the employee is entered: an unpaid leave from 20/12/2025 without an end
// takes 12 days of the period, which count as absences (24 days due, not 30); a
// paid leave from 01/12/2025 without an end runs more than 30 days of the period
// (31), and nothing is due.
TEST_F(LicencaSemFim, FeriasDevidasDoPeriodo)
{
    Registra<TfRegistrarLicencaNaoRemunerada>("60", "20122025");
    Registra<TfRegistrarLicencaRemunerada>("61", "01122025");
    DefineDataAtual(EncodeDate(2026, 2, 10));
    struct Caso {
        const char* matricula;
        int dias;
        QStringList mensagens;
    };
    const Caso casos[] = {
        {"60", 24, {}},
        {"61", 0, {"As férias do período aquisitivo informado já foram gozadas!"}},
    };
    auto* f = Abre<TfProcessarFerias>();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.matricula);
        f->edMatricula->setText(QString::fromLatin1(c.matricula));
        f->edMatriculaExit();
        ASSERT_EQ(f->edDtIniPeriodo->text(), "01/01/2025");
        f->edDtIniPeriodoExit();
        EXPECT_EQ(f->edDiasFracionados->value(), c.dias);
        EXPECT_EQ(Mensagens(), c.mensagens);
        SeamTeste().chamadas.clear();
    }
    delete f;
}

// The termination. Rita, 2.000,00, on a work-accident leave from 16/07/2025 saved
// without an end, dies on 31/07/2025 (reason 10): the balance of salary pays
// 1-15/07 only, 15 days of 31 (967,74; all 31 days, 2.000,00, when the leave was
// left out). Sara, on a paid leave from 01/05/2025 saved without an end, is
// dismissed without cause on 30/06/2025: the leave ran 61 days of the open period,
// more than 30, so no proportional vacation is due, nor its third, nor that of the
// notice: her credits are the balance, the 13th and the notice with its 13th.
TEST_F(LicencaSemFim, Rescisao)
{
    Registra<TfRegistrarAcidenteTrabalho>("60", "16072025");
    Registra<TfRegistrarLicencaRemunerada>("61", "01052025");
    AreaMdiTeste area;
    TGravadorRelatorios relatorios;
    // A death has no notice to work: the window says it moved the notice to
    // "Indenizado".
    TfProcessarRescisao* f = janela_teste::IncluiRescisao(60, EncodeDate(2025, 7, 31), rescisao::kMotivo10);
    SeamTeste().chamadas.clear();
    ASSERT_TRUE(f->cdsLista()->Locate("MATRICULA", 60));
    janela_teste::Marca(f);
    janela_teste::ProcessaEFecha(f);
    janela_teste::RescindeSemJustaCausa(61, EncodeDate(2025, 6, 30));
    EXPECT_EQ(Le("select cast(VR_RUBRICA as numeric(18, 2)) || ';' || trim(DESCRICAO) from VERBA_RESCISORIA "
                 "where MATRICULA = 60 and ID_RUBRICA = '1.050'"),
              QString::fromUtf8("967.74;Saldo de Salário (15 dias)"));
    EXPECT_EQ(Coluna("select ID_RUBRICA from VERBA_RESCISORIA where MATRICULA = 61 and ID_RUBRICA < '2' order by 1"),
              (QStringList{"1.050", "1.063", "1.069", "1.070"}));
}
