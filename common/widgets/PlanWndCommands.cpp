#include "widgets/PlanWndCommands.h"

#include "fixtures/OBTypes.h"
#include "widgets/AssignIdsDlg.h"

#include <algorithm>

namespace {
// The bounds and the step of a fixture's own zoom and of the plan's.
struct SZoomRange {
    float bottom, top, step;
};
const SZoomRange kItemZoom = {0.5f, 5.0f, 0.5f};
const SZoomRange kPlanZoom = {0.2f, 2.0f, 0.2f};
} // namespace

float CPlanWndCommands::ZoomStep(float zoom, bool in, bool item)
{
    const SZoomRange& r = item ? kItemZoom : kPlanZoom;
    return in ? std::min(zoom + r.step, r.top) : std::max(zoom - r.step, r.bottom);
}

bool CPlanWndCommands::CanZoom(float zoom, bool in, bool item)
{
    const SZoomRange& r = item ? kItemZoom : kPlanZoom;
    const float eps = 0.001f;
    return in ? zoom < r.top - eps : zoom > r.bottom + eps;
}

void CPlanWndCommands::StepDrawType()
{
    const int t = CurrentDrawType(true);
    if (t < 0)
        return;
    const int next = NextDrawType(t);
    SetDrawTypes(next);
    if (next == FIXT_DRAW_LIVE)
        m_bDrawLive = true;
    else
        UpdateDrawLive();
    UpdateDrawTypeIcon();
    UpdateView();
    SetModified();
}

void CPlanWndCommands::ToggleDrawFull()
{
    const int t = CurrentDrawType(false);
    if (t < 0)
        return;
    SetDrawTypes(t == FIXT_DRAW_LIVE_FULL ? FIXT_DRAW_LIVE : FIXT_DRAW_LIVE_FULL);
    m_bDrawLive = true;
    UpdateDrawTypeIcon();
    UpdateView();
    SetModified();
}

void CPlanWndCommands::EndAssignIds(bool accepted)
{
    if (!m_pAssignIdsDlg)
        return;
    CloseAssignIdsDlg();
    if (accepted)
        m_pAssignIdsDlg->ApplyIds();
    SetIndexMode(false);
    if (accepted) {
        OnSelChanged();
        SetModified();
    }
    m_pAssignIdsDlg->deleteLater();
    m_pAssignIdsDlg = nullptr;
    EnableDialog(true);
}
