// Tracing the prepared picture: marked pixels or edges, outlines or centre
// lines, smoothing, and the simplification to a number of points. The image
// work is OpenCV's (contours, thresholds, edges, components, the skeleton);
// this file joins its pieces and spends the points. It is built as the
// module libdotwise_trace.so, which the program loads at its first trace
// (mdlTrace_Engine.h); its routines reach the program through the table at
// the end.
#include "picture/mdlTrace_Engine.h"

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#include <opencv2/ximgproc.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <queue>

namespace mdlTrace {

namespace {

double Square(double v) { return v * v; }

double Distance(const QPointF& a, const QPointF& b) { return std::hypot(a.x() - b.x(), a.y() - b.y()); }

// A Grayscale8 image seen as an OpenCV matrix, sharing its pixels.
cv::Mat View(const QImage& image) {
    return cv::Mat(image.height(), image.width(), CV_8U, const_cast<uchar*>(image.constBits()),
                   size_t(image.bytesPerLine()));
}

QImage ToImage(const cv::Mat& m) {
    QImage out(m.cols, m.rows, QImage::Format_Grayscale8);
    for (int y = 0; y < m.rows; ++y) std::copy_n(m.ptr<uchar>(y), m.cols, out.scanLine(y));
    return out;
}

// Every pixel of a picture through `level` (its brightness, with the weights
// of qGray), into a Grayscale8 image, on all cores.
template <class Level>
QImage PerPixel(const QImage& picture, Level level) {
    const bool direct = picture.format() == QImage::Format_RGB32 || picture.format() == QImage::Format_ARGB32;
    const QImage rgb = direct ? picture : picture.convertToFormat(QImage::Format_RGB32);
    QImage out(rgb.width(), rgb.height(), QImage::Format_Grayscale8);
    const int w = rgb.width();
    // The rows are found before the threads start: QImage's own row access
    // counts detaches, which is not for several threads at once.
    uchar* const outBits = out.bits();
    const qsizetype outStride = out.bytesPerLine();
    const uchar* const inBits = rgb.constBits();
    const qsizetype inStride = rgb.bytesPerLine();
    cv::parallel_for_(cv::Range(0, rgb.height()), [&](const cv::Range& rows) {
        for (int y = rows.start; y < rows.end; ++y) {
            const QRgb* in = reinterpret_cast<const QRgb*>(inBits + y * inStride);
            uchar* px = outBits + y * outStride;
            for (int x = 0; x < w; ++x) px[x] = level(qGray(in[x]));
        }
    });
    return out;
}

// The weakest edge kept when the threshold is automatic: a third of the
// contrast between the picture's dark and light parts (split by Otsu's
// threshold), so a photo's main outlines stay and its texture goes.
int AutoThreshold(const cv::Mat& grey) {
    cv::Mat light;
    cv::threshold(grey, light, 0, 255, cv::THRESH_BINARY | cv::THRESH_OTSU);
    cv::Mat dark;
    cv::bitwise_not(light, dark);
    const double contrast = cv::mean(grey, light)[0] - cv::mean(grey, dark)[0];
    return std::clamp(int(std::lround(contrast / 3)), 8, 255);
}

// Edge pixels of a photo: Canny's edges of the picture slightly smoothed,
// thickened by one pixel so that they join.
cv::Mat EdgeMask(const cv::Mat& grey, int threshold) {
    cv::Mat smooth;
    cv::GaussianBlur(grey, smooth, cv::Size(0, 0), 1.0);
    const int t = threshold == AutomaticThreshold ? AutoThreshold(smooth) : std::clamp(threshold, 1, 255);
    cv::Mat edges;
    cv::Canny(smooth, edges, 1.5 * t, 3.0 * t, 3, true);
    cv::dilate(edges, edges, cv::getStructuringElement(cv::MORPH_RECT, cv::Size(3, 3)));
    return edges;
}

// A traced line before it is simplified, with its length for choosing.
struct Candidate {
    Polyline line;
    double length = 0;
};

int MinimumPoints(const Polyline& l) { return l.closed ? 3 : 2; }

// Keeps the longest lines that earn their least number of points by their
// share of the budget (the points go to the lines by their length), so that
// a picture of countless specks still gives a bounded draft, and a short
// line is left out rather than drawn as a bare triangle.
std::vector<Polyline> KeepLongest(std::vector<Candidate>& candidates, int budget) {
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate& a, const Candidate& b) { return a.length > b.length; });
    std::vector<Polyline> kept;
    int used = 0;
    double total = 0;
    for (Candidate& c : candidates) {
        const int need = MinimumPoints(c.line);
        total += c.length;
        const bool earned = kept.empty() || (total > 0 && budget * c.length / total >= need);
        if (used + need > budget || !earned) break;
        used += need;
        kept.push_back(std::move(c.line));
    }
    return kept;
}

double LengthOf(const std::vector<QPointF>& p, bool closed) {
    double length = 0;
    for (std::size_t i = 1; i < p.size(); ++i) length += Distance(p[i - 1], p[i]);
    if (closed && p.size() > 1) length += Distance(p.back(), p.front());
    return length;
}

