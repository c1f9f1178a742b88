/*
 * Edits an employee's alimony orders and keeps them consistent with the payments already
 * processed. A save needs a fixed order: VerificaRegistro parses the start month into prvInicio
 * and, for an alteration, loads the stored row into prvAntes; CalculaColunas then writes the
 * normalised values and copies the result to prvDepois; GravaEvento finally compares the two
 * copies to tell the user which payments are affected. Suspending, cancelling and reactivating
 * bypass that cycle: the three buttons go through MudaSituacao, which checks the processed
 * payments and writes straight to the table through GravaSituacao.
 */
#include "events/janelas/registrarpensaoalimenticia.h"
#include "events/pensoes.h"
#include "registers/janelas/editbotao.h"
#include "registers/dados/pagamentosprocessados_banco.h"
#include "registers/janelas/avisopagamentos.h"
#include "shell/controles/bsedit.h"
#include "shell/controles/dbcontroles.h"
#include "shell/controles/propriedades.h"
#include "core/base/dialogos.h"
#include "core/base/numeros.h"
#include "platform/excecao.h"
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Tells the base form which dataset, table and key this window works on. The second key column,
// ID_BENEFICIARIO, numbers the orders of one employee, so an employee can have several rows, even
// for the same person.
const TDefinicaoEvento kDefinicao = [] {
    TDefinicaoEvento d;
    d.Nome = QStringLiteral("fRegistrarPensaoAlimenticia");
    d.Titulo = QStringLiteral("Registrar Pensão Alimentícia");
    d.ContextoAjuda = 270;
    d.Consulta = QStringLiteral("DSPensaoAlimenticia");
    d.Query = &TfDAC::DSPensaoAlimenticia;
    d.Tabela = QStringLiteral("PENSAO_ALIMENTICIA");
    // Within an employee the highest ID comes first, so an order added by ReativaComoNova is
    // listed above the one it continues.
    d.Ordem = QStringLiteral(" order by A.MATRICULA, A.ID_BENEFICIARIO desc ");
    d.ColunaSequencia = QStringLiteral("ID_BENEFICIARIO");
    d.SegundaChaveTravada = true;
    return d;
}();

// These texts are stored in SITUACAO and compared exactly after trimming, so changing one would
// leave the existing rows unrecognised. The suspend and cancel buttons pass the same words as
// literals, which must stay equal to these constants.
const QString kRegistrada = QStringLiteral("Registrada");
const QString kSuspensa = QStringLiteral("Suspensa");
const QString kCancelada = QStringLiteral("Cancelada");

// Either match is enough: the same non-blank CPF, or the same name ignoring case and outer spaces.
// Two rows with blank CPFs are therefore told apart by name alone, and rows with different CPFs
// still match when the names are equal.
bool MesmoBeneficiario(const calculo::TLinhaPensao& a, const calculo::TLinhaPensao& b)
{
    const QString cpfA = a.CPF.trimmed(), cpfB = b.CPF.trimmed();
    return (!cpfA.isEmpty() && cpfA == cpfB) ||
           a.Beneficiario.trimmed().compare(b.Beneficiario.trimmed(), Qt::CaseInsensitive) == 0;
}

} // namespace

