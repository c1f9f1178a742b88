// The main window's actions, menus, side bar and tool bar, and the windows they open.
#include "umain.h"
#include "shell/principal/abertura.h"
#include "shell/principal/barragrupos.h"
#include "shell/principal/imagens.h"
#include "shell/dialogos/atualizarversao.h"
#include "shell/principal/janelasubstituta.h"
#include "shell/ajuda/manualpdf.h"
#include "shell/ajuda/uajuda.h"
#include "shell/principal/registrojanelas.h"
#include "shell/dialogos/backuprestore.h"
#include "shell/dialogos/ferramentas.h"
#include "shell/dialogos/sobre.h"
#include "shell/dialogos/uinformacoes.h"
#include "shell/dialogos/uwelcome.h"
#include "shell/dialogos/upreferencias.h"
#include "core/base/global.h"
#include "platform/seam.h"
#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Fixed tables drive the main window's commands: each action has a row of text and picture, and
// further tables link actions to windows, form lists and file filters. RegistraJanelasPadrao turns
// the window table into registry entries. CriaAcoes builds the QActions, which the menus, side
// bar, tool bar and ConectaAcoes then fetch by name through Acao, so it has to run before them.
// ConectaAcoes also uses the tab strip and the popup items, so it comes after CriaBarraFerramentas
// and CriaMenus. A click looks its window up in the registry and opens it as a tab, without one,
// or as a modal dialog.
struct DefAcao {
    // Becomes the QAction's objectName and its key in prvAcoesNome. The other tables, the menus,
    // the side bar and the tool bar repeat this text, so a rename has to be made in each of them.
    const char* nome;
    // UTF-8 text, converted with fromUtf8 because of the accents; the names are plain ASCII and go
    // through fromLatin1.
    const char* legenda;
    const char* dica;   // null: the caption; "": none
    // Handed to ImagemLista as it is and kept in the ImageIndex property. Several actions may
    // share a number, as the licence and sick-leave ones share 13.
    int imagem;
};

// Row order is the order of creation and so the order in prvAcoes; it does not decide where an
// action shows up. Menus, side bar and tool bar each keep their own list of names, so a new row
// stays out of sight until it is added there, and does nothing until ConectaAcoes connects it.
const DefAcao kAcoes[] = {
    {"acCadastrarEmpregador", "Cadastrar Empregador", nullptr, 2},
    {"acCadastrarEmpregado", "Cadastrar Empregado", nullptr, 3},
    {"acCadastrarDependente", "Cadastrar Dependente", nullptr, 4},
    {"acCadastrarFuncao", "Cadastrar Função", nullptr, 5},
    {"acCadastrarRubrica", "Cadastrar Rubrica", nullptr, 6},
    {"acCadastrarMunicipio", "Cadastrar Município", nullptr, 7},
    {"acFaltasAtrasos", "Registrar Faltas e Atrasos", nullptr, 8},
    {"acMovimentoFinanceiro", "Registrar Movimento Financeiro", nullptr, 9},
    {"acValeTransporte", "Registrar Vale-transporte", nullptr, 10},
    {"acAlteracaoSalarial", "Registrar Alteração Salarial", nullptr, 11},
    {"acPeriodoAquisitivo", "Registrar Período Aquisitivo", nullptr, 12},
    {"acLicencaMaternidade", "Registrar Licença Maternidade", nullptr, 13},
    {"acLicencaNaoRemunerada", "Registrar Licença Não Remunerada", nullptr, 13},
    {"acLicencaRemunerada", "Registrar Licença Remunerada", nullptr, 13},
    {"acAuxilioDoenca", "Registrar Auxílio-doença (normal)", nullptr, 13},
    {"acAcidenteTrabalho", "Registrar Auxílio-doença (acidentário)", nullptr, 13},
    {"acPensaoAlimenticia", "Registrar Pensão Alimentícia", nullptr, 14},
    {"acHoraExtra", "Registrar Hora Extra", nullptr, 15},
    {"acApurarHoraExtra", "Apurar Hora Extra", nullptr, 15},
    {"acApurarHorasAtraso", "Apurar Horas de Atraso", nullptr, 15},
    {"acApurarHoraExtra1236", "Apurar Hora Extra 12x36", nullptr, 15},
    {"acApurarHorasAtraso1236", "Apurar Horas de Atraso 12x36", nullptr, 15},
    {"acAdicionalNoturno", "Registrar Adicional Noturno", nullptr, 15},
    {"acAliquotasIRRF", "Registrar Alíquotas IRRF", nullptr, 16},
    {"acAliquotasINSS", "Registrar Alíquotas INSS", nullptr, 16},
    {"acSalarioFamilia", "Registrar Salário-família", nullptr, 16},
    {"acSalarioMinimo", "Registrar Salário Mínimo", nullptr, 16},
    {"acProcessarSalarios", "Processar Salários", nullptr, 17},
    {"acProcessarDecimo", "Processar Décimo Terceiro", nullptr, 17},
    {"acProcessarFerias", "Processar Férias", nullptr, 17},
    {"acProcessarAviso", "Processar Aviso Prévio", nullptr, 17},
    {"acProcessarRescisoes", "Processar Rescisões", nullptr, 17},
    {"acAdministrarGPS", "Administrar GPS", nullptr, 18},
    {"acAdministrarDARF", "Administrar DARF", nullptr, 18},
    {"acAdministrarFerias", "Administrar Férias", nullptr, 18},
    {"acAdministrarBancoHoras", "Administrar Banco de Horas", nullptr, 18},
    {"acCentralDocumentos", "Central Documentos", "", 21},
    {"acArquivosPDF", "pdf", "", 22},
    {"acArquivosHTML", "html", "", 23},
    {"acArquivosXLS", "xls", "", 24},
    {"acArquivosDOC", "doc", "", 25},
    {"acArquivosTXT", "txt", "", 26},
    {"acArquivosZIP", "zip", "", 48},
    {"acArquivosTodos", "Todos", "", 28},
    {"acHistoricoSalarios", "Histórico Salários", nullptr, 29},
    {"acHistoricoDecimo", "Histórico Décimo", nullptr, 29},
    {"acHistoricoFerias", "Histórico Férias", nullptr, 29},
    {"acHistoricoRescisoes", "Histórico Rescisões", nullptr, 29},
    {"acFormulariosAdministrativos", "Administrativos", nullptr, 30},
    {"acFormulariosFinanceiros", "Financeiros", nullptr, 30},
    {"acFormulariosOperacionais", "Operacionais", nullptr, 30},
    {"acFormulariosEsocial", "eSocial", nullptr, 30},
    {"acApuracaoFerias", "Apuração de Férias", nullptr, 31},
    {"acSuspenderContrato", "Suspender Contrato", "", -1},
    {"acReduzirJornada", "Reduzir Jornada e Salário", "", -1},
    {"acImportarAliquotasValores", "Importar Alíquotas e Valores", nullptr, 34},
    {"acImportarEmpregadoLarivesco", "Importar Empregado Larivesco", nullptr, 34},
    {"acRotinasEspeciais", "Rotinas Especiais", "", 47},
    {"acSair", "Sair", nullptr, 0},
    {"acPreferences", "Preferências", nullptr, 19},
    {"acBackupRestore", "Backup/Restore", nullptr, 20},
    {"acAddTools", "Configurar...", "Configurar", 42},
    {"acSobre", "Sobre", nullptr, 35},
    {"acManualCHM", "Manual CHM", nullptr, 46},
    {"acManualPDF", "Manual PDF", nullptr, 49},
    {"acInformacoes", "Informações Gerais", nullptr, 37},
    {"acAtualizarVersao", "Atualizar Versão (verificar atualizações)", nullptr, 38},
    {"acHistoricoVersoes", "Histórico de Versões", nullptr, 39},
    {"acWelcome", "Bem-vindo", nullptr, 41},
    {"WindowCascade1", "Arranjo Cascata", "Cascade", 43},
    {"WindowTileHorizontal1", "Arranjo Horizontal", "Tile Horizontal", 44},
    {"WindowTileVertical1", "Arranjo Vertical", "Tile Vertical", 45},
};

