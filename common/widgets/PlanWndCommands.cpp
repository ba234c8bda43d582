#include "widgets/PlanWndCommands.h"

#include "fixtures/OBTypes.h"
#include "widgets/AssignIdsDlg.h"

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
