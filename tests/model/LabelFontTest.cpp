// The grid labels' font: the cell and the average width asked for, the same
// on every thread whichever thread finds it first.
#include "model/GridLayout.h"

#include <QFontMetrics>
#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

struct Size {
    int height, width;
};
// The window's and the exports' labels (16 x 8) among others, some with the
// same height and another width.
const Size Sizes[] = {{16, 8}, {12, 6}, {24, 10}, {16, 12}, {9, 4}, {40, 16}, {24, 0}};
constexpr int SizeCount = int(std::size(Sizes));

QFont Label(const Size& s) { return GridLayout::LabelFont(0, false, false, s.height, s.width, 0); }

TEST(LabelFont, FoundOnManyThreadsAtOnceItIsTheOneEveryThreadGets) {
    // Eight threads find the sizes at once, each starting at another one, as
    // the command line's exports and the start's early load do.
    constexpr int Threads = 8;
    std::vector<std::vector<QFont>> found(Threads);
    std::vector<std::thread> threads;
    for (int t = 0; t < Threads; ++t)
        threads.emplace_back([&found, t] {
            for (int i = 0; i < SizeCount; ++i) found[t].push_back(Label(Sizes[(i + t) % SizeCount]));
        });
    for (std::thread& t : threads) t.join();

    for (int i = 0; i < SizeCount; ++i) {
        const Size& s = Sizes[i];
        SCOPED_TRACE(testing::Message() << s.height << " x " << s.width);
        const QFont here = Label(s);
        for (int t = 0; t < Threads; ++t) {
            const QFont& there = found[t][(i - t + SizeCount * Threads) % SizeCount];
            EXPECT_EQ(there.pixelSize(), here.pixelSize());
            EXPECT_EQ(there.stretch(), here.stretch());
            EXPECT_EQ(there.families(), here.families());
        }
        // The cell is the height asked for, as near as whole pixel sizes
        // come, and the stretch gives the average width asked for.
        QFont unstretched = here;
        unstretched.setStretch(100);
        EXPECT_NEAR(QFontMetrics(unstretched).height(), s.height, 1);
        if (s.width > 0)
            EXPECT_NEAR(QFontMetrics(here).averageCharWidth(), s.width, 1);
        else
            EXPECT_EQ(here.stretch(), 100);
    }
}

TEST(LabelFont, SizesFoundOneAfterAnotherKeepTheirOwnCells) {
    // A size asked for again after others gets what it got first.
    std::vector<QFont> first;
    for (const Size& s : Sizes) first.push_back(Label(s));
    for (int i = SizeCount - 1; i >= 0; --i) {
        const QFont again = Label(Sizes[i]);
        EXPECT_EQ(again.pixelSize(), first[i].pixelSize()) << Sizes[i].height << " x " << Sizes[i].width;
        EXPECT_EQ(again.stretch(), first[i].stretch()) << Sizes[i].height << " x " << Sizes[i].width;
    }
    // A larger cell is a larger face.
    EXPECT_LT(Label({12, 6}).pixelSize(), Label({16, 8}).pixelSize());
    EXPECT_LT(Label({16, 8}).pixelSize(), Label({24, 10}).pixelSize());
    // The same height with a wider average is the same face stretched more.
    EXPECT_EQ(Label({16, 8}).pixelSize(), Label({16, 12}).pixelSize());
    EXPECT_LT(Label({16, 8}).stretch(), Label({16, 12}).stretch());
}

}  // namespace
