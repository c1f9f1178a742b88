#pragma once
#include <QApplication>
#include <QString>
#include <functional>

// The application object. It is the one catch point for exceptions raised in event
// handlers: their text is shown (caption "Erro") and the program goes on.
class Aplicacao : public QApplication {
public:
    Aplicacao(int& argc, char** argv);
    bool notify(QObject* receptor, QEvent* evento) override;
};

// Long-lived objects are created at start in a fixed order; each library registers
// the creation of the ones it owns. Names: "TfxDACManager", "TfxDAC", "TfDAC",
// "TfxReports", "TfReports", "TfMain", "TfzPreferences", "TfPreferences".
void RegistraCriacao(const QString& nome, std::function<void()> cria);
const QStringList& OrdemCriacao();

// Release check run when the splash hides ("Verificar Versao" = "1"); none until
// the release check registers one.
void RegistraVerificacaoVersao(std::function<void()> verifica);
const std::function<void()>& VerificacaoVersao();

// The whole start-up and the message loop; returns the exit code.
int ExecutaPrograma(int argc, char** argv);
// Steps 1 to 7 without the loop (tests drive it); returns the main window, or
// nullptr when the start-up failed and the program is to end.
QWidget* IniciaPrograma();
// Whether this start found no database file where an embedded database is
// expected, so that the start created it.
bool BancoAusenteNoInicio();
// The main window of the run (the one created in the start-up order).
QWidget* JanelaPrincipal();
