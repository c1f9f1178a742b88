#include "bancoteste.h"
#include "examebanco.h"
#include "core/dados/fbcliente.h"
#include "core/base/global.h"
#include "core/esquema/importacaosilenciosa.h"
#include "core/base/numeros.h"
#include "core/esquema/uversaobanco.h"
#include "core/dados/uxdac.h"
#include "testutil.h"
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <gtest/gtest.h>
#include <csignal>
#include <sys/prctl.h>

namespace {

const QString kServidor = "/usr/sbin/firebird";
const QString kSenha = "Lv3.segredo";

// A Firebird server of the test's own: its root folder (configuration, security
// database, lock files) in the test folder, listening on a free loopback port.
class ServidorFirebird {
public:
    bool Inicia(QString& erro)
    {
        prvRaiz = PastaTeste() + "fbserver/";
        QDir().mkpath(prvRaiz + "lock");
        QFile::link(fb::PastaPluginsFirebird(), prvRaiz + "plugins");
        // The character sets must be a folder of the root's own: through a link
        // the server loads the module but defines none of its sets.
        QDir().mkpath(prvRaiz + "intl");
        for (const QString& a : QDir(fb::PastaIntlFirebird()).entryList(QDir::Files))
            QFile::copy(fb::PastaIntlFirebird() + "/" + a, prvRaiz + "intl/" + a);
        QFile::link(fb::RaizFirebird() + "/firebird.msg", prvRaiz + "firebird.msg");
        QFile::copy(fb::RaizFirebird() + "/plugins.conf", prvRaiz + "plugins.conf");
        GravaConfiguracao(prvPorta = PortaLivre());

        QProcessEnvironment amb = QProcessEnvironment::systemEnvironment();
        amb.insert("FIREBIRD", prvRaiz);
        amb.insert("FIREBIRD_LOCK", prvRaiz + "lock");

        // The administrator's password, set in the server's own security database.
        QProcess isql;
        isql.setProcessEnvironment(amb);
        isql.start("isql-fb", {"-q", "-user", "SYSDBA"});
        if (!isql.waitForStarted(10000)) {
            erro = "isql-fb não iniciou";
            return false;
        }
        isql.write(("create database '" + prvRaiz + "security3.fdb';\n"
                    "create or alter user SYSDBA password '" + kSenha + "' using plugin Srp;\ncommit;\nexit;\n")
                       .toUtf8());
        isql.closeWriteChannel();
        isql.waitForFinished(30000);
        if (isql.exitCode() != 0 || !QFile::exists(prvRaiz + "security3.fdb")) {
            erro = "isql-fb: " + QString::fromLocal8Bit(isql.readAllStandardError() + isql.readAllStandardOutput());
            return false;
        }

        prvProcesso.setProcessEnvironment(amb);
        prvProcesso.setProcessChannelMode(QProcess::MergedChannels);
        // The server goes with the test process, whatever ends it.
        prvProcesso.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
        // The server binds a port given to it, which another process may take first:
        // then it stops, and starts again on another one.
        for (int tentativa = 0; tentativa < 10; ++tentativa) {
            if (tentativa > 0) GravaConfiguracao(prvPorta = PortaLivre());
            prvProcesso.start(kServidor, {});
            if (!prvProcesso.waitForStarted(10000)) {
                erro = "o servidor não iniciou";
                return false;
            }
            for (int i = 0; i < 600 && prvProcesso.state() == QProcess::Running; ++i) {
                QTcpSocket s;
                s.connectToHost(QHostAddress::LocalHost, prvPorta);
                if (s.waitForConnected(200)) return true;
                QThread::msleep(100);
            }
            erro = "o servidor não atendeu: " + QString::fromLocal8Bit(prvProcesso.readAll());
            Encerra();
        }
        return false;
    }

    ~ServidorFirebird()
    {
        FinalizaConexoesLivres();
        Encerra();
    }

    // Ends the server, whatever attachments it still has.
    void Encerra()
    {
        if (prvProcesso.state() == QProcess::NotRunning) return;
        prvProcesso.terminate();
        if (!prvProcesso.waitForFinished(3000)) {
            prvProcesso.kill();
            prvProcesso.waitForFinished(5000);
        }
    }

