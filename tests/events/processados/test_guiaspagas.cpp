#include "registrospagos.h"
#include "events/janelas/administrarguias.h"
#include "events/janelas/guiasmes.h"
#include "events/janelas/recuperarhistorico.h"
#include "shell/controles/bsedit.h"
#include "shell/principal/registrojanelas.h"
#include <QCheckBox>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QToolButton>

// "Administrar GPS" and "Administrar DARF" over the guides of processed months whose
// payment was recorded: "Recuperar Histórico" and the processing of the month again
// write the rows once more and keep what the user recorded on each (payment date,
// interest, fine, collection month); a rebuild that would change a paid row asks.

namespace {

class GuiasPagas : public RegistrosPagos {
protected:
    // "payment;interest;fine;total;amount;collection month" of a guide row.
    QString Guia(const char* tabela, int matricula, int ano, int mes, int id = 1)
    {
        const bool gps = QByteArray(tabela) == "GPS";
        return Le(QStringLiteral("select coalesce(DT_PAGAMENTO, '') || ';' || cast(%1 as numeric(18, 2)) || ';' || "
                                 "cast(VR_MULTA as numeric(18, 2)) || ';' || cast(VR_TOTAL as numeric(18, 2)) || ';' "
                                 "|| cast(%2 as numeric(18, 2)) || ';' || MES_RECOLHIMENTO || '/' || "
                                 "ANO_RECOLHIMENTO from %3 where MATRICULA = %4 and ANO_REFERENCIA = %5 and "
                                 "MES_REFERENCIA = %6 and ID_REFERENCIA = %7")
                      .arg(gps ? "VR_JUROS" : "VR_JUROS_ENCARGOS", gps ? "VR_GPS" : "VR_PRINCIPAL", tabela)
                      .arg(matricula)
                      .arg(ano)
                      .arg(mes)
                      .arg(id));
    }

    // The row of the employee's reference month, in the list the register shows,
    // paid late: "Alterar", the payment date, the interest and the fine typed,
    // "Salvar".
    void Paga(TfAdministrarGuia* f, int matricula, int ano, int mes, const char* data, const char* juros,
              const char* multa)
    {
        ASSERT_TRUE(f->DataSet()->Locate("MATRICULA;ANO_REFERENCIA;MES_REFERENCIA", QVariantList{matricula, ano, mes}));
        Clica(f->btnAlterar);
        Digita(f->edDtPagamento, data);
        Digita(f->findChild<TbsEdit*>("edVrJuros"), juros);
        Digita(f->findChild<TbsEdit*>("edVrMulta"), multa);
        Sai(f->findChild<TbsEdit*>("edVrMulta"));
        Clica(f->btnSalvar);
        EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join("|").toStdString();
        SeamTeste().chamadas.clear();
    }

    // "Recuperar Histórico" of the register on its current row, the dialog as it
    // opens (salaries and 13th ticked), "Recuperar" clicked; the log it shows.
    QString Recupera(TfAdministrarGuia* f)
    {
        QString log;
        DefineExibidorModal([&](QWidget* w) {
            if (auto* r = qobject_cast<TfRecuperarHistorico*>(w)) {
                r->btnRecuperarClick();
                log = r->MemoLog->toPlainText();
            }
            return 0;
        });
        Clica(f->btnRecuperarHistorico);
        DefineExibidorModal(nullptr);
        return log;
    }
};

} // namespace

