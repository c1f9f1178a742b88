#pragma once
#include <QString>
#include <QStringList>
#include <QUrl>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

class QMessageBox;
class QWidget;

// Every message box, question, picker and shell call of the program passes through
// this seam, so a test can answer it without a window appearing and record what
// the program asked the desktop to open or start.
namespace plat {

enum class TipoDialogo { Aviso, Erro, Informacao, Confirmacao, Personalizado };

enum Botao : unsigned {
    mbYes = 1u << 0, mbNo = 1u << 1, mbOK = 1u << 2, mbCancel = 1u << 3,
    mbAbort = 1u << 4, mbRetry = 1u << 5, mbIgnore = 1u << 6, mbAll = 1u << 7,
    mbNoToAll = 1u << 8, mbYesToAll = 1u << 9, mbClose = 1u << 10,
};
using Botoes = unsigned;

// Results as the program's dialogs return them.
enum Resultado : int {
    mrNone = 0, mrOk = 1, mrCancel = 2, mrAbort = 3, mrRetry = 4, mrIgnore = 5,
    mrYes = 6, mrNo = 7, mrAll = 8, mrNoToAll = 9, mrYesToAll = 10, mrClose = 11,
};

int ResultadoDoBotao(Botao b);

enum class ResultadoImpressao { Impresso, Cancelado, Falhou };

struct PedidoMensagem {
    TipoDialogo tipo = TipoDialogo::Informacao;
    // The kind's caption ("Confirmação"), empty for the kind's own; the box on
    // screen is captioned with the program's name alone.
    QString titulo;
    QString texto;
    Botoes botoes = mbOK;
    Botao padrao = mbOK; // button with the focus
};

struct PedidoArquivo {
    QString titulo;
    QString pasta;
    QString filtro;      // "Texto (*.a;*.b)"; ";" or blanks separate the patterns
    QString nome;
};

class Seam {
public:
    virtual ~Seam() = default;
    virtual int Mensagem(const PedidoMensagem& p) = 0;
    // Shell "open" of a file or address.
    virtual bool AbreDocumento(const QString& caminho) = 0;
    virtual bool AbreUrl(const QUrl& url) = 0;
    virtual bool IniciaProcesso(const QString& programa, const QStringList& args,
                                const QString& pasta) = 0;
    // Empty when cancelled.
    virtual QString SelecionaPasta(const QString& titulo, const QString& inicial) = 0;
    virtual QString AbreArquivo(const PedidoArquivo& p) = 0;
    virtual QString SalvaArquivo(const PedidoArquivo& p) = 0;
    // One line of text asked with a caption and a prompt; the default comes back
    // when the user cancels.
    virtual QString CaixaEntrada(const QString& titulo, const QString& rotulo, const QString& padrao) = 0;
    virtual bool EnviaLixeira(const QString& caminho) = 0;
    virtual void Bipe() = 0;
    // Prints plain text; false when cancelled or failed.
    virtual bool ImprimeTexto(const QStringList& linhas, const QString& titulo) = 0;
    // Prints plain text after the system's print dialog, where the user picks the
    // printer or a PDF file.
    virtual ResultadoImpressao DialogoImpressao(const QStringList& linhas, const QString& titulo) = 0;
};

// The message box the desktop seam shows for a request, not yet shown; each button
// carries its Botao in the property "Botao".
std::unique_ptr<QMessageBox> CriaCaixaMensagem(const PedidoMensagem& p, QWidget* pai = nullptr);

// A filter as the program writes it ("Arquivos XLS (*.xlsX;*.xls)", "Todos (*.*)")
// in the file dialog's syntax: patterns separated by blanks, "*.*" as "*" so that
// names without an extension are listed too.
QString FiltroQt(const QString& filtro);

// The user's own trash of the desktop convention, $XDG_DATA_HOME/Trash or else
// ~/.local/share/Trash, with its "files" and "info" folders, created (for the user
// alone) when missing. Empty when it cannot be had.
QString PastaLixeira();
// Moves a file into the desktop's trash, which it can be restored from. False,
// the file left where it was, when there is no trash to take it.
bool MoveParaLixeira(const QString& caminho);

Seam& seam();
// Installs a seam (null restores the desktop one). The caller keeps ownership.
void DefineSeam(Seam* s);

// The real desktop.
class SeamDesktop : public Seam {
public:
    int Mensagem(const PedidoMensagem& p) override;
    bool AbreDocumento(const QString& caminho) override;
    bool AbreUrl(const QUrl& url) override;
    bool IniciaProcesso(const QString& programa, const QStringList& args,
                        const QString& pasta) override;
    QString SelecionaPasta(const QString& titulo, const QString& inicial) override;
    QString AbreArquivo(const PedidoArquivo& p) override;
    QString SalvaArquivo(const PedidoArquivo& p) override;
    QString CaixaEntrada(const QString& titulo, const QString& rotulo, const QString& padrao) override;
    bool EnviaLixeira(const QString& caminho) override;
    void Bipe() override;
    bool ImprimeTexto(const QStringList& linhas, const QString& titulo) override;
    ResultadoImpressao DialogoImpressao(const QStringList& linhas, const QString& titulo) override;
};

// For tests: answers from a script (or the default button when the script is
// empty) and records every call.
class SeamRoteirizada : public Seam {
public:
    struct Chamada {
        QString tipo;        // "mensagem", "documento", "url", "processo", "pasta", ...
        QString texto;       // message text, path, address or program
        QString titulo;
        QStringList args;
        Botoes botoes = 0;
        Botao padrao = mbOK;
        TipoDialogo tipoDialogo = TipoDialogo::Informacao;
    };
    std::vector<Chamada> chamadas;
    std::deque<int> respostas;          // answers for Mensagem, in order
    std::deque<QString> caminhos;       // answers for the pickers
    std::deque<QString> entradas;       // answers for CaixaEntrada (none left: its default)
    bool resultadoShell = true;
    // EnviaLixeira deletes the file, unless this is set: then the file goes to the
    // desktop's trash as the program sends it (with XDG_DATA_HOME pointing at the
    // test's folder).
    bool lixeiraDoSistema = false;
    // Called on each message before answering; a test may inspect the screen.
    std::function<void(const PedidoMensagem&)> aoMostrar;

    int Mensagem(const PedidoMensagem& p) override;
    bool AbreDocumento(const QString& caminho) override;
    bool AbreUrl(const QUrl& url) override;
    bool IniciaProcesso(const QString& programa, const QStringList& args,
                        const QString& pasta) override;
    QString SelecionaPasta(const QString& titulo, const QString& inicial) override;
    QString AbreArquivo(const PedidoArquivo& p) override;
    QString SalvaArquivo(const PedidoArquivo& p) override;
    // Recorded as "entrada": texto the prompt, titulo the caption, args the default.
    QString CaixaEntrada(const QString& titulo, const QString& rotulo, const QString& padrao) override;
    bool EnviaLixeira(const QString& caminho) override;
    void Bipe() override;
    bool ImprimeTexto(const QStringList& linhas, const QString& titulo) override;
    // Recorded as "dialogoimpressao"; answers resultadoImpressao.
    ResultadoImpressao DialogoImpressao(const QStringList& linhas, const QString& titulo) override;
    ResultadoImpressao resultadoImpressao = ResultadoImpressao::Impresso;

    // Texts of the messages shown so far.
    QStringList Mensagens() const;
    int Contagem(const QString& tipo) const;
};

// Installs a seam for the lifetime of the guard.
class SeamGuard {
public:
    explicit SeamGuard(Seam* s);
    ~SeamGuard();
private:
    Seam* prvAnterior;
};

} // namespace plat
