/*
 * Lets the user view, reset and save the program's preferences in a tabbed dialog. TfzPreferences
 * holds the interface tab and TfPreferences adds the operational one, extending the load, default
 * and apply steps by calling the base and then doing its own part. On show, values go from the
 * preference functions into string fields and from there into the controls; on apply, fields and
 * controls are gathered into one list that is written to the ini file in a single call. Only after
 * a successful write do the chosen folders take effect in the running program. Holder pointers at
 * the end keep track of the current window for the rest of the program.
 */
#include "upreferencias.h"
#include "shell/controles/bsedit.h"
#include "shell/controles/cores.h"
#include "shell/principal/inicializacao.h"
#include "shell/dialogos/preferenciasinterface.h"
#include "shell/principal/registrojanelas.h"
#include "core/versao/atualizacao.h"
#include "core/base/arquivos.h"
#include "core/base/dialogos.h"
#include "core/base/global.h"
#include "core/base/ini.h"
#include "core/base/numeros.h"
#include "core/base/preferenciasoperacionais.h"
#include "platform/seam.h"
#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QFontDatabase>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

// QPointer turns null by itself when the window is destroyed, so the creators below can test the
// holder and build a new window instead of using a dangling one.
QPointer<TfzPreferences> fzPreferences;
QPointer<TfPreferences> fPreferences;

namespace {

// Section names of the ini file. They are part of the stored format: with a changed name, new
// values would land in another section than the ones already saved.
const QString kInterface = QStringLiteral("Interface");
const QString kOperacional = QStringLiteral("Operacional");
const QString kInternet = QStringLiteral("Internet");

// Runs DefineUxPreferences before each reading of the global path, so the callers do not depend on
// an earlier call having set it.
QString ArquivoPreferencias()
{
    DefineUxPreferences();
    return ArquivoUxPreferences;
}

// A colour as the picker offers it: the name is UTF-8 text and the number is the value that is
// stored in the preferences.
struct CorNomeada {
    const char* nome;
    qint32 valor;
};

// The order here is the order in the drop-down list. Adding a colour needs only a new row, as
// TEdicaoCor reads the whole table.
const CorNomeada kCores[] = {
    {"Fundo de dica", cor::clInfoBk},  {"Janela", cor::clWindow},       {"Face de botão", cor::clBtnFace},
    {"Preto", cor::clBlack},           {"Marrom", cor::clMaroon},       {"Verde", cor::clGreen},
    {"Oliva", cor::clOlive},           {"Azul-marinho", cor::clNavy},   {"Roxo", cor::clPurple},
    {"Azul-petróleo", cor::clTeal},    {"Cinza", cor::clGray},          {"Prata", cor::clSilver},
    {"Vermelho", cor::clRed},          {"Lima", cor::clLime},           {"Amarelo", cor::clYellow},
    {"Azul", cor::clBlue},             {"Fúcsia", cor::clFuchsia},      {"Água", cor::clAqua},
    {"Branco", cor::clWhite},          {"Verde-dinheiro", cor::clMoneyGreen},
    {"Azul-céu", cor::clSkyBlue},      {"Creme", cor::clCream},         {"Cinza-médio", cor::clMedGray},
};

// Draws the small swatch shown beside a colour name.
QIcon Amostra(qint32 valor)
{
    QPixmap px(16, 12);
    px.fill(Qt::transparent);
    QPainter p(&px);
    p.setPen(Qt::black);
    const QColor c = cor::ParaQColor(valor);
    // A value that gives no valid QColor is drawn white, so the entry still has a visible box.
    p.setBrush(c.isValid() ? c : QColor(Qt::white));
    // A one-pixel outline extends one pixel past the given width and height, so 15 by 11 fills the
    // 16 by 12 pixmap exactly to its edges.
    p.drawRect(0, 0, 15, 11);
    return QIcon(px);
}

// Makes an edit with a folder button inside it. The button is named after the edit, as in
// "edWorkFolderButton".
QLineEdit* EditPasta(QWidget* pai, const QString& nome, const std::function<void()>& clique)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(nome);
    QAction* botao = e->addAction(pai->style()->standardIcon(QStyle::SP_DirOpenIcon), QLineEdit::TrailingPosition);
    botao->setObjectName(nome + QStringLiteral("Button"));
    // The edit is the context object of the connection, so the callback is dropped together with
    // the edit.
    QObject::connect(botao, &QAction::triggered, e, clique);
    return e;
}

QRadioButton* Radio(QWidget* pai, const QString& nome, const QString& legenda)
{
    auto* r = new QRadioButton(legenda, pai);
    r->setObjectName(nome);
    return r;
}

QCheckBox* Caixa(QWidget* pai, const QString& nome, const QString& legenda)
{
    auto* c = new QCheckBox(legenda, pai);
    c->setObjectName(nome);
    return c;
}

QGroupBox* Grupo(QWidget* pai, const QString& nome, const QString& legenda)
{
    auto* g = new QGroupBox(legenda, pai);
    g->setObjectName(nome);
    return g;
}

// Ticks the button whose value matches, or none.
void MarcaValor(QButtonGroup* grupo, const QList<QPair<QRadioButton*, QString>>& botoes, const QString& valor)
{
    // An exclusive group refuses to untick its checked button. With the rule lifted for a moment,
    // a value that matches no button clears them all instead of leaving the previous choice
    // ticked.
    grupo->setExclusive(false);
    for (const auto& [botao, v] : botoes) botao->setChecked(v == valor);
    grupo->setExclusive(true);
}

