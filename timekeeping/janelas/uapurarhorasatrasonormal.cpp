#include "timekeeping/janelas/uapurarhorasatrasonormal.h"
#include "core/base/arquivos.h"
#include "timekeeping/cartao/cartaopontoatraso.h"
#include "timekeeping/cartao/gradeponto.h"
#include "timekeeping/cartao/planilhaponto.h"
#include "registers/janelas/editbotao.h"
#include "shell/controles/bzdbgrid.h"
#include "core/base/global.h"
#include "core/dados/dataset.h"
#include "core/dados/modelodataset.h"
#include "core/base/numeros.h"
#include "core/dac/udac.h"
#include "core/dac/arquivoempregado.h"
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {
QString Horas(double v) { return FormatFloat(QStringLiteral("#,##0.00"), v); }

// A balance short of the plan in yellow, any other in aqua.
void PintaSaldo(QLineEdit* e, double saldo)
{
    e->setStyleSheet(saldo < 0 ? QStringLiteral("background-color: #FFFF00;")
                               : QStringLiteral("background-color: #00FFFF;"));
}
} // namespace

TfApurarHorasAtrasoNormal::TfApurarHorasAtrasoNormal(QWidget* dono) : TfCartaoPonto(dono)
{
    setObjectName(QStringLiteral("fApurarHorasAtrasoNormal"));
    HelpContext = 291;

    // Captions above the boxes: five figures side by side fit the window's width.
    auto* totais = new QGridLayout;
    struct TFigura {
        QLineEdit** Caixa;
        const char* Nome;
        const char* Rotulo;
    };
    const TFigura figuras[] = {
        {&edHoPrevistas, "edHoPrevistas", "Horas Previstas"},
        {&edHoRealizadas, "edHoRealizadas", "Horas Realizadas"},
        {&edSaldoHoras, "edSaldoHoras", "Saldo Horas (sem tolerância)"},
        {&edSaldoHoras2, "edSaldoHoras2", "Saldo Horas (com tolerância)"},
        {&edSalarioHora, "edSalarioHora", "Salário-hora"},
    };
    int coluna = 0;
    for (const TFigura& f : figuras) {
        *f.Caixa = EditLeitura(tabRegistro, f.Nome, 120);
        (*f.Caixa)->setAlignment(Qt::AlignRight);
        totais->addWidget(new QLabel(QString::fromUtf8(f.Rotulo), tabRegistro), 0, coluna);
        totais->addWidget(*f.Caixa, 1, coluna++);
    }
    totais->setColumnStretch(coluna, 1);
    layRegistro->insertLayout(0, totais);
    AdicionaBotoesRegistro();
}


void TfApurarHorasAtrasoNormal::FormCreate()
{
    TfCartaoPonto::FormCreate();
    setWindowTitle(QStringLiteral("Apurar Horas de Atraso (Escala Normal)"));
}

TCartaoPontoNormal* TfApurarHorasAtrasoNormal::CriaCartao(TfDAC& dac) { return new TCartaoPontoAtraso(dac, this); }

// ---------------------------------------------------------------- the month

void TfApurarHorasAtrasoNormal::CarregaMesEscolhido()
{
    CarregaMesCartao();
    // Shown for reference only: nothing in this card is valued.
    Executa([this] { prvCartao->CalculaSalarioHoraMes(edMatricula->text(), edMes->value(), edAno->value()); });
    edSalarioHora->setText(Horas(prvCartao->prvSalarioHora));
    CalculaTotaisRegistro();
}

void TfApurarHorasAtrasoNormal::ZeraTotaisRegistro()
{
    // The tolerant balance too: with the grid empty there is nothing left to post.
    for (QLineEdit* e : {edHoPrevistas, edHoRealizadas, edSaldoHoras, edSaldoHoras2}) e->setText(Horas(0));
}

void TfApurarHorasAtrasoNormal::CalculaTotaisRegistro()
{
    if (prvCartao->cdsData->IsEmpty()) return;
    const TTotaisAtraso t = prvCartao->TotaisAtraso();
    edHoPrevistas->setText(Horas(t.HorasPrevistas));
    edHoRealizadas->setText(Horas(t.HorasRealizadas));
    edSaldoHoras->setText(Horas(t.SaldoHoras));
    edSaldoHoras2->setText(Horas(t.SaldoHorasTolerancia));
    PintaSaldo(edSaldoHoras, t.SaldoHoras);
    PintaSaldo(edSaldoHoras2, t.SaldoHorasTolerancia);
    prvCartao->cdsData->First();
}

