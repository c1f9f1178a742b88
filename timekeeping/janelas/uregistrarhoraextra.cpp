/*
 * Records overtime per employee, day and period on top of TfRegistroPonto. Data moves in two
 * steps: edDataExit accepts a date and has LeFatosDia fill in the facts of that day (hourly wage,
 * month counts, holiday flag, percentage), then edQtHorasExit turns those facts and the typed
 * hours into amounts. prvChaveDia holds the employee and day the facts were read for and
 * prvDataRecusada the date last refused, so the handlers know what must be read or reported again.
 * A save repeats the calculation, so the stored amounts follow from the fields of the row.
 */
#include "timekeeping/janelas/uregistrarhoraextra.h"
#include "timekeeping/calculos/registrohoras.h"
#include "registers/janelas/controlesjanela.h"
#include "registers/janelas/editbotao.h"
#include "shell/controles/bsedit.h"
#include "shell/controles/dbcontroles.h"
#include "shell/controles/propriedades.h"
#include "core/base/datas.h"
#include "core/dados/dataset.h"
#include "core/base/numeros.h"
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

namespace {

const QString kDefault = QStringLiteral("Default");

// Filled by position, so the values must keep the order of the fields of TDefinicao. The data set
// is given as a pointer to a member, because no TfDAC object exists yet when this constant is
// built.
const TfRegistroPonto::TDefinicao kDefinicao = {
    QStringLiteral("fRegistrarHoraExtra"),
    QStringLiteral("Registrar Hora Extra"),
    280,
    QStringLiteral("DSHoraExtra"),
    &TfDAC::DSHoraExtra,
    QStringLiteral("HORA_EXTRA"),
    QStringLiteral(" order by A.MATRICULA, A.DATA, A.PERIODO "),
    QString(),   // every row of the table
};

// The one source of labels for both the controls, through Rotulo, and the data set's fields, in
// FormCreate. A text changed here changes in both places.
const std::pair<const char*, const char*> kRotulos[] = {
    {"MATRICULA", "Matrícula"},
    {"DATA", "Data Hora Extra"},
    {"PERIODO", "Período"},
    {"IC_FERIADO", "Feriado ou Folga?"},
    {"DIA_SEMANA", "Dia Semana"},
    {"ANO", "Ano"},
    {"MES", "Mês"},
    {"QT_DOMINGOS_MES", "Qtd Domingos Mês"},
    {"QT_FERIADOS_MES", "Qtd Feriados Mês"},
    {"QT_DIAS_UTEIS_MES", "Qtd Dias Úteis Mês"},
    {"SALARIO_HORA", "Salário-hora"},
    {"PC_ADICIONAL", "Adicional Hora Diurna (%)"},
    {"PC_NOTURNO", "Adicional Hora Noturna (%)"},
    {"QT_HORAS", "Qtd Horas Diurnas"},
    {"QT_HORAS_NOTURNAS", "Qtd Horas Noturnas"},
    {"VR_HORAS", "Valor Horas"},
    {"VR_REFLEXO_DSR", "Valor Reflexo DSR"},
    {"OJ394", "Observar OJ 394 TST"},
    {"VR_TOTAL", "Valor Total"},
    {"NO_EMPREGADO", "Empregado"},
};

// Compares the characters, not the pointers, so any text equal to a key is found. A field missing
// from the table is labelled with its own name.
QString Rotulo(const char* campo)
{
    for (const auto& [c, r] : kRotulos)
        if (qstrcmp(c, campo) == 0) return QString::fromUtf8(r);
    return QString::fromLatin1(campo);
}

QComboBox* CriaLista(QWidget* pai, const char* nome, const QStringList& itens)
{
    auto* c = new QComboBox(pai);
    c->setObjectName(QString::fromLatin1(nome));
    c->addItems(itens);
    // Nothing is selected at first; otherwise the list would show its first item as if it were a
    // value of the row.
    c->setCurrentIndex(-1);
    c->setMaximumWidth(70);
    return c;
}

} // namespace

