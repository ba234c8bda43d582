#include "widgets/MatrixPreviewWnd.h"

#include <algorithm>

#include "effects/EffectGenerator.h"

void CMatrixPreviewWnd::UpdateBackground()
{
    PlaceCells(generator->cols, generator->rows);
}

void CMatrixPreviewWnd::OnTimer(bool write, int elapsed)
{
    if (!Advance(elapsed))
        return;
    const int cols = generator->cols;
    // Before the first computation the grid may name more cells than there are records.
    const int count = cols < 1 ? 0 : std::min(generator->rows * cols, RecordCount());
    DrawFrame(write, true, count, [cols](int i) { return QPoint(i % cols, i / cols); });
}
