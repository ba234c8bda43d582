// The universe grid's mouse: selection, moves (also across universes), the context menu
// and library profiles dragged in.

#include <QAction>
#include <QDragEnterEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QTabBar>
#include <QTabWidget>

#include "fixtures/DrawFixture.h"
#include "fixtures/FixtureProfile.h"
#include "frame/OBTranslate.h"
#include "patch/PatchTab.h"
#include "patch/PatchWnd.h"
#include "patch/ProfilesList.h"
#include "widgets/CursorSeam.h"
#include "patch/PatchSkin.h"

namespace {

enum { WORD_INV_PAN = 264, WORD_INV_TILT = 265 };

}  // namespace

// Decides what the drag will be: a press on a record selects it and starts a move, any other press
// starts a selection band. The mode set here steers the move and release handlers.
void CPatchWnd::mousePressEvent(QMouseEvent* event)
{
    const QPoint p = event->pos();
    nMouseMode = MODE_NONE;
    ptPress = p;
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    // Shift skips the search for a record, so a band can also start on top of one.
    CDrawFixture* record = shift ? nullptr : pPatchTab->FixtureAt(nUniverse, GetIndexItem(p));
    if (record) {
        nMouseMode = MODE_MOVE;
        pPatchTab->Select(record, event->modifiers() & Qt::ControlModifier, false, true);
        pPatchTab->UpdateToolBar();
        if (event->button() == Qt::RightButton) {
            // The menu captures nothing: no move follows it.
            nMouseMode = MODE_NONE;
            update();
            ShowContextMenu(record, event->globalPos());
            return;
        }
        setCursor(Qt::SizeAllCursor);
        CursorSeam().Grab(this);
        bCaptured = true;
        update();
        return;
    }
    nMouseMode = MODE_BAND;
    // The band starts as the single pressed point. A click without a move therefore still tests
    // the cell under it, and on an empty cell the release clears the selection.
    ptBandEnd = p;
    update();
    CursorSeam().Grab(this);
    bCaptured = true;
}

// Goes through screen coordinates, as the grid and the tab bar are different widgets. The callers
// compare the result with nUniverse, so the tabs must stand in the order of the universes.
int CPatchWnd::TabAt(const QPoint& point) const
{
    QTabWidget* tabs = pPatchTab->UniverseTabs();
    if (!tabs)
        return -1;
    const QTabBar* bar = tabs->tabBar();
    const QPoint inBar = bar->mapFromGlobal(mapToGlobal(point));
    for (int i = 0; i < bar->count(); ++i) {
        if (bar->tabRect(i).contains(inBar))
            return i;
    }
    return -1;
}

void CPatchWnd::mouseMoveEvent(QMouseEvent* event)
{
    // Moves count only between a press that took the mouse and its release.
    if (!bCaptured)
        return;
    QPoint p = event->pos();
    const int margin = 4;
    // The grid less 4 pixels on each side. It takes the right and bottom margins to be as wide as
    // the left and top ones, which resizeEvent gives to within a pixel.
    const QRect inner(QPoint(nGridX + margin, nGridY + margin),
                      QPoint(width() - 1 - (nGridX + margin), height() - 1 - (nGridY + margin)));
    if (!inner.contains(p)) {
        if (nMouseMode == MODE_MOVE) {
            const int tab = TabAt(p);
            if (tab >= 0 && tab != nUniverse) {
                // This grid does nothing more with the event: the move goes on in the grid of the
                // other tab, through TakeOverMove.
                pPatchTab->SetCurrentUniverse(tab);
                return;
            }
        }
        // Off the grid and not over another tab, the move or band sticks to the nearest edge.
        CheckPointInGrid(p, p);
    }
    if (nMouseMode == MODE_BAND) {
        ptBandEnd = p;
    } else if (nMouseMode == MODE_MOVE) {
        // Passes the whole distance since the press, not the step since the last event, because
        // ptPress stays put. Pressed on cell 10 and now on cell 14 gives 4; one row down gives 32.
        pPatchTab->MoveSelectedFixtures(nUniverse, GetIndexItem(p) - GetIndexItem(ptPress));
    }
    update();
}

