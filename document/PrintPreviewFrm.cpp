/*
 * Shows the pages of the chosen contents as a scrolling column of paper-shaped widgets, above the
 * choice of contents and the Print and Close buttons. ShowPages asks the function given to the
 * constructor for the pages, at the start and again when the choice reports a change, and rebuilds
 * the column. It replaces m_pages and m_views together, so one index means the same page in both.
 * Printing is left to whoever is connected to PrintRequested.
 */
#include "document/PrintPreviewFrm.h"

#include "document/PrintOptionsFrm.h"
#include "platform/Accessibility.h"

#include <QBoxLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>

#include <cmath>

namespace {

// One page on the screen: white paper on the preview's dark ground, painted
// afresh at every paint (a worksheet may have many pages: none is kept as an image).
class PageView : public QWidget {
public:
    // The size is that of the whole sheet, margins included, since the page's paint function fills
    // the full paper.
    PageView(const PrintOut::Page& page, QWidget* parent) : QWidget(parent), m_page(page) {
        const QSizeF points = page.paper.fullRect(QPageLayout::Point).size();
        setFixedSize(int(std::lround(points.width() * PrintPreviewFrm::PixelsPerPoint)),
                     int(std::lround(points.height() * PrintPreviewFrm::PixelsPerPoint)));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        // A page without a paint function stays blank; calling an empty std::function would throw.
        if (m_page.paint) m_page.paint(p, QRectF(rect()));
    }

private:
    PrintOut::Page m_page;
};

}  // namespace

PrintPreviewFrm::PrintPreviewFrm(PrintOut::Contents initial, PrintOut::PagesOf pages, QWidget* parent)
    : QDialog(parent), m_pagesOf(std::move(pages)) {
    setObjectName(QStringLiteral("PrintPreviewFrm"));
    setWindowTitle(tr("Print Preview"));
    auto* layout = new QVBoxLayout(this);

    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("scrPages"));
    m_scroll->setWidgetResizable(true);
    m_scroll->setBackgroundRole(QPalette::Dark);
    Accessibility::Describe(m_scroll, tr("Pages"));
    // Created without a parent; setWidget below hands it to the scroll area, which then owns it.
    m_sheet = new QWidget;
    m_sheet->setBackgroundRole(QPalette::Dark);
    m_column = new QVBoxLayout(m_sheet);
    m_column->setSpacing(16);
    m_column->setContentsMargins(16, 16, 16, 16);
    m_nothing = new QLabel(m_sheet);
    m_nothing->setObjectName(QStringLiteral("lblNothing"));
    m_nothing->setText(tr("There is nothing to print."));
    m_column->addWidget(m_nothing, 0, Qt::AlignHCenter);
    // This stretch has to stay the last item, as ShowPages inserts each page just before it.
    m_column->addStretch(1);
    m_scroll->setWidget(m_sheet);
    layout->addWidget(m_scroll, 1);

    auto* row = new QHBoxLayout;
    choice = new PrintOptionsFrm(Qt::Horizontal, this);
    choice->SetContents(initial);
    row->addWidget(choice, 1);
    cmdPrint = new QPushButton(tr("&Print..."), this);
    cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
    cmdPrint->setDefault(true);
    cmdClose = new QPushButton(tr("Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    row->addWidget(cmdPrint);
    row->addWidget(cmdClose);
    layout->addLayout(row);

    // Connected after the initial contents are set, so that the pages are first built by the one
    // ShowPages call below.
    connect(choice, &PrintOptionsFrm::ContentsChanged, this, [this](PrintOut::Contents) { ShowPages(); });
    connect(cmdPrint, &QPushButton::clicked, this, [this] { Q_EMIT PrintRequested(Contents()); });
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
    ShowPages();

    // A landscape page across without a scroll bar, most of the screen's height.
    const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    // On a screen with 1366 x 728 available, 90% is 1229 x 655, and the window becomes 880 x 655.
    const QSize room = screen ? screen->availableSize() * 0.9 : QSize(900, 900);
    resize(std::min(room.width(), 880), std::min(room.height(), 900));
}

PrintOut::Contents PrintPreviewFrm::Contents() const { return choice->Contents(); }

void PrintPreviewFrm::SetContents(PrintOut::Contents contents) {
    // Setting the same contents again would gain nothing, so the pages are left as they are.
    if (contents == Contents()) return;
    choice->SetContents(contents);  // shows its pages through ContentsChanged
}

// Renders the page's widget afresh, at its size on the screen; a page number out of range gives a
// null image.
QImage PrintPreviewFrm::PageImage(int page) const {
    if (page < 0 || page >= m_views.size()) return {};
    return m_views[page]->grab().toImage();
}

QPageLayout PrintPreviewFrm::PagePaper(int page) const {
    if (page < 0 || page >= PageCount()) return {};
    return m_pages[std::size_t(page)].paper;
}

void PrintPreviewFrm::ShowPages() {
    // Deleting a widget also takes it out of its layout, so only the label and the stretch remain
    // in the column.
    for (QWidget* view : m_views) delete view;
    m_views.clear();
    m_pages = m_pagesOf ? m_pagesOf(Contents()) : PrintOut::Pages{};
    m_nothing->setVisible(m_pages.empty());
    cmdPrint->setEnabled(!m_pages.empty());
    for (std::size_t i = 0; i < m_pages.size(); ++i) {
        auto* view = new PageView(m_pages[i], m_sheet);
        view->setObjectName(QStringLiteral("page%1").arg(i + 1));
        Accessibility::Describe(view, tr("Page %1 of %2").arg(i + 1).arg(m_pages.size()));
        // With the label and the stretch there, count() is 2 and the first page goes to index 1,
        // the second to 2: pages keep their order and the stretch stays last.
        m_column->insertWidget(m_column->count() - 1, view, 0, Qt::AlignHCenter);
        m_views << view;
    }
}
