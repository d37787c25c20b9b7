// The "Make Dots from Picture" window, driven through its controls while the
// scripted prompt shows it: the preview follows the controls, Create Lines
// hands back the lines of the full picture, Cancel hands back nothing.
#include "core/DotsFrm.h"
#include "picture/PictureFile.h"
#include "platform/Prompt.h"
#include "platform/Surface.h"
#include "support/Pictures.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTest>
#include <cmath>
#include <functional>

// Choices in failure messages as their words.
void PrintTo(const DotsChoices& c, std::ostream* os) {
    *os << (c.source == mdlTrace::Source::Edges ? "edges" : c.source == mdlTrace::Source::Marked ? "marked" : "subject")
        << " grid " << c.grid.toStdString() << " threshold "
        << (c.autoThreshold ? "auto" : "") << c.threshold << (c.shape == mdlTrace::Shape::Centre ? " centre" : " outline")
        << " points " << c.points << " smallest " << c.smallest << " shortest " << c.shortest
        << (c.smooth ? " smooth" : " unsmoothed");
}

namespace {

// The picture at 1 : 1 at (70, 70) on a 540 x 440 grid surface, axis -50..50.
DotsInput Input(const QImage& picture, int16_t tolerance = 2) {
    // The fields not set here (choices, pointsInPicture, linesInPicture) keep the defaults of
    // DotsInput, and the tests that need other values set them on the returned copy before they
    // build the window.
    DotsInput in;
    in.picture = picture;
    // The box has the picture's own size, so picture pixel (x, y) lies at surface pixel (70 + x,
    // 70 + y). The pixel checks further down rest on this: the roof at 40 is expected at 110. A
    // null picture has size 0 x 0 and gives an empty box.
    in.box = QRectF(QPointF(70, 70), QSizeF(picture.size()));
    in.surfaceOuter = QSize(540, 440);
    in.tolerance = tolerance;
    return in;
}

// Sends a left press and release to the middle of the button, so the control's own click handling
// runs, unlike setChecked, which sets the state directly.
void Click(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton); }

// Shows the window through the scripted prompt and works it with `act`.
bool WorkWindow(DotsFrm& frm, ScriptedPrompt& prompt, std::vector<Line>& lines, const std::function<void(DotsFrm&)>& act) {
    // Queued before MakeDots, because that call is what shows the window and runs the act. The
    // reference to `act` stays valid since MakeDots returns within this function, and the cast
    // holds because the dialog shown is `frm` itself.
    prompt.QueueWindow([&](QDialog& d) { act(static_cast<DotsFrm&>(d)); });
    return frm.MakeDots(lines);
}

// A closed line repeats its first point at the end, and that repeat is counted too: a closed
// square gives 5, not 4.
int Points(const std::vector<Line>& lines) {
    int n = 0;
    for (const Line& l : lines) n += l.Count();
    return n;
}

}  // namespace

