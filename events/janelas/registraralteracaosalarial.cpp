/*
 * Keeps two registers of an employee: salary changes and transport vouchers. A salary change takes
 * effect on the first day of its month, and saving or deleting one also brings the salary in the
 * employee's record into line with the latest change left. The list of changes goes out as a
 * spreadsheet. A voucher takes its year and month from its date, shows a total that is not a
 * column of the row, and prints as a receipt through a generic receipt form. Both forms plug into
 * the common event register through a definition and a few overrides.
 */
#include "events/janelas/registraralteracaosalarial.h"
#include "shell/controles/bsspinedit.h"
#include "core/base/arquivos.h"
#include "events/janelas/rptrecibogenerico.h"
#include "registers/janelas/editbotao.h"
#include "shell/controles/bsedit.h"
#include "shell/controles/dbcontroles.h"
#include "shell/controles/propriedades.h"
#include "shell/principal/registrojanelas.h"
#include "core/base/datas.h"
#include "core/base/dialogos.h"
#include "core/dados/dataset.h"
#include "core/base/global.h"
#include "core/base/numeros.h"
#include "core/base/planilha.h"
#include "core/dac/registros.h"
#include "core/base/sistema.h"
#include "core/base/textos.h"
#include "platform/excecao.h"
#include <QDate>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTime>
#include <memory>

namespace {

// Passed by the lookups that fill or check a form. The read and the update that belong to saving
// or deleting a salary change pass "Update" instead.
const QString kDefault = QStringLiteral("Default");
const QString kErroSalario = QStringLiteral("Erro ao atualizar campo \"Salário\" no cadastro do empregado!");

// The rows are listed with the newest change of each employee first, and the output button
// produces a spreadsheet instead of a printed report.
TDefinicaoEvento DefinicaoAlteracao()
{
    TDefinicaoEvento d;
    d.Nome = QStringLiteral("fRegistrarAlteracaoSalarial");
    d.Titulo = QStringLiteral("Registrar Alteração Salarial");
    d.ContextoAjuda = 240;
    d.Consulta = QStringLiteral("DSAlteracaoSalarial");
    d.Query = &TfDAC::DSAlteracaoSalarial;
    d.Tabela = QStringLiteral("ALTERACAO_SALARIAL");
    d.Ordem = QStringLiteral(" order by A.MATRICULA, A.DT_ALTERACAO desc ");
    d.Botao = TDefinicaoEvento::Saida::Planilha;
    return d;
}

// Unlike the salary changes, the vouchers carry a sequence column, ID_MOVIMENTO, so one employee
// can have several on the same day. The output button produces a receipt.
TDefinicaoEvento DefinicaoVale()
{
    TDefinicaoEvento d;
    d.Nome = QStringLiteral("fRegistrarValeTransporte");
    d.Titulo = QStringLiteral("Registrar Vale-transporte");
    d.ContextoAjuda = 230;
    d.Consulta = QStringLiteral("DSValeTransporte");
    d.Query = &TfDAC::DSValeTransporte;
    d.Tabela = QStringLiteral("VALE_TRANSPORTE");
    d.Ordem = QStringLiteral(" order by A.MATRICULA, A.ID_MOVIMENTO ");
    d.Botao = TDefinicaoEvento::Saida::Relatorio;
    d.ColunaSequencia = QStringLiteral("ID_MOVIMENTO");
    d.SegundaChaveTravada = true;
    return d;
}

// Turns an edit into a money one with two places and returns the same edit, so that it can wrap
// the call that creates it.
TbsEdit* Valor(TbsEdit* e)
{
    e->SetEditType(TbsEdit::etFloat);
    e->SetEditPrecision(2);
    e->setMaximumWidth(140);
    return e;
}

} // namespace

// ---------------------------------------------------------------- salary changes

