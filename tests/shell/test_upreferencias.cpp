/*
 * Checks the preferences dialog and its getters against a real INI file. Most tests write keys or
 * edit controls, press a button, then read the file back, so the file is the shared state between
 * the dialog, the object from PreferenciasAtuais() and the free functions. Showing the form loads
 * its controls from the file, and Aplicar is the step that writes them back. Keys must therefore
 * be written before Abre(), or be followed by close() and show(). Prompts and folder pickers are
 * answered and recorded by SeamTeste().
 */
#include "core/versao/atualizacao.h"
#include "core/base/global.h"
#include "core/base/ini.h"
#include "core/base/preferenciasoperacionais.h"
#include "shell/controles/bsedit.h"
#include "shell/controles/cores.h"
#include "shell/principal/inicializacao.h"
#include "shell/dialogos/upreferencias.h"
#include "testutil.h"
#include <QCheckBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Each test gets its own fixture object, but the INI file and the global variables outlive it, so
// SetUp puts both back to a known start.
class Preferencias : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Must come first, because the path of the file removed next is built from the test
        // folder.
        InicializaPastas();
        // Start from a file without the dialog's keys.
        QFile::remove(Ux());
        // This global is process-wide, and a test that runs the program start can leave "0" in it.
        // Without the reset, the result of later tests would depend on their order.
        VerificarVersao = QStringLiteral("1");
    }

    static QString Ux() { return PastaTeste() + "uxPreferences.ini"; }
    // Reads one key straight from disk, bypassing the dialog. The fallback "<ausente>" tells a key
    // that was never written from one stored empty.
    static QString Le(const QString& secao, const QString& chave)
    {
        QString v;
        LeIni(Ux(), secao, chave, v, "<ausente>");
        return v;
    }
    // Shows the form without running it modally, so the test keeps control and can press buttons
    // itself. The caller owns the form, which is destroyed with the pointer.
    std::unique_ptr<TfPreferences> Abre()
    {
        std::unique_ptr<TfPreferences> p(TfzForm::Cria<TfPreferences>());
        p->show();
        return p;
    }
};

} // namespace

TEST_F(Preferencias, SemArquivoOsGettersDaoOsPadroes)
{
    // The defaults below only mean something while no file exists, so the test stops here if
    // something has already created it.
    ASSERT_FALSE(QFileInfo::exists(Ux()));
    TfPreferences& p = *PreferenciasAtuais();
    EXPECT_EQ(p.uz_GetWindowPosition(), "LeftTop");
    // The value for a missing key is "3", which matches none of the three date buttons. The Padrão
    // button instead selects the system date, saved as "1".
    EXPECT_EQ(p.uz_GetReportDate(), "3");
    EXPECT_EQ(p.uz_GetWorkFolder(), PastaTeste() + "Work/");
    EXPECT_EQ(p.uz_GetBackupFolder(), PastaTeste() + "Backup/");
    EXPECT_EQ(p.uz_GetDownloadFolder(), PastaTeste() + "Temp/");
    // The color is kept as signed decimal text. It is the number of cor::clInfoBk, which the color
    // control reports for this default in a later test.
    EXPECT_EQ(p.uz_GetEditColor(), "-16777192");
    EXPECT_EQ(p.uz_GetEditFont(), "MS Sans Serif");
    EXPECT_EQ(p.uz_GetHotTrack(), "1");
    EXPECT_EQ(p.ux_Preferences, PastaTeste() + "uxPreferences.ini");

    EXPECT_EQ(p.u_GetValorMinimoGPS(), "10,00");
    EXPECT_EQ(p.u_GetValorMinimoIR(), "10,00");
    EXPECT_EQ(p.u_GetGPSCores(), "N");
    EXPECT_EQ(p.u_GetDARFCores(), "N");
    EXPECT_EQ(p.u_GetDivisor30SF(), "S");
    EXPECT_EQ(p.u_GetEsocial(), "S");
    EXPECT_EQ(p.u_GetSiteIRRF(), kSiteIRRFPadrao);
    // Only the end of the address is compared, which pins the page while leaving the host out of
    // the check.
    EXPECT_TRUE(kSiteIRRFPadrao.endsWith(
        "/receitafederal/pt-br/assuntos/orientacao-tributaria/tributos/irpf-imposto-de-renda-pessoa-fisica"));
    EXPECT_TRUE(p.u_GetSiteINSS().endsWith(
        "/inss/pt-br/direitos-e-deveres/inscricao-e-contribuicao/tabela-de-contribuicao-mensal"));
    EXPECT_TRUE(p.u_GetSiteSF().endsWith("/inss/pt-br/saiba-mais/salario-familia/valor-limite-para-direito-ao-salario-familia"));
    EXPECT_TRUE(p.u_GetSiteSM().endsWith("/blog/tabela-historica-dos-salarios-minimos/"));
    EXPECT_EQ(p.u_GetSiteDesenvolvedor(), SiteDesenvolvedorPadrao);
    EXPECT_EQ(p.u_GetDesabilitarAcesso(), "N");
    EXPECT_EQ(p.u_GetVerificarVersao(), "1");
}