TEST(DotsFrm, OpensModallyWithItsControlsAtTheirDefaults) {
    ScriptedPrompt prompt;
    DotsFrm frm(Input(LineDrawnHouse(true)));
    std::vector<Line> lines;
    // Recorded inside the act and checked after it, since the window is the active modal one just
    // while it is being shown.
    bool modal = false;
    WorkWindow(frm, prompt, lines, [&](DotsFrm& f) {
        modal = QApplication::activeModalWidget() == &f;
        SaveShot(&f, QStringLiteral("DotsFrm"));
    });
    EXPECT_TRUE(modal);
    ASSERT_EQ(prompt.Windows().size(), 1);
    EXPECT_EQ(prompt.Windows()[0].windowName, QStringLiteral("DotsFrm"));
    EXPECT_EQ(prompt.Windows()[0].title, QStringLiteral("Make Dots from Picture"));
    EXPECT_TRUE(frm.optSourceSubject->isChecked());
    EXPECT_EQ(frm.cboGrid->currentData().toString(), QStringLiteral("axis"));
    EXPECT_EQ(frm.cboGrid->count(), 6);
    EXPECT_TRUE(frm.optTraceOutline->isChecked());
    EXPECT_EQ(frm.sldPoints->minimum(), 10);
    EXPECT_EQ(frm.sldPoints->maximum(), 2000);
    EXPECT_EQ(frm.sldPoints->value(), 150);
    EXPECT_TRUE(frm.chkSmooth->isChecked());
    EXPECT_TRUE(frm.chkAutoThreshold->isChecked());
    // Automatic is ticked but greyed out together with its slider, because the threshold belongs
    // to tracing edges and the window opens on the subject.
    EXPECT_FALSE(frm.sldThreshold->isEnabled());
    EXPECT_FALSE(frm.chkAutoThreshold->isEnabled());
    EXPECT_EQ(frm.cmdCreateLines->text(), QStringLiteral("Create Lines"));
    EXPECT_EQ(frm.cmdCancel->text(), QStringLiteral("Cancel"));
    // The subject of the house is its one outline; as marked pixels it is the
    // outline, the rooms, the door (the specks are too small).
    const mdlTrace::Dots subject = frm.Draft();
    // Read after Draft(), so that the label speaks of the same draft as `subject`, which is a copy
    // and keeps its counts when the source is changed below.
    EXPECT_EQ(frm.lblDraft->text(), QStringLiteral("%1 points in 1 line").arg(subject.points));
    EXPECT_EQ(subject.lines.size(), 1u);
    // The window has been shown and left by now, yet its controls still steer Draft(), so the rest
    // can be checked outside the act.
    frm.optSourceMarked->setChecked(true);
    EXPECT_GE(frm.Draft().lines.size(), 3u);
    EXPECT_LE(frm.Draft().lines.size(), 5u);
    EXPECT_EQ(frm.lblDraft->text(),
              QStringLiteral("%1 points in %2 lines").arg(frm.Draft().points).arg(frm.Draft().lines.size()));
    // The sliders and the preview say what they are; each label names its slider.
    for (QWidget* c : std::initializer_list<QWidget*>{frm.picPreview, frm.sldThreshold, frm.sldPoints, frm.sldSmallest, frm.sldShortest})
        EXPECT_FALSE(c->accessibleName().isEmpty()) << c->objectName().toStdString();
    // The buddy ties the label to its slider, for keyboard shortcuts and for screen readers.
    EXPECT_EQ(frm.lblPoints->buddy(), frm.sldPoints);
    EXPECT_EQ(frm.sldPoints->accessibleName(), QStringLiteral("Number of points"));
    // findChild looks for the object name given to the widget at run time, not for the C++ member,
    // so renaming a member alone does not satisfy this loop.
    for (const char* name : {"picPreview", "cboGrid", "optSourceSubject", "optSourceMarked", "optSourceEdges", "sldThreshold", "optTraceOutline",
                             "optTraceCentre", "sldPoints", "sldSmallest", "sldShortest", "chkSmooth", "cmdCreateLines",
                             "cmdCancel"})
        EXPECT_NE(frm.findChild<QWidget*>(QString::fromLatin1(name)), nullptr) << name;
}

TEST(DotsFrm, CreateLinesHandsBackTheLinesOfTheFullPictureAndWritesIntoNothing) {
    ScriptedPrompt prompt;
    const QImage house = LineDrawnHouse(true);
    DotsFrm frm(Input(house));
    std::vector<Line> lines;
    // The draft is copied out before Create Lines is clicked, so the comparison below sets what
    // the preview held against what was handed back.
    std::size_t drafted = 0;
    std::vector<Line> previewed;
    const bool made = WorkWindow(frm, prompt, lines, [&](DotsFrm& f) {
        Click(f.optSourceMarked);
        previewed = f.Draft().lines;
        drafted = previewed.size();
        Click(f.cmdCreateLines);
    });
    ASSERT_TRUE(made);
    EXPECT_TRUE(prompt.Messages().isEmpty());
    EXPECT_FALSE(frm.isVisible());
    EXPECT_EQ(lines.size(), drafted);
    // 150 is where the points slider stands by default. The total over the lines must keep to it,
    // not each line by itself.
    EXPECT_LE(Points(lines), 150);  // a budget: each closed line's last point, its first again, counts
    // The preview is the result, point for point.
    ASSERT_EQ(previewed.size(), lines.size());
    for (std::size_t k = 0; k < lines.size(); ++k) {
        EXPECT_EQ(previewed[k].ValueX, lines[k].ValueX);
        EXPECT_EQ(previewed[k].ValueY, lines[k].ValueY);
        EXPECT_EQ(previewed[k].PixelX, lines[k].PixelX);
    }
    for (const Line& l : lines) {
        // Points are numbered from 1: ValueX[1] is the first and back() the last, so equal values
        // mean the outline is closed. Loops over a Line therefore run from 1 to Count() inclusive.
        EXPECT_EQ(l.ValueX[1], l.ValueX.back());
        for (int i = 1; i <= l.Count(); ++i) {
            // Whole numbers with tolerance 2, where the picture lies (70..470, 70..370).
            EXPECT_EQ(l.ValueX[std::size_t(i)], std::round(l.ValueX[std::size_t(i)]));
            EXPECT_EQ(l.ValueY[std::size_t(i)], std::round(l.ValueY[std::size_t(i)]));
            // At 1 : 1 the 400 x 300 picture ends at 70 + 400 = 470 across and 70 + 300 = 370
            // down.
            EXPECT_GE(l.PixelX[std::size_t(i)], 70);
            EXPECT_LE(l.PixelX[std::size_t(i)], 470);
            EXPECT_GE(l.PixelY[std::size_t(i)], 70);
            EXPECT_LE(l.PixelY[std::size_t(i)], 370);
        }
    }
    // The house's outline first: it starts at the top of the roof, 40 pixels into the picture.
    EXPECT_NEAR(lines[0].PixelY[1], 70 + 40, 3);
    // QImage copies share their pixels until one of them is written to, so a write that went round
    // that sharing would show up in `house`. A freshly drawn house is the yardstick.
    EXPECT_EQ(house, LineDrawnHouse(true));
}

