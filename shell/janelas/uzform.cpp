#include "uzform.h"
#include "shell/janelas/validacaojanela.h"
#include "shell/controles/bsedit.h"
#include "shell/controles/listasinteiras.h"
#include "shell/principal/inicializacao.h"
#include "shell/dialogos/preferenciasinterface.h"
#include "core/base/arquivos.h"
#include "core/base/formata.h"
#include "core/base/global.h"
#include "core/base/ini.h"
#include "core/base/numeros.h"
#include "core/base/validacao.h"
#include "core/dados/fbcliente.h"
#include "platform/seam.h"
#include <QAbstractSpinBox>
#include <QActionEvent>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTabBar>
#include <QTableView>
#include <QTextEdit>
#include <QTextStream>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>
#include <algorithm>
#include <map>
#include <utility>

namespace {

QPointer<QMdiArea> gAreaMdi;

// The tool bar of TfzFormBar: once the window is created it shows while it holds
// more than the close button, so a button a window adds later is seen.
class TBarraJanela : public QToolBar {
public:
    using QToolBar::QToolBar;
    bool Acompanha = false;

protected:
    void actionEvent(QActionEvent* e) override
    {
        QToolBar::actionEvent(e);
        if (Acompanha && (e->type() == QEvent::ActionAdded || e->type() == QEvent::ActionRemoved))
            setVisible(actions().size() > 1);
    }
};

std::map<int, QIcon>& Imagens()
{
    static std::map<int, QIcon> m;
    return m;
}

QIcon DesenhaFechar()
{
    QPixmap px(16, 16);
    px.fill(Qt::transparent);
    QPainter p(&px);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x8B, 0x1A, 0x1A), 1));
    p.setBrush(QColor(0xD9, 0x3A, 0x2B));
    p.drawEllipse(QRectF(0.5, 0.5, 15, 15));
    p.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(5, 5), QPointF(11, 11));
    p.drawLine(QPointF(11, 5), QPointF(5, 11));
    return QIcon(px);
}

QString ArquivoPosicoes()
{
    if (ArquivoRzPreferences.isEmpty()) DefineRzPreferences();
    return ArquivoRzPreferences;
}

const QString kEstadoPadrao = QStringLiteral("FormPadraoState");

// The views of a window whose column widths persist: named, and drawn inside the
// window (not in a pop-up such as a calendar's).
template <class V>
QList<V*> Visoes(const TfzForm* f)
{
    QList<V*> r;
    for (V* v : f->findChildren<V*>()) {
        if (v->objectName().isEmpty()) continue;
        bool dentro = true;
        for (const QWidget* w = v; w && w != f; w = w->parentWidget())
            if (w->isWindow()) {
                dentro = false;
                break;
            }
        if (dentro) r << v;
    }
    return r;
}

QHeaderView* Cabecalho(QAbstractItemView* v)
{
    if (auto* t = qobject_cast<QTableView*>(v)) return t->horizontalHeader();
    if (auto* t = qobject_cast<QTreeView*>(v)) return t->header();
    return nullptr;
}

enum class Tipo { Nenhum, Edit, DataHora, Combo, Memo };

Tipo TipoControle(const QWidget* w)
{
    if (qobject_cast<const QTextEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w)) return Tipo::Memo;
    if (qobject_cast<const QComboBox*>(w)) return Tipo::Combo;
    if (qobject_cast<const QDateTimeEdit*>(w)) return Tipo::DataHora;
    if (qobject_cast<const QAbstractSpinBox*>(w)) return Tipo::Edit;
    if (auto* e = qobject_cast<const QLineEdit*>(w))
        return TControladorMoldura::Suporta(e) ? Tipo::Edit : Tipo::Nenhum;
    return Tipo::Nenhum;
}

QString TextoControle(const QWidget* w)
{
    if (auto* e = qobject_cast<const QTextEdit*>(w)) return e->toPlainText();
    if (auto* e = qobject_cast<const QPlainTextEdit*>(w)) return e->toPlainText();
    if (auto* e = qobject_cast<const QComboBox*>(w)) return e->currentText();
    if (auto* e = qobject_cast<const QAbstractSpinBox*>(w)) return e->text();
    if (auto* e = qobject_cast<const QLineEdit*>(w)) {
        // A masked edit holding only the mask's literals is empty.
        const QString t = e->text();
        if (!e->inputMask().isEmpty()
            && std::none_of(t.begin(), t.end(), [](QChar c) { return c.isLetterOrNumber(); }))
            return {};
        return t;
    }
    return {};
}

} // namespace