// Mixes valid, odd, empty and missing keys in one file, to show which are displayed as stored and
// which fall back to a default.
TEST_F(Preferencias, OFormularioMostraOsValoresLidos)
{
    GravaIni(Ux(), "Interface", "Window Position", "Top");
    // The date buttons map to digits: "0" is no date, "1" the system date and "2" the free date,
    // so rbDataLivre must end up checked.
    GravaIni(Ux(), "Interface", "Report Date", "2");
    GravaIni(Ux(), "Interface", "Work Folder", "/dados/trabalho/");
    GravaIni(Ux(), "Interface", "Edit Color", "65535");
    // A font that is not installed must keep its name in the control, otherwise opening and
    // applying the dialog would silently replace the user's choice.
    GravaIni(Ux(), "Interface", "Edit Font", "Fonte Inexistente");
    GravaIni(Ux(), "Interface", "Hot Track", "0");
    // Stored without decimals on purpose: the field must show "29,00".
    GravaIni(Ux(), "Operacional", "Valor Mínimo GPS", "29");
    GravaIni(Ux(), "Operacional", "DARF Cores", "S");
    GravaIni(Ux(), "Operacional", "Divisor 30 Salario-familia", "s"); // flags are compared case included
    GravaIni(Ux(), "Operacional", "Site INSS", "");                     // present but empty
    GravaIni(Ux(), "Internet", "Desabilitar Acesso", "s");              // upper-cased by the Internet reader
    auto p = Abre();

    EXPECT_EQ(p->windowTitle(), "Preferências");
    EXPECT_EQ(p->RzPageControl->currentWidget(), p->RzTabInterface);
    EXPECT_TRUE(p->rbTop->isChecked());
    EXPECT_FALSE(p->rbLeftTop->isChecked());
    EXPECT_TRUE(p->rbDataLivre->isChecked());
    EXPECT_EQ(p->edWorkFolder->text(), "/dados/trabalho/");
    // No Backup Folder key was written, so the field falls back to the current global folder.
    EXPECT_EQ(p->edBackupFolder->text(), PastaBackup);
    EXPECT_EQ(p->editColor->Cor(), 65535);
    EXPECT_EQ(p->editFont->Face(), "Fonte Inexistente");
    EXPECT_FALSE(p->chkHotTrack->isChecked());

    EXPECT_EQ(p->edVrMinimoGPS->text(), "29,00");
    EXPECT_EQ(p->edVrMinimoIR->text(), "10,00");
    EXPECT_FALSE(p->chkGPSCores->isChecked());
    EXPECT_TRUE(p->chkDARFCores->isChecked());
    // The stored lower-case "s" does not equal "S", so the box is clear even though the default
    // for a missing key is "S".
    EXPECT_FALSE(p->chkDivisor30SalarioFamilia->isChecked());
    // An empty stored address counts as missing, so the standard one is shown.
    EXPECT_EQ(p->edLinkINSS->text(), kSiteINSSPadrao);
    EXPECT_EQ(p->edLinkSM->text(), kSiteSMPadrao);
    EXPECT_EQ(p->edSiteDesenvolvedor->text(), SiteDesenvolvedorPadrao);
    EXPECT_TRUE(p->chkDesabilitarAcesso->isChecked());
    EXPECT_TRUE(p->chkVerificarVersao->isChecked());
    EXPECT_TRUE(p->chkObservarEsocial->isChecked());
}