TEST(DotsFrm, CancelAndTheCloseBoxHandBackNothing) {
    for (const bool closeBox : {false, true}) {
        SCOPED_TRACE(closeBox ? "close box" : "Cancel");
        ScriptedPrompt prompt;
        DotsFrm frm(Input(LineDrawnHouse(true)));
        // The vector starts with one line of one point, so that clearing it, replacing it or
        // adding to it would be noticed after the window is left.
        std::vector<Line> lines(1);
        // The third argument is the x value: it is read back below as ValueX[1] == 3.
        lines[0].AddPoint(1, 2, 3, 4);
        const bool made = WorkWindow(frm, prompt, lines, [&](DotsFrm& f) {
            if (closeBox)
                f.close();
            else
                Click(f.cmdCancel);
        });
        EXPECT_FALSE(made);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].Count(), 1);
        EXPECT_EQ(lines[0].ValueX[1], 3);
        EXPECT_TRUE(prompt.Messages().isEmpty());
    }
}

TEST(DotsFrm, AnEmptyPictureSaysNoOutlinesWereFound) {
    QImage white(300, 200, QImage::Format_RGB32);
    white.fill(Qt::white);
    // A blank picture and a null one must end the same way: no crash, the same words in the label
    // and in the message.
    for (const QImage& picture : {white, QImage()}) {
        ScriptedPrompt prompt;
        DotsFrm frm(Input(picture));
        std::vector<Line> lines;
        // A Create Lines that finds nothing leaves the window open, so the user can try other
        // choices. It is Cancel that ends it here, which is why `made` is false.
        bool stillOpen = false;
        QString shown;
        const bool made = WorkWindow(frm, prompt, lines, [&](DotsFrm& f) {
            f.Draft();
            shown = f.lblDraft->text();
            Click(f.cmdCreateLines);
            stillOpen = f.isVisible();
            Click(f.cmdCancel);
        });
        EXPECT_FALSE(made);
        EXPECT_TRUE(lines.empty());
        EXPECT_EQ(shown, QStringLiteral("No outlines were found in the picture."));
        EXPECT_TRUE(stillOpen);
        // Exactly one message: drafting reports through the label alone, and the message box comes
        // with Create Lines.
        ASSERT_EQ(prompt.Messages().size(), 1);
        EXPECT_EQ(prompt.Messages()[0].text, QStringLiteral("No outlines were found in the picture."));
        EXPECT_EQ(prompt.Messages()[0].title, QStringLiteral("Make Dots from Picture"));
        EXPECT_EQ(prompt.Messages()[0].icon, MsgIcon::Information);
    }
}