// Adds this window's controls to the panels the base has built. The data set is prepared only in
// FormCreate, so the values arrive later through the bindings.
TfRegistrarHoraExtra::TfRegistrarHoraExtra(QWidget* parent) : TfRegistroPonto(kDefinicao, parent)
{
    auto* linhaData = new QHBoxLayout;
    auto* rotuloDataF = new QLabel(QStringLiteral("Exibir registros a partir de"), tabFiltros);
    edDataF = new TbsEdit(tabFiltros);
    edDataF->setObjectName(QStringLiteral("edDataF"));
    edDataF->SetEditType(TbsEdit::etDate);
    edDataF->setMaximumWidth(110);
    edDataF->setText(QStringLiteral("01/01/2000"));
    rotuloDataF->setBuddy(edDataF);
    linhaData->addWidget(rotuloDataF);
    linhaData->addWidget(edDataF);
    linhaData->addStretch();
    LayoutFiltros->addLayout(linhaData);
    LayoutFiltros->addStretch();
    // Leaving the box asks for the list again; FiltroAdicional then reads the date from it.
    connect(edDataF, &TbsEdit::OnExit, this, [this] {
        SetNoActivate(false);
        FormActivate();
    });

    // casas is chosen by the kind of field: -1 for the texts, 0 for years, months and counts, and
    // the default of 2 for wage, hours and amounts.
    auto leitura = [this](const char* nome, const char* campo, int casas = 2) {
        return CriaLeitura(nome, campo, Rotulo(campo), casas);
    };
    edData = new TbsEdit(pnlRegistro);
    edData->setObjectName(QStringLiteral("edData"));
    edData->SetEditType(TbsEdit::etDate);
    edData->setMaximumWidth(110);
    DefineTag(edData, -1);
    DefineHint(edData, Rotulo("DATA") + QStringLiteral(";OBRIGATÓRIO"));
    dtsGrid->Vincula(edData, QStringLiteral("DATA"));
    auto* caixaData = new QWidget(pnlRegistro);
    auto* linhaEdData = new QHBoxLayout(caixaData);
    linhaEdData->setContentsMargins(0, 0, 0, 0);
    linhaEdData->addWidget(edData);
    // A date picked from the calendar is not typed in the box, so no exit of the box can be
    // counted on. The handler is called directly to check the date and read its facts.
    linhaEdData->addWidget(CriaBotaoCalendario(caixaData, edData, [this](const QDate& d) {
        if (!Editando()) return;
        Campo("DATA")->SetAsDateTime(DeQDate(d));
        edDataExit();
    }));
    linhaEdData->addStretch();
    Posiciona(caixaData, Rotulo("DATA"));
    edDiaSemana = leitura("edDiaSemana", "DIA_SEMANA", -1);
    edAno = leitura("edAno", "ANO", 0);
    edMes = leitura("edMes", "MES", 0);
    edIcFeriado = leitura("edIcFeriado", "IC_FERIADO", -1);
    edPeriodo = CriaLista(pnlRegistro, "edPeriodo", {QStringLiteral("D"), QStringLiteral("N")});
    DefineTag(edPeriodo, -1);
    DefineHint(edPeriodo, QStringLiteral("Período;OBRIGATÓRIO"));
    dtsGrid->Vincula(edPeriodo, QStringLiteral("PERIODO"));
    Posiciona(edPeriodo, QStringLiteral("Período (D=Diurno, N=Noturno)"));
    edPcAdicional = CriaNumero("edPcAdicional", "PC_ADICIONAL", Rotulo("PC_ADICIONAL"), 0, 2);
    edPcNoturno = CriaNumero("edPcNoturno", "PC_NOTURNO", Rotulo("PC_NOTURNO"), 0, 2);
    edSalarioHora = leitura("edSalarioHora", "SALARIO_HORA");
    edQtDomingosMes = leitura("edQtDomingosMes", "QT_DOMINGOS_MES", 0);
    edQtFeriadosMes = leitura("edQtFeriadosMes", "QT_FERIADOS_MES", 0);
    edQtDiasUteisMes = leitura("edQtDiasUteisMes", "QT_DIAS_UTEIS_MES", 0);
    NovaLinha();
    edQtHoras = CriaNumero("edQtHoras", "QT_HORAS", Rotulo("QT_HORAS"), -1, 2);
    edQtHorasNoturnas = leitura("edQtHorasNoturnas", "QT_HORAS_NOTURNAS");
    edVrHoras = leitura("edVrHoras", "VR_HORAS");
    edVrReflexoDSR = leitura("edVrReflexoDSR", "VR_REFLEXO_DSR");
    for (QLineEdit* e : {edVrHoras, edVrReflexoDSR}) e->setStyleSheet(QStringLiteral("background-color: aqua;"));
    edOJ394 = CriaLista(pnlRegistro, "edOJ394", {QStringLiteral("1"), QStringLiteral("0")});
    dtsGrid->Vincula(edOJ394, QStringLiteral("OJ394"));
    Posiciona(edOJ394, Rotulo("OJ394"));
    PosicionaAoLado(new QLabel(QStringLiteral("<< 1 = Observar, 0 = Não observar"), pnlRegistro));
    chkHoraExtraHabitual = new QCheckBox(
        QStringLiteral("Hora extra habitual (desmarque em caso de hora extra eventual)"), pnlRegistro);
    chkHoraExtraHabitual->setObjectName(QStringLiteral("chkHoraExtraHabitual"));
    PosicionaLinha(chkHoraExtraHabitual);

    mmObservacoes = new QPlainTextEdit(tabRegistro);
    mmObservacoes->setObjectName(QStringLiteral("mmObservacoes"));
    mmObservacoes->setReadOnly(true);
    mmObservacoes->setFocusPolicy(Qt::NoFocus);
    mmObservacoes->setMaximumHeight(64);
    mmObservacoes->setPlainText(QStringLiteral("1) Período diurno: das 5 horas até as 22 horas do mesmo dia.\n"
                                               "2) Período noturno: das 22 horas de um dia até as 5 horas do "
                                               "dia seguinte."));
    LayoutRegistro->addWidget(new QLabel(QStringLiteral("Observações"), tabRegistro));
    LayoutRegistro->addWidget(mmObservacoes);
    LayoutRegistro->addStretch();

    prvChaves = {edData, edPeriodo};
    connect(edData, &TbsEdit::OnExit, this, [this] { edDataExit(); });
    // The bound list hands its choice to the field first (connected earlier).
    connect(edPeriodo, &QComboBox::activated, this, [this] { edPeriodoExit(); });
    connect(edQtHoras, &TbsEdit::OnExit, this, [this] { edQtHorasExit(); });
    // The tick is an input of the calculation, so changing it works like changing the hours. As
    // clicked ignores setChecked, the updates made in dtsGridDataChange do not come through here.
    connect(chkHoraExtraHabitual, &QCheckBox::clicked, this, [this] { edQtHorasExit(); });
}

