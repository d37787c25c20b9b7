#include "picture/mdlFilter.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#ifdef __linux__
#include <sched.h>
#endif

namespace mdlFilter {
namespace {

bool Readable(const QImage& img) {
    return img.format() == QImage::Format_RGB32 || img.format() == QImage::Format_ARGB32;
}

bool MakeWritable(QImage& img) {
    if (img.isNull()) return false;
    if (!Readable(img)) img.convertTo(QImage::Format_RGB32);
    return Readable(img);
}

inline const QRgb* Row(const uchar* bits, qsizetype stride, int y) {
    return reinterpret_cast<const QRgb*>(bits + stride * y);
}
inline QRgb* Row(uchar* bits, qsizetype stride, int y) { return reinterpret_cast<QRgb*>(bits + stride * y); }

// A pixel whose channel average is exactly halfway rounds to the even value;
// nearbyint does that in the default rounding mode.
int RoundHalfEven(double v) { return int(std::nearbyint(v)); }

// ---- Sharing rows among threads -------------------------------------------

// A few threads kept for the scans. Run hands out pieces of rows through one
// counter, and the calling thread takes pieces too; a helper that wakes late,
// after every piece is taken, finds the job closed and goes back to sleep, so
// a helper the system is slow to schedule delays nobody.
class RowPool {
public:
    static RowPool& Instance() {
        static RowPool pool;
        return pool;
    }

    void Run(int rows, int threads, const std::function<void(int y0, int y1)>& fn) {
        if (rows <= 0) return;
        threads = std::clamp(threads, 1, rows);
        if (threads == 1) {
            fn(0, rows);
            return;
        }
        std::lock_guard<std::mutex> one(m_runLock);  // one job at a time
        {
            std::lock_guard<std::mutex> lock(m_lock);
            while (int(m_threads.size()) < threads - 1) m_threads.emplace_back([this] { Helper(); });
            m_fn = &fn;
            m_rows = rows;
            // A few pieces per thread, so that one slow thread holds up little.
            m_piece = std::max(1, rows / (threads * 4));
            m_next.store(0, std::memory_order_relaxed);
            m_wanted = threads - 1;
            m_open = true;
            ++m_generation;
        }
        m_wake.notify_all();
        TakePieces(fn, rows, m_piece);
        std::unique_lock<std::mutex> lock(m_lock);
        m_open = false;
        m_done.wait(lock, [this] { return m_busy == 0; });
        m_fn = nullptr;
    }

    ~RowPool() {
        {
            std::lock_guard<std::mutex> lock(m_lock);
            m_stop = true;
        }
        m_wake.notify_all();
        for (std::thread& t : m_threads) t.join();
    }

private:
    RowPool() = default;

    void TakePieces(const std::function<void(int, int)>& fn, int rows, int piece) {
        for (;;) {
            const int y0 = m_next.fetch_add(piece, std::memory_order_relaxed);
            if (y0 >= rows) return;
            fn(y0, std::min(rows, y0 + piece));
        }
    }

    void Helper() {
        std::uint64_t seen = 0;
        std::unique_lock<std::mutex> lock(m_lock);
        for (;;) {
            m_wake.wait(lock, [&] { return m_stop || (m_open && m_generation != seen && m_wanted > 0); });
            if (m_stop) return;
            seen = m_generation;
            --m_wanted;
            ++m_busy;
            const auto* fn = m_fn;
            const int rows = m_rows, piece = m_piece;
            lock.unlock();
            TakePieces(*fn, rows, piece);
            lock.lock();
            if (--m_busy == 0) m_done.notify_one();
        }
    }

