/*
 * Supplies the offset window's grid of ten stored offsets and fills a square from that window's
 * three sliders.
 */
#include "presets/OffsetPreset.h"

#include "presets/PanTiltOffsetWnd.h"
#include "widgets/DrvSlider.h"

COffsetPreset::COffsetPreset(CPanTiltOffsetWnd* pParent)
    : COffsetSquares(pParent, NB_PRESETS, QSize(2 * SQUARE, 5 * SQUARE)), m_pWnd(pParent)
{
    setMinimumSize(78, 180);
    UpdateRects();
}

void COffsetPreset::OnSaveOffset()
{
    // Negative when the sender names no shown square; nothing is stored then.
    const int i = SavedIndex();
    if (i < 0 || !m_pWnd)
        return;
    Save(i, m_pWnd->pPanSlider->GetValue(), m_pWnd->pTiltSlider->GetValue(), m_pWnd->pRefSlider->GetValue());
}
