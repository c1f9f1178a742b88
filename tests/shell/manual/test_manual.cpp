#include "app/janelasprograma.h"
#include "banconovo.h"
#include "core/base/global.h"
#include "core/base/ini.h"
#include "shell/ajuda/manualajuda.h"
#include "shell/ajuda/uajuda.h"
#include "shell/dialogos/backuprestore.h"
#include "shell/principal/janelasubstituta.h"
#include "shell/principal/registrojanelas.h"
#include "shell/principal/umain.h"
#include "shell/janelas/uzform.h"
#include "shell/janelas/uzregistro.h"
#include "shell/janelas/uzrptform.h"
#include "registers/cadastros/cadastrarferiado.h"
#include "shell/controles/bsedit.h"
#include "shell/controles/bsspinedit.h"
#include "shell/controles/propriedades.h"
#include "core/dados/dataset.h"
#include "testutil.h"
#include "vidalaboral.h"
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QSpinBox>
#include <QSet>
#include <QSignalBlocker>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QStyle>
#include <QTabWidget>
#include <QTableWidget>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <gtest/gtest.h>
#include <algorithm>
#include <functional>

namespace {

void Processa()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }
}

// The manual's pictures are taken here, from the windows as the program opens
// them; scripts/figuras-manual.sh copies them into resources/ajuda/figuras.
QString PastaFiguras()
{
    const QString pasta = PastaBuild() + QStringLiteral("screenshots/manual/");
    QDir().mkpath(pasta);
    return pasta;
}

// The folders of the machine that takes the pictures (the test's temporary one,
// the source and build trees) never show in them: a window shows a folder as it
// would on a user's machine.
const QString kPastaUsuario = QStringLiteral("/home/helena/Larivesco/");

QStringList PastasDaMaquina() { return {PastaTeste(), PastaBuild(), PastaFontes(), QDir::tempPath() + u'/'}; }

bool TemPastaDaMaquina(const QString& texto)
{
    for (const QString& p : PastasDaMaquina())
        if (texto.contains(p.chopped(1))) return true;
    return false;
}

QString SemPastaDaMaquina(QString texto)
{
    for (const QString& p : PastasDaMaquina()) {
        texto.replace(p, kPastaUsuario);
        texto.replace(p.chopped(1), kPastaUsuario.chopped(1));
    }
    return texto;
}

// The texts a window shows, each with the control that shows it and, where the
// control takes one, a way to put another in its place.
struct TextoVisivel {
    QString texto;
    QObject* dono;
    std::function<void(const QString&)> troca;
};

QList<TextoVisivel> TextosVisiveis(QWidget* raiz)
{
    QList<TextoVisivel> r;
    QList<QWidget*> widgets = raiz->findChildren<QWidget*>();
    widgets.prepend(raiz);
    for (QWidget* w : widgets) {
        r.append({w->windowTitle(), w, [w](const QString& t) { w->setWindowTitle(t); }});
        if (auto* e = qobject_cast<QLineEdit*>(w)) {
            r.append({e->text(), e, [e](const QString& t) { e->setText(t); }});
        } else if (auto* l = qobject_cast<QLabel*>(w)) {
            r.append({l->text(), l, [l](const QString& t) { l->setText(t); }});
        } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            r.append({b->text(), b, [b](const QString& t) { b->setText(t); }});
        } else if (auto* c = qobject_cast<QComboBox*>(w)) {
            for (int i = 0; i < c->count(); ++i)
                r.append({c->itemText(i), c, [c, i](const QString& t) { c->setItemText(i, t); }});
        } else if (auto* p = qobject_cast<QPlainTextEdit*>(w)) {
            r.append({p->toPlainText(), p, [p](const QString& t) { p->setPlainText(t); }});
        } else if (auto* v = qobject_cast<QAbstractItemView*>(w); v && v->model()) {
            // Only the lists that hold their own items are changed; a grid over the
            // database is only looked at.
            const bool proprios = qobject_cast<QListWidget*>(w) || qobject_cast<QTreeWidget*>(w) ||
                                  qobject_cast<QTableWidget*>(w);
            QAbstractItemModel* m = v->model();
            for (int i = 0; i < m->rowCount() && i < 200; ++i)
                for (int j = 0; j < m->columnCount(); ++j) {
                    const QPersistentModelIndex x = m->index(i, j);
                    std::function<void(const QString&)> troca;
                    if (proprios) troca = [m, x](const QString& t) { m->setData(x, t); };
                    // The view must hear of the change to draw it.
                    r.append({x.data().toString(), nullptr, troca});
                }
        }
    }
    return r;
}

// Wide enough to read, narrow enough for the viewer and the printed page; the
// machine's folders read as a user's.
void GravaFigura(QWidget* w, const QString& arquivo)
{
    for (const TextoVisivel& t : TextosVisiveis(w)) {
        if (!TemPastaDaMaquina(t.texto) || !t.troca) continue;
        const QSignalBlocker bloqueio(t.dono);
        t.troca(SemPastaDaMaquina(t.texto));
    }
    Processa();
    for (const TextoVisivel& t : TextosVisiveis(w))
        EXPECT_FALSE(TemPastaDaMaquina(t.texto)) << arquivo.toStdString() << " mostra " << t.texto.toStdString();
    QImage img = w->grab().toImage();
    if (img.width() > TManualAjuda::LarguraFiguras)
        img = img.scaledToWidth(TManualAjuda::LarguraFiguras, Qt::SmoothTransformation);
    img = img.convertToFormat(QImage::Format_RGB32);
    ASSERT_TRUE(img.save(arquivo, "PNG", 0)) << arquivo.toStdString();
}

// The frame of an MDI child, title bar included; the window itself otherwise.
QWidget* Moldura(QWidget* w)
{
    if (auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget())) return sub;
    return w;
}

