/*
 * Checks the about box: the version texts it fills in when created, the look of the two editions,
 * and the two ways to close it. The version data lives in global variables that the dialog reads
 * afresh, so the first test empties one of them beforehand.
 */
#include "core/base/global.h"
#include "shell/controles/painelgradiente.h"
#include "shell/dialogos/sobre.h"
#include "testutil.h"
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

TEST(Sobre, MostraAVersaoDoExecutavelEOCabecalhoDaEdicao)
{
    AppProductVersion.clear();
    TfSobre s;
    EXPECT_EQ(s.windowTitle(), "Sobre");
    EXPECT_EQ(s.HelpContext, 700);
    EXPECT_FALSE(AppProductVersion.isEmpty());   // read again from the program itself
    EXPECT_EQ(s.lbFileVersion->text(), "Versão " + AppFileVersion + " - Referência " + AppProductVersion + " - " +
                                           AppReleaseDate);
    EXPECT_EQ(s.lbLegalCopyright->text(), AppLegalCopyright);

    s.AplicaEdicao("Larivesco14Pro");
    // The dialog has not been shown, so isVisible() would be false in both editions; isVisibleTo()
    // asks whether the label would appear with it.
    EXPECT_TRUE(s.lbVersion->isVisibleTo(&s));
    EXPECT_EQ(s.RzPanel1->CorInicio(), QColor(0x00, 0x00, 0x8B));
    // Same dialog, other edition: what the first call showed has to be undone.
    s.AplicaEdicao("Larivesco14");
    EXPECT_FALSE(s.lbVersion->isVisibleTo(&s));
    EXPECT_EQ(s.RzPanel1->CorInicio(), QColor(0x4B, 0x00, 0x82));
}

TEST(Sobre, EscOuUmCliqueFecham)
{
    TfSobre s;
    s.show();
    QTest::keyClick(&s, Qt::Key_Escape);
    EXPECT_FALSE(s.isVisible());
    EXPECT_EQ(s.result(), QDialog::Rejected);
    // The same dialog is shown again, so the result of Esc must not linger when the click accepts
    // it.
    s.show();
    QTest::mouseClick(s.RzPanel2, Qt::LeftButton);
    EXPECT_FALSE(s.isVisible());
    EXPECT_EQ(s.result(), QDialog::Accepted);
}