// The pair of texts is chosen by the caller because the keys differ: most flags here are stored as
// "S" or "N", the version check as "1" or "0".
QString Flag(const QCheckBox* c, const char* sim, const char* nao)
{
    return QString::fromLatin1(c->isChecked() ? sim : nao);
}

// The amount as the edit shows it; a text that is no amount is kept as typed (the
// dialog applies none). Written without thousands separators so that every reader
// of the key can read it; the edit groups the thousands of what it shows
// ("1.234,50") once it is left.
QString TextoValor(const QString& texto, const char* padrao)
{
    double v = 0;
    // FormShow passes the pattern with grouped thousands and ValoresAplicar the plain one.
    // Returning the text unchanged keeps a bad stored value visible in the edit, where it would
    // otherwise turn into a zero amount.
    if (!LeValorDigitado(texto, v)) return texto;
    return FormatFloat(QString::fromLatin1(padrao), v);
}

} // namespace

// ---------------------------------------------------------------- colour and font pickers

TEdicaoCor::TEdicaoCor(QWidget* parent) : QComboBox(parent)
{
    // The number goes in as item data; Cor and SelecionaCor work with it and not with the name
    // shown.
    for (const CorNomeada& c : kCores) addItem(Amostra(c.valor), QString::fromUtf8(c.nome), c.valor);
}

qint32 TEdicaoCor::Cor() const
{
    // With nothing selected the answer is the same colour that the default button sets, so a
    // caller always gets a usable number.
    return currentIndex() < 0 ? cor::clInfoBk : currentData().toInt();
}

void TEdicaoCor::SelecionaCor(qint32 valor)
{
    // Looks the colour up by its number. One that is not listed gets an entry of its own at the
    // end, so a stored custom colour is shown and saved again unchanged. Selecting the same number
    // later finds that entry and adds no duplicate.
    int i = findData(valor);
    if (i < 0) {
        addItem(Amostra(valor), QStringLiteral("Personalizada"), valor);
        i = count() - 1;
    }
    setCurrentIndex(i);
}

TEdicaoFonte::TEdicaoFonte(QWidget* parent) : QComboBox(parent)
{
    // Lists the font families installed on this machine, so the choices differ from one computer
    // to another.
    addItems(QFontDatabase::families());
}

void TEdicaoFonte::SelecionaFace(const QString& face)
{
    // MatchFixedString ignores case, hence the second test on the exact spelling. With "Verdana"
    // installed and "verdana" stored, the stored spelling is inserted at the top and selected. A
    // font that is not installed is treated the same way, so opening and applying the dialog does
    // not swap it for another.
    int i = findText(face, Qt::MatchFixedString);
    if (i < 0 || itemText(i) != face) {
        insertItem(0, face);
        i = 0;
    }
    setCurrentIndex(i);
}

// ---------------------------------------------------------------- TfzPreferences

