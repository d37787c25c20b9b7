// Outside files at the program's limits: a document claiming 32767 lines of
// 32767 points (each line holding two), and a 50 MB settings file with a
// 10 MB line read at start-up. The files are written in pieces, so the peak
// memory of a run with only one of these (/usr/bin/time -v ... --benchmark_filter=NAME)
// is what reading them costs.
#include "model/CoordinatesMod.h"
#include "store/IniFile.h"
#include "model/PictureModel.h"
#include "document/CoordinateDocument.h"
#include "document/FileIObas.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

QTemporaryDir& LimitsFolder() {
    static QTemporaryDir dir;
    return dir;
}

const QString& ClaimingDocumentPath() {
    static const QString path = [] {
        const QString p = LimitsFolder().filePath(QStringLiteral("claims.crd"));
        QFile f(p);
        f.open(QIODevice::WriteOnly);
        f.write("\r\n[Axis]\r\nXmax=50\r\nXmin=-50\r\nYmax=50\r\nYmin=-50\r\nLines=32767\r\n");
        const QByteArray p1 = FileIObas::ScrambleText(QByteArray("1,1"));
        const QByteArray p2 = FileIObas::ScrambleText(QByteArray("2,2"));
        for (int i = 1; i <= MaxLines; ++i)
            f.write("\r\n[line" + QByteArray::number(i) + "]\r\nPoints=32767\r\n1=" + p1 + "\r\n2=" + p2 + "\r\n");
        f.write("\r\nFile Created - 21/12/2023");
        return p;
    }();
    return path;
}

void BM_OpenClaimOf32767LinesOf32767Points(benchmark::State& state) {
    const QString& path = ClaimingDocumentPath();
    for (auto _ : state) {
        state.PauseTiming();
        IniFile::ClearCache();
        state.ResumeTiming();
        const CoordinateDocument::Contents c = CoordinateDocument::Read(path);
        if (LineCount(c.lines) != MaxLines || TotalPoints(c.lines) != 2) state.SkipWithError("unexpected counts");
        benchmark::DoNotOptimize(c.lines.data());
    }
}
BENCHMARK(BM_OpenClaimOf32767LinesOf32767Points)->Unit(benchmark::kMillisecond);

// A 50 MB settings file: the settings, a 10 MB line, then comment lines.
const QString& HugeSettingsFolder() {
    static const QString folder = [] {
        const QString dir = LimitsFolder().filePath(QStringLiteral("settings"));
        QDir().mkpath(dir);
        QFile f(dir + QStringLiteral("/Dotwise.ini"));
        f.open(QIODevice::WriteOnly);
        qint64 size = f.write("[Settings]\r\nXmax=45\r\nNote=");
        const QByteArray chunk(1000 * 1000, 'n');
        for (int i = 0; i < 10; ++i) size += f.write(chunk);
        size += f.write("\r\nPointTolerance=1\r\nXmin=-45\r\nYmin=-35\r\nYmax=35\r\n");
        QByteArray comments;
        while (comments.size() < 1000 * 1000) comments += "; " + QByteArray(76, '-') + "\r\n";
        while (size + comments.size() <= 50 * 1000 * 1000) size += f.write(comments);
        f.write(QByteArray(50 * 1000 * 1000 - size, ';'));
        return dir;
    }();
    return folder;
}

void BM_StartUpWith50MBSettingsFile(benchmark::State& state) {
    const QString& dir = HugeSettingsFolder();
    for (auto _ : state) {
        state.PauseTiming();
        IniFile::ClearCache();
        state.ResumeTiming();
        const CoordinatesMod::Settings settings = CoordinatesMod::StartUp(dir);
        if (settings.PointTolerance != 1 || settings.DefaultAxis.Ymax != QStringLiteral("35"))
            state.SkipWithError("settings not read");
    }
}
BENCHMARK(BM_StartUpWith50MBSettingsFile)->Unit(benchmark::kMillisecond);

}  // namespace
