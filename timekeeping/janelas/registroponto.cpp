/*
 * Lays out the time-record forms on a shared grid and runs their save cycle. prvLinha and
 * prvColuna are the cursor of the building functions, so controls appear in the order they are
 * created. VerificaEmpregado also loads the employer's municipality into prvMunicipio, both when a
 * change starts and before a save. Salva takes the form's own recalculation as a callback and runs
 * it between the checks and the write.
 */
#include "timekeeping/janelas/registroponto.h"
#include "registers/janelas/editbotao.h"
#include "shell/controles/bsedit.h"
#include "shell/janelas/validacaojanela.h"
#include "core/dac/udac.h"
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace {

const QString kDefault = QStringLiteral("Default");
constexpr int kColunas = 2;   // label and edit pairs per line

} // namespace

TfRegistroPonto::TfRegistroPonto(const TDefinicao& definicao, QWidget* parent) : TfRegistroEmpregado(definicao, parent)
{
    edMatricula->setMaximumWidth(120);
    // The grid has four columns, label and edit twice; the name takes the second pair, and only
    // the edit columns stretch.
    prvGrade->addWidget(edNoEmpregado, 0, 2, 1, 2);
    prvGrade->setColumnStretch(1, 1);
    prvGrade->setColumnStretch(3, 1);
    resize(820, 520);
}

// ---------------------------------------------------------------- building

void TfRegistroPonto::NovaLinha()
{
    // Does nothing on a fresh line, so calling it twice leaves no blank line.
    if (prvColuna == 0) return;
    prvColuna = 0;
    ++prvLinha;
}

void TfRegistroPonto::Posiciona(QWidget* w, const QString& rotulo)
{
    auto* l = new QLabel(rotulo, pnlRegistro);
    l->setBuddy(w);
    prvGrade->addWidget(l, prvLinha, prvColuna * 2);
    prvGrade->addWidget(w, prvLinha, prvColuna * 2 + 1);
    if (++prvColuna == kColunas) NovaLinha();
}

void TfRegistroPonto::PosicionaLinha(QWidget* w)
{
    NovaLinha();
    prvGrade->addWidget(w, prvLinha, 0, 1, kColunas * 2);
    // The cursor is already at column 0, where NovaLinha would not advance.
    ++prvLinha;
}

void TfRegistroPonto::PosicionaAoLado(QWidget* w)
{
    if (prvColuna == 0) {
        PosicionaLinha(w);
        return;
    }
    // With one pair placed, the widget starts at column 2 and spans the remaining two.
    prvGrade->addWidget(w, prvLinha, prvColuna * 2, 1, (kColunas - prvColuna) * 2);
    NovaLinha();
}

TbsEdit* TfRegistroPonto::CriaNumero(const char* nome, const char* campo, const QString& rotulo, int tag, int casas)
{
    auto* e = new TbsEdit(pnlRegistro);
    e->SetEditType(casas > 0 ? TbsEdit::etFloat : TbsEdit::etInteger);
    if (casas > 0) e->SetEditPrecision(casas);
    VinculaControle(e, nome, campo, rotulo, tag);
    Posiciona(e, rotulo);
    return e;
}

TbsEdit* TfRegistroPonto::CriaData(const char* nome, const char* campo, const QString& rotulo, int tag)
{
    // Created as an integer box, then switched to a date.
    TbsEdit* e = CriaNumero(nome, campo, rotulo, tag, 0);
    e->SetEditType(TbsEdit::etDate);
    return e;
}

QLineEdit* TfRegistroPonto::CriaLeitura(const char* nome, const char* campo, const QString& rotulo, int casas)
{
    TbsEdit* e = CriaNumero(nome, campo, rotulo, 0, casas);
    // Negative `casas` means text; zero an integer, and above zero that many decimals.
    if (casas < 0) e->SetEditType(TbsEdit::etString);
    SomenteLeitura(e);
    return e;
}

// ---------------------------------------------------------------- editing cycle

double TfRegistroPonto::Numero(const char* nome) const
{
    const TField* f = Campo(QString::fromLatin1(nome));
    return f->IsNull() ? 0.0 : f->AsFloat();
}

void TfRegistroPonto::LiberaChaves(bool livres)
{
    TfRegistroEmpregado::LiberaChaves(livres);
    for (QWidget* w : prvChaves) {
        // Line edits become read-only, so their text stays legible and selectable; other widgets
        // are disabled instead.
        if (auto* e = qobject_cast<QLineEdit*>(w)) e->setReadOnly(!livres);
        else w->setEnabled(livres);
    }
}

void TfRegistroPonto::btnIncluirClick()
{
    // A box left with the focus by the last row would be "left" on the new one.
    if (!Editando()) LiberaControleAtivo(this, nullptr);
    TfRegistroEmpregado::btnIncluirClick();
}

// Called to load prvMunicipio for the row being changed; the result is ignored.
void TfRegistroPonto::AlteracaoIniciada() { VerificaEmpregado(); }

void TfRegistroPonto::Salva(const std::function<bool()>& recalcula)
{
    if (!BotaoAtivo(btnSalvar) || !DataSet() || !TransactionObject()) return;
    LiberaControleAtivo(this, dtsGrid);
    if (DataValidateControl(pnlRegistro, tabRegistro)) return;
    if (!VerificaEmpregado()) return;
    // Runs after the employee check, so prvMunicipio is current; returning false abandons the save
    // with the edit still open.
    if (!recalcula()) return;
    // Employee and period are taken before the write, so the notice refers to this row whatever
    // the dataset holds afterwards.
    const QString matricula = Campo(QStringLiteral("MATRICULA"))->AsString().trimmed();
    const TPeriodoRegistro periodo = PeriodoRegistro();
    TfzRegistro::btnSalvarClick();
    // Still editing means the row was not saved: the keys stay as they are and no notice is given.
    if (Editando()) return;
    LiberaChaves(false);
    if (GravacaoConfirmada()) AvisaPagamentos(matricula, periodo, TAlteracaoRegistro::Gravado);
    if (RepeatInsertLigado()) btnIncluirClick();
}

TfRegistroPonto::TPeriodoRegistro TfRegistroPonto::PeriodoRegistro() const
{
    TDateTime mes = 0;
    if (!TryEncodeDate(Campo(QStringLiteral("ANO"))->AsInteger(), Campo(QStringLiteral("MES"))->AsInteger(), 1, mes))
        return {};
    // ANO 2023 and MES 6 give 01/06/2023 at both ends; a year and month that form no date give an
    // empty period.
    return {mes, mes, false};
}

bool TfRegistroPonto::VerificaEmpregado()
{
    if (!TfRegistroEmpregado::VerificaEmpregado()) return false;
    const QString matricula = edMatricula->text().trimmed();
    // A blank employee passes without any lookup.
    if (matricula.isEmpty()) return true;
    const QString empregador = fdm->RecuperaEmpregado(matricula, QStringLiteral("ID_EMPREGADOR"), kDefault);
    prvMunicipio = fdm->RecuperaParametroEmpregador(empregador, QStringLiteral("ID_MUNICIPIO"), kDefault).trimmed();
    return true;
}