// A household employer with three employees, one of them dismissed: the
// payroll fixture plus a third employee admitted recently.
class ProgramaInteiro : public VidaLaboral {
protected:
    void SetUp() override
    {
        LeInformacoesVersao();
        VidaLaboral::SetUp();
        if (HasFatalFailure()) return;
        Executa({"insert into EMPREGADO (MATRICULA, NOME, ID_EMPREGADOR, ID_FUNCAO, DT_ADMISSAO, DT_OPCAO_FGTS, "
                 "CARGA_HORARIA_SEMANAL, SITUACAO, CPF) "
                 "values (9, 'Maria das Dores Silva', 1, 1, '02.05.2024', '02.05.2024', 44, 'A', '52998224725')",
                 "insert into ALTERACAO_SALARIAL values (9, '01.05.2024', 2024, 5, 1518)",
                 // What a user fills in, so that the lists in the pictures are not blank.
                 "update EMPREGADOR set NOME = 'Helena Prado', SEXO = 'Feminino', CPF = '11144477735', "
                 "LOGRADOURO = 'Rua das Acácias, 120', BAIRRO = 'Vila Mariana', CEP = '04101000', SITUACAO = 'A', "
                 "IC_IMPORTACAO = 'N' where ID_EMPREGADOR = 1",
                 "update EMPREGADO set NOME = 'Rosa Maria Souza', DT_NASCIMENTO = '12.04.1980' where MATRICULA = 7",
                 "update EMPREGADO set NOME = 'Joana Pereira Lima', DT_NASCIMENTO = '03.09.1975' where MATRICULA = 8",
                 "update EMPREGADO set DT_NASCIMENTO = '21.01.1990' where MATRICULA = 9",
                 "update EMPREGADO set SEXO = 'Feminino', ESTADO_CIVIL = 'Solteira', NOME_MAE = 'Ana Souza', "
                 "LOGRADOURO = 'Rua Vergueiro, 900', BAIRRO = 'Liberdade', ESTADO = 'SP', ID_MUNICIPIO = 25, "
                 "DIA_REPOUSO_REMUNERADO = 'Domingo', RACA = '3 - Parda', IC_PRIMEIRO_EMPREGO = 'N', "
                 "IC_APOSENTADORIA = 'N', ID_PAIS_NASCIMENTO = 105, ID_PAIS_NACIONALIDADE = 105, "
                 "IC_IMPORTACAO = 'N'",
                 // One month's guides, so that the guide windows open their dialogs.
                 "insert into GPS (MATRICULA, ANO_REFERENCIA, MES_REFERENCIA, ID_REFERENCIA, ANO_RECOLHIMENTO, "
                 "MES_RECOLHIMENTO, DT_VENCIMENTO, VR_GPS, VR_INSS_EMPREGADO, VR_INSS_EMPREGADOR, VR_TOTAL) "
                 "values (7, 2015, 3, 1, 2015, 3, '07.04.2015', 157.60, 63.04, 94.56, 157.60)",
                 "insert into DARF (MATRICULA, ANO_REFERENCIA, MES_REFERENCIA, ID_REFERENCIA, ANO_RECOLHIMENTO, "
                 "MES_RECOLHIMENTO, DT_VENCIMENTO, VR_PRINCIPAL, VR_TOTAL) "
                 "values (7, 2015, 3, 1, 2015, 3, '20.04.2015', 45.20, 45.20)"});
        GravaIni(PastaTeste() + "uxPreferences.ini", "Interface", "Welcome", "N");
        // The backup tool beside the program, so that its launcher opens.
        GravaArquivo(TfBackupRestore::Ferramenta(), "");
        RegistraJanelasPrograma();
    }
    void TearDown() override
    {
        DefineExibidorModal(nullptr);
        VidaLaboral::TearDown();
    }
};

} // namespace

// F1 in each window the main window opens shows that window's own page: never
// the start page, never a page another window shows. The walk opens every
// registered window through its action, so a window added to the program without
// its page fails here with its name. Each window's picture is taken on the way.
TEST_F(ProgramaInteiro, F1DeCadaJanelaAbreAPaginaDela)
{
    const TManualAjuda& manual = TManualAjuda::Manual();
    TfMain m;
    m.resize(1100, 720);
    m.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m));

    QHash<QString, QString> paginas;   // window -> page F1 opened
    const auto f1 = [&](QWidget* janela) {
        QTest::keyClick(janela, Qt::Key_F1);
        TfAjuda* v = JanelaAjuda();
        if (!v) return QString();
        const QString pagina = v->PaginaAtual();
        v->close();
        Processa();
        return pagina;
    };
    const auto examina = [&](QWidget* janela) {
        EXPECT_EQ(qobject_cast<TfJanelaSubstituta*>(janela), nullptr)
            << janela->objectName().toStdString() << " abre o aviso de rotina indisponível";
        const QString pagina = f1(janela);
        paginas.insert(janela->objectName(), pagina);
        if (!pagina.isEmpty() && pagina != TManualAjuda::PaginaInicial())
            GravaFigura(Moldura(janela), PastaFiguras() + QFileInfo(pagina).completeBaseName() + ".png");
    };
    // Dialogs are shown for real (their show sets the help context), examined and
    // closed.
    DefineExibidorModal([&](QWidget* w) {
        w->setWindowModality(Qt::ApplicationModal);
        w->show();
        Processa();
        examina(w);
        w->hide();
        Processa();
        return int(plat::mrCancel);
    });

    // Dialogs a window opens from its own buttons have pages of their own too.
    struct Dialogo {
        const char* janela;
        const char* botao;
        const char* dialogo;
        const char* pagina;
    };
    const Dialogo dialogos[] = {
        {"fAdministrarFerias", "btnApurarFerias", "fApurarFerias", "apurar-ferias.html"},
        {"fAdministrarGPS", "btnAjustarReferencia", "fAjustarReferenciaGPS", "ajustar-referencia-gps.html"},
        {"fAdministrarGPS", "btnRecuperarHistorico", "fRecuperarHistoricoGPS", "recuperar-historico-gps.html"},
        {"fAdministrarGPS", "btnEmitirGPS", "fEmitirGPS", "emitir-gps.html"},
        {"fAdministrarGPS", "btnRegistrarPagamento", "fRegistrarPagamentoGPS", "registrar-pagamento-gps.html"},
        {"fAdministrarDARF", "btnRecuperarHistorico", "fRecuperarHistoricoDARF", "recuperar-historico-darf.html"},
        {"fAdministrarDARF", "btnEmitirDARF", "fEmitirDARF", "emitir-darf.html"},
        {"fAdministrarDARF", "btnRegistrarPagamento", "fRegistrarPagamentoDARF", "registrar-pagamento-darf.html"},
    };

    const QStringList naoAbremJanela = {"acSair", "acManualCHM", "acManualPDF"};
    for (QAction* a : m.findChildren<QAction*>()) {
        const QString acao = a->objectName();
        if (!acao.startsWith("ac") || naoAbremJanela.contains(acao) || acao.startsWith("acArquivos")) continue;
        QSet<QString> abertas;
        for (const QString& nome : JanelasRegistradas())
            if (Janela(nome)) abertas.insert(nome);
        a->trigger();
        Processa();
        for (const QString& nome : JanelasRegistradas()) {
            QPointer<QWidget> w = Janela(nome);
            if (!w || abertas.contains(nome) || !w->isVisible()) continue;
            examina(w);
            for (const Dialogo& d : dialogos) {
                if (nome != QLatin1String(d.janela)) continue;
                auto* botao = w->findChild<QAbstractButton*>(QLatin1String(d.botao));
                EXPECT_NE(botao, nullptr) << d.janela << " sem o botão " << d.botao;
                if (botao) botao->click();
                Processa();
            }
            w->close();
            Processa();
        }
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << acao.toStdString();
    }

    QHash<QString, QString> dono;   // page -> window
    for (const QString& nome : JanelasRegistradas()) {
        const FabricaJanela f = *ProcuraJanela(nome);
        const std::string janela = "\"" + f.Titulo.toStdString() + "\" (" + nome.toStdString() + ")";
        ASSERT_TRUE(paginas.contains(nome)) << "Nenhuma ação da janela principal abriu a janela " << janela;
        const QString pagina = paginas.value(nome);
        EXPECT_NE(pagina, TManualAjuda::PaginaInicial()) << "F1 na janela " << janela << " abre a página inicial";
        const PaginaManual* p = manual.Pagina(pagina);
        ASSERT_NE(p, nullptr) << janela;
        EXPECT_TRUE(TManualAjuda::Normaliza(p->Titulo + u'\n' + p->Texto).contains(TManualAjuda::Normaliza(f.Titulo)))
            << "A página " << pagina.toStdString() << " não fala da janela " << janela;
        EXPECT_FALSE(dono.contains(pagina)) << pagina.toStdString() << " é a página de " << dono.value(pagina).toStdString()
                                            << " e de " << nome.toStdString();
        dono.insert(pagina, nome);
    }

    for (const Dialogo& d : dialogos) {
        EXPECT_EQ(paginas.value(QLatin1String(d.dialogo)).toStdString(), d.pagina)
            << "F1 em " << d.dialogo << ", aberto por " << d.janela;
        EXPECT_FALSE(dono.contains(QLatin1String(d.pagina))) << d.pagina << " é também a página de uma janela";
    }

    // The main window itself, with a register open.
    m.Acao("acCadastrarEmpregado")->trigger();
    Processa();
    GravaFigura(&m, PastaFiguras() + "janela-principal.png");
}

