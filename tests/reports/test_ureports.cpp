#include "reports/ureports.h"
#include "reports/motor/contratos.h"
#include "reports/motor/embutidos.h"
#include "reports/saida/seamrelatorio.h"
#include "banconovo.h"
#include "core/base/global.h"
#include "core/base/ini.h"
#include "core/base/textos.h"
#include "core/dac/udac.h"
#include "platform/excecao.h"
#include "poppler.h"
#include "testutil.h"
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The shared routines, reachable from the tests as the report methods reach them.
class TfReportsTeste : public TfReports {
public:
    using TfReports::AbreConsultaChave;
    using TfReports::CarregaModelo;
    using TfReports::Caminho;
    using TfReports::CaminhoMes;
    using TfReports::Data;
    using TfReports::E;
    using TfReports::MascaraCEP;
    using TfReports::MascaraCPF;
    using TfReports::Mes2;
    using TfReports::Onde;
    using TfReports::SaidaFormato;
    using TfReports::Valor;
};

// A copy of a new database with one employer and two employees, the working
// folders and settings of a first start, and the report seam recording previews
// and prints. Employee 7, José da Silva, has an address, a telephone and a
// PIS/PASEP but no NIT; 8 has a NIT. The fixed queries read through fDAC.
class ModuloRelatorios : public ::testing::Test {
protected:
    void SetUp() override
    {
        InicializaPastas();
        DefineRzPreferences();
        DefineUxPreferences();
        PreparaBancoNovo();
        dac = std::make_unique<TfDAC>();
        ASSERT_TRUE(dac->ADConnection->Connected()) << SeamTeste().Mensagens().join("|").toStdString();
        fDAC = dac.get();
        Executa({
            "insert into EMPREGADOR (ID_EMPREGADOR, NOME, ESTADO, CPF, DDD, TELEFONE_FIXO) "
            "values (1, 'Maria D''Ávila', 'SP', '52998224725', '21', '2222-1111')",
            "insert into EMPREGADO (MATRICULA, NOME, ID_EMPREGADOR, ID_FUNCAO, DT_ADMISSAO, SITUACAO, LOGRADOURO, "
            "BAIRRO, CIDADE, ESTADO, CEP, DDD, TELEFONE_FIXO, CPF, PIS_PASEP) values (7, 'José da Silva', 1, 1, "
            "'01.02.2013', 'A', 'Rua Augusta, 100', 'Consolação', 'São Paulo', 'SP', '01310100', '11', "
            "'3333-4444', '11144477735', '12054789012')",
            "insert into EMPREGADO (MATRICULA, NOME, ID_EMPREGADOR, ID_FUNCAO, DT_ADMISSAO, SITUACAO, NIT, "
            "PIS_PASEP) values (8, 'Ana Lima', 1, 1, '01.02.2013', 'A', '17033259504', '12054789012')",
        });
        rk::DefineSeamRelatorio(&seam);
    }

    void TearDown() override
    {
        rk::DefineSeamRelatorio(nullptr);
        fDAC = nullptr;
    }

    void Executa(const QStringList& sqls)
    {
        dac->StartUpdateTransaction();
        for (const QString& s : sqls) dac->ComandoExecute(s, "Update");
        dac->CommitUpdateTransaction();
    }

    QStringList Escritos() const { return QDir(PastaWork).entryList(QDir::Files, QDir::Name); }

    // The guide with every output off: only its variables are set.
    QString Gps(TfReports& m, const QString& matricula, double valor, double sfamilia, double multa,
                const QString& arquivo = {}, bool pdf = false)
    {
        return m.GPS(matricula, "2014", "3", "1600", "15/04/2014", arquivo, valor, sfamilia, multa, pdf, false,
                     false, false, false, 1, false);
    }
    QString Darf(TfReports& m, const QString& matricula, const QString& dadosIR, double principal,
                 const QString& arquivo = {}, bool pdf = false)
    {
        return m.DARF(matricula, dadosIR, "2016", "2", "0561", "18/03/2016", arquivo, principal, 0, 0, principal,
                      pdf, false, false, false, false, 1, false);
    }

    std::unique_ptr<TfDAC> dac;
    rk::SeamRelatorioGravada seam;
};

QString Var(TfReports& m, const char* nome) { return m.frxReport.textoVariavel(QString::fromLatin1(nome)); }

