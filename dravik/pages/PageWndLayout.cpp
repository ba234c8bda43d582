// The page grid's geometry: button rectangles from the cells stored in the buttons,
// placement of unplaced buttons, room after a resize, the effect rows and the hit tests
// of drag and drop.

#include "pages/PageWnd.h"

#include <algorithm>

#include "effects/EffectType.h"
#include "playback/EffectScene.h"
#include "playback/Scene.h"
#include "show/Page.h"
#include "show/Show.h"
#include "show/TriggerButton.h"

namespace {

// The minimum sizes and the margin are in pixels and bound the widget's minimum size in
// UpdateRects.
enum { MIN_WIDTH = 400, MIN_HEIGHT = 300, MARGIN = 6, MARK_STEP = 17 };

QRect ButtonRect(int size, int column, int row)
{
    const QSize pixels = GetButtonSize(size, CPageWnd::CELL_WIDTH, CPageWnd::CELL_HEIGHT);
    return QRect(column * CPageWnd::CELL_WIDTH, row * CPageWnd::CELL_HEIGHT, pixels.width(), pixels.height());
}

// The row an effect scene sorts into by its first effect: 0 preset, 1 colour, 2 matrix,
// 3 pan/tilt, 4 the rest.
int SortPass(const CEffectScene* scene)
{
    // The scene must have at least one effect. SortEffects filters out the others before calling.
    const int type = scene->effects.first()->type;
    if (type == EFFECT_PRESET)
        return 0;
    if (type == EFFECT_GRADIENT || type == EFFECT_TRICHRO)
        return 1;
    // A range test, so it relies on the matrix types standing next to one another in the enum.
    if (type >= EFFECT_MATRIX_ANIM && type <= EFFECT_MATRIX_VIDEO)
        return 2;
    if (type == EFFECT_PANTILT)
        return 3;
    return 4;
}

} // namespace

// Rebuilds each rectangle list from the stored cells and sizes. Entry i in the four scene lists
// belongs to scene i, so this must run after a button is moved, resized, added or removed. In
// effect mode the trigger list stays empty, which keeps triggers out of the hit tests.
void CPageWnd::UpdateRects()
{
    listSceneRects.clear();
    listNameRects.clear();
    listBottomRects.clear();
    listLiveOptRects.clear();
    listTriggerRects.clear();
    const int n = GetNbButPerRow();

    for (int i = 0; i < SceneCount(); ++i) {
        CScene* scene = SceneAt(i);
        // A negative column or row marks a button without a place. It gets one before its
        // rectangle is worked out, as ButtonRect would otherwise put it off the grid.
        if (scene->column < 0 || scene->row < 0) {
            if (bEffectMode)
                m_show.InitEffectPos(i, n, true);
            else
                pPage->InitScenePos(i, n, true);
        }
        const QRect r = ButtonRect(scene->buttonSize, scene->column, scene->row);
        listSceneRects.append(r);
        // For a 140 x 60 button at the origin, right is 139 and bottom 59: the name runs from 6, 6
        // to 133, 21, the bottom strip from 7, 38 to 134, 53, and the live options square from
        // 108, 28 to 133, 53.
        listNameRects.append(QRect(QPoint(r.left() + 6, r.top() + 6), QPoint(r.right() - 6, r.top() + 21)));
        listBottomRects.append(QRect(QPoint(r.left() + 7, r.bottom() - 21), QPoint(r.right() - 5, r.bottom() - 6)));
        listLiveOptRects.append(QRect(QPoint(r.right() - 31, r.bottom() - 31), QPoint(r.right() - 6, r.bottom() - 6)));
    }
    if (!bEffectMode && pPage) {
        for (int k = 0; k < pPage->triggerButtons.size(); ++k) {
            CTriggerButton* button = pPage->triggerButtons.at(k);
            if (button->column < 0 || button->row < 0)
                pPage->InitTriggerButtonPos(k, n, true);
            listTriggerRects.append(ButtonRect(button->buttonSize, button->column, button->row));
        }
    }

    int right = 0;
    int bottom = 0;
    for (const QList<QRect>* list : {&listSceneRects, &listTriggerRects})
        for (const QRect& r : *list) {
            right = std::max(right, r.right());
            bottom = std::max(bottom, r.bottom());
        }
    // The widget grows to hold the furthest button plus the margin: a right edge at 1259 asks for
    // 1265 pixels, while one at 139 falls back to 400. The casts give std::max two arguments of
    // the same type.
    setMinimumSize(std::max(right + MARGIN, int(MIN_WIDTH)), std::max(bottom + MARGIN, int(MIN_HEIGHT)));
    UpdateBackground();
}

