/*
 * Registers the emergency agreements of an employee, suspension of contract or reduction of hours,
 * and prints them. One base form serves both kinds, and the flag given to its constructor picks
 * the table, the query, the term control and the report. While a row is edited, leaving the term
 * computes the end and leaving the end computes the term; CalculaColunas then settles the end once
 * more from start and term. The salary and the reduced values are looked up on the day in DT_FIM,
 * so that field has to be set before CalculaValores runs. The report form receives the current row
 * as text and numbers, and sends to the report what its own edits hold.
 */
#include "events/janelas/registraracordos.h"
#include "events/acordos.h"
#include "registers/janelas/editbotao.h"
#include "registers/relatorios.h"
#include "shell/controles/bsedit.h"
#include "shell/controles/dbcontroles.h"
#include "shell/controles/propriedades.h"
#include "shell/principal/registrojanelas.h"
#include "core/base/datas.h"
#include "core/base/dialogos.h"
#include "core/dados/dataset.h"
#include "core/base/global.h"
#include "core/base/numeros.h"
#include "core/base/textos.h"
#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <cmath>
#include <memory>

namespace {

const QString kDefault = QStringLiteral("Default");

// Gathers what differs between the two kinds at table level, so the form itself needs only the
// reducao flag. The order lists the newest agreement of each employee first, with ID_ACORDO
// settling two that start on the same day.
TDefinicaoEvento DefinicaoAcordo(bool reducao)
{
    TDefinicaoEvento d;
    d.Nome = reducao ? QStringLiteral("fRegistrarReducaoJornada") : QStringLiteral("fRegistrarSuspensaoContrato");
    d.Titulo = reducao ? QStringLiteral("Registrar Redução de Jornada") : QStringLiteral("Registrar Suspensão de Contrato");
    d.ContextoAjuda = reducao ? 902 : 901;
    d.Consulta = reducao ? QStringLiteral("DSReducaoJornada") : QStringLiteral("DSSuspensaoContrato");
    d.Query = reducao ? &TfDAC::DSReducaoJornada : &TfDAC::DSSuspensaoContrato;
    d.Tabela = reducao ? QStringLiteral("REDUCAO_JORNADA") : QStringLiteral("SUSPENSAO_CONTRATO");
    d.Ordem = QStringLiteral(" order by A.MATRICULA, A.DT_INICIO desc, A.ID_ACORDO ");
    d.Botao = TDefinicaoEvento::Saida::Relatorio;
    d.ColunaSequencia = QStringLiteral("ID_ACORDO");
    d.SegundaChaveTravada = true;
    // The %1 stands for the start of the agreement, not its ID_ACORDO.
    d.PerguntaExclusao = QStringLiteral("Eliminar o registro iniciado em %1?");
    return d;
}

// The day a date edit shows; 0 when it does not read.
TDateTime DiaDe(const QLineEdit* e)
{
    // The floor drops a time of day, so that subtracting two of these days gives a whole number of
    // days. Callers test for a result of 0 or less to find a missing date.
    TDateTime d = 0;
    return TryStrToDate(e->text().trimmed(), d) ? std::floor(d) : 0.0;
}

const TDateTime kDataZero = 0;   // 30/12/1899: an agreement that covers no day

} // namespace