QByteArray LogoAtual(TfReports& m)
{
    if (!m.MTLogo->Active() || m.MTLogo->RecordCount() != 1) return {};
    m.MTLogo->First();
    return m.MTLogo->FieldByName("Logo")->AsBytes();
}

} // namespace

TEST_F(ModuloRelatorios, CriacaoInstalaOModuloEGravaModelosELogos)
{
    // The user's own template is kept; what is missing comes back.
    GravaArquivo(PastaReports + "GPS.fr3", LeArquivo(rk::PastaModelosEmbutidos() + "GPS.fr3") + "<!-- meu -->");
    GravaIni(ArquivoUxPreferences, "Interface", "Work Folder", PastaTeste() + "Documentos");
    {
        TfReports m;
        EXPECT_EQ(&Relatorios(), static_cast<TRelatorios*>(&m));
        EXPECT_FALSE(m.pubFolhaUnica);
        EXPECT_EQ(PastaWork, PastaTeste() + "Documentos/");
        for (const char* f : {"GPS.fr3", "DARF.fr3", "_gps_via.fr3", "_darf_via.fr3", "logo_gps_preto.jpg",
                              "logo_gps_cores.jpg", "logo_darf_preto.jpg", "logo_darf_cores.jpg"})
            EXPECT_TRUE(QFileInfo::exists(PastaReports + f)) << f;
        EXPECT_TRUE(LeArquivo(PastaReports + "GPS.fr3").endsWith("<!-- meu -->"));
        // The four logos are pictures of the kind their names say.
        for (const char* f : {"logo_gps_preto.jpg", "logo_gps_cores.jpg", "logo_darf_preto.jpg", "logo_darf_cores.jpg"})
            EXPECT_FALSE(QImage::fromData(LeArquivo(PastaReports + f), "JPG").isNull()) << f;
    }
    // Gone, it is no longer the program's report module.
    EXPECT_EQ(dynamic_cast<TfReports*>(&Relatorios()), nullptr);

    // An empty setting keeps the Work folder there was.
    GravaIni(ArquivoUxPreferences, "Interface", "Work Folder", "");
    PastaWork = PastaTeste() + "Work/";
    TfReports m;
    EXPECT_EQ(PastaWork, PastaTeste() + "Work/");
}

TEST_F(ModuloRelatorios, ConsultasETabelasSeguemOContratoDosModelos)
{
    TfReports m;
    const std::pair<TDataSet*, const char*> datasets[] = {
        {m.DSGPS, "frxDBGPS"},
        {m.DSDARF, "frxDBDARF"},
        {m.DSContrachequeSalarios, "frxDBContrachequeSalarios"},
        {m.DSContrachequeDecimo, "frxDBContrachequeDecimo"},
        {m.DSContrachequeFerias, "frxDBContrachequeFerias"},
        {m.DSRescisao, "frxDBRescisao"},
        {m.DSMovimento, "frxDBMovimento"},
        {m.DSEmpregador, "frxDBEmpregador"},
        {m.DSEmpregado, "frxDBEmpregado"},
        {m.DSRelacaoDependentes, "frxDBRelacaoDependentes"},
        {m.DSResumoHE, "frxDBResumoHE"},
        {m.MTLogo, "frxDBLogo"},
        {m.cdsPrevia, "frxDBPrevia"},
        {m.cdsVerbas, "frxDBVerbas"},
        {m.cdsDAE, "frxDBDAE"},
        {m.cdsDAEGuiaRescisoria, "frxDBDAEGuiaRescisoria"},
        {m.cdsResumoFolha, "frxDBResumoFolha"},
        {m.cdsResumoGPS, "frxDBResumoGPS"},
        {m.cdsDeducaoIRRFPatronal, "frxDeducaoIRRFPatronal"},
        {m.cdsExtratoAnual, "frxDBExtratoAnual"},
        {m.cdsESExtratoAnual, "frxESDBExtratoAnual"},
        {m.cdsCompRendimentos, "frxDBCompRendimentos"},
        {m.cdsESResumoFolha, "frxESDBResumoFolha"},
        {m.cdsGuiaGeral, "frxDBGuiaGeral"},
        {m.cdsGuiaEspecifica, "frxDBGuiaEspecifica"},
        {m.cdsHistoricoFaltas, "frxDBHistoricoFaltas"},
    };
    for (const auto& [ds, usuario] : datasets) {
        const QString nome = ds->objectName();
        EXPECT_EQ(m.frxReport.dataset(usuario), ds) << usuario;
        const rk::ContratoDataset* contrato = rk::DatasetContrato(usuario);
        ASSERT_TRUE(contrato) << usuario;
        if (auto* q = qobject_cast<TADQuery*>(ds)) {
            // The design-time text runs as written and gives every field the templates may name.
            EXPECT_EQ(m.GetSelectText(nome.toLower()), q->SQLText()) << usuario;
            EXPECT_NO_THROW(q->Open()) << usuario;
            for (const QString& c : contrato->campos) EXPECT_TRUE(q->FindField(c)) << usuario << " " << qPrintable(c);
        } else {
            EXPECT_FALSE(ds->Active()) << usuario;
            QStringList campos = ds->FieldNames(), esperados = contrato->campos;
            for (QString& c : campos) c = c.toUpper();
            for (QString& c : esperados) c = c.toUpper();
            campos.sort();
            esperados.sort();
            EXPECT_EQ(campos, esperados) << usuario;
        }
    }
    EXPECT_EQ(m.GetSelectText("DSXYZ"), QString());
    EXPECT_TRUE(m.GetSelectText("dsgps").startsWith("select NOME, LOGRADOURO"));
    // A missing termination type reads as the indeterminate contract.
    EXPECT_TRUE(m.GetSelectText("DSRescisao").contains("'Contrato de trabalho por prazo indeterminado'"));
}

