#pragma once
#include "shell/janelas/uzform.h"
#include <QListWidget>
#include <QTreeWidget>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTextEdit;
class QToolBar;
class QToolButton;
class TEnvioSmtp;

// A list whose mouse presses the window sees: the right button never changes the
// highlighted names (it acts on them), the left one is reported after the list
// has updated them.
class TListaDocumentos : public QListWidget {
    Q_OBJECT
public:
    using QListWidget::QListWidget;
signals:
    void MouseDown(Qt::MouseButton botao);
protected:
    void mousePressEvent(QMouseEvent* e) override;
};

// The account list: a press is reported after the row under the mouse is selected,
// as the desktop's list views do.
class TListaContas : public QTreeWidget {
    Q_OBJECT
public:
    using QTreeWidget::QTreeWidget;
signals:
    void MouseDown(Qt::MouseButton botao);
protected:
    void mousePressEvent(QMouseEvent* e) override;
};

// "Central de Documentos": the documents of the Work folder (open, send to the
// recycle bin, choose as attachments), the message that carries them and the
// SMTP accounts of "emails.ini". No password is ever stored.
class TfzCentralDocumentos : public TfzForm {
    Q_OBJECT
public:
    explicit TfzCentralDocumentos(QWidget* dono = nullptr);

    QToolBar* RzToolBar;
    QToolButton* btnSair;
    QToolButton* btnLocal;
    // objectName "PageControl"; TfzForm::PageControl is the main window's tab strip.
    QTabWidget* PageControlCentral;

    // "Documentos"
    QWidget* tabDocumentos;
    QComboBox* cbFiltros;
    QToolButton* btnLixeira = nullptr;
    QToolButton* btnSelecionar;
    QToolButton* btnAtualizar;
    TListaDocumentos* ListDocsFiltrados;
    QPushButton* btnMoveSelecionado;
    QPushButton* btnMoveTodos;
    QPushButton* btnLimpaTodos;
    QPushButton* btnLimpaSelecionado;
    TListaDocumentos* ListDocsSelecionados = nullptr;

    // "Mensagem"
    QWidget* tabMensagem;
    QComboBox* cbAliases;
    QLineEdit* edEmailOrigem;
    QLineEdit* edSenha;
    QCheckBox* chkMostrarSenha;
    QCheckBox* chkExibirEmail;
    QLineEdit* edEmailDestino;
    QLineEdit* edCopiaPara;
    QLineEdit* edAssunto;
    QRadioButton* rbAlta;
    QRadioButton* rbNormal;
    QRadioButton* rbBaixa;
    QTextEdit* RichMensagem;
    QPushButton* btnEnviarEmail;
    QPushButton* btnCancelarEnvio;   // enabled while a message is being sent
    QPushButton* btnLimparMensagem;
    QLabel* pnlLogMensagem;

    // "E-mails"
    QWidget* tabEmails;
    QLineEdit* edServidorSMTP;
    QLineEdit* edEmail;
    QLineEdit* edPorta;
    QLineEdit* edAlias;
    QGroupBox* grpAutenticacao;
    QRadioButton* rbAutenticacaoSim;
    QRadioButton* rbAutenticacaoNao;
    QGroupBox* grpTLS;
    QList<QRadioButton*> rbTLS;   // one per mode, in the order of ModosTLS (contasemail.h)
    QPushButton* btnIncluirEmail;
    QPushButton* btnLimparConfiguracoes;
    QPushButton* btnCancelar;
    QPushButton* btnSalvar;
    QPushButton* btnEditarEmail;
    TListaContas* ListEmails;

    // Time limits of a sending, in ms.
    int pubTempoConexao = 10000;
    int pubTempoResposta = 10000;

    bool Enviando() const { return prvEnviando; }
    // Gives up the message being sent (nothing when none is).
    void CancelaEnvio();

    void btnAtualizarClick();
    void btnCancelarClick();
    void btnEnviarEmailClick();
    void btnLimparMensagemClick();
    void btnIncluirEmailClick();
    void btnLimparConfiguracoesClick();
    void btnLimpaSelecionadoClick();
    void btnLimpaTodosClick();
    bool btnLixeiraDragOver(QObject* Source) const;
    void btnLixeiraDragDrop(QObject* Source);
    void btnMoveSelecionadoClick();
    void btnMoveTodosClick();
    void btnSalvarClick();
    void btnSelecionarClick();
    void cbAliasesChange();
    void cbFiltrosChange();
    void ListEmailsDblClick();
    void ListEmailsMouseDown(Qt::MouseButton Button);
    bool ListDocsSelecionadosDragOver(QObject* Source) const;
    void ListDocsSelecionadosDragDrop(QObject* Source);
    void ListDocsFiltradosDblClick();
    void ListDocsFiltradosMouseDown(Qt::MouseButton Button);
    void btnSairClick();
    void PageControlChange();
    void chkMostrarSenhaClick();

protected:
    void FormCreate() override;
    void FormShow() override;
    void FormActivate() override;
    bool eventFilter(QObject* o, QEvent* e) override;

    QString prvAlias;
    QString prvServidorSMTP;
    QString prvEmail;
    QString prvPorta;
    QString prvAutenticacao;
    QString prvTLS;

private:
    void ListaDocumentos(const QString& filtro);
    QString GetAssuntoPadrao() const;
    void CarregaContasEmail();
    void SelecionaConta(const QString& alias);
    bool ExisteAlias(const QString& alias) const;
    void EnviaParaLixeira();
    void Progresso(const QString& texto);
    QString ModoTLSMarcado() const;

    bool prvEnviando = false;
    TEnvioSmtp* prvEnvio = nullptr;
    bool prvMudandoFiltro = false;
    bool prvMudandoAlias = false;
    QString prvArquivoIni;
};
