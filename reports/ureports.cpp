/*
 * Brings the report module to life: creates its queries and memory tables, connects them, restores
 * missing templates and installs the module for the rest of the program. The constructor creates
 * the datasets and hands over to DataModuleCreate, whose steps run in a fixed order. GetLogo later
 * fills the logo table from a picture file. RegistraModulosRelatorios gives the start-up code the
 * two factories that create the modules and keep their global pointers.
 */
#include "reports/ureports.h"
#include "reports/modulo/consultas.h"
#include "reports/motor/embutidos.h"
#include "core/base/arquivos.h"
#include "core/base/dialogos.h"
#include "core/dados/fbcliente.h"
#include "core/base/global.h"
#include "core/dac/udac.h"
#include "platform/excecao.h"
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImage>

// Null until the registered factory has finished, and null again once the module is destroyed.
TfReports* fReports = nullptr;

const QString TfReports::Vazio = QStringLiteral("vazio");

// The datasets get this module as owner, which is how DataModuleCreate finds the queries. That
// call stands in the body because it needs fdm, the last member to be initialised.
TfReports::TfReports(QObject* dono)
    : TfxReports(dono),
      DSGPS(relatorios::CriaConsulta(this, "DSGPS")),
      DSDARF(relatorios::CriaConsulta(this, "DSDARF")),
      DSContrachequeSalarios(relatorios::CriaConsulta(this, "DSContrachequeSalarios")),
      DSContrachequeDecimo(relatorios::CriaConsulta(this, "DSContrachequeDecimo")),
      DSContrachequeFerias(relatorios::CriaConsulta(this, "DSContrachequeFerias")),
      DSRescisao(relatorios::CriaConsulta(this, "DSRescisao")),
      DSMovimento(relatorios::CriaConsulta(this, "DSMovimento")),
      DSEmpregador(relatorios::CriaConsulta(this, "DSEmpregador")),
      DSEmpregado(relatorios::CriaConsulta(this, "DSEmpregado")),
      DSRelacaoDependentes(relatorios::CriaConsulta(this, "DSRelacaoDependentes")),
      DSResumoHE(relatorios::CriaConsulta(this, "DSResumoHE")),
      MTLogo(relatorios::CriaTabela(this, "MTLogo")),
      cdsPrevia(relatorios::CriaTabela(this, "cdsPrevia")),
      cdsVerbas(relatorios::CriaTabela(this, "cdsVerbas")),
      cdsDAE(relatorios::CriaTabela(this, "cdsDAE")),
      cdsDAEGuiaRescisoria(relatorios::CriaTabela(this, "cdsDAEGuiaRescisoria")),
      cdsResumoFolha(relatorios::CriaTabela(this, "cdsResumoFolha")),
      cdsResumoGPS(relatorios::CriaTabela(this, "cdsResumoGPS")),
      cdsDeducaoIRRFPatronal(relatorios::CriaTabela(this, "cdsDeducaoIRRFPatronal")),
      cdsExtratoAnual(relatorios::CriaTabela(this, "cdsExtratoAnual")),
      cdsESExtratoAnual(relatorios::CriaTabela(this, "cdsESExtratoAnual")),
      cdsCompRendimentos(relatorios::CriaTabela(this, "cdsCompRendimentos")),
      cdsESResumoFolha(relatorios::CriaTabela(this, "cdsESResumoFolha")),
      cdsGuiaGeral(relatorios::CriaTabela(this, "cdsGuiaGeral")),
      cdsGuiaEspecifica(relatorios::CriaTabela(this, "cdsGuiaEspecifica")),
      cdsHistoricoFaltas(relatorios::CriaTabela(this, "cdsHistoricoFaltas")),
      fdm(new TfDAC(this))
{
    setObjectName(QStringLiteral("fReports"));
    fdm->setObjectName(QStringLiteral("fdm"));
    DataModuleCreate();
}

TfReports::~TfReports() = default;