// Closed lines start at their top-most point and run clockwise on the
// screen (Y grows downwards, so a clockwise ring has a positive area sum);
// open lines start at their upper end. Points less than `level` below the
// top count as level with it: a rounded corner starts before its flat side.
void Orient(Polyline& l, double level) {
    std::vector<QPointF>& p = l.points;
    if (p.size() < 2) return;
    if (!l.closed) {
        const QPointF& a = p.front();
        const QPointF& b = p.back();
        if (b.y() < a.y() || (b.y() == a.y() && b.x() < a.x())) std::reverse(p.begin(), p.end());
        return;
    }
    double area = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const QPointF& a = p[i];
        const QPointF& b = p[(i + 1) % p.size()];
        area += a.x() * b.y() - b.x() * a.y();
    }
    if (area < 0) std::reverse(p.begin(), p.end());
    const double top = std::min_element(p.begin(), p.end(), [](const QPointF& a, const QPointF& b) {
                           return a.y() < b.y();
                       })->y();
    auto first = p.end();
    for (auto q = p.begin(); q != p.end(); ++q)
        if (q->y() <= top + level && (first == p.end() || q->x() < first->x())) first = q;
    std::rotate(p.begin(), first, p.end());
}

// ---- The subject -------------------------------------------------------------------

// The picture's four bytes a pixel as OpenCV's BGRA, sharing its pixels where
// they are laid out so already (alpha 255 for a picture without it).
cv::Mat Bgra(const QImage& picture, QImage& keep) {
    const QImage::Format f = picture.format();
    keep = f == QImage::Format_ARGB32 || f == QImage::Format_RGB32 || f == QImage::Format_ARGB32_Premultiplied
               ? picture
               : picture.convertToFormat(QImage::Format_ARGB32);
    return cv::Mat(keep.height(), keep.width(), CV_8UC4, const_cast<uchar*>(keep.constBits()),
                   size_t(keep.bytesPerLine()));
}

// Two colours differ by their largest difference in one channel.
int ColourDistance(const cv::Vec4b& a, const cv::Vec4b& b) {
    return std::max({std::abs(a[0] - b[0]), std::abs(a[1] - b[1]), std::abs(a[2] - b[2])});
}

// Colours this close to the background count as background: the grain of a
// scan and a JPEG's ringing stay below it, a drawn subject's colours above.
constexpr int NearBackground = 24;

// The subject of a picture whose border is plain: the pixels that differ from
// the border's colour, and those like it that the subject encloses. Empty
// when the border is not plain enough (less than four in five of its pixels
// near its middle colour).
cv::Mat SubjectOnPlainBorder(const cv::Mat& bgra) {
    const int w = bgra.cols, h = bgra.rows;
    std::vector<cv::Vec4b> border;
    for (int x = 0; x < w; ++x) border.push_back(bgra.at<cv::Vec4b>(0, x)), border.push_back(bgra.at<cv::Vec4b>(h - 1, x));
    for (int y = 1; y < h - 1; ++y) border.push_back(bgra.at<cv::Vec4b>(y, 0)), border.push_back(bgra.at<cv::Vec4b>(y, w - 1));
    cv::Vec4b middle;
    for (int c = 0; c < 3; ++c) {
        std::vector<uchar> channel;
        channel.reserve(border.size());
        for (const cv::Vec4b& p : border) channel.push_back(p[c]);
        std::nth_element(channel.begin(), channel.begin() + std::ptrdiff_t(channel.size() / 2), channel.end());
        middle[c] = channel[channel.size() / 2];
    }
    std::size_t near = 0;
    for (const cv::Vec4b& p : border) near += ColourDistance(p, middle) <= NearBackground;
    if (5 * near < 4 * border.size()) return cv::Mat();
    cv::Mat like(h, w, CV_8U);
    cv::parallel_for_(cv::Range(0, h), [&](const cv::Range& rows) {
        for (int y = rows.start; y < rows.end; ++y) {
            const cv::Vec4b* in = bgra.ptr<cv::Vec4b>(y);
            uchar* out = like.ptr<uchar>(y);
            for (int x = 0; x < w; ++x) out[x] = ColourDistance(in[x], middle) <= NearBackground ? 255 : 0;
        }
    });
    // The background: the parts of `like` that reach the border.
    cv::Mat labels;
    const int count = cv::connectedComponents(like, labels, 4, CV_32S);
    std::vector<char> outside(std::size_t(count), 0);
    for (int x = 0; x < w; ++x) outside[std::size_t(labels.at<int>(0, x))] = outside[std::size_t(labels.at<int>(h - 1, x))] = 1;
    for (int y = 0; y < h; ++y) outside[std::size_t(labels.at<int>(y, 0))] = outside[std::size_t(labels.at<int>(y, w - 1))] = 1;
    cv::Mat subject(h, w, CV_8U);
    for (int y = 0; y < h; ++y) {
        const int* l = labels.ptr<int>(y);
        const uchar* k = like.ptr<uchar>(y);
        uchar* out = subject.ptr<uchar>(y);
        for (int x = 0; x < w; ++x) out[x] = k[x] && outside[std::size_t(l[x])] ? 0 : 255;
    }
    return subject;
}

