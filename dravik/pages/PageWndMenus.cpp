// The page grid's context menus: a scene or effect button's, a trigger button's and the
// empty effects grid's, each built afresh through the one context menu of the pages area.

#include <QAction>
#include <QMenu>

#include "effects/Effect.h"
#include "frame/OBTranslate.h"
#include "pages/ContextMenu.h"
#include "pages/PageSkin.h"
#include "pages/PageWnd.h"
#include "playback/EffectScene.h"
#include "playback/Scene.h"
#include "show/Page.h"
#include "show/Show.h"
#include "show/TimeShowData.h"
#include "show/TriggerButton.h"

namespace {

// The skin's 16-pixel pictures of the entries that carry one.
enum {
    ICON_EDIT = 16,
    ICON_REMOVE = 121,
    ICON_SPEED = 124,
    ICON_DIMMER = 123,
    ICON_DUPLICATE = 120,
    ICON_OFFSET = 67,
    ICON_SIZE = 45,
    ICON_PRIORITY = 108,
    ICON_RELEASE = 32,
    ICON_BEAT = 107
};

// An icon of -1 leaves the entry without a picture. The test is for 0 and above, so 0 would count
// as a picture number.
QAction* AddEntry(QMenu* menu, int word, int icon = -1)
{
    QAction* action = menu->addAction(GetOBWord(word));
    if (icon >= 0)
        action->setIcon(QIcon(PageSkin::Icon16(icon)));
    return action;
}

// The entry is made checkable before it is checked, because Qt shows a mark only on a checkable
// action. setChecked does not emit triggered, so building a menu cannot run an entry's slot.
QAction* AddCheck(QMenu* menu, int word, bool checked, int icon = -1)
{
    QAction* action = AddEntry(menu, word, icon);
    action->setCheckable(true);
    action->setChecked(checked);
    return action;
}

QMenu* AddSub(QMenu* menu, int word, int icon = -1)
{
    QMenu* sub = menu->addMenu(GetOBWord(word));
    if (icon >= 0)
        sub->setIcon(QIcon(PageSkin::Icon16(icon)));
    return sub;
}

} // namespace

// The size actions are made once, on the first call with an empty list, and belong to the page
// window, so they outlive the menus that show them. Later calls reuse them with the slot connected
// the first time and ignore the one passed in. One list must therefore keep to one slot: scenes
// and effect scenes share listSceneSizeActions, triggers have their own.
void CPageWnd::AddSizeMenu(QMenu* menu, QList<QAction*>& actions, int size, void (CPageWnd::*slot)())
{
    QMenu* sub = AddSub(menu, 549, ICON_SIZE);
    const bool first = actions.isEmpty();
    if (first) {
        for (int k = 0; k < BUTTON_SIZE_COUNT; ++k) {
            // Both numbers of the label come from k: k = 7 gives 1 + 7 / 5 = 2 and 1 + 7 % 5 = 3,
            // so "2x3". The same k indexes LUT_ButSizes below, so the order of the actions must
            // follow that table.
            auto* action = new QAction(QStringLiteral("%1x%2").arg(1 + k / 5).arg(1 + k % 5), this);
            action->setCheckable(true);
            connect(action, &QAction::triggered, this, slot);
            actions.append(action);
        }
    }
    // The actions are kept between menus and a click flips an action's own mark, so the marks are
    // set again from the button's present size at each opening.
    for (int k = 0; k < BUTTON_SIZE_COUNT; ++k)
        actions.at(k)->setChecked(LUT_ButSizes[k] == size);
    // The menu that made them lists them as made; later ones list them row by row.
    if (first) {
        for (QAction* action : qAsConst(actions))
            sub->addAction(action);
    } else {
        // The inner loop steps through the list by 5, which keeps the second number of the label
        // fixed: the first five entries are indexes 0, 5, 10, 15 and 20, shown as 1x1, 2x1, 3x1,
        // 4x1 and 5x1.
        for (int height = 0; height < 5; ++height)
            for (int width = 0; width < 5; ++width)
                sub->addAction(actions.at(width * 5 + height));
    }
}