TEST(DotsFrm, ThePreviewFollowsEveryChange) {
    ScriptedPrompt prompt;
    // To one decimal place, so that the specks keep more than one value.
    DotsFrm frm(Input(LineDrawnHouse(true), 0));
    std::vector<Line> lines;
    WorkWindow(frm, prompt, lines, [&](DotsFrm& f) {
        Click(f.optSourceMarked);
        // `change` works a control and `draftIsRight` judges the draft that follows. The steps
        // build on one another: no step puts back what an earlier one set, so their order is part
        // of the test.
        struct Step {
            const char* name;
            std::function<void()> change;
            std::function<bool()> draftIsRight;
        };
        const Step steps[] = {
            {"12 points", [&] { f.sldPoints->setValue(12); }, [&] { return f.Draft().points <= 12 && f.Draft().points >= 4; }},
            {"300 points", [&] { f.sldPoints->setValue(300); }, [&] { return f.Draft().points > 12 && f.Draft().points <= 300; }},
            {"no smallest part", [&] { f.sldSmallest->setValue(0); },
             [&] { return f.Draft().lines.size() >= 12; }},  // the specks come in
            {"not smoothed", [&] { f.chkSmooth->setChecked(false); }, [&] { return !f.Draft().lines.empty(); }},
            {"centre lines", [&] { Click(f.optTraceCentre); },
             [&] { return !f.Draft().lines.empty() && f.Draft().lines[0].ValueX[1] != f.Draft().lines[0].ValueX.back(); }},
            {"long shortest segment", [&] { f.sldShortest->setValue(40); }, [&] { return f.Draft().points < 200; }},
            {"the grid 0 to 20", [&] { f.cboGrid->setCurrentIndex(f.cboGrid->findData(QStringLiteral("20"))); },
             [&] {
                 // The grid runs from 0 to 20 and the subject is kept one unit from its edges, so
                 // the values must lie in 1..19.
                 for (const Line& l : f.Draft().lines)
                     for (int i = 1; i <= l.Count(); ++i)
                         if (l.ValueX[std::size_t(i)] < 1 || l.ValueX[std::size_t(i)] > 19 || l.ValueY[std::size_t(i)] < 1 ||
                             l.ValueY[std::size_t(i)] > 19)
                             return false;
                 // An empty draft would pass the loop above without a single check, so it is ruled
                 // out here.
                 return !f.Draft().lines.empty() && f.Draft().points <= 100;
             }},
        };
        for (const Step& s : steps) {
            SCOPED_TRACE(s.name);
            // Brings the preview and label up to date with the previous step first. Otherwise a
            // late update from that step could pass for the effect of this one.
            f.Draft();
            // copy() takes the pixels themselves, so `before` stays as it was whatever the preview
            // does with its own image.
            const QImage before = f.picPreview->Image().copy();
            const QString label = f.lblDraft->text();
            s.change();
            // draftIsRight() calls Draft(), which has to come before the image and label are read
            // below. Both must differ from before, so a new step has to alter the counts, not just
            // the shape.
            EXPECT_TRUE(s.draftIsRight()) << f.Draft().points << " points in " << f.Draft().lines.size() << " lines";
            EXPECT_NE(f.picPreview->Image(), before);
            EXPECT_NE(f.lblDraft->text(), label);
            EXPECT_EQ(f.lblDraft->text(), DotsFrm::DraftText(f.Draft().points, int(f.Draft().lines.size())));
            EXPECT_EQ(f.lblPoints->text(),
                      QStringLiteral("Number of points: %1 (%2 used)").arg(f.sldPoints->value()).arg(f.Draft().points));
        }
        // A classroom grid takes at most the classroom's 100 points.
        EXPECT_EQ(f.sldPoints->value(), 100);
        // The 40 and the 0 were set by earlier steps. Changing the grid lowers the number of
        // points from 300 but leaves these two sliders alone.
        EXPECT_EQ(f.lblShortest->text(), QStringLiteral("Shortest segment: 40 pixels"));
        EXPECT_EQ(f.lblSmallest->text(), QStringLiteral("Smallest part kept: 0 pixels"));
    });
}

TEST(DotsFrm, TheDraftSaysOneLineAndOnePointInTheSingular) {
    const struct {
        int points, lines;
        const char* text;
    } cases[] = {{1, 1, "1 point in 1 line"}, {2, 1, "2 points in 1 line"}, {7, 2, "7 points in 2 lines"}};
    for (const auto& c : cases) EXPECT_EQ(DotsFrm::DraftText(c.points, c.lines), QString::fromLatin1(c.text));
}

TEST(DotsFrm, TheLimitSaysOnePointLeftOutInTheSingular) {
    const struct {
        int room, leftOut;
        const char* last;
    } cases[] = {{8, 1, "The last point of the new lines was left out."},
                 {1, 2, "The last 2 points of the new lines were left out."},
                 {40, 120, "The last 120 points of the new lines were left out."}};
    // The first case reads "room for 8 more." and, on the next line, "The last point of the new
    // lines was left out." The singular depends on the points left out, not on the room: room 1
    // with 2 left out still takes the plural.
    for (const auto& c : cases)
        EXPECT_EQ(DotsFrm::LimitText(c.room, c.leftOut),
                  QStringLiteral("A picture can hold 32767 points, and this one has room for %1 more.\n").arg(c.room) +
                      QString::fromLatin1(c.last));
}

