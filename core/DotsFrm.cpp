/*
 * Turns a picture into lines of dots: the dialog lets the user choose how to trace, shows the
 * outcome over the grid and gives the lines to its caller. A change of a control ends in
 * UpdatePreview(), which compares a text key of the present choices with the key of the draft at
 * hand and, where they differ, has StartDraft() trace on a pool thread. The result comes back to
 * the window's thread in Finished(), which draws it or, if the choices have moved on, starts
 * another job. m_running keeps this to one job at a time, and the widgets and members are used on
 * the window's thread alone. Create Lines hands over the same draft the preview shows, waiting for
 * it if need be. The choices can also be read from and written to a settings file.
 */
#include "core/DotsFrm.h"

#include "core/DrawingMod.h"
#include "platform/Prompt.h"
#include "platform/Surface.h"
#include "store/IniFile.h"
#include "store/REGbas.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEventLoop>
#include <QPointer>
#include <QProgressDialog>
#include <QThreadPool>
#include <QTimer>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

QString DotsFrm::Caption() { return tr("Make Dots from Picture"); }
QString DotsFrm::NoOutlinesText() { return tr("No outlines were found in the picture."); }
QString DotsFrm::PictureFullText() {
    return tr("This picture already holds 32767 points, as many as a picture can hold.\nNo lines were added.");
}

// Each count has its own tr() call, since a translated text can follow only one %n for its plural;
// the two parts are then joined.
QString DotsFrm::DraftText(int points, int lines) {
    const QString p = tr("%n point(s)", nullptr, points);
    const QString l = tr("%n line(s)", nullptr, lines);
    return tr("%1 in %2").arg(p, l);
}

QString DotsFrm::TracingText() { return tr("Tracing the picture..."); }
QString DotsFrm::DrawingOnlyText() {
    return tr("The picture as it was loaded is not at hand: the drawing on the grid is traced.");
}

// The two numbers go in by different ways: leftOut replaces %n inside tr(), where it also picks
// the plural, and room replaces %1 afterwards.
QString DotsFrm::LimitText(int room, int leftOut) {
    return tr("A picture can hold 32767 points, and this one has room for %1 more.\n"
              "The last %n point(s) of the new lines were left out.",
              nullptr, leftOut)
        .arg(room);
}

