#include "registers/janelas/controlesjanela.h"
#include "shell/janelas/consultajanela.h"
#include "shell/janelas/uzform.h"
#include "shell/controles/bsedit.h"
#include "core/base/datahora.h"
#include "registers/janelas/editbotao.h"
#include "shell/controles/propriedades.h"
#include <QApplication>
#include <QHBoxLayout>
#include <QCalendarWidget>
#include <QFrame>
#include <QKeyEvent>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>
#include <QLineEdit>
#include <QToolBar>
#include <QToolButton>

TSpinEditVazio::TSpinEditVazio(int minimo, int maximo, QWidget* parent) : TbsSpinEdit(parent), prvMinimo(minimo)
{
    setRange(0, maximo);
    setValue(0);
}

QValidator::State TSpinEditVazio::validate(QString& texto, int&) const
{
    const QString t = texto.trimmed();
    if (t.isEmpty()) return QValidator::Acceptable;
    for (QChar c : t)
        if (!(c.isDigit() && c.unicode() < 128)) return QValidator::Invalid;
    bool ok;
    const int v = t.toInt(&ok);
    if (ok && v >= prvMinimo && v <= maximum()) return QValidator::Acceptable;
    // Still being typed ("20" of a year), or beyond a limit and refused on leaving.
    return t.size() <= 9 ? QValidator::Intermediate : QValidator::Invalid;
}

int TSpinEditVazio::valueFromText(const QString& texto) const
{
    const QString t = texto.trimmed();
    return t.isEmpty() ? 0 : t.toInt();
}

QString TSpinEditVazio::textFromValue(int valor) const { return valor == 0 ? QString() : QString::number(valor); }

void TSpinEditVazio::stepBy(int passos)
{
    if (value() == 0) setValue(prvMinimo);
    else setValue(qBound(prvMinimo, value() + passos * singleStep(), maximum()));
    ValorAceito();
    selectAll();
}

QAbstractSpinBox::StepEnabled TSpinEditVazio::stepEnabled() const
{
    if (isReadOnly()) return StepNone;
    if (value() == 0) return StepUpEnabled | StepDownEnabled;
    StepEnabled r = StepNone;
    if (value() < maximum()) r |= StepUpEnabled;
    if (value() > prvMinimo) r |= StepDownEnabled;
    return r;
}

void TSpinEditVazio::keyPressEvent(QKeyEvent* e)
{
    if (EnterAsTab && (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && e->modifiers() == Qt::NoModifier) {
        e->accept();
        focusNextChild();
        return;
    }
    TbsSpinEdit::keyPressEvent(e);
}

QToolButton* AdicionaBotaoBarra(QToolBar* barra, const QString& nome, const QString& texto, int imagem)
{
    TConsultaJanela::RegistraImagens();
    auto* b = new QToolButton(barra);
    b->setObjectName(nome);
    b->setText(texto);
    b->setIcon(TfzForm::ImagemBarra(imagem));
    b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    b->setAutoRaise(true);
    barra->addWidget(b);
    return b;
}

QToolButton* CriaBotaoCalendario(QWidget* pai, TbsEdit* edit, std::function<void(const QDate&)> escolhe)
{
    auto* b = new QToolButton(pai);
    b->setObjectName(edit->objectName() + QStringLiteral("Calendario"));
    b->setArrowType(Qt::DownArrow);
    b->setFocusPolicy(Qt::NoFocus);
    QObject::connect(b, &QToolButton::clicked, edit, [b, edit, escolhe] {
        if (edit->isReadOnly() || !edit->isEnabled()) return;
        auto* popup = new QFrame(b, Qt::Popup);
        popup->setAttribute(Qt::WA_DeleteOnClose);
        popup->setFrameShape(QFrame::StyledPanel);
        auto* lay = new QVBoxLayout(popup);
        auto* cal = new QCalendarWidget(popup);
        cal->setGridVisible(true);
        cal->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
        cal->setLocale(QLocale(QLocale::Portuguese, QLocale::Brazil));
        TDateTime atual;
        if (TryStrToDate(edit->text(), atual)) cal->setSelectedDate(ParaQDate(atual));
        auto* hoje = new QPushButton(QStringLiteral("Hoje"), popup);
        lay->addWidget(cal);
        lay->addWidget(hoje);
        auto escolhido = [popup, escolhe](const QDate& d) {
            popup->close();
            if (escolhe) escolhe(d);
        };
        QObject::connect(cal, &QCalendarWidget::clicked, popup, escolhido);
        QObject::connect(cal, &QCalendarWidget::activated, popup, escolhido);
        QObject::connect(hoje, &QPushButton::clicked, popup, [escolhido] { escolhido(ParaQDate(Date())); });
        popup->move(edit->mapToGlobal(QPoint(0, edit->height())));
        popup->show();
    });
    return b;
}

TEntradaMatricula CriaEntradaMatricula(QWidget* janela, QWidget* pai, std::function<void()> pesquisa,
                                       std::function<void(bool adiante)> saida)
{
    TEntradaMatricula e;
    e.matricula = new TEditBotao(pai);
    e.matricula->setObjectName(QStringLiteral("edMatricula"));
    e.matricula->setMaximumWidth(100);
    DefineHint(e.matricula, QStringLiteral("Matrícula;Obrigatório"));
    QObject::connect(e.matricula, &TEditBotao::OnButtonClick, janela, std::move(pesquisa));
    TEditBotao* matricula = e.matricula;
    QObject::connect(e.matricula, &TEditBotao::OnExit, janela, [janela, matricula, saida = std::move(saida)] {
        QWidget* foco = QApplication::focusWidget();
        if (foco && foco != matricula && janela->isAncestorOf(foco)) saida(matricula->SaiuAdiante());
    });
    e.nome = new QLineEdit(pai);
    e.nome->setObjectName(QStringLiteral("edNoEmpregado"));
    e.nome->setReadOnly(true);
    e.nome->setFocusPolicy(Qt::NoFocus);
    e.linha = new QHBoxLayout;
    e.linha->addWidget(e.matricula);
    e.linha->addWidget(e.nome, 1);
    return e;
}