TfRegistrarAcordo::TfRegistrarAcordo(bool reducao, QWidget* parent)
    : TfRegistroEvento(DefinicaoAcordo(reducao), parent), prvReducao(reducao)
{
    // The Cria calls also fix the order of the fields on the panel; the reduction's constructor
    // adds its own controls after these.
    edIdAcordo = CriaInteiro("edIdAcordo", "ID_ACORDO", QStringLiteral("ID Acordo"));
    SomenteLeitura(edIdAcordo);
    edIdAcordo->setMaximumWidth(80);
    edSegundaChave = edIdAcordo;
    edDtInicio = CriaData("edDtInicio", "DT_INICIO", QStringLiteral("Data Início"), -1);
    edDtInicio->setMaximumWidth(110);
    // The term is bound to PRAZO in both branches, but through different widgets, which is why
    // edPrazo is a plain QWidget and is read through TextoPrazo.
    if (reducao) {
        auto* e = CriaInteiro("edPrazo", "PRAZO", QStringLiteral("Prazo (dias)"), -1);
        e->setMaximumWidth(80);
        edPrazo = e;
        connect(e, &TbsEdit::OnExit, this, [this] { edPrazoExit(); });
    } else {
        auto* c = new QComboBox(pnlRegistro);
        c->setObjectName(QStringLiteral("edPrazo"));
        // Editable, so 30 and 60 are only suggestions and another term can be typed.
        c->setEditable(true);
        c->addItems({QStringLiteral("30"), QStringLiteral("60")});
        c->setMaximumWidth(80);
        dtsGrid->Vincula(c, QStringLiteral("PRAZO"));
        PosicionaControle(c, QStringLiteral("Prazo (dias)"));
        edPrazo = c;
        // A pick from the list raises activated and typed text raises editingFinished, so both are
        // needed. One change may raise both; the second run derives the same end from the same
        // start and term.
        connect(c, &QComboBox::activated, this, [this] { edPrazoExit(); });
        connect(c->lineEdit(), &QLineEdit::editingFinished, this, [this] { edPrazoExit(); });
    }
    edDtFim = CriaData("edDtFim", "DT_FIM", QStringLiteral("Data Fim"));
    edDtFim->setMaximumWidth(110);
    connect(edDtFim, &TbsEdit::OnExit, this, [this] { edDtFimExit(); });
    // Not typed: CalculaValores fills it with the salary in force on the end of the agreement.
    edSalarioAtual = CriaValor("edSalarioAtual", "SALARIO_ATUAL", QStringLiteral("Salário Atual"));
    SomenteLeitura(edSalarioAtual);
    edAjudaCompensatoria = CriaValor("edAjudaCompensatoria", "AJUDA_COMPENSATORIA", QStringLiteral("Ajuda Compensatória"));
    // The aid is a whole number of reais.
    edAjudaCompensatoria->installEventFilter(this);
    edFocoAlteracao = edDtInicio;
}

// Borrows CriaInteiro for the binding, the label and the placing, then turns the edit into a
// decimal one with two places. The type has to be changed after creation, since CriaInteiro makes
// an integer edit.
TbsEdit* TfRegistrarAcordo::CriaValor(const char* nome, const char* campo, const QString& rotulo)
{
    TbsEdit* e = CriaInteiro(nome, campo, rotulo);
    e->SetEditType(TbsEdit::etFloat);
    e->SetEditPrecision(2);
    e->setMaximumWidth(140);
    return e;
}

// Swallows both decimal separators typed in the aid, whichever one the user's keyboard gives.
// Returning true ends the key press here; other keys, other events and other controls go on to the
// base form.
bool TfRegistrarAcordo::eventFilter(QObject* o, QEvent* e)
{
    if (o == edAjudaCompensatoria && e->type() == QEvent::KeyPress) {
        const QString t = static_cast<QKeyEvent*>(e)->text();
        if (t == QLatin1String(",") || t == QLatin1String(".")) return true;
    }
    return TfRegistroEvento::eventFilter(o, e);
}

void TfRegistrarAcordo::FormCreate()
{
    // The base step goes first, because the labels and display formats below are put on its
    // dataset. One list serves both kinds, so it also names the columns of the reduction.
    TfRegistroEvento::FormCreate();
    DefineRotulos({{"ID_ACORDO", "ID Acordo"},
                   {"DT_INICIO", "Data Início"},
                   {"PRAZO", "Prazo (dias)"},
                   {"DT_FIM", "Data Fim"},
                   {"SALARIO_ATUAL", "Salário Atual"},
                   {"AJUDA_COMPENSATORIA", "Ajuda Compensatória"},
                   {"PC_REDUCAO", "% Redução"},
                   {"CARGA_MENSAL_ATUAL", "Carga Mensal Atual"},
                   {"SALARIO_HORA", "Salário Hora"},
                   {"SALARIO_REDUZIDO", "Salário Reduzido"},
                   {"CARGA_MENSAL_REDUZIDA", "Carga Mensal Reduzida"}});
    for (const char* c : {"SALARIO_ATUAL", "AJUDA_COMPENSATORIA", "SALARIO_HORA", "SALARIO_REDUZIDO",
                          "CARGA_MENSAL_ATUAL", "CARGA_MENSAL_REDUZIDA"})
        DataSet()->DefinicaoCampo(QString::fromLatin1(c)).DisplayFormat = QStringLiteral("#,##0.00");
}