// ---------------------------------------------------------------- TfzForm

TfzForm::TfzForm(QWidget* parent) : QDialog(parent)
{
    RzFrameController = new TControladorMoldura(QStringLiteral("RzFrameController"), this);
    RzFrameControllerRequired = new TControladorMoldura(QStringLiteral("RzFrameControllerRequired"), this);
    RzFrameControllerRequired->Color = cor::clInfoBk;
    RzFrameControllerRequired->FocusColor = cor::clInfoBk;
    qApp->installEventFilter(this);
}

TfzForm::~TfzForm()
{
    RemoveAba();
    if (prvSub) prvSub->deleteLater();
}

void TfzForm::Inicializa()
{
    if (prvCriado) return;
    prvCriado = true;
    if (objectName().isEmpty()) {
        QString nome = QString::fromLatin1(metaObject()->className());
        if (nome.startsWith(u'T')) nome.remove(0, 1);
        setObjectName(nome);
    }
    prvTamanhoProjeto = size();
    if (FormStyle == fsStayOnTop) setWindowFlag(Qt::WindowStaysOnTopHint);
    if (BorderStyle == bsSizeable || BorderStyle == bsSizeToolWin)
        setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    FormCreate();
}

QMdiSubWindow* TfzForm::SubJanela() const { return qobject_cast<QMdiSubWindow*>(parentWidget()); }

void TfzForm::DefineAreaMdi(QMdiArea* area) { gAreaMdi = area; }

QMdiArea* TfzForm::AreaMdi()
{
    if (gAreaMdi) return gAreaMdi;
    if (QWidget* principal = JanelaPrincipal()) return principal->findChild<QMdiArea*>();
    return nullptr;
}

QIcon TfzForm::ImagemBarra(int indice)
{
    auto it = Imagens().find(indice);
    if (it != Imagens().end()) return it->second;
    if (indice == 0) return Imagens()[0] = DesenhaFechar();
    return {};
}

void TfzForm::DefineImagemBarra(int indice, const QIcon& imagem) { Imagens()[indice] = imagem; }

void TfzForm::Adota(QMdiSubWindow* sub)
{
    if (!sub || prvSub == sub) return;
    prvSub = sub;
    // The frame takes the window's designed size, not the layout's preference.
    if (!sub->isVisible() && prvTamanhoProjeto.isValid()) {
        const QMargins m = sub->contentsMargins();
        sub->resize(prvTamanhoProjeto.grownBy(m));
    }
    sub->installEventFilter(this);
    connect(sub, &QMdiSubWindow::windowStateChanged, this,
            [this](Qt::WindowStates antes, Qt::WindowStates agora) {
                if (!(antes & Qt::WindowActive) && (agora & Qt::WindowActive) && isVisible()) FormActivate();
            });
}

QWidget* TfzForm::Alvo() const
{
    if (QMdiSubWindow* s = SubJanela()) return s;
    return const_cast<TfzForm*>(this);
}

void TfzForm::Show()
{
    Inicializa();
    if (FormStyle == fsMDIChild && !SubJanela())
        if (QMdiArea* area = AreaMdi()) Adota(area->addSubWindow(this));
    if (QMdiSubWindow* sub = SubJanela()) {
        Adota(sub);
        setVisible(true);
        sub->show();
        sub->raise();
        if (QMdiArea* area = sub->mdiArea()) area->setActiveSubWindow(sub);
    } else {
        show();
        raise();
        activateWindow();
    }
}

int TfzForm::ShowModal()
{
    Inicializa();
    return exec();
}

void TfzForm::Close() { close(); }

void TfzForm::DefineModalResult(int resultado)
{
    setResult(resultado);
    if (resultado != 0 && isModal() && isVisible()) Close();
}

void TfzForm::done(int r)
{
    if (prvFechando) {
        QDialog::done(r);
        return;
    }
    setResult(r);
    Close();
}

// ---------------------------------------------------------------- handlers

void TfzForm::FormCreate() { CarregaLargurasColunas(); }

void TfzForm::FormShow()
{
    SelecionaAba();
    DefineHelpContext();
    const bool hot = PreferenciaHotTrack() == QLatin1String("1");
    RzFrameController->FrameHotTrack = hot;
    RzFrameControllerRequired->FrameHotTrack = hot;
    AplicaMolduras();
    RestauraPosicao();
}

