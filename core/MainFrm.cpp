// Layout, load, resize, the axis boxes, reset, New, Exit and About of the main window.
#include "core/MainFrm.h"

#include "model/CoordinatesMod.h"
#include "platform/GraphicsBas.h"
#include "model/CoordinateMapping.h"
#include "core/DrawingMod.h"
#include "core/GridEditor.h"
#include "core/WindowPlaceKeeper.h"
#include "model/NumberText.h"
#include "model/PictureDocument.h"
#include "model/PictureHistory.h"
#include "picture/m_CtrlDrag.h"
#include "platform/CollapsibleFrame.h"
#include "platform/GradientButton.h"
#include "platform/PercentProgressBar.h"
#include "platform/Prompt.h"
#include "platform/Surface.h"
#include "platform/TextBox.h"
#include "platform/TwoStateButton.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QResizeEvent>
#include <QPointer>
#include <QScreen>
#include <QShowEvent>
#include <QWindow>
#include <algorithm>
#include <functional>

namespace {

// Calls a function whenever a mouse button goes down on the watched widget,
// before the widget itself handles the press.
class PressWatcher final : public QObject {
public:
    PressWatcher(QObject* watched, std::function<void()> onPress) : QObject(watched), m_onPress(std::move(onPress)) {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::MouseButtonPress) m_onPress();
        return false;
    }

private:
    std::function<void()> m_onPress;
};

// Calls a function whenever the watched widget has moved or changed its size.
class GeometryWatcher final : public QObject {
public:
    GeometryWatcher(QWidget* watched, std::function<void()> onChange)
        : QObject(watched), m_onChange(std::move(onChange)) {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Move || e->type() == QEvent::Resize) m_onChange();
        return false;
    }

private:
    std::function<void()> m_onChange;
};

// The desktop's available area: the screens together, less their panels.
QRect AvailableDesktop() {
    QRect desktop;
    for (const QScreen* screen : QGuiApplication::screens()) desktop |= screen->availableGeometry();
    return desktop;
}

// The smallest outer size of the main window.
constexpr int MinOuterWidth = 559;   // 8385 twips
constexpr int MinOuterHeight = 557;  // 8355 twips

// An inner size cut to the desktop's available area (the frame taken off it),
// though never below the window's smallest size.
QSize InnerSizeWithinDesktop(QSize inner, QSize frameExtra) {
    const QRect desktop = AvailableDesktop();
    if (desktop.isEmpty()) return inner;
    return inner.boundedTo(QSize(std::max(MinOuterWidth, desktop.width()) - frameExtra.width(),
                                 std::max(MinOuterHeight, desktop.height()) - frameExtra.height()));
}

const QString DefaultAxisTexts[4] = {QStringLiteral("-50"), QStringLiteral("-50"), QStringLiteral("50"),
                                     QStringLiteral("50")};

QFont SansSerif825(bool bold = false) {
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(8.25);
    f.setBold(bold);
    return f;
}

QFont TimesNewRoman9() {
    QFont f(QStringLiteral("Times New Roman"));
    f.setStyleHint(QFont::Serif);
    f.setPointSizeF(9);
    return f;
}

}  // namespace

// Catches a resize by the window system (a window manager, a tool) past the
// desktop before the window lays out its panels and grid at that size, and
// asks for the snapped size instead: a window larger than every screen shows
// nothing more and only costs memory.
class DesktopSizeGuard final : public QObject {
public:
    explicit DesktopSizeGuard(QWidget* window) : QObject(window), m_window(window) {}
    void Watch(QWindow* handle) {
        if (!handle || handle == m_handle) return;
        if (m_handle) m_handle->removeEventFilter(this);
        m_handle = handle;
        handle->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() != QEvent::Resize || !m_handle) return false;
        if (m_window->isMinimized() || m_window->isMaximized() || m_window->isFullScreen()) return false;
        // The window takes the size the window system has now, which may be
        // newer than the event's.
        const QSize asked = m_handle->size();
        const QSize snapped = InnerSizeWithinDesktop(asked, m_window->frameGeometry().size() - m_window->size());
        if (snapped == asked) return false;
        m_handle->resize(snapped);
        return true;
    }