namespace {

// The largest preview, in pixels; a smaller grid surface is shown at 1 : 1.
constexpr int PreviewWidth = 720;
constexpr int PreviewHeight = 540;
// The combo box's data for keeping the present axis; a null ChosenGrid() is what the rest of the
// window reads as that choice.
const QString AxisWord = QStringLiteral("axis");

// The range has to be set before the value: a fresh slider runs from 0 to 99 and would cut a
// threshold of 200 down to 99. A value outside min to max is drawn to the nearer end.
QSlider* Slider(QWidget* parent, const char* name, int min, int max, int value) {
    auto* s = new QSlider(Qt::Horizontal, parent);
    s->setObjectName(QString::fromLatin1(name));
    s->setRange(min, max);
    s->setValue(value);
    return s;
}

QLabel* Label(QWidget* parent, const char* name) {
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

// Hands back the same pointer with its own type, so a control can be made, named and stored in one
// expression.
template <class T>
T* Named(T* w, const char* name) {
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

}  // namespace

// The controls must exist before UpdatePreview() reads them. That call already starts the first
// trace, so the work is under way before the dialog is shown.
DotsFrm::DotsFrm(DotsInput input, QWidget* parent) : QDialog(parent), m_in(std::move(input)) {
    setObjectName(QStringLiteral("DotsFrm"));
    setWindowTitle(Caption());
    setModal(true);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    BuildControls();
    UpdatePreview();
}

// A trace under way keeps what it needs itself; the window may close meanwhile.
DotsFrm::~DotsFrm() = default;

// Start values go into the controls before their signals are connected near the end. Otherwise
// setting an early control would run UpdatePreview() while later ones, which it reads, are not
// made yet.
void DotsFrm::BuildControls() {
    // At least 1 by 1, so that the scale below does not divide by zero.
    const QSize outer = m_in.surfaceOuter.expandedTo(QSize(1, 1));
    // The smallest of the three factors fits both sides and does not enlarge. A surface of 1440 x
    // 900 gives min(1, 0.5, 0.6) = 0.5 and so a preview of 720 x 450.
    m_previewScale = std::min({1.0, double(PreviewWidth) / outer.width(), double(PreviewHeight) / outer.height()});
    picPreview = Named(new Surface(this), "picPreview");
    picPreview->setFixedSize(std::max(1, int(std::lround(outer.width() * m_previewScale))),
                             std::max(1, int(std::lround(outer.height() * m_previewScale))));
    // A photo's subject: a rectangle dragged round it on the preview, for
    // GrabCut to start from; a click without a drag forgets it.
    picPreview->setToolTip(tr("Drag a rectangle round a photo's subject to trace what lies in it."));
    // The start is kept in picture pixels, the unit of m_rect, and not in preview pixels.
    connect(picPreview, &Surface::MouseDown, this, [this](int button, int, float x, float y) {
        if (button != 1 || !optSourceSubject->isChecked()) return;
        m_dragFrom = PicturePixel(x, y);
        m_dragging = true;
    });
    // The rectangle is put in order whichever way it was dragged, rounded and cut to the picture.
    // Under 4 pixels in either direction it counts as a click: from (10, 10) to (13, 40) is 3
    // wide, so m_rect becomes empty. DrawPreview() is called as well because UpdatePreview() does
    // not redraw while a trace runs, and the dashed frame should appear at once.
    connect(picPreview, &Surface::MouseUp, this, [this](int button, int, float x, float y) {
        if (button != 1 || !m_dragging) return;
        m_dragging = false;
        const QRect whole(QPoint(0, 0), m_in.picture.size());
        const QRect dragged = QRectF(m_dragFrom, PicturePixel(x, y)).normalized().toRect().intersected(whole);
        m_rect = dragged.width() >= 4 && dragged.height() >= 4 ? dragged : QRect();
        UpdatePreview();
        DrawPreview();
    });

    auto* gridRow = new QHBoxLayout;
    auto* lblGrid = Label(this, "lblGrid");
    lblGrid->setText(tr("&Grid:"));
    cboGrid = Named(new QComboBox(this), "cboGrid");
    cboGrid->addItem(tr("The axis as it is"), AxisWord);
    for (const ClassroomGrid::Grid& g : ClassroomGrid::All())
        cboGrid->addItem(g.firstQuadrant() ? tr("0 to %1, first quadrant").arg(g.high) : tr("-10 to 10, four quadrants"),
                         g.word);
    lblGrid->setBuddy(cboGrid);
    cboGrid->setAccessibleName(tr("Grid"));
    gridRow->addWidget(lblGrid);
    gridRow->addWidget(cboGrid, 1);

    auto* source = Named(new QGroupBox(tr("Trace"), this), "fraSource");
    optSourceSubject = Named(new QRadioButton(tr("The subject's outline"), source), "optSourceSubject");
    optSourceMarked = Named(new QRadioButton(tr("The marked pixels (Line Draw, Edge Draw)"), source),
                            "optSourceMarked");
    optSourceEdges = Named(new QRadioButton(tr("The edges of a photo (Exact Copy)"), source), "optSourceEdges");
    const DotsChoices& first = m_in.choices;
    (first.source == mdlTrace::Source::Edges    ? optSourceEdges
     : first.source == mdlTrace::Source::Marked ? optSourceMarked
                                                : optSourceSubject)
        ->setChecked(true);
    // findData() gives -1 for a word that is not in the list; the first entry, the axis as it is,
    // is taken then.
    cboGrid->setCurrentIndex(std::max(0, cboGrid->findData(first.grid)));
    lblThreshold = Label(source, "lblThreshold");
    sldThreshold = Slider(source, "sldThreshold", 1, 255, first.threshold);
    chkAutoThreshold = Named(new QCheckBox(tr("Automatic"), source), "chkAutoThreshold");
    chkAutoThreshold->setChecked(first.autoThreshold);
    auto* sourceLayout = new QVBoxLayout(source);
    sourceLayout->addWidget(optSourceSubject);
    sourceLayout->addWidget(optSourceMarked);
    sourceLayout->addWidget(optSourceEdges);
    auto* thresholdRow = new QHBoxLayout;
    thresholdRow->setContentsMargins(20, 0, 0, 0);
    thresholdRow->addWidget(lblThreshold);
    thresholdRow->addWidget(chkAutoThreshold);
    sourceLayout->addLayout(thresholdRow);
    auto* sliderRow = new QHBoxLayout;
    sliderRow->setContentsMargins(20, 0, 0, 0);
    sliderRow->addWidget(sldThreshold);
    sourceLayout->addLayout(sliderRow);

    auto* shape = Named(new QGroupBox(tr("Make"), this), "fraShape");
    optTraceOutline = Named(new QRadioButton(tr("The outlines of the shapes"), shape), "optTraceOutline");
    optTraceCentre = Named(new QRadioButton(tr("The centre lines of thin strokes"), shape), "optTraceCentre");
    (first.shape == mdlTrace::Shape::Centre ? optTraceCentre : optTraceOutline)->setChecked(true);
    auto* shapeLayout = new QVBoxLayout(shape);
    shapeLayout->addWidget(optTraceOutline);
    shapeLayout->addWidget(optTraceCentre);

    lblPoints = Label(this, "lblPoints");
    sldPoints = Slider(this, "sldPoints", mdlTrace::MinDraftPoints, mdlTrace::MaxDraftPoints, first.points);
    sldPoints->setPageStep(50);
    lblSmallest = Label(this, "lblSmallest");
    sldSmallest = Slider(this, "sldSmallest", 0, 50, first.smallest);
    lblShortest = Label(this, "lblShortest");
    sldShortest = Slider(this, "sldShortest", 0, 50, first.shortest);
    chkSmooth = Named(new QCheckBox(tr("Smooth the lines before simplifying"), this), "chkSmooth");
    chkSmooth->setChecked(first.smooth);
    lblSourceNote = Label(this, "lblSourceNote");
    lblSourceNote->setWordWrap(true);
    lblSourceNote->setText(DrawingOnlyText());
    // Its room is kept while another Trace choice hides it: the window does not jump.
    QSizePolicy keep = lblSourceNote->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    lblSourceNote->setSizePolicy(keep);
    lblDraft = Label(this, "lblDraft");
    lblDraft->setWordWrap(true);
    QFont bold = lblDraft->font();
    bold.setBold(true);
    lblDraft->setFont(bold);

    // The sliders' labels carry their values; what each slider is, and what
    // the preview shows, is said to screen readers by name.
    picPreview->setAccessibleName(tr("Preview of the lines on the grid"));
    sldThreshold->setAccessibleName(tr("Edge threshold"));
    sldPoints->setAccessibleName(tr("Number of points"));
    sldSmallest->setAccessibleName(tr("Smallest part kept"));
    sldShortest->setAccessibleName(tr("Shortest segment"));
    for (auto [label, slider] : {std::pair{lblThreshold, sldThreshold}, std::pair{lblPoints, sldPoints},
                                 std::pair{lblSmallest, sldSmallest}, std::pair{lblShortest, sldShortest}})
        label->setBuddy(slider);

    cmdCreateLines = Named(new QPushButton(tr("Create Lines"), this), "cmdCreateLines");
    cmdCancel = Named(new QPushButton(tr("Cancel"), this), "cmdCancel");
    cmdCreateLines->setDefault(true);

    auto* side = new QVBoxLayout;
    side->addLayout(gridRow);
    side->addWidget(source);
    side->addWidget(lblSourceNote);
    side->addWidget(shape);
    side->addSpacing(6);
    for (auto [label, slider] : {std::pair{lblPoints, sldPoints}, std::pair{lblSmallest, sldSmallest},
                                 std::pair{lblShortest, sldShortest}}) {
        side->addWidget(label);
        side->addWidget(slider);
    }
    side->addWidget(chkSmooth);
    side->addSpacing(6);
    side->addWidget(lblDraft);
    side->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdCreateLines);
    buttons->addWidget(cmdCancel);
    side->addLayout(buttons);

    auto* top = new QHBoxLayout(this);
    top->addWidget(picPreview, 0, Qt::AlignTop);
    top->addLayout(side);
    auto* sideWidth = new QWidget(this);  // keeps the side column from squeezing its texts
    sideWidth->setFixedSize(270, 0);
    side->addWidget(sideWidth);
    // The window takes its size from the layout and cannot be resized by hand, which suits a
    // preview whose size was fixed above.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    // If the cap lowers the slider, its own signal has already run UpdatePreview() by the time of
    // the call here; the second call finds that job running and starts none. Going back to the
    // axis does not bring the earlier number of points back.
    connect(cboGrid, &QComboBox::currentIndexChanged, this, [this] {
        // A classroom grid takes the classroom's number of points at the most.
        if (ChosenGrid() && sldPoints->value() > mdlTrace::ClassroomDraftPoints)
            sldPoints->setValue(mdlTrace::ClassroomDraftPoints);
        UpdatePreview();
    });
    // Choosing a radio button makes two of them toggle, one off and one on; only the one switched
    // on asks for an update.
    for (QRadioButton* b : {optSourceSubject, optSourceMarked, optSourceEdges, optTraceOutline, optTraceCentre})
        connect(b, &QRadioButton::toggled, this, [this](bool on) {
            if (on) UpdatePreview();
        });
    for (QSlider* s : {sldThreshold, sldPoints, sldSmallest, sldShortest})
        connect(s, &QSlider::valueChanged, this, [this] { UpdatePreview(); });
    for (QCheckBox* c : {chkAutoThreshold, chkSmooth}) connect(c, &QCheckBox::toggled, this, [this] { UpdatePreview(); });
    connect(cmdCreateLines, &QPushButton::clicked, this, [this] { cmdCreateLines_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
}

// Gathers the controls into what the tracer takes. While Automatic is ticked the slider's number
// is replaced by AutomaticThreshold, so it plays no part in the trace.
mdlTrace::TraceOptions DotsFrm::Options(double unit) const {
    mdlTrace::TraceOptions o;
    o.source = Chosen().source;
    o.threshold = chkAutoThreshold->isChecked() ? mdlTrace::AutomaticThreshold : sldThreshold->value();
    o.shape = optTraceCentre->isChecked() ? mdlTrace::Shape::Centre : mdlTrace::Shape::Outline;
    o.points = sldPoints->value();
    o.smallest = sldSmallest->value();
    o.shortest = sldShortest->value();
    o.smooth = chkSmooth->isChecked();
    o.unit = unit;
    o.rect = m_rect;
    return o;
}

// Unlike Options(), this keeps the slider's threshold and the Automatic tick apart, so the number
// is still there after saving and reading back with Automatic on.
DotsChoices DotsFrm::Chosen() const {
    DotsChoices c;
    c.source = optSourceEdges->isChecked()    ? mdlTrace::Source::Edges
               : optSourceMarked->isChecked() ? mdlTrace::Source::Marked
                                              : mdlTrace::Source::Subject;
    c.autoThreshold = chkAutoThreshold->isChecked();
    c.threshold = sldThreshold->value();
    c.shape = optTraceCentre->isChecked() ? mdlTrace::Shape::Centre : mdlTrace::Shape::Outline;
    c.points = sldPoints->value();
    c.smallest = sldSmallest->value();
    c.shortest = sldShortest->value();
    c.smooth = chkSmooth->isChecked();
    c.grid = cboGrid->currentData().toString();
    return c;
}

// Null means the axis as it is; Placement() then hands over on the present range instead of
// fitting to a grid.
const ClassroomGrid::Grid* DotsFrm::ChosenGrid() const { return ClassroomGrid::Find(cboGrid->currentData().toString()); }

namespace {

const QString ChoicesSection = QStringLiteral("MakeDots");

// The settings file's words for the choices, as written.
struct ChoiceTexts {
    const char* key;
    QString value;
};
// The settings file's words for what is traced.
struct SourceWord {
    mdlTrace::Source source;
    const char* word;
};
// Used for writing by WordOf() and for reading by ReadChoices(), so the two agree. Changing a word
// here makes files with the old one fall back to the default source.
constexpr SourceWord SourceWords[] = {
    {mdlTrace::Source::Subject, "subject"},
    {mdlTrace::Source::Marked, "marked"},
    {mdlTrace::Source::Edges, "edges"},
};

QString WordOf(mdlTrace::Source source) {
    for (const SourceWord& s : SourceWords)
        if (s.source == source) return QString::fromLatin1(s.word);
    return QString();
}

// The keys and words here must match those ReadChoices() looks for; a key added on one side only
// would be lost on the next reading.
std::vector<ChoiceTexts> TextsOf(const DotsChoices& c) {
    auto flag = [](bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); };
    return {
        {"Source", WordOf(c.source)},
        {"AutoThreshold", flag(c.autoThreshold)},
        {"Threshold", QString::number(c.threshold)},
        {"Trace", c.shape == mdlTrace::Shape::Centre ? QStringLiteral("centre") : QStringLiteral("outline")},
        {"Points", QString::number(c.points)},
        {"Smallest", QString::number(c.smallest)},
        {"Shortest", QString::number(c.shortest)},
        {"Smooth", flag(c.smooth)},
        {"Grid", c.grid},
    };
}

}  // namespace

// Starts from the defaults and replaces only what the file gives in a usable form, so a missing
// file, key or word leaves its default standing. The values come from one snapshot of the file.
DotsChoices DotsFrm::ReadChoices(const QString& iniPath) {
    DotsChoices c;
    if (iniPath.isEmpty()) return c;
    const IniFile::Snapshot file = IniFile::Take(iniPath);
    auto read = [&](const char* key) {
        return REGbas::ReadIniValue(ChoicesSection, QString::fromLatin1(key), QString(), 64, file).trimmed();
    };
    auto word = [&](const char* key, const char* a, const char* b, auto valueA, auto valueB, auto& into) {
        const QString w = read(key);
        if (w == QLatin1String(a)) into = valueA;
        else if (w == QLatin1String(b)) into = valueB;
    };
    // A number out of range is drawn to the nearer end, while a text that is no number is ignored:
    // for Threshold, 300 becomes 255 and "abc" leaves the default.
    auto number = [&](const char* key, int min, int max, int& into) {
        bool ok = false;
        const int n = read(key).toInt(&ok);
        if (ok) into = std::clamp(n, min, max);
    };
    const QString source = read("Source");
    for (const SourceWord& s : SourceWords)
        if (source == QLatin1String(s.word)) c.source = s.source;
    word("AutoThreshold", "1", "0", true, false, c.autoThreshold);
    number("Threshold", 1, 255, c.threshold);
    word("Trace", "outline", "centre", mdlTrace::Shape::Outline, mdlTrace::Shape::Centre, c.shape);
    number("Points", mdlTrace::MinDraftPoints, mdlTrace::MaxDraftPoints, c.points);
    number("Smallest", 0, 50, c.smallest);
    number("Shortest", 0, 50, c.shortest);
    word("Smooth", "1", "0", true, false, c.smooth);
    // Only a word that ClassroomGrid knows is taken over; anything else leaves the default.
    if (const QString g = read("Grid"); ClassroomGrid::Find(g)) c.grid = g;
    return c;
}

// False for an empty path or when at least one write failed. A failure does not stop the loop, so
// the remaining choices still get their turn.
bool DotsFrm::WriteChoices(const QString& iniPath, const DotsChoices& choices) {
    if (iniPath.isEmpty()) return false;
    // Only what changed is written: each write replaces the whole file.
    bool ok = true;
    for (const ChoiceTexts& t : TextsOf(choices)) {
        const QString key = QString::fromLatin1(t.key);
        // The odd default marks a missing key. With an empty default, a missing key could not be
        // told from an empty value and would not be written.
        if (REGbas::ReadIniValue(ChoicesSection, key, QStringLiteral("\x01"), 64, iniPath) == t.value) continue;
        // The write stands to the left of && so that it is carried out even after an earlier one
        // failed.
        ok = REGbas::WriteIniValue(ChoicesSection, key, t.value, iniPath) == QLatin1String("1") && ok;
    }
    return ok;
}

// Tells the tracer where the dots go. With a classroom grid they are fitted to that grid's range;
// otherwise they are handed over in the picture's present box and on the present axis.
mdlTrace::DotsPlacement DotsFrm::Placement() const {
    mdlTrace::DotsPlacement g;
    const ClassroomGrid::Grid* grid = ChosenGrid();
    g.placing = grid ? mdlTrace::Placing::Fit : mdlTrace::Placing::HandOver;
    g.box = m_in.box;
    g.surfaceOuter = m_in.surfaceOuter;
    g.range = grid ? grid->Range() : m_in.range;
    g.tolerance = m_in.tolerance;
    // What is left under the limit, not below zero: with a limit of 32767 and 32700 points already
    // there, the new lines may take 67.
    g.pointsRoom = std::max(0, MaxPoints - m_in.pointsInPicture);
    g.linesRoom = std::max(0, MaxLines - m_in.linesInPicture);
    g.shortest = sldShortest->value();
    return g;
}

void DotsFrm::UpdateLabels() {
    const bool edges = optSourceEdges->isChecked();
    chkAutoThreshold->setEnabled(edges);
    // The slider counts only for a photo's edges and only while the threshold is not automatic.
    sldThreshold->setEnabled(edges && !chkAutoThreshold->isChecked());
    lblThreshold->setEnabled(edges);
    lblThreshold->setText(tr("Edge threshold: ") +
                          (chkAutoThreshold->isChecked() ? tr("automatic") : QString::number(sldThreshold->value())));
    lblPoints->setText(tr("Number of points: %1").arg(sldPoints->value()));
    // The number used is shown only if the draft was made for the present choices; an older
    // draft's count beside a new slider value would mislead.
    if (DraftReady() && !m_draft.lines.empty())
        lblPoints->setText(tr("Number of points: %1 (%2 used)").arg(sldPoints->value()).arg(m_draft.points));
    lblSmallest->setText(tr("Smallest part kept: %1 pixels").arg(sldSmallest->value()));
    lblShortest->setText(tr("Shortest segment: %1 pixels").arg(sldShortest->value()));
}

// Names what a trace depends on. The number of points and the shortest segment are left out on
// purpose: a change of those alone reuses m_traced and only places the dots again. The grid is in
// because the unit given to the trace comes from the placement. A new option that affects tracing
// has to be added here, or an outdated trace would be reused.
QString DotsFrm::TraceKey() const {
    // The unit does not enter the key, so any number will do here.
    const mdlTrace::TraceOptions o = Options(1);
    const QString grid = cboGrid->currentData().toString();
    return QStringLiteral("%1 %2 %3 %4 %5 %6 %7,%8,%9,%10")
        .arg(int(o.source)).arg(o.threshold).arg(int(o.shape)).arg(o.smallest).arg(o.smooth).arg(grid)
        .arg(o.rect.x()).arg(o.rect.y()).arg(o.rect.width()).arg(o.rect.height());
}

// The trace's key plus the two choices that matter only when the dots are placed.
QString DotsFrm::DraftKey() const {
    return TraceKey() + QStringLiteral(" %1 %2").arg(sldPoints->value()).arg(sldShortest->value());
}

// Compares with the controls as they stand now, so putting a slider back to the value of the draft
// at hand makes it ready again without a new job.
bool DotsFrm::DraftReady() const { return m_draftFor == DraftKey(); }

// What a job works from: copies, so that the window may change or close
// while it runs.
struct DotsFrm::Job {
    QImage picture;
    mdlTrace::TraceOptions options;
    mdlTrace::DotsPlacement place;
    std::shared_ptr<const mdlTrace::TracedPicture> traced;  // null: trace first
    // The keys as they were when the job began. They travel back with the result, so that
    // Finished() can tell whether it still fits the controls.
    QString tracedFor, draftFor;
};

// Call it on the window's thread and only while m_running is false. Whatever is read from the
// controls is read here, before the job goes to the pool; the job itself works on its own copies.
void DotsFrm::StartDraft() {
    auto job = std::make_shared<Job>();
    // The subject is found in the picture as loaded, transparency and all;
    // the marked pixels and a photo's edges are the drawing's.
    job->picture = Chosen().source == mdlTrace::Source::Subject && !m_in.loaded.isNull() ? m_in.loaded : m_in.picture;
    job->place = Placement();
    job->options = Options(mdlTrace::UnitFor(m_in.picture.size(), job->place));
    job->tracedFor = TraceKey();
    job->draftFor = DraftKey();
    // Same trace key: the kept trace is shared and the job only places dots. The trace is const,
    // so the window and the job can hold it at the same time.
    if (m_tracedFor == job->tracedFor) job->traced = m_traced;
    m_running = true;
    // The job merely carries this pointer along; it is looked at only in the call queued back to
    // the window's thread.
    QPointer<DotsFrm> window(this);
    QThreadPool::globalInstance()->start([job, window] {
        std::shared_ptr<const mdlTrace::TracedPicture> traced = job->traced;
        if (!traced) traced = std::make_shared<const mdlTrace::TracedPicture>(mdlTrace::TraceWhole(job->picture, job->options));
        mdlTrace::DotsPlacement place = job->place;
        mdlTrace::Dots dots = mdlTrace::PlaceDots(*traced, job->options.points, place);
        // Back on the window's thread; dropped when the window has gone.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [job, window, traced, dots = std::move(dots)]() mutable {
                // The test and the call run on the thread that destroys the window, so it cannot
                // vanish between them. The call is queued to the application object because the
                // window may be gone by then.
                if (window) window->Finished(traced, job->tracedFor, std::move(dots), job->draftFor);
            },
            Qt::QueuedConnection);
    });
}