    quint16 Porta() const { return prvPorta; }
    const QString& Raiz() const { return prvRaiz; }

private:
    // The security database named here, not by alias: the aliases file is read
    // from the system's folder, and the system's administrator must stay as it is.
    void GravaConfiguracao(quint16 porta)
    {
        GravaArquivo(prvRaiz + "firebird.conf",
                     QString("RemoteServicePort = %1\nRemoteBindAddress = 127.0.0.1\nUdfAccess = None\n"
                             "AuthServer = Srp\nUserManager = Srp\nSecurityDatabase = %2security3.fdb\n")
                         .arg(porta)
                         .arg(prvRaiz)
                         .toUtf8());
    }

    // A free loopback port below the range the system hands out to sockets that
    // ask for any port (32768 and up), so no test's client or server of port 0
    // is given it while the server starts.
    static quint16 PortaLivre()
    {
        for (;;) {
            const quint16 porta = quint16(QRandomGenerator::global()->bounded(20000, 32000));
            QTcpServer livre;
            if (livre.listen(QHostAddress::LocalHost, porta)) return porta;
        }
    }

    QString prvRaiz;
    quint16 prvPorta = 0;
    QProcess prvProcesso;
};

// The empty database of a first start, as the README has it made: by the script,
// on the server.
bool CriaBancoPeloScript(const ServidorFirebird& srv, const QString& banco, QString& saida)
{
    QProcess script;
    script.setProcessChannelMode(QProcess::MergedChannels);
    QProcessEnvironment amb = QProcessEnvironment::systemEnvironment();
    amb.insert("ISC_PASSWORD", kSenha);
    script.setProcessEnvironment(amb);
    script.start("bash", {PastaFontes() + "scripts/criabancoservidor.sh", QString("127.0.0.1/%1").arg(srv.Porta()), banco});
    script.waitForFinished(60000);
    saida = QString::fromLocal8Bit(script.readAll());
    return script.exitStatus() == QProcess::NormalExit && script.exitCode() == 0;
}

// The first start of a workstation on the server's database, from a working
// folder of its own with the tables that come with the program: the schema check
// and the silent imports, as the main window runs them. What it showed, left
// pending or raised, and the tables it left unimported; empty when all went well.
QStringList PrimeiroInicio(quint16 porta, const QString& banco)
{
    InicializaPastas();
    DefineAnydac();
    DefineUxPreferences();
    GravaArquivo(ArquivoAnydac, QString("[Firebird]\nConnectionName=LARIVESCO\nServerType=\nPort=%1\n\n"
                                        "[LARIVESCO]\nDriverID=FB\nDatabase=%2\nServer=127.0.0.1\n"
                                        "User_Name=SYSDBA\nPassword=%3\n\n[FB]\nBaseDriverID=FB\n")
                                    .arg(porta)
                                    .arg(banco, kSenha)
                                    .toUtf8());
    for (const QString& t : QDir(PastaFontes() + "resources/tabelas").entryList({"*.txt"}, QDir::Files))
        QFile::copy(PastaFontes() + "resources/tabelas/" + t, PastaWorkspace + t);
    QStringList r;
    try {
        VerificaVersaoBanco();
        ImportaArquivosTabelasSilencioso();
    } catch (const std::exception& e) {
        r << "erro: " + TextoExcecao(e);
    }
    if (!MensagemPendente.isEmpty()) r << "pendente: " + MensagemPendente;
    for (const QString& m : SeamTeste().Mensagens()) r << "mensagem: " + m;
    for (const QString& t : QDir(PastaWorkspace).entryList({"*.txt"}, QDir::Files)) r << "não importado: " + t;
    return r;
}

const char* const kSegundaEstacao = "LV_SEGUNDA_ESTACAO";

} // namespace

// The other workstation of the test below, run by it as a process of its own;
// alone, it has nothing to do.
TEST(Servidor, SegundaEstacao)
{
    const QStringList partes = qEnvironmentVariable(kSegundaEstacao).split(u'|');
    if (partes.size() != 3) GTEST_SKIP() << "só como a segunda estação de Servidor.DuasEstacoesIniciamJuntasNumBancoNovo";
    const quint16 porta = quint16(partes[0].toUInt());
    const QString sinais = partes[2];
    GravaArquivo(sinais + "pronta", "");
    for (int i = 0; i < 6000 && !QFileInfo::exists(sinais + "vai"); ++i) QThread::msleep(10);
    const QStringList r = PrimeiroInicio(porta, partes[1]);
    GravaArquivo(sinais + "resultado.txt", r.join(u'\n').toUtf8());
    FinalizaConexoesLivres();
}