QString TfRegistrarAcordo::Matricula() const { return edMatricula->text().trimmed(); }

// The static cast holds because the constructor creates either a combo box or a line edit for
// edPrazo. A third kind of widget would need its own branch here.
QString TfRegistrarAcordo::TextoPrazo() const
{
    if (auto* c = qobject_cast<QComboBox*>(edPrazo)) return c->currentText().trimmed();
    return static_cast<QLineEdit*>(edPrazo)->text().trimmed();
}

// A new reduction starts with 90 days and 25%, a new suspension with 60 days, both with no aid.
// DT_FIM is left alone here: it follows from the start and the term, in edPrazoExit or at the
// latest in CalculaColunas.
void TfRegistrarAcordo::DefineValoresPadrao()
{
    Campo(QStringLiteral("PRAZO"))->SetAsInteger(prvReducao ? 90 : 60);
    if (prvReducao) Campo(QStringLiteral("PC_REDUCAO"))->SetAsFloat(25);
    Campo(QStringLiteral("AJUDA_COMPENSATORIA"))->SetAsFloat(0);
}

// Derives the end from the start and the term, both days counted: a start on 01/04/2020 with 30
// days ends on 30/04/2020, hence the minus one. edDtFimExit does the reverse, and the two must
// keep the same way of counting.
void TfRegistrarAcordo::edPrazoExit()
{
    // The control can be left while a row is only being looked at; nothing may be written to the
    // fields then.
    if (!Editando()) return;
    int prazo = 0;
    // Text that does not read as a number is treated like a term of zero, which empties the term
    // and sets the end to day zero.
    if (!TryStrToInt(TextoPrazo(), prazo)) prazo = 0;
    TField* fim = Campo(QStringLiteral("DT_FIM"));
    const TDateTime inicio = DiaDe(edDtInicio);
    if (prazo == 0) {
        Campo(QStringLiteral("PRAZO"))->Clear();
        // The combo's text is emptied as well as the field, so that unreadable text does not stay
        // on screen beside a cleared PRAZO.
        if (auto* c = qobject_cast<QComboBox*>(edPrazo)) c->setEditText(QString());
        fim->SetAsDateTime(kDataZero);
        return;
    }
    Campo(QStringLiteral("PRAZO"))->SetAsInteger(prazo);
    // The term is kept even without a start; the end stays at day zero until there is a start to
    // count from.
    if (inicio <= 0) {
        fim->SetAsDateTime(kDataZero);
        return;
    }
    fim->SetAsDateTime(inicio + prazo - 1);
    // Only the suspension refreshes its salary here. The reduction recalculates when the end or
    // the percentage is left, and both kinds do so in CalculaColunas.
    if (!prvReducao) CalculaValores();
}