    std::mutex m_runLock;
    std::mutex m_lock;
    std::condition_variable m_wake, m_done;
    std::vector<std::thread> m_threads;
    const std::function<void(int, int)>* m_fn = nullptr;
    int m_rows = 0;
    int m_piece = 1;
    std::atomic<int> m_next{0};
    int m_wanted = 0;  // helpers that may still join the open job
    int m_busy = 0;    // helpers inside it
    bool m_open = false;
    bool m_stop = false;
    std::uint64_t m_generation = 0;
};

// Runs fn over rows 0 .. rows - 1 in pieces, on as many threads as the work
// is worth: waking a thread costs about as much as a few ten thousand pixels.
void ForRows(int rows, qint64 pixelsPerRow, const std::function<void(int y0, int y1)>& fn) {
    constexpr qint64 kPixelsPerThread = 1 << 15;
    const qint64 pixels = qint64(rows) * std::max<qint64>(1, pixelsPerRow);
    const int threads = int(std::clamp<qint64>(pixels / kPixelsPerThread, 1, ScanThreads()));
    RowPool::Instance().Run(rows, threads, fn);
}

// ---- The row loops ----------------------------------------------------------
// Plain loops over a run of pixels of one row, which the compiler turns into
// vector code (a compare of the channel sum; 32-bit differences and
// compares): blocks of a fixed 8 pixels are vectorised at -O2 as well, then
// the last few pixels one by one. On x86-64 each loop is built twice, for
// any processor and for AVX2, and the one the processor can run is chosen
// when the program starts (not in a ThreadSanitizer build, whose checks
// would run in that choice before the sanitizer is set up).

#if defined(__x86_64__) && defined(__linux__) && (defined(__GNUC__) || defined(__clang__)) && \
    !defined(__SANITIZE_THREAD__)
#define DOTWISE_PIXEL_LOOP __attribute__((target_clones("avx2", "default")))
#else
#define DOTWISE_PIXEL_LOOP
#endif

constexpr int kBlock = 8;

// Calls pixel(i) for i = 0 .. n - 1, in blocks the compiler can vectorise.
template <class Pixel>
inline void ForPixels(int n, Pixel pixel) {
    int i = 0;
    for (; i + kBlock <= n; i += kBlock)
        for (int j = 0; j < kBlock; ++j) pixel(i + j);
    for (; i < n; ++i) pixel(i);
}

template <bool MarksOnly>
[[gnu::always_inline]] inline void LineDrawRun(const QRgb* __restrict s, QRgb* __restrict d, int n, QRgb rm, QRgb gm,
                                               QRgb bm, unsigned lo, unsigned span) {
    ForPixels(n, [&](int i) {
        const QRgb p = s[i];
        const unsigned sum = ((p >> 16) & rm) + ((p >> 8) & gm) + (p & bm);
        const bool marked = sum - lo <= span;
        if constexpr (MarksOnly)
            d[i] = marked ? MarkColour : d[i];
        else
            d[i] = marked ? MarkColour : WhiteColour;
    });
}

inline std::int32_t PackedOf(QRgb p) { return std::int32_t(ToPacked(p)); }

// s and up point at pixel x >= 1 of the row and of the row above it.
template <bool Invert, bool MarksOnly>
[[gnu::always_inline]] inline void EdgeDrawRun(const QRgb* __restrict s, const QRgb* __restrict up,
                                               QRgb* __restrict d, int n, std::int32_t cube) {
    ForPixels(n, [&](int i) {
        const std::int32_t c = PackedOf(s[i]);
        const std::int32_t d1 = std::abs(c - PackedOf(up[i]));
        const std::int32_t d2 = std::abs(c - PackedOf(s[i - 1]));
        const bool fires = Invert ? std::min(d1, d2) <= cube : std::max(d1, d2) > cube;
        if constexpr (MarksOnly)
            d[i] = fires ? MarkColour : d[i];
        else
            d[i] = fires ? MarkColour : WhiteColour;
    });
}

DOTWISE_PIXEL_LOOP void LineDrawRow(const QRgb* __restrict s, QRgb* __restrict d, int n, QRgb rm, QRgb gm, QRgb bm, unsigned lo,
                                    unsigned span, bool marksOnly) {
    if (marksOnly)
        LineDrawRun<true>(s, d, n, rm, gm, bm, lo, span);
    else
        LineDrawRun<false>(s, d, n, rm, gm, bm, lo, span);
}

DOTWISE_PIXEL_LOOP void EdgeDrawRow(const QRgb* __restrict s, const QRgb* __restrict up, QRgb* __restrict d, int n, std::int32_t cube, bool invert,
                                    bool marksOnly) {
    if (invert)
        marksOnly ? EdgeDrawRun<true, true>(s, up, d, n, cube) : EdgeDrawRun<true, false>(s, up, d, n, cube);
    else
        marksOnly ? EdgeDrawRun<false, true>(s, up, d, n, cube) : EdgeDrawRun<false, false>(s, up, d, n, cube);
}

// Every channel of n pixels becomes min(255, |v + step|); the top byte stays.
void FilterRun(QRgb* p, int n, int step) {
    int i = 0;
#if defined(__SSE2__)
    // Bytes saturate at 255 on the way up; on the way down |v - k| is
    // (v - k) + (k - v), each saturating at 0. The top byte gets a step of 0.
    if (step != 0 && std::abs(step) <= 255) {
        const int k = std::abs(step);
        const __m128i kk = _mm_set1_epi32(k | k << 8 | k << 16);
        auto* v = reinterpret_cast<__m128i*>(p);
        const int blocks = n / 4;
        if (step > 0) {
            for (int b = 0; b < blocks; ++b) _mm_storeu_si128(v + b, _mm_adds_epu8(_mm_loadu_si128(v + b), kk));
        } else {
            for (int b = 0; b < blocks; ++b) {
                const __m128i x = _mm_loadu_si128(v + b);
                _mm_storeu_si128(v + b, _mm_or_si128(_mm_subs_epu8(x, kk), _mm_subs_epu8(kk, x)));
            }
        }
        i = blocks * 4;
    }
#endif
    const auto channel = [step](QRgb v) { return QRgb(std::min(255, std::abs(int(v & 0xFF) + step))); };
    for (; i < n; ++i) {
        const QRgb c = p[i];
        p[i] = (c & 0xFF000000u) | (channel(c >> 16) << 16) | (channel(c >> 8) << 8) | channel(c);
    }
}

}  // namespace

void SplitRGB(PackedColor c, int& red, int& green, int& blue) {
    red = int(c % 256);
    green = int((c / 256) % 256);
    blue = int(c / 65536);
}

int16_t ChannelAverage(PackedColor c, bool useRed, bool useGreen, bool useBlue) {
    const int blue = int(c / 65536);
    const int green = int((c - PackedColor(blue) * 65536) / 256);
    const int red = int(c - PackedColor(blue) * 65536 - PackedColor(green) * 256);
    int sum = 0, count = 0;
    if (useRed) sum += red, ++count;
    if (useGreen) sum += green, ++count;
    if (useBlue) sum += blue, ++count;
    if (count == 0) return 0;
    return int16_t(RoundHalfEven(double(sum) / count));
}

LineDrawSums LineDrawMarkedSums(const LineDrawOptions& o) {
    const int count = int(o.red) + int(o.green) + int(o.blue);
    const int maxSum = 255 * count;
    // The largest sum whose average is at or below the tolerance (-1: none).
    int limit = -1;
    for (int sum = 0; sum <= maxSum; ++sum) {
        const int a = count ? RoundHalfEven(double(sum) / count) : 0;
        if (a <= o.tolerance) limit = sum;
    }
    if (o.invert) return {limit + 1, maxSum};
    return {0, limit};
}

int ScanThreads() {
    static const int threads = [] {
        int n = 0;
#ifdef __linux__
        cpu_set_t set;
        CPU_ZERO(&set);
        if (sched_getaffinity(0, sizeof(set), &set) == 0) n = CPU_COUNT(&set);
#endif
        if (n <= 0) n = int(std::thread::hardware_concurrency());
        return std::clamp(n, 1, 16);
    }();
    return threads;
}

void LineDrawColumns(const QImage& source, QImage& dest, int x0, int x1, const LineDrawOptions& o, ScanWrite write) {
    if (!Readable(source) || !MakeWritable(dest)) return;
    const int rows = std::min(source.height(), dest.height());
    x0 = std::max(x0, 0);
    x1 = std::min({x1, source.width(), dest.width()});
    if (x0 >= x1 || rows <= 0) return;

    const LineDrawSums sums = LineDrawMarkedSums(o);
    const bool none = sums.hi < sums.lo;
    if (none && write == ScanWrite::MarksOnly) return;
    const unsigned lo = unsigned(std::max(sums.lo, 0));
    const unsigned span = none ? 0 : unsigned(sums.hi) - lo;
    const QRgb rm = o.red ? 0xFFu : 0, gm = o.green ? 0xFFu : 0, bm = o.blue ? 0xFFu : 0;

    const uchar* sb = source.constBits();
    const qsizetype ss = source.bytesPerLine();
    uchar* db = dest.bits();
    const qsizetype ds = dest.bytesPerLine();
    const int n = x1 - x0;
    ForRows(rows, n, [&](int y0, int y1) {
        for (int y = y0; y < y1; ++y) {
            const QRgb* s = Row(sb, ss, y) + x0;
            QRgb* d = Row(db, ds, y) + x0;
            if (none)
                std::fill(d, d + n, WhiteColour);
            else
                LineDrawRow(s, d, n, rm, gm, bm, lo, span, write == ScanWrite::MarksOnly);
        }
    });
}

void EdgeDrawColumns(const QImage& source, QImage& dest, int x0, int x1, const EdgeDrawOptions& o, ScanWrite write) {
    if (!Readable(source) || !MakeWritable(dest)) return;
    const int rows = std::min(source.height(), dest.height());
    x0 = std::max(x0, 0);
    x1 = std::min({x1, source.width(), dest.width()});
    if (x0 >= x1 || rows <= 0) return;

    // Differences of packed colours are below 2^24 and the cube of the
    // tolerance is at most 255^3: both exact as 32-bit integers.
    const std::int32_t t = std::clamp(o.tolerance, 0, 255);
    const std::int32_t cube = t * t * t;
    const bool all = write == ScanWrite::All;
    const uchar* sb = source.constBits();
    const qsizetype ss = source.bytesPerLine();
    uchar* db = dest.bits();
    const qsizetype ds = dest.bytesPerLine();
    const int first = std::max(x0, 1);  // column 0 is never tested
    const int n = x1 - first;
    ForRows(rows, x1 - x0, [&](int y0, int y1) {
        for (int y = y0; y < y1; ++y) {
            QRgb* d = Row(db, ds, y);
            if (y == 0) {  // row 0 is never tested
                if (all) std::fill(d + x0, d + x1, WhiteColour);
                continue;
            }
            if (all && x0 == 0) d[0] = WhiteColour;
            if (n <= 0) continue;
            const QRgb* s = Row(sb, ss, y) + first;
            const QRgb* up = Row(sb, ss, y - 1) + first;
            EdgeDrawRow(s, up, d + first, n, cube, o.invert, !all);
        }
    });
}

void LineDraw(const QImage& source, QImage& dest, const LineDrawOptions& o) {
    const QImage src = Readable(source) ? source : source.convertToFormat(QImage::Format_RGB32);
    dest = QImage(src.size(), QImage::Format_RGB32);
    LineDrawColumns(src, dest, 0, src.width(), o, ScanWrite::All);
}

void EdgeDraw(const QImage& source, QImage& dest, const EdgeDrawOptions& o) {
    const QImage src = Readable(source) ? source : source.convertToFormat(QImage::Format_RGB32);
    dest = QImage(src.size(), QImage::Format_RGB32);
    EdgeDrawColumns(src, dest, 0, src.width(), o, ScanWrite::All);
}

int FilterStep(int filter, int width, int height) {
    const bool small = qint64(width) * height < 256;
    switch (filter) {
        case 2: return small ? 2 : 32;
        case 4: return small ? -2 : -32;
        default: return 0;
    }
}

void FilterColumns(QImage& picture, int x0, int x1, int top, int bottom, int step) {
    if (!MakeWritable(picture)) return;
    x0 = std::max(x0, 0);
    x1 = std::min(x1, picture.width());
    top = std::max(top, 0);
    bottom = std::min(bottom, picture.height() - 1);
    if (x0 >= x1 || top > bottom) return;
    uchar* b = picture.bits();
    const qsizetype stride = picture.bytesPerLine();
    ForRows(bottom - top + 1, x1 - x0, [&](int y0, int y1) {
        for (int y = top + y0; y < top + y1; ++y) FilterRun(Row(b, stride, y) + x0, x1 - x0, step);
    });
}

bool FilterPicture(int n, QImage& picture, int left, int top, int right, int bottom,
                   const std::function<void(int lastColumn)>& afterStrip) {
    if (!MakeWritable(picture)) return false;
    const int W = picture.width(), H = picture.height();
    const int step = FilterStep(n, W, H);
    if (step == 0) return false;
    if (left == -1 && top == -1 && right == -1 && bottom == -1) {
        left = 0, top = 0, right = W - 1, bottom = H - 1;
    }
    left = std::max(left, 0), top = std::max(top, 0);
    right = std::min(right, W - 1), bottom = std::min(bottom, H - 1);
    if (left > right || top > bottom) return false;
    const bool small = qint64(W) * H < 256;
    const auto work = [&](int x0, int x1) { FilterColumns(picture, x0, x1, top, bottom, step); };
    if (small || !afterStrip) {
        work(left, right + 1);
    } else {
        Sweep(left, right + 1, work, [&](int done) {
            afterStrip(done - 1);
            return true;
        });
    }
    return true;
}

void Sweep(int first, int end, const std::function<void(int x0, int x1)>& work,
           const std::function<bool(int done)>& tick) {
    if (first >= end) return;
    if (!tick) {
        work(first, end);
        return;
    }
    using Clock = std::chrono::steady_clock;
    using Seconds = std::chrono::duration<double>;
    int x = first;
    qint64 strips = 1;  // in the next run
    bool ticked = false;
    Clock::time_point lastTick = Clock::now();
    while (x < end) {
        const int x1 = int(std::min<qint64>(end, x + strips * StripColumns));
        const Clock::time_point t0 = Clock::now();
        work(x, x1);
        const Clock::time_point t1 = Clock::now();
        const double stripsDone = double(x1 - x) / StripColumns;
        x = x1;
        if (!ticked || t1 - lastTick >= TickInterval) {
            if (!tick(x)) return;
            ticked = true;
            lastTick = Clock::now();
        }
        // The next run: as many strips as the last run's pace says fit
        // before the next tick is due, and at least one.
        const double perStrip = std::max(Seconds(t1 - t0).count() / stripsDone, 1e-9);
        const double left = Seconds(TickInterval - (Clock::now() - lastTick)).count();
        strips = qint64(std::clamp(left / perStrip, 1.0, double(end - x) / StripColumns + 1));
    }
}

}  // namespace mdlFilter