namespace {

// The part of a control its window shows: its rectangle as far as every panel
// that holds it, and the window itself, let it show.
QRect PartVisivel(const QWidget* w, QRect r)
{
    for (const QWidget* p = w; !p->isWindow() && !qobject_cast<const TfzForm*>(p); p = p->parentWidget()) {
        r.translate(p->pos());
        r &= p->parentWidget()->rect();
    }
    return r;
}

// Brings forward the tabs that hold a control.
void MostraAbas(QWidget* w)
{
    for (QWidget* p = w; p; p = p->parentWidget())
        if (auto* pilha = qobject_cast<QStackedWidget*>(p->parentWidget());
            pilha && qobject_cast<QTabWidget*>(pilha->parentWidget()))
            static_cast<QTabWidget*>(pilha->parentWidget())->setCurrentWidget(p);
    Processa();
}

} // namespace

// Every text of the windows is read whole as they open from the main window: the
// room a control shows is measured against what its text takes in its own font.
TEST_F(ProgramaInteiro, TextosDasJanelasInteirosAoAbrir)
{
    TfMain m;
    m.resize(1100, 720);
    m.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m));

    enum class Medida {
        Caixas,   // every check box and radio button shown: its caption
        Colunas,  // every heading of a list: in view, and not cut
        Lista,    // the items of a combo's list, as it opens
        Altura,   // a single line box: its letters' height, below the line too
    };
    struct Caso {
        const char* acao;
        const char* janela;
        const char* controle;   // the control measured; the whole window for Caixas
        Medida medida;
        int matricula = 0;      // a register's row to stand on first
    };
    const Caso casos[] = {
        {"acProcessarSalarios", "fProcessarSalario", "listVisaoPrevia", Medida::Colunas},
        {"acProcessarSalarios", "fProcessarSalario", "", Medida::Caixas},
        {"acProcessarDecimo", "fProcessarDecimo", "listVisaoPrevia", Medida::Colunas},
        {"acProcessarDecimo", "fProcessarDecimo", "", Medida::Caixas},
        {"acProcessarFerias", "fProcessarFerias", "listVisaoPrevia", Medida::Colunas},
        {"acProcessarFerias", "fProcessarFerias", "", Medida::Caixas},
        {"acProcessarRescisoes", "fProcessarRescisao", "listVisaoPrevia", Medida::Colunas},
        {"acProcessarRescisoes", "fProcessarRescisao", "", Medida::Caixas},
        {"acProcessarRescisoes", "fProcessarRescisao", "edIniciativa", Medida::Lista},
        {"acProcessarRescisoes", "fProcessarRescisao", "edTipo", Medida::Lista},
        {"acCadastrarEmpregado", "fCadastrarEmpregado", "edNomeContrato", Medida::Altura, 8},
        {"acCadastrarEmpregado", "fCadastrarEmpregado", "edMatriculaContrato", Medida::Altura, 8},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.janela) + " " + c.controle);
        m.Acao(QLatin1String(c.acao))->trigger();
        Processa();
        QPointer<QWidget> janela = Janela(QLatin1String(c.janela));
        ASSERT_TRUE(janela);
        if (c.matricula) {
            auto* registro = qobject_cast<TfzRegistro*>(janela);
            ASSERT_NE(registro, nullptr);
            ASSERT_TRUE(registro->DataSet()->Locate("MATRICULA", c.matricula));
        }
        auto* controle = *c.controle ? janela->findChild<QWidget*>(QLatin1String(c.controle)) : janela.data();
        ASSERT_NE(controle, nullptr);
        MostraAbas(controle);
        switch (c.medida) {
        case Medida::Caixas: {
            int medidas = 0;
            for (QAbstractButton* b : janela->findChildren<QAbstractButton*>()) {
                if (!(qobject_cast<QCheckBox*>(b) || qobject_cast<QRadioButton*>(b)) || !b->isVisibleTo(janela))
                    continue;
                ++medidas;
                // The box, the gap before the caption and the caption itself.
                const int precisa = b->sizeHint().width();
                EXPECT_GT(precisa, b->fontMetrics().horizontalAdvance(b->text()));
                EXPECT_GE(PartVisivel(b, b->rect()).width(), precisa) << b->text().toStdString();
            }
            EXPECT_GT(medidas, 0);
            break;
        }
        case Medida::Colunas: {
            auto* lista = qobject_cast<QTreeView*>(controle);
            ASSERT_NE(lista, nullptr);
            const QHeaderView* h = lista->header();
            const QAbstractItemModel* modelo = lista->model();
            for (int i = 0; i < h->count(); ++i) {
                const QString titulo = modelo->headerData(i, Qt::Horizontal).toString();
                if (titulo.isEmpty() || h->isSectionHidden(i)) continue;
                // The heading's room inside the list's visible part.
                const QRect secao(h->sectionViewportPosition(i), 0, h->sectionSize(i), h->height());
                const int visivel = PartVisivel(h->viewport(), secao).width();
                EXPECT_GE(visivel, h->fontMetrics().horizontalAdvance(titulo) + 2 * h->style()->pixelMetric(
                                                                                       QStyle::PM_HeaderMargin))
                    << titulo.toStdString();
            }
            break;
        }
        case Medida::Lista: {
            auto* combo = qobject_cast<QComboBox*>(controle);
            ASSERT_NE(combo, nullptr);
            ASSERT_GT(combo->count(), 0);
            combo->showPopup();
            Processa();
            QAbstractItemView* v = combo->view();
            for (int i = 0; i < combo->count(); ++i) {
                // What the list's own item drawing takes: the text, the mark beside
                // the current item, the margins.
                const int precisa = v->sizeHintForIndex(combo->model()->index(i, combo->modelColumn())).width();
                EXPECT_GE(v->viewport()->width(), precisa) << combo->itemText(i).toStdString();
                EXPECT_GE(precisa, combo->fontMetrics().horizontalAdvance(combo->itemText(i)));
            }
            combo->hidePopup();
            Processa();
            break;
        }
        case Medida::Altura: {
            auto* e = qobject_cast<QLineEdit*>(controle);
            ASSERT_NE(e, nullptr);
            ASSERT_FALSE(e->text().isEmpty());
            EXPECT_GE(PartVisivel(e, e->rect()).height(), e->minimumSizeHint().height()) << e->text().toStdString();
            EXPECT_GE(e->minimumSizeHint().height(), e->fontMetrics().height());
            break;
        }
        }
        if (janela) janela->close();
        Processa();
    }
}

