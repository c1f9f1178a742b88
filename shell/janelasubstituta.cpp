#include "registrojanelas.h"
#include <QLabel>
#include <QVBoxLayout>

QWidget* CriaJanelaSubstituta(const FabricaJanela& f, QWidget* dono)
{
    auto* w = new QWidget(dono);
    w->setObjectName(f.Nome);
    w->setWindowTitle(f.Titulo);
    w->setProperty("HelpContext", f.ContextoAjuda);
    // Closing it also deletes it, so no pointer to it may be kept past that.
    w->setAttribute(Qt::WA_DeleteOnClose);
    auto* lay = new QVBoxLayout(w);
    auto* aviso = new QLabel(QStringLiteral("Esta janela ainda não está disponível nesta versão."), w);
    aviso->setObjectName(QStringLiteral("lbIndisponivel"));
    aviso->setAlignment(Qt::AlignCenter);
    lay->addWidget(aviso);
    w->resize(520, 360);
    return w;
}
