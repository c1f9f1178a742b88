/*
 * Puts a shift and a first work day on top of either of two time card windows, given as the
 * template's base. The first work day becomes a fourth key of the month, beside employee, month
 * and year, and ChaveGrade joins the four so that a real change can be told from a mere pass
 * through the box. A load started by the header reads the month through CarregaMes1236, while a
 * new date in the box sets prvRefazMes and goes through CarregaMes, so that CarregaMesCartao
 * generates the grid from that date instead.
 */
#include "timekeeping/janelas/ucartaoponto1236.h"
#include "timekeeping/janelas/uapurarhoraextranormal.h"
#include "timekeeping/janelas/uapurarhorasatrasonormal.h"
#include "timekeeping/cartao/gradeponto.h"
#include "registers/janelas/controlesjanela.h"
#include "registers/janelas/editbotao.h"
#include "registers/tabelas/uregistrarjornada1236.h"
#include "shell/controles/bsedit.h"
#include "shell/controles/propriedades.h"
#include "shell/principal/registrojanelas.h"
#include "core/dados/dataset.h"
#include "core/base/datas.h"
#include "platform/seam.h"
#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

template <class TJanela>
TfCartaoPonto1236<TJanela>::TfCartaoPonto1236(QWidget* dono) : TJanela(dono)
{
    QWidget* corpo = this->Corpo;
    // The shift and the first work day, on a row of their own under the header.
    auto* escala = new QHBoxLayout;
    edEntPrevista = TJanela::EditHoraPrevista(corpo, "edEntPrevista");
    edSaiPrevista = TJanela::EditHoraPrevista(corpo, "edSaiPrevista");
    edPrimeiroDiaTrabalho = new TbsEdit(corpo);
    edPrimeiroDiaTrabalho->setObjectName(QStringLiteral("edPrimeiroDiaTrabalho"));
    edPrimeiroDiaTrabalho->SetEditType(TbsEdit::etDate);
    edPrimeiroDiaTrabalho->setMaximumWidth(100);
    DefineHint(edPrimeiroDiaTrabalho, QStringLiteral("Primeiro dia de trabalho no mês;Obrigatório"));
    // Acts only when the focus went to another control of this window: with the focus nowhere or
    // in another window, the box does not count as left.
    QObject::connect(edPrimeiroDiaTrabalho, &TbsEdit::OnExit, this, [this] {
        QWidget* foco = QApplication::focusWidget();
        if (prvIgnoraSaidaPrimeiroDia || !foco || foco == edPrimeiroDiaTrabalho || !this->isAncestorOf(foco)) return;
        // Left empty for the month's keys (another employee, month or year): the
        // click lands there, and the month they give asks for its own first day.
        if (edPrimeiroDiaTrabalho->text().trimmed().isEmpty())
            for (QWidget* chave : std::initializer_list<QWidget*>{this->edMatricula, this->edMes, this->edAno})
                if (chave == foco || chave->isAncestorOf(foco)) return;
        edPrimeiroDiaTrabalhoExit();
    });
    escala->addWidget(new QLabel(QStringLiteral("Entrada / Saída"), corpo));
    escala->addWidget(edEntPrevista);
    escala->addWidget(edSaiPrevista);
    escala->addSpacing(20);
    escala->addWidget(new QLabel(QStringLiteral("Primeiro dia de trabalho no mês"), corpo));
    escala->addWidget(edPrimeiroDiaTrabalho);
    // Picking a date only sets the text, so the exit's work is called here by hand.
    escala->addWidget(CriaBotaoCalendario(corpo, edPrimeiroDiaTrabalho, [this](const QDate& d) {
        edPrimeiroDiaTrabalho->setText(DateToStr(DeQDate(d)));
        edPrimeiroDiaTrabalhoExit();
    }));
    escala->addStretch();
    if (auto* layout = qobject_cast<QVBoxLayout*>(corpo->layout())) layout->insertLayout(1, escala);

    // One pair of times a day: the second pair's boxes and captions go.
    for (QWidget* w : std::initializer_list<QWidget*>{this->edEntNor2, this->edSaiNor2, this->edEntReg2, this->edSaiReg2})
        w->hide();
    // The captions are found by their text, so they must match the panel's labels letter for
    // letter.
    if (auto* painel = this->template findChild<QGroupBox*>(QStringLiteral("pnlJornada")))
        for (QLabel* l : painel->template findChildren<QLabel*>())
            if (l->text() == QLatin1String("Entrada 2") || l->text() == QStringLiteral("Saída 2")) l->hide();
}

template <class TJanela>
TCartaoPonto1236* TfCartaoPonto1236<TJanela>::Cartao1236() const
{
    // The cast is unchecked: the card held in prvCartao must be a TCartaoPonto1236.
    return static_cast<TCartaoPonto1236*>(this->prvCartao);
}

template <class TJanela>
void TfCartaoPonto1236<TJanela>::AbreRegistroJornada(const QString& nome)
{
    // Created without a parent, so nothing else deletes it: it is freed here both after the modal
    // run and when that throws.
    auto* jornada = TfzForm::Cria<TfRegistrarJornada1236>(static_cast<QWidget*>(nullptr));
    jornada->edMatricula->setText(this->edMatricula->text().trimmed());
    jornada->edNome->setText(nome);
    try {
        ExibeModal(jornada);
    } catch (...) {
        delete jornada;
        throw;
    }
    delete jornada;
}

