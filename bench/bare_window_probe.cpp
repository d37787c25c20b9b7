// The floor of the start-up probe: a bare Qt Widgets program that shows a
// plain QMainWindow of the main window's first size (701 x 557, centred),
// with a menu bar holding the main window's menus and items, and quits after
// its first paint exactly as dotwise_startup_probe does. It links nothing but
// Qt Widgets, so the difference between the two processes is what the
// program's own start-up costs.
#include "bench/FirstPaint.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Dotwise"));
    FirstPaint probe;
    app.installEventFilter(&probe);

    QMainWindow window;
    window.setObjectName(QStringLiteral("MainFrm"));
    window.setWindowTitle(QStringLiteral("Dotwise - Untitled"));
    // The main window's menus with their items as it builds them (a submenu
    // is its caption, then its items in braces).
    const QList<QStringList> menus = {
        {QStringLiteral("&File"), QStringLiteral("&New"), QStringLiteral("&Open..."),
         QStringLiteral("{&Recent Pictures"), QString(), QStringLiteral("&Clear List"), QStringLiteral("}"), QString(),
         QStringLiteral("&Save"), QStringLiteral("Save &as..."), QStringLiteral("&Keep Picture with Document"), QString(),
         QStringLiteral("&Print Preview..."), QStringLiteral("Pr&int..."), QString(), QStringLiteral("&Exit")},
        {QStringLiteral("&Edit"), QStringLiteral("&Undo"), QStringLiteral("&Redo"), QString(),
         QStringLiteral("&Add Point..."), QStringLiteral("&Edit Point..."), QStringLiteral("&Insert Point After"),
         QStringLiteral("&Delete Point"), QStringLiteral("&Split Line Here"), QStringLiteral("&Join with Next Line"),
         QString(), QStringLiteral("Se&ttings...")},
        {QStringLiteral("E&xport"), QStringLiteral("&Send Coordinates to Clipboard"),
         QStringLiteral("Send &Coordinates  to a Text File"), QStringLiteral("Send Coordinates &to MS Word"),
         QStringLiteral("Send Coordinates to &a PDF Worksheet..."), QStringLiteral("Save &Picture as Image...")},
        {QStringLiteral("&Picture"), QStringLiteral("&Make Dots from Picture...")},
        {QStringLiteral("&View"), QStringLiteral("&Snap Points as You Plot")},
        {QStringLiteral("&Help"), QStringLiteral("&Instructions for use..."), QStringLiteral("&User Guide"), QString(),
         QStringLiteral("&About this program...")},
    };
    for (const QStringList& items : menus) {
        QMenu* menu = window.menuBar()->addMenu(items.first());
        QMenu* into = menu;
        for (qsizetype i = 1; i < items.size(); ++i) {
            const QString& item = items.at(i);
            if (item.isEmpty())
                into->addSeparator();
            else if (item.startsWith(u'{'))
                into = into->addMenu(item.mid(1));
            else if (item == QStringLiteral("}"))
                into = menu;
            else
                into->addAction(item);
        }
    }
    // The main window's first size: 701 x 503 as designed, grown to its
    // smallest outer height of 557 when it is first shown.
    window.resize(701, 557);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        window.move(screen->availableGeometry().center() - QPoint(701 / 2, 503 / 2));
    window.show();
    return app.exec();
}
