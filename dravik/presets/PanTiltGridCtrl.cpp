/*
 * Turns mouse drags on a square pad into 16-bit pan and tilt values and shows values set from
 * outside. The setters and the drags both end in UpdatePosition, which applies the locks and
 * places the marker, but only drags report to the owner. SetSize must run before the pad is used,
 * since the scales are zero until then. The owner interface's default methods save the pad's
 * position and read or write the show's position memories.
 */
#include "presets/PanTiltGridCtrl.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

#include "programmer/PanTiltPos.h"
#include "show/Group.h"
#include "show/Show.h"
#include "widgets/CursorSeam.h"
#include "widgets/PaintedFace.h"
#include "widgets/SkinManager.h"

namespace {

constexpr int kCursorPicture = 6;  // "Cursor.png" of the common pictures

} // namespace

bool IPanTiltPadOwner::PositionToSave(QPoint& position) const
{
    const CPanTiltGridCtrl* pad = GetPad();
    if (!pad)
        return false;
    position = QPoint(pad->GetPan16(), pad->GetTilt16());
    return true;
}

bool IPanTiltPadOwner::MemoryPosition(int i, QPoint& position) const
{
    const CPanTiltPos* memory = pShow ? pShow->GetPanTiltPos(i) : nullptr;
    if (!memory || memory->positions.isEmpty())
        return false;
    // A memory holds a position per fixture; the first one stands for the whole memory here.
    position = memory->positions.first();
    return true;
}

void IPanTiltPadOwner::SaveMemory(int i)
{
    CPanTiltPos* memory = pShow ? pShow->GetPanTiltPos(i) : nullptr;
    if (memory && pShow->curGroup)
        for (CFixture* fixture : qAsConst(pShow->curGroup->selectedFixtures))
            memory->SavePos(fixture, *pShow);
}

// The cast gives null for a parent that is no pad owner; drags then move the marker without
// reporting to anyone.
CPanTiltGridCtrl::CPanTiltGridCtrl(QWidget* pParent)
    : QWidget(pParent), m_pOwner(dynamic_cast<IPanTiltPadOwner*>(pParent))
{
}

CPanTiltGridCtrl::~CPanTiltGridCtrl()
{
    delete pBackground;
}

void CPanTiltGridCtrl::SetPanTilt(int nNewPan, int nNewTilt)
{
    nPan = nNewPan;
    nTilt = nNewTilt;
    UpdatePosition();
}

void CPanTiltGridCtrl::SetPanTilt(unsigned char ucPan, unsigned char ucTilt, unsigned char ucMPan,
                                  unsigned char ucMTilt)
{
    // The coarse byte counts 256 steps and the fine byte single ones: 46 and 255 make 12031.
    SetPanTilt(ucPan * 256 + ucMPan, ucTilt * 256 + ucMTilt);
}

void CPanTiltGridCtrl::SetPan(unsigned char ucPan, unsigned char ucMPan)
{
    nPan = ucPan * 256 + ucMPan;
    UpdatePosition();
}

void CPanTiltGridCtrl::SetTilt(unsigned char ucTilt, unsigned char ucMTilt)
{
    nTilt = ucTilt * 256 + ucMTilt;
    UpdatePosition();
}

void CPanTiltGridCtrl::LockPan(bool bLock)
{
    bLockPan = bLock;
    UpdatePosition();
}

void CPanTiltGridCtrl::LockTilt(bool bLock)
{
    bLockTilt = bLock;
    UpdatePosition();
}

void CPanTiltGridCtrl::UpdatePosition()
{
    // A locked axis is forced to 0 and its former value is lost, so unlocking leaves it at 0.
    if (bLockPan)
        nPan = 0;
    if (bLockTilt)
        nTilt = 0;
    // Widget y grows downwards, so tilt is subtracted from the height: tilt 0 puts the marker at
    // the bottom edge.
    ptCursor = QPoint(static_cast<int>(nPan * fScaleX), static_cast<int>(szGrid.height() - nTilt * fScaleY));
    update();
}

void CPanTiltGridCtrl::SetSize(bool bSmallPad)
{
    bSmall = bSmallPad;
    const int size = bSmall ? 127 : 256;
    szGrid = QSize(size, size);
    fScaleX = fScaleY = static_cast<float>(size) / nMax;
    fInvScaleX = fInvScaleY = static_cast<float>(nMax) / size;
    ptCursor = QPoint(static_cast<int>(nPan * fScaleX), static_cast<int>(size - nTilt * fScaleY));
    setFixedSize(szGrid);
    UpdateBackground();
}

