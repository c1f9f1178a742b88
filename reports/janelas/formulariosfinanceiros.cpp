#include "reports/janelas/formulariosfinanceiros.h"
#include "shell/controles/bsspinedit.h"
#include "registers/janelas/editbotao.h"
#include "registers/relatorios.h"
#include "shell/controles/bsedit.h"
#include "shell/controles/dbcontroles.h"
#include "shell/controles/propriedades.h"
#include "core/base/datas.h"
#include "core/base/mascaras.h"
#include "core/base/numeros.h"
#include "core/base/textos.h"
#include "core/dac/udac.h"
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>

namespace {

const QString kDefault = QStringLiteral("Default");

QSpinBox* Periodo(QWidget* pai, const QString& nome, int minimo, int maximo)
{
    auto* e = new TbsSpinEdit(pai);
    e->setObjectName(nome);
    e->setRange(minimo, maximo);
    e->setGroupSeparatorShown(false);
    e->setMaximumWidth(90);
    return e;
}

QSpinBox* Mes(QWidget* pai, int n) { return Periodo(pai, QStringLiteral("edMes%1").arg(n), 1, 12); }
QSpinBox* Ano(QWidget* pai, int n, int minimo = 2000)
{
    return Periodo(pai, QStringLiteral("edAno%1").arg(n), minimo, 9999);
}

QLineEdit* Edit(QWidget* pai, const QString& nome, const QString& hint)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(nome);
    e->setMinimumWidth(420);
    DefineHint(e, hint);
    return e;
}

QString Numero(const QSpinBox* e) { return QString::number(e->value()); }
QString VerdadeiroFalso(const QCheckBox* c) { return c->isChecked() ? QStringLiteral("True") : QStringLiteral("False"); }

} // namespace

