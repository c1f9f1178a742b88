/*
 * Registers ordinary sick pay on top of the shared leave form. The definition tells the base which
 * table, query, order and texts to work with, and the constructor adds the end date to the
 * controls. A new row starts with a far-off end, and VerificaPeriodo then checks the dates by
 * whole days.
 */
#include "events/janelas/registrarauxiliodoenca.h"
#include "shell/controles/bsedit.h"
#include "shell/janelas/validacaojanela.h"

namespace {

const TDefinicaoEvento kDefinicao = [] {
    TDefinicaoEvento d;
    d.Nome = QStringLiteral("fRegistrarAuxilioDoenca");
    d.Titulo = QStringLiteral("Registrar Auxílio-doença (normal)");
    d.ContextoAjuda = 260;
    d.Consulta = QStringLiteral("DSAuxilioDoenca");
    d.Query = &TfDAC::DSAuxilioDoenca;
    d.Tabela = QStringLiteral("AUXILIO_DOENCA");
    d.Ordem = QStringLiteral(" order by A.MATRICULA, A.DT_INICIO desc ");
    d.PerguntaExclusao = QStringLiteral("Eliminar o auxílio iniciado em %1?");
    return d;
}();

} // namespace

TfRegistrarAuxilioDoenca::TfRegistrarAuxilioDoenca(QWidget* parent) : TfRegistroAfastamento(kDefinicao, parent)
{
    edDtFim = CriaData("edDtFim", "DT_FIM", QStringLiteral("Data Fim"));
    AceitaPeriodoAberto(edDtFim);
    edFocoAlteracao = edDtFim;
}

void TfRegistrarAuxilioDoenca::FormCreate()
{
    TfRegistroAfastamento::FormCreate();
    OcultaColunas({"ANO_INICIO", "MES_FIM"});
}

void TfRegistrarAuxilioDoenca::DefineValoresPadrao()
{
    Campo(QStringLiteral("DT_FIM"))->SetAsString(QStringLiteral("31/12/9999"));
}

bool TfRegistrarAuxilioDoenca::VerificaPeriodo()
{
    // Past the contract checks an end before the start can only be an empty end.
    const TField* fim = Campo(QStringLiteral("DT_FIM"));
    // Compared by day, so an end on the start day passes: 10/03 to 10/03 is accepted, 10/03 to
    // 09/03 is refused with the focus back on the start.
    if (fim->IsNull() || DiaInteiro(fim->AsDateTime()) < DiaInteiro(Campo(QStringLiteral("DT_INICIO"))->AsDateTime())) {
        ExibeMensagem(QStringLiteral("Data fim (\"%s\") menor que data início (\"%s\")!"),
                      {edDtFim->text(), edDtInicio->text()});
        edDtInicio->setFocus();
        return false;
    }
    return true;
}
