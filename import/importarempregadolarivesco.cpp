/*
 * Lets the user choose a text export, optionally one employee, and whether to clear the tables,
 * then runs the import inside the button's click. FormCreate proposes a path and creates fdm,
 * which both the employee lookup and the import use. Leaving the registration edit looks up the
 * name and settles whether the clean-up box may be used. btnImportarClick copies the choices into
 * a TImportacaoLarivesco and turns its callbacks into log lines and bar movement. While it runs,
 * prvOcupada refuses a second start and keeps the window open.
 */
#include "import/importarempregadolarivesco.h"
#include "core/base/global.h"
#include "core/base/numeros.h"
#include "core/dac/udac.h"
#include "import/larivesco/importacaolarivesco.h"
#include "platform/seam.h"
#include "registers/janelas/editbotao.h"
#include "registers/pesquisas/pesquisarempregado.h"
#include <QApplication>
#include <QCheckBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
const QString kDefault = QStringLiteral("Default");
} // namespace

TfImportarEmpregadoLarivesco::TfImportarEmpregadoLarivesco(QWidget* dono) : TfzFormBar(dono)
{
    setObjectName(QStringLiteral("fImportarEmpregadoLarivesco"));
    HelpContext = 670;
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);
    resize(760, 560);

    auto* lay = new QVBoxLayout(Corpo);
    auto* grade = new QGridLayout;
    auto* lbArquivo = new QLabel(QStringLiteral("Nome do Arquivo"), Corpo);
    edArquivo = new TEditBotao(Corpo);
    edArquivo->setObjectName(QStringLiteral("edArquivo"));
    lbArquivo->setBuddy(edArquivo);
    grade->addWidget(lbArquivo, 0, 0);
    grade->addWidget(edArquivo, 0, 1, 1, 2);

    auto* lbMatricula = new QLabel(QStringLiteral("Matrícula"), Corpo);
    edMatricula = new TEditBotao(Corpo);
    edMatricula->setObjectName(QStringLiteral("edMatricula"));
    edMatricula->setMaximumWidth(110);
    lbMatricula->setBuddy(edMatricula);
    edNoEmpregado = new QLineEdit(Corpo);
    edNoEmpregado->setObjectName(QStringLiteral("edNoEmpregado"));
    edNoEmpregado->setReadOnly(true);
    // The name is only ever filled in by the lookup, so Tab passes over it.
    edNoEmpregado->setFocusPolicy(Qt::NoFocus);
    grade->addWidget(lbMatricula, 1, 0);
    grade->addWidget(edMatricula, 1, 1);
    grade->addWidget(edNoEmpregado, 1, 2);
    grade->setColumnStretch(2, 1);
    lay->addLayout(grade);

    chkLimparTabelas = new QCheckBox(QStringLiteral("Limpar tabelas antes de importar"), Corpo);
    chkLimparTabelas->setObjectName(QStringLiteral("chkLimparTabelas"));
    btnImportar = new QPushButton(QStringLiteral("Importar"), Corpo);
    btnImportar->setObjectName(QStringLiteral("btnImportar"));
    // In a dialog Enter would otherwise be able to press this button from one of the edits and
    // start the import.
    btnImportar->setAutoDefault(false);
    auto* linha = new QHBoxLayout;
    linha->addWidget(chkLimparTabelas);
    linha->addStretch(1);
    linha->addWidget(btnImportar);
    lay->addLayout(linha);

    MemoWarning = new QPlainTextEdit(Corpo);
    MemoWarning->setObjectName(QStringLiteral("MemoWarning"));
    MemoWarning->setReadOnly(true);
    MemoWarning->setFocusPolicy(Qt::NoFocus);
    MemoWarning->setPlainText(QStringLiteral("Certifique-se que o arquivo \"larivesco.txt\" foi gerado com a última versão \n"
                                             "do aplicativo Empregado Larivesco."));
    // Room for three lines of text plus 12 pixels: with a line spacing of 16 the limit is 60.
    MemoWarning->setMaximumHeight(MemoWarning->fontMetrics().lineSpacing() * 3 + 12);
    QPalette dica = MemoWarning->palette();
    // The tooltip colours come from the palette, so the note stands apart from the log and follows
    // the user's theme.
    dica.setColor(QPalette::Base, dica.color(QPalette::ToolTipBase));
    dica.setColor(QPalette::Text, dica.color(QPalette::ToolTipText));
    MemoWarning->setPalette(dica);
    lay->addWidget(MemoWarning);

    RichLog = new QPlainTextEdit(Corpo);
    RichLog->setObjectName(QStringLiteral("RichLog"));
    RichLog->setReadOnly(true);
    // Together with the fixed-width font this keeps columns in the log aligned; a long line
    // scrolls sideways and does not fold.
    RichLog->setLineWrapMode(QPlainTextEdit::NoWrap);
    RichLog->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    lay->addWidget(RichLog, 1);

    pbProgresso = new QProgressBar(Corpo);
    pbProgresso->setObjectName(QStringLiteral("pbProgresso"));
    // The scale is thousandths, the same one the progress callback in btnImportarClick computes;
    // change both together.
    pbProgresso->setRange(0, 1000);
    pbProgresso->setValue(0);
    lay->addWidget(pbProgresso);

    connect(edArquivo, &TEditBotao::OnButtonClick, this, [this] { edArquivoButtonClick(); });
    connect(edMatricula, &TEditBotao::OnButtonClick, this, [this] { edMatriculaButtonClick(); });
    // The lambda drops the bool result, which only matters to code calling edMatriculaExit
    // directly.
    connect(edMatricula, &TEditBotao::OnExit, this, [this] { edMatriculaExit(); });
    connect(btnImportar, &QPushButton::clicked, this, [this] { btnImportarClick(); });
}

