#include "reports/janelas/formulariosoperacionais.h"
#include "shell/controles/bsspinedit.h"
#include "registers/janelas/editbotao.h"
#include "registers/relatorios.h"
#include "core/base/datas.h"
#include "core/base/numeros.h"
#include "core/dac/udac.h"
#include <QCheckBox>
#include <QGridLayout>
#include <QSpinBox>

TfFormulariosOperacionais::TfFormulariosOperacionais(QWidget* dono)
    : TfFormularios(QStringLiteral("fFormulariosOperacionais"), 640,
                    TOpcoes{.Empregador = true,
                            .LocalData = false,
                            .RotuloMatricula = QStringLiteral("Matrícula"),
                            .ImprimirValida = false},
                    dono)
{
    setWindowTitle(QStringLiteral("Formulários Operacionais"));
    // Every page: one key for Visualizar, which Imprimir walks when it is empty.
    auto Documento = [](TEditBotao* chave, TLote lote, std::function<QString(const TChamada&)> chama) {
        TDocumento d;
        d.ValidaVisualizar = {chave};
        d.Lote = lote;
        d.ChaveLote = chave;
        d.Chama = std::move(chama);
        return d;
    };

    NovaAba(QStringLiteral("Ficha do Empregador"));
    DefineDocumento(1, Documento(edIdEmpregador, TLote::PorEmpregador, [](const TChamada& c) {
                                      return Relatorios().FichaEmpregador(c.IdEmpregador, {}, c.Formato, c.Dialogar,
                                                                          c.Copias);
                                  }));

    NovaAba(QStringLiteral("Ficha do Empregado"));
    DefineDocumento(2, Documento(edMatricula, TLote::PorEmpregadoTodos, [](const TChamada& c) {
                                      return Relatorios().FichaEmpregado(c.Matricula, {}, c.Formato, c.Dialogar,
                                                                         c.Copias);
                                  }));

    QGridLayout* g = NovaAba(QStringLiteral("Lista de Empregados por Empregador"));
    chkNaoListarRescindidos = new QCheckBox(QStringLiteral("Não listar contratos rescindidos"), Aba(3));
    chkNaoListarRescindidos->setObjectName(QStringLiteral("chkNaoListarRescindidos"));
    g->addWidget(chkNaoListarRescindidos, 0, 0, 1, 3);
    DefineDocumento(3, Documento(edIdEmpregador, TLote::PorEmpregador, [this](const TChamada& c) {
                                      return Relatorios().ListaEmpregados(c.IdEmpregador, {}, c.Formato,
                                                                          chkNaoListarRescindidos->isChecked(),
                                                                          c.Dialogar, c.Copias);
                                  }));

    g = NovaAba(QStringLiteral("Folha de Ponto"));
    edMes4 = new TbsSpinEdit(Aba(4));
    edMes4->setObjectName(QStringLiteral("edMes4"));
    edMes4->setRange(1, 12);
    edAno4 = new TbsSpinEdit(Aba(4));
    edAno4->setObjectName(QStringLiteral("edAno4"));
    edAno4->setRange(2000, 9999);
    edAno4->setGroupSeparatorShown(false);
    chkIntervalos = new QCheckBox(QStringLiteral("Preencher intervalos (saída para almoço e retorno do almoço)"), Aba(4));
    chkIntervalos->setObjectName(QStringLiteral("chkIntervalos"));
    Linha(g, QStringLiteral("Mês"), edMes4);
    Linha(g, QStringLiteral("Ano"), edAno4);
    g->addWidget(chkIntervalos, g->rowCount(), 0, 1, 3);
    DefineDocumento(4, Documento(edMatricula, TLote::PorEmpregadoTodos, [this](const TChamada& c) {
                                      const QString ano = QString::number(edAno4->value());
                                      const QString mes = QString::number(edMes4->value());
                                      if (FolhaPonto1236(c.Matricula))
                                          return Relatorios().FolhaPonto_12_36(c.Matricula, ano, mes, {}, c.Formato,
                                                                               c.Dialogar, c.Copias);
                                      // The lunch break is filled only on the screen's sheet.
                                      return Relatorios().FolhaPonto(c.Matricula, ano, mes, {}, c.Formato,
                                                                     c.Dialogar, c.Copias,
                                                                     !c.Imprimindo && chkIntervalos->isChecked());
                                  }));
}

void TfFormulariosOperacionais::FormShow()
{
    TfFormularios::FormShow();
    const TDateTime hoje = Date();
    edMes4->setValue(RetornaMes(hoje));
    edAno4->setValue(RetornaAno(hoje));
}

bool TfFormulariosOperacionais::FolhaPonto1236(const QString& AMatricula) const
{
    double horas = 0;
    if (!TryStrToFloat(fdm->RecuperaEmpregado(AMatricula, QStringLiteral("CARGA_HORARIA_SEMANAL"),
                                              QStringLiteral("Default")),
                       horas) ||
        horas != 36)
        return false;
    return !fdm->RecuperaJornada(AMatricula, QStringLiteral("Domingo"), QStringLiteral("DIA_SEMANA"),
                                 QStringLiteral("Default"))
                .isEmpty();
}
