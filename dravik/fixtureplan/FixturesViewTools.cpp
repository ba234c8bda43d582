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

// The paint tools come with the plan's paint operations; until then the plan ignores them.
void CFixturesView::Pen(const QPoint&, bool) {}
void CFixturesView::Pick(const QPoint&) {}
void CFixturesView::Fill(const QPoint&) {}
void CFixturesView::StartShape(const QPoint&) {}
void CFixturesView::Shape(const QPoint&) {}
void CFixturesView::EndShape(const QPoint&) {}