// Each processing window opens with the cursor in its first field, not on one of
// the options the frame lays out before it.
TEST_F(ProgramaInteiro, JanelasDeProcessamentoAbremNoPrimeiroCampo)
{
    TfMain m;
    m.resize(1100, 720);
    m.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m));
    const std::tuple<const char*, const char*, const char*> casos[] = {
        {"acProcessarSalarios", "fProcessarSalario", "edIdEmpregador"},
        {"acProcessarDecimo", "fProcessarDecimo", "edIdEmpregador"},
        {"acProcessarFerias", "fProcessarFerias", "edMatricula"},
        {"acProcessarRescisoes", "fProcessarRescisao", "edMatricula"},
    };
    for (const auto& [acao, nome, campo] : casos) {
        SCOPED_TRACE(nome);
        m.Acao(QLatin1String(acao))->trigger();
        Processa();
        QPointer<QWidget> janela = Janela(QLatin1String(nome));
        ASSERT_TRUE(janela);
        const QWidget* foco = QApplication::focusWidget();
        EXPECT_EQ(foco ? foco->objectName().toStdString() : std::string("(nenhum)"), campo);
        janela->close();
        Processa();
    }
}

// In every processing window a click on another field after typing runs the exit
// of the field left, so the click lands where it was aimed and the fields that
// exit enables are enabled: a typed month or year counts before the field clicked
// takes the focus; a registration typed in the vacation window brings the days of
// the period it proposes, so the vacation start clicked next has them; a period
// typed enables the days clicked; in the termination window, before any employee,
// the dates wait for the registration and look it (greyed), and a click on one
// enters the employee and lands there, the date typed next going into it, not into
// the registration.
TEST_F(ProgramaInteiro, CliqueNoutroCampoDepoisDeDigitarSaiDoCampo)
{
    DefineDataAtual(EncodeDate(2025, 6, 10));
    Executa({"update EMPREGADO set DT_INI_PERIODO_AQUISITIVO = '02.05.2024' where MATRICULA = 9"});
    TfMain m;
    m.resize(1280, 860);
    m.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m));
    QWidget* const teclado = nullptr;
    // As the mouse does it: the press reaches the main window first, which hands it
    // to the control under it.
    const auto clica = [](QWidget* w) {
        QTest::mouseClick(w->window()->windowHandle(), Qt::LeftButton, {}, w->mapTo(w->window(), w->rect().center()));
        Processa();
    };
    const auto texto = [](QWidget* janela, const char* nome) {
        auto* e = janela->findChild<QLineEdit*>(QLatin1String(nome));
        return e ? e->text() : QStringLiteral("(sem %1)").arg(QLatin1String(nome));
    };
    struct Caso {
        const char* acao;
        const char* janela;
        QStringList antes;        // fields typed and left by Tab first: "name=text"
        const char* digitado;
        const char* digita;
        const char* clicado;
        bool clicadoDesabilitado; // the field clicked waits for the one typed
        std::function<void(QWidget*)> confere;
    };
    const Caso casos[] = {
        {"acProcessarSalarios", "fProcessarSalario", {}, "edMes", "2", "edAno", false,
         [&](QWidget* j) { EXPECT_EQ(texto(j, "edDtIniRef"), "01/02/2025"); }},
        {"acProcessarDecimo", "fProcessarDecimo", {}, "edAno", "2024", "edMes", false,
         [&](QWidget* j) {
             EXPECT_EQ(texto(j, "edDtIniRef"), "01/01/2024");
             EXPECT_EQ(texto(j, "edDtFimRef"), "31/05/2024");
         }},
        // Maria: her register proposes 02/05/2024, 30 days to grant.
        {"acProcessarFerias", "fProcessarFerias", {}, "edMatricula", "9", "edDtIniFerias", false,
         [&](QWidget* j) {
             EXPECT_EQ(texto(j, "edNoEmpregado"), "Maria das Dores Silva");
             EXPECT_EQ(texto(j, "edDtFimPeriodo"), "01/05/2025");
             auto* dias = j->findChild<QSpinBox*>("edDiasFracionados");
             EXPECT_EQ(dias->value(), 30);
             EXPECT_TRUE(dias->isEnabled());
         }},
        // Joana: her register proposes none; the period of her admission typed.
        {"acProcessarFerias", "fProcessarFerias", {"edMatricula=8"}, "edDtIniPeriodo", "01022015",
         "edDiasFracionados", true,
         [&](QWidget* j) {
             EXPECT_EQ(texto(j, "edDtFimPeriodo"), "31/01/2016");
             EXPECT_EQ(j->findChild<QSpinBox*>("edDiasFracionados")->value(), 30);
         }},
        {"acProcessarRescisoes", "fProcessarRescisao", {}, "edMatricula", "9", "edDtRescisao", true,
         [&](QWidget* j) {
             EXPECT_EQ(texto(j, "edNoEmpregado"), "Maria das Dores Silva");
             QTest::keyClicks(nullptr, "10062025");
             EXPECT_EQ(texto(j, "edDtRescisao"), "10062025");
             EXPECT_EQ(texto(j, "edMatricula"), "9");
         }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.janela) + " " + c.digitado + " > " + c.clicado);
        m.Acao(QLatin1String(c.acao))->trigger();
        Processa();
        QPointer<QWidget> janela = Janela(QLatin1String(c.janela));
        ASSERT_TRUE(janela);
        QApplication::setActiveWindow(&m);
        Processa();
        for (const QString& antes : c.antes) {
            auto* campo = janela->findChild<QWidget*>(antes.section(u'=', 0, 0));
            clica(campo);
            QTest::keyClicks(teclado, antes.section(u'=', 1));
            QTest::keyClick(teclado, Qt::Key_Tab);
            Processa();
        }
        auto* digitado = janela->findChild<QWidget*>(QLatin1String(c.digitado));
        auto* clicado = janela->findChild<QWidget*>(QLatin1String(c.clicado));
        ASSERT_TRUE(digitado && clicado);
        clica(digitado);
        if (auto* s = qobject_cast<QAbstractSpinBox*>(digitado)) s->selectAll();
        if (auto* e = qobject_cast<QLineEdit*>(digitado)) e->selectAll();
        QTest::keyClicks(teclado, QLatin1String(c.digita));
        ASSERT_EQ(clicado->isEnabled(), !c.clicadoDesabilitado);
        // Waiting, it looks so: not the background it has once enabled.
        const auto fundo = [clicado] {
            return clicado->grab().toImage().pixelColor(clicado->width() - 4, clicado->height() / 2);
        };
        const QColor esperando = fundo();
        clica(clicado);
        EXPECT_TRUE(SeamTeste().Mensagens().isEmpty()) << SeamTeste().Mensagens().join('|').toStdString();
        EXPECT_TRUE(clicado->isEnabled());
        EXPECT_EQ(QApplication::focusWidget(),
                  qobject_cast<QAbstractSpinBox*>(clicado) ? clicado : clicado->focusProxy() ? clicado->focusProxy()
                                                                                             : clicado);
        if (c.clicadoDesabilitado) EXPECT_NE(fundo(), esperando);
        c.confere(janela);
        SeamTeste().chamadas.clear();
        janela->close();
        Processa();
    }
    DefineDataAtual(0);
}

