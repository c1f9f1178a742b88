/*
 * Registers one entry and exit pair for the 12x36 scale. Picking an example or the stored shift
 * fills the two edits, Calcula checks the daily hours and shows the weekly load, and saving hands
 * the pair and the weekly total to GravaJornada1236. The rules and the arithmetic come from free
 * functions; the window moves text between them and the edits. While a save takes the focus off
 * the active control, prvGravando keeps the exit handler from running the same check twice.
 */
#include "registers/tabelas/uregistrarjornada1236.h"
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
#include <QVBoxLayout>

TfRegistrarJornada1236::TfRegistrarJornada1236(QWidget* dono)
    : TfJanelaJornada(QStringLiteral("fRegistrarJornada1236"), QStringLiteral("Registrar Jornada (12x36)"), dono)
{
    QVBoxLayout* corpo = LayoutJornada;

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
    CriaCargaHoraria();
    horario->addRow(QStringLiteral("Entrada"), edEntrada);
    horario->addRow(QStringLiteral("Saída"), edSaida);
    horario->addRow(QStringLiteral("Carga Horária Semanal"), edCargaHoraria);
    horario->addRow(QString(), btnCalcularCargaHoraria);
    meio->addLayout(horario);

    QButtonGroup* grupo = CriaExemplos(QStringLiteral("Exemplos de Jornada"));
    auto* exemplos = new QGridLayout(grpExemplos);
    exemplos->addWidget(rbJornadaAtual, 0, 0);
    // Row 0 belongs to the current-shift button, so the examples start at row 1: n = 6 lands in
    // row 6, column 0, and n = 7 in row 1, column 1. rbExemplo has 12 places, so kExemplos1236
    // must not exceed that.
    for (int n = 1; n <= kExemplos1236; ++n) {
        auto* rb = new QRadioButton(LegendaExemplo1236(n), grpExemplos);
        rb->setObjectName(QStringLiteral("rbExemplo%1").arg(n));
        // The number travels with the button, so one handler can serve the whole group;
        // rbJornadaAtual has none and is told apart by its pointer.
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

void TfRegistrarJornada1236::rbExemplo1Click(QRadioButton* origem)
{
    // The cast in the connection gives null for a button that is not a radio button.
    if (!origem) return;
    if (origem == rbJornadaAtual) {
        MostraJornadaAtual();
        return;
    }
    const THorario1236 h = Exemplo1236(origem->property("Exemplo").toInt());
    edEntrada->setText(h.Entrada);
    edSaida->setText(h.Saida);
    // Without this the weekly load would still show the figure of the previous shift.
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
    // Raised only around the release: taking the focus from edSaida fires its exit handler, which
    // would show the daily-hours message ahead of the checks below.
    prvGravando = true;
    LiberaControleAtivo(this, nullptr);
    prvGravando = false;
    // An edit of this window that still has the focus after the release ends the save here, with
    // nothing written.
    if (auto* e = qobject_cast<TbsEdit*>(QApplication::focusWidget()); e && isAncestorOf(e)) return;
    // Comes before Calcula, so an incompatible pair gets this message and not the daily-hours one.
    // The focus goes to the entry when it is blank, otherwise to the exit.
    if (!EntradaSaidaCompativeis(edEntrada->text(), edSaida->text())) {
        ExibeMensagem(QStringLiteral("Entrada/Saída incompatíveis!"));
        (edEntrada->text().trimmed().isEmpty() ? edEntrada : edSaida)->setFocus();
        return;
    }
    if (!Calcula()) return;
    // Worked out again from the times, since edCargaHoraria holds text formatted for display.
    const double total = CargaHorariaSemanal1236(CargaHorariaDiaria1236(edEntrada->text(), edSaida->text()));
    GravaJornada1236(*fdm, edMatricula->text(), edEntrada->text().trimmed(), edSaida->text().trimmed(), total);
    // Reached only when the write returns: an exception from it skips this and the success
    // message.
    GuardaHorariosGravados();
    ExibeMensagem(QStringLiteral("Operação concluída!"));
}

// ---------------------------------------------------------------- private

void TfRegistrarJornada1236::MostraJornadaAtual()
{
    // Both times are read under weekday 0, entry in column 1 and exit in column 2.
    const QString dia = NomeDiaJornada(0);
    edEntrada->setText(LeHorarioJornada(*fdm, edMatricula->text(), dia, 1));
    edSaida->setText(LeHorarioJornada(*fdm, edMatricula->text(), dia, 2));
    // Shown as a fixed figure without calling Calcula, so displaying a stored shift runs no hours
    // check.
    edCargaHoraria->setText(QStringLiteral("36"));
}

QStringList TfRegistrarJornada1236::HorariosDigitados() const
{
    return {edEntrada->text().trimmed(), edSaida->text().trimmed()};
}

bool TfRegistrarJornada1236::Calcula()
{
    // An empty text means the shift passed. On an error the weekly load keeps its earlier text.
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
