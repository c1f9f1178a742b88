#include "shell/janelas/uzform.h"
#include "shell/controles/bsedit.h"
#include "shell/controles/cores.h"
#include "core/base/global.h"
#include "core/base/ini.h"
#include "platform/excecao.h"
#include "posicaogravada.h"
#include "testutil.h"
#include <QAction>
#include <QApplication>
#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QFormLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <gtest/gtest.h>
#include <optional>

inline void PrintTo(const QPoint& p, std::ostream* os) { *os << "(" << p.x() << ", " << p.y() << ")"; }
inline void PrintTo(const QSize& s, std::ostream* os) { *os << s.width() << "x" << s.height(); }
inline void PrintTo(const QColor& c, std::ostream* os) { *os << c.name(QColor::HexArgb).toStdString(); }

namespace {

class TfDemo : public TfzForm {
    Q_OBJECT
public:
    explicit TfDemo(const QString& nome = {})
    {
        if (!nome.isEmpty()) setObjectName(nome);
        setWindowTitle(QStringLiteral("Cadastro de Demonstração"));
        auto* lay = new QFormLayout(this);
        edNome = new QLineEdit(this);
        edNome->setObjectName(QStringLiteral("edNome"));
        DefineHint(edNome, QStringLiteral("Nome;OBRIGATÓRIO"));
        edApelido = new QLineEdit(this);
        edApelido->setObjectName(QStringLiteral("edApelido"));
        DefineHint(edApelido, QStringLiteral("Apelido;OPCIONAL"));
        grdLista = new QTableWidget(2, 3, this);
        grdLista->setObjectName(QStringLiteral("grdLista"));
        grdLista->setHorizontalHeaderLabels({QStringLiteral("Matrícula"), QStringLiteral("Nome"), QStringLiteral("Admissão")});
        listResumo = new QTreeWidget(this);
        listResumo->setObjectName(QStringLiteral("listResumo"));
        listResumo->setColumnCount(2);
        listResumo->addTopLevelItem(new QTreeWidgetItem({QStringLiteral("Resumo"), QStringLiteral("Um texto bem mais comprido que a coluna")}));
        lay->addRow(QStringLiteral("Nome"), edNome);
        lay->addRow(QStringLiteral("Apelido"), edApelido);
        lay->addRow(grdLista);
        lay->addRow(listResumo);
        resize(400, 300);
    }
    QLineEdit* edNome;
    QLineEdit* edApelido;
    QTableWidget* grdLista;
    QTreeWidget* listResumo;
    int criacoes = 0, exibicoes = 0, ativacoes = 0, fechamentos = 0;
    bool trocaAcao = false;
    TCloseAction acao = caHide;
    QList<int> teclas;
    QString caracteres;

protected:
    void FormCreate() override { TfzForm::FormCreate(); ++criacoes; }
    void FormShow() override { TfzForm::FormShow(); ++exibicoes; }
    void FormActivate() override { TfzForm::FormActivate(); ++ativacoes; }
    void FormClose(TCloseAction& a) override
    {
        TfzForm::FormClose(a);
        ++fechamentos;
        if (trocaAcao) a = acao;
    }
    void FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) override
    {
        teclas << Key;
        TfzForm::FormKeyDown(Key, Shift);
        if (Key == Qt::Key_F2) Key = 0;
    }
    void FormKeyPress(QChar& Key) override
    {
        caracteres += Key;
        if (Key == u'x') Key = QChar();
    }
};

class TfComBotoes : public TfzFormBar {
    Q_OBJECT
public:
    explicit TfComBotoes(bool comFerramenta)
    {
        if (comFerramenta) RzToolBar->addAction(QStringLiteral("Processar"));
        auto* lay = new QVBoxLayout(Corpo);
        btnGravar = new QPushButton(QStringLiteral("Gravar"), Corpo);
        btnContar = new QPushButton(QStringLiteral("Contar"), Corpo);
        lay->addWidget(btnGravar);
        lay->addWidget(btnContar);
        connect(btnGravar, &QPushButton::clicked, this, [] { throw Exception(QStringLiteral("Erro ao gravar Demonstração!")); });
        connect(btnContar, &QPushButton::clicked, this, [this] { ++cliques; });
    }
    QPushButton* btnGravar;
    QPushButton* btnContar;
    int cliques = 0;
};

QString Rz(const QString& secao, const QString& chave)
{
    QString v;
    LeIni(ArquivoRzPreferences, secao, chave, v, QStringLiteral("<ausente>"));
    return v;
}

void PosicaoJanela(const QString& valor)
{
    GravaIni(ArquivoUxPreferences, QStringLiteral("Interface"), QStringLiteral("Window Position"), valor);
}

// The colour a user sees at the empty right end of an edit.
QColor Fundo(QWidget* w)
{
    const QImage img = w->grab().toImage();
    return QColor(img.pixel(img.width() - 5, img.height() / 2));
}

void Descarta()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

class JanelaBase : public ::testing::Test {
protected:
    void SetUp() override
    {
        InicializaPastas();
        DefineRzPreferences();
        DefineUxPreferences();
        MainLargura = MainLarguraPainel = MainTopo = 0;
        BarraPrincipal.clear();
        HelpContextPadrao = 0;
        TfzForm::DefineAreaMdi(nullptr);
    }
};

// A main window with an MDI area, the way the program shows its task windows.
struct Principal {
    QMainWindow janela;
    QMdiArea* area = new QMdiArea;
    QTabBar* abas = new QTabBar;
    Principal()
    {
        janela.setCentralWidget(area);
        janela.setMenuWidget(abas);
        janela.resize(1000, 700);
        janela.show();
        TfzForm::DefineAreaMdi(area);
    }
    ~Principal() { TfzForm::DefineAreaMdi(nullptr); }
    void Aba(const QString& nome)
    {
        const int i = abas->addTab(nome);
        abas->setTabData(i, nome);
    }
};

} // namespace

