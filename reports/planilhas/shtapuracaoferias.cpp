/*
 * Window that runs the vacation survey and turns its result into a spreadsheet. The employer edit
 * fills the name and CPF beside it, and an empty edit means every employer. A survey copies its
 * lines into the coloured log and remembers which employer they were for; the spreadsheet is then
 * built from the text in the log, not from a new query. The spreadsheet button therefore stays
 * disabled until a survey has put lines there. The data module is created in FormCreate, after the
 * constructor has laid out and connected the controls.
 */
#include "reports/planilhas/shtapuracaoferias.h"
#include "reports/planilhas/apuracaoferias.h"
#include "registers/janelas/editbotao.h"
#include "registers/pesquisas/pesquisarempregador.h"
#include "shell/controles/propriedades.h"
#include "core/base/arquivos.h"
#include "core/base/global.h"
#include "core/base/mascaras.h"
#include "core/base/numeros.h"
#include "core/dac/udac.h"
#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

const QString kDefault = QStringLiteral("Default");
const QString kEmpregadorNaoRegistrado = QStringLiteral("Empregador \"%s\" não registrado!");

// The written file's label: a double click opens it; the hand shows over it only.
class TRotuloArquivo : public QLabel {
public:
    using QLabel::QLabel;
    // May be left empty; the double click then has only the label's normal effect.
    std::function<void()> AoDuploClique;

protected:
    void mouseDoubleClickEvent(QMouseEvent* e) override
    {
        if (AoDuploClique) AoDuploClique();
        QLabel::mouseDoubleClickEvent(e);
    }
};

QFrame* Painel(QWidget* pai, const char* nome)
{
    auto* p = new QFrame(pai);
    p->setObjectName(QLatin1String(nome));
    p->setFrameShape(QFrame::StyledPanel);
    return p;
}

QLineEdit* EditLeitura(QWidget* pai, const char* nome)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(QLatin1String(nome));
    e->setReadOnly(true);
    // The field is for display only, so neither Tab nor a click stops on it.
    e->setFocusPolicy(Qt::NoFocus);
    return e;
}

QCheckBox* Caixa(QWidget* pai, const char* nome, const QString& texto, bool marcada)
{
    auto* c = new QCheckBox(texto, pai);
    c->setObjectName(QLatin1String(nome));
    c->setChecked(marcada);
    return c;
}

QPushButton* Botao(QWidget* pai, const char* nome, const QString& texto)
{
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(QLatin1String(nome));
    // In a dialog, an auto-default button can be pressed by Enter; turning this off leaves Enter
    // to the edit.
    b->setAutoDefault(false);
    return b;
}

bool EhNumeroInteiro(const QString& texto)
{
    // Only the success of the conversion counts; the number is dropped and callers go on using the
    // text.
    int v = 0;
    return TryStrToInt(texto.trimmed(), v);
}

} // namespace