TEST_F(ModuloRelatorios, RotinasDosDocumentos)
{
    TfReportsTeste m;
    // Default paths: the name's token, the month as two digits; a given path as given.
    EXPECT_EQ(m.Caminho("", "Carta_Referencia_", "José da Silva"), PastaWork + "Carta_Referencia_JoseSilva");
    EXPECT_EQ(m.CaminhoMes(" ", "2024", "3", "_ContrachequeSalarios_", "José da Silva"),
              PastaWork + "2024_03_ContrachequeSalarios_JoseSilva");
    EXPECT_EQ(m.CaminhoMes("/tmp/x", "2024", "3", "_GPS_", "José"), "/tmp/x");
    // "%10.2n".
    EXPECT_EQ(m.Valor(1234.5), "  1.234,50");
    EXPECT_EQ(m.Valor(0), "      0,00");
    EXPECT_EQ(m.Valor(1234567.891), "1.234.567,89");
    EXPECT_EQ(m.Mes2("3"), "03");
    EXPECT_EQ(m.Mes2("12"), "12");
    EXPECT_EQ(m.Data(EncodeDate(2016, 2, 29)), "29/02/2016");
    EXPECT_EQ(m.MascaraCPF("11144477735"), "111.444.777-35");
    EXPECT_EQ(m.MascaraCEP("01310100"), "01310-100");
    EXPECT_EQ(m.MascaraCPF(""), "");
    // Keys enter SQL as numbers or not at all.
    EXPECT_EQ(m.Onde("A.MATRICULA", " 7 ") + m.E("A.ANO", "2024"), " where A.MATRICULA = 7 and A.ANO = 2024");
    for (const char* chave : {"1 or 1=1", "7;", "'7'", "0x1"}) {
        EXPECT_THROW(m.Onde("MATRICULA", chave), Exception) << chave;
        EXPECT_THROW(m.E("ANO", chave), Exception) << chave;
    }

    // A required key left blank empties what the previous document read.
    ASSERT_TRUE(m.AbreConsultaChave(m.DSEmpregado, "A.MATRICULA", "7"));
    EXPECT_EQ(m.DSEmpregado->FieldByName("NOME")->AsString(), "José da Silva");
    EXPECT_FALSE(m.AbreConsultaChave(m.DSEmpregado, "A.MATRICULA", "  "));
    EXPECT_FALSE(m.DSEmpregado->Active());
    EXPECT_FALSE(m.AbreConsultaChave(m.DSEmpregado, "A.MATRICULA", "99"));

    // A document with no name of its own goes to the Work folder under its template's name.
    m.CarregaModelo("GPS.fr3");
    EXPECT_EQ(m.SaidaFormato("", "pdf", false, 0), PastaWork + "GPS.pdf");
    // A missing template says so instead of printing the previous one.
    EXPECT_THROW(m.CarregaModelo("Inexistente.fr3"), Exception);
}