// Returns the index of a button with exactly this rectangle, -2 for one that overlaps in another
// way, or -1 for free cells. On entry bScene tells the dragged kind, so that the button skips
// itself. On a hit it tells the kind found, and with -1 it is unchanged. The first overlap
// decides, scenes before triggers.
int CPageWnd::FindItem(int iDragged, const QRect& rect, bool& bScene) const
{
    const bool draggingScene = bScene;
    for (int i = 0; i < listSceneRects.size(); ++i) {
        if (draggingScene && i == iDragged)
            continue;
        if (listSceneRects.at(i).intersects(rect)) {
            bScene = true;
            return listSceneRects.at(i) == rect ? i : -2;
        }
    }
    for (int k = 0; k < listTriggerRects.size(); ++k) {
        if (!draggingScene && k == iDragged)
            continue;
        if (listTriggerRects.at(k).intersects(rect)) {
            bScene = false;
            return listTriggerRects.at(k) == rect ? k : -2;
        }
    }
    return -1;
}

QRect CPageWnd::TargetSquare(const QPoint& point) const
{
    const int column = point.x() / CELL_WIDTH;
    const int row = point.y() / CELL_HEIGHT;
    const QRect cell(column * CELL_WIDTH, row * CELL_HEIGHT, CELL_WIDTH, CELL_HEIGHT);
    // Testing the bottom right corner refuses a cell cut off by the widget's right or bottom edge.
    if (!rect().contains(cell.bottomRight()))
        return QRect(0, 0, 0, 0);
    return cell;
}

void CPageWnd::GetTimeRect(const QRect& nameRect, QRect& timeRect) const
{
    // The time takes 56 pixels at the right end of the name strip: with the name ending at 133, it
    // runs from 75 to 130.
    timeRect = QRect(QPoint(nameRect.right() - 58, nameRect.top()), QPoint(nameRect.right() - 3, nameRect.bottom()));
}

// Places the marks side by side and leaves base just after the last one. From a left edge of 24
// with both fades, the fade in is at 24, the fade out at 41 and base at 58. With a fade out alone
// it is at 24 and base at 41. A mark without a fade has no room kept for it.
void CPageWnd::GetFadingRects(CScene* scene, QRect& base, QRect& fadeIn, QRect& fadeOut) const
{
    fadeIn = base;
    fadeOut = base;
    // A start or stop that asked for the custom fades shows those.
    const bool hasIn = scene->customFade ? scene->delayInTime > 0 || scene->customFadeInTime > 0
                                         : scene->fadeInTime > 0;
    const bool hasOut = scene->customFade ? scene->delayOutTime > 0 || scene->customFadeOutTime > 0
                                          : scene->fadeOutTime > 0;
    if (hasIn) {
        fadeOut.translate(MARK_STEP, 0);
        base.translate(MARK_STEP, 0);
    }
    if (hasOut)
        base.translate(MARK_STEP, 0);
}

