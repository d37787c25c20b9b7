#pragma once
// The main window: owns the picture document and the grid surface, lays out
// the panels, takes the axis range from the user and routes the menus and
// buttons. Its controls are its own; what others may use is public below:
// the document, the settings, and the operations and handlers by their names
// (the tests drive the controls themselves, found by their object names).
//
// The handlers are grouped by concern in separate sources:
//   MainFrm.cpp            layout, load, resize, axis boxes, reset, New, Exit, About
//   MainFrm_Plotting.cpp   plotting, undo, the line and point lists, review and editing
//   MainFrm_Documents.cpp  Open, Save as and the exports
//   MainFrm_History.cpp    unsaved work: Save, the questions before a picture goes, Undo and Redo, a restored picture
//   MainFrm_Picture.cpp    Load Picture, Lock, Hide and the move-and-resize engine
//   MainFrm_Windows.cpp    the settings and help windows
//   MainFrm_PicturesOut.cpp  the picture kept with its document, Save Picture
//                          as Image, Print and Print Preview
//   MainFrm_Dots.cpp       Picture, Make Dots from Picture
//   MainFrm_Desktop.cpp    the desktop's conventions: Recent Pictures, files
//                          dropped on the window, the window's place kept,
//                          the live coordinates, snapping as you plot, the
//                          keyboard's way to every command, the user guide
// and the editing on the grid and from the point list is a class of its own
// working the window's controls (GridEditor.cpp).

#include "document/CoordinateDocument.h"
#include "model/CoordinatesMod.h"
#include "model/PictureDocument.h"
#include "model/RecentPictures.h"
#include "platform/AtomicFile.h"
#include "platform/TextBox.h"  // the axis boxes, complete for the forms and tests that read them

#include <QMainWindow>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class QAction;
class QMenu;
class QComboBox;
class QLabel;
class QListWidget;
class QProgressBar;
class QWidget;
class QImage;
namespace Worksheet {
struct Picture;
}
class QCloseEvent;
class QResizeEvent;
class QShowEvent;
class Surface;
class GradientButton;
class TwoStateButton;
class CollapsibleFrame;
class ClsEvents;
class DesktopSizeGuard;
class PictureHistory;
class PictureStep;
class GridEditor;
class EditCoordfrm;

class MainFrm : public QMainWindow {
    Q_OBJECT
public:
    // settings: what the run was started with (StartUp); the window keeps
    // them and hands them to the windows it opens.
    explicit MainFrm(CoordinatesMod::Settings settings = {}, QWidget* parent = nullptr);
    // The classic faces' substitutes the window asks the font mapper for
    // (the window installs them itself where they are missing). On the
    // application's thread, before another thread uses fonts.
    static void InstallFaceSubstitutes();
    // The font mapper's choices for the window's first faces, found ahead
    // on another thread while the window is being built (the toolkit shares
    // them between threads): the classic serif face's stand-in and the grid
    // labels' font. After InstallFaceSubstitutes; any thread.
    static void PrepareFirstFaces();
    ~MainFrm() override;

    // What tests reach besides the controls (which they find by their object
    // names, tests/support/MainFrmControls.h): the document and the settings
    // below, and the window's operations and handlers by their names.

    // ---- The picture ------------------------------------------------------
    // The one picture of the run; the window's controls show it.
    PictureDocument& Document() { return *m_document; }
    const PictureDocument& Document() const { return *m_document; }
    // The settings the window runs with; the settings window changes them.
    CoordinatesMod::Settings& Settings() { return m_settings; }

    // ---- Axis -------------------------------------------------------------
    AxisTexts AxisBoxTexts() const;     // the four axis box texts as they stand (the document's axis)
    AxisRange LiveAxis() const;         // the boxes converted to floats (0 for a non-number)
    void ApplyAxisRange();

