// Child process for the new-database test: starts the first connection of the
// folder given (its anydac.ini in the "bin" folder given) and ends itself with
// SIGKILL while the database is being created: "apos-criar" right after the file
// exists, "antes-da-semente" with the schema committed and the seed rows written
// but not committed.
#include "core/base/global.h"
#include "core/dac/udac.h"
#include "core/esquema/uversaobanco.h"
#include "core/dados/uxdac.h"
#include <QDir>
#include <csignal>
#include <cstring>

int main(int argc, char** argv)
{
    if (argc < 4) return 1;
    const QString ponto = QString::fromLocal8Bit(argv[1]);
    QDir::setCurrent(QString::fromLocal8Bit(argv[2]));
    SubstituiPastaExecutavel(QString::fromLocal8Bit(argv[3]));
    InicializaPastas();
    DefinePreenchimentoBanco([ponto] {
        if (ponto == QLatin1String("apos-criar")) std::raise(SIGKILL);
        TfDAC dac;
        dac.StartUpdateTransaction();
        dac.ADScripts1->SQLScripts[0].SQL = ScriptCriacaoBanco().split(u'\n');
        if (!dac.ADScripts1->ExecuteAll()) std::_Exit(2);
        dac.CommitUpdateTransaction();
        dac.StartUpdateTransaction();
        dac.ADScripts2->SQLScripts[0].SQL = ScriptDadosIniciais().split(u'\n');
        if (!dac.ADScripts2->ExecuteAll()) std::_Exit(3);
        std::raise(SIGKILL);
    });
    TfxDAC d;
    return 4;   // not reached: the creation ends the process
}
