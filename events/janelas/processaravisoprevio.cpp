#include "events/janelas/processaravisoprevio.h"
#include "events/avisoprevio.h"
#include "registers/janelas/controlesjanela.h"
#include "registers/janelas/editbotao.h"
#include "registers/relatorios.h"
#include "shell/controles/bsedit.h"
#include "shell/controles/dbcontroles.h"
#include "shell/controles/propriedades.h"
#include "shell/principal/registrojanelas.h"
#include "core/base/datas.h"
#include "core/dados/dataset.h"
#include "core/base/global.h"
#include "core/base/numeros.h"
#include "core/base/textos.h"
#include <QApplication>
#include <QComboBox>
#include <QPointer>
#include <QTimer>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QToolButton>
#include <cmath>
#include <memory>

namespace {

const QString kDefault = QStringLiteral("Default");

TDefinicaoEvento DefinicaoAviso()
{
    TDefinicaoEvento d;
    d.Nome = QStringLiteral("fProcessarAvisoPrevio");
    d.Titulo = QStringLiteral("Processar Aviso Prévio");
    d.ContextoAjuda = 380;
    d.Consulta = QStringLiteral("DSAvisoPrevio");
    d.Query = &TfDAC::DSAvisoPrevio;
    d.Tabela = QStringLiteral("AVISO_PREVIO");
    d.Ordem = QStringLiteral(" order by A.MATRICULA ");
    d.Botao = TDefinicaoEvento::Saida::Relatorio;
    return d;
}

// The one reason each initiative accepts.
QString MotivoDa(const QString& iniciativa)
{
    const QString i = iniciativa.trimmed().toUpper();
    if (i == QLatin1String("EMPREGADOR")) return QStringLiteral("Sem justa causa");
    if (i == QLatin1String("EMPREGADO")) return QStringLiteral("A pedido");
    if (i == QLatin1String("AMBOS")) return QStringLiteral("Acordo entre as partes");
    return {};
}

} // namespace

