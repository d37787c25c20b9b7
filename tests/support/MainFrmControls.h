/*
 * Constructing the struct from a window looks up a fixed set of its descendants by object name and
 * type and stores plain pointers to them, so a test can write ui.P1 or ui.Command4 without
 * searching. The lookup runs once, in the constructor: the pointers are a snapshot that is not
 * refreshed later, and a name or type that does not match leaves nullptr instead of raising an
 * error. Two free functions stand beside it: one reads a caption, the other searches the window
 * anew at each call, because the object it looks for is not there all the time.
 */
#pragma once
// The main window's controls as tests and benchmarks reach them: found by
// their object names, as a user finds them by what they show. The window
// keeps them to itself; nothing here changes it.

#include "core/MainFrm.h"
#include "picture/ClsEvents.h"
#include "platform/CollapsibleFrame.h"
#include "platform/GradientButton.h"
#include "platform/MenuMnemonics.h"
#include "platform/Surface.h"
#include "platform/TextBox.h"
#include "platform/TwoStateButton.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QProgressBar>

// Holds non-owning pointers: the window's object tree owns the controls, so the pointers dangle
// once the window is deleted. When a test replaces its window, it needs a new MainFrmControls made
// from the new one.
struct MainFrmControls {
    // Leaves every pointer null through the member initialisers, so a fixture can hold this struct
    // as a member before its window exists.
    MainFrmControls() = default;
    explicit MainFrmControls(const MainFrm& w) {
        // The field passed in decides which class is searched for. For Client, a Surface*, T
        // becomes Surface and the call is findChild<Surface*>. A field's declared type is
        // therefore part of its lookup: if it names a class that the object is not, the result is
        // nullptr even when the object name is right.
        auto find = [&w](auto*& control, const QString& name) {
            using T = std::remove_pointer_t<std::remove_reference_t<decltype(control)>>;
            // The search is recursive by default, so a control is found however deeply it is
            // nested. The window is const here, but the pointers found are not, so tests can click
            // and type through them.
            control = w.findChild<T*>(name);
        };
        find(Client, QStringLiteral("MainFrmClient"));
        find(PBar, QStringLiteral("PBar"));
        find(Command1, QStringLiteral("Command1"));
        find(Command2, QStringLiteral("Command2"));
        find(Command3, QStringLiteral("Command3"));
        find(Command4, QStringLiteral("Command4"));
        find(Command5, QStringLiteral("Command5"));
        find(Command6, QStringLiteral("Command6"));
        find(Picture2, QStringLiteral("Picture2"));
        // Array members carry their index in the object name: i = 1 looks for "xF1(1)". The loop
        // bounds here and below must match the array sizes declared further down.
        for (int i = 0; i < 2; ++i) find(xF1[i], QStringLiteral("xF1(%1)").arg(i));
        for (int i = 0; i < 4; ++i) {
            find(Text1[i], QStringLiteral("Text1(%1)").arg(i));
            find(Label1[i], QStringLiteral("Label1(%1)").arg(i));
        }
        find(Cbo, QStringLiteral("Cbo"));
        find(cl1, QStringLiteral("cl1"));
        find(cmd1, QStringLiteral("cmd1"));
        find(cmd2, QStringLiteral("cmd2"));
        find(lb1, QStringLiteral("lb1"));
        find(P1, QStringLiteral("P1"));
        find(P2, QStringLiteral("P2"));
        find(XProg1, QStringLiteral("XProg1"));
        // Actions and menus are QObjects too, so the same search reaches them, provided the window
        // is among their ancestors.
        find(mnuFileNew, QStringLiteral("mnuFileNew"));
        find(mnuFileOpen, QStringLiteral("mnuFileOpen"));
        find(mnuFileSave, QStringLiteral("mnuFileSave"));
        find(mnuSave, QStringLiteral("mnuSave"));
        find(mnuUndo, QStringLiteral("mnuUndo"));
        find(mnuRedo, QStringLiteral("mnuRedo"));
        find(mnuExit, QStringLiteral("mnuExit"));
        find(mnuSend2CLipboard, QStringLiteral("mnuSend2CLipboard"));
        find(mnuSend2Text, QStringLiteral("mnuSend2Text"));
        find(mnuSend2Word, QStringLiteral("mnuSend2Word"));
        find(mnuSend2Pdf, QStringLiteral("mnuSend2Pdf"));
        find(mnuExportActivity, QStringLiteral("mnuExportActivity"));
        find(mnuFileWorksheet, QStringLiteral("mnuFileWorksheet"));
        find(mnuSaveImage, QStringLiteral("mnuSaveImage"));
        find(mnuKeepPicture, QStringLiteral("mnuKeepPicture"));
        find(mnuPrintPreview, QStringLiteral("mnuPrintPreview"));
        find(mnuPrint, QStringLiteral("mnuPrint"));
        find(mnuMakeDots, QStringLiteral("mnuMakeDots"));
        find(mnuInstructions, QStringLiteral("mnuInstructions"));
        find(mnuAbout, QStringLiteral("mnuAbout"));
        find(mnuAddPoint, QStringLiteral("mnuAddPoint"));
        find(mnuGridEditPoint, QStringLiteral("mnuGridEditPoint"));
        find(mnuGridInsertAfter, QStringLiteral("mnuGridInsertAfter"));
        find(mnuGridDelete, QStringLiteral("mnuGridDelete"));
        find(mnuGridSplit, QStringLiteral("mnuGridSplit"));
        find(mnuGridJoin, QStringLiteral("mnuGridJoin"));
        // This field is a QMenu*, like mnuEdit, mnuRecent and mnuView below, so the search wants
        // the menu object itself; an action of the same name would not match.
        find(mnuGridEdit, QStringLiteral("mnuGridEdit"));
        find(mnuEdit, QStringLiteral("mnuEdit"));
        find(mnuRecent, QStringLiteral("mnuRecent"));
        find(mnuClearRecent, QStringLiteral("mnuClearRecent"));
        find(mnuView, QStringLiteral("mnuView"));
        find(mnuSnap, QStringLiteral("mnuSnap"));
        find(mnuSettings, QStringLiteral("mnuSettings"));
        find(mnuGuide, QStringLiteral("mnuGuide"));
        find(lblCursor, QStringLiteral("lblCursor"));
    }