TfRegistrarPensaoAlimenticia::TfRegistrarPensaoAlimenticia(QWidget* parent) : TfRegistroEvento(kDefinicao, parent)
{
    // The panel of the situation changes, above the row's edits.
    auto* pnlEvento = new QWidget(tabRegistro);
    // The month and year edits in this panel are not linked to a dataset field. They only feed the
    // suspension, so typing in them does not alter the current row.
    pnlEvento->setObjectName(QStringLiteral("pnlEvento"));
    auto* linha = new QHBoxLayout(pnlEvento);
    linha->setContentsMargins(0, 0, 0, 0);
    auto inteiro = [pnlEvento](const char* nome) {
        auto* e = new TbsEdit(pnlEvento);
        e->setObjectName(QString::fromLatin1(nome));
        e->SetEditType(TbsEdit::etInteger);
        e->setMaximumWidth(60);
        return e;
    };
    auto botao = [pnlEvento](const char* nome, const QString& texto) {
        auto* b = new QPushButton(texto, pnlEvento);
        b->setObjectName(QString::fromLatin1(nome));
        // Keeps Enter, pressed elsewhere in a dialog, from triggering a change of situation.
        b->setAutoDefault(false);
        return b;
    };
    btnSuspenderPensao = botao("btnSuspenderPensao", QStringLiteral("Suspender a partir de:"));
    edMesEvento = inteiro("edMesEvento");
    edAnoEvento = inteiro("edAnoEvento");
    btnCancelarPensao = botao("btnCancelarPensao", QStringLiteral("Cancelar Pensão"));
    btnReativarPensao = botao("btnReativarPensao", QStringLiteral("Reativar Pensão"));
    linha->addWidget(btnSuspenderPensao);
    linha->addWidget(new QLabel(QStringLiteral("Mês"), pnlEvento));
    linha->addWidget(edMesEvento);
    linha->addWidget(new QLabel(QStringLiteral("Ano"), pnlEvento));
    linha->addWidget(edAnoEvento);
    linha->addSpacing(12);
    linha->addWidget(btnCancelarPensao);
    linha->addWidget(btnReativarPensao);
    linha->addStretch();
    LayoutRegistro->insertWidget(0, pnlEvento);

    auto combo = [this](const char* nome, const char* campo, const QString& rotulo, const QStringList& itens) {
        auto* c = new QComboBox(pnlRegistro);
        c->setObjectName(QString::fromLatin1(nome));
        c->addItems(itens);
        // Adding items to an empty combo box selects the first one. Clearing the selection keeps
        // the box from showing a choice the row does not hold.
        c->setCurrentIndex(-1);
        c->setMaximumWidth(70);
        DefineTag(c, -1);
        DefineHint(c, rotulo + QStringLiteral(";OBRIGATÓRIO"));
        dtsGrid->Vincula(c, QString::fromLatin1(campo));
        PosicionaControle(c, rotulo);
        return c;
    };
    auto valor = [this](const char* nome, const char* campo, const QString& rotulo) {
        TbsEdit* e = CriaInteiro(nome, campo, rotulo);
        e->SetEditType(TbsEdit::etFloat);
        e->SetEditPrecision(2);
        e->setMaximumWidth(140);
        return e;
    };
    edIdBeneficiario = CriaInteiro("edIdBeneficiario", "ID_BENEFICIARIO", QStringLiteral("ID Beneficiário"));
    SomenteLeitura(edIdBeneficiario);
    edIdBeneficiario->setMaximumWidth(80);
    // The base form handles the second key through this pointer. The edit is read-only because the
    // ID identifies the row in the updates, the look-ups and the locate after a write.
    edSegundaChave = edIdBeneficiario;
    edBeneficiario = CriaTexto("edBeneficiario", "BENEFICIARIO", QStringLiteral("Beneficiário"));
    edBeneficiario->setMaxLength(60);
    edCPF = CriaTexto("edCPF", "CPF", QStringLiteral("CPF"));
    edCPF->setMaximumWidth(140);
    DefineMascara(edCPF, QStringLiteral("cpf"));
    edPercentual = valor("edPercentual", "PERCENTUAL", QStringLiteral("Percentual"));
    edIncidencia = combo("edIncidencia", "INCIDENCIA", QStringLiteral("Incidência"),
                         {QStringLiteral("RL"), QStringLiteral("RB"), QStringLiteral("SM")});
    PosicionaAoLado(new QLabel(QStringLiteral("<-- (RL=Rendimento Líquido, RB=Rendimento Bruto, SM=Salário Mínimo)"),
                               pnlRegistro));
    edValor = valor("edValor", "VALOR", QStringLiteral("Valor Fixo"));
    // No length on month and year: a decimal cut at it would read as another number.
    edAnoInicio = CriaInteiro("edAnoInicio", "ANO_INICIO", QStringLiteral("Ano Início"), -1);
    edAnoInicio->setMaximumWidth(80);
    edMesInicio = CriaInteiro("edMesInicio", "MES_INICIO", QStringLiteral("Mês Início"), -1);
    edMesInicio->setMaximumWidth(80);
    edSituacao = CriaTexto("edSituacao", "SITUACAO", QStringLiteral("Situação"));
    SomenteLeitura(edSituacao);
    edSituacao->setMaximumWidth(120);
    edDtRef = CriaData("edDtRef", "DT_REF", QStringLiteral("Data Referência"));
    SomenteLeitura(edDtRef);
    edDtRef->setMaximumWidth(110);
    const QStringList simNao = {QStringLiteral("S"), QStringLiteral("N")};
    edIcSalario = combo("edIcSalario", "IC_SALARIO", QStringLiteral("Calcular sobre Salários"), simNao);
    edIcDecimo = combo("edIcDecimo", "IC_DECIMO", QStringLiteral("Calcular sobre Décimo"), simNao);
    edIcFerias = combo("edIcFerias", "IC_FERIAS", QStringLiteral("Calcular sobre Férias"), simNao);
    edFocoAlteracao = edBeneficiario;

    // Only leaving the month refreshes DT_REF, since by then the year, which comes before it, has
    // normally been filled in. A change to the year alone is picked up by CalculaColunas when the
    // row is saved.
    connect(edMesInicio, &TbsEdit::OnExit, this, [this] { edMesInicioExit(); });
    connect(btnSuspenderPensao, &QPushButton::clicked, this, [this] { btnSuspenderPensaoClick(); });
    connect(btnCancelarPensao, &QPushButton::clicked, this, [this] { btnCancelarPensaoClick(); });
    connect(btnReativarPensao, &QPushButton::clicked, this, [this] { btnReativarPensaoClick(); });
    resize(860, 600);
}

