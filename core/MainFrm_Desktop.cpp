// The desktop's conventions in the main window: File, Recent Pictures; files
// dropped on the window; the window's place kept across runs; the live
// coordinates in the top bar; View, Snap Points as You Plot and Show Line
// Colours; Edit,
// Settings...; mnemonics and a Tab order for the keyboard; Help, User Guide.
#include "core/MainFrm.h"

#include "core/CursorReadout.h"
#include "core/FileDrops.h"
#include "core/WindowPlaceKeeper.h"
#include "document/FileIObas.h"
#include "model/RecentPictures.h"
#include "picture/m_CtrlDrag.h"
#include "platform/CollapsibleFrame.h"
#include "platform/Desktop.h"
#include "platform/GradientButton.h"
#include "platform/MenuMnemonics.h"
#include "platform/Prompt.h"
#include "platform/Surface.h"
#include "platform/TextBox.h"
#include "platform/TwoStateButton.h"
#include "store/REGbas.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>

namespace {

// Where View, Snap Points as You Plot is kept in Dotwise.ini.
const QString kViewSection = QStringLiteral("View");
const QString kSnapKey = QStringLiteral("SnapPoints");
const QString kColoursKey = QStringLiteral("ShowColours");

// A caption shows a "&" of a file's name as it stands.
QString Escaped(QString text) { return text.replace(u'&', QStringLiteral("&&")); }

}  // namespace

void MainFrm::BuildDesktop(QMenu* file, QMenu* help) {
    // While the mouse drags the picture only a key can reach a menu; a
    // dialog opened then would find the mouse held by the drag.
    auto route = [this](QAction* a, auto handler) {
        connect(a, &QAction::triggered, this, [this, handler] {
            if (m_CtrlDrag::Dragging(P1)) return;
            handler();
        });
    };

    // File, Recent Pictures, beside Open....
    m_recent = std::make_unique<RecentPictures>(m_settings.SettingsPath);
    mnuRecent = new QMenu(tr("Recent Pictures"), file);
    mnuRecent->setObjectName(QStringLiteral("mnuRecent"));
    mnuRecent->setToolTipsVisible(true);
    const QList<QAction*> fileItems = file->actions();
    const qsizetype open = fileItems.indexOf(mnuFileOpen);
    file->insertMenu(open + 1 < fileItems.size() ? fileItems[open + 1] : nullptr, mnuRecent);
    mnuRecent->addSeparator();
    mnuClearRecent = mnuRecent->addAction(tr("Clear List"));
    mnuClearRecent->setObjectName(QStringLiteral("mnuClearRecent"));
    route(mnuClearRecent, [this] { mnuClearRecent_Click(); });
    m_recent->OnChange([this] { FillRecentMenu(); });
    FillRecentMenu();

    // View, before Help.
    mnuView = new QMenu(tr("View"), menuBar());
    mnuView->setObjectName(QStringLiteral("mnuView"));
    menuBar()->insertMenu(help->menuAction(), mnuView);
    mnuSnap = mnuView->addAction(tr("Snap Points as You Plot"));
    mnuSnap->setObjectName(QStringLiteral("mnuSnap"));
    mnuSnap->setCheckable(true);
    mnuSnap->setChecked(!m_settings.SettingsPath.isEmpty() &&
                        REGbas::ReadIniValue(kViewSection, kSnapKey, QStringLiteral("0"), 2, m_settings.SettingsPath) ==
                            QLatin1String("1"));
    route(mnuSnap, [this] { mnuSnap_Click(); });
    mnuShowColours = mnuView->addAction(tr("Show Line Colours"));
    mnuShowColours->setObjectName(QStringLiteral("mnuShowColours"));
    mnuShowColours->setCheckable(true);
    mnuShowColours->setChecked(!m_settings.SettingsPath.isEmpty() &&
                               REGbas::ReadIniValue(kViewSection, kColoursKey, QStringLiteral("0"), 2,
                                                    m_settings.SettingsPath) == QLatin1String("1"));
    route(mnuShowColours, [this] { mnuShowColours_Click(); });

    // Help, User Guide, after the instructions.
    mnuGuide = new QAction(tr("User Guide"), help);
    mnuGuide->setObjectName(QStringLiteral("mnuGuide"));
    const QList<QAction*> helpItems = help->actions();
    const qsizetype instructions = helpItems.indexOf(mnuInstructions);
    help->insertAction(instructions + 1 < helpItems.size() ? helpItems[instructions + 1] : nullptr, mnuGuide);
    route(mnuGuide, [this] { mnuGuide_Click(); });

    // Every menu and item with a letter of its own.
    MenuMnemonics::Keep(menuBar());
}