void CPatchWnd::mouseReleaseEvent(QMouseEvent* event)
{
    const bool wasCaptured = bCaptured;
    bCaptured = false;
    if (wasCaptured)
        CursorSeam().Release(this);
    if (nMouseMode == MODE_BAND) {
        // Ctrl and Shift are read at the release, not at the press: Ctrl adds to the selection,
        // Shift takes whole matrices.
        SelectWithinRect(QRect(ptPress, ptBandEnd), event->modifiers() & Qt::ControlModifier,
                         event->modifiers() & Qt::ShiftModifier);
    } else if (nMouseMode == MODE_MOVE) {
        unsetCursor();
        bool overlap = false;
        // One overlapping record is enough to refuse the move for the whole selection, so the
        // records keep their places relative to each other.
        for (const CDrawFixture* record : pPatchTab->lstSelection)
            overlap = overlap || record->bOverlap;
        // A move ending on other records is undone as a whole.
        if (overlap)
            pPatchTab->RestoreSelectedAdresses(nUniverse);
        else
            pPatchTab->UpdateSelectedAdresses();
        pPatchTab->UniverseTabs()->update();
    }
    nMouseMode = MODE_NONE;
    update();
}

// The press point comes from the other grid but is read with this one's cells. Offsets carry on
// unbroken as long as both grids have the same size.
void CPatchWnd::TakeOverMove(const QPoint& press, int mode)
{
    ptPress = press;
    nMouseMode = mode;
    setCursor(Qt::SizeAllCursor);
    CursorSeam().Grab(this);
    bCaptured = true;
}

// Ends the drag without settling it: the selected records' addresses are neither confirmed nor
// restored here, unlike in mouseReleaseEvent. Without a capture it just resets mode and cursor.
void CPatchWnd::EndCapture()
{
    if (bCaptured)
        CursorSeam().Release(this);
    bCaptured = false;
    nMouseMode = MODE_NONE;
    unsetCursor();
}

void CPatchWnd::SelectWithinRect(QRect band, bool add, bool wholeMatrix)
{
    band = band.normalized();
    if (!add)
        pPatchTab->ClearSelection();
    bool met = false;
    if (nUniverse >= 0 && nUniverse < pPatchTab->lstUniverses.size()) {
        // A copy of the list, so the loop does not depend on what Select does to the tab's own.
        const QList<CDrawFixture*> records = pPatchTab->lstUniverses.at(nUniverse);
        for (CDrawFixture* record : records) {
            bool hit = false;
            // Tests cell by cell because a record can wrap: one on cells 30 to 33 lies at the end
            // of one row and the start of the next, and a single rectangle around it would catch
            // bands in between.
            for (int c = record->nStartAddress; c <= record->nEndAddress && !hit; ++c)
                hit = GetRectItem(c).intersects(band);
            if (!hit)
                continue;
            met = true;
            // With the whole matrix asked, a matrix already added by one of its records
            // must not be toggled off again by the next.
            if (wholeMatrix && record->nMatrixId >= 0 && pPatchTab->lstSelection.contains(record))
                continue;
            pPatchTab->Select(record, add, wholeMatrix, false);
        }
    }
    // A band that meets no record clears the selection even when Ctrl asked to add.
    if (!met)
        pPatchTab->ClearSelection();
    pPatchTab->UpdateToolBar();
}

// The clicked record sets the two check marks, but a change goes to the whole selection through
// SetInvert.
void CPatchWnd::ShowContextMenu(CDrawFixture* record, const QPoint& global)
{
    QMenu menu(this);
    // A null entry in the tab's list stands for a separator.
    for (QAction* action : pPatchTab->GridMenuActions()) {
        if (action)
            menu.addAction(action);
        else
            menu.addSeparator();
    }
    menu.addSeparator();
    QAction* pan = menu.addAction(QIcon(PatchSkinIcon32(ICON32_INV_PAN)), GetOBWord(WORD_INV_PAN));
    pan->setCheckable(true);
    pan->setChecked(record->bInvertPan);
    connect(pan, &QAction::triggered, this, &CPatchWnd::OnInvPan);
    QAction* tilt = menu.addAction(QIcon(PatchSkinIcon32(ICON32_INV_TILT)), GetOBWord(WORD_INV_TILT));
    tilt->setCheckable(true);
    tilt->setChecked(record->bInvertTilt);
    connect(tilt, &QAction::triggered, this, &CPatchWnd::OnInvTilt);
    // The menu is destroyed at the end of this method, so the runner must not return before the
    // choice is made.
    menuRunner(&menu, global);
}

// Sets one value on all selected records instead of flipping each, so a mixed selection comes out
// alike.
void CPatchWnd::SetInvert(bool pan, bool on)
{
    for (CDrawFixture* record : pPatchTab->lstSelection)
        (pan ? record->bInvertPan : record->bInvertTilt) = on;
    update();
}

void CPatchWnd::OnInvPan()
{
    // Qt flips a checkable action before it emits triggered, so isChecked() is the new state.
    // Without an action as sender the flag is switched off.
    auto* action = qobject_cast<QAction*>(sender());
    SetInvert(true, action && action->isChecked());
}