void TfRegistrarPensaoAlimenticia::FormCreate()
{
    TfRegistroEvento::FormCreate();
    DefineRotulos({{"ID_BENEFICIARIO", "ID Beneficiário"},
                   {"BENEFICIARIO", "Beneficiário"},
                   {"CPF", "CPF"},
                   {"PERCENTUAL", "Percentual"},
                   {"INCIDENCIA", "Incidência"},
                   {"VALOR", "Valor Fixo"},
                   {"ANO_INICIO", "Ano Início"},
                   {"MES_INICIO", "Mês Início"},
                   {"SITUACAO", "Situação"},
                   {"DT_REF", "Data Referência"},
                   {"IC_SALARIO", "Calcular sobre Salários"},
                   {"IC_DECIMO", "Calcular sobre Décimo"},
                   {"IC_FERIAS", "Calcular sobre Férias"}});
    for (const char* campo : {"PERCENTUAL", "VALOR"})
        fdm->DSPensaoAlimenticia->DefinicaoCampo(QString::fromLatin1(campo)).DisplayFormat = QStringLiteral("#,##0.00");
}

// Proposes a suspension month computed from today's date each time the form is shown, replacing
// what was typed there before.
void TfRegistrarPensaoAlimenticia::FormShow()
{
    TfRegistroEvento::FormShow();
    const auto [mes, ano] = calculo::MesEventoProposto(Date());
    edMesEvento->setText(QString::number(mes));
    edAnoEvento->setText(QString::number(ano));
}

// A new order starts in the current month, registered and applied to salary, thirteenth salary and
// vacation. DT_REF is not set here: edMesInicioExit or CalculaColunas fills it from the start
// month.
void TfRegistrarPensaoAlimenticia::DefineValoresPadrao()
{
    int ano = 0, mes = 0, dia = 0;
    DecodeDate(Date(), ano, mes, dia);
    Campo(QStringLiteral("PERCENTUAL"))->SetAsFloat(0);
    Campo(QStringLiteral("INCIDENCIA"))->SetAsString(QStringLiteral("RL"));
    Campo(QStringLiteral("VALOR"))->SetAsFloat(0);
    Campo(QStringLiteral("ANO_INICIO"))->SetAsInteger(ano);
    Campo(QStringLiteral("MES_INICIO"))->SetAsInteger(mes);
    Campo(QStringLiteral("SITUACAO"))->SetAsString(kRegistrada);
    for (const char* campo : {"IC_SALARIO", "IC_DECIMO", "IC_FERIAS"})
        Campo(QString::fromLatin1(campo))->SetAsString(QStringLiteral("S"));
}

// DT_REF has two meanings. While the order is registered it repeats the start date; once suspended
// or cancelled it holds the date of that event, so correcting the start must not overwrite it.
void TfRegistrarPensaoAlimenticia::DefineInicio(TDateTime inicio)
{
    if (Campo(QStringLiteral("SITUACAO"))->AsString().trimmed() == kRegistrada)
        Campo(QStringLiteral("DT_REF"))->SetAsDateTime(inicio);
}

// Parses the start as soon as the month is left, so a bad one is reported early. Outside editing
// it does nothing, as there is no row to change.
void TfRegistrarPensaoAlimenticia::edMesInicioExit()
{
    if (!Editando()) return;
    TDateTime inicio = 0;
    try {
        inicio = calculo::InicioPensao(edAnoInicio->text(), edMesInicio->text());
    } catch (const std::exception&) {
        // Remembers the refused pair in the form VerificaRegistro rebuilds, year, slash, month,
        // before passing the exception on. With 2024 and 13 typed, the text kept is 2024/13.
        prvInicioRecusado = edAnoInicio->text() + u'/' + edMesInicio->text();
        throw;
    }
    DefineInicio(inicio);
}

void TfRegistrarPensaoAlimenticia::btnSalvarClick()
{
    // Must come before the base save: only a refusal raised while this save runs may silence the
    // message in VerificaRegistro. One left from an earlier attempt would otherwise stop the save
    // without a word.
    prvInicioRecusado.clear();
    TfRegistroEvento::btnSalvarClick();
}

// Runs the cheap checks on the typed values first and the comparison with processed payments last,
// because that one builds its row from prvInicio, which is set here. A false result stops the save
// with the focus on the edit to correct.
bool TfRegistrarPensaoAlimenticia::VerificaRegistro()
{
    // The month as shown in the two edits; one that is not a date stops the save
    // (said once: leaving the edit for the save may have said it already).
    try {
        prvInicio = calculo::InicioPensao(edAnoInicio->text(), edMesInicio->text());
    } catch (const std::exception&) {
        // A pair that differs from the one already reported is thrown again so that the user sees
        // the message. The same pair only returns the focus to the month and stops the save.
        if (prvInicioRecusado != edAnoInicio->text() + u'/' + edMesInicio->text()) throw;
        edMesInicio->setFocus();
        return false;
    }
    // Only the two amounts are filled in, since this check is about whether the order has an
    // amount at all. NormalizaPensao decides that, so the check and the values stored later follow
    // the same rule.
    calculo::TPensaoInformada p;
    p.Percentual = Campo(QStringLiteral("PERCENTUAL"))->AsFloat();
    p.Valor = Campo(QStringLiteral("VALOR"))->AsFloat();
    if (!calculo::NormalizaPensao(p).Valida) {
        Aviso(QStringLiteral("O campo PERCENTUAL ou VALOR deve ser preenchido!"));
        edPercentual->setFocus();
        return false;
    }
    // The limit itself is accepted; only a percentage above it is refused.
    if (p.Percentual > calculo::kPercentualMaximoPensao) {
        Aviso(QStringLiteral("O Percentual não pode ser maior que %1: a pensão não pode levar mais do que a base "
                             "sobre a qual é calculada.")
                  .arg(calculo::kPercentualMaximoPensao));
        edPercentual->setFocus();
        return false;
    }
    return VerificaPensaoDescontada();
}