TfFormulariosFinanceiros::TfFormulariosFinanceiros(QWidget* dono)
    : TfFormularios(QStringLiteral("fFormulariosFinanceiros"), 630, TOpcoes{.Empregador = true, .LocalData = false},
                    dono)
{
    setWindowTitle(QStringLiteral("Formulários Financeiros"));
    // Pages whose Imprimir walks the employers (or their employees) when the
    // employer is empty, and the employer's employees of the year where the document
    // is one person's; both buttons report a document without data.
    auto documento = [this](QList<QWidget*> visualizar, TLote lote, std::function<QString(const TChamada&)> chama,
                            QSpinBox* ano = nullptr) {
        TDocumento d;
        d.Ano = ano;
        d.ValidaVisualizar = std::move(visualizar);
        d.Lote = lote;
        d.ChaveLote = lote == TLote::PorEmpregado ? edMatricula : edIdEmpregador;
        d.AvisaVazio = true;
        d.MensagemImpressaoVazia = QStringLiteral("Sem dados para visualizar!");
        d.Chama = std::move(chama);
        return d;
    };
    const QList<QWidget*> empregador{edIdEmpregador};
    const QList<QWidget*> empregadorEmpregado{edIdEmpregador, edMatricula};

    QGridLayout* g = NovaAba(QStringLiteral("Movimento Financeiro"));
    edMes1 = Mes(Aba(1), 1);
    edAno1 = Ano(Aba(1), 1);
    Linha(g, QStringLiteral("Mês"), edMes1);
    Linha(g, QStringLiteral("Ano"), edAno1);
    DefineDocumento(1, documento(empregador, TLote::PorEmpregador, [this](const TChamada& c) {
                        return Relatorios().MovimentoFinanceiro(c.IdEmpregador, c.Matricula, Numero(edAno1),
                                                                Numero(edMes1), {}, c.Formato, c.Dialogar, c.Copias);
                    }));

    g = NovaAba(QStringLiteral("Resumo da Folha"));
    edMes2 = Mes(Aba(2), 2);
    edAno2 = Ano(Aba(2), 2);
    Linha(g, QStringLiteral("Mês"), edMes2);
    Linha(g, QStringLiteral("Ano"), edAno2);
    {
        TDocumento d = documento(empregador, TLote::PorEmpregador, [this](const TChamada& c) {
            return Relatorios().ResumoFolha(c.IdEmpregador, c.NoEmpregador, Numero(edAno2), Numero(edMes2),
                                            c.CpfEmpregador, c.Matricula, {}, c.Formato, c.Dialogar, c.Copias);
        });
        // Each employer's summary with its own CPF, not the empty edit's.
        d.ColunasEmpregador = QStringLiteral(", NOME, CPF");
        DefineDocumento(2, d);
    }

    g = NovaAba(QStringLiteral("Extrato Anual de Salários"));
    edAno3 = Ano(Aba(3), 3);
    chkReposicaoINSS3 = new QCheckBox(QStringLiteral("Considerar reposição de INSS"), Aba(3));
    chkReposicaoINSS3->setObjectName(QStringLiteral("chkReposicaoINSS3"));
    Linha(g, QStringLiteral("Ano"), edAno3);
    g->addWidget(chkReposicaoINSS3, g->rowCount(), 0, 1, 3);
    DefineDocumento(3, documento(empregadorEmpregado, TLote::PorEmpregado, [this](const TChamada& c) {
                        return Relatorios().eSocial_ExtratoAnualSalarios(c.NoEmpregador, Numero(edAno3),
                                                                         c.CpfEmpregador, c.Matricula,
                                                                         VerdadeiroFalso(chkReposicaoINSS3), {},
                                                                         c.Formato, c.Dialogar, c.Copias);
                    }, edAno3));

    g = NovaAba(QStringLiteral("Resumo Pagamento GPS"));
    edAno4 = Ano(Aba(4), 4);
    Linha(g, QStringLiteral("Ano"), edAno4);
    DefineDocumento(4, documento(empregador, TLote::PorEmpregadorEEmpregado, [this](const TChamada& c) {
                        return Relatorios().ResumoPagamentoGPS(c.Matricula, c.IdEmpregador, c.NoEmpregador,
                                                               c.CpfEmpregador, Numero(edAno4), {}, c.Formato,
                                                               c.Dialogar, c.Copias);
                    }));

    g = NovaAba(QStringLiteral("Recibo Genérico"));
    edEmissor5 = Edit(Aba(5), QStringLiteral("edEmissor5"), QStringLiteral("De;Obrigatório"));
    edFavorecido5 = Edit(Aba(5), QStringLiteral("edFavorecido5"), QStringLiteral("Para;Obrigatório"));
    btnAlternarDePara5 = new QPushButton(QStringLiteral("Alternar De/Para"), Aba(5));
    btnAlternarDePara5->setObjectName(QStringLiteral("btnAlternarDePara5"));
    connect(btnAlternarDePara5, &QPushButton::clicked, this, [this] { btnAlternarDePara5Click(); });
    edValor5 = new TbsEdit(Aba(5));
    edValor5->setObjectName(QStringLiteral("edValor5"));
    edValor5->SetEditType(TbsEdit::etFloat);
    edValor5->SetEditPrecision(2);
    edValor5->SetUseTextAsDecimal(true);  // shown as "#,##0.00" once left
    edValor5->SetEditAlign(TbsEdit::eaRight);
    edValor5->setMaximumWidth(130);
    DefineHint(edValor5, QStringLiteral("Valor;Obrigatório"));
    edLocalData5 = Edit(Aba(5), QStringLiteral("edLocalData5"), QStringLiteral("Local e Data;Obrigatório"));
    edTexto5 = new QPlainTextEdit(Aba(5));
    edTexto5->setObjectName(QStringLiteral("edTexto5"));
    edTexto5->setTabChangesFocus(true);
    edTexto5->setMaximumHeight(110);
    DefineHint(edTexto5, QStringLiteral("Texto;Obrigatório"));
    Linha(g, QStringLiteral("De"), edEmissor5);
    g->addWidget(btnAlternarDePara5, g->rowCount() - 1, 2, Qt::AlignLeft);
    Linha(g, QStringLiteral("Para"), edFavorecido5);
    Linha(g, QStringLiteral("Valor"), edValor5);
    Linha(g, QStringLiteral("Texto"), edTexto5);
    g->itemAtPosition(g->rowCount() - 1, 0)->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Linha(g, QStringLiteral("Local e Data"), edLocalData5);
    {
        TDocumento d;
        d.ValidaVisualizar = {edEmissor5, edFavorecido5, edValor5, edTexto5, edLocalData5};
        d.ValidaImprimir = d.ValidaVisualizar;
        d.Chama = [this](const TChamada& c) {
            double valor = 0;
            if (!TbsEdit::LeReal(edValor5->text(), valor)) {
                ExibeMensagem(QStringLiteral("O campo \"%s\" não contém valor válido!"), {QStringLiteral("Valor")});
                edValor5->setFocus();
                return QString();
            }
            // The paper carries the same document line as the preview, in one copy.
            return Relatorios().ReciboGenerico(edEmissor5->text(), DocumentoRecibo(), edFavorecido5->text(),
                                               edLocalData5->text(), edTexto5->toPlainText(), ArredondaValor(valor, 2),
                                               {}, c.Formato, c.Dialogar, c.Imprimindo ? 1 : c.Copias);
        };
        DefineDocumento(5, d);
    }

    g = NovaAba(QStringLiteral("Histórico de Faltas"));
    edAno6 = Ano(Aba(6), 6);
    Linha(g, QStringLiteral("Ano"), edAno6);
    DefineDocumento(6, documento(empregador, TLote::PorEmpregadorEEmpregado, [this](const TChamada& c) {
                        return Relatorios().HistoricoFaltas(c.Matricula, c.IdEmpregador, c.NoEmpregador,
                                                            Numero(edAno6), {}, c.Formato, c.Dialogar, c.Copias);
                    }));

    g = NovaAba(QStringLiteral("Comprovante de Rendimentos"));
    edAno7 = Ano(Aba(7), 7);
    Linha(g, QStringLiteral("Ano-calendário"), edAno7);
    DefineDocumento(7, documento(empregadorEmpregado, TLote::PorEmpregado, [this](const TChamada& c) {
                        return Relatorios().ComprovanteRendimentos(c.NoEmpregador, Numero(edAno7), c.CpfEmpregador,
                                                                   c.Matricula, {}, c.Formato, c.Dialogar, c.Copias);
                    }, edAno7));

    g = NovaAba(QStringLiteral("Resumo de Horas Extras"));
    edMes8 = Mes(Aba(8), 8);
    edAno8 = Ano(Aba(8), 8);
    Linha(g, QStringLiteral("Mês"), edMes8);
    Linha(g, QStringLiteral("Ano"), edAno8);
    DefineDocumento(8, documento(empregadorEmpregado, TLote::PorEmpregado, [this](const TChamada& c) {
                        return Relatorios().ResumoHorasExtras(c.IdEmpregador, c.NoEmpregador, Numero(edAno8),
                                                              Numero(edMes8), c.CpfEmpregador, c.Matricula, {},
                                                              c.Formato, c.Dialogar, c.Copias);
                    }, edAno8));

    g = NovaAba(QStringLiteral("Dedução IRRF Patronal"));
    edAno9 = Ano(Aba(9), 9, 2006);
    Linha(g, QStringLiteral("Ano"), edAno9);
    {
        TDocumento d;
        d.ValidaVisualizar = empregadorEmpregado;
        d.ValidaImprimir = empregadorEmpregado;
        d.AvisaVazio = true;
        d.MensagemImpressaoVazia = QStringLiteral("Sem dados para imprimir!");
        d.Chama = [this](const TChamada& c) {
            // From 2016 on the employer's INSS is paid in the simplified guide.
            const auto metodo = edAno9->value() > 2015 ? &TRelatorios::DeducaoIRRFPatronalSimples
                                                       : &TRelatorios::DeducaoIRRFPatronalGPS;
            return (Relatorios().*metodo)(c.Matricula, edNoEmpregado->text(), c.NoEmpregador, c.CpfEmpregador,
                                          Numero(edAno9), QStringLiteral("N"), {}, c.Formato, c.Dialogar, c.Copias);
        };
        DefineDocumento(9, d);
    }
}