void TfRegistrarHoraExtra::FormCreate()
{
    TfRegistroPonto::FormCreate();
    for (const auto& [campo, rotulo] : kRotulos)
        fdm->DSHoraExtra->DefinicaoCampo(QString::fromLatin1(campo)).DisplayLabel = QString::fromUtf8(rotulo);
    for (const char* campo : {"ANO", "MES", "QT_DOMINGOS_MES", "QT_FERIADOS_MES", "QT_DIAS_UTEIS_MES",
                              "SALARIO_HORA", "PC_ADICIONAL", "PC_NOTURNO", "QT_HORAS", "QT_HORAS_NOTURNAS",
                              "VR_HORAS", "VR_REFLEXO_DSR"})
        fdm->DSHoraExtra->DefinicaoCampo(QString::fromLatin1(campo)).Visible = false;
    // chkHoraExtraHabitual is bound to no field, so it has to be brought in line by hand each time
    // the cursor moves or the data set's structure changes.
    connect(DataSet(), &TDataSet::cursorMovido, this, [this] { dtsGridDataChange(); });
    connect(DataSet(), &TDataSet::estruturaAlterada, this, [this] { dtsGridDataChange(); });
}

// Gives the extra condition for the list, starting with "and" so that it can follow another one.
// An empty or unreadable date gives no condition, and the list shows every date.
QString TfRegistrarHoraExtra::FiltroAdicional() const
{
    const QString texto = edDataF->text().trimmed();
    TDateTime data = 0;
    if (texto.isEmpty() || !TryStrToDate(texto, data)) return {};
    return QStringLiteral(" and A.DATA >= ") + DataSQL(data) + u' ';
}

void TfRegistrarHoraExtra::btnIncluirClick()
{
    TfRegistroPonto::btnIncluirClick();
    if (!Editando()) return;
    Campo("PERIODO")->SetAsString(QStringLiteral("D"));
    Campo("OJ394")->SetAsString(QStringLiteral("1"));
    Campo("IC_FERIADO")->SetAsString(QStringLiteral("N"));
    // Starting value only: LeFatosDia replaces it with the percentage of the day once a date is
    // accepted.
    Campo("PC_ADICIONAL")->SetAsFloat(50);
    Campo("PC_NOTURNO")->SetAsFloat(0);
    Campo("QT_HORAS")->SetAsFloat(0);
    chkHoraExtraHabitual->setChecked(true);
    AtualizaPeriodo();
    // -1 stands for no date refused. Both memories are cleared because they belong to the row
    // handled before; kept, they could silence a message or skip the reading of the day's facts.
    prvDataRecusada = -1;
    prvChaveDia.clear();
    edMatricula->setFocus();
}