// Stores the result even when it is out of date, because its trace may still serve the next job.
// m_running has to be cleared before UpdatePreview() or StartDraft() can start another.
void DotsFrm::Finished(std::shared_ptr<const mdlTrace::TracedPicture> traced, QString tracedFor, mdlTrace::Dots dots,
                       QString draftFor) {
    m_traced = std::move(traced);
    m_tracedFor = std::move(tracedFor);
    m_running = false;
    m_draft = std::move(dots);
    m_draftFor = std::move(draftFor);
    // While a job for 100 points runs, moving the slider over 110 to 120 starts nothing; this then
    // starts one job for 120, and 110 is skipped. The outdated draft is not drawn here.
    if (m_draftFor != DraftKey()) {
        StartDraft();
        return;
    }
    UpdateLabels();
    // No lines but points left out means there was no room for them, not that nothing was found.
    // Only the first line of the message fits the label's purpose, so a translation must keep the
    // line break.
    if (m_draft.lines.empty())
        lblDraft->setText(m_draft.pointsLeftOut > 0 ? PictureFullText().section(QLatin1Char('\n'), 0, 0) : NoOutlinesText());
    else
        lblDraft->setText(DraftText(m_draft.points, int(m_draft.lines.size())));
    DrawPreview();
}

// Brings the window in line with the controls and is cheap to call too often: it stops early if
// the draft already fits, and starts no second job beside a running one.
void DotsFrm::UpdatePreview() {
    UpdateLabels();
    lblSourceNote->setVisible(m_in.loaded.isNull() && optSourceSubject->isChecked());
    if (DraftReady()) return;
    lblDraft->setText(TracingText());
    if (m_in.picture.isNull()) {
        // Nothing to trace: the empty draft at once.
        m_draft = mdlTrace::Dots();
        // Marks the empty draft as ready; without it, whoever waits for a draft would wait for a
        // job that is not started for a null picture.
        m_draftFor = DraftKey();
        lblDraft->setText(NoOutlinesText());
        DrawPreview();
        return;
    }
    // One job at a time: a job finishing for older choices starts the next.
    if (!m_running) StartDraft();
}

