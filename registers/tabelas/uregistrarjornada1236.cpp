#include "registers/tabelas/uregistrarjornada1236.h"
#include "registers/janelas/controlesjanela.h"
#include "registers/calculos/registrojornada.h"
#include "registers/dados/registrojornada_banco.h"
#include "shell/controles/bsedit.h"
#include "shell/janelas/validacaojanela.h"
#include "core/base/dialogos.h"
#include "core/dac/udac.h"
#include <QApplication>
#include <QButtonGroup>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

TfRegistrarJornada1236::TfRegistrarJornada1236(QWidget* dono) : TfzFormBar(dono)
{
    setObjectName(QStringLiteral("fRegistrarJornada1236"));
    FormStyle = fsNormal;
    BorderStyle = bsDialog;

    btnGravar = AdicionaBotaoBarra(RzToolBar, QStringLiteral("btnGravar"), QStringLiteral("Gravar"), 5);
    btnExcluir = AdicionaBotaoBarra(RzToolBar, QStringLiteral("btnExcluir"), QStringLiteral("Excluir"), 4);
    connect(btnGravar, &QToolButton::clicked, this, [this] { btnGravarClick(); });
    connect(btnExcluir, &QToolButton::clicked, this, [this] { btnExcluirClick(); });

    auto* corpo = new QVBoxLayout(Corpo);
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
    corpo->addLayout(empregado);

    auto* meio = new QHBoxLayout;
    auto* horario = new QFormLayout;
    edEntrada = new TbsEdit(Corpo);
    edEntrada->setObjectName(QStringLiteral("edEntrada"));
    edSaida = new TbsEdit(Corpo);
    edSaida->setObjectName(QStringLiteral("edSaida"));
    for (TbsEdit* e : {edEntrada, edSaida}) {
        e->SetEditType(TbsEdit::etTime);
        e->SetEditAlign(TbsEdit::eaCenter);
        e->setMaximumWidth(70);
    }
    connect(edSaida, &TbsEdit::OnExit, this, [this] { edSaidaExit(); });
    edCargaHoraria = new QLineEdit(Corpo);
    edCargaHoraria->setObjectName(QStringLiteral("edCargaHoraria"));
    edCargaHoraria->setReadOnly(true);
    edCargaHoraria->setAlignment(Qt::AlignRight);
    edCargaHoraria->setMaximumWidth(90);
    btnCalcularCargaHoraria = new QPushButton(QStringLiteral("Calcular Carga Horária"), Corpo);
    btnCalcularCargaHoraria->setObjectName(QStringLiteral("btnCalcularCargaHoraria"));
    connect(btnCalcularCargaHoraria, &QPushButton::clicked, this, [this] { btnCalcularCargaHorariaClick(); });
    horario->addRow(QStringLiteral("Entrada"), edEntrada);
    horario->addRow(QStringLiteral("Saída"), edSaida);
    horario->addRow(QStringLiteral("Carga Horária Semanal"), edCargaHoraria);
    horario->addRow(QString(), btnCalcularCargaHoraria);
    meio->addLayout(horario);

    grpExemplos = new QGroupBox(QStringLiteral("Exemplos de Jornada"), Corpo);
    grpExemplos->setObjectName(QStringLiteral("grpExemplos"));
    auto* exemplos = new QGridLayout(grpExemplos);
    auto* grupo = new QButtonGroup(this);
    rbJornadaAtual = new QRadioButton(QStringLiteral("Jornada atual"), grpExemplos);
    rbJornadaAtual->setObjectName(QStringLiteral("rbJornadaAtual"));
    rbJornadaAtual->setChecked(true);
    grupo->addButton(rbJornadaAtual);
    exemplos->addWidget(rbJornadaAtual, 0, 0);
    for (int n = 1; n <= kExemplos1236; ++n) {
        auto* rb = new QRadioButton(LegendaExemplo1236(n), grpExemplos);
        rb->setObjectName(QStringLiteral("rbExemplo%1").arg(n));
        rb->setProperty("Exemplo", n);
        grupo->addButton(rb);
        // Day shifts on the left, night shifts on the right.
        exemplos->addWidget(rb, 1 + (n - 1) % 6, (n - 1) / 6);
        rbExemplo[n - 1] = rb;
    }
    connect(grupo, &QButtonGroup::buttonClicked, this,
            [this](QAbstractButton* b) { rbExemplo1Click(qobject_cast<QRadioButton*>(b)); });
    meio->addWidget(grpExemplos);
    corpo->addLayout(meio);
    corpo->addStretch();
}

