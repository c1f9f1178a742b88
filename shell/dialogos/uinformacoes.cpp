/*
 * Shows two texts of the installation in a two-tab window and prints the one in front. The shared
 * base builds the tabs, loads the files and prints; each derived class supplies the captions, the
 * file paths and the print titles. FormCreate fills prvArquivos and FormShow then loads each path
 * into the editor of the same index, so index 0 or 1 means the same tab in the paths, the editors
 * and the titles. A text already in an editor stays when its file cannot be loaded, which is how
 * the placeholder and the built-in history remain visible.
 */
#include "uinformacoes.h"
#include "shell/dialogos/rtf.h"
#include "core/base/arquivos.h"
#include "core/base/global.h"
#include "platform/cp1252.h"
#include "platform/seam.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStyle>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// Put in each editor at creation, and seen for as long as nothing replaces it.
const QString kSemTexto = QStringLiteral("Sem texto disponível...");

// Ends with a separator, so a file name can be appended directly.
QString PastaAtual() { return IncluiBarra(QDir::currentPath()); }

// Adds one page holding a read-only editor and hands the editor back through rich. The object
// names come from the caller, so each window can name its own pages.
QWidget* Aba(QTabWidget* abas, const QString& nome, const QString& legenda, const QString& nomeRich, QTextEdit*& rich)
{
    auto* aba = new QWidget(abas);
    aba->setObjectName(nome);
    auto* lay = new QVBoxLayout(aba);
    lay->setContentsMargins(2, 2, 2, 2);
    rich = new QTextEdit(aba);
    rich->setObjectName(nomeRich);
    rich->setReadOnly(true);
    rich->setPlainText(kSemTexto);
    lay->addWidget(rich);
    abas->addTab(aba, legenda);
    return aba;
}
} // namespace

TfzTextosRtf::TfzTextosRtf(QWidget* parent, const QString& legenda1, const QString& nome1, const QString& rich1,
                           const QString& legenda2, const QString& nome2, const QString& rich2)
    : TfzFormBar(parent)
{
    FormStyle = fsMDIChild;
    btnImprimir = new QToolButton(RzToolBar);
    btnImprimir->setObjectName(QStringLiteral("btnImprimir"));
    QIcon icone = ImagemBarra(17);
    // Falls back to a standard icon of the style when the toolbar image is missing, so the button
    // is never blank.
    btnImprimir->setIcon(icone.isNull() ? style()->standardIcon(QStyle::SP_FileDialogDetailedView) : icone);
    btnImprimir->setAutoRaise(true);
    btnImprimir->setToolTip(QStringLiteral("Imprimir"));
    DefineHint(btnImprimir, QStringLiteral("Imprimir"));
    RzToolBar->addWidget(btnImprimir);
    connect(btnImprimir, &QToolButton::clicked, this, &TfzTextosRtf::btnImprimirClick);

    auto* lay = new QVBoxLayout(Corpo);
    lay->setContentsMargins(4, 4, 4, 4);
    RzPageControl = new QTabWidget(Corpo);
    RzPageControl->setObjectName(QStringLiteral("RzPageControl"));
    // The order of these two calls fixes the tab indexes that the derived constructors, FormCreate
    // and TituloImpressao rely on.
    Aba(RzPageControl, nome1, legenda1, rich1, prvEditores[0]);
    Aba(RzPageControl, nome2, legenda2, rich2, prvEditores[1]);
    lay->addWidget(RzPageControl);
    resize(720, 520);
}

bool TfzTextosRtf::CarregaArquivo(const QString& arquivo, QTextEdit* editor)
{
    // An empty path or a missing file leaves the editor untouched, as does a file that cannot be
    // opened.
    if (arquivo.isEmpty() || !QFileInfo::exists(arquivo)) return false;
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly)) return false;
    // Read whole and once, so that the plain-text fallback works on the same bytes that LeRtf
    // refused.
    const QByteArray bytes = f.readAll();
    // A file that is not rich text shows as plain text, as a rich editor would.
    if (!LeRtf(bytes, editor->document())) editor->setPlainText(DecodificaTexto(bytes));
    return true;
}