// Blocks until the draft fits the controls, but keeps handling events, since Finished() arrives as
// one. So it belongs on the window's thread, and controls may change during the call, which the
// loop tests for again. The reference is to m_draft, which the next finished job overwrites.
const mdlTrace::Dots& DotsFrm::Draft() {
    while (!DraftReady()) {
        if (!m_running && !m_in.picture.isNull()) StartDraft();
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return m_draft;
}

// Draws what lies under the lines and keeps it in m_base. The key holds only the range and the
// box, the two things that vary between calls, so moving a slider does not paint picture and grid
// anew.
void DotsFrm::DrawBase(const AxisRange& range, const QRectF& pictureBox) {
    const QString key = QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8")
                            .arg(range.Xmin).arg(range.Ymin).arg(range.Xmax).arg(range.Ymax)
                            .arg(pictureBox.x()).arg(pictureBox.y()).arg(pictureBox.width()).arg(pictureBox.height());
    if (key == m_baseFor && !m_base.isNull()) return;
    // The grid surface as the user will see it with the picture locked under
    // the grid, scaled to the preview; the lines are drawn over a copy.
    const QSize outer = m_in.surfaceOuter.expandedTo(QSize(1, 1));
    // Drawn at the surface's full size first and scaled afterwards, so that the axis looks as it
    // does in the main window, only smaller. This surface is hidden and serves just as a canvas.
    Surface grid(this);
    grid.hide();
    grid.resize(outer);
    QImage& image = grid.Image();
    image.fill(Qt::white);
    if (!m_in.picture.isNull() && pictureBox.width() > 0 && pictureBox.height() > 0) {
        QPainter p(&image);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(pictureBox, m_in.picture);
    }
    // After the picture, so that the grid lies on top of it.
    DrawingMod::DrawAxisGrid(grid, outer, range.Xmin, range.Xmax, range.Ymin, range.Ymax, true);
    m_base = grid.Image().scaled(picPreview->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    m_baseFor = key;
}

// From preview pixels to surface pixels, then to the picture's own. With a scale of 0.5, a box
// starting at 100 and 400 wide, and a picture 800 wide, x = 150 becomes 300 and then (300 - 100) *
// 800 / 400 = 400. A place outside the box gives a pixel outside the picture; the caller cuts it
// off.
QPointF DotsFrm::PicturePixel(float x, float y) const {
    if (m_shownBox.isEmpty() || m_in.picture.isNull()) return QPointF();
    const double sx = x / m_previewScale, sy = y / m_previewScale;
    return QPointF((sx - m_shownBox.left()) * m_in.picture.width() / m_shownBox.width(),
                   (sy - m_shownBox.top()) * m_in.picture.height() / m_shownBox.height());
}

void DotsFrm::DrawPreview() {
    const mdlTrace::DotsPlacement place = Placement();
    // A fitted draft brings its own place for the picture; without lines, or on the present axis,
    // it is the box passed in. PicturePixel() reads m_shownBox too, so the mouse matches what is
    // on the screen.
    m_shownBox = m_draft.lines.empty() || place.placing == mdlTrace::Placing::HandOver ? m_in.box : m_draft.pictureBox;
    DrawBase(place.range, m_shownBox);
    // Shares its pixels with m_base until the painter writes, and then gets its own, so m_base
    // stays free of lines.
    QImage image = m_base;
    if (image.isNull()) return;
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // From here on coordinates are surface pixels, the unit of the lines and of the box.
    p.scale(m_previewScale, m_previewScale);
    // The subject's rectangle, where one was dragged.
    if (!m_rect.isEmpty() && !m_shownBox.isEmpty() && optSourceSubject->isChecked()) {
        // Surface pixels per picture pixel, the way back from PicturePixel(): with a box 400 wide
        // for 800 pixels, x = 400 is drawn at 100 + 400 * 0.5 = 300, which the scale of 0.5 puts
        // at 150 on the preview.
        const double kx = m_shownBox.width() / m_in.picture.width(), ky = m_shownBox.height() / m_in.picture.height();
        QPen dashed(Qt::darkGray, 1, Qt::DashLine);
        dashed.setCosmetic(true);
        p.setPen(dashed);
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(m_shownBox.left() + m_rect.x() * kx, m_shownBox.top() + m_rect.y() * ky, m_rect.width() * kx,
                          m_rect.height() * ky));
    }
    QPen segment(DrawingMod::PlotColor, 1.5);
    // A cosmetic pen ignores the painter's scale, so the lines do not get thinner on a small
    // preview.
    segment.setCosmetic(true);
    QPen outline(DrawingMod::PlotColor, 1);
    outline.setCosmetic(true);
    // At a scale of 0.5 the radius is 5 surface pixels, which come out as 2.5 on the preview.
    const double r = 2.5 / m_previewScale;  // the points' circles keep their size on the screen
    for (const Line& l : m_draft.lines) {
        QPolygonF path;
        // A line's points are numbered from 1 to Count(); index 0 is not one of them.
        for (int i = 1; i <= l.Count(); ++i) path << QPointF(l.PixelX[std::size_t(i)], l.PixelY[std::size_t(i)]);
        p.setPen(segment);
        p.setBrush(Qt::NoBrush);
        p.drawPolyline(path);
        p.setPen(outline);
        p.setBrush(DrawingMod::PointFillColor);
        for (const QPointF& q : path) p.drawEllipse(q, r, r);
    }
    // The painter has to let go of the image before it is moved away below.
    p.end();
    QImage& shown = picPreview->Image();
    if (shown.size() == image.size())
        shown = std::move(image);
    else
        picPreview->SetPicture(image);
    picPreview->Refresh();
}

// Takes over the draft that fits the controls. The window closes only if there are lines; after a
// cancelled wait or an empty draft it stays open for other choices.
void DotsFrm::cmdCreateLines_Click() {
    if (!DraftReady()) {
        // The lines are the preview's: wait for its trace, with Cancel, the
        // window live meanwhile.
        QProgressDialog progress(TracingText(), tr("Cancel"), 0, 0, this);
        progress.setObjectName(QStringLiteral("prgTrace"));
        progress.setWindowTitle(Caption());
        progress.setWindowModality(Qt::WindowModal);
        progress.setMinimumDuration(0);
        progress.show();
        QEventLoop wait;
        QTimer poll;
        // Finished() runs inside this event loop and makes the draft ready; the timer only looks
        // for that or for Cancel. Cancelling ends the wait and not the job, whose result still
        // reaches the preview.
        connect(&poll, &QTimer::timeout, &wait, [&] {
            if (DraftReady() || progress.wasCanceled()) wait.quit();
            else if (!m_running) StartDraft();
        });
        poll.start(20);
        wait.exec();
        if (!DraftReady()) return;  // cancelled: nothing is made
    }
    const mdlTrace::Dots& lines = m_draft;
    // The reasons go from the most to the least basic: the tracer cannot work, the picture is
    // full, or nothing was found.
    if (lines.lines.empty()) {
        if (const QString why = mdlTrace::TracerUnavailable(); !why.isEmpty())
            MsgBox(this, why, Caption(), MsgIcon::Error);
        else
            MsgBox(this, lines.pointsLeftOut > 0 ? PictureFullText() : NoOutlinesText(), Caption(), MsgIcon::Information);
        return;
    }
    if (lines.pointsLeftOut > 0)
        MsgBox(this, LimitText(std::max(0, MaxPoints - m_in.pointsInPicture), lines.pointsLeftOut), Caption(),
               MsgIcon::Information);
    // The grid and the picture's box are kept with the lines, because the lines' places hold only
    // together with them. m_madeFor is null for the present axis.
    m_result = lines.lines;
    m_madeFor = ChosenGrid();
    m_pictureBox = lines.pictureBox;
    accept();
}

void DotsFrm::cmdCancel_Click() { reject(); }

// Returns true only after Create Lines, which accepts with at least one line; otherwise the
// caller's vector is left as it was. The old result is dropped first.
bool DotsFrm::MakeDots(std::vector<Line>& lines) {
    m_result.clear();
    // Without the tracer there is nothing to preview or create: say why
    // instead of showing a window that finds nothing in any picture.
    if (const QString why = mdlTrace::TracerUnavailable(); !why.isEmpty()) {
        MsgBox(parentWidget(), why, Caption(), MsgIcon::Error);
        return false;
    }
    if (ShowModalDialog(*this) != QDialog::Accepted) return false;
    lines = std::move(m_result);
    // A vector that was moved from has no promised content, so it is emptied outright.
    m_result.clear();
    return true;
}
