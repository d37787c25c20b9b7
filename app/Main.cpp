#include "app/Main.h"

#include "app/CoordinatesMod.h"
#include "core/MainFrm.h"
#include "platform/Prompt.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

void Main() {
    CoordinatesMod::StartUp(QCoreApplication::applicationDirPath());
    ShowMainWindow(QCoreApplication::arguments());
}

MainFrm* ShowMainWindow(const QStringList& arguments) {
    auto* main = new MainFrm();
    main->setAttribute(Qt::WA_DeleteOnClose);
    main->show();
    if (arguments.size() < 2 || arguments.at(1).isEmpty()) return main;

    // The file is opened as named: a desktop names an existing file, whatever
    // the letter case of its extension.
    const QFileInfo file(arguments.at(1));
    if (!file.isFile() || !file.isReadable()) {
        MsgBox(main,
               QStringLiteral("The coordinate file\n") + QDir::toNativeSeparators(file.absoluteFilePath()) +
                   QStringLiteral("\ncould not be opened: there is no such file, or it cannot be read."),
               QStringLiteral("Dotwise"), MsgIconExclamation);
        return main;
    }
    main->OpenDocument(file.absoluteFilePath(), file.fileName());
    return main;
}
