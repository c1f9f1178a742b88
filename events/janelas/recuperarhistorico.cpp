#include "events/janelas/recuperarhistorico.h"
#include "registers/janelas/editbotao.h"
#include "registers/pesquisas/pesquisarempregado.h"
#include "core/dados/dataset.h"
#include "core/base/dialogos.h"
#include "core/base/numeros.h"
#include "core/dac/udac.h"
#include "platform/excecao.h"
#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

namespace {
const QString kDefault = QStringLiteral("Default");
const QString kNaoRegistrado = QStringLiteral("Empregado \"%s\" não registrado!");
} // namespace

TfRecuperarHistorico::TfRecuperarHistorico(TGuiaHistorico guia, QWidget* dono) : TfzFormBar(dono), prvGuia(guia)
{
    FormStyle = fsNormal;
    BorderStyle = bsDialog;
    RzToolBar->hide();

    auto* layout = new QVBoxLayout(Corpo);
    auto* grade = new QGridLayout;
    auto* rotulo = new QLabel(QStringLiteral("Empregado"), Corpo);
    edMatricula = new TEditBotao(Corpo);
    edMatricula->setObjectName(QStringLiteral("edMatricula"));
    edMatricula->setMaximumWidth(110);
    rotulo->setBuddy(edMatricula);
    grade->addWidget(rotulo, 0, 0);
    grade->addWidget(edMatricula, 0, 1);
    grade->addWidget(new QLabel(QStringLiteral("<--  Deixe em branco para considerar todos os empregados"), Corpo), 0, 2);
    edNoEmpregado = new QLineEdit(Corpo);
    edNoEmpregado->setObjectName(QStringLiteral("edNoEmpregado"));
    edNoEmpregado->setReadOnly(true);
    edNoEmpregado->setFocusPolicy(Qt::NoFocus);
    grade->addWidget(edNoEmpregado, 1, 1, 1, 2);
    grade->setColumnStretch(2, 1);
    layout->addLayout(grade);

    auto caixa = [this, layout](const char* nome, const QString& texto, bool marcada) {
        auto* c = new QCheckBox(texto, Corpo);
        c->setObjectName(QString::fromLatin1(nome));
        c->setChecked(marcada);
        layout->addWidget(c);
        return c;
    };
    chkSalario = caixa("chkSalario", QStringLiteral("Salários"), true);
    if (prvGuia == TGuiaHistorico::DARF) chkFerias = caixa("chkFerias", QStringLiteral("Férias"), false);
    chkDecimo = caixa("chkDecimo", QStringLiteral("Décimo Terceiro"), true);
    chkRescisao = caixa("chkRescisao", QStringLiteral("Rescisão"), false);
    chkConsiderarRescindidos =
        caixa("chkConsiderarRescindidos", QStringLiteral("Considerar Contratos Rescindidos"), false);
    MemoLog = new QPlainTextEdit(Corpo);
    MemoLog->setObjectName(QStringLiteral("MemoLog"));
    MemoLog->setReadOnly(true);
    layout->addWidget(MemoLog, 1);
    btnRecuperar = new QPushButton(QStringLiteral("Recuperar"), Corpo);
    btnRecuperar->setObjectName(QStringLiteral("btnRecuperar"));
    btnRecuperar->setAutoDefault(false);
    layout->addWidget(btnRecuperar, 0, Qt::AlignRight);

    connect(edMatricula, &TEditBotao::OnButtonClick, this, [this] { edMatriculaButtonClick(); });
    connect(edMatricula, &TEditBotao::OnExit, this, [this] { edMatriculaExit(); });
    connect(btnRecuperar, &QPushButton::clicked, this, [this] { btnRecuperarClick(); });
    resize(560, 460);
}

void TfRecuperarHistorico::FormCreate()
{
    TfzFormBar::FormCreate();
    setWindowTitle(prvGuia == TGuiaHistorico::GPS ? QStringLiteral("Recuperar Histórico GPS")
                                                  : QStringLiteral("Recuperar Histórico DARF"));
    fdm = new TfDAC(this);
}

TfRecuperarHistoricoGPS::TfRecuperarHistoricoGPS(QWidget* dono) : TfRecuperarHistorico(TGuiaHistorico::GPS, dono)
{
    setObjectName(QStringLiteral("fRecuperarHistoricoGPS"));
    HelpContext = 420;
}

TfRecuperarHistoricoDARF::TfRecuperarHistoricoDARF(QWidget* dono) : TfRecuperarHistorico(TGuiaHistorico::DARF, dono)
{
    setObjectName(QStringLiteral("fRecuperarHistoricoDARF"));
    HelpContext = 480;
}

