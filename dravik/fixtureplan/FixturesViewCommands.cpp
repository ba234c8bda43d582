// The plan's commands on the selection: its context menu and the fixtures' default presets.

#include "fixtureplan/FixturesView.h"

#include <QAction>
#include <QMenu>

#include "fixtures/Fixture.h"
#include "fixtures/FixtureProfile.h"
#include "frame/OBTranslate.h"
#include "mainwindow/DravikKeys.h"
#include "plan/MatrixItem.h"
#include "show/Group.h"
#include "show/Show.h"

// Offers the selected fixtures' commands in a context menu and carries them out. The menu is built
// afresh from the current group's selection, with entries taken from m_MenuActions or tied to
// slots here. Adding to a group only emits a signal with the group's index, while the preset slots
// work on the fixtures directly: recording copies live levels into their defaults, applying sends
// the defaults out through the show.
void CFixturesView::ShowFixturesMenu(const QPoint& pixel)
{
    lastSelectedArea = 0;
    UpdateSelected();
    CGroup* group = m_show.curGroup;
    if (!group || group->selectedFixtures.isEmpty())
        return;
    // The last selected fixture speaks for the whole selection: it sets the check mark and decides
    // whether the options entry appears.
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
    // Group 0 and the current group are not offered. With four groups and group 2 current, the
    // entries carry 1 and 3, which OnAddToGroup reads back.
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
    // sender() is null on a direct call, so this slot works only when a menu action triggers it.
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
            // Channel i sits at address + i: a fixture at address 10 reads slot 13 for its channel
            // 3.
            const bool live = CFixture::IsValidSlot(universe, address) && universe < m_show.liveFlags.Count()
                              && m_show.liveFlags[universe][address];
            // The flag is written either way, so a channel that is not live loses its mark and
            // keeps the level it had.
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
    // Sent once, after every selected fixture has its levels.
    m_show.WriteDmxLevels();
    if (IShowHost* host = m_show.links.mainWnd) {
        host->UpdateDmxLevels();
        host->UpdateActivChannels();
    }
    m_show.mainWndFlags.levelsChanged = true;
    SetModified();
    update();
}