// Gathers the values as they stand in the row, not yet normalised. LinhaEditada and CalculaColunas
// both start from here, so what is compared with the payments and what is stored come from the
// same input.
calculo::TPensaoInformada TfRegistrarPensaoAlimenticia::PensaoDigitada() const
{
    calculo::TPensaoInformada p;
    p.Percentual = Campo(QStringLiteral("PERCENTUAL"))->AsFloat();
    p.Valor = Campo(QStringLiteral("VALOR"))->AsFloat();
    p.IcSalario = Campo(QStringLiteral("IC_SALARIO"))->AsString();
    p.IcDecimo = Campo(QStringLiteral("IC_DECIMO"))->AsString();
    p.IcFerias = Campo(QStringLiteral("IC_FERIAS"))->AsString();
    return p;
}

// Builds the row as it would be stored, without touching the dataset, so that it can be compared
// with the saved one. It needs a prvInicio set by VerificaRegistro in the same save, otherwise the
// start month would be that of an earlier one.
calculo::TLinhaPensao TfRegistrarPensaoAlimenticia::LinhaEditada() const
{
    const calculo::TPensaoInformada n = calculo::NormalizaPensao(PensaoDigitada()).Pensao;
    calculo::TLinhaPensao l;
    l.IdBeneficiario = Campo(QStringLiteral("ID_BENEFICIARIO"))->AsInteger();
    l.Beneficiario = Campo(QStringLiteral("BENEFICIARIO"))->AsString();
    l.CPF = Campo(QStringLiteral("CPF"))->AsString();
    l.Percentual = n.Percentual;
    l.Incidencia = Campo(QStringLiteral("INCIDENCIA"))->AsString();
    l.Valor = n.Valor;
    // The month comes from the parsed date and not from the fields, so the comparison uses the
    // same start that was validated.
    const TMesAno inicio = MesDe(prvInicio);
    l.AnoInicio = inicio.Ano;
    l.MesInicio = inicio.Mes;
    l.Situacao = Campo(QStringLiteral("SITUACAO"))->AsString();
    const TField* ref = Campo(QStringLiteral("DT_REF"));
    // Follows the rule of DefineInicio: a registered order takes its start date, another one keeps
    // its event date. A null DT_REF becomes 0, which stands for no date.
    l.DtRef = l.Situacao.trimmed() == kRegistrada ? prvInicio : (ref->IsNull() ? 0 : ref->AsDateTime());
    l.IcSalario = n.IcSalario;
    l.IcDecimo = n.IcDecimo;
    l.IcFerias = n.IcFerias;
    return l;
}

// Reads the employee's orders through the data module instead of the dataset on screen, whose
// current row may hold unsaved edits. The result is empty when no order has that ID.
std::optional<calculo::TLinhaPensao> TfRegistrarPensaoAlimenticia::LinhaGravada(const QString& matricula,
                                                                                 int idBeneficiario) const
{
    for (const calculo::TLinhaPensao& l : fdm->RecuperaLinhasPensao(matricula))
        if (l.IdBeneficiario == idBeneficiario) return l;
    return std::nullopt;
}