namespace {

// Every window the main window's actions open, one at a time, handed to `examina`
// and closed again.
void CadaJanela(TfMain& m, const std::function<void(QWidget*)>& examina)
{
    DefineExibidorModal([](QWidget*) { return int(plat::mrCancel); });
    const QStringList naoAbremJanela = {"acSair", "acManualCHM", "acManualPDF"};
    for (QAction* a : m.findChildren<QAction*>()) {
        const QString acao = a->objectName();
        if (!acao.startsWith("ac") || naoAbremJanela.contains(acao) || acao.startsWith("acArquivos")) continue;
        QSet<QString> abertas;
        for (const QString& nome : JanelasRegistradas())
            if (Janela(nome)) abertas.insert(nome);
        a->trigger();
        Processa();
        for (const QString& nome : JanelasRegistradas()) {
            QPointer<QWidget> w = Janela(nome);
            if (!w || abertas.contains(nome) || !w->isVisible()) continue;
            SCOPED_TRACE(nome.toStdString());
            examina(w);
            if (w) w->close();
            Processa();
        }
    }
    DefineExibidorModal(nullptr);
}

// Into the box, as a click puts the user there: a window whose exit sends the
// focus elsewhere (the time cards' year back to an empty registration) has it
// given back.
void Foca(QWidget* caixa)
{
    caixa->setFocus(Qt::TabFocusReason);
    if (!caixa->hasFocus()) caixa->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(caixa->hasFocus()) << caixa->objectName().toStdString();
}

// A typed number left by Tab: the messages it gave.
QStringList DigitaESai(QWidget* caixa, const QString& texto)
{
    SeamTeste().chamadas.clear();
    Foca(caixa);
    if (auto* s = qobject_cast<QAbstractSpinBox*>(caixa)) s->selectAll();
    if (auto* e = qobject_cast<QLineEdit*>(caixa)) e->selectAll();
    QTest::keyClicks(caixa, texto);
    QTest::keyClick(caixa, Qt::Key_Tab);
    return SeamTeste().Mensagens();
}

// "999" typed in the employee's field and the button clicked at once, as a user
// does: what the window said.
QStringList NaoRegistradoEClique(QLineEdit* matricula, QAbstractButton* botao)
{
    SeamTeste().chamadas.clear();
    matricula->setFocus(Qt::TabFocusReason);
    matricula->selectAll();
    QTest::keyClicks(matricula, "999");
    QTest::mouseClick(botao, Qt::LeftButton);
    Processa();
    return SeamTeste().Mensagens();
}

} // namespace