TEST_F(JanelaBase, CampoObrigatorioColoridoEValidadoAtePreenchido)
{
    auto* f = TfzForm::Cria<TfDemo>();
    f->Show();
    QCoreApplication::processEvents();

    EXPECT_EQ(TControladorMoldura::ControladorDe(f->edNome), QStringLiteral("RzFrameControllerRequired"));
    EXPECT_EQ(TControladorMoldura::ControladorDe(f->edApelido), QStringLiteral("RzFrameController"));
    EXPECT_EQ(Fundo(f->edNome), QApplication::palette().color(QPalette::ToolTipBase));
    EXPECT_EQ(Fundo(f->edApelido), QApplication::palette().color(QPalette::Base));
    EXPECT_EQ(f->edNome->font().family(), QStringLiteral("MS Sans Serif"));
    EXPECT_EQ(f->edNome->font().pointSize(), 8);
    EXPECT_TRUE(f->edNome->toolTip().isEmpty());

    f->edApelido->setFocus();
    EXPECT_FALSE(f->DataValidate(f->edNome));
    ASSERT_FALSE(SeamTeste().chamadas.empty());
    EXPECT_EQ(SeamTeste().Mensagens(), QStringList{QStringLiteral("O campo \"Nome\" deve conter valor!")});
    EXPECT_EQ(SeamTeste().Contagem(QStringLiteral("bipe")), 1);
    EXPECT_EQ(f->focusWidget(), f->edNome);

    f->edNome->setText(QStringLiteral("Maria"));
    EXPECT_TRUE(f->DataValidate(f->edNome));
    EXPECT_TRUE(f->DataValidate(f->edApelido));
    EXPECT_EQ(SeamTeste().Mensagens().size(), 1);
    delete f;
}

TEST_F(JanelaBase, CorEFonteDasPreferenciasComRecuoParaOPadrao)
{
    const QString ux = ArquivoUxPreferences, sec = QStringLiteral("Interface");
    GravaIni(ux, sec, QStringLiteral("Edit Color"), QStringLiteral("65535")); // $0000FFFF: yellow
    GravaIni(ux, sec, QStringLiteral("Edit Font"), QStringLiteral("DejaVu Serif"));
    auto* f = TfzForm::Cria<TfDemo>();
    DefineHint(f->edApelido, QStringLiteral("Apelido;obrigatório")); // the word counts in any case
    DefineTag(f->grdLista, 0);
    f->Show();
    EXPECT_EQ(Fundo(f->edNome), QColor(255, 255, 0));
    EXPECT_EQ(Fundo(f->edApelido), QColor(255, 255, 0));
    EXPECT_EQ(f->edNome->font().family(), QStringLiteral("DejaVu Serif"));
    EXPECT_TRUE(f->RzFrameControllerRequired->FrameHotTrack);
    f->Close();
    delete f;

    GravaIni(ux, sec, QStringLiteral("Edit Color"), QStringLiteral("amarelo"));
    GravaIni(ux, sec, QStringLiteral("Hot Track"), QStringLiteral("0"));
    auto* g = TfzForm::Cria<TfDemo>();
    DefineTag(g->edApelido, 5); // any other tag keeps the control as designed
    g->Show();
    EXPECT_EQ(Fundo(g->edNome), QApplication::palette().color(QPalette::ToolTipBase));
    EXPECT_TRUE(TControladorMoldura::ControladorDe(g->edApelido).isEmpty());
    EXPECT_FALSE(g->RzFrameController->FrameHotTrack);
    EXPECT_FALSE(g->RzFrameControllerRequired->FrameHotTrack);
    delete g;
}

TEST_F(JanelaBase, EditTipadaEnquadradaEValidadaComoEditComum)
{
    auto* f = TfzForm::Cria<TfDemo>();
    auto* edData = new TbsEdit(f);
    edData->setObjectName(QStringLiteral("edData"));
    edData->SetEditType(TbsEdit::etDate);
    DefineTag(edData, -1);
    f->layout()->addWidget(edData);
    f->Show();
    EXPECT_EQ(TControladorMoldura::ControladorDe(edData), QStringLiteral("RzFrameControllerRequired"));
    EXPECT_EQ(Fundo(edData), QApplication::palette().color(QPalette::ToolTipBase));
    EXPECT_FALSE(f->DataValidate(edData));
    EXPECT_EQ(SeamTeste().Mensagens(), QStringList{QStringLiteral("O campo \"edData\" deve conter valor!")});
    delete f;
}

