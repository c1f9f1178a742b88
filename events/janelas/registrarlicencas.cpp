/*
 * Implements the leaves that share the LICENCA table, told apart by TIPO. Licenca builds the
 * definition for one kind, TfRegistroLicenca supplies the common controls and defaults, and the
 * three final classes just pass their own texts, query and code. The code travels twice, in the
 * definition's condition and as prvTipo, and the two have to agree.
 */
#include "events/janelas/registrarlicencas.h"
#include "shell/controles/bsedit.h"
#include <QLineEdit>

namespace {

// The parameter `query` is a pointer to a member of TfDAC, so a definition can be built before a
// data module exists. Titles and questions are read as UTF-8 because they carry accents; the
// names, the query name and the code are plain Latin-1.
TDefinicaoEvento Licenca(const char* nome, const char* titulo, int ajuda, const char* consulta,
                         TADQuery* const TfDAC::*query, const char* tipo, const char* pergunta)
{
    TDefinicaoEvento d;
    d.Nome = QString::fromLatin1(nome);
    d.Titulo = QString::fromUtf8(titulo);
    d.ContextoAjuda = ajuda;
    d.Consulta = QString::fromLatin1(consulta);
    d.Query = query;
    d.Tabela = QStringLiteral("LICENCA");
    // For the code "21" this gives "and A.TIPO = '21'", with blanks around it so that it can be
    // joined to other SQL text.
    d.CondicaoBase = QStringLiteral("   and A.TIPO = '%1' ").arg(QString::fromLatin1(tipo));
    d.Ordem = QStringLiteral(" order by A.MATRICULA, A.TIPO, A.DT_INICIO desc ");
    d.PerguntaExclusao = QString::fromUtf8(pergunta);
    return d;
}

} // namespace

TfRegistroLicenca::TfRegistroLicenca(const TDefinicaoEvento& definicao, const QString& tipo, QWidget* parent)
    : TfRegistroAfastamento(definicao, parent), prvTipo(tipo)
{
    edDtFim = CriaData("edDtFim", "DT_FIM", QStringLiteral("Data Fim"));
    edTipo = CriaTexto("edTipo", "TIPO", QStringLiteral("Tipo"));
    SomenteLeitura(edTipo);
    edTipo->setMaximumWidth(60);
    edObservacao = CriaTexto("edObservacao", "OBSERVACAO", QStringLiteral("Observação"));
    edObservacao->setMaxLength(80);
    edFocoAlteracao = edDtFim;
}

void TfRegistroLicenca::FormCreate()
{
    TfRegistroAfastamento::FormCreate();
    DefineRotulos({{"TIPO", "Tipo"}, {"OBSERVACAO", "Observação"}});
    OcultaColunas({"ANO_INICIO", "MES_INICIO", "ANO_FIM", "MES_FIM"});
}

// Stamps the register's own code on a new row. The edit is read-only, so the user cannot type
// another code, which would take the row out of this register's condition.
void TfRegistroLicenca::DefineValoresPadrao() { Campo(QStringLiteral("TIPO"))->SetAsString(prvTipo); }

void TfRegistroLicenca::CalculaColunas()
{
    // The observation is optional here, but the table takes no null in it.
    TField* observacao = Campo(QStringLiteral("OBSERVACAO"));
    if (observacao->IsNull()) observacao->SetAsString(QStringLiteral(""));
    TfRegistroAfastamento::CalculaColunas();
}

TfRegistrarLicencaNaoRemunerada::TfRegistrarLicencaNaoRemunerada(QWidget* parent)
    : TfRegistroLicenca(Licenca("fRegistrarLicencaNaoRemunerada", "Registrar Licença Não Remunerada", 251,
                                "DSLicencaNaoRemunerada", &TfDAC::DSLicencaNaoRemunerada, "21",
                                "Eliminar a licença iniciada em %1?"),
                        QStringLiteral("21"), parent)
{
}

TfRegistrarLicencaRemunerada::TfRegistrarLicencaRemunerada(QWidget* parent)
    : TfRegistroLicenca(Licenca("fRegistrarLicencaRemunerada", "Registrar Licença Remunerada", 252,
                                "DSLicencaRemunerada", &TfDAC::DSLicencaRemunerada, "16",
                                "Eliminar a licença iniciada em %1?"),
                        QStringLiteral("16"), parent)
{
}

TfRegistrarAcidenteTrabalho::TfRegistrarAcidenteTrabalho(QWidget* parent)
    : TfRegistroLicenca(Licenca("fRegistrarAcidenteTrabalho", "Registrar Auxílio-doença (acidentário)", 261,
                                "DSAcidenteTrabalho", &TfDAC::DSAcidenteTrabalho, "01",
                                "Eliminar o registro com início em %1?"),
                        QStringLiteral("01"), parent)
{
}
