/*
 * Supplies the Portuguese texts of message boxes, buttons and Qt's own widgets from two constant
 * tables. Program code asks for a text by group through TextoPortugues and gets the English back
 * when there is none. Qt asks through TradutorFramework, which InstalaTextosFramework attaches to
 * the application: standard buttons are looked up in the framework table first, ignoring
 * accelerators, and whatever remains is looked up in the toolkit table by context and exact text.
 * A miss there returns an empty string, which leaves the text to Qt's other translators or to the
 * English source.
 */
#include "textosframework.h"
#include <QCoreApplication>
#include <QPointer>
#include <QTranslator>
#include <cstring>

namespace plat {

namespace {

using G = GrupoTexto;

// The group is part of the key, since one English text may need several translations: "Confirm" is
// "Confirmação" as a message caption and "Confirmar" in the navigator. Searches stop at the first
// match, so a repeated pair of group and text would never be reached.
const std::vector<TextoFramework> kTextos = {
    {G::Botao, "OK", "OK"},
    {G::Botao, "Cancel", "Cancelar"},
    {G::Botao, "&Yes", "&Sim"},
    {G::Botao, "&No", "&Não"},
    {G::Botao, "&Help", "&Ajuda"},
    {G::Botao, "&Close", "&Fechar"},
    {G::Botao, "&Ignore", "&Ignorar"},
    {G::Botao, "&Retry", "&Repetir"},
    {G::Botao, "Abort", "Abortar"},
    {G::Botao, "&All", "&Todos"},
    {G::Mensagem, "Warning", "Aviso"},
    {G::Mensagem, "Error", "Erro"},
    {G::Mensagem, "Information", "Informação"},
    {G::Mensagem, "Confirm", "Confirmação"},
    {G::Mensagem, "&Yes", "&Sim"},
    {G::Mensagem, "&No", "&Não"},
    {G::Mensagem, "OK", "OK"},
    {G::Mensagem, "Cancel", "Cancelar"},
    {G::Mensagem, "&Help", "&Ajuda"},
    {G::Mensagem, "No help available", "Sem ajuda disponível"},
    {G::Mensagem, "Help", "Ajudar"},
    {G::Mensagem, "&Abort", "&Abortar"},
    {G::Mensagem, "&Retry", "&Repetir"},
    {G::Mensagem, "&Ignore", "&Ignorar"},
    {G::Mensagem, "&All", "&Todos"},
    {G::Mensagem, "N&o to All", "N&ão para Todos"},
    {G::Mensagem, "Yes to &All", "Sim para &Todos"},
    {G::Mensagem, "&Close", "&Fechar"},
    {G::Navegador, "First record", "Primeiro registro"},
    {G::Navegador, "Prior record", "Registro anterior"},
    {G::Navegador, "Next record", "Registro posterior"},
    {G::Navegador, "Last record", "Último registro"},
    {G::Navegador, "Insert record", "Inserir registro"},
    {G::Navegador, "Delete record", "Excluir registro"},
    {G::Navegador, "Edit record", "Editar registro"},
    {G::Navegador, "Post edit", "Salvar edição"},
    {G::Navegador, "Cancel edit", "Cancelar edição"},
    {G::Navegador, "Confirm", "Confirmar"},
    {G::Navegador, "Refresh data", "Atualizar dados"},
    {G::Navegador, "Apply updates", "Aplicar alterações"},
    {G::Navegador, "Cancel updates", "Cancelar alterações"},
    {G::Controle, "Delete record?", "Excluir o registro?"},
    {G::Controle, "Delete all selected records?", "Excluir todos os registros selecionados?"},
    {G::Controle, "Operation not allowed in a DBCtrlGrid", "Operação não permitida em um DBCtrlGrid"},
    {G::Controle, "Control cannot be used in a DBCtrlGrid", "Controle não pode ser usado em um DBCtrlGrid"},
    {G::Controle, "Property already defined by lookup field", "Propriedade já definida em campo lookup"},
    {G::Controle, "Grid requested to display more than 256 columns", "Grade solicitada para exibir mais 256 colunas"},
    {G::Controle, "Remote Login", "Login Remoto"},
    {G::Controle, "Data Bindings...", "Data Bindings..."},
};

// Works on its own copy and removes every '&', so the caller's string keeps its accelerator.
QString SemAtalho(QString s) { return s.remove(u'&'); }

// Texts of the toolkit's own widgets that the table above does not reach: the
// edit boxes' context menu, the file and folder dialogs and the buttons of the
// toolkit's theme that have no framework counterpart. Matched by context and exact
// text.
struct TextoToolkit { const char* contexto; const char* ingles; const char* portugues; };
// The English side must equal Qt's source text exactly, with its '&', line breaks and punctuation,
// or the entry is never found. Markers such as %1 have to remain in the translation, because Qt
// puts the file name there. Accelerators should differ within one menu: the edit menu has
// "&Copiar" on C, so "C&olar" uses O.
const TextoToolkit kTextosToolkit[] = {
    {"QLineEdit", "&Undo", "&Desfazer"},
    {"QLineEdit", "&Redo", "&Refazer"},
    {"QLineEdit", "Cu&t", "Recor&tar"},
    {"QLineEdit", "&Copy", "&Copiar"},
    {"QLineEdit", "&Paste", "C&olar"},
    {"QLineEdit", "Delete", "Excluir"},
    {"QLineEdit", "Select All", "Selecionar tudo"},
    {"QWidgetTextControl", "&Undo", "&Desfazer"},
    {"QWidgetTextControl", "&Redo", "&Refazer"},
    {"QWidgetTextControl", "Cu&t", "Recor&tar"},
    {"QWidgetTextControl", "&Copy", "&Copiar"},
    {"QWidgetTextControl", "Copy &Link Location", "Copiar &endereço do link"},
    {"QWidgetTextControl", "&Paste", "C&olar"},
    {"QWidgetTextControl", "Delete", "Excluir"},
    {"QWidgetTextControl", "Select All", "Selecionar tudo"},
    {"QAbstractSpinBox", "&Select All", "&Selecionar tudo"},
    {"QAbstractSpinBox", "&Step up", "&Aumentar"},
    {"QAbstractSpinBox", "Step &down", "&Diminuir"},
    {"QPlatformTheme", "Open", "Abrir"},
    {"QPlatformTheme", "Save", "Salvar"},
    {"QPlatformTheme", "Save All", "Salvar todos"},
    {"QPlatformTheme", "Apply", "Aplicar"},
    {"QPlatformTheme", "Reset", "Redefinir"},
    {"QPlatformTheme", "Discard", "Descartar"},
    {"QPlatformTheme", "Don't Save", "Não salvar"},
    {"QPlatformTheme", "Close without Saving", "Fechar sem salvar"},
    {"QPlatformTheme", "Restore Defaults", "Restaurar padrões"},
    {"QFileDialog", "&Open", "&Abrir"},
    {"QFileDialog", "&Save", "&Salvar"},
    {"QFileDialog", "&Choose", "&Escolher"},
    {"QFileDialog", "&Delete", "E&xcluir"},
    {"QFileDialog", "&Rename", "&Renomear"},
    {"QFileDialog", "&New Folder", "&Nova pasta"},
    {"QFileDialog", "New Folder", "Nova pasta"},
    {"QFileDialog", "Show &hidden files", "Mostrar arquivos &ocultos"},
    {"QFileDialog", "All Files (*)", "Todos os arquivos (*)"},
    {"QFileDialog", "Look in:", "Examinar:"},
    {"QFileDialog", "File &name:", "&Nome do arquivo:"},
    {"QFileDialog", "Directory:", "Pasta:"},
    {"QFileDialog", "Files of type:", "Arquivos do tipo:"},
    {"QFileDialog", "Open", "Abrir"},
    {"QFileDialog", "Save As", "Salvar como"},
    {"QFileDialog", "Find Directory", "Selecionar pasta"},
    {"QFileDialog", "Directories", "Pastas"},
    {"QFileDialog", "Files", "Arquivos"},
    {"QFileDialog", "Back", "Voltar"},
    {"QFileDialog", "Go back", "Voltar"},
    {"QFileDialog", "Forward", "Avançar"},
    {"QFileDialog", "Go forward", "Avançar"},
    {"QFileDialog", "Parent Directory", "Pasta acima"},
    {"QFileDialog", "Go to the parent directory", "Ir para a pasta acima"},
    {"QFileDialog", "Create New Folder", "Criar nova pasta"},
    {"QFileDialog", "Create a New Folder", "Criar uma nova pasta"},
    {"QFileDialog", "List View", "Lista"},
    {"QFileDialog", "Change to list view mode", "Mostrar como lista"},
    {"QFileDialog", "Detail View", "Detalhes"},
    {"QFileDialog", "Change to detail view mode", "Mostrar com detalhes"},
    {"QFileDialog", "Sidebar", "Locais"},
    {"QFileDialog", "List of places and bookmarks", "Locais e favoritos"},
    {"QFileDialog", "Delete", "Excluir"},
    {"QFileDialog", "Are you sure you want to delete '%1'?", "Deseja realmente excluir '%1'?"},
    {"QFileDialog", "'%1' is write protected.\nDo you want to delete it anyway?",
     "'%1' está protegido contra gravação.\nDeseja excluí-lo mesmo assim?"},
    {"QFileDialog", "Could not delete directory.", "Não foi possível excluir a pasta."},
    {"QFileDialog", "%1 already exists.\nDo you want to replace it?", "%1 já existe.\nDeseja substituí-lo?"},
    {"QFileDialog", "%1\nFile not found.\nPlease verify the correct file name was given.",
     "%1\nArquivo não encontrado.\nVerifique se o nome do arquivo está correto."},
    {"QFileDialog", "%1\nDirectory not found.\nPlease verify the correct directory name was given.",
     "%1\nPasta não encontrada.\nVerifique se o nome da pasta está correto."},
    {"QFileSystemModel", "Name", "Nome"},
    {"QFileSystemModel", "Size", "Tamanho"},
    {"QFileSystemModel", "Type", "Tipo"},
    {"QFileSystemModel", "Date Modified", "Data de modificação"},
    {"QFileSystemModel", "Computer", "Computador"},
    {"QFileSystemModel", "My Computer", "Meu computador"},
    {"QAbstractFileIconProvider", "Folder", "Pasta"},
    {"QAbstractFileIconProvider", "Drive", "Unidade"},
    {"QAbstractFileIconProvider", "File", "Arquivo"},
    {"QAbstractFileIconProvider", "%1 File", "Arquivo %1"},
    {"QMdiSubWindow", "&Restore", "&Restaurar"},
    {"QMdiSubWindow", "&Move", "&Mover"},
    {"QMdiSubWindow", "&Size", "&Tamanho"},
    {"QMdiSubWindow", "Mi&nimize", "Mi&nimizar"},
    {"QMdiSubWindow", "Ma&ximize", "Ma&ximizar"},
    {"QMdiSubWindow", "Stay on &Top", "Sempre &visível"},
    {"QMdiSubWindow", "&Close", "&Fechar"},
    {"QMdiSubWindow", "Minimize", "Minimizar"},
    {"QMdiSubWindow", "Maximize", "Maximizar"},
    {"QMdiSubWindow", "Restore Down", "Restaurar"},
    {"QMdiSubWindow", "Restore", "Restaurar"},
    {"QMdiSubWindow", "Close", "Fechar"},
    {"QMdiSubWindow", "Help", "Ajuda"},
    {"QMdiSubWindow", "Menu", "Menu"},
    {"QMdiArea", "(Untitled)", "(Sem título)"},
    {"CloseButton", "Close Tab", "Fechar aba"},
    {"QTabBar", "Scroll Left", "Rolar para a esquerda"},
    {"QTabBar", "Scroll Right", "Rolar para a direita"},
};

// Both arguments are compared case by case with the table, and ingles must not be null, because
// strcmp reads it; translate checks that beforehand.
QString TextoToolkitPortugues(const QLatin1StringView contexto, const char* ingles)
{
    for (const auto& t : kTextosToolkit)
        if (contexto == QLatin1StringView(t.contexto) && std::strcmp(ingles, t.ingles) == 0)
            return QString::fromUtf8(t.portugues);
    return {};
}

// The toolkit writes its standard button texts with or without an accelerator
// ("Retry", "&OK"); they are matched ignoring it, button kinds first.
QString TextoBotaoPadrao(const QString& ingles)
{
    // Both sides lose their '&' before comparing, but the translation keeps its own: "Retry" finds
    // "&Retry" and gives "&Repetir".
    const QString chave = SemAtalho(ingles);
    // The order of the groups decides between texts that differ only in the accelerator. "Help"
    // matches "&Help" in Botao and gives "&Ajuda", before "Help" in Mensagem could give "Ajudar".
    // A text found only in Mensagem, such as "N&o to All", is reached in the second pass.
    for (G grupo : {G::Botao, G::Mensagem})
        for (const auto& t : kTextos)
            if (t.grupo == grupo && SemAtalho(QString::fromUtf8(t.ingles)) == chave)
                return QString::fromUtf8(t.portugues);
    return {};
}

// A translator without a translation file: its answers come from the tables above. The
// disambiguation and the plural count are ignored, so entries cannot vary by either.
class TradutorFramework : public QTranslator {
public:
    using QTranslator::QTranslator;
    // The base class calls itself empty when no file is loaded, which would tell Qt that there is
    // nothing here to translate with.
    bool isEmpty() const override { return false; }
    QString translate(const char* contexto, const char* origem, const char*, int) const override
    {
        // Qt may ask with a null context or text; returning here keeps both from reaching the
        // comparisons below.
        if (!contexto || !origem) return {};
        const QLatin1StringView ctx(contexto);
        // The suffix test covers the platform themes whatever their class name, as each may supply
        // standard buttons under its own context.
        if (ctx.endsWith(QLatin1StringView("Theme")) || ctx == QLatin1StringView("QDialogButtonBox")
            || ctx == QLatin1StringView("QMessageBox")) {
            const QString botao = TextoBotaoPadrao(QString::fromUtf8(origem));
            // A button absent from the framework table goes on to the toolkit table: "Save" under
            // "QPlatformTheme" fails here and is found there as "Salvar".
            if (!botao.isEmpty()) return botao;
        }
        return TextoToolkitPortugues(ctx, origem);
    }
};

} // namespace

// Returns the table itself, not a copy. It is filled during static initialisation, so static
// objects of other source files must not read it while they are being built.
const std::vector<TextoFramework>& TabelaTextosFramework() { return kTextos; }

// The match is exact, accelerator included: in Mensagem "&Yes" is found but "Yes" is not and comes
// back unchanged. Returning the English lets callers show the result without testing it.
QString TextoPortugues(GrupoTexto grupo, const QString& ingles)
{
    for (const auto& t : kTextos)
        if (t.grupo == grupo && QString::fromUtf8(t.ingles) == ingles) return QString::fromUtf8(t.portugues);
    return ingles;
}

void InstalaTextosFramework()
{
    // The application owns the translator and deletes it on its way out. QPointer then turns null,
    // so a later application in the same process, as in tests, gets a new one.
    static QPointer<QTranslator> instalado;
    auto* app = QCoreApplication::instance();
    // Without an application this does nothing and may be called again once one exists. A repeated
    // call installs no second translator.
    if (!app || instalado) return;
    instalado = new TradutorFramework(app);
    QCoreApplication::installTranslator(instalado);
}

} // namespace plat