void TfApurarHorasAtrasoNormal::grdDataDrawColumnCell(const QModelIndex& indice, TCanvasCelula& canvas)
{
    const auto* modelo = qobject_cast<const ModeloDataSet*>(indice.model());
    TDataSet* d = modelo ? modelo->DataSet() : nullptr;
    if (!d || indice.row() < 0 || indice.row() >= d->RecordCount()) return;
    auto valor = [d, &indice](const char* nome) {
        return d->ValorEm(indice.row(), d->FieldByName(QLatin1String(nome))->Index());
    };
    const TCoresDia c = CoresDiaAtraso(valor("OCORRENCIA").toString().trimmed(), valor("SALDO_HORAS_1").toDouble(),
                                       valor("SALDO_HORAS_2").toDouble());
    if (c.Fundo.isValid()) canvas.Brush = c.Fundo;
    if (c.Fonte.isValid()) canvas.FontColor = c.Fonte;
}

// ---------------------------------------------------------------- saving and posting

QString TfApurarHorasAtrasoNormal::GravaMesMostrado(const QString& matricula, int mes, int ano)
{
    const QString r = prvCartao->GravaMes(matricula, mes, ano);
    DigitacaoGravada();
    return r;
}

void TfApurarHorasAtrasoNormal::btnGravarApuracaoClick()
{
    if (prvCartao->cdsData->IsEmpty() || !ConfirmaOperacao()) return;
    QString r;
    if (!Executa([&] { r = GravaMesMostrado(edMatricula->text(), edMes->value(), edAno->value()); })) return;
    ExibeResultado(r);
    AvisaMesProcessado(edMatricula->text(), edMes->value(), edAno->value());
}

void TfApurarHorasAtrasoNormal::btnExcluirApuracaoClick()
{
    if (prvCartao->cdsData->IsEmpty() || !ConfirmaOperacao()) return;
    QString r;
    if (!Executa([&] { r = prvCartao->ExcluiMes(edMatricula->text(), edMes->value(), edAno->value()); })) return;
    DigitacaoGravada();
    ZeraTotaisRegistro();
    ExibeResultado(r);
    AvisaMesProcessado(edMatricula->text(), edMes->value(), edAno->value(), TAlteracaoRegistro::Excluido);
}

void TfApurarHorasAtrasoNormal::btnLancarHorasAtrasoClick()
{
    if (prvCartao->TotaisAtraso().SaldoHorasTolerancia >= 0) {
        ExibeMensagem(QStringLiteral("Sem horas de atraso para processar!"));
        return;
    }
    if (!ConfirmaOperacao()) return;
    QString r;
    if (!Executa([&] { r = prvCartao->LancaAtrasoMes(edMatricula->text(), edMes->value(), edAno->value()); }))
        return;
    ExibeResultado(r);
    AvisaMesProcessado(edMatricula->text(), edMes->value(), edAno->value());
}

void TfApurarHorasAtrasoNormal::btnExcluirHorasAtrasoClick()
{
    if (!ConfirmaOperacao()) return;
    QString r;
    if (!Executa([&] { r = prvCartao->ExcluiAtraso(edMatricula->text(), edMes->value(), edAno->value()); }))
        return;
    ExibeResultado(r);
    AvisaMesProcessado(edMatricula->text(), edMes->value(), edAno->value(), TAlteracaoRegistro::Excluido);
}

void TfApurarHorasAtrasoNormal::btnPlanilhaClick()
{
    const QString nome = edNoEmpregado->text().trimmed();
    if (prvCartao->cdsData->IsEmpty() || nome.isEmpty()) return;
    const QString arquivo = NomeArquivoEmpregado(*fdm, edMatricula->text(), nome);
    const QString caminho = RecuperaPastaWork() + NomePlanilhaAtraso(edAno->value(), edMes->value(), arquivo);
    PlanilhaMes(DiasGradePonto(*prvCartao->cdsData), prvCartao->TotaisAtraso(), nome).Grava(caminho);
    AbreArquivoGravado(caminho, QStringLiteral("Planilha gravada"));
}

TPlanilha TfApurarHorasAtrasoNormal::PlanilhaMes(const QList<TDiaPonto>& dias, const TTotaisAtraso& t,
                                                 const QString& nome) const
{
    return MontaPlanilhaAtraso(dias, edAno->value(), edMes->value(), nome, t.SaldoHoras, t.SaldoHorasTolerancia);
}