void TfzForm::FormActivate()
{
    SelecionaAba();
    CarregaLargurasColunas();
    DefineHelpContext();
}

bool TfzForm::FormCloseQuery() { return true; }

bool TfzForm::Executa(const std::function<void()>& passo)
{
    try {
        passo();
        return true;
    } catch (const std::exception& e) {
        plat::seam().Mensagem(
            {plat::TipoDialogo::Erro, QStringLiteral("Erro"), TextoErroUsuario(e), plat::mbOK, plat::mbOK});
        return false;
    }
}

int TfzForm::PerguntaGravarAlteracoes()
{
    // The user sees which window asks: the program's exit closes them all.
    if (QMdiSubWindow* sub = SubJanela(); sub && sub->mdiArea()) sub->mdiArea()->setActiveSubWindow(sub);
    const int r = plat::seam().Mensagem({plat::TipoDialogo::Confirmacao, {},
                                         QStringLiteral("Deseja gravar as alterações?"),
                                         plat::mbYes | plat::mbNo | plat::mbCancel, plat::mbYes});
    return r == plat::mrYes || r == plat::mrNo ? r : int(plat::mrCancel);
}

void TfzForm::FormClose(TCloseAction&)
{
    ConcluiNotaGeometria();
    SalvaLargurasColunas();
    // Placement and MDI state in one write: a program closing with many windows
    // open would otherwise rewrite the file once per key.
    GravaPosicao(ValoresPosicao() + ValoresEstadoMdi());
}

void TfzForm::FormKeyDown(int& Key, Qt::KeyboardModifiers)
{
    if (Key == Qt::Key_Escape) {
        Key = 0;
        Close();
    }
}

void TfzForm::FormKeyPress(QChar&) {}

void TfzForm::FormResize() { SalvaEstadoMdi(); }

// ---------------------------------------------------------------- Qt events

void TfzForm::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // The frame of an MDI child hides and shows its contents again each time its
    // state changes (maximised, restored, another child activated), also while
    // the window opens: that is no new opening, and running the show again there
    // would restore the placement over the change in course.
    if (e->spontaneous() || prvAberta) return;
    prvAberta = true;
    Inicializa();
    Adota(SubJanela());
    FormShow();
    MostraListasInteiras(this);
    GaranteTamanhoMinimo(true);
    prvMostrado = true;
    GuardaRetanguloNormal();
}

void TfzForm::closeEvent(QCloseEvent* e)
{
    e->ignore();
    prvFechamentoRecusado = !FormCloseQuery();
    if (prvFechamentoRecusado) return;
    TCloseAction acao = SubJanela() ? caFree : caHide;
    FormClose(acao);
    if (acao == caNone) return;
    QMdiSubWindow* sub = SubJanela();
    if (acao == caMinimize) {
        Alvo()->showMinimized();
        return;
    }
    if (sub) {
        // The frame goes with the window; hidden, the window waits inside it.
        prvAberta = false;
        sub->hide();
        if (acao == caFree) {
            e->accept();
            deleteLater();
        }
        return;
    }
    e->accept();
    prvFechando = true;
    // Closing a modal window without a result cancels it.
    QDialog::done(result() == 0 && testAttribute(Qt::WA_ShowModal) ? int(plat::mrCancel) : result());
    prvFechando = false;
    if (acao == caFree) deleteLater();
}

void TfzForm::hideEvent(QHideEvent* e)
{
    QDialog::hideEvent(e);
    // Hidden itself, not only with its frame: the next show opens it again.
    if (!e->spontaneous() && isHidden()) prvAberta = false;
}

void TfzForm::resizeEvent(QResizeEvent* e)
{
    QDialog::resizeEvent(e);
    if (!SubJanela()) GuardaRetanguloNormal();
    if (prvMostrado && Alvo()->isVisible()) FormResize();
}

void TfzForm::moveEvent(QMoveEvent* e)
{
    QDialog::moveEvent(e);
    if (!SubJanela()) GuardaRetanguloNormal();
}

void TfzForm::changeEvent(QEvent* e)
{
    QDialog::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && isWindow() && isActiveWindow() && isVisible()) FormActivate();
}