TEST_F(ModuloRelatorios, GPSValores)
{
    struct Caso {
        double valor, sfamilia, multa;
        const char *inss, *multaJuros, *total;
    } const casos[] = {
        // The family allowance is deducted from the INSS.
        {500.00, 40.00, 0, "    460,00", "0,00", "    460,00"},
        // An allowance above the INSS leaves nothing to pay, the charges are shown alone.
        {30.00, 45.00, 12.50, "0,00", "     12,50", "0,00"},
        {1200.50, 0, 7.33, "  1.200,50", "      7,33", "  1.207,83"},
        // Binary noise of the difference does not reach the cents.
        {1000.10, 999.99, 0, "      0,11", "0,00", "      0,11"},
    };
    TfReports m;
    for (const Caso& c : casos) {
        EXPECT_EQ(Gps(m, "7", c.valor, c.sfamilia, c.multa), "") << c.valor;
        EXPECT_EQ(Var(m, "VrINSS"), c.inss) << c.valor;
        EXPECT_EQ(Var(m, "VrAtmMultaJuros"), c.multaJuros) << c.valor;
        EXPECT_EQ(Var(m, "VrTotal"), c.total) << c.valor;
        EXPECT_EQ(Var(m, "VrOutrasEntidades"), "0,00") << c.valor;
    }
    EXPECT_TRUE(Escritos().isEmpty());
}

TEST_F(ModuloRelatorios, GPSDoEmpregado)
{
    TfReports m;
    EXPECT_EQ(Gps(m, "7", 500, 40, 0), "");
    EXPECT_EQ(Var(m, "Nome"), "José da Silva");
    EXPECT_EQ(Var(m, "Logradouro"), "Rua Augusta, 100");
    EXPECT_EQ(Var(m, "Bairro"), "Consolação");
    EXPECT_EQ(Var(m, "CEPCidadeEstado"), "01310-100 São Paulo/SP");
    EXPECT_EQ(Var(m, "Telefone"), "(11) 3333-4444");
    EXPECT_EQ(Var(m, "Competencia"), "03/2014");
    EXPECT_EQ(Var(m, "CodPagamento"), "1600");
    EXPECT_EQ(Var(m, "Vencimento"), "Venc.: 15/04/2014");
    // No NIT: the PIS/PASEP identifies the worker, in its mask as the NIT.
    EXPECT_EQ(Var(m, "Identificador"), "120.54789.01-2");
    EXPECT_EQ(Gps(m, "8", 500, 40, 0), "");
    EXPECT_EQ(Var(m, "Identificador"), "170.33259.50-4");
    // No address nor telephone recorded: nothing printed, no stray "()" or "/".
    EXPECT_EQ(Var(m, "Telefone"), "");
    EXPECT_EQ(Var(m, "CEPCidadeEstado"), "");

    // The partial blank guide: identity printed, the four amounts empty.
    EXPECT_EQ(Gps(m, "7", -1, 40, 5), "");
    EXPECT_EQ(Var(m, "Nome"), "José da Silva");
    for (const char* v : {"VrINSS", "VrOutrasEntidades", "VrAtmMultaJuros", "VrTotal"}) EXPECT_EQ(Var(m, v), "") << v;

    // Without a path the month's guide is named after the employee.
    const QString r = Gps(m, "7", 500, 40, 0, {}, true);
    EXPECT_EQ(r, PastaTeste() + "Work/2014_03_GPS_JoseSilva.pdf");
    EXPECT_EQ(PaginasPdf(r), 1);
    const QString texto = TextoPdf(r);
    for (const char* t : {"José da Silva", "460,00", "01310-100 São Paulo/SP", "03/2014", "1600", "120.54789.01-2"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(t))) << t << "\n" << qPrintable(texto);
    EXPECT_FALSE(texto.contains("12054789012")) << qPrintable(texto);
    const QString semContato = TextoPdf(Gps(m, "8", 500, 40, 0, PastaWork + "gps_ana", true));
    EXPECT_TRUE(semContato.contains("170.33259.50-4")) << qPrintable(semContato);
    EXPECT_FALSE(semContato.contains("()")) << qPrintable(semContato);
    EXPECT_EQ(seam.chamadas.size(), 0u);
}