void TfzTextosRtf::FormShow()
{
    TfzFormBar::FormShow();
    // The results are ignored on purpose: a failed load simply leaves the text the editor already
    // had. The files are read again each time this runs.
    for (int i = 0; i < 2; ++i) CarregaArquivo(prvArquivos[i], prvEditores[i]);
}

void TfzTextosRtf::btnImprimirClick()
{
    // Only the part of the folder name before the first dot is used: "Empresa.2015" gives
    // "Empresa".
    const QString sufixo = QDir(QDir::currentPath()).dirName().section(u'.', 0, 0);
    // A tab widget without a current page reports -1, which would index outside prvEditores.
    const int aba = qMax(0, RzPageControl->currentIndex());
    const QString titulo = TituloImpressao(aba, sufixo);
    // The title and an empty line, then the text's lines. The system's dialog
    // comes first: a machine without a printer can still print to a PDF file.
    QStringList linhas{titulo, QString()};
    QString texto = prvEditores[aba]->toPlainText();
    texto.replace(QChar::LineSeparator, u'\n');
    if (!texto.isEmpty()) {
        QStringList corpo = texto.split(u'\n');
        // A closing line end yields one extra empty item, dropped here: "a\nb\n" splits into "a",
        // "b" and "", and prints two lines. Blank lines before it are kept.
        if (texto.endsWith(u'\n')) corpo.removeLast();
        linhas << corpo;
    }
    // Only an outright failure is reported; any other result of the print dialog ends quietly.
    if (plat::seam().DialogoImpressao(linhas, titulo) == plat::ResultadoImpressao::Falhou)
        plat::seam().Mensagem({plat::TipoDialogo::Erro, QString(), QStringLiteral("Erro durante a impressão"),
                               plat::mbOK, plat::mbOK});
}

// ---- information ----

TfzInformacoes::TfzInformacoes(QWidget* parent)
    : TfzTextosRtf(parent, QStringLiteral("Informações Gerais"), QStringLiteral("tabLeiame"),
                   QStringLiteral("RzRichLeiame"), QStringLiteral("Termo de Licenciamento"),
                   QStringLiteral("tabLicenca"), QStringLiteral("RzRichLicenca"))
{
    // Named shortcuts to pages and editors that the base has already built; the window still owns
    // them.
    tabLeiame = RzPageControl->widget(0);
    tabLicenca = RzPageControl->widget(1);
    RzRichLeiame = prvEditores[0];
    RzRichLicenca = prvEditores[1];
}

void TfzInformacoes::FormCreate()
{
    TfzFormBar::FormCreate();
    setWindowTitle(QStringLiteral("Informações Gerais"));
    const QString nomes[2] = {QStringLiteral("leiame.rtf"), QStringLiteral("licenca.rtf")};
    for (int i = 0; i < 2; ++i) {
        // The current folder comes first and the program's folder is the fallback. The second path
        // is not tested here; if it is missing too, loading fails and the placeholder stays.
        prvArquivos[i] = PastaAtual() + nomes[i];
        if (!QFileInfo::exists(prvArquivos[i])) prvArquivos[i] = IncluiBarra(PastaDoExecutavel()) + nomes[i];
    }
    RzPageControl->setCurrentIndex(0);
}

QString TfzInformacoes::TituloImpressao(int aba, const QString& sufixo) const
{
    // The title joins a prefix for the tab and the folder name: tab 0 with "Empresa" gives
    // "Informações Gerais - Empresa".
    return (aba == 0 ? QStringLiteral("Informações Gerais - ") : QStringLiteral("Termos de Licenciamento - ")) + sufixo;
}

TfInformacoes::TfInformacoes(QWidget* parent) : TfzInformacoes(parent)
{
    setObjectName(QStringLiteral("fInformacoes"));
    HelpContext = 730;
}

// ---- version history ----

TfzHistoricoVersoes::TfzHistoricoVersoes(QWidget* parent)
    : TfzTextosRtf(parent, QStringLiteral("Histórico de Versões"), QStringLiteral("tabHistorico"),
                   QStringLiteral("RzRichHistorico"), QStringLiteral("Notas de Versão"), QStringLiteral("tabNotas"),
                   QStringLiteral("RzRichNotas"))
{
    tabHistorico = RzPageControl->widget(0);
    tabNotas = RzPageControl->widget(1);
    RzRichHistorico = prvEditores[0];
    RzRichNotas = prvEditores[1];
}