void TfzForm::keyPressEvent(QKeyEvent* e)
{
    // Esc is the window's own (FormKeyDown); a dialog would otherwise reject.
    if (e->key() == Qt::Key_Escape) {
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

bool TfzForm::eventFilter(QObject* o, QEvent* e)
{
    switch (e->type()) {
    case QEvent::KeyPress:
        if (o->isWidgetType()) return PreviaTecla(o, static_cast<QKeyEvent*>(e));
        break;
    case QEvent::KeyRelease:
        prvTeclaVista = nullptr;
        break;
    case QEvent::Move:
    case QEvent::Resize:
        if (o == prvSub) NotaGeometria(e->type() == QEvent::Resize);
        break;
    case QEvent::LayoutRequest:
        // What the controls need is known for certain only once their styles
        // have reached the layouts, after the show.
        if (o == prvSub && prvMostrado) GaranteTamanhoMinimo(false);
        break;
    default:
        break;
    }
    return QDialog::eventFilter(o, e);
}

// The form sees a key before the control that has it, once: Qt hands an ignored
// key on to the parents, which must not preview it again.
bool TfzForm::PreviaTecla(QObject* receptor, QKeyEvent* e)
{
    auto* w = static_cast<QWidget*>(receptor);
    if (w != this && !isAncestorOf(w)) return false;
    for (QWidget* p = w; p && p != this; p = p->parentWidget())
        if (qobject_cast<TfzForm*>(p)) return false; // a window inside this one previews its own keys
    auto* anterior = qobject_cast<QWidget*>(prvTeclaReceptor.data());
    // A modifier held down is a key of its own (Ctrl, then F4), maybe with the same
    // address and time.
    if (e == prvTeclaVista && e->timestamp() == prvTeclaHora && e->key() == prvTeclaCodigo && anterior &&
        w->isAncestorOf(anterior))
        return false;
    prvTeclaVista = e;
    prvTeclaHora = e->timestamp();
    prvTeclaCodigo = e->key();
    prvTeclaReceptor = receptor;

    // Ctrl+F4 closes the window in a tab, as on Windows, whatever key the platform's
    // bindings give the sub-window's own close (Ctrl+W alone on the Linux desktops).
    if (e->key() == Qt::Key_F4 && (e->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier && SubJanela()) {
        Close();
        return true;
    }
    QPointer<TfzForm> vivo(this);
    int tecla = e->key();
    FormKeyDown(tecla, e->modifiers());
    if (!vivo) return true;
    if (tecla == 0) return true;
    QChar ch;
    if (e->text().size() == 1) ch = e->text().at(0);
    else if (e->key() == Qt::Key_Escape) ch = QChar(27);
    else if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) ch = QChar(13);
    if (ch.isNull()) return false;
    FormKeyPress(ch);
    if (!vivo) return true;
    return ch.isNull();
}

// ---------------------------------------------------------------- tab and help

void TfzForm::SelecionaAba()
{
    if (!PageControl) return;
    for (int i = PageControl->count() - 1; i >= 0; --i)
        if (PageControl->tabData(i).toString() == objectName()) {
            PageControl->setCurrentIndex(i);
            return;
        }
}

void TfzForm::RemoveAba()
{
    if (!PageControl) return;
    for (int i = PageControl->count() - 1; i >= 0; --i)
        if (PageControl->tabData(i).toString() == objectName()) PageControl->removeTab(i);
}

void TfzForm::DefineHelpContext() { HelpContextPadrao = HelpContext == 0 ? 10 : HelpContext; }

// ---------------------------------------------------------------- frames

void TfzForm::AplicaMolduras()
{
    qint32 corEdicao = 0;
    if (!cor::LeNumero(PreferenciaEditColor(), corEdicao)) cor::LeNumero(kPadraoEditColor, corEdicao);
    RzFrameControllerRequired->Color = corEdicao;
    const QString fonte = PreferenciaEditFont();

    for (QWidget* w : findChildren<QWidget*>()) {
        if (!TControladorMoldura::Suporta(w)) continue;
        const QString palavra = ExtraiCampo(Hint(w), 2, QStringLiteral(";")).toUpper();
        if (Tag(w) == -1 || palavra == QStringLiteral("OBRIGATÓRIO")) {
            RzFrameControllerRequired->Controla(w);
            QFont f(fonte);
            f.setPointSize(8);
            f.setBold(false);
            f.setItalic(false);
            f.setUnderline(false);
            f.setStrikeOut(false);
            w->setFont(f);
        } else if (Tag(w) == 0) {
            RzFrameController->Controla(w);
        }
    }
    RzFrameController->Atualiza();
    RzFrameControllerRequired->Atualiza();
}

// ---------------------------------------------------------------- placement

QString TfzForm::SecaoPosicao() const
{
    const QString nome = objectName();
    const qsizetype i = nome.indexOf(u'_');
    return (i < 0 ? nome : nome.left(i)) + QStringLiteral("FormState");
}

bool TfzForm::EhMaximizada() const { return Alvo()->windowState() & Qt::WindowMaximized; }

void TfzForm::GaranteTamanhoMinimo(bool exibicao)
{
    // Qt keeps a window of its own no smaller than its controls need, but not a
    // window inside the main one: a designed or saved size below that would
    // squeeze rows below their letters (the tail of a "J") and cut captions. The
    // window opens that much larger instead. It never grows past the main
    // window's area: a saved or designed size larger than the area is held at
    // it, and once shown inside the area, controls that ask for more room (a
    // list's long texts) get it only within the area, their lists scroll instead.
    // Only an area smaller than what the controls need at all leaves the window
    // larger than it, the area scrolling to the rest, as Qt does.
    QWidget* a = Alvo();
    QMdiSubWindow* sub = SubJanela();
    if (!sub || (a->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen))) return;
    QRect area;
    if (QMdiArea* m = sub->mdiArea()) area = m->viewport()->rect();
    QSize minimo = a->minimumSizeHint();
    if (!minimo.isValid()) minimo = QSize(0, 0);
    QSize tamanho = a->size().expandedTo(minimo);
    // Held within the area when it holds the window: at the show, what its
    // controls need; afterwards, the window as it is.
    const auto cabe = [&area](QSize s) { return s.boundedTo(area.size()) == s; };
    if (area.isValid() && cabe(exibicao ? minimo : a->size())) tamanho = tamanho.boundedTo(area.size());
    if (tamanho == a->size()) return;
    a->resize(tamanho);
    if (!area.isValid()) return;
    QPoint p = a->pos();
    if (a->geometry().right() > area.right()) p.setX(std::max(area.left(), area.right() + 1 - a->width()));
    if (a->geometry().bottom() > area.bottom()) p.setY(std::max(area.top(), area.bottom() + 1 - a->height()));
    if (p != a->pos()) a->move(p);
}

void TfzForm::GuardaRetanguloNormal()
{
    QWidget* a = Alvo();
    if (a->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen)) return;
    prvNormal = QRect(a->pos(), a->size());
}

