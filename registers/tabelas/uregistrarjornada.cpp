/*
 * Lays out the normal week as seven days of four times and moves them between the edits, the
 * examples and the stored schedule. Each edit carries its day's name as hint and its position, 1
 * to 4, as tag. JornadaDigitada and CarregaJornada find their way by these two, so they must stay
 * in step with the grid. A choice of example or of the current schedule fills the edits and then
 * recalculates the weekly hours. Gravar recalculates too, refuses too many hours or times that do
 * not fit, and only then writes.
 */
#include "registers/tabelas/uregistrarjornada.h"
#include "registers/dados/registrojornada_banco.h"
#include "shell/controles/bsedit.h"
#include "shell/controles/propriedades.h"
#include "shell/janelas/validacaojanela.h"
#include "core/base/dialogos.h"
#include "core/dac/udac.h"
#include <QApplication>
#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Weekday parts of the edit names, 0 Domingo .. 6 Sábado.
const char* const kNomesDias[7] = {"Domingo", "Segunda", "Terca", "Quarta", "Quinta", "Sexta", "Sabado"};
// In the order of the tags: index 0 is tag 1 (Entrada 1) and index 3 is tag 4 (Saída 2).
const char* const kPrefixos[4] = {"edE1", "edS1", "edE2", "edS2"};

// Turns an edit's hint back into its day number, or -1 when it names no day. The hint must stay
// exactly what NomeDiaJornada gives.
int DiaDoHint(const QWidget* e)
{
    for (int d = 0; d < 7; ++d)
        if (Hint(e) == NomeDiaJornada(d)) return d;
    return -1;
}

} // namespace

TfRegistrarJornada::TfRegistrarJornada(QWidget* dono)
    : TfJanelaJornada(QStringLiteral("fRegistrarJornada"), QStringLiteral("Registrar Jornada (Normal)"), dono)
{
    QVBoxLayout* corpo = LayoutJornada;

    auto* meio = new QHBoxLayout;
    auto* grade = new QGridLayout;
    const QStringList titulos = {QStringLiteral("Entrada 1"), QStringLiteral("Saída 1"), QStringLiteral("Entrada 2"),
                                 QStringLiteral("Saída 2")};
    for (int c = 0; c < 4; ++c) grade->addWidget(new QLabel(titulos[c], Corpo), 0, c + 1, Qt::AlignCenter);
    // Monday first on the screen, as the week is worked.
    for (int linha = 1; linha <= 7; ++linha) {
        // Rows 1 to 6 are Monday to Saturday, and row 7 gives 7 % 7 = 0, Sunday.
        const int dia = linha % 7;
        grade->addWidget(new QLabel(NomeDiaJornada(dia), Corpo), linha, 0);
        for (int c = 0; c < 4; ++c) {
            auto* e = new TbsEdit(Corpo);
            e->setObjectName(QLatin1String(kPrefixos[c]) + QLatin1String(kNomesDias[dia]));
            e->SetEditType(TbsEdit::etTime);
            e->SetEditAlign(TbsEdit::eaCenter);
            e->setMaximumWidth(70);
            DefineHint(e, NomeDiaJornada(dia));
            DefineTag(e, c + 1);
            edHorario[dia][c] = e;
            grade->addWidget(e, linha, c + 1);
        }
    }
    auto* esquerda = new QVBoxLayout;
    esquerda->addLayout(grade);
    esquerda->addStretch();
    meio->addLayout(esquerda);

    // Creates grpExemplos and rbJornadaAtual, which are null until then, so it must precede their
    // use below.
    QButtonGroup* grupo = CriaExemplos(QStringLiteral("Exemplos de jornada"));
    auto* exemplos = new QVBoxLayout(grpExemplos);
    exemplos->addWidget(rbJornadaAtual);
    const TExemploJornada tipos[2] = {TExemploJornada::Diurna, TExemploJornada::Noturna};
    for (int t = 0; t < 2; ++t) {
        auto* caixa = new QGroupBox(t == 0 ? QStringLiteral("Diurnas") : QStringLiteral("Noturnas"), grpExemplos);
        auto* lay = new QVBoxLayout(caixa);
        for (int n = 1; n <= kExemplosJornada; ++n) {
            const QString legenda = LegendaExemploJornada(tipos[t], n);
            auto* rb = new QRadioButton(legenda, caixa);
            // The name takes the two characters that follow the dash and space of the legend: with
            // "44" there, the first daytime example becomes rb1Diurno44.
            rb->setObjectName(QStringLiteral("rb%1%2%3")
                                  .arg(n)
                                  .arg(t == 0 ? QStringLiteral("Diurno") : QStringLiteral("Noturno"))
                                  .arg(legenda.mid(legenda.indexOf(u'-') + 2, 2)));
            // The shared click handler reads these two properties to know which example to fill
            // in.
            rb->setProperty("Exemplo", n);
            rb->setProperty("Noturno", t == 1);
            grupo->addButton(rb);
            lay->addWidget(rb);
            rbExemplo[t][n - 1] = rb;
        }
        exemplos->addWidget(caixa);
    }
    // One handler serves the whole group, "Jornada atual" included, whatever its name suggests.
    connect(grupo, &QButtonGroup::buttonClicked, this,
            [this](QAbstractButton* b) { rb1Diurno44Click(qobject_cast<QRadioButton*>(b)); });
    meio->addWidget(grpExemplos);
    corpo->addLayout(meio);

    auto* carga = new QHBoxLayout;
    CriaCargaHoraria();
    carga->addWidget(new QLabel(QStringLiteral("Carga Horária Semanal"), Corpo));
    carga->addWidget(edCargaHoraria);
    carga->addWidget(btnCalcularCargaHoraria);
    carga->addStretch();
    corpo->addLayout(carga);
}