TEST_F(ModuloRelatorios, GPSEmBrancoComoPrimeiroDocumento)
{
    TfReports m;
    const QString r = Gps(m, "", 500, 40, 0, PastaWork + "gps_branco", true);
    EXPECT_EQ(r, PastaWork + "gps_branco.pdf");
    for (const char* v : {"Nome", "Logradouro", "Bairro", "CEPCidadeEstado", "Telefone", "CodPagamento",
                          "Competencia", "Identificador", "Vencimento"})
        EXPECT_EQ(Var(m, v), "") << v;
    for (const char* v : {"VrINSS", "VrOutrasEntidades", "VrAtmMultaJuros", "VrTotal"}) EXPECT_EQ(Var(m, v), "0,00") << v;
    EXPECT_EQ(PaginasPdf(r), 1);

    // After an employee's guide, the blank one shows nothing of it.
    Gps(m, "7", 500, 40, 0);
    EXPECT_EQ(Gps(m, "", -1, 0, 0, {}, true), PastaWork + "GPS.pdf");
    for (const char* v : {"Nome", "Telefone", "VrINSS", "VrTotal"}) EXPECT_EQ(Var(m, v), "") << v;
    EXPECT_FALSE(TextoPdf(PastaWork + "GPS.pdf").contains("Silva"));
}

TEST_F(ModuloRelatorios, DARF)
{
    TfReports m;
    // The employer pays as the taxpayer: name, telephone and CPF masked.
    EXPECT_EQ(Darf(m, "7", "S", 150), "");
    EXPECT_EQ(Var(m, "PeriodoApuracao"), "29/02/2016");
    EXPECT_EQ(Var(m, "Nome"), "Maria D'Ávila");
    EXPECT_EQ(m.frxReport.variable("Nome"), "'Maria D''Ávila'");
    EXPECT_EQ(Var(m, "CPF"), "529.982.247-25");
    EXPECT_EQ(Var(m, "Telefone"), "(21) 2222-1111");
    EXPECT_EQ(Var(m, "CodigoReceita"), "0561");
    EXPECT_EQ(Var(m, "DataVencimento"), "18/03/2016");
    EXPECT_EQ(Var(m, "ValorPrincipal"), "    150,00");
    EXPECT_EQ(Var(m, "ValorMulta"), "      0,00");
    EXPECT_EQ(Var(m, "ValorTotal"), "    150,00");
    for (const char* quem : {"N", ""}) {
        EXPECT_EQ(Darf(m, "7", quem, 150), "");
        EXPECT_EQ(Var(m, "Nome"), "José da Silva") << quem;
        EXPECT_EQ(Var(m, "CPF"), "111.444.777-35") << quem;
        EXPECT_EQ(Var(m, "Telefone"), "(11) 3333-4444") << quem;
    }
    // An employee without a telephone: the field stays blank.
    EXPECT_EQ(Darf(m, "8", "N", 150), "");
    EXPECT_EQ(Var(m, "Telefone"), "");

    // A regular guide written where the caller says.
    const QString r = Darf(m, "7", "N", 150, PastaWork + "2016_02_DARF_Salarios_JoseSilva", true);
    EXPECT_EQ(r, PastaWork + "2016_02_DARF_Salarios_JoseSilva.pdf");
    EXPECT_EQ(PaginasPdf(r), 1);
    EXPECT_TRUE(TextoPdf(r).contains("111.444.777-35"));
}

TEST_F(ModuloRelatorios, DARFEmBranco)
{
    TfReports m;
    // A blank guide as the first document of the run.
    EXPECT_EQ(Darf(m, "", "N", 0, {}, true), PastaWork + "DARF_em_branco_total.pdf");
    for (const char* v : {"Nome", "Telefone", "PeriodoApuracao", "CPF", "CodigoReceita", "DataVencimento"})
        EXPECT_EQ(Var(m, v), "") << v;
    EXPECT_EQ(Var(m, "ValorPrincipal"), "      0,00");
    EXPECT_EQ(PaginasPdf(PastaWork + "DARF_em_branco_total.pdf"), 1);

    // The partial one is named after the person printed.
    EXPECT_EQ(Darf(m, "7", "N", -1, {}, true), PastaWork + "DARF_em_branco_parcial_JoseSilva.pdf");
    EXPECT_EQ(Var(m, "Nome"), "José da Silva");
    for (const char* v : {"ValorPrincipal", "ValorMulta", "ValorJuros", "ValorTotal", "CPF"}) EXPECT_EQ(Var(m, v), "") << v;
    EXPECT_EQ(Darf(m, "7", "S", -1, {}, true), PastaWork + "DARF_em_branco_parcial_" + CompactaNome("Maria D'Ávila") + ".pdf");
    // With no one at all the partial name, set first, is kept.
    EXPECT_EQ(Darf(m, "", "N", -1, {}, true), PastaWork + "DARF_em_branco_parcial_.pdf");
    for (const QString& f : Escritos()) EXPECT_EQ(PaginasPdf(PastaWork + f), 1) << qPrintable(f);
}