// The data member fdm is still null here, so the constructor may connect handlers that use it but
// must not call them.
TfShtApuracaoFerias::TfShtApuracaoFerias(QWidget* dono) : TfzForm(dono)
{
    setObjectName(QStringLiteral("fShtApuracaoFerias"));
    FormStyle = fsMDIChild;
    BorderStyle = bsDialog;

    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(6, 6, 6, 6);

    // ---- employer and options
    pnlSuperior = Painel(this, "pnlSuperior");
    auto* grade = new QGridLayout(pnlSuperior);
    edIdEmpregador = new TEditBotao(pnlSuperior);
    edIdEmpregador->setObjectName(QStringLiteral("edIdEmpregador"));
    edIdEmpregador->setMaximumWidth(100);
    DefineHint(edIdEmpregador, QStringLiteral("Empregador;Obrigatório"));
    edNoEmpregador = EditLeitura(pnlSuperior, "edNoEmpregador");
    edCpfEmpregador = EditLeitura(pnlSuperior, "edCpfEmpregador");
    edCpfEmpregador->setMaximumWidth(120);
    grade->addWidget(new QLabel(QStringLiteral("Empregador"), pnlSuperior), 0, 0);
    grade->addWidget(edIdEmpregador, 0, 1);
    grade->addWidget(edNoEmpregador, 0, 2);
    grade->addWidget(new QLabel(QStringLiteral("CPF"), pnlSuperior), 0, 3);
    grade->addWidget(edCpfEmpregador, 0, 4);
    chkUltimaOcorrencia = Caixa(pnlSuperior, "chkUltimaOcorrencia", QStringLiteral("Apenas última ocorrência"), false);
    chkIncluirProcessadas =
        Caixa(pnlSuperior, "chkIncluirProcessadas", QStringLiteral("Incluir férias processadas"), false);
    chkExibirPlanilha = Caixa(pnlSuperior, "chkExibirPlanilha", QStringLiteral("Exibir planilha ao finalizar"), true);
    auto* opcoes = new QHBoxLayout;
    for (QCheckBox* c : {chkUltimaOcorrencia, chkIncluirProcessadas, chkExibirPlanilha}) opcoes->addWidget(c);
    opcoes->addStretch();
    grade->addLayout(opcoes, 1, 1, 1, 4);
    grade->setColumnStretch(2, 1);
    col->addWidget(pnlSuperior);

    // ---- the log
    pnlCentral = Painel(this, "pnlCentral");
    auto* central = new QVBoxLayout(pnlCentral);
    central->setContentsMargins(2, 2, 2, 2);
    richLog = new QTextEdit(pnlCentral);
    richLog->setObjectName(QStringLiteral("richLog"));
    richLog->setReadOnly(true);
    richLog->setLineWrapMode(QTextEdit::NoWrap);
    central->addWidget(richLog);
    col->addWidget(pnlCentral, 1);

    // ---- messages, file and buttons
    pnlInferior = Painel(this, "pnlInferior");
    auto* inferior = new QHBoxLayout(pnlInferior);
    auto* textos = new QVBoxLayout;
    lbMensagem = new QLabel(pnlInferior);
    lbMensagem->setObjectName(QStringLiteral("lbMensagem"));
    auto* arquivo = new TRotuloArquivo(pnlInferior);
    // The callback is set through the derived type before the label is stored in lbArquivo, whose
    // QLabel type does not have this member.
    arquivo->AoDuploClique = [this] { lbArquivoDblClick(); };
    lbArquivo = arquivo;
    lbArquivo->setObjectName(QStringLiteral("lbArquivo"));
    lbArquivo->setCursor(Qt::PointingHandCursor);
    textos->addWidget(lbMensagem);
    textos->addWidget(lbArquivo);
    inferior->addLayout(textos, 1);
    btnApurarFerias = Botao(pnlInferior, "btnApurarFerias", QStringLiteral("Apurar Férias"));
    btnGerarPlanilha = Botao(pnlInferior, "btnGerarPlanilha", QStringLiteral("Gerar Planilha"));
    btnSair = Botao(pnlInferior, "btnSair", QStringLiteral("Sair"));
    // There is nothing to write until a survey has filled the log.
    btnGerarPlanilha->setEnabled(false);
    for (QPushButton* b : {btnApurarFerias, btnGerarPlanilha, btnSair}) inferior->addWidget(b);
    col->addWidget(pnlInferior);

    connect(edIdEmpregador, &TEditBotao::OnButtonClick, this, [this] { edIdEmpregadorButtonClick(); });
    // Only a move to another control of the window leaves the edit.
    connect(edIdEmpregador, &TEditBotao::OnExit, this, [this] {
        QWidget* foco = QApplication::focusWidget();
        // A null focus widget or one in another window means the user only switched away, and
        // checking then would raise a message over other work. The flag covers moves made by
        // edIdEmpregadorButtonClick, which has already done the look-up itself.
        if (!prvIgnoraSaida && foco && foco != edIdEmpregador && isAncestorOf(foco)) edIdEmpregadorExit();
    });
    connect(btnApurarFerias, &QPushButton::clicked, this, [this] { btnApurarFeriasClick(); });
    connect(btnGerarPlanilha, &QPushButton::clicked, this, [this] { btnGerarPlanilhaClick(); });
    connect(btnSair, &QPushButton::clicked, this, [this] { btnSairClick(); });
    resize(720, 520);
}

// ---------------------------------------------------------------- life

void TfShtApuracaoFerias::FormCreate()
{
    TfzForm::FormCreate();
    setWindowTitle(QStringLiteral("Apuração de Férias"));
    fdm = new TfDAC(this);
    RecuperaPastaWork();
}

void TfShtApuracaoFerias::FormShow()
{
    TfzForm::FormShow();
    // Only the two labels are reset on showing; the log is left alone.
    lbArquivo->clear();
    lbMensagem->clear();
}

void TfShtApuracaoFerias::FormClose(TCloseAction& Action)
{
    TfzForm::FormClose(Action);
    // Set after the base handler so that this choice wins: the window is destroyed on closing, not
    // just hidden.
    Action = caFree;
}

void TfShtApuracaoFerias::btnSairClick() { Close(); }

// ---------------------------------------------------------------- employer

void TfShtApuracaoFerias::edIdEmpregadorButtonClick()
{
    const TRespostaPesquisa r = ExibePesquisa(TfzForm::Cria<TfPesquisarEmpregador>());
    if (r.Escolheu()) edIdEmpregador->setText(r.Chave);
    // This key ends the handler without a look-up or a move of focus.
    if (r.LastKey == 27) return;
    edIdEmpregadorExit();
    // Moving the focus fires OnExit, which would repeat the look-up just made and could show its
    // message twice. The flag holds only for the duration of the move.
    prvIgnoraSaida = true;
    edIdEmpregador->FocaProximo();
    prvIgnoraSaida = false;
}

