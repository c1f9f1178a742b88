#include "reports/janelas/formulariosesocial.h"
#include "shell/controles/bsspinedit.h"
#include "registers/janelas/editbotao.h"
#include "registers/relatorios.h"
#include "shell/controles/bsedit.h"
#include "shell/controles/propriedades.h"
#include "core/base/datas.h"
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabWidget>

namespace {

QSpinBox* Periodo(QWidget* pai, const QString& nome, int minimo, int maximo)
{
    auto* e = new TbsSpinEdit(pai);
    e->setObjectName(nome);
    e->setRange(minimo, maximo);
    e->setGroupSeparatorShown(false);
    e->setMaximumWidth(90);
    return e;
}

TbsEdit* EditData(QWidget* pai, const QString& nome, const QString& hint)
{
    auto* e = new TbsEdit(pai);
    e->setObjectName(nome);
    e->SetEditType(TbsEdit::etDate);
    e->setMaximumWidth(100);
    DefineHint(e, hint);
    return e;
}

} // namespace

TfFormularios_eSocial::TfFormularios_eSocial(QWidget* dono)
    : TfFormularios(QStringLiteral("fFormularios_eSocial"), 642, TOpcoes{.Empregador = true, .LocalData = true}, dono)
{
    setWindowTitle(QStringLiteral("Formulários eSocial"));
    // Every page reports a document without data.
    auto documento = [](QList<QWidget*> visualizar, QList<QWidget*> imprimir, TLote lote, QLineEdit* chave,
                        std::function<QString(const TChamada&)> chama) {
        TDocumento d;
        d.ValidaVisualizar = std::move(visualizar);
        d.ValidaImprimir = std::move(imprimir);
        d.Lote = lote;
        d.ChaveLote = chave;
        d.AvisaVazio = true;
        d.Chama = std::move(chama);
        return d;
    };
    // An agreement: the employee and the panel's place-and-date line; without an
    // employee, Imprimir walks the employer's employees still working.
    using Acordo = QString (TRelatorios::*)(const QString&, const QString&, const QString&, const QString&, bool, int);
    auto acordo = [&](const QString& titulo, Acordo metodo, const QString& no = {}) {
        NovaAba(titulo, no);
        DefineDocumento(RzPageControl->count(),
                        documento({edIdEmpregador, edMatricula}, {edIdEmpregador}, TLote::PorEmpregadoDoEmpregador,
                                  edMatricula, [this, metodo](const TChamada& c) {
                                      return (Relatorios().*metodo)(c.Matricula, edLocalData->text(), {}, c.Formato,
                                                                    c.Dialogar, c.Copias);
                                  }));
    };

    acordo(QStringLiteral("Acordo de Compensação de Jornada"), &TRelatorios::eSocial_AcordoCompensacaoJornada);
    acordo(QStringLiteral("Acordo de Prorrogação de Jornada"), &TRelatorios::eSocial_AcordoProrrogacaoJornada);
    acordo(QStringLiteral("Acordo de Redução de Intervalo"), &TRelatorios::eSocial_AcordoReducaoIntervalo);
    acordo(QStringLiteral("Acordo de Adoção de Jornada 12 x 36"), &TRelatorios::eSocial_AcordoAdocaoJornada1236,
           QStringLiteral("Acordo de Adoção de Jornada 12x36"));

    QGridLayout* g = NovaAba(QStringLiteral("Acordo de Acompanhamento em Viagem"));
    edDtInicial5 = EditData(Aba(5), QStringLiteral("edDtInicial5"), QStringLiteral("Data Inicial;Obrigatório"));
    edDtFinal5 = EditData(Aba(5), QStringLiteral("edDtFinal5"), QStringLiteral("Data Final;Obrigatório"));
    edLocalDestino5 = new QLineEdit(Aba(5));
    edLocalDestino5->setObjectName(QStringLiteral("edLocalDestino5"));
    edLocalDestino5->setMinimumWidth(420);
    DefineHint(edLocalDestino5, QStringLiteral("Local de Destino;Obrigatório"));
    {
        auto* periodo = new QHBoxLayout;
        periodo->addWidget(edDtInicial5);
        periodo->addWidget(new QLabel(QStringLiteral("a"), Aba(5)));
        periodo->addWidget(edDtFinal5);
        periodo->addStretch();
        const int r = g->rowCount();
        g->addWidget(new QLabel(QStringLiteral("Período"), Aba(5)), r, 0);
        g->addLayout(periodo, r, 1);
    }
    Linha(g, QStringLiteral("Local de Destino"), edLocalDestino5);
    DefineDocumento(5, documento({edIdEmpregador, edMatricula, edDtInicial5, edDtFinal5, edLocalDestino5},
                                 {edIdEmpregador, edDtInicial5, edDtFinal5, edLocalDestino5},
                                 TLote::PorEmpregadoDoEmpregador, edMatricula, [this](const TChamada& c) {
                                     return Relatorios().eSocial_AcordoAcompanhamentoViagem(
                                         c.Matricula, edLocalData->text(), edDtInicial5->text(), edDtFinal5->text(),
                                         edLocalDestino5->text(), {}, c.Formato, c.Dialogar, c.Copias);
                                 }));

    g = NovaAba(QStringLiteral("Resumo da Folha"));
    edMes6 = Periodo(Aba(6), QStringLiteral("edMes6"), 1, 12);
    edAno6 = Periodo(Aba(6), QStringLiteral("edAno6"), 2000, 9999);
    Linha(g, QStringLiteral("Mês"), edMes6);
    Linha(g, QStringLiteral("Ano"), edAno6);
    DefineDocumento(6, documento({edIdEmpregador}, {edIdEmpregador}, TLote::Nenhum, nullptr, [this](const TChamada& c) {
                        return Relatorios().eSocial_ResumoFolha(c.IdEmpregador, c.NoEmpregador,
                                                                QString::number(edAno6->value()),
                                                                QString::number(edMes6->value()), c.CpfEmpregador,
                                                                c.Matricula, {}, c.Formato, c.Dialogar, c.Copias);
                    }));

    acordo(QStringLiteral("Acordo de Apuração de Horas de Atraso"), &TRelatorios::eSocial_AcordoApuracaoHorasAtraso);

    g = NovaAba(QStringLiteral("Extrato Anual de Salários"));
    edAno8 = Periodo(Aba(8), QStringLiteral("edAno8"), 2000, 9999);
    chkReposicaoINSS8 = new QCheckBox(QStringLiteral("Considerar reposição de INSS"), Aba(8));
    chkReposicaoINSS8->setObjectName(QStringLiteral("chkReposicaoINSS8"));
    Linha(g, QStringLiteral("Ano-calendário"), edAno8);
    g->addWidget(chkReposicaoINSS8, g->rowCount(), 0, 1, 3);
    {
        // One person's statement: with the employer alone, each of its employees of
        // the year; a print that finds nothing says so.
        TDocumento d = documento({edIdEmpregador, edMatricula}, {}, TLote::PorEmpregado, edMatricula,
                                 [this](const TChamada& c) {
                                     return Relatorios().eSocial_ExtratoAnualSalarios(
                                         c.NoEmpregador, QString::number(edAno8->value()), c.CpfEmpregador,
                                         c.Matricula,
                                         chkReposicaoINSS8->isChecked() ? QStringLiteral("True") : QStringLiteral("False"),
                                         {}, c.Formato, c.Dialogar, c.Copias);
                                 });
        d.MensagemImpressaoVazia = QStringLiteral("Sem dados para visualizar!");
        d.Ano = edAno8;
        DefineDocumento(8, d);
    }
}

void TfFormularios_eSocial::FormShow()
{
    TfFormularios::FormShow();
    const TDateTime hoje = Date();
    edMes6->setValue(RetornaMes(hoje));
    edAno6->setValue(RetornaAno(hoje));
    edAno8->setValue(RetornaAno(hoje));
    chkReposicaoINSS8->setChecked(false);
}

void TfFormularios_eSocial::EmpregadorLido(const QString& AIdEmpregador)
{
    edLocalData->setText(LocalData(AIdEmpregador));
}
