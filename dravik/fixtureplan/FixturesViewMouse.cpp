// The plan's mouse: presses that select and start drags, bands, resize handles, tool tips.

#include "fixtureplan/FixturesView.h"

#include <QCursor>
#include <QMouseEvent>
#include <QToolTip>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "fixtureplan/FixtViewScrollArea.h"
#include "fixtureplan/MatrixItem.h"
#include "fixtures/Fixture.h"
#include "fixtures/FixtureProfile.h"
#include "fixtures/Matrix.h"
#include "mainwindow/DravikKeys.h"
#include "show/Show.h"

namespace {
int Max0(int v)
{
    return v >= 0 ? v : 0;
}

int Trunc(float v)
{
    return int(v);
}
}

void CFixturesView::Announce()
{
    update();
    lastSelectedArea = 0;
    UpdateSelected();
}

void CFixturesView::mousePressEvent(QMouseEvent* event)
{
    m_bPressed = true;
    if (m_iHandle != HANDLE_NONE) {
        m_bResizing = true;
        return;
    }
    m_PressPos = event->pos();
    const QPoint pt = ToPlan(m_PressPos);
    switch (m_ePaintTool) {
    case PAINT_PEN: Pen(pt, true); return;
    case PAINT_LINE:
    case PAINT_RECT:
    case PAINT_CIRCLE: StartShape(pt); return;
    case PAINT_PICK: Pick(pt); return;
    case PAINT_FILL: Fill(pt); return;
    default: break;
    }
    PressItems(event, pt);
}

void CFixturesView::PressItems(QMouseEvent* event, const QPoint& pt)
{
    const bool bRight = event->button() == Qt::RightButton;
    const bool bShift = event->modifiers() & Qt::ShiftModifier;
    const bool bToggle = (m_bLocked || (event->modifiers() & Qt::ControlModifier)) && !bRight;
    // What a hit does next, for fixture and matrix items alike.
    auto afterHit = [&]() {
        update();
        if (bRight) {
            ShowFixturesMenu(m_PressPos);
            return;
        }
        if (m_bLocked)
            return;
        GetFixturesRects();
        m_bMoving = true;
    };
    for (int i = 0; i < m_FixtureItems.size(); ++i) {
        CFixtureItem* item = m_FixtureItems.at(i);
        const bool bWasSelected = item->m_bSelected;
        if (!item->Contains(pt, bToggle))
            continue;
        if (!bWasSelected && !bToggle)
            ResetSelection(i, -1);
        if (bShift)
            SelectFixturesFamily(item);
        afterHit();
        return;
    }
    if (m_bLocked && !bShift && !bRight) {
        m_BandRect = QRect();
        m_bSelecting = true;
        return;
    }
    for (int i = 0; i < m_MatrixItems.size(); ++i) {
        CMatrixItem* item = m_MatrixItems.at(i);
        const bool bWasSelected = item->m_bSelected;
        if (!item->Contains(pt, bToggle, bShift))
            continue;
        if (!bWasSelected && !bToggle)
            ResetSelection(-1, i);
        afterHit();
        return;
    }
    m_BandRect = QRect();
    if (bRight) {
        ShowDefaultMenu(m_PressPos);
        return;
    }
    m_bSelecting = true;
}

void CFixturesView::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint p = event->pos();
    switch (m_ePaintTool) {
    case PAINT_PEN:
        if (m_bPressed)
            Pen(ToPlan(p), false);
        return;
    case PAINT_LINE:
    case PAINT_RECT:
    case PAINT_CIRCLE:
        if (m_bPressed)
            Shape(ToPlan(p));
        return;
    case PAINT_PICK:
    case PAINT_FILL: return;
    default: break;
    }
    if (m_bSelecting) {
        const int dx = p.x() - m_PressPos.x(), dy = p.y() - m_PressPos.y();
        const int left = std::min(p.x(), m_PressPos.x()), top = std::min(p.y(), m_PressPos.y());
        m_BandRect = QRect(QPoint(left, top), QPoint(left + std::abs(dx) - 1, top + std::abs(dy) - 1));
        update();
    } else if (m_bMoving) {
        const int dx = Trunc(float(p.x() - m_PressPos.x()) / m_fZoom);
        const int dy = Trunc(float(p.y() - m_PressPos.y()) / m_fZoom);
        for (CFixtureItem* item : m_FixtureItems)
            if (item->m_bSelected)
                OffsetRect(item, dx, dy);
        for (CMatrixItem* item : m_MatrixItems)
            if (item->m_bSelected)
                OffsetRect(item, dx, dy);
        update();
    } else if (m_bResizing) {
        DragHandle(p);
    } else {
        Hover(p);
    }
}

