#include "timekeeping/janelas/uapurarhoraextra1236.h"
#include "timekeeping/cartao/cartaoponto1236.h"
#include "timekeeping/cartao/gradeponto.h"
#include "timekeeping/cartao/planilhaponto.h"
#include "registers/janelas/controlesjanela.h"
#include "registers/janelas/editbotao.h"
#include "registers/janelas/uregistrarjornada1236.h"
#include "shell/bsedit.h"
#include "shell/preferenciasinterface.h"
#include "shell/propriedades.h"
#include "shell/registrojanelas.h"
#include "core/datas.h"
#include "core/numeros.h"
#include "core/udac.h"
#include "platform/seam.h"
#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

TbsEdit* EditHoraPrevista(QWidget* pai, const char* nome)
{
    auto* e = new TbsEdit(pai);
    e->setObjectName(QLatin1String(nome));
    e->SetEditType(TbsEdit::etTime);
    e->SetEditAlign(TbsEdit::eaCenter);
    e->setMaxLength(5);
    e->setMaximumWidth(70);
    e->setEnabled(false);
    return e;
}

} // namespace

TfApurarHoraExtra1236::TfApurarHoraExtra1236(QWidget* dono) : TfApurarHoraExtraNormal(dono)
{
    setObjectName(QStringLiteral("fApurarHoraExtra1236"));
    HelpContext = 292;

    // The shift and the first work day, on a row of their own under the header.
    auto* escala = new QHBoxLayout;
    edEntPrevista = EditHoraPrevista(Corpo, "edEntPrevista");
    edSaiPrevista = EditHoraPrevista(Corpo, "edSaiPrevista");
    edPrimeiroDiaTrabalho = new TbsEdit(Corpo);
    edPrimeiroDiaTrabalho->setObjectName(QStringLiteral("edPrimeiroDiaTrabalho"));
    edPrimeiroDiaTrabalho->SetEditType(TbsEdit::etDate);
    edPrimeiroDiaTrabalho->setMaximumWidth(100);
    DefineHint(edPrimeiroDiaTrabalho, QStringLiteral("Primeiro dia de trabalho no mês;Obrigatório"));
    connect(edPrimeiroDiaTrabalho, &TbsEdit::OnExit, this, [this] {
        QWidget* foco = QApplication::focusWidget();
        if (!prvIgnoraSaidaPrimeiroDia && foco && foco != edPrimeiroDiaTrabalho && isAncestorOf(foco))
            edPrimeiroDiaTrabalhoExit();
    });
    escala->addWidget(new QLabel(QStringLiteral("Entrada / Saída"), Corpo));
    escala->addWidget(edEntPrevista);
    escala->addWidget(edSaiPrevista);
    escala->addSpacing(20);
    escala->addWidget(new QLabel(QStringLiteral("Primeiro dia de trabalho no mês"), Corpo));
    escala->addWidget(edPrimeiroDiaTrabalho);
    escala->addWidget(CriaBotaoCalendario(Corpo, edPrimeiroDiaTrabalho, [this](const QDate& d) {
        edPrimeiroDiaTrabalho->setText(DateToStr(DeQDate(d)));
        edPrimeiroDiaTrabalhoExit();
    }));
    escala->addStretch();
    if (auto* corpo = qobject_cast<QVBoxLayout*>(Corpo->layout())) corpo->insertLayout(1, escala);

    // One pair of times a day: the second pair's boxes and captions go.
    for (QWidget* w : std::initializer_list<QWidget*>{edEntNor2, edSaiNor2, edEntReg2, edSaiReg2}) w->hide();
    if (auto* painel = findChild<QGroupBox*>(QStringLiteral("pnlJornada")))
        for (QLabel* l : painel->findChildren<QLabel*>())
            if (l->text() == QLatin1String("Entrada 2") || l->text() == QStringLiteral("Saída 2")) l->hide();
}

void TfApurarHoraExtra1236::FormCreate()
{
    TfApurarHoraExtraNormal::FormCreate();
    setWindowTitle(QStringLiteral("Apurar Hora Extra (Escala 12x36)"));
}

TCartaoPontoNormal* TfApurarHoraExtra1236::CriaCartao(TfDAC& dac) { return new TCartaoPonto1236(dac, this); }

TCartaoPonto1236* TfApurarHoraExtra1236::Cartao1236() const { return static_cast<TCartaoPonto1236*>(Cartao()); }

