/*
 * Lets the user pick one of three rounding modes and store the main window's axis texts as
 * defaults, writing both to the settings file and to the Settings object shared with the owner.
 * The constructor builds the controls at fixed pixel positions, then Form_Load shows the stored
 * mode in them. The index of a radio button is itself the PointTolerance value, when loading as
 * when applying. Apply stores the mode and closes the window, whereas storing the axis leaves it
 * open.
 */
#include "core/SettingsFrm.h"

#include "model/CoordinatesMod.h"
#include "platform/Accessibility.h"
#include "platform/GraphicsBas.h"
#include "store/REGbas.h"
#include "model/NumberText.h"
#include "platform/Surface.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

namespace {
// A group frame in the classic look: one flat background colour inside and
// out, an etched outline, and the caption on the top edge.
class ClassicFrame final : public QGroupBox {
public:
    using QGroupBox::QGroupBox;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), palette().color(QPalette::Window));
        const QFontMetrics fm(font());
        const int top = fm.height() / 2;
        // The 2 pixels leave room for the white copy shifted by one, as drawRect with a thin pen
        // reaches one pixel past the given size. At width 299 the grey outline covers columns 0 to
        // 297 and the white one 1 to 298, the last column.
        const QRect box(0, top, width() - 2, height() - top - 2);
        p.setPen(QColor(160, 160, 160));
        p.drawRect(box);
        p.setPen(Qt::white);
        p.drawRect(box.translated(1, 1));
        const QString caption = title();
        const QRect captionRect(7, 0, fm.horizontalAdvance(caption) + 4, fm.height());
        // Has to follow both outlines: it wipes the piece of the top edge behind the caption,
        // which would otherwise run through the text at half its height.
        p.fillRect(captionRect, palette().color(QPalette::Window));
        p.setPen(palette().color(QPalette::WindowText));
        p.drawText(captionRect, Qt::AlignCenter, caption);
    }
};

// The order is fixed by the stored values 0, 1 and 2. The macro only marks the texts for
// translation; tr() looks them up when the buttons are made.
const char* const kOptionCaptions[3] = {
    QT_TRANSLATE_NOOP("SettingsFrm", "Redraw coordinates to one decimal place"),
    QT_TRANSLATE_NOOP("SettingsFrm", "Redraw coordinates to the nearest half number"),
    QT_TRANSLATE_NOOP("SettingsFrm", "Redraw coordinates to the nearest whole number"),
};
const QColor kControlBack(235, 235, 235);
}  // namespace

QString SettingsFrm::ExplanationText() {
    return tr("When the coordinates are plotted they are placed at the exact position that the user clicks on."
              " When the lines are redrawn however each point is repositioned to the nearest value dependant on"
              " the Point Telerance Level. The default is to position to the nearest whole number. Please select"
              " below what point tolerance you would like to use.");
}