void TfzHistoricoVersoes::FormCreate()
{
    TfzFormBar::FormCreate();
    setWindowTitle(QStringLiteral("Histórico de Versões"));
    // Only the current folder: a copy beside the program is not looked at.
    prvArquivos[0] = PastaAtual() + QStringLiteral("historico_versoes.rtf");
    // Same index as the notes tab. Existence is not checked here, since CarregaArquivo does that
    // when the window is shown.
    prvArquivos[1] = PastaAtual() + QStringLiteral("notas_versoes.rtf");
    RzPageControl->setCurrentIndex(0);
}

QString TfzHistoricoVersoes::TituloImpressao(int aba, const QString& sufixo) const
{
    // These prefixes are shorter than the tab captions and are used only for printing.
    return (aba == 0 ? QStringLiteral("Histórico - ") : QStringLiteral("Notas - ")) + sufixo;
}

TfHistoricoVersoes::TfHistoricoVersoes(QWidget* parent) : TfzHistoricoVersoes(parent)
{
    setObjectName(QStringLiteral("fHistoricoVersoes"));
    HelpContext = 750;
    // Set in the constructor, before FormShow can run, so that a file found later replaces the
    // built-in text and not the other way round.
    RzRichHistorico->setPlainText(HistoricoEmbutido());
    RzRichNotas->setPlainText(NotasEmbutidas());
}

QString TfHistoricoVersoes::HistoricoEmbutido()
{
    struct Versao {
        const char* arquivo;
        const char* data;
        const char* release;
        // An initializer_list does not own its items. They live as long as the versoes array
        // below, so a Versao must not be kept beyond this method.
        std::initializer_list<const char*> melhorias, correcoes;
    };
    const Versao versoes[] = {
        {"14.0.222.0", "12/12/2026", "222",
         {"Nova apresentação da janela principal, com temas e barra lateral recolhível.",
          "Guia do eSocial (DAE) para as competências a partir de outubro de 2015.",
          "Importação silenciosa das tabelas de alíquotas deixadas na pasta Workspace."},
         {"Arredondamento dos valores de INSS e IRRF revisto para o centavo.",
          "Datas de repouso vazias registradas nas faltas antigas são corrigidas na atualização."}},
        {"14.0.221.0", "14/11/2026", "221",
         {"Acordos de suspensão de contrato e de redução de jornada e salário."},
         {"Cálculo das médias de horas extras nas férias e na rescisão."}},
    };
    QStringList linhas;
    for (const Versao& v : versoes) {
        // These three fields are read as Latin-1, so they must stay plain ASCII in a UTF-8 source;
        // the item texts below go through fromUtf8 and may carry accents.
        linhas << QStringLiteral("Versão %1 - %2 - release %3").arg(QLatin1String(v.arquivo), QLatin1String(v.data),
                                                                    QLatin1String(v.release));
        linhas << QStringLiteral("Melhorias:");
        for (const char* m : v.melhorias) linhas << QStringLiteral("  - ") + QString::fromUtf8(m);
        linhas << QStringLiteral("Correções:");
        for (const char* c : v.correcoes) linhas << QStringLiteral("  - ") + QString::fromUtf8(c);
        // Leaves a blank line between versions. After the last one, join turns it into a closing
        // line end, which printing drops.
        linhas << QString();
    }
    return linhas.join(u'\n');
}

QString TfHistoricoVersoes::NotasEmbutidas()
{
    // One literal with explicit line ends; adjacent pieces are joined by the compiler, so a
    // sentence may span two of them without a break.
    return QStringLiteral(
        "Notas de versão\n\n"
        "Antes de atualizar, faça uma cópia de segurança do banco de dados (Ferramentas > Backup/Restore).\n"
        "Na primeira execução após a atualização, o banco de dados é ajustado à nova versão; "
        "aguarde o fim do processo antes de usar o sistema.\n"
        "As posições das janelas e as larguras das colunas voltam ao padrão após a atualização.");
}
