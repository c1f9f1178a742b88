#pragma once
#include <QString>
#include <QStringList>
#include <functional>

// The release offered by the download server, next to the running one. Every
// field is "0" until a check succeeds.
struct TInformacaoVersao {
    QString OldProductVersion = QStringLiteral("0");
    QString NewProductVersion = QStringLiteral("0");
    QString FileVersion = QStringLiteral("0");
    QString ReleaseDate = QStringLiteral("0");
};
extern TInformacaoVersao InformacaoVersao;

// Host of the download server when the user set none.
extern const QString SiteDesenvolvedorPadrao;
// Name of the release description file on the download server.
extern const QString ArquivoDescricaoVersao;
// Largest release description the start-up check accepts, in bytes.
extern const qint64 TamanhoMaximoDescricao;

// Reads [Internet] "Site Desenvolvedor" and "Desabilitar Acesso" (upper-cased)
// into SiteDesenvolvedor and DesabilitarAcesso and writes both back, so both keys
// exist afterwards. Call it before every use of the two values.
void LeConfiguracaoInternet();

// Address of a file in the server's download folder, built from
// SiteDesenvolvedor: blanks and one trailing "/" or "\" are dropped, "http://"
// is assumed unless the setting says "https://".
QString EnderecoDownload(const QString& arquivo);

// Asks the download server for the release of the running edition and fills
// InformacaoVersao. Never reports anything: any failure leaves the "0" values.
void VerificaNovaVersao();

// Release numbers compared number by number at each "." (a missing part counts
// as 0): negative, zero or positive like a comparison.
int ComparaVersoes(const QString& a, const QString& b);
// Whole number before the first "." (the whole text without one); false when
// that is not a whole number.
bool VersaoPrincipal(const QString& versao, int& numero);
// True when the announced release has a greater major number than the running one.
bool HaNovaVersaoPrincipal(const TInformacaoVersao& info);

// Package and installer file names of an edition; false when the edition is
// neither of the two (the names are then left as they were).
bool ArquivosDaEdicao(const QString& edicao, QString& pacote, QString& instalador);

// Extracts every entry of a zip package into the folder, overwriting files. The
// package is refused as a whole (nothing written) when an entry would land
// outside the folder; errors raise Exception. Returns the paths of the files written.
QStringList ExtraiPacote(const QString& pacote, const QString& pasta);

// Hands over to a downloaded release: unpacks the package beside itself, closes
// the windows, starts the installer and ends every copy of this program. A
// missing package or installer is reported and the program goes on; an unpacking
// error raises before anything is closed.
void ExecutaInstalador(const QString& pacote, const QString& instalador);

// Ends this program and its other copies after the installer started (by
// default FinalizaProcesso with the executable's file name). Tests put a
// recorder in its place; null restores the default.
void DefineFinalizacao(std::function<bool(const QString& executavel)> finaliza);
