/*
 * Shows a channel's mode as a coloured word and changes it on a mouse press. The press handler
 * asks for the show's edit mode, lets NextMode work out the new mode, stores it in m_nMode, and
 * signals whether the channel is now active. In Orbena's build it toggles between on and off
 * without NextMode. Painting reads only m_nMode, so whoever writes that field from outside must
 * also ask for a repaint.
 */
#include "widgets/PresetModeCtrl.h"

#include <QMouseEvent>
#include <QPainter>

#include "frame/OBOem.h"
#include "frame/ShowQuery.h"
#include "widgets/PaintedFace.h"

CPresetModeCtrl::CPresetModeCtrl(QWidget* pParent) : QWidget(pParent), m_nMode(MODE_OFF)
{
    setFixedHeight(22);
    setFocusPolicy(Qt::NoFocus);
}

// A mixed "0/1" is first replaced by the state opposite to the wanted one, and the toggle below
// then flips it. In edit mode 0 a left press makes it off, which toggles to on; a right press
// makes it on, which toggles to off. Edit mode 1 leads to off from every mode but an effect.
int CPresetModeCtrl::NextMode(int nEditMode, int nMode, Qt::MouseButton button)
{
    if (nMode == MODE_EFFECT)
        return nMode;
    const bool right = button == Qt::RightButton;
    switch (nEditMode) {
    case 0:
        // "0/1" goes on with the left button and off with the right one.
        if (nMode == MODE_ON_OFF)
            nMode = right ? MODE_ON : MODE_OFF;
        return nMode == MODE_ON ? MODE_OFF : MODE_ON;
    case 1:
        return MODE_OFF;
    default:
        if (nMode == MODE_ON_OFF)
            nMode = right ? MODE_LIVE : MODE_OFF;
        return nMode == MODE_LIVE ? MODE_OFF : MODE_LIVE;
    }
}

void CPresetModeCtrl::mousePressEvent(QMouseEvent* event)
{
    if (IsOrbena()) {
        // Orbena marks a program's channels activ or not: on, off, or mixed over the
        // selection. A press turns "on" off and anything else on.
        if (!pShowQuery || !pShowQuery->CanMarkActiv())
            return;
        const bool on = m_nMode != MODE_ON;
        // The mode is stored before the signal and painted after it, so a directly connected slot
        // reads the new mode, and a mode it writes back is the one shown.
        m_nMode = on ? MODE_ON : MODE_OFF;
        emit modeChanged(on);
        update();
        return;
    }
    if (m_nMode == MODE_EFFECT)
        return;
    const int nOld = m_nMode;
    m_nMode = NextMode(ShowEditChanMode(), m_nMode, event->button());
    // Off is signalled only when it is a change: in edit mode 1, pressing a switch that is already
    // off emits nothing. On and live both signal true, even when one replaces the other.
    if (m_nMode == MODE_ON || m_nMode == MODE_LIVE)
        emit modeChanged(true);
    else if (m_nMode == MODE_OFF && nOld != MODE_OFF)
        emit modeChanged(false);
    update();
}

void CPresetModeCtrl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    PaintKitFace(painter, this);
    QString text;
    QColor color;
    if (m_nMode == MODE_ON) {
        text = QStringLiteral("on");
        color = QColor(0, 255, 0);
    } else if (m_nMode == MODE_OFF) {
        text = QStringLiteral("off");
        color = KitColor(8);
    } else if (IsOrbena()) {
        // Orbena's only other mode: a selection whose channels are partly activ.
        text = QStringLiteral("on / off");
        color = QColor(250, 180, 130);
    } else if (m_nMode == MODE_ON_OFF) {
        text = QStringLiteral("0/1");
        color = QColor(255, 0, 0);
    } else if (m_nMode == MODE_LIVE) {
        text = QStringLiteral("live");
        color = QColor(255, 0, 0);
    } else if (m_nMode == MODE_EFFECT) {
        text = QStringLiteral("Fx");
        color = QColor(80, 80, 255);
    }
    if (!text.isEmpty()) {
        painter.setFont(KitButtonFont());
        painter.setPen(color);
        painter.drawText(rect(), Qt::AlignCenter, text);
    }
    DrawKitFrame(painter, QPoint(0, 0), QPoint(width() - 2, height() - 2), KitFrameColor());
}