TfzPreferences::TfzPreferences(QWidget* dono) : TfzForm(dono)
{
    // The constructor only builds and connects the controls; their values arrive in FormShow.
    BorderStyle = bsDialog;
    resize(560, 470);
    auto* lay = new QVBoxLayout(this);

    RzPageControl = new QTabWidget(this);
    RzPageControl->setObjectName(QStringLiteral("RzPageControl"));
    lay->addWidget(RzPageControl, 1);

    RzTabInterface = new QWidget(RzPageControl);
    RzTabInterface->setObjectName(QStringLiteral("RzTabInterface"));
    RzPageControl->addTab(RzTabInterface, QStringLiteral("Interface"));
    auto* grade = new QGridLayout(RzTabInterface);

    grpWindows = Grupo(RzTabInterface, QStringLiteral("grpWindows"), QStringLiteral("Janelas "));
    rbTop = Radio(grpWindows, QStringLiteral("rbTop"), QStringLiteral("Posicionar no topo"));
    rbLeftTop = Radio(grpWindows, QStringLiteral("rbLeftTop"), QStringLiteral("Posicionar no topo, à esquerda"));
    rbNoPosition = Radio(grpWindows, QStringLiteral("rbNoPosition"), QStringLiteral("Manter posição"));
    // The group makes the three buttons exclusive and gives them one shared click signal. It is
    // also what MarcaValor needs to clear them.
    prvPosicao = new QButtonGroup(this);
    auto* lw = new QVBoxLayout(grpWindows);
    for (QRadioButton* r : {rbTop, rbLeftTop, rbNoPosition}) {
        prvPosicao->addButton(r);
        lw->addWidget(r);
    }
    grade->addWidget(grpWindows, 0, 0);

    grpReports = Grupo(RzTabInterface, QStringLiteral("grpReports"), QStringLiteral("Relatórios "));
    rbSemData = Radio(grpReports, QStringLiteral("rbSemData"), QStringLiteral("Não utilizar data de emissão"));
    rbDataSistema = Radio(grpReports, QStringLiteral("rbDataSistema"), QStringLiteral("Utilizar data do sistema"));
    rbDataLivre = Radio(grpReports, QStringLiteral("rbDataLivre"), QStringLiteral("Solicitar data de emissão"));
    prvDataRelatorio = new QButtonGroup(this);
    auto* lr = new QVBoxLayout(grpReports);
    for (QRadioButton* r : {rbSemData, rbDataSistema, rbDataLivre}) {
        prvDataRelatorio->addButton(r);
        lr->addWidget(r);
    }
    grade->addWidget(grpReports, 0, 1);

    grpFolders = Grupo(RzTabInterface, QStringLiteral("grpFolders"), QStringLiteral("Pastas "));
    auto* lf = new QFormLayout(grpFolders);
    // The callbacks call the button methods through this, so the picker always starts from the
    // text the edit holds at that moment.
    edWorkFolder = EditPasta(grpFolders, QStringLiteral("edWorkFolder"), [this] { edWorkFolderButtonClick(); });
    edBackupFolder = EditPasta(grpFolders, QStringLiteral("edBackupFolder"), [this] { edBackupFolderButtonClick(); });
    edDownloadFolder =
        EditPasta(grpFolders, QStringLiteral("edDownloadFolder"), [this] { edDownloadFolderButtonClick(); });
    lf->addRow(QStringLiteral("Trabalho"), edWorkFolder);
    lf->addRow(QStringLiteral("Backup"), edBackupFolder);
    lf->addRow(QStringLiteral("Download"), edDownloadFolder);
    grade->addWidget(grpFolders, 1, 0, 1, 2);

    grpEdit = Grupo(RzTabInterface, QStringLiteral("grpEdit"), QStringLiteral("Campos obrigatórios"));
    auto* le = new QFormLayout(grpEdit);
    editColor = new TEdicaoCor(grpEdit);
    editColor->setObjectName(QStringLiteral("editColor"));
    editFont = new TEdicaoFonte(grpEdit);
    editFont->setObjectName(QStringLiteral("editFont"));
    QFont fonteCombo(QStringLiteral("MS Sans Serif"));
    fonteCombo.setPixelSize(11);
    editFont->setFont(fonteCombo);
    le->addRow(QStringLiteral("Cor"), editColor);
    le->addRow(QStringLiteral("Fonte"), editFont);
    grade->addWidget(grpEdit, 2, 0);

    grpControles = Grupo(RzTabInterface, QStringLiteral("grpControles"), QStringLiteral("Controle de Edição"));
    chkHotTrack = Caixa(grpControles, QStringLiteral("chkHotTrack"), QStringLiteral("Habilitar moldura"));
    auto* lc = new QVBoxLayout(grpControles);
    lc->addWidget(chkHotTrack);
    lc->addStretch(1);
    grade->addWidget(grpControles, 2, 1);
    // The spare height goes to an empty row below the groups, which keeps them together at the
    // top.
    grade->setRowStretch(3, 1);

    auto* rodape = new QHBoxLayout();
    rodape->addStretch(1);
    btnDefault = new QPushButton(QStringLiteral("Padrão"), this);
    btnDefault->setObjectName(QStringLiteral("btnDefault"));
    btnAplicar = new QPushButton(QStringLiteral("Aplicar"), this);
    btnAplicar->setObjectName(QStringLiteral("btnAplicar"));
    btnSair = new QPushButton(QStringLiteral("Sair"), this);
    btnSair->setObjectName(QStringLiteral("btnSair"));
    for (QPushButton* b : {btnDefault, btnAplicar, btnSair}) {
        // In a dialog, Enter presses an auto-default button. Turning that off keeps Enter in a
        // field from resetting, saving or closing.
        b->setAutoDefault(false);
        rodape->addWidget(b);
    }
    lay->addLayout(rodape);

    connect(btnDefault, &QPushButton::clicked, this, [this] { btnDefaultClick(); });
    connect(btnAplicar, &QPushButton::clicked, this, [this] { btnAplicarClick(); });
    connect(btnSair, &QPushButton::clicked, this, [this] {
        // The result is set before closing. Nothing is written to the ini file here, so edits that
        // were not applied are not saved.
        DefineModalResult(plat::mrOk);
        if (isVisible()) Close();
    });
    // These signals come from the user's clicks only, not from setChecked. Code that ticks a
    // button or the box itself must call the matching method afterwards, as btnDefaultClick does.
    connect(prvPosicao, &QButtonGroup::buttonClicked, this, [this] { acWindowPositionExecute(); });
    connect(prvDataRelatorio, &QButtonGroup::buttonClicked, this, [this] { acReportDateExecute(); });
    connect(chkHotTrack, &QCheckBox::clicked, this, [this] { acHotTrackExecute(); });
}

void TfzPreferences::FormCreate()
{
    TfzForm::FormCreate();
    setWindowTitle(QStringLiteral("Preferências"));
    // Sets the path early; each getter and the apply step set it again before use.
    ux_Preferences = ArquivoPreferencias();
}

// Pattern of the getters that follow: refresh the file path, ask the preference function, keep the
// answer in the field and return it. They do not touch the controls; FormShow fills those from the
// fields.
QString TfzPreferences::uz_GetWindowPosition()
{
    ux_Preferences = ArquivoPreferencias();
    return uz_WindowPosition = PreferenciaWindowPosition();
}