// Derives the term from the typed end, counting both days: 01/04/2020 to 30/04/2020 gives 29 + 1 =
// 30. The dates are read from the edits, not from the fields.
void TfRegistrarAcordo::edDtFimExit()
{
    if (!Editando()) return;
    const TDateTime inicio = DiaDe(edDtInicio), fim = DiaDe(edDtFim);
    TField* prazo = Campo(QStringLiteral("PRAZO"));
    // Without both dates there is no term, and the old one would no longer match what is on
    // screen, so it is cleared.
    if (inicio <= 0 || fim <= 0) {
        prazo->Clear();
        return;
    }
    // An end whose term the term's column cannot hold (31/12/9999 for "no end") is
    // refused, and the end kept shows again.
    const qint64 dias = qint64(fim - inicio) + 1;
    // The limits come from the column itself, and when it gives none the test is skipped. From
    // 01/01/2020 to 31/12/9999 are 2914635 days, for instance, far more than a 16-bit column
    // holds.
    qint64 minimo = 0, maximo = 0;
    if (prazo->LimitesInteiros(minimo, maximo) && (dias > maximo || dias < minimo)) {
        const TField* dtFim = Campo(QStringLiteral("DT_FIM"));
        // Each arg call fills the lowest markers still left, so the order matters: the three texts
        // take %1 to %3, the day count %4, and the column's name and limit %5 and %6.
        edDtFim->Recusa(QStringLiteral("O campo \"%1\" não aceita %2: de %3 até essa data são %4 dias, e o campo \"%5\" "
                                       "aceita %6!")
                            .arg(dtFim->DisplayName(), DateToStr(fim), DateToStr(inicio))
                            .arg(dias)
                            .arg(prazo->DisplayName(),
                                 dias > maximo ? QStringLiteral("no máximo %1").arg(maximo)
                                               : QStringLiteral("no mínimo %1").arg(minimo)));
        // Leaves before either field is written, so PRAZO keeps the value it had.
        return;
    }
    Campo(QStringLiteral("DT_FIM"))->SetAsDateTime(fim);
    prazo->SetAsInteger(int(dias));
    if (prvReducao) CalculaValores();
}

// Tests the period against the emergency programmes and asks the user only when it lies outside
// them. The end is computed from start and term, by the same formula CalculaColunas uses, instead
// of being read from DT_FIM, which may still reflect an earlier entry.
bool TfRegistrarAcordo::VerificaRegistro()
{
    // The period as it is saved: the start and the term give the end.
    const TField* inicio = Campo(QStringLiteral("DT_INICIO"));
    const TField* prazo = Campo(QStringLiteral("PRAZO"));
    // With no start, or no positive term, there is no period to test, so this check lets the row
    // through.
    if (inicio->IsNull() || prazo->IsNull() || prazo->AsInteger() <= 0) return true;
    const TDateTime de = std::floor(inicio->AsDateTime()), ate = de + prazo->AsInteger() - 1;
    // Outside the emergency programmes the whole salary is due; a later programme
    // may still allow it, so the user decides.
    if (calculo::AcordoDentroDeUmPrograma(de, ate) ||
        Confirma(calculo::PerguntaAcordoForaDosProgramas(prvReducao, de, ate), QStringLiteral("No")))
        return true;
    // The user declined: the focus goes to the start, one of the two values that decide the
    // period.
    edDtInicio->setFocus();
    return false;
}

void TfRegistrarAcordo::CalculaColunas()
{
    // The row is saved as its final start and term say, whichever field was left
    // last: the payroll reads the agreement day by day up to its end.
    const TField* inicio = Campo(QStringLiteral("DT_INICIO"));
    const TField* prazo = Campo(QStringLiteral("PRAZO"));
    if (inicio->IsNull() || prazo->IsNull() || prazo->AsInteger() <= 0) return;
    Campo(QStringLiteral("DT_FIM"))->SetAsDateTime(std::floor(inicio->AsDateTime()) + prazo->AsInteger() - 1);
    // The edit receives the same day as the field, so that the screen and the row agree.
    edDtFim->setText(DateToStr(Campo(QStringLiteral("DT_FIM"))->AsDateTime()));
    // Comes last because both versions of CalculaValores look the salary up on the day just put in
    // DT_FIM.
    CalculaValores();
}

// Takes the salary in force on the last day of the suspension, not on the first. Without an end or
// a numeric employee there is nothing to look up, and the field keeps its value.
void TfRegistrarSuspensaoContrato::CalculaValores()
{
    const TField* fim = Campo(QStringLiteral("DT_FIM"));
    if (fim->IsNull() || !EhInteiro(Matricula())) return;
    Campo(QStringLiteral("SALARIO_ATUAL"))
        ->SetAsFloat(fdm->RecuperaSalario(Matricula(), DateToStr(fim->AsDateTime()), kDefault));
}