private:
    QWidget* m_window;
    QPointer<QWindow> m_handle;
};

MainFrm::MainFrm(CoordinatesMod::Settings settings, QWidget* parent)
    : QMainWindow(parent), m_settings(std::move(settings)) {
    setObjectName(QStringLiteral("MainFrm"));
    m_document = new PictureDocument(this);
    m_history = new PictureHistory(this);
    m_desktopGuard = new DesktopSizeGuard(this);
    InstallFaceSubstitutes();
    setFont(SansSerif825());
    BuildMenus();
    BuildControls();
    ShowDocument();
    m_gridEditor = new GridEditor(*this);
    m_gridEditor->AddToEditMenu(menuBar()->findChild<QMenu*>(QStringLiteral("mnuEdit")));
    BuildDesktopControls();
    BuildAccessibility();
    resize(701, 503);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect avail = screen->availableGeometry();
        move(avail.center() - QPoint(701 / 2, 503 / 2));
    }
    // The size the first resize event would snap the window to (its frame is
    // not known before it is shown), taken now: the panels and the grid are
    // then laid out and drawn once, at the size the window shows with.
    KeepSizeWithinLimits();
    // Where the window was at the last exit, once it has been kept.
    m_placeKeeper = new WindowPlaceKeeper(this, m_settings.SettingsPath, QSize(MinOuterWidth, MinOuterHeight));
    Form_Load();
}

void MainFrm::InstallFaceSubstitutes() {
    // The classic dialog face is narrower than the mapper's default sans face;
    // its metric twin keeps the captions inside their design widths.
    if (QFont::substitutes(QStringLiteral("MS Sans Serif")).isEmpty())
        QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
}

void MainFrm::PrepareFirstFaces() {
    // A face that is not installed makes the mapper ask the system for its
    // stand-ins; the answer is kept for every thread. Only the face counts,
    // not its size: given in pixels, the size needs no screen resolution,
    // which is the application thread's to read.
    for (QFont face : {SansSerif825(), TimesNewRoman9()}) {
        face.setPixelSize(12);
        QFontMetrics(face).height();
    }
    DrawingMod::PrepareGridLabelFont();
}

MainFrm::~MainFrm() {
    // The history is deleted with the window's children, after this
    // destructor: its last signals (the undo stack emptied) must not reach a
    // window that is no longer one.
    m_history->disconnect(this);
    // So are the lists, whose models tell of their last rows going.
    for (QObject* list : {static_cast<QObject*>(Cbo->model()), static_cast<QObject*>(cl1->model()),
                          static_cast<QObject*>(cl1->selectionModel())})
        list->disconnect(this);
    delete m_gridEditor;  // lets go of a drag under way while the grid is still there
}

