#include "app/Main.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Dotwise"));
    QApplication::setApplicationVersion(QStringLiteral(DOTWISE_VERSION));
    // The toolkit has taken its own options (-platform and the like) out of
    // argv. What is left is kept as bytes: QCoreApplication::arguments()
    // reads them as UTF-8 and loses a file name that is not.
    QByteArrayList arguments;
    for (int i = 0; i < argc; ++i) arguments << QByteArray(argv[i]);
    Main(arguments);
    return app.exec();
}
