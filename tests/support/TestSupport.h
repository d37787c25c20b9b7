#pragma once
// Small helpers shared by the tests.

#include <QString>
#include <QTemporaryDir>

class QWidget;

// Path of a fixture in tests/data.
QString TestDataPath(const QString& name);

// Saves a picture of a widget to $DOTWISE_SHOTS/name.png when that variable
// is set, for looking at windows built in tests.
void SaveShot(QWidget* w, const QString& name);
