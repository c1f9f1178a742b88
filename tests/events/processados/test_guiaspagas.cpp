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

// "Administrar GPS" over the guide of a processed month whose payment was recorded:
// "Recuperar Histórico" writes the rows again from the payslips and keeps the
// payment date the user recorded on each.

TEST_F(RegistrosPagos, RecuperarHistoricoMantemAsDatasDePagamentoRegistradas)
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
