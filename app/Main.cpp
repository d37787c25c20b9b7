#include "app/Main.h"

#include "app/CoordinatesMod.h"
#include "core/MainFrm.h"

#include <QCoreApplication>

void Main() {
    CoordinatesMod::StartUp(QCoreApplication::applicationDirPath());
    auto* main = new MainFrm();
    main->setAttribute(Qt::WA_DeleteOnClose);
    main->show();
}