TEST_F(JanelaBase, DataValidatePorTipoTagEHint)
{
    TfzForm f;
    auto edit = [&](const char* nome, const char* hint, int tag, const char* texto) {
        auto* e = new QLineEdit(&f);
        e->setObjectName(QString::fromLatin1(nome));
        DefineHint(e, QString::fromUtf8(hint));
        DefineTag(e, tag);
        e->setText(QString::fromUtf8(texto));
        return e;
    };
    auto* dbNome = edit("dbNome", "Qualquer;OBRIGATÓRIO", -92, "");
    dbNome->setProperty("DataField", QStringLiteral("NOME"));
    dbNome->setProperty("DisplayLabel", QStringLiteral("Nome do empregado"));
    auto* dbNome2 = edit("dbNome2", "Qualquer;OPCIONAL", -91, "");
    dbNome2->setProperty("DataField", QStringLiteral("NOME"));
    dbNome2->setProperty("DisplayLabel", QStringLiteral("Nome do empregado"));

    auto combo = [&](const char* hint, QStringList itens, bool editavel, const char* texto) {
        auto* c = new QComboBox(&f);
        c->setEditable(editavel);
        c->addItems(itens);
        DefineHint(c, QString::fromUtf8(hint));
        if (editavel) c->setEditText(QString::fromUtf8(texto));
        else c->setCurrentIndex(c->findText(QString::fromUtf8(texto)));
        return c;
    };
    auto* memo = new QPlainTextEdit(&f);
    DefineHint(memo, QStringLiteral("Observação;OBRIGATÓRIO"));

    const QString vazio = QStringLiteral("O campo \"%1\" deve conter valor!");
    const QString invalido = QStringLiteral("O campo \"%1\" não contém valor válido!");
    struct Caso { QWidget* w; QString mensagem; };
    const Caso casos[] = {
        {edit("e1", "CPF;OPCIONAL;CPF", 0, ""), {}},
        {edit("e2", "CPF;OPCIONAL;CPF", 0, "123.456.789-00"), invalido.arg("CPF")},
        {edit("e3", "CPF;OPCIONAL;CPF", 0, "529.982.247-25"), {}},
        {edit("e4", "CNPJ;OBRIGATÓRIO;CNPJ", 0, "11.222.333/0001-81"), {}},
        {edit("e5", "CNPJ;OBRIGATÓRIO;CNPJ", 0, "11.222.333/0001-82"), invalido.arg("CNPJ")},
        {edit("e6", "CNPJ;OBRIGATÓRIO;CNPJ", 0, ""), vazio.arg("CNPJ")},
        {edit("e7", "Cidade;obrigatório", 0, ""), vazio.arg("Cidade")},
        {edit("edCidade", "Cidade;OPCIONAL", -1, ""), vazio.arg("edCidade")},
        // Tag -1 or -2 looks for the document kind anywhere in the Hint.
        {edit("edDoc", "CPF do titular;OPCIONAL", -2, "111.111.111-12"), invalido.arg("edDoc")},
        {dbNome, {}},
        {dbNome2, vazio.arg("Nome do empregado")},
        {combo("Sexo;OBRIGATÓRIO", {"M", "F"}, false, ""), vazio.arg("Sexo")},
        {combo("Sexo;OBRIGATÓRIO", {"M", "F"}, false, "F"), {}},
        {combo("UF;OPCIONAL", {"SP", "RJ"}, true, "XX"), invalido.arg("UF")},
        {combo("UF;OPCIONAL", {"SP", "RJ"}, false, ""), invalido.arg("UF")},
        {combo("UF;OPCIONAL", {"", "SP", "RJ"}, false, ""), {}},
        {memo, vazio.arg("Observação")},
        {new QPushButton(&f), {}},
    };
    for (const auto& c : casos) {
        SeamTeste().chamadas.clear();
        const bool passou = f.DataValidate(c.w);
        EXPECT_EQ(passou, c.mensagem.isEmpty()) << c.w->objectName().toStdString() << " " << Hint(c.w).toStdString();
        EXPECT_EQ(SeamTeste().Mensagens(), c.mensagem.isEmpty() ? QStringList() : QStringList{c.mensagem})
            << Hint(c.w).toStdString();
    }
}

TEST_F(JanelaBase, PosicaoELargurasVoltamAoReabrirECopiaNumeradaDivideASecao)
{
    PosicaoJanela(QStringLiteral("NoPosition"));
    auto* f = TfzForm::Cria<TfDemo>();
    f->Show();
    QCoreApplication::processEvents();
    f->move(30, 40);
    f->resize(500, 320);
    f->grdLista->setColumnWidth(0, 77);
    f->grdLista->setColumnHidden(1, true);
    f->listResumo->setColumnWidth(0, 55);
    QCoreApplication::processEvents();
    const QPoint pos = f->pos();
    f->Close();
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(f->fechamentos, 1);
    delete f;

    const QString secao = QStringLiteral("fDemoFormState");
    EXPECT_EQ(Rz(secao, QStringLiteral("Left")), QString::number(pos.x()));
    EXPECT_EQ(Rz(secao, QStringLiteral("Top")), QString::number(pos.y()));
    EXPECT_EQ(Rz(secao, QStringLiteral("Right")), QString::number(pos.x() + 500));
    EXPECT_EQ(Rz(secao, QStringLiteral("Bottom")), QString::number(pos.y() + 320));
    EXPECT_EQ(Rz(secao, QStringLiteral("Maximized")), QStringLiteral("0"));
    EXPECT_EQ(Rz(secao, QStringLiteral("Saved")), QStringLiteral("1"));
    // A plain window leaves the MDI state alone.
    EXPECT_EQ(Rz(QStringLiteral("FormPadraoState"), QStringLiteral("WindowState")), QStringLiteral("<ausente>"));
    EXPECT_EQ(LeArquivo(PastaPerfis + QStringLiteral("fDemogrdLista.txt")).trimmed(), QByteArray("77;-1;100"));
    EXPECT_TRUE(LeArquivo(PastaPerfis + QStringLiteral("fDemolistResumo.txt")).startsWith("55;"));

    auto* g = TfzForm::Cria<TfDemo>();
    EXPECT_EQ(g->grdLista->columnWidth(0), 77);
    EXPECT_TRUE(g->grdLista->isColumnHidden(1));
    EXPECT_EQ(g->listResumo->columnWidth(0), 55);
    g->Show();
    EXPECT_EQ(g->pos(), pos);
    EXPECT_EQ(g->size(), QSize(500, 320));
    delete g;

    // fDemo_2 opens where fDemo was, but its columns are its own.
    auto* h = TfzForm::Cria<TfDemo>(QStringLiteral("fDemo_2"));
    EXPECT_EQ(h->grdLista->columnWidth(0), 100);
    EXPECT_FALSE(h->grdLista->isColumnHidden(1));
    h->Show();
    EXPECT_EQ(h->pos(), pos);
    EXPECT_EQ(h->size(), QSize(500, 320));
    h->move(pos + QPoint(7, 9));
    QCoreApplication::processEvents();
    h->grdLista->setColumnWidth(2, 66);
    h->Close();
    EXPECT_EQ(Rz(secao, QStringLiteral("Left")), QString::number(pos.x() + 7));
    EXPECT_EQ(Rz(QStringLiteral("fDemo_2FormState"), QStringLiteral("Left")), QStringLiteral("<ausente>"));
    EXPECT_EQ(LeArquivo(PastaPerfis + QStringLiteral("fDemo_2grdLista.txt")).trimmed(), QByteArray("100;100;66"));
    EXPECT_EQ(LeArquivo(PastaPerfis + QStringLiteral("fDemogrdLista.txt")).trimmed(), QByteArray("77;-1;100"));
    delete h;
}

