/*
 * Times reading 32767 numbered keys of one section through REGbas::ReadIniValue, from a file each
 * benchmark writes to its own temporary folder before timing starts. The first benchmark empties
 * the IniFile cache in every iteration, so parsing is part of its figure; the second leaves the
 * cache alone, so its figure is mainly lookups once the file has been read.
 */
#include "store/IniFile.h"
#include "store/REGbas.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

// Opening the largest coordinate document: 32767 point entries read key by key.
static void BM_ReadIniDocument32767Points(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("big.crd"));
    QByteArray doc = "\r\n[Axis]\r\nXmax=50\r\nXmin=-50\r\nYmax=50\r\nYmin=-50\r\nLines=1\r\n\r\n[line1]\r\nPoints=32767\r\n";
    for (int j = 1; j <= 32767; ++j) doc += QByteArray::number(j) + "=\xb1\xc2\xd3\xe4\xf5\xa6\x97\r\n";
    doc += "\r\nFile Created - 21/12/2023";
    {
        // The inner block ends f's life before the timed loop: its destructor flushes and closes
        // the file, so the reads find the whole text.
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(doc);
    }
    const QString section = QStringLiteral("line1"), def = QStringLiteral("0,0");
    for (auto _ : state) {
        IniFile::ClearCache();  // each iteration parses the file once, as Open does
        for (int j = 1; j <= 32767; ++j)
            benchmark::DoNotOptimize(REGbas::ReadIniValue(section, QString::number(j), def, 50, path));
    }
}
BENCHMARK(BM_ReadIniDocument32767Points)->Unit(benchmark::kMillisecond);

static void BM_ReadIniDocumentCachedReads(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("big.crd"));
    QByteArray doc = "\r\n[line1]\r\nPoints=32767\r\n";
    for (int j = 1; j <= 32767; ++j) doc += QByteArray::number(j) + "=\xb1\xc2\xd3\xe4\xf5\xa6\x97\r\n";
    {
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(doc);
    }
    const QString section = QStringLiteral("line1"), def = QStringLiteral("0,0");
    // Key texts are made before timing, so unlike the benchmark above this loop does not pay for
    // 32767 number conversions.
    QStringList keys;
    for (int j = 1; j <= 32767; ++j) keys << QString::number(j);
    for (auto _ : state) {
        for (const QString& k : keys) benchmark::DoNotOptimize(REGbas::ReadIniValue(section, k, def, 50, path));
    }
}
BENCHMARK(BM_ReadIniDocumentCachedReads)->Unit(benchmark::kMillisecond);