TfRegistrarAlteracaoSalarial::TfRegistrarAlteracaoSalarial(QWidget* parent)
    : TfRegistroEvento(DefinicaoAlteracao(), parent)
{
    // Not typed: CalculaColunas derives it from the year and the month.
    edDtAlteracao = CriaData("edDtAlteracao", "DT_ALTERACAO", QStringLiteral("Data Vigência"));
    SomenteLeitura(edDtAlteracao);
    edDtAlteracao->setMaximumWidth(110);
    // Month and year take any length: a decimal typed whole ("2024,00") is read, one
    // cut at a length would be a number the user did not type.
    edAno = CriaInteiro("edAno", "ANO", QStringLiteral("Ano"), -1);
    edAno->setMaximumWidth(80);
    edMes = CriaInteiro("edMes", "MES", QStringLiteral("Mês"), -1);
    edMes->setMaximumWidth(80);
    edSalario = Valor(CriaInteiro("edSalario", "SALARIO", QStringLiteral("Salário"), -1));
    // Altering starts at the salary, because btnAlterarClick locks the year and the month.
    edFocoAlteracao = edSalario;
}

void TfRegistrarAlteracaoSalarial::FormCreate()
{
    TfRegistroEvento::FormCreate();
    DefineRotulos({{"DT_ALTERACAO", "Data Vigência"}, {"ANO", "Ano"}, {"MES", "Mês"}, {"SALARIO", "Salário"}});
    DataSet()->DefinicaoCampo(QStringLiteral("SALARIO")).DisplayFormat = QStringLiteral("#,##0.00");
}

// Proposes the current month: on 17/05/2024 the year 2024 and the month 5, which CalculaColunas
// turns into 01/05/2024.
void TfRegistrarAlteracaoSalarial::DefineValoresPadrao()
{
    const QDate hoje = ParaQDate(Date());
    Campo(QStringLiteral("ANO"))->SetAsInteger(hoje.year());
    Campo(QStringLiteral("MES"))->SetAsInteger(hoje.month());
}

void TfRegistrarAlteracaoSalarial::btnAlterarClick()
{
    TfRegistroEvento::btnAlterarClick();
    // The base may have left the form out of edit mode, and then there is nothing to lock.
    if (!Editando()) return;
    // Only the salary changes: another month is another row.
    edAno->setReadOnly(true);
    edMes->setReadOnly(true);
}

// Checks a new row in two steps: first that the year and the month are in range, then that the
// first day of that month is not before the admission. The second step builds a date from the same
// texts, so it relies on the first having passed.
bool TfRegistrarAlteracaoSalarial::VerificaRegistro()
{
    // Only a new row is typed: Alterar changes the salary of the month as it stands.
    if (Operacao() != QLatin1String("I")) return true;
    struct Faixa {
        TbsEdit* edit;
        const char* rotulo;
        int minimo, maximo;
    };
    // Stops at the first field that does not read or is out of range and puts the focus there, so
    // one message shows at a time. The limits themselves are accepted: 2000 and 2500 for the year,
    // 1 and 12 for the month.
    for (const Faixa& f : {Faixa{edAno, "Ano", 2000, 2500}, Faixa{edMes, "Mês", 1, 12}}) {
        bool ok = false;
        const int valor = f.edit->text().trimmed().toInt(&ok);
        if (ok && valor >= f.minimo && valor <= f.maximo) continue;
        ExibeMensagem(QStringLiteral("O campo \"%s\" não contém valor válido!"), {QString::fromUtf8(f.rotulo)});
        f.edit->setFocus();
        return false;
    }
    // The salary in force on a day is the latest change up to it: one dated before
    // the admission is behind the admission's own row for good.
    const TDateTime vigencia = EncodeDate(edAno->text().trimmed().toInt(), edMes->text().trimmed().toInt(), 1);
    TDateTime admissao = 0;
    const QString matricula = Campo(QStringLiteral("MATRICULA"))->AsString().trimmed();
    // The time of day is dropped from the admission before comparing. Someone admitted on
    // 15/03/2024 cannot have a change for March, dated 01/03/2024, but can have one for April.
    // When the admission does not read as a date, the comparison is skipped.
    if (TryStrToDate(fdm->RecuperaDtAdmissao(ChaveSQL(matricula), kDefault), admissao) &&
        vigencia < DiaInteiro(admissao)) {
        ExibeMensagem(QStringLiteral("Data Vigência (%s) anterior à admissão do empregado (%s): esse salário nunca "
                                     "seria aplicado. Para mudar o salário da admissão, altere o registro de %s."),
                      {DateToStr(vigencia), DateToStr(admissao), DateToStr(admissao)});
        // The focus goes to the month, as a later month is the usual way past this refusal.
        edMes->setFocus();
        return false;
    }
    return true;
}

