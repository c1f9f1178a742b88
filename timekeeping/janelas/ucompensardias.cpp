#include "timekeeping/janelas/ucompensardias.h"
#include "timekeeping/bancohoras/administracaobancohoras.h"
#include "registers/janelas/controlesjanela.h"
#include "registers/janelas/editbotao.h"
#include "registers/pesquisas/pesquisarempregado.h"
#include "shell/controles/bsedit.h"
#include "shell/controles/bzdbgrid.h"
#include "shell/controles/dbcontroles.h"
#include "shell/controles/propriedades.h"
#include "core/dados/dataset.h"
#include "core/dados/modelodataset.h"
#include "core/base/dialogos.h"
#include "core/base/numeros.h"
#include "core/dac/udac.h"
#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QString kDefault = QStringLiteral("Default");

QLineEdit* Leitura(QWidget* pai, const char* nome, int largura)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(QLatin1String(nome));
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    if (largura > 0) e->setMaximumWidth(largura);
    return e;
}

QToolButton* BotaoNavegador(QWidget* pai, const char* nome, QStyle::StandardPixmap figura)
{
    auto* b = new QToolButton(pai);
    b->setObjectName(QLatin1String(nome));
    b->setIcon(pai->style()->standardIcon(figura));
    b->setAutoRaise(true);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

} // namespace

TfCompensarDias::TfCompensarDias(QWidget* parent) : TfzFormBar(parent)
{
    setObjectName(QStringLiteral("fCompensarDias"));
    FormStyle = fsNormal;
    BorderStyle = bsDialog;
    HelpContext = 526;
    RzToolBar->hide();

    auto* corpo = new QVBoxLayout(Corpo);
    auto* cabecalho = new QGridLayout;
    auto rotulo = [this, cabecalho](const QString& texto, QWidget* w, int linha, int coluna) {
        auto* l = new QLabel(texto, Corpo);
        l->setBuddy(w);
        cabecalho->addWidget(l, linha, coluna);
    };
    edMatricula = new TEditBotao(Corpo);
    edMatricula->setObjectName(QStringLiteral("edMatricula"));
    edMatricula->setMaximumWidth(110);
    DefineHint(edMatricula, QStringLiteral("Matrícula;Obrigatório"));
    rotulo(QStringLiteral("Matrícula"), edMatricula, 0, 0);
    cabecalho->addWidget(edMatricula, 0, 1);
    edNoEmpregado = Leitura(Corpo, "edNoEmpregado", 0);
    cabecalho->addWidget(edNoEmpregado, 0, 2, 1, 4);
    edDtAdmissao = Leitura(Corpo, "edDtAdmissao", 110);
    rotulo(QStringLiteral("Data Admissão"), edDtAdmissao, 1, 0);
    cabecalho->addWidget(edDtAdmissao, 1, 1);
    edDtRescisao = Leitura(Corpo, "edDtRescisao", 110);
    rotulo(QStringLiteral("Data Rescisão"), edDtRescisao, 1, 2);
    cabecalho->addWidget(edDtRescisao, 1, 3);
    edDtReferencia = new TbsEdit(Corpo);
    edDtReferencia->setObjectName(QStringLiteral("edDtReferencia"));
    edDtReferencia->SetEditType(TbsEdit::etDate);
    edDtReferencia->setMaximumWidth(110);
    rotulo(QStringLiteral("Data Referência"), edDtReferencia, 2, 0);
    cabecalho->addWidget(edDtReferencia, 2, 1);
    cabecalho->addWidget(CriaBotaoCalendario(Corpo, edDtReferencia,
                                             [this](const QDate& d) { edDtReferencia->setText(d.toString(
                                                                          QStringLiteral("dd/MM/yyyy"))); }),
                         2, 2, Qt::AlignLeft);
    cabecalho->setColumnStretch(5, 1);
    corpo->addLayout(cabecalho);

    auto* instrucao1 = new QLabel(
        QStringLiteral("Marque a coluna \"Compensar\", informe a data de referência e clique no botão \"Processar\"."),
        Corpo);
    instrucao1->setObjectName(QStringLiteral("lbInstrucao1"));
    auto* instrucao2 =
        new QLabel(QStringLiteral("Se a data de referência estiver em branco, a compensação será anulada."), Corpo);
    instrucao2->setObjectName(QStringLiteral("lbInstrucao2"));
    corpo->addWidget(instrucao1);
    corpo->addWidget(instrucao2);

    grdData = new TbzDBGrid(Corpo);
    grdData->setObjectName(QStringLiteral("grdData"));
    grdData->SetAllowSort(false);
    grdData->setSelectionMode(QAbstractItemView::SingleSelection);
    corpo->addWidget(grdData, 1);

    auto* rodape = new QHBoxLayout;
    btnPrimeiro = BotaoNavegador(Corpo, "btnPrimeiro", QStyle::SP_MediaSkipBackward);
    btnAnterior = BotaoNavegador(Corpo, "btnAnterior", QStyle::SP_MediaSeekBackward);
    btnProximo = BotaoNavegador(Corpo, "btnProximo", QStyle::SP_MediaSeekForward);
    btnUltimo = BotaoNavegador(Corpo, "btnUltimo", QStyle::SP_MediaSkipForward);
    for (QToolButton* b : {btnPrimeiro, btnAnterior, btnProximo, btnUltimo}) rodape->addWidget(b);
    lbMensagem = new QLabel(Corpo);
    lbMensagem->setObjectName(QStringLiteral("lbMensagem"));
    lbMensagem->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    lbMensagem->hide();
    rodape->addWidget(lbMensagem);
    rodape->addStretch();
    btnProcessar = new QPushButton(QStringLiteral("Processar"), Corpo);
    btnProcessar->setObjectName(QStringLiteral("btnProcessar"));
    btnProcessar->setAutoDefault(false);
    rodape->addWidget(btnProcessar);
    corpo->addLayout(rodape);

    cdsData = new TADMemTable(this);
    cdsData->setObjectName(QStringLiteral("cdsData"));
    dsData = new TDataSource(this);
    dsData->setObjectName(QStringLiteral("dsData"));

    connect(edMatricula, &TEditBotao::OnButtonClick, this, [this] { edMatriculaButtonClick(); });
    connect(edMatricula, &TEditBotao::OnExit, this, [this] { edMatriculaExit(edMatricula->SaiuAdiante()); });
    connect(btnProcessar, &QPushButton::clicked, this, [this] { btnProcessarClick(); });
    auto navega = [this](void (TDataSet::*passo)()) {
        if (cdsData->Active() && !cdsData->IsEmpty()) (cdsData->*passo)();
    };
    connect(btnPrimeiro, &QToolButton::clicked, this, [navega] { navega(&TDataSet::First); });
    connect(btnAnterior, &QToolButton::clicked, this, [navega] { navega(&TDataSet::Prior); });
    connect(btnProximo, &QToolButton::clicked, this, [navega] { navega(&TDataSet::Next); });
    connect(btnUltimo, &QToolButton::clicked, this, [navega] { navega(&TDataSet::Last); });
    resize(840, 460);
}

