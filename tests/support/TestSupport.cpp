/*
 * Gives tests their file helpers, runs of outside programs, synthetic mouse input and the common
 * body of a GUI test executable's main. Most helpers report trouble through their return value and
 * leave the verdict to the test, while DocumentFolder::Put and the function made by ClickButton
 * record a test failure themselves. RunGuiTests frames the whole run: application, language and
 * locale are set up before the tests, and leftover windows are looked for after them.
 */
#include "support/TestSupport.h"

#include "app/Translations.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QBuffer>
#include <QCursor>
#include <QDialog>
#include <QImage>
#include <QImageReader>
#include <QLocale>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTest>
#include <QWidget>

#include <cstdio>

std::function<void(QDialog&)> ClickButton(const QString& objectName) {
    // The name is captured by value because the returned function runs after this call has ended.
    // If the button is missing, ASSERT_NE leaves the lambda before the click, so the dialog is not
    // answered by it.
    return [objectName](QDialog& d) {
        QPushButton* b = d.findChild<QPushButton*>(objectName);
        ASSERT_NE(b, nullptr) << objectName.toStdString() << " in " << d.objectName().toStdString();
        b->click();
    };
}

QString TestDataPath(const QString& name) { return QStringLiteral(DOTWISE_TEST_DATA) + QLatin1Char('/') + name; }

QString DocumentFolder::Put(const QByteArray& bytes) {
    // The file name is fixed, so a second Put in the same folder replaces the first document. The
    // path is returned even when writing failed, as ADD_FAILURE does not stop the test.
    const QString path = m_dir.filePath(QStringLiteral("doc.crd"));
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size()) ADD_FAILURE();
    return path;
}

QByteArray WholeFile(const QString& path) {
    QFile f(path);
    // An unreadable file and an empty one both give an empty array here; FileBytesOf tells them
    // apart with its marker text.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray FileBytesOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

bool WriteWholeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    // The flush is part of the check: write may only fill QFile's buffer, so an error such as a
    // full disk can first show when the buffer goes out.
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() && f.flush();
}

std::optional<QByteArray> RunTool(const QString& program, const QStringList& args) {
    const QString exe = QStandardPaths::findExecutable(program);
    if (exe.isEmpty()) return std::nullopt;
    QProcess proc;
    proc.start(exe, args);
    // Running past two minutes, crashing and returning a nonzero code all end as nullopt, the same
    // as a program that is not installed.
    if (!proc.waitForFinished(120000) || proc.exitStatus() != QProcess::NormalExit || proc.exitCode() != 0)
        return std::nullopt;
    return proc.readAllStandardOutput();
}

ToolRun RunProgram(const QString& program, const QStringList& args, const QString& workingDir,
                   const QStringList& environment) {
    QProcess proc;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The C locale is set before the caller's entries are applied, so an entry for LC_ALL in
    // environment wins over it.
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    env.remove(QStringLiteral("LANGUAGE"));
    for (const QString& e : environment) {
        // Only the first equals sign separates name from value: "A=b=c" sets A to "b=c". Each
        // entry must contain one.
        const qsizetype equals = e.indexOf(QLatin1Char('='));
        env.insert(e.left(equals), e.mid(equals + 1));
    }
    proc.setProcessEnvironment(env);
    if (!workingDir.isEmpty()) proc.setWorkingDirectory(workingDir);
    proc.start(program, args);
    ToolRun run;
    run.started = proc.waitForStarted(30000);
    // When the program did not start, the other fields keep their defaults, so check started
    // before reading them.
    if (!run.started) return run;
    proc.waitForFinished(300000);
    run.code = proc.exitStatus() == QProcess::NormalExit ? proc.exitCode() : -1;
    run.out = QString::fromLocal8Bit(proc.readAllStandardOutput());
    run.err = QString::fromLocal8Bit(proc.readAllStandardError());
    return run;
}

int PdfPageCount(const QString& pdf) {
    const auto out = RunTool(QStringLiteral("pdfinfo"), {pdf});
    if (!out) return -1;
    // "Pages:" is six characters long, so mid(6) leaves the number with its padding: "Pages:   3"
    // gives 3.
    for (const QByteArray& line : out->split('\n'))
        if (line.startsWith("Pages:")) return line.mid(6).trimmed().toInt();
    return -1;
}

QImage DecodedPng(const QByteArray& png) {
    // QBuffer takes a pointer to a non-const array, hence the copy, which shares its bytes with
    // png.
    QByteArray copy = png;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "png");
    // The limit counts in megabytes; a picture needing more memory than this fails to read and
    // comes back as a null image.
    reader.setAllocationLimit(1024);
    QImage image;
    if (!reader.read(&image)) return QImage();
    return image;
}

namespace Mouse {

void Press(QWidget* w, QPoint local) {
    // The cursor is moved before the event is sent, here and in the two functions below, so code
    // that asks QCursor for the position finds it where the event says. A drag is Press, MoveTo
    // and Release in that order.
    QCursor::setPos(w->mapToGlobal(local));
    QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, local);
}

void MoveTo(QWidget* w, QPoint local) {
    QCursor::setPos(w->mapToGlobal(local));
    QTest::mouseMove(w, local);
}

void Release(QWidget* w, QPoint local) {
    QCursor::setPos(w->mapToGlobal(local));
    QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, local);
}

}  // namespace Mouse

void SaveShot(QWidget* w, const QString& name) {
    const QString dir = qEnvironmentVariable("DOTWISE_SHOTS");
    // Without the variable set, this does nothing, so calls can stay in tests permanently.
    if (dir.isEmpty() || !w) return;
    QDir().mkpath(dir);
    w->grab().save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
}

int RunGuiTests(int argc, char** argv, const std::function<void()>& beforeCheck) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Dotwise"));
    // The suite reads the same in every language: the program's English
    // texts, and numbers in widgets without a locale's grouping. A test of
    // the translations installs them itself.
    Translations::UseEnglish();
    // The default locale reaches only QLocale objects made afterwards, so it is set before the
    // first test creates a widget.
    QLocale::setDefault(QLocale::c());
    ::testing::InitGoogleTest(&argc, argv);
    int result = RUN_ALL_TESTS();
    // The hook runs before the window check, so it can still delete helper windows that would
    // otherwise be counted as left over.
    if (beforeCheck) beforeCheck();
    // A window nobody deleted is a leak LeakSanitizer cannot see: the toolkit
    // keeps every widget in a list of its own until the very end.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (const QWidget* w : QApplication::topLevelWidgets()) {
        // A top-level window with a parent, such as a dialog, is deleted along with that parent,
        // so only the parentless ones are reported.
        if (w->parentWidget()) continue;
        std::fprintf(stderr, "Window left undeleted after the tests: %s \"%s\"\n", w->metaObject()->className(),
                     qPrintable(w->objectName()));
        // One leftover window fails the whole executable even when every test passed.
        result = 1;
    }
    return result;
}