// Sets the effective date to the first day of the typed month: 2024 and 3 give 01/03/2024. It uses
// the Try form because VerificaRegistro does not check the texts when a row is altered; if they
// give no date, the field keeps its value.
void TfRegistrarAlteracaoSalarial::CalculaColunas()
{
    TDateTime d = 0;
    if (TryEncodeDate(edAno->text().trimmed().toInt(), edMes->text().trimmed().toInt(), 1, d))
        Campo(QStringLiteral("DT_ALTERACAO"))->SetAsDateTime(d);
}

// Gives the effective date with 0 as the second day, since a change has a start but no end of its
// own. A voucher, by contrast, gives its day twice.
TfRegistroEvento::TPeriodoRegistro TfRegistrarAlteracaoSalarial::PeriodoRegistro() const
{
    const TField* data = Campo(QStringLiteral("DT_ALTERACAO"));
    if (data->IsNull()) return {};
    return {data->AsDateTime(), 0};
}

// Copies the salary of the latest change to EMPREGADO and returns that change's date. With 3000
// from March and 3500 from June, correcting March to 3200 still writes 3500; deleting June then
// writes 3200.
TDateTime TfRegistrarAlteracaoSalarial::AtualizaSalarioEmpregado(const QString& matricula)
{
    // The latest change by date, whichever was saved or deleted: an older month never
    // becomes the current salary.
    const TRegSalario r = fdm->RecuperaRegSalario(matricula, QStringLiteral("Update"));
    // No change is left: the employee's record keeps the salary it has, and the 0 tells the caller
    // that there is no row to go to.
    if (r.Data <= 0) return 0;
    fdm->ComandoExecute(QStringLiteral(" update EMPREGADO set SALARIO = %1 where MATRICULA = %2 ")
                            .arg(ValorSQL(r.Valor, 2), ChaveSQL(matricula)),
                        QStringLiteral("Update"));
    return r.Data;
}

// Saves the row with the update of the employee's salary as its dependent step, and kErroSalario
// as the message for that step. The employee is read beforehand and captured by reference, so the
// step has to run before this method returns.
void TfRegistrarAlteracaoSalarial::GravaEvento()
{
    const QString matricula = Campo(QStringLiteral("MATRICULA"))->AsString().trimmed();
    GravaComDependentes([&](const QStringList&) { AtualizaSalarioEmpregado(matricula); }, kErroSalario);
}

void TfRegistrarAlteracaoSalarial::btnExcluirClick()
{
    if (!BotaoAtivo(btnExcluir) || edMatricula->text().trimmed().isEmpty()) return;
    if (!Confirma(QStringLiteral("Eliminar o registro?"), QStringLiteral("Yes"))) return;
    // Read before the deletion, because afterwards the current row is another one or none.
    const QString matricula = Campo(QStringLiteral("MATRICULA"))->AsString().trimmed();
    // Without a numeric employee there is no salary to bring up to date, so the plain deletion of
    // TfzRegistro is used.
    if (!EhInteiro(matricula)) {
        TfzRegistro::btnExcluirClick();
        return;
    }
    // The change and the salary it leaves go together: a failed update must not
    // leave the employee paid the salary of a change that is gone.
    TDateTime vigente = 0;
    ExcluiComDependentes([&] { vigente = AtualizaSalarioEmpregado(matricula); }, kErroSalario);
    // Leaves the cursor on the change now in force, the one whose salary was just copied to the
    // employee. When no change is left, vigente is still 0 and there is nothing to look for.
    if (vigente > 0)
        DataSet()->Locate(QStringLiteral("MATRICULA;DT_ALTERACAO"), QVariantList{matricula.toLongLong(), vigente});
}

