#include "timekeeping/janelas/uregistraradicionalnoturno.h"
#include "shell/controles/bsspinedit.h"
#include "timekeeping/calculos/registrohoras.h"
#include "registers/dados/calculohoras_banco.h"
#include "registers/janelas/editbotao.h"
#include "shell/controles/bsedit.h"
#include "shell/controles/dbcontroles.h"
#include "shell/controles/propriedades.h"
#include "core/base/datahora.h"
#include "core/dados/dataset.h"
#include "core/base/numeros.h"
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

const QString kDefault = QStringLiteral("Default");

const TfRegistroPonto::TDefinicao kDefinicao = {
    QStringLiteral("fRegistrarAdicionalNoturno"),
    QStringLiteral("Registrar Adicional Noturno"),
    300,
    QStringLiteral("DSAdicionalNoturno"),
    &TfDAC::DSAdicionalNoturno,
    QStringLiteral("ADICIONAL_NOTURNO"),
    QStringLiteral(" order by A.MATRICULA, A.ANO, A.MES "),
    QString(),   // every row of the table
};

const std::pair<const char*, const char*> kRotulos[] = {
    {"MATRICULA", "Matrícula"},
    {"ANO", "Ano"},
    {"MES", "Mês"},
    {"QT_DOMINGOS_MES", "Qtd Domingos Mês"},
    {"QT_FERIADOS_MES", "Qtd Feriados Mês"},
    {"QT_DIAS_UTEIS_MES", "Qtd Dias Úteis Mês"},
    {"SALARIO_HORA", "Salário-hora"},
    {"PC_NOTURNO", "% Adicional"},
    {"QT_HORAS", "Qtd Horas"},
    {"QT_HORAS_NOTURNAS", "Qtd Noras Noturnas"},
    {"VR_ADICIONAL", "Valor Adicional"},
    {"VR_REFLEXO_DSR", "Valor DSR"},
    {"VR_TOTAL", "Valor Total"},
    {"NO_EMPREGADO", "Empregado"},
};

} // namespace

TfRegistrarAdicionalNoturno::TfRegistrarAdicionalNoturno(QWidget* parent) : TfRegistroPonto(kDefinicao, parent)
{
    auto* linhaAno = new QHBoxLayout;
    auto* rotuloAnoF = new QLabel(QStringLiteral("Exibir registros a partir de"), tabFiltros);
    edAnoF = new TbsSpinEdit(tabFiltros);
    edAnoF->setObjectName(QStringLiteral("edAnoF"));
    edAnoF->setRange(2000, 9999);
    edAnoF->setValue(2000);
    rotuloAnoF->setBuddy(edAnoF);
    linhaAno->addWidget(rotuloAnoF);
    linhaAno->addWidget(edAnoF);
    linhaAno->addStretch();
    LayoutFiltros->addLayout(linhaAno);
    LayoutFiltros->addStretch();
    connect(edAnoF, &QSpinBox::editingFinished, this, [this] {
        SetNoActivate(false);
        FormActivate();
    });

    // No length on month and year: a decimal cut at it would read as another number.
    edAno = CriaNumero("edAno", "ANO", QStringLiteral("Ano"), -1, 0);
    edAno->setMaximumWidth(80);
    edMes = CriaNumero("edMes", "MES", QStringLiteral("Mês"), -1, 0);
    edMes->setMaximumWidth(80);
    NovaLinha();
    chkNaoCalcularDSR = new QCheckBox(
        QStringLiteral("Não calcular DSR (empregado com horas de período noturno incluídas na jornada de trabalho)"),
        pnlRegistro);
    chkNaoCalcularDSR->setObjectName(QStringLiteral("chkNaoCalcularDSR"));
    PosicionaLinha(chkNaoCalcularDSR);
    edOJ394 = new QComboBox(pnlRegistro);
    edOJ394->setObjectName(QStringLiteral("edOJ394"));
    edOJ394->addItems({QStringLiteral("1"), QStringLiteral("0")});
    edOJ394->setCurrentIndex(-1);
    edOJ394->setMaximumWidth(70);
    dtsGrid->Vincula(edOJ394, QStringLiteral("OJ394"));
    Posiciona(edOJ394, QStringLiteral("Observar OJ 394 TST"));
    PosicionaAoLado(new QLabel(QStringLiteral("<< 1 = Observar, 0 = Não observar"), pnlRegistro));
    edPcNoturno = CriaNumero("edPcNoturno", "PC_NOTURNO", QStringLiteral("% Adicional Noturno"), 0, 2);
    edQtHoras = CriaNumero("edQtHoras", "QT_HORAS", QStringLiteral("Qtd Horas"), -1, 2);
    edSalarioHora = CriaLeitura("edSalarioHora", "SALARIO_HORA", QStringLiteral("Salário-hora"));
    edQtDomingosMes = CriaLeitura("edQtDomingosMes", "QT_DOMINGOS_MES", QStringLiteral("Qtd Domingos Mês"), 0);
    edQtFeriadosMes = CriaLeitura("edQtFeriadosMes", "QT_FERIADOS_MES", QStringLiteral("Qtd Feriados Mês"), 0);
    edQtDiasUteisMes = CriaLeitura("edQtDiasUteisMes", "QT_DIAS_UTEIS_MES", QStringLiteral("Qtd Dias Úteis Mês"), 0);
    edQtHorasNoturnas = CriaLeitura("edQtHorasNoturnas", "QT_HORAS_NOTURNAS", QStringLiteral("Qtd Horas Noturnas"));
    edVrAdicional = CriaLeitura("edVrAdicional", "VR_ADICIONAL", QStringLiteral("Valor Adicional"));
    edVrReflexoDSR = CriaLeitura("edVrReflexoDSR", "VR_REFLEXO_DSR", QStringLiteral("Valor DSR"));
    edVrTotal = CriaLeitura("edVrTotal", "VR_TOTAL", QStringLiteral("Valor Total"));
    for (QLineEdit* e : {edVrAdicional, edVrReflexoDSR, edVrTotal})
        e->setStyleSheet(QStringLiteral("background-color: aqua;"));
    LayoutRegistro->addStretch();

    prvChaves = {edAno, edMes};
    connect(edAno, &TbsEdit::OnExit, this, [this] { edAnoExit(); });
    // The month comes after the year in the tab order: leaving it reads its own
    // Sundays and holidays, so the values shown are those the save keeps.
    connect(edMes, &TbsEdit::OnExit, this, [this] {
        if (edAnoExit()) edQtHorasExit();
    });
    connect(edQtHoras, &TbsEdit::OnExit, this, [this] { edQtHorasExit(); });
    connect(chkNaoCalcularDSR, &QCheckBox::clicked, this, [this] { edQtHorasExit(); });
}