// The value is one of the texts "0", "1" or "2" that FormShow matches to the buttons: no issue
// date, the system date, or asking for it.
QString TfzPreferences::uz_GetReportDate()
{
    ux_Preferences = ArquivoPreferencias();
    return uz_ReportDate = PreferenciaReportDate();
}

// This folder and the next two are shown as the preference functions give them; ValoresAplicar
// converts them again before they are saved.
QString TfzPreferences::uz_GetWorkFolder()
{
    ux_Preferences = ArquivoPreferencias();
    return uz_WorkFolder = PreferenciaWorkFolder();
}

QString TfzPreferences::uz_GetBackupFolder()
{
    ux_Preferences = ArquivoPreferencias();
    return uz_BackupFolder = PreferenciaBackupFolder();
}

QString TfzPreferences::uz_GetDownloadFolder()
{
    ux_Preferences = ArquivoPreferencias();
    return uz_DownloadFolder = PreferenciaDownloadFolder();
}

QString TfzPreferences::uz_GetEditColor()
{
    ux_Preferences = ArquivoPreferencias();
    qint32 valor = 0;
    uz_EditColor = PreferenciaEditColor();
    // A text that does not read as a number is replaced by the default here, so the conversion in
    // FormShow has a proper value to work on.
    if (!cor::LeNumero(uz_EditColor, valor)) uz_EditColor = kPadraoEditColor;
    return uz_EditColor;
}

// Not checked against the installed fonts: SelecionaFace adds a missing face to the list.
QString TfzPreferences::uz_GetEditFont()
{
    ux_Preferences = ArquivoPreferencias();
    return uz_EditFont = PreferenciaEditFont();
}

// Only "1" ticks the box in FormShow; any other text leaves it clear.
QString TfzPreferences::uz_GetHotTrack()
{
    ux_Preferences = ArquivoPreferencias();
    return uz_HotTrack = PreferenciaHotTrack();
}

void TfzPreferences::FormShow()
{
    TfzForm::FormShow();
    // Each showing starts on the interface tab, which is therefore also the tab the default button
    // acts on at first.
    RzPageControl->setCurrentWidget(RzTabInterface);
    // All the fields are loaded before the first control is filled, since the code below reads the
    // fields and not the return values.
    uz_GetWindowPosition();
    uz_GetReportDate();
    uz_GetWorkFolder();
    uz_GetBackupFolder();
    uz_GetDownloadFolder();
    uz_GetEditColor();
    uz_GetEditFont();
    uz_GetHotTrack();

    // The comparison is exact, including case: "LeftTop" ticks rbLeftTop, while an unknown text
    // leaves the three buttons clear.
    MarcaValor(prvPosicao,
               {{rbTop, QStringLiteral("Top")}, {rbLeftTop, QStringLiteral("LeftTop")},
                {rbNoPosition, QStringLiteral("NoPosition")}},
               uz_WindowPosition);
    MarcaValor(prvDataRelatorio,
               {{rbSemData, QStringLiteral("0")}, {rbDataSistema, QStringLiteral("1")},
                {rbDataLivre, QStringLiteral("2")}},
               uz_ReportDate);
    edWorkFolder->setText(uz_WorkFolder);
    edBackupFolder->setText(uz_BackupFolder);
    edDownloadFolder->setText(uz_DownloadFolder);
    // Starts at 0 because the result of the conversion is not tested.
    qint32 c = 0;
    cor::LeNumero(uz_EditColor, c);
    editColor->SelecionaCor(c);
    editFont->SelecionaFace(uz_EditFont);
    chkHotTrack->setChecked(uz_HotTrack == QLatin1String("1"));
}

void TfzPreferences::acWindowPositionExecute()
{
    // With no button ticked the field keeps its text, so a stored value that this dialog does not
    // know goes back to the file as it was.
    if (rbTop->isChecked()) uz_WindowPosition = QStringLiteral("Top");
    else if (rbLeftTop->isChecked()) uz_WindowPosition = QStringLiteral("LeftTop");
    else if (rbNoPosition->isChecked()) uz_WindowPosition = QStringLiteral("NoPosition");
}

void TfzPreferences::acReportDateExecute()
{
    // Works like the window position: a button maps to its code, and no ticked button means no
    // change.
    if (rbSemData->isChecked()) uz_ReportDate = QStringLiteral("0");
    else if (rbDataSistema->isChecked()) uz_ReportDate = QStringLiteral("1");
    else if (rbDataLivre->isChecked()) uz_ReportDate = QStringLiteral("2");
}

void TfzPreferences::acHotTrackExecute()
{
    // The box has just two states, so unlike the radio groups this always overwrites the field.
    uz_HotTrack = chkHotTrack->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
}

void TfzPreferences::EscolhePasta(QLineEdit* edit)
{
    // A cancelled picker keeps the folder as it was.
    QString pasta = edit->text();
    SelecionaPasta(QStringLiteral("Selecione a pasta"), pasta);
    edit->setText(pasta);
}

void TfzPreferences::edWorkFolderButtonClick() { EscolhePasta(edWorkFolder); }
void TfzPreferences::edBackupFolderButtonClick() { EscolhePasta(edBackupFolder); }
void TfzPreferences::edDownloadFolderButtonClick() { EscolhePasta(edDownloadFolder); }