// Changes nearly every control, applies once, then checks both the layout of the file and each
// value in it.
TEST_F(Preferencias, AplicarGravaCadaChaveEmSuaSecaoNaOrdem)
{
    auto p = Abre();
    p->rbNoPosition->click();
    p->rbSemData->click();
    p->edWorkFolder->setText("/w/");
    p->edBackupFolder->setText("/b/");
    p->edDownloadFolder->setText("/d/");
    p->editColor->SelecionaCor(cor::clYellow);
    p->editFont->SelecionaFace("DejaVu Sans");
    // click() toggles, so this relies on the box starting checked from the default "1" and leaves
    // "0" to be saved.
    p->chkHotTrack->click();
    // setText does not go through leaving the field, so the padding from "12,5" to "12,50" has to
    // happen while applying.
    p->edVrMinimoGPS->setText("12,5");
    p->edVrMinimoIR->setText("1234,5");
    p->chkGPSCores->setChecked(true);
    p->chkDivisor30SalarioFamilia->setChecked(false);
    p->edLinkIRRF->setText("http://irrf");
    p->edLinkINSS->setText("http://inss");
    p->edLinkSF->setText("http://sf");
    p->edLinkSM->setText("http://sm");
    p->edSiteDesenvolvedor->setText("exemplo.local");
    p->chkDesabilitarAcesso->setChecked(true);
    p->chkVerificarVersao->setChecked(false);
    p->chkObservarEsocial->setChecked(false);
    p->btnAplicar->click();
    EXPECT_TRUE(p->isVisible());   // the dialog stays open

    // Opened after Aplicar, so it sees what reached the disk. Comparing whole lists makes a
    // missing, extra or misplaced key fail.
    const ArquivoIni ini(Ux());
    EXPECT_EQ(ini.Chaves("Interface"), QStringList({"Window Position", "Report Date", "Work Folder", "Backup Folder",
                                                    "Download Folder", "Edit Color", "Edit Font", "Hot Track"}));
    EXPECT_EQ(ini.Chaves("Operacional"),
              QStringList({"Valor Mínimo GPS", "Valor Mínimo IR", "GPS Cores", "DARF Cores",
                           "Divisor 30 Salario-familia", "Site IRRF", "Site INSS", "Site SF", "Site SM",
                           "Observar eSocial"}));
    EXPECT_EQ(ini.Chaves("Internet"), QStringList({"Site Desenvolvedor", "Desabilitar Acesso", "Verificar Versao"}));

    // The keys contain accented letters held as UTF-8 bytes, which is why the loop converts them
    // with fromUtf8. "DARF Cores" was not touched above and must still be written, with its
    // default "N".
    const std::tuple<const char*, const char*, const char*> esperado[] = {
        {"Interface", "Window Position", "NoPosition"},
        {"Interface", "Report Date", "0"},
        {"Interface", "Work Folder", "/w/"},
        {"Interface", "Backup Folder", "/b/"},
        {"Interface", "Download Folder", "/d/"},
        {"Interface", "Edit Color", "65535"},
        {"Interface", "Edit Font", "DejaVu Sans"},
        {"Interface", "Hot Track", "0"},
        {"Operacional", "Valor Mínimo GPS", "12,50"},
        {"Operacional", "Valor Mínimo IR", "1234,50"},   // readable by every reader of the key
        {"Operacional", "GPS Cores", "S"},
        {"Operacional", "DARF Cores", "N"},
        {"Operacional", "Divisor 30 Salario-familia", "N"},
        {"Operacional", "Site IRRF", "http://irrf"},
        {"Operacional", "Site INSS", "http://inss"},
        {"Operacional", "Site SF", "http://sf"},
        {"Operacional", "Site SM", "http://sm"},
        {"Internet", "Site Desenvolvedor", "exemplo.local"},
        {"Internet", "Desabilitar Acesso", "S"},
        {"Internet", "Verificar Versao", "0"},
        {"Operacional", "Observar eSocial", "N"},
    };
    for (const auto& [secao, chave, valor] : esperado)
        EXPECT_EQ(Le(QString::fromUtf8(secao), QString::fromUtf8(chave)), QString::fromUtf8(valor)) << chave;
    // Applying changes no process-wide Internet value.
    EXPECT_EQ(VerificarVersao, "1");
}

