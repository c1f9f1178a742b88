#include "timekeeping/janelas/uadministrarbancohoras.h"
#include "timekeeping/bancohoras/administracaobancohoras.h"
#include "timekeeping/janelas/ucompensardias.h"
#include "registers/janelas/controlesjanela.h"
#include "registers/janelas/editbotao.h"
#include "registers/janelas/listacadastro.h"
#include "shell/controles/bsedit.h"
#include "shell/controles/bzdbgrid.h"
#include "shell/controles/dbcontroles.h"
#include "shell/controles/propriedades.h"
#include "shell/principal/registrojanelas.h"
#include "core/base/dialogos.h"
#include "core/base/global.h"
#include "core/base/numeros.h"
#include "core/dac/udac.h"
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <memory>

namespace {

const QString kChaveFiltro = QStringLiteral("Ativos");

const std::pair<const char*, const char*> kRotulos[] = {
    {"MATRICULA", "Matrícula"},
    {"DATA", "Data Hora Extra"},
    {"DIA_SEMANA", "Dia Semana"},
    {"OCORRENCIA", "Ocorrência"},
    {"SALDO_HORAS_1", "Saldo Horas 1"},
    {"SALDO_HORAS_2", "Saldo Horas 2"},
    {"HE_DIURNAS", "Qtd Horas Diurnas"},
    {"HE_NOTURNAS", "Qtd Horas Noturnas"},
    {"HE_DIURNAS_DOBRADAS", "Qtd Horas Diurnas Dobradas"},
    {"HE_NOTURNAS_DOBRADAS", "Qtd Horas Noturnas Dobradas"},
    {"PC_HO_NORMAL", "% Hora Normal"},
    {"PC_HO_DOBRADA", "% Hora Dobrada"},
    {"PC_HO_NOTURNA", "% Hora Noturna"},
    {"SITUACAO", "Situação"},
    {"DT_VENCIMENTO", "Data Vencimento"},
    {"DT_REFERENCIA", "Data Referência"},
    {"NO_EMPREGADO", "Empregado"},
};

// The list shows only these; the detail tab shows every column.
const char* const kColunasLista[] = {"MATRICULA", "DATA", "DIA_SEMANA", "OCORRENCIA", "SITUACAO", "NO_EMPREGADO"};

} // namespace