void MainFrm::BuildDesktopControls() {
    // Edit, Settings..., last in its menu: the settings window from the keyboard too.
    QMenu* edit = menuBar()->findChild<QMenu*>(QStringLiteral("mnuEdit"));
    edit->addSeparator();
    mnuSettings = edit->addAction(tr("Settings..."));
    mnuSettings->setObjectName(QStringLiteral("mnuSettings"));
    connect(mnuSettings, &QAction::triggered, this, [this] {
        if (!m_CtrlDrag::Dragging(P1)) mnuSettings_Click();
    });

    // The live coordinates, between Settings and Load Picture.
    lblCursor = new QLabel(PBar);
    lblCursor->setObjectName(QStringLiteral("lblCursor"));
    lblCursor->setGeometry(87, 4, 199, 28);
    lblCursor->setAlignment(Qt::AlignCenter);
    lblCursor->setAccessibleName(tr("Value under the pointer"));
    lblCursor->setAccessibleDescription(tr("The coordinates a click on the grid would plot"));
    new CursorReadout(P1, P2, lblCursor, [this](QPointF p) {
        const int b = P1->BorderWidth();
        return CursorReadoutText(float(p.x() - b), float(p.y() - b), LiveAxis(), P1->OuterSize(),
                                 m_settings.PointTolerance);
    });

    // Files dropped on the window (over the axis boxes too).
    FileDrops::Accept(
        this, {Text1[0], Text1[1], Text1[2], Text1[3]},
        [this] { return !m_CtrlDrag::Dragging(P1) && !QApplication::activeModalWidget(); },
        [this](const FileDrops::Dropped& dropped) {
            if (QApplication::activeModalWidget()) return;
            if (dropped.kind == FileDrops::Kind::Document)
                OpenDroppedDocument(dropped.path);
            else
                LoadPictureFile(dropped.path);
        });

    // Tab goes along the top bar, then down the left panel.
    QWidget* order[] = {Command2, Command3, Command5, Text1[0], Text1[1], Text1[2], Text1[3],
                        Command4, Cbo,      cl1,      cmd1,     cmd2,     Command6};
    for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
}

// ---- File, Recent Pictures ------------------------------------------------------

QStringList MainFrm::RecentPaths() const { return m_recent->Paths(); }

namespace {
// The widest a Recent Pictures entry is drawn: about 48 characters.
int RecentEntryWidth(const QMenu& menu) { return 48 * menu.fontMetrics().averageCharWidth(); }
}  // namespace

void MainFrm::FillRecentMenu() {
    for (QAction* a : mnuRecent->actions())
        if (a->property("dotwise_recent").isValid()) {
            mnuRecent->removeAction(a);
            // It may be the item being chosen, which is still at work.
            a->setObjectName(QString());
            a->setProperty("dotwise_recent", QVariant());
            a->deleteLater();
        }
    const QStringList paths = m_recent->Paths();
    QAction* before = mnuRecent->actions().value(0);  // the separator above Clear List
    for (qsizetype i = 0; i < paths.size(); ++i) {
        const QFileInfo info(paths[i]);
        QString name = info.fileName();
        // Two documents of one name are told apart by their folders.
        int same = 0;
        for (const QString& p : paths) same += QFileInfo(p).fileName() == name ? 1 : 0;
        if (same > 1) name += QStringLiteral("  (") + QDir::toNativeSeparators(info.absolutePath()) + u')';
        // However long a path is, its entry keeps the menu a menu's width:
        // the middle gives way (the tip shows the whole path).
        name = mnuRecent->fontMetrics().elidedText(name, Qt::ElideMiddle, RecentEntryWidth(*mnuRecent));
        auto* a = new QAction(QStringLiteral("&%1 ").arg(i + 1) + Escaped(name), mnuRecent);
        a->setObjectName(QStringLiteral("mnuRecent%1").arg(i + 1));
        a->setProperty("dotwise_recent", paths[i]);
        a->setToolTip(QDir::toNativeSeparators(paths[i]));
        a->setStatusTip(a->toolTip());
        const QString path = paths[i];
        connect(a, &QAction::triggered, this, [this, path] {
            if (m_CtrlDrag::Dragging(P1)) return;
            OpenRecent(path);
        });
        mnuRecent->insertAction(before, a);
    }
    mnuClearRecent->setEnabled(!paths.isEmpty());
}