void CPageWnd::ShowSceneMenu(int iScene, const QPoint& pos)
{
    CScene* s = SceneAt(iScene);
    if (!s)
        return;
    // The entries' signals carry no scene index, so the scene the menu was opened on is recorded
    // here before any slot can run.
    iCurScene = iScene;
    const bool effect = bEffectMode;
    const CEffect* first = s->effects.isEmpty() ? nullptr : s->effects.first();
    QMenu* menu = NewContextMenu(this);

    connect(AddEntry(menu, 67, ICON_EDIT), &QAction::triggered, this, &CPageWnd::OnEditScene);
    connect(AddEntry(menu, 43, ICON_REMOVE), &QAction::triggered, this, &CPageWnd::OnRemoveScene);
    connect(AddEntry(menu, 329, ICON_SPEED), &QAction::triggered, this, &CPageWnd::OnDefaultSpeed);
    connect(AddEntry(menu, 330, ICON_DIMMER), &QAction::triggered, this, &CPageWnd::OnDefaultDimmer);
    QAction* duplicate = AddEntry(menu, 427, ICON_DUPLICATE);
    // OnDuplicateScene also serves the page entries further down, which carry a page index from 0
    // up. The -1 tells this entry apart from them, as it can be no page's index.
    duplicate->setData(-1);
    connect(duplicate, &QAction::triggered, this, effect ? &CPageWnd::OnDuplicateEffect : &CPageWnd::OnDuplicateScene);
    if (!effect) {
        if (!first || first->type != EFFECT_MATRIX_VIDEO)
            connect(AddEntry(menu, 581, ICON_OFFSET), &QAction::triggered, this, &CPageWnd::OnOffsetScene);
        // The mark is the reverse of the flag: a scene whose playInCurPage is false shows this
        // entry ticked.
        connect(AddCheck(menu, 430, !s->playInCurPage), &QAction::triggered, this, &CPageWnd::OnSceneAlwaysTrigger);
        connect(AddCheck(menu, 550, s->displayInfos), &QAction::triggered, this, &CPageWnd::OnDiplaySceneInfos);
    }
    AddSizeMenu(menu, listSceneSizeActions, s->buttonSize, &CPageWnd::OnSceneButtonSize);

    QMenu* priority = AddSub(menu, 547, ICON_PRIORITY);
    connect(AddCheck(priority, 337, s->priority == 1), &QAction::triggered, this, &CPageWnd::OnPriorityLTP);
    connect(AddCheck(priority, 528, s->priority == 0), &QAction::triggered, this, &CPageWnd::OnPriorityHTP);

    if (!effect) {
        QMenu* release = AddSub(menu, 336, ICON_RELEASE);
        // A row's position is the releaseMode it stands for, since the loop compares the mode with
        // the row index. Moving a row would tick the wrong entry.
        const struct {
            int word;
            void (CPageWnd::*slot)();
        } releases[] = {{495, &CPageWnd::OnSceneReleaseNone},
                        {400, &CPageWnd::OnSceneReleaseChan},
                        {338, &CPageWnd::OnSceneReleaseAuto},
                        {339, &CPageWnd::OnSceneReleaseAll},
                        {340, &CPageWnd::OnSceneReleaseList}};
        for (int mode = 0; mode < 5; ++mode)
            connect(AddCheck(release, releases[mode].word, s->releaseMode == mode), &QAction::triggered, this,
                    releases[mode].slot);

        QMenu* beat = AddSub(menu, 496, ICON_BEAT);
        void (CPageWnd::*const beats[])() = {&CPageWnd::OnSceneBeatSteps, &CPageWnd::OnSceneBeatFadeHold,
                                             &CPageWnd::OnSceneBeatLoops, &CPageWnd::OnSceneBeatRestart,
                                             &CPageWnd::OnSceneBeatOnOff};
        // The beat modes offered start at 1, and word and slot both follow from the mode: mode 3
        // takes word 499 and beats[2], OnSceneBeatLoops. A beatMode of 0 leaves all five entries
        // unticked.
        for (int mode = 1; mode <= 5; ++mode)
            connect(AddCheck(beat, 496 + mode, s->beatMode == mode), &QAction::triggered, this, beats[mode - 1]);

        if (m_show.pages.size() >= 2) {
            QMenu* toTab = AddSub(menu, 428);
            // A scene that is playing can be copied to another page but not moved, so the move
            // submenu is left out and the null pointer is tested for each page below.
            QMenu* moveTab = listPlaying.contains(iScene) ? nullptr : AddSub(menu, 420);
            for (int p = 0; p < m_show.pages.size(); ++p) {
                CPage* page = m_show.pages.at(p);
                if (page == pPage)
                    continue;
                QAction* copy = toTab->addAction(page->name);
                // The data is the index in the full page list, even though the shown page is
                // skipped: with page 1 of 0 to 2 showing, the entries carry 0 and 2.
                copy->setData(p);
                connect(copy, &QAction::triggered, this, &CPageWnd::OnDuplicateScene);
                if (moveTab) {
                    QAction* move = moveTab->addAction(page->name);
                    move->setData(p);
                    connect(move, &QAction::triggered, this, &CPageWnd::OnMoveSceneToPage);
                }
            }
        }

        QMenu* fading = AddSub(menu, 421);
        connect(fading->addAction(GetOBWord(327)), &QAction::triggered, this, &CPageWnd::OnAddSceneToFadeOut);
        connect(fading->addAction(GetOBWord(326)), &QAction::triggered, this, &CPageWnd::OnAddSceneToFadeIn);

        QMenu* lines = AddSub(menu, 422);
        if (ITimeLineCtrl* ctrl = m_show.links.timeLineCtrl) {
            for (int l = 0; l < ctrl->GetNbLines(); ++l) {
                if (ctrl->GetLineType(l) != CTimeLineData::TYPE_SCENE)
                    continue;
                QAction* line = lines->addAction(ctrl->GetLineName(l));
                // Lines of other types are skipped but still counted, so this is the control's own
                // line number and not the position in the submenu.
                line->setData(l);
                connect(line, &QAction::triggered, this, &CPageWnd::OnAddSceneToLine);
            }
        }
        QAction* newLine = lines->addAction(GetOBWord(6));
        newLine->setData(-1);
        connect(newLine, &QAction::triggered, this, &CPageWnd::OnAddSceneToLine);
    } else {
        // The range test relies on the matrix effect types standing next to each other in the
        // enum, with EFFECT_MATRIX_ANIM first and EFFECT_MATRIX_VIDEO last. Should the cast fail,
        // the entry is still shown, but unticked.
        if (first && first->type >= EFFECT_MATRIX_ANIM && first->type <= EFFECT_MATRIX_VIDEO) {
            const auto* matrix = dynamic_cast<const CMatrixColorEffect*>(first);
            connect(AddCheck(menu, 385, matrix && matrix->applySel), &QAction::triggered, this,
                    &CPageWnd::OnApplySelectedEffect);
        }
        // Conversion is offered only while the effect is playing. Unlike the copy entries of a
        // scene, the list includes the page now showing.
        if (first && listPlaying.contains(iScene)) {
            QMenu* convert = AddSub(menu, 419);
            for (int p = 0; p < m_show.pages.size(); ++p) {
                QAction* page = convert->addAction(m_show.pages.at(p)->name);
                page->setData(p);
                connect(page, &QAction::triggered, this, &CPageWnd::OnConvEffectToScene);
            }
        }
    }
    RunContextMenu(menu, pos);
}

