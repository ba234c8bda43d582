// Editing the crossfade lists from the window's tool bars, cells and Invert button, and
// recalling the fading buttons' selections. The lists hold only what the scenes carry, so
// every action writes the scenes and rebuilds the list from the show.

#include "live/FadingWnd.h"

#include <QAction>
#include <QTime>

#include "frame/MainWndHost.h"
#include "live/FadingButtonsWnd.h"
#include "live/FadingSceneList.h"
#include "live/TimeFadeDlg.h"
#include "mainwindow/DravikKeys.h"
#include "playback/Scene.h"
#include "show/FadingButton.h"
#include "show/Page.h"
#include "show/Show.h"
#include "widgets/ComboFadeDelegate.h"
#include "widgets/OBMessageBox.h"
#include "widgets/TimeBoxDelegate.h"

namespace {
// What the main window's Delete key reads to know which list was selected last.
const int kAreaFadeIn = 4;
const int kAreaFadeOut = 5;

// Minutes, seconds and milliseconds are added up and the hour is left out: 00:01:02.500 gives
// 60000 + 2000 + 500 = 62500, and the largest result is 3599999.
int ToMs(const QTime& time)
{
    return time.minute() * 60000 + time.second() * 1000 + time.msec();
}
} // namespace

// Run once per side by the constructor. A second call would double the connections, and one click
// on Check would then toggle twice and appear to do nothing.
void CFadingWnd::ConnectList(int side)
{
    CFadingSceneList* list = m_lists[side];
    const bool in = side == 1;
    connect(m_actCheck[side], &QAction::triggered, this, in ? &CFadingWnd::CheckIn : &CFadingWnd::CheckOut);
    connect(m_actRemove[side], &QAction::triggered, this, in ? &CFadingWnd::DelIn : &CFadingWnd::DelOut);
    connect(m_actTime[side], &QAction::triggered, this, in ? &CFadingWnd::TimeIn : &CFadingWnd::TimeOut);
    connect(m_actImport[side], &QAction::triggered, this,
            in ? &CFadingWnd::ImportScenesIn : &CFadingWnd::ImportScenesOut);
    connect(list->DelayDelegate(), &CTimeBoxDelegate::timeChanged, this,
            in ? &CFadingWnd::OnTimeDelayInChanged : &CFadingWnd::OnTimeDelayOutChanged);
    connect(list->FadeDelegate(), &CTimeBoxDelegate::timeChanged, this,
            in ? &CFadingWnd::OnTimeFadeInChanged : &CFadingWnd::OnTimeFadeOutChanged);
    connect(list->TypeDelegate(), &CComboFadeDelegate::comboChanged, this,
            in ? &CFadingWnd::OnComboFadeInChanged : &CFadingWnd::OnComboFadeOutChanged);
    connect(list, &QTableWidget::itemSelectionChanged, this,
            in ? &CFadingWnd::OnSelInChanged : &CFadingWnd::OnSelOutChanged);
}

void CFadingWnd::OnSelOutChanged()
{
    OnSelChanged(0);
}

void CFadingWnd::OnSelInChanged()
{
    OnSelChanged(1);
}

// Rebuilds the side's selection from the table, in row order, so first() is the topmost selected
// scene, whose state CheckSide and TimeSide start from. During a crossfade it returns at once,
// leaving selection and actions as they were.
void CFadingWnd::OnSelChanged(int side)
{
    if (m_fading)
        return;
    CFadingSceneList* list = m_lists[side];
    QList<CScene*>& selected = m_selected[side];
    selected.clear();
    for (int row = 0; row < list->rowCount(); ++row) {
        // The name cell stands for its row; a row without a name item or without a scene is
        // skipped.
        const QTableWidgetItem* name = list->item(row, CFadingSceneList::COL_NAME);
        if (name && name->isSelected() && list->SceneAt(row))
            selected.append(list->SceneAt(row));
    }
    for (QAction* action : {m_actCheck[side], m_actRemove[side], m_actTime[side]})
        action->setEnabled(!selected.isEmpty());
    // Set even when the selection has just become empty, so the Delete key follows the list
    // touched last.
    lastSelectedArea = side ? kAreaFadeIn : kAreaFadeOut;
}

void CFadingWnd::CheckOut()
{
    CheckSide(0);
}

void CFadingWnd::CheckIn()
{
    CheckSide(1);
}

