/*
 * Checks how report calls are routed to whichever module is installed, and what happens when none
 * is. With no module, a report call shows an information message and returns an empty string. A
 * TGravadorRelatorios takes over for as long as it lives: it stores each call's method name,
 * argument names and argument values as text, then answers with a scripted reply or the file names
 * the arguments imply. SeamTeste holds the messages shown, so its count tells whether a call fell
 * through to the default. The exact counts rely on no messages being left over from earlier tests.
 */
#include "gravadorrelatorios.h"
#include "testutil.h"
#include "registers/relatorios.h"
#include <gtest/gtest.h>

namespace {

// Compared as a whole string, so a change to the default's wording, accents or final full stop
// must be repeated here.
const QString MsgIndisponivel = QString::fromUtf8("Este documento ainda não está disponível nesta versão.");

} // namespace

TEST(Relatorios, DocumentoSemModuloAvisaERespondeVazio)
{
    // One method of each output family: all reach the same default.
    const QString fichas = Relatorios().FichaEmpregado("1", "", "pdf", false, 0);
    const QString guia = Relatorios().GPS("1", "2024", "3", "1600", "15/04/2024", "", 500, 40, 0, true, false,
                                          false, false, false, 0, false);
    const QString previa = Relatorios().Visao_Previa_Rescisao({{"1.050", "Saldo"}}, "1", "ANA", "", "", "", "",
                                                              "400", "", "", "", "", true, false, true, 0);
    EXPECT_EQ(fichas, "");
    EXPECT_EQ(guia, "");
    EXPECT_EQ(previa, "");
    // An ASSERT rather than an EXPECT, so that the test stops before front() is taken on a list
    // that might be empty.
    ASSERT_EQ(SeamTeste().Contagem("mensagem"), 3);
    EXPECT_EQ(SeamTeste().Mensagens(), QStringList({MsgIndisponivel, MsgIndisponivel, MsgIndisponivel}));
    EXPECT_EQ(SeamTeste().chamadas.front().tipoDialogo, plat::TipoDialogo::Informacao);
}

TEST(Relatorios, GravadorRegistraNomesValoresEChaves)
{
    TGravadorRelatorios gravador;
    // Both are set before the call because the record keeps their values along with the arguments.
    // They get opposite values so that swapping them would fail the checks below.
    Relatorios().pubFolhaUnica = true;
    Relatorios().pubProgressoExportacao = false;
    // 0.1 + 0.2 is slightly more than 0.3 in binary, so it shows whether amounts are tidied before
    // being stored as text: the record must hold "0.3".
    const QString r = Relatorios().GPS("7", "2024", "3", "1600", "15/04/2024", "/w/2024_03_GPS_Ana", 1412.0,
                                       0.1 + 0.2, 12.5, true, true, false, false, false, 0, true);

    EXPECT_EQ(SeamTeste().Contagem("mensagem"), 0);
    ASSERT_EQ(gravador.chamadas.size(), 1u);
    const auto& c = gravador.chamadas[0];
    EXPECT_EQ(c.metodo, "GPS");
    EXPECT_EQ(c.nomes, QStringList({"AMatricula", "AAno", "AMes", "ACodigo", "AVencimento", "AArquivo", "AValor",
                                    "ASFamilia", "AMulta", "AGerarPDF", "AGerarHTML", "AVisualizar", "AImprimir",
                                    "ADialogar", "ACopias", "ALiberaPDF"}));
    // Amounts without binary noise, flags as words.
    EXPECT_EQ(c.argumentos, QStringList({"7", "2024", "3", "1600", "15/04/2024", "/w/2024_03_GPS_Ana", "1412", "0.3",
                                         "12.5", "True", "True", "False", "False", "False", "0", "True"}));
    EXPECT_TRUE(c.folhaUnica);
    EXPECT_FALSE(c.progressoExportacao);
    // AGerarPDF and AGerarHTML are both true, so the answer names two files built on AArquivo, PDF
    // first, joined by a semicolon.
    EXPECT_EQ(r, "/w/2024_03_GPS_Ana.pdf;/w/2024_03_GPS_Ana.html");

    // The preview list reaches the record row by row.
    Relatorios().Visao_Previa_Rescisao({{"1.050", "Saldo de salário", "1.000,00", "", "S", "S", "S"},
                                        {"2.001", "INSS", "", "75,00", "-", "-", "-"}},
                                       "7", "ANA", "", "", "", "", "400", "", "", "", "", true, false, true, 0);
    // Cells are joined by semicolons and rows by a line break. An empty cell keeps its place,
    // hence the double semicolon after 1.000,00 in the first row.
    EXPECT_EQ(gravador.chamadas.back().Argumento("AList"),
              QString::fromUtf8("1.050;Saldo de salário;1.000,00;;S;S;S\n2.001;INSS;;75,00;-;-;-"));
}