// GrabCut works on a small copy: its model of the colours needs no more,
// and it takes time by the pixel.
constexpr double GrabCutPixels = 160000;

// The subject of a photo: OpenCV's GrabCut started from the rectangle (in
// the pixels of bgra), at GrabCut's own size.
cv::Mat SubjectByGrabCut(const cv::Mat& bgra, cv::Rect2d rect) {
    const double f = std::min(1.0, std::sqrt(GrabCutPixels / double(bgra.total())));
    cv::Mat bgr;
    cv::cvtColor(bgra, bgr, cv::COLOR_BGRA2BGR);
    if (f < 1) cv::resize(bgr, bgr, cv::Size(std::max(1, int(bgr.cols * f)), std::max(1, int(bgr.rows * f))), 0, 0, cv::INTER_AREA);
    const double kx = double(bgr.cols) / bgra.cols, ky = double(bgr.rows) / bgra.rows;
    cv::Rect r(int(std::floor(rect.x * kx)), int(std::floor(rect.y * ky)), int(std::ceil(rect.width * kx)),
               int(std::ceil(rect.height * ky)));
    r &= cv::Rect(1, 1, bgr.cols - 2, bgr.rows - 2);  // GrabCut needs some picture outside the rectangle
    if (r.width < 2 || r.height < 2) return cv::Mat::zeros(bgr.size(), CV_8U);
    cv::Mat mask(bgr.size(), CV_8U, cv::Scalar(cv::GC_BGD)), bgd, fgd;
    cv::grabCut(bgr, mask, r, bgd, fgd, 4, cv::GC_INIT_WITH_RECT);
    return (mask == cv::GC_FGD) | (mask == cv::GC_PR_FGD);
}

QImage SubjectMask(const QImage& picture, const TraceOptions& options) {
    QImage keep;
    const cv::Mat full = Bgra(picture, keep);
    const double f = std::min(1.0, std::sqrt(SubjectPixels / double(full.total())));
    cv::Mat bgra = full;
    if (f < 1)
        cv::resize(full, bgra, cv::Size(std::max(1, int(full.cols * f)), std::max(1, int(full.rows * f))), 0, 0, cv::INTER_AREA);
    const double kx = double(bgra.cols) / full.cols, ky = double(bgra.rows) / full.rows;
    // The opaque part, where the picture has transparency.
    if (picture.hasAlphaChannel()) {
        cv::Mat alpha;
        cv::extractChannel(bgra, alpha, 3);
        double least = 255;
        cv::minMaxLoc(alpha, &least);
        if (least < 128) {
            cv::threshold(alpha, alpha, 127, 255, cv::THRESH_BINARY);
            return ToImage(alpha);
        }
    }
    const bool chosen = !options.rect.isEmpty();
    if (!chosen && bgra.cols >= 3 && bgra.rows >= 3)
        if (cv::Mat plain = SubjectOnPlainBorder(bgra); !plain.empty()) return ToImage(plain);
    const QRectF inset = chosen ? QRectF(options.rect)
                                : QRectF(0.05 * full.cols, 0.05 * full.rows, 0.9 * full.cols, 0.9 * full.rows);
    return ToImage(SubjectByGrabCut(bgra, cv::Rect2d(inset.x() * kx, inset.y() * ky, inset.width() * kx,
                                                      inset.height() * ky)));
}

// ---- Outlines ----------------------------------------------------------------

std::vector<Candidate> Outlines(const cv::Mat& mask, const TraceOptions& o, double unit) {
    cv::Mat work = mask;
    if (o.source == Source::Edges) {
        // Edges running off the picture close their areas at its border.
        work = mask.clone();
        cv::rectangle(work, cv::Rect(0, 0, work.cols, work.rows), cv::Scalar(255), 1);
    }
    std::vector<std::vector<cv::Point>> contours;
    std::vector<cv::Vec4i> hierarchy;
    cv::findContours(work, contours, hierarchy, cv::RETR_CCOMP, cv::CHAIN_APPROX_NONE);

    const double minArea = Square(std::max(0.0, o.smallest) * unit);
    // A boundary enclosing (nearly) the whole picture is its frame, the edge
    // of an all-dark drawing: not a shape, though the holes in it are.
    const double frameArea = mask.cols > 2 && mask.rows > 2 ? 0.98 * double(mask.cols - 1) * double(mask.rows - 1)
                                                            : std::numeric_limits<double>::infinity();
    std::vector<char> dropped(contours.size(), 0);
    std::vector<Candidate> candidates;
    // A boundary runs through every pixel on it; one point in about half a
    // grid pixel is all the lines need.
    const std::size_t step = std::size_t(std::max(1.0, std::floor(unit / 2)));
    auto take = [&](const std::vector<cv::Point>& c, double length) {
        Candidate k;
        k.line.closed = true;
        k.line.points.reserve(c.size() / step + 1);
        for (std::size_t i = 0; i < c.size(); i += step) k.line.points.emplace_back(c[i].x + 0.5, c[i].y + 0.5);
        if (k.line.points.size() < 3) return;
        k.length = length;
        candidates.push_back(std::move(k));
    };
    // The outer boundaries of the parts first: a hole is kept only in a part kept.
    for (std::size_t i = 0; i < contours.size(); ++i) {
        if (hierarchy[i][3] >= 0) continue;
        const std::vector<cv::Point>& c = contours[i];
        const double area = std::abs(cv::contourArea(c));
        const double length = cv::arcLength(c, true);
        if (area >= frameArea) continue;
        // The pixels of a part: its boundary's area plus the half pixels outside it.
        if (area + length / 2 + 1 < minArea) {
            dropped[i] = 1;
            continue;
        }
        // Of edges only the areas they enclose are shapes; the strokes themselves are not.
        if (o.source == Source::Edges || c.size() < 3 || area <= 0) continue;
        take(c, length);
    }
    for (std::size_t i = 0; i < contours.size(); ++i) {
        const int parent = hierarchy[i][3];
        if (parent < 0 || dropped[std::size_t(parent)]) continue;
        const std::vector<cv::Point>& c = contours[i];
        const double area = std::abs(cv::contourArea(c));
        if (c.size() < 3 || area <= 0 || area < minArea || area >= frameArea) continue;
        take(c, cv::arcLength(c, true));
    }
    return candidates;
}