    // The order of the fields does not matter to the lookup, which goes by name. A new control
    // needs both a field here and a find call in the constructor; without the call it compiles but
    // stays null.
    Surface* Client = nullptr;
    Surface* PBar = nullptr;
    GradientButton* Command1 = nullptr;
    GradientButton* Command2 = nullptr;
    GradientButton* Command3 = nullptr;
    TwoStateButton* Command4 = nullptr;
    GradientButton* Command5 = nullptr;
    GradientButton* Command6 = nullptr;
    Surface* Picture2 = nullptr;
    // The empty braces set every element to null, as = nullptr does for the single pointers.
    CollapsibleFrame* xF1[2] = {};
    TextBox* Text1[4] = {};
    QLabel* Label1[4] = {};
    QComboBox* Cbo = nullptr;
    QListWidget* cl1 = nullptr;
    TwoStateButton* cmd1 = nullptr;
    TwoStateButton* cmd2 = nullptr;
    QLabel* lb1 = nullptr;
    Surface* P1 = nullptr;
    Surface* P2 = nullptr;
    QProgressBar* XProg1 = nullptr;
    QAction* mnuFileNew = nullptr;
    QAction* mnuFileOpen = nullptr;
    QAction* mnuFileSave = nullptr;
    QAction* mnuSave = nullptr;
    QAction* mnuUndo = nullptr;
    QAction* mnuRedo = nullptr;
    QAction* mnuExit = nullptr;
    QAction* mnuSend2CLipboard = nullptr;
    QAction* mnuSend2Text = nullptr;
    QAction* mnuSend2Word = nullptr;
    QAction* mnuSend2Pdf = nullptr;
    QAction* mnuFileWorksheet = nullptr;
    QAction* mnuSaveImage = nullptr;
    QAction* mnuExportActivity = nullptr;
    QAction* mnuKeepPicture = nullptr;
    QAction* mnuPrintPreview = nullptr;
    QAction* mnuPrint = nullptr;
    QAction* mnuMakeDots = nullptr;
    QAction* mnuInstructions = nullptr;
    QAction* mnuAbout = nullptr;
    QAction* mnuAddPoint = nullptr;
    QAction* mnuGridEditPoint = nullptr;
    QAction* mnuGridInsertAfter = nullptr;
    QAction* mnuGridDelete = nullptr;
    QAction* mnuGridSplit = nullptr;
    QAction* mnuGridJoin = nullptr;
    QMenu* mnuGridEdit = nullptr;  // the point list's context menu
    QMenu* mnuEdit = nullptr;
    QMenu* mnuRecent = nullptr;
    QAction* mnuClearRecent = nullptr;
    QMenu* mnuView = nullptr;
    QAction* mnuSnap = nullptr;
    QAction* mnuSettings = nullptr;
    QAction* mnuGuide = nullptr;
    QLabel* lblCursor = nullptr;
};

// A menu's or item's caption as it reads, without its mnemonic's mark.
inline QString MenuCaption(const QAction* a) { return MenuMnemonics::Plain(a->text()); }

// The move-and-resize engine's event object of the window while the engine
// is enabled on its grid, or nullptr.
inline ClsEvents* DragEventsOf(const MainFrm& w) {
    // Only the window's direct children are looked at, so an object of the same name deeper in the
    // tree is not taken for the window's own. Call this again after the engine is switched on or
    // off instead of keeping the pointer.
    return w.findChild<ClsEvents*>(QStringLiteral("ClsEvents"), Qt::FindDirectChildrenOnly);
}