void TfRegistrarAdicionalNoturno::FormCreate()
{
    TfRegistroPonto::FormCreate();
    TADQuery* q = fdm->DSAdicionalNoturno;
    for (const auto& [campo, rotulo] : kRotulos)
        q->DefinicaoCampo(QString::fromLatin1(campo)).DisplayLabel = QString::fromUtf8(rotulo);
    for (const char* campo : {"QT_DOMINGOS_MES", "QT_FERIADOS_MES", "QT_DIAS_UTEIS_MES", "SALARIO_HORA",
                              "PC_NOTURNO", "QT_HORAS", "QT_HORAS_NOTURNAS", "VR_ADICIONAL", "VR_REFLEXO_DSR",
                              "VR_TOTAL"})
        q->DefinicaoCampo(QString::fromLatin1(campo)).Visible = false;
}

QString TfRegistrarAdicionalNoturno::FiltroAdicional() const
{
    return QStringLiteral(" and A.ANO >= ") + QString::number(edAnoF->value()) + u' ';
}

void TfRegistrarAdicionalNoturno::btnIncluirClick()
{
    TfRegistroPonto::btnIncluirClick();
    if (!Editando()) return;
    const QDate hoje = ParaQDate(Date());
    Campo("MES")->SetAsInteger(hoje.month());
    Campo("ANO")->SetAsInteger(hoje.year());
    Campo("OJ394")->SetAsString(QStringLiteral("1"));
    Campo("PC_NOTURNO")->SetAsFloat(20);
    Campo("QT_HORAS")->SetAsFloat(0);
    chkNaoCalcularDSR->setChecked(false);
    edMatricula->setFocus();
}

void TfRegistrarAdicionalNoturno::btnAlterarClick()
{
    TfRegistroPonto::btnAlterarClick();
    if (!Editando()) return;
    // A row saved without reflex had the box ticked; one with a reflex keeps it.
    chkNaoCalcularDSR->setChecked(Numero("QT_HORAS") != 0 && Numero("VR_REFLEXO_DSR") == 0);
    edOJ394->setFocus();
}

void TfRegistrarAdicionalNoturno::btnSalvarClick()
{
    Salva([this] {
        // The month's facts and the values of the row as it stands: the month may
        // have changed after the year box, whose exit is the only one that reads it.
        if (!VerificaMes()) return false;
        LeFatosMes();
        // OJ394 stays as the user left it in its list.
        const QString oj394 = Campo("OJ394")->AsString();
        edQtHorasExit();
        Campo("OJ394")->SetAsString(oj394);
        return true;
    });
}

