// The matrix grid's mouse: selecting, dragging and banding cells in select mode, strokes
// that add or remove cells in add/remove mode.

#include <QMouseEvent>

#include "patch/MatrixWnd.h"

int CMatrixWnd::SquareIndexAt(const QPoint& point) const
{
    // Points outside must be rejected before dividing, since integer division rounds toward zero
    // and x = 10 in the margin would otherwise count as column 0.
    if (!m_rcGrid.contains(point))
        return -1;
    const int column = (point.x() - MARGIN) / m_nPitchX;
    const int row = (point.y() - MARGIN) / m_nPitchY;
    const int index = row * m_nColumns + column;
    return index < m_nCount ? index : -1;
}

// Searches the rectangles instead of using SquareIndexAt, because a dragged or added cell need not
// stand on the square of its own index. If two cells share a square, the lower index wins.
int CMatrixWnd::PresentCellAt(const QPoint& point) const
{
    for (int i = 0; i < m_nCount; ++i) {
        if (IsPresent(i) && m_lstRects.at(i).contains(point))
            return i;
    }
    return -1;
}

void CMatrixWnd::mousePressEvent(QMouseEvent* event)
{
    // An ignored press leaves m_bButtonDown unset, so the moves and the release that follow it are
    // ignored too.
    if (event->button() == Qt::RightButton || m_bPlaying)
        return;
    const QPoint point = event->localPos().toPoint();
    if (m_nMode == MATRIX_MODE_SELECT)
        SelectPress(event, point);
    else
        AddRemovePress(point);
}

void CMatrixWnd::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_bButtonDown)
        return;
    const QPoint point = event->localPos().toPoint();
    if (m_nMode == MATRIX_MODE_SELECT)
        SelectMove(point);
    else
        AddRemoveMove(point);
}

void CMatrixWnd::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_bButtonDown)
        return;
    // An add/remove stroke has nothing to finish here, as its changes are made square by square
    // during the stroke.
    if (m_nMode == MATRIX_MODE_SELECT)
        SelectRelease(event, event->localPos().toPoint());
    m_bButtonDown = false;
}

void CMatrixWnd::SelectPress(QMouseEvent* event, const QPoint& point)
{
    m_bButtonDown = true;
    m_ptPress = point;
    m_rcBand = QRect();
    for (int i : m_lstSelection) {
        if (IsPresent(i) && m_lstRects.at(i).contains(point)) {
            // A press on the selection always drags it, Ctrl or not.
            m_lstDragSquares.clear();
            // Saved in selection order, so entry k belongs to selected cell k. The move and the
            // undo on release rely on that pairing, so the selection must not change during a
            // drag.
            for (int cell : m_lstSelection)
                m_lstDragSquares.append(m_lstRects.at(cell));
            m_bDragging = true;
            UpdateBackground(m_lstSelection, m_lstDragSquares);
            return;
        }
    }
    // A cell outside the selection is not picked here but on release, so dragging from it draws a
    // band instead of moving it.
    if (!(event->modifiers() & Qt::ControlModifier))
        m_lstSelection.clear();
    update();
}

void CMatrixWnd::SelectMove(const QPoint& point)
{
    if (m_bDragging) {
        // Dividing and multiplying back keeps the shift to whole squares: with a pitch of 21, 50
        // pixels become 42. The shift is applied to the squares saved at the press, so moves do
        // not add up.
        const int dx = (point.x() - m_ptPress.x()) / m_nPitchX * m_nPitchX;
        const int dy = (point.y() - m_ptPress.y()) / m_nPitchY * m_nPitchY;
        for (int k = 0; k < m_lstSelection.size(); ++k)
            m_lstRects[m_lstSelection.at(k)] = m_lstDragSquares.at(k).translated(dx, dy);
    } else {
        const int left = std::min(point.x(), m_ptPress.x());
        const int top = std::min(point.y(), m_ptPress.y());
        const int w = std::abs(point.x() - m_ptPress.x());
        const int h = std::abs(point.y() - m_ptPress.y());
        // The corners are inclusive, so a stroke without width or height gives an invalid
        // rectangle, which SelectRelease treats as a click.
        m_rcBand = QRect(QPoint(left, top), QPoint(left + w - 1, top + h - 1));
    }
    update();
}

