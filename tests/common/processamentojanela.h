#pragma once
#include "testutil.h"
#include "core/base/datahora.h"
#include "core/base/datas.h"
#include "core/dados/dataset.h"
#include "payroll/processamento/fprocessamento.h"
#include "payroll/processamento/listaempregados.h"
#include "registers/janelas/editbotao.h"
#include "shell/controles/bsedit.h"
#include "shell/janelas/uzform.h"
#include "vacation_termination/ferias/calculoferias.h"
#include "vacation_termination/ferias/processarferias.h"
#include "vacation_termination/rescisao/janelas/processarrescisao.h"
#include "vacation_termination/rescisao/motivosrescisao.h"
#include <QComboBox>
#include <QLineEdit>
#include <QApplication>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

// A run through a processing window as the user does it: the window opened in the
// month after the one processed, the employees ticked, "Processar" clicked. For
// the cases that read back what a whole year of runs stored.

namespace janela_teste {

// Lets deferred deletes and queued events run, as the event loop does between
// two clicks.
inline void Processa()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }
}

// Ticks the list's current row.
inline void Marca(TfProcessamento* f)
{
    f->cdsLista()->Edit();
    f->cdsLista()->FieldByName("PROCESSAR")->SetAsBoolean(true);
    f->cdsLista()->Post();
}

// Runs the ticked rows, which must say nothing, and closes the window; the log as
// the run left it.
inline QString ProcessaEFecha(TfProcessamento* f)
{
    QTest::mouseClick(f->btnProcessar, Qt::LeftButton);
    Processa();
    EXPECT_TRUE(SeamTeste().Mensagens().isEmpty()) << SeamTeste().Mensagens().join('|').toStdString();
    const QString memo = f->memProcessamento->toPlainText();
    delete f;
    return memo;
}

// `Janela` opened on `mes`/`ano` (today the 10th of the month after) with
// `nomes` ticked, not yet run; `prepara` sets the window's options first.
template <class Janela>
Janela* AbreNoMes(int mes, int ano, const QStringList& nomes, const std::function<void(Janela*)>& prepara = {})
{
    DefineDataAtual(mes == 12 ? EncodeDate(ano + 1, 1, 10) : EncodeDate(ano, mes + 1, 10));
    Janela* f = TfzForm::Cria<Janela>();
    f->Show();
    Processa();
    if (prepara) prepara(f);
    for (const QString& nome : nomes) {
        EXPECT_TRUE(f->Lista().Localiza(nome)) << nome.toStdString();
        Marca(f);
    }
    return f;
}

// The same, run and closed; the log.
template <class Janela>
QString ProcessaNoMes(int mes, int ano, const QStringList& nomes, const std::function<void(Janela*)>& prepara = {})
{
    return ProcessaEFecha(AbreNoMes<Janela>(mes, ano, nomes, prepara));
}

// "Excluir" in the history window `Janela` on the row whose key fields hold
// `valores`, Yes to the question when it comes; what was said. `prepara` sees the
// window once it is shown.
template <class Janela>
QStringList ExcluiNoHistorico(const QString& campos, const QVariantList& valores,
                              const std::function<void(Janela&)>& prepara = {})
{
    auto* f = TfzForm::Cria<Janela>();
    f->Show();
    Processa();
    if (prepara) prepara(*f);
    EXPECT_TRUE(f->DataSet()->Locate(campos, valores)) << campos.toStdString();
    Processa();
    SeamTeste().respostas = {plat::mrYes};
    QTest::mouseClick(f->btnExcluir, Qt::LeftButton);
    Processa();
    delete f;
    const QStringList m = SeamTeste().Mensagens();
    SeamTeste().chamadas.clear();
    return m;
}