void TfReports::DataModuleCreate()
{
    // The fixed queries read through the start-up data module, so that the module's
    // own attachment serves only its look-ups; without one (a tool, a test) they
    // read through the module's own.
    TfxDAC* base = fDAC ? static_cast<TfxDAC*>(fDAC) : static_cast<TfxDAC*>(fdm);
    // Direct children only: a query owned by a child object, such as fdm, keeps its own
    // connection. A fixed query added to the module is picked up here without being named.
    for (TADQuery* q : findChildren<TADQuery*>(QString(), Qt::FindDirectChildrenOnly)) {
        q->Connection = base->ADConnection;
        q->Transaction = base->ADDefaultTransaction;
    }
    CarregaSelectText();
    relatorios::LigaDatasets(this, frxReport);

    pubFolhaUnica = false;
    RecuperaPastaWork();

    // Templates and logos the user removed come back; changed ones are kept.
    if (!PastaReports.isEmpty()) {
        try {
            rk::GravaModelosFaltantes(PastaReports);
        } catch (const std::exception& e) {
            // The program still runs; the documents whose template is missing say so.
            ExibeDialogo(TextoErroUsuario(e), plat::TipoDialogo::Erro, plat::mbOK, 0, plat::mrOk);
        }
    }
    // Installed last, so that an exception in an earlier step leaves no half-prepared module for
    // the windows to reach.
    DefineRelatorios(this);
}

// Every check comes before MTLogo is touched, so each false return leaves the previous logo in
// place.
bool TfReports::GetLogo(const QString& AArqLogo)
{
    // The Reports folder wins when both folders have the file. A blank name is refused outright,
    // since the path would then be just the folder.
    QString caminho = IncluiBarra(PastaReports) + AArqLogo;
    if (!QFileInfo(caminho).isFile()) caminho = IncluiBarra(PastaCorrente) + AArqLogo;
    if (AArqLogo.trimmed().isEmpty() || !QFileInfo(caminho).isFile()) return false;

    // The suffix is compared in lower case, so "Logo.JPG" is accepted as JPG; "logo.jpeg" and
    // "logo.png" are refused because only "jpg" and "bmp" are known.
    const QString extensao = QFileInfo(caminho).suffix().toLower();
    const char* formato = extensao == QLatin1String("jpg") ? "JPG" : extensao == QLatin1String("bmp") ? "BMP" : nullptr;
    if (!formato) return false;
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly)) return false;
    const QByteArray bytes = f.readAll();
    // A file that is not the picture its name says keeps the logo there was.
    if (QImage::fromData(bytes, formato).isNull()) return false;

    // Closing and reopening before the append is what keeps the table to one row. The file's bytes
    // are stored as read; the decoded image served only as a check.
    MTLogo->Close();
    MTLogo->Open();
    MTLogo->Append();
    MTLogo->FieldByName(QStringLiteral("Logo"))->SetAsBytes(bytes);
    MTLogo->Post();
    return true;
}

// Creates nothing itself: each factory runs when the start-up code calls it. The application
// object must exist by then, as it becomes the owner of both modules.
void RegistraModulosRelatorios(const std::function<void(const QString&, std::function<void()>)>& registra)
{
    registra(QStringLiteral("TfxReports"), [] {
        fxReports = new TfxReports(QCoreApplication::instance());
        // The application deletes the module at shutdown; clearing the pointer lets later code see
        // null instead of a dangling address.
        QObject::connect(fxReports, &QObject::destroyed, [] { fxReports = nullptr; });
    });
    registra(QStringLiteral("TfReports"), [] {
        // A start-up that already failed ends the program; another attachment would
        // only repeat its message.
        if (TerminoSolicitado()) return;
        // Assigned only after the constructor returns, so code running inside DataModuleCreate
        // still sees fReports as null.
        fReports = new TfReports(QCoreApplication::instance());
        QObject::connect(fReports, &QObject::destroyed, [] { fReports = nullptr; });
    });
}