    // ---- Drawing ----------------------------------------------------------
    void DrawAxisGrid(float Xmin, float Xmax, float Ymin, float Ymax, bool keepContents);
    void Draw_Line_arrays();
    void RedrawCoordinates();
    void HighLight_Point(float x, float y);
    void StampBackgroundPicture();
    // A full redraw paints the background picture under the grid: loaded, locked and not hidden.
    bool BackgroundStamped() const;
    // The surface cleared and the grid of the range drawn, over the
    // background picture when a full redraw paints it: how every full
    // redraw begins, and all that is drawn after an axis change, New or the
    // undo of an axis step (the points wait for the next full redraw, the
    // picture the buttons say is there does not).
    void DrawGridOverPicture(float Xmin, float Xmax, float Ymin, float Ymax);

    // ---- Plotting ---------------------------------------------------------
    void Draw_point(float x, float y);
    void undo_last();
    void LineSelectionAction();
    void ResetALL();

    // ---- Documents and export --------------------------------------------
    QString GetCoordinatesString() const;
    void SetDocumentCaption(const QString& fileTitle);  // the document's title; the caption reads "Dotwise - " + it
    // Open... after its dialog: replaces the picture with the document at path
    // (the extension already settled) and captions the window with fileTitle.
    // Messages name the file as shownPath when one is given (a file read
    // through another path than its own name).
    void OpenDocument(const QString& path, const QString& fileTitle, const QString& shownPath = QString());

    // ---- Unsaved work, Save, Undo and Redo (MainFrm_History.cpp) ---------
    // The picture's undo steps since the last New or Open.
    PictureHistory& History() { return *m_history; }
    // What is about to replace or close the picture: File, Open... (and a
    // document dropped on the window), File, New, and Exit or the close box.
    enum class Discard { Open, New, Exit };
    // Asks whether to save first, when the picture holds unsaved work and
    // only then (Yes, No, Cancel). True when the caller may go on: Yes and
    // saved (or nothing to save), or No.
    bool SaveFirst(Discard why);
    // A picture from a recovery file, shown as an unsaved, untitled picture.
    void RestorePicture(CoordinateDocument::Contents picture);

    // ---- Background picture and the move-and-resize engine -------------
    void Allow_DragDropResize(int16_t iVal);
    void ChangeWindowStyleBit(QWidget* window, uint32_t Bit, bool Value);

    // ---- Handlers ---------------------------------------------------------
    void Command1_MouseDown(int button);  // Settings
    void Command4_Click();
    void Command6_Click();
    void P1_MouseDown(int button, int shift, float x, float y);
    void Cbo_Click();
    void cl1_Click();
    void cl1_DblClick();
    void cmd1_Click();
    void cmd2_Click();
    void Text1_GotFocus(int index);
    void Text1_KeyUp(int index, int key);
    void Text1_TextArrived(int index);  // text pasted, dropped or from an input method went in
    void xF1_ExpandCollapse(int index);
    void mnuFileNew_Click();
    void mnuFileOpen_Click();
    void mnuFileSave_Click();
    void mnuSave_Click();
    void mnuUndo_Click();
    void mnuRedo_Click();
    void mnuExit_Click();
    void mnuSend2CLipboard_Click();
    void mnuSend2Text_Click();
    void mnuSend2Word_Click();
    void mnuSend2Pdf_Click();
    void mnuExportActivity_Click();
    // The picture as the worksheet takes it: its name, the axis texts and the lines.
    Worksheet::Picture WorksheetPicture() const;
    void mnuInstructions_Click();
    void mnuAbout_Click();
    void LoadPictureCommand();  // Command2
    void LockCommand();         // Command3
    void HideCommand();         // Command5
    // Runs when the window is about to close, whatever the reason.
    void QueryUnload();

