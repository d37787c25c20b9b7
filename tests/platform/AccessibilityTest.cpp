// What a screen reader is told of a control's description: the description
// changes at once, and the change is told once the event loop runs, once per
// control however often it changed, and not when it ended as it began.
#include "platform/Accessibility.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QCoreApplication>
#include <QLabel>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace {

// The DescriptionChanged events sent while it lives, by control.
class Told {
public:
    Told() {
        m_before = Accessibility::InstallWatcher([this](const QAccessibleEvent& e) {
            if (e.type() == QAccessible::DescriptionChanged) objects.push_back(e.object());
        });
    }
    ~Told() { Accessibility::InstallWatcher(std::move(m_before)); }
    int Of(const QObject* o) const { return int(std::count(objects.begin(), objects.end(), o)); }
    std::vector<QObject*> objects;

private:
    Accessibility::EventWatcher m_before;
};

TEST(Accessibility, ADescriptionChangeIsToldOnceItIsComplete) {
    struct Case {
        const char* name;
        std::vector<QString> first, second;  // the descriptions given the two controls, in order
        int toldFirst, toldSecond;
    };
    const Case cases[] = {
        {"one change", {"b"}, {}, 1, 0},
        {"three changes of one control", {"b", "c", "d"}, {}, 1, 0},
        {"changed and changed back", {"b", "a"}, {}, 0, 0},
        {"the same description again", {"a"}, {"x"}, 0, 0},
        {"two controls", {"b", "c"}, {"y"}, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QLabel first, second;
        Accessibility::Describe(&first, QStringLiteral("First"), QStringLiteral("a"));
        Accessibility::Describe(&second, QStringLiteral("Second"), QStringLiteral("x"));
        Told told;
        for (const QString& d : c.first) Accessibility::SetDescription(&first, d);
        for (const QString& d : c.second) Accessibility::SetDescription(&second, d);
        // The description reads anew at once, ...
        EXPECT_EQ(first.accessibleDescription(), c.first.empty() ? QStringLiteral("a") : c.first.back());
        // ... and is told when the loop runs.
        EXPECT_TRUE(told.objects.empty());
        QCoreApplication::processEvents();
        EXPECT_EQ(told.Of(&first), c.toldFirst);
        EXPECT_EQ(told.Of(&second), c.toldSecond);
        // Told once only.
        QCoreApplication::processEvents();
        EXPECT_EQ(int(told.objects.size()), c.toldFirst + c.toldSecond);
    }
}

TEST(Accessibility, AControlGoneBeforeItsChangeIsToldIsLeftOut) {
    Told told;
    auto gone = std::make_unique<QLabel>();
    QLabel stays;
    Accessibility::SetDescription(gone.get(), QStringLiteral("going"));
    Accessibility::SetDescription(&stays, QStringLiteral("staying"));
    const QObject* goneAt = gone.get();
    gone.reset();
    QCoreApplication::processEvents();
    EXPECT_EQ(told.Of(goneAt), 0);
    EXPECT_EQ(told.Of(&stays), 1);
}

}  // namespace