// Every spin box of every window (days, hours, counts, months, years, copies)
// refuses a number typed above its maximum, naming the field and the maximum, and
// keeps the value it had: none cuts the number to the digits that fit ("31" in a
// box of at most 30 left "3"). The table lists each box with its limits and the
// name its message gives; a box not in it, or one that is a plain spin box, fails
// here with its window's name.
TEST_F(ProgramaInteiro, CaixasDeNumeroRecusamOQuePassaDoMaximo)
{
    TfMain m;
    m.resize(1100, 720);
    m.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m));
    // window box minimum..maximum "name" (the vacation days' maximum is the period's
    // balance, 0 until a period is entered: tests/vacation_termination/ferias types
    // above it)
    const QStringList caixas = {
        "fAdministrarDARF edAnoF 2000..9999 \"Exibir registros a partir de\"",
        "fAdministrarFerias edAnoF 1000..9999 \"Exibir registros a partir de\"",
        "fAdministrarGPS edAnoF 2000..9999 \"Exibir registros a partir de\"",
        "fApurarHoraExtra1236 edAno 1000..9999 \"Ano\"",
        "fApurarHoraExtra1236 edMes 1..12 \"Mês\"",
        "fApurarHoraExtraNormal edAno 1000..9999 \"Ano\"",
        "fApurarHoraExtraNormal edMes 1..12 \"Mês\"",
        "fApurarHorasAtraso1236 edAno 1000..9999 \"Ano\"",
        "fApurarHorasAtraso1236 edMes 1..12 \"Mês\"",
        "fApurarHorasAtrasoNormal edAno 1000..9999 \"Ano\"",
        "fApurarHorasAtrasoNormal edMes 1..12 \"Mês\"",
        "fCadastrarFeriado edAnoConsulta 2000..2500 \"Ano\"",
        "fCadastrarFeriado edAnoRegistro 2000..2500 \"Ano\"",
        "fCadastrarFeriado edDiaRegistro 1..31 \"Dia\"",
        "fCadastrarFeriado edMesRegistro 1..12 \"Mês\"",
        "fFormulariosAdministrativos edQtCopias 1..10000 \"Cópias ao imprimir\"",
        "fFormulariosAdministrativos edQtDiaria9 1..9999 \"Quantidade Diária\"",
        "fFormulariosAdministrativos edQtDiasSuspensao2 1..9999 \"Dias de Suspensão (previstos)\"",
        "fFormulariosAdministrativos edQtDiasSuspensao3 1..9999 \"Dias de Suspensão\"",
        "fFormulariosFinanceiros edAno1 2000..9999 \"Ano\"",
        "fFormulariosFinanceiros edAno2 2000..9999 \"Ano\"",
        "fFormulariosFinanceiros edAno3 2000..9999 \"Ano\"",
        "fFormulariosFinanceiros edAno4 2000..9999 \"Ano\"",
        "fFormulariosFinanceiros edAno6 2000..9999 \"Ano\"",
        "fFormulariosFinanceiros edAno7 2000..9999 \"Ano-calendário\"",
        "fFormulariosFinanceiros edAno8 2000..9999 \"Ano\"",
        "fFormulariosFinanceiros edAno9 2006..9999 \"Ano\"",
        "fFormulariosFinanceiros edMes1 1..12 \"Mês\"",
        "fFormulariosFinanceiros edMes2 1..12 \"Mês\"",
        "fFormulariosFinanceiros edMes8 1..12 \"Mês\"",
        "fFormulariosFinanceiros edQtCopias 1..10000 \"Cópias ao imprimir\"",
        "fFormulariosOperacionais edAno4 2000..9999 \"Ano\"",
        "fFormulariosOperacionais edMes4 1..12 \"Mês\"",
        "fFormulariosOperacionais edQtCopias 1..10000 \"Cópias ao imprimir\"",
        "fFormularios_eSocial edAno6 2000..9999 \"Ano\"",
        "fFormularios_eSocial edAno8 2000..9999 \"Ano-calendário\"",
        "fFormularios_eSocial edMes6 1..12 \"Mês\"",
        "fFormularios_eSocial edQtCopias 1..10000 \"Cópias ao imprimir\"",
        "fHistoricoDecimo edAnoF 2000..9999 \"Exibir registros a partir de\"",
        "fHistoricoFerias edAnoF 2000..9999 \"Exibir registros a partir de\"",
        "fHistoricoSalarios edAnoF 2000..9999 \"Exibir registros a partir de\"",
        "fProcessarDecimo edAno 2000..9999 \"Ano\"",
        "fProcessarDecimo edMes 1..12 \"Mês\"",
        "fProcessarFerias edDiasFracionados 0..0 \"Dias de Férias\"",
        "fProcessarRescisao edQtDobrasFerias 0..100 \"Dobras de férias\"",
        "fProcessarRescisao edQtFeriasVencidas 0..100 \"Férias vencidas\"",
        "fProcessarSalario edAno 2000..9999 \"Ano\"",
        "fProcessarSalario edMes 1..12 \"Mês\"",
        "fRegistrarAdicionalNoturno edAnoF 2000..9999 \"Exibir registros a partir de\"",
        "fRegistrarAliquotasINSS edAno 2000..9999 \"Ano\"",
        "fRegistrarAliquotasINSS edMes 1..12 \"Mês\"",
        "fRegistrarAliquotasIR edAno 2000..9999 \"Ano\"",
        "fRegistrarAliquotasIR edMes 1..12 \"Mês\"",
        "fRegistrarFalta edQtMinutos 0..9999 \"Atraso (minutos)\"",
        "fRegistrarMovimentoFinanceiro edQtMovimentos 0..100 \"QtdMovimentos\"",
        "fRegistrarValeTransporte edQuantidade 0..100 \"Quantidade\"",
        "fRegistrarValoresSF edAno 2015..9999 \"Ano\"",
        "fRegistrarValoresSF edMes 1..12 \"Mês\"",
        "fzRptForm edQtCopias 1..100000 \"Cópias ao imprimir\"",
    };
    QStringList encontradas;
    const auto examina = [&](QWidget* janela) {
        for (QSpinBox* s : janela->findChildren<QSpinBox*>()) {
            const QString rotulo = RotuloDoControle(s);
            auto* caixa = qobject_cast<TbsSpinEdit*>(s);
            encontradas << QStringLiteral("%1 %2 %3..%4 \"%5\"")
                               .arg(janela->objectName(), s->objectName())
                               .arg(caixa ? caixa->MinimoDigitavel() : s->minimum())
                               .arg(s->maximum())
                               .arg(rotulo);
            EXPECT_NE(caixa, nullptr) << s->objectName().toStdString();
            // Typed in where the user can type (a box bound to a register's field
            // takes what is typed only while a row is edited).
            MostraAbas(s);
            if (EhDataAware(s) || !s->isVisible() || !s->isEnabled() || s->isReadOnly()) continue;
            const int antes = s->value();
            const QString acima = QString::number(qint64(s->maximum()) + 1);
            EXPECT_EQ(DigitaESai(s, acima),
                      QStringList{QStringLiteral("O campo \"%1\" aceita no máximo %2! O número %3 não foi aceito.")
                                      .arg(rotulo)
                                      .arg(s->maximum())
                                      .arg(acima)})
                << s->objectName().toStdString();
            EXPECT_EQ(s->value(), antes) << s->objectName().toStdString();

            // A number of the user's own (the one beside the value held), heard by
            // the window only when the box is left; refused after it, the box goes
            // back to it, not to what the window had put there.
            const int minimo = caixa ? caixa->MinimoDigitavel() : s->minimum();
            const int proprio = antes < minimo ? minimo : antes > minimo ? antes - 1 : antes + 1;
            QSignalSpy ouvidos(s, &QSpinBox::valueChanged);
            Foca(s);
            s->selectAll();
            QTest::keyClicks(s, QString::number(proprio));
            EXPECT_EQ(ouvidos.count(), 0) << s->objectName().toStdString();
            QTest::keyClick(s, Qt::Key_Tab);
            Processa();
            ASSERT_EQ(s->value(), proprio) << s->objectName().toStdString();
            EXPECT_EQ(ouvidos.count(), 1) << s->objectName().toStdString();
            EXPECT_EQ(DigitaESai(s, acima).size(), 1) << s->objectName().toStdString();
            EXPECT_EQ(s->value(), proprio) << s->objectName().toStdString();
            EXPECT_EQ(s->text(), QString::number(proprio)) << s->objectName().toStdString();
        }
    };
    CadaJanela(m, examina);
    // The dialogs the windows open: the holidays of a city, the output choice.
    for (QWidget* dialogo : std::initializer_list<QWidget*>{TfzForm::Cria<TfCadastrarFeriado>(nullptr),
                                                            TfzForm::Cria<TfzRptForm>()}) {
        SCOPED_TRACE(dialogo->objectName().toStdString());
        dialogo->show();
        QApplication::setActiveWindow(dialogo);
        Processa();
        examina(dialogo);
        delete dialogo;
        Processa();
    }
    encontradas.sort();
    QStringList esperadas = caixas;
    esperadas.sort();
    EXPECT_EQ(encontradas, esperadas) << encontradas.join("\n").toStdString();
}