// Writes the list from row 7 down, then the heading in rows 1 to 6, then the last row again with a
// border, and finally saves and opens the sheet. The last row is known only once the list has been
// walked, which is why it is written twice.
void TfRegistrarAlteracaoSalarial::GeraPlanilhaAlteracoes()
{
    using A = TPlanilha::Alinhamento;
    TPlanilha p(QStringLiteral("Alterações Salariais"));
    // The formats of the list come in pairs: the one ending in Fim differs only in the flag for
    // the line that closes the list. A change to one has to be made to its pair too, or the last
    // row will look different from the others.
    const int textoEsq = p.RegistraFormato({8, {}, A::Esquerda, true, false, {}});
    const int textoDir = p.RegistraFormato({8, {}, A::Direita, true, false, {}});
    const int numero = p.RegistraFormato({8, {}, A::Direita, false, false, QStringLiteral("#,##0.00")});
    const int textoEsqFim = p.RegistraFormato({8, {}, A::Esquerda, true, true, {}});
    const int textoDirFim = p.RegistraFormato({8, {}, A::Direita, true, true, {}});
    const int numeroFim = p.RegistraFormato({8, {}, A::Direita, false, true, QStringLiteral("#,##0.00")});
    // Dates are dates, so that the sheet can sort and filter them.
    const QString ddmmyyyy = QStringLiteral("dd/mm/yyyy");
    const int dataAlteracao = p.RegistraFormato({8, {}, A::Direita, false, false, ddmmyyyy});
    const int dataAlteracaoFim = p.RegistraFormato({8, {}, A::Direita, false, true, ddmmyyyy});
    // The theme colours of the original sheet, fixed.
    const int titulo = p.RegistraFormato({14, QStringLiteral("8497B0"), A::Padrao, false, false, {}});
    const int tituloBorda = p.RegistraFormato({14, QStringLiteral("8497B0"), A::Padrao, false, true, {}});
    const int subtitulo = p.RegistraFormato({10, QStringLiteral("D6DCE4"), A::Padrao, false, false, {}});
    const int data = p.RegistraFormato({8, QStringLiteral("D6DCE4"), A::Padrao, false, false, ddmmyyyy});
    const int hora = p.RegistraFormato({8, QStringLiteral("D6DCE4"), A::Padrao, false, true, {}});
    const int cabecalho = p.RegistraFormato({8, QStringLiteral("BFBFBF"), A::Esquerda, false, true, {}});

    TADQuery* q = DataSet();
    // Row 6 holds the column titles and the counter is raised before each write, so the first
    // record goes to row 7 and three records end in row 9. A value still at 6 afterwards means an
    // empty list.
    int linha = 6;
    TDateTime ultimaData = 0;
    if (q && q->Active()) {
        // Walked as listed, with the grid detached.
        q->DisableControls();
        // The walk moves the query's own cursor and leaves it past the last row; the closing row
        // further down has to allow for that.
        for (q->First(); !q->Eof(); q->Next()) {
            ++linha;
            const TField* dt = q->FieldByName(QStringLiteral("DT_ALTERACAO"));
            p.Texto(linha, 1, q->FieldByName(QStringLiteral("NO_EMPREGADO"))->AsString(), textoEsq);
            p.Texto(linha, 2, q->FieldByName(QStringLiteral("MATRICULA"))->AsString(), textoDir);
            // Kept outside the loop because the closing row needs the date again. A null date
            // becomes 0, which is written as an empty cell instead of a day in 1899.
            ultimaData = dt->IsNull() ? 0 : DiaInteiro(dt->AsDateTime());
            // The date goes in as its day number, 45352 for 01/03/2024, and the dd/mm/yyyy format
            // makes the sheet show it as a date.
            if (ultimaData > 0) p.Numero(linha, 3, ultimaData, dataAlteracao);
            else p.Vazia(linha, 3, dataAlteracao);
            p.Numero(linha, 4, q->FieldByName(QStringLiteral("SALARIO"))->AsFloat(), numero);
        }
        q->EnableControls();
    }
    // Styles all four columns of the heading first, so that the colours run across the whole
    // table; the texts written next fill only the first column.
    for (int c = 1; c <= 4; ++c) {
        p.Vazia(1, c, titulo);
        p.Vazia(2, c, tituloBorda);
        p.Vazia(3, c, subtitulo);
        p.Vazia(4, c, data);
        p.Vazia(5, c, hora);
    }
    p.Texto(1, 1, QStringLiteral("LARIVESCO 14"), titulo);
    p.Texto(3, 1, QStringLiteral("Alterações Salariais"), subtitulo);
    p.Numero(4, 1, DiaInteiro(Date()), data);
    p.Texto(5, 1, QTime::currentTime().toString(QStringLiteral("HH:mm:ss")), hora);
    const char* const titulos[] = {"Nome", "Matrícula", "Dt. Alteração", "Salário"};
    // The titles array starts at 0 and the sheet's columns at 1, hence the minus one.
    for (int c = 1; c <= 4; ++c) p.Texto(6, c, QString::fromUtf8(titulos[c - 1]), cabecalho);
    // The last row closes the list with a line under it.
    if (linha > 6) {
        // The name and the number are read back from the sheet, so only their format changes.
        p.Texto(linha, 1, p.TextoCelula(linha, 1), textoEsqFim);
        p.Texto(linha, 2, p.TextoCelula(linha, 2), textoDirFim);
        if (ultimaData > 0) p.Numero(linha, 3, ultimaData, dataAlteracaoFim);
        else p.Vazia(linha, 3, dataAlteracaoFim);
        // The loop left the query past its end, so the last record has to be made current again
        // before its salary is read. The query cannot be null here, since rows were written from
        // it.
        q->Last();
        p.Numero(linha, 4, q->FieldByName(QStringLiteral("SALARIO"))->AsFloat(), numeroFim);
    }
    p.LarguraColuna(1, 30);
    for (int c = 2; c <= 4; ++c) p.LarguraColuna(c, 16);
    // The name is fixed, so each export is written to the same path in the work folder.
    const QString arquivo = RecuperaPastaWork() + QStringLiteral("Alteracoes_Salariais") + ExtensaoPlanilha();
    p.Grava(arquivo);
    AbreArquivoGravado(arquivo, QStringLiteral("Planilha gravada"));
}

