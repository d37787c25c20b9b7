/*
 * Turns a picture into one HTML page that holds its own data, style and script. Html() leads:
 * ContentOf() settles the title, grid, lines and snap step, these are written as one JSON object
 * together with the texts, and Fill() puts the parts into the template from the program's
 * resources. LinesJson() and ColoursJson() walk the same list and must leave out the same lines,
 * so that their entries keep matching positions. Text goes through JsonString() or HtmlText()
 * depending on where it lands. On failure Html() gives an empty array, with the reason in error
 * when the caller passed one.
 */
#include "document/ActivityPage.h"

#include "document/WorksheetLayout.h"
#include "model/CoordinateMapping.h"
#include "model/LineStyles.h"
#include "model/NumberText.h"

#include <QCoreApplication>
#include <QFile>

#include <cmath>

namespace {

// Lends tr() to the free functions here, with ActivityPage as the translation context; changing
// that name would cut the texts off from their translations.
class ActivityText {
    Q_DECLARE_TR_FUNCTIONS(ActivityPage)
};

// Gives an empty string when the resource cannot be opened; Html() tells a missing template by
// that.
QString Resource(const char* name) {
    QFile f(QStringLiteral(":/activity/") + QLatin1String(name));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll());
}

// The page's texts, in the program's language, as the members of a JSON object.
QString TextsJson() {
    const std::pair<const char*, QString> texts[] = {
        {"name", ActivityText::tr("Your name")},
        {"help", ActivityText::tr("Click or tap the grid where the point belongs, type it in the boxes, or move the "
                                  "cursor with the arrow keys and press Enter.")},
        {"line", ActivityText::tr("Line %1")},
        {"plot", ActivityText::tr("Line %1, point %2 of %3: plot %4")},
        {"stop", ActivityText::tr("STOP — lift your pencil")},
        {"stopButton", ActivityText::tr("STOP")},
        {"stopDue", ActivityText::tr("Line %1 is finished. Press STOP (or the S key) to lift your pencil and start "
                                     "the next line.")},
        {"right", ActivityText::tr("Right!")},
        {"xRight", ActivityText::tr("x is right")},
        {"xBig", ActivityText::tr("x is too big")},
        {"xSmall", ActivityText::tr("x is too small")},
        {"yRight", ActivityText::tr("y is right")},
        {"yBig", ActivityText::tr("y is too big")},
        {"ySmall", ActivityText::tr("y is too small")},
        {"both", ActivityText::tr("%1, %2.")},
        {"shown", ActivityText::tr("The ring shows the place: plot the point there.")},
        {"outside", ActivityText::tr("That place is outside the grid.")},
        {"notNumber", ActivityText::tr("Type a number for x and one for y.")},
        {"typeHeading", ActivityText::tr("Type the point")},
        {"typeButton", ActivityText::tr("Plot")},
        {"cursor", ActivityText::tr("Cursor at %1")},
        {"grid", ActivityText::tr("Grid, x from %1 to %2, y from %3 to %4. Arrow keys move the cursor, Enter plots "
                                  "the point, S is STOP.")},
        {"rows", ActivityText::tr("The points to plot")},
        {"larger", ActivityText::tr("Larger squares")},
        {"whole", ActivityText::tr("Whole grid")},
        {"finished", ActivityText::tr("The picture is finished. Well done!")},
        {"finishedName", ActivityText::tr("The picture is finished. Well done, %1!")},
        {"firstTry", ActivityText::tr("Right at the first try: %1 of %2 points")},
        {"time", ActivityText::tr("Time taken: %1 min %2 s")},
        {"print", ActivityText::tr("Print the result")},
    };
    QString json;
    // Keys are written as they stand, so they must stay plain names that need no escaping; the
    // texts are escaped. The %1 marks are left in the texts, and the braces around the members
    // come from Html().
    for (const auto& [key, text] : texts) {
        if (!json.isEmpty()) json += QLatin1Char(',');
        json += QLatin1Char('"') + QLatin1String(key) + QStringLiteral("\":\"") + ActivityPage::JsonString(text) +
                QLatin1Char('"');
    }
    return json;
}

// The page's language, as its texts are written.
QString LanguageCode() {
    //: The language code of the activity page's texts (en, de, fr).
    return ActivityText::tr("en");
}

void AppendNumber(QString& out, float v) {
    char buf[64];
    const int n = NumberTextTo(buf, v);
    out += QLatin1String(buf, n);
}

