// The plan's paint-tool state and the commands on the selection that later work fills.

#include "fixtureplan/FixturesView.h"

#include <QCursor>

#include "fixtureplan/MatrixItem.h"
#include "fixtures/Fixture.h"
#include "fixtures/FixtureProfile.h"
#include "show/Show.h"
#include "widgets/SkinManager.h"

void CFixturesView::SetPaintTool(ePaintToolType tool)
{
    struct Cursor {
        int icon, x, y;
    };
    static const Cursor cursors[] = {{80, 0, 16}, {83, 0, 0}, {85, 0, 0}, {84, 0, 0}, {81, 0, 13}, {82, 0, 16}};
    m_ePaintTool = tool;
    if (tool >= PAINT_PEN && tool <= PAINT_FILL && pSkinManager) {
        const Cursor& c = cursors[tool - PAINT_PEN];
        setCursor(QCursor(pSkinManager->m_listIcons16.value(c.icon), c.x, c.y));
    } else {
        setCursor(Qt::ArrowCursor);
    }
}

void CFixturesView::SetPaintToolColor(const COB16BitColor& color)
{
    m_PaintColor = color;
}

// The paint tools, the context menus, the default presets and the arrangements come with
// the plan's commands; until then the plan ignores them.
void CFixturesView::Pen(const QPoint&, bool) {}
void CFixturesView::Pick(const QPoint&) {}
void CFixturesView::Fill(const QPoint&) {}
void CFixturesView::StartShape(const QPoint&) {}
void CFixturesView::Shape(const QPoint&) {}
void CFixturesView::EndShape(const QPoint&) {}
void CFixturesView::ShowFixturesMenu(const QPoint&) {}
void CFixturesView::ShowDefaultMenu(const QPoint&) {}
void CFixturesView::RecordDefaultPresets() {}
void CFixturesView::ApplyDefaultPresets() {}
void CFixturesView::OnAddToNewGroup() {}
void CFixturesView::OnAddToGroup() {}
void CFixturesView::SetPosHLine(int, int, bool, const QPoint&) {}
void CFixturesView::SetPosVLine(int, int, bool, const QPoint&) {}
void CFixturesView::SetPosCircle(int, int, bool, int, const QPoint&) {}
void CFixturesView::SetPosMatrix(int, int, bool, int, const QPoint&) {}

QRect CFixturesView::GetSelectedBoundingRect() const
{
    QRect all;
    for (const QRect& r : GetSelectedItemRects())
        all |= r;
    return all;
}

void CFixturesView::RotateSelected(bool bRight)
{
    if (m_bLocked)
        return;
    for (CFixtureItem* item : GetSelectedItems()) {
        CFixture* f = item->m_pFixture;
        if (!f || !f->profile || f->profile->GetNbBeams() < 2)
            continue;
        f->angle = bRight ? (f->angle - 90 < 0 ? 270 : f->angle - 90) : (f->angle + 90) % 360;
        item->UpdateAngle(f->angle);
    }
    update();
    m_show.mainWndFlags.modified = true;
}