// ---- Centre lines --------------------------------------------------------------

// Follows the pixels of a one-pixel-wide skeleton into paths. Each path goes
// on as straight as it can through a crossing; a branch that ends at a pixel
// another path took is joined to it there.
struct SkeletonPath {
    std::vector<cv::Point> pixels;
    bool closed = false;
};

std::vector<SkeletonPath> FollowSkeleton(const cv::Mat& skeleton) {
    cv::Mat pad;
    cv::copyMakeBorder(skeleton, pad, 1, 1, 1, 1, cv::BORDER_CONSTANT, cv::Scalar(0));
    const int stride = int(pad.step1());
    uchar* on = pad.ptr<uchar>(0);
    std::vector<uchar> visited(pad.total(), 0);
    const int dx[8] = {1, 1, 0, -1, -1, -1, 0, 1};
    const int dy[8] = {0, 1, 1, 1, 0, -1, -1, -1};
    int offset[8];
    for (int k = 0; k < 8; ++k) offset[k] = dy[k] * stride + dx[k];
    const int rows = pad.rows, cols = pad.cols;

    // The skeleton can keep a pixel too many where a stroke turns (a step of
    // three pixels in an L); such a pixel joins nothing its neighbours do not
    // join among themselves, and it would make a stray piece beside the path.
    // Pixels whose neighbours form one connected group are taken out, ends
    // of strokes (one neighbour) kept.
    static const std::array<uchar, 256> groups = [&dx, &dy] {
        std::array<uchar, 256> g{};
        for (int set = 0; set < 256; ++set) {
            int parent[8];
            for (int k = 0; k < 8; ++k) parent[k] = k;
            auto root = [&](int k) {
                while (parent[k] != k) k = parent[k];
                return k;
            };
            for (int a = 0; a < 8; ++a)
                for (int b = a + 1; b < 8; ++b)
                    if ((set >> a & 1) && (set >> b & 1) && std::abs(dx[a] - dx[b]) <= 1 && std::abs(dy[a] - dy[b]) <= 1)
                        parent[root(b)] = root(a);
            int n = 0;
            for (int k = 0; k < 8; ++k) n += (set >> k & 1) && root(k) == k;
            g[std::size_t(set)] = uchar(n);
        }
        return g;
    }();
    for (int pass = 0; pass < 2; ++pass)
        for (int y = 1; y < rows - 1; ++y)
            for (int x = 1; x < cols - 1; ++x) {
                const int p = y * stride + x;
                if (!on[p]) continue;
                int set = 0, count = 0;
                for (int k = 0; k < 8; ++k)
                    if (on[p + offset[k]]) {
                        set |= 1 << k;
                        ++count;
                    }
                if (count >= 2 && groups[std::size_t(set)] == 1) on[p] = 0;
            }
    auto degree = [&](int p) {
        int n = 0;
        for (int k = 0; k < 8; ++k) n += on[p + offset[k]] != 0;
        return n;
    };
    auto adjacent = [&](int a, int b) {
        for (int k = 0; k < 8; ++k)
            if (a + offset[k] == b) return true;
        return false;
    };
    // Walks on from the end of path, taking unvisited pixels, the straightest first.
    auto walk = [&](std::vector<int>& path) {
        for (;;) {
            const int cur = path.back();
            double dirX = 0, dirY = 0;
            if (path.size() >= 2) {
                const int from = path[path.size() >= 4 ? path.size() - 4 : 0];
                dirX = double(cur % stride - from % stride);
                dirY = double(cur / stride - from / stride);
            }
            const double dirLength = std::hypot(dirX, dirY);
            int best = -1;
            double bestScore = 0;
            for (int k = 0; k < 8; ++k) {
                const int q = cur + offset[k];
                if (!on[q] || visited[std::size_t(q)]) continue;
                const bool diagonal = dx[k] != 0 && dy[k] != 0;
                double score = diagonal ? 0.1 : 0.0;
                if (dirLength > 0) {
                    const double cosine = (dirX * dx[k] + dirY * dy[k]) / (dirLength * std::hypot(dx[k], dy[k]));
                    score += std::acos(std::clamp(cosine, -1.0, 1.0));
                }
                if (best < 0 || score < bestScore) {
                    best = q;
                    bestScore = score;
                }
            }
            if (best < 0) return;
            visited[std::size_t(best)] = 1;
            path.push_back(best);
        }
    };
    // A pixel another path took, next to the end of this one: the crossing to join.
    auto joinAt = [&](const std::vector<int>& path) {
        const int end = path.back();
        for (int k = 0; k < 8; ++k) {
            const int q = end + offset[k];
            if (!on[q] || !visited[std::size_t(q)]) continue;
            // Not the pixels it has just come through.
            bool recent = false;
            for (std::size_t back = 2; back <= 4 && back <= path.size(); ++back)
                if (path[path.size() - back] == q) recent = true;
            if (!recent) return q;
        }
        return -1;
    };

    std::vector<SkeletonPath> paths;
    auto follow = [&](int start) {
        visited[std::size_t(start)] = 1;
        std::vector<int> forward{start};
        walk(forward);
        std::vector<int> backward{start};
        walk(backward);
        std::vector<int> path(backward.rbegin(), backward.rend());
        path.insert(path.end(), forward.begin() + 1, forward.end());
        SkeletonPath out;
        if (path.size() >= 4 && backward.size() == 1 && adjacent(path.back(), path.front())) {
            out.closed = true;
        } else {
            const int tail = joinAt(path);
            if (tail >= 0) path.push_back(tail);
            std::reverse(path.begin(), path.end());
            const int head = joinAt(path);
            if (head >= 0) path.push_back(head);
        }
        out.pixels.reserve(path.size());
        for (int p : path) out.pixels.emplace_back(p % stride - 1, p / stride - 1);
        paths.push_back(std::move(out));
    };
    // Ends of strokes first, so strokes are followed from end to end; then
    // what is left: loops and the pieces between crossings.
    for (int pass = 0; pass < 2; ++pass)
        for (int y = 1; y < rows - 1; ++y)
            for (int x = 1; x < cols - 1; ++x) {
                const int p = y * stride + x;
                if (!on[p] || visited[std::size_t(p)]) continue;
                if (pass == 0 && degree(p) != 1) continue;
                follow(p);
            }
    return paths;
}

