// The PDF worksheet: every page of the worksheet dialog's defaults (the
// pupil's sheet with its grid and rows, the answer key, the dot-to-dot puzzle
// and its answer page) for pictures up to the 32767-point limit; the floor of
// the same run, Qt's PDF writer putting the listing's text on pages and
// nothing else; and the dialog's preview after a change.
#include "document/CoordinateListing.h"
#include "document/Worksheet.h"
#include "document/WorksheetFrm.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QBuffer>
#include <QComboBox>
#include <QElapsedTimer>
#include <QPainter>
#include <QPdfWriter>

namespace {

// A picture of n points in lines of perLine points, values as plotting snaps them.
Worksheet::Picture Picture(int n, int perLine) {
    Worksheet::Picture s;
    s.name = QStringLiteral("bench.crd");
    Line line;
    for (int j = 1; j <= n; ++j) {
        line.AddPoint(0, 0, float((j * 7) % 101 - 50) / 2, float((j * 13) % 101 - 50) / 2);
        if (j % perLine == 0 || j == n) {
            s.lines.push_back(line);
            line = Line{};
        }
    }
    return s;
}

// All four pages on A4, as the dialog offers them.
Worksheet::Choices AllPages() {
    Worksheet::Choices c;
    c.paper = Worksheet::Paper::A4;
    return c;
}

void Timed(benchmark::internal::Benchmark* b) {
    b->Args({300, 60})->Args({32767, 60})->Args({32767, 32767})->Args({32767, 1});
    b->ArgNames({"points", "perLine"})->Unit(benchmark::kMillisecond)->UseRealTime();
}

// The whole worksheet PDF: layout, rows, grids and tiles, answer key, puzzle and its key.
void BM_WorksheetPdf(benchmark::State& state) {
    const Worksheet::Picture sheet = Picture(int(state.range(0)), int(state.range(1)));
    const Worksheet::Choices choices = AllPages();
    qsizetype bytes = 0;
    for (auto _ : state) {
        const QByteArray pdf = Worksheet::PdfBytes(sheet, choices);
        bytes = pdf.size();
        benchmark::DoNotOptimize(pdf.data());
    }
    state.counters["pages"] = double(Worksheet::PageCount(*Worksheet::MakeLayout(sheet, choices)));
    state.counters["kB"] = double(bytes) / 1024;
}
BENCHMARK(BM_WorksheetPdf)->Apply(Timed);

// The floor: the listing's lines (cut into rows of 100 characters) written
// with Qt's PDF writer, 45 rows a page, in the same font: what putting the
// text alone into a PDF costs.
void BM_WorksheetFloor_ListingText(benchmark::State& state) {
    const Worksheet::Picture sheet = Picture(int(state.range(0)), int(state.range(1)));
    QStringList rows;
    for (const QString& line : CoordinateListing::CoordinatesString(sheet.axis, sheet.lines).split(QStringLiteral("\r\n")))
        for (qsizetype at = 0; at < line.size(); at += 100) rows << line.mid(at, 100);
    for (auto _ : state) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setResolution(720);
        QPainter p(&writer);
        QFont f(QStringLiteral("Arial"));
        f.setPixelSize(110);
        p.setFont(f);
        for (qsizetype i = 0; i < rows.size(); ++i) {
            if (i > 0 && i % 45 == 0) writer.newPage();
            p.drawText(QPointF(360, 600 + double(i % 45) * 170), rows[i]);
        }
        p.end();
        benchmark::DoNotOptimize(bytes.data());
    }
}
BENCHMARK(BM_WorksheetFloor_ListingText)->Apply(Timed);

// The dialog's preview of page 1: from a change of the level to the new
// preview on the window (made on the dialog's own thread and handed back).
void BM_WorksheetFrm_PreviewAfterChange(benchmark::State& state) {
    WorksheetFrm frm(Picture(int(state.range(0)), 60), AllPages());
    frm.show();
    auto settle = [&frm] {
        while (!frm.PreviewUpToDate()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    };
    settle();
    int level = 0;
    for (auto _ : state) {
        level = level == 0 ? 15 : 0;
        frm.cboLevel->setCurrentIndex(frm.cboLevel->findData(level));
        settle();
    }
    state.counters["pages"] = frm.PreviewPages();
    frm.hide();
}
BENCHMARK(BM_WorksheetFrm_PreviewAfterChange)
    ->ArgName("points")
    ->Arg(300)
    ->Arg(32767)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
