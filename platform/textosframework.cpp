#include "textosframework.h"
#include <QCoreApplication>
#include <QPointer>
#include <QTranslator>

namespace plat {

namespace {

using G = GrupoTexto;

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

QString SemAtalho(QString s) { return s.remove(u'&'); }

// The toolkit writes its standard button texts with or without an accelerator
// ("Retry", "&OK"); they are matched ignoring it, button kinds first.
QString TextoBotaoPadrao(const QString& ingles)
{
    const QString chave = SemAtalho(ingles);
    for (G grupo : {G::Botao, G::Mensagem})
        for (const auto& t : kTextos)
            if (t.grupo == grupo && SemAtalho(QString::fromUtf8(t.ingles)) == chave)
                return QString::fromUtf8(t.portugues);
    return {};
}

class TradutorFramework : public QTranslator {
public:
    using QTranslator::QTranslator;
    bool isEmpty() const override { return false; }
    QString translate(const char* contexto, const char* origem, const char*, int) const override
    {
        if (!contexto || !origem) return {};
        const QLatin1StringView ctx(contexto);
        if (ctx.endsWith(QLatin1StringView("Theme")) || ctx == QLatin1StringView("QDialogButtonBox")
            || ctx == QLatin1StringView("QMessageBox"))
            return TextoBotaoPadrao(QString::fromUtf8(origem));
        return {};
    }
};

} // namespace

const std::vector<TextoFramework>& TabelaTextosFramework() { return kTextos; }

QString TextoPortugues(GrupoTexto grupo, const QString& ingles)
{
    for (const auto& t : kTextos)
        if (t.grupo == grupo && QString::fromUtf8(t.ingles) == ingles) return QString::fromUtf8(t.portugues);
    return ingles;
}

void InstalaTextosFramework()
{
    static QPointer<QTranslator> instalado;
    auto* app = QCoreApplication::instance();
    if (!app || instalado) return;
    instalado = new TradutorFramework(app);
    QCoreApplication::installTranslator(instalado);
}

} // namespace plat
