#include "timekeeping/janelas/uapurarhoraextra1236.h"
#include "core/base/arquivos.h"
#include "timekeeping/cartao/cartaoponto1236.h"
#include "timekeeping/cartao/gradeponto.h"
#include "timekeeping/cartao/planilhaponto.h"
#include "core/base/global.h"
#include "core/dados/dataset.h"
#include "core/dac/arquivoempregado.h"
#include "core/dac/udac.h"
#include "registers/janelas/editbotao.h"
#include <QLineEdit>
#include <QSpinBox>

TfApurarHoraExtra1236::TfApurarHoraExtra1236(QWidget* dono) : TfCartaoPonto1236<TfApurarHoraExtraNormal>(dono)
{
    setObjectName(QStringLiteral("fApurarHoraExtra1236"));
    HelpContext = 292;
}

void TfApurarHoraExtra1236::FormCreate()
{
    TfApurarHoraExtraNormal::FormCreate();
    setWindowTitle(QStringLiteral("Apurar Hora Extra (Escala 12x36)"));
}

TCartaoPontoNormal* TfApurarHoraExtra1236::CriaCartao(TfDAC& dac) { return new TCartaoPonto1236(dac, this); }

void TfApurarHoraExtra1236::btnPlanilhaClick()
{
    const QString nome = edNoEmpregado->text().trimmed();
    if (Cartao()->cdsData->IsEmpty() || nome.isEmpty()) return;
    const QString arquivo = NomeArquivoEmpregado(*fdm, edMatricula->text(), nome);
    const QString caminho = RecuperaPastaWork() + NomePlanilhaPonto(edAno->value(), edMes->value(), arquivo);
    QList<TDiaPlanilha> dias;
    if (!Executa([&] { dias = Cartao()->DiasPlanilha(); })) return;
    Cartao()->cdsData->First();
    MontaPlanilha1236(dias, edAno->value(), edMes->value(), nome).Grava(caminho);
    AbreArquivoGravado(caminho, QStringLiteral("Planilha gravada"));
}
