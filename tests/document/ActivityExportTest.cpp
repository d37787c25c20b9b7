// Export, "Activity Page for Pupils...": its place in the menu, the dialog
// with the worksheet designer's title, level and notation (shared with the
// designer), the save dialog, the ".html" rule and the hand-over to the desktop.
#include "core/MainFrm.h"
#include "document/ActivityFrm.h"
#include "document/ActivityPage.h"
#include "document/WorksheetFrm.h"
#include "model/CoordinatesMod.h"
#include "platform/Desktop.h"
#include "platform/Prompt.h"
#include "store/IniFile.h"
#include "support/MainFrmControls.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Drives the export from the main window's menu with scripted answers in place of a person and a
// scripted desktop in place of the real one. A test queues its answers before it triggers the menu
// action, because the whole export has run by the time the trigger returns; afterwards it reads
// the recorded prompts, the written page and the settings. Those settings are what the activity
// dialog and the worksheet designer share, and they lie in a temporary folder that each test gets
// anew.
class ActivityExportTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // Cleared before StartUp, so that no ini values cached by an earlier test are taken for
        // this one's.
        IniFile::ClearCache();
        m.Settings() = CoordinatesMod::StartUp(dir.path());
        m.show();
    }
    void Plot() {
        // The line must be there before its points. The values are the last two arguments: (3, 4)
        // and (-2, 7.5).
        m.Document().AddLine();
        m.Document().AddPoint(0, 0, 3, 4);
        m.Document().AddPoint(0, 0, -2, 7.5f);
    }
    QString Path(const QString& name) const { return dir.filePath(name); }

    QTemporaryDir dir;
    // Prompt and desktop are declared before the window, so they exist when it is built and
    // outlive it when the test ends.
    ScriptedPrompt prompt;
    ScriptedDesktop desktop;
    MainFrm m;
};

TEST_F(ActivityExportTest, StandsBetweenTheWorksheetAndThePictureExport) {
    const MainFrmControls ui(m);
    ASSERT_NE(ui.mnuExportActivity, nullptr);
    EXPECT_EQ(MenuCaption(ui.mnuExportActivity), "Activity Page for Pupils...");
    // Stays empty when no menu is called Export; indexOf then gives -1 and the ASSERT below stops
    // the test.
    QList<QAction*> items;
    for (QAction* menu : m.menuBar()->actions())
        if (MenuCaption(menu) == "Export") items = menu->menu()->actions();
    const qsizetype at = items.indexOf(ui.mnuExportActivity);
    ASSERT_GE(at, 1);
    EXPECT_EQ(items.value(at - 1), ui.mnuSend2Pdf);
    // value() gives null past the end of the list, so an item in last place fails the comparison
    // and does not read out of range.
    EXPECT_EQ(items.value(at + 1), ui.mnuSaveImage);
}

TEST_F(ActivityExportTest, TheDialogHasTheDesignersListsAndOpensOnItsChoices) {
    // The values set here are told apart from one another in the checks below. The paper is not
    // among the choices Chosen() returns, so it shows whether the dialog passes on what it does
    // not offer.
    Worksheet::Choices sheet;
    sheet.title = QStringLiteral("Owl");
    sheet.level = 15;
    sheet.notation = Worksheet::Notation::French;
    sheet.paper = Worksheet::Paper::Letter;
    const WorksheetFrm designer(Worksheet::Picture{}, sheet);
    ActivityFrm f(sheet);
    for (auto [mine, theirs] : {std::pair{f.cboLevel, designer.cboLevel}, {f.cboNotation, designer.cboNotation}}) {
        ASSERT_EQ(mine->count(), theirs->count());
        // An empty pair of lists would match without comparing anything.
        ASSERT_GT(mine->count(), 1);
        for (int i = 0; i < mine->count(); ++i) {
            EXPECT_EQ(mine->itemText(i), theirs->itemText(i));
            EXPECT_EQ(mine->itemData(i), theirs->itemData(i));
        }
    }
    EXPECT_EQ(f.txtTitle->text(), QStringLiteral("Owl"));
    f.show();
    SaveShot(&f, QStringLiteral("activity-dialog"));
    EXPECT_EQ(f.Chosen(), (ActivityPage::Choices{QStringLiteral("Owl"), 15, Worksheet::Notation::French}));

    f.txtTitle->setText(QStringLiteral("  The boat "));
    // findData picks the entry by its stored value, so the test does not depend on the order of
    // the list.
    f.cboLevel->setCurrentIndex(f.cboLevel->findData(0));
    f.cboNotation->setCurrentIndex(f.cboNotation->findData(int(Worksheet::Notation::German)));
    // The spaces around the typed title are gone.
    EXPECT_EQ(f.Chosen(), (ActivityPage::Choices{QStringLiteral("The boat"), 0, Worksheet::Notation::German}));
    // The designer's other choices stay as they were.
    const Worksheet::Choices back = f.SheetChoices();
    EXPECT_EQ(back.paper, Worksheet::Paper::Letter);
    EXPECT_EQ(back.title, QStringLiteral("The boat"));
    EXPECT_EQ(back.level, 0);
    EXPECT_EQ(back.notation, Worksheet::Notation::German);
}