void TfApurarHoraExtra1236::AbreRegistroJornada(const QString& nome)
{
    auto* jornada = TfzForm::Cria<TfRegistrarJornada1236>(static_cast<QWidget*>(nullptr));
    jornada->edMatricula->setText(edMatricula->text().trimmed());
    jornada->edNome->setText(nome);
    try {
        ExibeModal(jornada);
    } catch (...) {
        delete jornada;
        throw;
    }
    delete jornada;
}

void TfApurarHoraExtra1236::CarregaMesCartao()
{
    TCartaoPonto1236* c = Cartao1236();
    edPrimeiroDiaTrabalho->setEnabled(true);
    TDateTime primeiro = 0;
    if (!TryStrToDate(edPrimeiroDiaTrabalho->text().trimmed(), primeiro)) primeiro = 0;
    const TCartaoPonto1236::TCargaMes r =
        c->CarregaMes1236(edMatricula->text(), edMes->value(), edAno->value(), primeiro);
    edEntPrevista->setText(c->EntPrevista);
    edSaiPrevista->setText(c->SaiPrevista);
    if (r.SemPrimeiroDia) {
        // Nothing to show until the first work day is given.
        for (QLineEdit* e : {edHorasPrevistas, edHorasRealizadas, edSaldoHoras})
            e->setText(FormatFloat(QStringLiteral("#,##0.00"), 0));
        prvIgnoraSaidaPrimeiroDia = true;
        DataValidate(edPrimeiroDiaTrabalho);
        prvIgnoraSaidaPrimeiroDia = false;
        return;
    }
    if (r.PrimeiroDiaTrabalho != 0) edPrimeiroDiaTrabalho->setText(DateToStr(r.PrimeiroDiaTrabalho));
    prvChaveGrade = ChaveGrade();
    // A saved month keeps its first work day until it is deleted.
    if (r.Gravado) edPrimeiroDiaTrabalho->setEnabled(false);
}

QString TfApurarHoraExtra1236::ChaveGrade() const
{
    return QStringList{edMatricula->text().trimmed(), QString::number(edMes->value()), QString::number(edAno->value()),
                       edPrimeiroDiaTrabalho->text().trimmed()}
        .join(u'|');
}

void TfApurarHoraExtra1236::MostraSalarioHora()
{
    Executa([this] { Cartao()->CalculaSalarioHoraMes(edMatricula->text(), edMes->value(), edAno->value()); });
    edSalarioHora->setText(FormatFloat(QStringLiteral("#,##0.00"), Cartao()->prvSalarioHora));
}

void TfApurarHoraExtra1236::edPrimeiroDiaTrabalhoExit()
{
    if (!JornadaRegistrada()) return;
    for (QWidget* w : std::initializer_list<QWidget*>{edMatricula, edMes, edAno, edPrimeiroDiaTrabalho})
        if (!DataValidate(w)) return;
    const TVerificacaoMes v = VerificaMesPonto(edMes->value(), edAno->value());
    if (!v.Mensagem.isEmpty()) {
        ExibeMensagem(QStringLiteral("%s"), {v.Mensagem});
        return;
    }
    TDateTime primeiro = 0;
    if (!TryStrToDate(edPrimeiroDiaTrabalho->text().trimmed(), primeiro)) return;
    // Passing through the box unchanged keeps the days typed.
    if (!Cartao()->cdsData->IsEmpty() && ChaveGrade() == prvChaveGrade) return;
    FechaDia();
    LePercentuais();
    Cartao1236()->GeraGradeMes1236(edMatricula->text(), edMes->value(), edAno->value(), primeiro);
    prvChaveGrade = ChaveGrade();
    edEntPrevista->setText(Cartao1236()->EntPrevista);
    edSaiPrevista->setText(Cartao1236()->SaiPrevista);
    MostraSalarioHora();
    CalculaTotaisRegistro();
    if (RzPageControl->currentWidget() == tabApuracao) {
        ApuraDiasMes();
        btnApurarHorasExtrasClick();
    }
}

void TfApurarHoraExtra1236::btnPlanilhaClick()
{
    const QString nome = edNoEmpregado->text().trimmed();
    if (Cartao()->cdsData->IsEmpty() || nome.isEmpty()) return;
    QString pasta = PreferenciaWorkFolder();
    if (!pasta.endsWith(u'/')) pasta += u'/';
    const QString caminho = pasta + NomePlanilhaPonto(edAno->value(), edMes->value(), nome);
    const QList<TDiaPonto> dias = DiasGradePonto(*Cartao()->cdsData);
    MontaPlanilha1236(dias, edAno->value(), edMes->value(), nome).Grava(caminho);
    plat::seam().AbreDocumento(caminho);
}
