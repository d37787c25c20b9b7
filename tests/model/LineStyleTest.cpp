// A line's colour, fill and name: kept by the line through the steps that
// renumber, split and join lines, one undo step of their own, unsaved work,
// and the text a document keeps of them.
#include "model/LineStyles.h"
#include "model/PictureDocument.h"
#include "model/PictureHistory.h"
#include "model/PictureSteps.h"
#include "model/PictureValues.h"

#include "support/Pictures.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

namespace {

// Each line as "colour/fill/name:points", lines joined by "|".
std::string Lines(const PictureDocument& d) {
    std::string out;
    for (int k = 1; k <= d.LineCount(); ++k) {
        const Line& ln = d.Lines()[std::size_t(k)];
        if (k > 1) out += '|';
        out += LineStyles::Word(ln.Style.Colour).toStdString() + '/' + (ln.Style.Fill ? "fill" : "-") + '/' +
               ln.Style.Name.toStdString() + ':' + std::to_string(ln.Count());
    }
    return out;
}

// Line 1: a closed square of five points, brown and filled, "Ear"; line 2:
// two points, blue, "Eye"; line 3: one point, plain.
void MakePicture(PictureDocument& d) {
    d.AddLine();
    for (auto [x, y] : {std::pair{0, 0}, {4, 0}, {4, 4}, {0, 4}, {0, 0}}) d.AddPoint(0, 0, float(x), float(y));
    d.AddLine();
    d.AddPoint(0, 0, 7, 7);
    d.AddPoint(0, 0, 8, 8);
    d.AddLine();
    d.AddPoint(0, 0, 9, 9);
    d.SetLineStyle(1, Style(LineColour::Brown, true, "Ear"));
    d.SetLineStyle(2, Style(LineColour::Blue, false, "Eye"));
    d.MarkSaved();
}

}  // namespace

