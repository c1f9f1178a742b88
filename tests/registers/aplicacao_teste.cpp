#include "shell/principal/inicializacao.h"
#include "testutil.h"

// The register windows' tests run under the program's application object: an
// error raised by a button is shown as the program shows it.
namespace {
QApplication* CriaAplicacao(int& argc, char** argv) { return new Aplicacao(argc, argv); }
[[maybe_unused]] const bool gRegistrada = DefineFabricaAplicacao(&CriaAplicacao);
} // namespace