TEST(Relatorios, GravadorRespondeRoteiroOuOQueOMotorNomearia)
{
    TGravadorRelatorios gravador;
    struct Caso { std::function<QString()> chama; const char* resposta; };
    // The lambdas capture nothing and run only in the loop below, when the recorder is already
    // installed. Each row pairs a call with its expected answer.
    const Caso casos[] = {
        // format word: the file exported, the word "frx" as passed, nothing after a print
        {[] { return Relatorios().FichaEmpregador("1", "/w/F", "PDF", false, 0); }, "/w/F.pdf"},
        {[] { return Relatorios().FichaEmpregador("1", "/w/F", "Frx", false, 0); }, "Frx"},
        {[] { return Relatorios().FichaEmpregador("1", "/w/F", "prn", true, 2); }, ""},
        // flags: a print writes nothing; a blank file name is named after the method
        {[] { return Relatorios().ContrachequeSalarios("1", "2024", "3", "", "/w/C", "", true, false, false, true,
                                                        false, 1, false); }, ""},
        {[] { return Relatorios().eSocial_Verbas_Rescisorias("1", " ", true, false, false, false, false, 0,
                                                              false); }, "eSocial_Verbas_Rescisorias.pdf"},
        // the vacation notice with both families: the flags when no word is given
        {[] { return Relatorios().NotificacaoFerias("1", "", "", "", "", "/w/N", "", true, false, false, false,
                                                     false, 0, false); }, "/w/N.pdf"},
        {[] { return Relatorios().NotificacaoFerias("1", "", "", "", "", "/w/N", "prn", true, false, false, true,
                                                     false, 1, false); }, ""},
    };
    for (const auto& c : casos) EXPECT_EQ(c.chama(), c.resposta) << c.resposta;

    // A reply scripted under the method's name is returned as it stands, in place of a file name
    // worked out from the arguments.
    gravador.respostas["eSocial_DAE_Decimo"] = "?";
    EXPECT_EQ(Relatorios().eSocial_DAE_Decimo("1", "2", "2024", "12", "", false, false, true, false, false, 0,
                                              false), "?");
}

TEST(Relatorios, ChamadaDentroDeUmaChamada)
{
    TGravadorRelatorios gravador;
    int vistas = 0;
    gravador.aoChamar = [&](const TGravadorRelatorios::Chamada& c) {
        ++vistas;
        // The call is already recorded; a window may start another document here.
        EXPECT_EQ(gravador.chamadas.back().metodo, c.metodo);
        // The inner report triggers this callback too. Without the test on the name, each call
        // would start another and the recursion would not end.
        if (c.metodo == "TermoRescisao")
            Relatorios().eSocial_DAE_Rescisao("1", "20/06/2025", "", true, false, false, false, false, 0, false);
    };
    Relatorios().TermoRescisao("1", "400", "", "/w/T", "", "", true, true, false, false, false, false, 0, false);
    // One visit for the outer report and one for the report it starts.
    EXPECT_EQ(vistas, 2);
    // The outer call comes first because it is recorded before the callback runs.
    EXPECT_EQ(gravador.Metodos(), QStringList({"TermoRescisao", "eSocial_DAE_Rescisao"}));
    EXPECT_EQ(gravador.chamadas[0].Argumento("AHomologacao"), "True");
}

TEST(Relatorios, DefineRelatoriosNuloRestauraOPadrao)
{
    TGravadorRelatorios gravador;
    Relatorios().CartaConvite("1", "São Paulo", "", "frx", false, 0);
    // Null puts the default back even though the recorder is still alive; its earlier calls stay
    // readable.
    DefineRelatorios(nullptr);
    EXPECT_EQ(Relatorios().CartaConvite("1", "São Paulo", "", "frx", false, 0), "");
    // Still one: the second call went to the default, which accounts for the single message
    // checked next.
    EXPECT_EQ(gravador.Contagem("CartaConvite"), 1);
    EXPECT_EQ(SeamTeste().Mensagens(), QStringList({MsgIndisponivel}));
}

TEST(Relatorios, ModuloDestruidoDeixaDeAtender)
{
    // Whatever was installed before a recorder answers again once it is gone, and a
    // module destroyed while installed is never called afterwards.
    {
        TGravadorRelatorios externo;
        {
            // Installed over externo, it takes the next call alone. When its block ends, externo
            // answers again, so externo's first record is the call for "2".
            TGravadorRelatorios interno;
            Relatorios().FichaEmpregado("1", "", "pdf", false, 0);
            EXPECT_EQ(interno.chamadas.size(), 1u);
        }
        Relatorios().FichaEmpregado("2", "", "pdf", false, 0);
        ASSERT_EQ(externo.chamadas.size(), 1u);
        EXPECT_EQ(externo.chamadas[0].Argumento("AMatricula"), "2");
    }
    {
        // Overriding ExecutaRelatorio is enough to answer FichaEmpregado, since the named method
        // passes its arguments through it.
        struct TModulo : TRelatorios {
            QString ExecutaRelatorio(const QString&, const QList<TArgumentoRelatorio>&) override { return "modulo"; }
        } modulo;
        // The module is a local object that stays owned by this block. Nothing here uninstalls it
        // explicitly, so its destruction at the closing brace has to do so.
        DefineRelatorios(&modulo);
        EXPECT_EQ(Relatorios().FichaEmpregado("3", "", "pdf", false, 0), "modulo");
    }
    EXPECT_EQ(Relatorios().FichaEmpregado("3", "", "pdf", false, 0), "");
    // Only the last call reached the default; the earlier ones were answered by the two recorders
    // and by modulo.
    EXPECT_EQ(SeamTeste().Contagem("mensagem"), 1);
}