void TfzForm::NotaGeometria(bool tamanho)
{
    if (prvArranjando) return;
    // Read once the change is over: while the main window's area follows a child
    // being maximised, Qt moves it to the whole area with its state not yet saying
    // maximised, and that rectangle is not the window's own.
    prvNotaTamanho = prvNotaTamanho || tamanho;
    if (std::exchange(prvNotaPendente, true)) return;
    QMetaObject::invokeMethod(this, &TfzForm::ConcluiNotaGeometria, Qt::QueuedConnection);
}

void TfzForm::ConcluiNotaGeometria()
{
    if (!std::exchange(prvNotaPendente, false)) return;
    const bool tamanho = std::exchange(prvNotaTamanho, false);
    QWidget* a = Alvo();
    if (a->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen)) return;
    const QRect atual(a->pos(), a->size());
    if (prvArranjada) {
        // Back from maximised to where the arrangement put it: still arranged.
        if (atual == prvRetanguloArranjo) return;
        if (!tamanho || atual.size() == prvRetanguloArranjo.size()) {
            prvRetanguloArranjo = atual;
            if (prvNormal.isValid()) prvNormal.moveTopLeft(atual.topLeft());
            return;
        }
        prvArranjada = false;
    }
    GuardaRetanguloNormal();
}

void TfzForm::Arranja(const QRect& r)
{
    QWidget* a = Alvo();
    if (a->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized)) a->showNormal();
    if (!prvNormal.isValid()) GuardaRetanguloNormal();
    prvArranjando = true;
    a->setGeometry(r);
    prvArranjando = false;
    prvArranjada = true;
    prvRetanguloArranjo = QRect(a->pos(), a->size());
}

bool TfzForm::Redimensionavel() const
{
    if (BorderStyle != bsSizeable && BorderStyle != bsSizeToolWin) return false;
    return minimumSize() != maximumSize();
}