void CPanTiltGridCtrl::UpdateBackground()
{
    const int w = szGrid.width();
    const int h = szGrid.height();
    // Odd cell counts leave a middle cell for the axes to cross. The big pad has 5-pixel steps and
    // axes at 5 * 25 + 3 = 128, the small one 6-pixel steps and axes at 6 * 10 + 3 = 63.
    const int n = bSmall ? 21 : 51;
    const int stepX = w / n;
    const int stepY = h / n;
    delete pBackground;
    pBackground = new QPixmap(szGrid);
    QPainter painter(pBackground);
    painter.fillRect(QRect(QPoint(0, 0), QPoint(w - 1, h - 1)), KitColor(54));
    painter.setPen(QPen(KitColor(55), 1));
    for (int k = 1; k < n; k++) {
        painter.drawLine(k * stepX, 0, k * stepX, h);
        painter.drawLine(0, k * stepY, w, k * stepY);
    }
    painter.setPen(QPen(KitColor(12), bSmall ? 1.0 : 2.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    const int axisX = stepX * (n / 2) + 3;
    const int axisY = stepY * (n / 2) + 3;
    painter.drawLine(axisX, 0, axisX, h);
    painter.drawLine(0, axisY, w, axisY);
    const int inset = bSmall ? 2 : 1;
    painter.drawRect(QRect(QPoint(0, 0), QPoint(w - inset, h - inset)).adjusted(0, 0, -1, -1));
    painter.end();
    update();
}

void CPanTiltGridCtrl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (pBackground)
        painter.drawPixmap(0, 0, *pBackground);
    if (pSkinManager)
        painter.drawPixmap(ptCursor - QPoint(8, 8), pSkinManager->m_listPictures.value(kCursorPicture));
}

void CPanTiltGridCtrl::mousePressEvent(QMouseEvent* event)
{
    const QPoint p = event->localPos().toPoint();
    bRelative = event->button() != Qt::RightButton;
    // The distance from pointer to marker is kept, so a left press away from the marker does not
    // pull it over.
    if (bRelative)
        ptOffset = ptCursor - p + QPoint(1, 1);
    ptPress = p;
    ptAnchor = p;
    bPressed = true;
    CursorSeam().SetBlank(this, true);
    MovePosition(p, event->modifiers());
}

void CPanTiltGridCtrl::mouseMoveEvent(QMouseEvent* event)
{
    if (bPressed)
        MovePosition(event->localPos().toPoint(), event->modifiers());
}

void CPanTiltGridCtrl::mouseReleaseEvent(QMouseEvent*)
{
    // Cleared before processEvents below, so that a move event delivered there cannot shift the
    // marker.
    bPressed = false;
    bRelative = false;
    if (bShift) {
        bShift = false;
        emit shiftPressed(false);
    }
    // The pointer is placed on the marker while still hidden, so it reappears there and not where
    // the drag ended.
    CursorSeam().MoveTo(mapToGlobal(ptCursor));
    CursorSeam().SetBlank(this, false);
    QApplication::processEvents();
}

void CPanTiltGridCtrl::MovePosition(QPoint p, Qt::KeyboardModifiers modifiers)
{
    const bool shift = modifiers & Qt::ShiftModifier;
    if (shift != bShift) {
        // The gain changes: start again from the marker so that it does not jump.
        bRelative = false;
        ptAnchor = ptCursor;
        ptPress = ptCursor;
        CursorSeam().MoveTo(mapToGlobal(ptCursor));
        bShift = shift;
        p = ptCursor;
        emit shiftPressed(shift);
    }
    const float gain = shift ? fFineGain : fGain;
    // Pointer travel since the press is scaled by the gain. With the marker at x 40, a press at
    // 100 gives an offset of -59; moving to 110 at gain 0.6 gives 100 + 6 - 59 = 47, which is pan
    // 12031 on the big pad.
    float fx = ptAnchor.x() + (p.x() - ptPress.x()) * gain;
    float fy = ptAnchor.y() + (p.y() - ptPress.y()) * gain;
    if (bRelative) {
        fx += ptOffset.x();
        fy += ptOffset.y();
    }
    nPan = qBound(0, static_cast<int>(fx * fInvScaleX), nMax);
    const int t = qBound(0, static_cast<int>(fy * fInvScaleY), nMax);
    nTilt = nMax - t;
    // Must come before the report, so that the owner receives 0 for a locked axis and not the
    // dragged value.
    UpdatePosition();
    if (m_pOwner)
        m_pOwner->SetPanTilt(static_cast<unsigned char>(nPan >> 8), static_cast<unsigned char>(nTilt >> 8),
                             static_cast<unsigned char>(nPan & 255), static_cast<unsigned char>(nTilt & 255), true);
}