// Enter in a spin box of a dialog takes the number typed, as in the windows, and
// presses no button: in "Cadastrar Feriados" the default button is "Excluir", and
// a year typed and Enter asked to delete the holiday selected. Every box of the
// dialogs the windows open (those of the table above), each with the default
// button the dialog has or, without one, its first button made the default.
TEST_F(ProgramaInteiro, EnterNaCaixaDeNumeroDeDialogoNaoApertaBotao)
{
    TfMain m;
    m.resize(1100, 720);
    m.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m));
    struct Caso {
        const char* dialogo;
        const char* caixa;
        std::function<QWidget*()> cria;
        // What the user does before the box takes a number (a kind of holiday chosen).
        std::function<void(QWidget*)> prepara;
        int numero;
    };
    const auto feriados = [] { return TfzForm::Cria<TfCadastrarFeriado>(nullptr); };
    const auto registro = [](QWidget* w) {
        auto* f = static_cast<TfCadastrarFeriado*>(w);
        f->RzPageControl->setCurrentWidget(f->tabRegistro);
        f->rbMovelRegistro->click();
    };
    const Caso casos[] = {
        {"fCadastrarFeriado", "edAnoConsulta", feriados,
         [](QWidget* w) { static_cast<TfCadastrarFeriado*>(w)->rbMovelConsulta->click(); }, 2026},
        {"fCadastrarFeriado", "edAnoRegistro", feriados, registro, 2026},
        {"fCadastrarFeriado", "edMesRegistro", feriados, registro, 2},
        {"fCadastrarFeriado", "edDiaRegistro", feriados, registro, 17},
        {"fzRptForm", "edQtCopias", [] { return TfzForm::Cria<TfzRptForm>(); }, [](QWidget*) {}, 3},
    };
    QSet<QString> encontradas, linhas;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caixa);
        linhas << QStringLiteral("%1 %2").arg(QLatin1String(c.dialogo), QLatin1String(c.caixa));
        std::unique_ptr<QWidget> dialogo(c.cria());
        ASSERT_EQ(dialogo->objectName(), QLatin1String(c.dialogo));
        dialogo->show();
        QApplication::setActiveWindow(dialogo.get());
        Processa();
        for (TbsSpinEdit* s : dialogo->findChildren<TbsSpinEdit*>())
            encontradas << dialogo->objectName() + " " + s->objectName();
        QList<QPushButton*> botoes = dialogo->findChildren<QPushButton*>();
        ASSERT_FALSE(botoes.isEmpty());
        if (std::none_of(botoes.begin(), botoes.end(), [](QPushButton* b) { return b->isDefault(); }))
            botoes.first()->setDefault(true);
        QStringList clicados;
        for (QPushButton* b : botoes)
            QObject::connect(b, &QPushButton::clicked, [&clicados, b] { clicados << b->objectName(); });
        c.prepara(dialogo.get());
        Processa();
        auto* caixa = dialogo->findChild<TbsSpinEdit*>(QLatin1String(c.caixa));
        ASSERT_NE(caixa, nullptr);
        ASSERT_TRUE(caixa->isEnabled());
        SeamTeste().chamadas.clear();
        caixa->setFocus(Qt::TabFocusReason);
        caixa->selectAll();
        QTest::keyClicks(caixa, QString::number(c.numero));
        QTest::keyClick(caixa, Qt::Key_Return);
        Processa();
        EXPECT_EQ(caixa->value(), c.numero);
        EXPECT_TRUE(clicados.isEmpty()) << clicados.join(' ').toStdString();
        EXPECT_TRUE(SeamTeste().Mensagens().isEmpty()) << SeamTeste().Mensagens().join('|').toStdString();
        EXPECT_TRUE(dialogo->isVisible());
        EXPECT_EQ(QApplication::focusWidget(), caixa);
    }
    // Every box of the dialogs has its row.
    EXPECT_EQ(encontradas, linhas);
}