TfImportarEmpregadoLarivesco::~TfImportarEmpregadoLarivesco() = default;

void TfImportarEmpregadoLarivesco::FormCreate()
{
    TfzFormBar::FormCreate();
    setWindowTitle(QStringLiteral("Importar Empregado Larivesco"));
    fdm = new TfDAC(this);
    // Folder and name are joined as they are, so PastaWorkspace must already end in a separator.
    edArquivo->setText(PastaWorkspace + QStringLiteral("larivesco.txt"));
}

void TfImportarEmpregadoLarivesco::FormClose(TCloseAction& Action)
{
    // The base class goes first so that caNone, when set below, is what remains in Action.
    TfzFormBar::FormClose(Action);
    // Not while the import runs: the window would go from under it.
    if (prvOcupada) Action = caNone;
}

void TfImportarEmpregadoLarivesco::edArquivoButtonClick()
{
    const QString escolhido = plat::seam().AbreArquivo(
        {QStringLiteral("Selecionar Arquivo"), PastaWorkspace, QStringLiteral("Arquivos (*.txt)"), {}});
    // An empty answer keeps the path that was there.
    if (!escolhido.isEmpty()) edArquivo->setText(escolhido);
}

// Only puts the chosen key in the edit; the name and the clean-up box are brought up to date by
// edMatriculaExit.
void TfImportarEmpregadoLarivesco::edMatriculaButtonClick()
{
    const TRespostaPesquisa r = ExibePesquisa(TfzForm::Cria<TfPesquisarEmpregado>());
    if (r.Escolheu()) edMatricula->setText(r.Chave);
    // The focus moves on even when nothing was chosen, unless the search ended with key 27.
    if (r.LastKey != 27) edMatricula->FocaProximo();
}

// Keeps three things in step: the registration, the name beside it and the clean-up box. An empty
// registration is valid and means the whole file.
bool TfImportarEmpregadoLarivesco::edMatriculaExit()
{
    const QString matricula = edMatricula->text().trimmed();
    if (matricula.isEmpty()) {
        edNoEmpregado->clear();
        // With the whole file to import, clearing first is the default, and the user is free to
        // change it.
        chkLimparTabelas->setChecked(true);
        chkLimparTabelas->setEnabled(true);
        return true;
    }
    // Only a number reaches the select; anything else is no employee.
    edNoEmpregado->setText(EhInteiro(matricula) ? fdm->RecuperaEmpregado(matricula, QStringLiteral("NOME"), kDefault)
                                                : QString());
    // An empty name stands for both failures, text that is no number and a number that is not
    // registered, so "12a" and an unknown 999 get the same message.
    if (edNoEmpregado->text().isEmpty()) {
        ExibeMensagem(QStringLiteral("Empregado \"%s\" não registrado!"), {edMatricula->text()});
        edMatricula->setFocus();
        return false;
    }
    // One employee's rows: the clean-up would delete the others' imported rows.
    chkLimparTabelas->setChecked(false);
    // Disabled as well as cleared, so the user cannot tick it again while an employee is set.
    chkLimparTabelas->setEnabled(false);
    return true;
}

