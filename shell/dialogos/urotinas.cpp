/*
 * Passes stored employee photos through work files in PastaTemp, converts the JPEG ones, and
 * provides the window that starts this routine. The window's button calls the routine with a
 * callback that writes to its memo, so the routine itself knows nothing of the window. A single
 * query both walks the rows and edits them, and the commit comes only after the last row. The
 * window reaches the program through the window registry, which gets a function that creates it.
 */
#include "urotinas.h"
#include "shell/principal/registrojanelas.h"
#include "core/base/arquivos.h"
#include "core/base/global.h"
#include "core/dac/udac.h"
#include "platform/excecao.h"
#include "core/dados/fbcliente.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// The file-name part of a stored name, whichever separator it was written with.
QString SoNomeArquivo(const QString& nome)
{
    const QString t = nome.trimmed();
    // Keeps what follows the last separator of either kind: in "C:\fotos\12.jpg" the last
    // backslash is at 8, so the text from 9 on, "12.jpg", remains. Without a separator both
    // searches give -1 and the whole name stays. A name that ends in a separator gives an empty
    // string.
    return t.mid(qMax(t.lastIndexOf(u'/'), t.lastIndexOf(u'\\')) + 1).trimmed();
}

// Creates the folder when needed and replaces a file of the same name. A failed open and a write
// that takes fewer bytes than given both raise, which stops the whole run.
void GravaArquivoTrabalho(const QString& arquivo, const QByteArray& conteudo)
{
    QDir().mkpath(QFileInfo(arquivo).path());
    QFile f(arquivo);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(conteudo) != conteudo.size())
        throw Exception(QStringLiteral("Não foi possível gravar o arquivo %1!").arg(arquivo));
}

// A file that can't be opened raises instead of giving an empty array, which the caller would
// store over the photo.
QByteArray LeArquivoTrabalho(const QString& arquivo)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly))
        throw Exception(QStringLiteral("Não foi possível ler o arquivo %1!").arg(arquivo));
    return f.readAll();
}

} // namespace

void AjustaFotosEmpregados(const std::function<void(const QString&)>& log)
{
    log(QStringLiteral("Ajuste iniciado! Pode demorar um pouco. Aguarde..."));
    log(QString());

    TfDAC dm;
    std::unique_ptr<TADQuery> q;
    dm.InstanciaQuery(q, QStringLiteral("Update"), true);
    // Work file of the current row, kept outside the try so that the error path can delete it;
    // empty means there is nothing to delete.
    QString trabalho;
    try {
        q->SetSQLText(QStringLiteral(" select * from EMPREGADO   where ARQUIVO_BLOB is not null   order by MATRICULA "));
        q->Open();
        for (q->First(); !q->Eof(); q->Next()) {
            const QString matricula = q->FieldByName(QStringLiteral("MATRICULA"))->AsString();
            const QString nome = q->FieldByName(QStringLiteral("NOME"))->AsString();
            // Only the name of the stored file counts: a folder in it must not
            // send the work file anywhere but the temporary folder.
            const QString arquivo = SoNomeArquivo(q->FieldByName(QStringLiteral("ARQUIVO_TEXTO"))->AsString());
            // A row without a usable file name stays as it is and gets no log line.
            if (arquivo.isEmpty()) continue;
            trabalho = PastaTemp + arquivo;
            GravaArquivoTrabalho(trabalho, q->FieldByName(QStringLiteral("ARQUIVO_BLOB"))->AsBytes());

            // The choice goes by the last extension of the name, not by the bytes: "12.JPG" gives
            // "jpg" and is converted, while "12.png" goes straight to the write-back.
            const QString extensao = QFileInfo(trabalho).suffix().toLower();
            if (extensao == QLatin1String("jpeg") || extensao == QLatin1String("jpg")) {
                // Keeps the JPEG's name, because trabalho is about to take the name of the
                // converted file.
                const QString jpeg = trabalho;
                trabalho = ConverteJpgBmp(jpeg, QString());
                if (trabalho.isEmpty()) throw Exception(QStringLiteral("Imagem não convertida."));
                ApagaArquivo(jpeg);
            }

            // Read from the file trabalho names now, so the bytes and the name stored below belong
            // to the same picture.
            const QByteArray conteudo = LeArquivoTrabalho(trabalho);
            q->Edit();
            q->FieldByName(QStringLiteral("MATRICULA"))->SetValue(q->FieldByName(QStringLiteral("MATRICULA"))->Value());
            q->FieldByName(QStringLiteral("ARQUIVO_TEXTO"))->SetAsString(QFileInfo(trabalho).fileName());
            q->FieldByName(QStringLiteral("ARQUIVO_BLOB"))->SetAsBytes(conteudo);
            q->Post();
            // The row is posted but not committed: a later failure still undoes an employee
            // already listed in the log.
            log(QStringLiteral("Empregado:") + nome + QStringLiteral(" Matrícula: ") + matricula);
            ApagaArquivo(trabalho);
            // Cleared so that a failure early in the next row doesn't try to delete this file
            // again.
            trabalho.clear();
        }
        // The query is released before the transaction ends, here and in the error path. A commit
        // that returns false is raised, so it takes the same rollback and message as the other
        // errors.
        q.reset();
        if (!dm.CommitUpdateTransaction()) throw Exception(QStringLiteral("Commit não concluído."));
    } catch (const std::exception& e) {
        if (!trabalho.isEmpty()) ApagaArquivo(trabalho);
        q.reset();
        // A failing rollback is swallowed so that the first error, held in e, is the one reported.
        try {
            dm.RollbackUpdateTransaction();
        } catch (const std::exception&) {
        }
        throw Exception(MensagemComMotivo(QStringLiteral("Erro ao ajustar fotos!"), e));
    }
}

