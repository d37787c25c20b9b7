#pragma once
// Dots made for a classroom grid: the axis set to the grid and the new lines
// put in, one undo step ("Make Dots from Picture").

#include "model/PictureSteps.h"

class GridLinesStep final : public PictureStep {
public:
    // The axis goes from `before` to `after`, and the lines go in from line k on.
    GridLinesStep(PictureDocument& document, const QString& name, const AxisTexts& before, const AxisTexts& after,
                  int k, std::vector<Line> lines);

private:
    void Apply() override;
    void Revert() override;
    AxisTexts m_before, m_after;
    int m_k;
    std::vector<Line> m_lines;
};