// Stops an alteration that would make an already processed month withhold something else when
// processed again. The amounts and their bases are frozen after the first discount; the start may
// still move, but not past the first month withheld.
bool TfRegistrarPensaoAlimenticia::VerificaPensaoDescontada()
{
    // Cleared before the early return, so that an inclusion does not inherit the row of a previous
    // alteration. NomeiaPagamentos reads an empty prvAntes as an order that did not exist before.
    prvAntes.reset();
    if (CurrentOperation != QLatin1String("A")) return true;
    const QString matricula = Campo(QStringLiteral("MATRICULA"))->AsString().trimmed();
    const QString id = Campo(QStringLiteral("ID_BENEFICIARIO"))->AsString().trimmed();
    // Loaded before asking whether a month was withheld, because NomeiaPagamentos needs the old
    // row even when none was.
    prvAntes = LinhaGravada(matricula, id.toInt());
    TMesAno ultimo, primeiro;
    if (!prvAntes || !UltimoMesPensaoDescontada(*fdm, matricula, id, ultimo)) return true;
    const calculo::TLinhaPensao depois = LinhaEditada();
    const calculo::TLinhaPensao& antes = *prvAntes;
    // What a payment withheld is in its payslip, its guide and the income
    // statement: processed again, a month must withhold the same.
    if (calculo::DescontoMuda(antes, depois)) {
        // The first month in which new terms can apply. If the last discount was in May 2024, the
        // message suggests suspending this order and starting the new one in June 2024.
        const TMesAno proximo = calculo::MesSeguinte(ultimo);
        Aviso(QStringLiteral("A pensão já foi descontada em pagamentos processados (até %1): o percentual, a "
                             "incidência, o valor fixo e os pagamentos sobre os quais ela é calculada não podem mais "
                             "ser alterados. Para mudá-los a partir de %2, suspenda esta pensão a partir de %2 "
                             "(\"Suspender a partir de:\") e registre uma nova pensão, com os novos valores, a partir "
                             "desse mês. O beneficiário e o CPF podem ser corrigidos aqui.")
                  .arg(ultimo.Texto(), proximo.Texto()));
        // Finds the first edit that differs, to put the focus there. Amounts are compared rounded
        // to two decimals, so 30 and 30.001 count as equal. With the percentage unchanged and the
        // fixed value going from 0 to 100, the focus goes to edValor; if no other field differs,
        // the incidence is what is left.
        QWidget* foco = edPercentual;
        if (ArredondaValor(antes.Percentual, 2) == ArredondaValor(depois.Percentual, 2)) {
            if (ArredondaValor(antes.Valor, 2) != ArredondaValor(depois.Valor, 2)) foco = edValor;
            else if (antes.IcSalario.trimmed() != depois.IcSalario.trimmed()) foco = edIcSalario;
            else if (antes.IcDecimo.trimmed() != depois.IcDecimo.trimmed()) foco = edIcDecimo;
            else if (antes.IcFerias.trimmed() != depois.IcFerias.trimmed()) foco = edIcFerias;
            else foco = edIncidencia;
        }
        foco->setFocus();
        return false;
    }
    if (PrimeiroMesPensaoDescontada(*fdm, matricula, id, primeiro) &&
        primeiro < TMesAno{depois.AnoInicio, depois.MesInicio}) {
        // Reached when the new start lies after the first month withheld. If that was March 2024,
        // a start in April is refused, while March or an earlier month passes.
        Aviso(QStringLiteral("A pensão já foi descontada em %1. O início não pode passar desse mês: informe um "
                             "início até %1. Para tirá-la de meses já pagos, exclua antes esses pagamentos nos "
                             "históricos e processe-os de novo.")
                  .arg(primeiro.Texto()));
        edMesInicio->setFocus();
        return false;
    }
    return true;
}

// Completes the row just before it is written, storing the normalised amounts and indicators in
// place of the typed ones. It relies on the prvInicio left by VerificaRegistro.
void TfRegistrarPensaoAlimenticia::CalculaColunas()
{
    DefineInicio(prvInicio);
    const calculo::TPensaoNormalizada n = calculo::NormalizaPensao(PensaoDigitada());
    Campo(QStringLiteral("PERCENTUAL"))->SetAsFloat(n.Pensao.Percentual);
    Campo(QStringLiteral("VALOR"))->SetAsFloat(n.Pensao.Valor);
    Campo(QStringLiteral("IC_SALARIO"))->SetAsString(n.Pensao.IcSalario);
    Campo(QStringLiteral("IC_DECIMO"))->SetAsString(n.Pensao.IcDecimo);
    Campo(QStringLiteral("IC_FERIAS"))->SetAsString(n.Pensao.IcFerias);
    // The row and the employee are copied now, after the fields received their final values,
    // because NomeiaPagamentos runs after the write and must not depend on where the dataset
    // stands by then.
    prvDepois = LinhaEditada();
    prvMatricula = Campo(QStringLiteral("MATRICULA"))->AsString().trimmed();
}

// The notice about payments comes only after the base has written the row, left editing and
// confirmed the write, so a save that failed or was interrupted announces nothing.
void TfRegistrarPensaoAlimenticia::GravaEvento()
{
    TfRegistroEvento::GravaEvento();
    if (!Editando() && GravacaoConfirmada()) NomeiaPagamentos();
}

// Compares the employee's payments under the old and the new row and lists those affected by the
// change. A null old row stands for an inclusion. If there is nothing to list the text is empty
// and no dialog opens.
void TfRegistrarPensaoAlimenticia::NomeiaPagamentos()
{
    const TPagamentosProcessados alterados = calculo::PagamentosAlterados(
        LePagamentosComPensao(*fdm, prvMatricula), prvAntes ? &*prvAntes : nullptr, prvDepois);
    const QString texto = TextoPagamentosProcessados(alterados, TAlteracaoRegistro::Gravado);
    if (!texto.isEmpty()) ExibeDialogo(texto, plat::TipoDialogo::Informacao, plat::mbOK, 0, plat::mrOk);
}

