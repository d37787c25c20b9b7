// Renders emoji of the Noto Color Emoji font (Debian's fonts-noto-color-emoji,
// SIL Open Font License 1.1) to PNG files with their transparency, as the
// clip art of the tracing benchmark:
//   g++ -std=c++20 -fPIC render_emoji.cpp $(pkg-config --cflags --libs Qt6Gui) -o render_emoji
//   QT_QPA_PLATFORM=offscreen ./render_emoji
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const struct {
        const char* name;
        const char* text;
    } emoji[] = {
        {"cow", "\U0001F404"},      {"penguin", "\U0001F427"},  {"bee", "\U0001F41D"},       {"owl", "\U0001F989"},
        {"elephant", "\U0001F418"}, {"cat", "\U0001F408"},      {"dog", "\U0001F415"},       {"fish", "\U0001F41F"},
        {"turtle", "\U0001F422"},   {"butterfly", "\U0001F98B"}, {"snail", "\U0001F40C"},    {"duck", "\U0001F986"},
        {"apple", "\U0001F34E"},    {"pear", "\U0001F350"},     {"banana", "\U0001F34C"},    {"carrot", "\U0001F955"},
        {"mushroom", "\U0001F344"}, {"house", "\U0001F3E0"},    {"tree", "\U0001F333"},      {"cactus", "\U0001F335"},
        {"sunflower", "\U0001F33B"}, {"key", "\U0001F511"},     {"umbrella", "\u2602\uFE0F"}, {"guitar", "\U0001F3B8"},
        {"car", "\U0001F697"},      {"sailboat", "\u26F5"},     {"rocket", "\U0001F680"},    {"teapot", "\U0001FAD6"},
    };
    QFont font(QStringLiteral("Noto Color Emoji"));
    font.setPixelSize(109);  // the font's one bitmap size
    for (const auto& e : emoji) {
        const QString text = QString::fromUtf8(e.text);
        QImage image(160, 160, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.setFont(font);
        p.drawText(image.rect(), Qt::AlignCenter, text);
        p.end();
        // Cropped to the opaque pixels with a margin of 2.
        int l = image.width(), t = image.height(), r = -1, b = -1;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qAlpha(image.pixel(x, y)) > 0) l = std::min(l, x), r = std::max(r, x), t = std::min(t, y), b = std::max(b, y);
        if (r < 0) continue;
        image.copy(QRect(QPoint(l - 2, t - 2), QPoint(r + 2, b + 2))).save(QString::fromLatin1(e.name) + ".png");
    }
}