// `dias` days of vacation from `inicio`, of the acquisition period that starts on
// `periodo`, for each employee (registration and name), listed in "Processar
// Férias" eleven days before and ticked, not yet run.
inline TfProcessarFerias* ListaFerias(const QList<QPair<int, QString>>& empregados, TDateTime periodo,
                                      TDateTime inicio, int dias = 30)
{
    DefineDataAtual(inicio - 11);
    auto* f = TfzForm::Cria<TfProcessarFerias>();
    f->Show();
    Processa();
    for (const auto& [matricula, nome] : empregados)
        f->Lista().Acrescenta(matricula, nome, QString(), [&](TDataSet& d) {
        d.FieldByName("DT_INI_PERIODO")->SetAsDateTime(periodo);
        d.FieldByName("DT_FIM_PERIODO")->SetAsDateTime(ferias::CalculaFimPeriodoAquisitivo(periodo));
        d.FieldByName("DT_INI_FERIAS")->SetAsDateTime(inicio);
        d.FieldByName("DT_FIM_FERIAS")->SetAsDateTime(ferias::CalculaDataFimFerias(inicio, dias, 0));
        d.FieldByName("DIAS_LEGAIS_FERIAS")->SetAsInteger(30);
        d.FieldByName("DIAS_FRACIONADOS")->SetAsInteger(dias);
        d.FieldByName("DIAS_ABONO")->SetAsInteger(0);
        d.FieldByName("PAGAR_ABONO")->SetAsString(ferias::kAbonoNulo);
        d.FieldByName("FORMATO_HTML")->SetAsString("N");
        d.FieldByName("DOBRA_FERIAS")->SetAsString("N");
    });
    f->Lista().SelecionaTodos(true);
    return f;
}

// One employee's, run; the log.
inline QString ProcessaFerias(int matricula, const QString& nome, TDateTime periodo, TDateTime inicio, int dias = 30)
{
    return ProcessaEFecha(ListaFerias({{matricula, nome}}, periodo, inicio, dias));
}

// Terminated on `data` by the employer for `motivo` (without cause unless told),
// the notice indemnified, as the user enters it in the termination window `f` and
// clicks "Incluir na Lista".
inline void IncluiNaRescisao(TfProcessarRescisao* f, int matricula, TDateTime data,
                             const QString& motivo = rescisao::kMotivo02)
{
    f->edMatricula->setText(QString::number(matricula));
    f->edMatriculaExit();
    const auto escolhe = [](QComboBox* c, const QString& texto) { c->setCurrentIndex(c->findText(texto)); };
    escolhe(f->edIniciativa, rescisao::kEmpregador);
    f->edIniciativaExit();
    escolhe(f->edMotivo, motivo);
    f->edMotivoExit();
    escolhe(f->edTipo, rescisao::kIndenizado);
    f->edTipoExit();
    f->edDtAvisoPrevioExit();
    f->edDtRescisao->setText(DateToStr(data));
    f->edDtRescisaoExit();
    f->btnIncluirListaClick();
}
// The same in a termination window opened five days later, which stays open.
inline TfProcessarRescisao* IncluiRescisao(int matricula, TDateTime data, const QString& motivo = rescisao::kMotivo02)
{
    DefineDataAtual(data + 5);
    auto* f = TfzForm::Cria<TfProcessarRescisao>();
    f->Show();
    Processa();
    IncluiNaRescisao(f, matricula, data, motivo);
    return f;
}

inline TfProcessarRescisao* IncluiRescisaoSemJustaCausa(int matricula, TDateTime data)
{
    return IncluiRescisao(matricula, data);
}

// The same, run; the log of the run.
inline QString Rescinde(int matricula, TDateTime data, const QString& motivo = rescisao::kMotivo02)
{
    TfProcessarRescisao* f = IncluiRescisao(matricula, data, motivo);
    EXPECT_TRUE(f->cdsLista()->Locate("MATRICULA", matricula)) << matricula;
    Marca(f);
    return ProcessaEFecha(f);
}
inline QString RescindeSemJustaCausa(int matricula, TDateTime data) { return Rescinde(matricula, data); }

} // namespace janela_teste