TEST(DotsFrm, TheEdgeThresholdServesThePhotosEdges) {
    // A photo handed over as it is: a dark disc on a light ground.
    QImage photo(400, 300, QImage::Format_RGB32);
    photo.fill(QColor(210, 200, 190));
    {
        // The inner block ends the painter before the photo is copied into the input, so the
        // drawing is finished by then.
        QPainter p(&photo);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(80, 90, 100));
        p.drawEllipse(QPointF(200, 150), 100, 100);
    }
    ScriptedPrompt prompt;
    DotsFrm frm(Input(photo));
    std::vector<Line> lines;
    WorkWindow(frm, prompt, lines, [&](DotsFrm& f) {
        // As marked pixels the whole photo is dark: nothing to trace. Its edges give the disc.
        Click(f.optSourceMarked);
        EXPECT_TRUE(f.Draft().lines.empty());
        Click(f.optSourceEdges);
        EXPECT_TRUE(f.chkAutoThreshold->isEnabled());
        // The slider stays off while Automatic is ticked, although the edges are now the source.
        // It needs both: edges chosen and Automatic off.
        EXPECT_FALSE(f.sldThreshold->isEnabled());
        EXPECT_EQ(f.lblThreshold->text(), QStringLiteral("Edge threshold: automatic"));
        EXPECT_EQ(f.Draft().lines.size(), 1u);
        Click(f.chkAutoThreshold);
        EXPECT_TRUE(f.sldThreshold->isEnabled());
        f.sldThreshold->setValue(255);  // stronger than any edge of the photo
        EXPECT_EQ(f.lblThreshold->text(), QStringLiteral("Edge threshold: 255"));
        EXPECT_TRUE(f.Draft().lines.empty());
        f.Draft();
        EXPECT_EQ(f.lblDraft->text(), QStringLiteral("No outlines were found in the picture."));
        f.sldThreshold->setValue(30);
        // Lowering the threshold brings the disc back, so the empty draft at 255 came from the
        // threshold and did not stick.
        EXPECT_EQ(f.Draft().lines.size(), 1u);
        Click(f.optSourceMarked);
        // Automatic is still unticked here, so it is the change of source that switches the slider
        // off.
        EXPECT_FALSE(f.sldThreshold->isEnabled());
        Click(f.cmdCancel);
    });
}

TEST(DotsFrm, ThePicturesLimitCutsTheNewLinesShortWithAMessage) {
    struct Case {
        // How many points the picture can still take. With 0 there is nothing to hand back, so
        // `made` is expected to be false.
        int room;
        bool made;
    };
    // The house's outline takes more than 8 points.
    for (const Case c : {Case{8, true}, Case{0, false}}) {
        SCOPED_TRACE(c.room);
        ScriptedPrompt prompt;
        DotsInput in = Input(LineDrawnHouse(true));
        // Room 8 means the picture already holds 8 points fewer than MaxPoints.
        in.pointsInPicture = MaxPoints - c.room;
        in.linesInPicture = 12;
        DotsFrm frm(in);
        std::vector<Line> lines;
        int full = 0;
        const bool made = WorkWindow(frm, prompt, lines, [&](DotsFrm& f) {
            // Points kept plus points left out give the length of the uncut outline. If that were
            // 60, the message for room 8 would have to speak of the last 52 points.
            full = f.Draft().points + f.Draft().pointsLeftOut;
            Click(f.cmdCreateLines);
            // With room 8 Create Lines closes the window. With room 0 it may stay open, and Cancel
            // then ends it.
            if (f.isVisible()) Click(f.cmdCancel);
        });
        EXPECT_EQ(made, c.made);
        // The room is used up to the last point: 8 points come back for room 8, none for room 0.
        EXPECT_EQ(Points(lines), c.room);
        ASSERT_EQ(prompt.Messages().size(), 1);
        if (c.room > 0) {
            EXPECT_EQ(prompt.Messages()[0].text, DotsFrm::LimitText(c.room, full - c.room));
            EXPECT_TRUE(prompt.Messages()[0].text.startsWith(
                QStringLiteral("A picture can hold 32767 points, and this one has room for 8 more.")));
        } else {
            EXPECT_EQ(prompt.Messages()[0].text, DotsFrm::PictureFullText());
        }
    }
}