// The window each action opens; modal ones say who owns the dialog and whether
// the help context follows it.
struct AcaoJanela {
    const char* acao;
    // Key into the window registry; it has to match a nome in kJanelas or a window registered
    // elsewhere under the same name.
    const char* janela;
    // Read only when the window is shown as a modal dialog; tabbed and tabless windows ignore both
    // flags. Goes to AbreJanelaModal as its third argument, after defineAjuda, the reverse of the
    // order in this struct.
    bool donoPrincipal = true;
    bool defineAjuda = false;
};

// Actions left out of this table get their handlers in ConectaAcoes: the form and file groups
// through their own tables, and backup, tools, manuals, exit and window arrangement one by one.
// Only acAtualizarVersao turns donoPrincipal off. How a window is shown is not chosen here but by
// its registry entry.
const AcaoJanela kAcoesJanela[] = {
    {"acCadastrarEmpregador", "fCadastrarEmpregador"},
    {"acCadastrarEmpregado", "fCadastrarEmpregado"},
    {"acCadastrarDependente", "fCadastrarDependente"},
    {"acCadastrarFuncao", "fCadastrarFuncao"},
    {"acCadastrarRubrica", "fCadastrarRubrica"},
    {"acCadastrarMunicipio", "fCadastrarMunicipio"},
    {"acFaltasAtrasos", "fRegistrarFalta"},
    {"acMovimentoFinanceiro", "fRegistrarMovimentoFinanceiro"},
    {"acValeTransporte", "fRegistrarValeTransporte"},
    {"acAlteracaoSalarial", "fRegistrarAlteracaoSalarial"},
    {"acPeriodoAquisitivo", "fRegistrarPeriodoAquisitivo"},
    {"acLicencaMaternidade", "fRegistrarLicencaMaternidade"},
    {"acLicencaNaoRemunerada", "fRegistrarLicencaNaoRemunerada"},
    {"acLicencaRemunerada", "fRegistrarLicencaRemunerada"},
    {"acAuxilioDoenca", "fRegistrarAuxilioDoenca"},
    {"acAcidenteTrabalho", "fRegistrarAcidenteTrabalho"},
    {"acPensaoAlimenticia", "fRegistrarPensaoAlimenticia"},
    {"acHoraExtra", "fRegistrarHoraExtra"},
    {"acApurarHoraExtra", "fApurarHoraExtraNormal"},
    {"acApurarHorasAtraso", "fApurarHorasAtrasoNormal"},
    {"acApurarHoraExtra1236", "fApurarHoraExtra1236"},
    {"acApurarHorasAtraso1236", "fApurarHorasAtraso1236"},
    {"acAdicionalNoturno", "fRegistrarAdicionalNoturno"},
    {"acAliquotasIRRF", "fRegistrarAliquotasIR"},
    {"acAliquotasINSS", "fRegistrarAliquotasINSS"},
    {"acSalarioFamilia", "fRegistrarValoresSF"},
    {"acSalarioMinimo", "fRegistrarSalarioMinimo"},
    {"acProcessarSalarios", "fProcessarSalario"},
    {"acProcessarDecimo", "fProcessarDecimo"},
    {"acProcessarFerias", "fProcessarFerias"},
    {"acProcessarAviso", "fProcessarAvisoPrevio"},
    {"acProcessarRescisoes", "fProcessarRescisao"},
    {"acAdministrarGPS", "fAdministrarGPS"},
    {"acAdministrarDARF", "fAdministrarDARF"},
    {"acAdministrarFerias", "fAdministrarFerias"},
    {"acAdministrarBancoHoras", "fAdministrarBancoHoras"},
    {"acCentralDocumentos", "fCentralDocumentos"},
    {"acHistoricoSalarios", "fHistoricoSalarios"},
    {"acHistoricoDecimo", "fHistoricoDecimo"},
    {"acHistoricoFerias", "fHistoricoFerias"},
    {"acHistoricoRescisoes", "fHistoricoRescisoes"},
    {"acApuracaoFerias", "fShtApuracaoFerias"},
    {"acSuspenderContrato", "fRegistrarSuspensaoContrato"},
    {"acReduzirJornada", "fRegistrarReducaoJornada"},
    {"acImportarAliquotasValores", "fImportarAliquotasValores", true, true},
    {"acImportarEmpregadoLarivesco", "fImportarEmpregadoLarivesco", true, true},
    {"acRotinasEspeciais", "fRotinasEspeciais"},
    {"acPreferences", "fPreferences", true, false},
    {"acSobre", "fSobre", true, true},
    {"acInformacoes", "fInformacoes"},
    {"acAtualizarVersao", "fAtualizarVersao", false, true},
    {"acHistoricoVersoes", "fHistoricoVersoes"},
    {"acWelcome", "fWelcome"},
};