TfRegistrarSuspensaoContrato::TfRegistrarSuspensaoContrato(QWidget* parent) : TfRegistrarAcordo(false, parent) {}

// The base constructor has already placed the common fields. The percentage combo is not made by a
// Cria helper, so its tag, hint, binding and position are set one by one.
TfRegistrarReducaoJornada::TfRegistrarReducaoJornada(QWidget* parent) : TfRegistrarAcordo(true, parent)
{
    edPcReducao = new QComboBox(pnlRegistro);
    edPcReducao->setObjectName(QStringLiteral("edPcReducao"));
    edPcReducao->setEditable(true);
    edPcReducao->addItems({QStringLiteral("25"), QStringLiteral("50"), QStringLiteral("70")});
    edPcReducao->setMaximumWidth(80);
    DefineTag(edPcReducao, -1);
    DefineHint(edPcReducao, QStringLiteral("% Redução;OBRIGATÓRIO"));
    dtsGrid->Vincula(edPcReducao, QStringLiteral("PC_REDUCAO"));
    PosicionaControle(edPcReducao, QStringLiteral("% Redução"));
    edCargaMensalAtual = CriaValor("edCargaMensalAtual", "CARGA_MENSAL_ATUAL", QStringLiteral("Carga Mensal Atual"));
    edSalarioHora = CriaValor("edSalarioHora", "SALARIO_HORA", QStringLiteral("Salário Hora"));
    edSalarioReduzido = CriaValor("edSalarioReduzido", "SALARIO_REDUZIDO", QStringLiteral("Salário Reduzido"));
    edCargaMensalReduzida =
        CriaValor("edCargaMensalReduzida", "CARGA_MENSAL_REDUZIDA", QStringLiteral("Carga Mensal Reduzida"));
    // These four are results of CalculaReducao; a typed value would be overwritten by the next
    // recalculation.
    for (TbsEdit* e : {edCargaMensalAtual, edSalarioHora, edSalarioReduzido, edCargaMensalReduzida}) SomenteLeitura(e);
    // As with the term, a pick from the list and typed text raise different signals, and both must
    // recalculate.
    connect(edPcReducao, &QComboBox::activated, this, [this] { edPcReducaoExit(); });
    connect(edPcReducao->lineEdit(), &QLineEdit::editingFinished, this, [this] { edPcReducaoExit(); });
}

// Looks up the salary on the end of the agreement and the monthly hours, lets
// calculo::CalculaReducao apply the percentage, and writes all the results to the row together. It
// is reached from the percentage, from leaving the end and from CalculaColunas.
void TfRegistrarReducaoJornada::CalculaReducao()
{
    if (!Editando()) return;
    const TField* fim = Campo(QStringLiteral("DT_FIM"));
    if (fim->IsNull() || !EhInteiro(Matricula())) return;
    const QString dia = DateToStr(fim->AsDateTime());
    double pc = 0;
    // The percentage is taken from the combo's text, so what the user sees is what is applied.
    TryStrToFloat(edPcReducao->currentText().trimmed(), pc);
    const double salario = fdm->RecuperaSalario(Matricula(), dia, kDefault);
    const calculo::TReducaoJornada r =
        calculo::CalculaReducao(salario, fdm->RecuperaCargaHoraria(Matricula(), kDefault), pc);
    Campo(QStringLiteral("SALARIO_ATUAL"))->SetAsFloat(salario);
    Campo(QStringLiteral("CARGA_MENSAL_ATUAL"))->SetAsFloat(r.CargaMensalAtual);
    // The hourly salary has its own lookup for the same day; it is not part of the result of
    // calculo::CalculaReducao.
    Campo(QStringLiteral("SALARIO_HORA"))->SetAsFloat(fdm->CalculaSalarioHora(Matricula(), dia, kDefault));
    Campo(QStringLiteral("SALARIO_REDUZIDO"))->SetAsFloat(r.SalarioReduzido);
    Campo(QStringLiteral("CARGA_MENSAL_REDUZIDA"))->SetAsFloat(r.CargaMensalReduzida);
}