std::vector<Candidate> CentreLines(const cv::Mat& mask, const TraceOptions& o, double unit) {
    // Strokes are followed at about one pixel per grid pixel: finer detail
    // is lost to the snapping anyway, and the skeleton of a full photo-sized
    // picture would take seconds.
    const double f = std::max(1.0, unit);
    cv::Mat work;
    if (f > 1) {
        const cv::Size size(std::max(1, int(std::ceil(mask.cols / f))), std::max(1, int(std::ceil(mask.rows / f))));
        cv::resize(mask, work, size, 0, 0, cv::INTER_AREA);
        cv::threshold(work, work, 0, 255, cv::THRESH_BINARY);
    } else {
        work = mask.clone();
    }
    const double sx = double(mask.cols) / work.cols, sy = double(mask.rows) / work.rows;

    // Specks go before the skeleton is made. Thinning takes a pass over the
    // image for every pixel of thickness: the thin strokes are thinned
    // together, each thick part on its own in its own box, reduced until it
    // is a few pixels thick (its centre line is no finer than that anyway).
    const double minArea = Square(std::max(0.0, o.smallest) * unit) / (sx * sy);
    cv::Mat labels, stats, centroids;
    const int count = cv::connectedComponentsWithStats(work, labels, stats, centroids, 8, CV_32S);
    cv::Mat distance;
    cv::distanceTransform(work, distance, cv::DIST_L2, 3);
    std::vector<float> thickness(std::size_t(count), 0.0f);
    for (int y = 0; y < work.rows; ++y) {
        const int* label = labels.ptr<int>(y);
        const float* d = distance.ptr<float>(y);
        for (int x = 0; x < work.cols; ++x) {
            float& t = thickness[std::size_t(label[x])];
            t = std::max(t, d[x]);
        }
    }
    constexpr float ThinStroke = 4;  // half a stroke's width, in pixels
    enum : uchar { Dropped, Thin, Thick };
    std::vector<uchar> kind(std::size_t(count), Dropped);
    // A part filling (nearly) the whole picture is an all-dark drawing, no stroke.
    const double whole = 0.98 * double(work.total());
    for (int l = 1; l < count; ++l) {
        const double area = stats.at<int>(l, cv::CC_STAT_AREA);
        if (area < minArea || area >= whole) continue;
        kind[std::size_t(l)] = thickness[std::size_t(l)] <= ThinStroke ? Thin : Thick;
    }

    const double minLength = std::max(1.0, std::max(0.0, o.smallest) * unit);
    std::vector<Candidate> candidates;
    // Paths of a skeleton whose pixel (x, y) covers left + kx * x .. left + kx * (x + 1) in `work`.
    auto take = [&](const cv::Mat& skeleton, double left, double top, double kx, double ky) {
        for (SkeletonPath& path : FollowSkeleton(skeleton)) {
            Candidate c;
            c.line.closed = path.closed;
            for (const cv::Point& q : path.pixels)
                c.line.points.emplace_back((left + (q.x + 0.5) * kx) * sx, (top + (q.y + 0.5) * ky) * sy);
            if (int(c.line.points.size()) < MinimumPoints(c.line)) continue;
            c.length = LengthOf(c.line.points, c.line.closed);
            if (c.length < minLength) continue;
            candidates.push_back(std::move(c));
        }
    };

    cv::Mat thin(work.size(), CV_8U);
    for (int y = 0; y < work.rows; ++y) {
        const int* label = labels.ptr<int>(y);
        uchar* px = thin.ptr<uchar>(y);
        for (int x = 0; x < work.cols; ++x) px[x] = kind[std::size_t(label[x])] == Thin ? 255 : 0;
    }
    cv::Mat skeleton;
    cv::ximgproc::thinning(thin, skeleton, cv::ximgproc::THINNING_ZHANGSUEN);
    take(skeleton, 0, 0, 1, 1);

    for (int l = 1; l < count; ++l) {
        if (kind[std::size_t(l)] != Thick) continue;
        const cv::Rect box(stats.at<int>(l, cv::CC_STAT_LEFT), stats.at<int>(l, cv::CC_STAT_TOP),
                           stats.at<int>(l, cv::CC_STAT_WIDTH), stats.at<int>(l, cv::CC_STAT_HEIGHT));
        cv::Mat part = labels(box) == l;
        const int k = std::max(1, int(thickness[std::size_t(l)] / ThinStroke));
        if (k > 1) {
            cv::resize(part, part, cv::Size(std::max(1, (box.width + k - 1) / k), std::max(1, (box.height + k - 1) / k)), 0,
                       0, cv::INTER_AREA);
            cv::threshold(part, part, 0, 255, cv::THRESH_BINARY);
        }
        const double kx = double(box.width) / part.cols, ky = double(box.height) / part.rows;
        // A blank frame round the part: thinning leaves the outermost pixels alone.
        cv::copyMakeBorder(part, part, 1, 1, 1, 1, cv::BORDER_CONSTANT, cv::Scalar(0));
        cv::Mat partSkeleton;
        cv::ximgproc::thinning(part, partSkeleton, cv::ximgproc::THINNING_ZHANGSUEN);
        take(partSkeleton, box.x - kx, box.y - ky, kx, ky);
    }
    return candidates;
}