// ---------------------------------------------------------------- transport vouchers

TfRegistrarValeTransporte::TfRegistrarValeTransporte(QWidget* parent) : TfRegistroEvento(DefinicaoVale(), parent)
{
    // The sequence number is shown but never typed, and serves as the second key of the row.
    edIdMovimento = CriaInteiro("edIdMovimento", "ID_MOVIMENTO", QStringLiteral("ID Movimento"));
    SomenteLeitura(edIdMovimento);
    edIdMovimento->setMaximumWidth(80);
    edSegundaChave = edIdMovimento;
    edData = CriaData("edData", "DATA", QStringLiteral("Data"), -1);
    edData->setMaximumWidth(110);
    // The spin box holds 0 to 100 vouchers and always shows a number, even when the field is null;
    // CalculaColunas deals with that difference.
    edQuantidade = new TbsSpinEdit(pnlRegistro);
    edQuantidade->setObjectName(QStringLiteral("edQuantidade"));
    edQuantidade->setRange(0, 100);
    edQuantidade->setMaximumWidth(80);
    dtsGrid->Vincula(edQuantidade, QStringLiteral("QUANTIDADE"));
    PosicionaControle(edQuantidade, QStringLiteral("Quantidade"));
    edVrUnitario = Valor(CriaInteiro("edVrUnitario", "VR_UNITARIO", QStringLiteral("Valor Unitário"), -1));
    // Not bound to a field, unlike the edits around it: edQuantidadeChange computes its text and
    // DefineValoresPadrao clears it by hand.
    edVrTotal = new TbsEdit(pnlRegistro);
    edVrTotal->setObjectName(QStringLiteral("edVrTotal"));
    Valor(edVrTotal);
    SomenteLeitura(edVrTotal);
    PosicionaControle(edVrTotal, QStringLiteral("Valor Total"));
    // The rubric's four fields are read-only because DefineValoresPadrao fills them for a new row.
    edIdRubrica = CriaTexto("edIdRubrica", "ID_RUBRICA", QStringLiteral("ID Rubrica"));
    SomenteLeitura(edIdRubrica);
    edIdRubrica->setMaximumWidth(80);
    edDeRubrica = CriaTexto("edDeRubrica", "DESCRICAO", QStringLiteral("Descrição"));
    SomenteLeitura(edDeRubrica);
    edDC = CriaTexto("edDC", "DC", QStringLiteral("D/C"));
    SomenteLeitura(edDC);
    edDC->setMaximumWidth(40);
    edTributacao = CriaTexto("edTributacao", "TRIBUTACAO", QStringLiteral("Tributação"));
    SomenteLeitura(edTributacao);
    edTributacao->setMaximumWidth(60);
    edFocoAlteracao = edData;

    auto* rotulo = new QLabel(QStringLiteral("Exibir registros a partir de"), tabFiltros);
    edDataF = new TbsEdit(tabFiltros);
    edDataF->setObjectName(QStringLiteral("edDataF"));
    edDataF->SetEditType(TbsEdit::etDate);
    edDataF->setMaximumWidth(110);
    rotulo->setBuddy(edDataF);
    tabFiltros->layout()->addWidget(rotulo);
    tabFiltros->layout()->addWidget(edDataF);
    // Leaving the filter date brings the list up to date: the flag that holds activation back is
    // cleared first, then FormActivate runs, with FiltroAdicional supplying the condition.
    connect(edDataF, &TbsEdit::OnExit, this, [this] {
        SetNoActivate(false);
        FormActivate();
    });
    // Either factor of the total can change, so both lead to the same calculation. They are
    // connected at the end, when the edits that the calculation reads and writes already exist.
    connect(edQuantidade, &QSpinBox::valueChanged, this, [this] { edQuantidadeChange(); });
    connect(edVrUnitario, &TbsEdit::OnExit, this, [this] { edQuantidadeChange(); });
}