void TfShtApuracaoFerias::edIdEmpregadorExit()
{
    const QString chave = edIdEmpregador->text().trimmed();
    if (chave.isEmpty()) {
        // No employer is a valid choice, so stale details are removed without a message.
        edNoEmpregador->clear();
        edCpfEmpregador->clear();
        return;
    }
    // The look-up finds nothing for a key that is not a whole number.
    edNoEmpregador->setText(fdm->RecuperaEmpregador(chave, QStringLiteral("NOME"), kDefault));
    // An empty name is the sign that the employer was not found. The CPF is cleared before the
    // message, so no details of the former employer stay on screen behind it.
    if (edNoEmpregador->text().isEmpty()) {
        edCpfEmpregador->clear();
        ExibeMensagem(kEmpregadorNaoRegistrado, {edIdEmpregador->text()});
        edIdEmpregador->setFocus();
        return;
    }
    edCpfEmpregador->setText(
        AplicaMascara(fdm->RecuperaEmpregador(chave, QStringLiteral("CPF"), kDefault).trimmed(), QStringLiteral("CPF")));
}

// ---------------------------------------------------------------- the survey

void TfShtApuracaoFerias::AdicionaLinha(const TLinhaApuracao& ALinha)
{
    QTextCharFormat f;
    switch (ALinha.Tipo) {
    case TTipoLinhaApuracao::Empregador:
        f.setForeground(QColor(0x00, 0x00, 0xFF));
        f.setFontWeight(QFont::Bold);
        break;
    case TTipoLinhaApuracao::Empregado:
        f.setForeground(QColor(0x00, 0x80, 0x00));
        f.setFontWeight(QFont::Bold);
        break;
    // The three period kinds share this plain look; their situation is told by the text alone.
    default:
        f.setForeground(QColor(Qt::black));
        f.setFontWeight(QFont::Normal);
        break;
    }
    // A cursor of its own can write although the widget is read-only, and it leaves the user's
    // selection in place.
    QTextCursor c(richLog->document());
    c.movePosition(QTextCursor::End);
    // A new document already holds one empty block, which the first line must use. A block
    // inserted before it would leave a blank first line, and later a blank row in the spreadsheet.
    if (!richLog->document()->isEmpty()) c.insertBlock();
    c.insertText(ALinha.Texto, f);
}

void TfShtApuracaoFerias::btnApurarFeriasClick()
{
    lbMensagem->clear();
    const QString id = edIdEmpregador->text().trimmed();
    // The employer enters the survey only as a whole number.
    if (!id.isEmpty() && !EhNumeroInteiro(id)) {
        ExibeMensagem(kEmpregadorNaoRegistrado, {edIdEmpregador->text()});
        edIdEmpregador->setFocus();
        return;
    }
    TApuracaoFerias apuracao(*fdm);
    apuracao.IdEmpregador = id;
    apuracao.UltimaOcorrencia = chkUltimaOcorrencia->isChecked();
    apuracao.IncluirProcessadas = chkIncluirProcessadas->isChecked();
    // Returning here leaves the former log, its employer and the button state untouched, so the
    // spreadsheet can still be written for the lines on screen.
    if (!apuracao.Apura()) {
        lbMensagem->setText(QStringLiteral("Não existem empregados ativos no momento!"));
        return;
    }
    lbArquivo->clear();
    richLog->clear();
    for (const TLinhaApuracao& l : apuracao.Linhas()) AdicionaLinha(l);
    // Kept from this run because the edit can change afterwards: after a survey of employer 12,
    // typing 15 and generating the spreadsheet still writes 12's file.
    prvIdApurado = id;
    prvNoApurado = id.isEmpty() ? QString() : fdm->RecuperaEmpregador(id, QStringLiteral("NOME"), kDefault);
    // A survey can succeed without lines, for instance when all periods are processed and those
    // were not asked for. The log is then empty and the button goes off again.
    btnGerarPlanilha->setEnabled(!apuracao.Linhas().isEmpty());
    if (apuracao.Linhas().isEmpty()) lbMensagem->setText(QStringLiteral("Sem dados para apurar no momento!"));
}

// ---------------------------------------------------------------- the spreadsheet

void TfShtApuracaoFerias::btnGerarPlanilhaClick()
{
    QStringList linhas;
    // Each block is one survey line. An empty document still has one block, which without this
    // test would become a blank spreadsheet line.
    if (!richLog->document()->isEmpty())
        for (QTextBlock b = richLog->document()->begin(); b.isValid(); b = b.next()) linhas << b.text();
    const QString arquivo = NomePlanilhaApuracaoFerias(RecuperaPastaWork(), prvIdApurado);
    MontaPlanilhaApuracaoFerias(linhas, prvNoApurado).Grava(arquivo);
    if (chkExibirPlanilha->isChecked()) AbreArquivoGravado(arquivo, QStringLiteral("Planilha gravada"));
    // Reached only when writing raised no exception, so the label names a file that was written.
    lbArquivo->setText(arquivo);
}

void TfShtApuracaoFerias::lbArquivoDblClick()
{
    // The label is empty until a spreadsheet is written, and a double click then does nothing.
    if (!lbArquivo->text().isEmpty()) AbreDocumento(lbArquivo->text());
}
