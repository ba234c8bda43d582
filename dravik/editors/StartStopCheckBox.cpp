/*
 * Shows a start or stop picture centred across the cell and swaps the two on a press, sending the
 * new state before the repaint.
 */
#include "editors/StartStopCheckBox.h"

#include <QPainter>
#include <QVariant>

#include "editors/EditSceneSkin.h"

namespace {
enum { ICON_START = 22, ICON_STOP = 23 };
}

CStartStopCheckBox::CStartStopCheckBox(int iRow, bool bStart, QWidget* parent) : QWidget(parent), m_bStart(bStart)
{
    setProperty("sceneindex", iRow);
}

void CStartStopCheckBox::mousePressEvent(QMouseEvent*)
{
    m_bStart = !m_bStart;
    // Listeners get the value after the flip.
    emit checked(m_bStart);
    update();
}

void CStartStopCheckBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap((width() - 16) / 2, 1, EditSceneSkin::Icon16(m_bStart ? ICON_START : ICON_STOP));
}
