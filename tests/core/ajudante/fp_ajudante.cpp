// Child process for the process-termination test: "dorme" waits to be ended,
// "finaliza" ends every copy of this program, itself last.
#include "core/global.h"
#include <cstring>
#include <unistd.h>

int main(int argc, char** argv)
{
    if (argc > 1 && std::strcmp(argv[1], "dorme") == 0) {
        sleep(60);
        return 2;
    }
    if (argc > 1 && std::strcmp(argv[1], "finaliza") == 0) {
        FinalizaProcesso(QStringLiteral("LV_FP_AJUDANTE"));
        return 3;   // not reached when the walk ended this process
    }
    return 1;
}
