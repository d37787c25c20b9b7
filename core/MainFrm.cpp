#include "core/MainFrm.h"

MainFrm::MainFrm(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("MainFrm"));
    setWindowTitle(QStringLiteral("Dotwise - Untitled"));
    resize(701, 503);
}

MainFrm::~MainFrm() = default;

void MainFrm::SetDocumentCaption(const QString& fileTitle) {
    setWindowTitle(QStringLiteral("Dotwise - ") + fileTitle);
}
