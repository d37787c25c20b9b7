#include "app/CommandLine.h"
#include "app/Main.h"

int main(int argc, char** argv) {
    // A command of the command line (an export, dots, --help) runs without
    // the window, on a platform of its own choosing.
    {
        QByteArrayList given;
        for (int i = 0; i < argc; ++i) given << QByteArray(argv[i]);
        if (CommandLine::Wanted(given)) return CommandLine::Main(argc, argv);
    }
    return RunWindowProgram(argc, argv);
}