// Neither "Centro" nor the missing Report Date, read as "3", belongs to a button. Applying must
// write back the value that was read, not an empty or first choice.
TEST_F(Preferencias, NenhumBotaoMarcadoMantemOValorLido)
{
    GravaIni(Ux(), "Interface", "Window Position", "Centro");
    auto p = Abre();
    for (QRadioButton* r : {p->rbTop, p->rbLeftTop, p->rbNoPosition, p->rbSemData, p->rbDataSistema, p->rbDataLivre})
        EXPECT_FALSE(r->isChecked()) << r->objectName().toStdString();
    p->btnAplicar->click();
    EXPECT_EQ(Le("Interface", "Window Position"), "Centro");
    EXPECT_EQ(Le("Interface", "Report Date"), "3");
}

TEST_F(Preferencias, OsGettersVeemAMudancaNaHora)
{
    // Taken before the dialog exists, and read once while the file has no keys, so a value cached
    // here would show up as a stale "10,00" below.
    TfPreferences& holder = *PreferenciasAtuais();
    EXPECT_EQ(holder.u_GetValorMinimoGPS(), "10,00");
    auto dialogo = Abre();
    dialogo->edVrMinimoGPS->setText("30,00");
    dialogo->chkGPSCores->setChecked(true);
    dialogo->edLinkSF->setText("http://novo.sf");
    dialogo->rbTop->click();
    dialogo->btnAplicar->click();
    // The holder created before the dialog reads the file afresh.
    EXPECT_EQ(holder.u_GetValorMinimoGPS(), "30,00");
    EXPECT_EQ(holder.u_GetGPSCores(), "S");
    // The holder's own checkbox follows the file too, although this test never shows that form.
    EXPECT_TRUE(holder.chkGPSCores->isChecked());
    EXPECT_EQ(holder.u_GetSiteSF(), "http://novo.sf");
    EXPECT_EQ(holder.uz_GetWindowPosition(), "Top");
    // The free function gives the same answer as the getter, so callers without a form see the
    // change as well.
    EXPECT_EQ(PreferenciaValorMinimoGPS(), "30,00");
}

// Text that is no number is read as the default color. Applying then replaces "amarelo" in the
// file with the default's number, so the bad text does not survive a save.
TEST_F(Preferencias, EditColorQueNaoEhNumeroValeOPadrao)
{
    GravaIni(Ux(), "Interface", "Edit Color", "amarelo");
    auto p = Abre();
    EXPECT_EQ(p->uz_GetEditColor(), "-16777192");
    EXPECT_EQ(p->editColor->Cor(), cor::clInfoBk);
    p->btnAplicar->click();
    EXPECT_EQ(Le("Interface", "Edit Color"), "-16777192");
}

