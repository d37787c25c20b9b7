// The scripted prompt answers the program's own modal windows as it answers
// message boxes: it records each window, works it through the queued answer
// while it is shown, and reports what the window's own buttons made of it.
#include "platform/Prompt.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QTimer>
#include <QPushButton>
#include <QTest>

namespace {

// A small window with an OK and a Cancel button, as the program's windows have.
struct TwoButtonWindow {
    // Must stay declared ahead of the buttons: members are initialised in this order, and both
    // buttons take the dialog as their parent. The dialog then owns and deletes them, so the raw
    // pointers need no cleanup.
    QDialog dialog;
    QPushButton* ok = new QPushButton(QStringLiteral("OK"), &dialog);
    QPushButton* cancel = new QPushButton(QStringLiteral("Cancel"), &dialog);
    TwoButtonWindow() {
        dialog.setObjectName(QStringLiteral("TwoButtonFrm"));
        dialog.setWindowTitle(QStringLiteral("Two buttons"));
        // Both buttons start in the top left corner, so Cancel is moved down clear of OK.
        cancel->move(0, 40);
        QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
        QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    }
};

// Counts show events on the object it filters. Returning false lets the event go on, so watching
// does not change how the window behaves.
struct ShowCounter : QObject {
    int count = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Show) ++count;
        return false;
    }
};

TEST(ScriptedPrompt, AnswersAWindowThroughItsOwnButtonsWhileItIsShownModally) {
    ScriptedPrompt prompt;
    struct Case {
        const char* name;
        int button;  // 0 OK, 1 Cancel, 2 none
        int result;
    };
    const Case cases[] = {
        {"OK", 0, QDialog::Accepted}, {"Cancel", 1, QDialog::Rejected}, {"left open", 2, QDialog::Rejected}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TwoButtonWindow w;
        bool shownModally = false;
        // The step runs inside ShowModalDialog, which is why it may capture this round's locals by
        // reference. For "left open" it presses nothing, and the call must still return, with
        // Rejected.
        prompt.QueueWindow([&](QDialog& d) {
            shownModally = d.isVisible() && QApplication::activeModalWidget() == &d;
            if (c.button == 0) QTest::mouseClick(w.ok, Qt::LeftButton);
            if (c.button == 1) QTest::mouseClick(w.cancel, Qt::LeftButton);
        });
        EXPECT_EQ(ShowModalDialog(w.dialog), c.result);
        EXPECT_TRUE(shownModally);
        EXPECT_FALSE(w.dialog.isVisible());
    }
    ASSERT_EQ(prompt.Windows().size(), 3);
    EXPECT_TRUE(prompt.Windows()[0].isWindow);
    // The three windows are destroyed by now, so the record must hold its own copy of the name and
    // title.
    EXPECT_EQ(prompt.Windows()[0].windowName, QStringLiteral("TwoButtonFrm"));
    EXPECT_EQ(prompt.Windows()[0].title, QStringLiteral("Two buttons"));
    EXPECT_TRUE(prompt.Messages().isEmpty());
}

TEST(ScriptedPrompt, CancelsAWindowWithoutShowingItWhenNoAnswerIsQueued) {
    ScriptedPrompt prompt;
    TwoButtonWindow w;
    ShowCounter shows;
    w.dialog.installEventFilter(&shows);
    // A fresh dialog's result already equals Rejected. Setting Accepted first proves that the
    // cancel really happened.
    w.dialog.setResult(QDialog::Accepted);
    EXPECT_EQ(ShowModalDialog(w.dialog), QDialog::Rejected);
    EXPECT_FALSE(w.dialog.isVisible());
    EXPECT_EQ(prompt.Windows().size(), 1);
    // The window is hidden after the call either way; the count also rules out that it was shown
    // briefly and closed.
    EXPECT_EQ(shows.count, 0);
}

// The real message box: each button and key of a question gives its answer.
TEST(QtPrompt, AQuestionGivesTheAnswerOfEachButtonAndKey) {
    struct Case {
        const char* name;
        MsgButtons buttons;
        // Matched against the whole label, so the ampersand of a shortcut belongs in the text.
        // With null, key is sent to the box instead.
        const char* button;  // the button's text to click, or null to press key
        int key;
        MsgAnswer answer;
        int shownButtons;
    };
    const Case cases[] = {
        {"Yes", MsgButtons::YesNoCancel, "&Yes", 0, MsgAnswer::Yes, 3},
        {"No", MsgButtons::YesNoCancel, "&No", 0, MsgAnswer::No, 3},
        {"Cancel", MsgButtons::YesNoCancel, "Cancel", 0, MsgAnswer::Cancel, 3},
        {"Esc cancels", MsgButtons::YesNoCancel, nullptr, Qt::Key_Escape, MsgAnswer::Cancel, 3},
        {"Enter is Yes", MsgButtons::YesNoCancel, nullptr, Qt::Key_Return, MsgAnswer::Yes, 3},
        {"Esc is No without Cancel", MsgButtons::YesNo, nullptr, Qt::Key_Escape, MsgAnswer::No, 2},
        {"No without Cancel", MsgButtons::YesNo, "&No", 0, MsgAnswer::No, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList texts;
        QString title;
        // ShowMessage blocks until the box closes, so the answer is queued beforehand and runs
        // once the box's own event loop turns. The locals it captures outlive that call.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            // Title and labels are noted before the click or key, which closes the box.
            title = box->windowTitle();
            for (QAbstractButton* b : box->buttons()) texts << b->text();
            if (c.button) {
                for (QAbstractButton* b : box->buttons())
                    if (b->text() == QLatin1String(c.button)) QTest::mouseClick(b, Qt::LeftButton);
            } else {
                QTest::keyClick(box, Qt::Key(c.key));
            }
            if (box->isVisible()) box->done(-1);  // a button that was not there: fail below, do not hang
        });
        // Called directly rather than through MsgBox, so that a real box appears and not a
        // scripted answer.
        QtPrompt real;
        EXPECT_EQ(real.ShowMessage(nullptr, QStringLiteral("Save first?"), QStringLiteral("Question"),
                                   MsgIcon::Question, c.buttons),
                  c.answer);
        EXPECT_EQ(title, QStringLiteral("Question"));
        EXPECT_EQ(texts.size(), c.shownButtons) << texts.join(QLatin1Char(' ')).toStdString();
    }
}

// The queued Cancel is used up by the first question. The second finds the queue empty and gets
// No, although Cancel was offered too, and both are recorded in the order they were asked.
TEST(ScriptedPrompt, AnswersAQuestionWithCancelFromItsQueueAndNoWithout) {
    ScriptedPrompt prompt;
    prompt.QueueAnswer(MsgAnswer::Cancel);
    EXPECT_EQ(MsgBox(nullptr, QStringLiteral("q"), QStringLiteral("t"), MsgIcon::Question, MsgButtons::YesNoCancel),
              MsgAnswer::Cancel);
    EXPECT_EQ(MsgBox(nullptr, QStringLiteral("q"), QStringLiteral("t"), MsgIcon::Question, MsgButtons::YesNoCancel),
              MsgAnswer::No);
    ASSERT_EQ(prompt.Messages().size(), 2);
    EXPECT_EQ(prompt.Messages()[0].buttons, MsgButtons::YesNoCancel);
}

}  // namespace