TEST_F(JanelaBase, FalhaAoGravarPosicaoAvisaEAJanelaFechaAssimMesmo)
{
    QDir().mkpath(ArquivoRzPreferences); // a folder where the file should be
    auto* f = TfzForm::Cria<TfDemo>();
    f->Show();
    f->Close();
    EXPECT_FALSE(f->isVisible());
    ASSERT_EQ(SeamTeste().Contagem(QStringLiteral("mensagem")), 1);
    EXPECT_EQ(SeamTeste().chamadas.back().tipoDialogo, plat::TipoDialogo::Erro);
    EXPECT_TRUE(SeamTeste().chamadas.back().texto.contains(QStringLiteral("rzPreferences.ini")));
    delete f;
}

TEST_F(JanelaBase, ArquivoDeLargurasCurtoOuComCampoInvalido)
{
    GravaArquivo(PastaPerfis + QStringLiteral("fDemogrdLista.txt"), "100;-1\nlinha ignorada\n");
    GravaArquivo(PastaPerfis + QStringLiteral("fDemolistResumo.txt"), "abc;-1\n");
    auto* f = TfzForm::Cria<TfDemo>();
    EXPECT_EQ(f->grdLista->columnWidth(0), 100);
    EXPECT_TRUE(f->grdLista->isColumnHidden(1));
    EXPECT_FALSE(f->grdLista->isColumnHidden(2));
    EXPECT_EQ(f->grdLista->columnWidth(2), 160);
    // Not a number: the designed width; -1 sizes a list column to its text.
    EXPECT_EQ(f->listResumo->columnWidth(0), f->listResumo->header()->defaultSectionSize());
    EXPECT_GT(f->listResumo->columnWidth(1), 160);
    delete f;

    GravaArquivo(PastaPerfis + QStringLiteral("fDemogrdLista.txt"), "90;x;;70\n");
    auto* g = TfzForm::Cria<TfDemo>();
    EXPECT_EQ(g->grdLista->columnWidth(0), 90);
    EXPECT_EQ(g->grdLista->columnWidth(1), 100);
    EXPECT_EQ(g->grdLista->columnWidth(2), 160);
    delete g;
}

TEST_F(JanelaBase, PreferenciaTopoCentralizaAoLadoDaBarra)
{
    MainLargura = 1000;
    MainLarguraPainel = 250;
    MainTopo = 70;
    BarraPrincipal = QStringLiteral("ToolBar");
    PosicaoJanela(QStringLiteral("Top"));
    auto* f = TfzForm::Cria<TfDemo>();
    f->Show();
    EXPECT_EQ(f->pos(), QPoint(425, 70));
    delete f;

    PosicaoJanela(QStringLiteral("LeftTop"));
    auto* g = TfzForm::Cria<TfDemo>();
    g->Show();
    EXPECT_EQ(g->pos(), QPoint(250, 70));
    delete g;

    // Without a bar kind the top stays where the placement put it.
    BarraPrincipal.clear();
    GravaIni(ArquivoRzPreferences, QStringLiteral("fDemoFormState"), QStringLiteral("Top"), QStringLiteral("33"));
    PosicaoJanela(QStringLiteral("Top"));
    auto* h = TfzForm::Cria<TfDemo>();
    h->Show();
    EXPECT_EQ(h->pos().y(), 33);
    delete h;
}

TEST_F(JanelaBase, PosicaoForaDeQualquerTelaVoltaParaOrigem)
{
    PosicaoJanela(QStringLiteral("NoPosition"));
    const QString secao = QStringLiteral("fDemoFormState");
    for (const auto& [chave, valor] : {std::pair{"Left", "5000"}, {"Top", "4000"}, {"Right", "5450"}, {"Bottom", "4250"}})
        GravaIni(ArquivoRzPreferences, secao, QString::fromLatin1(chave), QString::fromLatin1(valor));
    auto* f = TfzForm::Cria<TfDemo>();
    f->Show();
    EXPECT_EQ(f->pos(), QPoint(0, 0));
    EXPECT_EQ(f->size(), QSize(450, 250));
    delete f;
}

TEST_F(JanelaBase, JanelaDeDialogoGuardaSoCantoEMaximizadaReabreMaximizada)
{
    PosicaoJanela(QStringLiteral("NoPosition"));
    auto* f = TfzForm::Cria<TfDemo>();
    f->BorderStyle = bsDialog;
    f->FormStyle = fsStayOnTop;
    f->Show();
    f->Close();
    delete f;
    const QString secao = QStringLiteral("fDemoFormState");
    EXPECT_NE(Rz(secao, QStringLiteral("Left")), QStringLiteral("<ausente>"));
    EXPECT_EQ(Rz(secao, QStringLiteral("Right")), QStringLiteral("<ausente>"));
    EXPECT_EQ(Rz(secao, QStringLiteral("Bottom")), QStringLiteral("<ausente>"));
    EXPECT_EQ(Rz(QStringLiteral("FormPadraoState"), QStringLiteral("WindowState")), QStringLiteral("<ausente>"));

    GravaIni(ArquivoRzPreferences, secao, QStringLiteral("Maximized"), QStringLiteral("1"));
    auto* g = TfzForm::Cria<TfDemo>();
    g->FormStyle = fsStayOnTop;
    g->Show();
    EXPECT_TRUE(g->isMaximized());
    g->Close();
    EXPECT_EQ(Rz(QStringLiteral("FormPadraoState"), QStringLiteral("WindowState")), QStringLiteral("wsMaximized"));
    EXPECT_EQ(Rz(secao, QStringLiteral("Maximized")), QStringLiteral("1"));
    delete g;
}

TEST_F(JanelaBase, EscFechaETeclasPassamPrimeiroPelaJanela)
{
    auto* f = TfzForm::Cria<TfDemo>();
    f->Show();
    f->edNome->setFocus();
    QTest::keyClicks(f->edNome, QStringLiteral("axb"));
    EXPECT_EQ(f->edNome->text(), QStringLiteral("ab"));
    EXPECT_EQ(f->caracteres, QStringLiteral("axb"));
    // Keys the control leaves for its parents are previewed once.
    f->teclas.clear();
    QTest::keyClick(f->edNome, Qt::Key_F5);
    EXPECT_EQ(f->teclas, QList<int>{Qt::Key_F5});
    EXPECT_TRUE(f->isVisible());

    QTest::keyClick(f->edNome, Qt::Key_Escape);
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(f->fechamentos, 1);
    EXPECT_EQ(f->caracteres, QStringLiteral("axb"));
    delete f;
}