    // ---- Pictures in and out (MainFrm_PicturesOut.cpp) ---------------------
    void mnuKeepPicture_Click();
    void mnuSaveImage_Click();
    void mnuPrintPreview_Click();
    void mnuPrint_Click();
    // Save as writes the prepared background picture beside the document.
    bool KeepPictureWithDocument() const;
    // Whether a save keeps a picture beside the document: the option is on
    // and a picture is on the grid.
    bool KeepsSidePicture() const;
    // That picture as the side file's bytes; empty when none is kept.
    QByteArray SidePictureBytes() const;
    // The files a save of the document at documentPath writes together with
    // it: the kept picture, when there is one. The message when one of them
    // cannot be written is SideFailedText(), its path, an empty line, the
    // reason and SideFailedTail().
    QList<AtomicFile::FileBytes> SideFiles(const QString& documentPath) const;
    static QString SideFailedText();
    static QString SideFailedTail();
    // The message when the document itself cannot be written: SaveFailedText(),
    // its path, an empty line, the reason and SaveFailedTail().
    static QString SaveFailedText();
    static QString SaveFailedTail();
    // After a save to path without a picture beside it: an old picture of
    // the program's there belongs to the document replaced, and goes.
    void RemoveStaleSidePicture(const QString& documentPath);
    // Open: the picture kept beside the document at documentPath replaces
    // the one on the grid, in its place and state; without one the picture
    // stays as it is.
    void RestoreSidePicture(const QString& documentPath);

    // ---- Dots from the picture (MainFrm_Dots.cpp) ---------------------------
    // Picture, "Make Dots from Picture...": the background picture traced in
    // the Make Dots window; "Create Lines" adds its lines after the picture's
    // own as one undo step (with the axis, when they were made for a
    // classroom grid).
    void mnuMakeDots_Click();
    // Picture, "Fit Picture to Grid": the picture fitted into the axis,
    // aspect kept, a unit from the edges; not an undo step, as a move is not.
    void mnuFitPicture_Click();
    // Puts the background picture at box (the grid's inner pixels), on top
    // or stamped under the grid again.
    void PlacePicture(const QRect& box);

    // ---- The desktop's conventions (MainFrm_Desktop.cpp) -------------------
    // File, Recent Pictures: a document from the list, opened as Open does
    // after its dialog; one that is gone is taken off the list with a message.
    void OpenRecent(const QString& path);
    void mnuClearRecent_Click();
    // The list, newest first.
    QStringList RecentPaths() const;
    // View, Snap Points as You Plot (kept in Dotwise.ini): a plotted point is
    // stored and drawn at the pixel of its snapped value.
    bool SnapAsYouPlot() const;
    void mnuSnap_Click();
    // View, Show Line Colours (kept in Dotwise.ini): lines drawn in their
    // colours and filled lines coloured inside, on the grid and in the
    // pictures made of it.
    bool ShowColours() const;
    void mnuShowColours_Click();
    void mnuSettings_Click();  // Edit, Settings...: the settings window, from the keyboard too
    void mnuGuide_Click();     // Help, User Guide: the guide in the desktop's browser
    // Where the installed user guide is, or empty when there is none.
    static QString UserGuidePath();
    // A file dropped on the window: a document opens (after the unsaved-work
    // question), a picture goes to the picture manipulator as Load Picture's does.
    void OpenDroppedDocument(const QString& path);
    void LoadPictureFile(const QString& path);
    // The window's place, size and maximised state into Dotwise.ini (at exit).
    void KeepWindowPlace();

    // ---- Window layout and events ------------------------------------------
    void Form_Load();
    void Form_Resize();
    void PBar_Resize();
    void Picture2_Resize();
    void Text1_KeyPress(int index, QChar key, bool& discard);
    // Selects a Cbo entry (-1 for none) by program and runs the line selection action.
    void SelectLine(int entry);
    // Rebuilds Cbo with "Line " entries for every line, selecting none.
    void FillLineList();

protected:
    void resizeEvent(QResizeEvent* e) override;
    // Holds the outer size to 559 x 557 pixels at least and to the desktop's
    // available area at most (resizing raises a nested resize event).
    void KeepSizeWithinLimits();
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    // ---- Editing on the grid and from the point list (GridEditor.cpp) ------
    friend class GridEditor;
    GridEditor* m_gridEditor = nullptr;
    // The point edit dialog on the selected point, as a double click on it
    // opens it; true when it was confirmed with two numbers (one "Edit Point"
    // step, unless they leave the point as it was).
    bool EditSelectedPoint();
    void PlaceEditDialog(EditCoordfrm& dialog) const;  // beside the point list
    // The dialog's result read as two finite values; false when it was closed.
    static bool ReadEditResult(const QString& result, float& vx, float& vy);