struct DefFormularios {
    const char* acao;
    const char* menu;
    const char* legenda;
    const char* janela;
    // The position in this list is the number passed to the window as its tag, counted from 0.
    // Inserting or reordering documents renumbers those after them, so the window that receives
    // the tag has to agree. The list does not own its array; that array lives on only because the
    // rows are initialised in place in a namespace-scope constant.
    std::initializer_list<const char*> documentos;
};

// The same document may appear in two groups with different numbers: "Resumo da Folha" is 1 in
// Financeiros and 5 in eSocial. A tag therefore means something only together with its window
// name.
const DefFormularios kFormularios[] = {
    {"acFormulariosAdministrativos", "mnuFormulariosAdministrativos", "Administrativos",
     "fFormulariosAdministrativos",
     {"Carta de Referência", "Carta de Advertência", "Carta de Suspensão Disciplinar",
      "Carta Convite de Retorno ao Trabalho", "Solicitação de Abono Pecuniário", "Declaração de Quitação",
      "Comprovante de Entrega de CTPS", "Comprovante de Restituição de CTPS", "Solicitação de Vale-transporte",
      "Desistência de Vale-transporte"}},
    {"acFormulariosFinanceiros", "mnuFormulariosFinanceiros", "Financeiros", "fFormulariosFinanceiros",
     {"Movimento Financeiro", "Resumo da Folha", "Extrato Anual de Salários", "Resumo Pagamento GPS",
      "Recibo Genérico", "Histórico de Faltas", "Comprovante de Rendimentos", "Resumo de Horas Extras",
      "Dedução IRRF Patronal"}},
    {"acFormulariosOperacionais", "mnuFormulariosOperacionais", "Operacionais", "fFormulariosOperacionais",
     {"Ficha do Empregador", "Ficha do Empregado", "Lista de Empregados por Empregador", "Folha de Ponto"}},
    {"acFormulariosEsocial", "mnuFormulariosEsocial", "eSocial", "fFormularios_eSocial",
     {"Acordo de Compensação de Jornada", "Acordo de Prorrogação de Jornada", "Acordo de Redução de Intervalo",
      "Acordo de Adoção de Jornada 12 x 36", "Acordo de Acompanhamento em Viagem", "Resumo da Folha",
      "Acordo de Apuração de Horas de Atraso", "Extrato Anual de Salários"}},
};

struct DefJanela {
    // Registry key of the window. With a "T" in front it also gives the class name, so fSobre is
    // registered with class TfSobre.
    const char* nome;
    const char* titulo;
    // Picture for the window's tab, stored as ImagemAba. It is separate from the action's picture
    // and may differ: acHistoricoVersoes uses 39, its window 29.
    int imagem;
    // Help context number stored with the window as ContextoAjuda.
    int contexto;
    // Decides which open method ConectaAcoes calls for the window, so changing it here changes how
    // the action shows it, provided this row is the one that gets registered.
    ExibicaoJanela exibicao;
};

constexpr auto Aba = ExibicaoJanela::Aba;
constexpr auto SemAba = ExibicaoJanela::SemAba;
constexpr auto Modal = ExibicaoJanela::Modal;