// ---- Smoothing and simplifying ---------------------------------------------------

// A Gaussian of `radius` pixels along the line; an open line keeps its ends.
void Smooth(Polyline& l, double radius) {
    std::vector<QPointF>& p = l.points;
    const int n = int(p.size());
    if (n < 3) return;
    const double spacing = LengthOf(p, l.closed) / (l.closed ? n : n - 1);
    if (!(spacing > 0)) return;
    const double sigma = radius / spacing;  // in points
    if (sigma < 0.3) return;
    int r = int(std::ceil(2.5 * sigma));
    if (l.closed) r = std::min(r, (n - 1) / 2);
    if (r < 1) return;
    std::vector<double> weight(std::size_t(r) + 1);
    for (int j = 0; j <= r; ++j) weight[std::size_t(j)] = std::exp(-0.5 * Square(j / sigma));
    std::vector<QPointF> out(p.size());
    for (int i = 0; i < n; ++i) {
        // Near the ends of an open line the window shrinks evenly, so the
        // line is not pulled towards its inside.
        const int ri = l.closed ? r : std::min({r, i, n - 1 - i});
        double sx = 0, sy = 0, sw = 0;
        for (int j = -ri; j <= ri; ++j) {
            const int k = l.closed ? ((i + j) % n + n) % n : i + j;
            const double w = weight[std::size_t(std::abs(j))];
            sx += w * p[std::size_t(k)].x();
            sy += w * p[std::size_t(k)].y();
            sw += w;
        }
        out[std::size_t(i)] = QPointF(sx / sw, sy / sw);
    }
    p = std::move(out);
}

// A line being simplified: its points as an open run (a closed line repeats
// its first point at the end), the length along it, and the points chosen.
struct Work {
    std::vector<QPointF> p;
    std::vector<double> along;
    std::vector<char> chosen;
    bool closed = false;
};

// The next point to add between two chosen points i and j. First come the
// points that lie further than `noise` off the segment (corners, the
// farthest first); when there are none, the longest segments are halved, so
// the rest of the points spread over the lines by their length.
struct Split {
    int phase = -1;  // 1 a corner, 0 a halving, -1 none
    double priority = 0;
    int line = 0, i = 0, j = 0, k = -1;
};
bool operator<(const Split& a, const Split& b) {
    if (a.phase != b.phase) return a.phase < b.phase;
    if (a.priority != b.priority) return a.priority < b.priority;
    if (a.line != b.line) return a.line > b.line;
    return a.i > b.i;
}