TEST_F(Preferencias, PadraoAgeSoNaAbaVisivelESoGravaNoAplicar)
{
    GravaIni(Ux(), "Interface", "Window Position", "Top");
    GravaIni(Ux(), "Interface", "Work Folder", "/outra/");
    GravaIni(Ux(), "Operacional", "Valor Mínimo GPS", "50,00");
    GravaIni(Ux(), "Operacional", "GPS Cores", "S");
    auto p = Abre();
    // Raw bytes of the file, compared after both presses of Padrão to prove that the button
    // changes controls only.
    const QByteArray antes = LeArquivo(Ux());

    p->RzPageControl->setCurrentWidget(p->RzTabOperacional);
    p->btnDefault->click();
    EXPECT_EQ(p->edVrMinimoGPS->text(), "10,00");
    EXPECT_FALSE(p->chkGPSCores->isChecked());
    EXPECT_EQ(p->edLinkIRRF->text(), kSiteIRRFPadrao);
    EXPECT_EQ(p->edSiteDesenvolvedor->text(), SiteDesenvolvedorPadrao);
    // The interface tab is left as it was.
    EXPECT_TRUE(p->rbTop->isChecked());
    EXPECT_EQ(p->edWorkFolder->text(), "/outra/");

    // Moves the global away from its default, so the next Padrão has to restore the variable as
    // well as the field.
    PastaWork = "/mudada/";
    p->RzPageControl->setCurrentWidget(p->RzTabInterface);
    // A marker in the tab that is now hidden: if Padrão reached beyond the visible tab, it would
    // return to "10,00".
    p->edVrMinimoGPS->setText("77,00");
    p->btnDefault->click();
    EXPECT_TRUE(p->rbLeftTop->isChecked());
    EXPECT_TRUE(p->rbDataSistema->isChecked());
    EXPECT_EQ(PastaWork, PastaTeste() + "Work/");
    EXPECT_EQ(p->edWorkFolder->text(), PastaTeste() + "Work/");
    EXPECT_EQ(p->editColor->Cor(), cor::clInfoBk);
    EXPECT_EQ(p->editFont->Face(), "MS Sans Serif");
    EXPECT_EQ(p->edVrMinimoGPS->text(), "77,00");
    EXPECT_EQ(LeArquivo(Ux()), antes);

    p->btnAplicar->click();
    EXPECT_EQ(Le("Interface", "Window Position"), "LeftTop");
    EXPECT_EQ(Le("Interface", "Report Date"), "1");
    // Inside the working folder, kept relative to it.
    EXPECT_EQ(Le("Interface", "Work Folder"), "Work/");
}

TEST_F(Preferencias, SeletorDePastaCanceladoMantemAPasta)
{
    auto p = Abre();
    const QString antes = p->edBackupFolder->text();
    // Queued answers for the folder picker, used in order. The null string stands for a cancelled
    // choice and must leave the field alone; the second is a real choice.
    SeamTeste().caminhos = {QString(), "/escolhida/"};
    p->edBackupFolderButtonClick();
    EXPECT_EQ(p->edBackupFolder->text(), antes);
    p->edBackupFolderButtonClick();
    EXPECT_EQ(p->edBackupFolder->text(), "/escolhida/");
    // Both clicks must have reached the picker. Otherwise the unchanged field after the first one
    // would prove nothing.
    ASSERT_EQ(SeamTeste().Contagem("pasta"), 2);
    EXPECT_EQ(SeamTeste().chamadas.back().titulo, "Selecione a pasta");
}

TEST_F(Preferencias, SairFechaComOkSemGravar)
{
    auto p = Abre();
    p->rbTop->click();
    p->btnSair->click();
    EXPECT_FALSE(p->isVisible());
    // The result is mrOk even though nothing was saved, so a caller cannot take mrOk to mean that
    // the preferences changed.
    EXPECT_EQ(p->ModalResult(), plat::mrOk);
    EXPECT_EQ(Le("Interface", "Window Position"), "<ausente>");
}

