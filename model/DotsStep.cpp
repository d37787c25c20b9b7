/*
 * Applies an axis change and a run of inserted lines as one step, and takes them back in the
 * opposite order.
 */
#include "model/DotsStep.h"

#include "model/PictureDocument.h"

GridLinesStep::GridLinesStep(PictureDocument& document, const QString& name, const AxisTexts& before,
                             const AxisTexts& after, int k, std::vector<Line> lines)
    : PictureStep(document, name, Shown::Lines, k), m_before(before), m_after(after), m_k(k), m_lines(std::move(lines)) {}

void GridLinesStep::Apply() {
    Document().SetAxis(m_after);
    for (std::size_t i = 0; i < m_lines.size(); ++i) Document().InsertLine(m_k + int(i), m_lines[i]);
}

void GridLinesStep::Revert() {
    // Each removal brings the next inserted line to m_k, so the index stays fixed.
    for (std::size_t i = 0; i < m_lines.size(); ++i) Document().RemoveLine(m_k);
    Document().SetAxis(m_before);
}