// Every window an action opens, with what its own library gives it.
const DefJanela kJanelas[] = {
    {"fCadastrarEmpregador", "Cadastrar Empregador", 2, 110, Aba},
    {"fCadastrarEmpregado", "Cadastrar Empregado", 3, 130, Aba},
    {"fCadastrarDependente", "Cadastrar Dependente", 4, 168, Aba},
    {"fCadastrarFuncao", "Cadastrar Função", 5, 170, Aba},
    {"fCadastrarRubrica", "Cadastrar Rubrica", 6, 180, Aba},
    {"fCadastrarMunicipio", "Cadastrar Município", 7, 182, Aba},
    {"fRegistrarFalta", "Registrar Faltas e Atrasos", 8, 190, Aba},
    {"fRegistrarMovimentoFinanceiro", "Registrar Movimento Financeiro", 9, 220, Aba},
    {"fRegistrarValeTransporte", "Registrar Vale-transporte", 10, 230, Aba},
    {"fRegistrarAlteracaoSalarial", "Registrar Alteração Salarial", 11, 240, Aba},
    {"fRegistrarPeriodoAquisitivo", "Registrar Período Aquisitivo", 12, 241, Aba},
    {"fRegistrarLicencaMaternidade", "Registrar Licença-Maternidade", 13, 250, Aba},
    {"fRegistrarLicencaNaoRemunerada", "Registrar Licença Não Remunerada", 13, 251, Aba},
    {"fRegistrarLicencaRemunerada", "Registrar Licença Remunerada", 13, 252, Aba},
    {"fRegistrarAuxilioDoenca", "Registrar Auxílio-doença (normal)", 13, 260, Aba},
    {"fRegistrarAcidenteTrabalho", "Registrar Auxílio-doença (acidentário)", 13, 261, Aba},
    {"fRegistrarPensaoAlimenticia", "Registrar Pensão Alimentícia", 14, 270, Aba},
    {"fRegistrarHoraExtra", "Registrar Hora Extra", 15, 280, Aba},
    {"fApurarHoraExtraNormal", "Apurar Hora Extra (Escala Normal)", 15, 290, Aba},
    {"fApurarHorasAtrasoNormal", "Apurar Horas de Atraso (Escala Normal)", 15, 291, Aba},
    {"fApurarHoraExtra1236", "Apurar Hora Extra (Escala 12x36)", 15, 292, Aba},
    {"fApurarHorasAtraso1236", "Apurar Horas de Atraso (Escala 12x36)", 15, 293, Aba},
    {"fRegistrarAdicionalNoturno", "Registrar Adicional Noturno", 15, 300, Aba},
    {"fRegistrarAliquotasIR", "Registrar Alíquotas IRRF", 16, 310, Aba},
    {"fRegistrarAliquotasINSS", "Registrar Alíquotas INSS", 16, 320, Aba},
    {"fRegistrarValoresSF", "Registrar Valores Salário-Família", 16, 340, Aba},
    {"fRegistrarSalarioMinimo", "Registrar Salário Mínimo", 16, 330, Aba},
    {"fProcessarSalario", "Processar Salários", 17, 350, Aba},
    {"fProcessarDecimo", "Processar Décimo Terceiro Salário", 17, 360, Aba},
    {"fProcessarFerias", "Processar Férias", 17, 370, Aba},
    {"fProcessarAvisoPrevio", "Processar Aviso Prévio", 17, 380, Aba},
    {"fProcessarRescisao", "Processar Rescisões", 17, 390, Aba},
    {"fAdministrarGPS", "Administrar GPS", 18, 400, Aba},
    {"fAdministrarDARF", "Administrar DARF", 18, 460, Aba},
    {"fAdministrarFerias", "Administrar Férias", 18, 510, Aba},
    {"fAdministrarBancoHoras", "Administrar Banco de Horas", 18, 525, Aba},
    {"fCentralDocumentos", "Central de Documentos", 21, 570, Aba},
    {"fHistoricoSalarios", "Histórico Salários", 29, 580, Aba},
    {"fHistoricoDecimo", "Histórico Décimo Terceiro", 29, 590, Aba},
    {"fHistoricoFerias", "Histórico Férias", 29, 600, Aba},
    {"fHistoricoRescisoes", "Histórico Rescisões", 29, 610, Aba},
    {"fFormulariosAdministrativos", "Formulários Administrativos", 30, 620, Aba},
    {"fFormulariosFinanceiros", "Formulários Financeiros", 30, 630, Aba},
    {"fFormulariosOperacionais", "Formulários Operacionais", 30, 640, Aba},
    {"fFormularios_eSocial", "Formulários eSocial", 30, 642, Aba},
    {"fShtApuracaoFerias", "Apuração de Férias", 31, 645, Aba},
    {"fRegistrarSuspensaoContrato", "Registrar Suspensão de Contrato", -1, 901, Aba},
    {"fRegistrarReducaoJornada", "Registrar Redução de Jornada", -1, 902, Aba},
    {"fImportarAliquotasValores", "Importar Alíquotas e Valores", -1, 660, Modal},
    {"fImportarEmpregadoLarivesco", "Importar Empregado Larivesco", -1, 670, Modal},
    {"fRotinasEspeciais", "Rotinas Especiais", -1, 665, SemAba},
    {"fPreferences", "Preferências", -1, 545, ExibicaoJanela::ModalMantida},
    {"fBackupRestore", "Backup/Restore", -1, 550, Modal},
    {"fAddTools", "Configurar Ferramentas", -1, 560, Modal},
    {"fAtualizarVersao", "Atualizar Versão", -1, 740, Modal},
    {"fSobre", "Sobre", -1, 700, Modal},
    {"fInformacoes", "Informações Gerais", 37, 730, Aba},
    {"fHistoricoVersoes", "Histórico de Versões", 29, 750, Aba},
    {"fWelcome", "Bem-vindo", -1, 760, SemAba},
};

// Ties a file action to the filter its open dialog starts with. These actions open no window of
// the program; they go through AbreDocumentos.
struct Documentos {
    const char* acao;
    // Caption followed by the patterns in brackets, separated by semicolons. The text is passed on
    // whole as the filter of the file request.
    const char* filtro;
};

const Documentos kDocumentos[] = {
    {"acArquivosPDF", "Arquivos PDF (*.pdf)"},
    {"acArquivosHTML", "Arquivos HTML (*.html;*.htm)"},
    {"acArquivosXLS", "Arquivos XLS (*.xlsX;*.xls)"},
    {"acArquivosDOC", "Arquivos Word (*.docx;*.doc;*.rtf)"},
    {"acArquivosTXT", "Arquivos TXT (*.txt)"},
    {"acArquivosZIP", "Arquivos ZIP (*.zip)"},
    {"acArquivosTodos", "Todos (*.*)"},
};

// The document windows' stand-ins list their documents like the real ones do.
QWidget* CriaSubstitutaFormularios(const FabricaJanela& f, QWidget* dono, const QStringList& documentos)
{
    auto* w = TfzForm::Cria<TfJanelaSubstituta>(f, dono);
    // Parented to the form's body, so the tree is destroyed together with the window.
    auto* arvore = new QTreeWidget(w->Corpo);
    arvore->setObjectName(QStringLiteral("RzTreeView"));
    arvore->setHeaderHidden(true);
    // An item built with the tree as parent appends itself and belongs to the tree, so the pointer
    // need not be kept. The list order becomes the row order.
    for (const QString& d : documentos) new QTreeWidgetItem(arvore, QStringList{d});
    // Position 0 puts the tree ahead of whatever the body layout already holds, and the stretch of
    // 1 lets it take the spare room.
    w->LayoutCorpo->insertWidget(0, arvore, 1);
    return w;
}

// The windows the shell itself provides.
std::function<QWidget*(QWidget*)> FabricaPropria(const QString& nome)
{
    // TfSobre is constructed directly, while the other forms named here by class go through
    // TfzForm::Cria.
    if (nome == QLatin1String("fSobre")) return [](QWidget* dono) -> QWidget* { return new TfSobre(dono); };
    if (nome == QLatin1String("fWelcome"))
        return [](QWidget* dono) -> QWidget* { return TfzForm::Cria<TfWelcome>(dono); };
    if (nome == QLatin1String("fInformacoes"))
        return [](QWidget* dono) -> QWidget* { return TfzForm::Cria<TfInformacoes>(dono); };
    if (nome == QLatin1String("fHistoricoVersoes"))
        return [](QWidget* dono) -> QWidget* { return TfzForm::Cria<TfHistoricoVersoes>(dono); };
    if (nome == QLatin1String("fAtualizarVersao"))
        return [](QWidget* dono) -> QWidget* { return TfzForm::Cria<TfAtualizarVersao>(dono); };
    // Preferences, backup and tools supply free functions with the creator's signature, so their
    // addresses are stored without a lambda.
    if (nome == QLatin1String("fPreferences")) return &CriaJanelaPreferencias;
    if (nome == QLatin1String("fBackupRestore")) return &CriaJanelaBackupRestore;
    if (nome == QLatin1String("fAddTools")) return &CriaJanelaFerramentas;
    // An empty function means the shell has no window of that name. RegistraJanelasPadrao tests
    // for this, so the result must be checked before it is called.
    return {};
}

} // namespace

