/*
 * Drives a report dialog with simulated clicks and checks the format, dialog flag and copy count
 * that a derived class sees. The derived class appends one entry per view or print click, and the
 * tests compare that list with the state of the widgets. Each test opens its own dialog, so
 * entries and ticks don't carry over between tests.
 */
#include "shell/janelas/uzrptform.h"
#include "core/base/global.h"
#include "testutil.h"
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <gtest/gtest.h>

namespace {

struct Saida {
    QString formato;
    bool dialogar;
    int copias;
};

// A document dialog as the registers derive them: each button calls the base and
// hands the choice to the report module (here, a list).
class TfDocumentoTeste : public TfzRptForm {
    Q_OBJECT
public:
    QList<Saida> saidas;

protected:
    void btnVisualizarClick() override
    {
        // The base handler has to run first, because the entry is built from FFormato and
        // FDialogar as they stand after it.
        TfzRptForm::btnVisualizarClick();
        // Viewing stores 0 copies, which stays distinct from the spin box's initial 1.
        saidas << Saida{FFormato, FDialogar, 0};
    }
    void btnImprimirClick() override
    {
        TfzRptForm::btnImprimirClick();
        saidas << Saida{FFormato, FDialogar, edQtCopias->value()};
    }
};

TfDocumentoTeste* Abre()
{
    InicializaPastas();
    auto* f = TfzForm::Cria<TfDocumentoTeste>();
    f->Show();
    // Handles the pending show events before a test sends clicks. The caller owns the returned
    // dialog and deletes it.
    QCoreApplication::processEvents();
    return f;
}

} // namespace

TEST(RptForm, VisualizarDeImediatoDaFrxSemDialogo)
{
    auto* f = Abre();
    EXPECT_EQ(f->windowTitle(), "Impressão / Visualização");
    EXPECT_TRUE(f->rbFRX->isChecked());
    EXPECT_FALSE(f->chkDialogar->isEnabled());
    EXPECT_EQ(f->edQtCopias->value(), 1);
    EXPECT_EQ(f->edQtCopias->maximum(), 100000);
    QTest::mouseClick(f->btnVisualizar, Qt::LeftButton);
    // Stops the test here if nothing was recorded, since indexing an empty list would be invalid.
    ASSERT_EQ(f->saidas.size(), 1);
    EXPECT_EQ(f->saidas[0].formato, "frx");
    EXPECT_FALSE(f->saidas[0].dialogar);
    EXPECT_EQ(f->saidas[0].copias, 0);
    EXPECT_TRUE(f->isVisible());   // the base leaves closing to the derived dialog
    delete f;
}

TEST(RptForm, FormatoDeArquivoLiberaODialogoEAVoltaParaFrxODesliga)
{
    auto* f = Abre();
    QTest::mouseClick(f->rbPDF, Qt::LeftButton);
    ASSERT_TRUE(f->rbPDF->isChecked());
    EXPECT_TRUE(f->chkDialogar->isEnabled());
    f->chkDialogar->click();
    ASSERT_TRUE(f->chkDialogar->isChecked());
    QTest::mouseClick(f->btnVisualizar, Qt::LeftButton);
    ASSERT_EQ(f->saidas.size(), 1);
    EXPECT_EQ(f->saidas[0].formato, "pdf");
    EXPECT_TRUE(f->saidas[0].dialogar);

    // Another file format unticks the box again.
    QTest::mouseClick(f->rbXLS, Qt::LeftButton);
    EXPECT_TRUE(f->chkDialogar->isEnabled());
    EXPECT_FALSE(f->chkDialogar->isChecked());

    // Ticked again so that going back to FRX has a tick to clear; the box was already empty after
    // XLS.
    f->chkDialogar->click();
    QTest::mouseClick(f->rbFRX, Qt::LeftButton);
    EXPECT_FALSE(f->chkDialogar->isChecked());
    EXPECT_FALSE(f->chkDialogar->isEnabled());
    QTest::mouseClick(f->btnVisualizar, Qt::LeftButton);
    ASSERT_EQ(f->saidas.size(), 2);
    EXPECT_EQ(f->saidas[1].formato, "frx");
    EXPECT_FALSE(f->saidas[1].dialogar);
    delete f;
}

TEST(RptForm, SoUmFormatoNovoMexeNoDialogo)
{
    auto* f = Abre();
    // Clicking the format already checked keeps the tick.
    QTest::mouseClick(f->rbPDF, Qt::LeftButton);
    f->chkDialogar->click();
    QTest::mouseClick(f->rbPDF, Qt::LeftButton);
    EXPECT_TRUE(f->chkDialogar->isChecked());
    // A format checked by a derived dialog frees the box as a click would.
    f->rbFRX->setChecked(true);
    EXPECT_FALSE(f->chkDialogar->isEnabled());
    // setChecked emits toggled but not clicked, so this passes only if the dialog reacts to the
    // change of state.
    f->rbHTML->setChecked(true);
    EXPECT_TRUE(f->chkDialogar->isEnabled());
    QTest::mouseClick(f->btnVisualizar, Qt::LeftButton);
    ASSERT_EQ(f->saidas.size(), 1);
    EXPECT_EQ(f->saidas[0].formato, "html");
    delete f;
}

TEST(RptForm, ImprimirDaPrnComAsCopiasQualquerQueSejaOFormato)
{
    auto* f = Abre();
    QTest::mouseClick(f->rbHTML, Qt::LeftButton);
    f->chkDialogar->click();
    // 3 differs from the initial 1, so the recorded count must come from the spin box. The entry
    // reads "prn" although HTML is checked, while the tick still carries through.
    f->edQtCopias->setValue(3);
    QTest::mouseClick(f->btnImprimir, Qt::LeftButton);
    ASSERT_EQ(f->saidas.size(), 1);
    EXPECT_EQ(f->saidas[0].formato, "prn");
    EXPECT_TRUE(f->saidas[0].dialogar);
    EXPECT_EQ(f->saidas[0].copias, 3);

    // The dialog must outlive its closing, as it is read and deleted afterwards.
    QTest::mouseClick(f->btnSair, Qt::LeftButton);
    EXPECT_FALSE(f->isVisible());
    delete f;
}

#include "test_uzrptform.moc"
