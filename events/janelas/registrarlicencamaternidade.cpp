#include "events/janelas/registrarlicencamaternidade.h"
#include "events/licencas.h"
#include "shell/controles/bsedit.h"
#include "core/base/numeros.h"

namespace {

const TDefinicaoEvento kDefinicao = [] {
    TDefinicaoEvento d;
    d.Nome = QStringLiteral("fRegistrarLicencaMaternidade");
    d.Titulo = QStringLiteral("Registrar Licença-Maternidade");
    d.ContextoAjuda = 250;
    d.Consulta = QStringLiteral("DSLicencaMaternidade");
    d.Query = &TfDAC::DSLicencaMaternidade;
    d.Tabela = QStringLiteral("LICENCA_MATERNIDADE");
    d.Ordem = QStringLiteral(" order by A.MATRICULA, A.DT_INICIO desc ");
    d.PerguntaExclusao = QStringLiteral("Eliminar a licença iniciada em %1?");
    return d;
}();

} // namespace

TfRegistrarLicencaMaternidade::TfRegistrarLicencaMaternidade(QWidget* parent)
    : TfRegistroAfastamento(kDefinicao, parent)
{
    edPrazo = CriaInteiro("edPrazo", "PRAZO", QStringLiteral("Prazo (dias)"), -1);
    edDtFim = CriaData("edDtFim", "DT_FIM", QStringLiteral("Data Fim"));
    edDtParto = CriaData("edDtParto", "DT_PARTO", QStringLiteral("Data Parto"));
    edDtFimEstabilidade = CriaData("edDtFimEstabilidade", "DT_FIM_ESTABILIDADE", QStringLiteral("Data Fim Estabilidade"));
    SomenteLeitura(edDtFimEstabilidade);
    edFocoAlteracao = edPrazo;

    connect(edDtInicio, &TbsEdit::OnExit, this, [this] { edDtInicioExit(); });
    connect(edPrazo, &TbsEdit::OnChange, this, [this] { edPrazoChange(); });
    connect(edPrazo, &TbsEdit::OnExit, this, [this] { edPrazoExit(); });
    connect(edDtParto, &TbsEdit::OnExit, this, [this] { edDtPartoExit(); });
}

void TfRegistrarLicencaMaternidade::FormCreate()
{
    TfRegistroAfastamento::FormCreate();
    DefineRotulos({{"PRAZO", "Prazo"}, {"DT_PARTO", "Dt Parto"}, {"DT_FIM_ESTABILIDADE", "Dt Fim Estabilidade"}});
    OcultaColunas({"ANO_INICIO", "MES_INICIO", "ANO_FIM", "MES_FIM"});
}

void TfRegistrarLicencaMaternidade::DefineValoresPadrao()
{
    Campo(QStringLiteral("PRAZO"))->SetAsInteger(calculo::PrazoPadraoLicencaMaternidade);
}

void TfRegistrarLicencaMaternidade::edDtInicioExit()
{
    // Only a start and a number of days that both read give an end; otherwise the
    // end stays as it was.
    if (!Editando()) return;
    TDateTime inicio;
    int dias = 0;
    if (!TryStrToDate(edDtInicio->text(), inicio) || edPrazo->text().trimmed().isEmpty() ||
        !LeInteiroDigitado(edPrazo->text(), dias))
        return;
    try {
        Campo(QStringLiteral("DT_FIM"))->SetAsString(DateToStr(calculo::DatasLicencaMaternidade(inicio, dias, 0).Fim));
    } catch (const std::exception&) {
    }
}

void TfRegistrarLicencaMaternidade::edPrazoChange()
{
    if (prvCalculando || !Editando()) return;
    const TField* inicio = Campo(QStringLiteral("DT_INICIO"));
    if (inicio->IsNull()) return;
    // Writing the dates shows them again in the edits: the days being typed keep
    // their cursor, and this handler is not entered again meanwhile.
    prvCalculando = true;
    const int cursor = edPrazo->cursorPosition();
    const int selecao = edPrazo->selectionStart();
    const int tamanho = edPrazo->selectionLength();
    const TField* parto = Campo(QStringLiteral("DT_PARTO"));
    const calculo::TDatasLicencaMaternidade datas =
        calculo::DatasLicencaMaternidade(inicio->AsDateTime(), calculo::PrazoLicencaMaternidade(edPrazo->text()),
                                         parto->IsNull() ? 0 : parto->AsDateTime());
    // Each date on its own: one the field cannot take leaves it as it was.
    try {
        Campo(QStringLiteral("DT_FIM"))->SetAsDateTime(datas.Fim);
    } catch (const std::exception&) {
    }
    try {
        Campo(QStringLiteral("DT_FIM_ESTABILIDADE"))->SetAsDateTime(datas.FimEstabilidade);
    } catch (const std::exception&) {
    }
    if (tamanho > 0) edPrazo->setSelection(selecao, tamanho);
    else edPrazo->setCursorPosition(cursor);
    prvCalculando = false;
}

void TfRegistrarLicencaMaternidade::CalculaColunas()
{
    // The stability end is computed while the days or the birth are edited; a row
    // saved straight after its start was typed gets it here.
    TField* estabilidade = Campo(QStringLiteral("DT_FIM_ESTABILIDADE"));
    if (estabilidade->IsNull()) {
        const TField* parto = Campo(QStringLiteral("DT_PARTO"));
        estabilidade->SetAsDateTime(calculo::DatasLicencaMaternidade(Campo(QStringLiteral("DT_INICIO"))->AsDateTime(), 0,
                                                                     parto->IsNull() ? 0 : parto->AsDateTime())
                                        .FimEstabilidade);
    }
    TfRegistroAfastamento::CalculaColunas();
}