TEST(DotsFrm, APhotoOfTwelveMegapixelsGivesABoundedDraft) {
    // 4000 x 3000 of grain and soft shapes, handed over at 80 % of the surface.
    QImage photo(4000, 3000, QImage::Format_RGB32);
    // A fixed seed and 32-bit arithmetic that wraps round give the same grain on every run.
    quint32 seed = 7;
    for (int y = 0; y < photo.height(); ++y) {
        // An RGB32 row is a plain array of QRgb, so writing through the row pointer spares a
        // setPixel call for each of the 12 million pixels.
        QRgb* row = reinterpret_cast<QRgb*>(photo.scanLine(y));
        for (int x = 0; x < photo.width(); ++x) {
            seed = seed * 1664525u + 1013904223u;
            // Squares of 300 pixels alternate between base 90 and base 160. The top five bits of
            // the seed add 0 to 31, so v lies in 90..121 or 160..191 and needs no clamping. At x =
            // 350, y = 0 the sum 1 + 0 is odd and the base is 160.
            const int v = ((x / 300 + y / 300) & 1 ? 160 : 90) + int(seed >> 27);
            row[x] = qRgb(v, v, v);
        }
    }
    DotsInput in = Input(photo);
    // Replaces the 1 : 1 box, which would be 4000 x 3000 on a 540 x 440 surface. 432 is 80 % of
    // 540, and 432 : 324 keeps the photo's 4 : 3.
    in.box = QRectF(48, 79, 432, 324);
    for (const bool edges : {false, true}) {
        SCOPED_TRACE(edges ? "edges" : "marked");
        ScriptedPrompt prompt;
        DotsFrm frm(in);
        std::vector<Line> lines;
        const bool made = WorkWindow(frm, prompt, lines, [&](DotsFrm& f) {
            if (edges) Click(f.optSourceEdges);
            f.sldPoints->setValue(2000);
            Click(f.cmdCreateLines);
            if (f.isVisible()) Click(f.cmdCancel);
        });
        // Whether grain like this yields lines is left open. Either the result keeps within its
        // bounds, or the one message says that no outlines were found.
        if (made) {
            // Allows one point a line beyond the slider's 2000, so 3 lines may hold up to 2003.
            EXPECT_LE(Points(lines), 2000 + int(lines.size()));
            EXPECT_LE(lines.size(), 1000u);
        } else {
            ASSERT_EQ(prompt.Messages().size(), 1);
            EXPECT_EQ(prompt.Messages()[0].text, DotsFrm::NoOutlinesText());
        }
    }
}

