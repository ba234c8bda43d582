#include "effecteditors/PTOffsetPreset.h"

#include "effecteditors/PanTiltWnd.h"
#include "widgets/DrvSlider.h"
#include "widgets/DrvSliderCtrl.h"

// The gaps leave one pixel less than the squares take, across and down.
CPTOffsetPreset::CPTOffsetPreset(CPanTiltWnd* host)
    : COffsetSquares(host, NB_PRESETS, QSize(2 * CELL - 1, 4 * CELL - 1)), m_pHost(host)
{
    setMinimumSize(63, 121);
    UpdateRects();
}

void CPTOffsetPreset::OnSaveOffset()
{
    const int i = SavedIndex();
    if (i < 0 || !m_pHost)
        return;
    Save(i, m_pHost->dX->m_pSlider->GetValue(), m_pHost->dY->m_pSlider->GetValue(),
         m_pHost->Ref->m_pSlider->GetValue());
}