// The lines as JSON: one array per line, x and y after each other.
QString LinesJson(const LineList& lines) {
    QString json;
    json.reserve(int(TotalPoints(lines)) * 12 + 16);
    json += QLatin1Char('[');
    bool firstLine = true;
    for (std::size_t k = 1; k < lines.size(); ++k) {
        const Line& line = lines[k];
        if (line.Count() == 0) continue;
        if (!firstLine) json += QLatin1Char(',');
        firstLine = false;
        json += QLatin1Char('[');
        bool first = true;
        for (int j = 1; j <= line.Count(); ++j) {
            const float x = line.ValueX[std::size_t(j)], y = line.ValueY[std::size_t(j)];
            // JSON has no NaN or infinity, so a point with either is dropped as a pair, which
            // keeps x and y alternating. A line that loses all its points this way still gives [],
            // and so keeps its place beside its entry in ColoursJson().
            if (!std::isfinite(x) || !std::isfinite(y)) continue;
            if (!first) json += QLatin1Char(',');
            first = false;
            AppendNumber(json, x);
            json += QLatin1Char(',');
            AppendNumber(json, y);
        }
        json += QLatin1Char(']');
    }
    json += QLatin1Char(']');
    return json;
}

// Each line's colour and the colour of its inside, as the finished picture
// shows them: [stroke, fill], each "" for none, lines without points left
// out as in LinesJson; empty when no line has a colour.
QString ColoursJson(const LineList& lines) {
    QString json;
    bool any = false;
    for (std::size_t k = 1; k < lines.size(); ++k) {
        const Line& line = lines[k];
        if (line.Count() == 0) continue;
        json += json.isEmpty() ? QStringLiteral("[") : QStringLiteral(",");
        const QColor stroke = LineStyles::Rgb(line.Style.Colour);
        const QColor fill = line.Filled() ? LineStyles::FillRgb(line.Style.Colour) : QColor();
        any = any || stroke.isValid();
        // An invalid QColor still has a name, that of black, so validity is tested first to tell
        // no colour from black.
        json += QStringLiteral("[\"%1\",\"%2\"]")
                    .arg(stroke.isValid() ? stroke.name() : QString(), fill.isValid() ? fill.name() : QString());
    }
    // Without a valid stroke in any line the whole list is dropped, and Html() then leaves out the
    // colours member.
    return any ? json + QLatin1Char(']') : QString();
}

// Fills the template's {{NAME}} marks in one pass, so that nothing put in
// is read for marks again.
QString Fill(const QString& page, const std::vector<std::pair<QString, QString>>& values) {
    QString out;
    out.reserve(page.size() + 1024);
    qsizetype at = 0;
    while (true) {
        const qsizetype open = page.indexOf(QLatin1String("{{"), at);
        // In "a{{TITLE}}b" open is 1 and close 8, the name is the 5 characters from 3, and the
        // search goes on at 10. An opening mark without a closing one ends the search, and the
        // rest is copied unchanged.
        const qsizetype close = open < 0 ? -1 : page.indexOf(QLatin1String("}}"), open + 2);
        if (close < 0) {
            out += QStringView(page).mid(at);
            return out;
        }
        out += QStringView(page).mid(at, open - at);
        const QStringView name = QStringView(page).mid(open + 2, close - open - 2);
        // A name that matches no key adds nothing, so its mark vanishes from the page.
        for (const auto& [key, value] : values)
            if (name == key) out += value;
        at = close + 2;
    }
}

}  // namespace

namespace ActivityPage {

// Finds the coarsest of three steps: 2 and 3 give 1, 2 and 3.5 give 0.5, and 2.25, which doubles
// to 4.5, gives 0.1. The outer loop may stop once halves is false, because a value that is no
// multiple of a half is no whole number either. Without finite values the result is 1.
double SnapStep(const LineList& lines) {
    bool whole = true, halves = true;
    for (std::size_t k = 1; k < lines.size() && halves; ++k)
        for (int j = 1; j <= lines[k].Count(); ++j)
            for (float v : {lines[k].ValueX[std::size_t(j)], lines[k].ValueY[std::size_t(j)]}) {
                if (!std::isfinite(v)) continue;
                if (v != std::round(v)) whole = false;
                if (double(v) * 2 != std::round(double(v) * 2)) halves = false;
            }
    return whole ? 1 : (halves ? 0.5 : 0.1);
}

QString JsonString(const QString& text) {
    QString out;
    out.reserve(text.size() + 8);
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        switch (u) {
            case u'"': out += QLatin1String("\\\""); break;
            case u'\\': out += QLatin1String("\\\\"); break;
            case u'\n': out += QLatin1String("\\n"); break;
            case u'\r': out += QLatin1String("\\r"); break;
            case u'\t': out += QLatin1String("\\t"); break;
            default:
                if (u < 0x20 || u == u'<' || u == u'>' || u == u'&' || u == 0x2028 || u == 0x2029)
                    out += QStringLiteral("\\u%1").arg(uint(u), 4, 16, QLatin1Char('0'));
                else
                    out += c;
        }
    }
    return out;
}

// Handles each character once, so the ampersand of an inserted entity is not escaped again. Both
// quote signs are covered, so the result fits in quoted attributes as well as between tags.
QString HtmlText(const QString& text) {
    QString out;
    out.reserve(text.size() + 8);
    for (const QChar c : text) {
        switch (c.unicode()) {
            case u'&': out += QLatin1String("&amp;"); break;
            case u'<': out += QLatin1String("&lt;"); break;
            case u'>': out += QLatin1String("&gt;"); break;
            case u'"': out += QLatin1String("&quot;"); break;
            case u'\'': out += QLatin1String("&#39;"); break;
            default: out += c;
        }
    }
    return out;
}