TfProcessarAvisoPrevio::TfProcessarAvisoPrevio(QWidget* parent) : TfRegistroEvento(DefinicaoAviso(), parent)
{
    auto combo = [this](const char* nome, const char* campo, const QString& rotulo, const QStringList& itens,
                        bool editavel) {
        auto* c = new QComboBox(pnlRegistro);
        c->setObjectName(QString::fromLatin1(nome));
        c->setEditable(editavel);
        c->addItems(itens);
        c->setCurrentIndex(-1);
        c->setMinimumContentsLength(24);
        DefineTag(c, -1);
        DefineHint(c, rotulo + QStringLiteral(";OBRIGATÓRIO"));
        dtsGrid->Vincula(c, QString::fromLatin1(campo));
        PosicionaControle(c, rotulo);
        return c;
    };
    auto leitura = [this](TbsEdit* e) {
        SomenteLeitura(e);
        e->setMaximumWidth(110);
        return e;
    };
    edDtAdmissao = leitura(CriaData("edDtAdmissao", "DT_ADMISSAO", QStringLiteral("Data Admissão")));
    edIniciativa = combo("edIniciativa", "INICIATIVA", QStringLiteral("Iniciativa"),
                         {QStringLiteral("Empregador"), QStringLiteral("Empregado"), QStringLiteral("Ambos")}, true);
    edMotivo = combo("edMotivo", "MOTIVO", QStringLiteral("Motivo"), {}, false);
    edTipo = combo("edTipo", "TIPO", QStringLiteral("Tipo"), {QStringLiteral("Trabalhado"), QStringLiteral("Indenizado")},
                   false);
    edDtInicio = CriaData("edDtInicio", "DT_INICIO", QStringLiteral("Data Início Aviso"), -1);
    edDtInicio->setMaximumWidth(110);
    PosicionaAoLado(CriaBotaoCalendario(pnlRegistro, edDtInicio, [this](const QDate& d) {
        if (!Editando()) return;
        edDtInicio->setText(d.toString(QStringLiteral("dd/MM/yyyy")));
        Campo(QStringLiteral("DT_INICIO"))->SetAsDateTime(DeQDate(d));
        edDtInicioExit();
    }));
    edQtDiasAviso = leitura(CriaInteiro("edQtDiasAviso", "QT_DIAS_AVISO", QStringLiteral("Quantidade Dias Aviso")));
    edDtFim = leitura(CriaData("edDtFim", "DT_FIM", QStringLiteral("Data Fim Aviso")));
    edQtDiasCumpridos = CriaInteiro("edQtDiasCumpridos", "QT_DIAS_CUMPRIDOS",
                                    QStringLiteral("Qtd de dias a serem cumpridos"));
    edQtDiasCumpridos->setMaximumWidth(110);
    edQtDiasIndenizados =
        leitura(CriaInteiro("edQtDiasIndenizados", "QT_DIAS_INDENIZADOS", QStringLiteral("Qtd de dias a serem indenizados")));
    edDtFimAjustada = leitura(CriaData("edDtFimAjustada", "DT_FIM_AJUSTADA", QStringLiteral("Data Fim Ajustada")));
    edTempoServico = leitura(CriaInteiro("edTempoServico", "TEMPO_SERVICO", QStringLiteral("Tempo Serviço")));
    edDtPagamento = CriaData("edDtPagamento", "DT_PAGAMENTO", QStringLiteral("Data Sugerida Pagamento"));
    edDtPagamento->setMaximumWidth(110);
    edLocalData = CriaTexto("edLocalData", "LOCAL_DATA", QStringLiteral("Local e Data"));
    edLocalData->setMaxLength(70);
    // Kept with the row for the letter; not shown.
    edQtDiasCorridos = new TbsEdit(pnlRegistro);
    edQtDiasCorridos->setObjectName(QStringLiteral("edQtDiasCorridos"));
    edQtDiasCorridos->SetEditType(TbsEdit::etInteger);
    edQtDiasCorridos->hide();
    dtsGrid->Vincula(edQtDiasCorridos, QStringLiteral("QT_DIAS_CORRIDOS"));
    TravaCumpridos(true);
    edFocoAlteracao = edIniciativa;

    connect(edIniciativa, &QComboBox::activated, this, [this] { edIniciativaExit(); });
    // Enter goes on to the reason; a click elsewhere leaves the focus there.
    connect(edIniciativa->lineEdit(), &QLineEdit::editingFinished, this,
            [this] { edIniciativaExit(edIniciativa->hasFocus()); });
    connect(edTipo, &QComboBox::activated, this, [this] { edTipoChange(); });
    connect(edDtInicio, &TbsEdit::OnExit, this, [this] {
        edDtInicioExit();
        // The Tab key chose its next field before the start opened the days to serve:
        // once the move is over, they are the next field.
        if (!edDtInicio->SaiuAdiante()) return;
        QTimer::singleShot(0, this, [this, depois = QPointer<QWidget>(QApplication::focusWidget())] {
            if (!Editando() || edQtDiasCumpridos->isReadOnly() || QApplication::focusWidget() != depois) return;
            edQtDiasCumpridos->setFocus(Qt::TabFocusReason);
            edQtDiasCumpridos->selectAll();
        });
    });
    connect(edQtDiasCumpridos, &TbsEdit::OnExit, this, [this] { edQtDiasCumpridosExit(); });
}

void TfProcessarAvisoPrevio::FormCreate()
{
    TfRegistroEvento::FormCreate();
    DefineRotulos({{"DT_ADMISSAO", "Data Admissão"},
                   {"INICIATIVA", "Iniciativa"},
                   {"MOTIVO", "Motivo"},
                   {"TIPO", "Tipo"},
                   {"DT_INICIO", "Data Início Aviso"},
                   {"QT_DIAS_AVISO", "Quantidade Dias Aviso"},
                   {"DT_FIM", "Data Fim Aviso"},
                   {"QT_DIAS_CUMPRIDOS", "Qtd de dias a serem cumpridos"},
                   {"QT_DIAS_INDENIZADOS", "Qtd de dias a serem indenizados"},
                   {"DT_FIM_AJUSTADA", "Data Fim Ajustada"},
                   {"TEMPO_SERVICO", "Tempo Serviço"},
                   {"DT_PAGAMENTO", "Data Sugerida Pagamento"},
                   {"LOCAL_DATA", "Local e Data"}});
    OcultaColunas({"QT_DIAS_CORRIDOS"});
}

TDateTime TfProcessarAvisoPrevio::DataCampo(const char* campo) const
{
    const TField* f = Campo(QString::fromLatin1(campo));
    return f->IsNull() ? 0.0 : std::floor(f->AsDateTime());
}

