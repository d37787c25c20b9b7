// A program whose tracer module cannot be loaded (deleted, or a copy carried
// without it): every trace finds nothing, "Make Dots from Picture" says why
// in one message instead of opening, and nothing crashes. This executable
// points its process at a module that is not there before its first trace.
#include "core/DotsFrm.h"
#include "picture/mdlTrace_Engine.h"
#include "platform/Prompt.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <QTemporaryDir>

namespace {

QString MissingModule() {
    static const QTemporaryDir dir;
    return dir.path() + QStringLiteral("/lib/dotwise/libdotwise_trace.so");
}

class NoTracer : public ::testing::Test {
protected:
    static void SetUpTestSuite() { mdlTrace::LookForEngineAt({MissingModule()}); }
};

QImage Square() {
    QImage img(200, 150, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setPen(QPen(QColor(215, 215, 215), 4));
    p.drawRect(40, 30, 120, 90);
    return img;
}

TEST_F(NoTracer, TracesFindNothingAndTheReasonNamesTheFile) {
    EXPECT_EQ(mdlTrace::TheEngine(), nullptr);
    const QString why = mdlTrace::TracerUnavailable();
    EXPECT_TRUE(why.startsWith(QStringLiteral("The picture tracer could not be loaded"))) << why.toStdString();
    EXPECT_TRUE(why.contains(MissingModule())) << why.toStdString();

    const mdlTrace::TraceOptions o;
    EXPECT_TRUE(mdlTrace::MarkedPixels(Square(), o).isNull());
    EXPECT_TRUE(mdlTrace::ReduceMask(Square(), QSize(20, 15)).isNull());
    EXPECT_TRUE(mdlTrace::TracePicture(Square(), o).empty());
    mdlTrace::GridPlacement place;
    place.box = QRectF(0, 0, 200, 150);
    place.traced = QSizeF(200, 150);
    place.surfaceOuter = QSize(400, 300);
    place.range = AxisRange{-50, -50, 50, 50};
    const mdlTrace::GridLines lines = mdlTrace::LinesFromPicture(Square(), o, place);
    EXPECT_TRUE(lines.lines.empty());
    EXPECT_EQ(lines.points, 0);
}

TEST_F(NoTracer, MakeDotsSaysWhyInsteadOfOpening) {
    ScriptedPrompt prompt;
    DotsInput in;
    in.picture = Square();
    in.box = QRectF(QPointF(50, 50), QSizeF(in.picture.size()));
    in.surfaceOuter = QSize(400, 300);
    DotsFrm frm(in);
    std::vector<Line> lines(2);
    EXPECT_FALSE(frm.MakeDots(lines));
    EXPECT_EQ(lines.size(), 2u);  // as it was
    EXPECT_TRUE(prompt.Windows().isEmpty());
    ASSERT_EQ(prompt.Messages().size(), 1);
    const ScriptedPrompt::Record& m = prompt.Messages().front();
    EXPECT_EQ(m.text, mdlTrace::TracerUnavailable());
    EXPECT_EQ(m.title, DotsFrm::Caption());
    EXPECT_EQ(m.icon, MsgIcon::Error);

    // Create Lines, were it reached, gives the same reason and hands back nothing.
    prompt.Clear();
    frm.cmdCreateLines_Click();
    ASSERT_EQ(prompt.Messages().size(), 1);
    EXPECT_EQ(prompt.Messages().front().text, mdlTrace::TracerUnavailable());
    EXPECT_NE(frm.result(), QDialog::Accepted);
}

}  // namespace
