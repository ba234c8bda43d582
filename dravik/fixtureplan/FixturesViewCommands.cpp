// The plan's commands on the selection: its context menu, the fixtures' default presets,
// quarter turns and the line, circle and grid arrangements of the positions dialog.

#include "fixtureplan/FixturesView.h"

#include <QAction>
#include <QMenu>

#include <cmath>

#include "fixtureplan/MatrixItem.h"
#include "fixtures/Fixture.h"
#include "fixtures/FixtureProfile.h"
#include "frame/OBTranslate.h"
#include "mainwindow/DravikKeys.h"
#include "show/Group.h"
#include "show/Show.h"

void CFixturesView::ShowFixturesMenu(const QPoint& pixel)
{
    lastSelectedArea = 0;
    UpdateSelected();
    CGroup* group = m_show.curGroup;
    if (!group || group->selectedFixtures.isEmpty())
        return;
    const CFixture* last = group->selectedFixtures.last();
    QMenu menu(this);
    const SPlanMenuActions& a = m_MenuActions;
    auto add = [&menu](QAction* action) {
        if (action)
            menu.addAction(action);
    };
    add(a.remove);
    add(a.assignIds);
    menu.addSeparator();
    add(a.drawType);
    if (a.drawFull) {
        a.drawFull->setChecked(last->GetDrawType() == FIXT_DRAW_LIVE_FULL);
        menu.addAction(a.drawFull);
    }
    if (last->matrixId < 0)
        add(a.options);
    menu.addSeparator();
    if (m_show.links.PagesMode() == IPagesWnd::MODE_NORMAL)
        menu.addAction(GetOBWord(559), this, &CFixturesView::RecordDefaultPresets);
    menu.addAction(GetOBWord(560), this, &CFixturesView::ApplyDefaultPresets);
    menu.addSeparator();
    menu.addAction(GetOBWord(341), this, &CFixturesView::OnAddToNewGroup);
    for (int i = 1; i < m_show.groups.size(); ++i) {
        if (m_show.groups.at(i) == group)
            continue;
        QAction* to = menu.addAction(GetOBWord(342) + QStringLiteral(" : ") + m_show.groups.at(i)->name, this,
                                     &CFixturesView::OnAddToGroup);
        to->setData(i);
    }
    menuRunner(&menu, mapToGlobal(pixel));
}

void CFixturesView::ShowDefaultMenu(const QPoint&) {}

void CFixturesView::OnAddToNewGroup()
{
    emit addToNewGroup();
}

void CFixturesView::OnAddToGroup()
{
    auto* action = qobject_cast<QAction*>(sender());
    if (!action)
        return;
    const int i = action->data().toInt();
    if (i > 0 && i < m_show.groups.size())
        emit addToGroup(i);
}

void CFixturesView::RecordDefaultPresets()
{
    CGroup* group = m_show.curGroup;
    if (!group)
        return;
    for (CFixture* f : group->selectedFixtures) {
        f->BuildDefaultPresets();
        const int count = f->defaultLevels.size();
        for (int i = 0; i < count; ++i) {
            const int universe = f->universe, address = f->address + i;
            const bool live = CFixture::IsValidSlot(universe, address) && universe < m_show.liveFlags.Count()
                              && m_show.liveFlags[universe][address];
            f->defaultFlags[i] = live;
            if (live)
                f->defaultLevels[i] = char(m_show.liveLevels[universe][address]);
        }
    }
}

void CFixturesView::ApplyDefaultPresets()
{
    CGroup* group = m_show.curGroup;
    if (!group)
        return;
    for (CFixture* f : group->selectedFixtures)
        m_show.SetDefaultPresetsLevels(f);
    m_show.WriteDmxLevels();
    if (IShowHost* host = m_show.links.mainWnd) {
        host->UpdateDmxLevels();
        host->UpdateActivChannels();
    }
    m_show.mainWndFlags.levelsChanged = true;
    m_show.mainWndFlags.modified = true;
    update();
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

QRect CFixturesView::GetSelectedBoundingRect() const
{
    // Inside out until a corner widens it: with nothing selected, the scene turned over.
    int left = m_SceneRect.right(), top = m_SceneRect.bottom();
    int right = m_SceneRect.left(), bottom = m_SceneRect.top();
    for (const CFixtureItem* item : m_SelectedItems) {
        const QPoint corner = item->m_Rect.topLeft();
        left = std::min(left, corner.x());
        top = std::min(top, corner.y());
        right = std::max(right, corner.x());
        bottom = std::max(bottom, corner.y());
    }
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

void CFixturesView::Arrange(int order, bool reverse, const std::function<QPoint(int, const QRect&)>& place)
{
    if (m_bLocked)
        return;
    const QList<CFixtureItem*> items = GetSelectedItems();
    const int n = items.size();
    for (int i = 0; i < n; ++i) {
        const int k = reverse ? (((2 * n - 1 - order - i) % n) + n) % n : (((n - order + i) % n) + n) % n;
        CFixtureItem* item = items.at(k);
        // The running position reads the item as it was, not as the scene corrects it.
        const QRect before = item->m_Rect;
        item->m_Rect.moveTopLeft(place(i, before));
        CheckValidRect(item);
    }
    update();
    m_show.mainWndFlags.modified = true;
}

void CFixturesView::SetPosHLine(int spacing, int order, bool reverse, const QPoint& origin)
{
    int x = origin.x();
    Arrange(order, reverse, [&](int, const QRect& r) {
        const QPoint at(x, origin.y());
        x += r.width() + spacing;
        return at;
    });
}

void CFixturesView::SetPosVLine(int spacing, int order, bool reverse, const QPoint& origin)
{
    int y = origin.y();
    Arrange(order, reverse, [&](int, const QRect& r) {
        const QPoint at(origin.x(), y);
        y += r.height() + spacing;
        return at;
    });
}

void CFixturesView::SetPosCircle(int radius, int order, bool reverse, int count, const QPoint& centre)
{
    if (count <= 0)
        return;
    Arrange(order, reverse, [&](int i, const QRect&) {
        // Single precision on purpose: the layouts users made depend on its rounding.
        const float angle = float(i * 2.0 * M_PI / count);
        return QPoint(int(float(radius) * std::cos(angle) + float(centre.x())),
                      int(float(radius) * std::sin(angle) + float(centre.y())));
    });
}

void CFixturesView::SetPosMatrix(int spacing, int order, bool reverse, int perLine, const QPoint& origin)
{
    const int columns = std::max(perLine, 1);
    int x = origin.x(), y = origin.y(), rowHeight = 0;
    Arrange(order, reverse, [&](int i, const QRect& r) {
        const QPoint at(x, y);
        rowHeight = std::max(rowHeight, r.height());
        x += r.width() + spacing;
        if ((i + 1) % columns == 0) {
            y += rowHeight + spacing;
            x = origin.x();
            rowHeight = 0;
        }
        return at;
    });
}