TfAdministrarBancoHoras::TfAdministrarBancoHoras(QWidget* parent) : TfzPesquisa(parent)
{
    setObjectName(QStringLiteral("fAdministrarBancoHoras"));
    FormStyle = fsMDIChild;
    HelpContext = 525;

    // ---- filters
    auto* filtros = new QVBoxLayout(tabFiltros);
    filtros->setContentsMargins(6, 4, 6, 4);
    chkApenasAtivos = new QCheckBox(QStringLiteral("Exibir apenas empregados ativos"), tabFiltros);
    chkApenasAtivos->setObjectName(QStringLiteral("chkApenasAtivos"));
    filtros->addWidget(chkApenasAtivos);
    auto* linhaData = new QHBoxLayout;
    auto* rotuloData = new QLabel(QStringLiteral("Exibir registros a partir de"), tabFiltros);
    edDataF = new TbsEdit(tabFiltros);
    edDataF->setObjectName(QStringLiteral("edDataF"));
    edDataF->SetEditType(TbsEdit::etDate);
    edDataF->setMaximumWidth(110);
    rotuloData->setBuddy(edDataF);
    linhaData->addWidget(rotuloData);
    linhaData->addWidget(edDataF);
    linhaData->addStretch();
    filtros->addLayout(linhaData);
    filtros->addStretch();
    connect(chkApenasAtivos, &QCheckBox::clicked, this, [this] { chkApenasAtivosClick(); });
    connect(edDataF, &TbsEdit::OnExit, this, [this] { edDataFExit(); });

    // ---- actions
    btnCompensar = AdicionaBotaoBarra(RzToolbarActions, QStringLiteral("btnCompensar"),
                                      QStringLiteral("Compensar Dias"), 5);
    btnExcluirOcorrencia = AdicionaBotaoBarra(RzToolbarActions, QStringLiteral("btnExcluirOcorrencia"),
                                              QStringLiteral("Excluir Ocorrência"), 4);
    connect(btnCompensar, &QToolButton::clicked, this, [this] { btnCompensarClick(); });
    connect(btnExcluirOcorrencia, &QToolButton::clicked, this, [this] { btnExcluirOcorrenciaClick(); });

    // ---- detail: every column, read-only
    pnlDetalhe = new QWidget(tabRegistro);
    pnlDetalhe->setObjectName(QStringLiteral("pnlDetalhe"));
    prvGrade = new QGridLayout(pnlDetalhe);
    Le("edMatricula", "MATRICULA", QStringLiteral("Matrícula"), 0, 0, 0);
    Le("edNoEmpregado", "NO_EMPREGADO", QString(), -1, 0, 2);
    Le("edData", "DATA", QStringLiteral("Data Hora Extra"), -1, 1, 0);
    Le("edDiaSemana", "DIA_SEMANA", QString(), -1, 1, 2);
    Le("edOcorrencia", "OCORRENCIA", QStringLiteral("Ocorrência"), -1, 2, 0);
    Le("edSaldoHoras1", "SALDO_HORAS_1", QStringLiteral("Saldo Horas 1"), 2, 3, 0);
    Le("edSaldoHoras2", "SALDO_HORAS_2", QStringLiteral("Saldo Horas 2"), 2, 3, 2);
    Le("edHeDiurnas", "HE_DIURNAS", QStringLiteral("Qtd Horas Diurnas"), 2, 4, 0);
    Le("edHeNoturnas", "HE_NOTURNAS", QStringLiteral("Qtd Horas Noturnas"), 2, 4, 2);
    Le("edHeDiurnasDobradas", "HE_DIURNAS_DOBRADAS", QStringLiteral("Qtd Horas Diurnas Dobradas"), 2, 5, 0);
    Le("edHeNoturnasDobradas", "HE_NOTURNAS_DOBRADAS", QStringLiteral("Qtd Horas Noturnas Dobradas"), 2, 5, 2);
    Le("edPcHoNormal", "PC_HO_NORMAL", QStringLiteral("% Hora Normal"), 2, 6, 0);
    Le("edPcHoDobrada", "PC_HO_DOBRADA", QStringLiteral("% Hora Dobrada"), 2, 6, 2);
    Le("edPcHoNoturna", "PC_HO_NOTURNA", QStringLiteral("% Hora Noturna"), 2, 7, 0);
    Le("edSituacao", "SITUACAO", QStringLiteral("Situação"), -1, 8, 0);
    Le("edDtVencimento", "DT_VENCIMENTO", QStringLiteral("Data Vencimento"), -1, 9, 0);
    Le("edDtReferencia", "DT_REFERENCIA", QStringLiteral("Data Referência"), -1, 9, 2);
    prvGrade->setColumnStretch(1, 1);
    prvGrade->setColumnStretch(3, 1);
    LayoutRegistro->addWidget(pnlDetalhe);
    LayoutRegistro->addStretch();

    resize(760, 480);
}

// A read-only edit bound to the row: `casas` decimals for a number, -1 a text.
void TfAdministrarBancoHoras::Le(const char* nome, const char* campo, const QString& rotulo, int casas, int linha,
                                 int coluna, int largura)
{
    auto* e = new TbsEdit(pnlDetalhe);
    e->setObjectName(QString::fromLatin1(nome));
    if (casas > 0) {
        e->SetEditType(TbsEdit::etFloat);
        e->SetEditPrecision(casas);
        e->SetEditAlign(TbsEdit::eaRight);
    }
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::ClickFocus);
    dtsGrid->Vincula(e, QString::fromLatin1(campo));
    if (!rotulo.isEmpty()) {
        auto* l = new QLabel(rotulo, pnlDetalhe);
        l->setBuddy(e);
        prvGrade->addWidget(l, linha, coluna);
    }
    prvGrade->addWidget(e, linha, coluna + 1, 1, largura);
}

// ---------------------------------------------------------------- life cycle