TfCompensarDias::~TfCompensarDias()
{
    if (cdsData->Active()) cdsData->EmptyDataSet();
}

void TfCompensarDias::FormCreate()
{
    TfzFormBar::FormCreate();
    setWindowTitle(QStringLiteral("Compensar Dias"));
    fdm = new TfDAC(this);
    cdsData->Close();
    struct Campo {
        const char* nome;
        TFieldType tipo;
        int tamanho;
        const char* rotulo;
    };
    static const Campo campos[] = {
        {"DATA", ftDate, 0, "Dia"},
        {"DIA_SEMANA", ftString, 7, "Dia Semana"},
        {"OCORRENCIA", ftString, 12, "Ocorrência"},
        {"SITUACAO", ftString, 12, "Situação"},
        {"SALDO_HORAS", ftFloat, 0, "Saldo Horas"},
        {"DT_VENCIMENTO", ftDate, 0, "Dt Vencimento"},
        {"DT_REFERENCIA", ftDate, 0, "Dt Referência"},
        {"COMPENSAR", ftBoolean, 0, "Compensar"},
    };
    for (const Campo& c : campos) {
        TField* f = cdsData->AddField(QLatin1String(c.nome), c.tipo, c.tamanho);
        f->DisplayLabel = QString::fromUtf8(c.rotulo);
        if (c.tipo == ftDate) f->DisplayFormat = QStringLiteral("dd/MM/yyyy");
    }
    cdsData->FieldByName(QStringLiteral("SALDO_HORAS"))->DisplayFormat = QStringLiteral("#,##0.00");
    cdsData->CreateDataSet();
    TravaColunas(true);
    dsData->SetDataSet(cdsData);
    dsData->Modelo()->Editavel = true;
    dsData->LigaGrade(grdData);
}

void TfCompensarDias::FormShow()
{
    TfzFormBar::FormShow();
    edMatriculaExit();
}

// ---------------------------------------------------------------- employee

void TfCompensarDias::edMatriculaButtonClick()
{
    const TRespostaPesquisa r = ExibePesquisa(TfzForm::Cria<TfPesquisarEmpregado>());
    if (r.Escolheu()) edMatricula->setText(r.Chave);
    if (r.LastKey != 27) edMatricula->FocaProximo();
}