void TfProcessarAvisoPrevio::TravaCumpridos(bool travar)
{
    edQtDiasCumpridos->setReadOnly(travar);
    edQtDiasCumpridos->setFocusPolicy(travar ? Qt::NoFocus : Qt::StrongFocus);
    edQtDiasCumpridos->setStyleSheet(travar ? QStringLiteral("background-color: #f0f0f0;") : QString());
    // Required only while it is open for typing: locked, it holds a computed number,
    // 0 for a resignation paid in lieu.
    DefineTag(edQtDiasCumpridos, travar ? 0 : -1);
    DefineHint(edQtDiasCumpridos,
               travar ? QString() : QStringLiteral("Qtd de dias a serem cumpridos;OBRIGATÓRIO"));
}

QString TfProcessarAvisoPrevio::RecuperaCidadeEmpregador()
{
    prvLocalData.clear();
    const QString matricula = edMatricula->text().trimmed();
    if (!EhInteiro(matricula)) return prvLocalData;
    const QString empregador = fdm->RecuperaEmpregado(matricula, QStringLiteral("ID_EMPREGADOR"), kDefault);
    if (!empregador.trimmed().isEmpty())
        prvLocalData = fdm->RecuperaEmpregador(empregador, QStringLiteral("CIDADE"), kDefault).trimmed();
    return prvLocalData;
}

QString TfProcessarAvisoPrevio::LocalData(TDateTime dia) const
{
    return JuntaPreenchidos({prvLocalData, DataPorExtenso(dia)}, QStringLiteral(", "));
}

void TfProcessarAvisoPrevio::CarregaEmpregado(const QString& matricula)
{
    auto data = [&](const char* coluna) {
        TDateTime d = 0;
        TryStrToDate(fdm->RecuperaEmpregado(matricula, QString::fromLatin1(coluna), kDefault).trimmed(), d);
        return std::floor(d);
    };
    prvDtAdmissao = data("DT_ADMISSAO");
    prvDtFimContrato = data("DT_FIM_CONTRATO");
    prvDtFimProrrogacao = data("DT_FIM_PRORROGACAO");
    if (prvDtFimProrrogacao > 0) prvDtFimContrato = prvDtFimProrrogacao;
    const QString empregador = fdm->RecuperaEmpregado(matricula, QStringLiteral("ID_EMPREGADOR"), kDefault);
    prvMunicipio = fdm->RecuperaParametroEmpregador(empregador, QStringLiteral("ID_MUNICIPIO"), kDefault).trimmed();
}

void TfProcessarAvisoPrevio::PreencheIniciativas()
{
    const QString atual = edIniciativa->currentText();
    edIniciativa->clear();
    edIniciativa->addItems({QStringLiteral("Empregador"), QStringLiteral("Empregado"), QStringLiteral("Ambos")});
    edIniciativa->setCurrentIndex(edIniciativa->findText(atual));
    if (edIniciativa->currentIndex() < 0) edIniciativa->setEditText(atual);
}

void TfProcessarAvisoPrevio::PreencheMotivos(const QString& iniciativa)
{
    const QString motivo = MotivoDa(iniciativa);
    edMotivo->clear();
    if (!motivo.isEmpty()) edMotivo->addItem(motivo);
    edMotivo->setCurrentIndex(motivo.isEmpty() ? -1 : 0);
    if (motivo.isEmpty()) Campo(QStringLiteral("MOTIVO"))->Clear();
    else Campo(QStringLiteral("MOTIVO"))->SetAsString(motivo);
    prvIniciativaMotivo = iniciativa;
}

bool TfProcessarAvisoPrevio::edMatriculaExit()
{
    if (!Editando()) return true;
    const QString matricula = edMatricula->text().trimmed();
    if (matricula.isEmpty()) {
        prvLocalData.clear();
        Campo(QStringLiteral("NO_EMPREGADO"))->Clear();
        return true;
    }
    if (!TfRegistroEvento::edMatriculaExit()) return false;
    RecuperaCidadeEmpregador();
    if (Campo(QStringLiteral("LOCAL_DATA"))->AsString().trimmed().isEmpty())
        Campo(QStringLiteral("LOCAL_DATA"))->SetAsString(prvLocalData);
    CarregaEmpregado(matricula);
    if (prvDtAdmissao > 0) Campo(QStringLiteral("DT_ADMISSAO"))->SetAsDateTime(prvDtAdmissao);
    PreencheIniciativas();
    return true;
}