TEST_F(JanelaBase, JanelaModalTerminaComOResultado)
{
    auto* f = TfzForm::Cria<TfDemo>();
    QTimer::singleShot(0, f, [f] { f->DefineModalResult(plat::mrOk); });
    EXPECT_EQ(f->ShowModal(), plat::mrOk);
    EXPECT_EQ(f->fechamentos, 1);
    EXPECT_EQ(Rz(QStringLiteral("fDemoFormState"), QStringLiteral("Saved")), QStringLiteral("1"));

    QTimer::singleShot(0, f, [f] { QTest::keyClick(f->edApelido, Qt::Key_Escape); });
    EXPECT_EQ(f->ShowModal(), plat::mrCancel);
    EXPECT_EQ(f->fechamentos, 2);

    // A window that refuses to close keeps the modal loop going.
    f->trocaAcao = true;
    f->acao = caNone;
    QTimer::singleShot(0, f, [f] {
        f->DefineModalResult(plat::mrYes);
        EXPECT_TRUE(f->isVisible());
        f->acao = caHide;
        f->DefineModalResult(plat::mrNo);
    });
    EXPECT_EQ(f->ShowModal(), plat::mrNo);
    EXPECT_EQ(f->fechamentos, 4);
    delete f;
}

TEST_F(JanelaBase, FilhaMdiSelecionaAbaDefineAjudaEAoFecharSomeComAAba)
{
    Principal p;
    p.Aba(QStringLiteral("fOutra"));
    p.Aba(QStringLiteral("fDemo"));
    p.Aba(QStringLiteral("fTerceira"));
    p.abas->setCurrentIndex(0);
    PosicaoJanela(QStringLiteral("LeftTop"));

    QPointer<TfDemo> f = TfzForm::Cria<TfDemo>();
    f->FormStyle = fsMDIChild;
    f->HelpContext = 350;
    f->PageControl = p.abas;
    f->Show();
    QCoreApplication::processEvents();
    ASSERT_TRUE(f->EhMdiChild());
    EXPECT_EQ(p.area->subWindowList().size(), 1);
    EXPECT_EQ(p.abas->currentIndex(), 1);
    EXPECT_EQ(HelpContextPadrao, 350);
    EXPECT_EQ(f->SubJanela()->pos(), QPoint(0, 0));
    EXPECT_EQ(f->exibicoes, 1);
    EXPECT_GE(f->ativacoes, 1);

    // Activation selects the tab and the help context again.
    auto* g = TfzForm::Cria<TfDemo>(QStringLiteral("fOutra"));
    g->FormStyle = fsMDIChild;
    g->PageControl = p.abas;
    g->Show();
    QCoreApplication::processEvents();
    EXPECT_EQ(p.abas->currentIndex(), 0);
    EXPECT_EQ(HelpContextPadrao, 10);
    const int ativacoes = f->ativacoes;
    p.area->setActiveSubWindow(f->SubJanela());
    EXPECT_EQ(f->ativacoes, ativacoes + 1);
    EXPECT_EQ(p.abas->currentIndex(), 1);
    EXPECT_EQ(HelpContextPadrao, 350);

    // Closing an MDI child frees it, its frame and its tab.
    f->Close();
    Descarta();
    EXPECT_TRUE(f.isNull());
    EXPECT_EQ(p.area->subWindowList().size(), 1);
    ASSERT_EQ(p.abas->count(), 2);
    EXPECT_EQ(p.abas->tabData(0).toString(), QStringLiteral("fOutra"));
    EXPECT_EQ(p.abas->tabData(1).toString(), QStringLiteral("fTerceira"));

    // The frame's own close button goes the same way.
    QPointer<TfDemo> gp = g;
    g->SubJanela()->close();
    Descarta();
    EXPECT_TRUE(gp.isNull());
    EXPECT_TRUE(p.area->subWindowList().isEmpty());
    EXPECT_EQ(p.abas->count(), 1);
}

TEST_F(JanelaBase, FilhaMdiPosicaoTopoEEstadoMaximizadoCompartilhado)
{
    Principal p;
    MainLargura = 1000;
    MainLarguraPainel = 250;
    PosicaoJanela(QStringLiteral("Top"));
    auto* f = TfzForm::Cria<TfDemo>();
    f->FormStyle = fsMDIChild;
    f->Show();
    EXPECT_EQ(f->SubJanela()->pos(), QPoint((1000 - 250 - f->SubJanela()->width()) / 2, 0));
    EXPECT_EQ(f->size(), QSize(400, 300));
    f->SubJanela()->showMaximized();
    QCoreApplication::processEvents();
    EXPECT_EQ(Rz(QStringLiteral("FormPadraoState"), QStringLiteral("WindowState")), QStringLiteral("wsMaximized"));
    f->Close();
    Descarta();
    EXPECT_EQ(Rz(QStringLiteral("fDemoFormState"), QStringLiteral("Maximized")), QStringLiteral("1"));

    auto* g = TfzForm::Cria<TfDemo>(QStringLiteral("fOutra"));
    g->FormStyle = fsMDIChild;
    g->Show();
    EXPECT_TRUE(g->SubJanela()->isMaximized());
    g->SubJanela()->showNormal();
    QCoreApplication::processEvents();
    EXPECT_EQ(Rz(QStringLiteral("FormPadraoState"), QStringLiteral("WindowState")), QStringLiteral("wsNormal"));
    g->Close();
    Descarta();
}