void TfAdministrarBancoHoras::FormCreate()
{
    TfzPesquisa::FormCreate();
    setWindowTitle(QStringLiteral("Administrar Banco de Horas"));
    lbField->clear();
    fdm = new TfDAC(this);
    TADQuery* q = fdm->DSBancoHoras;
    for (const auto& [campo, rotulo] : kRotulos)
        q->DefinicaoCampo(QString::fromLatin1(campo)).DisplayLabel = QString::fromUtf8(rotulo);
    for (const char* campo : {"SALDO_HORAS_1", "SALDO_HORAS_2", "HE_DIURNAS", "HE_NOTURNAS", "HE_DIURNAS_DOBRADAS",
                              "HE_NOTURNAS_DOBRADAS", "PC_HO_NORMAL", "PC_HO_DOBRADA", "PC_HO_NOTURNA",
                              "DT_VENCIMENTO", "DT_REFERENCIA", "ST_EMPREGADO"})
        q->DefinicaoCampo(QString::fromLatin1(campo)).Visible = false;
    SetDataSet(q);
    DBGrid->SetReadOnly(true);
}

void TfAdministrarBancoHoras::FormActivate()
{
    TADQuery* q = DataSet();
    if (!NoActivate() && !(q && (q->State() == dsEdit || q->State() == dsInsert))) {
        if (QueryText().isEmpty())
            SetQueryText(fdm->GetSelectText(QStringLiteral("DSBancoHoras")) + QStringLiteral("\r\n") +
                         QStringLiteral(" where A.MATRICULA is not null "));
        SetFilterText(QString());
        SetOrderText(QStringLiteral(" order by A.MATRICULA, A.DATA "));
        TfzPesquisa::FormActivate();
        btnRefreshClick();
    } else {
        TfzPesquisa::FormActivate();
    }
    SetNoActivate(false);
}

void TfAdministrarBancoHoras::FormClose(TCloseAction& Action)
{
    TfzPesquisa::FormClose(Action);
    Action = caFree;
}

void TfAdministrarBancoHoras::DBGridDblClick() {}

void TfAdministrarBancoHoras::btnRefreshClick()
{
    TfzPesquisa::btnRefreshClick();
    DefineUxPreferences();
    const bool marcado = LeFiltroAtivos(objectName(), kChaveFiltro);
    chkApenasAtivos->setChecked(marcado);
    QString filtro = marcado ? QStringLiteral(" and B.SITUACAO = 'A' ") : QString();
    TDateTime data = 0;
    const QString texto = edDataF->text().trimmed();
    if (!texto.isEmpty() && TryStrToDate(texto, data))
        filtro += QStringLiteral(" and A.DATA >= ") + DataSQL(data) + u' ';
    SetFilterText(filtro);
    OpenQuery();
}

void TfAdministrarBancoHoras::chkApenasAtivosClick()
{
    DefineUxPreferences();
    GravaFiltroAtivos(objectName(), kChaveFiltro, chkApenasAtivos->isChecked());
    SetNoActivate(false);
    FormActivate();
}

void TfAdministrarBancoHoras::edDataFExit()
{
    SetNoActivate(false);
    FormActivate();
}

// ---------------------------------------------------------------- actions

void TfAdministrarBancoHoras::btnCompensarClick()
{
    TADQuery* q = DataSet();
    if (!q || !q->Active() || q->IsEmpty()) {
        ExibeMensagem(QStringLiteral("Não há dias no banco de horas da lista para compensar!"), {});
        return;
    }
    const QString matricula = q->FieldByName(QStringLiteral("MATRICULA"))->AsString();
    // The list is read again however the dialog ends, an error included.
    try {
        std::unique_ptr<TfCompensarDias> f(TfzForm::Cria<TfCompensarDias>());
        f->edMatricula->setText(matricula);
        ExibeModal(f.get());
    } catch (...) {
        ReleLista(true);
        throw;
    }
    ReleLista(true);
}

void TfAdministrarBancoHoras::btnExcluirOcorrenciaClick()
{
    TADQuery* q = DataSet();
    if (!q || !q->Active() || q->IsEmpty()) return;
    if (!Confirma(QStringLiteral("Eliminar a ocorrência selecionada?"), QStringLiteral("Yes"))) return;
    const QString matricula = q->FieldByName(QStringLiteral("MATRICULA"))->AsString();
    const TDateTime data = q->FieldByName(QStringLiteral("DATA"))->AsDateTime();
    try {
        ExcluiOcorrenciaBancoHoras(*fdm, matricula, data);
    } catch (...) {
        ReleLista(false);
        throw;
    }
    ReleLista(false);
}

void TfAdministrarBancoHoras::ReleLista(bool aposDialogo)
{
    if (aposDialogo && HelpContext != 0) HelpContextPadrao = HelpContext;
    SetNoActivate(false);
    FormActivate();
}
