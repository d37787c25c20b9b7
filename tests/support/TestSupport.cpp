#include "support/TestSupport.h"

#include <QDir>
#include <QWidget>

QString TestDataPath(const QString& name) { return QStringLiteral(DOTWISE_TEST_DATA) + QLatin1Char('/') + name; }

void SaveShot(QWidget* w, const QString& name) {
    const QString dir = qEnvironmentVariable("DOTWISE_SHOTS");
    if (dir.isEmpty() || !w) return;
    QDir().mkpath(dir);
    w->grab().save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
}