// Fills the window registry from kJanelas without displacing windows that already have a creator.
// Names not yet registered get an entry with title, picture, help context and display mode, even
// when the shell has no creator for them, so a click can still find out how to show the window.
void RegistraJanelasPadrao()
{
    for (const DefJanela& d : kJanelas) {
        const QString nome = QString::fromUtf8(d.nome);
        const FabricaJanela* existente = ProcuraJanela(nome);
        // An existing entry is kept if it can create its window, or if the shell has nothing to
        // offer in its place. Only an entry without a creator whose window the shell does provide
        // is registered again: fWelcome in that state gets the TfWelcome creator, while
        // fAdministrarGPS in that state is left as it was.
        if (existente && (existente->Cria || !FabricaPropria(nome))) continue;
        FabricaJanela f;
        f.Nome = nome;
        f.Classe = QStringLiteral("T") + nome;
        f.Titulo = QString::fromUtf8(d.titulo);
        f.ImagemAba = d.imagem;
        f.ContextoAjuda = d.contexto;
        f.Exibicao = d.exibicao;
        // May be empty, and stays so for windows the shell does not provide, except the form
        // windows handled just below.
        f.Cria = FabricaPropria(nome);
        // The form windows are not in FabricaPropria, so they get their creator here, with the
        // documents taken from the matching row. For other names no row matches and f.Cria stays
        // as set above.
        for (const DefFormularios& fm : kFormularios)
            if (nome == QLatin1String(fm.janela)) {
                QStringList docs;
                for (const char* doc : fm.documentos) docs << QString::fromUtf8(doc);
                // Copied before f.Cria is assigned, so the creator carries a description of the
                // window and not a copy of itself. Both captures are by value because docs ends
                // with this block and f is moved away below, while the creator runs much later.
                const FabricaJanela base = f;
                f.Cria = [base, docs](QWidget* dono) { return CriaSubstitutaFormularios(base, dono, docs); };
            }
        RegistraJanela(std::move(f));
    }
}

// Creates one action and files it under its name. The main window is the parent and so the owner;
// prvAcoes and prvAcoesNome only point to it.
QAction* TfMain::NovaAcao(const QString& nome, const QString& legenda, const QString& dica, int imagem)
{
    auto* a = new QAction(ImagemLista(imagem), legenda, this);
    a->setObjectName(nome);
    // Holds the hint exactly as given, also when it is empty. The tooltip cannot show that
    // difference, because a QAction without one of its own reports its caption instead.
    a->setProperty("Hint", dica);
    a->setProperty("ImageIndex", imagem);
    if (!dica.isEmpty()) a->setToolTip(dica);
    prvAcoes << a;
    prvAcoesNome.insert(nome, a);
    return a;
}

// Adds a top-level menu to the menu bar, in call order, and files it in prvMenus under its object
// name. Submenus cannot use it, since they belong inside another menu.
QMenu* TfMain::NovoMenu(const QString& nome, const QString& legenda)
{
    QMenu* m = menuBar()->addMenu(legenda);
    m->setObjectName(nome);
    prvMenus.insert(nome, m);
    return m;
}

void TfMain::CriaAcoes()
{
    for (const DefAcao& d : kAcoes) {
        const QString legenda = QString::fromUtf8(d.legenda);
        // Null and empty differ here. acSair has null and gets the hint "Sair"; acAddTools reads
        // "Configurar..." but hints "Configurar"; acSuspenderContrato has "" and its hint stays
        // empty.
        const QString dica = d.dica ? QString::fromUtf8(d.dica) : legenda;
        NovaAcao(QString::fromLatin1(d.nome), legenda, dica, d.imagem);
    }
    // The arrangement actions start disabled, as there are no windows to arrange while the actions
    // are being created. Being shared, they appear grey in the Janelas menu too.
    for (const char* n : {"WindowCascade1", "WindowTileHorizontal1", "WindowTileVertical1"})
        Acao(QString::fromLatin1(n))->setEnabled(false);
}