// ---------------------------------------------------------------- situation

void TfRegistrarPensaoAlimenticia::btnExcluirClick()
{
    // These guards come first because the check below queries by the key of the current row:
    // without an employee, or in the middle of an edit, that row is not the one to be deleted.
    if (!BotaoAtivo(btnExcluir) || edMatricula->text().trimmed().isEmpty() || Editando()) return;
    // What a payment withheld is in its payslip, its guide and the income statement:
    // the order that took it stays, cancelled or suspended.
    TMesAno ultimo;
    // Checked before calling the base, so an order with a discount is refused before the deletion
    // begins.
    if (UltimoMesPensaoDescontada(*fdm, Campo(QStringLiteral("MATRICULA"))->AsString(),
                                  Campo(QStringLiteral("ID_BENEFICIARIO"))->AsString(), ultimo)) {
        Aviso(QStringLiteral("A pensão já foi descontada em pagamentos processados (até %1) e não pode ser "
                             "excluída: os contracheques, as guias e o informe de rendimentos contam com esses "
                             "descontos. Para encerrá-la, use \"Cancelar Pensão\" ou \"Suspender a partir de:\".")
                  .arg(ultimo.Texto()));
        return;
    }
    TfRegistroEvento::btnExcluirClick();
}

// Common path of the three situation buttons: confirm, get the date, check the processed payments,
// write. The callback in data fills the date, or returns false after warning the user, which ends
// the change. An empty recusa skips the check on the last month withheld, as reactivation does.
void TfRegistrarPensaoAlimenticia::MudaSituacao(const QString& pergunta, const QString& situacao,
                                                const std::function<bool(TDateTime&)>& data, const QString& erro,
                                                const QString& recusa)
{
    TADQuery* q = DataSet();
    if (Editando() || !q || !q->Active() || q->IsEmpty()) return;
    if (!Confirma(pergunta, QStringLiteral("Yes"))) return;
    TDateTime dia = 0;
    if (!data(dia)) return;
    const QString matricula = Campo(QStringLiteral("MATRICULA"))->AsString();
    const QString beneficiario = Campo(QStringLiteral("ID_BENEFICIARIO"))->AsString();
    // The order stays due before its event: a month withheld from the event on
    // would lose, when processed again, what the beneficiary was already handed.
    TMesAno ultimo;
    // Compares the first day of the last month withheld with the event date. With May 2024 as that
    // month, a suspension from 1 May is refused and one from 1 June passes; a cancellation on 15
    // May also passes, because May began before it.
    if (!recusa.isEmpty() && UltimoMesPensaoDescontada(*fdm, matricula, beneficiario, ultimo) &&
        ultimo.Inicio() >= DiaInteiro(dia)) {
        Aviso(recusa.arg(ultimo.Texto()));
        if (situacao == kSuspensa) edMesEvento->setFocus();
        return;
    }
    // Nor may it become due in a payment processed without it: that payment,
    // processed again, would withhold what was never withheld from it.
    if (const std::optional<calculo::TLinhaPensao> antes = LinhaGravada(matricula, beneficiario.toInt())) {
        const TPagamentosProcessados pagos = LePagamentosComPensao(*fdm, matricula);
        const QString situacaoAntes = antes->Situacao.trimmed();
        // Selects the path below. Reactivating an ended order looks for payments made without it,
        // and cancelling one may keep its older date: suspended from 1 June and cancelled on 15
        // August, it is stored as cancelled from 1 June.
        const bool encerrada = situacaoAntes == kSuspensa || situacaoAntes == kCancelada;
        if (situacao == kRegistrada && encerrada) {
            // Desde is the month from which the order would be withheld again, and SemPensao the
            // payments already processed without it. If SemPensao is empty the stored row can
            // simply return to registered, and control falls through to the update at the end.
            const calculo::TReativacaoPensao r = calculo::ReativacaoPensao(pagos, *antes);
            // Looks for another order of the same person that would be due from that month on,
            // which would make both be withheld together. The order itself is skipped by its ID.
            // This runs before either way of reactivating, so a refusal leaves the table
            // untouched.
            for (const calculo::TLinhaPensao& outra : fdm->RecuperaLinhasPensao(matricula)) {
                if (outra.IdBeneficiario == antes->IdBeneficiario || !MesmoBeneficiario(outra, *antes) ||
                    !calculo::PensaoDevidaDesde(outra, r.Desde))
                    continue;
                Aviso(QStringLiteral("%1 já tem outra pensão, ID Beneficiário %2, devida nos meses em que esta "
                                     "voltaria a ser descontada (a partir de %3): reativada, esta seria descontada "
                                     "junto com ela. Para reativar esta, suspenda ou cancele antes aquela.")
                          .arg(antes->Beneficiario.trimmed())
                          .arg(outra.IdBeneficiario)
                          .arg(r.Desde.Texto()));
                return;
            }
            if (!r.SemPensao.Vazio()) {
                // Returns right after inserting the new order: falling through to the update would
                // also reactivate the old row and make it due in the payments that were made
                // without it.
                ReativaComoNova(*antes, r.Desde, r.SemPensao, matricula, erro);
                return;
            }
        } else {
            // Cancelled, an order already suspended or cancelled stays out of the
            // months it was left out of.
            if (situacao == kCancelada && encerrada && antes->DtRef > 0 && DiaInteiro(antes->DtRef) < DiaInteiro(dia))
                dia = DiaInteiro(antes->DtRef);
            // Tries the change on a copy of the stored row and asks which processed payments would
            // start to withhold because of it. One such payment is enough to refuse the change.
            calculo::TLinhaPensao depois = *antes;
            depois.Situacao = situacao;
            depois.DtRef = dia;
            const TPagamentosProcessados passam = calculo::ComparaPensao(pagos, &*antes, depois).Passam;
            if (!passam.Vazio()) {
                QString texto = QStringLiteral("A pensão não foi descontada nestes pagamentos já processados: %1. "
                                               "Com esta mudança, passaria a ser descontada neles quando fossem "
                                               "processados de novo, e eles já foram pagos sem ela.")
                                    .arg(DescrevePagamentos(passam).join(QStringLiteral("; ")));
                // A suspension can be corrected by choosing an earlier month, so the message names
                // the limit. For an order suspended from March, with March and April paid without
                // it, moving the suspension to May would make both months due, and the message
                // asks for a month up to March.
                if (situacao == kSuspensa)
                    texto +=
                        QStringLiteral(" Informe um mês da suspensão até %1.").arg(passam.PrimeiroMes().Texto());
                Aviso(texto);
                if (situacao == kSuspensa) edMesEvento->setFocus();
                return;
            }
        }
    }
    // The closure captures by reference, which works because GravaSituacao runs it before
    // returning. It uses dia as adjusted above and returns the unchanged ID, so the same row is
    // found again after the reload.
    GravaSituacao(
        matricula,
        [&] {
            fdm->ComandoExecute(QStringLiteral(" update PENSAO_ALIMENTICIA set SITUACAO = %1, DT_REF = %2 "
                                               " where MATRICULA = %3 and ID_BENEFICIARIO = %4 ")
                                    .arg(TextoSQL(situacao), DataSQL(dia), ChaveSQL(matricula), ChaveSQL(beneficiario)),
                                QStringLiteral("Update"));
            return beneficiario.toInt();
        },
        erro);
}