// The settings are held by reference and must outlive the window. currentAxis is kept and called
// at the click on cmdDefault, so it gives the texts of that moment, not those at opening.
SettingsFrm::SettingsFrm(QWidget* owner, CoordinatesMod::Settings& settings, std::function<AxisTexts()> currentAxis)
    : QDialog(owner), m_settings(settings), m_currentAxis(std::move(currentAxis)) {
    setObjectName(QStringLiteral("SettingsFrm"));
    setWindowTitle(tr("Settings"));
    // A fixed-size tool window: caption and close box only, no taskbar entry.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(323, 256);
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(8.25);
    setFont(font);

    Lb = new QLabel(this);
    Lb->setObjectName(QStringLiteral("Lb"));
    Lb->setWordWrap(true);
    Lb->setTextFormat(Qt::PlainText);
    Lb->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Lb->setAttribute(Qt::WA_TranslucentBackground);
    Lb->setAutoFillBackground(false);
    Lb->setGeometry(12, 8, 299, 98);

    Frame1 = new ClassicFrame(tr("Point Tolerance Level:"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(12, 110, 299, 94);
    // Sharing Frame1 as parent is what makes the three buttons exclude one another. Their tops are
    // at 20, 44 and 68, so the last ends at 88, inside the frame's 94.
    for (int i = 0; i < 3; ++i) {
        Option1[i] = new QRadioButton(tr(kOptionCaptions[i]), Frame1);
        Option1[i]->setObjectName(QStringLiteral("Option1(%1)").arg(i));
        Option1[i]->setGeometry(10, 20 + 24 * i, 283, 20);
    }

    cmdDefault = new QPushButton(tr("Set current axis as the default"), this);
    cmdDefault->setObjectName(QStringLiteral("cmdDefault"));
    cmdDefault->setGeometry(12, 216, 186, 28);
    // QDialog makes its push buttons auto-default unless told otherwise, and Enter would then
    // press one. It is off for both buttons here, so Enter triggers neither.
    cmdDefault->setAutoDefault(false);
    connect(cmdDefault, &QPushButton::clicked, this, &SettingsFrm::cmdDefault_Click);

    cmdApply = new QPushButton(tr("Apply"), this);
    cmdApply->setObjectName(QStringLiteral("cmdApply"));
    Accessibility::Describe(cmdApply, cmdApply->text(), tr("Uses the chosen tolerance and closes the window."));
    cmdApply->setGeometry(226, 216, 85, 28);
    cmdApply->setAutoDefault(false);
    cmdApply->installEventFilter(this);
    // The mouse acts on the press (eventFilter); from the keyboard, Space on
    // the focused button applies too, so that the window can be used without a mouse.
    connect(cmdApply, &QPushButton::clicked, this, [this] { cmdApply_MouseDown(1); });

    Form_Load(owner);
}

void SettingsFrm::Form_Load(QWidget* owner) {
    Lb->setText(ExplanationText());
    // Centred over the main window: its outer size against this window's inner size.
    if (owner) {
        const QRect outer = owner->window()->frameGeometry();
        // For an owner 1000 wide with its left edge at 100, the left edge here is 100 + (1000 -
        // 323) / 2 = 438.
        move(outer.left() + (outer.width() - width()) / 2, outer.top() + (outer.height() - height()) / 2);
    }
    for (QWidget* w : {static_cast<QWidget*>(Frame1), static_cast<QWidget*>(Option1[0]),
                       static_cast<QWidget*>(Option1[1]), static_cast<QWidget*>(Option1[2])}) {
        QPalette pal = w->palette();
        pal.setColor(QPalette::Window, kControlBack);
        w->setPalette(pal);
        w->setBackgroundRole(QPalette::Window);
        w->setAutoFillBackground(true);
    }
    const int tolerance = m_settings.PointTolerance;
    // A stored value outside 0 to 2 would index past Option1, so it leaves every option unchecked.
    if (tolerance >= 0 && tolerance <= 2) {
        Option1[tolerance]->setChecked(true);
        // The keyboard starts on the chosen option, where the arrow keys move the choice.
        Option1[tolerance]->setFocus(Qt::OtherFocusReason);
    }
}

void SettingsFrm::paintEvent(QPaintEvent*) {
    QPainter dc(this);
    GraphicsBas::PaintBandGradient(this, &dc, QColor(255, 255, 255), QColor(195, 195, 195), 2);
}

bool SettingsFrm::eventFilter(QObject* watched, QEvent* event) {
    // Qt reports the second press of a quick pair as a double click in place of a press, so both
    // types count. Returning true keeps the press from the button, which then never goes down and
    // emits no clicked() on release; Apply thus runs once per press.
    if (watched == cmdApply && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)) {
        cmdApply_MouseDown(VbButton(static_cast<QMouseEvent*>(event)->button()));
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void SettingsFrm::cmdDefault_Click() {
    const AxisTexts axis = m_currentAxis ? m_currentAxis() : AxisTexts{};
    // The file's own names, the same in every language.
    const QString section = QStringLiteral("Settings");
    const QString& path = m_settings.SettingsPath;
    REGbas::WriteIniValue(section, QStringLiteral("Xmax"), axis.Xmax, path);
    REGbas::WriteIniValue(section, QStringLiteral("Xmin"), axis.Xmin, path);
    REGbas::WriteIniValue(section, QStringLiteral("Ymax"), axis.Ymax, path);
    REGbas::WriteIniValue(section, QStringLiteral("Ymin"), axis.Ymin, path);
    m_settings.DefaultAxis = axis;
}

void SettingsFrm::cmdApply_MouseDown(int) {
    // With no option checked, as after an out-of-range stored value, Apply stores 2, the nearest
    // whole number.
    int index = 2;
    for (int i = 0; i < 3; ++i) {
        if (Option1[i]->isChecked()) {
            index = i;
            break;
        }
    }
    REGbas::WriteIniValue(QStringLiteral("Settings"), QStringLiteral("PointTolerance"), NumberText(double(index)),
                          m_settings.SettingsPath);
    m_settings.PointTolerance = int16_t(index);
    // Ends the dialog's exec(), so it comes after the file and the shared settings have the new
    // value.
    accept();
}