// Builds the menu bar from left to right in the order of the NovoMenu calls, then the popup menu
// of the tab strip. Most items are the shared actions themselves, so a change of state or text on
// an action shows in the menu by itself; the items created separately below only forward their
// click.
void TfMain::CriaMenus()
{
    auto poe = [this](QMenu* m, std::initializer_list<const char*> nomes) {
        for (const char* n : nomes) {
            // "-" is not an action name but a separator, so it must be caught before the lookup by
            // name.
            if (QLatin1String(n) == QLatin1String("-")) m->addSeparator();
            else m->addAction(Acao(QString::fromLatin1(n)));
        }
    };
    poe(NovoMenu(QStringLiteral("mnuCadastro"), QStringLiteral("Cadastro")),
        {"acCadastrarEmpregador", "acCadastrarEmpregado", "acCadastrarDependente", "acCadastrarFuncao",
         "acCadastrarRubrica", "acCadastrarMunicipio"});
    poe(NovoMenu(QStringLiteral("mnuRegistros"), QStringLiteral("Registros")),
        {"acFaltasAtrasos", "acMovimentoFinanceiro", "acValeTransporte", "acAlteracaoSalarial", "-",
         "acPeriodoAquisitivo", "acLicencaMaternidade", "acLicencaNaoRemunerada", "acLicencaRemunerada",
         "acAuxilioDoenca", "acAcidenteTrabalho", "acPensaoAlimenticia", "-", "acHoraExtra", "acApurarHoraExtra",
         "acApurarHorasAtraso", "acApurarHoraExtra1236", "acApurarHorasAtraso1236", "acAdicionalNoturno", "-",
         "acAliquotasIRRF", "acAliquotasINSS", "acSalarioFamilia", "acSalarioMinimo"});
    poe(NovoMenu(QStringLiteral("mnuProcessamento"), QStringLiteral("Processamento")),
        {"acProcessarSalarios", "acProcessarDecimo", "acProcessarFerias", "acProcessarAviso",
         "acProcessarRescisoes", "-", "acAdministrarGPS", "acAdministrarDARF", "acAdministrarFerias",
         "acAdministrarBancoHoras"});
    QMenu* ferramentas = NovoMenu(QStringLiteral("mnuFerramentas"), QStringLiteral("Ferramentas"));
    poe(ferramentas, {"acPreferences", "acBackupRestore", "-"});
    QAction* addTools = Acao(QStringLiteral("acAddTools"));
    // The menu item keeps its own Name: the tools list is rebuilt after it.
    auto* itemAddTools = new QAction(addTools->icon(), addTools->text(), ferramentas);
    itemAddTools->setObjectName(QStringLiteral("mnuAddTools"));
    // Icon, caption and tooltip are copied once. Later changes to acAddTools do not reach this
    // item, because only the click is linked.
    itemAddTools->setToolTip(addTools->toolTip());
    // Forwards the click to the shared action, so the handler set in ConectaAcoes serves both and
    // is written once.
    connect(itemAddTools, &QAction::triggered, addTools, &QAction::trigger);
    ferramentas->addAction(itemAddTools);
    poe(NovoMenu(QStringLiteral("mnuDocumentos"), QStringLiteral("Documentos")),
        {"acCentralDocumentos", "acArquivosPDF", "acArquivosHTML", "acArquivosXLS", "acArquivosDOC",
         "acArquivosTXT", "acArquivosZIP", "acArquivosTodos"});
    poe(NovoMenu(QStringLiteral("mnuHistoricos"), QStringLiteral("Históricos")),
        {"acHistoricoSalarios", "acHistoricoDecimo", "acHistoricoFerias", "acHistoricoRescisoes"});

    QMenu* formularios = NovoMenu(QStringLiteral("mnuFormularios"), QStringLiteral("Formulários"));
    for (const DefFormularios& fm : kFormularios) {
        // Added to the Formulários menu directly, because NovoMenu would place it on the menu bar.
        // The object name and the prvMenus entry that NovoMenu would have provided are therefore
        // set by hand.
        QMenu* sub = formularios->addMenu(ImagemLista(30), QString::fromUtf8(fm.legenda));
        sub->setObjectName(QString::fromLatin1(fm.menu));
        prvMenus.insert(sub->objectName(), sub);
        // Starts again at 0 for each submenu, so it follows the position in that row's document
        // list.
        int tag = 0;
        const QString janela = QString::fromLatin1(fm.janela);
        for (const char* doc : fm.documentos) {
            QAction* item = sub->addAction(ImagemLista(32), QString::fromUtf8(doc));
            item->setProperty("Tag", tag);
            // The tag is captured by value before the increment, so each item keeps its own
            // number. "Recibo Genérico" is the fifth document of Financeiros and calls
            // AbreJanelaAba with fFormulariosFinanceiros and 4.
            connect(item, &QAction::triggered, this, [this, janela, tag] { AbreJanelaAba(janela, tag); });
            ++tag;
        }
    }
    poe(NovoMenu(QStringLiteral("mnuPlanilhas"), QStringLiteral("Planilhas")), {"acApuracaoFerias"});
    poe(NovoMenu(QStringLiteral("mnuCovid"), QStringLiteral("Covid-19")), {"acSuspenderContrato", "acReduzirJornada"});
    QMenu* sistema = NovoMenu(QStringLiteral("mnuSistema"), QStringLiteral("Sistema"));
    poe(sistema, {"acImportarAliquotasValores", "acImportarEmpregadoLarivesco"});
    // The special routines stay out of sight, reachable by no key.
    QAction* rotinas = Acao(QStringLiteral("acRotinasEspeciais"));
    auto* itemRotinas = new QAction(rotinas->icon(), rotinas->text(), sistema);
    itemRotinas->setObjectName(QStringLiteral("mnuRotinasEspeciais"));
    // Hiding this separate item leaves acRotinasEspeciais itself untouched, so the action can
    // still be triggered from code.
    itemRotinas->setVisible(false);
    connect(itemRotinas, &QAction::triggered, rotinas, &QAction::trigger);
    sistema->addAction(itemRotinas);
    poe(sistema, {"-", "acSair"});

    NovoMenu(QStringLiteral("mnuTema"), QStringLiteral("Tema"));

    QMenu* ajuda = NovoMenu(QStringLiteral("mnuAjuda"), QStringLiteral("Ajuda"));
    poe(ajuda, {"acSobre", "acManualCHM", "acManualPDF", "acInformacoes"});
    QAction* atualizar = Acao(QStringLiteral("acAtualizarVersao"));
    // Uses a shorter caption than the action. The tooltip is still copied from it and keeps the
    // long form with "(verificar atualizações)", since that action's hint is its caption.
    auto* itemAtualizar = new QAction(atualizar->icon(), QStringLiteral("Atualizar Versão"), ajuda);
    itemAtualizar->setObjectName(QStringLiteral("mnuAtualizarVersao"));
    itemAtualizar->setToolTip(atualizar->toolTip());
    connect(itemAtualizar, &QAction::triggered, atualizar, &QAction::trigger);
    ajuda->addAction(itemAtualizar);
    poe(ajuda, {"acHistoricoVersoes", "acWelcome"});

    poe(NovoMenu(QStringLiteral("mnuJanelas"), QStringLiteral("Janelas")),
        {"WindowCascade1", "WindowTileHorizontal1", "WindowTileVertical1"});

    // Context menu of the tab strip, not part of the menu bar. Its two items are connected in
    // ConectaAcoes and have no entry in kAcoes, so Acao does not serve them.
    PopupMenu = new QMenu(this);
    PopupMenu->setObjectName(QStringLiteral("PopupMenu"));
    mnuFecharJanela = PopupMenu->addAction(QStringLiteral("Fechar a janela"));
    mnuFecharJanela->setObjectName(QStringLiteral("mnuFecharJanela"));
    mnuFecharTodasJanelas = PopupMenu->addAction(QStringLiteral("Fechar todas as janelas"));
    mnuFecharTodasJanelas->setObjectName(QStringLiteral("mnuFecharTodasJanelas"));
}

