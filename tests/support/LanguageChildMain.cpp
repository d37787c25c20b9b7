// A child process for the translation tests: the program as it starts in the
// language of its environment (LANG), which a test process cannot change
// for itself once it runs.
//
//   dotwise_language_child FOLDER   installs the user's language as the
//       program's start does, plots a small picture in a new main window and
//       saves it through File, Save as... as FOLDER/picture.crd; then prints,
//       one a line in UTF-8: the language installed ("en" for none), the menu
//       bar's titles, the File menu's items (mnemonics taken out), and the Yes
//       button of a Qt message box.
#include "app/Translations.h"
#include "core/MainFrm.h"
#include "platform/Prompt.h"
#include "platform/Surface.h"
#include "platform/TwoStateButton.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <cstdio>

namespace {

void Print(const QString& line) {
    std::fputs(line.toUtf8().constData(), stdout);
    std::fputc('\n', stdout);
}

QString Shown(QString caption) { return caption.remove(QLatin1Char('&')); }

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 2) return 1;
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const QString language = Translations::Install();

    ScriptedPrompt prompt;
    CoordinatesMod::Settings settings;
    settings.AppDir = folder + QLatin1Char('/');
    int result = 0;
    {
        MainFrm w(settings);
        w.resize(900, 640);
        w.show();
        auto* start = w.findChild<TwoStateButton*>(QStringLiteral("Command4"));
        auto* grid = w.findChild<Surface*>(QStringLiteral("P1"));
        if (!start || !grid) return 2;
        QTest::mouseClick(start, Qt::LeftButton);
        for (const QPoint at : {QPoint(60, 50), QPoint(200, 80), QPoint(150, 300)})
            QTest::mouseClick(grid, Qt::LeftButton, {}, at);
        QTest::mouseClick(start, Qt::LeftButton);
        prompt.QueueFile(folder + QStringLiteral("/picture.crd"), QStringLiteral("picture.crd"));
        auto* saveAs = w.findChild<QAction*>(QStringLiteral("mnuSave"));
        if (!saveAs) return 3;
        saveAs->trigger();
        if (!prompt.Messages().isEmpty()) result = 4;

        Print(language.isEmpty() ? QStringLiteral("en") : language);
        QStringList titles;
        for (QAction* menu : w.menuBar()->actions()) titles << Shown(menu->text());
        Print(titles.join(QLatin1Char('|')));
        QStringList items;
        if (auto* file = w.findChild<QMenu*>(QStringLiteral("mnuFile")))
            for (QAction* item : file->actions())
                if (!item->isSeparator()) items << Shown(item->text());
        Print(items.join(QLatin1Char('|')));
    }
    QMessageBox box;
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    Print(Shown(box.button(QMessageBox::Yes)->text()));
    std::fflush(stdout);
    return result;
}
