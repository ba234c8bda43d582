/*
 * Holds the overflow widgets in a grid and adds up the length they need, then shows itself at that
 * length and grabs the mouse. A filling starts with Clear(), goes on with AddWidget() and ends
 * with Show(). A press outside or Escape releases the grab and emits closed(); hiding the pop-up
 * and moving the widgets back is left to the receiver.
 */
#include "widgets/CustomExpandBar.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

#include "widgets/CustomBar.h"
#include "widgets/PaintedFace.h"
#include "widgets/SkinManager.h"
#include "widgets/TBButtonStyle.h"

CCustomExpandBar::CCustomExpandBar(bool bVertical, int nSize, QWidget* pParent)
    : QDialog(pParent, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint),
      m_bVertical(bVertical), m_nWidth(bVertical ? nSize : 0), m_nHeight(bVertical ? 0 : nSize),
      m_pStyle(new CTBButtonStyle)
{
    m_pStyle->setParent(this);
    setStyle(m_pStyle);
    m_pGrid = LayOutToolGrid(this, bVertical, nSize, true);
}

void CCustomExpandBar::Clear()
{
    // The widgets leave the grid but are not deleted.
    for (QWidget* pWidget : m_listWidgets)
        m_pGrid->removeWidget(pWidget);
    m_listWidgets.clear();
    (m_bVertical ? m_nHeight : m_nWidth) = START_LENGTH;
}

void CCustomExpandBar::AddWidget(QWidget* pWidget, int iRow, int iColumn, int nRowSpan, int nColumnSpan)
{
    m_listWidgets.append(pWidget);
    PlaceInToolGrid(m_pGrid, m_pStyle, pWidget, iRow, iColumn, nRowSpan, nColumnSpan);
    // Widgets side by side share their length, so the first column (or row) alone counts: two
    // 24-pixel buttons in it give 12 + 48 = 60.
    if (m_bVertical && iColumn == 0)
        m_nHeight += pWidget->height();
    else if (!m_bVertical && iRow == 0)
        m_nWidth += pWidget->width();
}

void CCustomExpandBar::Show(const QPoint& ptGlobal)
{
    if (m_bVertical)
        setFixedHeight(m_nHeight);
    else
        setFixedWidth(m_nWidth);
    QRect rect(ptGlobal, QSize(m_nWidth, m_nHeight));
    QScreen* pScreen = screen() ? screen() : QGuiApplication::primaryScreen();
    if (pScreen && !pScreen->availableGeometry().contains(rect)) {
        // The tool bar passes its far end as `ptGlobal`, so going back by the pop-up's length plus
        // the button's 16 pixels ends it just before the expand button.
        if (m_bVertical)
            rect.translate(0, -(BUTTON_ROOM + m_nHeight));
        else
            rect.translate(-(BUTTON_ROOM + m_nWidth), 0);
    }
    show();
    activateWindow();
    setGeometry(rect);
    grabMouse();
}

void CCustomExpandBar::mousePressEvent(QMouseEvent* event)
{
    if (rect().contains(event->localPos().toPoint())) {
        QDialog::mousePressEvent(event);
        return;
    }
    releaseMouse();
    emit closed();
}

void CCustomExpandBar::reject()
{
    releaseMouse();
    emit closed();
}

void CCustomExpandBar::enterEvent(QEvent*)
{
    // With the grab still held, the buttons inside would not get their own presses.
    releaseMouse();
}

void CCustomExpandBar::leaveEvent(QEvent*)
{
    // Hiding can bring a leave event too, and a hidden pop-up must not take the mouse.
    if (isVisible())
        grabMouse();
}

void CCustomExpandBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), KitColor(7));
    if (pSkinManager && pSkinManager->m_iSkin == 3)
        DrawKitFrame(painter, QPoint(0, 0), QPoint(width() - 2, height() - 2), KitColor(12));
}