    // ---- Controls, the window's own (each widget's objectName is its member
    // name, so tests find them as a user does, by what they are) ------------
    Surface* PBar = nullptr;                 // top bar
    GradientButton* Command1 = nullptr;      // "Settings" (acts on mouse-down)
    GradientButton* Command2 = nullptr;      // "Load Picture"
    GradientButton* Command3 = nullptr;      // "Lock" / "Unlock"
    GradientButton* Command5 = nullptr;      // "Hide" / "Show"
    Surface* Picture2 = nullptr;             // left panel
    CollapsibleFrame* xF1[2] = {};           // "Axis", "Plotting"
    TextBox* Text1[4] = {};                  // Xmin, Ymin, Xmax, Ymax
    QLabel* Label1[4] = {};
    TwoStateButton* Command4 = nullptr;      // "Start Plotting" / "Stop Plotting"
    QComboBox* Cbo = nullptr;                // line list
    QListWidget* cl1 = nullptr;              // point list
    TwoStateButton* cmd1 = nullptr;          // "Remove Coordinate"
    TwoStateButton* cmd2 = nullptr;          // "Remove Line"
    GradientButton* Command6 = nullptr;      // "Redraw Coordinates"
    QLabel* lb1 = nullptr;                   // "Total Coordinates "
    Surface* P1 = nullptr;                   // grid surface
    Surface* P2 = nullptr;                   // background picture box on P1
    QProgressBar* XProg1 = nullptr;          // hidden progress bar on P1

    QAction* mnuFileNew = nullptr;
    QAction* mnuFileOpen = nullptr;
    QAction* mnuFileSave = nullptr;
    QAction* mnuSave = nullptr;
    QAction* mnuExit = nullptr;
    QAction* mnuUndo = nullptr;
    QAction* mnuRedo = nullptr;
    QAction* mnuSend2CLipboard = nullptr;
    QAction* mnuSend2Text = nullptr;
    QAction* mnuSend2Word = nullptr;
    QAction* mnuSend2Pdf = nullptr;  // the printable worksheet (MainFrm_Worksheet.cpp)
    QAction* mnuExportActivity = nullptr;  // the pupils' activity page (MainFrm_Activity.cpp)
    QAction* mnuFileWorksheet = nullptr;  // File, "PDF Worksheet...": the same designer
    QAction* mnuSaveImage = nullptr;     // "Save Picture as Image..." (MainFrm_PicturesOut.cpp)
    QAction* mnuKeepPicture = nullptr;   // "Keep Picture with Document" (checkable, kept in Dotwise.ini)
    QAction* mnuPrintPreview = nullptr;  // "Print Preview..."
    QAction* mnuPrint = nullptr;         // "Print..."
    QAction* mnuMakeDots = nullptr;      // "Make Dots from Picture..." (MainFrm_Dots.cpp)
    QAction* mnuFitPicture = nullptr;    // "Fit Picture to Grid" (MainFrm_Dots.cpp)
    QAction* mnuInstructions = nullptr;
    QAction* mnuAbout = nullptr;

    // The desktop's conventions (MainFrm_Desktop.cpp).
    QMenu* mnuRecent = nullptr;              // File, "Recent Pictures"
    QAction* mnuClearRecent = nullptr;       // its "Clear List"
    QMenu* mnuView = nullptr;                // "View"
    QAction* mnuSnap = nullptr;              // "Snap Points as You Plot" (checkable)
    QAction* mnuShowColours = nullptr;       // "Show Line Colours" (checkable)
    QAction* mnuSettings = nullptr;          // Edit, "Settings..."
    QAction* mnuGuide = nullptr;             // Help, "User Guide"
    QLabel* lblCursor = nullptr;             // the live coordinates in the top bar
    std::unique_ptr<RecentPictures> m_recent;
    class WindowPlaceKeeper* m_placeKeeper = nullptr;
    void BuildDesktop(QMenu* file, QMenu* help);  // the menus' items
    void BuildDesktopControls();  // Edit, Settings..., lblCursor, drops, the Tab order
    void FillRecentMenu();