TEST_F(JanelaBase, AtivacaoRecarregaAsLargurasGravadas)
{
    Principal p;
    GravaArquivo(PastaPerfis + QStringLiteral("fDemogrdLista.txt"), "120;80;60\n");
    auto* f = TfzForm::Cria<TfDemo>();
    f->FormStyle = fsMDIChild;
    f->Show();
    auto* g = TfzForm::Cria<TfDemo>(QStringLiteral("fOutra"));
    g->FormStyle = fsMDIChild;
    g->Show();
    f->grdLista->setColumnWidth(0, 300);
    p.area->setActiveSubWindow(f->SubJanela());
    EXPECT_EQ(f->grdLista->columnWidth(0), 120);
    delete f;
    delete g;
}

TEST_F(JanelaBase, JanelaComumAtivadaDefineAjudaERecarregaLarguras)
{
    auto* f = TfzForm::Cria<TfDemo>();
    f->HelpContext = 580;
    auto* g = TfzForm::Cria<TfDemo>(QStringLiteral("fOutra"));
    f->Show();
    g->Show();
    QCoreApplication::processEvents();
    ASSERT_TRUE(QTest::qWaitForWindowActive(g));
    EXPECT_EQ(HelpContextPadrao, 10);
    GravaArquivo(PastaPerfis + QStringLiteral("fDemogrdLista.txt"), "44;55;66\n");
    const int antes = f->ativacoes;
    f->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f));
    EXPECT_GT(f->ativacoes, antes);
    EXPECT_EQ(HelpContextPadrao, 580);
    EXPECT_EQ(f->grdLista->columnWidth(1), 55);
    delete g;
    delete f;
}

TEST_F(JanelaBase, BarraSoApareceComMaisQueOBotaoFechar)
{
    auto* so = TfzForm::Cria<TfComBotoes>(false);
    so->Show();
    EXPECT_FALSE(so->RzToolBar->isVisible());
    EXPECT_EQ(Hint(so->btnClose), QStringLiteral("Sair"));
    delete so;

    auto* com = TfzForm::Cria<TfComBotoes>(true);
    com->Show();
    EXPECT_TRUE(com->RzToolBar->isVisible());
    QTest::mouseClick(com->btnClose, Qt::LeftButton);
    EXPECT_FALSE(com->isVisible());
    delete com;

    // A button a window adds once created shows the bar; taken away, it hides it.
    so = TfzForm::Cria<TfComBotoes>(false);
    so->Show();
    QAction* depois = so->RzToolBar->addAction(QStringLiteral("Planilha"));
    EXPECT_TRUE(so->RzToolBar->isVisible());
    so->RzToolBar->removeAction(depois);
    EXPECT_FALSE(so->RzToolBar->isVisible());
    delete so;
}

TEST_F(JanelaBase, ExcecaoNoBotaoEMostradaEOProgramaContinua)
{
    auto* f = TfzForm::Cria<TfComBotoes>(false);
    f->Show();
    QTest::mouseClick(f->btnGravar, Qt::LeftButton);
    ASSERT_EQ(SeamTeste().Contagem(QStringLiteral("mensagem")), 1);
    const auto& c = SeamTeste().chamadas.back();
    EXPECT_EQ(c.texto, QStringLiteral("Erro ao gravar Demonstração!"));
    EXPECT_EQ(c.titulo, QStringLiteral("Erro"));
    EXPECT_EQ(c.tipoDialogo, plat::TipoDialogo::Erro);
    QTest::mouseClick(f->btnContar, Qt::LeftButton);
    QTest::mouseClick(f->btnGravar, Qt::LeftButton);
    QTest::mouseClick(f->btnContar, Qt::LeftButton);
    EXPECT_EQ(f->cliques, 2);
    EXPECT_EQ(SeamTeste().Contagem(QStringLiteral("mensagem")), 2);
    delete f;
}

TEST_F(JanelaBase, MensagemDaJanelaComBipeTituloEBotoesPortugueses)
{
    SeamTeste().respostas = {plat::mrOk};
    QString titulo;
    QStringList botoes;
    SeamTeste().aoMostrar = [&](const plat::PedidoMensagem& p) {
        auto caixa = plat::CriaCaixaMensagem(p);
        titulo = caixa->windowTitle();
        for (QAbstractButton* b : caixa->buttons()) botoes << b->text();
    };
    QApplication::setApplicationName(QStringLiteral("LARIVESCO 14"));
    TfzForm::ExibeMensagem(QStringLiteral("Empregado \"%s\" não registrado!"), {QStringLiteral("Ana")});
    ASSERT_EQ(SeamTeste().chamadas.size(), 2u);
    EXPECT_EQ(SeamTeste().chamadas[0].tipo, QStringLiteral("bipe"));
    EXPECT_EQ(SeamTeste().chamadas[1].texto, QStringLiteral("Empregado \"Ana\" não registrado!"));
    EXPECT_EQ(titulo, QStringLiteral("LARIVESCO 14"));
    EXPECT_EQ(botoes, QStringList{QStringLiteral("OK")});
    EXPECT_TRUE(SeamTeste().respostas.empty());
}

#include "test_uzform.moc"

TEST_F(JanelaBase, JanelaFechadaComEscEReabertaVoltaComoFoiDeixada)
{
    PosicaoJanela(QStringLiteral("NoPosition"));
    auto* f = TfzForm::Cria<TfDemo>();
    f->Show();
    QCoreApplication::processEvents();
    f->move(60, 70);
    f->resize(420, 310);
    f->grdLista->setColumnWidth(2, 45);
    f->grdLista->setColumnHidden(0, true);
    QCoreApplication::processEvents();
    const QPoint pos = f->pos();
    QTest::keyClick(f->edNome, Qt::Key_Escape);
    ASSERT_FALSE(f->isVisible());
    f->move(200, 200);
    f->grdLista->setColumnHidden(0, false);
    f->Show();
    QCoreApplication::processEvents();
    EXPECT_EQ(f->pos(), pos);
    EXPECT_EQ(f->size(), QSize(420, 310));
    EXPECT_TRUE(f->grdLista->isColumnHidden(0));
    EXPECT_EQ(f->grdLista->columnWidth(2), 45);
    delete f;
}