Split Evaluate(const Work& w, int line, int i, int j, double noise, double minSegment) {
    Split s;
    s.line = line;
    s.i = i;
    s.j = j;
    if (j - i < 2) return s;
    const QPointF a = w.p[std::size_t(i)], b = w.p[std::size_t(j)];
    const double cx = b.x() - a.x(), cy = b.y() - a.y();
    const double chord = std::hypot(cx, cy);
    double far = -1;
    int at = -1;
    for (int k = i + 1; k < j; ++k) {
        const QPointF& q = w.p[std::size_t(k)];
        const double d = chord > 1e-9 ? std::abs(cx * (q.y() - a.y()) - cy * (q.x() - a.x())) / chord : Distance(q, a);
        if (d > far) {
            far = d;
            at = k;
        }
    }
    auto fits = [&](int k) {
        return Distance(w.p[std::size_t(k)], a) >= minSegment && Distance(b, w.p[std::size_t(k)]) >= minSegment;
    };
    if (far > noise && fits(at)) {
        s.phase = 1;
        s.priority = far;
        s.k = at;
        return s;
    }
    const double span = w.along[std::size_t(j)] - w.along[std::size_t(i)];
    if (span <= 0 || span < 2 * minSegment) return s;
    const double half = w.along[std::size_t(i)] + span / 2;
    int m = int(std::lower_bound(w.along.begin() + i + 1, w.along.begin() + j, half) - w.along.begin());
    m = std::clamp(m, i + 1, j - 1);
    if (!fits(m)) return s;
    s.phase = 0;
    s.priority = span;
    s.k = m;
    return s;
}

std::vector<Polyline> Simplify(const std::vector<Polyline>& lines, int budget, double noise, double minSegment) {
    std::vector<Work> work;
    work.reserve(lines.size());
    std::priority_queue<Split> queue;
    int total = 0;
    for (const Polyline& l : lines) {
        if (int(l.points.size()) < MinimumPoints(l)) continue;
        Work w;
        w.closed = l.closed;
        w.p = l.points;
        if (w.closed) w.p.push_back(w.p.front());
        const int n = int(w.p.size());
        w.along.resize(std::size_t(n));
        for (int k = 1; k < n; ++k)
            w.along[std::size_t(k)] = w.along[std::size_t(k - 1)] + Distance(w.p[std::size_t(k - 1)], w.p[std::size_t(k)]);
        w.chosen.assign(std::size_t(n), 0);
        w.chosen[0] = w.chosen[std::size_t(n - 1)] = 1;
        const int index = int(work.size());
        if (!w.closed) {
            work.push_back(std::move(w));
            total += 2;
            queue.push(Evaluate(work.back(), index, 0, n - 1, noise, minSegment));
            continue;
        }
        // A closed line starts with its first point, the point farthest from
        // it, and a third one, so it is a ring from the start.
        int far = 0;
        for (int k = 1; k < n - 1; ++k)
            if (Distance(w.p[std::size_t(k)], w.p[0]) > Distance(w.p[std::size_t(far)], w.p[0])) far = k;
        if (far == 0) continue;
        w.chosen[std::size_t(far)] = 1;
        Split first = std::max(Evaluate(w, index, 0, far, noise, minSegment), Evaluate(w, index, far, n - 1, noise, minSegment));
        if (first.phase < 0) {
            const bool longer = w.along[std::size_t(far)] > w.along[std::size_t(n - 1)] - w.along[std::size_t(far)];
            first = longer ? Evaluate(w, index, 0, far, noise, 0) : Evaluate(w, index, far, n - 1, noise, 0);
        }
        if (first.phase < 0) continue;
        w.chosen[std::size_t(first.k)] = 1;
        work.push_back(std::move(w));
        total += 3;
        const Work& added = work.back();
        queue.push(Evaluate(added, index, first.i, first.k, noise, minSegment));
        queue.push(Evaluate(added, index, first.k, first.j, noise, minSegment));
        if (first.i == 0)
            queue.push(Evaluate(added, index, far, n - 1, noise, minSegment));
        else
            queue.push(Evaluate(added, index, 0, far, noise, minSegment));
    }
    while (total < budget && !queue.empty()) {
        const Split s = queue.top();
        queue.pop();
        if (s.phase < 0) continue;
        Work& w = work[std::size_t(s.line)];
        w.chosen[std::size_t(s.k)] = 1;
        ++total;
        queue.push(Evaluate(w, s.line, s.i, s.k, noise, minSegment));
        queue.push(Evaluate(w, s.line, s.k, s.j, noise, minSegment));
    }
    std::vector<Polyline> out;
    out.reserve(work.size());
    for (const Work& w : work) {
        Polyline l;
        l.closed = w.closed;
        const std::size_t end = w.closed ? w.p.size() - 1 : w.p.size();
        for (std::size_t k = 0; k < end; ++k)
            if (w.chosen[k]) l.points.push_back(w.p[k]);
        out.push_back(std::move(l));
    }
    return out;
}