void TfRegistrarValeTransporte::FormCreate()
{
    TfRegistroEvento::FormCreate();
    DefineRotulos({{"ID_MOVIMENTO", "ID Movimento"}, {"DATA", "Data"}, {"ANO", "Ano"}, {"MES", "Mês"},
                   {"QUANTIDADE", "Quantidade"}, {"VR_UNITARIO", "Valor Unitário"}});
    // The line of an imported export is the import's, not the user's.
    OcultaColunas({"QUANTIDADE", "VR_UNITARIO", "ID_RUBRICA", "DESCRICAO", "DC", "TRIBUTACAO"});
}

// Supplies the condition for the date typed on the filter tab; that day itself is included. A
// blank or unreadable date gives no condition, so the list is not limited. The spaces at both ends
// keep the words apart when the text is joined to the rest of the query.
QString TfRegistrarValeTransporte::FiltroAdicional() const
{
    TDateTime d = 0;
    if (!TryStrToDate(edDataF->text().trimmed(), d)) return {};
    return QStringLiteral(" and A.DATA >= ") + DataSQL(d) + u' ';
}

// Fills a new voucher from rubric 1.008. The lookup returns the five columns as one text separated
// by semicolons, which is then cut by position, so the column list and the positions below must
// stay in step.
void TfRegistrarValeTransporte::DefineValoresPadrao()
{
    const QString r = fdm->GetTableValue(QStringLiteral("RUBRICA"), QStringLiteral("ID_RUBRICA"),
                                         TextoSQL(QStringLiteral("1.008")),
                                         QStringLiteral("ID_RUBRICA;DESCRICAO;IC_INSS;IC_IRRF;IC_FGTS"), kDefault);
    const QString sep = QStringLiteral(";");
    // If the rubric is not found, its fields are left unset, but the entry still gets its D/C, its
    // quantity and an empty total.
    if (!r.trimmed().isEmpty()) {
        Campo(QStringLiteral("ID_RUBRICA"))->SetAsString(ExtraiCampo(r, 1, sep).trimmed());
        Campo(QStringLiteral("DESCRICAO"))->SetAsString(ExtraiCampo(r, 2, sep).trimmed());
        // The three tax flags are joined in the order INSS, IRRF, FGTS: values of S, N and S, for
        // instance, would be stored as SNS. The order is what tells them apart.
        Campo(QStringLiteral("TRIBUTACAO"))
            ->SetAsString(ExtraiCampo(r, 3, sep).trimmed() + ExtraiCampo(r, 4, sep).trimmed() +
                          ExtraiCampo(r, 5, sep).trimmed());
    }
    Campo(QStringLiteral("DC"))->SetAsString(QStringLiteral("C"));
    Campo(QStringLiteral("QUANTIDADE"))->SetAsInteger(0);
    edVrTotal->clear();
}

// Shows the quantity times the unit value, rounded to two places: 22 vouchers at 4,50 give 99,00.
// Only the text on screen changes; the receipt computes its amount again from the fields.
void TfRegistrarValeTransporte::edQuantidadeChange()
{
    // The spin box also signals when its value is changed by something other than typing, so the
    // total is computed only during an edit.
    if (!Editando()) return;
    const double unitario = edVrUnitario->GetValueFloat();
    edVrTotal->setText(FormataNumero(ArredondaValor(edQuantidade->value() * unitario, 2), 2));
}

