/*
 * Lets the user choose how a picture is printed as a worksheet, shows a live preview of the first
 * page, and keeps the choices in an ini file between uses. Every change of a widget goes through
 * ChoicesChanged, which raises a generation number and starts a preview job unless one is running.
 * The job lays out and paints on a one-thread pool, then posts its result back to the dialog's
 * thread, where PreviewMade shows it and starts again if the choices have moved on. ReadChoices
 * and WriteChoices convert between a Choices value and the file, and use no preview state.
 */
#include "document/WorksheetFrm.h"

#include "platform/Accessibility.h"
#include "store/REGbas.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QSpinBox>
#include <QUrl>
#include <QValidator>
#include <QVBoxLayout>


namespace {

// The checkpoints' box reads "every point", "every 2 points" ...: a fixed
// prefix and suffix would read "every 1 points".
class CheckpointsBox : public QSpinBox {
public:
    using QSpinBox::QSpinBox;

protected:
    // The number passed as the plural count picks the translated form and replaces %n, so 12 reads
    // "every 12 points". Whatever a translation puts around the number must hold no digits,
    // because valueFromText collects every digit it finds.
    QString textFromValue(int value) const override {
        return QCoreApplication::translate("WorksheetFrm", "every %n point(s)", nullptr, value);
    }
    // Keeps the digits and ignores the words, so the text can be in any language: "every 12
    // points" gives 12. Text without a digit, such as "None", gives the minimum.
    int valueFromText(const QString& text) const override {
        QString digits;
        for (QChar c : text)
            if (c.isDigit()) digits += c;
        return digits.isEmpty() ? minimum() : digits.toInt();
    }
    // Runs on the text as it stands while the user types, so half-finished input must be let
    // through.
    QValidator::State validate(QString& text, int&) const override {
        // The special text has no digits and would otherwise count as unfinished below.
        if (text == specialValueText()) return QValidator::Acceptable;
        QString digits;
        for (QChar c : text)
            if (c.isDigit()) digits += c;
        // Intermediate lets the user empty the field before typing a new number; Invalid would
        // refuse that keystroke.
        if (digits.isEmpty()) return QValidator::Intermediate;
        bool ok = false;
        const int v = digits.toInt(&ok);
        // With a maximum of 999, a fourth digit that makes 1000 is Invalid and is not taken. A
        // number too long for an int clears ok and is refused in the same way.
        return ok && v >= minimum() && v <= maximum() ? QValidator::Acceptable : QValidator::Invalid;
    }
};

}  // namespace

namespace {

const QString kSection = QStringLiteral("Worksheet");
constexpr int kPreviewBox = 400;   // the preview's side, in pixels
constexpr int kTitleLength = Worksheet::MaxTitleLength;

// The title as the settings file keeps it: printable ASCII as it is, the rest
// of its UTF-8 bytes (and "%") as %XX, so every title fits the file's single bytes.
QString StoredTitle(const QString& title) {
    // The second argument lists the printable ASCII characters that the encoder would otherwise
    // escape; "%" is left out of it on purpose, as it introduces an escape. So "50%" is stored as
    // "50%25" and "é" as "%C3%A9", and TitleFromStore gets both back.
    return QString::fromLatin1(
        QUrl::toPercentEncoding(title, QByteArrayLiteral(" !\"#$&'()*+,/:;<=>?@[\\]^`{|}")));
}
// Reads a stored title back; a "%" not followed by two hex digits (a title
// typed into the file by hand) stays as it is.
QString TitleFromStore(const QString& stored) {
    const QByteArray in = stored.toLatin1();
    QByteArray out;
    out.reserve(in.size());
    // The value of one hex digit in either case, or -1 for any other character.
    auto hex = [](char c) {
        return c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
    };
    for (qsizetype i = 0; i < in.size(); ++i) {
        // Both digits must lie inside the string and be hex. "%C3" gives 12 * 16 + 3 = 195, while
        // the "%" in "50% off" is followed by a space and is copied as it is.
        if (in[i] == '%' && i + 2 < in.size() && hex(in[i + 1]) >= 0 && hex(in[i + 2]) >= 0) {
            out += char(hex(in[i + 1]) * 16 + hex(in[i + 2]));
            // Steps over the two digits; the loop's own ++i steps over the "%".
            i += 2;
        } else {
            out += in[i];
        }
    }
    // Decoding waits until all bytes are joined, since one character may be spread over several
    // escapes: "%C3%A9" is two bytes but one "é".
    return QString::fromUtf8(out);
}

}  // namespace