TEST_F(JanelaBase, EscComListaDoComboAbertaSoFechaALista)
{
    auto* f = TfzForm::Cria<TfDemo>();
    auto* c = new QComboBox(f);
    c->addItems({QStringLiteral("SP"), QStringLiteral("RJ")});
    f->layout()->addWidget(c);
    f->Show();
    QApplication::setActiveWindow(f);
    c->setFocus();
    c->showPopup();
    QCoreApplication::processEvents();
    QWidget* lista = QApplication::activePopupWidget();
    ASSERT_TRUE(lista);
    QTest::keyClick(lista, Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_FALSE(QApplication::activePopupWidget());
    EXPECT_TRUE(f->isVisible());
    QTest::keyClick(c, Qt::Key_Escape);
    EXPECT_FALSE(f->isVisible());
    delete f;
}

TEST_F(JanelaBase, EscComEditTipadaRecusandoASaidaFechaSemNovaMensagem)
{
    auto* f = TfzForm::Cria<TfDemo>();
    auto* d = new TbsEdit(f);
    d->setObjectName(QStringLiteral("edAdmissao"));
    d->SetEditType(TbsEdit::etDate);
    f->layout()->addWidget(d);
    f->Show();
    QApplication::setActiveWindow(f);
    d->setFocus();
    QTest::keyClicks(d, QStringLiteral("9999"));
    SeamTeste().chamadas.clear();
    QTest::keyClick(d, Qt::Key_Tab);
    ASSERT_EQ(SeamTeste().Mensagens().size(), 1);
    EXPECT_EQ(QApplication::focusWidget(), d);
    SeamTeste().chamadas.clear();
    QTest::keyClick(d, Qt::Key_Escape);
    EXPECT_FALSE(f->isVisible());
    EXPECT_TRUE(SeamTeste().Mensagens().isEmpty());
    delete f;
}

TEST_F(JanelaBase, FilhaMdiFechadaPelaMolduraReabreNoMesmoLugarOuNaOrigem)
{
    Principal p;
    PosicaoJanela(QStringLiteral("NoPosition"));
    auto* f = TfzForm::Cria<TfDemo>();
    f->FormStyle = fsMDIChild;
    f->Show();
    QCoreApplication::processEvents();
    f->SubJanela()->move(33, 44);
    f->SubJanela()->resize(450, 333);
    QCoreApplication::processEvents();
    f->SubJanela()->close();
    Descarta();
    EXPECT_EQ(Rz(QStringLiteral("fDemoFormState"), QStringLiteral("Left")), QStringLiteral("33"));
    EXPECT_EQ(Rz(QStringLiteral("fDemoFormState"), QStringLiteral("Bottom")), QStringLiteral("377"));

    auto* g = TfzForm::Cria<TfDemo>();
    g->FormStyle = fsMDIChild;
    g->Show();
    QCoreApplication::processEvents();
    EXPECT_EQ(g->SubJanela()->pos(), QPoint(33, 44));
    EXPECT_EQ(g->SubJanela()->size(), QSize(450, 333));
    QTest::keyClick(g->edNome, Qt::Key_Escape);
    Descarta();

    GravaIni(ArquivoRzPreferences, QStringLiteral("fDemoFormState"), QStringLiteral("Left"), QStringLiteral("9000"));
    GravaIni(ArquivoRzPreferences, QStringLiteral("fDemoFormState"), QStringLiteral("Right"), QStringLiteral("9450"));
    auto* h = TfzForm::Cria<TfDemo>();
    h->FormStyle = fsMDIChild;
    h->Show();
    QCoreApplication::processEvents();
    EXPECT_EQ(h->SubJanela()->pos(), QPoint(0, 0));
    EXPECT_EQ(h->SubJanela()->size(), QSize(450, 333));
    h->Close();
    Descarta();
}

// A window inside the main one opens as large as its controls need, but never
// past the main window's area: a saved size or a control wider than the area is
// held at it and the window kept inside; what does not fit scrolls in its lists.
TEST_F(JanelaBase, FilhaMdiNuncaPassaDaAreaDaJanelaPrincipal)
{
    Principal p;
    PosicaoJanela(QStringLiteral("NoPosition"));
    QWidget* vista = p.area->viewport();
    QCoreApplication::processEvents();
    const QSize area = vista->size();
    ASSERT_LE(area.width(), 1000);

    const auto posicao = [](int esquerda, int direita) {
        GravaIni(ArquivoRzPreferences, QStringLiteral("fDemoFormState"), QStringLiteral("Left"), QString::number(esquerda));
        GravaIni(ArquivoRzPreferences, QStringLiteral("fDemoFormState"), QStringLiteral("Top"), QStringLiteral("20"));
        GravaIni(ArquivoRzPreferences, QStringLiteral("fDemoFormState"), QStringLiteral("Right"), QString::number(direita));
        GravaIni(ArquivoRzPreferences, QStringLiteral("fDemoFormState"), QStringLiteral("Bottom"), QStringLiteral("420"));
    };
    // A saved placement larger than the area, far to the right.
    posicao(300, 1900);
    auto* f = TfzForm::Cria<TfDemo>();
    f->FormStyle = fsMDIChild;
    f->Show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(vista->rect().contains(f->SubJanela()->geometry())) << f->SubJanela()->geometry().right();
    EXPECT_EQ(f->SubJanela()->width(), area.width());
    f->Close();
    Descarta();

    // A control that grows past the area once shown.
    posicao(300, 700);
    auto* g = TfzForm::Cria<TfDemo>();
    g->FormStyle = fsMDIChild;
    g->Show();
    QCoreApplication::processEvents();
    ASSERT_EQ(g->SubJanela()->pos(), QPoint(300, 20));
    g->edApelido->setMinimumWidth(area.width() + 300);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_GT(g->minimumSizeHint().width(), area.width());
    EXPECT_TRUE(vista->rect().contains(g->SubJanela()->geometry())) << g->SubJanela()->geometry().right();
    EXPECT_EQ(g->SubJanela()->width(), area.width());
    g->Close();
    Descarta();
}

TEST_F(JanelaBase, ItemRealcadoDaListaObrigatoriaLegivel)
{
    auto* f = TfzForm::Cria<TfDemo>();
    auto* c = new QComboBox(f);
    c->setObjectName(QStringLiteral("edSexo"));
    c->addItems({QStringLiteral("Masculino"), QStringLiteral("Feminino")});
    DefineTag(c, -1);
    f->layout()->addWidget(c);
    f->Show();
    QApplication::setActiveWindow(f);
    c->setFocus();
    c->setCurrentIndex(1);
    c->showPopup();
    QCoreApplication::processEvents();
    QAbstractItemView* lista = c->view();
    ASSERT_TRUE(lista->isVisible());
    lista->setCurrentIndex(lista->model()->index(1, 0));
    QCoreApplication::processEvents();
    // The highlighted item's row as drawn: its lightest and darkest pixels are the
    // background and the letters; they must stand apart.
    const QRect r = lista->visualRect(lista->currentIndex());
    const QImage img = lista->viewport()->grab(r).toImage();
    int claro = 0, escuro = 255;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const int l = qGray(img.pixel(x, y));
            claro = qMax(claro, l);
            escuro = qMin(escuro, l);
        }
    EXPECT_GT(claro - escuro, 120);
    c->hidePopup();
    delete f;
}