// Restores the defaults of the visible tab only. The file is not changed until the user applies,
// but the folder variables below are assigned at once.
void TfzPreferences::btnDefaultClick()
{
    // TfPreferences calls this method whichever tab is in front, and this test is what leaves the
    // interface values alone while the operational tab is showing.
    if (RzPageControl->currentWidget() != RzTabInterface) return;
    rbLeftTop->setChecked(true);
    rbDataSistema->setChecked(true);
    // Ticking from code sends no click signal, so the fields are brought up to date by hand.
    acWindowPositionExecute();
    acReportDateExecute();
    // Joined without adding a separator, so PastaCorrente has to end in one: "/dados/" gives
    // "/dados/Work/".
    PastaWork = PastaCorrente + QStringLiteral("Work/");
    PastaBackup = PastaCorrente + QStringLiteral("Backup/");
    PastaTemp = PastaCorrente + QStringLiteral("Temp/");
    edWorkFolder->setText(PastaWork);
    edBackupFolder->setText(PastaBackup);
    edDownloadFolder->setText(PastaTemp);
    editColor->SelecionaCor(cor::clInfoBk);
    editFont->SelecionaFace(kPadraoEditFont);
    chkHotTrack->setChecked(true);
    acHotTrackExecute();
}

// Gathers the keys of the interface tab. Window position, report date and hot track come from the
// fields, the rest straight from the controls, so the three ac methods must have run before this
// is called.
QList<ValorIni> TfzPreferences::ValoresAplicar()
{
    // The key names are part of the stored format, like the section names, spaces included.
    return {{kInterface, QStringLiteral("Window Position"), uz_WindowPosition},
            {kInterface, QStringLiteral("Report Date"), uz_ReportDate},
            // A folder inside the working folder is kept relative to it: copied or
            // moved, the working folder writes into itself.
            {kInterface, QStringLiteral("Work Folder"), PastaParaPreferencia(edWorkFolder->text())},
            {kInterface, QStringLiteral("Backup Folder"), PastaParaPreferencia(edBackupFolder->text())},
            {kInterface, QStringLiteral("Download Folder"), PastaParaPreferencia(edDownloadFolder->text())},
            {kInterface, QStringLiteral("Edit Color"), QString::number(editColor->Cor())},
            {kInterface, QStringLiteral("Edit Font"), editFont->Face()},
            {kInterface, QStringLiteral("Hot Track"), uz_HotTrack}};
}

// Saves first and applies afterwards.
void TfzPreferences::btnAplicarClick()
{
    // Copies the radio buttons and the box into the fields that ValoresAplicar reads, whatever set
    // them last.
    acWindowPositionExecute();
    acReportDateExecute();
    acHotTrackExecute();
    ux_Preferences = ArquivoPreferencias();
    // One write for every key: on a full disk none is kept, and the user is told.
    QString motivo;
    if (!GravaIniVarios(ux_Preferences, ValoresAplicar(), &motivo)) {
        plat::seam().Mensagem({plat::TipoDialogo::Erro, {},
                               TextoFalhaGravacao(ux_Preferences, motivo) +
                                   QStringLiteral("\r\nAs preferências não foram aplicadas."),
                               plat::mbOK, plat::mbOK});
        // Leaving here skips AplicaPastas, so the running program does not switch to folders that
        // were not saved.
        return;
    }
    AplicaPastas();
}

void TfzPreferences::AplicaPastas()
{
    // The folders applied are the program's at once, for the windows already open
    // too; a blank one keeps the folder in use. A folder that cannot be created
    // is passed over, as at start-up: writing to it then says so.
    const auto aplica = [](const QLineEdit* edit, QString& pasta) {
        // Spaces around the path are dropped, and a text of nothing but spaces counts as blank.
        const QString texto = edit->text().trimmed();
        if (texto.isEmpty()) return;
        // The folder now in use is passed along as the second argument and is then replaced by the
        // result, so every later reader of the variable sees the new path.
        pasta = PastaDaPreferencia(texto, pasta);
        // Creates missing parent folders as well, and succeeds when the folder already exists.
        QDir().mkpath(pasta);
    };
    aplica(edWorkFolder, PastaWork);
    aplica(edBackupFolder, PastaBackup);
    aplica(edDownloadFolder, PastaDownload);
}

// ---------------------------------------------------------------- TfPreferences