void TfCompensarDias::edMatriculaExit(bool adiante)
{
    const QString matricula = edMatricula->text().trimmed();
    if (matricula.isEmpty()) {
        edNoEmpregado->clear();
        return;
    }
    edNoEmpregado->setText(EhInteiro(matricula) ? fdm->RecuperaEmpregado(matricula, QStringLiteral("NOME"), kDefault)
                                                : QString());
    if (edNoEmpregado->text().isEmpty()) {
        // The days of the employee shown before must not be written for this number.
        LimpaEmpregado();
        ExibeMensagem(QStringLiteral("Empregado \"%s\" não registrado!"), {matricula});
        edMatricula->setFocus();
        return;
    }
    RecuperaBancoHoras(adiante);
}

void TfCompensarDias::LimpaEmpregado()
{
    if (cdsData->Active()) cdsData->EmptyDataSet();
    edDtAdmissao->clear();
    edDtRescisao->clear();
}

// Only the tick is the user's: every other column is the bank row as read, and a
// changed date would make the write insert a day that was never in the bank.
void TfCompensarDias::TravaColunas(bool travadas)
{
    for (int i = 0; i < cdsData->FieldCount(); ++i)
        if (cdsData->Fields(i)->DataType() != ftBoolean) cdsData->Fields(i)->ReadOnly = travadas;
}

void TfCompensarDias::RecuperaBancoHoras(bool foca)
{
    const QString matricula = edMatricula->text().trimmed();
    cdsData->EmptyDataSet();
    edDtAdmissao->setText(fdm->RecuperaDtAdmissao(matricula, kDefault));
    edDtRescisao->setText(fdm->RecuperaDtRescisao(matricula, kDefault));
    auto data = [](TDateTime d) { return d == 0 ? QVariant() : QVariant(d); };
    const QList<TLinhaBancoHorasEmpregado> linhas = LeBancoHorasEmpregado(*fdm, matricula);
    cdsData->DisableControls();
    TravaColunas(false);
    try {
        for (const TLinhaBancoHorasEmpregado& l : linhas)
            cdsData->AppendRecord({l.Data, l.DiaSemana, l.Ocorrencia, l.Situacao, l.SaldoHoras,
                                   data(l.DtVencimento), data(l.DtReferencia), QVariant()});
    } catch (...) {
        TravaColunas(true);
        cdsData->EnableControls();
        throw;
    }
    TravaColunas(true);
    cdsData->EnableControls();
    cdsData->First();
    // On to the days along the keyboard's way; a click elsewhere keeps its field.
    if (foca && grdData->isVisible() && grdData->isEnabled()) grdData->setFocus();
}

// ---------------------------------------------------------------- compensation

void TfCompensarDias::btnProcessarClick()
{
    if (!DataValidate(edMatricula)) return;
    // A number the exit refused, as this click left it, was said there: once.
    if (edNoEmpregado->text().isEmpty()) return;
    if (!edDtRescisao->text().trimmed().isEmpty()) {
        lbMensagem->setText(QStringLiteral("Contrato rescindido! Operação não permitida!"));
        lbMensagem->show();
        return;
    }
    TDateTime referencia = 0;
    const QString texto = edDtReferencia->text().trimmed();
    // A date that does not read was already said by the edit: nothing is written.
    if (!texto.isEmpty() && !TryStrToDate(texto, referencia)) {
        edDtReferencia->setFocus();
        return;
    }
    QList<TDateTime> dias;
    cdsData->CheckBrowseMode();
    const TBookmark marca = cdsData->GetBookmark();
    cdsData->DisableControls();
    for (cdsData->First(); !cdsData->Eof(); cdsData->Next()) {
        const TField* f = cdsData->FieldByName(QStringLiteral("COMPENSAR"));
        if (!f->IsNull() && f->AsBoolean()) dias << cdsData->FieldByName(QStringLiteral("DATA"))->AsDateTime();
    }
    if (marca && cdsData->BookmarkValid(marca)) cdsData->GotoBookmark(marca);
    cdsData->EnableControls();
    if (dias.isEmpty()) {
        ExibeMensagem(QStringLiteral("Nenhum dia marcado na coluna \"Compensar\"! Nada foi gravado."), {});
        return;
    }
    CompensaDiasBancoHoras(*fdm, edMatricula->text().trimmed(), dias, referencia);
    RecuperaBancoHoras(true);
    // What was written, said once it is.
    const int n = int(dias.size());
    const QString quantos = n == 1 ? QStringLiteral("1 dia") : QStringLiteral("%1 dias").arg(n);
    const QString feito =
        referencia != 0
            ? quantos + (n == 1 ? QStringLiteral(" compensado") : QStringLiteral(" compensados")) +
                  QStringLiteral(" na data de referência %1.").arg(DateToStr(referencia))
            : QStringLiteral("Compensação anulada: ") + quantos +
                  (n == 1 ? QStringLiteral(" voltou a ficar pendente.") : QStringLiteral(" voltaram a ficar pendentes."));
    ExibeDialogo(feito, plat::TipoDialogo::Informacao, plat::mbOK, 0, plat::mrOk);
}