// Whatever placement the settings hold, a window opens, can be typed into and
// saves back a placement that reopens it the same way. The rectangle keys are
// those of the window's own section; the MDI state is shared by all windows.
TEST_F(JanelaBase, QualquerPosicaoGravadaAbreUsavelEVoltaIgual)
{
    PosicaoJanela(QStringLiteral("NoPosition"));
    struct Retangulo {
        const char* nome;
        int left, top, right, bottom;   // -1: no key
        QRect esperado;                 // of the window's frame, when not maximised
    };
    const QSize projeto(400, 300);
    // Each rectangle a settings file can hold: none, a proper one, one on no
    // monitor (moved to the origin), an empty one and an inverted one (both
    // leave the designed size where they were).
    const Retangulo retangulos[] = {
        {"nenhum", -1, -1, -1, -1, QRect()},
        {"comum", 20, 30, 470, 330, QRect(20, 30, 450, 300)},
        {"fora da tela", 5000, 4000, 5450, 4250, QRect(0, 0, 450, 250)},
        {"vazio", 0, 0, 0, 0, QRect()},
        {"invertido", 300, 200, 100, 50, QRect()},
    };
    // The shared MDI state, and the window's own "Maximized"; "" is no key.
    const char* estados[] = {"", "wsNormal", "wsMaximized"};
    const char* maximizadas[] = {"", "0", "1"};

    for (const bool mdi : {true, false})
        for (const Retangulo& r : retangulos)
            for (const char* estado : estados)
                for (const char* maximizada : maximizadas) {
                    SCOPED_TRACE(std::string(mdi ? "MDI " : "comum ") + r.nome + " WindowState=" + estado +
                                 " Maximized=" + maximizada);
                    const QString secao = QStringLiteral("fDemoFormState");
                    posicao::Grava(secao,
                                   r.left >= 0 || r.right >= 0
                                       ? std::optional(posicao::Lados{r.left, r.top, r.right, r.bottom})
                                       : std::nullopt,
                                   estado, maximizada);
                    // An MDI child opens maximised when either key says so; a window
                    // of its own only by its own key.
                    const bool abreMaximizada = QLatin1String(maximizada) == QLatin1String("1") ||
                                                (mdi && QLatin1String(estado) == QLatin1String("wsMaximized"));

                    std::optional<Principal> p;
                    if (mdi) p.emplace();
                    QRect normal;
                    for (int vez = 0; vez < 2; ++vez) {
                        SCOPED_TRACE(vez == 0 ? "aberta" : "reaberta");
                        QPointer<TfDemo> f = TfzForm::Cria<TfDemo>();
                        if (mdi) f->FormStyle = fsMDIChild;
                        f->Show();
                        Descarta();
                        ASSERT_TRUE(f);
                        ASSERT_EQ(f->EhMdiChild(), mdi);
                        QWidget* moldura = mdi ? static_cast<QWidget*>(f->SubJanela()) : f.data();
                        EXPECT_TRUE(f->isVisible());
                        EXPECT_TRUE(moldura->isVisible());
                        EXPECT_EQ(moldura->isMaximized(), abreMaximizada);
                        if (mdi) EXPECT_TRUE(p->area->viewport()->rect().intersects(moldura->geometry()));
                        if (!abreMaximizada) {
                            if (r.esperado.isValid()) EXPECT_EQ(QRect(moldura->pos(), moldura->size()), r.esperado);
                            else EXPECT_EQ(f->size(), projeto);
                        } else {
                            EXPECT_GT(f->width(), projeto.width());
                        }
                        if (vez == 1) EXPECT_EQ(f->RetanguloNormal(), normal);
                        normal = f->RetanguloNormal();
                        EXPECT_GT(normal.width(), 0);
                        EXPECT_GT(normal.height(), 0);

                        // Usable: what is typed reaches the field.
                        if (!mdi) QApplication::setActiveWindow(f);
                        f->edNome->setFocus();
                        QTest::keyClicks(f->edNome, QStringLiteral("Ana"));
                        EXPECT_EQ(f->edNome->text(), QStringLiteral("Ana"));
                        EXPECT_EQ(f->exibicoes, 1);

                        // Maximised and restored by the user, and back: the window
                        // is not opened again (a window's show would clear its entry).
                        for (int troca = 0; troca < 2; ++troca) {
                            if (moldura->isMaximized()) moldura->showNormal();
                            else moldura->showMaximized();
                            Descarta();
                        }
                        EXPECT_EQ(moldura->isMaximized(), abreMaximizada);
                        EXPECT_EQ(f->exibicoes, 1);
                        EXPECT_EQ(f->RetanguloNormal(), normal);

                        // Closed by its frame (the menu bar's close button of a
                        // maximised child does the same).
                        moldura->close();
                        Descarta();
                        posicao::Confere(secao, abreMaximizada, normal, mdi);
                        delete f.data();
                    }
                }
}
