/*
 * Common part of the working-hours windows: it builds the save and delete buttons and the
 * read-only employee row, and decides whether the window may close. Unsaved edits are found by
 * comparing the times now typed with prvHorariosGravados, a snapshot taken after each load.
 * Showing the window and deleting both reload the times first and then renew the snapshot.
 * FormCreate must run before a deletion, because it creates the data module the deletion uses.
 */
#include "registers/tabelas/janelajornada.h"
#include "registers/janelas/controlesjanela.h"
#include "registers/dados/registrojornada_banco.h"
#include "core/base/dialogos.h"
#include "core/dac/udac.h"
#include "platform/seam.h"
#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

TfJanelaJornada::TfJanelaJornada(const QString& nome, const QString& titulo, QWidget* dono)
    : TfzFormBar(dono), prvTitulo(titulo)
{
    setObjectName(nome);
    FormStyle = fsNormal;
    BorderStyle = bsDialog;

    btnGravar = AdicionaBotaoBarra(RzToolBar, QStringLiteral("btnGravar"), QStringLiteral("Gravar"), 5);
    btnExcluir = AdicionaBotaoBarra(RzToolBar, QStringLiteral("btnExcluir"), QStringLiteral("Excluir"), 4);
    connect(btnGravar, &QToolButton::clicked, this, [this] { btnGravarClick(); });
    connect(btnExcluir, &QToolButton::clicked, this, [this] { btnExcluirClick(); });

    // Installed on Corpo with the employee row first, so whatever is appended to LayoutJornada
    // later appears below it.
    LayoutJornada = new QVBoxLayout(Corpo);
    auto* empregado = new QHBoxLayout;
    edMatricula = new QLineEdit(Corpo);
    edMatricula->setObjectName(QStringLiteral("edMatricula"));
    edMatricula->setReadOnly(true);
    edMatricula->setMaximumWidth(80);
    edNome = new QLineEdit(Corpo);
    edNome->setObjectName(QStringLiteral("edNome"));
    edNome->setReadOnly(true);
    empregado->addWidget(new QLabel(QStringLiteral("Matrícula"), Corpo));
    empregado->addWidget(edMatricula);
    empregado->addWidget(new QLabel(QStringLiteral("Nome"), Corpo));
    empregado->addWidget(edNome, 1);
    LayoutJornada->addLayout(empregado);
}

// Creates the two controls under Corpo but puts them in no layout; the caller has to place them.
void TfJanelaJornada::CriaCargaHoraria()
{
    edCargaHoraria = new QLineEdit(Corpo);
    edCargaHoraria->setObjectName(QStringLiteral("edCargaHoraria"));
    edCargaHoraria->setReadOnly(true);
    edCargaHoraria->setAlignment(Qt::AlignRight);
    edCargaHoraria->setMaximumWidth(90);
    btnCalcularCargaHoraria = new QPushButton(QStringLiteral("Calcular Carga Horária"), Corpo);
    btnCalcularCargaHoraria->setObjectName(QStringLiteral("btnCalcularCargaHoraria"));
    connect(btnCalcularCargaHoraria, &QPushButton::clicked, this, [this] { btnCalcularCargaHorariaClick(); });
}

// The group box is likewise left for the caller to place. The returned group belongs to the
// window, and radio buttons added to it exclude one another, starting from "Jornada atual"
// checked.
QButtonGroup* TfJanelaJornada::CriaExemplos(const QString& titulo)
{
    grpExemplos = new QGroupBox(titulo, Corpo);
    grpExemplos->setObjectName(QStringLiteral("grpExemplos"));
    auto* grupo = new QButtonGroup(this);
    rbJornadaAtual = new QRadioButton(QStringLiteral("Jornada atual"), grpExemplos);
    rbJornadaAtual->setObjectName(QStringLiteral("rbJornadaAtual"));
    rbJornadaAtual->setChecked(true);
    grupo->addButton(rbJornadaAtual);
    return grupo;
}

// ---------------------------------------------------------------- handlers

void TfJanelaJornada::FormCreate()
{
    TfzFormBar::FormCreate();
    setWindowTitle(prvTitulo);
    fdm = new TfDAC(this);
}

// The snapshot has to follow the load; taken earlier, the loaded times themselves would count as
// edits on closing.
void TfJanelaJornada::FormShow()
{
    TfzFormBar::FormShow();
    MostraJornadaAtual();
    GuardaHorariosGravados();
}

// Saving alone does not permit closing: the typed times must also match the snapshot afterwards,
// so a successful save has to renew it.
bool TfJanelaJornada::FormCloseQuery()
{
    if (!TfzFormBar::FormCloseQuery()) return false;
    if (HorariosDigitados() == prvHorariosGravados) return true;
    const int r = PerguntaGravarAlteracoes();
    if (r == plat::mrNo) return true;
    // Any answer other than yes or no keeps the window open with nothing saved.
    if (r != plat::mrYes) return false;
    // A week the checks or the database refused keeps the window open, with its
    // message and the times as typed.
    return Executa([this] { btnGravarClick(); }) && HorariosDigitados() == prvHorariosGravados;
}

void TfJanelaJornada::GuardaHorariosGravados() { prvHorariosGravados = HorariosDigitados(); }

void TfJanelaJornada::btnExcluirClick()
{
    if (!Confirma(QStringLiteral("Confirma a exclusão?"), QStringLiteral("YES"))) return;
    ExcluiJornada(*fdm, edMatricula->text());
    MostraJornadaAtual();
    GuardaHorariosGravados();
}
