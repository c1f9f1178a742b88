// Child process for the process-termination test: "dorme" waits to be ended,
// "finaliza" ends every copy of this program (by its file name), itself last; "apaga-e-finaliza"
// does the same under its own file name after deleting that file;
// "apaga-e-le-versao" reads its version values after deleting its file.
#include "core/base/global.h"
#include <cstdio>
#include <cstring>
#include <unistd.h>

int main(int argc, char** argv)
{
    if (argc > 1 && std::strcmp(argv[1], "dorme") == 0) {
        sleep(60);
        return 2;
    }
    // A copy whose file was replaced while it ran, as an update does.
    if (argc > 1 && std::strcmp(argv[1], "apaga-e-finaliza") == 0) {
        const QString nome = QString::fromLocal8Bit(argv[0]).section(u'/', -1);
        unlink(argv[0]);
        FinalizaProcesso(nome);
        return 3;
    }
    if (argc > 1 && std::strcmp(argv[1], "apaga-e-le-versao") == 0) {
        unlink(argv[0]);
        TbsFileVersion fv;
        std::fputs(fv.ProductName.toUtf8().constData(), stdout);
        return fv.GetFileVersionEx() ? 0 : 4;
    }
    if (argc > 1 && std::strcmp(argv[1], "finaliza") == 0) {
        FinalizaProcesso(QString::fromLocal8Bit(argv[0]).section(u'/', -1));
        return 3;   // not reached when the walk ended this process
    }
    return 1;
}