void TfRegistrarAcordo::btnReportClick()
{
    if (!DataSet() || DataSet()->IsEmpty()) return;
    // The two branches give pointers to different classes, so one is cast to the common base for
    // the conditional to compile.
    std::unique_ptr<TfRptAcordo> f(prvReducao ? static_cast<TfRptAcordo*>(TfzForm::Cria<TfRptReducaoJornada>())
                                              : TfzForm::Cria<TfRptSuspensaoContrato>());
    f->setWindowTitle(prvReducao ? QStringLiteral("Redução da Jornada de Trabalho")
                                 : QStringLiteral("Suspensão de Contrato de Trabalho"));
    // A null field becomes blank text and a date is written without its time. The report form
    // takes these texts as they are and reads the start back from one of them.
    auto texto = [this](const char* campo) {
        const TField* c = Campo(QString::fromLatin1(campo));
        if (c->IsNull()) return QString();
        return c->DataType() == ftDate || c->DataType() == ftDateTime ? DateToStr(c->AsDateTime())
                                                                        : c->AsString().trimmed();
    };
    auto numero = [this](const char* campo) {
        const TField* c = Campo(QString::fromLatin1(campo));
        return c->IsNull() ? 0.0 : c->AsFloat();
    };
    f->edMatricula->setText(texto("MATRICULA"));
    f->edNome->setText(texto("NO_EMPREGADO"));
    f->edDtInicio->setText(texto("DT_INICIO"));
    f->edDtFim->setText(texto("DT_FIM"));
    f->edPrazo->setText(texto("PRAZO"));
    f->edVrAjudaCompensatoria->SetValueFloat(numero("AJUDA_COMPENSATORIA"));
    // The suspension's report form has no such controls: these three pointers are null there.
    if (prvReducao) {
        f->edPcReducao->SetValueFloat(numero("PC_REDUCAO"));
        f->edSalarioReduzido->SetValueFloat(numero("SALARIO_REDUZIDO"));
        f->edJornadaReduzida->SetValueFloat(numero("CARGA_MENSAL_REDUZIDA"));
    }
    ExibeModal(f.get());
    // The report form is destroyed first, and then the default help context is set to that of this
    // register.
    f.reset();
    HelpContextPadrao = HelpContext;
}

// ---------------------------------------------------------------- the printed agreement

TfRptAcordo::TfRptAcordo(bool reducao, QWidget* dono) : TfzRptForm(dono), prvReducao(reducao)
{
    setObjectName(reducao ? QStringLiteral("fRptReducaoJornada") : QStringLiteral("fRptSuspensaoContrato"));
    auto* grade = new QGridLayout(pnlCampos);
    grade->setContentsMargins(0, 0, 0, 0);
    // Shared by reference with the helpers below: each control placed takes the next row, so the
    // order of the calls is the order on screen.
    int linha = 0;
    auto posiciona = [&](QLineEdit* e, const char* nome, const QString& rotulo, bool leitura) {
        e->setObjectName(QString::fromLatin1(nome));
        e->setReadOnly(leitura);
        auto* r = new QLabel(rotulo, pnlCampos);
        r->setBuddy(e);
        grade->addWidget(r, linha, 0);
        grade->addWidget(e, linha++, 1);
    };
    auto texto = [&](const char* nome, const QString& rotulo) {
        auto* e = new QLineEdit(pnlCampos);
        posiciona(e, nome, rotulo, true);
        return e;
    };
    // The number of places is that of the printed value: none for the aid, the percentage and the
    // hours, two for the reduced salary.
    auto numero = [&](const char* nome, const QString& rotulo, int casas) {
        auto* e = new TbsEdit(pnlCampos);
        e->SetEditType(TbsEdit::etFloat);
        e->SetEditPrecision(casas);
        posiciona(e, nome, rotulo, true);
        return e;
    };
    edMatricula = texto("edMatricula", QStringLiteral("Matrícula"));
    edNome = texto("edNome", QStringLiteral("Empregado"));
    edDtInicio = texto("edDtInicio", QStringLiteral("Data Início"));
    edDtFim = texto("edDtFim", QStringLiteral("Data Fim"));
    edPrazo = texto("edPrazo", QStringLiteral("Prazo (dias)"));
    edVrAjudaCompensatoria = numero("edVrAjudaCompensatoria", QStringLiteral("Ajuda Compensatória"), 0);
    if (reducao) {
        edPcReducao = numero("edPcReducao", QStringLiteral("Redução (%)"), 0);
        edJornadaReduzida = numero("edJornadaReduzida", QStringLiteral("Jornada Reduzida"), 0);
        edSalarioReduzido = numero("edSalarioReduzido", QStringLiteral("Salário Reduzido"), 2);
    }
    // The only field open to typing; the others repeat the row of the register.
    edLocalData = new QLineEdit(pnlCampos);
    posiciona(edLocalData, "edLocalData", QStringLiteral("Local e Data"), false);
    resize(520, 460);
}