// The module's routines, as mdlTrace.h describes them under their names there.

QImage MarkMask(const QImage& picture, const TraceOptions& options) {
    if (picture.isNull() || picture.width() < 1 || picture.height() < 1) return QImage();
    if (options.source == Source::Subject) return SubjectMask(picture, options);
    if (options.source == Source::Edges) {
        // Edges are found at about one pixel to a grid pixel: finer ones are
        // the grain of the photo, and the threshold means the same at every size.
        const QImage grey = PerPixel(picture, [](int v) { return uchar(v); });
        const double f = std::max(1.0, SafeUnit(options.unit));
        cv::Mat work = View(grey);
        if (f > 1)
            cv::resize(work, work, cv::Size(std::max(1, int(std::ceil(grey.width() / f))), std::max(1, int(std::ceil(grey.height() / f)))),
                       0, 0, cv::INTER_AREA);
        return ToImage(EdgeMask(work, options.threshold));
    }
    return PerPixel(picture, [](int v) { return uchar(v <= MarkedLevel ? 255 : 0); });
}

QImage Reduce(const QImage& mask, QSize size) {
    if (mask.isNull() || size.width() < 1 || size.height() < 1) return QImage();
    const QImage grey = mask.format() == QImage::Format_Grayscale8 ? mask : mask.convertToFormat(QImage::Format_Grayscale8);
    if (size == grey.size()) return grey;
    cv::Mat reduced;
    cv::resize(View(grey), reduced, cv::Size(size.width(), size.height()), 0, 0, cv::INTER_AREA);
    cv::threshold(reduced, reduced, 0, 255, cv::THRESH_BINARY);
    return ToImage(reduced);
}

std::vector<Polyline> Follow(const QImage& mask, const TraceOptions& options) {
    if (mask.isNull() || mask.width() < 1 || mask.height() < 1) return {};
    const QImage grey = mask.format() == QImage::Format_Grayscale8 ? mask : mask.convertToFormat(QImage::Format_Grayscale8);
    cv::Mat m = View(grey);
    double unit = SafeUnit(options.unit);
    // A mask too large to follow in a moment is reduced first; the lines are
    // put back onto its pixels after.
    double kx = 1, ky = 1;
    if (double(m.total()) > FollowPixels) {
        const double f = std::sqrt(FollowPixels / double(m.total()));
        cv::Mat reduced;
        cv::resize(m, reduced, cv::Size(std::max(1, int(m.cols * f)), std::max(1, int(m.rows * f))), 0, 0, cv::INTER_AREA);
        cv::threshold(reduced, reduced, 0, 255, cv::THRESH_BINARY);
        kx = double(m.cols) / reduced.cols;
        ky = double(m.rows) / reduced.rows;
        unit /= std::sqrt(kx * ky);
        m = reduced;
    }
    std::vector<Candidate> candidates =
        options.shape == Shape::Outline ? Outlines(m, options, unit) : CentreLines(m, options, unit);
    if (kx != 1 || ky != 1)
        for (Candidate& c : candidates) {
            for (QPointF& q : c.line.points) q = QPointF(q.x() * kx, q.y() * ky);
            c.length *= std::sqrt(kx * ky);
        }
    unit = SafeUnit(options.unit);
    // No more lines than the largest number of points can keep.
    std::vector<Polyline> lines = KeepLongest(candidates, MaxDraftPoints);
    for (Polyline& l : lines) {
        if (options.smooth) Smooth(l, std::max(1.0, unit));
        Orient(l, 0.5 * std::max(1.0, unit));
    }
    return lines;
}

std::vector<Polyline> SimplifyAll(const std::vector<Polyline>& lines, const TraceOptions& options) {
    const double unit = SafeUnit(options.unit);
    const int budget = std::clamp(options.points, MinDraftPoints, MaxDraftPoints);
    std::vector<Candidate> candidates;
    candidates.reserve(lines.size());
    for (const Polyline& l : lines) candidates.push_back(Candidate{l, LengthOf(l.points, l.closed)});
    const std::vector<Polyline> kept = KeepLongest(candidates, budget);
    // Wiggles under a grid pixel are not corners; nor are the steps of the pixels.
    const double noise = std::max(0.75, unit);
    const double shortest = std::isfinite(options.shortest) ? std::max(0.0, options.shortest) * unit : 0.0;
    return Simplify(kept, budget, noise, shortest);
}

}  // namespace

}  // namespace mdlTrace

extern "C" __attribute__((visibility("default"))) const mdlTrace::Engine* DotwiseTraceEngine() {
    static const mdlTrace::Engine engine{mdlTrace::EngineVersion,
                                         DOTWISE_VERSION,
                                         sizeof(mdlTrace::TraceOptions),
                                         sizeof(mdlTrace::Polyline),
                                         &mdlTrace::MarkMask,
                                         &mdlTrace::Reduce,
                                         &mdlTrace::Follow,
                                         &mdlTrace::SimplifyAll};
    return &engine;
}
