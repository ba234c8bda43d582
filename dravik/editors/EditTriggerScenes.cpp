// The trigger-button editor's scene tables: choosing the scenes of a page and whether the
// button starts or stops each.

#include "editors/EditTriggerWnd.h"

#include <QCheckBox>
#include <QTabWidget>
#include <QTableWidget>

#include "editors/EditTriggerIds.h"
#include "editors/StartStopCheckBox.h"
#include "show/Page.h"
#include "show/Show.h"
#include "widgets/TableCheckBox.h"

using namespace EditTriggerIds;

namespace {

// The row the sending box stands for, -1 without one.
int SenderRow(const QObject* sender)
{
    // A missing property converts to 0, which would pass for the first row; the ok flag tells the
    // two apart. With no sender it stays false as well.
    bool ok = false;
    const int row = sender ? sender->property("sceneindex").toInt(&ok) : -1;
    return ok ? row : -1;
}

}

// Tabs, m_tables and the show's pages share one index. A tab without a matching page gives null,
// which SceneAt accepts.
CPage* CEditTriggerWnd::CurrentPage() const
{
    const int tab = pSceneTabs->currentIndex();
    return tab >= 0 && tab < m_tables.size() ? m_show.pages.value(tab) : nullptr;
}

CScene* CEditTriggerWnd::SceneAt(CPage* page, int row) const
{
    return page && row >= 0 && row < page->scenes.size() ? page->scenes.at(row) : nullptr;
}

// The sender gives only a row; the page comes from the tab in front, where the clicked box is.
void CEditTriggerWnd::OnCheckScene(int state)
{
    if (m_bBusy)
        return;
    const int row = SenderRow(sender());
    CPage* page = CurrentPage();
    CScene* scene = SceneAt(page, row);
    if (!scene)
        return;
    const int chosen = ChosenIndex(scene);
    if (state != Qt::Checked) {
        if (chosen >= 0) {
            // The same index leaves all three lists together; removing from one alone would pair
            // later scenes with the wrong page or flag.
            m_pages.removeAt(chosen);
            m_scenes.removeAt(chosen);
            m_startFlags.removeAt(chosen);
        }
    } else if (chosen < 0) {
        QTableWidget* table = m_tables.at(pSceneTabs->currentIndex());
        // The start box may have been set before the scene was chosen, so its state is taken over;
        // without such a box the scene is started.
        const auto* start = qobject_cast<CStartStopCheckBox*>(table->cellWidget(row, COLUMN_START));
        m_pages.append(page);
        m_scenes.append(scene);
        m_startFlags.append(start ? start->m_bStart : true);
    }
    UpdateScenesSummary();
}

void CEditTriggerWnd::OnCheckStart(bool bStart)
{
    if (m_bBusy)
        return;
    const int row = SenderRow(sender());
    CScene* scene = SceneAt(CurrentPage(), row);
    if (!scene)
        return;
    // A chosen scene only has its flag changed. For another, ticking its box below runs
    // OnCheckScene, which adds the entry and refreshes the summary.
    const int chosen = ChosenIndex(scene);
    if (chosen >= 0) {
        m_startFlags[chosen] = bStart;
        UpdateScenesSummary();
        return;
    }
    // Choosing the scene reads the box's new state.
    QTableWidget* table = m_tables.at(pSceneTabs->currentIndex());
    if (auto* cell = qobject_cast<CTableCheckBox*>(table->cellWidget(row, COLUMN_CHECK)))
        cell->m_pCheckBox->setChecked(true);
}
