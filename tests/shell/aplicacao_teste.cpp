#include "shell/principal/inicializacao.h"
#include "testutil.h"

// The shell's tests run under the program's application object, so that its
// catch point and framework texts are the ones under test.
namespace {
QApplication* CriaAplicacao(int& argc, char** argv) { return new Aplicacao(argc, argv); }
[[maybe_unused]] const bool gRegistrada = DefineFabricaAplicacao(&CriaAplicacao);
} // namespace