template <class TJanela>
void TfCartaoPonto1236<TJanela>::CarregaMesCartao()
{
    TCartaoPonto1236* c = Cartao1236();
    const QString matricula = this->edMatricula->text();
    const int mes = this->edMes->value(), ano = this->edAno->value();
    // Set only during edPrimeiroDiaTrabalhoExit: the grid is generated from the date just given,
    // and the box, already holding it, is not rewritten.
    if (prvRefazMes != 0) {
        c->GeraGradeMes1236(matricula, mes, ano, prvRefazMes);
        prvMatriculaPrimeiroDia = matricula.trimmed();
        prvChaveGrade = ChaveGrade();
        edEntPrevista->setText(c->EntPrevista);
        edSaiPrevista->setText(c->SaiPrevista);
        return;
    }
    edPrimeiroDiaTrabalho->setEnabled(true);
    // The box holds the first work day of the employee it was given for: another
    // employee's alternation must not start from it.
    if (matricula.trimmed() != prvMatriculaPrimeiroDia) {
        edPrimeiroDiaTrabalho->clear();
        prvMatriculaPrimeiroDia = matricula.trimmed();
    }
    // 0 stands for no date, whether the box is empty or its text is not a date.
    TDateTime primeiro = 0;
    if (!TryStrToDate(edPrimeiroDiaTrabalho->text().trimmed(), primeiro)) primeiro = 0;
    const TCartaoPonto1236::TCargaMes r = c->CarregaMes1236(matricula, mes, ano, primeiro);
    edEntPrevista->setText(c->EntPrevista);
    edSaiPrevista->setText(c->SaiPrevista);
    if (r.SemPrimeiroDia) {
        // Nothing to show until the first work day is given; the year box asks for it.
        c->EsvaziaMes();
        this->ZeraTotaisRegistro();
        if (this->prvCargaAutomatica) return;
        // DataValidate may move the focus, and the box's exit must not run in the middle of this
        // load.
        prvIgnoraSaidaPrimeiroDia = true;
        this->DataValidate(edPrimeiroDiaTrabalho);
        prvIgnoraSaidaPrimeiroDia = false;
        return;
    }
    // Written before the key is taken: the other way round, the key would lack this date and the
    // next pass through the box would look like a change.
    if (r.PrimeiroDiaTrabalho != 0) edPrimeiroDiaTrabalho->setText(DateToStr(r.PrimeiroDiaTrabalho));
    prvChaveGrade = ChaveGrade();
    // A saved month keeps its first work day until it is deleted.
    if (r.Gravado) edPrimeiroDiaTrabalho->setEnabled(false);
}

template <class TJanela>
QString TfCartaoPonto1236<TJanela>::ChaveGrade() const
{
    // Employee 57 in March 2024 gives "57|3|2024|" followed by the date's text, which is therefore
    // section 3, counting from 0.
    return QStringList{this->edMatricula->text().trimmed(), QString::number(this->edMes->value()),
                       QString::number(this->edAno->value()), edPrimeiroDiaTrabalho->text().trimmed()}
        .join(u'|');
}

// Checks the four keys in order, stopping at the first refused, then asks about pending typing
// before the month is generated again. A refusal sets prvSaidaRecusada, so that a button clicked
// to leave the box goes no further.
template <class TJanela>
void TfCartaoPonto1236<TJanela>::edPrimeiroDiaTrabalhoExit()
{
    if (!this->JornadaRegistrada()) return;
    for (QWidget* w :
         std::initializer_list<QWidget*>{this->edMatricula, this->edMes, this->edAno, edPrimeiroDiaTrabalho})
        if (!this->DataValidate(w)) {
            this->prvSaidaRecusada = true;
            return;
        }
    const TVerificacaoMes v = VerificaMesPonto(this->edMes->value(), this->edAno->value());
    if (!v.Mensagem.isEmpty()) {
        this->prvSaidaRecusada = true;
        TfzForm::ExibeMensagem(QStringLiteral("%s"), {v.Mensagem});
        return;
    }
    TDateTime primeiro = 0;
    if (!TryStrToDate(edPrimeiroDiaTrabalho->text().trimmed(), primeiro)) return;
    // Passing through the box unchanged keeps the days typed.
    if (!this->prvCartao->cdsData->IsEmpty() && ChaveGrade() == prvChaveGrade) return;
    // Asked while the old grid is still in place, since a Sim has to save it.
    if (!this->LiberaMesMostrado()) {
        // The box names again the first work day of the month shown.
        this->prvSaidaRecusada = true;
        edPrimeiroDiaTrabalho->setText(prvChaveGrade.section(u'|', 3));
        return;
    }
    // Holds the date for this one load and is cleared even when it throws; left set, later loads
    // would generate the month instead of reading it.
    prvRefazMes = primeiro;
    try {
        this->CarregaMes();
    } catch (...) {
        prvRefazMes = 0;
        throw;
    }
    prvRefazMes = 0;
}

// The template's bodies are in this .cpp, so another base window needs its own line here or it
// will not link.
template class TfCartaoPonto1236<TfApurarHoraExtraNormal>;
template class TfCartaoPonto1236<TfApurarHorasAtrasoNormal>;