// Two workstations start for the first time on a new server database at the same
// moment: one creates it, the other finds it being created and goes on with it
// once it is ready. Neither says anything, and the database is whole.
TEST(Servidor, DuasEstacoesIniciamJuntasNumBancoNovo)
{
    ASSERT_TRUE(QFileInfo::exists(kServidor)) << "servidor Firebird ausente (firebird3.0-server, em scripts/pacotes.txt)";
    ServidorFirebird srv;
    QString erro;
    ASSERT_TRUE(srv.Inicia(erro)) << erro.toStdString();
    const QString banco = srv.Raiz() + "LARIVESCO.FDB";
    QString saida;
    ASSERT_TRUE(CriaBancoPeloScript(srv, banco, saida)) << saida.toStdString();

    const QString sinais = PastaTeste() + "sinais/";
    QDir().mkpath(sinais);
    QProcess outra;
    QProcessEnvironment amb = QProcessEnvironment::systemEnvironment();
    amb.insert(kSegundaEstacao, QString("%1|%2|%3").arg(srv.Porta()).arg(banco, sinais));
    outra.setProcessEnvironment(amb);
    outra.setProcessChannelMode(QProcess::MergedChannels);
    outra.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
    outra.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=Servidor.SegundaEstacao"});
    ASSERT_TRUE(outra.waitForStarted(10000));
    for (int i = 0; i < 6000 && !QFileInfo::exists(sinais + "pronta"); ++i) QThread::msleep(10);
    ASSERT_TRUE(QFileInfo::exists(sinais + "pronta")) << outra.readAll().toStdString();

    // Both at once.
    GravaArquivo(sinais + "vai", "");
    const QStringList esta = PrimeiroInicio(srv.Porta(), banco);
    ASSERT_TRUE(outra.waitForFinished(180000)) << outra.readAll().toStdString();
    const QString daOutra = QString::fromUtf8(LeArquivo(sinais + "resultado.txt"));
    EXPECT_EQ(esta.join('\n'), "");
    EXPECT_EQ(daOutra, "") << outra.readAll().toStdString();

    TfxDAC d;
    ASSERT_TRUE(d.ADConnection->Connected());
    EXPECT_EQ(d.ComandoSelect("select ID_VERSAO || '/' || ID_RELEASE from CONTROLE_VERSAO", "Default"),
              QString("%1/%2").arg(VersaoEsquema).arg(ReleaseAplicativo));
    EXPECT_EQ(Semente(d), SementeEsperada());
    for (const char* t : {"IR_FAIXAS", "INSS_FAIXAS", "SALARIO_MINIMO", "SF_FAIXAS", "PAIS"})
        EXPECT_NE(d.ComandoSelect(QString("select count(*) from ") + t, "Default"), "0") << t;
}

