// The fixtures window's layout commands: zoom, rotation, crop, common positions, lock,
// the positions dialog's place, default levels and draw types.

#include "fixtureplan/FixturesWnd.h"

#include <QAction>
#include <QToolButton>

#include "fixtureplan/FixturesView.h"
#include "plan/MatrixItem.h"
#include "fixtures/Fixture.h"
#include "fixtures/Matrix.h"
#include "options/DravikIniFile.h"
#include "show/Group.h"
#include "show/Show.h"
#include "widgets/SkinManager.h"

// Changes how the current group is laid out and drawn: zoom, rotation, crop, common positions,
// lock and draw types. Zoom and UpdateZoom use one rule to choose between the selected items and
// the whole plan. CommonPos changes the slot that CurrentSlot reports, so it rebuilds the plan's
// items.
void CFixturesWnd::Zoom(bool bIn)
{
    CGroup* group = CurGroup();
    if (!group)
        return;
    // With only a matrix selected the whole plan is zoomed, because UpdateFixtures keeps matrix
    // items at zoom 1.
    if (!group->selectedFixtures.isEmpty() && !group->OnlyMatrixIsSelected()) {
        for (CFixtureItem* item : m_pView->m_FixtureItems) {
            if (!item->m_bSelected)
                continue;
            item->m_fZoom = ZoomStep(item->m_fZoom, bIn, true);
            // Worked out from the item's unzoomed width and height, not from its present
            // rectangle, so rounding does not add up over repeated steps. The top left corner
            // stays where it is.
            item->m_Rect.setSize(QSize(int(float(item->m_iWidth) * item->m_fZoom),
                                       int(float(item->m_iHeight) * item->m_fZoom)));
        }
        m_pView->update();
    } else {
        group->zoom = ZoomStep(group->zoom, bIn, false);
        m_pView->SetZoom(group->zoom);
    }
    UpdateZoom();
    SetModified();
}

void CFixturesWnd::UpdateZoom()
{
    CGroup* group = CurGroup();
    if (!group)
        return;
    const bool item = !group->selectedFixtures.isEmpty() && !group->OnlyMatrixIsSelected();
    // The last selected fixture stands for the whole selection, so the buttons show its limits
    // even when the others have a different zoom.
    const float z = item ? group->selectedFixtures.last()->GetZoom() : group->zoom;
    m_pZoomInBut->setEnabled(CanZoom(z, true, item));
    m_pZoomOutBut->setEnabled(CanZoom(z, false, item));
}

void CFixturesWnd::RotateLeft()
{
    m_pView->RotateSelected(false);
}

void CFixturesWnd::RotateRight()
{
    m_pView->RotateSelected(true);
}

void CFixturesWnd::ResetCrop()
{
    CGroup* group = CurGroup();
    if (!group || CurGroupIndex() <= 0 || !m_pView->m_CropRect.isValid())
        return;
    // From 0 to -1 the width is -1 - 0 + 1 = 0, which makes the rectangle invalid; the isValid()
    // test above reads that as no crop.
    group->cropRect = QRect(QPoint(0, 0), QPoint(-1, -1));
    m_pView->m_CropRect = group->cropRect;
    m_pView->m_bCrop = false;
    m_pView->m_bCropMode = true;
    // Follows the clearing of the crop fields, so the scene is sized without the old crop.
    m_pView->UpdateSceneSize();
    SetModified();
}

void CFixturesWnd::CommonPos()
{
    CGroup* group = CurGroup();
    if (!group || CurGroupIndex() <= 0)
        return;
    // Saved before the flag flips, while the group still has the setting its state was made with.
    SaveCurGroupState();
    group->commonPos = !group->commonPos;
    // The flip moves group 3 from slot 3 to slot 0 or back, so the items must be made again from
    // the other slot's positions, zooms and draw types.
    UpdateFixtures();
    SetModified();
}

void CFixturesWnd::Lock()
{
    // The view's flag is the record of the lock; UpdateShow sets the button's check mark from it.
    m_pView->m_bLocked = !m_pView->m_bLocked;
    const bool unlocked = !m_pView->m_bLocked;
    m_pRotateLeftBut->setEnabled(unlocked);
    m_pRotateRightBut->setEnabled(unlocked);
    m_pPositionsBut->setEnabled(unlocked);
    SetModified();
}

// Points into the settings object, so a place written through it lands directly in the settings;
// null when there are none.
QRect* CFixturesWnd::FixturesPosPlace()
{
    return pIniFile ? &static_cast<CDravikIniFile*>(pIniFile)->m_rcFixturesPosDlg : nullptr;
}

void CFixturesWnd::DefaultLevels()
{
    m_show.SetDefaultDmxLevels();
}

int CFixturesWnd::CurrentDrawType(bool bMatrix) const
{
    CGroup* group = CurGroup();
    if (!group || group->selectedFixtures.isEmpty())
        return -1;
    const CFixture* last = group->selectedFixtures.last();
    // If the matrix is not found in the group, the fixture's own draw type is used.
    if (bMatrix && last->matrixId >= 0)
        if (const CMatrix* matrix = group->GetMatrixFromID(last->matrixId))
            return matrix->GetDrawType();
    return last->GetDrawType();
}

void CFixturesWnd::SetDrawTypes(int nType)
{
    CGroup* group = CurGroup();
    const int slot = CurGroupIndex();
    const eFixtDrawType type = DrawTypeOf(nType);
    for (CFixture* f : group->selectedFixtures)
        f->SetGroupDrawType(slot, type);
    for (CMatrix* m : group->selectedMatrices)
        m->SetGroupDrawType(slot, type);
}

void CFixturesWnd::UpdateDrawTypeIcon()
{
    const int t = CurrentDrawType(true);
    if (t < 0 || !pSkinManager)
        return;
    // The tiles of types 0 to 3 lie side by side: type 2 takes tile 106 of the 24-pixel list or 77
    // of the 16-pixel one. A higher type falls back to the first tile.
    const int k = t >= 0 && t <= 3 ? t : 0;
    const QIcon icon(pSkinManager->m_iSkin == 2 ? pSkinManager->m_listIcons24.value(104 + k)
                                                : pSkinManager->m_listIcons16.value(75 + k));
    m_pDrawTypeAct->setIcon(icon);
    m_pDrawTypeBut->setIcon(icon);
}
