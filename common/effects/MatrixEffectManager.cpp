#include "effects/MatrixEffectManager.h"

#include "effects/EffectGenerator.h"

void CMatrixEffectManager::OnTimer(bool write, int elapsed)
{
    if (!Advance(elapsed))
        return;
    const int rows = generator->rows;
    const int cols = generator->cols;
    // Before the first computation the grid may name more cells than there are records.
    const int count = RecordCount();
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols && r * cols + c < count; ++c)
            if (const CColorEffectFixture* record = Record(r * cols + c))
                WriteRecord(record, RecordColor(record), write, true);
}