QRect CFixturesView::BaseRect() const
{
    return m_bCrop ? QRect(0, 0, m_CropRect.width(), m_CropRect.height()) : m_SceneRect;
}

void CFixturesView::DragHandle(const QPoint& p)
{
    const QRect base = BaseRect();
    const float z = m_fZoom;
    const int zl = Trunc(float(base.left()) * z), zt = Trunc(float(base.top()) * z);
    const int zr = Trunc(float(base.right()) * z), zb = Trunc(float(base.bottom()) * z);
    const int zw = Trunc(float(base.width()) * z), zh = Trunc(float(base.height()) * z);
    int l = 0, t = 0, r = 0, b = 0;
    switch (m_iHandle) {
    case 0: l = p.x(); t = p.y(); r = p.x() + Max0(zr - p.x()) - 1; b = p.y() + Max0(zb - p.y()) - 1; break;
    case 1: l = zl; t = p.y(); r = zl + zw - 1; b = p.y() + Max0(zb - p.y()) - 1; break;
    case 2: l = zl; t = p.y(); r = zl + Max0(p.x() - zl) - 1; b = p.y() + Max0(zb - p.y()) - 1; break;
    case 3: l = p.x(); t = zt; r = p.x() + Max0(zr - p.x()) - 1; b = zt + zh - 1; break;
    case 4: l = zl; t = zt; r = zl + Max0(p.x() - zl) - 1; b = zt + zh - 1; break;
    case 5: {
        const int w5 = p.x() <= zl ? Max0(zw + zl - p.x()) : Max0(zr - p.x());
        l = p.x(); t = zt; r = p.x() + w5 - 1; b = zt + Max0(p.y() - zt) - 1;
        break;
    }
    case 6: l = zl; t = zt; r = zl + zw - 1; b = zt + Max0(p.y() - zt) - 1; break;
    case 7: l = zl; t = zt; r = zl + Max0(p.x() - zl) - 1; b = zt + Max0(p.y() - zt) - 1; break;
    default: return;
    }
    m_BandRect = QRect(QPoint(l, t), QPoint(r, b));
    update();
    if (m_pScrollArea)
        m_pScrollArea->Update(m_BandRect, true);
}

void CFixturesView::Hover(const QPoint& p)
{
    int found = HANDLE_NONE;
    for (int i = 0; i < NB_HANDLES; ++i) {
        if (!m_Handles[i].isNull() && m_Handles[i].contains(p)) {
            found = i;
            break;
        }
    }
    if (found != HANDLE_NONE) {
        if (m_iHandle == HANDLE_NONE) {
            static const Qt::CursorShape shapes[NB_HANDLES] = {
                Qt::SizeFDiagCursor, Qt::SizeVerCursor, Qt::SizeBDiagCursor, Qt::SizeHorCursor,
                Qt::SizeHorCursor,   Qt::SizeBDiagCursor, Qt::SizeVerCursor, Qt::SizeFDiagCursor};
            setCursor(shapes[found]);
            m_iHandle = found;
        }
        return;
    }
    if (m_iHandle != HANDLE_NONE) {
        setCursor(Qt::ArrowCursor);
        m_iHandle = HANDLE_NONE;
    }
    ToolTips(p);
}

void CFixturesView::mouseReleaseEvent(QMouseEvent* event)
{
    m_bPressed = false;
    if (m_ePaintTool != PAINT_NONE) {
        if (m_bShape)
            EndShape(ToPlan(event->pos()));
        return;
    }
    if (m_bSelecting) {
        EndBand(event->pos(), event->modifiers());
    } else if (m_bMoving) {
        m_bMoving = false;
        lastSelectedArea = 0;
        UpdateSelected();
    } else if (m_bResizing) {
        ResizeView();
        m_bResizing = false;
        if (m_pScrollArea)
            m_pScrollArea->Update(QRect(), false);
        update();
    } else {
        lastSelectedArea = 0;
        UpdateSelected();
    }
}

