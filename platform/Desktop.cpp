/*
 * Routes desktop requests to one current object: the installed one, or the Qt-backed one when none
 * is installed. Install keeps a bare pointer, so an installed object must be taken out before it
 * dies, which ScriptedDesktop does in its destructor. Its answers come from public fields that a
 * test sets before the calls.
 */
#include "platform/Desktop.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace {
QtDesktop g_realDesktop;
Desktop* g_desktop = nullptr;
}  // namespace

Desktop& Desktop::Current() { return g_desktop ? *g_desktop : g_realDesktop; }

void Desktop::Install(Desktop* desktop) { g_desktop = desktop; }

void QtDesktop::SetClipboardText(const QString& text) {
    QClipboard* cb = QGuiApplication::clipboard();
    if (!cb) return;
    cb->clear();
    cb->setText(text);
}

bool QtDesktop::OpenWithDefaultProgram(const QString& path) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

QString QtDesktop::FindProgram(const QString& name) { return QStandardPaths::findExecutable(name); }

bool QtDesktop::StartDetached(const QString& program, const QStringList& arguments) {
    return QProcess::startDetached(program, arguments);
}

ScriptedDesktop::ScriptedDesktop() { Desktop::Install(this); }

ScriptedDesktop::~ScriptedDesktop() {
    // A desktop installed after this one stays in place.
    if (&Desktop::Current() == this) Desktop::Install(nullptr);
}

bool ScriptedDesktop::OpenWithDefaultProgram(const QString& path) {
    opened << path;
    return openSucceeds;
}

QString ScriptedDesktop::FindProgram(const QString& name) {
    // The first entry with exactly this file name wins: /opt/bin/viewer is found as viewer, not as
    // view.
    for (const QString& p : programsOnPath)
        if (QFileInfo(p).fileName() == name) return p;
    return {};
}

bool ScriptedDesktop::StartDetached(const QString& program, const QStringList& arguments) {
    started << Started{program, arguments};
    return startSucceeds;
}