TEST(DotsFrm, TheChoicesAreKeptInTheSettingsFileAndShownWhenItOpens) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString ini = dir.filePath(QStringLiteral("Dotwise.ini"));
    // No file, or no path: the window's defaults.
    EXPECT_EQ(DotsFrm::ReadChoices(ini), DotsChoices());
    EXPECT_EQ(DotsFrm::ReadChoices(QString()), DotsChoices());

    // Source, automatic threshold, shape, points, smoothing and grid all differ from what the
    // window opens with, so an entry lost in writing or reading would come back as its default and
    // fail the comparison.
    DotsChoices mine;
    mine.source = mdlTrace::Source::Edges;
    mine.autoThreshold = false;
    mine.threshold = 17;
    mine.shape = mdlTrace::Shape::Centre;
    mine.points = 420;
    mine.smallest = 9;
    mine.shortest = 0;
    mine.smooth = false;
    mine.grid = QStringLiteral("pm10");
    // Each Trace choice comes back as it was written, the last one written standing.
    for (const mdlTrace::Source source : {mdlTrace::Source::Marked, mdlTrace::Source::Subject, mdlTrace::Source::Edges}) {
        mine.source = source;
        // The same file is written on every pass, so a source left over from the pass before would
        // show. The loop ends on Edges, which the window below relies on.
        ASSERT_TRUE(DotsFrm::WriteChoices(ini, mine));
        EXPECT_EQ(DotsFrm::ReadChoices(ini), mine) << int(source);
    }

    // The window shows them, and hands them back as they stand.
    DotsInput in = Input(LineDrawnHouse(true));
    // The window gets its choices through the input. It is never shown in this test, so the
    // controls must be set as soon as it is built.
    in.choices = mine;
    DotsFrm frm(in);
    EXPECT_TRUE(frm.optSourceEdges->isChecked());
    EXPECT_FALSE(frm.chkAutoThreshold->isChecked());
    EXPECT_TRUE(frm.sldThreshold->isEnabled());
    EXPECT_EQ(frm.sldThreshold->value(), 17);
    EXPECT_TRUE(frm.optTraceCentre->isChecked());
    EXPECT_EQ(frm.sldPoints->value(), 420);
    // Read before the first Draft() of this window, so the "(n used)" part is not there yet.
    EXPECT_EQ(frm.lblPoints->text(), QStringLiteral("Number of points: 420"));
    EXPECT_EQ(frm.sldSmallest->value(), 9);
    EXPECT_EQ(frm.sldShortest->value(), 0);
    EXPECT_FALSE(frm.chkSmooth->isChecked());
    EXPECT_EQ(frm.cboGrid->currentData().toString(), QStringLiteral("pm10"));
    EXPECT_EQ(frm.Chosen(), mine);
    // The draft is made with them, not with the defaults.
    DotsFrm plain(Input(LineDrawnHouse(true)));
    // Both drafts need a first line before lines[0] can be compared, so the test stops here if one
    // is empty.
    ASSERT_FALSE(frm.Draft().lines.empty());
    ASSERT_FALSE(plain.Draft().lines.empty());
    EXPECT_NE(frm.Draft().lines[0].ValueX, plain.Draft().lines[0].ValueX);
    frm.sldPoints->setValue(75);
    DotsChoices changed = mine;
    changed.points = 75;
    EXPECT_EQ(frm.Chosen(), changed);

    // Damaged or missing entries fall back to the defaults, numbers to the ranges.
    const QString damaged = dir.filePath(QStringLiteral("Damaged.ini"));
    {
        // The inner block closes the file, so its text is on disk before ReadChoices opens it.
        QFile f(damaged);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("[MakeDots]\r\nSource=photo\r\nGrid=30\r\nThreshold=abc\r\nTrace=centre\r\nPoints=99999\r\n"
                "Smallest=-3\r\nShortest=51\r\nSmooth=yes\r\n");
    }
    // Only usable entries leave a trace: "centre" is kept, 99999 points come down to the maximum,
    // -3 goes up to 0 and 51 down to 50. The source "photo", the grid 30, the threshold "abc" and
    // the smoothing "yes" are not understood and leave their defaults, as does the missing
    // automatic entry.
    DotsChoices expected;
    expected.shape = mdlTrace::Shape::Centre;
    expected.points = mdlTrace::MaxDraftPoints;
    expected.smallest = 0;
    expected.shortest = 50;
    EXPECT_EQ(DotsFrm::ReadChoices(damaged), expected);
}

// A classroom grid: the subject fitted into it a unit from the edges, the
// picture moved with it so that the lines lie on its subject.
TEST(DotsFrm, AClassroomGridFitsTheSubjectAndThePictureWithIt) {
    ScriptedPrompt prompt;
    // Clip art handed over with Exact Copy: on white, small, at 1 : 1.
    const QImage penguin = PictureFile::Read(QStringLiteral(DOTWISE_TEST_DATA "/pictures/clipart/penguin.png"));
    // Stops at a picture file that cannot be read, which would otherwise look like a tracing
    // failure further down.
    ASSERT_FALSE(penguin.isNull());
    DotsFrm frm(Input(penguin));
    std::vector<Line> lines;
    mdlTrace::Dots drafted;
    const bool made = WorkWindow(frm, prompt, lines, [&](DotsFrm& f) {
        f.cboGrid->setCurrentIndex(f.cboGrid->findData(QStringLiteral("20")));
        // A copy, so that the picture box of the draft can be compared after the window has
        // closed.
        drafted = f.Draft();
        SaveShot(&f, QStringLiteral("DotsFrmClassroom"));
        Click(f.cmdCreateLines);
    });
    ASSERT_TRUE(made);
    ASSERT_EQ(frm.MadeForGrid(), ClassroomGrid::Find(QStringLiteral("20")));
    EXPECT_EQ(frm.PictureBox(), drafted.pictureBox);
    // Starts below the grid, so the first point replaces it. If no lines came back it would stay
    // at -1 and fail the check for 19.
    float top = -1;
    for (const Line& l : lines)
        for (int i = 1; i <= l.Count(); ++i) {
            EXPECT_GE(l.ValueX[std::size_t(i)], 1);
            EXPECT_LE(l.ValueX[std::size_t(i)], 19);
            EXPECT_GE(l.ValueY[std::size_t(i)], 1);
            EXPECT_LE(l.ValueY[std::size_t(i)], 19);
            top = std::max(top, l.ValueY[std::size_t(i)]);
        }
    EXPECT_EQ(top, 19);  // the penguin is taller than wide: it fills 1..19 upwards
    // The picture lies on the 0..20 grid of the 540 x 440 surface (25 x 20
    // pixels a unit), scaled up from its 107 pixels to fill the same height.
    const double unitY = (440 - 40) / 20.0;
    // From 1 to 19 is 18 units, or 360 pixels at 20 pixels a unit. The bounds of 340 and 400 hold
    // the whole picture close to that height, with some room for a margin round the penguin.
    EXPECT_GT(frm.PictureBox().height(), 17 * unitY);
    EXPECT_LT(frm.PictureBox().height(), 20 * unitY);
}

