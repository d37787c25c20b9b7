#include "core/MainFrm.h"

MainFrm::MainFrm(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("MainFrm"));
    setWindowTitle(QStringLiteral("Dotwise - Untitled"));
    resize(701, 503);
}
