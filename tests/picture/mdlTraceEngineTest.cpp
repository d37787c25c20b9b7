// The tracer's module, loaded at the first trace: where it is looked for,
// what a missing, broken or foreign file gives (a message, never a call into
// it), and that the module found from an installed layout works as the
// process's own.
#include "picture/mdlTrace_Engine.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QTemporaryDir>

#include <dlfcn.h>
#include <functional>
#include <zlib.h>

namespace {

QString BuiltModule() { return QStringLiteral(DOTWISE_TRACE_MODULE); }

// A shared library this process has loaded that is no tracer: zlib's.
QString SomeOtherLibrary() {
    Dl_info info{};
    if (::dladdr(reinterpret_cast<void*>(&zlibVersion), &info) == 0 || !info.dli_fname) return QString();
    return QFile::decodeName(info.dli_fname);
}

// A grey ring on white, as Line Draw leaves one.
QImage Ring() {
    QImage img(120, 90, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setPen(QPen(QColor(215, 215, 215), 5));
    p.drawEllipse(QRectF(20, 15, 80, 60));
    return img;
}

bool Copy(const QString& from, const QString& to) {
    QDir().mkpath(QFileInfo(to).absolutePath());
    return QFile::copy(from, to);
}

TEST(mdlTraceEngine, TheProcessFindsItsModuleAndTracesWithIt) {
    ASSERT_NE(mdlTrace::TheEngine(), nullptr) << mdlTrace::TracerUnavailable().toStdString();
    EXPECT_TRUE(mdlTrace::TracerUnavailable().isEmpty());
    mdlTrace::TraceOptions o;
    o.points = 40;
    const std::vector<mdlTrace::Polyline> lines = mdlTrace::TracePicture(Ring(), o);
    ASSERT_FALSE(lines.empty());
    EXPECT_TRUE(lines.front().closed);
}

TEST(mdlTraceEngine, CandidatesPutTheInstalledPlaceFirstAndTheBuildTreeOnlyInsideIt) {
    const QTemporaryDir prefix;
    ASSERT_TRUE(prefix.isValid());
    const QString bin = prefix.path() + QStringLiteral("/bin");
    const QStringList outside = mdlTrace::EngineCandidates(bin);
    ASSERT_EQ(outside.size(), 2);
    // The installed place lies under the prefix, beside-the-program second.
    EXPECT_TRUE(outside.at(0).startsWith(prefix.path() + QLatin1Char('/'))) << outside.at(0).toStdString();
    EXPECT_FALSE(outside.at(0).startsWith(bin + QLatin1Char('/'))) << outside.at(0).toStdString();
    EXPECT_EQ(outside.at(1), bin + QLatin1Char('/') + QFileInfo(BuiltModule()).fileName());
    EXPECT_FALSE(outside.contains(BuiltModule()));

    // A program inside the build tree (this test, the benchmarks, the
    // program built there) also looks where the build made the module.
    const QStringList inside = mdlTrace::EngineCandidates(QStringLiteral(DOTWISE_BUILD_DIR "/tests"));
    ASSERT_EQ(inside.size(), 3);
    EXPECT_EQ(inside.at(2), BuiltModule());
    // A folder whose name only begins like the build tree's is outside it.
    EXPECT_EQ(mdlTrace::EngineCandidates(QStringLiteral(DOTWISE_BUILD_DIR "-other")).size(), 2);
}

TEST(mdlTraceEngine, AnInstalledLayoutLoadsAWorkingModule) {
    const QTemporaryDir prefix;
    ASSERT_TRUE(prefix.isValid());
    const QStringList candidates = mdlTrace::EngineCandidates(prefix.path() + QStringLiteral("/bin"));
    ASSERT_TRUE(Copy(BuiltModule(), candidates.at(0)));
    QString error = QStringLiteral("unchanged");
    const mdlTrace::Engine* engine = mdlTrace::LoadEngine(candidates, &error);
    ASSERT_NE(engine, nullptr) << error.toStdString();
    EXPECT_TRUE(error.isEmpty());
    // The copy's routines give what the process's own give.
    const mdlTrace::TraceOptions o;
    EXPECT_EQ(engine->markedPixels(Ring(), o), mdlTrace::MarkedPixels(Ring(), o));
}

TEST(mdlTraceEngine, WhatCannotBeLoadedIsRefusedWithItsReason) {
    const QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString first = dir.path() + QStringLiteral("/a/libdotwise_trace.so");
    const QString second = dir.path() + QStringLiteral("/b/libdotwise_trace.so");
    struct Case {
        const char* name;
        std::function<bool()> make;  // puts a file at `first`, or none
        QString reasonHas;
    };
    const Case cases[] = {
        {"no file anywhere", [] { return true; }, QStringLiteral("its file was not found at ") + first + QStringLiteral(" or ") + second},
        {"a text file",
         [&] {
             QDir().mkpath(QFileInfo(first).absolutePath());
             QFile f(first);
             return f.open(QIODevice::WriteOnly) && f.write("not a library\n") > 0;
         },
         first + QStringLiteral(" could not be loaded: ")},
        {"a library that is no tracer", [&] { return Copy(SomeOtherLibrary(), first); },
         first + QStringLiteral(" is not the picture tracer of this version of Dotwise")},
        {"a folder in its place", [&] { return QDir().mkpath(first); },
         QStringLiteral("its file was not found at ") + first},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(dir.path() + QStringLiteral("/a")).removeRecursively();
        ASSERT_TRUE(c.make());
        QString error;
        EXPECT_EQ(mdlTrace::LoadEngine({first, second}, &error), nullptr);
        EXPECT_TRUE(error.contains(c.reasonHas)) << error.toStdString();
    }
}

TEST(mdlTraceEngine, TheFirstCandidateThatExistsIsTheOneTried) {
    // A broken file first is reported, not passed over for a good one after
    // it: the program says what is wrong with the file it would use.
    const QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString broken = dir.path() + QStringLiteral("/broken.so");
    QFile f(broken);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("x");
    f.close();
    QString error;
    EXPECT_EQ(mdlTrace::LoadEngine({dir.path() + QStringLiteral("/missing.so"), broken, BuiltModule()}, &error), nullptr);
    EXPECT_TRUE(error.startsWith(broken)) << error.toStdString();
    EXPECT_NE(mdlTrace::LoadEngine({dir.path() + QStringLiteral("/missing.so"), BuiltModule()}, &error), nullptr);
    EXPECT_TRUE(error.isEmpty());
}

}  // namespace