void CPageWnd::ShowTriggerMenu(int iTrigger, const QPoint& pos)
{
    if (bEffectMode || !pPage || iTrigger < 0 || iTrigger >= pPage->triggerButtons.size())
        return;
    iCurTrigger = iTrigger;
    const CTriggerButton* b = pPage->triggerButtons.at(iTrigger);
    QMenu* menu = NewContextMenu(this);
    connect(AddEntry(menu, 67, ICON_EDIT), &QAction::triggered, this, &CPageWnd::OnEditTrigger);
    connect(AddEntry(menu, 43, ICON_REMOVE), &QAction::triggered, this, &CPageWnd::OnRemoveTrigger);
    connect(AddCheck(menu, 430, !b->playInCurPage), &QAction::triggered, this, &CPageWnd::OnTriggerAlwaysTrigger);
    connect(AddCheck(menu, 550, b->displayInfos), &QAction::triggered, this, &CPageWnd::OnDiplayTriggersInfos);
    AddSizeMenu(menu, listTriggerSizeActions, b->buttonSize, &CPageWnd::OnTriggerButtonSize);
    menu->addSeparator();
    // The three modes exclude each other through this comparison alone: b->mode equals at most one
    // of the numbers passed in, so at most one entry is ticked.
    const auto addMode = [this, menu, b](const QString& text, int mode, void (CPageWnd::*slot)()) {
        QAction* action = menu->addAction(text);
        action->setCheckable(true);
        action->setChecked(b->mode == mode);
        connect(action, &QAction::triggered, this, slot);
    };
    addMode(tr("Start / Stop"), 0, &CPageWnd::OnTriggerModeStartStop);
    addMode(tr("On / Off"), 1, &CPageWnd::OnTriggerModeOnOff);
    addMode(GetOBWord(322), 2, &CPageWnd::OnTriggerModeAutoRelease);
    RunContextMenu(menu, pos);
}

void CPageWnd::ShowEffectsMenu(const QPoint& pos)
{
    QMenu* menu = NewContextMenu(this);
    connect(menu->addAction(GetOBWord(672)), &QAction::triggered, this, &CPageWnd::SortEffects);
    RunContextMenu(menu, pos);
}