bool TfRegistrarAdicionalNoturno::PropoeHorasEscala1236()
{
    const QString matricula = Campo("MATRICULA")->AsString().trimmed();
    const int mes = Campo("MES")->IsNull() ? 0 : Campo("MES")->AsInteger();
    const int ano = Campo("ANO")->IsNull() ? 0 : Campo("ANO")->AsInteger();
    double horas = 0;
    if (!EhInteiro(matricula) || mes < 1 || mes > 12 || ano <= 0 ||
        !CalculaHorasNoturnasMes1236(matricula, ano, mes, horas))
        return false;
    // A shift on alternate days has no week to multiply: no contractual hours.
    prvHoNoturnasContratuais = 0;
    if (horas > 0) {
        chkNaoCalcularDSR->setChecked(true);
        Campo("QT_HORAS")->SetAsFloat(horas);
    }
    return true;
}

void TfRegistrarAdicionalNoturno::EmpregadoAceito()
{
    if (PropoeHorasEscala1236()) return;
    prvHoNoturnasContratuais = CalculaHorasNoturnasJornada(Campo("MATRICULA")->AsString().trimmed());
    if (prvHoNoturnasContratuais > 0) {
        chkNaoCalcularDSR->setChecked(true);
        Campo("QT_HORAS")->SetAsFloat(prvHoNoturnasContratuais);
    }
}

bool TfRegistrarAdicionalNoturno::VerificaMes()
{
    const int mes = Campo("MES")->IsNull() ? 0 : Campo("MES")->AsInteger();
    const int ano = Campo("ANO")->IsNull() ? 0 : Campo("ANO")->AsInteger();
    if (mes < 1 || mes > 12) {
        ExibeMensagem(QStringLiteral("Mês inconsistente!"));
        edMes->setFocus();
        return false;
    }
    if (ano <= 0) {
        ExibeMensagem(QStringLiteral("Ano inconsistente!"));
        edAno->setFocus();
        return false;
    }
    if (!MesAdicionalNoturnoAceito(ano, mes)) {
        ExibeMensagem(QStringLiteral("Mês ou Ano inconsistente com a PEC 66/2012"));
        edMes->setFocus();
        return false;
    }
    return true;
}

void TfRegistrarAdicionalNoturno::LeFatosMes()
{
    const int mes = Campo("MES")->AsInteger();
    const int ano = Campo("ANO")->AsInteger();
    const QString matricula = Campo("MATRICULA")->AsString().trimmed();
    Campo("SALARIO_HORA")->SetAsFloat(
        EhInteiro(matricula) ? fdm->CalculaSalarioHora(matricula, DateToStr(EncodeDate(ano, mes, 1)), kDefault)
                             : 0.0);
    const TRegDomingosFeriados contagem =
        DomingosFeriadosMes(ano, mes, fdm->RetornaDomingosFeriados(prvMunicipio, ano, mes, kDefault));
    Campo("QT_DOMINGOS_MES")->SetAsInteger(contagem.Domingos);
    Campo("QT_FERIADOS_MES")->SetAsInteger(contagem.Feriados);
    Campo("QT_DIAS_UTEIS_MES")->SetAsInteger(contagem.DiasUteis());
}

bool TfRegistrarAdicionalNoturno::edAnoExit()
{
    if (!Editando()) return true;
    if (!VerificaMes()) return false;
    LeFatosMes();
    if (PropoeHorasEscala1236()) return true;
    const QString matricula = Campo("MATRICULA")->AsString().trimmed();
    const QString ano = Campo("ANO")->AsString(), mes = Campo("MES")->AsString();
    if (EhInteiro(matricula)) {
        prvHoNoturnasRealizaveis = CalculaHorasNoturnasPrevistasMes(matricula, ano, mes);
        prvHoNoturnasNaoRealizadas = CalculaHorasNoturnasNaoTrabalhadasMes(matricula, ano, mes);
    }
    Campo("QT_HORAS")->SetAsFloat(HorasNoturnasPropostas(prvHoNoturnasContratuais, prvHoNoturnasRealizaveis,
                                                         prvHoNoturnasNaoRealizadas, Numero("QT_HORAS")));
    return true;
}

void TfRegistrarAdicionalNoturno::edQtHorasExit()
{
    if (!Editando()) return;
    const TValoresAdicionalNoturno v = CalculaValoresAdicionalNoturno(
        Numero("QT_HORAS"), Numero("PC_NOTURNO"), Numero("SALARIO_HORA"), chkNaoCalcularDSR->isChecked(),
        MesDasContagens(static_cast<int>(Numero("QT_DOMINGOS_MES")), static_cast<int>(Numero("QT_FERIADOS_MES")),
                        static_cast<int>(Numero("QT_DIAS_UTEIS_MES"))));
    if (!v.Calculado) return;
    Campo("QT_HORAS_NOTURNAS")->SetAsFloat(v.QtHorasNoturnas);
    Campo("VR_ADICIONAL")->SetAsFloat(v.VrAdicional);
    Campo("VR_REFLEXO_DSR")->SetAsFloat(v.VrReflexoDSR);
    Campo("OJ394")->SetAsString(v.OJ394);
}