// From the competence of 10/2015 the amounts are paid in the DAE: a GPS or DARF of
// such a month (a 13th's, a vacation's, one printed again) says at its head that it
// must not be paid; before it, and on a blank guide, nothing is said.
TEST_F(ModuloRelatorios, GuiaDeCompetenciaDoDAEAvisaQueNaoSePaga)
{
    const QString aviso =
        QStringLiteral("NÃO PAGUE ESTA GUIA: desde a competência 10/2015 este valor é pago no DAE do eSocial.");
    const struct {
        const char* ano;
        const char* mes;
        bool avisa;
    } casos[] = {{"2014", "12", false}, {"2015", "9", false}, {"2015", "10", true}, {"2024", "12", true}};
    TfReports m;
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.mes) + "/" + c.ano);
        const QString gps = m.GPS("7", c.ano, c.mes, "1600", "20/12/2024", PastaWork + "gps", 500, 0, 0, true, false,
                                  false, false, false, 1, false);
        EXPECT_EQ(Var(m, "AvisoDAE"), c.avisa ? aviso : QString());
        EXPECT_EQ(TextoPdf(gps).contains("NÃO PAGUE ESTA GUIA"), c.avisa);
        EXPECT_EQ(PaginasPdf(gps), 1);
        const QString darf = m.DARF("7", "N", c.ano, c.mes, "0561", "20/01/2025", PastaWork + "darf", 150, 0, 0,
                                    150, true, false, false, false, false, 1, false);
        EXPECT_EQ(Var(m, "AvisoDAE"), c.avisa ? aviso : QString());
        EXPECT_EQ(TextoPdf(darf).contains("NÃO PAGUE ESTA GUIA"), c.avisa);
        EXPECT_EQ(PaginasPdf(darf), 1);
    }
    // The blank guides have no competence.
    Gps(m, "", 500, 0, 0);
    EXPECT_EQ(Var(m, "AvisoDAE"), "");
    m.DARF("", "N", "2024", "12", "0561", "", "", -1, 0, 0, 0, false, false, false, false, false, 1, false);
    EXPECT_EQ(Var(m, "AvisoDAE"), "");
}

TEST_F(ModuloRelatorios, EmpregadoDesconhecidoOuChaveInvalida)
{
    TfReports m;
    EXPECT_EQ(Gps(m, "99", 500, 0, 0, {}, true), "vazio");
    EXPECT_EQ(Darf(m, "99", "N", 150, {}, true), "vazio");
    EXPECT_EQ(m.GPS("99", "2014", "3", "1600", "", "", 500, 0, 0, false, false, true, true, false, 1, true), "vazio");
    EXPECT_TRUE(Escritos().isEmpty());
    EXPECT_TRUE(seam.chamadas.empty());

    // A key that is not a number never reaches the database.
    for (const char* chave : {"1 or 1=1", "7 --"}) {
        EXPECT_THROW(Gps(m, chave, 500, 0, 0), Exception) << chave;
        EXPECT_THROW(Darf(m, chave, "N", 150), Exception) << chave;
    }
    // Neither does a period the calendar does not have.
    EXPECT_THROW(m.DARF("7", "N", "2016", "13", "0561", "", "", 1, 0, 0, 1, false, false, false, false, false, 1,
                        false),
                 Exception);
}