void TfProcessarAvisoPrevio::DefineValoresPadrao()
{
    Campo(QStringLiteral("INICIATIVA"))->SetAsString(QStringLiteral("Empregador"));
    Campo(QStringLiteral("TIPO"))->SetAsString(QStringLiteral("Trabalhado"));
    PreencheMotivos(QStringLiteral("Empregador"));
    TravaCumpridos(true);
}

void TfProcessarAvisoPrevio::btnIncluirClick()
{
    TfRegistroEvento::btnIncluirClick();
    if (Editando()) edMatricula->setFocus();
}

void TfProcessarAvisoPrevio::btnAlterarClick()
{
    if (edMatricula->text().trimmed().isEmpty()) return;
    CarregaEmpregado(edMatricula->text().trimmed());
    TfRegistroEvento::btnAlterarClick();
    if (!Editando()) return;
    PreencheMotivos(Campo(QStringLiteral("INICIATIVA"))->AsString());
    // A stored indemnified notice has no start: it is its end.
    if (Campo(QStringLiteral("DT_INICIO"))->IsNull() && !Campo(QStringLiteral("DT_FIM"))->IsNull())
        Campo(QStringLiteral("DT_INICIO"))->SetAsDateTime(Campo(QStringLiteral("DT_FIM"))->AsDateTime());
    edIniciativa->setFocus();
}

void TfProcessarAvisoPrevio::edIniciativaExit(bool avanca)
{
    if (!Editando()) return;
    const QString iniciativa = edIniciativa->currentText();
    Campo(QStringLiteral("INICIATIVA"))->SetAsString(iniciativa);
    // Another initiative brings its reason and, in a new notice, the worked type;
    // the combo left with the same one keeps the type chosen after it.
    if (iniciativa != prvIniciativaMotivo) {
        PreencheMotivos(iniciativa);
        if (CurrentOperation == QLatin1String("I"))
            Campo(QStringLiteral("TIPO"))->SetAsString(QStringLiteral("Trabalhado"));
    }
    if (avanca) edMotivo->setFocus();
}

void TfProcessarAvisoPrevio::edTipoChange()
{
    if (!Editando()) return;
    Campo(QStringLiteral("TIPO"))->SetAsString(edTipo->currentText());
    edDtInicioExit();
}

bool TfProcessarAvisoPrevio::Calcula(bool cumpridos)
{
    TDateTime inicio = 0;
    if (!TryStrToDate(edDtInicio->text().trimmed(), inicio)) return false;
    const QString matricula = edMatricula->text().trimmed();
    calculo::TEntradaAvisoPrevio e;
    e.Iniciativa = edIniciativa->currentText();
    e.Tipo = edTipo->currentText();
    e.Inicio = std::floor(inicio);
    e.DiasCumpridos = cumpridos ? edQtDiasCumpridos->text() : QString();
    e.Admissao = prvDtAdmissao;
    e.FimContrato = prvDtFimContrato;
    // The service before the notice runs, as the termination counts it: a worked
    // notice's first day is already one of its own days.
    if (e.Inicio >= prvDtAdmissao && (prvDtFimContrato <= 0 || e.Inicio > prvDtFimContrato) && EhInteiro(matricula))
        e.TempoServico = fdm->CalculaTempoServicoAntesAviso(
            matricula, e.Inicio, e.Tipo.trimmed().toUpper() != QLatin1String("INDENIZADO"), prvDtAdmissao);
    const calculo::TAvisoPrevio r = calculo::CalculaAvisoPrevio(e, [this](TDateTime d) {
        TDateTime v = 0;
        TryStrToDate(fdm->CalculaPrazos(prvMunicipio, d, QStringLiteral("-"), true), v);
        return v;
    });
    using R = calculo::TAvisoPrevio::Recusa;
    if (r.Recusado != R::Nenhuma) {
        Aviso(r.Recusado == R::AntesAdmissao ? QStringLiteral("Data Início Aviso menor que Data Admissão! Verifique.")
                                             : QStringLiteral("Data Início Aviso menor/igual que Data Fim Contrato! Verifique."));
        edDtInicio->setFocus();
        return false;
    }
    auto data = [this](const char* campo, TDateTime d) {
        TField* f = Campo(QString::fromLatin1(campo));
        d > 0 ? f->SetAsDateTime(d) : f->Clear();
    };
    Campo(QStringLiteral("DT_INICIO"))->SetAsDateTime(e.Inicio);
    if (!cumpridos) {
        Campo(QStringLiteral("TEMPO_SERVICO"))->SetAsInteger(e.TempoServico);
        Campo(QStringLiteral("QT_DIAS_AVISO"))->SetAsInteger(r.DiasAviso);
        Campo(QStringLiteral("QT_DIAS_CORRIDOS"))->SetAsInteger(r.DiasCorridos);
        if (r.Calculado) data("DT_FIM", r.Fim);
        TravaCumpridos(!r.CumpridosEditaveis);
        RecuperaCidadeEmpregador();
        Campo(QStringLiteral("LOCAL_DATA"))->SetAsString(LocalData(r.DiaLocalData));
    }
    if (!r.Calculado) {
        Campo(QStringLiteral("QT_DIAS_CUMPRIDOS"))->SetAsInteger(r.DiasCumpridos);
        Campo(QStringLiteral("DT_PAGAMENTO"))->Clear();
        return true;
    }
    // A served notice starts with all its days to serve, complete whatever the user
    // does next; fewer typed there pay the rest in lieu.
    Campo(QStringLiteral("QT_DIAS_CUMPRIDOS"))->SetAsInteger(r.DiasCumpridos);
    Campo(QStringLiteral("QT_DIAS_INDENIZADOS"))->SetAsInteger(r.DiasIndenizados);
    data("DT_FIM_AJUSTADA", r.FimAjustado);
    data("DT_PAGAMENTO", r.Pagamento);
    return true;
}