// ---------------------------------------------------------------- window

TfRotinasEspeciais::TfRotinasEspeciais(QWidget* dono) : TfzFormBar(dono)
{
    FormStyle = fsMDIChild;
    HelpContext = 665;
    resize(560, 380);
    auto* lay = new QVBoxLayout(Corpo);
    RzPageControl = new QTabWidget(Corpo);
    RzPageControl->setObjectName(QStringLiteral("RzPageControl"));
    tabAjustarFotos = new QWidget(RzPageControl);
    tabAjustarFotos->setObjectName(QStringLiteral("tabAjustarFotos"));
    RzPageControl->addTab(tabAjustarFotos, QStringLiteral("Ajustar Fotos (empregados)"));
    auto* lt = new QVBoxLayout(tabAjustarFotos);
    btnAjustarFotos = new QPushButton(QStringLiteral("Executar"), tabAjustarFotos);
    btnAjustarFotos->setObjectName(QStringLiteral("btnAjustarFotos"));
    btnAjustarFotos->setAutoDefault(false);
    lt->addWidget(btnAjustarFotos, 0, Qt::AlignLeft);
    lt->addStretch(1);
    lay->addWidget(RzPageControl);
    memoLog = new QPlainTextEdit(Corpo);
    memoLog->setObjectName(QStringLiteral("memoLog"));
    memoLog->setReadOnly(true);
    lay->addWidget(memoLog, 1);
    connect(btnAjustarFotos, &QPushButton::clicked, this, [this] { btnAjustarFotosClick(); });
}

TfRotinasEspeciais::~TfRotinasEspeciais() = default;

void TfRotinasEspeciais::FormCreate()
{
    TfzFormBar::FormCreate();
    setWindowTitle(QStringLiteral("Rotinas Especiais"));
    fdm = new TfDAC(this);
    RzPageControl->setCurrentWidget(tabAjustarFotos);
}

void TfRotinasEspeciais::FormActivate() { TfzFormBar::FormActivate(); }

void TfRotinasEspeciais::FormClose(TCloseAction& Action)
{
    TfzFormBar::FormClose(Action);
    // Set after the base call, so it replaces whatever action the base chose.
    Action = caFree;
}

// The routine runs inside the click, without a return to the event loop between rows. repaint()
// draws each line at once; a mere update request would wait until the end.
void TfRotinasEspeciais::btnAjustarFotosClick()
{
    AjustaFotosEmpregados([this](const QString& linha) {
        memoLog->appendPlainText(linha);
        memoLog->repaint();
    });
}

void RegistraRotinasEspeciais()
{
    const QString nome = QStringLiteral("fRotinasEspeciais");
    FabricaJanela f;
    // Starts from the entry already registered under this name, if there is one, so the fields not
    // set below keep their values.
    if (const FabricaJanela* existente = ProcuraJanela(nome)) f = *existente;
    f.Nome = nome;
    f.Classe = QStringLiteral("TfRotinasEspeciais");
    f.Titulo = QStringLiteral("Rotinas Especiais");
    // The same help context as the window's constructor sets; change both together.
    f.ContextoAjuda = 665;
    f.Exibicao = ExibicaoJanela::SemAba;
    f.Cria = [](QWidget* dono) -> QWidget* { return TfzForm::Cria<TfRotinasEspeciais>(dono); };
    RegistraJanela(std::move(f));
}