void TfRegistrarHoraExtra::btnAlterarClick()
{
    TfRegistroPonto::btnAlterarClick();
    if (!Editando()) return;
    // The stored row holds the facts of its own employee and day.
    prvChaveDia = ChaveDia();
    edOJ394->setFocus();
}

void TfRegistrarHoraExtra::btnSalvarClick()
{
    Salva([this] {
        const TField* data = Campo("DATA");
        if (data->IsNull() || !DataHoraExtraAceita(data->AsDateTime())) {
            // The exit of the date box has just said why, unless the date changed since.
            if (data->IsNull() || data->AsDateTime() != prvDataRecusada) edDataExit();
            edData->setFocus();
            return false;
        }
        // The row is saved with the values of the day and hours it now holds, even
        // when the date or the percentage changed after the hours were left; OJ394
        // stays as the user left it in its list. A day read for another employee, or
        // not read since it was typed, is read now.
        if (ChaveDia() != prvChaveDia) LeFatosDia(std::floor(data->AsDateTime()));
        // edQtHorasExit writes its own OJ394, so the user's choice is set aside here and put back
        // right after the calculation.
        const QString oj394 = Campo("OJ394")->AsString();
        edQtHorasExit();
        Campo("OJ394")->SetAsString(oj394);
        return true;
    });
}

// Checks the typed date and, if accepted, reads the facts of the day. Answers true when the date
// is good or no row is being edited, and false after a message, with the focus back in the box.
bool TfRegistrarHoraExtra::edDataExit()
{
    if (!Editando()) return true;
    // The edit's completed text is read: the field takes it only after this exit.
    TDateTime lida = 0;
    if (!TryStrToDate(edData->text().trimmed(), lida)) {
        // An unreadable text leaves no date to remember. Clearing the memory makes a later save
        // check the box again and not take the problem as already reported.
        prvDataRecusada = -1;
        ExibeMensagem(QStringLiteral("Data inválida!"));
        edData->setFocus();
        return false;
    }
    const TDateTime data = std::floor(lida);
    // The field takes the date even when it is about to be refused. btnSalvarClick compares that
    // field with prvDataRecusada to know whether the user has already been told.
    Campo("DATA")->SetAsDateTime(data);
    if (!DataHoraExtraAceita(data)) {
        prvDataRecusada = data;
        ExibeMensagem(QStringLiteral("Data inconsistente com a PEC 66/2012!"));
        edData->setFocus();
        return false;
    }
    prvDataRecusada = -1;
    LeFatosDia(data);
    return true;
}

// Joins employee and whole day, so a change in either gives another key. Employee 15 gives "15|"
// followed by the date, or just "15|" while there is no date.
QString TfRegistrarHoraExtra::ChaveDia() const
{
    const TField* data = Campo("DATA");
    return Campo("MATRICULA")->AsString().trimmed() + u'|' +
           (data->IsNull() ? QString() : DateToStr(std::floor(data->AsDateTime())));
}

// The facts depend on employee and day together, so another employee on the same date needs them
// read again, and the amounts with them. Nothing is done if this pair was already read or there is
// no acceptable date yet.
void TfRegistrarHoraExtra::EmpregadoAceito()
{
    const TField* data = Campo("DATA");
    if (ChaveDia() == prvChaveDia || data->IsNull() || !DataHoraExtraAceita(data->AsDateTime())) return;
    LeFatosDia(std::floor(data->AsDateTime()));
    edQtHorasExit();
}

