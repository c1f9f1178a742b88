#include "payroll/janelas/uprocessarsalario.h"
#include <QCheckBox>

TfProcessarSalario::TfProcessarSalario(QWidget* dono)
    : TfProcessamentoMensal(DescricaoProcessamento(TTipoProcessamento::Salario), dono)
{
    auto caixa = [this](const char* nome) { return findChild<QCheckBox*>(QString::fromLatin1(nome)); };
    chkNaoCalcularDiferencasFerias = caixa("chkNaoCalcularDiferencasFerias");
    chkNaoRecalcularMediasDecimo = caixa("chkNaoRecalcularMediasDecimo");
    chkCalcularAdicionalNoturno = caixa("chkCalcularAdicionalNoturno");
    chkCalcularVTSemConsiderarFaltas = caixa("chkCalcularVTSemConsiderarFaltas");
}