void CFixturesView::EndBand(const QPoint& pixel, Qt::KeyboardModifiers modifiers)
{
    m_bSelecting = false;
    const bool bToggle = m_bLocked || (modifiers & Qt::ControlModifier);
    const bool bShift = modifiers & Qt::ShiftModifier;
    const float z = m_fZoom;
    const int left = Trunc(float(m_BandRect.left()) / z), top = Trunc(float(m_BandRect.top()) / z);
    QRect band(QPoint(left, top), QPoint(left + Trunc(float(m_BandRect.width()) / z) - 1,
                                         top + Trunc(float(m_BandRect.height()) / z) - 1));
    if (band.isEmpty()) {
        const double zd = z;
        const QPoint at(int(std::floor(pixel.x() / zd + 0.5)), int(std::floor(pixel.y() / zd + 0.5)));
        band = QRect(at, QSize(1, 1));
    }
    if (m_bCrop)
        band.translate(m_CropRect.topLeft());
    if (!bToggle)
        ResetSelection(false);
    bool bHit = false;
    for (CFixtureItem* item : m_FixtureItems)
        bHit |= item->Intersects(band, bToggle);
    for (CMatrixItem* item : m_MatrixItems)
        bHit |= item->Intersects(band, bToggle, bShift);
    if (!bHit && bToggle)
        ResetSelection(false);
    m_BandRect = QRect();
    Announce();
}

void CFixturesView::ResizeView()
{
    if (m_bCropMode) {
        if (m_BandRect.isValid()) {
            QRect band = m_BandRect;
            DivRect(band, m_fZoom);
            if (m_CropRect.isValid()) {
                m_CropRect = QRect(QPoint(m_CropRect.left() + band.left(), m_CropRect.top() + band.top()),
                                   QPoint(m_CropRect.left() + band.right(), m_CropRect.top() + band.bottom()));
            } else {
                m_CropRect = band;
                m_bCrop = true;
            }
            CheckValidCropRect();
            UpdateSceneSize();
        }
    } else {
        const QRect m = GetMinViewRect();
        const int w = std::max(Trunc(float(m_BandRect.width()) / m_fZoom), m.width());
        const int h = std::max(Trunc(float(m_BandRect.height()) / m_fZoom), m.height());
        SetSceneRect(QRect(0, 0, w, h));
    }
    m_BandRect = QRect();
    m_show.mainWndFlags.modified = true;
}

void CFixturesView::ForgetToolTip()
{
    m_pToolTipFixture = nullptr;
    m_pToolTipMatrix = nullptr;
    m_bToolTipPending = false;
    m_ToolTipTimer.stop();
}

void CFixturesView::ToolTips(const QPoint& pixel)
{
    if (m_bToolTipShown) {
        QToolTip::hideText();
        m_bToolTipShown = false;
        return;
    }
    const QPoint pt = ToPlan(pixel);
    for (CFixtureItem* item : m_FixtureItems) {
        if (!item->GetRect().contains(pt))
            continue;
        if (!item->m_pFixture || item->m_pFixture == m_pToolTipFixture)
            return;
        m_pToolTipFixture = item->m_pFixture;
        m_pToolTipMatrix = nullptr;
        m_bToolTipPending = true;
        m_ToolTipTimer.start();
        return;
    }
    for (CMatrixItem* item : m_MatrixItems) {
        if (!item->GetRect().contains(pt))
            continue;
        if (!item->m_pMatrix || item->m_pMatrix == m_pToolTipMatrix)
            return;
        m_pToolTipMatrix = item->m_pMatrix;
        m_pToolTipFixture = nullptr;
        m_bToolTipPending = true;
        m_ToolTipTimer.start();
        return;
    }
    if (m_bToolTipPending)
        ForgetToolTip();
}

QString CFixturesView::ToolTipText() const
{
    if (!m_bToolTipPending)
        return QString();
    if (const CFixture* f = m_pToolTipFixture) {
        const int channels = f->profile ? f->profile->GetNbChannels() : 1;
        return QStringLiteral("%1 - #%2\n@ : %3 - %4 [U%5]")
            .arg(f->name)
            .arg(f->id)
            .arg(f->address + 1)
            .arg(f->address + channels)
            .arg(f->universe + 1);
    }
    if (const CMatrix* m = m_pToolTipMatrix) {
        return QStringLiteral("Matrix #%1 [%2 x %3]\n%4\n@ : %5 [U%6] - %7 [U%8]")
            .arg(m->id)
            .arg(m->width)
            .arg(m->height)
            .arg(m->profile ? m->profile->GetName() : QString())
            .arg(m->firstAddress + 1)
            .arg(m->firstUniverse + 1)
            .arg(m->lastAddress + 1)
            .arg(m->lastUniverse + 1);
    }
    return QString();
}

void CFixturesView::ShowToolTip()
{
    // A project being read or written may have freed what the tip names.
    if (!m_bToolTipPending || IsFileBusy())
        return;
    const QString text = ToolTipText();
    if (text.isEmpty())
        return;
    QToolTip::showText(QCursor::pos(), text, this);
    m_bToolTipShown = true;
}