TJornadaSemanal TfRegistrarJornada::JornadaDigitada() const
{
    TJornadaSemanal j;
    for (const auto& dia : edHorario)
        for (TbsEdit* e : dia) {
            const int d = DiaDoHint(e);
            // An edit without a known day or with a tag outside 1 to 4 is skipped, which keeps the
            // index into the week valid.
            if (d >= 0 && Tag(e) >= 1 && Tag(e) <= 4) HorarioJornada(j[d], Tag(e)) = e->text().trimmed();
        }
    return j;
}

// ---------------------------------------------------------------- handlers

void TfRegistrarJornada::rb1Diurno44Click(QRadioButton* origem)
{
    // The cast in the connection gives null for a button that is no radio button.
    if (!origem) return;
    if (origem == rbJornadaAtual) {
        CarregaJornada();
    } else {
        PreencheExemplo(origem->property("Noturno").toBool() ? TExemploJornada::Noturna : TExemploJornada::Diurna,
                        origem->property("Exemplo").toInt());
    }
    Calcula();
}

void TfRegistrarJornada::btnCalcularCargaHorariaClick() { Calcula(); }

void TfRegistrarJornada::btnGravarClick()
{
    LiberaControleAtivo(this, nullptr);
    // A time that does not read kept the focus (its message was shown).
    if (auto* e = qobject_cast<TbsEdit*>(QApplication::focusWidget()); e && isAncestorOf(e)) return;
    // The total is worked out again because the times may have changed since the hours were last
    // shown; the same number is tested and saved.
    const double total = Calcula();
    if (CargaSemanalExcedida(total)) {
        ExibeMensagem(QStringLiteral("Carga horária superior a 44 horas semanais! Verifique."));
        // Day 1, position 1: Monday's Entrada 1, the first edit of the grid.
        Horario(1, 1)->setFocus();
        return;
    }
    if (!ValidaJornada()) return;
    GravaJornadaNormal(*fdm, edMatricula->text(), JornadaDigitada(), total);
    // Only after the write has returned: if it throws, the times still count as unsaved and
    // closing asks about them.
    GuardaHorariosGravados();
    ExibeMensagem(QStringLiteral("Operação concluída!"));
}

// ---------------------------------------------------------------- private

void TfRegistrarJornada::MostraJornadaAtual()
{
    CarregaJornada();
    Calcula();
}

// Gives 28 texts, Sunday first, with position c of day d at index 4 * d + c - 1, so Tuesday's
// Entrada 2 is number 10. The order must not vary, as a comparison of two lists goes by position.
QStringList TfRegistrarJornada::HorariosDigitados() const
{
    QStringList horarios;
    const TJornadaSemanal j = JornadaDigitada();
    for (int d = 0; d < 7; ++d)
        for (int c = 1; c <= 4; ++c) horarios << HorarioJornada(j[d], c);
    return horarios;
}

void TfRegistrarJornada::CarregaJornada()
{
    // Each edit asks for its own time by employee, day name and position, and whatever was typed
    // there is replaced.
    for (const auto& dia : edHorario)
        for (TbsEdit* e : dia)
            if (Tag(e) != 0) e->setText(LeHorarioJornada(*fdm, edMatricula->text(), Hint(e), Tag(e)));
}

// Changes only the edits; the example is not stored until Gravar.
void TfRegistrarJornada::PreencheExemplo(TExemploJornada tipo, int numero)
{
    const TJornadaSemanal j = ExemploJornadaNormal(tipo, numero);
    for (int d = 0; d < 7; ++d)
        for (int c = 1; c <= 4; ++c) Horario(d, c)->setText(HorarioJornada(j[d], c));
}

bool TfRegistrarJornada::ValidaJornada()
{
    const TFalhaJornada falha = VerificaJornadaSemanal(JornadaDigitada());
    // A negative day means that no fault was found.
    if (falha.Dia < 0) return true;
    ExibeMensagem(QStringLiteral("Entrada/Saída incompatíveis!"));
    // Turns shift and side into a position from 1 to 4: the exit of shift 1 is 2 * 1 - 0 = 2
    // (Saída 1), the entry of shift 2 is 2 * 2 - 1 = 3 (Entrada 2).
    Horario(falha.Dia, 2 * falha.Turno - (falha.Entrada ? 1 : 0))->setFocus();
    return false;
}

double TfRegistrarJornada::Calcula()
{
    // Set first so that an exception in the calculation leaves 0 on the screen and not the total
    // of earlier times.
    edCargaHoraria->setText(QStringLiteral("0"));
    const double total = CalculaCargaHorariaSemanal(JornadaDigitada());
    edCargaHoraria->setText(TextoCargaHoraria(total));
    return total;
}