void TfRecuperarHistorico::Registra(const QString& linha)
{
    MemoLog->appendPlainText(linha);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

QString TfRecuperarHistorico::MunicipioEmpregado(const QString& matricula)
{
    const QString empregador = fdm->RecuperaEmpregado(matricula, QStringLiteral("ID_EMPREGADOR"), kDefault);
    return fdm->RecuperaParametroEmpregador(empregador, QStringLiteral("ID_MUNICIPIO"), kDefault).trimmed();
}

void TfRecuperarHistorico::edMatriculaButtonClick()
{
    auto* p = TfzForm::Cria<TfPesquisarEmpregado>();
    p->AddWhere = chkConsiderarRescindidos->isChecked()
                      ? QStringLiteral(" and (A.DT_DEMISSAO is null or A.DT_DEMISSAO is not null)")
                      : QStringLiteral(" and A.DT_DEMISSAO is null");
    const TRespostaPesquisa r = ExibePesquisa(p);
    if (r.Escolheu()) edMatricula->setText(r.Chave);
    if (r.LastKey != 27) edMatricula->FocaProximo();
}

bool TfRecuperarHistorico::edMatriculaExit()
{
    const QString matricula = edMatricula->text().trimmed();
    if (matricula.isEmpty()) {
        edNoEmpregado->clear();
        return true;
    }
    // Only a number reaches the look-ups; anything else is no employee.
    const bool numero = EhInteiro(matricula);
    if (numero && !fdm->RecuperaEmpregado(matricula, QStringLiteral("DT_DEMISSAO"), kDefault).isEmpty() &&
        !chkConsiderarRescindidos->isChecked()) {
        ExibeMensagem(QStringLiteral("Empregado \"%s\" com contrato rescindido!"), {matricula});
        edMatricula->clear();
        edMatricula->setFocus();
        return false;
    }
    edNoEmpregado->setText(numero ? fdm->RecuperaEmpregado(matricula, QStringLiteral("NOME"), kDefault) : QString());
    if (edNoEmpregado->text().isEmpty()) {
        ExibeMensagem(kNaoRegistrado, {matricula});
        if (prvGuia == TGuiaHistorico::GPS) edMatricula->clear();
        edMatricula->setFocus();
        return false;
    }
    prvMunicipio = MunicipioEmpregado(matricula);
    return true;
}

void TfRecuperarHistorico::btnRecuperarClick()
{
    TOpcoesHistorico o;
    o.Guia = prvGuia;
    if (chkSalario->isChecked()) o.Especies << 1;
    if (chkFerias && chkFerias->isChecked()) o.Especies << 2;
    if (chkDecimo->isChecked()) o.Especies << 3;
    if (chkRescisao->isChecked()) o.Especies << 4;
    if (o.Especies.isEmpty()) {
        plat::seam().Mensagem({plat::TipoDialogo::Personalizado, {},
                               QStringLiteral("Assinale pelo menos uma opção de recuperação: \r"
                                              "Salário, Férias, Décimo Terceiro ou Rescisão"),
                               plat::mbOK, plat::mbOK});
        return;
    }
    const QString matricula = edMatricula->text().trimmed();
    // A typed text that is no employee's number stops before anything is deleted.
    if (!matricula.isEmpty() && !EhInteiro(matricula)) {
        ExibeMensagem(kNaoRegistrado, {matricula});
        edMatricula->setFocus();
        return;
    }
    MemoLog->clear();
    QString condicao = chkConsiderarRescindidos->isChecked()
                           ? QStringLiteral(" and (DT_DEMISSAO is null or DT_DEMISSAO is not null)")
                           : QStringLiteral(" and DT_DEMISSAO is null");
    if (!matricula.isEmpty()) condicao += QStringLiteral(" and MATRICULA = ") + ChaveSQL(matricula);
    std::unique_ptr<TADQuery> empregados = fdm->GetSelectDataSet(
        QStringLiteral(" select MATRICULA, NOME from EMPREGADO where MATRICULA is not null ") + condicao +
            QStringLiteral(" order by MATRICULA "),
        kDefault);
    QList<QPair<QString, QString>> lista;
    for (empregados->First(); !empregados->Eof(); empregados->Next())
        lista.append({empregados->Fields(0)->AsString(), empregados->Fields(1)->AsString()});
    empregados.reset();
    // Rows the user paid or charged that would go or change are named first.
    QStringList alteradas;
    for (const auto& [m, nome] : lista) alteradas << GuiasRegistradasAlteradas(*fdm, o, m, nome);
    if (!alteradas.isEmpty() && !Confirma(PerguntaGuiasRegistradasAlteradas(alteradas), QStringLiteral("No"))) {
        Registra(QStringLiteral("Recuperação cancelada: nada foi alterado."));
        return;
    }
    for (const auto& [m, nome] : lista) {
        prvMunicipio = MunicipioEmpregado(m);
        o.Municipio = prvMunicipio;
        RecuperaHistoricoEmpregado(*fdm, o, m, nome, [this](const QString& l) { Registra(l); });
    }
}