TEST_F(GuiasPagas, RecuperarHistoricoMantemAsDatasDePagamentoRegistradas)
{
    Salario(9, 2025, "Rita Alves");
    const QString guia = "select coalesce(DT_PAGAMENTO, '') || ';' || ANO_RECOLHIMENTO || '/' || MES_RECOLHIMENTO "
                         "from GPS where MATRICULA = 60 and ANO_REFERENCIA = 2025 and MES_REFERENCIA = 9 and "
                         "ID_REFERENCIA = 1";
    ASSERT_EQ(Le(guia), ";2025/9");
    const QString valores = "select cast(VR_INSS_EMPREGADO as numeric(18, 2)) || ';' || "
                            "cast(VR_INSS_EMPREGADOR as numeric(18, 2)) || ';' || cast(VR_GPS as numeric(18, 2)) from "
                            "GPS where MATRICULA = 60 and ANO_REFERENCIA = 2025 and MES_REFERENCIA = 9";
    const QString pago = Le(valores);

    DefineDataAtual(EncodeDate(2025, 10, 15));
    auto* f = Abre<TfAdministrarGPS>();
    ASSERT_TRUE(f->DataSet()->Locate("MATRICULA;ANO_REFERENCIA;MES_REFERENCIA", QVariantList{60, 2025, 9}));
    QString log;
    DefineExibidorModal([&](QWidget* w) {
        if (auto* p = qobject_cast<TfRegistrarPagamentoGPS*>(w)) {
            p->edDtPagamento->setText("15/10/2025");
            p->btnRegistrarClick();
        }
        if (auto* r = qobject_cast<TfRecuperarHistoricoGPS*>(w)) {
            // Salaries and the 13th, as the dialog opens.
            EXPECT_TRUE(r->chkSalario->isChecked());
            EXPECT_TRUE(r->chkDecimo->isChecked());
            r->btnRecuperarClick();
            log = r->MemoLog->toPlainText();
        }
        return 0;
    });
    Clica(f->btnRegistrarPagamento);
    ASSERT_EQ(Le(guia), "2025-10-15;2025/9");

    ASSERT_TRUE(f->DataSet()->Locate("MATRICULA;ANO_REFERENCIA;MES_REFERENCIA", QVariantList{60, 2025, 9}));
    SeamTeste().chamadas.clear();
    Clica(f->btnRecuperarHistorico);
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join("|").toStdString();
    EXPECT_EQ(Le(guia), "2025-10-15;2025/9");
    EXPECT_EQ(Le(valores), pago);
    EXPECT_TRUE(log.contains("- recuperando histórico de salário...\n- 1 data(s) de pagamento registrada(s) "
                             "mantida(s)\n- concluído!\n"))
        << log.toStdString();
    DefineExibidorModal(nullptr);
    delete f;
}

// The interest and fine of a guide paid late, typed in "Alterar", stay on the row
// the rebuild writes again, in both registers: 15,00 on Rita's GPS of 09/2025 keep
// the total paid at 332,23; Sara's DARF keeps its 7,50. The month's amounts are
// those of the payslips, so nothing is asked.
TEST_F(GuiasPagas, RecuperarHistoricoMantemJurosEMultaRegistrados)
{
    // Sara earns 5.000,00: her salary withholds income tax too.
    Executa({"update EMPREGADO set SALARIO = 5000 where MATRICULA = 61",
             "update ALTERACAO_SALARIAL set SALARIO = 5000 where MATRICULA = 61"});
    Salario(9, 2025, QStringList{"Rita Alves", "Sara Reis"});
    const QString gpsProcessada = Guia("GPS", 60, 2025, 9), darfProcessada = Guia("DARF", 61, 2025, 9);
    ASSERT_EQ(gpsProcessada, ";0.00;0.00;317.23;317.23;9/2025");
    const QString principal = darfProcessada.section(';', 4, 4);
    ASSERT_GT(principal.toDouble(), 0) << darfProcessada.toStdString();

    DefineDataAtual(EncodeDate(2025, 10, 20));
    struct Caso {
        const char* tabela;
        int matricula;
        std::function<TfAdministrarGuia*()> abre;
        const char* juros;
        const char* multa;
        QString esperado;
    };
    const Caso casos[] = {
        {"GPS", 60, [] { return static_cast<TfAdministrarGuia*>(Abre<TfAdministrarGPS>()); }, "10", "5",
         "2025-10-17;10.00;5.00;332.23;317.23;9/2025"},
        {"DARF", 61, [] { return static_cast<TfAdministrarGuia*>(Abre<TfAdministrarDARF>()); }, "2,5", "5",
         QStringLiteral("2025-10-17;2.50;5.00;%1;%2;9/2025")
             .arg(QString::number(principal.toDouble() + 7.5, 'f', 2), principal)},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tabela);
        TfAdministrarGuia* f = c.abre();
        Paga(f, c.matricula, 2025, 9, "17102025", c.juros, c.multa);
        ASSERT_EQ(Guia(c.tabela, c.matricula, 2025, 9), c.esperado);
        ASSERT_TRUE(f->DataSet()->Locate("MATRICULA;ANO_REFERENCIA;MES_REFERENCIA", QVariantList{c.matricula, 2025, 9}));
        const QString log = Recupera(f);
        EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join("|").toStdString();
        EXPECT_EQ(Guia(c.tabela, c.matricula, 2025, 9), c.esperado);
        EXPECT_TRUE(log.contains("- juros e multa registrados mantidos em 1 guia(s)")) << log.toStdString();
        delete f;
    }
}