void TfProcessarAvisoPrevio::edDtInicioExit()
{
    if (!Editando() || edDtInicio->text().trimmed().isEmpty()) return;
    Calcula(false);
}

void TfProcessarAvisoPrevio::edQtDiasCumpridosExit()
{
    if (!Editando() || edDtInicio->text().trimmed().isEmpty()) return;
    Calcula(true);
}

bool TfProcessarAvisoPrevio::VerificaRegistro()
{
    const TDateTime inicio = DataCampo("DT_INICIO");
    if (prvDtFimContrato > 0 && inicio > 0 && inicio <= prvDtFimContrato) {
        Aviso(QStringLiteral("Contrato de experiência em vigor! Não cabe aviso prévio."));
        return false;
    }
    const QString iniciativa = Campo(QStringLiteral("INICIATIVA"))->AsString().trimmed().toUpper();
    const QString motivo = Campo(QStringLiteral("MOTIVO"))->AsString().trimmed().toUpper();
    if ((iniciativa == QLatin1String("EMPREGADOR") && motivo != QLatin1String("SEM JUSTA CAUSA")) ||
        (iniciativa == QLatin1String("EMPREGADO") && motivo != QLatin1String("A PEDIDO"))) {
        Aviso(QStringLiteral("Motivo inconsistente com iniciativa! Verifique."));
        edMotivo->setFocus();
        return false;
    }
    return true;
}

void TfProcessarAvisoPrevio::CalculaColunas()
{
    // An indemnified notice is stored without a start: its day is the end.
    if (DataCampo("DT_INICIO") > 0 && DataCampo("DT_INICIO") == DataCampo("DT_FIM")) {
        Campo(QStringLiteral("DT_INICIO"))->Clear();
        Campo(QStringLiteral("DT_FIM_AJUSTADA"))->SetAsDateTime(DataCampo("DT_FIM"));
    }
    RecuperaCidadeEmpregador();
    const TDateTime inicio = DataCampo("DT_INICIO");
    if (inicio <= 0 && DataCampo("DT_FIM") > 0)
        Campo(QStringLiteral("LOCAL_DATA"))->SetAsString(LocalData(DataCampo("DT_FIM")));
    else if (inicio > 0 && Campo(QStringLiteral("LOCAL_DATA"))->AsString().trimmed().isEmpty())
        Campo(QStringLiteral("LOCAL_DATA"))->SetAsString(LocalData(inicio - 1));
}