void TfzForm::RestauraPosicao()
{
    QWidget* a = Alvo();
    const QString arq = ArquivoPosicoes(), secao = SecaoPosicao();
    QMdiSubWindow* sub = SubJanela();
    // Either key may say maximised, the state all MDI children share or the
    // window's own: a window maximised and closed one way writes only one of them.
    QString estado, maximizada;
    LeIni(arq, kEstadoPadrao, QStringLiteral("WindowState"), estado, QStringLiteral("wsNormal"));
    LeIni(arq, secao, QStringLiteral("Maximized"), maximizada, QStringLiteral("0"));
    // A window with a dialog border is never maximised: its frame has nothing to
    // restore it by, and its fixed size would float in the area.
    const bool maximiza = BorderStyle != bsDialog &&
                          ((sub && estado == QLatin1String("wsMaximized")) || maximizada == QLatin1String("1") ||
                           maximizada.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0);

    // The normal rectangle first, then the state: a maximised window goes back to
    // that rectangle when the user restores it.
    if (EhMaximizada()) a->showNormal();
    const QRect atual = prvNormal.isValid() ? prvNormal : QRect(a->pos(), a->size());
    auto le = [&](const char* chave, int padrao) {
        QString v;
        LeIni(arq, secao, QString::fromLatin1(chave), v, QString::number(padrao));
        int n = 0;
        return TryStrToInt(v.trimmed(), n) ? n : padrao;
    };
    const int left = le("Left", atual.left()), top = le("Top", atual.top());
    int right = left + atual.width(), bottom = top + atual.height();
    if (BorderStyle == bsSizeable || BorderStyle == bsSizeToolWin) {
        right = le("Right", right);
        bottom = le("Bottom", bottom);
    }
    // A rectangle without area keeps the window's own size.
    QRect r(QPoint(left, top), right > left && bottom > top ? QSize(right - left, bottom - top) : atual.size());

    // A child must start inside the main window's area, where the user can reach
    // it; a window of its own on a monitor.
    QWidget* area = sub ? sub->parentWidget() : nullptr;
    const QPoint global = area ? area->mapToGlobal(r.topLeft()) : r.topLeft();
    const bool alcancavel = area && !area->rect().isEmpty() ? area->rect().contains(r.topLeft())
                                                            : QGuiApplication::screenAt(global) != nullptr;
    if (!alcancavel) r.moveTopLeft(QPoint(0, 0));

    a->move(r.topLeft());
    a->resize(r.size());
    prvNormal = r;
    AplicaPreferenciaPosicao();

    if (!maximiza) return;
    a->showMaximized();
    // Both keys agree again from here on.
    SalvaEstadoMdi();
}

void TfzForm::AplicaPreferenciaPosicao()
{
    const QString pref = PreferenciaWindowPosition();
    const bool mdi = EhMdiChild();
    const bool barra = BarraPrincipal == QLatin1String("ToolBar") || BarraPrincipal == QLatin1String("Ribbon");
    QWidget* a = Alvo();
    QPoint p = a->pos();
    const int largura = a->width();
    if (pref == QLatin1String("Top")) {
        if (mdi) p = QPoint((MainLargura - MainLarguraPainel - largura) / 2, 0);
        else {
            p.setX((MainLargura + MainLarguraPainel - largura) / 2);
            if (barra) p.setY(MainTopo);
        }
    } else if (pref == QLatin1String("LeftTop")) {
        if (mdi) p = QPoint(0, 0);
        else {
            p.setX(BarraPrincipal == QLatin1String("Ribbon") ? 0 : MainLarguraPainel);
            if (barra) p.setY(MainTopo);
        }
    } else {
        return;
    }
    a->move(p);
}

QList<ValorIni> TfzForm::ValoresPosicao() const
{
    const QString secao = SecaoPosicao();
    const QRect r = prvNormal.isValid() ? prvNormal : QRect(Alvo()->pos(), Alvo()->size());
    QList<ValorIni> v{{secao, QStringLiteral("Maximized"), EhMaximizada() ? QStringLiteral("1") : QStringLiteral("0")},
                      {secao, QStringLiteral("Left"), QString::number(r.left())},
                      {secao, QStringLiteral("Top"), QString::number(r.top())}};
    if (BorderStyle == bsSizeable || BorderStyle == bsSizeToolWin) {
        v.append({secao, QStringLiteral("Right"), QString::number(r.left() + r.width())});
        v.append({secao, QStringLiteral("Bottom"), QString::number(r.top() + r.height())});
    }
    v.append({secao, QStringLiteral("Saved"), QStringLiteral("1")});
    return v;
}