// Derives the year and the month from the voucher's date: 15/03/2024 gives 2024 and 3. Without a
// date nothing is derived and the fields stay as they are.
void TfRegistrarValeTransporte::CalculaColunas()
{
    const TField* data = Campo(QStringLiteral("DATA"));
    if (data->IsNull()) return;
    int ano = 0, mes = 0, dia = 0;
    DecodeDate(data->AsDateTime(), ano, mes, dia);
    Campo(QStringLiteral("ANO"))->SetAsInteger(ano);
    Campo(QStringLiteral("MES"))->SetAsInteger(mes);
    // A quantity never touched can still be null while the spin box shows a number; the number
    // shown is what gets stored.
    if (Campo(QStringLiteral("QUANTIDADE"))->IsNull()) Campo(QStringLiteral("QUANTIDADE"))->SetAsInteger(edQuantidade->value());
}

// A voucher belongs to a single day, so the period starts and ends on its date; without a date it
// is empty.
TfRegistroEvento::TPeriodoRegistro TfRegistrarValeTransporte::PeriodoRegistro() const
{
    const TField* data = Campo(QStringLiteral("DATA"));
    if (data->IsNull()) return {};
    return {data->AsDateTime(), data->AsDateTime()};
}

// Builds the receipt from the current row and from lookups in the employee's record, then shows it
// for output. It does nothing while a row is being edited, since the fields could then hold values
// not yet saved.
void TfRegistrarValeTransporte::btnReportClick()
{
    if (!BotaoAtivo(btnReport) || Editando() || !DataSet()->Active() || DataSet()->IsEmpty()) return;
    auto texto = [this](const char* c) { return Campo(QString::fromLatin1(c))->AsString().trimmed(); };
    const QString matricula = texto("MATRICULA");
    // Two lookups, one inside the other: the employee gives the employer's ID, and that gives the
    // employer's name.
    const QString empregador = fdm->RecuperaEmpregador(
        fdm->RecuperaEmpregado(matricula, QStringLiteral("ID_EMPREGADOR"), kDefault), QStringLiteral("NOME"), kDefault);
    auto empregado = [&](const char* coluna) {
        return fdm->RecuperaEmpregado(matricula, QString::fromLatin1(coluna), kDefault).trimmed();
    };
    const TField* data = Campo(QStringLiteral("DATA"));
    // Joined in two steps because the separators differ: city and state with a slash, then that
    // place and the date with a comma.
    const QString localData =
        JuntaPreenchidos({JuntaPreenchidos({empregado("CIDADE"), empregado("ESTADO")}, QStringLiteral(" / ")),
                          data->IsNull() ? QString() : DataPorExtenso(data->AsDateTime())},
                         QStringLiteral(", "));
    const QString documento = QStringLiteral("CTPS: ") +
                              TextoCTPS(empregado("CTPS_NUMERO"), empregado("CTPS_SERIE"), empregado("CTPS_UF"), true);
    // Rows can come without a quantity, as an import may bring only a value. A unit value of 99,00
    // with quantity 0 is then receipted as 99,00, the same as 22 at 4,50.
    const TField* qt = Campo(QStringLiteral("QUANTIDADE"));
    const double unitario = Campo(QStringLiteral("VR_UNITARIO"))->AsFloat();
    // No quantity means one voucher.
    const double valor = qt->IsNull() || qt->AsInteger() == 0 ? unitario : ArredondaValor(qt->AsInteger() * unitario, 2);

    std::unique_ptr<TfRptReciboGenerico> recibo(TfzForm::Cria<TfRptReciboGenerico>());
    recibo->setWindowTitle(QStringLiteral("Vale-Transporte"));
    // The employee issues the receipt and the employer is the one it favours, as it is the
    // employee who confirms having received the vouchers.
    recibo->edFavorecido1->setText(empregador);
    recibo->edEmissor1->setText(texto("NO_EMPREGADO"));
    recibo->edDocumento1->setText(documento);
    recibo->edValor1->setText(FormatFloat(QStringLiteral("#,##0.00"), valor));
    recibo->edTexto1->setPlainText(QStringLiteral("Vale-transporte."));
    recibo->edLocalData1->setText(localData);
    ExibeModal(recibo.get());
    // The receipt form is destroyed before the default help context is set back to that of this
    // register.
    recibo.reset();
    HelpContextPadrao = HelpContext;
}
