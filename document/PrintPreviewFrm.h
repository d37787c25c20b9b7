#pragma once
// File, Print Preview...: the pages as they will be printed, one below the
// other, each on its own paper and the way up it goes (the worksheet turns
// a page to landscape where its grid needs it), painted by the same routines
// that print them. Under the pages stand the choice of what to print and the
// Print button.

#include "document/PrintOut.h"

#include <QDialog>
#include <QImage>

class PrintOptionsFrm;
class QLabel;
class QPushButton;
class QScrollArea;
class QVBoxLayout;

class PrintPreviewFrm : public QDialog {
    Q_OBJECT
public:
    PrintPreviewFrm(PrintOut::Contents initial, PrintOut::PagesOf pages, QWidget* parent = nullptr);

    PrintOut::Contents Contents() const;
    // Shows the pages of another choice.
    void SetContents(PrintOut::Contents contents);
    int PageCount() const { return int(m_pages.size()); }
    // Page `page` (0-based) as the preview shows it.
    QImage PageImage(int page) const;
    // The paper of page `page`.
    QPageLayout PagePaper(int page) const;

    // How large a page is shown: screen pixels per point of paper.
    static constexpr double PixelsPerPoint = 0.9;

    PrintOptionsFrm* choice = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdClose = nullptr;

Q_SIGNALS:
    // The Print button, for the contents shown.
    void PrintRequested(PrintOut::Contents contents);

private:
    void ShowPages();

    PrintOut::PagesOf m_pagesOf;
    PrintOut::Pages m_pages;
    QScrollArea* m_scroll = nullptr;
    QWidget* m_sheet = nullptr;       // the pages, one below the other
    QVBoxLayout* m_column = nullptr;
    QLabel* m_nothing = nullptr;      // shown when there is no page
    QList<QWidget*> m_views;
};