TEST(LineStyle, FollowsItsLineThroughEveryStepAndItsUndo) {
    struct Case {
        const char* name;
        std::function<PictureStep*(PictureDocument&)> make;
        std::string after;
    };
    const Case cases[] = {
        {"remove line 1: the others are numbered again with their own",
         [](PictureDocument& d) { return new RemoveLineStep(d, 1); }, "blue/-/Eye:2|none/-/:1"},
        {"split: both parts coloured and filled, the name stays with the first",
         [](PictureDocument& d) { return new SplitLineStep(d, 1, 3); },
         "brown/fill/Ear:3|brown/fill/:3|blue/-/Eye:2|none/-/:1"},
        {"join: the first line's style", [](PictureDocument& d) { return new JoinLinesStep(d, 2); },
         "brown/fill/Ear:5|blue/-/Eye:3"},
        {"join into a plain line from a styled one", [](PictureDocument& d) { return new JoinLinesStep(d, 1); },
         "brown/fill/Ear:7|none/-/:1"},
        {"a point put in keeps the line's style",
         [](PictureDocument& d) { return new InsertPointStep(d, "Insert Point", 2, 2, 0, 0, 7.5f, 7.5f); },
         "brown/fill/Ear:5|blue/-/Eye:3|none/-/:1"},
        {"lines put in are plain",
         [](PictureDocument& d) { return new InsertLinesStep(d, "Dots", PictureStep::Shown::Redraw, 2, {Line{}}); },
         "brown/fill/Ear:5|none/-/:0|blue/-/Eye:2|none/-/:1"},
        {"a new style", [](PictureDocument& d) { return new LineStyleStep(d, 3, Style(LineColour::Pink, false, "Nose")); },
         "brown/fill/Ear:5|blue/-/Eye:2|pink/-/Nose:1"},
        {"a style taken off", [](PictureDocument& d) { return new LineStyleStep(d, 1, LineStyle{}); },
         "none/-/:5|blue/-/Eye:2|none/-/:1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PictureDocument d;
        MakePicture(d);
        const std::string before = Lines(d);
        PictureHistory history;
        history.Push(c.make(d));
        EXPECT_EQ(Lines(d), c.after);
        history.Undo();
        EXPECT_EQ(Lines(d), before);
        history.Redo();
        EXPECT_EQ(Lines(d), c.after);
    }
}

TEST(LineStyle, AStyleIsOneUndoStepAndUnsavedWork) {
    PictureDocument d;
    MakePicture(d);
    ASSERT_FALSE(d.HasUnsavedWork());
    PictureHistory history;
    auto* step = new LineStyleStep(d, 2, Style(LineColour::Green, false, "Eye"));
    EXPECT_EQ(step->text().toStdString(), "Line Colour and Name");
    EXPECT_EQ(step->AboutLine(), 2);
    EXPECT_FALSE(step->ChangesNothing());
    history.Push(step);
    EXPECT_TRUE(d.HasUnsavedWork());
    history.Undo();
    EXPECT_FALSE(d.HasUnsavedWork()) << "back to the saved style";

    // Each part of a style is work of its own.
    for (const LineStyle& s : {Style(LineColour::Blue, true, "Eye"), Style(LineColour::Blue, false, "eye"),
                               Style(LineColour::Black, false, "Eye")}) {
        d.SetLineStyle(2, s);
        EXPECT_TRUE(d.HasUnsavedWork()) << s.Name.toStdString();
        d.SetLineStyle(2, Style(LineColour::Blue, false, "Eye"));
        EXPECT_FALSE(d.HasUnsavedWork());
    }
    // The same style again is no step.
    LineStyleStep same(d, 2, Style(LineColour::Blue, false, "Eye"));
    EXPECT_TRUE(same.ChangesNothing());
    LineStyleStep none(d, 9, Style(LineColour::Blue, false, "Eye"));
    EXPECT_TRUE(none.ChangesNothing());
}

TEST(LineStyle, ThePictureValuesHoldTheStyledLinesOnly) {
    PictureDocument d;
    MakePicture(d);
    const PictureValues v = d.Values();
    ASSERT_EQ(v.Styles.size(), 2u);
    EXPECT_EQ(v.Styles[0].first, 1);
    EXPECT_EQ(v.Styles[0].second, Style(LineColour::Brown, true, "Ear"));
    EXPECT_EQ(v.Styles[1].first, 2);
    EXPECT_EQ(v.Styles[1].second.Name.toStdString(), "Eye");
}

TEST(LineStyle, OnlyALineEndingWhereItStartsIsClosed) {
    struct Case {
        std::initializer_list<std::pair<float, float>> points;
        bool closed;
    } cases[] = {
        {{{0, 0}, {4, 0}, {4, 4}, {0, 0}}, true},
        {{{0, 0}, {4, 0}, {4, 4}, {0, 0.5f}}, false},
        {{{1, 1}, {2, 2}, {1, 1}}, true},
        {{{1, 1}, {1, 1}}, false},
        {{{1, 1}}, false},
        {{}, false},
    };
    for (const Case& c : cases) {
        Line line;
        for (auto [x, y] : c.points) line.AddPoint(0, 0, x, y);
        line.Style.Fill = true;
        EXPECT_EQ(line.Closed(), c.closed) << line.Count();
        EXPECT_EQ(line.Filled(), c.closed) << line.Count();
        line.Style.Fill = false;
        EXPECT_FALSE(line.Filled());
    }
}

TEST(LineStyles, TheDocumentTextReadsBackAndKeepsAnyLetters) {
    const LineStyle cases[] = {
        Style(LineColour::Brown, true, "Left ear"),
        Style(LineColour::None, false, "Ohr, links = 2"),
        Style(LineColour::Yellow, false, "Œil gauche · 左耳 🐱"),
        Style(LineColour::Black, true, ""),
    };
    for (const LineStyle& s : cases) {
        const QByteArray text = LineStyles::Encode(s);
        SCOPED_TRACE(text.toStdString());
        // Single bytes below 128, with nothing an INI reader splits on.
        for (const char c : text) {
            EXPECT_GT(c, ' ');
            EXPECT_NE(c, '=');
        }
        EXPECT_EQ(text.count(','), 2);
        EXPECT_EQ(LineStyles::Decode(text), s);
    }
    EXPECT_EQ(LineStyles::Encode(Style(LineColour::Brown, true, "Left ear")), QByteArray("brown,fill,Left%20ear"));
    // Damaged or foreign texts read as far as they make sense.
    EXPECT_EQ(LineStyles::Decode("BROWN"), Style(LineColour::Brown, false, ""));
    EXPECT_EQ(LineStyles::Decode("mauve,fill,Ear"), Style(LineColour::None, true, "Ear"));
    EXPECT_EQ(LineStyles::Decode(""), LineStyle{});
    EXPECT_EQ(LineStyles::Decode("red,,%0Aa%0D%0Ab%"), Style(LineColour::Red, false, "a  b%"));
}

TEST(LineStyles, ANameHasNoLineBreaksAndAtMostFortyCharacters) {
    EXPECT_EQ(LineStyles::CleanName(QStringLiteral("Left\near")).toStdString(), "Left ear");
    EXPECT_EQ(LineStyles::CleanName(QStringLiteral("  Tail\t")).toStdString(), "Tail");
    const QString long50(50, u'a');
    EXPECT_EQ(LineStyles::CleanName(long50).size(), MaxLineNameLength);
    // A character outside the first plane is not cut in half.
    const QString cats = QString(39, u'a') + QStringLiteral("🐱");
    EXPECT_EQ(LineStyles::CleanName(cats), QString(39, u'a'));
    PictureDocument d;
    d.AddLine();
    d.SetLineStyle(1, Style(LineColour::Red, false, "a\r\nb"));
    EXPECT_EQ(d.Lines()[1].Style.Name.toStdString(), "a  b");
}

TEST(LineStyles, EveryColourHasItsWordAndAColourOfItsOwn) {
    std::set<QRgb> seen;
    for (int i = 1; i < LineColourCount; ++i) {
        const LineColour c = LineColour(i);
        EXPECT_EQ(LineStyles::FromWord(LineStyles::Word(c)), c);
        EXPECT_TRUE(LineStyles::Rgb(c).isValid());
        EXPECT_TRUE(seen.insert(LineStyles::Rgb(c).rgb()).second) << i;
        // The fill is lighter than the line, never white.
        EXPECT_GT(LineStyles::FillRgb(c).lightness(), LineStyles::Rgb(c).lightness());
        EXPECT_NE(LineStyles::FillRgb(c), QColor(Qt::white));
    }
    EXPECT_FALSE(LineStyles::Rgb(LineColour::None).isValid());
}