    Surface* Client = nullptr;  // the inner area below the menus, with the window's own gradient
    ClsEvents* DragEvents = nullptr;  // the move-and-resize engine's event object (objectName "ClsEvents"), while enabled

    // The selected line (1..N) and point (1..n), 0 where there is none.
    struct Selection {
        int line = 0, point = 0;
    };
    Selection Selected() const;

    // How a save went: written, refused with "Nothing to save", or not
    // written (the dialog cancelled, the overwrite declined, a failed write).
    enum class SaveResult { Saved, NothingToSave, NotSaved };
    SaveResult Save();    // File, Save
    SaveResult SaveAs();  // File, Save as...
    QByteArray DocumentBytes() const;  // the document Save and Save as write, dated today
    // The picture's file is what the picture now holds: its path (where Save
    // writes; empty for none), its title in the caption, no unsaved work.
    void SavedAs(const QString& path, const QString& fileTitle);
    // Fills the picture from a document read: the axis, the lines placed on
    // the grid, the lists, the redraw.
    void ShowReadPicture(CoordinateDocument::Contents& picture);
    // The damaged-document message: what of the document at where was left out.
    void ShowLeftOut(const CoordinateDocument::Contents& document, const QString& where);
    // Brings the lists and the grid in line with the picture after a step
    // was undone or done again: the lines drawn as `drawn` says they showed
    // (LinesDrawn), or, without it, as the step's own command draws them.
    void ShowStep(const PictureStep& step, std::optional<int> drawn = std::nullopt);
    // How the lines were last drawn, as the history records it for each
    // step: -1 all in the plotting red; n >= 0 by Redraw Coordinates, the
    // first n points in its blue (the points plotted since in red).
    int LinesDrawn() const { return m_linesDrawn; }
    // Clears the grid and draws the picture again as `drawn` says it showed.
    void DrawLinesAsDrawn(int drawn);
    // How many of each line's first points `drawn` (LinesDrawn) holds blue.
    static std::vector<int> BluePerLine(const LineList& lines, int drawn);
    // Each line with its first blue[k] points in Redraw Coordinates' blue
    // and the rest in the plotting red; the number of points drawn.
    int DrawLinesInColours(const LineList& lines, const std::vector<int>& blue);
    // Clears the grid and draws the picture again as plotted, as the
    // right-click undo does.
    void DrawPlottedLines();
    void RefreshEditMenu();
    // A box's text changed: into the document as an axis step.
    void AxisBoxChanged(int box, const QString& text);

    void BuildControls();
    void ShowDocument();  // connects the controls that show the document to its signals
    // Names and descriptions for screen readers (MainFrm_Accessibility.cpp).
    void BuildAccessibility();
    // The grid surface's description: its range, lines and points.
    QString GridDescription() const;
    // The line and point lists' descriptions renewed: the chosen line and
    // point with their places, or what each list is for.
    void DescribeLists();
    static QString LinesHint();
    static QString PointsHint();
    void BuildMenus();
    void RefreshCountLabel();
    void BuildOutputMenus(class QMenu* file, class QMenu* exp);  // the items of MainFrm_PicturesOut.cpp
    void BuildPictureMenu();  // the Picture menu's items follow the background picture (MainFrm_Dots.cpp)
    // The picture drawn in P2 becomes the document's, loaded, unlocked and
    // shown on top of the grid (Load Picture's steps 3 to 8).
    void PutPictureOnTop(const QImage& drawing, const QImage& loaded = QImage());
    CoordinatesMod::Settings m_settings;
    PictureDocument* m_document = nullptr;
    PictureHistory* m_history = nullptr;
    int m_axisSession = 0;  // counts the axis boxes' typing sessions, one per focus taken
    bool m_loaded = false;
    DesktopSizeGuard* m_desktopGuard = nullptr;  // keeps the window system's resizes within the desktop
    int m_cl1RowAtPress = -1;  // the point selected when the last press on cl1 began
    int m_linesDrawn = -1;  // how the lines were last drawn (LinesDrawn)
    struct Output;                 // the printer and the last choices of the picture export and printing
    std::shared_ptr<Output> m_output;
};
