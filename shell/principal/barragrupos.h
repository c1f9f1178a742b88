#pragma once
#include <QList>
#include <QScrollArea>
#include <QWidget>

class QAction;
class QToolButton;
class QVBoxLayout;

// The caption an item of the bar draws at its width: whole when it fits, else
// ending in "…".
QString LegendaDesenhada(const QToolButton* item);

// A side bar of collapsible groups, each a caption over a column of actions.
class TGrupoBarra : public QWidget {
    Q_OBJECT
public:
    TGrupoBarra(const QString& nome, const QString& legenda, QWidget* pai = nullptr);
    void AdicionaAcao(QAction* acao);
    QList<QToolButton*> Itens() const { return prvItens; }
    bool Aberto() const { return prvAberto; }
    void DefineAberto(bool aberto);
    QToolButton* Cabecalho() const { return prvCabecalho; }
    // The width that shows every item's caption whole, indent included.
    int LarguraLegendasInteiras() const;

signals:
    void AbertoMudou(bool aberto);

protected:
    bool event(QEvent* e) override;

private:
    QToolButton* prvCabecalho;
    QWidget* prvCorpo;
    QVBoxLayout* prvItensLayout;
    QList<QToolButton*> prvItens;
    bool prvAberto = true;
};

class TBarraGrupos : public QScrollArea {
    Q_OBJECT
public:
    explicit TBarraGrupos(QWidget* pai = nullptr);
    TGrupoBarra* AdicionaGrupo(const QString& nome, const QString& legenda);
    QList<TGrupoBarra*> Grupos() const { return prvGrupos; }
    // The bar's width that shows every caption whole beside the scroll bar, in the
    // style and fonts of the moment.
    int LarguraLegendasInteiras() const;

signals:
    // The style or the fonts changed: the width above with them.
    void MedidasMudaram();

protected:
    void changeEvent(QEvent* e) override;

private:
    QVBoxLayout* prvLayout;
    QList<TGrupoBarra*> prvGrupos;
};