// Makes room for the selected button by giving new places to the scenes and triggers it overlaps.
// The selected button itself stays put. The rectangle lists are not refreshed here, so the caller
// must run UpdateRects afterwards.
void CPageWnd::EnsureVisible(bool bScene)
{
    const int selected = bScene ? iCurScene : iCurTrigger;
    if (selected < 0)
        return;
    const QList<QRect>& rects = bScene ? listSceneRects : listTriggerRects;
    if (selected >= rects.size())
        return;
    int size = 0;
    if (bScene) {
        if (CScene* scene = SceneAt(selected))
            size = scene->buttonSize;
    } else if (CTriggerButton* button = GetCurTrigger()) {
        size = button->buttonSize;
    }
    // The list still holds the rectangle of the old size, so only its corner is used, together
    // with the size now stored in the button.
    const QRect target(rects.at(selected).topLeft(), GetButtonSize(size, CELL_WIDTH, CELL_HEIGHT));
    const int n = GetNbButPerRow();

    for (int i = 0; i < listSceneRects.size() && i < SceneCount(); ++i) {
        if ((bScene && i == selected) || !listSceneRects.at(i).intersects(target))
            continue;
        if (bEffectMode)
            m_show.InitEffectPos(i, n, false);
        else
            pPage->InitScenePos(i, n, false);
    }
    if (bEffectMode || !pPage)
        return;
    for (int k = 0; k < listTriggerRects.size() && k < pPage->triggerButtons.size(); ++k) {
        if ((!bScene && k == selected) || !listTriggerRects.at(k).intersects(target))
            continue;
        pPage->InitTriggerButtonPos(k, n, false);
    }
}

void CPageWnd::SetSceneButtonSize(int size)
{
    CScene* scene = GetCurScene();
    if (!scene)
        return;
    // The new size must be stored first, as EnsureVisible reads it from the scene, and UpdateRects
    // comes last to pick up both the size and the moved neighbours. Size 0 moves no neighbours.
    scene->buttonSize = size;
    if (size != 0)
        EnsureVisible(true);
    UpdateRects();
    m_show.mainWndFlags.modified = true;
}

void CPageWnd::SetTriggerButtonSize(int size)
{
    CTriggerButton* button = GetCurTrigger();
    if (!button)
        return;
    // Same order as for scenes: store, make room, then rebuild.
    button->buttonSize = size;
    if (size != 0)
        EnsureVisible(false);
    UpdateRects();
    m_show.mainWndFlags.modified = true;
}

void CPageWnd::OnSceneButtonSize()
{
    // The action's position in the menu list picks the size from the table. Another sender gives
    // -1 and is ignored, and the upper test keeps the index inside the table.
    const int k = listSceneSizeActions.indexOf(qobject_cast<QAction*>(sender()));
    if (k >= 0 && k < BUTTON_SIZE_COUNT)
        SetSceneButtonSize(LUT_ButSizes[k]);
}

void CPageWnd::OnTriggerButtonSize()
{
    const int k = listTriggerSizeActions.indexOf(qobject_cast<QAction*>(sender()));
    if (k >= 0 && k < BUTTON_SIZE_COUNT)
        SetTriggerButtonSize(LUT_ButSizes[k]);
}

// Lays the effect buttons out by kind, one row per kind, in list order within a row. Scenes
// without effects are not touched and keep their cells.
void CPageWnd::SortEffects()
{
    QList<CEffectScene*> passes[5];
    for (CEffectScene* scene : qAsConst(m_show.effectScenes))
        if (!scene->effects.isEmpty())
            passes[SortPass(scene)].append(scene);
    // The last group alone is laid out backwards, so the latest effect in the show's list comes
    // first.
    std::reverse(passes[4].begin(), passes[4].end());

    // Presets and matrix effects without colours land in rows 0 and 2, with row 1 left empty.
    // Matrix and pan/tilt effects alone land in rows 0 and 1, since the row does not advance until
    // something has been placed.
    int row = 0;
    bool placedAny = false;
    for (int pass = 0; pass < 5; ++pass) {
        // Rows follow one another once a row holds effects, a kind without effects
        // leaving its row empty; the colour row comes right after the preset row.
        if (pass == 1 && placedAny)
            row = 1;
        else if (pass >= 2 && placedAny)
            ++row;
        int column = 0;
        for (CEffectScene* scene : qAsConst(passes[pass])) {
            scene->column = column++;
            scene->row = row;
            placedAny = true;
        }
    }
    UpdateRects();
    m_show.mainWndFlags.modified = true;
}