// The version check setting is fixed at program start: saving a new value changes the file but not
// the running program. The test therefore starts the program twice.
TEST_F(Preferencias, VerificarVersaoValeOLidoNoInicio)
{
    RegistraPreferencias();
    QWidget* principal = IniciaPrograma();
    // The start must have created the global form, as the next line dereferences it.
    ASSERT_TRUE(fzPreferences && fPreferences);
    EXPECT_EQ(fPreferences->u_GetVerificarVersao(), "1");

    auto p = Abre();
    p->chkVerificarVersao->setChecked(false);
    p->btnAplicar->click();
    EXPECT_EQ(Le("Internet", "Verificar Versao"), "0");
    EXPECT_EQ(p->u_GetVerificarVersao(), "1");
    p->close();
    // Showing the form again reloads it, yet the box is checked while the file holds "0": this
    // control follows the value in force, not the stored one.
    p->show();
    EXPECT_TRUE(p->chkVerificarVersao->isChecked());
    // The first main window goes away before the second start, so the two runs do not overlap.
    delete principal;

    // The next start reads the new value.
    principal = IniciaPrograma();
    EXPECT_EQ(fPreferences->u_GetVerificarVersao(), "0");
    delete principal;
}

TEST_F(Preferencias, ValorMinimoDigitadoComMilharesGravaSemOsPontos)
{
    auto p = Abre();
    p->RzPageControl->setCurrentWidget(p->RzTabOperacional);
    // Typed keys and focus changes only behave as for a user when the window is active, so the
    // test waits for that and stops if it does not happen.
    QApplication::setActiveWindow(p.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(p.get()));
    p->edVrMinimoIR->setFocus(Qt::TabFocusReason);
    p->edVrMinimoIR->selectAll();
    QTest::keyClicks(p->edVrMinimoIR, "2500");
    // Leaving the IR field is what formats it, turning the typed "2500" into "2.500,00".
    p->edVrMinimoGPS->setFocus(Qt::TabFocusReason);
    // Confirms that the point really is on screen; only then does the saved "2500,00" show that
    // applying removes it.
    ASSERT_EQ(p->edVrMinimoIR->text(), "2.500,00");
    p->btnAplicar->click();
    EXPECT_EQ(Le("Operacional", "Valor Mínimo IR"), "2500,00");
    EXPECT_EQ(PreferenciaValorMinimoIR(), "2500,00");

    // A file written with the thousands point still shows the amount.
    GravaIni(Ux(), "Operacional", "Valor Mínimo GPS", "1.200,00");
    // Closing and showing makes the form read the key just written behind its back.
    p->close();
    p->show();
    EXPECT_EQ(p->edVrMinimoGPS->text(), "1.200,00");
    p->btnAplicar->click();
    EXPECT_EQ(Le("Operacional", "Valor Mínimo GPS"), "1200,00");
}

// A minimum that is no amount is refused by name, and "Aplicar" applies nothing
// while one is typed: "1.5.0" never becomes 150,00.
TEST_F(Preferencias, ValorMinimoQueNaoEValorNaoEAplicado)
{
    auto p = Abre();
    p->RzPageControl->setCurrentWidget(p->RzTabOperacional);
    QApplication::setActiveWindow(p.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(p.get()));
    // Drops earlier calls, so the comparison below holds only the message caused by this entry.
    SeamTeste().chamadas.clear();
    p->edVrMinimoGPS->setFocus(Qt::TabFocusReason);
    p->edVrMinimoGPS->selectAll();
    QTest::keyClicks(p->edVrMinimoGPS, "1/1/24");
    // Moving to the next field triggers the check: the message appears and focus returns to the
    // GPS field.
    p->edVrMinimoIR->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(SeamTeste().Mensagens(),
              QStringList{"\"1/1/24\" não é um valor válido! Verifique o campo \"Valor Mínimo GPS\"."});
    EXPECT_TRUE(p->edVrMinimoGPS->hasFocus());

    SeamTeste().chamadas.clear();
    // Set by code, so no leave check runs and the bad text stays until Aplicar validates it.
    p->edVrMinimoIR->setText("1.5.0");
    // Flips a valid option as a witness: if it reached the file, the refused Aplicar would have
    // saved part of the form.
    p->chkGPSCores->setChecked(!p->chkGPSCores->isChecked());
    p->btnAplicar->click();
    EXPECT_EQ(SeamTeste().Mensagens().value(0),
              "\"1/1/24\" não é um valor válido! Verifique o campo \"Valor Mínimo GPS\".");
    EXPECT_EQ(Le("Operacional", "Valor Mínimo IR"), "<ausente>");
    EXPECT_EQ(Le("Operacional", "GPS Cores"), "<ausente>");

    SeamTeste().chamadas.clear();
    // With GPS corrected, the same Aplicar goes on to refuse the IR field. The message calls it
    // "Valor Mínimo IRRF", while the key in the file is "Valor Mínimo IR".
    p->edVrMinimoGPS->setText("12,50");
    p->btnAplicar->click();
    EXPECT_EQ(SeamTeste().Mensagens(),
              QStringList{"\"1.5.0\" não é um valor válido! Verifique o campo \"Valor Mínimo IRRF\"."});
    EXPECT_EQ(Le("Operacional", "Valor Mínimo IR"), "<ausente>");
    // Here the point is followed by three digits and is taken as a thousands separator, giving
    // "1500,00", unlike the refused "1.5.0".
    p->edVrMinimoIR->setText("1.500");
    p->btnAplicar->click();
    EXPECT_EQ(Le("Operacional", "Valor Mínimo GPS"), "12,50");
    EXPECT_EQ(Le("Operacional", "Valor Mínimo IR"), "1500,00");
}