void MainFrm::OpenRecent(const QString& path) {
    const QString shown = QDir::toNativeSeparators(path);
    if (!FileIObas::FileExists(path)) {
        MsgBox(this,
               tr("The coordinate file\n%1\nis no longer there. It has been taken off the list of recent pictures.")
                   .arg(shown),
               tr("Recent Pictures"), MsgIconExclamation);
        m_recent->Remove(path);
        return;
    }
    // A folder (or a pipe, a device) has taken the document's name: it is
    // no picture to open again either.
    if (!QFileInfo(path).isFile()) {
        MsgBox(this,
               tr("The coordinate file\n%1\nis no longer a file: a folder or something else has its name. It has been "
                  "taken off the list of recent pictures.")
                   .arg(shown),
               tr("Recent Pictures"), MsgIconExclamation);
        m_recent->Remove(path);
        return;
    }
    OpenDroppedDocument(path);
}

void MainFrm::mnuClearRecent_Click() { m_recent->Clear(); }

// ---- A file dropped on the window ------------------------------------------------

void MainFrm::OpenDroppedDocument(const QString& path) {
    if (!SaveFirst(Discard::Open)) return;
    const QFileInfo info(path);
    if (!info.isFile() || !info.isReadable()) {
        MsgBox(this,
               tr("The coordinate file\n%1\ncould not be opened: there is no such file, or it cannot be read.")
                   .arg(QDir::toNativeSeparators(info.absoluteFilePath())),
               tr("Dotwise"), MsgIconExclamation);
        return;
    }
    OpenDocument(info.absoluteFilePath(), info.fileName());
}

// ---- View, Snap Points as You Plot --------------------------------------------------

bool MainFrm::SnapAsYouPlot() const { return mnuSnap && mnuSnap->isChecked(); }

void MainFrm::mnuSnap_Click() {
    if (!m_settings.SettingsPath.isEmpty())
        REGbas::WriteIniValue(kViewSection, kSnapKey, SnapAsYouPlot() ? QStringLiteral("1") : QStringLiteral("0"),
                              m_settings.SettingsPath);
}

// ---- View, Show Line Colours ------------------------------------------------------

bool MainFrm::ShowColours() const { return mnuShowColours && mnuShowColours->isChecked(); }

void MainFrm::mnuShowColours_Click() {
    if (!m_settings.SettingsPath.isEmpty())
        REGbas::WriteIniValue(kViewSection, kColoursKey, ShowColours() ? QStringLiteral("1") : QStringLiteral("0"),
                              m_settings.SettingsPath);
    // Drawn again as the lines were last drawn: plotted red, or redrawn blue
    // with the points plotted since in red.
    DrawLinesAsDrawn(LinesDrawn());
}

// ---- Edit, Settings... ----------------------------------------------------------------

void MainFrm::mnuSettings_Click() { Command1_MouseDown(1); }

// ---- Help, User Guide -----------------------------------------------------------------

QString MainFrm::UserGuidePath() {
    const QString dir = QCoreApplication::applicationDirPath();
    // Installed beside the other documentation; in the build folder beside
    // the program (and one up from the tests and benchmarks).
    for (const QString& candidate : {dir + QStringLiteral("/../share/doc/dotwise/user-guide.html"),
                                     dir + QStringLiteral("/guide/user-guide.html"),
                                     dir + QStringLiteral("/../guide/user-guide.html")}) {
        const QFileInfo info(candidate);
        if (info.isFile()) return QDir::cleanPath(info.absoluteFilePath());
    }
    return QString();
}

void MainFrm::mnuGuide_Click() {
    const QString guide = UserGuidePath();
    if (guide.isEmpty()) {
        MsgBox(this, tr("The user guide was not installed with this copy of Dotwise."), tr("User Guide"),
               MsgIcon::Information);
        return;
    }
    if (!Desktop::Current().OpenWithDefaultProgram(guide))
        MsgBox(this, tr("The user guide could not be opened in a web browser:\n%1").arg(QDir::toNativeSeparators(guide)),
               tr("User Guide"), MsgIconExclamation);
}

// ---- The window's place ------------------------------------------------------------------

void MainFrm::KeepWindowPlace() {
    if (m_placeKeeper) m_placeKeeper->Keep();
}