TEST(Servidor, ConectaPeloServidorFirebirdNoLoopback)
{
    ASSERT_TRUE(QFileInfo::exists(kServidor)) << "servidor Firebird ausente (firebird3.0-server, em scripts/pacotes.txt)";
    ServidorFirebird srv;
    QString erro;
    ASSERT_TRUE(srv.Inicia(erro)) << erro.toStdString();

    // The database as the README has it made: by the script, on the server.
    const QString banco = srv.Raiz() + "LARIVESCO.FDB";
    const auto criaPeloScript = [&](QString& saida) { return CriaBancoPeloScript(srv, banco, saida); };
    QString saida;
    ASSERT_TRUE(criaPeloScript(saida)) << saida.toStdString();
    ASSERT_TRUE(QFileInfo::exists(banco));

    InicializaPastas();
    DefineAnydac();
    GravaArquivo(ArquivoAnydac, QString("[Firebird]\nConnectionName=LARIVESCO\nServerType=\nPort=%1\n\n"
                                        "[LARIVESCO]\nDriverID=FB\nDatabase=%2\nServer=127.0.0.1\n"
                                        "User_Name=SYSDBA\nPassword=%3\n\n[FB]\nBaseDriverID=FB\n")
                                    .arg(srv.Porta())
                                    .arg(banco, kSenha)
                                    .toUtf8());
    {
        TfxDAC d;
        ASSERT_TRUE(d.ADConnection->Connected()) << SeamTeste().Mensagens().join("|").toStdString();
        EXPECT_TRUE(d.ADConnection->Params.contains(QString("Server=127.0.0.1/%1").arg(srv.Porta())));
        EXPECT_EQ(d.ComandoSelect("select mon$remote_protocol from mon$attachments "
                                  "where mon$attachment_id = current_connection", "Default"),
                  "TCPv4");
        EXPECT_EQ(d.ComandoSelect("select mon$sql_dialect || '/' || mon$page_size from mon$database", "Default"),
                  "3/8192");
        EXPECT_EQ(d.ComandoSelect("select trim(rdb$default_collate_name) from rdb$character_sets "
                                  "where rdb$character_set_name = 'WIN1252'", "Default"),
                  "WIN_PTBR");
    }
    // The program's first start fills it: schema, seed rows, the rate tables that
    // come with the program.
    for (const QString& t : QDir(PastaFontes() + "resources/tabelas").entryList({"*.txt"}, QDir::Files))
        ASSERT_TRUE(QFile::copy(PastaFontes() + "resources/tabelas/" + t, PastaWorkspace + t));
    EXPECT_TRUE(VerificaVersaoBanco());
    ImportaArquivosTabelasSilencioso();
    EXPECT_EQ(MensagemPendente, "");
    EXPECT_EQ(QDir(PastaWorkspace).entryList({"*.txt"}, QDir::Files), QStringList());
    {
        TfxDAC d;
        ASSERT_TRUE(d.ADConnection->Connected());
        EXPECT_EQ(d.ComandoSelect("select ID_VERSAO || '/' || ID_RELEASE from CONTROLE_VERSAO", "Default"),
                  QString("%1/%2").arg(VersaoEsquema).arg(ReleaseAplicativo));
        EXPECT_EQ(Semente(d), SementeEsperada());
        for (const char* t : {"IR_FAIXAS", "INSS_FAIXAS", "SALARIO_MINIMO", "SF_FAIXAS", "PAIS"})
            EXPECT_NE(d.ComandoSelect(QString("select count(*) from ") + t, "Default"), "0") << t;
        EXPECT_EQ(d.ComandoSelect("select NOME from PAIS where ID_PAIS = 105", "Default"), "Brasil");
    }
    // A database already there is never made again.
    EXPECT_FALSE(criaPeloScript(saida)) << saida.toStdString();
    {
        TfxDAC d;
        EXPECT_EQ(Semente(d), SementeEsperada());
    }
    {
        TfxDAC d;
        d.StartUpdateTransaction();
        d.ComandoExecute("create table T (ID integer not null primary key, NOME varchar(30))", "Update");
        d.CommitUpdateTransaction();
        d.StartUpdateTransaction();
        d.ComandoExecute("insert into T values (1, " + TextoSQL("Conceição") + ")", "Update");
        d.CommitUpdateTransaction();
        EXPECT_EQ(d.ComandoSelect("select NOME from T", "Default"), "Conceição");
        EXPECT_EQ(d.ComandoSelect("select rdb$character_set_name from rdb$database", "Default").trimmed(), "WIN1252");
    }

    // A wrong password is the server's refusal, shown with its code.
    GravaArquivo(ArquivoAnydac, QString("[Firebird]\nConnectionName=LARIVESCO\nPort=%1\n\n"
                                        "[LARIVESCO]\nDatabase=%2\nServer=127.0.0.1\nPassword=errada\n")
                                    .arg(srv.Porta())
                                    .arg(banco)
                                    .toUtf8());
    SeamTeste().chamadas.clear();
    {
        TfxDAC d;
        EXPECT_FALSE(d.ADConnection->Connected());
        ASSERT_EQ(SeamTeste().Mensagens().size(), 2);
        EXPECT_TRUE(SeamTeste().Mensagens()[0].startsWith("Ocorreu o erro 335544472:\r\n"))
            << SeamTeste().Mensagens()[0].toStdString();
    }
    // Idle attachments to a server that went away are let go without a word, as
    // the program does at exit.
    srv.Encerra();
    EXPECT_NO_THROW(FinalizaConexoesLivres());
}