void CMatrixWnd::SelectRelease(QMouseEvent* event, const QPoint& point)
{
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    if (m_bDragging) {
        bool back = false;
        // The drag succeeds or fails as a whole: one cell outside the grid or on the square of an
        // unselected cell sends all of them back. Selected cells are not checked against each
        // other, since they move by the same shift.
        for (int cell : m_lstSelection) {
            const QRect& square = m_lstRects.at(cell);
            if (!m_rcGrid.contains(square.topLeft())) {
                back = true;
                break;
            }
            for (int other = 0; other < m_nCount && !back; ++other)
                back = other != cell && IsPresent(other) && !m_lstSelection.contains(other) &&
                       m_lstRects.at(other) == square;
        }
        if (back) {
            for (int k = 0; k < m_lstSelection.size(); ++k)
                m_lstRects[m_lstSelection.at(k)] = m_lstDragSquares.at(k);
        }
        m_bDragging = false;
        m_lstDragSquares.clear();
        // Moved cells keep their universe and address; only their squares change.
        UpdateItemsOrder();
        return;
    }
    if (m_rcBand.isValid()) {
        const int pitchX = m_nPitchX, pitchY = m_nPitchY;
        // The band grows to whole squares and then shrinks by a pixel on each side so that it does
        // not touch the neighbours. With a pitch of 21, 50 to 70 snaps to 41 and 83 and is stored
        // as 42 to 81, which lies within columns 1 and 2. It stays set afterwards, so AddRemove
        // can fill it.
        const int a = m_rcBand.left() - (m_rcBand.left() - MARGIN) % pitchX;
        const int b = m_rcBand.right() + pitchX - (m_rcBand.right() + pitchX - MARGIN) % pitchX;
        const int c = m_rcBand.top() - (m_rcBand.top() - MARGIN) % pitchY;
        const int d = m_rcBand.bottom() + pitchY - (m_rcBand.bottom() + pitchY - MARGIN) % pitchY;
        m_rcBand = QRect(QPoint(a + 1, c + 1), QPoint(b - 2, d - 2));
        for (int i = 0; i < m_nCount; ++i) {
            if (!IsPresent(i) || !m_lstRects.at(i).intersects(m_rcBand))
                continue;
            // With Ctrl the band toggles each cell it touches. Without Ctrl the press has already
            // cleared the selection, so cells are only added.
            if (ctrl && m_lstSelection.contains(i))
                m_lstSelection.removeOne(i);
            else if (!m_lstSelection.contains(i))
                m_lstSelection.append(i);
        }
    } else {
        const int hit = PresentCellAt(point);
        if (hit >= 0) {
            if (ctrl && m_lstSelection.contains(hit))
                m_lstSelection.removeOne(hit);
            else if (!m_lstSelection.contains(hit))
                m_lstSelection.append(hit);
        }
    }
    update();
    emit selChanged();
}

void CMatrixWnd::AddRemovePress(const QPoint& point)
{
    m_bButtonDown = true;
    const int square = SquareIndexAt(point);
    if (square < 0)
        return;
    m_lstVisited = QVector<bool>(m_nCount, false).toList();
    const int hit = PresentCellAt(point);
    // The first square decides the whole stroke: starting on a cell removes cells, starting on an
    // empty square adds them. Removal goes through the selection because AddRemove works on it and
    // leaves it empty.
    if (hit >= 0) {
        m_lstSelection = {hit};
        AddRemove();
        m_bAdding = false;
    } else {
        const int column = (point.x() - MARGIN) / m_nPitchX, row = (point.y() - MARGIN) / m_nPitchY;
        AddNewItem(SquareAt(column, row).topLeft());
        m_bAdding = true;
    }
    m_lstVisited[square] = true;
}

void CMatrixWnd::AddRemoveMove(const QPoint& point)
{
    const int square = SquareIndexAt(point);
    // The size test also covers the empty list there is before a press in the grid has filled it.
    if (square < 0 || square >= m_lstVisited.size() || m_lstVisited.at(square))
        return;
    const int hit = PresentCellAt(point);
    if (m_bAdding) {
        if (hit < 0) {
            const int column = (point.x() - MARGIN) / m_nPitchX, row = (point.y() - MARGIN) / m_nPitchY;
            AddNewItem(SquareAt(column, row).topLeft());
        }
    } else if (hit >= 0) {
        m_lstSelection = {hit};
        AddRemove();
    }
    // The square is marked even if nothing changed, so further moves within it do not try again,
    // for example repeating the message about missing addresses.
    m_lstVisited[square] = true;
}
