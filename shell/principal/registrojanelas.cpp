/*
 * Keeps the table of window entries by name and, beside it, one self-emptying reference per window
 * name. Libraries add or complete entries; CriaJanela looks one up, builds the window with its
 * factory or a substitute and stores it in the reference, where Janela finds it again. Modal
 * windows then go through ExibeModal, which uses the replaceable presenter when one is set.
 */
#include "registrojanelas.h"
#include "shell/janelas/uzform.h"
#include "core/base/global.h"
#include "platform/excecao.h"
#include "platform/seam.h"
#include <QDialog>
#include <QEvent>
#include <QEventLoop>
#include <map>
#include <vector>

namespace {

// Built on first use, so entries can be registered before main starts, whatever the order in which
// static objects are initialised.
std::vector<FabricaJanela>& Fabricas()
{
    static std::vector<FabricaJanela> v;
    return v;
}

std::map<QString, QPointer<QWidget>>& Referencias()
{
    static std::map<QString, QPointer<QWidget>> m;
    return m;
}

ExibidorModal& Exibidor()
{
    static ExibidorModal f;
    return f;
}

// Ends a local loop when the watched window hides or goes away.
class FimModal : public QObject {
public:
    FimModal(QWidget* w, QEventLoop* laco) : prvLaco(laco) { w->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* e) override
    {
        // Only watches: returning false lets the event go on to the window.
        if (e->type() == QEvent::Hide || e->type() == QEvent::Destroy) prvLaco->quit();
        return false;
    }
private:
    QEventLoop* prvLaco;
};

int ExibeModalPadrao(QWidget* janela)
{
    if (auto* f = qobject_cast<TfzForm*>(janela)) return f->ShowModal();
    if (auto* d = qobject_cast<QDialog*>(janela)) return d->exec();
    QPointer<QWidget> w(janela);
    w->setWindowFlag(Qt::Dialog, true);
    w->setWindowModality(Qt::ApplicationModal);
    QEventLoop laco;
    FimModal fim(w, &laco);
    QObject::connect(w, &QObject::destroyed, &laco, &QEventLoop::quit);
    w->show();
    // A window may hide or delete itself inside show(). The hide event has then already passed,
    // and a loop started now would have nothing left to end it.
    if (w && w->isVisible()) laco.exec(QEventLoop::DialogExec);
    return w ? w->property("ModalResult").toInt() : plat::mrNone;
}

} // namespace

void RegistraJanela(FabricaJanela f)
{
    for (auto& e : Fabricas())
        if (e.Nome == f.Nome) {
            e = std::move(f);
            return;
        }
    Fabricas().push_back(std::move(f));
}

void ImplementaJanela(const QString& nome, const QString& classe,
                      std::function<QWidget*(QWidget* dono)> cria)
{
    const FabricaJanela* existente = ProcuraJanela(nome);
    if (!existente)
        throw Exception(QStringLiteral("Janela não registrada: %1").arg(nome));
    // A copy, because RegistraJanela overwrites the very entry that existente points to.
    FabricaJanela f = *existente;
    f.Classe = classe;
    f.Cria = std::move(cria);
    RegistraJanela(std::move(f));
}

// The pointer goes into a vector: it holds only until the next new entry, which may move all the
// others.
const FabricaJanela* ProcuraJanela(const QString& nome)
{
    for (const auto& e : Fabricas())
        if (e.Nome == nome) return &e;
    return nullptr;
}

QStringList JanelasRegistradas()
{
    QStringList r;
    for (const auto& e : Fabricas()) r << e.Nome;
    return r;
}

QPointer<QWidget>& ReferenciaJanela(const QString& nome) { return Referencias()[nome]; }

QWidget* Janela(const QString& nome)
{
    auto it = Referencias().find(nome);
    return it == Referencias().end() ? nullptr : it->second.data();
}

QWidget* CriaJanela(const QString& nome, QWidget* dono)
{
    const FabricaJanela* f = ProcuraJanela(nome);
    if (!f) throw Exception(QStringLiteral("Janela \"%1\" não disponível!").arg(nome));
    // The factory may replace the entry (a library registering late); keep a copy.
    const FabricaJanela copia = *f;
    QWidget* w = copia.Cria ? copia.Cria(dono) : CriaJanelaSubstituta(copia, dono);
    if (w && w->objectName().isEmpty()) w->setObjectName(copia.Nome);
    // A window whose class names no help page answers F1 with the page of its entry.
    if (auto* z = qobject_cast<TfzForm*>(w); z && z->HelpContext == 0) z->HelpContext = copia.ContextoAjuda;
    ReferenciaJanela(nome) = w;
    return w;
}

void DefineExibidorModal(ExibidorModal f) { Exibidor() = std::move(f); }

int ExibeModal(QWidget* janela)
{
    if (!janela) return plat::mrNone;
    return Exibidor() ? Exibidor()(janela) : ExibeModalPadrao(janela);
}

int ExibeJanelaModal(const QString& nome, QWidget* dono, bool defineAjuda)
{
    // Both values are read before the window is created, as its factory may register entries and
    // leave f pointing nowhere.
    const FabricaJanela* f = ProcuraJanela(nome);
    const int contexto = f ? f->ContextoAjuda : 0;
    const bool mantida = f && f->Exibicao == ExibicaoJanela::ModalMantida;
    QPointer<QWidget> w = CriaJanela(nome, dono);
    if (defineAjuda) HelpContextPadrao = contexto;
    if (mantida) return ExibeModal(w);

    // Its destructor runs after the modal result has been taken, and also when an exception leaves
    // ExibeModal. If the window has already deleted itself, w is null and the delete does nothing.
    struct Libera {
        QPointer<QWidget>& w;
        QString nome;
        ~Libera()
        {
            delete w.data();
            ReferenciaJanela(nome) = nullptr;
        }
    } libera{w, nome};
    return ExibeModal(w);
}