// A rebuild that would write a paid row with another amount (a payslip that no
// longer matches its guide, as in an older database) says so before it runs, No
// focused: No changes nothing; Yes takes the payslip's amount and keeps the
// payment, the interest and the fine.
TEST_F(GuiasPagas, RecuperarHistoricoPerguntaAntesDeMudarUmaGuiaPaga)
{
    Salario(9, 2025, "Rita Alves");
    DefineDataAtual(EncodeDate(2025, 10, 20));
    auto* f = Abre<TfAdministrarGPS>();
    Paga(f, 60, 2025, 9, "17102025", "10", "5");
    ASSERT_EQ(Guia("GPS", 60, 2025, 9), "2025-10-17;10.00;5.00;332.23;317.23;9/2025");
    // The employee's INSS on the payslip is 157,23 of the 317,23.
    Executa({"update CONTRACHEQUE_SALARIO set VR_RUBRICA = 140 where MATRICULA = 60 and ANO = 2025 and MES = 9 "
             "and ID_RUBRICA = '2.001'"});
    const QString pergunta =
        "A recuperação muda guias com pagamento, juros ou multa registrados:\r\n"
        "Rita Alves: GPS de salário de 09/2025, paga em 17/10/2025, valor de 317,23 passa a 300,00.\r\n"
        "Nas guias gravadas de novo ficam o pagamento, os juros, a multa e o mês de recolhimento registrados; o "
        "valor passa a ser o dos contracheques.\r\nRecuperar assim mesmo?";

    SeamTeste().respostas = {plat::mrNo};
    ASSERT_TRUE(f->DataSet()->Locate("MATRICULA;ANO_REFERENCIA;MES_REFERENCIA", QVariantList{60, 2025, 9}));
    QString log = Recupera(f);
    EXPECT_EQ(Mensagens(), QStringList{pergunta});
    EXPECT_EQ(PadraoUltima(), plat::mbNo);
    EXPECT_EQ(log, "Recuperação cancelada: nada foi alterado.");
    EXPECT_EQ(Guia("GPS", 60, 2025, 9), "2025-10-17;10.00;5.00;332.23;317.23;9/2025");

    SeamTeste().chamadas.clear();
    SeamTeste().respostas = {plat::mrYes};
    ASSERT_TRUE(f->DataSet()->Locate("MATRICULA;ANO_REFERENCIA;MES_REFERENCIA", QVariantList{60, 2025, 9}));
    log = Recupera(f);
    EXPECT_EQ(Mensagens(), QStringList{pergunta});
    EXPECT_EQ(Guia("GPS", 60, 2025, 9), "2025-10-17;10.00;5.00;315.00;300.00;9/2025");
    delete f;

    // A paid termination row that no termination writes again any more would go: it
    // is named too.
    Executa({"insert into GPS (MATRICULA, ANO_REFERENCIA, MES_REFERENCIA, ID_REFERENCIA, ANO_RECOLHIMENTO, "
             "MES_RECOLHIMENTO, VR_GPS, VR_JUROS, VR_MULTA, VR_TOTAL, DT_PAGAMENTO) values "
             "(60, 2025, 8, 4, 2025, 8, 50, 0, 1, 51, '05.09.2025')"});
    TfDAC dac;
    TOpcoesHistorico o;
    o.Guia = TGuiaHistorico::GPS;
    o.Especies = {1, 3, 4};
    EXPECT_EQ(GuiasRegistradasAlteradas(dac, o, "60", "Rita Alves"),
              QStringList{"Rita Alves: GPS de rescisão de 08/2025, paga em 05/09/2025, será excluída: nenhum "
                          "contracheque a gera mais"});
}

