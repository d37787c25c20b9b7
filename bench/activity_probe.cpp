// Activity page probe: the page of a 300-point and of a 32767-point picture
// opened in a real headless Chromium, its size, when its grid is painted
// (the Performance API's first contentful paint, from the navigation's
// start), and how long a click, an arrow key and a resize take in it (from
// the event to the next frame, in the page's own clock). Not part of the
// program: run it from the build folder, bench/dotwise_activity_probe.
#include "document/ActivityPage.h"
#include "support/HeadlessBrowser.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QJsonArray>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

// A flower of `points` points on half units, closed, as one line; or, for
// many points, lines of 101 points sweeping the grid.
Worksheet::Picture Picture(int points) {
    Worksheet::Picture p;
    if (points <= 1000) {
        Line line;
        for (int i = 0; i < points; ++i) {
            const double a = 2 * M_PI * i / (points - 1), r = 30 + 12 * std::sin(5 * a);
            line.AddPoint(0, 0, float(std::round(2 * r * std::cos(a)) / 2), float(std::round(2 * r * std::sin(a)) / 2));
        }
        p.lines.push_back(line);
        return p;
    }
    int left = points;
    for (int k = 0; left > 0; ++k) {
        Line line;
        for (int j = 0; j < 101 && left > 0; ++j, --left) line.AddPoint(0, 0, float(j - 50), float(k % 101 - 50));
        p.lines.push_back(line);
    }
    return p;
}

struct Figures {
    double min = 0, median = 0;
};
Figures Of(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? Figures{} : Figures{v.front(), v[v.size() / 2]};
}

const char* const kClick =
    "(async () => { const s = document.getElementById('grid'); const r = s.getBoundingClientRect();"
    " const o = s.dataset.outer.split(','); const W = o[0] - 40, H = o[1] - 40;"
    " const L = JSON.parse(document.getElementById('data').textContent);"
    " const g = L.grid; let k = 0, j = 0, n = 0; const rows = document.querySelectorAll('#rows .pt');"
    " for (const e of rows) { if (e.classList.contains('now')) break; ++n; }"
    " for (k = 0; k < L.lines.length && n >= L.lines[k].length / 2; ++k) n -= L.lines[k].length / 2; j = n;"
    " const x = L.lines[k][2 * j], y = L.lines[k][2 * j + 1];"
    " const cx = r.left + 44 + (x - g[0]) * W / (g[1] - g[0]) + 20, cy = r.top + (g[3] - y) * H / (g[3] - g[2]) + 20;"
    " const t0 = performance.now();"
    " document.getElementById('board').dispatchEvent(new MouseEvent('click', {clientX: cx, clientY: cy, bubbles: true}));"
    " await new Promise(f => requestAnimationFrame(() => setTimeout(f, 0)));"
    " return [performance.now() - t0, document.getElementById('hint').textContent]; })()";
const char* const kKey =
    "(async () => { const t0 = performance.now();"
    " document.getElementById('board').dispatchEvent(new KeyboardEvent('keydown', {key: 'ArrowRight', bubbles: true}));"
    " await new Promise(f => requestAnimationFrame(() => setTimeout(f, 0)));"
    " return performance.now() - t0; })()";
const char* const kResize =
    "(async () => { const t0 = performance.now(); document.getElementById('zoom').click();"
    " await new Promise(f => requestAnimationFrame(() => setTimeout(f, 0)));"
    " return performance.now() - t0; })()";

}  // namespace

int main(int argc, char** argv) {
    // No window of its own: the browser does the drawing.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QString why;
    auto browser = HeadlessBrowser::Start(&why);
    if (!browser) {
        std::fprintf(stderr, "no browser: %s\n", qPrintable(why));
        return 1;
    }
    QTemporaryDir dir;
    browser->SetViewport(1280, 900);
    for (const int points : {300, 32767}) {
        const Worksheet::Picture picture = Picture(points);
        std::vector<double> made;
        QByteArray html;
        for (int run = 0; run < 5; ++run) {
            QElapsedTimer clock;
            clock.start();
            html = ActivityPage::Html(picture, {});
            made.push_back(clock.nsecsElapsed() / 1e6);
        }
        const QString path = dir.filePath(QStringLiteral("page%1.html").arg(points));
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(html) != html.size()) return 1;
        f.close();
        std::vector<double> paint, load;
        for (int run = 0; run < 7; ++run) {
            if (!browser->Open(path)) return 1;
            // The paint entry comes with the first frame, which may follow the load event.
            const QJsonArray t = browser->Evaluate(QStringLiteral(
                "new Promise(done => { const nav = performance.getEntriesByType('navigation')[0];"
                " const give = p => done([p, nav.loadEventEnd]);"
                " new PerformanceObserver(l => { for (const e of l.getEntries()) if (e.name === 'first-contentful-paint')"
                " give(e.startTime); }).observe({type: 'paint', buffered: true}); setTimeout(() => give(-1), 5000); })"))
                                     .toArray();
            paint.push_back(t[0].toDouble());
            load.push_back(t[1].toDouble());
        }
        std::vector<double> clicks, keys, resizes;
        for (int i = 0; i < 21; ++i) {
            const QJsonArray c = browser->Evaluate(QLatin1String(kClick)).toArray();
            if (c[1].toString() != QLatin1String("Right!")) {
                std::fprintf(stderr, "click %d: %s\n", i, qPrintable(c[1].toString()));
                break;
            }
            clicks.push_back(c[0].toDouble());
            keys.push_back(browser->Evaluate(QLatin1String(kKey)).toDouble());
        }
        for (int i = 0; i < 6; ++i) resizes.push_back(browser->Evaluate(QLatin1String(kResize)).toDouble());
        const Figures p = Of(paint), l = Of(load), c = Of(clicks), k = Of(keys), r = Of(resizes), m = Of(made);
        std::printf("%5d points: %7.1f KB, made in %.1f, %.1f ms; first paint min %.0f ms, median %.0f ms; load min %.0f, median %.0f ms; "
                    "click %.1f, %.1f ms; arrow key %.1f, %.1f ms; grid relaid %.1f, %.1f ms\n",
                    points, html.size() / 1024.0, m.min, m.median, p.min, p.median, l.min, l.median, c.min, c.median, k.min, k.median,
                    r.min, r.median);
    }
    return 0;
}