// Runs the given write in one transaction and then reloads the form on the row whose ID the write
// returned. A failure in the write or the commit rolls back and is replaced by an exception
// carrying only the erro text, so the reload is skipped and the caller does not go on.
int TfRegistrarPensaoAlimenticia::GravaSituacao(const QString& matricula, const std::function<int()>& escrita,
                                                const QString& erro)
{
    int beneficiario = 0;
    try {
        fdm->StartUpdateTransaction();
        beneficiario = escrita();
        fdm->CommitUpdateTransaction();
    } catch (const std::exception&) {
        fdm->RollbackUpdateTransaction();
        throw Exception(erro);
    }
    // The reload stays outside the try block: by now the write is committed, and an error here
    // must not be reported as a failed change or lead to a rollback.
    SetNoActivate(false);
    FormActivate();
    // The key values are joined in the order employee, then beneficiary ID, and must match the
    // order of KeyNames.
    fdm->ExecutaLocate(DataSet(), KeyNames(), matricula + u';' + QString::number(beneficiario));
    return beneficiario;
}

void TfRegistrarPensaoAlimenticia::ReativaComoNova(const calculo::TLinhaPensao& ordem, TMesAno desde,
                                                   const TPagamentosProcessados& semPensao, const QString& matricula,
                                                   const QString& erro)
{
    // The row that was paid stays as it was paid; the order goes on as a new one,
    // with the same amounts, from the first month not yet paid.
    const int novo = GravaSituacao(
        matricula,
        [&] {
            // The new ID is read inside the transaction that inserts it. It goes into the insert
            // as returned, and from there to the locate and the final message.
            const int id = fdm->GetMaxInteger(QStringLiteral(" select max(ID_BENEFICIARIO) from PENSAO_ALIMENTICIA "
                                                             " where MATRICULA = ") +
                                                  ChaveSQL(matricula),
                                              QStringLiteral("Update"));
            // Copies the order from the stored row itself, so person, amounts and indicators are
            // identical; only the ID, start, situation and DT_REF are replaced. When desde is June
            // 2024 the copy starts in year 2024, month 6, with the first day of June as DT_REF,
            // which keeps the rule that a registered order's DT_REF equals its start.
            fdm->ComandoExecute(
                QStringLiteral(" insert into PENSAO_ALIMENTICIA (MATRICULA, ID_BENEFICIARIO, BENEFICIARIO, CPF, "
                               " PERCENTUAL, INCIDENCIA, VALOR, ANO_INICIO, MES_INICIO, SITUACAO, DT_REF, IC_SALARIO, "
                               " IC_DECIMO, IC_FERIAS) "
                               " select MATRICULA, %1, BENEFICIARIO, CPF, PERCENTUAL, INCIDENCIA, VALOR, %2, %3, %4, "
                               " %5, IC_SALARIO, IC_DECIMO, IC_FERIAS from PENSAO_ALIMENTICIA "
                               " where MATRICULA = %6 and ID_BENEFICIARIO = %7 ")
                    .arg(ChaveSQL(id), ChaveSQL(desde.Ano), ChaveSQL(desde.Mes), TextoSQL(kRegistrada),
                         DataSQL(desde.Inicio()), ChaveSQL(matricula), ChaveSQL(ordem.IdBeneficiario)),
                QStringLiteral("Update"));
            return id;
        },
        erro);
    // Shown only after the insert is committed, since GravaSituacao throws otherwise. The two-text
    // arg call fills %1 and both places of %2 in one pass, leaving %3 and %4 for the new and the
    // old ID.
    ExibeDialogo(QStringLiteral("A pensão não foi descontada nestes pagamentos já processados: %1. Eles continuam sem "
                                "ela: a reativação vale a partir de %2, o primeiro mês depois deles.\r\n"
                                "A pensão foi registrada de novo, com os mesmos valores, a partir de %2, como ID "
                                "Beneficiário %3; a de ID Beneficiário %4 fica como estava, para os meses já pagos.")
                     .arg(DescrevePagamentos(semPensao).join(QStringLiteral("; ")), desde.Texto())
                     .arg(novo)
                     .arg(ordem.IdBeneficiario),
                 plat::TipoDialogo::Informacao, plat::mbOK, 0, plat::mrOk);
}