TEST_F(ModuloRelatorios, LogoDaGuia)
{
    TfReports m;
    ASSERT_TRUE(m.GetLogo("logo_gps_preto.jpg"));
    const QByteArray preto = LeArquivo(PastaReports + "logo_gps_preto.jpg");
    EXPECT_EQ(LogoAtual(m), preto);

    // Another kind of picture, a missing file or a file that is no JPEG keep the logo there was.
    QImage img(4, 4, QImage::Format_RGB32);
    img.fill(Qt::red);
    img.save(PastaReports + "logo.png");
    GravaArquivo(PastaReports + "falso.jpg", "não é uma imagem");
    for (const char* f : {"logo.png", "nenhum.jpg", "falso.jpg", ""}) {
        EXPECT_FALSE(m.GetLogo(f)) << f;
        EXPECT_EQ(LogoAtual(m), preto) << f;
    }

    // The current folder stands in for the Reports folder; the extension in any case.
    img.fill(Qt::green);
    img.save(PastaCorrente + "logo_gps_preto.JPG", "JPG");
    ASSERT_TRUE(m.GetLogo("logo_gps_preto.JPG"));
    EXPECT_EQ(LogoAtual(m), LeArquivo(PastaCorrente + "logo_gps_preto.JPG"));
    img.save(PastaCorrente + "logo.bmp", "BMP");
    EXPECT_TRUE(m.GetLogo("logo.bmp"));

    // The guides choose their logo by the user's setting.
    Gps(m, "7", 1, 0, 0);
    EXPECT_EQ(LogoAtual(m), preto);
    GravaIni(ArquivoUxPreferences, "Operacional", "GPS Cores", "S");
    Gps(m, "7", 1, 0, 0);
    EXPECT_EQ(LogoAtual(m), LeArquivo(PastaReports + "logo_gps_cores.jpg"));
    Darf(m, "7", "N", 1);
    EXPECT_EQ(LogoAtual(m), LeArquivo(PastaReports + "logo_darf_preto.jpg"));
    GravaIni(ArquivoUxPreferences, "Operacional", "DARF Cores", "S");
    Darf(m, "7", "N", 1);
    EXPECT_EQ(LogoAtual(m), LeArquivo(PastaReports + "logo_darf_cores.jpg"));
}

TEST_F(ModuloRelatorios, SaidaDosDocumentos)
{
    TfReports m;
    // The processing windows turn the export's progress window off for the run.
    m.pubProgressoExportacao = false;
    Gps(m, "7", 500, 0, 0, PastaWork + "a", true);
    EXPECT_FALSE(m.frxPDFExport.ShowProgress);
    EXPECT_FALSE(m.frxHTMLExport.ShowProgress);

    // Preview and print by the flags; PDF and HTML listed in that order.
    EXPECT_EQ(m.GPS("7", "2014", "3", "1600", "", "", 500, 0, 0, true, true, false, false, false, 1, false),
              PastaWork + "2014_03_GPS_JoseSilva.pdf;" + PastaWork + "2014_03_GPS_JoseSilva.html");
    EXPECT_EQ(m.DARF("7", "N", "2016", "2", "0561", "", "", 1, 0, 0, 1, false, false, true, false, false, 1, true), "");
    EXPECT_EQ(m.DARF("7", "N", "2016", "2", "0561", "", "", 1, 0, 0, 1, true, false, false, true, false, 2, false), "");
    ASSERT_EQ(seam.chamadas.size(), 2u);
    EXPECT_EQ(seam.chamadas[0].tipo, "visualiza");
    EXPECT_TRUE(seam.chamadas[0].texto.contains("José da Silva"));
    EXPECT_EQ(seam.chamadas[1].tipo, "imprime");
    EXPECT_EQ(seam.chamadas[1].copias, 2);
}

TEST_F(ModuloRelatorios, RegistroNaOrdemDeCriacao)
{
    QStringList nomes;
    std::function<void()> criaModulo;
    RegistraModulosRelatorios([&](const QString& nome, std::function<void()> cria) {
        nomes << nome;
        if (nome == "TfReports") criaModulo = cria;
    });
    EXPECT_EQ(nomes, QStringList({"TfxReports", "TfReports"}));
    ASSERT_TRUE(criaModulo);
    criaModulo();
    ASSERT_TRUE(fReports);
    EXPECT_EQ(fReports->parent(), QCoreApplication::instance());
    EXPECT_EQ(&Relatorios(), static_cast<TRelatorios*>(fReports));
    delete fReports;
    EXPECT_EQ(fReports, nullptr);
    EXPECT_EQ(dynamic_cast<TfReports*>(&Relatorios()), nullptr);
}