void MainFrm::BuildMenus() {
    auto action = [this](QMenu* menu, QAction*& member, const char* name, const QString& text, void (MainFrm::*slot)()) {
        member = menu->addAction(text);
        member->setObjectName(QString::fromLatin1(name));
        connect(member, &QAction::triggered, this, [this, slot] {
            // While the mouse drags the picture only a key can reach a menu;
            // a dialog opened then would find the mouse held by the drag.
            if (m_CtrlDrag::Dragging(P1) || (m_gridEditor && m_gridEditor->Dragging())) return;
            (this->*slot)();
        });
    };
    QMenu* file = menuBar()->addMenu(tr("File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    action(file, mnuFileNew, "mnuFileNew", tr("New"), &MainFrm::mnuFileNew_Click);
    action(file, mnuFileOpen, "mnuFileOpen", tr("Open..."), &MainFrm::mnuFileOpen_Click);
    file->addSeparator();
    action(file, mnuFileSave, "mnuFileSave", tr("Save"), &MainFrm::mnuFileSave_Click);
    action(file, mnuSave, "mnuSave", tr("Save as..."), &MainFrm::mnuSave_Click);
    action(file, mnuKeepPicture, "mnuKeepPicture", tr("Keep Picture with Document"),
           &MainFrm::mnuKeepPicture_Click);
    file->addSeparator();
    // Teachers look for the worksheet under File as well as under Export.
    action(file, mnuFileWorksheet, "mnuFileWorksheet", tr("PDF Worksheet..."), &MainFrm::mnuSend2Pdf_Click);
    action(file, mnuPrintPreview, "mnuPrintPreview", tr("Print Preview..."),
           &MainFrm::mnuPrintPreview_Click);
    action(file, mnuPrint, "mnuPrint", tr("Print..."), &MainFrm::mnuPrint_Click);
    file->addSeparator();
    action(file, mnuExit, "mnuExit", tr("Exit"), &MainFrm::mnuExit_Click);

    QMenu* edit = menuBar()->addMenu(tr("Edit"));
    edit->setObjectName(QStringLiteral("mnuEdit"));
    action(edit, mnuUndo, "mnuUndo", tr("Undo"), &MainFrm::mnuUndo_Click);
    action(edit, mnuRedo, "mnuRedo", tr("Redo"), &MainFrm::mnuRedo_Click);

    QMenu* exp = menuBar()->addMenu(tr("Export"));
    exp->setObjectName(QStringLiteral("mnuExport"));
    action(exp, mnuSend2CLipboard, "mnuSend2CLipboard", tr("Send Coordinates to Clipboard"),
           &MainFrm::mnuSend2CLipboard_Click);
    action(exp, mnuSend2Text, "mnuSend2Text", tr("Send Coordinates  to a Text File"),
           &MainFrm::mnuSend2Text_Click);
    action(exp, mnuSend2Word, "mnuSend2Word", tr("Send Coordinates to MS Word"),
           &MainFrm::mnuSend2Word_Click);
    action(exp, mnuSend2Pdf, "mnuSend2Pdf", tr("Send Coordinates to a PDF Worksheet..."),
           &MainFrm::mnuSend2Pdf_Click);
    action(exp, mnuExportActivity, "mnuExportActivity", tr("Activity Page for Pupils..."),
           &MainFrm::mnuExportActivity_Click);
    action(exp, mnuSaveImage, "mnuSaveImage", tr("Save Picture as Image..."),
           &MainFrm::mnuSaveImage_Click);
    BuildOutputMenus(file, exp);

    QMenu* picture = menuBar()->addMenu(tr("Picture"));
    picture->setObjectName(QStringLiteral("mnuPicture"));
    action(picture, mnuMakeDots, "mnuMakeDots", tr("Make Dots from Picture..."), &MainFrm::mnuMakeDots_Click);
    action(picture, mnuFitPicture, "mnuFitPicture", tr("Fit Picture to Grid"), &MainFrm::mnuFitPicture_Click);
    BuildPictureMenu();

    QMenu* help = menuBar()->addMenu(tr("Help"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    action(help, mnuInstructions, "mnuInstructions", tr("Instructions for use..."),
           &MainFrm::mnuInstructions_Click);
    help->addSeparator();
    action(help, mnuAbout, "mnuAbout", tr("About this program..."), &MainFrm::mnuAbout_Click);
    BuildDesktop(file, help);

    // The keys desktop users expect; the menus show them beside the captions.
    mnuFileNew->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    mnuFileOpen->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    mnuFileSave->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    mnuSave->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    mnuUndo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    mnuRedo->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    mnuExit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    mnuInstructions->setShortcut(QKeySequence(Qt::Key_F1));
}

void MainFrm::BuildControls() {
    Client = new Surface(this);
    Client->setObjectName(QStringLiteral("MainFrmClient"));
    Client->SetBackColor(QColor(192, 192, 255));
    setCentralWidget(Client);
    connect(Client, &Surface::Resized, this, [this] { Form_Resize(); });

    // Top bar.
    PBar = new Surface(Client);
    PBar->setObjectName(QStringLiteral("PBar"));
    PBar->SetBackColor(QColor(192, 192, 192));
    PBar->setGeometry(0, 0, 701, 36);
    auto topButton = [this](GradientButton*& b, const char* name, const QString& caption, QRect geo) {
        b = new GradientButton(PBar);
        b->setObjectName(QString::fromLatin1(name));
        b->SetCaption(caption);
        b->setGeometry(geo);
    };
    topButton(Command1, "Command1", tr("Settings"), QRect(4, 4, 75, 28));
    Command1->setFont(TimesNewRoman9());
    Command1->setFocusPolicy(Qt::NoFocus);  // works on mouse-down only, never from the keyboard
    topButton(Command2, "Command2", tr("Load Picture"), QRect(294, 4, 102, 28));
    Command2->setToolTip(tr("Load a picture to trace."));
    topButton(Command3, "Command3", tr("Lock"), QRect(396, 4, 67, 28));
    Command3->setToolTip(tr("Lock the picture position "));
    Command3->setEnabled(false);
    topButton(Command5, "Command5", tr("Hide"), QRect(463, 4, 71, 28));
    Command5->setToolTip(tr("Show/Hide the backgound picture"));
    Command5->setEnabled(false);
    connect(Command1, &GradientButton::MouseDown, this, [this](int button, int, float, float) {
        Command1_MouseDown(button);
    });
    connect(Command2, &QAbstractButton::clicked, this, [this] { LoadPictureCommand(); });
    connect(Command3, &QAbstractButton::clicked, this, [this] { LockCommand(); });
    connect(Command5, &QAbstractButton::clicked, this, [this] { HideCommand(); });
    connect(PBar, &Surface::Resized, this, [this] { PBar_Resize(); });

    // Left panel with the Axis and Plotting frames.
    Picture2 = new Surface(Client);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    Picture2->SetBackColor(QColor(128, 128, 255));
    Picture2->setGeometry(0, 36, 169, 467);
    connect(Picture2, &Surface::Resized, this, [this] { Picture2_Resize(); });

    const QString frameCaptions[2] = {tr("Axis"), tr("Plotting")};
    const QRect frameGeometry[2] = {QRect(8, 12, 149, 121), QRect(7, 143, 149, 314)};
    for (int i = 0; i < 2; ++i) {
        xF1[i] = new CollapsibleFrame(Picture2);
        xF1[i]->setObjectName(QStringLiteral("xF1(%1)").arg(i));
        xF1[i]->SetCaption(frameCaptions[i]);
        xF1[i]->setFont(SansSerif825());
        xF1[i]->SetPinned(true);
        xF1[i]->setGeometry(frameGeometry[i]);
        connect(xF1[i], &CollapsibleFrame::ExpandCollapse, this, [this, i](bool) { xF1_ExpandCollapse(i); });
    }

    const QString labels[4] = {tr("Minimum X value"), tr("Minimum Y value"),
                               tr("Maximum X value"), tr("Maximum Y value")};
    const int boxY[4] = {28, 49, 70, 91};
    const int maxLength[4] = {4, 4, 3, 3};
    for (int i = 0; i < 4; ++i) {
        Label1[i] = new QLabel(labels[i], xF1[0]);
        Label1[i]->setObjectName(QStringLiteral("Label1(%1)").arg(i));
        Label1[i]->setGeometry(8, boxY[i], 93, 19);
        Label1[i]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        auto* box = new TextBox(xF1[0]);
        Text1[i] = box;
        box->setObjectName(QStringLiteral("Text1(%1)").arg(i));
        box->setGeometry(102, boxY[i], 36, 19);
        box->setAlignment(Qt::AlignCenter);
        box->SetMaxLength(maxLength[i]);  // for typing; the texts the program sets go in whole
        box->setText(DefaultAxisTexts[i]);
        box->setContextMenuPolicy(Qt::NoContextMenu);
        box->setTextMargins(0, 0, 0, 0);
        connect(box, &TextBox::GotFocus, this, [this, i] { Text1_GotFocus(i); });
        connect(box, &TextBox::KeyPress, this, [this, i](QChar key, bool& discard) { Text1_KeyPress(i, key, discard); });
        connect(box, &TextBox::KeyUp, this, [this, i](int key) { Text1_KeyUp(i, key); });
        connect(box, &TextBox::TextArrived, this, [this, i] { Text1_TextArrived(i); });
        // The box writes every change of its text into the document at once
        // (as an axis step, MainFrm_History.cpp), before any handler of the
        // key that made it runs.
        connect(box, &QLineEdit::textChanged, m_document, [this, i](const QString& text) { AxisBoxChanged(i, text); });
    }

    QWidget* plot = xF1[1];
    Command4 = new TwoStateButton(plot);
    Command4->setObjectName(QStringLiteral("Command4"));
    Command4->SetCaption(tr("Start Plotting"));
    Command4->SetCheckStyle(true);
    Command4->setFont(SansSerif825(true));
    Command4->setGeometry(12, 29, 127, 28);
    connect(Command4, &QAbstractButton::clicked, this, [this] { Command4_Click(); });

    Cbo = new QComboBox(plot);
    Cbo->setObjectName(QStringLiteral("Cbo"));
    Cbo->setEditable(false);
    Cbo->setGeometry(10, 64, 129, 21);
    Cbo->setEnabled(false);
    connect(Cbo, &QComboBox::currentIndexChanged, this, [this](int) { Cbo_Click(); });

    cl1 = new QListWidget(plot);
    cl1->setObjectName(QStringLiteral("cl1"));
    cl1->setGeometry(10, 88, 127, 106);
    cl1->setEnabled(false);
    cl1->setToolTip(tr("Double Click to Edit"));
    cl1->setUniformItemSizes(true);
    cl1->setSelectionMode(QAbstractItemView::SingleSelection);
    connect(cl1, &QListWidget::itemSelectionChanged, this, [this] {
        if (!cl1->selectedItems().isEmpty()) cl1_Click();
    });
    // A click on the point that is already selected changes no selection but
    // highlights the point again (a redraw may have taken the highlight away).
    new PressWatcher(cl1->viewport(), [this] {
        m_cl1RowAtPress = cl1->selectedItems().isEmpty() ? -1 : cl1->currentRow();
    });
    connect(cl1, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        if (m_cl1RowAtPress >= 0 && cl1->row(item) == m_cl1RowAtPress) cl1_Click();
    });
    connect(cl1, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem*) { cl1_DblClick(); });

    cmd1 = new TwoStateButton(plot);
    cmd1->setObjectName(QStringLiteral("cmd1"));
    cmd1->SetCaption(tr("Remove Coordinate"));
    cmd1->setGeometry(10, 202, 129, 21);
    cmd1->setEnabled(false);
    connect(cmd1, &QAbstractButton::clicked, this, [this] { cmd1_Click(); });

    cmd2 = new TwoStateButton(plot);
    cmd2->setObjectName(QStringLiteral("cmd2"));
    cmd2->SetCaption(tr("Remove Line"));
    cmd2->setGeometry(10, 223, 129, 21);
    cmd2->setEnabled(false);
    connect(cmd2, &QAbstractButton::clicked, this, [this] { cmd2_Click(); });

    Command6 = new GradientButton(plot);
    Command6->setObjectName(QStringLiteral("Command6"));
    Command6->SetCaption(tr("Redraw Coordinates"));
    Command6->setFont(TimesNewRoman9());
    Command6->setGeometry(10, 257, 129, 31);
    connect(Command6, &QAbstractButton::clicked, this, [this] { Command6_Click(); });

    lb1 = new QLabel(tr("Total Coordinates: "), plot);
    lb1->setObjectName(QStringLiteral("lb1"));
    lb1->setAlignment(Qt::AlignCenter);
    lb1->setGeometry(7, 292, 135, 15);

    // Grid surface with the background picture box and the progress bar on it.
    P1 = new Surface(Client);
    P1->setObjectName(QStringLiteral("P1"));
    P1->SetBorderWidth(2);
    P1->SetBackColor(QColor(255, 255, 255));  // the system window colour
    P1->setGeometry(179, 46, 512, 447);
    connect(P1, &Surface::MouseDown, this,
            [this](int button, int shift, float x, float y) { P1_MouseDown(button, shift, x, y); });

    P2 = new Surface(P1);
    P2->setObjectName(QStringLiteral("P2"));
    P2->SetBorderWidth(0);
    P2->SetBackColor(QColor(255, 255, 255));
    P2->setGeometry(P1->BorderWidth() + 38, P1->BorderWidth() + 22, 422, 378);  // in P1's client pixels
    P2->hide();

    XProg1 = new PercentProgressBar(P1);
    XProg1->setObjectName(QStringLiteral("XProg1"));
    XProg1->setRange(0, 1000);
    XProg1->setTextVisible(true);
    XProg1->setGeometry(0, -1, 161, 14);
    XProg1->hide();
}

// The boxes, the count label and the caption follow the document: a change
// made in the document shows at once, and the boxes write into it
// (BuildControls), so the two agree at every moment.
void MainFrm::ShowDocument() {
    for (int i = 0; i < 4; ++i) m_document->SetAxisText(i, Text1[i]->text());
    connect(m_document, &PictureDocument::axisChanged, this, [this](int box) {
        if (Text1[box]->text() != m_document->AxisText(box)) Text1[box]->setText(m_document->AxisText(box));
    });
    connect(m_document, &PictureDocument::coordinateCountChanged, this, [this] { RefreshCountLabel(); });
    // The caption ends in the unsaved-work mark's place; a "[*]" of the
    // title itself is doubled, so that the caption shows it as it stands.
    auto caption = [](const QString& title) {
        return QStringLiteral("Dotwise - ") + QString(title).replace(QStringLiteral("[*]"), QStringLiteral("[*][*]")) +
               QStringLiteral("[*]");
    };
    connect(m_document, &PictureDocument::fileTitleChanged, this,
            [this, caption](const QString& title) { setWindowTitle(caption(title)); });
    setWindowTitle(caption(m_document->FileTitle()));
    connect(m_document, &PictureDocument::unsavedWorkChanged, this, &QWidget::setWindowModified);
    connect(m_history, &PictureHistory::changed, this, [this] { RefreshEditMenu(); });
    m_history->SetDrawnState([this] { return LinesDrawn(); });
    RefreshEditMenu();
    // The picture box is moved and sized by the move-and-resize engine; the
    // document keeps its place.
    new GeometryWatcher(P2, [this] {
        if (m_document->BackgroundImage().Loaded)
            m_document->SetBackgroundBox(P2->geometry().translated(-P1->BorderWidth(), -P1->BorderWidth()));
    });
}

void MainFrm::Form_Load() {
    m_document->ReplaceLines(EmptyLines());
    m_document->SetCoordinateCount(0);
    SetDocumentCaption(tr("Untitled"));
    Command4->SetBackColor(QColor(239, 215, 103));
    Command4->SetHoverBackColor(QColor(239, 215, 103));
    const QRect axis = xF1[0]->geometry();
    xF1[1]->setGeometry(axis.x(), axis.y() + axis.height() + axis.y(), axis.width(), xF1[1]->height());
    const AxisTexts& d = m_settings.DefaultAxis;
    Text1[0]->setText(d.Xmin);
    Text1[1]->setText(d.Ymin);
    Text1[2]->setText(d.Xmax);
    Text1[3]->setText(d.Ymax);
    m_history->Clear();
    m_document->MarkSaved();
    m_loaded = true;
}

void MainFrm::resizeEvent(QResizeEvent* e) {
    QMainWindow::resizeEvent(e);
    KeepSizeWithinLimits();
}

void MainFrm::KeepSizeWithinLimits() {
    if (isMinimized() || isMaximized() || isFullScreen()) return;
    // The outer size may not fall below 559 x 557 pixels, nor grow past the
    // desktop's available area; resizing here raises a nested resize event.
    const QSize outer = frameGeometry().size();
    const QSize extra = outer - size();
    if (outer.width() < MinOuterWidth) resize(MinOuterWidth - extra.width(), height());
    if (frameGeometry().height() < MinOuterHeight) resize(width(), MinOuterHeight - extra.height());
    const QSize within = InnerSizeWithinDesktop(size(), frameGeometry().size() - size());
    if (within != size()) resize(within);
}

void MainFrm::showEvent(QShowEvent* e) {
    QMainWindow::showEvent(e);
    m_desktopGuard->Watch(windowHandle());
}

void MainFrm::Form_Resize() {
    if (!m_loaded || isMinimized()) return;
    const QSize inner = Client->size();
    PBar->setGeometry(0, 0, inner.width(), 36);
    Picture2->setGeometry(0, PBar->height(), 169, std::max(0, inner.height() - PBar->height()));
    const int top = PBar->InnerSize().height() + 10;
    const int left = Picture2->width() + 10;
    P1->setGeometry(left, top, std::max(0, inner.width() - left - 10), std::max(0, inner.height() - top - 10));
    for (int i = 0; i < 4; ++i)
        if (Text1[i]->text().isEmpty()) Text1[i]->setText(DefaultAxisTexts[i]);
    const AxisRange r = LiveAxis();
    DrawAxisGrid(r.Xmin, r.Xmax, r.Ymin, r.Ymax, false);
    RedrawCoordinates();
    GraphicsBas::PaintGradient(*Client, 0, 0, inner.width(), inner.height(), QColor(129, 168, 225),
                               QColor(197, 221, 250), 2);
    Client->update();
}

void MainFrm::PBar_Resize() {
    const QSize s = PBar->InnerSize();
    GraphicsBas::PaintGradient(*PBar, 0, 0, s.width(), s.height(), QColor(129, 168, 225), QColor(197, 221, 250), 1);
    PBar->Refresh();
}

void MainFrm::Picture2_Resize() {
    GraphicsBas::PaintGradient(*Picture2, 0, 0, Picture2->width(), Picture2->height(), QColor(25, 71, 152),
                               QColor(81, 128, 208), 1);
    Picture2->Refresh();
}

void MainFrm::closeEvent(QCloseEvent* e) {
    if (!SaveFirst(Discard::Exit)) {
        e->ignore();
        return;
    }
    KeepWindowPlace();
    QueryUnload();
    e->accept();
}

void MainFrm::SetDocumentCaption(const QString& fileTitle) { m_document->SetFileTitle(fileTitle); }

// ---- Axis -----------------------------------------------------------------

// The document's axis is what the boxes hold: they write every change into it.
AxisTexts MainFrm::AxisBoxTexts() const { return m_document->Axis(); }

AxisRange MainFrm::LiveAxis() const { return m_document->LiveAxis(); }

void MainFrm::ApplyAxisRange() {
    const AxisTexts& axis = m_document->Axis();
    const double xmin = LeadingNumber(axis.Xmin);
    const double ymin = LeadingNumber(axis.Ymin);
    const double xmax = LeadingNumber(axis.Xmax);
    const double ymax = LeadingNumber(axis.Ymax);
    const bool acceptable = xmin >= -100 && xmin <= 0 && ymin >= -100 && ymin <= 0 && xmax >= 0 && xmax <= 100 &&
                            ymax >= 0 && ymax <= 100;
    if (acceptable) {
        AxisRange r;
        // Complete numbers only, and no equal limits (no scale).
        if (AxisRangeFromTexts(AxisBoxTexts(), r) && r.Xmax > r.Xmin && r.Ymax > r.Ymin) {
            DrawGridOverPicture(r.Xmin, r.Xmax, r.Ymin, r.Ymax);
            return;
        }
    }
    for (int i = 0; i < 4; ++i) Text1[i]->setText(DefaultAxisTexts[i]);
    DrawGridOverPicture(-50, 50, -50, 50);
}

void MainFrm::Text1_GotFocus(int index) {
    ++m_axisSession;  // what is typed from here on is one axis step
    TextBox* box = Text1[index];
    const int len = int(box->text().length());
    if (index == 0 || index == 1) {
        if (len > 1)
            box->setSelection(1, len - 1);
        else
            box->setCursorPosition(len);
    } else {
        box->selectAll();
    }
}

void MainFrm::Text1_KeyPress(int, QChar key, bool& discard) { discard = !(key >= QLatin1Char('0') && key <= QLatin1Char('9')); }

void MainFrm::Text1_KeyUp(int, int key) {
    if (key >= 37 && key <= 39) return;
    ApplyAxisRange();
}

// Text pasted, dropped or put in by an input method: its digits went in, and
// the range is checked as after a key.
void MainFrm::Text1_TextArrived(int) { ApplyAxisRange(); }

void MainFrm::xF1_ExpandCollapse(int index) {
    if (index != 0) return;
    const QRect axis = xF1[0]->geometry();
    xF1[1]->move(xF1[1]->x(), axis.height() + 2 * axis.y());
}

// ---- Reset, New, Exit, About ----------------------------------------------

void MainFrm::ResetALL() {
    m_document->ReplaceLines(EmptyLines());
    m_history->Clear();  // its steps were steps of the picture that went
    {
        const QSignalBlocker block(Cbo);
        Cbo->clear();
    }
    {
        const QSignalBlocker block(cl1);
        cl1->clear();
    }
    const AxisRange r = LiveAxis();
    DrawGridOverPicture(r.Xmin, r.Xmax, r.Ymin, r.Ymax);
    // The points plotted from here on are red, after a redraw as without one.
    m_linesDrawn = std::min(m_linesDrawn, 0);
    P1->update();
    m_document->SetPlotting(false);
    Cbo->setEnabled(false);
    cl1->setEnabled(false);
    Command4->setChecked(false);
    Command4->SetCaption(tr("Start Plotting"));
    // The picture is empty now; a count left standing would grow from the old
    // total with the next plotted point.
    m_document->SetCoordinateCount(0);
    RefreshCountLabel();
}

void MainFrm::mnuFileNew_Click() {
    if (!SaveFirst(Discard::New)) return;
    ResetALL();
    SavedAs(QString(), tr("Untitled"));
}

void MainFrm::mnuExit_Click() {
    if (!SaveFirst(Discard::Exit)) return;
    KeepWindowPlace();
    // Ends the program at once, without the window's closing steps.
    QCoreApplication::exit(0);
}

void MainFrm::mnuAbout_Click() {
    MsgBox(this,
           tr("Dotwise\nVersion %1\n\nCoordinate pictures: plot the points and join them.")
               .arg(QStringLiteral(DOTWISE_VERSION)),
           tr("About this program..."), MsgIcon::Information);
}

void MainFrm::RefreshCountLabel() {
    lb1->setText(tr("Total Coordinates %1").arg(NumberText(double(m_document->CoordinateCount()))));
}

// ---- Drawing --------------------------------------------------------------

void MainFrm::DrawAxisGrid(float Xmin, float Xmax, float Ymin, float Ymax, bool keepContents) {
    // The lines follow a grid drawn over what is there: the filled insides
    // go under its lines.
    if (keepContents && ShowColours()) DrawingMod::DrawFills(*P1, m_document->Lines());
    DrawingMod::DrawAxisGrid(*P1, P1->OuterSize(), Xmin, Xmax, Ymin, Ymax, keepContents);
}

void MainFrm::Draw_Line_arrays() {
    m_document->SetCoordinateCount(
        int16_t(DrawingMod::DrawLines(*P1, m_document->Lines(), DrawingMod::PlotColor, ShowColours())));
    m_linesDrawn = -1;
    if (m_document->LineCount() == 0) return;
    RefreshCountLabel();
}

void MainFrm::RedrawCoordinates() {
    if (m_document->Plotting()) Command4->PerformClick();
    m_document->SetPlotting(false);
    const AxisRange r = LiveAxis();
    // The points are placed first: the filled insides under the grid follow them.
    if (m_settings.PointTolerance != 0) m_document->PlacePointsOnValues(r, P1->OuterSize());
    DrawGridOverPicture(r.Xmin, r.Xmax, r.Ymin, r.Ymax);
    m_document->SetCoordinateCount(
        int16_t(DrawingMod::DrawLines(*P1, m_document->Lines(), DrawingMod::RedrawColor, ShowColours())));
    m_linesDrawn = m_document->TotalPoints();
    P1->Refresh();
    RefreshCountLabel();
}

void MainFrm::Command6_Click() { RedrawCoordinates(); }