// Gives the selected scenes one common state, the opposite of the first one's: with the first
// checked and the second not, both end up unchecked.
void CFadingWnd::CheckSide(int side)
{
    // A copy, because rebuilding the table can change its selection, and OnSelChanged would then
    // rewrite m_selected during the work.
    const QList<CScene*> selected = m_selected[side];
    if (selected.isEmpty())
        return;
    CFadingSceneList* list = m_lists[side];
    const SFadeSide& fade = list->Side();
    const bool checked = !fade.Checked(selected.first());
    for (CScene* scene : selected) {
        fade.Checked(scene) = checked;
        // OnSceneChecked expects a row, so the scene is looked up in the list. Its flag is written
        // beforehand, so the refresh of the fading buttons that ends that call comes after the
        // change.
        for (int row = 0; row < list->EntryCount(); ++row)
            if (list->SceneAt(row) == scene)
                OnSceneChecked(side, row, checked);
    }
    // Redraws this side's boxes from the flags; those of the other list were already unticked by
    // OnSceneChecked.
    list->UpdateShow(false);
    MainWndHost().SetModified();
}

void CFadingWnd::DelOut()
{
    DelSide(0);
}

void CFadingWnd::DelIn()
{
    DelSide(1);
}

// Takes the selected scenes off this list only. They stay in the show, and the other side's mark
// is untouched.
void CFadingWnd::DelSide(int side)
{
    const QList<CScene*> selected = m_selected[side];
    if (selected.isEmpty())
        return;
    CFadingSceneList* list = m_lists[side];
    for (CScene* scene : selected) {
        list->Side().Listed(scene) = false;
        list->Side().Row(scene) = -1;
        m_buttonsWnd->RemoveScene(scene);
    }
    // Renumbering closes the gaps: of rows 0 to 3 with 1 and 2 removed, the scene from row 3 moves
    // to row 1.
    list->UpdateShow(true);
    MainWndHost().SetModified();
}

void CFadingWnd::TimeOut()
{
    TimeSide(0);
}

void CFadingWnd::TimeIn()
{
    TimeSide(1);
}

// The dialog opens with the first selected scene's delay and fade time, and accepting it writes
// both values to the whole selection, overwriting differing ones. Any other result leaves the
// scenes unchanged.
void CFadingWnd::TimeSide(int side)
{
    const QList<CScene*> selected = m_selected[side];
    if (selected.isEmpty())
        return;
    CFadingSceneList* list = m_lists[side];
    const SFadeSide& fade = list->Side();
    CTimeFadeDlg dlg(fade.Delay(selected.first()), fade.Fade(selected.first()), this);
    LockOnTopWnds();
    dlg.setWindowModality(Qt::ApplicationModal);
    const int result = RunOBBox(dlg, {OB_BOX_DIALOG, dlg.windowTitle(), QString()});
    // Restored before the result is tested, so a cancelled dialog also undoes the lock.
    RestoreOnTopWnds();
    if (result != QDialog::Accepted)
        return;
    for (CScene* scene : selected) {
        fade.Delay(scene) = dlg.Delay();
        fade.Fade(scene) = dlg.Fade();
    }
    list->UpdateShow(false);
    MainWndHost().SetModified();
}

// With no current cell currentRow() is -1, for which SceneAt returns null, as it does for a gap;
// the edit handlers then write nothing.
CScene* CFadingWnd::CurrentScene(int side) const
{
    return m_lists[side]->SceneAt(m_lists[side]->currentRow());
}

// This and the other cell handlers write only the current row's scene, even when several rows are
// selected, and do not rebuild the list as the tool bar actions do.
void CFadingWnd::OnTimeDelayOutChanged(const QTime& time)
{
    if (CScene* scene = CurrentScene(0)) {
        scene->delayOutTime = ToMs(time);
        MainWndHost().SetModified();
    }
}

void CFadingWnd::OnTimeFadeOutChanged(const QTime& time)
{
    if (CScene* scene = CurrentScene(0)) {
        scene->customFadeOutTime = ToMs(time);
        MainWndHost().SetModified();
    }
}

void CFadingWnd::OnTimeDelayInChanged(const QTime& time)
{
    if (CScene* scene = CurrentScene(1)) {
        scene->delayInTime = ToMs(time);
        MainWndHost().SetModified();
    }
}