// Processing a month again after its guides were paid writes the guides once more
// from the new payslips; each processing keeps the payment, the interest, the fine
// and the collection month recorded on its row, the total being the new amount plus
// the 7,00 recorded. The salary processing (GPS and DARF), the 13th (whose rows are
// those of the year), the vacation (whose month's DARF the second fraction of the
// month writes again) and the termination.
TEST_F(GuiasPagas, ProcessarDeNovoMantemOQueFoiRegistradoNasGuias)
{
    // Sara and Tais earn 5.000,00, so that income tax is withheld; Tais has a
    // complete acquisition period for the vacation.
    Executa(Empregada(62, "Tais Melo", "01.01.2024"));
    Executa({"update EMPREGADO set SALARIO = 5000 where MATRICULA in (61, 62)",
             "update ALTERACAO_SALARIAL set SALARIO = 5000 where MATRICULA in (61, 62)"});
    // 20 days from 01/09/2025, then the other 10 from 21/09/2025.
    const auto ferias = [](int dia, int dias) {
        janela_teste::ProcessaFerias(62, "Tais Melo", EncodeDate(2024, 1, 1), EncodeDate(2025, 9, dia), dias);
    };
    struct Caso {
        const char* oQue;
        const char* tabela;
        int matricula, ano, mes, id;
        std::function<void()> processa, processaDeNovo;
        QRadioButton* TfAdministrarGuia::*radio;
    };
    const auto salario = [this](const char* nome) { return [this, nome] { Salario(9, 2025, nome); }; };
    const auto decimo = [this] { Decimo(12, 2025, "Rita Alves"); };
    const auto rescisao = [] { janela_teste::RescindeSemJustaCausa(61, EncodeDate(2025, 10, 15)); };
    const Caso casos[] = {
        {"salário, GPS", "GPS", 60, 2025, 9, 1, salario("Rita Alves"), salario("Rita Alves"),
         &TfAdministrarGuia::rbSalarios},
        {"salário, DARF", "DARF", 61, 2025, 9, 1, salario("Sara Reis"), salario("Sara Reis"),
         &TfAdministrarGuia::rbSalarios},
        {"décimo terceiro, GPS", "GPS", 60, 2025, 12, 3, decimo, decimo, &TfAdministrarGuia::rbDecimo},
        {"férias, DARF", "DARF", 62, 2025, 9, 2, [&] { ferias(1, 20); }, [&] { ferias(21, 10); },
         &TfAdministrarGuia::rbSalarios},
        {"rescisão, GPS", "GPS", 61, 2025, 10, 4, rescisao, rescisao, &TfAdministrarGuia::rbRescisao},
    };
    const auto registrado = [this](const Caso& c) {
        const bool gps = QByteArray(c.tabela) == "GPS";
        return Le(QStringLiteral("select coalesce(DT_PAGAMENTO, '') || ';' || cast(%1 as numeric(18, 2)) || ';' || "
                                 "cast(VR_MULTA as numeric(18, 2)) || ';' || cast(VR_TOTAL - %2 as numeric(18, 2)) "
                                 "|| ';' || MES_RECOLHIMENTO || '/' || ANO_RECOLHIMENTO from %3 where MATRICULA = %4 "
                                 "and ANO_REFERENCIA = %5 and MES_REFERENCIA = %6 and ID_REFERENCIA = %7")
                      .arg(gps ? "VR_JUROS" : "VR_JUROS_ENCARGOS", gps ? "VR_GPS" : "VR_PRINCIPAL", c.tabela)
                      .arg(c.matricula)
                      .arg(c.ano)
                      .arg(c.mes)
                      .arg(c.id));
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.oQue);
        c.processa();
        ASSERT_FALSE(Guia(c.tabela, c.matricula, c.ano, c.mes, c.id).isEmpty());
        DefineDataAtual(EncodeDate(2026, 1, 20));
        TfAdministrarGuia* f = QByteArray(c.tabela) == "GPS" ? static_cast<TfAdministrarGuia*>(Abre<TfAdministrarGPS>())
                                                             : Abre<TfAdministrarDARF>();
        Clica(f->*c.radio);
        Paga(f, c.matricula, c.ano, c.mes, "19012026", "3", "4");
        delete f;
        // Moved to the collection month of January, as "Alterar" allows.
        Executa({QStringLiteral("update %1 set ANO_RECOLHIMENTO = 2026, MES_RECOLHIMENTO = 1 where MATRICULA = %2 "
                                "and ANO_REFERENCIA = %3 and MES_REFERENCIA = %4 and ID_REFERENCIA = %5")
                     .arg(c.tabela)
                     .arg(c.matricula)
                     .arg(c.ano)
                     .arg(c.mes)
                     .arg(c.id)});
        ASSERT_EQ(registrado(c), "2026-01-19;3.00;4.00;7.00;1/2026");

        c.processaDeNovo();
        EXPECT_EQ(registrado(c), "2026-01-19;3.00;4.00;7.00;1/2026");
    }
}