// Every whole-number field of the registers (days, counts, years, months, CTPS)
// reads a decimal text as the number it writes ("152,00" is 152, stored as such)
// or refuses it naming the field, never the digits run together (15200); a number
// beyond its column is refused naming the column's limit. Refused, the field shows
// the number it keeps. The table lists the fields; each is typed into a new row of
// its register.
TEST_F(ProgramaInteiro, CamposInteirosDosCadastrosLeemOTextoDecimal)
{
    TfMain m;
    m.resize(1100, 720);
    m.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m));
    // window field "name"
    const QStringList campos = {
        "fCadastrarEmpregado CTPS_NUMERO \"Número CTPS\"",
        "fCadastrarEmpregado CTPS_SERIE \"Série CTPS\"",
        "fCadastrarEmpregado DEPENDENTES_IR \"Dependentes IR\"",
        "fCadastrarEmpregado DEPENDENTES_SF \"Dependentes SF\"",
        "fCadastrarEmpregado PRAZO_CONTRATO \"Prazo Contratual (dias)\"",
        "fCadastrarEmpregado PRAZO_PRORROGACAO \"Prorrogação\"",
        "fRegistrarAdicionalNoturno ANO \"Ano\"",
        "fRegistrarAdicionalNoturno MES \"Mês\"",
        "fRegistrarAlteracaoSalarial ANO \"Ano\"",
        "fRegistrarAlteracaoSalarial MES \"Mês\"",
        "fRegistrarLicencaMaternidade PRAZO \"Prazo (dias)\"",
        "fRegistrarPensaoAlimenticia ANO_INICIO \"Ano Início\"",
        "fRegistrarPensaoAlimenticia MES_INICIO \"Mês Início\"",
        "fRegistrarReducaoJornada PRAZO \"Prazo (dias)\"",
    };
    QStringList encontrados;
    CadaJanela(m, [&](QWidget* janela) {
        auto* registro = qobject_cast<TfzRegistro*>(janela);
        if (!registro) return;
        QList<TbsEdit*> inteiros;
        for (TbsEdit* e : janela->findChildren<TbsEdit*>())
            if (e->EditType() == TbsEdit::etInteger && EhDataAware(e)) inteiros << e;
        if (inteiros.isEmpty()) return;
        QTest::mouseClick(registro->btnIncluir, Qt::LeftButton);
        Processa();
        if (registro->DataSet()->State() != dsInsert) return;
        for (TbsEdit* e : inteiros) {
            MostraAbas(e);
            if (!e->isVisible() || !e->isEnabled() || e->isReadOnly()) continue;
            const QString rotulo = RotuloDoControle(e);
            encontrados << QStringLiteral("%1 %2 \"%3\"")
                               .arg(janela->objectName(), e->property("DataField").toString(), rotulo);
            const std::string nome = e->objectName().toStdString();
            // A number the field takes (a year where it asks for one, its month after it).
            const int numero = rotulo.startsWith(QStringLiteral("Ano")) ? 2024 : 12;
            EXPECT_EQ(DigitaESai(e, QString::number(numero) + QStringLiteral(",00")), QStringList{}) << nome;
            EXPECT_EQ(e->text(), QString::number(numero)) << nome;
            EXPECT_EQ(registro->DataSet()->FieldByName(e->property("DataField").toString())->AsInteger(), numero)
                << nome;
            // What the field holds with the focus back in it (other fields' exits may
            // change it as they are left): the refusal leaves it so.
            TField* campo = registro->DataSet()->FieldByName(e->property("DataField").toString());
            e->setFocus(Qt::TabFocusReason);
            Processa();
            const QVariant antes = campo->Value();
            EXPECT_EQ(DigitaESai(e, "1,5"), QStringList{QStringLiteral("\"1,5\" não é um número inteiro! Verifique o "
                                                                       "campo \"%1\".")
                                                            .arg(rotulo)})
                << nome;
            EXPECT_EQ(QApplication::focusWidget(), e) << nome;
            EXPECT_EQ(campo->Value(), antes) << nome;
            EXPECT_EQ(e->text(), campo->AsString()) << nome;
            // A number beyond the column names the field and the column's limit; the
            // field shows the number it keeps.
            qint64 minimo = 0, maximo = 0;
            ASSERT_TRUE(campo->LimitesInteiros(minimo, maximo)) << nome;
            const QString acima = QString::number(maximo + 1);
            EXPECT_EQ(DigitaESai(e, acima), QStringList{QStringLiteral("O campo \"%1\" aceita no máximo %2! O número %3 "
                                                                       "não foi aceito.")
                                                            .arg(rotulo)
                                                            .arg(maximo)
                                                            .arg(acima)})
                << nome;
            EXPECT_EQ(QApplication::focusWidget(), e) << nome;
            EXPECT_EQ(campo->Value(), antes) << nome;
            EXPECT_EQ(e->text(), campo->AsString()) << nome;
            e->setText(QString::number(numero));
        }
        QTest::mouseClick(registro->btnCancelar, Qt::LeftButton);
        Processa();
    });
    encontrados.sort();
    QStringList esperados = campos;
    esperados.sort();
    EXPECT_EQ(encontrados, esperados) << encontrados.join("\n").toStdString();
}

// An unregistered employee typed in a document window and a button clicked at once
// is said once: the exit the click runs says it, and the button stops there instead
// of saying it again after its own checks (the employer's field, the place and date).
TEST_F(ProgramaInteiro, EmpregadoNaoRegistradoDitoUmaVezPorClique)
{
    TfMain m;
    m.resize(1100, 720);
    m.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m));
    // window button
    const QStringList esperados = {
        "fFormulariosAdministrativos btnImprimir1", "fFormulariosAdministrativos btnVisualizar1",
        "fFormulariosFinanceiros btnImprimir1",     "fFormulariosFinanceiros btnVisualizar1",
        "fFormulariosOperacionais btnImprimir1",    "fFormulariosOperacionais btnVisualizar1",
        "fFormularios_eSocial btnImprimir1",        "fFormularios_eSocial btnVisualizar1",
    };
    QStringList encontrados;
    CadaJanela(m, [&](QWidget* janela) {
        if (!janela->objectName().startsWith("fFormularios")) return;
        auto* e = janela->findChild<QLineEdit*>("edMatricula");
        ASSERT_NE(e, nullptr);
        for (const char* nome : {"btnVisualizar1", "btnImprimir1"}) {
            auto* b = janela->findChild<QPushButton*>(QString::fromLatin1(nome));
            if (!b || !b->isVisible() || !b->isEnabled()) continue;
            encontrados << janela->objectName() + " " + b->objectName();
            EXPECT_EQ(NaoRegistradoEClique(e, b), QStringList{"Empregado \"999\" não registrado!"}) << nome;
            EXPECT_EQ(QApplication::focusWidget(), e) << nome;
            // Clicked again without a change, the button says it again, once.
            SeamTeste().chamadas.clear();
            QTest::mouseClick(b, Qt::LeftButton);
            Processa();
            EXPECT_EQ(SeamTeste().Mensagens(), QStringList{"Empregado \"999\" não registrado!"}) << nome;
        }
    });
    encontrados.sort();
    EXPECT_EQ(encontrados, esperados) << encontrados.join("\n").toStdString();
}

// In the windows whose employee is entered by hand (the processing windows and the
// time cards), an unregistered employee typed and a button clicked at once is said
// once: the exit the click runs says it and takes the focus back, and the button
// stops there instead of adding its own complaint (no days of vacation, an empty
// preview). The table lists the buttons that take the focus, and so run the exit;
// the others act without leaving the field.
TEST_F(ProgramaInteiro, EmpregadoNaoRegistradoDitoUmaVezNasJanelasDeProcessamento)
{
    TfMain m;
    m.resize(1100, 720);
    m.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m));
    // window button
    const QStringList esperados = {
        "fProcessarFerias btnIncluirLista",      "fProcessarFerias btnOpcoesPadrao",
        "fProcessarRescisao btnGerarRelatorio",  "fProcessarRescisao btnIncluirLista",
        "fProcessarRescisao btnOpcoesPadrao",
    };
    QStringList encontrados;
    CadaJanela(m, [&](QWidget* janela) {
        if (janela->objectName().startsWith("fFormularios")) return;
        auto* e = janela->findChild<QLineEdit*>("edMatricula");
        if (!e || !e->isVisible() || !e->isEnabled() || e->isReadOnly()) return;
        QApplication::setActiveWindow(&m);
        for (QPushButton* b : janela->findChildren<QPushButton*>()) {
            if (!b->isVisible() || !b->isEnabled() || !(b->focusPolicy() & Qt::ClickFocus)) continue;
            encontrados << janela->objectName() + " " + b->objectName();
            EXPECT_EQ(NaoRegistradoEClique(e, b), QStringList{"Empregado \"999\" não registrado!"})
                << b->objectName().toStdString();
            EXPECT_EQ(QApplication::focusWidget(), e) << b->objectName().toStdString();
        }
    });
    encontrados.sort();
    EXPECT_EQ(encontrados, esperados) << encontrados.join("\n").toStdString();
}