QList<ValorIni> TfzForm::ValoresEstadoMdi() const
{
    if (FormStyle == fsNormal || BorderStyle == bsDialog) return {};
    return {{kEstadoPadrao, QStringLiteral("WindowState"),
             EhMaximizada() ? QStringLiteral("wsMaximized") : QStringLiteral("wsNormal")}};
}

void TfzForm::GravaPosicao(const QList<ValorIni>& valores)
{
    const QString arq = ArquivoPosicoes();
    QString motivo;
    if (!GravaIniVarios(arq, valores, &motivo))
        plat::seam().Mensagem({plat::TipoDialogo::Erro, {}, TextoFalhaGravacao(arq, motivo), plat::mbOK, plat::mbOK});
}

void TfzForm::SalvaPosicao() { GravaPosicao(ValoresPosicao()); }

void TfzForm::SalvaEstadoMdi()
{
    // Written on every resize: unchanged, the file is not touched.
    if (const QList<ValorIni> v = ValoresEstadoMdi(); !v.isEmpty()) GravaIniVarios(ArquivoPosicoes(), v);
}

// ---------------------------------------------------------------- column widths

void TfzForm::CarregaLargurasColunas()
{
    if (PastaPerfis.isEmpty()) return;
    const QString pasta = IncluiBarra(PastaPerfis);
    auto aplica = [&](QAbstractItemView* v, bool grade) {
        QHeaderView* h = Cabecalho(v);
        if (!h) return;
        QList<int>& projeto = prvLargurasProjeto[v->objectName()];
        for (int i = projeto.size(); i < h->count(); ++i) projeto << h->sectionSize(i);

        QFile f(pasta + objectName() + v->objectName() + QStringLiteral(".txt"));
        if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return;
        const QString linha = QString::fromUtf8(f.readLine()).trimmed();
        for (int i = 0; i < h->count(); ++i) {
            QString campo = ExtraiCampo(linha, i + 1, QStringLiteral(";")).trimmed();
            if (campo.isEmpty()) campo = QStringLiteral("160");
            int largura = 0;
            const bool numero = TryStrToInt(campo, largura);
            if (grade) {
                if (numero && largura == -1) {
                    h->setSectionHidden(i, true);
                    continue;
                }
                h->setSectionHidden(i, false);
                h->resizeSection(i, numero && largura >= 0 ? largura : projeto.value(i));
            } else if (!numero) {
                h->resizeSection(i, projeto.value(i));
            } else if (largura < 0) {
                // -1 and -2 size a list column to its contents, as list views do.
                static_cast<QTreeView*>(v)->resizeColumnToContents(i);
            } else {
                h->resizeSection(i, largura);
            }
        }
    };
    for (QTableView* v : Visoes<QTableView>(this)) aplica(v, true);
    for (QTreeView* v : Visoes<QTreeView>(this)) aplica(v, false);
}

void TfzForm::SalvaLargurasColunas()
{
    if (PastaPerfis.isEmpty()) return;
    const QString pasta = IncluiBarra(PastaPerfis);
    QDir().mkpath(pasta);
    auto grava = [&](QAbstractItemView* v, bool grade) {
        QHeaderView* h = Cabecalho(v);
        if (!h) return;
        QStringList larguras;
        for (int i = 0; i < h->count(); ++i)
            larguras << QString::number(grade && h->isSectionHidden(i) ? -1 : h->sectionSize(i));
        QFile f(pasta + objectName() + v->objectName() + QStringLiteral(".txt"));
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
            f.write(larguras.join(u';').toUtf8() + '\n');
    };
    for (QTableView* v : Visoes<QTableView>(this)) grava(v, true);
    for (QTreeView* v : Visoes<QTreeView>(this)) grava(v, false);
}

// ---------------------------------------------------------------- messages and validation

void TfzForm::ExibeMensagem(const QString& formato, const QVariantList& args)
{
    const QString texto = Formata(formato, args);
    plat::seam().Bipe();
    plat::seam().Mensagem({plat::TipoDialogo::Personalizado, {}, texto, plat::mbOK, plat::mbOK});
}