// Fills the side bar with the same action objects the menus use. RzGroupBar has to exist already.
// The lists are kept apart from those in CriaMenus, so a new command must be added in both to
// appear in both.
void TfMain::CriaBarraLateral()
{
    auto grupo = [this](const QString& nome, const QString& legenda, std::initializer_list<const char*> acoes) {
        TGrupoBarra* g = RzGroupBar->AdicionaGrupo(nome, legenda);
        // Unlike the helper in CriaMenus, this one knows no separators; a "-" in the list would be
        // looked up as an action name.
        for (const char* a : acoes) g->AdicionaAcao(Acao(QString::fromLatin1(a)));
    };
    grupo(QStringLiteral("grpCadastro"), QStringLiteral("Cadastro"),
          {"acCadastrarEmpregador", "acCadastrarEmpregado", "acCadastrarDependente", "acCadastrarFuncao",
           "acCadastrarRubrica", "acCadastrarMunicipio"});
    grupo(QStringLiteral("grpRegistros"), QStringLiteral("Registros"),
          {"acFaltasAtrasos", "acMovimentoFinanceiro", "acValeTransporte", "acAlteracaoSalarial",
           "acPeriodoAquisitivo", "acLicencaMaternidade", "acLicencaNaoRemunerada", "acLicencaRemunerada",
           "acAuxilioDoenca", "acAcidenteTrabalho", "acPensaoAlimenticia", "acHoraExtra", "acApurarHoraExtra",
           "acApurarHorasAtraso", "acApurarHoraExtra1236", "acApurarHorasAtraso1236", "acAdicionalNoturno",
           "acAliquotasIRRF", "acAliquotasINSS", "acSalarioMinimo", "acSalarioFamilia"});
    grupo(QStringLiteral("grpProcessamento"), QStringLiteral("Processamento"),
          {"acProcessarSalarios", "acProcessarDecimo", "acProcessarFerias", "acProcessarAviso",
           "acProcessarRescisoes", "acAdministrarGPS", "acAdministrarDARF", "acAdministrarFerias",
           "acAdministrarBancoHoras"});
}

// Builds two tool bars, one row of buttons and under it the strip of window tabs. Run it before
// ConectaAcoes, which connects signals of MainPageControl.
void TfMain::CriaBarraFerramentas()
{
    RzToolbar = addToolBar(QStringLiteral("RzToolbar"));
    RzToolbar->setObjectName(QStringLiteral("RzToolbar"));
    RzToolbar->setMovable(false);
    RzToolbar->setIconSize(QSize(24, 24));
    for (const char* n : {"acPreferences", "acBackupRestore", "acCentralDocumentos", "acHistoricoSalarios",
                          "acHistoricoDecimo", "acHistoricoFerias", "acHistoricoRescisoes"}) {
        QAction* a = Acao(QString::fromLatin1(n));
        // The button is made by hand rather than by adding the action to the bar, so that it can
        // carry its own object name and tooltip. Its icon and click still come from the default
        // action.
        auto* b = new QToolButton(RzToolbar);
        // Gives names such as acPreferencesBotao, distinct from the name of the action itself.
        b->setObjectName(QString::fromLatin1(n) + QStringLiteral("Botao"));
        b->setDefaultAction(a);
        // Set after setDefaultAction, which copies the action's own tooltip into the button and
        // would overwrite this one. The caption is used for the others; acCentralDocumentos is
        // captioned "Central Documentos", so its fuller text is written out.
        b->setToolTip(QLatin1String(n) == QLatin1String("acCentralDocumentos") ? QStringLiteral("Central de Documentos")
                                                                              : a->text());
        RzToolbar->addWidget(b);
    }

    // Forces the next bar onto a row of its own; without the break the tabs would share the row
    // with the buttons.
    addToolBarBreak();
    RzToolbar1 = addToolBar(QStringLiteral("RzToolbar1"));
    RzToolbar1->setObjectName(QStringLiteral("RzToolbar1"));
    RzToolbar1->setMovable(false);
    MainPageControl = new QTabBar(RzToolbar1);
    MainPageControl->setObjectName(QStringLiteral("MainPageControl"));
    MainPageControl->setExpanding(false);
    MainPageControl->setTabsClosable(true);
    MainPageControl->setUsesScrollButtons(true);
    // Captions are never shortened, so a strip with many windows grows wider than the bar and
    // relies on the scroll buttons enabled above.
    MainPageControl->setElideMode(Qt::ElideNone);
    MainPageControl->setDocumentMode(true);
    MainPageControl->setDrawBase(false);
    MainPageControl->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The bold caption makes the selected tab wider than the rest, so changing the selection moves
    // the tabs beside it. The click handling in ConectaAcoes allows for this.
    MainPageControl->setStyleSheet(QStringLiteral("QTabBar::tab:selected { font-weight: bold; }"));
    // Needed for the strip to emit customContextMenuRequested, from which ConectaAcoes opens
    // PopupMenu.
    MainPageControl->setContextMenuPolicy(Qt::CustomContextMenu);
    // Empty, the strip keeps the height it has with tabs: nothing below it moves
    // when the first window opens.
    MainPageControl->addTab(ImagemLista(2), QStringLiteral("Xy"));
    // Has to be measured while the sample tab is in place, hence the order add, measure, remove.
    // Adding and removing it also emits currentChanged, which reaches nobody as long as
    // ConectaAcoes has not run yet.
    MainPageControl->setMinimumHeight(MainPageControl->sizeHint().height());
    MainPageControl->removeTab(0);
    RzToolbar1->addWidget(MainPageControl);
}