TfPreferences::TfPreferences(QWidget* dono) : TfzPreferences(dono)
{
    // The base constructor has already built RzPageControl and its first tab, so this page becomes
    // the second one.
    RzTabOperacional = new QWidget(RzPageControl);
    RzTabOperacional->setObjectName(QStringLiteral("RzTabOperacional"));
    RzPageControl->addTab(RzTabOperacional, QStringLiteral("Operacional"));
    auto* lay = new QVBoxLayout(RzTabOperacional);

    grpValoresMinimos = Grupo(RzTabOperacional, QStringLiteral("grpValoresMinimos"), QStringLiteral("Valores Mínimos"));
    auto* lv = new QGridLayout(grpValoresMinimos);
    // Builds an amount field: right-aligned, with two decimals. It uses grpValoresMinimos as
    // parent, so the group must be created before the first call.
    auto valor = [this](const QString& nome) {
        auto* e = new TbsEdit(grpValoresMinimos);
        e->setObjectName(nome);
        e->SetEditType(TbsEdit::etFloat);
        e->SetEditPrecision(2);
        e->SetUseTextAsDecimal(true);
        e->SetEditAlign(TbsEdit::eaRight);
        e->setMaximumWidth(110);
        return e;
    };
    edVrMinimoGPS = valor(QStringLiteral("edVrMinimoGPS"));
    edVrMinimoIR = valor(QStringLiteral("edVrMinimoIR"));
    // Each amount named by its label when it refuses a text.
    const auto rotulo = [this](const QString& texto, QWidget* edit) {
        auto* l = new QLabel(texto, grpValoresMinimos);
        // The buddy link ties the label to its field, so the field's caption can be found from the
        // label.
        l->setBuddy(edit);
        return l;
    };
    lv->addWidget(rotulo(QStringLiteral("Valor Mínimo GPS"), edVrMinimoGPS), 0, 0);
    lv->addWidget(edVrMinimoGPS, 0, 1);
    lv->addWidget(rotulo(QStringLiteral("Valor Mínimo IRRF"), edVrMinimoIR), 1, 0);
    lv->addWidget(edVrMinimoIR, 1, 1);
    chkGPSCores = Caixa(grpValoresMinimos, QStringLiteral("chkGPSCores"), QStringLiteral("Logotipo em cores na GPS"));
    chkDARFCores = Caixa(grpValoresMinimos, QStringLiteral("chkDARFCores"), QStringLiteral("Logotipo em cores no DARF"));
    chkDivisor30SalarioFamilia = Caixa(grpValoresMinimos, QStringLiteral("chkDivisor30SalarioFamilia"),
                                       QStringLiteral("Divisor 30 no salário-família proporcional"));
    lv->addWidget(chkGPSCores, 0, 2);
    lv->addWidget(chkDARFCores, 1, 2);
    lv->addWidget(chkDivisor30SalarioFamilia, 2, 2);
    lv->setColumnStretch(2, 1);
    lay->addWidget(grpValoresMinimos);

    grpSites = Grupo(RzTabOperacional, QStringLiteral("grpSites"), QStringLiteral("Sites"));
    auto* ls = new QFormLayout(grpSites);
    // Puts each label above its field, which leaves the full width for long addresses and long
    // captions.
    ls->setRowWrapPolicy(QFormLayout::WrapAllRows);
    auto site = [this](const QString& nome) {
        auto* e = new QLineEdit(grpSites);
        e->setObjectName(nome);
        return e;
    };
    edLinkIRRF = site(QStringLiteral("edLinkIRRF"));
    edLinkINSS = site(QStringLiteral("edLinkINSS"));
    edLinkSF = site(QStringLiteral("edLinkSF"));
    edLinkSM = site(QStringLiteral("edLinkSM"));
    ls->addRow(QStringLiteral("Alíquotas Imposto de Renda na Fonte"), edLinkIRRF);
    ls->addRow(QStringLiteral("Alíquotas de Contribuição para a Previdência Social"), edLinkINSS);
    ls->addRow(QStringLiteral("Valores de Salário-família"), edLinkSF);
    ls->addRow(QStringLiteral("Valores de Salário Mínimo"), edLinkSM);
    lay->addWidget(grpSites);

    grpInternet = Grupo(RzTabOperacional, QStringLiteral("grpInternet"), QStringLiteral("Internet"));
    auto* li = new QGridLayout(grpInternet);
    edSiteDesenvolvedor = new QLineEdit(grpInternet);
    edSiteDesenvolvedor->setObjectName(QStringLiteral("edSiteDesenvolvedor"));
    chkDesabilitarAcesso = Caixa(grpInternet, QStringLiteral("chkDesabilitarAcesso"), QStringLiteral("Desabilitar acesso"));
    chkVerificarVersao = Caixa(grpInternet, QStringLiteral("chkVerificarVersao"),
                               QStringLiteral("Verificar atualização de versão ao iniciar o aplicativo"));
    li->addWidget(new QLabel(QStringLiteral("Site do Desenvolvedor"), grpInternet), 0, 0);
    li->addWidget(edSiteDesenvolvedor, 0, 1);
    li->addWidget(chkDesabilitarAcesso, 0, 2);
    // Spans the three columns of the row above, as the caption is too long for one of them.
    li->addWidget(chkVerificarVersao, 1, 0, 1, 3);
    lay->addWidget(grpInternet);

    // Kept in a local variable since no other method needs it; the tab page owns the group.
    auto* grpEsocial = Grupo(RzTabOperacional, QStringLiteral("grpEsocial"), QStringLiteral("eSocial"));
    chkObservarEsocial = Caixa(grpEsocial, QStringLiteral("chkObservarEsocial"),
                               QStringLiteral("Observar eSocial (válido somente a partir de 01/10/2015)"));
    auto* lo = new QVBoxLayout(grpEsocial);
    lo->addWidget(chkObservarEsocial);
    lay->addWidget(grpEsocial);
    // Takes up the remaining height so that the groups are not stretched.
    lay->addStretch(1);
}

// The two amounts are only read and kept here. FormShow formats them before they reach the edits,
// so calling this getter alone does not change what is displayed.
QString TfPreferences::u_GetValorMinimoGPS()
{
    ux_Preferences = ArquivoPreferencias();
    return u_ValorMinimoGPS = PreferenciaValorMinimoGPS();
}