// On false, content may already be partly filled, the title for one, so it is to be used only
// after true.
bool ContentOf(const Worksheet::Picture& picture, const Choices& choices, Content& content, QString* error) {
    auto fail = [&](const QString& why) {
        if (error) *error = why;
        return false;
    };
    if (TotalPoints(picture.lines) == 0) return fail(ActivityText::tr("the picture has no points"));
    content.title = choices.title.trimmed().isEmpty() ? Worksheet::DefaultTitle() : choices.title.trimmed();
    if (choices.level == 0) {
        // The grid of the picture's own axis, as the program draws it; an
        // axis that gives no grid is read as the worksheet reads it.
        AxisRange range;
        // Written as !(a > b) so that NaN fails as well as an empty or reversed range.
        if (!AxisRangeFromTexts(picture.axis, range) || !(range.Xmax > range.Xmin) || !(range.Ymax > range.Ymin)) {
            const WorksheetLayout::GridRange g = WorksheetLayout::AxisGrid(picture.axis);
            range = AxisRange{float(g.xmin), float(g.ymin), float(g.xmax), float(g.ymax)};
        }
        content.range = range;
        content.lines = picture.lines;
    } else {
        // The level's copy and grid, as the worksheet designer makes them.
        Worksheet::Choices sheet;
        sheet.level = choices.level;
        sheet.grid = Worksheet::GridChoice::Axis;
        sheet.worksheet = sheet.puzzle = sheet.puzzleKey = false;
        sheet.key = true;
        QString why;
        const auto layout = Worksheet::MakeLayout(picture, sheet, &why);
        if (!layout) return fail(why);
        const Worksheet::GridInfo g = Worksheet::Grid(*layout);
        content.range = AxisRange{float(g.xmin), float(g.ymin), float(g.xmax), float(g.ymax)};
        content.lines = Worksheet::SheetLines(*layout);
    }
    // Asked again because a level's lines come from the layout and not straight from the picture
    // checked above.
    if (TotalPoints(content.lines) == 0) return fail(ActivityText::tr("the picture has no points"));
    // Measured on the lines the page holds, not on the picture's, so that the step fits what is to
    // be plotted.
    content.step = SnapStep(content.lines);
    return true;
}

QByteArray Html(const Worksheet::Picture& picture, const Choices& choices, QString* error) {
    Content c;
    if (!ContentOf(picture, choices, c, error)) return {};
    const QString page = Resource("ActivityPage.html");
    if (page.isEmpty()) {
        if (error) *error = ActivityText::tr("the page's template is missing from the program");
        return {};
    }
    const Worksheet::PointSigns signs = Worksheet::SignsOf(Worksheet::SheetNotation(choices.notation));
    QString data;
    data += QStringLiteral("{\"title\":\"") + JsonString(c.title) + QStringLiteral("\",\"grid\":[");
    // The order is x from, x to, y from, y to, unlike AxisRange, which is initialised with both
    // lower ends first: x 0 to 10 and y -5 to 5 give [0,10,-5,5].
    AppendNumber(data, c.range.Xmin);
    data += QLatin1Char(',');
    AppendNumber(data, c.range.Xmax);
    data += QLatin1Char(',');
    AppendNumber(data, c.range.Ymin);
    data += QLatin1Char(',');
    AppendNumber(data, c.range.Ymax);
    data += QStringLiteral("],\"step\":") + NumberText(c.step);
    data += QStringLiteral(",\"notation\":[\"%1\",\"%2\",\"%3\",\"%4\"]")
                .arg(JsonString(QLatin1String(signs.open)), JsonString(QLatin1String(signs.between)),
                     JsonString(QLatin1String(signs.close)), JsonString(QString(QLatin1Char(signs.decimal))));
    data += QStringLiteral(",\"lines\":") + LinesJson(c.lines);
    if (const QString colours = ColoursJson(c.lines); !colours.isEmpty()) data += QStringLiteral(",\"colours\":") + colours;
    data += QStringLiteral(",\"t\":{") + TextsJson() + QStringLiteral("}}");

    // Style, data and script go in as they are, since HTML escapes would spoil them; the strings
    // in the data went through JsonString(). The data ends in two closing braces, which Fill()
    // does not take for the end of a mark, as it never reads inserted text again.
    const QString html = Fill(page, {{QStringLiteral("LANG"), HtmlText(LanguageCode())},
                                     {QStringLiteral("TITLE"), HtmlText(c.title)},
                                     {QStringLiteral("NAME"), HtmlText(ActivityText::tr("Your name"))},
                                     {QStringLiteral("STYLE"), Resource("ActivityPage.css")},
                                     {QStringLiteral("DATA"), data},
                                     {QStringLiteral("SCRIPT"), Resource("ActivityPage.js")}});
    return html.toUtf8();
}

}  // namespace ActivityPage