// The numeric readers accept a thousands point, so "1.200,50" gives 1200.5, and return 0 for empty
// or non-numeric text instead of failing.
TEST_F(Preferencias, ValoresMinimosComoNumero)
{
    struct Caso {
        const char* texto;
        double valor;
    } casos[] = {{"30,00", 30}, {"1.200,50", 1200.5}, {"", 0}, {"dez", 0}};
    for (const auto& c : casos) {
        GravaIni(Ux(), "Operacional", "Valor Mínimo GPS", c.texto);
        GravaIni(Ux(), "Operacional", "Valor Mínimo IR", c.texto);
        EXPECT_DOUBLE_EQ(ValorMinimoGPS(), c.valor) << c.texto;
        EXPECT_DOUBLE_EQ(ValorMinimoIR(), c.valor) << c.texto;
    }
}

// A settings file that cannot be written (here it cannot grow, as on a full disk):
// Aplicar says so, with the file and why, and keeps none of the new values.
TEST_F(Preferencias, AplicarQueNaoGravaDizPorqueENadaFicaAplicado)
{
    // Gives the file a first value, which must still be in force after the failed save.
    GravaIni(Ux(), "Interface", "Window Position", "LeftTop");
    auto p = Abre();
    const QByteArray antes = LeArquivo(Ux());
    p->rbTop->click();
    p->edVrMinimoGPS->setText("30,00");
    {
        // Caps files at the present size, so the longer new content cannot fit. The inner block
        // ends the cap before the checks and the second Aplicar.
        LimiteTamanhoArquivo limite(antes.size());
        p->btnAplicar->click();
    }
    EXPECT_EQ(SeamTeste().Mensagens(),
              QStringList{"Não foi possível gravar o arquivo \"" + Ux() +
                          "\": o arquivo excede o tamanho máximo permitido.\r\nAs preferências não foram aplicadas."});
    // The old content must survive byte for byte, so a failed save may neither truncate the file
    // nor leave it half written.
    EXPECT_EQ(LeArquivo(Ux()), antes);
    EXPECT_EQ(PreferenciasAtuais()->uz_GetWindowPosition(), "LeftTop");
    EXPECT_TRUE(p->isVisible());

    // With room again, the same Aplicar keeps them all.
    SeamTeste().chamadas.clear();
    // The controls kept the edits through the failure, so nothing has to be typed again.
    p->btnAplicar->click();
    EXPECT_TRUE(SeamTeste().Mensagens().isEmpty());
    EXPECT_EQ(Le("Interface", "Window Position"), "Top");
    EXPECT_EQ(Le("Operacional", "Valor Mínimo GPS"), "30,00");
}
