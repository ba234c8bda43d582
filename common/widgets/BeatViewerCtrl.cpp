/*
 * Lights a small square on a beat and lets a single-shot timer put it out.
 */
#include "widgets/BeatViewerCtrl.h"

#include "widgets/SoundLevelCtrl.h"

#include <QPainter>

CBeatViewerCtrl::CBeatViewerCtrl(QWidget* parent) : QWidget(parent), m_frameColor(CSoundLevelCtrl::SkinFrameColor())
{
    setFixedSize(16, 16);
    m_timer.setSingleShot(true);
    m_timer.setInterval(FLASH_MS);
    connect(&m_timer, &QTimer::timeout, this, &CBeatViewerCtrl::OnTimer);
}

void CBeatViewerCtrl::DrawBeat()
{
    // A beat during a flash does not restart the timer, so fast beats cannot hold the lamp lit
    // without a break.
    if (m_bLit)
        return;
    m_bLit = true;
    // Paints at once instead of waiting for the event loop.
    repaint();
    m_timer.start();
}

void CBeatViewerCtrl::OnTimer()
{
    m_bLit = false;
    update();
}

void CBeatViewerCtrl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_bLit ? Qt::red : Qt::black);
    painter.setPen(m_frameColor);
    painter.drawRect(QRect(QPoint(0, 0), QPoint(width() - 2, height() - 2)));
}