void TfRegistrarPensaoAlimenticia::btnSuspenderPensaoClick()
{
    const QString erro = QStringLiteral("Erro ao suspender pensão!");
    // The callback holds erro by reference, so it may only run while this method is active;
    // MudaSituacao calls it directly and does not keep it.
    MudaSituacao(QStringLiteral("Suspender a pensão?"), QStringLiteral("Suspensa"),
                 [this, &erro](TDateTime& dia) {
                     if (edMesEvento->text().trimmed().isEmpty()) {
                         Aviso(QStringLiteral("Preencha o mês da suspensão!"));
                         edMesEvento->setFocus();
                         return false;
                     }
                     if (edAnoEvento->text().trimmed().isEmpty()) {
                         Aviso(QStringLiteral("Preencha o ano da suspensão!"));
                         edAnoEvento->setFocus();
                         return false;
                     }
                     try {
                         // Uses the same parser as the start of an order, with the year first and
                         // then the month. Its own message speaks of a start, so a refusal is
                         // replaced by the suspension's error text.
                         dia = calculo::InicioPensao(edAnoEvento->text(), edMesEvento->text());
                     } catch (const std::exception&) {
                         throw Exception(erro);
                     }
                     return true;
                 },
                 erro,
                 QStringLiteral("A pensão já foi descontada até %1. A suspensão só vale a partir de um mês sem "
                                "pagamento processado: informe um mês posterior a %1. Para suspendê-la em meses já "
                                "pagos, exclua antes esses pagamentos nos históricos e processe-os de novo."));
}

// Cancels as of today, so a month that began earlier remains due. With May as the last month
// withheld, cancelling on 1 May is refused and on 2 May goes ahead.
void TfRegistrarPensaoAlimenticia::btnCancelarPensaoClick()
{
    MudaSituacao(QStringLiteral("Cancelar a pensão?"), QStringLiteral("Cancelada"),
                 [](TDateTime& dia) {
                     dia = Date();
                     return true;
                 },
                 QStringLiteral("Erro ao cancelar pensão!"),
                 QStringLiteral("A pensão já foi descontada até %1, mês que não começou antes de hoje: cancelada "
                                "hoje, deixaria de ser devida nesse mês já pago. Exclua antes esses pagamentos nos "
                                "históricos e processe-os de novo."));
}

// Passes no recusa, because a month already withheld is no obstacle to an order becoming due
// again. The risk here is the opposite one, payments made without it, which MudaSituacao handles
// by registering a new order.
void TfRegistrarPensaoAlimenticia::btnReativarPensaoClick()
{
    const QString erro = QStringLiteral("Erro ao reativar pensão!");
    MudaSituacao(QStringLiteral("Reativar a pensão?"), kRegistrada,
                 [this, &erro](TDateTime& dia) {
                     try {
                         // The date is the order's own start taken from the row, so DT_REF, which
                         // held the day of the suspension or cancellation, goes back to what a
                         // registered order carries.
                         dia = calculo::InicioPensao(Campo(QStringLiteral("ANO_INICIO"))->AsString(),
                                                     Campo(QStringLiteral("MES_INICIO"))->AsString());
                     } catch (const std::exception&) {
                         throw Exception(erro);
                     }
                     return true;
                 },
                 erro);
}
