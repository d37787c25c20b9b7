#include "app/Main.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Dotwise"));
    QApplication::setApplicationVersion(QStringLiteral(DOTWISE_VERSION));
    Main();
    return app.exec();
}