// Gives the actions, the tab strip and its popup items their behaviour. Call it once: a second
// call would connect the lambdas again and run each of those handlers twice per click.
void TfMain::ConectaAcoes()
{
    for (const AcaoJanela& aj : kAcoesJanela) {
        const QString janela = QString::fromLatin1(aj.janela);
        // Copied into locals so that the lambda holds plain values rather than a reference to the
        // loop's row.
        const bool dono = aj.donoPrincipal, ajuda = aj.defineAjuda;
        connect(Acao(QString::fromLatin1(aj.acao)), &QAction::triggered, this, [this, janela, dono, ajuda] {
            // Looked up at each click and not when connecting, so the entry registered at that
            // moment decides.
            const FabricaJanela* f = ProcuraJanela(janela);
            // A window with no registry entry is treated as a tabbed one, and AbreJanelaAba is
            // left to deal with the name.
            const ExibicaoJanela modo = f ? f->Exibicao : ExibicaoJanela::Aba;
            switch (modo) {
            case ExibicaoJanela::Aba: AbreJanelaAba(janela); break;
            case ExibicaoJanela::SemAba: AbreJanelaSemAba(janela); break;
            case ExibicaoJanela::Modal:
            // Both modal kinds take the same call. acAtualizarVersao arrives here with help true
            // and main-window owner false, acPreferences with the two reversed.
            case ExibicaoJanela::ModalMantida: AbreJanelaModal(janela, ajuda, dono); break;
            }
        });
    }
    for (const DefFormularios& fm : kFormularios) {
        const QString janela = QString::fromLatin1(fm.janela);
        // Opens the window without naming a document, whereas the submenu items in CriaMenus pass
        // the document's number as well.
        connect(Acao(QString::fromLatin1(fm.acao)), &QAction::triggered, this, [this, janela] { AbreJanelaAba(janela); });
    }
    for (const Documentos& d : kDocumentos) {
        const QString filtro = QString::fromUtf8(d.filtro);
        connect(Acao(QString::fromLatin1(d.acao)), &QAction::triggered, this, [this, filtro] { AbreDocumentos(filtro); });
    }
    // Closing goes through the window's close event, so leaving by the menu meets the same checks
    // as the title bar button, and the close can still be refused there.
    connect(Acao(QStringLiteral("acSair")), &QAction::triggered, this, &QWidget::close);
    connect(Acao(QStringLiteral("acManualCHM")), &QAction::triggered, this, [] { AbreAjuda(10); });
    connect(Acao(QStringLiteral("acManualPDF")), &QAction::triggered, this, [] { AbreManualPDF(ArquivoHelpPDF); });
    connect(Acao(QStringLiteral("acBackupRestore")), &QAction::triggered, this, [this] {
        // Without the separate tool beside the program there is nothing to open;
        // the user is told where it was looked for.
        const QString ferramenta = TfBackupRestore::Ferramenta();
        // Checked on each click, so a tool put in place while the program is running is found
        // without a restart.
        if (!QFileInfo::exists(ferramenta)) {
            plat::seam().Mensagem({plat::TipoDialogo::Erro, QString(),
                                   QStringLiteral("A ferramenta de backup e restauração não foi encontrada:\n%1")
                                       .arg(QDir::toNativeSeparators(ferramenta)),
                                   plat::mbOK, plat::mbOK});
            return;
        }
        // Reached only once the tool has been found. The arguments are the window name, no help
        // context, and the main window as owner.
        AbreJanelaModal(QStringLiteral("fBackupRestore"), false, true);
    });
    connect(Acao(QStringLiteral("acAddTools")), &QAction::triggered, this, [this] {
        const QString nome = QStringLiteral("fAddTools");
        // The guarded pointer turns null if the window is destroyed while it is being shown, so
        // the cleanup below cannot delete it a second time.
        QPointer<QWidget> w = CriaJanela(nome, this);
        // Cleans up on every way out of the handler, an exception from ExibeModal included. It is
        // declared after w and so destroyed before it, which keeps its reference valid. On the
        // normal path it runs after the tools menu has been rebuilt.
        struct Libera {
            QPointer<QWidget>& w;
            ~Libera()
            {
                // Deleting null does nothing, which covers a window that is already gone.
                delete w.data();
                // Clears the stored pointer to the window along with it, so that nobody finds an
                // address that has been freed.
                ReferenciaJanela(QStringLiteral("fAddTools")) = nullptr;
            }
        } libera{w};
        ExibeModal(w);
        // Runs whichever way the dialog was closed, since its result is not looked at, so the menu
        // follows the tool list after each visit.
        MontaMenuFerramentas();
    });
    connect(Acao(QStringLiteral("WindowCascade1")), &QAction::triggered, this, &TfMain::Cascata);
    connect(Acao(QStringLiteral("WindowTileHorizontal1")), &QAction::triggered, this, [this] { LadoALado(true); });
    connect(Acao(QStringLiteral("WindowTileVertical1")), &QAction::triggered, this, [this] { LadoALado(false); });

    // Connected after the strip has been built and measured, so the sample tab used for its height
    // does not reach MainPageControlChange.
    connect(MainPageControl, &QTabBar::currentChanged, this, &TfMain::MainPageControlChange);
    connect(MainPageControl, &QTabBar::tabBarClicked, this, [this](int indice) {
        // The strip picks the tab under the mouse only after this signal; bringing a
        // window forward now would shift the tabs (bold caption, scrolling) and let
        // it pick a neighbour. The click is handled once the press is done.
        const QString nome = NomeAba(indice);
        // The signal also comes, with index -1, for a click beside the tabs. Without a tab name
        // there is no window to bring forward.
        if (nome.isEmpty()) return;
        // Queued, so the lambda runs from the event loop after the strip has finished with the
        // mouse press. Having this as context drops the call if the main window is destroyed
        // first.
        QMetaObject::invokeMethod(
            this,
            [this, nome] {
                // Searches by name again because the index may have changed since the click. If
                // the tab was closed in between, no name matches and nothing happens.
                for (int i = 0; i < MainPageControl->count(); ++i)
                    if (NomeAba(i) == nome) return MainPageControlClick(i);
            },
            Qt::QueuedConnection);
    });
    connect(MainPageControl, &QTabBar::tabCloseRequested, this, [this](int) { mnuFecharJanelaClick(); });
    // The signal gives a point relative to the strip, while the menu is placed in screen
    // coordinates.
    connect(MainPageControl, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PopupMenu->popup(MainPageControl->mapToGlobal(p)); });
    connect(mnuFecharJanela, &QAction::triggered, this, &TfMain::mnuFecharJanelaClick);
    connect(mnuFecharTodasJanelas, &QAction::triggered, this, &TfMain::mnuFecharTodasJanelasClick);
}

// Lets the user pick a file, starting in the work folder with the given filter, and hands it to
// the system to open. Both the file dialog and the error message go through the platform layer.
void TfMain::AbreDocumentos(const QString& filtro)
{
    plat::PedidoArquivo p;
    p.pasta = RecuperaPastaWork();
    p.filtro = filtro;
    const QString arquivo = plat::seam().AbreArquivo(p);
    // An empty name means no file was chosen, so the method ends without a message.
    if (arquivo.isEmpty()) return;
    // Exceptions of every type end here as a message to the user. This runs from a signal handler,
    // and Qt does not support exceptions passing through its event loop.
    try {
        AbreArquivoSistema(arquivo);
    } catch (...) {
        plat::seam().Mensagem({plat::TipoDialogo::Erro, QString(), QStringLiteral("Não foi possível abrir o arquivo!"),
                               plat::mbOK, plat::mbOK});
    }
}