void TfProcessarAvisoPrevio::btnReportClick()
{
    if (!DataSet() || DataSet()->IsEmpty()) return;
    std::unique_ptr<TfRptAvisoPrevio> f(TfzForm::Cria<TfRptAvisoPrevio>());
    f->setWindowTitle(QStringLiteral("Aviso Prévio"));
    auto texto = [this](const char* campo) {
        const TField* c = Campo(QString::fromLatin1(campo));
        if (c->IsNull()) return QString();
        return c->DataType() == ftDate || c->DataType() == ftDateTime ? DateToStr(c->AsDateTime()) : c->AsString().trimmed();
    };
    f->edMatricula->setText(texto("MATRICULA"));
    f->edNome->setText(texto("NO_EMPREGADO"));
    f->edIniciativa->setText(texto("INICIATIVA"));
    f->edTipo->setText(texto("TIPO"));
    f->edDtInicio->setText(texto("DT_INICIO"));
    f->edDtFim->setText(texto("DT_FIM"));
    f->edDtFimAjustada->setText(texto("DT_FIM_AJUSTADA"));
    f->edDiasAviso->setText(texto("QT_DIAS_AVISO"));
    f->edDiasCumpridos->setText(texto("QT_DIAS_CUMPRIDOS"));
    f->edDiasIndenizados->setText(texto("QT_DIAS_INDENIZADOS"));
    f->edDiasCorridos->setText(texto("QT_DIAS_CORRIDOS"));
    f->edDtPagamento->setText(texto("DT_PAGAMENTO"));
    f->edLocalData->setText(texto("LOCAL_DATA"));
    ExibeModal(f.get());
    f.reset();
    HelpContextPadrao = HelpContext;
}

// ---------------------------------------------------------------- the letter

TfRptAvisoPrevio::TfRptAvisoPrevio(QWidget* dono) : TfzRptForm(dono)
{
    setObjectName(QStringLiteral("fRptAvisoPrevio"));
    auto* grade = new QGridLayout(pnlCampos);
    grade->setContentsMargins(0, 0, 0, 0);
    int linha = 0;
    auto campo = [&](const char* nome, const QString& rotulo) {
        auto* e = new QLineEdit(pnlCampos);
        e->setObjectName(QString::fromLatin1(nome));
        e->setReadOnly(true);
        auto* r = new QLabel(rotulo, pnlCampos);
        r->setBuddy(e);
        grade->addWidget(r, linha, 0);
        grade->addWidget(e, linha++, 1);
        return e;
    };
    edMatricula = campo("edMatricula", QStringLiteral("Matrícula"));
    edNome = campo("edNome", QStringLiteral("Empregado"));
    edIniciativa = campo("edIniciativa", QStringLiteral("Iniciativa"));
    edTipo = campo("edTipo", QStringLiteral("Tipo"));
    edDtInicio = campo("edDtInicio", QStringLiteral("Data Início"));
    edDtFim = campo("edDtFim", QStringLiteral("Data Fim"));
    edDiasAviso = campo("edDiasAviso", QStringLiteral("Dias Aviso"));
    edDiasCumpridos = campo("edDiasCumpridos", QStringLiteral("Dias Cumpridos"));
    edDiasIndenizados = campo("edDiasIndenizados", QStringLiteral("Dias Indenizados"));
    edDtFimAjustada = campo("edDtFimAjustada", QStringLiteral("Data Fim Ajustada"));
    edDtPagamento = campo("edDtPagamento", QStringLiteral("Data Pagamento"));
    edLocalData = campo("edLocalData", QStringLiteral("Local e Data"));
    edDiasCorridos = new QLineEdit(pnlCampos);
    edDiasCorridos->setObjectName(QStringLiteral("edDiasCorridos"));
    edDiasCorridos->hide();
    resize(520, 520);
}

void TfRptAvisoPrevio::btnVisualizarClick()
{
    TfzRptForm::btnVisualizarClick();
    Emite(0);
}

void TfRptAvisoPrevio::btnImprimirClick()
{
    TfzRptForm::btnImprimirClick();
    Emite(edQtCopias->value());
}

void TfRptAvisoPrevio::Emite(int copias)
{
    Relatorios().AvisoPrevio(edIniciativa->text(), edTipo->text(), edMatricula->text(), edDtInicio->text(),
                             edDtFimAjustada->text(), edDtPagamento->text(), edDiasAviso->text(),
                             edDiasCorridos->text(), edLocalData->text(), QString(), FFormato, FDialogar, copias);
}