TEST_F(ActivityExportTest, WritesThePageOpensItAndTheDesignerKeepsTheChoices) {
    Plot();
    // Runs once the dialog opens during the trigger. It leaves the notation alone, which is why
    // the page is expected with Notation::Language below.
    prompt.QueueWindow([](QDialog& d) {
        auto& f = static_cast<ActivityFrm&>(d);
        f.txtTitle->setText(QStringLiteral("Plot the owl"));
        f.cboLevel->setCurrentIndex(f.cboLevel->findData(10));
        QTest::mouseClick(f.cmdOK, Qt::LeftButton);
    });
    // Given without an extension, so that the ".html" rule has something to add.
    prompt.QueueFile(Path("owl"), "owl");
    MainFrmControls(m).mnuExportActivity->trigger();

    // Exactly the dialog and the save dialog: a message would be a third record.
    ASSERT_EQ(prompt.Records().size(), 2);
    EXPECT_EQ(prompt.Records()[0].windowName, "ActivityFrm");
    const FileDialogRequest& d = prompt.FileDialogs().first().dialog;
    EXPECT_TRUE(d.save);
    EXPECT_EQ(d.title, " Save activity page as :");
    ASSERT_EQ(d.filters.size(), 1);
    EXPECT_EQ(d.filters[0].pattern, "*.html");
    EXPECT_TRUE(prompt.Messages().isEmpty());

    // ".html" is added; the page is the one the picture and the choices make.
    Worksheet::Picture picture;
    picture.axis = m.Document().Axis();
    picture.lines = m.Document().Lines();
    EXPECT_EQ(WholeFile(Path("owl.html")),
              ActivityPage::Html(picture, {QStringLiteral("Plot the owl"), 10, Worksheet::Notation::Language}));
    EXPECT_EQ(desktop.opened, QStringList{Path("owl.html")});
    // The worksheet designer opens on the same title and level.
    const Worksheet::Choices kept = WorksheetFrm::ReadChoices(m.Settings().SettingsPath);
    EXPECT_EQ(kept.title, QStringLiteral("Plot the owl"));
    EXPECT_EQ(kept.level, 10);
}

TEST_F(ActivityExportTest, CancelWritesNothingAndAnEmptyPictureSaysSo) {
    const Worksheet::Choices before = WorksheetFrm::ReadChoices(m.Settings().SettingsPath);
    // Nothing is queued here, because the message has to come before any dialog opens.
    MainFrmControls(m).mnuExportActivity->trigger();
    ASSERT_EQ(prompt.Records().size(), 1);
    EXPECT_EQ(prompt.Records().first().text, "There are no lines created to be saved!");
    EXPECT_TRUE(prompt.Windows().isEmpty());

    Plot();
    // Drops the message's record, so the counts below belong to the second trigger alone.
    prompt.Clear();
    prompt.QueueWindow(ClickButton(QStringLiteral("cmdCancel")));
    MainFrmControls(m).mnuExportActivity->trigger();
    EXPECT_EQ(prompt.Windows().size(), 1);
    EXPECT_TRUE(prompt.FileDialogs().isEmpty());
    EXPECT_TRUE(desktop.opened.isEmpty());
    // Cancel leaves the stored choices untouched too.
    EXPECT_EQ(WorksheetFrm::ReadChoices(m.Settings().SettingsPath), before);
}

}  // namespace