void TfImportarEmpregadoLarivesco::HabilitaControles(bool habilitar)
{
    prvOcupada = !habilitar;
    for (QWidget* w : std::initializer_list<QWidget*>{edArquivo, edMatricula, btnImportar, btnClose}) w->setEnabled(habilitar);
    // Repeats the rule of edMatriculaExit: with an employee typed, the box stays disabled after
    // the run too. Simply enabling it along with the rest would open the clean-up for a single
    // employee.
    chkLimparTabelas->setEnabled(habilitar && edMatricula->text().trimmed().isEmpty());
}

void TfImportarEmpregadoLarivesco::btnImportarClick()
{
    // Has to stand before the guard object: a nested call that returned later would run the
    // guard's destructor and enable the controls in the middle of the outer import.
    if (prvOcupada) return;
    // Enables the controls again on every way out, including the return after an exception.
    struct Ocupada {
        TfImportarEmpregadoLarivesco* f;
        ~Ocupada() { f->HabilitaControles(true); }
    } ocupada{this};
    HabilitaControles(false);
    pbProgresso->setValue(0);

    // The importer and its callbacks live only as long as this call. They use this and, for the
    // progress, the local ultimo by reference, so none of them may be kept for later.
    TImportacaoLarivesco importacao(fdm, {[this] {
                                              RichLog->clear();
                                              RichLog->repaint();
                                          },
                                          [this](const QString& linha) {
                                              RichLog->appendPlainText(linha);
                                              RichLog->repaint();
                                          }});
    importacao.Arquivo = edArquivo->text().trimmed();
    importacao.Matricula = edMatricula->text().trimmed();
    importacao.LimparTabelas = chkLimparTabelas->isChecked();
    // Starts at -1 so that a first value of 0 counts as a change.
    int ultimo = -1;
    importacao.Progresso = [this, &ultimo](qint64 lidos, qint64 total) {
        // Multiplies before dividing, in 64 bits, to keep the fraction: 2500 of 10000 gives 250. A
        // total of zero fills the bar and avoids a division by zero.
        const int valor = total > 0 ? int(lidos * 1000 / total) : 1000;
        // Drops calls that stay within the same thousandth, so a large file costs at most about a
        // thousand repaints if it is read in order.
        if (valor == ultimo) return;
        ultimo = valor;
        pbProgresso->setValue(valor);
        pbProgresso->repaint();
    };

    TImportacaoLarivesco::Resultado r = TImportacaoLarivesco::Resultado::Concluida;
    try {
        r = importacao.Executa();
    } catch (const std::exception& e) {
        // The guard has not run yet, so the controls stay disabled until the message is dismissed.
        plat::seam().Mensagem({plat::TipoDialogo::Erro, QStringLiteral("Erro"), TextoErroUsuario(e), plat::mbOK,
                               plat::mbOK});
        return;
    }
    switch (r) {
    case TImportacaoLarivesco::Resultado::SemArquivo:
    case TImportacaoLarivesco::Resultado::ArquivoNaoEncontrado:
        edArquivo->setFocus();
        break;
    case TImportacaoLarivesco::Resultado::EmpregadoNaoRegistrado:
        edMatricula->setFocus();
        break;
    case TImportacaoLarivesco::Resultado::VersaoRecusada:
    case TImportacaoLarivesco::Resultado::Cancelada:
        // Shows the log from its first line, where reading begins.
        RichLog->moveCursor(QTextCursor::Start);
        RichLog->setFocus();
        break;
    case TImportacaoLarivesco::Resultado::Concluida:
        // find searches forward from the cursor, which therefore has to be at the start.
        RichLog->moveCursor(QTextCursor::Start);
        // "Importação concluída!", or the same with the count of lines left out:
        // the whole closing line is selected.
        if (RichLog->find(QStringLiteral("Importação concluída"), QTextDocument::FindCaseSensitively)) {
            QTextCursor c = RichLog->textCursor();
            // find selects only the words it matched. The cursor goes to the start of that line
            // and then to its end with the anchor kept, which selects all of it.
            c.movePosition(QTextCursor::StartOfBlock);
            c.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
            RichLog->setTextCursor(c);
            RichLog->setFocus();
        }
        break;
    }
}
