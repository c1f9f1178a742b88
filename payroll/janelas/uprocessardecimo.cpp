#include "payroll/janelas/uprocessardecimo.h"
#include <QCheckBox>

TfProcessarDecimo::TfProcessarDecimo(QWidget* dono)
    : TfProcessamentoMensal(DescricaoProcessamento(TTipoProcessamento::Decimo), dono)
{
    chkConsiderarSuspensaoContrato =
        AdicionaOpcaoNaoGravada(QStringLiteral("chkConsiderarSuspensaoContrato"),
                                QStringLiteral("Considerar suspensão de contrato de trabalho (Covid-19)"), true);
}