void CFadingWnd::OnTimeFadeInChanged(const QTime& time)
{
    if (CScene* scene = CurrentScene(1)) {
        scene->customFadeInTime = ToMs(time);
        MainWndHost().SetModified();
    }
}

void CFadingWnd::OnComboFadeOutChanged(int index)
{
    if (CScene* scene = CurrentScene(0)) {
        // Index 1 turns the dynamic fade on; any other index turns it off.
        scene->dynamicFadeOut = index == 1;
        MainWndHost().SetModified();
    }
}

void CFadingWnd::OnComboFadeInChanged(int index)
{
    if (CScene* scene = CurrentScene(1)) {
        scene->dynamicFadeIn = index == 1;
        MainWndHost().SetModified();
    }
}

void CFadingWnd::ImportScenesOut()
{
    ImportSide(0);
}

void CFadingWnd::ImportScenesIn()
{
    ImportSide(1);
}

// Adds the current page's scenes that this list does not hold yet. Scenes already listed are
// skipped and keep their row and check. It does nothing in effect mode or without a current page,
// while a missing grid is no obstacle.
void CFadingWnd::ImportSide(int side)
{
    const IPageWnd* grid = m_show.links.pageWnd;
    CPage* page = m_show.curPage;
    if ((grid && grid->IsEffectMode()) || !page)
        return;
    CFadingSceneList* list = m_lists[side];
    // Iterates over a copy of the page's list, so the loop does not depend on what DropScene does
    // to the original.
    for (CScene* scene : QList<CScene*>(page->scenes))
        if (!list->Holds(scene))
            list->DropScene(page, scene);
}

// Swaps the checked side of scenes that stand in both lists. If A is checked for fade-out, B for
// fade-in and C for neither, A ends up on fade-in, B on fade-out and C stays unchecked. Walking
// the fade-out list is enough, since a scene missing there cannot be in both.
void CFadingWnd::Invert()
{
    bool changed = false;
    CFadingSceneList* out = m_lists[0];
    for (int row = 0; row < out->EntryCount(); ++row) {
        CScene* scene = out->SceneAt(row);
        if (!scene || !m_lists[1]->Holds(scene))
            continue;
        if (scene->checkOutList) {
            scene->checkOutList = false;
            scene->checkInList = true;
            changed = true;
        } else if (scene->checkInList) {
            scene->checkInList = false;
            scene->checkOutList = true;
            changed = true;
        }
    }
    // With nothing swapped, the show is not marked as modified.
    if (!changed)
        return;
    m_buttonsWnd->UpdateSelected();
    m_lists[0]->UpdateShow(false);
    m_lists[1]->UpdateShow(false);
    MainWndHost().SetModified();
}

void CFadingWnd::AddFadingButton()
{
    m_buttonsWnd->AddButton();
}

// Recalling makes the checks match the button: with A, B and C listed for fade-out and a button
// holding A and C, B becomes unchecked. Clicking a button that is already selected unchecks its
// own scenes and leaves the others alone. An index outside the button list is ignored.
void CFadingWnd::OnFadingButtonSel(int iBut, bool bPlay)
{
    const CFadingButton* button = m_show.fadingButtons.value(iBut);
    if (!button)
        return;
    // Decided once before the loop, because the loop changes the very checks that make up a
    // selection.
    const bool clear = m_buttonsWnd->IsSelected(button);
    for (const CPage* page : qAsConst(m_show.pages))
        for (CScene* scene : page->scenes) {
            const bool out = button->outScenes.contains(scene);
            const bool in = button->inScenes.contains(scene);
            if (clear) {
                // A scene's check is touched only on a side that lists it, so the flags of
                // unlisted scenes keep their value.
                if (scene->fadeOutList && out)
                    scene->checkOutList = false;
                if (scene->fadeInList && in)
                    scene->checkInList = false;
            } else {
                if (scene->fadeOutList)
                    scene->checkOutList = out;
                if (scene->fadeInList)
                    scene->checkInList = in;
            }
        }
    m_lists[0]->UpdateShow(false);
    m_lists[1]->UpdateShow(false);
    m_buttonsWnd->UpdateSelected();
    MainWndHost().SetModified();
    // Play picks its scenes from the checked ones, so it comes after the flags are written.
    // Clearing a selection does not start a crossfade, even when bPlay is set.
    if (!clear && bPlay)
        Play();
}