void TfRptAcordo::FormCreate()
{
    TfzRptForm::FormCreate();
    // Has to exist before FormShow, which uses it to find the employer's city and state.
    fdm = new TfDAC(this);
}

// Composes the place and date line. It needs edMatricula and edDtInicio already filled, which
// btnReportClick does before showing the form.
void TfRptAcordo::FormShow()
{
    TfzRptForm::FormShow();
    const QString matricula = edMatricula->text().trimmed();
    QString cidade, estado;
    if (EhInteiro(matricula)) {
        // The place is the employer's, so it takes two steps: the employee gives the employer's
        // ID, and that gives the city and the state. An employee that is not a number skips both,
        // and they stay empty.
        const QString empregador = fdm->RecuperaEmpregado(matricula, QStringLiteral("ID_EMPREGADOR"), kDefault);
        cidade = fdm->RecuperaEmpregador(empregador, QStringLiteral("CIDADE"), kDefault).trimmed();
        estado = fdm->RecuperaEmpregador(empregador, QStringLiteral("ESTADO"), kDefault).trimmed();
    }
    TDateTime inicio = 0;
    TryStrToDate(edDtInicio->text().trimmed(), inicio);
    edLocalData->setText(
        JuntaPreenchidos({cidade, estado, inicio > 0 ? DataPorExtenso(inicio) : QString()}, QStringLiteral(", ")));
    edLocalData->setFocus();
}

// The preview asks for 0 copies, while printing passes the number chosen in edQtCopias; Emite is
// otherwise the same for both.
void TfRptAcordo::btnVisualizarClick()
{
    TfzRptForm::btnVisualizarClick();
    Emite(0);
}

void TfRptAcordo::btnImprimirClick()
{
    TfzRptForm::btnImprimirClick();
    Emite(edQtCopias->value());
}

void TfRptAcordo::Emite(int copias)
{
    // The aid is printed in whole reais.
    const double ajuda = ArredondaValor(edVrAjudaCompensatoria->GetValueFloat(), 0);
    // The values come from this form's edits, so a place and date changed by the user is what gets
    // printed. The reduction's values may be read only in this branch, as their edits exist only
    // for it.
    if (prvReducao)
        Relatorios().Covid_AcordoReducaoJornada(edMatricula->text(), edDtInicio->text(), edDtFim->text(),
                                                edPrazo->text(), edLocalData->text(), QString(), FFormato,
                                                edPcReducao->ValueFloat(), edJornadaReduzida->ValueFloat(),
                                                edSalarioReduzido->ValueFloat(), ajuda, FDialogar, copias);
    else
        Relatorios().Covid_AcordoSuspensaoContrato(edMatricula->text(), edDtInicio->text(), edDtFim->text(),
                                                   edPrazo->text(), edLocalData->text(), QString(), FFormato, ajuda,
                                                   FDialogar, copias);
}