bool TfzForm::DataValidate(QWidget* controle)
{
    const Tipo tipo = TipoControle(controle);
    if (tipo == Tipo::Nenhum) return true;

    const QString hint = Hint(controle);
    const QString sep = QStringLiteral(";");
    QString rotulo = ExtraiCampo(hint, 1, sep);
    QString requisito = ExtraiCampo(hint, 2, sep).toUpper();
    QString documento = ExtraiCampo(hint, 3, sep).toUpper();

    int tag = Tag(controle);
    if (tag == -91) tag = -1;
    if (tag == -92) tag = -2;
    if (tag == -1 || tag == -2) {
        rotulo = EhDataAware(controle) ? RotuloCampo(controle) : controle->objectName();
        requisito = tag == -1 ? QStringLiteral("OBRIGATÓRIO") : QStringLiteral("OPCIONAL");
        if (tipo == Tipo::Edit) {
            const QString h = hint.toUpper();
            if (h.contains(QStringLiteral("CPF"))) documento = QStringLiteral("CPF");
            else if (h.contains(QStringLiteral("CNPJ"))) documento = QStringLiteral("CNPJ");
        }
    }
    const bool obrigatorio = requisito == QStringLiteral("OBRIGATÓRIO");
    const QString texto = TextoControle(controle);
    const QString invalido = QStringLiteral("O campo \"%s\" não contém valor válido!");
    const QString vazio = QStringLiteral("O campo \"%s\" deve conter valor!");

    QString mensagem;
    switch (tipo) {
    case Tipo::Edit:
        if ((!texto.isEmpty() || obrigatorio) && !DocumentoValido(documento, texto))
            mensagem = invalido;
        else if (texto.isEmpty() && obrigatorio)
            mensagem = vazio;
        break;
    case Tipo::Combo:
        if (texto.isEmpty() && obrigatorio) {
            mensagem = vazio;
        } else {
            auto* c = static_cast<QComboBox*>(controle);
            if (c->findText(texto, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0) mensagem = invalido;
        }
        break;
    case Tipo::DataHora:
    case Tipo::Memo:
        if (texto.isEmpty() && obrigatorio) mensagem = vazio;
        break;
    case Tipo::Nenhum:
        break;
    }
    if (auto* b = qobject_cast<TbsEdit*>(controle); mensagem.isEmpty() && b)
        mensagem = b->TextoRecusado().replace(u'%', QStringLiteral("%%"));
    if (mensagem.isEmpty() && tipo == Tipo::Edit && NumeroNegativo(controle, nullptr)) mensagem = invalido;
    if (mensagem.isEmpty() && (tipo == Tipo::Edit || tipo == Tipo::DataHora)) {
        const QDate data = DataDoControle(controle, nullptr);
        if (!data.isNull() && !DataAceitaNoControle(controle, data))
            mensagem = invalido + u' ' + TextoDatasAceitas();
    }
    if (mensagem.isEmpty()) return true;
    ExibeMensagem(mensagem, {rotulo});
    if (controle->isVisible() && controle->isEnabled() && controle->focusPolicy() != Qt::NoFocus)
        controle->setFocus();
    return false;
}

// ---------------------------------------------------------------- TfzFormBar

TfzFormBar::TfzFormBar(QWidget* parent) : TfzForm(parent)
{
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);
    RzToolBar = new TBarraJanela(this);
    RzToolBar->setObjectName(QStringLiteral("RzToolBar"));
    RzToolBar->setFixedHeight(29);
    RzToolBar->setMovable(false);
    RzToolBar->setIconSize(QSize(16, 16));
    RzToolBar->setStyleSheet(QStringLiteral(
        "QToolBar#RzToolBar { border: none; border-top: 2px groove palette(mid);"
        " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 palette(light), stop:1 palette(button));"
        " spacing: 2px; padding: 1px 3px; }"));
    btnClose = new QToolButton(RzToolBar);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    btnClose->setIcon(ImagemBarra(0));
    btnClose->setAutoRaise(true);
    DefineHint(btnClose, QStringLiteral("Sair"));
    btnClose->setToolTip(QStringLiteral("Sair"));
    RzToolBar->addWidget(btnClose);
    connect(btnClose, &QToolButton::clicked, this, [this] { btnCloseClick(); });
    lay->addWidget(RzToolBar);
    Corpo = new QWidget(this);
    Corpo->setObjectName(QStringLiteral("Corpo"));
    lay->addWidget(Corpo, 1);
}

void TfzFormBar::FormCreate()
{
    TfzForm::FormCreate();
    RzToolBar->setVisible(RzToolBar->actions().size() > 1);
    static_cast<TBarraJanela*>(RzToolBar)->Acompanha = true;
}

void TfzFormBar::btnCloseClick() { Close(); }
