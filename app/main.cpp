#include "app/CommandLine.h"
#include "app/Main.h"
#include "app/StartUpLoads.h"
#include "app/Translations.h"

#include <QApplication>

int main(int argc, char** argv) {
    // A command of the command line (an export, dots, --help) runs without
    // the window, on a platform of its own choosing.
    {
        QByteArrayList given;
        for (int i = 0; i < argc; ++i) given << QByteArray(argv[i]);
        if (CommandLine::Wanted(given)) return CommandLine::Main(argc, argv);
    }
    // The fonts and image plugins load on other cores while the window is built.
    StartUpLoads loads;
    QApplication app(argc, argv);
    loads.ApplicationMade();
    QApplication::setApplicationName(QStringLiteral("Dotwise"));
    QApplication::setApplicationVersion(QStringLiteral(DOTWISE_VERSION));
    // The windows and messages speak the user's language (LANG), German or
    // French where the program has it, English otherwise.
    Translations::Install();
    // The toolkit has taken its own options (-platform and the like) out of
    // argv. What is left is kept as bytes: QCoreApplication::arguments()
    // reads them as UTF-8 and loses a file name that is not.
    QByteArrayList arguments;
    for (int i = 0; i < argc; ++i) arguments << QByteArray(argv[i]);
    Main(arguments);
    const int code = app.exec();
    loads.Finish();
    return code;
}