void CPatchWnd::OnInvTilt()
{
    auto* action = qobject_cast<QAction*>(sender());
    SetInvert(false, action && action->isChecked());
}

// Needs both the profile loaded from the list, whose channels are counted, and the tab's current
// one, which the new record will use.
bool CPatchWnd::CanTakeProfile() const
{
    // The library's ".." entry loads no profile, and a drag from elsewhere may come while
    // nothing is loaded: neither can give a fixture channels.
    const CFixtureProfile* loaded = pPatchTab->pListProfile;
    const int n = loaded ? loaded->GetNbChannels() : 0;
    return pPatchTab->pProfile && n >= 1 && n <= nUnivChannels;
}

void CPatchWnd::dragEnterEvent(QDragEnterEvent* event)
{
    if (!event->mimeData()->hasFormat(QLatin1String(CProfilesList::MIME_PROFILE)) || !CanTakeProfile()) {
        event->ignore();
        return;
    }
    // The clamped entry point serves as the press point: dragMoveEvent measures its offsets from
    // it.
    CheckPointInGrid(ptPress, event->pos());
    const int cell = GetIndexItem(ptPress);
    // A record left from an earlier visit to this grid is put at the new cell instead of making a
    // second one; dragLeaveEvent keeps it for that.
    if (!pDragFixture)
        pDragFixture = new CDrawFixture(pPatchTab->pProfile, cell, nUniverse, -1);
    else
        pDragFixture->SetAddress(cell, nUniverse);
    pPatchTab->ClearSelection();
    // Selecting the record is what makes it visible and movable, since painting and
    // MoveSelectedFixtures take it from the selection.
    pPatchTab->Select(pDragFixture, false, false, true);
    update();
    event->acceptProposedAction();
}

void CPatchWnd::dragMoveEvent(QDragMoveEvent* event)
{
    if (!event->mimeData()->hasFormat(QLatin1String(CProfilesList::MIME_PROFILE))) {
        event->ignore();
        return;
    }
    QPoint p = event->pos();
    const QRect inner(QPoint(nGridX + 4, nGridY + 4), QPoint(width() - 1 - (nGridX + 4), height() - 1 - (nGridY + 9)));
    if (!inner.contains(p)) {
        // Looks for a tab 15 pixels below the pointer. Unlike a captured mouse, a drag sends no
        // moves here once it has left the widget, so tabs beneath the grid must be reached from
        // its lower edge.
        const int tab = TabAt(p + QPoint(0, 15));
        if (tab >= 0 && tab != nUniverse) {
            pPatchTab->SetCurrentUniverse(tab);
            event->setDropAction(Qt::MoveAction);
            event->accept();
            return;
        }
    }
    CheckPointInGrid(p, p);
    // As in a mouse move, the offset is the whole distance, here from the cell where the drag came
    // in.
    pPatchTab->MoveSelectedFixtures(nUniverse, GetIndexItem(p) - GetIndexItem(ptPress));
    update();
    event->setDropAction(Qt::MoveAction);
    event->accept();
}

// Deselects the record but does not delete it: the drag may come back, and otherwise
// ReleaseDragFixture or the destructor frees it.
void CPatchWnd::dragLeaveEvent(QDragLeaveEvent* event)
{
    pPatchTab->ClearSelection();
    update();
    event->accept();
}

void CPatchWnd::dropEvent(QDropEvent* event)
{
    if (!event->mimeData()->hasFormat(QLatin1String(CProfilesList::MIME_PROFILE)) || !pDragFixture
        || !CanTakeProfile()) {
        event->ignore();
        return;
    }
    // Comes before the test for space, so that the selection holds no pointer to the record if it
    // is deleted below.
    pPatchTab->ClearSelection();
    QString name, path;
    CProfilesList::ReadDragData(event->mimeData(), name, path);
    CDrawFixture* record = pDragFixture;
    // The record leaves this widget's ownership here. If the pointer stayed, ReleaseDragFixture
    // would later delete a record that its universe holds.
    pDragFixture = nullptr;
    // Without room the record is thrown away, though the drop itself is still accepted below.
    if (!pPatchTab->IsSpaceFree(record)) {
        delete record;
    } else {
        // Every drop registers a profile copy of its own with the show.
        pPatchTab->AddNewListProfile();
        // Read after AddNewListProfile, so the record gets the profile the tab holds now and not
        // the one it was dragged in with.
        record->pProfile = pPatchTab->pProfile;
        pPatchTab->SetFixtName(record, name);
        // From here on the tab's universe list holds the record, and paintEvent finds it there.
        pPatchTab->lstUniverses[nUniverse].append(record);
        pPatchTab->UpdateCtrls(false);
    }
    update();
    event->setDropAction(Qt::MoveAction);
    event->accept();
}