QString TfPreferences::u_GetValorMinimoIR()
{
    ux_Preferences = ArquivoPreferencias();
    return u_ValorMinimoIR = PreferenciaValorMinimoIR();
}

// Unlike the getters of the base class, this one and the other flag getters also set their check
// box, so a call discards a tick that was not applied yet.
QString TfPreferences::u_GetGPSCores()
{
    ux_Preferences = ArquivoPreferencias();
    u_GPSCores = PreferenciaGPSCores();
    // Only a capital "S" ticks the box; an empty or different text clears it.
    chkGPSCores->setChecked(u_GPSCores == QLatin1String("S"));
    return u_GPSCores;
}

QString TfPreferences::u_GetDARFCores()
{
    ux_Preferences = ArquivoPreferencias();
    u_DARFCores = PreferenciaDARFCores();
    chkDARFCores->setChecked(u_DARFCores == QLatin1String("S"));
    return u_DARFCores;
}

// Follows the same rule as the colour flags: the stored text goes to the field and the box
// together.
QString TfPreferences::u_GetDivisor30SF()
{
    ux_Preferences = ArquivoPreferencias();
    u_Divisor30SalarioFamilia = PreferenciaDivisor30SF();
    chkDivisor30SalarioFamilia->setChecked(u_Divisor30SalarioFamilia == QLatin1String("S"));
    return u_Divisor30SalarioFamilia;
}

// The flag is stored among the operational keys, although it has a group of its own on the tab.
QString TfPreferences::u_GetEsocial()
{
    ux_Preferences = ArquivoPreferencias();
    u_ObservarEsocial = PreferenciaObservarEsocial();
    chkObservarEsocial->setChecked(u_ObservarEsocial == QLatin1String("S"));
    return u_ObservarEsocial;
}

// The four site getters write their edit directly, so calling one replaces an address typed but
// not yet applied.
QString TfPreferences::u_GetSiteIRRF()
{
    ux_Preferences = ArquivoPreferencias();
    u_LinkIRRF = PreferenciaSiteIRRF();
    edLinkIRRF->setText(u_LinkIRRF);
    return u_LinkIRRF;
}

QString TfPreferences::u_GetSiteINSS()
{
    ux_Preferences = ArquivoPreferencias();
    u_LinkINSS = PreferenciaSiteINSS();
    edLinkINSS->setText(u_LinkINSS);
    return u_LinkINSS;
}

QString TfPreferences::u_GetSiteSF()
{
    ux_Preferences = ArquivoPreferencias();
    u_LinkSF = PreferenciaSiteSF();
    edLinkSF->setText(u_LinkSF);
    return u_LinkSF;
}

QString TfPreferences::u_GetSiteSM()
{
    ux_Preferences = ArquivoPreferencias();
    u_LinkSM = PreferenciaSiteSM();
    edLinkSM->setText(u_LinkSM);
    return u_LinkSM;
}

QString TfPreferences::u_GetSiteDesenvolvedor()
{
    ux_Preferences = ArquivoPreferencias();
    // The internet settings live in globals; this call comes first so that they are read before
    // being copied to the field.
    LeConfiguracaoInternet();
    return u_SiteDesenvolvedor = SiteDesenvolvedor;
}

QString TfPreferences::u_GetDesabilitarAcesso()
{
    ux_Preferences = ArquivoPreferencias();
    // Called again here so that this getter works alone, without relying on u_GetSiteDesenvolvedor
    // having run before it.
    LeConfiguracaoInternet();
    u_DesabilitarAcesso = DesabilitarAcesso;
    chkDesabilitarAcesso->setChecked(u_DesabilitarAcesso == QLatin1String("S"));
    return u_DesabilitarAcesso;
}

QString TfPreferences::u_GetVerificarVersao()
{
    ux_Preferences = ArquivoPreferencias();
    // Copied straight from the global, with no call to LeConfiguracaoInternet in this method. The
    // ticked value is "1" here and not "S".
    u_VerificarVersao = VerificarVersao;
    chkVerificarVersao->setChecked(u_VerificarVersao == QLatin1String("1"));
    return u_VerificarVersao;
}

void TfPreferences::FormShow()
{
    // The base goes first: it loads the interface fields and brings its own tab to the front.
    TfzPreferences::FormShow();
    // The amounts and the developer's site are set from the returned values; the remaining getters
    // fill their controls themselves.
    edVrMinimoGPS->setText(TextoValor(u_GetValorMinimoGPS(), "#,##0.00"));
    edVrMinimoIR->setText(TextoValor(u_GetValorMinimoIR(), "#,##0.00"));
    u_GetGPSCores();
    u_GetDARFCores();
    u_GetDivisor30SF();
    u_GetSiteIRRF();
    u_GetSiteINSS();
    u_GetSiteSF();
    u_GetSiteSM();
    edSiteDesenvolvedor->setText(u_GetSiteDesenvolvedor());
    u_GetDesabilitarAcesso();
    u_GetVerificarVersao();
    u_GetEsocial();
}

