// The quality of the dots made from pictures with the defaults: each
// picture of tests/data/pictures/clipart (clip art with transparency) and
// tests/data/pictures/photos traced as its subject at 100 points and fitted
// onto 0..20, with the figures of DotsQuality.h, one row a picture and the
// median and least intersection over union at the end.
//   dotwise_dots_quality [--points N] [--grid WORD] [--show FOLDER] [--no-smooth]
// --show draws each picture's lines over its silhouette into FOLDER.
#include "bench/DotsQuality.h"
#include "model/ClassroomGrid.h"
#include "picture/PictureFile.h"
#include "picture/mdlTrace.h"

#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <algorithm>
#include <cstdio>

// Runs as one pass over two picture folders: each picture is decoded, traced into dots on the
// chosen grid, measured, and printed as one row of a Markdown table. The same options and
// placement serve every picture, so the rows can be compared with each other. Only the clip art
// feeds the list of overlap figures, from which the closing median and least value are taken. With
// a folder given to --show, the traced lines are also painted on a grid and saved as a PNG per
// picture.
int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    int points = mdlTrace::ClassroomDraftPoints;
    QString word = QStringLiteral("20"), show;
    bool smooth = true;
    const QStringList args = app.arguments();
    for (qsizetype i = 1; i < args.size(); ++i)
        if (args[i] == QLatin1String("--no-smooth")) smooth = false;
    for (qsizetype i = 1; i + 1 < args.size(); i += 2) {
        if (args[i] == QLatin1String("--points")) points = args[i + 1].toInt();
        if (args[i] == QLatin1String("--grid")) word = args[i + 1];
        if (args[i] == QLatin1String("--show")) show = args[i + 1];
    }
    const ClassroomGrid::Grid* grid = ClassroomGrid::Find(word);
    // An unknown grid word ends the run with exit code 2 before the table header is printed; the
    // grid is dereferenced freely below.
    if (!grid) return 2;
    std::printf("| picture | IoU | points | lines | collinear triples | repeats | crossings |\n|---|---|---|---|---|---|---|\n");
    std::vector<double> ious;
    for (const char* folder : {"clipart", "photos"}) {
        const QDir dir(QStringLiteral(DOTWISE_SOURCE_DIR "/tests/data/pictures/") + QLatin1String(folder));
        // Sorting by name keeps the rows in the same order from run to run, so two tables can be
        // compared line by line.
        for (const QString& name : dir.entryList({QStringLiteral("*.png"), QStringLiteral("*.jpg")}, QDir::Files, QDir::Name)) {
            const QImage picture = PictureFile::Decode(dir.filePath(name));
            mdlTrace::TraceOptions o;
            o.source = mdlTrace::Source::Subject;
            o.points = points;
            o.smooth = smooth;
            mdlTrace::DotsPlacement place;
            place.placing = mdlTrace::Placing::Fit;
            place.surfaceOuter = QSize(512, 483);
            place.range = grid->Range();
            place.tolerance = 2;
            const mdlTrace::Dots dots = mdlTrace::MakeDots(picture, o, place);
            const bool clipArt = QLatin1String(folder) == QLatin1String("clipart");
            // Photos get a null silhouette: their IoU prints as "-" and stays out of the median,
            // while the other figures are still measured.
            const QImage silhouette = clipArt ? DotsQuality::Silhouette(picture) : QImage();
            const DotsQuality::Figures f = DotsQuality::Measure(dots.lines, silhouette);
            if (clipArt) ious.push_back(f.iou);
            const QString shown = clipArt ? QString::number(f.iou, 'f', 3) : QStringLiteral("-");
            std::printf("| %s/%s | %s | %d | %d | %d | %d | %d |\n", folder, qPrintable(name), qPrintable(shown), f.points,
                        f.lines, f.collinear, f.repeats, f.crossings);
            if (!show.isEmpty()) {
                QImage canvas(DotsQuality::Side, DotsQuality::Side, QImage::Format_RGB32);
                canvas.fill(Qt::white);
                QPainter p(&canvas);
                // Pixels per grid unit; the picture's lines are scaled by it too, so dots and grid
                // agree.
                const double s = DotsQuality::Side / double(grid->high - grid->low);
                p.setPen(QColor(220, 220, 255));
                // Both borders count, so a range of 20 units gives 21 lines each way.
                for (int k = 0; k <= grid->high - grid->low; ++k) {
                    p.drawLine(QPointF(k * s, 0), QPointF(k * s, DotsQuality::Side));
                    p.drawLine(QPointF(0, k * s), QPointF(DotsQuality::Side, k * s));
                }
                p.setRenderHint(QPainter::Antialiasing);
                for (const Line& l : dots.lines) {
                    QPolygonF poly;
                    // Points are numbered from 1 to Count() inclusive. Y is flipped because image
                    // rows grow downwards: on 0..20, the point (0, 20) lands at pixel (0, 0).
                    for (int i = 1; i <= l.Count(); ++i)
                        poly << QPointF((l.ValueX[std::size_t(i)] - grid->low) * s, (grid->high - l.ValueY[std::size_t(i)]) * s);
                    p.setPen(QPen(Qt::blue, 1.5));
                    p.drawPolyline(poly);
                    // This brush is still set when the next line is drawn, but drawPolyline never
                    // fills.
                    p.setBrush(Qt::red);
                    for (const QPointF& q : poly) p.drawEllipse(q, 2.5, 2.5);
                }
                // The painter is still in scope here, so it is ended explicitly before the canvas
                // is saved.
                p.end();
                canvas.save(show + QLatin1Char('/') + QFileInfo(name).completeBaseName() + QStringLiteral(".png"));
            }
        }
    }
    // Both the median and front() as the least value rely on this order.
    std::sort(ious.begin(), ious.end());
    if (!ious.empty()) {
        const std::size_t n = ious.size();
        // With 5 values this takes ious[2]; with 4, the mean of ious[1] and ious[2].
        const double median = n % 2 ? ious[n / 2] : (ious[n / 2 - 1] + ious[n / 2]) / 2;
        std::printf("\nclip art: %zu pictures, median IoU %.3f, least %.3f\n", n, median, ious.front());
    }
    return 0;
}
