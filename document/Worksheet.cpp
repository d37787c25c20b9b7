#include "document/Worksheet.h"

#include "model/NumberText.h"
#include "document/CoordinateListing.h"
#include "platform/ThinLine.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <algorithm>
#include <cmath>
#include <vector>

namespace Worksheet {

namespace {

// Layout in points (1/72 inch); the PDF is drawn at 720 dots per inch.
constexpr int kResolution = 720;
constexpr double kUnit = kResolution / 72.0;  // device units per point
constexpr double kMargin = 42;                // about 15 mm on every side
constexpr double kFooterHeight = 16;

const QColor kMinorLine(205, 205, 205);
const QColor kStepLine(150, 150, 150);
const QColor kFooterText(110, 110, 110);

QFont Face(double points, bool bold = false) {
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(points);
    f.setBold(bold);
    f.setKerning(false);
    return f;
}

// Font measures in points, taken at the PDF's resolution.
class PointMetrics {
public:
    PointMetrics(const QFont& font, const QPaintDevice* device) : m_fm(font, device) {}
    double horizontalAdvance(const QString& s) const { return m_fm.horizontalAdvance(s) / kUnit; }
    double height() const { return m_fm.height() / kUnit; }
    double lineSpacing() const { return m_fm.lineSpacing() / kUnit; }
    double ascent() const { return m_fm.ascent() / kUnit; }

private:
    QFontMetricsF m_fm;
};

// The grid range as numbers: the axis texts, or -50..50 on an axis whose
// texts are not numbers or give no range.
struct GridRange {
    double xmin = -50, xmax = 50, ymin = -50, ymax = 50;
};

GridRange RangeOf(const AxisTexts& axis) {
    GridRange r;
    float a = 0, b = 0;
    if (ParseNumber(axis.Xmin, a) && ParseNumber(axis.Xmax, b) && b > a) {
        r.xmin = a;
        r.xmax = b;
    }
    if (ParseNumber(axis.Ymin, a) && ParseNumber(axis.Ymax, b) && b > a) {
        r.ymin = a;
        r.ymax = b;
    }
    return r;
}

// A label every 10 units below 5 screen pixels per unit, every 5 below 20,
// otherwise every 2: the steps of the grid on the screen, from the page scale.
int LabelStep(double pointsPerUnit) {
    const double pixelsPerUnit = pointsPerUnit * 96.0 / 72.0;
    if (pixelsPerUnit < 5) return 10;
    if (pixelsPerUnit < 20) return 5;
    return 2;
}

struct GridGeometry {
    GridRange range;
    QRectF rect;       // the grid itself, in points
    double scale = 1;  // points per axis unit
    double X(double v) const { return rect.left() + (v - range.xmin) * scale; }
    double Y(double v) const { return rect.top() + (range.ymax - v) * scale; }
};

// The largest grid with square cells that fits in the area, leaving room for
// the labels of an axis on the grid's edge.
GridGeometry FitGrid(const GridRange& range, const QRectF& area, const QPaintDevice* device) {
    const PointMetrics fm(Face(7), device);
    const double left = fm.horizontalAdvance(QStringLiteral("-100")) + 6;
    const double bottom = fm.height() + 4;
    const double top = fm.height() / 2 + 1;
    const double right = fm.horizontalAdvance(QStringLiteral("-100")) / 2 + 2;
    const double w = std::max(1.0, area.width() - left - right);
    const double h = std::max(1.0, area.height() - top - bottom);
    const double xr = range.xmax - range.xmin;
    const double yr = range.ymax - range.ymin;
    GridGeometry g;
    g.range = range;
    g.scale = std::min(w / xr, h / yr);
    const double gw = g.scale * xr, gh = g.scale * yr;
    g.rect = QRectF(area.left() + left + (w - gw) / 2, area.top() + top, gw, gh);
    return g;
}

QPointF Dev(double x, double y) { return QPointF(x * kUnit, y * kUnit); }
QRectF Dev(const QRectF& r) { return QRectF(r.x() * kUnit, r.y() * kUnit, r.width() * kUnit, r.height() * kUnit); }

QPen Pen(const QColor& c, double points) {
    QPen pen(c, points * kUnit);
    pen.setCapStyle(Qt::FlatCap);
    return pen;
}

void DrawLabel(QPainter& p, const QRectF& box, int align, const QString& text) {
    const QFontMetricsF fm(p.font(), p.device());
    QRectF back = fm.boundingRect(Dev(box), align, text);
    p.fillRect(back.adjusted(-0.6 * kUnit, 0, 0.6 * kUnit, 0), Qt::white);
    p.drawText(Dev(box), align, text);
}

void DrawGrid(QPainter& p, const GridGeometry& g) {
    const GridRange& r = g.range;
    const int xCount = int(std::nearbyint(r.xmax - r.xmin));
    const int yCount = int(std::nearbyint(r.ymax - r.ymin));
    const int step = LabelStep(g.scale);
    const QRectF& gr = g.rect;

    // One line per unit, the labelled ones darker.
    for (int pass = 0; pass < 2; ++pass) {
        p.setPen(pass == 0 ? Pen(kMinorLine, 0.35) : Pen(kStepLine, 0.6));
        for (int i = 0; i <= xCount; ++i) {
            if ((i % step == 0) != (pass == 1)) continue;
            const double x = gr.left() + g.scale * i;
            p.drawLine(Dev(x, gr.top()), Dev(x, gr.bottom()));
        }
        for (int i = 0; i <= yCount; ++i) {
            if ((i % step == 0) != (pass == 1)) continue;
            const double y = gr.top() + g.scale * i;
            p.drawLine(Dev(gr.left(), y), Dev(gr.right(), y));
        }
    }

    // The axes, where zero lies in the range.
    const bool hasYAxis = r.xmin <= 0 && r.xmax >= 0;
    const bool hasXAxis = r.ymin <= 0 && r.ymax >= 0;
    const double x0 = hasYAxis ? g.X(0) : gr.left();
    const double y0 = hasXAxis ? g.Y(0) : gr.bottom();
    p.setPen(Pen(Qt::black, 1.1));
    if (hasYAxis) p.drawLine(Dev(x0, gr.top() - 0.55), Dev(x0, gr.bottom() + 0.55));
    if (hasXAxis) p.drawLine(Dev(gr.left() - 0.55, y0), Dev(gr.right() + 0.55, y0));

    // Labels as the screen steps them: X from the left, Y from the top. The
    // origin is named once, below and left of it.
    p.setFont(Face(7));
    p.setPen(Qt::black);
    const double lh = PointMetrics(Face(7), p.device()).height();
    for (int u = 0; u <= xCount; u += step) {
        const float value = float(r.xmin + u);
        const double x = gr.left() + g.scale * u;
        if (value == 0 && hasYAxis && hasXAxis) {
            DrawLabel(p, QRectF(x - 40 - 1.5, y0 + 1.5, 40, lh), Qt::AlignRight | Qt::AlignTop, QStringLiteral("0"));
            continue;
        }
        DrawLabel(p, QRectF(x - 20, y0 + 1.5, 40, lh), Qt::AlignHCenter | Qt::AlignTop, NumberText(value));
    }
    for (int t = 0; t <= yCount; t += step) {
        const float value = float(r.ymax - t);
        if (value == 0 && hasYAxis && hasXAxis) continue;
        const double y = gr.top() + g.scale * t;
        DrawLabel(p, QRectF(x0 - 40 - 2.5, y - lh / 2, 40, lh), Qt::AlignRight | Qt::AlignVCenter, NumberText(value));
    }
}

void DrawPicture(QPainter& p, const GridGeometry& g, const LineList& lines) {
    p.save();
    p.setClipRect(Dev(g.rect.adjusted(-2, -2, 2, 2)));
    QPen pen = Pen(Qt::black, 1.2);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    const double radius = 1.7 * kUnit;
    QPainterPath dots;
    dots.setFillRule(Qt::WindingFill);  // overlapping marks stay filled
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    // Points far off the grid are beyond what a PDF can hold as a number:
    // each segment is cut where it leaves a box a little larger than the
    // clip, on its own line, so it runs off the side its point lies beyond.
    // A line that stays inside the box is one polyline, as it always was.
    const QRectF box = Dev(g.rect.adjusted(-12, -12, 12, 12));
    QPolygonF poly;
    auto flush = [&] {
        if (poly.size() > 1) p.drawPolyline(poly);
        poly.clear();
    };
    for (std::size_t k = 1; k < lines.size(); ++k) {
        const Line& line = lines[k];
        const int n = line.Count();
        QPointF prev;
        for (int j = 1; j <= n; ++j) {
            const QPointF pt = Dev(g.X(line.ValueX[std::size_t(j)]), g.Y(line.ValueY[std::size_t(j)]));
            if (box.contains(pt)) dots.addEllipse(pt, radius, radius);
            if (j > 1) {
                double x1 = prev.x(), y1 = prev.y(), x2 = pt.x(), y2 = pt.y();
                if (ClipSegmentToBox(x1, y1, x2, y2, box.left(), box.right(), box.top(), box.bottom())) {
                    const QPointF from(x1, y1), to(x2, y2);
                    if (poly.isEmpty() || poly.last() != from) {
                        flush();
                        poly << from;
                    }
                    poly << to;
                    if (to != pt) flush();  // it left the box
                } else {
                    flush();
                }
            }
            prev = pt;
        }
        flush();
    }
    // Every point's mark in one fill, over the segments.
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawPath(dots);
    p.restore();
}

// One text row of the plotting rows, placed on a page.
struct Row {
    int page = 0;      // 0-based
    double top = 0;    // points
    QString text;
    bool heading = false;
};

// The listing split into its parts: the two axis sentences, the instruction,
// and per line its heading and its point line (empty when it has no points).
struct ListingParts {
    QString axisX, axisY, instruction;
    QList<std::pair<QString, QString>> blocks;
};

ListingParts SplitListing(const QString& listing) {
    ListingParts parts;
    const QStringList l = listing.split(QStringLiteral("\r\n"));
    if (l.size() > 1) parts.axisX = l[1];
    if (l.size() > 2) parts.axisY = l[2];
    if (l.size() > 4) parts.instruction = l[4];
    for (int i = 5; i < l.size(); ++i) {
        if (!l[i].startsWith(QLatin1String("[line"))) continue;
        const QString heading = l[i];
        QString points;
        if (i + 1 < l.size() && l[i + 1].startsWith(QLatin1Char('('))) points = l[++i];
        parts.blocks.append({heading, points});
    }
    return parts;
}

}  // namespace

QPageSize PageSizeFor(const QLocale& locale) {
    // The countries that print on US Letter.
    switch (locale.territory()) {
        case QLocale::UnitedStates:
        case QLocale::Canada:
        case QLocale::Mexico:
        case QLocale::Philippines:
        case QLocale::Chile:
        case QLocale::Colombia:
        case QLocale::Venezuela:
        case QLocale::PuertoRico:
        case QLocale::Guatemala:
        case QLocale::CostaRica:
            return QPageSize(QPageSize::Letter);
        default:
            return QPageSize(QPageSize::A4);
    }
}

QString TitleFromCaption(const QString& caption) {
    const QString prefix = QStringLiteral("Dotwise - ");
    if (caption.startsWith(prefix) && caption.size() > prefix.size()) return caption.mid(prefix.size());
    return QStringLiteral("Untitled");
}

QStringList WrapPoints(const QString& pointsLine, const std::function<double(const QString&)>& width,
                       double maxWidth) {
    QStringList rows;
    if (pointsLine.isEmpty()) return rows;
    const QString sep = QStringLiteral(" - ");
    const QString tail = QStringLiteral(" -");
    const QStringList points = pointsLine.split(sep);
    QString row;
    for (qsizetype i = 0; i < points.size(); ++i) {
        if (row.isEmpty()) {
            row = points[i];
            continue;
        }
        const QString candidate = row + sep + points[i];
        // A row that does not end the line carries the " -" of the break.
        const bool last = i + 1 == points.size();
        if (width(last ? candidate : candidate + tail) <= maxWidth) {
            row = candidate;
        } else {
            rows.append(row + tail);
            row = points[i];
        }
    }
    rows.append(row);
    return rows;
}

bool WritePdf(QIODevice* device, const Sheet& sheet, QString* error) {
    auto fail = [&](const QString& why) {
        if (error) *error = why;
        return false;
    };
    if (!device) return fail(QStringLiteral("no output"));
    const QString listing = CoordinateListing::CoordinatesString(sheet.axis, sheet.lines);
    if (listing.isEmpty()) return fail(QStringLiteral("the picture has no lines"));
    const ListingParts parts = SplitListing(listing);
    const QString title = sheet.title.isEmpty() ? QStringLiteral("Untitled") : sheet.title;
    auto fitted = [](const QString& text, const QFont& font, const QPaintDevice* device, double width) {
        return QFontMetricsF(font, device).elidedText(text, Qt::ElideMiddle, width * kUnit);
    };

    QPdfWriter writer(device);
    writer.setResolution(kResolution);
    writer.setPageLayout(QPageLayout(sheet.pageSize, QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("Dotwise"));
    const QSizeF page = sheet.pageSize.size(QPageSize::Point);
    const double contentWidth = page.width() - 2 * kMargin;
    const double contentBottom = page.height() - kMargin - kFooterHeight;

    // Page 1: heading, name line, the instruction, then the grid.
    const QFont titleFont = Face(18, true);
    const QFont textFont = Face(11);
    const PointMetrics titleFm(titleFont, &writer);
    const PointMetrics textFm(textFont, &writer);
    const double titleTop = kMargin;
    const double nameTop = titleTop + titleFm.height() + 10;
    const double axisTop = nameTop + textFm.height() + 16;
    const double textLine = textFm.lineSpacing() * 1.3;
    const double instructionTop = axisTop + 2 * textLine + 4;
    const double gridTop = instructionTop + textLine + 12;

    // The rows under the grid and on further pages; the grid leaves room for
    // at least the first block when it can.
    const QFont rowFont = Face(10.5);
    const QFont headFont = Face(10.5, true);
    const PointMetrics rowFm(rowFont, &writer);
    const double rowHeight = rowFm.lineSpacing() * 1.5;
    const double blockGap = rowHeight * 0.5;
    const auto measure = [&rowFm](const QString& s) { return rowFm.horizontalAdvance(s); };
    QList<QStringList> wrapped;
    double rowsHeight = 0;
    for (const auto& block : parts.blocks) {
        wrapped.append(WrapPoints(block.second, measure, contentWidth));
        rowsHeight += blockGap + rowHeight * double(1 + wrapped.back().size());
    }
    // The grid takes what is left when all rows fit under it on this page
    // and it keeps most of the page; otherwise the rows go on to more pages.
    const double available = contentBottom - gridTop;
    const double rowsStart = rowFm.height() + 18;
    const double rowsRoom = rowsHeight + rowsStart <= available * 0.45 ? rowsHeight + rowsStart
                                                                         : 2 * rowHeight + blockGap + rowsStart;
    const GridGeometry grid =
        FitGrid(RangeOf(sheet.axis), QRectF(kMargin, gridTop, contentWidth, std::max(100.0, available - rowsRoom)), &writer);

    std::vector<Row> rows;
    int pageIndex = 0;
    double y = grid.rect.bottom() + rowsStart - blockGap;
    auto place = [&](const QString& text, bool heading, double needed) {
        if (y + needed > contentBottom) {
            ++pageIndex;
            y = kMargin;
        }
        rows.push_back(Row{pageIndex, y, text, heading});
        y += rowHeight;
    };
    for (qsizetype b = 0; b < parts.blocks.size(); ++b) {
        if (y > kMargin) y += blockGap;
        // A heading stays with the first row of its points.
        place(parts.blocks[b].first, true, wrapped[b].isEmpty() ? rowHeight : 2 * rowHeight);
        for (const QString& r : wrapped[b]) place(r, false, rowHeight);
    }
    const int keyPage = pageIndex + 1;
    const int pageCount = keyPage + 1;

    QPainter p;
    if (!p.begin(&writer)) return fail(QStringLiteral("the PDF could not be started"));
    p.setRenderHint(QPainter::Antialiasing, true);

    const PointMetrics footerFm(Face(8), &writer);
    const QString footerTitle = fitted(title, Face(8), &writer, contentWidth * 0.7);
    auto footer = [&](int index) {
        p.setFont(Face(8));
        p.setPen(kFooterText);
        const QString text = QStringLiteral("%1 \u2013 page %2 of %3").arg(footerTitle, NumberText(double(index + 1)),
                                                                       NumberText(double(pageCount)));
        const double width = footerFm.horizontalAdvance(text);
        p.drawText(Dev(kMargin + (contentWidth - width) / 2, page.height() - kMargin - 10 + footerFm.ascent()), text);
    };
    auto heading = [&](const QString& text) {
        p.setFont(titleFont);
        p.setPen(Qt::black);
        p.drawText(Dev(QRectF(kMargin, titleTop, contentWidth, titleFm.height())), Qt::AlignLeft | Qt::AlignTop, text);
    };

    heading(fitted(title, titleFont, &writer, contentWidth));
    p.setFont(textFont);
    p.drawText(Dev(QRectF(kMargin, nameTop, contentWidth, textFm.height())), Qt::AlignLeft | Qt::AlignTop,
               QStringLiteral("Name:"));
    const double nameLineLeft = kMargin + textFm.horizontalAdvance(QStringLiteral("Name:")) + 6;
    p.setPen(Pen(Qt::black, 0.6));
    p.drawLine(Dev(nameLineLeft, nameTop + textFm.ascent() + 2), Dev(kMargin + contentWidth * 0.6, nameTop + textFm.ascent() + 2));
    p.setPen(Qt::black);
    p.drawText(Dev(QRectF(kMargin, axisTop, contentWidth, textFm.height())), Qt::AlignLeft | Qt::AlignTop, parts.axisX);
    p.drawText(Dev(QRectF(kMargin, axisTop + textLine, contentWidth, textFm.height())),
               Qt::AlignLeft | Qt::AlignTop, parts.axisY);
    p.drawText(Dev(QRectF(kMargin, instructionTop, contentWidth, textFm.height())), Qt::AlignLeft | Qt::AlignTop,
               parts.instruction);
    DrawGrid(p, grid);

    int current = 0;
    for (const Row& row : rows) {
        while (current < row.page) {
            footer(current);
            if (!writer.newPage()) return fail(QStringLiteral("a page could not be added"));
            ++current;
        }
        p.setFont(row.heading ? headFont : rowFont);
        p.setPen(Qt::black);
        // At the baseline: no text layout per row, which thousands of rows would pay for.
        p.drawText(Dev(kMargin, row.top + rowFm.ascent()), row.text);
    }
    while (current < keyPage) {
        footer(current);
        if (!writer.newPage()) return fail(QStringLiteral("a page could not be added"));
        ++current;
    }

    // The answer key: the same grid in the same place, with the picture.
    heading(QStringLiteral("Answer key"));
    p.setFont(textFont);
    p.setPen(Qt::black);
    p.drawText(Dev(QRectF(kMargin, nameTop, contentWidth, textFm.height())), Qt::AlignLeft | Qt::AlignTop,
               fitted(title, textFont, &writer, contentWidth));
    DrawGrid(p, grid);
    DrawPicture(p, grid, sheet.lines);
    footer(current);
    if (!p.end()) return fail(QStringLiteral("the PDF could not be finished"));
    return true;
}

QByteArray PdfBytes(const Sheet& sheet, QString* error) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!WritePdf(&buffer, sheet, error)) return {};
    buffer.close();
    return bytes;
}

}  // namespace Worksheet
