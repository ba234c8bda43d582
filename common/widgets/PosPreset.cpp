/*
 * Shows a row of small squares, each with a dot for one stored position, and lets the user recall
 * or save them with the mouse. Common presets live in pIniFile, the others in the memories of the
 * parent, if it implements IPosPresetOwner. ptPos is the widget's own copy used for painting and
 * recall, and rcPos holds the squares used for both painting and hit testing, so UpdateRects must
 * follow a change of size or count.
 */
#include "widgets/PosPreset.h"

#include <QAction>
#include <QMouseEvent>
#include <QPainter>

#include "frame/IniFile.h"
#include "frame/OBOem.h"
#include "widgets/PaintedFace.h"
#include "widgets/PresetMenus.h"
#include "widgets/SkinManager.h"

namespace {

// The centre of the 0 to 65535 range, shown where no stored position is available.
constexpr int kMiddle = 32767;

} // namespace

CPosPreset::CPosPreset(int nNbPos, bool bCommon, QWidget* pParent)
    : QWidget(pParent), nNbPos(qMin(nNbPos, static_cast<int>(MAX_POS))), bCommon(bCommon),
      pPanTiltCtrl(dynamic_cast<IPosPresetOwner*>(pParent))
{
    // Every slot is filled, not just the visible ones, so SetNbPos can show more squares without
    // loading again.
    for (int i = 0; i < MAX_POS; i++) {
        if (bCommon) {
            ptPos[i] = pIniFile ? pIniFile->m_posPresets[i] : QPoint(kMiddle, kMiddle);
        } else if (!pPanTiltCtrl || !pPanTiltCtrl->MemoryPosition(i, ptPos[i])) {
            ptPos[i] = QPoint(kMiddle, kMiddle);
        }
    }
    setMinimumWidth(MinimumWidth());
    setFixedHeight(22);
    UpdateRects();
}

void CPosPreset::SetNbPos(int n)
{
    nNbPos = qMin(n, static_cast<int>(MAX_POS));
    setMinimumWidth(MinimumWidth());
    UpdateRects();
    update();
}

int CPosPreset::MinimumWidth() const
{
    // Eight squares need 178 pixels, or 205 in the wider spacing.
    return IsOrbena() ? 25 * nNbPos + 5 : 22 * nNbPos + 2;
}

void CPosPreset::UpdatePosPresets()
{
    if (!bCommon || !pIniFile)
        return;
    for (int i = 0; i < qMin(nNbPos, static_cast<int>(CIniFile::NB_POS_PRESETS)); i++)
        ptPos[i] = pIniFile->m_posPresets[i];
    update();
}

void CPosPreset::UpdateRects()
{
    // Cleared in full so that no old rectangle remains beyond a reduced count.
    for (QRect& r : rcPos)
        r = QRect();
    if (nNbPos <= 0)
        return;
    // The free width is split into equal gaps, one before each square and one after the last;
    // pixels left by the division stay at the right.
    const int gap = (width() - SQUARE * nNbPos) / (nNbPos + 1);
    const int top = (height() - SQUARE) / 2;
    for (int i = 0; i < nNbPos; i++) {
        const int left = gap + i * (gap + SQUARE);
        rcPos[i] = QRect(QPoint(left, top), QPoint(left + SQUARE - 1, top + SQUARE - 1));
    }
}

void CPosPreset::resizeEvent(QResizeEvent*)
{
    UpdateRects();
}

QPoint CPosPreset::DotCorner(int i) const
{
    const QRect& r = rcPos[i];
    // The middle, 32767, scales to 9 and gives an offset of 8 on both axes. Y is inverted so that
    // larger values sit higher, and the bounds keep the dot inside the square at the extremes.
    const int px = qBound(0, ptPos[i].x() * 20 / 65535 - 1, r.right() - r.left() - 3);
    const int py = qBound(0, 17 - ptPos[i].y() * 20 / 65535, r.bottom() - r.top() - 3);
    return QPoint(r.left() + px, r.top() + py);
}

void CPosPreset::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QPen axes(KitColor(12), 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    const QPen frame(KitColor(12), 1);
    for (int i = 0; i < nNbPos; i++) {
        const QRect& r = rcPos[i];
        const int l = r.left(), t = r.top(), rr = r.right(), b = r.bottom();
        painter.fillRect(r, IsOrbena() ? QColor(Qt::white) : KitColor(54));
        painter.setPen(axes);
        painter.drawLine(l, t + 10, rr, t + 10);
        painter.drawLine(l + 10, t, l + 10, b);
        painter.setPen(frame);
        painter.drawRect(QRect(QPoint(l - 1, t - 1), QPoint(rr, b)).adjusted(0, 0, -1, -1));
        // Red marks the common presets and blue the parent's own.
        painter.setPen(bCommon ? Qt::red : Qt::blue);
        const QPoint dot = DotCorner(i);
        painter.drawEllipse(QRect(dot, dot + QPoint(2, 2)));
    }
}

void CPosPreset::mousePressEvent(QMouseEvent* event)
{
    const int hit = SquareAt(rcPos, nNbPos, event->localPos().toPoint());
    if (hit < 0)
        return;
    if (event->button() == Qt::RightButton) {
        RunSaveMenu(this, hit, event->globalPos(), &CPosPreset::OnSavePos, menuRunner);
        return;
    }
    // Common presets send the coordinates themselves; the others send the square's index with -1
    // as the second value, so the receiver must know which kind it is connected to.
    if (bCommon)
        emit posSelected(ptPos[hit].x(), ptPos[hit].y());
    else
        emit posSelected(hit, -1);
    update();
}

void CPosPreset::OnSavePos()
{
    // The menu action carries the square's index, so this slot has to be reached through the
    // action's signal.
    auto* action = qobject_cast<QAction*>(sender());
    const int i = action ? action->data().toInt() : -1;
    if (i < 0 || i >= nNbPos)
        return;
    // The current position is fetched into ptPos first, because the common branch below stores
    // that copy.
    if (pPanTiltCtrl)
        pPanTiltCtrl->PositionToSave(ptPos[i]);
    if (!bCommon) {
        if (pPanTiltCtrl)
            pPanTiltCtrl->SaveMemory(i);
    } else if (pIniFile && i < CIniFile::NB_POS_PRESETS) {
        // This changes the array in memory; no file is written here.
        pIniFile->m_posPresets[i] = ptPos[i];
    }
    update();
}