// Expects a row in editing and an accepted whole day; its callers check both. It fills only the
// facts, and the amounts change when edQtHorasExit runs.
void TfRegistrarHoraExtra::LeFatosDia(TDateTime data)
{
    const QString matricula = Campo("MATRICULA")->AsString().trimmed();
    int ano = 0, mes = 0, dia = 0;
    DecodeDate(data, ano, mes, dia);
    Campo("ANO")->SetAsInteger(ano);
    Campo("MES")->SetAsInteger(mes);
    // Only a whole number is used to look up the employee. Any other text gives a wage of 0 here
    // and, further down, no 12x36 scale and no working schedule.
    Campo("SALARIO_HORA")->SetAsFloat(
        EhInteiro(matricula) ? fdm->CalculaSalarioHora(matricula, DateToStr(data), kDefault) : 0.0);
    const QString diaSemana = DiaSemana(data);
    Campo("DIA_SEMANA")->SetAsString(diaSemana);
    const TRegDomingosFeriados contagem =
        DomingosFeriadosMes(ano, mes, fdm->RetornaDomingosFeriados(prvMunicipio, ano, mes, kDefault));
    Campo("QT_DOMINGOS_MES")->SetAsInteger(contagem.Domingos);
    Campo("QT_FERIADOS_MES")->SetAsInteger(contagem.Feriados);
    Campo("QT_DIAS_UTEIS_MES")->SetAsInteger(contagem.DiasUteis());

    const bool valida = EhInteiro(matricula);
    const bool escala1236 = valida && fdm->VerificaJornada1236(matricula);
    const bool temJornada = valida && fdm->VerificaJornada(matricula);
    const QString entrada1 =
        temJornada ? fdm->RecuperaJornada(matricula, diaSemana, QStringLiteral("ENT_1"), kDefault) : QString();
    // A holiday registered under "0" or under prvMunicipio counts; the second lookup is made only
    // when the first finds none.
    const bool feriado = fdm->VerificaFeriado(QStringLiteral("0"), data, kDefault) ||
                         fdm->VerificaFeriado(prvMunicipio, data, kDefault);
    const TDiaHoraExtra d = ClassificaDiaHoraExtra(escala1236, temJornada, entrada1, feriado, diaSemana);
    Campo("IC_FERIADO")->SetAsString(d.FeriadoOuFolga ? QStringLiteral("S") : QStringLiteral("N"));
    // Replaces a percentage typed by the user. For this reason the callers other than edDataExit
    // compare ChaveDia first and leave the facts alone when they already belong to this employee
    // and day.
    Campo("PC_ADICIONAL")->SetAsFloat(d.PcAdicional);
    // Noted last: if a lookup above throws, the old key stays and the facts are not taken as read.
    prvChaveDia = ChaveDia();
}

// Sets the night percentage for the period, 20 for N and 0 for D, and clears the night hours. The
// amounts follow when edQtHorasExit next runs, at the latest on saving.
void TfRegistrarHoraExtra::edPeriodoExit()
{
    if (!Editando()) return;
    const bool noturno = Campo("PERIODO")->AsString().trimmed().toUpper() == QLatin1String("N");
    Campo("PC_NOTURNO")->SetAsFloat(noturno ? 20 : 0);
    Campo("QT_HORAS_NOTURNAS")->SetAsFloat(0);
    AtualizaPeriodo();
}

void TfRegistrarHoraExtra::AtualizaPeriodo()
{
    // The night percentage can be typed only for period N. The field is read, not the list, so
    // this also works when the cursor moves to another row.
    edPcNoturno->setEnabled(Campo("PERIODO")->AsString().trimmed().toUpper() == QLatin1String("N"));
}

// Recalculates night hours, amounts and OJ394 from the fields of the row and the tick for habitual
// overtime. A period other than D or N leaves them untouched, since there is no rule to apply.
void TfRegistrarHoraExtra::edQtHorasExit()
{
    if (!Editando()) return;
    const QString periodo = Campo("PERIODO")->AsString().trimmed().toUpper();
    if (periodo != QLatin1String("D") && periodo != QLatin1String("N")) return;
    const TValoresHoraExtra v = CalculaValoresHoraExtra(
        periodo, Numero("SALARIO_HORA"), Numero("PC_ADICIONAL"), Numero("PC_NOTURNO"), Numero("QT_HORAS"),
        chkHoraExtraHabitual->isChecked(),
        MesDasContagens(static_cast<int>(Numero("QT_DOMINGOS_MES")), static_cast<int>(Numero("QT_FERIADOS_MES")),
                        static_cast<int>(Numero("QT_DIAS_UTEIS_MES"))));
    Campo("QT_HORAS_NOTURNAS")->SetAsFloat(v.QtHorasNoturnas);
    Campo("VR_HORAS")->SetAsFloat(v.VrHoras);
    Campo("VR_REFLEXO_DSR")->SetAsFloat(v.VrReflexoDSR);
    // Overwrites what was in the list, so a choice made by the user survives only if it is made
    // after the last calculation; the one made on saving keeps it.
    Campo("OJ394")->SetAsString(v.OJ394);
}

void TfRegistrarHoraExtra::dtsGridDataChange()
{
    // While a row is being edited the tick belongs to the user and enters the calculation, so
    // moves and refreshes must not reset it.
    if (Editando() || !DataSet() || !DataSet()->Active()) return;
    // The tick is not stored and is deduced from the row: a reflex of 12.50 ticks the box, while 0
    // or an empty list clears it.
    chkHoraExtraHabitual->setChecked(!DataSet()->IsEmpty() && Numero("VR_REFLEXO_DSR") > 0);
    AtualizaPeriodo();
}