// Copies the picture into a shared, constant object, so preview jobs can read it on their thread
// without a lock. The combo boxes carry the enum or level value as item data; Show and Chosen go
// by that data, so entries can be reordered without changing what a choice means. The first entry,
// though, is also what Show falls back to.
WorksheetFrm::WorksheetFrm(const Worksheet::Picture& picture, const Worksheet::Choices& choices, QWidget* parent)
    : QDialog(parent), m_picture(std::make_shared<const Worksheet::Picture>(picture)) {
    setObjectName(QStringLiteral("WorksheetFrm"));
    setWindowTitle(tr("PDF Worksheet"));
    m_pool.setMaxThreadCount(1);

    txtTitle = new QLineEdit(this);
    txtTitle->setObjectName(QStringLiteral("txtTitle"));
    txtTitle->setMaxLength(kTitleLength);
    txtTitle->setPlaceholderText(Worksheet::DefaultTitle());
    txtTitle->setToolTip(tr("The heading of the pupils' pages. The picture's own name is printed on the answer keys only."));

    cboPaper = new QComboBox(this);
    cboPaper->setObjectName(QStringLiteral("cboPaper"));
    // Resolves the locale's paper now, so that the entry can name the size it stands for.
    const bool localeLetter = Worksheet::PaperSize(Worksheet::Paper::Locale).id() == QPageSize::Letter;
    cboPaper->addItem(tr("From the locale (%1)").arg(localeLetter ? tr("Letter") : tr("A4")),
                      int(Worksheet::Paper::Locale));
    cboPaper->addItem(tr("A4"), int(Worksheet::Paper::A4));
    cboPaper->addItem(tr("Letter"), int(Worksheet::Paper::Letter));

    cboGrid = new QComboBox(this);
    cboGrid->setObjectName(QStringLiteral("cboGrid"));
    cboGrid->addItem(tr("Fit to the picture"), int(Worksheet::GridChoice::Fit));
    cboGrid->addItem(tr("The whole axis range"), int(Worksheet::GridChoice::Axis));

    cboLevel = new QComboBox(this);
    cboLevel->setObjectName(QStringLiteral("cboLevel"));
    cboLevel->addItem(tr("One page"), Worksheet::OnePage);
    cboLevel->addItem(tr("As drawn"), 0);
    for (const int n : Worksheet::Levels) cboLevel->addItem(tr("First quadrant, 0 to %1").arg(n), n);
    cboLevel->setToolTip(tr("One page: as drawn when that fits one page, else on a classroom grid that does. "
                            "The first quadrant: an easier sheet, the picture scaled there on whole numbers."));

    cboNotation = new QComboBox(this);
    cboNotation->setObjectName(QStringLiteral("cboNotation"));
    // Written by the same function as the pupils' pages, so the sample shows the real notation,
    // "(2,5 | 1,5)" for German.
    const QString example = Worksheet::SheetPoint(2.5f, 1.5f, Worksheet::Notation::Language);
    cboNotation->addItem(tr("The language's: %1").arg(example), int(Worksheet::Notation::Language));
    cboNotation->addItem(tr("English: %1").arg(Worksheet::SheetPoint(2.5f, 1.5f, Worksheet::Notation::English)),
                         int(Worksheet::Notation::English));
    cboNotation->addItem(tr("German: %1").arg(Worksheet::SheetPoint(2.5f, 1.5f, Worksheet::Notation::German)),
                         int(Worksheet::Notation::German));
    cboNotation->addItem(tr("French: %1").arg(Worksheet::SheetPoint(2.5f, 1.5f, Worksheet::Notation::French)),
                         int(Worksheet::Notation::French));
    cboNotation->setToolTip(tr("How the pupils' pages write a point: the decimal sign and what stands between the numbers."));

    chkWorksheet = new QCheckBox(tr("Worksheet"), this);
    chkWorksheet->setObjectName(QStringLiteral("chkWorksheet"));
    chkKey = new QCheckBox(tr("Answer key"), this);
    chkKey->setObjectName(QStringLiteral("chkKey"));
    chkPuzzle = new QCheckBox(tr("Dot-to-dot puzzle"), this);
    chkPuzzle->setObjectName(QStringLiteral("chkPuzzle"));
    chkPuzzleKey = new QCheckBox(tr("Puzzle answer key"), this);
    chkPuzzleKey->setObjectName(QStringLiteral("chkPuzzleKey"));
    chkTicks = new QCheckBox(tr("Tick boxes after the points"), this);
    chkTicks->setObjectName(QStringLiteral("chkTicks"));
    spnCheckpoints = new CheckpointsBox(this);
    spnCheckpoints->setObjectName(QStringLiteral("spnCheckpoints"));
    // The special text set below replaces the number at the minimum, so 0, meaning no check lines,
    // reads "None".
    spnCheckpoints->setRange(0, Worksheet::MaxCheckpoints);
    spnCheckpoints->setSpecialValueText(tr("None"));
    spnCheckpoints->setToolTip(tr("A line on the pupils' pages after every this many points, with the point they "
                                  "should have reached, so that a wrong point is caught early."));
    // Each row pairs the member to fill with its object name, which stays untranslated, and its
    // label, which is translated.
    const std::pair<QCheckBox**, std::pair<const char*, QString>> colourBoxes[] = {
        {&chkColouring, {"chkColouring", tr("Colouring: the insides to colour, after the rows")}},
        {&chkNamesOnSheet, {"chkNamesOnSheet", tr("The lines' names on the pupils' pages")}},
        {&chkKeyInColour, {"chkKeyInColour", tr("Answer key in colour")}},
        {&chkPuzzleColours, {"chkPuzzleColours", tr("Colour words on the puzzle")}},
    };
    for (const auto& [box, what] : colourBoxes) {
        *box = new QCheckBox(what.second, this);
        (*box)->setObjectName(QString::fromLatin1(what.first));
    }
    chkNamesOnSheet->setToolTip(tr("A name may give the picture away."));

    picPreview = new QLabel(this);
    picPreview->setObjectName(QStringLiteral("picPreview"));
    Accessibility::Describe(picPreview, tr("Preview"), tr("The first page as the choices make it."));
    // Leaves 4 pixels of the grey background on each side of the largest preview.
    picPreview->setFixedSize(kPreviewBox + 8, kPreviewBox + 8);
    picPreview->setAlignment(Qt::AlignCenter);
    picPreview->setStyleSheet(QStringLiteral("QLabel#picPreview { background: #8a8a8a; }"));
    lblDifficulty = new QLabel(this);
    lblDifficulty->setWordWrap(true);
    lblDifficulty->setObjectName(QStringLiteral("lblDifficulty"));
    Accessibility::Describe(lblDifficulty, tr("Difficulty and time"));
    lblPages = new QLabel(this);
    lblPages->setWordWrap(true);
    lblPages->setObjectName(QStringLiteral("lblPages"));
    Accessibility::Describe(lblPages, tr("Pages"));

    cmdOK = new QPushButton(tr("Save PDF..."), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdCancel = new QPushButton(tr("Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));

    auto* form = new QFormLayout;
    // The form makes each field the buddy of its label, so the letter after "&" moves the focus to
    // the field.
    form->addRow(tr("&Title:"), txtTitle);
    form->addRow(tr("&Paper:"), cboPaper);
    form->addRow(tr("&Grid:"), cboGrid);
    form->addRow(tr("&Level:"), cboLevel);
    form->addRow(tr("&Notation:"), cboNotation);
    form->addRow(tr("&Checkpoints:"), spnCheckpoints);
    auto* pages = new QGroupBox(tr("Pages"), this);
    auto* pageGrid = new QVBoxLayout(pages);
    for (QCheckBox* c : {chkWorksheet, chkKey, chkPuzzle, chkPuzzleKey}) pageGrid->addWidget(c);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    auto* side = new QVBoxLayout;
    side->addLayout(form);
    side->addWidget(pages);
    side->addWidget(chkTicks);
    for (QCheckBox* c : {chkColouring, chkNamesOnSheet, chkKeyInColour, chkPuzzleColours}) side->addWidget(c);
    side->addStretch(1);
    side->addWidget(lblDifficulty);
    side->addWidget(lblPages);
    side->addLayout(buttons);
    auto* all = new QHBoxLayout(this);
    all->addWidget(picPreview, 0, Qt::AlignTop);
    all->addLayout(side, 1);
    txtTitle->setMinimumWidth(260);

    // The widgets are filled before their signals are connected. Otherwise each setter that
    // changes a value would call ChoicesChanged; instead the one call at the end sets the enabled
    // states and starts the first preview.
    Show(choices);
    connect(txtTitle, &QLineEdit::textChanged, this, [this] { ChoicesChanged(); });
    for (QComboBox* c : {cboPaper, cboGrid, cboLevel, cboNotation})
        connect(c, &QComboBox::currentIndexChanged, this, [this] { ChoicesChanged(); });
    for (QCheckBox* c : {chkWorksheet, chkKey, chkPuzzle, chkPuzzleKey, chkTicks, chkColouring, chkNamesOnSheet,
                         chkKeyInColour, chkPuzzleColours})
        connect(c, &QCheckBox::toggled, this, [this] { ChoicesChanged(); });
    connect(spnCheckpoints, &QSpinBox::valueChanged, this, [this] { ChoicesChanged(); });
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    ChoicesChanged();
}

// A running job holds this and posts its result to it, so the object must outlive the job. A
// result already queued but not yet delivered is dropped by Qt together with the dialog.
WorksheetFrm::~WorksheetFrm() { m_pool.waitForDone(); }

void WorksheetFrm::Show(const Worksheet::Choices& c) {
    txtTitle->setText(c.title);
    // A value with no entry, such as level 12, selects the first entry, so the box is never left
    // without a selection and currentData() in Chosen stays valid.
    auto pick = [](QComboBox* box, int value) {
        const int i = box->findData(value);
        box->setCurrentIndex(i < 0 ? 0 : i);
    };
    pick(cboPaper, int(c.paper));
    pick(cboGrid, int(c.grid));
    pick(cboLevel, c.level);
    pick(cboNotation, int(c.notation));
    chkWorksheet->setChecked(c.worksheet);
    chkKey->setChecked(c.key);
    chkPuzzle->setChecked(c.puzzle);
    chkPuzzleKey->setChecked(c.puzzleKey);
    chkTicks->setChecked(c.ticks);
    spnCheckpoints->setValue(c.checkpoints);
    chkColouring->setChecked(c.colouring);
    chkNamesOnSheet->setChecked(c.namesOnSheet);
    chkKeyInColour->setChecked(c.keyInColour);
    chkPuzzleColours->setChecked(c.puzzleColours);
}

// The inverse of Show, apart from the trimmed title. Disabled boxes are read too, so the tick box
// setting is kept while the worksheet page is switched off.
Worksheet::Choices WorksheetFrm::Chosen() const {
    Worksheet::Choices c;
    c.title = txtTitle->text().trimmed();
    c.paper = Worksheet::Paper(cboPaper->currentData().toInt());
    c.grid = Worksheet::GridChoice(cboGrid->currentData().toInt());
    c.level = cboLevel->currentData().toInt();
    c.notation = Worksheet::Notation(cboNotation->currentData().toInt());
    c.worksheet = chkWorksheet->isChecked();
    c.key = chkKey->isChecked();
    c.puzzle = chkPuzzle->isChecked();
    c.puzzleKey = chkPuzzleKey->isChecked();
    c.ticks = chkTicks->isChecked();
    c.checkpoints = spnCheckpoints->value();
    c.colouring = chkColouring->isChecked();
    c.namesOnSheet = chkNamesOnSheet->isChecked();
    c.keyInColour = chkKeyInColour->isChecked();
    c.puzzleColours = chkPuzzleColours->isChecked();
    return c;
}

// Greys out the options whose page is not chosen. With no page chosen OK is disabled, but a
// preview is still started, and the reason from MakeLayout then appears in its place.
void WorksheetFrm::ChoicesChanged() {
    const Worksheet::Choices c = Chosen();
    const bool anyPage = c.worksheet || c.key || c.puzzle || c.puzzleKey;
    cmdOK->setEnabled(anyPage);
    chkTicks->setEnabled(c.worksheet);
    spnCheckpoints->setEnabled(c.worksheet);
    chkNamesOnSheet->setEnabled(c.worksheet);
    chkKeyInColour->setEnabled(c.key);
    chkPuzzleColours->setEnabled(c.puzzle || c.puzzleKey);
    // Raised even while a job runs; the mismatch is how PreviewMade learns of the change. If
    // generation 2 is being made while 3 and 4 arrive, a single further job is started, for 4.
    ++m_generation;
    if (!m_running) StartPreview();
}

// Reads the widgets here, on the dialog's thread, and hands the job copies, as widgets must not be
// touched from another thread. Call it only when no job is running; both callers see to that.
void WorksheetFrm::StartPreview() {
    m_running = true;
    const quint64 generation = m_generation;
    const Worksheet::Choices choices = Chosen();
    const qreal ratio = devicePixelRatioF();
    std::shared_ptr<const Worksheet::Picture> picture = m_picture;
    // Made on the pool's thread: the worksheet is a plain function of the
    // picture and the choices. The window waits for it before it goes.
    m_pool.start([this, generation, choices, ratio, picture] {
        QString error;
        QImage image;
        int pages = 0, tiles = 0;
        QString note, difficulty;
        // Without a layout the image stays null, and PreviewMade takes that as the sign to show
        // the error text.
        if (const auto layout = Worksheet::MakeLayout(*picture, choices, &error)) {
            pages = Worksheet::PageCount(*layout);
            note = Worksheet::FittedNote(*layout);
            difficulty = Worksheet::DifficultyText(*layout);
            // The grid is asked for only when a page that shows it is included; otherwise tiles
            // stays 0 and no remark about parts appears.
            if (choices.worksheet || choices.key) tiles = Worksheet::Grid(*layout).tiles;
            const QSizeF page = Worksheet::PageLayoutOf(*layout, 0).fullRectPoints().size();
            // The smaller ratio makes the whole page fit the square. A4 is about 595 by 842
            // points: 400 / 842 = 0.475 beats 400 / 595 = 0.672, so the image is 283 pixels wide,
            // or 565 on a screen with ratio 2.
            const double fit = std::min(kPreviewBox / page.width(), kPreviewBox / page.height());
            image = Worksheet::PageImage(*layout, 0, int(std::lround(page.width() * fit * ratio)));
            // Tells Qt that the extra pixels are for sharpness, so the page keeps the same size on
            // the screen.
            image.setDevicePixelRatio(ratio);
        }
        // The queued call runs on the thread the dialog lives in, where labels may be changed. It
        // also means that m_running and m_generation are used on that thread alone and need no
        // lock.
        QMetaObject::invokeMethod(
            this,
            [this, generation, image, pages, tiles, error, note, difficulty] {
                lblDifficulty->setText(difficulty);
                PreviewMade(generation, image, pages, tiles, error, note);
            },
            Qt::QueuedConnection);
    });
}

// Shows a result even when it is already out of date, so the preview keeps moving during a run of
// changes. PreviewShown is emitted only once the image matches the latest generation.
void WorksheetFrm::PreviewMade(quint64 generation, const QImage& image, int pages, int tiles, const QString& error,
                               const QString& note) {
    // Cleared before the check at the end, where StartPreview may set it again.
    m_running = false;
    m_shown = generation;
    m_preview = image;
    m_pages = pages;
    if (image.isNull()) {
        picPreview->setPixmap(QPixmap());
        picPreview->setText(error);
        lblPages->clear();
    } else {
        // The job delivers a QImage because that type may be painted on any thread; the pixmap is
        // made here, on the GUI thread.
        picPreview->setPixmap(QPixmap::fromImage(image));
        QString text = tr("%n page(s)", nullptr, pages);
        // A grid in parts is to be joined before plotting: say so, and what avoids it.
        if (tiles > 1) {
            text += QLatin1Char('\n') + tr("The grid is in %n part(s).", nullptr, tiles);
            if (Chosen().level == 0) text += QLatin1Char(' ') + tr("One page or a first-quadrant level fits it on one page.");
        }
        if (!note.isEmpty()) text += QLatin1Char('\n') + note + QLatin1Char('.');
        lblPages->setText(text);
    }
    // A change made meanwhile gets a preview of its own.
    if (m_generation != generation) StartPreview();
    else Q_EMIT PreviewShown();
}

// Starts from the defaults and replaces a choice only when the file holds a usable value. The
// parsers leave their target alone on anything else, so their results need no check and one bad
// entry does not affect the others.
Worksheet::Choices WorksheetFrm::ReadChoices(const QString& iniPath) {
    Worksheet::Choices c;
    c.title = Worksheet::DefaultTitle();
    auto read = [&](const char* key, const QString& fallback) {
        return REGbas::ReadIniValue(kSection, QString::fromLatin1(key), fallback, 1024, iniPath).trimmed();
    };
    // The fallback is a marker that tells a missing key from a title stored as empty. StoredTitle
    // would write that control character as "%01", so no title it stores equals the marker.
    const QString title = REGbas::ReadIniValue(kSection, QStringLiteral("Title"), QStringLiteral("\x01"), 1024, iniPath);
    // Decoded first and cut afterwards: the limit counts characters of the title, and a single "é"
    // takes six in the file.
    if (title != QLatin1String("\x01")) c.title = TitleFromStore(title).trimmed().left(kTitleLength);
    Worksheet::ParsePaper(read("Paper", QString()), c.paper);
    Worksheet::ParseGrid(read("Grid", QString()), c.grid);
    Worksheet::ParseLevel(read("Level", QString()), c.level);
    Worksheet::ParsePages(read("Pages", QString()), c);
    Worksheet::ParseNotation(read("Notation", QString()), c.notation);
    const std::pair<const char*, bool*> flags[] = {{"Ticks", &c.ticks},
                                                   {"Colouring", &c.colouring},
                                                   {"NamesOnSheet", &c.namesOnSheet},
                                                   {"KeyInColour", &c.keyInColour},
                                                   {"PuzzleColours", &c.puzzleColours}};
    for (const auto& [key, flag] : flags) {
        const QString v = read(key, QString());
        // Anything but "1" or "0", a missing key included, keeps the default, which is on for
        // KeyInColour and off for the others.
        if (v == QLatin1String("1") || v == QLatin1String("0")) *flag = v == QLatin1String("1");
    }
    bool ok = false;
    const int every = read("Checkpoints", QString()).toInt(&ok);
    // A number out of range is ignored rather than clamped: 1000 leaves the default 0, not 999.
    if (ok && every >= 0 && every <= Worksheet::MaxCheckpoints) c.checkpoints = every;
    return c;
}

// Stores each choice under the key that ReadChoices looks for; the two lists must be changed
// together. Returns false if any write failed, though the remaining values are still tried.
bool WorksheetFrm::WriteChoices(const QString& iniPath, const Worksheet::Choices& c) {
    const std::pair<const char*, QString> values[] = {
        {"Title", StoredTitle(c.title)},
        {"Paper", Worksheet::PaperWord(c.paper)},
        {"Grid", Worksheet::GridWord(c.grid)},
        {"Level", Worksheet::LevelWord(c.level)},
        {"Pages", Worksheet::PagesWords(c)},
        {"Notation", Worksheet::NotationWord(c.notation)},
        {"Ticks", c.ticks ? QStringLiteral("1") : QStringLiteral("0")},
        {"Checkpoints", QString::number(c.checkpoints)},
        {"Colouring", c.colouring ? QStringLiteral("1") : QStringLiteral("0")},
        {"NamesOnSheet", c.namesOnSheet ? QStringLiteral("1") : QStringLiteral("0")},
        {"KeyInColour", c.keyInColour ? QStringLiteral("1") : QStringLiteral("0")},
        {"PuzzleColours", c.puzzleColours ? QStringLiteral("1") : QStringLiteral("0")},
    };
    // Only what changed is written: each write replaces the whole file.
    bool ok = true;
    for (const auto& [key, value] : values) {
        const QString name = QString::fromLatin1(key);
        // The marker as fallback makes a missing key differ from every value here, so even an
        // empty title is written the first time.
        if (REGbas::ReadIniValue(kSection, name, QStringLiteral("\x01"), 2048, iniPath) == value) continue;
        // The write stands before "&& ok" so that it is always carried out; the other way round,
        // one failure would skip all later writes.
        ok = REGbas::WriteIniValue(kSection, name, value, iniPath) == QLatin1String("1") && ok;
    }
    return ok;
}