void TfPreferences::btnDefaultClick()
{
    // Called without checking the tab because the base checks it. At most one of the two halves
    // acts on a click: with the operational tab in front the base returns at once and the code
    // below runs.
    TfzPreferences::btnDefaultClick();
    if (RzPageControl->currentWidget() != RzTabOperacional) return;
    // Ten is the default minimum for both amounts, shown with two decimals in the same pattern
    // FormShow uses.
    edVrMinimoGPS->setText(FormatFloat(QStringLiteral("#,##0.00"), 10));
    edVrMinimoIR->setText(FormatFloat(QStringLiteral("#,##0.00"), 10));
    chkGPSCores->setChecked(false);
    chkDARFCores->setChecked(false);
    // Plain setChecked is enough on this tab, since ValoresAplicar reads these boxes directly and
    // no field has to follow.
    chkDivisor30SalarioFamilia->setChecked(true);
    edLinkIRRF->setText(kSiteIRRFPadrao);
    edLinkINSS->setText(kSiteINSSPadrao);
    edLinkSF->setText(kSiteSFPadrao);
    edLinkSM->setText(kSiteSMPadrao);
    edSiteDesenvolvedor->setText(SiteDesenvolvedorPadrao);
    chkDesabilitarAcesso->setChecked(false);
    chkVerificarVersao->setChecked(true);
    chkObservarEsocial->setChecked(true);
}

void TfPreferences::btnAplicarClick()
{
    // A minimum that is no amount is not applied, nor anything with it.
    for (TbsEdit* e : {edVrMinimoGPS, edVrMinimoIR})
        if (const QString recusa = e->TextoRecusado(); !recusa.isEmpty()) {
            // The check stops at the first refused amount, GPS before IR, so the user gets one
            // message at a time.
            plat::seam().Mensagem({plat::TipoDialogo::Aviso, {}, recusa, plat::mbOK, plat::mbOK});
            // The user may have clicked apply from the other tab. The right one is brought forward
            // before the focus moves, and the selected text is replaced by the next thing typed.
            RzPageControl->setCurrentWidget(RzTabOperacional);
            e->setFocus();
            e->selectAll();
            return;
        }
    // Reached only when both amounts are accepted; saving and applying the folders are left to the
    // base.
    TfzPreferences::btnAplicarClick();
}

QList<ValorIni> TfPreferences::ValoresAplicar()
{
    // Starts from the interface keys and appends to them, so both tabs go to the file in the same
    // write and succeed or fail together.
    QList<ValorIni> v = TfzPreferences::ValoresAplicar();
    // Each pair of flag texts must match what the getters above compare with: "S" for most of
    // them, "1" for the version check. The section also varies, as three of the keys belong to the
    // internet one.
    v += {{kOperacional, QStringLiteral("Valor Mínimo GPS"), TextoValor(edVrMinimoGPS->text(), "0.00")},
          {kOperacional, QStringLiteral("Valor Mínimo IR"), TextoValor(edVrMinimoIR->text(), "0.00")},
          {kOperacional, QStringLiteral("GPS Cores"), Flag(chkGPSCores, "S", "N")},
          {kOperacional, QStringLiteral("DARF Cores"), Flag(chkDARFCores, "S", "N")},
          {kOperacional, QStringLiteral("Divisor 30 Salario-familia"), Flag(chkDivisor30SalarioFamilia, "S", "N")},
          {kOperacional, QStringLiteral("Site IRRF"), edLinkIRRF->text()},
          {kOperacional, QStringLiteral("Site INSS"), edLinkINSS->text()},
          {kOperacional, QStringLiteral("Site SF"), edLinkSF->text()},
          {kOperacional, QStringLiteral("Site SM"), edLinkSM->text()},
          {kInternet, QStringLiteral("Site Desenvolvedor"), edSiteDesenvolvedor->text()},
          {kInternet, QStringLiteral("Desabilitar Acesso"), Flag(chkDesabilitarAcesso, "S", "N")},
          {kInternet, QStringLiteral("Verificar Versao"), Flag(chkVerificarVersao, "1", "0")},
          {kOperacional, QStringLiteral("Observar eSocial"), Flag(chkObservarEsocial, "S", "N")}};
    return v;
}

// ---------------------------------------------------------------- holders

TfPreferences* PreferenciasAtuais()
{
    // Creates the window on first use, or again after the previous one was destroyed; otherwise
    // the same window is returned with whatever state it has.
    if (!fPreferences) {
        fPreferences = TfzForm::Cria<TfPreferences>();
        // Publishes the new window under its name in the window registry, in step with the holder.
        ReferenciaJanela(QStringLiteral("fPreferences")) = fPreferences.data();
    }
    return fPreferences;
}

// Always creates a window, even when the holder already has one. From then on PreferenciasAtuais
// returns this window for as long as it exists.
QWidget* CriaJanelaPreferencias(QWidget* dono)
{
    // Every dialog opened becomes the holder; earlier ones are kept.
    fPreferences = TfzForm::Cria<TfPreferences>(dono);
    return fPreferences.data();
}

// Ties each class name to a function that creates its window. Both functions check the holder
// first, so repeated requests do not pile up windows.
void RegistraPreferencias()
{
    RegistraCriacao(QStringLiteral("TfzPreferences"), [] {
        if (!fzPreferences) fzPreferences = TfzForm::Cria<TfzPreferences>();
    });
    // Goes through PreferenciasAtuais so that the window is also entered in the registry; its
    // return value is not needed here.
    RegistraCriacao(QStringLiteral("TfPreferences"), [] { PreferenciasAtuais(); });
}
