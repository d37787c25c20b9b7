// Load Picture, Lock and Hide of the main window, and its use of the
// move-and-resize engine.
#include "core/MainFrm.h"
#include "core/GridEditor.h"
#include "document/FileIObas.h"
#include "picture/BackgroundImage.h"
#include "picture/ClsEvents.h"
#include "picture/PicEdgeFrm.h"
#include "picture/m_API.h"
#include "picture/m_CtrlDrag.h"
#include "platform/GradientButton.h"
#include "platform/Prompt.h"
#include "platform/Surface.h"
#include "platform/WindowStyle.h"

#include <QPointer>

namespace {

// The captions of the Lock and Hide buttons, in the user's language.
const char* const kLock = QT_TRANSLATE_NOOP("MainFrm", "Lock");
const char* const kUnlock = QT_TRANSLATE_NOOP("MainFrm", "Unlock");
const char* const kHide = QT_TRANSLATE_NOOP("MainFrm", "Hide");
const char* const kShow = QT_TRANSLATE_NOOP("MainFrm", "Show");

// The program's 16-bit Booleans: True is -1.
constexpr int16_t VbTrue = -1;
constexpr int16_t VbFalse = 0;

}  // namespace

void MainFrm::LoadPictureCommand() {
    const FileDialogResult chosen = FileIObas::ShowCallerDialog(this, FileIObas::LoadPictureDialog, m_settings.AppDir);
    if (!chosen.confirmed) return;
    LoadPictureFile(chosen.path);
}

// Load Picture after its dialog: the picture manipulator with the file.
void MainFrm::LoadPictureFile(const QString& path) {
    QPointer<PicEdgeFrm> manipulator = new PicEdgeFrm(this);
    const bool handedOver = manipulator->Load_Picture(path);
    const QImage drawing = handedOver && manipulator ? manipulator->HandedOverDrawing() : QImage();
    const QImage loaded = handedOver && manipulator ? manipulator->LoadedPicture() : QImage();
    delete manipulator.data();
    if (!handedOver) return;
    TakeHandedOverPicture(*P1, *P2, drawing);
    PutPictureOnTop(drawing, loaded);
}

void MainFrm::PutPictureOnTop(const QImage& drawing, const QImage& loaded) {
    // Loaded, unlocked and shown, in the box P2 has been given.
    m_document->SetBackgroundPicture(drawing, P2->geometry().translated(-P1->BorderWidth(), -P1->BorderWidth()),
                                     loaded);
    P1->Cls();
    ApplyAxisRange();
    Draw_Line_arrays();
    P2->show();
    Command3->setEnabled(true);
    Command3->setText(tr(kLock));
    // A picture loaded while the old one was hidden must not leave "Show"
    // on a button that would hide.
    Command5->setText(tr(kHide));
    Command5->setEnabled(false);
    Allow_DragDropResize(VbTrue);
}

void MainFrm::LockCommand() {
    m_document->SetBackgroundLocked(!m_document->BackgroundImage().Locked);
    const AxisRange r = LiveAxis();
    if (m_document->BackgroundImage().Locked) {
        P1->Cls();
        StampBackgroundPicture();
        DrawAxisGrid(r.Xmin, r.Xmax, r.Ymin, r.Ymax, true);
        P2->hide();
        Command3->setText(tr(kUnlock));
        Command5->setEnabled(true);
        Allow_DragDropResize(VbFalse);
        ChangeWindowStyleBit(this, WindowStyle::WS_THICKFRAME, false);
        ChangeWindowStyleBit(this, WindowStyle::WS_MAXIMIZEBOX, false);
        Draw_Line_arrays();
        P1->Refresh();
    } else {
        Command3->setText(tr(kLock));
        P1->Cls();
        DrawAxisGrid(r.Xmin, r.Xmax, r.Ymin, r.Ymax, true);
        P2->show();
        Command5->setEnabled(false);
        Allow_DragDropResize(VbTrue);
        ChangeWindowStyleBit(this, WindowStyle::WS_THICKFRAME, true);
        ChangeWindowStyleBit(this, WindowStyle::WS_MAXIMIZEBOX, true);
        Draw_Line_arrays();
        P1->Refresh();
    }
}

void MainFrm::HideCommand() {
    const AxisRange r = LiveAxis();
    P1->Cls();
    if (!m_document->BackgroundImage().Hidden) {
        DrawAxisGrid(r.Xmin, r.Xmax, r.Ymin, r.Ymax, true);
        Draw_Line_arrays();
        m_document->SetBackgroundHidden(true);
        Command5->setText(tr(kShow));
        Command3->setEnabled(false);
    } else {
        StampBackgroundPicture();
        DrawAxisGrid(r.Xmin, r.Xmax, r.Ymin, r.Ymax, true);
        Draw_Line_arrays();
        m_document->SetBackgroundHidden(false);
        Command5->setText(tr(kHide));
        Command3->setEnabled(true);
    }
}

bool MainFrm::BackgroundStamped() const {
    const BackgroundImageData& b = m_document->BackgroundImage();
    return b.Loaded && b.Locked && !b.Hidden;
}

void MainFrm::DrawGridOverPicture(float Xmin, float Xmax, float Ymin, float Ymax) {
    P1->Cls();
    if (BackgroundStamped()) StampBackgroundPicture();
    DrawAxisGrid(Xmin, Xmax, Ymin, Ymax, true);
}

void MainFrm::StampBackgroundPicture() {
    // P2's place is in P1's client pixels, inside P1's border; pixels outside
    // P1's image are clipped by the copy.
    const int border = P1->BorderWidth();
    const QImage& picture = P2->Image();
    P1->BlockCopy(P2->x() - border, P2->y() - border, P2->width(), P2->height(), picture, 0, 0);
}

void MainFrm::Allow_DragDropResize(int16_t iVal) {
    if (iVal == VbTrue || iVal == 1) {
        delete DragEvents;
        DragEvents = new ClsEvents(this);
        m_API::SetGridSize(P1, 8);
        m_API::SetShowGrid(P1, false);
        m_API::SetSnapToGrid(P1, false);
        // Already enabled (a new picture while the old one is unlocked): the
        // container keeps working with the new event object.
        // Each drag ends by stretching the document's picture into P2 again.
        m_CtrlDrag::DragEnvironment environment;
        environment.PictureBox = P2;
        environment.Picture = &m_document->BackgroundImage();
        if (!m_API::EnableDragContainer(P1, true, true, false, DragEvents, &environment))
            m_API::SetContainerEvents(P1, DragEvents);
        // A press on a point is the point's, before the engine's.
        m_gridEditor->KeepFirstOnGrid();
    } else if (iVal == VbFalse) {
        delete DragEvents;
        DragEvents = nullptr;
        m_API::ReleaseAllContainers();
    }
}

void MainFrm::ChangeWindowStyleBit(QWidget* window, uint32_t Bit, bool Value) {
    uint32_t style = WindowStyle::GetWindowStyle(window);
    style = Value ? (style | Bit) : (style & ~Bit);
    WindowStyle::SetWindowStyle(window, style);
}

void MainFrm::QueryUnload() { m_API::ReleaseDragControl(P1); }