void TfFormulariosFinanceiros::FormShow()
{
    TfFormularios::FormShow();
    const TDateTime hoje = Date();
    for (QSpinBox* e : {edMes1, edMes2, edMes8}) e->setValue(RetornaMes(hoje));
    for (QSpinBox* e : {edAno1, edAno2, edAno3, edAno4, edAno6, edAno7, edAno8, edAno9}) e->setValue(RetornaAno(hoje));
    chkReposicaoINSS3->setChecked(false);
}

void TfFormulariosFinanceiros::EmpregadorLido(const QString& AIdEmpregador)
{
    edEmissor5->setText(edNoEmpregador->text());
    edLocalData5->setText(LocalData(AIdEmpregador));
    prvCPF = QStringLiteral("CPF: ") + AplicaMascara(TextoEdicao(edCpfEmpregador), QStringLiteral("CPF"));
}

void TfFormulariosFinanceiros::EmpregadoLido(const QString& AMatricula)
{
    auto empregado = [&](const char* coluna) {
        return fdm->RecuperaEmpregado(AMatricula, QString::fromLatin1(coluna), kDefault);
    };
    prvCTPS = QStringLiteral("CTPS: ") +
              TextoCTPS(empregado("CTPS_NUMERO"), empregado("CTPS_SERIE"), empregado("CTPS_UF"), true);
    edFavorecido5->setText(edNoEmpregado->text());
}

void TfFormulariosFinanceiros::btnAlternarDePara5Click()
{
    const QString de = edEmissor5->text();
    edEmissor5->setText(edFavorecido5->text());
    edFavorecido5->setText(de);
}

QString TfFormulariosFinanceiros::DocumentoRecibo() const
{
    const QString de = edEmissor5->text().trimmed();
    if (de == edNoEmpregador->text().trimmed()) return prvCPF;
    if (de == edNoEmpregado->text().trimmed()) return prvCTPS;
    return {};
}