// A photo's subject: a rectangle dragged round it on the preview is where
// GrabCut looks; a click forgets it.
TEST(DotsFrm, ARectangleDraggedOnThePreviewTracesThePhotosSubjectInIt) {
    QImage photo(400, 300, QImage::Format_RGB32);
    quint32 seed = 5;
    for (int y = 0; y < photo.height(); ++y)
        for (int x = 0; x < photo.width(); ++x) {
            seed = seed * 1664525u + 1013904223u;
            // The top six bits give 0..63, so the grain runs from -32 to 31 and the red of the
            // disc from 158 to 221.
            const int grain = int(seed >> 26) - 32;
            // Radius 70 round (260, 150): the disc covers about 190..330 across and 80..220 down.
            const bool disc = std::hypot(x - 260.0, y - 150.0) < 70;
            const bool box = x >= 40 && x < 120 && y >= 100 && y < 180;  // another thing, left of the disc
            photo.setPixel(x, y, disc  ? qRgb(std::clamp(190 + grain, 0, 255), 60, 50)
                                 : box ? qRgb(40, 50, std::clamp(200 + grain, 0, 255))
                                       : qRgb(70, std::clamp(150 + grain, 0, 255), 60));
        }
    ScriptedPrompt prompt;
    DotsFrm frm(Input(photo));  // at 1 : 1 from (70, 70) on the surface, shown at 1 : 1
    std::vector<Line> lines;
    WorkWindow(frm, prompt, lines, [&](DotsFrm& f) {
        f.Draft();
        // Positions on the preview are surface pixels, hence the 70 added to each. The drag runs
        // from picture pixel (175, 65) to (345, 235), about 15 pixels clear of the disc on every
        // side, and leaves out the other shape, which ends at x = 119.
        QTest::mousePress(f.picPreview, Qt::LeftButton, {}, QPoint(70 + 175, 70 + 65));
        QTest::mouseMove(f.picPreview, QPoint(70 + 300, 70 + 200));
        QTest::mouseRelease(f.picPreview, Qt::LeftButton, {}, QPoint(70 + 345, 70 + 235));
        // The rectangle is in picture pixels, without the 70. Its far corner must come from the
        // release at (345, 235), not from the last move at (300, 200).
        const QRect r = f.SubjectRect();
        EXPECT_NEAR(r.left(), 175, 3);
        EXPECT_NEAR(r.top(), 65, 3);
        EXPECT_NEAR(r.right(), 345, 3);
        EXPECT_NEAR(r.bottom(), 235, 3);
        const mdlTrace::Dots& d = f.Draft();
        ASSERT_FALSE(d.lines.empty());
        // The disc alone, where it shows: 140 pixels across round (330, 220).
        double l = 1e9, t = 1e9, rr = -1e9, b = -1e9;
        for (const Line& line : d.lines)
            for (int i = 1; i <= line.Count(); ++i) {
                // Minimum and maximum are gathered over the points of all lines, so a stray part
                // elsewhere in the photo would widen the extent checked below.
                l = std::min(l, double(line.PixelX[std::size_t(i)])), rr = std::max(rr, double(line.PixelX[std::size_t(i)]));
                t = std::min(t, double(line.PixelY[std::size_t(i)])), b = std::max(b, double(line.PixelY[std::size_t(i)]));
            }
        EXPECT_NEAR((l + rr) / 2, 70 + 260, 8);
        EXPECT_NEAR((t + b) / 2, 70 + 150, 8);
        // Had the shape on the left been traced too, the extent would run from 110 to 400, which
        // is 290 wide with its middle at 255, far outside both tolerances.
        EXPECT_NEAR(rr - l, 140, 16);
        EXPECT_NEAR(b - t, 140, 16);
        // A click without a drag: no rectangle.
        QTest::mouseClick(f.picPreview, Qt::LeftButton, {}, QPoint(100, 100));
        EXPECT_TRUE(f.SubjectRect().isEmpty());
        Click(f.cmdCancel);
    });
}