// ---------------------------------------------------------------- handlers

void TfRegistrarJornada1236::FormCreate()
{
    TfzFormBar::FormCreate();
    setWindowTitle(QStringLiteral("Registrar Jornada (12x36)"));
    fdm = new TfDAC(this);
}

void TfRegistrarJornada1236::FormShow()
{
    TfzFormBar::FormShow();
    CarregaJornada();
}

void TfRegistrarJornada1236::rbExemplo1Click(QRadioButton* origem)
{
    if (!origem) return;
    if (origem == rbJornadaAtual) {
        CarregaJornada();
        return;
    }
    const THorario1236 h = Exemplo1236(origem->property("Exemplo").toInt());
    edEntrada->setText(h.Entrada);
    edSaida->setText(h.Saida);
    Calcula();
}

void TfRegistrarJornada1236::btnCalcularCargaHorariaClick() { Calcula(); }

void TfRegistrarJornada1236::edSaidaExit()
{
    // Leaving the exit to save: the save checks the hours itself, once.
    if (!prvGravando) Calcula();
}

void TfRegistrarJornada1236::btnGravarClick()
{
    prvGravando = true;
    LiberaControleAtivo(this, nullptr);
    prvGravando = false;
    if (auto* e = qobject_cast<TbsEdit*>(QApplication::focusWidget()); e && isAncestorOf(e)) return;
    if (!EntradaSaidaCompativeis(edEntrada->text(), edSaida->text())) {
        ExibeMensagem(QStringLiteral("Entrada/Saída incompatíveis!"));
        (edEntrada->text().trimmed().isEmpty() ? edEntrada : edSaida)->setFocus();
        return;
    }
    if (!Calcula()) return;
    const double total = CargaHorariaSemanal1236(CargaHorariaDiaria1236(edEntrada->text(), edSaida->text()));
    GravaJornada1236(*fdm, edMatricula->text(), edEntrada->text().trimmed(), edSaida->text().trimmed(), total);
    ExibeMensagem(QStringLiteral("Operação concluída!"));
}

void TfRegistrarJornada1236::btnExcluirClick()
{
    if (!Confirma(QStringLiteral("Confirma a exclusão?"), QStringLiteral("YES"))) return;
    ExcluiJornada(*fdm, edMatricula->text());
    CarregaJornada();
}

// ---------------------------------------------------------------- private

void TfRegistrarJornada1236::CarregaJornada()
{
    const QString dia = NomeDiaJornada(0);
    edEntrada->setText(LeHorarioJornada(*fdm, edMatricula->text(), dia, 1));
    edSaida->setText(LeHorarioJornada(*fdm, edMatricula->text(), dia, 2));
    edCargaHoraria->setText(QStringLiteral("36"));
}

bool TfRegistrarJornada1236::Calcula()
{
    const QString erro = VerificaCargaDiaria1236(edEntrada->text(), edSaida->text());
    if (!erro.isEmpty()) {
        ExibeMensagem(erro);
        edEntrada->setFocus();
        return false;
    }
    const double diaria = CargaHorariaDiaria1236(edEntrada->text(), edSaida->text());
    edCargaHoraria->setText(TextoCargaHoraria(CargaHorariaSemanal1236(diaria)));
    return true;
}
